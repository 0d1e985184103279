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
// chosen; the player to join is no longer one the entry can take (entered,
// of the sex the entry lacks, without a partner of the kind or naming the
// present member, in no whole pair of the draw: see the candidates of
// LateChanges); the entry is called or playing in this event
// while the player to join is called or playing elsewhere; or the player to
// join stands alone elsewhere in the draw in an entry that cannot give way:
// on a knock-out line whose match has a result or a call, or on a sheet
// from which that entry cannot be deleted.
std::optional<LateChanges::Refusal> refusal(const Session& session, const Join& join);

// What the director is asked before the join (title "Warning", OK and
// Cancel) when it costs more than the gap: the player to join stands alone
// elsewhere in the draw and that entry goes (a knock-out line left without
// players, whose opponent is given a walkover; a round-robin entry taken
// off its sheet), or the present member lets go a partner of the kind with
// whom he is entered in another event. None when nothing else changes.
std::optional<LateChanges::Refusal> question(const Session& session, const Join& join);

// Writes the join: both partner links (the doubles names too), the joining
// player's status taken from the entry's when the entry is on court in this
// event, and the joining player in the gap beside the present member on
// every knock-out box and round-robin position of the shown event, and of
// the category's other draws in which both players are entered and the
// joining player does not stand yet. An entry in which the joining player
// stood alone in the shown event goes: its knock-out boxes keep the missing
// members alone, its round-robin position is taken off its sheet, and that
// place is returned: the finished flags and the schedules follow it in the
// same action (LateChangeActions::joinPartner does the whole action).
// Throws on a failed write.
std::optional<LateChanges::RrPlace> join(Session& session, const Join& join);

// Why the player at `row` and the player numbered `partnerNumber` cannot be
// made partners on their records alone (the choice of a partner box, for
// the event in the player's entry slot 0 to 5): both are entered in an
// event of that kind whose draw is made, and one of them or both stand in
// it. The draw would keep them apart (a pair booked twice), so the director
// is told to join them in the draws window, where the draw changes with
// them (title "Warning", OK alone). None when the choice changes no
// partnership, or no such draw holds them.
std::optional<LateChanges::Refusal> recordsAloneRefusal(const Session& session, int row, int slot,
                                                        int partnerNumber);

} // namespace PartnerJoin
