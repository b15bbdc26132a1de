// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/sqlite_store.h"

#include "core/computer_player.h"

#include "storage/connection.h"
#include "storage/database_file.h"
#include "storage/journal_rows.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>

namespace storage {

using pentaro::JournalEntry;
using pentaro::PlayAction;

// Nothing is opened yet: writer_ stays null until open(), so the methods below test it before use,
// and queue() drops whatever is recorded before then.
SqliteStore::SqliteStore(ProblemListener listener)
    : listener_(std::move(listener))
{
}

SqliteStore::~SqliteStore()
{
    // A batch may still be waiting for its posted hand-off; this passes it on while there is still
    // a writer to take it.
    handOff();
    // The reader first: a file opened for reading only removes its log
    // files once no connection of this program uses them.
    reader_.reset();
    writer_.reset();
}

// Turns this store to the file at `path`. The old connections are closed before the new writer is
// made, and the batch and journal held for the previous file are discarded, so that nothing
// recorded for one history is written to another.
void SqliteStore::open(const QString& path)
{
    reader_.reset();
    writer_.reset();
    batch_.clear();
    currentEntries_.clear();
    problem_.clear();
    path_ = path;
    // The listeners only post news and touch none of the other fields, so the writer may call them
    // from a thread of its own.
    StoreWriter::Listeners listeners{
        .problem =
            [this](const QString& text) {
                postNews({News::Kind::Problem, text});
            },
        .stopped =
            [this](const QString& text) {
                postNews({News::Kind::Stopped, text});
            },
        .resumed =
            [this](const QString& text) {
                postNews({News::Kind::Resumed, text});
            },
    };
    writer_ = std::make_unique<StoreWriter>(path, std::move(listeners));
    // Problems met while opening are reported directly, not posted, so problem_ is already set
    // when open() returns.
    for (const QString& message : writer_->openingProblems())
        report(message);
    // Holds the last opening problem, or an empty text when there was none; takeNews() goes back
    // to it when saving resumes.
    openingProblem_ = problem_;
}

QString SqliteStore::path() const
{
    return writer_ ? path_ : QString();
}

// Hands news over to the thread context_ lives in. The text is stored under the lock and the call
// is posted after the lock is released. Each item posts one takeNews(), but the first to run takes
// everything waiting and the others find an empty list.
void SqliteStore::postNews(News news)
{
    {
        const std::lock_guard lock(newsMutex_);
        news_.push_back(std::move(news));
    }
    QMetaObject::invokeMethod(
        &context_, [this] { takeNews(); }, Qt::QueuedConnection);
}

// Runs from the event loop and also directly from settle() and the other waiting methods, so that
// their answers take in news whose posted call has not run yet.
void SqliteStore::takeNews()
{
    std::vector<News> news;
    {
        const std::lock_guard lock(newsMutex_);
        // The list is swapped out under the lock and worked through without it, so a listener that
        // takes long, or causes further news, does not block postNews().
        news.swap(news_);
    }
    for (const News& item : news) {
        switch (item.kind) {
        case News::Kind::Problem:
            report(item.text);
            break;
        case News::Kind::Stopped:
            // Kept so that the resumption can take exactly this text out of reported_.
            stopped_ = item.text;
            report(item.text);
            break;
        case News::Kind::Resumed:
            // Should saving stop again, the player hears of it again.
            reported_.removeAll(stopped_);
            stopped_.clear();
            // What was wrong on opening is not mended by saving again, so problem_ returns to that
            // text and is emptied only if there was none.
            problem_ = openingProblem_;
            // Goes straight to the listener, not through report(): good news must not become
            // problem_, nor be held back the second time as already told.
            if (listener_)
                listener_(item.text);
            break;
        }
    }
}

// Each message becomes the current problem, but the listener hears a given text once, until
// takeNews() removes it from reported_. The same failure at ten writes in a row is told once.
void SqliteStore::report(const QString& message)
{
    problem_ = message;
    if (reported_.contains(message))
        return;
    // Noted before the listener is called, so that a listener which leads back here with the same
    // text is not called again.
    reported_ << message;
    if (listener_)
        listener_(message);
}

void SqliteStore::tell(const QString& problem)
{
    report(problem);
}

// Fills in how the game ends if `write` holds the entry that ends it. `game` must already contain
// that entry, since the final sheet comes from replaying the whole journal. For other entries the
// fields stay as they are, which recorded() relies on: a NewGame entry carries the sheet of the
// game before it.
void SqliteStore::endingOf(PendingWrite& write, const std::vector<JournalEntry>& game)
{
    const JournalEntry& entry = write.entry;
    // Only a score or an abandonment can end a game, so the replay is spared for the other
    // actions.
    if (entry.action != PlayAction::Score && entry.action != PlayAction::Abandon)
        return;
    const pentaro::ReplayedGame replayed = pentaro::replay(game);
    if (entry.action == PlayAction::Abandon || replayed.finished) {
        // An abandonment is tested first, so it gives that ending whatever the replay says. A
        // score that leaves cells open sets nothing.
        write.ends = entry.action == PlayAction::Abandon ? GameEnding::AbandonedForNewGame
                                                         : GameEnding::Finished;
        write.finalScore = pentaro::cellValue(replayed.sheet.gt);
        write.finalSheet = sheetText(replayed.sheet);
    }
}

// Takes one entry of a game played alone. currentEntries_ mirrors the journal of the game in play,
// so that scores and sheets can be worked out here without reading the file.
void SqliteStore::recorded(const JournalEntry& entry)
{
    PendingWrite write{.entry = entry};
    if (entry.action == PlayAction::NewGame) {
        // Should the game before it still be open, this ends it as left for
        // the new one, with the sheet as it stood.
        const pentaro::ReplayedGame before = pentaro::replay(currentEntries_);
        // These come from the previous game, so they must be worked out before currentEntries_ is
        // cleared for the new one.
        write.finalScore = pentaro::cellValue(before.sheet.gt);
        write.finalSheet = sheetText(before.sheet);
        // Taken and emptied in one go: the practice mark goes to this game alone, and the next is
        // an ordinary one unless beginPractice() is called again.
        write.practice = std::exchange(nextPractice_, std::nullopt);
        currentEntries_.clear();
    }
    currentEntries_.push_back(entry);
    endingOf(write, currentEntries_);
    queue(std::move(write));
}

void SqliteStore::beginMatch(const pentaro::MatchDefinition& definition)
{
    // Only remembered here. The match begins with the first NewGame entry at seat 0, in
    // recordedAtSeat(), which gives it its starting time.
    nextMatch_ = definition;
}

// The counterpart of recorded() for matches, with one journal for each seat. An order to begin the
// match is queued ahead of seat 0's first entry, and the order to end it after the entry that
// finishes the last game.
void SqliteStore::recordedAtSeat(int seat, const JournalEntry& entry)
{
    // Needs a definition left by beginMatch(). Without one, a NewGame entry at seat 0 belongs to
    // the match in play, if there is one.
    if (entry.action == PlayAction::NewGame && seat == 0 && nextMatch_) {
        // A match still in play is given up for this one, by the writer.
        match_ =
            MatchInPlay{.seats = std::vector<std::vector<JournalEntry>>(nextMatch_->seats.size()),
                        .over = false};
        // Empties nextMatch_, so match_ has to be sized from it first.
        queue({.kind = PendingWrite::Kind::BeginMatch,
               .entry = entry,
               .match = MatchBegin{.definition = *std::exchange(nextMatch_, std::nullopt),
                                   .startedMs = entry.atMs}});
    }
    // Entries without a match, after its end or for a seat it does not have are dropped: with two
    // seats, 0 and 1 are taken and 2 is not.
    if (!match_ || match_->over || seat < 0 || std::size_t(seat) >= match_->seats.size())
        return;
    std::vector<JournalEntry>& game = match_->seats[std::size_t(seat)];
    if (entry.action == PlayAction::NewGame)
        game.clear();
    game.push_back(entry);
    PendingWrite write{.entry = entry, .seat = seat};
    endingOf(write, game);
    // Read before `write` is moved into the queue, after which its fields can no longer be relied
    // on.
    const bool endsGame = write.ends.has_value();
    queue(std::move(write));
    // Only an entry that ends its seat's game can end the match: the seats
    // are replayed then, not at every tick.
    if (endsGame && pentaro::everySeatFinished(match_->seats))
        endMatch(GameEnding::Finished, entry.atMs);
}

// Ends the match in play once. Setting `over` makes later calls do nothing and makes
// recordedAtSeat() drop further entries, so a match finished by its last score is not ended again
// as abandoned or left.
void SqliteStore::endMatch(GameEnding ending, qint64 atMs)
{
    if (!match_ || match_->over)
        return;
    match_->over = true;
    queue({.kind = PendingWrite::Kind::EndMatch,
           .entry = {.action = PlayAction::Abandon, .atMs = atMs},
           .matchEnding = ending});
}

void SqliteStore::matchAbandoned()
{
    // No journal entry marks this moment, so the clock gives the time.
    endMatch(GameEnding::AbandonedForNewGame, QDateTime::currentMSecsSinceEpoch());
}

// The one way into batch_. Writes keep the order they are queued in, and those for a file that
// cannot be written are dropped here, so the batch does not grow without end.
void SqliteStore::queue(PendingWrite write)
{
    if (!writer_ || !writer_->file().writable)
        return;
    batch_.push_back(std::move(write));
    // One posted call serves the whole batch: three entries recorded by one handler post a single
    // handOff() and leave together.
    if (handOffPosted_)
        return;
    // Once the handler that recorded it is done: all of an action's entries
    // go in one transaction.
    handOffPosted_ = true;
    QMetaObject::invokeMethod(
        &context_, [this] { handOff(); }, Qt::QueuedConnection);
}

// Also called directly, ahead of the posted call. That call then finds the batch empty and does
// nothing, or takes what was queued in between.
void SqliteStore::handOff()
{
    handOffPosted_ = false;
    if (writer_ && !batch_.empty())
        writer_->write(std::exchange(batch_, {}));
}

// Brings this object level with the writer: passes on the batch, waits at most `patience`, then
// takes the news those writes caused. The wait may run out with writes still outstanding, and this
// is not reported; callers that need to know ask waitUntilWritten() themselves.
void SqliteStore::settle(std::chrono::milliseconds patience)
{
    handOff();
    if (writer_)
        writer_->waitUntilWritten(patience);
    takeNews();
}

bool SqliteStore::waitForWrites()
{
    handOff();
    const bool written = writer_ && writer_->waitUntilWritten(writePatience);
    takeNews();
    // Being through with the writes is not enough: the file must also still be saving for the
    // answer to be true.
    return written && writer_->file().saving;
}

bool SqliteStore::waitForPageCheck()
{
    const bool over = writer_ && writer_->waitForPageCheck(writePatience);
    takeNews();
    return over;
}

// The batch goes first, so that entries already recorded reach the writer before the claim does.
// Without a claimed journal currentEntries_ is left as it was.
std::optional<std::vector<JournalEntry>> SqliteStore::claimGameInProgress()
{
    handOff();
    if (!writer_)
        return std::nullopt;
    std::optional<std::vector<JournalEntry>> claimed = writer_->claim(StoreWriter::claimPatience);
    takeNews();
    // Entries recorded from now on continue this journal; without its beginning, the replay in
    // endingOf() would miss the scores made earlier.
    if (claimed)
        currentEntries_ = *claimed;
    return claimed;
}

std::optional<LeftPlay> SqliteStore::claimLeftPlay()
{
    handOff();
    if (!writer_)
        return std::nullopt;
    std::optional<LeftPlay> claimed = writer_->claimPlay(StoreWriter::claimPatience);
    takeNews();
    if (claimed && claimed->match) {
        // All the seats' journals are taken over, so that everySeatFinished() can judge the whole
        // match. `over` comes along too, and a match already ended takes no more entries.
        match_ = MatchInPlay{.seats = claimed->match->journals, .over = claimed->match->over};
    } else if (claimed) {
        currentEntries_ = claimed->game;
    }
    return claimed;
}

// Closes what is still in play, in a fixed order: the match's end is queued, the batch is handed
// over, and only then is the writer told to leave the game played alone, so that its entries are
// ahead of that.
void SqliteStore::programEnding()
{
    if (match_ && !match_->over) {
        // Left at the last thing played.
        qint64 last = 0;
        // The latest entry at any seat counts: with last entries at 5000 and 7000 the match ends
        // at 7000. Seats that have not begun are passed over.
        for (const std::vector<JournalEntry>& game : match_->seats) {
            if (!game.empty())
                last = std::max(last, qint64(game.back().atMs));
        }
        endMatch(GameEnding::Left, last);
    }
    handOff();
    if (!writer_ || currentEntries_.empty())
        return;
    const pentaro::ReplayedGame game = pentaro::replay(currentEntries_);
    // The time is that of the last entry, not of closing the program, and the score is the total
    // as the sheet stands.
    writer_->leave(currentEntries_.back().atMs, pentaro::cellValue(game.sheet.gt));
}

bool SqliteStore::isSaving()
{
    settle(writePatience);
    // settle() does not say whether its wait ran out, so the writer is asked once more, with no
    // patience, whether everything is written.
    return writer_ && writer_->file().saving && writer_->waitUntilWritten({});
}

QString SqliteStore::problem()
{
    // Settled first, so that a failure of writes queued a moment ago is already in the answer.
    settle(writePatience);
    return problem_;
}

qint64 SqliteStore::currentGameId()
{
    // The game's first entry may still be in the batch, so it is passed on and waited for before
    // the writer is asked.
    settle(writePatience);
    return writer_ ? writer_->currentGameId() : 0;
}

std::vector<qint64> SqliteStore::matchGameIds()
{
    settle(writePatience);
    return writer_ ? writer_->matchGameIds() : std::vector<qint64>{};
}

// Keeps one reading connection from call to call and replaces it when the file's generation has
// changed, closing the old one before the new one opens. When the file does not open the result is
// null, but reader_ stays set, so that readFile() can ask it for the error.
Connection* SqliteStore::reader(const StoreWriter::FileState& file)
{
    if (!reader_ || readerGeneration_ != file.generation) {
        reader_.reset();
        reader_ = std::make_unique<Connection>(file.readers.database, file.readers.options);
        readerGeneration_ = file.generation;
    }
    return reader_->isOpen() ? reader_.get() : nullptr;
}

// The frame of every read: settle, hold the file, find the connection, run `read`, and turn a
// failure into rows.problem. `read` fills the rows and returns the database's error, an invalid
// one meaning success. Before open() the rows come back empty with no problem.
template <typename Rows, typename Read> Rows SqliteStore::readFile(Read read)
{
    // Lets the read see what was just played. If the patience runs out, the read goes ahead
    // without the outstanding writes.
    settle(readPatience);
    Rows rows;
    if (!writer_)
        return rows;
    // Taken before the state is copied and kept until the rows are returned, so the state and the
    // reading belong to the same hold.
    const auto fileHeld = writer_->holdFile();
    const StoreWriter::FileState file = writer_->file();
    if (!file.unreadable.isEmpty()) {
        rows.problem = file.unreadable;
        return rows;
    }
    if (!file.onDisk)
        return rows; // no file: no past games
    Connection* connection = reader(file);
    QSqlError error;
    if (connection)
        error = read(connection->db(), rows);
    else
        error = reader_->db().lastError();
    // A problem that `read` has already put into words, as journalOf() does, is not overwritten.
    if (error.isValid() && rows.problem.isEmpty()) {
        if (isDamage(primaryCode(error)))
            DatabaseFile::markDamaged(file.path);
        rows.problem = readProblem(file.path, error);
    }
    return rows;
}

namespace {

// Runs `sql` with `values` and reads every row by `rowFrom` into `rows`;
// on failure the rows are empty (a part of a history is not handed out as
// the whole of it) and the error says why.
template <typename Row, typename RowFrom>
QSqlError readAll(QSqlDatabase& db, const QString& sql, const QVariantList& values, RowFrom rowFrom,
                  std::vector<Row>& rows)
{
    QSqlQuery query(db);
    // The rows are read once from first to last, so the query need not keep those already passed.
    query.setForwardOnly(true);
    if (run(query, sql, values)) {
        while (query.next())
            rows.push_back(rowFrom(query));
        // next() returns false at the end and on a failure alike; only the error tells them apart.
        if (!query.lastError().isValid())
            return {};
    }
    rows.clear();
    return query.lastError();
}

} // namespace

// Reads the figures that the schema's triggers keep, and goes to the games table for the counts,
// the ten best and the median. The first failing query ends the reading, and readFile() reports
// its error.
StatisticsRows SqliteStore::statisticsRows()
{
    return readFile<StatisticsRows>([](QSqlDatabase db, StatisticsRows& rows) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Every game played alone but practice ones: all of them less the
        // few practised and the matches' (each counted from its index).
        if (!run(query,
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM games) -"
                                " (SELECT COUNT(*) FROM games WHERE practice_of IS NOT NULL) -"
                                " (SELECT COUNT(*) FROM games WHERE match_id IS NOT NULL),"
                                " (SELECT COUNT(*) FROM reviews)")) ||
            !query.next())
            return query.lastError();
        rows.gamesPlayed = query.value(0).toInt();
        rows.reviewsKept = query.value(1).toInt();
        QSqlError error = readAll(
            db, QStringLiteral("SELECT bin, games, score_sum FROM score_bins ORDER BY bin"), {},
            [](const QSqlQuery& q) {
                return ScoreBin{.bin = q.value(0).toInt(),
                                .games = q.value(1).toInt(),
                                .scoreSum = q.value(2).toLongLong()};
            },
            rows.bins);
        // The bands hold every counted game once, so their sum is the number of finished games,
        // without going through the games table.
        int finished = 0;
        for (const ScoreBin& bin : rows.bins)
            finished += bin.games;
        // With no finished games there is no median or chart to read; the error is then invalid
        // and the empty rows are the right answer.
        if (error.isValid() || finished == 0)
            return error;
        // Both read the games in order of score, from the index.
        const QString byScore = QStringLiteral("FROM games WHERE ending = ? AND practice_of IS NULL"
                                               " AND match_id IS NULL");
        error = readAll(db,
                        QStringLiteral("SELECT %1 %2 ORDER BY final_score DESC, ended_ms, id"
                                       " LIMIT 10")
                            .arg(summaryColumns, byScore),
                        {int(GameEnding::Finished)}, summaryFrom, rows.topTen);
        // The middle score, or the middle two, in order of score. Five games give LIMIT 1 OFFSET
        // 2, the third; six give LIMIT 2 OFFSET 2, the third and fourth.
        if (!error.isValid())
            error = readAll(
                db,
                QStringLiteral("SELECT final_score %1 ORDER BY final_score LIMIT ? OFFSET ?")
                    .arg(byScore),
                {int(GameEnding::Finished), 2 - finished % 2, (finished - 1) / 2},
                [](const QSqlQuery& q) { return q.value(0).toLongLong(); }, rows.middle);
        if (error.isValid())
            return error;
        // The smallest blocks that chart every game in few enough points.
        if (!run(query,
                 QStringLiteral(
                     "SELECT MIN(size) FROM trend_sizes WHERE (? + size - 1) / size <= ?"),
                 {finished, trendPointsAtMost}) ||
            !query.next())
            return query.lastError();
        // The query rounds the number of blocks up: 2500 games make (2500 + 9) / 10 = 250 blocks
        // of ten, or (2500 + 99) / 100 = 25 of a hundred. The first size within trendPointsAtMost
        // is used.
        rows.gamesPerBlock = query.value(0).isNull() ? 1 : query.value(0).toInt();
        return readAll(
            db,
            QStringLiteral("SELECT block, games, score_sum, skill_games, skill_sum FROM trend"
                           " WHERE size = ? ORDER BY block"),
            {rows.gamesPerBlock},
            [size = rows.gamesPerBlock](const QSqlQuery& q) {
                // Undoes the triggers' (number - 1) / size: with size 100, game 250 is in block 2,
                // whose first game is 2 * 100 + 1 = 201.
                return TrendBlock{.firstGame = q.value(0).toLongLong() * size + 1,
                                  .games = q.value(1).toInt(),
                                  .scoreSum = q.value(2).toLongLong(),
                                  .skillGames = q.value(3).toInt(),
                                  .skillSum = q.value(4).toLongLong()};
            },
            rows.trend);
    });
}

// One page of the past games in the order asked for. Keywords and table names cannot be bound as
// values, so the direction and the clauses are put together from the fixed texts below, while
// count and offset are bound.
StoredRows<ListedGame> SqliteStore::listedGames(GameOrder order, bool ascending, int offset,
                                                int count)
{
    const QString direction = ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Each order reads an index in its order (skill: the kept reviews').
    QString from;
    QString orderBy;
    switch (order) {
    // Only finished games that count have a number, and it follows the order they finished in. The
    // left join keeps games without a review.
    case GameOrder::ByDate:
        from = QStringLiteral("games AS g LEFT JOIN reviews AS r ON r.game_id = g.id"
                              " WHERE g.number IS NOT NULL");
        orderBy = QStringLiteral("g.number %1").arg(direction);
        break;
    // The conditions fix the leading columns of games_by_score, so the index gives the order. Time
    // and id settle equal scores, so that pages neither repeat nor skip a game.
    case GameOrder::ByScore:
        from = QStringLiteral("games AS g LEFT JOIN reviews AS r ON r.game_id = g.id"
                              " WHERE g.ending = %1 AND g.practice_of IS NULL"
                              " AND g.match_id IS NULL")
                   .arg(int(GameEnding::Finished));
        orderBy = QStringLiteral("g.final_score %1, g.ended_ms %1, g.id %1").arg(direction);
        break;
    // Starts from the reviews, so games without a skill figure are not listed and this order can
    // have fewer rows than the others.
    case GameOrder::BySkill:
        // In the figure's own order: ascending puts the least lost, the
        // best played, first.
        from = QStringLiteral("reviews AS r JOIN games AS g ON g.id = r.game_id"
                              " WHERE r.skill IS NOT NULL AND g.number IS NOT NULL");
        orderBy = QStringLiteral("r.skill %1, r.game_id %1").arg(direction);
        break;
    }
    const QString sql = QStringLiteral("SELECT g.id, g.number, g.ended_ms, g.final_score,"
                                       " r.decisions, r.at_best, r.lost FROM %1 ORDER BY %2"
                                       " LIMIT ? OFFSET ?")
                            .arg(from, orderBy);
    return readFile<StoredRows<ListedGame>>([&](QSqlDatabase db, StoredRows<ListedGame>& games) {
        return readAll(
            db, sql, {count, offset},
            [](const QSqlQuery& q) {
                ListedGame game{.id = q.value(0).toLongLong(),
                                .number = q.value(1).toLongLong(),
                                .endedMs = q.value(2).toLongLong(),
                                .finalScore = q.value(3).toLongLong()};
                // The reviews table allows no null in `decisions`, so a null here means that the
                // join found no review, and `skill` stays unset.
                if (!q.value(4).isNull())
                    game.skill = pentaro::SkillFigure{.decisions = q.value(4).toInt(),
                                                      .atBestPlay = q.value(5).toInt(),
                                                      .pointsLost = q.value(6).toDouble()};
                return game;
            },
            games);
    });
}

void SqliteStore::beginPractice(const PracticeOrigin& origin)
{
    // Waits for the next NewGame entry given to recorded(); a second call before then replaces the
    // first.
    nextPractice_ = origin;
}

// At most one row, as the id is the table's key; none for an ordinary game or an unknown id.
StoredRows<PracticeOrigin> SqliteStore::practiceOrigin(qint64 gameId)
{
    return readFile<StoredRows<PracticeOrigin>>(
        [gameId](QSqlDatabase db, StoredRows<PracticeOrigin>& origin) {
            return readAll(
                db,
                QStringLiteral("SELECT practice_of, practice_from FROM games WHERE id = ?"
                               " AND practice_of IS NOT NULL"),
                {gameId},
                [](const QSqlQuery& q) {
                    return PracticeOrigin{.gameId = q.value(0).toLongLong(),
                                          .decision = q.value(1).toInt()};
                },
                origin);
        });
}

// Walks down from the newest game. The bound is exclusive, so the last number received is the next
// call's belowNumber: after 9 and 8, pass 8. Games without a number fail the comparison and stay
// out.
StoredRows<UnreviewedGame> SqliteStore::unreviewedGames(qint64 belowNumber, int count)
{
    return readFile<StoredRows<UnreviewedGame>>(
        [belowNumber, count](QSqlDatabase db, StoredRows<UnreviewedGame>& games) {
            return readAll(
                db,
                QStringLiteral("SELECT id, number FROM games WHERE number < ? AND NOT EXISTS"
                               " (SELECT 1 FROM reviews WHERE game_id = games.id)"
                               " ORDER BY number DESC LIMIT ?"),
                {belowNumber, count},
                [](const QSqlQuery& q) {
                    return UnreviewedGame{.id = q.value(0).toLongLong(),
                                          .number = q.value(1).toLongLong()};
                },
                games);
        });
}

bool SqliteStore::keepReviews(const std::vector<KeptReview>& reviews)
{
    // Entries recorded earlier go first, so a game that has just finished reaches the writer
    // before its review.
    handOff();
    if (!writer_ || !writer_->file().writable)
        return false;
    const bool kept = writer_->keepReviews(reviews, writePatience);
    takeNews();
    return kept;
}

StoredRows<GameSummary> SqliteStore::finishedGames()
{
    return readFile<StoredRows<GameSummary>>([](QSqlDatabase db, StoredRows<GameSummary>& games) {
        return readAll(db,
                       QStringLiteral("SELECT %1 FROM games WHERE ending = ? AND"
                                      " practice_of IS NULL AND match_id IS NULL"
                                      " ORDER BY ended_ms DESC, id DESC")
                           .arg(summaryColumns),
                       {int(GameEnding::Finished)}, summaryFrom, games);
    });
}

// Equal best totals all count as won: two people at 210 against computers of levels 1 and 2 at 180
// have each won, once in their overall row and once in the row of each level. DISTINCT makes two
// computers of one level count as a single match at that level.
StoredRows<MatchRecord> SqliteStore::matchRecords()
{
    // Each person's seat in a finished match, won when no seat scored more;
    // then once for all of them, and once for each level among its seats.
    const QString sql =
        QStringLiteral(
            "WITH totals AS (SELECT s.match_id, s.kind, s.name, s.level, g.final_score AS total"
            "  FROM matches AS m JOIN match_seats AS s ON s.match_id = m.id"
            "  JOIN games AS g ON g.id = s.game_id WHERE m.ending = %1),"
            " people AS (SELECT t.match_id, t.name, t.total >= (SELECT MAX(o.total) FROM totals AS "
            "o"
            "  WHERE o.match_id = t.match_id) AS won FROM totals AS t WHERE t.kind = %2),"
            " levels AS (SELECT DISTINCT match_id, level FROM totals WHERE kind = %3)"
            " SELECT name, NULL, COUNT(*), SUM(won) FROM people GROUP BY name"
            " UNION ALL SELECT p.name, l.level, COUNT(*), SUM(p.won)"
            "  FROM people AS p JOIN levels AS l ON l.match_id = p.match_id GROUP BY p.name, "
            "l.level"
            " ORDER BY 1, 2")
            .arg(int(GameEnding::Finished))
            .arg(int(pentaro::SeatKind::Person))
            .arg(int(pentaro::SeatKind::Computer));
    // `sql` can be captured by reference because readFile() runs the read before it returns.
    return readFile<StoredRows<MatchRecord>>(
        [&sql](QSqlDatabase db, StoredRows<MatchRecord>& records) {
            return readAll(
                db, sql, {},
                [](const QSqlQuery& q) {
                    MatchRecord record{.name = q.value(0).toString(),
                                       .played = q.value(2).toInt(),
                                       .won = q.value(3).toInt()};
                    // A null level marks the row for all of a person's matches. SQLite sorts nulls
                    // first, so it comes ahead of that person's rows by level.
                    if (!q.value(1).isNull())
                        record.against = pentaro::levelOfNumber(q.value(1).toInt());
                    return record;
                },
                records);
        });
}

StoredRows<JournalEntry> SqliteStore::journalOf(qint64 gameId)
{
    const QString where = path_;
    return readFile<StoredRows<JournalEntry>>(
        [gameId, &where](QSqlDatabase db, StoredRows<JournalEntry>& journal) {
            JournalRead read = readJournal(db, gameId);
            // An unsound journal need not come with a database error, so the problem is set here;
            // readFile() would otherwise have nothing to report.
            if (read.unsound)
                journal.problem = unsoundProblem(where);
            journal.assign(read.entries.begin(), read.entries.end());
            return read.error;
        });
}

} // namespace storage

// C linkage keeps the name unmangled, so that it can be looked up in the loaded library, and the
// export makes it visible from outside.
extern "C" Q_DECL_EXPORT storage::StoreBackend*
PENTARO_STORE_FACTORY(const storage::ProblemListener& listener)
{
    // Owned by the caller, which wraps it in a unique_ptr at once.
    return new storage::SqliteStore(listener);
}
