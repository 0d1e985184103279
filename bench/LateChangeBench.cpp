#include "LateChangeBench.h"

#include "platform/ActionTransaction.h"
#include "platform/Database.h"
#include "shell/App.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 15;

double medianOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Joining a partner: a men's doubles knock-out event (not event 1, whose
// draw the other benchmarks use) gets a draw of 16 members standing alone,
// each in the round of 32 and, advanced, in the round of 16, with as many
// entrants left out of the draw; each run joins one of those to one member.
bool benchJoin(App& app) {
    Session& s = app.session;
    Table& events = s.events();
    Table& players = s.players();
    const Table& fees = s.entryFees();
    int event = 0;
    for (int e = 2; e <= Rows::MaxEvents && event == 0; ++e)
        if (EventCategories::categoryOf(fees, e) == EventCategories::MensDoubles &&
            s.settings().eventIsKnockout(e))
            event = e;
    std::vector<int> rows;
    for (int r = 0; r < players.rowCount() && rows.size() < 2 * Runs + 2; ++r)
        for (int slot = 1; slot <= 6; ++slot)
            if (players.holds(r, Rows::enteredEventField(slot), event) &&
                players.holds(r, PD::PlayersSex, 0)) {
                rows.push_back(r);
                break;
            }
    if (event == 0 || rows.size() < 2 * Runs) {
        std::printf("error: no men's doubles knock-out event to join partners in\n");
        return false;
    }
    {
        TransactionGuard tx(s.db);
        DrawRecords::clearKnockout(events, event);
        const int top = Rows::koBlockRow(event);
        events.set(top, EV::KoDrawMade, 1);
        events.set(top, EV::KoSheetCode, 3);
        events.set(top, EV::KoFirstRoundStep, 2);
        events.set(top, EV::KoKind, DrawRecords::Doubles);
        events.set(top, EV::KoEntries, Runs);
        // The event keeps matches to play, so that the draws window lists it.
        events.set(top, EV::KoToPlay, Runs);
        for (int k = 0; k < Runs; ++k) {
            for (int r : {rows[static_cast<size_t>(2 * k)], rows[static_cast<size_t>(2 * k + 1)]})
                players.set(r, PD::DoublesPartner, 0);
            const DrawRecords::Entry alone{
                DrawRecords::memberOf(players, rows[static_cast<size_t>(2 * k)]),
                DrawRecords::missingPartner()};
            DrawRecords::writeKnockoutBox(events, event, 3, 4 * k, alone, QString());
            DrawRecords::writeKnockoutBox(events, event, 1, 4 * k, alone, QStringLiteral("6-2"));
        }
        tx.commit();
    }
    std::vector<double> times;
    for (int k = 0; k < Runs; ++k) {
        const int present = players.toInt(rows[static_cast<size_t>(2 * k)], PD::PlayerNumber);
        const int joining = players.toInt(rows[static_cast<size_t>(2 * k + 1)], PD::PlayerNumber);
        const PartnerJoin::Join join{event, true, present, joining};
        QElapsedTimer t;
        t.start();
        const bool joined = !ActionTransaction::run(&s.db, [&] {
                                 if (PartnerJoin::refusal(s, join))
                                     throw std::runtime_error("refused");
                                 LateChangeActions::joinPartner(s, join);
                             }).has_value();
        times.push_back(t.nsecsElapsed() / 1e6);
        const int row = Rows::koLineRow(event, 4 * k);
        if (!joined || events.toInt(row, Rows::koGroupBase(1) + EV::KoPartnerNumber) != joining ||
            events.toInt(row, Rows::koGroupBase(3) + EV::KoPartnerNumber) != joining) {
            std::printf("error: the partner was not joined\n");
            return false;
        }
    }
    std::printf("join_partner: %.2f ms\n", medianOf(times));
    return true;
}

// Removing position 1 of a full sheet with results: the last round-robin
// events' sheets of eight get every result but position 1's; each run
// takes position 1 out of one of them.
bool benchRemoval(App& app) {
    Session& s = app.session;
    Table& events = s.events();
    std::vector<std::pair<int, int>> sheets;
    for (int e = Rows::MaxEvents; e > 2 && sheets.size() < Runs; --e) {
        if (s.settings().eventIsKnockout(e))
            continue;
        for (int sheet = 1; sheet <= Rows::RrSheets && sheets.size() < Runs; ++sheet)
            if (events.toInt(Rows::rrSheetRow(e, sheet), EV::RrSheetEntries) == 8)
                sheets.push_back({e, sheet});
    }
    if (sheets.size() < Runs) {
        std::printf("error: too few full round-robin sheets\n");
        return false;
    }
    {
        TransactionGuard tx(s.db);
        for (auto [e, sheet] : sheets)
            for (int r = 2; r <= Rows::RrPositions; ++r)
                for (int c = 2; c <= Rows::RrPositions; ++c)
                    if (r != c)
                        events.set(Rows::rrEntryRow(e, sheet, r), Rows::rrGamesField(c),
                                   QString::number(r < c ? 6 : 3));
        tx.commit();
    }
    std::vector<double> times;
    for (const auto& [sheetEvent, sheetNumber] : sheets) {
        // Named apart: the action below takes them by reference, which a
        // structured binding cannot be taken by (Clang).
        const int e = sheetEvent;
        const int sheet = sheetNumber;
        const int second = events.toInt(Rows::rrEntryRow(e, sheet, 2), EV::RrPlayerNumber);
        const int first = events.toInt(Rows::rrEntryRow(e, sheet, 1), EV::RrPlayerNumber);
        QElapsedTimer t;
        t.start();
        const bool removed = !ActionTransaction::run(&s.db, [&] {
                                  if (RrEntryChanges::deleteRefusal(s, e, sheet, 1, first, false))
                                      throw std::runtime_error("refused");
                                  LateChangeActions::removeRrEntry(s, e, sheet, 1);
                              }).has_value();
        times.push_back(t.nsecsElapsed() / 1e6);
        if (!removed || events.toInt(Rows::rrEntryRow(e, sheet, 1), EV::RrPlayerNumber) != second ||
            events.text(Rows::rrEntryRow(e, sheet, 1), Rows::rrGamesField(2)) != "6") {
            std::printf("error: the round-robin entry was not removed\n");
            return false;
        }
    }
    std::printf("remove_rr_entry: %.2f ms\n", medianOf(times));
    return true;
}

} // namespace

// The same written action with one cell: what committing to the file costs
// any action on this machine.
void benchOneCellAction(App& app) {
    Session& s = app.session;
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        ActionTransaction::run(&s.db, [&] { s.players().set(0, PD::PairListed, run % 2); });
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("one_cell_action: %.2f ms\n", medianOf(times));
}

bool benchLateChanges(App& app) {
    benchOneCellAction(app);
    const bool joined = benchJoin(app);
    std::fflush(stdout);
    const bool removed = benchRemoval(app);
    std::fflush(stdout);
    return joined && removed;
}
