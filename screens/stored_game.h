// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game kept in the store while it is played: the store opened once the
// title is on the screen and the program idle, or at the latest when the
// player first leaves the title (start-up never waits for it), its problems
// shown once each after the handler that found them, and a game that a
// program left unfinished brought back on the screens the player had.
#pragma once

#include "core/game_journal.h"

#include <optional>
#include <vector>

namespace screens {

class Forms;

// Opens the forms' store if they have one not yet open (at forms.storePath,
// or the default file): from then on every journal entry goes to it, and a
// problem it reports is shown in a message box once control is back in the
// event loop.
void openStore(Forms& forms);

// The unfinished game the store claims for this program (opening the store
// first if need be), asked once a run, at its first Go to the Game (the
// journal holds nothing yet); nothing afterwards, or without a store.
std::optional<std::vector<pentaro::JournalEntry>> claimLeftGame(Forms& forms);

// Once the title's first frame is on the screen and the program has been
// idle a moment, prepares what the first Go to the Game needs that the
// title does not: the store opened (Qt SQL and the store's back end loaded,
// the file opened) and the first roll's form made (its Load makes the
// sheet), each step in its own turn of the event loop, so that a click in
// between is taken at once. Nothing is shown or recorded; a Go to the Game
// before then does whatever is left itself.
void prepareOnceTitleIsUp(Forms& forms);

// Puts a claimed game on screen as it stood: the journal, the state and the
// sheet as the entries leave them, and the screens of the turn as the
// player last had them (the first or second roll with its dice and ticks,
// and the sheet looked at in front of it or behind it where it was; the
// sheet to score; or a fresh turn when none had begun), none of it recorded
// again. False, with nothing changed, when the entries hold
// no game to go on with (none, or a finished one).
bool resumeGame(Forms& forms, std::vector<pentaro::JournalEntry> game);

} // namespace screens
