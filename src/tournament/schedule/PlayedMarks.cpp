/*
 * Compares the played mark in a schedule cell with what the draws hold and corrects it where the
 * two differ. Both markedText and update parse the cell, ask isPlayed and flip the mark on a
 * mismatch; the first returns the new text, the second also stores it in the grid. The draws are
 * only read, and text that is no match code passes through untouched.
 */
#include "tournament/schedule/PlayedMarks.h"

#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace PlayedMarks {

namespace {

bool holdsSomeone(const Table& events, int row, int field) {
    const int n = events.toInt(row, field);
    return n != 0;
}

} // namespace

bool isPlayed(const Table& events, const MatchCodes::MatchCode& code) {
    if (code.event < 1 || code.event > Rows::MaxEvents)
        return false;
    if (code.kind == MatchCodes::MatchCode::RoundRobin) {
        if (!Rows::isRrSheet(code.sheet) || !Rows::isRrPosition(code.first) ||
            !Rows::isRrPosition(code.second))
            return false;
        // The larger position lies on the lower row, so testing that one row against the table's
        // end covers both players: for positions 2 and 5 the row of 5 is tested.
        const int lower =
            Rows::rrEntryRow(code.event, code.sheet, std::max(code.first, code.second));
        return lower < events.rowCount() &&
               RrScores::played(events, code.event, code.sheet, code.first, code.second);
    }
    const auto match = KoBracket::match(code.round, code.match);
    if (!match)
        return false;
    const int row = Rows::koLineRow(code.event, match->firstLine);
    if (row >= events.rowCount())
        return false;
    // The box of the next round (the champion's after the final).
    const int base = Rows::koGroupBase(match->winnerCode);
    // Either number is enough, so a winner's box holding only a partner still makes the match
    // played.
    return holdsSomeone(events, row, base + EV::KoPlayerNumber) ||
           holdsSomeone(events, row, base + EV::KoPartnerNumber);
}

bool carriesMark(const QString& cellText) {
    const auto code = MatchCodes::parse(cellText);
    return code && code->played;
}

QString markedText(const Table& events, const QString& cellText) {
    const auto code = MatchCodes::parse(cellText);
    if (!code)
        return cellText;
    const bool played = isPlayed(events, *code);
    // A text whose mark is already right goes back as it was typed, not respelled by
    // MatchCodes::text.
    if (played == code->played)
        return cellText;
    MatchCodes::MatchCode now = *code;
    now.played = played;
    return MatchCodes::text(now);
}

std::vector<Change> update(Table& sch, const Table& events, int firstRecord, int rows, int courts) {
    std::vector<Change> changes;
    // Cut to the table's last record: with firstRecord 300, 40 rows and 320 records, the loop ends
    // at record 319, grid row 19.
    const int lastRecord = std::min(firstRecord + rows, sch.rowCount() - 1);
    courts = std::min(courts, 100);
    for (int record = firstRecord + 1; record <= lastRecord; ++record)
        for (int c = 1; c <= courts; ++c) {
            const int field = Rows::schCourtField(c);
            if (sch.isEmpty(record, field))
                continue;
            const QVariant& cell = sch.value(record, field);
            // A text cell is read in place: every cell of both grids comes
            // here at each showing.
            const QString converted =
                cell.typeId() == QMetaType::QString ? QString() : cell.toString();
            // This may refer to the cell's own storage, so it must not be read after sch.set
            // below; the change is built from marked instead.
            const QString& text = cell.typeId() == QMetaType::QString
                                      ? *static_cast<const QString*>(cell.constData())
                                      : converted;
            const auto code = MatchCodes::parse(text);
            if (!code || isPlayed(events, *code) == code->played)
                continue;
            MatchCodes::MatchCode now = *code;
            now.played = !code->played;
            const QString marked = MatchCodes::text(now);
            if (marked == text)
                continue;
            sch.set(record, field, marked);
            changes.push_back({record - firstRecord, c, marked});
        }
    return changes;
}

} // namespace PlayedMarks
