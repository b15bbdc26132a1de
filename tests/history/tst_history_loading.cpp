// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The history windows' module, loaded the first time they are opened: Qt
// Charts and the module are mapped only from then on; the module's windows
// work against the program's own forms and store; and when there is no
// module, one that does not load, or no store, each request says so in one
// message box and the game goes on.
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"

#include "history/history_loader.h"
#include "screens/forms.h"
#include "screens/title.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// Whether a file whose path contains `name` is mapped into this process.
bool mapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return QString::fromLocal8Bit(maps.readAll()).contains(name);
}

QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

const QString charts = QStringLiteral("libQt6Charts");

class Requests final : public screens::HistoryWindows {
public:
    void openStatistics() override { ++statistics; }
    void openReview(std::vector<JournalEntry> game) override { reviews.push_back(std::move(game)); }
    int statistics = 0;
    std::vector<std::vector<JournalEntry>> reviews;
};

} // namespace

class TestHistoryLoading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietPlatformNotices(); }

    void loadedWhenFirstOpened();
    void unavailable_data();
    void unavailable();
    void lookedForOnce();
    void installedWindowsAreUsed();
};

void TestHistoryLoading::loadedWhenFirstOpened()
{
    StoreFixture game;
    game.finish({150, 210});
    game.forms.start();
    // As the game has them: nothing is loaded until a window is asked for.
    game.forms.useHistoryWindows(
        history::loadedOnFirstUse(game.forms, {QStringLiteral(PENTARO_HISTORY_MODULE_DIR)}));
    QVERIFY2(!mapped(charts), "Qt Charts is mapped before any history window is asked for");
    QVERIFY(!mapped(history::historyModuleFile()));

    game.forms.history().openStatistics();
    QVERIFY(mapped(history::historyModuleFile()));
    QVERIFY(mapped(charts));

    // The module's window is a form of this program, over this store.
    QWidget* window = shownWindow(QStringLiteral("statistics"));
    QVERIFY(window);
    QCOMPARE(static_cast<QWidget*>(game.program.activeForm()), window);
    auto* finished = window->findChild<QLabel*>(QStringLiteral("finished"));
    QVERIFY(finished);
    QCOMPARE(finished->text(), QStringLiteral("2"));
    qInfo("Qt Charts and %s are mapped once the statistics window is opened",
          qPrintable(history::historyModuleFile()));

    // Review of the best game opens the module's review window on it.
    auto* topTen = window->findChild<QTableWidget*>(QStringLiteral("topTen"));
    QVERIFY(topTen);
    topTen->selectRow(0);
    click(window->findChild<QPushButton*>(QStringLiteral("review")));
    QWidget* review = shownWindow(QStringLiteral("review"));
    QVERIFY(review);
    QCOMPARE(static_cast<QWidget*>(game.program.activeForm()), review);
    auto* decisions = review->findChild<QTableWidget*>();
    QVERIFY(decisions);
    game.forms.bestPlay().waitUntilReady();
    QTRY_COMPARE(decisions->rowCount(), 26); // a roll and a scoring in each of 13 turns
}

void TestHistoryLoading::unavailable_data()
{
    QTest::addColumn<QString>("moduleFile"); // what the folder holds under the module's name
    QTest::addColumn<bool>("withStore");
    QTest::addColumn<QString>("says");

    QTest::newRow("no module")
        << QString() << true
        << QStringLiteral("%1 is in none of").arg(history::historyModuleFile());
    QTest::newRow("not a module") << QStringLiteral("not a shared object") << true
                                  << QStringLiteral("Cannot load library");
    QTest::newRow("no store") << QString() << false << QStringLiteral("no games are kept");
}

void TestHistoryLoading::unavailable()
{
    QFETCH(QString, moduleFile);
    QFETCH(bool, withStore);
    QFETCH(QString, says);

    QTemporaryDir folder;
    if (!moduleFile.isNull()) {
        QFile file(folder.filePath(history::historyModuleFile()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moduleFile.toUtf8());
    }
    StoreFixture game;
    if (!withStore)
        game.forms.store = nullptr;
    game.forms.start();
    game.forms.useHistoryWindows(history::loadHistoryWindows(game.forms, {folder.path()}));

    game.forms.history().openStatistics();
    QCOMPARE(game.boxes.count(), 1);
    QVERIFY2(game.boxes.last().text.startsWith(
                 QStringLiteral("The scores and reviews cannot be shown: ")),
             qPrintable(game.boxes.last().text));
    QVERIFY2(game.boxes.last().text.contains(says), qPrintable(game.boxes.last().text));
    QCOMPARE(game.boxes.last().title, QStringLiteral("PENTARO"));
    game.forms.history().openReview({});
    QCOMPARE(game.boxes.count(), 2);

    // The game goes on where it was.
    QVERIFY(!game.program.ended());
    QCOMPARE(game.program.activeForm(), &game.forms.title());
    QVERIFY(game.forms.title().isVisible());
    QVERIFY(!shownWindow(QStringLiteral("statistics")));
}

void TestHistoryLoading::lookedForOnce()
{
    // The game's windows look for the module at the first request only: one
    // that turns up in the folder afterwards is not taken up, and each
    // request says what the first look found.
    QTemporaryDir folder;
    StoreFixture game;
    game.forms.start();
    game.forms.useHistoryWindows(history::loadedOnFirstUse(game.forms, {folder.path()}));
    QCOMPARE(game.boxes.count(), 0);
    game.forms.history().openStatistics();
    QCOMPARE(game.boxes.count(), 1);
    QVERIFY2(game.boxes.last().text.contains(folder.path()), qPrintable(game.boxes.last().text));

    const QString module = history::historyModuleFile();
    QVERIFY(QFile::copy(QDir(QStringLiteral(PENTARO_HISTORY_MODULE_DIR)).filePath(module),
                        folder.filePath(module)));
    game.forms.history().openStatistics();
    QCOMPARE(game.boxes.count(), 2);
    QCOMPARE(game.boxes.last().text, game.boxes.boxes.front().text);
    QVERIFY(!shownWindow(QStringLiteral("statistics")));
}

void TestHistoryLoading::installedWindowsAreUsed()
{
    StoreFixture game;
    auto requests = std::make_unique<Requests>();
    Requests& seen = *requests;
    game.forms.useHistoryWindows(std::move(requests));
    game.forms.history().openStatistics();
    game.forms.history().openReview(game.finish({99}).front());
    QCOMPARE(seen.statistics, 1);
    QCOMPARE(seen.reviews.size(), std::size_t(1));
}

QTEST_MAIN(TestHistoryLoading)
#include "tst_history_loading.moc"
