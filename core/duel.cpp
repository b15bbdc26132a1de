// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/duel.h"

#include "core/game_review.h"
#include "core/journal_play.h"

namespace pentaro {

// Plays a whole game by best play on a seed's dice and measures a seat's finished game against it.
// The journal carries the state of play: each step is chosen from a replay of the entries so far,
// and the loop ends once that replay shows a full sheet. The figure then sets the two replayed
// grand totals side by side and adds the review's cost of the player's choices.
std::vector<JournalEntry> bestPlayOnSameDice(std::uint64_t seed, const Strategy& strategy,
                                             const WallClock& clock)
{
    GameJournal journal(clock);
    SameDiceDealer dealer(seed, journal);
    // Every face comes from the dealer: a state that draws nothing.
    ReplayedState replayed;
    GameState& state = replayed.state;
    state.setDealer(&dealer);
    const ComputerPlayer best(strategy, ComputerLevel::BestPlay);
    journal.newGame();
    for (ReplayedGame game = replay(journal.entries()); !game.finished;
         game = replay(journal.entries())) {
        if (!playStep(journal, state, nextComputerStep(best, game, 0)))
            break; // best play only makes moves the rules take
    }
    return journal.entries();
}

std::optional<DuelFigure> duelFigure(const Match& match, int seat, const Strategy& strategy)
{
    if (!match.definition().sameDice)
        return std::nullopt;
    const std::vector<JournalEntry> played = match.journal(seat).currentGame();
    const ReplayedGame game = replay(played);
    // Tested before best play's game is played out, so an unfinished seat costs one replay and no
    // more.
    if (!game.finished)
        return std::nullopt;
    const SystemWallClock clock;
    const ReplayedGame best = replay(bestPlayOnSameDice(match.definition().seed, strategy, clock));
    DuelFigure figure;
    figure.playerScore = cellValue(game.sheet.gt);
    figure.bestPlayScore = cellValue(best.sheet.gt);
    figure.pointsBehind = figure.bestPlayScore - figure.playerScore;
    figure.choicesCost = reviewGame(played, strategy).totalCost;
    return figure;
}

} // namespace pentaro
