// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The layout of the strategy's table: one value per filled mask of the
// twelve categories other than 12, category 12's box and capped upper total.
#include "core/value_table.h"

namespace pentaro {

ValueTable::ValueTable()
    : values_(boxCount * maskCount * totalCount, 0.0f)
{
}

Situation ValueTable::tableSituation(const Situation& situation)
{
    Situation canonical = situation;
    const unsigned everyCategory = (1u << categoryCount) - 1u;
    canonical.filled = static_cast<std::uint16_t>(situation.filled & everyCategory &
                                                  ~Situation::categoryBit(pentaroCategory));
    canonical.upperTotal =
        upperTotals().canonical(upperMaskOf(canonical.filled), situation.upperTotal);
    return canonical;
}

} // namespace pentaro
