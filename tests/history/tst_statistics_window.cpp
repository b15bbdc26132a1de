// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics window over a real store file: the figures, the ten best
// games, one point a finished game on the scores chart and the spread of
// scores, "No games yet" instead of empty charts (and a history that cannot
// be read never shown as one without games), Review for the selected game,
// and best play's average as soon as it is worked out.
#include "tests/support/damaged_history.h"
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"

#include "core/strategy.h"
#include "history/history_windows_impl.h"
#include "history/statistics_window.h"
#include "screens/best_play.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// What the player sees of the window: its controls, by their object names.
struct Shown {
    explicit Shown(history::StatisticsWindow& window)
        : form(window)
    {
    }
    history::StatisticsWindow& form;
    QStackedWidget* pages = control<QStackedWidget>(form, QStringLiteral("pages"));
    QLabel* noGames = control<QLabel>(form, QStringLiteral("noGames"));
    QLabel* played = control<QLabel>(form, QStringLiteral("played"));
    QLabel* finished = control<QLabel>(form, QStringLiteral("finished"));
    QLabel* best = control<QLabel>(form, QStringLiteral("best"));
    QLabel* average = control<QLabel>(form, QStringLiteral("average"));
    QLabel* median = control<QLabel>(form, QStringLiteral("median"));
    QLabel* bestPlay = control<QLabel>(form, QStringLiteral("bestPlay"));
    QTableWidget* topTen = control<QTableWidget>(form, QStringLiteral("topTen"));
    QPushButton* review = control<QPushButton>(form, QStringLiteral("review"));
    QPushButton* closeButton = control<QPushButton>(form, QStringLiteral("close"));
    QChartView* scores = control<QChartView>(form, QStringLiteral("scores"));
    QChartView* histogram = control<QChartView>(form, QStringLiteral("histogram"));
};

struct StatisticsGame : StoreFixture {
    explicit StatisticsGame(std::shared_ptr<const Strategy> strategy = nullptr)
    {
        if (strategy)
            forms.bestPlay().useStrategy(std::move(strategy));
    }
    Shown open()
    {
        window.open();
        return Shown(window);
    }
    ReviewsAsked reviews;
    history::StatisticsWindow window{forms.program, forms.bestPlay(), store, reviews};
};

// A column of the ten best games, top to bottom.
QStringList column(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.item(row, column)->text();
    return texts;
}

template <class Series> Series* onlySeries(QChartView& view, const QString& name)
{
    for (QAbstractSeries* series : view.chart()->series()) {
        if (series->objectName() == name)
            return qobject_cast<Series*>(series);
    }
    return nullptr;
}

// The histogram as "band:count" from its lowest band to its highest.
QStringList bands(QChartView& view)
{
    auto* series = onlySeries<QBarSeries>(view, QStringLiteral("scoreBands"));
    const auto axes = view.chart()->axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    if (!series || !axis || series->barSets().size() != 1)
        return {QStringLiteral("no histogram")};
    const QBarSet& bars = *series->barSets().first();
    QStringList out;
    for (int i = 0; i < bars.count(); ++i)
        out << QStringLiteral("%1:%2").arg(axis->at(i)).arg(bars.at(i));
    return out;
}

QList<int> toInts(const QStringList& texts)
{
    QList<int> numbers;
    for (const QString& text : texts)
        numbers << text.toInt();
    return numbers;
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        strategy_ = std::make_shared<const Strategy>();
    }

    void figures_data();
    void figures();
    void scoresChartHasAPointPerFinishedGame();
    void noFinishedGame_data();
    void noFinishedGame();
    void reopeningReadsTheStoreAfresh();
    void unreadableHistoryIsNotShownAsEmpty();
    void reviewOpensTheSelectedGame();
    void bestPlayShownOnceWorkedOut();
    void bestPlayShownAtOnceWhenKnown();
    void closingHidesTheWindow_data();
    void closingHidesTheWindow();

private:
    std::shared_ptr<const Strategy> strategy_;
};

void TestStatisticsWindow::figures_data()
{
    QTest::addColumn<QList<int>>("scores"); // finished games, in the order played
    QTest::addColumn<int>("abandoned");
    QTest::addColumn<QStringList>("expected"); // played, finished, best, average, median
    QTest::addColumn<QList<int>>("topTen");
    QTest::addColumn<QStringList>("histogram");

    QTest::newRow("one game") << QList<int>{180} << 0
                              << QStringList{"1", "1", "180", "180.0", "180.0"} << QList<int>{180}
                              << QStringList{"175:1"};
    QTest::newRow("odd count and an abandoned game")
        << QList<int>{120, 250, 90} << 1 << QStringList{"4", "3", "250", "153.3", "120.0"}
        << QList<int>{250, 120, 90}
        << QStringList{"75:1", "100:1", "125:0", "150:0", "175:0", "200:0", "225:0", "250:1"};
    QTest::newRow("even count, ties, a band's edges")
        << QList<int>{200, 150, 224, 200, 149} << 0
        << QStringList{"5", "5", "224", "184.6", "200.0"} << QList<int>{224, 200, 200, 150, 149}
        << QStringList{"125:1", "150:1", "175:0", "200:3"};
    QTest::newRow("twelve games, ten shown")
        << QList<int>{100, 210, 110, 200, 120, 190, 130, 180, 140, 170, 150, 160} << 2
        << QStringList{"14", "12", "210", "155.0", "155.0"}
        << QList<int>{210, 200, 190, 180, 170, 160, 150, 140, 130, 120}
        << QStringList{"100:3", "125:2", "150:3", "175:2", "200:2"};
}

void TestStatisticsWindow::figures()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, abandoned);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, topTen);
    QFETCH(QStringList, histogram);

    StatisticsGame game;
    const auto games = game.finish({scores.begin(), scores.end()});
    for (int i = 0; i < abandoned; ++i)
        game.abandon();
    const Shown window = game.open();

    QVERIFY(window.form.isVisible());
    QCOMPARE(window.pages->currentWidget(), window.pages->widget(0));
    QCOMPARE((QStringList{window.played->text(), window.finished->text(), window.best->text(),
                          window.average->text(), window.median->text()}),
             expected);
    QCOMPARE(toInts(column(*window.topTen, 1)), topTen);
    QCOMPARE(column(*window.topTen, 0).size(), topTen.size());
    QCOMPARE(column(*window.topTen, 0).first(), QStringLiteral("1"));
    QCOMPARE(bands(*window.histogram), histogram);

    // Ties: the game finished first stands first; each row dated by its end.
    std::int64_t lastEnded = 0;
    for (int row = 0; row < window.topTen->rowCount(); ++row) {
        const qint64 id = window.topTen->item(row, 0)->data(Qt::UserRole).toLongLong();
        const std::vector<JournalEntry> journal = game.store.journalOf(id);
        QVERIFY(!journal.empty());
        QCOMPARE(cellValue(replay(journal).sheet.gt), std::int64_t(topTen[row]));
        const std::int64_t ended = journal.back().atMs;
        const QString day =
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(ended).date(), QLocale::ShortFormat);
        QVERIFY2(window.topTen->item(row, 2)->text().startsWith(day),
                 qPrintable(window.topTen->item(row, 2)->text()));
        if (row > 0 && topTen[row] == topTen[row - 1])
            QVERIFY2(ended > lastEnded, "of two equal scores the earlier game comes first");
        lastEnded = ended;
    }
}

void TestStatisticsWindow::scoresChartHasAPointPerFinishedGame()
{
    const QList<int> scores{140, 95, 230, 180, 61};
    StatisticsGame game;
    game.abandon();
    game.finish({scores.begin(), scores.end()});
    game.abandon();
    const Shown window = game.open();

    auto* points = onlySeries<QLineSeries>(*window.scores, QStringLiteral("gameScores"));
    QVERIFY(points);
    QCOMPARE(points->count(), scores.size());
    for (int i = 0; i < scores.size(); ++i)
        QCOMPARE(points->at(i), QPointF(i + 1, scores[i]));
}

void TestStatisticsWindow::noFinishedGame_data()
{
    QTest::addColumn<int>("abandoned");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty store") << 0 << QStringLiteral("No games yet");
    QTest::newRow("games begun, none finished") << 2 << QStringLiteral("No finished games yet");
}

void TestStatisticsWindow::noFinishedGame()
{
    QFETCH(int, abandoned);
    QFETCH(QString, says);
    StatisticsGame game;
    for (int i = 0; i < abandoned; ++i)
        game.abandon();
    const Shown window = game.open();

    QCOMPARE(window.pages->currentWidget(), window.noGames);
    QCOMPARE(window.noGames->text(), says);
    QVERIFY(!window.scores->isVisible());
    QVERIFY(!window.histogram->isVisible());
    QCOMPARE(window.played->text(), QString::number(abandoned));
    QCOMPARE(window.finished->text(), QStringLiteral("0"));
    QCOMPARE(window.best->text(), QStringLiteral("-"));
}

void TestStatisticsWindow::reopeningReadsTheStoreAfresh()
{
    StatisticsGame game;
    const Shown window = game.open();
    QCOMPARE(window.pages->currentWidget(), window.noGames);
    click(window.closeButton);

    game.finish({170, 210});
    QCOMPARE(&game.open().form, &window.form);
    QCOMPARE(window.pages->currentIndex(), 0);
    QCOMPARE(window.finished->text(), QStringLiteral("2"));
    QCOMPARE(toInts(column(*window.topTen, 1)), (QList<int>{210, 170}));
    auto* points = onlySeries<QLineSeries>(*window.scores, QStringLiteral("gameScores"));
    QVERIFY(points);
    QCOMPARE(points->count(), 2);
}

void TestStatisticsWindow::unreadableHistoryIsNotShownAsEmpty()
{
    StatisticsGame game;
    game.finish({170, 210});
    const Shown window = game.open();
    window.topTen->selectRow(0);
    // Every page but the first damaged while the window is open.
    const QString path = game.store.path();
    QVERIFY(storage::testing::foldInLog(path));
    const qint64 page = storage::testing::pageSizeOf(path);
    QVERIFY(storage::testing::overwrite(path, page, QFileInfo(path).size() - page));
    QVERIFY(storage::testing::writeFromElsewhere(path));

    click(window.review);
    QVERIFY2(game.reviews.games.empty(), "a game that cannot be read is not reviewed as empty");
    click(window.closeButton);
    game.open();
    QCOMPARE(window.pages->currentWidget(), window.noGames);
    QCOMPARE(window.noGames->text(), QStringLiteral("The game history cannot be read"));
    QCOMPARE(window.played->text(), QStringLiteral("-"));
    QCOMPARE(window.finished->text(), QStringLiteral("-"));
    QCOMPARE(window.best->text(), QStringLiteral("-"));
    QVERIFY(!game.store.problem().isEmpty());
}

void TestStatisticsWindow::reviewOpensTheSelectedGame()
{
    StatisticsGame game;
    const auto games = game.finish({150, 260, 200});
    const Shown window = game.open();
    QVERIFY2(!window.review->isEnabled(), "nothing to review before a game is chosen");

    window.topTen->selectRow(1); // 200, the third game played
    QVERIFY(window.review->isEnabled());
    click(window.review);
    QCOMPARE(game.reviews.games.size(), std::size_t(1));
    QCOMPARE(game.reviews.games.front(), games[2]);

    window.topTen->selectRow(0);
    click(window.review);
    QCOMPARE(game.reviews.games.size(), std::size_t(2));
    QCOMPARE(game.reviews.games.back(), games[1]);
}

void TestStatisticsWindow::bestPlayShownOnceWorkedOut()
{
    StatisticsGame game;
    game.finish({180, 220});
    QSignalSpy ready(&game.forms.bestPlay(), &screens::BestPlay::ready);
    const Shown window = game.open();

    QCOMPARE(window.bestPlay->text(), QStringLiteral("Working out best play..."));
    auto* line = onlySeries<QLineSeries>(*window.scores, QStringLiteral("bestPlayLine"));
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    QVERIFY2(ready.wait(60000), "opening the window starts working out best play");
    const double expected = game.forms.bestPlay().strategy()->expectedFreshGame();
    QCOMPARE(window.bestPlay->text(), QString::number(expected, 'f', 1));
    QVERIFY(line->isVisible());
    QCOMPARE(line->count(), 2);
    QCOMPARE(line->at(0).y(), expected);
    QCOMPARE(line->at(1).y(), expected);
}

void TestStatisticsWindow::bestPlayShownAtOnceWhenKnown()
{
    StatisticsGame game(strategy_);
    const Shown window = game.open();
    QCOMPARE(window.bestPlay->text(), QString::number(strategy_->expectedFreshGame(), 'f', 1));
}

void TestStatisticsWindow::closingHidesTheWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

void TestStatisticsWindow::closingHidesTheWindow()
{
    QFETCH(bool, closeBox);
    StoreFixture game;
    game.forms.bestPlay().useStrategy(strategy_);
    game.forms.start();
    history::HistoryWindowsImpl windows(game.forms, game.store);
    windows.openStatistics();
    history::StatisticsWindow& window = windows.statistics();
    QVERIFY(window.isVisible());
    QCOMPARE(game.program.activeForm(), &window);

    if (closeBox)
        window.close();
    else
        click(Shown(window).closeButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(&windows.statistics(), &window); // hidden, not unloaded
    QVERIFY(game.program.activeForm() != &window);
}

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
