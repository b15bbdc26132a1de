// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// How long the statistics window takes to open over a store of 10,000
// finished games (goal: under 100 ms), offscreen: from the request until the
// whole window, both charts included, is drawn. Prints the time the store
// takes to read its statistics alone, the first opening (the window made),
// and the median and maximum of the openings after it.
// Usage: statistics_bench [store file] [games, default 10000] [openings, default 30]
// The store is filled once and kept, so later runs reuse it.
#include "bench/bench_game.h"
#include "tests/support/stored_games.h"

#include "core/game_journal.h"
#include "core/random_sources.h"
#include "history/statistics_window.h"
#include "screens/forms.h"
#include "screens/history_windows.h"
#include "storage/game_store.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

class NoReviews final : public screens::HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<pentaro::JournalEntry> /*game*/) override {}
};

// Fills the store to `games` finished games of scores spread as a player's
// are (around 200), a few minutes apart.
void fill(storage::GameStore& store, int games)
{
    std::mt19937 generator(20261222);
    std::normal_distribution<double> score(200.0, 45.0);
    const int have = store.statistics().gamesFinished;
    std::int64_t start = 1'700'000'000'000 + std::int64_t(have) * 600'000;
    for (int game = have; game < games; ++game) {
        const int points = std::clamp(int(score(generator)), pentaro::testing::lowestStoredScore,
                                      pentaro::testing::highestStoredScore);
        pentaro::testing::record(store, pentaro::testing::finishedGame(points, start));
        start += 600'000;
    }
}

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Opens the window and draws all of it, as the screen would show it.
double timeOpening(history::StatisticsWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    window.open();
    QApplication::processEvents();
    const QPixmap drawn = window.grab();
    const double ms = milliseconds(timer);
    window.hide();
    QApplication::processEvents();
    return drawn.isNull() ? -1.0 : ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::installFontSubstitutes();
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("statistics_bench.sqlite");
    const int games = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int openings = argc > 3 ? std::atoi(argv[3]) : 30;

    storage::GameStore store;
    store.open(path);
    if (!store.problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 1;
    }
    QElapsedTimer filling;
    filling.start();
    fill(store, games);
    std::printf("store %s: %d finished games (filled in %.1f s)\n",
                qPrintable(QFileInfo(path).absoluteFilePath()), store.statistics().gamesFinished,
                milliseconds(filling) / 1000.0);

    QElapsedTimer reading;
    reading.start();
    const storage::GameStatistics statistics = store.statistics();
    std::printf("the store's statistics alone: %.1f ms\n", milliseconds(reading));

    BenchGame game;
    screens::Forms& forms = game.forms;
    forms.store = &store;
    NoReviews reviews;

    QElapsedTimer making;
    making.start();
    history::StatisticsWindow window(forms.program, forms.bestPlay(), store, reviews);
    const double made = milliseconds(making);
    const double first = timeOpening(window);
    std::printf("first opening: %.1f ms (+ %.1f ms making the window)\n", first, made);

    std::vector<double> times;
    for (int i = 0; i < openings; ++i)
        times.push_back(timeOpening(window));
    std::sort(times.begin(), times.end());
    std::printf("opening with %d games, drawn (goal < 100 ms): median %.1f ms, max %.1f ms, "
                "n=%d\n",
                statistics.gamesFinished, times[times.size() / 2], times.back(), openings);
    return 0;
}
