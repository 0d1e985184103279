#pragma once

#include <QString>
#include <optional>

class Table;

// The match whose winner goes into a knock-out box (KoBracket): its two
// entries stand in the round before, the first on the winner's line. The
// winner of the final goes into the champion's box (index 0). Every part
// that works on a match of a knock-out sheet (calling it to a court, taking
// the call back, its result and the deletion of that result, moving
// entries) finds its boxes here.
struct KoMatch {
    int winnerCode = 0; // round code of the winner's box: 3, 1, 8, 4, 2, 0
    int line = 0;       // line of the winner's box and of the first entry
    int entryCode = 0;  // round code of the two entries: 6, 3, 1, 8, 4, 2
    int lowerLine = 0;  // line of the second entry

    int winnerIndex() const;
    int firstIndex() const;
    int secondIndex() const;
    int secondLine() const { return lowerLine; }
    // First field of the entries' round group, and of the winner's.
    int entryBase() const;
    int winnerBase() const;
};

namespace KoMatches {

// The match that feeds a box; nothing for a box of the round of 64, which no
// match feeds, and for an index that names no box of any sheet.
std::optional<KoMatch> feeding(int winnerIndex);

// Whether a match is on a sheet whose first round has the code `sheetCode`:
// its entries stand in the sheet's first round or a later one.
bool onSheet(const KoMatch& match, int sheetCode);

// Whether a sheet whose first round has the code `sheetCode` has the box:
// a box of its first round or a later one, the champion's among them.
bool boxOnSheet(int index, int sheetCode);

// What the event's knock-out block holds in a box: an entry's name, a court
// mark, or "".
QString boxText(const Table& events, int event, int index);

} // namespace KoMatches
