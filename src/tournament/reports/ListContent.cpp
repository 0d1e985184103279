/*
 * Turns a list's headings, rows and closing lines into the two steps the report frame runs: one
 * reports the table's shape, the other writes its cells and fits the row heights.
 */
#include "tournament/reports/ListContent.h"

#include "platform/PageTable.h"

const QString ListContent::MissingSurname = QStringLiteral("--------------------");

QString ListContent::pair(const QString& first, const QString& second) {
    return first + QStringLiteral("\r\n  ") + second;
}

ReportPrint::List ListContent::steps() const {
    ReportPrint::List list;
    // Both steps capture `this`, so the ListContent must outlive the List returned.
    list.collect = [this] {
        const int columns = static_cast<int>(PageTable::columnsOf(format).size());
        return ReportPrint::Shape{format, columns, tableRows()};
    };
    list.fill = [this](PageTable& table, QStringList& closing) {
        for (int c = 0; c < headings.size(); ++c)
            table.setText(1, c + 1, headings[c]);
        // Rows and columns of the table count from 1: rows[0] goes to row 3 and the last to row
        // rows.size() + 2, which is tableRows().
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                table.setText(static_cast<int>(r) + 3, c + 1, rows[r][c]);
        table.fitRowHeights();
        closing = closingLines;
    };
    return list;
}
