// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/game_over.h"

#include "toolkit/accessibility.h"

#include "screens/forms.h"
#include "screens/history_windows.h"
#include "screens/menus.h"
#include "screens/standings_window.h"
#include "storage/game_store.h"

namespace screens {

using tk::Colour;

namespace {

const tk::FormDesign design{
    .name = "ending",
    .caption = {},
    .border = tk::Border::Sizable,
    .normal = {810, 435, 8430, 6465},
    .background = Colour::windowBackground(),
    .state = tk::WindowState::Maximised,
    .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Game over")),
};

constexpr tk::FontSpec scoreFont{"MS Sans Serif", 12};

const tk::LabelSpec labels[] = {
    // Narrower than its caption: "Game" above "Over".
    {.name = "Label1",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Game Over")),
     .at = {3120, 360, 3255, 2895},
     .font = {"Times New Roman", 60},
     .text = Colour::rgb(255, 0, 0),
     .back = Colour::windowBackground(),
     .align = Qt::AlignHCenter,
     .wraps = true},
    {.name = "Label2",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Your final score was")),
     .at = {3120, 4200, 2655, 375},
     .font = scoreFont,
     .back = Colour::windowBackground()},
};

// Between the score and the buttons, clear of the dice: shown only at the
// end of a practice game.
const tk::LabelSpec practiceNote{.name = "practice",
                                 .caption = {},
                                 .at = {2520, 4620, 4320, 480},
                                 .back = Colour::windowBackground(),
                                 .align = Qt::AlignHCenter,
                                 .wraps = true};

// Below Review, beyond the normal size: the screen is maximised. Shown only
// at the end of a match.
const tk::LabelSpec matchEndNote{.name = "matchEnd",
                                 .caption = {},
                                 .at = {2160, 6540, 5040, 2520},
                                 .back = Colour::windowBackground(),
                                 .align = Qt::AlignHCenter | Qt::AlignTop,
                                 .wraps = true};

const tk::LabelSpec finalScore{.name = "gt",
                               .caption = {},
                               .at = {5880, 4200, 615, 375},
                               .font = scoreFont,
                               .back = Colour::windowBackground()};

// Set 0 on the right starts in its inner column, set 1 on the left mirrors
// it. Set 1's frames 4 and 5 stand at each other's place, so each die's pips
// still sit in the frame at its own position.
DieFaceGeometry faceSetGeometry(int set)
{
    const int inner = set == 0 ? 6960 : 1560;
    const int outer = set == 0 ? 8040 : 480;
    DieFaceGeometry g{
        .faceAt = {{{inner, 240}, {outer, 1320}, {inner, 2400}, {outer, 3480}, {inner, 4560}}},
        .faceWidth = 855,
        .faceHeight = 1095,
        .pipSize = 135,
        .index = set,
        .spoken = false}; // decoration, rolled anew every second
    if (set == 1)
        g.frameNumber = {1, 2, 3, 5, 4};
    return g;
}

} // namespace

GameOverScreen::GameOverScreen(Forms& forms)
    : tk::Form(forms.program, design)
    , forms_(forms)
{
    for (const tk::LabelSpec& row : labels)
        tk::makeLabel(client(), row);
    gt = tk::makeLabel(client(), finalScore);
    practice = tk::makeLabel(client(), practiceNote);
    practice->setWordWrap(true);
    practice->hide();
    matchEnd = tk::makeLabel(client(), matchEndNote);
    matchEnd->hide();
    Command1 = tk::makeButton(client(), {"Command1",
                                         QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&END")),
                                         {3480, 5160, 1332, 612}});
    Command2 =
        tk::makeButton(client(), {"Command2",
                                  QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Play Again")),
                                  {5040, 5160, 1332, 612}});
    // Below END and Play Again, centred between them, inside the normal size.
    review = tk::makeButton(client(), {"review",
                                       QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Review")),
                                       {4260, 5880, 1332, 492}});
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, review);
    set0_ = std::make_unique<DieFaceSet>(client(), faceSetGeometry(0));
    set1_ = std::make_unique<DieFaceSet>(client(), faceSetGeometry(1));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    on(Timer1, &QTimer::timeout, [this] { tick(); });
    on(Command1, &QPushButton::clicked, [this] { program().end(); });
    on(Command2, &QPushButton::clicked, [this] { newGame(forms_); });
    on(review, &QPushButton::clicked, [this] {
        // A match's end offers the review of any seat.
        if (forms_.match)
            forms_.standings().show();
        else if (forms_.store)
            forms_.history().openStoredReview(forms_.journal.currentGame(),
                                              forms_.store->currentGameId());
        else
            forms_.history().openReview(forms_.journal.currentGame());
    });
}

void GameOverScreen::open(const QString& finalScore)
{
    const QString spoken = tr("Your final score was %1").arg(finalScore);
    // A match's games are its own, whatever the game of one it interrupted.
    const bool practised = !forms_.match && forms_.store &&
                           forms_.store->practiceOrigin(forms_.store->currentGameId()).has_value();
    const QString note =
        practised ? tr("A practice game: it counts in none of your scores.") : QString();
    // Said as the screen comes up, before the END that has the keyboard.
    tk::setWindowNews(this, practised ? spoken + QStringLiteral(". ") + note : spoken + u'.');
    show();
    gt->setText(finalScore);
    tk::setSpokenName(gt, spoken);
    practice->setText(note);
    practice->setVisible(practised);
    matchEnd->clear();
    matchEnd->hide();
    // Space or Enter ends the program, whatever was clicked the time before.
    Command1->setFocus();
}

void GameOverScreen::showMatchEnd(const QString& text)
{
    matchEnd->setText(text);
    matchEnd->show();
    tk::setSpokenName(matchEnd, text);
}

void GameOverScreen::stopAnimation()
{
    Timer1->stop();
}

void GameOverScreen::activate()
{
    Timer1->start();
    forms_.state.reseedFromClock();
    forms_.state.rollAllDice();
    drawAllDice(*set0_, forms_.state);
    forms_.state.rollAllDice();
    drawAllDice(*set1_, forms_.state);
}

void GameOverScreen::tick()
{
    for (const DieFaceSet* set : {set0_.get(), set1_.get()}) {
        forms_.state.reseedFromClock();
        forms_.state.rollAllDice();
        drawAllDice(*set, forms_.state);
    }
}

void GameOverScreen::closeBox()
{
    program().end();
}

} // namespace screens
