// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A computer's turn as the steps a person watching would see: the first
// roll, each die ticked, Roll Again, Score Your Roll, and the category
// scored. Each step is worked out on demand from where the turn stands (as
// its journal replays it), so that the screens can play one, show it, and
// ask for the next; and each decision draws its noise from a generator of
// its own, seeded from the turn's seed and the roll it is about, so that
// the same position always gives the same step, also in a match read back
// from a store.
#pragma once

#include "core/computer_player.h"
#include "core/game_journal.h"

#include <cstdint>

namespace pentaro {

enum class StepKind : std::uint8_t {
    Roll,          // the turn's first roll, all five dice (the first-roll screen's activation)
    Tick,          // `die` ticked (or unticked, `ticked` false) on the roll screen
    RollAgain,     // the ticked dice rolled again
    ScoreYourRoll, // to the sheet, to score the dice as they are
    Score,         // `category` scored
};

struct ComputerStep {
    StepKind kind = StepKind::Roll;
    int die = 0; // Tick: 1..5
    bool ticked = true;
    int category = 0; // Score: 1..13

    bool operator==(const ComputerStep&) const = default;
};

// The next step of the computer's turn from where the game stands. Ticks
// are set one die at a time, die 1 first, until they are the dice the
// computer rolls again; a choice to roll nothing again is Score Your Roll.
// The game must not be finished.
ComputerStep nextComputerStep(const ComputerPlayer& player, const ReplayedGame& game,
                              std::uint64_t turnSeed);

} // namespace pentaro
