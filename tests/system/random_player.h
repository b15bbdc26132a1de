// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A player who does anything the program lets a person do, at random: click
// any control in view, pick menu items, type keys and choice texts, click
// into other windows, hit close boxes, and let the game-over timer tick.
// Each action is chosen by weight from what the program shows at that
// moment, so that games do get played to the end while every odd input
// still comes up often.
#pragma once

#include "tests/system/exerciser_game.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <random>
#include <vector>

class QAction;

namespace screens {
class ScoreSheetScreen;
}

namespace pentaro::exerciser {

struct Action {
    QString label;
    // Set when the action itself saw the program go wrong.
    QString fault;
};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    // Chooses one action for the program as it stands and performs it.
    Action act(SeededGame& game);
    // Forgets the controls of a program that has ended.
    void forget() { cache_.clear(); }

private:
    struct Choice {
        double weight;
        QString label;
        // Performs the action, adding detail to its label; returns a fault
        // it saw, or nothing.
        std::function<QString(QString& label)> run;
    };
    struct FormControls {
        QPointer<tk::Form> form;
        std::vector<QPointer<QWidget>> controls;
        std::vector<QPointer<QAction>> actions;
    };

    void addClicks(const SeededGame& game, tk::Form& form, std::vector<Choice>& choices);
    void addMenus(SeededGame& game, tk::Form& form, std::vector<Choice>& choices);
    void addKeys(SeededGame& game, std::vector<Choice>& choices);
    void addTyping(SeededGame& game, std::vector<Choice>& choices);
    void addPresses(SeededGame& game, std::vector<Choice>& choices);
    void addCloses(const SeededGame& game, std::vector<Choice>& choices);
    void addTick(SeededGame& game, std::vector<Choice>& choices);
    QString chooseText(const SeededGame& game);
    QString typeChoice(SeededGame& game, const QString& text);
    void focusChoiceBox(SeededGame& game, screens::ScoreSheetScreen& sheet);
    const FormControls& controlsOf(tk::Form& form);
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    double unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

    std::mt19937_64 rng_;
    std::vector<FormControls> cache_;
};

} // namespace pentaro::exerciser
