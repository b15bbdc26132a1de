// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The faults a player's history file can have, each on a real file: garbage,
// cut off, damaged inside behind a sound header, empty, a folder, held by
// another program, from a newer Pentaro, on a read-only disk, on a full
// disk, damaged while the game runs. In every case the store goes on, says
// once what is wrong and where, keeps a damaged file aside, never counts a
// save that did not happen, and never hands out a failed read as no games.
#include "storage/database_file.h"
#include "storage/game_store.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/damaged_history.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace storage;
using storage::testing::FileLook;
using storage::testing::RecordedPlay;
namespace damage = storage::testing;

namespace {

// A small tmpfs mounted on a folder for the life of the object (tests run as
// root; without the right to mount, ok() is false and says why).
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, const QString& options)
        : folder_(folder)
    {
        QDir().mkpath(folder);
        mounted_ = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        options, QStringLiteral("tmpfs"), folder});
    }
    ~TmpfsMount()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool ok() const { return mounted_; }
    const QString& why() const { return why_; }
    bool remount(const QString& options)
    {
        return run({QStringLiteral("-o"), QStringLiteral("remount,") + options, folder_});
    }

private:
    bool run(const QStringList& args)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), args);
        const bool done = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
                          mount.exitCode() == 0;
        why_ = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
        return done;
    }
    QString folder_;
    QString why_;
    bool mounted_ = false;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A history with `games` finished games, then (when `leftAfter` > 0) one
// left by the player after that many moves; closed (its log folded in).
void makeHistory(const QString& path, int games, int leftAfter = 0)
{
    GameStore store;
    store.open(path);
    RecordedPlay recorded(store, 5);
    for (int i = 0; i < games; ++i) {
        recorded.player.startGame();
        recorded.play();
    }
    if (leftAfter > 0) {
        recorded.player.startGame();
        recorded.play(leftAfter);
        store.programEnding();
    }
    QVERIFY(store.waitForWrites());
}

// Every game of a history as a reader reads it: the finished ones' journals
// by id, and the game left unfinished (the newest), if any.
struct HistoryRead {
    std::map<qint64, std::vector<pentaro::JournalEntry>> finished;
    std::vector<pentaro::JournalEntry> left;
};

HistoryRead readHistory(GameStore& store)
{
    HistoryRead read;
    for (const GameSummary& game : store.finishedGames())
        read.finished[game.id] = store.journalOf(game.id);
    if (const auto left = store.claimGameInProgress())
        read.left = *left;
    return read;
}

// The leaf pages of `table`, in the file's order.
std::vector<qint64> leafPagesOf(const QString& path, const QString& table)
{
    FileLook look(path);
    QSqlQuery pages(look.db());
    pages.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf'"
                                 " ORDER BY pageno"));
    pages.addBindValue(table);
    std::vector<qint64> leaves;
    if (pages.exec()) {
        while (pages.next())
            leaves.push_back(pages.value(0).toLongLong());
    }
    return leaves;
}

QStringList damagedFilesIn(const QString& folder)
{
    return QDir(folder)
        .entryList({QStringLiteral("*.damaged-*")}, QDir::Files, QDir::Name)
        .filter(QRegularExpression(QStringLiteral("damaged-[0-9-]+$")));
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void setAsideNeverOverwrites();
    void emptyFileIsUsed();
    void folderInsteadOfFile();
    void heldByAnotherProgram();
    void failedWriteIsRetried();
    void ownersFolderBlocked();
    void newerHistoryIsLeftAlone();
    void readOnlyDisk();
    void fullDisk();
    void failedReadSaysSo_data();
    void failedReadSaysSo();
    void unreadableJournalIsNotClaimed();
    void damagedHistoryIsSalvaged_data();
    void damagedHistoryIsSalvaged();
    void salvageKeepsPracticeGamesApart();
    void impossibleValuesMakeAGameUnreadable_data();
    void impossibleValuesMakeAGameUnreadable();

private:
    QString path() const { return dir_->filePath(QStringLiteral("pentaro.sqlite")); }
    // Plays a whole game into the store; the file holds it all.
    void playsAndKeeps(GameStore& store);
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestStoreFaults::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestStoreFaults::playsAndKeeps(GameStore& store)
{
    RecordedPlay recorded(store, 9);
    recorded.player.startGame();
    recorded.play();
    QVERIFY(store.isSaving());
    GameStore reader;
    reader.open(store.path());
    QCOMPARE(reader.journalOf(store.currentGameId()), recorded.journal.currentGame());
}

void TestStoreFaults::damagedFileIsSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("garbage bytes") << "garbage";
    QTest::newRow("cut off in the middle") << "truncated";
    QTest::newRow("a database header, then garbage") << "header";
    QTest::newRow("pages overwritten behind a sound header") << "pages";
    QTest::newRow("the last page overwritten") << "last page";
}

void TestStoreFaults::damagedFileIsSetAside()
{
    QFETCH(QString, damage);
    if (damage == u"garbage") {
        QByteArray bytes(8192, '\0');
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        write(path(), bytes);
    } else if (damage == u"truncated") {
        makeHistory(path(), 20);
        const QByteArray whole = contents(path());
        QVERIFY(whole.size() > 4 * 4096);
        write(path(), whole.left(whole.size() / 2));
    } else if (damage == u"pages" || damage == u"last page") {
        makeHistory(path(), 30);
        const qint64 page = damage::pageSizeOf(path());
        const qint64 size = QFileInfo(path()).size();
        QVERIFY(page > 0 && size > 8 * page);
        QVERIFY(damage == u"pages" ? damage::overwrite(path(), 4096, 12 * 1024)
                                   : damage::overwrite(path(), size - page, page));
    } else {
        QByteArray bytes("SQLite format 3\0", 16);
        bytes += QByteArray(4096, '\x07');
        write(path(), bytes);
    }
    const QByteArray before = contents(path());
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    // Damage behind a sound header is found by the whole-file check once
    // the store is open, and salvaged at once: nothing is written yet.
    QTRY_COMPARE(damagedFilesIn(dir_->path()).size(), 1);
    const QStringList aside = damagedFilesIn(dir_->path());
    QCOMPARE(contents(dir_->filePath(aside[0])), before);
    QTRY_COMPARE(problems.count(), 1);
    const QString message = problems[0][0].toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path())) && message.contains(aside[0]),
             qPrintable(message));
    QCOMPARE(store.problem(), message);
    playsAndKeeps(store);
    FileLook look(path());
    QCOMPARE(look.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void TestStoreFaults::setAsideNeverOverwrites()
{
    const QByteArray first(5000, 'a');
    const QByteArray second(5000, 'b');
    write(path(), first);
    {
        GameStore store;
        store.open(path());
    }
    {
        GameStore store;
        store.open(path());
    } // a sound file now: nothing set aside
    write(path(), second);
    {
        GameStore store;
        store.open(path());
    }
    const QStringList aside = damagedFilesIn(dir_->path());
    QCOMPARE(aside.size(), 2);
    // Within one second the name takes a number.
    const QString taken = DatabaseFile::damagedName(path());
    write(taken, first);
    const QString next = DatabaseFile::damagedName(path());
    QVERIFY2(next != taken && !QFileInfo::exists(next), qPrintable(next));
    QCOMPARE(
        QSet<QByteArray>({contents(dir_->filePath(aside[0])), contents(dir_->filePath(aside[1]))}),
        QSet<QByteArray>({first, second}));
}

void TestStoreFaults::emptyFileIsUsed()
{
    write(path(), {});
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QCOMPARE(problems.count(), 0);
    QVERIFY(damagedFilesIn(dir_->path()).isEmpty());
    playsAndKeeps(store);
}

void TestStoreFaults::folderInsteadOfFile()
{
    QVERIFY(QDir().mkpath(path()));
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QStringLiteral("folder")),
             qPrintable(store.problem()));
    QVERIFY(!store.isSaving());
    // The game goes on; the folder is left as it was.
    RecordedPlay recorded(store, 2);
    recorded.player.startGame();
    recorded.play();
    QVERIFY(!store.isSaving());
    QCOMPARE(problems.count(), 1);
    QVERIFY(QFileInfo(path()).isDir());
    QVERIFY(QDir(path()).isEmpty());
}

void TestStoreFaults::heldByAnotherProgram()
{
    makeHistory(path(), 1);
    FileLook other(path());
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QStringLiteral("another program")),
             qPrintable(store.problem()));
    QVERIFY(!store.isSaving());
    // The past games are still there to see, and nothing is set aside.
    QCOMPARE(store.statistics().gamesFinished, 1);
    QVERIFY(damagedFilesIn(dir_->path()).isEmpty());
    QVERIFY(!store.claimGameInProgress());
    other.exec(QStringLiteral("ROLLBACK"));
}

void TestStoreFaults::failedWriteIsRetried()
{
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    RecordedPlay recorded(store, 6);
    recorded.player.startGame();
    recorded.play(5);
    QVERIFY(store.waitForWrites());
    FileLook other(path());
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    recorded.play(2);
    QVERIFY(!store.waitForWrites());
    QVERIFY(!store.isSaving());
    QCOMPARE(problems.count(), 1);
    // Said in plain words, naming the file; not in the driver's.
    const QString stopped = store.problem();
    QVERIFY2(stopped.contains(QDir::toNativeSeparators(path())) &&
                 stopped.contains(QStringLiteral("held by another program")) &&
                 !stopped.contains(QStringLiteral("locked")) &&
                 !stopped.contains(QStringLiteral("Unable")),
             qPrintable(stopped));
    QCOMPARE(store.journalOf(store.currentGameId()).size(), size_t(6));
    other.exec(QStringLiteral("ROLLBACK"));
    // The next entry takes the ones that waited with it: nothing is lost,
    // and the player is told that saving goes on.
    recorded.play(1);
    QVERIFY(store.isSaving());
    QVERIFY(store.problem().isEmpty());
    QCOMPARE(store.journalOf(store.currentGameId()), recorded.journal.currentGame());
    QCOMPARE(problems.count(), 2);
    QVERIFY2(problems[1][0].toString().contains(QStringLiteral("saved again")),
             qPrintable(problems[1][0].toString()));
}

void TestStoreFaults::ownersFolderBlocked()
{
    // Where the running programs' locks go, a file stands: the store cannot
    // show that it holds a game, so it holds none.
    makeHistory(path(), 1);
    const QString owners = path() + QStringLiteral(".owners");
    QVERIFY(QDir(owners).removeRecursively());
    write(owners, "not a folder");
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QDir::toNativeSeparators(owners)),
             qPrintable(store.problem()));
    QVERIFY(!store.isSaving());
    QCOMPARE(store.statistics().gamesFinished, 1);
    QVERIFY(!store.claimGameInProgress());
}

void TestStoreFaults::newerHistoryIsLeftAlone()
{
    makeHistory(path(), 2);
    {
        FileLook look(path());
        QVERIFY(look.exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    const QByteArray before = contents(path());
    {
        GameStore store;
        QSignalSpy problems(&store, &GameStore::problemFound);
        store.open(path());
        QCOMPARE(problems.count(), 1);
        QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                     store.problem().contains(QStringLiteral("newer")),
                 qPrintable(store.problem()));
        QVERIFY(!store.isSaving());
        QCOMPARE(store.statistics().gamesFinished, 2);
        RecordedPlay recorded(store, 8);
        recorded.player.startGame();
        recorded.play();
        store.programEnding();
        QCOMPARE(problems.count(), 1);
    }
    QCOMPARE(contents(path()), before);
    QVERIFY(damagedFilesIn(dir_->path()).isEmpty());
}

void TestStoreFaults::readOnlyDisk()
{
    const QString folder = dir_->filePath(QStringLiteral("disk"));
    TmpfsMount disk(folder, QStringLiteral("size=4m"));
    if (!disk.ok())
        QSKIP(qPrintable(QStringLiteral("mounting a tmpfs needs root: ") + disk.why()));
    const QString file = folder + QStringLiteral("/pentaro.sqlite");
    makeHistory(file, 3);
    QVERIFY2(disk.remount(QStringLiteral("ro")), qPrintable(disk.why()));
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(file);
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(file)) &&
                 store.problem().contains(QStringLiteral("read-only")),
             qPrintable(store.problem()));
    QVERIFY(!store.isSaving());
    QCOMPARE(store.statistics().gamesFinished, 3);
    QCOMPARE(store.finishedGames().size(), size_t(3));
    RecordedPlay recorded(store, 8);
    recorded.player.startGame();
    recorded.play(30);
    QVERIFY(!store.isSaving());
    QCOMPARE(problems.count(), 1);
}

void TestStoreFaults::fullDisk()
{
    const QString folder = dir_->filePath(QStringLiteral("disk"));
    TmpfsMount disk(folder, QStringLiteral("size=128k"));
    if (!disk.ok())
        QSKIP(qPrintable(QStringLiteral("mounting a tmpfs needs root: ") + disk.why()));
    const QString file = folder + QStringLiteral("/pentaro.sqlite");
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(file);
    QVERIFY2(store.isSaving(), qPrintable(store.problem()));
    RecordedPlay recorded(store, 10);
    // Every entry is in the file for as long as the store says it is saving.
    std::vector<pentaro::JournalEntry> saved;
    for (int move = 0; move < 100'000 && store.isSaving(); ++move) {
        saved = recorded.journal.currentGame();
        if (recorded.player.finished() || recorded.journal.entries().empty())
            recorded.player.startGame();
        else
            recorded.player.step();
    }
    QVERIFY(!store.isSaving());
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(file)) &&
                 store.problem().contains(QStringLiteral("full")),
             qPrintable(store.problem()));
    if (recorded.journal.currentGame().size() > 1)
        QCOMPARE(store.journalOf(store.currentGameId()), saved);
    // The game goes on; once there is room, what waited is written.
    recorded.play(3);
    QCOMPARE(problems.count(), 1);
    QVERIFY2(disk.remount(QStringLiteral("size=8m")), qPrintable(disk.why()));
    if (recorded.player.finished())
        recorded.player.startGame();
    else
        recorded.player.step();
    QVERIFY(store.isSaving());
    QVERIFY(store.problem().isEmpty());
    QCOMPARE(store.journalOf(store.currentGameId()), recorded.journal.currentGame());
}

void TestStoreFaults::failedReadSaysSo_data()
{
    QTest::addColumn<QString>("read");
    QTest::newRow("statistics") << "statistics";
    QTest::newRow("finished games") << "finished";
    QTest::newRow("a game's journal") << "journal";
}

void TestStoreFaults::failedReadSaysSo()
{
    QFETCH(QString, read);
    makeHistory(path(), 30);
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QVERIFY2(store.isSaving(), qPrintable(store.problem()));
    QVERIFY(store.waitForPageCheck()); // sound when the store opened it
    const qint64 game = store.finishedGames().front().id;
    // Every page but the first (the header and the schema) damaged while the
    // store holds the file.
    const qint64 page = damage::pageSizeOf(path());
    QVERIFY(damage::overwrite(path(), page, QFileInfo(path()).size() - page));
    QVERIFY(damage::writeFromElsewhere(path()));
    const auto failed = [&] {
        if (read == u"statistics") {
            const GameStatistics stats = store.statistics();
            return stats.readFailed && stats.gamesPlayed == 0 && stats.topTen.empty();
        }
        if (read == u"finished") {
            const auto games = store.finishedGames();
            return games.readFailed() && games.empty();
        }
        const auto journal = store.journalOf(game);
        return journal.readFailed() && journal.empty();
    };
    QVERIFY(failed());
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QStringLiteral("could not be read")),
             qPrintable(store.problem()));
    // Told once: the same failure again is not told again.
    QVERIFY(failed());
    QCOMPARE(problems.count(), 1);
}

void TestStoreFaults::unreadableJournalIsNotClaimed()
{
    makeHistory(path(), 3, 7);
    const QString row =
        QStringLiteral("SELECT ending || ':' || ended_ms || ':' || ifnull(owner, '-') FROM games"
                       " WHERE id = (SELECT MAX(id) FROM games)");
    const QVariant before = FileLook(path()).value(row);
    QVERIFY(before.toString().startsWith(QString::number(int(GameEnding::Left)) + u':'));
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QVERIFY2(store.isSaving(), qPrintable(store.problem()));
    QVERIFY(store.waitForPageCheck()); // sound when the store opened it
    // The journal entries cannot be read; the games can.
    QVERIFY(damage::overwritePage(path(), damage::rootPageOf(path(), QStringLiteral("entries"))));
    QVERIFY(damage::writeFromElsewhere(path()));
    QVERIFY(!store.claimGameInProgress());
    QCOMPARE(store.currentGameId(), 0);
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QStringLiteral("could not be read")),
             qPrintable(store.problem()));
    QCOMPARE(FileLook(path()).value(row), before);
}

void TestStoreFaults::damagedHistoryIsSalvaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("leftGameSurvives"); // else it may or may not
    QTest::newRow("1,500 bytes of a page of journal entries") << "entries" << true;
    QTest::newRow("a page of games") << "games" << true;
    QTest::newRow("cut off in the middle of a page") << "cut" << false;
}

void TestStoreFaults::damagedHistoryIsSalvaged()
{
    QFETCH(QString, damage);
    QFETCH(bool, leftGameSurvives);
    constexpr int finishedGames = 300;
    makeHistory(path(), finishedGames, 9);
    if (QTest::currentTestFailed())
        return;
    HistoryRead before;
    {
        GameStore reader;
        reader.open(path());
        before = readHistory(reader);
        reader.programEnding();
    }
    QCOMPARE(before.finished.size(), size_t(finishedGames));
    QVERIFY(!before.left.empty());
    QVERIFY(damage::foldInLog(path()));
    const qint64 page = damage::pageSizeOf(path());
    if (damage == u"cut") {
        const qint64 pages = QFileInfo(path()).size() / page;
        QVERIFY(QFile::resize(path(), (pages * 9 / 10) * page + page / 2));
    } else {
        // A page in the middle of the table, not the last (where the left
        // game's rows are).
        const std::vector<qint64> leaves = leafPagesOf(path(), damage);
        QVERIFY(leaves.size() >= 3);
        const qint64 hit = leaves[leaves.size() / 2];
        QVERIFY(damage == u"entries" ? damage::overwrite(path(), (hit - 1) * page + 500, 1500)
                                     : damage::overwritePage(path(), hit));
    }
    const QByteArray damaged = contents(path());

    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QVERIFY(store.waitForPageCheck());
    const QStringList aside = damagedFilesIn(dir_->path());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(dir_->filePath(aside[0])), damaged);
    QCOMPARE(problems.count(), 1);

    // Every game that can still be read is there as it was, the left one
    // to resume; the others are counted as lost, and the message says how
    // many of each.
    const HistoryRead after = readHistory(store);
    int kept = 0;
    for (const auto& [id, journal] : after.finished) {
        QVERIFY2(before.finished.count(id), qPrintable(QString::number(id)));
        QVERIFY2(journal == before.finished.at(id), qPrintable(QString::number(id)));
        ++kept;
    }
    QCOMPARE(store.statistics().gamesFinished, kept);
    if (leftGameSurvives)
        QVERIFY(!after.left.empty());
    if (!after.left.empty()) {
        QVERIFY(after.left == before.left);
        ++kept;
    }
    const int lost = finishedGames + 1 - kept;
    QVERIFY2(lost >= 1 && kept >= 1, qPrintable(QString::number(kept)));
    const QString message = problems[0][0].toString();
    QVERIFY2(
        message.contains(QDir::toNativeSeparators(path())) && message.contains(aside[0]) &&
            message.contains(QStringLiteral("%1 kept, %2 could not be read").arg(kept).arg(lost)),
        qPrintable(message));
    FileLook look(path());
    QCOMPARE(look.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// A practice game copied out of a damaged history is still practice: it
// keeps where it was played from, stays out of the statistics, and the games
// played for the record are numbered on without it.
void TestStoreFaults::salvageKeepsPracticeGamesApart()
{
    constexpr int recordGames = 60;
    qint64 practiceId = 0;
    qint64 practisedGame = 0;
    {
        GameStore store;
        store.open(path());
        RecordedPlay recorded(store, 5);
        for (int i = 0; i < recordGames; ++i) {
            recorded.player.startGame();
            recorded.play();
            if (i == 0)
                practisedGame = store.currentGameId();
        }
        store.beginPractice({.gameId = practisedGame, .decision = 3});
        recorded.player.startGame();
        recorded.play();
        practiceId = store.currentGameId();
        QVERIFY(store.waitForWrites());
        QCOMPARE(store.statistics().gamesFinished, recordGames);
    }
    QVERIFY(damage::foldInLog(path()));
    // A page of journal entries in the middle: the practice game, played
    // last, is on the last pages.
    const std::vector<qint64> leaves = leafPagesOf(path(), QStringLiteral("entries"));
    QVERIFY(leaves.size() >= 3);
    QVERIFY(damage::overwritePage(path(), leaves[leaves.size() / 2]));

    GameStore store;
    store.open(path());
    QVERIFY(store.waitForPageCheck());
    QCOMPARE(damagedFilesIn(dir_->path()).size(), 1);
    const std::optional<PracticeOrigin> origin = store.practiceOrigin(practiceId);
    QVERIFY(origin);
    QCOMPARE(origin->gameId, practisedGame);
    QCOMPARE(origin->decision, 3);
    const StoredRows<GameSummary> finished = store.finishedGames();
    QVERIFY(finished.size() < size_t(recordGames));
    for (const GameSummary& game : finished)
        QVERIFY(game.id != practiceId);
    QCOMPARE(store.statistics().gamesFinished, int(finished.size()));
    // Numbered 1, 2, ... in the order they were played, with no gap.
    const StoredRows<ListedGame> listed =
        store.listedGames(GameOrder::ByDate, true, 0, recordGames);
    QCOMPARE(listed.size(), finished.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        QCOMPARE(listed[i].number, qint64(i + 1));
        if (i > 0)
            QVERIFY(listed[i].id > listed[i - 1].id);
    }
}

void TestStoreFaults::impossibleValuesMakeAGameUnreadable_data()
{
    QTest::addColumn<QString>("change");
    // An UPDATE of the left game's rows, as a file edited by hand would be.
    QTest::newRow("a face of 7") << "dice = '12735' WHERE seq = 1";
    QTest::newRow("a face of 0 where dice are rolled") << "dice = '10345' WHERE seq = 1";
    QTest::newRow("dice that are not digits") << "dice = '1a345' WHERE seq = 1";
    QTest::newRow("four dice") << "dice = '1234' WHERE seq = 1";
    QTest::newRow("a category of 14") << "category = 14 WHERE action = 4";
    QTest::newRow("a scoring without a category") << "category = 0 WHERE action = 4";
    QTest::newRow("ticks that are not ticks") << "marks = '01201' WHERE seq = 1";
    QTest::newRow("three rolls again left") << "rolls_left = 3 WHERE seq = 1";
    QTest::newRow("an action no game writes") << "action = 200 WHERE seq = 1";
    QTest::newRow("a row missing") << "seq = 99 WHERE seq = 2";
}

void TestStoreFaults::impossibleValuesMakeAGameUnreadable()
{
    QFETCH(QString, change);
    makeHistory(path(), 2, 12);
    if (QTest::currentTestFailed())
        return;
    const qint64 left =
        FileLook(path()).value(QStringLiteral("SELECT MAX(id) FROM games")).toLongLong();
    QVERIFY(FileLook(path()).exec(
        QStringLiteral("UPDATE entries SET %1 AND game_id = %2").arg(change).arg(left)));
    GameStore store;
    QSignalSpy problems(&store, &GameStore::problemFound);
    store.open(path());
    QVERIFY(!store.claimGameInProgress());
    const StoredRows<pentaro::JournalEntry> journal = store.journalOf(left);
    QVERIFY(journal.readFailed() && journal.empty());
    // Told once, naming the file; the other games are as they were.
    QCOMPARE(problems.count(), 1);
    QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path())) &&
                 store.problem().contains(QStringLiteral("could not be read")),
             qPrintable(store.problem()));
    QCOMPARE(store.statistics().gamesFinished, 2);
    QCOMPARE(problems.count(), 1);
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"
