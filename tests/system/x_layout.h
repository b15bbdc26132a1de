// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Where the end-to-end player aims: the places and sizes of the controls it
// clicks and reads on every screen, in twips from the form's client area,
// as the screens are designed, and the screen the X session provides.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace pentaro::realx {

// Twips to pixels, rounded as the game rounds them.
inline constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A box in twips turned into pixels, relative to a form's client area.
inline QRect pxRect(const QRect& twips)
{
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

inline QPoint centreOf(const QRect& twips)
{
    return pxRect(twips).center();
}

inline constexpr QSize screenSize(1024, 768);

using Dice = std::array<int, 5>;
using FacePlaces = std::array<QPoint, 5>; // top-left corners in twips, die 1 first
using DieMask = std::array<bool, 5>;
inline constexpr DieMask allDice{true, true, true, true, true};

struct RollLayout {
    const char* form;
    FacePlaces faces;
    int checkTop;
    QRect rollAgain, viewScorecard, scoreYourRoll;
};

inline const RollLayout firstRoll{
    "dice",
    {{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}},
    3480,
    {3960, 4680, 1572, 492},
    {2280, 4680, 1452, 492},
    {5760, 4680, 1452, 492}};
inline const RollLayout secondRoll{
    "dice1",
    {{{1800, 1920}, {3000, 1920}, {4200, 1920}, {5400, 1920}, {6600, 1920}}},
    3840,
    {3960, 4800, 1332, 492},
    {2280, 4800, 1452, 492},
    {5520, 4800, 1452, 492}};
// The mark boxes stand under the dice at these left edges on both screens.
inline constexpr std::array<int, 5> checkLeft{1920, 3120, 4320, 5520, 6720};
inline constexpr int faceWidth = 852, faceHeight = 1092, pipSize = 132;

// The title screen and the About box.
inline const QRect goToTheGame(3000, 5400, 1575, 615);
inline const QRect aboutNormal(1470, 510, 5790, 5640);
inline const QRect aboutOk(2280, 5040, 1455, 495);

// The score sheet.
inline const QRect sheetNormal(1350, 435, 3975, 6540);
inline const QRect sheetOk(4800, 3600, 972, 492);
inline const QRect sheetClose(120, 960, 852, 492);
inline const QRect sheetGameEndClose(120, 1560, 852, 492);
inline const QRect combo(4920, 2880, 615, 315);
inline const FacePlaces sheetFaces{
    {{7560, 120}, {7560, 1320}, {7560, 2640}, {7560, 3960}, {7560, 5280}}};
inline constexpr std::array<int, 5> dieNumberTops{360, 1560, 2880, 4320, 5640};
inline constexpr int dieNumberLeft = 7080;
// Category n's row, n = 1..13, and the totals' rows.
inline constexpr std::array<int, 14> categoryTop{0,    600,  840,  1080, 1320, 1560, 1800,
                                                 3600, 3840, 4080, 4320, 4560, 4800, 5040};
inline constexpr int captionLeft = 1200, captionWidth = 1812, valueLeft = 3120, valueWidth = 492,
                     rowHeight = 252;
struct TotalRow {
    const char* name;
    int top;
};
inline constexpr std::array<TotalRow, 6> totalRows{{{"Total Score", 2280},
                                                    {"Bonus", 2520},
                                                    {"Upper Total", 2760},
                                                    {"Upper Total (lower section)", 5520},
                                                    {"Lower Total", 5760},
                                                    {"GRAND TOTAL", 6000}}};

// The game-over screen: set 0 on the right, set 1 on the left, in zigzags.
inline const FacePlaces endingSet0{
    {{6960, 240}, {8040, 1320}, {6960, 2400}, {8040, 3480}, {6960, 4560}}};
inline const FacePlaces endingSet1{
    {{1560, 240}, {480, 1320}, {1560, 2400}, {480, 3480}, {1560, 4560}}};
inline constexpr int endingPipSize = 135;
inline const QRect endingScore(5880, 4200, 615, 375);
inline const QRect endButton(3480, 5160, 1332, 612);
inline const QRect playAgain(5040, 5160, 1332, 612);

// Pip slots 1..7 as offsets from a face's corner.
inline constexpr std::array<QPoint, 7> pipSlots{
    {{120, 120}, {120, 480}, {120, 840}, {600, 120}, {600, 480}, {600, 840}, {360, 480}}};

} // namespace pentaro::realx
