// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The SQLite back end of storage::GameStore, whose head says what the store
// keeps and promises: the only part of the game that speaks SQL. It lives
// on the game's thread and never waits for the disk there: what is recorded
// is gathered until the handler that recorded it is done and then handed,
// as one batch, to the writer (storage/store_writer.h), which writes it on
// a thread of its own; the reads run on a read-only connection of this
// thread's, once what was handed over before them is in the file. The file
// itself, and every fault it can have, is storage/database_file's. It is
// built as a library of its own, which GameStore loads when it is opened
// (see store_backend.h).
#pragma once

#include "storage/store_backend.h"
#include "storage/store_writer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace storage {

class Connection;

class SqliteStore final : public StoreBackend {
public:
    explicit SqliteStore(ProblemListener listener);
    ~SqliteStore() override;

    void open(const QString& path) override;
    void recorded(const pentaro::JournalEntry& entry) override;
    std::optional<std::vector<pentaro::JournalEntry>> claimGameInProgress() override;
    void programEnding() override;
    StatisticsRows statisticsRows() override;
    StoredRows<GameSummary> finishedGames() override;
    StoredRows<ListedGame> listedGames(GameOrder order, bool ascending, int offset,
                                       int count) override;
    StoredRows<UnreviewedGame> unreviewedGames(qint64 belowNumber, int count) override;
    bool keepReviews(const std::vector<KeptReview>& reviews) override;
    void beginPractice(const PracticeOrigin& origin) override;
    StoredRows<PracticeOrigin> practiceOrigin(qint64 gameId) override;
    StoredRows<pentaro::JournalEntry> journalOf(qint64 gameId) override;
    void tell(const QString& problem) override;
    bool waitForWrites() override;
    bool waitForPageCheck() override;
    bool isSaving() override;
    QString problem() override;
    qint64 currentGameId() override;
    QString path() const override;

    // How long a read waits for what was handed over before it to be in
    // the file (a read never waits for writes that have stopped).
    static constexpr std::chrono::milliseconds readPatience{1000};
    // How long waitForWrites() and the questions about saving wait for a
    // slow disk (the game asks none of them).
    static constexpr std::chrono::milliseconds writePatience{10000};

private:
    // What the writer said, kept until this thread takes it.
    struct News {
        enum class Kind { Problem, Stopped, Resumed } kind;
        QString text;
    };

    void report(const QString& message);
    // Tells what the writer had to say since last asked.
    void takeNews();
    void postNews(News news);
    // The entries recorded since the last hand-over, to the writer in one
    // batch; once the handler that recorded them is done.
    void handOff();
    // Hands off, and waits (at most `patience`) until the writer is done.
    void settle(std::chrono::milliseconds patience);
    // Runs `read` on this thread's reader once the writes before it are in;
    // its rows say why when the file cannot be read.
    template <typename Rows, typename Read> Rows readFile(Read read);
    // The reader for the file as it now is; null when it cannot connect.
    Connection* reader(const StoreWriter::FileState& file);

    ProblemListener listener_;
    QString path_;
    QString problem_;
    QString openingProblem_; // what problem() falls back to once writes work again
    QString stopped_;        // why saving stopped, while it has
    QStringList reported_;
    // The current game's entries from its NewGame on, as the journal has them.
    std::vector<pentaro::JournalEntry> currentEntries_;
    std::vector<PendingWrite> batch_;
    std::optional<PracticeOrigin> nextPractice_; // for the next NewGame
    bool handOffPosted_ = false;
    // The writer's news waits here; it is delivered through the context.
    std::mutex newsMutex_;
    std::vector<News> news_;
    QObject context_;
    std::unique_ptr<StoreWriter> writer_;
    std::unique_ptr<Connection> reader_;
    int readerGeneration_ = -1; // the file the reader reads
};

} // namespace storage
