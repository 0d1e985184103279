#pragma once

#include "tournament/courts/CourtNamesakes.h"

#include <QString>
#include <QVariant>

class Table;

// What a court box shows of its court, read from the court's row of
// EntryFees: the court's number, the match on it now with its minutes on
// court and its players, and the match called next with its players.
struct CourtStatus {
    QString court;          // "Court    12"
    QString onCourt;        // "Event 3 ON 12 Min" or "No Event (ON)"
    QString onCourtTip;     // the event's name
    QString onPlayers;      // one side or partner a line; empty: hidden
    QString onPlayersTip;   // the match on one line with its start time
    QString next;           // "Event No 5 (NEXT)" or "No Event (NEXT)"
    QString nextTip;        // the event's name
    QString nextPlayers;    // as onPlayers
    QString nextPlayersTip; // the match on one line

    // The status of the court whose row this is; the players' names with
    // their namesake marks.
    static CourtStatus ofRow(const Table& entryFees, int row,
                             const CourtNamesakes& namesakes = CourtNamesakes());
    // The line that tells the event on court and its minutes, which the
    // refresh and the navigation bar write again: "Event ", the event,
    // " ON ", the minutes and " Min".
    static QString onCourtLine(const Table& entryFees, int row);
    // The line that names the court: "Court    ", then the stored number
    // without its leading zeros.
    static QString courtLine(const QVariant& courtNumber);
    // The name of the event of this number, from the event rows 1 to 40;
    // empty when no row holds the number.
    static QString eventName(const Table& entryFees, const QVariant& event);
};
