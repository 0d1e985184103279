/*
 * Turns what a match box shows, a state or a court mark, into the set of menu items offered, and
 * tests a choice against that set.
 */
#include "tournament/matches/CallChoices.h"

namespace CallChoices {

CallOffer byStatus(DrawStatus shown, DrawStatus freeToCall) {
    switch (shown) {
    case DrawStatus::Next:
        // The values follow CallOffer's order: next, now, deleteNext, deleteNow, cancel.
        return {false, false, true, false, true};
    case DrawStatus::Playing:
        return {false, false, false, true, true};
    case DrawStatus::Played:
    case DrawStatus::Unavailable:
        return {false, false, false, false, true};
    default:
        break;
    }
    // The states named in the switch have returned by now, so they keep their own offer even when
    // passed as freeToCall.
    if (shown == freeToCall)
        return {true, true, false, false, true};
    return {true, true, true, true, true};
}

CallOffer forMark(bool next) {
    return {false, false, next, !next, true};
}

bool offers(const CallOffer& offer, CallChoice choice) {
    switch (choice) {
    case CallChoice::None:
        return offer.cancel;
    case CallChoice::Next:
        return offer.next;
    case CallChoice::Now:
        return offer.now;
    case CallChoice::DeleteNext:
        return offer.deleteNext;
    case CallChoice::DeleteNow:
        return offer.deleteNow;
    }
    return false;
}

} // namespace CallChoices
