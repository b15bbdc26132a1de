// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A practice game's journal from a reviewed position: for every decision of
// games played at random (ticks changed, the coach asked, filled categories
// typed and refused along the way), the entries before the choice replay to
// the position the review shows (dice, sheet, category-12 marker, rolls
// again left, the stage of the turn), with nothing after the dice landed
// that only showed the way there.
#include "tests/support/journal_player.h"

#include "core/game_review.h"
#include "core/practice.h"
#include "core/strategy.h"

#include <QTest>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

class StillWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return 1'767'225'600'000; }
};

} // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { strategy_ = std::make_unique<const Strategy>(); }
    void positionBeforeEveryChoice_data();
    void positionBeforeEveryChoice();

private:
    std::unique_ptr<const Strategy> strategy_;
};

void TestPractice::positionBeforeEveryChoice_data()
{
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : {3u, 17u, 101u, 2026u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestPractice::positionBeforeEveryChoice()
{
    QFETCH(quint64, seed);
    StillWallClock clock;
    GameJournal journal(clock);
    JournalPlayer player(journal, seed);
    player.startGame();
    while (!player.finished())
        player.step();
    const std::vector<JournalEntry> game = journal.currentGame();
    const GameReview review = reviewGame(game, *strategy_);
    QVERIFY(review.decisions.size() >= 26);
    int skipped = 0;
    for (std::size_t i = 0; i < review.decisions.size(); ++i) {
        const Decision& d = review.decisions[i];
        const QByteArray where = "decision " + QByteArray::number(qulonglong(i));
        const std::vector<JournalEntry> position = positionBefore(game, d);
        QVERIFY2(!position.empty() && position.front().action == PlayAction::NewGame, where);
        QVERIFY2(position.size() <= d.entry, where);
        const PlayAction last = position.back().action;
        QVERIFY2(last != PlayAction::Marks && last != PlayAction::CoachHint &&
                     last != PlayAction::Refusal,
                 where);
        skipped += int(d.entry - position.size());
        const ReplayedGame at = replay(position);
        QVERIFY2(!at.finished, where);
        QVERIFY2(at.dice == d.dice, where);
        QVERIFY2(at.closed12 == d.closed12, where);
        for (int n = 1; n <= categoryCount; ++n)
            QVERIFY2(at.sheet.category(n) == d.sheet.category(n), where);
        QVERIFY2(at.sheet.gt == d.sheet.gt, where);
        QVERIFY2(at.marks == DiceMarks{}, where);
        if (d.kind == DecisionKind::Reroll)
            QVERIFY2(onRollScreen(at.stage) && at.rollsLeft == 3 - d.roll, where);
        else
            QVERIFY2(at.stage == TurnStage::Scoring || at.rollsLeft == 3 - d.roll, where);
        // The practice game's own review of that journal plus the choice
        // begins with the same decision.
        std::vector<JournalEntry> withChoice = position;
        withChoice.push_back(game[d.entry]);
        const GameReview again = reviewGame(withChoice, *strategy_);
        QVERIFY2(again.decisions.size() == i + 1, where);
        QVERIFY2(again.decisions.back().chosen == d.chosen && again.decisions.back().cost == d.cost,
                 where);
    }
    // The random player's ticks and refusals were there to leave out.
    QVERIFY(skipped > 0);
}

QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
