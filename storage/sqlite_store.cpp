// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/sqlite_store.h"

#include "storage/database_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace storage {

using pentaro::JournalEntry;
using pentaro::PlayAction;

namespace {

constexpr int sqliteFull = 13;

QString diceText(const pentaro::Dice& dice)
{
    QString text;
    for (const auto face : dice)
        text += QChar(u'0' + face);
    return text;
}

pentaro::Dice diceFrom(const QString& text)
{
    pentaro::Dice dice{};
    for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), qsizetype(dice.size())); ++i)
        dice[size_t(i)] = static_cast<std::int16_t>(text[i].digitValue());
    return dice;
}

QString marksText(const pentaro::DiceMarks& marks)
{
    QString text;
    for (const bool marked : marks)
        text += marked ? u'1' : u'0';
    return text;
}

pentaro::DiceMarks marksFrom(const QString& text)
{
    pentaro::DiceMarks marks{};
    for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), qsizetype(marks.size())); ++i)
        marks[size_t(i)] = text[i] == u'1';
    return marks;
}

// The sheet as stored with a game that ended: "1=3;2=8;...;13=22;" for the
// categories (an open one empty), then the totals by the names the sheet
// gives them.
QString sheetText(const pentaro::ScoreSheet& sheet)
{
    QString text;
    for (int n = 1; n <= pentaro::categoryCount; ++n)
        text += QStringLiteral("%1=%2;").arg(n).arg(QString::fromStdString(sheet.category(n)));
    const std::pair<const char*, const std::string*> totals[] = {
        {"Tot", &sheet.Tot}, {"bonus", &sheet.bonus}, {"upp", &sheet.upp[0]},
        {"lt", &sheet.lt},   {"gt", &sheet.gt},
    };
    for (const auto& [name, value] : totals)
        text += QStringLiteral("%1=%2;").arg(QLatin1String(name), QString::fromStdString(*value));
    return text;
}

bool exec(QSqlDatabase& db, const QString& sql, QSqlError& error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    error = query.lastError();
    return false;
}

// Prepares `sql`, binds `values` in order and runs it; on failure the
// query's lastError() says why.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

GameSummary summaryFrom(const QSqlQuery& query)
{
    return {.id = query.value(0).toLongLong(),
            .startedMs = query.value(1).toLongLong(),
            .endedMs = query.value(2).toLongLong(),
            .ending = static_cast<GameEnding>(query.value(3).toInt()),
            .finalScore = query.value(4).toLongLong()};
}

const QString summaryColumns = QStringLiteral("id, started_ms, ended_ms, ending, final_score");

JournalEntry entryFrom(const QSqlQuery& query)
{
    return {.action = static_cast<PlayAction>(query.value(0).toInt()),
            .atMs = query.value(1).toLongLong(),
            .dice = diceFrom(query.value(2).toString()),
            .marks = marksFrom(query.value(3).toString()),
            .rollsLeft = query.value(4).toInt(),
            .choice = query.value(5).toString().toStdString(),
            .category = query.value(6).toInt(),
            .points = query.value(7).toLongLong()};
}

// Runs `sql` with `values` and reads every row by `rowFrom` into `rows`.
// False (rows empty; the query's lastError() says why) when the query or
// any row cannot be read: a part of a history is not handed out as the
// whole of it.
template <typename Row, typename RowFrom>
bool readAll(QSqlQuery& query, const QString& sql, const QVariantList& values, RowFrom rowFrom,
             std::vector<Row>& rows)
{
    if (run(query, sql, values)) {
        while (query.next())
            rows.push_back(rowFrom(query));
        if (!query.lastError().isValid())
            return true;
    }
    rows.clear();
    return false;
}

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

} // namespace

SqliteStore::SqliteStore(ProblemListener listener)
    : listener_(std::move(listener))
{
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::open(const QString& path)
{
    file_.reset();
    cursor_ = {};
    pending_.clear();
    writeFailing_ = false;
    file_ = std::make_unique<DatabaseFile>(path);
    problem_.clear();
    for (const QString& message : file_->problems())
        report(message);
    openingProblem_ = problem_;
}

QString SqliteStore::path() const
{
    return file_ ? file_->path() : QString();
}

qint64 SqliteStore::currentGameId() const
{
    return cursor_.gameId;
}

bool SqliteStore::isSaving() const
{
    return file_ && file_->isSaving() && !writeFailing_;
}

QString SqliteStore::problem() const
{
    return problem_;
}

void SqliteStore::tell(const QString& problem)
{
    report(problem);
}

void SqliteStore::report(const QString& message)
{
    problem_ = message;
    if (reported_.contains(message))
        return;
    reported_ << message;
    if (listener_)
        listener_(message);
}

void SqliteStore::reportFailedWrite(const QSqlError& error)
{
    writeFailing_ = true;
    const QString where = QDir::toNativeSeparators(path());
    if (primaryCode(error) == sqliteFull) {
        report(QCoreApplication::translate(
                   "GameStore", "The disk holding the game history %1 is full; the game goes on, "
                                "but it is not being saved.")
                   .arg(where));
    } else {
        report(QCoreApplication::translate(
                   "GameStore", "The game could not be saved to %1 (%2); the game goes on, but it "
                                "is not being saved.")
                   .arg(where, error.text()));
    }
}

QString SqliteStore::readProblem(const QSqlError& error) const
{
    return QCoreApplication::translate("GameStore",
                                       "The game history %1 could not be read (%2); past games "
                                       "cannot be shown or brought back.")
        .arg(QDir::toNativeSeparators(path()), error.text());
}

void SqliteStore::recorded(const JournalEntry& entry)
{
    PendingWrite write{.entry = entry};
    if (entry.action == PlayAction::NewGame) {
        // Should the game before it still be open, this ends it as left for
        // the new one, with the sheet as it stood.
        const pentaro::ReplayedGame before = pentaro::replay(currentEntries_);
        write.finalScore = pentaro::cellValue(before.sheet.gt);
        write.finalSheet = sheetText(before.sheet);
        write.practice = std::exchange(nextPractice_, std::nullopt);
        currentEntries_.clear();
    }
    currentEntries_.push_back(entry);
    const bool finishing = entry.action == PlayAction::Score;
    if (finishing || entry.action == PlayAction::Abandon) {
        const pentaro::ReplayedGame game = pentaro::replay(currentEntries_);
        if (entry.action == PlayAction::Abandon || game.finished) {
            write.ends = entry.action == PlayAction::Abandon ? GameEnding::AbandonedForNewGame
                                                             : GameEnding::Finished;
            write.finalScore = pentaro::cellValue(game.sheet.gt);
            write.finalSheet = sheetText(game.sheet);
        }
    }
    if (!file_ || !file_->isWritable())
        return;
    pending_.push_back(std::move(write));
    flush();
}

void SqliteStore::flush()
{
    if (pending_.empty())
        return;
    QSqlDatabase db = file_->database();
    QSqlError error;
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        reportFailedWrite(error);
        return;
    }
    Cursor cursor = cursor_;
    bool ok = true;
    for (const PendingWrite& write : pending_) {
        if (!apply(write, cursor)) {
            ok = false;
            break;
        }
    }
    if (!ok || !exec(db, QStringLiteral("COMMIT"), error)) {
        if (ok)
            reportFailedWrite(error);
        QSqlError ignored;
        exec(db, QStringLiteral("ROLLBACK"), ignored);
        return;
    }
    cursor_ = cursor;
    pending_.clear();
    if (writeFailing_)
        problem_ = openingProblem_;
    writeFailing_ = false;
}

bool SqliteStore::apply(const PendingWrite& write, Cursor& cursor)
{
    QSqlDatabase db = file_->database();
    const JournalEntry& e = write.entry;
    const auto failed = [this](const QSqlQuery& query) {
        reportFailedWrite(query.lastError());
        return false;
    };
    if (e.action == PlayAction::NewGame) {
        if (cursor.gameId != 0 && !cursor.ended) {
            // A new game without an Abandon first: the old one was left for it.
            QSqlQuery end(db);
            if (!endHeldGame(end, cursor.gameId, GameEnding::AbandonedForNewGame, e.atMs,
                             write.finalScore, write.finalSheet))
                return failed(end);
        }
        QSqlQuery start(db);
        const QVariant none(QMetaType::fromType<qint64>());
        if (!run(start,
                 QStringLiteral("INSERT INTO games (started_ms, owner, practice_of, practice_from)"
                                " VALUES (?, ?, ?, ?)"),
                 {qint64(e.atMs), file_->ownerToken(),
                  write.practice ? QVariant(write.practice->gameId) : none,
                  write.practice ? QVariant(write.practice->decision) : none}))
            return failed(start);
        cursor = {.gameId = start.lastInsertId().toLongLong(), .nextSeq = 0, .ended = false};
    }
    if (cursor.gameId == 0)
        return true; // play before any game began has nowhere to go
    QSqlQuery insert(db);
    if (!run(insert,
             QStringLiteral("INSERT INTO entries (game_id, seq, action, at_ms, dice, marks,"
                            " rolls_left, choice, category, points)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {cursor.gameId, cursor.nextSeq, int(e.action), qint64(e.atMs), diceText(e.dice),
              marksText(e.marks), e.rollsLeft, QString::fromStdString(e.choice), e.category,
              qint64(e.points)}))
        return failed(insert);
    ++cursor.nextSeq;
    if (!write.ends || cursor.ended)
        return true;
    QSqlQuery end(db);
    if (!endHeldGame(end, cursor.gameId, *write.ends, e.atMs, write.finalScore, write.finalSheet))
        return failed(end);
    cursor.ended = true;
    return true;
}

std::optional<std::vector<JournalEntry>> SqliteStore::claimGameInProgress()
{
    if (!file_ || !file_->isWritable())
        return std::nullopt;
    flush();
    QSqlDatabase db = file_->database();
    QSqlError error;
    // The write lock is taken before looking, so two programs looking at
    // once see each other's claim.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        reportFailedWrite(error);
        return std::nullopt;
    }
    // The journal is read before the claim is committed: a game that cannot
    // be brought back whole stays as it was.
    const qint64 claimed = takeLeftGame(db);
    const StoredRows<JournalEntry> journal =
        claimed != 0 ? journalOf(claimed) : StoredRows<JournalEntry>{};
    if (journal.readFailed())
        report(journal.problem);
    const bool whole = claimed != 0 && !journal.readFailed();
    if (!whole || !exec(db, QStringLiteral("COMMIT"), error)) {
        if (whole)
            reportFailedWrite(error);
        QSqlError ignored;
        exec(db, QStringLiteral("ROLLBACK"), ignored);
        return std::nullopt;
    }
    cursor_ = {.gameId = claimed, .nextSeq = qint64(journal.size()), .ended = false};
    currentEntries_.assign(journal.begin(), journal.end());
    return currentEntries_;
}

qint64 SqliteStore::takeLeftGame(QSqlDatabase& db)
{
    QSqlQuery find(db);
    find.setForwardOnly(true);
    qint64 claimed = 0;
    if (!run(find,
             QStringLiteral("SELECT id, owner FROM games WHERE ending IN (?, ?)"
                            " ORDER BY started_ms DESC, id DESC"),
             {int(GameEnding::InProgress), int(GameEnding::Left)})) {
        report(readProblem(find.lastError()));
        return 0;
    }
    while (claimed == 0 && find.next()) {
        const qint64 id = find.value(0).toLongLong();
        const QString owner = find.value(1).toString();
        if (id != cursor_.gameId && !file_->isOwnerRunning(owner))
            claimed = id;
    }
    if (find.lastError().isValid()) {
        report(readProblem(find.lastError()));
        return 0;
    }
    find.finish();
    if (claimed == 0)
        return 0;
    QSqlQuery take(db);
    if (!run(take,
             QStringLiteral("UPDATE games SET owner = ?, ending = ?, ended_ms = 0"
                            " WHERE id = ?"),
             {file_->ownerToken(), int(GameEnding::InProgress), claimed})) {
        reportFailedWrite(take.lastError());
        return 0;
    }
    return claimed;
}

void SqliteStore::programEnding()
{
    if (!file_ || !file_->isWritable() || cursor_.gameId == 0)
        return;
    flush();
    if (cursor_.ended || !pending_.empty())
        return;
    const pentaro::ReplayedGame game = pentaro::replay(currentEntries_);
    QSqlQuery leave(file_->database());
    if (!endHeldGame(leave, cursor_.gameId, GameEnding::Left,
                     currentEntries_.empty() ? 0 : currentEntries_.back().atMs,
                     pentaro::cellValue(game.sheet.gt), QVariant(QMetaType::fromType<QString>()))) {
        reportFailedWrite(leave.lastError());
        return;
    }
    cursor_.ended = true;
}

StatisticsRows SqliteStore::statisticsRows() const
{
    StatisticsRows rows;
    if (!file_)
        return rows;
    QSqlDatabase db = file_->database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto failed = [this, &rows](const QSqlQuery& failing) {
        rows = StatisticsRows{.problem = readProblem(failing.lastError())};
        return rows;
    };
    // Every game but practice ones: all of them less the few practised.
    if (!run(query,
             QStringLiteral("SELECT (SELECT COUNT(*) FROM games) -"
                            " (SELECT COUNT(*) FROM games WHERE practice_of IS NOT NULL),"
                            " (SELECT COUNT(*) FROM reviews)"),
             {}) ||
        !query.next())
        return failed(query);
    rows.gamesPlayed = query.value(0).toInt();
    rows.reviewsKept = query.value(1).toInt();
    if (!readAll(
            query, QStringLiteral("SELECT bin, games, score_sum FROM score_bins ORDER BY bin"), {},
            [](const QSqlQuery& q) {
                return ScoreBin{.bin = q.value(0).toInt(),
                                .games = q.value(1).toInt(),
                                .scoreSum = q.value(2).toLongLong()};
            },
            rows.bins))
        return failed(query);
    int finished = 0;
    for (const ScoreBin& bin : rows.bins)
        finished += bin.games;
    if (finished == 0)
        return rows;
    // Both read the games in order of score, from the index.
    const QString byScore = QStringLiteral("FROM games WHERE ending = ? AND practice_of IS NULL");
    if (!readAll(query,
                 QStringLiteral("SELECT %1 %2 ORDER BY final_score DESC, ended_ms, id LIMIT 10")
                     .arg(summaryColumns, byScore),
                 {int(GameEnding::Finished)}, summaryFrom, rows.topTen) ||
        !readAll(
            query,
            QStringLiteral("SELECT final_score %1 ORDER BY final_score LIMIT ? OFFSET ?")
                .arg(byScore),
            {int(GameEnding::Finished), 2 - finished % 2, (finished - 1) / 2},
            [](const QSqlQuery& q) { return q.value(0).toLongLong(); }, rows.middle))
        return failed(query);
    // The smallest blocks that chart every game in few enough points.
    if (!run(query,
             QStringLiteral("SELECT MIN(size) FROM trend_sizes WHERE (? + size - 1) / size <= ?"),
             {finished, trendPointsAtMost}) ||
        !query.next())
        return failed(query);
    rows.gamesPerBlock = query.value(0).isNull() ? 1 : query.value(0).toInt();
    if (!readAll(
            query,
            QStringLiteral("SELECT block, games, score_sum, skill_games, skill_sum FROM trend"
                           " WHERE size = ? ORDER BY block"),
            {rows.gamesPerBlock},
            [size = rows.gamesPerBlock](const QSqlQuery& q) {
                return TrendBlock{.firstGame = q.value(0).toLongLong() * size + 1,
                                  .games = q.value(1).toInt(),
                                  .scoreSum = q.value(2).toLongLong(),
                                  .skillGames = q.value(3).toInt(),
                                  .skillSum = q.value(4).toLongLong()};
            },
            rows.trend))
        return failed(query);
    return rows;
}

StoredRows<ListedGame> SqliteStore::listedGames(GameOrder order, bool ascending, int offset,
                                                int count) const
{
    StoredRows<ListedGame> games;
    if (!file_)
        return games;
    const QString direction = ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Each order reads an index in its order (skill: the kept reviews').
    QString from;
    QString orderBy;
    switch (order) {
    case GameOrder::ByDate:
        from = QStringLiteral("games AS g LEFT JOIN reviews AS r ON r.game_id = g.id"
                              " WHERE g.number IS NOT NULL");
        orderBy = QStringLiteral("g.number %1").arg(direction);
        break;
    case GameOrder::ByScore:
        from = QStringLiteral("games AS g LEFT JOIN reviews AS r ON r.game_id = g.id"
                              " WHERE g.ending = %1 AND g.practice_of IS NULL")
                   .arg(int(GameEnding::Finished));
        orderBy = QStringLiteral("g.final_score %1, g.ended_ms %1, g.id %1").arg(direction);
        break;
    case GameOrder::BySkill:
        // In the figure's own order: ascending puts the least lost, the
        // best played, first.
        from = QStringLiteral("reviews AS r JOIN games AS g ON g.id = r.game_id"
                              " WHERE r.skill IS NOT NULL AND g.number IS NOT NULL");
        orderBy = QStringLiteral("r.skill %1, r.game_id %1").arg(direction);
        break;
    }
    QSqlQuery query(file_->database());
    query.setForwardOnly(true);
    if (!readAll(
            query,
            QStringLiteral("SELECT g.id, g.number, g.ended_ms, g.final_score,"
                           " r.decisions, r.at_best, r.lost FROM %1 ORDER BY %2"
                           " LIMIT ? OFFSET ?")
                .arg(from, orderBy),
            {count, offset},
            [](const QSqlQuery& q) {
                ListedGame game{.id = q.value(0).toLongLong(),
                                .number = q.value(1).toLongLong(),
                                .endedMs = q.value(2).toLongLong(),
                                .finalScore = q.value(3).toLongLong()};
                if (!q.value(4).isNull())
                    game.skill = pentaro::SkillFigure{.decisions = q.value(4).toInt(),
                                                      .atBestPlay = q.value(5).toInt(),
                                                      .pointsLost = q.value(6).toDouble()};
                return game;
            },
            games))
        games.problem = readProblem(query.lastError());
    return games;
}

void SqliteStore::beginPractice(const PracticeOrigin& origin)
{
    nextPractice_ = origin;
}

StoredRows<PracticeOrigin> SqliteStore::practiceOrigin(qint64 gameId) const
{
    StoredRows<PracticeOrigin> origin;
    if (!file_)
        return origin;
    QSqlQuery query(file_->database());
    query.setForwardOnly(true);
    if (!readAll(
            query,
            QStringLiteral("SELECT practice_of, practice_from FROM games WHERE id = ?"
                           " AND practice_of IS NOT NULL"),
            {gameId},
            [](const QSqlQuery& q) {
                return PracticeOrigin{.gameId = q.value(0).toLongLong(),
                                      .decision = q.value(1).toInt()};
            },
            origin))
        origin.problem = readProblem(query.lastError());
    return origin;
}

StoredRows<UnreviewedGame> SqliteStore::unreviewedGames(qint64 belowNumber, int count) const
{
    StoredRows<UnreviewedGame> games;
    if (!file_)
        return games;
    QSqlQuery query(file_->database());
    query.setForwardOnly(true);
    if (!readAll(
            query,
            QStringLiteral("SELECT id, number FROM games WHERE number < ? AND NOT EXISTS"
                           " (SELECT 1 FROM reviews WHERE game_id = games.id)"
                           " ORDER BY number DESC LIMIT ?"),
            {belowNumber, count},
            [](const QSqlQuery& q) {
                return UnreviewedGame{.id = q.value(0).toLongLong(),
                                      .number = q.value(1).toLongLong()};
            },
            games))
        games.problem = readProblem(query.lastError());
    return games;
}

bool SqliteStore::keepReviews(const std::vector<KeptReview>& reviews)
{
    if (!file_ || !file_->isWritable())
        return false;
    const auto figure = [](const pentaro::SkillFigure& f) {
        return QVariantList{f.decisions, f.atBestPlay, f.pointsLost};
    };
    QSqlDatabase db = file_->database();
    QSqlError error;
    // One transaction for them all: one write to the disk, not one a game.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        reportFailedWrite(error);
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
            reportFailedWrite(insert.lastError());
            QSqlError ignored;
            exec(db, QStringLiteral("ROLLBACK"), ignored);
            return false;
        }
    }
    if (!exec(db, QStringLiteral("COMMIT"), error)) {
        reportFailedWrite(error);
        QSqlError ignored;
        exec(db, QStringLiteral("ROLLBACK"), ignored);
        return false;
    }
    return true;
}

StoredRows<GameSummary> SqliteStore::finishedGames() const
{
    StoredRows<GameSummary> games;
    if (!file_)
        return games;
    QSqlQuery query(file_->database());
    query.setForwardOnly(true);
    if (!readAll(query,
                 QStringLiteral("SELECT %1 FROM games WHERE ending = ? AND practice_of IS NULL"
                                " ORDER BY ended_ms DESC, id DESC")
                     .arg(summaryColumns),
                 {int(GameEnding::Finished)}, summaryFrom, games))
        games.problem = readProblem(query.lastError());
    return games;
}

StoredRows<JournalEntry> SqliteStore::journalOf(qint64 gameId) const
{
    StoredRows<JournalEntry> journal;
    if (!file_)
        return journal;
    QSqlQuery query(file_->database());
    query.setForwardOnly(true);
    if (!readAll(query,
                 QStringLiteral("SELECT action, at_ms, dice, marks, rolls_left, choice,"
                                " category, points FROM entries WHERE game_id = ? ORDER BY seq"),
                 {gameId}, entryFrom, journal))
        journal.problem = readProblem(query.lastError());
    return journal;
}

} // namespace storage

extern "C" Q_DECL_EXPORT storage::StoreBackend*
PENTARO_STORE_FACTORY(const storage::ProblemListener& listener)
{
    // Owned by the caller, which wraps it in a unique_ptr at once.
    return new storage::SqliteStore(listener);
}
