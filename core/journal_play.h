// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A seat's turn played without screens: one step at a time through the rules
// engine and into the seat's journal, as the roll screens and the sheet do
// it when a step is played on them. The game itself is read from the
// journal before each step, so nothing but the journal carries it: this is
// how best play's game on a match's dice is played out, and how tests and
// benches play whole matches.
#pragma once

#include "core/computer_turn.h"
#include "core/game_journal.h"
#include "core/game_state.h"

namespace pentaro {

// Plays the step on the game the journal holds, rolling through the state
// (its dealer when one is set, else its generator) and recording the step.
// Refuses, changing nothing, a step the game's stage does not allow (a Roll
// within a turn, a tick or a roll again off a roll screen, Roll Again with
// nothing ticked, a Score off the sheet) and a category the rules refuse.
bool playStep(GameJournal& journal, GameState& state, const ComputerStep& step);

} // namespace pentaro
