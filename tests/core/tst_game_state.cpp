// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The dice and the per-turn record: how a generator value becomes a face,
// which dice a roll touches and in what order, what a reset keeps, and
// which activation of a roll screen is the turn's first.
#include "core/game_state.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <cmath>

using namespace pentaro;
using pentaro::testing::diceDigits;
using pentaro::testing::fieldsOf;
using pentaro::testing::ScriptedClock;
using pentaro::testing::ScriptedRandom;

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void startsAtZero();
    void rollDieMapsValueToFace_data();
    void rollDieMapsValueToFace();
    void rollAllDiceFillsDiceInOrder();
    void rerollMarkedRollsMarkedDiceInOrder_data();
    void rerollMarkedRollsMarkedDiceInOrder();
    void resetGameStateKeepsDice();
    void turnStages_data();
    void turnStages();
    void reseedFromClockPassesReading_data();
    void reseedFromClockPassesReading();
};

void TestGameState::startsAtZero()
{
    ScriptedRandom random;
    ScriptedClock clock;
    const GameState state(random, clock);
    QCOMPARE(fieldsOf(state), QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(random.draws, 0);
    QVERIFY(random.seeds.empty());
}

void TestGameState::rollDieMapsValueToFace_data()
{
    // clang-format off
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("face");

    QTest::newRow("u = 0") << 0.0 << 1;
    QTest::newRow("largest u below 1") << std::nextafter(1.0, 0.0) << 6;
    QTest::newRow("middle of 1") << 1.0 / 12 << 1;
    QTest::newRow("middle of 6") << 11.0 / 12 << 6;
    for (int k = 1; k <= 5; ++k) {
        // Each sixth begins a new face; a hair below it is still the old one.
        QTest::addRow("u = %d/6", k) << k / 6.0 << k + 1;
        QTest::addRow("just below %d/6", k) << k / 6.0 - 1e-12 << k;
    }
    // clang-format on
}

void TestGameState::rollDieMapsValueToFace()
{
    QFETCH(double, u);
    QFETCH(int, face);
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    random.queue({u});
    QCOMPARE(state.rollDie(), face);
    QCOMPARE(random.draws, 1);
    QVERIFY(random.seeds.empty());
}

void TestGameState::rollAllDiceFillsDiceInOrder()
{
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    random.queueFaceDigits("61524");
    state.rollAllDice();
    QCOMPARE(diceDigits(state), QString("61524"));
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(state.die(k), state.dice()[static_cast<std::size_t>(k - 1)]);
    QCOMPARE(state.die(1), 6);
    QCOMPARE(state.die(5), 4);
    QCOMPARE(random.draws, 5);
    // Rolling never reseeds by itself.
    QVERIFY(random.seeds.empty());
}

void TestGameState::rerollMarkedRollsMarkedDiceInOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("marks"); // '1' marks a die, die 1 first
    QTest::addColumn<QString>("faces"); // what the marked dice roll, in order
    QTest::addColumn<QString>("dice");  // the dice afterwards

    // Every row starts from the dice 1, 2, 3, 4, 5.
    QTest::newRow("none marked") << "00000" << "" << "12345";
    QTest::newRow("all marked") << "11111" << "65432" << "65432";
    QTest::newRow("die 1 only") << "10000" << "6" << "62345";
    QTest::newRow("die 5 only") << "00001" << "6" << "12346";
    QTest::newRow("dice 1, 3 and 5") << "10101" << "645" << "62445";
    QTest::newRow("dice 2 to 4") << "01110" << "616" << "16165";
    QTest::newRow("same face again") << "00100" << "3" << "12345";
    // clang-format on
}

void TestGameState::rerollMarkedRollsMarkedDiceInOrder()
{
    QFETCH(QString, marks);
    QFETCH(QString, faces);
    QFETCH(QString, dice);
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    random.queueFaceDigits("12345");
    state.rollAllDice();
    state.firstRollCount = 1;
    state.secondRollCount = 1;
    state.sheetMode = 1;
    state.closed12 = 10;

    random.queueFaceDigits(faces.toStdString());
    // A value left over would show that a marked die was skipped.
    random.queue({0.99});
    DiceMarks diceMarks{};
    for (std::size_t i = 0; i < 5; ++i)
        diceMarks[i] = marks.at(static_cast<int>(i)) == '1';
    state.rerollMarked(diceMarks);

    QCOMPARE(diceDigits(state), dice);
    QCOMPARE(random.draws, 5 + static_cast<int>(faces.size()));
    QCOMPARE(random.pending(), std::size_t{1});
    QVERIFY(random.seeds.empty());
    QCOMPARE(fieldsOf(state).mid(5), QList<int>({1, 1, 1, 10}));
}

void TestGameState::resetGameStateKeepsDice()
{
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    random.queueFaceDigits("52266");
    state.rollAllDice();
    state.firstRollCount = 3;
    state.secondRollCount = 2;
    state.sheetMode = 1;
    state.closed12 = 10;
    state.resetGameState();
    QCOMPARE(fieldsOf(state), QList<int>({5, 2, 2, 6, 6, 0, 0, 0, 0}));
    QCOMPARE(random.draws, 5);
    QVERIFY(random.seeds.empty());
}

void TestGameState::turnStages_data()
{
    QTest::addColumn<QStringList>("steps"); // first, second, resume N (rolls left), end, reset
    QTest::addColumn<QString>("fresh");     // per first and second: y the turn's first, else n
    QTest::addColumn<QList<int>>("counts"); // firstRollCount, secondRollCount afterwards

    QTest::newRow("a turn's first roll") << QStringList{"first"} << "y" << QList<int>{1, 0};
    QTest::newRow("back on the first roll")
        << QStringList{"first", "first", "first"} << "ynn" << QList<int>{3, 0};
    QTest::newRow("the second roll counts apart")
        << QStringList{"first", "second", "first", "second"} << "yynn" << QList<int>{2, 2};
    QTest::newRow("a scoring ends the turn")
        << QStringList{"first", "second", "end", "first", "second"} << "yyyy" << QList<int>{1, 1};
    QTest::newRow("New Game ends it too")
        << QStringList{"first", "second", "reset", "first"} << "yyy" << QList<int>{1, 0};
    QTest::newRow("resumed on the first roll")
        << QStringList{"resume 2", "first", "second"} << "ny" << QList<int>{2, 1};
    QTest::newRow("resumed on the second roll")
        << QStringList{"resume 1", "second", "first"} << "nn" << QList<int>{2, 2};
    QTest::newRow("resumed to score after the last roll")
        << QStringList{"resume 0", "second"} << "n" << QList<int>{1, 2};
    QTest::newRow("resumed, then scored")
        << QStringList{"resume 1", "end", "first"} << "y" << QList<int>{1, 0};
}

void TestGameState::turnStages()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, fresh);
    QFETCH(QList<int>, counts);
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    QString answers;
    for (const QString& step : steps) {
        if (step == u"first")
            answers += state.enterFirstRoll() ? u'y' : u'n';
        else if (step == u"second")
            answers += state.enterSecondRoll() ? u'y' : u'n';
        else if (step.startsWith(u"resume "))
            state.resumeTurn(step.mid(7).toInt());
        else if (step == u"end")
            state.endTurn();
        else
            state.resetGameState();
    }
    QCOMPARE(answers, fresh);
    QCOMPARE(fieldsOf(state).mid(5, 2), counts);
    // The stages touch neither the dice nor the generator.
    QCOMPARE(random.draws, 0);
    QVERIFY(random.seeds.empty());
}

void TestGameState::reseedFromClockPassesReading_data()
{
    // clang-format off
    QTest::addColumn<float>("reading");

    QTest::newRow("midnight") << 0.0f;
    QTest::newRow("noon and a quarter") << 43200.25f;
    QTest::newRow("fraction not exact in binary") << 12345.678f;
    QTest::newRow("last second of the day") << 86399.99f;
    // clang-format on
}

void TestGameState::reseedFromClockPassesReading()
{
    QFETCH(float, reading);
    ScriptedRandom random;
    ScriptedClock clock;
    clock.now = reading;
    GameState state(random, clock);
    random.queueFaceDigits("43");
    state.die1 = state.rollDie();
    state.reseedFromClock();
    state.reseedFromClock();
    // The reading goes to the generator as it is, each time, and nothing
    // is drawn or rolled.
    QCOMPARE(random.seeds, std::vector<double>({double{reading}, double{reading}}));
    QCOMPARE(random.draws, 1);
    QCOMPARE(fieldsOf(state), QList<int>({4, 0, 0, 0, 0, 0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(TestGameState)
#include "tst_game_state.moc"
