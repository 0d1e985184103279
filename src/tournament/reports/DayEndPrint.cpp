/*
 * Builds two documents from the tables in memory: the players checked in and the state of the
 * courts. Both take the same path: a flow is opened over the document, begin() writes the logos
 * and heading, the body goes into the flow, and the page numbers come last. courtRows and
 * matchText turn court rows into text apart from the layout, and the courts report takes its rows
 * from courtRows too, so a change there shows in both. The tables are only read.
 */
#include "tournament/reports/DayEndPrint.h"

#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace DayEndPrint {

namespace {

constexpr qreal SideMargins = 0.5;
// The second copy of the logo stands 100 twips further in than the
// report page's usual place.
constexpr qreal LogoInsetTwips = -100;
constexpr qreal BodyPoints = 8;

// The page set-up and the heading every day-end document shares; the flow
// is left at the first line of the body.
void begin(PageDocument& doc, PageFlow& flow, const QString& clubName, const QString& logoPath,
           const QString& title) {
    // Worked out again from the constant the callers built their flow with, because logoLefts
    // needs the margins. The two must stay equal, or the logos no longer line up with the body.
    const PageFlow::Margins margins = ReportPage::margins(SideMargins);
    ReportPage::begin(flow, logoPath, ReportPage::logoLefts(doc, margins, LogoInsetTwips), clubName,
                      12);
    const PageFont heading = ReportPage::font(10, true);
    flow.paragraph(QString(), heading, Qt::AlignHCenter);
    flow.paragraph(title, heading, Qt::AlignHCenter);
    flow.paragraph(QString(), heading, Qt::AlignHCenter);
    ReportPage::fitLogos(flow);
}

// Reads four consecutive fields from firstLine: a side's player and partner, then the other
// side's. It relies on the fields standing in that order. The first line alone decides whether
// there is a match: when it is empty, `none` comes back whatever the other three hold. Lines
// holding A, B, C and D give "A & B v C & D"; with both partners empty they give "A v C".
QString matchText(const Table& entryFees, const CourtNamesakes& namesakes, int row, int firstLine,
                  const QString& none) {
    const QString side1 = namesakes.shown(entryFees, row, firstLine);
    if (side1.isEmpty())
        return none;
    QString text = side1;
    const QString partner1 = namesakes.shown(entryFees, row, firstLine + 1);
    if (!partner1.isEmpty())
        text += QStringLiteral(" & ") + partner1;
    text += QStringLiteral(" v ") + namesakes.shown(entryFees, row, firstLine + 2);
    const QString partner2 = namesakes.shown(entryFees, row, firstLine + 3);
    if (!partner2.isEmpty())
        text += QStringLiteral(" & ") + partner2;
    return text;
}

} // namespace

PageDocument checkedInList(const Table& players, const QString& clubName, const QString& logoPath) {
    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins(SideMargins);
    PageFlow flow(doc, margins);
    begin(doc, flow, clubName, logoPath, QStringLiteral("Players who have checked in."));
    const PageFont body = ReportPage::font(BodyPoints);
    // Built from the whole table, not only from the players checked in, and once for the entire
    // loop.
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r)
        if (players.holds(r, PD::CheckedIn, 1))
            flow.paragraph(namesakes.withMark(players.text(r, PD::PlayersSurnameName) +
                                                  QStringLiteral("   ") +
                                                  players.text(r, PD::PlayersChristianName),
                                              players.toInt(r, PD::PlayerNumber)),
                           body);
    ReportPage::numberPages(doc, margins);
    return doc;
}

std::vector<QStringList> courtRows(const Table& entryFees, const CourtNamesakes& namesakes) {
    std::vector<std::pair<int, int>> courts; // court number, row
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        const int court = entryFees.toInt(r, EF::CourtNumber);
        // Rows::courtRow names the one row that stands for a court number. Comparing it with r
        // drops the later holders, so a number on rows 4 and 9 gives a single line, from row 4.
        if (court > 0 && Rows::courtRow(entryFees, court) == r)
            courts.push_back({court, r});
    }
    // Pairs compare by court number first. A number occurs only once here, so the row never
    // decides the order.
    std::sort(courts.begin(), courts.end());
    std::vector<QStringList> rows;
    for (const auto& [court, r] : courts)
        rows.push_back(
            {QString::number(court), entryFees.text(r, EF::OnCourtEvent),
             matchText(entryFees, namesakes, r, EF::OnCourtLine1, QStringLiteral("  Vacant")),
             entryFees.text(r, EF::NextCourtEvent),
             matchText(entryFees, namesakes, r, EF::NextCourtLine1,
                       QStringLiteral("  Not Sheduled"))});
    return rows;
}

PageDocument courtsTable(const Table& entryFees, const CourtNamesakes& namesakes,
                         const QString& clubName, const QString& logoPath) {
    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins(SideMargins);
    PageFlow flow(doc, margins);
    begin(doc, flow, clubName, logoPath,
          QStringLiteral("Players playing now and next on all courts"));
    const std::vector<QStringList> courts = courtRows(entryFees, namesakes);
    // The five columns must match the five titles and the five cells courtRows puts in a row.
    PageTable table(PageTable::columnsOf(QStringLiteral("+^1.0cm|+^1.0cm|+<7.9cm|+^1.0cm|+<7.9cm")),
                    ReportPage::font(BodyPoints));
    table.border = PageTable::Border::AllColumns;
    // Two rows more than there are courts, for the titles and the empty row: 8 courts make 10
    // rows.
    table.setRowCount(static_cast<int>(courts.size()) + 2);
    const QStringList titles = {QStringLiteral("Court"), QStringLiteral("Event"),
                                QStringLiteral("Playing Now"), QStringLiteral("Event"),
                                QStringLiteral("Playing Next")};
    for (int c = 0; c < titles.size(); ++c)
        table.setText(1, c + 1, titles[c]);
    // The table counts rows and columns from 1, so court index 0 lands in row 3, below the titles
    // and the empty row.
    for (size_t k = 0; k < courts.size(); ++k)
        for (int c = 0; c < courts[k].size(); ++c)
            table.setText(static_cast<int>(k) + 3, c + 1, courts[k][c]);
    table.repeatFirstRow = true;
    flow.table(table);
    // Comes after the table has gone into the flow, so that the pages it fills are there to be
    // numbered.
    ReportPage::numberPages(doc, margins);
    return doc;
}

} // namespace DayEndPrint
