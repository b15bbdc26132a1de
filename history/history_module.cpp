// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The history module's entry point, which the game finds by name when the
// player first opens the statistics or a review (history/history_loader).
// Everything else the module uses of the game, it takes from the program.
#include "history/history_module.h"
#include "history/history_windows_impl.h"

extern "C" Q_DECL_EXPORT screens::HistoryWindows* PENTARO_HISTORY_FACTORY(screens::Forms& forms,
                                                                          storage::GameStore& store)
{
    // Owned by the caller, which wraps it in a unique_ptr at once.
    return new history::HistoryWindowsImpl(forms, store);
}
