/*
 * Turns the players table into a list with two name columns and one column per history slot, going
 * through the rows in the table's own order. The slot count drives the format, the headings and
 * the cells alike, so the three keep the same number of columns.
 */
#include "tournament/reports/MatchTimesReport.h"

#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace MatchTimesReport {

namespace {
constexpr int HistorySlots = Rows::HistorySlots;
}

QString hoursMinutes(const QString& stored) {
    // The pattern has no AM/PM part, so the hour runs from 00 to 23 with a leading zero: five past
    // nine in the evening gives "21-05".
    const QTime t = Dates::parseTime(stored.trimmed());
    return t.isValid() ? t.toString(QStringLiteral("HH-mm")) : QString();
}

ListContent build(const Table& players, int sex) {
    ListContent list;
    list.format = QStringLiteral("+<2.0cm|+<1.8cm");
    list.headings = {QStringLiteral("Surname"), QStringLiteral("Given Name")};
    for (int j = 1; j <= HistorySlots; ++j) {
        list.format += QStringLiteral("|+^1.0cm");
        list.headings << QStringLiteral("M %1").arg(j);
    }
    // Built from the whole table, before the sex filter drops any row.
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!TimesChoices::ofSex(players, r, sex))
            continue;
        QStringList row{players.text(r, PD::PlayersSurnameName),
                        namesakes.cellWithMark(players.text(r, PD::PlayersChristianName),
                                               players.toInt(r, PD::PlayerNumber))};
        for (int j = 1; j <= HistorySlots; ++j)
            row << hoursMinutes(players.text(r, Rows::matchTimeField(j)));
        list.rows.push_back(row);
    }
    return list;
}

} // namespace MatchTimesReport
