/*
 * Turns the stored event type into a category and a kind, and answers from them which partner
 * field and which sexes fit. Within this code categoryOf alone reads the field; kindOf and
 * takesPairs build on it, while the sex rules take a category already read. Nothing is kept or
 * written.
 */
#include "tournament/entries/EventCategories.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <cmath>

namespace EventCategories {

namespace {
bool isEventRow(const Table& entryFees, int event) {
    // The row must also exist, so in a short table the higher events are unknown instead of being
    // read past its end.
    return event >= 1 && event <= Rows::MaxEvents && Rows::eventRow(event) < entryFees.rowCount();
}

Kind kindOfCategory(int category) {
    switch (category) {
    case MensSingles:
    case WomensSingles:
        return Kind::Singles;
    case MensDoubles:
    case WomensDoubles:
        return Kind::Doubles;
    case MixedDoubles:
        return Kind::Mixed;
    default:
        return Kind::Unknown;
    }
}
} // namespace

int categoryOf(const Table& entryFees, int event) {
    if (!isEventRow(entryFees, event))
        return -1;
    const QVariant& v = entryFees.value(Rows::eventRow(event), EF::EventType);
    if (Cell::isEmpty(v))
        return MensSingles;
    if (!Cell::isNumber(v))
        return MixedDoubles;
    const double d = Cell::toNumber(v); // a whole number 0 to 4
    // Tested before the cast, which would cut 2.5 down to 2: 2.5 fails the first test and 7 the
    // last, and both become mixed doubles.
    if (d != std::floor(d) || d < int{MensSingles} || d > int{MixedDoubles})
        return MixedDoubles;
    return static_cast<int>(d);
}

Kind kindOf(const Table& entryFees, int event) {
    // Must come before categoryOf, whose -1 for event 0 would turn an empty slot into Unknown.
    if (event == 0)
        return Kind::NoEvent;
    return kindOfCategory(categoryOf(entryFees, event));
}

quint64 changeStamp(const Table& entryFees) {
    // Any further field categoryOf comes to read must join this list, or views would keep outdated
    // results when it changes.
    static constexpr int Read[] = {EF::EventType};
    return entryFees.changeStamp(Read);
}

bool takesPairs(const Table& entryFees, int event) {
    const Kind kind = kindOf(entryFees, event);
    return kind == Kind::Doubles || kind == Kind::Mixed;
}

int partnerField(Kind kind) {
    switch (kind) {
    case Kind::Doubles:
        return PD::DoublesPartner;
    case Kind::Mixed:
        return PD::MixedPartner;
    default:
        return -1;
    }
}

bool suitsSex(int category, const QVariant& sex) {
    if (Cell::same(sex, 0))
        return category == MensSingles || category == MensDoubles || category == MixedDoubles;
    if (Cell::same(sex, 1))
        return category == WomensSingles || category == WomensDoubles || category == MixedDoubles;
    return false;
}

int partnerSex(int category, const QVariant& playerSex) {
    switch (category) {
    case MensDoubles:
        return 0;
    case WomensDoubles:
        return 1;
    case MixedDoubles:
        return Cell::same(playerSex, 0) ? 1 : 0;
    default:
        return -1;
    }
}

} // namespace EventCategories
