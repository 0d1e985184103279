/*
 * Keeps the texts and styles of a schedule grid in two vectors of equal length, row after row, and
 * serves them to the view. The vectors include the heading row but the view's rows start below it,
 * so cellIndex and gridRowOf shift by one and headerData serves row 0. fill and setSize replace
 * everything within a model reset; later changes to cells are announced by signals. Outside the
 * grid, reads give an empty text or the normal style and writes do nothing.
 */
#include "windows/schedule/ScheduleGridModel.h"

#include "platform/Table.h"
#include "platform/Units.h"
#include "tournament/schedule/ScheduleColours.h"

#include <QFont>
#include <algorithm>

ScheduleGridModel::ScheduleGridModel(QObject* parent) : QAbstractTableModel(parent) {}

ScheduleGridModel::CellStyle ScheduleGridModel::normalStyle() {
    return {ScheduleColours::CellBack, ScheduleColours::CellText, false, ScheduleColours::CellBack,
            0};
}

void ScheduleGridModel::fill(const Table& table, int firstRecord, int rows, int columns) {
    beginResetModel();
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    texts_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), QString());
    styles_.assign(texts_.size(), normalStyle());
    // The grid may ask for more than the table has. From record 10 with 8 rows and a table of 15
    // records, the limit is 15, so grid rows 0 to 4 are filled and rows 5 to 7 stay empty.
    const int lastRecord = std::min(firstRecord + rows_, table.rowCount());
    const int lastField = std::min(columns_, table.columnCount());
    for (int r = 0; firstRecord + r < lastRecord; ++r)
        for (int c = 0; c < lastField; ++c)
            // An empty cell keeps the empty text it was given above.
            if (!table.isEmpty(firstRecord + r, c))
                texts_[at(r, c)] = table.text(firstRecord + r, c);
    endResetModel();
}

void ScheduleGridModel::setSize(int rows, int columns) {
    beginResetModel();
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    texts_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), QString());
    styles_.assign(texts_.size(), normalStyle());
    endResetModel();
}

// Null for the heading row and outside the grid. The pointer leads into styles_, so it must not be
// kept past the next fill or setSize, and nothing is redrawn until stylesChanged.
ScheduleGridModel::CellStyle* ScheduleGridModel::editableStyle(int row, int column) {
    if (!inGrid(row, column) || row == 0)
        return nullptr;
    return &styles_[at(row, column)];
}

void ScheduleGridModel::stylesChanged() {
    // A grid with only its heading row has no view cells to announce.
    if (rows_ > 1 && columns_ > 0)
        emit dataChanged(cellIndex(1, 0), cellIndex(rows_ - 1, columns_ - 1));
}

size_t ScheduleGridModel::at(int row, int column) const {
    // With 4 columns, row 2 and column 3 give 2 * 4 + 3 = 11. No limits are tested here, so
    // callers check them first.
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

bool ScheduleGridModel::inGrid(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

QString ScheduleGridModel::text(int row, int column) const {
    return inGrid(row, column) ? texts_[at(row, column)] : QString();
}

void ScheduleGridModel::setText(int row, int column, const QString& text) {
    if (!inGrid(row, column))
        return;
    texts_[at(row, column)] = text;
    // The heading row has no index in the view, so its change goes out as a header change.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
    else
        emit dataChanged(cellIndex(row, column), cellIndex(row, column));
}

const ScheduleGridModel::CellStyle& ScheduleGridModel::style(int row, int column) const {
    // Static, so that the reference returned for a cell outside the grid stays valid after the
    // call.
    static const CellStyle none = normalStyle();
    return inGrid(row, column) ? styles_[at(row, column)] : none;
}

void ScheduleGridModel::setStyle(int row, int column, const CellStyle& style) {
    if (!inGrid(row, column) || row == 0)
        return;
    styles_[at(row, column)] = style;
    emit dataChanged(cellIndex(row, column), cellIndex(row, column));
}

void ScheduleGridModel::clearMarks(int lastRow, int lastColumn) {
    // Limits past the grid are cut down: 99 and 99 on a grid of 20 rows and 5 columns clear rows 1
    // to 19 and columns 1 to 4. Text colour and bold are left as they are.
    lastRow = std::min(lastRow, rows_ - 1);
    lastColumn = std::min(lastColumn, columns_ - 1);
    if (lastRow < 1 || lastColumn < 1)
        return;
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 1; c <= lastColumn; ++c) {
            CellStyle& s = styles_[at(r, c)];
            s.back = ScheduleColours::CellBack;
            s.flood = ScheduleColours::CellBack;
            s.floodPercent = 0;
        }
    emit dataChanged(cellIndex(1, 1), cellIndex(lastRow, lastColumn));
}

QModelIndex ScheduleGridModel::cellIndex(int row, int column) const {
    if (row < 1)
        return QModelIndex();
    // index() itself gives an invalid index past the last row or column.
    return index(row - 1, column);
}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, hence 0 under a valid parent. The lower limit keeps a grid
    // of no rows from counting -1.
    return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
}

int ScheduleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const int row = gridRowOf(index);
    const int column = index.column();
    if (!inGrid(row, column))
        return QVariant();
    const CellStyle& s = styles_[at(row, column)];
    switch (role) {
    case Qt::DisplayRole:
        return texts_[at(row, column)];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return Units::colourFromBgr(s.back);
    case Qt::ForegroundRole:
        return Units::colourFromBgr(s.text);
    case BoldRole:
        return s.bold;
    case FloodColourRole:
        return Units::colourFromBgr(s.flood);
    case FloodPercentRole:
        return s.floodPercent;
    default:
        return QVariant();
    }
}

QVariant ScheduleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return text(0, section);
}
