// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/practice.h"

#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/menus.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/stored_game.h"
#include "screens/title.h"
#include "storage/game_store.h"

namespace screens {

bool playFromHere(Forms& forms, std::vector<pentaro::JournalEntry> position,
                  const storage::PracticeOrigin& origin)
{
    const pentaro::ReplayedGame replayed = pentaro::replay(position);
    if (position.empty() || position.front().action != pentaro::PlayAction::NewGame ||
        replayed.finished)
        return false;
    // A game a program before left unfinished stays left for a later Go to
    // the Game (the store claims one only there): the practice game is the
    // game now.
    openStore(forms);
    leaveTheGame(forms);
    forms.firstRoll().hide();
    forms.secondRoll().hide();
    forms.sheet().hide();
    if (forms.store)
        forms.store->beginPractice(origin);
    // Recorded as the game plays it: the store keeps the position's entries
    // as the practice game's own.
    for (const pentaro::JournalEntry& entry : position) {
        if (forms.store)
            forms.store->recorded(entry);
    }
    resumeGame(forms, std::move(position));
    forms.gameOver().stopAnimation();
    forms.gameOver().hide();
    forms.title.unload();
    return true;
}

} // namespace screens
