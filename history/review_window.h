// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// "How did I play?": the review of a finished game against best play. A
// summary splits the final score into what best play expected at the start,
// what the player's choices cost and the luck of the dice; a chart follows
// the expected final score along the game; a table lists every choice with
// best play's and its cost; selecting a row shows that position (the dice,
// the sheet as it stood, the alternatives ranked by value). The window reads
// the game's journal and best play only and changes no game. Until best
// play is worked out it says so and fills in once the coach is ready.
#pragma once

#include "core/game_journal.h"
#include "core/game_review.h"
#include "screens/die_faces.h"
#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace screens {
class BestPlay;
}

namespace history {

class ReviewChart;

class ReviewWindow : public tk::Form {
    Q_OBJECT
public:
    // The program and best play outlive the window.
    ReviewWindow(tk::Program& program, screens::BestPlay& bestPlay);
    ~ReviewWindow() override;

    // Shows the review of a game (its journal from its NewGame on), at once;
    // has best play worked out if it is not yet.
    void showGame(std::vector<pentaro::JournalEntry> game);

    // The review shown; empty while best play is being worked out.
    const std::optional<pentaro::GameReview>& review() const { return review_; }
    const screens::DieFaceSet& dieFaces() const { return *faces_; }
    // The selected position's sheet as shown: category n's cell (1..13),
    // and the grand total.
    QString shownCategory(int category) const;
    QString shownGrandTotal() const;

    // The decisions table's columns: turn, roll, dice, your choice, best
    // play, cost, and the choice's class in words.
    enum Column {
        TurnColumn,
        RollColumn,
        DiceColumn,
        ChoiceColumn,
        BestColumn,
        CostColumn,
        ClassColumn
    };

protected:
    void closeBox() override;
    // Escape closes the window, as Close does.
    bool keyPress(QChar key) override;

private:
    QWidget* buildSummary();
    QWidget* buildPosition();
    QWidget* buildSheet();
    void fill();
    // Empties every number, row and die face.
    void clearShown();
    void showSummary(const pentaro::GameReview& review);
    void showDecisions(const pentaro::GameReview& review);
    void showPosition(int row);
    // The summary in words, for a screen reader.
    QString summaryText(const pentaro::GameReview& review) const;

    screens::BestPlay& bestPlay_;
    // The summary.
    QLabel* working = nullptr; // "Working out best play..." until the numbers come
    QLabel* finalScore = nullptr;
    QLabel* expectedAtStart = nullptr;
    QLabel* choicesCost = nullptr;
    QLabel* luck = nullptr;
    QLabel* sum = nullptr; // the final score as expectation - cost + luck
    std::array<QLabel*, pentaro::choiceClassCount> classCounts{};
    QPushButton* helpButton = nullptr; // shows and hides `help`
    QLabel* help = nullptr;            // what the classes and the luck mean
    ReviewChart* chart = nullptr;
    // A row per decision (see Column).
    QTableWidget* decisions = nullptr;
    // The selected position.
    QLabel* positionHeading = nullptr;
    QLabel* bestExpects = nullptr; // as the coach says it
    // The sheet's values as the panel lists them: Ones to Sixes, Total
    // Score, Bonus, Upper Total; 3 of a kind to Chance, Lower Total, GRAND
    // TOTAL.
    std::vector<QLabel*> sheetValues;
    // Choice, points to come, cost; best first, the player's own in bold.
    QTableWidget* alternatives = nullptr;
    QPushButton* closeButton = nullptr;
    std::vector<pentaro::JournalEntry> game_;
    std::optional<pentaro::GameReview> review_;
    // Shown before best play was worked out: fills in on the coach's ready().
    bool awaitingBestPlay_ = false;
    QWidget* diceBox_ = nullptr;
    std::unique_ptr<screens::DieFaceSet> faces_;
};

} // namespace history
