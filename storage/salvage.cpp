// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/salvage.h"

#include "storage/connection.h"
#include "storage/journal_rows.h"
#include "storage/schema.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace storage {

namespace {

class Salvager {
public:
    Salvager(const QSqlDatabase& from, const QSqlDatabase& to)
        : from_(from)
        , to_(to)
        , entries_(to_)
    {
    }

    SalvageResult salvage()
    {
        QSqlError error;
        if (!migrate(to_, 0).ok || !exec(to_, QStringLiteral("BEGIN"), error))
            return result_;
        result_.made = true;
        qint64 last = 0;
        const qint64 bound = highestId();
        // Game rows in order of id; where their pages cannot be read, the
        // games behind them are looked up one by one until one reads.
        while (result_.made && !scanAfter(last)) {
            qint64 id = last + 1;
            while (id <= bound && result_.made && readOne(id) == Row::Unreadable) {
                ++result_.lost;
                ++id;
            }
            if (id > bound)
                break;
            last = id;
        }
        if (!result_.made || !exec(to_, QStringLiteral("COMMIT"), error))
            result_.made = false;
        return result_;
    }

private:
    enum class Row { Read, Absent, Unreadable };

    // The highest game id either table still tells.
    qint64 highestId()
    {
        qint64 highest = 0;
        for (const char* sql : {"SELECT max(id) FROM games", "SELECT max(game_id) FROM entries"}) {
            QSqlQuery query(from_);
            if (query.exec(QString::fromLatin1(sql)) && query.next())
                highest = std::max(highest, query.value(0).toLongLong());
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
                 QStringLiteral("SELECT %1 FROM games WHERE id > ? ORDER BY id").arg(gameColumns),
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
        if (!run(row, QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(gameColumns), {id}))
            return Row::Unreadable;
        if (!row.next())
            return row.lastError().isValid() ? Row::Unreadable : Row::Absent;
        copy(row);
        return Row::Read;
    }

    // The game of the row, with its journal, into the new history; a game
    // whose journal cannot be read whole is counted as lost.
    void copy(const QSqlQuery& game)
    {
        const qint64 id = game.value(0).toLongLong();
        const JournalRead journal = readJournal(from_, id);
        if (!journal.ok()) {
            ++result_.lost;
            return;
        }
        QVariantList values;
        for (int column = 0; column < gameColumnCount; ++column)
            values << game.value(column);
        QSqlQuery insert(to_);
        if (!run(insert,
                 QStringLiteral("INSERT INTO games (%1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                     .arg(gameColumns),
                 values)) {
            result_.made = false;
            return;
        }
        for (std::size_t seq = 0; seq < journal.entries.size(); ++seq) {
            if (!entries_.insert(id, qint64(seq), journal.entries[seq])) {
                result_.made = false;
                return;
            }
        }
        ++result_.kept;
    }

    QSqlDatabase from_;
    QSqlDatabase to_;
    EntryInserter entries_;
    SalvageResult result_;
};

} // namespace

SalvageResult salvageHistory(const QString& damaged, const QString& into)
{
    const Connection from(damaged, QStringLiteral("QSQLITE_OPEN_READONLY"));
    const Connection to(into, {});
    if (!from.db().isOpen() || !to.db().isOpen())
        return {};
    Salvager salvager(from.db(), to.db());
    return salvager.salvage();
}

} // namespace storage
