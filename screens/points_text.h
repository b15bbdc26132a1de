// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Points as every screen and history window writes them: to one decimal, in
// the player's language ("231,4" in German).
#pragma once

#include <QLocale>
#include <QString>

#include <cmath>

namespace screens {

inline QString oneDecimal(double points)
{
    return QLocale().toString(points, 'f', 1);
}

// The count that picks the plural form of a sentence about points written
// to one decimal (tr(..., pluralOfTenths(points))): the number's whole part.
// French puts a number below 2 in the singular ("1,5 point"); English,
// German and Spanish put every such number in the plural, and their
// catalogues give both forms of these sentences in the plural.
inline int pluralOfTenths(double points)
{
    return int(std::floor(std::abs(std::round(points * 10) / 10)));
}

} // namespace screens
