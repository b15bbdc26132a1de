// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics window over a real store file: the figures, the ten best
// games, one point a finished game on the scores chart and the spread of
// scores, axes of whole games labelled at whole games, labels that stay
// readable beside a far higher score, "No games yet" instead of empty
// charts (and a history that cannot be read never shown as one without
// games), Review for the selected game of either list, the list of all games
// in the order asked, the skill of each game worked out in the background
// and charted with its moving average, and best play's average as soon as
// it is worked out.
#include "tests/storage/store_fixture.h"
#include "tests/support/damaged_history.h"
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"

#include "core/game_review.h"
#include "core/game_skill.h"
#include "core/strategy.h"
#include "history/history_windows_impl.h"
#include "history/statistics_window.h"
#include "screens/best_play.h"
#include "tests/storage/match_fixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLineSeries>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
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
    // Must stay the first member: the pointers below are looked up in it by their default
    // initialisers, which run in the order the members are declared.
    history::StatisticsWindow& form;
    // Page 0 holds the figures and charts. The `noGames` label is itself another page of this
    // stack, so the tests compare it with currentWidget().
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
    QChartView* skillTrend = control<QChartView>(form, QStringLiteral("skillTrend"));
    QLabel* skill = control<QLabel>(form, QStringLiteral("skill"));
    QLabel* skillProgress = control<QLabel>(form, QStringLiteral("skillProgress"));
    QTableView* allGames = control<QTableView>(form, QStringLiteral("allGames"));
    QPushButton* reviewListed = control<QPushButton>(form, QStringLiteral("reviewListed"));

    // A column of the list of all games as shown, top to bottom.
    QStringList listed(int column) const
    {
        QStringList texts;
        const QAbstractItemModel& model = *allGames->model();
        // Only the rows the model has loaded so far are read. For a long list that is fewer than
        // the games in the store, as aLongListReadAPageAtATime() shows.
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }
};

// A store and the statistics window over it. With a strategy given, best play is known before the
// window opens; without one it still has to be worked out, which bestPlayShownOnceWorkedOut()
// relies on.
struct StatisticsGame : StoreFixture {
    explicit StatisticsGame(std::shared_ptr<const Strategy> strategy = nullptr)
    {
        // The body runs after the members are built, so the window already exists here. It is not
        // opened until open(), so the strategy is in place by the time anything is shown.
        if (strategy)
            forms.bestPlay().useStrategy(std::move(strategy));
    }
    // May be called again after more games or after closing: it opens the same window, and the
    // returned Shown points at the same controls. Games have to be in the store before the call to
    // be among the figures it shows.
    Shown open()
    {
        window.open();
        return Shown(window);
    }
    // Declared before `window`, which is given it in its initialiser. Members are destroyed in
    // reverse order, so it also outlives the window.
    ReviewsAsked reviews;
    history::StatisticsWindow window{forms.program, forms.bestPlay(), store, reviews};
};

// A column of the ten best games, top to bottom.
QStringList column(const QTableWidget& table, int column)
{
    QStringList texts;
    // Each cell of the column must hold an item, since item() gives null for an unset cell and the
    // text is read without a check.
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.item(row, column)->text();
    return texts;
}

template <class Series> Series* onlySeries(QChartView& view, const QString& name)
{
    for (QAbstractSeries* series : view.chart()->series()) {
        // The result is null both when no series has the name and when the one that has it is of
        // another type, so callers verify the pointer before use.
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
    // A chart without the expected series, category axis or single bar set gives one telling
    // string, so a comparison fails with readable text rather than a crash on a null pointer.
    if (!series || !axis || series->barSets().size() != 1)
        return {QStringLiteral("no histogram")};
    const QBarSet& bars = *series->barSets().first();
    QStringList out;
    // Bar i and category i belong together. The bar's value is a floating-point number, but arg()
    // prints a whole one without decimals, so a count of 3 in the band from 200 reads "200:3".
    for (int i = 0; i < bars.count(); ++i)
        out << QStringLiteral("%1:%2").arg(axis->at(i)).arg(bars.at(i));
    return out;
}

// The labels drawn along the chart's bottom edge (below its plot) or left
// edge, in order, the axis titles left out: what the player reads there.
QStringList drawnLabels(QChartView& view, Qt::Edge edge)
{
    // Lets pending layout and painting finish first, so that a resize just made is reflected in
    // the plot area and the label positions read below.
    QCoreApplication::processEvents();
    const QRectF plot = view.chart()->plotArea();
    // Axis titles are text items in the scene like the labels, so they are told apart by their
    // text. An axis without a title adds an empty string, which leaves out blank items too.
    QStringList titles;
    for (const QAbstractAxis* axis : view.chart()->axes())
        titles << axis->titleText();
    QList<std::pair<qreal, QString>> found;
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || titles.contains(text->toPlainText()))
            continue;
        const QRectF at = text->sceneBoundingRect();
        // A label counts as below the plot when its top is at the plot's bottom, give or take a
        // pixel, and its centre lies within 30 pixels of it. That keeps out text drawn farther
        // down.
        const bool below = at.top() >= plot.bottom() - 1 && at.center().y() < plot.bottom() + 30;
        const bool left = at.right() <= plot.left() + 1 && at.center().x() > plot.left() - 60;
        // The first of each pair is the sort key: x for the bottom edge, and y negated for the
        // left edge. Scene y grows downwards, so labels at y 300 and 100 get the keys -300 and
        // -100 and the lower one comes first, giving "0", "1", "2" for a count axis.
        if (edge == Qt::BottomEdge && below)
            found.append({at.center().x(), text->toPlainText()});
        else if (edge == Qt::LeftEdge && left && at.width() < at.height() * 4)
            found.append({-at.center().y(), text->toPlainText()});
    }
    std::sort(found.begin(), found.end());
    QStringList labels;
    for (const auto& [where, text] : found)
        labels << text;
    return labels;
}

// The x in the chart's scene where a label reading `text` is drawn below the
// plot; NaN when there is none.
qreal labelCentre(QChartView& view, const QString& text)
{
    // Events are not processed here, so after a resize drawnLabels() has to run first for the
    // positions to be current.
    const QRectF plot = view.chart()->plotArea();
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (label && label->isVisible() && label->toPlainText() == text &&
            label->sceneBoundingRect().top() >= plot.bottom() - 1)
            return label->sceneBoundingRect().center().x();
    }
    // Any comparison with NaN is false, so a check that the distance is under some limit fails for
    // a missing label without a separate test.
    return qQNaN();
}

// Text that is not a whole number becomes 0, so a wrongly formatted cell shows up as a 0 in the
// comparison.
QList<int> toInts(const QStringList& texts)
{
    QList<int> numbers;
    for (const QString& text : texts)
        numbers << text.toInt();
    return numbers;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data
// supplies the rows for the test it is named after.
class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        // Built once for the whole run and shared as const by the tests that need best play known
        // from the start.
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
    void axesOfWholeGames_data();
    void axesOfWholeGames();
    void labelsReadableBesideAFarScore();
    void everyGameListedAndReviewable_data();
    void everyGameListedAndReviewable();
    void aLongListReadAPageAtATime();
    void skillWorkedOutAndCharted();
    void choiceKeptWhileSkillWorkedOut();
    void matchesShownApart_data();
    void matchesShownApart();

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

    // Bands are 25 wide and named by their lowest score, so 180 falls in the band from 175 to 199.
    QTest::newRow("one game") << QList<int>{180} << 0
                              << QStringList{"1", "1", "180", "180.0", "180.0"} << QList<int>{180}
                              << QStringList{"175:1"};
    // The abandoned game counts as played only: 4 played, 3 finished. The average is 460 / 3 =
    // 153.3 and the middle score 120. Empty bands between the lowest and the highest are kept, so
    // the gap from 125 to 225 shows as zeros.
    QTest::newRow("odd count and an abandoned game")
        << QList<int>{120, 250, 90} << 1 << QStringList{"4", "3", "250", "153.3", "120.0"}
        << QList<int>{250, 120, 90}
        << QStringList{"75:1", "100:1", "125:0", "150:0", "175:0", "200:0", "225:0", "250:1"};
    // 149 and 150 fall in different bands, while 224 is still in the band from 200. The average is
    // 923 / 5 = 184.6, and the middle of 149, 150, 200, 200, 224 is 200.
    QTest::newRow("even count, ties, a band's edges")
        << QList<int>{200, 150, 224, 200, 149} << 0
        << QStringList{"5", "5", "224", "184.6", "200.0"} << QList<int>{224, 200, 200, 150, 149}
        << QStringList{"125:1", "150:1", "175:0", "200:3"};
    // With twelve scores the median is the mean of the two in the middle, (150 + 160) / 2 = 155.
    // The scores 100 and 110 drop off the list of ten but still count in the average and the
    // histogram.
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
    // Added after the finished games, so `scores` alone decides the ranking and the charts.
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
        // The first cell of a row carries the id of its game in the store. Replaying that game's
        // journal shows that the row leads to a game with the very score listed, not just that the
        // scores are in order.
        const qint64 id = window.topTen->item(row, 0)->data(Qt::UserRole).toLongLong();
        const std::vector<JournalEntry> journal = game.store.journalOf(id);
        QVERIFY(!journal.empty());
        QCOMPARE(cellValue(replay(journal).sheet.gt), std::int64_t(topTen[row]));
        // The last journal entry is the end of a finished game, and its time is what the row has
        // to show.
        const std::int64_t ended = journal.back().atMs;
        const QString day =
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(ended).date(), QLocale::ShortFormat);
        // Only the start of the cell is compared, so the text may go on after the day.
        QVERIFY2(window.topTen->item(row, 2)->text().startsWith(day),
                 qPrintable(window.topTen->item(row, 2)->text()));
        if (row > 0 && topTen[row] == topTen[row - 1])
            QVERIFY2(ended > lastEnded, "of two equal scores the earlier game comes first");
        lastEnded = ended;
    }
}

void TestStatisticsWindow::scoresChartHasAPointPerFinishedGame()
{
    // Not in order of size, so a chart that plotted sorted scores would fail. The abandoned games
    // at both ends must not take a place on the axis: 140 is the second game begun but stands at x
    // = 1.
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
    // The two cases have different texts, so a player who has begun games is not told that there
    // are none.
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
    // With no finished game there is no best score, and a dash stands there rather than a 0 that
    // could be read as a score.
    QCOMPARE(window.best->text(), QStringLiteral("-"));
}

void TestStatisticsWindow::reopeningReadsTheStoreAfresh()
{
    StatisticsGame game;
    const Shown window = game.open();
    QCOMPARE(window.pages->currentWidget(), window.noGames);
    click(window.closeButton);

    game.finish({170, 210});
    // Opening again must show the same window, otherwise the pointers in `window` would refer to
    // controls no longer on screen. The address may be taken from the temporary Shown because its
    // `form` is a reference to the fixture's window.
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
    // The row is chosen while the history can still be read, so Review has a game to ask for once
    // the file is damaged.
    window.topTen->selectRow(0);
    // Every page but the first damaged while the window is open.
    const QString path = game.store.path();
    QVERIFY(storage::testing::foldInLog(path));
    const qint64 page = storage::testing::pageSizeOf(path);
    // Overwrites from the second page to the end. With pages of 4096 bytes and a file of 40960,
    // that is 36864 bytes from offset 4096. The size is taken only after the log has been folded
    // in.
    QVERIFY(storage::testing::overwrite(path, page, QFileInfo(path).size() - page));
    QVERIFY(storage::testing::writeFromElsewhere(path));

    click(window.review);
    QVERIFY2(game.reviews.games.empty(), "a game that cannot be read is not reviewed as empty");
    click(window.closeButton);
    game.open();
    QCOMPARE(window.pages->currentWidget(), window.noGames);
    QCOMPARE(window.noGames->text(), QStringLiteral("The game history cannot be read"));
    // Dashes rather than zeros: a count of 0 would claim that the history had been read and held
    // no games.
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

    // By score the rows are 260, 200, 150, so row 1 is the third game played, `games[2]`, and row
    // 0 below is the second, `games[1]`. The ranking differs from the order played, so a row
    // number used as a game number would be caught.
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
    // The spy has to be listening before the window opens, because opening is what starts the work
    // and the signal could otherwise be missed.
    QSignalSpy ready(&game.forms.bestPlay(), &screens::BestPlay::ready);
    const Shown window = game.open();

    QCOMPARE(window.bestPlay->text(), QStringLiteral("Working out best play..."));
    auto* line = onlySeries<QLineSeries>(*window.scores, QStringLiteral("bestPlayLine"));
    QVERIFY(line);
    // The line exists from the start but stays hidden until there is an average to draw.
    QVERIFY(!line->isVisible());
    // Returns as soon as the signal arrives; the minute is only the upper limit. The strategy is
    // asked for its average only after this.
    QVERIFY2(ready.wait(60000), "opening the window starts working out best play");
    const double expected = game.forms.bestPlay().strategy()->expectedFreshGame();
    QCOMPARE(window.bestPlay->text(), QString::number(expected, 'f', 1));
    QVERIFY(line->isVisible());
    // Two points of equal height make the level line across the chart.
    QCOMPARE(line->count(), 2);
    QCOMPARE(line->at(0).y(), expected);
    QCOMPARE(line->at(1).y(), expected);
}

void TestStatisticsWindow::bestPlayShownAtOnceWhenKnown()
{
    // The store is empty here, so this also shows that best play's average does not depend on any
    // game having been played.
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
    // The plain store fixture is used because the window under test is the one that
    // HistoryWindowsImpl hands out, not one made by StatisticsGame.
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
    // Hiding is not enough: the program must also stop treating the window as its active form.
    QVERIFY(game.program.activeForm() != &window);
}

void TestStatisticsWindow::axesOfWholeGames_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<QStringList>("gameLabels");
    QTest::addColumn<QStringList>("countLabels");
    QTest::newRow("one game") << 1 << QStringList{"1"} << QStringList{"0", "1"};
    QTest::newRow("two games") << 2 << QStringList{"1", "2"} << QStringList{"0", "1", "2"};
    // The games axis ends at the last game and is labelled at every second one. The twelve scores
    // fall six and six into two bands, so the count axis runs to 6 in steps of 2.
    QTest::newRow("twelve games") << 12 << QStringList{"2", "4", "6", "8", "10", "12"}
                                  << QStringList{"0", "2", "4", "6"};
    QTest::newRow("thirty games") << 30 << QStringList{"5", "10", "15", "20", "25", "30"}
                                  << QStringList{"0", "5", "10"};
}

// Games are whole: the games axis is labelled at whole games, each label
// under the point of its game, and the histogram's count of games reads
// whole counts, never one figure twice.
void TestStatisticsWindow::axesOfWholeGames()
{
    QFETCH(int, games);
    QFETCH(QStringList, gameLabels);
    QFETCH(QStringList, countLabels);
    StatisticsGame game;
    std::vector<int> scores;
    // Chosen for the heights of the bars. Thirty games cycle through 150, 180 and 210, ten in each
    // of three bands. Fewer cycle through 180, 190, 200 and 210, two scores to a band, so two
    // games share one bar of 2.
    for (int g = 0; g < games; ++g)
        scores.push_back(games >= 30 ? 150 + (g % 3) * 30 : 180 + 10 * (g % 4));
    game.finish(scores);
    const Shown window = game.open();
    // A fixed size, so that the spacing of the labels does not depend on the size the window
    // happens to open with.
    window.form.resize(1200, 800);

    QCOMPARE(drawnLabels(*window.scores, Qt::BottomEdge), gameLabels);
    QCOMPARE(drawnLabels(*window.histogram, Qt::LeftEdge), countLabels);
    auto* points = onlySeries<QLineSeries>(*window.scores, QStringLiteral("gameScores"));
    for (const QString& label : gameLabels) {
        // Points are counted from 0 and games from 1, so the label "6" belongs to point 5. The
        // point is mapped to the chart and then to the scene, where labelCentre() measures too.
        const QPointF point =
            window.scores->chart()->mapToPosition(points->at(label.toInt() - 1), points);
        const qreal under = window.scores->chart()->mapToScene(point).x();
        QVERIFY2(std::abs(labelCentre(*window.scores, label) - under) < 2,
                 qPrintable(QStringLiteral("label %1 at %2, its game at %3")
                                .arg(label)
                                .arg(labelCentre(*window.scores, label))
                                .arg(under)));
    }
}

// One long game (a run of bonuses) far above the rest: the bars grow wider
// so that each label is written whole, not cut to "…".
void TestStatisticsWindow::labelsReadableBesideAFarScore()
{
    StatisticsGame game;
    game.finish({150, 180, 210, 200});
    {
        // The game is written straight into the table as a finished one, without a journal. The
        // block ends this separate look at the file before the window reads the store.
        storage::testing::FileLook look(game.store.path());
        QVERIFY(look.exec(QStringLiteral("INSERT INTO games (started_ms, ended_ms, ending,"
                                         " final_score) VALUES (1796990400000, 1796990460000, 1,"
                                         " 1192)")));
    }
    const Shown window = game.open();
    window.form.resize(1000, 700);
    QCOMPARE(window.best->text(), QStringLiteral("1192"));
    const QStringList labels = drawnLabels(*window.histogram, Qt::BottomEdge);
    // With bands 25 wide, the scores from 150 to 1192 would need 42 bars, so the upper limit of 16
    // labels holds only if the bands have widened.
    QVERIFY2(labels.size() >= 5 && labels.size() <= 16, qPrintable(labels.join(u' ')));
    for (const QString& label : labels)
        QVERIFY2(!label.contains(u'\u2026') && !label.contains(QStringLiteral("...")),
                 qPrintable(labels.join(u' ')));
    const QStringList all = bands(*window.histogram);
    // The last band must hold the far score alone and start no higher than it.
    QCOMPARE(all.last().section(u':', 1), QStringLiteral("1"));
    QVERIFY(all.last().section(u':', 0).toInt() <= 1192);
    int counted = 0;
    for (const QString& band : all)
        counted += band.section(u':', 1).toInt();
    // The four ordinary games and the far one: no game may be lost or counted twice when the bands
    // widen.
    QCOMPARE(counted, 5);
}

void TestStatisticsWindow::everyGameListedAndReviewable_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("scores");
    // All twelve scores differ, so each sort order has exactly one right answer. The test plays
    // the same list, and the two have to stay alike.
    const QList<int> played = {150, 260, 200, 120, 230, 170, 190, 210, 140, 180, 250, 160};
    QList<int> newestFirst(played.rbegin(), played.rend());
    QList<int> best = played;
    std::sort(best.begin(), best.end(), std::greater<>());
    QTest::newRow("newest first, all twelve") << 0 << int(Qt::DescendingOrder) << newestFirst;
    QTest::newRow("oldest first by date") << 1 << int(Qt::AscendingOrder) << played;
    QTest::newRow("best score first") << 2 << int(Qt::DescendingOrder) << best;
}

// Not only the ten best: every finished game is listed, in the order the
// player asks by the column headers, and the one chosen is reviewed.
void TestStatisticsWindow::everyGameListedAndReviewable()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, scores);
    StatisticsGame game;
    const auto games = game.finish({150, 260, 200, 120, 230, 170, 190, 210, 140, 180, 250, 160});
    game.abandon();
    const Shown window = game.open();
    QCOMPARE(window.listed(0).size(), 12); // the abandoned game is no finished one
    // Setting the sort indicator asks the view for the same sort as a click on that column's
    // header.
    window.allGames->horizontalHeader()->setSortIndicator(column, Qt::SortOrder(order));
    QCOMPARE(toInts(window.listed(2)), scores);

    QVERIFY(!window.reviewListed->isEnabled());
    // The last of the twelve rows, a place the list of ten best does not have.
    window.allGames->selectRow(11);
    QVERIFY(window.reviewListed->isEnabled());
    click(window.reviewListed);
    QCOMPARE(game.reviews.games.size(), std::size_t(1));
    // Column 0 shows the game's number, counted from 1 in the order played, which finds the game
    // whatever the sort. With the best score first, the last row is 120, the fourth game, so
    // `games[3]` must be reviewed.
    const int number = window.listed(0)[11].toInt();
    QCOMPARE(game.reviews.games.front(), games[std::size_t(number - 1)]);
}

// A list of hundreds of games reads a page when it opens and the rest as
// the player scrolls to it.
void TestStatisticsWindow::aLongListReadAPageAtATime()
{
    StatisticsGame game;
    std::vector<int> scores;
    for (int g = 0; g < 450; ++g)
        scores.push_back(100 + g % 150);
    game.finish(scores);
    const Shown window = game.open();
    QCOMPARE(window.allGames->model()->rowCount(), 200);
    QCOMPARE(window.listed(0).front(), QStringLiteral("450"));
    // From 200 rows the list needs two more reads, to 400 and then 450. The limit of five rounds
    // ends the loop if scrolling brings in no more rows.
    for (int i = 0; i < 5 && window.allGames->model()->rowCount() < 450; ++i) {
        window.allGames->scrollToBottom();
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.allGames->model()->rowCount(), 450);
    QCOMPARE(window.listed(0).back(), QStringLiteral("1"));
}

// The skill of games not yet reviewed is worked out in the background: the
// window says so, then shows each game's figure as the review gives it, the
// moving average of the last ten, the average with its band, and the
// figure in the list.
void TestStatisticsWindow::skillWorkedOutAndCharted()
{
    StatisticsGame game(strategy_);
    std::vector<int> scores;
    for (int g = 0; g < 14; ++g)
        scores.push_back(120 + 7 * g);
    const auto games = game.finish(scores);
    const Shown window = game.open();
    // isHidden() asks about the label's own flag, so the answer holds even if a widget around it
    // is not on show.
    QVERIFY(!window.skillProgress->isHidden());
    QVERIFY2(window.skillProgress->text() ==
                 QStringLiteral("Games whose skill is still being worked out: 14"),
             qPrintable(window.skillProgress->text()));

    auto* figures = onlySeries<QLineSeries>(*window.skillTrend, QStringLiteral("gameSkill"));
    auto* average = onlySeries<QLineSeries>(*window.skillTrend, QStringLiteral("skillAverage"));
    // Runs the event loop until the background work has filled the series. The pointers were taken
    // before that, so the window has to refill the same series objects rather than replace them.
    QTRY_COMPARE(figures->count(), 14);
    QTRY_VERIFY(window.skillProgress->isHidden());
    std::vector<double> expected;
    pentaro::Hundredths sum = 0;
    for (const auto& journal : games) {
        // The expected figures come from reviewing the same journals here with the same strategy.
        // Each is turned into hundredths before any averaging, as the figures on the chart are.
        const ReviewSummary s = summarise(reviewGame(journal, *strategy_));
        expected.push_back(double(hundredthsOf(s.overall.lostPerDecision())) / 100);
        sum += hundredthsOf(s.overall.lostPerDecision());
    }
    for (int g = 0; g < 14; ++g) {
        QCOMPARE(figures->at(g), QPointF(g + 1, expected[std::size_t(g)]));
        double last = 0;
        // The average covers up to ten games ending with this one: game index 3 averages the four
        // from 0 to 3, index 13 the ten from 4 to 13.
        const int from = std::max(0, g - 9);
        for (int k = from; k <= g; ++k)
            last += expected[std::size_t(k)];
        QCOMPARE(average->at(g).y(), last / (g - from + 1));
    }
    // The tiny addition makes an average ending in half a hundredth round up. A sum of 21 over 14
    // games is 0.015, which a double holds as slightly less and would print as 0.01; with the
    // addition it prints 0.02.
    QVERIFY2(
        window.skill->text().startsWith(QString::number(double(sum) / 100 / 14 + 1e-9, 'f', 2)),
        qPrintable(window.skill->text()));
    // Newest first in the list, each with its figure and band.
    game.open();
    const QStringList skills = window.listed(3);
    QCOMPARE(skills.size(), 14);
    // The newest game is in front, so it is compared with the last expected figure. The space
    // after the figure makes sure that it ends there and is not the start of a longer number.
    QVERIFY2(skills.front().startsWith(QString::number(expected.back(), 'f', 2) + u' '),
             qPrintable(skills.front()));
}

// The figures are shown anew as each batch of reviews is worked out: the
// game the player has chosen among the ten best stays chosen, and Review
// opens it.
void TestStatisticsWindow::choiceKeptWhileSkillWorkedOut()
{
    StatisticsGame game(strategy_);
    std::vector<int> scores;
    for (int g = 0; g < 30; ++g)
        scores.push_back(100 + 5 * g);
    const auto games = game.finish(scores);
    const Shown window = game.open();
    QVERIFY(!window.skillProgress->isHidden());
    // The scores run from 100 to 245 in steps of 5, so the third best is 235 = 100 + 5 * 27, at
    // index 27 in the order played.
    window.topTen->selectRow(2); // 235, the 28th game played
    QTRY_VERIFY(window.skillProgress->isHidden());
    // One row of three cells: place, score and date. A choice lost when the table is filled again
    // would give 0, and a second row chosen would give 6.
    QCOMPARE(window.topTen->selectedItems().size(), 3);
    QCOMPARE(window.topTen->selectedItems().first()->row(), 2);
    QVERIFY(window.review->isEnabled());
    click(window.review);
    QCOMPARE(game.reviews.games.size(), std::size_t(1));
    QCOMPARE(game.reviews.games.front(), games[27]);
}

void TestStatisticsWindow::matchesShownApart_data()
{
    QTest::addColumn<int>("matches"); // Anna against Casual and Best play, finished
    QTest::addColumn<bool>("gameAlone");
    QTest::newRow("games alone only: no matches shown") << 0 << true;
    QTest::newRow("two matches beside a game alone") << 2 << true;
    QTest::newRow("a match and no game alone") << 1 << false;
}

void TestStatisticsWindow::matchesShownApart()
{
    QFETCH(int, matches);
    QFETCH(bool, gameAlone);
    StatisticsGame game;
    if (gameAlone)
        game.finish({180});
    // Passed by address to each match below, so it has to outlive them all.
    storage::testing::TickingClock clock;
    clock.now = 1'900'000'000'000;
    // Anna has to stay in the first seat, because her wins are counted below by looking for seat 0
    // among the leaders.
    const MatchDefinition definition{.seats = {SeatDefinition::person("Anna"),
                                               SeatDefinition::computer(ComputerLevel::Casual),
                                               SeatDefinition::computer(ComputerLevel::BestPlay)},
                                     .sameDice = true,
                                     .seed = 5};
    int won = 0;
    for (int i = 0; i < matches; ++i) {
        storage::testing::RecordedMatch match(game.store, definition, 10 + std::uint64_t(i),
                                              &clock);
        match.begin();
        match.play();
        const std::vector<int> leaders = match.match().standings().leaders;
        // A shared first place counts as won: leaders of seats 0 and 2 add one for Anna.
        won += std::count(leaders.begin(), leaders.end(), 0) > 0 ? 1 : 0;
    }
    {
        // One left mid-way counts nowhere.
        storage::testing::RecordedMatch left(game.store, definition, 99, &clock);
        left.begin();
        left.play(20);
    }
    const Shown window = game.open();
    auto* section = control<QWidget>(window.form, QStringLiteral("matches"));
    auto* table = control<QTableWidget>(window.form, QStringLiteral("matchRecords"));
    QVERIFY(section && table);
    // The section goes by matches alone. With one match and no game alone it is visible although
    // the stack shows the `noGames` page.
    QCOMPARE(section->isVisible(), matches > 0);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(row, c)->text();
        rows << cells.join(u'|');
    }
    const QString record = QStringLiteral("%1 of %2").arg(won).arg(matches);
    // Both computer players sit in each match, so all three rows carry the same record. The name
    // is written in the first row only: with one win in two, "Anna|All matches|1 of 2", then
    // "|Casual|1 of 2" and "|Best play|1 of 2".
    const QStringList expected = matches == 0
                                     ? QStringList{}
                                     : QStringList{"Anna|All matches|" + record,
                                                   "|Casual|" + record, "|Best play|" + record};
    QCOMPARE(rows, expected);
    // The one-player figures are the games played alone's.
    QCOMPARE(window.played->text(), gameAlone ? QStringLiteral("1") : QStringLiteral("0"));
    // A finished match does not count as a finished game here, so without a game alone the charts
    // stay replaced by the text.
    QCOMPARE(window.pages->currentWidget() == window.noGames, !gameAlone);
    if (matches > 0) {
        // Read whole by a screen reader: every cell with its person.
        QCOMPARE(table->accessibleName(), QStringLiteral("Your matches"));
        // This cell is blank on screen, so the person's name reaches a screen reader only through
        // the accessible text.
        QCOMPARE(table->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Anna"));
        QCOMPARE(table->item(1, 2)->data(Qt::AccessibleTextRole).toString(), record + " won");
    }
}
// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
