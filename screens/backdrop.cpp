// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/backdrop.h"

#include "screens/forms.h"

namespace screens {

namespace {

const tk::FormDesign design{
    .name = "back",
    .caption = {},
    .border = tk::Border::Sizable,
    .normal = {870, 1230, 6420, 4500},
    .background = tk::Colour::rgb(0, 0, 128),
    .state = tk::WindowState::Maximised,
    .staysBehind = true,
    .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Pentaro background")),
    .flat = true,
};

} // namespace

Backdrop::Backdrop(Forms& forms)
    : tk::Form(forms.program, design)
{
}

void Backdrop::closeBox()
{
    // Closing the window behind the whole game leaves the game.
    program().end();
}

} // namespace screens
