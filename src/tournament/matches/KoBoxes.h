#pragma once

#include <QString>

class Table;

// The boxes of a knock-out sheet as the event's block holds them (a box
// named by its index, KoBracket::boxIndex).
namespace KoBoxes {

// What the event's knock-out block holds in a box: an entry's name, a court
// mark, or "".
QString text(const Table& events, int event, int index);

} // namespace KoBoxes
