// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review summaries of finished games that the store does not keep yet
// (games finished since the statistics were last open, and those stored
// before summaries were kept), worked out in the background: a few games
// at a time, newest first, their journals read on the event loop (the
// store's connection is its thread's), reviewed against best play on a
// thread of their own, kept in the store back on the event loop. The
// statistics show at once what is known and fill in as batches land.
#pragma once

#include "core/game_journal.h"
#include "core/game_skill.h"

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

#include <memory>
#include <thread>
#include <vector>

namespace screens {
class BestPlay;
}
namespace storage {
class GameStore;
}

namespace history {

class ReviewBackfill : public QObject {
    Q_OBJECT
public:
    // Games reviewed a batch: each batch's journals are read on the event
    // loop (about half a millisecond a game), so batches stay small.
    static constexpr int batchSize = 20;
    // Batches kept are told at most this often (the last always, by
    // finished()).
    static constexpr qint64 tellEveryMs = 1000;

    // The store and best play outlive the backfill.
    ReviewBackfill(storage::GameStore& store, screens::BestPlay& bestPlay, QObject* parent);
    ~ReviewBackfill() override;

    // Looks for games to review, from the newest; has best play worked out
    // first if need be. Once running, a further start() changes nothing.
    void start();
    bool isRunning() const { return running_; }
    // Reviews kept since the backfill was made.
    int kept() const { return kept_; }

signals:
    // Reviews are kept: the first batch, then at most once every
    // tellEveryMs.
    void batchKept();
    // No game is left to review (or the store cannot be read or written).
    void finished();

private:
    struct Game {
        qint64 id = 0;
        std::vector<pentaro::JournalEntry> journal;
        pentaro::ReviewSummary summary;
    };
    void nextBatch();
    void keep();
    void stop();

    storage::GameStore& store_;
    screens::BestPlay& bestPlay_;
    bool running_ = false;
    qint64 below_ = 0; // the next batch comes from games numbered below this
    int kept_ = 0;
    QElapsedTimer sinceTold_;
    std::vector<Game> batch_;
    std::thread worker_;
};

} // namespace history
