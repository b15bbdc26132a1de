// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics window: how the player's games have gone. It shows the
// games played and finished, the best, average and median final scores and
// what best play averages beside them, the average skill figure, the ten
// best games, every finished game's score and skill figure in the order
// they were played (with the skill's moving average), how the final scores
// are spread, and a list of all games sortable by date, score and skill;
// any game of either list can be reviewed. It reads the store's aggregates
// each time it is opened, so that it opens as fast over a hundred thousand
// games as over ten, and has the skill of games not yet reviewed worked
// out in the background (ReviewBackfill), filling in as it comes. With no
// finished game it says so instead of drawing empty charts.
#pragma once

#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <vector>

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QGridLayout;
class QLineSeries;
class QTableView;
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

class GameListModel;
class ReviewBackfill;

class StatisticsWindow : public tk::Form {
    Q_OBJECT
public:
    // The program, best play, the store and the windows outlive this one;
    // reviews are opened through `windows`.
    StatisticsWindow(tk::Program& program, screens::BestPlay& bestPlay, storage::GameStore& store,
                     screens::HistoryWindows& windows);
    ~StatisticsWindow() override;

    // Reads the store afresh and shows the window. Best play's average is
    // shown at once if it is known, and otherwise as soon as it is; the
    // skill of games not yet reviewed is worked out meanwhile.
    void open();
    // The games on a moving average of the skill chart's points: ten
    // points, each of one game or of a block of games.
    static constexpr int movingAveragePoints = 10;

protected:
    void closeBox() override;
    // Escape closes the window, as Close does.
    bool keyPress(QChar key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void buildSkillChart();
    void buildHistogram();
    QVBoxLayout* buildAllGames();
    // Reads the statistics and shows them (also as reviews come in).
    void showStatistics();
    void showSummary(const storage::GameStatistics& statistics);
    void showSkill(const storage::GameStatistics& statistics);
    void showTopTen(const storage::GameStatistics& statistics);
    void showScores(const storage::GameStatistics& statistics);
    void showSkillTrend(const storage::GameStatistics& statistics);
    void showHistogram(const storage::GameStatistics& statistics);
    // Draws the histogram's counts in as many bars as their labels have
    // room for.
    void fitHistogram();
    int histogramBars(int highestScore) const;
    // Best play's average in its label and as a line on the scores chart.
    void showBestPlay();
    // The score axis from 0 to past the highest score and best play's average.
    void fitScoreAxis();
    // The game chosen in the ten best (its id), or 0.
    qint64 chosenOfTopTen() const;
    void reviewSelected();
    void reviewListed();
    void review(qint64 gameId);
    // What a screen reader hears as the window comes up: the figures; and
    // each chart's numbers as its description (the skill chart's are
    // written with its points).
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
    QLabel* bestPlay = nullptr;      // best play's average, or that it is being worked out
    QLabel* skill = nullptr;         // the average skill figure and its band
    QLabel* skillProgress = nullptr; // how many games' skill is worked out
    QTableWidget* topTen = nullptr;
    QPushButton* reviewButton = nullptr;
    QTableView* allGames = nullptr; // every finished game (GameListModel)
    QPushButton* reviewListedButton = nullptr;
    QPushButton* closeButton = nullptr;
    QChartView* scores = nullptr;     // each finished game's score, game by game
    QChartView* histogram = nullptr;  // how many games ended in each band of scores
    QChartView* skillTrend = nullptr; // each finished game's skill, game by game
    QLineSeries* gameScores_ = nullptr;
    QLineSeries* yourAverage_ = nullptr;
    QLineSeries* bestPlayLine_ = nullptr;
    QValueAxis* gameAxis_ = nullptr;
    QValueAxis* scoreAxis_ = nullptr;
    QLineSeries* gameSkill_ = nullptr;
    QLineSeries* skillAverage_ = nullptr;
    QValueAxis* skillGameAxis_ = nullptr;
    QValueAxis* skillAxis_ = nullptr;
    QBarSet* bands_ = nullptr;
    QBarCategoryAxis* bandAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
    GameListModel* games_ = nullptr;
    ReviewBackfill* backfill_ = nullptr;
    std::vector<int> histogramCounts_; // by bands of histogramBinWidth_
    int histogramBinWidth_ = 0;
    int reviewsMissing_ = 0; // finished games whose review is not kept yet
    int gamesOnChart_ = 0;
    double highestOnChart_ = 0;
};

} // namespace history
