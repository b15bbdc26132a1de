// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game's side of the history module: finding and loading the module
// that holds the statistics and review windows. It is looked for in the
// game's own library folders (tk::ownLibraryFolders()); the first folder
// that holds it is used.
#pragma once

#include "screens/history_windows.h"

#include <QStringList>

#include <memory>

namespace screens {
class Forms;
}

namespace history {

// The module's file name.
QString historyModuleFile();

// The windows made by the module from the first of the folders that holds
// it, reading forms.store. Never fails: when there is no store or the module
// cannot be loaded, the windows returned say why in one message box each
// time one of them is asked for, and the game goes on.
std::unique_ptr<screens::HistoryWindows> loadHistoryWindows(screens::Forms& forms,
                                                            const QStringList& folders);

// The windows as the game has them: the module is looked for in `folders`
// and loaded the first time one of them is opened, never before. The forms
// outlive them.
std::unique_ptr<screens::HistoryWindows> loadedOnFirstUse(screens::Forms& forms,
                                                          QStringList folders);

} // namespace history
