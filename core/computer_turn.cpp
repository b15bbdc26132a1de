// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/computer_turn.h"

#include "core/random_sources.h"

namespace pentaro {

namespace {

// The generator of one decision of the turn: the first and second roll's
// choice of dice (rollsLeft 2, 1) and the category (0) each have their own.
MersenneRandom decisionRandom(std::uint64_t turnSeed, int rollsLeft)
{
    return MersenneRandom(splitMix64(turnSeed ^ static_cast<std::uint64_t>(rollsLeft)));
}

// The tick to change next on the way from the ticks as they stand to the
// chosen ones, die 1 first; none once they agree.
std::optional<ComputerStep> nextTick(const DiceMarks& ticked, const DiceMarks& chosen)
{
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (ticked[k] != chosen[k])
            return ComputerStep{
                .kind = StepKind::Tick, .die = static_cast<int>(k) + 1, .ticked = chosen[k]};
    }
    return std::nullopt;
}

} // namespace

ComputerStep nextComputerStep(const ComputerPlayer& player, const ReplayedGame& game,
                              std::uint64_t turnSeed)
{
    const Situation situation = situationOf(game.sheet, game.closed12);
    switch (game.stage) {
    case TurnStage::NotStarted:
        return {.kind = StepKind::Roll};
    case TurnStage::FirstRoll:
    case TurnStage::SecondRoll: {
        MersenneRandom random = decisionRandom(turnSeed, game.rollsLeft);
        const DiceMarks chosen = player.chooseReroll(situation, game.dice, game.rollsLeft, random);
        if (rerollMask(chosen) == 0)
            return {.kind = StepKind::ScoreYourRoll};
        if (const std::optional<ComputerStep> tick = nextTick(game.marks, chosen))
            return *tick;
        return {.kind = StepKind::RollAgain};
    }
    case TurnStage::Scoring:
        break;
    }
    MersenneRandom random = decisionRandom(turnSeed, 0);
    return {.kind = StepKind::Score,
            .category = player.chooseCategory(situation, game.dice, random)};
}

} // namespace pentaro
