/*
 * Writes counts already worked out into the events table and words the caption; nothing is counted
 * here.
 */
#include "tournament/draws/ToPlayCounts.h"

#include "platform/Table.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

void storeKnockoutToPlay(Table& events, int event, int toPlay) {
    events.set(Rows::koBlockRow(event), EV::KoToPlay, toPlay);
}

void storeRoundRobinToPlay(Table& events, int event, const RrEventStatus& status) {
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        // Sheet numbers start at 1 and the array at 0, so sheet 1 reads sheets[0].
        const RrSheetStatus& looks = status.sheets[static_cast<size_t>(sheet.number - 1)];
        events.set(sheet.firstRow(), EV::RrSheetToPlay, looks.inUse ? looks.toPlay : 0);
        // Each sheet in use repeats the event's total, so adding these rows up would count it
        // several times.
        events.set(sheet.firstRow(), EV::RrEventToPlay, looks.inUse ? status.toPlay : 0);
    }
}

QString totalToPlayCaption(int toPlay) {
    return QStringLiteral("Total Matches to Play = %1").arg(toPlay);
}
