// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows behind HistoryWindows, as the history
// module makes them: each window is created the first time it is opened.
#pragma once

#include "history/review_window.h"
#include "history/statistics_window.h"
#include "screens/history_windows.h"
#include "toolkit/form_slot.h"

namespace screens {
class Forms;
}

namespace history {

class HistoryWindowsImpl final : public screens::HistoryWindows {
public:
    // The forms and the store outlive the windows.
    HistoryWindowsImpl(screens::Forms& forms, storage::GameStore& store);
    ~HistoryWindowsImpl() override;
    HistoryWindowsImpl(const HistoryWindowsImpl&) = delete;
    HistoryWindowsImpl& operator=(const HistoryWindowsImpl&) = delete;

    void openStatistics() override;
    void openReview(std::vector<pentaro::JournalEntry> game) override;
    void openStoredReview(std::vector<pentaro::JournalEntry> game, std::int64_t gameId) override;

    // The windows, for tests and tools (a window is loaded on first use).
    StatisticsWindow& statistics() { return statistics_(); }
    ReviewWindow& review() { return review_(); }

private:
    storage::GameStore& store_;
    tk::FormSlot<StatisticsWindow> statistics_;
    tk::FormSlot<ReviewWindow> review_;
    // The stored game the review shows; 0 for one the store does not keep.
    std::int64_t reviewed_ = 0;
};

} // namespace history
