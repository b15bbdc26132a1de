// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The stored history of play: every journal entry is kept in a SQLite file
// as it happens, the entries of one action in one transaction synced to the
// disk, written off the game's thread so that no click waits for the disk.
// A killed program loses at most the action whose write is in flight (the
// sync takes milliseconds), and so does a power cut. It answers which game
// was left unfinished (and claims it for this program only), the
// statistics of finished games, and the journal of any stored game. It
// never throws and never stops the game: when the file cannot be used it
// keeps going without saving, and says so once, naming the file, in the
// player's language; when saving stops for a while (another program holds
// the file, the disk is full) it says so in plain words, keeps what waits,
// and says so again once it is all written. Its sentences and the back
// end's are translated under "GameStore" by whatever translators the
// program has installed when the fault is found.
//
// The SQL is not here: open() loads the SQLite back end (storage/sqlite_store,
// a library of its own) and every call goes to it, so that the game maps Qt
// SQL only once it opens its history. Before open(), and when the back end
// cannot be loaded (which it says once, naming the library), the store saves
// nothing and holds no games.
#pragma once

#include "core/game_journal.h"
#include "storage/game_statistics.h"
#include "storage/store_backend.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace storage {

class GameStore : public QObject, public pentaro::JournalListener {
    Q_OBJECT
public:
    // Loads the back end from the game's own library folders when opened
    // (tk::ownLibraryFolders()).
    explicit GameStore(QObject* parent = nullptr);
    // Loads the back end from the first of `backendFolders` that holds it.
    explicit GameStore(QStringList backendFolders, QObject* parent = nullptr);
    ~GameStore() override;

    // The back end's file name.
    static QString backendFile();

    // The default file: QStandardPaths::AppDataLocation + "/pentaro.sqlite".
    static QString defaultPath();
    // Opens (creating or migrating) the database. Never throws, never aborts: on a fault the
    // store keeps working without a file (nothing saved) or read-only, or without its back
    // end, and problem() says once, in a clear sentence naming the path, what is wrong.
    void open(const QString& path = defaultPath());

    // Keeps each journal entry (NewGame starts a new stored game; Abandon ends the current one
    // as AbandonedForNewGame; a Score that completes the sheet ends it as Finished with the
    // final sheet and score). A NewGame while the current game is still open (a claimed game
    // the player chose not to go on with) ends that one as AbandonedForNewGame. Returns at
    // once: the entries recorded by one handler are written together once it is done, in
    // order, off the event loop. When a write fails, the entries wait and are tried again
    // until they go in; until then isSaving() is false.
    void recorded(const pentaro::JournalEntry& entry) override;

    // The game this program left unfinished last time (or that another program left and no
    // running Pentaro owns), as its journal from its NewGame on; empty if none. Claims it:
    // further entries go to that game. Two running Pentaros never claim the same game. A game
    // whose journal cannot be read in full, or holds values no game has, is not claimed (the
    // problem is told). Waits at most a second and a half (another program holding the file): a
    // game not claimed by then waits for a later start.
    std::optional<std::vector<pentaro::JournalEntry>> claimGameInProgress();
    // The program is ending mid-game by the player's choice (File > Exit, close box): the
    // game stays resumable. (A crash leaves it InProgress, which is equally resumable.)
    void programEnding();

    // A read that fails tells its problem (problemFound, problem()) and
    // says so in its result (readFailed), which is otherwise empty; a file
    // that cannot be read at all fails every read. Before open(), without a
    // back end and without a file there are no games: nothing failed. A
    // read first lets what was recorded before it reach the file (for at
    // most a second).
    GameStatistics statistics();
    StoredRows<GameSummary> finishedGames(); // newest first
    // See StoreBackend.
    StoredRows<ListedGame> listedGames(GameOrder order, bool ascending, int offset, int count);
    StoredRows<UnreviewedGame> unreviewedGames(qint64 belowNumber, int count);
    bool keepReviews(const std::vector<KeptReview>& reviews);
    bool keepReview(qint64 gameId, const pentaro::ReviewSummary& summary)
    {
        return keepReviews({{.gameId = gameId, .summary = summary}});
    }
    void beginPractice(const PracticeOrigin& origin);
    // Where a stored game was practised from; none for a game played for
    // the record, or one that cannot be read (the problem told).
    std::optional<PracticeOrigin> practiceOrigin(qint64 gameId);
    StoredRows<pentaro::JournalEntry> journalOf(qint64 gameId);

    // Waits until every entry recorded so far is in the file (true), or
    // saving has stopped or there is no file (false; the problem is told).
    bool waitForWrites();

    // Waits until the whole-file check that runs once the store is open has ended and what
    // it found is handled (true; false without a file to check). The game never waits for it;
    // tests and tools may.
    bool waitForPageCheck();

    // What follows speaks of the entries recorded so far, once they are in the file (or
    // saving has stopped): each waits for them as a read does.
    bool isSaving(); // false when nothing is being written (no file, read-only, failing...)
    // Empty when all is well; a failed write's problem is gone once writing works again.
    QString problem();
    // The stored game that entries now go to; 0 when none.
    qint64 currentGameId();
    // The file in use (empty before open()).
    QString path() const;
    // open() has been called.
    bool isOpen() const;

signals:
    // Raised once per distinct problem, the first time it happens (opening or a failed write),
    // and once when saving works again after it had stopped; on the store's thread, once
    // control is back in its event loop (or at the next call that waits for the writes).
    void problemFound(const QString& message);

private:
    // The back end from the first folder that holds it; nullptr (and the
    // problem told) when none can be loaded.
    std::unique_ptr<StoreBackend> loadBackend();
    void report(const QString& message);
    // Tells the problem of a read, if it has one, and gives the read back.
    template <typename Read> Read told(Read read);

    QStringList backendFolders_;
    std::unique_ptr<StoreBackend> backend_;
    QString loadProblem_; // why there is no back end, once open() has tried
    bool opened_ = false;
};

} // namespace storage
