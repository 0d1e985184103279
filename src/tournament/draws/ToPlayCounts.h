#pragma once

#include <QString>

class Table;
struct RrEventStatus;

// Stores the matches still to play of the shown event where the count of
// matches to play per event reads them (storedToPlay): the knock-out
// block's count on its first row; for a round robin, each sheet's own count
// and the event's total on the first row of every sheet (0 on the sheets
// not in use). Throws on a failed write; the caller's action guards it.
void storeKnockoutToPlay(Table& events, int event, int toPlay);
void storeRoundRobinToPlay(Table& events, int event, const RrEventStatus& status);

// "Total Matches to Play = 15", shown for the event.
QString totalToPlayCaption(int toPlay);
