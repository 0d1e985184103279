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
    const int last = std::min(eventCount, Rows::MaxEvents);
    for (int e = 1; e <= last; ++e) {
        if (!settings.eventIsKnockout(e)) {
            // Only the first sheet in use is read: every used sheet holds
            // the same count for the whole event.
            for (int s = 1; s <= 8; ++s) {
                const int row = Rows::rrSheetRow(e, s);
                if (Cell::same(events.value(row, EV::RrSheetUsed), 1)) {
                    counts[static_cast<size_t>(e - 1)] = events.toInt(row, EV::RrEventToPlay);
                    break;
                }
            }
        } else {
            const int row = Rows::koBlockRow(e);
            if (Cell::same(events.value(row, EV::KoDrawMade), 1))
                counts[static_cast<size_t>(e - 1)] = events.toInt(row, EV::KoToPlay);
        }
    }
}
