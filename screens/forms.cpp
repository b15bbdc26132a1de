// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/forms.h"

#include "screens/about.h"
#include "screens/backdrop.h"
#include "screens/best_play.h"
#include "screens/coach.h"
#include "screens/game_over.h"
#include "screens/history_windows.h"
#include "screens/match_play.h"
#include "screens/match_setup.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/standings_window.h"
#include "screens/stored_game.h"
#include "screens/title.h"
#include "storage/game_store.h"
#include "toolkit/program.h"

#include <random>

namespace screens {

namespace {

template <class T> auto factory(Forms& forms)
{
    return [&forms] { return std::make_unique<T>(forms); };
}

// A program without the history windows (a tool that shows the play
// screens only): their requests open nothing.
class NoHistoryWindows final : public HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<pentaro::JournalEntry> /*game*/) override {}
};

} // namespace

Forms::Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& scoreSheet,
             pentaro::GameJournal& journal)
    : program(program)
    , state(state)
    , scoreSheet(scoreSheet)
    , journal(journal)
    , title(factory<TitleScreen>(*this))
    , backdrop(factory<Backdrop>(*this))
    , firstRoll(factory<FirstRollScreen>(*this))
    , secondRoll(factory<SecondRollScreen>(*this))
    , sheet(factory<ScoreSheetScreen>(*this))
    , gameOver(factory<GameOverScreen>(*this))
    , about(factory<AboutBox>(*this))
    , matchSetup(factory<MatchSetupWindow>(*this))
    , standings(factory<StandingsWindow>(*this))
    , matchSeed([] {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ device();
    })
    , bestPlay_(std::make_unique<BestPlay>())
    , coach_(std::make_unique<Coach>(*this, *bestPlay_))
    , history_(std::make_unique<NoHistoryWindows>())
{
    // File > Exit, END and every close box that ends the game come here; a
    // game still in play stays in the store to be resumed next time.
    QObject::connect(&program, &tk::Program::programEnded, &program, [this] {
        if (store && store->isOpen())
            store->programEnding();
    });
}

Forms::~Forms() = default;

tk::Form& Forms::form(PlayScreen screen)
{
    switch (screen) {
    case PlayScreen::FirstRoll:
        return firstRoll();
    case PlayScreen::SecondRoll:
        return secondRoll();
    case PlayScreen::Sheet:
        break;
    }
    return sheet();
}

void Forms::useHistoryWindows(std::unique_ptr<HistoryWindows> windows)
{
    history_ = std::move(windows);
}

void Forms::start()
{
    title().show();
    prepareOnceTitleIsUp(*this);
}

} // namespace screens
