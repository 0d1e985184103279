/*
 * Settles binary noise at six further decimals, then rounds halves to even and scales back.
 */
#include "platform/Rounding.h"

#include <cmath>

namespace Rounding {

double halfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(value * scale * 1e6) / 1e6;
    return std::nearbyint(scaled) / scale;
}

} // namespace Rounding
