// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The title screen: the game's name, version and credit, and "Go to the
// Game". It is the start-up form, destroyed when the player leaves it and
// created anew for every game.
#pragma once

#include "toolkit/form.h"

class QPushButton;

namespace screens {

class Forms;

// The name in the credit lines.
inline const QString authorName = QStringLiteral("Pentaro Team");

class TitleScreen : public tk::Form {
    Q_OBJECT
public:
    explicit TitleScreen(Forms& forms);

protected:
    void load() override;
    bool keyPress(QChar key) override;
    void closeBox() override;

private:
    void goToTheGame();

    Forms& forms_;
    QPushButton* Command1 = nullptr; // Go to the Game
};

} // namespace screens
