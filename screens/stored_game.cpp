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

// A turn's roll straight after a scoring: the sheet is still up, looked at
// over the new roll, as the scoring left it.
bool rolledJustAfterScoring(const std::vector<pentaro::JournalEntry>& game)
{
    const auto n = game.size();
    return n >= 2 && game[n - 1].action == pentaro::PlayAction::Roll &&
           game[n - 2].action == pentaro::PlayAction::Score;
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
    const bool sheetLookedAt = rolledJustAfterScoring(game);
    forms.journal.restore(std::move(game));
    forms.state.resetGameState();
    forms.state.setDice(replayed.dice);
    forms.state.closed12 = replayed.closed12;
    forms.scoreSheet = replayed.sheet;
    forms.sheet().showCells();
    if (replayed.stage != pentaro::TurnStage::NotStarted)
        forms.state.resumeTurn(replayed.rollsLeft);
    switch (replayed.stage) {
    case pentaro::TurnStage::NotStarted:
        forms.firstRoll().show();
        break;
    case pentaro::TurnStage::FirstRoll:
        forms.firstRoll().resume(replayed.marks);
        if (sheetLookedAt) {
            forms.state.sheetMode = pentaro::sheetViewing;
            forms.sheet().show();
        }
        break;
    case pentaro::TurnStage::SecondRoll:
        forms.secondRoll().resume(replayed.marks);
        break;
    case pentaro::TurnStage::Scoring:
        resumeScoring(forms);
        break;
    }
    return true;
}

} // namespace screens
