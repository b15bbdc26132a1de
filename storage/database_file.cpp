// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/database_file.h"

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

namespace storage {

namespace {

// SQLite's result codes that the store tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteNotADatabase = 26;

// How long a statement waits for another program's write to end. Writes
// happen as the player plays, so this bounds how long a click can stall.
constexpr int busyTimeoutMs = 1000;

const QByteArray sqliteMagic("SQLite format 3\0", 16);
constexpr int sqliteHeaderSize = 100;

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("pentaro-store-%1").arg(++counter);
}

QString busyOption()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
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
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0 ||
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

// SQLite found the file damaged.
bool isDamage(int code)
{
    return code == sqliteCorrupt || code == sqliteNotADatabase;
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

DatabaseFile::DatabaseFile(const QString& path)
    : path_(path)
    , connectionName_(nextConnectionName())
    , ownerToken_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!pathCanHoldFile() || !openOnDisk()) {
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

bool DatabaseFile::openOnDisk()
{
    Outcome outcome = openReadWrite();
    if (outcome == Outcome::Damaged) {
        if (!setAsideDamaged())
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
}

QSqlDatabase DatabaseFile::database() const
{
    return QSqlDatabase::database(connectionName_, false);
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
    if (looksDamaged(path_))
        return Outcome::Damaged;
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
    if (const Outcome checked = checkPages(db); checked != Outcome::Open)
        return checked;
    return prepareForWriting(db, version);
}

DatabaseFile::Outcome DatabaseFile::checkPages(QSqlDatabase& db)
{
    // Every page of every table and index, read once: the header can be
    // sound while the pages behind it are not.
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return fileUnreadable(check.lastError());
    if (!check.next())
        return fileUnreadable(check.lastError());
    const QString verdict = check.value(0).toString();
    return verdict == u"ok" && !check.next() ? Outcome::Open : Outcome::Damaged;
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
    // statistics, another Pentaro) never wait for the writer. synchronous=
    // NORMAL syncs the log at checkpoints rather than at every commit: a
    // killed program loses nothing (the log is in the operating system's
    // hands once the commit returns), only a power cut may lose the last
    // moves; that is what we promise, at a fraction of the cost per move.
    QSqlError error;
    const bool ready = execSql(db, QStringLiteral("PRAGMA journal_mode=WAL"), &error) &&
                       execSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &error);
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
    const QString readOnly = QStringLiteral("QSQLITE_OPEN_READONLY;") + busyOption();
    // A file on a read-only disk whose log files cannot be made is opened
    // as unchanging.
    const auto readable = [this] {
        QSqlDatabase db = database();
        return userVersion(db) > 0;
    };
    if (connect(path_, readOnly) && readable())
        return true;
    const QString uri = QStringLiteral("file:%1?immutable=1")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(path_, "/")));
    return connect(uri, QStringLiteral("QSQLITE_OPEN_URI;") + readOnly) && readable();
}

void DatabaseFile::openInMemory()
{
    inMemory_ = true;
    writable_ = connect(QStringLiteral(":memory:"), {});
    QSqlDatabase db = database();
    writable_ = writable_ && migrate(db, 0).ok;
}

QString DatabaseFile::damagedName(const QString& path)
{
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal"));
         ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

bool DatabaseFile::setAsideDamaged()
{
    {
        QSqlDatabase db = database();
        db.close();
    }
    const QString aside = damagedName(path_);
    if (!QFile::rename(path_, aside)) {
        problems_ << QCoreApplication::translate(
                         "GameStore",
                         "The game history %1 is damaged and cannot be set aside; games "
                         "will not be saved.")
                         .arg(shownPath());
        return false;
    }
    // Its log belongs to it, not to the fresh file; the shared-memory index
    // is rebuilt from a log.
    QFile::rename(path_ + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path_ + QStringLiteral("-shm"));
    problems_ << QCoreApplication::translate(
                     "GameStore", "The game history %1 was damaged; it is kept as %2 and a new "
                                  "history has been started.")
                     .arg(shownPath(), QDir::toNativeSeparators(aside));
    return true;
}

QString DatabaseFile::ownerLockPath(const QString& token) const
{
    return ownersFolder() + u'/' + token + QStringLiteral(".lock");
}

QString DatabaseFile::ownersFolder() const
{
    return path_ + QStringLiteral(".owners");
}

bool DatabaseFile::holdOwnerLock()
{
    const QString folder = ownersFolder();
    if (!QDir().mkpath(folder))
        return false;
    // Programs that were killed leave their lock behind; taking such a lock
    // and letting it go removes it.
    const QStringList locks =
        QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    for (const QString& name : locks) {
        QLockFile stale(folder + u'/' + name);
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }
    ownerLock_ = std::make_unique<QLockFile>(ownerLockPath(ownerToken_));
    ownerLock_->setStaleLockTime(0);
    return ownerLock_->tryLock(0);
}

bool DatabaseFile::isOwnerRunning(const QString& token) const
{
    if (token.isEmpty())
        return false;
    if (token == ownerToken_)
        return true;
    if (!QFileInfo::exists(ownerLockPath(token)))
        return false;
    // A lock whose process is gone is stale: taking it proves the owner has
    // ended (and removes the lock file when we let go).
    QLockFile lock(ownerLockPath(token));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return false;
    return lock.error() == QLockFile::LockFailedError;
}

} // namespace storage
