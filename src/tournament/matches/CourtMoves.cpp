/*
 * Empties one half of a court's row, builds the texts of the court marks, and moves a court's next
 * match up to playing. For the move, the draw and the players' statuses are changed first, by the
 * round-robin or the knock-out search, and the court's row follows only if one of them found a
 * match. The row's on-court half is overwritten in that step, so the match that was there must be
 * dealt with before moveNextUp is called.
 */
#include "tournament/matches/CourtMoves.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <algorithm>
#include <vector>

namespace CourtMoves {

namespace {

// Entry k here and entry k of NextFields are the same cell of the two halves, with the event at 0
// and the names at 1 to 4; moveCourtRowUp copies by that pairing. Start time and minutes are not
// in the list, so clearNow keeps them.
constexpr int NowFields[] = {EF::OnCourtEvent, EF::OnCourtLine1, EF::OnCourtPartner1,
                             EF::OnCourtLine2, EF::OnCourtPartner2};
constexpr int NextFields[] = {EF::NextCourtEvent, EF::NextCourtLine1, EF::NextCourtPartner1,
                              EF::NextCourtLine2, EF::NextCourtPartner2};

void clear(Table& entryFees, int court, const int (&fields)[5]) {
    // A court that no row holds is passed over in silence, unlike in CourtCalls::writeCall, which
    // throws.
    const int row = Rows::courtRow(entryFees, court);
    if (row < 0)
        return;
    for (int f : fields)
        entryFees.set(row, f, QStringLiteral(""));
}

// A player called next becomes playing in the match's event, on its court.
void markPlaying(Table& players, int row, int event, int court) {
    players.set(row, PD::PlayerStatus, StoredCodes::playerStatusCode(true, event, court));
}

bool missing(int number) {
    return number == 0 || number == -1;
}

// One entry line of a round-robin sheet moved from called next to playing; a
// partner of a singles line, or one missing from a pair, stays unavailable.
void entryPlaying(Table& events, int row, int sheetKind) {
    const bool noPartner = sheetKind == 0 || missing(events.toInt(row, EV::RrPartnerNumber));
    events.set(row, EV::RrPartnerState,
               noPartner ? StoredCodes::Unavailable : StoredCodes::Playing);
    // Each next value is copied before it is set to 0. A line with next court 3 and next opponent
    // 5 ends with 3 and 5 as its current ones and 0 in both next fields.
    events.set(row, EV::RrCourtNow, events.value(row, EV::RrCourtNext));
    events.set(row, EV::RrCourtNext, 0);
    events.set(row, EV::RrOpponentNow, events.value(row, EV::RrOpponentNext));
    events.set(row, EV::RrOpponentNext, 0);
    events.set(row, EV::RrPlayerState, StoredCodes::Playing);
}

// The first line called next to the court settles the search: it and its opponent's line are moved
// together and the method returns. False means that no used sheet has such a line.
bool moveRoundRobinUp(Table& events, Table& players, const PlayerIndex& index, int court) {
    for (const Rows::EventSheet& sheet : Rows::everyRrSheet()) {
        if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        for (int position = 1; position <= Rows::RrPositions; ++position) {
            const int a = sheet.entryRow(position);
            if (!Cell::same(events.value(a, EV::RrCourtNext), court))
                continue;
            // The players become playing in the sheet's event, on the court.
            const int event = Rows::eventOfRrRow(a);
            const int kind = events.toInt(sheet.firstRow(), EV::RrSheetKind);
            // The opponent must be read before entryPlaying runs on this line, because that sets
            // the field to 0 and the other line could no longer be found.
            const int opponent = events.toInt(a, EV::RrOpponentNext);
            std::vector<int> numbers = {events.toInt(a, EV::RrPlayerNumber),
                                        events.toInt(a, EV::RrPartnerNumber)};
            entryPlaying(events, a, kind);
            // An opponent outside the sheet's eight positions is not followed.
            if (Rows::isRrPosition(opponent)) {
                const int b = sheet.entryRow(opponent);
                numbers.push_back(events.toInt(b, EV::RrPlayerNumber));
                numbers.push_back(events.toInt(b, EV::RrPartnerNumber));
                entryPlaying(events, b, kind);
            }
            for (int n : numbers) {
                // Partner numbers are collected unchecked, so 0 and -1 are dropped here; a number
                // without a record is skipped as well.
                const int row = missing(n) ? -1 : index.rowOf(n);
                if (row >= 0)
                    markPlaying(players, row, event, court);
            }
            return true;
        }
    }
    return false;
}

// Starts from the statuses, as only the court is known: the players called next to it give the
// event and the numbers to look for in the draw. Once such a player is found the result is true
// even if no mark is changed, so the court's row still moves up.
bool moveKnockoutUp(Table& events, Table& players, int court) {
    std::vector<int> numbers;
    int event = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        const StoredCodes::PlayerStatus s =
            StoredCodes::playerStatusOf(players.value(r, PD::PlayerStatus));
        if (s.kind != StoredCodes::PlayerStatus::Next || s.court != court)
            continue;
        numbers.push_back(players.toInt(r, PD::PlayerNumber));
        markPlaying(players, r, s.event, court);
        // The players of one call were given the same code, so whichever is read last gives the
        // event for the search below.
        event = s.event;
    }
    if (numbers.empty())
        return false;
    if (event < 1 || event > Rows::MaxEvents)
        return true;
    const int block = Rows::koBlockRow(event);
    for (int code : KoBracket::MatchRoundCodes) {
        const int base = Rows::koGroupBase(code);
        // The winner's box stands on the first entry's line.
        const int markField = Rows::koGroupBase(KoBracket::nextRoundCode(code)) + EV::KoEntryName;
        for (int line = 0; line < KoBracket::Lines; ++line) {
            const QVariant& player = events.value(block + line, base + EV::KoPlayerNumber);
            if (Cell::isEmpty(player) ||
                std::find(numbers.begin(), numbers.end(), Cell::toInt(player)) == numbers.end())
                continue;
            // A player's number can stand in several rounds. The round called is the one whose
            // winner's box still says next; an earlier round's box, holding a winner's name, is
            // passed over, and so is a second entry's line, which does not have the box.
            if (!events.text(block + line, markField).contains(QLatin1String(">> Next")))
                continue;
            events.set(block + line, markField, nowMark(court));
            return true;
        }
    }
    return true;
}

void moveCourtRowUp(Table& entryFees, int court, const QTime& now) {
    const int row = Rows::courtRow(entryFees, court);
    if (row < 0)
        return;
    entryFees.set(row, EF::OnCourtEvent, entryFees.value(row, EF::NextCourtEvent));
    entryFees.set(row, EF::NextCourtEvent, QStringLiteral(""));
    // The match counts as starting now, not when it was called next, so its minutes begin again at
    // 0.
    entryFees.set(row, EF::OnCourtStartTime, Dates::formatTime(now));
    entryFees.set(row, EF::OnCourtMinutes, 0);
    // Starts at 1 because the event, entry 0 of both lists, has been moved above.
    for (int k = 1; k < 5; ++k) {
        entryFees.set(row, NowFields[k], entryFees.value(row, NextFields[k]));
        entryFees.set(row, NextFields[k], QStringLiteral(""));
    }
}

} // namespace

void clearNow(Table& entryFees, int court) {
    clear(entryFees, court, NowFields);
}

void clearNext(Table& entryFees, int court) {
    clear(entryFees, court, NextFields);
}

QString nowMark(int court) {
    return QStringLiteral(">> Now on Court No. ") + QString::number(court);
}

// moveKnockoutUp looks for the opening ">> Next" of this text, so a change to it has to be made
// there too. For court 4 the mark reads ">> Next on Court No. 4".
QString nextMark(int court) {
    return QStringLiteral(">> Next on Court No. ") + QString::number(court);
}

MovedUp moveNextUp(Table& events, Table& players, Table& entryFees, int court, const QTime& now) {
    const PlayerIndex index(players);
    MovedUp moved = MovedUp::Nothing;
    // The round-robin search must come first. moveKnockoutUp takes every player whose status is
    // next on this court, whatever the draw, so run first it would claim a round-robin match and
    // leave its sheet lines as they were.
    if (moveRoundRobinUp(events, players, index, court))
        moved = MovedUp::RoundRobin;
    else if (moveKnockoutUp(events, players, court))
        moved = MovedUp::Knockout;
    // With nothing called next the row is not touched; copying then would blank the on-court half
    // and restart its time.
    if (moved != MovedUp::Nothing)
        moveCourtRowUp(entryFees, court, now);
    return moved;
}

} // namespace CourtMoves
