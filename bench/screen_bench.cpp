// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Figures for the screens in a real window: the CPU the game-over animation
// uses, how long each handler takes over whole games played through the
// widgets, and what keeping every action in the store adds to it.
//
// Usage: screen_bench animation SECONDS | screen_bench handlers GAMES |
//        screen_bench recording GAMES
//
// With bench/round_trips preloaded, the handlers' table also gives the X
// round trips each handler made per call, and the library's report names
// their causes per handler.
#include "bench/bench_game.h"
#include "screens/about.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include "tests/support/control_lookup.h"

#include "core/random_sources.h"
#include "storage/game_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace {

using pentaro::testing::control;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

using Game = BenchGame;

void runFor(int milliseconds)
{
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

int animation(int seconds)
{
    Game game;
    game.forms.start();
    control<QPushButton>(game.forms.title(), "Command1")->click();
    for (int n = 1; n <= 13; ++n) {
        control<QPushButton>(game.forms.firstRoll(), "Command3")->click();
        control<QComboBox>(game.forms.sheet(), "Combo1")->setEditText(QString::number(n));
        control<QPushButton>(game.forms.sheet(), "Command1")->click();
    }
    control<QPushButton>(game.forms.sheet(), "Command3")->click();
    runFor(1500); // let the first frames settle
    const double before = cpuSeconds();
    runFor(seconds * 1000);
    const double used = cpuSeconds() - before;
    std::printf("animation_cpu_percent=%.3f over %d s\n", 100.0 * used / seconds, seconds);
    return 0;
}

using Timings = std::map<std::string, std::vector<double>>;

// bench/round_trips, when it is preloaded.
struct RoundTrips {
    using Count = long (*)();
    using Phase = void (*)(const char*);
    Count count = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "roundTripCount"));
    Phase phase = reinterpret_cast<Phase>(dlsym(RTLD_DEFAULT, "roundTripPhase"));
    bool counting() const { return count && phase; }
    std::map<std::string, long> made;
};

RoundTrips& roundTrips()
{
    static RoundTrips r;
    return r;
}

// Times a handler together with the window changes it asks for, which on
// X11 the program makes when control is back in the event loop.
template <class Action>
void timed(Timings& timings, tk::Program& program, const std::string& name, Action action)
{
    RoundTrips& trips = roundTrips();
    const long before = trips.counting() ? trips.count() : 0;
    if (trips.counting())
        trips.phase(name.c_str());
    QElapsedTimer timer;
    timer.start();
    action();
    program.applyWindowChanges();
    timings[name].push_back(double(timer.nsecsElapsed()) / 1e6);
    if (trips.counting()) {
        trips.made[name] += trips.count() - before;
        trips.phase(nullptr);
    }
    QCoreApplication::processEvents();
}

// The control of that name on the form, looked up before the handler is
// timed.
QPushButton* button(QWidget& form, const char* name)
{
    return control<QPushButton>(form, QLatin1String(name));
}

void playOneGame(Game& game, Timings& t)
{
    screens::Forms& f = game.forms;
    QPushButton* go = button(f.title(), "Command1");
    timed(t, game.program, "Go to the Game", [&] { go->click(); });
    for (int n = 1; n <= 13; ++n) {
        control<QCheckBox>(f.firstRoll(), "Check5")->setChecked(true);
        QPushButton* rollAgain = button(f.firstRoll(), "Command1");
        timed(t, game.program, "Roll Again (first)", [&] { rollAgain->click(); });
        QPushButton* viewScorecard = button(f.secondRoll(), "Command2");
        timed(t, game.program, "View Scorecard", [&] { viewScorecard->click(); });
        QPushButton* close = button(f.sheet(), "Command2");
        timed(t, game.program, "Close while viewing", [&] { close->click(); });
        control<QCheckBox>(f.secondRoll(), "Check1")->setChecked(true);
        QPushButton* lastRoll = button(f.secondRoll(), "Command1");
        timed(t, game.program, "Roll Again (second)", [&] { lastRoll->click(); });
        control<QComboBox>(f.sheet(), "Combo1")->setEditText(QString::number(n));
        QPushButton* ok = button(f.sheet(), "Command1");
        timed(t, game.program, "OK", [&] { ok->click(); });
        if (n < 13)
            timed(t, game.program, "Close after scoring", [&] { close->click(); });
    }
    QPushButton* closeAtEnd = button(f.sheet(), "Command3");
    timed(t, game.program, "Close at game end", [&] { closeAtEnd->click(); });
    QPushButton* playAgain = button(f.gameOver(), "Command2");
    timed(t, game.program, "Play Again", [&] { playAgain->click(); });
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

Timings playGames(int games, storage::GameStore* store, const QString& storePath)
{
    Game game;
    game.forms.store = store;
    game.forms.storePath = storePath;
    game.forms.start();
    Timings timings;
    for (int g = 0; g < games; ++g)
        playOneGame(game, timings);
    return timings;
}

// Each handler's 99th percentile with no store and with every action kept
// in a store file. The first Go to the Game creates the forms (and opens the
// store) and is left out of both.
int recording(int games)
{
    Timings plain = playGames(games, nullptr, {});
    plain["Go to the Game"].erase(plain["Go to the Game"].begin());
    QTemporaryDir folder;
    storage::GameStore store;
    Timings kept = playGames(games, &store, folder.filePath(QStringLiteral("bench.sqlite")));
    auto& opening = kept["Go to the Game"];
    std::printf("opening the store at the first Go to the Game: %.3f ms\n", opening.front());
    opening.erase(opening.begin());
    std::printf("%-22s %12s %12s %12s\n", "handler", "p99 ms plain", "p99 ms kept", "added ms");
    std::vector<double> allPlain, allKept;
    for (const auto& [name, values] : plain) {
        const std::vector<double>& with = kept[name];
        allPlain.insert(allPlain.end(), values.begin(), values.end());
        allKept.insert(allKept.end(), with.begin(), with.end());
        const double a = percentile(values, 0.99), b = percentile(with, 0.99);
        std::printf("%-22s %12.3f %12.3f %12.3f\n", name.c_str(), a, b, b - a);
    }
    const double a = percentile(allPlain, 0.99), b = percentile(allKept, 0.99);
    std::printf("%-22s %12.3f %12.3f %12.3f (goal < 0.5)%s\n", "all handlers", a, b, b - a,
                b - a < 0.5 ? "" : "  SHORT");
    std::printf("store saving: %s\n", store.isSaving() ? "yes" : "no");
    return 0;
}

int handlers(int games)
{
    const Timings timings = playGames(games, nullptr, {});
    const RoundTrips& trips = roundTrips();
    std::vector<double> all;
    long allTrips = 0;
    std::printf("%-22s %6s %9s %9s %9s%s\n", "handler", "calls", "median ms", "p99 ms", "max ms",
                trips.counting() ? "  X round trips a call" : "");
    const auto row = [&trips](const std::string& name, const std::vector<double>& values,
                              long made) {
        std::printf("%-22s %6zu %9.3f %9.3f %9.3f", name.c_str(), values.size(),
                    percentile(values, 0.5), percentile(values, 0.99),
                    *std::max_element(values.begin(), values.end()));
        if (trips.counting())
            std::printf("  %.2f", double(made) / double(values.size()));
        std::printf("\n");
    };
    for (const auto& [name, values] : timings) {
        all.insert(all.end(), values.begin(), values.end());
        const auto made = trips.made.find(name);
        const long count = made == trips.made.end() ? 0 : made->second;
        allTrips += count;
        row(name, values, count);
    }
    row("all handlers", all, allTrips);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tk::installFontSubstitutes();
    const std::string mode = argc > 1 ? argv[1] : "";
    const int amount = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "animation" && amount > 0)
        return animation(amount);
    if (mode == "handlers" && amount > 0)
        return handlers(amount);
    if (mode == "recording" && amount > 0)
        return recording(amount);
    std::fprintf(stderr, "usage: %s animation SECONDS | handlers GAMES | recording GAMES\n",
                 argv[0]);
    return 2;
}
