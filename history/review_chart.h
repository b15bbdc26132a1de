// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review's chart: the expected final score along a game's choices, from
// best play's expectation before the first roll to the final score, with
// each costly choice marked in the colour of its class. The colours of the
// classes live here too, for the rows of the review's table.
#pragma once

#include "core/game_review.h"

#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <array>

namespace history {

// A choice's class as the review shows it: the mark on the chart, the
// background of its row, and its name.
QColor classMarkColour(pentaro::ChoiceClass c);
QColor classRowColour(pentaro::ChoiceClass c);
QScatterSeries::MarkerShape classMarkShape(pentaro::ChoiceClass c);
QString className(pentaro::ChoiceClass c);
// Only best play goes unmarked.
bool isCostly(pentaro::ChoiceClass c);

class ReviewChart : public QChartView {
    Q_OBJECT
public:
    explicit ReviewChart(QWidget* parent);

    // Plots the review: point 0 is the start, point i the expectation just
    // after decision i (1-based).
    void plot(const pentaro::GameReview& review);
    void clear();

    const QLineSeries* expectation() const { return line_; }
    // The chart's numbers in words, for a screen reader: where the
    // expectation starts and ends, and the costly choices by class.
    static QString textOf(const pentaro::GameReview& review);
    const QScatterSeries* marks(pentaro::ChoiceClass c) const;

signals:
    // A mark was clicked: the decision's index, 0-based.
    void decisionClicked(int index);

private:
    QLineSeries* line_;
    // By class; best play's stays empty and out of the legend.
    std::array<QScatterSeries*, pentaro::choiceClassCount> marks_{};
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
};

} // namespace history
