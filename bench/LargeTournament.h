#pragma once

#include <QString>
#include <array>

// Writes a large tournament into a new database file: 1,000 players (or
// `players`), 40 events (as many per player at other sizes, at least 11 and
// at most the file's 40) of the five categories in turn, odd events
// knock-out and even ones round robin. Each player enters a singles, a
// doubles and a mixed event open to the player's sex while their draws have
// room (64 entries at most), most with doubles and mixed partners, and every
// event's draw is made from its entries as the draws window makes it (round
// robins on sheets of up to 8); the knock-out draw of event 1 is under way.
// The men's singles knock-out event FullDrawEvent has exactly 64 entries,
// some of them seeded, from five clubs of unequal sizes and none; the
// women's singles and doubles round robins FullRoundRobinEvents have eight
// full sheets.
constexpr int FullDrawEvent = 11;
constexpr std::array<int, 2> FullRoundRobinEvents{2, 4};
void makeLargeTournament(const QString& path, int players = 1000);
// The number of events of a generated tournament of this many players.
int eventsFor(int players);
