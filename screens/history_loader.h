// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Finding and loading the module that holds the statistics and review
// windows. It is looked for next to the program (a build tree, where the
// module is built beside the binary) and then in the library folder of the
// install the program runs from; the first folder that holds it is used.
#pragma once

#include "screens/history_windows.h"

#include <QStringList>

#include <memory>

namespace screens {

// The module's file name.
QString historyModuleFile();
// The folders the module is looked for in, in order.
QStringList historyModuleFolders();

// The windows made by the module from the first of the folders that holds
// it, reading forms.store. Never fails: when there is no store or the module
// cannot be loaded, the windows returned say why in one message box each
// time one of them is asked for, and the game goes on.
std::unique_ptr<HistoryWindows> loadHistoryWindows(Forms& forms, const QStringList& folders);

} // namespace screens
