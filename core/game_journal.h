// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The journal of play: every action of a game as it happened, in order, with
// its time. It holds enough to replay the game exactly through the rules
// engine (the faces that came up are recorded, not drawn again), and it is
// what the coach, the stored history and the review read the player's
// choices from. Listeners hear of each entry as it is recorded, so that a
// store can keep it at once.
#pragma once

#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pentaro {

// The time of day as a point on the calendar, for the journal.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override;
};

// What the player (or the game on the player's behalf) did. The integer
// values are stored; never renumber them.
enum class PlayAction : std::uint8_t {
    NewGame = 0,   // a game begins: the sheet is clear
    Roll = 1,      // a turn opens: all five dice rolled; `dice` the faces
    Reroll = 2,    // `marks` rolled again; `dice` the faces after it
    Stop = 3,      // "Score Your Roll" with `rollsLeft` rolls again unused
    Score = 4,     // `choice` scored: `category`, `points` added to the grand total
    Refusal = 5,   // `choice` scored nothing (a filled category)
    Marks = 6,     // the ticks on a roll screen changed to `marks`
    CoachHint = 7, // F1 asked; `rollsLeft` 2 or 1 on a roll screen, -1 on the sheet
    Abandon = 8,   // the game was left unfinished for a new one
};

struct JournalEntry {
    PlayAction action = PlayAction::NewGame;
    std::int64_t atMs = 0;
    // The five faces after the action, die 1 first (Roll, Reroll, Stop,
    // Score, Refusal, Marks, CoachHint).
    Dice dice{};
    // Reroll: the dice rolled again; Marks: the ticks as they now stand.
    DiceMarks marks{};
    // Rolls again still allowed in the turn after the action (2, 1, 0).
    int rollsLeft = 0;
    // Score and Refusal: the text as the player gave it.
    std::string choice = {};
    // Score: the category number (1..13); 0 otherwise.
    int category = 0;
    // Score: what it added to the grand total (a 100 bonus for a further
    // five of a kind into a 12 that holds a score).
    std::int64_t points = 0;

    bool operator==(const JournalEntry&) const = default;
};

// Where the player stands within a turn, as the journal tells it.
enum class TurnStage : std::uint8_t {
    NotStarted, // no roll yet in this game (or the game is over)
    FirstRoll,  // the dice as first rolled: two rolls again left
    SecondRoll, // after one roll again: one left
    Scoring,    // on the sheet to score: by a Stop or with no roll left
};

// The dice are on a roll screen: they may be rolled again, marked, or taken
// to the sheet.
constexpr bool onRollScreen(TurnStage stage)
{
    return stage == TurnStage::FirstRoll || stage == TurnStage::SecondRoll;
}

// The rules' state at a replayed position: a GameState that draws nothing
// and reads no time, since every face comes from the journal.
class ReplayedState {
public:
    ReplayedState() = default;
    ReplayedState(const Dice& dice, int closed12);
    ReplayedState(const ReplayedState&) = delete;
    ReplayedState& operator=(const ReplayedState&) = delete;

private:
    class NoRandom final : public RandomSource {
    public:
        double next() override { return 0.0; }
        void reseed(double) override {}
    };
    class NoClock final : public Clock {
    public:
        float secondsSinceMidnight() const override { return 0.0f; }
    };
    NoRandom random_;
    NoClock clock_;

public:
    GameState state{random_, clock_};
};

class JournalListener {
public:
    virtual ~JournalListener() = default;
    // Called once for each entry, after it is in the journal.
    virtual void recorded(const JournalEntry& entry) = 0;
};

// The game as replayed from a journal: the sheet, the dice, the category-12
// marker and where the turn stands.
struct ReplayedGame {
    ScoreSheet sheet;
    Dice dice{};
    int closed12 = 0;
    TurnStage stage = TurnStage::NotStarted;
    int rollsLeft = 0;
    DiceMarks marks{};
    bool finished = false;
};

class GameJournal {
public:
    // The clock must outlive the journal.
    explicit GameJournal(const WallClock& clock);

    // Each records one entry, stamped with the clock's time, and tells the
    // listener. The dice are read from the state as it stands.
    void newGame();
    void rolled(const GameState& state);
    void rerolled(const GameState& state, const DiceMarks& marks, int rollsLeftAfter);
    void stopped(const GameState& state, int rollsLeft);
    void scored(const GameState& state, const std::string& choice, int category,
                std::int64_t points);
    void refused(const GameState& state, const std::string& choice);
    void marked(const GameState& state, const DiceMarks& marks, int rollsLeft);
    void coachAsked(const GameState& state, int rollsLeft);
    void abandoned();

    // Replaces the entries (a game read back from a store); tells no one.
    void restore(std::vector<JournalEntry> entries);

    const std::vector<JournalEntry>& entries() const { return entries_; }
    // The entries since the last NewGame (all of them if none).
    std::vector<JournalEntry> currentGame() const;
    // The player has asked the coach at least once in the current game.
    bool coachAskedThisGame() const;

    void setListener(JournalListener* listener) { listener_ = listener; }

private:
    void record(JournalEntry entry);

    const WallClock& clock_;
    std::vector<JournalEntry> entries_;
    JournalListener* listener_ = nullptr;
};

// Replays one game's entries (from its NewGame on) through the rules engine.
// Entries that do not fit (a Reroll before any Roll, a Score naming no
// category) are skipped; the result is what the rules make of the rest.
ReplayedGame replay(const std::vector<JournalEntry>& game);

} // namespace pentaro
