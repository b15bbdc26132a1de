// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the tests of matches in the store share: a match whose seats' moves
// are made by players, each entry heard by a store as the match's screens
// hand it over.
#pragma once

#include "core/match.h"
#include "storage/game_store.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/journal_player.h"

#include <memory>
#include <optional>
#include <vector>

namespace storage::testing {

// Hands a seat's entries to the store, as the match's screens do.
class SeatToStore final : public pentaro::JournalListener {
public:
    SeatToStore(GameStore& store, int seat)
        : store_(store)
        , seat_(seat)
    {
    }
    void recorded(const pentaro::JournalEntry& entry) override
    {
        store_.recordedAtSeat(seat_, entry);
    }

private:
    GameStore& store_;
    int seat_;
};

// A match whose seats' moves are made by players (each seat its own
// dice), every entry heard by the store. Nothing reads the clock before
// the first entry, so a test may still set `clock.now` before it plays.
class RecordedMatch {
public:
    RecordedMatch(GameStore& store, const pentaro::MatchDefinition& definition, std::uint64_t seed,
                  const pentaro::WallClock* sharedClock = nullptr)
        : store_(store)
        , clock_(sharedClock ? sharedClock : &ownClock)
        , match_(pentaro::Match::create(definition, *clock_))
    {
        for (int seat = 0; seat < match_->seatCount(); ++seat) {
            listeners_.push_back(std::make_unique<SeatToStore>(store, seat));
            match_->journal(seat).setListener(listeners_.back().get());
            players_.push_back(std::make_unique<pentaro::testing::JournalPlayer>(
                match_->journal(seat), seed + std::uint64_t(seat)));
        }
    }

    // The match begun: every seat's NewGame, seat order.
    void begin()
    {
        store_.beginMatch(match_->definition());
        for (const auto& player : players_)
            player->startGame();
    }
    // Takes the seats up where their stored journals left them.
    void resume(const std::vector<std::vector<pentaro::JournalEntry>>& journals)
    {
        for (std::size_t seat = 0; seat < players_.size(); ++seat)
            players_[seat]->resume(journals.at(seat));
    }
    // One move of the seat whose turn it is: that seat, or none once the
    // match is over.
    std::optional<int> step()
    {
        const std::optional<int> seat = match_->currentSeat();
        if (seat)
            players_[std::size_t(*seat)]->step();
        return seat;
    }
    // `moves` moves in the order of turns (to the end when moves < 0).
    void play(int moves = -1)
    {
        for (int i = 0; (moves < 0 || i < moves) && step(); ++i)
            continue;
    }
    const pentaro::testing::JournalPlayer& player(int seat) const
    {
        return *players_.at(std::size_t(seat));
    }
    // To the last seat's last turn, its dice rolled.
    void playToTheLastTurn()
    {
        const int last = match_->seatCount() - 1;
        while (match_->currentSeat() != last || match_->turnsPlayed(last) < 12)
            play(1);
        play(1);
    }
    std::vector<std::vector<pentaro::JournalEntry>> journals() const
    {
        std::vector<std::vector<pentaro::JournalEntry>> all;
        for (int seat = 0; seat < match_->seatCount(); ++seat)
            all.push_back(match_->journal(seat).currentGame());
        return all;
    }
    const pentaro::Match& match() const { return *match_; }

    TickingClock ownClock;

private:
    GameStore& store_;
    const pentaro::WallClock* clock_;
    std::unique_ptr<pentaro::Match> match_;
    std::vector<std::unique_ptr<SeatToStore>> listeners_;
    std::vector<std::unique_ptr<pentaro::testing::JournalPlayer>> players_;
};

} // namespace storage::testing
