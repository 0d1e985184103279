/*
 * Builds two lists on one table layout, which the partner lists also use. Both sort the event
 * numbers into a set first, then walk the players and turn each one's slots into cells through
 * countedEvents. They use the sex choice differently: playersEntries filters the players by it,
 * singlesPlayers the events. Format, headings and rows have to agree on the columns: three names,
 * the slots, the total.
 */
#include "tournament/reports/PlayerEntryLists.h"

#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"

#include <set>

namespace PlayerEntryLists {

using namespace EventCategories;

namespace {

constexpr int Slots = EventEntries::SlotCount;

// Surname, given name with the namesake mark, initial.
QStringList names(const Table& players, int row, const NamesakeMarks& namesakes) {
    return {players.text(row, PD::PlayersSurnameName),
            namesakes.cellWithMark(players.text(row, PD::PlayersChristianName),
                                   players.toInt(row, PD::PlayerNumber)),
            players.text(row, PD::PlayersInitial)};
}

} // namespace

QString format() {
    // The widths are written out for three names, six slots and the total, ten columns in all.
    // Headings and rows follow Slots instead, so a change in the slot count has to be made here by
    // hand.
    return QStringLiteral("+<3.3cm|+<3.3cm|+<1.3cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|+^1.5cm|"
                          "+^1.5cm|+^1.5cm");
}

QStringList headings() {
    QStringList h{QStringLiteral("Surname"), QStringLiteral("Given Name"),
                  QStringLiteral("Initial")};
    for (int s = 1; s <= Slots; ++s)
        h << QStringLiteral("Entry %1").arg(s);
    h << QStringLiteral("Total");
    return h;
}

ListContent playersEntries(const Table& players, const Table& entryFees, int eventCount,
                           SexChoice sex) {
    ListContent list{format(), headings(), {}, {}};
    std::set<int> shared; // the doubles and mixed events
    for (int e = 1; e <= eventCount; ++e) {
        const int category = categoryOf(entryFees, e);
        if (category == MensDoubles || category == WomensDoubles || category == MixedDoubles)
            shared.insert(e);
    }
    double entries = 0;
    const NamesakeMarks namesakes(players);
    list.rows.reserve(static_cast<size_t>(players.rowCount()));
    for (int r = 0; r < players.rowCount(); ++r) {
        // A player whose sex field holds neither 0 nor 1 appears only when the choice is neither
        // Men nor Women.
        if ((sex == SexChoice::Men && !players.holds(r, PD::PlayersSex, 0)) ||
            (sex == SexChoice::Women && !players.holds(r, PD::PlayersSex, 1)))
            continue;
        QStringList row = names(players, r, namesakes);
        row.reserve(row.size() + Slots + 1);
        int count = 0;
        // An event held in two slots is one entry, shown in the first.
        for (const int event : EventEntries::countedEvents(players, r)) {
            // An empty slot still needs its cell, or the later events and the total would shift to
            // the left.
            if (event == 0) {
                row << QString();
                continue;
            }
            row << QString::number(event);
            ++count;
            // The row's total counts whole entries, the closing total counts shares. A player in
            // one singles and two doubles events shows 3 but adds 1 + 0.5 + 0.5 = 2. The total can
            // end in a half, such as 12.5, when only one member of a pair is listed. Halves are
            // exact in a double, so the sum does not drift.
            entries += shared.count(event) ? 0.5 : 1.0;
        }
        row << QString::number(count);
        list.rows.push_back(std::move(row));
    }
    list.closingLines = {
        QString(), QStringLiteral("Total Number of Players = %1").arg(list.rows.size()), QString(),
        QStringLiteral("Total Number of Entries = ") + QString::number(entries)};
    return list;
}

ListContent singlesPlayers(const Table& players, const Table& entryFees, int eventCount,
                           SexChoice sex) {
    ListContent list{format(), headings(), {}, {}};
    std::set<int> chosen;
    for (int e = 1; e <= eventCount; ++e) {
        const int category = categoryOf(entryFees, e);
        // The choice picks events here, not players: the sex field is not read, so anyone entered
        // in a chosen event is listed.
        if ((category == MensSingles && sex != SexChoice::Women) ||
            (category == WomensSingles && sex != SexChoice::Men))
            chosen.insert(e);
    }
    // A whole number is enough, as a singles entry is not shared with a partner.
    int entries = 0;
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        QStringList row = names(players, r, namesakes);
        int count = 0;
        for (const int event : EventEntries::countedEvents(players, r)) {
            const bool shown = event != 0 && chosen.count(event);
            // Events outside the choice leave their cell blank, so the others stay under their own
            // slot: slots holding 4, 9 and 2 with only 9 chosen show 9 under "Entry 2" and a total
            // of 1.
            row << (shown ? QString::number(event) : QString());
            count += shown;
        }
        // Whether the player belongs in the list is known only once the slots have been read, so
        // the row is built first and dropped here.
        if (count == 0)
            continue;
        row << QString::number(count);
        list.rows.push_back(row);
        entries += count;
    }
    list.closingLines = {QString(), QStringLiteral("Number of Entries = %1").arg(entries)};
    return list;
}

} // namespace PlayerEntryLists
