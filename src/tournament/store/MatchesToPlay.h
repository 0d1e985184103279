#pragma once

#include <array>

class Session;

// The matches still to play of every event, element e - 1 for event e.
using MatchesToPlay = std::array<int, 61>;

// Gathers the matches still to play of events 1 to eventCount, as the draw
// colouring stored them in each event's block; every other element is 0.
void gatherMatchesToPlay(const Session& session, int eventCount, MatchesToPlay& counts);
