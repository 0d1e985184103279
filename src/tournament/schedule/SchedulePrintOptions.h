#pragma once

#include "platform/PageDocument.h"

#include <QString>
#include <QVariant>

class Table;

// The page options of the schedule printouts, kept in field 106 of records
// 0 to 9 of the schedule table shown (sch or a saved schedule), so that a
// saved schedule keeps the options it was saved with; record 10 of the same
// field holds the multi-event highlight mode. An empty record has not been
// stored yet: its restore writes the default.
namespace SchedulePrintOptions {

enum Record : int {
    SortRecord = 0,       // 0 sorted on player, 1 on match time
    ShadingRecord = 1,    // 0 / 1
    FontSizeRecord = 2,   // the size list's row, 0 to 5 ("6" to "12")
    BorderRecord = 3,     // the border button, 0 to 5
    DayTextRecord = 4,    // the text printed in place of "Day 1" etc.
    DuplexRecord = 5,     // 0 / 1
    VerticalRecord = 6,   // -1 long side ("Vertical"), 0 short side ("Horizontal")
    IfWinRecord = 7,      // 0 / 1: later knock-out matches in brackets
    PlayedRecord = 8,     // 0 / 1: played matches shown
    FinishedRecord = 9,   // 0 / 1: a finished player's matches left blank
    MultiModeRecord = 10, // 1 the highlight of players in several events, else 0
};

// The day text's field holds this many characters.
constexpr int DayTextLength = 50;
// The size list's items, the row stored.
const QStringList& fontSizes();

struct Options {
    // The chosen sort button (0 player, 1 match time); -1 when the stored
    // index names none.
    int sort = 0;
    bool shading = false;
    int fontSizeRow = 0;
    // The chosen border button, none when the stored index names none.
    int border = 0;
    QString dayText;
    bool duplex = false;
    bool vertical = true;
    bool ifWin = true;
    bool showPlayed = true;
    bool hideFinished = true;
    bool multiMode = false;
};

// Reads the options, writing the default into every empty record: 0, 0, 1,
// 0, "", the duplex box's state, -1, 1, 1, 1 and 0. A stored index outside
// its buttons (sort above 1, border above 5, or below 0) chooses none (-1),
// and the buttons stay as they were. The caller's transaction holds the
// writes.
Options restore(Table& sch, bool duplexBoxTicked);
// Stores one option's value.
void store(Table& sch, Record record, const QVariant& value);

// The border style number of a border button: 0, 9, 5, 3, 7 or 8; -1 for
// none, which leaves the border as the printout before it had it.
int borderStyle(int button);
// The printer's duplex mode: 1 one-sided, 2 flipped on the long side
// ("Vertical"), 3 on the short side ("Horizontal").
PageDocument::Duplex duplexMode(bool duplex, bool vertical);

} // namespace SchedulePrintOptions
