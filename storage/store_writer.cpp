// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/store_writer.h"

#include "storage/journal_rows.h"
#include "storage/page_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

namespace storage {

using pentaro::JournalEntry;
using pentaro::PlayAction;

namespace {

// SQLite's result codes the writer tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteFull = 13;

// A write that failed is tried again this often.
constexpr std::chrono::seconds retryInterval{1};

// Ends the stored game this program holds as `ending` at `atMs`, with the
// score and the sheet it ended with (a null sheet for a game left to be
// resumed), and lets go of it; a game already ended stays as it was.
bool endHeldGame(QSqlQuery& query, qint64 gameId, GameEnding ending, qint64 atMs, qint64 finalScore,
                 const QVariant& finalSheet)
{
    // The condition on `ending` is what leaves an ended game alone. An UPDATE that matches no row
    // is no error in SQL, so true means the statement ran, not that a row changed.
    return run(query,
               QStringLiteral("UPDATE games SET ending = ?, ended_ms = ?, final_score = ?,"
                              " final_sheet = ?, owner = NULL WHERE id = ? AND ending = ?"),
               {int(ending), atMs, finalScore, finalSheet, gameId, int(GameEnding::InProgress)});
}

// Ends the open transaction after a failed step. Its own error is dropped: the caller reports the
// error that led here, and SQLite may already have rolled back by itself (a full disk can do
// that), in which case ROLLBACK fails harmlessly.
void rollback(QSqlDatabase& db)
{
    QSqlError ignored;
    exec(db, QStringLiteral("ROLLBACK"), ignored);
}

} // namespace

// A claim on its way: the writer fills it in, unless the store gave up
// waiting first (then the writer lets go of the game again).
struct StoreWriter::ClaimTicket {
    // Both sides read and write the ticket under mutex_. It is held by shared_ptr, in the job and
    // by the waiting call, so the writer can still fill it in after the caller has timed out and
    // gone.
    bool done = false;
    bool abandoned = false;
    std::optional<LeftPlay> play;
};

// Reviews on their way: whether they were kept, once the writer is done.
struct StoreWriter::ReviewTicket {
    bool done = false;
    // Stays false until the writer reports, so a caller that runs out of patience reads "not
    // kept".
    bool kept = false;
};

StoreWriter::StoreWriter(const QString& path, Listeners listeners)
    : listeners_(std::move(listeners))
{
    // Started in the body rather than in the initialiser list, so that every member work() touches
    // has been constructed before the thread runs.
    thread_ = std::thread([this, path] { work(path); });
    std::unique_lock lock(mutex_);
    // Holds the store's thread until open() has published the first file state, so file() and the
    // opening problems are ready as soon as the constructor returns.
    settled_.wait(lock, [this] { return opened_; });
}

StoreWriter::~StoreWriter()
{
    {
        std::unique_lock lock(mutex_);
        // From here work() stops by itself once the queue is empty and no entry waits. While
        // writes fail it goes on trying until giveUp_ is set below.
        ending_ = true;
        wake_.notify_all();
        // As long as the writes go in, they are waited for; once they fail,
        // for finishPatience more.
        const auto written = [this] { return jobs_.empty() && !working_ && waiting_ == 0; };
        settled_.wait(lock, [&] { return written() || stalled_; });
        if (!written())
            settled_.wait_for(lock, finishPatience, written);
        // The thread sees this the next time it comes round its loop: a batch it is working on is
        // still finished, while jobs not yet taken and entries still waiting are dropped.
        giveUp_ = true;
        wake_.notify_all();
    }
    thread_.join();
}

// The writer's thread from start to end. It takes the whole queue at once, works through it
// without the lock, then publishes the outcome under the lock and wakes whoever waits. file_,
// pending_ and the cursors are used on this thread alone; other threads see the copies publish()
// makes.
void StoreWriter::work(const QString& path)
{
    open(path);
    std::unique_lock lock(mutex_);
    for (;;) {
        // Reasons to wake before the retry time: new jobs, an answer from the page check, or an
        // end with nothing left to write. An end with entries still waiting is no reason, or a
        // stalled writer would spin instead of pausing for retryInterval between tries.
        const auto due = [this] {
            return !jobs_.empty() || giveUp_ || checked_.has_value() || (ending_ && waiting_ == 0);
        };
        if (stalled_)
            wake_.wait_for(lock, retryInterval, due);
        else
            wake_.wait(lock, due);
        if (giveUp_ || (ending_ && jobs_.empty() && waiting_ == 0))
            break;
        std::deque<Job> jobs;
        jobs.swap(jobs_);
        // Two optionals, one in the other: the outer says that the check has answered, the inner
        // is its verdict, which may itself be empty.
        const auto checked = std::exchange(checked_, std::nullopt);
        // Marks the jobs taken off the queue as still under way. Without it, waitUntilWritten()
        // and the destructor would take the empty queue for finished work while the lock is
        // released.
        working_ = true;
        lock.unlock();
        for (Job& job : jobs)
            process(job);
        if (jobs.empty())
            flush(); // the entries that wait, tried again
        // Handled after the jobs taken in the same round, so that checkDone() knows whether any of
        // them touched the file.
        if (checked)
            checkDone(*checked);
        lock.lock();
        // Set only once checkDone() has returned, and under the same lock as publish(): whoever
        // waitForPageCheck() lets go then finds the state of the file that is in use after the
        // check.
        checkOver_ = checkOver_ || checked.has_value();
        working_ = false;
        publish();
        settled_.notify_all();
    }
    // The callback given to check_ takes mutex_, so the lock is let go before the check is ended.
    // The check goes before the file it reads.
    lock.unlock();
    check_.reset();
    file_.reset();
}

void StoreWriter::open(const QString& path)
{
    file_ = std::make_unique<DatabaseFile>(path);
    openingProblems_ = file_->problems();
    if (file_->isSaving()) {
        // The callback only leaves the verdict and wakes the writer; what follows from it is done
        // in work(), on the thread that owns file_.
        check_ = std::make_unique<PageCheck>(file_->readers(), [this](std::optional<bool> sound) {
            const std::lock_guard lock(mutex_);
            // emplace fills the outer optional even when `sound` is empty, so a check that ends
            // without a verdict still counts as answered.
            checked_.emplace(sound);
            wake_.notify_all();
        });
    }
    const std::lock_guard lock(mutex_);
    // A file that is not being saved to gets no check, so there is nothing to wait for.
    checkOver_ = !check_;
    publish();
    opened_ = true;
    settled_.notify_all();
}

// Copies the writer's own state to where other threads may read it. The caller holds mutex_.
// Between two calls the copies lag behind: a game begun in the batch being written shows in
// currentGameId() once that round is over.
void StoreWriter::publish()
{
    waiting_ = pending_.size();
    stalled_ = !stallProblem_.isEmpty();
    currentGameId_ = cursor_.gameId;
    matchGameIds_.clear();
    // An ended match lists no games. In a match in play, a seat whose NewGame has not been written
    // yet is listed with its cursor's starting id.
    if (!matchCursor_.ended) {
        for (const Cursor& seat : matchCursor_.seats)
            matchGameIds_.push_back(seat.gameId);
    }
    fileState_ = {.path = file_->path(),
                  .generation = generation_,
                  .writable = file_->isWritable(),
                  .saving = file_->isSaving(),
                  .onDisk = file_->isOnDisk(),
                  .readers = file_->readers(),
                  .unreadable = file_->unreadable()};
}

void StoreWriter::write(std::vector<PendingWrite> batch)
{
    const std::lock_guard lock(mutex_);
    // Jobs are done in the order they were queued, so a claim, a leave or reviews queued later
    // find this batch already tried.
    jobs_.push_back({.kind = Job::Kind::Write, .batch = std::move(batch)});
    wake_.notify_all();
}

std::optional<std::vector<JournalEntry>> StoreWriter::claim(std::chrono::milliseconds patience)
{
    // Matches are not asked for, so what comes back is a game played alone and its journal is the
    // whole answer.
    std::optional<LeftPlay> play = claimLeft(patience, false);
    if (!play)
        return std::nullopt;
    return std::move(play->game);
}

std::optional<LeftPlay> StoreWriter::claimPlay(std::chrono::milliseconds patience)
{
    return claimLeft(patience, true);
}

std::optional<LeftPlay> StoreWriter::claimLeft(std::chrono::milliseconds patience, bool matchesToo)
{
    const auto ticket = std::make_shared<ClaimTicket>();
    std::unique_lock lock(mutex_);
    jobs_.push_back({.kind = Job::Kind::Claim, .ticket = ticket, .matchesToo = matchesToo});
    wake_.notify_all();
    // The wake-up comes from work() after the whole round, normally with the state published too,
    // so the claimed game's id can be asked for right after this returns.
    if (!settled_.wait_for(lock, patience, [&ticket] { return ticket->done; })) {
        // Set under the same lock under which claimFor() looks at it, so a claim is either handed
        // over or released, not both and not neither.
        ticket->abandoned = true;
        return std::nullopt;
    }
    return std::move(ticket->play);
}

bool StoreWriter::keepReviews(const std::vector<KeptReview>& reviews,
                              std::chrono::milliseconds patience)
{
    const auto ticket = std::make_shared<ReviewTicket>();
    std::unique_lock lock(mutex_);
    jobs_.push_back({.kind = Job::Kind::KeepReviews, .reviews = reviews, .reviewTicket = ticket});
    wake_.notify_all();
    // Running out of patience does not withdraw the job: the reviews stay queued and may still be
    // written after this has returned false.
    settled_.wait_for(lock, patience, [&ticket] { return ticket->done; });
    return ticket->kept;
}

void StoreWriter::leave(qint64 atMs, qint64 grandTotal)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back({.kind = Job::Kind::Leave, .atMs = atMs, .grandTotal = grandTotal});
    wake_.notify_all();
}

bool StoreWriter::waitUntilWritten(std::chrono::milliseconds patience)
{
    // Done with everything handed over: written, or tried and failed (a
    // writer whose writes fail still takes each batch and tries it).
    std::unique_lock lock(mutex_);
    const auto idle = [this] { return jobs_.empty() && !working_; };
    // The wait's own result is not used: it would say that the writer is idle, not that the
    // entries went in. waiting_ is the published number of entries still to be written; pending_
    // itself belongs to the writer's thread.
    settled_.wait_for(lock, patience, idle);
    return idle() && waiting_ == 0;
}

bool StoreWriter::waitForPageCheck(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, patience, [this] { return checkOver_; });
}

StoreWriter::FileState StoreWriter::file() const
{
    const std::lock_guard lock(mutex_);
    return fileState_;
}

// While the caller keeps this lock, checkDone() cannot close the file and put a salvaged one in
// its place. Ordinary writes do not take it, so holding it does not hold them up.
std::unique_lock<std::mutex> StoreWriter::holdFile()
{
    return std::unique_lock(fileMutex_);
}

qint64 StoreWriter::currentGameId() const
{
    const std::lock_guard lock(mutex_);
    return currentGameId_;
}

std::vector<qint64> StoreWriter::matchGameIds() const
{
    const std::lock_guard lock(mutex_);
    return matchGameIds_;
}

// Called without mutex_, so the store's thread can go on queueing while the disk is slow. The
// branches that fill in a ticket take the lock just for that.
void StoreWriter::process(Job& job)
{
    switch (job.kind) {
    case Job::Kind::Write:
        touched_ = true;
        // Added behind entries that earlier tries could not write, which keeps the journal in the
        // order of play.
        pending_.insert(pending_.end(), std::make_move_iterator(job.batch.begin()),
                        std::make_move_iterator(job.batch.end()));
        flush();
        break;
    case Job::Kind::Claim:
        touched_ = true;
        claimFor(*job.ticket, job.matchesToo);
        break;
    case Job::Kind::Leave:
        leaveGame(job.atMs, job.grandTotal);
        break;
    case Job::Kind::KeepReviews: {
        const bool kept = writeReviews(job.reviews);
        const std::lock_guard lock(mutex_);
        job.reviewTicket->kept = kept;
        job.reviewTicket->done = true;
        break;
    }
    }
}

// Writes all waiting entries in one transaction, or none of them. True means nothing is left
// waiting; the claim, the leave and the reviews go ahead only on that answer.
bool StoreWriter::flush()
{
    if (pending_.empty())
        return true;
    if (!file_->isWritable()) {
        pending_.clear(); // a store that cannot write is handed nothing
        return false;
    }
    QSqlDatabase db = file_->database();
    QSqlError error;
    // IMMEDIATE takes the write lock at once, so a file held by another program shows here, before
    // any entry is applied. There is no transaction to roll back when this fails.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        writeFailed(error);
        return false;
    }
    // The entries move copies of the cursors, which replace the real ones only after COMMIT. Say
    // nextSeq is 5 and three entries wait: they get 5, 6 and 7. If the third fails, all are rolled
    // back, the real cursor still says 5, and the next try gives the same numbers again.
    Cursors cursors{.game = cursor_, .match = matchCursor_};
    EntryInserter entries(db);
    for (const PendingWrite& entry : pending_) {
        if (!apply(db, entries, entry, cursors, error)) {
            rollback(db);
            writeFailed(error);
            return false;
        }
    }
    if (!exec(db, QStringLiteral("COMMIT"), error)) {
        rollback(db);
        writeFailed(error);
        return false;
    }
    cursor_ = cursors.game;
    matchCursor_ = std::move(cursors.match);
    pending_.clear();
    writeWorked();
    return true;
}

// Applies one waiting item inside flush()'s transaction. False rolls back the whole batch and has
// it tried again, so an entry with nowhere to go returns true: it is passed over, and those behind
// it are not held up.
bool StoreWriter::apply(QSqlDatabase& db, EntryInserter& entries, const PendingWrite& write,
                        Cursors& cursors, QSqlError& error)
{
    const JournalEntry& e = write.entry;
    switch (write.kind) {
    case PendingWrite::Kind::BeginMatch:
        return beginMatch(db, *write.match, cursors.match, error);
    case PendingWrite::Kind::EndMatch:
        return endMatch(db, write.matchEnding, e.atMs, cursors.match, error);
    case PendingWrite::Kind::Entry:
        break;
    }
    const bool atSeat = write.seat.has_value();
    if (atSeat && (cursors.match.ended || *write.seat < 0 ||
                   std::size_t(*write.seat) >= cursors.match.seats.size()))
        return true; // a seat of no match in play has nowhere to go
    Cursor& cursor = atSeat ? cursors.match.seats[std::size_t(*write.seat)] : cursors.game;
    QSqlQuery query(db);
    const auto failed = [&error](const QSqlQuery& failing) {
        error = failing.lastError();
        return false;
    };
    if (e.action == PlayAction::NewGame && atSeat) {
        if (!run(query,
                 QStringLiteral("INSERT INTO games (started_ms, owner, match_id) VALUES (?, ?, ?)"),
                 {qint64(e.atMs), file_->ownerToken(), cursors.match.matchId}))
            return failed(query);
        cursor = {.gameId = query.lastInsertId().toLongLong(), .nextSeq = 0, .ended = false};
        // beginMatch() inserted the seat's row before this game had an id; the two are joined
        // here.
        if (!run(query,
                 QStringLiteral(
                     "UPDATE match_seats SET game_id = ? WHERE match_id = ? AND seat = ?"),
                 {cursor.gameId, cursors.match.matchId, *write.seat}))
            return failed(query);
    } else if (e.action == PlayAction::NewGame) {
        // A new game without an Abandon first: the old one was left for it.
        if (cursor.gameId != 0 && !cursor.ended &&
            !endHeldGame(query, cursor.gameId, GameEnding::AbandonedForNewGame, e.atMs,
                         write.finalScore, write.finalSheet))
            return failed(query);
        // A typed null for both practice columns, so a game played for the record has no origin
        // stored.
        const QVariant none(QMetaType::fromType<qint64>());
        if (!run(query,
                 QStringLiteral("INSERT INTO games (started_ms, owner, practice_of, practice_from)"
                                " VALUES (?, ?, ?, ?)"),
                 {qint64(e.atMs), file_->ownerToken(),
                  write.practice ? QVariant(write.practice->gameId) : none,
                  write.practice ? QVariant(write.practice->decision) : none}))
            return failed(query);
        cursor = {.gameId = query.lastInsertId().toLongLong(), .nextSeq = 0, .ended = false};
    }
    if (cursor.gameId == 0)
        return true; // play before any game began has nowhere to go
    // The NewGame itself is stored as number 0 of its game, since the cursor was just reset. An
    // entry that comes after the game has ended is still added to its journal; only the ending is
    // not written again.
    if (!entries.insert(cursor.gameId, cursor.nextSeq, e)) {
        error = entries.error();
        return false;
    }
    ++cursor.nextSeq;
    if (!write.ends || cursor.ended)
        return true;
    // In the same transaction as the last entry, so the file does not show a game that has ended
    // without the entry that ended it.
    if (!endHeldGame(query, cursor.gameId, *write.ends, e.atMs, write.finalScore, write.finalSheet))
        return failed(query);
    cursor.ended = true;
    return true;
}

bool StoreWriter::beginMatch(QSqlDatabase& db, const MatchBegin& begin, MatchCursor& match,
                             QSqlError& error)
{
    // A match still in play is given up for the new one.
    if (!endMatch(db, GameEnding::AbandonedForNewGame, begin.startedMs, match, error))
        return false;
    const pentaro::MatchDefinition& definition = begin.definition;
    QSqlQuery query(db);
    // The seed's 64 bits as SQLite's signed integer, read back the same.
    if (!run(query,
             QStringLiteral("INSERT INTO matches (started_ms, same_dice, seed, owner)"
                            " VALUES (?, ?, ?, ?)"),
             {begin.startedMs, int(definition.sameDice), qint64(definition.seed),
              file_->ownerToken()})) {
        error = query.lastError();
        return false;
    }
    const qint64 matchId = query.lastInsertId().toLongLong();
    for (std::size_t seat = 0; seat < definition.seats.size(); ++seat) {
        const pentaro::SeatDefinition& s = definition.seats[seat];
        const QVariant level =
            s.isComputer() ? QVariant(int(s.level)) : QVariant(QMetaType::fromType<int>());
        if (!run(query,
                 QStringLiteral("INSERT INTO match_seats (match_id, seat, kind, name, level)"
                                " VALUES (?, ?, ?, ?, ?)"),
                 {matchId, qint64(seat), int(s.kind), QString::fromStdString(s.name), level})) {
            error = query.lastError();
            return false;
        }
    }
    // One blank cursor for each seat; the seat's NewGame fills it in. This is still flush()'s
    // copy, so a failure later in the batch leaves the former match as it was.
    match = {
        .matchId = matchId, .seats = std::vector<Cursor>(definition.seats.size()), .ended = false};
    return true;
}

bool StoreWriter::endMatch(QSqlDatabase& db, GameEnding ending, qint64 atMs, MatchCursor& match,
                           QSqlError& error)
{
    // Makes the call repeatable: with no match, or one already ended, there is nothing to write
    // and that counts as success.
    if (match.matchId == 0 || match.ended)
        return true;
    QSqlQuery query(db);
    // The seats' games not yet ended end with it, each at its last entry
    // (its total is read from its journal: the match's readers read the
    // totals of finished matches only).
    if (!run(query,
             QStringLiteral("UPDATE games SET ending = ?, owner = NULL, ended_ms ="
                            " (SELECT MAX(at_ms) FROM entries WHERE game_id = games.id)"
                            " WHERE match_id = ? AND ending = ?"),
             {int(ending), match.matchId, int(GameEnding::InProgress)}) ||
        !run(query,
             QStringLiteral("UPDATE matches SET ending = ?, ended_ms = ?, owner = NULL"
                            " WHERE id = ? AND ending = ?"),
             {int(ending), atMs, match.matchId, int(GameEnding::InProgress)})) {
        error = query.lastError();
        return false;
    }
    // The seats are marked with the match, as their rows were just closed; from here apply()
    // passes over entries for them.
    match.ended = true;
    for (Cursor& seat : match.seats)
        seat.ended = true;
    return true;
}

void StoreWriter::claimFor(ClaimTicket& ticket, bool matchesToo)
{
    std::optional<LeftPlay> taken;
    // What this program recorded earlier must be in the file before the search, and before the
    // cursors are moved to another game; if it cannot be written, nothing is claimed.
    if (file_->isWritable() && flush()) {
        QSqlDatabase db = file_->database();
        QSqlError error;
        // The write lock is taken before looking, so two programs looking
        // at once see each other's claim; the journal is read before the
        // claim is committed.
        if (exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
            taken = takeLeftPlay(db, matchesToo);
            // With nothing taken the transaction is ended by a rollback, which gives back the
            // write lock. A claim whose COMMIT fails is dropped, since the file does not hold it.
            if (!taken || !exec(db, QStringLiteral("COMMIT"), error)) {
                rollback(db);
                taken.reset();
            }
        }
        // `error` comes from BEGIN or COMMIT alone; trouble in the search itself is told where it
        // is met.
        if (error.isValid() && primaryCode(error) == sqliteBusy)
            tell(QCoreApplication::translate(
                     "GameStore", "The game history %1 is held by another program: a game left "
                                  "unfinished in it waits there for the next start.")
                     .arg(QDir::toNativeSeparators(file_->path())));
    }
    {
        const std::lock_guard lock(mutex_);
        if (taken && !ticket.abandoned) {
            if (taken->match) {
                const StoredMatch& match = *taken->match;
                matchCursor_ = {.matchId = match.id, .seats = {}, .ended = false};
                for (std::size_t seat = 0; seat < match.journals.size(); ++seat) {
                    const std::vector<JournalEntry>& journal = match.journals[seat];
                    // The next number is the length of the journal: 12 entries carry 0 to 11, so
                    // play goes on at 12. A seat whose journal replays as finished is marked
                    // ended, in line with takeMatch(), which leaves finished games' rows alone.
                    matchCursor_.seats.push_back({.gameId = match.gameIds[seat],
                                                  .nextSeq = qint64(journal.size()),
                                                  .ended = pentaro::replay(journal).finished});
                }
            } else {
                cursor_ = {
                    .gameId = taken->gameId, .nextSeq = qint64(taken->game.size()), .ended = false};
            }
            // exchange empties `taken`, which moving from it would not: a moved-from optional
            // still holds a value, and release() below would give up the game just handed over.
            ticket.play = std::exchange(taken, std::nullopt);
        }
        // Set when nothing was found too, or the store would wait out its whole patience for a
        // plain "none".
        ticket.done = true;
    }
    // What is still taken, the store no longer waits for: it stays to be
    // resumed.
    if (taken)
        release(*taken);
}

// Gives up the ownership and leaves the ending at InProgress, one of the two endings
// takeLeftPlay() looks for. The test on `owner` keeps a row that has passed to another program
// untouched.
void StoreWriter::release(const LeftPlay& taken)
{
    QSqlQuery release(file_->database());
    if (taken.match) {
        run(release,
            QStringLiteral("UPDATE games SET owner = NULL WHERE match_id = ? AND owner = ?"),
            {taken.match->id, file_->ownerToken()});
        run(release, QStringLiteral("UPDATE matches SET owner = NULL WHERE id = ? AND owner = ?"),
            {taken.match->id, file_->ownerToken()});
    } else {
        run(release, QStringLiteral("UPDATE games SET owner = NULL WHERE id = ? AND owner = ?"),
            {taken.gameId, file_->ownerToken()});
    }
}

std::optional<LeftPlay> StoreWriter::takeLeftPlay(QSqlDatabase& db, bool matchesToo)
{
    // The games played alone and, when asked, the matches, newest first.
    QString sql = QStringLiteral("SELECT 0, id, owner, started_ms FROM games"
                                 " WHERE ending IN (?, ?) AND match_id IS NULL");
    QVariantList values{int(GameEnding::InProgress), int(GameEnding::Left)};
    if (matchesToo) {
        sql += QStringLiteral(" UNION ALL SELECT 1, id, owner, started_ms FROM matches"
                              " WHERE ending IN (?, ?)");
        // The second half has its own two placeholders for the same endings, so the list is
        // doubled: 0, 3 becomes 0, 3, 0, 3.
        values += values;
    }
    // Sorted by column position, as the order spans both halves: 4 is started_ms, 2 is the id,
    // which decides between equal start times.
    sql += QStringLiteral(" ORDER BY 4 DESC, 2 DESC");
    QSqlQuery find(db);
    find.setForwardOnly(true);
    if (!run(find, sql, values)) {
        tell(readProblem(file_->path(), find.lastError()));
        return std::nullopt;
    }
    struct Candidate {
        bool match;
        qint64 id;
        QString owner;
    };
    // The list is read to its end and the query finished before a candidate is taken, because
    // taking one updates the very rows the query reads.
    std::vector<Candidate> left;
    while (find.next())
        left.push_back(
            {find.value(0).toInt() == 1, find.value(1).toLongLong(), find.value(2).toString()});
    // next() returns false at the end and on an error alike; only the error tells a short list
    // from a complete one.
    if (find.lastError().isValid()) {
        tell(readProblem(file_->path(), find.lastError()));
        return std::nullopt;
    }
    find.finish();
    for (const Candidate& c : left) {
        // This program's own game or match is not something left behind. The game is passed over
        // even once it has ended, the match only while it is in play.
        const bool ours = c.match ? (!matchCursor_.ended && c.id == matchCursor_.matchId)
                                  : c.id == cursor_.gameId;
        if (ours || file_->isOwnerRunning(c.owner))
            continue;
        bool failed = false;
        std::optional<LeftPlay> taken =
            c.match ? takeMatch(db, c.id, failed) : takeGame(db, c.id, failed);
        // A candidate that cannot be read gives nothing without `failed`, and the next older one
        // is tried. A claim that cannot be written sets `failed` and ends the search, and
        // claimFor() then rolls back.
        if (taken || failed)
            return taken;
    }
    return std::nullopt;
}

std::optional<LeftPlay> StoreWriter::takeGame(QSqlDatabase& db, qint64 id, bool& failed)
{
    // A game that cannot be brought back whole is left as it is.
    JournalRead journal = readJournal(db, id);
    if (!journal.ok()) {
        tell(problemOf(file_->path(), journal));
        return std::nullopt;
    }
    QSqlQuery take(db);
    // The ending goes back to InProgress because endHeldGame() changes only games in that state; a
    // game still marked Left could not be ended again.
    if (!run(take,
             QStringLiteral("UPDATE games SET owner = ?, ending = ?, ended_ms = 0 WHERE id = ?"),
             {file_->ownerToken(), int(GameEnding::InProgress), id})) {
        tell(readProblem(file_->path(), take.lastError()));
        failed = true;
        return std::nullopt;
    }
    return LeftPlay{.gameId = id, .game = std::move(journal.entries), .match = {}};
}

std::optional<LeftPlay> StoreWriter::takeMatch(QSqlDatabase& db, qint64 id, bool& failed)
{
    MatchRead read = readMatch(db, id);
    if (!read.ok()) {
        tell(read.unsound ? unsoundProblem(file_->path()) : readProblem(file_->path(), read.error));
        return std::nullopt;
    }
    QSqlQuery take(db);
    if (!run(take,
             QStringLiteral("UPDATE matches SET owner = ?, ending = ?, ended_ms = 0 WHERE id = ?"),
             {file_->ownerToken(), int(GameEnding::InProgress), id}) ||
        !run(take,
             QStringLiteral("UPDATE games SET owner = ?, ending = ?, ended_ms = 0"
                            " WHERE match_id = ? AND ending <> ?"),
             {file_->ownerToken(), int(GameEnding::InProgress), id, int(GameEnding::Finished)})) {
        tell(readProblem(file_->path(), take.lastError()));
        failed = true;
        return std::nullopt;
    }
    return LeftPlay{.gameId = 0, .game = {}, .match = std::move(read.match)};
}

void StoreWriter::leaveGame(qint64 atMs, qint64 grandTotal)
{
    // The last entries go in first. If they cannot, the game is not marked as left: it stays
    // InProgress under this program's owner token.
    if (!file_->isWritable() || !flush() || cursor_.gameId == 0 || cursor_.ended)
        return;
    QSqlQuery left(file_->database());
    if (!endHeldGame(left, cursor_.gameId, GameEnding::Left, atMs, grandTotal,
                     QVariant(QMetaType::fromType<QString>()))) {
        writeFailed(left.lastError());
        return;
    }
    // A NewGame recorded after this then finds no open game to end, and the Left ending stands.
    cursor_.ended = true;
}

bool StoreWriter::writeReviews(const std::vector<KeptReview>& reviews)
{
    // Play waiting to be written goes first; reviews wait behind it.
    if (!file_->isWritable() || !flush())
        return false;
    // Three values in the order of the columns. With five figures before them, three such groups
    // and the skill, that makes the 15 placeholders of the statement; a change to one side needs
    // the same change on the other.
    const auto figure = [](const pentaro::SkillFigure& f) {
        return QVariantList{f.decisions, f.atBestPlay, f.pointsLost};
    };
    QSqlDatabase db = file_->database();
    QSqlError error;
    // One transaction for them all: one sync, not one a game.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        // Told as a problem, not through writeFailed(): no play is waiting at this point, so
        // saving has not stopped. The writer does not try the reviews again by itself; the caller
        // learns of it by the false.
        tell(failureMessage(error));
        return false;
    }
    QSqlQuery insert(db);
    for (const KeptReview& review : reviews) {
        const pentaro::ReviewSummary& summary = review.summary;
        // The skill figure as the windows write it: what the trend adds up
        // and the list sorts by; none without a choice to judge.
        const QVariant skill =
            summary.overall.decisions > 0
                ? QVariant(qint64(pentaro::hundredthsOf(summary.overall.lostPerDecision())))
                : QVariant(QMetaType::fromType<qint64>());
        // IGNORE passes over a row that would break a uniqueness constraint instead of failing the
        // whole batch for it.
        if (!run(insert,
                 QStringLiteral("INSERT OR IGNORE INTO reviews (game_id, expected, cost, luck,"
                                " forced, decisions, at_best, lost, reroll_decisions,"
                                " reroll_at_best, reroll_lost, category_decisions,"
                                " category_at_best, category_lost, skill)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QVariantList{review.gameId, summary.expectedAtStart, summary.totalCost,
                              summary.luck, summary.forcedDecisions} +
                     figure(summary.overall) + figure(summary.rerolls) +
                     figure(summary.categories) + QVariantList{skill})) {
            tell(failureMessage(insert.lastError()));
            rollback(db);
            return false;
        }
    }
    if (!exec(db, QStringLiteral("COMMIT"), error)) {
        tell(failureMessage(error));
        rollback(db);
        return false;
    }
    return true;
}

// Words the failure for the player, and on damage also marks the file and notes that the damage
// has been told. writeFailed() compares these texts to see whether the trouble is still the same.
QString StoreWriter::failureMessage(const QSqlError& error)
{
    const QString where = QDir::toNativeSeparators(file_->path());
    switch (primaryCode(error)) {
    case sqliteBusy:
        return QCoreApplication::translate(
                   "GameStore", "The game history %1 is held by another program. The game "
                                "goes on, and your moves are saved as soon as it is free.")
            .arg(where);
    case sqliteFull:
        return QCoreApplication::translate(
                   "GameStore", "The disk holding the game history %1 is full. The game goes "
                                "on, and your moves are saved as soon as there is room.")
            .arg(where);
    case sqliteReadOnly:
        return QCoreApplication::translate(
                   "GameStore", "The game history %1 can no longer be written. The game goes "
                                "on, and your moves are saved as soon as it can be written "
                                "again.")
            .arg(where);
    default:
        if (isDamage(primaryCode(error))) {
            DatabaseFile::markDamaged(file_->path());
            damageTold_ = true;
            return damageMessage();
        }
        // This text promises a try every second, which is retryInterval; the two have to change
        // together.
        return QCoreApplication::translate(
                   "GameStore", "The game could not be saved to %1. The game goes on, and "
                                "saving is tried again every second.")
            .arg(where);
    }
}

void StoreWriter::writeFailed(const QSqlError& error)
{
    const QString message = failureMessage(error);
    // Each retry that fails for the same reason ends here: ten seconds of a busy file mean about
    // ten tries but one message. When the reason changes, say from busy to a full disk, the text
    // differs and is told.
    if (message == stallProblem_)
        return;
    stallProblem_ = message;
    if (listeners_.stopped)
        listeners_.stopped(message);
}

void StoreWriter::writeWorked()
{
    // A text in stallProblem_ is the mark that saving has stopped, so the listener hears of the
    // recovery once and not after each batch.
    if (stallProblem_.isEmpty())
        return;
    stallProblem_.clear();
    if (listeners_.resumed)
        listeners_.resumed(QCoreApplication::translate(
                               "GameStore", "The game history %1 is being saved again; every move "
                                            "made meanwhile has been kept.")
                               .arg(QDir::toNativeSeparators(file_->path())));
}

void StoreWriter::damageFound()
{
    DatabaseFile::markDamaged(file_->path());
    // A failed write may have told of the damage before the page check found it; the player hears
    // it once.
    if (damageTold_)
        return;
    damageTold_ = true;
    tell(damageMessage());
}

QString StoreWriter::damageMessage() const
{
    return QCoreApplication::translate(
               "GameStore", "The game history %1 is damaged. The game goes on; the next time "
                            "Pentaro starts, every game that can still be read is kept in a new "
                            "history and the damaged file is set aside.")
        .arg(QDir::toNativeSeparators(file_->path()));
}

void StoreWriter::checkDone(std::optional<bool> sound)
{
    check_.reset();
    // No verdict is treated like a sound file: only a definite false leads further.
    if (sound.value_or(true))
        return;
    // Once this run has written or claimed, the cursors refer to rows of this very file, so it is
    // kept in use and the salvage is left to the next start.
    if (touched_) {
        damageFound();
        return;
    }
    // Nothing of this run is in the file yet: it is salvaged now, as the
    // next opening would.
    const QString path = file_->path();
    const std::lock_guard readersOut(fileMutex_);
    // The order matters: the mark has to be there when the file is opened again, and the old
    // DatabaseFile has to be gone before the new one opens the same path. A plain assignment would
    // build the new one first.
    DatabaseFile::markDamaged(path);
    file_.reset();
    file_ = std::make_unique<DatabaseFile>(path);
    // Tells a reader connected to the old file that it has to connect anew; publish() passes the
    // number on.
    ++generation_;
    cursor_ = {};
    for (const QString& problem : file_->problems())
        tell(problem);
}

void StoreWriter::tell(const QString& message)
{
    // All three listeners are called on the writer's thread with mutex_ released, so they have to
    // bring the news to the store's thread themselves.
    if (listeners_.problem)
        listeners_.problem(message);
}

} // namespace storage
