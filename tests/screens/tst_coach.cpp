// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The coach on the play screens: F1 ticks best play's dice or names its
// category and says what it expects, never rolls or scores by itself, and
// once asked for, points out a costly choice once.
#include "tests/support/core_fixtures.h"
#include "tests/support/program_fixture.h"

#include "core/game_review.h"
#include "core/strategy.h"
#include "screens/coach.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"

#include <QLabel>
#include <QLineEdit>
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
    return {control<QCheckBox>(screen, "Check5")->isChecked(),
            control<QCheckBox>(screen, "Check1")->isChecked(),
            control<QCheckBox>(screen, "Check2")->isChecked(),
            control<QCheckBox>(screen, "Check3")->isChecked(),
            control<QCheckBox>(screen, "Check4")->isChecked()};
}

struct CoachGame : ProgramFixture {
    explicit CoachGame(std::shared_ptr<const Strategy> strategy)
    {
        if (strategy)
            forms.bestPlay().useStrategy(std::move(strategy));
    }

    // The title screen, then the first roll of the given faces.
    screens::FirstRollScreen& firstRoll(std::initializer_list<int> faces)
    {
        forms.start();
        random.queueFaces(faces);
        click(control<QPushButton>(forms.title(), "Command1"));
        return forms.firstRoll();
    }

    void tick(screens::RollScreen& screen, const DiceMarks& marks) { screen.setMarks(marks); }

    // The fixture's steps, and "File > New Game" chosen on the active form.
    void play(const QStringList& what)
    {
        for (const QString& one : what) {
            if (one == u"File > New Game")
                chooseMenuItem(*active(), "fl", "ng");
            else
                step(one);
        }
    }
};

// Every first roll, as faces in ascending order: the 252 different ones.
std::vector<std::array<int, 5>> everyRoll()
{
    std::vector<std::array<int, 5>> rolls;
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = b; c <= 6; ++c)
                for (int d = c; d <= 6; ++d)
                    for (int e = d; e <= 6; ++e)
                        rolls.push_back({a, b, c, d, e});
    return rolls;
}

// Clicks the mark boxes whose tick differs from the marks wanted.
void markAs(QWidget& screen, const DiceMarks& wanted)
{
    for (int die = 1; die <= 5; ++die) {
        auto* box = control<QCheckBox>(screen, markBoxes.at(die - 1));
        if (box->isChecked() != wanted[static_cast<std::size_t>(die - 1)])
            ProgramFixture::click(box);
    }
}

// A first roll on an empty sheet and a choice on it that best play rates
// below itself, but by less than the coach's one point: a set of dice to
// roll again, or a category to score.
struct CheapChoice {
    std::array<int, 5> roll{};
    DiceMarks marks{};
    int category = 0;
    double cost = 0.0;
};

// What the review calls a small slip, by the cost as it writes it.
bool isCheap(const std::optional<double>& cost)
{
    return cost && classOfCost(*cost) == ChoiceClass::SmallSlip;
}

// Under a point, but written "1.0": the review calls it a mistake.
bool isWrittenAsAPoint(const std::optional<double>& cost)
{
    return cost && *cost < smallSlipLimit && classOfCost(*cost) == ChoiceClass::Mistake;
}

// The first choice on a first roll whose cost the predicate takes.
template <class Predicate>
std::optional<CheapChoice> findChoice(const Strategy& strategy, bool scoring, Predicate wanted)
{
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state{random, clock};
    const ScoreSheet sheet;
    for (const auto& roll : everyRoll()) {
        setDice(state, QStringLiteral("%1%2%3%4%5")
                           .arg(roll[0])
                           .arg(roll[1])
                           .arg(roll[2])
                           .arg(roll[3])
                           .arg(roll[4]));
        state.firstRollCount = 1;
        if (scoring) {
            const CategoryHint hint = strategy.adviseCategory(sheet, state);
            for (int n = 1; n <= categoryCount; ++n) {
                if (wanted(hint.cost(n)))
                    return CheapChoice{roll, {}, n, *hint.cost(n)};
            }
            continue;
        }
        const RerollHint hint = strategy.adviseReroll(sheet, state, 2);
        for (unsigned mask = 1; mask < 32; ++mask) {
            DiceMarks marks{};
            for (std::size_t k = 0; k < 5; ++k)
                marks[k] = (mask >> k & 1u) != 0;
            if (wanted(hint.cost(marks)))
                return CheapChoice{roll, marks, 0, *hint.cost(marks)};
        }
    }
    return std::nullopt;
}

// Asks for best play on the choice's first roll, then makes the choice and
// gives the coach's line on the screen that follows it: the second roll
// after the dice are rolled again, the next turn's first roll after the
// category is scored (and the sheet closed).
void playAfterF1(CoachGame& game, const CheapChoice& choice, bool scoring, QLabel*& line)
{
    const auto& r = choice.roll;
    screens::FirstRollScreen& dice = game.firstRoll({r[0], r[1], r[2], r[3], r[4]});
    QTest::keyClick(&dice, Qt::Key_F1);
    QVERIFY(!control<QLabel>(dice, "coachLine")->isHidden());
    if (!scoring) {
        markAs(dice, choice.marks);
        QCOMPARE(shownMarks(dice), choice.marks);
        game.random.queueFaces({1, 1, 1, 1, 1});
        ProgramFixture::click(control<QPushButton>(dice, "Command1"));
        QCOMPARE(game.program.activeForm(), &game.forms.secondRoll());
        line = control<QLabel>(game.forms.secondRoll(), "coachLine");
        return;
    }
    markAs(dice, {});
    ProgramFixture::click(control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = game.forms.sheet();
    auto* combo = control<QComboBox>(sheet, "Combo1");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QString::number(choice.category));
    game.random.queueFaces({2, 3, 4, 5, 6});
    ProgramFixture::click(control<QPushButton>(sheet, "Command1"));
    QCOMPARE(game.scoreSheet.category(choice.category).empty(), false);
    ProgramFixture::click(control<QPushButton>(sheet, "Command2"));
    QCOMPARE(game.program.activeForm(), &dice);
    QCOMPARE(game.state.firstRollCount, 2);
    line = control<QLabel>(dice, "coachLine");
}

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
    void lateHintAnswersOnlyItsQuestion_data();
    void lateHintAnswersOnlyItsQuestion();
    void sheetLineEndsWithItsRoll_data();
    void sheetLineEndsWithItsRoll();
    void remarkEndsWithTheGameItIsAbout();
    void costlyChoicePointedOutOnce();
    void noRemarkUnlessAsked();
    void choiceWrittenAsAPointRemarkedOn_data();
    void choiceWrittenAsAPointRemarkedOn();
    void cheapChoiceNotRemarkedOn_data();
    void cheapChoiceNotRemarkedOn();

private:
    std::shared_ptr<const Strategy> strategy_;
};

void TestCoach::silentWithoutF1()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({2, 3, 5, 5, 6});
    game.tick(dice, {true, true, false, false, false});
    game.random.queueFaces({5, 1});
    ProgramFixture::click(control<QPushButton>(dice, "Command1"));
    ProgramFixture::click(control<QPushButton>(game.forms.secondRoll(), "Command3"));
    for (QWidget* form :
         {static_cast<QWidget*>(&dice), static_cast<QWidget*>(&game.forms.secondRoll()),
          static_cast<QWidget*>(&game.forms.sheet())}) {
        auto* line = form->findChild<QLabel*>(QStringLiteral("coachLine"));
        QVERIFY(line);
        QVERIFY2(line->isHidden(), qPrintable(form->objectName()));
    }
    QVERIFY(control<QPushButton>(dice, "Command1")->toolTip().contains(QLatin1String("F1")));
    QVERIFY(control<QPushButton>(game.forms.secondRoll(), "Command1")
                ->toolTip()
                .contains(QLatin1String("F1")));
    QVERIFY(control<QPushButton>(game.forms.sheet(), "Command1")
                ->toolTip()
                .contains(QLatin1String("F1")));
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
    ProgramFixture::click(control<QPushButton>(game.forms.title(), "Command1"));
    screens::FirstRollScreen& dice = game.forms.firstRoll();
    const auto before = game.state.dice();
    const int draws = game.random.draws;

    QTest::keyClick(&dice, Qt::Key_F1);

    const RerollHint hint = strategy_->adviseReroll(game.scoreSheet, game.state, 2);
    QCOMPARE(shownMarks(dice), hint.best);
    QCOMPARE(control<QLabel>(dice, "coachLine")->text(), expectation(hint.bestValue));
    QVERIFY(!control<QLabel>(dice, "coachLine")->isHidden());
    // Advice only: nothing rolled, nothing left the screen.
    QCOMPARE(game.state.dice(), before);
    QCOMPARE(game.random.draws, draws);
    QCOMPARE(game.program.activeForm(), &dice);
}

void TestCoach::stopClearsTheMarks()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    control<QCheckBox>(dice, "Check1")->setChecked(true);
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(shownMarks(dice), DiceMarks{});
    QCOMPARE(dice.focusWidget(), control<QPushButton>(dice, "Command3"));
}

void TestCoach::secondRollHint()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({1, 2, 3, 6, 6});
    game.tick(dice, {true, true, true, false, false});
    game.random.queueFaces({6, 2, 6});
    ProgramFixture::click(control<QPushButton>(dice, "Command1"));
    screens::SecondRollScreen& dice1 = game.forms.secondRoll();
    QTest::keyClick(&dice1, Qt::Key_F1);
    const RerollHint hint = strategy_->adviseReroll(game.scoreSheet, game.state, 1);
    QCOMPARE(shownMarks(dice1), hint.best);
    QCOMPARE(control<QLabel>(dice1, "coachLine")->text(), expectation(hint.bestValue));
}

void TestCoach::sheetHint()
{
    CoachGame game(strategy_);
    game.scoreSheet.chance = "20";
    game.scoreSheet.recomputeTotals();
    screens::FirstRollScreen& dice = game.firstRoll({2, 2, 3, 3, 3});
    ProgramFixture::click(control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = game.forms.sheet();
    QTest::keyClick(control<QComboBox>(sheet, "Combo1"), Qt::Key_F1);
    const CategoryHint hint = strategy_->adviseCategory(game.scoreSheet, game.state);
    QVERIFY(hint.best != 0);
    QCOMPARE(control<QComboBox>(sheet, "Combo1")->currentText(), QString::number(hint.best));
    QCOMPARE(control<QLabel>(sheet, "coachLine")->text(),
             QStringLiteral("Best: %1, %2. ").arg(hint.best).arg(screens::categoryName(hint.best)) +
                 expectation(hint.bestValue));
    // The player still presses OK: nothing is scored yet.
    QCOMPARE(game.scoreSheet.category(hint.best), std::string());
    QCOMPARE(game.state.firstRollCount, 1);
}

void TestCoach::noSheetHintWhileViewing()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({2, 2, 3, 3, 3});
    ProgramFixture::click(control<QPushButton>(dice, "Command2"));
    screens::ScoreSheetScreen& sheet = game.forms.sheet();
    QTest::keyClick(control<QComboBox>(sheet, "Combo1"), Qt::Key_F1);
    QCOMPARE(control<QComboBox>(sheet, "Combo1")->currentText(), QString());
    QVERIFY(control<QLabel>(sheet, "coachLine")->isHidden());
}

void TestCoach::hintAskedBeforeReady()
{
    CoachGame game(nullptr);
    screens::FirstRollScreen& dice = game.firstRoll({5, 1, 1, 5, 3});
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(control<QLabel>(dice, "coachLine")->text(),
             QStringLiteral("Working out best play..."));
    QCOMPARE(shownMarks(dice), DiceMarks{});
    QSignalSpy ready(&game.forms.bestPlay(), &screens::BestPlay::ready);
    QVERIFY(ready.wait(60000));
    const RerollHint hint = strategy_->adviseReroll(game.scoreSheet, game.state, 2);
    QCOMPARE(shownMarks(dice), hint.best);
    QCOMPARE(control<QLabel>(dice, "coachLine")->text(), expectation(hint.bestValue));
}

void TestCoach::costlyChoicePointedOutOnce()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    QTest::keyClick(&dice, Qt::Key_F1);
    // Throwing five of a kind away costs far more than a point.
    const DiceMarks all{true, true, true, true, true};
    const double cost = *strategy_->adviseReroll(game.scoreSheet, game.state, 2).cost(all);
    QVERIFY(cost > 1.0);
    game.tick(dice, all);
    game.random.queueFaces({1, 2, 3, 5, 6});
    ProgramFixture::click(control<QPushButton>(dice, "Command1"));
    screens::SecondRollScreen& dice1 = game.forms.secondRoll();
    QCOMPARE(control<QLabel>(dice1, "coachLine")->text(),
             QStringLiteral("Rolling those dice again cost about %1 points").arg(cost, 0, 'f', 1));
    QVERIFY(!control<QLabel>(dice1, "coachLine")->isHidden());

    // Score it. The next turn opens on five sixes; following best play
    // there (stop and score) draws no remark anywhere.
    ProgramFixture::click(control<QPushButton>(dice1, "Command3"));
    control<QComboBox>(game.forms.sheet(), "Combo1")->setEditText(QStringLiteral("13"));
    game.random.queueFaces({6, 6, 6, 6, 6});
    ProgramFixture::click(control<QPushButton>(game.forms.sheet(), "Command1"));
    ProgramFixture::click(control<QPushButton>(game.forms.sheet(), "Command2"));
    QTest::keyClick(&dice, Qt::Key_F1);
    QCOMPARE(shownMarks(dice), DiceMarks{});
    ProgramFixture::click(control<QPushButton>(dice, "Command3"));
    QVERIFY(control<QLabel>(game.forms.sheet(), "coachLine")->isHidden());
}

void TestCoach::noRemarkUnlessAsked()
{
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    game.tick(dice, {true, true, true, true, true});
    game.random.queueFaces({1, 2, 3, 5, 6});
    ProgramFixture::click(control<QPushButton>(dice, "Command1"));
    QVERIFY(control<QLabel>(game.forms.secondRoll(), "coachLine")->isHidden());
}

void TestCoach::choiceWrittenAsAPointRemarkedOn_data()
{
    QTest::addColumn<bool>("scoring");
    QTest::newRow("dice rolled again") << false;
    QTest::newRow("category scored") << true;
}

// A choice that costs a little under a point is written "1.0" and called a
// mistake by the review: the coach, once asked, points it out as such.
void TestCoach::choiceWrittenAsAPointRemarkedOn()
{
    QFETCH(bool, scoring);
    const std::optional<CheapChoice> choice = findChoice(*strategy_, scoring, isWrittenAsAPoint);
    QVERIFY2(choice, "no choice on a first roll costs between 0.95 and 1 point");
    CoachGame game(strategy_);
    QLabel* line = nullptr;
    STEP(playAfterF1(game, *choice, scoring, line));
    QCOMPARE(line->text(), scoring
                               ? QStringLiteral("Scoring %1 cost about 1.0 points")
                                     .arg(screens::categoryName(choice->category))
                               : QStringLiteral("Rolling those dice again cost about 1.0 points"));
    QVERIFY(!line->isHidden());
}

void TestCoach::cheapChoiceNotRemarkedOn_data()
{
    QTest::addColumn<bool>("scoring");
    QTest::newRow("dice rolled again") << false;
    QTest::newRow("category scored") << true;
}

// Once the player has asked, a choice that cost less than a point still
// draws no remark: the line stays hidden on the screen that follows.
void TestCoach::cheapChoiceNotRemarkedOn()
{
    QFETCH(bool, scoring);
    const std::optional<CheapChoice> choice = findChoice(*strategy_, scoring, isCheap);
    QVERIFY2(choice, "no choice on a first roll costs between 0 and 1 point");
    qInfo("first roll %d%d%d%d%d, choice costs %.3f points", choice->roll[0], choice->roll[1],
          choice->roll[2], choice->roll[3], choice->roll[4], choice->cost);
    CoachGame game(strategy_);
    QLabel* line = nullptr;
    STEP(playAfterF1(game, *choice, scoring, line));
    QVERIFY2(line->isHidden(), qPrintable(line->text()));
}

void TestCoach::lateHintAnswersOnlyItsQuestion_data()
{
    QTest::addColumn<bool>("onSheet"); // F1 on the sheet while scoring, or on the first roll
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("form"); // where the question was asked
    QTest::newRow("scored meanwhile")
        << true << QStringList{"dice2/Combo1=11", "dice2/Command1"} << "dice2";
    QTest::newRow("a new game meanwhile")
        << false << QStringList{"File > New Game", "Form1/Command1"} << "dice";
}

// F1 before best play is worked out, then a move: the hint, once ready,
// would answer for other dice or another game, and is not given.
void TestCoach::lateHintAnswersOnlyItsQuestion()
{
    QFETCH(bool, onSheet);
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, form);
    CoachGame game(nullptr);
    screens::FirstRollScreen& dice = game.firstRoll({1, 2, 3, 4, 5});
    if (onSheet) {
        ProgramFixture::click(control<QPushButton>(dice, "Command3"));
        QTest::keyClick(control<QComboBox>(game.forms.sheet(), "Combo1"), Qt::Key_F1);
    } else {
        QTest::keyClick(&dice, Qt::Key_F1);
    }
    game.random.queueFaces({6, 6, 6, 6, 6});
    game.play(meanwhile);
    QSignalSpy ready(&game.forms.bestPlay(), &screens::BestPlay::ready);
    QVERIFY(ready.wait(60000));
    QCoreApplication::processEvents();
    const auto* line = control<QLabel>(*game.form(form), "coachLine");
    QVERIFY2(line->isHidden() || !line->text().startsWith(QStringLiteral("Best")),
             qPrintable(line->text()));
    QVERIFY2(!line->text().contains(QStringLiteral("expects")), qPrintable(line->text()));
    if (onSheet)
        QCOMPARE(control<QComboBox>(game.forms.sheet(), "Combo1")->currentText(), QString());
    else
        QCOMPARE(shownMarks(dice), DiceMarks{});
}

void TestCoach::sheetLineEndsWithItsRoll_data()
{
    QTest::addColumn<QStringList>("after"); // after F1 on the sheet while scoring 2 2 3 3 3
    // The next look at the sheet, in the next turn or the next game.
    QTest::newRow("scored") << QStringList{"dice2/Combo1#13", "dice2/Command1", "dice/Command2"};
    QTest::newRow("a new game") << QStringList{"File > New Game", "Form1/Command1",
                                               "dice/Command2"};
}

void TestCoach::sheetLineEndsWithItsRoll()
{
    QFETCH(QStringList, after);
    CoachGame game(strategy_);
    screens::FirstRollScreen& dice = game.firstRoll({2, 2, 3, 3, 3});
    ProgramFixture::click(control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = game.forms.sheet();
    QTest::keyClick(control<QComboBox>(sheet, "Combo1"), Qt::Key_F1);
    QVERIFY(!control<QLabel>(sheet, "coachLine")->isHidden());
    game.random.queueFaces({1, 1, 4, 5, 6});
    game.play(after);
    QCOMPARE(game.activeForm(), "dice2");
    QVERIFY2(control<QLabel>(sheet, "coachLine")->isHidden(),
             qPrintable(control<QLabel>(sheet, "coachLine")->text()));
}

// A costly choice that ends the game is not held against the next one.
void TestCoach::remarkEndsWithTheGameItIsAbout()
{
    CoachGame game(strategy_);
    for (int n = 1; n <= 11; ++n)
        game.scoreSheet.category(n) = cellText(n == 11 ? 40 : 3 * n);
    game.scoreSheet.pentaro = "50";
    game.scoreSheet.recomputeTotals();
    screens::FirstRollScreen& dice = game.firstRoll({4, 4, 4, 4, 4});
    QTest::keyClick(&dice, Qt::Key_F1);
    // Chance instead of a hundred more on 12: costly.
    const double cost =
        *strategy_->adviseCategory(game.scoreSheet, game.state).cost(chanceCategory);
    QVERIFY(cost > 1.0);
    game.random.queueFaces({1, 2, 3, 4, 6});
    game.steps({"dice/Command3", "dice2/Combo1=13", "dice2/Command1", "dice2/Command3",
                "ending/Command2", "Form1/Command1"});
    QCOMPARE(game.activeForm(), "dice");
    QVERIFY2(control<QLabel>(dice, "coachLine")->isHidden(),
             qPrintable(control<QLabel>(dice, "coachLine")->text()));
}

QTEST_MAIN(TestCoach)
#include "tst_coach.moc"
