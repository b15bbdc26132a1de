// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A connection to a history of its own, for the thread that makes it: open
// from its making, closed and forgotten with it. The readers, the page
// check and the salvage each keep one.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace storage {

class Connection {
public:
    // Connects to `database` (a path or a URI) with Qt's SQLite options.
    Connection(const QString& database, const QString& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase db() const;
    bool isOpen() const;

private:
    QString name_;
};

} // namespace storage
