#pragma once

class Table;

// Moving entries between the positions of a round-robin event's sheets: the
// entry of one position changes places with the entry of another, on the
// same sheet or on two sheets of the event. What belongs to a position stays
// with it: its scores and total, the count-back row, the order of play and
// the sheet's settings. Only the sheets on which play has not begun take
// part.
namespace RrEntryMoves {

// A position of one of the event's sheets.
struct Place {
    int sheet = 0;    // 1 to 8
    int position = 0; // 1 to 8
    bool operator==(const Place&) const = default;
};

// Whether the entries of two positions may change places: two different
// positions of sheets in use, each holding an entry, on sheets none of whose
// matches is called to a court, being played or played.
bool movable(const Table& events, const Table& players, int event, Place from, Place to);

// Exchanges the entries of the two positions: the players' names and
// numbers, their states and the courts and opponents of their calls. Writes
// with Table::set; throws on failure.
void swap(Table& events, int event, Place from, Place to);

} // namespace RrEntryMoves
