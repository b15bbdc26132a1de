// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The computer levels: their identifiers read back, best play making the
// strategy's very choice, the weaker levels' chances following the values
// of the alternatives (dice that show the same faces counted once), and the
// order of the levels' scores over whole seeded games.
#include "core/category_scoring.h"
#include "core/computer_player.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "core/strategy.h"
#include "tests/core/sheet_setups.h"
#include "tests/support/scripted_sources.h"
#include "tests/support/solved_strategy.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

// Checks a computer player's choices against the solved strategy it is built on. The tests of play
// hand the player a situation, the dice, the rolls left and a random source, and the source sets
// the kind of test: one that counts its draws for best play, one that repeats a fixed number to
// read off the weaker levels' chances, and seeded generators for whole games. The solved strategy
// is first fetched before the tests and then shared by them, while sheets, states and generators
// are made afresh for each game.
Q_DECLARE_METATYPE(pentaro::ComputerLevel)
Q_DECLARE_METATYPE(pentaro::PentaroBox)

using namespace pentaro;
using pentaro::testing::ScriptedClock;
using pentaro::testing::ScriptedRandom;
using pentaro::testing::sheetWith;
using pentaro::testing::solvedStrategy;

namespace {

// Gives the same u at every draw.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double u)
        : u_(u)
    {
    }
    double next() override { return u_; }
    // Does nothing, so the number chosen by the test holds for the object's whole life.
    void reseed(double) override {}

private:
    double u_;
};

// The dice kept by a mask, as sorted faces: what makes two choices the same.
std::vector<int> keptFaces(const Dice& dice, int mask)
{
    // A set bit k means die k is rolled again, so the clear bits are the dice kept. With 52525,
    // mask 1 rolls the first five and mask 4 the third die, also a five; both keep 2, 2, 5, 5.
    std::vector<int> kept;
    for (int k = 0; k < 5; ++k) {
        if (!(mask >> k & 1))
            kept.push_back(dice[static_cast<std::size_t>(k)]);
    }
    // Sorting drops the dice's positions, which would otherwise make equal sets compare as
    // different.
    std::sort(kept.begin(), kept.end());
    return kept;
}

// When refused is set the game stopped early, so the score is only that of the boxes filled until
// then.
struct GameResult {
    std::int64_t score = 0;
    std::vector<int> choices; // every reroll mask and category, in order
    bool refused = false;
};

// A whole game at the level: the dice from the seed, the noise from a
// generator of its own.
GameResult playGame(ComputerLevel level, std::uint64_t seed)
{
    MersenneRandom dice(seed);
    // The xor gives the noise a seed that differs from the dice's. With two generators, a level
    // that draws noise takes nothing from the dice, so all levels meet the same stream of dice for
    // a seed.
    MersenneRandom noise(seed ^ 0x9e3779b97f4a7c15u);
    ScriptedClock clock;
    GameState state(dice, clock);
    ScoreSheet sheet;
    const ComputerPlayer player(solvedStrategy(), level);
    GameResult result;
    // A refused category ends the game here; without that the loop could go on asking about a
    // sheet that never fills.
    while (!sheet.isComplete() && !result.refused) {
        state.rollAllDice();
        // The first roll is already made, so at most two more follow, with 2 and then 1 left.
        for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
            const DiceMarks marks =
                player.chooseReroll(Situation::of(sheet, state), state.dice(), rollsLeft, noise);
            result.choices.push_back(rerollMask(marks));
            // Mask 0 rolls nothing again and goes straight to the category. It is recorded before
            // the break, so stopping early shows in the list of choices too.
            if (rerollMask(marks) == 0)
                break;
            state.rerollMarked(marks);
        }
        const int category =
            player.chooseCategory(Situation::of(sheet, state), state.dice(), noise);
        result.choices.push_back(category);
        result.refused = !scoreCategory(cellText(category), state, sheet);
        // The totals are brought up to date after each scoring, before the next situation is taken
        // from the sheet and before the score is read at the end.
        sheet.recomputeTotals();
    }
    result.score = cellValue(sheet.gt);
    return result;
}

} // namespace

class TestComputerPlayer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once ahead of the tests, so any work the strategy does on first use falls
    // outside them.
    void initTestCase() { solvedStrategy(); }

    void levelsReadBack_data();
    void levelsReadBack();
    void bestPlayMakesTheStrategysChoice();
    void chancesFollowTheValues_data();
    void chancesFollowTheValues();
    void sameSeedSameGame_data();
    void sameSeedSameGame();
    void levelsOrderHolds();
};

// The id and the number in a row must lead to the same level, or both to none.
void TestComputerPlayer::levelsReadBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("level"); // -1: none

    QTest::newRow("beginner") << "beginner" << 0 << 0;
    QTest::newRow("casual") << "casual" << 1 << 1;
    QTest::newRow("strong") << "strong" << 2 << 2;
    QTest::newRow("best play") << "best-play" << 3 << 3;
    QTest::newRow("the next number, an empty id") << "" << 4 << -1;
    // Ids match by exact spelling: the caption with a space and a capital is not "best-play".
    QTest::newRow("a negative number, a caption") << "Best play" << -1 << -1;
    QTest::newRow("a byte's top, another case") << "BEGINNER" << 255 << -1;
}

void TestComputerPlayer::levelsReadBack()
{
    QFETCH(QString, id);
    QFETCH(int, number);
    QFETCH(int, level);
    const std::optional<ComputerLevel> byId = levelOfId(id.toStdString());
    const std::optional<ComputerLevel> byNumber = levelOfNumber(number);
    // Rows without a level end here, since the comparisons below read through both optionals.
    if (level < 0) {
        QVERIFY(!byId);
        QVERIFY(!byNumber);
        return;
    }
    // A failed QVERIFY returns from the function, so neither optional is read while empty.
    QVERIFY(byId && byNumber);
    QCOMPARE(static_cast<int>(*byId), level);
    QCOMPARE(*byNumber, *byId);
    QCOMPARE(QString::fromUtf8(levelId(*byId)), id);
}

void TestComputerPlayer::bestPlayMakesTheStrategysChoice()
{
    // Every position of some seeded games played on best play's own choices.
    const ComputerPlayer best(solvedStrategy(), ComputerLevel::BestPlay);
    // Handed over only to have its draws counted at the end.
    ScriptedRandom noise;
    int decisions = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        MersenneRandom dice(seed);
        ScriptedClock clock;
        GameState state(dice, clock);
        ScoreSheet sheet;
        while (!sheet.isComplete()) {
            state.rollAllDice();
            for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
                const Situation situation = Situation::of(sheet, state);
                const DiceMarks marks =
                    best.chooseReroll(situation, state.dice(), rollsLeft, noise);
                // The marks themselves are compared, not their values, so where two rerolls are
                // equally good the player must still settle on the one the strategy names.
                QCOMPARE(marks, solvedStrategy().adviseReroll(sheet, state, rollsLeft).best);
                ++decisions;
                if (rerollMask(marks) == 0)
                    break;
                state.rerollMarked(marks);
            }
            const int category =
                best.chooseCategory(Situation::of(sheet, state), state.dice(), noise);
            QCOMPARE(category, solvedStrategy().adviseCategory(sheet, state).best);
            ++decisions;
            // Failing here leaves the test, so a refused category cannot keep the loop running.
            QVERIFY(scoreCategory(cellText(category), state, sheet));
            sheet.recomputeTotals();
        }
    }
    // A turn gives at least two decisions, a reroll and a category. More than 500 over 20 games is
    // more than 25 a game, which shows that the comparisons above really ran.
    QVERIFY(decisions > 500);
    // Best play must not touch the random source, or its choices could vary with the noise.
    QCOMPARE(noise.draws, 0);
}

void TestComputerPlayer::chancesFollowTheValues_data()
{
    QTest::addColumn<ComputerLevel>("level");
    QTest::addColumn<QList<int>>("open"); // open categories other than 12
    QTest::addColumn<int>("upper");
    QTest::addColumn<pentaro::PentaroBox>("box");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("rollsLeft"); // 0: the category

    // Category 12 is left out because the box column carries its state.
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    for (const ComputerLevel level :
         {ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Strong}) {
        // The id is printed with %s, so its characters must end in a terminating zero.
        const char* name = levelId(level).data();
        QTest::addRow("%s, fresh sheet, four sixes, category", name)
            << level << all << 0 << PentaroBox::Open << "66665" << 0;
        QTest::addRow("%s, fresh sheet, a small straight, two rolls left", name)
            << level << all << 0 << PentaroBox::Open << "12346" << 2;
        // Three fives and two twos: keeping 0 to 3 fives and 0 to 2 twos gives 4 x 3 = 12
        // different sets of dice from the 32 masks.
        QTest::addRow("%s, fresh sheet, a pair and three alike, two rolls left", name)
            << level << all << 0 << PentaroBox::Open << "52525" << 2;
        QTest::addRow("%s, late, sixes and chance open, one roll left", name)
            << level << QList<int>{6, 13} << 45 << PentaroBox::Holding << "66214" << 1;
        QTest::addRow("%s, 12 open with nothing for it, category", name)
            << level << QList<int>{1, 9, 13} << 60 << PentaroBox::Open << "12256" << 0;
    }
}

// Over an even spread of draws, each alternative is chosen in proportion to
// exp(-cost / temperature). Rolling again either of two dice that show the
// same face keeps the same dice: one alternative, weighted once and taken as
// its lowest mask.
void TestComputerPlayer::chancesFollowTheValues()
{
    QFETCH(ComputerLevel, level);
    QFETCH(QList<int>, open);
    QFETCH(int, upper);
    QFETCH(pentaro::PentaroBox, box);
    QFETCH(QString, dice);
    QFETCH(int, rollsLeft);
    const testing::SheetSetup setup = sheetWith({open.begin(), open.end()}, upper, box);
    const Situation situation = situationOf(setup.sheet, setup.closed12);
    Dice faces{};
    for (std::size_t k = 0; k < 5; ++k)
        faces[k] = static_cast<std::int16_t>(dice.at(static_cast<qsizetype>(k)).digitValue());

    // The alternatives best play sees, one per set of dice kept.
    std::map<int, double> valueOf;
    if (rollsLeft == 0) {
        const CategoryHint hint = solvedStrategy().adviseCategory(situation, faces);
        // Categories count from 1, and one without a value in the hint is no alternative.
        for (int n = 1; n <= categoryCount; ++n) {
            if (hint.value[static_cast<std::size_t>(n)])
                valueOf[n] = *hint.value[static_cast<std::size_t>(n)];
        }
    } else {
        const RerollHint hint = solvedStrategy().adviseReroll(situation, faces, rollsLeft);
        std::set<std::vector<int>> kept;
        for (int mask = 0; mask < 32; ++mask) {
            // The value is tested first, so a mask without one does not claim its set of dice.
            // Masks rise, so the first to claim a set is the lowest: for 52525, mask 1 enters and
            // masks 4 and 16 are passed over.
            if (hint.value[static_cast<std::size_t>(mask)] &&
                kept.insert(keptFaces(faces, mask)).second)
                valueOf[mask] = *hint.value[static_cast<std::size_t>(mask)];
        }
    }
    QVERIFY(valueOf.size() > 2);

    const ComputerPlayer player(solvedStrategy(), level);
    constexpr int draws = 20000;
    std::map<int, int> hits;
    for (int i = 0; i < draws; ++i) {
        // The middles of 20000 equal slices, from 0.000025 to 0.999975, so the ends 0 and 1 are
        // never drawn and the count has no sampling noise.
        FixedRandom random((i + 0.5) / draws);
        const int choice =
            rollsLeft == 0 ? player.chooseCategory(situation, faces, random)
                           : rerollMask(player.chooseReroll(situation, faces, rollsLeft, random));
        // Also catches a reroll given as a higher mask of a set already listed.
        QVERIFY2(valueOf.count(choice), qPrintable(QString("not an alternative: %1").arg(choice)));
        ++hits[choice];
    }
    double best = -1e9;
    for (const auto& [choice, value] : valueOf)
        best = std::max(best, value);
    double sum = 0.0;
    // Measuring from the best value makes its weight 1 and the others smaller; the shift cancels
    // in the division by the sum. An alternative one temperature below the best weighs exp(-1),
    // about 0.37.
    for (const auto& [choice, value] : valueOf)
        sum += std::exp((value - best) / levelTemperature(level));
    for (const auto& [choice, value] : valueOf) {
        const double expected = std::exp((value - best) / levelTemperature(level)) / sum;
        // An alternative that was never chosen gets a zero entry here and is still held to its
        // expected share.
        const double seen = static_cast<double>(hits[choice]) / draws;
        // The bound is two draws in 20000, or 0.0001. If an alternative owns one unbroken stretch
        // of u, the slice middles inside it miss its exact share by at most one draw; the other
        // leaves room for rounding.
        QVERIFY2(std::abs(seen - expected) <= 2.0 / draws,
                 qPrintable(QString("choice %1 (cost %2): chosen %3, expected %4")
                                .arg(choice)
                                .arg(best - value)
                                .arg(seen)
                                .arg(expected)));
    }
}

void TestComputerPlayer::sameSeedSameGame_data()
{
    QTest::addColumn<ComputerLevel>("level");
    for (const ComputerLevel level : computerLevels)
        QTest::newRow(levelId(level).data()) << level;
}

void TestComputerPlayer::sameSeedSameGame()
{
    QFETCH(ComputerLevel, level);
    const GameResult first = playGame(level, 77);
    // The second game builds its own generators, state and sheet, so only the shared strategy
    // could carry anything over from the first.
    const GameResult again = playGame(level, 77);
    QCOMPARE(again.choices, first.choices);
    QCOMPARE(again.score, first.score);
}

// A few hundred games per level on the same dice: the weaker the level, the
// lower its average, by a clear step; each average agrees with the one
// recorded for the setup window within four standard errors; the rules take
// every choice.
void TestComputerPlayer::levelsOrderHolds()
{
    constexpr int games = 300;
    std::vector<double> means;
    for (const ComputerLevel level : computerLevels) {
        std::vector<double> scores;
        for (int i = 0; i < games; ++i) {
            // Seeds 5000 to 5299 serve every level, so differences in the averages owe less to
            // luck with the dice.
            const GameResult result = playGame(level, 5000 + static_cast<std::uint64_t>(i));
            QVERIFY(!result.refused);
            scores.push_back(static_cast<double>(result.score));
        }
        double mean = 0.0;
        for (const double x : scores)
            mean += x / games;
        double squares = 0.0;
        for (const double x : scores)
            squares += (x - mean) * (x - mean);
        // Dividing by games - 1 gives the variance of a single score, and by games again that of
        // the mean. A spread of 60 points would give 60 / sqrt(300), about 3.5, and so a margin of
        // about 14 below.
        const double standardError = std::sqrt(squares / (games - 1) / games);
        qInfo("%s: mean %.2f over %d games, standard error %.2f; recorded %.1f",
              levelId(level).data(), mean, games, standardError, levelAverageScore(level));
        QVERIFY(std::abs(mean - levelAverageScore(level)) <= 4 * standardError);
        means.push_back(mean);
    }
    // Neighbours are compared, which relies on computerLevels running from the weakest to the
    // strongest.
    for (std::size_t i = 1; i < means.size(); ++i)
        QVERIFY2(means[i] >= means[i - 1] + 8.0,
                 qPrintable(QString("%1 against %2").arg(means[i]).arg(means[i - 1])));
}

// A core application is enough, as the tests open no window. The moc file is included after it
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestComputerPlayer)
#include "tst_computer_player.moc"
