/*
 * Lists players with their partners in two passes over the players table. The public functions
 * choose the event numbers by category and pass them to partnerList. It first works event by
 * event, filing each entry that carries a row under its player, and then goes player by player,
 * merging what was filed into at most two rows. The split is needed because who carries a row is
 * settled per event, while the printed rows span several events.
 */
#include "tournament/reports/PartnerLists.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/PairRows.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/store/Fields.h"

#include <map>
#include <set>

namespace PartnerLists {

using namespace EventCategories;

namespace {

ListContent partnerList(const Table& players, const std::vector<int>& events, Kind kind,
                        SortOn order) {
    ListContent list{PlayerEntryLists::format(), PlayerEntryLists::headings(), {}, {}};
    const PlayerIndex index(players);
    // The value -1 switches off the leading-sex rule in both carriers and nameCells.
    const int leading = kind == Kind::Mixed ? PairRows::leadingSexOf(order) : -1;
    const NamesakeMarks namesakes(players);

    // The events each player carries a row in, event by event, each with the
    // partner he has in it: none where his partner is not entered.
    std::vector<std::map<int, PairRows::Entry>> carried(static_cast<size_t>(players.rowCount()));
    for (const int event : events) {
        std::vector<PairRows::Entry> entries;
        // Rows are taken in ascending order because carriers compares positions in this list as
        // name order.
        for (int r = 0; r < players.rowCount(); ++r)
            if (Partners::isEntered(players, r, event))
                entries.push_back({r, Partners::partnershipIn(index, r, kind, event)});
        const std::vector<bool> carries = PairRows::carriers(players, entries, order, leading);
        for (size_t i = 0; i < entries.size(); ++i)
            if (carries[i])
                carried[static_cast<size_t>(entries[i].row)].emplace(event, entries[i]);
    }

    int entries = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        const std::map<int, PairRows::Entry>& own = carried[static_cast<size_t>(r)];
        // A row with the partner for the events they play together, and one
        // without for the events the partner has not entered.
        for (const bool withPartner : {true, false}) {
            std::set<int> shown;
            const PairRows::Entry* entry = nullptr;
            // For a player carrying events 3, 5 and 7 whose partner has entered only 3 and 7, the
            // first pass prints 3 and 7 with a total of 2, the second prints 5 with a total of 1.
            for (const auto& [event, e] : own)
                if ((e.partner.row >= 0) == withPartner) {
                    shown.insert(event);
                    // The last matching event supplies the names for the whole row, which relies
                    // on the partner being the same in all events of this pass. The pointer stays
                    // valid because the maps no longer change.
                    entry = &e;
                }
            if (!entry)
                continue;
            QStringList row = PairRows::nameCells(players, *entry, leading, namesakes);
            int count = 0;
            // An event held in two slots is one entry, shown in the first.
            for (const int event : EventEntries::countedEvents(players, r)) {
                const bool listed = event != 0 && shown.count(event);
                // The break and the blank give the cell a second line, as the name cells have. An
                // unlisted slot still gets an empty cell, so later events stay in their columns.
                row << (listed ? QString::number(event) + QStringLiteral("\r\n ") : QString());
                count += listed;
            }
            row << QString::number(count);
            list.rows.push_back(row);
            entries += count;
        }
    }
    list.closingLines = {QString(), QStringLiteral("Number of Entries = %1").arg(entries)};
    return list;
}

} // namespace

ListContent doublesPartners(const Table& players, const Table& entryFees, int eventCount,
                            SexChoice sex, SortOn order) {
    std::vector<int> events;
    for (int e = 1; e <= eventCount; ++e) {
        const int category = categoryOf(entryFees, e);
        // Each test excludes the opposite choice instead of asking for its own, so a choice that
        // is neither Men nor Women takes both categories.
        if ((category == MensDoubles && sex != SexChoice::Women) ||
            (category == WomensDoubles && sex != SexChoice::Men))
            events.push_back(e);
    }
    return partnerList(players, events, Kind::Doubles, order);
}

ListContent mixedPartners(const Table& players, const Table& entryFees, int eventCount,
                          SortOn order) {
    std::vector<int> events;
    for (int e = 1; e <= eventCount; ++e)
        if (categoryOf(entryFees, e) == MixedDoubles)
            events.push_back(e);
    return partnerList(players, events, Kind::Mixed, order);
}

} // namespace PartnerLists
