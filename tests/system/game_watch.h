// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What the exerciser checks after every action: a snapshot of the whole
// program (records, forms, the choice box, the dice drawn on each screen)
// taken before and after, and the rules that must hold between the two.
// The checks work from the game's rules, not from the game's own code: the
// category scores come from a small counting oracle here.
#pragma once

#include "tests/system/exerciser_game.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

class QLabel;

namespace pentaro::exerciser {

// Category cells 1..13, then Tot, bonus, upp(0), upp(1), lt, gt.
using Cells = std::array<std::string, 19>;

struct Snapshot {
    DiceValues dice{};
    int firstRollCount = 0;
    int secondRollCount = 0;
    int sheetMode = 0;
    int closed12 = 0;
    Cells cells;
    QString active;      // the toolkit's active form, empty for none
    QStringList visible; // the program's visible forms, backdrop included
    QString comboText;   // the sheet's choice box, once it exists
    bool titleShown = false;
    bool ended = false;

    bool operator==(const Snapshot&) const = default;
};

// What category n scores for these dice in an empty cell.
int expectedScore(int n, const DiceValues& dice);
bool fiveOfAKind(const DiceValues& dice);

// Tallies of what a run went through.
struct Coverage {
    long scorings = 0;
    long bonuses = 0;
    long fiveOfAKindScored = 0;
    long gamesFinished = 0;
    long newGames = 0;
    long refusalsRoll = 0;
    long refusalsScore = 0;
};

class GameWatch {
public:
    explicit GameWatch(SeededGame& game);

    Snapshot take() const;
    // Everything that must hold after one action that led from `before` to
    // `after`; `atBox` is the program as a message box found it, if one
    // opened. Returns the faults found, none when all is well.
    QStringList check(const Snapshot& before, const Snapshot& after,
                      const std::optional<Snapshot>& atBox, const MessageBoxAnswerer::Box* box,
                      Coverage& coverage);
    // A program that has ended shows nothing and has no active form.
    QStringList checkEnded() const;

private:
    void checkDice(const Snapshot& s, QStringList& faults);
    void checkCells(const Snapshot& s, QStringList& faults) const;
    void checkForms(const Snapshot& s, QStringList& faults) const;
    void checkLabels(QStringList& faults) const;
    void checkPips(const Snapshot& s, QStringList& faults) const;
    void checkNewGame(const Snapshot& s, QStringList& faults) const;
    void checkSheetChange(const Snapshot& before, const Snapshot& after, QStringList& faults,
                          Coverage& coverage) const;
    void checkScoring(const Snapshot& before, const Snapshot& after, int category,
                      QStringList& faults, Coverage& coverage) const;
    void checkBox(const Snapshot& after, const Snapshot& atBox, const MessageBoxAnswerer::Box& box,
                  QStringList& faults, Coverage& coverage) const;
    const std::array<QPointer<QLabel>, 19>& valueLabels() const;

    SeededGame& game_;
    bool rolled_ = false;
    mutable std::array<QPointer<QLabel>, 19> labels_{};
};

} // namespace pentaro::exerciser
