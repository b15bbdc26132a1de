// The level-by-level solve, its threads, and the fixed point of category 12
// holding a score.
#include "core/game_solver.h"

#include "core/turn_solver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <span>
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

// The situations of one step of the solve, each filled mask with every
// upper total that still matters. Level counts the filled categories, 12
// included once it is not open. Category 12 holding a score needs the same
// filled categories with 12 closed first, as its starting point, so those
// come a step later than the rest of their level.
std::vector<Situation> situationsAt(int level, bool holding)
{
    std::vector<Situation> situations;
    auto add = [&](std::uint16_t filled, PentaroBox box) {
        for (const std::uint8_t total : upperTotals().totalsToSolve[upperMaskOf(filled)])
            situations.push_back({.filled = filled, .upperTotal = total, .box = box});
    };
    if (!holding) {
        for (const std::uint16_t filled : filledMasks(level))
            add(filled, PentaroBox::Open);
    }
    if (level > 0) {
        for (const std::uint16_t filled : filledMasks(level - 1))
            add(filled, holding ? PentaroBox::Holding : PentaroBox::Closed);
    }
    return situations;
}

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

void solveBlock(ValueTable& table, BlockSolver& solver, std::span<const Situation> situations,
                bool holding)
{
    Block block;
    for (std::size_t lane = 0; lane < blockWidth; ++lane) // spare lanes repeat the last
        block.situations[lane] = situations[std::min(lane, situations.size() - 1)];
    const BlockValues value =
        holding ? solveSelfLoop(table, solver, block) : solver.solveTurn(block);
    for (std::size_t lane = 0; lane < situations.size(); ++lane)
        store(table, situations[lane], value[lane]);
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
            const std::vector<Situation> situations = situationsAt(level, holding);
            const std::size_t blocks = (situations.size() + blockWidth - 1) / blockWidth;
            std::atomic<std::size_t> next{0};
            auto work = [&] {
                auto solver = std::make_unique<BlockSolver>(table_);
                for (std::size_t block; (block = next.fetch_add(1)) < blocks;) {
                    const std::size_t first = block * blockWidth;
                    const std::size_t count =
                        std::min<std::size_t>(blockWidth, situations.size() - first);
                    solveBlock(table_, *solver, std::span(situations).subspan(first, count),
                               holding);
                }
            };
            std::vector<std::jthread> helpers;
            for (std::size_t i = 1; i < std::min<std::size_t>(threadCount_, blocks); ++i)
                helpers.emplace_back(work);
            work();
            helpers.clear(); // joins
            solved += situations.size();
        }
    }
    return solved;
}

} // namespace pentaro
