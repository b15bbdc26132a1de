// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/computer_player.h"

#include "core/dice_multisets.h"
#include "core/game_journal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pentaro {

namespace {

// The table's length comes from computerLevels. A surplus row does not compile, but a missing one
// would be silently filled with zeros and an empty id, so a new level needs its row here too.
struct LevelTraits {
    ComputerLevel level;
    std::string_view id;
    double temperature;
    double averageScore;
};

// Each level's identifier, temperature and average, named here once. The
// temperatures are calibrated so that the averages stand clearly apart; the
// averages are bench/opponents_bench's over 10,000 games, to be measured
// again whenever a temperature or the strategy changes.
constexpr std::array<LevelTraits, computerLevels.size()> levelTraits = {{
    {ComputerLevel::Beginner, "beginner", 3.0, 179.1},
    {ComputerLevel::Casual, "casual", 1.5, 217.9},
    {ComputerLevel::Strong, "strong", 0.75, 240.2},
    {ComputerLevel::BestPlay, "best-play", 0.0, 252.6},
}};

// A value found in no row is treated as the last row, best play, whose temperature of 0 means no
// random draw.
const LevelTraits& traitsOf(ComputerLevel level)
{
    const auto found = std::find_if(levelTraits.begin(), levelTraits.end(),
                                    [level](const LevelTraits& t) { return t.level == level; });
    return found == levelTraits.end() ? levelTraits.back() : *found;
}

// The choice is a reroll mask or a category number, depending on which decision filled the list.
struct Option {
    int choice = 0;
    double value = 0.0;
};

// Up to 32 alternatives, in a fixed order: the draw is reproducible.
struct Options {
    std::array<Option, 32> items{};
    std::size_t size = 0;

    // There is no bounds check: 32 places are enough for every reroll mask, and categories need
    // only 13.
    void add(int choice, double value) { items[size++] = {choice, value}; }
};

// The alternative whose share of the softmax weights u (0 <= u < 1) falls
// in; the weights are exp((value - best) / temperature).
int softmaxPick(const Options& options, double temperature, double u)
{
    // At least one option is required, and a temperature above 0. Measuring from the best value
    // makes the largest weight exactly 1, so the exponentials cannot overflow and the sum is never
    // 0.
    double best = options.items[0].value;
    for (std::size_t i = 1; i < options.size; ++i)
        best = std::max(best, options.items[i].value);
    std::array<double, 32> weights{};
    double sum = 0.0;
    for (std::size_t i = 0; i < options.size; ++i) {
        weights[i] = std::exp((options.items[i].value - best) / temperature);
        sum += weights[i];
    }
    // With values 100 and 98.5 at temperature 1.5 the weights are 1 and about 0.368. A u of 0.5
    // gives 0.684 and picks the first; a u of 0.8 gives 1.094, which passes the first and picks
    // the second.
    double point = u * sum;
    // The last option is not tested but taken by default, so a remainder left by rounding still
    // gives a valid choice.
    for (std::size_t i = 0; i + 1 < options.size; ++i) {
        if (point < weights[i])
            return options.items[i].choice;
        point -= weights[i];
    }
    return options.items[options.size - 1].choice;
}

} // namespace

std::string_view levelId(ComputerLevel level)
{
    return traitsOf(level).id;
}

std::optional<ComputerLevel> levelOfId(std::string_view id)
{
    for (const LevelTraits& t : levelTraits) {
        if (t.id == id)
            return t.level;
    }
    return std::nullopt;
}

// Compares against the known levels before yielding one, so a stored number that matches none
// never becomes a ComputerLevel.
std::optional<ComputerLevel> levelOfNumber(int number)
{
    for (const LevelTraits& t : levelTraits) {
        if (static_cast<int>(t.level) == number)
            return t.level;
    }
    return std::nullopt;
}

double levelTemperature(ComputerLevel level)
{
    return traitsOf(level).temperature;
}

double levelAverageScore(ComputerLevel level)
{
    return traitsOf(level).averageScore;
}

// The dice are left at zero because the strategy is handed the real ones separately when it is
// asked for advice.
Situation situationOf(const ScoreSheet& sheet, int closed12)
{
    const ReplayedState replayed(Dice{}, closed12);
    return Situation::of(sheet, replayed.state);
}

ComputerPlayer::ComputerPlayer(const Strategy& strategy, ComputerLevel level)
    : strategy_(&strategy)
    , level_(level)
{
}

DiceMarks ComputerPlayer::chooseReroll(const Situation& situation, const Dice& dice, int rollsLeft,
                                       RandomSource& random) const
{
    const RerollHint hint = strategy_->adviseReroll(situation, dice, rollsLeft);
    const double temperature = levelTemperature(level_);
    // Best play leaves here without touching the generator, and softmaxPick is spared a division
    // by zero.
    if (temperature <= 0.0)
        return hint.best;
    // One alternative per set of dice kept: the lowest mask that keeps it.
    Options options;
    std::array<std::size_t, 32> keptKeys{};
    for (int mask = 0; mask < 32; ++mask) {
        const std::optional<double>& value = hint.value[static_cast<std::size_t>(mask)];
        if (!value)
            continue;
        // With 3 3 5 1 6, rolling either 3 again keeps the same four faces. Listed twice, that one
        // alternative would get double weight in the draw.
        const std::size_t kept = DiceMultisets::keyOf(countsOf(dice, mask));
        // Only the filled part of keptKeys is searched; the entries beyond it are still zero and
        // must not be taken for real keys.
        const auto seen = keptKeys.begin() + static_cast<std::ptrdiff_t>(options.size);
        if (std::find(keptKeys.begin(), seen, kept) != seen)
            continue;
        // The key goes in before add raises options.size, which keeps keptKeys and the options in
        // step.
        keptKeys[options.size] = kept;
        options.add(mask, *value);
    }
    if (options.size == 0)
        return {};
    return rerollMarks(softmaxPick(options, temperature, random.next()));
}

int ComputerPlayer::chooseCategory(const Situation& situation, const Dice& dice,
                                   RandomSource& random) const
{
    const CategoryHint hint = strategy_->adviseCategory(situation, dice);
    const double temperature = levelTemperature(level_);
    // A best of 0 means there is no category to offer. Returning it here also keeps an empty list
    // away from softmaxPick.
    if (temperature <= 0.0 || hint.best == 0)
        return hint.best;
    Options options;
    for (int category = 1; category <= categoryCount; ++category) {
        if (const std::optional<double>& value = hint.value[static_cast<std::size_t>(category)])
            options.add(category, *value);
    }
    return softmaxPick(options, temperature, random.next());
}

} // namespace pentaro
