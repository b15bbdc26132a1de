// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics worked out from the rows the store reads, without a store:
// the counts, the best, average and median scores, the ten best games (ties:
// the earlier first), every score in the order the games ended whatever
// order the rows come in, the spread in bands of 25, and a failed read that
// shows nothing.
#include "storage/game_statistics.h"

#include <QTest>

using storage::GameEnding;
using storage::GameStatistics;
using storage::GameSummary;
using storage::StatisticsRows;

namespace {

// Finished games given as "id:score@endedMs", in the order the rows come.
StatisticsRows rowsOf(int gamesPlayed, const QStringList& finished)
{
    StatisticsRows rows{.gamesPlayed = gamesPlayed};
    for (const QString& game : finished) {
        const QStringList idAndRest = game.split(u':');
        const QStringList scoreAndEnd = idAndRest[1].split(u'@');
        rows.finished.push_back({.id = idAndRest[0].toLongLong(),
                                 .startedMs = scoreAndEnd[1].toLongLong() - 60'000,
                                 .endedMs = scoreAndEnd[1].toLongLong(),
                                 .ending = GameEnding::Finished,
                                 .finalScore = scoreAndEnd[0].toLongLong()});
    }
    return rows;
}

QList<qint64> idsOf(const std::vector<GameSummary>& games)
{
    QList<qint64> ids;
    for (const GameSummary& game : games)
        ids << game.id;
    return ids;
}

} // namespace

class TestGameStatistics : public QObject {
    Q_OBJECT
private slots:
    void fromTheRows_data();
    void fromTheRows();
    void noFinishedGame();
    void failedReadShowsNothing();
};

void TestGameStatistics::fromTheRows_data()
{
    QTest::addColumn<int>("played");
    QTest::addColumn<QStringList>("finished");
    QTest::addColumn<qint64>("best");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("median");
    QTest::addColumn<QList<qint64>>("topTen");   // ids, best first
    QTest::addColumn<QList<qint64>>("overTime"); // scores, in the order the games ended
    QTest::addColumn<QList<int>>("histogram");   // bands of 25 from 0

    QTest::newRow("one game") << 1 << QStringList{"1:180@1000"} << qint64(180) << 180.0 << 180.0
                              << QList<qint64>{1} << QList<qint64>{180}
                              << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("odd count, rows out of order")
        << 4 << QStringList{"3:90@3000", "1:120@1000", "2:250@2000"} << qint64(250) << 460.0 / 3
        << 120.0 << QList<qint64>{2, 1, 3} << QList<qint64>{120, 250, 90}
        << QList<int>{0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    QTest::newRow("even count: the middle two")
        << 4 << QStringList{"1:100@1", "2:300@2", "3:200@3", "4:150@4"} << qint64(300) << 187.5
        << 175.0 << QList<qint64>{2, 3, 4, 1} << QList<qint64>{100, 300, 200, 150}
        << QList<int>{0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1};
    QTest::newRow("ties: the game that ended first, then the lower id")
        << 4 << QStringList{"4:200@50", "2:200@40", "3:200@40", "1:100@10"} << qint64(200) << 175.0
        << 200.0 << QList<qint64>{2, 3, 4, 1} << QList<qint64>{100, 200, 200, 200}
        << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 3};
    QTest::newRow("a band's edges")
        << 3 << QStringList{"1:24@1", "2:25@2", "3:0@3"} << qint64(25) << 49.0 / 3 << 24.0
        << QList<qint64>{2, 1, 3} << QList<qint64>{24, 25, 0} << QList<int>{2, 1};
    QTest::newRow("twelve games, ten shown")
        << 14 << QStringList{"1:100@1", "2:210@2", "3:110@3", "4:200@4",   "5:120@5",   "6:190@6",
                             "7:130@7", "8:180@8", "9:140@9", "10:170@10", "11:150@11", "12:160@12"}
        << qint64(210) << 155.0 << 155.0 << QList<qint64>{2, 4, 6, 8, 10, 12, 11, 9, 7, 5}
        << QList<qint64>{100, 210, 110, 200, 120, 190, 130, 180, 140, 170, 150, 160}
        << QList<int>{0, 0, 0, 0, 3, 2, 3, 2, 2};
}

void TestGameStatistics::fromTheRows()
{
    QFETCH(int, played);
    QFETCH(QStringList, finished);
    QFETCH(qint64, best);
    QFETCH(double, average);
    QFETCH(double, median);
    QFETCH(QList<qint64>, topTen);
    QFETCH(QList<qint64>, overTime);
    QFETCH(QList<int>, histogram);

    const GameStatistics stats = storage::statisticsOf(rowsOf(played, finished));
    QVERIFY(!stats.readFailed);
    QCOMPARE(stats.gamesPlayed, played);
    QCOMPARE(stats.gamesFinished, int(finished.size()));
    QCOMPARE(stats.bestScore, best);
    QCOMPARE(stats.averageScore, average);
    QCOMPARE(stats.medianScore, median);
    QCOMPARE(idsOf(stats.topTen), topTen);
    QList<qint64> scores;
    qint64 lastEnded = 0;
    for (const auto& [endedMs, score] : stats.finishedScoresOverTime) {
        QVERIFY(endedMs >= lastEnded);
        lastEnded = endedMs;
        scores << score;
    }
    QCOMPARE(scores, overTime);
    QCOMPARE(QList<int>(stats.histogram.begin(), stats.histogram.end()), histogram);
    QCOMPARE(stats.histogramBinWidth, 25);
}

void TestGameStatistics::noFinishedGame()
{
    const GameStatistics stats = storage::statisticsOf(rowsOf(3, {}));
    QVERIFY(!stats.readFailed);
    QCOMPARE(stats.gamesPlayed, 3);
    QCOMPARE(stats.gamesFinished, 0);
    QCOMPARE(stats.bestScore, qint64(0));
    QVERIFY(stats.topTen.empty());
    QVERIFY(stats.finishedScoresOverTime.empty());
    QVERIFY(stats.histogram.empty());
}

void TestGameStatistics::failedReadShowsNothing()
{
    // Whatever came with it, a read that failed is not taken for the
    // player's history.
    StatisticsRows rows = rowsOf(5, {"1:200@1", "2:250@2"});
    rows.problem = QStringLiteral("The game history could not be read");
    const GameStatistics stats = storage::statisticsOf(rows);
    QVERIFY(stats.readFailed);
    QCOMPARE(stats.gamesPlayed, 0);
    QCOMPARE(stats.gamesFinished, 0);
    QVERIFY(stats.topTen.empty());
    QVERIFY(stats.histogram.empty());
}

QTEST_GUILESS_MAIN(TestGameStatistics)
#include "tst_game_statistics.moc"
