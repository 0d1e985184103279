#pragma once

#include "tournament/schedule/MatchCodes.h"

#include <QString>
#include <vector>

class Table;

// Whether a scheduled match has its result in the draws, and the played
// marks of a schedule grid kept in step with the results: a code gains " p"
// once its match is played and loses it again when the result is gone.
namespace PlayedMarks {

// A round-robin match is played when its result is whole, both scores
// stored (RrScores::played, as the sheet counts it); one score alone leaves
// it to play. A
// knock-out match when the box its winner goes on to (the champion's for the
// final) holds a player or a partner. A code naming no event of the draws
// is not played.
bool isPlayed(const Table& events, const MatchCodes::MatchCode& code);

// A code as it reads with the mark brought up to date; the text unchanged
// when it is no match code or its mark is right.
QString markedText(const Table& events, const QString& cellText);

// Whether a cell's text is a match code carrying the played mark.
bool carriesMark(const QString& cellText);

struct Change {
    int row = 0;   // grid row, from 1
    int court = 0; // court column, from 1
    QString text;  // the cell's code as now written
};

// Brings the marks of one grid up to date: grid rows 1 to `rows`, record
// firstRecord + row, courts 1 to `courts`. Writes each changed code at once
// and returns the changes in grid order (row by row, court by court). A
// second run straight after writes nothing.
std::vector<Change> update(Table& sch, const Table& events, int firstRecord, int rows, int courts);

} // namespace PlayedMarks
