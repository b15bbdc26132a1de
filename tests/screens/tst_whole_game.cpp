// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A whole game of thirteen turns played through the widgets alone, every
// roll scripted: re-rolls on both roll screens, a look at the sheet, the
// About box and a refused Roll Again along the way, every way of choosing a
// category, and the game-end Close to the game-over screen.
#include "tests/support/program_fixture.h"

#include <QTest>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

struct Turn {
    const char* firstRoll;
    const char* rerolls; // the values the turn's re-rolls draw, in order
    QStringList steps;   // from the first-roll screen up to OK
    int category;
    const char* score;
};

// The game, turn by turn. The totals worked by hand:
//   upper: Ones 4 + Twos 6 + Threes 9 + Fours 16 + Fives 15 + Sixes 24 = 74,
//          at least 63, so the bonus is 35 and the upper total 74 + 35 = 109;
//   lower: 3 of a kind 17 (2+2+2+5+6) + 4 of a kind 18 (3+3+3+3+6)
//          + Full House 25 + Small Straight 30 + Large Straight 40
//          + PENTARO 50 + Chance 26 (6+5+6+5+4) = 206;
//   grand total: 109 + 206 = 315.
// clang-format off
const Turn turns[] = {
    // 66623, dice 4 and 5 again: 66661, die 5 again: 66666.
    {"66623", "616", {"dice/Check3", "dice/Check4", "dice/Command1",
                      "dice1/Check4", "dice1/Command1", "dice2/Label17"}, 12, "50"},
    // 11142, dice 4 and 5 again: 11113; the "1" beside die 1 picks Ones.
    {"11142", "13", {"dice/Check3", "dice/Check4", "dice/Command1",
                     "dice1/Command3", "dice2/Label2(0)"}, 1, "4"},
    // A look at the sheet first.
    {"22256", "", {"dice/Command2", "dice2/Command2",
                   "dice/Command3", "dice2/Combo1=2"}, 2, "6"},
    {"33316", "", {"dice/Command3", "dice2/Label3(1)"}, 3, "9"},
    {"44442", "", {"dice/Command3", "dice2/Label4(0)"}, 4, "16"},
    // 55512, dice 4 and 5 again: 55534.
    {"55512", "34", {"dice/Check3", "dice/Check4", "dice/Command1",
                     "dice1/Command3", "dice2/Label5(1)"}, 5, "15"},
    {"66661", "", {"dice/Command3", "dice2/Combo1#6"}, 6, "24"},
    // Roll Again with nothing ticked is refused first.
    {"22256", "", {"dice/Command1", "dice/Command3", "dice2/Combo1=7"}, 7, "17"},
    {"33336", "", {"dice/Command3", "dice2/Label12"}, 8, "18"},
    // The About box opened and closed first.
    {"44422", "", {"dice/abt", "about/Command1",
                   "dice/Command3", "dice2/Combo1#9"}, 9, "25"},
    {"12346", "", {"dice/Command3", "dice2/Label15"}, 10, "30"},
    // 23455, die 5 again: 23456, die 1 again on the second-roll screen: 23456.
    {"23455", "62", {"dice/Check4", "dice/Command1",
                     "dice1/Check5", "dice1/Command1", "dice2/Combo1=11"}, 11, "40"},
    {"65654", "", {"dice/Command3", "dice2/Label18"}, 13, "26"},
};
// clang-format on

} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietPlatformNotices(); }
    void thirteenTurnsToTheGameOverScreen();
};

void TestWholeGame::thirteenTurnsToTheGameOverScreen()
{
    ProgramFixture f;
    int faces = 0;
    for (const Turn& turn : turns) {
        f.random.queueFaceDigits(turn.firstRoll);
        f.random.queueFaceDigits(turn.rerolls);
        faces +=
            int(std::string_view(turn.firstRoll).size() + std::string_view(turn.rerolls).size());
    }
    const MessageBoxAnswerer& answerer = f.boxes;
    f.forms.start();
    f.step("Form1/Command1");

    for (const Turn& turn : turns) {
        const bool last = &turn == &std::end(turns)[-1];
        QCOMPARE(f.activeForm(), "dice");
        QCOMPARE(diceDigits(f.state), turn.firstRoll);
        QCOMPARE(f.pips("dice"), turn.firstRoll);
        f.steps(turn.steps);
        QCOMPARE(f.activeForm(), "dice2");
        QVERIFY(f.sheetMaximised());
        QCOMPARE(f.pips("dice2"), diceDigits(f.state));
        QCOMPARE(f.offered(), toQStrings(f.scoreSheet.openChoices(f.state)));
        f.step("dice2/Command1");

        QCOMPARE(f.scoreSheet.category(turn.category), turn.score);
        QCOMPARE(f.shownCells(), cellsOf(f.scoreSheet));
        QCOMPARE(f.activeForm(), "dice2");
        QVERIFY(!f.sheetMaximised());
        QCOMPARE(f.shows(control<QPushButton>(f.sheet(), "Command3")), last);
        QCOMPARE(f.shows(control<QPushButton>(f.sheet(), "Command2")), !last);
        QCOMPARE(f.form("dice")->isVisible(), !last);
        if (!last)
            f.step("dice2/Command2");
    }

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(f.random.draws, faces);
    QCOMPARE(f.shownCells(),
             QString("4,6,9,16,15,24,17,18,25,30,40,50,26,74,35,109,109,206,315").split(u','));
    f.step("dice2/Command3");
    QCOMPARE(f.activeForm(), "ending");
    QCOMPARE(f.visibleForms(), QStringList{"ending"});
    QCOMPARE(control<QLabel>(f.forms.gameOver(), "gt")->text(), "315");
}

QTEST_MAIN(TestWholeGame)
#include "tst_whole_game.moc"
