// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's values against an enumeration of best play written
// straight from the rules, on games with one or two categories left, among
// them every game with one or two upper categories left whose bonus is just
// in reach, just out of it, or one point away. The
// enumeration shares nothing with the strategy but the rules engine: it
// rolls every ordered set of dice, tries every mask of dice to roll again,
// and scores every category through scoreCategory and recomputeTotals on a
// copy of the sheet, reading the points off the grand total.
#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "core/strategy.h"
#include "tests/core/sheet_setups.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

Q_DECLARE_METATYPE(pentaro::PentaroBox)

using namespace pentaro;
using pentaro::testing::sheetWith;

namespace {

constexpr double tolerance = 1e-3;

// A game between turns: the sheet and the category-12 marker.
struct Node {
    ScoreSheet sheet;
    int closed12 = 0;
};

// What the rest of a game depends on: the filled cells, the upper total up
// to the bonus threshold and the category-12 marker.
using NodeKey = std::tuple<int, std::int64_t, int>;

NodeKey keyOf(const Node& node)
{
    int filled = 0;
    for (int n = 1; n <= categoryCount; ++n)
        filled |= node.sheet.category(n).empty() ? 0 : 1 << n;
    return {filled, std::min<std::int64_t>(cellValue(node.sheet.Tot), 63), node.closed12};
}

bool holdsTwelve(const Node& node)
{
    return !node.sheet.pentaro.empty() && node.closed12 != 10;
}

class Enumeration;

// One turn of a node, with the value taken for the node itself (reached
// again when a five of a kind is added to category 12).
class Turn {
public:
    Turn(Enumeration& game, const Node& node, double self)
        : game_(game)
        , node_(node)
        , self_(self)
    {
        for (auto* memos : {&best_, &kept_}) {
            for (auto& memo : *memos)
                memo.assign(46656, std::numeric_limits<double>::quiet_NaN());
        }
    }

    // The mean over all 6^5 ordered first rolls.
    double start();
    // Best play with the dice showing and rollsLeft rolls again allowed.
    double best(const Dice& dice, int rollsLeft);
    // Rolling the dice of mask again, then best play with rollsLeft - 1.
    double reroll(const Dice& dice, int mask, int rollsLeft);
    // The points of the category plus what is to come; nothing if refused.
    std::optional<double> score(const Dice& dice, int category);

private:
    // The mean over every ordered outcome of the dice of mask, the others kept.
    double rollFrom(const Dice& dice, int mask, int rollsLeft);

    Enumeration& game_;
    Node node_;
    double self_;
    // By rolls left and the dice as a multiset: best play, and rolling
    // again all but the dice kept.
    std::array<std::vector<double>, 3> best_;
    std::array<std::vector<double>, 3> kept_;
};

class Enumeration {
public:
    // The expected points still to come from the start of a turn.
    double value(const Node& node)
    {
        if (node.sheet.isComplete())
            return 0.0;
        const NodeKey key = keyOf(node);
        if (const auto known = values_.find(key); known != values_.end())
            return known->second;
        double v = Turn(*this, node, 0.0).start();
        // Holding a score, the turn leads back to itself: iterate to the
        // fixed point, which the turn's value approaches geometrically.
        for (int step = 0; holdsTwelve(node) && step < 100; ++step) {
            const double next = Turn(*this, node, v).start();
            const bool settled = std::abs(next - v) < 1e-9;
            v = next;
            if (settled)
                break;
        }
        values_[key] = v;
        return v;
    }

private:
    std::map<NodeKey, double> values_;
};

constexpr std::array<int, 7> weight = {0, 1, 6, 36, 216, 1296, 7776};

// The dice as a multiset: base-6 digits counting each face.
int diceKey(const Dice& dice)
{
    int key = 0;
    for (const std::int16_t d : dice)
        key += weight[static_cast<std::size_t>(d)];
    return key;
}

double Turn::start()
{
    double sum = 0.0;
    for (int code = 0; code < 7776; ++code) {
        Dice dice{};
        for (int k = 0, rest = code; k < 5; ++k, rest /= 6)
            dice[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(rest % 6 + 1);
        sum += best(dice, 2);
    }
    return sum / 7776.0;
}

double Turn::best(const Dice& dice, int rollsLeft)
{
    double& memo =
        best_[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(diceKey(dice))];
    if (!std::isnan(memo))
        return memo;
    double v = -std::numeric_limits<double>::infinity();
    for (int n = 1; n <= categoryCount; ++n)
        v = std::max(v, score(dice, n).value_or(v));
    for (int mask = 1; rollsLeft > 0 && mask < 32; ++mask)
        v = std::max(v, reroll(dice, mask, rollsLeft));
    memo = v;
    return v;
}

double Turn::reroll(const Dice& dice, int mask, int rollsLeft)
{
    // The outcome depends only on the dice kept: each multiset of them is
    // enumerated once.
    int keptKey = 0;
    for (int k = 0; k < 5; ++k)
        keptKey +=
            mask >> k & 1 ? 0 : weight[static_cast<std::size_t>(dice[static_cast<std::size_t>(k)])];
    double& memo = kept_[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(keptKey)];
    if (std::isnan(memo))
        memo = rollFrom(dice, mask, rollsLeft);
    return memo;
}

double Turn::rollFrom(const Dice& dice, int mask, int rollsLeft)
{
    int outcomes = 1;
    for (int k = 0; k < 5; ++k)
        outcomes *= mask >> k & 1 ? 6 : 1;
    double sum = 0.0;
    for (int code = 0; code < outcomes; ++code) {
        Dice next = dice;
        for (std::size_t k = 0, rest = static_cast<std::size_t>(code); k < next.size(); ++k) {
            if (mask >> k & 1) {
                next[k] = static_cast<std::int16_t>(rest % 6 + 1);
                rest /= 6;
            }
        }
        sum += best(next, rollsLeft - 1);
    }
    return sum / outcomes;
}

std::optional<double> Turn::score(const Dice& dice, int category)
{
    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = node_.closed12;
    std::tie(state.die1, state.die2, state.die3, state.die4, state.die5) =
        std::tuple(dice[0], dice[1], dice[2], dice[3], dice[4]);
    Node after = node_;
    if (!scoreCategory(cellText(category), state, after.sheet))
        return std::nullopt;
    after.sheet.recomputeTotals();
    after.closed12 = state.closed12;
    const double points =
        static_cast<double>(cellValue(after.sheet.gt) - cellValue(node_.sheet.gt));
    if (after.sheet.isComplete())
        return points;
    if (keyOf(after) == keyOf(node_))
        return points + self_;
    return points + game_.value(after);
}

// The solved table is shared by every test of this file.
const Strategy& strategy()
{
    static const Strategy solved(2);
    return solved;
}

struct Setup {
    Node node;
    Situation situation;
};

Setup setupOf(const QList<int>& open, int upper, PentaroBox box)
{
    const auto setup = sheetWith({open.begin(), open.end()}, upper, box);
    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = setup.closed12;
    return {{setup.sheet, setup.closed12}, Situation::of(setup.sheet, state)};
}

// The points of the filled upper categories (by face) that add up to
// `total`, each a whole number of its dice, at most five: the higher faces
// first. None when no such cells exist.
std::optional<std::map<int, int>> upperCells(QList<int> faces, int total)
{
    if (faces.isEmpty())
        return total == 0 ? std::optional<std::map<int, int>>(std::map<int, int>{}) : std::nullopt;
    const int face = faces.takeLast();
    for (int dice = std::min(5, total / face); dice >= 0; --dice) {
        if (auto rest = upperCells(faces, total - face * dice)) {
            (*rest)[face] = face * dice;
            return rest;
        }
    }
    return std::nullopt;
}

// Every category filled but the open upper ones, the filled upper cells as
// dice would score them, adding up to `upper`; the lower ones 0 and 12
// closed.
std::optional<Setup> upperSetupOf(const QList<int>& open, int upper)
{
    QList<int> filled;
    for (int face = 1; face <= 6; ++face) {
        if (!open.contains(face))
            filled << face;
    }
    const auto cells = upperCells(filled, upper);
    if (!cells)
        return std::nullopt;
    Setup setup;
    for (int n = 1; n <= categoryCount; ++n) {
        if (!open.contains(n))
            setup.node.sheet.category(n) = cellText(n <= 6 ? cells->at(n) : 0);
    }
    setup.node.sheet.recomputeTotals();
    setup.node.closed12 = closed12Marker;
    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = closed12Marker;
    setup.situation = Situation::of(setup.node.sheet, state);
    return setup;
}

Dice diceOf(const QList<int>& faces)
{
    Dice dice{};
    for (std::size_t k = 0; k < dice.size(); ++k)
        dice[k] = static_cast<std::int16_t>(faces[static_cast<qsizetype>(k)]);
    return dice;
}

constexpr PentaroBox open12 = PentaroBox::Open;
constexpr PentaroBox holding12 = PentaroBox::Holding;
constexpr PentaroBox closed12 = PentaroBox::Closed;

} // namespace

class TestStrategyValues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { strategy(); }

    void turnStartMatchesEnumeration_data();
    void turnStartMatchesEnumeration();
    void positionMatchesEnumeration_data();
    void positionMatchesEnumeration();
    void bonusInReachMatchesEnumeration_data();
    void bonusInReachMatchesEnumeration();
};

void TestStrategyValues::turnStartMatchesEnumeration_data()
{
    QTest::addColumn<QList<int>>("open"); // open categories other than 12
    QTest::addColumn<int>("upper");
    QTest::addColumn<PentaroBox>("box");
    QTest::newRow("chance alone, 12 closed") << QList<int>{13} << 70 << closed12;
    QTest::newRow("chance alone, 12 holding") << QList<int>{13} << 70 << holding12;
    QTest::newRow("12 alone, still open") << QList<int>{} << 70 << open12;
    QTest::newRow("sixes, 45 in the upper, 12 closed") << QList<int>{6} << 45 << closed12;
    QTest::newRow("sixes, 57 in the upper, 12 holding") << QList<int>{6} << 57 << holding12;
    QTest::newRow("ones, 60 in the upper, 12 holding") << QList<int>{1} << 60 << holding12;
    QTest::newRow("ones, bonus out of reach, 12 closed") << QList<int>{1} << 20 << closed12;
    QTest::newRow("large straight, 12 holding") << QList<int>{11} << 63 << holding12;
    QTest::newRow("full house, 12 closed") << QList<int>{9} << 40 << closed12;
    QTest::newRow("four of a kind, 12 holding") << QList<int>{8} << 10 << holding12;
    QTest::newRow("chance and 12 open") << QList<int>{13} << 63 << open12;
    QTest::newRow("fives and sixes, 40 in the upper, 12 closed")
        << QList<int>{5, 6} << 40 << closed12;
    QTest::newRow("small and large straight, 12 holding") << QList<int>{10, 11} << 0 << holding12;
    QTest::newRow("ones and three of a kind, 61 in the upper, 12 holding")
        << QList<int>{1, 7} << 61 << holding12;
    QTest::newRow("sixes and 12 open, 50 in the upper") << QList<int>{6} << 50 << open12;
}

void TestStrategyValues::turnStartMatchesEnumeration()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    const Setup setup = setupOf(open, upper, box);
    Enumeration enumeration;
    const double expected = enumeration.value(setup.node);
    const double actual = strategy().expectedAtTurnStart(setup.situation);
    QVERIFY2(std::abs(actual - expected) < tolerance,
             qPrintable(QString("strategy %1, enumeration %2")
                            .arg(actual, 0, 'f', 6)
                            .arg(expected, 0, 'f', 6)));
}

void TestStrategyValues::positionMatchesEnumeration_data()
{
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<int>("upper");
    QTest::addColumn<PentaroBox>("box");
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<int>("rollsLeft");
    QTest::newRow("chance alone, low dice, two rolls")
        << QList<int>{13} << 70 << closed12 << QList<int>{1, 2, 6, 3, 4} << 2;
    QTest::newRow("sixes for the bonus, one roll")
        << QList<int>{6} << 45 << closed12 << QList<int>{6, 2, 6, 3, 6} << 1;
    QTest::newRow("sixes for the bonus, no roll")
        << QList<int>{6} << 45 << closed12 << QList<int>{6, 2, 6, 3, 1} << 0;
    QTest::newRow("12 holding, four alike, two rolls")
        << QList<int>{11} << 63 << holding12 << QList<int>{4, 4, 2, 4, 4} << 2;
    QTest::newRow("12 holding, five alike, two rolls")
        << QList<int>{8} << 10 << holding12 << QList<int>{3, 3, 3, 3, 3} << 2;
    QTest::newRow("12 holding, five alike, no roll")
        << QList<int>{8} << 10 << holding12 << QList<int>{5, 5, 5, 5, 5} << 0;
    QTest::newRow("12 open with chance, pair, one roll")
        << QList<int>{13} << 63 << open12 << QList<int>{2, 5, 2, 6, 1} << 1;
    QTest::newRow("two straights, 12 holding, a run, two rolls")
        << QList<int>{10, 11} << 0 << holding12 << QList<int>{3, 4, 5, 1, 1} << 2;
}

void TestStrategyValues::positionMatchesEnumeration()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(QList<int>, dice);
    QFETCH(int, rollsLeft);
    const Setup setup = setupOf(open, upper, box);
    const Dice rolled = diceOf(dice);
    Enumeration enumeration;
    Turn turn(enumeration, setup.node, enumeration.value(setup.node));

    const RerollHint reroll = strategy().adviseReroll(setup.situation, rolled, rollsLeft);
    QVERIFY(std::abs(reroll.bestValue - turn.best(rolled, rollsLeft)) < tolerance);
    for (int mask = 1; mask < 32 && rollsLeft > 0; ++mask) {
        QVERIFY(reroll.value[static_cast<std::size_t>(mask)].has_value());
        const double expected = turn.reroll(rolled, mask, rollsLeft);
        QVERIFY2(std::abs(*reroll.value[static_cast<std::size_t>(mask)] - expected) < tolerance,
                 qPrintable(QString("mask %1").arg(mask)));
    }
    const CategoryHint category = strategy().adviseCategory(setup.situation, rolled);
    for (int n = 1; n <= categoryCount; ++n) {
        const std::optional<double> expected = turn.score(rolled, n);
        const std::optional<double>& actual = category.value[static_cast<std::size_t>(n)];
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(std::abs(*actual - *expected) < tolerance,
                     qPrintable(QString("category %1").arg(n)));
    }
}

void TestStrategyValues::bonusInReachMatchesEnumeration_data()
{
    QTest::addColumn<QList<int>>("open"); // the open upper categories; all else filled
    QTest::addColumn<int>("upper");
    const std::array<const char*, 7> names = {"",      "ones",  "twos", "threes",
                                              "fours", "fives", "sixes"};
    std::vector<QList<int>> opens;
    for (int a = 1; a <= 6; ++a) {
        opens.push_back({a});
        for (int b = a + 1; b <= 6; ++b)
            opens.push_back({a, b});
    }
    for (const QList<int>& open : opens) {
        int most = 0; // what five dice in each open category add
        for (const int face : open)
            most += 5 * face;
        // Just out of reach, just in reach (five dice each), one over, and
        // one point short of the bonus.
        const int edge = upperBonusThreshold - most;
        for (const int upper : {edge - 1, edge, edge + 1, upperBonusThreshold - 1}) {
            if (upper < 0 || !upperSetupOf(open, upper))
                continue;
            const QString what = open.size() == 1
                                     ? QString::fromLatin1(names[std::size_t(open[0])])
                                     : QStringLiteral("%1 and %2")
                                           .arg(QLatin1String(names[std::size_t(open[0])]),
                                                QLatin1String(names[std::size_t(open[1])]));
            QTest::addRow("%s open, %d in the upper", qPrintable(what), upper) << open << upper;
        }
    }
}

void TestStrategyValues::bonusInReachMatchesEnumeration()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    const std::optional<Setup> setup = upperSetupOf(open, upper);
    QVERIFY(setup);
    QCOMPARE(cellValue(setup->node.sheet.Tot), upper);
    Enumeration enumeration;
    const double expected = enumeration.value(setup->node);
    const double actual = strategy().expectedAtTurnStart(setup->situation);
    QVERIFY2(std::abs(actual - expected) < tolerance,
             qPrintable(QString("strategy %1, enumeration %2")
                            .arg(actual, 0, 'f', 6)
                            .arg(expected, 0, 'f', 6)));
}

QTEST_GUILESS_MAIN(TestStrategyValues)
#include "tst_strategy_values.moc"
