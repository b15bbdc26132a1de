// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the screens show, read back from their widgets as a player reads
// them: the dice by the pips that are visible, decoded by a table of the
// standard die patterns of its own (never the drawing code's), the score
// sheet's cells by its value labels, captions, and which forms are up.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace screens {
class DieFaceSet;
}

namespace pentaro::testing {

// The pip slots (1..7) a die of that value shows on every standard die:
// 1 the centre, 2 and 3 a diagonal each, 4 the corners, 5 the corners and
// the centre, 6 both side columns. Slots 1..3 run down the left column,
// 4..6 down the right, 7 is the centre. Empty outside 1..6.
QList<int> standardPips(int value);

// The slots of die k (1..5) that are shown, in slot order. A pip counts as
// shown when it is not hidden: its screen may be hidden.
QList<int> shownSlots(const screens::DieFaceSet& set, int k);

// The value a set of shown slots pictures: 0 for a blank face, -1 for a
// picture that is no die value.
int valueOfSlots(const QList<int>& shown);
int shownValue(const screens::DieFaceSet& set, int k);

inline constexpr int noSetIndex = -1;

// The five faces as digits, die 1 first: "0" a blank face, "?" a picture
// that is no value.
QString shownDigits(const screens::DieFaceSet& set);
// The same read from a form by the pips' names ("a1" .. "e7", die 1's pips
// lettered a); `set` is the control-array index of a form with two sets.
QString shownDigits(const QWidget& form, int set = noSetIndex);

// The score sheet's nineteen value labels, in the order of cellsOf():
// categories 1 to 13, then Tot, bonus, both upper totals, lt and gt.
const QStringList& valueLabelNames();

// The caption on the score sheet that names category n, at index n - 1.
const QStringList& categoryCaptionNames();

// What the sheet's value labels show, in the same order; "<none>" for a
// label the sheet lacks.
QStringList shownCells(const QWidget& sheet);

// The caption of the control of that name on the form (a label's or a
// button's text); "<none>" when the form has no such control.
QString captionOf(const QWidget& form, const QString& name);

// The names of the program's forms now on screen, the backdrop included,
// sorted.
QStringList formsOnScreen();

} // namespace pentaro::testing
