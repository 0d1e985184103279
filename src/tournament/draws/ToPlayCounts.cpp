#include "tournament/draws/ToPlayCounts.h"

#include "platform/Table.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace {
void keep(MatchesToPlay& counts, int event, int toPlay) {
    if (event >= 1 && event <= static_cast<int>(counts.size()))
        counts[static_cast<size_t>(event - 1)] = toPlay;
}
} // namespace

void storeKnockoutToPlay(Table& events, MatchesToPlay& counts, int event, int toPlay) {
    events.set(Rows::koBlockRow(event), EV::KoToPlay, toPlay);
    keep(counts, event, toPlay);
}

void storeRoundRobinToPlay(Table& events, MatchesToPlay& counts, int event,
                           const RrEventStatus& status) {
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const RrSheetStatus& looks = status.sheets[static_cast<size_t>(sheet.number - 1)];
        events.set(sheet.firstRow(), EV::RrSheetToPlay, looks.inUse ? looks.toPlay : 0);
        events.set(sheet.firstRow(), EV::RrEventToPlay, looks.inUse ? status.toPlay : 0);
    }
    keep(counts, event, status.toPlay);
}

QString totalToPlayCaption(int toPlay) {
    return QStringLiteral("Total Matches to Play = %1").arg(toPlay);
}
