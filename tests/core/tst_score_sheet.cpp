// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The score card: reading cell text as numbers, the totals and the upper
// bonus, completeness, and which categories the choice box offers.
#include "core/category_scoring.h"
#include "core/score_sheet.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/scripted_sources.h"

#include <QTest>

#include <limits>

using namespace pentaro;
using pentaro::testing::cellsOf;
using pentaro::testing::setDice;
using pentaro::testing::toQStrings;

namespace {

// Cell values stop at this number: digit runs too large for qint64 are expected to read as
// int64Max, neither wrapping round nor falling back to 0.
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// Fills categories 1..13 from a list of texts, category 1 first.
void fillCategories(ScoreSheet& sheet, const QStringList& cells)
{
    // QStringList::value gives an empty string past the end of the list, so a short list leaves
    // the remaining categories open. Categories count from 1 and the list from 0, hence n - 1. The
    // total cells are left as they were.
    for (int n = 1; n <= categoryCount; ++n)
        sheet.category(n) = cells.value(n - 1).toStdString();
}

} // namespace

// Qt Test runs each _data slot first to build a table, then calls the slot of the same name once
// for each row; QFETCH finds a column by name, so its name and type must match the addColumn call.
// Every test that needs a sheet builds its own, so rows do not affect one another. Whole sheets
// are compared through cellsOf, which lists nineteen texts: categories 1 to 13, then Tot, bonus,
// upp[0], upp[1], lt and gt.
class TestScoreSheet : public QObject {
    Q_OBJECT
private slots:
    void cellValueReadsLeadingNumber_data();
    void cellValueReadsLeadingNumber();
    void cellTextIsPlainDecimal_data();
    void cellTextIsPlainDecimal();
    void categoryNumbersNameTheirCells();
    void clearSheetEmptiesEveryCell();
    void recomputeTotalsSumsSections_data();
    void recomputeTotalsSumsSections();
    void firstScoringFillsEveryTotal();
    void isCompleteNeedsEveryCategory_data();
    void isCompleteNeedsEveryCategory();
    void openChoicesListsOpenCategories_data();
    void openChoicesListsOpenCategories();
    void labelChoiceOnlyForEmptyCells_data();
    void labelChoiceOnlyForEmptyCells();
};

void TestScoreSheet::cellValueReadsLeadingNumber_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("value");

    QTest::newRow("empty") << QByteArray("") << qint64{0};
    QTest::newRow("zero") << QByteArray("0") << qint64{0};
    QTest::newRow("150") << QByteArray("150") << qint64{150};
    QTest::newRow("leading zeros") << QByteArray("007") << qint64{7};
    QTest::newRow("digits then letters") << QByteArray("12abc") << qint64{12};
    QTest::newRow("letters") << QByteArray("abc") << qint64{0};
    // Reading starts at the very first byte. A blank or a sign there ends it before any digit,
    // giving 0, where strtoll would skip the blank and accept the sign.
    QTest::newRow("leading blank") << QByteArray(" 7") << qint64{0};
    QTest::newRow("sign") << QByteArray("-5") << qint64{0};
    QTest::newRow("plus sign") << QByteArray("+5") << qint64{0};
    QTest::newRow("digits then blank") << QByteArray("25 30") << qint64{25};
    // In ASCII '/' comes just before '0' and ':' just after '9', so a digit test that is one too
    // wide at either end fails on this row or the next.
    QTest::newRow("characters around the digits") << QByteArray("/09:") << qint64{0};
    QTest::newRow("digits then colon") << QByteArray("09:") << qint64{9};
    // The literal is split because "\05" would be read as one octal escape. The length 3 is passed
    // since QByteArray would otherwise stop at the NUL and the '5' would be lost.
    QTest::newRow("embedded NUL") << QByteArray("4\0"
                                                "5",
                                                3)
                                  << qint64{4};
    QTest::newRow("largest value") << QByteArray("9223372036854775807") << int64Max;
    // These two rows overflow in different steps of a digit by digit reading: here
    // 922337203685477580 * 10 still fits and adding the 8 does not, while in the next row the last
    // multiplication by ten is already too large.
    QTest::newRow("one past largest") << QByteArray("9223372036854775808") << int64Max;
    QTest::newRow("largest times ten") << QByteArray("92233720368547758070") << int64Max;
    QTest::newRow("40 digits") << QByteArray(40, '9') << int64Max;
    // Text after the digits must not undo the limit already reached. The + binds tighter than <<,
    // so the "x" is joined to the forty digits before the row takes them.
    QTest::newRow("40 digits then text") << QByteArray(40, '1') + "x" << int64Max;
    QTest::newRow("100000 digits") << QByteArray(100000, '7') << int64Max;
    QTest::newRow("digits then e acute") << QByteArray("12\xc3\xa9") << qint64{12};
    // A hex escape takes in all hex digits that follow, so "\xa912" would be a single escape too
    // large for a char. Splitting the literal keeps the "12" as text; the 0xff row needs the same.
    QTest::newRow("e acute then digits") << QByteArray("\xc3\xa9"
                                                       "12")
                                         << qint64{0};
    // Only the ASCII digits count. This is U+FF15 in UTF-8, a digit to Unicode but three bytes of
    // text here. The same goes for U+0665 in the last row, where reading stops after the 3.
    QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x95") << qint64{0};
    QTest::newRow("byte 0xff") << QByteArray("\xff"
                                             "1")
                               << qint64{0};
    QTest::newRow("Arabic-Indic five") << QByteArray("3\xd9\xa5") << qint64{3};
    // clang-format on
}

void TestScoreSheet::cellValueReadsLeadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, value);
    // The view is given its length explicitly: made from the bare pointer it would end at the
    // first NUL, and the embedded NUL row would no longer test what cellValue does with one.
    QCOMPARE(cellValue(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
             value);
}

void TestScoreSheet::cellTextIsPlainDecimal_data()
{
    // clang-format off
    QTest::addColumn<qint64>("value");
    // Qt Test stores a plain literal streamed into a row as a QString, so the column has to be
    // declared as one.
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qint64{0} << "0";
    QTest::newRow("5") << qint64{5} << "5";
    QTest::newRow("98") << qint64{98} << "98";
    QTest::newRow("150") << qint64{150} << "150";
    QTest::newRow("largest") << int64Max << "9223372036854775807";
    // clang-format on
}

void TestScoreSheet::cellTextIsPlainDecimal()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(cellText(value)), text);
    // Writing a number and reading it back must give the same number, up to the largest qint64,
    // because scores are kept in the sheet as text.
    QCOMPARE(cellValue(cellText(value)), value);
}

void TestScoreSheet::categoryNumbersNameTheirCells()
{
    // Each category number reaches its own cell, in the sheet's order.
    ScoreSheet sheet;
    // Each cell gets a different text, so two numbers that share a cell or stand in the wrong
    // order show up in the comparison with cellsOf. Equal texts would hide both.
    for (int n = 1; n <= categoryCount; ++n)
        sheet.category(n) = "c" + std::to_string(n);
    const ScoreSheet& view = sheet;
    QStringList expected;
    for (int n = 1; n <= categoryCount; ++n) {
        expected << QString("c%1").arg(n);
        // Comparing addresses rather than texts shows that reading through a const sheet reaches
        // the very cell that was written.
        QCOMPARE(&view.category(n), &sheet.category(n));
    }
    expected += QStringList(6, QString()); // the totals
    QCOMPARE(cellsOf(sheet), expected);
}

void TestScoreSheet::clearSheetEmptiesEveryCell()
{
    ScoreSheet sheet;
    // The upper cells sum to 3 + 6 + 9 + 12 + 15 + 18 = 63, just enough for the bonus, so
    // recomputeTotals fills the bonus cell as well and clearSheet has all nineteen cells to empty.
    fillCategories(sheet,
                   {"3", "6", "9", "12", "15", "18", "20", "0", "25", "30", "40", "150", "22"});
    sheet.recomputeTotals();
    // Checked before clearing, so that the test cannot pass on a sheet that had nothing in it.
    QVERIFY(sheet.isComplete());
    QVERIFY(!sheet.bonus.empty());
    sheet.clearSheet();
    // A null QString compares equal to an empty one, so this list stands for nineteen empty cells.
    QCOMPARE(cellsOf(sheet), QStringList(19, QString()));
}

void TestScoreSheet::recomputeTotalsSumsSections_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("categories"); // categories 1..13
    QTest::addColumn<QString>("bonusBefore");
    QTest::addColumn<QStringList>("totals"); // Tot, bonus, upp(0), upp(1), lt, gt

    const QString none;
    // With nothing scored the sums are written as "0", but the bonus cell stays empty: a bonus not
    // earned is blank, not zero.
    QTest::newRow("all open") << QStringList(13, none) << none
                              << QStringList{"0", "", "0", "0", "0", "0"};
    // 2 + 6 + 9 + 12 + 15 + 18 = 62: one short of the bonus.
    QTest::newRow("upper 62, no bonus")
        << QStringList{"2", "6", "9", "12", "15", "18", "", "", "", "", "", "", ""} << none
        << QStringList{"62", "", "62", "62", "0", "62"};
    // 3 + 6 + 9 + 12 + 15 + 18 = 63: bonus 35, upper total 98.
    QTest::newRow("upper 63, bonus")
        << QStringList{"3", "6", "9", "12", "15", "18", "", "", "", "", "", "", ""} << none
        << QStringList{"63", "35", "98", "98", "0", "98"};
    // 5 + 10 + 15 + 20 + 25 + 30 = 105, + 35 = 140.
    QTest::newRow("upper at most")
        << QStringList{"5", "10", "15", "20", "25", "30", "", "", "", "", "", "", ""} << none
        << QStringList{"105", "35", "140", "140", "0", "140"};
    // 30 + 29 + 25 + 30 + 40 + 250 + 24 = 428.
    QTest::newRow("lower only") << QStringList{"",   "",   "",   "",   "",    "",  "30",
                                               "29", "25", "30", "40", "250", "24"}
                                << none << QStringList{"0", "", "0", "0", "428", "428"};
    // Upper 1 + 4 + 6 + 8 + 15 + 24 = 58; lower 17 + 0 + 25 + 30 + 0 + 0 + 21 = 93.
    QTest::newRow("full sheet, no bonus")
        << QStringList{"1", "4", "6", "8", "15", "24", "17", "0", "25", "30", "0", "0", "21"}
        << none << QStringList{"58", "", "58", "58", "93", "151"};
    // Upper 4 + 8 + 12 + 16 + 15 + 18 = 73 (+35 = 108); lower 28 + 0 + 25 + 30 + 40 + 150 + 23
    // = 296; grand 108 + 296 = 404.
    QTest::newRow("full sheet, bonus")
        << QStringList{"4", "8", "12", "16", "15", "18", "28", "0", "25", "30", "40", "150", "23"}
        << none << QStringList{"73", "35", "108", "108", "296", "404"};
    // Nothing but a new sheet takes an earned bonus away.
    QTest::newRow("earned bonus stays")
        << QStringList{"2", "6", "9", "12", "15", "18", "", "", "", "", "", "", ""} << "35"
        << QStringList{"62", "35", "97", "97", "0", "97"};
    // clang-format on
}

void TestScoreSheet::recomputeTotalsSumsSections()
{
    QFETCH(QStringList, categories);
    QFETCH(QString, bonusBefore);
    QFETCH(QStringList, totals);
    ScoreSheet sheet;
    fillCategories(sheet, categories);
    // The bonus is input as well as output of recomputeTotals, so it is set from the row and left
    // out of the stale values below. With "35" already there, an upper sum of 62 gives 62 + 35 =
    // 97 although 62 alone earns nothing.
    sheet.bonus = bonusBefore.toStdString();
    // Stale totals are rewritten, not added to.
    sheet.Tot = sheet.upp[0] = sheet.upp[1] = sheet.lt = sheet.gt = "777";
    sheet.recomputeTotals();
    QCOMPARE(cellsOf(sheet), categories + totals);
    // A second call on unchanged categories must change nothing. If the bonus were counted again,
    // an upper total of 98 would grow to 133.
    sheet.recomputeTotals();
    QCOMPARE(cellsOf(sheet), categories + totals);
}

void TestScoreSheet::firstScoringFillsEveryTotal()
{
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    ScoreSheet sheet;
    // The dice are set directly, so the test needs no scripted rolls; the two sources are there
    // because GameState is constructed with them.
    setDice(state, "65423"); // 6 + 5 + 4 + 2 + 3 = 20
    QVERIFY(scoreCategory("13", state, sheet));
    sheet.recomputeTotals();
    QStringList expected(13, QString());
    // Index 12 is category 13, as the list counts from 0.
    expected[12] = "20";
    // Tot, bonus, upp(0), upp(1), lt, gt
    expected += QStringList{"0", "", "0", "0", "20", "20"};
    QCOMPARE(cellsOf(sheet), expected);
}

void TestScoreSheet::isCompleteNeedsEveryCategory_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("categories");
    // Says whether recomputeTotals runs before the check, which puts "0" in the total cells even
    // when no category is scored.
    QTest::addColumn<bool>("totalsFilled");
    QTest::addColumn<bool>("complete");

    const QStringList zeros(13, "0");
    QTest::newRow("new sheet") << QStringList(13, QString()) << false << false;
    QTest::newRow("totals only") << QStringList(13, QString()) << true << false;
    // A category counts as filled when its cell has text, whatever the number: "0" is a score,
    // only an empty cell is open. The total cells make no difference either way.
    QTest::newRow("every category 0") << zeros << false << true;
    QTest::newRow("every category 0, totals too") << zeros << true << true;
    // One row for each category, with that one open and the other twelve at "0", so a category
    // left out of the check fails under its own name. For n = 3 the cell cleared is cells[2].
    for (int n = 1; n <= categoryCount; ++n) {
        QStringList cells = zeros;
        cells[n - 1].clear();
        QTest::addRow("category %d open", n) << cells << true << false;
    }
    // clang-format on
}

void TestScoreSheet::isCompleteNeedsEveryCategory()
{
    QFETCH(QStringList, categories);
    QFETCH(bool, totalsFilled);
    QFETCH(bool, complete);
    ScoreSheet sheet;
    fillCategories(sheet, categories);
    if (totalsFilled)
        sheet.recomputeTotals();
    QCOMPARE(sheet.isComplete(), complete);
}

void TestScoreSheet::openChoicesListsOpenCategories_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("categories");
    // Goes into GameState::closed12. The rows use 0 for a category 12 that is not closed and 10
    // for one that is.
    QTest::addColumn<int>("closed12");
    QTest::addColumn<QStringList>("choices");

    const QString e;
    QTest::newRow("new sheet") << QStringList(13, e) << 0
                               << QStringList{"1", "2", "3",  "4",  "5",  "6", "7",
                                              "8", "9", "10", "11", "12", "13"};
    QTest::newRow("scored 0 is no longer offered")
        << QStringList{"0", e, "0", e, e, e, "0", e, e, "0", e, e, "0"} << 0
        << QStringList{"2", "4", "5", "6", "8", "9", "11", "12"};
    // Category 12 leaves the list through closed12, not through having text in its cell: "50" with
    // closed12 at 0 is still offered, "0" with closed12 at 10 in the next row is not. The other
    // categories go by their cells alone.
    QTest::newRow("12 holding 50, not closed")
        << QStringList{e, e, e, e, e, e, e, e, e, e, e, "50", e} << 0
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    QTest::newRow("12 closed") << QStringList{e, e, e, e, e, e, e, e, e, e, e, "0", e} << 10
                               << QStringList{"1", "2", "3", "4",  "5",  "6",
                                              "7", "8", "9", "10", "11", "13"};
    // No category cell is empty here, which is all isComplete asks for, and yet 12 is still
    // offered. An empty list of choices is therefore not the same condition as a complete sheet.
    QTest::newRow("only 12 left, holding 150")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "150", "13"} << 0
        << QStringList{"12"};
    QTest::newRow("only 13 left, 12 closed")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "0", e} << 10
        << QStringList{"13"};
    QTest::newRow("complete, 12 closed")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "0", "13"} << 10
        << QStringList{};
    // clang-format on
}

void TestScoreSheet::openChoicesListsOpenCategories()
{
    QFETCH(QStringList, categories);
    QFETCH(int, closed12);
    QFETCH(QStringList, choices);
    testing::ScriptedRandom random;
    testing::ScriptedClock clock;
    GameState state(random, clock);
    state.closed12 = closed12;
    ScoreSheet sheet;
    fillCategories(sheet, categories);
    QCOMPARE(toQStrings(sheet.openChoices(state)), choices);
}

void TestScoreSheet::labelChoiceOnlyForEmptyCells_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("label"); // null: nothing

    QTest::newRow("1 empty") << 1 << "" << "1";
    QTest::newRow("9 empty") << 9 << "" << "9";
    QTest::newRow("12 empty") << 12 << "" << "12";
    QTest::newRow("13 empty") << 13 << "" << "13";
    QTest::newRow("1 holding 0") << 1 << "0" << QString();
    QTest::newRow("7 holding 24") << 7 << "24" << QString();
    // labelChoice is given no GameState and goes by the cell alone, so a 12 holding 50 gets no
    // label even though openChoices would still list it.
    QTest::newRow("12 holding 50") << 12 << "50" << QString();
    QTest::newRow("12 closed at 0") << 12 << "0" << QString();
    QTest::newRow("no category 0") << 0 << "" << QString();
    QTest::newRow("no category 14") << 14 << "" << QString();
    // clang-format on
}

void TestScoreSheet::labelChoiceOnlyForEmptyCells()
{
    QFETCH(int, n);
    QFETCH(QString, cell);
    QFETCH(QString, label);
    ScoreSheet sheet;
    // Rows 0 and 14 are there for labelChoice, which must return nothing for them. They have no
    // cell, so category() is not called with them.
    if (n >= 1 && n <= categoryCount)
        sheet.category(n) = cell.toStdString();
    const std::optional<std::string> choice = sheet.labelChoice(n);
    // isNull and not isEmpty: the rows write "nothing expected" as a null QString, which is
    // distinct from an empty text. A mismatch leaves the test here, before the value is read.
    QCOMPARE(choice.has_value(), !label.isNull());
    if (choice)
        QCOMPARE(QString::fromStdString(*choice), label);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScoreSheet)
#include "tst_score_sheet.moc"
