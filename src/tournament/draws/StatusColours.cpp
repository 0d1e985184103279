/*
 * Maps a draw status to its stored background and text colours and to its shown name, holding no
 * state. The switches name each status and have no default, so a compiler can warn when a new one
 * is added.
 */
#include "tournament/draws/StatusColours.h"

namespace StatusColours {

qint64 backColour(DrawStatus s) {
    switch (s) {
    case DrawStatus::Next:
        return Next;
    case DrawStatus::Playing:
        return Playing;
    case DrawStatus::Unavailable:
        return Unavailable;
    case DrawStatus::Played:
        return Played;
    case DrawStatus::Available:
        return Available;
    case DrawStatus::Normal:
        break;
    }
    // Normal breaks out of the switch and ends here, as a value outside the enum would.
    return NormalBack;
}

qint64 foreColour(DrawStatus s) {
    return s == DrawStatus::Played ? NormalBack : NormalFore;
}

QString name(DrawStatus s) {
    switch (s) {
    case DrawStatus::Next:
        return QStringLiteral("Sheduled Next");
    case DrawStatus::Playing:
        return QStringLiteral("Playing");
    case DrawStatus::Unavailable:
        return QStringLiteral("Unavailable");
    case DrawStatus::Played:
        return QStringLiteral("Played");
    case DrawStatus::Available:
        return QStringLiteral("Available");
    case DrawStatus::Normal:
        break;
    }
    return QString();
}

} // namespace StatusColours
