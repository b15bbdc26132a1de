// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Play From Here through the whole program over a real store file: a game
// played to its end, its review opened from the game-over screen, and a
// position of it played again on the ordinary play screens: the same dice,
// sheet and rolls again left, nothing ticked, the coach at hand. The store
// keeps it as practice (counted in no statistics); dropped mid-game as a
// crash drops it, or killed by another program, the next program brings it
// back like any game; finished,
// the game-over screen says it was practice, and its own review starts
// where the practice did.
#include "tests/support/core_fixtures.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/screen_reader.h"

#include "core/game_review.h"
#include "core/strategy.h"
#include "history/history_windows_impl.h"
#include "history/review_window.h"
#include "screens/best_play.h"
#include "storage/game_store.h"

#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <csignal>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// One run of the program over the store file, with the real history
// windows: the store outlives the forms.
struct Run {
    Run(const QString& path, std::shared_ptr<const Strategy> strategy)
    {
        game.forms.store = &store;
        game.forms.storePath = path;
        game.forms.bestPlay().useStrategy(std::move(strategy));
        auto windows = std::make_unique<history::HistoryWindowsImpl>(game.forms, store);
        history = windows.get();
        game.forms.useHistoryWindows(std::move(windows));
    }
    storage::GameStore store;
    ProgramFixture game;
    history::HistoryWindowsImpl* history = nullptr;
};

// On the sheet to score: Chance, then each roll "12345" scored in Ones to
// PENTARO, and the game-over screen.
void chanceThenTheRest(ProgramFixture& g)
{
    g.random.queueFaceDigits("12345");
    g.combo()->lineEdit()->setText(QStringLiteral("13"));
    STEP(g.press(g.sheet(), "Command1"));
    for (int n = 1; n <= 12; ++n) {
        if (n < 12)
            g.random.queueFaceDigits("12345");
        STEP(g.scoreAs(g.firstRoll(), qPrintable(QString::number(n))));
    }
    QVERIFY(g.scoreSheet.isComplete());
    g.random.queueFaceDigits("11111");
    g.random.queueFaceDigits("22222");
    STEP(g.press(g.sheet(), "Command3"));
    QCOMPARE(g.active(), &g.gameOver());
}

// Turn 1: dice 1 and 2 rolled again, then die 3, and Chance scored; turns 2
// to 13: each roll "12345" scored in Ones to PENTARO; then the game-over
// screen. Decisions: 0 and 1 turn 1's rolls again, 2 its Chance; then a
// stop and a category each turn.
void playWholeGame(ProgramFixture& g)
{
    STEP(g.startGame("12345"));
    ProgramFixture::tick(g.firstRoll(), {1, 2});
    g.random.queueFaceDigits("66");
    STEP(g.press(g.firstRoll(), "Command1"));
    ProgramFixture::tick(g.secondRoll(), {3});
    g.random.queueFaceDigits("6");
    STEP(g.press(g.secondRoll(), "Command1"));
    QVERIFY(g.sheetMaximised());
    STEP(chanceThenTheRest(g));
}

QTableWidget* decisionsOf(history::ReviewWindow& window)
{
    return control<QTableWidget>(window, QStringLiteral("decisions"));
}

} // namespace

class TestPlayFromHere : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        strategy_ = std::make_shared<const Strategy>();
    }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void playsOnFromThePosition_data();
    void playsOnFromThePosition();
    void resumesAfterACrashAndIsReviewedFromItsStart();
    void resumesAfterAKill();

private:
    QString path() const { return folder_->filePath(QStringLiteral("pentaro.sqlite")); }
    // Plays the whole game, opens its review from the game-over screen and
    // plays from the decision's position.
    void playFrom(Run& run, int decision, GameReview& review);
    std::shared_ptr<const Strategy> strategy_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestPlayFromHere::playFrom(Run& run, int decision, GameReview& review)
{
    ProgramFixture& g = run.game;
    STEP(playWholeGame(g));
    QVERIFY(control<QLabel>(g.gameOver(), QStringLiteral("practice"))->isHidden());
    STEP(g.press(g.gameOver(), "review"));
    history::ReviewWindow& window = run.history->review();
    QVERIFY(window.isVisible());
    QVERIFY(window.review());
    review = *window.review();
    decisionsOf(window)->selectRow(decision);
    auto* play = control<QPushButton>(window, QStringLiteral("playFromHere"));
    QVERIFY(play->isVisible() && play->isEnabled());
    ProgramFixture::click(play);
    QVERIFY(!window.isVisible());
}

void TestPlayFromHere::playsOnFromThePosition_data()
{
    QTest::addColumn<int>("decision");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("dice");
    QTest::newRow("the first roll, before two dice were rolled again") << 0 << "dice"
                                                                       << "12345";
    QTest::newRow("the second roll, before die 3 was") << 1 << "dice1"
                                                       << "66345";
    QTest::newRow("on the sheet to score the third roll") << 2 << "dice2"
                                                          << "66645";
    QTest::newRow("a later turn's scoring") << 6 << "dice2"
                                            << "12345";
}

void TestPlayFromHere::playsOnFromThePosition()
{
    QFETCH(int, decision);
    QFETCH(QString, screen);
    QFETCH(QString, dice);
    Run run(path(), strategy_);
    ProgramFixture& g = run.game;
    GameReview review;
    STEP(playFrom(run, decision, review));
    const qint64 original = run.store.finishedGames().front().id;
    const Decision& d = review.decisions[std::size_t(decision)];

    // What the player sees: the turn's screen, its dice, nothing ticked,
    // the sheet as it stood.
    QCOMPARE(g.activeForm(), screen);
    QCOMPARE(g.pips(screen), dice);
    if (screen != u"dice2")
        QCOMPARE(g.ticked(screen), QStringList());
    else
        QVERIFY(g.sheetMaximised());
    QCOMPARE(g.shownCells(), cellsOf(d.sheet));
    QCOMPARE(g.state.closed12, d.closed12);
    QVERIFY(!g.forms.gameOver.ifLoaded() || !g.forms.gameOver.ifLoaded()->isVisible());

    // Kept as practice of the game it came from, and counted nowhere.
    const qint64 practice = run.store.currentGameId();
    QVERIFY(practice != original);
    const std::optional<storage::PracticeOrigin> origin = run.store.practiceOrigin(practice);
    QVERIFY(origin);
    QCOMPARE(origin->gameId, original);
    QCOMPARE(origin->decision, decision);
    const storage::GameStatistics stats = run.store.statistics();
    QCOMPARE(stats.gamesPlayed, 1);
    QCOMPARE(stats.gamesFinished, 1);
    QVERIFY(run.store.practiceOrigin(original) == std::nullopt);

    // Best play is at hand: F1 on a roll screen ticks what it advises.
    if (screen != u"dice2") {
        const std::size_t before = g.journal.currentGame().size();
        ProgramFixture::pressKey(*g.active(), Qt::Key_F1);
        const std::vector<JournalEntry> after = g.journal.currentGame();
        QVERIFY(after.size() > before);
        QCOMPARE(after[before].action, PlayAction::CoachHint);
    }
}

// Dropped mid-practice as a crash drops it, the next program brings the
// practice game back at "Go to the Game", still practice; finished, it
// stays out of the statistics, and its review starts at the decision it
// was played from.
void TestPlayFromHere::resumesAfterACrashAndIsReviewedFromItsStart()
{
    QStringList cellsBefore;
    QString pipsBefore;
    qint64 practice = 0;
    int finalBefore = 0;
    {
        Run first(path(), strategy_);
        GameReview review;
        STEP(playFrom(first, 1, review));
        finalBefore = int(review.finalScore);
        ProgramFixture& g = first.game;
        ProgramFixture::tick(g.secondRoll(), {3, 4, 5});
        g.random.queueFaceDigits("666");
        STEP(g.press(g.secondRoll(), "Command1"));
        QVERIFY(g.sheetMaximised());
        cellsBefore = g.shownCells();
        pipsBefore = g.pips(QStringLiteral("dice2"));
        practice = first.store.currentGameId();
    } // no New Game, no Exit

    Run second(path(), strategy_);
    ProgramFixture& g = second.game;
    g.forms.start();
    STEP(g.press(g.forms.title(), "Command1"));
    QCOMPARE(g.activeForm(), QStringLiteral("dice2"));
    QCOMPARE(g.pips(QStringLiteral("dice2")), pipsBefore);
    QCOMPARE(g.shownCells(), cellsBefore);
    QCOMPARE(second.store.currentGameId(), practice);
    QVERIFY(second.store.practiceOrigin(practice));

    // Five sixes into Chance, then every other category.
    STEP(chanceThenTheRest(g));
    auto* note = control<QLabel>(g.gameOver(), QStringLiteral("practice"));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("A practice game: it counts in none of your scores."));
    const storage::GameStatistics stats = second.store.statistics();
    QCOMPARE(stats.gamesFinished, 1);
    QCOMPARE(stats.bestScore, qint64(finalBefore));

    STEP(g.press(g.gameOver(), "review"));
    history::ReviewWindow& window = second.history->review();
    const GameReview& review = *window.review();
    QCOMPARE(decisionsOf(window)->rowCount(), int(review.decisions.size()) - 1);
    QCOMPARE(decisionsOf(window)->item(0, history::ReviewWindow::DiceColumn)->text(),
             QStringLiteral("6 6 3 4 5"));
}

// Killed (SIGKILL) mid-practice by another program's hand, the practice
// game comes back at the next "Go to the Game" as the screen last showed it,
// and is still practice.
void TestPlayFromHere::resumesAfterAKill()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QStringLiteral(PRACTICE_CHILD), {path()});
    QVERIFY(child.waitForStarted());
    QString line;
    while (!line.startsWith(u"state ") && child.waitForReadyRead(60000))
        line = QString::fromLocal8Bit(child.readLine()).trimmed();
    const QStringList shown = line.split(u' ');
    QCOMPARE(shown.size(), 4);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());

    Run next(path(), strategy_);
    ProgramFixture& g = next.game;
    g.forms.start();
    STEP(g.press(g.forms.title(), "Command1"));
    QCOMPARE(g.activeForm(), shown[1]);
    QCOMPARE(g.pips(shown[1]), shown[2]);
    QCOMPARE(int(g.journal.currentGame().size()), shown[3].toInt());
    const std::optional<storage::PracticeOrigin> origin =
        next.store.practiceOrigin(next.store.currentGameId());
    QVERIFY(origin);
    QCOMPARE(origin->decision, 1);
    QCOMPARE(next.store.statistics().gamesFinished, 1);
}

QTEST_MAIN(TestPlayFromHere)
#include "tst_play_from_here.moc"
