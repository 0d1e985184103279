/*
 * Reads, for the events of a session, the counts of matches still to play that their blocks hold
 * in the Events table; gatherMatchesToPlay() asks storedToPlay() for one event at a time, and
 * nothing is recounted.
 */
#include "tournament/store/MatchesToPlay.h"

#include "platform/Cell.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <algorithm>

void gatherMatchesToPlay(const Session& session, int eventCount, MatchesToPlay& counts) {
    counts.fill(0);
    const TournamentSettings& settings = session.settings();
    const Table& events = session.events();
    // The array has 61 elements, but Events has blocks for 40 events only, so a larger eventCount
    // is cut to 40.
    const int last = std::min(eventCount, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e)
        counts[static_cast<size_t>(e - 1)] = storedToPlay(events, e, settings.eventIsKnockout(e));
}

int storedToPlay(const Table& events, int event, bool knockout) {
    if (knockout) {
        const int row = Rows::koBlockRow(event);
        return Cell::same(events.value(row, EV::KoDrawMade), 1) ? events.toInt(row, EV::KoToPlay)
                                                                : 0;
    }
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        if (Cell::same(events.value(sheet.firstRow(), EV::RrSheetUsed), 1))
            return events.toInt(sheet.firstRow(), EV::RrEventToPlay);
    return 0;
}
