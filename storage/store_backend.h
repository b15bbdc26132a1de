// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the game keeps of its history and the one interface that keeps it:
// the rows the store hands out (stored games, what the statistics are
// worked out from), and the back end behind storage::GameStore, which lives
// in a library of its own (the SQLite store, storage/sqlite_store) loaded
// when the store is opened, so that the game does not map Qt SQL before it
// needs it. The library exports one C function, the factory below.
#pragma once

#include "core/game_journal.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace storage {

// How a stored game ended. Stored as these integers; never renumber.
enum class GameEnding : int { InProgress = 0, Finished = 1, AbandonedForNewGame = 2, Left = 3 };

struct GameSummary {
    qint64 id = 0;
    qint64 startedMs = 0; // ms since epoch (journal clock)
    qint64 endedMs = 0;   // 0 while in progress
    GameEnding ending = GameEnding::InProgress;
    qint64 finalScore = 0; // grand total when it ended (finished: the final score)
};

// Rows read from the history. When the history could not be read they are
// empty and `problem` says why, so that a caller can tell "none" from
// "could not read".
template <typename Row> struct StoredRows : std::vector<Row> {
    QString problem;
    bool readFailed() const { return !problem.isEmpty(); }
};

// What the statistics are worked out from (storage/game_statistics.h).
struct StatisticsRows {
    int gamesPlayed = 0;                    // every stored game, however it ended
    std::vector<GameSummary> finished = {}; // the finished games
    QString problem = {};                   // why they could not be read; then all else is empty
};

// Told each distinct problem once, the first time it happens, on the
// store's thread.
using ProblemListener = std::function<void(const QString& message)>;

// The store's work, as storage::GameStore describes each call; GameStore
// forwards to it once it is opened. The reads change nothing in the file:
// each first lets what was recorded before it reach the file, and returns
// its problem with its rows, and GameStore tells it (tell()).
class StoreBackend {
public:
    StoreBackend() = default;
    virtual ~StoreBackend() = default;
    StoreBackend(const StoreBackend&) = delete;
    StoreBackend& operator=(const StoreBackend&) = delete;

    virtual void open(const QString& path) = 0;
    virtual void recorded(const pentaro::JournalEntry& entry) = 0;
    virtual std::optional<std::vector<pentaro::JournalEntry>> claimGameInProgress() = 0;
    virtual void programEnding() = 0;
    virtual StatisticsRows statisticsRows() = 0;
    virtual StoredRows<GameSummary> finishedGames() = 0;
    virtual StoredRows<pentaro::JournalEntry> journalOf(qint64 gameId) = 0;
    // A problem a read returned: problem() gives it from now on, and the
    // listener hears it unless it has been told before.
    virtual void tell(const QString& problem) = 0;
    virtual bool waitForWrites() = 0;
    virtual bool waitForPageCheck() = 0;
    virtual bool isSaving() = 0;
    virtual QString problem() = 0;
    virtual qint64 currentGameId() = 0;
    virtual QString path() const = 0;
};

// The library's factory: a new back end that the caller owns (a C function
// cannot hand over a unique_ptr), telling `listener` of its problems.
using StoreBackendFactory = StoreBackend* (*)(const ProblemListener& listener);

// The factory's name, written once (PENTARO_STORE_FACTORY below): the
// library defines the function by it, the store looks it up by its text.
#define PENTARO_STORE_FACTORY pentaro_create_store_backend
inline constexpr char storeFactoryName[] = QT_STRINGIFY(PENTARO_STORE_FACTORY);

} // namespace storage
