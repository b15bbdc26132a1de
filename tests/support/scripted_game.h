// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Whole games played through the real rules with every face chosen, and
// their journal. Each turn is written as a line: the five faces first
// rolled, then each roll again as "marks=faces" (the marks die 1 first, the
// new faces of the marked dice in die order), then "#n" for the category
// scored (a Stop is made first when rolls are left). While it plays, the
// game notes what best play said at each choice, straight from the live
// sheet and dice, for tests to compare a review against.
#pragma once

#include "tests/support/scripted_sources.h"

#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "core/strategy.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace pentaro::testing {

// A wall clock one second further on at each reading.
class SteppingWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return now_ += 1000; }

private:
    mutable std::int64_t now_ = 1'767'225'600'000; // 2026-01-01 00:00 UTC
};

// What best play said at one choice, as the coach asks it.
struct NotedChoice {
    bool reroll = true; // false: a category
    int turn = 0;
    int roll = 0;
    Dice dice{};
    int chosen = 0; // the reroll mask or the category
    double bestValue = 0.0;
    double chosenValue = 0.0;
    std::int64_t pointsSoFar = 0;
};

class ScriptedGame {
public:
    // With asides, every roll is followed by changed ticks and an F1, and
    // every scoring by a refused choice first: entries that are no choices.
    explicit ScriptedGame(const Strategy* strategy = nullptr, bool asides = false)
        : strategy_(strategy)
        , asides_(asides)
    {
        journal.newGame();
    }

    void playTurn(const QString& line)
    {
        QStringList steps = line.split(u' ', Qt::SkipEmptyParts);
        ++turn_;
        random.queueFaceDigits(steps.takeFirst().toStdString());
        state.rollAllDice();
        rollsLeft_ = 2;
        journal.rolled(state);
        aside();
        for (const QString& step : steps) {
            if (step.startsWith(u'#'))
                score(step.mid(1).toInt());
            else
                reroll(step.section(u'=', 0, 0), step.section(u'=', 1, 1));
        }
    }

    void playGame(const QStringList& turns)
    {
        for (const QString& line : turns)
            playTurn(line);
    }

    std::int64_t grandTotal() const { return cellValue(sheet.gt); }

    ScriptedRandom random;
    ScriptedClock clock;
    GameState state{random, clock};
    ScoreSheet sheet;
    SteppingWallClock wallClock;
    GameJournal journal{wallClock};
    std::vector<NotedChoice> noted;

private:
    void reroll(const QString& markDigits, const QString& faces)
    {
        DiceMarks marks{};
        for (std::size_t k = 0; k < 5; ++k)
            marks[k] = markDigits.at(static_cast<qsizetype>(k)) == u'1';
        noteReroll(rerollMask(marks));
        random.queueFaceDigits(faces.toStdString());
        state.rerollMarked(marks);
        --rollsLeft_;
        journal.rerolled(state, marks, rollsLeft_);
        if (rollsLeft_ > 0)
            aside();
    }

    void score(int category)
    {
        if (rollsLeft_ > 0) {
            noteReroll(0);
            journal.stopped(state, rollsLeft_);
        }
        if (asides_)
            journal.refused(state, "x");
        const std::int64_t before = grandTotal();
        if (strategy_) {
            const CategoryHint hint = strategy_->adviseCategory(sheet, state);
            note(false, category, hint.bestValue, hint.value[static_cast<std::size_t>(category)]);
        }
        const std::string choice = std::to_string(category);
        if (!scoreCategory(choice, state, sheet))
            qFatal("the script scores a refused category %d", category);
        sheet.recomputeTotals();
        journal.scored(state, choice, category, grandTotal() - before);
    }

    void noteReroll(int mask)
    {
        if (!strategy_)
            return;
        const RerollHint hint = strategy_->adviseReroll(sheet, state, rollsLeft_);
        note(true, mask, hint.bestValue, hint.value[static_cast<std::size_t>(mask)]);
    }

    void note(bool reroll, int chosen, double bestValue, std::optional<double> chosenValue)
    {
        if (!chosenValue)
            qFatal("the script makes a choice best play says is not open");
        noted.push_back({reroll, turn_, 3 - rollsLeft_, state.dice(), chosen, bestValue,
                         *chosenValue, grandTotal()});
    }

    void aside()
    {
        if (!asides_)
            return;
        journal.marked(state, {true, false, true, false, false}, rollsLeft_);
        journal.coachAsked(state, rollsLeft_);
        journal.marked(state, {}, rollsLeft_);
    }

    const Strategy* strategy_;
    bool asides_;
    int turn_ = 0;
    int rollsLeft_ = 0;
};

// A game with five of a kind scored into 12 and then a 100 bonus on top
// (which fills nothing, so the game takes a fourteenth turn); also a further
// five of a kind put elsewhere, a costly choice.
inline const QStringList bonusGame = {
    "66666 #12",
    "55552 00001=5 #12",
    "12346 00001=5 #11",
    "11223 00111=114 00001=1 #1",
    "22233 #9",
    "33345 11000=66 00011=33 #3",
    "44412 00011=43 00001=4 #4",
    "55561 00011=52 00001=3 #5",
    "66612 00011=63 00001=1 #6",
    "23456 #10",
    "22214 00011=25 00001=6 #2",
    "33361 00011=32 #7",
    "65432 11111=66655 00011=21 #13",
    "11456 #8",
};

// A game that closes 12 with a zero at once, and later rolls five of a kind.
inline const QStringList closedGame = {
    "12456 #12",
    "11112 00001=1 #7",
    "23456 #11",
    "12345 #10",
    "66655 #9",
    "66661 00001=6 00001=2 #8",
    "11123 00011=14 00001=1 #1",
    "22234 #2",
    "33356 00011=33 #3",
    "44456 #4",
    "55512 00111=555 #5",
    "66612 #6",
    "12356 11111=66543 00011=21 #13",
};

} // namespace pentaro::testing
