// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's advice within a turn: positions whose best play can be
// worked out by hand, the categories offered against what scoreCategory
// accepts, and the values of the choices against each other and against
// the table.
#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "core/strategy.h"
#include "tests/core/sheet_setups.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// Lets a PentaroBox be stored in a QVariant, as the test table does with its columns. The macro
// has to stand outside any namespace, so the type is named in full.
Q_DECLARE_METATYPE(pentaro::PentaroBox)

using namespace pentaro;
using pentaro::testing::sheetWith;

namespace {

// One Strategy serves all tests: it is built on the first call and kept to the end of the program.
// The tests get it as const, so no row can change what another sees.
const Strategy& strategy()
{
    static const Strategy solved(2);
    return solved;
}

// A game in play: its own generator, clock, state and sheet.
struct Game {
    // open lists the open categories other than 12; the state of 12 comes from box. That state is
    // spread over two objects, cell 12 in the sheet and closed12 in the game state, so both parts
    // of the setup must be copied.
    Game(const QList<int>& open, int upper, PentaroBox box)
    {
        auto setup = sheetWith({open.begin(), open.end()}, upper, box);
        sheet = setup.sheet;
        state.closed12 = setup.closed12;
    }
    void show(const QList<int>& faces)
    {
        // Assigns all five dice at once, narrowing the int faces to std::int16_t. The list must
        // have five entries, since it is indexed without a check; a face of 0 stands for a die not
        // rolled yet.
        std::tie(state.die1, state.die2, state.die3, state.die4, state.die5) =
            std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t>(
                faces[0], faces[1], faces[2], faces[3], faces[4]);
    }

    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    // Has to follow random and clock: members are constructed in the order they are declared, and
    // the state is built from those two.
    GameState state{random, clock};
    ScoreSheet sheet;
};

// 12 is left out on purpose, because a Game takes it from its box argument.
const QList<int> allOpen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
const QList<int> chanceOnly = {13};

int maskOfDice(const QList<int>& dice)
{
    // Die k sets bit k - 1, the numbering rerollMask uses. Dice 2, 3 and 4 give 2 + 4 + 8 = 14.
    int mask = 0;
    for (const int die : dice)
        mask |= 1 << (die - 1);
    return mask;
}

// The dice a mask keeps, sorted: masks keeping the same ones are worth the same.
std::vector<int> keptBy(const GameState& state, int mask)
{
    std::vector<int> kept;
    for (int k = 1; k <= 5; ++k) {
        // A set bit means roll again, so a die is kept where its bit is clear. With dice 6 1 4 3
        // 5, mask 14 keeps the 6 and the 5, returned as {5, 6}.
        if (!(mask >> (k - 1) & 1))
            kept.push_back(state.die(k));
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

void addSituationColumns()
{
    // A row's values are matched to columns in the order the columns were added. Callers run this
    // first and then add their own, so each row starts with open, upper and box.
    QTest::addColumn<QList<int>>("open"); // open categories other than 12
    QTest::addColumn<int>("upper");
    QTest::addColumn<PentaroBox>("box");
}

} // namespace

// Most tests build a Game from a row, show it some dice and pass its sheet and state to the shared
// Strategy. The answers are then held against results worked out by hand, against scoreCategory
// and recomputeTotals applied to copies, or against other answers of the same Strategy, such as
// the value at the start of a turn. Rows share nothing but that Strategy.
class TestStrategyHints : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test, so the time to build the Strategy is not counted
    // against whichever test happens to need it first.
    void initTestCase() { strategy(); }

    void chanceAloneIsWorthKeepingHighDice();
    void chanceAloneRollsAgainTheLowDice_data();
    void chanceAloneRollsAgainTheLowDice();
    void fiveOfAKindFillsAnEmptyTwelve_data();
    void fiveOfAKindFillsAnEmptyTwelve();
    void fiveOfAKindTakesTheBonus_data();
    void fiveOfAKindTakesTheBonus();
    void categoryValuesFollowTheRules_data();
    void categoryValuesFollowTheRules();
    void maskValuesAgreeWithTheBest_data();
    void maskValuesAgreeWithTheBest();
    void turnStartIsTheMeanOverFirstRolls_data();
    void turnStartIsTheMeanOverFirstRolls();
    void situationReadsTheSheet_data();
    void situationReadsTheSheet();
    void noAdviceWithoutAPosition_data();
    void noAdviceWithoutAPosition();
    void masksNumberTheDice();
};

void TestStrategyHints::chanceAloneIsWorthKeepingHighDice()
{
    // With one roll left a die is worth 3.5 rolled again, so 4 to 6 stay:
    // 4.25 a die. With two left, 5 and 6 stay: (4 * 4.25 + 5 + 6) / 6 = 28/6.
    Game game(chanceOnly, 70, PentaroBox::Closed);
    // Only the sum of the dice counts when 13 is all that is open and 12 is closed, so each die
    // can be decided on its own and the total is five times one die: 5 * 28 / 6 = 23.33. The 4.25
    // above is (3 * 3.5 + 4 + 5 + 6) / 6.
    QVERIFY(std::abs(strategy().expectedAtTurnStart(Situation::of(game.sheet, game.state)) -
                     5 * 28.0 / 6.0) < 1e-4);
}

void TestStrategyHints::chanceAloneRollsAgainTheLowDice_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<int>("rollsLeft");
    QTest::addColumn<QList<int>>("rolledAgain"); // die numbers
    // With two rolls left a die rolled again is worth 4.25, so the 4 goes too: dice 2, 3 and 4.
    // With one left it is worth 3.5, the 4 stays, and only the 1 and the 3 are rolled.
    QTest::newRow("two rolls left: fives and sixes stay")
        << QList<int>{6, 1, 4, 3, 5} << 2 << QList<int>{2, 3, 4};
    QTest::newRow("one roll left: fours and up stay")
        << QList<int>{6, 1, 4, 3, 5} << 1 << QList<int>{2, 4};
    // Keeping five fours is worth 20, rolling them all again 5 * 4.25 = 21.25. In the next row,
    // with one roll left, it is 5 * 3.5 = 17.5 and they stay.
    QTest::newRow("two rolls left: five fours go again")
        << QList<int>{4, 4, 4, 4, 4} << 2 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("one roll left: five fours stay")
        << QList<int>{4, 4, 4, 4, 4} << 1 << QList<int>{};
    QTest::newRow("five sixes stay") << QList<int>{6, 6, 6, 6, 6} << 2 << QList<int>{};
    // The dice are poor, but without a roll left the only answer is to roll nothing.
    QTest::newRow("no roll left: stop") << QList<int>{1, 1, 2, 1, 1} << 0 << QList<int>{};
}

void TestStrategyHints::chanceAloneRollsAgainTheLowDice()
{
    QFETCH(QList<int>, dice);
    QFETCH(int, rollsLeft);
    QFETCH(QList<int>, rolledAgain);
    Game game(chanceOnly, 70, PentaroBox::Closed);
    game.show(dice);
    QCOMPARE(rerollMask(strategy().adviseReroll(game.sheet, game.state, rollsLeft).best),
             maskOfDice(rolledAgain));
    QCOMPARE(strategy().adviseCategory(game.sheet, game.state).best, 13);
}

void TestStrategyHints::fiveOfAKindFillsAnEmptyTwelve_data()
{
    addSituationColumns();
    QTest::addColumn<int>("face");
    QTest::newRow("fresh game, ones") << allOpen << 0 << PentaroBox::Open << 1;
    QTest::newRow("fresh game, fours") << allOpen << 0 << PentaroBox::Open << 4;
    QTest::newRow("fresh game, sixes") << allOpen << 0 << PentaroBox::Open << 6;
    QTest::newRow("chance left besides, ones") << chanceOnly << 63 << PentaroBox::Open << 1;
    QTest::newRow("straights left besides, twos")
        << QList<int>{10, 11} << 30 << PentaroBox::Open << 2;
}

void TestStrategyHints::fiveOfAKindFillsAnEmptyTwelve()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(int, face);
    Game game(open, upper, box);
    game.show({face, face, face, face, face});
    QCOMPARE(strategy().adviseCategory(game.sheet, game.state).best, 12);
    // Mask 0 means stop and score, so five of a kind must not be broken up with one roll left or
    // with two.
    for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft)
        QCOMPARE(rerollMask(strategy().adviseReroll(game.sheet, game.state, rollsLeft).best), 0);
}

void TestStrategyHints::fiveOfAKindTakesTheBonus_data()
{
    addSituationColumns();
    QTest::addColumn<int>("face");
    QTest::newRow("everything else open, threes") << allOpen << 0 << PentaroBox::Holding << 3;
    // Taking category 6 would score 30 and lift the upper sum from 45 to 75, which earns 35 more:
    // 65 points. The 100 for a 12 that already holds a score beats that and leaves 6 open for
    // later.
    QTest::newRow("sixes open for the bonus, sixes")
        << QList<int>{6, 13} << 45 << PentaroBox::Holding << 6;
    // Scoring 30 in category 13 would fill the last open category and end the game. Taking 12
    // instead brings 100 and keeps 13 for another turn.
    QTest::newRow("chance alone, sixes") << chanceOnly << 70 << PentaroBox::Holding << 6;
}

void TestStrategyHints::fiveOfAKindTakesTheBonus()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(int, face);
    Game game(open, upper, box);
    game.show({face, face, face, face, face});
    const CategoryHint hint = strategy().adviseCategory(game.sheet, game.state);
    QCOMPARE(hint.best, 12);
    // The bonus leaves the situation as it was: 100 more than the table's value.
    const double here = strategy().expectedAtTurnStart(Situation::of(game.sheet, game.state));
    QVERIFY(std::abs(hint.bestValue - (100.0 + here)) < 1e-4);
}

void TestStrategyHints::categoryValuesFollowTheRules_data()
{
    addSituationColumns();
    QTest::addColumn<QList<int>>("dice");
    QTest::newRow("fresh game, a full house")
        << allOpen << 0 << PentaroBox::Open << QList<int>{2, 5, 2, 5, 2};
    QTest::newRow("fresh game, five of a kind")
        << allOpen << 0 << PentaroBox::Open << QList<int>{4, 4, 4, 4, 4};
    QTest::newRow("12 holding, five of a kind")
        << QList<int>{3, 9, 13} << 20 << PentaroBox::Holding << QList<int>{3, 3, 3, 3, 3};
    QTest::newRow("12 holding, no five of a kind")
        << QList<int>{3, 9, 13} << 20 << PentaroBox::Holding << QList<int>{3, 3, 3, 3, 1};
    QTest::newRow("12 closed, five of a kind")
        << QList<int>{3, 9, 13} << 20 << PentaroBox::Closed << QList<int>{3, 3, 3, 3, 3};
    QTest::newRow("12 open, no five of a kind")
        << QList<int>{10, 11} << 63 << PentaroBox::Open << QList<int>{1, 2, 3, 4, 6};
    // Three sixes score 18 and bring the upper sum from 45 to exactly 63, so category 6 adds 18 +
    // 35 = 53 to the grand total. The bonus has to be part of its value.
    QTest::newRow("this score reaches the bonus")
        << QList<int>{6, 13} << 45 << PentaroBox::Closed << QList<int>{6, 6, 1, 6, 2};
}

void TestStrategyHints::categoryValuesFollowTheRules()
{
    // Each category is worth what the rules engine adds to the grand total
    // plus the table's value of the sheet it leaves.
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(QList<int>, dice);
    Game game(open, upper, box);
    game.show(dice);
    const CategoryHint hint = strategy().adviseCategory(game.sheet, game.state);
    // Lower than any value a category can have, so the first accepted one replaces it even if it
    // is worth 0.
    double best = -1.0;
    for (int n = 1; n <= categoryCount; ++n) {
        // scoreCategory changes both objects, so each category is tried on fresh copies. Otherwise
        // the second one would be scored on a sheet where the first is already filled.
        GameState state = game.state;
        ScoreSheet sheet = game.sheet;
        const bool accepted = scoreCategory(cellText(n), state, sheet);
        const std::optional<double>& value = hint.value[static_cast<std::size_t>(n)];
        // A category has a value exactly when the rules engine accepts it for these dice. The
        // array is indexed by the category number itself, not by n - 1.
        QCOMPARE(value.has_value(), accepted);
        QCOMPARE(hint.cost(n).has_value(), accepted);
        if (!accepted)
            continue;
        // Brings gt up to date before it is read, so that the difference taken below includes an
        // upper bonus earned by this score.
        sheet.recomputeTotals();
        const double points = static_cast<double>(cellValue(sheet.gt) - cellValue(game.sheet.gt));
        // Uses the changed state together with the changed sheet, since closing category 12 is
        // recorded in state.closed12.
        const double after = strategy().expectedAtTurnStart(Situation::of(sheet, state));
        QVERIFY2(std::abs(*value - (points + after)) < 1e-4, qPrintable(QString::number(n)));
        best = std::max(best, *value);
    }
    QCOMPARE(hint.bestValue, best);
    QCOMPARE(hint.value[static_cast<std::size_t>(hint.best)].value(), best);
    // Compared exactly with ==: QCOMPARE on doubles allows a difference relative to the values,
    // which is of no use next to 0. The best category costs nothing against itself.
    QVERIFY(hint.cost(hint.best).value() == 0.0);
}

void TestStrategyHints::maskValuesAgreeWithTheBest_data()
{
    addSituationColumns();
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<int>("rollsLeft");
    QTest::newRow("fresh game, a pair, two rolls")
        << allOpen << 0 << PentaroBox::Open << QList<int>{3, 3, 4, 5, 1} << 2;
    QTest::newRow("fresh game, a pair, one roll")
        << allOpen << 0 << PentaroBox::Open << QList<int>{3, 3, 4, 5, 1} << 1;
    // With no roll left only mask 0 may have a value; the other 31 must be empty.
    QTest::newRow("fresh game, no roll left")
        << allOpen << 0 << PentaroBox::Open << QList<int>{3, 3, 4, 5, 1} << 0;
    QTest::newRow("12 holding, four alike, two rolls")
        << QList<int>{1, 2, 7, 10} << 40 << PentaroBox::Holding << QList<int>{5, 5, 2, 5, 5} << 2;
    QTest::newRow("12 closed, a run, one roll")
        << QList<int>{11, 13} << 63 << PentaroBox::Closed << QList<int>{2, 3, 4, 5, 5} << 1;
}

void TestStrategyHints::maskValuesAgreeWithTheBest()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(QList<int>, dice);
    QFETCH(int, rollsLeft);
    Game game(open, upper, box);
    game.show(dice);
    const RerollHint hint = strategy().adviseReroll(game.sheet, game.state, rollsLeft);
    QCOMPARE(hint.rollsLeft, rollsLeft);
    // Rolling nothing is scoring now, at the best category's value.
    QCOMPARE(hint.value[0].value(), strategy().adviseCategory(game.sheet, game.state).bestValue);
    QCOMPARE(hint.value[static_cast<std::size_t>(rerollMask(hint.best))].value(), hint.bestValue);
    std::map<std::vector<int>, double> byKept;
    // Five dice give 2^5 = 32 choices of which to roll again. The mask is also the index into
    // hint.value.
    for (int mask = 0; mask < 32; ++mask) {
        const std::optional<double>& value = hint.value[static_cast<std::size_t>(mask)];
        QCOMPARE(value.has_value(), mask == 0 || rollsLeft > 0);
        QCOMPARE(hint.cost(rerollMarks(mask)).has_value(), value.has_value());
        if (!value)
            continue;
        QVERIFY(*value <= hint.bestValue);
        QCOMPARE(hint.cost(rerollMarks(mask)).value(), hint.bestValue - *value);
        // Mask 0 scores the dice as they lie instead of rolling, and no other mask keeps all five,
        // so there is nothing to compare it with.
        if (mask == 0)
            continue;
        // emplace inserts only for the first mask that keeps a given set of dice; later ones get
        // the value already stored and must equal it exactly. With 3 3 4 5 1, masks 1 and 2 each
        // roll one of the threes and both keep 1, 3, 4, 5.
        const auto [known, added] = byKept.emplace(keptBy(game.state, mask), *value);
        QVERIFY2(added || known->second == *value, qPrintable(QString::number(mask)));
    }
}

void TestStrategyHints::turnStartIsTheMeanOverFirstRolls_data()
{
    addSituationColumns();
    QTest::newRow("fresh game") << allOpen << 0 << PentaroBox::Open;
    QTest::newRow("12 holding, half the sheet filled")
        << QList<int>{1, 2, 3, 8, 10, 13} << 0 << PentaroBox::Holding;
    QTest::newRow("12 open, bonus earned") << QList<int>{7, 9, 11} << 63 << PentaroBox::Open;
}

void TestStrategyHints::turnStartIsTheMeanOverFirstRolls()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    Game game(open, upper, box);
    double sum = 0.0;
    // 6^5 = 7776 codes, one for each ordered roll of five dice. All are equally likely, so a plain
    // mean already gives every combination its right weight.
    for (int code = 0; code < 7776; ++code) {
        QList<int> faces;
        // Reads the code as five digits in base six, lowest first, and adds 1 to each. Code 7
        // gives the faces 2 2 1 1 1.
        for (int k = 0, rest = code; k < 5; ++k, rest /= 6)
            faces.push_back(rest % 6 + 1);
        game.show(faces);
        // The dice shown count as the first roll of the turn, which leaves two.
        sum += strategy().adviseReroll(game.sheet, game.state, 2).bestValue;
    }
    const double here = strategy().expectedAtTurnStart(Situation::of(game.sheet, game.state));
    QVERIFY2(std::abs(sum / 7776.0 - here) < 1e-3,
             qPrintable(QString("mean %1, table %2").arg(sum / 7776.0).arg(here)));
}

void TestStrategyHints::situationReadsTheSheet_data()
{
    QTest::addColumn<QStringList>("cells"); // thirteen category cells
    QTest::addColumn<int>("closed12");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("upper");
    QTest::addColumn<PentaroBox>("box");
    const QStringList empty(13, QString());
    QTest::newRow("empty sheet") << empty << 0 << 0 << 0 << PentaroBox::Open;
    QStringList upper = empty;
    upper[0] = "3";
    upper[4] = "25";
    upper[12] = "17";
    // Category n sets bit n - 1 of filled, so 1, 5 and 13 give 0x1 + 0x10 + 0x1000 = 0x1011. The
    // upper total is 3 + 25 = 28; the 17 in category 13 does not belong to it.
    QTest::newRow("upper cells add up") << upper << 0 << 0x1011 << 28 << PentaroBox::Open;
    QStringList over = empty;
    over[3] = "20";
    over[4] = "25";
    over[5] = "30";
    // The cells sum to 20 + 25 + 30 = 75 but count as 63, so sheets that differ only in how far
    // they are past 63 give the same situation.
    QTest::newRow("upper total capped at 63") << over << 0 << 0x38 << 63 << PentaroBox::Open;
    QStringList holding = empty;
    holding[11] = "150";
    QTest::newRow("12 holding a score") << holding << 0 << 0x800 << 0 << PentaroBox::Holding;
    QStringList closed = empty;
    closed[11] = "0";
    // filled is 0x800 as in the row before: a 12 with a score and a closed one both have text in
    // the cell, and only box tells them apart.
    QTest::newRow("12 closed") << closed << 10 << 0x800 << 0 << PentaroBox::Closed;
}

void TestStrategyHints::situationReadsTheSheet()
{
    QFETCH(QStringList, cells);
    QFETCH(int, closed12);
    QFETCH(int, filled);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    // The setup is just a starting point, as all thirteen cells and closed12 are overwritten
    // below. recomputeTotals is not called after that, so the expected upper total has to come
    // from the category cells, not from Tot.
    Game game({}, 0, PentaroBox::Open);
    for (int n = 1; n <= categoryCount; ++n)
        game.sheet.category(n) = cells[n - 1].toStdString();
    game.state.closed12 = closed12;
    const Situation s = Situation::of(game.sheet, game.state);
    QCOMPARE(int(s.filled), filled);
    QCOMPARE(s.upperTotal, upper);
    QCOMPARE(s.box, box);
    QVERIFY(!s.gameOver());
}

void TestStrategyHints::noAdviceWithoutAPosition_data()
{
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<PentaroBox>("box");
    QTest::addColumn<QList<int>>("dice");
    // Five sixes with a 12 that holds a score would bring 100 in a running game. With no other
    // category open the game is over, and there is no advice even for these dice.
    QTest::newRow("game over") << QList<int>{} << PentaroBox::Holding << QList<int>{6, 6, 6, 6, 6};
    QTest::newRow("dice not rolled yet")
        << allOpen << PentaroBox::Open << QList<int>{0, 0, 0, 0, 0};
}

void TestStrategyHints::noAdviceWithoutAPosition()
{
    QFETCH(QList<int>, open);
    QFETCH(PentaroBox, box);
    QFETCH(QList<int>, dice);
    Game game(open, 63, box);
    game.show(dice);
    const CategoryHint category = strategy().adviseCategory(game.sheet, game.state);
    // Categories start at 1, so 0 can stand for no advice.
    QCOMPARE(category.best, 0);
    QVERIFY(std::none_of(category.value.begin(), category.value.end(),
                         [](const auto& v) { return v.has_value(); }));
    const RerollHint reroll = strategy().adviseReroll(game.sheet, game.state, 2);
    // Mask 0 is also the answer for stopping in a running game, so best alone does not show that
    // there is no advice. The values do: here even value[0] is empty, while a real stop has one.
    QCOMPARE(rerollMask(reroll.best), 0);
    QVERIFY(std::none_of(reroll.value.begin(), reroll.value.end(),
                         [](const auto& v) { return v.has_value(); }));
}

void TestStrategyHints::masksNumberTheDice()
{
    for (int mask = 0; mask < 32; ++mask)
        QCOMPARE(rerollMask(rerollMarks(mask)), mask);
    // The round trip above would also hold if the dice were numbered from the other end. These two
    // lines fix the direction: die 1 is bit 0, die 5 is bit 4.
    QCOMPARE(rerollMask({true, false, false, false, false}), 1);
    QCOMPARE(rerollMask({false, false, false, false, true}), 16);
}

QTEST_GUILESS_MAIN(TestStrategyHints)
#include "tst_strategy_hints.moc"
