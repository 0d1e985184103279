/*
 * Gives a draw status its colours and name, and splits a player's status cell into kind, event and
 * court.
 */
#include "draws/StatusColours.h"

#include "platform/Cell.h"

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
    // Normal ends here, as would a value outside the enumeration.
    return NormalBack;
}

qint64 foreColour(DrawStatus s) {
    // Played entries take the normal background colour for their text, standing on the Played
    // background.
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

PlayerState playerStateOf(const QVariant& status) {
    PlayerState p;
    // Tested first: its leading 4 would fail the check below and leave the default state.
    if (Cell::same(status, 400000)) {
        p.kind = PlayerState::Free;
        return p;
    }
    const QString code = Cell::text(status);
    // The length is tested before the first character is read; anything else keeps the default
    // state.
    if (code.size() < 6 || (code[0] != QLatin1Char('0') && code[0] != QLatin1Char('1')))
        return p;
    p.kind = code[0] == QLatin1Char('0') ? PlayerState::Next : PlayerState::Playing;
    // "103012" reads as 1, 03 and 012: playing, event 3, court 12.
    p.event = code.mid(1, 2).toInt();
    p.court = code.right(3).toInt();
    return p;
}
