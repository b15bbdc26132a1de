// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics and review windows behind HistoryWindows, as the history
// module makes them: each window is created the first time it is opened.
#pragma once

#include "screens/history_windows.h"
#include "screens/review_window.h"
#include "screens/statistics_window.h"
#include "toolkit/form_slot.h"

namespace screens {

class HistoryWindowsImpl final : public HistoryWindows {
public:
    // The forms and the store outlive the windows.
    HistoryWindowsImpl(Forms& forms, storage::GameStore& store);
    ~HistoryWindowsImpl() override;
    HistoryWindowsImpl(const HistoryWindowsImpl&) = delete;
    HistoryWindowsImpl& operator=(const HistoryWindowsImpl&) = delete;

    void openStatistics() override;
    void openReview(std::vector<pentaro::JournalEntry> game) override;

    tk::FormSlot<StatisticsWindow> statistics;
    tk::FormSlot<ReviewWindow> review;
};

} // namespace screens
