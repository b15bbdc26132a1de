// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Damage done to a history file on disk, as a failing disk would do it:
// pages overwritten with a pattern no page has. A store holding the file
// open reads its pages from its cache until another program writes the file;
// writeFromElsewhere() is that write, after which the store reads the
// damaged pages from the disk.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QtEndian>

namespace storage::testing {

inline constexpr char damageByte = '\xAB';

// The file's page size, from its header; 0 when it has none.
inline qint64 pageSizeOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return 0;
    const auto size = qFromBigEndian<quint16>(header.constData() + 16);
    return size == 1 ? 65536 : size;
}

// Overwrites `length` bytes of `path` from `offset` with damageByte; false
// when the file cannot be written there.
inline bool overwrite(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) &&
           file.write(QByteArray(length, damageByte)) == length && file.flush();
}

// Overwrites page `page` (numbered from 1, as SQLite numbers them).
inline bool overwritePage(const QString& path, qint64 page)
{
    const qint64 size = pageSizeOf(path);
    return size > 0 && page > 0 && overwrite(path, (page - 1) * size, size);
}

// Runs `sql` on a connection of its own to `path`, as another program would;
// false when it fails.
inline bool execElsewhere(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("elsewhere");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        done = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// The first column of the first row `sql` gives on a connection of its own;
// an invalid value when none.
inline QVariant valueElsewhere(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("elsewhere");
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// What the write-ahead log holds is written into the file itself, so that
// damage to the file's pages is what a store reads (a page in the log would
// stand in for the file's own).
inline bool foldInLog(const QString& path)
{
    // Its first column: 1 when a reader or writer kept it from finishing.
    const QVariant busy = valueElsewhere(path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return busy.isValid() && busy.toInt() == 0;
}

// Another program writes the file (its user version, to the value it has),
// after which a store holding it open reads its pages afresh; false when it
// cannot.
inline bool writeFromElsewhere(const QString& path)
{
    const QVariant version = valueElsewhere(path, QStringLiteral("PRAGMA user_version"));
    return version.isValid() &&
           execElsewhere(path, QStringLiteral("PRAGMA user_version = %1").arg(version.toInt()));
}

// The root page of `table` in the file; 0 when it cannot be read.
inline qint64 rootPageOf(const QString& path, const QString& table)
{
    return valueElsewhere(
               path,
               QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = '%1'").arg(table))
        .toLongLong();
}

} // namespace storage::testing
