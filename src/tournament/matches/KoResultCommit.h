#pragma once

#include "tournament/matches/CourtCalls.h"

#include <QString>
#include <QTime>
#include <optional>

class Session;
class Table;

// Recording the result of a knock-out match: the winner goes on into the
// match's winner's box, the call of the match (if any) is released, the
// loser is out of the event, and the match enters every player's history.
namespace KoResultCommit {

enum class Winner { First, Second };

// Why the result cannot be entered: the match's winner's box holds a
// winner already who has gone on in the draw (the box after it holds an
// entry or a court mark), and the result names the other entry; the later
// results must be taken back first. Nothing when it can be entered.
std::optional<CourtCalls::Refusal> refusal(const Table& events, int event,
                                           const KoBracket::Match& match, Winner winner);

// Commits the result of the match of `event` whose entries stand in the
// match's two boxes; `winner` names the upper (First) or lower (Second)
// entry and `score` is stored as typed. In this order:
// - the call, as the winner's box's court mark names it, is taken back
//   (CourtCalls::takeBack): its players freed, the court's next or
//   on-court fields emptied and, for a match playing now, the court's next
//   match moved up, playing from `now`;
// - the winner's name, number, partner's name and number and state are
//   copied into the winner's box with the score (the champion's box keeps
//   the final's score in place of a state);
// - each player of the losing entry gets the event's finished flag, and each
//   of the winning entry is in the event (a result entered again over the
//   other winner);
// - the match's key (MatchHistory::koMatchKey, the upper entry first) is
//   added to the history of every player of both entries, at `now`.
// Throws, before anything is written, when the winning box holds no entry or
// the result is refused;
// a failed write throws too, and the caller's action undoes it all.
void commit(Session& session, int event, const KoBracket::Match& match, Winner winner,
            const QString& score, const QTime& now);

} // namespace KoResultCommit
