// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Seeded games shared among every core: what the benchmarks that play many
// games through the rules engine run them on.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// The score of each of games 0..count-1, game i played as play(i), the
// games spread over every core.
template <typename Play> std::vector<double> scoresOnEveryCore(int count, const Play& play)
{
    std::vector<double> scores(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < count;)
            scores[static_cast<std::size_t>(i)] =
                static_cast<double>(play(static_cast<std::uint64_t>(i)));
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return scores;
}
