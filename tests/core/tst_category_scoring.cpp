// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The thirteen category rules: what each writes on an empty cell, every
// roll checked against plain definitions of the patterns, the
// five-of-a-kind bonus, and the texts and filled cells that are refused.
#include "core/category_scoring.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using namespace pentaro;
using pentaro::testing::cellsOf;
using pentaro::testing::fieldsOf;
using pentaro::testing::setDice;
using pentaro::testing::toQStrings;

namespace {

// What category n scores for these dice on an empty cell, from the
// patterns' plain definitions over the sorted dice and their set of faces.
int referenceScore(int n, std::vector<int> dice)
{
    std::sort(dice.begin(), dice.end());
    const std::set<int> faces(dice.begin(), dice.end());
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    const auto has = [&](std::initializer_list<int> run) {
        return std::includes(faces.begin(), faces.end(), run.begin(), run.end());
    };
    const std::vector<int>& d = dice;
    switch (n) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return n * static_cast<int>(std::count(d.begin(), d.end(), n));
    case 7: // some three sorted neighbours equal
        return d[0] == d[2] || d[1] == d[3] || d[2] == d[4] ? sum : 0;
    case 8:
        return d[0] == d[3] || d[1] == d[4] ? sum : 0;
    case 9: // three and two (the two may match the three)
        return (d[0] == d[2] && d[3] == d[4]) || (d[0] == d[1] && d[2] == d[4]) ? 25 : 0;
    case 10:
        return has({1, 2, 3, 4}) || has({2, 3, 4, 5}) || has({3, 4, 5, 6}) ? 30 : 0;
    case 11:
        return faces.size() == 5 && d[4] - d[0] == 4 ? 40 : 0;
    case 12:
        return faces.size() == 1 ? 50 : 0;
    default:
        return sum;
    }
}

} // namespace

class TestCategoryScoring : public QObject {
    Q_OBJECT
private slots:
    void scoresEmptyCell_data();
    void scoresEmptyCell();
    void everyRollInEveryCategory();
    void fiveOfAKindBonus_data();
    void fiveOfAKindBonus();
    void refusesText_data();
    void refusesText();
    void refusesFilledCategory_data();
    void refusesFilledCategory();
};

void TestCategoryScoring::scoresEmptyCell_data()
{
    // clang-format off
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("cell");

    // Five threes fit nearly everything.
    QTest::newRow("33333 in 1") << 1 << "33333" << "0";
    QTest::newRow("33333 in 3") << 3 << "33333" << "15";
    QTest::newRow("33333 in 7") << 7 << "33333" << "15";
    QTest::newRow("33333 in 8") << 8 << "33333" << "15";
    QTest::newRow("33333 in 9") << 9 << "33333" << "25";
    QTest::newRow("33333 in 10") << 10 << "33333" << "0";
    QTest::newRow("33333 in 11") << 11 << "33333" << "0";
    QTest::newRow("33333 in 12") << 12 << "33333" << "50";
    QTest::newRow("33333 in 13") << 13 << "33333" << "15";
    // Upper section: the face times the dice showing it.
    QTest::newRow("three 4s in 4") << 4 << "41424" << "12";
    QTest::newRow("no 4 in 4") << 4 << "12356" << "0";
    QTest::newRow("one 1 in 1") << 1 << "65321" << "1";
    QTest::newRow("two 2s in 2") << 2 << "21215" << "4";
    QTest::newRow("four 5s in 5") << 5 << "55655" << "20";
    QTest::newRow("five 6s in 6") << 6 << "66666" << "30";
    // Three and four of a kind: the sum of all five dice.
    QTest::newRow("three apart in 7") << 7 << "25262" << "17";
    QTest::newRow("only pairs in 7") << 7 << "11223" << "0";
    QTest::newRow("four in 7") << 7 << "64666" << "28";
    QTest::newRow("three in 8") << 8 << "44524" << "0";
    QTest::newRow("four apart in 8") << 8 << "15111" << "9";
    QTest::newRow("full house in 8") << 8 << "22333" << "0";
    // Full house: three and two.
    QTest::newRow("full house in 9") << 9 << "22333" << "25";
    QTest::newRow("full house shuffled in 9") << 9 << "63636" << "25";
    QTest::newRow("four and one in 9") << 9 << "44442" << "0";
    QTest::newRow("three and two odd in 9") << 9 << "55512" << "0";
    QTest::newRow("two pairs in 9") << 9 << "11225" << "0";
    // Small straight: four faces in a row, the fifth die anything.
    QTest::newRow("1-3-1-5-2 in 10") << 10 << "13152" << "0";
    QTest::newRow("6-3-6-3-1 in 10") << 10 << "63631" << "0";
    QTest::newRow("2-3-4-5-5 in 10") << 10 << "23455" << "30";
    QTest::newRow("1-2-3-4-6 in 10") << 10 << "12346" << "30";
    QTest::newRow("3-4-5-6 and a 1 in 10") << 10 << "61354" << "30";
    QTest::newRow("1-2-3-4 with a double in 10") << 10 << "41321" << "30";
    QTest::newRow("large straight in 10") << 10 << "54321" << "30";
    QTest::newRow("gap at 4 in 10") << 10 << "12356" << "0";
    QTest::newRow("1-2-3 and 5-6 in 10") << 10 << "65123" << "0";
    QTest::newRow("sum 14 unequal neighbours in 10") << 10 << "25252" << "0";
    // Large straight: five faces in a row.
    QTest::newRow("6-5-4-3-2 in 11") << 11 << "65432" << "40";
    QTest::newRow("1-2-3-4-5 shuffled in 11") << 11 << "31524" << "40";
    QTest::newRow("2-3-4-5-5 in 11") << 11 << "23455" << "0";
    QTest::newRow("1-2-3-4-6 in 11") << 11 << "12346" << "0";
    QTest::newRow("five different, gap in 11") << 11 << "12456" << "0";
    // Five of a kind.
    QTest::newRow("66666 in 12") << 12 << "66666" << "50";
    QTest::newRow("11111 in 12") << 12 << "11111" << "50";
    QTest::newRow("66665 in 12") << 12 << "66665" << "0";
    QTest::newRow("16666 in 12") << 12 << "16666" << "0";
    // Chance: the sum.
    QTest::newRow("11111 in 13") << 13 << "11111" << "5";
    QTest::newRow("66666 in 13") << 13 << "66666" << "30";
    QTest::newRow("65432 in 13") << 13 << "65432" << "20";
    // clang-format on
}

void TestCategoryScoring::scoresEmptyCell()
{
    QFETCH(int, category);
    QFETCH(QString, dice);
    QFETCH(QString, cell);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    setDice(state, dice);
    state.firstRollCount = 1;
    state.secondRollCount = 1;
    state.sheetMode = 1;
    ScoreSheet sheet;
    const QList<int> stateBefore = fieldsOf(state);

    QVERIFY(scoreCategory(std::to_string(category), state, sheet));

    // Only the category's own cell is written; the totals wait for
    // recomputeTotals.
    QStringList expected(19, QString());
    expected[category - 1] = cell;
    QCOMPARE(cellsOf(sheet), expected);
    // Scoring 0 in category 12 closes it; nothing else touches the state.
    QList<int> stateAfter = stateBefore;
    if (category == 12 && cell == "0")
        stateAfter.last() = 10;
    QCOMPARE(fieldsOf(state), stateAfter);
    QCOMPARE(random.draws, 0);
}

void TestCategoryScoring::everyRollInEveryCategory()
{
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    // How many of the 7,776 rolls score in each category, worked by hand:
    //  1-6: 6^5 - 5^5 = 4651 rolls show the face at least once
    //  7: exactly three 6 * C(5,3) * 5 * 5 = 1500, plus the 156 of category 8 = 1656
    //  8: exactly four 6 * 5 places * 5 faces = 150, plus five of a kind 6 = 156
    //  9: three and two 6 * 5 * C(5,3) = 300, plus five of a kind 6 = 306
    // 10: holding 1-2-3-4: 2 faces outside * 5! + 4 faces inside * 5!/2! = 480; the same for
    //     2-3-4-5 and 3-4-5-6; less the overlaps 1-2-3-4-5 and 2-3-4-5-6 of 5! each:
    //     3 * 480 - 2 * 120 = 1200
    // 11: 2 runs * 5! = 240
    // 12: 6
    // 13: every roll
    const QList<int> expectedHits = {4651, 4651, 4651, 4651, 4651, 4651, 1656,
                                     156,  306,  1200, 240,  6,    7776};
    QList<int> hits(categoryCount, 0);
    for (int roll = 0; roll < 7776; ++roll) {
        std::vector<int> dice;
        for (int r = roll, k = 0; k < 5; ++k, r /= 6)
            dice.push_back(r % 6 + 1);
        const QString digits =
            QString("%1%2%3%4%5").arg(dice[0]).arg(dice[1]).arg(dice[2]).arg(dice[3]).arg(dice[4]);
        setDice(state, digits);
        if (isFiveOfAKind(state.dice()) != (referenceScore(12, dice) == 50))
            QFAIL(qPrintable("five of a kind misjudged for " + digits));
        for (int n = 1; n <= categoryCount; ++n) {
            const int expected = referenceScore(n, dice);
            if (expected > 0)
                ++hits[n - 1];
            ScoreSheet sheet;
            state.closed12 = 0;
            const bool scored = scoreCategory(std::to_string(n), state, sheet);
            const QString written = QString::fromStdString(sheet.category(n));
            if (!scored || written != QString::number(expected) ||
                categoryScore(n, state.dice()) != expected ||
                state.closed12 != (n == 12 && expected == 0 ? 10 : 0)) {
                QFAIL(qPrintable(QString("dice %1 in category %2: wrote \"%3\", closed12 %4; "
                                         "expected %5")
                                     .arg(digits)
                                     .arg(n)
                                     .arg(written)
                                     .arg(state.closed12)
                                     .arg(expected)));
            }
        }
    }
    QCOMPARE(hits, expectedHits);
}

void TestCategoryScoring::fiveOfAKindBonus_data()
{
    // clang-format off
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("after");

    QTest::newRow("50, five 6s") << "50" << "66666" << "150";
    QTest::newRow("50, five 1s") << "50" << "11111" << "150";
    QTest::newRow("150, five 3s") << "150" << "33333" << "250";
    QTest::newRow("950, five 2s") << "950" << "22222" << "1050";
    // clang-format on
}

void TestCategoryScoring::fiveOfAKindBonus()
{
    QFETCH(QString, cell);
    QFETCH(QString, dice);
    QFETCH(QString, after);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    setDice(state, dice);
    ScoreSheet sheet;
    sheet.pentaro = cell.toStdString();
    sheet.chance = "17";

    QVERIFY(scoreCategory("12", state, sheet));

    QStringList expected(19, QString());
    expected[11] = after;
    expected[12] = "17";
    QCOMPARE(cellsOf(sheet), expected);
    QCOMPARE(state.closed12, 0);
    QVERIFY(toQStrings(sheet.openChoices(state)).contains("12"));
}

void TestCategoryScoring::refusesText_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("0") << QByteArray("0");
    QTest::newRow("14") << QByteArray("14");
    QTest::newRow("-1") << QByteArray("-1");
    QTest::newRow("+1") << QByteArray("+1");
    QTest::newRow("leading blank") << QByteArray(" 7");
    QTest::newRow("trailing blank") << QByteArray("1 ");
    QTest::newRow("leading zero") << QByteArray("07");
    QTest::newRow("leading zero on 12") << QByteArray("012");
    QTest::newRow("trailing NUL") << QByteArray("1\0", 2);
    QTest::newRow("caption") << QByteArray("Chance");
    QTest::newRow("caption with number") << QByteArray("13. Chance");
    QTest::newRow("12 and 13") << QByteArray("1213");
    QTest::newRow("long digit run") << QByteArray(100000, '1');
    QTest::newRow("long text") << QByteArray(100000, 'x');
    QTest::newRow("fullwidth 7") << QByteArray("\xef\xbc\x97");
    QTest::newRow("7 and combining mark") << QByteArray("7\xcc\x81");
    QTest::newRow("byte 0xff") << QByteArray("\xff");
    QTest::newRow("no-break space") << QByteArray("1\xc2\xa0");
    // clang-format on
}

void TestCategoryScoring::refusesText()
{
    QFETCH(QByteArray, text);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    // Every category is open, so any text taken for one would write a cell.
    setDice(state, "55555");
    state.firstRollCount = 1;
    state.sheetMode = 1;
    ScoreSheet sheet;
    sheet.recomputeTotals();
    const QStringList cellsBefore = cellsOf(sheet);
    const QList<int> stateBefore = fieldsOf(state);

    QVERIFY(!scoreCategory(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), state, sheet));

    QCOMPARE(cellsOf(sheet), cellsBefore);
    QCOMPARE(fieldsOf(state), stateBefore);
}

void TestCategoryScoring::refusesFilledCategory_data()
{
    // clang-format off
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("closed12");
    QTest::addColumn<QString>("dice");

    // Each filled cell keeps what it holds, whether the dice fit or not.
    QTest::newRow("1 holding 0, three 1s") << 1 << "0" << 0 << "11145";
    QTest::newRow("2 holding 4, no 2") << 2 << "4" << 0 << "13456";
    QTest::newRow("3 holding 9, five 3s") << 3 << "9" << 0 << "33333";
    QTest::newRow("4 holding 8, two 4s") << 4 << "8" << 0 << "44123";
    QTest::newRow("5 holding 25, five 5s") << 5 << "25" << 0 << "55555";
    QTest::newRow("6 holding 12, four 6s") << 6 << "12" << 0 << "66616";
    QTest::newRow("7 holding 20, no three") << 7 << "20" << 0 << "11223";
    QTest::newRow("7 holding 20, three 6s") << 7 << "20" << 0 << "66615";
    QTest::newRow("8 holding 0, four 2s") << 8 << "0" << 0 << "22226";
    QTest::newRow("9 holding 0, full house") << 9 << "0" << 0 << "33222";
    QTest::newRow("9 holding 25, no full house") << 9 << "25" << 0 << "12345";
    QTest::newRow("10 holding 0, small straight") << 10 << "0" << 0 << "12344";
    QTest::newRow("11 holding 0, large straight") << 11 << "0" << 0 << "23456";
    QTest::newRow("11 holding 40, nothing") << 11 << "40" << 0 << "11111";
    QTest::newRow("13 holding 15, sum 30") << 13 << "15" << 0 << "66666";
    QTest::newRow("13 holding 0, sum 5") << 13 << "0" << 0 << "11111";
    // Category 12 adds to a score only for a further five of a kind.
    QTest::newRow("12 holding 50, not five of a kind") << 12 << "50" << 0 << "66665";
    QTest::newRow("12 holding 150, not five of a kind") << 12 << "150" << 0 << "12345";
    QTest::newRow("12 closed, five of a kind") << 12 << "0" << 10 << "44444";
    QTest::newRow("12 closed, not five of a kind") << 12 << "0" << 10 << "44443";
    // clang-format on
}

void TestCategoryScoring::refusesFilledCategory()
{
    QFETCH(int, category);
    QFETCH(QString, cell);
    QFETCH(int, closed12);
    QFETCH(QString, dice);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    setDice(state, dice);
    state.closed12 = closed12;
    state.firstRollCount = 1;
    state.secondRollCount = 1;
    state.sheetMode = 1;
    ScoreSheet sheet;
    sheet.category(category) = cell.toStdString();
    sheet.recomputeTotals();
    const QStringList cellsBefore = cellsOf(sheet);
    const QList<int> stateBefore = fieldsOf(state);
    const QStringList choicesBefore = toQStrings(sheet.openChoices(state));

    QVERIFY(!scoreCategory(std::to_string(category), state, sheet));

    QCOMPARE(cellsOf(sheet), cellsBefore);
    QCOMPARE(fieldsOf(state), stateBefore);
    QCOMPARE(toQStrings(sheet.openChoices(state)), choicesBefore);
}

QTEST_GUILESS_MAIN(TestCategoryScoring)
#include "tst_category_scoring.moc"
