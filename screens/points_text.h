// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Points as every screen and history window writes them: to one decimal, in
// the player's language ("231,4" in German).
#pragma once

#include <QLocale>
#include <QString>

namespace screens {

inline QString oneDecimal(double points)
{
    return QLocale().toString(points, 'f', 1);
}

} // namespace screens
