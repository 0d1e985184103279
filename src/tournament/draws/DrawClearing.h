#pragma once

class Table;

// Clearing an event's draw, so that a new one can be made from nothing: the
// players called to a court in the event are freed, the event's matches are
// taken off the courts, and both the event's round-robin block and its
// knock-out block are emptied, whatever its draw type. Each function throws
// on a failed write; the action that calls it makes its writes one.
namespace DrawClearing {

// Every player whose status code names the event (called next or playing
// in it) becomes free; players called in other events keep their status.
void freePlayers(Table& players, int event);

// Every court row whose match on court now, or called next, is the event's
// has that half emptied (its event and its four sides). A half whose event
// is another's stays as it is; a half that holds no event is emptied with
// it. The start time and minutes on court are not touched.
void clearCourts(Table& entryFees, int event);

// The whole clearing: players, courts, the round-robin and knock-out blocks.
void clearDraw(Table& players, Table& entryFees, Table& events, int event);

} // namespace DrawClearing
