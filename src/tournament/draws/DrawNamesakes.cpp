/*
 * Collects the numbers of the players in one event's draw and hands them to NamesakeMarks, which
 * compares names within that group. The draw type decides which block of the events table is read,
 * and an event number out of range gives an empty result instead of an error.
 */
#include "tournament/draws/DrawNamesakes.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

namespace DrawNamesakes {

std::vector<int> playersOf(const Table& events, int event, bool knockout) {
    std::vector<int> out;
    if (event < 1 || event > Rows::MaxEvents)
        return out;
    auto add = [&](int row, int field) {
        // Skips 0, stored for an empty box or no partner, and the -1 of a missing first member.
        if (const int n = events.toInt(row, field); n > 0)
            out.push_back(n);
    };
    if (knockout) {
        // A winner stands in the group of each round reached, so the same number can be listed
        // several times.
        for (int line = 0; line < KoBracket::Lines; ++line)
            for (int code : KoBracket::MatchRoundCodes) {
                const int base = Rows::koGroupBase(code);
                add(Rows::koLineRow(event, line), base + EV::KoPlayerNumber);
                add(Rows::koLineRow(event, line), base + EV::KoPartnerNumber);
            }
        return out;
    }
    for (int sheet = 1; sheet <= RrSheet::Sheets; ++sheet) {
        if (!readRrSheet(events, event, sheet).inUse)
            continue;
        for (int position = 1; position <= RrSheet::Positions; ++position) {
            add(Rows::rrEntryRow(event, sheet, position), EV::RrPlayerNumber);
            add(Rows::rrEntryRow(event, sheet, position), EV::RrPartnerNumber);
        }
    }
    return out;
}

NamesakeMarks of(const Table& players, const Table& events, const Table& entryFees, int event) {
    if (event < 1 || event > Rows::MaxEvents)
        return NamesakeMarks();
    // Any value other than 0 counts as knock-out.
    const bool knockout = !Cell::same(entryFees.value(Rows::eventRow(event), EF::EventKoRr), 0);
    return NamesakeMarks(players, playersOf(events, event, knockout));
}

} // namespace DrawNamesakes
