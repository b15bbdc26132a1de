// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/title.h"

#include "screens/backdrop.h"
#include "screens/forms.h"
#include "screens/roll_screens.h"
#include "screens/stored_game.h"

namespace screens {

namespace {

using tk::Colour;

// The window has no caption, so spokenName supplies the name to be read out.
const tk::FormDesign design{
    .name = "Form1",
    .caption = {},
    .border = tk::Border::FixedDialog,
    .normal = {585, 315, 8160, 6030},
    .background = Colour::rgb(255, 255, 0),
    .state = tk::WindowState::Maximised,
    .spokenName = QStringLiteral("Pentaro"),
};

// The game's name and the credit are not marked for translation, unlike the other captions. Label5
// starts at 4320, inside Label4, which ends at 3120 + 1335 = 4455; hence its indent.
const tk::LabelSpec labels[] = {
    {.name = "Label1",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Welcome")),
     .at = {2400, 480, 4812, 1212},
     .font = {"Times New Roman", 60},
     .text = Colour::rgb(255, 0, 0)},
    {.name = "Label2",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "To")),
     .at = {4440, 1800, 852, 852},
     .font = {"Times New Roman", 34.5},
     .text = Colour::rgb(0, 128, 0)},
    {.name = "Label3",
     .caption = QStringLiteral("Pentaro"),
     .at = {2400, 2640, 4812, 1332},
     .font = {"Times New Roman", 69},
     .text = Colour::rgb(0, 0, 255)},
    {.name = "Label7",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Ver. 3.0 ")),
     .at = {3360, 4200, 2415, 255},
     .font = {"MS Sans Serif", 9.75},
     .text = Colour::rgb(0, 128, 128),
     .align = Qt::AlignHCenter},
    {.name = "Label4",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Created By:")),
     .at = {3120, 4800, 1335, 375},
     .font = {"MS Sans Serif", 12, false}},
    {.name = "Label5",
     .caption = authorName,
     .at = {4320, 4800, 1935, 495},
     .font = {"Script", 18, true, true},
     .indent = 90}, // clear of "Created By:"
};

const tk::ButtonSpec goButton{.name = "Command1",
                              .caption =
                                  QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Go to the Game")),
                              .at = {3000, 5400, 1575, 615}};

} // namespace

// The labels refuse the focus and the button takes it, so Enter or Space has something to act on
// from the start.
TitleScreen::TitleScreen(Forms& forms)
    : tk::Form(forms.program, design)
    , forms_(forms)
{
    for (const tk::LabelSpec& row : labels)
        tk::makeLabel(client(), row)->setFocusPolicy(Qt::NoFocus);
    Command1 = tk::makeButton(client(), goButton);
    Command1->setFocus();
    on(Command1, &QPushButton::clicked, [this] { goToTheGame(); });
}

// Runs for each new title, so every return to it reseeds the state as well as putting the backdrop
// up.
void TitleScreen::load()
{
    forms_.backdrop().show();
    forms_.state.reseedFromClock();
}

// Any key starts the game, whichever it is, by the same path as the button.
bool TitleScreen::keyPress(QChar)
{
    goToTheGame();
    return true;
}

// Closing the title ends the whole program, whereas leaving it for the game only unloads this
// form.
void TitleScreen::closeBox()
{
    program().end();
}

void TitleScreen::goToTheGame()
{
    // A game the program left unfinished last time waits for the player.
    std::optional<std::vector<pentaro::JournalEntry>> left = claimLeftGame(forms_);
    // resumeGame() answers false before it changes anything when the entries are empty or
    // finished, so the fresh start below begins from an untouched state. The entries are moved
    // into it and must not be used afterwards.
    if (!left || !resumeGame(forms_, std::move(*left))) {
        // The journal is started before the first roll's form is shown, so that the roll goes into
        // the new game's entries.
        forms_.journal.newGame();
        forms_.firstRoll().show();
    }
    // Comes last: unloading destroys this object, so no member may be touched after it, and by now
    // another form is on the screen.
    forms_.title.unload();
}

} // namespace screens
