// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/sheet_cells.h"

#include "screens/score_sheet_screen.h"
#include "toolkit/controls.h"

namespace screens {

using pentaro::ScoreSheet;

namespace totals {
// Constant-initialised, so the design tables of other units may point at
// them whatever the order of start-up.
constinit const SheetTotal score{QT_TRANSLATE_NOOP("Captions", "Total Score"),
                                 cell<&ScoreSheet::Tot>};
constinit const SheetTotal bonus{QT_TRANSLATE_NOOP("Captions", "Bonus"), cell<&ScoreSheet::bonus>};
constinit const SheetTotal upper{QT_TRANSLATE_NOOP("Captions", "Upper Total"), upperTotal<0>};
constinit const SheetTotal lower{QT_TRANSLATE_NOOP("Captions", "Lower Total"),
                                 cell<&ScoreSheet::lt>};
constinit const SheetTotal grand{QT_TRANSLATE_NOOP("Captions", "GRAND TOTAL"),
                                 cell<&ScoreSheet::gt>};
} // namespace totals

QString cellCaption(const SheetCell& line)
{
    return line.category != 0 ? categoryName(line.category) : tk::translated(line.total->caption);
}

const std::string& cellText(const ScoreSheet& sheet, const SheetCell& line)
{
    return line.category != 0 ? sheet.category(line.category) : line.total->cell(sheet);
}

} // namespace screens
