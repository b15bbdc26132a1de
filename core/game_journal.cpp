// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/game_journal.h"

#include <algorithm>
#include <chrono>

namespace pentaro {

// Keeps the record of play and turns it back into a game. The recording methods each build an
// entry from the state as it stands and pass it to one gate, which stamps it, stores it and tells
// the listener. Replay runs the other way: it feeds the entries in order through a state of its
// own, taking faces from the entries and scoring again through the rules. The journal uses that
// replay itself to learn where the sheet stands.
ReplayedState::ReplayedState(const Dice& dice, int closed12)
{
    state.setDice(dice);
    state.closed12 = closed12;
}

std::int64_t SystemWallClock::millisecondsSinceEpoch() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

GameJournal::GameJournal(const WallClock& clock)
    : clock_(clock)
{
}

// The one way in for new entries, so a Hold silences them all here. The listener is handed the
// stored entry, by then already stamped and in its place.
void GameJournal::record(JournalEntry entry)
{
    if (held_)
        return;
    entry.atMs = clock_.millisecondsSinceEpoch();
    entries_.push_back(std::move(entry));
    if (listener_)
        listener_->recorded(entries_.back());
}

void GameJournal::newGame()
{
    record({.action = PlayAction::NewGame});
}

void GameJournal::rolled(const GameState& state)
{
    record({.action = PlayAction::Roll, .dice = state.dice(), .rollsLeft = 2});
}

// The state must already hold the faces after the roll, since they are read here; the marks tell
// which dice were rolled to get them.
void GameJournal::rerolled(const GameState& state, const DiceMarks& marks, int rollsLeftAfter)
{
    record({.action = PlayAction::Reroll,
            .dice = state.dice(),
            .marks = marks,
            .rollsLeft = rollsLeftAfter});
}

void GameJournal::stopped(const GameState& state, int rollsLeft)
{
    record({.action = PlayAction::Stop, .dice = state.dice(), .rollsLeft = rollsLeft});
}

void GameJournal::scored(const GameState& state, const std::string& choice, int category,
                         std::int64_t points)
{
    record({.action = PlayAction::Score,
            .dice = state.dice(),
            .choice = choice,
            .category = category,
            .points = points});
}

void GameJournal::refused(const GameState& state, const std::string& choice)
{
    record({.action = PlayAction::Refusal, .dice = state.dice(), .choice = choice});
}

void GameJournal::marked(const GameState& state, const DiceMarks& marks, int rollsLeft)
{
    record({.action = PlayAction::Marks,
            .dice = state.dice(),
            .marks = marks,
            .rollsLeft = rollsLeft});
}

void GameJournal::coachAsked(const GameState& state, int rollsLeft)
{
    record({.action = PlayAction::CoachHint, .dice = state.dice(), .rollsLeft = rollsLeft});
}

void GameJournal::abandoned()
{
    record({.action = PlayAction::Abandon});
}

void GameJournal::sheetPlaced(SheetPlace place)
{
    // The journal keeps no field for the sheet's place, so it is worked out from the entries.
    // Asking for Behind twice in a row records one entry, and asking for Hidden just after a roll
    // records none, as a roll already puts the sheet away.
    const ReplayedGame now = replay(currentGame());
    if (held_ || !onRollScreen(now.stage) || now.sheetPlace == place)
        return;
    record({.action = placingAction(place), .dice = now.dice, .rollsLeft = now.rollsLeft});
}

void GameJournal::restore(std::vector<JournalEntry> entries)
{
    entries_ = std::move(entries);
}

std::vector<JournalEntry> GameJournal::currentGame() const
{
    const auto isNewGame = [](const JournalEntry& e) { return e.action == PlayAction::NewGame; };
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), isNewGame);
    // base() of a reverse iterator points one past the entry found, so one step back lands on the
    // NewGame itself. With Roll, NewGame, Roll the search stops at index 1, base() is index 2, and
    // the copy starts at index 1.
    const auto from = last == entries_.rend() ? entries_.begin() : std::prev(last.base());
    return {from, entries_.end()};
}

bool GameJournal::coachAskedThisGame() const
{
    // Read from the newest entry back, so whichever comes first decides: a hint given before the
    // last NewGame is never reached.
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
        if (e->action == PlayAction::CoachHint)
            return true;
        if (e->action == PlayAction::NewGame)
            return false;
    }
    return false;
}

namespace {

// A screen of the turn shown afresh (a roll, a roll again, the sheet to
// score or the next turn): no die ticked, the sheet looked at put away.
void freshScreen(ReplayedGame& out)
{
    out.marks = {};
    out.sheetPlace = SheetPlace::Hidden;
}

// The place an entry that places the sheet puts it in.
SheetPlace placeOf(PlayAction action)
{
    for (const SheetPlace place : {SheetPlace::InFront, SheetPlace::Behind})
        if (placingAction(place) == action)
            return place;
    return SheetPlace::Hidden;
}

// Reroll: the faces after it and the rolls again still left; skipped with no
// roll screen to come from.
void applyReroll(const JournalEntry& e, GameState& state, ReplayedGame& out)
{
    if (!onRollScreen(out.stage))
        return;
    state.setDice(e.dice);
    out.rollsLeft = e.rollsLeft;
    // With 1 roll left the dice stay on a roll screen; with 0 the turn goes straight to scoring,
    // with no Stop entry needed.
    out.stage = e.rollsLeft > 0 ? TurnStage::SecondRoll : TurnStage::Scoring;
    freshScreen(out);
}

// Score: the choice through the rules; one they do not take changes nothing,
// nor does one with no roll to score.
void applyScore(const JournalEntry& e, GameState& state, ReplayedGame& out)
{
    if (out.stage == TurnStage::NotStarted)
        return;
    // Only the choice's text is used, scored against the replayed dice; the category and points
    // stored in the entry play no part. The totals are worked out again at once because callers
    // read the grand total from the replayed sheet.
    if (scoreCategory(e.choice, state, out.sheet)) {
        out.sheet.recomputeTotals();
        out.stage = TurnStage::NotStarted;
        out.rollsLeft = 0;
        freshScreen(out);
    }
}

// One entry's effect on the replayed game; entries that change nothing the
// rules keep (a refusal, the coach asked, a game left) pass, and those that
// place the sheet change only where it stands.
void applyEntry(const JournalEntry& e, GameState& state, ReplayedGame& out)
{
    switch (e.action) {
    case PlayAction::NewGame:
        // Both halves are cleared, because the sheet and turn live in the result while the dice
        // and the category-12 marker live in the state.
        out = {};
        state.resetGameState();
        break;
    case PlayAction::Roll:
        state.setDice(e.dice);
        out.stage = TurnStage::FirstRoll;
        out.rollsLeft = 2;
        freshScreen(out);
        break;
    case PlayAction::Reroll:
        applyReroll(e, state, out);
        break;
    case PlayAction::Stop:
        if (onRollScreen(out.stage))
            out.stage = TurnStage::Scoring;
        freshScreen(out);
        break;
    case PlayAction::Marks:
        if (onRollScreen(out.stage))
            out.marks = e.marks;
        break;
    case PlayAction::Score:
        applyScore(e, state, out);
        break;
    case PlayAction::SheetOpened:
    case PlayAction::SheetClosed:
    case PlayAction::SheetBehind:
        if (onRollScreen(out.stage))
            out.sheetPlace = placeOf(e.action);
        break;
    case PlayAction::Refusal:
    case PlayAction::CoachHint:
    case PlayAction::Abandon:
        break;
    }
}

} // namespace

// Checks an entry by itself, without the entries around it, so a sound entry may still come at a
// point where replay skips it.
bool isSound(const JournalEntry& e)
{
    const bool beforeDice = e.action == PlayAction::NewGame || e.action == PlayAction::Abandon;
    const bool facesFit = std::all_of(e.dice.begin(), e.dice.end(), [beforeDice](auto face) {
        return beforeDice ? face == 0 : face >= 1 && face <= 6;
    });
    const bool ticksFit =
        e.action == PlayAction::Reroll || e.action == PlayAction::Marks || e.marks == DiceMarks{};
    const bool scoring = e.action == PlayAction::Score;
    const bool categoryFits =
        scoring ? e.category >= 1 && e.category <= categoryCount : e.category == 0;
    const bool pointsFit = scoring ? e.points >= 0 : e.points == 0;
    const bool rollsFit = (e.rollsLeft >= 0 && e.rollsLeft <= 2) ||
                          (e.action == PlayAction::CoachHint && e.rollsLeft == -1);
    // The action's upper limit matters because a stored number can be cast to a PlayAction that
    // has no name.
    return e.action <= lastPlayAction && facesFit && ticksFit && categoryFits && pointsFit &&
           rollsFit;
}

ReplayedGame replay(const std::vector<JournalEntry>& game)
{
    ReplayedState replayed;
    GameState& state = replayed.state;
    ReplayedGame out;
    for (const JournalEntry& e : game)
        applyEntry(e, state, out);
    // The dice and the marker are copied over only now, so while entries are being applied the
    // state holds the current ones. An empty list gives a clear sheet with the turn not started.
    out.dice = state.dice();
    out.closed12 = state.closed12;
    out.finished = out.sheet.isComplete();
    return out;
}

} // namespace pentaro
