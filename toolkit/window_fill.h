// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A top-level window that shows nothing but one flat colour, filled by the
// window system itself: on X11 the window's background pixel, so the program
// keeps no paint buffer the size of the window (a maximised backdrop's would
// cost megabytes) and paints nothing when it is exposed.
#pragma once

#include <QColor>

class QWidget;

namespace tk {

// True where the window system can fill a window with a flat colour (X11).
bool windowSystemFills();

// Gives the widget's native window the colour as its background and clears
// it. The widget must be a created top-level window. Does nothing, and
// returns false, where the window system cannot fill it.
bool fillWindow(QWidget& window, const QColor& colour);

} // namespace tk
