#include "tournament/matches/KoEntryMoves.h"

#include "platform/Table.h"
#include "tournament/matches/KoMatch.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <array>

namespace KoEntryMoves {

namespace {

int rowOf(int event, int index) {
    return Rows::koLineRow(event, KoBracket::lineOf(index));
}

int baseOf(int index) {
    return Rows::koGroupBase(KoBracket::roundCodeOf(index));
}

QString boxText(const Table& events, int event, int index) {
    return events.text(rowOf(event, index), baseOf(index) + EV::KoEntryName);
}

bool busy(DrawStatus shown) {
    return shown == DrawStatus::Playing || shown == DrawStatus::Next || shown == DrawStatus::Played;
}

// Whether the entry of one box may leave it: a box of the sheet with an
// entry that played no match of the draw and whose own match is undecided
// and not called.
bool canLeave(const Table& events, int event, int sheetCode, int index) {
    if (index == KoBracket::ChampionIndex || !KoMatches::boxOnSheet(index, sheetCode))
        return false;
    if (boxText(events, event, index).isEmpty())
        return false;
    const auto next = KoBracket::nextBox(index);
    if (next && !boxText(events, event, *next).isEmpty())
        return false;
    const auto feeders = KoMatches::feeding(index);
    if (feeders && KoMatches::onSheet(*feeders, sheetCode) &&
        (!boxText(events, event, feeders->firstIndex()).isEmpty() ||
         !boxText(events, event, feeders->secondIndex()).isEmpty()))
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
    const int fromRow = rowOf(event, from), toRow = rowOf(event, to);
    const int fromBase = baseOf(from), toBase = baseOf(to);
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
