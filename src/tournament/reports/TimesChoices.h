#pragma once

#include "tournament/reports/ListPrintOptions.h"
#include "tournament/setup/SetupSettings.h"

#include <QString>
#include <QVariant>
#include <array>

class Table;

// The six choices of the times window, kept in EntryFees row 0 (the match
// types as a mask, the sex, the report and the three print options), and
// the rule of which report holds which match-type boxes and sex mark.
namespace TimesChoices {

// The reports, by their number.
enum Report : int {
    CourtsNowAndNext = 0,
    PlayersMatches = 1,
    PlayersMatchTimes = 2,
    EventMatches = 3,
    PlayersFinished = 4,
};
constexpr int ReportCount = 5;

// The sexes chosen, by their number (the buttons "All", "Men", "Women").
enum Sex : int { AllPlayers = 0, MenOnly = 1, WomenOnly = 2 };

// The match types "Singles", "Doubles", "Mixed Doubles" ticked.
using Ticks = std::array<bool, 3>;
// The stored mask: 1 singles, 2 doubles, 4 mixed doubles.
int maskOf(const Ticks& ticks);
Ticks ticksOf(int mask);

// The match types ticked, as the titles and totals name them: "Singles, ",
// "Doubles, ", "Mixed, " run together.
QString matchTypesText(const Ticks& ticks);
// The box that governs the event, by its kind: 0 singles, 1 doubles, 2 mixed
// doubles; -1 for a number that is no event.
int typeBox(const Table& entryFees, int event);
// Whether the event is of a ticked match type.
bool typeTicked(const Ticks& ticks, const Table& entryFees, int event);
// Whether the player of a row is of the sex chosen: everyone for
// AllPlayers, a PlayersSex of 0 for MenOnly and of 1 for WomenOnly.
bool ofSex(const Table& players, int row, int sex);

// A report's button caption, as the window holds it (report 3 with its
// doubled ampersand, which the button shows as one).
QString caption(int report);
// A report's title as the report prints it: the caption as the button shows
// it, a doubled ampersand printed as one.
QString title(int report);

struct Saved {
    Ticks types{true, true, true};
    int sex = AllPlayers;
    int report = CourtsNowAndNext;
    ListPrintOptions::Choice print;
};

// Where the six choices are kept, with their defaults and ranges.
SetupSettings::Rule matchTypesRule();
SetupSettings::Rule sexRule();
SetupSettings::Rule reportRule();
ListPrintOptions::Fields printFields();

// The stored choices, each one that is empty, not a number or out of its
// range first given its default and written back: call inside an action.
Saved restore(Table& entryFees);

// What the window shows while a report is chosen.
struct Controls {
    Ticks ticks;
    bool typesEnabled = true;
    int markedSex = AllPlayers; // the sex button shown chosen
};
// Reports 0, 2 and 4 tick every match type and lock the boxes; reports 1 and
// 3 leave the ticks as they are. Reports 0 and 3 list every court or event
// whatever the sex, so "All" is marked; the others mark the sex chosen.
Controls controlsFor(int report, const Ticks& ticks, int sex);
// Whether the report's match types are held ticked.
bool typesLocked(int report);

} // namespace TimesChoices
