/*
 * Composes two printouts straight from the session's tables, with no window, and checks each by
 * looking for text on its pages. One request serves both: the second printout changes its kind,
 * choice and options and keeps the grid size and club name of the first. A wrong first printout
 * returns before the second is timed.
 */
#include "SchedulePrintBench.h"

#include "tournament/schedule/SchedulePrint.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Session.h"

#include <cstdio>

int benchSchedulePrintouts(const Session& s,
                           const std::function<double(int, const std::function<void()>&)>& timed,
                           const std::function<void(const char*, double)>& report) {
    const ScheduleSettings::GridSizes sizes = ScheduleSettings::gridSizes(s.schedule());
    SchedulePrint::Request r;
    r.rows = sizes.autoRows + 1;
    r.courts = sizes.courts;
    r.choice = QStringLiteral("  All Matches");
    r.clubName = QStringLiteral("Bench Club");
    PageDocument doc;
    report("print_all_matches",
           timed(9, [&] { doc = SchedulePrint::compose(s.schedule(), s.players(), r); }));
    // Each table's heading row stands again on every page it runs over; a
    // table begins where its first court's heading first stands.
    int tables = 0;
    // A table takes 12 courts, so tables begin at courts 1, 13, 25 and so on to 97. That makes 9,
    // the last holding only courts 97 to 100.
    for (int court = 1; court <= 100; court += 12)
        tables += doc.find(QStringLiteral("Event/Match %1").arg(court)) != nullptr;
    // The test fits only a schedule of exactly 100 courts. Court 100 is looked for by itself
    // because it begins no table, so the count above would not miss it.
    if (sizes.courts != 100 || tables != 9 || !doc.find(QStringLiteral("Event/Match 100"))) {
        std::printf("error: the time grid of all matches is not 100 courts in 9 tables\n");
        return 1;
    }
    r.kind = SchedulePrint::AllPlayers;
    r.choice = QStringLiteral("  All Players");
    r.options.sort = 1;
    r.options.ifWin = true;
    report("print_players_by_time",
           timed(9, [&] { doc = SchedulePrint::compose(s.schedule(), s.players(), r); }));
    // An opening bracket in a text is taken as the sign of a later match, so at least one must
    // appear when ifWin is set.
    int bracketed = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageText& t : doc.page(p).texts)
            bracketed += t.text.contains(QLatin1Char('('));
    if (!doc.find(QStringLiteral("Player's Required")) || bracketed == 0) {
        std::printf("error: the players sorted on time are missing their later matches\n");
        return 1;
    }
    return 0;
}
