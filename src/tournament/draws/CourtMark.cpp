/*
 * Reads court marks straight from an entry name by case-sensitive substring search, keeping no
 * state between calls.
 */
#include "tournament/draws/CourtMark.h"

namespace CourtMark {

bool isMark(const QString& entryName) {
    return entryName.contains(QLatin1String(">> N"));
}

bool isNext(const QString& entryName) {
    return entryName.contains(QLatin1String(">> Next"));
}

bool isNow(const QString& entryName) {
    return entryName.contains(QLatin1String(">> Now"));
}

int courtOf(const QString& entryName) {
    const QLatin1String court("Court No. ");
    const qsizetype at = entryName.indexOf(court);
    if (at < 0)
        return 0;
    bool ok = false;
    // All the text after the label must be a number: "Court No. 12" gives 12, "Court No. 12 B"
    // gives 0.
    const int number = entryName.mid(at + court.size()).trimmed().toInt(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace CourtMark
