// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/connection.h"

#include <atomic>

namespace storage {

namespace {

QString nextName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("pentaro-connection-%1").arg(++counter);
}

} // namespace

Connection::Connection(const QString& database, const QString& options)
    : name_(nextName())
{
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    connection.setDatabaseName(database);
    connection.setConnectOptions(options);
    // Whether it opened is asked with isOpen(); why not, of db().lastError().
    (void)connection.open();
}

Connection::~Connection()
{
    {
        QSqlDatabase connection = QSqlDatabase::database(name_, false);
        connection.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(name_, false);
}

bool Connection::isOpen() const
{
    return db().isOpen();
}

} // namespace storage
