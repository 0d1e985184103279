#pragma once

#include <vector>

// The knock-out line tables that come with every new tournament file: for a
// sheet of S lines (2 to 64) and the k-th entry of the seeding order (from 0),
// the line of the event's 64-line block where the entry is placed when it
// plays in the first round, and where it goes when it receives a bye.
//
// They put the seeds on the standard seed lines: seed 1 on the first line and
// seed 2 on the last; seeds 3 and 4 one in each half, at the top of the second
// quarter and the foot of the third; seeds 5 to 8 one in each quarter, 9 to
// 16 one in each eighth, and so on, each at the free end of its section. Seed
// i meets seed S + 1 - i in the first round, so that byes, given to the first
// entries of the order, each stand against an absent seed. Files made by
// earlier builds keep the tables they were made with.
namespace KoLineTables {

// The bracket position (0 to S - 1, top to bottom) of each entry 0 to S - 1
// of the seeding order.
std::vector<int> seedPositions(int sheetLines);

// Line (0 to 63) of entry k (0 to S - 1) in the first round.
int firstRoundLine(int sheetLines, int k);
// Line (0 to 63) of the second-round box that entry k reaches by a bye;
// -1 for an entry that can never receive one (k at or above S / 2).
int byeLine(int sheetLines, int k);

// EntryFees columns of the table pair of a sheet size.
int firstRoundColumn(int sheetLines);
int byeColumn(int sheetLines);

} // namespace KoLineTables
