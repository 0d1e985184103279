#pragma once

#include "tournament/draws/DrawRecords.h"

#include <vector>

class Table;

// The entries of a draw made from its entered players, in seeding order.
// Singles: one entry per player. Doubles and mixed doubles: two entered
// players who name each other as partners (doubles or mixed partner, by the
// event's kind) make one entry; every other entered player makes an entry
// alone, with the missing-partner form: a player whose partner names
// somebody else, or nobody, or did not enter the event, or is no player.
// Each player stands in one entry at most, and no entered player is left
// out.
//
// A doubles pair is entered under the member who comes first among the
// candidates (the draw puts the better-seeded first). A mixed pair is
// entered under the man, with the woman as his partner; a woman entered
// alone stands as the partner of a missing man. The entries come in the
// candidates' order; the draw's order then places a pair by the better seed
// of its two members.
namespace Pairing {

// What pairing reads of an entered player.
struct Candidate {
    int row = -1;    // of the players table
    int number = 0;  // PlayerNumber
    int sex = 0;     // 0 man, other woman
    int partner = 0; // the partner number of the event's kind, 0 none
};

// An entry as rows of the players table; -1 for a missing member. In
// singles the partner is always -1.
struct PairedEntry {
    int player = -1;
    int partner = -1;
    bool operator==(const PairedEntry&) const = default;
};

// The candidates of the rows (in their order) for an event of the kind.
std::vector<Candidate> candidatesOf(const Table& players, const std::vector<int>& rows,
                                    DrawRecords::EntryKind kind);

// The entries of the candidates, in the candidates' order.
std::vector<PairedEntry> pairEntries(const std::vector<Candidate>& candidates,
                                     DrawRecords::EntryKind kind);

// An entry as the draw stores it: names, numbers and states from the
// players' rows, with the missing-member forms where a member is missing;
// no partner in singles.
DrawRecords::Entry drawEntryOf(const Table& players, const PairedEntry& entry,
                               DrawRecords::EntryKind kind);

} // namespace Pairing
