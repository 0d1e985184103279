#pragma once

#include "tournament/reports/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

// The player, entry and fee lists choose their rows by these.
enum class SortOn {
    Player,  // a pair is carried by its member first in name order (the men lead a mixed pair)
    Partner, // by its member last in name order (the women lead a mixed pair)
};
enum class SexChoice { All, Men, Women };

// One list of the lists window, made from the tables and ready for the
// report frame: its column format, the headings of row 1, its rows from
// row 3 (row 2 stays empty) and the lines printed after the table.
struct ListContent {
    QString format;
    QStringList headings;
    std::vector<QStringList> rows;
    QStringList closingLines;

    // The table's rows with the heading row and the empty row 2.
    int tableRows() const { return static_cast<int>(rows.size()) + 2; }

    // The collecting and filling steps the frame runs for this list.
    ReportPrint::List steps() const;

    // A cell of two lines: the first member, a line break, two blanks and
    // the second member.
    static QString pair(const QString& first, const QString& second);
    // A pair list's member who is still to be entered: the hyphens in the
    // surname column, nothing in the others.
    static const QString MissingSurname;
};
