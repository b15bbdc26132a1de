// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/history_windows_impl.h"

#include "screens/forms.h"
#include "screens/practice.h"
#include "storage/game_store.h"

#include "core/practice.h"

namespace history {

// Opens the statistics and review windows through slots whose lambdas make each window when it is
// first needed. The review's callback works out the position before the chosen decision and starts
// practice there, tagged with reviewed_, which both review calls set before showing a game. The
// lambdas hold this object's address, so it must not move.
HistoryWindowsImpl::HistoryWindowsImpl(screens::Forms& forms, storage::GameStore& store)
    : store_(store)
    , statistics_([&forms, &store, this] {
        return std::make_unique<StatisticsWindow>(forms.program, forms.bestPlay(), store, *this);
    })
    , review_([&forms, this] {
        auto window = std::make_unique<ReviewWindow>(forms.program, forms.bestPlay());
        window->setPlayFromHere([&forms, this](const std::vector<pentaro::JournalEntry>& game,
                                               std::size_t index,
                                               const pentaro::Decision& decision) {
            screens::playFromHere(forms, pentaro::positionBefore(game, decision),
                                  {.gameId = reviewed_, .decision = int(index)});
        });
        return window;
    })
{
}

HistoryWindowsImpl::~HistoryWindowsImpl() = default;

void HistoryWindowsImpl::openStatistics()
{
    statistics_().open();
}

void HistoryWindowsImpl::openReview(std::vector<pentaro::JournalEntry> game)
{
    // Left at an earlier stored game's id, practice started from this game would be tagged with
    // that one.
    reviewed_ = 0;
    review_().showGame(std::move(game));
}

void HistoryWindowsImpl::openStoredReview(std::vector<pentaro::JournalEntry> game,
                                          std::int64_t gameId)
{
    reviewed_ = gameId;
    // A game with a practice origin is shown with that origin's decision, any other with 0.
    const std::optional<storage::PracticeOrigin> origin = store_.practiceOrigin(gameId);
    review_().showGame(std::move(game), origin ? std::size_t(origin->decision) : 0);
}

} // namespace history
