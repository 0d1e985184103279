/*
 * Holds a table's cells in flat lists, row by row, until PageFlow lays them down. The columns are
 * given first and the row count next, because the setters ignore a cell that does not exist yet.
 * Texts, back colours and font sizes share the index that indexOf gives, so their lists must keep
 * the same length whenever they are in use. Row heights stand apart, one for each row, and their
 * number is the row count.
 */
#include "platform/PageTable.h"

#include "platform/PageFlow.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

// Each number is matched by hand because a cast would also accept numbers between the styles, such
// as 4. A new style needs its case here as well as its enum value.
std::optional<PageTable::Border> PageTable::borderOf(int number) {
    switch (number) {
    case 0:
        return Border::None;
    case 3:
        return Border::TopBottom;
    case 5:
        return Border::Columns;
    case 7:
        return Border::AllColumns;
    case 8:
        return Border::AllRows;
    case 9:
        return Border::BoxColumns;
    default:
        return std::nullopt;
    }
}

// Splits the format at "|" and reads each part by itself, with the "+" and the mark optional:
// "+^15mm" gives a centred column of 15 * 0.1 = 1.5 cm. A part that does not match takes no
// number, so the columns after it move one place to the left.
std::vector<PageTable::Column> PageTable::columnsOf(const QString& format) {
    static const QRegularExpression column(
        QStringLiteral("^\\+?([<^>]?)\\s*(\\d+(?:\\.\\d+)?)\\s*(cm|mm|in)$"));
    std::vector<Column> out;
    for (const QString& part : format.split(QLatin1Char('|'))) {
        const QRegularExpressionMatch m = column.match(part.trimmed());
        if (!m.hasMatch())
            continue;
        Column c;
        const QString unit = m.captured(3);
        c.widthCm = m.captured(2).toDouble() * (unit == QLatin1String("mm")   ? 0.1
                                                : unit == QLatin1String("in") ? 2.54
                                                                              : 1.0);
        const QString mark = m.captured(1);
        c.align = mark == QLatin1String("^")   ? Qt::AlignHCenter
                  : mark == QLatin1String(">") ? Qt::AlignRight
                                               : Qt::AlignLeft;
        out.push_back(c);
    }
    return out;
}

PageTable::PageTable(std::vector<Column> columns, const PageFont& font)
    : columns_(std::move(columns)), font_(font) {}

qreal PageTable::width() const {
    qreal w = 0;
    for (const Column& c : columns_)
        w += c.widthCm;
    return w;
}

// A negative count gives no rows. Cells in the rows that remain keep their contents, since the
// lists run row by row and the number of columns stays the same. The colour and size lists are
// resized only once they exist, new cells getting -1 and 0.
void PageTable::setRowCount(int rows) {
    const size_t count = static_cast<size_t>(std::max(0, rows));
    heights_.resize(count);
    const size_t cells = count * columns_.size();
    texts_.resize(cells);
    if (!fills_.empty())
        fills_.resize(cells, -1);
    if (!points_.empty())
        points_.resize(cells, 0);
}

// With 4 columns, row 2 and column 3 give 1 * 4 + 2 = 6.
std::ptrdiff_t PageTable::indexOf(int row, int column) const {
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
        return -1;
    return static_cast<std::ptrdiff_t>(static_cast<size_t>(row - 1) * columns_.size() +
                                       static_cast<size_t>(column - 1));
}

void PageTable::setText(int row, int column, const QString& text) {
    if (const auto i = indexOf(row, column); i >= 0)
        texts_[static_cast<size_t>(i)] = text;
}

void PageTable::appendLine(int row, int column, const QString& line) {
    const auto i = indexOf(row, column);
    if (i < 0)
        return;
    QString& text = texts_[static_cast<size_t>(i)];
    // An empty line added to an empty cell leaves it empty, so the next line becomes its first.
    if (text.isEmpty()) {
        text = line;
        return;
    }
    text += QLatin1Char('\n');
    text += line;
}

QString PageTable::text(int row, int column) const {
    const auto i = indexOf(row, column);
    return i >= 0 ? texts_[static_cast<size_t>(i)] : QString();
}

// Clearing a cell while no colours exist returns early, so the list is not made for nothing. The
// first real colour makes it for the whole table, with -1 in the other cells.
void PageTable::setFill(int row, int column, qint64 colour) {
    const auto i = indexOf(row, column);
    if (i < 0 || (fills_.empty() && colour == -1))
        return;
    if (fills_.empty())
        fills_.assign(texts_.size(), -1);
    fills_[static_cast<size_t>(i)] = colour;
}

// Both ends are included; cells outside the table are skipped, and a block whose end lies before
// its start changes nothing.
void PageTable::setFill(int row, int column, int lastRow, int lastColumn, qint64 colour) {
    for (int r = row; r <= lastRow; ++r)
        for (int c = column; c <= lastColumn; ++c)
            setFill(r, c, colour);
}

qint64 PageTable::fill(int row, int column) const {
    const auto i = indexOf(row, column);
    return i >= 0 && !fills_.empty() ? fills_[static_cast<size_t>(i)] : -1;
}

// A size of 0 gives the cell the table's size again.
void PageTable::setPoints(int row, int column, qreal points) {
    const auto i = indexOf(row, column);
    if (i < 0 || (points_.empty() && points == 0))
        return;
    if (points_.empty())
        points_.assign(texts_.size(), 0);
    points_[static_cast<size_t>(i)] = points;
}

// Only the size is replaced; the rest of the table's font carries over.
PageFont PageTable::fontOf(int row, int column) const {
    PageFont f = font_;
    if (const auto i = indexOf(row, column); i >= 0 && !points_.empty()) {
        const qreal points = points_[static_cast<size_t>(i)];
        if (points > 0)
            f.points = points;
    }
    return f;
}

void PageTable::setRowHeight(int row, qreal heightCm) {
    if (row >= 1 && row <= rowCount())
        heights_[static_cast<size_t>(row - 1)] = heightCm;
}

// The default comes from the table's font alone, so a larger size in a cell counts only after
// fitRowHeights.
qreal PageTable::rowHeight(int row) const {
    if (row < 1 || row > rowCount())
        return 0;
    const qreal h = heights_[static_cast<size_t>(row - 1)];
    return h > 0 ? h : PageFlow::lineHeight(font_) + 0.1;
}

// Call it after the texts and sizes are set: a height stored here counts as given, so a second
// call does not change it. Two lines at 10 points give 2 * 0.423 + 0.1, about 0.95 cm.
void PageTable::fitRowHeights() {
    for (int r = 1; r <= rowCount(); ++r) {
        qreal& rowHeight = heights_[static_cast<size_t>(r - 1)];
        if (rowHeight > 0)
            continue;
        qreal height = 0;
        for (int c = 1; c <= columnCount(); ++c) {
            const QString& text = texts_[static_cast<size_t>(indexOf(r, c))];
            if (text.isEmpty())
                continue;
            const auto lines = text.count(QLatin1Char('\n')) + 1;
            height = std::max(height, lines * PageFlow::lineHeight(fontOf(r, c)));
        }
        // One line in the table's font leaves 0, for which rowHeight adds the same 0.1. A single
        // line in a larger font does make its row taller.
        if (height > PageFlow::lineHeight(font_))
            rowHeight = height + 0.1;
    }
}

// Shades rows 1, 3, 5 and so on, replacing colours their cells already had; the even rows keep
// theirs.
void PageTable::shadeAlternateRows(qint64 colour) {
    for (int r = 1; r <= rowCount(); r += 2)
        setFill(r, 1, r, columnCount(), colour);
}
