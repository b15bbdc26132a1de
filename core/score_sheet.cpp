// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/score_sheet.h"

#include <limits>

namespace pentaro {

// Reading stops at the first character that is not a digit, with no sign or leading space
// accepted: "12a" reads as 12, "-5" and an empty cell as 0.
std::int64_t cellValue(std::string_view text)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. The maximum ends in 7, so
        // a final digit of 7 still fits where 8 saturates.
        if (value > (max - digit) / 10)
            return max;
        value = value * 10 + digit;
    }
    return value;
}

std::string cellText(std::int64_t value)
{
    return std::to_string(value);
}

namespace {

std::int64_t sumOf(std::initializer_list<const std::string*> cells)
{
    std::int64_t sum = 0;
    for (const std::string* cell : cells)
        sum += cellValue(*cell);
    return sum;
}

} // namespace

namespace {

// The category cells by number, category 1 first.
constexpr std::array<std::string ScoreSheet::*, categoryCount> categoryCells = {
    &ScoreSheet::one,   &ScoreSheet::two, &ScoreSheet::three, &ScoreSheet::four,
    &ScoreSheet::five,  &ScoreSheet::six, &ScoreSheet::kind3, &ScoreSheet::kind4,
    &ScoreSheet::full,  &ScoreSheet::sst, &ScoreSheet::lst,   &ScoreSheet::pentaro,
    &ScoreSheet::chance};

std::size_t categoryIndex(int n)
{
    // Numbers below 1 fall to the first cell and those above 13 to the last, so category() always
    // returns a real cell.
    return static_cast<std::size_t>(n < 1 ? 0 : n > categoryCount ? categoryCount - 1 : n - 1);
}

} // namespace

std::string& ScoreSheet::category(int n)
{
    return this->*categoryCells[categoryIndex(n)];
}

const std::string& ScoreSheet::category(int n) const
{
    return this->*categoryCells[categoryIndex(n)];
}

void ScoreSheet::clearSheet()
{
    *this = ScoreSheet{};
}

void ScoreSheet::recomputeTotals()
{
    // The order matters, as each total is read back from text written just before: Tot decides the
    // bonus, both make the upper total, and that feeds the grand total.
    Tot = cellText(sumOf({&one, &two, &three, &four, &five, &six}));
    // Below the threshold the bonus cell is left as it stands, blank on a fresh sheet. At 63 it
    // becomes 35 and the upper total 98.
    if (cellValue(Tot) >= upperBonusThreshold)
        bonus = cellText(upperBonus);
    upp[0] = cellText(cellValue(bonus) + cellValue(Tot));
    upp[1] = cellText(cellValue(bonus) + cellValue(Tot));
    lt = cellText(sumOf({&kind3, &kind4, &full, &sst, &lst, &pentaro, &chance}));
    // The upper total already includes the bonus, so it is not added again here.
    gt = cellText(cellValue(upp[0]) + cellValue(lt));
}

bool ScoreSheet::isComplete() const
{
    for (int n = 1; n <= categoryCount; ++n) {
        // A category scored as "0" holds text and counts as filled; only an empty cell is open.
        if (category(n).empty())
            return false;
    }
    return true;
}

std::vector<std::string> ScoreSheet::openChoices(const GameState& state) const
{
    std::vector<std::string> choices;
    for (int n = 1; n <= categoryCount; ++n) {
        // Category 12 goes by the state's marker rather than its cell, so it can be offered again
        // after it holds a score, which is when further fives of a kind add their bonus.
        const bool offered =
            n == pentaroCategory ? state.closed12 != closed12Marker : category(n).empty();
        if (offered)
            choices.push_back(cellText(n));
    }
    return choices;
}

std::optional<std::string> ScoreSheet::labelChoice(int n) const
{
    // The range is checked first because category() would clamp a wrong number to a real cell.
    // Here category 12 goes by its cell like the others, unlike in openChoices.
    if (n < 1 || n > categoryCount || !category(n).empty())
        return std::nullopt;
    return cellText(n);
}

} // namespace pentaro
