// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The one record of play every screen shares: the five dice, the per-turn
// activation counters, the score sheet's opening mode and the category-12
// marker. Randomness and the time of day come in through RandomSource and
// Clock, so that tests can script every roll.
#pragma once

#include <array>
#include <cstdint>

namespace pentaro {

// A generator of uniform values in [0, 1) that can take a new seed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value u, 0 <= u < 1.
    virtual double next() = 0;
    // Mixes the seed into the current state: an equal seed never replays
    // numbers already drawn.
    virtual void reseed(double seed) = 0;
};

// The time of day as the game reads it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with their fraction.
    virtual float secondsSinceMidnight() const = 0;
};

// Deals the faces of a match played on the same dice for everyone: told
// which die it rolls, it gives that die's next face. Without one the state
// draws every face from its generator.
class DiceDealer {
public:
    virtual ~DiceDealer() = default;
    // The face (1..6) die k (1..5) comes up with.
    virtual std::int16_t dealDie(int die) = 0;
};

// GameState::sheetMode: the sheet opens to score the roll, or to be looked at.
inline constexpr int sheetViewing = 0;
inline constexpr int sheetScoring = 1;
// GameState::closed12 once category 12 has been scored 0: it takes nothing more.
inline constexpr int closed12Marker = 10;

// One mark per die, die 1 first: a marked die is rolled again.
using DiceMarks = std::array<bool, 5>;

class GameState {
public:
    // The generator and the clock must outlive the state.
    GameState(RandomSource& random, Clock& clock)
        : random_(&random)
        , clock_(&clock)
    {
    }

    // 1..6 once rolled, 0 before the first roll of the run.
    std::int16_t die1 = 0;
    std::int16_t die2 = 0;
    std::int16_t die3 = 0;
    std::int16_t die4 = 0;
    std::int16_t die5 = 0;
    // Activations of the first- and second-roll screens since the last
    // scoring or new game: only the first of a turn rolls or redraws.
    int firstRollCount = 0;
    int secondRollCount = 0;
    // How the score sheet opens: sheetScoring or sheetViewing.
    int sheetMode = 0;
    // closed12Marker once category 12 has been scored 0, else 0.
    int closed12 = 0;

    // Die k (1..5).
    std::int16_t die(int k) const;
    // The five dice, die 1 first.
    std::array<std::int16_t, 5> dice() const { return {die1, die2, die3, die4, die5}; }
    // Puts these faces on the five dice, die 1 first (a game read back).
    void setDice(const std::array<std::int16_t, 5>& faces);

    void reseedFromClock();
    // floor(u * 6) + 1 for the generator's next u.
    std::int16_t rollDie();
    // Rolls die 1 to die 5, in that order.
    void rollAllDice();
    // Rolls the marked dice in die order; the others keep their values.
    void rerollMarked(const DiceMarks& marks);
    // While a dealer is set (it must outlive that), rollAllDice and
    // rerollMarked take every face from it instead of rollDie(); reseeding
    // and rollDie() itself are unchanged. nullptr goes back to the generator.
    void setDealer(DiceDealer* dealer) { dealer_ = dealer; }
    DiceDealer* dealer() const { return dealer_; }
    // Counters, mode and category-12 marker back to 0; the dice stay.
    void resetGameState();

    // Where the turn stands, by the activation counters. A roll screen's
    // activation enters its stage: the counter goes up, and the answer is
    // true on the turn's first activation, the only one that rolls or
    // redraws.
    bool enterFirstRoll();
    bool enterSecondRoll();
    // A turn brought back with `rollsLeft` rolls again still allowed (a
    // stored game): the roll screens it has passed count as shown, so that
    // showing them again neither rolls nor redraws.
    void resumeTurn(int rollsLeft);
    // A scoring ends the turn: the next first-roll activation rolls.
    void endTurn();

private:
    std::int16_t& dieRef(int k);
    // Die k's face from the dealer when one is set, else rollDie().
    std::int16_t rollOrDeal(int k);

    RandomSource* random_;
    Clock* clock_;
    DiceDealer* dealer_ = nullptr;
};

} // namespace pentaro
