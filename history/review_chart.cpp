// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_chart.h"

#include "history/chart_axes.h"
#include "screens/points_text.h"

#include <QChart>
#include <QCoreApplication>
#include <QImage>
#include <QLegendMarker>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace history {

using pentaro::ChoiceClass;

namespace {

struct ClassLook {
    const char* name;
    QColor mark;
    QColor row;
    // The classes differ by the marks' shapes as well as by colour, for a
    // player who cannot tell the colours apart (triangles are the luck's).
    QScatterSeries::MarkerShape shape;
};

// By ChoiceClass.
const std::array<ClassLook, pentaro::choiceClassCount> classLooks = {{
    {QT_TRANSLATE_NOOP("history::ReviewChart", "Best play"), QColor(40, 140, 60),
     QColor(255, 255, 255), QScatterSeries::MarkerShapeCircle},
    {QT_TRANSLATE_NOOP("history::ReviewChart", "Small slip"), QColor(215, 170, 0),
     QColor(255, 244, 190), QScatterSeries::MarkerShapeCircle},
    {QT_TRANSLATE_NOOP("history::ReviewChart", "Mistake"), QColor(235, 120, 0),
     QColor(255, 215, 170), QScatterSeries::MarkerShapeRectangle},
    {QT_TRANSLATE_NOOP("history::ReviewChart", "Serious mistake"), QColor(200, 20, 20),
     QColor(255, 180, 180), QScatterSeries::MarkerShapeRotatedRectangle},
}};

const ClassLook& lookOf(ChoiceClass c)
{
    return classLooks[static_cast<std::size_t>(c)];
}

constexpr qreal markSize = 10.0;
constexpr int linePenWidth = 2;
// Room above and below the line, in points of score.
constexpr double scoreMargin = 10.0;
constexpr double choicesPerTick = 5;
constexpr qreal luckMarkSize = 12.0;
const QColor luckyColour(0, 110, 40);
const QColor unluckyColour(170, 0, 0);

// A triangle pointing up (a very lucky roll) or down (a very unlucky one):
// told apart by shape, not only by colour.
QImage triangle(bool up, const QColor& colour)
{
    const int size = int(luckMarkSize);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    const qreal top = 0.5;
    const qreal bottom = size - 0.5;
    const QPolygonF shape = up ? QPolygonF{{size / 2.0, top}, {bottom, bottom}, {top, bottom}}
                               : QPolygonF{{top, top}, {bottom, top}, {size / 2.0, bottom}};
    painter.drawPolygon(shape);
    return image;
}

QScatterSeries* makeLuckSeries(QChart& chart, const QString& name, bool up, const QColor& colour)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerSize(luckMarkSize);
    series->setColor(colour);
    series->setLightMarker(triangle(up, colour));
    chart.addSeries(series);
    return series;
}

} // namespace

QColor classMarkColour(ChoiceClass c)
{
    return lookOf(c).mark;
}

QColor classRowColour(ChoiceClass c)
{
    return lookOf(c).row;
}

QString className(ChoiceClass c)
{
    return QCoreApplication::translate("history::ReviewChart", lookOf(c).name);
}

QScatterSeries::MarkerShape classMarkShape(ChoiceClass c)
{
    return lookOf(c).shape;
}

bool isCostly(ChoiceClass c)
{
    return c != ChoiceClass::BestPlay;
}

ReviewChart::ReviewChart(QWidget* parent)
    : QChartView(parent)
    , line_(new QLineSeries)
    , lucky_(nullptr)
    , unlucky_(nullptr)
    , xAxis_(new QValueAxis)
    , yAxis_(new QValueAxis)
{
    setObjectName(QStringLiteral("chart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    writeInTheLanguageShown(*chart);
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    line_->setName(tr("Expected final score"));
    QPen pen(QColor(30, 70, 160));
    pen.setWidth(linePenWidth);
    line_->setPen(pen);
    chart->addSeries(line_);
    for (std::size_t c = 0; c < marks_.size(); ++c) {
        auto* series = new QScatterSeries;
        const auto choiceClass = static_cast<ChoiceClass>(c);
        series->setName(className(choiceClass));
        series->setColor(classMarkColour(choiceClass));
        series->setBorderColor(classMarkColour(choiceClass).darker(130));
        series->setMarkerSize(markSize);
        series->setMarkerShape(classMarkShape(choiceClass));
        chart->addSeries(series);
        marks_[c] = series;
    }
    //: The chart's legend, one of five entries on a line: keep it short.
    lucky_ = makeLuckSeries(*chart, tr("Very lucky roll"), true, luckyColour);
    //: The chart's legend, one of five entries on a line: keep it short.
    unlucky_ = makeLuckSeries(*chart, tr("Very unlucky roll"), false, unluckyColour);
    xAxis_->setTitleText(tr("Choice"));
    xAxis_->setLabelFormat(QLatin1String(wholeNumberFormat));
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(choicesPerTick);
    yAxis_->setTitleText(tr("Expected final score"));
    yAxis_->setLabelFormat(QLatin1String(wholeNumberFormat));
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    // Best play's choices are the line itself, which the axis names.
    chart->legend()->markers(marks_[0]).front()->setVisible(false);
    chart->legend()->markers(line_).front()->setVisible(false);
    // The legend shows each class's mark as the chart draws it.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    setChart(chart);
    setAccessibleName(tr("Expected final score along the game"));
    // Reached by Tab, so that a screen reader reads the chart's numbers.
    setFocusPolicy(Qt::TabFocus);
}

void ReviewChart::clear()
{
    setAccessibleDescription({});
    line_->clear();
    for (QScatterSeries* series : marks_)
        series->clear();
    lucky_->clear();
    unlucky_->clear();
}

const QScatterSeries* ReviewChart::luckMarks(pentaro::RollFortune fortune) const
{
    return fortune == pentaro::RollFortune::VeryUnlucky ? unlucky_ : lucky_;
}

void ReviewChart::mousePressEvent(QMouseEvent* event)
{
    QChartView::mousePressEvent(event);
    const qsizetype points = line_->count();
    if (event->button() != Qt::LeftButton || points < 2)
        return;
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    // The points at the ends stand on the plot's edges: a hand's breadth
    // round the plot still counts.
    const qreal reach = markSize;
    if (!chart()->plotArea().adjusted(-reach, -reach, reach, reach).contains(at))
        return;
    // Point i is the expectation after decision i; the start goes with the
    // first choice shown.
    const auto nearest = qsizetype(std::lround(chart()->mapToValue(at, line_).x()));
    const qsizetype first = qsizetype(firstDecision_) + 1;
    emit decisionClicked(int(std::clamp(nearest, first, points - 1)) - 1);
}

const QScatterSeries* ReviewChart::marks(ChoiceClass c) const
{
    return marks_[static_cast<std::size_t>(c)];
}

void ReviewChart::plot(const pentaro::GameReview& review, std::size_t firstDecision)
{
    clear();
    firstDecision_ = firstDecision;
    const std::vector<double> line = review.expectationLine();
    for (std::size_t i = 0; i < line.size(); ++i)
        line_->append(double(i), line[i]);
    std::optional<std::size_t> lastRoll;
    for (std::size_t i = firstDecision; i < review.decisions.size(); ++i) {
        const pentaro::Decision& d = review.decisions[i];
        if (!d.forced && isCostly(d.choiceClass))
            marks_[static_cast<std::size_t>(d.choiceClass)]->append(double(i + 1), d.expectedAfter);
        if (d.rollIndex >= review.rolls.size() || lastRoll == d.rollIndex)
            continue;
        lastRoll = d.rollIndex;
        const pentaro::RollLuck& roll = review.rolls[d.rollIndex];
        if (roll.fortune == pentaro::RollFortune::VeryLucky)
            lucky_->append(double(i + 1), d.expectedBefore);
        else if (roll.fortune == pentaro::RollFortune::VeryUnlucky)
            unlucky_->append(double(i + 1), d.expectedBefore);
    }
    // The line and the luck marks, which stand off it where a roll was
    // followed by a costly choice.
    auto [low, high] = std::minmax_element(line.begin(), line.end());
    double lowest = *low;
    double highest = *high;
    for (const QScatterSeries* series : {lucky_, unlucky_}) {
        for (const QPointF& mark : series->points()) {
            lowest = std::min(lowest, mark.y());
            highest = std::max(highest, mark.y());
        }
    }
    xAxis_->setRange(0, double(line.size() - 1));
    yAxis_->setRange(std::floor((lowest - scoreMargin) / 10) * 10,
                     std::ceil((highest + scoreMargin) / 10) * 10);
    yAxis_->applyNiceNumbers();
    setAccessibleDescription(inWords(review));
}

QString ReviewChart::inWords(const pentaro::GameReview& review) const
{
    QStringList text{tr("Expected final score %1 at the start, %2 at the end.")
                         .arg(screens::oneDecimal(review.expectedAtStart))
                         .arg(review.finalScore)};
    // The marks as plotted, each series by the numbers of its choices.
    const auto listed = [&text](const QScatterSeries& series) {
        QStringList choices;
        for (const QPointF& point : series.points())
            choices << QString::number(std::lround(point.x()));
        if (!choices.isEmpty())
            text << tr("%1 at choice %2.", nullptr, int(choices.size()))
                        .arg(series.name(), QLocale().createSeparatedList(choices));
    };
    for (const ChoiceClass c : {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious})
        listed(*marks(c));
    listed(*lucky_);
    listed(*unlucky_);
    return text.join(u' ');
}

} // namespace history
