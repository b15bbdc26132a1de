// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/stored_game.h"

#include "screens/forms.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "storage/game_store.h"
#include "toolkit/program.h"

namespace screens {

namespace {

// The sheet up to score the turn's dice, as Score Your Roll or the last
// Roll Again leave it.
void resumeScoring(Forms& forms)
{
    forms.firstRoll(); // its Load runs once per game, as in play
    forms.state.sheetMode = pentaro::sheetScoring;
    forms.sheet().maximiseForScoring();
    forms.sheet().show();
}

// The sheet at its normal size, looked at, as View Scorecard opens it.
void showSheetLookedAt(Forms& forms)
{
    forms.state.sheetMode = pentaro::sheetViewing;
    forms.sheet().show();
}

// A roll screen with its ticks, and the sheet where the player left it:
// put away, in front to look at, or open behind the roll screen.
void resumeRollScreen(Forms& forms, RollScreen& screen, const pentaro::ReplayedGame& replayed)
{
    forms.firstRoll(); // its Load, which puts the sheet away, runs first
    if (replayed.sheetPlace == pentaro::SheetPlace::Behind)
        showSheetLookedAt(forms);
    screen.resume(replayed.marks);
    if (replayed.sheetPlace == pentaro::SheetPlace::InFront)
        showSheetLookedAt(forms);
}

} // namespace

std::optional<std::vector<pentaro::JournalEntry>> openStore(Forms& forms)
{
    storage::GameStore* store = forms.store;
    if (!store || store->isOpen())
        return std::nullopt;
    tk::Program& program = forms.program;
    // Shown after the handler that met the problem, once the game is calm.
    QObject::connect(store, &storage::GameStore::problemFound, &program,
                     [&program](const QString& message) {
                         QMetaObject::invokeMethod(
                             &program,
                             [&program, message] {
                                 if (!program.ended())
                                     program.messageBox(message);
                             },
                             Qt::QueuedConnection);
                     });
    store->open(forms.storePath.isEmpty() ? storage::GameStore::defaultPath() : forms.storePath);
    forms.journal.setListener(store);
    return store->claimGameInProgress();
}

bool resumeGame(Forms& forms, std::vector<pentaro::JournalEntry> game)
{
    const pentaro::ReplayedGame replayed = pentaro::replay(game);
    if (game.empty() || replayed.finished)
        return false;
    forms.journal.restore(std::move(game));
    forms.state.resetGameState();
    forms.state.setDice(replayed.dice);
    forms.state.closed12 = replayed.closed12;
    forms.scoreSheet = replayed.sheet;
    forms.sheet().showCells();
    if (replayed.stage == pentaro::TurnStage::NotStarted) {
        forms.firstRoll().show(); // the turn's roll, recorded as in play
        return true;
    }
    forms.state.resumeTurn(replayed.rollsLeft);
    // The screens are put back as the journal has them: nothing they do on
    // the way is a new action.
    const pentaro::GameJournal::Hold hold(forms.journal);
    if (replayed.stage == pentaro::TurnStage::Scoring)
        resumeScoring(forms);
    else if (replayed.stage == pentaro::TurnStage::FirstRoll)
        resumeRollScreen(forms, forms.firstRoll(), replayed);
    else
        resumeRollScreen(forms, forms.secondRoll(), replayed);
    return true;
}

} // namespace screens
