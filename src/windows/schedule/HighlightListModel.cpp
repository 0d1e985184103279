/*
 * Serves a flat, one-column list of highlight items to the drop-down lists. setItems replaces the
 * whole content, and both data and surnamesAt look rows up through item, which does the range
 * check for them.
 */
#include "windows/schedule/HighlightListModel.h"

#include "tournament/players/Namesakes.h"

// The reset makes attached views drop their indexes and read again. Pointers obtained from item()
// before this call are no longer valid.
void HighlightListModel::setItems(std::vector<HighlightLists::Item> items) {
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

// Gives null for a row out of range, including the -1 of a list with nothing chosen.
const HighlightLists::Item* HighlightListModel::item(int row) const {
    if (row < 0 || row >= static_cast<int>(items_.size()))
        return nullptr;
    return &items_[static_cast<size_t>(row)];
}

QString HighlightListModel::textOf(const HighlightLists::Item& item) {
    if (item.second.isEmpty())
        return item.first;
    return Namesakes::withMark(item.first + QStringLiteral("    ") + item.second, item.mark);
}

QStringList HighlightListModel::surnamesAt(int row) const {
    const HighlightLists::Item* i = item(row);
    if (!i || i->kind != HighlightLists::Item::Player)
        return {};
    return {i->first};
}

int HighlightListModel::rowCount(const QModelIndex& parent) const {
    // Items have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant HighlightListModel::data(const QModelIndex& index, int role) const {
    const HighlightLists::Item* i = item(index.row());
    if (!i || index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return textOf(*i);
    case KindRole:
        return static_cast<int>(i->kind);
    case EventRole:
        return i->event;
    case SheetRole:
        return i->sheet;
    case PlayerRole:
        return i->player;
    default:
        return QVariant();
    }
}
