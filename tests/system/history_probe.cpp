// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game's store over a history file, as a player's program opens it,
// for the test that runs it as an ordinary user over files of every mode
// (tst_store_permissions) or counts its syncs (tst_store_durability): it
// opens the store, optionally plays a game's worth of moves into it (all
// at once, or each written before the next as the game's handlers are),
// opens the statistics window, and prints
//   moves <the moves played>
//   problem <the first problem the store told, or ->
//   saving <1 when it saves, else 0>
//   written <1 when the moves played are all in the file, else 0>
//   statistics <the statistics window's "no games" text, or "finished N">
// Usage: history_probe <database file> look|play|moves
#include "tests/support/control_lookup.h"
#include "tests/support/journal_player.h"
#include "tests/support/program_fixture.h"

#include "history/statistics_window.h"
#include "screens/history_windows.h"
#include "storage/game_store.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

#include <cstdio>

namespace {

// Reviews are not this program's concern.
class NoReviews final : public screens::HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<pentaro::JournalEntry> /*game*/) override {}
};

class MoveClock final : public pentaro::WallClock {
public:
    std::int64_t millisecondsSinceEpoch() const override { return now += 1000; }
    mutable std::int64_t now = 1'766'400'000'000;
};

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
}

// What the statistics window shows at a glance.
QString statisticsShown(history::StatisticsWindow& window)
{
    const auto* pages = pentaro::testing::control<QStackedWidget>(window, QStringLiteral("pages"));
    const auto* noGames = pentaro::testing::control<QLabel>(window, QStringLiteral("noGames"));
    if (pages->currentWidget() == noGames)
        return noGames->text();
    return QStringLiteral("finished ") +
           pentaro::testing::control<QLabel>(window, QStringLiteral("finished"))->text();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList modes{QStringLiteral("look"), QStringLiteral("play"),
                            QStringLiteral("moves")};
    if (args.size() != 3 || !modes.contains(args[2])) {
        std::fputs("usage: history_probe <database file> look|play|moves\n", stderr);
        return 2;
    }
    storage::GameStore store; // outlives the forms
    pentaro::testing::ProgramFixture game;
    QSignalSpy problems(&store, &storage::GameStore::problemFound);
    store.open(args[1]);
    bool written = true;
    int moves = 0;
    if (args[2] != u"look") {
        const bool eachAlone = args[2] == u"moves";
        MoveClock clock;
        pentaro::GameJournal journal(clock);
        journal.setListener(&store);
        pentaro::testing::JournalPlayer player(journal, 7);
        player.startGame();
        for (; !player.finished(); ++moves) {
            player.step();
            if (eachAlone)
                written = store.waitForWrites() && written;
        }
        written = store.waitForWrites() && written;
    }
    say(QStringLiteral("moves %1").arg(moves));
    say(QStringLiteral("problem ") +
        (problems.isEmpty() ? QStringLiteral("-") : problems.first().first().toString()));
    say(QStringLiteral("saving %1").arg(store.isSaving() ? 1 : 0));
    say(QStringLiteral("written %1").arg(written ? 1 : 0));
    NoReviews reviews;
    history::StatisticsWindow window(game.program, game.forms.bestPlay(), store, reviews);
    window.open();
    say(QStringLiteral("statistics ") + statisticsShown(window));
    return 0;
}
