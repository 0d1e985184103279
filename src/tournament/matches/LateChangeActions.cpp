/*
 * Carries out a change of a draw together with what follows from it. The functions first note the
 * change on the session, then let the draw modules change the stored rows, and only then settle
 * finished flags or bring the schedules into line, because those later steps follow the draw as it
 * then stands. The session is the one state they share. Nothing here catches a failure, so an
 * exception leaves the remaining steps undone.
 */
#include "tournament/matches/LateChangeActions.h"

#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/KoEntryMoves.h"
#include "tournament/matches/RrResults.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

namespace LateChangeActions {

namespace {

// The events whose draws a change of a pair may reach: those of the shown
// event's category.
std::vector<int> eventsOfCategory(const Table& entryFees, int event) {
    const int category = EventCategories::categoryOf(entryFees, event);
    std::vector<int> events;
    // An event from 1 to MaxEvents finds itself again in this walk, since its own category equals
    // itself, so callers need not add it.
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        if (EventCategories::categoryOf(entryFees, e) == category)
            events.push_back(e);
    return events;
}

} // namespace

void makeDraw(Session& session, RandomSource& random, int event, const EntryOrder::Options& options,
              const RrPlacement::SheetSizes& sheets) {
    session.noteDrawChange();
    DrawMaking::makeDraw(session, random, event, options, sheets);
    ScheduledMatches::takeOutEvent(session, event);
}

void clearDraw(Session& session, int event) {
    session.noteDrawChange();
    DrawMaking::clearDraw(session, event);
    ScheduledMatches::takeOutEvent(session, event);
}

int addRrEntry(Session& session, int event, int sheet, DrawRecords::EntryKind kind, int number,
               std::optional<int> games) {
    session.noteDrawChange();
    const int position = RrEntryChanges::add(session, event, sheet, kind, number, games);
    // Players who had finished may have a match to play again once the sheet has grown, so their
    // flags are worked out from the sheet with the new entry in it.
    RrResults::settleFinished(session, event, sheet);
    ScheduledMatches::followAddedEntry(session, event, sheet);
    return position;
}

void removeRrEntry(Session& session, int event, int sheet, int position) {
    session.noteDrawChange();
    RrEntryChanges::remove(session.events(), event, sheet, position);
    // The entries left may have played every match they now have.
    RrResults::settleFinished(session, event, sheet);
    // The position is the one held before the removal. Taking position 2 off a sheet of four moves
    // 3 to 2 and 4 to 3, so by now another entry stands there.
    ScheduledMatches::followRemovedEntry(session, event, sheet, position);
}

void forfeitRrEntry(Session& session, int event, int sheet, int position,
                    std::optional<int> games) {
    session.noteDrawChange();
    RrResults::forfeit(session, event, sheet, position, games);
}

void joinPartner(Session& session, const PartnerJoin::Join& join) {
    session.noteDrawChange();
    const std::vector<int> events = eventsOfCategory(session.entryFees(), join.event);
    // Where an entry left its sheet is known only from the result of the join, so the flags and
    // matches of that sheet can be followed only after it.
    const std::optional<LateChanges::RrPlace> gone = PartnerJoin::join(session, join);
    std::vector<ScheduledMatches::Change> follow;
    if (gone) {
        RrResults::settleFinished(session, join.event, gone->sheet);
        // The removal is listed ahead of the fresh reading of players: codes that still count the
        // entry taken off would point at the wrong positions.
        follow.push_back(ScheduledMatches::removedEntry(session.events(), join.event, gone->sheet,
                                                        gone->position));
    }
    follow.push_back(ScheduledMatches::playersReadAgain(session.events(), events));
    ScheduledMatches::changeEverySchedule(session, follow);
}

void removePartner(Session& session, const PartnerRemoval::Removal& removal) {
    session.noteDrawChange();
    PartnerRemoval::remove(session, removal);
    ScheduledMatches::readPlayersAgain(session,
                                       eventsOfCategory(session.entryFees(), removal.event));
}

void swapRrEntries(Session& session, int event, RrEntryMoves::Place from, RrEntryMoves::Place to) {
    session.noteDrawChange();
    RrEntryMoves::swap(session.events(), event, from, to);
    // Both places lie in this one event, so the other events of its category need no fresh
    // reading.
    ScheduledMatches::readPlayersAgain(session, {event});
}

void swapKoEntries(Session& session, int event, int from, int to) {
    session.noteDrawChange();
    KoEntryMoves::swap(session.events(), event, from, to);
    ScheduledMatches::readPlayersAgain(session, {event});
}

} // namespace LateChangeActions
