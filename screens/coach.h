// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The coach: best play on demand. F1 on a roll screen ticks the dice that
// best play rolls again, F1 on the score sheet names the category it scores
// (by number and in words), and a line on the screen says what best play
// expects from here. For the rest of a game in which the player has asked
// for help (as the journal tells), a later choice that costs more than a
// small slip against best play is pointed out once, saying what the choice
// was.
//
// Best play is worked out the first time it is asked for (screens/best_play.h);
// a hint asked for meanwhile comes as soon as the work is done, and leaves
// alone a choice the player has made since.
#pragma once

#include "core/game_state.h"
#include "screens/forms.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tk {
class Form;
}

namespace screens {

class BestPlay;
class RollScreen;

class Coach : public QObject {
    Q_OBJECT
public:
    // The forms and best play outlive the coach.
    Coach(Forms& forms, BestPlay& bestPlay);

    // F1 on a roll screen or on the score sheet while scoring.
    void helpOn(PlayScreen screen);

    // Called just before the choice is carried out, to tell what it cost.
    void noteReroll(const pentaro::DiceMarks& marks, int rollsLeft, PlayScreen next);
    void noteScoring(const QString& choice);

    // A new game begins: a hint still being worked out and a remark kept
    // for the next roll belong to the game that ended, and are dropped.
    void newGame();

    // Called on each activation of a screen that carries a coach line: it
    // shows a remark meant for that screen, and clears an old line when a
    // fresh roll or a fresh scoring begins there.
    void screenActivated(PlayScreen screen, bool fresh);

private:
    // Shows the hint; with choose, also makes best play's choice for the
    // player (the category in the choice box, the ticks to roll again).
    void deliver(PlayScreen screen, bool choose = true);
    // The player's choice on that screen as it stands, for comparing.
    QString choiceOn(PlayScreen screen);
    RollScreen& rollScreen(PlayScreen screen);
    void say(PlayScreen screen, const QString& text);
    void clearLine(PlayScreen screen);
    int rollsLeftOn(PlayScreen screen);
    // Best play has been worked out: a hint still asked for is delivered.
    void bestPlayReady();
    void remark(PlayScreen screen, const QString& text);

    Forms& forms_;
    BestPlay& bestPlay_;
    // The screen whose hint waits for best play.
    std::optional<PlayScreen> pending_;
    QString askedChoice_;
    // How far the game had gone when the pending hint was asked for.
    std::size_t askedAtMove_ = 0;
    // The screen that shows the remark on its next activation.
    std::optional<PlayScreen> remarkFor_;
    QString remark_;
};

} // namespace screens
