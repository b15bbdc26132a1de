// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The SQLite file behind the game store: opening it, and every fault a file
// on a player's disk can have. A damaged file (its header, or any page of it:
// a file that is to be written is read through once at opening) is set aside
// under a new name and a fresh one made in its place; damage that appears
// while the program runs shows as failed saves and reads, and is set aside
// at the next start. A file that cannot be written (a
// read-only disk, a newer Pentaro's file, another program holding it) is
// opened for reading only; when no file can be used at all, the store keeps
// going on a database in memory. Each fault is put in one sentence that
// names the file, in the player's language (the game's translations, under
// "GameStore"). The file also knows which running programs hold a game:
// each holds a lock file while it runs, so a crashed program's games are
// free again while a running program's are not.
#pragma once

#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <memory>

namespace storage {

class DatabaseFile {
public:
    // Opens `path` as well as it can; never fails outright.
    explicit DatabaseFile(const QString& path);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    QSqlDatabase database() const;
    const QString& path() const { return path_; }
    // Statements may write (a file opened read-write, or the memory stand-in).
    bool isWritable() const { return writable_; }
    // What is written reaches the file.
    bool isSaving() const { return writable_ && !inMemory_; }
    // What went wrong while opening, one sentence each, in order.
    const QStringList& problems() const { return problems_; }

    // This program's mark on the games it holds.
    const QString& ownerToken() const { return ownerToken_; }
    // Whether the program that wrote `token` is still running (the empty
    // token: no one holds the game).
    bool isOwnerRunning(const QString& token) const;

    // The name a damaged file at `path` is kept under: the time it was found,
    // and a number when that name is taken.
    static QString damagedName(const QString& path);

private:
    enum class Outcome { Open, Damaged, ReadOnly, Unusable };

    // The path as the player's system writes it, for the messages.
    QString shownPath() const;
    // A file can be kept at the path: one is named, it is no folder, and its
    // folder is there or can be made. If not, says why.
    bool pathCanHoldFile();
    // Opens the file for writing, or for reading only when it cannot be
    // written; a damaged file is set aside once and a fresh one opened in its
    // place. False: no file can be used.
    bool openOnDisk();
    // The file cannot be marked as this program's: says so, and opens it for
    // reading only (or the memory stand-in).
    void stopSavingUnmarked();

    Outcome openReadWrite();
    // The file (when it is there) and its folder can be written; if not,
    // says so.
    bool fileMayBeWritten();
    // The file could not be read (its schema version, its pages): damaged,
    // held by another program, or unreadable for another reason (said).
    Outcome fileUnreadable(const QSqlError& error);
    // SQLite's quick check of every page: Damaged when it finds any fault.
    Outcome checkPages(QSqlDatabase& db);
    // The write-ahead log, the schema brought up to date, and a test write.
    Outcome prepareForWriting(QSqlDatabase& db, int version);
    // Readying the file for writing failed with SQLite's `code` (-1: none
    // known) for `reason`: damaged, or said why and to be opened read-only.
    Outcome writingRefused(int code, const QString& reason);
    bool openReadOnly();
    void openInMemory();
    bool setAsideDamaged();
    // Takes this program's lock in the owners' folder beside the file, and
    // clears the locks of programs that have ended.
    bool holdOwnerLock();
    QString ownersFolder() const;
    bool connect(const QString& name, const QString& options);
    QString ownerLockPath(const QString& token) const;

    QString path_;
    QString connectionName_;
    QString ownerToken_;
    std::unique_ptr<QLockFile> ownerLock_;
    QStringList problems_;
    bool writable_ = false;
    bool inMemory_ = false;
};

// The SQLite result code of an error (its primary code: busy, full, corrupt).
int primaryCode(const QSqlError& error);

} // namespace storage
