// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review of a game against best play: every choice found in the journal
// and valued as the coach values it on the same position, the final score
// split exactly into expectation, cost and luck (and as written, in
// tenths), the classes by their thresholds applied to the cost as written,
// forced decisions counted apart, each roll's luck, the expectation along
// the game, and the alternatives shown.
#include "tests/support/policy_player.h"
#include "tests/support/scripted_game.h"

#include "core/game_review.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace pentaro;
using namespace pentaro::testing;

Q_DECLARE_METATYPE(ChoiceClass)
Q_DECLARE_METATYPE(RollFortune)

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
    void lastCategoryForced_data() { games(); }
    void lastCategoryForced();
    void equalChoicesForced();
    void splitAsWritten_data();
    void splitAsWritten();
    void rollsLuckAddsUp_data() { games(); }
    void rollsLuckAddsUp();
    void manyGamesAddUpExactly_data();
    void manyGamesAddUpExactly();
    void alternativesAgreeAsWritten();
    void fortuneByLuckAsWritten_data();
    void fortuneByLuckAsWritten();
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
    QTest::addColumn<qint64>("written"); // in tenths
    QTest::addColumn<ChoiceClass>("expected");
    QTest::newRow("none") << 0.0 << 0ll << ChoiceClass::BestPlay;
    QTest::newRow("table noise") << 0.049 << 0ll << ChoiceClass::BestPlay;
    QTest::newRow("a twentieth") << bestPlayTolerance << 1ll << ChoiceClass::SmallSlip;
    QTest::newRow("written 0.9") << 0.94 << 9ll << ChoiceClass::SmallSlip;
    QTest::newRow("under a point, written 1.0") << 0.96 << 10ll << ChoiceClass::Mistake;
    QTest::newRow("a point") << smallSlipLimit << 10ll << ChoiceClass::Mistake;
    QTest::newRow("written 4.9") << 4.94 << 49ll << ChoiceClass::Mistake;
    QTest::newRow("under five, written 5.0") << 4.96 << 50ll << ChoiceClass::Serious;
    QTest::newRow("five") << seriousMistakeLimit << 50ll << ChoiceClass::Serious;
    QTest::newRow("a lost bonus") << 100.0 << 1000ll << ChoiceClass::Serious;
}

void TestGameReview::classesByCost()
{
    QFETCH(double, cost);
    QFETCH(qint64, written);
    QFETCH(ChoiceClass, expected);
    QCOMPARE(qint64(tenthsOf(cost)), written);
    QCOMPARE(classOfCost(cost), expected);
    // The class a window finds from the cost it writes is the same.
    QCOMPARE(classOfShownCost(tenthsOf(cost)), expected);
}

void TestGameReview::classesCounted()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    std::array<int, choiceClassCount> counted{};
    int forced = 0;
    for (const Decision& d : review.decisions) {
        QCOMPARE(d.choiceClass, classOfShownCost(tenthsOf(d.cost)));
        if (d.forced)
            ++forced;
        else
            ++counted[static_cast<std::size_t>(d.choiceClass)];
    }
    QCOMPARE(review.countOf, counted);
    QCOMPARE(review.forcedCount, forced);
    int total = 0;
    for (const int n : review.countOf)
        total += n;
    QCOMPARE(std::size_t(total + review.forcedCount), review.decisions.size());
    QVERIFY(review.count(ChoiceClass::BestPlay) > 0);
    QVERIFY(review.count(ChoiceClass::Serious) > 0);
}

// The last open category leaves one choice: forced, out of the class counts,
// and the only forced decision of these games.
void TestGameReview::lastCategoryForced()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    const Decision& last = review.decisions.back();
    QCOMPARE(last.kind, DecisionKind::Category);
    QCOMPARE(last.alternatives.size(), std::size_t(1));
    QVERIFY(last.forced);
    QCOMPARE(last.choiceClass, ChoiceClass::BestPlay);
    QCOMPARE(review.forcedCount, 1);
    for (std::size_t i = 0; i + 1 < review.decisions.size(); ++i)
        QVERIFY2(!review.decisions[i].forced, qPrintable(QString::number(i)));
}

// Two open categories worth the same to a tenth leave nothing to choose
// either: turn 12 with only Chance and an open 12 left, dice that are no
// five of a kind (0 in 12 or 23 in Chance, and the other left for the last
// turn, are worth 23.33 and 23.30).
void TestGameReview::equalChoicesForced()
{
    QStringList turns = {
        "11111 #1", "22222 #2", "33333 #3", "44444 #4",  "55555 #5",  "66666 #6",
        "11122 #7", "11112 #8", "22333 #9", "12345 #10", "23456 #11", "66441 #13",
    };
    ScriptedGame game(strategy_.get());
    GameReview review = reviewOf(game, turns);
    const Decision& twelfth = review.decisions.back();
    QCOMPARE(twelfth.turn, 12);
    QCOMPARE(twelfth.alternatives.size(), std::size_t(2));
    QVERIFY2(twelfth.cost > 0.0 && tenthsOf(twelfth.cost) == 0,
             qPrintable(QString::number(twelfth.cost)));
    QVERIFY(twelfth.forced);
    // A choice that costs anything written is the player's own.
    for (std::size_t i = 0; i + 1 < review.decisions.size(); ++i) {
        const Decision& d = review.decisions[i];
        const bool anyCosts =
            std::any_of(d.alternatives.begin(), d.alternatives.end(),
                        [](const Alternative& a) { return tenthsOf(a.cost) > 0; });
        QCOMPARE(d.forced, !anyCosts);
    }
}

void TestGameReview::splitAsWritten_data()
{
    QTest::addColumn<qint64>("finalScore");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("cost");
    QTest::addColumn<qint64>("writtenExpected");
    QTest::addColumn<qint64>("writtenCost");
    QTest::addColumn<qint64>("writtenLuck");
    // Each written on its own: 253.4 - 138.4 - 10.1 = 104.9.
    QTest::newRow("each rounded down") << 105ll << 253.44 << 138.36 << 2534ll << 1384ll << -100ll;
    QTest::newRow("rounding cancels") << 200ll << 254.59 << 30.01 << 2546ll << 300ll << -246ll;
    QTest::newRow("halves away from 0") << 254ll << 254.25 << 0.25 << 2543ll << 3ll << 0ll;
    QTest::newRow("best play, lucky") << 375ll << 254.59 << 0.0 << 2546ll << 0ll << 1204ll;
    QTest::newRow("nothing played") << 0ll << 254.59 << 0.0 << 2546ll << 0ll << -2546ll;
}

void TestGameReview::splitAsWritten()
{
    QFETCH(qint64, finalScore);
    QFETCH(double, expected);
    QFETCH(double, cost);
    QFETCH(qint64, writtenExpected);
    QFETCH(qint64, writtenCost);
    QFETCH(qint64, writtenLuck);
    const ShownSplit split = shownSplit(finalScore, expected, cost);
    QCOMPARE(qint64(split.finalScore), finalScore * 10);
    QCOMPARE(qint64(split.expected), writtenExpected);
    QCOMPARE(qint64(split.cost), writtenCost);
    QCOMPARE(qint64(split.luck), writtenLuck);
    const double luck = double(finalScore) - expected + cost;
    QVERIFY(std::abs(pointsOf(split.luck) - luck) <= 0.1 + 1e-9);
}

// One roll for each turn's first roll and each roll again, each valued from
// the choice before it to the choice after it, adding up to the game's luck
// exactly; every decision names the roll that dealt its dice.
void TestGameReview::rollsLuckAddsUp()
{
    QFETCH(QStringList, turns);
    QFETCH(bool, asides);
    ScriptedGame game(strategy_.get(), asides);
    const GameReview review = reviewOf(game, turns);

    qsizetype rollsAgain = 0;
    for (const QString& turn : turns)
        rollsAgain += turn.count(u'=');
    QCOMPARE(qsizetype(review.rolls.size()), turns.size() + rollsAgain);
    double sum = 0.0;
    double line = review.expectedAtStart;
    std::size_t next = 0; // the first decision after the roll
    for (std::size_t r = 0; r < review.rolls.size(); ++r) {
        const RollLuck& roll = review.rolls[r];
        const QByteArray where = "roll " + QByteArray::number(qulonglong(r));
        QVERIFY2(roll.expectedBefore == line, where);
        QVERIFY2(roll.luck == roll.expectedAfter - roll.expectedBefore, where);
        QCOMPARE(roll.fortune, fortuneOf(roll.luck));
        QVERIFY2(roll.roll > 1 || roll.rolled == 31, where);
        sum += roll.luck;
        // The choices on these dice: the first starts from what the dice
        // gave; each ends where the next begins.
        QVERIFY2(review.decisions[next].expectedBefore == roll.expectedAfter, where);
        line = roll.expectedAfter;
        for (; next < review.decisions.size() && review.decisions[next].rollIndex == r; ++next) {
            const Decision& d = review.decisions[next];
            QCOMPARE(d.dice, roll.dice);
            QCOMPARE(d.turn, roll.turn);
            QCOMPARE(d.roll, roll.roll);
            QVERIFY2(d.expectedBefore == line, where);
            line = d.expectedAfter;
        }
    }
    QCOMPARE(next, review.decisions.size());
    QCOMPARE(review.unplayedLuck, 0.0);
    QVERIFY2(sum == review.luck, qPrintable(QString::number(sum - review.luck)));
    // Five of a kind at the first roll of a game is very lucky.
    if (turns.front().startsWith(u"66666"))
        QCOMPARE(review.rolls.front().fortune, RollFortune::VeryLucky);
}

void TestGameReview::manyGamesAddUpExactly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("noise");
    QTest::addColumn<int>("scorings"); // 99: to the end
    QTest::newRow("best play") << int(PlayerStyle::Best) << 0.0 << 99;
    QTest::newRow("noise 2") << int(PlayerStyle::Noisy) << 2.0 << 99;
    QTest::newRow("random") << int(PlayerStyle::Random) << 0.0 << 99;
    QTest::newRow("random, left after 5 turns") << int(PlayerStyle::Random) << 0.0 << 5;
}

// Over many seeded games: the final score splits exactly, the rolls' luck
// adds up to the game's exactly, and no choice's class or forcing disagrees
// with the costs as written.
void TestGameReview::manyGamesAddUpExactly()
{
    QFETCH(int, kind);
    QFETCH(double, noise);
    QFETCH(int, scorings);
    PolicyPlayer player(*strategy_, {PlayerStyle::Kind(kind), noise}, 17);
    for (int g = 0; g < 300; ++g) {
        const GameReview review = reviewGame(player.playGame(scorings), *strategy_);
        const QByteArray where = "game " + QByteArray::number(g);
        QVERIFY2(review.expectedAtStart - review.totalCost + review.luck ==
                     double(review.finalScore),
                 where);
        double sum = review.unplayedLuck;
        for (const RollLuck& roll : review.rolls)
            sum += roll.luck;
        QVERIFY2(sum == review.luck, where);
        QVERIFY2((review.unplayedLuck == 0.0) == (scorings == 99), where);
        for (const Decision& d : review.decisions) {
            QVERIFY2(d.choiceClass == classOfShownCost(tenthsOf(d.cost)), where);
            const bool anyCosts =
                std::any_of(d.alternatives.begin(), d.alternatives.end(),
                            [](const Alternative& a) { return tenthsOf(a.cost) > 0; });
            QVERIFY2(d.forced == !anyCosts, where);
        }
    }
}

// Points to come and cost, written side by side, agree: best play's value
// less the cost is the value written, though written each on its own they
// now and then would not ("180.6", "177.0" and a cost of "3.5").
void TestGameReview::alternativesAgreeAsWritten()
{
    PolicyPlayer player(*strategy_, {PlayerStyle::Noisy, 2.0}, 29);
    int apartWouldDisagree = 0;
    for (int g = 0; g < 50; ++g) {
        const GameReview review = reviewGame(player.playGame(), *strategy_);
        for (const Decision& d : review.decisions) {
            for (const Alternative& a : shownAlternatives(d)) {
                const Tenths value = shownValue(d, a);
                QCOMPARE(value + tenthsOf(a.cost), tenthsOf(d.bestValue));
                QVERIFY(std::abs(pointsOf(value) - a.value) <= 0.1 + 1e-9);
                if (tenthsOf(d.bestValue) - tenthsOf(a.value) != tenthsOf(a.cost))
                    ++apartWouldDisagree;
            }
            QCOMPARE(shownValue(d, d.alternatives.front()), tenthsOf(d.bestValue));
        }
    }
    QVERIFY(apartWouldDisagree > 0);
}

void TestGameReview::fortuneByLuckAsWritten_data()
{
    QTest::addColumn<double>("luck");
    QTest::addColumn<RollFortune>("expected");
    QTest::newRow("none") << 0.0 << RollFortune::Ordinary;
    QTest::newRow("written 9.9") << notableLuck - 0.06 << RollFortune::Ordinary;
    QTest::newRow("written 10.0") << notableLuck - 0.04 << RollFortune::VeryLucky;
    QTest::newRow("five of a kind") << 80.0 << RollFortune::VeryLucky;
    QTest::newRow("written -9.9") << -notableLuck + 0.06 << RollFortune::Ordinary;
    QTest::newRow("written -10.0") << -notableLuck + 0.04 << RollFortune::VeryUnlucky;
    QTest::newRow("far below") << -25.0 << RollFortune::VeryUnlucky;
}

void TestGameReview::fortuneByLuckAsWritten()
{
    QFETCH(double, luck);
    QFETCH(RollFortune, expected);
    QCOMPARE(fortuneOf(luck), expected);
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

// A game left after three turns, and one left just after a roll: what
// best play still expected is the luck no roll gave.
void TestGameReview::unfinishedGameReviewedSoFar()
{
    ScriptedGame game(strategy_.get());
    const GameReview review = reviewOf(game, bonusGame.mid(0, 3));
    QCOMPARE(review.decisions.size(), game.noted.size());
    QCOMPARE(review.finalScore, game.grandTotal());
    QCOMPARE(review.expectedAtStart - review.totalCost + review.luck, double(review.finalScore));
    QCOMPARE(review.rolls.size(), std::size_t(5));
    QVERIFY(review.unplayedLuck ==
            double(review.finalScore) - review.decisions.back().expectedAfter);
    QVERIFY(review.unplayedLuck < -100.0);

    game.random.queueFaceDigits("11223");
    game.state.rollAllDice();
    game.journal.rolled(game.state);
    const GameReview rolled = reviewGame(game.journal.currentGame(), *strategy_);
    QCOMPARE(rolled.decisions.size(), review.decisions.size());
    QCOMPARE(rolled.rolls.size(), review.rolls.size() + 1);
    const RollLuck& last = rolled.rolls.back();
    QCOMPARE(last.turn, 4);
    QCOMPARE(last.dice, (Dice{1, 1, 2, 2, 3}));
    QVERIFY(last.expectedBefore == review.decisions.back().expectedAfter);
    QVERIFY(rolled.unplayedLuck == double(rolled.finalScore) - last.expectedAfter);

    for (const GameReview* r : {&review, &rolled}) {
        double sum = r->unplayedLuck;
        for (const RollLuck& roll : r->rolls)
            sum += roll.luck;
        QVERIFY2(sum == r->luck, qPrintable(QString::number(sum - r->luck)));
    }

    const GameReview empty = reviewGame({}, *strategy_);
    QVERIFY(empty.decisions.empty());
    QVERIFY(empty.rolls.empty());
    QCOMPARE(empty.finalScore, 0);
    QCOMPARE(empty.expectationLine().size(), std::size_t(1));
    QCOMPARE(empty.unplayedLuck, empty.luck);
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
    QCOMPARE(review.rolls.size(), clean.rolls.size());
    for (std::size_t i = 0; i < clean.rolls.size(); ++i) {
        QCOMPARE(review.rolls[i].dice, clean.rolls[i].dice);
        QCOMPARE(review.rolls[i].luck, clean.rolls[i].luck);
    }
    QCOMPARE(review.unplayedLuck, 0.0);
}

QTEST_APPLESS_MAIN(TestGameReview)
#include "tst_game_review.moc"
