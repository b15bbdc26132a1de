// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game's parts wired as the program wires them, over the real generator
// and clocks: what the benchmarks and showcases that drive the real forms
// start from.
#pragma once

#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "screens/forms.h"
#include "toolkit/program.h"

struct BenchGame {
    pentaro::MersenneRandom random;
    pentaro::SystemClock clock;
    pentaro::GameState state{random, clock};
    pentaro::ScoreSheet scoreSheet;
    pentaro::SystemWallClock wallClock;
    pentaro::GameJournal journal{wallClock};
    tk::Program program;
    screens::Forms forms{program, state, scoreSheet, journal};
};
