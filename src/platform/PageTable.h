#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// A ruled table of a report page before it is laid down (PageFlow::table):
// its columns, from a column format such as "+<3.3cm|+^1.5cm|+>2.2cm" (each
// column a "+", an alignment mark, "<" left, "^" centred or ">" right, and
// a width with its unit), its rows with their texts, back colours and font
// sizes, row heights, and the border style that rules it.
class PageTable {
public:
    // The report page's border styles by their stored numbers.
    enum class Border {
        None = 0,
        TopBottom = 3,  // a line above and one below the table
        Columns = 5,    // lines between the columns
        AllColumns = 7, // every cell boxed
        AllRows = 8,    // a box round the table and lines between the rows
        BoxColumns = 9, // a box round the table and lines between the columns
    };
    // The style of a stored number; none for a number that names no style.
    static std::optional<Border> borderOf(int number);

    struct Column {
        qreal widthCm = 0;
        Qt::Alignment align = Qt::AlignLeft;
    };
    // The columns of a column format; a column written otherwise is left out.
    static std::vector<Column> columnsOf(const QString& format);

    PageTable() = default;
    PageTable(std::vector<Column> columns, const PageFont& font);

    const std::vector<Column>& columns() const { return columns_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    qreal width() const;
    const PageFont& font() const { return font_; }

    // Rows and columns count from 1, as the lists address them; a cell
    // outside the table is ignored.
    void setRowCount(int rows);
    int rowCount() const { return static_cast<int>(heights_.size()); }
    void setText(int row, int column, const QString& text);
    QString text(int row, int column) const;
    // Adds a line to a cell: the line itself in an empty cell, else a line
    // feed and the line after its text.
    void appendLine(int row, int column, const QString& line);
    // The back colour of a cell (a stored colour value), and of every cell
    // of a block of rows and columns.
    void setFill(int row, int column, qint64 colour);
    void setFill(int row, int column, int lastRow, int lastColumn, qint64 colour);
    qint64 fill(int row, int column) const;
    // The font size of one cell, in place of the table's.
    void setPoints(int row, int column, qreal points);
    PageFont fontOf(int row, int column) const;
    // A row's height in centimetres; 0 gives the height of a line of the
    // table's font and a little room.
    void setRowHeight(int row, qreal heightCm);
    qreal rowHeight(int row) const;
    // Gives every row whose cells hold texts of several lines (broken by a
    // line feed) the height of its tallest cell; rows of one line, and rows
    // given a height, keep theirs.
    void fitRowHeights();

    Border border = Border::None;
    // Every second row shaded from row 1, in the report page's shading.
    void shadeAlternateRows(qint64 colour);
    // A table that goes on over a page break has its first row again there.
    bool repeatFirstRow = false;

private:
    // The place of a cell in the lists below; -1 outside the table.
    std::ptrdiff_t indexOf(int row, int column) const;

    std::vector<Column> columns_;
    PageFont font_;
    // The cells' texts row by row; their back colours (-1 none) and font
    // sizes (0 the table's), each list made only once a cell is given one:
    // a long list's table holds little beside its texts.
    std::vector<QString> texts_;
    std::vector<qint64> fills_;
    std::vector<qreal> points_;
    // Each row's height (0: a line's).
    std::vector<qreal> heights_;
};
