// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows as the game reaches them. They live in a
// module of their own (they draw with Qt Charts), loaded the first time one
// of them is opened, so that start-up never pays for them. The module
// exports one C function, the factory below; the program exports its own
// classes, so the module shares the program's forms, store and rules rather
// than carrying copies of them.
#pragma once

#include "core/game_journal.h"

#include <QtGlobal>

#include <vector>

namespace storage {
class GameStore;
}

namespace screens {

class Forms;

// The statistics and review windows, loaded the first time one is opened.
class HistoryWindows {
public:
    virtual ~HistoryWindows() = default;
    virtual void openStatistics() = 0;
    // A finished game's journal, from its NewGame on.
    virtual void openReview(std::vector<pentaro::JournalEntry> game) = 0;
};

// The module's factory: a new HistoryWindows that the caller owns (a C
// function cannot hand over a unique_ptr), reading the given store. The
// forms and the store outlive it.
using HistoryWindowsFactory = HistoryWindows* (*)(Forms& forms, storage::GameStore& store);

// The factory's name, written once (PENTARO_HISTORY_FACTORY below): the
// module defines the function by it, the loader looks it up by its text.
#define PENTARO_HISTORY_FACTORY pentaro_create_history_windows
inline constexpr char historyFactoryName[] = QT_STRINGIFY(PENTARO_HISTORY_FACTORY);

} // namespace screens
