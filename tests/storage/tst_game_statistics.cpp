// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics as the store keeps them in a real file, as games finish:
// the counts, the best, average and median scores, the ten best games (ties:
// the earlier first), the scores game by game and, past a thousand games,
// block by block, the spread in bands of 25, practice games in none of them;
// the skill figures of the reviews kept, the list of all games in each
// order, the games still to review; a history of the program before,
// brought up to date with the same figures; and a failed read that shows
// nothing.
#include "storage/game_statistics.h"
#include "storage/game_store.h"
#include "storage/schema.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/stored_games.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;
using storage::testing::FileLook;

namespace {

QList<qint64> scoresOf(const std::vector<GameSummary>& games)
{
    QList<qint64> scores;
    for (const GameSummary& game : games)
        scores << game.finalScore;
    return scores;
}

QList<qint64> listed(const StoredRows<ListedGame>& games)
{
    QList<qint64> scores;
    for (const ListedGame& game : games)
        scores << game.finalScore;
    return scores;
}

// A game's review summary whose skill figure is `lostHundredths` a choice.
pentaro::ReviewSummary reviewLosing(qint64 lostHundredths, qint64 finalScore)
{
    pentaro::ReviewSummary summary;
    summary.finalScore = finalScore;
    summary.overall = {
        .decisions = 40, .atBestPlay = 30, .pointsLost = double(lostHundredths) * 40 / 100.0};
    summary.rerolls = {
        .decisions = 27, .atBestPlay = 20, .pointsLost = summary.overall.pointsLost / 2};
    summary.categories = {
        .decisions = 13, .atBestPlay = 10, .pointsLost = summary.overall.pointsLost / 2};
    return summary;
}

} // namespace

class TestGameStatistics : public QObject {
    Q_OBJECT
private slots:
    void init();
    void asGamesFinish_data();
    void asGamesFinish();
    void noFinishedGame();
    void blocksPastAThousandGames_data();
    void blocksPastAThousandGames();
    void practiceGamesCountNowhere();
    void skillOfTheReviewsKept();
    void everyGameListedInEachOrder_data();
    void everyGameListedInEachOrder();
    void gamesStillToReview();
    void reviewsKeptAllOrNone();
    void historyOfTheProgramBefore();
    void failedReadShowsNothing();

private:
    QString path() const { return dir_->filePath(QStringLiteral("history.sqlite")); }
    // Finished games of these scores recorded one after the other.
    void recordGames(GameStore& store, const QList<int>& scores);
    // Finished games of these scores written straight into the file, as a
    // history copied over would be.
    void insertGames(const QList<int>& scores, const QVariant& practiceOf = {});
    std::unique_ptr<QTemporaryDir> dir_;
    std::int64_t nextStart_ = 1'700'000'000'000;
};

void TestGameStatistics::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestGameStatistics::recordGames(GameStore& store, const QList<int>& scores)
{
    for (const int score : scores) {
        pentaro::testing::record(store, pentaro::testing::finishedGame(score, nextStart_));
        nextStart_ += 600'000;
    }
}

void TestGameStatistics::insertGames(const QList<int>& scores, const QVariant& practiceOf)
{
    FileLook look(path());
    QVERIFY(look.exec(QStringLiteral("BEGIN")));
    for (const int score : scores) {
        QSqlQuery insert(look.db());
        insert.prepare(QStringLiteral("INSERT INTO games (started_ms, ended_ms, ending,"
                                      " final_score, practice_of) VALUES (?, ?, ?, ?, ?)"));
        insert.addBindValue(qint64(nextStart_));
        insert.addBindValue(qint64(nextStart_ + 500));
        insert.addBindValue(int(GameEnding::Finished));
        insert.addBindValue(score);
        insert.addBindValue(practiceOf);
        QVERIFY(insert.exec());
        nextStart_ += 600'000;
    }
    QVERIFY(look.exec(QStringLiteral("COMMIT")));
}

void TestGameStatistics::asGamesFinish_data()
{
    QTest::addColumn<QList<int>>("finished"); // scores, in the order played
    QTest::addColumn<int>("left");            // games left unfinished after them
    QTest::addColumn<qint64>("best");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("median");
    QTest::addColumn<QList<qint64>>("topTen"); // scores, best first
    QTest::addColumn<QList<int>>("histogram"); // bands of 25 from 0

    QTest::newRow("one game") << QList<int>{180} << 0 << qint64(180) << 180.0 << 180.0
                              << QList<qint64>{180} << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("odd count") << QList<int>{120, 250, 90} << 1 << qint64(250) << 460.0 / 3 << 120.0
                               << QList<qint64>{250, 120, 90}
                               << QList<int>{0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    QTest::newRow("even count: the middle two")
        << QList<int>{100, 294, 200, 150} << 0 << qint64(294) << 186.0 << 175.0
        << QList<qint64>{294, 200, 150, 100} << QList<int>{0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1};
    QTest::newRow("a band's edges") << QList<int>{24, 25, 6} << 2 << qint64(25) << 55.0 / 3 << 24.0
                                    << QList<qint64>{25, 24, 6} << QList<int>{2, 1};
    QTest::newRow("twelve games, ten shown")
        << QList<int>{100, 210, 110, 200, 120, 190, 130, 180, 140, 170, 150, 160} << 0
        << qint64(210) << 155.0 << 155.0
        << QList<qint64>{210, 200, 190, 180, 170, 160, 150, 140, 130, 120}
        << QList<int>{0, 0, 0, 0, 3, 2, 3, 2, 2};
}

void TestGameStatistics::asGamesFinish()
{
    QFETCH(QList<int>, finished);
    QFETCH(int, left);
    QFETCH(qint64, best);
    QFETCH(double, average);
    QFETCH(double, median);
    QFETCH(QList<qint64>, topTen);
    QFETCH(QList<int>, histogram);
    GameStore store;
    store.open(path());
    recordGames(store, finished);
    for (int i = 0; i < left; ++i) {
        std::vector<pentaro::JournalEntry> game = pentaro::testing::finishedGame(200, nextStart_);
        game.resize(7); // two turns in
        pentaro::testing::record(store, game);
    }

    const GameStatistics stats = store.statistics();
    QVERIFY(!stats.readFailed);
    QCOMPARE(stats.gamesPlayed, int(finished.size()) + left);
    QCOMPARE(stats.gamesFinished, int(finished.size()));
    QCOMPARE(stats.bestScore, best);
    QCOMPARE(stats.averageScore, average);
    QCOMPARE(stats.medianScore, median);
    QCOMPARE(scoresOf(stats.topTen), topTen);
    QCOMPARE(QList<int>(stats.histogram.begin(), stats.histogram.end()), histogram);
    QCOMPARE(stats.histogramBinWidth, 25);
    // Game by game, in the order played.
    QCOMPARE(stats.gamesPerPoint, 1);
    QCOMPARE(stats.trend.size(), std::size_t(finished.size()));
    for (std::size_t i = 0; i < stats.trend.size(); ++i) {
        QCOMPARE(stats.trend[i].game, double(i + 1));
        QCOMPARE(stats.trend[i].score, double(finished[qsizetype(i)]));
        QVERIFY(!stats.trend[i].skill);
    }
}

void TestGameStatistics::noFinishedGame()
{
    GameStore store;
    store.open(path());
    std::vector<pentaro::JournalEntry> game = pentaro::testing::finishedGame(200, nextStart_);
    game.resize(10);
    pentaro::testing::record(store, game);
    const GameStatistics stats = store.statistics();
    QVERIFY(!stats.readFailed);
    QCOMPARE(stats.gamesPlayed, 1);
    QCOMPARE(stats.gamesFinished, 0);
    QCOMPARE(stats.bestScore, qint64(0));
    QVERIFY(stats.topTen.empty());
    QVERIFY(stats.trend.empty());
    QVERIFY(stats.histogram.empty());
    QVERIFY(!stats.averageSkill);
}

void TestGameStatistics::blocksPastAThousandGames_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("perPoint");
    QTest::newRow("a thousand: each its own point") << 1000 << 1;
    QTest::newRow("one more: blocks of ten") << 1001 << 10;
    QTest::newRow("2,345: blocks of ten, the last one short") << 2345 << 10;
    QTest::newRow("12,000: blocks of a hundred") << 12000 << 100;
}

// No chart draws more than a thousand points: past that, each stands for a
// block of games, its score the block's average, at the block's middle.
void TestGameStatistics::blocksPastAThousandGames()
{
    QFETCH(int, games);
    QFETCH(int, perPoint);
    {
        GameStore store;
        store.open(path());
    }
    QList<int> scores;
    for (int g = 0; g < games; ++g)
        scores << 50 + (g * 37) % 250;
    insertGames(scores);
    GameStore store;
    store.open(path());
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesFinished, games);
    QCOMPARE(stats.gamesPerPoint, perPoint);
    QVERIFY(stats.trend.size() <= std::size_t(trendPointsAtMost));
    QCOMPARE(int(stats.trend.size()), (games + perPoint - 1) / perPoint);
    int counted = 0;
    for (const TrendPoint& point : stats.trend) {
        double sum = 0;
        for (int g = counted; g < counted + point.games; ++g)
            sum += scores[g];
        QCOMPARE(point.game, counted + 1 + (point.games - 1) / 2.0);
        QCOMPARE(point.score, sum / point.games);
        counted += point.games;
    }
    QCOMPARE(counted, games);
    QCOMPARE(stats.trend.back().games, games % perPoint == 0 ? perPoint : games % perPoint);
}

// A practice game, finished or not, is in no count, no figure, no list.
void TestGameStatistics::practiceGamesCountNowhere()
{
    GameStore store;
    store.open(path());
    recordGames(store, {150, 200});
    const qint64 original = store.finishedGames().front().id;
    insertGames({290, 5}, original);
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesPlayed, 2);
    QCOMPARE(stats.gamesFinished, 2);
    QCOMPARE(stats.bestScore, qint64(200));
    QCOMPARE(stats.averageScore, 175.0);
    QCOMPARE(scoresOf(stats.topTen), (QList<qint64>{200, 150}));
    QCOMPARE(stats.trend.size(), std::size_t(2));
    QCOMPARE(store.finishedGames().size(), std::size_t(2));
    for (const GameOrder order : {GameOrder::ByDate, GameOrder::ByScore})
        QCOMPARE(listed(store.listedGames(order, false, 0, 10)), (QList<qint64>{200, 150}));
    QVERIFY(store.unreviewedGames(1000, 10).size() == 2);
}

// Each review kept adds its skill figure to its game's point and to the
// average; a game's review is kept once.
void TestGameStatistics::skillOfTheReviewsKept()
{
    GameStore store;
    store.open(path());
    recordGames(store, {150, 200, 250});
    const StoredRows<ListedGame> games = store.listedGames(GameOrder::ByDate, true, 0, 10);
    QCOMPARE(games.size(), std::size_t(3));
    QVERIFY(store.keepReview(games[0].id, reviewLosing(120, 150)));
    QVERIFY(store.keepReview(games[2].id, reviewLosing(30, 250)));
    QVERIFY(store.keepReview(games[2].id, reviewLosing(999, 250))); // kept already
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.reviewsKept, 2);
    QCOMPARE(stats.trend[0].skill, std::optional<double>(1.20));
    QCOMPARE(stats.trend[1].skill, std::optional<double>());
    QCOMPARE(stats.trend[2].skill, std::optional<double>(0.30));
    QCOMPARE(stats.averageSkill, std::optional<double>(0.75));
    const StoredRows<ListedGame> again = store.listedGames(GameOrder::ByDate, true, 0, 10);
    QVERIFY(again[0].skill && again[2].skill && !again[1].skill);
    QCOMPARE(again[2].skill->decisions, 40);
    QCOMPARE(again[2].skill->atBestPlay, 30);
    QCOMPARE(pentaro::hundredthsOf(again[2].skill->lostPerDecision()), pentaro::Hundredths(30));
}

void TestGameStatistics::everyGameListedInEachOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<qint64>>("scores");
    // Played: 150, 220, 180, 220, 90; skill (hundredths) 50, 10, -, 80, 200.
    QTest::newRow("newest first") << int(GameOrder::ByDate) << false << 0
                                  << QList<qint64>{90, 220, 180, 220, 150};
    QTest::newRow("oldest first, from the third")
        << int(GameOrder::ByDate) << true << 2 << QList<qint64>{180, 220, 90};
    QTest::newRow("best score first; ties: the newer first")
        << int(GameOrder::ByScore) << false << 0 << QList<qint64>{220, 220, 180, 150, 90};
    QTest::newRow("lowest score first")
        << int(GameOrder::ByScore) << true << 0 << QList<qint64>{90, 150, 180, 220, 220};
    QTest::newRow("best played first, only the reviewed")
        << int(GameOrder::BySkill) << true << 0 << QList<qint64>{220, 150, 220, 90};
    QTest::newRow("worst played first")
        << int(GameOrder::BySkill) << false << 1 << QList<qint64>{220, 150, 220};
}

void TestGameStatistics::everyGameListedInEachOrder()
{
    QFETCH(int, order);
    QFETCH(bool, ascending);
    QFETCH(int, offset);
    QFETCH(QList<qint64>, scores);
    GameStore store;
    store.open(path());
    recordGames(store, {150, 220, 180, 220, 90});
    const StoredRows<ListedGame> byDate = store.listedGames(GameOrder::ByDate, true, 0, 10);
    const std::array<int, 5> skill = {50, 10, -1, 80, 200};
    for (std::size_t g = 0; g < byDate.size(); ++g) {
        if (skill[g] >= 0)
            QVERIFY(store.keepReview(byDate[g].id, reviewLosing(skill[g], byDate[g].finalScore)));
    }
    const StoredRows<ListedGame> games = store.listedGames(GameOrder(order), ascending, offset, 10);
    QVERIFY(!games.readFailed());
    QCOMPARE(listed(games), scores);
    // Pages follow on: a page of two and the rest make the whole.
    const StoredRows<ListedGame> first = store.listedGames(GameOrder(order), ascending, offset, 2);
    const StoredRows<ListedGame> rest =
        store.listedGames(GameOrder(order), ascending, offset + 2, 10);
    QCOMPARE(listed(first) + listed(rest), scores);
}

// Newest first, below a number, so that a walk back through the history
// reads each game once.
void TestGameStatistics::gamesStillToReview()
{
    GameStore store;
    store.open(path());
    recordGames(store, {100, 110, 120, 130, 140});
    const StoredRows<ListedGame> games = store.listedGames(GameOrder::ByDate, true, 0, 10);
    QVERIFY(store.keepReview(games[3].id, reviewLosing(20, 130)));
    const StoredRows<UnreviewedGame> newest = store.unreviewedGames(1'000'000, 2);
    QCOMPARE(newest.size(), std::size_t(2));
    QCOMPARE(newest[0].number, qint64(5));
    QCOMPARE(newest[1].number, qint64(3));
    const StoredRows<UnreviewedGame> older = store.unreviewedGames(newest.back().number, 10);
    QCOMPARE(older.size(), std::size_t(2));
    QCOMPARE(older[0].number, qint64(2));
    QCOMPARE(older[1].id, games[0].id);
}

// Reviews are kept together or not at all: while another program holds the
// file, none is kept and the player is told once, naming the file; once it
// lets go, the same reviews are kept.
void TestGameStatistics::reviewsKeptAllOrNone()
{
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    recordGames(store, {100, 110, 120});
    std::vector<KeptReview> reviews;
    for (const ListedGame& game : store.listedGames(GameOrder::ByDate, true, 0, 10))
        reviews.push_back({.gameId = game.id, .summary = reviewLosing(40, game.finalScore)});
    {
        FileLook other(path());
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(!store.keepReviews(reviews));
        QCOMPARE(problems.count(), 1);
        QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())),
                 qPrintable(store.problem()));
        other.exec(QStringLiteral("ROLLBACK"));
    }
    QCOMPARE(store.statistics().reviewsKept, 0);
    QCOMPARE(store.unreviewedGames(1000, 10).size(), std::size_t(3));
    QVERIFY(store.keepReviews(reviews));
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.reviewsKept, 3);
    QVERIFY(stats.averageSkill && qFuzzyCompare(*stats.averageSkill, 0.40));
}

// A file the program before wrote (its one step): the step numbers its
// finished games in the order they ended and counts them, the same figures
// as games recorded now.
void TestGameStatistics::historyOfTheProgramBefore()
{
    const QList<qint64> ended = {5000, 1000, 3000, 2000, 4000};
    const QList<int> scores = {120, 250, 90, 180, 180};
    {
        FileLook look(path());
        for (const char* sql :
             {"CREATE TABLE games (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL,"
              " ended_ms INTEGER NOT NULL DEFAULT 0, ending INTEGER NOT NULL DEFAULT 0,"
              " final_score INTEGER NOT NULL DEFAULT 0, final_sheet TEXT, owner TEXT)",
              "CREATE TABLE entries (game_id INTEGER NOT NULL REFERENCES games(id),"
              " seq INTEGER NOT NULL, action INTEGER NOT NULL, at_ms INTEGER NOT NULL,"
              " dice TEXT NOT NULL, marks TEXT NOT NULL, rolls_left INTEGER NOT NULL,"
              " choice TEXT NOT NULL, category INTEGER NOT NULL, points INTEGER NOT NULL,"
              " PRIMARY KEY (game_id, seq)) WITHOUT ROWID",
              "CREATE INDEX games_by_ending ON games"
              " (ending, ended_ms, id, final_score, started_ms)",
              "INSERT INTO games (started_ms, ending, final_score) VALUES (1, 2, 77)",
              "PRAGMA user_version = 1"})
            QVERIFY2(look.exec(QLatin1String(sql)), sql);
        for (qsizetype g = 0; g < ended.size(); ++g) {
            QSqlQuery insert(look.db());
            insert.prepare(QStringLiteral("INSERT INTO games (started_ms, ended_ms, ending,"
                                          " final_score) VALUES (?, ?, 1, ?)"));
            insert.addBindValue(ended[g] - 500);
            insert.addBindValue(ended[g]);
            insert.addBindValue(scores[g]);
            QVERIFY(insert.exec());
        }
    }
    GameStore store;
    store.open(path());
    QCOMPARE(store.problem(), QString());
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesPlayed, 6);
    QCOMPARE(stats.gamesFinished, 5);
    QCOMPARE(stats.averageScore, 164.0);
    QCOMPARE(stats.medianScore, 180.0);
    QCOMPARE(scoresOf(stats.topTen), (QList<qint64>{250, 180, 180, 120, 90}));
    QCOMPARE(QList<int>(stats.histogram.begin(), stats.histogram.end()),
             (QList<int>{0, 0, 0, 1, 1, 0, 0, 2, 0, 0, 1}));
    // In the order they ended: 1000, 2000, 3000, 4000, 5000.
    QList<double> trend;
    for (const TrendPoint& point : stats.trend)
        trend << point.score;
    QCOMPARE(trend, (QList<double>{250, 180, 90, 180, 120}));
    // A game finished now follows them.
    recordGames(store, {200});
    QCOMPARE(store.statistics().trend.back().game, 6.0);
    QCOMPARE(store.statistics().trend.back().score, 200.0);
}

void TestGameStatistics::failedReadShowsNothing()
{
    // Whatever came with it, a read that failed is not taken for the
    // player's history.
    StatisticsRows rows{.gamesPlayed = 5,
                        .bins = {{.bin = 8, .games = 2, .scoreSum = 450}},
                        .topTen = {{.id = 1, .finalScore = 250}},
                        .middle = {200, 250},
                        .trend = {{.games = 2, .scoreSum = 450}}};
    rows.problem = QStringLiteral("The game history could not be read");
    const GameStatistics stats = storage::statisticsOf(rows);
    QVERIFY(stats.readFailed);
    QCOMPARE(stats.gamesPlayed, 0);
    QCOMPARE(stats.gamesFinished, 0);
    QVERIFY(stats.topTen.empty());
    QVERIFY(stats.histogram.empty());
    QVERIFY(stats.trend.empty());
}

QTEST_GUILESS_MAIN(TestGameStatistics)
#include "tst_game_statistics.moc"
