#pragma once

#include "tournament/store/MatchesToPlay.h"

#include <QString>

class Table;
struct RrEventStatus;

// Stores the matches still to play of the shown event where the count of
// matches to play per event reads them: the knock-out block's count on its
// first row; for a round robin, each sheet's own count and the event's total
// on the first row of every sheet (0 on the sheets not in use); and the
// event's entry of the program-wide counts. Throws on a failed write; the
// caller's action guards it.
void storeKnockoutToPlay(Table& events, MatchesToPlay& counts, int event, int toPlay);
void storeRoundRobinToPlay(Table& events, MatchesToPlay& counts, int event,
                           const RrEventStatus& status);

// "Total Matches to Play = 15", shown for the event.
QString totalToPlayCaption(int toPlay);
