#include "windows/players/PlayerListModel.h"

#include "platform/Table.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"

#include <QHash>
#include <array>

PlayerListModel::PlayerListModel(const Table& players, QObject* parent)
    : QAbstractTableModel(parent), players_(players) {
    readHook_ = players_.addReadHook([this] { onRowsRead(); });
}

PlayerListModel::~PlayerListModel() {
    players_.removeReadHook(readHook_);
}

void PlayerListModel::setRows(const std::vector<int>& tableRows) {
    // The lists read the shown fields as they paint and scroll, where no
    // failure can be caught: they are in memory from now on, read here
    // under the guard of the handler that fills the lists if need be, and
    // so are the namesakes' marks. Of a table whose first rows alone are
    // read (the start-up's first frame), the others show once read.
    if (!players_.readsFirstRowsAlone())
        players_.readIntoMemory(ShownFields);
    beginResetModel();
    numbers_.clear();
    numbers_.reserve(tableRows.size());
    numberWaiting_.clear();
    for (size_t i = 0; i < tableRows.size(); ++i) {
        const int r = tableRows[i];
        const bool read = players_.inMemory(r, std::array{int(PD::PlayerNumber)});
        numbers_.push_back(read ? players_.toInt(r, PD::PlayerNumber) : 0);
        if (!read) {
            numberWaiting_.resize(tableRows.size(), false);
            numberWaiting_[i] = true;
        }
    }
    tableRows_ = tableRows;
    rowsStamp_ = players_.changeStamp({});
    marks();
    endResetModel();
}

void PlayerListModel::onRowsRead() {
    if (numberWaiting_.empty() || players_.changeStamp({}) != rowsStamp_)
        return;
    // The rows read stayed in their places: each listed row still holds the
    // player it was listed for.
    for (size_t i = 0; i < numbers_.size(); ++i)
        if (numberWaiting_[i])
            numbers_[i] = players_.toInt(tableRows_[i], PD::PlayerNumber);
    numberWaiting_.clear();
    namesChanged();
}

void PlayerListModel::followTableRows() const {
    const quint64 stamp = players_.changeStamp({});
    if (stamp == rowsStamp_)
        return;
    QHash<int, int> rowOf;
    const int count = players_.rowCount();
    rowOf.reserve(count);
    for (int r = 0; r < count; ++r)
        rowOf.insert(players_.toInt(r, PD::PlayerNumber), r);
    // Rows listed by their places alone, read again elsewhere (the whole
    // table read afresh): they no longer name anyone.
    for (size_t i = 0; i < numbers_.size(); ++i)
        tableRows_[i] =
            !numberWaiting_.empty() && numberWaiting_[i] ? -1 : rowOf.value(numbers_[i], -1);
    numberWaiting_.clear();
    rowsStamp_ = stamp;
}

int PlayerListModel::numberAt(int row) const {
    const auto i = static_cast<size_t>(row);
    // Taken as the rest of the rows is read (onRowsRead()).
    if (!numberWaiting_.empty() && numberWaiting_.at(i))
        players_.readIntoMemory(ShownFields);
    return numbers_.at(i);
}

int PlayerListModel::tableRow(int row) const {
    followTableRows();
    return tableRows_.at(static_cast<size_t>(row));
}

const NamesakeMarks& PlayerListModel::marks() const {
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
    const int number = numberAt(row);
    return {players_.text(r, PD::PlayersSurnameName),
            PlayerRecords::secondColumn(players_, r),
            number,
            r,
            players_.text(r, PD::ClubBelongsTo),
            marks().markOf(number)};
}

void PlayerListModel::namesChanged() {
    if (!numbers_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void PlayerListModel::playersReadAgain() {
    followTableRows();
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
    return Namesakes::withMark(PlayerRecords::secondColumn(players_, r),
                               marks().markOf(numberAt(row)));
}

int PlayerListModel::rowOfNumber(int number) const {
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < numbers_.size(); ++i)
            if (numbers_[i] == number && (numberWaiting_.empty() || !numberWaiting_[i]))
                return static_cast<int>(i);
        // Among the rows listed by their places alone, once read.
        if (numberWaiting_.empty())
            break;
        players_.readIntoMemory(ShownFields);
    }
    return -1;
}

int PlayerListModel::rowWithPrefix(const QString& prefix) const {
    if (prefix.isEmpty())
        return -1;
    for (int i = 0; i < rowCount(); ++i) {
        const int r = tableRow(i);
        if (r >= 0 &&
            players_.text(r, PD::PlayersSurnameName).startsWith(prefix, Qt::CaseInsensitive))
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
    if (role == Qt::UserRole) {
        const auto i = static_cast<size_t>(index.row());
        if (!numberWaiting_.empty() && numberWaiting_[i])
            return QVariant();
        return numbers_[i];
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // Never a reading of the file: nothing is shown of a row whose fields
    // are not in memory (setRows() has them read, but for rows not read
    // yet at all).
    const int r = tableRow(index.row());
    if (r < 0)
        return QString();
    if (!players_.inMemory(r, ShownFields))
        return QVariant();
    if (index.column() != 0)
        return shownSecond(index.row());
    return players_.text(r, PD::PlayersSurnameName);
}

QVariant PlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? QStringLiteral("Surname") : QStringLiteral("Name / Init");
}
