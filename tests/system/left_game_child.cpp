// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game over a store file, for the test that runs it in a sandbox's
// process namespace and kills it there (tst_sandbox_resume): every program
// started in a fresh namespace has the same process id. "leave" goes to the
// game (whose first roll is 12345), ticks die 2 and prints what the screen
// shows, then waits to be killed; "resume" goes to the game (a fresh game
// would roll 66666), prints what the screen shows and ends.
//   shown <screen> <dice> <ticked boxes>
// <screen> is the front screen (tests/support/front_screen.h).
// Usage: left_game_child <database file> leave|resume
#include "tests/support/front_screen.h"
#include "tests/support/program_fixture.h"

#include "storage/game_store.h"

#include <cstdio>

namespace {

struct Game {
    storage::GameStore store; // outlives the forms
    pentaro::testing::ProgramFixture program;
};

QString shownLine(pentaro::testing::ProgramFixture& game)
{
    QStringList forms;
    for (const QString& name : game.visibleForms()) {
        if (name == pentaro::testing::sheetForm)
            forms << pentaro::testing::sheetShown(game.sheetMaximised());
        else
            forms << name;
    }
    const QString front = game.activeForm();
    const QString ticked = game.form(front) && front != pentaro::testing::sheetForm
                               ? game.ticked(front).join(u',')
                               : QString();
    return QStringLiteral("shown %1 %2 %3")
        .arg(pentaro::testing::frontScreen(forms, front), game.pips(front),
             ticked.isEmpty() ? QStringLiteral("-") : ticked);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[2] != u"leave" && args[2] != u"resume")) {
        std::fputs("usage: left_game_child <database file> leave|resume\n", stderr);
        return 2;
    }
    const bool leave = args[2] == u"leave";
    Game game;
    pentaro::testing::ProgramFixture& p = game.program;
    p.forms.store = &game.store;
    p.forms.storePath = args[1];
    p.random.queueFaceDigits(leave ? "12345" : "66666");
    p.forms.start();
    pentaro::testing::click(
        pentaro::testing::control<QPushButton>(p.forms.title(), QStringLiteral("Command1")));
    if (leave)
        pentaro::testing::ProgramFixture::tick(p.firstRoll(), {2});
    QCoreApplication::processEvents();
    game.store.waitForWrites();
    std::fputs(qPrintable(shownLine(p) + u'\n'), stdout);
    std::fflush(stdout);
    return leave ? QApplication::exec() : 0;
}
