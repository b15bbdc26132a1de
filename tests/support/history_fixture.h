// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The whole program for the history windows' tests: the forms of
// ProgramFixture over a real store, a fresh SQLite file in a temporary
// folder, and a way to fill it with finished games of chosen scores; and
// the statistics window's requests to review, kept instead of shown.
#pragma once

#include "tests/support/program_fixture.h"
#include "tests/support/stored_games.h"

#include "screens/history_windows.h"
#include "storage/game_store.h"

#include <QTemporaryDir>

#include <vector>

namespace pentaro::testing {

// Review requests, kept instead of opening the review window.
class ReviewsAsked final : public screens::HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<JournalEntry> game) override { games.push_back(std::move(game)); }
    std::vector<std::vector<JournalEntry>> games;
};

struct StoreFixture : ProgramFixture {
    StoreFixture()
    {
        store.open(folder.filePath(QStringLiteral("pentaro.sqlite")));
        forms.store = &store;
    }

    // Finished games of these scores, in this order, a day apart; returns
    // their journals.
    std::vector<std::vector<JournalEntry>> finish(const std::vector<int>& scores)
    {
        std::vector<std::vector<JournalEntry>> games;
        for (const int score : scores) {
            games.push_back(finishedGame(score, nextStartMs));
            record(store, games.back());
            nextStartMs += dayMs;
        }
        return games;
    }
    // A game begun and left for a new one after a roll.
    void abandon()
    {
        record(store, {{.action = PlayAction::NewGame, .atMs = nextStartMs},
                       {.action = PlayAction::Roll,
                        .atMs = nextStartMs + 1000,
                        .dice = {1, 2, 3, 4, 6},
                        .rollsLeft = 2},
                       {.action = PlayAction::Abandon, .atMs = nextStartMs + 2000}});
        nextStartMs += dayMs;
    }

    static constexpr std::int64_t dayMs = 24 * 3600 * 1000;
    QTemporaryDir folder;
    storage::GameStore store;
    // 2026-12-01 12:00 UTC.
    std::int64_t nextStartMs = 1796126400000;
};

} // namespace pentaro::testing
