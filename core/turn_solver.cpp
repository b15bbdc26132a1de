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
    return std::any_of(situations.begin(), situations.end(),
                       [category](const Situation& s) { return !s.isFilled(category); });
}

} // namespace

template <int laneCount>
void TurnSolver<laneCount>::scoreCategories(const std::array<Situation, laneCount>& situations)
{
    situations_ = situations;
    // Each open category's value for each lane (minus infinity where the
    // lane has it filled): upper ones by the number of dice showing their
    // face, lower ones before the points of the roll are added.
    std::array<std::array<Values, 6>, upperCategoryCount> upperByCount;
    std::array<int, upperCategoryCount> upperFaces{};
    int upperOpen = 0;
    std::array<Values, lowerCategoryCount> lowerAfter;
    std::array<int, lowerCategoryCount> lowerCategories{};
    int lowerOpen = 0;
    for (int category = 1; category <= categoryCount; ++category) {
        if (category == pentaroCategory || !anyOpen(situations, category))
            continue;
        if (category <= upperCategoryCount) {
            auto& byCount = upperByCount[static_cast<std::size_t>(upperOpen)];
            upperFaces[static_cast<std::size_t>(upperOpen++)] = category;
            for (int count = 0; count <= 5; ++count) {
                for (int lane = 0; lane < laneCount; ++lane) {
                    const Situation& s = situations[lane];
                    byCount[count][lane] =
                        s.isFilled(category) ? minusInfinity
                                             : static_cast<float>(scoringValue(table_, s, category,
                                                                               category * count));
                }
            }
        } else {
            Values& after = lowerAfter[static_cast<std::size_t>(lowerOpen)];
            lowerCategories[static_cast<std::size_t>(lowerOpen++)] = category;
            for (int lane = 0; lane < laneCount; ++lane) {
                const Situation& s = situations[lane];
                after[lane] = s.isFilled(category)
                                  ? minusInfinity
                                  : static_cast<float>(scoringValue(table_, s, category, 0));
            }
        }
    }
    // Category 12 while open; holding a score, its move is the holding bonus.
    Values fiveOfAKind;
    Values otherDice;
    fiveOfAKind.fill(minusInfinity);
    otherDice.fill(minusInfinity);
    bool pentaroOpen = false;
    for (int lane = 0; lane < laneCount; ++lane) {
        if (situations[lane].box != PentaroBox::Open)
            continue;
        const PentaroMoves moves = pentaroMoves(table_, situations[lane], 0.0);
        fiveOfAKind[lane] = static_cast<float>(*moves.fiveOfAKind);
        otherDice[lane] = static_cast<float>(*moves.otherDice);
        pentaroOpen = true;
    }

    const DiceMultisets& dice = diceMultisets();
    for (std::size_t roll = 0; roll < rollCount; ++roll) {
        Values best;
        best.fill(minusInfinity);
        for (std::size_t n = 0; n < static_cast<std::size_t>(upperOpen); ++n)
            takeBest(best,
                     upperByCount[n][dice.counts[roll][static_cast<std::size_t>(upperFaces[n])]]);
        for (std::size_t n = 0; n < static_cast<std::size_t>(lowerOpen); ++n) {
            const float points = dice.points[static_cast<std::size_t>(lowerCategories[n])][roll];
            takeBest(best, points, lowerAfter[n]);
        }
        if (pentaroOpen)
            takeBest(best, dice.isFiveOfAKind[roll] ? fiveOfAKind : otherDice);
        scored_[roll] = best;
    }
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
        holdingBonus[lane] = static_cast<float>(
            *pentaroMoves(table_, situations_[lane], selfValues[lane]).fiveOfAKind);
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
