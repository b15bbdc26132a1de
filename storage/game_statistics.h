// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics of the player's games, worked out from the aggregates the
// store keeps (the back end only reads them): how many games were played
// and finished, the best, average and median final scores, the ten best
// games, the scores and skill figures game by game (or block by block of
// games, past trendPointsAtMost of them), and how the scores are spread.
#pragma once

#include "storage/store_backend.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace storage {

// A point of the charts game by game: one game, or a block of them.
struct TrendPoint {
    double game = 0;  // the game's number, or the middle of the block's
    int games = 1;    // games the point stands for
    double score = 0; // their average final score
    // Their average skill figure (points lost per choice), of those whose
    // review is kept; none when none is.
    std::optional<double> skill;
};

struct GameStatistics {
    bool readFailed = false; // the history could not be read: all else is empty
    int gamesPlayed = 0;     // every stored game (finished, abandoned, left, in progress)
    int gamesFinished = 0;
    qint64 bestScore = 0;    // over finished games; 0 when none
    double averageScore = 0; // over finished games
    double medianScore = 0;
    std::vector<GameSummary> topTen; // finished, best first, ties: earlier first
    // Every finished game in the order they finished, `gamesPerPoint` a point.
    std::vector<TrendPoint> trend;
    int gamesPerPoint = 1;
    // Counts of finished final scores in bins of `histogramBinWidth` from 0.
    std::vector<int> histogram;
    int histogramBinWidth = scoreBinWidth;
    // The finished games whose review is kept, and the average of their
    // skill figures (none when none has one: a game of forced choices only
    // has none).
    int reviewsKept = 0;
    std::optional<double> averageSkill;
};

// The statistics of these rows (a failed read: readFailed, nothing else).
GameStatistics statisticsOf(const StatisticsRows& rows);

} // namespace storage
