#pragma once

#include "tournament/draws/StatusColours.h"
#include "tournament/store/Rows.h"

#include <QString>
#include <array>
#include <vector>

class Table;
class PlayerIndex;

// The colouring of an event's round-robin sheets by their players' state, and
// the matches still to play on each sheet and in the event.
//
// A position's number cell shows its entry's state as the draw stores it:
//  - singles: called next or playing (with the court), unavailable or
//    available by the entry's state;
//  - pairs: unavailable when a member is missing, else by the two states
//    together: both next, both playing, both available, or unavailable when
//    either is;
// and over that, a player or partner who is called next or playing anywhere,
// in this event or another, shows it with the name, event and court.
//
// A match box shows next or playing while its match is called to a court,
// available when both its positions are available, played once both its
// score cells hold a score, and unavailable otherwise. A match is still to
// play until it is played.
//
// Each look follows from the stored draw and the players' state alone, never
// from what a cell or box showed before. Sheets not in use, and sheets whose
// number of entries is no sheet size, show nothing and have nothing to play.

struct CellLook {
    DrawStatus status = DrawStatus::Normal;
    QString toolTip;
};

struct RrSheetStatus {
    bool inUse = false;
    int entries = 0;
    std::array<CellLook, Rows::RrPositions> positions; // position p at [p - 1]
    std::vector<CellLook> matches;                     // match k at [k - 1]
    int toPlay = 0;
};

struct RrEventStatus {
    std::array<RrSheetStatus, Rows::RrSheets> sheets; // sheet s at [s - 1]
    int toPlay = 0;
};

RrEventStatus rrEventStatus(const Table& events, const PlayerIndex& players, int event);
