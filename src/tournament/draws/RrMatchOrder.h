#pragma once

#include <QString>
#include <utility>
#include <vector>

// The one order of play of a round-robin sheet of 3 to 8 entries, used by the
// draws, the all-events board and the schedule compiler alike. Match k (from
// 1) of a sheet is its k-th pairing of positions (1 to 8), first-named
// position first; its order-of-play box is box k of the sheet.
namespace RrMatchOrder {

struct Match {
    int first = 0;  // position a
    int second = 0; // position b
    bool operator==(const Match&) const = default;
};

// Matches of a sheet of n entries: n(n - 1) / 2 for n = 3 to 8, 0 otherwise.
int matchCount(int entries);
// The order of play; empty for any n other than 3 to 8.
const std::vector<Match>& matches(int entries);
// Match k (1 to matchCount); {0, 0} outside.
Match match(int entries, int k);
// The number k of the match between two positions, in either order; 0 when
// the sheet has no such match.
int matchNumber(int entries, int a, int b);

// Matches per round: n / 2 for even n, (n - 1) / 2 for odd n; consecutive
// groups of that many matches make the rounds, in which no position plays
// twice. 0 for a size that is no sheet.
int matchesPerRound(int entries);

// The text form shown in the boxes, "a v b" ("5 v 1").
QString text(const Match& m);
// Reads the text form back: position a is its first character, b its last.
// {0, 0} when either is no digit from 1 to 8.
Match fromText(const QString& text);
// The number form of the schedule compiler, 10a + b (12 for "1 v 2").
int number(const Match& m);
Match fromNumber(int number);

// The score cells holding the match's result: row a, column b + 1 (games of a
// against b) and row b, column a + 1 (games of b against a); rows are
// positions, columns 1 to 10 as the sheet numbers them.
std::pair<std::pair<int, int>, std::pair<int, int>> scoreCells(const Match& m);

} // namespace RrMatchOrder
