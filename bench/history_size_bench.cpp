// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The history windows over histories of 1,000, 10,000 and 100,000 finished
// games of about 95 journal entries each (as real play writes them), each
// game's review summary kept: for each size, the store's statistics read
// alone, Scores > Statistics from the request to the window drawn
// (offscreen), the first time with the history module loaded and the window
// made (goals: under 100 ms at 10,000 games, under 150 ms at 100,000), and
// then again, and the review of the newest game from the request to the
// window drawn (goal: under 100 ms); each also as a ratio against the
// 1,000-game history, so that growth shows at a glance. Each size runs in a
// program of its own (the module is loaded once a program).
// Usage: history_size_bench FOLDER [GAMES [OPENINGS]]
//   without GAMES: runs itself for 1,000, 10,000 and 100,000 and prints the
//   table. The histories are made once in FOLDER and kept for later runs.
#include "bench/bench_game.h"
#include "tests/support/journal_player.h"
#include "tests/support/quiet_platform.h"

#include "core/game_review.h"
#include "core/game_skill.h"
#include "core/strategy.h"
#include "history/history_loader.h"
#include "screens/best_play.h"
#include "screens/forms.h"
#include "storage/game_store.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int poolSize = 200;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct PooledGame {
    std::vector<pentaro::JournalEntry> journal;
    pentaro::ReviewSummary summary;
    std::int64_t finalScore = 0;
};

// Each Reroll's dice ticked one click at a time before it, as the roll
// screens record them.
std::vector<pentaro::JournalEntry> tickedOneByOne(const std::vector<pentaro::JournalEntry>& game)
{
    std::vector<pentaro::JournalEntry> out;
    for (const pentaro::JournalEntry& e : game) {
        if (e.action == pentaro::PlayAction::Reroll && !out.empty()) {
            pentaro::JournalEntry tick = out.back();
            tick.action = pentaro::PlayAction::Marks;
            tick.marks = {};
            tick.rollsLeft = e.rollsLeft + 1;
            for (std::size_t k = 0; k < e.marks.size(); ++k) {
                if (!e.marks[k])
                    continue;
                tick.marks[k] = true;
                out.push_back(tick);
            }
        }
        out.push_back(e);
    }
    return out;
}

// Games played at random but lawfully (ticks, the coach asked, refusals),
// about 95 entries each as a player writes them, with their reviews.
std::vector<PooledGame> pool(const pentaro::Strategy& strategy)
{
    class StillClock final : public pentaro::WallClock {
    public:
        std::int64_t millisecondsSinceEpoch() const override { return 0; }
    };
    StillClock clock;
    std::vector<PooledGame> games;
    for (int g = 0; g < poolSize; ++g) {
        pentaro::GameJournal journal(clock);
        pentaro::testing::JournalPlayer player(journal, 7000 + std::uint64_t(g));
        player.startGame();
        while (!player.finished())
            player.step();
        PooledGame game{
            .journal = tickedOneByOne(journal.currentGame()), .summary = {}, .finalScore = 0};
        game.summary = pentaro::summarise(pentaro::reviewGame(game.journal, strategy));
        game.finalScore = player.grandTotal();
        games.push_back(std::move(game));
    }
    return games;
}

bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

// Fills the file (made by the store, so of its schema) with `games`
// finished games from the pool, a few minutes apart, in one transaction,
// each with its review kept.
bool fill(const QString& path, int games, const std::vector<PooledGame>& pooled)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        QSqlQuery game(db);
        game.prepare(QStringLiteral("INSERT INTO games (started_ms, ended_ms, ending, final_score)"
                                    " VALUES (?, ?, 1, ?)"));
        QSqlQuery entry(db);
        entry.prepare(QStringLiteral("INSERT INTO entries (game_id, seq, action, at_ms, dice, marks,"
                                     " rolls_left, choice, category, points)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery review(db);
        review.prepare(QStringLiteral(
            "INSERT INTO reviews (game_id, expected, cost, luck, forced, decisions, at_best, lost,"
            " reroll_decisions, reroll_at_best, reroll_lost, category_decisions,"
            " category_at_best, category_lost, skill)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        qint64 start = 1'700'000'000'000;
        for (int g = 0; g < games; ++g) {
            const PooledGame& p = pooled[std::size_t(g) % pooled.size()];
            const qint64 end = start + qint64(p.journal.size()) * 4000;
            for (const QVariant& v : {QVariant(start), QVariant(end), QVariant(qint64(p.finalScore))})
                game.addBindValue(v);
            if (!exec(game))
                return false;
            const qint64 id = game.lastInsertId().toLongLong();
            qint64 seq = 0;
            for (const pentaro::JournalEntry& e : p.journal) {
                QString dice;
                QString marks;
                for (const auto face : e.dice)
                    dice += QChar(u'0' + face);
                for (const bool m : e.marks)
                    marks += m ? u'1' : u'0';
                for (const QVariant& v :
                     {QVariant(id), QVariant(seq++), QVariant(int(e.action)),
                      QVariant(start + seq * 4000), QVariant(dice), QVariant(marks),
                      QVariant(e.rollsLeft), QVariant(QString::fromStdString(e.choice)),
                      QVariant(e.category), QVariant(qint64(e.points))})
                    entry.addBindValue(v);
                if (!exec(entry))
                    return false;
            }
            const pentaro::ReviewSummary& s = p.summary;
            for (const QVariant& v :
                 {QVariant(id), QVariant(s.expectedAtStart), QVariant(s.totalCost), QVariant(s.luck),
                  QVariant(s.forcedDecisions), QVariant(s.overall.decisions),
                  QVariant(s.overall.atBestPlay), QVariant(s.overall.pointsLost),
                  QVariant(s.rerolls.decisions), QVariant(s.rerolls.atBestPlay),
                  QVariant(s.rerolls.pointsLost), QVariant(s.categories.decisions),
                  QVariant(s.categories.atBestPlay), QVariant(s.categories.pointsLost),
                  QVariant(qint64(pentaro::hundredthsOf(s.overall.lostPerDecision())))})
                review.addBindValue(v);
            if (!exec(review))
                return false;
            start = end + 300'000;
        }
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return true;
}

QWidget* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// From the request to the window drawn, as the screen would show it.
template <typename Open> double timeOpening(const char* window, Open open)
{
    QElapsedTimer timer;
    timer.start();
    open();
    QApplication::processEvents();
    QWidget* shown = topLevel(window);
    const QPixmap drawn = shown ? shown->grab() : QPixmap();
    const double ms = milliseconds(timer);
    if (shown)
        shown->hide();
    QApplication::processEvents();
    return drawn.isNull() ? -1.0 : ms;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// One size, in this program: prints "figures <games> <entries per game>
// <statistics read> <first opening> <opening> <review>".
int measure(const QString& folder, int games, int openings)
{
    const QString path = QDir(folder).filePath(QStringLiteral("history_%1.sqlite").arg(games));
    const auto strategy = std::make_shared<const pentaro::Strategy>();
    const auto finishedIn = [&path] {
        storage::GameStore store;
        store.open(path);
        if (!store.problem().isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return store.problem().isEmpty() ? store.statistics().gamesFinished : -1;
    };
    if (finishedIn() != games) {
        // Made afresh, of the store's schema, then filled.
        QFile::remove(path);
        if (finishedIn() != 0)
            return 1;
        QElapsedTimer filling;
        filling.start();
        if (!fill(path, games, pool(*strategy)))
            return 1;
        std::fprintf(stderr, "filled %s in %.1f s\n", qPrintable(path),
                     milliseconds(filling) / 1000);
    }
    BenchGame game;
    storage::GameStore store;
    store.open(path);
    game.forms.store = &store;
    game.forms.bestPlay().useStrategy(strategy);
    game.forms.useHistoryWindows(
        history::loadedOnFirstUse(game.forms, {QStringLiteral(PENTARO_HISTORY_MODULE_DIR)}));

    QElapsedTimer reading;
    reading.start();
    const storage::GameStatistics statistics = store.statistics();
    const double read = milliseconds(reading);
    const qint64 entries = [&store] {
        const storage::StoredRows<storage::ListedGame> newest =
            store.listedGames(storage::GameOrder::ByDate, false, 0, 1);
        return newest.empty() ? 0 : qint64(store.journalOf(newest.front().id).size());
    }();

    const double first = timeOpening("statistics", [&game] { game.forms.history().openStatistics(); });
    std::vector<double> again;
    std::vector<double> reviews;
    const qint64 newest = store.listedGames(storage::GameOrder::ByDate, false, 0, 1).front().id;
    for (int i = 0; i < openings; ++i) {
        again.push_back(
            timeOpening("statistics", [&game] { game.forms.history().openStatistics(); }));
        reviews.push_back(timeOpening("review", [&game, &store, newest] {
            game.forms.history().openStoredReview(store.journalOf(newest), newest);
        }));
    }
    std::printf("figures %d %lld %.2f %.1f %.1f %.1f\n", statistics.gamesFinished,
                static_cast<long long>(entries), read, first, median(again), median(reviews));
    return 0;
}

// Runs each size in a program of its own and prints the table with ratios.
int table(const QString& program, const QString& folder)
{
    struct Row {
        int games;
        double read, first, again, review;
    };
    std::vector<Row> rows;
    for (const int games : {1000, 10000, 100000}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {folder, QString::number(games)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
        const QStringList figures = QString::fromLocal8Bit(child.readAllStandardOutput())
                                        .section(QStringLiteral("figures "), 1)
                                        .simplified()
                                        .split(u' ');
        if (figures.size() < 6)
            return 1;
        rows.push_back({games, figures[2].toDouble(), figures[3].toDouble(),
                        figures[4].toDouble(), figures[5].toDouble()});
        if (games == 1000)
            std::printf("about %s journal entries a game\n", qPrintable(figures[1]));
    }
    const Row& base = rows.front();
    std::printf("%8s  %22s  %26s  %22s  %20s\n", "games", "statistics read (ms)",
                "Statistics, first (ms)", "Statistics, again (ms)", "review (ms)");
    for (const Row& r : rows)
        std::printf("%8d  %12.2f (x%5.2f)  %14.1f (x%5.2f)  %12.1f (x%5.2f)  %10.1f (x%5.2f)\n",
                    r.games, r.read, r.read / base.read, r.first, r.first / base.first, r.again,
                    r.again / base.again, r.review, r.review / base.review);
    std::printf("goals: Statistics under 100 ms at 10,000 games and under 150 ms at 100,000 "
                "(first, module loaded); the review under 100 ms\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pentaro::testing::quietPlatformNotices();
    tk::installFontSubstitutes();
    if (argc < 2) {
        std::fprintf(stderr, "usage: history_size_bench FOLDER [GAMES [OPENINGS]]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    if (argc < 3)
        return table(QApplication::applicationFilePath(), folder);
    return measure(folder, std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 10);
}
