// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's internals: the bookkeeping of the upper total. The upper
// total matters to the rest of the game only until the bonus is earned or
// out of reach, and only the totals the filled upper categories can show
// occur at all; this unit knows which totals those are, and how scoring an
// upper category moves the total and earns the bonus.
#pragma once

#include "core/score_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace pentaro {

// The filled upper categories 1..6 as the low six bits of Situation::filled.
inline constexpr unsigned upperMaskCount = 64;
inline constexpr unsigned upperMaskOf(unsigned filled)
{
    return filled & (upperMaskCount - 1);
}

// Scoring points into an upper category: the total after, capped at the
// threshold, and the bonus those points earn (once, as the total reaches it).
struct UpperStep {
    int total = 0;
    int bonus = 0;
};
inline constexpr UpperStep upperStep(int total, int points)
{
    const int after = std::min(upperBonusThreshold, total + points);
    const bool earned = total < upperBonusThreshold && after == upperBonusThreshold;
    return {after, earned ? upperBonus : 0};
}

// By the mask of filled upper categories: which capped totals can be shown,
// and which of them still matter. Once the bonus is earned (63) or out of
// reach (the open upper categories cannot make up the difference even with
// five dice each), the upper total no longer changes what is to come: all
// those totals are settled and share one value, worked out once at 63.
struct UpperTotals {
    std::array<std::uint64_t, upperMaskCount> reachable{}; // bit u: total u can be shown
    std::array<int, upperMaskCount> settledBelow{};        // totals below this are settled
    // The reachable totals that are not settled, then 63 for all settled ones.
    std::array<std::vector<std::uint8_t>, upperMaskCount> totalsToSolve;

    bool settled(unsigned upperMask, int total) const
    {
        return total >= upperBonusThreshold || total < settledBelow[upperMask];
    }
    // The total the strategy's table answers for this one: 63 for a settled
    // total, else the nearest reachable total at or below it.
    int canonical(unsigned upperMask, int total) const;
};

// Built once, on first use; safe to call from any thread.
const UpperTotals& upperTotals();

} // namespace pentaro
