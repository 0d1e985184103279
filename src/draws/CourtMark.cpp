/*
 * Reads court marks out of an entry's name by case-sensitive search, wherever in the name they
 * stand.
 */
#include "draws/CourtMark.h"

namespace CourtMark {

// ">> N" begins both ">> Next" and ">> Now", so one search finds either.
bool isMark(const QString& entryName) {
    return entryName.contains(QLatin1String(">> N"));
}

bool isNext(const QString& entryName) {
    return entryName.contains(QLatin1String(">> Next"));
}

bool isNow(const QString& entryName) {
    return entryName.contains(QLatin1String(">> Now"));
}

} // namespace CourtMark
