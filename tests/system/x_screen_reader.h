// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What a real X screen shows, read back as a player reads it: the window
// manager's client list in stacking order with each window's place, frame,
// title and state (xprop, xwininfo), the screen's pixels (ImageMagick's
// import), which of the game's forms each window is, the dice by their pips
// and numbers by their glyphs.
#pragma once

#include "tests/system/x_layout.h"
#include "tests/system/x_session.h"

#include <QImage>
#include <QMargins>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QFont;

namespace pentaro::realx {

// ---- Pixels and ink ----

bool dark(QRgb c);
bool black(QRgb c);
bool isRgb(QRgb c, int r, int g, int b);
QString rgbText(QRgb c);

// Ink: how dark each pixel is against a light background, cropped to the
// pixels that clearly carry some.
struct Ink {
    int width = 0, height = 0;
    std::vector<int> level;

    bool empty() const { return width == 0; }
    int at(int x, int y) const
    {
        return x < width && y < height ? level[static_cast<std::size_t>(y * width + x)] : 0;
    }
};

Ink inkOf(const QImage& image, const QRect& area);
int inkDistance(const Ink& a, const Ink& b);
QFont fontOfPixels(const QString& family, double pixels, bool bold);
Ink renderedInk(const QString& text, const QFont& font);

// Reads a number the game shows in its "MS Sans Serif" bold (Liberation Sans
// here) by drawing every candidate in that face at that size and taking the
// closest: no segmentation into digits, and a misread needs a whole other
// number to look nearer than the right one.
class NumberReader {
public:
    // The text in box: "" when it shows nothing, "?" when nothing fits.
    QString read(const QImage& shot, const QRect& box, double points);

private:
    static constexpr int maxValue = 1999;
    const Ink& candidate(double pixels, int value);

    std::map<std::pair<int, int>, Ink> cache_;
};

// ---- Dice ----

// The value a face's shown pip slots picture, bit s-1 for slot s; 0 for
// none.
int valueOfPips(unsigned shown);
// Five dice as text, "?" for a die not read.
QString diceText(const Dice& dice);
// Whether the dice asked for all show a value.
bool validDice(const Dice& dice, const DieMask& which = allDice);

// ---- Windows ----

struct Window {
    quint32 id = 0;
    QString name;
    QRect client;   // the X window on the screen: menu bar and client area
    QMargins frame; // the window manager's title bar and borders
    bool below = false;
    bool maximised = false;
    bool hidden = false; // _NET_WM_STATE_HIDDEN: minimised
    QString form;        // which of the game's forms, once known

    QRect outer() const { return client.marginsAdded(frame); }
};

// Whether the window fills the screen, frame and all.
bool fillsScreen(const Window& w);

struct Snapshot {
    std::vector<Window> stack; // viewable windows, bottom first
    quint32 active = 0;
    QImage shot;

    const Window* form(const QString& name) const;
    const Window* top() const { return stack.empty() ? nullptr : &stack.back(); }
    QString front() const { return top() ? top()->form : QString(); }
    bool isActive(const Window* w) const { return w && w->id == active; }
    bool shows(const QString& name) const { return form(name) != nullptr; }
    // Whether form `a` stands in front of form `b`; false unless both show.
    bool inFrontOf(const QString& a, const QString& b) const;

    // Whether a point of window w is on the screen, not hidden by a window
    // in front of it.
    bool visible(const Window& w, QPoint p) const;
    QString describe() const;
};

// A window as the X server keeps it, viewable or not.
struct WindowMapState {
    bool exists = false;
    bool viewable = false; // mapped, with every ancestor mapped
    bool iconic = false;   // WM_STATE says Iconic
    bool hidden = false;   // _NET_WM_STATE_HIDDEN
};

class XScreenReader {
public:
    explicit XScreenReader(const QProcessEnvironment& env);

    // The client list, the active window and the screen's pixels, with
    // every window told apart by form.
    Snapshot snapshot();

    // The top-left corner of a form's client area: below its menu bar, if
    // it has one.
    QPoint origin(const Window& w) const;
    QPoint at(const Window& w, QPoint pixels) const { return origin(w) + pixels; }
    QPoint centre(const Window& w, const QRect& twips) const { return at(w, centreOf(twips)); }
    // A form's menu bar height, once measured; 0 before.
    int menuBar(const QString& form) const;

    // The dice a face set shows; 0 for a face that shows no value's pattern
    // (or is hidden), when `which` asks for it.
    Dice readDice(const Snapshot& s, const Window& w, const FacePlaces& faces, int pip,
                  const DieMask& which = allDice) const;
    // The mark box of die k (0-based) on a roll screen shows a tick.
    bool ticked(const Snapshot& s, const Window& w, const RollLayout& layout, std::size_t k) const;
    // A push button stands here: its face is not the white of the sheet.
    bool buttonAt(const Snapshot& s, const Window& w, const QRect& twips) const;
    // The number in a box of the form, in twips, in the game's bold face.
    QString readNumber(const Snapshot& s, const Window& w, const QRect& twips, double points,
                       int inset = 0) const;

    WindowMapState mapState(quint32 id) const;
    // The actions the window manager allows on the window
    // (_NET_WM_ALLOWED_ACTIONS), without their _NET_WM_ACTION_ prefix.
    QStringList allowedActions(quint32 id) const;

private:
    Output tool(const QString& program, const QStringList& args) const;
    std::optional<Window> window(quint32 id) const;
    QString identify(const Snapshot& s, const Window& w);

    QProcessEnvironment env_;
    std::map<quint32, QString> forms_;
    std::map<QString, int> menuBars_;
    mutable NumberReader numbers_;
};

} // namespace pentaro::realx
