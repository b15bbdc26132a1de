// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The menu bars: which screens have one, their captions and item names
// exactly, no shortcut keys, and the access keys the captions give.
#include "tests/support/program_fixture.h"

#include "screens/history_windows.h"

#include <memory>

using namespace pentaro::testing;

class TestMenuBars : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void playScreenBars_data();
    void playScreenBars();
    void altKeyOpensFile_data();
    void altKeyOpensFile();
    void statisticsFromEveryPlayScreen_data();
    void statisticsFromEveryPlayScreen();
    void noBarElsewhere_data();
    void noBarElsewhere();

private:
    tk::Form& form(const QString& name);

    std::unique_ptr<ProgramFixture> f;
};

tk::Form& TestMenuBars::form(const QString& name)
{
    screens::Forms& forms = f->forms;
    if (name == "Form1")
        return forms.title();
    if (name == "back")
        return forms.backdrop();
    if (name == "dice")
        return forms.firstRoll();
    if (name == "dice1")
        return forms.secondRoll();
    if (name == "dice2")
        return forms.sheet();
    if (name == "ending")
        return forms.gameOver();
    return forms.about();
}

void TestMenuBars::playScreenBars_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("bar");

    QTest::newRow("first roll") << "dice" << QStringList{"&File", "&About...", "&Scores"};
    QTest::newRow("second roll") << "dice1" << QStringList{"File", "&Scores"};
    QTest::newRow("score sheet") << "dice2" << QStringList{"&File", "&Scores"};
}

void TestMenuBars::playScreenBars()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, bar);
    auto* menuBar = qobject_cast<QMenuBar*>(form(screen).menuWidget());
    QVERIFY(menuBar);
    QVERIFY(!menuBar->isNativeMenuBar());

    QStringList captions;
    for (const QAction* item : menuBar->actions())
        captions << item->text();
    QCOMPARE(captions, bar);

    QMenu* file = menuBar->actions().first()->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), QString("fl"));
    QStringList items, names;
    for (const QAction* item : file->actions()) {
        items << item->text();
        names << item->objectName();
        QVERIFY(!item->menu());
    }
    QCOMPARE(items, QStringList({"&New Game", "E&xit"}));
    QCOMPARE(names, QStringList({"ng", "exit"}));

    QMenu* scores = menuBar->actions().last()->menu();
    QVERIFY(scores);
    QCOMPARE(scores->objectName(), QString("scores"));
    QStringList scoreItems, scoreNames;
    for (const QAction* item : scores->actions()) {
        scoreItems << item->text();
        scoreNames << item->objectName();
    }
    QCOMPARE(scoreItems, QStringList({"&Statistics..."}));
    QCOMPARE(scoreNames, QStringList({"statistics"}));

    if (bar.size() > 2) {
        const QAction* about = menuBar->actions().at(1);
        QCOMPARE(about->objectName(), QString("abt"));
        QVERIFY2(!about->menu(), "About... acts itself, it opens no list");
    }
    for (const QAction* action : form(screen).findChildren<QAction*>())
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
}

void TestMenuBars::altKeyOpensFile_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("opens");

    QTest::newRow("first roll") << "dice" << true;
    QTest::newRow("second roll: File has no access key") << "dice1" << false;
    QTest::newRow("score sheet") << "dice2" << true;
}

void TestMenuBars::altKeyOpensFile()
{
    QFETCH(QString, screen);
    QFETCH(bool, opens);
    STEP(f->startGame("12345"));
    if (screen == "dice1") {
        f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
        STEP(f->press(f->firstRoll(), "Command1"));
    } else if (screen == "dice2") {
        STEP(f->press(f->firstRoll(), "Command3"));
    }
    tk::Form& shown = form(screen);
    QCOMPARE(f->active(), &shown);
    QTRY_COMPARE(QApplication::activeWindow(), &shown);
    auto* file = shown.menuWidget()->findChild<QMenu*>("fl");
    QVERIFY(file);

    QTest::keyClick(&shown, Qt::Key_F, Qt::AltModifier);
    if (opens) {
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_Escape);
    } else {
        QTest::qWait(50);
        QVERIFY(!file->isVisible());
    }
}

namespace {

// Counts the statistics windows the screens ask for.
class StatisticsRequests final : public screens::HistoryWindows {
public:
    explicit StatisticsRequests(int& count)
        : count_(count)
    {
    }
    void openStatistics() override { ++count_; }
    void openReview(std::vector<pentaro::JournalEntry>) override {}

private:
    int& count_;
};

} // namespace

void TestMenuBars::statisticsFromEveryPlayScreen_data()
{
    altKeyOpensFile_data();
}

void TestMenuBars::statisticsFromEveryPlayScreen()
{
    QFETCH(QString, screen);
    int opened = 0;
    f->forms.useHistoryWindows(std::make_unique<StatisticsRequests>(opened));
    STEP(f->startGame("12345"));
    if (screen == "dice1") {
        f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
        STEP(f->press(f->firstRoll(), "Command1"));
    } else if (screen == "dice2") {
        STEP(f->press(f->firstRoll(), "Command3"));
    }
    QCOMPARE(f->active(), &form(screen));
    STEP(ProgramFixture::chooseMenuItem(form(screen), "scores", "statistics"));
    QCOMPARE(opened, 1);
    QCOMPARE(f->active(), &form(screen));
}

void TestMenuBars::noBarElsewhere_data()
{
    QTest::addColumn<QString>("screen");

    QTest::newRow("title") << "Form1";
    QTest::newRow("backdrop") << "back";
    QTest::newRow("game over") << "ending";
    QTest::newRow("About box") << "about";
}

void TestMenuBars::noBarElsewhere()
{
    QFETCH(QString, screen);
    QCOMPARE(form(screen).menuWidget(), nullptr);
    QVERIFY(form(screen).findChildren<QMenuBar*>().isEmpty());
}

QTEST_MAIN(TestMenuBars)
#include "tst_menu_bars.moc"
