#pragma once

#include <array>

class Session;
class Table;

// The matches still to play of every event, element e - 1 for event e.
using MatchesToPlay = std::array<int, 61>;

// Gathers the matches still to play of events 1 to eventCount, as the draw
// colouring stored them in each event's block; every other element is 0.
void gatherMatchesToPlay(const Session& session, int eventCount, MatchesToPlay& counts);

// The matches still to play of one event as its block holds them: a
// knock-out draw's count once the draw is made, a round robin's on its first
// sheet in use (every used sheet holds the count of the whole event); 0
// without a draw.
int storedToPlay(const Table& events, int event, bool knockout);
