// The stored history of play: every journal entry is kept in a SQLite file
// as it happens, each in its own transaction, so a killed program loses
// nothing the screen had shown. It answers which game was left unfinished
// (and claims it for this program only), the statistics of finished games,
// and the journal of any stored game. It never throws and never stops the
// game: when the file cannot be used it keeps going without saving, and says
// so once, naming the file.
#pragma once

#include "core/game_journal.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSqlError;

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

struct GameStatistics {
    int gamesPlayed = 0; // every stored game (finished, abandoned, left, in progress)
    int gamesFinished = 0;
    qint64 bestScore = 0;    // over finished games; 0 when none
    double averageScore = 0; // over finished games
    double medianScore = 0;
    std::vector<GameSummary> topTen; // finished, best first, ties: earlier first
    std::vector<std::pair<qint64, qint64>>
        finishedScoresOverTime; // (endedMs, score), in time order
    // Counts of finished final scores in bins of `histogramBinWidth` from 0.
    std::vector<int> histogram;
    int histogramBinWidth = 25;
};

class DatabaseFile;

class GameStore : public QObject, public pentaro::JournalListener {
    Q_OBJECT
public:
    explicit GameStore(QObject* parent = nullptr);
    ~GameStore() override;

    // The default file: QStandardPaths::AppDataLocation + "/pentaro.sqlite".
    static QString defaultPath();
    // Opens (creating or migrating) the database. Never throws, never aborts: on a fault the
    // store keeps working without a file (nothing saved) or read-only, and problem() says
    // once, in a clear sentence naming the path, what is wrong.
    void open(const QString& path = defaultPath());

    // Writes each journal entry in its own transaction as it happens (NewGame starts a new
    // stored game; Abandon ends the current one as AbandonedForNewGame; a Score that
    // completes the sheet ends it as Finished with the final sheet and score). A NewGame while
    // the current game is still open (a claimed game the player chose not to go on with) ends
    // that one as AbandonedForNewGame. When a write fails, the entry waits and goes in with the
    // next one that can be written; until then isSaving() is false.
    void recorded(const pentaro::JournalEntry& entry) override;

    // The game this program left unfinished last time (or that another program left and no
    // running Pentaro owns), as its journal from its NewGame on; empty if none. Claims it:
    // further entries go to that game. Two running Pentaros never claim the same game.
    std::optional<std::vector<pentaro::JournalEntry>> claimGameInProgress();
    // The program is ending mid-game by the player's choice (File > Exit, close box): the
    // game stays resumable. (A crash leaves it InProgress, which is equally resumable.)
    void programEnding();

    GameStatistics statistics() const;
    std::vector<GameSummary> finishedGames() const; // newest first
    std::vector<pentaro::JournalEntry> journalOf(qint64 gameId) const;

    bool isSaving() const; // false when nothing is being written (no file, read-only...)
    // Empty when all is well; a failed write's problem is gone once writing works again.
    QString problem() const;

    // The stored game that entries now go to; 0 when none.
    qint64 currentGameId() const;
    // The file in use (empty before open()).
    QString path() const;
    // open() has been called.
    bool isOpen() const;

signals:
    // Raised once per distinct problem, the first time it happens (opening or a failed write).
    void problemFound(const QString& message);

private:
    // One entry on its way to the file, with how the game ends by it.
    struct PendingWrite {
        pentaro::JournalEntry entry;
        std::optional<GameEnding> ends = {};
        // The game it ends: by `ends`, or (a NewGame) the one before it.
        qint64 finalScore = 0;
        QString finalSheet = {};
    };
    // Where the stored game stands once the pending entries are in.
    struct Cursor {
        qint64 gameId = 0;
        qint64 nextSeq = 0;
        bool ended = false;
    };

    void report(const QString& message);
    void reportFailedWrite(const QSqlError& error);
    // Writes every pending entry in one transaction; all or nothing.
    void flush();
    bool apply(const PendingWrite& write, Cursor& cursor);

    std::unique_ptr<DatabaseFile> file_;
    QString problem_;
    QString openingProblem_; // what problem() falls back to once writes work again
    QStringList reported_;
    Cursor cursor_;
    // The current game's entries from its NewGame on, as the journal has them.
    std::vector<pentaro::JournalEntry> currentEntries_;
    std::vector<PendingWrite> pending_;
    bool writeFailing_ = false;
};

} // namespace storage
