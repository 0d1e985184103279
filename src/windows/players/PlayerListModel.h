#pragma once

#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/Namesakes.h"
#include "tournament/players/PlayerRecords.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

class Database;
class Table;

// The rows of the player search lists: surname and given name (or initial),
// with the club or number of a namesake beside it, each row carrying the
// player's number. The three list styles show the same model.
//
// The model keeps only which players are listed, by number, and the rows of
// the players table that hold them; every text is read from the table when
// a list asks for it, from memory alone: a list painting or scrolling never
// reads the file, whose failure nothing there could catch. Whenever the
// table's rows may have moved (read again, a row added, removed or written
// whole, the file closed), the rows are found again by number before
// anything is read, so a list never shows a row that no longer holds its
// player.
//
// Before the players are read (the start-up's first frame), the model lists
// the first players in name order as it reads them itself, whole, in a
// table of its own; setRows() lists the players of the players table again.
class PlayerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlayerListModel(const Table& players, QObject* parent = nullptr);
    ~PlayerListModel() override;

    // Lists the players at these rows of the players table, in this order.
    void setRows(const std::vector<int>& tableRows);
    // Lists the first `count` players in name order, read from the file
    // into a table of the model's own (every field of them), and returns
    // that table: the players table is not read. Throws DbError when the
    // file cannot be read.
    Table& listFirstPlayers(Database& db, int count);
    // Whether the model lists the first players of its own reading.
    bool listsFirstPlayers() const { return firstPlayers_ != nullptr; }
    // That table, while the model lists it.
    Table& firstPlayers() { return *firstPlayers_; }
    void clear() { setRows({}); }
    // The listed player as the table holds it now; an empty one (number 0)
    // when the player is no longer in the table.
    PlayerRecords::ListedPlayer at(int row) const;
    // The number of the listed player.
    int numberAt(int row) const;

    // The names or club of a listed player changed in the table: every row
    // shown again, as a new name may make or end a pair of namesakes
    // anywhere in the list.
    void namesChanged();
    // The players were read again (an action undone): the players the table
    // no longer holds leave the list, the others are shown as read.
    void playersReadAgain();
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
    // The table the listed rows are rows of: the model's own first players,
    // else the players table.
    const Table& listed() const;
    // The table row of the listed player, -1 when the table no longer holds it.
    int tableRow(int row) const;
    // The rows found again by number when the table's rows changed since.
    void followTableRows() const;
    const NamesakeMarks& marks() const;
    void listRows(const std::vector<int>& tableRows);

    const Table& players_;
    // The first players as the model read them, while it lists them.
    std::unique_ptr<Table> firstPlayers_;
    // The listed players' numbers, in list order.
    std::vector<int> numbers_;
    // Their rows in the table as of rowsStamp_.
    mutable std::vector<int> tableRows_;
    mutable quint64 rowsStamp_ = 0;
    mutable NamesakeMarks marks_;
    mutable quint64 marksStamp_ = 0;
};
