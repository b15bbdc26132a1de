// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The SQLite back end of storage::GameStore, whose head says what the store
// keeps and promises: the only part of the game that speaks SQL. The file
// itself, and every fault it can have, is storage/database_file's. It is
// built as a library of its own, which GameStore loads when it is opened
// (see store_backend.h).
#pragma once

#include "storage/store_backend.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace storage {

class DatabaseFile;

class SqliteStore final : public StoreBackend {
public:
    explicit SqliteStore(ProblemListener listener);
    ~SqliteStore() override;

    void open(const QString& path) override;
    void recorded(const pentaro::JournalEntry& entry) override;
    std::optional<std::vector<pentaro::JournalEntry>> claimGameInProgress() override;
    void programEnding() override;
    StatisticsRows statisticsRows() const override;
    StoredRows<GameSummary> finishedGames() const override;
    StoredRows<ListedGame> listedGames(GameOrder order, bool ascending, int offset,
                                       int count) const override;
    StoredRows<UnreviewedGame> unreviewedGames(qint64 belowNumber, int count) const override;
    bool keepReviews(const std::vector<KeptReview>& reviews) override;
    void beginPractice(const PracticeOrigin& origin) override;
    StoredRows<PracticeOrigin> practiceOrigin(qint64 gameId) const override;
    StoredRows<pentaro::JournalEntry> journalOf(qint64 gameId) const override;
    void tell(const QString& problem) override;
    bool isSaving() const override;
    QString problem() const override;
    qint64 currentGameId() const override;
    QString path() const override;

private:
    // One entry on its way to the file, with how the game ends by it.
    struct PendingWrite {
        pentaro::JournalEntry entry;
        std::optional<GameEnding> ends = {};
        // The game it ends: by `ends`, or (a NewGame) the one before it.
        qint64 finalScore = 0;
        QString finalSheet = {};
        // A NewGame: the game it starts is a practice game from here.
        std::optional<PracticeOrigin> practice = {};
    };
    // Where the stored game stands once the pending entries are in.
    struct Cursor {
        qint64 gameId = 0;
        qint64 nextSeq = 0;
        bool ended = false;
    };

    void report(const QString& message);
    void reportFailedWrite(const QSqlError& error);
    // The sentence a read that failed with `error` returns.
    QString readProblem(const QSqlError& error) const;
    // Within the caller's transaction, marks the newest game left unfinished
    // that no running program holds as this program's; its id, or 0 when
    // there is none or it could not be read or marked (told).
    qint64 takeLeftGame(QSqlDatabase& db);
    // Writes every pending entry in one transaction; all or nothing.
    void flush();
    bool apply(const PendingWrite& write, Cursor& cursor);

    ProblemListener listener_;
    std::unique_ptr<DatabaseFile> file_;
    QString problem_;
    QString openingProblem_; // what problem() falls back to once writes work again
    QStringList reported_;
    Cursor cursor_;
    // The current game's entries from its NewGame on, as the journal has them.
    std::vector<pentaro::JournalEntry> currentEntries_;
    std::vector<PendingWrite> pending_;
    std::optional<PracticeOrigin> nextPractice_; // for the next NewGame
    bool writeFailing_ = false;
};

} // namespace storage
