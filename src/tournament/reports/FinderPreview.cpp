/*
 * Lays out the player finder's rows as a printed page. compose writes the heading, copies name and
 * time from the finder's own rows, then uses the player number in the fourth cell to find the
 * player's row in the table, from which entryCells fills the six entry columns. The names and
 * times are thus as the finder held them, while the entries are read from the tables when the page
 * is made.
 */
#include "tournament/reports/FinderPreview.h"

#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/players/PlayerIndex.h"

namespace FinderPreview {

namespace {
// Must agree with the array size in the header and with the six narrow columns at the end of
// Format.
constexpr int Slots = 6;
const QString Format =
    QStringLiteral("+<3.0cm|+<3.0cm|+<3.0cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm");
} // namespace

std::array<QString, 6> entryCells(const Table& players, int row, const Table& entryFees,
                                  const Table& events, const EventFilters::Categories& categories) {
    std::array<QString, Slots> cells;
    // Slots count from 1, so slot 1 fills cells[0]; a slot must lie within 1 to 6 to stay inside
    // the array. Slots not returned keep their empty string. Event 4 on sheet 2 reads "4 -- 2",
    // and with sheet 0 it reads "4 -- N".
    for (const PlayerFinderRules::EntryPlace& p :
         PlayerFinderRules::entryPlaces(players, row, entryFees, events, categories))
        cells[static_cast<size_t>(p.slot - 1)] =
            QString::number(p.event) + QStringLiteral(" -- ") +
            (p.sheet > 0 ? QString::number(p.sheet) : QStringLiteral("N"));
    return cells;
}

PageDocument compose(const Listing& listing, const Table& players, const Table& entryFees,
                     const Table& events) {
    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins();
    PageFlow flow(doc, margins);
    ReportPage::begin(flow, listing.logoPath, ReportPage::logoLefts(doc, margins), listing.clubName,
                      10);
    flow.paragraph(QString(), ReportPage::font(10, true));
    const PageFont heading = ReportPage::font(8, true);
    flow.paragraph(Heading, heading, Qt::AlignHCenter);
    flow.paragraph(Explanation, heading, Qt::AlignHCenter);
    const PageFont blank = ReportPage::font(8);
    flow.paragraph(QString(), blank);
    flow.paragraph(QString(), blank);
    ReportPage::fitLogos(flow);

    PageTable table(PageTable::columnsOf(Format), ReportPage::font(10));
    table.border = PageTable::Border::AllColumns;
    const int rows = static_cast<int>(listing.rows.size());
    table.setRowCount(rows + 2);
    table.setText(1, 1, QStringLiteral("Surname"));
    table.setText(1, 2, QStringLiteral("Given Name"));
    table.setText(1, 3, QStringLiteral("Time Hrs Min"));
    for (int c = 4; c <= 3 + Slots; ++c)
        table.setText(1, c, QStringLiteral("Ev-Sh"));

    const PlayerIndex index(players);
    for (int i = 0; i < rows; ++i) {
        const QStringList& finderRow = listing.rows[static_cast<size_t>(i)];
        const int r = i + 3;
        // A row with fewer than three cells fills only the columns it has.
        for (int c = 0; c < 3 && c < finderRow.size(); ++c)
            table.setText(r, c + 1, finderRow[c]);
        // The number is used for the lookup and not printed. toInt gives 0 for text that is no
        // number, so a missing and an unreadable number both end as row -1.
        const int number = finderRow.size() > 3 ? finderRow[3].toInt() : 0;
        const int row = number > 0 ? index.rowOf(number) : -1;
        if (row < 0)
            continue;
        const std::array<QString, Slots> cells =
            entryCells(players, row, entryFees, events, listing.categories);
        // The first three columns hold the names and the time, so entry cell 0 goes to column 4
        // and cell 5 to column 9.
        for (int j = 0; j < Slots; ++j)
            table.setText(r, j + 4, cells[static_cast<size_t>(j)]);
    }
    table.repeatFirstRow = true;
    flow.table(table);
    ReportPage::numberPages(doc, margins);
    return doc;
}

} // namespace FinderPreview
