// The coach on the play screens: F1 ticks best play's dice or names its
// category and says what it expects, never rolls or scores by itself, and
// once asked for, points out a costly choice once.
#include "tests/support/game_fixture.h"

#include "core/strategy.h"
#include "screens/coach.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"

#include <QLabel>
#include <QSignalSpy>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

QString expectation(double points)
{
    return QStringLiteral("Best play expects %1 more points from here").arg(points, 0, 'f', 1);
}

DiceMarks shownMarks(const screens::RollScreen& screen)
{
    DiceMarks marks{};
    for (int die = 1; die <= 5; ++die)
        marks[std::size_t(die - 1)] = screen.markBox(die)->isChecked();
    return marks;
}

struct CoachGame : GameFixture {
    explicit CoachGame(std::shared_ptr<const Strategy> strategy)
    {
        if (strategy)
            forms.coach().useStrategy(std::move(strategy));
    }

    // The title screen, then the first roll of the given faces.
    screens::FirstRollScreen& firstRoll(std::initializer_list<int> faces)
    {
        forms.start();
        random.queueFaces(faces);
        click(forms.Form1().Command1);
        return forms.dice();
    }

    void tick(screens::RollScreen& screen, const DiceMarks& marks) { screen.setMarks(marks); }
};

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { strategy_ = std::make_shared<const Strategy>(); }

    void silentWithoutF1();
    void firstRollHint_data();
    void firstRollHint();
    void stopClearsTheMarks();
    void secondRollHint();
    void sheetHint();
    void noSheetHintWhileViewing();
    void hintAskedBeforeReady();
    void costlyChoicePointedOutOnce();
    void noRemarkUnlessAsked();

private:
    std::shared_ptr<const Strategy> strategy_;
};

void TestCoach::silentWithoutF1()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({2, 3, 5, 5, 6});
    game.tick(dice, {true, true, false, false, false});
    game.random.queueFaces({5, 1});
    GameFixture::click(dice.Command1);
    GameFixture::click(game.forms.dice1().Command3);
    for (QWidget* form : {static_cast<QWidget*>(&dice), static_cast<QWidget*>(&game.forms.dice1()),
                          static_cast<QWidget*>(&game.forms.dice2())}) {
        auto* line = form->findChild<QLabel*>(QStringLiteral("coachLine"));
        QVERIFY(line);
        QVERIFY2(line->isHidden(), qPrintable(form->objectName()));
    }
    QVERIFY(dice.Command1->toolTip().contains(QLatin1String("F1")));
    QVERIFY(game.forms.dice1().Command1->toolTip().contains(QLatin1String("F1")));
    QVERIFY(game.forms.dice2().Command1->toolTip().contains(QLatin1String("F1")));
}

void TestCoach::firstRollHint_data()
{
    QTest::addColumn<QList<int>>("roll");
    QTest::newRow("a pair of fives") << QList<int>{5, 1, 1, 5, 3};
    QTest::newRow("a low straight") << QList<int>{1, 2, 3, 4, 6};
    QTest::newRow("four sixes") << QList<int>{6, 6, 2, 6, 6};
}

void TestCoach::firstRollHint()
{
    QFETCH(QList<int>, roll);
    CoachGame game(strategy_);
    game.forms.start();
    for (const int face : roll)
        game.random.queueFaces({face});
    GameFixture::click(game.forms.Form1().Command1);
    screens::FirstRollScreen& dice = game.forms.dice();
    const auto before = game.state.dice();
    const int draws = game.random.draws;

    QTest::keyClick(&dice, Qt::Key_F1);

    const RerollHint hint = strategy_->adviseReroll(game.sheet, game.state, 2);
    QCOMPARE(shownMarks(dice), hint.best);
    QCOMPARE(dice.coachLine->text(), expectation(hint.bestValue));
    QVERIFY(!dice.coachLine->isHidden());
    // Advice only: nothing rolled, nothing left the screen.
    QCOMPARE(game.state.dice(), before);
    QCOMPARE(game.random.draws, draws);
    QCOMPARE(game.program.activeForm(), &dice);
}

void TestCoach::stopClearsTheMarks()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    dice.Check1->setChecked(true);
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(shownMarks(dice), DiceMarks{});
    QCOMPARE(dice.focusWidget(), dice.Command3);
}

void TestCoach::secondRollHint()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({1, 2, 3, 6, 6});
    game.tick(dice, {true, true, true, false, false});
    game.random.queueFaces({6, 2, 6});
    GameFixture::click(dice.Command1);
    screens::SecondRollScreen& dice1 = game.forms.dice1();
    QTest::keyClick(&dice1, Qt::Key_F1);
    const RerollHint hint = strategy_->adviseReroll(game.sheet, game.state, 1);
    QCOMPARE(shownMarks(dice1), hint.best);
    QCOMPARE(dice1.coachLine->text(), expectation(hint.bestValue));
}

void TestCoach::sheetHint()
{
    CoachGame game(strategy_);
    game.sheet.chance = "20";
    game.sheet.recomputeTotals();
    screens::FirstRollScreen& dice = game.firstRoll({2, 2, 3, 3, 3});
    GameFixture::click(dice.Command3);
    screens::ScoreSheetScreen& sheet = game.forms.dice2();
    QTest::keyClick(sheet.Combo1, Qt::Key_F1);
    const CategoryHint hint = strategy_->adviseCategory(game.sheet, game.state);
    QVERIFY(hint.best != 0);
    QCOMPARE(sheet.Combo1->currentText(), QString::number(hint.best));
    QCOMPARE(sheet.coachLine->text(),
             QStringLiteral("Best: %1, %2. ").arg(hint.best).arg(screens::categoryName(hint.best)) +
                 expectation(hint.bestValue));
    // The player still presses OK: nothing is scored yet.
    QCOMPARE(game.sheet.category(hint.best), std::string());
    QCOMPARE(game.state.firstRollCount, 1);
}

void TestCoach::noSheetHintWhileViewing()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({2, 2, 3, 3, 3});
    GameFixture::click(dice.Command2);
    screens::ScoreSheetScreen& sheet = game.forms.dice2();
    QTest::keyClick(sheet.Combo1, Qt::Key_F1);
    QCOMPARE(sheet.Combo1->currentText(), QString());
    QVERIFY(sheet.coachLine->isHidden());
}

void TestCoach::hintAskedBeforeReady()
{
    CoachGame game(nullptr);
    screens::FirstRollScreen& dice = game.firstRoll({5, 1, 1, 5, 3});
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(dice.coachLine->text(), QStringLiteral("Working out best play..."));
    QCOMPARE(shownMarks(dice), DiceMarks{});
    QSignalSpy ready(&game.forms.coach(), &screens::Coach::ready);
    QVERIFY(ready.wait(60000));
    const RerollHint hint = strategy_->adviseReroll(game.sheet, game.state, 2);
    QCOMPARE(shownMarks(dice), hint.best);
    QCOMPARE(dice.coachLine->text(), expectation(hint.bestValue));
}

void TestCoach::costlyChoicePointedOutOnce()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    QTest::keyClick(&dice, Qt::Key_F1);
    // Throwing five of a kind away costs far more than a point.
    const DiceMarks all{true, true, true, true, true};
    const double cost = *strategy_->adviseReroll(game.sheet, game.state, 2).cost(all);
    QVERIFY(cost > 1.0);
    game.tick(dice, all);
    game.random.queueFaces({1, 2, 3, 5, 6});
    GameFixture::click(dice.Command1);
    screens::SecondRollScreen& dice1 = game.forms.dice1();
    QCOMPARE(dice1.coachLine->text(),
             QStringLiteral("Rolling those dice again cost about %1 points").arg(cost, 0, 'f', 1));
    QVERIFY(!dice1.coachLine->isHidden());

    // Score it. The next turn opens on five sixes; following best play
    // there (stop and score) draws no remark anywhere.
    GameFixture::click(dice1.Command3);
    game.forms.dice2().Combo1->setEditText(QStringLiteral("13"));
    game.random.queueFaces({6, 6, 6, 6, 6});
    GameFixture::click(game.forms.dice2().Command1);
    GameFixture::click(game.forms.dice2().Command2);
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(shownMarks(dice), DiceMarks{});
    GameFixture::click(dice.Command3);
    QVERIFY(game.forms.dice2().coachLine->isHidden());
}

void TestCoach::noRemarkUnlessAsked()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    game.tick(dice, {true, true, true, true, true});
    game.random.queueFaces({1, 2, 3, 5, 6});
    GameFixture::click(dice.Command1);
    QVERIFY(game.forms.dice1().coachLine->isHidden());
}

QTEST_MAIN(TestCoach)
#include "tst_coach.moc"
