// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/chart_axes.h"

#include <QChart>
#include <QLocale>
#include <QValueAxis>

#include <array>

namespace history {

// Sets charts up to write numbers in the application's default locale and, for whole quantities,
// to place ticks at multiples of a round step.
void writeInTheLanguageShown(QChart& chart)
{
    chart.setLocalizeNumbers(true);
    chart.setLocale(QLocale());
}

int wholeStep(double span, int ticks)
{
    // Span 37 with 5 ticks passes over 1, 2 and 5 (7.4 steps) and returns 10 (3.7). The cap at
    // 100,000,000 ends the loop before int can overflow.
    for (int power = 1;; power *= 10) {
        for (const int factor : std::array{1, 2, 5}) {
            const int step = factor * power;
            if (span / step <= ticks || step >= 1'000'000'000 / 10)
                return step;
        }
    }
}

void setWholeTicks(QValueAxis& axis, double low, double high, int ticks)
{
    axis.setRange(low, high);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(wholeStep(high - low, ticks));
    axis.setLabelFormat(QLatin1String(wholeNumberFormat));
}

} // namespace history
