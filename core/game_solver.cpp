// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The level-by-level solve, its threads, and the fixed point of category 12
// holding a score.
#include "core/game_solver.h"

#include "core/turn_solver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace pentaro {

namespace {

using Block = SituationBlock<blockWidth>;
using BlockValues = LaneValues<blockWidth>;
using BlockSolver = TurnSolver<blockWidth>;

// Every filled mask of the categories other than 12 with this many filled.
std::vector<std::uint16_t> filledMasks(int filledCount)
{
    std::vector<std::uint16_t> masks;
    for (unsigned filled = 0; filled < 1u << categoryCount; ++filled) {
        if (!(filled & Situation::categoryBit(pentaroCategory)) &&
            std::popcount(filled) == filledCount)
            masks.push_back(static_cast<std::uint16_t>(filled));
    }
    return masks;
}

// The situations of one step of the solve, numbered: each filled mask with
// every upper total that still matters, worked out by number rather than
// stored. Level counts the filled categories, 12 included once it is not
// open. Category 12 holding a score needs the same filled categories with
// 12 closed first, as its starting point, so those come a step later than
// the rest of their level.
class Step {
public:
    Step(int level, bool holding)
    {
        if (!holding)
            addMasks(level, PentaroBox::Open);
        if (level > 0)
            addMasks(level - 1, holding ? PentaroBox::Holding : PentaroBox::Closed);
    }
    std::size_t size() const { return firstOfMask_.back(); }
    Situation at(std::size_t number) const
    {
        const auto after = std::upper_bound(firstOfMask_.begin(), firstOfMask_.end(), number);
        const auto mask = static_cast<std::size_t>(after - firstOfMask_.begin()) - 1;
        Situation situation = masks_[mask];
        situation.upperTotal =
            upperTotals().totalsToSolve[upperMaskOf(situation.filled)][number - firstOfMask_[mask]];
        return situation;
    }

private:
    void addMasks(int filledCount, PentaroBox box)
    {
        for (const std::uint16_t filled : filledMasks(filledCount)) {
            masks_.push_back({.filled = filled, .upperTotal = 0, .box = box});
            firstOfMask_.push_back(firstOfMask_.back() +
                                   upperTotals().totalsToSolve[upperMaskOf(filled)].size());
        }
    }

    std::vector<Situation> masks_;               // at upper total 0: each stands for its totals
    std::vector<std::size_t> firstOfMask_ = {0}; // then one past the last
};

// With category 12 holding a score, a turn's value f(v) depends on the value
// v of its own situation through the bonus move 100 + v. f is convex and
// piecewise linear in v with slope below 1 (the chance that the turn ends on
// the bonus, under 5%), so secant steps started from below converge, and are
// exact once the best play stops changing between steps.
BlockValues solveSelfLoop(const ValueTable& table, BlockSolver& solver, const Block& block)
{
    solver.scoreCategories(block.situations);
    // Secant steps on f(v) = v, lane by lane, from two guesses and their values.
    BlockValues earlierGuess;
    for (int lane = 0; lane < blockWidth; ++lane) { // never worth less than with 12 closed
        Situation closed = block.situations[lane];
        closed.box = PentaroBox::Closed;
        earlierGuess[lane] = table.at(closed);
    }
    BlockValues earlierValue = solver.solveWithSelfValues(earlierGuess);
    BlockValues guess = earlierValue;
    BlockValues value = solver.solveWithSelfValues(guess);
    for (int step = 0; step < 20; ++step) {
        bool done = true;
        BlockValues nextGuess = guess;
        for (int lane = 0; lane < blockWidth; ++lane) {
            const float residual = value[lane] - guess[lane];
            if (std::abs(residual) <= 4e-6f * (1.0f + std::abs(guess[lane])))
                continue;
            done = false;
            const float slope =
                guess[lane] != earlierGuess[lane]
                    ? (value[lane] - earlierValue[lane]) / (guess[lane] - earlierGuess[lane])
                    : 0.0f;
            nextGuess[lane] = guess[lane] + residual / (1.0f - std::clamp(slope, 0.0f, 0.5f));
        }
        if (done)
            break;
        earlierGuess = guess;
        earlierValue = value;
        guess = nextGuess;
        value = solver.solveWithSelfValues(guess);
    }
    return value;
}

// The value of a situation at 63 stands for every settled total.
void store(ValueTable& table, Situation situation, float value)
{
    table.set(situation, value);
    if (situation.upperTotal < upperBonusThreshold)
        return;
    const int settledBelow = upperTotals().settledBelow[upperMaskOf(situation.filled)];
    for (situation.upperTotal = 0; situation.upperTotal < settledBelow; ++situation.upperTotal)
        table.set(situation, value);
}

void solveBlock(ValueTable& table, BlockSolver& solver, const Step& step, std::size_t first,
                bool holding)
{
    const std::size_t count = std::min<std::size_t>(blockWidth, step.size() - first);
    Block block;
    for (std::size_t lane = 0; lane < blockWidth; ++lane) // spare lanes repeat the last
        block.situations[lane] = step.at(first + std::min(lane, count - 1));
    const BlockValues value =
        holding ? solveSelfLoop(table, solver, block) : solver.solveTurn(block);
    for (std::size_t lane = 0; lane < count; ++lane)
        store(table, block.situations[lane], value[lane]);
}

} // namespace

GameSolver::GameSolver(ValueTable& table, unsigned threadCount)
    : table_(table)
    , threadCount_(std::max(1u, threadCount))
{
}

std::size_t GameSolver::run()
{
    std::size_t solved = 0;
    // Everything filled is worth 0, as the table starts.
    for (int level = categoryCount - 1; level >= 0; --level) {
        for (const bool holding : {false, true}) {
            const Step step(level, holding);
            const std::size_t blocks = (step.size() + blockWidth - 1) / blockWidth;
            std::atomic<std::size_t> next{0};
            auto work = [&] {
                auto solver = std::make_unique<BlockSolver>(table_);
                for (std::size_t block; (block = next.fetch_add(1)) < blocks;)
                    solveBlock(table_, *solver, step, block * blockWidth, holding);
            };
            std::vector<std::jthread> helpers;
            for (std::size_t i = 1; i < std::min<std::size_t>(threadCount_, blocks); ++i)
                helpers.emplace_back(work);
            work();
            helpers.clear(); // joins
            solved += step.size();
        }
    }
    return solved;
}

} // namespace pentaro
