/*
 * Decides whether two entries of a knock-out draw may trade places, and carries out the trade.
 * movable first weighs the states shown for the two boxes, then checks each box against the stored
 * block through canLeave. swap checks nothing itself, so movable has to be asked before it.
 */
#include "tournament/matches/KoEntryMoves.h"

#include "platform/Table.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <array>

namespace KoEntryMoves {

namespace {

bool busy(DrawStatus shown) {
    return shown == DrawStatus::Playing || shown == DrawStatus::Next || shown == DrawStatus::Played;
}

// Whether the entry of one box may leave it: a box of the sheet with an
// entry that played no match of the draw and whose own match is undecided
// and not called.
bool canLeave(const Table& events, int event, int sheetCode, int index) {
    if (index == KoBracket::ChampionIndex || !KoBracket::boxOnSheet(index, sheetCode))
        return false;
    if (KoBoxes::text(events, event, index).isEmpty())
        return false;
    // Any text in the next box blocks the move, a court mark as much as a name.
    const auto next = KoBracket::nextBox(index);
    if (next && !KoBoxes::text(events, event, *next).isEmpty())
        return false;
    const auto feeders = KoBracket::matchInto(index);
    // Feeder boxes count only when their round is on this sheet. For a box of the sheet's first
    // round the test fails and the feeders are not read; for a later box one filled feeder is
    // enough to refuse.
    if (feeders && KoBracket::roundOnSheet(feeders->code, sheetCode) &&
        (!KoBoxes::text(events, event, feeders->firstIndex()).isEmpty() ||
         !KoBoxes::text(events, event, feeders->secondIndex()).isEmpty()))
        return false;
    return true;
}

} // namespace

bool movable(const Table& events, int event, int from, int to, DrawStatus fromShown,
             DrawStatus toShown) {
    if (busy(toShown) || busy(fromShown) || from == to)
        return false;
    const int sheetCode = events.toInt(Rows::koBlockRow(event), EV::KoSheetCode);
    return canLeave(events, event, sheetCode, from) && canLeave(events, event, sheetCode, to);
}

void swap(Table& events, int event, int from, int to) {
    constexpr std::array<int, 5> fields = {EV::KoEntryName, EV::KoPlayerNumber, EV::KoPartnerName,
                                           EV::KoPartnerNumber, EV::KoEntryState};
    const int fromRow = Rows::koBoxRow(event, from), toRow = Rows::koBoxRow(event, to);
    const int fromBase = Rows::koBoxBase(from), toBase = Rows::koBoxBase(to);
    // Both entries are read before either box is written, because the first write loop overwrites
    // what the second one needs.
    std::array<QVariant, 5> moving, staying;
    for (size_t k = 0; k < fields.size(); ++k) {
        moving[k] = events.value(fromRow, fromBase + fields[k]);
        staying[k] = events.value(toRow, toBase + fields[k]);
    }
    for (size_t k = 0; k < fields.size(); ++k)
        events.set(fromRow, fromBase + fields[k], staying[k]);
    for (size_t k = 0; k < fields.size(); ++k)
        events.set(toRow, toBase + fields[k], moving[k]);
}

} // namespace KoEntryMoves
