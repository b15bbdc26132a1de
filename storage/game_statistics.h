// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics of the player's games, worked out from the stored rows
// alone (the back end only reads them): how many games were played and
// finished, the best, average and median final scores, the ten best games,
// every finished score in the order the games ended, and how the scores are
// spread.
#pragma once

#include "storage/store_backend.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace storage {

struct GameStatistics {
    bool readFailed = false; // the history could not be read: all else is empty
    int gamesPlayed = 0;     // every stored game (finished, abandoned, left, in progress)
    int gamesFinished = 0;
    qint64 bestScore = 0;    // over finished games; 0 when none
    double averageScore = 0; // over finished games
    double medianScore = 0;
    std::vector<GameSummary> topTen; // finished, best first, ties: earlier first
    std::vector<std::pair<qint64, qint64>>
        finishedScoresOverTime; // (endedMs, score), in time order
    // Counts of finished final scores in bins of `histogramBinWidth` from 0.
    std::vector<int> histogram;
    int histogramBinWidth = 25;
};

// The statistics of these rows, whatever order the finished games come in
// (a failed read: readFailed, nothing else).
GameStatistics statisticsOf(const StatisticsRows& rows);

} // namespace storage
