// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/page_check.h"

#include "storage/connection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace storage {

namespace {

// The SQLite connection under a Qt one.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

PageCheck::PageCheck(DatabaseFile::ReaderAccess access,
                     std::function<void(std::optional<bool> sound)> done)
    : thread_([this, access = std::move(access), done = std::move(done)] { check(access, done); })
{
}

PageCheck::~PageCheck()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (running_)
            sqlite3_interrupt(running_);
    }
    thread_.join();
}

void PageCheck::check(const DatabaseFile::ReaderAccess& access,
                      const std::function<void(std::optional<bool>)>& done)
{
    bool finished = false;
    bool sound = false;
    const Connection connection(access.database, access.options);
    if (connection.isOpen()) {
        {
            const std::lock_guard lock(mutex_);
            running_ = stopping_ ? nullptr : handleOf(connection.db());
        }
        QSqlQuery pages(connection.db());
        pages.setForwardOnly(true);
        // Sound: one row, "ok"; damaged: rows that say where, or SQLite
        // refusing a damaged page outright. A check that could not run to
        // its end (interrupted, the file held) finds nothing.
        if (running_) {
            const bool read = pages.exec(QStringLiteral("PRAGMA quick_check")) && pages.next();
            sound = read && pages.value(0).toString() == u"ok" && !pages.next();
            finished = read ? !pages.lastError().isValid() || !sound
                            : isDamage(primaryCode(pages.lastError()));
        }
        const std::lock_guard lock(mutex_);
        running_ = nullptr;
        finished = finished && !stopping_;
    }
    done(finished ? std::optional<bool>(sound) : std::nullopt);
}

} // namespace storage
