// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/database_file.h"

#include "storage/owner_locks.h"
#include "storage/salvage.h"
#include "storage/schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QtEndian>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace storage {

namespace {

// SQLite's result codes that the store tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteNotADatabase = 26;

const QByteArray sqliteMagic("SQLite format 3\0", 16);
constexpr int sqliteHeaderSize = 100;

// Where SQLite's shared-memory index holds its "in use" lock: every
// connection to the file keeps a shared lock on this byte while it is open
// (the unix VFS's DMS slot, after the 8 WAL locks from byte 120).
constexpr off_t indexInUseByte = 128;

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("pentaro-store-%1").arg(++counter);
}

QString busyOption()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(DatabaseFile::busyTimeoutMs);
}

const QString readOnlyOptions = QStringLiteral("QSQLITE_OPEN_READONLY;") + busyOption();

QString logOf(const QString& path)
{
    return path + QStringLiteral("-wal");
}

QString indexOf(const QString& path)
{
    return path + QStringLiteral("-shm");
}

QString markOf(const QString& path)
{
    return path + QStringLiteral(".damage-found");
}

QString salvageOf(const QString& path)
{
    return path + QStringLiteral(".salvage");
}

// A file that does not even start as a database, or that is shorter than
// its own header says (cut off). With a log beside it (write-ahead, or a
// rollback journal left by a killed program) the main file may lag behind
// until SQLite applies the log, so only the magic is checked then.
bool looksDamaged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false; // missing or empty: SQLite makes a database of it
    const QByteArray header = file.read(sqliteHeaderSize);
    if (header.size() < sqliteHeaderSize || !header.startsWith(sqliteMagic))
        return true;
    if (QFileInfo(logOf(path)).size() > 0 ||
        QFileInfo(path + QStringLiteral("-journal")).size() > 0)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    qint64 pageSize = qFromBigEndian<quint16>(bytes + 16);
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 changeCounter = qFromBigEndian<quint32>(bytes + 24);
    const quint32 pageCount = qFromBigEndian<quint32>(bytes + 28);
    const quint32 validFor = qFromBigEndian<quint32>(bytes + 92);
    // The page count is only to be trusted when it was written with the
    // current change counter.
    return validFor == changeCounter && pageCount > 0 && pageSize * pageCount > file.size();
}

// Another process has the shared-memory index open: SQLite keeps a shared
// lock on its in-use byte for as long as a connection uses it. (A lock of
// this process is never reported: ask only once its own connections are
// closed.)
bool indexInUse(const QString& index)
{
    const int fd = ::open(QFile::encodeName(index).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = indexInUseByte;
    probe.l_len = 1;
    const bool inUse = ::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

bool execSql(QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

} // namespace

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool isDamage(int code)
{
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

DatabaseFile::DatabaseFile(const QString& path)
    : path_(path)
    , connectionName_(nextConnectionName())
    , ownerToken_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!pathCanHoldFile()) {
        openInMemory();
        return;
    }
    finishLeftSalvage();
    if (!fileCanBeRead() || !openOnDisk()) {
        openInMemory();
        return;
    }
    // Without its lock, another Pentaro would take this program's game for
    // one whose program has ended: better to save nothing.
    if (writable_ && !holdOwnerLock())
        stopSavingUnmarked();
}

QString DatabaseFile::shownPath() const
{
    return QDir::toNativeSeparators(path_);
}

bool DatabaseFile::pathCanHoldFile()
{
    const QFileInfo info(path_);
    if (path_.isEmpty()) {
        problems_ << QCoreApplication::translate(
            "GameStore", "No file was named for the game history; games will not be "
                         "saved.");
        return false;
    }
    if (info.isDir()) {
        problems_ << QCoreApplication::translate(
                         "GameStore",
                         "The game history cannot be kept in %1: it is a folder, not a "
                         "file. Games will not be saved.")
                         .arg(shownPath());
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        problems_ << QCoreApplication::translate(
                         "GameStore", "The folder %1 for the game history cannot be made; games "
                                      "will not be saved.")
                         .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    return true;
}

bool DatabaseFile::fileCanBeRead()
{
    const QFileInfo info(path_);
    if (!info.exists() || info.isReadable())
        return true;
    unreadable_ = QCoreApplication::translate(
                      "GameStore", "The game history %1 cannot be read: its permissions do not "
                                   "allow it. Past games cannot be shown, and games will not be "
                                   "saved.")
                      .arg(shownPath());
    problems_ << unreadable_;
    return false;
}

bool DatabaseFile::openOnDisk()
{
    Outcome outcome = openReadWrite();
    if (outcome == Outcome::Damaged) {
        if (!salvageAndSetAside())
            return false;
        outcome = openReadWrite();
    }
    if (outcome == Outcome::ReadOnly && !openReadOnly())
        outcome = Outcome::Unusable;
    return outcome != Outcome::Damaged && outcome != Outcome::Unusable;
}

void DatabaseFile::stopSavingUnmarked()
{
    problems_ << QCoreApplication::translate(
                     "GameStore", "The game history %1 cannot be marked as in use (%2 cannot "
                                  "be written); past games can be seen, but games will not be "
                                  "saved.")
                     .arg(shownPath(), QDir::toNativeSeparators(ownersFolder()));
    if (!openReadOnly())
        openInMemory();
}

DatabaseFile::~DatabaseFile()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    removeLogFilesMade();
}

void DatabaseFile::removeLogFilesMade()
{
    // Only what this opening made, only if nothing was logged in it, and
    // only if no other connection uses the index: a reader elsewhere keeps
    // reading through it.
    if (writable_ || inMemory_ || !madeIndex_ || indexInUse(indexOf(path_)))
        return;
    if (madeLog_ && QFileInfo(logOf(path_)).size() == 0)
        QFile::remove(logOf(path_));
    if (!QFileInfo::exists(logOf(path_)))
        QFile::remove(indexOf(path_));
}

QSqlDatabase DatabaseFile::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

DatabaseFile::ReaderAccess DatabaseFile::readers() const
{
    return readers_;
}

bool DatabaseFile::connect(const QString& name, const QString& options)
{
    {
        QSqlDatabase old = QSqlDatabase::database(connectionName_, false);
        old.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(name);
    db.setConnectOptions(options);
    return db.open();
}

DatabaseFile::Outcome DatabaseFile::openReadWrite()
{
    if (!fileMayBeWritten())
        return Outcome::ReadOnly;
    if (QFileInfo::exists(markOf(path_)) || looksDamaged(path_))
        return Outcome::Damaged;
    if (!logFilesMayBeWritten())
        return Outcome::ReadOnly;
    if (!connect(path_, busyOption())) {
        problems_ << QCoreApplication::translate(
                         "GameStore",
                         "The game history %1 cannot be opened (%2); games will not be "
                         "saved.")
                         .arg(shownPath(), database().lastError().text());
        return Outcome::Unusable;
    }
    QSqlDatabase db = database();
    QSqlError versionError;
    const int version = userVersion(db, &versionError);
    if (version < 0)
        return fileUnreadable(versionError);
    if (version > currentSchemaVersion()) {
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 was written by a newer Pentaro; past "
                                      "games can be seen, but games will not be saved.")
                         .arg(shownPath());
        return Outcome::ReadOnly;
    }
    return prepareForWriting(db, version);
}

bool DatabaseFile::fileMayBeWritten()
{
    const QFileInfo info(path_);
    const bool fileWritable = !info.exists() || info.isWritable();
    if (fileWritable && QFileInfo(info.absolutePath()).isWritable())
        return true;
    problems_ << QCoreApplication::translate(
                     "GameStore", "The game history %1 cannot be written (the file or its "
                                  "folder is read-only); past games can be seen, but games "
                                  "will not be saved.")
                     .arg(shownPath());
    return false;
}

bool DatabaseFile::logFilesMayBeWritten()
{
    for (const QString& file : {logOf(path_), indexOf(path_)}) {
        const QFileInfo info(file);
        if (!info.exists() || info.isWritable())
            continue;
        // Left by an opening for reading only, made with the file's mode of
        // then: given the file's mode of now, or, when this user cannot and
        // no one uses it, removed (an empty log holds nothing; the index is
        // rebuilt from the log).
        if (QFile::setPermissions(file, QFileInfo(path_).permissions()) &&
            QFileInfo(file).isWritable())
            continue;
        const bool empty = file == indexOf(path_) || info.size() == 0;
        if (empty && !indexInUse(indexOf(path_)) && QFile::remove(file))
            continue;
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 cannot be written: %2 beside it is "
                                      "read-only. Past games can be seen, but games will not be "
                                      "saved.")
                         .arg(shownPath(), QDir::toNativeSeparators(file));
        return false;
    }
    return true;
}

DatabaseFile::Outcome DatabaseFile::fileUnreadable(const QSqlError& error)
{
    const int code = primaryCode(error);
    if (isDamage(code))
        return Outcome::Damaged;
    if (code == sqliteBusy) {
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 is held by another program; games "
                                      "will not be saved.")
                         .arg(shownPath());
        return Outcome::Unusable;
    }
    problems_ << QCoreApplication::translate(
                     "GameStore", "The game history %1 cannot be read (%2); games will not be "
                                  "saved.")
                     .arg(shownPath(), error.text());
    return Outcome::Unusable;
}

DatabaseFile::Outcome DatabaseFile::prepareForWriting(QSqlDatabase& db, int version)
{
    // A write-ahead log: each action is one small append, and readers (the
    // statistics, the page check, another Pentaro) never wait for the
    // writer. synchronous=FULL syncs the log at every commit: once an action
    // is written it survives a power cut too. The sync is paid off the event
    // loop, by the store's writer.
    QSqlError error;
    const bool ready = execSql(db, QStringLiteral("PRAGMA journal_mode=WAL"), &error) &&
                       execSql(db, QStringLiteral("PRAGMA synchronous=FULL"), &error);
    const MigrationResult migrated =
        ready ? migrate(db, version) : MigrationResult{false, error.text()};
    if (!migrated.ok)
        return writingRefused(-1, migrated.error);
    // A write that takes the lock and gives it back: the file can really be
    // written now, by us.
    if (!execSql(db, QStringLiteral("BEGIN IMMEDIATE"), &error) ||
        !execSql(db, QStringLiteral("ROLLBACK"), &error))
        return writingRefused(primaryCode(error), error.text());
    writable_ = true;
    readers_ = {path_, readOnlyOptions};
    return Outcome::Open;
}

DatabaseFile::Outcome DatabaseFile::writingRefused(int code, const QString& reason)
{
    if (isDamage(code))
        return Outcome::Damaged;
    switch (code) {
    case sqliteBusy:
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 is held by another program; past games "
                                      "can be seen, but games will not be saved.")
                         .arg(shownPath());
        break;
    case sqliteFull:
        problems_ << QCoreApplication::translate(
                         "GameStore", "The disk holding the game history %1 is full; games will "
                                      "not be saved.")
                         .arg(shownPath());
        break;
    case sqliteReadOnly:
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 cannot be written; past games can be "
                                      "seen, but games will not be saved.")
                         .arg(shownPath());
        break;
    default:
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 cannot be prepared (%2); games will not "
                                      "be saved.")
                         .arg(shownPath(), reason);
        break;
    }
    return Outcome::ReadOnly;
}

bool DatabaseFile::openReadOnly()
{
    writable_ = false;
    madeLog_ = !QFileInfo::exists(logOf(path_));
    madeIndex_ = !QFileInfo::exists(indexOf(path_));
    const auto readable = [this] {
        QSqlDatabase db = database();
        return userVersion(db) > 0;
    };
    if (connect(path_, readOnlyOptions) && readable()) {
        readers_ = {path_, readOnlyOptions};
        return true;
    }
    // A file on a read-only disk whose log files cannot be made is opened
    // as unchanging.
    const QString uri = QStringLiteral("file:%1?immutable=1")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(path_, "/")));
    const QString options = QStringLiteral("QSQLITE_OPEN_URI;") + readOnlyOptions;
    if (!connect(uri, options) || !readable())
        return false;
    readers_ = {uri, options};
    return true;
}

void DatabaseFile::openInMemory()
{
    inMemory_ = true;
    writable_ = connect(QStringLiteral(":memory:"), {});
    QSqlDatabase db = database();
    writable_ = writable_ && migrate(db, 0).ok;
}

void DatabaseFile::markDamaged(const QString& path)
{
    QFile mark(markOf(path));
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n');
}

QString DatabaseFile::damagedName(const QString& path)
{
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(logOf(name)); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

void DatabaseFile::finishLeftSalvage()
{
    // The new file is made whole before the damaged one is moved: a salvage
    // beside a history still in place was cut short, and starts again.
    const QString salvage = salvageOf(path_);
    if (!QFileInfo::exists(salvage))
        return;
    if (QFileInfo::exists(path_)) {
        QFile::remove(salvage);
        QFile::remove(salvage + QStringLiteral("-journal"));
    } else {
        QFile::rename(salvage, path_);
    }
}

bool DatabaseFile::salvageAndSetAside()
{
    {
        QSqlDatabase db = database();
        db.close();
    }
    const QString salvage = salvageOf(path_);
    QFile::remove(salvage);
    QFile::remove(salvage + QStringLiteral("-journal"));
    const SalvageResult saved = salvageHistory(path_, salvage);
    const QString aside = damagedName(path_);
    if (!QFile::rename(path_, aside)) {
        QFile::remove(salvage);
        problems_ << QCoreApplication::translate(
                         "GameStore",
                         "The game history %1 is damaged and cannot be set aside; games "
                         "will not be saved.")
                         .arg(shownPath());
        return false;
    }
    // Its log belongs to it, not to the new file; the shared-memory index
    // is rebuilt from a log.
    QFile::rename(logOf(path_), logOf(aside));
    QFile::remove(indexOf(path_));
    QFile::remove(indexOf(aside));
    if (saved.made)
        QFile::rename(salvage, path_);
    else
        QFile::remove(salvage);
    QFile::remove(markOf(path_));
    if (saved.kept == 0 && saved.lost == 0) {
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 was damaged; it is kept as %2 and a "
                                      "new history has been started.")
                         .arg(shownPath(), QDir::toNativeSeparators(aside));
    } else {
        problems_ << QCoreApplication::translate(
                         "GameStore", "The game history %1 was damaged; it is kept as %2. A new "
                                      "history holds every game that could still be read: %3 "
                                      "kept, %4 could not be read.")
                         .arg(shownPath(), QDir::toNativeSeparators(aside))
                         .arg(saved.kept)
                         .arg(saved.lost);
    }
    return true;
}

QString DatabaseFile::ownersFolder() const
{
    return path_ + QStringLiteral(".owners");
}

bool DatabaseFile::holdOwnerLock()
{
    owners_ = std::make_unique<OwnerLocks>(ownersFolder());
    return owners_->hold(ownerToken_);
}

bool DatabaseFile::isOwnerRunning(const QString& token) const
{
    if (token.isEmpty())
        return false;
    if (token == ownerToken_)
        return true;
    return owners_ ? owners_->isRunning(token) : OwnerLocks(ownersFolder()).isRunning(token);
}

} // namespace storage
