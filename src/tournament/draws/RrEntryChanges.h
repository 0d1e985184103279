#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/LateChanges.h"

#include <optional>

class Session;
class Table;

// Whole entries of a round-robin sheet changed after the draw: one more
// entry put into the first free position, an unplayed entry taken out with
// the later positions and their results moving up, or the remaining matches
// of an entry that has played given to its opponents.
namespace RrEntryChanges {

// Why the entry listed under the player `number` cannot be added: the sheet
// is full (its position 8 holds a name), or the entry is no longer one that
// can go onto a sheet of the event.
std::optional<LateChanges::Refusal> addRefusal(const Session& session, int event, int sheet,
                                               DrawRecords::EntryKind kind, int number);
// Writes the entry into the sheet's first free position, with its partner
// entered in the event (else a missing partner, or for a woman alone in
// mixed a missing first member, stored unavailable), and one more entry on
// the sheet. The new position's results are emptied; then its match against
// each entry that has forfeited is recorded as that forfeit recorded the
// others: 0 games for the entry that forfeited, `games` (nothing when none)
// for the new one. The sheet's totals are stored again. Returns the
// position. The players' finished flags are left to the caller
// (RrResults::settleFinished). Throws on a failed write.
int add(Session& session, int event, int sheet, DrawRecords::EntryKind kind, int number,
        std::optional<int> games);

// Why the entry at `position`, listed under `number`, cannot be taken out
// (`forfeit` false) or have its remaining matches forfeited: a match of the
// sheet is called or playing; the position no longer holds that entry; a
// removal of an entry that has played, or one that would leave fewer than
// three entries.
std::optional<LateChanges::Refusal> deleteRefusal(const Session& session, int event, int sheet,
                                                  int position, int number, bool forfeit);
// Takes the entry at `position` out: the later entries move up a position
// (with their forfeits), every result between two remaining entries moves
// with them, position 8 and column 8 are left empty, the sheet holds one
// entry less and its totals are stored again. Throws on a failed write.
void remove(Table& events, int event, int sheet, int position);
// Gives every match of the entry at `position` that has no result (neither
// score stored, or one alone) to its opponent: 0 games for the entry,
// `games` (nothing when none) for the opponent, written over both cells,
// among the sheet's leading entries; the totals are stored again.
// The entry is marked as forfeited, so that an entry added later has its
// match against it recorded the same way. The players' finished flags are
// left to the caller (RrResults::forfeit). Throws on a failed write.
void forfeit(Table& events, int event, int sheet, int position, std::optional<int> games);

// Whether the entry at `position` has forfeited its remaining matches.
bool forfeited(const Table& events, int event, int sheet, int position);

} // namespace RrEntryChanges
