// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What can still be read of a damaged history, copied into a new one. The
// SQLite Debian ships (3.40) offers no recovery to a program that reaches
// it through Qt SQL (its recovery API and page table are not built into
// the library), so the salvage reads the file as a player's program would:
// game by game, each game's row and then its journal, checked row by row,
// stepping over the games whose pages cannot be read. A game is kept whole
// or not at all.
#pragma once

#include <QString>

namespace storage {

struct SalvageResult {
    bool made = false; // the new history was made (else nothing could be read)
    int kept = 0;      // games copied whole
    int lost = 0;      // games that could not be read
};

// Copies every game of the history at `damaged` (left as it is) that can
// still be read whole into a new history at `into`.
SalvageResult salvageHistory(const QString& damaged, const QString& into);

} // namespace storage
