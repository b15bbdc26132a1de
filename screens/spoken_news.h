// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the play screens tell a screen reader when something changes: the
// dice of a roll and which of them a roll again changed, what a scoring
// wrote, the sheet as it stands, and each category the choice box offers
// with what the roll would score there. Sentences in the player's
// language, numbers written as the screens write them; the dice and the
// dice rolled again as those sentences (and the review's) write them.
#pragma once

#include "core/category_scoring.h"
#include "core/game_state.h"
#include "core/score_sheet.h"

#include <QString>

namespace screens {

// The five faces in a sentence, die 1 first: "6 6 5 2 1" (the same in every
// language). Not the history file's column, which has no spaces.
QString diceText(const pentaro::Dice& dice);

// The dice marked, by number: "1, 4" (empty when none is).
QString dieNumbers(const pentaro::DiceMarks& marks);

// "Dice: 4, 4, 4, 6, 6."
QString diceNews(const pentaro::Dice& dice);

// Which dice a roll again changed, by value: "Die 3 changed.", "Dice 1 and
// 3 changed.", "No die changed."
QString changedDiceNews(const pentaro::Dice& before, const pentaro::Dice& after);

// What scoring category n wrote, and the grand total now: "Ones: 2. Grand
// total 57."
QString scoredNews(int category, const pentaro::ScoreSheet& sheet);

// The sheet at a glance, for a player who opens it to look: the grand
// total, the categories that hold a score with their scores, and the open
// ones.
QString sheetNews(const pentaro::ScoreSheet& sheet);

// A choice the sheet's box offers, as a screen reader reads it in the list:
// the number, the category and what these dice would score there ("9, Full
// House: 25"); a category 12 that holds a score says what a further five of
// a kind adds, or that it is filled.
QString choiceItemText(int category, const pentaro::ScoreSheet& sheet,
                       const pentaro::GameState& state);

} // namespace screens
