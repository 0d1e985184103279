#pragma once

#include "tournament/draws/StatusColours.h"

// The choices of the pop-up menu raised on a match box of a draw: call the
// match to a court to play next or now, take back its call next or now, or
// nothing. Which of them the menu offers follows from what the box shows;
// the menu itself knows nothing of draws, and answers with the choice made.
enum class CallChoice { None, Next, Now, DeleteNext, DeleteNow };

struct CallOffer {
    bool next = false;
    bool now = false;
    bool deleteNext = false;
    bool deleteNow = false;
    bool cancel = true;
    bool operator==(const CallOffer&) const = default;
};

namespace CallChoices {

// The items a box offers by the state it shows: a match called next can
// only be taken back from next, one playing only from now, a played or
// unavailable one nothing; a match free to be called (`freeToCall`: an empty
// knock-out winner's box, an available round-robin match) can be called
// next or now; any other box offers everything. Cancel is always offered.
CallOffer byStatus(DrawStatus shown, DrawStatus freeToCall);

// A knock-out winner's box holding a court mark: only the deletion that fits
// the mark, and Cancel.
CallOffer forMark(bool next);

// Whether the offer holds the choice (None, for Cancel, always).
bool offers(const CallOffer& offer, CallChoice choice);

} // namespace CallChoices
