/*
 * Undoes what a draw left behind in three tables, finding the rows to change by the event number
 * stored in them. Players are matched through digits in their status code, court rows through
 * their two event fields, and the draw blocks are blanked through DrawRecords. Each step reads and
 * writes one table of its own, so no step depends on the result of another.
 */
#include "tournament/draws/DrawClearing.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/StoredCodes.h"

namespace DrawClearing {

namespace {
bool holds(const QVariant& courtEvent, int event) {
    return Cell::isNumber(courtEvent) && Cell::toInt(courtEvent) == event;
}

// Counts on the four side fields being numbered one after another from firstSide.
void emptyHalf(Table& entryFees, int row, int eventField, int firstSide) {
    entryFees.set(row, eventField, QStringLiteral(""));
    for (int f = firstSide; f < firstSide + 4; ++f)
        entryFees.set(row, f, QStringLiteral(""));
}
} // namespace

void freePlayers(Table& players, int event) {
    for (int r = 0; r < players.rowCount(); ++r) {
        // Most players are free: told from the status kept as a number.
        if (players.holds(r, PD::PlayerStatus, StoredCodes::FreePlayerStatus))
            continue;
        const QVariant& status = players.value(r, PD::PlayerStatus);
        if (StoredCodes::isFree(status))
            continue;
        // The two event digits after the state digit.
        const QString code = Cell::text(status);
        bool ok = false;
        // For event 7 the digits must read "07", as in a code starting "107". A failed conversion
        // yields 0, so ok keeps unreadable digits from matching an event 0; it is tested last
        // because toInt sets it first.
        if (code.mid(1, 2).toInt(&ok) == event && ok)
            players.set(r, PD::PlayerStatus, StoredCodes::FreePlayerStatus);
    }
}

void clearCourts(Table& entryFees, int event) {
    for (int r = 0; r < entryFees.rowCount(); ++r) {
        const QVariant& now = entryFees.value(r, EF::OnCourtEvent);
        const QVariant& next = entryFees.value(r, EF::NextCourtEvent);
        const bool nowHeld = holds(now, event);
        const bool nextHeld = holds(next, event);
        if (!nowHeld && !nextHeld)
            continue;
        if (nowHeld || Cell::isEmpty(now))
            emptyHalf(entryFees, r, EF::OnCourtEvent, EF::OnCourtLine1);
        if (nextHeld || Cell::isEmpty(next))
            emptyHalf(entryFees, r, EF::NextCourtEvent, EF::NextCourtLine1);
    }
}

void clearDraw(Table& players, Table& entryFees, Table& events, int event) {
    freePlayers(players, event);
    clearCourts(entryFees, event);
    DrawRecords::clearRoundRobin(events, event);
    DrawRecords::clearKnockout(events, event);
}

} // namespace DrawClearing
