// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/game_state.h"

#include <cmath>

namespace pentaro {

namespace {

// Lets the five separate fields be reached by number; the order must stay die 1 to die 5.
constexpr std::array<std::int16_t GameState::*, 5> dieFields = {
    &GameState::die1, &GameState::die2, &GameState::die3, &GameState::die4, &GameState::die5};

std::size_t dieIndex(int k)
{
    // Clamps k so that the index stays inside dieFields: 0 gives die 1, 9 gives die 5.
    return static_cast<std::size_t>(k < 1 ? 0 : k > 5 ? 4 : k - 1);
}

} // namespace

std::int16_t GameState::die(int k) const
{
    return this->*dieFields[dieIndex(k)];
}

std::int16_t& GameState::dieRef(int k)
{
    return this->*dieFields[dieIndex(k)];
}

void GameState::setDice(const std::array<std::int16_t, 5>& faces)
{
    for (int k = 1; k <= 5; ++k)
        dieRef(k) = faces[static_cast<std::size_t>(k - 1)];
}

void GameState::reseedFromClock()
{
    random_->reseed(clock_->secondsSinceMidnight());
}

std::int16_t GameState::rollDie()
{
    // For example, u = 0.5 gives floor(3.0) + 1 = 4.
    const double u = random_->next();
    // A generator that strays to 1.0 or below 0 still yields a face.
    const int face = static_cast<int>(std::floor(u * 6.0)) + 1;
    return static_cast<std::int16_t>(face < 1 ? 1 : face > 6 ? 6 : face);
}

std::int16_t GameState::rollOrDeal(int k)
{
    // With a dealer set, no number is drawn from the generator, and the dealt face is held to
    // 1..6.
    if (!dealer_)
        return rollDie();
    const std::int16_t face = dealer_->dealDie(k);
    return static_cast<std::int16_t>(face < 1 ? 1 : face > 6 ? 6 : face);
}

void GameState::rollAllDice()
{
    for (int k = 1; k <= 5; ++k)
        dieRef(k) = rollOrDeal(k);
}

void GameState::rerollMarked(const DiceMarks& marks)
{
    for (int k = 1; k <= 5; ++k) {
        // Unmarked dice draw nothing, so marking dice 2 and 5 uses up just two faces, die 2's
        // first.
        if (marks[static_cast<std::size_t>(k - 1)])
            dieRef(k) = rollOrDeal(k);
    }
}

void GameState::resetGameState()
{
    endTurn();
    sheetMode = 0;
    closed12 = 0;
}

bool GameState::enterFirstRoll()
{
    // Counts repeat activations too: the second call makes it 2 and answers false until endTurn
    // clears it.
    firstRollCount += 1;
    return firstRollCount <= 1;
}

bool GameState::enterSecondRoll()
{
    secondRollCount += 1;
    return secondRollCount <= 1;
}

void GameState::resumeTurn(int rollsLeft)
{
    firstRollCount = 1;
    // With 2 rolls left the next enterSecondRoll still answers true; with 1 or 0 it answers false.
    secondRollCount = rollsLeft < 2 ? 1 : 0;
}

void GameState::endTurn()
{
    firstRollCount = 0;
    secondRollCount = 0;
}

} // namespace pentaro
