// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/window_fill.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace tk {

namespace {

xcb_connection_t* x11Connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The screen's own visual, from the data the server sent at connection:
// no round trip.
const xcb_visualtype_t* rootVisual(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual)
                return visual.data;
        }
    }
    return nullptr;
}

// A colour channel of 0..255 placed in a true-colour visual's mask.
uint32_t channel(int value, uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u))
        ++shift;
    const uint32_t top = mask >> shift;
    return (uint32_t(value) * top / 255u) << shift;
}

} // namespace

bool windowSystemFills()
{
    xcb_connection_t* connection = x11Connection();
    const xcb_visualtype_t* visual = connection ? rootVisual(connection) : nullptr;
    return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
}

bool fillWindow(QWidget& window, const QColor& colour)
{
    if (!windowSystemFills() || !window.internalWinId())
        return false;
    xcb_connection_t* connection = x11Connection();
    const xcb_visualtype_t* visual = rootVisual(connection);
    const uint32_t pixel = channel(colour.red(), visual->red_mask) |
                           channel(colour.green(), visual->green_mask) |
                           channel(colour.blue(), visual->blue_mask);
    const auto id = xcb_window_t(window.internalWinId());
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace tk
