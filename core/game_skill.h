// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// How well a game was played, in one figure: the points of expected final
// score the player's choices lost per decision that was theirs to make
// (forced ones left out), with the share of those decisions at best play,
// for the game as a whole and by kind of decision, and a band that names
// the figure. The summary gathers what the history keeps of each finished
// game's review, so that statistics need not review every game again.
#pragma once

#include "core/game_review.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace pentaro {

// The skill shown by a set of unforced decisions.
struct SkillFigure {
    int decisions = 0;       // unforced decisions
    int atBestPlay = 0;      // of them, those classed as best play
    double pointsLost = 0.0; // the sum of their costs

    // Points lost per decision: the skill figure, 0 for best play. 0
    // without decisions.
    double lostPerDecision() const;
    // The share of the decisions at best play, 0..1; 1 without decisions.
    double shareAtBestPlay() const;
};

// The skill figure as the windows write it: a whole number of hundredths of
// a point per decision, the nearest (halves away from zero).
using Hundredths = std::int64_t;
Hundredths hundredthsOf(double pointsPerDecision);

// What a game's skill figure says of the play, best first. The values are
// kept nowhere (the store keeps the identifier); the names are the windows'
// to give, in the player's language.
enum class SkillBand : std::uint8_t {
    Perfect,  // every unforced decision at best play
    Expert,   // under about 4 points a game lost to best play
    Strong,   // under about 10
    Good,     // under about 20
    Fair,     // under about 40
    Learning, // under about 75
    Beginner, // more: many choices far from best play
};
inline constexpr int skillBandCount = 7;

struct SkillBandLimit {
    SkillBand band;
    // Stable: what the store keeps, and what the windows look up their
    // translated name by.
    std::string_view id;
    // The band holds for a figure, as written (two decimals), under this
    // many points per decision. Perfect has no limit of its own: it is a
    // game of best play only, whose figure is under Expert's limit.
    double below;
};

// A whole game has about 38 unforced decisions; the limits are the points
// a game lost to best play in the bands' names above, per decision, at
// round figures. Measured (bench/skill_bench): best play is Perfect; best
// play with noise of 0.5 points on the values it compares mostly Expert,
// with noise of 1 point Strong or Good, 2 points Fair, 4 points Learning;
// a newcomer's rule of thumb (keep the commonest face, score what scores
// most now) and random choices are Beginners.
inline constexpr std::array<SkillBandLimit, skillBandCount> skillBands = {{
    {SkillBand::Perfect, "perfect", 0.0},
    {SkillBand::Expert, "expert", 0.10},
    {SkillBand::Strong, "strong", 0.25},
    {SkillBand::Good, "good", 0.50},
    {SkillBand::Fair, "fair", 1.00},
    {SkillBand::Learning, "learning", 2.00},
    {SkillBand::Beginner, "beginner", std::numeric_limits<double>::infinity()},
}};

std::string_view skillBandId(SkillBand band);
// The band of a stored identifier; none for one no band has.
std::optional<SkillBand> skillBandFromId(std::string_view id);
// The band of a figure; none without unforced decisions.
std::optional<SkillBand> skillBandOf(const SkillFigure& figure);

// What the history keeps of a finished game's review.
struct ReviewSummary {
    std::int64_t finalScore = 0;
    double expectedAtStart = 0.0;
    double totalCost = 0.0;
    double luck = 0.0; // finalScore = expectedAtStart - totalCost + luck
    int forcedDecisions = 0;
    SkillFigure overall;    // every unforced decision
    SkillFigure rerolls;    // which dice to roll again (or none)
    SkillFigure categories; // which category to score
    // skillBandOf(overall) when summarised.
    std::optional<SkillBand> band;

    // The split as the window writes it (see ShownSplit).
    ShownSplit shownSplit() const
    {
        return pentaro::shownSplit(finalScore, expectedAtStart, totalCost);
    }
};

ReviewSummary summarise(const GameReview& review);

} // namespace pentaro
