// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's internals: the solve of the whole game, which fills the
// table of values. It goes level by level, from every category filled down
// to the fresh game: a situation needs only situations with more categories
// filled, and itself while category 12 holds a score (a further five of a
// kind adds 100 and the game goes on in the same situation). Within a level
// every situation can be solved on its own, so the level's blocks of
// situations are shared among threads.
#pragma once

#include "core/value_table.h"

#include <cstddef>

namespace pentaro {

class GameSolver {
public:
    GameSolver(ValueTable& table, unsigned threadCount);

    // Fills the table; yields the number of situations solved directly
    // (the others are settled upper totals, copied).
    std::size_t run();

private:
    ValueTable& table_;
    unsigned threadCount_;
};

} // namespace pentaro
