// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Whole games played without a screen: each turn rolls, re-rolls the marked
// dice at most twice and scores as the score sheet does, until the sheet is
// complete; the final sheet is checked against totals worked by hand.
#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

using namespace pentaro;
using pentaro::testing::cellsOf;
using pentaro::testing::diceDigits;
using pentaro::testing::toQStrings;

namespace {

// One turn: the first roll, up to two re-rolls as "marks:faces" (marks die 1
// first, faces for the marked dice in die order), the dice the player
// scores, and the texts typed, every one but the last refused.
struct Turn {
    QString roll;
    QStringList rerolls;
    QString dice;
    QStringList texts;
};

using Script = QList<Turn>;

} // namespace

Q_DECLARE_METATYPE(Script)

class TestHeadlessGame : public QObject {
    Q_OBJECT
private slots:
    void playsWholeGame_data();
    void playsWholeGame();
};

void TestHeadlessGame::playsWholeGame_data()
{
    // clang-format off
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("cells"); // categories 1..13, then the six totals
    QTest::addColumn<QStringList>("choicesAtEnd");

    // Upper 4 + 6 + 12 + 12 + 20 + 18 = 72, at least 63: bonus 35, upper total 107.
    // Category 12: 50, then +100 twice = 250.
    // Lower 25 + 14 + 25 + 30 + 40 + 250 + 26 = 410; grand total 107 + 410 = 517.
    QTest::newRow("bonus and two more five of a kind")
        << Script{{"11123", {"00011:11"}, "11111", {"12"}},
                  {"66666", {}, "66666", {"12"}},
                  {"31333", {"01000:5", "01000:3"}, "33333", {"12"}},
                  {"11145", {"00011:16", "00001:2"}, "11112", {"1"}},
                  {"22256", {}, "22256", {"2"}},
                  {"33313", {}, "33313", {"3"}},
                  {"12344", {"11100:432"}, "43244", {"4"}},
                  {"55556", {}, "55556", {"5"}},
                  {"66612", {}, "66612", {"6"}},
                  {"55564", {}, "55564", {"7"}},
                  {"22216", {"00010:2"}, "22226", {"8"}},
                  {"33222", {}, "33222", {"9"}},
                  {"12344", {}, "12344", {"10"}},
                  {"23466", {"00001:5", "00010:6"}, "23465", {"11"}},
                  {"66554", {}, "66554", {"13"}}}
        << QStringList{"4",  "6",   "12", "12", "20", "18",  "25",  "14",  "25", "30",
                       "40", "250", "26", "72", "35", "107", "107", "410", "517"}
        << QStringList{"12"};

    // Upper 5 + 6 + 6 + 12 + 15 + 18 = 62, one short: no bonus, upper total 62.
    // Lower 0 + 0 + 0 + 30 + 0 + 0 + 9 = 39 (12 closed by scoring 0); grand total 62 + 39 = 101.
    // Typing a closed or filled category is refused and the player types again.
    QTest::newRow("no bonus, 12 closed")
        << Script{{"66655", {}, "66655", {"6"}},
                  {"12346", {}, "12346", {"10"}},
                  {"23451", {"00001:5"}, "23455", {"11"}},
                  {"12245", {}, "12245", {"12"}},
                  {"11234", {"00111:111"}, "11111", {"12", "1"}},
                  {"22261", {}, "22261", {"2"}},
                  {"33112", {}, "33112", {"3"}},
                  {"44411", {}, "44411", {"4"}},
                  {"55523", {}, "55523", {"5"}},
                  {"65431", {}, "65431", {"7"}},
                  {"33344", {}, "33344", {"8"}},
                  {"44442", {}, "44442", {"9"}},
                  {"11223", {}, "11223", {"6", "13"}}}
        << QStringList{"5", "6", "6", "12", "15", "18", "0",  "0",  "0",  "30",
                       "0", "0", "9", "62", "",   "62", "62", "39", "101"}
        << QStringList{};
    // clang-format on
}

void TestHeadlessGame::playsWholeGame()
{
    QFETCH(Script, script);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, choicesAtEnd);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    ScoreSheet sheet;

    qsizetype turn = 0;
    while (!sheet.isComplete()) {
        QVERIFY2(turn < script.size(), "the script ran out before the sheet was complete");
        const Turn& t = script.at(turn++);
        state.reseedFromClock();
        random.queueFaceDigits(t.roll.toStdString());
        state.rollAllDice();
        QCOMPARE(diceDigits(state), t.roll);
        QVERIFY(t.rerolls.size() <= 2);
        for (const QString& reroll : t.rerolls) {
            const QStringList parts = reroll.split(':');
            DiceMarks marks{};
            for (std::size_t i = 0; i < 5; ++i)
                marks[i] = parts.at(0).at(static_cast<int>(i)) == '1';
            random.queueFaceDigits(parts.at(1).toStdString());
            state.rerollMarked(marks);
        }
        QCOMPARE(diceDigits(state), t.dice);
        QCOMPARE(random.pending(), std::size_t{0});

        for (qsizetype i = 0; i < t.texts.size(); ++i) {
            const QString& text = t.texts.at(i);
            const bool last = i + 1 == t.texts.size();
            // These players type only what the choice box offers, but for the
            // refused tries.
            QCOMPARE(toQStrings(sheet.openChoices(state)).contains(text), last);
            const QStringList before = cellsOf(sheet);
            QCOMPARE(scoreCategory(text.toStdString(), state, sheet), last);
            if (!last)
                QCOMPARE(cellsOf(sheet), before);
        }
        sheet.recomputeTotals();
    }
    QCOMPARE(turn, script.size());
    QCOMPARE(cellsOf(sheet), cells);
    // A five-of-a-kind score keeps category 12 on offer to the end.
    QCOMPARE(toQStrings(sheet.openChoices(state)), choicesAtEnd);
}

QTEST_GUILESS_MAIN(TestHeadlessGame)
#include "tst_headless_game.moc"
