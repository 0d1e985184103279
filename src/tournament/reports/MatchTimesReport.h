#pragma once

#include "tournament/reports/ListContent.h"

class Table;

// The times window's report of the players' match times: every player of
// the sex chosen, in name order, with the time of day kept in each of the
// fifteen slots of the player's match history, as "hh-mm" on the 24-hour
// clock ("14-35", "09-05"); a free slot, or one that holds no time, shows
// nothing.
namespace MatchTimesReport {

ListContent build(const Table& players, int sex);

// A stored time of day as "hh-mm"; "" when it is no time.
QString hoursMinutes(const QString& stored);

} // namespace MatchTimesReport
