#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/PartnerJoin.h"

#include <optional>

class Session;

// The late changes to a made draw that move its round-robin sheets, each
// written whole: the draw's change and, in the same action, what follows
// it. The finished flags of the changed sheet's players are set from the
// sheet as it stands (RrResults::settleFinished), and sch and every saved
// schedule name the sheet's matches as the sheet now has them
// (ScheduledMatches). Each throws on a failed write; the caller runs it as
// one guarded action.
namespace LateChangeActions {

// "Add Player/Entry": the entry listed under the player `number` goes into
// the sheet's first free position (RrEntryChanges::add, with `games` for
// its matches against entries that have forfeited); the sheet's matches in
// the schedules are named in the order of play of its new size. Returns the
// position.
int addRrEntry(Session& session, int event, int sheet, DrawRecords::EntryKind kind, int number,
               std::optional<int> games);

// "Delete/Forfeit Selected" on an unplayed entry: the entry at `position`
// is taken off its sheet and the later entries move up
// (RrEntryChanges::remove); in the schedules its matches are taken out and
// the others named for their entries' new positions.
void removeRrEntry(Session& session, int event, int sheet, int position);

// "Add Partner": the join of PartnerJoin::join; when the joining player
// stood alone on a sheet of the shown event, that entry leaves its sheet
// and is followed as removeRrEntry follows an entry taken off.
void joinPartner(Session& session, const PartnerJoin::Join& join);

} // namespace LateChangeActions
