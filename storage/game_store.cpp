// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/game_store.h"

#include "storage/library_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStandardPaths>

namespace storage {

GameStore::GameStore(QObject* parent)
    : GameStore(backendFolders(), parent)
{
}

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

QStringList GameStore::backendFolders()
{
    // The build's own folder comes last: an installed game finds the back end
    // in one of the folders before it, and a test or tool in a build tree,
    // which does not run from the game's folder, finds it there.
    return gameLibraryFolders() << QStringLiteral(PENTARO_STORE_BACKEND_BUILD_DIR);
}

QString GameStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/pentaro.sqlite");
}

void GameStore::open(const QString& path)
{
    opened_ = true;
    if (!backend_)
        backend_ = loadBackend();
    if (backend_)
        backend_->open(path);
}

std::unique_ptr<StoreBackend> GameStore::loadBackend()
{
    const QString file = firstHolding(backendFolders_, backendFile());
    if (file.isEmpty()) {
        report(QCoreApplication::translate(
                   "GameStore", "The game history cannot be kept: %1 is in none of %2. The game "
                                "goes on, but it is not being saved.")
                   .arg(backendFile(), backendFolders_.join(QStringLiteral(", "))));
        return nullptr;
    }
    // The library stays loaded for the rest of the run (the QLibrary object
    // going away does not unload it), so the back end's code outlives it.
    QLibrary library(file);
    const auto make = reinterpret_cast<StoreBackendFactory>( // NOLINT: the C entry point
        library.resolve(storeFactoryName));
    if (!make) {
        report(QCoreApplication::translate(
                   "GameStore", "The game history cannot be kept: %1 could not be loaded (%2). "
                                "The game goes on, but it is not being saved.")
                   .arg(QDir::toNativeSeparators(file), library.errorString()));
        return nullptr;
    }
    loadProblem_.clear();
    return std::unique_ptr<StoreBackend>(
        make([this](const QString& message) { emit problemFound(message); }));
}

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

GameStatistics GameStore::statistics() const
{
    return backend_ ? backend_->statistics() : GameStatistics{};
}

StoredRows<GameSummary> GameStore::finishedGames() const
{
    return backend_ ? backend_->finishedGames() : StoredRows<GameSummary>{};
}

StoredRows<pentaro::JournalEntry> GameStore::journalOf(qint64 gameId) const
{
    return backend_ ? backend_->journalOf(gameId) : StoredRows<pentaro::JournalEntry>{};
}

bool GameStore::isSaving() const
{
    return backend_ && backend_->isSaving();
}

QString GameStore::problem() const
{
    return backend_ ? backend_->problem() : loadProblem_;
}

qint64 GameStore::currentGameId() const
{
    return backend_ ? backend_->currentGameId() : 0;
}

bool GameStore::isOpen() const
{
    return opened_;
}

QString GameStore::path() const
{
    return backend_ ? backend_->path() : QString();
}

} // namespace storage
