// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The moments of a reviewed game most worth a look: its decisions by cost,
// and the steps from one costly choice to the next or the previous, as the
// review's "next mistake" and "previous mistake" take them. Decisions are
// named by their index in GameReview::decisions.
#pragma once

#include "core/game_review.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pentaro {

// Every decision, the costliest first; equal costs in the order played.
std::vector<std::size_t> decisionsByCost(const GameReview& review);

// The first decision after `after` (from the game's start when none) of
// class `atLeast` or worse; none when there is no such decision further on.
std::optional<std::size_t> nextCostly(const GameReview& review, std::optional<std::size_t> after,
                                      ChoiceClass atLeast = ChoiceClass::Mistake);
// The same going back: the last such decision before `before` (from the
// game's end when none).
std::optional<std::size_t> previousCostly(const GameReview& review,
                                          std::optional<std::size_t> before,
                                          ChoiceClass atLeast = ChoiceClass::Mistake);

} // namespace pentaro
