#pragma once

#include "tournament/draws/LateChanges.h"

#include <optional>

class Session;

// Joining a player to an entry of a made draw that lacks a member: the two
// become partners of the event's kind on both records, and the new member
// is written beside the present one in every draw of the event's category
// where that member stands alone.
namespace PartnerJoin {

struct Join {
    int event = 0; // the shown event
    bool knockout = false;
    int present = 0; // the entry's member who is present
    int joining = 0; // the player joined to the entry
    int sheet = 0;   // round robin: the entry's sheet and position
    int position = 0;
};

// Why the join cannot be made, decided before anything is written: the
// event is no pairs event; the entry no longer lacks a member where it was
// chosen; the player to join is no longer free to join it (entered, without
// a partner of the kind, in no part of the draw, of the sex the entry
// lacks); or the entry is called or playing in this event while the player
// to join is called or playing elsewhere.
std::optional<LateChanges::Refusal> refusal(const Session& session, const Join& join);

// Writes the join: both partner links (the doubles names too), the joining
// player's status taken from the entry's when the entry is on court in this
// event, and the joining player in the gap beside the present member on
// every knock-out box and round-robin position of the category's draws of
// either player's events. Throws on a failed write.
void join(Session& session, const Join& join);

} // namespace PartnerJoin
