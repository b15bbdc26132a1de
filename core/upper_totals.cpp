// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Which upper totals occur and which of them still matter, worked out once
// for every set of filled upper categories.
#include "core/upper_totals.h"

#include "core/strategy.h"

namespace pentaro {

namespace {

// Works as a set of totals, one bit each; the cap at 63 makes it fit in 64 bits.
std::uint64_t reachableTotals(unsigned upperMask)
{
    std::uint64_t totals = 1; // nothing scored: 0
    for (int face = 1; face <= 6; ++face) {
        if (!(upperMask & Situation::categoryBit(face)))
            continue;
        // A fresh set per face, so that no face is added twice. With only sixes filled it ends as
        // 0, 6, 12 up to 30.
        std::uint64_t next = 0;
        for (int total = 0; total <= upperBonusThreshold; ++total) {
            if (!(totals >> total & 1))
                continue;
            for (int dice = 0; dice <= 5; ++dice)
                next |= std::uint64_t{1} << upperStep(total, face * dice).total;
        }
        totals = next;
    }
    return totals;
}

UpperTotals buildUpperTotals()
{
    UpperTotals upper;
    for (unsigned mask = 0; mask < upperMaskCount; ++mask) {
        upper.reachable[mask] = reachableTotals(mask);
        int open = 0;
        for (int face = 1; face <= 6; ++face)
            open += (mask & Situation::categoryBit(face)) ? 0 : face;
        // Five dice in each open category add at most 5 * open. With only sixes open that is 30,
        // so totals below 33 can't reach 63.
        upper.settledBelow[mask] = std::max(0, upperBonusThreshold - 5 * open);
        for (int total = 0; total < upperBonusThreshold; ++total) {
            if (!upper.settled(mask, total) && (upper.reachable[mask] >> total & 1))
                upper.totalsToSolve[mask].push_back(static_cast<std::uint8_t>(total));
        }
        // Added even where 63 can't be shown, since canonical sends out-of-reach totals there too.
        upper.totalsToSolve[mask].push_back(static_cast<std::uint8_t>(upperBonusThreshold));
    }
    return upper;
}

} // namespace

int UpperTotals::canonical(unsigned upperMask, int total) const
{
    total = std::clamp(total, 0, upperBonusThreshold);
    // With only sixes filled, 20 steps down to 18. The settled test comes first and also ends the
    // walk.
    while (!settled(upperMask, total) && !(reachable[upperMask] >> total & 1))
        --total; // 0 is always reachable
    return settled(upperMask, total) ? upperBonusThreshold : total;
}

const UpperTotals& upperTotals()
{
    // Concurrent first callers wait until the one build is done.
    static const UpperTotals totals = buildUpperTotals();
    return totals;
}

} // namespace pentaro
