// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Prints how well each computer level plays and what its turns cost: the
// average final score, its standard deviation and percentiles over seeded
// games through the rules engine (game i on the same dice at every level),
// the time of each decision alone, and the time of a computer's step as the
// screens ask for it in a match of six (the seats' journals replayed, the
// decision made), with the duel figure's time at the end of a match.
//
// Usage: opponents_bench [games per level, default 10000] [solve threads, default 2]
#include "bench/every_core.h"
#include "core/computer_player.h"
#include "core/duel.h"
#include "core/journal_play.h"
#include "core/match.h"
#include "core/random_sources.h"
#include "core/strategy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pentaro;

namespace {

using Steady = std::chrono::steady_clock;

class StillClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return 0.0f; }
};

// The computers' noise comes from a generator of its own, apart from the dice.
constexpr std::uint64_t noiseSeedOffset = std::uint64_t{1} << 40;

double microsSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::micro>(Steady::now() - start).count();
}

// One whole game; returns the grand total. With `timings`, appends the
// time of every decision in microseconds.
std::int64_t playGame(const ComputerPlayer& player, std::uint64_t seed,
                      std::vector<double>* timings = nullptr)
{
    MersenneRandom dice(seed);
    MersenneRandom noise(seed + noiseSeedOffset);
    StillClock clock;
    GameState state(dice, clock);
    ScoreSheet sheet;
    auto timed = [timings](auto&& decide) {
        const auto start = Steady::now();
        const auto choice = decide();
        if (timings)
            timings->push_back(microsSince(start));
        return choice;
    };
    while (!sheet.isComplete()) {
        state.rollAllDice();
        for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
            const DiceMarks marks = timed([&] {
                return player.chooseReroll(Situation::of(sheet, state), state.dice(), rollsLeft,
                                           noise);
            });
            if (rerollMask(marks) == 0)
                break;
            state.rerollMarked(marks);
        }
        const int category = timed([&] {
            return player.chooseCategory(Situation::of(sheet, state), state.dice(), noise);
        });
        if (!scoreCategory(cellText(category), state, sheet)) {
            std::fprintf(stderr, "the rules refused category %d\n", category);
            std::exit(1);
        }
        sheet.recomputeTotals();
    }
    return cellValue(sheet.gt);
}

double percentile(const std::vector<double>& sorted, double p)
{
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

void printScores(ComputerLevel level, std::vector<double> scores, double seconds)
{
    const auto n = static_cast<double>(scores.size());
    double mean = 0.0;
    for (const double x : scores)
        mean += x / n;
    double squares = 0.0;
    for (const double x : scores)
        squares += (x - mean) * (x - mean);
    const double deviation = std::sqrt(squares / (n - 1));
    std::sort(scores.begin(), scores.end());
    std::printf("%-10s temperature %4.2f: mean %6.2f (standard error %.2f; recorded %.1f), "
                "standard deviation %5.2f, 10th %3.0f, median %3.0f, 90th %3.0f percentile "
                "(%.1f s)\n",
                std::string(levelId(level)).c_str(), levelTemperature(level), mean,
                deviation / std::sqrt(n), levelAverageScore(level), deviation,
                percentile(scores, 0.1), percentile(scores, 0.5), percentile(scores, 0.9), seconds);
}

void printTimes(const char* what, std::vector<double> micros, const char* goal = "")
{
    std::sort(micros.begin(), micros.end());
    std::printf("%-40s median %6.1f us, 99th percentile %6.1f us, max %6.1f us over %zu%s\n", what,
                percentile(micros, 0.5), percentile(micros, 0.99), micros.back(), micros.size(),
                goal);
}

class BenchWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return 0; }
};

// A match of six computers on the same dice, every step asked of the match
// as the screens will ask it; returns the times of the steps and of the
// duel figure at the end.
void timeMatchSteps(const Strategy& strategy, int matches)
{
    std::vector<double> steps, duels;
    const BenchWallClock clock;
    for (int m = 0; m < matches; ++m) {
        MatchDefinition definition{
            .seats = {}, .sameDice = true, .seed = 4242u + static_cast<unsigned>(m)};
        for (int s = 0; s < maxSeats; ++s)
            definition.seats.push_back(SeatDefinition::computer(
                computerLevels[static_cast<std::size_t>(s) % computerLevels.size()]));
        const std::unique_ptr<Match> match = Match::create(definition, clock);
        match->begin();
        StillClock still;
        MersenneRandom unused;
        GameState state(unused, still);
        for (;;) {
            const auto start = Steady::now();
            const std::optional<ComputerStep> step = match->computerStep(strategy);
            steps.push_back(microsSince(start));
            if (!step)
                break;
            const int seat = *match->currentSeat();
            state.setDealer(match->dealer(seat));
            if (!playStep(match->journal(seat), state, *step)) {
                std::fprintf(stderr, "the rules refused a computer's step\n");
                std::exit(1);
            }
        }
        const auto start = Steady::now();
        if (!duelFigure(*match, 0, strategy)) {
            std::fprintf(stderr, "no duel figure at the end of a match\n");
            std::exit(1);
        }
        duels.push_back(microsSince(start));
    }
    printTimes("a computer's step in a match of six:", steps, " (goal: under 1000 us)");
    printTimes("the duel figure at the end of a match:", duels);
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10000;
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 2u;
    const Strategy strategy(threads);
    std::printf("computer levels, %d games each on the same seeded dice:\n", games);
    for (const ComputerLevel level : computerLevels) {
        const auto start = Steady::now();
        const ComputerPlayer player(strategy, level);
        std::vector<double> scores = scoresOnEveryCore(
            games, [&player](std::uint64_t seed) { return playGame(player, seed); });
        printScores(level, std::move(scores),
                    std::chrono::duration<double>(Steady::now() - start).count());
    }
    // Timed on one thread, so that no other game shares the core.
    std::vector<double> decisions;
    for (const ComputerLevel level : computerLevels) {
        const ComputerPlayer player(strategy, level);
        for (int i = 0; i < 200; ++i)
            playGame(player, 900000u + static_cast<std::uint64_t>(i), &decisions);
    }
    printTimes("a computer's decision alone:", decisions, " (goal: under 1000 us)");
    timeMatchSteps(strategy, 20);
    return 0;
}
