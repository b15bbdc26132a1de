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

// Checks that a journal can stand in for the play it recorded. A JournalPlayer plays seeded games
// into a GameJournal, and the replay of the entries is set against the player's own sheet and
// dice; lists of entries built by hand reach stages and misplaced moves that need no player. A
// listener that stores what it hears is compared with the journal's entries, and a clock that
// steps at each reading makes their times predictable. The clock and the listener are handed over
// from outside, so they must live as long as the journal uses them.
class StepClock final : public WallClock {
public:
    // The first reading is 250, the next 500, and so on. The count is mutable because the
    // interface makes reading the clock const.
    std::int64_t millisecondsSinceEpoch() const override { return now += 250; }
    mutable std::int64_t now = 0;
};

class Recorder final : public JournalListener {
public:
    // Stores a copy in the order heard, so the list can be compared whole with the journal's
    // entries.
    void recorded(const JournalEntry& entry) override { heard.push_back(entry); }
    std::vector<JournalEntry> heard;
};

// The cells are compared as text, so an empty box and a scored zero count as different.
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

// A journal on a stepping clock whose listener keeps what it hears, and a
// player that plays into it.
struct HeardJournal {
    // Members are built in the order they are declared: the journal needs the clock, and the
    // player needs the journal. The recorder also exists by the time the body gives its address to
    // the journal, so the object must stay where it was built.
    explicit HeardJournal(std::uint64_t seed)
        : player(journal, seed)
    {
        journal.setListener(&recorder);
    }
    StepClock clock;
    GameJournal journal{clock};
    Recorder recorder;
    JournalPlayer player;
};

// Builds an entry without a journal; the time, marks and points keep their defaults. For a roll,
// rollsLeft is what remains after it: 2 after the first, then 1 and 0.
JournalEntry entry(PlayAction action, Dice dice = {}, int rollsLeft = 0, std::string choice = {})
{
    return {.action = action, .dice = dice, .rollsLeft = rollsLeft, .choice = std::move(choice)};
}

} // namespace

using Entries = std::vector<JournalEntry>;
// The macro has to stand outside any namespace, hence the alias at file level.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(TurnStage)
Q_DECLARE_METATYPE(SheetPlace)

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
    void sheetPlaces_data();
    void sheetPlaces();
    void sheetPlacedRecordsOnlyChanges();
    void holdRecordsNothing();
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
    // Equal lists mean that each entry was told once, in order and with its time already set.
    QCOMPARE(recorder.heard, journal.entries());
    // The clock must be read exactly once per entry: the third, at index 2, carries 750. One extra
    // reading would shift all the times after it.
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
        // The replay starts from the beginning of the game after each move, so a difference shows
        // at the move that brought it in rather than at the end.
        const ReplayedGame replayed = replay(journal.currentGame());
        QCOMPARE(cellsOf(replayed.sheet), cellsOf(player.sheet()));
        QCOMPARE(replayed.dice, player.state().dice());
        QCOMPARE(replayed.closed12, player.state().closed12);
        QCOMPARE(replayed.stage, player.stage());
        QCOMPARE(replayed.finished, player.finished());
    }
    // The points recorded add up to the grand total.
    std::int64_t points = 0;
    // The journal holds a single game, so its entries can be summed as they are. The sum matches
    // only if bonuses are counted in some entry's points as well as the boxes.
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
    // Entries put in by hand, with no NewGame among them, to show where the current game begins
    // when nothing marks its start.
    journal.restore({entry(PlayAction::Roll, dice, 2), entry(PlayAction::Stop, dice, 2)});
    QCOMPARE(journal.currentGame().size(), size_t(2)); // no NewGame: all of it
    JournalPlayer player(journal, 3);
    player.startGame();
    player.step();
    player.step();
    // Leaves an unfinished game behind, so the journal now holds an earlier NewGame that must not
    // be picked.
    player.abandon();
    player.step();
    player.step();
    const auto current = journal.currentGame();
    // The NewGame and the two moves after it; the restored entries and the abandoned game are left
    // out.
    QCOMPARE(current.size(), size_t(3));
    QCOMPARE(current.front().action, PlayAction::NewGame);
    // The entries are compared with their times, and the stepping clock gives no two recorded
    // entries the same one, so this is the last NewGame and not the earlier.
    QCOMPARE(current.front(), journal.entries()[journal.entries().size() - 3]);
}

void TestGameJournal::stages_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<TurnStage>("stage");
    QTest::addColumn<int>("rollsLeft");
    QTest::addColumn<bool>("firstDieMarked");
    QTest::addColumn<QString>("cell1"); // category 1 afterwards

    // Two ones, so scoring category 1 puts "2" in the cell.
    const Dice ones{1, 1, 2, 3, 4};
    const JournalEntry start = entry(PlayAction::NewGame);
    const JournalEntry roll = entry(PlayAction::Roll, ones, 2);
    JournalEntry marks = entry(PlayAction::Marks, ones, 2);
    marks.marks = {true, false, false, false, false};
    QTest::newRow("nothing rolled") << Entries{start} << TurnStage::NotStarted << 0 << false << "";
    QTest::newRow("first roll") << Entries{start, roll} << TurnStage::FirstRoll << 2 << false << "";
    QTest::newRow("ticks on the first roll")
        << Entries{start, roll, marks} << TurnStage::FirstRoll << 2 << true << "";
    // The reroll uses up the ticks: the first die was marked before it and is unmarked after.
    QTest::newRow("rolled again once")
        << Entries{start, roll, marks, entry(PlayAction::Reroll, ones, 1)} << TurnStage::SecondRoll
        << 1 << false << "";
    // With no rolls left the stage becomes Scoring without a Stop entry.
    QTest::newRow("rolled again twice") << Entries{start, roll, entry(PlayAction::Reroll, ones, 1),
                                                   entry(PlayAction::Reroll, ones, 0)}
                                        << TurnStage::Scoring << 0 << false << "";
    // Stopping early moves to Scoring but leaves the count of rolls as it was, here 2.
    QTest::newRow("stopped") << Entries{start, roll, entry(PlayAction::Stop, ones, 2)}
                             << TurnStage::Scoring << 2 << false << "";
    QTest::newRow("scored") << Entries{start, roll, entry(PlayAction::Stop, ones, 2),
                                       entry(PlayAction::Score, ones, 0, "1")}
                            << TurnStage::NotStarted << 0 << false << "2";
    // The replay passes over a move that does not fit the stage and leaves the game as it stood,
    // instead of failing.
    QTest::newRow("roll again before any roll is skipped")
        << Entries{start, entry(PlayAction::Reroll, ones, 1)} << TurnStage::NotStarted << 0 << false
        << "";
    QTest::newRow("score before any roll is skipped")
        << Entries{start, entry(PlayAction::Score, ones, 0, "1")} << TurnStage::NotStarted << 0
        << false << "";
    // The rejected score changes nothing: the turn is still at its first roll with 2 left.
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
    // One die is enough, since the rows tick no other.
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
    // The listener is set before the entries go in, so an empty list shows that restoring is
    // silent and not merely unheard.
    restored.restore(played);
    QVERIFY(recorder.heard.empty());
    // The times are part of the comparison, so restoring must keep the old ones and not stamp the
    // entries anew.
    QCOMPARE(restored.entries(), played);
    QCOMPARE(restored.currentGame(), journal.currentGame());
    // Recording goes on after the restored entries.
    restored.abandoned();
    QCOMPARE(recorder.heard.size(), size_t(1));
    QCOMPARE(restored.entries().size(), played.size() + 1);
}

// The tests defined below still run, because the class above already declares them as slots.
QTEST_GUILESS_MAIN(TestGameJournal)
#include "tst_game_journal.moc"

void TestGameJournal::sheetPlaces_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<SheetPlace>("place");

    const Dice dice{2, 2, 3, 5, 6};
    const JournalEntry start = entry(PlayAction::NewGame);
    const JournalEntry roll = entry(PlayAction::Roll, dice, 2);
    const JournalEntry opened = entry(PlayAction::SheetOpened, dice, 2);
    const JournalEntry closed = entry(PlayAction::SheetClosed, dice, 2);
    const JournalEntry behind = entry(PlayAction::SheetBehind, dice, 2);
    const JournalEntry scored = entry(PlayAction::Score, dice, 0, "2");
    QTest::newRow("a roll alone") << Entries{start, roll} << SheetPlace::Hidden;
    QTest::newRow("looked at") << Entries{start, roll, opened} << SheetPlace::InFront;
    QTest::newRow("roll screen clicked in front")
        << Entries{start, roll, opened, behind} << SheetPlace::Behind;
    QTest::newRow("closed") << Entries{start, roll, opened, closed} << SheetPlace::Hidden;
    // Only moves that roll the dice put the sheet away; ticking a die does not.
    QTest::newRow("ticks leave it where it is")
        << Entries{start, roll, opened, behind, entry(PlayAction::Marks, dice, 2)}
        << SheetPlace::Behind;
    QTest::newRow("a roll again puts it away")
        << Entries{start, roll, opened, entry(PlayAction::Reroll, dice, 1)} << SheetPlace::Hidden;
    // The sheet is never closed by an entry of its own here; it is the roll of the new turn that
    // must hide it.
    QTest::newRow("the next turn's roll starts with it away")
        << Entries{start, roll, opened, entry(PlayAction::Stop, dice, 2), scored, roll}
        << SheetPlace::Hidden;
    // Scoring ends the time in which the sheet cannot be placed, so after the next roll it opens
    // as usual.
    QTest::newRow("looked at after a scoring")
        << Entries{start, roll, entry(PlayAction::Stop, dice, 2), scored, roll, opened}
        << SheetPlace::InFront;
    // Once the player has stopped, an entry that places the sheet is passed over, so it stays as
    // the roll left it.
    QTest::newRow("placing it while scoring is skipped")
        << Entries{start, roll, entry(PlayAction::Stop, dice, 2), opened} << SheetPlace::Hidden;
    QTest::newRow("placing it before any roll is skipped")
        << Entries{start, opened} << SheetPlace::Hidden;
}

void TestGameJournal::sheetPlaces()
{
    QFETCH(Entries, entries);
    QFETCH(SheetPlace, place);
    const ReplayedGame replayed = replay(entries);
    QCOMPARE(replayed.sheetPlace, place);
    // Where the sheet stands changes nothing of the game.
    Entries withoutPlaces;
    // The same game is replayed without the entries that place the sheet; cells, stage, dice and
    // ticks must come out equal.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(withoutPlaces),
                 [](const JournalEntry& e) { return !placesTheSheet(e.action); });
    const ReplayedGame played = replay(withoutPlaces);
    QCOMPARE(cellsOf(replayed.sheet), cellsOf(played.sheet));
    QCOMPARE(replayed.stage, played.stage);
    QCOMPARE(replayed.dice, played.dice);
    QCOMPARE(replayed.marks, played.marks);
}

void TestGameJournal::sheetPlacedRecordsOnlyChanges()
{
    HeardJournal heard(11);
    GameJournal& journal = heard.journal;
    // A reference, so its size follows the recorder as the journal goes on telling.
    const std::vector<JournalEntry>& told = heard.recorder.heard;
    journal.sheetPlaced(SheetPlace::InFront); // no game yet
    heard.player.startGame();
    journal.sheetPlaced(SheetPlace::InFront); // nothing rolled yet
    heard.player.step();
    // The length after the first roll is the mark from which the new entries are counted.
    const std::size_t rolled = told.size();
    journal.sheetPlaced(SheetPlace::Hidden); // as the roll left it
    QCOMPARE(told.size(), rolled);
    journal.sheetPlaced(SheetPlace::InFront);
    // Asking for the place the sheet already has records nothing, so these four calls add three
    // entries.
    journal.sheetPlaced(SheetPlace::InFront);
    journal.sheetPlaced(SheetPlace::Behind);
    journal.sheetPlaced(SheetPlace::Hidden);
    QCOMPARE(told.size(), rolled + 3);
    // Taken only after the last recording, since a growing vector may move its elements and leave
    // the reference dangling.
    const JournalEntry& opened = told[rolled];
    QCOMPARE(opened.action, PlayAction::SheetOpened);
    // The entry just before it is the roll; placing the sheet copies the dice on the table into
    // its own entry.
    QCOMPARE(opened.dice, journal.entries()[rolled - 1].dice);
    QCOMPARE(opened.rollsLeft, 2);
    QCOMPARE(told[rolled + 1].action, PlayAction::SheetBehind);
    QCOMPARE(told[rolled + 2].action, PlayAction::SheetClosed);
    QCOMPARE(told, journal.entries());
}

void TestGameJournal::holdRecordsNothing()
{
    HeardJournal heard(3);
    GameJournal& journal = heard.journal;
    heard.player.startGame();
    heard.player.step();
    const Entries before = journal.entries();
    {
        // Recording stops for as long as this object lives, which is to the end of the block.
        const GameJournal::Hold hold(journal);
        journal.sheetPlaced(SheetPlace::InFront);
        // The call needs a game state, so one is built from the last entry's dice; the temporary
        // lives until the call returns. {true} ticks the first die and leaves the others clear.
        journal.marked(ReplayedState(before.back().dice, 0).state, {true}, 2);
        {
            // The end of an inner hold must not lift the outer one. If it simply switched
            // recording back on, the abandoning below would be recorded.
            const GameJournal::Hold inner(journal);
        }
        journal.abandoned(); // still held once the inner hold is gone
    }
    QCOMPARE(journal.entries(), before);
    // The listener is kept out as well: it hears nothing during the hold and nothing when it ends.
    QCOMPARE(heard.recorder.heard, before);
    journal.sheetPlaced(SheetPlace::InFront);
    // The same placement was asked for during the hold. That it is recorded now shows that the
    // held call did not count as a change of place.
    QCOMPARE(journal.entries().size(), before.size() + 1);
}
