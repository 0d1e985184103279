#pragma once

#include <vector>

// The knock-out line tables that come with every new tournament file: for a
// sheet of S lines (2 to 64) and the k-th entry of the seeding order (from 0),
// the line of the event's 64-line block where the entry is placed when it
// plays in the first round, and where it goes when it receives a bye.
//
// They follow the standard seeding bracket: seed i meets seed S + 1 - i in the
// first round, the top seed stands on line 0 and the second seed on the last
// line, and byes go to the first entries of the seeding order, so that each
// bye stands against an absent seed.
namespace KoLineTables {

// The seed (1 to S) at each bracket position 0 to S - 1, top to bottom.
std::vector<int> bracketOrder(int sheetLines);

// Line (0 to 63) of entry k (0 to S - 1) in the first round.
int firstRoundLine(int sheetLines, int k);
// Line (0 to 63) of the second-round box that entry k reaches by a bye;
// -1 for an entry that can never receive one (k at or above S / 2).
int byeLine(int sheetLines, int k);

// EntryFees columns of the table pair of a sheet size.
int firstRoundColumn(int sheetLines);
int byeColumn(int sheetLines);

} // namespace KoLineTables
