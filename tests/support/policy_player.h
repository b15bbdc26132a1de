// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Whole games played through the rules engine on seeded dice by a player
// that takes every choice from the coach's values: best play itself, best
// play with noise on the values it compares (a weaker player, the more so
// the louder the noise), a newcomer's rule of thumb (keep the most common
// face, score what scores most now), or any open choice at random. The journal they
// leave is what the game would keep of the same play, for a review to read.
#pragma once

#include "core/category_scoring.h"
#include "core/game_journal.h"
#include "core/random_sources.h"
#include "core/strategy.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pentaro::testing {

struct PlayerStyle {
    enum Kind : std::uint8_t { Best, Noisy, RuleOfThumb, Random };
    Kind kind = Best;
    // Noisy: the standard deviation, in points, of the normal noise added
    // to each alternative's value before the player takes the highest.
    double noise = 0.0;
};

class PolicyPlayer {
public:
    PolicyPlayer(const Strategy& strategy, PlayerStyle style, std::uint64_t seed)
        : strategy_(strategy)
        , style_(style)
        , dice_(seed)
        , choices_(seed ^ 0x9e3779b97f4a7c15u)
    {
    }

    // One game from its NewGame to the last scoring, or left unfinished
    // after `scorings` of them.
    std::vector<JournalEntry> playGame(int scorings = std::numeric_limits<int>::max())
    {
        GameJournal journal(clock_);
        GameState state(dice_, noon_);
        ScoreSheet sheet;
        journal.newGame();
        for (int scored = 0; scored < scorings && !sheet.isComplete(); ++scored)
            playTurn(journal, state, sheet);
        return journal.currentGame();
    }

private:
    class StillWallClock final : public WallClock {
    public:
        std::int64_t millisecondsSinceEpoch() const override { return 1'767'225'600'000; }
    };
    class NoonClock final : public Clock {
    public:
        float secondsSinceMidnight() const override { return 43200.0f; }
    };

    void playTurn(GameJournal& journal, GameState& state, ScoreSheet& sheet)
    {
        state.rollAllDice();
        journal.rolled(state);
        for (int rollsLeft = 2; rollsLeft > 0; --rollsLeft) {
            const RerollHint hint = strategy_.adviseReroll(sheet, state, rollsLeft);
            const int mask = style_.kind == PlayerStyle::RuleOfThumb
                                 ? notTheCommonestFace(state.dice())
                                 : choose(hint.value, rerollMask(hint.best));
            if (mask == 0) {
                journal.stopped(state, rollsLeft);
                break;
            }
            const DiceMarks marks = rerollMarks(mask);
            state.rerollMarked(marks);
            journal.rerolled(state, marks, rollsLeft - 1);
        }
        const CategoryHint hint = strategy_.adviseCategory(sheet, state);
        const int category = style_.kind == PlayerStyle::RuleOfThumb
                                 ? mostPointsNow(hint, state.dice())
                                 : choose(hint.value, hint.best);
        const std::int64_t before = cellValue(sheet.gt);
        const std::string choice = std::to_string(category);
        scoreCategory(choice, state, sheet);
        sheet.recomputeTotals();
        journal.scored(state, choice, category, cellValue(sheet.gt) - before);
    }

    // The dice that do not show the face most of them show (the higher of
    // two as common); none once all five show it.
    static int notTheCommonestFace(const Dice& dice)
    {
        std::array<int, 7> count{};
        for (const std::int16_t face : dice)
            ++count[static_cast<std::size_t>(face)];
        int commonest = 6;
        for (int face = 6; face >= 1; --face) {
            if (count[static_cast<std::size_t>(face)] > count[static_cast<std::size_t>(commonest)])
                commonest = face;
        }
        int mask = 0;
        for (std::size_t k = 0; k < dice.size(); ++k)
            mask |= dice[k] != commonest ? 1 << k : 0;
        return mask;
    }

    // The open category that scores most for these dice (the lowest of
    // equals).
    static int mostPointsNow(const CategoryHint& hint, const Dice& dice)
    {
        int chosen = 0;
        int most = -1;
        for (int category = 1; category <= categoryCount; ++category) {
            if (!hint.value[static_cast<std::size_t>(category)])
                continue;
            const int points = categoryScore(category, dice);
            if (points > most) {
                most = points;
                chosen = category;
            }
        }
        return chosen;
    }

    // The index of the alternative the style takes among the open ones.
    template <std::size_t N> int choose(const std::array<std::optional<double>, N>& value, int best)
    {
        if (style_.kind == PlayerStyle::Best)
            return best;
        std::vector<int> open;
        for (std::size_t i = 0; i < N; ++i) {
            if (value[i])
                open.push_back(static_cast<int>(i));
        }
        if (style_.kind == PlayerStyle::Random)
            return open[choices_() % open.size()];
        std::normal_distribution<double> noise(0.0, style_.noise);
        int chosen = best;
        double highest = -1e300;
        for (const int i : open) {
            const double seen = *value[static_cast<std::size_t>(i)] + noise(choices_);
            if (seen > highest) {
                highest = seen;
                chosen = i;
            }
        }
        return chosen;
    }

    const Strategy& strategy_;
    PlayerStyle style_;
    MersenneRandom dice_;
    std::mt19937_64 choices_;
    StillWallClock clock_;
    NoonClock noon_;
};

} // namespace pentaro::testing
