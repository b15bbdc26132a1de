// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's internals: one turn, worked out for several situations side
// by side, one per lane. The values of a turn run backwards from its end:
// with no roll left every roll of five is worth its best category; with a
// roll left a keep is worth the mean over the dice rolled to it, and a roll
// is worth its best keep. Situations that differ only in the upper total
// share all of that work on the dice, so the solve of the whole game takes
// them blockWidth at a time; the advice on one position takes one lane.
#pragma once

#include "core/dice_multisets.h"
#include "core/value_table.h"

#include <array>

namespace pentaro {

inline constexpr int blockWidth = 8; // lanes of the whole game's solve

template <int laneCount> using LaneValues = std::array<float, laneCount>;

// The situations of one turn, one per lane. For category 12 holding a score
// selfValues holds the value taken for the situation itself, which a further
// five of a kind returns to.
template <int laneCount> struct SituationBlock {
    std::array<Situation, laneCount> situations{};
    LaneValues<laneCount> selfValues{};
};

template <int laneCount> class TurnSolver {
public:
    using Values = LaneValues<laneCount>;
    using Block = SituationBlock<laneCount>;

    // The table holds every situation the turn's moves lead to.
    explicit TurnSolver(const ValueTable& table)
        : table_(table)
    {
    }

    // The value at the start of the turn.
    Values solveTurn(const Block& block);

    // The same in two steps, for a block solved for one selfValues after
    // another: the moves that do not depend on them, worked out once ...
    void scoreCategories(const std::array<Situation, laneCount>& situations);
    // ... then the value at the start of the turn for these selfValues.
    Values solveWithSelfValues(const Values& selfValues);

    // Step by step, for the advice within a turn. The stop values are the
    // values of the rolls with no roll left: the best category.
    void setStopValues(const Block& block);
    // From the values of the rolls, the value of every keep of fewer dice:
    // the mean over the dice rolled to make it up to five.
    void expectKeeps();
    // The values of the rolls with one more roll allowed: the best keep.
    void bestKeeps();
    // The value worked out last for a multiset (see DiceMultisets).
    const Values& valueOf(int multiset) const
    {
        return expected_[static_cast<std::size_t>(multiset)];
    }

private:
    void restoreStopValues(const Values& selfValues);

    const ValueTable& table_;
    std::array<Situation, laneCount> situations_{};
    // Each written before it is read: left uninitialised, as the advice
    // builds a solver for every hint.
    std::array<Values, rollCount> scored_;      // stop values but the holding bonus
    std::array<Values, keepCount> expected_;    // by roll or keep, as last worked out
    std::array<Values, keepCount> bestSubKeep_; // by keep: its best keep of fewer dice or itself
};

extern template class TurnSolver<1>;
extern template class TurnSolver<blockWidth>;

} // namespace pentaro
