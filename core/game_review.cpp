// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/game_review.h"

#include <algorithm>
#include <bit>

namespace pentaro {

namespace {

// The rules' state at a replayed position: its dice and category-12 marker.
struct Position : ReplayedState {
    explicit Position(const ReplayedGame& game)
        : ReplayedState(game.dice, game.closed12)
    {
    }
};

// Best first; among equal values the order best play itself prefers: for
// rerolls fewer dice, then the lower mask; for categories the lower number.
bool rankedBefore(DecisionKind kind, const Alternative& a, const Alternative& b)
{
    if (a.value != b.value)
        return a.value > b.value;
    if (kind == DecisionKind::Reroll) {
        const int aDice = std::popcount(static_cast<unsigned>(a.choice));
        const int bDice = std::popcount(static_cast<unsigned>(b.choice));
        if (aDice != bDice)
            return aDice < bDice;
    }
    return a.choice < b.choice;
}

template <std::size_t N>
std::vector<Alternative> ranked(DecisionKind kind,
                                const std::array<std::optional<double>, N>& value, double bestValue)
{
    std::vector<Alternative> out;
    for (std::size_t choice = 0; choice < N; ++choice) {
        if (value[choice])
            out.push_back({static_cast<int>(choice), *value[choice], bestValue - *value[choice]});
    }
    std::sort(out.begin(), out.end(), [kind](const Alternative& a, const Alternative& b) {
        return rankedBefore(kind, a, b);
    });
    return out;
}

// Fills in what follows from the values: cost, class and expectations.
void settle(Decision& d, double bestValue, double chosenValue)
{
    d.bestValue = bestValue;
    d.chosenValue = chosenValue;
    d.cost = bestValue - chosenValue;
    d.choiceClass = classOfCost(d.cost);
    d.expectedBefore = static_cast<double>(d.pointsSoFar) + bestValue;
    d.expectedAfter = static_cast<double>(d.pointsSoFar) + chosenValue;
}

Decision startOf(DecisionKind kind, int turn, const ReplayedGame& before)
{
    Decision d;
    d.kind = kind;
    d.turn = turn;
    d.dice = before.dice;
    d.sheet = before.sheet;
    d.closed12 = before.closed12;
    d.pointsSoFar = cellValue(before.sheet.gt);
    return d;
}

// The choice of dice to roll again (a Reroll's marks, or none for a Stop)
// at the position before it; nothing where no such choice was open.
std::optional<Decision> rerollDecision(const JournalEntry& entry, int turn,
                                       const ReplayedGame& before, const Strategy& strategy)
{
    if (!onRollScreen(before.stage) || before.rollsLeft < 1)
        return std::nullopt;
    const Position at(before);
    const RerollHint hint = strategy.adviseReroll(before.sheet, at.state, before.rollsLeft);
    const int mask = entry.action == PlayAction::Reroll ? rerollMask(entry.marks) : 0;
    const std::optional<double> chosen = hint.value[static_cast<std::size_t>(mask)];
    if (!chosen)
        return std::nullopt;
    Decision d = startOf(DecisionKind::Reroll, turn, before);
    d.roll = 3 - before.rollsLeft;
    d.chosen = mask;
    d.best = rerollMask(hint.best);
    d.alternatives = ranked(DecisionKind::Reroll, hint.value, hint.bestValue);
    settle(d, hint.bestValue, *chosen);
    return d;
}

std::optional<Decision> categoryDecision(const JournalEntry& entry, int turn,
                                         const ReplayedGame& before, const Strategy& strategy)
{
    if (before.stage == TurnStage::NotStarted)
        return std::nullopt;
    const int category =
        entry.category != 0 ? entry.category : categoryNumber(entry.choice).value_or(0);
    const Position at(before);
    const CategoryHint hint = strategy.adviseCategory(before.sheet, at.state);
    if (category < 1 || category > categoryCount || !hint.value[static_cast<std::size_t>(category)])
        return std::nullopt;
    Decision d = startOf(DecisionKind::Category, turn, before);
    d.roll = 3 - before.rollsLeft;
    d.chosen = category;
    d.best = hint.best;
    d.points = entry.points;
    d.alternatives = ranked(DecisionKind::Category, hint.value, hint.bestValue);
    settle(d, hint.bestValue, *hint.value[static_cast<std::size_t>(category)]);
    return d;
}

} // namespace

ChoiceClass classOfCost(double cost)
{
    if (cost < bestPlayTolerance)
        return ChoiceClass::BestPlay;
    if (cost < smallSlipLimit)
        return ChoiceClass::SmallSlip;
    if (cost < seriousMistakeLimit)
        return ChoiceClass::Mistake;
    return ChoiceClass::Serious;
}

std::vector<double> GameReview::expectationLine() const
{
    std::vector<double> line{expectedAtStart};
    for (const Decision& d : decisions)
        line.push_back(d.expectedAfter);
    return line;
}

GameReview reviewGame(const std::vector<JournalEntry>& game, const Strategy& strategy)
{
    GameReview review;
    review.expectedAtStart = strategy.expectedFreshGame();
    std::vector<JournalEntry> played;
    played.reserve(game.size());
    int turn = 0;
    for (const JournalEntry& entry : game) {
        std::optional<Decision> decision;
        switch (entry.action) {
        case PlayAction::Roll:
            ++turn;
            break;
        case PlayAction::Reroll:
        case PlayAction::Stop:
            decision = rerollDecision(entry, turn, replay(played), strategy);
            break;
        case PlayAction::Score:
            decision = categoryDecision(entry, turn, replay(played), strategy);
            break;
        default:
            break;
        }
        if (decision) {
            review.totalCost += decision->cost;
            ++review.countOf[static_cast<std::size_t>(decision->choiceClass)];
            review.decisions.push_back(std::move(*decision));
        }
        played.push_back(entry);
    }
    review.finalScore = cellValue(replay(played).sheet.gt);
    review.luck =
        static_cast<double>(review.finalScore) - review.expectedAtStart + review.totalCost;
    return review;
}

std::vector<Alternative> shownAlternatives(const Decision& decision, std::size_t top)
{
    std::vector<Alternative> shown;
    for (const Alternative& a : decision.alternatives) {
        if (shown.size() < top || a.choice == decision.chosen)
            shown.push_back(a);
    }
    return shown;
}

} // namespace pentaro
