// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A generator, a clock and a wall clock whose every value the test chooses.
#pragma once

#include "core/game_journal.h"
#include "core/game_state.h"

#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace pentaro::testing {

// Hands out the queued values in order; once they run out it repeats the
// last one (0 if none was ever queued). Records every reseed.
class ScriptedRandom final : public RandomSource {
public:
    void queue(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    // Queues the u that rolls each face given, in order.
    void queueFaces(std::initializer_list<int> faces)
    {
        for (const int face : faces)
            values_.push_back((face - 1 + 0.5) / 6.0);
    }
    // The same from digits, "62114" for 6, 2, 1, 1, 4.
    void queueFaceDigits(std::string_view faces)
    {
        for (const char face : faces)
            values_.push_back((face - '1' + 0.5) / 6.0);
    }
    double next() override
    {
        ++draws;
        if (!values_.empty()) {
            last_ = values_.front();
            values_.pop_front();
        }
        return last_;
    }
    void reseed(double seed) override { seeds.push_back(seed); }
    std::size_t pending() const { return values_.size(); }

    int draws = 0;
    std::vector<double> seeds;

private:
    std::deque<double> values_;
    double last_ = 0.0;
};

class ScriptedClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return now; }
    float now = 43200.25f;
};

// The journal's time: stands still unless the test moves it, or steps by
// `step` milliseconds on each reading.
class ScriptedWallClock final : public WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override
    {
        const std::int64_t at = now;
        now += step;
        return at;
    }
    mutable std::int64_t now = 1'767'225'600'000; // 2026-01-01 00:00 UTC
    std::int64_t step = 0;
};

} // namespace pentaro::testing
