/*
 * Adds namesake marks to court names by finding the player through court, now or next, and place.
 */
#include "tournament/courts/CourtNamesakes.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"

#include <utility>

CourtNamesakes::CourtNamesakes(NamesakeMarks marks, QHash<int, Places> places)
    : marks_(std::move(marks)), places_(std::move(places)) {}

QString CourtNamesakes::shown(const Table& entryFees, int row, int field) const {
    const QString name = entryFees.text(row, field);
    const int court = entryFees.toInt(row, EF::CourtNumber);
    // The place is the offset from the group's first field, which relies on its four fields being
    // numbered consecutively in the order of Places.
    if (field >= EF::OnCourtLine1 && field <= EF::OnCourtPartner2)
        return shown(name, court, true, field - EF::OnCourtLine1);
    if (field >= EF::NextCourtLine1 && field <= EF::NextCourtPartner2)
        return shown(name, court, false, field - EF::NextCourtLine1);
    return name;
}

QString CourtNamesakes::shown(const QString& name, int court, bool now, int place) const {
    // Court 5 is looked up under 11 for now and 10 for next.
    const auto it = places_.constFind(key(court, now));
    if (it == places_.cend() || place < 0 || place > 3)
        return name;
    return marks_.withMark(name, it.value()[static_cast<size_t>(place)]);
}
