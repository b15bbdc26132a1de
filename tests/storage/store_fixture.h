// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the store tests share: a game store on a file in a temporary folder,
// a plain connection to look into the file as it is, and whole games played
// into a journal.
#pragma once

#include "core/game_journal.h"
#include "storage/game_store.h"
#include "tests/support/journal_player.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>

namespace storage::testing {

// A separate connection to the file, as another program would have it.
class FileLook {
public:
    explicit FileLook(const QString& path)
        : name_(QStringLiteral("look-%1").arg(++counter()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileLook()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    FileLook(const FileLook&) = delete;
    FileLook& operator=(const FileLook&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // The first column of the first row; an invalid value when none.
    QVariant value(const QString& sql, const QVariantList& bound = {}) const
    {
        QSqlQuery query(db());
        query.prepare(sql);
        for (const QVariant& v : bound)
            query.addBindValue(v);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }
    bool exec(const QString& sql) const { return QSqlQuery(db()).exec(sql); }

private:
    static std::atomic<int>& counter()
    {
        static std::atomic<int> n{0};
        return n;
    }
    QString name_;
};

// A journal whose clock ticks one second per entry from a fixed start.
class TickingClock final : public pentaro::WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return now += 1000; }
    mutable std::int64_t now = 1'766'400'000'000;
};

// Plays `moves` moves (or to the end of the game when moves < 0).
inline void play(pentaro::testing::JournalPlayer& player, int moves = -1)
{
    for (int i = 0; (moves < 0 || i < moves) && !player.finished(); ++i)
        player.step();
}

} // namespace storage::testing
