// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What a screen reader is told as the game changes, through the real
// widgets with the dice scripted: each roll's dice and which of them a roll
// again changed, said as the window comes up; a scoring, said with the
// Close the keyboard goes to; the sheet's choices as categories with what
// the roll scores; the coach's advice and the ticks it made; the final
// score before END; the About box's text. (What Orca makes of it is
// checked in tests/system/accessibility/check_orca_game.py.)
#include "tests/support/desktop_language.h"
#include "tests/support/program_fixture.h"
#include "tests/support/solved_strategy.h"

#include "core/strategy.h"
#include "screens/spoken_news.h"
#include "toolkit/accessibility.h"

#include <QAbstractItemView>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

QString news(const QWidget& window)
{
    return tk::windowNews(&window);
}

// What each item of the choice box tells a screen reader, in list order.
QStringList spokenChoices(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemData(i, Qt::AccessibleTextRole).toString();
    return items;
}

} // namespace

class TestSpokenNews : public QObject {
    Q_OBJECT
    // English as the game installs it: its catalogue of plural forms, lists
    // written in words ("1 and 5").
    std::unique_ptr<DesktopLanguage> english_;
private slots:
    void initTestCase() { english_ = std::make_unique<DesktopLanguage>(QStringLiteral("en")); }
    void rollNews_data();
    void rollNews();
    void returningTellsTheDiceAlone();
    void scoringIsToldWithClose_data();
    void scoringIsToldWithClose();
    void viewingTellsTheSheet();
    void choicesSpeakInCategories_data();
    void choicesSpeakInCategories();
    void adviceIsTold_data();
    void adviceIsTold();
    void sheetAdviceIsTold();
    void finalScoreComesBeforeEnd();
    void aboutBoxReadsItsText();
    void messageBoxTextOnce();
};

void TestSpokenNews::rollNews_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QString>("rolled");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("told");
    QTest::newRow("first roll") << "44466" << QList<int>{} << ""
                                << "dice"
                                << "Dice: 4, 4, 4, 6, 6.";
    QTest::newRow("one die changed") << "44466" << QList<int>{1} << "5"
                                     << "dice1"
                                     << "Dice: 5, 4, 4, 6, 6. Die 1 changed.";
    QTest::newRow("two changed, the list in words") << "44466" << QList<int>{1, 5} << "52"
                                                    << "dice1"
                                                    << "Dice: 5, 4, 4, 6, 2. Dice 1 and 5 changed.";
    QTest::newRow("rolled again the same") << "44466" << QList<int>{2} << "4"
                                           << "dice1"
                                           << "Dice: 4, 4, 4, 6, 6. No die changed.";
    QTest::newRow("some rolled the same") << "12345" << QList<int>{1, 2, 3} << "163"
                                          << "dice1"
                                          << "Dice: 1, 6, 3, 4, 5. Die 2 changed.";
}

void TestSpokenNews::rollNews()
{
    QFETCH(QString, first);
    QFETCH(QList<int>, ticks);
    QFETCH(QString, rolled);
    QFETCH(QString, window);
    QFETCH(QString, told);
    ProgramFixture f;
    f.goToTheGame(first.toStdString());
    if (!ticks.isEmpty()) {
        for (const int die : ticks)
            click(control<QCheckBox>(f.firstRoll(), markBoxes.at(die - 1)));
        f.random.queueFaceDigits(rolled.toStdString());
        f.press(f.firstRoll(), "Command1");
    }
    QCOMPARE(f.activeForm(), window);
    QCOMPARE(news(*f.active()), told);
    // What is told is what the screen shows.
    QVERIFY(told.startsWith(
        QStringLiteral("Dice: %1.")
            .arg(f.pips(window).split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(", ")))));
}

void TestSpokenNews::returningTellsTheDiceAlone()
{
    // The last roll again opens the sheet to score: it tells the change;
    // the sheet looked at again over the same roll tells the dice alone.
    ProgramFixture f;
    f.goToTheGame("44466");
    f.tick(f.firstRoll(), {3});
    f.random.queueFaceDigits("1");
    f.press(f.firstRoll(), "Command1");
    QCOMPARE(news(f.secondRoll()), "Dice: 4, 4, 1, 6, 6. Die 3 changed.");
    f.tick(f.secondRoll(), {4, 5});
    f.random.queueFaceDigits("66");
    f.press(f.secondRoll(), "Command1");
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(news(f.sheet()), "Dice: 4, 4, 1, 6, 6. No die changed.");
    // About on the first roll and back: the same turn, the dice alone.
    ProgramFixture g;
    g.goToTheGame("44466");
    g.tick(g.firstRoll(), {1});
    g.random.queueFaceDigits("2");
    g.press(g.firstRoll(), "Command1");
    g.press(g.secondRoll(), "Command2"); // View Scorecard, then Close
    g.press(g.sheet(), "Command2");
    QCOMPARE(g.activeForm(), "dice1");
    QCOMPARE(news(g.secondRoll()), "Dice: 2, 4, 4, 6, 6.");
}

void TestSpokenNews::scoringIsToldWithClose_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("told");
    QTest::newRow("ones") << "11234"
                          << "1"
                          << "Ones: 2. Grand total 2.";
    QTest::newRow("full house") << "33366"
                                << "9"
                                << "Full House: 25. Grand total 25.";
    QTest::newRow("a zero") << "12345"
                            << "12"
                            << "PENTARO: 0. Grand total 0.";
}

void TestSpokenNews::scoringIsToldWithClose()
{
    QFETCH(QString, roll);
    QFETCH(QString, category);
    QFETCH(QString, told);
    ProgramFixture f;
    f.goToTheGame(roll.toStdString());
    f.random.queueFaceDigits("66666"); // the next turn's roll
    STEP(f.scoreAs(f.firstRoll(), qPrintable(category)));
    // The keyboard is on the Close that is up, and it tells the scoring;
    // the sheet's own opening news says nothing more of it.
    auto* close = control<QPushButton>(f.sheet(), "Command2");
    QCOMPARE(f.sheet().focusWidget(), close);
    QCOMPARE(tk::focusNews(close), told);
    QCOMPARE(news(f.sheet()), QString());
    // Told once: moving on forgets it.
    f.press(f.sheet(), "Command2");
    QCOMPARE(tk::focusNews(close), QString());
}

void TestSpokenNews::viewingTellsTheSheet()
{
    ProgramFixture f;
    f.goToTheGame("44412");
    f.scoreSheet.four = "12";
    f.scoreSheet.chance = "20";
    f.scoreSheet.recomputeTotals();
    f.press(f.firstRoll(), "Command2");
    QCOMPARE(f.activeForm(), "dice2");
    QCOMPARE(news(f.sheet()),
             "Grand total 32. Scored: Fours 12, Chance 20. Open: Ones, Twos, Threes, Fives, "
             "Sixes, 3 of a kind, 4 of a kind, Full House, Small Straight, Large Straight, "
             "PENTARO.");
}

void TestSpokenNews::choicesSpeakInCategories_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("pentaro"); // what category 12 holds
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QStringList>("spoken");
    QTest::newRow("full house") << "33366"
                                << ""
                                << QStringList{"1", "2", "4", "5", "6", "7", "8", "10", "11", "13"}
                                << QStringList{"3, Threes: 9", "9, Full House: 25",
                                               "12, PENTARO: 0"};
    QTest::newRow("five of a kind over a five of a kind")
        << "55555"
        << "50" << QStringList{"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "13"}
        << QStringList{"5, Fives: 25", "12, PENTARO: 100 more"};
    QTest::newRow("12 filled, no five of a kind")
        << "55556"
        << "50" << QStringList{"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "13"}
        << QStringList{"5, Fives: 20", "12, PENTARO: filled"};
}

void TestSpokenNews::choicesSpeakInCategories()
{
    QFETCH(QString, roll);
    QFETCH(QString, pentaro);
    QFETCH(QStringList, filled);
    QFETCH(QStringList, spoken);
    ProgramFixture f;
    for (const QString& category : filled)
        f.scoreSheet.category(category.toInt()) = "0";
    f.scoreSheet.pentaro = pentaro.toStdString();
    f.goToTheGame(roll.toStdString());
    f.press(f.firstRoll(), "Command3");
    QCOMPARE(spokenChoices(f.combo()), spoken);
    // The box keeps its name whatever it holds: its label says it.
    f.type(f.combo(), f.combo()->itemText(0));
    const auto* name = control<QLabel>(f.sheet(), "Combo1Name");
    QVERIFY(name);
    QCOMPARE(name->buddy(), f.combo());
    QCOMPARE(name->text(), "Category number to score");
    // An arrow opens the list at the item typed, where the items are read.
    QTest::keyClick(f.combo(), Qt::Key_Down);
    QTRY_VERIFY(f.combo()->view()->isVisible());
    QTRY_COMPARE(f.combo()->view()->currentIndex().row(), 0);
    QTest::keyClick(f.combo()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!f.combo()->view()->isVisible());
    QCOMPARE(f.combo()->currentText(), f.combo()->itemText(0));
}

void TestSpokenNews::adviceIsTold_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<bool>("stop");
    // A roll best play keeps whole, and one it rolls again.
    QTest::newRow("stop: told with Score Your Roll") << "23456" << true;
    QTest::newRow("roll again: announced") << "11236" << false;
}

void TestSpokenNews::adviceIsTold()
{
    QFETCH(QString, roll);
    QFETCH(bool, stop);
    ProgramFixture f;
    f.forms.bestPlay().useStrategy(
        std::shared_ptr<const Strategy>(&solvedStrategy(), [](auto*) {}));
    f.goToTheGame(roll.toStdString());
    QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
    const QString line = control<QLabel>(f.firstRoll(), "coachLine")->text();
    QVERIFY(line.startsWith("Best play expects "));
    const QStringList ticks = f.ticked("dice");
    QCOMPARE(ticks.isEmpty(), stop);
    auto* scoreYourRoll = control<QPushButton>(f.firstRoll(), "Command3");
    if (stop) {
        QCOMPARE(f.firstRoll().focusWidget(), scoreYourRoll);
        QCOMPARE(tk::focusNews(scoreYourRoll),
                 "No die ticked: best play scores the roll as it stands. " + line);
        QCOMPARE(tk::lastAnnouncement(&f.firstRoll()), QString());
    } else {
        QStringList dice;
        for (const QString& box : ticks)
            dice << QString::number(markBoxes.indexOf(box) + 1);
        const QString listed = QLocale().createSeparatedList(dice);
        const QString what =
            dice.size() == 1 ? "Die %1 ticked to roll again. " : "Dice %1 ticked to roll again. ";
        QCOMPARE(tk::lastAnnouncement(&f.firstRoll()), QString(what).arg(listed) + line);
        QCOMPARE(tk::focusNews(scoreYourRoll), QString());
    }
}

void TestSpokenNews::sheetAdviceIsTold()
{
    // F1 on the sheet: the category goes into the box, where the keyboard
    // stays, and the line the sheet shows is told at once.
    ProgramFixture f;
    f.forms.bestPlay().useStrategy(
        std::shared_ptr<const Strategy>(&solvedStrategy(), [](auto*) {}));
    f.scoreFirstRoll("33366");
    QTest::keyClick(f.combo(), Qt::Key_F1);
    const QString line = control<QLabel>(f.sheet(), "coachLine")->text();
    QVERIFY2(line.startsWith("Best: 9, Full House. Best play expects "), qPrintable(line));
    QCOMPARE(f.combo()->currentText(), "9");
    QCOMPARE(tk::lastAnnouncement(&f.sheet()), line);
    QCOMPARE(f.sheet().focusWidget(), f.combo());
}

void TestSpokenNews::finalScoreComesBeforeEnd()
{
    ProgramFixture f;
    STEP(f.reachGameOver("31452", "11111", "66666"));
    const QString total = QString::fromStdString(f.scoreSheet.gt);
    QCOMPARE(news(f.gameOver()), QStringLiteral("Your final score was %1.").arg(total));
    QCOMPARE(f.gameOver().focusWidget(), control<QPushButton>(f.gameOver(), "Command1"));
}

void TestSpokenNews::aboutBoxReadsItsText()
{
    ProgramFixture f;
    f.goToTheGame("12345");
    f.clickBarItem(f.firstRoll(), "abt");
    QCOMPARE(f.activeForm(), "about");
    const QString told = news(f.forms.about());
    // Every label of the box, in order, and the keyboard on Ok.
    QStringList texts;
    for (const QLabel* label : f.forms.about().findChildren<QLabel*>())
        texts << label->text().trimmed();
    qsizetype at = -1;
    for (const QString& text : texts) {
        const qsizetype found = told.indexOf(text);
        QVERIFY2(found > at, qPrintable(text + " not in order in " + told));
        at = found;
    }
    QVERIFY(told.startsWith("Pentaro. Created By: "));
    QCOMPARE(f.forms.about().focusWidget(), control<QPushButton>(f.forms.about(), "Command1"));
}

void TestSpokenNews::messageBoxTextOnce()
{
    // The refusal's box: a title, the text once (in its label), nothing said
    // of the screen behind it.
    ProgramFixture f;
    f.goToTheGame("12345");
    const QString before = news(f.firstRoll());
    f.press(f.firstRoll(), "Command1");
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.boxes.front().text, "Either change one or more dice or Score your Roll.");
    QCOMPARE(news(f.firstRoll()), before);
}

QTEST_MAIN(TestSpokenNews)
#include "tst_spoken_news.moc"
