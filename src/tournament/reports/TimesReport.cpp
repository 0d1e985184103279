/*
 * Prints the report chosen in the times window. The choice picks one report builder, whose content
 * becomes the two steps that the shared ReportPrint frame runs under a title made from the same
 * choice. The title and the content read different sex fields, so the caller must set both.
 */
#include "tournament/reports/TimesReport.h"

#include "platform/Table.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/reports/CourtsReport.h"
#include "tournament/reports/EventMatchesReport.h"
#include "tournament/reports/FinishedReport.h"
#include "tournament/reports/ListPrintOptions.h"
#include "tournament/reports/MatchTimesReport.h"
#include "tournament/reports/PlayerMatchesReport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

namespace TimesReport {

// Uses markedSex, not the sex that filters players. Matches played with singles and doubles ticked
// and men marked gives "Players Matches Played and To Play, Singles, Doubles,    (Men Only)".
QString title(const Choice& choice) {
    QString sexes = QStringLiteral("  (Men and Women)");
    if (choice.markedSex == TimesChoices::MenOnly)
        sexes = QStringLiteral("  (Men Only)");
    else if (choice.markedSex == TimesChoices::WomenOnly)
        sexes = QStringLiteral("  (Women Only)");
    return TimesChoices::title(choice.report) + QStringLiteral(", ") +
           TimesChoices::matchTypesText(choice.types) + sexes;
}

// Only the two match-count reports receive the ticks, and the courts report takes neither ticks
// nor sex. An unknown report number falls through to the courts report.
ListContent content(const Tables& t, const Choice& choice) {
    switch (choice.report) {
    case TimesChoices::PlayersMatches:
        return PlayerMatchesReport::build(t.players, t.entryFees, t.events, t.eventCount,
                                          choice.types, choice.sex);
    case TimesChoices::PlayersMatchTimes:
        return MatchTimesReport::build(t.players, choice.sex);
    case TimesChoices::EventMatches:
        return EventMatchesReport::build(t.entryFees, t.events, t.eventCount, choice.types);
    case TimesChoices::PlayersFinished:
        return FinishedReport::build(t.players, choice.sex);
    default:
        return CourtsReport::build(t.entryFees,
                                   CalledPlayers::courtNamesakes(t.players, t.events, t.entryFees));
    }
}

PageDocument print(ReportPrint& frame, const Tables& tables, const Choice& choice,
                   const QString& logoPath) {
    // Returns before the frame is used, so its remembered border style stays unchanged.
    if (TimesChoices::maskOf(choice.types) == 0)
        return PageDocument();
    const ListContent list = content(tables, choice);
    ReportPrint::Options options;
    options.clubName = TournamentSettings(tables.entryFees).clubName();
    options.title = title(choice);
    options.logoPath = logoPath;
    options.sideMarginsCm = 0.5;
    options.clubPoints = 12;
    // The second logo stands 100 twips further left than the right margin
    // less the left one.
    options.logoInsetTwips = -100;
    ListPrintOptions::apply(choice.print, options);
    return frame.print(options, list.steps());
}

} // namespace TimesReport
