#pragma once

#include <QString>
#include <QVariant>

// The codes stored in the file that the draws, the players' records and the
// courts share, each defined here once.
namespace StoredCodes {

// The entry of the club, state and country lists that means none: row 0 of
// each list, and what a player without one holds.
inline const QString NoListEntry = QStringLiteral("--------");

// The state of an entry in a draw (a round-robin row's player and partner
// states; each digit of a knock-out box's entry state).
enum DrawState : int {
    ScheduledNext = 0,
    Playing = 1,
    Unavailable = 2, // not checked in, or no partner
    Available = 4,   // checked in and free
};

// A knock-out box's entry state: the player's digit, then the partner's.
QString koEntryState(DrawState player, DrawState partner);
// The entry state of an empty knock-out box, and of one whose players are
// both unavailable.
inline const QString UnavailableKoEntryState = QStringLiteral("22");

// A player's status code: 400000 for a free player; otherwise a state digit
// (0 called next, 1 playing), the event in two digits and the court in three.
constexpr int FreePlayerStatus = 400000;

struct PlayerStatus {
    enum Kind { Free, Next, Playing, Other };
    Kind kind = Other;
    int event = 0;
    int court = 0;
};
// Reads a stored status code; a code shorter than six characters, or with
// another first digit, is Other.
PlayerStatus playerStatusOf(const QVariant& stored);
// True when the stored status is empty or the free player's.
bool isFree(const QVariant& stored);
// The code of a player called to a court: next (or playing), in the event, on
// the court ("005003" for next in event 5 on court 3).
QString playerStatusCode(bool playing, int event, int court);

} // namespace StoredCodes
