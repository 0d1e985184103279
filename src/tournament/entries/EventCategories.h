#pragma once

#include <QString>
#include <QVariant>

class Table;

// The category of an event (men's or women's singles or doubles, mixed
// doubles) as the entries see it: which sex may enter it and which partner,
// if any, an entry in it needs.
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
    Unknown, // no event of that number, or a category other than 0 to 4
};

// The stored category of an event, 0 to 4; -1 for event 0, for a number that
// is no event row (1 to 40) and for a stored category that is not one of the
// five. An empty slot never reads the settings row.
int categoryOf(const Table& entryFees, int event);

Kind kindOfCategory(int category);
Kind kindOf(const Table& entryFees, int event);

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
