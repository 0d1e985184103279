#pragma once

#include "tournament/courts/CourtNamesakes.h"

class Table;

// The players of the matches on the courts and called to them, place by
// place as each court's row names them. A court's row holds names only; a
// call also wrote its players' numbers where the draw keeps them: a
// knock-out match carries the court mark in its winner's box, the two lines
// of a round-robin match the court and each other's position. The numbers
// are read from there, side by side with the names the court's row holds;
// a name the draw does not give (a court row out of step with its draw) is
// the one player called to that court and slot under that name, when there
// is only one.
namespace CalledPlayers {

// The names on every court as shown, with the marks of the tournament's
// namesakes: worked out once for a drawing of the courts or a printout.
CourtNamesakes courtNamesakes(const Table& players, const Table& events, const Table& entryFees);

} // namespace CalledPlayers
