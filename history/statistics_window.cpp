// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/statistics_window.h"

#include "screens/best_play.h"
#include "screens/history_windows.h"
#include "screens/points_text.h"
#include "storage/game_store.h"
#include "toolkit/accessibility.h"

#include "core/strategy.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace history {

using screens::oneDecimal;

namespace {

const tk::FormDesign design{
    .name = "statistics",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Pentaro Scores")),
    .border = tk::Border::Sizable,
    .normal = {1200, 900, 13800, 9900},
    .background = tk::Colour::rgb(240, 240, 240),
};

// The window's measures (in twips) and colours.
struct StatisticsLook {
    int margin;
    int spacing;
    int leftColumnWidth; // the figures and the ten best games
    int chartMinimumHeight;
    int markerDiameter;    // a game's point on the scores chart
    int titlePointSize;    // the "No games yet" page
    tk::FontSpec text;     // the window's own text (the game's forms use bold)
    int rowPadding;        // above and below a row of the ten best games
    QColor scoreColour;    // the player's games
    QColor averageColour;  // the player's average
    QColor bestPlayColour; // best play's average
    QColor histogramColour;
};

const StatisticsLook look{
    .margin = 180,
    .spacing = 150,
    .leftColumnWidth = 4800,
    .chartMinimumHeight = 3300,
    .markerDiameter = 105,
    .titlePointSize = 16,
    .text = {"MS Sans Serif", 9, false},
    .rowPadding = 60,
    .scoreColour = QColor(32, 96, 176),
    .averageColour = QColor(230, 140, 20),
    .bestPlayColour = QColor(0, 150, 70),
    .histogramColour = QColor(32, 96, 176),
};

// The day in the locale's short form, and the time to the minute.
QString whenEnded(qint64 ms)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms);
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(when.time(), QStringLiteral("HH:mm"));
}

// A filled disc drawn once and stamped for every point: a chart of ten
// thousand games stays one painted item rather than one item a game.
QImage marker(const QColor& colour)
{
    const int size = tk::pixels(look.markerDiameter);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return image;
}

QChartView* makeChartView(const char* name, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(tk::pixels(look.chartMinimumHeight));
    // Reached by Tab, so that a screen reader reads the chart's numbers.
    view->setFocusPolicy(Qt::TabFocus);
    return view;
}

QLabel* figure(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A flat line across the scores chart at `score`.
void setLevel(QLineSeries& line, double score, int games)
{
    line.replace(QList<QPointF>{{0.5, score}, {games + 0.5, score}});
}

QLineSeries* makeLevel(QChart& chart, const QString& name, const QColor& colour, Qt::PenStyle style)
{
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(colour, 2, style);
    line->setPen(pen);
    chart.addSeries(line);
    return line;
}

} // namespace

StatisticsWindow::StatisticsWindow(tk::Program& program, screens::BestPlay& bestPlay,
                                   storage::GameStore& store, screens::HistoryWindows& windows)
    : tk::Form(program, design)
    , bestPlay_(bestPlay)
    , store_(store)
    , windows_(windows)
{
    client()->setFont(look.text.toFont());
    const int margin = tk::pixels(look.margin);
    const int spacing = tk::pixels(look.spacing);

    QVBoxLayout* left = buildLeftColumn();
    QVBoxLayout* charts = buildCharts();
    buildPages(left, charts);

    closeButton = new QPushButton(tr("&Close"));
    closeButton->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* whole = new QVBoxLayout(client());
    whole->setContentsMargins(margin, margin, margin, margin);
    whole->setSpacing(spacing);
    whole->addWidget(pages, 1);
    whole->addLayout(buttons);

    on(closeButton, &QPushButton::clicked, [this] { hide(); });
    on(review, &QPushButton::clicked, [this] { reviewSelected(); });
    // The game under the keyboard or the one clicked: Review goes to it.
    on(topTen->selectionModel(), &QItemSelectionModel::currentRowChanged,
       [this] { review->setEnabled(topTen->currentRow() >= 0); });
    on(topTen, &QTableWidget::itemDoubleClicked, [this] { reviewSelected(); });
    connect(&bestPlay_, &screens::BestPlay::ready, this, [this] {
        if (!handlerMayRun())
            return;
        showBestPlay();
        tellFigures();
        if (isVisible() && pages->currentIndex() == 0)
            tk::announce(this, tr("%1: %2.").arg(tr("Best play averages"), this->bestPlay->text()));
    });
}

QGridLayout* StatisticsWindow::buildFigures()
{
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(tk::pixels(look.spacing));
    struct FigureRow {
        const char* name;
        QString caption;
        QLabel** label;
    };
    const FigureRow rows[] = {
        {"played", tr("Games played"), &played}, {"finished", tr("Games finished"), &finished},
        {"best", tr("Best score"), &best},       {"average", tr("Your average"), &average},
        {"median", tr("Median score"), &median}, {"bestPlay", tr("Best play averages"), &bestPlay},
    };
    int row = 0;
    for (const FigureRow& each : rows) {
        figures->addWidget(new QLabel(each.caption), row, 0);
        *each.label = figure(each.name);
        figures->addWidget(*each.label, row, 1);
        ++row;
    }
    // The two averages in the colours of their lines on the scores chart,
    // as dark as it takes to read them.
    for (const auto& [label, colour] :
         {std::pair{average, look.averageColour}, std::pair{bestPlay, look.bestPlayColour}}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         tk::readableOn(colour, design.background.resolve(palette)));
        label->setPalette(palette);
    }
    return figures;
}

void StatisticsWindow::buildTopTen()
{
    topTen = new QTableWidget(0, 3);
    topTen->setObjectName(QStringLiteral("topTen"));
    topTen->setHorizontalHeaderLabels({tr("#"), tr("Score"), tr("Finished")});
    topTen->verticalHeader()->hide();
    topTen->verticalHeader()->setMinimumSectionSize(0);
    topTen->verticalHeader()->setDefaultSectionSize(topTen->fontMetrics().height() +
                                                    2 * tk::pixels(look.rowPadding));
    topTen->setSelectionBehavior(QAbstractItemView::SelectRows);
    topTen->setSelectionMode(QAbstractItemView::SingleSelection);
    topTen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    topTen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    topTen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    topTen->horizontalHeader()->setStretchLastSection(true);
    // Just tall enough for ten games.
    topTen->setFixedHeight(topTen->horizontalHeader()->sizeHint().height() +
                           10 * topTen->verticalHeader()->defaultSectionSize() +
                           2 * topTen->frameWidth());
    topTen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    tk::leaveByTab(topTen);
    review = new QPushButton(tr("&Review"));
    review->setObjectName(QStringLiteral("review"));
    review->setEnabled(false);
}

QVBoxLayout* StatisticsWindow::buildLeftColumn()
{
    QGridLayout* figures = buildFigures();
    buildTopTen();
    auto* topTenTitle = new QLabel(tr("Your ten best games"));
    QFont heading = topTenTitle->font();
    heading.setBold(true);
    topTenTitle->setFont(heading);

    auto* left = new QVBoxLayout;
    left->addLayout(figures);
    left->addSpacing(tk::pixels(look.spacing));
    left->addWidget(topTenTitle);
    left->addWidget(topTen);
    left->addWidget(review, 0, Qt::AlignLeft);
    auto* hint = new QLabel(tr("Choose a game and press Review to see each of its choices beside "
                               "what best play would have done."));
    hint->setObjectName(QStringLiteral("reviewHint"));
    hint->setWordWrap(true);
    // Greyed as a note, yet dark enough to read.
    QPalette greyed = hint->palette();
    greyed.setColor(QPalette::WindowText,
                    tk::readableOn(greyed.color(QPalette::Disabled, QPalette::WindowText),
                                   design.background.resolve(greyed)));
    hint->setPalette(greyed);
    left->addWidget(hint);
    left->addStretch(1);
    return left;
}

QVBoxLayout* StatisticsWindow::buildCharts()
{
    scores = makeChartView("scores", tr("Your final scores, game by game"));
    histogram = makeChartView("histogram", tr("How your final scores are spread"));
    buildScoresChart();
    buildHistogram();
    auto* charts = new QVBoxLayout;
    charts->addWidget(scores, 1);
    charts->addWidget(histogram, 1);
    return charts;
}

void StatisticsWindow::buildPages(QVBoxLayout* left, QVBoxLayout* charts)
{
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* leftColumn = new QWidget;
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftColumn->setFixedWidth(tk::pixels(look.leftColumnWidth));
    columns->addWidget(leftColumn);
    columns->addLayout(charts, 1);

    noGames = new QLabel;
    noGames->setObjectName(QStringLiteral("noGames"));
    noGames->setAlignment(Qt::AlignCenter);
    QFont big = noGames->font();
    big.setPointSize(look.titlePointSize);
    noGames->setFont(big);

    pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("pages"));
    pages->addWidget(content);
    pages->addWidget(noGames);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::open()
{
    const storage::GameStatistics statistics = store_.statistics();
    showSummary(statistics);
    if (statistics.readFailed) {
        // Not "no games": the games may all be there, the file cannot be
        // read (the store has told the player why).
        noGames->setText(tr("The game history cannot be read"));
        pages->setCurrentWidget(noGames);
    } else if (statistics.gamesFinished == 0) {
        noGames->setText(statistics.gamesPlayed == 0 ? tr("No games yet")
                                                     : tr("No finished games yet"));
        pages->setCurrentWidget(noGames);
    } else {
        showTopTen(statistics);
        showScores(statistics);
        showHistogram(statistics);
        describeCharts(statistics);
        pages->setCurrentIndex(0);
    }
    bestPlay_.prepare();
    showBestPlay();
    tellFigures();
    show();
    raise();
    // The games to review, or Close when there are none.
    (pages->currentIndex() == 0 ? static_cast<QWidget*>(topTen) : closeButton)->setFocus();
}

void StatisticsWindow::tellFigures()
{
    if (pages->currentWidget() == noGames) {
        tk::setWindowNews(this, tk::spokenLine(noGames->text()) + u'.');
        return;
    }
    QStringList figures;
    for (const auto& [caption, value] :
         {std::pair{tr("Games played"), played}, std::pair{tr("Games finished"), finished},
          std::pair{tr("Best score"), best}, std::pair{tr("Your average"), average},
          std::pair{tr("Median score"), median}, std::pair{tr("Best play averages"), bestPlay}}) {
        // "Working out best play..." without the dots a screen reader spells.
        const QString shown = value->text();
        figures << tr("%1: %2.").arg(
            caption, shown.endsWith(QStringLiteral("...")) ? shown.chopped(3) : shown);
    }
    tk::setWindowNews(this, figures.join(u' '));
}

void StatisticsWindow::describeCharts(const storage::GameStatistics& statistics)
{
    scores->setAccessibleName(scores->chart()->title());
    scores->setAccessibleDescription(tr("%n finished games, from the first to the last: %1.",
                                        nullptr, int(statistics.finishedScoresOverTime.size()))
                                         .arg([&statistics] {
                                             QStringList each;
                                             for (const auto& game :
                                                  statistics.finishedScoresOverTime)
                                                 each << QString::number(game.second);
                                             return each.join(QStringLiteral(", "));
                                         }()));
    histogram->setAccessibleName(histogram->chart()->title());
    QStringList bands;
    const int width = statistics.histogramBinWidth;
    for (std::size_t bin = 0; bin < statistics.histogram.size(); ++bin) {
        if (const int games = statistics.histogram[bin]; games > 0)
            bands << tr("%n games from %1 to %2", nullptr, games)
                         .arg(int(bin) * width)
                         .arg(int(bin + 1) * width - 1);
    }
    histogram->setAccessibleDescription(bands.join(QStringLiteral("; ")) + u'.');
}

void StatisticsWindow::showSummary(const storage::GameStatistics& statistics)
{
    const QString none = QStringLiteral("-");
    const bool counted = !statistics.readFailed;
    played->setText(counted ? QString::number(statistics.gamesPlayed) : none);
    finished->setText(counted ? QString::number(statistics.gamesFinished) : none);
    const bool any = statistics.gamesFinished > 0;
    best->setText(any ? QString::number(statistics.bestScore) : none);
    average->setText(any ? oneDecimal(statistics.averageScore) : none);
    median->setText(any ? oneDecimal(statistics.medianScore) : none);
}

void StatisticsWindow::showTopTen(const storage::GameStatistics& statistics)
{
    topTen->clearContents();
    topTen->setRowCount(int(statistics.topTen.size()));
    int row = 0;
    for (const storage::GameSummary& game : statistics.topTen) {
        auto* rank = new QTableWidgetItem(QString::number(row + 1));
        rank->setData(Qt::UserRole, game.id);
        auto* score = new QTableWidgetItem(QString::number(game.finalScore));
        score->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        topTen->setItem(row, 0, rank);
        topTen->setItem(row, 1, score);
        topTen->setItem(row, 2, new QTableWidgetItem(whenEnded(game.endedMs)));
        ++row;
    }
    review->setEnabled(false);
}

void StatisticsWindow::buildScoresChart()
{
    QChart& chart = *scores->chart();
    // A line series drawn as its points only: with a light marker it paints
    // every point with one image in one item (a scatter series keeps an item
    // per point, far too slow for thousands of games).
    gameScores_ = new QLineSeries;
    gameScores_->setName(tr("A finished game"));
    gameScores_->setObjectName(QStringLiteral("gameScores"));
    gameScores_->setPen(Qt::NoPen);
    gameScores_->setMarkerSize(tk::pixels(look.markerDiameter));
    gameScores_->setLightMarker(marker(look.scoreColour));
    gameScores_->setPointsVisible(true);
    gameScores_->setColor(look.scoreColour);
    chart.addSeries(gameScores_);
    yourAverage_ = makeLevel(chart, tr("Your average"), look.averageColour, Qt::SolidLine);
    bestPlayLine_ = makeLevel(chart, tr("Best play's average"), look.bestPlayColour, Qt::DashLine);
    bestPlayLine_->setObjectName(QStringLiteral("bestPlayLine"));

    gameAxis_ = new QValueAxis;
    gameAxis_->setTitleText(tr("Game"));
    gameAxis_->setLabelFormat(QStringLiteral("%d"));
    scoreAxis_ = new QValueAxis;
    scoreAxis_->setTitleText(tr("Final score"));
    scoreAxis_->setLabelFormat(QStringLiteral("%d"));
    chart.addAxis(gameAxis_, Qt::AlignBottom);
    chart.addAxis(scoreAxis_, Qt::AlignLeft);
    for (QAbstractSeries* each : chart.series()) {
        each->attachAxis(gameAxis_);
        each->attachAxis(scoreAxis_);
    }
}

void StatisticsWindow::buildHistogram()
{
    QChart& chart = *histogram->chart();
    bands_ = new QBarSet(tr("Games"));
    bands_->setColor(look.histogramColour);
    bands_->setBorderColor(look.histogramColour.darker(130));
    auto* series = new QBarSeries;
    series->setObjectName(QStringLiteral("scoreBands"));
    series->setBarWidth(0.95);
    series->append(bands_);
    chart.addSeries(series);
    chart.legend()->hide();

    bandAxis_ = new QBarCategoryAxis;
    countAxis_ = new QValueAxis;
    countAxis_->setTitleText(tr("Games"));
    countAxis_->setLabelFormat(QStringLiteral("%d"));
    chart.addAxis(bandAxis_, Qt::AlignBottom);
    chart.addAxis(countAxis_, Qt::AlignLeft);
    series->attachAxis(bandAxis_);
    series->attachAxis(countAxis_);
}

void StatisticsWindow::showScores(const storage::GameStatistics& statistics)
{
    gamesOnChart_ = int(statistics.finishedScoresOverTime.size());
    QList<QPointF> points;
    points.reserve(gamesOnChart_);
    highestOnChart_ = 0;
    for (int game = 0; game < gamesOnChart_; ++game) {
        const qint64 score = statistics.finishedScoresOverTime[std::size_t(game)].second;
        points.append(QPointF(game + 1, double(score)));
        highestOnChart_ = std::max(highestOnChart_, double(score));
    }
    gameScores_->replace(points);
    setLevel(*yourAverage_, statistics.averageScore, gamesOnChart_);
    gameAxis_->setRange(0.5, gamesOnChart_ + 0.5);
    fitScoreAxis();
}

void StatisticsWindow::fitScoreAxis()
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    const double top = std::max(highestOnChart_, strategy ? strategy->expectedFreshGame() : 0.0);
    scoreAxis_->setRange(0, top * 1.1 + 10);
    scoreAxis_->applyNiceNumbers();
}

void StatisticsWindow::showHistogram(const storage::GameStatistics& statistics)
{
    // Only the bands from the lowest score to the highest.
    const std::vector<int>& counts = statistics.histogram;
    const auto first = std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; });
    QStringList bands;
    QList<qreal> games;
    int most = 0;
    if (first != counts.end()) {
        const int width = statistics.histogramBinWidth;
        for (auto bin = first; bin != last.base(); ++bin) {
            bands.append(QString::number(int(bin - counts.begin()) * width));
            games.append(*bin);
            most = std::max(most, *bin);
        }
    }
    bands_->remove(0, bands_->count());
    bands_->append(games);
    bandAxis_->setCategories(bands);
    bandAxis_->setTitleText(tr("Final score (each bar from the score shown, %1 wide)")
                                .arg(statistics.histogramBinWidth));
    countAxis_->setRange(0, std::max(most, 1));
    countAxis_->applyNiceNumbers();
}

void StatisticsWindow::showBestPlay()
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    bestPlayLine_->setVisible(strategy != nullptr);
    if (!strategy) {
        bestPlay->setText(tr("Working out best play..."));
        return;
    }
    const double expected = strategy->expectedFreshGame();
    bestPlay->setText(oneDecimal(expected));
    setLevel(*bestPlayLine_, expected, gamesOnChart_);
    fitScoreAxis();
}

void StatisticsWindow::reviewSelected()
{
    const int row = topTen->currentRow();
    if (row < 0)
        return;
    const qint64 id = topTen->item(row, 0)->data(Qt::UserRole).toLongLong();
    // A game that cannot be read is not reviewed as an empty one (the store
    // has told the player why).
    storage::StoredRows<pentaro::JournalEntry> journal = store_.journalOf(id);
    if (!journal.readFailed())
        windows_.openReview(std::move(journal));
}

void StatisticsWindow::closeBox()
{
    hide();
}

bool StatisticsWindow::keyPress(QChar key)
{
    if (key.unicode() != 0x1b)
        return false;
    hide();
    return true;
}

} // namespace history
