// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The menu bars: which screens have one, their captions and item names
// exactly, no shortcut keys, and the access keys the captions give; and
// every item in each of the game's other languages, read from the menus as
// the forms make them with the game's translations installed.
#include "tests/support/desktop_language.h"
#include "tests/support/program_fixture.h"

#include "screens/history_windows.h"

#include <QKeySequence>

#include <memory>

using namespace pentaro::testing;

// Every row gets a fresh program. Captions and items are read from forms that form() fetches
// without a game, while the tests that press keys or choose items first play their way to the
// screen.
class TestMenuBars : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every single row, so a menu or a turn left open by one
    // row cannot reach the next.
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
    void everyItemTranslated_data();
    void everyItemTranslated();

private:
    // The reference is good only as long as f holds the same program; fetch the form again after f
    // has been replaced.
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
    // Any name not listed above ends here, a misspelt one included, so a new row needs its name
    // checked against this list.
    return forms.about();
}

void TestMenuBars::playScreenBars_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("bar");

    QTest::newRow("first roll") << "dice" << QStringList{"&File", "&About...", "&Scores"};
    // "File" stands without an ampersand on this screen, and there is no About item.
    // altKeyOpensFile relies on the first of these.
    QTest::newRow("second roll") << "dice1" << QStringList{"File", "&Scores"};
    QTest::newRow("score sheet") << "dice2" << QStringList{"&File", "&Scores"};
}

void TestMenuBars::playScreenBars()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, bar);
    // The cast gives null both for a form without a menu widget and for one of another kind, and
    // the next line stops the test before it is used.
    auto* menuBar = qobject_cast<QMenuBar*>(form(screen).menuWidget());
    QVERIFY(menuBar);
    // A native bar would be drawn by the desktop outside the window, as on macOS.
    QVERIFY(!menuBar->isNativeMenuBar());

    QStringList captions;
    for (const QAction* item : menuBar->actions())
        captions << item->text();
    QCOMPARE(captions, bar);

    // File is the first item and Scores the last on all three bars. The captions have just matched
    // a list that is not empty, so first() and last() have something to return.
    QMenu* file = menuBar->actions().first()->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), QString("fl"));
    QStringList items, names;
    for (const QAction* item : file->actions()) {
        items << item->text();
        names << item->objectName();
        QVERIFY(!item->menu());
    }
    // A match's setup after New Game; Exit stays the last.
    QCOMPARE(items, QStringList({"&New Game", "New &Match...", "E&xit"}));
    QCOMPARE(names, QStringList({"ng", "newMatch", "exit"}));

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

    // Only the first roll has three items, with About in the middle; on the two shorter bars index
    // 1 is Scores.
    if (bar.size() > 2) {
        const QAction* about = menuBar->actions().at(1);
        QCOMPARE(about->objectName(), QString("abt"));
        QVERIFY2(!about->menu(), "About... acts itself, it opens no list");
    }
    // The standard shortcuts for a new game and for leaving, and no other.
    for (const QAction* action : form(screen).findChildren<QAction*>()) {
        // An empty sequence stands for "no shortcut", so any further action in the form that gains
        // one fails here.
        const QKeySequence expected = action->objectName() == u"ng"     ? QKeySequence("Ctrl+N")
                                      : action->objectName() == u"exit" ? QKeySequence("Ctrl+Q")
                                                                        : QKeySequence();
        QCOMPARE(action->shortcut(), expected);
    }
}

void TestMenuBars::altKeyOpensFile_data()
{
    // Also the table of statisticsFromEveryPlayScreen, which reads the screen column only.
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
    // The first roll is up already. The second roll needs a die ticked and Command1; the sheet
    // comes by Command3. What the rolled die shows does not matter here.
    if (screen == "dice1") {
        f->click(control<QCheckBox>(f->firstRoll(), "Check5"));
        STEP(f->press(f->firstRoll(), "Command1"));
    } else if (screen == "dice2") {
        STEP(f->press(f->firstRoll(), "Command3"));
    }
    tk::Form& shown = form(screen);
    QCOMPARE(f->active(), &shown);
    // Access keys work in the active window, and a window becomes active only some time after it
    // is shown, so this waits before any key is sent.
    QTRY_COMPARE(QApplication::activeWindow(), &shown);
    auto* file = shown.menuWidget()->findChild<QMenu*>("fl");
    QVERIFY(file);

    QTest::keyClick(&shown, Qt::Key_F, Qt::AltModifier);
    if (opens) {
        QTRY_VERIFY(file->isVisible());
        // Closes the open menu, so that it does not stay up while the fixture is taken down.
        QTest::keyClick(file, Qt::Key_Escape);
    } else {
        // There is nothing to poll for when a menu must not open, so it gets a moment in which it
        // could appear.
        QTest::qWait(50);
        QVERIFY(!file->isVisible());
    }
}

namespace {

// Counts the statistics windows the screens ask for.
class StatisticsRequests final : public screens::HistoryWindows {
public:
    // The object is handed over to the forms, where the test cannot read it, so it counts in a
    // variable of the test's own.
    explicit StatisticsRequests(int& count)
        : count_(count)
    {
    }
    void openStatistics() override { ++count_; }
    // Requests for a review are accepted and not counted.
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
    // Menu and item are named by their object names, which stay the same whatever the captions
    // say.
    STEP(ProgramFixture::chooseMenuItem(form(screen), "scores", "statistics"));
    // Exactly one: an item connected twice would count 2.
    QCOMPARE(opened, 1);
    QCOMPARE(f->active(), &form(screen));
}

void TestMenuBars::noBarElsewhere_data()
{
    // The four names that form() knows besides the three play screens.
    QTest::addColumn<QString>("screen");

    QTest::newRow("title") << "Form1";
    QTest::newRow("backdrop") << "back";
    QTest::newRow("game over") << "ending";
    QTest::newRow("About box") << "about";
}

void TestMenuBars::noBarElsewhere()
{
    QFETCH(QString, screen);
    // menuWidget() covers only the bar in the form's menu place; the search below it also finds
    // one put anywhere else inside the form.
    QCOMPARE(form(screen).menuWidget(), nullptr);
    QVERIFY(form(screen).findChildren<QMenuBar*>().isEmpty());
}

namespace {

// The captions of the items on a menu or a bar, in order.
QStringList captionsOf(const QList<QAction*>& items)
{
    QStringList captions;
    for (const QAction* item : items)
        captions << item->text();
    return captions;
}

// The access keys the captions give ("D" for "&Datei"), in order; a caption
// without one gives "-".
QString accessKeys(const QList<QAction*>& items)
{
    // Gives one letter per item, so that a whole bar compares as one short text: "Datei" and
    // "&Ergebnisse" give "-E".
    QString keys;
    for (const QAction* item : items) {
        // The mnemonic of "&Datei" is Alt+D, and taking only its key drops the Alt. A caption
        // without an ampersand gives an empty sequence, which has no key[0] to read.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        keys += key.isEmpty() ? QStringLiteral("-")
                              : QKeySequence(key[0].key()).toString(QKeySequence::PortableText);
    }
    return keys;
}

} // namespace

void TestMenuBars::everyItemTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("scores");
    // The access keys of the bar's items, then the File menu's, then the
    // Scores menu's.
    QTest::addColumn<QStringList>("keys");

    // plainFile is the File caption without its access key, for the second roll. Each of the key
    // lists holds three texts: bar, File menu, Scores menu.
    struct Language {
        const char* name;
        QString file, plainFile, newGame, newMatch, exit, about, scoresMenu, statistics;
        QStringList firstRollKeys, secondRollKeys, sheetKeys;
    };
    // In German the first roll's bar gives "DBE" and its File menu "NPB". B occurs in both, which
    // is no clash, because a letter has to be unique only within its own bar or menu.
    const Language languages[] = {
        {"de",
         "&Datei",
         "Datei",
         "&Neues Spiel",
         "Neue &Partie...",
         "&Beenden",
         "\u00dc&ber...",
         "&Ergebnisse",
         "&Statistik...",
         {"DBE", "NPB", "S"},
         {"-E", "NPB", "S"},
         {"DE", "NPB", "S"}},
        {"fr",
         "&Fichier",
         "Fichier",
         "&Nouvelle partie",
         "Nouveau &match...",
         "&Quitter",
         "\u00c0 &propos...",
         "&Scores",
         "&Statistiques...",
         {"FPS", "NMQ", "S"},
         {"-S", "NMQ", "S"},
         {"FS", "NMQ", "S"}},
        {"es",
         "&Archivo",
         "Archivo",
         "&Nueva partida",
         "Nueva &competici\u00f3n...",
         "&Salir",
         "Acerca &de...",
         "&Puntuaciones",
         "&Estad\u00edsticas...",
         {"ADP", "NCS", "E"},
         {"-P", "NCS", "E"},
         {"AP", "NCS", "E"}},
    };
    // Three languages by three screens make nine rows, named like "de/first roll". The menus'
    // items are the same on each screen; only the bar and its keys differ.
    for (const Language& l : languages) {
        const QStringList file{l.newGame, l.newMatch, l.exit};
        const QStringList scores{l.statistics};
        QTest::addRow("%s/first roll", l.name)
            << l.name << "dice" << QStringList{l.file, l.about, l.scoresMenu} << file << scores
            << l.firstRollKeys;
        QTest::addRow("%s/second roll", l.name)
            << l.name << "dice1" << QStringList{l.plainFile, l.scoresMenu} << file << scores
            << l.secondRollKeys;
        QTest::addRow("%s/score sheet", l.name)
            << l.name << "dice2" << QStringList{l.file, l.scoresMenu} << file << scores
            << l.sheetKeys;
    }
}

void TestMenuBars::everyItemTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, file);
    QFETCH(QStringList, scores);
    QFETCH(QStringList, keys);
    // The forms of this test were made in English: a fresh program in the
    // language.
    f.reset();
    // The order matters: the old program goes first, then the language is set, and only then are
    // new forms made, since they take their captions as they are created.
    const DesktopLanguage shown(language);
    // Without the translations the captions would stay English; this tells that case apart from a
    // wrong text.
    QVERIFY(shown.isTranslated());
    f = std::make_unique<ProgramFixture>();

    auto* menuBar = qobject_cast<QMenuBar*>(form(screen).menuWidget());
    QVERIFY(menuBar);
    QCOMPARE(captionsOf(menuBar->actions()), bar);
    // Found by object name, because the caption differs from language to language.
    auto* fileMenu = menuBar->findChild<QMenu*>(QStringLiteral("fl"));
    auto* scoresMenu = menuBar->findChild<QMenu*>(QStringLiteral("scores"));
    QVERIFY(fileMenu && scoresMenu);
    QCOMPARE(captionsOf(fileMenu->actions()), file);
    QCOMPARE(captionsOf(scoresMenu->actions()), scores);
    // Each access key once on its bar and once in its menu.
    QCOMPARE((QStringList{accessKeys(menuBar->actions()), accessKeys(fileMenu->actions()),
                          accessKeys(scoresMenu->actions())}),
             keys);
    // The language object is a local and ends with this function, while f would live on until
    // cleanup().
    f.reset(); // before the translations go
}

QTEST_MAIN(TestMenuBars)
#include "tst_menu_bars.moc"
