// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Start-up: the command line, the display, the shared records, the store of
// games (opened later, when first needed), the forms, and the event loop.
#include "app/command_line.h"
#include "history/history_loader.h"
#include "screens/forms.h"
#include "screens/window_icon.h"
#include "storage/game_store.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/library_loader.h"
#include "toolkit/program.h"
#include "toolkit/style.h"
#include "toolkit/translations.h"

#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Pentaro"));
    QApplication::setApplicationVersion(QStringLiteral(PENTARO_VERSION));
    const startup::CommandLine commandLine = startup::readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    startup::DisplayGuard displayGuard(commandLine.display);
    QApplication app(argc, argv);
    displayGuard.opened();
    QApplication::setDesktopFileName(QStringLiteral("pentaro"));
    QApplication::setWindowIcon(screens::dieIcon());
    // Forms hide rather than close; only the game itself ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tk::installFontSubstitutes();
    tk::installAccessibility();
    tk::installFocusMark();
    // The desktop's language (LANGUAGE, LC_MESSAGES, LANG); English as designed.
    const tk::Translations translations(QStringLiteral("pentaro"));

    pentaro::MersenneRandom random;
    pentaro::SystemClock clock;
    pentaro::GameState state(random, clock);
    pentaro::ScoreSheet sheet;
    pentaro::SystemWallClock wallClock;
    pentaro::GameJournal journal(wallClock);
    tk::Program program;
    program.setMessageTitle(QString::fromLatin1(screens::messageTitle));
    // Opened when the player first leaves the title, not before it shows.
    storage::GameStore store;
    screens::Forms forms(program, state, sheet, journal);
    forms.store = &store;
    // The statistics and review windows: their module is loaded the first
    // time one of them is opened.
    forms.useHistoryWindows(history::loadedOnFirstUse(forms, tk::ownLibraryFolders()));
    forms.start();
    return QApplication::exec();
}
