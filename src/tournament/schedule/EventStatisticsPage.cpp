/*
 * Lays out the events statistics as a printable document from figures already prepared as text.
 * The page is written from top to bottom through one flow, so the order of the calls is the order
 * on paper: headings, category counts, times, players, totals and then two event tables. Both
 * tables share one layout; the first is filtered here from the events, the second takes its order
 * as handed in. Empty paragraphs make the spacing.
 */
#include "tournament/schedule/EventStatisticsPage.h"

#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "tournament/schedule/SchedulePrint.h"

namespace EventStatisticsPage {

namespace {
// The column text below spells out three columns for each group, 12 in all, so a change here needs
// the same change there.
constexpr int Groups = 4;
constexpr int RowsPerGroup = 10;

// Four groups of number, name and matches; ten events down each.
PageTable eventTable(const std::vector<Entry>& entries) {
    PageTable t(PageTable::columnsOf(QStringLiteral(
                    "+^0.7cm|+<3.3cm|+^0.7cm|+^0.7cm|+<3.3cm|+^0.7cm|+^0.7cm|+<3.3cm|+^0.7cm|"
                    "+^0.7cm|+<3.3cm|+^0.7cm")),
                ReportPage::font(6));
    t.border = PageTable::Border::AllColumns;
    // One row more than the events of a group, for the headings in row 1.
    t.setRowCount(RowsPerGroup + 1);
    for (int g = 0; g < Groups; ++g) {
        t.setText(1, 3 * g + 1, QStringLiteral("No"));
        t.setText(1, 3 * g + 2, QStringLiteral("Event Name"));
        t.setText(1, 3 * g + 3, QStringLiteral("Mts"));
    }
    // The table holds 40 entries; further ones are not printed.
    for (size_t i = 0; i < entries.size() && i < size_t(Groups * RowsPerGroup); ++i) {
        // Entries run down a group before moving right. Index 23 falls in group 2 at row 3 + 2 =
        // 5, which is columns 7 to 9; the 2 skips the heading and makes rows count from 1.
        const int g = static_cast<int>(i) / RowsPerGroup;
        const int row = static_cast<int>(i) % RowsPerGroup + 2;
        t.setText(row, 3 * g + 1, entries[i].number);
        t.setText(row, 3 * g + 2, entries[i].name);
        t.setText(row, 3 * g + 3, entries[i].toPlay);
    }
    return t;
}
} // namespace

// Keeps the order of the events given. An event must be selected in either case; the setting for
// empty events only decides whether those with no matches to play may stay.
std::vector<Entry> listed(const Figures& f) {
    std::vector<Entry> out;
    for (const Event& e : f.events) {
        if (!f.withEmptyEvents && e.toPlay == 0)
            continue;
        if (e.selected)
            out.push_back(e.entry);
    }
    return out;
}

PageDocument compose(const Figures& f) {
    PageDocument doc;
    PageFlow flow(doc, ReportPage::margins(SchedulePrint::SideMargin));
    SchedulePrint::beginPage(flow, f.logoPath);
    const PageFont title = ReportPage::font(12, true);
    const PageFont bold = ReportPage::font(10, true);
    const PageFont plain = ReportPage::font(10);
    // The small font keeps the blank lines around the tables low.
    const PageFont small = ReportPage::font(6);
    flow.paragraph(f.clubName, title, Qt::AlignHCenter);
    flow.paragraph(QString(), bold);
    flow.paragraph(QStringLiteral("Events Statistics"), bold, Qt::AlignHCenter);
    flow.paragraph(QString(), bold);
    flow.paragraph(QString(), plain);
    ReportPage::fitLogos(flow);
    flow.paragraph(QStringLiteral("Events Selected Overall"), bold);
    flow.paragraph(QString(), plain);
    // Counts and captions are read in step, so caption i has to belong to count i.
    for (size_t i = 0; i < f.categoryMatches.size(); ++i)
        flow.paragraph(f.categoryMatches[i] + QStringLiteral("   ") + f.categoryCaptions[i], plain);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("Times and Courts"), bold);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("The Start Time =  ") + f.dayStart, plain);
    flow.paragraph(QStringLiteral("The Finish Time = ") + f.dayFinish, plain);
    flow.paragraph(QStringLiteral("The Number of Courts to use =  ") + f.courts, plain);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("Number of Players in the Selected Events"), bold);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("Men = ") + f.men + QStringLiteral(",   Women = ") + f.women +
                       QStringLiteral(",   All Players = ") + f.allPlayers,
                   plain);
    flow.paragraph(QString(), plain);
    flow.paragraph(QStringLiteral("Matches and Time"), bold);
    flow.paragraph(QString(), plain);
    // Each label is paired with a pointer to its text in the figures, which saves copying; the
    // pointers are used only while the figures passed in are still alive. The order here is the
    // printed order.
    const std::pair<const char*, const QString*> totals[] = {
        {"Total Round Robin Matches = ", &f.totalRoundRobin},
        {"Total Knock Out Matches = ", &f.totalKnockout},
        {"Total number of all Matches = ", &f.total},
        {"Average Match Time in Minutes = ", &f.averageMinutes},
        {"Total Match Time in Hours and Minutes = ", &f.totalTime},
        {"Total Match Time per Court in Hours and Minutes = ", &f.timePerCourt},
        {"Number of Days = ", &f.days},
        {"Last Day Finish Time = ", &f.lastFinish},
    };
    for (const auto& [label, value] : totals)
        flow.paragraph(QString::fromLatin1(label) + *value, plain);
    for (int i = 0; i < 3; ++i)
        flow.paragraph(QString(), plain);
    // The heading follows the same setting that the filter of the first table uses, so the two
    // agree.
    flow.paragraph(f.withEmptyEvents
                       ? QStringLiteral("Events Selected in Event Number Order (including events "
                                        "that have no entries)")
                       : QStringLiteral("Events Selected in Event Number Order (excluding events "
                                        "that have no entries)"),
                   bold);
    flow.paragraph(QString(), small);
    flow.table(eventTable(listed(f)));
    for (int i = 0; i < 3; ++i)
        flow.paragraph(QString(), small);
    flow.paragraph(f.withEmptyEvents ? QStringLiteral("Events Selected in Priority Play Event "
                                                      "Number Order (with events having no "
                                                      "entries)")
                                     : QStringLiteral("Events Selected in Priority Play Event "
                                                      "Number Order (without events having no "
                                                      "entries)"),
                   bold);
    flow.paragraph(QString(), small);
    // This list is printed without filtering, though its heading follows the setting for empty
    // events too; the caller has to prepare it to match, already in priority order.
    flow.table(eventTable(f.order));
    return doc;
}

} // namespace EventStatisticsPage
