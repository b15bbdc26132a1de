// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the store tests share: a game store on a file in a temporary folder,
// a plain connection to look into the file as it is, and whole games played
// into a journal the store listens to.
#pragma once

#include "core/game_journal.h"
#include "storage/game_store.h"
#include "tests/support/journal_player.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>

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

// A player's moves recorded in a journal on its own ticking clock, each
// entry heard by `store` as it is recorded. The members are declared in the
// order they depend on each other: the journal reads the clock, the player
// writes to the journal. Nothing reads the clock before the first entry, so
// a test may still set `clock.now` before it plays.
struct RecordedPlay {
    explicit RecordedPlay(GameStore& store, std::uint64_t seed)
        : journal(clock)
        , player(journal, seed)
    {
        journal.setListener(&store);
    }
    // The journal and the player hold on to the members before them.
    RecordedPlay(const RecordedPlay&) = delete;
    RecordedPlay& operator=(const RecordedPlay&) = delete;

    void play(int moves = -1) { storage::testing::play(player, moves); }

    TickingClock clock;
    pentaro::GameJournal journal;
    pentaro::testing::JournalPlayer player;
};

} // namespace storage::testing
