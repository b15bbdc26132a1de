// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Matches played without screens: every step through the rules and into the
// seat's journal, as the screens will play it. Computer seats take the
// match's own steps; a person's steps come from the test, here as a player
// who chooses as a level would, with noise the test seeds, so that two
// people can be made to choose alike (or not).
#pragma once

#include "core/computer_turn.h"
#include "core/journal_play.h"
#include "core/match.h"
#include "core/random_sources.h"
#include "core/strategy.h"

#include <QTest>

#include <climits>
#include <functional>
#include <vector>

namespace pentaro::testing {

// A person's next step at seat `seat` of the match.
using PersonPlay = std::function<ComputerStep(const Match&, int seat)>;

// A person who plays like the level, the noise of each turn seeded by the
// turn's number and `salt` alone: seats with equal salts choose alike in
// alike positions.
inline PersonPlay playsLike(const Strategy& strategy, ComputerLevel level, std::uint64_t salt)
{
    return [&strategy, level, salt](const Match& match, int seat) {
        const ComputerPlayer player(strategy, level);
        const auto turn = static_cast<std::uint64_t>(match.turnsPlayed(seat) + 1);
        return nextComputerStep(player, match.game(seat), splitMix64(salt ^ turn));
    };
}

// Rolls through the dealer of the seat in turn on the same dice, else
// through a seeded generator.
struct MatchTable {
    explicit MatchTable(std::uint64_t diceSeed)
        : random(diceSeed)
    {
    }
    class StillClock final : public Clock {
    public:
        float secondsSinceMidnight() const override { return 0.0f; }
    };
    MersenneRandom random;
    StillClock clock;
    GameState state{random, clock};
};

// Plays up to `steps` steps (all, to the end, by default); returns how many
// were played. A step the rules refuse fails the test.
inline int playMatch(Match& match, const Strategy& strategy, const PersonPlay& person,
                     MatchTable& table, int steps = INT_MAX)
{
    int played = 0;
    for (; played < steps; ++played) {
        const std::optional<int> seat = match.currentSeat();
        if (!seat)
            break;
        const ComputerStep step =
            match.seat(*seat).isComputer() ? *match.computerStep(strategy) : person(match, *seat);
        table.state.setDealer(match.dealer(*seat));
        if (!playStep(match.journal(*seat), table.state, step)) {
            QTest::qFail("the rules refused a step", __FILE__, __LINE__);
            break;
        }
    }
    return played;
}

} // namespace pentaro::testing
