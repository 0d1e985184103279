#pragma once

#include <QString>
#include <QVariant>

class Table;

// The category of an event (men's or women's singles or doubles, mixed
// doubles), read here alone from its row of EntryFees: which sex may enter
// it, which partner an entry in it needs, and whether the draw, the sheet,
// the board, the schedule's checks and the reports take singles or pairs.
// Every part of the program asks these functions, so an event is one kind
// everywhere (scripts/check-settings-reads keeps the field to this file and
// its writers).
//
// A stored category other than the five is read one way: an empty cell as 0,
// men's singles (what a new file holds and the set-up window writes into an
// empty one); any other value (5, -1, a fraction, a text) as 4, mixed
// doubles, the kind the draw is made with for it, so that the players'
// entries and partners, the lists and the category boxes agree with the draw.
namespace EventCategories {

enum Category : int {
    MensSingles = 0,
    WomensSingles = 1,
    MensDoubles = 2,
    WomensDoubles = 3,
    MixedDoubles = 4,
};

// What an entry slot holding the event asks of the player.
enum class Kind {
    NoEvent, // the slot holds 0
    Singles,
    Doubles, // uses the doubles partner
    Mixed,   // uses the mixed partner
    Unknown, // no event of that number
};

// The category of an event, 0 to 4, read by the rule above; -1 for event 0
// and for a number that is no event row (1 to 40). An empty slot never reads
// the settings row.
int categoryOf(const Table& entryFees, int event);

// The kind of the event's entries: singles for categories 0 and 1, doubles
// for 2 and 3, mixed for 4; NoEvent for event 0, Unknown for a number that
// is no event row.
Kind kindOf(const Table& entryFees, int event);

// Whether the event's entries are pairs (doubles or mixed doubles).
bool takesPairs(const Table& entryFees, int event);

// A number that changes whenever an event's category may have changed (the
// change stamp of the field these readers read): what a view worked out from
// the categories still holds while it is the same. Throws DbError as
// Table::changeStamp does.
quint64 changeStamp(const Table& entryFees);

// The partner field of PlayerData a kind uses; -1 for a kind without partner.
int partnerField(Kind kind);

// True when the category suits the stored sex: 0 (male) enters 0, 2 and 4,
// 1 (female) enters 1, 3 and 4; any other sex, or category, enters nothing.
bool suitsSex(int category, const QVariant& sex);

// The sex a partner in an event of this category must have, given the
// player's: 0 for men's doubles, 1 for women's doubles, for mixed doubles 1
// when the player is male (sex 0) and 0 otherwise; -1 for singles and others.
int partnerSex(int category, const QVariant& playerSex);

} // namespace EventCategories
