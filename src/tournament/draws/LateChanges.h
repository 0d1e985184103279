#pragma once

#include "tournament/draws/DrawRecords.h"

#include <QString>
#include <optional>
#include <unordered_set>
#include <vector>

class NamesakeMarks;
class Table;

// What the panels that change a draw already made offer: the entries that
// lack a member or can lose one, the players who can fill a gap or enter a
// sheet, and the tests made before a change is written. Everything is read
// from the tables alone; nothing here writes.
namespace LateChanges {

// Why a change cannot be made, told to the user before anything is written.
struct Refusal {
    QString title;
    QString text;
};

// One row of a panel's list: the text shown and the player number the
// panel's buttons act on. A round-robin entry also carries its sheet
// position (entries lacking their first member share the number -1
// nowhere: they are told apart by position).
struct Item {
    QString text;
    int number = 0;
    int position = 0;        // round robin: the entry's position, 1 to 8
    bool lacksFirst = false; // the entry's first member is missing
    int partner = 0;         // knock-out entries: the box's partner number
    bool operator==(const Item&) const = default;
};

// The text a pair is listed by: its two names joined by " & ".
QString pairText(const QString& first, const QString& second);

// Rows a panel list shows when dropped down: its items, at most 10.
int dropDownRows(int items);

// The players of an event's draw, both members of every entry: on any box
// of a knock-out block, or on any position of a round-robin sheet in use.
std::unordered_set<int> koNumbersInDraw(const Table& events, int event);
std::unordered_set<int> rrNumbersInDraw(const Table& events, int event);
// Of those, the players who stand in an entry with both members.
std::unordered_set<int> koPairedNumbers(const Table& events, int event);
std::unordered_set<int> rrPairedNumbers(const Table& events, int event);

// A box of a knock-out block: its row and the first field of its round's
// group.
struct KoBox {
    int row = 0;
    int base = 0;
};
// Every box of an event's six rounds, round by round and line by line; the
// champion's box is left out.
std::vector<KoBox> koBoxes(int event);

// The draws a change of a pair touches: the shown event and every event
// that one of the players has entered whose category is the shown event's.
std::vector<int> categoryDraws(const Table& players, const Table& entryFees, int shownEvent,
                               const std::vector<int>& playerNumbers);

// ---------------------------------------------------------------------------
// Knock-out

// The entries of the draw that lack a member, each once in the order first
// met (earliest round first, then by line): numbered by the member present.
// Every list of names here shows each name with its namesake mark
// (NamesakeMarks), given or worked out from the players.
std::vector<Item> koLoneEntries(const Table& events, int event, const NamesakeMarks& namesakes);
// The players who can fill a gap in a pairs event of the category (2, 3 or
// 4): entered in the event, without a partner of the event's kind and in no
// box of its draw; by sex: men for men's doubles, women for women's, and
// for mixed doubles the sex asked (0 or 1), or all men then all women when
// `sex` is -1. Listed as the given name (or initial), two blanks, surname.
// With the number of the entry's member who is present, the entered players
// of that sex who have no partner of the kind or name him, and stand in no
// box of the draw or only alone in an entry lacking its other member: two
// halves of pairs standing apart can be made one entry.
std::vector<Item> koPartnerCandidates(const Table& players, const Table& events, int event,
                                      int category, int sex, int present = 0);
// The boxes of an event's draw where the player stands as the one member of
// an entry whose other member is missing.
std::vector<KoBox> koLoneBoxes(const Table& events, int event, int number);
// The entries of the draw with both members present, each once, numbered by
// the first member, with the partner's number.
std::vector<Item> koPairedEntries(const Table& events, int event, const NamesakeMarks& namesakes);
// The two members of a knock-out entry, as the box holds them: each that a
// player bears, under his name.
std::vector<Item> koMembers(const Table& players, int player, int partner);

// ---------------------------------------------------------------------------
// Round robin

// Players entered in the event and in no sheet of its draw, for a singles
// sheet.
std::vector<Item> rrSinglesCandidates(const Table& players, const Table& events, int event);
// Whole entries of a doubles or mixed event that can go onto a sheet: each
// pair once, neither member in a sheet, under its member first in the
// players' order (the man in mixed); a player without a partner alone with
// "To Be Entered" (a woman of a mixed event before it), a partner not
// entered in the event counting as none.
std::vector<Item> rrNewEntries(const Table& players, const Table& events, int event,
                               DrawRecords::EntryKind kind);
// The entries of a sheet that lack a member, by position, numbered by the
// member present.
std::vector<Item> rrLoneEntries(const Table& events, int event, int sheet,
                                const NamesakeMarks& namesakes);
// The players who can join an entry whose present member has sex
// `memberSex`: entered in the event, in no sheet of it and without a partner
// of the kind; in mixed doubles of the other sex. With the number of the
// member present, as for the knock-out: players naming him too, and players
// standing alone in an entry of a sheet.
std::vector<Item> rrPartnerCandidates(const Table& players, const Table& events, int event,
                                      DrawRecords::EntryKind kind, int memberSex, int present = 0);
// Where the player stands as the one member of an entry lacking its other
// member on a used sheet of the event: its sheet and position (the first
// such, sheets in order); none when nowhere.
struct RrPlace {
    int sheet = 0;
    int position = 0;
};
std::optional<RrPlace> rrLonePlace(const Table& events, int event, int number);
// The entries of a sheet, by position: singles by name, pairs by both names.
std::vector<Item> rrEntries(const Table& events, int event, int sheet, bool pairs,
                            const NamesakeMarks& namesakes);
// The entries of a sheet that have both members, by position.
std::vector<Item> rrPairedEntries(const Table& events, int event, int sheet,
                                  const NamesakeMarks& namesakes);
// The two members of the entry at a position, as the sheet holds them.
std::vector<Item> rrMembers(const Table& events, int event, int sheet, int position,
                            const NamesakeMarks& namesakes);

// Whether the entry at a position has played a match of its sheet, one
// whose result is whole (RrScores::played); a match with one score alone is
// still to play.
bool hasPlayed(const Table& events, int event, int sheet, int position);
// Whether a match of the sheet is called to a court, next or playing.
bool sheetHasCall(const Table& events, const Table& players, int event, int sheet);
// The number of entries on a sheet: its positions with a name.
int entriesOn(const Table& events, int event, int sheet);

// The refusal while a match of the sheet is called next or playing.
Refusal sheetCalledRefusal();

} // namespace LateChanges
