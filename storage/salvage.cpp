// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/salvage.h"

#include "storage/connection.h"
#include "storage/journal_rows.h"
#include "storage/schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace storage {

namespace {

class Salvager {
public:
    Salvager(const QSqlDatabase& from, const QSqlDatabase& to)
        : from_(from)
        , to_(to)
    {
    }

    SalvageResult salvage()
    {
        QSqlError error;
        if (!migrate(to_, 0).ok || !exec(to_, QStringLiteral("BEGIN"), error))
            return result_;
        entries_.emplace(to_);
        result_.made = true;
        // A history that keeps practice games says which they are: they
        // stay out of the statistics in the new one too.
        QSqlQuery practice(from_);
        if (practice.exec(QStringLiteral("SELECT practice_of, practice_from FROM games LIMIT 0")))
            columns_ += QStringLiteral(", practice_of, practice_from");
        // A history that keeps matches says which games are a match's; the
        // matches and their seats are copied with them, as far as they read.
        QSqlQuery matches(from_);
        const bool hasMatches = matches.exec(QStringLiteral("SELECT match_id FROM games LIMIT 0"));
        if (hasMatches)
            columns_ += QStringLiteral(", match_id");
        qint64 last = 0;
        const qint64 bound = highestId();
        // Game rows in order of id; where their pages cannot be read, the
        // games behind them are looked up one by one until one reads.
        while (result_.made && !scanAfter(last)) {
            qint64 id = last + 1;
            while (id <= bound && result_.made && readOne(id) == Row::Unreadable)
                ++id;
            if (id > bound)
                break;
            last = id;
        }
        if (hasMatches && result_.made)
            copyMatches();
        if (!result_.made || !exec(to_, QStringLiteral("COMMIT"), error))
            result_.made = false;
        // Games are numbered in turn from 1 and never taken back: every
        // number up to the highest was a game.
        result_.lost = int(std::max(bound, qint64(result_.kept)) - result_.kept);
        return result_;
    }

private:
    enum class Row { Read, Absent, Unreadable };

    // The highest game id any part of the file still tells: the games'
    // last row, the journals' last row, or else whatever the games' index
    // and the journals give before their pages fail.
    qint64 highestId()
    {
        for (const char* sql : {"SELECT max(id) FROM games", "SELECT max(game_id) FROM entries"}) {
            QSqlQuery query(from_);
            if (query.exec(QString::fromLatin1(sql)) && query.next() &&
                !query.lastError().isValid())
                return query.value(0).toLongLong();
        }
        qint64 highest = 0;
        for (const char* sql :
             {"SELECT id FROM games INDEXED BY games_by_ending", "SELECT game_id FROM entries"}) {
            QSqlQuery scan(from_);
            scan.setForwardOnly(true);
            if (scan.exec(QString::fromLatin1(sql))) {
                while (scan.next())
                    highest = std::max(highest, scan.value(0).toLongLong());
            }
        }
        return highest;
    }

    // Reads and copies the games after `last` in order, moving `last` on;
    // false when a page in the way cannot be read.
    bool scanAfter(qint64& last)
    {
        QSqlQuery scan(from_);
        scan.setForwardOnly(true);
        if (!run(scan,
                 QStringLiteral("SELECT %1 FROM games WHERE id > ? ORDER BY id").arg(columns_),
                 {last}))
            return false;
        while (result_.made && scan.next()) {
            copy(scan);
            last = scan.value(0).toLongLong();
        }
        return !scan.lastError().isValid();
    }

    Row readOne(qint64 id)
    {
        QSqlQuery row(from_);
        row.setForwardOnly(true);
        if (!run(row, QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(columns_), {id}))
            return Row::Unreadable;
        if (!row.next())
            return row.lastError().isValid() ? Row::Unreadable : Row::Absent;
        copy(row);
        return Row::Read;
    }

    // The journal is the whole game: it begins with its NewGame, and a game
    // that ended ends with the entry it ended at (a finished one with the
    // final score kept with it). A page lost under a game can take its last
    // entries and leave no error behind.
    static bool isWhole(const QSqlQuery& game, const JournalRead& journal)
    {
        if (!journal.ok() || journal.entries.empty() ||
            journal.entries.front().action != pentaro::PlayAction::NewGame)
            return false;
        const qint64 endedMs = game.value(2).toLongLong();
        const pentaro::JournalEntry& last = journal.entries.back();
        switch (static_cast<GameEnding>(game.value(3).toInt())) {
        case GameEnding::InProgress:
            return true;
        case GameEnding::Finished: {
            const pentaro::ReplayedGame replayed = pentaro::replay(journal.entries);
            return replayed.finished && last.atMs == endedMs &&
                   pentaro::cellValue(replayed.sheet.gt) == game.value(4).toLongLong();
        }
        case GameEnding::Left:
            return last.atMs == endedMs;
        case GameEnding::AbandonedForNewGame:
            return last.action != pentaro::PlayAction::Abandon || last.atMs == endedMs;
        }
        return false; // an ending no game has
    }

    // The game of the row, with its journal, into the new history; a game
    // whose journal cannot be read whole is left out.
    void copy(const QSqlQuery& game)
    {
        const qint64 id = game.value(0).toLongLong();
        const JournalRead journal = readJournal(from_, id);
        if (!isWhole(game, journal))
            return;
        if (!insertAsRead(QStringLiteral("INSERT INTO games (%1)").arg(columns_), game)) {
            result_.made = false;
            return;
        }
        for (std::size_t seq = 0; seq < journal.entries.size(); ++seq) {
            if (!entries_->insert(id, qint64(seq), journal.entries[seq])) {
                result_.made = false;
                return;
            }
        }
        ++result_.kept;
    }

    // The matches and their seats, row by row as far as they read: a game
    // whose match is lost stays a match's, out of the statistics.
    void copyMatches()
    {
        for (const char* table : {"matches", "match_seats"}) {
            QSqlQuery scan(from_);
            scan.setForwardOnly(true);
            if (!scan.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
                continue;
            while (result_.made && scan.next()) {
                if (!insertAsRead(
                        QStringLiteral("INSERT OR IGNORE INTO %1").arg(QLatin1String(table)), scan))
                    result_.made = false;
            }
        }
    }

    // Runs `insert` ("INSERT INTO table (columns)") with the row's values
    // as they were read.
    bool insertAsRead(const QString& insert, const QSqlQuery& row)
    {
        QVariantList values;
        QStringList marks;
        for (int column = 0; column < row.record().count(); ++column) {
            values << row.value(column);
            marks << QStringLiteral("?");
        }
        QSqlQuery query(to_);
        return run(query, QStringLiteral("%1 VALUES (%2)").arg(insert, marks.join(u", ")), values);
    }

    QSqlDatabase from_;
    QSqlDatabase to_;
    QString columns_ = gameColumns;        // what a game is copied with
    std::optional<EntryInserter> entries_; // once the new file has its tables
    SalvageResult result_;
};

} // namespace

SalvageResult salvageHistory(const QString& damaged, const QString& into)
{
    const Connection from(damaged, QStringLiteral("QSQLITE_OPEN_READONLY"));
    const Connection to(into, {});
    if (!from.db().isOpen() || !to.db().isOpen())
        return {};
    // A file cut off is refused outright while its header says it is
    // longer; with this, SQLite reads the pages that are there (the
    // connection reads only: nothing of the schema is written).
    QSqlDatabase damagedDb = from.db();
    QSqlError ignored;
    exec(damagedDb, QStringLiteral("PRAGMA writable_schema = ON"), ignored);
    Salvager salvager(from.db(), to.db());
    return salvager.salvage();
}

} // namespace storage
