/*
 * Turns an event's stored knock-out block into the texts, tags and tool tips of a sheet that has
 * already been laid out. fillKoSheet walks the geometry's boxes and labels, finds the cells of
 * each by its line and round code, and leaves those before the draw's first round unfilled.
 * boxContent decides whether a box is empty, shows a court mark or holds an entry. The game-set
 * panel is filled even when the sheet code is unknown.
 */
#include "tournament/draws/KoSheetFill.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

namespace {

// The tallest box that shows a pair on one line.
constexpr int OneLineHeight = 225;

KoBoxContent boxContent(const Table& events, int row, int base, bool pairs, int boxHeight,
                        const NamesakeMarks& namesakes) {
    KoBoxContent c;
    c.filled = true;
    c.pointSize = pairs ? 8 : 10;
    const QString name = events.text(row, base + EV::KoEntryName);
    if (name.isEmpty()) {
        c.toolTip = QStringLiteral("No entry or not played yet.");
        c.tag = QStringLiteral("0");
        return c;
    }
    // Tested before the numbers are read, so a box with a court mark keeps player and partner at
    // 0.
    if (CourtMark::isMark(name)) {
        c.text = name;
        c.toolTip = QStringLiteral("Sheduled or Playing Match");
        c.tag = QStringLiteral("0");
        c.courtMark = true;
        return c;
    }
    c.player = events.toInt(row, base + EV::KoPlayerNumber);
    c.tag = threeDigits(c.player);
    const QString player = namesakes.withMark(name, c.player);
    if (!pairs) {
        c.text = player;
        c.toolTip = player;
        return c;
    }
    c.partner = events.toInt(row, base + EV::KoPartnerNumber);
    const QString partner =
        namesakes.withMark(events.text(row, base + EV::KoPartnerName), c.partner);
    // Player 7 with partner 12 gives "007012"; a number above 999 takes more than three digits, so
    // the tag's length is not fixed.
    c.tag += threeDigits(c.partner);
    c.text = player +
             (boxHeight <= OneLineHeight ? QStringLiteral("  &  ") : QStringLiteral("\n")) +
             partner;
    c.toolTip = player + QStringLiteral("   &   ") + partner;
    return c;
}

} // namespace

QString threeDigits(int number) {
    // The sign is set apart so that the zeros follow it: -7 gives "-007".
    if (number < 0)
        return QLatin1Char('-') + threeDigits(-number);
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

KoSheetContent fillKoSheet(const Table& events, const Table& entryFees, int event,
                           const KoSheetGeometry& sheet, const NamesakeMarks& namesakes) {
    KoSheetContent out;
    out.boxes.resize(sheet.boxes.size());
    out.labels.resize(sheet.labels.size());
    const int top = Rows::koBlockRow(event);
    out.kind = events.toInt(top, EV::KoKind);
    const bool pairs = out.kind != 0;

    // The draw's first round by the sheet code; an unknown code fills nothing.
    const QVariant& code = events.value(top, EV::KoSheetCode);
    // Anything but a number gives -1, which skips both loops and leaves each box and label with
    // its unfilled defaults.
    const int first = Cell::isNumber(code) ? KoBracket::roundOf(Cell::toInt(code)) : -1;
    if (first >= 0) {
        for (size_t i = 0; i < sheet.boxes.size(); ++i) {
            const KoBoxPlace& b = sheet.boxes[i];
            // Rounds are compared by their order, not by their codes. If the layout has more
            // rounds than the draw, its earlier columns stay unfilled.
            const int round = KoBracket::roundOf(b.roundCode);
            if (round < first)
                continue;
            out.boxes[i] = boxContent(events, top + b.line, Rows::koGroupBase(b.roundCode), pairs,
                                      b.rect.height, namesakes);
        }
        for (size_t i = 0; i < sheet.labels.size(); ++i) {
            const KoLabelPlace& l = sheet.labels[i];
            // Unlike the boxes, the first round itself is skipped too: a label shows the score
            // that brought its winner there, and no match comes before that round.
            if (KoBracket::roundOf(l.roundCode) <= first)
                continue;
            // The score stands in the group of the round the winner reached, except for the final,
            // which has a field of its own.
            const int scoreField = l.roundCode == KoBracket::Champion
                                       ? EV::KoFinalScore
                                       : Rows::koGroupBase(l.roundCode) + EV::KoMatchScore;
            KoLabelContent& c = out.labels[i];
            c.filled = true;
            // A laid-out " Score R1 - M2 : " is cut after its colon, then gets one blank and the
            // stored score.
            c.caption = l.caption.left(l.caption.indexOf(QLatin1Char(':')) + 1) + QLatin1Char(' ') +
                        events.text(top + l.line, scoreField);
            c.toolTip = QStringLiteral("Score of the winner for this match");
        }
    }

    const QVariant& format = entryFees.value(Rows::eventRow(event), EF::EventRoundFormat);
    KoGameSetPanel& p = out.panel;
    // The draw's own number wins over the format's default; with neither, games and tie-break both
    // stay unset.
    p.games = GameSet::gamesOf(events.value(top, EV::KoGameSet), format);
    if (p.games)
        p.tieBreak = GameSet::tieBreakOf(*p.games);
    p.caption = GameSet::koCaption(format);
    p.eventTitle = QStringLiteral("Event No. %1").arg(event);
    p.eventName = entryFees.text(Rows::eventRow(event), EF::EventName);
    return out;
}
