// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The score card: thirteen category cells and six totals, each held as the
// text the score sheet shows. A cell is empty (category open) or a plain
// decimal number; every total is read back from the cells' text.
#pragma once

#include "core/game_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pentaro {

// The number that the text begins with; text without leading digits reads
// as 0, and a digit run too long for the type saturates at its maximum.
std::int64_t cellValue(std::string_view text);

// A number as cell text: its plain decimal form.
std::string cellText(std::int64_t value);

inline constexpr int categoryCount = 13;
// The upper bonus: upperBonus once the six upper cells reach the threshold.
inline constexpr int upperBonusThreshold = 63;
inline constexpr int upperBonus = 35;
// The two categories with rules of their own, by number.
inline constexpr int pentaroCategory = 12; // five of a kind
inline constexpr int chanceCategory = 13;
// Five of a kind in category 12: its score into the empty cell, and what each
// further five of a kind adds while the cell holds a score.
inline constexpr int fiveOfAKindScore = 50;
inline constexpr int fiveOfAKindBonus = 100;

class ScoreSheet {
public:
    // Categories 1..13.
    std::string one, two, three, four, five, six;
    std::string kind3, kind4, full, sst, lst, pentaro, chance;
    // Totals.
    std::string Tot, bonus;
    std::array<std::string, 2> upp; // upper total, shown twice
    std::string lt, gt;

    // The cell of category n (1..13).
    std::string& category(int n);
    const std::string& category(int n) const;

    void clearSheet();
    void recomputeTotals();
    // All thirteen category cells hold text.
    bool isComplete() const;
    // The category numbers the choice box offers, in order: every empty
    // category but 12, and 12 for as long as it is not closed.
    std::vector<std::string> openChoices(const GameState& state) const;
    // "n" while category n is empty, nothing once it is filled.
    std::optional<std::string> labelChoice(int n) const;
};

} // namespace pentaro
