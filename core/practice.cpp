// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/practice.h"

#include <algorithm>

namespace pentaro {

namespace {

// Entries that change nothing the rules keep.
bool onlyShowsTheWay(PlayAction action)
{
    // An action not listed here counts as changing the game, so positionBefore keeps it and stops
    // trimming there.
    switch (action) {
    case PlayAction::Marks:
    case PlayAction::CoachHint:
    case PlayAction::Refusal:
    case PlayAction::SheetOpened:
    case PlayAction::SheetClosed:
    case PlayAction::SheetBehind:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<JournalEntry> positionBefore(const std::vector<JournalEntry>& game,
                                         const Decision& decision)
{
    // The decision's own entry is left out: entry 7 copies entries 0 to 6. The minimum keeps the
    // range inside the journal.
    std::vector<JournalEntry> position(
        game.begin(), game.begin() + std::ptrdiff_t(std::min(decision.entry, game.size())));
    // Only the tail is trimmed: Roll, Marks, CoachHint ends at Roll, while such entries further
    // back stay.
    while (!position.empty() && onlyShowsTheWay(position.back().action))
        position.pop_back();
    return position;
}

} // namespace pentaro
