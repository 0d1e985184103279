#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/draws/PartnerRemoval.h"
#include "tournament/draws/RrPlacement.h"
#include "tournament/matches/RrEntryMoves.h"

#include <optional>

class RandomSource;
class Session;

// Every change of the draws under way, each written whole: the draw's change
// and, in the same action, what follows it. The finished flags of a changed
// sheet's players are set from the sheet as it stands
// (RrResults::settleFinished), and sch and every saved schedule name the
// changed draws' matches as the draws now have them (ScheduledMatches), in
// one walk over every schedule. The windows make, clear and change draws
// through these alone. Each throws on a failed write; the caller runs it as
// one guarded action.
namespace LateChangeActions {

// "Make Draw": the event's draw made anew from its entries
// (DrawMaking::makeDraw, which counts its matches to play); the matches of
// the draw it replaces leave every schedule (ScheduledMatches::eventTakenOut),
// since the new draw names its own.
void makeDraw(Session& session, RandomSource& random, int event, const EntryOrder::Options& options,
              const RrPlacement::SheetSizes& sheets);

// "Clear Draw": the event's draw cleared (DrawMaking::clearDraw) and its
// matches taken out of every schedule.
void clearDraw(Session& session, int event);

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

// "Delete/Forfeit Selected" on an entry that has played: its forfeit
// (RrResults::forfeit, `games` for each opponent). No position moves, so
// the schedules keep their codes and players; the played marks follow the
// results when a schedule is next shown.
void forfeitRrEntry(Session& session, int event, int sheet, int position, std::optional<int> games);

// "Add Partner": the join of PartnerJoin::join. In the schedules the
// matches of the category's events name their players as the draws now
// hold them; when the joining player stood alone on a sheet of the shown
// event, that entry leaves its sheet and is followed as removeRrEntry
// follows an entry taken off, with its sheet's finished flags.
void joinPartner(Session& session, const PartnerJoin::Join& join);

// "Delete Partner" (or the partner mode of "Delete Player/Entry"): the
// removal of PartnerRemoval::remove; in the schedules the matches of the
// category's events name their players as the draws now hold them.
void removePartner(Session& session, const PartnerRemoval::Removal& removal);

// A name dragged onto another on the round-robin sheets of the event: the
// two entries change places (RrEntryMoves::swap). The scheduled matches
// keep their codes and cells; their players follow the entries.
void swapRrEntries(Session& session, int event, RrEntryMoves::Place from, RrEntryMoves::Place to);

// A knock-out box dragged onto another: the two entries change places
// (KoEntryMoves::swap); the scheduled matches' players follow them.
void swapKoEntries(Session& session, int event, int from, int to);

} // namespace LateChangeActions
