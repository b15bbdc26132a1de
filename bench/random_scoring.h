// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The scoring of a turn by the benchmarks' players: the roll scored in an
// open category picked at random, recorded as the sheet records it, and the
// turn ended.
#pragma once

#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/score_sheet.h"

#include <random>
#include <string>
#include <vector>

inline void scoreInAnOpenCategory(pentaro::GameState& state, pentaro::ScoreSheet& sheet,
                                  pentaro::GameJournal& journal, std::mt19937_64& picks)
{
    const std::vector<std::string> open = sheet.openChoices(state);
    const std::string choice = open[std::size_t(picks() % open.size())];
    const std::int64_t before = pentaro::cellValue(sheet.gt);
    pentaro::scoreCategory(choice, state, sheet);
    sheet.recomputeTotals();
    journal.scored(state, choice, *pentaro::categoryNumber(choice),
                   pentaro::cellValue(sheet.gt) - before);
    state.endTurn();
}
