// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Where forms and controls land on the screen: twips to pixels, controls at
// their design places whatever the window state, the normal state at the
// design place and client size (below any menu bar), the maximised state
// over the screen's available area. Run at device scale 1 and 2: geometry
// is in device-independent pixels either way.
#include "tests/support/quiet_platform.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// A form with one control of every kind the screens are built from, and a
// menu bar when asked for one.
class SampleForm : public tk::Form {
public:
    SampleForm(tk::Program& program, const tk::FormDesign& design, bool withMenu)
        : tk::Form(program, design)
    {
        if (withMenu)
            menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        QWidget* c = client();
        tk::makeLabel(c,
                      {.name = "Corner", .caption = QStringLiteral("1"), .at = {0, 0, 600, 255}});
        tk::makeLabel(c, {.name = "Label1",
                          .caption = QStringLiteral("Hi"),
                          .at = {120, 120, 1200, 255},
                          .back = tk::Colour::rgb(255, 255, 255)});
        tk::makeLabel(c, {.name = "Framed",
                          .caption = QStringLiteral("50"),
                          .at = {120, 480, 1200, 255},
                          .border = true});
        tk::makeLabel(c, {.name = "Wrapped",
                          .caption = QStringLiteral("Game Over"),
                          .at = {1500, 120, 600, 900},
                          .wraps = true});
        tk::makeButton(c, {"Command1", QStringLiteral("OK"), {1500, 1200, 1095, 375}});
        tk::makeCheck(c, {"Check1", QStringLiteral("Die 1"), {120, 900, 975, 255}});
        tk::makeCombo(c, "Combo1", {}, {120, 1300, 1215, 315});
        tk::makeShape(c, QStringLiteral("Shape1"), tk::Shape::Kind::Rectangle,
                      {2040, 240, 852, 1092});
        tk::makeShape(c, QStringLiteral("a1"), tk::Shape::Kind::Circle, {2160, 360, 132, 132},
                      tk::Colour::rgb(0, 0, 0));
        tk::makeHLine(c, "Line1", 120, 2880, 2040);
    }
};

struct Sample {
    const char* name;
    tk::Border border;
    bool menu;
};

tk::FormDesign designOf(const Sample& sample, tk::WindowState state)
{
    // Small enough to fit the offscreen screen at scale 2 (400 x 300).
    return {sample.name, {}, sample.border, {600, 450, 3000, 2250}, tk::Colour::rgb(255, 255, 0),
            state};
}

const Sample samples[] = {
    {"fixed dialog", tk::Border::FixedDialog, false},
    {"fixed single", tk::Border::FixedSingle, false},
    {"sizable", tk::Border::Sizable, false},
    {"with a menu bar", tk::Border::FixedDialog, true},
};

// A maximised form, frame and all, covers this.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

int menuHeight(const tk::Form& form)
{
    return form.menuWidget() ? form.menuWidget()->height() : 0;
}

// The sample design's normal state: 200 x 150 pixels of client area at
// 40, 30 on the screen, below the menu bar if there is one.
void checkNormalPlace(const tk::Form& form)
{
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(form.geometry().topLeft(), screenOrigin + QPoint(40, 30));
    QCOMPARE(form.client()->size(), QSize(200, 150));
    QCOMPARE(form.size(), QSize(200, 150 + menuHeight(form)));
    // The client area starts below the menu bar: a control at 0, 0 is whole.
    QCOMPARE(form.client()->pos(), QPoint(0, menuHeight(form)));
    const auto* corner = form.findChild<QWidget*>(QStringLiteral("Corner"));
    QCOMPARE(corner->mapTo(&form, QPoint(0, 0)), QPoint(0, menuHeight(form)));
}

} // namespace

class TestFormGeometry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twipsToPixels_data();
    void twipsToPixels();
    void controlsKeepTheirTwipsGeometry_data();
    void controlsKeepTheirTwipsGeometry();
    void labelBoxWidensOnlyForItsCaption_data();
    void labelBoxWidensOnlyForItsCaption();
    void normalIsTheDesignPlaceAndClientSize_data();
    void normalIsTheDesignPlaceAndClientSize();
    void maximisedFillsTheAvailableArea_data();
    void maximisedFillsTheAvailableArea();
    void hiddenFormTakesItsStateWhenShown_data();
    void hiddenFormTakesItsStateWhenShown();
    void sizableFormFitsTheScreen_data();
    void sizableFormFitsTheScreen();
    void drawsAtTheScreensScale();
};

void TestFormGeometry::initTestCase()
{
    pentaro::testing::quietPlatformNotices();
}

void TestFormGeometry::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // clang-format off
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("under half a pixel") << 7 << 0;
    QTest::newRow("over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("under one and a half") << 22 << 1;
    QTest::newRow("over one and a half") << 23 << 2;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("pip") << 132 << 9;
    QTest::newRow("game-over pip") << 135 << 9;
    QTest::newRow("die face width") << 852 << 57;
    QTest::newRow("die face height") << 1092 << 73;
    QTest::newRow("title width") << 8160 << 544;
    QTest::newRow("negative, under half") << -7 << 0;
    QTest::newRow("negative, over half") << -8 << -1;
    QTest::newRow("negative pixel") << -15 << -1;
    // clang-format on
}

void TestFormGeometry::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(tk::pixels(twips), pixels);
    QCOMPARE(tk::twips(pixels), pixels * 15);
    const tk::TwipsRect box{twips, twips, twips, twips};
    QCOMPARE(box.toPixels(), QRect(pixels, pixels, pixels, pixels));
    QCOMPARE(box.topLeft(), QPoint(pixels, pixels));
    QCOMPARE(box.size(), QSize(pixels, pixels));
}

void TestFormGeometry::controlsKeepTheirTwipsGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("at");
    // clang-format off
    QTest::newRow("label") << "Label1" << QRect(8, 8, 80, 17);
    QTest::newRow("framed label") << "Framed" << QRect(8, 32, 80, 17);
    QTest::newRow("wrapping label") << "Wrapped" << QRect(100, 8, 40, 60);
    QTest::newRow("button") << "Command1" << QRect(100, 80, 73, 25);
    QTest::newRow("check box") << "Check1" << QRect(8, 60, 65, 17);
    QTest::newRow("choice box") << "Combo1" << QRect(8, 87, 81, 21);
    QTest::newRow("rectangle") << "Shape1" << QRect(136, 16, 57, 73);
    QTest::newRow("circle") << "a1" << QRect(144, 24, 9, 9);
    QTest::newRow("line, x1 to x2, one pixel high") << "Line1" << QRect(8, 136, 184, 1);
    // clang-format on
}

void TestFormGeometry::controlsKeepTheirTwipsGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, at);
    tk::Program program;
    SampleForm form(program, designOf(samples[3], tk::WindowState::Normal), true);
    QWidget* control = form.client()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), at);
    form.show();
    QCOMPARE(control->geometry(), at);
    // Nothing is laid out again: a maximised form shows more of the same.
    form.setState(tk::WindowState::Maximised);
    QCOMPARE(control->geometry(), at);
    form.setState(tk::WindowState::Normal);
    QCOMPARE(control->geometry(), at);
}

void TestFormGeometry::labelBoxWidensOnlyForItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("widens");
    // clang-format off
    QTest::newRow("caption fits") << "Hi" << false << false;
    QTest::newRow("caption too wide") << "Your final score was" << false << true;
    QTest::newRow("too wide, but meant to wrap") << "Your final score was" << true << false;
    // clang-format on
}

void TestFormGeometry::labelBoxWidensOnlyForItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, wraps);
    QFETCH(bool, widens);
    QWidget parent;
    const tk::TwipsRect box{300, 150, 900, 375};
    const QLabel* label = tk::makeLabel(&parent, {.name = "Label2",
                                                  .caption = caption,
                                                  .at = box,
                                                  .font = {"MS Sans Serif", 12},
                                                  .wraps = wraps});
    QCOMPARE(label->pos(), box.topLeft());
    QCOMPARE(label->height(), box.size().height());
    if (widens)
        QVERIFY(label->width() > box.size().width());
    else
        QCOMPARE(label->width(), box.size().width());
    if (!wraps)
        QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->contentsRect().width());
}

void TestFormGeometry::normalIsTheDesignPlaceAndClientSize_data()
{
    QTest::addColumn<int>("sample");
    for (int i = 0; i < int(std::size(samples)); ++i)
        QTest::newRow(samples[i].name) << i;
}

void TestFormGeometry::normalIsTheDesignPlaceAndClientSize()
{
    QFETCH(int, sample);
    tk::Program program;
    SampleForm form(program, designOf(samples[sample], tk::WindowState::Normal),
                    samples[sample].menu);
    form.show();
    checkNormalPlace(form);
    // Back from maximised, the same place and size.
    form.setState(tk::WindowState::Maximised);
    QTRY_COMPARE(form.frameGeometry(), availableArea());
    form.setState(tk::WindowState::Normal);
    checkNormalPlace(form);
    if (samples[sample].menu) {
        QVERIFY(menuHeight(form) > 0);
        QVERIFY(!form.menuWidget()->geometry().intersects(form.client()->geometry()));
    }
}

void TestFormGeometry::maximisedFillsTheAvailableArea_data()
{
    normalIsTheDesignPlaceAndClientSize_data();
}

void TestFormGeometry::maximisedFillsTheAvailableArea()
{
    QFETCH(int, sample);
    tk::Program program;
    SampleForm form(program, designOf(samples[sample], tk::WindowState::Maximised),
                    samples[sample].menu);
    form.show();
    QCOMPARE(form.state(), tk::WindowState::Maximised);
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    QTRY_COMPARE(form.frameGeometry(), availableArea());
    QCOMPARE(form.geometry(), availableArea().marginsRemoved(form.windowHandle()->frameMargins()));
    // The client area grows with the window, still below the menu bar.
    QCOMPARE(form.client()->geometry(),
             QRect(0, menuHeight(form), form.width(), form.height() - menuHeight(form)));
}

void TestFormGeometry::hiddenFormTakesItsStateWhenShown_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("maximiseWhileHidden");
    // clang-format off
    QTest::newRow("never shown, set maximised") << false << true;
    QTest::newRow("never shown, set normal") << false << false;
    QTest::newRow("hidden again, set maximised") << true << true;
    QTest::newRow("hidden again, set normal") << true << false;
    // clang-format on
}

void TestFormGeometry::hiddenFormTakesItsStateWhenShown()
{
    QFETCH(bool, shownBefore);
    QFETCH(bool, maximiseWhileHidden);
    const tk::WindowState from =
        maximiseWhileHidden ? tk::WindowState::Normal : tk::WindowState::Maximised;
    tk::Program program;
    SampleForm form(program, designOf(samples[0], from), false);
    if (shownBefore) {
        form.show();
        form.hide();
    }
    form.setState(maximiseWhileHidden ? tk::WindowState::Maximised : tk::WindowState::Normal);
    QVERIFY(!form.isVisible());
    QVERIFY(program.activeForm() == nullptr);
    form.show();
    QVERIFY(form.isActiveForm());
    if (maximiseWhileHidden) {
        QTRY_COMPARE(form.frameGeometry(), availableArea());
    } else {
        const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
        QCOMPARE(form.geometry(), QRect(origin + QPoint(40, 30), QSize(200, 150)));
    }
}

void TestFormGeometry::sizableFormFitsTheScreen_data()
{
    // A design beyond the screen's room, in pixels past its available area:
    // wider, taller, or placed past its right and bottom edges.
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("largerBy");
    QTest::addColumn<QPoint>("placedPast");
    const int sizable = int(tk::Border::Sizable);
    const int fixed = int(tk::Border::FixedSingle);
    // clang-format off
    QTest::newRow("wider than the screen") << sizable << QSize(100, -200) << QPoint();
    QTest::newRow("taller than the screen") << sizable << QSize(-200, 60) << QPoint();
    QTest::newRow("placed past the edges") << sizable << QSize(-300, -250) << QPoint(400, 300);
    QTest::newRow("a fixed form keeps its design") << fixed << QSize(100, -200) << QPoint();
    // clang-format on
}

// A form the player can resize opens no larger than the screen has room
// for, and within it; a fixed form keeps the place and size it was designed
// with (the game's designed forms all fit).
void TestFormGeometry::sizableFormFitsTheScreen()
{
    QFETCH(int, border);
    QFETCH(QSize, largerBy);
    QFETCH(QPoint, placedPast);
    const QRect room = availableArea();
    const QSize size = room.size() + largerBy;
    const QPoint at = QPoint(20, 10) + placedPast;
    const tk::FormDesign design{"big",
                                {},
                                tk::Border(border),
                                {at.x() * 15, at.y() * 15, size.width() * 15, size.height() * 15},
                                tk::Colour::rgb(255, 255, 0),
                                tk::WindowState::Normal};
    tk::Program program;
    SampleForm form(program, design, false);
    form.show();
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    if (tk::Border(border) != tk::Border::Sizable) {
        QCOMPARE(form.geometry(), QRect(origin + at, size));
        return;
    }
    // Its client area within the room (a window manager's frame, once seen,
    // is kept on the screen too: the form is fitted again then).
    QVERIFY(room.contains(form.geometry()));
    // As much of the design as there is room for.
    QCOMPARE(form.width(), std::min(size.width(), room.width()));
    QCOMPARE(form.height(), std::min(size.height(), room.height()));
}

void TestFormGeometry::drawsAtTheScreensScale()
{
    // QT_SCALE_FACTOR is set by the scaled run of this suite.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    tk::Program program;
    SampleForm form(program, designOf(samples[0], tk::WindowState::Normal), false);
    form.show();
    QCOMPARE(form.devicePixelRatioF(), scale);
    auto* face = form.findChild<QWidget*>(QStringLiteral("Shape1"));
    QCOMPARE(face->size(), QSize(57, 73));
    const QPixmap drawn = face->grab();
    QCOMPARE(drawn.size(), QSize(qRound(57 * scale), qRound(73 * scale)));
}

QTEST_MAIN(TestFormGeometry)
#include "tst_form_geometry.moc"
