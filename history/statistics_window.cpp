// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/statistics_window.h"

#include "history/chart_axes.h"
#include "history/game_list_model.h"
#include "history/review_backfill.h"
#include "history/review_texts.h"
#include "screens/best_play.h"
#include "screens/history_windows.h"
#include "screens/points_text.h"
#include "storage/game_store.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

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
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace history {

using screens::oneDecimal;

namespace {

const tk::FormDesign design{
    .name = "statistics",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Pentaro Scores")),
    .border = tk::Border::Sizable,
    // Room for the two charts of the games side by side, the spread and the
    // list of all games below them, on a screen of 1280 by 800.
    .normal = {600, 450, 17400, 11100},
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
    QColor skillColour;        // a game's skill figure
    QColor skillAverageColour; // its moving average
    int histogramBars;         // at most: wider bands past it
    int labelGap;              // between two bars' labels, at the least
    int countAxisWidth;        // the histogram's count axis and margins
    int axisTicks;             // at most, on an axis of whole numbers
    int listRows;              // the list of all games shows this many at once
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
    .skillColour = QColor(120, 60, 160),
    .skillAverageColour = QColor(230, 140, 20),
    .histogramBars = 16,
    .labelGap = 300,
    .countAxisWidth = 1350,
    .axisTicks = 6,
    .listRows = 8,
};

// What a figure shows while there is none to show.
constexpr QLatin1String noFigure("-");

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
    writeInTheLanguageShown(*chart);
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

// Tab passes through the list rather than along its cells, and the row the
// keyboard is on is the one chosen: the list takes the focus with its first
// row chosen, ready for the button beside it.
void chooseWithKeyboard(QTableView* list)
{
    tk::leaveByTab(list);
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
                     [list](const QModelIndex& current) {
                         if (current.isValid() &&
                             !list->selectionModel()->isRowSelected(current.row()))
                             list->selectRow(current.row());
                     });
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

// A point a game (or a block of games): a line series drawn as its points
// only, which with a light marker paints every point with one image in one
// item (a scatter series keeps an item per point, far too slow for
// thousands of games).
QLineSeries* makeGamePoints(QChart& chart, const QString& name, const char* objectName,
                            const QColor& colour)
{
    auto* points = new QLineSeries;
    points->setName(name);
    points->setObjectName(QLatin1String(objectName));
    points->setPen(Qt::NoPen);
    points->setMarkerSize(tk::pixels(look.markerDiameter));
    points->setLightMarker(marker(colour));
    points->setPointsVisible(true);
    points->setColor(colour);
    chart.addSeries(points);
    return points;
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
    , games_(new GameListModel(store, this))
    , backfill_(new ReviewBackfill(store, bestPlay, this))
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
    on(reviewButton, &QPushButton::clicked, [this] { reviewSelected(); });
    on(topTen, &QTableWidget::itemSelectionChanged,
       [this] { reviewButton->setEnabled(!topTen->selectedItems().isEmpty()); });
    on(topTen, &QTableWidget::itemDoubleClicked, [this] { reviewSelected(); });
    on(reviewListedButton, &QPushButton::clicked, [this] { reviewListed(); });
    on(allGames, &QTableView::doubleClicked, [this] { reviewListed(); });
    // Each batch of reviews kept shows at once, while the window is open.
    for (const auto signal : {&ReviewBackfill::batchKept, &ReviewBackfill::finished}) {
        connect(backfill_, signal, this, [this] {
            if (!handlerMayRun() || !isVisible())
                return;
            showStatistics();
            games_->refresh();
            tellFigures();
        });
    }
    // The bars refit their labels to the chart's width.
    histogram->installEventFilter(this);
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
        {"skill", tr("Your skill"), &skill},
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
    skill->setToolTip(tr("Points lost to best play per choice, over the games whose skill is "
                         "worked out, and the band of that figure"));
    skillProgress = new QLabel;
    skillProgress->setObjectName(QStringLiteral("skillProgress"));
    skillProgress->setWordWrap(true);
    figures->addWidget(skillProgress, row, 0, 1, 2);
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
    chooseWithKeyboard(topTen);

    reviewButton = new QPushButton(tr("&Review"));
    reviewButton->setObjectName(QStringLiteral("review"));
    reviewButton->setEnabled(false);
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
    left->addWidget(reviewButton, 0, Qt::AlignLeft);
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
    skillTrend = makeChartView("skillTrend", tr("Your skill, game by game"));
    histogram = makeChartView("histogram", tr("How your final scores are spread"));
    buildScoresChart();
    buildSkillChart();
    buildHistogram();
    auto* top = new QHBoxLayout;
    top->addWidget(scores, 1);
    top->addWidget(skillTrend, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(histogram, 3);
    bottom->addLayout(buildAllGames(), 2);
    auto* charts = new QVBoxLayout;
    charts->addLayout(top, 1);
    charts->addLayout(bottom, 1);
    return charts;
}

QVBoxLayout* StatisticsWindow::buildAllGames()
{
    auto* title = new QLabel(tr("All your games"));
    QFont heading = title->font();
    heading.setBold(true);
    title->setFont(heading);
    allGames = new QTableView;
    allGames->setObjectName(QStringLiteral("allGames"));
    allGames->setAccessibleName(tr("All your games"));
    title->setBuddy(allGames);
    allGames->setModel(games_);
    allGames->setSortingEnabled(true);
    allGames->sortByColumn(GameListModel::NumberColumn, Qt::DescendingOrder);
    allGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    allGames->setSelectionMode(QAbstractItemView::SingleSelection);
    allGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    allGames->verticalHeader()->hide();
    allGames->verticalHeader()->setDefaultSectionSize(allGames->fontMetrics().height() +
                                                      2 * tk::pixels(look.rowPadding));
    allGames->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    allGames->horizontalHeader()->setSectionResizeMode(GameListModel::EndedColumn,
                                                       QHeaderView::Stretch);
    allGames->setMinimumHeight(allGames->horizontalHeader()->sizeHint().height() +
                               look.listRows * allGames->verticalHeader()->defaultSectionSize());
    chooseWithKeyboard(allGames);
    reviewListedButton = new QPushButton(tr("Review &This Game"));
    reviewListedButton->setObjectName(QStringLiteral("reviewListed"));
    reviewListedButton->setEnabled(false);
    connect(allGames->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { reviewListedButton->setEnabled(allGames->selectionModel()->hasSelection()); });
    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(allGames, 1);
    column->addWidget(reviewListedButton, 0, Qt::AlignLeft);
    return column;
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
    showStatistics();
    games_->reload();
    bestPlay_.prepare();
    showBestPlay();
    tellFigures();
    show();
    raise();
    // The games to review, or Close when there are none.
    (pages->currentIndex() == 0 ? static_cast<QWidget*>(topTen) : closeButton)->setFocus();
    // Looking for a game without its review reads the whole history when
    // every game has one.
    if (reviewsMissing_ > 0)
        backfill_->start();
}

void StatisticsWindow::showStatistics()
{
    const storage::GameStatistics statistics = store_.statistics();
    showSummary(statistics);
    showSkill(statistics);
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
        showSkillTrend(statistics);
        showHistogram(statistics);
        describeCharts(statistics);
        pages->setCurrentIndex(0);
    }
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
          std::pair{tr("Median score"), median}, std::pair{tr("Best play averages"), bestPlay},
          std::pair{tr("Your skill"), skill}}) {
        if (value->text() == noFigure)
            continue;
        // "Working out best play..." without the dots a screen reader spells.
        const QString shown = value->text();
        figures << tr("%1: %2.").arg(
            caption, shown.endsWith(QStringLiteral("...")) ? shown.chopped(3) : shown);
    }
    if (skillProgress->isVisibleTo(this))
        figures << skillProgress->text() + u'.';
    tk::setWindowNews(this, figures.join(u' '));
}

void StatisticsWindow::describeCharts(const storage::GameStatistics& statistics)
{
    // Each game's score, or each block's average when the chart draws
    // blocks of games.
    QStringList finals;
    for (const storage::TrendPoint& point : statistics.trend) {
        finals << (statistics.gamesPerPoint == 1 ? QString::number(std::lround(point.score))
                                                 : oneDecimal(point.score));
    }
    scores->setAccessibleName(scores->chart()->title());
    scores->setAccessibleDescription(
        (statistics.gamesPerPoint == 1
             ? tr("%n finished games, from the first to the last: %1.", nullptr,
                  statistics.gamesFinished)
             : tr("%n finished games, from the first to the last, as averages of %1 games: %2.",
                  nullptr, statistics.gamesFinished)
                   .arg(statistics.gamesPerPoint))
            .arg(finals.join(QStringLiteral(", "))));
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

void StatisticsWindow::showSkill(const storage::GameStatistics& statistics)
{
    if (!statistics.averageSkill) {
        skill->setText(noFigure);
    } else {
        // The band of the average as of one game's figure: the top one when
        // every game lost nothing as written.
        const pentaro::Hundredths figure = pentaro::hundredthsOf(*statistics.averageSkill);
        const pentaro::SkillFigure asOneGame{.decisions = 1,
                                             .atBestPlay = figure == 0 ? 1 : 0,
                                             .pointsLost = double(figure) / 100.0};
        skill->setText(
            tr("%1 (%2)").arg(hundredthsText(figure), bandName(*pentaro::skillBandOf(asOneGame))));
    }
    const int missing = statistics.gamesFinished - statistics.reviewsKept;
    reviewsMissing_ = missing;
    skillProgress->setVisible(missing > 0);
    skillProgress->setText(tr("Games whose skill is still being worked out: %n", "", missing));
}

void StatisticsWindow::showSummary(const storage::GameStatistics& statistics)
{
    const QString none = noFigure;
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
    // The list is filled anew each time the figures change (as reviews are
    // worked out): the game the player chose stays chosen.
    const qint64 chosen = chosenOfTopTen();
    topTen->clearContents();
    topTen->clearSelection();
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
        if (game.id == chosen)
            topTen->selectRow(row);
        ++row;
    }
    reviewButton->setEnabled(!topTen->selectedItems().isEmpty());
}

void StatisticsWindow::buildScoresChart()
{
    QChart& chart = *scores->chart();
    gameScores_ = makeGamePoints(chart, tr("A finished game"), "gameScores", look.scoreColour);
    yourAverage_ = makeLevel(chart, tr("Your average"), look.averageColour, Qt::SolidLine);
    bestPlayLine_ = makeLevel(chart, tr("Best play's average"), look.bestPlayColour, Qt::DashLine);
    bestPlayLine_->setObjectName(QStringLiteral("bestPlayLine"));

    gameAxis_ = new QValueAxis;
    gameAxis_->setTitleText(tr("Game"));
    gameAxis_->setLabelFormat(QLatin1String(wholeNumberFormat));
    scoreAxis_ = new QValueAxis;
    scoreAxis_->setTitleText(tr("Final score"));
    scoreAxis_->setLabelFormat(QLatin1String(wholeNumberFormat));
    chart.addAxis(gameAxis_, Qt::AlignBottom);
    chart.addAxis(scoreAxis_, Qt::AlignLeft);
    for (QAbstractSeries* each : chart.series()) {
        each->attachAxis(gameAxis_);
        each->attachAxis(scoreAxis_);
    }
}

void StatisticsWindow::buildSkillChart()
{
    QChart& chart = *skillTrend->chart();
    gameSkill_ = makeGamePoints(chart, tr("A game's skill"), "gameSkill", look.skillColour);
    skillAverage_ = makeLevel(chart, tr("Moving average"), look.skillAverageColour, Qt::SolidLine);
    skillAverage_->setObjectName(QStringLiteral("skillAverage"));
    skillGameAxis_ = new QValueAxis;
    skillGameAxis_->setTitleText(tr("Game"));
    skillAxis_ = new QValueAxis;
    skillAxis_->setTitleText(tr("Points lost per choice"));
    skillAxis_->setLabelFormat(QStringLiteral("%.2f"));
    chart.addAxis(skillGameAxis_, Qt::AlignBottom);
    chart.addAxis(skillAxis_, Qt::AlignLeft);
    for (QAbstractSeries* each : chart.series()) {
        each->attachAxis(skillGameAxis_);
        each->attachAxis(skillAxis_);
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
    countAxis_->setLabelFormat(QLatin1String(wholeNumberFormat));
    chart.addAxis(bandAxis_, Qt::AlignBottom);
    chart.addAxis(countAxis_, Qt::AlignLeft);
    series->attachAxis(bandAxis_);
    series->attachAxis(countAxis_);
}

void StatisticsWindow::showScores(const storage::GameStatistics& statistics)
{
    gamesOnChart_ = statistics.gamesFinished;
    QList<QPointF> points;
    points.reserve(qsizetype(statistics.trend.size()));
    highestOnChart_ = 0;
    for (const storage::TrendPoint& point : statistics.trend) {
        points.append(QPointF(point.game, point.score));
        highestOnChart_ = std::max(highestOnChart_, point.score);
    }
    gameScores_->replace(points);
    gameScores_->setName(statistics.gamesPerPoint == 1
                             ? tr("A finished game")
                             : tr("The average of %n games", "", statistics.gamesPerPoint));
    setLevel(*yourAverage_, statistics.averageScore, gamesOnChart_);
    setWholeTicks(*gameAxis_, 0.5, gamesOnChart_ + 0.5, look.axisTicks);
    fitScoreAxis();
}

void StatisticsWindow::showSkillTrend(const storage::GameStatistics& statistics)
{
    QList<QPointF> points;
    QList<QPointF> moving;
    double highest = 0;
    // The moving average over the last points with a figure.
    std::vector<double> window;
    double windowSum = 0;
    for (const storage::TrendPoint& point : statistics.trend) {
        if (!point.skill)
            continue;
        points.append(QPointF(point.game, *point.skill));
        highest = std::max(highest, *point.skill);
        window.push_back(*point.skill);
        windowSum += *point.skill;
        if (window.size() > std::size_t(movingAveragePoints)) {
            windowSum -= window[window.size() - 1 - std::size_t(movingAveragePoints)];
        }
        const std::size_t inWindow = std::min(window.size(), std::size_t(movingAveragePoints));
        moving.append(QPointF(point.game, windowSum / double(inWindow)));
    }
    gameSkill_->replace(points);
    skillAverage_->replace(moving);
    skillAverage_->setName(
        tr("Average of the last %n games", "", movingAveragePoints * statistics.gamesPerPoint));
    setWholeTicks(*skillGameAxis_, 0.5, gamesOnChart_ + 0.5, look.axisTicks);
    skillAxis_->setRange(0, std::max(0.5, highest * 1.1));
    skillAxis_->applyNiceNumbers();
    // What the chart shows, in words, for a screen reader.
    skillTrend->setAccessibleName(tr("Your skill, game by game"));
    skillTrend->setAccessibleDescription(
        moving.isEmpty()
            ? tr("No game's skill is worked out yet.")
            : tr("Points lost per choice: %1 in your latest game, %2 on average over "
                 "your latest ones, %3 over all your games.")
                  .arg(hundredthsText(pentaro::hundredthsOf(points.back().y())),
                       hundredthsText(pentaro::hundredthsOf(moving.back().y())),
                       statistics.averageSkill
                           ? hundredthsText(pentaro::hundredthsOf(*statistics.averageSkill))
                           : QString(noFigure)));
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
    histogramCounts_ = statistics.histogram;
    histogramBinWidth_ = statistics.histogramBinWidth;
    fitHistogram();
}

int StatisticsWindow::histogramBars(int highestScore) const
{
    // As many bars as the plot has room for their labels side by side.
    // The plot is the view less the count axis on its left and the
    // margins: taken from the view, which is laid out before the chart is.
    const QFontMetrics metrics(bandAxis_->labelsFont());
    const int label =
        metrics.horizontalAdvance(QString::number(highestScore)) + tk::pixels(look.labelGap);
    const int countAxis = tk::pixels(look.countAxisWidth);
    return std::clamp((histogram->width() - countAxis) / label, 1, look.histogramBars);
}

void StatisticsWindow::fitHistogram()
{
    // Only the bands from the lowest score to the highest, a few bands to a
    // bar when there are more than the labels have room for (one long game
    // far above the rest), so that every bar's label can be read.
    const std::vector<int>& counts = histogramCounts_;
    const auto first = std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; });
    QStringList bands;
    QList<qreal> games;
    int most = 0;
    int width = histogramBinWidth_;
    if (first != counts.end()) {
        const int firstBin = int(first - counts.begin());
        const int endBin = int(last.base() - counts.begin());
        const int bars = histogramBars(endBin * histogramBinWidth_);
        const int perBar = (endBin - firstBin + bars - 1) / bars;
        width *= perBar;
        // Bars start at multiples of their width.
        for (int bar = firstBin / perBar; bar * perBar < endBin; ++bar) {
            int inBar = 0;
            for (int bin = bar * perBar; bin < std::min((bar + 1) * perBar, endBin); ++bin)
                inBar += counts[std::size_t(bin)];
            bands.append(QString::number(bar * width));
            games.append(inBar);
            most = std::max(most, inBar);
        }
    }
    if (bandAxis_->categories() == bands && bands_->count() == games.size())
        return; // as shown: a resize that changes nothing
    bands_->remove(0, bands_->count());
    bands_->append(games);
    bandAxis_->setCategories(bands);
    bandAxis_->setTitleText(tr("Final score (each bar from the score shown, %1 wide)").arg(width));
    const int step = wholeStep(std::max(most, 1), look.axisTicks / 2);
    const int top = (std::max(most, 1) + step - 1) / step * step;
    setWholeTicks(*countAxis_, 0, top, look.axisTicks / 2);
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

qint64 StatisticsWindow::chosenOfTopTen() const
{
    const QList<QTableWidgetItem*> selected = topTen->selectedItems();
    return selected.isEmpty()
               ? 0
               : topTen->item(selected.first()->row(), 0)->data(Qt::UserRole).toLongLong();
}

void StatisticsWindow::reviewSelected()
{
    review(chosenOfTopTen());
}

void StatisticsWindow::reviewListed()
{
    const QModelIndexList rows = allGames->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        review(games_->gameId(rows.first().row()));
}

void StatisticsWindow::review(qint64 gameId)
{
    if (gameId == 0)
        return;
    // A game that cannot be read is not reviewed as an empty one (the store
    // has told the player why).
    storage::StoredRows<pentaro::JournalEntry> journal = store_.journalOf(gameId);
    if (!journal.readFailed())
        windows_.openStoredReview(std::move(journal), gameId);
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before the chart draws at its new size (the form takes its size only
    // as it is shown).
    if (watched == histogram && event->type() == QEvent::Resize && !histogramCounts_.empty())
        fitHistogram();
    return tk::Form::eventFilter(watched, event);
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
