#pragma once

#include <QString>
#include <vector>

class CourtNamesakes;
class Table;

// Taking a court's match now, its match called next, or both off the court
// without a result, and the list of the courts that have such matches.
namespace CourtClearing {

// A court with a match on it now, called next, or both, as the clearing
// panel's court list shows it.
struct Item {
    int court = 0;
    QString nowEvent;    // " " when nothing is on court
    QString nowPlayers;  // "None Sheduled" when nothing is on court
    QString nextEvent;   // " " when nothing is called next
    QString nextPlayers; // "None Sheduled" when nothing is called next
    // The event numbers of the two halves; 0 for none.
    int nowEventNumber() const;
    int nextEventNumber() const;
    // The five cells joined by tabs.
    QString text() const;
};

// One item per court with a match on it now or called next, walking every
// court row in row order; each court by its own row (the first that holds
// its number). The players of a half read "side 1  partner 1", a line break
// (CR LF), "side 2  partner 2", each name as `namesakes` shows it.
std::vector<Item> items(const Table& entryFees, const CourtNamesakes& namesakes);

enum class Half { Now, Next };

// Takes the court's match of a half, in event `event`, off the court: the
// court row's event and four lines of the half emptied (its start time and
// minutes kept); every player whose status code reads that half, event and
// court free again; the half's court mark for this court removed from the
// event's knock-out draw, whoever still carries the code; and on the
// event's round-robin rows called to the court for the half, the court and
// opponent emptied and each player and partner freed, their states following
// their check-in (4 checked in, 2 not). Check-ins are never written, and the
// match called next is not moved up.
void clearHalf(Table& events, Table& players, Table& entryFees, int court, Half half, int event);

} // namespace CourtClearing
