// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What each category writes into its empty cell for five dice, worked out
// from how many dice show each face. Window tests that read the dice off
// the screen or watch random play use it to know what the sheet must say.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace pentaro::testing {

// Category n (1..13) on an open cell; category 12 gives 50 for five of a
// kind. Dice outside 1..6 count towards no face.
template <class Dice> int openCellScore(int n, const Dice& dice)
{
    std::array<int, 7> count{};
    int sum = 0;
    for (const auto d : dice) {
        ++count[static_cast<std::size_t>(d >= 1 && d <= 6 ? d : 0)];
        sum += d;
    }
    const int most = *std::max_element(count.begin() + 1, count.end());
    const auto holds = [&](int from, int to) {
        for (int face = from; face <= to; ++face) {
            if (count[static_cast<std::size_t>(face)] == 0)
                return false;
        }
        return true;
    };
    if (n >= 1 && n <= 6)
        return n * count[static_cast<std::size_t>(n)];
    switch (n) {
    case 7:
        return most >= 3 ? sum : 0;
    case 8:
        return most >= 4 ? sum : 0;
    case 9: {
        const bool three = std::find(count.begin() + 1, count.end(), 3) != count.end();
        const bool two = std::find(count.begin() + 1, count.end(), 2) != count.end();
        return (three && two) || most == 5 ? 25 : 0;
    }
    case 10:
        return holds(1, 4) || holds(2, 5) || holds(3, 6) ? 30 : 0;
    case 11:
        return holds(1, 5) || holds(2, 6) ? 40 : 0;
    case 12:
        return most == 5 ? 50 : 0;
    default:
        return sum;
    }
}

} // namespace pentaro::testing
