// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What a screen reader meets: the toolkit's controls as the desktop's
// accessibility bus shows them. A control can stay out of the tree (a
// drawing part such as a pip), a shape can stand for a thing with a name (a
// die and its value), and a text that changes can be told as it changes.
#pragma once

#include <QString>

class QWidget;

namespace tk {

// Registers the toolkit's accessible interfaces; once, before the first form.
void installAccessibility();

// The widget and its children are left out of the accessibility tree.
void hideFromScreenReaders(QWidget* widget);
bool isHiddenFromScreenReaders(const QWidget* widget);

// Names the widget for screen readers and tells them the name changed.
void setSpokenName(QWidget* widget, const QString& name);

} // namespace tk
