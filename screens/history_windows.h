// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows as the play screens reach them (Scores >
// Statistics..., the game-over screen's Review). They are history/'s, in a
// module of their own that the game loads the first time one of them is
// opened (history/history_loader.h), so that start-up never pays for them.
#pragma once

#include "core/game_journal.h"

#include <vector>

namespace screens {

class HistoryWindows {
public:
    virtual ~HistoryWindows() = default;
    virtual void openStatistics() = 0;
    // A finished game's journal, from its NewGame on.
    virtual void openReview(std::vector<pentaro::JournalEntry> game) = 0;
};

} // namespace screens
