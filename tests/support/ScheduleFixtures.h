#pragma once

#include "platform/Database.h"
#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <utility>
#include <vector>

// Draws written into Events for the tests of the schedule compiler:
// round-robin sheets with their players and results, and knock-out draws
// with their first round's players and winners, as the compiler reads them.
namespace ScheduleFixtures {

// Sheet s of a round-robin event with `entries` entries: the entry in
// position p is player 100 e + 10 s + p (no partner), the pairs given have
// results, and the matches still to play are counted.
inline void rrSheet(Session& session, int event, int sheet, int entries,
                    const std::vector<std::pair<int, int>>& results = {}) {
    Table& ev = session.events();
    TransactionGuard tx(session.db);
    const int top = Rows::rrSheetRow(event, sheet);
    ev.set(top, EV::RrSheetUsed, 1);
    ev.set(top, EV::RrSheetEntries, entries);
    for (int p = 1; p <= entries; ++p) {
        ev.set(Rows::rrEntryRow(event, sheet, p), EV::RrPlayerNumber, 100 * event + 10 * sheet + p);
        ev.set(Rows::rrEntryRow(event, sheet, p), EV::RrPartnerNumber, 0);
    }
    for (const auto& [a, b] : results) {
        ev.set(Rows::rrEntryRow(event, sheet, a), Rows::rrGamesField(b), 6);
        ev.set(Rows::rrEntryRow(event, sheet, b), Rows::rrGamesField(a), 2);
    }
    ev.set(top, EV::RrSheetToPlay,
           RrMatchOrder::matchCount(entries) - static_cast<int>(results.size()));
    tx.commit();
}

// The first box of match m of knock-out round k is on block line 2^k (m - 1).
inline int koFirstLine(int round, int match) {
    return (1 << round) * (match - 1);
}
inline int koPlayerField(int round) {
    return Rows::koGroupBase(KoBracket::codeOf(round)) + EV::KoPlayerNumber;
}

// A knock-out draw whose first round is `first` (4 for a draw of 8): every
// box of that round holds a player, 100 e + the box's number from 1; the
// matches given as (round, match) have their winner (the first box's
// player) in the next round's box.
inline void koDraw(Session& session, int event, int first,
                   const std::vector<std::pair<int, int>>& played = {}) {
    Table& ev = session.events();
    TransactionGuard tx(session.db);
    ev.set(Rows::koBlockRow(event), EV::KoDrawMade, 1);
    const int matches = KoBracket::matchesIn(first);
    for (int m = 1; m <= matches; ++m) {
        const int line = koFirstLine(first, m);
        ev.set(Rows::koLineRow(event, line), koPlayerField(first), 100 * event + 2 * m - 1);
        ev.set(Rows::koLineRow(event, line + (1 << (first - 1))), koPlayerField(first),
               100 * event + 2 * m);
    }
    for (const auto& [round, m] : played) {
        const int line = koFirstLine(round, m);
        const int winner = ev.toInt(Rows::koLineRow(event, line), koPlayerField(round));
        ev.set(Rows::koLineRow(event, line), koPlayerField(round + 1), winner);
    }
    tx.commit();
}

// The matches still to play of an event, stored as the draws' colouring
// stores them: on every sheet in use of a round-robin event, on the block
// of a knock-out event.
inline void storeToPlay(Session& session, int event, bool knockout) {
    Table& ev = session.events();
    if (knockout) {
        ev.set(Rows::koBlockRow(event), EV::KoToPlay,
               static_cast<int>(Placement::knockoutMatches(ev, event).size()));
        return;
    }
    int total = 0;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        total += ev.toInt(sheet.firstRow(), EV::RrSheetToPlay);
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        if (ev.toInt(sheet.firstRow(), EV::RrSheetUsed) == 1)
            ev.set(sheet.firstRow(), EV::RrEventToPlay, total);
}

// The matches of the automatic grid as the schedule table holds them, slot
// by slot and court by court; a cell whose texts are no codes is left out.
inline std::vector<Placement::PlacedMatch> storedGrid(const Table& sch) {
    std::vector<Placement::PlacedMatch> out;
    for (int r = 1; r <= Placement::LastRow; ++r)
        for (int c = 1; c <= Placement::MaxCourts; ++c) {
            const auto code = MatchCodes::parse(sch.text(r, Rows::schCourtField(c)));
            const auto players = MatchCodes::parsePlayers(sch.text(r, Rows::schPlayersField(c)));
            if (code && players)
                out.push_back({r, c, *code, *players});
        }
    return out;
}

// A list row of an event as the scheduling list holds it.
inline std::array<int, SchedulingList::ListColumns> listRow(const Session& session, int event,
                                                            bool knockout) {
    std::array<int, SchedulingList::ListColumns> row{};
    row[SchedulingList::EventColumn] = event;
    row[SchedulingList::DrawTypeColumn] = knockout ? 1 : 0;
    row[SchedulingList::SheetsColumn] =
        knockout ? 0 : SchedulingList::sheetCode(session.events(), event, true);
    return row;
}

} // namespace ScheduleFixtures
