// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Finished games of a chosen final score, as journals the store keeps: for
// tests and benchmarks that need a store with known games in it. Each game
// is a NewGame and then, for each of the thirteen categories, a roll and a
// scoring of dice chosen so that the categories add up to the score asked
// for; the rules (replay) confirm it.
#pragma once

#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "storage/game_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pentaro::testing {

// The lowest and highest final scores finishedGame() can make: the chance
// alone at its least without five of a kind, and every category at its most
// without the upper bonus (the upper cells kept under 63).
inline constexpr int lowestStoredScore = 6;
inline constexpr int highestStoredScore = 294;

// The first dice (not five of a kind, except for category 12's 50) that
// score `points` in `category`; none when no such dice exist.
inline std::optional<Dice> findDice(int category, int points)
{
    static std::map<std::pair<int, int>, std::optional<Dice>> found;
    const auto key = std::make_pair(category, points);
    if (const auto known = found.find(key); known != found.end())
        return known->second;
    Dice dice{};
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int rest = code;
        for (auto& face : dice) {
            face = std::int16_t(rest % 6 + 1);
            rest /= 6;
        }
        const bool five = isFiveOfAKind(dice);
        if (categoryScore(category, dice) == points && five == (category == 12 && points == 50))
            return found[key] = dice;
    }
    return found[key] = std::nullopt;
}

// What each category scores in a game of that final score, by category
// number (index 0 unused).
inline std::array<int, 14> categoryPoints(int finalScore)
{
    if (finalScore < lowestStoredScore || finalScore > highestStoredScore)
        throw std::invalid_argument("no stored game has that score");
    std::array<int, 14> points{};
    int rest = finalScore - lowestStoredScore; // the chance keeps at least 5
    for (const auto& [category, value] :
         std::initializer_list<std::pair<int, int>>{{12, 50}, {11, 40}, {10, 30}, {9, 25}}) {
        if (rest >= value) {
            points[std::size_t(category)] = value;
            rest -= value;
        }
    }
    // Three and four of a kind: the dice's sum, as much of the rest as some
    // dice give.
    for (const int category : {7, 8}) {
        int take = std::min(rest, 29);
        while (take > 0 && !findDice(category, take))
            --take;
        points[std::size_t(category)] = take;
        rest -= take;
    }
    int upper = 0;
    for (int face = 6; face >= 1; --face) {
        int count = 4;
        while (count > 0 && (face * count > rest || upper + face * count > 62))
            --count;
        points[std::size_t(face)] = face * count;
        upper += face * count;
        rest -= face * count;
    }
    points[13] = lowestStoredScore + rest;
    if (points[13] > 30 || !findDice(13, points[13]))
        throw std::invalid_argument("no stored game has that score");
    return points;
}

// A finished game of that final score, its entries a second apart from
// `startMs`.
inline std::vector<JournalEntry> finishedGame(int finalScore, std::int64_t startMs)
{
    const std::array<int, 14> points = categoryPoints(finalScore);
    std::vector<JournalEntry> game;
    std::int64_t at = startMs;
    game.push_back({.action = PlayAction::NewGame, .atMs = at});
    for (int category = 1; category <= 13; ++category) {
        const Dice dice = findDice(category, points[std::size_t(category)]).value();
        game.push_back(
            {.action = PlayAction::Roll, .atMs = at += 1000, .dice = dice, .rollsLeft = 2});
        game.push_back(
            {.action = PlayAction::Stop, .atMs = at += 1000, .dice = dice, .rollsLeft = 2});
        game.push_back({.action = PlayAction::Score,
                        .atMs = at += 1000,
                        .dice = dice,
                        .choice = std::to_string(category),
                        .category = category,
                        .points = points[std::size_t(category)]});
    }
    return game;
}

// Records each game's entries into the store, as a program playing them would.
inline void record(storage::GameStore& store, const std::vector<JournalEntry>& game)
{
    for (const JournalEntry& entry : game)
        store.recorded(entry);
}

} // namespace pentaro::testing
