// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/game_store.h"

#include "toolkit/library_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace storage {

GameStore::GameStore(QObject* parent)
    : GameStore(tk::ownLibraryFolders(), parent)
{
}

// Only remembers the folders; nothing is loaded until open(), so a store that is never opened
// costs no library.
GameStore::GameStore(QStringList backendFolders, QObject* parent)
    : QObject(parent)
    , backendFolders_(std::move(backendFolders))
{
}

GameStore::~GameStore() = default;

QString GameStore::backendFile()
{
    return QStringLiteral(PENTARO_STORE_BACKEND_FILE);
}

// Qt builds this folder from the application's organization and name, so both must be set before
// the first call or the history lands elsewhere. As open()'s default argument it is worked out at
// each call.
QString GameStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/pentaro.sqlite");
}

void GameStore::open(const QString& path)
{
    // Set before the load is tried, so isOpen() is true even when no back end could be loaded.
    opened_ = true;
    // A back end already loaded is kept and told to open the new path; after a failed load,
    // another open() tries again.
    if (!backend_)
        backend_ = loadBackend();
    if (backend_)
        backend_->open(path);
}

std::unique_ptr<StoreBackend> GameStore::loadBackend()
{
    const tk::LoadedEntry loaded = tk::loadEntry(backendFile(), backendFolders_, storeFactoryName);
    // The two failures are told apart by the path: empty means no folder held the library, while a
    // path without a usable factory means it was found but could not be loaded, and loaded.error
    // says why.
    if (loaded.path.isEmpty()) {
        report(QCoreApplication::translate(
                   "GameStore", "The game history cannot be kept: %1 is in none of %2. The game "
                                "goes on, but it is not being saved.")
                   .arg(backendFile(), backendFolders_.join(QStringLiteral(", "))));
        return nullptr;
    }
    const auto make = loaded.as<StoreBackendFactory>();
    if (!make) {
        report(QCoreApplication::translate(
                   "GameStore", "The game history cannot be kept: %1 could not be loaded (%2). "
                                "The game goes on, but it is not being saved.")
                   .arg(QDir::toNativeSeparators(loaded.path), loaded.error));
        return nullptr;
    }
    loadProblem_.clear();
    // The back end's messages go straight out as problemFound, past report() and its check for
    // repeats. The callback holds a bare pointer to this store, which owns the back end through
    // backend_.
    return std::unique_ptr<StoreBackend>(
        make([this](const QString& message) { emit problemFound(message); }));
}

// Used for load failures only. The same sentence twice in a row is raised once, so repeated open()
// calls with the same fault stay quiet; the text is kept for problem().
void GameStore::report(const QString& message)
{
    if (message == loadProblem_)
        return;
    loadProblem_ = message;
    emit problemFound(message);
}

void GameStore::recorded(const pentaro::JournalEntry& entry)
{
    if (backend_)
        backend_->recorded(entry);
}

std::optional<std::vector<pentaro::JournalEntry>> GameStore::claimGameInProgress()
{
    return backend_ ? backend_->claimGameInProgress() : std::nullopt;
}

void GameStore::programEnding()
{
    if (backend_)
        backend_->programEnding();
}

// Uses backend_ unchecked, so callers must test it first, as each read below does. The problem
// stays in the returned rows, so the caller can still tell a failed read from an empty one.
template <typename Read> Read GameStore::told(Read read)
{
    if (!read.problem.isEmpty())
        backend_->tell(read.problem);
    return read;
}

GameStatistics GameStore::statistics()
{
    // Without a back end, default rows go through the same calculation, which gives the statistics
    // of no games.
    return statisticsOf(backend_ ? told(backend_->statisticsRows()) : StatisticsRows{});
}

StoredRows<GameSummary> GameStore::finishedGames()
{
    return backend_ ? told(backend_->finishedGames()) : StoredRows<GameSummary>{};
}

StoredRows<ListedGame> GameStore::listedGames(GameOrder order, bool ascending, int offset,
                                              int count)
{
    return backend_ ? told(backend_->listedGames(order, ascending, offset, count))
                    : StoredRows<ListedGame>{};
}

StoredRows<UnreviewedGame> GameStore::unreviewedGames(qint64 belowNumber, int count)
{
    return backend_ ? told(backend_->unreviewedGames(belowNumber, count))
                    : StoredRows<UnreviewedGame>{};
}

// False without a back end: the reviews were not kept.
bool GameStore::keepReviews(const std::vector<KeptReview>& reviews)
{
    return backend_ && backend_->keepReviews(reviews);
}

void GameStore::beginPractice(const PracticeOrigin& origin)
{
    if (backend_)
        backend_->beginPractice(origin);
}

std::optional<PracticeOrigin> GameStore::practiceOrigin(qint64 gameId)
{
    if (!backend_)
        return std::nullopt;
    // A failed read and a game with no origin both end as none; only the failure is told.
    const StoredRows<PracticeOrigin> origin = told(backend_->practiceOrigin(gameId));
    return origin.empty() ? std::nullopt : std::optional(origin.front());
}

StoredRows<pentaro::JournalEntry> GameStore::journalOf(qint64 gameId)
{
    return backend_ ? told(backend_->journalOf(gameId)) : StoredRows<pentaro::JournalEntry>{};
}

bool GameStore::waitForWrites()
{
    return backend_ && backend_->waitForWrites();
}

bool GameStore::waitForPageCheck()
{
    return backend_ && backend_->waitForPageCheck();
}

bool GameStore::isSaving()
{
    return backend_ && backend_->isSaving();
}

// Once a back end is loaded its own state answers; until then it is the load failure, or empty
// before open().
QString GameStore::problem()
{
    return backend_ ? backend_->problem() : loadProblem_;
}

qint64 GameStore::currentGameId()
{
    return backend_ ? backend_->currentGameId() : 0;
}

// Says only that open() was called; isSaving() tells whether entries reach a file.
bool GameStore::isOpen() const
{
    return opened_;
}

QString GameStore::path() const
{
    return backend_ ? backend_->path() : QString();
}

} // namespace storage
