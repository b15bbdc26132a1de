// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/game_list_model.h"

#include "history/review_texts.h"
#include "storage/game_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace history {

namespace {

// Feeds a table view from a cache, games_, that grows by pages read from the store. Sorting
// records the order and reloads: the cache is emptied, more_ is raised and fetchMore reads from
// offset 0. Later calls append from the offset of the rows already held, until a page comes short.
// A refresh rereads the rows held and, where their count still matches and the order is not by
// skill, replaces them without a reset. Cells become text only when the view asks for them.
QString whenEnded(qint64 ms)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms);
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(when.time(), QStringLiteral("HH:mm"));
}

QString skillText(const std::optional<pentaro::SkillFigure>& skill)
{
    // Two cases without a number: no figure at all gives an empty text, while a figure that has no
    // band gives "no choice" before its loss per decision is read.
    if (!skill)
        return {};
    const std::optional<pentaro::SkillBand> band = pentaro::skillBandOf(*skill);
    if (!band)
        return QCoreApplication::translate("history::StatisticsWindow", "no choice");
    return QCoreApplication::translate("history::StatisticsWindow", "%1 %2")
        .arg(hundredthsText(pentaro::hundredthsOf(skill->lostPerDecision())), bandName(*band));
}

} // namespace

GameListModel::GameListModel(storage::GameStore& store, QObject* parent)
    : QAbstractTableModel(parent)
    , store_(store)
{
}

void GameListModel::reload()
{
    beginResetModel();
    games_.clear();
    // fetchMore returns at once while more_ is false, so it is raised first. The rows fetchMore
    // inserts must also be announced after the reset has ended, not within it.
    more_ = true;
    endResetModel();
    fetchMore({});
}

void GameListModel::refresh()
{
    // With nothing listed, the last row announced below would be -1.
    if (games_.empty())
        return;
    const storage::StoredRows<storage::ListedGame> again =
        store_.listedGames(order_, ascending_, 0, int(games_.size()));
    // By skill a game newly reviewed joins the list: read from the start.
    if (again.readFailed() || again.size() != games_.size() ||
        order_ == storage::GameOrder::BySkill) {
        // A changed count cannot be announced as changed cells, so the model resets and goes back
        // to its first page.
        reload();
        return;
    }
    games_.assign(again.begin(), again.end());
    emit dataChanged(index(0, 0), index(int(games_.size()) - 1, columnCount_ - 1));
}

qint64 GameListModel::gameId(int row) const
{
    return row >= 0 && row < int(games_.size()) ? games_[std::size_t(row)].id : 0;
}

int GameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(games_.size());
}

int GameListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant GameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(games_.size()))
        return {};
    const storage::ListedGame& game = games_[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == EndedColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case NumberColumn:
        return QString::number(game.number);
    case EndedColumn:
        return whenEnded(game.endedMs);
    case ScoreColumn:
        return QString::number(game.finalScore);
    case SkillColumn:
        // On screen the cell stays blank, as skillText gives nothing here; only the accessible
        // text says why.
        if (!game.skill && role == Qt::AccessibleTextRole)
            return QCoreApplication::translate("history::StatisticsWindow", "not worked out yet");
        return skillText(game.skill);
    default:
        return {};
    }
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NumberColumn:
        return QCoreApplication::translate("history::StatisticsWindow", "Game");
    case EndedColumn:
        return QCoreApplication::translate("history::StatisticsWindow", "Finished");
    case ScoreColumn:
        return QCoreApplication::translate("history::StatisticsWindow", "Score");
    case SkillColumn:
        return QCoreApplication::translate("history::StatisticsWindow", "Skill");
    default:
        return {};
    }
}

bool GameListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && more_;
}

void GameListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !more_)
        return;
    const storage::StoredRows<storage::ListedGame> page =
        store_.listedGames(order_, ascending_, int(games_.size()), pageSize);
    // 450 games come as 200, 200 and 50, and the short page ends the reading; 400 games need a
    // third, empty page to end it. A failed read ends it too, until the next reload.
    more_ = !page.readFailed() && int(page.size()) == pageSize;
    if (page.empty())
        return;
    // Both ends are inclusive: 200 rows held and 50 read announce rows 200 to 249. An empty page
    // has to return before this, or the last row would come before the first.
    beginInsertRows({}, int(games_.size()), int(games_.size() + page.size()) - 1);
    games_.insert(games_.end(), page.begin(), page.end());
    endInsertRows();
}

void GameListModel::sort(int column, Qt::SortOrder order)
{
    order_ = column == ScoreColumn   ? storage::GameOrder::ByScore
             : column == SkillColumn ? storage::GameOrder::BySkill
                                     : storage::GameOrder::ByDate;
    ascending_ = order == Qt::AscendingOrder;
    reload();
}

} // namespace history
