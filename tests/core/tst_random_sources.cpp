// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game's own generator and clock: values in [0, 1), fair dice, and a
// reseed that never replays what was drawn before.
#include "core/game_state.h"
#include "core/random_sources.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

using namespace pentaro;

namespace {

QList<double> draw(RandomSource& random, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << random.next();
    return values;
}

} // namespace

class TestRandomSources : public QObject {
    Q_OBJECT
private slots:
    void valuesLieInUnitInterval_data();
    void valuesLieInUnitInterval();
    void everyFaceIsReached_data();
    void everyFaceIsReached();
    void facesAreRoughlyUniform_data();
    void facesAreRoughlyUniform();
    void reseedWithEqualReadingDoesNotReplay();
    void reseedDependsOnReading();
    void splitMix64MatchesReference_data();
    void splitMix64MatchesReference();
    void systemClockReadsTimeOfDay();
};

void TestRandomSources::valuesLieInUnitInterval_data()
{
    // clang-format off
    QTest::addColumn<quint64>("seed");

    QTest::newRow("default seed") << quint64{0x5eed};
    QTest::newRow("seed 0") << quint64{0};
    QTest::newRow("largest seed") << ~quint64{0};
    // clang-format on
}

void TestRandomSources::valuesLieInUnitInterval()
{
    QFETCH(quint64, seed);
    MersenneRandom random(seed);
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double u = random.next();
        if (!(u >= 0.0 && u < 1.0))
            QFAIL(qPrintable(QString("value %1 outside [0, 1)").arg(u, 0, 'g', 17)));
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    // A million values reach close to both ends.
    QVERIFY(lowest < 1e-4);
    QVERIFY(highest > 1.0 - 1e-4);
}

void TestRandomSources::everyFaceIsReached_data()
{
    // clang-format off
    QTest::addColumn<quint64>("seed");

    for (const quint64 seed : {quint64{0x5eed}, quint64{0}, quint64{1}, quint64{86399}})
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    // clang-format on
}

void TestRandomSources::everyFaceIsReached()
{
    QFETCH(quint64, seed);
    MersenneRandom random(seed);
    testing::ScriptedClock clock;
    GameState state(random, clock);
    // 200 rolls miss a given face with probability (5/6)^200, about 1e-16.
    QList<int> counts(7, 0);
    for (int i = 0; i < 200; ++i) {
        const int face = state.rollDie();
        QVERIFY2(face >= 1 && face <= 6, qPrintable(QString::number(face)));
        ++counts[face];
    }
    for (int face = 1; face <= 6; ++face)
        QVERIFY2(counts[face] > 0, qPrintable(QString("face %1 never rolled").arg(face)));
}

void TestRandomSources::facesAreRoughlyUniform_data()
{
    // clang-format off
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("reseedEachTurn");

    QTest::newRow("default seed") << quint64{0x5eed} << false;
    QTest::newRow("seed 12345") << quint64{12345} << false;
    QTest::newRow("reseeded from the clock every turn") << quint64{0x5eed} << true;
    // clang-format on
}

void TestRandomSources::facesAreRoughlyUniform()
{
    QFETCH(quint64, seed);
    QFETCH(bool, reseedEachTurn);
    MersenneRandom random(seed);
    testing::ScriptedClock clock;
    GameState state(random, clock);
    constexpr int turns = 24'000;
    QList<int> counts(7, 0);
    for (int turn = 0; turn < turns; ++turn) {
        if (reseedEachTurn) {
            // The game reseeds often, and the clock may read the same each time.
            clock.now = 43200.25f + static_cast<float>(turn / 100);
            state.reseedFromClock();
        }
        state.rollAllDice();
        for (const std::int16_t face : state.dice())
            ++counts[face];
    }
    // Chi-square with 5 degrees of freedom; 30 is exceeded by chance about
    // once in 70,000, where a fair die averages 5.
    const double expected = turns * 5 / 6.0;
    double chiSquare = 0.0;
    for (int face = 1; face <= 6; ++face)
        chiSquare += (counts[face] - expected) * (counts[face] - expected) / expected;
    QVERIFY2(chiSquare < 30.0, qPrintable(QString("chi-square %1").arg(chiSquare)));
}

void TestRandomSources::reseedWithEqualReadingDoesNotReplay()
{
    MersenneRandom random;
    const double reading = 43200.25;
    random.reseed(reading);
    const QList<double> first = draw(random, 8);
    random.reseed(reading);
    const QList<double> second = draw(random, 8);
    QVERIFY(first != second);
    // Nor does it start over where the generator was built.
    MersenneRandom fresh;
    QVERIFY(first != draw(fresh, 8));
}

void TestRandomSources::reseedDependsOnReading()
{
    MersenneRandom a;
    MersenneRandom b;
    QCOMPARE(draw(a, 3), draw(b, 3));
    a.reseed(43200.25);
    b.reseed(43200.5);
    QVERIFY(draw(a, 8) != draw(b, 8));
}

void TestRandomSources::splitMix64MatchesReference_data()
{
    // clang-format off
    QTest::addColumn<quint64>("in");
    QTest::addColumn<quint64>("out");

    // The first outputs of the SplitMix64 generator started at 0 and 1.
    QTest::newRow("0") << quint64{0} << quint64{0xe220a8397b1dcdaf};
    QTest::newRow("1") << quint64{1} << quint64{0x910a2dec89025cc1};
    // Its second output from 0: the state has moved on by the golden gamma.
    QTest::newRow("gamma") << quint64{0x9e3779b97f4a7c15} << quint64{0x6e789e6aa1b965f4};
    QTest::newRow("all ones") << ~quint64{0} << quint64{0xe4d971771b652c20};
    // clang-format on
}

void TestRandomSources::splitMix64MatchesReference()
{
    QFETCH(quint64, in);
    QFETCH(quint64, out);
    QCOMPARE(quint64{splitMix64(in)}, out);
}

void TestRandomSources::systemClockReadsTimeOfDay()
{
    const SystemClock clock;
    const float seconds = clock.secondsSinceMidnight();
    // A leap second may take the reading to 86,400 and a little.
    QVERIFY2(seconds >= 0.0f && seconds < 86401.0f, qPrintable(QString::number(seconds)));
}

QTEST_GUILESS_MAIN(TestRandomSources)
#include "tst_random_sources.moc"
