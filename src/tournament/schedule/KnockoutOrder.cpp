/*
 * Guards the playing order of knock-out matches when matches are placed or moved by hand.
 * dropRefused works on parsed cells and compares rounds within an event and bracket half, while
 * checkMove works on shown texts and follows the bracket from a match to its feeders and its next
 * match. In both, two matches that depend on each other conflict even in the same slot, since one
 * must end before the other starts. Round-robin matches have no such order and are left out.
 */
#include "tournament/schedule/KnockoutOrder.h"

#include "tournament/store/KoBracket.h"

#include <QStringList>

namespace KnockoutOrder {

namespace {

using MatchCodes::MatchCode;

// A text that does not parse as a code is neither knock-out nor round-robin, so an empty cell
// passes both tests as false.
bool isKnockout(const QString& text) {
    const auto code = MatchCodes::parse(text);
    return code && code->kind == MatchCode::Knockout;
}

bool isRoundRobin(const QString& text) {
    const auto code = MatchCodes::parse(text);
    return code && code->kind == MatchCode::RoundRobin;
}

// The bracket's match of a knock-out code; none for a code of another kind
// and for a match number its round does not have.
std::optional<KoBracket::Match> bracketMatch(const MatchCode& code) {
    if (code.kind != MatchCode::Knockout)
        return std::nullopt;
    return KoBracket::match(code.round, code.match);
}

MatchCode matchCode(int event, const KoBracket::Match& match) {
    return MatchCodes::knockout(event, match.round(), match.number());
}

// One match at its new slot: its feeders must stand in earlier slots, its
// next match in a later one. A conflict paints both cells and skips the
// rest of its row.
void checkOne(const std::function<QString(int, int)>& shown, int rows, int courts,
              const QString& text, int row, int court, MoveOutcome& out) {
    const auto code = MatchCodes::parse(text);
    if (!code || code->kind != MatchCode::Knockout)
        return;
    // The codes looked for, compared with the first ten characters of each
    // shown text.
    QStringList feeds;
    for (const MatchCode& f : feeders(*code))
        feeds << MatchCodes::text(f);
    const std::optional<MatchCode> next = nextMatch(*code);
    // Stays empty when no match follows; the scan for it is then skipped, so the empty text is
    // never compared.
    const QString nextText = next ? MatchCodes::text(*next) : QString();
    auto scan = [&](const std::function<bool(QStringView, int)>& conflicts) {
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= courts; ++j) {
                const QString other = shown(i, j);
                // Texts shorter than a code cannot match. Longer ones are cut to the code, so
                // whatever follows it plays no part in the comparison.
                if (other.size() < MatchCodes::CodeLength ||
                    !conflicts(QStringView(other).left(MatchCodes::CodeLength), i))
                    continue;
                out.refused = true;
                out.moved = text;
                out.conflicting = other.left(MatchCodes::CodeLength);
                out.paint.push_back({row, court});
                out.paint.push_back({i, j});
                // Leaves only the loop over courts: later rows are still searched, so several
                // conflicts may be painted, and the conflicting code reported is the last one
                // found.
                break;
            }
    };
    // Feeders in slots before the new one are in order; the same slot or a later one is a
    // conflict.
    scan([&](QStringView other, int i) {
        if (i < row)
            return false;
        for (const QString& f : feeds)
            if (other == f)
                return true;
        return false;
    });
    // The reverse test: the next match must not stand in the new slot or before it.
    if (next)
        scan([&](QStringView other, int i) { return i <= row && other == nextText; });
}

} // namespace

// Two codes name the same match even if only one is marked played, so the mark is levelled on
// copies before comparing.
bool sameMatch(const MatchCode& a, const MatchCode& b) {
    MatchCode x = a;
    MatchCode y = b;
    x.played = y.played = false;
    return x == y;
}

bool inLowerHalf(const MatchCode& code) {
    if (code.round >= KoBracket::FinalRound)
        return true;
    // In a round of 8 matches, 1 to 4 are the upper half and 5 to 8 the lower.
    return code.match > KoBracket::matchesIn(code.round) / 2;
}

bool inHalf(const MatchCode& code, bool lower) {
    // The final draws on both halves, so it belongs to whichever is asked for.
    if (code.round >= KoBracket::FinalRound)
        return true;
    return inLowerHalf(code) == lower;
}

bool dropRefused(const GridCells& manual, const MatchCode& code, int row) {
    if (code.kind != MatchCode::Knockout)
        return false;
    // For the final this is true, which alone would tie it to the lower half; the tests below
    // therefore name the final round separately, to compare it with both halves.
    const bool lower = inLowerHalf(code);
    bool refused = false;
    for (int r = 1; r <= manual.rows(); ++r)
        for (int c = 1; c <= manual.courts(); ++c) {
            const auto& cell = manual.at(r, c).code;
            // Only matches of the same event matter. A cell of the same round never refuses, so
            // the match's own old cell in the grid does no harm.
            if (!cell || cell->kind != MatchCode::Knockout || cell->event != code.event)
                continue;
            // An earlier round in this slot or later.
            if (r >= row && cell->round < code.round &&
                (code.round == KoBracket::FinalRound || inHalf(*cell, lower)))
                refused = true;
            // A later round in this slot or earlier.
            if (r <= row && cell->round > code.round &&
                (cell->round == KoBracket::FinalRound || inHalf(*cell, lower)))
                refused = true;
        }
    return refused;
}

std::vector<MatchCode> feeders(const MatchCode& code) {
    std::vector<MatchCode> out;
    // A match number its round does not have gives an empty list, not an error.
    if (const auto m = bracketMatch(code))
        for (const KoBracket::Match& f : KoBracket::feeders(*m))
            out.push_back(matchCode(code.event, f));
    return out;
}

std::optional<MatchCode> nextMatch(const MatchCode& code) {
    const auto m = bracketMatch(code);
    const auto next = m ? KoBracket::nextMatch(*m) : std::nullopt;
    if (!next)
        return std::nullopt;
    return matchCode(code.event, *next);
}

MoveOutcome checkMove(const std::function<QString(int, int)>& shownAfter, int rows, int courts,
                      const QString& pickedText, int fromRow, int fromCourt,
                      const QString& dropText, int toRow, int toCourt, bool orderCheckOn) {
    MoveOutcome out;
    // A move within one slot changes no order between slots, and two round-robin matches have none
    // to keep. If just one of the two is a knock-out match, it is still checked.
    if (!orderCheckOn || fromRow == toRow || (isRoundRobin(pickedText) && isRoundRobin(dropText)))
        return out;
    // The picked match is judged at the drop cell and the displaced one at the cell the move began
    // from. shownAfter must therefore give the texts as they stand after the swap; with the old
    // texts the matches would be compared with their former places.
    if (isKnockout(pickedText))
        checkOne(shownAfter, rows, courts, pickedText, toRow, toCourt, out);
    // Checked only if the first match passed, so that the outcome speaks of one moved match.
    if (!out.refused && isKnockout(dropText))
        checkOne(shownAfter, rows, courts, dropText, fromRow, fromCourt, out);
    return out;
}

} // namespace KnockoutOrder
