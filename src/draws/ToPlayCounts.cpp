/*
 * Stores the matches still to play in the events table and repeats the event's total in the
 * globals, so that the two agree.
 */
#include "draws/ToPlayCounts.h"

#include "draws/RrSheetStatus.h"
#include "platform/Table.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

namespace {
// Events count from 1, the array from 0; a number beyond the array is ignored.
void keep(Globals& g, int event, int toPlay) {
    if (event >= 1 && event <= static_cast<int>(g.matchesToPlay.size()))
        g.matchesToPlay[static_cast<size_t>(event - 1)] = toPlay;
}
} // namespace

void storeKnockoutToPlay(Table& events, Globals& g, int event, int toPlay) {
    events.set(Rows::koBlockRow(event), EV::KoToPlay, toPlay);
    keep(g, event, toPlay);
}

void storeRoundRobinToPlay(Table& events, Globals& g, int event, const RrEventStatus& status) {
    for (int s = 1; s <= RrSheet::Sheets; ++s) {
        const RrSheetStatus& sheet = status.sheets[static_cast<size_t>(s - 1)];
        const int row = Rows::rrSheetRow(event, s);
        // Unused sheets are set to 0 so that no old count stays. The event's total is repeated on
        // each sheet in use: with 9 left, 3 on one and 6 on another, the rows hold 3 and 9, 6 and
        // 9.
        events.set(row, EV::RrSheetToPlay, sheet.inUse ? sheet.toPlay : 0);
        events.set(row, EV::RrEventToPlay, sheet.inUse ? status.toPlay : 0);
    }
    keep(g, event, status.toPlay);
}

QString totalToPlayCaption(int toPlay) {
    return QStringLiteral("Total Matches to Play = %1").arg(toPlay);
}
