/*
 * Packs draw states and player calls into digit strings and reads player codes back by position,
 * so playerStatusCode and playerStatusOf must keep the same layout.
 */
#include "tournament/store/StoredCodes.h"

#include "platform/Cell.h"

namespace StoredCodes {

QString koEntryState(DrawState player, DrawState partner) {
    return QString::number(player) + QString::number(partner);
}

PlayerStatus playerStatusOf(const QVariant& stored) {
    PlayerStatus p;
    // Tested first, since 400000 begins with 4 and would otherwise end as Other.
    if (Cell::same(stored, FreePlayerStatus)) {
        p.kind = PlayerStatus::Free;
        return p;
    }
    const QString code = Cell::text(stored);
    if (code.size() < 6 || (code[0] != QLatin1Char('0') && code[0] != QLatin1Char('1')))
        return p;
    p.kind = code[0] == QLatin1Char('0') ? PlayerStatus::Next : PlayerStatus::Playing;
    p.event = code.mid(1, 2).toInt();
    p.court = code.right(3).toInt();
    return p;
}

bool isFree(const QVariant& stored) {
    return Cell::isEmpty(stored) || Cell::same(stored, FreePlayerStatus);
}

QString playerStatusCode(bool playing, int event, int court) {
    // The widths only pad: event 5 on court 3 gives 005003, but an event above 99 or a court above
    // 999 would lengthen the code and be misread.
    return QStringLiteral("%1%2%3")
        .arg(playing ? 1 : 0)
        .arg(event, 2, 10, QLatin1Char('0'))
        .arg(court, 3, 10, QLatin1Char('0'));
}

} // namespace StoredCodes
