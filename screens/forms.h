// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program's forms and the three records they share: the state, the
// score sheet and the journal of play. Every screen reaches the others
// through here, each form created on its first use, and uses them only
// through their public actions.
#pragma once

#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/score_sheet.h"
#include "toolkit/form_slot.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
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
class BestPlay;
class Coach;
class HistoryWindows;
class MatchSetupWindow;
class MatchPlay;
class StandingsWindow;

// The title of the game's message boxes, handed to the Program at start-up.
inline constexpr char messageTitle[] = "PENTARO";

// The screens of a turn, as the roll screens and the coach name them.
enum class PlayScreen { FirstRoll, SecondRoll, Sheet };

class Forms {
public:
    // The program, the state, the score sheet and the journal must outlive
    // the forms.
    Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& scoreSheet,
          pentaro::GameJournal& journal);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Start-up: creates the title screen (its Load shows the backdrop) and
    // shows it maximised in front of the backdrop; once it is up, the game
    // is prepared behind it (screens/stored_game.h).
    void start();

    tk::Program& program;
    pentaro::GameState& state;
    pentaro::ScoreSheet& scoreSheet;
    // Every action of play, each recorded in one place: a game begins at
    // "Go to the Game" (the title screen), and New Game or Play Again
    // records an unfinished game with a roll as abandoned; the roll screens
    // record the turn's roll, each roll again, Score Your Roll and the
    // player's or the coach's ticks; the sheet records each scoring and
    // refusal; the coach each F1.
    pentaro::GameJournal& journal;

    tk::FormSlot<TitleScreen> title;
    // Behind every other form for the whole run.
    tk::FormSlot<Backdrop> backdrop;
    tk::FormSlot<FirstRollScreen> firstRoll;
    tk::FormSlot<SecondRollScreen> secondRoll;
    // The score sheet screen, over the scoreSheet record.
    tk::FormSlot<ScoreSheetScreen> sheet;
    tk::FormSlot<GameOverScreen> gameOver;
    tk::FormSlot<AboutBox> about;
    // A match: its setup (Match > New Match...) and every seat's standings.
    tk::FormSlot<MatchSetupWindow> matchSetup;
    tk::FormSlot<StandingsWindow> standings;

    // The match on the play screens; none in a game of one. Made by the
    // setup's Start, ended by New Game, Play Again or the next match.
    std::unique_ptr<MatchPlay> match;
    // Where the setup keeps the last match's seats (empty: the user's
    // settings folder, see screens/match_setup.h).
    QString settingsPath;
    // Each match's own seed (its same dice and its computers' noise).
    std::function<std::uint64_t()> matchSeed;
    // A computer's pace: one step of its turn at a time, this far apart.
    std::chrono::milliseconds computerPace{500};

    // The form showing that screen of the turn.
    tk::Form& form(PlayScreen screen);

    // Best play, worked out the first time anything asks for it.
    BestPlay& bestPlay() { return *bestPlay_; }
    // Best play on demand on the play screens.
    Coach& coach() { return *coach_; }

    // The stored games the statistics and review windows read (nullptr: no
    // store, and those windows say so). It must outlive the forms. A store
    // not yet open is opened when the player first leaves the title (see
    // screens/stored_game.h); File > Exit or a close box mid-game tells it
    // the program is ending.
    storage::GameStore* store = nullptr;
    // The file that store opens (empty: storage::GameStore::defaultPath()).
    QString storePath;
    // The statistics and review windows, as the program gives them (the
    // game: loaded from their module on first use, see
    // history/history_loader.h). Until it gives them, Scores > Statistics
    // and Review open nothing.
    HistoryWindows& history() { return *history_; }
    void useHistoryWindows(std::unique_ptr<HistoryWindows> windows);

private:
    std::unique_ptr<BestPlay> bestPlay_;
    std::unique_ptr<Coach> coach_;
    // Declared after best play and the coach: the windows watch them, so
    // they go first.
    std::unique_ptr<HistoryWindows> history_;
};

} // namespace screens
