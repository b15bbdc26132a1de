// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The score sheet's cells as the screens show them: which cell each total
// shows and what it is called, named once for the score sheet and the
// review's copy of the sheet. A screen lists a line of the sheet as either
// a category's cell under the category's name or a total under its caption.
#pragma once

#include "core/score_sheet.h"

#include <QString>

#include <cstddef>
#include <string>

namespace screens {

// Reads one cell of a sheet.
using CellOf = const std::string& (*)(const pentaro::ScoreSheet&);

template <std::string pentaro::ScoreSheet::*member>
const std::string& cell(const pentaro::ScoreSheet& sheet)
{
    return sheet.*member;
}

// The sheet holds the upper total twice, once for each section.
template <std::size_t i> const std::string& upperTotal(const pentaro::ScoreSheet& sheet)
{
    return sheet.upp[i];
}

// A total: its caption in the program's own language, marked for
// translation in the "Captions" context, and the cell it shows.
struct SheetTotal {
    const char* caption;
    CellOf cell;
};

// The sheet's totals, in its order. The upper total is the upper section's
// upp(0).
namespace totals {
extern const SheetTotal score; // "Total Score", of the six upper cells
extern const SheetTotal bonus;
extern const SheetTotal upper;
extern const SheetTotal lower;
extern const SheetTotal grand;
} // namespace totals

// A cell as a screen lists it, in a line of the sheet: category n's under
// the category's name, or a total's under its caption.
struct SheetCell {
    int category = 0;                  // 1..13; 0 for a total
    const SheetTotal* total = nullptr; // for category 0
};

constexpr SheetCell cellOfCategory(int n)
{
    return {.category = n};
}
constexpr SheetCell cellOfTotal(const SheetTotal& total)
{
    return {.total = &total};
}

// The line's caption without a category's number, as the review lists it
// and a screen reader says it before the value: "Fours", "Upper Total".
QString cellCaption(const SheetCell& line);
// The text of the line's cell on this sheet.
const std::string& cellText(const pentaro::ScoreSheet& sheet, const SheetCell& line);

} // namespace screens
