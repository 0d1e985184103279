/*
 * Sets every event's count to 0, then reads it from the event's block in the events table. The
 * type in the entry fees table decides where: a round robin's first used sheet, or a knockout's
 * block once its draw is made.
 */
#include "shell/MatchesToPlay.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "shell/Fields.h"
#include "shell/Rows.h"

void gatherMatchesToPlay(App& app) {
    app.guard(QStringLiteral("Module MToPlay Routine."), [&] {
        Globals& g = app.g;
        g.matchesToPlay.fill(0);
        Table& fees = app.session.entryFees();
        Table& events = app.session.events();
        const int last = std::min(g.eventCount, Rows::MaxEvents);
        for (int e = 1; e <= last; ++e) {
            const QVariant& type = fees.value(Rows::eventRow(e), EF::EventKoRr);
            // A type that is not a number, like any number but 0, takes the knockout branch.
            const bool roundRobin = Cell::isNumber(type) && Cell::toNumber(type) == 0;
            if (roundRobin) {
                // Only the first sheet in use is read: every used sheet holds
                // the same count for the whole event.
                for (int s = 1; s <= 8; ++s) {
                    // Events count from 1 and the array from 0: event 3 fills element 2.
                    const int row = Rows::rrSheetRow(e, s);
                    if (Cell::same(events.value(row, EV::RrSheetUsed), 1)) {
                        g.matchesToPlay[static_cast<size_t>(e - 1)] =
                            events.toInt(row, EV::RrEventToPlay);
                        break;
                    }
                }
            } else {
                const int row = Rows::koBlockRow(e);
                if (Cell::same(events.value(row, EV::KoDrawMade), 1))
                    g.matchesToPlay[static_cast<size_t>(e - 1)] = events.toInt(row, EV::KoToPlay);
            }
        }
    });
}
