#pragma once

#include "tournament/store/StoredCodes.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class Table;

// The records of a draw in the Events table, written and cleared without a
// window: a knock-out event's block (its first round with its entries and
// byes, the sheet it is drawn on and its counts) and a round-robin event's
// sheets (their entries and settings). Each function writes cell by cell
// through Table::set and throws on a failed write or on an impossible
// argument; the action that calls it makes its writes one.
//
// A knock-out block and a round-robin block of different events may share
// rows of Events: the knock-out writers touch only fields 29 to 83, the
// round-robin writers only fields 0 to 21.
namespace DrawRecords {

// The name stored for a member of a pair who is missing.
inline const QString MissingMemberText = QStringLiteral("----------");

// The kind of entry of a draw, as KoKind and RrSheetKind store it.
enum EntryKind : int { Singles = 0, Doubles = 1, Mixed = 2 };

// The name a draw stores for a player: the given name (the initial when the
// given name is empty), two blanks, the surname.
QString entryName(const QString& given, const QString& initial, const QString& surname);

// One player of an entry as the draw stores it.
struct Member {
    QString name;
    int number = 0;
    StoredCodes::DrawState state = StoredCodes::Unavailable;
    bool operator==(const Member&) const = default;
};

// The player at `row` of the players table: available when checked in.
Member memberOf(const Table& players, int row);
// The missing partner of a pair (number 0), and the missing man of a mixed
// pair that the woman entered alone (number -1); both unavailable.
Member missingPartner();
Member missingFirstMember();

// An entry: its first player and, in doubles and mixed, its partner.
struct Entry {
    Member player;
    std::optional<Member> partner; // none in singles
    bool operator==(const Entry&) const = default;
};

// The blank values a cleared draw holds: each group of fields set on the
// rows of a block (a knock-out event's KoBracket::Lines rows, or one
// round-robin sheet's Rows::RrSheetRows)
// from `first` to `last` at `step`, counted from the block's first row.
// Clearing one event writes them cell by cell; clearing every draw at once
// writes the same groups over all blocks.
struct BlankRows {
    int first = 0;
    int last = 0;
    int step = 1;
    std::vector<std::pair<int, QVariant>> values; // field, blank value
};
const std::vector<BlankRows>& knockoutBlanks();
const std::vector<BlankRows>& roundRobinSheetBlanks();
// The counts of matches still to play on a round-robin sheet's first row,
// which the clearing of the sheet itself leaves (the knock-out block's count
// is among its blanks).
const BlankRows& roundRobinToPlayBlanks();

// ---------------------------------------------------------------------------
// Knock-out

// The sheet a knock-out draw is made on, chosen by its number of entries.
struct KoSheet {
    int lines = 0;           // 64, 32, 16, 8 or 4
    int firstRoundCode = 0;  // KoRoundCode of the first round
    int secondRoundCode = 0; // and of the second
    int firstRoundStep = 0;  // row step of the first round
    int secondRoundStep = 0;
    int byes = 0;              // lines minus entries
    int firstRoundEntries = 0; // entries minus byes
};

// The sheet of a draw of 2 to 64 entries: the smallest of 64, 32, 16, 8 and
// 4 lines that holds them (a draw of 2 is made on 4 lines with 2 byes);
// none for any other number.
std::optional<KoSheet> koSheetFor(int entries);

// An entry in its box: on its line in the first round, or, with a bye, in
// the second round's box on its line.
struct KoBox {
    int line = 0;
    bool bye = false;
    Entry entry;
};

// Writes a made draw into an empty block: the header and sheet settings on
// the block's first row (entries, draw made, kind, sheet code, second round
// code, row steps, first-round entries, byes) and every box, a bye's box
// with the score "Bye". The boxes are the draw's entries, so their number
// chooses the sheet; a line that is not one of its round's lines is refused.
void writeKnockout(Table& events, int event, EntryKind kind, const std::vector<KoBox>& boxes);

// One entry in a knock-out box of any round (by its KoRoundCode; 0 for the
// champion) on its line, with the score of the match that brought it there
// ("" for none): names, numbers and the entry state from the members.
void writeKnockoutBox(Table& events, int event, int roundCode, int line, const Entry& entry,
                      const QString& score);

// Empties the event's block: every round's group on its lines, the reserved
// fields of the round of 32's lines, the champion and the settings; the
// games in a set stay.
void clearKnockout(Table& events, int event);

// ---------------------------------------------------------------------------
// Round robin

// Writes sheet s (1 to 8) of the event as in use with the entries in
// positions 1 to n (3 to 8 entries): the sheet's settings on its first row
// (in use, entries, kind) and each position's players, numbers and states.
// Scores, courts and the games in a set are left as they are.
void writeRoundRobinSheet(Table& events, int event, int sheet, EntryKind kind,
                          const std::vector<Entry>& entries);

// One entry of sheet s in position 1 to 8: names, numbers and states.
void writeRoundRobinEntry(Table& events, int event, int sheet, int position, const Entry& entry);

// Empties the event's eight sheets: every position's players, scores,
// states, courts and sheet settings, and the count-back row; the matches to
// play and the games in a set stay.
void clearRoundRobin(Table& events, int event);

// Both counts of the event's matches still to play set to 0: its knock-out
// block's and every one of its round-robin sheets'.
void clearToPlay(Table& events, int event);

} // namespace DrawRecords
