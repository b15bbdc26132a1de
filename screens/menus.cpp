// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/menus.h"

#include "screens/about.h"
#include "screens/coach.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/history_windows.h"
#include "screens/match_play.h"
#include "screens/match_setup.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/standings_window.h"
#include "screens/title.h"

#include <QApplication>
#include <QMenuBar>

#include <algorithm>

namespace screens {

// Fills the play screens' menu bars and carries a player from one game to the next. A new game
// first goes through leaveTheGame, which closes off a match or a game of one and clears the state,
// the sheet and the coach; only then does newGame bring up the title and put the play screens
// away. Whether a game of one counts as under way is read from the journal and the score sheet
// together: it needs a Roll entry and a sheet that is not complete, so a game that was opened but
// never rolled leaves no abandoned entry.
bool gameUnderway(const Forms& forms)
{
    const std::vector<pentaro::JournalEntry> game = forms.journal.currentGame();
    const bool rolled = std::any_of(game.begin(), game.end(), [](const pentaro::JournalEntry& e) {
        return e.action == pentaro::PlayAction::Roll;
    });
    return rolled && !forms.scoreSheet.isComplete();
}

void newGame(Forms& forms)
{
    leaveTheGame(forms);
    forms.title();
    forms.title().show();
    forms.gameOver().stopAnimation();
    forms.gameOver().hide();
    forms.firstRoll().hide();
    forms.secondRoll().hide();
    forms.sheet().hide();
}

void leaveTheGame(Forms& forms)
{
    if (forms.match) {
        // The game of one was left when the match began.
        forms.match->leave();
        // With the pointer empty, the next call takes the branch for the game of one again.
        forms.match.reset();
        if (forms.standings.isLoaded())
            forms.standings().hide();
    } else if (gameUnderway(forms)) {
        forms.journal.abandoned();
    }
    // Cleared only after the check above: a finished game still has its rolls in the journal, so
    // with an emptied sheet gameUnderway would take it for one under way and record it as
    // abandoned.
    forms.state.resetGameState();
    forms.scoreSheet.clearSheet();
    forms.sheet().resetForNewGame();
    forms.coach().newGame();
}

void addFileMenu(tk::Form& form, Forms& forms, const QString& caption)
{
    // Menus speak in the desktop's menu font, not the form's.
    form.menuBar()->setFont(QApplication::font("QMenuBar"));
    // The caption arrives as source text and is translated here, when the menu is built.
    QMenu* fl = form.menuBar()->addMenu(tk::translated(caption));
    fl->setObjectName(QStringLiteral("fl"));
    QAction* ng = fl->addAction(QCoreApplication::translate("Menus", "&New Game"));
    ng->setObjectName(QStringLiteral("ng"));
    ng->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // A match of several seats, beside the game of one.
    QAction* newMatch = fl->addAction(QCoreApplication::translate("Menus", "New &Match..."));
    newMatch->setObjectName(QStringLiteral("newMatch"));
    QAction* exit = fl->addAction(QCoreApplication::translate("Menus", "E&xit"));
    exit->setObjectName(QStringLiteral("exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The handlers hold Forms by reference, so it must outlive the form that carries the menu.
    form.on(ng, &QAction::triggered, [&forms] { newGame(forms); });
    form.on(newMatch, &QAction::triggered, [&forms] { forms.matchSetup().show(); });
    form.on(exit, &QAction::triggered, [&forms] { forms.program.end(); });
}

void addAboutItem(tk::Form& form, Forms& forms)
{
    QAction* abt = form.menuBar()->addAction(QCoreApplication::translate("Menus", "&About..."));
    abt->setObjectName(QStringLiteral("abt"));
    form.on(abt, &QAction::triggered, [&forms] { forms.about().show(); });
}

void addScoresMenu(tk::Form& form, Forms& forms)
{
    QMenu* scores = form.menuBar()->addMenu(QCoreApplication::translate("Menus", "&Scores"));
    scores->setObjectName(QStringLiteral("scores"));
    QAction* statistics = scores->addAction(QCoreApplication::translate("Menus", "&Statistics..."));
    statistics->setObjectName(QStringLiteral("statistics"));
    form.on(statistics, &QAction::triggered, [&forms] { forms.history().openStatistics(); });
}

} // namespace screens
