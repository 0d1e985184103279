/*
 * Builds and cuts fixed-position box tags and converts court numbers to and from their text.
 */
#include "tournament/courts/CourtBoxTag.h"

#include "platform/Cell.h"

namespace CourtBoxTag {

QString make(const QString& head, const QString& court, const QString& text) {
    // Nothing is padded here: parse() finds the parts again only if head and court are three
    // characters each.
    return head + court + text;
}

Parts parse(const QString& tag) {
    return {tag.left(3), tag.mid(3, 3), tag.mid(6, TextLength)};
}

bool isBox(const Parts& parts) {
    return parts.head == QLatin1String("OLD") || parts.head == QLatin1String("NEW");
}

QString threeDigits(int court) {
    return QStringLiteral("%1").arg(court, 3, 10, QLatin1Char('0'));
}

int courtOf(const QString& court) {
    double n = 0;
    if (!Cell::parseNumber(court, &n) || n != static_cast<int>(n) || n < 1 || n > 100)
        return 0;
    return static_cast<int>(n);
}

} // namespace CourtBoxTag
