// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A computer's turn on the screens: six computer seats of every level play
// whole matches on the real forms, one step at a time as the match plays
// them (the key that hurries a step), and each step is timed: the decision
// alone (the seats' journals replayed and the choice made), and the whole
// step with the screens' handlers it sets off. Prints the median, the 99th
// percentile and the maximum of each, in milliseconds.
//
// Usage: match_bench MATCHES
#include "bench/bench_game.h"
#include "screens/best_play.h"
#include "screens/match_play.h"
#include "screens/match_setup.h"
#include "screens/roll_screens.h"
#include "screens/title.h"

#include "core/match.h"
#include "core/strategy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::size_t(p * double(values.size() - 1)));
}

void print(const char* what, const std::vector<double>& ms)
{
    std::printf("%-40s %7zu %9.3f %9.3f %9.3f\n", what, ms.size(), percentile(ms, 0.5),
                percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()));
}

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int matches = argc > 1 ? std::atoi(argv[1]) : 0;
    if (matches <= 0) {
        std::fprintf(stderr, "usage: %s MATCHES\n", argv[0]);
        return 2;
    }
    BenchGame game;
    screens::Forms& forms = game.forms;
    QTemporaryDir settings;
    forms.settingsPath = settings.filePath(QStringLiteral("match.ini"));
    forms.computerPace = std::chrono::hours(1);
    forms.bestPlay().waitUntilReady();
    const pentaro::Strategy& strategy = *forms.bestPlay().strategy();
    forms.start();
    forms.title.unload();

    using pentaro::ComputerLevel;
    std::vector<double> decisions, steps;
    for (int m = 0; m < matches; ++m) {
        pentaro::MatchDefinition definition{
            .seats = {}, .sameDice = m % 2 == 1, .seed = std::uint64_t(1000 + m)};
        for (const ComputerLevel level :
             {ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Strong,
              ComputerLevel::BestPlay, ComputerLevel::Casual, ComputerLevel::Strong})
            definition.seats.push_back(pentaro::SeatDefinition::computer(level));
        screens::startMatch(forms, definition);
        while (forms.match && !forms.match->match().isOver()) {
            const pentaro::Match& match = forms.match->match();
            std::optional<pentaro::DiceMarks> ticks;
            const int seat = *match.currentSeat();
            if (pentaro::onRollScreen(match.game(seat).stage)) {
                screens::RollScreen& screen =
                    match.game(seat).stage == pentaro::TurnStage::SecondRoll
                        ? static_cast<screens::RollScreen&>(forms.secondRoll())
                        : forms.firstRoll();
                ticks = screen.marks();
            }
            QElapsedTimer decision;
            decision.start();
            const auto step = match.computerStep(strategy, ticks);
            decisions.push_back(elapsedMs(decision));
            (void)step;
            QElapsedTimer whole;
            whole.start();
            forms.match->hurry();
            steps.push_back(elapsedMs(whole));
        }
        forms.match->hurry(); // the last scoring's pause: the game-over screen
    }
    std::printf("%-40s %7s %9s %9s %9s\n", "six computer seats, per step", "steps", "median ms",
                "p99 ms", "max ms");
    print("the decision alone (goal < 1 ms)", decisions);
    print("the step with the screens' handlers", steps);
    return 0;
}
