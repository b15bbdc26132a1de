// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A match: two to six seats at one machine, each a person or the computer at
// a level, each with a sheet of its own. Seats play in order, one whole turn
// each, a seat whose sheet is full passing, until every sheet is full. A
// seat's game is an ordinary journal (NewGame, Roll, Reroll, Stop, Score...)
// and the match keeps nothing else: whose turn it is, every seat's sheet,
// the standings and the next face of the same dice are all read from the
// seats' journals and the match's definition, so that a match read back from
// a store stands exactly where it was left.
#pragma once

#include "core/computer_player.h"
#include "core/computer_turn.h"
#include "core/game_journal.h"
#include "core/same_dice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pentaro {

inline constexpr int minSeats = 2;
inline constexpr int maxSeats = 6;

// The integer values are stored; never renumber them.
enum class SeatKind : std::uint8_t {
    Person = 0,
    Computer = 1,
};

struct SeatDefinition {
    SeatKind kind = SeatKind::Person;
    // A person's name; empty for the computer.
    std::string name;
    // The computer's level; not read for a person.
    ComputerLevel level = ComputerLevel::BestPlay;

    static SeatDefinition person(std::string name);
    static SeatDefinition computer(ComputerLevel level);
    bool isComputer() const { return kind == SeatKind::Computer; }
    bool operator==(const SeatDefinition&) const = default;
};

// What a match is made of, as chosen in its setup and kept with it.
struct MatchDefinition {
    std::vector<SeatDefinition> seats; // in the order of play
    bool sameDice = false;
    // The match's own randomness: the same dice (when on) and the noise of
    // the computers' choices. Any value; pick it fresh for each match.
    std::uint64_t seed = 0;

    bool operator==(const MatchDefinition&) const = default;
};

enum class MatchProblem : std::uint8_t {
    None,
    TooFewSeats,   // fewer than minSeats
    TooManySeats,  // more than maxSeats
    UnnamedPerson, // a person's name is empty or only spaces
};

MatchProblem problemWith(const MatchDefinition& definition);

// Whether every seat's sheet is full, which ends the match: the seats'
// games one journal a seat, each from its NewGame on, as a store keeps them
// (Match::isOver() says the same of a match in play).
bool everySeatFinished(const std::vector<std::vector<JournalEntry>>& seatGames);

// One seat's place in the standings.
struct Standing {
    int seat = 0;           // 0-based, in the order of play
    std::int64_t total = 0; // the grand total so far
    int rank = 1;           // 1 + the seats with a higher total: equal totals share a rank
    int turnsPlayed = 0;    // turns scored
    bool finished = false;  // the seat's sheet is full

    bool operator==(const Standing&) const = default;
};

struct Standings {
    std::vector<Standing> bySeat; // in seat order
    // The seats ranked first, in seat order: the winners once the match is
    // over, more than one in a tie.
    std::vector<int> leaders;
    bool over = false;

    // The seats best first; equal totals in seat order.
    std::vector<Standing> ranked() const;
};

class Match {
public:
    // Nothing when problemWith finds a problem in the definition. The clock
    // stamps the seats' journals and must outlive the match.
    static std::unique_ptr<Match> create(MatchDefinition definition, const WallClock& clock);

    const MatchDefinition& definition() const { return definition_; }
    int seatCount() const { return static_cast<int>(definition_.seats.size()); }
    const SeatDefinition& seat(int seat) const;

    // Seat `seat`'s journal: the screens record the seat's play in it as in
    // a game of one, and a store listens to it.
    GameJournal& journal(int seat);
    const GameJournal& journal(int seat) const;
    // Records the NewGame that begins every seat's game, seat order.
    void begin();
    // The seats' journals as read back from a store, one per seat, seat
    // order; a missing one is an empty journal, one too many is dropped.
    // Tells no listener.
    void restore(std::vector<std::vector<JournalEntry>> journals);

    // Seat `seat`'s game as its journal replays it.
    ReplayedGame game(int seat) const;
    // Turns the seat has scored.
    int turnsPlayed(int seat) const;
    // Whose turn it is: of the seats whose sheets are not full, the one with
    // the fewest turns played, the first in order among equals. Nothing once
    // the match is over.
    std::optional<int> currentSeat() const;
    bool isOver() const { return !currentSeat(); }
    Standings standings() const;

    // What deals the seat's dice when the match is on the same dice: set it
    // on the GameState for the seat's turn, and back to nullptr after it, so
    // that whatever rolls outside a turn (the game-over animation) rolls on
    // the generator. nullptr on dice of the seats' own: the state's
    // generator rolls, as in a game of one.
    DiceDealer* dealer(int seat);

    // The computer's next step when the current seat is the computer's;
    // nothing when it is a person's or the match is over. Its noise is fixed
    // by the match's seed, the seat and the turn, so that a match read back
    // plays on as it would have. The ticks are taken as the journal last
    // recorded them unless the roll screen shows others (ticksShown).
    std::optional<ComputerStep> computerStep(const Strategy& strategy,
                                             std::optional<DiceMarks> ticksShown = {}) const;

private:
    Match(MatchDefinition definition, const WallClock& clock);
    std::size_t index(int seat) const;
    // The seed of the noise of a computer seat's turn (1 on).
    std::uint64_t turnSeed(int seat, int turn) const;

    MatchDefinition definition_;
    std::vector<std::unique_ptr<GameJournal>> journals_;
    std::vector<std::unique_ptr<SameDiceDealer>> dealers_; // empty without the same dice
};

} // namespace pentaro
