#pragma once

class Table;

// One minute of the court clock: every court row with a match on court counts
// one more minute on court (an empty count becomes 0). Rows without a match
// are not touched. The count stops at 32767.
void courtClockTick(Table& entryFees);
