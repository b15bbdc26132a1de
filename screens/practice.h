// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Play From Here: a practice game from a position of a reviewed game, on
// the ordinary play screens with the coach at hand. Its journal is the
// reviewed game's up to the choice (pentaro::positionBefore), so that the
// one replay that brings back a game left unfinished puts the position
// back too; the store keeps it as a practice game of the game it came from,
// counted in no score, average, best game or statistics, and it ends
// finished or abandoned like any game. A game under way is left for it as
// File > New Game leaves one.
#pragma once

#include "core/game_journal.h"
#include "storage/store_backend.h"

#include <vector>

namespace screens {

class Forms;

// Starts the practice game at the end of `position` (a game's journal from
// its NewGame on, as positionBefore gives it), from `origin`; false, with
// nothing changed, when the entries hold no game to go on with.
bool playFromHere(Forms& forms, std::vector<pentaro::JournalEntry> position,
                  const storage::PracticeOrigin& origin);

} // namespace screens
