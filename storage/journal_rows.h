// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The rows of the history file and the values they stand for: a journal
// entry as a row of `entries` and back, every row read back checked (a
// value no play can write makes the whole game unreadable, never a blank
// die or an empty category), a game's summary, the sheet kept with a game
// that ended, and the running of a statement with bound values. Shared by
// the writer, the readers and the salvage of a damaged file.
#pragma once

#include "core/game_journal.h"
#include "storage/store_backend.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <vector>

namespace storage {

// Prepares `sql`, binds `values` in order and runs it; on failure the
// query's lastError() says why.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {});
// Runs a statement that takes no values; `error` says why it failed.
bool exec(QSqlDatabase& db, const QString& sql, QSqlError& error);

// The sheet as stored with a game that ended: "1=3;2=8;...;13=22;" for the
// categories (an open one empty), then the totals by the names the sheet
// gives them.
QString sheetText(const pentaro::ScoreSheet& sheet);

// Writes entries as rows of a game's journal, through one statement
// prepared once.
class EntryInserter {
public:
    explicit EntryInserter(const QSqlDatabase& db);
    // Writes the entry as row `seq` of the game's journal; on failure
    // error() says why.
    bool insert(qint64 gameId, qint64 seq, const pentaro::JournalEntry& entry);
    QSqlError error() const;

private:
    QSqlQuery query_;
    bool prepared_ = false;
};

// A game's journal as read back: in order, every row checked.
struct JournalRead {
    std::vector<pentaro::JournalEntry> entries;
    QSqlError error;      // the rows could not be read
    bool unsound = false; // a row holds a value no play writes
    bool ok() const { return !error.isValid() && !unsound; }
};
JournalRead readJournal(QSqlDatabase& db, qint64 gameId);

// What a read that failed says, naming the history at `path`: the file
// could not be read, or a game in it holds values no play writes.
QString readProblem(const QString& path, const QSqlError& error);
QString unsoundProblem(const QString& path);
// The one for the journal read, which must have failed.
QString problemOf(const QString& path, const JournalRead& read);

// The columns a GameSummary is read from, in the order summaryFrom() reads
// them, and the ones a game is copied with.
extern const QString summaryColumns;
extern const QString gameColumns;
GameSummary summaryFrom(const QSqlQuery& query);

} // namespace storage
