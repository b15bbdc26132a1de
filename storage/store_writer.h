// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The store's writer: a thread of its own with its own connection to the
// history, so that no click ever waits for the disk, a sync, another
// program's lock or a full disk. It opens the file (storage/database_file.h),
// then writes what it is handed in the order it was handed, each batch in
// one transaction (the store hands over the entries of one handler at a
// time, so that a kill finds either all of an action or none of it). A
// write that fails keeps its entries and those after them waiting, says
// once why saving has stopped, and is tried again every second until it
// goes in; then it says that saving goes on. It also claims the game left
// unfinished, marks a game left by the player, and runs the whole-file
// check once the file is open (storage/page_check.h): damage it finds is
// salvaged at once if nothing has been written yet, and otherwise at the
// next opening.
#pragma once

#include "core/game_journal.h"
#include "storage/database_file.h"
#include "storage/store_backend.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace storage {

class EntryInserter;
class PageCheck;

// What begins a stored match: its definition, at the time given.
struct MatchBegin {
    pentaro::MatchDefinition definition;
    qint64 startedMs = 0;
};

// One entry on its way to the file, with how the game ends by it; or a
// change to the match in play, which carries no entry.
struct PendingWrite {
    enum class Kind { Entry, BeginMatch, EndMatch } kind = Kind::Entry;
    pentaro::JournalEntry entry;
    // The seat (0 on) of the match in play whose entry it is; none for the
    // game played alone.
    std::optional<int> seat = {};
    // BeginMatch: the match (a match still in play before it is given up).
    std::optional<MatchBegin> match = {};
    // EndMatch: how the match ends, at entry.atMs, with the games of its
    // seats not yet ended.
    GameEnding matchEnding = GameEnding::Finished;
    std::optional<GameEnding> ends = {};
    // The game it ends: by `ends`, or (a NewGame) the one before it.
    qint64 finalScore = 0;
    QString finalSheet = {};
    // A NewGame: the game it starts is a practice game from here.
    std::optional<PracticeOrigin> practice = {};
};

class StoreWriter {
public:
    // What the writer has to say, called on its own thread: a problem (a
    // sentence to tell once), why saving has stopped (it stands until saving
    // works again), and a notice that saving works again.
    struct Listeners {
        std::function<void(const QString&)> problem;
        std::function<void(const QString&)> stopped; // saving has stopped: why
        std::function<void(const QString&)> resumed;
    };

    // Opens the history at `path` on the writer's thread and returns once
    // it is open; openingProblems() says what went wrong.
    StoreWriter(const QString& path, Listeners listeners);
    // Writes what is still waiting, then ends the thread. Writes that go in
    // are waited for; once they fail, for finishPatience more: what could
    // not be written by then is lost, and the player was told that saving
    // had stopped.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // How long the end of the program waits for writes that fail (another
    // program holds the file, the disk is full): a player who leaves
    // expects the window to go at once, and two seconds give the fault two
    // more tries to clear (each try may itself wait a second for a lock).
    static constexpr std::chrono::milliseconds finishPatience{2000};
    // How long the first Go to the Game waits for the claim of a left game:
    // the claim waits a second for another program's lock, as every write
    // does (DatabaseFile::busyTimeoutMs), and then commits. A game not
    // claimed by then starts afresh, and the left one stays to be resumed
    // later.
    static constexpr std::chrono::milliseconds claimPatience{1500};

    const QStringList& openingProblems() const { return openingProblems_; }

    // Hands over entries to write, in one transaction, after all before.
    void write(std::vector<PendingWrite> batch);
    // Claims the newest game left unfinished that no running program holds,
    // once everything handed over before is written; its journal, or
    // nothing (none, it could not be read whole, or it took longer than
    // `patience`: then it is not claimed).
    std::optional<std::vector<pentaro::JournalEntry>> claim(std::chrono::milliseconds patience);
    // The same, for a game played alone or a match, whichever was left the
    // later.
    std::optional<LeftPlay> claimPlay(std::chrono::milliseconds patience);
    // Keeps finished games' review summaries in one transaction, once
    // everything handed over before is written, and waits at most
    // `patience` for it (the history windows ask it, never play); false,
    // with the problem told, when they could not be written.
    bool keepReviews(const std::vector<KeptReview>& reviews, std::chrono::milliseconds patience);
    // Marks the game entries go to as left by the player at `atMs` with
    // that grand total, once everything before is written.
    void leave(qint64 atMs, qint64 grandTotal);
    // Waits at most `patience` until the whole-file check has ended and
    // what it found is handled (for tests and tools: nothing of the game
    // waits for it); true when it has.
    bool waitForPageCheck(std::chrono::milliseconds patience);
    // Waits at most `patience` until the writer is done with everything
    // handed over; true when it is all in the file (false: writing fails,
    // and the entries wait, or it took longer).
    bool waitUntilWritten(std::chrono::milliseconds patience);

    // What the file is as the store now has it (it changes when damage is
    // salvaged at once). Readers hold the lock while they read, so that the
    // file is not replaced under them.
    struct FileState {
        QString path;
        int generation = 0; // a new one for each file put in place
        bool writable = false;
        bool saving = false;
        bool onDisk = false;
        DatabaseFile::ReaderAccess readers;
        QString unreadable;
    };
    FileState file() const;
    std::unique_lock<std::mutex> holdFile();
    // The stored game entries go to; 0 when none. Both are as the writer
    // last published them: waitUntilWritten() first, to read them after
    // what was handed over (a claim too).
    qint64 currentGameId() const;
    // The stored games of the match in play, seat order; none without one.
    std::vector<qint64> matchGameIds() const;

private:
    struct ClaimTicket;
    struct ReviewTicket;
    struct Job {
        enum class Kind { Write, Claim, Leave, KeepReviews } kind;
        std::vector<PendingWrite> batch = {};
        std::shared_ptr<ClaimTicket> ticket = {};
        bool matchesToo = false; // a Claim may claim a match
        std::vector<KeptReview> reviews = {};
        std::shared_ptr<ReviewTicket> reviewTicket = {};
        qint64 atMs = 0;
        qint64 grandTotal = 0;
    };
    // Where the stored game stands once the pending entries are in.
    struct Cursor {
        qint64 gameId = 0;
        qint64 nextSeq = 0;
        bool ended = false;
    };
    // Where the stored match stands: a cursor per seat.
    struct MatchCursor {
        qint64 matchId = 0;
        std::vector<Cursor> seats;
        bool ended = true;
    };
    // What the pending entries move on together, all or nothing.
    struct Cursors {
        Cursor game;
        MatchCursor match;
    };

    void work(const QString& path);
    void open(const QString& path);
    void process(Job& job);
    // Writes every waiting entry in one transaction; all or nothing.
    bool flush();
    bool apply(QSqlDatabase& db, EntryInserter& entries, const PendingWrite& write,
               Cursors& cursors, QSqlError& error);
    bool beginMatch(QSqlDatabase& db, const MatchBegin& begin, MatchCursor& match,
                    QSqlError& error);
    bool endMatch(QSqlDatabase& db, GameEnding ending, qint64 atMs, MatchCursor& match,
                  QSqlError& error);
    // Hands the writer a claim (of a match too, when asked) and waits at
    // most `patience` for it; see claim().
    std::optional<LeftPlay> claimLeft(std::chrono::milliseconds patience, bool matchesToo);
    void claimFor(ClaimTicket& ticket, bool matchesToo);
    // Within the caller's transaction, marks the newest game left
    // unfinished that no running program holds as this program's; its
    // journal, or nothing.
    std::optional<LeftPlay> takeLeftPlay(QSqlDatabase& db, bool matchesToo);
    // Each takes one left game or match for this program; nothing when it
    // cannot be read whole (told; the next one is looked at) or cannot be
    // taken (`failed`: told, and none is).
    std::optional<LeftPlay> takeGame(QSqlDatabase& db, qint64 id, bool& failed);
    std::optional<LeftPlay> takeMatch(QSqlDatabase& db, qint64 id, bool& failed);
    // Lets go of what a claim took that the store no longer waits for.
    void release(const LeftPlay& taken);
    void leaveGame(qint64 atMs, qint64 grandTotal);
    bool writeReviews(const std::vector<KeptReview>& reviews);
    // What the player is told when a write fails with `error`.
    QString failureMessage(const QSqlError& error);
    void writeFailed(const QSqlError& error);
    void writeWorked();
    // Damage met while writing or by the page check: marked for the next
    // opening, and said once.
    void damageFound();
    QString damageMessage() const;
    void checkDone(std::optional<bool> sound);
    void tell(const QString& message);
    // Copies what the store's thread may read of the writer's own state
    // (the stored games entries go to, what waits, the file) under mutex_:
    // once the file is open, and each time the writer is done with the jobs
    // it took, before it says so on settled_.
    void publish();

    Listeners listeners_;
    QStringList openingProblems_;

    // Shared with the store's thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;    // jobs, a check's result, the end
    std::condition_variable settled_; // the writer is done with what it had
    std::deque<Job> jobs_;
    bool working_ = false;
    bool stalled_ = false; // writing fails; entries wait
    std::size_t waiting_ = 0;
    bool ending_ = false; // write what waits, then stop
    bool giveUp_ = false; // stop now
    // The page check has ended, and what it found (nothing: it could not tell).
    std::optional<std::optional<bool>> checked_;
    bool checkOver_ = false; // ended and handled, or none was run
    bool opened_ = false;
    FileState fileState_;
    qint64 currentGameId_ = 0;
    std::vector<qint64> matchGameIds_;
    std::mutex fileMutex_;

    // The writer thread's own.
    std::unique_ptr<DatabaseFile> file_;
    std::unique_ptr<PageCheck> check_;
    std::vector<PendingWrite> pending_;
    Cursor cursor_;
    MatchCursor matchCursor_;
    QString stallProblem_;
    bool touched_ = false; // the player's play has reached the writer
    bool damageTold_ = false;
    int generation_ = 0;
    std::thread thread_;
};

} // namespace storage
