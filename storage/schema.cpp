// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace storage {

namespace {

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

MigrationResult migrate(QSqlDatabase& db, int fromVersion)
{
    for (int version = fromVersion + 1; version <= currentSchemaVersion(); ++version) {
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
