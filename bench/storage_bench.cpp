// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What keeping the history costs: the time each recorded action adds to its
// handler (40 games played into a fresh file, median and 99th percentile),
// the time the store's writer then takes to have it on the disk (its commit,
// synced: what a power cut can still take), the time to open a file that
// holds 10,000 games, the whole-file check that runs once the game is up
// (off the event loop: it grows with the file), and the time the statistics
// take over them. Goals: under 0.5 ms per action at the 99th percentile in
// the handler, statistics under 100 ms. A history file named on the command
// line (such as the statistics_bench.sqlite that bench/statistics_bench
// makes) has its whole-file check timed as well.
#include "bench/random_scoring.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "storage/game_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int timedGames = 40;
constexpr int storedGames = 10'000;

class Timer {
public:
    Timer() { clock_.start(); }
    double ms() const { return double(clock_.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer clock_;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = size_t(p * double(values.size() - 1));
    return values[at];
}

// Times each action the store records, and then its write: each action is
// written before the next, as the game's handlers are a click apart.
class TimedStore final : public pentaro::JournalListener {
public:
    explicit TimedStore(storage::GameStore& store)
        : store_(store)
    {
    }
    void recorded(const pentaro::JournalEntry& entry) override
    {
        const Timer timer;
        store_.recorded(entry);
        times.push_back(timer.ms());
        const Timer writing;
        store_.waitForWrites();
        writes.push_back(writing.ms());
    }
    std::vector<double> times;
    std::vector<double> writes;

private:
    storage::GameStore& store_;
};

// Writes each game as it ends, as a running game would have by then.
class GameByGame final : public pentaro::JournalListener {
public:
    explicit GameByGame(storage::GameStore& store)
        : store_(store)
    {
    }
    void recorded(const pentaro::JournalEntry& entry) override
    {
        store_.recorded(entry);
        if (entry.action == pentaro::PlayAction::NewGame)
            store_.waitForWrites();
    }

private:
    storage::GameStore& store_;
};

// Plays whole games through the rules, every action told to the listener as
// the game records it: each turn a roll, up to two rolls again of dice
// ticked at random or a stop, and the roll scored in an open category
// picked at random (about 55 entries a game, as a player's).
class GamePlayer {
public:
    GamePlayer(pentaro::JournalListener& listener, std::uint64_t seed)
        : random_(seed)
        , picks_(seed)
    {
        journal_.setListener(&listener);
    }

    void playGame()
    {
        sheet_.clearSheet();
        state_.resetGameState();
        journal_.newGame();
        while (!sheet_.isComplete())
            playTurn();
    }

private:
    void playTurn()
    {
        state_.rollAllDice();
        journal_.rolled(state_);
        for (int rollsLeft = 2; rollsLeft > 0; --rollsLeft) {
            if (stop_(picks_)) {
                journal_.stopped(state_, rollsLeft);
                break;
            }
            pentaro::DiceMarks marks{};
            while (marks == pentaro::DiceMarks{}) {
                for (bool& marked : marks)
                    marked = tick_(picks_);
            }
            journal_.marked(state_, marks, rollsLeft);
            state_.rerollMarked(marks);
            journal_.rerolled(state_, marks, rollsLeft - 1);
        }
        scoreInAnOpenCategory(state_, sheet_, journal_, picks_);
    }

    pentaro::MersenneRandom random_;
    pentaro::SystemClock clock_;
    pentaro::GameState state_{random_, clock_};
    pentaro::ScoreSheet sheet_;
    pentaro::SystemWallClock wallClock_;
    pentaro::GameJournal journal_{wallClock_};
    std::mt19937_64 picks_;
    // Half the time the player stops at a roll; otherwise each die is
    // ticked with a chance of 0.4 (at least one).
    std::bernoulli_distribution stop_{0.5};
    std::bernoulli_distribution tick_{0.4};
};

void playGames(pentaro::JournalListener& listener, int games, std::uint64_t seed)
{
    GamePlayer player(listener, seed);
    for (int i = 0; i < games; ++i)
        player.playGame();
}

// SQLite's quick check of every page of `path`, as the store runs it once
// the game is up, on a connection of its own: the median of 5 runs in ms
// (the file is in the system's cache after the first), -1 when it is not
// "ok".
double quickCheckMs(const QString& path)
{
    const QString name = QStringLiteral("quick-check");
    std::vector<double> times;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        for (int run = 0; ok && run < 5; ++run) {
            ok = db.open();
            QSqlQuery check(db);
            const Timer timer;
            ok = ok && check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
                 check.value(0).toString() == u"ok";
            times.push_back(timer.ms());
            check.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok ? percentile(times, 0.5) : -1;
}

void printQuickCheck(const QString& path, const QString& holding)
{
    std::printf("whole-file check once the game is up (off the event loop), %s (%.1f MB): "
                "median %.2f ms (of 5)\n",
                qPrintable(holding), double(QFileInfo(path).size()) / 1e6, quickCheckMs(path));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pentaro.sqlite"));
    {
        storage::GameStore store;
        store.open(path);
        TimedStore timed(store);
        playGames(timed, timedGames, 1);
        std::printf("record an action (%zu actions, %d games): median %.3f ms, p99 %.3f ms, "
                    "max %.3f ms\n",
                    timed.times.size(), timedGames, percentile(timed.times, 0.5),
                    percentile(timed.times, 0.99), percentile(timed.times, 1.0));
        std::printf("write an action to the disk, synced (off the event loop): median %.3f ms, "
                    "p99 %.3f ms, max %.3f ms\n",
                    percentile(timed.writes, 0.5), percentile(timed.writes, 0.99),
                    percentile(timed.writes, 1.0));
    }
    {
        storage::GameStore store;
        store.open(path);
        const Timer timer;
        GameByGame byGame(store);
        playGames(byGame, storedGames - timedGames, 2);
        store.waitForWrites();
        std::printf("filled to %d games in %.1f s\n", storedGames, timer.ms() / 1000);
    }
    std::vector<double> opens;
    std::vector<double> statistics;
    for (int run = 0; run < 5; ++run) {
        storage::GameStore store;
        const Timer openTimer;
        store.open(path);
        opens.push_back(openTimer.ms());
        const Timer statsTimer;
        const storage::GameStatistics stats = store.statistics();
        statistics.push_back(statsTimer.ms());
        if (run == 0)
            std::printf("%d games stored, %d finished, best %lld\n", stats.gamesPlayed,
                        stats.gamesFinished, static_cast<long long>(stats.bestScore));
    }
    std::printf("open with %d games: median %.2f ms (of 5)\n", storedGames, percentile(opens, 0.5));
    std::printf("statistics over %d games: median %.2f ms (of 5)\n", storedGames,
                percentile(statistics, 0.5));
    printQuickCheck(path, QStringLiteral("%1 games").arg(storedGames));
    if (argc > 1)
        printQuickCheck(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[1]));
    return 0;
}
