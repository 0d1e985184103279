/*
 * Keeps two parallel lists, player numbers and the table rows that held them, and answers the
 * views from these and from a table in memory. The numbers are the lasting identity of a list row;
 * the table rows are a cache, good only while the table's change stamp equals the one stored with
 * them. Reads of a player's text pass through tableRow(), which refreshes that cache first and
 * gives -1 for a player who has gone. The namesake marks are cached the same way, under a stamp of
 * their own that covers the person fields only.
 */
#include "windows/players/PlayerListModel.h"

#include "platform/Table.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"

#include <QHash>
#include <array>

PlayerListModel::PlayerListModel(const Table& players, QObject* parent)
    : QAbstractTableModel(parent), players_(players) {}

// Defined here, where Table is a complete type: the unique_ptr member cannot destroy a Table that
// is only forward declared, as it is in the header.
PlayerListModel::~PlayerListModel() = default;

const Table& PlayerListModel::listed() const {
    return firstPlayers_ ? *firstPlayers_ : players_;
}

void PlayerListModel::setRows(const std::vector<int>& tableRows) {
    firstPlayers_.reset();
    listRows(tableRows);
}

// The returned reference lasts until the next setRows() or listFirstPlayers(), which destroys the
// table behind it.
Table& PlayerListModel::listFirstPlayers(Database& db, int count) {
    auto first = std::make_unique<Table>(db, players_.name(), players_.key(), players_.columns(),
                                         players_.order(), count);
    // Loaded while still a local, so a read that throws leaves the present list as it was.
    first->load();
    // The marks take in every player, from a pass over the file: the
    // players are not read.
    marks_ = NamesakeMarks(players_);
    marksStamp_ = players_.changeStamp(Namesakes::PersonFields);
    firstPlayers_ = std::move(first);
    std::vector<int> rows(static_cast<size_t>(firstPlayers_->rowCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    listRows(rows);
    return *firstPlayers_;
}

void PlayerListModel::listRows(const std::vector<int>& tableRows) {
    const Table& table = listed();
    beginResetModel();
    numbers_.clear();
    numbers_.reserve(tableRows.size());
    for (int r : tableRows)
        numbers_.push_back(table.toInt(r, PD::PlayerNumber));
    tableRows_ = tableRows;
    // The rows just given are current by definition; storing the stamp now spares the next read a
    // search for them.
    rowsStamp_ = table.changeStamp({});
    // Called for its effect on the cache; the result is not needed here.
    marks();
    endResetModel();
}

void PlayerListModel::followTableRows() const {
    const Table& table = listed();
    // A table not read (or waiting to be read again) is not read here:
    // what a list paints never reaches the file.
    if (!table.isLoaded())
        return;
    const quint64 stamp = table.changeStamp({});
    if (stamp == rowsStamp_)
        return;
    // One pass over the table replaces a search for each listed number. With 7, 9 and 4 listed and
    // 9 since removed from a table now holding 7 and 4, tableRows_ becomes 0, -1, 1.
    QHash<int, int> rowOf;
    const int count = table.rowCount();
    rowOf.reserve(count);
    for (int r = 0; r < count; ++r)
        rowOf.insert(table.toInt(r, PD::PlayerNumber), r);
    for (size_t i = 0; i < numbers_.size(); ++i)
        tableRows_[i] = rowOf.value(numbers_[i], -1);
    rowsStamp_ = stamp;
}

int PlayerListModel::numberAt(int row) const {
    return numbers_.at(static_cast<size_t>(row));
}

int PlayerListModel::tableRow(int row) const {
    followTableRows();
    return tableRows_.at(static_cast<size_t>(row));
}

const NamesakeMarks& PlayerListModel::marks() const {
    // Worked out again from the players in memory alone: of players not
    // read, the marks the first players were listed with stand.
    if (!players_.isLoaded())
        return marks_;
    const quint64 stamp = players_.changeStamp(Namesakes::PersonFields);
    if (stamp != marksStamp_) {
        marks_ = NamesakeMarks(players_);
        marksStamp_ = stamp;
    }
    return marks_;
}

PlayerRecords::ListedPlayer PlayerListModel::at(int row) const {
    const int r = tableRow(row);
    if (r < 0)
        return {};
    const Table& table = listed();
    const int number = numberAt(row);
    return {table.text(r, PD::PlayersSurnameName),
            PlayerRecords::secondColumn(table, r),
            number,
            r,
            table.text(r, PD::ClubBelongsTo),
            marks().markOf(number)};
}

void PlayerListModel::namesChanged() {
    // With no rows the last index would be built from row -1, so nothing is announced.
    if (!numbers_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void PlayerListModel::playersReadAgain() {
    followTableRows();
    // Backwards, so that a removal does not shift the rows still to be visited: with table rows 0,
    // -1, 1, -1 list row 3 goes first, then 1. Both vectors lose the same position to stay
    // parallel.
    for (int i = rowCount() - 1; i >= 0; --i) {
        const auto at = static_cast<size_t>(i);
        if (tableRows_[at] >= 0)
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        numbers_.erase(numbers_.begin() + i);
        tableRows_.erase(tableRows_.begin() + i);
        endRemoveRows();
    }
    namesChanged();
}

QString PlayerListModel::shownSecond(int row) const {
    const int r = tableRow(row);
    if (r < 0)
        return QString();
    return Namesakes::withMark(PlayerRecords::secondColumn(listed(), r),
                               marks().markOf(numberAt(row)));
}

int PlayerListModel::rowOfNumber(int number) const {
    for (size_t i = 0; i < numbers_.size(); ++i)
        if (numbers_[i] == number)
            return static_cast<int>(i);
    return -1;
}

int PlayerListModel::rowWithPrefix(const QString& prefix) const {
    // Every surname starts with an empty text, so without this an emptied box would match the
    // first player.
    if (prefix.isEmpty())
        return -1;
    for (int i = 0; i < rowCount(); ++i) {
        const int r = tableRow(i);
        if (r >= 0 &&
            listed().text(r, PD::PlayersSurnameName).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int PlayerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

int PlayerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // Answered before the table is consulted, so the number is available even while the players
    // are not loaded.
    if (role == Qt::UserRole)
        return numbers_[static_cast<size_t>(index.row())];
    if (role != Qt::DisplayRole)
        return QVariant();
    if (!listed().isLoaded())
        return QVariant();
    const int r = tableRow(index.row());
    if (r < 0)
        return QString();
    if (index.column() != 0)
        return shownSecond(index.row());
    return listed().text(r, PD::PlayersSurnameName);
}

QVariant PlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? QStringLiteral("Surname") : QStringLiteral("Name / Init");
}
