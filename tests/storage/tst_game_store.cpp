// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game store on a real SQLite file: every entry is in the file the
// moment it is recorded and reads back the same; games end as finished,
// abandoned or left; an unfinished game is claimed by one program only; the
// statistics are worked out over finished games. Without its back end to
// load, the store keeps the game going and says so once.
#include "storage/game_store.h"
#include "tests/storage/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;
using pentaro::testing::JournalPlayer;
using storage::testing::FileLook;
using storage::testing::play;
using storage::testing::RecordedPlay;
using storage::testing::TickingClock;

class TestGameStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keepsEachEntryAsItHappens();
    void endsGames_data();
    void endsGames();
    void claimsTheGameLeftUnfinished();
    void neverClaimsARunningProgramsGame();
    void claimsTheNewestOfTwoLeftGames_data();
    void claimsTheNewestOfTwoLeftGames();
    void statistics_data();
    void statistics();
    void goesOnWithoutItsBackEnd_data();
    void goesOnWithoutItsBackEnd();

private:
    QString path() const { return dir_->filePath(QStringLiteral("pentaro.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestGameStore::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestGameStore::keepsEachEntryAsItHappens()
{
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QVERIFY2(store.isSaving(), qPrintable(store.problem()));
    RecordedPlay recorded(store, 7);
    recorded.player.startGame();
    // Another program reading the file sees every entry once recorded.
    GameStore reader;
    reader.open(path());
    while (!recorded.player.finished()) {
        recorded.player.step();
        QCOMPARE(reader.journalOf(store.currentGameId()), recorded.journal.currentGame());
    }
    const auto stored = reader.journalOf(store.currentGameId());
    const pentaro::ReplayedGame replayed = pentaro::replay(stored);
    QVERIFY(replayed.finished);
    for (int n = 1; n <= pentaro::categoryCount; ++n)
        QCOMPARE(replayed.sheet.category(n), recorded.player.sheet().category(n));
    const auto finished = reader.finishedGames();
    QCOMPARE(finished.size(), size_t(1));
    QCOMPARE(finished[0].finalScore, recorded.player.grandTotal());
    QCOMPARE(finished[0].endedMs, stored.back().atMs);
    FileLook look(path());
    const QString sheet = look.value(QStringLiteral("SELECT final_sheet FROM games")).toString();
    QVERIFY2(sheet.endsWith(QStringLiteral("gt=%1;").arg(recorded.player.grandTotal())),
             qPrintable(sheet));
    QCOMPARE(problems.count(), 0);
}

void TestGameStore::endsGames_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("resumable");
    QTest::newRow("sheet complete") << "finish" << int(GameEnding::Finished) << false;
    QTest::newRow("abandoned for a new game")
        << "abandon" << int(GameEnding::AbandonedForNewGame) << false;
    QTest::newRow("new game with no abandon first")
        << "new game" << int(GameEnding::AbandonedForNewGame) << false;
    QTest::newRow("program ended by the player") << "exit" << int(GameEnding::Left) << true;
    QTest::newRow("program gone without a word") << "crash" << int(GameEnding::InProgress) << true;
}

void TestGameStore::endsGames()
{
    QFETCH(QString, how);
    QFETCH(int, ending);
    QFETCH(bool, resumable);
    qint64 firstGame = 0;
    std::int64_t totalWhenEnded = 0;
    {
        GameStore store;
        store.open(path());
        RecordedPlay recorded(store, 11);
        recorded.player.startGame();
        firstGame = store.currentGameId();
        recorded.play(how == u"finish" ? -1 : 40);
        totalWhenEnded = recorded.player.grandTotal();
        if (how == u"abandon")
            recorded.player.abandon();
        else if (how == u"new game")
            recorded.player.startGame();
        else if (how == u"exit")
            store.programEnding();
    }
    FileLook look(path());
    const QVariantList id{firstGame};
    QCOMPARE(look.value(QStringLiteral("SELECT ending FROM games WHERE id = ?"), id).toInt(),
             ending);
    if (ending != int(GameEnding::InProgress)) {
        QCOMPARE(look.value(QStringLiteral("SELECT final_score FROM games WHERE id = ?"), id)
                     .toLongLong(),
                 totalWhenEnded);
        QVERIFY(
            look.value(QStringLiteral("SELECT ended_ms FROM games WHERE id = ?"), id).toLongLong() >
            0);
    }
    GameStore next;
    next.open(path());
    const auto claimed = next.claimGameInProgress();
    // A game ended for a new one leaves that new one to take up.
    QCOMPARE(claimed.has_value(), resumable || how == u"abandon" || how == u"new game");
    QCOMPARE(next.currentGameId() == firstGame, resumable);
}

void TestGameStore::claimsTheGameLeftUnfinished()
{
    std::vector<pentaro::JournalEntry> leftAs;
    {
        GameStore store;
        store.open(path());
        RecordedPlay recorded(store, 3);
        recorded.player.startGame();
        recorded.play(25);
        store.programEnding();
        leftAs = recorded.journal.currentGame();
    }
    GameStore store;
    store.open(path());
    const auto claimed = store.claimGameInProgress();
    QVERIFY(claimed);
    QCOMPARE(*claimed, leftAs);
    QCOMPARE(claimed->front().action, pentaro::PlayAction::NewGame);
    // Play goes on into the same stored game, to its end.
    RecordedPlay resumed(store, 4);
    resumed.clock.now = leftAs.back().atMs;
    resumed.player.resume(*claimed);
    resumed.play();
    QCOMPARE(store.journalOf(store.currentGameId()), resumed.journal.currentGame());
    const auto finished = store.finishedGames();
    QCOMPARE(finished.size(), size_t(1));
    QCOMPARE(finished[0].finalScore, resumed.player.grandTotal());
    QVERIFY(!store.claimGameInProgress());
}

void TestGameStore::neverClaimsARunningProgramsGame()
{
    // Two programs each leave a game; while one still runs, only the other's
    // game is free, and it goes to one claimant only. Both journals read one
    // clock, so the second program's game starts after the first one's.
    TickingClock clock;
    auto running = std::make_unique<GameStore>();
    running->open(path());
    pentaro::GameJournal runningJournal(clock);
    runningJournal.setListener(running.get());
    JournalPlayer runningPlayer(runningJournal, 1);
    runningPlayer.startGame();
    play(runningPlayer, 10);
    qint64 leftGame = 0;
    {
        GameStore gone;
        gone.open(path());
        pentaro::GameJournal journal(clock);
        journal.setListener(&gone);
        JournalPlayer player(journal, 2);
        player.startGame();
        play(player, 10);
        leftGame = gone.currentGameId();
    }
    GameStore first;
    first.open(path());
    GameStore second;
    second.open(path());
    QVERIFY(first.claimGameInProgress());
    QCOMPARE(first.currentGameId(), leftGame);
    QVERIFY(!second.claimGameInProgress());
    // Once the running program ends, its game is free.
    const qint64 runningGame = running->currentGameId();
    running.reset();
    QVERIFY(second.claimGameInProgress());
    QCOMPARE(second.currentGameId(), runningGame);
}

void TestGameStore::claimsTheNewestOfTwoLeftGames_data()
{
    QTest::addColumn<bool>("olderLeftByPlayer"); // File > Exit; else the program was gone
    QTest::addColumn<bool>("newerLeftByPlayer");
    QTest::newRow("both left by the player") << true << true;
    QTest::newRow("both programs gone") << false << false;
    QTest::newRow("the older left, the newer's program gone") << true << false;
    QTest::newRow("the older's program gone, the newer left") << false << true;
}

void TestGameStore::claimsTheNewestOfTwoLeftGames()
{
    QFETCH(bool, olderLeftByPlayer);
    QFETCH(bool, newerLeftByPlayer);
    // Two programs run at once, each with a game of its own, the second
    // begun after the first (both journals read one clock); then both end.
    TickingClock clock;
    std::vector<pentaro::JournalEntry> older, newer;
    qint64 olderGame = 0, newerGame = 0;
    {
        GameStore first;
        first.open(path());
        pentaro::GameJournal firstJournal(clock);
        firstJournal.setListener(&first);
        JournalPlayer firstPlayer(firstJournal, 5);
        firstPlayer.startGame();
        play(firstPlayer, 12);
        GameStore second;
        second.open(path());
        QVERIFY2(!second.claimGameInProgress(), "the first program still holds its game");
        pentaro::GameJournal secondJournal(clock);
        secondJournal.setListener(&second);
        JournalPlayer secondPlayer(secondJournal, 6);
        secondPlayer.startGame();
        play(secondPlayer, 20);
        older = firstJournal.currentGame();
        newer = secondJournal.currentGame();
        olderGame = first.currentGameId();
        newerGame = second.currentGameId();
        if (olderLeftByPlayer)
            first.programEnding();
        if (newerLeftByPlayer)
            second.programEnding();
    }
    QVERIFY(older.front().atMs < newer.front().atMs);
    // The next program goes on with the game played last; one after it
    // with the other.
    GameStore next;
    next.open(path());
    const auto claimed = next.claimGameInProgress();
    QVERIFY(claimed);
    QCOMPARE(next.currentGameId(), newerGame);
    QCOMPARE(*claimed, newer);
    GameStore after;
    after.open(path());
    const auto claimedAfter = after.claimGameInProgress();
    QVERIFY(claimedAfter);
    QCOMPARE(after.currentGameId(), olderGame);
    QCOMPARE(*claimedAfter, older);
}

using Finished = QList<QPair<qint64, qint64>>; // (ended ms, score), in the order they are stored

void TestGameStore::statistics_data()
{
    QTest::addColumn<Finished>("games");
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<double>("median");
    QTest::addColumn<QList<qint64>>("topTenEnds"); // the ended ms of the top ten, in order
    QTest::addColumn<QList<int>>("histogram");

    QTest::newRow("none finished") << Finished{} << 2 << 0.0 << QList<qint64>{} << QList<int>{};
    QTest::newRow("one") << Finished{{5000, 180}} << 0 << 180.0 << QList<qint64>{5000}
                         << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
    // Stored out of time order: the statistics put them in time order.
    QTest::newRow("even count, ties earlier first")
        << Finished{{4000, 200}, {1000, 100}, {3000, 200}, {2000, 24}} << 1 << 150.0
        << QList<qint64>{3000, 4000, 1000, 2000} << QList<int>{1, 0, 0, 0, 1, 0, 0, 0, 2};
    Finished twelve;
    QList<int> histogram(13, 0);
    for (int i = 0; i < 12; ++i) {
        twelve.append({1000 * (i + 1), 25 * i});
        ++histogram[i];
    }
    QTest::newRow("more than ten")
        << twelve << 0 << 137.5
        << QList<qint64>{12000, 11000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000}
        << histogram.mid(0, 12);
}

void TestGameStore::statistics()
{
    QFETCH(Finished, games);
    QFETCH(int, unfinished);
    QFETCH(double, median);
    QFETCH(QList<qint64>, topTenEnds);
    QFETCH(QList<int>, histogram);
    GameStore store;
    store.open(path());
    {
        FileLook look(path());
        for (const auto& [ended, score] : games) {
            QSqlQuery insert(look.db());
            insert.prepare(QStringLiteral("INSERT INTO games (started_ms, ended_ms, ending,"
                                          " final_score) VALUES (?, ?, ?, ?)"));
            insert.addBindValue(ended - 500);
            insert.addBindValue(ended);
            insert.addBindValue(int(GameEnding::Finished));
            insert.addBindValue(score);
            QVERIFY(insert.exec());
        }
        for (int i = 0; i < unfinished; ++i)
            QVERIFY(look.exec(QStringLiteral("INSERT INTO games (started_ms, final_score, ending)"
                                             " VALUES (1, 999, 2)")));
    }
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesPlayed, int(games.size()) + unfinished);
    QCOMPARE(stats.gamesFinished, int(games.size()));
    qint64 best = 0;
    double sum = 0;
    for (const auto& game : games) {
        best = std::max(best, game.second);
        sum += double(game.second);
    }
    QCOMPARE(stats.bestScore, best);
    QCOMPARE(stats.averageScore, games.isEmpty() ? 0.0 : sum / double(games.size()));
    QCOMPARE(stats.medianScore, median);
    QList<qint64> ends;
    for (const GameSummary& game : stats.topTen)
        ends.append(game.endedMs);
    QCOMPARE(ends, topTenEnds);
    QCOMPARE(QList<int>(stats.histogram.begin(), stats.histogram.end()), histogram);
    QCOMPARE(stats.trend.size(), size_t(games.size()));
    const auto newestFirst = store.finishedGames();
    QVERIFY(std::is_sorted(
        newestFirst.begin(), newestFirst.end(),
        [](const GameSummary& a, const GameSummary& b) { return a.endedMs > b.endedMs; }));
}

void TestGameStore::goesOnWithoutItsBackEnd_data()
{
    QTest::addColumn<QByteArray>("fileInFolder"); // empty: the folder holds nothing
    // What the problem names, under the test's folder: the folder or the file.
    QTest::addColumn<QString>("named");
    const QString folder = QStringLiteral("libs");
    QTest::newRow("folder without it") << QByteArray() << folder;
    QTest::newRow("file that is not a library")
        << QByteArray("not a library") << folder + u'/' + GameStore::backendFile();
}

void TestGameStore::goesOnWithoutItsBackEnd()
{
    QFETCH(QByteArray, fileInFolder);
    QFETCH(QString, named);
    const QString folder = dir_->filePath(QStringLiteral("libs"));
    QVERIFY(QDir().mkpath(folder));
    if (!fileInFolder.isEmpty()) {
        QFile file(QDir(folder).filePath(GameStore::backendFile()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileInFolder);
    }
    GameStore store(QStringList{folder});
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QCOMPARE(problems.count(), 1);
    const QString problem = problems.at(0).at(0).toString();
    QCOMPARE(store.problem(), problem);
    QVERIFY2(problem.contains(GameStore::backendFile()) &&
                 problem.contains(QDir::toNativeSeparators(dir_->filePath(named))),
             qPrintable(problem));
    QVERIFY(!store.isSaving());
    // A whole game goes through it, and ends, as if nothing were wrong.
    RecordedPlay recorded(store, 3);
    recorded.player.startGame();
    recorded.play(20);
    QVERIFY(!store.claimGameInProgress());
    store.programEnding();
    recorded.play();
    QVERIFY(recorded.player.finished());
    QCOMPARE(store.currentGameId(), 0);
    QCOMPARE(store.statistics().gamesPlayed, 0);
    QVERIFY(store.statistics().topTen.empty());
    QVERIFY(store.finishedGames().empty());
    QVERIFY(store.journalOf(1).empty());
    QVERIFY(!QFile::exists(path()));
    // Opened again, it is still the same problem, not told twice.
    store.open(path());
    QCOMPARE(problems.count(), 1);
    QCOMPARE(store.problem(), problem);
}

QTEST_GUILESS_MAIN(TestGameStore)
#include "tst_game_store.moc"
