// The program's forms and the two records they share. Every screen reaches
// the others through here, each form created on its first use.
#pragma once

#include "core/game_state.h"
#include "core/score_sheet.h"
#include "toolkit/form_slot.h"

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

class Forms {
public:
    // The program, the state and the sheet must outlive the forms.
    Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& sheet);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Start-up: creates the title screen (its Load shows the backdrop) and
    // shows it maximised in front of the backdrop.
    void start();

    tk::Program& program;
    pentaro::GameState& state;
    pentaro::ScoreSheet& sheet;

    tk::FormSlot<TitleScreen> Form1;
    tk::FormSlot<Backdrop> back;
    tk::FormSlot<FirstRollScreen> dice;
    tk::FormSlot<SecondRollScreen> dice1;
    tk::FormSlot<ScoreSheetScreen> dice2;
    tk::FormSlot<GameOverScreen> ending;
    tk::FormSlot<AboutBox> about;

    // Best play on demand, worked out the first time it is asked for.
    Coach& coach() { return *coach_; }

    // The stored games the statistics and review windows read (nullptr: no
    // store, and those windows say so). It must outlive the forms.
    storage::GameStore* store = nullptr;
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
