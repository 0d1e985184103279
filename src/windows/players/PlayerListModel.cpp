#include "windows/players/PlayerListModel.h"

#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/Namesakes.h"

void PlayerListModel::setRows(std::vector<PlayerRecords::ListedPlayer> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void PlayerListModel::rename(int number, const QString& surname, const QString& second,
                             const QString& club, const Table& players) {
    const int row = rowOfNumber(number);
    if (row < 0)
        return;
    PlayerRecords::ListedPlayer& p = rows_[static_cast<size_t>(row)];
    p.surname = surname;
    p.second = second;
    p.club = club;
    // A new name may make or end a pair of namesakes anywhere in the list.
    PlayerRecords::markNamesakes(rows_, NamesakeMarks(players));
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString PlayerListModel::shownSecond(int row) const {
    const auto& r = rows_.at(static_cast<size_t>(row));
    return Namesakes::withMark(r.second, r.mark);
}

int PlayerListModel::rowOfNumber(int number) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].number == number)
            return static_cast<int>(i);
    return -1;
}

int PlayerListModel::rowWithPrefix(const QString& prefix) const {
    if (prefix.isEmpty())
        return -1;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].surname.startsWith(prefix, Qt::CaseInsensitive))
            return static_cast<int>(i);
    return -1;
}

int PlayerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlayerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const auto& r = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? r.surname : shownSecond(index.row());
    if (role == Qt::UserRole)
        return r.number;
    return QVariant();
}

QVariant PlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? QStringLiteral("Surname") : QStringLiteral("Name / Init");
}
