// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Opens the review window on a scripted whole game, for a look in a real
// window system (screenshots), and quits after the given seconds (default
// 30). With --wait the window opens before best play is worked out. It
// speaks the desktop's language.
//
// Usage: show_review [seconds] [--wait]
#include "tests/support/program_fixture.h"
#include "tests/support/scripted_game.h"

#include "core/strategy.h"
#include "history/review_window.h"
#include "screens/best_play.h"
#include "toolkit/translations.h"

#include <QApplication>
#include <QTimer>

using namespace pentaro;
using namespace pentaro::testing;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool wait = args.contains(QStringLiteral("--wait"));
    const double seconds = args.size() > 1 && !args[1].startsWith(u'-') ? args[1].toDouble() : 30;

    // In the desktop's language, as the game shows it (LANGUAGE=de).
    const tk::Translations translations(QStringLiteral("pentaro"));
    ProgramFixture fixture;
    if (!wait)
        fixture.forms.bestPlay().useStrategy(std::make_shared<const Strategy>());
    ScriptedGame game;
    game.playGame(bonusGame);
    history::ReviewWindow window(fixture.forms.program, fixture.forms.bestPlay());
    window.showGame(game.journal.currentGame());
    QTimer::singleShot(int(seconds * 1000), &app, &QApplication::quit);
    return app.exec();
}
