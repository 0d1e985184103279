#include "tournament/reports/PartnerLists.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/PairRows.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/store/Fields.h"

#include <set>

namespace PartnerLists {

using namespace EventCategories;

namespace {

constexpr int Slots = 6;

ListContent partnerList(const Table& players, const std::vector<int>& events, Kind kind,
                        SortOn order) {
    ListContent list{PlayerEntryLists::format(), PlayerEntryLists::headings(), {}, {}};
    const PlayerIndex index(players);
    const int leading = kind == Kind::Mixed ? PairRows::leadingSexOf(order) : -1;
    const NamesakeMarks namesakes(players);
    std::vector<PairRows::Entry> everyone;
    everyone.reserve(static_cast<size_t>(players.rowCount()));
    for (int r = 0; r < players.rowCount(); ++r)
        everyone.push_back({r, Partners::partnershipOf(index, r, kind)});

    // The events each player carries a row in, event by event.
    std::vector<std::set<int>> carried(static_cast<size_t>(players.rowCount()));
    for (const int event : events) {
        std::vector<PairRows::Entry> entries;
        for (int r = 0; r < players.rowCount(); ++r)
            if (Partners::isEntered(players, r, event))
                entries.push_back(everyone[static_cast<size_t>(r)]);
        const std::vector<bool> carries = PairRows::carriers(players, entries, order, leading);
        for (size_t i = 0; i < entries.size(); ++i)
            if (carries[i])
                carried[static_cast<size_t>(entries[i].row)].insert(event);
    }

    int entries = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        const std::set<int>& own = carried[static_cast<size_t>(r)];
        if (own.empty())
            continue;
        QStringList row =
            PairRows::nameCells(players, everyone[static_cast<size_t>(r)], leading, namesakes);
        int count = 0;
        for (int s = 0; s < Slots; ++s) {
            const int event = players.toInt(r, PD::EnteredEvent1 + s);
            const bool shown = event != 0 && own.count(event);
            row << (shown ? QString::number(event) + QStringLiteral("\r\n ") : QString());
            count += shown;
        }
        row << QString::number(count);
        list.rows.push_back(row);
        entries += count;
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
