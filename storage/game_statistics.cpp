// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/game_statistics.h"

#include <algorithm>

namespace storage {

namespace {

// A sum of skill figures in hundredths, per game.
std::optional<double> skillPerGame(qint64 hundredthsSum, int games)
{
    // No game with a figure gives none rather than 0, which would read as perfect play; it also
    // keeps the division below from dividing by zero.
    if (games == 0)
        return std::nullopt;
    return double(hundredthsSum) / 100.0 / double(games);
}

} // namespace

GameStatistics statisticsOf(const StatisticsRows& rows)
{
    GameStatistics stats;
    // A failed read leaves every other field at its default, so callers must check readFailed
    // before taking the zeros as an empty history.
    if (!rows.problem.isEmpty()) {
        stats.readFailed = true;
        return stats;
    }
    stats.gamesPlayed = rows.gamesPlayed;
    qint64 scoreSum = 0;
    for (const ScoreBin& bin : rows.bins) {
        if (bin.games == 0)
            continue;
        stats.gamesFinished += bin.games;
        scoreSum += bin.scoreSum;
        // The histogram grows to the highest bin that has games, and bins skipped on the way count
        // 0: games in bins 0 and 3 alone give four entries.
        if (stats.histogram.size() <= std::size_t(bin.bin))
            stats.histogram.resize(std::size_t(bin.bin) + 1, 0);
        stats.histogram[std::size_t(bin.bin)] += bin.games;
    }
    // Past this point gamesFinished is a safe divisor; gamesPlayed is already set, so unfinished
    // games still count.
    if (stats.gamesFinished == 0)
        return stats;
    stats.averageScore = double(scoreSum) / double(stats.gamesFinished);
    stats.topTen = rows.topTen;
    stats.bestScore = rows.topTen.empty() ? 0 : rows.topTen.front().finalScore;
    // The median is the mean of the middle scores handed over: 210 and 220 give 215, a single
    // score gives itself.
    if (!rows.middle.empty()) {
        double sum = 0;
        for (const qint64 score : rows.middle)
            sum += double(score);
        stats.medianScore = sum / double(rows.middle.size());
    }
    stats.gamesPerPoint = rows.gamesPerBlock;
    qint64 skillSum = 0;
    int skillGames = 0;
    for (const TrendBlock& block : rows.trend) {
        if (block.games == 0)
            continue;
        // The point sits at the middle of its block: 10 games from number 11 give 11 + 9 / 2 =
        // 15.5, and a block of one gives its own number.
        stats.trend.push_back({.game = double(block.firstGame) + double(block.games - 1) / 2.0,
                               .games = block.games,
                               .score = double(block.scoreSum) / double(block.games),
                               .skill = skillPerGame(block.skillSum, block.skillGames)});
        skillGames += block.skillGames;
        skillSum += block.skillSum;
    }
    // Dividing the whole sum by all the games weights each game equally: sums of 100 over 1 game
    // and 600 over 3 give 1.75, where averaging the two blocks' figures would give 1.5.
    stats.averageSkill = skillPerGame(skillSum, skillGames);
    stats.reviewsKept = rows.reviewsKept;
    return stats;
}

} // namespace storage
