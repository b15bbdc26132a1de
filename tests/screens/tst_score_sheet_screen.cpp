// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The score sheet played through its widgets: OK with every kind of text,
// the captions and die-number labels that fill the choice box, what the
// choice box lists, the totals the value labels show, where a scoring
// leaves the program, the finished sheet, and the sheet's close box.
#include "tests/support/program_fixture.h"

#include <QTest>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// Categories 1..13 as thirteen comma-separated texts, category 1 first; an
// empty field is an open category.
void fillCategories(ScoreSheet& sheet, const QString& cells)
{
    // An empty string leaves the sheet as the fixture made it, so a row can write "" for a fresh
    // sheet instead of twelve commas.
    if (cells.isEmpty())
        return;
    const QStringList texts = cells.split(u',');
    // Thirteen fields need exactly twelve commas, since split keeps empty fields. Q_ASSERT does
    // nothing in an ordinary release build, where a row with too few commas would make at() below
    // run past the end of the list.
    Q_ASSERT(texts.size() == categoryCount);
    for (int n = 1; n <= categoryCount; ++n)
        sheet.category(n) = texts.at(n - 1).toStdString();
}

// A sheet with every category filled but category n.
QString fullSheetBut(int n)
{
    // The upper section adds up to exactly 63, so clearing any of categories 1 to 6 puts the bonus
    // in play. The lower section adds up to 208.
    QStringList texts = QStringLiteral("3,6,9,12,15,18,20,21,25,30,40,50,22").split(u',');
    // Clearing the field keeps its comma, so the text still splits into thirteen fields. n must be
    // 1 to 13.
    texts[n - 1].clear();
    return texts.join(u',');
}

// The nineteen cells of cellsOf() as comma-separated texts.
QStringList cells(const char* texts)
{
    // Empty fields are kept, so a text needs eighteen commas to give the nineteen cells.
    return QString::fromLatin1(texts).split(u',');
}

// What a refused OK must leave as it was: the cells, the state, the
// generator, and the sheet maximised alone in front.
struct Before {
    // Taking the snapshot also empties the activation log, so build it directly before the step
    // under test. Any step in between would be logged and fail the comparison with an empty list.
    explicit Before(ProgramFixture& f)
        : cells(cellsOf(f.scoreSheet))
        , fields(fieldsOf(f.state))
        , draws(f.random.draws)
    {
        f.activations.clear();
    }
    QStringList cells;
    QList<int> fields;
    int draws;
};

// A failing QCOMPARE or QVERIFY returns from this helper alone and not from the test that called
// it. A caller with more checks to make must ask QTest::currentTestFailed() afterwards and return.
void expectScoringSheetAsBefore(ProgramFixture& f, const Before& before)
{
    QCOMPARE(cellsOf(f.scoreSheet), before.cells);
    QCOMPARE(fieldsOf(f.state), before.fields);
    QCOMPARE(f.random.draws, before.draws);
    // The constructor of Before emptied this list, so an empty list here means the refused OK
    // brought no form to the front, not even the sheet again.
    QCOMPARE(f.activations, QStringList());
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(f.visibleForms(), QStringList{"dice2"});
    QVERIFY(f.sheetMaximised());
    // Command2 closes the sheet when it is viewed or has just taken a score. While a roll waits to
    // be scored it must stay hidden.
    QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command2")));
}

} // namespace

// Qt Test calls each private slot in the order declared and runs a test once for every row of the
// slot with the same name plus _data. Each test builds its own ProgramFixture, so no sheet, state
// or queued dice carry over between rows.
class TestScoreSheetScreen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before the first test.
    void initTestCase() { quietPlatformNotices(); }
    void okWithEmptyTextAsksForAScore_data();
    void okWithEmptyTextAsksForAScore();
    void okExplainsTextNamingNoCategory_data();
    void okExplainsTextNamingNoCategory();
    void okOnFilledCategoryChangesNothing_data();
    void okOnFilledCategoryChangesNothing();
    void fiveOfAKindBonus_data();
    void fiveOfAKindBonus();
    void captionsChooseCategories_data();
    void captionsChooseCategories();
    void choiceBoxListsOpenChoices_data();
    void choiceBoxListsOpenChoices();
    void typingNeverAddsItems_data();
    void typingNeverAddsItems();
    void valueLabelsShowTheCells_data();
    void valueLabelsShowTheCells();
    void scoringHandsBackToFirstRoll_data();
    void scoringHandsBackToFirstRoll();
    void lastScoringFinishesTheSheet_data();
    void lastScoringFinishesTheSheet();
    void finishedSheetTakesNoMoreScores_data();
    void finishedSheetTakesNoMoreScores();
    void closeBox_data();
    void closeBox();
    void okWhileOnlyViewingScoresNothing_data();
    void okWhileOnlyViewingScoresNothing();
};

void TestScoreSheetScreen::okWithEmptyTextAsksForAScore_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QStringList>("path"); // after the first roll

    QTest::newRow("Score Your Roll on dice") << "31452" << QStringList{"dice/Command3"};
    // The seven faces are five for the first roll and one for each of the two later rolls, in
    // which one die is thrown again.
    QTest::newRow("third roll") << "31452"
                                   "66"
                                << QStringList{"dice/Check5", "dice/Command1", "dice1/Check4",
                                               "dice1/Command1"};
    // A filled category's caption leaves the box empty.
    QTest::newRow("caption of a filled category")
        << "31452" << QStringList{"dice/Command3", "dice2/Label11"};
}

void TestScoreSheetScreen::okWithEmptyTextAsksForAScore()
{
    QFETCH(QString, faces);
    QFETCH(QStringList, path);

    ProgramFixture f;
    // This is category 7, the one that Label11 stands for. It is filled in every row, but it
    // matters just for the row that clicks that caption.
    f.scoreSheet.kind3 = "20";
    f.goToTheGame(faces.toStdString());
    f.steps(path);
    // Read before the OK, so that the list can be shown to survive the refusal.
    const QStringList items = f.offered();
    const Before before(f);

    // This is a reference and not a copy, so the counts read after the step include the box that
    // the step brought up.
    const MessageBoxAnswerer& answerer = f.boxes;
    f.step("dice2/Command1");

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().title, "PENTARO");
    QCOMPARE(answerer.last().text, "Please score your roll.");
    QCOMPARE(answerer.last().buttons, 1);
    QCOMPARE(answerer.last().icon, QMessageBox::NoIcon);
    expectScoringSheetAsBefore(f, before);
    // The helper's failure does not end this test, so stop here instead of adding later failures
    // to the first one.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.offered(), items);
    QCOMPARE(f.combo()->currentText(), QString());
}

void TestScoreSheetScreen::okExplainsTextNamingNoCategory_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << "0";
    QTest::newRow("14") << "14";
    // A leading zero is refused, though a plain number conversion would read "07" as 7. The same
    // goes for blanks and signs: the text must be the category number and nothing else.
    QTest::newRow("07") << "07";
    QTest::newRow("03") << "03";
    QTest::newRow("blank then 3") << " 3";
    QTest::newRow("blank then 7") << " 7";
    QTest::newRow("1 then blank") << "1 ";
    QTest::newRow("-7") << "-7";
    QTest::newRow("+7") << "+7";
    QTest::newRow("7.0") << "7.0";
    QTest::newRow("a word") << "Chance";
    QTest::newRow("1 and 3 apart") << "1 3";
    // Far more digits than any built-in integer holds, so a conversion that overflowed or wrapped
    // round could not pass unnoticed as a category.
    QTest::newRow("very long digits") << QString(2000, u'7');
    QTest::newRow("10,000 nines") << QString(10000, u'9');
    // Starts with a valid category number, so code that compared or read just the first characters
    // would score Chance.
    QTest::newRow("13 then very long") << "13" + QString(500, u'3');
    // This and the next rows hold characters that Unicode counts as decimal digits but that are
    // not ASCII. They must not be read as 7 or 3.
    QTest::newRow("fullwidth 7") << QStringLiteral("\uFF17");
    QTest::newRow("fullwidth 3") << QStringLiteral("\uFF13");
    QTest::newRow("Arabic-Indic 7") << QStringLiteral("\u0667");
    // The first character is a plain ASCII 7, and the accent is a character of its own after it.
    // Reading the leading digit alone would choose category 7.
    QTest::newRow("7 with a combining accent") << QStringLiteral("7\u0301");
    // This digit lies outside the basic plane, so QString holds it as two UTF-16 units.
    QTest::newRow("mathematical bold 7") << QStringLiteral("\U0001D7D5");
    QTest::newRow("e acute") << QStringLiteral("\u00E9");
}

void TestScoreSheetScreen::okExplainsTextNamingNoCategory()
{
    QFETCH(QString, text);

    ProgramFixture f;
    // Five sixes on an empty sheet would score in 6, 7, 12 and 13, so a text wrongly taken for one
    // of those would leave a visible number.
    f.scoreFirstRoll("66666");
    ProgramFixture::type(f.combo(), text);
    // Makes sure that the box kept the whole text, the 10,000 nines included. If it had been cut
    // or filtered, the OK below would test something else.
    QCOMPARE(f.combo()->currentText(), text);
    const Before before(f);
    const std::size_t entries = f.journal.entries().size();

    const MessageBoxAnswerer& answerer = f.boxes;
    f.step("dice2/Command1");

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().title, "PENTARO");
    QCOMPARE(answerer.last().text, "Type the number of a category, 1 to 13.");
    QCOMPARE(answerer.last().buttons, 1);
    QCOMPARE(answerer.last().icon, QMessageBox::NoIcon);
    QCOMPARE(f.journal.entries().size(), entries); // no action of play
    expectScoringSheetAsBefore(f, before);
    if (QTest::currentTestFailed())
        return;
    // Nineteen empty labels: the thirteen categories and the six totals. Even the totals stay
    // blank, where a scoring of 0 would have shown zeros.
    QCOMPARE(f.shownCells(), QStringList(19, QString()));
    QCOMPARE(f.combo()->currentText(), text);
}

void TestScoreSheetScreen::okOnFilledCategoryChangesNothing_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("closed12");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("text");

    // The dice would be worth 4 + 4 = 8 in Fours, the same as the cell holds, so the message box
    // is what tells a refusal from a scoring that wrote the same number.
    QTest::newRow("Fours holding 8, two more fours") << ",,,8,,,,,,,,," << 0 << "44123"
                                                     << "4";
    // A 0 is a score like any other. The category counts as filled, even though five ones would
    // now be worth 5.
    QTest::newRow("Ones scored 0, five ones") << "0,,,,,,,,,,,," << 0 << "11111"
                                              << "1";
    QTest::newRow("3 of a kind holding 20, three sixes") << ",,,,,,20,,,,,," << 0 << "66612"
                                                         << "7";
    QTest::newRow("Chance holding 20") << ",,,,,,,,,,,,20" << 0 << "66665"
                                       << "13";
    // A 12 holding 50 takes more points for another five of a kind, but 66665 is not one, so here
    // it is refused like any filled category.
    QTest::newRow("12 holding 50, no five of a kind") << ",,,,,,,,,,,50," << 0 << "66665"
                                                      << "12";
    // Once 12 was scored 0 and closed12 is set, even five of a kind adds nothing. The number has
    // to be typed, because the choice box no longer lists 12.
    QTest::newRow("12 closed, five of a kind typed") << ",,,,,,,,,,,0," << 10 << "66666"
                                                     << "12";
}

void TestScoreSheetScreen::okOnFilledCategoryChangesNothing()
{
    QFETCH(QString, sheet);
    QFETCH(int, closed12);
    QFETCH(QString, dice);
    QFETCH(QString, text);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    // Must be set before the sheet opens, because the choice box is filled from the sheet and this
    // field when the sheet is activated.
    f.state.closed12 = closed12;
    f.scoreFirstRoll(dice.toStdString());
    f.step("dice2/Combo1=" + text);
    const Before before(f);

    const MessageBoxAnswerer& answerer = f.boxes;
    f.step("dice2/Command1");

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes.back().text, QStringLiteral("That category already holds a score."));
    expectScoringSheetAsBefore(f, before);
}

void TestScoreSheetScreen::fiveOfAKindBonus_data()
{
    QTest::addColumn<QString>("pentaro"); // the cell before
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("choose"); // the step that puts 12 in the box
    QTest::addColumn<QString>("after");

    QTest::newRow("first five of a kind, typed") << ""
                                                 << "33333"
                                                 << "dice2/Combo1=12"
                                                 << "50";
    // The caption works here because 12 is still empty. With 50 in it the caption selects nothing,
    // so the later rows pick from the list or type.
    QTest::newRow("first five of a kind, caption") << ""
                                                   << "33333"
                                                   << "dice2/Label17"
                                                   << "50";
    // In a step, "#" picks an item that the list holds and "=" types the text. 50 + 100 = 150.
    QTest::newRow("50 takes 100 more, picked") << "50"
                                               << "22222"
                                               << "dice2/Combo1#12"
                                               << "150";
    QTest::newRow("150 takes 100 more, typed") << "150"
                                               << "66666"
                                               << "dice2/Combo1=12"
                                               << "250";
}

void TestScoreSheetScreen::fiveOfAKindBonus()
{
    QFETCH(QString, pentaro);
    QFETCH(QString, dice);
    QFETCH(QString, choose);
    QFETCH(QString, after);

    ProgramFixture f;
    f.scoreSheet.pentaro = pentaro.toStdString();
    f.scoreFirstRoll(dice.toStdString());
    QVERIFY(f.offered().contains("12"));
    // Queued before OK because the scoring itself makes the next turn's first roll.
    f.random.queueFaceDigits("12345");
    f.step(choose);
    QCOMPARE(f.combo()->currentText(), "12");
    f.step("dice2/Command1");

    QCOMPARE(f.scoreSheet.pentaro, after.toStdString());
    // Points in 12 leave it open for further fives of a kind.
    QCOMPARE(f.state.closed12, 0);
    QCOMPARE(f.shownCells(), cellsOf(f.scoreSheet));
    // 12 is the one filled category, so the lower total and the grand total both equal it. This
    // shows that the added hundreds count in full: 150 in the cell gives 150 in both.
    QCOMPARE(f.scoreSheet.lt, after.toStdString());
    QCOMPARE(f.scoreSheet.gt, after.toStdString());
    // The turn ends as for any scoring.
    QCOMPARE(f.visibleForms(), (QStringList{"dice", "dice2"}));
    QCOMPARE(diceDigits(f.state), "12345");
}

void TestScoreSheetScreen::captionsChooseCategories_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("viewing");
    QTest::addColumn<QString>("text"); // in the box after the click; "x" typed before

    // Local to this function, as is the Row of the choice box test, so the two different structs
    // do not clash.
    struct Row {
        const char* label;
        const char* text;
    };
    // clang-format off
    const Row choosing[] = {
        {"Label1(1)", "1"}, {"Label2(1)", "2"}, {"Label3(1)", "3"}, {"Label4(1)", "4"},
        {"Label5(1)", "5"}, {"Label6", "6"}, {"Label11", "7"}, {"Label12", "8"},
        {"Label14", "9"}, {"Label15", "10"}, {"Label16", "11"}, {"Label17", "12"},
        {"Label18", "13"},
        // The die-number labels select the category of their own number.
        {"Label2(0)", "1"}, {"Label1(0)", "2"}, {"Label3(0)", "3"}, {"Label4(0)", "4"},
        {"Label5(0)", "5"},
        // Headings, totals and value labels select nothing.
        {"Label10", "x"}, {"Label7(1)", "x"}, {"Label8", "x"}, {"Label9", "x"},
        {"Label13", "x"}, {"Label20", "x"}, {"Label19", "x"}, {"Label21", "x"},
        {"Label22", "x"}, {"one", "x"}, {"gt", "x"},
    };
    // clang-format on
    for (const Row& row : choosing) {
        // addRow takes a printf format, so the label goes in as an argument and not as the format
        // itself.
        QTest::addRow("%s", row.label) << row.label << "" << false << row.text;
    }
    // Three samples, two category captions and one die-number label, show that choosing works the
    // same way while the sheet is just being viewed.
    for (const Row& row : {Row{"Label1(1)", "1"}, Row{"Label18", "13"}, Row{"Label2(0)", "1"}}) {
        QTest::addRow("%s while viewing", row.label) << row.label << "" << true << row.text;
    }
    // A filled category's caption changes nothing; 12 holding 50 is still
    // listed, yet its caption no longer selects it.
    QTest::newRow("Label4(1), Fours filled") << "Label4(1)"
                                             << ",,,8,,,,,,,,," << false << "x";
    QTest::newRow("Label17, 12 holding 50") << "Label17"
                                            << ",,,,,,,,,,,50," << false << "x";
    QTest::newRow("Label15, Small Straight 0") << "Label15"
                                               << ",,,,,,,,,0,,," << false << "x";
    QTest::newRow("Label2(0), Ones filled") << "Label2(0)"
                                            << "3,,,,,,,,,,,," << false << "x";
    // Label1(0) stands for die 2 although its name begins like Ones' caption Label1(1). With Ones
    // filled it must still choose 2.
    QTest::newRow("Label1(0), Ones filled") << "Label1(0)"
                                            << "3,,,,,,,,,,,," << false << "2";
}

void TestScoreSheetScreen::captionsChooseCategories()
{
    QFETCH(QString, label);
    QFETCH(QString, sheet);
    QFETCH(bool, viewing);
    QFETCH(QString, text);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    f.goToTheGame("31452");
    // dice/Command2 opens the sheet for viewing, dice/Command3 opens it to score the roll.
    f.step(viewing ? "dice/Command2" : "dice/Command3");
    // The typed x tells a click that did nothing from one that emptied the box: the first leaves
    // x, the second would leave no text.
    f.step("dice2/Combo1=x");
    const QStringList items = f.offered();
    const QList<int> fields = fieldsOf(f.state);
    f.step("dice2/" + label);

    QCOMPARE(f.combo()->currentText(), text);
    QCOMPARE(f.offered(), items);
    // A caption just fills in the text. The state must not move until OK is pressed.
    QCOMPARE(fieldsOf(f.state), fields);
    QCOMPARE(f.activeForm(), "dice2");
}

void TestScoreSheetScreen::choiceBoxListsOpenChoices_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("closed12");
    QTest::addColumn<QStringList>("items");

    // The rows cut their lists from this one. mid() returns a new list, so appending "13" to the
    // first eleven does not change all.
    const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    struct Row {
        const char* name;
        QString sheet;
        int closed12;
        QStringList items;
    };
    const Row rows[] = {
        {"fresh sheet", "", 0, all},
        {"Twos and 3 of a kind filled",
         ",6,,,,,20,,,,,,",
         0,
         {"1", "3", "4", "5", "6", "8", "9", "10", "11", "12", "13"}},
        {"Ones scored 0", "0,,,,,,,,,,,,", 0, all.mid(1)},
        {"12 holding 50 still listed", ",,,,,,,,,,,50,", 0, all},
        {"12 closed", ",,,,,,,,,,,0,", 10, all.mid(0, 11) << "13"},
        {"only Chance open", fullSheetBut(13), 0, {"12", "13"}},
        {"only Chance open, 12 closed", fullSheetBut(13).replace(",50,", ",0,"), 10, {"13"}},
        {"only 12 open", fullSheetBut(12), 0, {"12"}},
    };
    for (const Row& row : rows) {
        // Each expected list is in ascending order, and QCOMPARE checks the order as well as the
        // items.
        QTest::addRow("%s", row.name) << row.sheet << row.closed12 << row.items;
    }
}

void TestScoreSheetScreen::choiceBoxListsOpenChoices()
{
    QFETCH(QString, sheet);
    QFETCH(int, closed12);
    QFETCH(QStringList, items);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    f.state.closed12 = closed12;
    f.goToTheGame("31452");
    // Checks the list the sheet works out before any widget is involved. If this fails, the fault
    // is in the rules and not in how the choice box is filled.
    QCOMPARE(toQStrings(f.scoreSheet.openChoices(f.state)), items);
    // Each activation lists them afresh, whatever the layout, and empties
    // the text: viewing, viewing again after a typed text, then scoring.
    for (const QString& open : QStringList{"dice/Command2", "dice/Command2", "dice/Command3"}) {
        f.step(open);
        QCOMPARE(f.offered(), items);
        QCOMPARE(f.combo()->currentText(), QString());
        // An index of -1 means that no item is selected, so the empty text is not simply an item
        // whose text is hidden.
        QCOMPARE(f.combo()->currentIndex(), -1);
        // Leave a 5 in the box and close the sheet, so the next pass proves that opening it again
        // clears the text. The scoring pass comes last because a sheet opened to score has no way
        // back to dice without a score.
        if (open != "dice/Command3")
            f.steps({"dice2/Combo1=5", "dice2/Command2"});
    }
}

void TestScoreSheetScreen::typingNeverAddsItems_data()
{
    // In these texts \r stands for the Enter key and \b for Backspace, so "77\b\r" leaves a 7 in
    // the box.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text"); // in the box afterwards

    // An editable QComboBox by default adds the typed text to its list on Enter. With that policy,
    // 99 would turn up among the categories.
    QTest::newRow("a new number, Enter") << "99\r"
                                         << "99";
    QTest::newRow("a listed number, Enter") << "3\r"
                                            << "3";
    QTest::newRow("a word, Enter twice") << "Chance\r\r"
                                         << "Chance";
    QTest::newRow("12, Enter") << "12\r"
                               << "12";
    QTest::newRow("a number, no Enter") << "42"
                                        << "42";
    QTest::newRow("typed, corrected, Enter") << "77\b\r"
                                             << "7";
}

void TestScoreSheetScreen::typingNeverAddsItems()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);

    ProgramFixture f;
    // Twos is filled, so the list under test is a shortened one without 2.
    f.scoreSheet.two = "4";
    f.goToTheGame("31452");
    for (const QString& open : QStringList{"dice/Command2", "dice/Command3"}) {
        f.step(open);
        const QStringList items = f.offered();
        f.step("dice2/Combo1=" + keys);
        // While scoring, the rows "3", "12" and "77\b" end here, since their text is a listed
        // category. An unlisted text such as 99 or Chance is refused and stays in the box, so
        // those rows go on to the checks below.
        if (open == "dice/Command3" && keys.contains(u'\r') && items.contains(text)) {
            // Enter while scoring is OK: the listed category took the roll.
            QVERIFY(!f.scoreSheet.category(text.toInt()).empty());
            return;
        }
        QCOMPARE(f.combo()->currentText(), text);
        QCOMPARE(f.offered(), items);
        // The sheet is left open for viewing after this, so the next pass presses Score Your Roll
        // on dice with the sheet still up.
        if (open == "dice/Command2") {
            // The next activation empties the text and lists the same.
            f.steps({"dice2/Command2", "dice/Command2"});
            QCOMPARE(f.combo()->currentText(), QString());
            QCOMPARE(f.offered(), items);
        }
    }
    // Rows whose text was never scored get this far. The sheet must still be waiting for a score;
    // after one has been taken the mode is 0.
    QCOMPARE(f.state.sheetMode, 1);
}

void TestScoreSheetScreen::valueLabelsShowTheCells_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cells"); // categories 1..13, Tot, bonus, upp(0), upp(1), lt, gt

    // clang-format off
    QTest::newRow("first scoring, 20 in Chance")
        << "" << "65432" << "13" << cells(",,,,,,,,,,,,20,0,,0,0,20,20");
    // 65432 holds no one, so Ones takes 0. The first scoring turns the totals from blank to 0,
    // while the bonus cell stays blank rather than showing 0.
    QTest::newRow("first scoring, 0 in Ones")
        << "" << "65432" << "1" << cells("0,,,,,,,,,,,,,0,,0,0,0,0");
    // 3 + 6 + 9 + 12 + 15 + 18 = 63 reaches the bonus: 63 + 35 = 98.
    QTest::newRow("upper section reaching 63")
        << "3,6,9,12,15,,,,,,,," << "66612" << "6"
        << cells("3,6,9,12,15,18,,,,,,,,63,35,98,98,0,98");
    // 2 + 6 + 9 + 12 + 15 + 18 = 62 falls one short.
    QTest::newRow("upper section at 62")
        << "2,6,9,12,15,,,,,,,," << "66612" << "6"
        << cells("2,6,9,12,15,18,,,,,,,,62,,62,62,0,62");
    // Upper 16; lower 25 + 50 = 75; grand total 91.
    QTest::newRow("both sections")
        << ",,,16,,,,,25,,,," << "33333" << "12"
        << cells(",,,16,,,,,25,,,50,,16,,16,16,75,91");
    // 4 + 6 + 9 + 12 + 15 + 18 = 64 passes 63: 64 + 35 = 99.
    QTest::newRow("upper section past 63")
        << "4,6,9,12,,18,,,,,,," << "55512" << "5"
        << cells("4,6,9,12,15,18,,,,,,,,64,35,99,99,0,99");
    // 1, 2, 3, 4 in a row are enough for the 30 points; the second 4 does not spoil them. The
    // upper section stays at 0, so lower and grand total are both 30.
    QTest::newRow("small straight beside a pair")
        << "" << "12344" << "10" << cells(",,,,,,,,,30,,,,0,,0,0,30,30");
    // clang-format on
}

void TestScoreSheetScreen::valueLabelsShowTheCells()
{
    QFETCH(QString, sheet);
    QFETCH(QString, dice);
    QFETCH(QString, text);
    // This local list hides the helper function cells() for the rest of the method.
    QFETCH(QStringList, cells);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    f.scoreFirstRoll(dice.toStdString());
    f.steps({"dice2/Combo1=" + text, "dice2/Command1"});

    // The stored cells are compared first and the labels second, so a failure shows whether the
    // sums or their display went wrong.
    QCOMPARE(cellsOf(f.scoreSheet), cells);
    QCOMPARE(f.shownCells(), cells);
}

void TestScoreSheetScreen::scoringHandsBackToFirstRoll_data()
{
    QTest::addColumn<QString>("faces"); // up to the scoring
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("chance"); // the sum of the dice scored
    QTest::addColumn<QStringList>("back");
    QTest::addColumn<bool>("sheetStaysOpen");

    const QStringList close = {"dice2/Command2"};
    // clang-format off
    QTest::newRow("Score Your Roll on dice, Close")
        << "31452" << QStringList{"dice/Command3"} << "15" << close << false;
    // Check5 goes with die 1: the 3 is thrown again and becomes 6, so 15 - 3 + 6 = 18.
    QTest::newRow("Score Your Roll on dice1, Close")
        << "31452" "6" << QStringList{"dice/Check5", "dice/Command1", "dice1/Command3"} << "18"
        << close << false;
    // As above up to 18, then Check1 throws die 2 again: the 1 becomes 6, and 18 - 1 + 6 = 23.
    QTest::newRow("third roll, Close")
        << "31452" "66" << QStringList{"dice/Check5", "dice/Command1", "dice1/Check1",
                                       "dice1/Command1"}
        << "23" << close << false;
    QTest::newRow("Score Your Roll on dice, close box")
        << "31452" << QStringList{"dice/Command3"} << "15" << QStringList{"dice2/close box"}
        << false;
    // Clicking on dice brings it to the front without closing the sheet, the one row here in which
    // the sheet stays visible.
    QTest::newRow("Score Your Roll on dice, click on dice")
        << "31452" << QStringList{"dice/Command3"} << "15" << QStringList{"dice/Label6"} << true;
    // clang-format on
}

void TestScoreSheetScreen::scoringHandsBackToFirstRoll()
{
    QFETCH(QString, faces);
    QFETCH(QStringList, path);
    QFETCH(QString, chance);
    QFETCH(QStringList, back);
    QFETCH(bool, sheetStaysOpen);

    ProgramFixture f;
    f.goToTheGame(faces.toStdString());
    f.steps(path);
    // Five faces for the next turn, which OK rolls at once. They are queued after the path, so
    // they cannot be used up by the rolls of this turn.
    f.random.queueFaceDigits("66216");
    f.step("dice2/Combo1=13");
    // Drops the activations made on the way here, leaving just those that OK causes.
    f.activations.clear();
    f.step("dice2/Command1");

    QCOMPARE(f.scoreSheet.chance, chance.toStdString());
    QCOMPARE(f.shownCells(), cellsOf(f.scoreSheet));
    // The next turn's first roll is made, and the restored sheet stands in
    // front of it.
    QCOMPARE(f.activations, (QStringList{"dice", "dice2"}));
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(f.visibleForms(), (QStringList{"dice", "dice2"}));
    QCOMPARE(diceDigits(f.state), "66216");
    QCOMPARE(f.pips("dice"), "66216");
    QCOMPARE(f.state.firstRollCount, 1);
    QCOMPARE(f.state.secondRollCount, 0);
    QCOMPARE(f.state.sheetMode, 0);
    QVERIFY(!f.sheetMaximised());
    QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command2")));
    QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command3")));

    // Taken after the new turn's roll, so that going back to dice can be shown to draw nothing
    // more.
    const int draws = f.random.draws;
    f.steps(back);
    QCOMPARE(f.activeForm(), "dice");
    QCOMPARE(f.form("dice2")->isVisible(), sheetStaysOpen);
    // Coming back to dice raises the count from 1 to 2 but does not roll again. The dice shown
    // behind the sheet are the ones the player goes on with.
    QCOMPARE(f.state.firstRollCount, 2);
    QCOMPARE(f.random.draws, draws);
    QCOMPARE(diceDigits(f.state), "66216");
    QCOMPARE(f.pips("dice"), "66216");
}

void TestScoreSheetScreen::lastScoringFinishesTheSheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QStringList>("path"); // after the first roll, ending on OK
    QTest::addColumn<QStringList>("cells");

    // Filled: upper 3 + 6 + 9 + 12 + 15 + 18 = 63 with the bonus, 98;
    // lower 20 + 21 + 25 + 30 + 40 + 50 + 22 = 208.
    // clang-format off
    QTest::newRow("Chance last, typed")
        << fullSheetBut(13) << "44444" << QStringList{"dice/Command3", "dice2/Combo1=13",
                                                      "dice2/Command1"}
        << cells("3,6,9,12,15,18,20,21,25,30,40,50,20,63,35,98,98,206,304");
    // Ones 2 leaves the upper section at 62: no bonus.
    QTest::newRow("Ones last, by the number beside die 1")
        << fullSheetBut(1) << "11666" << QStringList{"dice/Command3", "dice2/Label2(0)",
                                                     "dice2/Command1"}
        << cells("2,6,9,12,15,18,20,21,25,30,40,50,22,62,,62,62,208,270");
    // Check4 goes with die 5: 33331 becomes 33332 on the second roll and 33333 on the third, which
    // is worth 50. 98 + 208 = 306.
    QTest::newRow("12 last, five of a kind on the third roll")
        << fullSheetBut(12) << "33331" "2" "3" << QStringList{"dice/Check4", "dice/Command1",
                                                              "dice1/Check4", "dice1/Command1",
                                                              "dice2/Combo1#12", "dice2/Command1"}
        << cells("3,6,9,12,15,18,20,21,25,30,40,50,22,63,35,98,98,208,306");
    // Lower 208 - 50 = 158.
    QTest::newRow("12 last, scored 0")
        << fullSheetBut(12) << "12345" << QStringList{"dice/Command3", "dice2/Combo1=12",
                                                      "dice2/Command1"}
        << cells("3,6,9,12,15,18,20,21,25,30,40,0,22,63,35,98,98,158,256");
    // clang-format on
}

void TestScoreSheetScreen::lastScoringFinishesTheSheet()
{
    QFETCH(QString, sheet);
    QFETCH(QString, faces);
    QFETCH(QStringList, path);
    QFETCH(QStringList, cells);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    f.goToTheGame(faces.toStdString());
    // Plays all steps but the final OK, so the state and the activation log can be taken right
    // before it.
    f.steps(path.mid(0, path.size() - 1));
    const QList<int> before = fieldsOf(f.state);
    f.activations.clear();
    f.step(path.last());

    QCOMPARE(cellsOf(f.scoreSheet), cells);
    QCOMPARE(f.shownCells(), cells);
    QCOMPARE(f.activations, QStringList());
    QCOMPARE(f.activeForm(), "dice2");
    // dice does not come back, since there is no next turn. The sheet stands alone, no longer
    // maximised, with Command3 as its closing button in place of Command2.
    QCOMPARE(f.visibleForms(), QStringList{"dice2"});
    QVERIFY(!f.sheetMaximised());
    QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command2")));
    QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command3")));
    QCOMPARE(control<QPushButton>(f.sheet(), "Command3")->geometry(),
             (tk::TwipsRect{120, 1560, 852, 492}.toPixels()));
    QCOMPARE(control<QPushButton>(f.sheet(), "Command3")->text(), "&Close");
    // No roll: the counters are back at 0 and the mode stays as it was.
    QCOMPARE(f.random.draws, int(faces.size()));
    QCOMPARE(f.state.firstRollCount, 0);
    QCOMPARE(f.state.secondRollCount, 0);
    // fieldsOf() has sheetMode at index 7, so a change to the order of its fields must be followed
    // here.
    QCOMPARE(f.state.sheetMode, before.at(7));
}

void TestScoreSheetScreen::finishedSheetTakesNoMoreScores_data()
{
    QTest::addColumn<QString>("keys"); // typed into the emptied box
    QTest::addColumn<bool>("pick");    // picked from the list instead

    QTest::newRow("12 typed, five of a kind, 12 holding 50") << "12" << false;
    QTest::newRow("12 picked from the list") << "12" << true;
    QTest::newRow("Chance typed again") << "13" << false;
    QTest::newRow("empty text: no message either") << "" << false;
}

void TestScoreSheetScreen::finishedSheetTakesNoMoreScores()
{
    QFETCH(QString, keys);
    QFETCH(bool, pick);

    ProgramFixture f;
    fillCategories(f.scoreSheet, fullSheetBut(13));
    // Five fours score 20 in Chance and end the sheet. They are also what would add 100 to the 50
    // in 12, so the rows that enter 12 try a scoring that a running game would accept.
    f.scoreFirstRoll("44444");
    f.steps({"dice2/Combo1=13", "dice2/Command1"});
    QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command3")));
    // Scoring the last category does not fill the list again, so 13 is still offered although it
    // now holds a score.
    QCOMPARE(f.offered(), (QStringList{"12", "13"})); // as listed on the last activation
    const QStringList cellsBefore = cellsOf(f.scoreSheet);
    const QList<int> fields = fieldsOf(f.state);
    const int draws = f.random.draws;

    // The box still holds the 13 from the last scoring, and typing would add to it.
    ProgramFixture::erase(f.combo());
    if (pick)
        f.step("dice2/Combo1#" + keys);
    else
        f.step("dice2/Combo1=" + keys);
    QCOMPARE(f.combo()->currentText(), keys);
    const MessageBoxAnswerer& answerer = f.boxes;
    f.step("dice2/Command1");

    // Not even the message about an empty text or a filled category appears: on a finished sheet
    // OK does nothing at all.
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(cellsOf(f.scoreSheet), cellsBefore);
    QCOMPARE(f.scoreSheet.pentaro, "50");
    QCOMPARE(fieldsOf(f.state), fields);
    QCOMPARE(f.random.draws, draws);
    QCOMPARE(f.visibleForms(), QStringList{"dice2"});
    QVERIFY(!f.sheetMaximised());
    QVERIFY(f.shows(control<QPushButton>(f.sheet(), "Command3")));
    QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command2")));
}

void TestScoreSheetScreen::closeBox_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("path"); // after a first roll of 44444
    QTest::addColumn<QString>("active");   // after the close box
    QTest::addColumn<QStringList>("visible");

    // clang-format off
    QTest::newRow("viewing over dice: hides")
        << "" << QStringList{"dice/Command2"} << "dice" << QStringList{"dice"};
    QTest::newRow("viewing over dice1: hides")
        << "" << QStringList{"dice/Check5", "dice/Command1", "dice1/Command2"}
        << "dice1" << QStringList{"dice1"};
    QTest::newRow("after a scoring: hides")
        << "" << QStringList{"dice/Command3", "dice2/Combo1=4", "dice2/Command1"}
        << "dice" << QStringList{"dice"};
    // A sheet opened to score cannot be left before the roll is scored, so the close box must have
    // no effect.
    QTest::newRow("scoring: nothing")
        << "" << QStringList{"dice/Command3"} << "dice2" << QStringList{"dice2"};
    // The 14 is refused with a message, which must not loosen the rule: the roll is still unscored
    // and the sheet stays.
    QTest::newRow("scoring, after an ignored OK: nothing")
        << "" << QStringList{"dice/Command3", "dice2/Combo1=14", "dice2/Command1"}
        << "dice2" << QStringList{"dice2"};
    QTest::newRow("finished: the game-over screen")
        << fullSheetBut(13) << QStringList{"dice/Command3", "dice2/Combo1=13", "dice2/Command1"}
        << "ending" << QStringList{"ending"};
    // clang-format on
}

void TestScoreSheetScreen::closeBox()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, path);
    QFETCH(QString, active);
    QFETCH(QStringList, visible);

    ProgramFixture f;
    fillCategories(f.scoreSheet, sheet);
    f.goToTheGame("44444"); // and every later roll
    f.steps(path);
    // Read before the sheet closes, to be compared with what the game-over screen then shows.
    const QString gt = QString::fromStdString(f.scoreSheet.gt);
    const bool maximised = f.sheetMaximised();
    f.step("dice2/close box");

    QCOMPARE(f.activeForm(), active);
    QCOMPARE(f.visibleForms(), visible);
    // When the close box does nothing, the sheet must keep its size as well as its place in front.
    if (active == "dice2")
        QCOMPARE(f.sheetMaximised(), maximised);
    if (active == "ending") {
        QCOMPARE(control<QLabel>(f.forms.gameOver(), "gt")->text(), gt);
        QCOMPARE(gt, "304"); // 98 + 20 + 21 + 25 + 30 + 40 + 50 + 20 (five fours)
        QVERIFY(!f.shows(control<QPushButton>(f.sheet(), "Command3")));
    }
}

void TestScoreSheetScreen::okWhileOnlyViewingScoresNothing_data()
{
    QTest::addColumn<QStringList>("path"); // after a first roll of 44444
    QTest::addColumn<bool>("space");       // Space on OK, or OK pressed as a screen reader does

    // While the sheet is only viewed, its choice and OK lie beyond the
    // window's edge; the keyboard and a screen reader still reach them.
    const QStringList overDice1 = {"dice/Check5", "dice/Command1", "dice1/Command2"};
    const QStringList afterScoring = {"dice/Command3", "dice2/Combo1=4", "dice2/Command1"};
    // The first two rows press OK by click(), the third by Space. The last row views the sheet
    // that came back after a scoring.
    QTest::newRow("viewed over dice") << QStringList{"dice/Command2"} << false;
    QTest::newRow("viewed over dice1") << overDice1 << false;
    QTest::newRow("viewed over dice1, Space") << overDice1 << true;
    QTest::newRow("after a scoring") << afterScoring << false;
}

void TestScoreSheetScreen::okWhileOnlyViewingScoresNothing()
{
    QFETCH(QStringList, path);
    QFETCH(bool, space);

    ProgramFixture f;
    f.goToTheGame("44444"); // and every later roll
    f.steps(path);
    // Fives is open in every row, so the text is one that OK would accept if the sheet were
    // waiting for a score. With five fours it would write a 0 there.
    f.step("dice2/Combo1=5");
    const QStringList cells = cellsOf(f.scoreSheet);
    const QList<int> fields = fieldsOf(f.state);
    const std::size_t entries = f.journal.currentGame().size();
    const QString active = f.activeForm();
    const QStringList visible = f.visibleForms();

    // The button is pressed directly instead of through a step, because it lies outside the
    // visible part of the window.
    QPushButton* ok = control<QPushButton>(f.sheet(), "Command1");
    if (space) {
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    } else {
        ok->click();
    }

    QCOMPARE(cellsOf(f.scoreSheet), cells);
    QCOMPARE(fieldsOf(f.state), fields);
    QCOMPARE(f.journal.currentGame().size(), entries);
    QCOMPARE(f.activeForm(), active);
    QCOMPARE(f.visibleForms(), visible);
    // OK stays silent here, whereas while scoring a text it cannot use brings up a message.
    QCOMPARE(f.boxes.count(), 0);
}

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestScoreSheetScreen)
#include "tst_score_sheet_screen.moc"
