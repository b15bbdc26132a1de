// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The strategy's threads: by default as many as the CPUs the process may run
// on, which under taskset or a container's cpuset is fewer than the machine
// has, and the table the same however many share the solve. The test
// narrows its own affinity to a few of the CPUs it was given, as taskset
// would, and restores it afterwards.
#include "core/strategy.h"
#include "core/usable_cpus.h"

#include <QTest>

#ifdef __linux__
#include <sched.h>
#endif

using namespace pentaro;

class TestStrategyThreads : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultFollowsAffinity_data();
    void defaultFollowsAffinity();
    void explicitCountIsKept();
    void tableIsTheSameOnAnyThreadCount();

private:
#ifdef __linux__
    // Runs the process on the first count CPUs of those it was given.
    bool narrowTo(int count);
    cpu_set_t given_{};
#endif
};

#ifdef __linux__

void TestStrategyThreads::init()
{
    QCOMPARE(sched_getaffinity(0, sizeof given_, &given_), 0);
}

void TestStrategyThreads::cleanup()
{
    QCOMPARE(sched_setaffinity(0, sizeof given_, &given_), 0);
}

bool TestStrategyThreads::narrowTo(int count)
{
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&narrow) < count; ++cpu) {
        if (CPU_ISSET(cpu, &given_))
            CPU_SET(cpu, &narrow);
    }
    return CPU_COUNT(&narrow) == count && sched_setaffinity(0, sizeof narrow, &narrow) == 0;
}

void TestStrategyThreads::defaultFollowsAffinity_data()
{
    QTest::addColumn<int>("cpus");
    QTest::newRow("one CPU") << 1;
    QTest::newRow("two CPUs") << 2;
    QTest::newRow("three CPUs") << 3;
}

void TestStrategyThreads::defaultFollowsAffinity()
{
    QFETCH(int, cpus);
    if (!narrowTo(cpus))
        QSKIP("the process was given fewer CPUs than this row needs");
    QCOMPARE(usableCpuCount(), static_cast<unsigned>(cpus));
    const Strategy strategy;
    QCOMPARE(strategy.stats().threads, static_cast<unsigned>(cpus));
    QVERIFY(strategy.expectedFreshGame() > 250.0);
}

void TestStrategyThreads::explicitCountIsKept()
{
    QVERIFY(narrowTo(1));
    const Strategy strategy(3);
    QCOMPARE(strategy.stats().threads, 3u);
}

#else

void TestStrategyThreads::init() {}
void TestStrategyThreads::cleanup() {}
void TestStrategyThreads::defaultFollowsAffinity_data() {}
void TestStrategyThreads::defaultFollowsAffinity()
{
    QSKIP("CPU affinity is read on Linux only");
}
void TestStrategyThreads::explicitCountIsKept()
{
    QSKIP("CPU affinity is read on Linux only");
}

#endif

// Every situation between turns, category 12's bit left clear as the sheet
// never sets it, each answered alike by a solve on one thread and on five.
void TestStrategyThreads::tableIsTheSameOnAnyThreadCount()
{
    const Strategy alone(1);
    const Strategy shared(5);
    int compared = 0;
    for (unsigned filled = 0; filled < 1u << categoryCount; ++filled) {
        if (filled & Situation::categoryBit(pentaroCategory))
            continue;
        for (const PentaroBox box : {PentaroBox::Open, PentaroBox::Holding, PentaroBox::Closed}) {
            for (int upperTotal = 0; upperTotal <= upperBonusThreshold; ++upperTotal) {
                const Situation situation{.filled = static_cast<std::uint16_t>(filled),
                                          .upperTotal = upperTotal,
                                          .box = box};
                if (alone.expectedAtTurnStart(situation) != shared.expectedAtTurnStart(situation))
                    QFAIL(qPrintable(QStringLiteral("filled %1, box %2, upper total %3 differ")
                                         .arg(filled)
                                         .arg(static_cast<int>(box))
                                         .arg(upperTotal)));
                ++compared;
            }
        }
    }
    QCOMPARE(compared, (1 << (categoryCount - 1)) * 3 * (upperBonusThreshold + 1));
    QCOMPARE(alone.stats().situationsSolved, shared.stats().situationsSolved);
}

QTEST_GUILESS_MAIN(TestStrategyThreads)
#include "tst_strategy_threads.moc"
