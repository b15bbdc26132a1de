// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's internals: the table of values between turns, and the moves
// of scoring a category as the table values them. For every situation
// between turns the table holds the expected points still to come under
// best play. The moves are written here once for the whole strategy: the
// turn solver takes them for many situations at a time, the advice for one.
#pragma once

#include "core/strategy.h"
#include "core/upper_totals.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pentaro {

class ValueTable {
public:
    // Every situation worth 0, as once every category is filled.
    ValueTable();

    // The situation as the table answers it: category 12's bit cleared and
    // the upper total made canonical (see UpperTotals::canonical).
    static Situation tableSituation(const Situation& situation);

    // The value of a situation as tableSituation gives it, or of one reached
    // from such a situation by scoring a category.
    float at(const Situation& situation) const { return values_[indexOf(situation)]; }
    void set(const Situation& situation, float value) { values_[indexOf(situation)] = value; }

    std::size_t bytes() const { return values_.size() * sizeof(float); }

private:
    static constexpr std::size_t maskCount = std::size_t{1} << (categoryCount - 1); // all but 12
    static constexpr std::size_t totalCount = upperBonusThreshold + 1;
    static constexpr std::size_t boxCount = 3;

    // Categories 1..11 keep their bits; category 13's bit takes 12's place.
    static std::size_t compactMask(unsigned filled)
    {
        const unsigned chance = filled >> (chanceCategory - 1) & 1u;
        return (filled & (Situation::categoryBit(pentaroCategory) - 1u)) |
               chance << (pentaroCategory - 1);
    }
    static std::size_t indexOf(const Situation& situation)
    {
        const std::size_t box = static_cast<std::size_t>(situation.box);
        return (box * maskCount + compactMask(situation.filled)) * totalCount +
               static_cast<std::size_t>(situation.upperTotal);
    }

    std::vector<float> values_;
};

// What scoring points into the open category (any but 12) is worth: the
// points, the upper bonus they earn, and the value of the situation after.
inline double scoringValue(const ValueTable& table, const Situation& situation, int category,
                           int points)
{
    Situation after = situation;
    after.filled = static_cast<std::uint16_t>(after.filled | Situation::categoryBit(category));
    int bonus = 0;
    if (category <= 6) {
        const UpperStep step = upperStep(situation.upperTotal, points);
        after.upperTotal = step.total;
        bonus = step.bonus;
    }
    return static_cast<double>(table.at(after)) + points + bonus;
}

// What category 12 is worth for dice that are five of a kind or not; empty
// where the rules refuse it. Open: five of a kind scores 50 and the box
// holds a score, other dice score 0 and close it. Holding a score: five of a
// kind adds 100 and the game goes on in the same situation, worth
// selfValue; other dice are refused. Closed: nothing.
inline std::optional<double> pentaroValue(const ValueTable& table, const Situation& situation,
                                          bool fiveOfAKind, double selfValue)
{
    Situation after = situation;
    switch (situation.box) {
    case PentaroBox::Open:
        after.box = fiveOfAKind ? PentaroBox::Holding : PentaroBox::Closed;
        return (fiveOfAKind ? fiveOfAKindScore : 0) + static_cast<double>(table.at(after));
    case PentaroBox::Holding:
        if (fiveOfAKind)
            return fiveOfAKindBonus + selfValue;
        break;
    case PentaroBox::Closed:
        break;
    }
    return std::nullopt;
}

} // namespace pentaro
