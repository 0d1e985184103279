#pragma once

#include "tournament/draws/StatusColours.h"

#include <QString>

class PlayerIndex;

// What a knock-out box of the all-events board that holds an entry shows:
// its colour and tooltip, from its players' own records (checked in, and
// called to a court or not), never from the state the draw stores.
//
// A singles entry is unavailable while its player is not checked in (or in
// no record), next or playing while the player is called so, with the court
// and the event, and available otherwise. A pair is unavailable while either
// member is not checked in (or missing, or in no record); otherwise the
// member first in name order, then the other, shows a call to a court; and
// available when both are free. A tooltip names the player of a singles
// entry, never the members of a pair.
namespace BoardKoLook {

struct Look {
    DrawStatus status = DrawStatus::Normal;
    QString toolTip;
};

// The look of a box holding the entry of `player` and `partner` (0 in
// singles; 0 or -1 for a missing member of a pair).
Look of(const PlayerIndex& players, int player, int partner, bool singles);

} // namespace BoardKoLook
