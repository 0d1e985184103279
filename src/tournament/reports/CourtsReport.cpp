#include "tournament/reports/CourtsReport.h"

#include "tournament/reports/DayEndPrint.h"

namespace CourtsReport {

ListContent build(const Table& entryFees, const CourtNamesakes& namesakes) {
    ListContent list;
    list.format = QStringLiteral("+^1.0cm|+^1.0cm|+<7.9cm|+^1.0cm|+<7.9cm");
    list.headings = {QStringLiteral("Court"), QStringLiteral("Event"),
                     QStringLiteral("Playing Now"), QStringLiteral("Event"),
                     QStringLiteral("Playing Next")};
    // The same rows as the day's record of the courts.
    list.rows = DayEndPrint::courtRows(entryFees, namesakes);
    return list;
}

} // namespace CourtsReport
