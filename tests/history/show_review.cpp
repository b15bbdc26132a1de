// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Opens the review window on a scripted whole game, or on a game played by
// a player of known strength, for a look in a real window system
// (screenshots), and quits after the given seconds (default 30). With
// --wait the window opens before best play is worked out; --row N selects
// decision N, --try starts Try Again on it. It speaks the desktop's
// language.
//
// Usage: show_review [seconds] [--wait] [--player best|noisy|thumb [--seed S]]
//                    [--row N] [--try [--pick MASK]]
#include "tests/support/policy_player.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scripted_game.h"

#include "core/strategy.h"
#include "history/review_window.h"
#include "screens/best_play.h"
#include "toolkit/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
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
    const auto option = [&args](const char* name) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    std::vector<JournalEntry> journal;
    const QString player = option("--player");
    if (player.isEmpty()) {
        ScriptedGame game;
        game.playGame(bonusGame);
        journal = game.journal.currentGame();
    } else {
        fixture.forms.bestPlay().waitUntilReady();
        const PlayerStyle style = player == u"best"    ? PlayerStyle{PlayerStyle::Best}
                                  : player == u"thumb" ? PlayerStyle{PlayerStyle::RuleOfThumb}
                                                       : PlayerStyle{PlayerStyle::Noisy, 4.0};
        PolicyPlayer policy(*fixture.forms.bestPlay().strategy(), style,
                            option("--seed").isEmpty() ? 1 : option("--seed").toULongLong());
        journal = policy.playGame();
    }
    history::ReviewWindow window(fixture.forms.program, fixture.forms.bestPlay());
    // The button shows; a practice game is the game's to start.
    window.setPlayFromHere([](const std::vector<JournalEntry>&, std::size_t, const Decision&) {});
    window.showGame(journal);
    if (!option("--row").isEmpty())
        control<QTableWidget>(window, QStringLiteral("decisions"))
            ->selectRow(option("--row").toInt());
    if (args.contains(QStringLiteral("--try")))
        control<QPushButton>(window, QStringLiteral("tryAgain"))->click();
    // --pick MASK: the dice ticked (bit k-1 for die k) and Choose pressed.
    if (const QString pick = option("--pick"); !pick.isEmpty()) {
        for (int k = 1; k <= 5; ++k) {
            if (pick.toInt() & (1 << (k - 1)))
                control<QCheckBox>(window, QStringLiteral("tryDie%1").arg(k))->setChecked(true);
        }
        control<QPushButton>(window, QStringLiteral("tryChoose"))->click();
    }
    QTimer::singleShot(int(seconds * 1000), &app, &QApplication::quit);
    return app.exec();
}
