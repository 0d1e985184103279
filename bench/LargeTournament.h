#pragma once

#include <QString>

// Writes a large tournament into a new database file: 1,000 players, 40 events
// of the five categories in turn (half knock-out draws of 32 to 64 entries,
// half round-robin events of eight full sheets), every player entered in a
// singles, a doubles and a mixed event open to the player's sex, most with
// doubles and mixed partners, and the draws made; the knock-out draw of
// event 1 is under way. The men's singles knock-out event FullDrawEvent has
// exactly 64 entries, some of them seeded, from five clubs of unequal sizes
// and none.
constexpr int FullDrawEvent = 11;
void makeLargeTournament(const QString& path);
