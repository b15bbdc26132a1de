// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Axes of whole things (games, choices, numbers of games): ticks only at
// whole numbers, a round step apart, so that every label stands at the
// value it names and no two labels read the same.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QValueAxis;
QT_END_NAMESPACE

namespace history {

// The round step (1, 2, 5, 10, 20, 50...) that marks `span` with at most
// `ticks` steps.
int wholeStep(double span, int ticks);

// Ticks at the multiples of wholeStep(high - low, ticks) from `low` to
// `high`, labelled as whole numbers.
void setWholeTicks(QValueAxis& axis, double low, double high, int ticks);

} // namespace history
