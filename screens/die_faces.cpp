// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/die_faces.h"

#include "toolkit/accessibility.h"

#include <QCoreApplication>

#include <algorithm>

namespace screens {

// Builds five dice as a rectangle each with seven pips, then shows a value by switching pip
// visibility and never moving or creating controls again. Both drawing paths take their slots from
// the same pattern table: one die is updated in place, while a full set is blanked first and then
// filled. Each redraw also renews the spoken name of faces that screen readers can reach.
std::vector<int> pipPattern(int value)
{
    switch (value) {
    case 1:
        return {7};
    case 2:
        return {1, 6};
    case 3:
        return {3, 7, 4};
    case 4:
        return {1, 3, 4, 6};
    case 5:
        return {1, 3, 4, 6, 7};
    case 6:
        return {1, 2, 3, 4, 5, 6};
    default:
        return {};
    }
}

namespace {

QString controlName(const QString& base, const std::optional<int>& index)
{
    // Tests whether an index is present, not its value, so index 0 still gives a name such as
    // "Shape1(0)".
    return index ? QStringLiteral("%1(%2)").arg(base).arg(*index) : base;
}

} // namespace

DieFaceSet::DieFaceSet(QWidget* parent, const DieFaceGeometry& g)
{
    constexpr std::array<char, 5> dieLetters = {'a', 'b', 'c', 'd', 'e'};
    for (std::size_t die = 0; die < 5; ++die) {
        const QPoint at = g.faceAt[die];
        const QString faceName = QStringLiteral("Shape%1").arg(g.frameNumber[die]);
        faces_[die] =
            tk::makeShape(parent, controlName(faceName, g.index), tk::Shape::Kind::Rectangle,
                          {at.x(), at.y(), g.faceWidth, g.faceHeight});
        for (std::size_t s = 0; s < 7; ++s) {
            const QString pipName =
                QStringLiteral("%1%2").arg(QLatin1Char(dieLetters[die])).arg(s + 1);
            // With the default sizes slot 7 lies at offset (360, 480), and its 132 pip is centred
            // at (426, 546), the middle of an 852 by 1092 face.
            tk::Shape* shape = tk::makeShape(
                parent, controlName(pipName, g.index), tk::Shape::Kind::Circle,
                {at.x() + pipSlots[s].x(), at.y() + pipSlots[s].y(), g.pipSize, g.pipSize},
                tk::Colour::rgb(0, 0, 0));
            shape->hide();
            tk::hideFromScreenReaders(shape);
            pips_[die][s] = shape;
        }
        if (g.spoken)
            tk::setSpokenName(faces_[die], spokenDie(int(die) + 1, 0));
        else
            tk::hideFromScreenReaders(faces_[die]);
    }
}

QString spokenDie(int k, std::int16_t v)
{
    if (v < 1 || v > 6)
        return QCoreApplication::translate("DieFaces", "Die %1: not rolled").arg(k);
    return QCoreApplication::translate("DieFaces", "Die %1: %2").arg(k).arg(v);
}

namespace {

// The face keeps the value it shows as its name, for screen readers.
void nameFace(const DieFaceSet& set, int k, std::int16_t v)
{
    // The constructor's choice for unspoken dice is read back here, so decorative faces stay
    // unnamed through every redraw.
    if (!tk::isHiddenFromScreenReaders(set.face(k)))
        tk::setSpokenName(set.face(k), spokenDie(k, v));
}

} // namespace

void drawDie(const DieFaceSet& set, int k, std::int16_t v)
{
    // Only the pips that change: each pip shown where the pointer is costs
    // the window system a question about the pointer.
    const std::vector<int> pattern = pipPattern(v);
    // A value outside 1 to 6 has an empty pattern, so all seven pips are hidden.
    for (int s = 1; s <= 7; ++s)
        set.pip(k, s)->setVisible(std::find(pattern.begin(), pattern.end(), s) != pattern.end());
    nameFace(set, k, v);
}

void hideAllPips(const DieFaceSet& set)
{
    for (int k = 1; k <= 5; ++k) {
        for (int s = 1; s <= 7; ++s)
            set.pip(k, s)->hide();
    }
}

// Only adds pips: drawing a 1 over a 6 without hiding first would leave all seven showing.
void showAllDice(const DieFaceSet& set, const pentaro::GameState& state)
{
    for (int k = 1; k <= 5; ++k) {
        for (const int s : pipPattern(state.die(k)))
            set.pip(k, s)->show();
        nameFace(set, k, state.die(k));
    }
}

void drawAllDice(const DieFaceSet& set, const pentaro::GameState& state)
{
    hideAllPips(set);
    showAllDice(set, state);
}

} // namespace screens
