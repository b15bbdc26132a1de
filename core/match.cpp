// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/match.h"

#include "core/random_sources.h"

#include <algorithm>

namespace pentaro {

namespace {

// Keeps the computers' noise apart from the same dice drawn from one seed.
constexpr std::uint64_t computerNoiseSalt = 0xc0ffee5eedu;

// An empty name is blank too, since all_of holds when there are no characters.
bool isBlank(const std::string& name)
{
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

int scoresIn(const std::vector<JournalEntry>& game)
{
    return static_cast<int>(std::count_if(game.begin(), game.end(), [](const JournalEntry& e) {
        return e.action == PlayAction::Score;
    }));
}

} // namespace

SeatDefinition SeatDefinition::person(std::string name)
{
    return {.kind = SeatKind::Person, .name = std::move(name)};
}

SeatDefinition SeatDefinition::computer(ComputerLevel level)
{
    return {.kind = SeatKind::Computer, .name = {}, .level = level};
}

MatchProblem problemWith(const MatchDefinition& definition)
{
    const auto seats = static_cast<int>(definition.seats.size());
    if (seats < minSeats)
        return MatchProblem::TooFewSeats;
    if (seats > maxSeats)
        return MatchProblem::TooManySeats;
    for (const SeatDefinition& seat : definition.seats) {
        // Computer seats are exempt because SeatDefinition::computer leaves their name empty.
        if (!seat.isComputer() && isBlank(seat.name))
            return MatchProblem::UnnamedPerson;
    }
    return MatchProblem::None;
}

bool everySeatFinished(const std::vector<std::vector<JournalEntry>>& seatGames)
{
    // Each journal is replayed from its entries, so no Match is needed; an empty list of seats
    // counts as finished.
    return std::all_of(seatGames.begin(), seatGames.end(),
                       [](const std::vector<JournalEntry>& game) { return replay(game).finished; });
}

std::vector<Standing> Standings::ranked() const
{
    std::vector<Standing> order = bySeat;
    // bySeat is in seat order and the sort is stable, so tied seats stay in that order: totals 80,
    // 120, 80 have ranks 2, 1, 2 and come out as seats 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [](const Standing& a, const Standing& b) { return a.rank < b.rank; });
    return order;
}

std::unique_ptr<Match> Match::create(MatchDefinition definition, const WallClock& clock)
{
    if (problemWith(definition) != MatchProblem::None)
        return nullptr;
    // The constructor is private, which keeps this check the only way in and rules out
    // make_unique. The other methods can therefore count on two to six seats.
    return std::unique_ptr<Match>(new Match(std::move(definition), clock));
}

Match::Match(MatchDefinition definition, const WallClock& clock)
    : definition_(std::move(definition))
{
    for (std::size_t i = 0; i < definition_.seats.size(); ++i) {
        // Each dealer keeps a reference to its seat's journal. Journals are allocated one by one
        // so that their addresses hold while the vector grows, and journals_ is declared before
        // dealers_ so that the dealers are destroyed first.
        journals_.push_back(std::make_unique<GameJournal>(clock));
        if (definition_.sameDice)
            dealers_.push_back(
                std::make_unique<SameDiceDealer>(definition_.seed, *journals_.back()));
    }
}

std::size_t Match::index(int seat) const
{
    // A seat number out of range falls to the nearest seat instead of indexing outside the
    // vectors. The clamp needs at least one seat, which create ensures.
    return static_cast<std::size_t>(std::clamp(seat, 0, seatCount() - 1));
}

const SeatDefinition& Match::seat(int seat) const
{
    return definition_.seats[index(seat)];
}

GameJournal& Match::journal(int seat)
{
    return *journals_[index(seat)];
}

const GameJournal& Match::journal(int seat) const
{
    return *journals_[index(seat)];
}

void Match::begin()
{
    for (const std::unique_ptr<GameJournal>& seatJournal : journals_)
        seatJournal->newGame();
}

void Match::restore(std::vector<std::vector<JournalEntry>> journals)
{
    // Resizing first gives both lists the same length, so the loop can index them together.
    journals.resize(journals_.size());
    for (std::size_t i = 0; i < journals_.size(); ++i)
        journals_[i]->restore(std::move(journals[i]));
}

ReplayedGame Match::game(int seat) const
{
    return replay(journal(seat).currentGame());
}

int Match::turnsPlayed(int seat) const
{
    return scoresIn(journal(seat).currentGame());
}

std::optional<int> Match::currentSeat() const
{
    std::optional<int> current;
    int fewest = 0;
    for (int s = 0; s < seatCount(); ++s) {
        if (game(s).finished)
            continue;
        const int turns = turnsPlayed(s);
        // The strict comparison leaves a tie with the earlier seat: with 3, 2, 2 turns played,
        // seat 1 is next. The value of fewest means nothing until a seat has been chosen, hence
        // the test of current first.
        if (!current || turns < fewest) {
            current = s;
            fewest = turns;
        }
    }
    return current;
}

Standings Match::standings() const
{
    Standings standings;
    for (int s = 0; s < seatCount(); ++s) {
        const ReplayedGame played = game(s);
        standings.bySeat.push_back({.seat = s,
                                    .total = cellValue(played.sheet.gt),
                                    .turnsPlayed = turnsPlayed(s),
                                    .finished = played.finished});
    }
    // Ranks need a second pass because each one compares a total with those of all seats. Totals
    // 200, 150, 200 give ranks 1, 3, 1 and leaders 0 and 2; before any score every seat ties for
    // first.
    for (Standing& s : standings.bySeat) {
        s.rank = 1 + static_cast<int>(std::count_if(
                         standings.bySeat.begin(), standings.bySeat.end(),
                         [&s](const Standing& other) { return other.total > s.total; }));
        if (s.rank == 1)
            standings.leaders.push_back(s.seat);
    }
    standings.over = std::all_of(standings.bySeat.begin(), standings.bySeat.end(),
                                 [](const Standing& s) { return s.finished; });
    return standings;
}

DiceDealer* Match::dealer(int seat)
{
    return dealers_.empty() ? nullptr : dealers_[index(seat)].get();
}

// Seat and turn are mixed in one after the other, with a finaliser between them. A plain
// exclusive-or of both would give seat 1 in turn 2 the same seed as seat 2 in turn 1.
std::uint64_t Match::turnSeed(int seat, int turn) const
{
    std::uint64_t x = splitMix64(definition_.seed ^ computerNoiseSalt);
    x = splitMix64(x ^ static_cast<std::uint64_t>(seat));
    return splitMix64(x ^ static_cast<std::uint64_t>(turn));
}

std::optional<ComputerStep> Match::computerStep(const Strategy& strategy,
                                                std::optional<DiceMarks> ticksShown) const
{
    const std::optional<int> current = currentSeat();
    if (!current || !seat(*current).isComputer())
        return std::nullopt;
    ReplayedGame played = game(*current);
    // The shown ticks replace those of the local replay only; the journal is not touched.
    if (ticksShown)
        played.marks = *ticksShown;
    const ComputerPlayer player(strategy, seat(*current).level);
    // Turns count from 1, so after four scores the seed is that of turn 5. It stays the same for
    // every step of the turn, because turnsPlayed moves only when a Score is journaled.
    return nextComputerStep(player, played, turnSeed(*current, turnsPlayed(*current) + 1));
}

} // namespace pentaro
