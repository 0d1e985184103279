#pragma once

#include "tournament/matches/RrCalls.h"

#include <QTime>
#include <optional>

class Session;
class Table;

// The result of a round-robin match once both of its scores are stored, and
// taking it back. Recording sets the finished flags of both entries' players,
// releases the match's call (the court's next match moving up when the match
// was playing) and adds the match to each player's history. The functions
// write with Table::set and throw on failure; the caller runs each as one
// guarded action.
namespace RrResults {

// Whether a result for the match is one entered for a match that was neither
// called to a court nor played before: read before the new score is stored.
bool unscheduled(const Table& events, const RrCalls::RrMatch& match);

// Records the result whose two scores the sheet holds: each player of both
// entries gets the event's finished flag (1 once the entry has played
// every match of its sheet, both scores of each stored, else 0) in the entry slot that holds the
// event; the match's call, if any, is released and, when it was playing, the court's next match
// moves up (playing from `now`); the match's key is added to every player's history with `now`.
void record(Session& session, const RrCalls::RrMatch& match, const QTime& now);

// Takes the match's result back: both score cells emptied with the sheet's
// totals, the finished flags of the event back to 0 for the players of both
// entries, and the match's key out of every player's history.
void cancel(Session& session, const RrCalls::RrMatch& match);

// Forfeits the remaining matches of the entry at `position` of a sheet
// (RrEntryChanges::forfeit: 0 games for the entry, `games` for each
// opponent) and sets the event's finished flags as a recorded result does:
// the entry, every match of it played now, is finished (unless no games of
// a set are known, and its opponents' cells stay empty), and so is each
// opponent the forfeit left with every match of the sheet played. No
// player's match history is written.
void forfeit(Session& session, int event, int sheet, int position, std::optional<int> games);

// Sets the event's finished flag of the players of every entry of a sheet
// from the sheet as it stands, as a recorded result does: 1 once the entry
// has played every match of its sheet, else 0. Run after a late change
// that gave the sheet an entry more or less.
void settleFinished(Session& session, int event, int sheet);

} // namespace RrResults
