// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What a screen reader meets: the toolkit's controls as the desktop's
// accessibility bus shows them. A control can stay out of the tree (a
// drawing part such as a pip), a shape can stand for a thing with a name (a
// die and its value), and what changes is told as it changes.
//
// How news is told is measured against the screen reader the desktop has
// (Orca 43 over Qt 6.4's AT-SPI bridge). That bridge sends a change of name
// or description without its new text, so the screen reader cannot speak
// the change itself. What it does speak, once and in order: a window's
// description after the window's name when the window becomes active; a
// control's description after the control when it takes the focus; and a
// notification the moment it shows. Each kind of news below uses one.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tk {

// How far apart two colours stand for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white), as
// the usual accessibility guidelines measure it. Text wants 4.5, a focus
// mark or another mark that must be seen wants 3.
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double textContrast = 4.5;
inline constexpr double markContrast = 3.0;

// The colour, darkened as little as it takes to stand at `ratio` against the
// background (lightened, on a dark background).
QColor readableOn(const QColor& colour, const QColor& background, double ratio = textContrast);

// Registers the toolkit's accessible interfaces; once, before the first form.
void installAccessibility();

// The widget and its children are left out of the accessibility tree.
void hideFromScreenReaders(QWidget* widget);
bool isHiddenFromScreenReaders(const QWidget* widget);

// Names the widget for screen readers and tells them the name changed.
void setSpokenName(QWidget* widget, const QString& name);

// What the window says after its name whenever it becomes the active
// window: the news of the moment (the dice just rolled). Empty says nothing.
void setWindowNews(QWidget* window, const QString& news);
QString windowNews(const QWidget* window);

// Puts the keyboard on the control and has the news told with it, after
// what the control is ("Close push button. Ones: 2."). The news is
// forgotten once the player moves the focus on or the control's window is
// hidden. When the control has the focus already, the news is announced
// instead.
void focusWithNews(QWidget* control, const QString& news);
// The news the control tells when it takes the focus, if any.
QString focusNews(const QWidget* control);

// Tells the news at once, as a notification of the window: for a change that
// moves neither the window nor the focus (advice asked for). It cuts short
// what the screen reader was saying, such as the echo of the key pressed.
void announce(QWidget* window, const QString& news);
// The news last announced in the window, while it stands there.
QString lastAnnouncement(const QWidget* window);

// A line the screen shows, as it is best told: a trailing "..." (which a
// screen reader spells out as dots) becomes a full stop.
QString spokenLine(const QString& line);

} // namespace tk
