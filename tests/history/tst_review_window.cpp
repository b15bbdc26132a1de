// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review window over real widgets: it shows the numbers of the game's
// review (summary, chart, a row per choice, the selected position) as the
// coach gives them, opens at once before best play is worked out and fills
// in when it is, hides on Close and on its close box, and changes no game.
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/scripted_game.h"

#include "core/game_review.h"
#include "core/strategy.h"
#include "history/review_chart.h"
#include "history/review_window.h"
#include "screens/best_play.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>

using namespace pentaro;
using namespace pentaro::testing;
using history::ReviewWindow;

namespace {

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// What the player sees of the window: its controls, by their object names.
struct Shown {
    explicit Shown(ReviewWindow& window)
        : form(window)
    {
    }
    template <class W> W* named(const char* name) const
    {
        return control<W>(form, QLatin1String(name));
    }
    ReviewWindow& form;
    QLabel* working = named<QLabel>("working");
    QLabel* finalScore = named<QLabel>("finalScore");
    QLabel* expectedAtStart = named<QLabel>("expectedAtStart");
    QLabel* choicesCost = named<QLabel>("choicesCost");
    QLabel* luck = named<QLabel>("luck");
    QLabel* sum = named<QLabel>("sum");
    // By ChoiceClass.
    std::array<QLabel*, choiceClassCount> classCounts = {
        named<QLabel>("bestPlayCount"), named<QLabel>("smallSlipCount"),
        named<QLabel>("mistakeCount"), named<QLabel>("seriousCount")};
    QPushButton* helpButton = named<QPushButton>("helpButton");
    QLabel* help = named<QLabel>("help");
    history::ReviewChart* chart = named<history::ReviewChart>("chart");
    QTableWidget* decisions = named<QTableWidget>("decisions");
    QLabel* positionHeading = named<QLabel>("positionHeading");
    QLabel* bestExpects = named<QLabel>("bestExpects");
    QTableWidget* alternatives = named<QTableWidget>("alternatives");
    QPushButton* closeButton = named<QPushButton>("closeButton");
};

// A program that may know best play already, and a scripted game to review.
struct ReviewFixture : ProgramFixture {
    ReviewFixture(std::shared_ptr<const Strategy> strategy, const QStringList& turns)
        : game(strategy.get())
    {
        if (strategy)
            forms.bestPlay().useStrategy(strategy);
        game.playGame(turns);
    }

    Shown open()
    {
        window.showGame(game.journal.currentGame());
        return Shown(window);
    }

    ScriptedGame game;
    ReviewWindow window{forms.program, forms.bestPlay()};
};

// The faces shown, read back from the visible pips.
Dice shownDice(const screens::DieFaceSet& faces)
{
    Dice dice{};
    for (int k = 1; k <= 5; ++k)
        dice[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(shownValue(faces, k));
    return dice;
}

} // namespace

class TestReviewWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        strategy_ = std::make_shared<const Strategy>();
    }

    void summaryShowsTheReview_data() { games(); }
    void summaryShowsTheReview();
    void chartFollowsTheExpectation_data() { games(); }
    void chartFollowsTheExpectation();
    void rowPerDecisionCostlyColoured_data() { games(); }
    void rowPerDecisionCostlyColoured();
    void choicesInTheGamesWords();
    void selectedRowShowsThePosition_data();
    void selectedRowShowsThePosition();
    void opensBeforeBestPlayIsReady();
    void helpExplainsTheThresholds_data();
    void helpExplainsTheThresholds();
    void aGameWithoutChoices();
    void anotherGameShownAfresh();
    void hidesOnCloseAndChangesNoGame();

private:
    void games();
    std::shared_ptr<const Strategy> strategy_;
};

void TestReviewWindow::games()
{
    QTest::addColumn<QStringList>("turns");
    QTest::newRow("five of a kind with a bonus") << bonusGame;
    QTest::newRow("12 closed early") << closedGame;
}

void TestReviewWindow::summaryShowsTheReview()
{
    QFETCH(QStringList, turns);
    ReviewFixture f(strategy_, turns);
    const Shown w = f.open();
    const GameReview review = reviewGame(f.game.journal.currentGame(), *strategy_);

    QVERIFY(w.form.isVisible());
    QVERIFY(w.working->isHidden());
    QCOMPARE(w.finalScore->text(), QString::number(f.game.grandTotal()));
    QCOMPARE(w.expectedAtStart->text(), oneDecimal(strategy_->expectedFreshGame()));
    QCOMPARE(w.choicesCost->text(), oneDecimal(review.totalCost));
    QVERIFY(w.luck->text().endsWith(oneDecimal(std::abs(review.luck))));
    QCOMPARE(w.luck->text().front(), review.luck >= 0 ? u'+' : u'\u2212');
    for (std::size_t c = 0; c < w.classCounts.size(); ++c)
        QCOMPARE(w.classCounts[c]->text(), QString::number(review.countOf[c]));
    QVERIFY(w.sum->text().startsWith(QString::number(review.finalScore) + QStringLiteral(" = ")));
}

void TestReviewWindow::chartFollowsTheExpectation()
{
    QFETCH(QStringList, turns);
    ReviewFixture f(strategy_, turns);
    const Shown w = f.open();
    const GameReview& review = *w.form.review();

    const QList<QPointF> line = w.chart->expectation()->points();
    QCOMPARE(line.size(), qsizetype(review.decisions.size() + 1));
    QCOMPARE(line.front(), QPointF(0, strategy_->expectedFreshGame()));
    for (qsizetype i = 1; i < line.size(); ++i)
        QCOMPARE(line[i], QPointF(double(i), review.decisions[std::size_t(i - 1)].expectedAfter));
    QVERIFY(w.chart->marks(ChoiceClass::BestPlay)->points().isEmpty());
    for (const ChoiceClass c :
         {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious}) {
        const QList<QPointF> marks = w.chart->marks(c)->points();
        QCOMPARE(marks.size(), qsizetype(review.count(c)));
        QCOMPARE(w.chart->marks(c)->color(), history::classMarkColour(c));
        for (const QPointF& mark : marks) {
            const Decision& d = review.decisions[std::size_t(mark.x()) - 1];
            QCOMPARE(d.choiceClass, c);
            QCOMPARE(mark.y(), d.expectedAfter);
        }
    }
}

void TestReviewWindow::rowPerDecisionCostlyColoured()
{
    QFETCH(QStringList, turns);
    ReviewFixture f(strategy_, turns);
    const Shown w = f.open();
    const GameReview& review = *w.form.review();

    QCOMPARE(w.decisions->rowCount(), int(review.decisions.size()));
    int coloured = 0;
    for (int row = 0; row < w.decisions->rowCount(); ++row) {
        const Decision& d = review.decisions[std::size_t(row)];
        const NotedChoice& coach = f.game.noted[std::size_t(row)];
        QCOMPARE(w.decisions->item(row, ReviewWindow::TurnColumn)->text(), QString::number(d.turn));
        // The cost as the coach would tell it for the live position.
        QCOMPARE(w.decisions->item(row, ReviewWindow::CostColumn)->text(),
                 oneDecimal(coach.bestValue - coach.chosenValue));
        const QBrush background = w.decisions->item(row, ReviewWindow::ChoiceColumn)->background();
        if (history::isCostly(d.choiceClass)) {
            QCOMPARE(background.color(), history::classRowColour(d.choiceClass));
            ++coloured;
        } else {
            QCOMPARE(background.style(), Qt::NoBrush);
        }
    }
    // Forced decisions are counted in no class, and are no costly choice.
    QCOMPARE(coloured, int(review.decisions.size()) - review.count(ChoiceClass::BestPlay) -
                           review.forcedCount);
    QVERIFY(coloured > 0);
}

void TestReviewWindow::choicesInTheGamesWords()
{
    ReviewFixture f(strategy_, bonusGame);
    const Shown w = f.open();
    const auto row = [&w](int r) {
        QStringList texts;
        for (int c = 0; c < w.decisions->columnCount(); ++c)
            texts << w.decisions->item(r, c)->text();
        return texts;
    };
    // Turn 1: five sixes kept and scored; turn 2 a bonus on top.
    QCOMPARE(row(0).mid(0, 5), (QStringList{"1", "1st", "6 6 6 6 6", "stop", "stop"}));
    QCOMPARE(row(1).mid(0, 5),
             (QStringList{"1", "1st", "6 6 6 6 6", "PENTARO: 50", "PENTARO: 50"}));
    QCOMPARE(row(2).mid(3, 1), QStringList{"roll 5 again"});
    QCOMPARE(row(4).mid(0, 4), (QStringList{"2", "2nd", "5 5 5 5 5", "PENTARO: 100"}));
    // Turn 4: three dice again, then the five ones put into Ones.
    QCOMPARE(row(8).mid(0, 4), (QStringList{"4", "1st", "1 1 2 2 3", "roll 3, 4, 5 again"}));
    QCOMPARE(row(10).mid(0, 5), (QStringList{"4", "3rd", "1 1 1 1 1", "Ones: 5", "PENTARO: 100"}));
}

void TestReviewWindow::selectedRowShowsThePosition_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("the first roll") << 0;
    QTest::newRow("a scoring into a 12 holding 50") << 4;
    QTest::newRow("a choice of three dice") << 8;
    QTest::newRow("five ones into Ones") << 10;
    QTest::newRow("the last scoring") << -1;
}

void TestReviewWindow::selectedRowShowsThePosition()
{
    QFETCH(int, row);
    ReviewFixture f(strategy_, bonusGame);
    const Shown w = f.open();
    const GameReview& review = *w.form.review();
    if (row < 0)
        row = int(review.decisions.size()) - 1;
    w.decisions->selectRow(row);
    const Decision& d = review.decisions[std::size_t(row)];
    const NotedChoice& coach = f.game.noted[std::size_t(row)];

    QCOMPARE(shownDice(w.form.dieFaces()), coach.dice);
    QVERIFY(w.positionHeading->text().startsWith(QStringLiteral("Turn %1").arg(d.turn)));
    for (int n = 1; n <= categoryCount; ++n)
        QCOMPARE(w.form.shownCategory(n), QString::fromStdString(d.sheet.category(n)));
    QCOMPARE(w.form.shownGrandTotal(), QString::fromStdString(d.sheet.gt));
    QCOMPARE(w.bestExpects->text(), QStringLiteral("Best play expects %1 more points from here")
                                        .arg(oneDecimal(coach.bestValue)));

    const std::vector<Alternative> shown = shownAlternatives(d);
    QCOMPARE(w.alternatives->rowCount(), int(shown.size()));
    QVERIFY(w.alternatives->rowCount() >= std::min<int>(5, int(d.alternatives.size())));
    QCOMPARE(w.alternatives->item(0, 0)->text(),
             w.decisions->item(row, ReviewWindow::BestColumn)->text());
    QCOMPARE(w.alternatives->item(0, 1)->text(), oneDecimal(coach.bestValue));
    int own = -1;
    for (int i = 0; i < w.alternatives->rowCount(); ++i) {
        if (i > 0)
            QVERIFY(w.alternatives->item(i, 1)->text().toDouble() <=
                    w.alternatives->item(i - 1, 1)->text().toDouble());
        if (w.alternatives->item(i, 0)->font().bold())
            own = i;
    }
    QVERIFY(own >= 0);
    QCOMPARE(w.alternatives->item(own, 0)->text(),
             w.decisions->item(row, ReviewWindow::ChoiceColumn)->text());
    QCOMPARE(w.alternatives->item(own, 1)->text(), oneDecimal(coach.chosenValue));
}

void TestReviewWindow::opensBeforeBestPlayIsReady()
{
    ReviewFixture f(nullptr, closedGame);
    QVERIFY(!f.forms.bestPlay().isReady());
    QSignalSpy ready(&f.forms.bestPlay(), &screens::BestPlay::ready);
    const Shown w = f.open();

    QVERIFY(w.form.isVisible());
    QCOMPARE(w.form.program().activeForm(), &w.form);
    QVERIFY(!w.working->isHidden());
    QCOMPARE(w.working->text(), QStringLiteral("Working out best play..."));
    QVERIFY(!w.form.review());
    QCOMPARE(w.decisions->rowCount(), 0);
    QVERIFY(w.chart->expectation()->points().isEmpty());
    QVERIFY(w.finalScore->text().isEmpty());

    QVERIFY(ready.count() > 0 || ready.wait(60000));
    QVERIFY(w.working->isHidden());
    QVERIFY(w.form.review());
    const GameReview review =
        reviewGame(f.game.journal.currentGame(), *f.forms.bestPlay().strategy());
    QCOMPARE(w.decisions->rowCount(), int(review.decisions.size()));
    QCOMPARE(w.choicesCost->text(), oneDecimal(review.totalCost));
    QCOMPARE(w.chart->expectation()->points().size(), qsizetype(review.decisions.size() + 1));
}

void TestReviewWindow::helpExplainsTheThresholds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    // The thresholds are written as the player writes numbers: "0,05".
    QTest::newRow("German numbers") << "de_DE";
}

void TestReviewWindow::helpExplainsTheThresholds()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    ReviewFixture f(strategy_, closedGame);
    const Shown w = f.open();
    QVERIFY(w.help->isHidden());
    ProgramFixture::click(w.helpButton);
    QVERIFY(!w.help->isHidden());
    for (const double threshold : {bestPlayTolerance, smallSlipLimit, seriousMistakeLimit})
        QVERIFY2(w.help->text().contains(QLocale(locale).toString(threshold)),
                 qPrintable(w.help->text()));
    if (QLocale(locale).decimalPoint() != u'.')
        QVERIFY2(!w.help->text().contains(QString::number(bestPlayTolerance)),
                 qPrintable(w.help->text()));
    for (const char* word : {"Best play", "Small slip", "Mistake", "Serious mistake", "Luck"})
        QVERIFY(w.help->text().contains(QLatin1String(word)));
    ProgramFixture::click(w.helpButton);
    QVERIFY(w.help->isHidden());
}

void TestReviewWindow::hidesOnCloseAndChangesNoGame()
{
    ReviewFixture f(strategy_, bonusGame);
    f.scoreSheet.one = cellText(3); // a game of its own under way
    f.state.die1 = 4;
    const ScoreSheet sheetBefore = f.scoreSheet;
    const auto diceBefore = f.state.dice();
    const auto entriesBefore = f.game.journal.entries();

    const Shown w = f.open();
    ProgramFixture::click(w.closeButton);
    QVERIFY(!w.form.isVisible());
    QVERIFY(w.form.review()); // hidden, not unloaded

    f.open();
    QVERIFY(w.form.isVisible());
    QVERIFY(w.form.close() == false); // the close box
    QVERIFY(!w.form.isVisible());

    QCOMPARE(f.scoreSheet.one, sheetBefore.one);
    QCOMPARE(f.scoreSheet.gt, sheetBefore.gt);
    QCOMPARE(f.state.dice(), diceBefore);
    QVERIFY(f.game.journal.entries() == entriesBefore);
}

void TestReviewWindow::aGameWithoutChoices()
{
    ReviewFixture f(strategy_, {});
    const Shown w = f.open();
    QVERIFY(w.form.review());
    QCOMPARE(w.decisions->rowCount(), 0);
    QCOMPARE(w.alternatives->rowCount(), 0);
    QCOMPARE(w.finalScore->text(), QStringLiteral("0"));
    QCOMPARE(w.chart->expectation()->points().size(), 1);
    QCOMPARE(w.positionHeading->text(), QStringLiteral("No choices were made in this game."));
}

void TestReviewWindow::anotherGameShownAfresh()
{
    ReviewFixture f(strategy_, bonusGame);
    const Shown w = f.open();
    ScriptedGame other;
    other.playGame(closedGame.mid(0, 2));
    w.form.showGame(other.journal.currentGame());
    const GameReview review = reviewGame(other.journal.currentGame(), *strategy_);
    QCOMPARE(w.decisions->rowCount(), int(review.decisions.size()));
    QCOMPARE(w.finalScore->text(), QString::number(other.grandTotal()));
    QCOMPARE(w.chart->expectation()->points().size(), qsizetype(review.decisions.size() + 1));
    // The bonus game's serious marks are gone with it.
    QCOMPARE(w.chart->marks(ChoiceClass::Serious)->points().size(),
             qsizetype(review.count(ChoiceClass::Serious)));
}

QTEST_MAIN(TestReviewWindow)
#include "tst_review_window.moc"
