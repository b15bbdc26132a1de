// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Which form is in front and which has the keyboard, under several window
// managers: openbox, metacity, weston's (a Wayland desktop running the game
// through its X server, where another program cannot read the screen: its
// screenshot tool does), and twm for the basics. Each keeps its own rules
// for where a new window goes, what it raises, and whom it gives the
// keyboard; the game is to be in front and have the keyboard where it
// decides, whatever they are.
//
// Read from the X server, not from the game: the stacking of the top-level
// windows, the window with the input focus, the window manager's active
// window, and the screen's pixels. Where a typed key lands is seen by its
// effect: a key on the title screen starts the game; "1" and Enter on the
// scoring sheet score Ones; Space after the scoring would tick a die on the
// roll screen behind the sheet if that screen had the keyboard.
//
// The window managers place windows their own way (metacity keeps a window
// below its title bar's height), so the checks use the windows' places as
// the X server reports them. PENTARO_BINARY in the environment runs another
// build of the game.
#include "tests/system/x_layout.h"
#include "tests/system/x_session.h"

#include <QtTest>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

using namespace pentaro::realx;

namespace {

// A window of the game as the X server sees it.
struct GameWindow {
    quint32 id = 0;
    QString name;
    QRect client; // on the screen
};

// What the screen shows, front first.
struct View {
    std::vector<GameWindow> stack; // the game's windows on the screen, front first
    quint32 focus = 0;             // the X input focus
    quint32 active = 0;            // _NET_ACTIVE_WINDOW, where there is one
    QImage shot;

    const GameWindow* front() const { return stack.empty() ? nullptr : &stack.front(); }
    const GameWindow* named(const QString& name) const
    {
        for (const GameWindow& w : stack) {
            if (w.name == name)
                return &w;
        }
        return nullptr;
    }
    // The pixel at p of the window, if no window of the game in front of it
    // covers it.
    std::optional<QRgb> pixel(const GameWindow& w, QPoint p) const
    {
        const QPoint at = w.client.topLeft() + p;
        for (const GameWindow& other : stack) {
            if (other.id == w.id)
                break;
            if (other.client.contains(at))
                return std::nullopt;
        }
        if (shot.isNull() || !shot.rect().contains(at))
            return std::nullopt;
        return shot.pixel(at);
    }
    bool shows(const GameWindow& w, QPoint p, QColor colour) const
    {
        const std::optional<QRgb> c = pixel(w, p);
        return c && QColor(*c) == colour;
    }
};

const QColor navy(0, 0, 128);
// The roll screens' and the sheet's menu bar, as Qt draws it in the
// session's fonts.
constexpr int menuBar = 19;
const QSize sheetNormalSize(265, 455);

class Screen {
public:
    explicit Screen(const XSession& x)
        : x_(x)
    {
    }

    View look() const
    {
        View v;
        for (const quint32 top : children(0))
            if (std::optional<GameWindow> w = gameWindowIn(top))
                v.stack.push_back(*w);
        v.focus = focusWindow();
        const QString active =
            text(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        v.active = id.match(active).captured().toUInt(nullptr, 16);
        v.shot = screenshot();
        return v;
    }

    // Whether a part of the window (in its own coordinates) is on the screen
    // as the window itself holds it: at the window's place, or, where the
    // screen is a compositor's that places windows its own way, anywhere.
    bool seen(const View& v, const GameWindow& w, const QRect& part) const
    {
        const Output own =
            runTool(x_.env(), QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("0x%1").arg(w.id, 0, 16),
                     QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("png:-")});
        const QImage patch =
            QImage::fromData(own.text, "PNG").convertToFormat(QImage::Format_RGB32).copy(part);
        if (patch.isNull() || v.shot.isNull())
            return false;
        if (x_.waylandDisplay().isEmpty())
            return v.shot.copy(part.translated(w.client.topLeft())) == patch;
        return contains(v.shot, patch);
    }

    // Whether the focus is in the window (or in one of its children).
    bool hasKeyboard(const View& v, const GameWindow& w) const
    {
        for (quint32 at = v.focus; at; at = parentOf(at)) {
            if (at == w.id)
                return true;
        }
        return false;
    }

private:
    QString text(const QString& tool, const QStringList& args) const
    {
        return QString::fromLocal8Bit(runTool(x_.env(), tool, args).text);
    }

    // The children of a window (0: the root), front first.
    std::vector<quint32> children(quint32 window) const
    {
        const QStringList which =
            window ? QStringList{QStringLiteral("-id"), QStringLiteral("0x%1").arg(window, 0, 16)}
                   : QStringList{QStringLiteral("-root")};
        const QString out =
            text(QStringLiteral("xwininfo"), which + QStringList{QStringLiteral("-children")});
        std::vector<quint32> ids;
        // "N children:" or "1 child:", then one line each.
        static const QRegularExpression heading(QStringLiteral("\\d+ child(ren)?:"));
        static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "),
                                              QRegularExpression::MultilineOption);
        const QRegularExpressionMatch list = heading.match(out);
        if (!list.hasMatch())
            return ids;
        for (auto m = child.globalMatch(out.mid(list.capturedEnd())); m.hasNext();)
            ids.push_back(m.next().captured(1).toUInt(nullptr, 16));
        return ids;
    }

    quint32 parentOf(quint32 window) const
    {
        const QString out = text(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-id"), QStringLiteral("0x%1").arg(window, 0, 16),
                                  QStringLiteral("-tree")});
        static const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
        return parent.match(out).captured(1).toUInt(nullptr, 16);
    }

    // The game's viewable window at the top level or one below it (in the
    // window manager's frame).
    std::optional<GameWindow> gameWindowIn(quint32 top) const
    {
        std::vector<quint32> candidates{top};
        const std::vector<quint32> inside = children(top);
        candidates.insert(candidates.end(), inside.begin(), inside.end());
        for (const quint32 id : candidates) {
            const QString hex = QStringLiteral("0x%1").arg(id, 0, 16);
            const QString props = text(QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), hex, QStringLiteral("-notype"),
                                        QStringLiteral("WM_CLASS"), QStringLiteral("WM_NAME")});
            if (!props.contains(QLatin1String("\"pentaro\"")))
                continue;
            const QString info = text(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex});
            if (!info.contains(QLatin1String("IsViewable")))
                return std::nullopt;
            const auto number = [&info](const char* label) {
                const QRegularExpression pattern(QString::fromLatin1(label) +
                                                 QStringLiteral(":\\s*(-?\\d+)"));
                return pattern.match(info).captured(1).toInt();
            };
            static const QRegularExpression name(QStringLiteral("WM_NAME = \"(.*)\""));
            return GameWindow{id, name.match(props).captured(1),
                              QRect(number("Absolute upper-left X"),
                                    number("Absolute upper-left Y"), number("Width"),
                                    number("Height"))};
        }
        return std::nullopt;
    }

    quint32 focusWindow() const
    {
        return text(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
            .trimmed()
            .toUInt();
    }

    QImage screenshot() const
    {
        if (x_.waylandDisplay().isEmpty()) {
            const Output shot =
                runTool(x_.env(), QStringLiteral("import"),
                        {QStringLiteral("-window"), QStringLiteral("root"),
                         QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("png:-")});
            return QImage::fromData(shot.text, "PNG").convertToFormat(QImage::Format_RGB32);
        }
        // The compositor's screen, by its own tool, in a folder of its own.
        QTemporaryDir folder;
        QProcessEnvironment env = x_.env();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), x_.waylandDisplay());
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.setWorkingDirectory(folder.path());
        tool.start(QStringLiteral("weston-screenshooter"), {});
        if (!tool.waitForFinished(10000))
            stopProcess(tool);
        const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        return shots.isEmpty()
                   ? QImage()
                   : QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
    }

    static bool contains(const QImage& screen, const QImage& patch)
    {
        const auto rowBytes = std::size_t(patch.width()) * 4;
        for (int y = 0; y + patch.height() <= screen.height(); ++y) {
            for (int x = 0; x + patch.width() <= screen.width(); ++x) {
                bool same = true;
                for (int row = 0; row < patch.height() && same; ++row)
                    same = std::memcmp(screen.constScanLine(y + row) + std::size_t(x) * 4,
                                       patch.constScanLine(row), rowBytes) == 0;
                if (same)
                    return true;
            }
        }
        return false;
    }

    const XSession& x_;
};

// Distinctive parts of the forms, in their windows' coordinates: the
// title's "Welcome", the first roll's die 5, the sheet's "UPPER SECTION".
const QRect welcome(px(2400), px(480), 200, 50);
const QRect dieFive(px(6720) - 4, menuBar + px(1800) - 4, px(faceWidth) + 8, 40);
const QRect upperSection(px(captionLeft) - 4, menuBar + px(200), 120, 24);

} // namespace

class WindowManagers : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void frontAndKeyboard_data();
    void frontAndKeyboard();

private:
    bool waitFor(const QString& what, const std::function<bool(const View&)>& condition);
    bool key(const QString& name);
    bool click(const GameWindow& w, QPoint p);

    std::unique_ptr<XSession> x_;
    std::unique_ptr<Screen> screen_;
    View last_;
    QString error_;
};

void WindowManagers::cleanup()
{
    screen_.reset();
    x_.reset();
}

bool WindowManagers::waitFor(const QString& what, const std::function<bool(const View&)>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        last_ = screen_->look();
        if (condition(last_))
            return true;
        QThread::msleep(100);
    }
    QString windows;
    for (const GameWindow& w : last_.stack)
        windows +=
            QStringLiteral("\n   0x%1 \"%2\" %3x%4+%5+%6%7")
                .arg(w.id, 0, 16)
                .arg(w.name)
                .arg(w.client.width())
                .arg(w.client.height())
                .arg(w.client.x())
                .arg(w.client.y())
                .arg(screen_->hasKeyboard(last_, w) ? QStringLiteral(" keyboard") : QString());
    const QString shot = QDir::temp().filePath(QStringLiteral("wm-fail-%1-%2.png")
                                                   .arg(QLatin1String(QTest::currentDataTag()))
                                                   .arg(QCoreApplication::applicationPid()));
    last_.shot.save(shot);
    error_ = QStringLiteral("timed out waiting for %1; the game's windows, front first:%2\n   "
                            "focus 0x%3, active 0x%4; screenshot %5")
                 .arg(what, windows)
                 .arg(last_.focus, 0, 16)
                 .arg(last_.active, 0, 16)
                 .arg(shot);
    return false;
}

bool WindowManagers::key(const QString& name)
{
    return runTool(x_->env(), QStringLiteral("xdotool"), {QStringLiteral("key"), name}).ok;
}

bool WindowManagers::click(const GameWindow& w, QPoint p)
{
    const QPoint at = w.client.topLeft() + p;
    return runTool(x_->env(), QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
        .ok;
}

void WindowManagers::frontAndKeyboard_data()
{
    QTest::addColumn<QString>("manager");
    // Whether it gives the keyboard to the window a program asks for, and
    // names that window its active one (EWMH). twm gives it to the window
    // under the pointer; weston with no keyboard (headless) to none.
    QTest::addColumn<bool>("givesKeyboard");
    // Whether the game is played by keys (weston's X server takes no
    // pointer from another program) or by clicks.
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("openbox") << QStringLiteral("openbox") << true << false;
    QTest::newRow("metacity") << QStringLiteral("metacity") << true << false;
    QTest::newRow("weston") << QStringLiteral("weston") << false << true;
    QTest::newRow("twm") << QStringLiteral("twm") << false << false;
}

#define CHECK(step) QVERIFY2(step, qPrintable(error_))

void WindowManagers::frontAndKeyboard()
{
    QFETCH(QString, manager);
    QFETCH(bool, givesKeyboard);
    QFETCH(bool, byKeys);
    if (QStandardPaths::findExecutable(manager).isEmpty())
        QSKIP(qPrintable(manager + QStringLiteral(" is not installed")));
    x_ = std::make_unique<XSession>();
    QString why;
    QVERIFY2(x_->start(&why, manager), qPrintable(why));
    screen_ = std::make_unique<Screen>(*x_);

    QProcess game;
    QProcessEnvironment env = x_->env();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game.setProcessEnvironment(env);
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setStandardErrorFile(QProcess::nullDevice());
    const QString binary = qEnvironmentVariable("PENTARO_BINARY", QStringLiteral(PENTARO_BINARY));
    game.start(binary, {});
    QVERIFY2(game.waitForStarted(5000), qPrintable(binary));
    const auto keyboardAt = [this, givesKeyboard](const View& v, const GameWindow& w) {
        return !givesKeyboard || (screen_->hasKeyboard(v, w) && v.active == w.id);
    };

    // The title screen in front of the navy backdrop, with the keyboard.
    quint32 title = 0;
    CHECK(
        waitFor(QStringLiteral("the title screen in front, with the keyboard"), [&](const View& v) {
            const GameWindow* front = v.front();
            if (!front || v.stack.size() != 2 || !keyboardAt(v, *front))
                return false;
            title = front->id;
            // Its greeting on the screen; the backdrop, navy, is behind.
            return screen_->seen(v, *front, welcome) && !v.shows(v.stack[1], {10, 10}, navy);
        }));
    // Any key on the title screen goes to the game; where the keyboard is
    // not the program's to ask for, the button.
    const GameWindow titleWindow = *last_.front();
    if (givesKeyboard || byKeys)
        QVERIFY(key(QStringLiteral("x")));
    else
        CHECK(click(titleWindow, centreOf(goToTheGame)));
    GameWindow roll;
    CHECK(waitFor(QStringLiteral("the first roll in front, with the keyboard"), [&](const View& v) {
        const GameWindow* front = v.front();
        if (!front || front->id == title || front->name != QLatin1String(" ") ||
            !keyboardAt(v, *front))
            return false;
        roll = *front;
        return v.stack.size() == 2 && screen_->seen(v, *front, dieFive);
    }));

    // Score Your Roll (by keys: back from Die 1, which has the keyboard, to
    // the last of the buttons): the sheet in front, and the keys typed
    // reach it.
    if (byKeys) {
        QVERIFY(key(QStringLiteral("shift+Tab")));
        QVERIFY(key(QStringLiteral("space")));
    } else {
        CHECK(click(roll, QPoint(0, menuBar) + centreOf(firstRoll.scoreYourRoll)));
    }
    CHECK(waitFor(QStringLiteral("the scoring sheet in front, with the keyboard"),
                  [&](const View& v) {
                      const GameWindow* front = v.front();
                      return front && front->name == QLatin1String("Score Sheet") &&
                             front->client.width() > sheetNormalSize.width() &&
                             keyboardAt(v, *front) && screen_->seen(v, *front, upperSection);
                  }));
    if (givesKeyboard || byKeys) {
        QVERIFY(key(QStringLiteral("1")));
        QVERIFY(key(QStringLiteral("Return")));
    } else {
        // The caption of Ones chooses it; then OK.
        const GameWindow sheet = *last_.front();
        CHECK(click(sheet, QPoint(0, menuBar) +
                               centreOf({captionLeft, categoryTop[1], captionWidth, rowHeight})));
        QThread::msleep(300);
        CHECK(click(sheet, QPoint(0, menuBar) + centreOf(sheetOk)));
    }

    // After the scoring: the sheet at its normal size in front of the next
    // roll, with the keyboard.
    GameWindow next;
    CHECK(waitFor(QStringLiteral("the sheet at its normal size in front of the next roll, with "
                                 "the keyboard"),
                  [&](const View& v) {
                      const GameWindow* front = v.front();
                      if (!front || front->name != QLatin1String("Score Sheet") ||
                          front->client.size() != sheetNormalSize || !keyboardAt(v, *front) ||
                          v.stack.size() != 3)
                          return false;
                      next = v.stack[1];
                      return next.name == QLatin1String(" ") &&
                             screen_->seen(v, *front, upperSection) &&
                             screen_->seen(v, next, dieFive);
                  }));
    // Space lands on the sheet, on its Close, which has the keyboard after a
    // scoring: the sheet goes, and the roll screen comes in front again with
    // the keyboard. On the roll screen behind, Space would tick the box that
    // has the keyboard there (Die 1) and leave the sheet in front.
    if (!givesKeyboard) {
        stopProcess(game);
        return;
    }
    QVERIFY(key(QStringLiteral("space")));
    CHECK(waitFor(
        QStringLiteral("the roll screen in front again, with the keyboard"), [&](const View& v) {
            const GameWindow* front = v.front();
            return front && front->id == next.id && v.stack.size() == 2 && keyboardAt(v, *front);
        }));
    stopProcess(game);
}

int main(int argc, char* argv[])
{
    // The test draws nothing: it needs no screen of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    WindowManagers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_managers.moc"
