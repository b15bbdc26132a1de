// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The public face of the strategy: the situation of a game as the rules
// engine holds it, the solve of the whole game, and the advice on one
// position, read from the solved table. The work itself lives in the
// strategy's internals: dice_multisets (rolls and keeps), upper_totals (the
// upper total and its bonus), value_table (the table and the moves of
// scoring a category), turn_solver (one turn) and game_solver (every turn).
#include "core/strategy.h"

#include "core/dice_multisets.h"
#include "core/game_solver.h"
#include "core/turn_solver.h"
#include "core/usable_cpus.h"
#include "core/value_table.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace pentaro {

namespace {

bool isRolled(const Dice& dice)
{
    return std::all_of(dice.begin(), dice.end(), [](std::int16_t d) { return d >= 1 && d <= 6; });
}

// What scoring the category is worth: the points now plus the table's value
// of the situation after; nothing where the rules refuse it. The situation
// is as the table answers it.
std::optional<double> categoryValue(const ValueTable& table, const Situation& situation,
                                    int category, const Dice& dice)
{
    if (category == pentaroCategory)
        return pentaroValue(table, situation, isFiveOfAKind(dice), table.at(situation));
    if (situation.isFilled(category))
        return std::nullopt;
    return scoringValue(table, situation, category, categoryScore(category, dice));
}

// The preferred of two masks of equal value: fewer dice rolled, then the lower mask.
bool preferred(int mask, double value, int best, double bestValue)
{
    if (value != bestValue)
        return value > bestValue;
    const int dice = std::popcount(static_cast<unsigned>(mask));
    const int bestDice = std::popcount(static_cast<unsigned>(best));
    return dice < bestDice || (dice == bestDice && mask < best);
}

} // namespace

int rerollMask(const DiceMarks& marks)
{
    int mask = 0;
    for (std::size_t k = 0; k < marks.size(); ++k)
        mask |= marks[k] ? 1 << k : 0;
    return mask;
}

DiceMarks rerollMarks(int mask)
{
    DiceMarks marks{};
    for (std::size_t k = 0; k < marks.size(); ++k)
        marks[k] = (mask >> k & 1) != 0;
    return marks;
}

std::optional<double> RerollHint::cost(const DiceMarks& marks) const
{
    const std::optional<double>& chosen = value[static_cast<std::size_t>(rerollMask(marks))];
    return chosen ? std::optional<double>(bestValue - *chosen) : std::nullopt;
}

std::optional<double> CategoryHint::cost(int category) const
{
    if (category < 1 || category > categoryCount || !value[static_cast<std::size_t>(category)])
        return std::nullopt;
    return bestValue - *value[static_cast<std::size_t>(category)];
}

Situation Situation::of(const ScoreSheet& sheet, const GameState& state)
{
    Situation situation;
    for (int n = 1; n <= categoryCount; ++n) {
        if (!sheet.category(n).empty())
            situation.filled = static_cast<std::uint16_t>(situation.filled | categoryBit(n));
    }
    for (int n = 1; n <= 6; ++n)
        situation.upperTotal += static_cast<int>(
            std::min<std::int64_t>(cellValue(sheet.category(n)), upperBonusThreshold));
    situation.upperTotal = std::min(situation.upperTotal, upperBonusThreshold);
    if (!sheet.pentaro.empty())
        situation.box = state.closed12 == closed12Marker ? PentaroBox::Closed : PentaroBox::Holding;
    return situation;
}

bool Situation::gameOver() const
{
    for (int n = 1; n <= categoryCount; ++n) {
        if (!isFilled(n))
            return false;
    }
    return true;
}

Strategy::Strategy(unsigned threads)
{
    const auto start = std::chrono::steady_clock::now();
    if (threads == 0)
        threads = usableCpuCount();
    diceMultisets(); // built here, not racing in the threads
    upperTotals();
    auto table = std::make_shared<ValueTable>();
    stats_.situationsSolved = GameSolver(*table, threads).run();
    stats_.threads = threads;
    stats_.tableBytes = table->bytes();
    table_ = std::move(table);
    stats_.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Strategy::expectedFreshGame() const
{
    return expectedAtTurnStart(Situation{});
}

double Strategy::expectedAtTurnStart(const Situation& situation) const
{
    if (situation.gameOver())
        return 0.0;
    return table_->at(ValueTable::tableSituation(situation));
}

double Strategy::expectedFromHere(const ScoreSheet& sheet, const GameState& state,
                                  int rollsLeft) const
{
    return rollsLeft <= 0 ? adviseCategory(sheet, state).bestValue
                          : adviseReroll(sheet, state, rollsLeft).bestValue;
}

RerollHint Strategy::adviseReroll(const ScoreSheet& sheet, const GameState& state,
                                  int rollsLeft) const
{
    return adviseReroll(Situation::of(sheet, state), state.dice(), rollsLeft);
}

CategoryHint Strategy::adviseCategory(const ScoreSheet& sheet, const GameState& state) const
{
    return adviseCategory(Situation::of(sheet, state), state.dice());
}

CategoryHint Strategy::adviseCategory(const Situation& situation, const Dice& dice) const
{
    CategoryHint hint;
    if (situation.gameOver() || !isRolled(dice))
        return hint;
    const Situation inTable = ValueTable::tableSituation(situation);
    for (int category = 1; category <= categoryCount; ++category) {
        const std::optional<double> value = categoryValue(*table_, inTable, category, dice);
        hint.value[static_cast<std::size_t>(category)] = value;
        if (value && (hint.best == 0 || *value > hint.bestValue)) {
            hint.best = category;
            hint.bestValue = *value;
        }
    }
    return hint;
}

RerollHint Strategy::adviseReroll(const Situation& situation, const Dice& dice, int rollsLeft) const
{
    RerollHint hint;
    hint.rollsLeft = std::clamp(rollsLeft, 0, 2);
    if (situation.gameOver() || !isRolled(dice))
        return hint;
    // Stopping is scoring the best category, as adviseCategory values it.
    hint.value[0] = adviseCategory(situation, dice).bestValue;
    if (hint.rollsLeft > 0) {
        SituationBlock<1> block;
        block.situations[0] = ValueTable::tableSituation(situation);
        block.selfValues[0] = table_->at(block.situations[0]);
        TurnSolver<1> solver(*table_);
        solver.setStopValues(block);
        solver.expectKeeps(); // every keep, with no roll after this one
        if (hint.rollsLeft == 2) {
            solver.bestKeeps();
            solver.expectKeeps();
        }
        const DiceMultisets& multisets = diceMultisets();
        for (int mask = 1; mask < 32; ++mask)
            hint.value[static_cast<std::size_t>(mask)] =
                solver.valueOf(multisets.idOf(countsOf(dice, mask)))[0];
    }
    int best = 0;
    for (int mask = 0; mask < 32; ++mask) {
        const std::optional<double>& value = hint.value[static_cast<std::size_t>(mask)];
        if (value && (mask == 0 || preferred(mask, *value, best, hint.bestValue))) {
            best = mask;
            hint.bestValue = *value;
        }
    }
    hint.best = rerollMarks(best);
    return hint;
}

} // namespace pentaro
