// Start-up: the two shared records, the forms, and the event loop.
#include "screens/forms.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pentaro"));
    QApplication::setApplicationVersion(QStringLiteral(PENTARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("pentaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pentaro.svg")));
    // Forms hide rather than close; only the game itself ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tk::installFontSubstitutes();

    pentaro::MersenneRandom random;
    pentaro::SystemClock clock;
    pentaro::GameState state(random, clock);
    pentaro::ScoreSheet sheet;
    pentaro::SystemWallClock wallClock;
    pentaro::GameJournal journal(wallClock);
    tk::Program program;
    program.setMessageTitle(QString::fromLatin1(screens::messageTitle));
    screens::Forms forms(program, state, sheet, journal);
    forms.start();
    return QApplication::exec();
}
