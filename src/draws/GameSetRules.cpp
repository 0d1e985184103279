#include "draws/GameSetRules.h"

#include "platform/Cell.h"

#include <cmath>

namespace GameSetRules {

int defaultGames(int roundFormat) {
    static constexpr int games[] = {6, 8, 10, 6, 6, 6, 7, 8, 9, 10};
    if (roundFormat < 0 || roundFormat > 9)
        return -1;
    return games[roundFormat];
}

Entry readEntry(const QString& text) {
    double value = 0;
    if (!Cell::parseNumber(text, &value))
        return {Entry::Kind::NotANumber, 0};
    // Halves go to the even neighbour, as the default rounding mode does.
    const double n = std::nearbyint(value);
    if (!(n >= 0 && n <= 20))
        return {Entry::Kind::OutOfRange, 0};
    return {Entry::Kind::Number, static_cast<int>(n)};
}

} // namespace GameSetRules
