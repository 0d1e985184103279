#include "tournament/players/DayReset.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/RowWrites.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/StoredCodes.h"

#include <array>
#include <numeric>
#include <vector>

namespace {

// Empties a cell; one already empty is not written again (most history
// slots and court lines are empty at the end of a day).
void empty(Table& table, int row, int field) {
    if (!table.isEmpty(row, field))
        table.set(row, field, QStringLiteral(""));
}

// Whether a name cell shows a court mark: ">> Next" or ">> Now" in its text.
// A name is searched where it is held, without a copy.
bool showsCourtMark(const Table& table, int row, int field) {
    if (table.isEmpty(row, field))
        return false;
    const auto marked = [](QStringView name) {
        // Most names hold no '>' at all: one look for it settles them.
        if (!name.contains(u'>'))
            return false;
        return name.contains(QLatin1String(">> Next")) || name.contains(QLatin1String(">> Now"));
    };
    const QVariant& v = table.value(row, field);
    if (v.typeId() == QMetaType::QString)
        return marked(*static_cast<const QString*>(v.constData()));
    return marked(Cell::text(v));
}

} // namespace

void resetForNewDay(Session& session, const QDate& today) {
    Table& ev = session.events();
    Table& ef = session.entryFees();
    Table& players = session.players();
    const int rows = ev.rowCount();
    // The draws' cells are gathered and written row by row: a row holds
    // several rounds and the round-robin fields.
    RowWrites draws;

    // The knock-out rounds, each walked at its row step over all blocks.
    int pass = 0;
    // The reserved fields are 0 in nearly every row already: only the
    // others are gathered.
    std::array<QVariant, 4> reservedZero;
    for (int f = EV::KoReserved; f <= EV::KoReserved + 3; ++f)
        reservedZero[static_cast<size_t>(f - EV::KoReserved)] =
            Table::normalise(ev.columns()[static_cast<size_t>(f)].affinity, 0);
    for (int code : KoBracket::BoxRoundCodes) {
        const int base = Rows::koGroupBase(code);
        const int step = KoBracket::rowStep(code);
        for (int r = 0; r < rows; r += step) {
            if (showsCourtMark(ev, r, base + EV::KoEntryName))
                draws.add(r, base + EV::KoEntryName, QStringLiteral(""));
            if (pass == 0 && !ev.isEmpty(r, EV::KoReserved))
                for (int f = EV::KoReserved; f <= EV::KoReserved + 3; ++f)
                    if (!ev.holdsStored(r, f,
                                        reservedZero[static_cast<size_t>(f - EV::KoReserved)]))
                        draws.add(r, f, 0);
            if (code != KoBracket::Champion && !ev.isEmpty(r, base + EV::KoEntryState))
                draws.add(r, base + EV::KoEntryState, StoredCodes::UnavailableKoEntryState);
        }
        ++pass;
    }

    ef.set(Rows::Settings, EF::LastUseDate, Dates::format(today));

    // One statement for every player.
    std::vector<int> emptied(31, PD::CheckInTime);
    std::iota(emptied.begin(), emptied.begin() + 30, int{PD::MatchTime1});
    players.setEveryRow({{PD::PlayerStatus, StoredCodes::FreePlayerStatus},
                         {PD::CheckedIn, 0},
                         {PD::TimeAvailable, PlayerRecords::DefaultTimeAvailable}},
                        emptied);

    for (const Rows::EventSheet& sheet : Rows::everyRrSheet()) {
        if (ev.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int r = sheet.entryRow(p);
            draws.add(r, EV::RrPlayerState, StoredCodes::Unavailable);
            draws.add(r, EV::RrPartnerState, StoredCodes::Unavailable);
            draws.add(r, EV::RrCourtNow, 0);
            draws.add(r, EV::RrCourtNext, 0);
            draws.add(r, EV::RrOpponentNext, 0);
            draws.add(r, EV::RrOpponentNow, 0);
        }
    }
    draws.writeTo(ev);

    // Every court row, whatever its place in the layout.
    for (int r = 0; r < ef.rowCount(); ++r) {
        empty(ef, r, EF::OnCourtEvent);
        for (int f = EF::NextCourtEvent; f <= EF::NextCourtPartner2; ++f)
            empty(ef, r, f);
    }
}
