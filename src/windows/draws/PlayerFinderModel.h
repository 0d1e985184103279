#pragma once

#include "tournament/matches/PlayerFinderRules.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of the draws window's player finder as the rules list them:
// surname, given name with its namesake mark, the time since the last match
// and the number; every column carries the player's number under
// Qt::UserRole. Texts are made when a view asks for them, so that a refill
// over thousands of players makes no item per cell.
class PlayerFinderModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Surname = 0, Given = 1, Time = 2, Number = 3 };

    explicit PlayerFinderModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setRows(std::vector<PlayerFinderRules::Row> rows);
    const std::vector<PlayerFinderRules::Row>& rows() const { return rows_; }
    const PlayerFinderRules::Row& at(int row) const { return rows_.at(static_cast<size_t>(row)); }
    // The text of a cell as the finder shows it.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<PlayerFinderRules::Row> rows_;
};
