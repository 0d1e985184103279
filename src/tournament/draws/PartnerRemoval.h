#pragma once

#include "tournament/draws/LateChanges.h"

#include <optional>

class Session;

// Taking one member out of a pair of a made draw: the partnership of the
// event's kind is broken on both records and the member leaves every draw
// of the event's category that he has entered, the other member staying
// with the missing member's place beside him.
namespace PartnerRemoval {

struct Removal {
    int event = 0; // the shown event
    bool knockout = false;
    int member = 0;      // the member taken out
    int entryPlayer = 0; // the entry's first member and partner as chosen
    int entryPartner = 0;
    int sheet = 0; // round robin: the entry's sheet and position
    int position = 0;
};

// Why the member cannot be taken out, decided before anything is written:
// no pairs event; the entry no longer stands as chosen; or the member is
// called next or playing in an event of the same category.
std::optional<LateChanges::Refusal> refusal(const Session& session, const Removal& removal);

// Writes the removal. Throws on a failed write.
void remove(Session& session, const Removal& removal);

} // namespace PartnerRemoval
