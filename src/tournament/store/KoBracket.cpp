/*
 * Computes where the boxes and matches of a knock-out draw lie on the 64 lines and where each
 * winner goes. Round codes are turned into round numbers, these give the row step, and the box,
 * winner and match functions build on that step. An unknown code or line comes out as -1, 0, false
 * or nothing, and the functions further up rely on this instead of checking again. No state is
 * kept.
 */
#include "tournament/store/KoBracket.h"

namespace KoBracket {

int roundOf(int code) {
    // The place in BoxRoundCodes gives the order of play. The codes themselves run 6, 3, 1, 8, 4,
    // 2, 0, so compare rounds by roundOf(), not by code.
    for (size_t i = 0; i < BoxRoundCodes.size(); ++i)
        if (BoxRoundCodes[i] == code)
            return static_cast<int>(i) + 1;
    return -1;
}

int codeOf(int round) {
    return round >= 1 && round <= ChampionRound ? BoxRoundCodes[static_cast<size_t>(round - 1)]
                                                : -1;
}

int nextRoundCode(int code) {
    const int round = roundOf(code);
    return round >= 1 && round < ChampionRound ? codeOf(round + 1) : -1;
}

int previousRoundCode(int code) {
    const int round = roundOf(code);
    return round > 1 ? codeOf(round - 1) : -1;
}

int rowStep(int code) {
    // Each round has half the boxes of the round before it.
    const int round = roundOf(code);
    // Code 8 is round 4, so its step is 1 << 3 = 8 and it has 64 / 8 = 8 boxes. An unknown code
    // must not reach the shift, which is undefined for a negative count.
    return round < 1 ? -1 : 1 << (round - 1);
}

int boxesIn(int code) {
    const int step = rowStep(code);
    return step < 1 ? 0 : Lines / step;
}

int sheetLinesFor(int entries) {
    if (entries < FewestEntries || entries > MostEntries)
        return 0;
    // Starting at 4 puts 2 or 3 entries on 4 lines; 5 entries double it once to 8. The limit on
    // entries ends the doubling at 64.
    int lines = 4;
    while (lines < entries)
        lines *= 2;
    return lines;
}

// A sheet of 16 lines gives 9 and one of 4 gives 2. Both 2 and 12 give 0, since sheetLinesFor()
// puts those numbers on 4 and 16 lines.
int fewestEntriesOn(int sheetLines) {
    // The sheets a draw is made on: those that hold their own number of entries.
    if (sheetLines < FewestEntries || sheetLinesFor(sheetLines) != sheetLines)
        return 0;
    // One more than the sheet of half the lines holds.
    return sheetLines == sheetLinesFor(FewestEntries) ? FewestEntries : sheetLines / 2 + 1;
}

int firstRoundCodeOf(int sheetLines) {
    for (int code : MatchRoundCodes)
        if (boxesIn(code) == sheetLines)
            return code;
    return -1;
}

int sheetLinesOf(int firstRoundCode) {
    // The champion's round has one box, which would otherwise pass for a sheet of one line.
    return firstRoundCode == Champion ? 0 : boxesIn(firstRoundCode);
}

bool roundOnSheet(int code, int sheetCode) {
    // The first test is needed because an unknown sheet code has round -1, which every round would
    // reach.
    return sheetLinesOf(sheetCode) > 0 && roundOf(code) >= roundOf(sheetCode);
}

bool isBox(int code, int line) {
    const int step = rowStep(code);
    return step > 0 && line >= 0 && line < Lines && line % step == 0;
}

bool isBoxIndex(int index) {
    return index >= 0 && isBox(roundCodeOf(index), lineOf(index));
}

bool boxOnSheet(int index, int sheetCode) {
    return isBoxIndex(index) && roundOnSheet(roundCodeOf(index), sheetCode);
}

int winnerLine(int code, int line) {
    if (code == Champion || !isBox(code, line))
        return -1;
    return line - line % (2 * rowStep(code));
}

// Box 824 leads to 416, and 232 to 0. As 0 is the champion's box, having no next box needs an
// empty optional.
std::optional<int> nextBox(int index) {
    if (!isBoxIndex(index))
        return std::nullopt;
    const int code = roundCodeOf(index);
    const int line = winnerLine(code, lineOf(index));
    if (line < 0)
        return std::nullopt;
    return boxIndex(nextRoundCode(code), line);
}

int Match::round() const {
    return roundOf(code);
}

int Match::number() const {
    return firstLine / (2 * rowStep(code)) + 1;
}

std::optional<Match> matchOfBox(int code, int line) {
    const int first = winnerLine(code, line);
    if (first < 0)
        return std::nullopt;
    return Match{code, first, first + rowStep(code), nextRoundCode(code)};
}

std::optional<Match> matchInto(int winnerIndex) {
    if (!isBoxIndex(winnerIndex))
        return std::nullopt;
    return matchOfBox(previousRoundCode(roundCodeOf(winnerIndex)), lineOf(winnerIndex));
}

int matchesIn(int round) {
    return round >= 1 && round <= FinalRound ? boxesIn(codeOf(round)) / 2 : 0;
}

std::optional<Match> match(int round, int number) {
    if (number < 1 || number > matchesIn(round))
        return std::nullopt;
    const int code = codeOf(round);
    return matchOfBox(code, (number - 1) * 2 * rowStep(code));
}

std::vector<Match> matchesOf(int round) {
    std::vector<Match> out;
    for (int number = 1; number <= matchesIn(round); ++number)
        out.push_back(*match(round, number));
    return out;
}

std::optional<Match> nextMatch(const Match& m) {
    // The winner's box is an entry's box of the next match; after the final it is the champion's,
    // for which there is no match.
    return matchOfBox(m.winnerCode, m.firstLine);
}

std::vector<Match> feeders(const Match& m) {
    const int before = previousRoundCode(m.code);
    std::vector<Match> out;
    for (int line : {m.firstLine, m.secondLine})
        if (const auto f = matchOfBox(before, line))
            out.push_back(*f);
    return out;
}

} // namespace KoBracket
