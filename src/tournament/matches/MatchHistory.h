#pragma once

#include "tournament/store/KoBracket.h"

#include <QString>
#include <QTime>

class PlayerIndex;
class Table;

// The history of finished matches kept on each player's record: up to 15
// slots, each a match key and the time of day its result was recorded. One
// key builder serves the knock-out and round-robin results, the deletion of
// a result and the times reports.
namespace MatchHistory {

constexpr int Slots = 15;

// The key of a match: the event, then the numbers of the first entry's
// player and partner and of the second entry's player and partner (0 where
// none), joined by "," ("3,12,0,40,0").
QString matchKey(int event, int firstPlayer, int firstPartner, int secondPlayer, int secondPartner);

// The key of a knock-out match as the draw holds it: the upper entry first,
// each entry's player and partner numbers as stored (-1 for a missing
// member).
QString koMatchKey(const Table& events, int event, const KoBracket::Match& match);
// The key of a round-robin match between two positions of a sheet: the
// lower position first, whichever way round they are given.
QString rrMatchKey(const Table& events, int event, int sheet, int positionA, int positionB);

enum class Added {
    Added,        // the key is in the history now
    AlreadyThere, // the match was recorded before: nothing changed
    Full,         // every slot holds a match: nothing was overwritten
    NoPlayer,     // 0 (no partner), -1 (a missing member), or nobody holds the number
};

// Adds the key to the history of the player with this number, in the lowest
// free slot (a slot freed by a deleted result is used again), with the time.
// Writes with Table::set; throws on failure.
Added add(Table& players, const PlayerIndex& index, int number, const QString& key,
          const QTime& time);

// Takes the key out of the player's history: the key and time of every
// slot holding it are emptied. False when the history does not hold it.
bool remove(Table& players, const PlayerIndex& index, int number, const QString& key);

} // namespace MatchHistory
