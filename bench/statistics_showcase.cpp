// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Shows the statistics window in the window system at hand over a store of
// a player's games (scores spread around 200), with best play worked out,
// for a look or a screenshot; it ends after the given seconds or when the
// window is closed.
// Usage: statistics_showcase STORE_FILE [games, default 200] [seconds, default 30]
#include "bench/bench_game.h"
#include "tests/support/control_lookup.h"
#include "tests/support/stored_games.h"

#include "core/game_journal.h"
#include "core/random_sources.h"
#include "history/history_windows_impl.h"
#include "screens/best_play.h"
#include "screens/forms.h"
#include "storage/game_store.h"
#include "toolkit/program.h"
#include "toolkit/style.h"
#include "toolkit/translations.h"

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tk::installFontSubstitutes();
    // In the desktop's language, as the game shows it (LANGUAGE=de).
    const tk::Translations translations(QStringLiteral("pentaro"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: statistics_showcase STORE_FILE [games] [seconds]\n");
        return 2;
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 200;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 30;

    storage::GameStore store;
    store.open(QString::fromLocal8Bit(argv[1]));
    std::mt19937 generator(1997);
    std::normal_distribution<double> score(195.0, 40.0);
    // A player who gets better: later games score a little more.
    std::int64_t start = 1'780'000'000'000;
    for (int game = store.statistics().gamesFinished; game < games; ++game) {
        const int points =
            std::clamp(int(score(generator) + 25.0 * game / std::max(games, 1)),
                       pentaro::testing::lowestStoredScore, pentaro::testing::highestStoredScore);
        pentaro::testing::record(store, pentaro::testing::finishedGame(points, start));
        start += 7 * 3'600'000;
    }

    BenchGame game;
    screens::Forms& forms = game.forms;
    forms.store = &store;
    forms.bestPlay().waitUntilReady();
    history::HistoryWindowsImpl windows(forms, store);
    windows.openStatistics();
    pentaro::testing::control<QTableWidget>(windows.statistics(), QStringLiteral("topTen"))
        ->selectRow(0);
    QObject::connect(&game.program, &tk::Program::activated, &app, [&windows] {
        if (!windows.statistics().isVisible())
            QApplication::quit();
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
