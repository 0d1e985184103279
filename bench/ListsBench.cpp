/*
 * Times two lists of the session's tournament, each built as list content from the tables and then
 * composed into pages by a fresh ReportPrint. Both steps stand inside the timed body, so a figure
 * covers reading the tables as well as the layout. No result is checked here.
 */
#include "ListsBench.h"

#include "shell/App.h"
#include "tournament/reports/ListContent.h"
#include "tournament/reports/PartnerLists.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/reports/ReportPrint.h"

void benchLists(App& app, const std::function<double(int, const std::function<void()>&)>& medianMs,
                const std::function<void(const char*, double)>& report) {
    const Table& players = app.session.players();
    const Table& ef = app.session.entryFees();
    const int events = app.session.settings().eventCount();
    ReportPrint::Options options;
    options.title = QStringLiteral("List");
    options.shading = true;
    // Each page count is added to this volatile, so the compiler cannot drop the composing as work
    // without effect.
    volatile int sink = 0;
    auto document = [&](const ListContent& content) {
        ReportPrint frame;
        sink = sink + frame.print(options, content.steps()).pageCount();
    };
    report("list_players_entries", medianMs(9, [&] {
               document(PlayerEntryLists::playersEntries(players, ef, events, SexChoice::All));
           }));
    report("list_mixed_pairs", medianMs(9, [&] {
               document(PartnerLists::mixedPartners(players, ef, events, SortOn::Player));
           }));
}
