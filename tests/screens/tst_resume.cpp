// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// A game that waits for the player: the whole program over a real store file
// is dropped mid-game (as a crash drops it, without New Game), and the next
// one brings the game back at "Go to the Game" on the screen of its turn,
// with its dice, ticks, rolls again and sheet; with nothing stored, or a
// finished game, a fresh game starts as before. New Game after a resume
// leaves the old game in the history as abandoned; a damaged file is said
// once and the game plays on; two programs on one file keep to their own
// games.
#include "tests/storage/store_fixture.h"
#include "tests/support/program_fixture.h"

#include "storage/game_store.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace pentaro::testing;
using storage::testing::FileLook;

namespace {

// One run of the program over the store file: the store outlives the forms.
struct Run {
    explicit Run(const QString& path)
    {
        game.forms.store = &store;
        game.forms.storePath = path;
    }
    storage::GameStore store;
    ProgramFixture game;
};

// What the player sees of a game: the forms on the screen and the one in
// front, its pips and ticks, the sheet's size and buttons and its cells, and
// the journal of the game.
struct Seen {
    QStringList shown;
    QString active;
    QString pips;
    QStringList ticked;
    QStringList cells;
    bool sheetMaximised = false; // the sheet is up to score
    QStringList sheetButtons;    // the sheet's buttons on show
    std::vector<pentaro::JournalEntry> journal;
};

Seen seen(ProgramFixture& game)
{
    Seen s;
    s.shown = game.visibleForms();
    s.active = game.activeForm();
    s.pips = game.pips(s.active);
    if (s.active == "dice" || s.active == "dice1")
        s.ticked = game.ticked(s.active);
    s.cells = game.shownCells();
    if (s.shown.contains("dice2")) {
        s.sheetMaximised = game.sheetMaximised();
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            if (ProgramFixture::control(game.sheet(), button)->isVisible())
                s.sheetButtons << button;
        }
    }
    s.journal = game.journal.currentGame();
    return s;
}

void compareSeen(const Seen& actual, const Seen& expected)
{
    QCOMPARE(actual.shown, expected.shown);
    QCOMPARE(actual.active, expected.active);
    QCOMPARE(actual.pips, expected.pips);
    QCOMPARE(actual.ticked, expected.ticked);
    QCOMPARE(actual.cells, expected.cells);
    QCOMPARE(actual.sheetMaximised, expected.sheetMaximised);
    QCOMPARE(actual.sheetButtons, expected.sheetButtons);
    QVERIFY(actual.journal == expected.journal);
}

// Each turn's roll "12345" scored in categories 1 to 13 in order.
void playWholeGame(ProgramFixture& game)
{
    STEP(game.startGame("12345"));
    for (int n = 1; n <= pentaro::categoryCount; ++n) {
        if (n < pentaro::categoryCount)
            game.random.queueFaceDigits("12345");
        STEP(game.scoreAs(game.firstRoll(), qPrintable(QString::number(n))));
    }
    QVERIFY(game.scoreSheet.isComplete());
}

using Position = std::function<void(ProgramFixture&)>;

} // namespace

Q_DECLARE_METATYPE(Position)

class TestResume : public QObject {
    Q_OBJECT
private slots:
    // A fresh file for every case.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void resumesWhereTheProgramStopped_data();
    void resumesWhereTheProgramStopped();
    void nothingStoredStartsAFreshGame();
    void finishedGameIsNotResumed();
    void newGameAfterResumeAbandonsTheOldGame();
    void damagedFileIsSaidOnceAndTheGamePlays();
    void twoProgramsResumeOnlyTheirOwnGames();
    void heldHistoryNeverHoldsUpAClick();
    // Last: once a program has ended, this process's event loops return at
    // once, and a modal box could no longer be seen.
    void exitMidGameLeavesItToResume_data();
    void exitMidGameLeavesItToResume();

private:
    QString path() const { return folder->filePath(QStringLiteral("pentaro.sqlite")); }
    std::unique_ptr<QTemporaryDir> folder;
};

void TestResume::resumesWhereTheProgramStopped_data()
{
    QTest::addColumn<Position>("position");
    QTest::addColumn<int>("rollsLeft");

    QTest::newRow("first roll, dice 1 and 3 ticked") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {1, 3});
    }) << 2;
    QTest::newRow("second roll, die 2 ticked") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {1});
        g.random.queueFaceDigits("6");
        STEP(g.press(g.firstRoll(), "Command1"));
        QCOMPARE(g.active(), &g.secondRoll());
        ProgramFixture::tick(g.secondRoll(), {2});
    }) << 1;
    QTest::newRow("on the sheet to score") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        STEP(g.press(g.firstRoll(), "Command3"));
        QVERIFY(g.sheetMaximised());
    }) << 0;
    QTest::newRow("after the last roll again") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {1});
        g.random.queueFaceDigits("6");
        STEP(g.press(g.firstRoll(), "Command1"));
        ProgramFixture::tick(g.secondRoll(), {5});
        g.random.queueFaceDigits("6");
        STEP(g.press(g.secondRoll(), "Command1"));
        QCOMPARE(g.active(), &g.sheet());
    }) << 0;
    QTest::newRow("after a scoring") << Position([](ProgramFixture& g) {
        STEP(g.startGame("11135"));
        g.random.queueFaceDigits("23456");
        STEP(g.scoreAs(g.firstRoll(), "1"));
        QCOMPARE(g.active(), &g.sheet()); // the sheet looked at, over the new roll
    }) << 2;
    QTest::newRow("after a scoring and the sheet's Close") << Position([](ProgramFixture& g) {
        STEP(g.startGame("11135"));
        g.random.queueFaceDigits("23456");
        STEP(g.scoreAs(g.firstRoll(), "1"));
        STEP(g.press(g.sheet(), "Command2"));
        QCOMPARE(g.visibleForms(), QStringList({"dice"}));
    }) << 2;
    QTest::newRow("the sheet looked at over the first roll") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {2});
        STEP(g.press(g.firstRoll(), "Command2"));
        QCOMPARE(g.active(), &g.sheet());
    }) << 2;
    QTest::newRow("the first roll clicked in front of the sheet")
        << Position([](ProgramFixture& g) {
               STEP(g.startGame("11135"));
               g.random.queueFaceDigits("23456");
               STEP(g.scoreAs(g.firstRoll(), "1"));
               STEP(g.step("dice/Label6"));
               QCOMPARE(g.active(), &g.firstRoll());
               QCOMPARE(g.visibleForms(), QStringList({"dice", "dice2"}));
           })
        << 2;
    QTest::newRow("the sheet looked at over the second roll") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {1});
        g.random.queueFaceDigits("6");
        STEP(g.press(g.firstRoll(), "Command1"));
        STEP(g.press(g.secondRoll(), "Command2"));
        QCOMPARE(g.active(), &g.sheet());
    }) << 1;
    QTest::newRow("the second roll clicked back in front") << Position([](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {1});
        g.random.queueFaceDigits("6");
        STEP(g.press(g.firstRoll(), "Command1"));
        STEP(g.press(g.secondRoll(), "Command2"));
        STEP(g.step("dice1/Label6"));
        QCOMPARE(g.visibleForms(), QStringList({"dice1"}));
    }) << 1;
    QTest::newRow("after a five-of-a-kind bonus") << Position([](ProgramFixture& g) {
        STEP(g.startGame("66666"));
        g.random.queueFaceDigits("66666");
        STEP(g.scoreAs(g.firstRoll(), "12"));
        g.random.queueFaceDigits("24466");
        STEP(g.scoreAs(g.firstRoll(), "12"));
        QCOMPARE(QString::fromStdString(g.scoreSheet.gt), QString("150"));
        ProgramFixture::tick(g.firstRoll(), {4});
    }) << 2;
}

void TestResume::resumesWhereTheProgramStopped()
{
    QFETCH(Position, position);
    QFETCH(int, rollsLeft);
    Seen before;
    {
        Run first(path());
        STEP(position(first.game));
        before = seen(first.game);
    } // dropped as a crash drops it: no New Game, no Exit

    Run second(path());
    second.game.forms.start();
    STEP(second.game.press(second.game.forms.title(), "Command1"));
    STEP(compareSeen(seen(second.game), before));
    QCOMPARE(second.game.boxes.count(), 0);

    // Roll Again works as often as the turn has rolls again left, then the
    // sheet is up to score.
    ProgramFixture& g = second.game;
    if (g.active() == &g.sheet() && !g.sheetMaximised())
        STEP(g.press(g.sheet(), "Command2")); // the sheet looked at is closed
    for (int roll = 0; roll < rollsLeft; ++roll) {
        auto* screen = qobject_cast<screens::RollScreen*>(g.active());
        QVERIFY(screen);
        if (screen->marks() == pentaro::DiceMarks{})
            ProgramFixture::tick(*screen, {1});
        const auto ticks = screen->marks();
        g.random.queueFaceDigits(
            std::string(size_t(std::count(ticks.begin(), ticks.end(), true)), '3'));
        STEP(g.press(*screen, "Command1"));
    }
    QCOMPARE(g.active(), &g.sheet());
    QVERIFY(g.sheetMaximised());
    QCOMPARE(g.state.sheetMode, pentaro::sheetScoring);
}

void TestResume::exitMidGameLeavesItToResume_data()
{
    QTest::addColumn<Position>("position");
    QTest::addColumn<QString>("ending");

    const Position dieTicked = [](ProgramFixture& g) {
        STEP(g.startGame("12345"));
        ProgramFixture::tick(g.firstRoll(), {2});
    };
    const Position scoredAndClosed = [](ProgramFixture& g) {
        STEP(g.startGame("11135"));
        g.random.queueFaceDigits("23456");
        STEP(g.scoreAs(g.firstRoll(), "1"));
        STEP(g.press(g.sheet(), "Command2"));
    };
    const Position scored = [](ProgramFixture& g) {
        STEP(g.startGame("11135"));
        g.random.queueFaceDigits("23456");
        STEP(g.scoreAs(g.firstRoll(), "1"));
    };
    QTest::newRow("File > Exit") << dieTicked << "dice/exit";
    QTest::newRow("close box") << dieTicked << "dice/close box";
    QTest::newRow("File > Exit after a scoring and the sheet's Close")
        << scoredAndClosed << "dice/exit";
    QTest::newRow("File > Exit on the sheet looked at") << scored << "dice2/exit";
}

void TestResume::exitMidGameLeavesItToResume()
{
    QFETCH(Position, position);
    QFETCH(QString, ending);
    Seen before;
    {
        Run first(path());
        STEP(position(first.game));
        before = seen(first.game);
        const QString form = ending.section(u'/', 0, 0);
        if (ending.endsWith("/exit"))
            STEP(ProgramFixture::chooseMenuItem(*first.game.form(form), "fl", "exit"));
        else
            STEP(first.game.step(ending));
        QVERIFY(first.game.program.ended());
        QVERIFY(first.store.waitForWrites());
        FileLook look(path());
        QCOMPARE(look.value("SELECT ending FROM games").toInt(), int(storage::GameEnding::Left));
    }
    Run second(path());
    second.game.forms.start();
    STEP(second.game.press(second.game.forms.title(), "Command1"));
    STEP(compareSeen(seen(second.game), before));
}

void TestResume::nothingStoredStartsAFreshGame()
{
    Run run(path());
    STEP(run.game.startGame("25146"));
    QCOMPARE(run.game.ticked("dice"), QStringList());
    const auto journal = run.game.journal.currentGame();
    QCOMPARE(journal.size(), size_t(2));
    QCOMPARE(journal.back().action, pentaro::PlayAction::Roll);
    QCOMPARE(run.store.journalOf(run.store.currentGameId()), journal);
    QCOMPARE(run.game.boxes.count(), 0);
}

void TestResume::finishedGameIsNotResumed()
{
    {
        Run first(path());
        STEP(playWholeGame(first.game));
    }
    Run second(path());
    STEP(second.game.startGame("33333"));
    QCOMPARE(second.game.journal.currentGame().size(), size_t(2));
    QCOMPARE(second.game.scoreSheet.gt, std::string());
    QCOMPARE(second.store.finishedGames().size(), size_t(1));
    QCOMPARE(second.store.finishedGames().front().finalScore,
             qint64(1 + 2 + 3 + 4 + 5 + 30 + 40 + 15));
}

void TestResume::newGameAfterResumeAbandonsTheOldGame()
{
    {
        Run first(path());
        STEP(first.game.startGame("12345"));
    }
    Run second(path());
    second.game.forms.start();
    STEP(second.game.press(second.game.forms.title(), "Command1"));
    QCOMPARE(second.game.pips("dice"), QString("12345"));
    STEP(ProgramFixture::chooseMenuItem(second.game.firstRoll(), "fl", "ng"));
    QCOMPARE(second.game.active(), &second.game.forms.title());
    STEP(second.game.startGame("65432"));

    QVERIFY(second.store.waitForWrites());
    FileLook look(path());
    QCOMPARE(look.value("SELECT COUNT(*) FROM games").toInt(), 2);
    QCOMPARE(look.value("SELECT ending FROM games ORDER BY id LIMIT 1").toInt(),
             int(storage::GameEnding::AbandonedForNewGame));
    QCOMPARE(look.value("SELECT ending FROM games ORDER BY id DESC LIMIT 1").toInt(),
             int(storage::GameEnding::InProgress));
}

void TestResume::damagedFileIsSaidOnceAndTheGamePlays()
{
    {
        QFile garbage(path());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, '\x5a'));
    }
    Run run(path());
    STEP(run.game.startGame("12345"));
    QTRY_COMPARE(run.game.boxes.count(), 1);
    const auto box = run.game.boxes.last();
    QCOMPARE(box.title, QString("PENTARO"));
    QCOMPARE(box.buttons, 1);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path())), qPrintable(box.text));
    QVERIFY2(box.text.contains("damaged"), qPrintable(box.text));
    QCOMPARE(QDir(folder->path()).entryList({"pentaro.sqlite.damaged-*"}).size(), 1);

    // The game goes on, and is kept in the new file.
    ProgramFixture::tick(run.game.firstRoll(), {2});
    run.game.random.queueFaceDigits("6");
    STEP(run.game.press(run.game.firstRoll(), "Command1"));
    QCOMPARE(run.game.pips("dice1"), QString("16345"));
    QTest::qWait(50);
    QCOMPARE(run.game.boxes.count(), 1);
    QCOMPARE(run.store.journalOf(run.store.currentGameId()), run.game.journal.currentGame());
}

void TestResume::twoProgramsResumeOnlyTheirOwnGames()
{
    Seen seenA, seenB;
    {
        Run a(path());
        STEP(a.game.startGame("11111"));
        ProgramFixture::tick(a.game.firstRoll(), {5});
        Run b(path()); // while a plays: its game is not b's to take
        STEP(b.game.startGame("22222"));
        ProgramFixture::tick(b.game.firstRoll(), {1});
        ProgramFixture::tick(a.game.firstRoll(), {4});
        seenA = seen(a.game);
        seenB = seen(b.game);
        QCOMPARE(seenA.ticked, QStringList({"Check3", "Check4"}));
        QCOMPARE(seenB.ticked, QStringList({"Check5"}));
    }
    // Two new programs at once: each takes one of the two games, whole.
    Run c(path());
    c.game.forms.start();
    STEP(c.game.press(c.game.forms.title(), "Command1"));
    Run d(path());
    d.game.forms.start();
    STEP(d.game.press(d.game.forms.title(), "Command1"));
    const Seen seenC = seen(c.game);
    const Seen seenD = seen(d.game);
    const bool cTookB = seenC.pips == "22222";
    STEP(compareSeen(seenC, cTookB ? seenB : seenA));
    STEP(compareSeen(seenD, cTookB ? seenA : seenB));
    QVERIFY(c.store.currentGameId() != d.store.currentGameId());
}

void TestResume::heldHistoryNeverHoldsUpAClick()
{
    Run run(path());
    ProgramFixture& g = run.game;
    STEP(g.startGame("12345"));
    QVERIFY(run.store.waitForWrites());
    {
        // Another program holds the history and lets go once the click is
        // done: the click does not wait for it, so its entry goes in as soon
        // as the history is free, and there is nothing to say.
        FileLook other(path());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ProgramFixture::tick(g.firstRoll(), {1});
        QCOMPARE(g.ticked("dice"), QStringList({"Check5"}));
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(run.store.waitForWrites());
    QCOMPARE(g.boxes.count(), 0);

    // Held for longer: the clicks go on; saving stops, and is said to in
    // plain words; once the history is free every tick is written, in
    // order, and the player is told.
    FileLook other(path());
    QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ProgramFixture::tick(g.firstRoll(), {2});
    QTRY_COMPARE(g.boxes.count(), 1);
    const QString stopped = g.boxes.last().text;
    QVERIFY2(stopped.contains(QDir::toNativeSeparators(path())) &&
                 stopped.contains(QStringLiteral("held by another program")) &&
                 !stopped.contains(QStringLiteral("locked")),
             qPrintable(stopped));
    ProgramFixture::tick(g.firstRoll(), {3});
    QCOMPARE(g.ticked("dice"), QStringList({"Check5", "Check1", "Check2"}));
    QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    QTRY_COMPARE(g.boxes.count(), 2);
    QVERIFY2(g.boxes.last().text.contains(QStringLiteral("saved again")),
             qPrintable(g.boxes.last().text));
    QVERIFY(run.store.waitForWrites());
    QCOMPARE(run.store.journalOf(run.store.currentGameId()), g.journal.currentGame());
}

QTEST_MAIN(TestResume)
#include "tst_resume.moc"
