#pragma once

#include "tournament/schedule/HighlightLists.h"

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

// The items of a highlight list (or the print choice), for the drop-down
// lists that show them: the two columns side by side, and as data what
// each item names. Two lists of the same items share one model.
class HighlightListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 1, EventRole, SheetRole, PlayerRole };

    using QAbstractListModel::QAbstractListModel;

    void setItems(std::vector<HighlightLists::Item> items);
    const std::vector<HighlightLists::Item>& items() const { return items_; }
    const HighlightLists::Item* item(int row) const;

    // The text of an item: its first column, and its second after blanks.
    static QString textOf(const HighlightLists::Item& item);
    // The surname of a player's item, none for the other items.
    QStringList surnamesAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<HighlightLists::Item> items_;
};
