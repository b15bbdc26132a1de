// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/game_statistics.h"

#include <algorithm>

namespace storage {

namespace {

constexpr std::size_t topTenSize = 10;

double medianOf(std::vector<qint64> scores)
{
    std::sort(scores.begin(), scores.end());
    const std::size_t mid = scores.size() / 2;
    return scores.size() % 2 ? double(scores[mid])
                             : (double(scores[mid - 1]) + double(scores[mid])) / 2;
}

} // namespace

GameStatistics statisticsOf(const StatisticsRows& rows)
{
    GameStatistics stats;
    if (!rows.problem.isEmpty()) {
        stats.readFailed = true;
        return stats;
    }
    stats.gamesPlayed = rows.gamesPlayed;
    std::vector<GameSummary> games = rows.finished;
    if (games.empty())
        return stats;
    std::sort(games.begin(), games.end(), [](const GameSummary& a, const GameSummary& b) {
        return std::pair(a.endedMs, a.id) < std::pair(b.endedMs, b.id);
    });
    stats.gamesFinished = int(games.size());
    std::vector<qint64> scores;
    scores.reserve(games.size());
    double sum = 0;
    for (const GameSummary& game : games) {
        stats.finishedScoresOverTime.emplace_back(game.endedMs, game.finalScore);
        scores.push_back(game.finalScore);
        sum += double(game.finalScore);
        const auto bin =
            std::size_t(std::max<qint64>(0, game.finalScore) / stats.histogramBinWidth);
        if (stats.histogram.size() <= bin)
            stats.histogram.resize(bin + 1, 0);
        ++stats.histogram[bin];
    }
    stats.averageScore = sum / double(scores.size());
    stats.bestScore = *std::max_element(scores.begin(), scores.end());
    stats.medianScore = medianOf(std::move(scores));
    // Best first; among equal scores the one that ended first (the games are
    // in the order they ended now, and a stable sort keeps it).
    std::stable_sort(games.begin(), games.end(), [](const GameSummary& a, const GameSummary& b) {
        return a.finalScore > b.finalScore;
    });
    games.resize(std::min(games.size(), topTenSize));
    stats.topTen = std::move(games);
    return stats;
}

} // namespace storage
