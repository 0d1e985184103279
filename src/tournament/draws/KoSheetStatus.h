#pragma once

#include "tournament/draws/StatusColours.h"

#include <QString>
#include <optional>
#include <vector>

class Table;
class PlayerIndex;
struct KoSheetGeometry;

// The colouring of a knock-out sheet by its players' state, and the matches
// still to play in the event.
//
// Each round from the draw's first round (by its first-round step) to the
// final is coloured box by box:
//  - an empty box shows no status;
//  - a box with the court mark of a match called next or being played shows
//    next or playing and is read-only;
//  - a singles entry shows its player's state: called next or playing (and
//    read-only), or, when free, available if checked in and unavailable if
//    not;
//  - a pair shows unavailable when a member is missing; otherwise each
//    member called next or playing shows that (the partner's last) and makes
//    the box read-only, and the pair is available only when both are free
//    and checked in;
//  - an entry whose player is in no record shows no status.
// The champion's box shows played once the champion is known.
//
// Each look follows from the stored draw and the players' state alone, never
// from what a box showed before.
//
// Matches still to play: every box after the draw's first round that is
// empty or carries a court mark is a match of the round before still to be
// decided, and the final counts while the champion's box is empty; once the
// champion is known nothing is left to play. A block without a first-round
// step (no draw) has nothing to play.

struct KoBoxLook {
    DrawStatus status = DrawStatus::Normal;
    bool readOnly = false;
    std::optional<QString> toolTip; // none: the filled box's tooltip stands
};

struct KoSheetStatus {
    std::vector<KoBoxLook> boxes; // one per box of the geometry, in its order
    int toPlay = 0;
};

KoSheetStatus koSheetStatus(const Table& events, const PlayerIndex& players, int event,
                            const KoSheetGeometry& sheet);
