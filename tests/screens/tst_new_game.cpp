// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// New Game from the File menu of the three play screens: the game in play
// is dropped wherever the turn stands, a fresh title screen comes up alone,
// and the next game starts from an empty sheet with a fresh first roll.
#include "tests/support/program_fixture.h"

#include <memory>

using namespace pentaro::testing;

namespace {

const QStringList allCategories = {"1", "2", "3",  "4",  "5",  "6", "7",
                                   "8", "9", "10", "11", "12", "13"};

} // namespace

class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void fromThePlayScreens_data();
    void fromThePlayScreens();
    void fromTheFinishedSheet();
    void beforeTheLaterScreensExist();

private:
    // A first turn scored 0 in PENTARO (which closes it), the sheet closed
    // again, and the second turn's first roll on screen.
    void playFirstTurn();
    // Leads the second turn to the screen the row names.
    void goTo(const QString& where);
    // Checks the state right after New Game: only the title is up, the
    // records are back at a game's start.
    void checkBackAtTitle(const QString& dice);

    std::unique_ptr<ProgramFixture> f;
};

void TestNewGame::playFirstTurn()
{
    STEP(f->startGame("12346"));
    f->random.queueFaceDigits("33451");
    STEP(f->scoreAs(f->firstRoll(), "12"));
    QCOMPARE(f->state.closed12, 10);
    QCOMPARE(f->active(), &f->sheet());
    STEP(f->press(f->sheet(), "Command2"));
    QCOMPARE(f->active(), &f->firstRoll());
    QCOMPARE(diceDigits(f->state), QString("33451"));
}

void TestNewGame::goTo(const QString& where)
{
    if (where == "dice") {
        f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
        f->click(control<QCheckBox>(f->firstRoll(), "Check2"));
        QVERIFY(control<QCheckBox>(f->firstRoll(), "Check2")->isChecked());
        return;
    }
    if (where == "dice2 viewing") {
        STEP(f->press(f->firstRoll(), "Command2"));
        QCOMPARE(f->sheet().state(), tk::WindowState::Normal);
        return;
    }
    if (where == "dice2 scoring") {
        STEP(f->press(f->firstRoll(), "Command3"));
        QCOMPARE(f->sheet().state(), tk::WindowState::Maximised);
        return;
    }
    f->click(control<QCheckBox>(f->firstRoll(), "Check4"));
    f->random.queueFaceDigits("6");
    STEP(f->press(f->firstRoll(), "Command1"));
    QCOMPARE(f->active(), &f->secondRoll());
    if (where == "dice1") {
        f->click(control<QCheckBox>(f->secondRoll(), "Check1"));
        return;
    }
    f->click(control<QCheckBox>(f->secondRoll(), "Check5"));
    f->random.queueFaceDigits("2");
    STEP(f->press(f->secondRoll(), "Command1")); // the third roll
    QCOMPARE(f->sheet().state(), tk::WindowState::Maximised);
}

void TestNewGame::checkBackAtTitle(const QString& dice)
{
    QVERIFY(f->forms.title.isLoaded());
    QCOMPARE(f->active(), &f->forms.title());
    QCOMPARE(formsOnScreen(), QStringList({"Form1", "back"}));
    // The counters, mode and PENTARO marker start again; the dice keep
    // their values until the next first roll.
    QCOMPARE(fieldsOf(f->state),
             QList<int>({dice[0].digitValue(), dice[1].digitValue(), dice[2].digitValue(),
                         dice[3].digitValue(), dice[4].digitValue(), 0, 0, 0, 0}));
    QCOMPARE(cellsOf(f->scoreSheet), QStringList(19, QString()));
    QCOMPARE(f->shownCells(), QStringList(19, QString()));
    QVERIFY(control<QPushButton>(f->sheet(), "Command3")->isHidden());
    QVERIFY(!f->timer()->isActive());
}

void TestNewGame::fromThePlayScreens_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("first roll, dice ticked") << "dice";
    QTest::newRow("second roll, a die ticked") << "dice1";
    QTest::newRow("sheet opened for viewing") << "dice2 viewing";
    QTest::newRow("sheet opened for scoring") << "dice2 scoring";
    QTest::newRow("sheet after the third roll") << "dice2 third roll";
}

void TestNewGame::fromThePlayScreens()
{
    QFETCH(QString, where);
    STEP(playFirstTurn());
    STEP(goTo(where));
    tk::Form* screen = f->active();
    QVERIFY(screen);
    const QString dice = diceDigits(f->state);
    const std::size_t seeds = f->random.seeds.size();
    const int draws = f->random.draws;

    STEP(f->chooseMenuItem(*screen, "fl", "ng"));

    STEP(checkBackAtTitle(dice));
    // The title's own Load ran again; hiding the play screens behind it
    // activated none of them.
    QCOMPARE(f->random.seeds.size(), seeds + 1);
    QCOMPARE(f->random.draws, draws);

    STEP(f->startGame("52525"));
    QCOMPARE(f->state.firstRollCount, 1);
    QCOMPARE(shownDigits(f->firstRoll().dieFaces()), QString("52525"));
    for (QCheckBox* mark : {control<QCheckBox>(f->firstRoll(), "Check1"),
                            control<QCheckBox>(f->firstRoll(), "Check2"),
                            control<QCheckBox>(f->firstRoll(), "Check3"),
                            control<QCheckBox>(f->firstRoll(), "Check4"),
                            control<QCheckBox>(f->firstRoll(), "Check5")})
        QVERIFY(!mark->isChecked());
    STEP(f->press(f->firstRoll(), "Command3"));
    QCOMPARE(f->offered(), allCategories);
    QCOMPARE(f->shownCells(), QStringList(19, QString()));
    QCOMPARE(shownDigits(f->sheet().dieFaces()), QString("52525"));
}

void TestNewGame::fromTheFinishedSheet()
{
    STEP(f->startGame("65432"));
    f->fillAllBut(13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
    STEP(f->scoreAs(f->firstRoll(), "13"));
    QVERIFY(control<QPushButton>(f->sheet(), "Command3")->isVisible());

    STEP(f->chooseMenuItem(f->sheet(), "fl", "ng"));
    STEP(checkBackAtTitle("65432"));

    // The next game's sheet shows no game-end Close, after a scoring and
    // when viewed, until that game is finished too.
    STEP(f->startGame("44444"));
    f->random.queueFaceDigits("12345");
    STEP(f->scoreAs(f->firstRoll(), "12"));
    QCOMPARE(f->active(), &f->sheet());
    QVERIFY(control<QPushButton>(f->sheet(), "Command2")->isVisible());
    QVERIFY(control<QPushButton>(f->sheet(), "Command3")->isHidden());
    STEP(f->press(f->sheet(), "Command2"));
    STEP(f->press(f->firstRoll(), "Command2"));
    QVERIFY(control<QPushButton>(f->sheet(), "Command3")->isHidden());
    STEP(f->press(f->sheet(), "Command2"));

    f->fillAllBut(13, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "50", ""});
    STEP(f->finishGame(13, "11111", "22222"));
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), QString("65"));
}

void TestNewGame::beforeTheLaterScreensExist()
{
    STEP(f->startGame("31313"));
    QVERIFY(!f->forms.secondRoll.isLoaded());
    QVERIFY(!f->forms.gameOver.isLoaded());

    STEP(f->chooseMenuItem(f->firstRoll(), "fl", "ng"));

    QVERIFY(f->forms.secondRoll.isLoaded());
    QVERIFY(f->forms.gameOver.isLoaded());
    QVERIFY(f->secondRoll().isHidden());
    QVERIFY(f->gameOver().isHidden());
    QCOMPARE(formsOnScreen(), QStringList({"Form1", "back"}));
    QCOMPARE(f->active(), &f->forms.title());
    // Created hidden, never shown: no roll drawn, no animation.
    QVERIFY(!f->timer()->isActive());
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), QString("00000"));
    QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), QString("00000"));
    QVERIFY(!f->forms.about.isLoaded());
}

QTEST_MAIN(TestNewGame)
#include "tst_new_game.moc"
