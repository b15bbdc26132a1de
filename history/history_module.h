// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The history module's one entry point, as the module defines it
// (history_module.cpp) and the game's loader looks it up
// (history_loader.cpp). The module exports this C function alone; the
// program exports its own classes, so the module shares the program's
// forms, store and rules rather than carrying copies of them.
#pragma once

#include "screens/history_windows.h"

#include <QtGlobal>

namespace storage {
class GameStore;
}

namespace screens {
class Forms;
}

namespace history {

// The module's factory: a new HistoryWindows that the caller owns (a C
// function cannot hand over a unique_ptr), reading the given store. The
// forms and the store outlive it.
using HistoryWindowsFactory = screens::HistoryWindows* (*)(screens::Forms& forms,
                                                           storage::GameStore& store);

// The factory's name, written once (PENTARO_HISTORY_FACTORY below): the
// module defines the function by it, the loader looks it up by its text.
#define PENTARO_HISTORY_FACTORY pentaro_create_history_windows
inline constexpr char historyFactoryName[] = QT_STRINGIFY(PENTARO_HISTORY_FACTORY);

} // namespace history
