// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/journal_play.h"

#include "core/category_scoring.h"
#include "core/strategy.h"

namespace pentaro {

namespace {

// Scores the category on the caller's replayed sheet, then journals how far the grand total moved,
// not just the category's own points. Nine points that lift the upper cells from 54 to 63 also
// earn the bonus of 35, so the entry holds 44.
bool scoreStep(GameJournal& journal, GameState& state, ScoreSheet& sheet, int category)
{
    const std::int64_t before = cellValue(sheet.gt);
    const std::string choice = cellText(category);
    if (!scoreCategory(choice, state, sheet))
        return false;
    sheet.recomputeTotals();
    journal.scored(state, choice, category, cellValue(sheet.gt) - before);
    return true;
}

} // namespace

bool playStep(GameJournal& journal, GameState& state, const ComputerStep& step)
{
    ReplayedGame game = replay(journal.currentGame());
    if (game.finished)
        return false;
    // The state may last have served another seat, so it takes this game's dice and category-12
    // marker before anything is rolled or scored.
    state.setDice(game.dice);
    state.closed12 = game.closed12;
    switch (step.kind) {
    case StepKind::Roll:
        if (game.stage != TurnStage::NotStarted)
            return false;
        state.rollAllDice();
        journal.rolled(state);
        return true;
    case StepKind::Tick:
        if (!onRollScreen(game.stage) || step.die < 1 || step.die > 5)
            return false;
        // This alters only the local replay; the tick lasts because the whole set of marks is
        // journaled next.
        game.marks[static_cast<std::size_t>(step.die - 1)] = step.ticked;
        journal.marked(state, game.marks, game.rollsLeft);
        return true;
    case StepKind::RollAgain:
        if (!onRollScreen(game.stage) || rerollMask(game.marks) == 0)
            return false;
        state.rerollMarked(game.marks);
        // The entry holds the count after this roll: with 2 left, it records 1.
        journal.rerolled(state, game.marks, game.rollsLeft - 1);
        return true;
    case StepKind::ScoreYourRoll:
        if (!onRollScreen(game.stage))
            return false;
        journal.stopped(state, game.rollsLeft);
        return true;
    case StepKind::Score:
        return game.stage == TurnStage::Scoring &&
               scoreStep(journal, state, game.sheet, step.category);
    }
    return false;
}

} // namespace pentaro
