// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The journal of play: what it records and when it tells its listener, the
// current game within it, and its replay through the rules engine, which
// must come to the same sheet, totals, dice and turn as the play itself.
#include "core/game_journal.h"
#include "tests/support/journal_player.h"

#include <QTest>

using namespace pentaro;
using pentaro::testing::JournalPlayer;

namespace {

class StepClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return now += 250; }
    mutable std::int64_t now = 0;
};

class Recorder final : public JournalListener {
public:
    void recorded(const JournalEntry& entry) override { heard.push_back(entry); }
    std::vector<JournalEntry> heard;
};

std::vector<std::string> cellsOf(const ScoreSheet& sheet)
{
    std::vector<std::string> cells;
    for (int n = 1; n <= categoryCount; ++n)
        cells.push_back(sheet.category(n));
    for (const std::string* total :
         {&sheet.Tot, &sheet.bonus, &sheet.upp[0], &sheet.upp[1], &sheet.lt, &sheet.gt})
        cells.push_back(*total);
    return cells;
}

JournalEntry entry(PlayAction action, Dice dice = {}, int rollsLeft = 0, std::string choice = {})
{
    return {.action = action, .dice = dice, .rollsLeft = rollsLeft, .choice = std::move(choice)};
}

} // namespace

using Entries = std::vector<JournalEntry>;
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(TurnStage)

class TestGameJournal : public QObject {
    Q_OBJECT
private slots:
    void recordsWithTimeAndTells();
    void replayFollowsPlay_data();
    void replayFollowsPlay();
    void currentGameStartsAtLastNewGame();
    void stages_data();
    void stages();
    void restoreTellsNoOne();
};

void TestGameJournal::recordsWithTimeAndTells()
{
    StepClock clock;
    GameJournal journal(clock);
    Recorder recorder;
    journal.setListener(&recorder);
    JournalPlayer player(journal, 1);
    player.startGame();
    for (int i = 0; i < 30; ++i)
        player.step();
    QCOMPARE(recorder.heard, journal.entries());
    for (size_t i = 0; i < journal.entries().size(); ++i)
        QCOMPARE(journal.entries()[i].atMs, std::int64_t(250 * (i + 1)));
}

void TestGameJournal::replayFollowsPlay_data()
{
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : {1u, 2u, 17u, 4242u, 90210u})
        QTest::addRow("seed %llu", seed) << seed;
}

void TestGameJournal::replayFollowsPlay()
{
    QFETCH(quint64, seed);
    StepClock clock;
    GameJournal journal(clock);
    JournalPlayer player(journal, seed);
    player.startGame();
    // After every move, the replay stands where the play stands.
    while (!player.finished()) {
        player.step();
        const ReplayedGame replayed = replay(journal.currentGame());
        QCOMPARE(cellsOf(replayed.sheet), cellsOf(player.sheet()));
        QCOMPARE(replayed.dice, player.state().dice());
        QCOMPARE(replayed.closed12, player.state().closed12);
        QCOMPARE(replayed.stage, player.stage());
        QCOMPARE(replayed.finished, player.finished());
    }
    // The points recorded add up to the grand total.
    std::int64_t points = 0;
    for (const JournalEntry& e : journal.entries())
        points += e.points;
    QCOMPARE(points, player.grandTotal());
}

void TestGameJournal::currentGameStartsAtLastNewGame()
{
    StepClock clock;
    GameJournal journal(clock);
    QVERIFY(journal.currentGame().empty());
    const Dice dice{1, 2, 3, 4, 5};
    journal.restore({entry(PlayAction::Roll, dice, 2), entry(PlayAction::Stop, dice, 2)});
    QCOMPARE(journal.currentGame().size(), size_t(2)); // no NewGame: all of it
    JournalPlayer player(journal, 3);
    player.startGame();
    player.step();
    player.abandon();
    player.step();
    player.step();
    const auto current = journal.currentGame();
    QCOMPARE(current.size(), size_t(3));
    QCOMPARE(current.front().action, PlayAction::NewGame);
    QCOMPARE(current.front(), journal.entries()[journal.entries().size() - 3]);
}

void TestGameJournal::stages_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<TurnStage>("stage");
    QTest::addColumn<int>("rollsLeft");
    QTest::addColumn<bool>("firstDieMarked");
    QTest::addColumn<QString>("cell1"); // category 1 afterwards

    const Dice ones{1, 1, 2, 3, 4};
    const JournalEntry start = entry(PlayAction::NewGame);
    const JournalEntry roll = entry(PlayAction::Roll, ones, 2);
    JournalEntry marks = entry(PlayAction::Marks, ones, 2);
    marks.marks = {true, false, false, false, false};
    QTest::newRow("nothing rolled") << Entries{start} << TurnStage::NotStarted << 0 << false << "";
    QTest::newRow("first roll") << Entries{start, roll} << TurnStage::FirstRoll << 2 << false << "";
    QTest::newRow("ticks on the first roll")
        << Entries{start, roll, marks} << TurnStage::FirstRoll << 2 << true << "";
    QTest::newRow("rolled again once")
        << Entries{start, roll, marks, entry(PlayAction::Reroll, ones, 1)} << TurnStage::SecondRoll
        << 1 << false << "";
    QTest::newRow("rolled again twice") << Entries{start, roll, entry(PlayAction::Reroll, ones, 1),
                                                   entry(PlayAction::Reroll, ones, 0)}
                                        << TurnStage::Scoring << 0 << false << "";
    QTest::newRow("stopped") << Entries{start, roll, entry(PlayAction::Stop, ones, 2)}
                             << TurnStage::Scoring << 2 << false << "";
    QTest::newRow("scored") << Entries{start, roll, entry(PlayAction::Stop, ones, 2),
                                       entry(PlayAction::Score, ones, 0, "1")}
                            << TurnStage::NotStarted << 0 << false << "2";
    QTest::newRow("roll again before any roll is skipped")
        << Entries{start, entry(PlayAction::Reroll, ones, 1)} << TurnStage::NotStarted << 0 << false
        << "";
    QTest::newRow("score before any roll is skipped")
        << Entries{start, entry(PlayAction::Score, ones, 0, "1")} << TurnStage::NotStarted << 0
        << false << "";
    QTest::newRow("score naming no category is skipped")
        << Entries{start, roll, entry(PlayAction::Score, ones, 0, "14")} << TurnStage::FirstRoll
        << 2 << false << "";
    QTest::newRow("a new game clears the sheet")
        << Entries{start, roll, entry(PlayAction::Score, ones, 0, "1"), start}
        << TurnStage::NotStarted << 0 << false << "";
}

void TestGameJournal::stages()
{
    QFETCH(Entries, entries);
    QFETCH(TurnStage, stage);
    QFETCH(int, rollsLeft);
    QFETCH(bool, firstDieMarked);
    QFETCH(QString, cell1);
    const ReplayedGame replayed = replay(entries);
    QCOMPARE(replayed.stage, stage);
    QCOMPARE(replayed.rollsLeft, rollsLeft);
    QCOMPARE(replayed.marks[0], firstDieMarked);
    QCOMPARE(QString::fromStdString(replayed.sheet.category(1)), cell1);
}

void TestGameJournal::restoreTellsNoOne()
{
    StepClock clock;
    GameJournal journal(clock);
    JournalPlayer player(journal, 5);
    player.startGame();
    for (int i = 0; i < 12; ++i)
        player.step();
    const Entries played = journal.entries();
    GameJournal restored(clock);
    Recorder recorder;
    restored.setListener(&recorder);
    restored.restore(played);
    QVERIFY(recorder.heard.empty());
    QCOMPARE(restored.entries(), played);
    QCOMPARE(restored.currentGame(), journal.currentGame());
    // Recording goes on after the restored entries.
    restored.abandoned();
    QCOMPARE(recorder.heard.size(), size_t(1));
    QCOMPARE(restored.entries().size(), played.size() + 1);
}

QTEST_GUILESS_MAIN(TestGameJournal)
#include "tst_game_journal.moc"
