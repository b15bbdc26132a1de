// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/history_windows_impl.h"

#include "screens/forms.h"

namespace history {

HistoryWindowsImpl::HistoryWindowsImpl(screens::Forms& forms, storage::GameStore& store)
    : statistics_([&forms, &store, this] {
        return std::make_unique<StatisticsWindow>(forms.program, forms.bestPlay(), store, *this);
    })
    , review_([&forms] { return std::make_unique<ReviewWindow>(forms.program, forms.bestPlay()); })
{
}

HistoryWindowsImpl::~HistoryWindowsImpl() = default;

void HistoryWindowsImpl::openStatistics()
{
    statistics_().open();
}

void HistoryWindowsImpl::openReview(std::vector<pentaro::JournalEntry> game)
{
    review_().showGame(std::move(game));
}

} // namespace history
