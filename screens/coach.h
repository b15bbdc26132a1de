// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The coach: best play on demand. F1 on a roll screen ticks the dice that
// best play rolls again, F1 on the score sheet names the category it scores
// (by number and in words), and a line on the screen says what best play
// expects from here. For the rest of a game in which the player has asked
// for help (as the journal tells), a later choice that costs more than a
// point against best play is pointed out once, saying what the choice was.
//
// Best play is worked out the first time it is asked for, on other threads,
// so the window keeps answering; a hint asked for meanwhile comes as soon
// as the work is done, and leaves alone a choice the player has made since.
#pragma once

#include "core/game_state.h"
#include "screens/forms.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <thread>

namespace pentaro {
class Strategy;
}

namespace tk {
class Form;
}

namespace screens {

class RollScreen;

class Coach : public QObject {
    Q_OBJECT
public:
    // The screens that carry a coach line.
    using Screen = PlayScreen;

    explicit Coach(Forms& forms);
    ~Coach() override;

    // F1 on a roll screen or on the score sheet while scoring.
    void helpOn(Screen screen);

    // Called just before the choice is carried out, to tell what it cost.
    void noteReroll(const pentaro::DiceMarks& marks, int rollsLeft, Screen next);
    void noteScoring(const QString& choice);

    // A new game begins: a hint still being worked out and a remark kept
    // for the next roll belong to the game that ended, and are dropped.
    void newGame();

    // Called on each activation of a screen that carries a coach line: it
    // shows a remark meant for that screen, and clears an old line when a
    // fresh roll or a fresh scoring begins there.
    void screenActivated(Screen screen, bool fresh);

    bool isReady() const { return strategy_ != nullptr; }
    // Starts working out best play, if it is not worked out or under way,
    // without a hint to deliver: ready() follows once it is done.
    void prepare();
    // Waits until best play is worked out (for tests and tools).
    void waitUntilReady();
    // Best play worked out elsewhere, shared (for tests and tools).
    void useStrategy(std::shared_ptr<const pentaro::Strategy> strategy);
    const pentaro::Strategy* strategy() const { return strategy_.get(); }

signals:
    void ready();

private:
    // Shows the hint; with choose, also makes best play's choice for the
    // player (the category in the choice box, the ticks to roll again).
    void deliver(Screen screen, bool choose = true);
    // The player's choice on that screen as it stands, for comparing.
    QString choiceOn(Screen screen);
    RollScreen& rollScreen(Screen screen);
    tk::Form& formOn(Screen screen);
    void say(Screen screen, const QString& text);
    int rollsLeftOn(Screen screen);
    void startSolving();
    void solved(std::shared_ptr<const pentaro::Strategy> strategy);
    void remark(Screen screen, const QString& text);

    Forms& forms_;
    std::shared_ptr<const pentaro::Strategy> strategy_;
    std::thread solver_;
    Screen pending_ = Screen::None;
    QString askedChoice_;
    // How far the game had gone when the pending hint was asked for.
    std::size_t askedAtMove_ = 0;
    Screen remarkFor_ = Screen::None;
    QString remark_;
};

} // namespace screens
