// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/category_scoring.h"

#include <algorithm>
#include <numeric>

namespace pentaro {

namespace {

// How many dice show each face; index 0 counts dice outside 1..6.
using FaceCounts = std::array<int, 7>;

// Dice outside 1..6 are gathered at index 0, which the helpers below skip, so a die not yet rolled
// never counts towards a set or a run.
FaceCounts countFaces(const Dice& dice)
{
    FaceCounts counts{};
    for (const std::int16_t d : dice)
        ++counts[static_cast<std::size_t>(d >= 1 && d <= 6 ? d : 0)];
    return counts;
}

int sumOf(const Dice& dice)
{
    return std::accumulate(dice.begin(), dice.end(), 0);
}

int mostOfOneFace(const FaceCounts& counts)
{
    return *std::max_element(counts.begin() + 1, counts.end());
}

// The run must end at face 6 or lower, as first + length - 1 is used as an index. A start of 3 and
// a length of 4 checks faces 3 to 6.
bool holdsRun(const FaceCounts& counts, int first, int length)
{
    for (int face = first; face < first + length; ++face) {
        if (counts[static_cast<std::size_t>(face)] == 0)
            return false;
    }
    return true;
}

// Needs exactly three of one face and exactly two of another, so 4 4 4 4 2 fails. Five of a kind
// has neither group and is let in by the second test.
bool isFullHouse(const FaceCounts& counts)
{
    const bool three = std::count(counts.begin() + 1, counts.end(), 3) == 1;
    const bool two = std::count(counts.begin() + 1, counts.end(), 2) == 1;
    return (three && two) || mostOfOneFace(counts) == 5;
}

// The fifth die is free: 1 2 3 4 4 passes, and so does every large straight.
bool isSmallStraight(const FaceCounts& counts)
{
    return holdsRun(counts, 1, 4) || holdsRun(counts, 2, 4) || holdsRun(counts, 3, 4);
}

bool isLargeStraight(const FaceCounts& counts)
{
    return holdsRun(counts, 1, 5) || holdsRun(counts, 2, 5);
}

// Category 12 on a filled cell: a further five of a kind adds the bonus to
// a cell that holds a score; anything else leaves the sheet alone.
bool addFiveOfAKindBonus(const Dice& dice, const GameState& state, ScoreSheet& sheet)
{
    if (state.closed12 == closed12Marker || !isFiveOfAKind(dice))
        return false;
    sheet.pentaro = cellText(cellValue(sheet.pentaro) + fiveOfAKindBonus);
    return true;
}

} // namespace

// Compares with the text of each number instead of parsing, so other spellings such as "01" name
// nothing.
std::optional<int> categoryNumber(std::string_view text)
{
    for (int n = 1; n <= categoryCount; ++n) {
        if (text == cellText(n))
            return n;
    }
    return std::nullopt;
}

bool isFiveOfAKind(const Dice& dice)
{
    return std::all_of(dice.begin(), dice.end(), [&](std::int16_t d) { return d == dice[0]; });
}

// Looks only at the dice, never at the sheet, so callers check that the cell is open. For 4 4 4 2
// 1, category 4 gives 12 and category 7 gives the sum, 15. The default branch is category 13; a
// number out of range would land there too.
int categoryScore(int n, const Dice& dice)
{
    const FaceCounts counts = countFaces(dice);
    if (n >= 1 && n <= 6)
        return n * counts[static_cast<std::size_t>(n)];
    switch (n) {
    case 7:
        return mostOfOneFace(counts) >= 3 ? sumOf(dice) : 0;
    case 8:
        return mostOfOneFace(counts) >= 4 ? sumOf(dice) : 0;
    case 9:
        return isFullHouse(counts) ? 25 : 0;
    case 10:
        return isSmallStraight(counts) ? 30 : 0;
    case 11:
        return isLargeStraight(counts) ? 40 : 0;
    case pentaroCategory:
        return isFiveOfAKind(dice) ? fiveOfAKindScore : 0;
    default:
        return sumOf(dice);
    }
}

bool scoreCategory(std::string_view text, GameState& state, ScoreSheet& sheet)
{
    const std::optional<int> n = categoryNumber(text);
    if (!n)
        return false;
    const Dice dice = state.dice();
    // This is a reference into the sheet, so assigning to it below fills the cell itself.
    std::string& cell = sheet.category(*n);
    if (!cell.empty())
        return *n == pentaroCategory && addFiveOfAKindBonus(dice, state, sheet);
    const int score = categoryScore(*n, dice);
    cell = cellText(score);
    // A zero here closes category 12 for the rest of the game: addFiveOfAKindBonus and the greedy
    // player both check the marker before allowing a bonus.
    if (*n == pentaroCategory && score == 0)
        state.closed12 = closed12Marker;
    return true;
}

} // namespace pentaro
