#pragma once

#include "platform/PageDocument.h"
#include "platform/PageTable.h"
#include "tournament/schedule/SchedulePrintOptions.h"

#include <QString>
#include <QStringList>

class PageFlow;
class Table;

// The printouts of the automatic or the manual schedule: a landscape time
// grid of every match, of one event's or of one round-robin sheet's, or a
// portrait table of every scheduled player or of one, each on the page of
// the schedule printouts (margins of 1 cm and 0.5 cm, the logo's two
// copies, the club's line, a heading line and notes of the kind).
namespace SchedulePrint {

enum Kind { AllMatches = 0, AllPlayers = 1, OneEvent = 2, OneSheet = 3, OnePlayer = 4 };

// Every second row of the schedule printouts' tables: RGB(230,230,230).
constexpr qint64 Shading = 0xE6E6E6;

struct Request {
    Kind kind = AllMatches;
    // The schedule: records from 0 (automatic) or from 310 (manual); its
    // grid rows with the heading row, and its courts.
    int offset = 0;
    int rows = 0;
    int courts = 0;
    // What the chosen item names: the event (kinds 2, 3), the sheet (3),
    // the player's number (4).
    int event = 0;
    int sheet = 0;
    int player = 0;
    // The chosen item's text as the choice list shows it.
    QString choice;
    // The set-up tab's totals, as they stand.
    QString totalRoundRobin;
    QString totalKnockout;
    QString total;
    QString clubName;
    QString eventName; // of the event, kinds 2 and 3
    QString logoPath;  // "" for no logo
    PageTable::Border border = PageTable::Border::None;
    SchedulePrintOptions::Options options;
};

// The tables of a time grid: the time column and up to twelve courts each.
std::vector<PageTable> gridTables(const Table& sch, const Request& request);

// The printout's pages.
PageDocument compose(const Table& sch, const Table& players, const Request& request);

// The heading line and the two lines of notes of a kind.
QString heading(const Request& request);
QStringList notes(const Request& request);

// The time column of a slot row: the slot's label, or the day text, two
// blanks and the label's clock time when a day text is given.
QString slotText(const QString& label, const QString& dayText);
// A slot's day and time as the player tables show them: "01-09:00 AM".
QString dayAndTime(const QString& label);

// The page of the schedule printouts and the statistics page: a new page
// with the logo's copies at the left margin and at W − L − 100 twips.
void beginPage(PageFlow& flow, const QString& logoPath);
// The page's side margins.
constexpr qreal SideMargin = 0.5;

} // namespace SchedulePrint
