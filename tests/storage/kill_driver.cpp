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
// A store problem prints "problem <message>" and ends the driver, but for
// the history being held by another program: four drivers writing as fast
// as they can, each commit synced, keep one another waiting at times, and
// the store then waits and writes later, as it does for a player.
#include "core/game_journal.h"
#include "storage/game_store.h"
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
    if (args.size() != 3) {
        std::fputs("usage: kill_driver <database file> <seed>\n", stderr);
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
    pentaro::testing::JournalPlayer player(journal, args[2].toULongLong());
    if (const auto resumed = store.claimGameInProgress())
        player.resume(*resumed);
    else
        player.startGame();
    while (!failed) {
        if (player.finished())
            player.startGame();
        else if (player.percent() == 0)
            player.abandon();
        else
            player.step();
        // Written once the others let go; any other problem is said.
        while (!failed && !store.waitForWrites())
            continue;
        const pentaro::JournalEntry& last = journal.entries().back();
        const qint64 seq = qint64(journal.currentGame().size()) - 1;
        QString dice;
        for (const auto face : last.dice)
            dice += QChar(u'0' + face);
        const QString screen =
            pentaro::testing::frontScreenOf(pentaro::replay(journal.currentGame()));
        say(QStringLiteral("committed %1 %2 %3 %4 %5 %6")
                .arg(store.currentGameId())
                .arg(seq)
                .arg(int(last.action))
                .arg(dice)
                .arg(player.grandTotal())
                .arg(screen.isEmpty() ? QStringLiteral("-") : screen));
        if (player.finished())
            say(QStringLiteral("finished %1 %2")
                    .arg(store.currentGameId())
                    .arg(player.grandTotal()));
    }
    return 1;
}
