#pragma once

#include "tournament/players/PlayerRecords.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of the player search lists: surname and given name (or initial),
// with the club or number of a namesake beside it, each row carrying the
// player's number. The three list styles show the same model.
class PlayerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlayerListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setRows(std::vector<PlayerRecords::ListedPlayer> rows);
    void clear() { setRows({}); }
    const std::vector<PlayerRecords::ListedPlayer>& rows() const { return rows_; }
    const PlayerRecords::ListedPlayer& at(int row) const {
        return rows_.at(static_cast<size_t>(row));
    }

    // The names and club of the listed player with this number, changed in
    // place; the namesakes are marked again from the players.
    void rename(int number, const QString& surname, const QString& second, const QString& club,
                const Table& players);
    // The second column as shown: the given name (or initial) and its mark.
    QString shownSecond(int row) const;
    // The list row of the player with this number, -1 when not listed.
    int rowOfNumber(int number) const;
    // The first row whose surname begins with the text (any case), -1 when none.
    int rowWithPrefix(const QString& prefix) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PlayerRecords::ListedPlayer> rows_;
};
