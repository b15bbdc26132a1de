// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The turn solver's work on the dice. The lanes of a block are worked side
// by side: where the standard library offers its data-parallel types
// (std::experimental::simd), taking the best of two rows of lanes is done
// on whole SIMD registers, which compilers do not do on their own for a
// float maximum; elsewhere it is a plain loop with the same results.
#include "core/turn_solver.h"

#include <algorithm>
#include <limits>

#if __has_include(<experimental/simd>)
#include <experimental/simd>
#endif

namespace pentaro {

namespace {

constexpr float minusInfinity = -std::numeric_limits<float>::infinity();
constexpr int upperCategoryCount = 6;
constexpr int lowerCategoryCount = categoryCount - upperCategoryCount - 1; // 12 apart

#ifdef __cpp_lib_experimental_parallel_simd
namespace simd = std::experimental;
using Chunk = simd::native_simd<float>;
template <std::size_t laneCount> constexpr bool inChunks = laneCount % Chunk::size() == 0;
#else
template <std::size_t laneCount> constexpr bool inChunks = false;
#endif

// Lane by lane: best becomes the larger of best and option.
template <std::size_t laneCount>
void takeBest(std::array<float, laneCount>& best, const std::array<float, laneCount>& option)
{
#ifdef __cpp_lib_experimental_parallel_simd
    if constexpr (inChunks<laneCount>) {
        for (std::size_t at = 0; at < laneCount; at += Chunk::size()) {
            const Chunk larger = simd::max(Chunk(&best[at], simd::element_aligned),
                                           Chunk(&option[at], simd::element_aligned));
            larger.copy_to(&best[at], simd::element_aligned);
        }
        return;
    }
#endif
    for (std::size_t lane = 0; lane < laneCount; ++lane)
        best[lane] = std::max(best[lane], option[lane]);
}

// Lane by lane: best becomes the larger of best and points + option.
template <std::size_t laneCount>
void takeBest(std::array<float, laneCount>& best, float points,
              const std::array<float, laneCount>& option)
{
#ifdef __cpp_lib_experimental_parallel_simd
    if constexpr (inChunks<laneCount>) {
        for (std::size_t at = 0; at < laneCount; at += Chunk::size()) {
            const Chunk larger = simd::max(Chunk(&best[at], simd::element_aligned),
                                           points + Chunk(&option[at], simd::element_aligned));
            larger.copy_to(&best[at], simd::element_aligned);
        }
        return;
    }
#endif
    for (std::size_t lane = 0; lane < laneCount; ++lane)
        best[lane] = std::max(best[lane], points + option[lane]);
}

template <std::size_t laneCount>
bool anyOpen(const std::array<Situation, laneCount>& situations, int category)
{
    return std::any_of(
        situations.begin(), situations.end(),
        [category](const Situation& situation) { return !situation.isFilled(category); });
}

// What each category open in any lane is worth to each lane with no roll
// left (minus infinity where the lane has it filled): upper categories by
// the number of dice showing their face, lower ones before the points of the
// roll are added, category 12 while open by five of a kind or not. Category
// 12 holding a score is left out: its move depends on the self value.
template <std::size_t laneCount> struct CategoryOptions {
    using Values = std::array<float, laneCount>;

    std::array<std::array<Values, 6>, upperCategoryCount> upperByCount;
    std::array<std::size_t, upperCategoryCount> upperFaces{};
    std::size_t upperOpen = 0;
    std::array<Values, lowerCategoryCount> lowerBeforePoints;
    std::array<std::size_t, lowerCategoryCount> lowerCategories{};
    std::size_t lowerOpen = 0;
    Values fiveOfAKind;
    Values otherDice;
    bool pentaroOpen = false;

    CategoryOptions(const ValueTable& table, const std::array<Situation, laneCount>& situations);

private:
    // The value of scoring points into the category in each lane.
    Values scoring(const ValueTable& table, const std::array<Situation, laneCount>& situations,
                   int category, int points) const
    {
        Values values;
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            const Situation& situation = situations[lane];
            values[lane] =
                situation.isFilled(category)
                    ? minusInfinity
                    : static_cast<float>(scoringValue(table, situation, category, points));
        }
        return values;
    }
};

template <std::size_t laneCount>
CategoryOptions<laneCount>::CategoryOptions(const ValueTable& table,
                                            const std::array<Situation, laneCount>& situations)
{
    for (int category = 1; category <= categoryCount; ++category) {
        if (category == pentaroCategory || !anyOpen(situations, category))
            continue;
        if (category <= upperCategoryCount) {
            upperFaces[upperOpen] = static_cast<std::size_t>(category);
            for (int count = 0; count <= 5; ++count)
                upperByCount[upperOpen][static_cast<std::size_t>(count)] =
                    scoring(table, situations, category, category * count);
            ++upperOpen;
        } else {
            lowerCategories[lowerOpen] = static_cast<std::size_t>(category);
            lowerBeforePoints[lowerOpen++] = scoring(table, situations, category, 0);
        }
    }
    fiveOfAKind.fill(minusInfinity);
    otherDice.fill(minusInfinity);
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        if (situations[lane].box != PentaroBox::Open)
            continue;
        fiveOfAKind[lane] = static_cast<float>(*pentaroValue(table, situations[lane], true, 0.0));
        otherDice[lane] = static_cast<float>(*pentaroValue(table, situations[lane], false, 0.0));
        pentaroOpen = true;
    }
}

} // namespace

template <int laneCount>
void TurnSolver<laneCount>::scoreCategories(const std::array<Situation, laneCount>& situations)
{
    situations_ = situations;
    const CategoryOptions<laneCount> options(table_, situations);
    const DiceMultisets& dice = diceMultisets();
    // Category by category over all rolls: each roll's best is then updated
    // by independent steps, which a processor overlaps.
    for (Values& best : scored_)
        best.fill(minusInfinity);
    for (std::size_t n = 0; n < options.upperOpen; ++n) {
        const std::size_t face = options.upperFaces[n];
        for (std::size_t roll = 0; roll < rollCount; ++roll)
            takeBest(scored_[roll], options.upperByCount[n][dice.counts[roll][face]]);
    }
    for (std::size_t n = 0; n < options.lowerOpen; ++n) {
        const auto& points = dice.points[options.lowerCategories[n]];
        for (std::size_t roll = 0; roll < rollCount; ++roll)
            takeBest(scored_[roll], points[roll], options.lowerBeforePoints[n]);
    }
    for (std::size_t roll = 0; options.pentaroOpen && roll < rollCount; ++roll)
        takeBest(scored_[roll], dice.isFiveOfAKind[roll] ? options.fiveOfAKind : options.otherDice);
}

template <int laneCount> void TurnSolver<laneCount>::restoreStopValues(const Values& selfValues)
{
    std::copy(scored_.begin(), scored_.end(), expected_.begin());
    Values holdingBonus;
    holdingBonus.fill(minusInfinity);
    bool holding = false;
    for (int lane = 0; lane < laneCount; ++lane) {
        if (situations_[lane].box != PentaroBox::Holding)
            continue;
        holdingBonus[lane] =
            static_cast<float>(*pentaroValue(table_, situations_[lane], true, selfValues[lane]));
        holding = true;
    }
    if (!holding)
        return;
    for (const std::uint16_t roll : diceMultisets().fivesOfAKind)
        takeBest(expected_[roll], holdingBonus);
}

template <int laneCount> void TurnSolver<laneCount>::setStopValues(const Block& block)
{
    scoreCategories(block.situations);
    restoreStopValues(block.selfValues);
}

template <int laneCount> void TurnSolver<laneCount>::expectKeeps()
{
    const DiceMultisets& dice = diceMultisets();
    for (std::size_t keep = rollCount; keep < keepCount; ++keep) {
        const auto& larger = dice.withOneMore[keep];
        Values sum = expected_[larger[0]];
        for (std::size_t face = 1; face < 6; ++face) {
            const Values& add = expected_[larger[face]];
            for (int lane = 0; lane < laneCount; ++lane)
                sum[lane] += add[lane];
        }
        for (int lane = 0; lane < laneCount; ++lane)
            expected_[keep][lane] = sum[lane] * (1.0f / 6.0f);
    }
}

template <int laneCount> void TurnSolver<laneCount>::bestKeeps()
{
    // Smaller keeps first: a keep's best sub-keep is itself or the best
    // sub-keep of a keep with one die less.
    const DiceMultisets& dice = diceMultisets();
    for (std::size_t keep = keepCount; keep-- > 0;) {
        Values best = expected_[keep];
        for (std::size_t n = 0; n < dice.withOneLessCount[keep]; ++n)
            takeBest(best, bestSubKeep_[dice.withOneLess[keep][n]]);
        (keep < rollCount ? expected_ : bestSubKeep_)[keep] = best;
    }
}

template <int laneCount>
typename TurnSolver<laneCount>::Values
TurnSolver<laneCount>::solveWithSelfValues(const Values& selfValues)
{
    restoreStopValues(selfValues);
    for (int roll = 0; roll < 2; ++roll) {
        expectKeeps();
        bestKeeps();
    }
    const DiceMultisets& dice = diceMultisets();
    Values value{};
    for (std::size_t roll = 0; roll < rollCount; ++roll) {
        for (int lane = 0; lane < laneCount; ++lane)
            value[lane] += dice.probability[roll] * expected_[roll][lane];
    }
    return value;
}

template <int laneCount>
typename TurnSolver<laneCount>::Values TurnSolver<laneCount>::solveTurn(const Block& block)
{
    scoreCategories(block.situations);
    return solveWithSelfValues(block.selfValues);
}

template class TurnSolver<1>;
template class TurnSolver<blockWidth>;

} // namespace pentaro
