#pragma once

#include <QString>

// The court mark: while the match that feeds an empty knock-out winner box is
// called to a court, calling the match writes ">> Next on Court No. " or ">>
// Now on Court No. " and the court into the box's entry name, and the result
// replaces it. The sheets recognise it here, anywhere in the name and in this
// letter case.
namespace CourtMark {

// Any court mark.
bool isMark(const QString& entryName);
// The mark of a match called next, and of one being played.
bool isNext(const QString& entryName);
bool isNow(const QString& entryName);
// The court a mark names: the number after "Court No. "; 0 when the text
// names none.
int courtOf(const QString& entryName);

} // namespace CourtMark
