#pragma once

#include "tournament/store/Rows.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

class Table;

// The scores of a round-robin sheet. Each match stands twice in the sheet's
// grid: in the row of each of its two positions, the games that position won
// against the other. A score typed into one of the two cells is checked
// against the event's match format and the sheet's games in a set, the other
// cell may be filled from it, and the sheet's totals follow the stored grid.
namespace RrScores {

// A cell of the score grid: the games the entry in `position` (1 to 8) won
// against the entry in position `column - 1` (columns 2 to 9).
struct ScoreCell {
    int position = 0;
    int column = 0;
    bool operator==(const ScoreCell&) const = default;
};

// The same match seen from the opponent's row.
constexpr ScoreCell mirrorOf(ScoreCell c) {
    return {c.column - 1, c.position + 1};
}
// The position the cell's score was won against.
constexpr int opponentOf(ScoreCell c) {
    return c.column - 1;
}
// Whether the cell holds a match's score: columns 2 to 9 of a row, less the
// row's cell against its own position.
bool holdsScore(ScoreCell c);

// The games of a set the checks use: the number the sheet's game-set box
// shows when it is a whole number from 1 to 20, else the sheet's own stored
// number (1 to 20), else the round format's default; none for a format that
// has no default.
std::optional<int> gamesFor(const QString& boxText, const QVariant& stored, const QVariant& format);

// The score a typed text stands for, as it is stored: "" for nothing typed,
// else the number of games in decimal ("07" is "7"); none for a text that is
// no number of games (letters, signs, a fraction).
std::optional<QString> scoreText(const QString& typed);

// What the checks make of a score typed into one cell of a match, with the
// other cell as it stands. A refused score changes nothing: both cells keep
// what they held before it was typed.
struct Verdict {
    enum class Kind { Accept, Refuse, Fill };
    Kind kind = Kind::Accept;
    QString message; // why a score is refused
    QString fill;    // what the other cell is given
};

// The checks, first of all that the typed text is a number of games (or
// nothing), then by format (`format` 0 to 9; `games` the games of a set, N):
//  - one-set formats (0 to 2): two equal scores are refused; a score above
//    N is refused, the typed one or the other; two scores neither of which
//    is N are refused;
//  - best-of-games formats (5 to 9): two scores adding up to more than N are
//    refused; a score above N is refused; two scores not adding up to N are
//    refused;
//  - the best-of-sets formats (3, 4) and any other value are not tested.
// A typed score that passes fills the empty other cell when `fill` is asked
// for: N where the typed score is below N (one-set formats), N less the
// typed score (best-of-games formats). An empty typed cell fills nothing.
Verdict check(int format, std::optional<int> games, const QString& typed, const QString& other,
              bool fill);

// The refusals' title.
QString refusalTitle();

// The totals a sheet shows: each row's games won (column 10) and each
// column's games conceded (the count-back row), "" where the sum is 0. Only
// played matches count: half a score is in no total.
struct Totals {
    std::array<QString, Rows::RrPositions> rows;      // position p at [p - 1]
    std::array<QString, Rows::RrPositions> countBack; // column c at [c - 2]
};
// The totals worked out from the sheet's stored grid alone.
Totals totalsOf(const Table& events, int event, int sheet);
// Works the sheet's totals out from its stored grid and stores them. Throws
// on a failed write.
void storeTotals(Table& events, int event, int sheet);
// Stores one cell's score ("" for none) and the sheet's totals.
void storeScore(Table& events, int event, int sheet, ScoreCell cell, const QString& games);

// The stored score of a cell.
QString scoreOf(const Table& events, int event, int sheet, ScoreCell cell);
// Whether the match between two positions is played: both its scores are
// stored, its result whole. A match with one score alone (its mirror cell
// refused or left empty) is still to play. The one rule: the sheet, the
// board, the schedule, the late changes and the reports all ask this.
bool played(const Table& events, int event, int sheet, int a, int b);
// Whether the entry in a position has played every match of its sheet.
bool finished(const Table& events, int event, int sheet, int position);

} // namespace RrScores
