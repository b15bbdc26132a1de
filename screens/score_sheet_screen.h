// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The score sheet: the one column of categories and totals, and the only
// place a roll is scored. Maximised for scoring (choice box, OK and the
// dice beside the column); normal size for viewing, with a Close button.
#pragma once

#include "core/category_scoring.h"
#include "core/score_sheet.h"
#include "screens/die_faces.h"
#include "screens/sheet_cells.h"
#include "screens/turn_line.h"
#include "toolkit/form.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>
#include <optional>
#include <vector>

namespace screens {

class Forms;

// Category n's name (1..13) as the sheet's caption shows it: "Ones", ...,
// "PENTARO", "Chance".
QString categoryName(int n);

class ScoreSheetScreen : public tk::Form {
    Q_OBJECT
public:
    explicit ScoreSheetScreen(Forms& forms);

    // Rewrites every value label from its cell.
    void showCells();
    // A fresh sheet for a new game: every cell as it stands, no game-end Close.
    void resetForNewGame();
    // Puts category n's number in the choice box, as if typed.
    void proposeCategory(int n);
    // The choice box's text as it stands.
    QString typedChoice() const;
    // The next opening is maximised, to score.
    void maximiseForScoring();
    // The dice as they were before the roll again that opens the sheet to
    // score: its opening tells which of them changed.
    void rolledAgainFrom(const pentaro::Dice& before);
    void showCoachLine(const QString& text);
    void hideCoachLine();
    const DieFaceSet& dieFaces() const { return *faces_; }
    // Whose turn it is, in a match.
    TurnLine& turnLine() { return *turnLine_; }
    // Standings, beside the turn line, opens every seat's totals: shown
    // while a match is on.
    void showStandingsButton(bool shown);
    // OK as its button takes it: the choice in the box scored (a computer's
    // turn plays it too).
    void ok();

protected:
    void activate() override;
    void closeBox() override;
    bool keyPress(QChar key) override;
    bool keyDown(int key) override;

private:
    struct ValueLabel {
        QLabel* label;
        SheetCell shows;
        QString spokenCaption;
    };
    void buildSheetColumn();
    void buildDiceColumn();
    void chooseByCaption(int category);
    // The choice box and OK take the keyboard only while the sheet is up to
    // score: while it is only viewed they lie beyond the window's edge.
    void offerChoice(bool scoring);
    // What the window tells a screen reader as it comes up.
    QString openingNews() const;
    bool enterIsOk() const;
    void closeWhileViewing();
    void closeAtGameEnd();

    Forms& forms_;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Close while viewing
    QPushButton* Command3 = nullptr;  // Close at game end
    QComboBox* Combo1 = nullptr;      // the category to score
    QPushButton* standings = nullptr; // every seat's totals, in a match
    // The coach's line, hidden until the player asks for best play.
    tk::Label* coachLine = nullptr;
    std::unique_ptr<DieFaceSet> faces_;
    std::vector<ValueLabel> values_;
    // The dice before the roll again that opened the sheet to score.
    std::optional<pentaro::Dice> rolledAgainFrom_;
    // Set while a scoring shows the next turn: the focus tells what it wrote.
    bool scoring_ = false;
    std::unique_ptr<TurnLine> turnLine_;
};

} // namespace screens
