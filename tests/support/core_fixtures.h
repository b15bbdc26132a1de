// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Helpers for the rules tests: dice from digits, and the whole score sheet
// and game state as lists, so that a test can compare everything at once.
#pragma once

#include "core/game_state.h"
#include "core/score_sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace pentaro::testing {

// Sets die 1 .. die 5 from five digits, "31452" for 3, 1, 4, 5, 2.
inline void setDice(GameState& state, const QString& digits)
{
    Q_ASSERT(digits.size() == 5);
    const auto face = [&](int i) { return static_cast<std::int16_t>(digits.at(i).digitValue()); };
    state.die1 = face(0);
    state.die2 = face(1);
    state.die3 = face(2);
    state.die4 = face(3);
    state.die5 = face(4);
}

// The five dice as digits, die 1 first.
inline QString diceDigits(const GameState& state)
{
    return QString::number(state.die1) + QString::number(state.die2) + QString::number(state.die3) +
           QString::number(state.die4) + QString::number(state.die5);
}

// All nineteen cells: categories 1 to 13, then Tot, bonus, both upper
// totals, lt and gt.
inline QStringList cellsOf(const ScoreSheet& sheet)
{
    QStringList cells;
    for (const std::string* cell :
         {&sheet.one, &sheet.two, &sheet.three, &sheet.four, &sheet.five, &sheet.six, &sheet.kind3,
          &sheet.kind4, &sheet.full, &sheet.sst, &sheet.lst, &sheet.pentaro, &sheet.chance,
          &sheet.Tot, &sheet.bonus, &sheet.upp[0], &sheet.upp[1], &sheet.lt, &sheet.gt})
        cells << QString::fromStdString(*cell);
    return cells;
}

// Every field of the state: the dice, the counters, the mode and closed12.
inline QList<int> fieldsOf(const GameState& state)
{
    return {state.die1,
            state.die2,
            state.die3,
            state.die4,
            state.die5,
            state.firstRollCount,
            state.secondRollCount,
            state.sheetMode,
            state.closed12};
}

inline QStringList toQStrings(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

} // namespace pentaro::testing
