#pragma once

#include "platform/PageDocument.h"
#include "tournament/reports/ListPrintOptions.h"

#include <QString>
#include <QStringList>
#include <vector>

class Table;

// The list of every event of the tournament: one table row per event with
// its number, name, type, grade, entry fee and age cut-off date, under the
// club's name (bold and underlined) and the tournament's name, on the report
// page with the club's logo once, at the top left.
namespace EventsListPrint {

struct Options {
    QString clubName;
    QString tournamentName;
    QString logoPath; // "" for no logo (ReportPage::logoPath)
    ListPrintOptions::Choice choice;
};

// The column format and the headings of row 1.
QString format();
QStringList headings();

// The rows of events 1 to `events`, as printed from row 3: the number as
// stored, the name, the type's name (blank for an unknown type), the grade,
// the fee as "$ 15.00" (blank when empty or not a number) and the age date.
std::vector<QStringList> rows(const Table& entryFees, int events);

// The list's document: the table holds the headings, an empty row 2 and one
// row per event; with shading, rows 1, 3, 5 ... are shaded.
PageDocument print(const Table& entryFees, int events, const Options& options);

} // namespace EventsListPrint
