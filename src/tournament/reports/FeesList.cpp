/*
 * Lists the players' fees and adds the totals at the foot. One pass over the table reads the four
 * amounts of a player, adds them to the totals and only then decides whether the player is shown,
 * so the totals do not depend on zeroBalances. The foot is made of ordinary rows, not closing
 * lines.
 */
#include "tournament/reports/FeesList.h"

#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"

#include <array>
#include <vector>

namespace FeesList {

ListContent build(const Table& players, bool zeroBalances) {
    ListContent list;
    list.format = QStringLiteral("+<3.3cm|+<2.4cm|+>2.2cm|+>2.2cm|+>2.2cm|+>2.0cm|+>2.0cm|+>1.9cm");
    list.headings = {QStringLiteral("Surname"),    QStringLiteral("Given Name"),
                     QStringLiteral("Entry Fees"), QStringLiteral("Extra Fees"),
                     QStringLiteral("Total Fees"), QStringLiteral("Paid"),
                     QStringLiteral("Owing")};
    // This order fixes the indexes used below for values, totals and money(): 0 entries, 1 extras,
    // 2 paid, 3 owing.
    constexpr std::array<int, 4> amounts{PD::FeesEntries, PD::FeesExtras, PD::FeesPaid,
                                         PD::FeesOwing};
    std::array<double, 4> totals{};
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        std::array<double, 4> values{};
        for (size_t a = 0; a < amounts.size(); ++a) {
            values[a] = players.isEmpty(r, amounts[a]) ? 0.0 : players.toNumber(r, amounts[a]);
            // Must stay ahead of the filter below, or players left out of the list would drop out
            // of the totals.
            totals[a] += values[a];
        }
        // Any amount other than zero counts, so a negative balance is listed too.
        const bool owing = !players.isEmpty(r, PD::FeesOwing) && values[3] != 0.0;
        if (!zeroBalances && !owing)
            continue;
        // An amount that holds nothing shows nothing among every player, and
        // the bare sign among those owing.
        auto money = [&](size_t a) {
            if (players.isEmpty(r, amounts[a]))
                return zeroBalances ? QString() : QStringLiteral("$ ");
            return ReportPage::money(values[a]);
        };
        // The given name with the namesake mark.
        list.rows.push_back({players.text(r, PD::PlayersSurnameName),
                             namesakes.cellWithMark(players.text(r, PD::PlayersChristianName),
                                                    players.toInt(r, PD::PlayerNumber)),
                             money(0), money(1), ReportPage::money(values[0] + values[1]), money(2),
                             money(3)});
    }
    // An empty row, a row of captions and a row of sums follow the players, so the list holds
    // three rows more than it shows players. Total Fees is entries plus extras: 200 and 35 give
    // 235.
    list.rows.push_back({});
    list.rows.push_back({QString(), QString(), QStringLiteral("Total Entry"),
                         QStringLiteral("Total Extra"), QStringLiteral("Total Fees"),
                         QStringLiteral("Total Paid"), QStringLiteral("Total Owing")});
    list.rows.push_back({QString(), QString(), ReportPage::money(totals[0]),
                         ReportPage::money(totals[1]), ReportPage::money(totals[0] + totals[1]),
                         ReportPage::money(totals[2]), ReportPage::money(totals[3])});
    return list;
}

} // namespace FeesList
