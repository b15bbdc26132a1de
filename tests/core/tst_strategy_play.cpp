// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Games played through the real rules engine on the strategy's own choices:
// seeded dice from MersenneRandom, rerollMarked, scoreCategory and
// recomputeTotals, the result read from the grand total. Their mean must
// agree with what the strategy expects within four standard errors. The
// seeds are fixed, so each run plays the very same games.
#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "core/strategy.h"
#include "tests/core/sheet_setups.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(pentaro::PentaroBox)

using namespace pentaro;
using pentaro::testing::SheetSetup;
using pentaro::testing::sheetWith;

namespace {

// Built by the first call, which initTestCase makes before any worker thread exists. The threads
// of playMany then share it through const access only.
const Strategy& strategy()
{
    static const Strategy solved(2);
    return solved;
}

struct Outcome {
    double points = 0.0; // added to the grand total
    // Can exceed the number of open categories, because a 12 that holds a score may be taken again
    // without filling a cell.
    int turns = 0;
    bool refused = false; // the rules refused an advised category
};

// Plays the game on from the sheet given to its end.
Outcome playOut(const SheetSetup& setup, std::uint64_t seed)
{
    // Each game has its own generator, so its result depends on the setup and the seed alone and
    // not on which thread plays it or when.
    MersenneRandom random(seed);
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = setup.closed12;
    ScoreSheet sheet = setup.sheet;
    Outcome outcome;
    // A refused category may leave the sheet as it was, so the loop must also stop on refused or
    // it could repeat without end.
    while (!sheet.isComplete() && !outcome.refused) {
        state.rollAllDice();
        // The first roll is already made, so at most two more follow, and an empty mask ends the
        // rolling early.
        for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
            const DiceMarks marks = strategy().adviseReroll(sheet, state, rollsLeft).best;
            if (rerollMask(marks) == 0)
                break;
            state.rerollMarked(marks);
        }
        const int category = strategy().adviseCategory(sheet, state).best;
        outcome.refused = !scoreCategory(cellText(category), state, sheet);
        // Needed after each score, since the result is read from gt once the loop ends.
        sheet.recomputeTotals();
        ++outcome.turns;
    }
    // Only points made after the starting position count, to match expectedAtTurnStart, which
    // values the rest of the game.
    outcome.points = static_cast<double>(cellValue(sheet.gt) - cellValue(setup.sheet.gt));
    return outcome;
}

// Games 0..count-1 on seeds firstSeed + i, shared among the cores.
std::vector<Outcome> playMany(const SheetSetup& setup, int count, std::uint64_t firstSeed)
{
    std::vector<Outcome> outcomes(static_cast<std::size_t>(count));
    // Hands each game number to exactly one thread. As the vector has its full size beforehand and
    // each slot has a single writer, the results need no lock.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < count;)
            outcomes[static_cast<std::size_t>(i)] =
                playOut(setup, firstSeed + static_cast<std::uint64_t>(i));
    };
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread plays too. hardware_concurrency may return 0; max
    // turns that into 1, and no helpers are started.
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        helpers.emplace_back(work);
    work();
    // The helpers use outcomes and next by reference, so all must finish before this function
    // returns.
    for (std::thread& helper : helpers)
        helper.join();
    return outcomes;
}

} // namespace

// Each row plays its games through playMany and compares their mean gain with the strategy's own
// expected value for the same start. The allowed gap comes from the spread of the games played, so
// fewer games widen it.
class TestStrategyPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { strategy(); }

    void meanScoreMatchesExpectation_data();
    void meanScoreMatchesExpectation();
    void freshGameIsTheEmptySheet();
};

void TestStrategyPlay::meanScoreMatchesExpectation_data()
{
    QTest::addColumn<QList<int>>("open"); // open categories other than 12
    QTest::addColumn<int>("upper");
    QTest::addColumn<pentaro::PentaroBox>("box");
    QTest::addColumn<int>("games");
    QTest::newRow("fresh game") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13} << 0
                                << PentaroBox::Open << 100000;
    QTest::newRow("12 holding, half the sheet filled")
        << QList<int>{1, 2, 3, 8, 10, 13} << 0 << PentaroBox::Holding << 20000;
    QTest::newRow("sixes for the bonus and chance left")
        << QList<int>{6, 13} << 45 << PentaroBox::Closed << 20000;
    QTest::newRow("12 open, chance left") << QList<int>{13} << 63 << PentaroBox::Open << 20000;
}

void TestStrategyPlay::meanScoreMatchesExpectation()
{
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(PentaroBox, box);
    QFETCH(int, games);
    const SheetSetup setup = sheetWith({open.begin(), open.end()}, upper, box);
    const std::vector<Outcome> outcomes = playMany(setup, games, 7000);

    double mean = 0.0;
    int longest = 0;
    for (const Outcome& o : outcomes) {
        QVERIFY(!o.refused);
        // Every open category takes a turn of its own, and so does a 12 that is still open. It is
        // a lower bound because repeated scores in 12 make a game longer.
        QVERIFY(o.turns >= open.size() + (box == PentaroBox::Open ? 1 : 0));
        mean += o.points / games;
        longest = std::max(longest, o.turns);
    }
    double squares = 0.0;
    for (const Outcome& o : outcomes)
        squares += (o.points - mean) * (o.points - mean);
    // The variance of one game, with games - 1 as divisor, is divided by games again to give the
    // variance of the mean; the root of that is its standard error.
    const double standardError = std::sqrt(squares / (games - 1) / games);

    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = setup.closed12;
    const double expected = strategy().expectedAtTurnStart(Situation::of(setup.sheet, state));
    qInfo("%d games: expected %.3f, played %.3f, standard error %.3f, bound %.3f; "
          "longest game %d turns",
          games, expected, mean, standardError, 4 * standardError, longest);
    QVERIFY(std::abs(mean - expected) <= 4 * standardError);
}

void TestStrategyPlay::freshGameIsTheEmptySheet()
{
    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    GameState state(random, clock);
    const double expected = strategy().expectedFreshGame();
    // A default sheet with a newly built state must be the position expectedFreshGame values, so
    // closed12 is left as the constructor sets it.
    QCOMPARE(strategy().expectedAtTurnStart(Situation::of(ScoreSheet{}, state)), expected);
}

QTEST_GUILESS_MAIN(TestStrategyPlay)
#include "tst_strategy_play.moc"
