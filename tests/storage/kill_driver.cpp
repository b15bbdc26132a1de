// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Plays random games into a game store without end, for the test that kills
// it at random moments. It takes up the game a killed driver left, and after
// each action, once the store has committed it, it prints one line:
//   committed <game id> <seq> <action> <dice> <grand total> <screen>
// <screen> is the front screen the journal says the game shows
// (tests/support/front_screen.h; "-" before a roll).
// and when a game's last score is in:
//   finished <game id> <final score>
// With "matches" after the seed it plays matches of two to four seats as
// well, each given up now and then, and takes up a match left as it takes
// up a game; a seat's action is printed as a game's, with the seat's stored
// game, and a seat's last score as
//   seat-finished <game id> <final score>
// A store problem prints "problem <message>" and ends the driver, but for
// the history being held by another program: four drivers writing as fast
// as they can, each commit synced, keep one another waiting at times, and
// the store then waits and writes later, as it does for a player.
#include "core/game_journal.h"
#include "storage/game_store.h"
#include "tests/storage/match_fixture.h"
#include "tests/support/front_screen.h"
#include "tests/support/journal_player.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool withMatches = args.size() == 4 && args[3] == QLatin1String("matches");
    if (args.size() != 3 && !withMatches) {
        std::fputs("usage: kill_driver <database file> <seed> [matches]\n", stderr);
        return 2;
    }
    storage::GameStore store;
    // Four drivers at once keep one another waiting: one that finds the
    // history held as it opens (the store then saves nothing this run)
    // opens it again, as a player would start the game again, until it can
    // save. Anything else found at opening ends the driver, said.
    store.open(args[1]);
    for (int tries = 1; !store.isSaving() && tries < 30; ++tries) {
        if (!store.problem().contains(QStringLiteral("held by another program")))
            break;
        store.open(args[1]);
    }
    if (!store.isSaving()) {
        say(QStringLiteral("problem ") + store.problem());
        return 1;
    }
    bool failed = false;
    // A write that waits for another driver says so, and then that saving
    // goes on; a claim that waited too long leaves the game for a later
    // start. Any other problem is said, and ends the driver.
    QObject::connect(&store, &storage::GameStore::problemFound, &app,
                     [&failed](const QString& message) {
                         if (message.contains(QStringLiteral("saved as soon as it is free")) ||
                             message.contains(QStringLiteral("saved again")) ||
                             message.contains(QStringLiteral("waits there for the next start")))
                             return;
                         say(QStringLiteral("problem ") + message);
                         failed = true;
                     });
    pentaro::SystemWallClock clock;
    pentaro::GameJournal journal(clock);
    journal.setListener(&store);
    std::uint64_t seed = args[2].toULongLong();
    pentaro::testing::JournalPlayer player(journal, seed);
    std::unique_ptr<storage::testing::RecordedMatch> match;
    std::vector<qint64> seatGames; // the match's, once written
    const auto newMatch = [&] {
        ++seed;
        pentaro::MatchDefinition definition{.seats = {pentaro::SeatDefinition::person(
                                                QStringLiteral("P%1").arg(seed % 3).toStdString())},
                                            .sameDice = seed % 2 == 0,
                                            .seed = seed};
        for (std::uint64_t seat = 1; seat < 2 + seed % 3; ++seat)
            definition.seats.push_back(pentaro::SeatDefinition::computer(
                pentaro::computerLevels[(seed + seat) % pentaro::computerLevels.size()]));
        match = std::make_unique<storage::testing::RecordedMatch>(store, definition, seed, &clock);
        seatGames.clear();
        match->begin();
        return match->match().seatCount() - 1; // the last NewGame
    };
    std::optional<storage::LeftPlay> left;
    if (withMatches)
        left = store.claimLeftPlay();
    else if (auto game = store.claimGameInProgress())
        left = storage::LeftPlay{.gameId = 0, .game = std::move(*game), .match = {}};
    if (left) {
        if (left->match) {
            match = std::make_unique<storage::testing::RecordedMatch>(
                store, left->match->definition, seed, &clock);
            match->resume(left->match->journals);
            seatGames = left->match->gameIds;
        } else {
            player.resume(left->game);
        }
    } else if (withMatches) {
        newMatch();
    } else {
        player.startGame();
    }
    while (!failed) {
        // The seat of the match that moved; none: the game played alone.
        std::optional<int> seat;
        if (match && match->match().isOver()) {
            match.reset();
            player.startGame();
        } else if (match && player.percent() == 0) {
            store.matchAbandoned();
            seat = newMatch();
        } else if (match) {
            seat = match->step();
        } else if (player.finished() && withMatches && player.percent() < 50) {
            seat = newMatch();
        } else if (player.finished()) {
            player.startGame();
        } else if (player.percent() == 0) {
            player.abandon();
        } else {
            player.step();
        }
        // Written once the others let go; any other problem is said.
        while (!failed && !store.waitForWrites())
            continue;
        if (match && seatGames.empty())
            seatGames = store.matchGameIds();
        const std::vector<pentaro::JournalEntry> game =
            seat ? match->journals().at(std::size_t(*seat)) : journal.currentGame();
        const qint64 gameId = seat ? seatGames.at(std::size_t(*seat)) : store.currentGameId();
        const qint64 total = seat ? match->player(*seat).grandTotal() : player.grandTotal();
        const pentaro::JournalEntry& last = game.back();
        QString dice;
        for (const auto face : last.dice)
            dice += QChar(u'0' + face);
        const QString screen = pentaro::testing::frontScreenOf(pentaro::replay(game));
        say(QStringLiteral("committed %1 %2 %3 %4 %5 %6")
                .arg(gameId)
                .arg(qint64(game.size()) - 1)
                .arg(int(last.action))
                .arg(dice)
                .arg(total)
                .arg(screen.isEmpty() ? QStringLiteral("-") : screen));
        if (pentaro::replay(game).finished && last.action == pentaro::PlayAction::Score)
            say(QStringLiteral("%1 %2 %3")
                    .arg(seat ? QStringLiteral("seat-finished") : QStringLiteral("finished"))
                    .arg(gameId)
                    .arg(total));
    }
    return 1;
}
