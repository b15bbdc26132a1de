// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// "How did I play?": the review of a finished game against best play. A
// summary splits the final score into what best play expected at the start,
// what the player's choices cost and the luck of the dice, and gives the
// game's skill figure with its band; a chart follows the expected final
// score along the game, with the costly choices and the very lucky and
// unlucky rolls marked; a table lists every choice with the luck of its
// roll, best play's choice and its cost; selecting a row (or any point of
// the chart) shows that position (ReviewPosition), where the player can
// try the choice again. Buttons step from one costly choice to the next.
// The window reads the game's journal and best play only and changes no
// game. Until best play is worked out it says so and fills in once the
// coach is ready.
#pragma once

#include "core/game_journal.h"
#include "core/game_review.h"
#include "screens/die_faces.h"
#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace screens {
class BestPlay;
}

namespace history {

class ReviewChart;
class ReviewPosition;

class ReviewWindow : public tk::Form {
    Q_OBJECT
public:
    // A practice game from the position before a decision of the reviewed
    // game: the game's journal, the decision's index and the decision.
    using PlayFromHere = std::function<void(const std::vector<pentaro::JournalEntry>& game,
                                            std::size_t index, const pentaro::Decision& decision)>;

    // The program and best play outlive the window.
    ReviewWindow(tk::Program& program, screens::BestPlay& bestPlay);
    ~ReviewWindow() override;

    // Shows the review of a game (its journal from its NewGame on), at once;
    // has best play worked out if it is not yet. A practice game's review
    // shows its decisions from `firstDecision` on (the ones before it were
    // the game it was practised from).
    void showGame(std::vector<pentaro::JournalEntry> game, std::size_t firstDecision = 0);
    // What Play From Here does; without it the button is not shown.
    void setPlayFromHere(PlayFromHere play);

    // The review shown; empty while best play is being worked out.
    const std::optional<pentaro::GameReview>& review() const { return review_; }
    const screens::DieFaceSet& dieFaces() const;
    // The selected position's sheet as shown: category n's cell (1..13),
    // and the grand total.
    QString shownCategory(int category) const;
    QString shownGrandTotal() const;
    // The decision selected, as its index in the review; none when none.
    std::optional<std::size_t> selectedDecision() const;

    // The decisions table's columns.
    enum Column {
        TurnColumn,
        RollColumn,
        DiceColumn,
        LuckColumn, // the luck of the roll that dealt the dice, on its first row
        ChoiceColumn,
        BestColumn,
        CostColumn,
        ClassColumn, // the choice's class in words, as the row's colour shows it
    };

protected:
    void closeBox() override;
    // The window may reach the screen after showGame() has chosen the row:
    // the list is scrolled to it once it has its size.
    void showEvent(QShowEvent* event) override;
    // Escape closes the window, as Close does.
    bool keyPress(QChar key) override;

private:
    QWidget* buildSummary();
    QLayout* buildButtons();
    void fill();
    // Empties every number, row and die face.
    void clearShown();
    void showSummary(const pentaro::GameReview& review);
    void showSkill(const pentaro::GameReview& review);
    void showDecisions(const pentaro::GameReview& review);
    void showPosition(int row);
    void selectDecision(std::optional<std::size_t> index);
    void updateSteps();
    // Hides the choices of the table while the player tries one again.
    void hideChoices(bool hidden);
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
    QLabel* forcedCount = nullptr;
    QLabel* skillBand = nullptr;       // the band's name
    QLabel* skillFigure = nullptr;     // points lost per choice
    QLabel* atBestPlay = nullptr;      // share of choices at best play
    QLabel* rerollSkill = nullptr;     // the same for which dice to roll again
    QLabel* categorySkill = nullptr;   // and for which category
    QPushButton* helpButton = nullptr; // shows and hides `help`
    QLabel* help = nullptr;            // what the classes, the luck and the bands mean
    ReviewChart* chart = nullptr;
    // A row per decision (see Column).
    QTableWidget* decisions = nullptr;
    ReviewPosition* position = nullptr;
    QPushButton* previousMistake = nullptr;
    QPushButton* nextMistake = nullptr;
    QPushButton* tryAgain = nullptr;
    QPushButton* playFromHere = nullptr;
    QPushButton* closeButton = nullptr;
    std::vector<pentaro::JournalEntry> game_;
    std::size_t firstDecision_ = 0;
    std::optional<pentaro::GameReview> review_;
    PlayFromHere playFromHere_;
    // Shown before best play was worked out: fills in on the coach's ready().
    bool awaitingBestPlay_ = false;
};

} // namespace history
