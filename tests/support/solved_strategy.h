// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Best play, solved once per test program on two threads, on first use.
#pragma once

#include "core/strategy.h"

namespace pentaro::testing {

inline const Strategy& solvedStrategy()
{
    static const Strategy solved(2);
    return solved;
}

} // namespace pentaro::testing
