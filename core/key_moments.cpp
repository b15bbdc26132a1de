// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/key_moments.h"

#include <algorithm>
#include <numeric>

namespace pentaro {

namespace {

// A forced decision never counts, whatever its class. The comparison relies on ChoiceClass listing
// its values from best to worst.
bool atLeastAsCostly(const Decision& d, ChoiceClass atLeast)
{
    return !d.forced && d.choiceClass >= atLeast;
}

} // namespace

std::vector<std::size_t> decisionsByCost(const GameReview& review)
{
    std::vector<std::size_t> order(review.decisions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indices are sorted rather than decisions, and the stable sort keeps equal costs in playing
    // order: costs 2, 5, 2 give 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return review.decisions[a].cost > review.decisions[b].cost;
    });
    return order;
}

std::optional<std::size_t> nextCostly(const GameReview& review, std::optional<std::size_t> after,
                                      ChoiceClass atLeast)
{
    // The search excludes the decision it starts from, so passing each result back in walks
    // forward without repeating.
    for (std::size_t i = after ? *after + 1 : 0; i < review.decisions.size(); ++i) {
        if (atLeastAsCostly(review.decisions[i], atLeast))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> previousCostly(const GameReview& review,
                                          std::optional<std::size_t> before, ChoiceClass atLeast)
{
    // The test lowers the unsigned index before the body runs, so the scan starts just below the
    // bound, still visits 0 and never indexes with a wrapped value. A bound past the end is cut to
    // the size.
    for (std::size_t i =
             std::min(before.value_or(review.decisions.size()), review.decisions.size());
         i-- > 0;) {
        if (atLeastAsCostly(review.decisions[i], atLeast))
            return i;
    }
    return std::nullopt;
}

} // namespace pentaro
