// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Matches in the store, on real files: a match kept as its definition, its
// seats and one stored game per seat as it is played; how it ends (every
// sheet full, given up for a new game or match, left by the player); its
// games in none of the figures of the games played alone, yet readable for
// review; a match left (by the player, or by a program that is gone)
// claimed whole and played on into the same rows, the newer of a game and
// a match first, never one a running program holds; a match whose every
// sheet is full, its end lost, claimed as over with nothing more played
// into it; a match whose rows no match can have left where it is and said;
// a history of the program before matches brought up with its figures;
// each person's matches played and won; and a damaged history's matches
// salvaged with its games.
#include "core/match.h"
#include "storage/connection.h"
#include "storage/game_store.h"
#include "storage/journal_rows.h"
#include "storage/schema.h"
#include "tests/storage/match_fixture.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/damaged_history.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace storage;
using pentaro::ComputerLevel;
using pentaro::JournalEntry;
using pentaro::MatchDefinition;
using pentaro::SeatDefinition;
using storage::testing::FileLook;
using storage::testing::RecordedMatch;
using storage::testing::RecordedPlay;
using storage::testing::TickingClock;
using Journals = std::vector<std::vector<JournalEntry>>;

namespace {

// Seat 0 is the person Anna and the levels take the seats after her in the order given, so
// {Casual, Strong} makes three seats with Strong in seat 2. The fixed default seed gives every
// test that names none the same definition.
MatchDefinition personAgainst(std::vector<ComputerLevel> levels, bool sameDice = false,
                              std::uint64_t seed = 77)
{
    MatchDefinition definition{
        .seats = {SeatDefinition::person("Anna")}, .sameDice = sameDice, .seed = seed};
    for (const ComputerLevel level : levels)
        definition.seats.push_back(SeatDefinition::computer(level));
    return definition;
}

// The first column of each row the query finds for the match.
QStringList rowsOf(const FileLook& look, const QString& sql, qint64 matchId)
{
    QSqlQuery query(look.db());
    query.prepare(sql);
    query.addBindValue(matchId);
    QStringList rows;
    // A query that fails gives the same empty list as one that finds nothing, so a mistake in the
    // SQL shows only when the caller compares the rows it expected.
    if (query.exec()) {
        while (query.next())
            rows << query.value(0).toString();
    }
    return rows;
}

// The match's seats as the file has them: "kind name level game" a seat.
QStringList seatRows(const FileLook& look, qint64 matchId)
{
    // IFNULL is needed because || with a NULL makes the whole text NULL, and a person has no
    // level. A computer's name is empty, which leaves two spaces in its row: "1  0 1" is a
    // computer at level 0 with a game.
    return rowsOf(look,
                  QStringLiteral("SELECT kind || ' ' || name || ' ' || IFNULL(level, '-') || ' ' ||"
                                 " (game_id IS NOT NULL) FROM match_seats WHERE match_id = ?"
                                 " ORDER BY seat"),
                  matchId);
}

// A seat whose game_id is NULL reads as 0 here, which is no stored game's id, so a later look-up
// by it finds nothing.
qint64 seatGame(const FileLook& look, qint64 matchId, int seat)
{
    return look
        .value(QStringLiteral("SELECT game_id FROM match_seats WHERE match_id = ? AND seat = ?"),
               {matchId, seat})
        .toLongLong();
}

// MAX over an empty table is NULL and reads as 0, so a result above 0 also shows that a match was
// stored at all.
qint64 newestMatch(const FileLook& look)
{
    return look.value(QStringLiteral("SELECT MAX(id) FROM matches")).toLongLong();
}

// The endings of the match's seats' games, seat order ("1 2 2").
QString seatEndings(const FileLook& look, qint64 matchId)
{
    // The inner join drops a seat that has no game, so a missing game shows as a shorter text. The
    // numbers are GameEnding values: 0 in progress, 1 finished, 2 given up for another game, 3
    // left.
    return rowsOf(look,
                  QStringLiteral("SELECT g.ending FROM match_seats AS s JOIN games AS g"
                                 " ON g.id = s.game_id WHERE s.match_id = ? ORDER BY s.seat"),
                  matchId)
        .join(u' ');
}

} // namespace

// Lets a test data column carry a MatchDefinition inside a QVariant. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(pentaro::MatchDefinition)

class TestMatchStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests, with init() before each one and again before each
    // data row. A slot named like a test with _data at the end supplies that test's rows.
    void init();
    void keepsTheMatchAsItIsPlayed_data();
    void keepsTheMatchAsItIsPlayed();
    void endsMatches_data();
    void endsMatches();
    void matchGamesCountInNoFigure();
    void resumesTheMatchLeft_data();
    void resumesTheMatchLeft();
    void claimsTheNewerOfAGameAndAMatch_data();
    void claimsTheNewerOfAGameAndAMatch();
    void neverClaimsARunningProgramsMatch();
    void matchWithEverySheetFullIsClaimedOver();
    void unsoundMatchIsNotClaimed_data();
    void unsoundMatchIsNotClaimed();
    void historyOfTheProgramBefore();
    void matchRecords_data();
    void matchRecords();
    void damagedHistoryKeepsItsMatches();

private:
    // Every store and FileLook in a test opens this one file, which is how several programs
    // sharing a history are played out in a single process.
    QString path() const { return dir_->filePath(QStringLiteral("history.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestMatchStore::init()
{
    // Replacing the pointer deletes the folder of the test or row before, so no history carries
    // over from one to the next.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestMatchStore::keepsTheMatchAsItIsPlayed_data()
{
    QTest::addColumn<MatchDefinition>("definition");
    // With 0 moves each seat has only the entries that beginning the match records, yet every seat
    // must already have its game.
    QTest::addColumn<int>("moves");
    // The rows as seatRows() writes them, in seat order. The level numbers seen here are Beginner
    // 0, Casual 1, Strong 2 and BestPlay 3.
    QTest::addColumn<QStringList>("seats");
    QTest::newRow("two people, just begun")
        << MatchDefinition{.seats = {SeatDefinition::person("Anna"),
                                     SeatDefinition::person("Björn")},
                           .sameDice = false,
                           .seed = 1}
        << 0 << QStringList{"0 Anna - 1", "0 Björn - 1"};
    QTest::newRow("a person and three levels on the same dice, mid-way")
        << personAgainst({ComputerLevel::Beginner, ComputerLevel::Strong, ComputerLevel::BestPlay},
                         true, 0xfedcba9876543210u)
        << 90 << QStringList{"0 Anna - 1", "1  0 1", "1  2 1", "1  3 1"};
    // Here two computers share a level and sit between people, so the seat order has to come from
    // the seat number and not from the kind or the level.
    QTest::newRow("six seats, the seed's top bit set")
        << MatchDefinition{.seats = {SeatDefinition::person("A"), SeatDefinition::person("B"),
                                     SeatDefinition::computer(ComputerLevel::Casual),
                                     SeatDefinition::person("C"), SeatDefinition::person("D"),
                                     SeatDefinition::computer(ComputerLevel::Casual)},
                           .sameDice = false,
                           .seed = ~std::uint64_t(0)}
        << 33 << QStringList{"0 A - 1", "0 B - 1", "1  1 1", "0 C - 1", "0 D - 1", "1  1 1"};
}

void TestMatchStore::keepsTheMatchAsItIsPlayed()
{
    QFETCH(MatchDefinition, definition);
    QFETCH(int, moves);
    QFETCH(QStringList, seats);
    GameStore store;
    store.open(path());
    RecordedMatch recorded(store, definition, 9);
    recorded.begin();
    recorded.play(moves);
    // FileLook reads the file by itself, past the store, so the writes must have reached it before
    // the first query.
    QVERIFY(store.waitForWrites());
    QCOMPARE(store.problem(), QString());

    FileLook look(path());
    const qint64 matchId = newestMatch(look);
    QVERIFY(matchId > 0);
    QCOMPARE(look.value(QStringLiteral("SELECT same_dice FROM matches")).toBool(),
             definition.sameDice);
    // SQLite integers are signed, so a seed with its top bit set is stored as a negative number:
    // all 64 bits set reads back as -1, and the cast turns that into the same seed again.
    QCOMPARE(std::uint64_t(look.value(QStringLiteral("SELECT seed FROM matches")).toLongLong()),
             definition.seed);
    QCOMPARE(look.value(QStringLiteral("SELECT ending FROM matches")).toInt(),
             int(GameEnding::InProgress));
    // The match starts at the time of seat 0's first entry, not at a time of its own.
    QCOMPARE(look.value(QStringLiteral("SELECT started_ms FROM matches")).toLongLong(),
             qint64(recorded.journals().front().front().atMs));
    QCOMPARE(seatRows(look, matchId), seats);
    // Each seat's game is an ordinary stored game of the match, its journal
    // as played.
    for (int seat = 0; seat < int(definition.seats.size()); ++seat) {
        const qint64 game = seatGame(look, matchId, seat);
        // The link is kept both ways: match_seats names the seat's game and the game names its
        // match. The second is what can tell a match's game from one played alone.
        QCOMPARE(look.value(QStringLiteral("SELECT match_id FROM games WHERE id = ?"), {game})
                     .toLongLong(),
                 matchId);
        QCOMPARE(std::vector<JournalEntry>(store.journalOf(game)),
                 recorded.journals()[std::size_t(seat)]);
    }
}

void TestMatchStore::endsMatches_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("seatEndings"); // after 40 moves, seat 0 a turn ahead
    QTest::newRow("every sheet full") << "play on" << int(GameEnding::Finished) << "1 1 1";
    QTest::newRow("given up for a new game")
        << "abandon" << int(GameEnding::AbandonedForNewGame) << "2 2 2";
    QTest::newRow("given up for the next match")
        << "next match" << int(GameEnding::AbandonedForNewGame) << "2 2 2";
    QTest::newRow("left by the player") << "exit" << int(GameEnding::Left) << "3 3 3";
}

// Plays 40 moves, ends the match in the way the row names, then checks the match's row, its seats'
// games and whether another store may claim it.
void TestMatchStore::endsMatches()
{
    QFETCH(QString, how);
    QFETCH(int, ending);
    QFETCH(QString, seatEndings);
    GameStore store;
    store.open(path());
    RecordedMatch recorded(store, personAgainst({ComputerLevel::Casual, ComputerLevel::Strong}), 4);
    recorded.begin();
    recorded.play(40);
    std::unique_ptr<RecordedMatch> next;
    if (how == QLatin1String("play on")) {
        recorded.play();
        QVERIFY(recorded.match().isOver());
    } else if (how == QLatin1String("abandon")) {
        // The match is given up with nothing begun after it, so its ending has to be written by
        // this call alone.
        store.matchAbandoned();
    } else if (how == QLatin1String("next match")) {
        // Nothing gives up the first match here: beginning another on the same store has to end
        // it, with the same result as giving it up first.
        next = std::make_unique<RecordedMatch>(store, personAgainst({ComputerLevel::Beginner}), 5);
        // The new match has a clock of its own. Setting it on keeps the second match from starting
        // before the first one's last entry.
        next->ownClock.now = recorded.ownClock.now;
        next->begin();
    } else {
        store.programEnding();
    }
    QVERIFY(store.waitForWrites());
    FileLook look(path());
    // When a next match was begun there are two rows, and the lower id is the match that was
    // ended.
    const qint64 first = look.value(QStringLiteral("SELECT MIN(id) FROM matches")).toLongLong();
    QCOMPARE(look.value(QStringLiteral("SELECT ending FROM matches WHERE id = ?"), {first}).toInt(),
             ending);
    // The leading :: is needed because the fetched column of the same name hides the function.
    QCOMPARE(::seatEndings(look, first), seatEndings);
    // Without an owner no program holds the match. This matters most for one left by the player,
    // which another store must be able to claim while this one is still open.
    QVERIFY(look.value(QStringLiteral("SELECT owner FROM matches WHERE id = ?"), {first}).isNull());
    // Each seat's game ends at its own last entry, whoever moved last.
    for (int seat = 0; seat < 3; ++seat) {
        QCOMPARE(look.value(QStringLiteral("SELECT ended_ms FROM games WHERE id = ?"),
                            {seatGame(look, first, seat)})
                     .toLongLong(),
                 qint64(recorded.journals()[std::size_t(seat)].back().atMs));
    }
    if (next) {
        QCOMPARE(look.value(QStringLiteral("SELECT COUNT(*) FROM matches")).toInt(), 2);
        QCOMPARE(
            look.value(QStringLiteral("SELECT ending FROM matches WHERE id > ?"), {first}).toInt(),
            int(GameEnding::InProgress));
        // The match just begun has two seats, and ending the first match must not have touched
        // their games.
        QCOMPARE(::seatEndings(look, newestMatch(look)), QStringLiteral("0 0"));
    }
    // Nothing of it is left to claim once it ended but by the player.
    GameStore after;
    after.open(path());
    // The first store is still open here. In the row with a next match, that match is in progress
    // but held by the first store, so this claim has to come back empty as well.
    const std::optional<LeftPlay> claimed = after.claimLeftPlay();
    QCOMPARE(claimed.has_value(), ending == int(GameEnding::Left));
}

// A game alone and a match go through one store, one after the other. Each figure and list must
// then show just the one game, although three are stored.
void TestMatchStore::matchGamesCountInNoFigure()
{
    GameStore store;
    store.open(path());
    RecordedPlay alone(store, 3);
    alone.player.startGame();
    alone.play();
    RecordedMatch recorded(store, personAgainst({ComputerLevel::BestPlay}), 6);
    // Keeps the times rising across the two recorders, each of which has its own clock, so the
    // match begins after the game.
    recorded.ownClock.now = alone.clock.now;
    recorded.begin();
    recorded.play();
    QVERIFY(store.waitForWrites());

    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesPlayed, 1);
    QCOMPARE(stats.gamesFinished, 1);
    QCOMPARE(stats.topTen.size(), size_t(1));
    QCOMPARE(stats.topTen.front().finalScore, alone.player.grandTotal());
    QCOMPARE(store.finishedGames().size(), size_t(1));
    // Both orders are asked for, since a match's games have to be left out whichever way the list
    // is sorted.
    for (const GameOrder order : {GameOrder::ByDate, GameOrder::ByScore})
        QCOMPARE(store.listedGames(order, false, 0, 10).size(), size_t(1));
    QCOMPARE(store.unreviewedGames(100, 10).size(), size_t(1));
    // The match's games are kept, finished, and read back for review.
    FileLook look(path());
    const qint64 matchId = newestMatch(look);
    QCOMPARE(::seatEndings(look, matchId), QStringLiteral("1 1"));
    for (int seat = 0; seat < 2; ++seat) {
        const qint64 game = seatGame(look, matchId, seat);
        QCOMPARE(std::vector<JournalEntry>(store.journalOf(game)),
                 recorded.journals()[std::size_t(seat)]);
        // The stored score is compared with the standings by seat, not by place, so it holds
        // whichever seat won.
        QCOMPARE(look.value(QStringLiteral("SELECT final_score FROM games WHERE id = ?"), {game})
                     .toLongLong(),
                 recorded.match().standings().bySeat[std::size_t(seat)].total);
    }
    // A game played alone after it counts on from 2.
    alone.clock.now = recorded.ownClock.now;
    alone.player.startGame();
    alone.play();
    QCOMPARE(store.statistics().gamesFinished, 2);
    // The list starts with the newest game. It is the fourth game stored, as the match's two lie
    // between, but only games played alone are numbered, so it is number 2.
    QCOMPARE(store.listedGames(GameOrder::ByDate, false, 0, 1).front().number, qint64(2));
}

void TestMatchStore::resumesTheMatchLeft_data()
{
    // A negative number stands for playing up to the last turn of the match, the latest point at
    // which it can still be left.
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("leftByPlayer"); // File > Exit; else the program was gone
    QTest::newRow("just begun, left") << 0 << true;
    QTest::newRow("in the first turn, left") << 2 << true;
    QTest::newRow("in the first turn, program gone") << 3 << false;
    QTest::newRow("mid-way, left") << 77 << true;
    QTest::newRow("mid-way, program gone") << 131 << false;
    QTest::newRow("the last seat's last turn, program gone") << -1 << false;
}

// Leaves a match at the row's point, claims it with a fresh store and plays it to the end,
// checking that the same rows are carried on.
void TestMatchStore::resumesTheMatchLeft()
{
    QFETCH(int, moves);
    QFETCH(bool, leftByPlayer);
    // The seed has its highest and its lowest bit set, so losing either on the way through the
    // file would make the claimed definition differ.
    const MatchDefinition definition = personAgainst(
        {ComputerLevel::Beginner, ComputerLevel::BestPlay}, true, 0x8000000000000001u);
    Journals leftAs;
    qint64 lastMs = 0;
    {
        GameStore store;
        store.open(path());
        RecordedMatch recorded(store, definition, 2);
        recorded.begin();
        if (moves < 0)
            recorded.playToTheLastTurn();
        else
            recorded.play(moves);
        // A match already over would be claimed as over, with nothing left to play on, so each row
        // has to stop before that.
        QVERIFY(!recorded.match().isOver());
        // Without this call the store just goes away at the end of the block. The match then still
        // stands as in progress, and only its holder being gone makes it free.
        if (leftByPlayer)
            store.programEnding();
        leftAs = recorded.journals();
        // The resumed match gets this time, so its new entries come after those already stored.
        lastMs = recorded.ownClock.now;
    }
    GameStore store;
    store.open(path());
    // Asked before the match is claimed, this must find nothing and must also leave the match free
    // for the next call.
    QVERIFY2(!store.claimGameInProgress(), "a match's game is never claimed as a game alone");
    // What is claimed is either a match or a game alone: here the match is set and the game's
    // journal stays empty.
    const std::optional<LeftPlay> claimed = store.claimLeftPlay();
    QVERIFY(claimed);
    QVERIFY(claimed->match);
    QVERIFY(claimed->game.empty());
    QCOMPARE(claimed->match->definition, definition);
    QCOMPARE(claimed->match->journals, leftAs);
    QVERIFY(!claimed->match->over);
    // Play goes on into the same stored games, to the end of the match.
    RecordedMatch resumed(store, definition, 12);
    resumed.ownClock.now = lastMs;
    resumed.resume(claimed->match->journals);
    resumed.play();
    QVERIFY(store.waitForWrites());
    FileLook look(path());
    // Still one row, so resuming went on with the stored match instead of adding a second.
    QCOMPARE(look.value(QStringLiteral("SELECT COUNT(*) FROM matches")).toInt(), 1);
    QCOMPARE(look.value(QStringLiteral("SELECT ending FROM matches")).toInt(),
             int(GameEnding::Finished));
    // The ids handed over with the claim are in seat order. Each journal read back by them holds
    // the entries from before the break and those after it.
    for (int seat = 0; seat < 3; ++seat)
        QCOMPARE(std::vector<JournalEntry>(store.journalOf(claimed->match->gameIds[seat])),
                 resumed.journals()[std::size_t(seat)]);
    QVERIFY(!store.claimLeftPlay());
}

void TestMatchStore::claimsTheNewerOfAGameAndAMatch_data()
{
    QTest::addColumn<bool>("matchNewer");
    QTest::newRow("the match begun after the game") << true;
    QTest::newRow("the game begun after the match") << false;
}

void TestMatchStore::claimsTheNewerOfAGameAndAMatch()
{
    QFETCH(bool, matchNewer);
    // Two programs at once on one clock, one with a game alone, one with a
    // match; both leave.
    TickingClock clock;
    {
        // Both stores are open on the file together, so each has to hold its own play without
        // ending the other's.
        GameStore withGame;
        withGame.open(path());
        GameStore withMatch;
        withMatch.open(path());
        pentaro::GameJournal journal(clock);
        journal.setListener(&withGame);
        pentaro::testing::JournalPlayer player(journal, 3);
        // The shared clock is passed in, so the two start times can be compared and depend only on
        // which is begun first below.
        RecordedMatch recorded(withMatch, personAgainst({ComputerLevel::Casual}), 4, &clock);
        if (matchNewer) {
            player.startGame();
            recorded.begin();
        } else {
            recorded.begin();
            player.startGame();
        }
        // The game alone is played after the match in both rows and so has the later last entry.
        // The match begun later is still claimed first, so the last entry does not decide.
        recorded.play(10);
        storage::testing::play(player, 10);
        withGame.programEnding();
        withMatch.programEnding();
    }
    GameStore next;
    next.open(path());
    // This store stays open and keeps what it claimed, so the one opened after it can only get the
    // other.
    const std::optional<LeftPlay> first = next.claimLeftPlay();
    QVERIFY(first);
    QCOMPARE(first->match.has_value(), matchNewer);
    GameStore after;
    after.open(path());
    const std::optional<LeftPlay> second = after.claimLeftPlay();
    QVERIFY(second);
    QCOMPARE(second->match.has_value(), !matchNewer);
    // With the match begun later, the second claim is the game alone, and its journal must hold
    // entries. In the other row it is the match, and the journal is empty.
    QCOMPARE(second->game.empty(), !matchNewer);
}

void TestMatchStore::neverClaimsARunningProgramsMatch()
{
    GameStore running;
    running.open(path());
    RecordedMatch recorded(running, personAgainst({ComputerLevel::Strong}), 8);
    recorded.begin();
    recorded.play(20);
    // The match must be in the file before the other store looks. Otherwise finding nothing would
    // not show that it is held.
    QVERIFY(running.waitForWrites());
    GameStore other;
    other.open(path());
    QVERIFY(!other.claimLeftPlay());
}

// Plays a match to its end, then changes its row back to one left by the player, so that only the
// full sheets can tell that it is over.
void TestMatchStore::matchWithEverySheetFullIsClaimedOver()
{
    Journals played;
    {
        GameStore store;
        store.open(path());
        RecordedMatch recorded(store, personAgainst({ComputerLevel::Casual}), 6);
        recorded.begin();
        recorded.play();
        QVERIFY(recorded.match().isOver());
        QVERIFY(store.waitForWrites());
        played = recorded.journals();
    }
    // Its end not in the file, as one edited by hand might have it.
    {
        const FileLook look(path());
        // Only the match's own row is changed; its seats' games keep their finished endings and
        // all their entries.
        QVERIFY(look.exec(QStringLiteral("UPDATE matches SET ending = %1, owner = NULL")
                              .arg(int(GameEnding::Left))));
    }
    GameStore store;
    store.open(path());
    const std::optional<LeftPlay> claimed = store.claimLeftPlay();
    QVERIFY(claimed);
    QVERIFY(claimed->match);
    QCOMPARE(claimed->match->journals, played);
    QVERIFY(claimed->match->over);
    // The store plays nothing more into it: a seat's entry goes nowhere.
    store.recordedAtSeat(0, {.action = pentaro::PlayAction::Abandon, .atMs = 1});
    // Waiting first gives an entry wrongly taken the time to reach the file, so the comparison
    // below would catch it.
    QVERIFY(store.waitForWrites());
    QCOMPARE(std::vector<JournalEntry>(store.journalOf(claimed->match->gameIds[0])),
             played.front());
}

void TestMatchStore::unsoundMatchIsNotClaimed_data()
{
    // The statements name no match because the file holds only one, so a seat number is enough to
    // pick a row.
    QTest::addColumn<QString>("change");
    // A change to the left match's rows, as a file edited by hand would be.
    QTest::newRow("a seat of a kind no match has")
        << "UPDATE match_seats SET kind = 7 WHERE seat = 1";
    QTest::newRow("a level the game does not have")
        << "UPDATE match_seats SET level = 9 WHERE seat = 1";
    // A name of spaces only counts as no name.
    QTest::newRow("a person without a name") << "UPDATE match_seats SET name = '  ' WHERE seat = 0";
    // The seat left over is number 1 with no seat 0 before it, so this row breaks the numbering as
    // well as the count.
    QTest::newRow("a seat missing") << "DELETE FROM match_seats WHERE seat = 0";
    // The seat left is a sound seat 0 with its game, so the count alone makes this one no match:
    // it takes at least two seats.
    QTest::newRow("a single seat") << "DELETE FROM match_seats WHERE seat = 1";
    QTest::newRow("a seat without its game")
        << "UPDATE match_seats SET game_id = NULL WHERE seat = 1";
    // Entry 0 of a game is its NewGame, so entry 1 is the first thing played. The text holds one
    // digit for each of the five dice, and the third is no face of a die.
    QTest::newRow("a face of 7 in a seat's game")
        << "UPDATE entries SET dice = '12735' WHERE seq = 1 AND game_id ="
           " (SELECT game_id FROM match_seats WHERE seat = 1)";
    QTest::newRow("a seat's game without its NewGame")
        << "DELETE FROM entries WHERE seq = 0 AND game_id ="
           " (SELECT game_id FROM match_seats WHERE seat = 0)";
}

void TestMatchStore::unsoundMatchIsNotClaimed()
{
    QFETCH(QString, change);
    // One clock for both recorders puts the match after the game, so a claim comes to the damaged
    // match first and has to pass over it.
    TickingClock clock;
    std::vector<JournalEntry> olderGame;
    {
        // A game left first, then a match left after it.
        GameStore store;
        store.open(path());
        pentaro::GameJournal journal(clock);
        journal.setListener(&store);
        pentaro::testing::JournalPlayer player(journal, 1);
        player.startGame();
        storage::testing::play(player, 9);
        store.programEnding();
        // Kept to show that the claim which passes over the match brings back the older game
        // whole.
        olderGame = journal.currentGame();
    }
    {
        GameStore store;
        store.open(path());
        RecordedMatch recorded(store, personAgainst({ComputerLevel::Casual}), 2, &clock);
        recorded.begin();
        recorded.play(30);
        store.programEnding();
    }
    {
        FileLook look(path());
        QVERIFY(look.exec(change));
    }
    GameStore store;
    store.open(path());
    // Set up after open(), so it counts only what the claim itself reports.
    QSignalSpy problems(&store, &GameStore::problemFound);
    // The match stays where it is and is said; the game left before it is
    // the one to go on with.
    const std::optional<LeftPlay> claimed = store.claimLeftPlay();
    QVERIFY(claimed);
    QVERIFY(!claimed->match);
    QCOMPARE(claimed->game, olderGame);
    // Lets a report still waiting in the event loop arrive before the count. It would bring in a
    // second one too, which the count of 1 rules out.
    QCoreApplication::processEvents();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.front().front().toString().contains(QDir::toNativeSeparators(path())),
             qPrintable(problems.front().front().toString()));
    FileLook look(path());
    // The ending is as the player left it, so passing over the match does not close it or give it
    // up.
    QCOMPARE(look.value(QStringLiteral("SELECT ending FROM matches")).toInt(),
             int(GameEnding::Left));
}

void TestMatchStore::historyOfTheProgramBefore()
{
    // A history as the program before matches left it: three finished
    // games and one left mid-way.
    std::vector<JournalEntry> left;
    {
        // Opened in a block of its own, so this connection is closed before the store opens the
        // same file and brings it up.
        const Connection before(path(), {});
        QSqlDatabase db = before.db();
        // Stops at schema version 2 instead of going on to the current one, so the tables are as
        // they were before matches.
        QVERIFY(migrate(db, 0, 2).ok);
        QCOMPARE(userVersion(db), 2);
        TickingClock clock;
        pentaro::GameJournal journal(clock);
        // The journal has no listener, so these games are played in memory only, and the rows are
        // written by hand below.
        pentaro::testing::JournalPlayer player(journal, 7);
        EntryInserter entries(db);
        for (int game = 1; game <= 4; ++game) {
            player.startGame();
            // The first three games are played to the end and the fourth stops after 25 moves,
            // which gives the 4 played and 3 finished expected later.
            storage::testing::play(player, game == 4 ? 25 : -1);
            const std::vector<JournalEntry> played = journal.currentGame();
            const pentaro::ReplayedGame replayed = pentaro::replay(played);
            QSqlQuery insert(db);
            // A game that is not finished gets an end time of 0 and the ending Left, and its score
            // is the total its sheet has so far.
            QVERIFY(
                run(insert,
                    QStringLiteral("INSERT INTO games (id, started_ms, ended_ms, ending,"
                                   " final_score, final_sheet) VALUES (?, ?, ?, ?, ?, ?)"),
                    {game, qint64(played.front().atMs),
                     replayed.finished ? qint64(played.back().atMs) : 0,
                     int(replayed.finished ? GameEnding::Finished : GameEnding::Left),
                     qint64(pentaro::cellValue(replayed.sheet.gt)), sheetText(replayed.sheet)}));
            // An entry's place in the journal is its seq, counted from 0, so reading by seq gives
            // the order of play.
            for (std::size_t seq = 0; seq < played.size(); ++seq)
                QVERIFY(entries.insert(game, qint64(seq), played[seq]));
            // Overwritten each time round, so after the loop it holds the journal of game 4, the
            // only one left to claim.
            left = played;
        }
    }
    GameStore store;
    store.open(path());
    QCOMPARE(store.problem(), QString());
    const GameStatistics stats = store.statistics();
    QCOMPARE(stats.gamesPlayed, 4);
    QCOMPARE(stats.gamesFinished, 3);
    const std::optional<LeftPlay> claimed = store.claimLeftPlay();
    QVERIFY(claimed);
    QCOMPARE(claimed->game, left);
    {
        FileLook look(path());
        // The store has brought the file up by now, so it must carry the current version and no
        // longer 2.
        QCOMPARE(look.value(QStringLiteral("PRAGMA user_version")).toInt(), currentSchemaVersion());
    }
    // A match played now is kept beside them, in none of their figures.
    RecordedMatch recorded(store, personAgainst({ComputerLevel::Casual}), 3);
    recorded.ownClock.now = left.back().atMs;
    // The claimed game is still unfinished when the match begins. It goes on counting as played
    // and not as finished, so both figures stay at 4 and 3.
    recorded.begin();
    recorded.play();
    QVERIFY(store.waitForWrites());
    const GameStatistics after = store.statistics();
    QCOMPARE(after.gamesPlayed, stats.gamesPlayed);
    QCOMPARE(after.gamesFinished, stats.gamesFinished);
    QCOMPARE(after.averageScore, stats.averageScore);
    QCOMPARE(store.matchRecords().size(), size_t(2)); // Anna: all, and against Casual
}

// A finished match as (kind, name, level, total) a seat.
struct SeatResult {
    pentaro::SeatKind kind;
    QString name;
    // -1 stands for a person, who has no level, and goes into the file as NULL.
    int level;
    // Stored as the final score of the seat's game. Who won a match is worked out from these,
    // since no row names a winner.
    int total;
};
using MatchResults = QList<QList<SeatResult>>;
using Records = QStringList;
Q_DECLARE_METATYPE(MatchResults)

void TestMatchStore::matchRecords_data()
{
    QTest::addColumn<MatchResults>("matches");
    // The number after the name is the computer level played against, and "all" takes in every
    // match of that person. A person's "all" comes first, then the levels from low to high.
    QTest::addColumn<Records>("records"); // "name against: played won"
    constexpr auto person = pentaro::SeatKind::Person;
    constexpr auto computer = pentaro::SeatKind::Computer;
    const int beginner = int(ComputerLevel::Beginner);
    const int best = int(ComputerLevel::BestPlay);
    QTest::newRow("none") << MatchResults{} << Records{};
    QTest::newRow("one won against best play")
        << MatchResults{{{person, "Anna", -1, 250}, {computer, "", best, 240}}}
        << Records{"Anna all: 1 1", "Anna 3: 1 1"};
    // Anna and Björn both have 200, the highest of the three, so each gets a win overall and one
    // against level 0.
    QTest::newRow("a tie for the top is a win for both")
        << MatchResults{{{person, "Anna", -1, 200},
                         {person, "Björn", -1, 200},
                         {computer, "", beginner, 150}}}
        << Records{"Anna all: 1 1", "Anna 0: 1 1", "Björn all: 1 1", "Björn 0: 1 1"};
    // Anna's 180 loses the first match and her 300 wins the second. Level 0 was only in the first,
    // so it shows 1 played and 0 won; level 3 was in both, so it shows 2 and 1.
    QTest::newRow("two levels in one match, counted against each")
        << MatchResults{{{person, "Anna", -1, 180},
                         {computer, "", beginner, 190},
                         {computer, "", best, 260}},
                        {{person, "Anna", -1, 300}, {computer, "", best, 220}}}
        << Records{"Anna all: 2 1", "Anna 0: 1 0", "Anna 3: 2 1"};
    // With no computer at the table there is no level to count against, so each person has only
    // the "all" record.
    QTest::newRow("people only") << MatchResults{{{person, "Anna", -1, 100},
                                                  {person, "Chloé", -1, 120}}}
                                 << Records{"Anna all: 1 0", "Chloé all: 1 1"};
}

void TestMatchStore::matchRecords()
{
    QFETCH(MatchResults, matches);
    QFETCH(Records, records);
    {
        // Opened and closed again only so that the file has its tables before rows are put into
        // them directly.
        GameStore store;
        store.open(path());
        QVERIFY(store.waitForWrites());
    }
    {
        FileLook look(path());
        // A match still in play and one given up count nowhere.
        for (const int ending : {int(GameEnding::InProgress), int(GameEnding::AbandonedForNewGame),
                                 int(GameEnding::Finished)}) {
            // For the two endings that must not count, one match is put in which Anna wins by 400
            // to 1. Were it counted, she would gain a game and a win in every row, even the one
            // that expects no records.
            for (const QList<SeatResult>& seats :
                 ending == int(GameEnding::Finished)
                     ? matches
                     : MatchResults{{{pentaro::SeatKind::Person, "Anna", -1, 400},
                                     {pentaro::SeatKind::Computer, "", 0, 1}}}) {
                QSqlQuery insert(look.db());
                QVERIFY(run(insert,
                            QStringLiteral("INSERT INTO matches (started_ms, same_dice, seed,"
                                           " ending) VALUES (1, 0, 0, ?)"),
                            {ending}));
                // The same query object is used again for the games and seats, so the match's id
                // has to be taken before the next statement runs.
                const qint64 matchId = insert.lastInsertId().toLongLong();
                for (qsizetype seat = 0; seat < seats.size(); ++seat) {
                    const SeatResult& s = seats[seat];
                    QVERIFY(run(insert,
                                QStringLiteral("INSERT INTO games (started_ms, ending, final_score,"
                                               " match_id) VALUES (1, ?, ?, ?)"),
                                {ending, s.total, matchId}));
                    const qint64 game = insert.lastInsertId().toLongLong();
                    // No columns are named, so the values must follow the table's own order:
                    // match, seat, kind, name, level, game.
                    QVERIFY(run(insert,
                                QStringLiteral("INSERT INTO match_seats VALUES (?, ?, ?, ?, ?, ?)"),
                                {matchId, seat, int(s.kind), s.name,
                                 s.level < 0 ? QVariant() : QVariant(s.level), game}));
                }
            }
        }
    }
    GameStore store;
    store.open(path());
    Records read;
    for (const MatchRecord& r : store.matchRecords())
        read << QStringLiteral("%1 %2: %3 %4")
                    .arg(r.name,
                         r.against ? QString::number(int(*r.against)) : QStringLiteral("all"))
                    .arg(r.played)
                    .arg(r.won);
    QCOMPARE(read, records);
    QCOMPARE(store.problem(), QString());
}

// Stores a match and then 40 games alone, ruins one page that holds only journals of the later
// games, and checks what the store saves when it opens the file.
void TestMatchStore::damagedHistoryKeepsItsMatches()
{
    // Enough games for their entries to fill many pages, so that one page can be lost well away
    // from the match's.
    constexpr int aloneGames = 40;
    Journals matchPlayed;
    {
        GameStore store;
        store.open(path());
        // The match is played first, so its entries lie on the early pages of the table.
        RecordedMatch recorded(store, personAgainst({ComputerLevel::Strong}), 5);
        recorded.begin();
        recorded.play();
        matchPlayed = recorded.journals();
        RecordedPlay alone(store, 6);
        alone.clock.now = recorded.ownClock.now;
        for (int i = 0; i < aloneGames; ++i) {
            alone.player.startGame();
            alone.play();
        }
        QVERIFY(store.waitForWrites());
    }
    // The page is overwritten in the database file itself. Entries still in the log would be read
    // from there instead, and the damage would not be seen.
    QVERIFY(storage::testing::foldInLog(path()));
    // A page of the journals played alone, after the match's.
    std::vector<qint64> leaves;
    {
        FileLook look(path());
        QSqlQuery pages(look.db());
        // dbstat is SQLite's own table of the pages in the file. Leaf pages are asked for because
        // they hold the entries themselves, while the inner ones only lead to them.
        QVERIFY(pages.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'entries'"
                                          " AND pagetype = 'leaf' ORDER BY pageno")));
        while (pages.next())
            leaves.push_back(pages.value(0).toLongLong());
    }
    // With fewer pages the choice below could fall on the match's entries, and with none there
    // would be nothing to pick.
    QVERIFY(leaves.size() >= 4);
    // Takes the page three quarters of the way through, such as index 15 of 20. The match's two
    // games are among the first of 42, so they lie well before it.
    QVERIFY(storage::testing::overwritePage(path(), leaves[leaves.size() * 3 / 4]));

    GameStore store;
    store.open(path());
    // The damage is found by a check that goes on after open(). The file is looked at only once
    // that is done, so that it is the new history that is read.
    QVERIFY(store.waitForPageCheck());
    // The match, its seats and its games are in the new history, still out
    // of the figures of the games played alone.
    FileLook look(path());
    const qint64 matchId = newestMatch(look);
    QCOMPARE(seatRows(look, matchId), (QStringList{"0 Anna - 1", "1  2 1"}));
    QCOMPARE(::seatEndings(look, matchId), QStringLiteral("1 1"));
    for (int seat = 0; seat < 2; ++seat)
        QCOMPARE(std::vector<JournalEntry>(store.journalOf(seatGame(look, matchId, seat))),
                 matchPlayed[std::size_t(seat)]);
    const int finished = store.statistics().gamesFinished;
    // How many games a page takes with it is not fixed, so the test asks only that some are gone.
    // The list of finished games must then agree with the figure.
    QVERIFY(finished < aloneGames);
    QCOMPARE(int(store.finishedGames().size()), finished);
    // Anna's record over all matches and the one against Strong, both worked out from the salvaged
    // rows.
    QCOMPARE(store.matchRecords().size(), size_t(2));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMatchStore)
#include "tst_match_store.moc"
