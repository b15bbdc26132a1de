// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The front screen of a game in play, written one way whether it is read off
// the real forms or worked out from a journal: the play forms on the screen
// in a fixed order ("dice", "dice1", and the sheet as "dice2:max" when up to
// score or "dice2:normal" when looked at), joined by ',', then '>' and the
// form in front. "dice,dice2:normal>dice" is the first roll in front of the
// sheet it was looked at over. The kill tests compare a screen before a kill
// with the one the next program resumes to.
#pragma once

#include "core/game_journal.h"

#include <QString>
#include <QStringList>

namespace pentaro::testing {

inline const QString firstRollForm = QStringLiteral("dice");
inline const QString secondRollForm = QStringLiteral("dice1");
inline const QString sheetForm = QStringLiteral("dice2");

// The sheet as frontScreen() lists it.
inline QString sheetShown(bool maximised)
{
    return sheetForm + (maximised ? QStringLiteral(":max") : QStringLiteral(":normal"));
}

// `forms` in the order given above, and the form in front.
inline QString frontScreen(const QStringList& forms, const QString& front)
{
    return forms.join(u',') + u'>' + front;
}

// The front screen a journal's game shows on a screen of its turn; empty
// before its first roll.
inline QString frontScreenOf(const ReplayedGame& game)
{
    if (game.stage == TurnStage::Scoring)
        return frontScreen({sheetShown(true)}, sheetForm);
    if (!onRollScreen(game.stage))
        return {};
    const QString roll = game.stage == TurnStage::FirstRoll ? firstRollForm : secondRollForm;
    switch (game.sheetPlace) {
    case SheetPlace::InFront:
        return frontScreen({roll, sheetShown(false)}, sheetForm);
    case SheetPlace::Behind:
        return frontScreen({roll, sheetShown(false)}, roll);
    case SheetPlace::Hidden:
        break;
    }
    return frontScreen({roll}, roll);
}

} // namespace pentaro::testing
