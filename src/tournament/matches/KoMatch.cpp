/*
 * Finds the boxes of one knock-out match. feeding builds a KoMatch from a winner's box index, and
 * the members turn its round codes and lines back into box indexes and field bases.
 */
#include "tournament/matches/KoMatch.h"

#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

int KoMatch::winnerIndex() const {
    return KoBracket::boxIndex(winnerCode, line);
}

int KoMatch::firstIndex() const {
    return KoBracket::boxIndex(entryCode, line);
}

int KoMatch::secondIndex() const {
    return KoBracket::boxIndex(entryCode, lowerLine);
}

int KoMatch::entryBase() const {
    return Rows::koGroupBase(entryCode);
}

int KoMatch::winnerBase() const {
    return Rows::koGroupBase(winnerCode);
}

namespace KoMatches {

std::optional<KoMatch> feeding(int winnerIndex) {
    const std::optional<KoBracket::Match> m = KoBracket::matchInto(winnerIndex);
    if (!m)
        return std::nullopt;
    // The winner's code and line come first, then the entries' code and lower line; all four are
    // int, so a changed order would still compile.
    return KoMatch{m->winnerCode, m->firstLine, m->code, m->secondLine};
}

bool onSheet(const KoMatch& match, int sheetCode) {
    return KoBracket::roundOnSheet(match.entryCode, sheetCode);
}

bool boxOnSheet(int index, int sheetCode) {
    // The index is tested first, so a number that names no box never reaches roundCodeOf.
    return KoBracket::isBoxIndex(index) &&
           KoBracket::roundOnSheet(KoBracket::roundCodeOf(index), sheetCode);
}

QString boxText(const Table& events, int event, int index) {
    return events.text(Rows::koLineRow(event, KoBracket::lineOf(index)),
                       Rows::koGroupBase(KoBracket::roundCodeOf(index)) + EV::KoEntryName);
}

} // namespace KoMatches
