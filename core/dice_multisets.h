// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's internals: the dice of a turn as multisets. Within a turn
// the order of the dice does not matter, only how many show each face, so
// the turn solver works on the 252 rolls of five dice and the 462 keeps of
// zero to five dice, with the chance of each roll, the points each category
// gives it, and the links between keeps one die apart.
#pragma once

#include "core/category_scoring.h"
#include "core/score_sheet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pentaro {

inline constexpr int rollCount = 252; // multisets of five dice, numbered first
inline constexpr int keepCount = 462; // multisets of zero to five dice
inline constexpr int fiveOfAKindCount = 6;

using FaceCounts = std::array<std::uint8_t, 7>; // how many dice show 1..6 (index 0 unused)

// How many of the dice show each face, leaving out die k where bit k-1 of
// leftOutMask is set.
inline FaceCounts countsOf(const Dice& dice, int leftOutMask = 0)
{
    FaceCounts counts{};
    for (std::size_t k = 0; k < dice.size(); ++k) {
        if (!(leftOutMask & (1 << k)))
            ++counts[static_cast<std::size_t>(dice[k])];
    }
    return counts;
}

// Every multiset with its transitions. Keeps are numbered by size, five dice
// first, so that a keep's one-die-larger neighbours have lower numbers; the
// first rollCount keeps are the rolls.
struct DiceMultisets {
    std::array<FaceCounts, keepCount> counts{};
    std::array<float, rollCount> probability{};
    // For keeps of 0..4 dice: the keep with one die more, by its face 1..6.
    std::array<std::array<std::uint16_t, 6>, keepCount> withOneMore{};
    // The keeps with one die less, one per face held, withOneLessCount of them.
    std::array<std::array<std::uint16_t, 5>, keepCount> withOneLess{};
    std::array<std::uint8_t, keepCount> withOneLessCount{};
    // What each category writes for each roll, by category number.
    std::array<std::array<float, rollCount>, categoryCount + 1> points{};
    std::array<std::uint16_t, fiveOfAKindCount> fivesOfAKind{};
    std::array<bool, rollCount> isFiveOfAKind{};

    int idOf(const FaceCounts& counts) const { return idOfKey[keyOf(counts)]; }

    // The counts as a number in base 6, faces 6 down to 1.
    static std::size_t keyOf(const FaceCounts& counts)
    {
        std::size_t key = 0;
        for (std::size_t face = 6; face >= 1; --face)
            key = key * 6 + counts[face];
        return key;
    }
    std::vector<std::uint16_t> idOfKey = std::vector<std::uint16_t>(46656); // 6^6 count keys
};

// Built once, on first use; safe to call from any thread.
const DiceMultisets& diceMultisets();

} // namespace pentaro
