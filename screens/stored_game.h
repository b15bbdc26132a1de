// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game kept in the store while it is played: the store opened the first
// time the player leaves the title (start-up never waits for it), its
// problems shown once each after the handler that found them, and a game
// that a program left unfinished brought back on the screen of its turn.
#pragma once

#include "core/game_journal.h"

#include <optional>
#include <vector>

namespace screens {

class Forms;

// Opens the forms' store if they have one not yet open (at forms.storePath,
// or the default file): from then on every journal entry goes to it, and a
// problem it reports is shown in a message box once control is back in the
// event loop. Gives the unfinished game it claims for this program, if any;
// a store already open, or none, gives nothing.
std::optional<std::vector<pentaro::JournalEntry>> openStore(Forms& forms);

// Puts a claimed game on screen as it stood: the journal, the state and the
// sheet as the entries leave them, and the screens of the turn as the
// player last had them (the first or second roll with its dice and ticks,
// and the sheet looked at in front of it or behind it where it was; the
// sheet to score; or a fresh turn when none had begun), none of it recorded
// again. False, with nothing changed, when the entries hold
// no game to go on with (none, or a finished one).
bool resumeGame(Forms& forms, std::vector<pentaro::JournalEntry> game);

} // namespace screens
