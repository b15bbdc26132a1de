// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The duel against best play on the same dice: what a player's choices cost
// against a perfect player on identical luck. Best play's game on a match's
// dice is played out on demand (it draws nothing but the dice, so it is the
// very game a "Best play" seat of the match plays), and set beside the
// player's final score and beside what the review reckons the player's
// choices cost.
#pragma once

#include "core/game_journal.h"
#include "core/match.h"
#include "core/strategy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pentaro {

struct DuelFigure {
    std::int64_t playerScore = 0;
    // Best play's final score on the same dice.
    std::int64_t bestPlayScore = 0;
    // bestPlayScore - playerScore: the points the player's choices cost on
    // identical luck. It can be below zero: a worse choice that happened to
    // meet better dice.
    std::int64_t pointsBehind = 0;
    // The review's sum of the costs of the player's choices, in expected
    // points: what they cost on average over all the dice that could have come.
    double choicesCost = 0.0;
};

// Best play's whole game on the same dice of a match with this seed, as its
// journal (stamped by the clock).
std::vector<JournalEntry> bestPlayOnSameDice(std::uint64_t seed, const Strategy& strategy,
                                             const WallClock& clock);

// The figure for a seat whose sheet is full, in a match on the same dice;
// nothing for a seat still playing or a match on dice of its own.
std::optional<DuelFigure> duelFigure(const Match& match, int seat, const Strategy& strategy);

} // namespace pentaro
