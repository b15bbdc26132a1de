// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The thirteen category rules: scoring the current dice into the category
// the player names by number.
#pragma once

#include "core/game_state.h"
#include "core/score_sheet.h"

#include <array>
#include <optional>
#include <string_view>

namespace pentaro {

using Dice = std::array<std::int16_t, 5>;

// The category number named by exactly "1" .. "13", or nothing.
std::optional<int> categoryNumber(std::string_view text);

// What category n (1..13) would write into its empty cell for these dice.
// Category 12 gives 50 for five of a kind and 0 otherwise.
int categoryScore(int n, const Dice& dice);

// True when all five dice show the same value.
bool isFiveOfAKind(const Dice& dice);

// Scores the dice into the category named by text. Yields false and changes
// nothing when the text names no category, or when the category is already
// filled, except that category 12 holding a five-of-a-kind score (not
// closed) takes 100 more for each further five of a kind.
bool scoreCategory(std::string_view text, GameState& state, ScoreSheet& sheet);

} // namespace pentaro
