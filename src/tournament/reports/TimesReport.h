#pragma once

#include "platform/PageDocument.h"
#include "tournament/reports/ListContent.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/reports/TimesChoices.h"

class Table;

// The times window's printout: the chosen report built afresh from the
// tables on the report page (portrait, 0.5 cm at the sides, the logo at both
// top corners), under the club's name and a title that names the report,
// the match types ticked and the sexes shown.
namespace TimesReport {

// What a build reads besides the tables.
struct Choice {
    int report = TimesChoices::CourtsNowAndNext;
    TimesChoices::Ticks types{true, true, true};
    int sex = TimesChoices::AllPlayers;       // the players listed
    int markedSex = TimesChoices::AllPlayers; // the sex button shown chosen
    ListPrintOptions::Choice print;
};

struct Tables {
    const Table& players;
    const Table& entryFees;
    const Table& events;
    int eventCount = 0;
};

// The caption of the report, ", ", the match types ticked and the sexes of
// the marked button: "  (Men Only)", "  (Women Only)" or "  (Men and Women)".
QString title(const Choice& choice);

// The chosen report's table and the lines under it.
ListContent content(const Tables& tables, const Choice& choice);

// The whole document; an empty one when no match type is ticked. The frame
// keeps the border style from one document to the next.
PageDocument print(ReportPrint& frame, const Tables& tables, const Choice& choice,
                   const QString& logoPath);

} // namespace TimesReport
