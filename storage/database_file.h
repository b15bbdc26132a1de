// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The SQLite file behind the game store: opening it, and every fault a file
// on a player's disk can have. A damaged file (its header says so, SQLite
// finds it so, or damage found in it earlier left its mark) has every game
// that can still be read copied into a new file (storage/salvage.h), and is
// then set aside untouched under a new name while the new file takes its
// place. A file that cannot be read at all (its permissions) is said to be
// so; one that cannot be written (a read-only file, folder or disk, a newer
// Pentaro's file, another program holding it) is opened for reading only,
// without leaving behind it anything that would stop a later writable
// opening, and the log files an earlier such opening left are mended. When
// no file can be used at all, the store keeps going on a database in
// memory. Each fault is put in one sentence that names the file, in the
// player's language (the game's translations, under "GameStore"). The file
// also knows which running programs hold a game (storage/owner_locks.h).
//
// Every page is not read here: a whole-file check costs a second at 100,000
// games, so the store runs it once the game is up (storage/page_check.h).
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <memory>

namespace storage {

class OwnerLocks;

class DatabaseFile {
public:
    // How another connection (a reader, the page check) reaches the file
    // this one opened, for reading only.
    struct ReaderAccess {
        QString database;
        QString options;
    };

    // How long a statement waits for another program's write to end.
    // Writes are made off the event loop: this bounds how long the store
    // waits before it says saving has stopped, never a click.
    static constexpr int busyTimeoutMs = 1000;

    // Opens `path` as well as it can, for the calling thread (the
    // connection is that thread's); never fails outright.
    explicit DatabaseFile(const QString& path);
    // A file opened for reading only loses the log files the opening made,
    // unless another connection still uses them.
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    QSqlDatabase database() const;
    const QString& path() const { return path_; }
    // Statements may write (a file opened read-write, or the memory stand-in).
    bool isWritable() const { return writable_; }
    // What is written reaches the file.
    bool isSaving() const { return writable_ && !inMemory_; }
    // The file itself is open, and readers() reaches it.
    bool isOnDisk() const { return !inMemory_; }
    ReaderAccess readers() const;
    // Why past games cannot be read at all (the file cannot be opened for
    // reading); empty otherwise. Every read says so.
    const QString& unreadable() const { return unreadable_; }
    // What went wrong while opening, one sentence each, in order.
    const QStringList& problems() const { return problems_; }

    // This program's mark on the games it holds.
    const QString& ownerToken() const { return ownerToken_; }
    // Whether the program that wrote `token` is still running (the empty
    // token: no one holds the game).
    bool isOwnerRunning(const QString& token) const;

    // Marks the history at `path` as damaged: damage met while it is in use
    // is salvaged and set aside at its next opening.
    static void markDamaged(const QString& path);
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
    // The file, if there is one, can be opened for reading; if not, says so.
    bool fileCanBeRead();
    // Opens the file for writing, or for reading only when it cannot be
    // written; a damaged file is salvaged and set aside once and the new
    // one opened in its place. False: no file can be used.
    bool openOnDisk();
    // The file cannot be marked as this program's: says so, and opens it for
    // reading only (or the memory stand-in).
    void stopSavingUnmarked();

    Outcome openReadWrite();
    // The file (when it is there) and its folder can be written; if not,
    // says so.
    bool fileMayBeWritten();
    // Its write-ahead log and shared-memory index can be written too: one
    // left unwritable by an earlier opening is mended (its mode set as the
    // file's, or, unused, removed). If not, says which one stops it.
    bool logFilesMayBeWritten();
    // The file could not be read (its schema version, its pages): damaged,
    // held by another program, or unreadable for another reason (said).
    Outcome fileUnreadable(const QSqlError& error);
    // The write-ahead log, every commit synced, the schema brought up to
    // date, and a test write.
    Outcome prepareForWriting(QSqlDatabase& db, int version);
    // Readying the file for writing failed with SQLite's `code` (-1: none
    // known) for `reason`: damaged, or said why and to be opened read-only.
    Outcome writingRefused(int code, const QString& reason);
    bool openReadOnly();
    void openInMemory();
    // Copies what can be read into a new file, sets the damaged one aside
    // and puts the new one in its place.
    bool salvageAndSetAside();
    // A salvage finished by a program that was killed before it could put
    // the new file in place is put there now.
    void finishLeftSalvage();
    // Takes this program's lock in the owners' folder beside the file.
    bool holdOwnerLock();
    QString ownersFolder() const;
    bool connect(const QString& name, const QString& options);
    void removeLogFilesMade();

    QString path_;
    QString connectionName_;
    QString ownerToken_;
    std::unique_ptr<OwnerLocks> owners_;
    QStringList problems_;
    QString unreadable_;
    ReaderAccess readers_;
    bool writable_ = false;
    bool inMemory_ = false;
    // A read-only opening made these (SQLite makes them even then).
    bool madeLog_ = false;
    bool madeIndex_ = false;
};

// The SQLite result code of an error (its primary code: busy, full, corrupt).
int primaryCode(const QSqlError& error);
// SQLite found the file damaged.
bool isDamage(int code);

} // namespace storage
