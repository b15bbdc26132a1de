// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game's own generator and clock: a 64-bit Mersenne Twister whose
// reseed mixes the clock reading into its current state through SplitMix64,
// and the system's time of day.
#pragma once

#include "core/game_state.h"

#include <random>

namespace pentaro {

class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint64_t seed = 0x5eedu);
    double next() override;
    void reseed(double seed) override;

private:
    std::mt19937_64 engine_;
};

class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() const override;
};

// The SplitMix64 finaliser: spreads every input bit over the whole word.
std::uint64_t splitMix64(std::uint64_t x);

} // namespace pentaro
