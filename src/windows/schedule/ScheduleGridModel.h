#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class Table;

// The cells of a schedule grid in grid coordinates: row 0 is the heading
// row ("Day & Time", "Event/Match 1", ...), shown as the view's header,
// column 0 the time-slot labels, and each other cell the match code placed
// there. Each cell keeps the colours the highlighting gives it: back and
// text colour, bold, and a flood colour filling part of the cell from the
// left. Colours are stored colour values (0x00BBGGRR).
class ScheduleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct CellStyle {
        qint64 back;
        qint64 text;
        bool bold = false;
        qint64 flood;
        int floodPercent = 0; // 0 to 100
    };

    // What the delegate reads besides the text and the colours.
    enum Role { FloodColourRole = Qt::UserRole + 1, FloodPercentRole, BoldRole };

    explicit ScheduleGridModel(QObject* parent = nullptr);

    // The grid of `rows` rows (the heading row included) and `columns`
    // columns showing fields 0 to columns - 1 of the table's records from
    // `firstRecord`; every cell's colours back to normal.
    void fill(const Table& table, int firstRecord, int rows, int columns);
    // An empty grid of this size (texts set afterwards), colours normal.
    void setSize(int rows, int columns);

    int gridRows() const { return rows_; }
    int gridColumns() const { return columns_; }
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    const CellStyle& style(int row, int column) const;
    void setStyle(int row, int column, const CellStyle& style);
    // Back and flood colour back to the normal back colour and no flood over
    // rows 1 to lastRow and columns 1 to lastColumn (the rows and columns
    // the grid has, at most).
    void clearMarks(int lastRow, int lastColumn);
    // The cell's normal colours.
    static CellStyle normalStyle();
    // Many cells changed at once: their styles changed through
    // editableStyle(), then one stylesChanged() redraws the grid.
    CellStyle* editableStyle(int row, int column);
    void stylesChanged();

    // The view's index of a cell below the heading row (invalid for row 0),
    // and the grid row of an index.
    QModelIndex cellIndex(int row, int column) const;
    static int gridRowOf(const QModelIndex& index) { return index.row() + 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    size_t at(int row, int column) const;
    bool inGrid(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<QString> texts_;
    std::vector<CellStyle> styles_;
};
