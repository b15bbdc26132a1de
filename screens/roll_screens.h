// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The two roll screens of a turn: the first roll, and the dice after the
// first re-roll. On either the player ticks dice and rolls them again, looks
// at the score sheet, or scores the roll as it stands.
#pragma once

#include "core/category_scoring.h"
#include "screens/die_faces.h"
#include "screens/turn_line.h"
#include "toolkit/form.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <memory>
#include <optional>

namespace screens {

class Forms;
struct RollScreenDesign;

// The mark boxes' object names, die 1 first: Check5 marks die 1, Check1 to
// Check4 mark dice 2 to 5.
inline constexpr std::array<const char*, 5> markBoxNames = {"Check5", "Check1", "Check2", "Check3",
                                                            "Check4"};

class RollScreen : public tk::Form {
    Q_OBJECT
public:
    // The marks of dice 1..5: the dice the player means to roll again.
    pentaro::DiceMarks marks() const;
    // Ticks exactly the marked dice.
    void setMarks(const pentaro::DiceMarks& marks);
    // Brings back a turn left on this screen by a program that ended (the
    // stored game, already in the state and the journal, the turn resumed
    // there): the screen shows as on a return to it, rolling nothing, with
    // the state's dice drawn and these ticks, none of it recorded again.
    void resume(const pentaro::DiceMarks& marks);
    // The rolls again this screen allows: 2 on the first, 1 on the second.
    int rollsLeft() const;
    // Puts the keyboard on Score Your Roll, telling the news with it.
    void focusScoreYourRoll(const QString& news);
    void showCoachLine(const QString& text);
    void hideCoachLine();
    // The dice as they were before the roll again that opens this screen:
    // its next fresh opening tells which of them changed.
    void rolledAgainFrom(const pentaro::Dice& before);

    const DieFaceSet& dieFaces() const { return *faces_; }
    // Whose turn it is, in a match.
    TurnLine& turnLine() { return *turnLine_; }

    // The screen's two ways on, as its buttons take them: the ticked dice
    // rolled again (refused with the message when none is ticked), and the
    // dice to the sheet to score. A computer's turn plays them too.
    void rollAgain();
    void scoreYourRoll();

protected:
    RollScreen(Forms& forms, const RollScreenDesign& design);

    // Clears every tick, unrecorded: the journal's roll or the caller says so.
    void uncheckAll();
    // Records the ticks as they stand: the one handler of every change the
    // player or the coach makes to them.
    void ticksChanged();
    // Each activation starts with no tick. A fresh roll says so in the
    // journal by itself; on a return to the screen the cleared ticks are
    // recorded.
    void clearTicks(bool freshRoll);
    // Records where the sheet stands once the screen is back in front.
    void noteSheetPlace(bool freshRoll);
    // Shows the refusal when no die is ticked; true when one is.
    bool someDieMarked();
    void viewScorecard();
    void closeBox() override;
    bool keyDown(int key) override;
    void load() override;
    // After an activation: the keyboard on die 1's box for a fresh roll, and
    // what the window tells a screen reader when it comes up (the dice,
    // which changed, the coach's line).
    void openingDone(bool freshRoll);

    Forms& forms_;
    std::unique_ptr<DieFaceSet> faces_;

private:
    // The box that marks die k (1..5).
    QCheckBox* markBox(int die) const;
    void buildControls();
    void buildMarkBoxes();

    const RollScreenDesign& design_;
    // Die 1's box first (see markBoxNames).
    std::array<QCheckBox*, 5> markBoxes_{};
    QPushButton* Command1 = nullptr; // Roll Again
    QPushButton* Command2 = nullptr; // View Scorecard
    QPushButton* Command3 = nullptr; // Score Your Roll
    // The coach's line, hidden until the player asks for best play.
    tk::Label* coachLine = nullptr;
    std::unique_ptr<TurnLine> turnLine_;
    // Set while the program itself sets the ticks.
    bool settingTicks_ = false;
    // The dice before the roll again that leads here, until told.
    std::optional<pentaro::Dice> rolledAgainFrom_;
};

// Each turn opens here with a fresh roll of all five dice.
class FirstRollScreen : public RollScreen {
    Q_OBJECT
public:
    explicit FirstRollScreen(Forms& forms);

protected:
    void activate() override;
};

// The dice after the first re-roll; its Roll Again is the last.
class SecondRollScreen : public RollScreen {
    Q_OBJECT
public:
    explicit SecondRollScreen(Forms& forms);

protected:
    void activate() override;
};

} // namespace screens
