/*
 * Counts the matches played and still to play, event by event, and lays them out as a list. build
 * walks the events of the ticked types, has roundRobinSheet or knockout do the counting, and sums
 * the results into an event total and a grand total. The grand total then feeds the closing lines
 * and the figure per court. Each row must fill all the sheet columns, used or not, for its total
 * to stand under the right heading.
 */
#include "tournament/reports/EventMatchesReport.h"

#include "platform/Rounding.h"
#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <QLocale>
#include <algorithm>

namespace EventMatchesReport {

Count roundRobinSheet(const Table& events, int event, int number) {
    const Rows::EventSheet sheet{event, number};
    Count c;
    // The clamp keeps a stored count from reaching past the positions of a sheet. With 0 or 1
    // entries the loops find no pair and the count stays 0 - 0.
    const int entries =
        std::clamp(events.toInt(sheet.firstRow(), EV::RrSheetEntries), 0, Rows::RrPositions);
    // b starts above a, so a pairing is met once and nobody meets themselves: 4 entries give 3 + 2
    // + 1 = 6 matches.
    for (int a = 1; a < entries; ++a)
        for (int b = a + 1; b <= entries; ++b) {
            if (RrScores::played(events, event, number, a, b))
                ++c.played;
            else
                ++c.toPlay;
        }
    return c;
}

Count knockout(const Table& events, int event) {
    Count c;
    for (int round = 1; round <= KoBracket::FinalRound; ++round)
        for (const KoBracket::Match& match : KoBracket::matchesOf(round)) {
            // The row comes from the match's first line; the upper box and the winner's box are
            // then two column groups within that same row.
            const int row = Rows::koLineRow(event, match.firstLine);
            const int box = Rows::koGroupBase(match.code) + EV::KoEntryName;
            const int winner = Rows::koGroupBase(match.winnerCode) + EV::KoEntryName;
            // A winner's box containing ">>" holds a court mark instead of a winner, so that match
            // still counts as to be played.
            if (!events.isEmpty(row, box) && !events.isEmpty(row, winner) &&
                !events.text(row, winner).contains(QStringLiteral(">>")))
                ++c.played;
        }
    // Derived from the size of the draw rather than counted: 13 entries with 5 matches played
    // leave 13 - 1 - 5 = 7. build calls this only when the entries field is not empty.
    c.toPlay = events.toInt(Rows::koBlockRow(event), EV::KoEntries) - 1 - c.played;
    return c;
}

QString countText(const Count& count) {
    return QString::number(count.played) + QStringLiteral(" - ") + QString::number(count.toPlay);
}

QString perCourt(int matches, std::optional<int> courts) {
    if (!courts || *courts <= 0)
        return QString();
    // The check above keeps a missing or zero court count out of the division. 37 matches on 8
    // courts are 4.625, which becomes 4.62 because the half goes to the even digit.
    const double v = Rounding::halfEven(static_cast<double>(matches) / *courts, 2);
    // The 'g' format drops trailing zeros, so 2.00 reads "2". QString::number writes a point
    // whatever the locale, hence the swap for the locale's own sign.
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

ListContent build(const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types) {
    ListContent list;
    list.format = QStringLiteral("+^1.2cm|+<4.3cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|"
                                 "+^1.5cm|+^1.5cm|+^1.4cm");
    list.headings = {QStringLiteral("Event\r\nNo"), QStringLiteral("Event Name")};
    for (int s = 1; s <= Rows::RrSheets; ++s)
        list.headings << QStringLiteral("Sheet %1\r\nP-TBP").arg(s);
    list.headings << QStringLiteral("Total\r\nP-TBP");
    Count all;
    const TournamentSettings settings(entryFees);
    const int last = std::min(eventCount, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e) {
        const int row = Rows::eventRow(e);
        if (!TimesChoices::typeTicked(types, entryFees, e))
            continue;
        QStringList cells{settings.eventNumber(e), entryFees.text(row, EF::EventName)};
        Count total;
        if (!settings.eventIsKnockout(e)) {
            for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(e)) {
                // A sheet not in use gets a blank cell, which holds its column, and adds nothing
                // to the total.
                if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed)) {
                    cells << QStringLiteral(" ");
                    continue;
                }
                const Count count = roundRobinSheet(events, e, sheet.number);
                cells << countText(count);
                total.played += count.played;
                total.toPlay += count.toPlay;
            }
        } else if (events.isEmpty(Rows::koBlockRow(e), EV::KoEntries)) {
            cells << QStringLiteral(" ");
            for (int s = 2; s <= Rows::RrSheets; ++s)
                cells << QString();
        } else {
            total = knockout(events, e);
            // The count of the draw stands in the column of sheet 1. The empty cells after it fill
            // the other sheet columns, so that the total falls in the last one.
            cells << countText(total);
            for (int s = 2; s <= Rows::RrSheets; ++s)
                cells << QString();
        }
        cells << countText(total);
        all.played += total.played;
        all.toPlay += total.toPlay;
        list.rows.push_back(cells);
    }
    list.closingLines = {
        QString(), QStringLiteral("Total Matches Played  = ") + QString::number(all.played),
        QString(), QStringLiteral("Total Matches to Play = ") + QString::number(all.toPlay),
        QString()};
    // Covers the listed events only, as `all` does; without a usable court count the line is left
    // out.
    const QString courts = perCourt(all.played + all.toPlay, settings.storedCourtCount());
    if (!courts.isEmpty())
        list.closingLines << QStringLiteral("Total Matches Played and to be Played Per Court = ") +
                                 courts;
    return list;
}

} // namespace EventMatchesReport
