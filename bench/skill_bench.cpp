// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Prints what the review's skill figure says of players of known strength,
// to calibrate its bands: best play, best play with noise of growing
// loudness on the values it compares, and a player choosing at random, each
// over the same number of seeded games. For each: the final score, the
// figure (points lost per unforced decision) overall and by kind of
// decision, the share of decisions at best play, and how the games spread
// over the bands. Then the luck of single rolls under best play (what
// makes a roll very lucky), and how often the review's written figures
// disagreed before they were written in tenths: a sum line that does not
// add up, a cost written "1.0" on a Small slip or "5.0" on a Mistake, an
// alternative whose points to come and cost disagree with best play's.
//
// Usage: skill_bench [games per player, default 1000] [seed, default 1]
#include "tests/support/policy_player.h"

#include "core/game_review.h"
#include "core/game_skill.h"
#include "core/strategy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

struct NamedStyle {
    std::string name;
    PlayerStyle style;
};

double mean(const std::vector<double>& v)
{
    double sum = 0.0;
    for (const double x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

double stddev(const std::vector<double>& v)
{
    const double m = mean(v);
    double sum = 0.0;
    for (const double x : v)
        sum += (x - m) * (x - m);
    return v.size() > 1 ? std::sqrt(sum / static_cast<double>(v.size() - 1)) : 0.0;
}

// One player's games, as the table prints them.
struct Tally {
    std::vector<double> finals, figures, rerollFigures, categoryFigures, shares, unforced;
    std::array<int, skillBandCount> bands{};
    std::vector<double> rollLuck;
    int sumsOff = 0;    // written apart, the sum line's terms do not add up
    int classesOff = 0; // decisions whose cost, written apart, contradicts its class
    int decisions = 0;
    int alternativesOff = 0; // alternatives shown whose value and cost, written apart, disagree
    int alternatives = 0;
};

// The cost and class as the window wrote them before: the cost rounded on
// its own by printf, the class by the unrounded cost.
bool classContradictsWrittenCost(const Decision& d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", d.cost);
    const double written = std::strtod(text, nullptr);
    const bool underSlip = d.cost < smallSlipLimit;
    const bool underMistake = d.cost < seriousMistakeLimit;
    return underSlip != (written < smallSlipLimit) ||
           underMistake != (written < seriousMistakeLimit);
}

bool sumLineOff(const GameReview& r)
{
    const auto tenths = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", x);
        return std::llround(std::strtod(text, nullptr) * 10.0);
    };
    return tenths(r.expectedAtStart) - tenths(r.totalCost) + tenths(r.luck) != r.finalScore * 10;
}

void tally(Tally& t, const GameReview& review)
{
    const ReviewSummary s = summarise(review);
    t.finals.push_back(static_cast<double>(s.finalScore));
    t.figures.push_back(s.overall.lostPerDecision());
    t.rerollFigures.push_back(s.rerolls.lostPerDecision());
    t.categoryFigures.push_back(s.categories.lostPerDecision());
    t.shares.push_back(s.overall.shareAtBestPlay());
    t.unforced.push_back(s.overall.decisions);
    if (s.band)
        ++t.bands[static_cast<std::size_t>(*s.band)];
    for (const RollLuck& r : review.rolls)
        t.rollLuck.push_back(r.luck);
    t.sumsOff += sumLineOff(review) ? 1 : 0;
    for (const Decision& d : review.decisions) {
        t.classesOff += classContradictsWrittenCost(d) ? 1 : 0;
        for (const Alternative& a : shownAlternatives(d)) {
            ++t.alternatives;
            if (tenthsOf(d.bestValue) - tenthsOf(a.value) != tenthsOf(a.cost))
                ++t.alternativesOff;
        }
    }
    t.decisions += static_cast<int>(review.decisions.size());
}

void printRow(const std::string& name, const Tally& t)
{
    std::printf("  %-14s %6.1f %5.1f  %6.3f %6.3f %6.3f %6.3f  %5.1f %%  %4.1f ", name.c_str(),
                mean(t.finals), stddev(t.finals), mean(t.figures), quantile(t.figures, 0.5),
                mean(t.rerollFigures), mean(t.categoryFigures), 100.0 * mean(t.shares),
                mean(t.unforced));
    for (const int n : t.bands)
        std::printf(" %5.1f", 100.0 * n / static_cast<double>(t.finals.size()));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const Strategy strategy;
    std::vector<NamedStyle> styles = {{"best play", {PlayerStyle::Best, 0.0}}};
    for (const double noise : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0}) {
        char name[32];
        std::snprintf(name, sizeof name, "noise %.1f", noise);
        styles.push_back({name, {PlayerStyle::Noisy, noise}});
    }
    styles.push_back({"rule of thumb", {PlayerStyle::RuleOfThumb, 0.0}});
    styles.push_back({"random", {PlayerStyle::Random, 0.0}});

    std::printf("skill over %d games per player (seed %llu); figure = points lost per unforced "
                "decision\n",
                games, static_cast<unsigned long long>(seed));
    std::printf("  %-14s %6s %5s  %6s %6s %6s %6s  %7s  %4s  bands, %% of games:", "player",
                "score", "sd", "figure", "median", "reroll", "categ", "at best", "dec");
    for (const SkillBandLimit& b : skillBands)
        std::printf(" %.5s", std::string(b.id).c_str());
    std::printf("\n");
    std::printf("  band limits (figure under, as written):");
    for (const SkillBandLimit& b : skillBands)
        std::printf(" %s %.2f", std::string(b.id).c_str(), b.below);
    std::printf("\n");

    Tally all;
    std::vector<double> bestLuck;
    for (const NamedStyle& s : styles) {
        PolicyPlayer player(strategy, s.style, seed);
        Tally t;
        for (int g = 0; g < games; ++g)
            tally(t, reviewGame(player.playGame(), strategy));
        printRow(s.name, t);
        if (s.style.kind == PlayerStyle::Best)
            bestLuck = t.rollLuck;
        all.sumsOff += t.sumsOff;
        all.classesOff += t.classesOff;
        all.decisions += t.decisions;
        all.alternatives += t.alternatives;
        all.alternativesOff += t.alternativesOff;
    }

    std::vector<double> magnitude;
    for (const double l : bestLuck)
        magnitude.push_back(std::abs(l));
    const auto share = [&](auto test) {
        return 100.0 * static_cast<double>(std::count_if(bestLuck.begin(), bestLuck.end(), test)) /
               static_cast<double>(bestLuck.size());
    };
    std::printf("luck of one roll under best play, %zu rolls: |luck| median %.2f, p90 %.2f, p95 "
                "%.2f, p99 %.2f; lowest %.1f, highest %.1f\n",
                bestLuck.size(), quantile(magnitude, 0.5), quantile(magnitude, 0.9),
                quantile(magnitude, 0.95), quantile(magnitude, 0.99), quantile(bestLuck, 0.0),
                quantile(bestLuck, 1.0));
    std::printf("  rolls written at or beyond +-x, %% of rolls (lucky/unlucky):");
    for (const double x : {5.0, 10.0, 15.0, 20.0, 25.0, 30.0})
        std::printf("  %.0f: %.1f/%.1f", x,
                    share([x](double l) { return tenthsOf(l) >= tenthsOf(x); }),
                    share([x](double l) { return tenthsOf(l) <= -tenthsOf(x); }));
    std::printf("\n");
    std::printf("  very lucky (written %.1f or more) %.1f %% of rolls, very unlucky %.1f %%\n",
                notableLuck, share([](double l) { return fortuneOf(l) == RollFortune::VeryLucky; }),
                share([](double l) { return fortuneOf(l) == RollFortune::VeryUnlucky; }));
    const int totalGames = games * static_cast<int>(styles.size());
    std::printf("written apart, as before tenths: the sum line off in %.1f %% of %d games; a cost "
                "contradicting its class in %.2f %% of %d decisions (now 0 of both)\n",
                100.0 * all.sumsOff / totalGames, totalGames,
                100.0 * all.classesOff / all.decisions, all.decisions);
    std::printf(
        "  an alternative's points to come and cost disagreeing with best play's in %.1f %% "
        "of %d rows shown (now 0)\n",
        100.0 * all.alternativesOff / all.alternatives, all.alternatives);
    return 0;
}
