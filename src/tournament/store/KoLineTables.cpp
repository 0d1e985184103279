#include "tournament/store/KoLineTables.h"

#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"

namespace KoLineTables {

std::vector<int> seedPositions(int sheetLines) {
    if (sheetLines < 2)
        return {};
    std::vector<int> pos{0, sheetLines - 1};
    // Group g holds the entries 2^g to 2^(g+1) - 1; each joins the section
    // (of S / 2^g lines) of the entry j it would meet in a full bracket of
    // the seeds alone, whose seed stands at one end of it.
    for (int g = 1; (1 << g) < sheetLines; ++g) {
        const int section = sheetLines >> g;
        for (int k = 1 << g; k < (2 << g); ++k) {
            const int p = pos[static_cast<std::size_t>((2 << g) - 1 - k)];
            if (g == 1) {
                // Seeds 3 and 4: a quarter in from the seed of their half.
                pos.push_back(p < sheetLines / 2 ? p + sheetLines / 4 : p - sheetLines / 4);
                continue;
            }
            const int start = p - p % section;
            pos.push_back(p == start ? start + section - 1 : start);
        }
    }
    return pos;
}

namespace {
int positionOf(int sheetLines, int k) {
    const std::vector<int> pos = seedPositions(sheetLines);
    return k < static_cast<int>(pos.size()) ? pos[static_cast<std::size_t>(k)] : -1;
}
} // namespace

int firstRoundLine(int sheetLines, int k) {
    const int first = KoBracket::firstRoundCodeOf(sheetLines);
    if (first < 0 || k < 0 || k >= sheetLines)
        return -1;
    return positionOf(sheetLines, k) * KoBracket::rowStep(first);
}

int byeLine(int sheetLines, int k) {
    if (k >= sheetLines / 2)
        return -1;
    // The box that the winner of the entry's first-round match would reach.
    const int line = firstRoundLine(sheetLines, k);
    return line < 0 ? -1 : KoBracket::winnerLine(KoBracket::firstRoundCodeOf(sheetLines), line);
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
