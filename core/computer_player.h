// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The computer opponents: players of graded strength built on the strategy.
// "Best play" always makes the strategy's choice; each weaker level chooses
// among the open alternatives at random, an alternative's chance growing
// with its value as the strategy reckons it (a softmax with the level's
// temperature, in points), so that a costly mistake is rarer than a small
// one and the weaker the level, the more often it errs.
#pragma once

#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "core/strategy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pentaro {

// The integer values are stored with a match's seats; never renumber them.
enum class ComputerLevel : std::uint8_t {
    Beginner = 0, // a newcomer can beat it
    Casual = 1,
    Strong = 2, // a good player finds it hard
    BestPlay = 3,
};

// Every level, weakest first.
inline constexpr std::array<ComputerLevel, 4> computerLevels = {
    ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Strong, ComputerLevel::BestPlay};

// The level's stable identifier ("beginner", "casual", "strong",
// "best-play"): what the windows translate into the level's name and what a
// setting may keep. Read back by levelOfId; anything else names no level.
std::string_view levelId(ComputerLevel level);
std::optional<ComputerLevel> levelOfId(std::string_view id);
// Whether the value is one of the levels (a stored number read back).
std::optional<ComputerLevel> levelOfNumber(int number);

// The level's temperature in points of expected final score: 0 for best
// play; an alternative costing this much against the best is e (2.718...)
// times less likely to be chosen than the best.
double levelTemperature(ComputerLevel level);

// The level's average final score, as measured over 10,000 games: what the
// setup window shows beside the level's name.
double levelAverageScore(ComputerLevel level);

// The situation of a game from its sheet and category-12 marker.
Situation situationOf(const ScoreSheet& sheet, int closed12);

class ComputerPlayer {
public:
    // The strategy must outlive the player.
    ComputerPlayer(const Strategy& strategy, ComputerLevel level);

    ComputerLevel level() const { return level_; }

    // The dice to roll again, rollsLeft (1 or 2) rolls again still allowed;
    // none marked: stop and score. Below best play it draws one value from
    // the generator; rolling again dice that show the same faces counts as
    // one alternative. The dice must be rolled and a category open.
    DiceMarks chooseReroll(const Situation& situation, const Dice& dice, int rollsLeft,
                           RandomSource& random) const;
    // The category (1..13) to score the dice in, one the rules take. Below
    // best play it draws one value from the generator.
    int chooseCategory(const Situation& situation, const Dice& dice, RandomSource& random) const;

private:
    const Strategy* strategy_;
    ComputerLevel level_;
};

} // namespace pentaro
