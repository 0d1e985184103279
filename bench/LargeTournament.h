#pragma once

#include <QString>

// Writes a large tournament into a new database file: 1,000 players (or
// `players`), 40 events (as many per player at other sizes, at least 11 and
// at most the file's 40) of the five categories in turn (half knock-out draws of 32 to 64 entries,
// half round-robin events of eight full sheets), every player entered in a
// singles, a doubles and a mixed event open to the player's sex, most with
// doubles and mixed partners, and the draws made; the knock-out draw of
// event 1 is under way. The men's singles knock-out event FullDrawEvent has
// exactly 64 entries, some of them seeded, from five clubs of unequal sizes
// and none.
constexpr int FullDrawEvent = 11;
void makeLargeTournament(const QString& path, int players = 1000);
// The number of events of a generated tournament of this many players.
int eventsFor(int players);
