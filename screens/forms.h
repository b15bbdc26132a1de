// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program's forms and the three records they share: the state, the
// sheet and the journal of play. Every screen reaches the others through
// here, each form created on its first use, and uses them only through
// their public actions.
#pragma once

#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "toolkit/form_slot.h"

#include <QString>

#include <memory>

namespace storage {
class GameStore;
}

namespace screens {

class TitleScreen;
class Backdrop;
class FirstRollScreen;
class SecondRollScreen;
class ScoreSheetScreen;
class GameOverScreen;
class AboutBox;
class Coach;
class HistoryWindows;

// The title of the game's message boxes, handed to the Program at start-up.
inline constexpr char messageTitle[] = "PENTARO";

// The screens of a turn, as the roll screens and the coach name them.
enum class PlayScreen { None, FirstRoll, SecondRoll, Sheet };

class Forms {
public:
    // The program, the state, the sheet and the journal must outlive the
    // forms.
    Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& sheet,
          pentaro::GameJournal& journal);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Start-up: creates the title screen (its Load shows the backdrop) and
    // shows it maximised in front of the backdrop.
    void start();

    tk::Program& program;
    pentaro::GameState& state;
    pentaro::ScoreSheet& sheet;
    // Every action of play, each recorded in one place: a game begins at
    // "Go to the Game" (the title screen), and New Game or Play Again
    // records an unfinished game with a roll as abandoned; the roll screens
    // record the turn's roll, each roll again, Score Your Roll and the
    // player's or the coach's ticks; the sheet records each scoring and
    // refusal; the coach each F1.
    pentaro::GameJournal& journal;

    tk::FormSlot<TitleScreen> Form1;
    tk::FormSlot<Backdrop> back;
    tk::FormSlot<FirstRollScreen> dice;
    tk::FormSlot<SecondRollScreen> dice1;
    tk::FormSlot<ScoreSheetScreen> dice2;
    tk::FormSlot<GameOverScreen> ending;
    tk::FormSlot<AboutBox> about;

    // The form showing that screen (not None).
    tk::Form& form(PlayScreen screen);

    // Best play on demand, worked out the first time it is asked for.
    Coach& coach() { return *coach_; }

    // The stored games the statistics and review windows read (nullptr: no
    // store, and those windows say so). It must outlive the forms. A store
    // not yet open is opened when the player first leaves the title (see
    // screens/stored_game.h); File > Exit or a close box mid-game tells it
    // the program is ending.
    storage::GameStore* store = nullptr;
    // The file that store opens (empty: storage::GameStore::defaultPath()).
    QString storePath;
    // The statistics and review windows; their module is loaded on the
    // first call (see screens/history_loader.h).
    HistoryWindows& history();
    // Windows to use instead of loading the module (for tests and tools).
    void useHistoryWindows(std::unique_ptr<HistoryWindows> windows);

private:
    std::unique_ptr<Coach> coach_;
    // Declared after the coach: the windows watch it, so they go first.
    std::unique_ptr<HistoryWindows> history_;
};

} // namespace screens
