// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Score sheets part way through a game, for the strategy's tests: every
// category not named open is filled, the upper cells sum to the total asked
// for, and category 12 is empty, holds 50 or is closed.
#pragma once

#include "core/game_state.h"
#include "core/score_sheet.h"
#include "core/strategy.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace pentaro::testing {

struct SheetSetup {
    ScoreSheet sheet;
    int closed12 = 0; // for GameState::closed12
};

// open: the open categories other than 12. The whole upper total sits in
// the first filled upper cell; every other filled cell holds 0.
inline SheetSetup sheetWith(const std::vector<int>& open, int upperTotal, PentaroBox box)
{
    SheetSetup setup;
    bool totalPlaced = false;
    for (int n = 1; n <= categoryCount; ++n) {
        if (n == 12 || std::find(open.begin(), open.end(), n) != open.end())
            continue;
        const bool takesTotal = n <= 6 && !totalPlaced;
        setup.sheet.category(n) = cellText(takesTotal ? upperTotal : 0);
        totalPlaced = totalPlaced || takesTotal;
    }
    if (box == PentaroBox::Holding)
        setup.sheet.pentaro = cellText(50);
    if (box == PentaroBox::Closed) {
        setup.sheet.pentaro = cellText(0);
        setup.closed12 = 10;
    }
    setup.sheet.recomputeTotals();
    return setup;
}

} // namespace pentaro::testing
