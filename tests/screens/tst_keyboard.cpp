// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game by keyboard: each screen opens with the keyboard on its first
// sensible control and the focus mark drawn at once, a mark that stands out
// against the screen; Tab goes left to right as the screen reads and never
// reaches a control outside the window; Escape closes the windows that are
// only looked at; Ctrl+N and Ctrl+Q start a new game and leave.
#include "tests/support/program_fixture.h"

#include "toolkit/accessibility.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <functional>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

using Bring = std::function<void(ProgramFixture&)>;

// How the player reaches each screen.
const std::map<QString, Bring>& reachable()
{
    static const std::map<QString, Bring> list = {
        {"title", [](ProgramFixture& f) { f.forms.start(); }},
        {"first roll", [](ProgramFixture& f) { f.goToTheGame("12345"); }},
        {"second roll",
         [](ProgramFixture& f) {
             f.goToTheGame("12345");
             f.random.queueFaceDigits("6");
             f.steps({"dice/Check5", "dice/Command1"});
         }},
        {"sheet scoring", [](ProgramFixture& f) { f.scoreFirstRoll("12345"); }},
        {"sheet viewing",
         [](ProgramFixture& f) {
             f.goToTheGame("12345");
             f.step("dice/Command2");
         }},
        {"sheet after a scoring",
         [](ProgramFixture& f) {
             f.goToTheGame("12345");
             f.random.queueFaceDigits("66666");
             f.scoreAs(f.firstRoll(), "13");
         }},
        {"next turn",
         [](ProgramFixture& f) {
             f.goToTheGame("12345");
             f.random.queueFaceDigits("66666");
             f.scoreAs(f.firstRoll(), "13");
             f.press(f.sheet(), "Command2");
         }},
        {"finished sheet",
         [](ProgramFixture& f) {
             f.startGame("12345");
             f.fillAllBut(
                 13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
             f.scoreAs(f.firstRoll(), "13");
         }},
        {"game over", [](ProgramFixture& f) { f.reachGameOver("12345", "11111", "22222"); }},
        {"About",
         [](ProgramFixture& f) {
             f.goToTheGame("12345");
             f.clickBarItem(f.firstRoll(), "abt");
         }},
    };
    return list;
}

// The control with the keyboard: the active form's focus widget (the
// offscreen platform may not have made the window active yet).
QWidget* keyboard(const ProgramFixture& f)
{
    return f.active() ? f.active()->focusWidget() : nullptr;
}

QString focusName(const ProgramFixture& f)
{
    const QWidget* focus = keyboard(f);
    return focus ? focus->window()->objectName() + u'/' + focus->objectName() : QString();
}

// The controls Tab visits from the focused one until it comes back round.
QStringList tabChain(const ProgramFixture& f)
{
    QStringList chain;
    for (int i = 0; i < 20 && keyboard(f); ++i) {
        const QString name = focusName(f);
        if (chain.contains(name))
            break;
        chain << name;
        QTest::keyClick(keyboard(f), Qt::Key_Tab);
    }
    return chain;
}

// The colours the style's focus mark is drawn in over a background.
QList<QColor> focusMarkColours(const QWidget& control, const QColor& background)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(background);
    QStyleOptionFocusRect option;
    option.initFrom(&control);
    option.rect = QRect(2, 2, 36, 16);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.palette.setColor(QPalette::Window, background);
    QPainter painter(&image);
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
    painter.end();
    QList<QColor> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != background && !colours.contains(c))
                colours << c;
        }
    }
    return colours;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void focusOnOpening_data();
    void focusOnOpening();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void escape_data();
    void escape();
    void shortcuts_data();
    void shortcuts();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void focusMarkDrawnAtOnce();
};

void TestKeyboard::focusOnOpening_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    QTest::newRow("title") << "title"
                           << "Form1/Command1";
    QTest::newRow("first roll: die 1") << "first roll"
                                       << "dice/Check5";
    QTest::newRow("second roll: die 1") << "second roll"
                                        << "dice1/Check5";
    QTest::newRow("sheet scoring: the choice") << "sheet scoring"
                                               << "dice2/Combo1";
    QTest::newRow("sheet viewing: Close") << "sheet viewing"
                                          << "dice2/Command2";
    QTest::newRow("after a scoring: Close") << "sheet after a scoring"
                                            << "dice2/Command2";
    QTest::newRow("the next turn: die 1") << "next turn"
                                          << "dice/Check5";
    QTest::newRow("finished sheet: its Close") << "finished sheet"
                                               << "dice2/Command3";
    QTest::newRow("game over: END") << "game over"
                                    << "ending/Command1";
    QTest::newRow("About: Ok") << "About"
                               << "about/Command1";
}

void TestKeyboard::focusOnOpening()
{
    QFETCH(QString, screen);
    QFETCH(QString, focus);
    ProgramFixture f;
    STEP(reachable().at(screen)(f));
    QCOMPARE(focusName(f), focus);
    // The keyboard is where the player sees it: in the active window and
    // inside its visible part.
    const QWidget* widget = keyboard(f);
    QCOMPARE(widget->window(), f.active());
    const QRect inWindow(widget->mapTo(widget->window(), QPoint()), widget->size());
    QVERIFY2(widget->window()->rect().contains(inWindow), qPrintable(focus));
}

void TestKeyboard::tabFollowsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("chain");
    const QStringList roll = {"Check5", "Check1",   "Check2",   "Check3",
                              "Check4", "Command2", "Command1", "Command3"};
    const auto in = [](const QString& form, const QStringList& names) {
        QStringList chain;
        for (const QString& name : names)
            chain << form + u'/' + name;
        return chain;
    };
    // Die 1 to die 5, then the buttons as they stand: View Scorecard, Roll
    // Again, Score Your Roll.
    QTest::newRow("first roll") << "first roll" << in("dice", roll);
    QTest::newRow("second roll") << "second roll" << in("dice1", roll);
    QTest::newRow("sheet scoring") << "sheet scoring" << in("dice2", {"Combo1", "Command1"});
    // Looked at only, the sheet offers its Close alone: the choice and OK
    // lie beyond the window's edge.
    QTest::newRow("sheet viewing") << "sheet viewing" << in("dice2", {"Command2"});
    QTest::newRow("finished sheet") << "finished sheet" << in("dice2", {"Command3"});
    QTest::newRow("game over") << "game over" << in("ending", {"Command1", "Command2", "review"});
}

void TestKeyboard::tabFollowsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, chain);
    ProgramFixture f;
    STEP(reachable().at(screen)(f));
    QCOMPARE(tabChain(f), chain);
}

void TestKeyboard::escape_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("closes About") << "About"
                                  << "dice" << QStringList{"dice"};
    QTest::newRow("closes the sheet looked at") << "sheet viewing"
                                                << "dice" << QStringList{"dice"};
    QTest::newRow("closes the sheet after a scoring") << "sheet after a scoring"
                                                      << "dice" << QStringList{"dice"};
    QTest::newRow("leaves the sheet up to score") << "sheet scoring"
                                                  << "dice2" << QStringList{"dice2"};
    QTest::newRow("leaves the finished sheet") << "finished sheet"
                                               << "dice2" << QStringList{"dice2"};
    QTest::newRow("leaves the game over screen") << "game over"
                                                 << "ending" << QStringList{"ending"};
}

void TestKeyboard::escape()
{
    QFETCH(QString, screen);
    QFETCH(QString, active);
    QFETCH(QStringList, visible);
    ProgramFixture f;
    STEP(reachable().at(screen)(f));
    QTest::keyClick(keyboard(f), Qt::Key_Escape);
    QCOMPARE(f.activeForm(), active);
    QCOMPARE(f.visibleForms(), visible);
    QCOMPARE(f.boxes.count(), 0);
}

void TestKeyboard::shortcuts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("quit");
    for (const char* screen : {"first roll", "second roll", "sheet scoring", "sheet viewing"}) {
        QTest::addRow("Ctrl+N on %s", screen) << screen << false;
        QTest::addRow("Ctrl+Q on %s", screen) << screen << true;
    }
}

void TestKeyboard::shortcuts()
{
    QFETCH(QString, screen);
    QFETCH(bool, quit);
    ProgramFixture f;
    STEP(reachable().at(screen)(f));
    // Shortcuts answer in the window the desktop has made active.
    f.active()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.active()));
    QTest::keyClick(keyboard(f), quit ? Qt::Key_Q : Qt::Key_N, Qt::ControlModifier);
    if (quit) {
        QVERIFY(f.program.ended());
        QCOMPARE(f.visibleForms(), QStringList());
    } else {
        QCOMPARE(f.activeForm(), "Form1");
        QCOMPARE(f.visibleForms(), QStringList{"Form1"});
        QCOMPARE(focusName(f), "Form1/Command1");
    }
}

void TestKeyboard::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("form");
    QTest::newRow("first roll, white") << "first roll"
                                       << "dice";
    QTest::newRow("second roll, window background") << "second roll"
                                                    << "dice1";
    QTest::newRow("title, yellow") << "title"
                                   << "Form1";
    QTest::newRow("About, dark blue") << "About"
                                      << "about";
    QTest::newRow("game over, window background") << "game over"
                                                  << "ending";
}

void TestKeyboard::focusMarkStandsOut()
{
    QFETCH(QString, screen);
    QFETCH(QString, form);
    ProgramFixture f;
    STEP(reachable().at(screen)(f));
    QWidget* window = f.form(form);
    const QColor background = window->palette().color(QPalette::Window);
    const QList<QColor> mark = focusMarkColours(*keyboard(f), background);
    QVERIFY(!mark.isEmpty());
    // The mark's own colour (the strongest of its pixels) stands 3:1 apart.
    double best = 0;
    for (const QColor& c : mark)
        best = std::max(best, tk::contrastRatio(c, background));
    QVERIFY2(best >= tk::markContrast, qPrintable(QString::number(best)));
}

void TestKeyboard::focusMarkDrawnAtOnce()
{
    // No Tab pressed: the box that has the keyboard shows the mark as the
    // screen opens.
    ProgramFixture f;
    f.goToTheGame("12345");
    auto* die1 = control<QCheckBox>(f.firstRoll(), "Check5");
    QCOMPARE(keyboard(f), die1);
    f.firstRoll().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.firstRoll()));
    QVERIFY(f.firstRoll().testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage focused = die1->grab().toImage();
    QTest::keyClick(die1, Qt::Key_Tab);
    QVERIFY(keyboard(f) != die1);
    const QImage unfocused = die1->grab().toImage();
    // What the keyboard adds is the mark: a line round the caption.
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            marked += focused.pixelColor(x, y) != unfocused.pixelColor(x, y);
    }
    QVERIFY2(marked > 2 * die1->fontMetrics().height(), qPrintable(QString::number(marked)));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
