/*
 * Holds a fixed block of texts and serves it to a table view. Rows are replaced whole through
 * setRow, which compares them with the texts held and announces only the span of columns that
 * differs. Since the size never changes, no rows or columns are ever inserted or removed.
 */
#include "windows/schedule/EventListModel.h"

EventListModel::EventListModel(const QString& nameTitle, QObject* parent)
    : QAbstractTableModel(parent), titles_{QStringLiteral("No."), nameTitle,
                                           QStringLiteral("Mts")} {}

// A valid parent is a cell, and a cell of a flat table has no children.
int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows;
}

int EventListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < Columns ? titles_[static_cast<size_t>(section)]
                                                 : QString();
    return section + 1;
}

Qt::ItemFlags EventListModel::flags(const QModelIndex& index) const {
    // As a table widget's cell: the list is only looked at.
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The editable flag alone changes nothing: setData is not overridden, so the base class turns
    // an edit down.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
}

// The result is a reference, so a place out of range needs a string that outlives the call: the
// static empty one.
const QString& EventListModel::text(int row, int column) const {
    static const QString none;
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return none;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool EventListModel::setRow(int row, const Texts& texts) {
    if (row < 0 || row >= Rows)
        return false;
    Texts& shown = rows_[static_cast<size_t>(row)];
    // Both stay -1 while nothing differs. Changes in columns 0 and 2 give first 0 and last 2, so
    // the one signal covers column 1 as well.
    int first = -1;
    int last = -1;
    for (int c = 0; c < Columns; ++c) {
        QString& cell = shown[static_cast<size_t>(c)];
        if (cell == texts[static_cast<size_t>(c)])
            continue;
        cell = texts[static_cast<size_t>(c)];
        if (first < 0)
            first = c;
        last = c;
    }
    if (first < 0)
        return false;
    emit dataChanged(index(row, first), index(row, last), {Qt::DisplayRole, Qt::EditRole});
    return true;
}
