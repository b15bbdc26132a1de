// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Axes of whole things (games, choices, numbers of games): ticks only at
// whole numbers, a round step apart, so that every label stands at the
// value it names and no two labels read the same.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QChart;
class QValueAxis;
QT_END_NAMESPACE

namespace history {

// The chart writes its axes' numbers as the language shown writes them
// ("0,50" in German).
void writeInTheLanguageShown(QChart& chart);

// The label format of an axis of whole numbers. A chart that writes in the
// language shown writes "%d" as nothing (Qt 6.4): "%.0f" it writes whole.
inline constexpr char wholeNumberFormat[] = "%.0f";

// The round step (1, 2, 5, 10, 20, 50...) that marks `span` with at most
// `ticks` steps.
int wholeStep(double span, int ticks);

// Ticks at the multiples of wholeStep(high - low, ticks) from `low` to
// `high`, labelled as whole numbers.
void setWholeTicks(QValueAxis& axis, double low, double high, int ticks);

} // namespace history
