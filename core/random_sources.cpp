// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/random_sources.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace pentaro {

std::uint64_t splitMix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

MersenneRandom::MersenneRandom(std::uint64_t seed)
    : engine_(splitMix64(seed))
{
}

double MersenneRandom::next()
{
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void MersenneRandom::reseed(double seed)
{
    // Drawing from the engine first makes the new seed depend on everything
    // drawn so far, so an equal clock reading continues somewhere new.
    const std::uint64_t current = engine_();
    engine_.seed(splitMix64(current ^ splitMix64(std::bit_cast<std::uint64_t>(seed))));
}

float SystemClock::secondsSinceMidnight() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    const std::tm* local = std::localtime(&whole);
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    const int seconds = local ? local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec : 0;
    return static_cast<float>(seconds + fraction);
}

} // namespace pentaro
