// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/window_fill.h"

#include "toolkit/x11_connection.h"

#include <QWidget>

namespace tk {

// Needs an X11 connection and a TrueColor root visual, where a pixel value encodes the colour
// itself.
bool windowSystemFills()
{
    xcb_connection_t* connection = x11::connection();
    const xcb_visualtype_t* visual = connection ? x11::rootVisual(connection) : nullptr;
    return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
}

bool fillWindow(QWidget& window, const QColor& colour)
{
    // internalWinId() is 0 until the native window exists; winId() would create it.
    if (!windowSystemFills() || !window.internalWinId())
        return false;
    xcb_connection_t* connection = x11::connection();
    const uint32_t pixel = x11::pixelOf(colour, *x11::rootVisual(connection));
    const auto id = xcb_window_t(window.internalWinId());
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    // The new background alone repaints nothing. Zero width and height clear to the far edges,
    // without Expose events.
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace tk
