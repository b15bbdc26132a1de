// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A program playing a practice game over a store file, for the test that
// kills it mid-game (tst_play_from_here): it keeps a finished game played
// by best play in the file, starts a practice game from that game's
// second decision on the real play screens, rolls again once, prints what
// the screen shows:
//   state <active form> <dice> <journal entries>
// and waits to be killed.
// Usage: practice_child <database file>
#include "tests/support/policy_player.h"

#include "core/game_journal.h"
#include "core/game_review.h"
#include "core/practice.h"
#include "core/random_sources.h"
#include "core/strategy.h"
#include "screens/forms.h"
#include "screens/practice.h"
#include "screens/roll_screens.h"
#include "screens/stored_game.h"
#include "storage/game_store.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    pentaro::MersenneRandom random(11);
    pentaro::SystemClock clock;
    pentaro::GameState state{random, clock};
    pentaro::ScoreSheet sheet;
    pentaro::SystemWallClock wallClock;
    pentaro::GameJournal journal{wallClock};
    tk::Program program;
    screens::Forms forms{program, state, sheet, journal};
    storage::GameStore store;
    forms.store = &store;
    forms.storePath = QString::fromLocal8Bit(argv[1]);
    forms.start();

    const pentaro::Strategy strategy;
    pentaro::testing::PolicyPlayer player(strategy, {pentaro::testing::PlayerStyle::Best}, 4);
    const std::vector<pentaro::JournalEntry> game = player.playGame();
    // Opened as the game opens it: the journal's entries go to it.
    screens::openStore(forms);
    for (const pentaro::JournalEntry& entry : game)
        store.recorded(entry);
    const qint64 original = store.currentGameId();
    const pentaro::GameReview review = pentaro::reviewGame(game, strategy);
    const pentaro::Decision& second = review.decisions.at(1);
    if (second.kind != pentaro::DecisionKind::Reroll || second.roll != 2 ||
        !screens::playFromHere(forms, pentaro::positionBefore(game, second),
                               {.gameId = original, .decision = 1}))
        return 1;
    // Die 1 rolled again on the second roll's screen.
    forms.secondRoll().findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    forms.secondRoll().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Told once what the screen shows is in the file: writes go to the disk
    // off the event loop, a moment after the click.
    store.waitForWrites();
    QString dice;
    for (const auto face : state.dice())
        dice += QChar(u'0' + face);
    std::printf("state %s %s %d\n", qPrintable(program.activeForm()->objectName()),
                qPrintable(dice), int(journal.currentGame().size()));
    std::fflush(stdout);
    return app.exec(); // until killed
}
