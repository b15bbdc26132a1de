// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/match_records_table.h"

#include "screens/match_setup.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace history {

MatchRecordsTable::MatchRecordsTable(QWidget* parent)
    : QWidget(parent)
    , table_(new QTableWidget(0, 3, this))
{
    setObjectName(QStringLiteral("matches"));
    auto* title = new QLabel(tr("Your &matches"));
    QFont heading = title->font();
    heading.setBold(true);
    title->setFont(heading);
    title->setBuddy(table_);
    table_->setObjectName(QStringLiteral("matchRecords"));
    table_->setAccessibleName(tr("Your matches"));
    //: The columns of the matches: the person, the computer level played
    //: against (or every match), and how many of those matches were won
    table_->setHorizontalHeaderLabels({tr("Player"), tr("Against"), tr("Won")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                           rowsShown * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(table_);
    hide();
}

void MatchRecordsTable::showRecords(const std::vector<storage::MatchRecord>& records)
{
    table_->setRowCount(0);
    for (const storage::MatchRecord& record : records) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        // A person's name once, on the row of all their matches.
        const QString name = record.against ? QString() : record.name;
        const QString against =
            record.against ? screens::levelName(*record.against) : tr("All matches");
        //: How many of the matches were won: %1 won, %n played
        const QString won = tr("%1 of %n", nullptr, record.played).arg(record.won);
        // A screen reader reads each cell whole, without its column's
        // heading: the name with every row, and what the figure counts.
        //: Read to a screen reader: %1 matches won, %n played
        const QString wonSpoken = tr("%1 of %n won", nullptr, record.played).arg(record.won);
        const std::array<std::pair<QString, QString>, 3> cells = {
            {{name, record.name}, {against, against}, {won, wonSpoken}}};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column].first);
            item->setData(Qt::AccessibleTextRole, cells[column].second);
            table_->setItem(row, int(column), item);
        }
    }
    setVisible(!records.empty());
}

} // namespace history
