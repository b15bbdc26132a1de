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
    // Where the sheet stands over a roll screen, which the rules do not say:
    SheetOpened = 9,  // the sheet came in front of the roll screen at its normal size, to look at
    SheetClosed = 10, // the sheet looked at was put away: the roll screen alone
    SheetBehind = 11, // the roll screen came back in front; the sheet stays open behind it
};

// The highest PlayAction value; a stored action above it is unknown.
inline constexpr PlayAction lastPlayAction = PlayAction::SheetBehind;

// Where the score sheet stands while the turn is on a roll screen. (While
// scoring, the sheet is up in front of everything, maximised.)
enum class SheetPlace : std::uint8_t {
    Hidden,  // put away: the roll screen alone
    InFront, // at its normal size in front of the roll screen, looked at
    Behind,  // open at its normal size behind the roll screen
};

// The entry that puts the sheet in that place.
constexpr PlayAction placingAction(SheetPlace place)
{
    switch (place) {
    case SheetPlace::InFront:
        return PlayAction::SheetOpened;
    case SheetPlace::Behind:
        return PlayAction::SheetBehind;
    case SheetPlace::Hidden:
        break;
    }
    return PlayAction::SheetClosed;
}

// The entry says only where the sheet stands: the dice, the sheet's cells
// and the turn are as they were.
constexpr bool placesTheSheet(PlayAction action)
{
    return action == PlayAction::SheetOpened || action == PlayAction::SheetClosed ||
           action == PlayAction::SheetBehind;
}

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
// marker, where the turn stands and what the screen shows of it.
struct ReplayedGame {
    ScoreSheet sheet;
    Dice dice{};
    int closed12 = 0;
    TurnStage stage = TurnStage::NotStarted;
    int rollsLeft = 0;
    DiceMarks marks{};
    // On a roll screen: where the sheet stands (Hidden at every other stage).
    SheetPlace sheetPlace = SheetPlace::Hidden;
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
    // The sheet now stands in that place over the roll screen: recorded
    // when the entries so far say otherwise (and the turn is on a roll
    // screen), so that a game read back shows the screens the player had.
    void sheetPlaced(SheetPlace place);

    // While a Hold lives nothing is recorded: the screens are being put
    // back as the entries already have them.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(GameJournal& journal)
            : journal_(journal)
            , was_(journal.held_)
        {
            journal_.held_ = true;
        }
        ~Hold() { journal_.held_ = was_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        GameJournal& journal_;
        bool was_;
    };

    // Replaces the entries (a game read back from a store); tells no one.
    void restore(std::vector<JournalEntry> entries);

    const std::vector<JournalEntry>& entries() const { return entries_; }
    // The entries since the last NewGame (all of them if none).
    std::vector<JournalEntry> currentGame() const;
    // The player has asked the coach at least once in the current game.
    bool coachAskedThisGame() const;

    void setListener(JournalListener* listener) { listener_ = listener; }
    JournalListener* listener() const { return listener_; }

private:
    void record(JournalEntry entry);

    const WallClock& clock_;
    std::vector<JournalEntry> entries_;
    JournalListener* listener_ = nullptr;
    bool held_ = false;
};

// The entry's values are ones its action can have: faces 1 to 6 where the
// dice are on the screen (none before the first roll: a NewGame, an
// Abandon), ticks only with a roll again or a change of ticks, a category 1
// to 13 with a scoring and no other, points only with a scoring, and rolls
// again 0 to 2 (-1 for best play asked on the sheet). Entries read back from
// a store that are not sound are not a game to replay.
bool isSound(const JournalEntry& entry);

// Replays one game's entries (from its NewGame on) through the rules engine.
// Entries that do not fit (a Reroll before any Roll, a Score naming no
// category) are skipped; the result is what the rules make of the rest.
ReplayedGame replay(const std::vector<JournalEntry>& game);

} // namespace pentaro
