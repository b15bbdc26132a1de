// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review's words for what it shows, shared by its window and its
// position panel: a roll's name, a choice in the game's words, a
// figure as the core writes it (tenths, hundredths: never a double rounded
// here), a roll's luck with its mark, and a skill band's name. All are
// translated under "history::ReviewWindow".
#pragma once

#include "core/game_review.h"
#include "core/game_skill.h"

#include <QString>

namespace history {

// "1st", "2nd", "3rd".
QString rollName(int roll);
// "stop", or "roll 1, 4 again".
QString rerollText(int mask);
// A choice open at the decision: dice to roll again, or "Chance: 22".
QString choiceText(const pentaro::Decision& d, int choice);
// What the category would add for the decision's dice (a further five of a
// kind into a 12 that holds a score adds the bonus instead).
int categoryPoints(int category, const pentaro::Decision& d);

// A figure written to one decimal as the core gives it, in the player's way
// of writing numbers.
QString tenthsText(pentaro::Tenths tenths);
// The same with its sign: "+3.2", "−0.4" (a minus sign, not a hyphen).
QString signedTenthsText(pentaro::Tenths tenths);
// The skill figure to two decimals.
QString hundredthsText(pentaro::Hundredths hundredths);
// A share 0..1 as a whole percentage ("79%", "79 %" in French).
QString percentText(double share);

// A roll's luck as the table writes it, with a mark (not only a colour)
// for a very lucky or very unlucky roll: "+12.4 ▲", "−10.2 ▼".
QString luckText(const pentaro::RollLuck& roll);
// The same in words, for a screen reader and a tool tip.
QString spokenLuck(const pentaro::RollLuck& roll);
// "Very lucky roll", "Very unlucky roll"; empty for an ordinary one.
QString fortuneName(pentaro::RollFortune fortune);

// The band's name in the player's language: "Perfect", "Expert", ...
QString bandName(pentaro::SkillBand band);
// What the bands mean, with their limits from the core's table.
QString bandsHelp();

} // namespace history
