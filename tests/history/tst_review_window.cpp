// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review window over real widgets: it shows the numbers of the game's
// review (summary, skill, chart, a row per choice with its roll's luck, the
// selected position with both choices marked) as the coach gives them and
// as the core writes them, so that what is written adds up; any point of
// the chart selects its choice, Next and Previous mistake step through the
// costly ones, Try Again says at once what another choice costs. It opens
// at once before best play is worked out and fills in when it is, hides on
// Close and on its close box, and changes no game.
#include "tests/support/policy_player.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/scripted_game.h"

#include "core/game_review.h"
#include "core/game_skill.h"
#include "core/key_moments.h"
#include "core/strategy.h"
#include "history/review_chart.h"
#include "history/review_position.h"
#include "history/review_texts.h"
#include "history/review_window.h"
#include "screens/best_play.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>

using namespace pentaro;
using namespace pentaro::testing;
using history::ReviewWindow;

namespace {

// A figure as the core writes it.
QString written(double value)
{
    return QString::number(pointsOf(tenthsOf(value)), 'f', 1);
}

// "1, 4, 5": the dice of a reroll mask.
QString diceNumbers(int mask)
{
    QStringList dice;
    for (int k = 1; k <= 5; ++k) {
        if (mask & (1 << (k - 1)))
            dice << QString::number(k);
    }
    return dice.join(QStringLiteral(", "));
}

// A figure read back from the window, in tenths (a minus sign or not).
Tenths tenthsRead(QString text)
{
    text.replace(u'\u2212', u'-');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        qWarning("not a figure: %s", qPrintable(text));
    return tenthsOf(value);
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
    QLabel* forcedCount = named<QLabel>("forcedCount");
    QLabel* skillBand = named<QLabel>("skillBand");
    QLabel* skillFigure = named<QLabel>("skillFigure");
    QLabel* atBestPlay = named<QLabel>("atBestPlay");
    QLabel* rerollSkill = named<QLabel>("rerollSkill");
    QLabel* categorySkill = named<QLabel>("categorySkill");
    QPushButton* helpButton = named<QPushButton>("helpButton");
    QLabel* help = named<QLabel>("help");
    history::ReviewChart* chart = named<history::ReviewChart>("chart");
    QTableWidget* decisions = named<QTableWidget>("decisions");
    QLabel* positionHeading = named<QLabel>("positionHeading");
    QLabel* bestExpects = named<QLabel>("bestExpects");
    QTableWidget* alternatives = named<QTableWidget>("alternatives");
    QLabel* marksSaid = named<QLabel>("marksSaid");
    QPushButton* previousMistake = named<QPushButton>("previousMistake");
    QPushButton* nextMistake = named<QPushButton>("nextMistake");
    QPushButton* tryAgain = named<QPushButton>("tryAgain");
    QPushButton* tryChoose = named<QPushButton>("tryChoose");
    QComboBox* tryCategory = named<QComboBox>("tryCategory");
    QLabel* tryPrompt = named<QLabel>("tryPrompt");
    QLabel* tryResult = named<QLabel>("tryResult");
    QPushButton* closeButton = named<QPushButton>("closeButton");

    QCheckBox* tryDie(int k) const
    {
        return named<QCheckBox>(QStringLiteral("tryDie%1").arg(k).toLatin1().constData());
    }
    // The row's texts, the luck of its roll left out.
    QStringList choiceRow(int row) const
    {
        QStringList texts;
        for (int c = 0; c < decisions->columnCount(); ++c) {
            if (c != ReviewWindow::LuckColumn)
                texts << decisions->item(row, c)->text();
        }
        return texts;
    }
    int selectedRow() const
    {
        const QList<QTableWidgetItem*> items = decisions->selectedItems();
        return items.isEmpty() ? -1 : items.front()->row();
    }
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

// Games played through the rules by players of a known strength, reviewed
// in one window one after the other.
struct PlayedGames : ProgramFixture {
    PlayedGames(std::shared_ptr<const Strategy> strategy, PlayerStyle style, std::uint64_t seed)
        : player(*strategy, style, seed)
    {
        forms.bestPlay().useStrategy(std::move(strategy));
    }

    Shown next()
    {
        window.showGame(player.playGame());
        return Shown(window);
    }

    PolicyPlayer player;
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
    void sumLineAddsUpAsWritten_data() { players(); }
    void sumLineAddsUpAsWritten();
    void costsAndClassesAgreeAsWritten_data() { players(); }
    void costsAndClassesAgreeAsWritten();
    void forcedChoicesShownAsSuch();
    void everyPointOfTheChartSelectsItsChoice();
    void skillFigureWithItsBand_data() { players(); }
    void skillFigureWithItsBand();
    void luckOfEachRoll();
    void stepsThroughTheMistakes_data();
    void stepsThroughTheMistakes();
    void choicesMarkedOnTheDiceAndSheet();
    void tryAgainSaysWhatItCosts_data();
    void tryAgainSaysWhatItCosts();

private:
    void games();
    void players();
    std::shared_ptr<const Strategy> strategy_;
};

// Players whose games hold every kind of row: best play only, small slips,
// mistakes, serious ones.
void TestReviewWindow::players()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("noise");
    QTest::addColumn<int>("games");
    QTest::newRow("best play") << int(PlayerStyle::Best) << 0.0 << 3;
    QTest::newRow("noise 1") << int(PlayerStyle::Noisy) << 1.0 << 20;
    QTest::newRow("noise 4") << int(PlayerStyle::Noisy) << 4.0 << 20;
    QTest::newRow("rule of thumb") << int(PlayerStyle::RuleOfThumb) << 0.0 << 10;
}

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

    const ShownSplit split = review.shownSplit();

    QVERIFY(w.form.isVisible());
    QVERIFY(w.working->isHidden());
    QCOMPARE(w.finalScore->text(), QString::number(f.game.grandTotal()));
    QCOMPARE(w.expectedAtStart->text(), written(strategy_->expectedFreshGame()));
    QCOMPARE(w.choicesCost->text(), written(review.totalCost));
    QCOMPARE(tenthsRead(w.luck->text()), split.luck);
    QCOMPARE(w.luck->text().front(), split.luck >= 0 ? u'+' : u'\u2212');
    for (std::size_t c = 0; c < w.classCounts.size(); ++c)
        QCOMPARE(w.classCounts[c]->text(), QString::number(review.countOf[c]));
    QCOMPARE(w.forcedCount->text(), QString::number(review.forcedCount));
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
        // The cost as the coach would tell it for the live position, or no
        // cost where there was no choice to make.
        QCOMPARE(w.decisions->item(row, ReviewWindow::CostColumn)->text(),
                 d.forced ? QStringLiteral("forced")
                          : written(coach.bestValue - coach.chosenValue));
        const QBrush background = w.decisions->item(row, ReviewWindow::ChoiceColumn)->background();
        if (!d.forced && history::isCostly(d.choiceClass)) {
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
    const auto row = [&w](int r) { return w.choiceRow(r); };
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
    // The sheet as it stood; on a category decision the cells of both
    // choices hold what they score.
    for (int n = 1; n <= categoryCount; ++n) {
        const bool marked = d.kind == DecisionKind::Category && (n == d.chosen || n == d.best);
        if (!marked)
            QCOMPARE(w.form.shownCategory(n), QString::fromStdString(d.sheet.category(n)));
    }
    QCOMPARE(w.form.shownGrandTotal(), QString::fromStdString(d.sheet.gt));
    QCOMPARE(
        w.bestExpects->text(),
        QStringLiteral("Best play expects %1 more points from here").arg(written(coach.bestValue)));

    const std::vector<Alternative> shown = shownAlternatives(d);
    QCOMPARE(w.alternatives->rowCount(), int(shown.size()));
    QVERIFY(w.alternatives->rowCount() >= std::min<int>(5, int(d.alternatives.size())));
    QCOMPARE(w.alternatives->item(0, 0)->text(),
             w.decisions->item(row, ReviewWindow::BestColumn)->text());
    QCOMPARE(w.alternatives->item(0, 1)->text(), written(coach.bestValue));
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
    QCOMPARE(tenthsRead(w.alternatives->item(own, 1)->text()),
             tenthsOf(coach.bestValue) - tenthsOf(coach.bestValue - coach.chosenValue));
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
    QCOMPARE(w.choicesCost->text(), written(review.totalCost));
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

// The sum line's terms, as written, make the final score, and each is the
// figure written beside it: though each written alone to the nearest tenth
// would often not add up.
void TestReviewWindow::sumLineAddsUpAsWritten()
{
    QFETCH(int, kind);
    QFETCH(double, noise);
    QFETCH(int, games);
    PlayedGames f(strategy_, {PlayerStyle::Kind(kind), noise}, 41);
    static const QRegularExpression terms(QStringLiteral(
        "^(\\d+) = ([\\d.]+) expected \u2212 ([\\d.]+) cost ([+\u2212][\\d.]+) luck$"));
    for (int g = 0; g < games; ++g) {
        const Shown w = f.next();
        const QByteArray where = "game " + QByteArray::number(g) + ": " + w.sum->text().toUtf8();
        const QRegularExpressionMatch m = terms.match(w.sum->text());
        QVERIFY2(m.hasMatch(), where);
        const Tenths finalScore = 10 * m.captured(1).toLongLong();
        const Tenths expected = tenthsRead(m.captured(2));
        const Tenths cost = tenthsRead(m.captured(3));
        const Tenths luck = tenthsRead(m.captured(4));
        QVERIFY2(expected - cost + luck == finalScore, where);
        QVERIFY2(m.captured(1) == w.finalScore->text(), where);
        QVERIFY2(m.captured(2) == w.expectedAtStart->text(), where);
        QVERIFY2(m.captured(3) == w.choicesCost->text(), where);
        QVERIFY2(m.captured(4) == w.luck->text(), where);
    }
}

// The cost written on a row puts it in the class its colour says; beside
// the position every alternative's points to come are best play's as
// written less its cost as written.
void TestReviewWindow::costsAndClassesAgreeAsWritten()
{
    QFETCH(int, kind);
    QFETCH(double, noise);
    QFETCH(int, games);
    PlayedGames f(strategy_, {PlayerStyle::Kind(kind), noise}, 57);
    for (int g = 0; g < games; ++g) {
        const Shown w = f.next();
        for (int row = 0; row < w.decisions->rowCount(); ++row) {
            const QByteArray where =
                "game " + QByteArray::number(g) + " row " + QByteArray::number(row);
            const QString costText = w.decisions->item(row, ReviewWindow::CostColumn)->text();
            const QBrush background =
                w.decisions->item(row, ReviewWindow::CostColumn)->background();
            if (costText == QStringLiteral("forced")) {
                QVERIFY2(background.style() == Qt::NoBrush, where);
                continue;
            }
            const ChoiceClass shownClass = classOfShownCost(tenthsRead(costText));
            if (history::isCostly(shownClass))
                QVERIFY2(background.color() == history::classRowColour(shownClass), where);
            else
                QVERIFY2(background.style() == Qt::NoBrush, where);

            w.decisions->selectRow(row);
            const Tenths best = tenthsRead(w.alternatives->item(0, 1)->text());
            QVERIFY2(tenthsRead(w.alternatives->item(0, 2)->text()) == 0, where);
            for (int i = 0; i < w.alternatives->rowCount(); ++i) {
                const Tenths value = tenthsRead(w.alternatives->item(i, 1)->text());
                const Tenths cost = tenthsRead(w.alternatives->item(i, 2)->text());
                QVERIFY2(value == best - cost, where + " alternative " + QByteArray::number(i));
            }
        }
    }
}

// A choice with nothing to choose between (the last open category, or
// choices all worth the same) is written as forced, in no class's colour,
// and counted apart: the class counts and the forced ones make the rows.
void TestReviewWindow::forcedChoicesShownAsSuch()
{
    PlayedGames f(strategy_, {PlayerStyle::Noisy, 2.0}, 7);
    const Shown w = f.next();
    const GameReview& review = *w.form.review();
    QVERIFY(review.forcedCount >= 1);
    const int last = w.decisions->rowCount() - 1;
    QCOMPARE(w.decisions->item(last, ReviewWindow::CostColumn)->text(), QStringLiteral("forced"));
    int forcedRows = 0;
    int counted = 0;
    for (int row = 0; row < w.decisions->rowCount(); ++row)
        forcedRows += w.decisions->item(row, ReviewWindow::CostColumn)->text() == "forced";
    for (QLabel* count : w.classCounts)
        counted += count->text().toInt();
    QCOMPARE(w.forcedCount->text(), QString::number(forcedRows));
    QCOMPARE(counted + forcedRows, w.decisions->rowCount());
    // No mark on the chart for a forced choice, and no second try.
    int marks = 0;
    for (const ChoiceClass c : {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious})
        marks += int(w.chart->marks(c)->points().size());
    QCOMPARE(marks, counted - w.classCounts[0]->text().toInt());
    w.decisions->selectRow(last);
    QVERIFY(!w.tryAgain->isEnabled());
}

// A click at any point of the line selects the choice it follows (the
// start goes with the first choice), costly or not.
void TestReviewWindow::everyPointOfTheChartSelectsItsChoice()
{
    PlayedGames f(strategy_, {PlayerStyle::Noisy, 1.0}, 3);
    const Shown w = f.next();
    w.form.resize(1200, 800);
    QCoreApplication::processEvents();
    const QList<QPointF> line = w.chart->expectation()->points();
    QVERIFY(line.size() > 30);
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        const QPointF at = w.chart->chart()->mapToPosition(
            line[i], const_cast<QLineSeries*>(w.chart->expectation()));
        const QPoint pixel = w.chart->mapFromScene(w.chart->chart()->mapToScene(at));
        // Just beside the point, as a hand clicks.
        QTest::mouseClick(w.chart->viewport(), Qt::LeftButton, {}, pixel + QPoint(1, 2));
        QCOMPARE(w.selectedRow(), int(std::max<qsizetype>(i, 1) - 1));
    }
}

// The figure, its share at best play, its band and its split by kind, as
// the core summarises the game; best play's figure is nought, its band the
// top one.
void TestReviewWindow::skillFigureWithItsBand()
{
    QFETCH(int, kind);
    QFETCH(double, noise);
    QFETCH(int, games);
    PlayedGames f(strategy_, {PlayerStyle::Kind(kind), noise}, 11);
    for (int g = 0; g < std::min(games, 5); ++g) {
        const Shown w = f.next();
        const ReviewSummary s = summarise(*w.form.review());
        QVERIFY(s.band);
        static const std::array<const char*, skillBandCount> names = {
            "Perfect", "Expert", "Strong", "Good", "Fair", "Learning", "Beginner"};
        QCOMPARE(w.skillBand->text(), QLatin1String(names[std::size_t(*s.band)]));
        QCOMPARE(w.skillFigure->text(),
                 QString::number(double(hundredthsOf(s.overall.lostPerDecision())) / 100, 'f', 2));
        QCOMPARE(w.atBestPlay->text(),
                 QStringLiteral("%1%").arg(std::lround(s.overall.shareAtBestPlay() * 100)));
        QVERIFY(w.rerollSkill->text().startsWith(
            QString::number(double(hundredthsOf(s.rerolls.lostPerDecision())) / 100, 'f', 2)));
        QVERIFY(w.categorySkill->text().startsWith(
            QString::number(double(hundredthsOf(s.categories.lostPerDecision())) / 100, 'f', 2)));
        if (kind == PlayerStyle::Best) {
            QCOMPARE(w.skillBand->text(), QStringLiteral("Perfect"));
            QCOMPARE(w.skillFigure->text(), QStringLiteral("0.00"));
            QCOMPARE(w.atBestPlay->text(), QStringLiteral("100%"));
        }
    }
    // The help names every band with its limit from the core's table.
    const Shown w(f.window);
    for (const SkillBandLimit& limit : skillBands) {
        if (!std::isinf(limit.below) && limit.below > 0)
            QVERIFY(w.help->text().contains(QString::number(limit.below, 'f', 2)));
    }
    for (const char* band : {"Perfect", "Expert", "Beginner"})
        QVERIFY(w.help->text().contains(QLatin1String(band)));
}

// Each roll's luck stands once, on the first row its dice were chosen on,
// with a mark for a very lucky or very unlucky roll (a triangle on the
// chart too); the rolls' luck as written adds up to about the game's.
void TestReviewWindow::luckOfEachRoll()
{
    PlayedGames f(strategy_, {PlayerStyle::Best}, 29);
    int lucky = 0;
    int unlucky = 0;
    for (int g = 0; g < 8; ++g) {
        const Shown w = f.next();
        const GameReview& review = *w.form.review();
        int written = 0;
        int luckyHere = 0;
        int unluckyHere = 0;
        for (int row = 0; row < w.decisions->rowCount(); ++row) {
            const QTableWidgetItem* item = w.decisions->item(row, ReviewWindow::LuckColumn);
            const Decision& d = review.decisions[std::size_t(row)];
            const bool first =
                row == 0 || review.decisions[std::size_t(row - 1)].rollIndex != d.rollIndex;
            QCOMPARE(item->text().isEmpty(), !first);
            if (!first)
                continue;
            ++written;
            const RollLuck& roll = review.rolls[d.rollIndex];
            QString figure = item->text();
            const bool up = figure.endsWith(QStringLiteral(" \u25B2"));
            const bool down = figure.endsWith(QStringLiteral(" \u25BC"));
            QCOMPARE(up, roll.fortune == RollFortune::VeryLucky);
            QCOMPARE(down, roll.fortune == RollFortune::VeryUnlucky);
            if (up || down)
                figure.chop(2);
            QCOMPARE(tenthsRead(figure), tenthsOf(roll.luck));
            QCOMPARE(
                item->data(Qt::AccessibleTextRole).toString().contains("very", Qt::CaseInsensitive),
                up || down);
            luckyHere += up;
            unluckyHere += down;
        }
        QCOMPARE(written, int(review.rolls.size()));
        QCOMPARE(int(w.chart->luckMarks(RollFortune::VeryLucky)->points().size()), luckyHere);
        QCOMPARE(int(w.chart->luckMarks(RollFortune::VeryUnlucky)->points().size()), unluckyHere);
        lucky += luckyHere;
        unlucky += unluckyHere;
    }
    QVERIFY(lucky > 0); // the games hold what is marked
}

void TestReviewWindow::stepsThroughTheMistakes_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("buttons") << false;
    QTest::newRow("access keys") << true;
}

// Next mistake goes from the selected choice to the next costly one, to the
// last; Previous mistake back to the first; each is disabled where there is
// no further one.
void TestReviewWindow::stepsThroughTheMistakes()
{
    QFETCH(bool, byKeys);
    PlayedGames f(strategy_, {PlayerStyle::Noisy, 4.0}, 13);
    const Shown w = f.next();
    const GameReview& review = *w.form.review();
    std::vector<int> costly;
    for (std::optional<std::size_t> at = nextCostly(review, std::nullopt); at;
         at = nextCostly(review, at))
        costly.push_back(int(*at));
    QVERIFY(costly.size() >= 3);
    const auto press = [&w, byKeys](QPushButton* button, Qt::Key key) {
        if (byKeys)
            QTest::keyClick(&w.form, key, Qt::AltModifier);
        else
            ProgramFixture::click(button);
    };
    QTRY_COMPARE(QApplication::activeWindow(), &w.form);
    // From the first row: the first mistake after it, then each further one.
    w.decisions->selectRow(0);
    for (const int expected : costly) {
        if (expected == 0)
            continue;
        QVERIFY(w.nextMistake->isEnabled());
        press(w.nextMistake, Qt::Key_N);
        // An access key clicks the button a moment later, as it shows it pressed.
        QTRY_COMPARE(w.selectedRow(), expected);
    }
    QVERIFY(!w.nextMistake->isEnabled());
    for (auto back = costly.rbegin() + 1; back != costly.rend(); ++back) {
        press(w.previousMistake, Qt::Key_P);
        QTRY_COMPARE(w.selectedRow(), *back);
    }
    QVERIFY(!w.previousMistake->isEnabled());
    QVERIFY(w.positionHeading->text().startsWith(
        QStringLiteral("Turn %1").arg(review.decisions[std::size_t(costly.front())].turn)));
}

// On the dice: a solid frame round those the player rolled again, a dashed
// one round those best play would, said in words beside them. On a category
// choice both cells are framed on the sheet (double where they are one).
void TestReviewWindow::choicesMarkedOnTheDiceAndSheet()
{
    PlayedGames f(strategy_, {PlayerStyle::Noisy, 4.0}, 17);
    const Shown w = f.next();
    const GameReview& review = *w.form.review();
    const auto* panel = w.form.findChild<history::ReviewPosition*>();
    int differing = 0;
    for (int row = 0; row < w.decisions->rowCount(); ++row) {
        const Decision& d = review.decisions[std::size_t(row)];
        w.decisions->selectRow(row);
        const QByteArray where = "row " + QByteArray::number(row);
        if (d.kind == DecisionKind::Reroll) {
            QVERIFY2(panel->markedYours() == d.chosen && panel->markedBest() == d.best, where);
            const QStringList said = w.marksSaid->text().split(u'\n');
            QVERIFY2(said.size() == 2, where);
            QVERIFY2(said[0].startsWith("Solid frame") && said[1].startsWith("Dashed frame"),
                     where);
            QVERIFY2(said[1].contains(d.best == 0
                                          ? QStringLiteral("none")
                                          : QStringLiteral("(%1)").arg(diceNumbers(d.best))),
                     where);
            differing += d.chosen != d.best;
            continue;
        }
        // The sheet's cells go Ones to Sixes, three totals, 3 of a kind on.
        const auto cell = [panel](int category) {
            return panel->findChild<QLabel*>(
                QStringLiteral("sheetValue%1").arg(category <= 6 ? category - 1 : category + 2));
        };
        const QString best = cell(d.best)->styleSheet();
        const QString own = cell(d.chosen)->styleSheet();
        if (d.best == d.chosen) {
            QVERIFY2(best.contains("double"), where);
        } else {
            QVERIFY2(best.contains("dashed") && own.contains("solid"), where);
            QCOMPARE(cell(d.best)->accessibleDescription(), QStringLiteral("best play's choice"));
            QCOMPARE(cell(d.chosen)->accessibleDescription(), QStringLiteral("your choice"));
            ++differing;
        }
        QVERIFY2(w.marksSaid->text().contains(history::choiceText(d, d.best)), where);
    }
    QVERIFY(differing > 0);
}

void TestReviewWindow::tryAgainSaysWhatItCosts_data()
{
    QTest::addColumn<int>("kind"); // DecisionKind
    QTest::addColumn<bool>("pickBest");
    QTest::newRow("dice, best play's") << int(DecisionKind::Reroll) << true;
    QTest::newRow("dice, the game's own") << int(DecisionKind::Reroll) << false;
    QTest::newRow("category, best play's") << int(DecisionKind::Category) << true;
    QTest::newRow("category, the game's own") << int(DecisionKind::Category) << false;
}

// The position with the choices hidden (the row's choice, best play and
// cost, the marks, the alternatives), the dice ticked or a category picked,
// and at once what it costs; then everything is shown again.
void TestReviewWindow::tryAgainSaysWhatItCosts()
{
    QFETCH(int, kind);
    QFETCH(bool, pickBest);
    PlayedGames f(strategy_, {PlayerStyle::Noisy, 4.0}, 19);
    const Shown w = f.next();
    const GameReview& review = *w.form.review();
    const auto costly =
        std::find_if(review.decisions.begin(), review.decisions.end(), [kind](const Decision& d) {
            return int(d.kind) == kind && !d.forced && d.choiceClass >= ChoiceClass::Mistake;
        });
    QVERIFY(costly != review.decisions.end());
    QTRY_COMPARE(QApplication::activeWindow(), &w.form);
    const Decision& d = *costly;
    w.decisions->selectRow(int(costly - review.decisions.begin()));
    QVERIFY(w.tryAgain->isEnabled());
    ProgramFixture::click(w.tryAgain);

    QVERIFY(w.decisions->isColumnHidden(ReviewWindow::ChoiceColumn));
    QVERIFY(w.decisions->isColumnHidden(ReviewWindow::BestColumn));
    QVERIFY(w.decisions->isColumnHidden(ReviewWindow::CostColumn));
    QVERIFY(w.alternatives->isHidden());
    QVERIFY(w.marksSaid->isHidden());
    QVERIFY(w.positionHeading->text().endsWith(QStringLiteral("what do you choose?")));
    QVERIFY(!w.positionHeading->text().contains(history::choiceText(d, d.chosen)));
    const auto* panel = w.form.findChild<history::ReviewPosition*>();
    QCOMPARE(panel->markedYours() | panel->markedBest(), 0);
    QVERIFY(!w.tryAgain->isEnabled());

    const int pick = pickBest ? d.best : d.chosen;
    if (d.kind == DecisionKind::Reroll) {
        QVERIFY(!w.tryCategory->isVisible());
        QVERIFY(w.tryDie(1)->isVisible());
        for (int k = 1; k <= 5; ++k) {
            if (pick & (1 << (k - 1)))
                ProgramFixture::click(w.tryDie(k));
        }
    } else {
        QVERIFY(!w.tryDie(1)->isVisible());
        w.tryCategory->setCurrentIndex(w.tryCategory->findData(pick));
    }
    ProgramFixture::click(w.tryChoose);

    const QString result = w.tryResult->text();
    QVERIFY(!w.tryResult->isHidden());
    const QString choice = history::choiceText(d, pick);
    if (pickBest) {
        QVERIFY2(
            result.startsWith(QStringLiteral("This time you chose %1: best play.").arg(choice)),
            qPrintable(result));
    } else {
        QVERIFY2(
            result.startsWith(QStringLiteral("This time you chose %1: it costs %2 (%3).")
                                  .arg(choice, written(d.cost), history::className(d.choiceClass))),
            qPrintable(result));
    }
    QVERIFY(result.contains(QStringLiteral("In the game you chose %1, which cost %2")
                                .arg(history::choiceText(d, d.chosen), written(d.cost))));
    QVERIFY(!w.decisions->isColumnHidden(ReviewWindow::ChoiceColumn));
    QVERIFY(!w.alternatives->isHidden());
    QVERIFY(w.tryAgain->isEnabled());
    // What it cost has the focus, for a screen reader to read.
    QCOMPARE(QApplication::focusWidget(), w.tryResult);
}

QTEST_MAIN(TestReviewWindow)
#include "tst_review_window.moc"
