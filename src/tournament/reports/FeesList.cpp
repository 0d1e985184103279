#include "tournament/reports/FeesList.h"

#include "platform/ReportPage.h"
#include "platform/Table.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"

#include <array>
#include <utility>
#include <vector>

namespace FeesList {

namespace {

// Namesakes of the list show their club (or number) beside the given name.
void markNamesakes(ListContent& list, const Table& players,
                   const std::vector<std::pair<size_t, int>>& listed) {
    std::vector<int> numbers;
    for (const auto& [row, number] : listed)
        numbers.push_back(number);
    const NamesakeMarks marks(players, numbers);
    for (const auto& [row, number] : listed) {
        QString& given = list.rows[row][1];
        const QString mark = marks.markOf(number);
        if (!mark.isEmpty())
            given = given.isEmpty() ? mark : given + QLatin1Char(' ') + mark;
    }
}

} // namespace

ListContent build(const Table& players, bool zeroBalances) {
    ListContent list;
    list.format = QStringLiteral("+<3.3cm|+<2.4cm|+>2.2cm|+>2.2cm|+>2.2cm|+>2.0cm|+>2.0cm|+>1.9cm");
    list.headings = {QStringLiteral("Surname"),    QStringLiteral("Given Name"),
                     QStringLiteral("Entry Fees"), QStringLiteral("Extra Fees"),
                     QStringLiteral("Total Fees"), QStringLiteral("Paid"),
                     QStringLiteral("Owing")};
    constexpr std::array<int, 4> amounts{PD::FeesEntries, PD::FeesExtras, PD::FeesPaid,
                                         PD::FeesOwing};
    std::array<double, 4> totals{};
    // The players listed, by their rows of the list.
    std::vector<std::pair<size_t, int>> listed;
    for (int r = 0; r < players.rowCount(); ++r) {
        std::array<double, 4> values{};
        for (size_t a = 0; a < amounts.size(); ++a) {
            values[a] = players.isEmpty(r, amounts[a]) ? 0.0 : players.toNumber(r, amounts[a]);
            totals[a] += values[a];
        }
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
        listed.push_back({list.rows.size(), players.toInt(r, PD::PlayerNumber)});
        list.rows.push_back({players.text(r, PD::PlayersSurnameName),
                             players.text(r, PD::PlayersChristianName), money(0), money(1),
                             ReportPage::money(values[0] + values[1]), money(2), money(3)});
    }
    markNamesakes(list, players, listed);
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
