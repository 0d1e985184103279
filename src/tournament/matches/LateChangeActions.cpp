#include "tournament/matches/LateChangeActions.h"

#include "tournament/draws/RrEntryChanges.h"
#include "tournament/matches/RrResults.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Session.h"

namespace LateChangeActions {

namespace {

// What follows an entry taken off a sheet, wherever the removal came from.
void followRemoval(Session& session, int event, int sheet, int position) {
    // The entries left may have played every match they now have.
    RrResults::settleFinished(session, event, sheet);
    ScheduledMatches::followRemovedEntry(session, event, sheet, position);
}

} // namespace

int addRrEntry(Session& session, int event, int sheet, DrawRecords::EntryKind kind, int number,
               std::optional<int> games) {
    const int position = RrEntryChanges::add(session, event, sheet, kind, number, games);
    RrResults::settleFinished(session, event, sheet);
    ScheduledMatches::followAddedEntry(session, event, sheet);
    return position;
}

void removeRrEntry(Session& session, int event, int sheet, int position) {
    RrEntryChanges::remove(session.events(), event, sheet, position);
    followRemoval(session, event, sheet, position);
}

void joinPartner(Session& session, const PartnerJoin::Join& join) {
    if (const std::optional<LateChanges::RrPlace> gone = PartnerJoin::join(session, join))
        followRemoval(session, join.event, gone->sheet, gone->position);
}

} // namespace LateChangeActions
