// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The shape of the stored history and how a file of any older shape is
// brought up to it: a list of steps, step k taking `PRAGMA user_version`
// from k-1 to k, each in its own transaction.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace storage {

// The version this program writes. A file with a higher version came from a
// newer program and is never altered.
int currentSchemaVersion();

// The file's `PRAGMA user_version`; -1 when it cannot be read, and then
// `error` (if given) says why.
int userVersion(QSqlDatabase& db, QSqlError* error = nullptr);

struct MigrationResult {
    bool ok = false;
    QString error; // the database's own words when a step failed
};

// Applies every step above `fromVersion` up to `toVersion` (a tool or a
// test may make a history of an older program); a failed step leaves the
// file at the version before it.
MigrationResult migrate(QSqlDatabase& db, int fromVersion, int toVersion = currentSchemaVersion());

} // namespace storage
