// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review's chart: the expected final score along a game's choices, from
// best play's expectation before the first roll to the final score, with
// each costly choice marked in the colour of its class and each very lucky
// or very unlucky roll marked by a triangle pointing up or down. A click
// anywhere on the plot selects the choice nearest it. The colours of the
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
    // after decision i (1-based). Choices before `firstDecision` (a practice
    // game's, played in the game it came from) are on the line, unmarked.
    void plot(const pentaro::GameReview& review, std::size_t firstDecision = 0);
    void clear();

    const QLineSeries* expectation() const { return line_; }
    const QScatterSeries* marks(pentaro::ChoiceClass c) const;
    // Very lucky rolls and very unlucky ones: each at the choice the roll
    // dealt, at the expectation once the dice had landed.
    const QScatterSeries* luckMarks(pentaro::RollFortune fortune) const;

signals:
    // The plot was clicked: the index (0-based) of the decision nearest.
    void decisionClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The chart's numbers in words, its description for a screen reader:
    // where the expectation starts and ends, then each series of marks as
    // plotted, by the numbers of its choices.
    QString inWords(const pentaro::GameReview& review) const;

    QLineSeries* line_;
    // By class; best play's stays empty and out of the legend.
    std::array<QScatterSeries*, pentaro::choiceClassCount> marks_{};
    QScatterSeries* lucky_;
    QScatterSeries* unlucky_;
    std::size_t firstDecision_ = 0;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
};

} // namespace history
