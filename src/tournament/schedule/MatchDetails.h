#pragma once

#include <QString>

class PlayerIndex;
class Table;

// The text of the details box of a scheduled match: the event's number and
// name, then the two sides' players by name ("Verses" between them), each
// player found by number.
namespace MatchDetails {

// `cellText` is the cell's match code (with or without its played mark),
// `playersCode` the players beside it.
QString text(const Table& entryFees, const PlayerIndex& players, const QString& cellText,
             const QString& playersCode);

// A player's name as the box shows it: the given name (the initial when it
// is empty), two blanks, the surname and the namesake mark; empty when no
// player has the number.
QString playerName(const PlayerIndex& players, int number);

} // namespace MatchDetails
