/*
 * Times two reports of matches, each read from the session's tables and composed into pages within
 * the timed body. One choice is shared by everything here: build sets its report before printing,
 * and the content built again afterwards, untimed, to count rows relies on it still naming the
 * report just timed.
 */
#include "TimesBench.h"

#include "shell/App.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/reports/TimesReport.h"

#include <cstdio>

bool benchTimes(App& app, const std::function<double(int, const std::function<void()>&)>& medianMs,
                const std::function<void(const char*, double)>& report) {
    const Session& s = app.session;
    const TimesReport::Tables tables{s.players(), s.entryFees(), s.events(),
                                     s.settings().eventCount()};
    TimesReport::Choice choice;
    choice.print.shading = true;
    int pages = 0;
    auto build = [&](int chosen) {
        choice.report = chosen;
        ReportPrint frame;
        pages = TimesReport::print(frame, tables, choice, QString()).pageCount();
    };
    report("times_players_report", medianMs(9, [&] { build(TimesChoices::PlayersMatches); }));
    const size_t players = TimesReport::content(tables, choice).rows.size();
    if (pages < 1 || players == 0) {
        std::printf("error: the players' matches report listed nobody\n");
        return false;
    }
    report("times_courts_report", medianMs(15, [&] { build(TimesChoices::CourtsNowAndNext); }));
    // Exactly 100 rows are required, so the session must have its 100 courts laid out before this
    // function is called.
    if (TimesReport::content(tables, choice).rows.size() != 100 || pages < 1) {
        std::printf("error: the courts report did not list the 100 courts\n");
        return false;
    }
    return true;
}
