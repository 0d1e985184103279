/*
 * Lists who is entered in one event. The players are first filtered by sex and entry; a singles
 * event then turns each of them into a row, while doubles and mixed events look up partnerships
 * and let PairRows choose which entry carries the row of its pair.
 */
#include "tournament/reports/EventEntryList.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/PairRows.h"
#include "tournament/store/Fields.h"

namespace EventEntryList {

using namespace EventCategories;

ListContent build(const Table& players, const Table& entryFees, int event, SortOn order) {
    ListContent list;
    list.format = QStringLiteral("+<3.3cm|+<3.3cm|+<1.3cm|+<2.5cm|+<3.5cm");
    const int category = categoryOf(entryFees, event);
    // An event without a known category gives a list with its column format alone: no headings,
    // rows or closing lines.
    if (category < 0)
        return list;
    list.headings = {QStringLiteral("Surname"), QStringLiteral("Given Name"),
                     QStringLiteral("Initial"), QStringLiteral("Grade"), QStringLiteral("Club")};
    const QString grade = entryFees.text(event, EF::EventGrade);
    // Singles and doubles events take the players of their sex.
    const int sex = category == MixedDoubles
                        ? -1
                        : (category == MensSingles || category == MensDoubles ? 0 : 1);
    // Row numbers in table order. For mixed doubles the sex is -1, which lets both sexes through.
    std::vector<int> entered;
    for (int r = 0; r < players.rowCount(); ++r)
        if ((sex < 0 || players.holds(r, PD::PlayersSex, sex)) &&
            Partners::isEntered(players, r, event))
            entered.push_back(r);

    const Kind kind = kindOf(entryFees, event);
    const NamesakeMarks namesakes(players);
    if (kind == Kind::Singles) {
        for (const int r : entered) {
            QStringList row = PairRows::memberTexts(players, r, namesakes, &grade);
            list.rows.push_back(row);
        }
    } else {
        const PlayerIndex index(players);
        std::vector<PairRows::Entry> entries;
        entries.reserve(entered.size());
        for (const int r : entered)
            entries.push_back({r, Partners::partnershipIn(index, r, kind, event)});
        // Only mixed pairs have a leading sex, taken from the sort order; -1 means that none
        // leads.
        const int leading = kind == Kind::Mixed ? PairRows::leadingSexOf(order) : -1;
        // Runs parallel to `entries`: carries[i] tells whether entries[i] gets a row, so neither
        // may be reordered or filtered on its own.
        const std::vector<bool> carries = PairRows::carriers(players, entries, order, leading);
        for (size_t i = 0; i < entries.size(); ++i)
            if (carries[i])
                list.rows.push_back(
                    PairRows::nameCells(players, entries[i], leading, namesakes, &grade));
    }
    // Counts rows, not players: four full pairs give 4, though eight players are entered.
    list.closingLines = {QString(), QStringLiteral("Number of Entries = %1").arg(list.rows.size())};
    return list;
}

} // namespace EventEntryList
