// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows by keyboard and by ear: Tab leaves
// their tables and reaches every button (the statistics' Review included),
// Escape closes them, the window says its figures as it comes up, each
// chart has a name and its numbers in words, the review's classes differ
// by shape as well as colour and its table names each row's class, and
// the windows' own text stands out from their background.
#include "tests/support/desktop_language.h"
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/scripted_game.h"

#include "core/game_review.h"
#include "core/strategy.h"
#include "history/review_chart.h"
#include "history/review_window.h"
#include "history/statistics_window.h"
#include "screens/best_play.h"
#include "screens/history_windows.h"
#include "toolkit/accessibility.h"

#include <QChartView>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTableWidget>

#include <set>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

struct Windows : StoreFixture {
    explicit Windows(std::shared_ptr<const Strategy> strategy)
    {
        forms.bestPlay().useStrategy(std::move(strategy));
    }
    // The window up as the desktop has it: active, with the keyboard.
    void activate(QWidget& window)
    {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ReviewsAsked reviews;
    history::StatisticsWindow statistics{forms.program, forms.bestPlay(), store, reviews};
    history::ReviewWindow review{forms.program, forms.bestPlay()};
};

// The controls Tab visits from the focused one until it comes back round,
// by object name; Ctrl+Tab when `control` is set.
QStringList tabChain(const QWidget& window, bool control = false)
{
    QStringList chain;
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = window.focusWidget();
        if (!focus || chain.contains(focus->objectName()))
            break;
        chain << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab, control ? Qt::ControlModifier : Qt::NoModifier);
    }
    return chain;
}

// Every label on show whose text is drawn in the window's own colours.
QStringList unreadable(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->styleSheet().isEmpty())
            continue;
        const QPalette::ColorGroup group =
            label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor text = label->palette().color(group, QPalette::WindowText);
        const QColor back = label->palette().color(group, QPalette::Window);
        const double ratio = tk::contrastRatio(text, back);
        if (ratio < tk::textContrast)
            faults << QStringLiteral("%1 (%2): %3:1")
                          .arg(label->text())
                          .arg(label->objectName())
                          .arg(ratio, 0, 'f', 1);
    }
    return faults;
}

} // namespace

class TestHistoryAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        // English as the game installs it, with its plural forms.
        english_ = std::make_unique<DesktopLanguage>(QStringLiteral("en"));
        strategy_ = std::make_shared<const Strategy>();
    }
    void statisticsByKeyboard();
    void listsReviewByKeyboard_data();
    void listsReviewByKeyboard();
    void statisticsSayTheirFigures();
    void statisticsChartsInWords();
    void reviewByKeyboard();
    void reviewSaysItsSummary();
    void reviewChartInWords();
    void classesDifferByShape();
    void rowsNameTheirClass();
    void escapeCloses_data();
    void escapeCloses();
    void textStandsOut_data();
    void textStandsOut();

private:
    std::unique_ptr<DesktopLanguage> english_;
    std::shared_ptr<const Strategy> strategy_;
};

void TestHistoryAccess::statisticsByKeyboard()
{
    Windows f(strategy_);
    f.finish({150, 260, 200});
    f.statistics.open();
    STEP(f.activate(f.statistics));
    // The ten best games have the keyboard, the best first: Review is ready.
    QCOMPARE(f.statistics.focusWidget()->objectName(), "topTen");
    const QStringList chain = tabChain(f.statistics);
    QCOMPARE(chain, (QStringList{"topTen", "review", "scores", "skillTrend", "histogram",
                                 "allGames", "reviewListed", "close"}));
    // Ctrl+Tab leaves the table as well.
    control<QWidget>(f.statistics, "topTen")->setFocus();
    QCOMPARE(tabChain(f.statistics, true).value(1), "review");
}

void TestHistoryAccess::listsReviewByKeyboard_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("game"); // the one below the first, by the order played
    // The best first: 260, then 200.
    QTest::newRow("ten best") << "topTen"
                              << "review" << 2;
    // The latest first: the third, then the second.
    QTest::newRow("all games") << "allGames"
                               << "reviewListed" << 1;
}

void TestHistoryAccess::listsReviewByKeyboard()
{
    QFETCH(QString, list);
    QFETCH(QString, button);
    QFETCH(int, game);
    Windows f(strategy_);
    const auto games = f.finish({150, 260, 200});
    f.statistics.open();
    STEP(f.activate(f.statistics));
    // Down to the second row, Tab to the list's button, Space: that game
    // is reviewed.
    auto* shown = control<QWidget>(f.statistics, list);
    shown->setFocus();
    QTest::keyClick(shown, Qt::Key_Down);
    QTest::keyClick(shown, Qt::Key_Tab);
    QCOMPARE(f.statistics.focusWidget()->objectName(), button);
    QTest::keyClick(f.statistics.focusWidget(), Qt::Key_Space);
    QCOMPARE(f.reviews.games.size(), std::size_t(1));
    QCOMPARE(f.reviews.games.front(), games[std::size_t(game)]);
}

void TestHistoryAccess::statisticsSayTheirFigures()
{
    Windows f(strategy_);
    f.finish({150, 260, 200});
    f.statistics.open();
    QCOMPARE(tk::windowNews(&f.statistics),
             QStringLiteral("Games played: 3. Games finished: 3. Best score: 260. Your average: "
                            "203.3. Median score: 200.0. Best play averages: %1. Games whose "
                            "skill is still being worked out: 3.")
                 .arg(strategy_->expectedFreshGame(), 0, 'f', 1));
    // With no finished game, the window says so.
    Windows empty(strategy_);
    empty.statistics.open();
    QCOMPARE(tk::windowNews(&empty.statistics), "No games yet.");
    QCOMPARE(empty.statistics.focusWidget()->objectName(), "close");
}

void TestHistoryAccess::statisticsChartsInWords()
{
    Windows f(strategy_);
    f.finish({150, 260, 200});
    f.statistics.open();
    auto* scores = control<QChartView>(f.statistics, "scores");
    auto* histogram = control<QChartView>(f.statistics, "histogram");
    QCOMPARE(scores->accessibleName(), "Your final scores, game by game");
    QCOMPARE(scores->accessibleDescription(),
             "3 finished games, from the first to the last: 150, 260, 200.");
    QCOMPARE(histogram->accessibleName(), "How your final scores are spread");
    const QString bands = histogram->accessibleDescription();
    // A band for each score, none for the empty ones between.
    QCOMPARE(bands.count(QStringLiteral("1 game from ")), 3);
    QList<std::pair<int, int>> spoken;
    const QRegularExpression band(QStringLiteral("from (\\d+) to (\\d+)"));
    for (auto match = band.globalMatch(bands); match.hasNext();) {
        const QRegularExpressionMatch each = match.next();
        spoken.append({each.captured(1).toInt(), each.captured(2).toInt()});
    }
    for (const int score : {150, 260, 200}) {
        QVERIFY2(
            std::any_of(spoken.begin(), spoken.end(),
                        [score](const auto& b) { return b.first <= score && score <= b.second; }),
            qPrintable(QString::number(score) + " in none of " + bands));
    }
}

void TestHistoryAccess::reviewByKeyboard()
{
    Windows f(strategy_);
    ScriptedGame game(strategy_.get());
    game.playGame(bonusGame);
    f.review.showGame(game.journal.currentGame());
    STEP(f.activate(f.review));
    QCOMPARE(f.review.focusWidget()->objectName(), "decisions");
    const QStringList chain = tabChain(f.review);
    // The tables let Tab go on; every button is reached, the chart too.
    for (const char* name : {"decisions", "alternatives", "closeButton", "helpButton", "chart"})
        QVERIFY2(chain.contains(QLatin1String(name)), qPrintable(chain.join(u' ')));
    control<QWidget>(f.review, "decisions")->setFocus();
    QCOMPARE(tabChain(f.review, true).value(1), chain.value(1));
}

void TestHistoryAccess::reviewSaysItsSummary()
{
    Windows f(strategy_);
    ScriptedGame game(strategy_.get());
    game.playGame(bonusGame);
    f.review.showGame(game.journal.currentGame());
    const GameReview& review = *f.review.review();
    const QString told = tk::windowNews(&f.review);
    QVERIFY2(told.startsWith(QStringLiteral("Final score %1. %1 = ").arg(review.finalScore)),
             qPrintable(told));
    QVERIFY2(told.endsWith(QStringLiteral("Best play: %1, Small slip: %2, Mistake: %3, Serious "
                                          "mistake: %4.")
                               .arg(review.count(ChoiceClass::BestPlay))
                               .arg(review.count(ChoiceClass::SmallSlip))
                               .arg(review.count(ChoiceClass::Mistake))
                               .arg(review.count(ChoiceClass::Serious))),
             qPrintable(told));
}

void TestHistoryAccess::reviewChartInWords()
{
    Windows f(strategy_);
    ScriptedGame game(strategy_.get());
    game.playGame(bonusGame);
    f.review.showGame(game.journal.currentGame());
    const GameReview& review = *f.review.review();
    auto* chart = control<history::ReviewChart>(f.review, "chart");
    QCOMPARE(chart->accessibleName(), "Expected final score along the game");
    const QString words = chart->accessibleDescription();
    QVERIFY2(words.startsWith(QStringLiteral("Expected final score %1 at the start, %2 at the end.")
                                  .arg(review.expectedAtStart, 0, 'f', 1)
                                  .arg(review.finalScore)),
             qPrintable(words));
    // Every costly choice is named by its number, under its class.
    for (std::size_t i = 0; i < review.decisions.size(); ++i) {
        const ChoiceClass c = review.decisions[i].choiceClass;
        if (!history::isCostly(c))
            continue;
        const qsizetype at = words.indexOf(history::className(c) + QStringLiteral(" at choice"));
        QVERIFY2(at >= 0, qPrintable(words));
        const QString listed = words.mid(at).section(u'.', 0, 0);
        QVERIFY2(listed.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(i + 1))),
                 qPrintable(listed));
    }
}

void TestHistoryAccess::classesDifferByShape()
{
    // The three marked classes: a deuteranope tells them apart by shape.
    std::set<int> shapes;
    for (const ChoiceClass c :
         {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious}) {
        shapes.insert(int(history::classMarkShape(c)));
    }
    QCOMPARE(shapes.size(), std::size_t(3));
    Windows f(strategy_);
    auto* chart = control<history::ReviewChart>(f.review, "chart");
    for (const ChoiceClass c : {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious})
        QCOMPARE(chart->marks(c)->markerShape(), history::classMarkShape(c));
}

void TestHistoryAccess::rowsNameTheirClass()
{
    Windows f(strategy_);
    ScriptedGame game(strategy_.get());
    game.playGame(closedGame);
    f.review.showGame(game.journal.currentGame());
    const GameReview& review = *f.review.review();
    auto* table = control<QTableWidget>(f.review, "decisions");
    QCOMPARE(table->horizontalHeaderItem(history::ReviewWindow::ClassColumn)->text(), "Class");
    // A forced choice is judged by no class, as its cost says.
    for (int row = 0; row < table->rowCount(); ++row) {
        const Decision& d = review.decisions[std::size_t(row)];
        QCOMPARE(table->item(row, history::ReviewWindow::ClassColumn)->text(),
                 d.forced ? QString() : history::className(d.choiceClass));
    }
}

void TestHistoryAccess::escapeCloses_data()
{
    QTest::addColumn<bool>("review");
    QTest::newRow("statistics") << false;
    QTest::newRow("review") << true;
}

void TestHistoryAccess::escapeCloses()
{
    QFETCH(bool, review);
    Windows f(strategy_);
    f.forms.start();
    f.finish({150, 260});
    ScriptedGame game(strategy_.get());
    game.playGame(bonusGame);
    tk::Form& window = review ? static_cast<tk::Form&>(f.review) : f.statistics;
    if (review)
        f.review.showGame(game.journal.currentGame());
    else
        f.statistics.open();
    QCOMPARE(f.program.activeForm(), &window);
    // From the table, where the keyboard is.
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(f.program.activeForm(), &f.forms.title());
}

void TestHistoryAccess::textStandsOut_data()
{
    escapeCloses_data();
}

void TestHistoryAccess::textStandsOut()
{
    QFETCH(bool, review);
    Windows f(strategy_);
    f.finish({150, 260, 200});
    ScriptedGame game(strategy_.get());
    game.playGame(bonusGame);
    QWidget* window = nullptr;
    if (review) {
        f.review.showGame(game.journal.currentGame());
        window = &f.review;
    } else {
        f.statistics.open();
        window = &f.statistics;
    }
    const QStringList faults = unreadable(*window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestHistoryAccess)
#include "tst_history_access.moc"
