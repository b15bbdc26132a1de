// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/forms.h"

#include "screens/about.h"
#include "screens/backdrop.h"
#include "screens/coach.h"
#include "screens/game_over.h"
#include "screens/history_loader.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"
#include "storage/game_store.h"
#include "toolkit/program.h"

namespace screens {

namespace {

template <class T> auto factory(Forms& forms)
{
    return [&forms] { return std::make_unique<T>(forms); };
}

} // namespace

Forms::Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& sheet,
             pentaro::GameJournal& journal)
    : program(program)
    , state(state)
    , sheet(sheet)
    , journal(journal)
    , Form1(factory<TitleScreen>(*this))
    , back(factory<Backdrop>(*this))
    , dice(factory<FirstRollScreen>(*this))
    , dice1(factory<SecondRollScreen>(*this))
    , dice2(factory<ScoreSheetScreen>(*this))
    , ending(factory<GameOverScreen>(*this))
    , about(factory<AboutBox>(*this))
    , coach_(std::make_unique<Coach>(*this))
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
        return dice();
    case PlayScreen::SecondRoll:
        return dice1();
    case PlayScreen::Sheet:
    case PlayScreen::None:
        break;
    }
    return dice2();
}

HistoryWindows& Forms::history()
{
    if (!history_)
        history_ = loadHistoryWindows(*this, historyModuleFolders());
    return *history_;
}

void Forms::useHistoryWindows(std::unique_ptr<HistoryWindows> windows)
{
    history_ = std::move(windows);
}

void Forms::start()
{
    Form1().show();
}

} // namespace screens
