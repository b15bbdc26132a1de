// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Player-facing mends: END has the focus on every opening of the game-over
// screen; nothing leaves the player without a way back to the game; Enter
// in the sheet's choice box is OK; a filled category says why it refuses,
// and text that names none asks for a number; and the coach says in words
// what its hints and remarks are about, for the game in which it was asked
// only.
#include "tests/support/program_fixture.h"

#include "core/strategy.h"
#include "screens/coach.h"

#include <QMessageBox>
#include <QPushButton>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// What the message boxes answered so far showed.
struct SeenBoxes {
    // The lists are filled once, here: boxes answered after construction are missing from them, so
    // build this after the press whose boxes are to be checked.
    explicit SeenBoxes(const MessageBoxAnswerer& answerer)
    {
        // With no boxes the loop does nothing: both lists stay empty and clean stays true, which
        // is what a row expecting no message needs.
        for (const MessageBoxAnswerer::Box& box : answerer.boxes) {
            texts << box.text;
            titles << box.title;
            // One OK button, no icon on the box nor on the button, in every box.
            clean = clean && box.buttons == 1 && box.icon == QMessageBox::NoIcon && !box.okHasIcon;
        }
    }
    // texts and titles run in step: the same index in both means the same box, in the order of
    // answerer.boxes.
    QStringList texts;
    QStringList titles;
    // Once one box fails the check this stays false, whatever the later boxes look like.
    bool clean = true;
};

// One whole program with its forms, records, queued dice and answered boxes, all from
// ProgramFixture. Each test makes its own as a local, so nothing carries over from one row to the
// next.
struct MendsGame : ProgramFixture {
    explicit MendsGame(std::shared_ptr<const Strategy> strategy = nullptr)
    {
        // Without a strategy the fixture's own best play is left as it is. The tests that compare
        // the coach's words with figures pass one in, so that they can ask the same object for the
        // expected values.
        if (strategy)
            forms.bestPlay().useStrategy(std::move(strategy));
    }

    // Start-up and "Go to the Game"; the first roll takes these faces.
    screens::FirstRollScreen& go(std::string_view faces)
    {
        // The faces must be queued before the title's button is clicked, because that click leads
        // to the first roll. Later games in the same program repeat only the queueing and the
        // click, since start() is for start-up.
        random.queueFaceDigits(faces);
        forms.start();
        click(control<QPushButton>(forms.title(), "Command1"));
        return firstRoll();
    }
    // Replaces what the choice box holds, by real key presses in its editor. Selecting all and
    // deleting comes first, or the new text would join the old; an empty text therefore just
    // clears the box.
    void type(const QString& text)
    {
        QLineEdit* line = control<QComboBox>(sheet(), "Combo1")->lineEdit();
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
    }
    // Fills every category but 13, then scores the roll as Chance.
    void finishGame()
    {
        // The cells are written straight into the record, past the screens, so a single real
        // scoring is enough to finish the game.
        for (int n = 1; n < chanceCategory; ++n)
            scoreSheet.category(n) = cellText(1);
        // The way to the game-over screen: Command3 opens the sheet for scoring, Command1 is its
        // OK, and the sheet's own Command3 is the Close that a finished game shows. Each press
        // needs the screen the one before it brought up.
        press(firstRoll(), "Command3");
        type(QStringLiteral("13"));
        press(sheet(), "Command1");
        press(sheet(), "Command3");
    }
    // The answer, where there is one, is read from the label named coachLine. Asking also turns on
    // the remarks about later choices in the same game.
    void askCoach(QWidget& form) { QTest::keyClick(&form, Qt::Key_F1); }
};

// The caption the sheet shows for category n, "9. Full House".
QString sheetCaption(screens::ScoreSheetScreen& sheet, int n)
{
    // The dot and the space belong to the prefix: "1. " must not match "10. " to "13. ", which a
    // bare "1" would.
    const QString prefix = QStringLiteral("%1. ").arg(n);
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
        if (label->text().startsWith(prefix))
            return label->text();
    }
    // No label matched. The caller checks for an empty caption before it takes the words out of
    // it.
    return {};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data fills
// the table of rows for the slot of the same name without it.
class TestMends : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the coach tests share one strategy instead of each
    // building its own.
    void initTestCase() { strategy_ = std::make_shared<const Strategy>(); }

    void noFormOffersMinimise();
    void activeFormComesBack_data();
    void activeFormComesBack();
    void enterInTheChoiceBoxIsOk_data();
    void enterInTheChoiceBoxIsOk();
    void filledCategorySaysWhy_data();
    void filledCategorySaysWhy();
    void sheetHintNamesTheCategory_data();
    void sheetHintNamesTheCategory();
    void remarkSaysWhatItIsAbout_data();
    void remarkSaysWhatItIsAbout();
    void remarksEndWithTheGame();
    // Last: it ends the program, and the application's event loops stay
    // told to quit (a message box after it would close at once).
    void endHasTheFocusOnEveryOpening();

private:
    // Const and shared: games hold it while the tests question it directly, so the shown text and
    // the expected figure come from the same object.
    std::shared_ptr<const Strategy> strategy_;
};

// Plays two games to the end in one program, because the second opening of the game-over screen is
// the one where the focus could be left on the button used last.
void TestMends::endHasTheFocusOnEveryOpening()
{
    MendsGame game;
    game.go("12345");
    STEP(game.finishGame());
    // focusWidget() of the form gives the child that holds its focus even when the window is not
    // the active one, so the check does not hang on the desktop's window handling.
    QCOMPARE(game.gameOver().focusWidget(), control<QPushButton>(game.gameOver(), "Command1"));
    // Play Again takes the focus when clicked; the next opening gives it back to END.
    game.random.queueFaceDigits("12345");
    STEP(game.press(game.gameOver(), "Command2"));
    // Play Again leads back to the title of the running program, so only its button is clicked
    // here; go() would start the program a second time.
    game.click(control<QPushButton>(game.forms.title(), "Command1"));
    STEP(game.finishGame());
    QCOMPARE(game.gameOver().focusWidget(), control<QPushButton>(game.gameOver(), "Command1"));
    // The key goes to whatever has the focus and not to END by name, so ending the program shows
    // that the keyboard alone reaches END.
    QTest::keyClick(game.gameOver().focusWidget(), Qt::Key_Space);
    QVERIFY(game.program.ended());
}

void TestMends::noFormOffersMinimise()
{
    MendsGame game;
    game.go("12345");
    game.forms.about();
    game.forms.gameOver();
    game.forms.secondRoll();
    game.forms.sheet();
    // The forms are of different classes, and a braced list in a for loop needs one element type;
    // hence the casts to the common base.
    for (tk::Form* form : {static_cast<tk::Form*>(&game.forms.backdrop()),
                           static_cast<tk::Form*>(&game.forms.firstRoll()),
                           static_cast<tk::Form*>(&game.forms.secondRoll()),
                           static_cast<tk::Form*>(&game.forms.sheet()),
                           static_cast<tk::Form*>(&game.forms.gameOver()),
                           static_cast<tk::Form*>(&game.forms.about())}) {
        QVERIFY2(!(form->windowFlags() & Qt::WindowMinimizeButtonHint),
                 qPrintable(form->objectName()));
    }
    // The sizable forms can still be maximised by the player.
    QVERIFY(game.forms.gameOver().windowFlags() & Qt::WindowMaximizeButtonHint);
}

void TestMends::activeFormComesBack_data()
{
    // viewSheet picks which form is active (the first roll, or the sheet opened by Command2),
    // minimise picks how it is put out of reach, and active is the object name that form must
    // have.
    QTest::addColumn<bool>("viewSheet");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<QString>("active");
    QTest::newRow("backdrop pressed behind the first roll") << false << false << "dice";
    QTest::newRow("first roll minimised") << false << true << "dice";
    QTest::newRow("sheet being viewed minimised") << true << true << "dice2";
    QTest::newRow("backdrop pressed behind the sheet being viewed") << true << false << "dice2";
}

void TestMends::activeFormComesBack()
{
    QFETCH(bool, viewSheet);
    QFETCH(bool, minimise);
    QFETCH(QString, active);
    MendsGame game;
    game.go("12345");
    if (viewSheet)
        STEP(game.press(game.firstRoll(), "Command2"));
    // Taken before the form is disturbed, so the last comparison proves that this very form is
    // active again and not just some form.
    tk::Form* form = game.active();
    QVERIFY(form);
    QCOMPARE(form->objectName(), active);
    if (minimise) {
        // The minimised bit is added to the state in force, so a maximised form is not also made a
        // normal one.
        form->setWindowState(form->windowState() | Qt::WindowMinimized);
    } else {
        // The click is delivered to the backdrop's client area itself, whatever forms lie in front
        // of it on the screen.
        QTest::mouseClick(game.forms.backdrop().client(), Qt::LeftButton, {}, QPoint(2, 2));
    }
    // The form may come back only after further events, so this polls. When the backdrop was
    // pressed the bit was never set and the check passes at once.
    QTRY_VERIFY(!(form->windowState() & Qt::WindowMinimized));
    QVERIFY(form->isVisible());
    QCOMPARE(game.active(), form);
    QVERIFY(game.forms.backdrop().isVisible());
}

void TestMends::enterInTheChoiceBoxIsOk_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // An empty text means that the roll was not scored; the last check of the test reads it that
    // way too.
    QTest::addColumn<QString>("chance"); // the cell afterwards
    QTest::addColumn<QStringList>("boxes");
    // The dice are 12345 in every row, so Chance takes 1 + 2 + 3 + 4 + 5 = 15.
    QTest::newRow("Enter scores") << int(Qt::Key_Return) << "13"
                                  << "15" << QStringList{};
    // The keypad's Enter has a key code of its own, so handling Return alone would leave this row
    // unscored.
    QTest::newRow("keypad Enter scores") << int(Qt::Key_Enter) << "13"
                                         << "15" << QStringList{};
    QTest::newRow("Enter with an empty box asks for a score")
        << int(Qt::Key_Return) << ""
        << "" << QStringList{"Please score your roll."};
    QTest::newRow("Enter on text naming no category asks for a number")
        << int(Qt::Key_Enter) << "x" << ""
        << QStringList{"Type the number of a category, 1 to 13."};
}

void TestMends::enterInTheChoiceBoxIsOk()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, chance);
    QFETCH(QStringList, boxes);
    MendsGame game;
    game.go("12345");
    STEP(game.press(game.firstRoll(), "Command3"));
    game.type(text);
    // A keypad press carries this modifier besides its own key code; the row sends both, as a
    // keyboard does.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Sent to the editor inside the choice box, where the player's typing goes, and not to the
    // form or to OK.
    QTest::keyClick(control<QComboBox>(game.sheet(), "Combo1")->lineEdit(), Qt::Key(key), keypad);
    QCOMPARE(QString::fromStdString(game.scoreSheet.chance), chance);
    const SeenBoxes seen(game.boxes);
    QCOMPARE(seen.texts, boxes);
    // A scoring goes on to the next turn as OK does.
    QCOMPARE(game.forms.firstRoll().isVisible(), !chance.isEmpty());
}

void TestMends::filledCategorySaysWhy_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("cell"); // the category's cell before
    QTest::addColumn<int>("closed12");
    // The dice are chosen so that the refusal cannot come from them alone: 66665 is no five of a
    // kind, 66666 is one.
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // the cell afterwards
    QTest::addColumn<QString>("box");   // what the box said, if one came
    // clang-format off
    QTest::newRow("Fours holding 8") << 4 << "8" << 0 << "44123" << "4" << "8" << "That category already holds a score.";
    // A cell holding "0" is filled just like one holding points; only an empty text is open.
    QTest::newRow("Chance holding 0") << 13 << "0" << 0 << "66665" << "13" << "0" << "That category already holds a score.";
    QTest::newRow("12 holding 50, no five of a kind") << 12 << "50" << 0 << "66665" << "12"
                                                     << "50" << "That category already holds a score.";
    QTest::newRow("12 closed, five of a kind") << 12 << "0" << closed12Marker << "66666"
                                              << "12" << "0" << "That category already holds a score.";
    // The one row that scores: a further five of a kind adds 100 to the 50 already there. The
    // empty last column means that no box may come.
    QTest::newRow("12 holding 50 takes a further five of a kind") << 12 << "50" << 0
                                                                 << "66666" << "12" << "150"
                                                                 << "";
    QTest::newRow("text naming no category asks for a number")
        << 4 << "8" << 0 << "44123" << "four" << "8"
        << "Type the number of a category, 1 to 13.";
    // clang-format on
}

void TestMends::filledCategorySaysWhy()
{
    QFETCH(int, category);
    QFETCH(QString, cell);
    QFETCH(int, closed12);
    QFETCH(QString, dice);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, box);
    MendsGame game;
    // Cell and marker are set before the program starts, and the test relies on start-up leaving
    // them alone: the category has to be filled still when OK is pressed.
    game.scoreSheet.category(category) = cell.toStdString();
    game.state.closed12 = closed12;
    game.go(dice.toStdString());
    STEP(game.press(game.firstRoll(), "Command3"));
    game.type(typed);
    STEP(game.press(game.sheet(), "Command1"));
    QCOMPARE(QString::fromStdString(game.scoreSheet.category(category)), after);
    const SeenBoxes seen(game.boxes);
    // An empty column must become an empty list. QStringList{box} would hold one empty text and
    // never equal the list of no boxes.
    QCOMPARE(seen.texts, box.isEmpty() ? QStringList{} : QStringList{box});
    QCOMPARE(seen.titles, box.isEmpty() ? QStringList{} : QStringList{"PENTARO"});
    QVERIFY(seen.clean);
    // A refusal leaves the sheet up to score, the text as typed.
    if (!box.isEmpty()) {
        QVERIFY(game.sheet().isActiveForm());
        QCOMPARE(control<QComboBox>(game.sheet(), "Combo1")->currentText(), typed);
    }
}

void TestMends::sheetHintNamesTheCategory_data()
{
    // Only the dice are given. The expected category and figure are asked of the strategy in the
    // test, so the rows stay right if its advice changes.
    QTest::addColumn<QString>("dice");
    QTest::newRow("five of a kind") << "44444";
    QTest::newRow("a large straight") << "23456";
    QTest::newRow("a full house") << "22555";
    QTest::newRow("sixes") << "66612";
}

void TestMends::sheetHintNamesTheCategory()
{
    QFETCH(QString, dice);
    MendsGame game(strategy_);
    game.go(dice.toStdString());
    STEP(game.press(game.firstRoll(), "Command3"));
    game.askCoach(game.sheet());
    // Asked with the sheet and state the coach has just used; nothing may be pressed in between,
    // or the two would answer for different positions.
    const CategoryHint hint = strategy_->adviseCategory(game.scoreSheet, game.state);
    // "12. PENTARO" on the sheet: "Best: 12, PENTARO. Best play expects ..."
    const QString caption = sheetCaption(game.sheet(), hint.best);
    // Stops here when no label carries the number, instead of comparing against a sentence with
    // its name left out.
    QVERIFY(!caption.isEmpty());
    const QString words = caption.section(QStringLiteral(". "), 1);
    QCOMPARE(control<QLabel>(game.sheet(), "coachLine")->text(),
             QStringLiteral("Best: %1, %2. Best play expects %3 more points from here")
                 .arg(hint.best)
                 .arg(words)
                 .arg(hint.bestValue, 0, 'f', 1));
}

void TestMends::remarkSaysWhatItIsAbout_data()
{
    QTest::addColumn<QString>("dice");
    // "00000" ticks nothing and so stops, "11111" rolls all five again, and "=7" scores the roll
    // in category 7.
    QTest::addColumn<QString>("choice"); // ticks (die 1 first) or "=n" to score n
    QTest::addColumn<QString>("remark"); // %1 the cost
    QTest::newRow("Score Your Roll") << "11256"
                                     << "00000"
                                     << "Stopping here cost about %1 points";
    QTest::newRow("Roll Again") << "44444"
                                << "11111"
                                << "Rolling those dice again cost about %1 points";
    QTest::newRow("a scoring") << "44444"
                               << "=7"
                               << "Scoring 3 of a kind cost about %1 points";
    QTest::newRow("a scoring into Ones") << "44444"
                                         << "=1"
                                         << "Scoring Ones cost about %1 points";
}

void TestMends::remarkSaysWhatItIsAbout()
{
    QFETCH(QString, dice);
    QFETCH(QString, choice);
    QFETCH(QString, remark);
    MendsGame game(strategy_);
    screens::FirstRollScreen& first = game.go(dice.toStdString());
    // Has to come before the choice: a game in which the coach was never asked shows no remark, as
    // remarksEndWithTheGame checks.
    game.askCoach(first);
    double cost = 0;
    QLabel* line = nullptr;
    if (choice.startsWith(u'=')) {
        STEP(game.press(first, "Command3"));
        const int n = choice.mid(1).toInt();
        // The cost is read before OK is pressed, since scoring fills the cell and moves the turn
        // on. The sheet is still empty, so category n is open and has a cost.
        cost = *strategy_->adviseCategory(game.scoreSheet, game.state).cost(n);
        game.type(QString::number(n));
        // Scoring starts the next turn at once, and its first roll takes these faces. The remark
        // is therefore read on the first roll screen.
        game.random.queueFaceDigits("12345");
        STEP(game.press(game.sheet(), "Command1"));
        line = control<QLabel>(first, "coachLine");
    } else {
        DiceMarks marks{};
        for (std::size_t die = 0; die < 5; ++die)
            marks[die] = choice.at(qsizetype(die)) == u'1';
        cost = *strategy_->adviseReroll(game.scoreSheet, game.state, 2).cost(marks);
        first.setMarks(marks);
        game.random.queueFaceDigits("12345");
        // No die marked means stopping: Command3 goes to the sheet, otherwise Command1 goes to the
        // second roll. The remark is looked for on whichever screen follows.
        const bool stop = rerollMask(marks) == 0;
        STEP(game.press(first, stop ? "Command3" : "Command1"));
        line = control<QLabel>(stop ? static_cast<QWidget&>(game.sheet()) : game.secondRoll(),
                               "coachLine");
    }
    // Checks the row itself: the choice must still be a costly one for the strategy, and the
    // message gives the figure if it is not.
    QVERIFY2(cost > 1.0, qPrintable(QString::number(cost)));
    QCOMPARE(line->text(), remark.arg(cost, 0, 'f', 1));
    // The text alone is not enough, since a hidden label can hold the right words too.
    QVERIFY(!line->isHidden());
}

// The coach is asked in the first game, which New Game then drops; the mistake is made in the
// second.
void TestMends::remarksEndWithTheGame()
{
    MendsGame game(strategy_);
    screens::FirstRollScreen& first = game.go("44444");
    game.askCoach(first);
    STEP(game.chooseMenuItem(first, "fl", "ng"));
    game.random.queueFaceDigits("44444");
    game.click(control<QPushButton>(game.forms.title(), "Command1"));
    // Throwing five of a kind away is costly; this game never asked.
    const DiceMarks all{true, true, true, true, true};
    // The same dice and marks bring a remark in the "Roll Again" row of remarkSaysWhatItIsAbout.
    // With the cost confirmed, a hidden line can only come from the new game not having asked.
    QVERIFY(*strategy_->adviseReroll(game.scoreSheet, game.state, 2).cost(all) > 1.0);
    game.firstRoll().setMarks(all);
    game.random.queueFaceDigits("12356");
    STEP(game.press(game.firstRoll(), "Command1"));
    QVERIFY(control<QLabel>(game.secondRoll(), "coachLine")->isHidden());
}

QTEST_MAIN(TestMends)
#include "tst_mends.moc"
