#pragma once

#include "tournament/entries/EventCategories.h"
#include "tournament/entries/Notice.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class NamesakeMarks;
class PlayerIndex;
class Table;

// Doubles and mixed partners. A player has one doubles partner, used by every
// entry in a men's or women's doubles event, and one mixed partner, used by
// every entry in a mixed doubles event; each is kept as the partner's player
// number (0 = none) on both records, and the doubles partnership also keeps
// the partner's names. Partners are always found by number, never by name.
// The one partner of a kind is the player's partner only in the events of
// that kind both have entered: in the others the player has none.
//
// The functions that write throw on a failed write and are not guarded
// themselves: the caller runs each in one guarded action, so a partnership is
// written to both players or not at all.
namespace Partners {

inline const QString NoPartner = QStringLiteral("To Be Entered");

using EventCategories::Kind;

// How a player's partnership of one kind stands in the file.
enum class Link {
    None,     // no partner number
    Mutual,   // the partner names the player back
    OneSided, // the partner names another player, or nobody
    Missing,  // no player holds the stored number
    // The partner is not entered in the event asked about: one partner of a
    // kind serves every event of that kind the player enters, and partners
    // only where both are entered.
    NotEntered,
};

struct Partnership {
    Link link = Link::None;
    int number = 0; // the stored partner number
    int row = -1;   // the partner's row; -1 when none or missing
};

// The partnership of the kind (Doubles or Mixed) of the player at `row`.
Partnership partnershipOf(const Table& players, int row, Kind kind);
// The same, the partner found through an index of the players' numbers (a
// pass over many players).
Partnership partnershipOf(const PlayerIndex& index, int row, Kind kind);
// The partnership as it stands in one event (of the event's kind): a partner
// not entered in the event is none there (Link::NotEntered, no row).
Partnership partnershipIn(const Table& players, const Table& entryFees, int row, int event);
Partnership partnershipIn(const PlayerIndex& index, int row, Kind kind, int event);

// The events of the kind that the player at `row` holds in his slots,
// ascending, each once.
std::vector<int> eventsOfKind(const Table& players, const Table& entryFees, int row, Kind kind);
// Of those, the events the player at `other` is entered in too.
std::vector<int> sharedEvents(const Table& players, const Table& entryFees, int row, int other,
                              Kind kind);
// Event numbers as a notice names them: "event 5", "events 5 and 6",
// "events 3, 5 and 6".
QString eventsText(const std::vector<int>& events);
// Given name and surname with one blank, and the namesake mark: how a notice
// names a player.
QString noticeName(const Table& players, int row);
// "doubles" or "mixed doubles": the events of a kind in a notice's words.
QString kindName(Kind kind);

// One row of a partner list: the player it stands for (0 for "To Be
// Entered") and its text.
struct Item {
    int number = 0;
    QString text;
    bool operator==(const Item&) const = default;
};

// A list row: surname, TAB, the given name (the initial when the given name
// is empty) with the player's namesake mark.
QString itemText(const Table& players, int row, const NamesakeMarks& namesakes);
// The name the closed box shows: given name (or initial), three blanks,
// surname, and the namesake mark.
QString shownName(const Table& players, int row, const NamesakeMarks& namesakes);

// True when the player at `row` has an entry slot holding the event.
bool isEntered(const Table& players, int row, int event);

// True when the player at `other` may partner the player at `row` in an event
// of this category, partner fields aside: the sex the category asks of the
// partner, and a grade that fits (either is "Multiple", or both are equal).
bool suits(const Table& players, int row, int other, int category);

// The players who may partner the player at `row` in the event, in the
// players' order (surname, then given name), each once: entered in the same
// event, suiting it, without a partner of the event's kind, and not the
// player (by number; a namesake is listed), each as itemText gives it.
// Empty for an event without partners.
std::vector<Item> candidates(const Table& players, const Table& entryFees, int row, int event,
                             const NamesakeMarks& namesakes);

// The partner box of an entry slot.
struct PartnerBox {
    bool visible = false; // only for a doubles or mixed event
    Link link = Link::None;
    // The partner alone while there is one; otherwise "To Be Entered" and the
    // candidates. A stored number that no player holds, and a partner not
    // entered in the slot's event, count as none.
    std::vector<Item> items;
    QString text;         // what the closed box shows
    int dropDownRows = 1; // rows shown when dropped down
};

// Whether a partner box is worked out with its list, or as the closed box
// shows it alone (its items left empty, for partnerItems() to give when the
// list is opened).
enum class Listing { WithItems, BoxOnly };

// The box of slot 0 to 5 of the player at `row`, from the stored record.
PartnerBox partnerBox(const Table& players, const Table& entryFees, int row, int slot,
                      const NamesakeMarks& namesakes, Listing listing = Listing::WithItems);

// The list of that box: the partner alone while there is one entered in the
// slot's event; otherwise "To Be Entered" and the candidates. Empty for a
// slot without a partner box.
std::vector<Item> partnerItems(const Table& players, const Table& entryFees, int row, int slot,
                               const NamesakeMarks& namesakes);

// Rows a partner list shows when dropped down: 1 for an empty list, else as
// many as it holds, at most 5.
int dropDownRows(int itemCount);

// Makes the player at `row` and the player numbered `partnerNumber` partners
// for the kind of the event in the slot, on both records (the doubles kind
// also writes each one's names on the other's record). The player's previous
// partner of that kind, if another, is released on both records first.
// Choosing 0 ("To Be Entered") writes nothing. A choice that is no longer
// valid (no doubles or mixed event in the slot, the candidate gone, not
// entered in the event, no longer suiting it, or partnered by another) is
// refused: the notice says why and nothing is written.
std::optional<Notice> choosePartner(Table& players, const Table& entryFees, int row, int slot,
                                    int partnerNumber);
// The question asked before that choice when it ends a partnership the
// player still plays in another event of the kind (both entered there):
// title "Warning", OK and Cancel. None when nothing is lost.
std::optional<Notice> choiceWarning(const Table& players, const Table& entryFees, int row, int slot,
                                    int partnerNumber);

// Dissolves the partnership of the kind of the player at `row`: the player's
// partner number becomes 0 and, for doubles, the partner names "To Be
// Entered" (initial emptied); the partner's record is cleared the same way
// when it names the player back. A partner bound to somebody else is left
// alone.
void dissolve(Table& players, int row, Kind kind);

// Clears every partner number that names the player `number` on the other
// records (the player is being deleted).
void forget(Table& players, int number);

// What a record holds with no partner of the kind: the partner number 0 and,
// for doubles, the partner's names "To Be Entered" and no initial (field,
// value).
std::vector<std::pair<int, QVariant>> noPartnerValues(Kind kind);

} // namespace Partners
