// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The statistics window's matches: each person's matches played and won,
// over all the matches finished and against each computer level among
// their seats, one row a person and opponent, apart from the figures of
// the games played alone. Hidden while no match is finished, so that the
// window of a player who plays alone stays as it was.
#pragma once

#include "storage/store_backend.h"

#include <QTableWidget>
#include <QWidget>

#include <vector>

namespace history {

class MatchRecordsTable : public QWidget {
    Q_OBJECT
public:
    // The table shows this many rows at once, and scrolls beyond them.
    static constexpr int rowsShown = 5;

    explicit MatchRecordsTable(QWidget* parent = nullptr);

    // The records as the store reads them (storage::GameStore::matchRecords).
    void showRecords(const std::vector<storage::MatchRecord>& records);
    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_;
};

} // namespace history
