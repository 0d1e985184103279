#include "platform/Rounding.h"

#include <cmath>
#include <iterator>

namespace Rounding {

namespace {
// Ten to the power of `decimals`: the few in use are taken as written, each
// exactly what std::pow gives.
double scaleOf(int decimals) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals >= 0 && decimals < static_cast<int>(std::size(powers)))
        return powers[decimals];
    return std::pow(10.0, decimals);
}
} // namespace

double halfEven(double value, int decimals) {
    const double scale = scaleOf(decimals);
    const double scaled = std::round(value * scale * 1e6) / 1e6;
    return std::nearbyint(scaled) / scale;
}

} // namespace Rounding
