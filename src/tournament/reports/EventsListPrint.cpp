/*
 * Prints the tournament's events as a table on the report page. rows() turns the stored fields
 * into text, and print() sets up the page, applies the chosen print options and copies headings
 * and rows into the table. format(), headings() and rows() describe the same six columns in the
 * same order, so a column has to be added or moved in all three.
 */
#include "tournament/reports/EventsListPrint.h"

#include "platform/Cell.h"
#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>

namespace EventsListPrint {

QString format() {
    return QStringLiteral("+<1.0cm|+<5.5cm|+<4.5cm|+<3.0cm|+>2.0cm|+^2.5cm");
}

QStringList headings() {
    return {QStringLiteral("No."),           QStringLiteral("Event Name"),
            QStringLiteral("Type of Event"), QStringLiteral("Event Grade"),
            QStringLiteral("Entry Fees"),    QStringLiteral("Age Cutoff")};
}

std::vector<QStringList> rows(const Table& entryFees, int events) {
    const QStringList types = EventDefinitions::eventTypes();
    std::vector<QStringList> out;
    const TournamentSettings settings(entryFees);
    // A negative number of events lists nothing, and one above MaxEvents is cut to it, so the loop
    // stays within the event rows.
    const int n = std::clamp(events, 0, Rows::MaxEvents);
    for (int e = 1; e <= n; ++e) {
        const int row = Rows::eventRow(e);
        // QStringList::value gives an empty string for an index outside the list, -1 included, so
        // an unknown category needs no check of its own.
        const QString type = types.value(EventCategories::categoryOf(entryFees, e));
        QString fee;
        double amount = 0;
        // Text that is not a plain number leaves the fee blank instead of showing a zero amount;
        // blanks around the number do no harm.
        if (Cell::parsePlainNumber(entryFees.text(row, EF::EventFee).trimmed(), &amount))
            fee = ReportPage::money(amount);
        out.push_back({settings.eventNumber(e), entryFees.text(row, EF::EventName), type,
                       entryFees.text(row, EF::EventGrade), fee,
                       entryFees.text(row, EF::EventAgeDate)});
    }
    return out;
}

PageDocument print(const Table& entryFees, int events, const Options& options) {
    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins();
    PageFlow flow(doc, margins);
    // One logo, at the left margin and a little above the top margin.
    ReportPage::begin(flow, QString(), {}, options.clubName, 10);
    // The call to begin above gets an empty path and no positions, so the single logo is placed
    // here.
    if (!options.logoPath.isEmpty())
        flow.picture(options.logoPath,
                     QPointF(margins.left, margins.top - ReportPage::cmOfTwips(50)));
    const PageFont plain = ReportPage::font(10);
    flow.paragraph(QString(), plain, Qt::AlignHCenter);
    flow.paragraph(options.tournamentName, plain, Qt::AlignHCenter);
    flow.paragraph(QString(), plain, Qt::AlignHCenter);
    ReportPage::fitLogos(flow);

    // The choice is translated into the general report options, of which only the body size and
    // the border are used here.
    ReportPrint::Options sized;
    ListPrintOptions::apply(options.choice, sized);
    bool ok = false;
    // The size is held as text. Anything that does not parse as a whole number above 0 falls back
    // to 10 points.
    const int points = sized.bodySize.toInt(&ok);
    PageTable table(PageTable::columnsOf(format()),
                    ReportPage::font(ok && points > 0 ? points : 10));
    // With no border chosen the table keeps its default; a chosen value that borderOf does not
    // know gives no border.
    if (sized.border)
        table.border = PageTable::borderOf(*sized.border).value_or(PageTable::Border::None);
    const std::vector<QStringList> listed = rows(entryFees, events);
    table.setRowCount(static_cast<int>(listed.size()) + 2);
    if (options.choice.shading)
        table.shadeAlternateRows(ReportPage::Shading);
    const QStringList heads = headings();
    for (int c = 0; c < heads.size(); ++c)
        table.setText(1, c + 1, heads[c]);
    // Both indexes count from 0 and the table from 1: the first event goes to row 3, since row 1
    // holds the headings and row 2 stays empty.
    for (size_t r = 0; r < listed.size(); ++r)
        for (int c = 0; c < listed[r].size(); ++c)
            table.setText(static_cast<int>(r) + 3, c + 1, listed[r][c]);
    table.repeatFirstRow = true;
    flow.table(table);
    ReportPage::numberPages(doc, margins);
    return doc;
}

} // namespace EventsListPrint
