#include "game_state.h"
#include "scripted_sources.h"

#include <QTest>

using namespace pentaro;

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void placeholder()
    {
        testing::ScriptedRandom random;
        testing::ScriptedClock clock;
        GameState state(random, clock);
        random.queueFaces({1, 2, 3, 4, 5});
        state.rollAllDice();
        QCOMPARE(state.die5, 5);
    }
};

QTEST_GUILESS_MAIN(TestGameState)
#include "tst_game_state.moc"
