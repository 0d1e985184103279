#pragma once

class Table;

// Taking back the result of a knock-out match: its winner's box emptied
// again, the match's players back in the event, and the match out of every
// player's history. A result can be taken back only while its winner has
// not gone on: the box after the winner's holds neither an entry nor a
// court mark.
namespace KoResultDeletion {

// Whether the box (by its box index) of the event's sheet holds a result
// that can be taken back: it holds an entry (no court mark), it is not of
// the sheet's first round, the entry came through a match (not a bye), and
// the box its winner goes to is empty.
bool deletable(const Table& events, int event, int index);

// Takes the result back: the winner's box (the champion's with the final's
// score) is emptied; each player of the match gets the event's finished
// flag back to 0 and loses the match's key from the history. Writes with
// Table::set; throws on failure.
void remove(Table& events, Table& players, int event, int index);

} // namespace KoResultDeletion
