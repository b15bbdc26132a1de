// Start-up: the two shared records, the forms, and the event loop.
#include "screens/forms.h"
#include "screens/window_icon.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pentaro"));
    QApplication::setApplicationVersion(QStringLiteral(PENTARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("pentaro"));
    QApplication::setWindowIcon(screens::dieIcon());
    // Forms hide rather than close; only the game itself ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tk::installFontSubstitutes();

    pentaro::MersenneRandom random;
    pentaro::SystemClock clock;
    pentaro::GameState state(random, clock);
    pentaro::ScoreSheet sheet;
    tk::Program program;
    screens::Forms forms(program, state, sheet);
    forms.start();
    return QApplication::exec();
}
