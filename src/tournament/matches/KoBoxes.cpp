/*
 * Reads a box's name by adding the name field's offset to the box's base field.
 */
#include "tournament/matches/KoBoxes.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

namespace KoBoxes {

QString text(const Table& events, int event, int index) {
    return events.text(Rows::koBoxRow(event, index), Rows::koBoxBase(index) + EV::KoEntryName);
}

} // namespace KoBoxes
