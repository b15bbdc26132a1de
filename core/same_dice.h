// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The same dice for everyone: in a match played on the same dice, each of a
// seat's turns draws its faces from sequences fixed by the match's seed, one
// endless sequence per turn and die. Every seat's first roll of turn n is the
// same five faces, and a die rolled again takes the next face of its own
// sequence, so two seats that choose alike see alike, and a choice made
// differently changes only the dice it rolls. A seat's place in the
// sequences is read from its journal, never kept beside it: a match read
// back from a store deals on exactly where it left off.
#pragma once

#include "core/game_journal.h"
#include "core/game_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pentaro {

// The faces of one match's sequences.
class SameDice {
public:
    explicit SameDice(std::uint64_t seed)
        : seed_(seed)
    {
    }

    // The face (1..6) die `die` (1..5) shows the `draw`-th time (0: the
    // turn's first roll) it is rolled in turn `turn` (1 on).
    std::int16_t face(int turn, int die, int draw) const;

private:
    std::uint64_t seed_;
};

// Where a seat stands in its sequences: the turn in progress or about to
// begin (1 on), and how often each die (die 1 first) has been rolled in it.
struct TurnDraws {
    int turn = 1;
    std::array<int, 5> draws{};

    bool operator==(const TurnDraws&) const = default;
};

// The draws of a seat's game from its journal (from its last NewGame on, or
// from the start without one): every Score ends a turn, a Roll rolls all
// five dice, a Reroll the dice it marks.
TurnDraws turnDraws(const std::vector<JournalEntry>& game);

// Deals one seat's dice for its GameState: each face the next of that die's
// sequence in the seat's current turn, as its journal tells it. The journal
// records each roll before the next one is made (the roll screens and the
// sheet do), so a die rolled once between two entries is dealt one face.
class SameDiceDealer final : public DiceDealer {
public:
    // The journal must outlive the dealer.
    SameDiceDealer(std::uint64_t seed, const GameJournal& journal);
    std::int16_t dealDie(int die) override;

private:
    SameDice dice_;
    const GameJournal& journal_;
};

} // namespace pentaro
