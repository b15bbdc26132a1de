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
    return run(query,
               QStringLiteral("UPDATE games SET ending = ?, ended_ms = ?, final_score = ?,"
                              " final_sheet = ?, owner = NULL WHERE id = ? AND ending = ?"),
               {int(ending), atMs, finalScore, finalSheet, gameId, int(GameEnding::InProgress)});
}

void rollback(QSqlDatabase& db)
{
    QSqlError ignored;
    exec(db, QStringLiteral("ROLLBACK"), ignored);
}

} // namespace

// A claim on its way: the writer fills it in, unless the store gave up
// waiting first (then the writer lets go of the game again).
struct StoreWriter::ClaimTicket {
    bool done = false;
    bool abandoned = false;
    std::optional<std::vector<JournalEntry>> journal;
};

// Reviews on their way: whether they were kept, once the writer is done.
struct StoreWriter::ReviewTicket {
    bool done = false;
    bool kept = false;
};

StoreWriter::StoreWriter(const QString& path, Listeners listeners)
    : listeners_(std::move(listeners))
{
    thread_ = std::thread([this, path] { work(path); });
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return opened_; });
}

StoreWriter::~StoreWriter()
{
    {
        std::unique_lock lock(mutex_);
        ending_ = true;
        wake_.notify_all();
        // As long as the writes go in, they are waited for; once they fail,
        // for finishPatience more.
        const auto written = [this] { return jobs_.empty() && !working_ && waiting_ == 0; };
        settled_.wait(lock, [&] { return written() || stalled_; });
        if (!written())
            settled_.wait_for(lock, finishPatience, written);
        giveUp_ = true;
        wake_.notify_all();
    }
    thread_.join();
}

void StoreWriter::work(const QString& path)
{
    open(path);
    std::unique_lock lock(mutex_);
    for (;;) {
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
        const auto checked = std::exchange(checked_, std::nullopt);
        working_ = true;
        lock.unlock();
        for (Job& job : jobs)
            process(job);
        if (jobs.empty())
            flush(); // the entries that wait, tried again
        if (checked)
            checkDone(*checked);
        lock.lock();
        checkOver_ = checkOver_ || checked.has_value();
        working_ = false;
        publish();
        settled_.notify_all();
    }
    lock.unlock();
    check_.reset();
    file_.reset();
}

void StoreWriter::open(const QString& path)
{
    file_ = std::make_unique<DatabaseFile>(path);
    openingProblems_ = file_->problems();
    if (file_->isSaving()) {
        check_ = std::make_unique<PageCheck>(file_->readers(), [this](std::optional<bool> sound) {
            const std::lock_guard lock(mutex_);
            checked_.emplace(sound);
            wake_.notify_all();
        });
    }
    const std::lock_guard lock(mutex_);
    checkOver_ = !check_;
    publish();
    opened_ = true;
    settled_.notify_all();
}

void StoreWriter::publish()
{
    waiting_ = pending_.size();
    stalled_ = !stallProblem_.isEmpty();
    currentGameId_ = cursor_.gameId;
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
    jobs_.push_back({.kind = Job::Kind::Write, .batch = std::move(batch)});
    wake_.notify_all();
}

std::optional<std::vector<JournalEntry>> StoreWriter::claim(std::chrono::milliseconds patience)
{
    const auto ticket = std::make_shared<ClaimTicket>();
    std::unique_lock lock(mutex_);
    jobs_.push_back({.kind = Job::Kind::Claim, .ticket = ticket});
    wake_.notify_all();
    if (!settled_.wait_for(lock, patience, [&ticket] { return ticket->done; })) {
        ticket->abandoned = true;
        return std::nullopt;
    }
    return ticket->journal;
}

bool StoreWriter::keepReviews(const std::vector<KeptReview>& reviews,
                              std::chrono::milliseconds patience)
{
    const auto ticket = std::make_shared<ReviewTicket>();
    std::unique_lock lock(mutex_);
    jobs_.push_back({.kind = Job::Kind::KeepReviews, .reviews = reviews, .reviewTicket = ticket});
    wake_.notify_all();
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

std::unique_lock<std::mutex> StoreWriter::holdFile()
{
    return std::unique_lock(fileMutex_);
}

qint64 StoreWriter::currentGameId() const
{
    const std::lock_guard lock(mutex_);
    return currentGameId_;
}

void StoreWriter::process(Job& job)
{
    switch (job.kind) {
    case Job::Kind::Write:
        touched_ = true;
        pending_.insert(pending_.end(), std::make_move_iterator(job.batch.begin()),
                        std::make_move_iterator(job.batch.end()));
        flush();
        break;
    case Job::Kind::Claim:
        touched_ = true;
        claimFor(*job.ticket);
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
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        writeFailed(error);
        return false;
    }
    Cursor cursor = cursor_;
    EntryInserter entries(db);
    for (const PendingWrite& entry : pending_) {
        if (!apply(db, entries, entry, cursor, error)) {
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
    cursor_ = cursor;
    pending_.clear();
    writeWorked();
    return true;
}

bool StoreWriter::apply(QSqlDatabase& db, EntryInserter& entries, const PendingWrite& write,
                        Cursor& cursor, QSqlError& error)
{
    const JournalEntry& e = write.entry;
    QSqlQuery query(db);
    const auto failed = [&error](const QSqlQuery& failing) {
        error = failing.lastError();
        return false;
    };
    if (e.action == PlayAction::NewGame) {
        // A new game without an Abandon first: the old one was left for it.
        if (cursor.gameId != 0 && !cursor.ended &&
            !endHeldGame(query, cursor.gameId, GameEnding::AbandonedForNewGame, e.atMs,
                         write.finalScore, write.finalSheet))
            return failed(query);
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
    if (!entries.insert(cursor.gameId, cursor.nextSeq, e)) {
        error = entries.error();
        return false;
    }
    ++cursor.nextSeq;
    if (!write.ends || cursor.ended)
        return true;
    if (!endHeldGame(query, cursor.gameId, *write.ends, e.atMs, write.finalScore, write.finalSheet))
        return failed(query);
    cursor.ended = true;
    return true;
}

void StoreWriter::claimFor(ClaimTicket& ticket)
{
    std::optional<std::pair<qint64, std::vector<JournalEntry>>> taken;
    if (file_->isWritable() && flush()) {
        QSqlDatabase db = file_->database();
        QSqlError error;
        // The write lock is taken before looking, so two programs looking
        // at once see each other's claim; the journal is read before the
        // claim is committed.
        if (exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
            taken = takeLeftGame(db);
            if (!taken || !exec(db, QStringLiteral("COMMIT"), error)) {
                rollback(db);
                taken.reset();
            }
        }
        if (error.isValid() && primaryCode(error) == sqliteBusy)
            tell(QCoreApplication::translate(
                     "GameStore", "The game history %1 is held by another program: a game left "
                                  "unfinished in it waits there for the next start.")
                     .arg(QDir::toNativeSeparators(file_->path())));
    }
    bool abandoned = false;
    {
        const std::lock_guard lock(mutex_);
        abandoned = ticket.abandoned;
        if (taken && !abandoned) {
            cursor_ = {
                .gameId = taken->first, .nextSeq = qint64(taken->second.size()), .ended = false};
            currentGameId_ = cursor_.gameId;
            ticket.journal = std::move(taken->second);
        }
        ticket.done = true;
    }
    if (taken && abandoned) {
        // The store no longer waits for it: the game stays to be resumed.
        QSqlQuery release(file_->database());
        run(release, QStringLiteral("UPDATE games SET owner = NULL WHERE id = ? AND owner = ?"),
            {taken->first, file_->ownerToken()});
    }
}

std::optional<std::pair<qint64, std::vector<JournalEntry>>>
StoreWriter::takeLeftGame(QSqlDatabase& db)
{
    QSqlQuery find(db);
    find.setForwardOnly(true);
    if (!run(find,
             QStringLiteral("SELECT id, owner FROM games WHERE ending IN (?, ?)"
                            " ORDER BY started_ms DESC, id DESC"),
             {int(GameEnding::InProgress), int(GameEnding::Left)})) {
        tell(readProblem(file_->path(), find.lastError()));
        return std::nullopt;
    }
    std::vector<std::pair<qint64, QString>> left;
    while (find.next())
        left.emplace_back(find.value(0).toLongLong(), find.value(1).toString());
    if (find.lastError().isValid()) {
        tell(readProblem(file_->path(), find.lastError()));
        return std::nullopt;
    }
    find.finish();
    for (const auto& [id, owner] : left) {
        if (id == cursor_.gameId || file_->isOwnerRunning(owner))
            continue;
        // A game that cannot be brought back whole is left as it is.
        JournalRead journal = readJournal(db, id);
        if (!journal.ok()) {
            tell(problemOf(file_->path(), journal));
            continue;
        }
        QSqlQuery take(db);
        if (!run(take,
                 QStringLiteral("UPDATE games SET owner = ?, ending = ?, ended_ms = 0"
                                " WHERE id = ?"),
                 {file_->ownerToken(), int(GameEnding::InProgress), id})) {
            tell(readProblem(file_->path(), take.lastError()));
            return std::nullopt;
        }
        return std::make_pair(id, std::move(journal.entries));
    }
    return std::nullopt;
}

void StoreWriter::leaveGame(qint64 atMs, qint64 grandTotal)
{
    if (!file_->isWritable() || !flush() || cursor_.gameId == 0 || cursor_.ended)
        return;
    QSqlQuery left(file_->database());
    if (!endHeldGame(left, cursor_.gameId, GameEnding::Left, atMs, grandTotal,
                     QVariant(QMetaType::fromType<QString>()))) {
        writeFailed(left.lastError());
        return;
    }
    cursor_.ended = true;
}

bool StoreWriter::writeReviews(const std::vector<KeptReview>& reviews)
{
    // Play waiting to be written goes first; reviews wait behind it.
    if (!file_->isWritable() || !flush())
        return false;
    const auto figure = [](const pentaro::SkillFigure& f) {
        return QVariantList{f.decisions, f.atBestPlay, f.pointsLost};
    };
    QSqlDatabase db = file_->database();
    QSqlError error;
    // One transaction for them all: one sync, not one a game.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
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
        return QCoreApplication::translate(
                   "GameStore", "The game could not be saved to %1. The game goes on, and "
                                "saving is tried again every second.")
            .arg(where);
    }
}

void StoreWriter::writeFailed(const QSqlError& error)
{
    const QString message = failureMessage(error);
    if (message == stallProblem_)
        return;
    stallProblem_ = message;
    if (listeners_.stopped)
        listeners_.stopped(message);
}

void StoreWriter::writeWorked()
{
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
    if (sound.value_or(true))
        return;
    if (touched_) {
        damageFound();
        return;
    }
    // Nothing of this run is in the file yet: it is salvaged now, as the
    // next opening would.
    const QString path = file_->path();
    const std::lock_guard readersOut(fileMutex_);
    DatabaseFile::markDamaged(path);
    file_.reset();
    file_ = std::make_unique<DatabaseFile>(path);
    ++generation_;
    cursor_ = {};
    for (const QString& problem : file_->problems())
        tell(problem);
}

void StoreWriter::tell(const QString& message)
{
    if (listeners_.problem)
        listeners_.problem(message);
}

} // namespace storage
