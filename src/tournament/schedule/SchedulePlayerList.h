#pragma once

#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SchedulePrint.h"

#include <vector>

class PageFlow;
class Table;

// The player tables of the schedule printouts: every scheduled player (or
// one) with the times of his matches, one row per player, or the time slots
// with the players required in each; with the later knock-out matches a
// player plays if he keeps winning, in brackets.
namespace SchedulePlayerList {

// The knock-out matches a winner of the match goes on to, round by round up
// to the final: E05-R3-M05 gives E05-R4-M03, E05-R5-M02 and E05-R6-M01.
std::vector<MatchCodes::MatchCode> laterRounds(const MatchCodes::MatchCode& match);

// The table of the request's kind (all players or one): sorted on player,
// a row per listed player with his match times in columns 2 to 8 (column 8
// taking the seventh and later ones line by line); sorted on time, a row
// per time slot with the players required in columns 2 to 5. A match of an
// event the player is out of (its finished flag) is left blank when the
// options hide finished players, and a knock-out he is out of gives him no
// later round.
PageTable table(const Table& sch, const Table& players, const SchedulePrint::Request& request);

// Lays that table down the flow.
void print(PageFlow& flow, const Table& sch, const Table& players,
           const SchedulePrint::Request& request);

} // namespace SchedulePlayerList
