// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics window: how the player's games have gone. It shows the
// games played and finished, the best, average and median final scores and
// what best play averages beside them, the ten best games (one of them can
// be reviewed), every finished game's score in the order they were played,
// and how the final scores are spread. It reads the store each time it is
// opened; with no finished game it says so instead of drawing empty charts.
#pragma once

#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QGridLayout;
class QLineSeries;
class QValueAxis;
class QVBoxLayout;
QT_END_NAMESPACE

namespace storage {
class GameStore;
struct GameStatistics;
} // namespace storage

namespace screens {
class BestPlay;
class HistoryWindows;
} // namespace screens

namespace history {

class StatisticsWindow : public tk::Form {
    Q_OBJECT
public:
    // The program, best play, the store and the windows outlive this one;
    // reviews are opened through `windows`.
    StatisticsWindow(tk::Program& program, screens::BestPlay& bestPlay, storage::GameStore& store,
                     screens::HistoryWindows& windows);
    ~StatisticsWindow() override;

    // Reads the store afresh and shows the window. Best play's average is
    // shown at once if it is known, and otherwise as soon as it is.
    void open();

protected:
    void closeBox() override;
    // Escape closes the window, as Close does.
    bool keyPress(QChar key) override;

private:
    // The parts of the window, made once by the constructor in this order,
    // each to the window's look: the figures (their labels set), the ten best
    // games and the Review button, the column holding both, the two charts,
    // and the pages (the figures and charts, or the "No games yet" page).
    QGridLayout* buildFigures();
    void buildTopTen();
    QVBoxLayout* buildLeftColumn();
    QVBoxLayout* buildCharts();
    void buildPages(QVBoxLayout* left, QVBoxLayout* charts);
    // The charts' series and axes, made once; each opening gives them data.
    void buildScoresChart();
    void buildHistogram();
    void showSummary(const storage::GameStatistics& statistics);
    void showTopTen(const storage::GameStatistics& statistics);
    void showScores(const storage::GameStatistics& statistics);
    void showHistogram(const storage::GameStatistics& statistics);
    // Best play's average in its label and as a line on the scores chart.
    void showBestPlay();
    // The score axis from 0 to past the highest score and best play's average.
    void fitScoreAxis();
    void reviewSelected();
    // What a screen reader hears as the window comes up: the figures; and
    // each chart's numbers as its description.
    void tellFigures();
    void describeCharts(const storage::GameStatistics& statistics);

    screens::BestPlay& bestPlay_;
    storage::GameStore& store_;
    screens::HistoryWindows& windows_;
    QStackedWidget* pages = nullptr;
    QLabel* noGames = nullptr; // the page shown instead of the charts
    QLabel* played = nullptr;
    QLabel* finished = nullptr;
    QLabel* best = nullptr;
    QLabel* average = nullptr;
    QLabel* median = nullptr;
    QLabel* bestPlay = nullptr; // best play's average, or that it is being worked out
    QTableWidget* topTen = nullptr;
    QPushButton* review = nullptr;
    QPushButton* closeButton = nullptr;
    QChartView* scores = nullptr;    // each finished game's score, game by game
    QChartView* histogram = nullptr; // how many games ended in each band of scores
    QLineSeries* gameScores_ = nullptr;
    QLineSeries* yourAverage_ = nullptr;
    QLineSeries* bestPlayLine_ = nullptr;
    QValueAxis* gameAxis_ = nullptr;
    QValueAxis* scoreAxis_ = nullptr;
    QBarSet* bands_ = nullptr;
    QBarCategoryAxis* bandAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
    int gamesOnChart_ = 0;
    double highestOnChart_ = 0;
};

} // namespace history
