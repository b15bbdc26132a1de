// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Every finished game as the statistics window lists it: its number, when
// it ended, its score and its skill figure with the band's name. A model
// over the stored rows, read a page at a time as the list scrolls and sorted
// by the store (by date, score or skill, either way), so that a history of
// a hundred thousand games opens as fast as one of ten.
#pragma once

#include "storage/store_backend.h"

#include <QAbstractTableModel>

#include <vector>

namespace storage {
class GameStore;
}

namespace history {

class GameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, EndedColumn, ScoreColumn, SkillColumn, columnCount_ };
    // Rows read from the store at a time.
    static constexpr int pageSize = 200;

    // The store outlives the model.
    GameListModel(storage::GameStore& store, QObject* parent);

    // Reads the first page afresh, in the order asked last.
    void reload();
    // Reads the rows listed afresh in place (their skill worked out since),
    // keeping the rows, and so the selection and the scrolling, as they are.
    void refresh();
    // The stored game on a row; 0 for none.
    qint64 gameId(int row) const;
    storage::GameOrder order() const { return order_; }
    bool ascending() const { return ascending_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Number and date sort by date; score by score; skill by skill (only
    // the games whose review is kept).
    void sort(int column, Qt::SortOrder order) override;

private:
    storage::GameStore& store_;
    storage::GameOrder order_ = storage::GameOrder::ByDate;
    bool ascending_ = false;
    std::vector<storage::ListedGame> games_;
    bool more_ = false; // a further page may follow
};

} // namespace history
