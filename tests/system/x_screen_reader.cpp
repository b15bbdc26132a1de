// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The reading of a real X screen: the tools' output turned into windows,
// pixels turned into forms, dice and numbers.
#include "tests/system/x_screen_reader.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace pentaro::realx {

// Weighted grey rather than a test of each channel, so a saturated colour can pass too: pure red
// comes to 87 and counts as dark here, while black() turns it down.
bool dark(QRgb c)
{
    return qGray(c) < 96;
}

bool isRgb(QRgb c, int r, int g, int b)
{
    return qRed(c) == r && qGreen(c) == g && qBlue(c) == b;
}

QString rgbText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Finds the smallest box around the pixels at least 80 levels darker than white, then keeps the
// darkness of every pixel inside it, faint smoothed edges included. The result doesn't depend on
// where in the area the text stands, so two inks can be compared directly.
Ink inkOf(const QImage& image, const QRect& area)
{
    const QRect box = area.intersected(image.rect());
    // The bounds start inside out, so the first inked pixel sets all four. If none is found, or
    // the clipped area is empty, right stays below left and the ink returned is empty.
    int left = box.right() + 1, right = box.left() - 1, top = box.bottom() + 1,
        bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (255 - qGray(image.pixel(x, y)) >= 80) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    Ink ink;
    if (right < left)
        return ink;
    ink.width = right - left + 1, ink.height = bottom - top + 1;
    ink.level.reserve(static_cast<std::size_t>(ink.width * ink.height));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            ink.level.push_back(255 - qGray(image.pixel(x, y)));
    }
    return ink;
}

// Lays both inks on each other at their top-left corners and sums the differences in darkness. It
// runs over the larger width and height, so strokes that only one of them has add to the distance;
// at() is therefore asked for places outside the smaller ink.
int inkDistance(const Ink& a, const Ink& b)
{
    int sum = 0;
    const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            sum += std::abs(a.at(x, y) - b.at(x, y));
    }
    return sum;
}

// Goes through points because the size is set with setPointSizeF: dividing by the test's own
// screen resolution makes the font come out at the pixel size asked for. At 96 dots per inch, 16
// pixels become 12 points. It needs a running QGuiApplication with a primary screen.
QFont fontOfPixels(const QString& family, double pixels, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pixels * 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    font.setBold(bold);
    return font;
}

Ink renderedInk(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // Four spare pixels on each side leave room for strokes that reach past the advance width or
    // the line height; inkOf() trims the rest away.
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return inkOf(image, image.rect());
}

bool black(QRgb c)
{
    return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64;
}

// Recognises a number by drawing every value from 0 to maxValue and taking the nearest. An area
// without ink gives an empty string, while ink that fits no candidate gives "?", so callers can
// tell a blank cell from an unreadable one.
QString NumberReader::read(const QImage& shot, const QRect& box, double points)
{
    const Ink seen = inkOf(shot, box);
    if (seen.empty())
        return {};
    int best = -1, bestDistance = 0;
    // The game lays out at 96 dots per inch; 100 is Xvfb's own figure.
    for (const double dpi : {96.0, 100.0}) {
        // A 12 point text, for instance, is tried at 16 pixels and at about 16.67.
        const double pixels = points * dpi / 72.0;
        for (int value = 0; value <= maxValue; ++value) {
            const Ink& ink = candidate(pixels, value);
            // Sizes too far apart are passed over before the pixel by pixel sum, which also keeps
            // a poor match from winning merely for lack of a better one.
            if (std::abs(ink.width - seen.width) > 3 || std::abs(ink.height - seen.height) > 2)
                continue;
            const int distance = inkDistance(seen, ink);
            // Strictly smaller, so on a tie the earlier candidate stays: the 96 dots per inch one,
            // and the lower value.
            if (best < 0 || distance < bestDistance)
                best = value, bestDistance = distance;
        }
    }
    return best < 0 ? QStringLiteral("?") : QString::number(best);
}

// Each number is drawn once per size and then kept, as polling asks for the same candidates again
// and again.
const Ink& NumberReader::candidate(double pixels, int value)
{
    // The size is keyed in whole hundredths of a pixel, 13.333 becoming 1333, so that the lookup
    // doesn't depend on exact floating point equality.
    const auto key = std::make_pair(qRound(pixels * 100), value);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const QFont font = fontOfPixels(QStringLiteral("Liberation Sans"), pixels, true);
        it = cache_.emplace(key, renderedInk(QString::number(value), font)).first;
    }
    return it->second;
}

// Bit n of `shown` stands for pip slot n. A five sets slots 0, 2, 3, 5 and 6, which is 0x6d. Only
// an exact pattern counts: a blank or half-painted face gives 0, which the callers take as unread.
int valueOfPips(unsigned shown)
{
    // Entry 0 only lines the index up with the face value; the search starts at 1.
    constexpr std::array<unsigned, 7> patterns{0,
                                               1u << 6,
                                               1u | 1u << 5,
                                               1u << 2 | 1u << 6 | 1u << 3,
                                               1u | 1u << 2 | 1u << 3 | 1u << 5,
                                               1u | 1u << 2 | 1u << 3 | 1u << 5 | 1u << 6,
                                               0x3fu};
    for (int v = 1; v <= 6; ++v) {
        if (patterns[static_cast<std::size_t>(v)] == shown)
            return v;
    }
    return 0;
}

QString diceText(const Dice& dice)
{
    QStringList parts;
    for (const int d : dice)
        parts << (d ? QString::number(d) : QStringLiteral("?"));
    return parts.join(QLatin1Char(' '));
}

// Only the dice in the mask are judged, as readDice() leaves the others at 0.
bool validDice(const Dice& dice, const DieMask& which)
{
    for (std::size_t k = 0; k < 5; ++k) {
        if (which[k] && (dice[k] < 1 || dice[k] > 6))
            return false;
    }
    return true;
}

// The frame must cover the screen exactly and the client area must reach both sides and the last
// row, which leaves the frame room only at the top. QRect's bottom() is the last row inside, so on
// a screen 600 high it is 599.
bool fillsScreen(const Window& w)
{
    return w.outer() == QRect(QPoint(), screenSize) && w.client.width() == screenSize.width() &&
           w.client.bottom() == screenSize.height() - 1;
}

// Searches from the back, so of two windows with the same form the lower one is returned. The
// pointer leads into this snapshot's stack and is good only as long as that stack is; it is null
// when no window has the form.
const Window* Snapshot::form(const QString& name) const
{
    for (const Window& w : stack) {
        if (w.form == name)
            return &w;
    }
    return nullptr;
}

// The stack runs from back to front, so the larger index is the nearer window. If either form is
// absent the answer is false, which means that a false result doesn't prove the reverse order.
bool Snapshot::inFrontOf(const QString& a, const QString& b) const
{
    int ia = -1, ib = -1;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i].form == a)
            ia = static_cast<int>(i);
        if (stack[i].form == b)
            ib = static_cast<int>(i);
    }
    return ia >= 0 && ib >= 0 && ia > ib;
}

// The screenshot holds only what is on top, so a pixel belongs to w only if no window further
// front covers it. Covering windows count with their frames, w only with its client area. Points
// off the screen are refused, which lets callers read the pixel right after this check.
bool Snapshot::visible(const Window& w, QPoint p) const
{
    if (!w.client.contains(p) || !QRect(QPoint(), screenSize).contains(p))
        return false;
    bool above = false;
    for (const Window& other : stack) {
        if (above && other.outer().contains(p))
            return false;
        // Set after the test, so that w doesn't count as covering itself.
        above = above || other.id == w.id;
    }
    return true;
}

QString Snapshot::describe() const
{
    QStringList parts;
    // Walked in reverse because the stack is kept back to front.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        parts << QStringLiteral("%1 \"%2\" 0x%3 %4x%5+%6+%7%8%9")
                     .arg(it->form.isEmpty() ? QStringLiteral("?") : it->form, it->name)
                     .arg(it->id, 0, 16)
                     .arg(it->client.width())
                     .arg(it->client.height())
                     .arg(it->client.x())
                     .arg(it->client.y())
                     .arg(it->maximised ? QStringLiteral(" maximised") : QString(),
                          it->id == active ? QStringLiteral(" active") : QString());
    }
    return QStringLiteral("windows, front first: ") + parts.join(QStringLiteral("; "));
}

namespace {

// Whether a face outline's vertical edge runs down this column: black, with
// the face's white on its inner side (`inside` is -1 or +1).
bool edgeAt(const Snapshot& s, const Window& w, int x, int inside, int top, int height)
{
    // One covered or wrongly coloured pixel rules the column out, so a partly hidden die is not
    // recognised. The visibility checks come first to keep the pixel reads inside the screenshot.
    for (int y = top + 2; y < top + height - 2; ++y) {
        if (!s.visible(w, {x, y}) || !s.visible(w, {x + inside, y}) || !black(s.shot.pixel(x, y)) ||
            qGray(s.shot.pixel(x + inside, y)) < 200)
            return false;
    }
    return true;
}

// Tells the game's untitled forms apart by what they show: the title
// screen's yellow, the right edge of die 5 on the two roll screens (they
// stand at different places), and a die of the game-over screen. A window
// just mapped shows what was there before until the game paints it, so this
// can be wrong for a moment; it is asked again at every look.
// The roll screens have a menu bar above their client area: its height
// comes out of where die 5's top-right corner stands.
QString untitledForm(const Snapshot& s, const Window& w, int* menuBar)
{
    const QPoint probe = w.client.topLeft() + QPoint(900, 600);
    if (s.visible(w, probe) && isRgb(s.shot.pixel(probe), 255, 255, 0))
        return QStringLiteral("Form1");
    const QPoint origin = w.client.topLeft();
    for (const RollLayout* layout : {&firstRoll, &secondRoll}) {
        const QPoint face = layout->faces[4];
        // The last column of the face, hence the minus one.
        const int right = origin.x() + px(face.x()) + px(faceWidth) - 1;
        for (int menu = 10; menu <= 40; ++menu) {
            // The menu bar's height isn't known yet, so each height from 10 to 40 pixels is tried.
            // One pixel on the face's top outline, four in from the right edge, is looked at
            // first, and the whole edge is checked only where that is black.
            const QPoint corner(right - 4, origin.y() + menu + px(face.y()));
            if (s.visible(w, corner) && black(s.shot.pixel(corner)) &&
                edgeAt(s, w, right, -1, corner.y(), px(faceHeight))) {
                *menuBar = menu;
                return QString::fromLatin1(layout->form);
            }
        }
    }
    // No menu bar is allowed for here: the left edge of the second die is looked for straight from
    // the client area's corner, with the white to its right.
    const QPoint face = endingSet0[1];
    if (edgeAt(s, w, origin.x() + px(face.x()), 1, origin.y() + px(face.y()), px(1095)))
        return QStringLiteral("ending");
    return {};
}

// Looks for a black horizontal line, 40 pixels long with a light row above it, at 240 twips below
// each possible menu bar height. The first height that fits is the answer; 0 means not found,
// which identify() doesn't record, so the next look tries again.
int sheetMenuBar(const Snapshot& s, const Window& w)
{
    const int left = w.client.x() + px(captionLeft) + 4;
    for (int menu = 10; menu <= 40; ++menu) {
        const int y = w.client.y() + menu + px(240);
        bool line = true;
        for (int x = left; x < left + 40 && line; ++x)
            line = s.visible(w, {x, y}) && black(s.shot.pixel(x, y)) &&
                   qGray(s.shot.pixel(x, y - 1)) > 200;
        if (line)
            return menu;
    }
    return 0;
}

} // namespace

XScreenReader::XScreenReader(const QProcessEnvironment& env)
    : env_(env)
{
}

Output XScreenReader::tool(const QString& program, const QStringList& args) const
{
    return runTool(env_, program, args);
}

// Gathers the window list, each window's details, the picture and last the forms. These come from
// separate tool runs, so the screen may change in between and one snapshot can be inconsistent;
// that is why steps wait by polling.
Snapshot XScreenReader::snapshot()
{
    Snapshot s;
    const Output root =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("-notype"),
              QStringLiteral("_NET_CLIENT_LIST_STACKING"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    static const QRegularExpression idPattern(QStringLiteral("0x[0-9a-f]+"));
    std::vector<quint32> ids;
    for (const QByteArray& line : root.text.split('\n')) {
        const QString text = QString::fromLatin1(line);
        auto matches = idPattern.globalMatch(text);
        while (matches.hasNext()) {
            const quint32 id = matches.next().captured().toUInt(nullptr, 16);
            // The active window's line holds an id as well, which must not get into the stack.
            if (text.startsWith(QLatin1String("_NET_ACTIVE_WINDOW")))
                s.active = id;
            else
                ids.push_back(id);
        }
    }
    for (const quint32 id : ids) {
        // Windows not in view, or gone since the list was read, drop out here; the rest keep the
        // window manager's order from back to front.
        if (auto w = window(id))
            s.stack.push_back(*w);
    }
    // Raw RGB, the quickest of import's formats to write and to read.
    const Output shot =
        tool(QStringLiteral("import"),
             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
              QStringLiteral("8"), QStringLiteral("rgb:-")});
    const int width = screenSize.width(), height = screenSize.height();
    // A failed or short capture leaves the picture null. The QImage made here only borrows the
    // tool's output buffer, and the conversion to another format gives the snapshot pixels of its
    // own. The row length is passed because QImage would otherwise expect rows padded to four
    // bytes.
    if (shot.ok && shot.text.size() == qsizetype(width) * height * 3)
        s.shot = QImage(reinterpret_cast<const uchar*>(shot.text.constData()), width, height,
                        width * 3, QImage::Format_RGB888)
                     .convertToFormat(QImage::Format_RGB32);
    // This must follow both the full stack and the picture, since identify() reads pixels and asks
    // which windows cover them. Going from the back also lets the lowest window kept below be
    // taken as the backdrop.
    for (Window& w : s.stack)
        w.form = identify(s, w);
    return s;
}

// Layout places count from under the menu bar, while the client area begins above it. Until a
// form's menu bar has been measured nothing is added, so places on it come out too high by that
// height.
QPoint XScreenReader::origin(const Window& w) const
{
    const bool menu = w.form == QLatin1String("dice") || w.form == QLatin1String("dice1") ||
                      w.form == QLatin1String("dice2");
    const auto bar = menuBars_.find(w.form);
    return w.client.topLeft() + QPoint(0, menu && bar != menuBars_.end() ? bar->second : 0);
}

// 0 means that the form's menu bar has not been measured.
int XScreenReader::menuBar(const QString& form) const
{
    const auto bar = menuBars_.find(form);
    return bar == menuBars_.end() ? 0 : bar->second;
}

// Samples the middle of each of the seven pip slots and turns the dark ones into a value. If any
// slot of a die asked for is covered, all five come back as 0, so dice behind another window must
// be left out through the mask.
Dice XScreenReader::readDice(const Snapshot& s, const Window& w, const FacePlaces& faces, int pip,
                             const DieMask& which) const
{
    Dice dice{};
    for (std::size_t k = 0; k < 5; ++k) {
        if (!which[k])
            continue;
        unsigned shown = 0;
        for (std::size_t slot = 0; slot < 7; ++slot) {
            // Face and slot are added in twips before the conversion, so the sum is rounded once
            // and not in two parts.
            const QPoint corner(px(faces[k].x() + pipSlots[slot].x()),
                                px(faces[k].y() + pipSlots[slot].y()));
            const QPoint middle = at(w, corner + QPoint(px(pip) / 2, px(pip) / 2));
            if (!s.visible(w, middle))
                return {};
            if (dark(s.shot.pixel(middle)))
                shown |= 1u << slot;
        }
        dice[k] = valueOfPips(shown);
    }
    return dice;
}

// A single dark pixel in the inner 8 by 7 pixels counts as a tick. Coverage isn't checked, so the
// box has to be in view.
bool XScreenReader::ticked(const Snapshot& s, const Window& w, const RollLayout& layout,
                           std::size_t k) const
{
    const QPoint corner = at(w, {px(checkLeft[k]), px(layout.checkTop)});
    for (int y = 5; y < 12; ++y) {
        for (int x = 3; x < 11; ++x) {
            if (dark(s.shot.pixel(corner + QPoint(x, y))))
                return true;
        }
    }
    return false;
}

bool XScreenReader::buttonAt(const Snapshot& s, const Window& w, const QRect& twips) const
{
    const QRect box = pxRect(twips).translated(origin(w));
    // Three quarters of the way down the box: for one 40 high starting at row 100, row 129. Pure
    // white there means the bare form; any other colour counts as a button.
    const QRgb face = s.shot.pixel(box.center() + QPoint(0, box.height() / 4));
    return !isRgb(face, 255, 255, 255);
}

QString XScreenReader::readNumber(const Snapshot& s, const Window& w, const QRect& twips,
                                  double points, int inset) const
{
    // The inset is in pixels and taken off after the conversion. It keeps a border out of the box,
    // which inkOf() would otherwise take for part of the number.
    const QRect box = pxRect(twips).translated(origin(w)).adjusted(inset, inset, -inset, -inset);
    return numbers_.read(s.shot, box, points);
}

// Unlike window(), this also reports on a window that is not in view, which is what a minimise
// needs. The iconic state and the hidden hint are separate properties and are kept apart.
WindowMapState XScreenReader::mapState(quint32 id) const
{
    const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
    const Output info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex});
    const Output props =
        tool(QStringLiteral("xprop"), {QStringLiteral("-id"), hex, QStringLiteral("WM_STATE"),
                                       QStringLiteral("_NET_WM_STATE")});
    WindowMapState state;
    state.exists = info.ok;
    state.viewable = info.text.contains("IsViewable");
    state.iconic = props.text.contains("window state: Iconic");
    state.hidden = props.text.contains("_NET_WM_STATE_HIDDEN");
    return state;
}

QStringList XScreenReader::allowedActions(quint32 id) const
{
    const Output props =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-id"), QStringLiteral("0x%1").arg(id, 0, 16),
              QStringLiteral("-notype"), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    QStringList actions;
    // Gives the bare names, such as CLOSE for _NET_WM_ACTION_CLOSE. The property's own name says
    // ALLOWED_ACTIONS and so doesn't match.
    static const QRegularExpression action(QStringLiteral("_NET_WM_ACTION_(\\w+)"));
    auto matches = action.globalMatch(QString::fromLatin1(props.text));
    while (matches.hasNext())
        actions << matches.next().captured(1);
    return actions;
}

std::optional<Window> XScreenReader::window(quint32 id) const
{
    const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
    const Output info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex});
    const Output props =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-id"), hex, QStringLiteral("-notype"), QStringLiteral("WM_NAME"),
              QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_FRAME_EXTENTS")});
    // A window can vanish between the two tools, so both must succeed. One that is not viewable is
    // treated as absent, which keeps minimised windows out of the stack.
    if (!info.ok || !props.ok || !info.text.contains("IsViewable"))
        return std::nullopt;
    Window w;
    w.id = id;
    // Case matters in the label: "Width" must not match the "Border width" line. The sign is
    // accepted because a window may stand partly off the screen; a label not found gives 0.
    const auto number = [&](const char* label) {
        const QString text = QString::fromLatin1(info.text);
        const QRegularExpression pattern(QString::fromLatin1(label) +
                                         QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(text).captured(1).toInt();
    };
    w.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                     number("Width"), number("Height"));
    for (const QByteArray& line : props.text.split('\n')) {
        const QString text = QString::fromUtf8(line);
        // Eleven characters lead up to the text, the opening quote included, and the closing quote
        // is chopped off.
        if (text.startsWith(QLatin1String("WM_NAME = \"")))
            w.name = text.mid(11).chopped(1);
        else if (text.startsWith(QLatin1String("_NET_WM_STATE = "))) {
            w.below = text.contains(QLatin1String("_NET_WM_STATE_BELOW"));
            // Both directions are needed; a window stretched only one way is not maximised.
            w.maximised = text.contains(QLatin1String("MAXIMIZED_VERT")) &&
                          text.contains(QLatin1String("MAXIMIZED_HORZ"));
        } else if (text.startsWith(QLatin1String("_NET_FRAME_EXTENTS = "))) {
            const QStringList e = text.mid(21).split(QStringLiteral(", "));
            // The property lists left, right, top, bottom, but QMargins takes left, top, right,
            // bottom. "1, 1, 22, 5" therefore becomes a top margin of 22 and a bottom margin of 5.
            if (e.size() == 4)
                w.frame = QMargins(e[0].toInt(), e[2].toInt(), e[1].toInt(), e[3].toInt());
        }
    }
    return w;
}

QString XScreenReader::identify(const Snapshot& s, const Window& w)
{
    // The backdrop is the first window kept below the others: shown at
    // start-up, it stays until the end. A roll screen shown behind the
    // sheet is kept below too until it comes in front; it shows its dice.
    const auto known = forms_.find(w.id);
    // Once taken as the backdrop a window stays so, whatever it shows later.
    if (known != forms_.end() && known->second == QLatin1String("back"))
        return known->second;
    const bool backdropSeen = std::any_of(forms_.begin(), forms_.end(), [](const auto& entry) {
        return entry.second == QLatin1String("back");
    });
    // Only a window without a form so far can become the backdrop, and only while there is none.
    if (w.below && !backdropSeen && known == forms_.end()) {
        forms_[w.id] = QStringLiteral("back");
        return forms_[w.id];
    }
    QString form;
    if (w.name == QLatin1String("Score Sheet"))
        form = QStringLiteral("dice2");
    else if (w.name == QLatin1String("About..."))
        form = QStringLiteral("about");
    else if (w.name == QLatin1String("PENTARO"))
        form = QStringLiteral("message");
    int menuBar = 0;
    if (form.isEmpty() && !s.shot.isNull())
        form = untitledForm(s, w, &menuBar);
    // Nothing recognisable in sight, for instance because another window covers it: the form from
    // an earlier look is kept, or an empty one if there was none.
    if (form.isEmpty()) {
        const auto it = forms_.find(w.id);
        return it == forms_.end() ? QString() : it->second;
    }
    if (form == QLatin1String("dice2"))
        menuBar = sheetMenuBar(s, w);
    // The first height measured for a form is kept, so every later origin() for it agrees.
    if (menuBar > 0 && !menuBars_.count(form))
        menuBars_[form] = menuBar;
    // The newest recognition replaces the older one, which corrects a window first read before it
    // was painted.
    forms_[w.id] = form;
    return form;
}

} // namespace pentaro::realx
