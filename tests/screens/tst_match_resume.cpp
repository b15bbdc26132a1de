// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A match that waits for its players: the whole program over a real store
// file is dropped mid-match (as a crash drops it) or ended by File > Exit,
// and the next one's Go to the Game brings the match back on the screens
// last shown: the seat whose turn it is, named on the line and in the
// caption, its stage, dice, ticks and sheet; a computer's turn goes on by
// itself from the step it was at, exactly as it would have gone on, and so
// does the whole match to its end. A match given up for a new game, or one
// whose every sheet is full, is not brought back.
#include "tests/storage/store_fixture.h"
#include "tests/support/program_fixture.h"
#include "tests/support/solved_strategy.h"

#include "screens/match_play.h"
#include "storage/game_store.h"

#include <QLabel>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace pentaro::testing;
using namespace std::chrono_literals;
using pentaro::ComputerLevel;
using pentaro::SeatDefinition;
using storage::testing::FileLook;

namespace {

// Anna against two computer levels on the same dice: every face is the
// match's own, whatever program plays it.
pentaro::MatchDefinition threeSeats()
{
    return {.seats = {SeatDefinition::person("Anna"),
                      SeatDefinition::computer(ComputerLevel::Casual),
                      SeatDefinition::computer(ComputerLevel::BestPlay)},
            .sameDice = true,
            .seed = 20261225};
}

// One run of the program over the store file (none: no store), the
// computer's steps coming by keys only.
struct Run {
    explicit Run(const QString& path)
    {
        if (!path.isEmpty()) {
            game.forms.store = &store;
            game.forms.storePath = path;
        }
        game.forms.computerPace = 1h;
        game.forms.bestPlay().useStrategy(
            std::shared_ptr<const pentaro::Strategy>(&solvedStrategy(), [](const auto*) {}));
    }
    screens::MatchPlay& match() { return *game.forms.match; }
    storage::GameStore store;
    ProgramFixture game;
};

// What the player sees of the match: the forms on the screen and the one in
// front, its caption and whose turn its line tells, its pips and ticks, the
// sheet's size and cells, and every seat's journal.
struct Seen {
    QStringList shown;
    QString active;
    QString caption;
    QString turnLine;
    QString pips;
    QStringList ticked;
    QStringList cells;
    bool sheetMaximised = false;
    bool watching = false; // the computer plays: the screen takes no input
    std::vector<std::vector<pentaro::JournalEntry>> journals;
};

Seen seen(Run& run)
{
    ProgramFixture& game = run.game;
    Seen s;
    s.shown = game.visibleForms();
    s.active = game.activeForm();
    tk::Form* front = game.active();
    if (front) {
        s.caption = front->windowTitle();
        if (auto* line = ProgramFixture::control<QLabel>(*front, QStringLiteral("turnLine")))
            s.turnLine = line->text();
        s.watching = !front->client()->isEnabled();
    }
    s.pips = game.pips(s.active);
    if (s.active == "dice" || s.active == "dice1")
        s.ticked = game.ticked(s.active);
    s.cells = game.shownCells();
    if (s.shown.contains("dice2"))
        s.sheetMaximised = game.sheetMaximised();
    for (int seat = 0; seat < run.match().match().seatCount(); ++seat)
        s.journals.push_back(run.match().match().journal(seat).currentGame());
    return s;
}

void compareSeen(const Seen& actual, const Seen& expected)
{
    QCOMPARE(actual.shown, expected.shown);
    QCOMPARE(actual.active, expected.active);
    QCOMPARE(actual.caption, expected.caption);
    QCOMPARE(actual.turnLine, expected.turnLine);
    QCOMPARE(actual.pips, expected.pips);
    QCOMPARE(actual.ticked, expected.ticked);
    QCOMPARE(actual.cells, expected.cells);
    QCOMPARE(actual.sheetMaximised, expected.sheetMaximised);
    QCOMPARE(actual.watching, expected.watching);
    QVERIFY(actual.journals == expected.journals);
}

// Anna's turn: her roll scored in the first open category, and the
// scoring's hold on the sheet let go by a key.
void annaScores(Run& run)
{
    ProgramFixture& g = run.game;
    STEP(g.press(g.firstRoll(), "Command3"));
    int open = 1;
    while (!g.scoreSheet.category(open).empty())
        ++open;
    ProgramFixture::type(g.combo(), QString::number(open));
    STEP(g.press(g.sheet(), "Command1"));
    QTest::keyClick(&g.sheet(), Qt::Key_Space);
}

// `keys` of the computer's steps, each by a key.
void computerSteps(Run& run, int keys)
{
    for (int key = 0; key < keys; ++key) {
        QVERIFY(run.match().computerPlaying());
        QTest::keyClick(run.game.active(), Qt::Key_Space);
    }
}

// Anna's first roll before her, to be played (not a computer's scoring
// still held on its sheet).
bool annasTurn(Run& run)
{
    ProgramFixture& g = run.game;
    return run.match().match().currentSeat() == 0 && g.active() == &g.firstRoll() &&
           g.firstRoll().client()->isEnabled();
}

// Keys until Anna's turn comes round (or the match ends).
void untilAnnasTurn(Run& run)
{
    for (int key = 0; key < 400 && !annasTurn(run) && !run.match().match().isOver(); ++key)
        QTest::keyClick(run.game.active(), Qt::Key_Space);
}

// Plays on to the match's end: Anna's turns and the computers' by keys, the
// last scoring's hold on its sheet let go.
void playToTheEnd(Run& run)
{
    while (!run.match().match().isOver()) {
        STEP(untilAnnasTurn(run));
        if (run.match().match().isOver())
            break;
        STEP(annaScores(run));
    }
    if (!run.game.gameOver().isVisible())
        QTest::keyClick(run.game.active(), Qt::Key_Space);
}

using Position = std::function<void(Run&)>;

void startMatch(Run& run)
{
    STEP(run.game.startGame("12345"));
    screens::startMatch(run.game.forms, threeSeats());
    QVERIFY(run.game.forms.match);
}

} // namespace

Q_DECLARE_METATYPE(Position)

class TestMatchResume : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void resumesOnTheScreensLastShown_data();
    void resumesOnTheScreensLastShown();
    void resumedMatchPlaysOnAsItWouldHave();
    void matchGivenUpIsNotResumed();
    void matchWithEverySheetFullIsNotResumed();
    // Last: once a program has ended, this process's event loops return at
    // once.
    void exitMidMatchLeavesItToResume_data();
    void exitMidMatchLeavesItToResume();

private:
    QString path() const { return folder->filePath(QStringLiteral("pentaro.sqlite")); }
    // Plays the position in a program over the file, drops it there (by
    // File > Exit from the form in front when `exit`), and resumes it in
    // the next: what each showed.
    std::pair<Seen, Seen> leaveAndResume(const Position& position, bool exit);
    std::unique_ptr<QTemporaryDir> folder;
};

std::pair<Seen, Seen> TestMatchResume::leaveAndResume(const Position& position, bool exit)
{
    Seen before;
    {
        Run first(path());
        startMatch(first);
        position(first);
        if (QTest::currentTestFailed())
            return {};
        before = seen(first);
        if (exit) {
            ProgramFixture::chooseMenuItem(*first.game.active(), "fl", "exit");
            if (!first.game.program.ended())
                QTest::qFail("File > Exit did not end the program", __FILE__, __LINE__);
        }
        first.store.waitForWrites();
    }
    Run second(path());
    second.game.forms.start();
    second.game.press(second.game.forms.title(), "Command1");
    if (!second.game.forms.match) {
        QTest::qFail("no match resumed", __FILE__, __LINE__);
        return {};
    }
    return {before, seen(second)};
}

void TestMatchResume::resumesOnTheScreensLastShown_data()
{
    QTest::addColumn<Position>("position");
    QTest::newRow("Anna's first roll, dice 2 and 4 ticked") << Position([](Run& r) {
        ProgramFixture::tick(r.game.firstRoll(), {2, 4});
    });
    QTest::newRow("Anna's second roll, the sheet looked at over it") << Position([](Run& r) {
        ProgramFixture::tick(r.game.firstRoll(), {1});
        STEP(r.game.press(r.game.firstRoll(), "Command1"));
        STEP(r.game.press(r.game.secondRoll(), "Command2"));
        QCOMPARE(r.game.active(), &r.game.sheet());
    });
    QTest::newRow("Anna on the sheet to score") << Position([](Run& r) {
        STEP(r.game.press(r.game.firstRoll(), "Command3"));
        QVERIFY(r.game.sheetMaximised());
    });
    QTest::newRow("the computer's first steps of its turn") << Position([](Run& r) {
        STEP(annaScores(r));
        STEP(computerSteps(r, 2));
    });
    QTest::newRow("best play mid-turn, in the second round") << Position([](Run& r) {
        STEP(annaScores(r));
        STEP(untilAnnasTurn(r));
        STEP(annaScores(r));
        for (int key = 0; key < 200 && r.match().match().currentSeat() != 2; ++key)
            QTest::keyClick(r.game.active(), Qt::Key_Space);
        STEP(computerSteps(r, 3));
    });
    QTest::newRow("Anna's fifth turn, her roll again made") << Position([](Run& r) {
        for (int turn = 1; turn < 5; ++turn) {
            STEP(annaScores(r));
            STEP(untilAnnasTurn(r));
        }
        ProgramFixture::tick(r.game.firstRoll(), {3, 5});
        STEP(r.game.press(r.game.firstRoll(), "Command1"));
    });
}

void TestMatchResume::resumesOnTheScreensLastShown()
{
    QFETCH(Position, position);
    const auto [before, after] = leaveAndResume(position, false);
    if (QTest::currentTestFailed())
        return;
    STEP(compareSeen(after, before));
}

void TestMatchResume::resumedMatchPlaysOnAsItWouldHave()
{
    // The same match played through without a break, and broken off in
    // best play's turn and resumed: the same entries at every seat (the
    // computers' choices and the same dice), to the same end.
    const Position toBestPlaysTurn = [](Run& r) {
        STEP(annaScores(r));
        for (int key = 0; key < 200 && r.match().match().currentSeat() != 2; ++key)
            QTest::keyClick(r.game.active(), Qt::Key_Space);
        STEP(computerSteps(r, 2));
    };
    Run whole{QString()};
    STEP(startMatch(whole));
    STEP(toBestPlaysTurn(whole));
    STEP(playToTheEnd(whole));
    const Seen wholeEnd = seen(whole);

    {
        Run first(path());
        STEP(startMatch(first));
        STEP(toBestPlaysTurn(first));
    }
    Run second(path());
    second.game.forms.start();
    STEP(second.game.press(second.game.forms.title(), "Command1"));
    QVERIFY(second.game.forms.match);
    STEP(playToTheEnd(second));
    const Seen resumedEnd = seen(second);
    QCOMPARE(resumedEnd.journals.size(), wholeEnd.journals.size());
    for (std::size_t seat = 0; seat < wholeEnd.journals.size(); ++seat) {
        const auto& a = resumedEnd.journals[seat];
        const auto& b = wholeEnd.journals[seat];
        QCOMPARE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(int(a[i].action), int(b[i].action));
            QCOMPARE(a[i].dice, b[i].dice);
            QCOMPARE(a[i].marks, b[i].marks);
            QCOMPARE(a[i].category, b[i].category);
            QCOMPARE(a[i].points, b[i].points);
        }
    }
    // The game-over screen tells the same standings.
    QCOMPARE(second.match().standingsLines(), whole.match().standingsLines());
    QVERIFY(second.game.gameOver().isVisible());
    QVERIFY(second.store.waitForWrites());
    FileLook look(path());
    QCOMPARE(look.value("SELECT ending FROM matches").toInt(), int(storage::GameEnding::Finished));
    QCOMPARE(look.value("SELECT COUNT(*) FROM games WHERE match_id IS NOT NULL").toInt(), 3);
}

void TestMatchResume::matchGivenUpIsNotResumed()
{
    {
        Run first(path());
        STEP(startMatch(first));
        ProgramFixture::tick(first.game.firstRoll(), {1});
        STEP(ProgramFixture::chooseMenuItem(first.game.firstRoll(), "fl", "ng"));
        QVERIFY(!first.game.forms.match);
        QVERIFY(first.store.waitForWrites());
    }
    Run second(path());
    STEP(second.game.goToTheGame("25146"));
    QVERIFY(!second.game.forms.match);
    QCOMPARE(second.game.journal.currentGame().size(), size_t(2)); // a fresh game's roll
    FileLook look(path());
    QCOMPARE(look.value("SELECT ending FROM matches").toInt(),
             int(storage::GameEnding::AbandonedForNewGame));
}

void TestMatchResume::matchWithEverySheetFullIsNotResumed()
{
    {
        Run first(path());
        STEP(startMatch(first));
        STEP(playToTheEnd(first));
        QVERIFY(first.game.gameOver().isVisible());
        QVERIFY(first.store.waitForWrites());
    }
    {
        // Its end not in the file, as one edited by hand might have it:
        // there is still no turn to play.
        const FileLook look(path());
        QVERIFY(look.exec(QStringLiteral("UPDATE matches SET ending = %1, owner = NULL")
                              .arg(int(storage::GameEnding::Left))));
    }
    Run second(path());
    STEP(second.game.goToTheGame("25146"));
    QVERIFY(!second.game.forms.match);
    // A fresh game of one on the screen, as after a match given up.
    ProgramFixture& g = second.game;
    QCOMPARE(g.activeForm(), QString("dice"));
    QCOMPARE(g.active()->windowTitle(), QString(" ")); // the game of one's caption
    QVERIFY(ProgramFixture::control<QLabel>(g.firstRoll(), QStringLiteral("turnLine"))->isHidden());
    QCOMPARE(g.pips("dice"), QString("25146"));
    QVERIFY(g.firstRoll().client()->isEnabled());
    QCOMPARE(g.journal.currentGame().size(), size_t(2));
}

void TestMatchResume::exitMidMatchLeavesItToResume_data()
{
    QTest::addColumn<Position>("position");
    QTest::newRow("Anna's first roll, die 3 ticked")
        << Position([](Run& r) { ProgramFixture::tick(r.game.firstRoll(), {3}); });
    QTest::newRow("the computer's turn under way") << Position([](Run& r) {
        STEP(annaScores(r));
        STEP(computerSteps(r, 3));
    });
}

void TestMatchResume::exitMidMatchLeavesItToResume()
{
    QFETCH(Position, position);
    const auto [before, after] = leaveAndResume(position, true);
    if (QTest::currentTestFailed())
        return;
    STEP(compareSeen(after, before));
    FileLook look(path());
    QCOMPARE(look.value("SELECT ending FROM matches").toInt(),
             int(storage::GameEnding::InProgress));
}

QTEST_MAIN(TestMatchResume)
#include "tst_match_resume.moc"
