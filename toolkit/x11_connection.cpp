// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/x11_connection.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace tk::x11 {

namespace {

// A colour channel of 0..255 placed in a true-colour visual's mask.
uint32_t channel(int value, uint32_t mask)
{
    // Without this the search for the lowest set bit would find none and never end properly.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u))
        ++shift;
    // The mask moved down to bit 0 is also the channel's largest value, so 0..255 is scaled to it,
    // rounding down. For mask 0xf800 the shift is 11 and top is 31: 255 gives 0xf800, and 128
    // gives 15, placed as 0x7800.
    const uint32_t top = mask >> shift;
    return (uint32_t(value) * top / 255u) << shift;
}

// In the order of the Atom enumerators, which index this table and the values. The assertion below
// compares only the counts, so a swapped pair would go unnoticed.
constexpr const char* atomNames[] = {
    "_NET_SUPPORTED",     "_NET_WM_STATE", "_NET_WM_STATE_BELOW", "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_ACTIVE_WINDOW",
};
constexpr std::size_t atomCount = std::size(atomNames);
static_assert(atomCount == std::size_t(Atom::Count));

// The atoms the toolkit uses, asked for together and answered once.
struct Atoms {
    // The connection the cookies and values belong to; ask() starts over when it is handed another
    // one.
    xcb_connection_t* connection = nullptr;
    xcb_intern_atom_cookie_t cookies[atomCount]{};
    xcb_atom_t values[atomCount]{};
    bool asked = false;
    bool answered = false;
};

Atoms& atoms()
{
    static Atoms known;
    return known;
}

void ask(xcb_connection_t* connection)
{
    Atoms& a = atoms();
    // Makes repeated calls free, so atomOf() can call this each time whether or not prepare() ran
    // first.
    if (a.asked && a.connection == connection)
        return;
    a = Atoms{};
    a.connection = connection;
    // All requests go out before any reply is read, so the whole set costs one round trip at most.
    // The 0 has the server create an atom that does not exist yet.
    for (std::size_t i = 0; i < atomCount; ++i)
        a.cookies[i] =
            xcb_intern_atom(connection, 0, uint16_t(std::strlen(atomNames[i])), atomNames[i]);
    xcb_flush(connection);
    a.asked = true;
}

xcb_atom_t atomOf(xcb_connection_t* connection, Atom which)
{
    ask(connection);
    Atoms& a = atoms();
    // The first call collects the replies for the whole table and blocks if they have not arrived;
    // later calls only read the array. A failed request leaves XCB_ATOM_NONE.
    if (!a.answered) {
        for (std::size_t i = 0; i < atomCount; ++i) {
            const ReplyPointer<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection, a.cookies[i], nullptr), &std::free);
            a.values[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        a.answered = true;
    }
    return a.values[std::size_t(which)];
}

// The atoms of the root window's _NET_SUPPORTED, read once.
const std::vector<xcb_atom_t>& supported(xcb_connection_t* connection)
{
    // Filled on the first call and then kept for the life of the process, including an empty list
    // when the property is absent or has another type.
    static const std::vector<xcb_atom_t> list = [connection] {
        std::vector<xcb_atom_t> atoms;
        // The length of 4096 counts units of four bytes, so up to 4096 atoms are read. The reply
        // is awaited just below, which makes the first call a round trip.
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, screen(connection)->root,
                             atomOf(connection, Atom::NetSupported), XCB_ATOM_ATOM, 0, 4096);
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
            const auto* values =
                static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            // The value's length is in bytes: 120 bytes are 30 atoms.
            atoms.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
        }
        return atoms;
    }();
    return list;
}

} // namespace

xcb_connection_t* connection()
{
    // qGuiApp is null before the application object exists and after it is gone, so callers get
    // null then as well as on other platforms.
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* screen(xcb_connection_t* connection)
{
    // Points into the setup data owned by the connection: not to be freed, and valid only as long
    // as the connection.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

const xcb_visualtype_t* rootVisual(xcb_connection_t* connection)
{
    const xcb_screen_t* root = screen(connection);
    // Visuals are grouped under the depths that allow them, so each depth's list is searched for
    // the id the root window uses.
    for (auto depth = xcb_screen_allowed_depths_iterator(root); depth.rem; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == root->root_visual)
                return visual.data;
        }
    }
    return nullptr;
}

bool holdsRgb32(xcb_connection_t* connection)
{
    const xcb_visualtype_t* visual = rootVisual(connection);
    // The visual's masks do not tell the depth, so that is checked separately; 24 is also the
    // depth window pictures are created with.
    return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           screen(connection)->root_depth == 24 && visual->red_mask == 0xff0000u &&
           visual->green_mask == 0xff00u && visual->blue_mask == 0xffu;
}

void prepare()
{
    if (xcb_connection_t* x = connection())
        ask(x);
}

bool windowManagerSupports(Atom what)
{
    xcb_connection_t* x = connection();
    if (!x)
        return false;
    const std::vector<xcb_atom_t>& atoms = supported(x);
    return std::find(atoms.begin(), atoms.end(), atomOf(x, what)) != atoms.end();
}

void startBelow(xcb_window_t window, bool below)
{
    xcb_connection_t* x = connection();
    if (!x)
        return;
    // Before mapping, the client may write the state property itself; once the window is mapped,
    // changes have to be requested from the window manager, as leaveBelow() does.
    const xcb_atom_t state = atomOf(x, Atom::NetWmState);
    if (below) {
        const xcb_atom_t value = atomOf(x, Atom::NetWmStateBelow);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, 1, &value);
    } else {
        // Removes what an earlier call or mapping left, so that the window does not start below
        // again.
        xcb_delete_property(x, window, state);
    }
}

void leaveBelow(xcb_window_t window)
{
    xcb_connection_t* x = connection();
    if (!x)
        return;
    // EWMH: _NET_WM_STATE, action 0 (remove), the state, source 1 (an
    // application).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomOf(x, Atom::NetWmState);
    message.data.data32[0] = 0;
    // Slot 2 could name a second state to change; it stays zero from the initialiser, so only this
    // one is removed.
    message.data.data32[1] = atomOf(x, Atom::NetWmStateBelow);
    message.data.data32[3] = 1;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens for such requests.
    xcb_send_event(x, 0, screen(x)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

void askForKeyboard(xcb_window_t window, uint32_t time, xcb_window_t current)
{
    xcb_connection_t* x = connection();
    if (!x)
        return;
    if (!windowManagerSupports(Atom::NetActiveWindow)) {
        // The server ignores the request if the focus has changed since the given time, so an old
        // input cannot take the keyboard back. If the window later stops being viewable, the focus
        // goes to its parent.
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, window, time);
        xcb_flush(x);
        return;
    }
    // EWMH: source 1 (an application), the time of the input that led to
    // it, the window that has the keyboard now.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomOf(x, Atom::NetActiveWindow);
    message.data.data32[0] = 1;
    message.data.data32[1] = time;
    message.data.data32[2] = current;
    xcb_send_event(x, 0, screen(x)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

uint32_t pixelOf(const QColor& colour, const xcb_visualtype_t& visual)
{
    // Each channel lands in its own mask, so the parts combine without overlapping. With the masks
    // holdsRgb32() asks for, red 18, green 52 and blue 86 give 0x123456. Alpha is not used.
    return channel(colour.red(), visual.red_mask) | channel(colour.green(), visual.green_mask) |
           channel(colour.blue(), visual.blue_mask);
}

} // namespace tk::x11
