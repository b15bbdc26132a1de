// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game's window icon: the die, as the program and the first roll's
// window show it.
#pragma once

#include <QIcon>

namespace screens {

// Pre-rendered at the sizes a window icon is shown in; cheap to call.
QIcon dieIcon();

} // namespace screens
