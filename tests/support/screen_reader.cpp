// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The screen reader's decoding: one table of the standard die patterns,
// kept apart from the drawing code so that a wrong pattern there shows up.
#include "tests/support/screen_reader.h"

#include "screens/die_faces.h"
#include "toolkit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <array>

namespace pentaro::testing {

namespace {

// Index v-1 holds the slots of value v.
const std::array<QList<int>, 6> standardPatterns = {
    {{7}, {1, 6}, {3, 4, 7}, {1, 3, 4, 6}, {1, 3, 4, 6, 7}, {1, 2, 3, 4, 5, 6}}};

// Slots and dice are numbered from 1, so the loops below run up to and including these counts.
constexpr int slotsPerFace = 7;
constexpr int facesPerSet = 5;

const QString missing = QStringLiteral("<none>");

} // namespace

QList<int> standardPips(int value)
{
    // This check keeps the index below within 0 to 5; value 6, for instance, reads entry 5.
    if (value < 1 || value > 6)
        return {};
    return standardPatterns[static_cast<std::size_t>(value - 1)];
}

QList<int> shownSlots(const screens::DieFaceSet& set, int k)
{
    // Slots are gathered in ascending order because valueOfSlots() compares whole lists, where {4,
    // 3, 7} would not equal {3, 4, 7}.
    QList<int> shown;
    for (int s = 1; s <= slotsPerFace; ++s) {
        if (!set.pip(k, s)->isHidden())
            shown << s;
    }
    return shown;
}

int valueOfSlots(const QList<int>& shown)
{
    // No standard pattern is empty, so without this test a blank face would fall through the loop
    // and come back as -1.
    if (shown.isEmpty())
        return 0;
    // Only an exact match counts: {3, 4, 7} gives 3, while {3, 4} matches no pattern and gives -1.
    for (int v = 1; v <= 6; ++v) {
        if (standardPips(v) == shown)
            return v;
    }
    return -1;
}

int shownValue(const screens::DieFaceSet& set, int k)
{
    return valueOfSlots(shownSlots(set, k));
}

QString shownDigits(const screens::DieFaceSet& set)
{
    QString digits;
    for (int k = 1; k <= facesPerSet; ++k) {
        const int v = shownValue(set, k);
        // Each die adds exactly one character, so a character's position in the result always
        // tells which die it belongs to.
        digits += v < 0 ? QStringLiteral("?") : QString::number(v);
    }
    return digits;
}

QString shownDigits(const QWidget& form, int set)
{
    QString digits;
    for (const char letter : {'a', 'b', 'c', 'd', 'e'}) {
        QList<int> shown;
        for (int s = 1; s <= slotsPerFace; ++s) {
            QString name = QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(s);
            // Die 2's slot 3 is looked up as "b3" without a set index, and as "b3(1)" for set 1.
            if (set != noSetIndex)
                name += QStringLiteral("(%1)").arg(set);
            // A pip that isn't found counts as not shown, so a form with no pips of these names
            // reads "00000", just like five blank faces.
            const auto* pip = form.findChild<QWidget*>(name);
            if (pip && !pip->isHidden())
                shown << s;
        }
        const int v = valueOfSlots(shown);
        digits += v < 0 ? QStringLiteral("?") : QString::number(v);
    }
    return digits;
}

const QStringList& valueLabelNames()
{
    static const QStringList names = {
        "one", "two",     "three",  "four", "five",  "six",    "kind3",  "kind4", "full", "sst",
        "lst", "pentaro", "chance", "Tot",  "bonus", "upp(0)", "upp(1)", "lt",    "gt"};
    return names;
}

const QStringList& categoryCaptionNames()
{
    static const QStringList names = {
        "Label1(1)", "Label2(1)", "Label3(1)", "Label4(1)", "Label5(1)", "Label6", "Label11",
        "Label12",   "Label14",   "Label15",   "Label16",   "Label17",   "Label18"};
    return names;
}

QStringList shownCells(const QWidget& sheet)
{
    QStringList texts;
    for (const QString& name : valueLabelNames()) {
        const auto* label = sheet.findChild<QLabel*>(name);
        // A missing label still takes its place in the list, so later texts keep their positions.
        texts << (label ? label->text() : missing);
    }
    return texts;
}

QString captionOf(const QWidget& form, const QString& name)
{
    // Labels are tried first, so a label wins over a button of the same name.
    if (const auto* label = form.findChild<QLabel*>(name))
        return label->text();
    if (const auto* button = form.findChild<QAbstractButton*>(name))
        return button->text();
    return missing;
}

QStringList formsOnScreen()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The cast leaves out other top-level widgets, such as message boxes and open menus.
        if (qobject_cast<tk::Form*>(widget) && widget->isVisible())
            names << widget->objectName();
    }
    // Qt promises no order for its top-level widgets, so sorting makes the result comparable with
    // a fixed list.
    names.sort();
    return names;
}

} // namespace pentaro::testing
