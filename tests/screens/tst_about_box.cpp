// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The About box from the first-roll screen: how it opens, what it says,
// how Ok (or its close box) gives the turn back without a new roll, and
// that it stays one window that About... brings to the front again.
#include "tests/support/program_fixture.h"

#include <QPointer>
#include <QScreen>
#include <QStyleOptionButton>

#include <memory>

using namespace pentaro::testing;

// Drives the About box through the real widgets and then compares which form is active, which
// forms are on screen and how many random numbers were drawn. Each test builds its own program,
// starts a game with a known roll and takes its counts just before the action under test, so a
// difference can only come from that action. The helpers make checks of their own, and a failed
// check leaves only the helper, so calls to them go through STEP, which ends the test as well.
class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row too, so contents() starts a new program six times.
    void init() { f = std::make_unique<ProgramFixture>(); }
    // Runs after a failed test as well. Without it init() would build the next fixture while the
    // old one is still alive, since the assignment frees the old one last.
    void cleanup() { f.reset(); }

    void opensInFrontOfTheFirstRoll();
    void contents_data();
    void contents();
    void closingReturnsToTheRoll_data();
    void closingReturnsToTheRoll();
    void aboutAgainBringsItToTheFront();
    void newGameLeavesItOpen();

private:
    // The game's first roll, then About... on its bar.
    void openAbout()
    {
        STEP(f->startGame("35126"));
        STEP(f->clickBarItem(f->firstRoll(), "abt"));
        // Asked before the first call of forms.about(), so that the click has to be what loaded
        // the box.
        QVERIFY(f->forms.about.isLoaded());
        QCOMPARE(f->active(), &f->forms.about());
    }

    std::unique_ptr<ProgramFixture> f;
};

void TestAboutBox::opensInFrontOfTheFirstRoll()
{
    STEP(f->startGame("35126"));
    QVERIFY(!f->forms.about.isLoaded());
    // Taken after the first roll, so the comparison below covers the opening of the box alone.
    const int draws = f->random.draws;
    STEP(f->clickBarItem(f->firstRoll(), "abt"));

    screens::AboutBox& about = f->forms.about();
    QCOMPARE(f->active(), &about);
    QCOMPARE(formsOnScreen(), QStringList({"about", "back", "dice"}));
    QCOMPARE(about.windowTitle(), QString("About..."));
    QCOMPARE(about.state(), tk::WindowState::Normal);
    QVERIFY(!about.isMaximized());
    // 1470, 510 on the screen; a client area of 5790 x 5640 twips.
    const QPoint screen = about.screen()->geometry().topLeft();
    // At 15 twips to the pixel, 1470 and 510 give 98 and 34, and 5790 x 5640 gives 386 x 376.
    // Subtracting the screen's corner keeps the check true on a screen that does not start at 0,0.
    QCOMPARE(about.geometry().topLeft() - screen, QPoint(98, 34));
    QCOMPARE(about.client()->size(), QSize(386, 376));
    QCOMPARE(f->random.draws, draws);
    QCOMPARE(diceDigits(f->state), QString("35126"));
}

void TestAboutBox::contents_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("name")                             << "Label1"   << "Pentaro";
    QTest::newRow("credit")                           << "Label2"   << "Created By:";
    QTest::newRow("author")                           << "Label3"   << "Pentaro Team";
    // The label must match with its blank, while the width check in contents() trims it, as a
    // blank cannot be seen to be cut.
    QTest::newRow("version, with its trailing blank") << "Label4"   << "Ver. 3.0 ";
    QTest::newRow("date")                             << "Label8"   << "Created: April 12, 1997";
    QTest::newRow("button")                           << "Command1" << "&Ok";
    // clang-format on
}

void TestAboutBox::contents()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    STEP(openAbout());
    QWidget* widget = f->control(f->forms.about(), name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());

    // The area the text may fill, in the widget's own coordinates: the style's contents rectangle
    // for a button, contentsRect() for a label.
    QRect room;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        room = label->contentsRect();
    }
    // The "&" of "&Ok" is measured as a character though it is not drawn as one, so the button
    // needs slightly more room here than on screen.
    const QFontMetrics metrics(widget->font());
    QVERIFY2(metrics.horizontalAdvance(text.trimmed()) <= room.width(), "cut at the side");
    // right() is the last column inside the rectangle, so it must stay below the width: in a
    // client 386 wide the last column is 385.
    QVERIFY2(room.translated(widget->pos()).right() < f->forms.about().client()->width(),
             "runs past the box's edge");
}

void TestAboutBox::closingReturnsToTheRoll_data()
{
    QTest::addColumn<bool>("closeBox");

    QTest::newRow("Ok") << false;
    QTest::newRow("the window's close box") << true;
}

void TestAboutBox::closingReturnsToTheRoll()
{
    QFETCH(bool, closeBox);
    STEP(f->startGame("35126"));
    // Marks die 1 and die 4, so that the unticked boxes at the end show a change and not just the
    // starting state.
    f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
    f->click(control<QCheckBox>(f->firstRoll(), "Check3"));
    QVERIFY(control<QCheckBox>(f->firstRoll(), "Check3")->isChecked());
    STEP(f->clickBarItem(f->firstRoll(), "abt"));
    QCOMPARE(f->active(), &f->forms.about());
    // Both counts are taken with the box already open, so they measure only what closing it does.
    const int draws = f->random.draws;
    const std::size_t seeds = f->random.seeds.size();

    if (closeBox)
        f->forms.about().close();
    else
        STEP(f->press(f->forms.about(), "Command1"));

    // Closing hides the box but keeps it loaded; aboutAgainBringsItToTheFront() relies on the same
    // object coming back.
    QVERIFY(f->forms.about.isLoaded());
    QVERIFY(f->forms.about().isHidden());
    // The first-roll screen activates again: it reseeds, but rolls nothing
    // and clears the marks.
    QCOMPARE(f->active(), &f->firstRoll());
    QCOMPARE(f->state.firstRollCount, 2);
    QCOMPARE(f->random.seeds.size(), seeds + 1);
    QCOMPARE(f->random.draws, draws);
    QCOMPARE(diceDigits(f->state), QString("35126"));
    // The line above reads the dice from the game's state, this one from the visible pips, so a
    // screen that was blanked or not redrawn fails here.
    QCOMPARE(shownDigits(f->firstRoll().dieFaces()), QString("35126"));
    for (QCheckBox* mark : {control<QCheckBox>(f->firstRoll(), "Check1"),
                            control<QCheckBox>(f->firstRoll(), "Check2"),
                            control<QCheckBox>(f->firstRoll(), "Check3"),
                            control<QCheckBox>(f->firstRoll(), "Check4"),
                            control<QCheckBox>(f->firstRoll(), "Check5")})
        QVERIFY2(!mark->isChecked(), qPrintable(mark->objectName()));
    QCOMPARE(formsOnScreen(), QStringList({"back", "dice"}));
}

void TestAboutBox::aboutAgainBringsItToTheFront()
{
    STEP(openAbout());
    // A QPointer turns null when its object is deleted. Checking it before comparing addresses
    // rules out a new box that happens to sit at the old one's address.
    const QPointer<screens::AboutBox> box = &f->forms.about();
    // A click on a plain label brings the first-roll screen forward while the box stays open,
    // which also shows that the box does not block the other forms.
    f->click(f->control(f->firstRoll(), "Label6"));
    QCOMPARE(f->active(), &f->firstRoll());
    QVERIFY(box->isVisible());
    const int draws = f->random.draws;

    STEP(f->clickBarItem(f->firstRoll(), "abt"));
    QVERIFY(box);
    QCOMPARE(&f->forms.about(), box.data());
    QCOMPARE(f->active(), box.data());
    // The program's own record of the active form is right at once, but the window system reports
    // activation through the event loop, so this comparison retries.
    QTRY_COMPARE(QApplication::activeWindow(), box.data());
    QCOMPARE(formsOnScreen(), QStringList({"about", "back", "dice"}));
    QCOMPARE(f->random.draws, draws);

    // Hidden by Ok, the same box comes back by the next About...
    STEP(f->press(*box, "Command1"));
    STEP(f->clickBarItem(f->firstRoll(), "abt"));
    QCOMPARE(&f->forms.about(), box.data());
    QCOMPARE(f->active(), box.data());
}

void TestAboutBox::newGameLeavesItOpen()
{
    STEP(openAbout());
    f->click(f->control(f->firstRoll(), "Label6"));
    QCOMPARE(f->active(), &f->firstRoll());
    STEP(f->chooseMenuItem(f->firstRoll(), "fl", "ng"));

    QCOMPARE(f->active(), &f->forms.title());
    // The first-roll screen has left and the box has not. The capital letter puts "Form1" ahead of
    // the lower-case names.
    QCOMPARE(formsOnScreen(), QStringList({"Form1", "about", "back"}));
    // Its Ok still only hides it, and hands back to the title screen.
    STEP(f->press(f->forms.about(), "Command1"));
    QCOMPARE(f->active(), &f->forms.title());
    QCOMPARE(formsOnScreen(), QStringList({"Form1", "back"}));
}

// Makes the QApplication that the widgets need before the first fixture is built.
QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
