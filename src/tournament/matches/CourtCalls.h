#pragma once

#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/KoBracket.h"

#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class Session;
class Table;

// Calling a knock-out match to a court, to play next or now, and taking the
// call back. A call is written in three places: each player's status code,
// the court's row of EntryFees (its next or its on-court match), and the
// court mark in the match's empty winner's box. Taking a call back undoes
// the three, and taking back a match playing now moves the court's next
// match up.
//
// The writing functions set cells with Table::set and throw on failure; the
// caller runs each call or deletion as one guarded action.
namespace CourtCalls {

enum class Slot { Next, Now };

// Where a match is called: to play next or now, on a court.
struct CalledTo {
    Slot slot = Slot::Next;
    int court = 0;
};

// The courts free for a call: every court whose row holds no match called
// next (for a call next) or on court (for a call now), in the order of
// `queryRows` (the session's courts query, by court number). Only courts 1
// to 100 that have a box are listed (LayoutRows::courtHasBox); each court
// is listed once, by its own row (the first that holds its number).
std::vector<int> freeCourts(const Table& entryFees, const std::vector<int>& queryRows, Slot slot);

// The court list's item of a court: "Court No  " and its number.
QString courtItem(int court);

// One side of a knock-out match as the draw holds it.
struct Side {
    int player = 0;
    int partner = 0; // 0 without a partner, -1 for a missing member
    QString name;
    QString partnerName; // "" in singles
};
Side sideOf(const Table& events, int event, int roundCode, int line);
// The side as it is shown: each name with its player's namesake mark.
Side shownSide(const Side& side, const NamesakeMarks& namesakes);

struct KoCall {
    int event = 0;
    KoBracket::Match match;
    Slot slot = Slot::Next;
    int court = 0;
};

struct Refusal {
    QString title;
    QString text;
};

// One player of a match called to a court, with the name the refusals use.
struct Member {
    int number = 0;
    QString name;
};
// The players of a match's two sides; no partner (0) and a missing member
// (-1) are left out.
std::vector<Member> membersOf(const Side& first, const Side& second);

// Why a court cannot take a call for the slot: no court chosen, a court that
// no row holds, or one whose slot holds a match already.
std::optional<Refusal> courtRefusal(const Table& entryFees, int court, Slot slot);
// Why players cannot be called: the first of them who is on or called to a
// court, or whose status is not free.
std::optional<Refusal> busyRefusal(const Table& players, const std::vector<Member>& members);

// Writes a call of any draw's match: each player's status (called next or
// playing, the event, the court), and the court's next or on-court fields
// with the two sides (a call now starting at `now` with 0 minutes). Throws
// when no row holds the court.
void writeCall(Table& players, Table& entryFees, int event, Slot slot, int court, const Side& first,
               const Side& second, const QTime& now);

// Frees the players whose status names the call (its slot, the event and the
// court; any court when the call names none); a player on another court or
// in another event is left alone.
void freeCalled(Table& players, const std::vector<Member>& members, int event,
                const CalledTo& call);

// Why the call cannot be made now, read from the tables: no court chosen, a
// court that has no box or that is taken for the call's slot, a match that
// has a winner or a call already or lacks an entry, or a player who is on or
// called to a court. Nothing when it can be made.
std::optional<Refusal> refusal(const Session& session, const KoCall& call);

// Writes the call: each player's status (called next or playing, the event,
// the court), the court's next or on-court fields with the two sides (a call
// now starting at `now` with 0 minutes), and the court mark in the winner's
// box.
void commit(Session& session, const KoCall& call, const QTime& now);

// The court and slot of the call whose mark a winner's box holds; nothing
// when the box holds no court mark.
std::optional<CalledTo> calledTo(const QString& winnerText);

// Takes back the call of the match that feeds a winner's box, as its court
// mark names it: the players called to that court by this call are free
// again, the court's next or on-court fields are emptied, the mark is
// removed, and when the match was playing the court's next match moves up
// (playing from `now`). False, with nothing changed, when the box holds no
// court mark.
bool takeBack(Session& session, int event, const KoBracket::Match& match, const QTime& now);

} // namespace CourtCalls
