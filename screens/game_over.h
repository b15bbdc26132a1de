// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game-over screen: the final score, END, Play Again and Review (the
// game just finished against best play), and two mirrored columns of dice
// rolled anew every second.
#pragma once

#include "screens/die_faces.h"
#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace screens {

class Forms;

class GameOverScreen : public tk::Form {
    Q_OBJECT
public:
    explicit GameOverScreen(Forms& forms);

    // Shows the screen with the game's final score.
    void open(const QString& finalScore);
    void stopAnimation();
    // Below the buttons at the end of a match: the winner and the standings.
    void showMatchEnd(const QString& text);

    const DieFaceSet& dieFaces(int set) const { return set == 0 ? *set0_ : *set1_; }

protected:
    void activate() override;
    void closeBox() override;

private:
    void tick();

    Forms& forms_;
    QLabel* gt = nullptr;            // the final score
    QLabel* practice = nullptr;      // that a practice game counts in no score
    QLabel* matchEnd = nullptr;      // the winner and the standings of a match
    QPushButton* Command1 = nullptr; // END
    QPushButton* Command2 = nullptr; // Play Again
    QPushButton* review = nullptr;   // the game just finished against best play
    QTimer* Timer1 = nullptr;        // the animation, once a second
    std::unique_ptr<DieFaceSet> set0_;
    std::unique_ptr<DieFaceSet> set1_;
};

} // namespace screens
