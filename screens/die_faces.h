// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Dice drawn as pips: a face is a rectangle outline with seven pip slots,
// and showing a value makes that value's pips visible and all others hidden.
// Every screen that shows dice carries one DieFaceSet per set of five.
#pragma once

#include "core/game_state.h"
#include "toolkit/controls.h"

#include <array>
#include <cstdint>
#include <optional>

namespace screens {

// Where a pip sits on its face: an offset from the face's top-left corner.
struct PipSlot {
    int column; // 0 left, 1 centre, 2 right
    int row;    // 0 top, 1 middle, 2 bottom
    int x() const { return 120 + 240 * column; }
    int y() const { return 120 + 360 * row; }
};

// Slots 1..7 (index 0 is slot 1).
inline constexpr std::array<PipSlot, 7> pipSlots = {{
    {0, 0},
    {0, 1},
    {0, 2},
    {2, 0},
    {2, 1},
    {2, 2},
    {1, 1},
}};

// The slots (1..7) each value shows, in the order they are made visible.
std::vector<int> pipPattern(int value);

struct DieFaceGeometry {
    // Top-left corner of each die's face, die 1 first, in twips.
    std::array<QPoint, 5> faceAt{};
    int faceWidth = 852;
    int faceHeight = 1092;
    int pipSize = 132;
    // The number of the Shape control framing each die; a set may have two
    // frames standing at each other's place.
    std::array<int, 5> frameNumber = {1, 2, 3, 4, 5};
    // The control-array index behind every name, for screens with two sets.
    std::optional<int> index = std::nullopt;
    // Screen readers hear each die as one picture named by its value ("Die
    // 1: 5"); dice that are only decoration are left out.
    bool spoken = true;
};

class DieFaceSet {
public:
    // Builds the five faces and 35 hidden pips on the parent.
    DieFaceSet(QWidget* parent, const DieFaceGeometry& geometry);

    tk::Shape* face(int k) const { return faces_[static_cast<std::size_t>(k - 1)]; }
    // Pip of die k (1..5) in slot s (1..7).
    tk::Shape* pip(int k, int s) const
    {
        return pips_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - 1)];
    }

private:
    std::array<tk::Shape*, 5> faces_{};
    std::array<std::array<tk::Shape*, 7>, 5> pips_{};
};

// What a screen reader calls die k showing v.
QString spokenDie(int k, std::int16_t v);

// Hides die k's pips, then shows the pattern of v; v outside 1..6 leaves the
// face blank.
void drawDie(const DieFaceSet& set, int k, std::int16_t v);
// Hides all 35 pips: the first step of drawing all dice.
void hideAllPips(const DieFaceSet& set);
// Shows each die's pattern on its face: the second step.
void showAllDice(const DieFaceSet& set, const pentaro::GameState& state);
void drawAllDice(const DieFaceSet& set, const pentaro::GameState& state);

} // namespace screens
