#pragma once

#include "tournament/entries/Notice.h"
#include "tournament/entries/Partners.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

class Table;

// The six entry slots of a player (PlayerData fields 24 to 29, the event
// number or 0 for none): which events a player may enter, what the slots
// show, and what entering, changing and withdrawing an event writes to the
// player, the partners and the fees. Nothing here touches the draws: an event
// whose draw is made keeps its entries until the draw is changed there.
//
// The functions that write throw on a failed write and are not guarded
// themselves: the caller runs each in one guarded action, so that all of its
// writes happen or none.
namespace EventEntries {

constexpr int SlotCount = 6;
inline const QString NoEvent = QStringLiteral("No Event");

// The PlayerData field of slot 0 to 5.
int slotField(int slot);

// The offer rule: the event's category suits the sex, and the grade is
// "Multiple" or exactly the event's grade (an event without a grade is
// offered to "Multiple" alone).
bool isOffered(const Table& entryFees, int event, const QVariant& sex, const QString& grade);

struct EventChoice {
    int event = 0;
    QString name;
    bool operator==(const EventChoice&) const = default;
};

// The events 1 to `eventCount` offered to the sex and grade, ascending: the
// rows of a slot's list after its row "0".
std::vector<EventChoice> allowedEvents(const Table& entryFees, int eventCount, const QVariant& sex,
                                       const QString& grade);

// The name a slot shows: "No Event" for 0, else the event's name ("" for a
// number that is no event).
QString slotName(const Table& entryFees, int event);

// For each of six names: true when another slot shows the same name ("No
// Event" is never marked). Two events of the same name are marked alike.
std::array<bool, SlotCount> repeatedNames(const std::array<QString, SlotCount>& names);

// One slot as the window shows it.
struct SlotView {
    int event = 0;
    QString name;
    bool repeated = false;    // its name stands in another slot too
    bool canWithdraw = false; // the slot holds an event
    Partners::PartnerBox partner;
};

// Everything the entries area shows of the player at `row`, from the stored
// record: the events the player's sex and grade may enter (the same list for
// every slot), the six slots with their partner boxes (with their lists, or
// the closed boxes alone), and the entered events in slot order for the age
// list.
struct EntriesView {
    std::vector<EventChoice> allowed;
    std::array<SlotView, SlotCount> slotViews;
    QStringList ageEvents;
};
EntriesView entriesView(const Table& players, const Table& entryFees, int eventCount, int row,
                        Partners::Listing listing = Partners::Listing::WithItems);

// The events of the six slots of the player at `row` as they count: each
// event in the first slot that holds it, a later slot holding it again
// counting as empty (0). The player window shades both slots of such a
// repeat; the fee, the lists and the draws count the event once.
std::array<int, SlotCount> countedEvents(const Table& players, int row);

// The events the player at `row` is still in: countedEvents with 0 for an
// event he has finished. An event's finished flag is that of the first slot
// holding it, the one the draws set.
std::array<int, SlotCount> openEvents(const Table& players, int row);

// Writes the entries fee (the fees of the events in the six slots, an event
// held in two slots counting once) and the owing amount (entries plus
// extras less paid) of the player at `row`.
void refreshEntryFees(Table& players, const Table& entryFees, int row);

// Puts `event` (0 withdraws) into slot 0 to 5 of the player at `row`. The
// event the slot held before is read from the stored record. A partnership of
// the old event's kind is dissolved on both records when the new event is of
// another kind (singles, the other kind, or none), unless the two partners
// are both still entered in another event of that kind, which the one
// partnership serves too; between two events of the same kind it stays. The
// fees are written again. The event the slot holds already writes nothing;
// an event the player may not enter (by the stored sex and grade, among
// events 1 to `eventCount`) is refused with a notice and nothing is written.
std::optional<Notice> changeSlot(Table& players, const Table& entryFees, int eventCount, int row,
                                 int slot, int event);

// What the director is told once slot 0 to 5 of the player at `row` holds a
// doubles or mixed event while the player is entered in another event of
// that kind: the one partner of the kind is shared by all of them (title
// "Warning", OK), with who that partner is and the events the partner is not
// entered in. None for one event of the kind.
std::optional<Notice> sharedPartnerNotice(const Table& players, const Table& entryFees, int row,
                                          int slot);

// The warning asked before the Delete button of a slot withdraws its event
// (title "Warning", OK and Cancel): by the event's draw type, its category
// and whether the player has a partner of its kind. None for an empty slot.
std::optional<Notice> withdrawWarning(const Table& players, const Table& entryFees, int row,
                                      int slot);

// Withdraws the player from every entered event, as changeSlot to 0 does.
void withdrawFromAllEvents(Table& players, const Table& entryFees, int row);

// After a change of the player's stored sex or grade: withdraws the player
// from every entered event the new sex and grade may not enter, and
// dissolves a partnership whose partner no longer suits the player for the
// events of that kind still entered (a mixed partner of the same sex).
void withdrawFromEventsNoLongerAllowed(Table& players, const Table& entryFees, int eventCount,
                                       int row);

// Deletes the player at `row`: withdraws from every event (releasing the
// partners), clears any partner number of another record that still names
// the player, and removes the row. Returns the row it held.
int deletePlayer(Table& players, const Table& entryFees, int row);

} // namespace EventEntries
