// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/game_skill.h"

#include <algorithm>
#include <cmath>

namespace pentaro {

namespace {

// Expects an unforced decision: summarise filters first, then calls this twice for each one, so
// overall holds the sum of rerolls and categories.
void count(SkillFigure& figure, const Decision& d)
{
    ++figure.decisions;
    if (d.choiceClass == ChoiceClass::BestPlay)
        ++figure.atBestPlay;
    figure.pointsLost += d.cost;
}

} // namespace

double SkillFigure::lostPerDecision() const
{
    return decisions > 0 ? pointsLost / decisions : 0.0;
}

double SkillFigure::shareAtBestPlay() const
{
    // Both counts are ints, so without the cast 19 of 38 would divide to 0, not 0.5.
    return decisions > 0 ? static_cast<double>(atBestPlay) / decisions : 1.0;
}

Hundredths hundredthsOf(double pointsPerDecision)
{
    return std::llround(pointsPerDecision * 100.0);
}

std::string_view skillBandId(SkillBand band)
{
    // Indexes by the enum's value, so skillBands must list its rows in the order SkillBand
    // declares them.
    return skillBands[static_cast<std::size_t>(band)].id;
}

std::optional<SkillBand> skillBandFromId(std::string_view id)
{
    const auto found = std::find_if(skillBands.begin(), skillBands.end(),
                                    [id](const SkillBandLimit& b) { return b.id == id; });
    if (found == skillBands.end())
        return std::nullopt;
    return found->band;
}

std::optional<SkillBand> skillBandOf(const SkillFigure& figure)
{
    // Must come before the next test, where 0 == 0 would make an empty figure Perfect.
    if (figure.decisions == 0)
        return std::nullopt;
    // Goes by the count, since choices classed as best play can still carry small costs that add
    // up.
    if (figure.atBestPlay == figure.decisions)
        return SkillBand::Perfect;
    // Compared in hundredths, as written: a figure written "0.10" is not
    // under 0.10.
    const double written = static_cast<double>(hundredthsOf(figure.lostPerDecision()));
    // The limits rise, so the first one above the figure wins: 0.096 is written as 10 hundredths,
    // fails Expert's 10 and lands in Strong.
    for (const SkillBandLimit& b : skillBands) {
        if (b.band != SkillBand::Perfect && written < b.below * 100.0)
            return b.band;
    }
    return SkillBand::Beginner;
}

ReviewSummary summarise(const GameReview& review)
{
    ReviewSummary s;
    s.finalScore = review.finalScore;
    s.expectedAtStart = review.expectedAtStart;
    s.totalCost = review.totalCost;
    s.luck = review.luck;
    s.forcedDecisions = review.forcedCount;
    for (const Decision& d : review.decisions) {
        // Forced decisions carry the class BestPlay and would inflate the share.
        if (d.forced)
            continue;
        count(s.overall, d);
        count(d.kind == DecisionKind::Reroll ? s.rerolls : s.categories, d);
    }
    s.band = skillBandOf(s.overall);
    return s;
}

} // namespace pentaro
