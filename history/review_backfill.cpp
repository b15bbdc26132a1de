// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_backfill.h"

#include "screens/best_play.h"
#include "storage/game_store.h"

#include "core/game_review.h"
#include "core/strategy.h"

#include <QMetaObject>

#include <limits>

namespace history {

ReviewBackfill::ReviewBackfill(storage::GameStore& store, screens::BestPlay& bestPlay,
                               QObject* parent)
    : QObject(parent)
    , store_(store)
    , bestPlay_(bestPlay)
{
    connect(&bestPlay_, &screens::BestPlay::ready, this, [this] {
        if (running_ && !worker_.joinable())
            nextBatch();
    });
}

ReviewBackfill::~ReviewBackfill()
{
    // The worker posts back to this object and reads best play's strategy:
    // it ends first (what it posted is dropped with the object).
    if (worker_.joinable())
        worker_.join();
}

void ReviewBackfill::start()
{
    if (running_)
        return;
    running_ = true;
    below_ = std::numeric_limits<qint64>::max();
    if (!bestPlay_.isReady()) {
        bestPlay_.prepare();
        return; // ready() starts the first batch
    }
    nextBatch();
}

void ReviewBackfill::stop()
{
    running_ = false;
    emit finished();
}

void ReviewBackfill::nextBatch()
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    if (!strategy)
        return;
    const storage::StoredRows<storage::UnreviewedGame> games =
        store_.unreviewedGames(below_, batchSize);
    if (games.readFailed() || games.empty()) {
        stop();
        return;
    }
    below_ = games.back().number;
    batch_.clear();
    for (const storage::UnreviewedGame& game : games) {
        storage::StoredRows<pentaro::JournalEntry> journal = store_.journalOf(game.id);
        if (journal.readFailed()) {
            stop();
            return;
        }
        batch_.push_back({.id = game.id, .journal = std::move(journal), .summary = {}});
    }
    if (worker_.joinable())
        worker_.join();
    // The batch is the worker's until it posts back; the event loop does not
    // touch it meanwhile.
    worker_ = std::thread([this, strategy] {
        for (Game& game : batch_)
            game.summary = pentaro::summarise(pentaro::reviewGame(game.journal, *strategy));
        QMetaObject::invokeMethod(
            this, [this] { keep(); }, Qt::QueuedConnection);
    });
}

void ReviewBackfill::keep()
{
    worker_.join();
    std::vector<storage::KeptReview> reviews;
    for (const Game& game : batch_)
        reviews.push_back({.gameId = game.id, .summary = game.summary});
    batch_.clear();
    if (!store_.keepReviews(reviews)) {
        stop();
        return;
    }
    kept_ += int(reviews.size());
    // Told now and then, not a batch at a time: showing them costs the
    // event loop more than working them out.
    if (!sinceTold_.isValid() || sinceTold_.elapsed() >= tellEveryMs) {
        sinceTold_.start();
        emit batchKept();
    }
    nextBatch();
}

} // namespace history
