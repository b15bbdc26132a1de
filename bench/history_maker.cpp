// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Makes a player's history of finished games for the benchmarks at size: a
// store file with as many games as asked, each played through the rules and
// kept by the game's own store with the entries real play writes (about 95
// a game): each tick a click of its own, the sheet looked at over the roll
// now and then, and after each scoring the sheet left in front of the next
// roll until the player closes it. The games are a minute or two apart,
// their actions seconds apart. Prints the games, the entries a game and the
// file's size.
// Usage: history_maker FILE GAMES [SEED]
#include "bench/random_scoring.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"
#include "storage/game_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Entries are written in batches of this many games: the writer's commit
// (and its sync) once a batch rather than once an action.
constexpr int gamesPerBatch = 200;

// Seconds apart, as a player's actions are.
class PlayClock final : public pentaro::WallClock {
public:
    explicit PlayClock(std::mt19937_64& picks)
        : picks_(picks)
    {
    }
    std::int64_t millisecondsSinceEpoch() const override
    {
        now_ += 700 + std::int64_t(picks_() % 4000);
        return now_;
    }
    void pause(std::int64_t ms) { now_ += ms; }

private:
    std::mt19937_64& picks_;
    mutable std::int64_t now_ = 1'700'000'000'000;
};

class ClickingPlayer {
public:
    ClickingPlayer(pentaro::JournalListener& listener, std::uint64_t seed)
        : random_(seed)
        , picks_(seed ^ 0x5bd1e995u)
    {
        journal_.setListener(&listener);
    }

    void playGame()
    {
        clock_.pause(60'000 + std::int64_t(picks_() % 60'000));
        sheet_.clearSheet();
        state_.resetGameState();
        journal_.newGame();
        while (!sheet_.isComplete())
            playTurn();
        // The store has the game; the journal need not keep it.
        entries_ += journal_.entries().size();
        journal_.restore({});
    }

    std::size_t entries() const { return entries_; }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(picks_); }

    // The sheet left in front of a fresh roll after a scoring, put away.
    void closeTheSheet()
    {
        journal_.sheetPlaced(chance(0.8) ? pentaro::SheetPlace::Hidden
                                         : pentaro::SheetPlace::Behind);
    }

    void playTurn()
    {
        state_.rollAllDice();
        journal_.rolled(state_);
        if (scored_) {
            journal_.sheetPlaced(pentaro::SheetPlace::InFront);
            closeTheSheet();
        }
        for (int rollsLeft = 2; rollsLeft > 0; --rollsLeft) {
            if (chance(0.05)) {
                journal_.sheetPlaced(pentaro::SheetPlace::InFront); // View Scorecard
                journal_.sheetPlaced(pentaro::SheetPlace::Hidden);
            }
            if (chance(0.4)) {
                journal_.stopped(state_, rollsLeft);
                break;
            }
            rollAgain(rollsLeft);
        }
        scoreInAnOpenCategory(state_, sheet_, journal_, picks_);
        scored_ = true;
    }

    // One die ticked at a time, as the player clicks them: one, two or
    // three clicks (two in five, two in five, one in five).
    void rollAgain(int rollsLeft)
    {
        const int ticks = chance(0.4) ? 1 : chance(2.0 / 3.0) ? 2 : 3;
        pentaro::DiceMarks marks{};
        for (int t = 0; t < ticks; ++t) {
            marks[std::size_t(picks_() % marks.size())] = true;
            journal_.marked(state_, marks, rollsLeft);
        }
        state_.rerollMarked(marks);
        journal_.rerolled(state_, marks, rollsLeft - 1);
    }

    pentaro::MersenneRandom random_;
    pentaro::SystemClock timeOfDay_;
    pentaro::GameState state_{random_, timeOfDay_};
    pentaro::ScoreSheet sheet_;
    std::mt19937_64 picks_;
    PlayClock clock_{picks_};
    pentaro::GameJournal journal_{clock_};
    bool scored_ = false;
    std::size_t entries_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args[2].toInt() <= 0) {
        std::fputs("usage: history_maker FILE GAMES [SEED]\n", stderr);
        return 2;
    }
    const QString path = args[1];
    const int games = args[2].toInt();
    QFile::remove(path);
    std::size_t entries = 0;
    {
        storage::GameStore store;
        store.open(path);
        if (!store.isSaving()) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
            return 1;
        }
        ClickingPlayer player(store, args.size() > 3 ? args[3].toULongLong() : 1);
        for (int game = 1; game <= games; ++game) {
            player.playGame();
            if ((game % gamesPerBatch == 0 || game == games) && !store.waitForWrites()) {
                std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
                return 1;
            }
        }
        entries = player.entries();
    } // closed: its log folded into the file
    std::printf("%d games, %.1f entries a game, %.1f MB\n", games, double(entries) / games,
                double(QFileInfo(path).size()) / 1e6);
    return 0;
}
