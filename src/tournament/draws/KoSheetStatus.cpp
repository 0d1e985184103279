/*
 * Works out the look of the boxes of a knock-out sheet and counts the matches still to play, from
 * the stored draw and the players' records, changing neither. koSheetStatus finds the draw's first
 * round, then walks round by round and line by line; a box takes its look from a court mark in its
 * name field, or else from singlesLook or pairLook, which both fetch players through lookUp. Looks
 * are stored by the geometry's box positions, so a box of the draw that the sheet does not lay out
 * still counts towards toPlay but leaves no look.
 */
#include "tournament/draws/KoSheetStatus.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

namespace {

// A player found by number, with the two things the colouring reads.
struct Found {
    // False when the number has no row; the other two fields then keep their defaults and say
    // nothing about a player.
    bool exists = false;
    PlayerState state;
    bool checkedIn = false;
};

Found lookUp(const PlayerIndex& players, int number) {
    Found f;
    const int row = players.rowOf(number);
    if (row < 0)
        return f;
    f.exists = true;
    f.state = playerStateOf(players.players().value(row, PD::PlayerStatus));
    f.checkedIn = Cell::same(players.players().value(row, PD::CheckedIn), 1);
    return f;
}

// Begins with a space because the caller puts the subject in front: "At Least One Player" becomes
// "At Least One Player is ON, Event 3 Court 5". Any kind but Next reads as ON, so test with
// onOrCalled first; courtStatus has the same precondition.
QString onCourt(const PlayerState& s) {
    return (s.kind == PlayerState::Next ? QStringLiteral(" is Sheduled next, Event ")
                                        : QStringLiteral(" is ON, Event ")) +
           QStringLiteral("%1 Court %2").arg(s.event).arg(s.court);
}

DrawStatus courtStatus(const PlayerState& s) {
    return s.kind == PlayerState::Next ? DrawStatus::Next : DrawStatus::Playing;
}

bool onOrCalled(const Found& f) {
    return f.exists && (f.state.kind == PlayerState::Next || f.state.kind == PlayerState::Playing);
}

// The tooltip of a player on or called to a court names him, with his
// namesake mark.
KoBoxLook singlesLook(const PlayerIndex& players, int number, const QString& name) {
    const Found p = lookUp(players, number);
    KoBoxLook look;
    if (!p.exists)
        return look;
    if (onOrCalled(p)) {
        look.status = courtStatus(p.state);
        look.readOnly = true;
        look.toolTip = players.namesakes().withMark(name, number) + onCourt(p.state);
    } else if (p.state.kind == PlayerState::Free) {
        look.status = p.checkedIn ? DrawStatus::Available : DrawStatus::Unavailable;
        look.toolTip = p.checkedIn ? QStringLiteral("Player is available")
                                   : QStringLiteral("Player is unavailable");
    }
    return look;
}

// The box takes the partner's finding over the first player's, but readOnly is set and never
// cleared here: a first player on court with a free partner ends as Unavailable and still
// read-only.
KoBoxLook pairLook(const PlayerIndex& players, int player, int partner) {
    const QString unavailable = QStringLiteral("One or Both Players are unavailable");
    KoBoxLook look;
    if (player <= 0 || partner <= 0) {
        look.status = DrawStatus::Unavailable;
        look.toolTip = unavailable;
        return look;
    }
    auto onCourtLook = [&](const Found& f) {
        look.status = courtStatus(f.state);
        look.readOnly = true;
        look.toolTip = QStringLiteral("At Least One Player") + onCourt(f.state);
    };
    auto unavailableLook = [&] {
        look.status = DrawStatus::Unavailable;
        look.toolTip = unavailable;
    };
    // The first player, then the partner, whose finding stands where both
    // set the box.
    bool firstAvailable = false;
    const Found first = lookUp(players, player);
    if (onOrCalled(first))
        onCourtLook(first);
    else if (first.exists && first.state.kind == PlayerState::Free) {
        if (first.checkedIn)
            firstAvailable = true;
        else
            unavailableLook();
    }
    const Found second = lookUp(players, partner);
    if (onOrCalled(second))
        onCourtLook(second);
    else if (second.exists && second.state.kind == PlayerState::Free) {
        // firstAvailable is needed as well, so a checked-in partner beside a first player who is
        // unknown, on court or not checked in gives Unavailable.
        if (second.checkedIn && firstAvailable) {
            look.status = DrawStatus::Available;
            look.toolTip = QStringLiteral("Both Players are available");
        } else {
            unavailableLook();
        }
    }
    return look;
}

} // namespace

KoSheetStatus koSheetStatus(const Table& events, const PlayerIndex& players, int event,
                            const KoSheetGeometry& sheet) {
    KoSheetStatus out;
    // Sized before the early return below, so a block without a draw still yields one default look
    // per box.
    out.boxes.resize(sheet.boxes.size());
    const int top = Rows::koBlockRow(event);
    const bool pairs = events.toInt(top, EV::KoKind) != 0;

    // The first round coloured, by the row step of the draw's first round.
    const int step = events.toInt(top, EV::KoFirstRoundStep);
    int first = -1;
    for (int code : KoBracket::MatchRoundCodes)
        if (step == KoBracket::rowStep(code))
            first = KoBracket::roundOf(code);
    if (first < 0)
        return out;

    for (int round = first; round <= KoBracket::FinalRound; ++round) {
        const int code = KoBracket::codeOf(round);
        const int base = Rows::koGroupBase(code);
        const bool later = round > first;
        for (int line = 0; line < KoBracket::Lines; line += KoBracket::rowStep(code)) {
            const int row = top + line;
            const QString name = events.text(row, base + EV::KoEntryName);
            // -1 when this sheet does not show the box; the loop goes on regardless, because the
            // count covers the whole draw.
            const int position = sheet.boxPosition(KoBracket::boxIndex(code, line));
            KoBoxLook look;
            // An empty box, or one whose match is called to a court, waits on
            // the match of the round before.
            const bool next = CourtMark::isNext(name);
            const bool now = !next && CourtMark::isNow(name);
            if (name.isEmpty() || next || now) {
                // A box of the first round has no match before it. With 4 boxes in the first round
                // and nothing played, the 2 boxes of the next round and the empty champion's box
                // give 3 matches.
                if (later)
                    ++out.toPlay;
                if (next || now) {
                    look.status = next ? DrawStatus::Next : DrawStatus::Playing;
                    look.readOnly = true;
                }
            } else if (pairs) {
                look = pairLook(players, events.toInt(row, base + EV::KoPlayerNumber),
                                events.toInt(row, base + EV::KoPartnerNumber));
            } else {
                look = singlesLook(players, events.toInt(row, base + EV::KoPlayerNumber), name);
            }
            if (position >= 0)
                out.boxes[static_cast<size_t>(position)] = look;
        }
    }

    if (events.isEmpty(top, EV::KoChampionName)) {
        ++out.toPlay;
    } else {
        // Drops what the loop counted, so boxes left empty in a decided draw do not show as
        // matches to play.
        out.toPlay = 0;
        const int champion = sheet.boxPosition(KoBracket::ChampionIndex);
        if (champion >= 0)
            out.boxes[static_cast<size_t>(champion)].status = DrawStatus::Played;
    }
    return out;
}
