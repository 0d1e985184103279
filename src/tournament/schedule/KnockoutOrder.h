#pragma once

#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/MatchCodes.h"

#include <QString>
#include <functional>
#include <vector>

class Table;

// The knock-out order of the schedule grids: a match may not be timed at or
// before a match that must be played before it, nor at or after one that
// must follow it. Two checks: the drop of a match from the list of matches
// to place, by halves of the draw; and the move or exchange of matches in a
// grid, by the match's own feeders and next match.
namespace KnockoutOrder {

// Whether two codes name the same match, played or not.
bool sameMatch(const MatchCodes::MatchCode& a, const MatchCodes::MatchCode& b);

// Whether a knock-out match of round 1 to 5 lies in the lower half of its
// draw; the final lies in both halves.
bool inLowerHalf(const MatchCodes::MatchCode& code);
bool inHalf(const MatchCodes::MatchCode& code, bool lower);

// The drop of knock-out match `code` into time slot `row` of the manual
// grid (the grid's cells as the table holds them): refused when a match of
// the same event of an earlier round, of its half (any half for the final),
// stands in that slot or a later one, or a match of a later round of its half
// (or the final) stands in that slot or an earlier one.
bool dropRefused(const GridCells& manual, const MatchCodes::MatchCode& code, int row);

// The feeders and the next match of a knock-out match: round - 1, matches
// 2m - 1 and 2m; round + 1, match m / 2 rounded up. None before the first
// round or after the final.
std::vector<MatchCodes::MatchCode> feeders(const MatchCodes::MatchCode& code);
std::optional<MatchCodes::MatchCode> nextMatch(const MatchCodes::MatchCode& code);

struct MoveOutcome {
    bool refused = false;
    // The moved match and the last match found in conflict with it, as the
    // grid shows them.
    QString moved;
    QString conflicting;
    // The cells to paint in the conflict colour.
    std::vector<GridCells::Place> paint;
};

// A move or exchange in a grid, judged on the grid as it would stand after
// it: `shownAfter(row, court)` is a cell's shown text then. The picked
// match goes to (toRow, toCourt) and the drop cell's to (fromRow, fromCourt).
// Checked only when the option is on, the two slots differ and not both are
// round-robin matches: first the picked match at its new slot, then, when
// that stands, the displaced one at its new slot.
MoveOutcome checkMove(const std::function<QString(int, int)>& shownAfter, int rows, int courts,
                      const QString& pickedText, int fromRow, int fromCourt,
                      const QString& dropText, int toRow, int toCourt, bool orderCheckOn);

} // namespace KnockoutOrder
