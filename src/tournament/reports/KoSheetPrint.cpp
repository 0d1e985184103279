#include "tournament/reports/KoSheetPrint.h"

#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/store/KoBracket.h"

#include <QRegularExpression>
#include <algorithm>

namespace KoSheetPrint {

namespace {

// The columns of the bracket, centimetres from the paper's top left corner:
// column c (1 to 6) stands at its left edge, its first box at its top, the
// next ones a step further down; a page holds 32 boxes of the first column,
// 16 of the second and so on.
constexpr qreal BoxWidth = 3.0;
constexpr qreal BoxHeight = 0.75;
// A score label's lines stand on a line this far above its box; the label
// has the room up to the box above it, or up to the heading, so that a long
// score can take a second line where it fits its box's width on none.
constexpr qreal LabelGap = 0.05;

qreal columnLeft(int c) {
    return c == 6 ? 16.0 : 0.8 + 3.1 * (c - 1);
}
qreal columnTop(int c) {
    return 3.0 + BoxHeight * ((1 << (c - 1)) - 1) / 2.0;
}
qreal columnStep(int c) {
    return BoxHeight * (1 << (c - 1));
}
int boxesPerPage(int c) {
    return 32 >> (c - 1);
}

const QString& textAt(const std::vector<QString>& texts, int index) {
    static const QString none;
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(index)]
                                                                : none;
}

// One page's part of the bracket, from the slot `first` (0, or 32 on the
// second page of a 64 draw).
void printBoxes(PageFlow& flow, const Sheet& sheet, int first) {
    const int firstRound = KoBracket::roundOf(KoBracket::firstRoundCodeOf(sheet.lines));
    if (firstRound < 0)
        return;
    const bool sixtyFour = sheet.lines == KoBracket::Lines;
    const PageFont boxFont = ReportPage::font(sheet.kind == 0 ? 9 : 7);
    const PageFont labelFont = ReportPage::font(6);
    // The rounds from the first to the final, then the champion except on a
    // 64 draw, which has no room for it.
    const int lastRound = sixtyFour ? KoBracket::FinalRound : KoBracket::ChampionRound;
    const qreal headingBottom = flow.y();
    for (int round = firstRound; round <= lastRound; ++round) {
        const int column = sixtyFour ? round : round - 1;
        const int code = KoBracket::codeOf(round);
        const int step = KoBracket::rowStep(code);
        qreal top = columnTop(column);
        const int boxes = std::min(boxesPerPage(column), KoBracket::boxesIn(code));
        for (int k = 0; k < boxes; ++k) {
            const int slot = first + k * step;
            const int index = KoBracket::boxIndex(code, slot);
            const QRectF box(columnLeft(column), top, BoxWidth, BoxHeight);
            flow.textBox(box, textAt(sheet.boxes, index), boxFont, Qt::AlignLeft | Qt::AlignVCenter,
                         sheet.boxShading, true);
            if (!(sixtyFour && column == 1)) {
                const QString& label = textAt(sheet.labels, index);
                const qreal roomTop =
                    std::max(headingBottom, top - columnStep(column) + BoxHeight + LabelGap);
                if (!label.isEmpty())
                    flow.textBox(QRectF(box.left(), roomTop, BoxWidth, top - LabelGap - roomTop),
                                 label, labelFont, Qt::AlignLeft | Qt::AlignBottom);
            }
            top += columnStep(column);
        }
    }
}

} // namespace

Sheet fromContent(const KoSheetGeometry& geometry, const KoSheetContent& content,
                  const QVariant& roundFormat) {
    Sheet s;
    s.lines = geometry.lines;
    s.kind = content.kind;
    s.format = GameSet::formatCode(roundFormat);
    s.boxes.resize(KoSheet::IndexCount);
    s.labels.resize(KoSheet::IndexCount);
    for (size_t i = 0; i < geometry.boxes.size() && i < content.boxes.size(); ++i) {
        const KoBoxContent& box = content.boxes[i];
        QString text = box.text;
        // A pair shown on one line of a short box prints on two, the
        // partner under the player.
        if (s.kind != 0 && !box.courtMark && box.player != 0)
            text.replace(QStringLiteral("  &  "), QStringLiteral("\n"));
        s.boxes[static_cast<size_t>(geometry.boxes[i].index)] = text;
    }
    for (size_t i = 0; i < geometry.labels.size() && i < content.labels.size(); ++i)
        if (content.labels[i].filled)
            s.labels[static_cast<size_t>(geometry.labels[i].index)] = content.labels[i].caption;
    const KoGameSetPanel& p = content.panel;
    s.eventTitle = p.eventTitle;
    s.eventName = p.eventName;
    s.games = p.games ? QString::number(*p.games) : QString();
    s.gameSetCaption = p.caption;
    s.tieBreak = p.tieBreak ? QString::number(*p.tieBreak) : QString();
    return s;
}

QString gameSetLine(const Sheet& s) {
    const QString two = QStringLiteral("  ");
    if (s.format >= 5 || s.format < 0)
        return s.games + two + s.gameSetCaption;
    QString caption = s.gameSetCaption;
    if (s.format >= 3) {
        // "Game Sets," and "Best of 3 Sets" on one line.
        const QStringList lines = caption.split(QRegularExpression(QStringLiteral("\r?\n")));
        caption = lines.join(two);
    }
    return s.games + two + caption + QStringLiteral("   ") + s.tieBreakCaption + two + s.tieBreak +
           QStringLiteral("  ALL");
}

PageDocument compose(const Sheet& sheet) {
    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins();
    PageFlow flow(doc, margins);
    // Two copies of the logo for singles, four for pairs.
    ReportPage::begin(flow, sheet.logoPath,
                      ReportPage::logoLefts(doc, margins, 200, sheet.kind == 0 ? 0 : 500),
                      sheet.clubName, 12);
    PageFont line = ReportPage::font(3, true);
    flow.paragraph(QString(), line);
    flow.paragraph(QString(), line);
    line.points = 9;
    flow.paragraph(sheet.eventTitle + QStringLiteral("   ") + sheet.eventName, line,
                   Qt::AlignHCenter);
    flow.paragraph(QString(), ReportPage::font(4, true));
    flow.paragraph(gameSetLine(sheet), line, Qt::AlignHCenter);
    ReportPage::fitLogos(flow);

    printBoxes(flow, sheet, 0);
    if (sheet.lines == 64) {
        flow.newPage();
        printBoxes(flow, sheet, 32);
    }
    return doc;
}

} // namespace KoSheetPrint
