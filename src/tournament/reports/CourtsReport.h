#pragma once

#include "tournament/reports/ListContent.h"

class CourtNamesakes;
class Table;

// The times window's report of the courts: one row per court, in the order
// of its number, with the event and the players of the match on it now and
// of the match called next to it. Every row of EntryFees that holds a court
// is looked at; a number held by two rows is shown from the upper one. The
// names as `namesakes` shows them.
namespace CourtsReport {

ListContent build(const Table& entryFees, const CourtNamesakes& namesakes);

} // namespace CourtsReport
