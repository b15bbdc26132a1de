// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_chart.h"

#include "screens/points_text.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace history {

using pentaro::ChoiceClass;

namespace {

struct ClassLook {
    const char* name;
    QColor mark;
    QColor row;
    // The classes differ by the marks' shapes as well as by colour, for a
    // player who cannot tell the colours apart.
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
     QColor(255, 180, 180), QScatterSeries::MarkerShapeTriangle},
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
    , xAxis_(new QValueAxis)
    , yAxis_(new QValueAxis)
{
    setObjectName(QStringLiteral("chart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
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
        connect(series, &QScatterSeries::clicked, this,
                [this](const QPointF& at) { emit decisionClicked(int(std::lround(at.x())) - 1); });
    }
    xAxis_->setTitleText(tr("Choice"));
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(choicesPerTick);
    yAxis_->setTitleText(tr("Expected final score"));
    yAxis_->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    // Best play's choices are the line itself.
    chart->legend()->markers(marks_[0]).front()->setVisible(false);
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
}

const QScatterSeries* ReviewChart::marks(ChoiceClass c) const
{
    return marks_[static_cast<std::size_t>(c)];
}

void ReviewChart::plot(const pentaro::GameReview& review)
{
    clear();
    const std::vector<double> line = review.expectationLine();
    for (std::size_t i = 0; i < line.size(); ++i)
        line_->append(double(i), line[i]);
    for (std::size_t i = 0; i < review.decisions.size(); ++i) {
        const pentaro::Decision& d = review.decisions[i];
        if (isCostly(d.choiceClass))
            marks_[static_cast<std::size_t>(d.choiceClass)]->append(double(i + 1), d.expectedAfter);
    }
    const auto [low, high] = std::minmax_element(line.begin(), line.end());
    xAxis_->setRange(0, double(line.size() - 1));
    yAxis_->setRange(std::floor((*low - scoreMargin) / 10) * 10,
                     std::ceil((*high + scoreMargin) / 10) * 10);
    yAxis_->applyNiceNumbers();
    setAccessibleDescription(textOf(review));
}

QString ReviewChart::textOf(const pentaro::GameReview& review)
{
    QStringList text{tr("Expected final score %1 at the start, %2 at the end.")
                         .arg(screens::oneDecimal(review.expectedAtStart))
                         .arg(review.finalScore)};
    for (const ChoiceClass c :
         {ChoiceClass::SmallSlip, ChoiceClass::Mistake, ChoiceClass::Serious}) {
        QStringList choices;
        for (std::size_t i = 0; i < review.decisions.size(); ++i) {
            if (review.decisions[i].choiceClass == c)
                choices << QString::number(i + 1);
        }
        if (!choices.isEmpty())
            text << tr("%1 at choice %2.", nullptr, int(choices.size()))
                        .arg(className(c), QLocale().createSeparatedList(choices));
    }
    return text.join(u' ');
}

} // namespace history
