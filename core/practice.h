// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A practice game from a position of a reviewed game: the game's journal up
// to the choice made there, so that the one replay puts the position back
// exactly (the dice, the sheet, the rolls again left, the category-12
// marker) and play goes on from it. What only showed the way there (ticks
// set, the coach asked, a category refused, the sheet looked at or put
// away) since the dice last landed is left out: the position is offered
// with no choice made.
#pragma once

#include "core/game_journal.h"
#include "core/game_review.h"

#include <vector>

namespace pentaro {

// The entries of `game` (from its NewGame on, as reviewed) before
// `decision`'s choice, less the Marks, CoachHint, Refusal and sheet-placing
// entries after the last that dealt dice or scored.
std::vector<JournalEntry> positionBefore(const std::vector<JournalEntry>& game,
                                         const Decision& decision);

} // namespace pentaro
