// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Leaving the program: File > Exit on each play screen and END on the
// game-over screen end it at once, wherever the game stands. The event
// loop returns, every form is gone from the screen, and nothing that comes
// afterwards (a timer tick, a click, a menu item) runs a handler.
#include "tests/support/program_fixture.h"

#include <memory>

using namespace pentaro::testing;

class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void endsAtOnce_data();
    void endsAtOnce();

private:
    // Leads a game to the screen the row names, with a turn under way.
    void goTo(const QString& where);
    // Pokes every handler that could still change something.
    void tryEverything();

    std::unique_ptr<ProgramFixture> f;
};

void TestProgramEnd::goTo(const QString& where)
{
    if (where == "ending") {
        STEP(f->reachGameOver("65432", "12345", "65432"));
        return;
    }
    STEP(f->startGame("12345"));
    f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
    if (where == "dice")
        return;
    if (where == "dice2 viewing") {
        STEP(f->press(f->firstRoll(), "Command2"));
        return;
    }
    if (where == "dice2 scoring") {
        STEP(f->press(f->firstRoll(), "Command3"));
        return;
    }
    f->random.queueFaceDigits("6");
    STEP(f->press(f->firstRoll(), "Command1"));
    f->click(control<QCheckBox>(f->secondRoll(), "Check4"));
}

void TestProgramEnd::tryEverything()
{
    QVERIFY(QMetaObject::invokeMethod(f->timer(), "timeout"));
    QVERIFY(QMetaObject::invokeMethod(f->timer(), "timeout", Qt::QueuedConnection));
    control<QCheckBox>(f->firstRoll(), "Check1")->setChecked(true);
    f->click(control<QPushButton>(f->firstRoll(), "Command1"));
    f->click(control<QPushButton>(f->firstRoll(), "Command3"));
    f->click(control<QPushButton>(f->firstRoll(), "Command2"));
    control<QComboBox>(f->sheet(), "Combo1")->setEditText(QStringLiteral("6"));
    f->click(control<QPushButton>(f->sheet(), "Command1"));
    f->click(control<QPushButton>(f->sheet(), "Command3"));
    f->click(control<QPushButton>(f->gameOver(), "Command2"));
    for (auto* action : f->firstRoll().findChildren<QAction*>())
        action->trigger();
    f->gameOver().show();
    f->firstRoll().show();
    QTest::qWait(20);
}

void TestProgramEnd::endsAtOnce_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("Exit on the first roll") << "dice";
    QTest::newRow("Exit on the second roll") << "dice1";
    QTest::newRow("Exit on the sheet, viewing") << "dice2 viewing";
    QTest::newRow("Exit on the sheet, scoring") << "dice2 scoring";
    QTest::newRow("END while the dice roll") << "ending";
}

void TestProgramEnd::endsAtOnce()
{
    QFETCH(QString, where);
    STEP(goTo(where));
    tk::Form* screen = f->active();
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), where.section(' ', 0, 0));
    if (where == "ending")
        QVERIFY(f->timer()->isActive());

    // The player's choice waits in the event loop, as it would in play; a
    // loop that did not return would end on the guard with another code.
    QTimer::singleShot(0, screen, [&] {
        if (where == "ending")
            f->press(f->gameOver(), "Command1");
        else
            f->chooseMenuItem(*screen, "fl", "exit");
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(f->program.ended());
    QCOMPARE(formsOnScreen(), QStringList());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f->active(), nullptr);

    const QList<int> fields = fieldsOf(f->state);
    const QStringList cells = cellsOf(f->scoreSheet);
    const int draws = f->random.draws;
    const std::size_t seeds = f->random.seeds.size();
    STEP(tryEverything());
    QCOMPARE(fieldsOf(f->state), fields);
    QCOMPARE(cellsOf(f->scoreSheet), cells);
    QCOMPARE(f->random.draws, draws);
    QCOMPARE(f->random.seeds.size(), seeds);
    QCOMPARE(formsOnScreen(), QStringList());
    QVERIFY(!f->forms.title.isLoaded());
    QCOMPARE(f->active(), nullptr);
}

QTEST_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
