// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Prints what the strategy costs and how well it plays: the time and memory
// of solving the whole game, the time of one hint, the expected score under
// best play, and the mean final score of games played through the rules
// engine by the strategy and by a greedy player on the same seeded dice.
//
// Usage: strategy_bench [solve threads, default 2] [games, default 100000]
#include "bench/every_core.h"
#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "core/strategy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace pentaro;

namespace {

using WallClock = std::chrono::steady_clock;

// GameState is built with a clock as well as a random source. This one always answers midnight, so
// no run of the bench depends on the time of day.
class StillClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return 0.0f; }
};

// Chooses the dice to roll again (none: stop) and the category to score.
struct Player {
    std::function<DiceMarks(const ScoreSheet&, const GameState&, int)> reroll;
    std::function<int(const ScoreSheet&, const GameState&)> category;
};

// One whole game through the rules engine; returns the grand total.
std::int64_t playGame(const Player& player, std::uint64_t seed)
{
    // The generator and the clock are declared before the state that is built from them, so they
    // are destroyed after it. All of them are local, which lets games run on several threads at
    // once.
    MersenneRandom random(seed);
    StillClock clock;
    GameState state(random, clock);
    ScoreSheet sheet;
    // The loop waits for a full sheet instead of counting thirteen turns, because a five-of-a-kind
    // bonus on a filled category 12 uses up a turn without filling a cell.
    while (!sheet.isComplete()) {
        state.rollAllDice();
        // rollsLeft includes the roll being decided: 2 after the first roll, 1 after the second,
        // so a turn has at most three rolls.
        for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
            const DiceMarks marks = player.reroll(sheet, state, rollsLeft);
            if (rerollMask(marks) == 0)
                break;
            state.rerollMarked(marks);
        }
        // scoreCategory reads the category as text. A refusal changes nothing on the sheet, so
        // carrying on could ask the same question forever; the bench stops instead.
        if (!scoreCategory(cellText(player.category(sheet, state)), state, sheet)) {
            std::fprintf(stderr, "the rules refused a category\n");
            std::exit(1);
        }
        // scoreCategory writes only a category's own cell, so the totals must be brought up to
        // date before gt is read at the end.
        sheet.recomputeTotals();
    }
    return cellValue(sheet.gt);
}

struct Sample {
    double mean = 0.0;
    double standardError = 0.0;
};

// Plays games 0..count-1 (game i on seed i) spread over every core.
Sample playGames(const Player& player, int count)
{
    // The one Player is shared by all the threads, so both its functions must bear being called
    // concurrently.
    const std::vector<double> scores =
        scoresOnEveryCore(count, [&player](std::uint64_t seed) { return playGame(player, seed); });
    Sample s;
    for (const double x : scores)
        s.mean += x / count;
    double squares = 0.0;
    for (const double x : scores)
        squares += (x - s.mean) * (x - s.mean);
    // Dividing by count - 1 gives the sample variance, and dividing again by count gives the
    // variance of the mean, so at least two games are needed. Scores of 200 and 260 have mean 230
    // and squares 1800, which makes the standard error 30.
    s.standardError = std::sqrt(squares / (count - 1) / count);
    return s;
}

// Both functions hold a reference to the strategy, not a copy, so it must outlive the returned
// Player.
Player strategyPlayer(const Strategy& strategy)
{
    return {[&](const ScoreSheet& sheet, const GameState& state, int rollsLeft) {
                return strategy.adviseReroll(sheet, state, rollsLeft).best;
            },
            [&](const ScoreSheet& sheet, const GameState& state) {
                return strategy.adviseCategory(sheet, state).best;
            }};
}

// Never rolls again; scores the legal category that writes the most points
// now, the lowest number among equals.
Player greedyPlayer()
{
    return {[](const ScoreSheet&, const GameState&, int) { return DiceMarks{}; },
            [](const ScoreSheet& sheet, const GameState& state) {
                int best = 0;
                // Starting below zero lets a category worth 0 points still be chosen when nothing
                // scores, while categories that cannot be used stay at -1 and never win.
                int bestPoints = -1;
                for (int n = 1; n <= categoryCount; ++n) {
                    int points = -1;
                    if (sheet.category(n).empty())
                        points = categoryScore(n, state.dice());
                    else if (n == pentaroCategory && state.closed12 != closed12Marker &&
                             isFiveOfAKind(state.dice()))
                        points = fiveOfAKindBonus;
                    // With 6 6 6 2 1, category 6 gives 18, category 7 gives 21 and category 13
                    // also gives 21; the strict comparison keeps 7.
                    if (points > bestPoints) {
                        best = n;
                        bestPoints = points;
                    }
                }
                return best;
            }};
}

struct Timing {
    double median = 0.0;
    double max = 0.0;
};

// Takes its own copy to sort, so the caller's list keeps its order. The list must not be empty;
// with an even number of entries the median is the upper of the middle two.
Timing summarise(std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros.back()};
}

// Times each kind of hint at every decision of some games.
void timeHints(const Strategy& strategy, int games)
{
    std::vector<double> reroll2, reroll1, category;
    // The end time is read before push_back runs, so growing the list is not counted in the hint's
    // time.
    auto timed = [](std::vector<double>& into, auto&& call) {
        const auto start = WallClock::now();
        call();
        into.push_back(std::chrono::duration<double, std::micro>(WallClock::now() - start).count());
    };
    const Player best = strategyPlayer(strategy);
    // Plays exactly as the strategy does and only adds the stopwatch. The second question is asked
    // only when the first was answered with a reroll, so reroll1 never holds more entries than
    // reroll2.
    Player timedPlayer{[&](const ScoreSheet& sheet, const GameState& state, int rollsLeft) {
                           DiceMarks marks{};
                           timed(rollsLeft == 2 ? reroll2 : reroll1,
                                 [&] { marks = best.reroll(sheet, state, rollsLeft); });
                           return marks;
                       },
                       [&](const ScoreSheet& sheet, const GameState& state) {
                           int n = 0;
                           timed(category, [&] { n = best.category(sheet, state); });
                           return n;
                       }};
    // These seeds start at 1,000,000, apart from the seeds playGames counts up from 0 unless it is
    // asked for more than a million games.
    for (int i = 0; i < games; ++i)
        playGame(timedPlayer, 1000000u + static_cast<std::uint64_t>(i));
    const Timing t2 = summarise(reroll2), t1 = summarise(reroll1), tc = summarise(category);
    std::printf("hint, two rolls left:        median %.1f us, max %.1f us over %zu positions\n",
                t2.median, t2.max, reroll2.size());
    std::printf("hint, one roll left:         median %.1f us, max %.1f us over %zu positions\n",
                t1.median, t1.max, reroll1.size());
    std::printf("hint, category:              median %.2f us, max %.1f us over %zu positions\n",
                tc.median, tc.max, category.size());
}

// Reads the process's peak resident memory from Linux's proc file system. Where that file cannot
// be opened, the loop finds no lines and the answer is "unknown".
std::string peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Searching backwards from position 0 can match only at the start of the line. The 6 below
        // is the length of the label, so "VmHWM:   5120 kB" yields "5120 kB".
        if (line.rfind("VmHWM:", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", 6));
    }
    return "unknown";
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 2u;
    const int games = argc > 2 ? std::atoi(argv[2]) : 100000;

    const Strategy strategy(threads);
    const SolveStats& stats = strategy.stats();
    std::printf("whole strategy:              %.3f s wall clock on %u threads\n", stats.seconds,
                stats.threads);
    std::printf("situations solved:           %zu\n", stats.situationsSolved);
    // The peak is read before any game is played, so it covers the solving and not the games.
    std::printf("table memory:                %.2f MiB (%zu bytes); peak resident %s\n",
                stats.tableBytes / 1048576.0, stats.tableBytes, peakMemory().c_str());
    timeHints(strategy, 2000);

    const double expected = strategy.expectedFreshGame();
    // The stopwatch spans only the strategy's games; the greedy games start after it has been
    // read.
    const auto start = WallClock::now();
    const Sample played = playGames(strategyPlayer(strategy), games);
    const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    const Sample greedy = playGames(greedyPlayer(), games);
    std::printf("expected score, best play:   %.4f\n", expected);
    // The last figure sets the simulation against the solver's own expectation: a mean 0.4 above
    // it with a standard error of 0.2 prints as 2.00.
    std::printf("strategy, %d games:      mean %.4f, standard error %.4f (%.1f s); "
                "difference %.2f standard errors\n",
                games, played.mean, played.standardError, seconds,
                (played.mean - expected) / played.standardError);
    std::printf("greedy, same %d games:   mean %.4f, standard error %.4f\n", games, greedy.mean,
                greedy.standardError);
    return 0;
}
