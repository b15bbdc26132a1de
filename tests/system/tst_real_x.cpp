// The real game in a real X server. Each test starts Xvfb with openbox on a
// display of its own, launches the pentaro binary and plays it the way a
// player does: xdotool clicks at the places the screens are laid out at (in
// twips, fifteen to the pixel, from each window's place on the screen), typed
// keys, and the window manager's own close buttons. What the game shows is
// read back from the window manager's client list (xprop, xwininfo) and from
// the screen's pixels (import): which windows are up and in what order, where
// and how large they are, the dice as pips, and numbers by their glyphs.
//
// The dice are random, so the tests read them off the screen and work out
// every score from them; the scores the sheet shows and the final score on
// the game-over screen must come out the same.

#include "tests/support/open_cell_scores.h"

#include <QtTest>

#include <QDeadlineTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// ---- The screens' layout, in twips -----------------------------------------

// Twips to pixels, rounded as the game rounds them.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A box in twips turned into pixels, relative to a form's client area.
QRect pxRect(const QRect& twips)
{
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

QPoint centreOf(const QRect& twips)
{
    return pxRect(twips).center();
}

constexpr QSize screenSize(1024, 768);

using Dice = std::array<int, 5>;
using FacePlaces = std::array<QPoint, 5>; // top-left corners in twips, die 1 first
using DieMask = std::array<bool, 5>;
constexpr DieMask allDice{true, true, true, true, true};

struct RollLayout {
    const char* form;
    FacePlaces faces;
    int checkTop;
    QRect rollAgain, viewScorecard, scoreYourRoll;
};

const RollLayout firstRoll{"dice",
                           {{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}},
                           3480,
                           {3960, 4680, 1572, 492},
                           {2280, 4680, 1452, 492},
                           {5760, 4680, 1452, 492}};
const RollLayout secondRoll{
    "dice1",
    {{{1800, 1920}, {3000, 1920}, {4200, 1920}, {5400, 1920}, {6600, 1920}}},
    3840,
    {3960, 4800, 1332, 492},
    {2280, 4800, 1452, 492},
    {5520, 4800, 1452, 492}};
// The mark boxes stand under the dice at these left edges on both screens.
constexpr std::array<int, 5> checkLeft{1920, 3120, 4320, 5520, 6720};
constexpr int faceWidth = 852, faceHeight = 1092, pipSize = 132;

// The title screen and the About box.
const QRect goToTheGame(3000, 5400, 1575, 615);
const QRect aboutNormal(1470, 510, 5790, 5640);
const QRect aboutOk(2280, 5040, 1455, 495);

// The score sheet.
const QRect sheetNormal(1350, 435, 3975, 6540);
const QRect sheetOk(4800, 3600, 972, 492);
const QRect sheetClose(120, 960, 852, 492);
const QRect sheetGameEndClose(120, 1560, 852, 492);
const QRect combo(4920, 2880, 615, 315);
const FacePlaces sheetFaces{{{7560, 120}, {7560, 1320}, {7560, 2640}, {7560, 3960}, {7560, 5280}}};
constexpr std::array<int, 5> dieNumberTops{360, 1560, 2880, 4320, 5640};
constexpr int dieNumberLeft = 7080;
// Category n's row, n = 1..13, and the totals' rows.
constexpr std::array<int, 14> categoryTop{0,    600,  840,  1080, 1320, 1560, 1800,
                                          3600, 3840, 4080, 4320, 4560, 4800, 5040};
constexpr int captionLeft = 1200, captionWidth = 1812, valueLeft = 3120, valueWidth = 492,
              rowHeight = 252;
struct TotalRow {
    const char* name;
    int top;
};
constexpr std::array<TotalRow, 6> totalRows{{{"Total Score", 2280},
                                             {"Bonus", 2520},
                                             {"Upper Total", 2760},
                                             {"Upper Total (lower section)", 5520},
                                             {"Lower Total", 5760},
                                             {"GRAND TOTAL", 6000}}};

// The game-over screen: set 0 on the right, set 1 on the left, in zigzags.
const FacePlaces endingSet0{{{6960, 240}, {8040, 1320}, {6960, 2400}, {8040, 3480}, {6960, 4560}}};
const FacePlaces endingSet1{{{1560, 240}, {480, 1320}, {1560, 2400}, {480, 3480}, {1560, 4560}}};
constexpr int endingPipSize = 135;
const QRect endingScore(5880, 4200, 615, 375);
const QRect endButton(3480, 5160, 1332, 612);
const QRect playAgain(5040, 5160, 1332, 612);

// ---- Dice and scores ----------------------------------------------------------

// Pip slots 1..7 as offsets from a face's corner.
constexpr std::array<QPoint, 7> pipSlots{
    {{120, 120}, {120, 480}, {120, 840}, {600, 120}, {600, 480}, {600, 840}, {360, 480}}};

// The slots each value shows, bit s-1 for slot s.
int valueOfPips(unsigned shown)
{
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

// The whole sheet as the test expects it, category by category.
struct Sheet {
    std::array<std::optional<int>, 14> cells;

    int upper() const
    {
        int sum = 0;
        for (int n = 1; n <= 6; ++n)
            sum += cells[static_cast<std::size_t>(n)].value_or(0);
        return sum;
    }
    int bonus() const { return upper() >= 63 ? 35 : 0; }
    int lower() const
    {
        int sum = 0;
        for (int n = 7; n <= 13; ++n)
            sum += cells[static_cast<std::size_t>(n)].value_or(0);
        return sum;
    }
    int grandTotal() const { return upper() + bonus() + lower(); }
    // The texts of the six total rows, top to bottom: empty until the first
    // scoring works them out.
    std::array<QString, 6> totals() const
    {
        if (std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); }))
            return {};
        const QString upperTotal = QString::number(upper() + bonus());
        return {QString::number(upper()),
                bonus() ? QStringLiteral("35") : QString(),
                upperTotal,
                upperTotal,
                QString::number(lower()),
                QString::number(grandTotal())};
    }
};

// ---- Pixels -------------------------------------------------------------------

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

Ink inkOf(const QImage& image, const QRect& area)
{
    const QRect box = area.intersected(image.rect());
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
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return inkOf(image, image.rect());
}

// Reads a number the game shows in its "MS Sans Serif" bold (Liberation Sans
// here) by drawing every candidate in that face at that size and taking the
// closest: no segmentation into digits, and a misread needs a whole other
// number to look nearer than the right one.
class NumberReader {
public:
    // The text in box: "" when it shows nothing, "?" when nothing fits.
    QString read(const QImage& shot, const QRect& box, double points)
    {
        const Ink seen = inkOf(shot, box);
        if (seen.empty())
            return {};
        int best = -1, bestDistance = 0;
        // The game lays out at 96 dots per inch; 100 is Xvfb's own figure.
        for (const double dpi : {96.0, 100.0}) {
            const double pixels = points * dpi / 72.0;
            for (int value = 0; value <= maxValue; ++value) {
                const Ink& ink = candidate(pixels, value);
                if (std::abs(ink.width - seen.width) > 3 || std::abs(ink.height - seen.height) > 2)
                    continue;
                const int distance = inkDistance(seen, ink);
                if (best < 0 || distance < bestDistance)
                    best = value, bestDistance = distance;
            }
        }
        return best < 0 ? QStringLiteral("?") : QString::number(best);
    }

private:
    static constexpr int maxValue = 1999;

    const Ink& candidate(double pixels, int value)
    {
        const auto key = std::make_pair(qRound(pixels * 100), value);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            const QFont font = fontOfPixels(QStringLiteral("Liberation Sans"), pixels, true);
            it = cache_.emplace(key, renderedInk(QString::number(value), font)).first;
        }
        return it->second;
    }

    std::map<std::pair<int, int>, Ink> cache_;
};

// ---- Processes ----------------------------------------------------------------

struct Output {
    bool ok = false;
    QByteArray text;
};

Output runTool(const QProcessEnvironment& env, const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted(5000))
        return {};
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardOutput()};
}

// Ends a process the test started, by its own handle.
void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// Xvfb and openbox on a free display of their own.
class XSession {
public:
    ~XSession() { stop(); }

    bool start(QString* why)
    {
        if (!runtime_.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Others on this machine start X servers from :90 up; these tests
        // keep to :150 and above. Another test may take the same number at
        // the same moment: then this server exits and the next is tried.
        for (int n = 150; n < 400; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            display_ = QStringLiteral(":%1").arg(n);
            xvfb_.setStandardErrorFile(QProcess::nullDevice());
            // With -displayfd it writes the display's number once it takes
            // connections.
            xvfb_.start(
                QStringLiteral("Xvfb"),
                {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-displayfd"),
                 QStringLiteral("1")});
            if (!xvfb_.waitForStarted(5000)) {
                *why = QStringLiteral("Xvfb does not start; is it installed (scripts/setup)?");
                return false;
            }
            QDeadlineTimer deadline(10000);
            while (!xvfb_.canReadLine() && xvfb_.state() == QProcess::Running &&
                   !deadline.hasExpired())
                xvfb_.waitForReadyRead(100);
            if (xvfb_.canReadLine() && xvfb_.readLine().trimmed() == QByteArray::number(n))
                break;
            stopProcess(xvfb_);
            display_.clear();
        }
        if (display_.isEmpty()) {
            *why = QStringLiteral("no free X display from :150 up");
            return false;
        }

        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"QT_QPA_PLATFORM", "QT_QPA_OFFSCREEN_NO_GLX", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
              "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
              "QT_STYLE_OVERRIDE", "XAUTHORITY", "SESSION_MANAGER"})
            env_.remove(QString::fromLatin1(name));
        env_.insert(QStringLiteral("DISPLAY"), display_);
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        // openbox with its system-wide settings, whatever this user has.
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime_.filePath(QStringLiteral("config")));

        wm_.setProcessEnvironment(env_);
        wm_.setStandardOutputFile(QProcess::nullDevice());
        wm_.setStandardErrorFile(QProcess::nullDevice());
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!wm_.waitForStarted(5000)) {
            *why = QStringLiteral("openbox does not start; is it installed (scripts/setup)?");
            return false;
        }
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const Output check =
                runTool(env_, QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            if (check.text.contains("window id"))
                return true;
            if (wm_.waitForFinished(50)) {
                *why = QStringLiteral("openbox ended at once");
                return false;
            }
        }
        *why = QStringLiteral("openbox does not come up on %1").arg(display_);
        return false;
    }

    void stop()
    {
        stopProcess(wm_);
        stopProcess(xvfb_);
    }

    const QProcessEnvironment& env() const { return env_; }
    QString display() const { return display_; }
    QProcess& server() { return xvfb_; }

private:
    QTemporaryDir runtime_;
    QProcess xvfb_, wm_;
    QProcessEnvironment env_;
    QString display_;
};

// ---- What the window manager and the screen show -----------------------------

struct Window {
    quint32 id = 0;
    QString name;
    QRect client;   // the X window on the screen: menu bar and client area
    QMargins frame; // the window manager's title bar and borders
    bool below = false;
    bool maximised = false;
    QString form; // which of the game's forms, once known

    QRect outer() const { return client.marginsAdded(frame); }
};

struct Snapshot {
    std::vector<Window> stack; // bottom first
    quint32 active = 0;
    QImage shot;

    const Window* form(const QString& name) const
    {
        for (const Window& w : stack) {
            if (w.form == name)
                return &w;
        }
        return nullptr;
    }
    const Window* top() const { return stack.empty() ? nullptr : &stack.back(); }
    QString front() const { return top() ? top()->form : QString(); }
    bool isActive(const Window* w) const { return w && w->id == active; }
    bool shows(const QString& name) const { return form(name) != nullptr; }

    // Whether a point of window w is on the screen, not hidden by a window
    // in front of it.
    bool visible(const Window& w, QPoint p) const
    {
        if (!w.client.contains(p) || !QRect(QPoint(), screenSize).contains(p))
            return false;
        bool above = false;
        for (const Window& other : stack) {
            if (above && other.outer().contains(p))
                return false;
            above = above || other.id == w.id;
        }
        return true;
    }

    QString describe() const
    {
        QStringList parts;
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
};

bool black(QRgb c)
{
    return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64;
}

// Whether a face outline's vertical edge runs down this column: black, with
// the face's white on its inner side (`inside` is -1 or +1).
bool edgeAt(const Snapshot& s, const Window& w, int x, int inside, int top, int height)
{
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
        const int right = origin.x() + px(face.x()) + px(faceWidth) - 1;
        for (int menu = 10; menu <= 40; ++menu) {
            const QPoint corner(right - 4, origin.y() + menu + px(face.y()));
            if (s.visible(w, corner) && black(s.shot.pixel(corner)) &&
                edgeAt(s, w, right, -1, corner.y(), px(faceHeight))) {
                *menuBar = menu;
                return QString::fromLatin1(layout->form);
            }
        }
    }
    const QPoint face = endingSet0[1];
    if (edgeAt(s, w, origin.x() + px(face.x()), 1, origin.y() + px(face.y()), px(1095)))
        return QStringLiteral("ending");
    return {};
}

// ---- The player -------------------------------------------------------------------

// Within the player's steps: give up on a failed step, or fail with a reason.
#define REQUIRE(expr)                                                                              \
    do {                                                                                           \
        if (!(expr))                                                                               \
            return false;                                                                          \
    } while (false)
#define EXPECT(cond, message)                                                                      \
    do {                                                                                           \
        if (!(cond))                                                                               \
            return fail(message);                                                                  \
    } while (false)

// Plays the game through the X server. Every step waits for what it expects
// to see, polling the window list and the screen until a deadline; a step
// that fails keeps the first reason (with a screenshot in /tmp) and returns
// false, and so does every step that called it.
class Player {
public:
    explicit Player(XSession& x)
        : x_(x)
    {
    }
    ~Player() { stopProcess(game_); }

    QString error() const { return error_; }
    QProcess& game() { return game_; }

    bool fail(const QString& what)
    {
        if (error_.isEmpty()) {
            QString tag = QString::fromLatin1(QTest::currentDataTag());
            tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            const QString file = QStringLiteral("/tmp/e2e-fail-%1%2-%3.png")
                                     .arg(QString::fromLatin1(QTest::currentTestFunction()), tag)
                                     .arg(QCoreApplication::applicationPid());
            if (!last_.shot.isNull())
                last_.shot.save(file);
            error_ = QStringLiteral("%1\n   %2\n   screenshot: %3\n   game's stderr: %4")
                         .arg(what, last_.describe(), file,
                              QString::fromLocal8Bit(game_.readAllStandardError()));
        }
        return false;
    }

    // ---- Reading the screen ----

    Snapshot snapshot()
    {
        Snapshot s;
        const Output root =
            tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                           QStringLiteral("_NET_CLIENT_LIST_STACKING"),
                                           QStringLiteral("_NET_ACTIVE_WINDOW")});
        static const QRegularExpression idPattern(QStringLiteral("0x[0-9a-f]+"));
        std::vector<quint32> ids;
        for (const QByteArray& line : root.text.split('\n')) {
            const QString text = QString::fromLatin1(line);
            auto matches = idPattern.globalMatch(text);
            while (matches.hasNext()) {
                const quint32 id = matches.next().captured().toUInt(nullptr, 16);
                if (text.startsWith(QLatin1String("_NET_ACTIVE_WINDOW")))
                    s.active = id;
                else
                    ids.push_back(id);
            }
        }
        for (const quint32 id : ids) {
            if (auto w = window(id))
                s.stack.push_back(*w);
        }
        // Raw RGB, the quickest of import's formats to write and to read.
        const Output shot =
            tool(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                  QStringLiteral("8"), QStringLiteral("rgb:-")});
        const int width = screenSize.width(), height = screenSize.height();
        if (shot.ok && shot.text.size() == qsizetype(width) * height * 3)
            s.shot = QImage(reinterpret_cast<const uchar*>(shot.text.constData()), width, height,
                            width * 3, QImage::Format_RGB888)
                         .convertToFormat(QImage::Format_RGB32);
        for (Window& w : s.stack)
            w.form = identify(s, w);
        return s;
    }

    // Polls until the condition holds for a snapshot, which stays as last().
    bool waitFor(const QString& what, const std::function<bool(const Snapshot&)>& condition,
                 int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            last_ = snapshot();
            if (!last_.shot.isNull() && condition(last_))
                return true;
            if (game_.state() == QProcess::NotRunning)
                return fail(QStringLiteral("the game ended (status %1) while waiting for: %2")
                                .arg(game_.exitCode())
                                .arg(what));
            if (deadline.hasExpired())
                return fail(QStringLiteral("timed out waiting for: ") + what);
            QThread::msleep(10);
        }
    }

    const Snapshot& last() const { return last_; }

    // The top-left corner of a form's client area: below its menu bar, if
    // it has one.
    QPoint origin(const Window& w) const
    {
        const bool menu = w.form == QLatin1String("dice") || w.form == QLatin1String("dice1") ||
                          w.form == QLatin1String("dice2");
        const auto bar = menuBars_.find(w.form);
        return w.client.topLeft() + QPoint(0, menu && bar != menuBars_.end() ? bar->second : 0);
    }

    QPoint at(const Window& w, QPoint pixels) const { return origin(w) + pixels; }
    QPoint centre(const Window& w, const QRect& twips) const { return at(w, centreOf(twips)); }

    // The dice a face set shows; 0 for a face that shows no value's pattern
    // (or is hidden), when `which` asks for it.
    Dice readDice(const Snapshot& s, const Window& w, const FacePlaces& faces, int pip,
                  const DieMask& which = allDice) const
    {
        Dice dice{};
        for (std::size_t k = 0; k < 5; ++k) {
            if (!which[k])
                continue;
            unsigned shown = 0;
            for (std::size_t slot = 0; slot < 7; ++slot) {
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

    static bool valid(const Dice& dice, const DieMask& which = allDice)
    {
        for (std::size_t k = 0; k < 5; ++k) {
            if (which[k] && (dice[k] < 1 || dice[k] > 6))
                return false;
        }
        return true;
    }

    // Waits for a face set to show five dice, the same in two screenshots
    // running, so that a window still being painted is not read.
    bool settledDice(const QString& form, const FacePlaces& faces, int pip, Dice* dice,
                     const DieMask& which = allDice,
                     const std::function<bool(const Snapshot&)>& also = {},
                     const QString& alsoWhat = {})
    {
        std::optional<Dice> before;
        return waitFor(QStringLiteral("the dice on %1 to settle").arg(form) + alsoWhat,
                       [&](const Snapshot& s) {
                           const Window* w = s.form(form);
                           if (!w || (also && !also(s)))
                               return before.reset(), false;
                           const Dice now = readDice(s, *w, faces, pip, which);
                           const bool same = valid(now, which) && before == now;
                           before = now;
                           *dice = now;
                           return same;
                       });
    }

    // The mark box of die k (0-based) on a roll screen shows a tick.
    bool ticked(const Snapshot& s, const Window& w, const RollLayout& layout, std::size_t k) const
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

    static bool fills(const Window& w)
    {
        return w.outer() == QRect(QPoint(), screenSize) && w.client.width() == screenSize.width() &&
               w.client.bottom() == screenSize.height() - 1;
    }

    // ---- Acting ----

    bool click(QPoint p)
    {
        const Output out =
            tool(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                  QStringLiteral("click"),
                  // Its delay is between repeated clicks; this is one.
                  QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("1")});
        return out.ok ||
               fail(QStringLiteral("xdotool could not click at %1,%2").arg(p.x()).arg(p.y()));
    }

    bool type(const QString& text)
    {
        const Output out =
            tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                             QStringLiteral("20"), QStringLiteral("--"), text});
        return out.ok || fail(QStringLiteral("xdotool could not type ") + text);
    }

    bool key(const QString& name)
    {
        const Output out = tool(QStringLiteral("xdotool"), {QStringLiteral("key"), name});
        return out.ok || fail(QStringLiteral("xdotool could not press ") + name);
    }

    // The window manager's close button, at the right end of the title bar.
    QPoint closeButton(const Window& w) const
    {
        const QRect outer = w.outer();
        return {outer.right() - 10, outer.top() + w.frame.top() / 2};
    }

    // ---- The game's own steps ----

    bool launch()
    {
        game_.setProcessEnvironment(x_.env());
        game_.setStandardOutputFile(QProcess::nullDevice());
        game_.start(QStringLiteral(PENTARO_BINARY), {});
        if (!game_.waitForStarted(5000))
            return fail(QStringLiteral("the game does not start: ") +
                        QStringLiteral(PENTARO_BINARY));
        return waitForTitle(QStringLiteral("at start"));
    }

    // The title screen, maximised and yellow in front of the navy backdrop.
    bool waitForTitle(const QString& when)
    {
        REQUIRE(waitFor(QStringLiteral("the title screen ") + when, [&](const Snapshot& s) {
            const Window* title = s.form(QStringLiteral("Form1"));
            const Window* back = s.form(QStringLiteral("back"));
            return title && back && s.front() == QLatin1String("Form1") && s.isActive(title) &&
                   title->maximised && fills(*title) && back->maximised && fills(*back);
        }));
        const Snapshot& s = last_;
        const Window& title = *s.form(QStringLiteral("Form1"));
        const Window& back = *s.form(QStringLiteral("back"));
        EXPECT(title.name == QLatin1String(" ") && back.name == QLatin1String(" "),
               QStringLiteral("the title screen and the backdrop should have a blank title"));
        // Yellow everywhere but on the labels and the button.
        for (const QPoint p : {QPoint(20, 20), QPoint(1000, 20), QPoint(600, 500), QPoint(20, 700),
                               QPoint(1000, 700)}) {
            const QRgb c = s.shot.pixel(at(title, p));
            EXPECT(isRgb(c, 255, 255, 0),
                   QStringLiteral("the title screen is %1 at %2,%3, not yellow")
                       .arg(rgbText(c))
                       .arg(p.x())
                       .arg(p.y()));
        }
        return true;
    }

    // "Go to the Game", by a click or by any typed key.
    bool goToGame(bool byKey, Dice* dice)
    {
        const Window title = *last_.form(QStringLiteral("Form1"));
        REQUIRE(byKey ? key(QStringLiteral("space")) : click(centre(title, goToTheGame)));
        REQUIRE(waitForRollScreen(firstRoll, dice, QStringLiteral("after Go to the Game")));
        EXPECT(last_.stack.size() == 2,
               QStringLiteral("the first roll and the backdrop should be all that is up"));
        lastBeside_ = {};
        return true;
    }

    // A roll screen in front, active, filling the screen, with five dice.
    bool waitForRollScreen(const RollLayout& layout, Dice* dice, const QString& when,
                           const DieMask& which = allDice)
    {
        const QString form = QString::fromLatin1(layout.form);
        REQUIRE(settledDice(form, layout.faces, pipSize, dice, which, [&](const Snapshot& s) {
            const Window* w = s.form(form);
            return s.front() == form && s.isActive(w) && w->maximised && fills(*w);
        }));
        const Window& w = *last_.form(form);
        EXPECT(w.name == QLatin1String(" "), QStringLiteral("%1's title is not blank").arg(form));
        EXPECT(last_.shows(QStringLiteral("back")), QStringLiteral("the backdrop is gone"));
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT(!ticked(last_, w, layout, k),
                   QStringLiteral("die %1 is still ticked on %2 %3").arg(k + 1).arg(form, when));
        return true;
    }

    // Ticks the mark boxes of the dice asked for, one after the other, each
    // seen ticked before the next (the others staying as they are).
    bool tick(const RollLayout& layout, const DieMask& dice)
    {
        const QString form = QString::fromLatin1(layout.form);
        DieMask done{};
        for (std::size_t k = 0; k < 5; ++k) {
            if (!dice[k])
                continue;
            const Window w = *last_.form(form);
            REQUIRE(click(at(w, {px(checkLeft[k]) + 7, px(layout.checkTop) + px(255) / 2})));
            done[k] = true;
            REQUIRE(waitFor(QStringLiteral("the tick of die %1 on %2").arg(k + 1).arg(form),
                            [&](const Snapshot& s) {
                                const Window* now = s.form(form);
                                if (!now || s.front() != form)
                                    return false;
                                for (std::size_t j = 0; j < 5; ++j) {
                                    if (ticked(s, *now, layout, j) != done[j])
                                        return false;
                                }
                                return true;
                            }));
        }
        return true;
    }

    bool press(const RollLayout& layout, const QRect& button)
    {
        const Window* w = last_.form(QString::fromLatin1(layout.form));
        return w ? click(centre(*w, button))
                 : fail(QStringLiteral("%1 is not up").arg(QString::fromLatin1(layout.form)));
    }

    // Roll Again with the given dice ticked; the dice left alone must show
    // what they showed.
    bool rollAgain(const RollLayout& from, const DieMask& marks, const Dice& before, Dice* after)
    {
        REQUIRE(tick(from, marks));
        REQUIRE(press(from, from.rollAgain));
        if (&from == &firstRoll)
            REQUIRE(waitForRollScreen(secondRoll, after, QStringLiteral("after Roll Again")));
        else
            REQUIRE(waitForScoring(after, QStringLiteral("after the third roll")));
        EXPECT(!last_.shows(QString::fromLatin1(from.form)),
               QStringLiteral("%1 stays up after Roll Again").arg(QString::fromLatin1(from.form)));
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT(marks[k] || (*after)[k] == before[k],
                   QStringLiteral("die %1 was not ticked but changed: %2 -> %3")
                       .arg(k + 1)
                       .arg(diceText(before), diceText(*after)));
        }
        return true;
    }

    // Roll Again with no die ticked: the refusal, then nothing changed.
    bool refusal(const RollLayout& on, const Dice& dice, bool byEnter)
    {
        const QString form = QString::fromLatin1(on.form);
        REQUIRE(press(on, on.rollAgain));
        REQUIRE(messageBox(QStringLiteral("Either change one or more dice or Score your Roll."),
                           byEnter));
        Dice now{};
        REQUIRE(waitForRollScreen(on, &now, QStringLiteral("after the refusal")));
        EXPECT(now == dice, QStringLiteral("the dice changed behind the refusal: %1 -> %2")
                                .arg(diceText(dice), diceText(now)));
        EXPECT(last_.stack.size() == 2,
               QStringLiteral("%1 and the backdrop should be all that is up after the refusal")
                   .arg(form));
        return true;
    }

    // The game's message box: titled "PENTARO" and in front, its one line of
    // text about as long for its height as the expected text; closed by Enter
    // or by a click on its OK. Afterwards it is gone.
    bool messageBox(const QString& text, bool byEnter)
    {
        REQUIRE(waitFor(QStringLiteral("the message box"), [](const Snapshot& s) {
            return s.front() == QLatin1String("message") && s.isActive(s.top()) &&
                   !inkOf(s.shot, s.top()->client).empty();
        }));
        const Window box = *last_.top();
        EXPECT(box.name == QLatin1String("PENTARO"),
               QStringLiteral("the message box's title is \"%1\"").arg(box.name));
        // Its text is the first line of ink from the top; the OK button's
        // caption is the second.
        const QImage& shot = last_.shot;
        std::vector<std::pair<int, int>> bands;
        for (int y = box.client.top(); y <= box.client.bottom(); ++y) {
            bool ink = false;
            for (int x = box.client.left() + 2; x < box.client.right() - 2 && !ink; ++x)
                ink = dark(shot.pixel(x, y));
            if (ink && (bands.empty() || bands.back().second < y - 1))
                bands.push_back({y, y});
            else if (ink)
                bands.back().second = y;
        }
        EXPECT(bands.size() >= 2, QStringLiteral("the message box shows no text and button"));
        const Ink seen =
            inkOf(shot, QRect(box.client.left() + 2, bands[0].first, box.client.width() - 4,
                              bands[0].second - bands[0].first + 1));
        const Ink expected =
            renderedInk(text, fontOfPixels(QStringLiteral("DejaVu Sans"), 12, false));
        const double seenShape = double(seen.width) / seen.height;
        const double expectedShape = double(expected.width) / expected.height;
        EXPECT(std::abs(seenShape / expectedShape - 1) < 0.15,
               QStringLiteral("the message box's text is %1x%2 pixels, not the shape of \"%3\"")
                   .arg(seen.width)
                   .arg(seen.height)
                   .arg(text));
        if (byEnter) {
            REQUIRE(key(QStringLiteral("Return")));
        } else {
            // The middle of the OK button's caption.
            int left = box.client.right(), right = box.client.left();
            for (int y = bands[1].first; y <= bands[1].second; ++y) {
                for (int x = box.client.left() + 2; x < box.client.right() - 2; ++x) {
                    if (dark(shot.pixel(x, y)))
                        left = std::min(left, x), right = std::max(right, x);
                }
            }
            REQUIRE(click({(left + right) / 2, (bands[1].first + bands[1].second) / 2}));
        }
        return waitFor(QStringLiteral("the message box to close"),
                       [](const Snapshot& s) { return !s.shows(QStringLiteral("message")); });
    }

    // The score sheet maximised for scoring, in front and active, with the
    // roll's dice beside the sheet.
    bool waitForScoring(Dice* dice, const QString& when)
    {
        REQUIRE(settledDice(QStringLiteral("dice2"), sheetFaces, pipSize, dice, allDice,
                            [](const Snapshot& s) {
                                const Window* sheet = s.form(QStringLiteral("dice2"));
                                return s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                                       sheet->maximised && fills(*sheet);
                            }));
        const Window& sheet = *last_.form(QStringLiteral("dice2"));
        EXPECT(last_.stack.size() == 2,
               QStringLiteral("something else is up behind the scoring sheet ") + when);
        // No Close while scoring.
        EXPECT(!buttonAt(last_, sheet, sheetClose) && !buttonAt(last_, sheet, sheetGameEndClose),
               QStringLiteral("a Close button shows on the scoring sheet ") + when);
        return true;
    }

    // A push button stands here: its face is not the white of the sheet.
    bool buttonAt(const Snapshot& s, const Window& w, const QRect& twips) const
    {
        const QRect box = pxRect(twips).translated(origin(w));
        const QRgb face = s.shot.pixel(box.center() + QPoint(0, box.height() / 4));
        return !isRgb(face, 255, 255, 255);
    }

    // The sheet at its normal size and place: its client area of 3975 x
    // 6540 twips at 1350, 435 on the screen, under its menu bar.
    bool atNormalSize(const Window& sheet) const
    {
        const auto bar = menuBars_.find(QStringLiteral("dice2"));
        return bar != menuBars_.end() && !sheet.maximised &&
               sheet.client == QRect(px(sheetNormal.x()), px(sheetNormal.y()),
                                     px(sheetNormal.width()),
                                     px(sheetNormal.height()) + bar->second);
    }
    QString normalSize() const
    {
        const auto bar = menuBars_.find(QStringLiteral("dice2"));
        return QStringLiteral("at its normal size, %1x%2 pixels and a %3-pixel menu bar at %4,%5")
            .arg(px(sheetNormal.width()))
            .arg(px(sheetNormal.height()))
            .arg(bar == menuBars_.end() ? QStringLiteral("(unmeasured)")
                                        : QString::number(bar->second))
            .arg(px(sheetNormal.x()))
            .arg(px(sheetNormal.y()));
    }
    // The sheet up for viewing in front of a roll screen.
    bool waitForViewing(const QString& over)
    {
        return waitFor(
            QStringLiteral("the sheet over %1, ").arg(over) + normalSize(), [&](const Snapshot& s) {
                const Window* sheet = s.form(QStringLiteral("dice2"));
                return sheet && s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                       atNormalSize(*sheet) && s.shows(over) && buttonAt(s, *sheet, sheetClose);
            });
    }

    // What the choice box shows, as ink.
    Ink choiceInk(const Snapshot& s) const
    {
        const Window* sheet = s.form(QStringLiteral("dice2"));
        return sheet
                   ? inkOf(s.shot, pxRect(combo).translated(origin(*sheet)).adjusted(3, 3, -18, -3))
                   : Ink{};
    }

    // After a click that must leave the scoring sheet alone: a click on
    // category n's caption, seen to change the choice box, shows that the
    // game has dealt with the click before it, and the sheet must still be
    // up for scoring.
    bool stillScoring(int n, const QString& after)
    {
        const Ink before = choiceInk(last_);
        const Window sheet = *last_.form(QStringLiteral("dice2"));
        REQUIRE(click(centre(sheet, {captionLeft, categoryTop[static_cast<std::size_t>(n)],
                                     captionWidth, rowHeight})));
        return waitFor(QStringLiteral("the sheet still up for scoring after %1, its choice box "
                                      "taking category %2")
                           .arg(after)
                           .arg(n),
                       [&](const Snapshot& s) {
                           const Window* now = s.form(QStringLiteral("dice2"));
                           const Ink ink = choiceInk(s);
                           return now && s.front() == QLatin1String("dice2") && s.isActive(now) &&
                                  now->maximised && fills(*now) && s.stack.size() == 2 &&
                                  !ink.empty() &&
                                  (ink.level != before.level || ink.width != before.width);
                       });
    }

    // Puts category n in the choice box, by typing or by clicking its
    // caption (or takes what it holds), then OK.
    enum class Choose { Type, Caption, DieNumber, AsChosen };
    bool choose(int n, Choose how)
    {
        const Window sheet = *last_.form(QStringLiteral("dice2"));
        switch (how) {
        case Choose::Type:
            REQUIRE(click(centre(sheet, combo) - QPoint(px(combo.width()) / 4, 0)));
            REQUIRE(key(QStringLiteral("ctrl+a")));
            REQUIRE(type(QString::number(n)));
            break;
        case Choose::Caption:
            REQUIRE(click(centre(sheet, {captionLeft, categoryTop[static_cast<std::size_t>(n)],
                                         captionWidth, rowHeight})));
            break;
        case Choose::DieNumber:
            REQUIRE(click(centre(
                sheet, {dieNumberLeft, dieNumberTops[static_cast<std::size_t>(n - 1)], 252, 372})));
            break;
        case Choose::AsChosen:
            break;
        }
        return click(centre(sheet, sheetOk));
    }

    // After a scoring that leaves categories open: the sheet at normal size
    // in front and active with its Close, the first-roll screen up behind it
    // with a fresh roll (dice 4 and 5 are the ones the sheet leaves in sight).
    bool waitForSheetAfterScoring(Dice* visibleDice, const std::function<bool()>& sheetShows,
                                  const QString& what)
    {
        constexpr DieMask beside{false, false, false, true, true};
        return settledDice(
            QStringLiteral("dice"), firstRoll.faces, pipSize, visibleDice, beside,
            [&](const Snapshot& s) {
                const Window* sheet = s.form(QStringLiteral("dice2"));
                return s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                       atNormalSize(*sheet) && s.shows(QStringLiteral("dice")) &&
                       buttonAt(s, *sheet, sheetClose) && sheetShows();
            },
            QStringLiteral(" behind the sheet ") + normalSize() +
                QStringLiteral(" in front, with ") + what);
    }

    // Reads what the sheet shows in category n's cell, or in total row i.
    QString cellText(int n) const
    {
        return valueText(
            {valueLeft, categoryTop[static_cast<std::size_t>(n)], valueWidth, rowHeight});
    }
    QString totalText(std::size_t i) const
    {
        return valueText({valueLeft, totalRows[i].top, valueWidth, rowHeight});
    }
    QString valueText(const QRect& twips) const
    {
        const Window* sheet = last_.form(QStringLiteral("dice2"));
        if (!sheet)
            return QStringLiteral("(no sheet)");
        // Inside the label's border.
        const QRect box = pxRect(twips).translated(origin(*sheet)).adjusted(2, 2, -2, -2);
        return numbers_.read(last_.shot, box, 8.25);
    }

    // Every cell and total on the sheet as the test worked them out.
    bool sheetShows(const Sheet& expected)
    {
        for (int n = 1; n <= 13; ++n) {
            const auto value = expected.cells[static_cast<std::size_t>(n)];
            const QString want = value ? QString::number(*value) : QString();
            const QString seen = cellText(n);
            EXPECT(seen == want,
                   QStringLiteral("category %1 shows \"%2\", not \"%3\"").arg(n).arg(seen, want));
        }
        const auto totals = expected.totals();
        for (std::size_t i = 0; i < totals.size(); ++i) {
            const QString seen = totalText(i);
            EXPECT(seen == totals[i],
                   QStringLiteral("%1 shows \"%2\", not \"%3\"")
                       .arg(QString::fromLatin1(totalRows[i].name), seen, totals[i]));
        }
        return true;
    }

    // Closes the sheet by its Close button, by the window manager's close
    // box, or by a click on the first-roll screen beside it; the first-roll
    // screen is then in front with the dice it showed.
    enum class LeaveSheet { CloseButton, CloseBox, ClickRollScreen };
    bool leaveSheet(LeaveSheet how, const Dice& beside, Dice* dice)
    {
        const Window sheet = *last_.form(QStringLiteral("dice2"));
        const Window roll = *last_.form(QStringLiteral("dice"));
        switch (how) {
        case LeaveSheet::CloseButton:
            REQUIRE(click(centre(sheet, sheetClose)));
            break;
        case LeaveSheet::CloseBox:
            REQUIRE(click(closeButton(sheet)));
            break;
        case LeaveSheet::ClickRollScreen:
            REQUIRE(click(at(roll, {900, 600})));
            break;
        }
        REQUIRE(waitForRollScreen(firstRoll, dice, QStringLiteral("after leaving the sheet")));
        EXPECT((*dice)[3] == beside[3] && (*dice)[4] == beside[4],
               QStringLiteral("the first roll changed when the sheet closed: %1 -> %2")
                   .arg(diceText(beside), diceText(*dice)));
        // A click on the roll screen leaves the sheet open behind it.
        EXPECT(last_.shows(QStringLiteral("dice2")) == (how == LeaveSheet::ClickRollScreen),
               QStringLiteral("the sheet is %1 after leaving it")
                   .arg(last_.shows(QStringLiteral("dice2")) ? QStringLiteral("still up")
                                                             : QStringLiteral("gone")));
        return true;
    }

    // Scores the roll in category n and checks the cell it fills.
    bool score(int n, Choose how, const Dice& dice, Sheet* sheet)
    {
        REQUIRE(choose(n, how));
        sheet->cells[static_cast<std::size_t>(n)] = pentaro::testing::openCellScore(n, dice);
        const QString want = QString::number(*sheet->cells[static_cast<std::size_t>(n)]);
        const QString total = QString::number(sheet->grandTotal());
        const auto shows = [&] { return cellText(n) == want && totalText(5) == total; };
        const QString what = QStringLiteral("category %1 showing %2 for %3 and GRAND TOTAL %4")
                                 .arg(n)
                                 .arg(want, diceText(dice), total);
        Dice beside{};
        const bool shown = n == 13 ? waitForFinishedSheet() &&
                                         waitFor(
                                             what, [&](const Snapshot&) { return shows(); }, 3000)
                                   : waitForSheetAfterScoring(&beside, shows, what);
        if (!shown) {
            error_ += QStringLiteral("\n   category %1 shows \"%2\", GRAND TOTAL \"%3\"")
                          .arg(n)
                          .arg(cellText(n), totalText(5));
            return false;
        }
        lastBeside_ = beside;
        return true;
    }
    Dice lastBeside() const { return lastBeside_; }

    // The last scoring: the sheet stays at normal size in front of the navy
    // backdrop alone, with its game-end Close.
    bool waitForFinishedSheet()
    {
        // Points around the sheet, where only the backdrop stands.
        const std::array<QPoint, 5> around{QPoint(40, 300), QPoint(700, 100), QPoint(600, 700),
                                           QPoint(1000, 740), QPoint(200, 600)};
        const auto navy = [&](const Snapshot& s) {
            const Window* back = s.form(QStringLiteral("back"));
            return back && std::all_of(around.begin(), around.end(), [&](QPoint p) {
                       return s.visible(*back, p) && isRgb(s.shot.pixel(p), 0, 0, 128);
                   });
        };
        if (waitFor(QStringLiteral("the finished sheet ") + normalSize() +
                        QStringLiteral(" with its game-end Close alone, alone in front of the "
                                       "navy backdrop"),
                    [&](const Snapshot& s) {
                        const Window* sheet = s.form(QStringLiteral("dice2"));
                        return sheet && s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                               atNormalSize(*sheet) && s.stack.size() == 2 &&
                               buttonAt(s, *sheet, sheetGameEndClose) &&
                               !buttonAt(s, *sheet, sheetClose) && navy(s);
                    }))
            return true;
        QStringList seen;
        for (const QPoint p : around)
            seen << QStringLiteral("%1 at %2,%3")
                        .arg(rgbText(last_.shot.pixel(p)))
                        .arg(p.x())
                        .arg(p.y());
        error_ += QStringLiteral("\n   around the sheet: ") + seen.join(QStringLiteral(", "));
        return false;
    }

    // The game-over screen: maximised, the final score, two sets of dice
    // rolled at once and again every second.
    bool waitForGameOver(const QString& finalScore)
    {
        REQUIRE(waitFor(QStringLiteral("the game-over screen"), [&](const Snapshot& s) {
            const Window* ending = s.form(QStringLiteral("ending"));
            if (!ending || s.front() != QLatin1String("ending") || !s.isActive(ending) ||
                !ending->maximised || !fills(*ending))
                return false;
            return valid(readDice(s, *ending, endingSet0, endingPipSize)) &&
                   valid(readDice(s, *ending, endingSet1, endingPipSize)) &&
                   !inkOf(s.shot, pxRect(endingScore).translated(origin(*ending))).empty();
        }));
        const Window ending = *last_.form(QStringLiteral("ending"));
        EXPECT(!last_.shows(QStringLiteral("dice2")),
               QStringLiteral("the sheet stays up at game end"));
        const QString seen =
            numbers_.read(last_.shot, pxRect(endingScore).translated(origin(ending)), 12);
        EXPECT(seen == finalScore, QStringLiteral("the game-over screen says the final score was "
                                                  "\"%1\"; the sheet's GRAND TOTAL is \"%2\"")
                                       .arg(seen, finalScore));
        const Dice set0 = readDice(last_, ending, endingSet0, endingPipSize);
        const Dice set1 = readDice(last_, ending, endingSet1, endingPipSize);
        return waitFor(
            QStringLiteral("the game-over dice to roll again"),
            [&](const Snapshot& s) {
                const Window* now = s.form(QStringLiteral("ending"));
                if (!now)
                    return false;
                const Dice a = readDice(s, *now, endingSet0, endingPipSize);
                const Dice b = readDice(s, *now, endingSet1, endingPipSize);
                return valid(a) && valid(b) && (a != set0 || b != set1);
            },
            4000);
    }

    // About... on the first-roll screen's menu bar, the item after File,
    // clicked or reached by its access key: the About box at its place and
    // size, dark blue, in front.
    bool openAbout(bool byKey)
    {
        if (byKey) {
            REQUIRE(key(QStringLiteral("alt+a")));
        } else {
            const Window* roll = last_.form(QStringLiteral("dice"));
            EXPECT(roll, QStringLiteral("the first-roll screen is not up"));
            const QRect bar(roll->client.topLeft(), QSize(300, menuBar()));
            int left = -1, right = -1, gap = 0;
            for (int x = bar.left() + 2; x < bar.right() && (left < 0 || gap < 8); ++x) {
                bool ink = false;
                for (int y = bar.top() + 2; y < bar.bottom() - 1; ++y)
                    ink = ink || dark(last_.shot.pixel(x, y));
                if (ink && left < 0 && gap >= 8 && x > bar.left() + 20)
                    left = x;
                if (ink && left >= 0)
                    right = x;
                gap = ink ? 0 : gap + 1;
            }
            EXPECT(left > 0, QStringLiteral("no second item in the first-roll screen's menu bar"));
            REQUIRE(click({(left + right) / 2, bar.center().y()}));
        }
        const QRect place = pxRect(aboutNormal);
        return waitFor(QStringLiteral("the About box, %1x%2 at %3,%4 in RGB (0, 0, 64)")
                           .arg(place.width())
                           .arg(place.height())
                           .arg(place.x())
                           .arg(place.y()),
                       [&](const Snapshot& s) {
                           const Window* about = s.form(QStringLiteral("about"));
                           return about && s.front() == QLatin1String("about") &&
                                  s.isActive(about) && about->client == place &&
                                  isRgb(s.shot.pixel(at(*about, {20, 300})), 0, 0, 64) &&
                                  isRgb(s.shot.pixel(at(*about, {370, 20})), 0, 0, 64);
                       });
    }

    // One quick turn: Score Your Roll on the first roll, then category n by
    // typing.
    bool quickTurn(int n, Sheet* sheet)
    {
        REQUIRE(press(firstRoll, firstRoll.scoreYourRoll));
        Dice dice{};
        REQUIRE(waitForScoring(&dice, QStringLiteral("after Score Your Roll")));
        EXPECT(!lastBeside_[3] || (dice[3] == lastBeside_[3] && dice[4] == lastBeside_[4]),
               QStringLiteral("the roll changed on its way to the sheet"));
        return score(n, Choose::Type, dice, sheet);
    }

    bool waitForExit(const QString& after)
    {
        if (!game_.waitForFinished(5000))
            return fail(QStringLiteral("the game is still running 5 s after ") + after);
        EXPECT(game_.exitStatus() == QProcess::NormalExit && game_.exitCode() == 0,
               QStringLiteral("the game ended with status %1 after %2")
                   .arg(game_.exitCode())
                   .arg(after));
        return true;
    }

    // The first-roll screen's menu bar, once measured.
    int menuBar() const
    {
        const auto bar = menuBars_.find(QStringLiteral("dice"));
        return bar == menuBars_.end() ? 0 : bar->second;
    }

private:
    Output tool(const QString& program, const QStringList& args) const
    {
        return runTool(x_.env(), program, args);
    }

    std::optional<Window> window(quint32 id) const
    {
        const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
        const Output info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex});
        const Output props =
            tool(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), hex, QStringLiteral("-notype"), QStringLiteral("WM_NAME"),
                  QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_FRAME_EXTENTS")});
        if (!info.ok || !props.ok || !info.text.contains("IsViewable"))
            return std::nullopt;
        Window w;
        w.id = id;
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
            if (text.startsWith(QLatin1String("WM_NAME = \"")))
                w.name = text.mid(11).chopped(1);
            else if (text.startsWith(QLatin1String("_NET_WM_STATE = "))) {
                w.below = text.contains(QLatin1String("_NET_WM_STATE_BELOW"));
                w.maximised = text.contains(QLatin1String("MAXIMIZED_VERT")) &&
                              text.contains(QLatin1String("MAXIMIZED_HORZ"));
            } else if (text.startsWith(QLatin1String("_NET_FRAME_EXTENTS = "))) {
                const QStringList e = text.mid(21).split(QStringLiteral(", "));
                if (e.size() == 4)
                    w.frame = QMargins(e[0].toInt(), e[2].toInt(), e[1].toInt(), e[3].toInt());
            }
        }
        return w;
    }

    // Which form a window is: by its title where it has one, else by what
    // it shows, and by what it showed last while something covers it.
    QString identify(const Snapshot& s, const Window& w)
    {
        QString form;
        if (w.below)
            form = QStringLiteral("back");
        else if (w.name == QLatin1String("Score Sheet"))
            form = QStringLiteral("dice2");
        else if (w.name == QLatin1String("About..."))
            form = QStringLiteral("about");
        else if (w.name == QLatin1String("PENTARO"))
            form = QStringLiteral("message");
        int menuBar = 0;
        if (form.isEmpty() && !s.shot.isNull())
            form = untitledForm(s, w, &menuBar);
        if (form.isEmpty()) {
            const auto it = forms_.find(w.id);
            return it == forms_.end() ? QString() : it->second;
        }
        if (form == QLatin1String("dice2"))
            menuBar = sheetMenuBar(s, w);
        if (menuBar > 0 && !menuBars_.count(form))
            menuBars_[form] = menuBar;
        forms_[w.id] = form;
        return form;
    }

    // The sheet's menu bar: above the top border of "UPPER SECTION".
    static int sheetMenuBar(const Snapshot& s, const Window& w)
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

    XSession& x_;
    QProcess game_;
    Snapshot last_;
    std::map<quint32, QString> forms_;
    std::map<QString, int> menuBars_;
    QString error_;
    Dice lastBeside_{};
    mutable NumberReader numbers_;
};

} // namespace

class RealX : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeGames();
    void closeBoxes_data();
    void closeBoxes();
    void gameOverCloseBox();
    void xServerGoesAway();

private:
    std::unique_ptr<XSession> x_;
};

void RealX::init()
{
    x_ = std::make_unique<XSession>();
    QString why;
    QVERIFY2(x_->start(&why), qPrintable(why));
    for (const auto& [tool, version] :
         {std::pair{"xdotool", "version"}, std::pair{"xprop", "-version"},
          std::pair{"xwininfo", "-version"}, std::pair{"import", "-version"}}) {
        QVERIFY2(runTool(x_->env(), QString::fromLatin1(tool), {QString::fromLatin1(version)}).ok,
                 qPrintable(QStringLiteral("%1 is missing (scripts/setup installs it)")
                                .arg(QString::fromLatin1(tool))));
    }
}

void RealX::cleanup()
{
    x_.reset();
}

#define PLAY(step) QVERIFY2(step, qPrintable(p.error()))

// Two whole games in one run of the program: the first through every path a
// turn can take, the second quickly, then "END".
void RealX::wholeGames()
{
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    PLAY(p.goToGame(false, &dice));
    QVERIFY2(p.menuBar() >= 10, "the first-roll screen shows no menu bar");

    Sheet sheet;
    for (int n = 1; n <= 13; ++n) {
        Dice rolled{};
        Player::Choose how = Player::Choose::Type;
        switch (n) {
        case 1: {
            // Roll Again with nothing ticked is refused and changes nothing.
            PLAY(p.refusal(firstRoll, dice, true));
            // View Scorecard: the empty sheet at its normal size over the
            // roll; its Close comes back to the same roll.
            PLAY(p.press(firstRoll, firstRoll.viewScorecard));
            PLAY(p.waitForViewing(QStringLiteral("dice")));
            QCOMPARE(p.last().form(QStringLiteral("dice2"))->name, QStringLiteral("Score Sheet"));
            PLAY(p.sheetShows(sheet));
            PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetClose)));
            PLAY(p.waitForRollScreen(firstRoll, &rolled, QStringLiteral("after Close")));
            QCOMPARE(diceText(rolled), diceText(dice));
            QVERIFY(!p.last().shows(QStringLiteral("dice2")));
            // The About box from the menu bar, and its Ok.
            PLAY(p.openAbout(false));
            PLAY(p.click(p.centre(*p.last().form(QStringLiteral("about")), aboutOk)));
            PLAY(p.waitForRollScreen(firstRoll, &rolled, QStringLiteral("after the About box")));
            QCOMPARE(diceText(rolled), diceText(dice));
            QVERIFY(!p.last().shows(QStringLiteral("about")));
            // Dice 1 and 3 again, the refusal on the second roll too, then
            // die 2 for the third roll.
            Dice second{};
            PLAY(p.rollAgain(firstRoll, {true, false, true, false, false}, dice, &second));
            PLAY(p.refusal(secondRoll, second, false));
            PLAY(p.rollAgain(secondRoll, {false, true, false, false, false}, second, &rolled));
            break;
        }
        case 2:
            // Straight to scoring; the "2" beside die 2 chooses Twos.
            PLAY(p.press(firstRoll, firstRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            QCOMPARE(diceText(rolled), diceText(dice));
            how = Player::Choose::DieNumber;
            break;
        case 3: {
            // All five again; the sheet viewed over the second roll and shut
            // by the window manager's close box.
            Dice second{};
            PLAY(p.rollAgain(firstRoll, allDice, dice, &second));
            PLAY(p.press(secondRoll, secondRoll.viewScorecard));
            PLAY(p.waitForViewing(QStringLiteral("dice1")));
            PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
            PLAY(p.waitForRollScreen(secondRoll, &rolled, QStringLiteral("after the close box")));
            QCOMPARE(diceText(rolled), diceText(second));
            QVERIFY(!p.last().shows(QStringLiteral("dice2")));
            PLAY(p.press(secondRoll, secondRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            QCOMPARE(diceText(rolled), diceText(second));
            break;
        }
        case 4: {
            Dice second{};
            PLAY(p.rollAgain(firstRoll, {false, false, false, false, true}, dice, &second));
            PLAY(p.rollAgain(secondRoll, {true, true, true, true, false}, second, &rolled));
            break;
        }
        case 5: {
            // The close box does nothing while the roll waits to be scored.
            PLAY(p.press(firstRoll, firstRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
            PLAY(p.stillScoring(5, QStringLiteral("its close box")));
            how = Player::Choose::AsChosen;
            break;
        }
        case 6: {
            // OK with an empty choice box: "Please score your roll.".
            PLAY(p.press(firstRoll, firstRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetOk)));
            PLAY(p.messageBox(QStringLiteral("Please score your roll."), true));
            Dice still{};
            PLAY(p.waitForScoring(&still, QStringLiteral("after the message")));
            QCOMPARE(diceText(still), diceText(rolled));
            break;
        }
        case 7: {
            // "14" names no category: nothing happens, and the sheet takes a
            // real choice afterwards.
            PLAY(p.press(firstRoll, firstRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            PLAY(p.choose(14, Player::Choose::Type));
            PLAY(p.stillScoring(7, QStringLiteral("OK with 14")));
            how = Player::Choose::AsChosen;
            break;
        }
        case 8:
            PLAY(p.press(firstRoll, firstRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            how = Player::Choose::Caption;
            break;
        default: {
            // One die again, then score from the second roll.
            Dice second{};
            DieMask one{};
            one[static_cast<std::size_t>(n % 5)] = true;
            PLAY(p.rollAgain(firstRoll, one, dice, &second));
            PLAY(p.press(secondRoll, secondRoll.scoreYourRoll));
            PLAY(p.waitForScoring(&rolled, QStringLiteral("after Score Your Roll")));
            QCOMPARE(diceText(rolled), diceText(second));
            break;
        }
        }
        PLAY(p.score(n, how, rolled, &sheet));
        if (n == 13)
            break;
        // Out of the sheet by each of its ways in turn.
        const auto leave = std::array{Player::LeaveSheet::CloseButton, Player::LeaveSheet::CloseBox,
                                      Player::LeaveSheet::ClickRollScreen}[std::size_t(n % 3)];
        PLAY(p.leaveSheet(leave, p.lastBeside(), &dice));
    }

    // The finished sheet shows every score; its close box is its Close.
    PLAY(p.sheetShows(sheet));
    const QString grandTotal = p.totalText(5);
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
    PLAY(p.waitForGameOver(grandTotal));

    // Play Again: a fresh title screen, and a second game played quickly.
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("ending")), playAgain)));
    PLAY(p.waitForTitle(QStringLiteral("after Play Again")));
    QCOMPARE(p.last().stack.size(), std::size_t(2));
    PLAY(p.goToGame(true, &dice));
    Sheet second;
    for (int n = 1; n <= 13; ++n)
        PLAY(p.quickTurn(n, &second));
    PLAY(p.sheetShows(second));
    const QString secondTotal = p.totalText(5);
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetGameEndClose)));
    PLAY(p.waitForGameOver(secondTotal));
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("ending")), endButton)));
    PLAY(p.waitForExit(QStringLiteral("END")));
}

// The window manager's close box on each screen that can be reached at once.
void RealX::closeBoxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("ends");
    QTest::newRow("title screen") << QStringLiteral("Form1") << true;
    QTest::newRow("first roll") << QStringLiteral("dice") << true;
    QTest::newRow("second roll") << QStringLiteral("dice1") << true;
    QTest::newRow("About box: as its Ok") << QStringLiteral("about") << false;
    QTest::newRow("sheet while viewing: as its Close") << QStringLiteral("dice2") << false;
}

void RealX::closeBoxes()
{
    QFETCH(QString, screen);
    QFETCH(bool, ends);
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    if (screen != QLatin1String("Form1"))
        PLAY(p.goToGame(false, &dice));
    if (screen == QLatin1String("dice1")) {
        Dice second{};
        PLAY(p.rollAgain(firstRoll, {true, false, false, false, false}, dice, &second));
    } else if (screen == QLatin1String("about")) {
        PLAY(p.openAbout(true));
    } else if (screen == QLatin1String("dice2")) {
        PLAY(p.press(firstRoll, firstRoll.viewScorecard));
    }
    PLAY(p.waitFor(screen + QStringLiteral(" in front"),
                   [&](const Snapshot& s) { return s.front() == screen && s.isActive(s.top()); }));
    PLAY(p.click(p.closeButton(*p.last().top())));
    if (ends) {
        PLAY(p.waitForExit(QStringLiteral("the close box of ") + screen));
        return;
    }
    // Back on the first roll with the same dice; the program goes on.
    Dice after{};
    PLAY(p.waitForRollScreen(firstRoll, &after, QStringLiteral("after the close box")));
    QCOMPARE(diceText(after), diceText(dice));
    QVERIFY(!p.last().shows(screen));
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice")))));
    PLAY(p.waitForExit(QStringLiteral("the first roll's close box")));
}

// A quick game to its end; the game-over screen's close box ends the program.
void RealX::gameOverCloseBox()
{
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    PLAY(p.goToGame(false, &dice));
    Sheet sheet;
    for (int n = 1; n <= 13; ++n)
        PLAY(p.quickTurn(n, &sheet));
    const QString total = p.totalText(5);
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetGameEndClose)));
    PLAY(p.waitForGameOver(total));
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("ending")))));
    PLAY(p.waitForExit(QStringLiteral("the game-over screen's close box")));
}

// The X server dies under the game: it ends instead of hanging.
void RealX::xServerGoesAway()
{
    Player p(*x_);
    PLAY(p.launch());
    x_->server().kill();
    QVERIFY2(p.game().waitForFinished(5000), "the game still runs 5 s after its X server died");
}

int main(int argc, char* argv[])
{
    // The test itself only draws digits and text to compare; it needs no
    // screen of its own, whatever DISPLAY says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RealX test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_real_x.moc"
