// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows as the play screens reach them (Scores >
// Statistics..., the game-over screen's Review). They are history/'s, in a
// module of their own that the game loads the first time one of them is
// opened (history/history_loader.h), so that start-up never pays for them.
#pragma once

#include "core/game_journal.h"

#include <cstdint>
#include <vector>

namespace screens {

class HistoryWindows {
public:
    virtual ~HistoryWindows() = default;
    virtual void openStatistics() = 0;
    // A finished game's journal, from its NewGame on.
    virtual void openReview(std::vector<pentaro::JournalEntry> game) = 0;
    // The same for a game the store keeps by that id: a practice game's
    // review starts where the practice did, and any can be played from.
    virtual void openStoredReview(std::vector<pentaro::JournalEntry> game, std::int64_t gameId)
    {
        (void)gameId;
        openReview(std::move(game));
    }
};

} // namespace screens
