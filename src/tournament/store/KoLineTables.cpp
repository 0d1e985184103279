#include "tournament/store/KoLineTables.h"

#include "tournament/store/Fields.h"

#include <algorithm>

namespace KoLineTables {

std::vector<int> bracketOrder(int sheetLines) {
    std::vector<int> order{1};
    for (int size = 2; size <= sheetLines; size *= 2) {
        // Each seed of the smaller bracket meets its mirror seed; the pairs in
        // the lower half of every block are turned round so that the second
        // seed ends on the bottom line.
        std::vector<int> next;
        for (size_t j = 0; j < order.size(); ++j) {
            int x = order[j];
            int mirror = size + 1 - x;
            if (j % 2 == 0) {
                next.push_back(x);
                next.push_back(mirror);
            } else {
                next.push_back(mirror);
                next.push_back(x);
            }
        }
        order = std::move(next);
    }
    return order;
}

namespace {
int positionOf(int sheetLines, int k) {
    std::vector<int> order = bracketOrder(sheetLines);
    auto it = std::find(order.begin(), order.end(), k + 1);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}
} // namespace

int firstRoundLine(int sheetLines, int k) {
    if (sheetLines < 2 || k < 0 || k >= sheetLines)
        return -1;
    return positionOf(sheetLines, k) * (64 / sheetLines);
}

int byeLine(int sheetLines, int k) {
    if (sheetLines < 2 || k < 0 || k >= sheetLines / 2)
        return -1;
    int p = positionOf(sheetLines, k);
    return (p - p % 2) * (64 / sheetLines);
}

int firstRoundColumn(int sheetLines) {
    switch (sheetLines) {
    case 2:
        return EF::KoLine2;
    case 4:
        return EF::KoLine4;
    case 8:
        return EF::KoLine8;
    case 16:
        return EF::KoLine16;
    case 32:
        return EF::KoLine32;
    case 64:
        return EF::KoLine64;
    default:
        return -1;
    }
}

int byeColumn(int sheetLines) {
    int c = firstRoundColumn(sheetLines);
    return c < 0 ? -1 : c + 1;
}

} // namespace KoLineTables
