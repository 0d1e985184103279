/*
 * Builds the schedule printouts, from one request to a finished page document. compose lays down
 * the page start, the club line, the heading and the notes, then picks the body by kind. Grid
 * kinds go through timeGrid, which takes its tables from gridTables, where gridCell decides which
 * court texts show. Player kinds are handed to SchedulePlayerList, which uses slotText and
 * dayAndTime from here for its time texts. The schedule table and the request are only read;
 * everything is written through the flow into the document that compose returns.
 */
#include "tournament/schedule/SchedulePrint.h"

#include "tournament/schedule/PlayedMarks.h"

#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SchedulePlayerList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace SchedulePrint {

namespace {
constexpr int CourtsPerTable = 12;
constexpr qreal RowHeight = 0.4;

const QString kCodeNotes1 = QStringLiteral(
    "The E02 is the event number, R3 is the round number from the left in a knock out, S2 is the "
    "sheet number in a round robin,");
const QString kCodeNotes2 =
    QStringLiteral("M2 is the match number from the top in a knock out, 1v2 is player's 1 verses "
                   "player's 2 in a round robin.");
const QString kTimesInBrackets = QStringLiteral(
    "Times in brackets are the next matches if the player wins previous matches in knock out "
    "events");

// Decides two things in compose that must agree: landscape paper and the time grid as the body. A
// kind not named here gets a portrait page and the player table.
bool isGrid(Kind kind) {
    return kind == AllMatches || kind == OneEvent || kind == OneSheet;
}

// The totals are texts the request already carries; nothing is counted here, so they have to be
// filled in before the heading is made.
QString totals(const Request& r) {
    return QStringLiteral("    Total Matches  RR = ") + r.totalRoundRobin +
           QStringLiteral("  KO = ") + r.totalKnockout + QStringLiteral("  Total = ") + r.total;
}

// A court cell of a time grid: the stored text, or nothing where the
// options or the kind leave it out.
QString gridCell(const QString& text, const Request& r) {
    if (text.isEmpty())
        return text;
    // The played test looks at the mark in the text itself, so it works for every grid kind and
    // before any code is parsed.
    if (!r.options.showPlayed && PlayedMarks::carriesMark(text))
        return QString();
    if (r.kind == OneEvent || r.kind == OneSheet) {
        const auto code = MatchCodes::parse(text);
        // Text that does not parse as a match code has no event to compare, so it is dropped for
        // these two kinds, while the grid of all matches keeps it.
        if (!code || code->event != r.event)
            return QString();
        // A sheet belongs to one event, so this comes on top of the event test above; a knock-out
        // match of the same event is left out.
        if (r.kind == OneSheet &&
            (code->kind != MatchCodes::MatchCode::RoundRobin || code->sheet != r.sheet))
            return QString();
    }
    return text;
}

// The time grid: the tables one under the other, two to a page while the
// grid has fewer than 20 rows, else one.
void timeGrid(PageFlow& flow, const Table& sch, const Request& r) {
    const std::vector<PageTable> tables = gridTables(sch, r);
    int onPage = 0;
    for (size_t t = 0; t < tables.size(); ++t) {
        flow.table(tables[t]);
        ++onPage;
        // Leaving before the spacing step keeps an empty page or gap from following the last
        // table.
        if (t + 1 == tables.size())
            break;
        // With 15 rows and three tables, the first two share a page, parted by two blank lines,
        // and the third starts a new one. With 20 rows each table has its own page.
        if (r.rows < 20 && onPage == 1) {
            flow.paragraph(QString(), ReportPage::font(7));
            flow.paragraph(QString(), ReportPage::font(7));
        } else {
            flow.newPage();
            onPage = 0;
        }
    }
}
} // namespace

std::vector<PageTable> gridTables(const Table& sch, const Request& r) {
    const PageFont font = ReportPage::font(7);
    const int courts = std::max(0, r.courts);
    const int rows = std::max(0, r.rows);
    // Rounds up, so 25 courts give (25 + 11) / 12 = 3 tables of 12, 12 and 1 courts. No courts
    // still gives one table, holding just the time column.
    const int count = std::max(1, (courts + CourtsPerTable - 1) / CourtsPerTable);
    std::vector<PageTable> out;
    for (int t = 0; t < count; ++t) {
        const int n = std::min(CourtsPerTable, courts - CourtsPerTable * t);
        std::vector<PageTable::Column> columns{{3.5, Qt::AlignLeft}};
        for (int j = 0; j < n; ++j)
            columns.push_back({2.0, Qt::AlignHCenter});
        PageTable table(std::move(columns), font);
        table.border = r.border;
        // A grid that runs over a page has its heading row again at the top
        // of the next, so that every page names its courts.
        table.repeatFirstRow = true;
        table.setRowCount(rows);
        for (int k = 1; k <= rows; ++k)
            table.setRowHeight(k, RowHeight);
        if (r.options.shading)
            table.shadeAlternateRows(Shading);
        for (int k = 0; k < rows; ++k) {
            const int record = r.offset + k;
            // When the schedule has fewer records than the request asks for, the remaining rows
            // stay in the table, blank and at normal height.
            if (record >= sch.rowCount())
                break;
            const QString label = sch.text(record, SC::DayAndTime);
            // Record k fills table row k + 1, as table rows count from 1. The first record is the
            // heading row, whose label is kept whole instead of being shortened to a clock time.
            table.setText(k + 1, 1, k == 0 ? label : slotText(label, r.options.dayText));
            for (int j = 1; j <= n; ++j) {
                // Courts number on from table to table: in the second table (t = 1) the first
                // court column is court 13. It lands in column j + 1 because column 1 holds the
                // time.
                const int court = CourtsPerTable * t + j;
                table.setText(k + 1, j + 1,
                              gridCell(sch.text(record, Rows::schCourtField(court)), r));
            }
        }
        out.push_back(std::move(table));
    }
    return out;
}

QString slotText(const QString& label, const QString& dayText) {
    if (dayText.isEmpty())
        return label;
    // The clock time is taken as the last eight characters, as in "09:00 AM", so labels must end
    // with it at that width.
    return dayText + QStringLiteral("  ") + label.right(8);
}

// Reads fixed positions, counted from 0: the day number at 4 and 5, the time in the eight
// characters from 11. With "01" and "09:00 AM" there, the result is "01-09:00 AM". A label too
// short for a part gives that part empty.
QString dayAndTime(const QString& label) {
    return label.mid(4, 2) + QLatin1Char('-') + label.mid(11, 8);
}

QString heading(const Request& r) {
    const QString start = QStringLiteral("Match Schedule for  ") + r.choice;
    // Anything but 1 counts as sorted on player, including the -1 that the options use for an
    // unknown sort; the notes and the player table test it the same way.
    const QString sorted = r.options.sort == 1 ? QStringLiteral("  Sorted on Time")
                                               : QStringLiteral("  Sorted on Player");
    switch (r.kind) {
    case AllMatches:
        return start + totals(r) + QStringLiteral("   The p = match played if displayed");
    case AllPlayers:
        return start + sorted + totals(r);
    case OneEvent:
    case OneSheet:
        return start + QStringLiteral("  ") + r.eventName +
               QStringLiteral("    The p = match played if displayed");
    case OnePlayer:
        return start + sorted;
    }
    // Reached only when kind holds a value outside the enumeration; the heading is then just its
    // opening words and the choice.
    return start;
}

QStringList notes(const Request& r) {
    const bool onTime = r.options.sort == 1;
    switch (r.kind) {
    case AllMatches:
    case OneEvent:
    case OneSheet:
        return {kCodeNotes1, kCodeNotes2};
    case AllPlayers:
        if (onTime)
            return {QStringLiteral("The Day 1 etc. can be replaced with Saturday etc."),
                    QStringLiteral("Players in brackets are the next matches if the player wins "
                                   "previous matches in knock out events")};
        return {QStringLiteral("The time is displayed as day (01- 02- etc.) then time and AM and "
                               "PM. The \"p\" is for the match has been played"),
                kTimesInBrackets};
    case OnePlayer:
        if (onTime)
            return {QStringLiteral("The Day 1 etc. can be replaced wit Saturdat etc."),
                    QStringLiteral("Player in brackets are the next matches if the player wins "
                                   "previous matches in knock out events")};
        return {
            QStringLiteral("The time is displayed as day (01- 02- etc.) then time and AM and PM."),
            kTimesInBrackets};
    }
    return {};
}

void beginPage(PageFlow& flow, const QString& logoPath) {
    flow.page();
    // The second copy at W − L − 100 twips.
    ReportPage::drawLogo(flow, logoPath,
                         ReportPage::logoLefts(flow.document(), flow.margins(), -100));
}

PageDocument compose(const Table& sch, const Table& players, const Request& r) {
    PageDocument doc;
    doc.setLandscape(isGrid(r.kind));
    doc.duplex = SchedulePrintOptions::duplexMode(r.options.duplex, r.options.vertical);
    const PageFlow::Margins margins = ReportPage::margins(SideMargin);
    PageFlow flow(doc, margins);
    beginPage(flow, r.logoPath);
    flow.paragraph(r.clubName, ReportPage::font(12, true), Qt::AlignHCenter);
    const PageFont gap = ReportPage::font(2);
    const PageFont bold8 = ReportPage::font(8, true);
    flow.paragraph(QString(), gap);
    flow.paragraph(heading(r), bold8);
    const QStringList lines = notes(r);
    // Both branches add two gaps around the notes. For one event or sheet the notes follow the
    // heading directly; for the other kinds one of the gaps separates them.
    if (r.kind == OneEvent || r.kind == OneSheet) {
        for (const QString& line : lines)
            flow.paragraph(line, bold8);
        flow.paragraph(QString(), gap);
        flow.paragraph(QString(), gap);
    } else {
        flow.paragraph(QString(), gap);
        for (const QString& line : lines)
            flow.paragraph(line, bold8);
        flow.paragraph(QString(), gap);
    }
    flow.paragraph(QString(), gap);
    ReportPage::fitLogos(flow);
    if (isGrid(r.kind))
        timeGrid(flow, sch, r);
    else
        SchedulePlayerList::print(flow, sch, players, r);
    // Numbering comes after the body, since the tables may add pages while they are laid down.
    ReportPage::numberPages(doc, margins, 7);
    return doc;
}

} // namespace SchedulePrint
