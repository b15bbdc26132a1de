// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/game_review.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
    d.forced = std::all_of(d.alternatives.begin(), d.alternatives.end(),
                           [](const Alternative& a) { return tenthsOf(a.cost) == 0; });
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

// Walks a game's journal entry by entry, replaying it through the rules, and
// gathers the review: each choice, each roll, and the expected final score
// along the game (the line) from which each roll's luck is measured.
class Reviewer {
public:
    explicit Reviewer(const Strategy& strategy)
        : strategy_(strategy)
    {
        review_.expectedAtStart = strategy.expectedFreshGame();
        line_ = review_.expectedAtStart;
    }

    void take(const JournalEntry& entry)
    {
        const ReplayedGame before = current_;
        std::optional<Decision> decision;
        switch (entry.action) {
        case PlayAction::Roll:
            ++turn_;
            break;
        case PlayAction::Reroll:
        case PlayAction::Stop:
            decision = rerollDecision(entry, turn_, before, strategy_);
            break;
        case PlayAction::Score:
            decision = categoryDecision(entry, turn_, before, strategy_);
            break;
        default:
            break;
        }
        if (decision) {
            decision->entry = played_.size();
            add(std::move(*decision));
        }
        played_.push_back(entry);
        current_ = replay(played_);
        if (entry.action == PlayAction::Roll && !current_.finished)
            addRoll(1, allDice);
        else if (entry.action == PlayAction::Reroll && onRollScreen(before.stage))
            addRoll(3 - current_.rollsLeft, rerollMask(entry.marks));
    }

    GameReview finish()
    {
        review_.finalScore = cellValue(current_.sheet.gt);
        review_.luck =
            static_cast<double>(review_.finalScore) - review_.expectedAtStart + review_.totalCost;
        review_.unplayedLuck += static_cast<double>(review_.finalScore) - line_;
        return std::move(review_);
    }

private:
    static constexpr int allDice = 31;

    void add(Decision d)
    {
        d.rollIndex = review_.rolls.empty() ? 0 : review_.rolls.size() - 1;
        // Nothing between a roll and the choice on its dice moves the line
        // in a journal in the rules' order; whatever does is no roll's luck.
        review_.unplayedLuck += d.expectedBefore - line_;
        line_ = d.expectedAfter;
        review_.totalCost += d.cost;
        if (d.forced)
            ++review_.forcedCount;
        else
            ++review_.countOf[static_cast<std::size_t>(d.choiceClass)];
        review_.decisions.push_back(std::move(d));
    }

    // The roll just replayed, valued with best play from the dice it left.
    void addRoll(int roll, int rolled)
    {
        const Position at(current_);
        RollLuck r;
        r.turn = turn_;
        r.roll = roll;
        r.dice = current_.dice;
        r.rolled = rolled;
        r.expectedBefore = line_;
        r.expectedAfter = static_cast<double>(cellValue(current_.sheet.gt)) +
                          strategy_.expectedFromHere(current_.sheet, at.state, current_.rollsLeft);
        r.luck = r.expectedAfter - r.expectedBefore;
        r.fortune = fortuneOf(r.luck);
        line_ = r.expectedAfter;
        review_.rolls.push_back(r);
    }

    const Strategy& strategy_;
    GameReview review_;
    std::vector<JournalEntry> played_;
    ReplayedGame current_;
    int turn_ = 0;
    double line_ = 0.0; // the expected final score as the game stands
};

} // namespace

Tenths tenthsOf(double points)
{
    return std::llround(points * 10.0);
}

ChoiceClass classOfShownCost(Tenths cost)
{
    // The limits in tenths: a cost written "1.0" is 10 tenths, not under
    // smallSlipLimit.
    const double tenths = static_cast<double>(cost);
    if (tenths < bestPlayTolerance * 10.0)
        return ChoiceClass::BestPlay;
    if (tenths < smallSlipLimit * 10.0)
        return ChoiceClass::SmallSlip;
    if (tenths < seriousMistakeLimit * 10.0)
        return ChoiceClass::Mistake;
    return ChoiceClass::Serious;
}

ChoiceClass classOfCost(double cost)
{
    return classOfShownCost(tenthsOf(cost));
}

RollFortune fortuneOf(double luck)
{
    const double tenths = static_cast<double>(tenthsOf(luck));
    if (tenths >= notableLuck * 10.0)
        return RollFortune::VeryLucky;
    if (tenths <= -notableLuck * 10.0)
        return RollFortune::VeryUnlucky;
    return RollFortune::Ordinary;
}

ShownSplit shownSplit(std::int64_t finalScore, double expectedAtStart, double totalCost)
{
    ShownSplit split;
    split.finalScore = finalScore * 10;
    split.expected = tenthsOf(expectedAtStart);
    split.cost = tenthsOf(totalCost);
    split.luck = split.finalScore - split.expected + split.cost;
    return split;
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
    Reviewer reviewer(strategy);
    for (const JournalEntry& entry : game)
        reviewer.take(entry);
    return reviewer.finish();
}

Tenths shownValue(const Decision& decision, const Alternative& alternative)
{
    return tenthsOf(decision.bestValue) - tenthsOf(alternative.cost);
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
