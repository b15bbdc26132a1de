// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The key moments of a review: decisions by cost, and the steps to the next
// and the previous costly choice, on a small review whose costs are chosen,
// and on a reviewed game.
#include "tests/support/scripted_game.h"

#include "core/game_review.h"
#include "core/key_moments.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace pentaro;
using namespace pentaro::testing;

Q_DECLARE_METATYPE(ChoiceClass)

namespace {

constexpr int none = -1;

// Decisions 0..6 costing 0, 2, 0.5, 8, 0 (forced), 2, 0.
GameReview chosenCosts()
{
    GameReview review;
    for (const double cost : {0.0, 2.0, 0.5, 8.0, 0.0, 2.0, 0.0}) {
        Decision d;
        d.cost = cost;
        d.choiceClass = classOfCost(cost);
        review.decisions.push_back(d);
    }
    review.decisions[4].forced = true;
    return review;
}

std::optional<std::size_t> index(int i)
{
    return i == none ? std::nullopt : std::optional<std::size_t>(std::size_t(i));
}

} // namespace

class TestKeyMoments : public QObject {
    Q_OBJECT
private slots:
    void costliestFirst();
    void stepsThroughCostlyChoices_data();
    void stepsThroughCostlyChoices();
    void stepsThroughAReviewedGame();
};

void TestKeyMoments::costliestFirst()
{
    const std::vector<std::size_t> order = decisionsByCost(chosenCosts());
    // Equal costs in the order played.
    QCOMPARE(order, (std::vector<std::size_t>{3, 1, 5, 2, 0, 4, 6}));
    QVERIFY(decisionsByCost(GameReview{}).empty());
}

void TestKeyMoments::stepsThroughCostlyChoices_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("from");
    QTest::addColumn<ChoiceClass>("atLeast");
    QTest::addColumn<int>("expected");
    const auto mistake = ChoiceClass::Mistake;
    QTest::newRow("next from the start") << true << none << mistake << 1;
    QTest::newRow("next after the first") << true << 1 << mistake << 3;
    QTest::newRow("next from a slip") << true << 2 << mistake << 3;
    QTest::newRow("next with slips") << true << 1 << ChoiceClass::SmallSlip << 2;
    QTest::newRow("next serious only") << true << none << ChoiceClass::Serious << 3;
    QTest::newRow("next after the last") << true << 5 << mistake << none;
    QTest::newRow("next beyond the end") << true << 99 << mistake << none;
    QTest::newRow("previous from the end") << false << none << mistake << 5;
    QTest::newRow("previous before the last") << false << 5 << mistake << 3;
    QTest::newRow("previous before the first") << false << 1 << mistake << none;
    QTest::newRow("previous before 0") << false << 0 << mistake << none;
    QTest::newRow("previous from beyond the end") << false << 99 << mistake << 5;
    QTest::newRow("previous with slips") << false << 3 << ChoiceClass::SmallSlip << 2;
    // A forced decision is no choice, whatever its class says.
    QTest::newRow("every class, forced passed") << true << 3 << ChoiceClass::BestPlay << 5;
}

void TestKeyMoments::stepsThroughCostlyChoices()
{
    QFETCH(bool, forward);
    QFETCH(int, from);
    QFETCH(ChoiceClass, atLeast);
    QFETCH(int, expected);
    const GameReview review = chosenCosts();
    const std::optional<std::size_t> found = forward ? nextCostly(review, index(from), atLeast)
                                                     : previousCostly(review, index(from), atLeast);
    QCOMPARE(found, index(expected));
}

// Stepping forward from the start and back from the end visits the same
// costly choices of a real review, each once, in the order played.
void TestKeyMoments::stepsThroughAReviewedGame()
{
    const Strategy strategy;
    ScriptedGame game(&strategy);
    game.playGame(bonusGame);
    const GameReview review = reviewGame(game.journal.currentGame(), strategy);

    std::vector<std::size_t> forward;
    for (auto i = nextCostly(review, std::nullopt); i; i = nextCostly(review, i))
        forward.push_back(*i);
    std::vector<std::size_t> back;
    for (auto i = previousCostly(review, std::nullopt); i; i = previousCostly(review, i))
        back.push_back(*i);
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, forward);
    QCOMPARE(int(forward.size()),
             review.count(ChoiceClass::Mistake) + review.count(ChoiceClass::Serious));
    // The costliest choice is among them, and first by cost.
    const std::size_t costliest = decisionsByCost(review).front();
    QVERIFY(std::find(forward.begin(), forward.end(), costliest) != forward.end());
    QCOMPARE(review.decisions[costliest].choiceClass, ChoiceClass::Serious);
}

QTEST_APPLESS_MAIN(TestKeyMoments)
#include "tst_key_moments.moc"
