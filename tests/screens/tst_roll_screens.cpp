// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The two roll screens played through their widgets: every road out of them
// within a turn, which box marks which die, why coming back to a roll screen
// never rolls again, the score sheet opened for viewing, and the refusal of
// a Roll Again with nothing ticked.
#include "tests/support/program_fixture.h"

#include <QTest>

using namespace pentaro::testing;

namespace {

// Start-up and Go to the Game on 3 1 4 5 2; for the second-roll screen, die
// 2 is rolled again first and comes up 6.
void reach(ProgramFixture& f, const QString& screen)
{
    // Opens on 31452 and uses five draws. The five faces differ, so a die that moved or was drawn
    // again would show up in the digits.
    f.goToTheGame("31452");
    if (screen == "dice1") {
        // The face has to be queued before the steps, because Command1 draws it while the click is
        // handled. Check1 marks die 2, so 31452 becomes 36452 and the second-roll screen is in
        // front.
        f.random.queueFaceDigits("6");
        f.steps({"dice/Check1", "dice/Command1"});
    }
}

} // namespace

// Each test function runs once per row of its _data partner and builds its own ProgramFixture, so
// no dice, counts or ticks pass from one row to the next. Steps are written "form/control", and
// the forms are known by their object names: dice is the first roll, dice1 the second, dice2 the
// score sheet.
class TestRollScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietPlatformNotices(); }
    void turnRoads_data();
    void turnRoads();
    void enterPressesButtonsNotBoxes_data();
    void enterPressesButtonsNotBoxes();
    void marksPickDice_data();
    void marksPickDice();
    void comingBackNeverRollsAgain_data();
    void comingBackNeverRollsAgain();
    void clickBackAfterViewScorecard_data();
    void clickBackAfterViewScorecard();
    void rollAgainWithNothingTickedIsRefused_data();
    void rollAgainWithNothingTickedIsRefused();
};

// Each row is one road from the title screen, given as the clicks to make and the full picture
// expected after the last one. Adjacent literals such as "31452" "62" join into one string, here
// 3145262: five opening values, then two for the roll again.
void TestRollScreens::turnRoads_data()
{
    QTest::addColumn<QString>("faces"); // every value the generator hands out, in order
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("sheet"); // "scoring", "viewing" or "hidden"
    // This is the mode kept in the state, not whether the sheet can be seen: after a Roll Again on
    // the first roll it is already 1 while the sheet is still hidden.
    QTest::addColumn<int>("sheetMode");
    QTest::addColumn<int>("firstRollCount");
    QTest::addColumn<int>("secondRollCount");
    QTest::addColumn<QString>("dice");
    // A hidden screen counts too, and keeps the dice it last pictured. The sheet is loaded from
    // the start but reads 00000 until it is first opened; dice1 is missing until a Roll Again
    // loads it.
    QTest::addColumn<QStringList>("pips"); // "form=dice" for each loaded screen with dice
    QTest::addColumn<QStringList>("lastActivations"); // raised by the path's last step
    const QString go = "Form1/Command1";

    // clang-format off
    QTest::newRow("title, Go to the Game")
        << "31452" << QStringList{go}
        << "dice" << QStringList{"dice"} << "hidden" << 0 << 1 << 0 << "31452"
        << QStringList{"dice=31452", "dice2=00000"} << QStringList{"dice"};
    // Check5 is die 1 and Check2 is die 3, so the 6 and the 2 turn 31452 into 61252, while the
    // hidden first-roll screen still pictures 31452.
    QTest::newRow("dice, Roll Again with dice 1 and 3 ticked")
        << "31452" "62" << QStringList{go, "dice/Check5", "dice/Check2", "dice/Command1"}
        << "dice1" << QStringList{"dice1"} << "hidden" << 1 << 1 << 1 << "61252"
        << QStringList{"dice=31452", "dice1=61252", "dice2=00000"} << QStringList{"dice1"};
    QTest::newRow("dice, Score Your Roll")
        << "31452" << QStringList{go, "dice/Command3"}
        << "dice2" << QStringList{"dice2"} << "scoring" << 1 << 1 << 0 << "31452"
        << QStringList{"dice=31452", "dice2=31452"} << QStringList{"dice2"};
    // Viewing leaves the roll screen visible behind the sheet, whereas Score Your Roll hides it;
    // that is why two forms are listed here and one in the row above.
    QTest::newRow("dice, View Scorecard")
        << "31452" << QStringList{go, "dice/Command2"}
        << "dice2" << QStringList{"dice", "dice2"} << "viewing" << 0 << 1 << 0 << "31452"
        << QStringList{"dice=31452", "dice2=31452"} << QStringList{"dice2"};
    // The third roll is first seen on the maximised sheet: the second-roll
    // screen, hidden, still pictures the dice before it.
    QTest::newRow("dice1, Roll Again with die 5 ticked")
        << "31452" "6" "5" << QStringList{go, "dice/Check1", "dice/Command1", "dice1/Check4",
                                          "dice1/Command1"}
        << "dice2" << QStringList{"dice2"} << "scoring" << 1 << 1 << 1 << "36455"
        << QStringList{"dice=31452", "dice1=36452", "dice2=36455"} << QStringList{"dice2"};
    QTest::newRow("dice1, Score Your Roll")
        << "31452" "6" << QStringList{go, "dice/Check1", "dice/Command1", "dice1/Command3"}
        << "dice2" << QStringList{"dice2"} << "scoring" << 1 << 1 << 1 << "36452"
        << QStringList{"dice=31452", "dice1=36452", "dice2=36452"} << QStringList{"dice2"};
    // The Roll Again on the way set the mode to 1, so the 0 expected here shows that View
    // Scorecard puts it back.
    QTest::newRow("dice1, View Scorecard")
        << "31452" "6" << QStringList{go, "dice/Check1", "dice/Command1", "dice1/Command2"}
        << "dice2" << QStringList{"dice1", "dice2"} << "viewing" << 0 << 1 << 1 << "36452"
        << QStringList{"dice=31452", "dice1=36452", "dice2=36452"} << QStringList{"dice2"};
    // clang-format on
}

// Plays all but the last step, clears the activation log, then takes the last step, so that the
// log holds just what that step raised. State, windows and pictured dice are then compared with
// the row.
void TestRollScreens::turnRoads()
{
    QFETCH(QString, faces);
    QFETCH(QStringList, path);
    QFETCH(QString, active);
    QFETCH(QStringList, visible);
    QFETCH(QString, sheet);
    QFETCH(int, sheetMode);
    QFETCH(int, firstRollCount);
    QFETCH(int, secondRollCount);
    QFETCH(QString, dice);
    QFETCH(QStringList, pips);
    QFETCH(QStringList, lastActivations);

    ProgramFixture f;
    // All faces are queued at once, before the program starts, and are used up in order by the
    // rolls along the path.
    f.random.queueFaceDigits(faces.toStdString());
    f.forms.start();
    // For the title row the path has a single step, so this part is empty and Go to the Game
    // itself is the step examined.
    f.steps(path.mid(0, path.size() - 1));
    f.activations.clear();
    f.step(path.last());

    QCOMPARE(f.activeForm(), active);
    QCOMPARE(f.visibleForms(), visible);
    QCOMPARE(f.activations, lastActivations);
    QCOMPARE(f.state.sheetMode, sheetMode);
    QCOMPARE(f.state.firstRollCount, firstRollCount);
    QCOMPARE(f.state.secondRollCount, secondRollCount);
    QCOMPARE(diceDigits(f.state), dice);
    // Every value handed out was used, and no more.
    QCOMPARE(f.random.draws, int(faces.size()));
    QCOMPARE(f.random.pending(), std::size_t{0});
    QStringList shown;
    // The lists are compared in order, so the names here must stand in the same order as in the
    // rows' pips column.
    for (const char* name : {"dice", "dice1", "dice2"}) {
        // A form that is not loaded yet comes back null and is left out, so the comparison also
        // checks which screens have been loaded.
        if (f.form(name))
            shown << QString(name) + "=" + f.pips(name);
    }
    QCOMPARE(shown, pips);
    if (sheet != "hidden") {
        QCOMPARE(f.sheetMaximised(), sheet == "scoring");
        QCOMPARE(f.shows(control<QPushButton>(f.sheet(), "Command2")), sheet == "viewing");
        // Command3 is hidden both when viewing and when scoring, unlike Command2, which tells the
        // two apart.
        QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command3")));
    }
}

// Runs nine tick patterns on both roll screens, eighteen cases in all. Starting from 11111 makes
// each changed position point at the die that was rolled. With Check4 and Check5 ticked and faces
// "23", die 1 takes the 2 and die 5 the 3, giving 21113; going by tick order would give 31112.
void TestRollScreens::marksPickDice_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("ticks"); // boxes clicked, in this order
    QTest::addColumn<QString>("faces");     // the values the re-roll draws
    QTest::addColumn<QString>("dice");      // after the re-roll of "11111"

    struct Row {
        const char* name;
        QStringList ticks;
        const char* faces;
        const char* dice;
    };
    // clang-format off
    const Row rows[] = {
        {"Check5 marks die 1", {"Check5"}, "2", "21111"},
        {"Check1 marks die 2", {"Check1"}, "2", "12111"},
        {"Check2 marks die 3", {"Check2"}, "2", "11211"},
        {"Check3 marks die 4", {"Check3"}, "2", "11121"},
        {"Check4 marks die 5", {"Check4"}, "2", "11112"},
        // Values go to the marked dice in die order, whatever the order of the ticks.
        {"dice 5 and 1, die 5 ticked first", {"Check4", "Check5"}, "23", "21113"},
        {"dice 4 and 2, die 4 ticked first", {"Check3", "Check1"}, "23", "12131"},
        {"all five, right to left", {"Check4", "Check3", "Check2", "Check1", "Check5"}, "23456",
         "23456"},
        {"a box ticked twice is clear", {"Check5", "Check1", "Check5"}, "2", "12111"},
    };
    // clang-format on
    for (const char* screen : {"dice", "dice1"}) {
        for (const Row& row : rows) {
            // The screen's name goes into the row's name so that the same pattern has a separate
            // name on each screen.
            QTest::addRow("%s: %s", screen, row.name)
                << screen << row.ticks << row.faces << row.dice;
        }
    }
}

// Ticks the row's boxes, rolls again, and checks both which dice changed and how many values were
// drawn.
void TestRollScreens::marksPickDice()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, ticks);
    QFETCH(QString, faces);
    QFETCH(QString, dice);

    ProgramFixture f;
    f.goToTheGame("11111");
    if (screen == "dice1") {
        // Die 1 is rolled again and comes up 1, so the second-roll screen also starts from 11111
        // and one table of expected dice serves both screens.
        f.random.queueFaceDigits("1");
        f.steps({"dice/Check5", "dice/Command1"});
    }
    QCOMPARE(diceDigits(f.state), "11111");
    f.random.queueFaceDigits(faces.toStdString());
    // Getting here has already drawn five or six values, so only the difference counts. It must
    // equal the number of marked dice: the row that ticks Check5 twice draws one value, for die 2
    // alone.
    const int drawsBefore = f.random.draws;
    for (const QString& box : ticks)
        f.step(screen + "/" + box);
    f.step(screen + "/Command1");

    QCOMPARE(diceDigits(f.state), dice);
    QCOMPARE(f.random.draws - drawsBefore, int(faces.size()));
    // A roll again from the second-roll screen is the turn's last, so it leads to the sheet
    // instead of another roll screen.
    const QString next = screen == "dice" ? "dice1" : "dice2";
    QCOMPARE(f.activeForm(), next);
    QCOMPARE(f.pips(next), dice);
    // The marks are gone once the roll is made, on both screens.
    QCOMPARE(f.ticked(screen), QStringList());
    if (next == "dice1")
        QCOMPARE(f.ticked(next), QStringList());
}

// The count includes the first arrival: one detour gives 2, and viewing the sheet twice gives 3.
// Closing the sheet or the About box hides it, but clicking the roll screen instead leaves it open
// behind, except that dice1 hides the sheet.
void TestRollScreens::comingBackNeverRollsAgain_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("detour"); // from the roll screen and back to it
    QTest::addColumn<int>("count");          // the screen's activations this turn
    QTest::addColumn<bool>("sheetShown");
    QTest::addColumn<bool>("aboutShown");

    // clang-format off
    QTest::newRow("dice: View Scorecard, Close")
        << "dice" << QStringList{"dice/Command2", "dice2/Command2"} << 2 << false << false;
    QTest::newRow("dice: View Scorecard, close box")
        << "dice" << QStringList{"dice/Command2", "dice2/close box"} << 2 << false << false;
    QTest::newRow("dice: View Scorecard, click on dice")
        << "dice" << QStringList{"dice/Command2", "dice/Label6"} << 2 << true << false;
    QTest::newRow("dice: View Scorecard twice")
        << "dice" << QStringList{"dice/Command2", "dice2/Command2", "dice/Command2",
                                 "dice2/Command2"} << 3 << false << false;
    QTest::newRow("dice: About, Ok")
        << "dice" << QStringList{"dice/abt", "about/Command1"} << 2 << false << false;
    QTest::newRow("dice: About, close box")
        << "dice" << QStringList{"dice/abt", "about/close box"} << 2 << false << false;
    QTest::newRow("dice: About, click on dice")
        << "dice" << QStringList{"dice/abt", "dice/Label7"} << 2 << false << true;
    QTest::newRow("dice1: View Scorecard, Close")
        << "dice1" << QStringList{"dice1/Command2", "dice2/Command2"} << 2 << false << false;
    QTest::newRow("dice1: View Scorecard, click on dice1")
        << "dice1" << QStringList{"dice1/Command2", "dice1/Label6"} << 2 << false << false;
    // clang-format on
}

// Leaves the roll screen with two boxes ticked and comes back by the row's detour. The activation
// count goes up, yet the dice stay as they were and nothing is drawn.
void TestRollScreens::comingBackNeverRollsAgain()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, detour);
    QFETCH(int, count);
    QFETCH(bool, sheetShown);
    QFETCH(bool, aboutShown);

    ProgramFixture f;
    reach(f, screen);
    const QString dice = diceDigits(f.state);
    // Two ticks are set, and confirmed on the next line, so that finding none after the detour
    // shows they were cleared.
    f.steps({screen + "/Check5", screen + "/Check3"});
    QCOMPARE(f.ticked(screen), (QStringList{"Check5", "Check3"}));
    const int drawsBefore = f.random.draws;
    f.steps(detour);

    QCOMPARE(f.activeForm(), screen);
    QCOMPARE(f.activations.last(), screen);
    QCOMPARE(screen == "dice" ? f.state.firstRollCount : f.state.secondRollCount, count);
    QCOMPARE(f.random.draws, drawsBefore);
    QCOMPARE(diceDigits(f.state), dice);
    QCOMPARE(f.pips(screen), dice);
    QCOMPARE(f.ticked(screen), QStringList());
    QCOMPARE(f.form("dice2")->isVisible(), sheetShown);
    // The About form is loaded only when asked for, so the null test must come first; the sheet
    // above is loaded at the start and needs none.
    QCOMPARE(f.form("about") && f.form("about")->isVisible(), aboutShown);
}

void TestRollScreens::clickBackAfterViewScorecard_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("sheetStaysOpen");

    QTest::newRow("dice: the sheet stays open behind") << "dice" << true;
    QTest::newRow("dice1: the sheet is hidden") << "dice1" << false;
}

// Clicks the roll screen while the sheet is being viewed, then scores, to show that the detour
// changes neither the dice nor the way to the scoring sheet.
void TestRollScreens::clickBackAfterViewScorecard()
{
    QFETCH(QString, screen);
    QFETCH(bool, sheetStaysOpen);

    ProgramFixture f;
    reach(f, screen);
    const QString dice = diceDigits(f.state);
    f.step(screen + "/Command2");
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(f.visibleForms(), (QStringList{screen, "dice2"}));

    f.step(screen + "/Label7");
    QCOMPARE(f.activeForm(), screen);
    QCOMPARE(f.form("dice2")->isVisible(), sheetStaysOpen);
    QCOMPARE(f.form(screen)->isVisible(), true);
    // Only the first-roll row gets here: on the second roll the sheet is hidden, so there is
    // nothing on it to click.
    if (sheetStaysOpen) {
        // A click on the sheet brings it forward again, still for viewing.
        f.step("dice2/Label10");
        QCOMPARE(f.activeForm(), "dice2");
        QVERIFY(!f.sheetMaximised());
        QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command2")));
    }
    // The turn goes on as if the sheet had never been looked at.
    f.step(screen + "/Command3");
    // The same sheet changes from viewing to scoring: the roll screen goes, the sheet is
    // maximised, Command2 disappears and the mode becomes 1.
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(f.visibleForms(), QStringList{"dice2"});
    QVERIFY(f.sheetMaximised());
    QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command2")));
    QCOMPARE(f.state.sheetMode, 1);
    QCOMPARE(diceDigits(f.state), dice);
    QCOMPARE(f.pips("dice2"), dice);
}

// Three ways to have no box ticked, on each screen: never ticking, ticking the same box twice, and
// coming back from the sheet.
void TestRollScreens::rollAgainWithNothingTickedIsRefused_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("before"); // on the screen, before Roll Again

    QTest::newRow("dice, nothing ticked") << "dice" << QStringList{};
    QTest::newRow("dice, a box ticked and cleared")
        << "dice" << QStringList{"dice/Check5", "dice/Check5"};
    QTest::newRow("dice, after View Scorecard")
        << "dice" << QStringList{"dice/Command2", "dice2/Command2"};
    QTest::newRow("dice1, nothing ticked") << "dice1" << QStringList{};
    QTest::newRow("dice1, a box ticked and cleared")
        << "dice1" << QStringList{"dice1/Check4", "dice1/Check4"};
    // The refusal leaves the viewing mode View Scorecard set.
    QTest::newRow("dice1, after View Scorecard")
        << "dice1" << QStringList{"dice1/Command2", "dice2/Command2"};
}

// Takes a picture of the state, draws, windows and dice before the click and compares it
// afterwards, because the rows arrive with different modes and counts. A refusal may change none
// of them.
void TestRollScreens::rollAgainWithNothingTickedIsRefused()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, before);

    ProgramFixture f;
    reach(f, screen);
    f.steps(before);
    const QList<int> fields = fieldsOf(f.state);
    const int draws = f.random.draws;
    const QStringList visible = f.visibleForms();
    const QString pips = f.pips(screen);
    f.activations.clear();

    // A reference, not a copy, so the count read below includes the box raised by the next step.
    const MessageBoxAnswerer& answerer = f.boxes;
    f.step(screen + "/Command1");

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().title, "PENTARO");
    QCOMPARE(answerer.last().text, "Either change one or more dice or Score your Roll.");
    QCOMPARE(answerer.last().buttons, 1);
    QCOMPARE(answerer.last().icon, QMessageBox::NoIcon);
    QCOMPARE(fieldsOf(f.state), fields);
    QCOMPARE(f.random.draws, draws);
    QCOMPARE(f.visibleForms(), visible);
    QCOMPARE(f.activeForm(), screen);
    // The screen is not activated again when the message closes, so the refusal does not add to
    // its activation count.
    QCOMPARE(f.activations, QStringList());
    QCOMPARE(f.pips(screen), pips);
    QCOMPARE(f.ticked(screen), QStringList());

    // View Scorecard on the same screen still opens the sheet for viewing.
    f.step(screen + "/Command2");
    QCOMPARE(f.activeForm(), "dice2");
    // In the dice1 row with nothing ticked, the mode was still 1 from the earlier Roll Again, so
    // here the change to 0 is View Scorecard's doing.
    QCOMPARE(f.state.sheetMode, 0);
    QVERIFY(!f.sheetMaximised());
    QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command2")));
}

// Enter presses a focused button, but on a focused box it neither toggles the box nor sets off
// Roll Again, so the first-roll screen stays in front.
void TestRollScreens::enterPressesButtonsNotBoxes_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("active"); // after the key
    QTest::addColumn<QStringList>("ticked");
    // Die 1 is ticked first; Enter on a box keeps every tick as it was.
    QTest::newRow("Enter on Roll Again")
        << "Command1" << int(Qt::Key_Return) << "dice1" << QStringList{};
    QTest::newRow("Enter on die 1's box")
        << "Check5" << int(Qt::Key_Return) << "dice" << QStringList{"Check5"};
    QTest::newRow("keypad Enter on die 2's box")
        << "Check1" << int(Qt::Key_Enter) << "dice" << QStringList{"Check5"};
}

void TestRollScreens::enterPressesButtonsNotBoxes()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, active);
    QFETCH(QStringList, ticked);

    ProgramFixture f;
    f.goToTheGame("12345");
    // Without a tick Roll Again would be refused, and Enter on the button could not lead to dice1.
    f.step("dice/Check5");
    f.random.queueFaceDigits("6");
    QWidget* widget = control(f.firstRoll(), focus);
    // Keyboard focus takes effect only in the active window, and activation may arrive later
    // through the event loop, so the test waits for it before setting the focus.
    f.firstRoll().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.firstRoll()));
    widget->setFocus();
    // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, and the main one as
    // Key_Return without it; the simulated key follows that.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(widget, Qt::Key(key), keypad);

    QCOMPARE(f.activeForm(), active);
    // The ticks are compared only when the screen has not changed; in the Roll Again row the
    // ticked column is not used.
    if (active == "dice")
        QCOMPARE(f.ticked("dice"), ticked);
}

QTEST_MAIN(TestRollScreens)
#include "tst_roll_screens.moc"
