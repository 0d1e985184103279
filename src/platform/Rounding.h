#pragma once

// Rounding of report totals: a value exactly halfway between two candidates
// goes to the even one (2.5 gives 2, 3.5 gives 4, 4.625 to two decimals
// gives 4.62).
namespace Rounding {

// The value rounded to `decimals` places. The binary noise of a quotient is
// settled first, so that a true half (1 / 40 = 0.025) is taken as one.
double halfEven(double value, int decimals = 0);

} // namespace Rounding
