// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/practice.h"

#include <algorithm>

namespace pentaro {

namespace {

// Entries that change nothing the rules keep.
bool onlyShowsTheWay(PlayAction action)
{
    return action == PlayAction::Marks || action == PlayAction::CoachHint ||
           action == PlayAction::Refusal;
}

} // namespace

std::vector<JournalEntry> positionBefore(const std::vector<JournalEntry>& game,
                                         const Decision& decision)
{
    std::vector<JournalEntry> position(
        game.begin(), game.begin() + std::ptrdiff_t(std::min(decision.entry, game.size())));
    while (!position.empty() && onlyShowsTheWay(position.back().action))
        position.pop_back();
    return position;
}

} // namespace pentaro
