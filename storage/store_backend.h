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
#include "core/game_skill.h"
#include "core/match.h"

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

// The statistics count the final scores in bands this wide, from 0.
inline constexpr int scoreBinWidth = 25;
// A chart of the games draws at most this many points: beyond it, each
// point stands for a block of games.
inline constexpr int trendPointsAtMost = 1000;

// The finished games whose scores fall in one band.
struct ScoreBin {
    int bin = 0; // the band from bin * scoreBinWidth
    int games = 0;
    qint64 scoreSum = 0;
};

// Finished games by their number (1 for the first finished), `games` of
// them from `firstGame` on, with the sums of their scores and of the skill
// figures of those whose review is kept (in hundredths of a point).
struct TrendBlock {
    qint64 firstGame = 1;
    int games = 0;
    qint64 scoreSum = 0;
    int skillGames = 0;
    qint64 skillSum = 0;
};

// What the statistics are worked out from (storage/game_statistics.h): the
// aggregates the store keeps as games finish, never every game. Practice
// games are in none of them.
struct StatisticsRows {
    int gamesPlayed = 0;                  // every stored game, however it ended
    std::vector<ScoreBin> bins = {};      // the finished games, band by band
    std::vector<GameSummary> topTen = {}; // best first; ties: the earlier first
    // The middle score of the finished games, or the middle two.
    std::vector<qint64> middle = {};
    int gamesPerBlock = 1;              // of `trend`
    std::vector<TrendBlock> trend = {}; // every finished game, in blocks, in order
    int reviewsKept = 0;                // of finished games
    QString problem = {};               // why they could not be read; then all else is empty
};

// A finished game as the list of all games shows it.
struct ListedGame {
    qint64 id = 0;
    qint64 number = 0; // among finished games, 1 for the first
    qint64 endedMs = 0;
    qint64 finalScore = 0;
    // Its review's skill, once kept.
    std::optional<pentaro::SkillFigure> skill = {};
};

// How the list of all games is sorted; each either way.
enum class GameOrder : int { ByDate, ByScore, BySkill };

// Where a practice game was played from: the stored game, and the decision
// of its review (by index) the practice began at.
struct PracticeOrigin {
    qint64 gameId = 0;
    int decision = 0;
};

// A finished game's review summary, to keep.
struct KeptReview {
    qint64 gameId = 0;
    pentaro::ReviewSummary summary;
};

// A finished game whose review is not kept yet.
struct UnreviewedGame {
    qint64 id = 0;
    qint64 number = 0;
};

// A match read back from the history: what it was made of, and every
// seat's journal from its NewGame on, in seat order.
struct StoredMatch {
    qint64 id = 0;
    pentaro::MatchDefinition definition;
    std::vector<std::vector<pentaro::JournalEntry>> journals;
    std::vector<qint64> gameIds; // the seats' stored games, seat order
    // Every seat's sheet is full (pentaro::everySeatFinished), worked out
    // once as the match is read: such a match has no turn left to play.
    bool over = false;
};

// What was left unfinished and is now claimed: a game played alone (its
// journal), or a match.
struct LeftPlay {
    qint64 gameId = 0;                            // a game played alone
    std::vector<pentaro::JournalEntry> game = {}; // empty for a match
    std::optional<StoredMatch> match = {};
};

// How a person has fared in the matches finished: all of them (against
// nothing), or those with the computer at one level among the seats. A
// match is won with the highest total, shared or not.
struct MatchRecord {
    QString name;
    std::optional<pentaro::ComputerLevel> against = {};
    int played = 0;
    int won = 0;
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
    // The newest game or match left unfinished that no running program
    // holds, claimed as claimGameInProgress claims a game.
    virtual std::optional<LeftPlay> claimLeftPlay() = 0;
    // The next NewGame recorded at seat 0 begins a stored match of this
    // definition; the seats' entries then come by recordedAtSeat.
    virtual void beginMatch(const pentaro::MatchDefinition& definition) = 0;
    virtual void recordedAtSeat(int seat, const pentaro::JournalEntry& entry) = 0;
    // The match in play is given up (a new game or match instead).
    virtual void matchAbandoned() = 0;
    virtual StoredRows<MatchRecord> matchRecords() = 0;
    virtual void programEnding() = 0;
    virtual StatisticsRows statisticsRows() = 0;
    virtual StoredRows<GameSummary> finishedGames() = 0;
    // Up to `count` finished games from the `offset`th on, sorted by
    // `order`, best or newest first unless `ascending`. By skill only the
    // games whose review is kept.
    virtual StoredRows<ListedGame> listedGames(GameOrder order, bool ascending, int offset,
                                               int count) = 0;
    // Up to `count` finished games without a kept review, numbered below
    // `belowNumber`, the newest first.
    virtual StoredRows<UnreviewedGame> unreviewedGames(qint64 belowNumber, int count) = 0;
    // Keeps finished games' review summaries, all or none (each once: a
    // game's review never changes); false, with the problem told, when they
    // cannot be written.
    virtual bool keepReviews(const std::vector<KeptReview>& reviews) = 0;
    // The next game recorded (by its NewGame) is a practice game from that
    // origin, kept as such: it counts in no statistics.
    virtual void beginPractice(const PracticeOrigin& origin) = 0;
    // Where a stored game was practised from: one row, or none for a game
    // played for the record.
    virtual StoredRows<PracticeOrigin> practiceOrigin(qint64 gameId) = 0;
    virtual StoredRows<pentaro::JournalEntry> journalOf(qint64 gameId) = 0;
    // A problem a read returned: problem() gives it from now on, and the
    // listener hears it unless it has been told before.
    virtual void tell(const QString& problem) = 0;
    virtual bool waitForWrites() = 0;
    virtual bool waitForPageCheck() = 0;
    virtual bool isSaving() = 0;
    virtual QString problem() = 0;
    virtual qint64 currentGameId() = 0;
    virtual std::vector<qint64> matchGameIds() = 0;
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
