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

// Another connection writes the file (its user version, to the value it
// has), as another program would; false when it cannot.
inline bool writeFromElsewhere(const QString& path)
{
    const QString name = QStringLiteral("elsewhere");
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            written = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
            const int version = query.value(0).toInt();
            query.finish();
            written =
                written && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return written;
}

// The root page of `table` in the file; 0 when it cannot be read.
inline qint64 rootPageOf(const QString& path, const QString& table)
{
    const QString name = QStringLiteral("root-pages");
    qint64 page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                page = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return page;
}

} // namespace storage::testing
