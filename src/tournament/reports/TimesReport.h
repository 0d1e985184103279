#pragma once

#include "platform/PageDocument.h"
#include "tournament/reports/ListContent.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <array>

class Table;

// The times window's printout: the chosen report built afresh from the
// tables on the report page (portrait, 0.5 cm at the sides, the logo at both
// top corners), under the club's name and a title that names the report,
// the match types ticked and the sexes shown.
namespace TimesReport {

// What the reports read of each player, any report: the names, number and
// club that tell namesakes apart, the sex listed, the status of a player
// called to a court, the events entered and finished, and the match times.
inline constexpr std::array<int, 7 + 2 * Rows::EventSlots + Rows::HistorySlots> PlayerFields = [] {
    std::array<int, 7 + 2 * Rows::EventSlots + Rows::HistorySlots> fields{
        PD::PlayersSurnameName, PD::PlayersChristianName, PD::PlayersInitial, PD::ClubBelongsTo,
        PD::PlayerNumber,       PD::PlayersSex,           PD::PlayerStatus};
    size_t n = 7;
    for (int slot = 1; slot <= Rows::EventSlots; ++slot) {
        fields[n++] = Rows::enteredEventField(slot);
        fields[n++] = Rows::eventFinishedField(slot);
    }
    for (int slot = 1; slot <= Rows::HistorySlots; ++slot)
        fields[n++] = Rows::matchTimeField(slot);
    return fields;
}();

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
