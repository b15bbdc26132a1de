// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A thousand New Game cycles in one program, by every road there is to a new
// game: from each play screen's menu, from the About box's screen, and by
// Play Again at a game's end. Each cycle creates a fresh title screen and
// destroys the old one; the number of live windows and widgets must stay
// flat across the cycles. Under LeakSanitizer the program's teardown at the
// end shows whether anything was lost on the way.
#include "tests/system/exerciser_game.h"

#include <QAction>
#include <QCheckBox>
#include <QWindow>

#include <memory>

using namespace pentaro;
using namespace pentaro::exerciser;

namespace {

constexpr int cycles = 1000;

void click(tk::Form& form, const QWidget& control)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      control.mapTo(&form, control.rect().center()));
}

void chooseNewGame(tk::Form& form)
{
    auto* ng = form.findChild<QAction*>(QStringLiteral("ng"));
    QVERIFY(ng);
    ng->trigger();
}

} // namespace

class NewGameCycles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::quietPlatformNotices(); }
    void cleanup() { clearQuitRequest(); }
    void liveWidgetsStayFlat();

private:
    void cycle(SeededGame& game, int road);
    void playToTheEnd(SeededGame& game);
};

// One game begun on the title screen and dropped by the given road.
void NewGameCycles::cycle(SeededGame& game, int road)
{
    screens::Forms& forms = game.forms;
    click(forms.title(), *control<QPushButton>(forms.title(), "Command1"));
    screens::FirstRollScreen& dice = forms.firstRoll();
    QVERIFY(dice.isActiveForm());
    switch (road) {
    case 0:
        chooseNewGame(dice);
        break;
    case 1:
        click(dice, *control<QCheckBox>(dice, "Check5"));
        click(dice, *control<QPushButton>(dice, "Command1"));
        chooseNewGame(forms.secondRoll());
        break;
    case 2:
        click(dice, *control<QPushButton>(dice, "Command3"));
        chooseNewGame(forms.sheet());
        break;
    case 3:
        dice.findChild<QAction*>(QStringLiteral("abt"))->trigger();
        click(forms.about(), *control<QPushButton>(forms.about(), "Command1"));
        click(dice, *control<QPushButton>(dice, "Command2"));
        chooseNewGame(forms.sheet());
        break;
    default:
        playToTheEnd(game);
        break;
    }
    QCoreApplication::processEvents();
    QVERIFY(forms.title().isActiveForm());
}

// Fills twelve categories directly, scores the last one on the sheet and
// plays again from the game-over screen.
void NewGameCycles::playToTheEnd(SeededGame& game)
{
    screens::Forms& forms = game.forms;
    for (int n = 1; n <= 12; ++n)
        game.scoreSheet.category(n).assign(1, '0');
    game.state.closed12 = 10;
    screens::FirstRollScreen& dice = forms.firstRoll();
    click(dice, *control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = forms.sheet();
    control<QComboBox>(sheet, "Combo1")->setEditText(QStringLiteral("13"));
    click(sheet, *control<QPushButton>(sheet, "Command1"));
    click(sheet, *control<QPushButton>(sheet, "Command3"));
    screens::GameOverScreen& ending = forms.gameOver();
    QVERIFY(ending.isActiveForm());
    click(ending, *control<QPushButton>(ending, "Command2"));
}

void NewGameCycles::liveWidgetsStayFlat()
{
    MessageBoxAnswerer answerer;
    answerer.arm();
    auto game = std::make_unique<SeededGame>(0x6a3e);
    game->forms.start();
    QCoreApplication::processEvents();
    // Every road once, so that every form and menu exists.
    for (int road = 0; road < 5; ++road)
        cycle(*game, road);
    const qsizetype windows = QApplication::topLevelWidgets().size();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int i = 5; i < cycles; ++i) {
        cycle(*game, i % 5);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("cycle %1 failed").arg(i)));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }
    QCOMPARE(answerer.boxes.size(), std::size_t(0));
    game.reset();
    QCoreApplication::processEvents();
    // With the program gone, not one of its windows is left.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QTEST_MAIN(NewGameCycles)
#include "tst_new_game_cycles.moc"
