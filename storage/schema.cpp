// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/schema.h"

#include "storage/store_backend.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace storage {

namespace {

// The band of scoreBinWidth points a score falls in, as SQL.
QString binOf(const char* score)
{
    return QStringLiteral("(max(%1, 0) / %2)").arg(QLatin1String(score)).arg(scoreBinWidth);
}

// What a trigger does for a game NEW that has just finished and counts.
QString countedGame()
{
    return QStringLiteral(
               " INSERT INTO score_bins (bin, games, score_sum) VALUES (%1, 1, NEW.final_score)"
               "  ON CONFLICT (bin) DO UPDATE SET games = games + 1,"
               "  score_sum = score_sum + excluded.score_sum;"
               " UPDATE games SET number = (SELECT SUM(games) FROM score_bins) WHERE id = NEW.id;"
               " INSERT INTO trend (size, block, games, score_sum)"
               "  SELECT s.size, (g.number - 1) / s.size, 1, g.final_score"
               "  FROM games AS g, trend_sizes AS s WHERE g.id = NEW.id"
               "  ON CONFLICT (size, block) DO UPDATE SET games = games + 1,"
               "  score_sum = score_sum + excluded.score_sum;")
        .arg(binOf("NEW.final_score"));
}

// The statistics kept as games finish (step 2). Only games played for the
// record count: a practice game (practice_of holds the game it was played
// from, practice_from the decision it starts at) never does.
//  - number: a finished game's place among them in the order they finished;
//  - score_bins: how many ended in each band of scoreBinWidth points, and
//    their scores' sum;
//  - trend: the same games in blocks of each of trend_sizes' sizes by their
//    number, with their scores' sum and, once their reviews are kept, the
//    sum of their skill figures (in hundredths), so that a chart of any
//    number of games reads no more than a few hundred blocks;
//  - reviews: each finished game's review summary (pentaro::ReviewSummary),
//    kept once worked out; its skill figure is what the trend adds up.
// Triggers keep the statistics as the games table and the reviews change,
// whichever statement changes them; the step fills them for the games
// stored before it.
QStringList reviewsAndStatisticsStep()
{
    const QString counted = countedGame();
    return {
        QStringLiteral("ALTER TABLE games ADD COLUMN practice_of INTEGER REFERENCES games(id)"),
        QStringLiteral("ALTER TABLE games ADD COLUMN practice_from INTEGER"),
        QStringLiteral("ALTER TABLE games ADD COLUMN number INTEGER"),
        QStringLiteral("CREATE UNIQUE INDEX games_by_number ON games (number)"),
        QStringLiteral("CREATE INDEX practice_games ON games (practice_of)"
                       " WHERE practice_of IS NOT NULL"),
        // The ten best and the median, in order of score.
        QStringLiteral("CREATE INDEX games_by_score ON games"
                       " (ending, practice_of, final_score, ended_ms, id)"),
        QStringLiteral("CREATE TABLE reviews ("
                       " game_id INTEGER PRIMARY KEY REFERENCES games(id),"
                       " expected REAL NOT NULL, cost REAL NOT NULL, luck REAL NOT NULL,"
                       " forced INTEGER NOT NULL,"
                       " decisions INTEGER NOT NULL, at_best INTEGER NOT NULL, lost REAL NOT NULL,"
                       " reroll_decisions INTEGER NOT NULL, reroll_at_best INTEGER NOT NULL,"
                       " reroll_lost REAL NOT NULL,"
                       " category_decisions INTEGER NOT NULL, category_at_best INTEGER NOT NULL,"
                       " category_lost REAL NOT NULL,"
                       " skill INTEGER)"),
        QStringLiteral("CREATE INDEX reviews_by_skill ON reviews (skill, game_id)"),
        QStringLiteral("CREATE TABLE score_bins (bin INTEGER PRIMARY KEY,"
                       " games INTEGER NOT NULL, score_sum INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE trend_sizes (size INTEGER PRIMARY KEY)"),
        QStringLiteral("INSERT INTO trend_sizes VALUES (1), (10), (100), (1000), (10000)"),
        QStringLiteral("CREATE TABLE trend (size INTEGER NOT NULL, block INTEGER NOT NULL,"
                       " games INTEGER NOT NULL, score_sum INTEGER NOT NULL,"
                       " skill_games INTEGER NOT NULL DEFAULT 0,"
                       " skill_sum INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (size, block)) WITHOUT ROWID"),
        // The games stored before: numbered in the order they ended.
        QStringLiteral("UPDATE games SET number = ordered.n FROM"
                       " (SELECT id, ROW_NUMBER() OVER (ORDER BY ended_ms, id) AS n FROM games"
                       "  WHERE ending = %1 AND practice_of IS NULL) AS ordered"
                       " WHERE games.id = ordered.id")
            .arg(int(GameEnding::Finished)),
        QStringLiteral("INSERT INTO score_bins (bin, games, score_sum)"
                       " SELECT %1, COUNT(*), SUM(final_score) FROM games"
                       " WHERE number IS NOT NULL GROUP BY 1")
            .arg(binOf("final_score")),
        QStringLiteral("INSERT INTO trend (size, block, games, score_sum)"
                       " SELECT s.size, (g.number - 1) / s.size, COUNT(*), SUM(g.final_score)"
                       " FROM games AS g, trend_sizes AS s WHERE g.number IS NOT NULL"
                       " GROUP BY 1, 2"),
        // A game that finishes, or is stored finished (a history copied
        // over): counted, numbered, in its blocks.
        QStringLiteral("CREATE TRIGGER game_finished AFTER UPDATE OF ending ON games"
                       " WHEN NEW.ending = %1 AND OLD.ending <> %1 AND NEW.practice_of IS NULL"
                       " BEGIN %2 END")
            .arg(int(GameEnding::Finished))
            .arg(counted),
        QStringLiteral("CREATE TRIGGER finished_game_stored AFTER INSERT ON games"
                       " WHEN NEW.ending = %1 AND NEW.practice_of IS NULL"
                       " BEGIN %2 END")
            .arg(int(GameEnding::Finished))
            .arg(counted),
        // A review kept: its skill figure in the game's blocks.
        QStringLiteral("CREATE TRIGGER review_kept AFTER INSERT ON reviews"
                       " WHEN NEW.skill IS NOT NULL"
                       " BEGIN"
                       "  UPDATE trend SET skill_games = skill_games + 1,"
                       "   skill_sum = skill_sum + NEW.skill"
                       "   WHERE (size, block) IN (SELECT s.size, (g.number - 1) / s.size"
                       "   FROM games AS g, trend_sizes AS s"
                       "   WHERE g.id = NEW.game_id AND g.number IS NOT NULL);"
                       " END"),
    };
}

// Matches at one machine (step 3): each match, its seats in the order of
// play, and each seat's game, an ordinary game of the games table marked
// with its match_id. A match ends as a game does (GameEnding), with its
// seats' games: finished when the last sheet is full, left by the player,
// or given up for a new game. A match's games are kept and reviewable but
// count in none of the figures of the games played alone: the triggers that
// count a finished game are made again without them, and the ten best and
// the median read an index that leaves them out.
QStringList matchesStep()
{
    const QString counted = countedGame();
    const QString alone = QStringLiteral("NEW.practice_of IS NULL AND NEW.match_id IS NULL");
    return {
        QStringLiteral("CREATE TABLE matches ("
                       " id INTEGER PRIMARY KEY,"
                       " started_ms INTEGER NOT NULL,"
                       " ended_ms INTEGER NOT NULL DEFAULT 0,"
                       " same_dice INTEGER NOT NULL,"
                       " seed INTEGER NOT NULL,"
                       " ending INTEGER NOT NULL DEFAULT 0,"
                       " owner TEXT)"),
        // kind: pentaro::SeatKind; level: pentaro::ComputerLevel (a
        // computer's); name: a person's. game_id once the seat's game began.
        QStringLiteral("CREATE TABLE match_seats ("
                       " match_id INTEGER NOT NULL REFERENCES matches(id),"
                       " seat INTEGER NOT NULL,"
                       " kind INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " level INTEGER,"
                       " game_id INTEGER REFERENCES games(id),"
                       " PRIMARY KEY (match_id, seat)) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX matches_by_ending ON matches (ending, started_ms, id)"),
        QStringLiteral("ALTER TABLE games ADD COLUMN match_id INTEGER REFERENCES matches(id)"),
        QStringLiteral("CREATE INDEX match_games ON games (match_id) WHERE match_id IS NOT NULL"),
        QStringLiteral("DROP INDEX games_by_score"),
        QStringLiteral("CREATE INDEX games_by_score ON games"
                       " (ending, practice_of, match_id, final_score, ended_ms, id)"),
        QStringLiteral("DROP TRIGGER game_finished"),
        QStringLiteral("DROP TRIGGER finished_game_stored"),
        QStringLiteral("CREATE TRIGGER game_finished AFTER UPDATE OF ending ON games"
                       " WHEN NEW.ending = %1 AND OLD.ending <> %1 AND %2"
                       " BEGIN %3 END")
            .arg(int(GameEnding::Finished))
            .arg(alone, counted),
        QStringLiteral("CREATE TRIGGER finished_game_stored AFTER INSERT ON games"
                       " WHEN NEW.ending = %1 AND %2"
                       " BEGIN %3 END")
            .arg(int(GameEnding::Finished))
            .arg(alone, counted),
    };
}

// Each step is a list of statements; append steps, never edit one that has
// shipped.
const std::vector<QStringList>& steps()
{
    static const std::vector<QStringList> all = {
        // 1: games and their journal entries.
        {
            QStringLiteral("CREATE TABLE games ("
                           " id INTEGER PRIMARY KEY,"
                           " started_ms INTEGER NOT NULL,"
                           " ended_ms INTEGER NOT NULL DEFAULT 0,"
                           " ending INTEGER NOT NULL DEFAULT 0,"
                           " final_score INTEGER NOT NULL DEFAULT 0,"
                           " final_sheet TEXT,"
                           " owner TEXT)"),
            QStringLiteral("CREATE TABLE entries ("
                           " game_id INTEGER NOT NULL REFERENCES games(id),"
                           " seq INTEGER NOT NULL,"
                           " action INTEGER NOT NULL,"
                           " at_ms INTEGER NOT NULL,"
                           " dice TEXT NOT NULL,"
                           " marks TEXT NOT NULL,"
                           " rolls_left INTEGER NOT NULL,"
                           " choice TEXT NOT NULL,"
                           " category INTEGER NOT NULL,"
                           " points INTEGER NOT NULL,"
                           " PRIMARY KEY (game_id, seq)) WITHOUT ROWID"),
            // Statistics read finished games in time order with their scores;
            // the covering index answers them without touching the table.
            QStringLiteral("CREATE INDEX games_by_ending ON games"
                           " (ending, ended_ms, id, final_score, started_ms)"),
        },
        // 2: practice games, each finished game's review summary, and the
        // statistics kept as games finish, so that opening them reads a few
        // hundred rows whatever the history's size.
        reviewsAndStatisticsStep(),
        // 3: matches, their seats and their games.
        matchesStep(),
    };
    return all;
}

bool execAll(QSqlDatabase& db, const QStringList& statements, QString& error)
{
    for (const QString& sql : statements) {
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

int currentSchemaVersion()
{
    return static_cast<int>(steps().size());
}

int userVersion(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        return query.value(0).toInt();
    if (error)
        *error = query.lastError();
    return -1;
}

MigrationResult migrate(QSqlDatabase& db, int fromVersion, int toVersion)
{
    const int last = std::min(toVersion, currentSchemaVersion());
    for (int version = fromVersion + 1; version <= last; ++version) {
        QString error;
        if (!execAll(db, {QStringLiteral("BEGIN IMMEDIATE")}, error))
            return {false, error};
        // Another Pentaro opening the same file at the same moment may have
        // taken this step already; the write lock now keeps it out.
        const bool needed = userVersion(db) < version;
        // PRAGMA takes no bound values; the version is our own integer.
        const QStringList statements =
            (needed ? steps()[version - 1] : QStringList{}) +
            QStringList{
                QStringLiteral("PRAGMA user_version = %1").arg(std::max(version, userVersion(db))),
                QStringLiteral("COMMIT")};
        if (!execAll(db, statements, error)) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return {false, error};
        }
    }
    return {true, {}};
}

} // namespace storage
