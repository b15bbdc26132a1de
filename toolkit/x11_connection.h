// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The little the toolkit asks of the X server itself, beside what Qt's X11
// platform does: Qt's own connection, the screen's visual, and a colour as
// that visual's pixel. Nothing here waits for the server.
#pragma once

#include <QColor>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace tk::x11 {

// A reply (or error) from the X server, freed as libxcb asks.
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's connection to the X server; null on any other window system.
xcb_connection_t* connection();

// The first screen, as the server described it at connection.
const xcb_screen_t* screen(xcb_connection_t* connection);

// The screen's own visual, from the data the server sent at connection.
const xcb_visualtype_t* rootVisual(xcb_connection_t* connection);

// Whether the screen's pixels are what QImage::Format_RGB32 holds: true
// colour, 8 bits a channel, red highest.
bool holdsRgb32(xcb_connection_t* connection);

// The colour as a pixel of a true-colour visual.
uint32_t pixelOf(const QColor& colour, const xcb_visualtype_t& visual);

// The EWMH atoms the toolkit uses.
enum class Atom {
    NetSupported,
    NetWmState,
    NetWmStateBelow,
    NetWmStateMaximizedVert,
    NetActiveWindow,
    Count
};

// Asks the server for the atoms' numbers, without waiting for the answer:
// called early, the first question below waits for nothing.
void prepare();

// Whether the window manager says it supports the EWMH hint or state
// (listed in the root window's _NET_SUPPORTED). Asked of the server the
// first time, and remembered; false without a window manager or off X11.
bool windowManagerSupports(Atom what);

// Before a window is mapped: whether the window manager is to keep it below
// the others (_NET_WM_STATE_BELOW). Qt adds the states it sets itself.
void startBelow(xcb_window_t window, bool below);
// A mapped window leaves the layer below the others.
void leaveBelow(xcb_window_t window);

// Asks the window manager to give the window the keyboard (and bring it in
// front), as an application asks for it after the player's input at
// `time` (the X server's time of that input); `current` is the program's
// window that has the keyboard now, if any. Where no window manager
// handles such requests, the window takes the keyboard itself. Nothing
// waits for the server.
void askForKeyboard(xcb_window_t window, uint32_t time, xcb_window_t current);

} // namespace tk::x11
