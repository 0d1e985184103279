/*
 * Serves a vector of player rows to Qt views as a read-only table of four columns. setRows swaps
 * the whole vector; the row count, the texts and the numbers are all read from it afterwards, so
 * no second copy has to be kept in step.
 */
#include "windows/draws/PlayerFinderModel.h"

#include "tournament/players/Namesakes.h"

void PlayerFinderModel::setRows(std::vector<PlayerFinderRules::Row> rows) {
    // The reset makes attached views drop their indexes and their current row, so a caller that
    // wants a row to stay chosen sets it again afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString PlayerFinderModel::text(int row, int column) const {
    // at throws std::out_of_range for a row outside the list; data tests the row before it comes
    // here, other callers must do so themselves.
    const PlayerFinderRules::Row& r = at(row);
    switch (column) {
    case Surname:
        return r.surname;
    case Given:
        return Namesakes::withMark(r.given, r.mark);
    case Time:
        return PlayerFinderRules::timeText(r);
    case Number:
        return QString::number(r.number);
    default:
        return QString();
    }
}

int PlayerFinderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlayerFinderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant PlayerFinderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    if (role == Qt::UserRole)
        return at(index.row()).number;
    return QVariant();
}

QVariant PlayerFinderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const headings[] = {"Surname", "Given Name", "Time Hrs Min", "No."};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(headings[section]);
}
