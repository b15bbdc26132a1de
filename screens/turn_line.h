// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Whose turn it is in a match, on a play screen: a line beside the designed
// controls, hidden in a game of one, and the window's caption while a match
// is on. Screen readers hear the line as it changes, what a computer just
// did included.
#pragma once

#include "toolkit/twips.h"

#include <QString>

namespace tk {
class Form;
class Label;
} // namespace tk

namespace screens {

class TurnLine {
public:
    // The line goes at `at` on the form's client area, and what the
    // computer just did at `newsAt`, both hidden.
    TurnLine(tk::Form& form, tk::TwipsRect at, tk::TwipsRect newsAt);

    // Shows whose turn it is: the caption for the window and the text on
    // the line; screen readers are told the line when it changes.
    void show(const QString& caption, const QString& text);
    // What the computer did last ("It ticks die 2."), told to screen
    // readers; empty hides it.
    void showNews(const QString& news);
    // Back to the designed screen: the lines hidden, the design's caption.
    void hide();
    // Whose turn it is as the window tells it when it opens; empty in a
    // game of one.
    QString spoken() const;

private:
    tk::Form& form_;
    tk::Label* line_;
    tk::Label* news_;
    QString designCaption_;
};

} // namespace screens
