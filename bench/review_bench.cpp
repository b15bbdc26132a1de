// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Prints what reviewing a finished game costs once best play is known: a
// game of at least 40 decisions is played through the rules engine on
// seeded dice (best play, with every third choice of dice left to chance so
// the review has costs to find; the first seed from the one given whose
// game has that many), then reviewed 100 times, each review with its
// summary and its decisions by cost, as the review window opens with them;
// the median and the slowest are printed. The goal is a review well under
// 50 ms, so that the window opens in under 100 ms.
//
// Usage: review_bench [seed, default 7]
#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "core/game_review.h"
#include "core/game_skill.h"
#include "core/key_moments.h"
#include "core/random_sources.h"
#include "core/strategy.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pentaro;

namespace {

using Stopwatch = std::chrono::steady_clock;

class StillClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return 0.0f; }
};

class StillWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return 0; }
};

void playTurn(const Strategy& strategy, GameState& state, ScoreSheet& sheet, GameJournal& journal,
              int& choices)
{
    state.rollAllDice();
    journal.rolled(state);
    for (int rollsLeft = 2; rollsLeft > 0; --rollsLeft) {
        DiceMarks marks = strategy.adviseReroll(sheet, state, rollsLeft).best;
        if (++choices % 3 == 0)
            marks = rerollMarks(choices % 32);
        if (rerollMask(marks) == 0) {
            journal.stopped(state, rollsLeft);
            break;
        }
        state.rerollMarked(marks);
        journal.rerolled(state, marks, rollsLeft - 1);
    }
    const int category = strategy.adviseCategory(sheet, state).best;
    const std::int64_t before = cellValue(sheet.gt);
    const std::string choice = std::to_string(category);
    scoreCategory(choice, state, sheet);
    sheet.recomputeTotals();
    journal.scored(state, choice, category, cellValue(sheet.gt) - before);
}

std::vector<JournalEntry> playedGame(const Strategy& strategy, std::uint64_t seed)
{
    MersenneRandom random(seed);
    StillClock clock;
    GameState state(random, clock);
    ScoreSheet sheet;
    StillWallClock wallClock;
    GameJournal journal(wallClock);
    journal.newGame();
    int choices = 0;
    while (!sheet.isComplete())
        playTurn(strategy, state, sheet, journal, choices);
    return journal.currentGame();
}

double millisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    constexpr std::size_t decisionsWanted = 40;
    std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
    const Strategy strategy;
    std::vector<JournalEntry> game = playedGame(strategy, seed);
    while (reviewGame(game, strategy).decisions.size() < decisionsWanted)
        game = playedGame(strategy, ++seed);

    constexpr int reviews = 100;
    std::vector<double> times;
    GameReview review;
    for (int i = 0; i < reviews; ++i) {
        const auto start = Stopwatch::now();
        review = reviewGame(game, strategy);
        const ReviewSummary summary = summarise(review);
        const std::vector<std::size_t> byCost = decisionsByCost(review);
        times.push_back(millisecondsSince(start));
        if (byCost.size() != review.decisions.size() || summary.finalScore != review.finalScore)
            return 1;
    }
    std::sort(times.begin(), times.end());
    const ReviewSummary summary = summarise(review);
    std::printf(
        "game (seed %llu): %zu journal entries, %zu decisions (%d forced), %zu rolls, final "
        "score %lld, cost %.1f, luck %.1f, %.2f points lost per decision\n",
        static_cast<unsigned long long>(seed), game.size(), review.decisions.size(),
        review.forcedCount, review.rolls.size(), static_cast<long long>(review.finalScore),
        review.totalCost, review.luck, summary.overall.lostPerDecision());
    std::printf("review over %d runs: median %.2f ms, max %.2f ms (goal under 50 ms)\n", reviews,
                times[times.size() / 2], times.back());
    return 0;
}
