/*
 * Holds the fixed order of play for each sheet size and converts a match between its number in
 * that order, its pair of positions, its text and its two-digit number. The lookups go through one
 * guarded access to the table, so a size that is no sheet gives an empty list, and from it 0 or
 * the pair {0, 0}.
 */
#include "tournament/draws/RrMatchOrder.h"

#include "tournament/store/Rows.h"

#include <array>

namespace RrMatchOrder {

namespace {
using List = std::vector<Match>;

// Element 0 is the list for 3 entries and element 5 that for 8. A match's number is its place in
// the list, so reordering a list renumbers its matches. Each pair stands once, though not always
// with the lower position first.
const std::array<List, 6>& table() {
    static const std::array<List, 6> t = {
        List{{1, 2}, {2, 3}, {1, 3}},
        List{{1, 2}, {3, 4}, {1, 3}, {4, 2}, {1, 4}, {2, 3}},
        List{{1, 2}, {3, 4}, {5, 1}, {2, 3}, {4, 5}, {1, 3}, {5, 2}, {4, 1}, {3, 5}, {2, 4}},
        List{{1, 2},
             {3, 4},
             {5, 6},
             {1, 3},
             {5, 2},
             {6, 4},
             {1, 5},
             {6, 3},
             {4, 2},
             {1, 6},
             {4, 5},
             {2, 3},
             {1, 4},
             {2, 6},
             {3, 5}},
        List{{1, 2}, {3, 4}, {5, 6}, {1, 3}, {2, 4}, {5, 7}, {1, 4}, {2, 3}, {6, 7}, {1, 5}, {2, 6},
             {3, 7}, {1, 6}, {2, 5}, {4, 7}, {3, 6}, {1, 7}, {5, 4}, {2, 7}, {3, 5}, {4, 6}},
        List{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {5, 2}, {7, 4}, {8, 6}, {1, 5}, {7, 3},
             {8, 2}, {6, 4}, {1, 7}, {8, 5}, {6, 3}, {4, 2}, {1, 8}, {6, 7}, {4, 5}, {2, 3},
             {1, 6}, {4, 8}, {2, 7}, {3, 5}, {1, 4}, {2, 6}, {3, 8}, {7, 5}},
    };
    return t;
}

bool isSheetSize(int entries) {
    return entries >= 3 && entries <= Rows::RrPositions;
}
} // namespace

int matchCount(int entries) {
    return isSheetSize(entries) ? entries * (entries - 1) / 2 : 0;
}

const std::vector<Match>& matches(int entries) {
    // A static empty list, so that the returned reference stays valid after the call.
    static const List none;
    return isSheetSize(entries) ? table()[static_cast<size_t>(entries - 3)] : none;
}

Match match(int entries, int k) {
    const List& list = matches(entries);
    // For 4 entries, k = 4 reads index 3 and gives 4 v 2.
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[static_cast<size_t>(k - 1)]
                                                        : Match{};
}

int matchNumber(int entries, int a, int b) {
    const List& list = matches(entries);
    for (size_t i = 0; i < list.size(); ++i)
        if ((list[i].first == a && list[i].second == b) ||
            (list[i].first == b && list[i].second == a))
            return static_cast<int>(i) + 1;
    return 0;
}

int matchesPerRound(int entries) {
    // Whole division: 7 entries give 3 matches a round, with one position resting.
    return isSheetSize(entries) ? entries / 2 : 0;
}

QString text(const Match& m) {
    return QStringLiteral("%1 v %2").arg(m.first).arg(m.second);
}

Match fromText(const QString& text) {
    // An empty text has no first or last character to read.
    if (text.isEmpty())
        return {};
    // A character that is no digit gives -1, which the position check turns down. What lies
    // between the two characters is not looked at.
    const int a = text.front().digitValue();
    const int b = text.back().digitValue();
    if (!Rows::isRrPosition(a) || !Rows::isRrPosition(b))
        return {};
    return {a, b};
}

int number(const Match& m) {
    // Positions have one digit, so 5 v 1 becomes 51 and division by 10 splits it again.
    return 10 * m.first + m.second;
}

Match fromNumber(int number) {
    const int a = number / 10;
    const int b = number % 10;
    if (!Rows::isRrPosition(a) || !Rows::isRrPosition(b))
        return {};
    return {a, b};
}

std::pair<std::pair<int, int>, std::pair<int, int>> scoreCells(const Match& m) {
    // For 5 v 1 the cells are row 5, column 2 and row 1, column 6.
    return {{m.first, m.second + 1}, {m.second, m.first + 1}};
}

} // namespace RrMatchOrder
