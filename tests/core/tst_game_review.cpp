// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review of a game against best play: every choice found in the journal
// and valued as the coach values it on the same position, the final score
// split exactly into expectation, cost and luck, the classes by their
// thresholds, the expectation along the game, and the alternatives shown.
#include "tests/support/scripted_game.h"

#include "core/game_review.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace pentaro;
using namespace pentaro::testing;

Q_DECLARE_METATYPE(ChoiceClass)

namespace {

// Values come from a float table: equal up to its precision.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

} // namespace

class TestGameReview : public QObject {
    Q_OBJECT
private slots:
    // Solved once for the whole binary.
    void initTestCase() { strategy_ = std::make_unique<const Strategy>(); }

    void decisionsAsTheCoachValuesThem_data() { games(); }
    void decisionsAsTheCoachValuesThem();
    void finalScoreSplitsExactly_data() { games(); }
    void finalScoreSplitsExactly();
    void classesByCost_data();
    void classesByCost();
    void classesCounted_data() { games(); }
    void classesCounted();
    void expectationAlongTheGame_data() { games(); }
    void expectationAlongTheGame();
    void alternativesRankedWithOwnChoice_data() { games(); }
    void alternativesRankedWithOwnChoice();
    void bonusGameValuesTheBonus();
    void entriesThatAreNoChoicesPassedOver();
    void unfinishedGameReviewedSoFar();
    void entriesThatDoNotFitPassedOver();

private:
    void games();
    GameReview reviewOf(ScriptedGame& game, const QStringList& turns) const
    {
        game.playGame(turns);
        return reviewGame(game.journal.currentGame(), *strategy_);
    }

    std::unique_ptr<const Strategy> strategy_;
};

void TestGameReview::games()
{
    QTest::addColumn<QStringList>("turns");
    QTest::addColumn<bool>("asides");
    QTest::newRow("five of a kind with a bonus") << bonusGame << false;
    QTest::newRow("12 closed early") << closedGame << false;
    QTest::newRow("ticks, hints and refusals between") << bonusGame << true;
}

void TestGameReview::decisionsAsTheCoachValuesThem()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    QCOMPARE(review.decisions.size(), game.noted.size());
    for (std::size_t i = 0; i < game.noted.size(); ++i) {
        const NotedChoice& want = game.noted[i];
        const Decision& got = review.decisions[i];
        const QByteArray where = "decision " + QByteArray::number(qulonglong(i));
        QVERIFY2(got.kind == (want.reroll ? DecisionKind::Reroll : DecisionKind::Category), where);
        QCOMPARE(got.turn, want.turn);
        QCOMPARE(got.roll, want.roll);
        QCOMPARE(got.dice, want.dice);
        QCOMPARE(got.chosen, want.chosen);
        QCOMPARE(got.pointsSoFar, want.pointsSoFar);
        // The very numbers the coach gets for the live position.
        QCOMPARE(got.bestValue, want.bestValue);
        QCOMPARE(got.chosenValue, want.chosenValue);
        QCOMPARE(got.cost, want.bestValue - want.chosenValue);
        QVERIFY2(got.cost >= 0.0, where);
        QCOMPARE(got.expectedBefore, double(want.pointsSoFar) + want.bestValue);
        QCOMPARE(got.expectedAfter, double(want.pointsSoFar) + want.chosenValue);
    }
    // A scoring each turn, and a choice of dice on every roll with rolls left.
    QVERIFY(replay(game.journal.currentGame()).finished);
    const auto scorings =
        std::count_if(review.decisions.begin(), review.decisions.end(),
                      [](const Decision& d) { return d.kind == DecisionKind::Category; });
    QCOMPARE(scorings, turns.size());
    QCOMPARE(review.decisions.back().turn, turns.size());
}

void TestGameReview::finalScoreSplitsExactly()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    QCOMPARE(review.finalScore, game.grandTotal());
    QCOMPARE(review.expectedAtStart, strategy_->expectedFreshGame());
    double cost = 0.0;
    for (const Decision& d : review.decisions)
        cost += d.cost;
    QCOMPARE(review.totalCost, cost);
    QVERIFY(review.totalCost > 0.0); // both games hold costly choices
    QCOMPARE(review.expectedAtStart - review.totalCost + review.luck, double(review.finalScore));
    QVERIFY(std::abs(review.expectedAtStart - review.totalCost + review.luck -
                     double(review.finalScore)) < 1e-9);
}

void TestGameReview::classesByCost_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<ChoiceClass>("expected");
    QTest::newRow("none") << 0.0 << ChoiceClass::BestPlay;
    QTest::newRow("table noise") << 0.049 << ChoiceClass::BestPlay;
    QTest::newRow("a twentieth") << bestPlayTolerance << ChoiceClass::SmallSlip;
    QTest::newRow("just under a point") << 0.99 << ChoiceClass::SmallSlip;
    QTest::newRow("a point") << smallSlipLimit << ChoiceClass::Mistake;
    QTest::newRow("just under five") << 4.99 << ChoiceClass::Mistake;
    QTest::newRow("five") << seriousMistakeLimit << ChoiceClass::Serious;
    QTest::newRow("a lost bonus") << 100.0 << ChoiceClass::Serious;
}

void TestGameReview::classesByCost()
{
    QFETCH(double, cost);
    QFETCH(ChoiceClass, expected);
    QCOMPARE(classOfCost(cost), expected);
}

void TestGameReview::classesCounted()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    std::array<int, choiceClassCount> counted{};
    for (const Decision& d : review.decisions) {
        QCOMPARE(d.choiceClass, classOfCost(d.cost));
        ++counted[static_cast<std::size_t>(d.choiceClass)];
    }
    QCOMPARE(review.countOf, counted);
    int total = 0;
    for (const int n : review.countOf)
        total += n;
    QCOMPARE(std::size_t(total), review.decisions.size());
    QVERIFY(review.count(ChoiceClass::BestPlay) > 0);
    QVERIFY(review.count(ChoiceClass::Serious) > 0);
}

void TestGameReview::expectationAlongTheGame()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    const std::vector<double> line = review.expectationLine();
    QCOMPARE(line.size(), review.decisions.size() + 1);
    QCOMPARE(line.front(), strategy_->expectedFreshGame());
    // After the last scoring nothing is left to come: the line ends at the
    // final score.
    QVERIFY2(nearlyEqual(line.back(), double(review.finalScore)),
             qPrintable(QString::number(line.back())));
    // Between choices only the dice move the line; at a choice, its cost.
    for (std::size_t i = 0; i < review.decisions.size(); ++i) {
        const Decision& d = review.decisions[i];
        QCOMPARE(line[i + 1], d.expectedBefore - d.cost);
    }
}

void TestGameReview::alternativesRankedWithOwnChoice()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    for (const Decision& d : review.decisions) {
        const std::vector<Alternative> shown = shownAlternatives(d);
        QVERIFY(shown.size() >= std::min<std::size_t>(5, d.alternatives.size()));
        QVERIFY(shown.size() <= 6);
        QCOMPARE(shown.front().choice, d.best);
        QCOMPARE(shown.front().cost, 0.0);
        QVERIFY(std::is_sorted(
            shown.begin(), shown.end(),
            [](const Alternative& a, const Alternative& b) { return a.value > b.value; }));
        const auto own = std::find_if(shown.begin(), shown.end(),
                                      [&](const Alternative& a) { return a.choice == d.chosen; });
        QVERIFY(own != shown.end());
        QCOMPARE(own->value, d.chosenValue);
        QCOMPARE(own->cost, d.cost);
    }
}

void TestGameReview::bonusGameValuesTheBonus()
{
    ScriptedGame game(strategy_.get());
    const GameReview review = reviewOf(game, bonusGame);
    // Turn 2 puts a second five of a kind into the 12 that holds 50.
    const auto bonus =
        std::find_if(review.decisions.begin(), review.decisions.end(), [](const Decision& d) {
            return d.turn == 2 && d.kind == DecisionKind::Category;
        });
    QVERIFY(bonus != review.decisions.end());
    QCOMPARE(bonus->chosen, pentaroCategory);
    QCOMPARE(bonus->points, std::int64_t(fiveOfAKindBonus));
    QCOMPARE(bonus->pointsSoFar, std::int64_t(fiveOfAKindScore));
    QCOMPARE(QString::fromStdString(bonus->sheet.pentaro), QStringLiteral("50"));
    // Turn 4's five ones go to Ones instead of a further 100: serious.
    const auto ones =
        std::find_if(review.decisions.begin(), review.decisions.end(), [](const Decision& d) {
            return d.turn == 4 && d.kind == DecisionKind::Category;
        });
    QVERIFY(ones != review.decisions.end());
    QCOMPARE(ones->chosen, 1);
    QCOMPARE(ones->best, pentaroCategory);
    QCOMPARE(ones->choiceClass, ChoiceClass::Serious);
}

void TestGameReview::entriesThatAreNoChoicesPassedOver()
{
    ScriptedGame plain(strategy_.get());
    ScriptedGame withAsides(strategy_.get(), true);
    const GameReview a = reviewOf(plain, bonusGame);
    const GameReview b = reviewOf(withAsides, bonusGame);
    QVERIFY(withAsides.journal.entries().size() > plain.journal.entries().size());
    QCOMPARE(b.decisions.size(), a.decisions.size());
    for (std::size_t i = 0; i < a.decisions.size(); ++i) {
        QCOMPARE(b.decisions[i].chosen, a.decisions[i].chosen);
        QCOMPARE(b.decisions[i].cost, a.decisions[i].cost);
    }
    QCOMPARE(b.luck, a.luck);
}

void TestGameReview::unfinishedGameReviewedSoFar()
{
    ScriptedGame game(strategy_.get());
    const GameReview review = reviewOf(game, bonusGame.mid(0, 3));
    QCOMPARE(review.decisions.size(), game.noted.size());
    QCOMPARE(review.finalScore, game.grandTotal());
    QCOMPARE(review.expectedAtStart - review.totalCost + review.luck, double(review.finalScore));

    const GameReview empty = reviewGame({}, *strategy_);
    QVERIFY(empty.decisions.empty());
    QCOMPARE(empty.finalScore, 0);
    QCOMPARE(empty.expectationLine().size(), std::size_t(1));
}

void TestGameReview::entriesThatDoNotFitPassedOver()
{
    ScriptedGame game(strategy_.get());
    game.playGame(closedGame);
    const std::vector<JournalEntry> played = game.journal.currentGame();
    const GameReview clean = reviewGame(played, *strategy_);

    // A roll again and a scoring before any roll, a category that does not
    // exist and one already filled: the rules make nothing of them.
    std::vector<JournalEntry> damaged = {played.front()};
    damaged.push_back({.action = PlayAction::Reroll, .marks = {true}, .rollsLeft = 1});
    damaged.push_back({.action = PlayAction::Score, .choice = "3", .category = 3});
    for (std::size_t i = 1; i < played.size(); ++i) {
        damaged.push_back(played[i]);
        if (played[i].action == PlayAction::Roll && i > played.size() / 2) {
            damaged.push_back({.action = PlayAction::Score, .choice = "99", .category = 99});
            damaged.push_back({.action = PlayAction::Score, .choice = "12", .category = 12});
        }
    }
    const GameReview review = reviewGame(damaged, *strategy_);
    QCOMPARE(review.decisions.size(), clean.decisions.size());
    for (std::size_t i = 0; i < clean.decisions.size(); ++i) {
        QCOMPARE(review.decisions[i].chosen, clean.decisions[i].chosen);
        QCOMPARE(review.decisions[i].cost, clean.decisions[i].cost);
    }
    QCOMPARE(review.finalScore, clean.finalScore);
    QCOMPARE(review.luck, clean.luck);
}

QTEST_APPLESS_MAIN(TestGameReview)
#include "tst_game_review.moc"
