// The strategy's threads: by default as many as the CPUs the process may run
// on, which under taskset or a container's cpuset is fewer than the machine
// has. The test narrows its own affinity to a few of the CPUs it was given,
// as taskset would, and restores it afterwards.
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

QTEST_GUILESS_MAIN(TestStrategyThreads)
#include "tst_strategy_threads.moc"
