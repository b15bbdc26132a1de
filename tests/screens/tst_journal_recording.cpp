// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The journal of play as the screens record it: each action of the player
// (and each tick the coach makes) is one entry, in the order it happened,
// and replaying a game's entries gives back what the forms hold.
#include "tests/support/program_fixture.h"

#include "core/game_journal.h"
#include "core/strategy.h"
#include "screens/coach.h"

#include <QMenu>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// Drives the real forms with short texts such as "dice/Check5" and looks at the journal entries
// that result. JournalGame turns a text into queued faces, a key press, a menu choice or a click;
// the screens then write to the journal, which the tests read as action names, as whole entries,
// or through replay(). Replayed games are held against both the score sheet and the cells on
// screen. Faces have to be queued before the action that rolls them, and a list of actions ends at
// its first failure. One Strategy, built before the first test, serves all the games.
QString nameOf(PlayAction action)
{
    switch (action) {
    case PlayAction::NewGame:
        return QStringLiteral("NewGame");
    case PlayAction::Roll:
        return QStringLiteral("Roll");
    case PlayAction::Reroll:
        return QStringLiteral("Reroll");
    case PlayAction::Stop:
        return QStringLiteral("Stop");
    case PlayAction::Score:
        return QStringLiteral("Score");
    case PlayAction::Refusal:
        return QStringLiteral("Refusal");
    case PlayAction::Marks:
        return QStringLiteral("Marks");
    case PlayAction::CoachHint:
        return QStringLiteral("CoachHint");
    case PlayAction::Abandon:
        return QStringLiteral("Abandon");
    case PlayAction::SheetOpened:
        return QStringLiteral("SheetOpened");
    case PlayAction::SheetClosed:
        return QStringLiteral("SheetClosed");
    case PlayAction::SheetBehind:
        return QStringLiteral("SheetBehind");
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new action. A value outside the cases comes back as "?", which no expected list
    // contains.
    return QStringLiteral("?");
}

// Keeps the order and drops times, dice and marks, so a failed comparison prints readable names.
// entriesCarryWhatHappened() checks the other fields.
QStringList actionsOf(const std::vector<JournalEntry>& entries)
{
    QStringList names;
    for (const JournalEntry& e : entries)
        names << nameOf(e.action);
    return names;
}

// Turns a digit into its value by subtracting '0', so "31452" gives 3, 1, 4, 5, 2. The length is
// not checked: the text must hold at least one digit for each die.
Dice diceOf(std::string_view digits)
{
    Dice dice{};
    for (std::size_t i = 0; i < dice.size(); ++i)
        dice[i] = std::int16_t(digits[i] - '0');
    return dice;
}

// The fixture with a coach that can answer and a small language of actions on top of the fixture's
// own step().
struct JournalGame : ProgramFixture {
    explicit JournalGame(std::shared_ptr<const Strategy> strategy)
    {
        forms.bestPlay().useStrategy(std::move(strategy));
    }

    // As ProgramFixture::step; also "form/F1" asks the coach there, "form/New
    // Game" chooses it from the File menu, and "+62" queues the faces the
    // next roll takes.
    void act(const QString& what)
    {
        if (what.startsWith(u'+')) {
            // The text after the plus sign is one digit per die about to be rolled: "+66" serves
            // two ticked dice, "+66666" a whole first roll.
            random.queueFaceDigits(what.mid(1).toStdString());
        } else if (what.endsWith(QStringLiteral("/F1"))) {
            // The part before the slash names the form, so "dice1/F1" sends the key to dice1.
            QTest::keyClick(form(what.section(u'/', 0, 0)), Qt::Key_F1);
        } else if (what.endsWith(QStringLiteral("/New Game"))) {
            chooseNewGame(*form(what.section(u'/', 0, 0)));
        } else {
            step(what);
        }
    }
    static void chooseNewGame(tk::Form& form)
    {
        QMenuBar* bar = form.menuBar();
        auto* file = bar->findChild<QMenu*>(QStringLiteral("fl"));
        QVERIFY(file);
        // The menu is worked with real mouse clicks. actionGeometry() is in the coordinates of the
        // bar, and further down of the menu, so its centre can be clicked as it is.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        // The entry can be clicked only once the popup is on screen, and the popup must be gone
        // again before the next action clicks on a form.
        QTRY_VERIFY(file->isVisible());
        auto* item = file->findChild<QAction*>(QStringLiteral("ng"));
        QVERIFY(item);
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
        QTRY_VERIFY(!file->isVisible());
    }
    void acts(const QStringList& list)
    {
        for (const QString& what : list) {
            // A failed check inside act() returns from that helper only. Without the test below,
            // the remaining actions would go on clicking at forms that are not in the expected
            // state.
            act(what);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // What the replayed journal and the forms hold must agree.
    void checkReplayAgrees(TurnStage stage)
    {
        // The sheet is compared twice, with the stored cells and with the cells shown, so a form
        // that lags behind its data fails as well. The caller supplies the stage, since it knows
        // which roll its last action led to.
        const ReplayedGame replayed = replay(journal.currentGame());
        QCOMPARE(cellsOf(replayed.sheet), cellsOf(scoreSheet));
        QCOMPARE(cellsOf(replayed.sheet), shownCells());
        QCOMPARE(replayed.dice, state.dice());
        QCOMPARE(replayed.closed12, state.closed12);
        QCOMPARE(replayed.stage, stage);
        QCOMPARE(replayed.finished, scoreSheet.isComplete());
    }
};

} // namespace

class TestJournalRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        // initTestCase() runs once before all tests. The strategy is const, so the games can share
        // it without changing it for one another.
        strategy_ = std::make_shared<const Strategy>();
    }

    void recordsEachAction_data();
    void recordsEachAction();
    void entriesCarryWhatHappened();
    void replayOfAWholeGameMatchesTheForms();
    void replayAfterNewGameMidTurnMatchesTheForms();

private:
    std::shared_ptr<const Strategy> strategy_;
};

// Each expected list begins with NewGame and Roll, which come from goToTheGame() in the test and
// not from the row's actions.
void TestJournalRecording::recordsEachAction_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    // clang-format off
    QTest::newRow("Go to the Game begins a game with its first roll")
        << QStringList{} << QStringList{"NewGame", "Roll"};
    // The faces are queued before the OK because that click both scores and rolls the next turn:
    // Score, Roll, and then SheetOpened, as the sheet stays in front.
    QTest::newRow("Score Your Roll, then a scoring opens the next turn")
        << QStringList{"dice/Command3", "+22222", "dice2/Combo1=13", "dice2/Command1"}
        << QStringList{"NewGame", "Roll", "Stop", "Score", "Roll", "SheetOpened"};
    // One face is queued per reroll because one die is ticked each time. After the second reroll
    // the sheet follows by itself, so Score comes with no Stop before it.
    QTest::newRow("ticks and both rolls again")
        << QStringList{"dice/Check5", "+6", "dice/Command1", "dice1/Check1", "+6",
                       "dice1/Command1", "dice2/Combo1=6", "dice2/Command1"}
        << QStringList{"NewGame", "Roll", "Marks", "Reroll", "Marks", "Reroll", "Score",
                       "Roll", "SheetOpened"};
    QTest::newRow("ticking and unticking is two changes")
        << QStringList{"dice/Check2", "dice/Check2"}
        << QStringList{"NewGame", "Roll", "Marks", "Marks"};
    QTest::newRow("roll again with no tick records nothing")
        << QStringList{"dice/Command1"} << QStringList{"NewGame", "Roll"};
    // Closing the sheet removes the tick set earlier, and that removal is a change of its own: a
    // second Marks after SheetClosed.
    QTest::newRow("coming back from the sheet clears the ticks")
        << QStringList{"dice/Check5", "dice/Command2", "dice2/Command2"}
        << QStringList{"NewGame", "Roll", "Marks", "SheetOpened", "SheetClosed", "Marks"};
    // The second label click finds the first roll already in front and adds nothing, so there is
    // one SheetBehind for two clicks.
    QTest::newRow("the first roll clicked in front of the sheet, and the sheet again")
        << QStringList{"dice/Command2", "dice/Label6", "dice/Label7", "dice/Command2"}
        << QStringList{"NewGame", "Roll", "SheetOpened", "SheetBehind", "SheetOpened"};
    // On the second roll the same kind of click closes the sheet instead of putting it behind. No
    // Marks follows, as nothing was ticked after the reroll.
    QTest::newRow("a click back on the second roll puts the sheet away")
        << QStringList{"dice/Check5", "+6", "dice/Command1", "dice1/Command2", "dice1/Label6"}
        << QStringList{"NewGame", "Roll", "Marks", "Reroll", "SheetOpened", "SheetClosed"};
    // The scoring leaves the sheet in front of the new roll, so the next press on the first roll
    // gives SheetBehind before Stop. The last OK adds no entry after Refusal.
    QTest::newRow("a filled category refuses; text naming none is not recorded")
        << QStringList{"dice/Command3", "+31452", "dice2/Combo1=13", "dice2/Command1",
                       "dice/Command3", "dice2/Combo1=13", "dice2/Command1",
                       "dice2/Combo1=\b\bx", "dice2/Command1"}
        << QStringList{"NewGame", "Roll", "Stop", "Score", "Roll", "SheetOpened", "SheetBehind",
                       "Stop", "Refusal"};
    // With 44444 the first hint ticks nothing. Rerolling the first die into a 1 gives 14444, and
    // there the hint is followed by Marks, the coach's own tick.
    QTest::newRow("F1 on each screen; the coach's ticks are recorded too")
        << QStringList{"dice/F1", "dice/Check5", "+1", "dice/Command1", "dice1/F1",
                       "dice1/Command3", "dice2/F1"}
        << QStringList{"NewGame", "Roll", "CoachHint", "Marks", "Reroll", "CoachHint",
                       "Marks", "Stop", "CoachHint"};
    QTest::newRow("New Game mid-turn abandons the game; the next begins at Go to the Game")
        << QStringList{"dice/Check5", "dice/New Game", "+66666", "Form1/Command1"}
        << QStringList{"NewGame", "Roll", "Marks", "Abandon", "NewGame", "Roll"};
    // clang-format on
}

void TestJournalRecording::recordsEachAction()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    JournalGame f(strategy_);
    f.goToTheGame("44444");
    f.acts(actions);
    // The whole list is compared, so an entry too many fails just like a missing one.
    QCOMPARE(actionsOf(f.journal.entries()), expected);
}

void TestJournalRecording::entriesCarryWhatHappened()
{
    JournalGame f(strategy_);
    // Set before the game begins, because the NewGame entry already takes a time.
    f.wallClock.step = 10;
    f.goToTheGame("31452");
    // Check5 stands for the first die and Check2 for the third, so the two queued sixes turn 31452
    // into 61652.
    f.acts({"dice/Check5", "dice/Check2", "+66", "dice/Command1", "dice1/Command3",
            "dice2/Combo1=3", "+12345", "dice2/Command1"});
    // Nine entries are expected and the clock moves on by 10 at each, so it now stands 90 past the
    // first: the entries run from t0 to t0 + 80.
    const std::int64_t t0 = f.wallClock.now - 9 * f.wallClock.step;
    // Fields not named keep their defaults, so an entry without marks expects none. Reroll still
    // carries the ticks that chose the dice, with the new faces; the Stop after it has no ticks
    // left.
    const std::vector<JournalEntry> expected = {
        {.action = PlayAction::NewGame, .atMs = t0},
        {.action = PlayAction::Roll, .atMs = t0 + 10, .dice = diceOf("31452"), .rollsLeft = 2},
        {.action = PlayAction::Marks,
         .atMs = t0 + 20,
         .dice = diceOf("31452"),
         .marks = {true, false, false, false, false},
         .rollsLeft = 2},
        {.action = PlayAction::Marks,
         .atMs = t0 + 30,
         .dice = diceOf("31452"),
         .marks = {true, false, true, false, false},
         .rollsLeft = 2},
        {.action = PlayAction::Reroll,
         .atMs = t0 + 40,
         .dice = diceOf("61652"),
         .marks = {true, false, true, false, false},
         .rollsLeft = 1},
        {.action = PlayAction::Stop, .atMs = t0 + 50, .dice = diceOf("61652"), .rollsLeft = 1},
        // No three in the dice: category 3 takes 0 points.
        {.action = PlayAction::Score,
         .atMs = t0 + 60,
         .dice = diceOf("61652"),
         .choice = "3",
         .category = 3,
         .points = 0},
        {.action = PlayAction::Roll, .atMs = t0 + 70, .dice = diceOf("12345"), .rollsLeft = 2},
        // The sheet stays in front of the new roll, to be looked at.
        {.action = PlayAction::SheetOpened,
         .atMs = t0 + 80,
         .dice = diceOf("12345"),
         .rollsLeft = 2},
    };
    // The lengths must agree before the loop indexes both lists; the message of a failure is then
    // the position of the entry that differs.
    QCOMPARE(f.journal.entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(f.journal.entries()[i] == expected[i], qPrintable(QString::number(i)));
}

void TestJournalRecording::replayOfAWholeGameMatchesTheForms()
{
    JournalGame f(strategy_);
    f.goToTheGame("66666");
    // Each turn's actions end with the OK that scores it, after queueing the
    // next turn's first roll.
    const QStringList turns[] = {
        {"dice/Command3", "dice2/Combo1=12", "+55555"},
        {"dice/Command3", "dice2/Combo1=12", "+11234"},
        {"dice/Check5", "+5", "dice/Command1", "dice1/Command3", "dice2/Combo1=10", "+11123"},
        {"dice/Command3", "dice2/Combo1=1", "+22216"},
        {"dice/Command3", "dice2/Combo1=2", "+33312"},
        {"dice/Command3", "dice2/Combo1=3", "+44412"},
        {"dice/Command3", "dice2/Combo1=4", "+55512"},
        {"dice/Command3", "dice2/Combo1=5", "+66612"},
        {"dice/Command3", "dice2/Combo1=6", "+33345"},
        {"dice/Command3", "dice2/Combo1=7", "+44442"},
        {"dice/Command3", "dice2/Combo1=8", "+22333"},
        {"dice/Command3", "dice2/Combo1=9", "+12345"},
        {"dice/Command3", "dice2/Combo1=11", "+65432"},
        {"dice/Check5", "+1", "dice/Command1", "dice1/Check1", "+2", "dice1/Command1",
         "dice2/Combo1=13"},
    };
    for (const QStringList& turn : turns) {
        f.acts(turn);
        // This click scores the turn and rolls the next with the faces queued just before. The
        // last turn queues none, as a complete sheet leads to no further roll.
        f.step("dice2/Command1");
        if (QTest::currentTestFailed())
            return;
        // Checked after every turn and not just at the end, so a replay that goes wrong is caught
        // at the turn where it happens.
        f.checkReplayAgrees(f.scoreSheet.isComplete() ? TurnStage::NotStarted
                                                      : TurnStage::FirstRoll);
    }
    QVERIFY(f.scoreSheet.isComplete());
    // Category 12 is scored twice, with 66666 for 50 and with 55555 for 100 more. That is why
    // there are fourteen turns for thirteen categories.
    QCOMPARE(f.scoreSheet.pentaro, std::string("150"));
    // The upper turns bring three of each face: 3+6+9+12+15+18 = 63, enough for the bonus.
    QCOMPARE(f.scoreSheet.bonus, std::string("35"));
    const ReplayedGame replayed = replay(f.journal.currentGame());
    QVERIFY(replayed.finished);
    QCOMPARE(replayed.sheet.gt, f.scoreSheet.gt);
    // The points of the scorings add up to the grand total.
    std::int64_t points = 0;
    // The sum works out only if the 35 of the bonus and the extra 100 are counted in the points of
    // the scorings that earned them, and the other entries hold 0.
    for (const JournalEntry& e : f.journal.currentGame())
        points += e.points;
    QCOMPARE(points, cellValue(f.scoreSheet.gt));
    f.step("dice2/Command3");
    QCOMPARE(control<QLabel>(f.forms.gameOver(), "gt")->text(),
             QString::fromStdString(replayed.sheet.gt));
}

void TestJournalRecording::replayAfterNewGameMidTurnMatchesTheForms()
{
    JournalGame f(strategy_);
    f.goToTheGame("12345");
    // One turn is scored in category 11 and the next is broken off after its reroll. The last two
    // actions queue 44412 and begin the new game with it.
    f.acts({"dice/Command3", "dice2/Combo1=11", "+33312", "dice2/Command1", "dice/Check5", "+3",
            "dice/Command1", "dice1/New Game", "+44412", "Form1/Command1"});
    f.checkReplayAgrees(TurnStage::FirstRoll);
    // The journal still holds the abandoned game, but its score in category 11 must not reach the
    // replay of the current one.
    QCOMPARE(cellsOf(replay(f.journal.currentGame()).sheet), cellsOf(ScoreSheet{}));
    f.acts({"dice/Check4", "+4", "dice/Command1"});
    f.checkReplayAgrees(TurnStage::SecondRoll);
    f.acts({"dice1/Command3", "dice2/Combo1=4", "+66666", "dice2/Command1"});
    f.checkReplayAgrees(TurnStage::FirstRoll);
    // 44412 has three fours and the reroll adds a fourth: 4 × 4 = 16.
    QCOMPARE(f.scoreSheet.four, std::string("16"));
}

// Supplies main() with a QApplication, which the forms need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestJournalRecording)
#include "tst_journal_recording.moc"
