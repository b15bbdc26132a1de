// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Best play, worked out in advance. The strategy solves the whole game once:
// for every situation between turns it holds the points still to come under
// best play, and from that table it advises any position within a turn:
// which dice to roll again, which category to score, and what every
// alternative is worth, so that the game can tell the player what a choice
// cost. Every value counts only points not yet on the sheet (the upper bonus
// and the 100-point five-of-a-kind bonuses included).
#pragma once

#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pentaro {

// Category 12 as far as the rest of the game is concerned.
enum class PentaroBox : std::uint8_t {
    Open,    // empty: five of a kind scores 50 there, anything else 0
    Holding, // holds a score: each further five of a kind adds 100 and fills nothing
    Closed,  // scored 0: it takes nothing more
};

// All that matters of a game between turns.
struct Situation {
    // Bit n-1 is set when category n (1..13) is filled. Category 12 is told
    // by box alone; its bit is ignored.
    std::uint16_t filled = 0;
    // The sum of the six upper cells, capped at the bonus threshold 63.
    int upperTotal = 0;
    PentaroBox box = PentaroBox::Open;

    // The situation of a game as the rules engine holds it: a cell is filled
    // once it holds text, and category 12 holds a score while it is filled
    // and not closed.
    static Situation of(const ScoreSheet& sheet, const GameState& state);
    // The bit of category n (1..13) in filled.
    static constexpr unsigned categoryBit(int category) { return 1u << (category - 1); }
    bool isFilled(int category) const
    {
        if (category == pentaroCategory)
            return box != PentaroBox::Open;
        return category >= 1 && category <= categoryCount && (filled & categoryBit(category));
    }
    // Every category filled: no turn is left.
    bool gameOver() const;
};

// Advice before a roll again. Masks number the choices: bit k-1 set rolls
// die k again; mask 0 rolls nothing and scores now.
struct RerollHint {
    int rollsLeft = 0;
    // The dice to roll again; none marked means stop and score.
    DiceMarks best{};
    // Expected points still to come with best play from this position.
    double bestValue = 0.0;
    // The expected points still to come after each choice, played best from
    // then on. Only mask 0 has a value when no roll is left; all are empty
    // when the game is over or the dice are not rolled yet.
    std::array<std::optional<double>, 32> value{};

    // How much less the choice is expected to score than best play; empty
    // where the choice is not open.
    std::optional<double> cost(const DiceMarks& marks) const;
};

// Advice on the category to score.
struct CategoryHint {
    // Category number 1..13; 0 when nothing can be scored (game over, or
    // dice not rolled yet).
    int best = 0;
    double bestValue = 0.0;
    // By category number (index 0 unused): the points the choice adds to
    // the grand total now plus the expected points still to come after it.
    // Empty exactly where scoreCategory would refuse the category.
    std::array<std::optional<double>, 14> value{};

    // How much less the category is expected to score than the best; empty
    // where the rules refuse it.
    std::optional<double> cost(int category) const;
};

// What solving the table cost.
struct SolveStats {
    double seconds = 0.0; // wall clock
    unsigned threads = 0;
    std::size_t tableBytes = 0;
    std::size_t situationsSolved = 0; // solved directly, not copied
};

// The mask of a set of marks (bit k-1 for die k) and back.
int rerollMask(const DiceMarks& marks);
DiceMarks rerollMarks(int mask);

class ValueTable;

class Strategy {
public:
    // Solves the whole game, on the given number of threads (0: one per CPU
    // the process may run on, see core/usable_cpus.h). Takes about a third
    // of a second on two cores. Copies share the solved table.
    explicit Strategy(unsigned threads = 0);

    // Expected final score of a game not yet begun.
    double expectedFreshGame() const;
    // Expected points still to come from the start of a turn. A situation
    // with an upper total that no dice can give for its filled upper cells
    // is answered as for the nearest total below that can.
    double expectedAtTurnStart(const Situation& situation) const;
    // Expected points still to come with best play from this position,
    // rollsLeft (0..2) rolls again still allowed in the turn.
    double expectedFromHere(const ScoreSheet& sheet, const GameState& state, int rollsLeft) const;

    RerollHint adviseReroll(const ScoreSheet& sheet, const GameState& state, int rollsLeft) const;
    CategoryHint adviseCategory(const ScoreSheet& sheet, const GameState& state) const;
    // The same for a situation and dice given directly.
    RerollHint adviseReroll(const Situation& situation, const Dice& dice, int rollsLeft) const;
    CategoryHint adviseCategory(const Situation& situation, const Dice& dice) const;

    const SolveStats& stats() const { return stats_; }

private:
    std::shared_ptr<const ValueTable> table_;
    SolveStats stats_;
};

} // namespace pentaro
