// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The play screens' menu bars: New Game, Exit, About... and the statistics.
#pragma once

#include <QString>

class QAction;

namespace tk {
class Form;
}

namespace screens {

class Forms;

// Drops the game in play and returns to a fresh title screen.
// File > New Game: the game under way left (see leaveTheGame), the title.
void newGame(Forms& forms);
// The current game has had a roll and is not over.
bool gameUnderway(const Forms& forms);
// Ends the game on the play screens for another: a game under way is
// recorded as abandoned (a match on is ended: its games were its own); the
// state, the sheet and the coach start afresh. The screens stay as they are.
void leaveTheGame(Forms& forms);

// Adds the File menu (New Game, New Match..., Exit) under the given caption.
void addFileMenu(tk::Form& form, Forms& forms, const QString& caption);

// Adds "About..." as an item of the bar itself.
void addAboutItem(tk::Form& form, Forms& forms);

// Adds the Scores menu (Statistics...) after the bar's other items.
void addScoresMenu(tk::Form& form, Forms& forms);

} // namespace screens
