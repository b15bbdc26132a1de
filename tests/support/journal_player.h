// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A player that makes random but lawful moves through the rules engine and
// tells the journal of each: rolls, rolls again, ticks, asks the coach,
// looks at the sheet over the roll screen (or puts it away, or clicks the
// roll screen in front of it), stops, types a filled category (refused) and
// scores, until the sheet is full. It can take up a game read back from a store where it stood.
#pragma once

#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pentaro::testing {

class JournalPlayer {
public:
    // The journal must outlive the player.
    JournalPlayer(GameJournal& journal, std::uint64_t seed)
        : journal_(journal)
        , dice_(seed)
        , choices_(seed ^ 0x9e3779b97f4a7c15u)
        , state_(dice_, clock_)
    {
    }

    void startGame()
    {
        sheet_.clearSheet();
        state_.resetGameState();
        stage_ = TurnStage::NotStarted;
        journal_.newGame();
    }

    // Takes up a game where its journal (from its NewGame on) left it.
    void resume(const std::vector<JournalEntry>& game)
    {
        const ReplayedGame replayed = replay(game);
        sheet_ = replayed.sheet;
        state_.resetGameState();
        state_.setDice(replayed.dice);
        state_.closed12 = replayed.closed12;
        stage_ = replayed.stage;
        rollsLeft_ = replayed.rollsLeft;
        journal_.restore(game);
    }

    // One move; the sheet must not be complete.
    void step()
    {
        switch (stage_) {
        case TurnStage::NotStarted:
            state_.rollAllDice();
            journal_.rolled(state_);
            stage_ = TurnStage::FirstRoll;
            rollsLeft_ = 2;
            break;
        case TurnStage::FirstRoll:
        case TurnStage::SecondRoll:
            rollingMove();
            break;
        case TurnStage::Scoring:
            scoringMove();
            break;
        }
    }

    // A move now and then leaves the game for a new one.
    void abandon()
    {
        journal_.abandoned();
        startGame();
    }

    bool finished() const { return sheet_.isComplete(); }
    const GameState& state() const { return state_; }
    TurnStage stage() const { return stage_; }
    const ScoreSheet& sheet() const { return sheet_; }
    std::int64_t grandTotal() const { return cellValue(sheet_.gt); }
    int percent() { return int(choices_() % 100); }

private:
    class NoonClock final : public Clock {
    public:
        float secondsSinceMidnight() const override { return 43200.0f; }
    };

    DiceMarks someMarks()
    {
        DiceMarks marks{};
        for (bool& m : marks)
            m = choices_() % 2;
        return marks;
    }

    // Where the sheet goes next: somewhere other than where it stands, so
    // that the move is recorded.
    SheetPlace anotherSheetPlace()
    {
        std::vector<SheetPlace> others;
        const SheetPlace now = replay(journal_.currentGame()).sheetPlace;
        for (const SheetPlace place : {SheetPlace::InFront, SheetPlace::Behind, SheetPlace::Hidden})
            if (place != now)
                others.push_back(place);
        return others[choices_() % others.size()];
    }

    void rollingMove()
    {
        const int p = percent();
        if (p < 15) {
            journal_.marked(state_, someMarks(), rollsLeft_);
        } else if (p < 20) {
            journal_.coachAsked(state_, rollsLeft_);
        } else if (p < 25) {
            journal_.sheetPlaced(anotherSheetPlace());
        } else if (p < 70) {
            const DiceMarks marks = someMarks();
            state_.rerollMarked(marks);
            --rollsLeft_;
            journal_.rerolled(state_, marks, rollsLeft_);
            stage_ = rollsLeft_ > 0 ? TurnStage::SecondRoll : TurnStage::Scoring;
        } else {
            journal_.stopped(state_, rollsLeft_);
            stage_ = TurnStage::Scoring;
        }
    }

    void scoringMove()
    {
        const std::vector<std::string> open = sheet_.openChoices(state_);
        std::vector<std::string> filled;
        for (int n = 1; n <= categoryCount; ++n) {
            if (!sheet_.category(n).empty() && !(n == pentaroCategory && state_.closed12 == 0))
                filled.push_back(std::to_string(n));
        }
        if (!filled.empty() && percent() < 10) {
            journal_.refused(state_, filled[choices_() % filled.size()]);
            return;
        }
        const std::string choice = open[choices_() % open.size()];
        const std::int64_t before = grandTotal();
        if (!scoreCategory(choice, state_, sheet_)) {
            journal_.refused(state_, choice);
            return;
        }
        sheet_.recomputeTotals();
        journal_.scored(state_, choice, std::stoi(choice), grandTotal() - before);
        stage_ = TurnStage::NotStarted;
    }

    GameJournal& journal_;
    MersenneRandom dice_;
    std::mt19937_64 choices_;
    NoonClock clock_;
    GameState state_;
    ScoreSheet sheet_;
    TurnStage stage_ = TurnStage::NotStarted;
    int rollsLeft_ = 0;
};

} // namespace pentaro::testing
