#include "screens/history_windows_impl.h"

#include "screens/forms.h"

namespace screens {

HistoryWindowsImpl::HistoryWindowsImpl(Forms& forms, storage::GameStore& store)
    : statistics([&forms, &store, this] {
        return std::make_unique<StatisticsWindow>(forms, store, *this);
    })
    , forms_(forms)
{
}

HistoryWindowsImpl::~HistoryWindowsImpl() = default;

void HistoryWindowsImpl::openStatistics()
{
    statistics().open();
}

void HistoryWindowsImpl::openReview(std::vector<pentaro::JournalEntry> game)
{
    // The review window joins here (screens/review_window.h).
    (void)game;
    forms_.program.messageBox(QStringLiteral("The review of a game is not in this build yet."));
}

} // namespace screens
