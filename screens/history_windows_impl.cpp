// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/history_windows_impl.h"

namespace screens {

// Each slot gets a maker that runs when its window is first needed, and the open calls go through
// the slots; the makers hold references, so the forms and store must outlive this object.
HistoryWindowsImpl::HistoryWindowsImpl(Forms& forms, storage::GameStore& store)
    : statistics([&forms, &store, this] {
        return std::make_unique<StatisticsWindow>(forms, store, *this);
    })
    , review([&forms] { return std::make_unique<ReviewWindow>(forms); })
{
}

HistoryWindowsImpl::~HistoryWindowsImpl() = default;

void HistoryWindowsImpl::openStatistics()
{
    statistics().open();
}

void HistoryWindowsImpl::openReview(std::vector<pentaro::JournalEntry> game)
{
    review().showGame(std::move(game));
}

} // namespace screens
