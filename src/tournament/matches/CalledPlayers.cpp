#include "tournament/matches/CalledPlayers.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QSet>
#include <array>
#include <optional>
#include <vector>

namespace CalledPlayers {

namespace {

using Sides = std::array<CourtCalls::Side, 2>;

// The two sides of the knock-out match whose winner's box carries the
// court's mark for the slot.
std::optional<Sides> knockoutSides(const Table& events, int event, int court, bool now) {
    for (size_t p = 1; p < KoBracket::BoxRoundCodes.size(); ++p) {
        const int code = KoBracket::BoxRoundCodes[p];
        const int step = KoBracket::rowStep(code);
        for (int line = 0; line < KoBracket::Lines; line += step) {
            const int index = KoBracket::boxIndex(code, line);
            const QString text = KoBoxes::text(events, event, index);
            if (text.isEmpty() || (now ? !CourtMark::isNow(text) : !CourtMark::isNext(text)) ||
                CourtMark::courtOf(text) != court)
                continue;
            const std::optional<KoBracket::Match> m = KoBracket::matchInto(index);
            if (!m)
                continue;
            return Sides{CourtCalls::sideOf(events, event, m->code, m->firstLine),
                         CourtCalls::sideOf(events, event, m->code, m->secondLine)};
        }
    }
    return std::nullopt;
}

// The two sides of the round-robin match whose lines are called to the
// court for the slot, the first as the order of play names it (as the call
// wrote them on the court).
std::optional<Sides> roundRobinSides(const Table& events, int event, int court, bool now) {
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const RrSheetSettings settings = readRrSheet(events, event, sheet.number);
        if (!settings.inUse)
            continue;
        for (int position = 1; position <= Rows::RrPositions; ++position) {
            const int row = sheet.entryRow(position);
            if (!Cell::same(events.value(row, EV::RrPlayerState),
                            now ? StoredCodes::Playing : StoredCodes::ScheduledNext) ||
                events.toInt(row, now ? EV::RrCourtNow : EV::RrCourtNext) != court)
                continue;
            const int opponent = events.toInt(row, now ? EV::RrOpponentNow : EV::RrOpponentNext);
            if (!Rows::isRrPosition(opponent))
                continue;
            RrMatchOrder::Match m = RrMatchOrder::match(
                settings.entries, RrMatchOrder::matchNumber(settings.entries, position, opponent));
            if (m.first == 0)
                m = {position, opponent};
            return Sides{RrCalls::sideOf(events, event, sheet.number, m.first),
                         RrCalls::sideOf(events, event, sheet.number, m.second)};
        }
    }
    return std::nullopt;
}

// The sides of the match the draw holds called to the court for the slot.
std::optional<Sides> drawnSides(const Table& events, int event, int court, bool now) {
    if (event < 1 || event > Rows::MaxEvents || court <= 0)
        return std::nullopt;
    if (std::optional<Sides> ko = knockoutSides(events, event, court, now))
        return ko;
    return roundRobinSides(events, event, court, now);
}

// Whether the sides hold the names of the court's places, each place that
// holds a name; the sides first and second or, with `swapped`, the other
// way round.
bool namesAgree(const QString (&held)[4], const Sides& s, bool swapped) {
    const CourtCalls::Side& first = s[swapped ? 1 : 0];
    const CourtCalls::Side& second = s[swapped ? 0 : 1];
    const QString names[] = {first.name, first.partnerName, second.name, second.partnerName};
    for (int k = 0; k < 4; ++k)
        if (!held[k].isEmpty() && held[k] != names[k])
            return false;
    return true;
}

// The players of the draw's sides by place, in the order of the names the
// court's row holds; nothing when the names are not the sides'.
std::optional<CourtNamesakes::Places> drawnPlaces(const QString (&held)[4], const Sides& s) {
    for (const bool swapped : {false, true})
        if (namesAgree(held, s, swapped)) {
            const CourtCalls::Side& first = s[swapped ? 1 : 0];
            const CourtCalls::Side& second = s[swapped ? 0 : 1];
            return CourtNamesakes::Places{first.player, first.partner, second.player,
                                          second.partner};
        }
    return std::nullopt;
}

// The players called to each court and slot by status, with their names
// as the draws write them.
struct Called {
    QString name;
    int number = 0;
};
QHash<int, std::vector<Called>> calledByStatus(const Table& players) {
    QHash<int, std::vector<Called>> out;
    for (int r = 0; r < players.rowCount(); ++r) {
        // Most players are free: passed over without reading their code.
        if (players.holds(r, PD::PlayerStatus, StoredCodes::FreePlayerStatus))
            continue;
        const StoredCodes::PlayerStatus s =
            StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus));
        if (s.kind != StoredCodes::PlayerStatus::Next &&
            s.kind != StoredCodes::PlayerStatus::Playing)
            continue;
        out[CourtNamesakes::key(s.court, s.kind == StoredCodes::PlayerStatus::Playing)].push_back(
            {DrawRecords::entryName(players.text(r, PD::PlayersChristianName),
                                    players.text(r, PD::PlayersInitial),
                                    players.text(r, PD::PlayersSurnameName)),
             players.toInt(r, PD::PlayerNumber)});
    }
    return out;
}

} // namespace

CourtNamesakes courtNamesakes(const Table& players, const Table& events, const Table& entryFees) {
    QHash<int, CourtNamesakes::Places> places;
    QHash<int, std::vector<Called>> byStatus;
    bool statusRead = false;
    // Each court by its own row, the first that holds its number.
    QSet<int> courts;
    for (int row = 0; row < entryFees.rowCount(); ++row) {
        const int court = entryFees.toInt(row, EF::CourtNumber);
        if (court <= 0 || courts.contains(court))
            continue;
        courts.insert(court);
        for (const bool now : {true, false}) {
            const int firstField = now ? EF::OnCourtLine1 : EF::NextCourtLine1;
            QString held[4];
            for (int k = 0; k < 4; ++k)
                held[k] = entryFees.text(row, firstField + k);
            if (held[0].isEmpty() && held[2].isEmpty())
                continue;
            const int event = entryFees.toInt(row, now ? EF::OnCourtEvent : EF::NextCourtEvent);
            std::optional<CourtNamesakes::Places> found;
            if (const std::optional<Sides> sides = drawnSides(events, event, court, now))
                found = drawnPlaces(held, *sides);
            if (!found) {
                // A court row out of step with its draw: each name is the one
                // player called to the court under it, if there is one.
                if (!statusRead) {
                    byStatus = calledByStatus(players);
                    statusRead = true;
                }
                found = CourtNamesakes::Places{};
                const std::vector<Called> called = byStatus.value(CourtNamesakes::key(court, now));
                for (int k = 0; k < 4; ++k) {
                    int count = 0;
                    for (const Called& c : called)
                        if (!held[k].isEmpty() && c.name == held[k]) {
                            (*found)[static_cast<size_t>(k)] = c.number;
                            ++count;
                        }
                    if (count != 1)
                        (*found)[static_cast<size_t>(k)] = 0;
                }
            }
            places.insert(CourtNamesakes::key(court, now), *found);
        }
    }
    return CourtNamesakes(NamesakeMarks(players), std::move(places));
}

} // namespace CalledPlayers
