/*
 * Lays out a round-robin sheet as a ten by eleven table and places its order of play by distances
 * from the page's edges. A Sizes value carries what differs between the large and small printings,
 * so table and orderOfPlay hold one layout for both. The names sheet is put together in compose,
 * which writes the heading first, because the table starts at the line the flow has reached. The
 * order lines must be prepared beforehand with orderOf, which pairs the match order with the
 * sheet's status.
 */
#include "tournament/reports/RrSheetPrint.h"

#include "platform/PageFlow.h"
#include "platform/PageTable.h"
#include "platform/ReportPage.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"

#include <QRegularExpression>
#include <algorithm>

namespace RrSheetPrint {

namespace {
// Row 1 is the heading, rows 2 to 9 are positions 1 to 8 and row 10 is the count back. Columns
// must equal the number of widths in Sizes, and table also relies on literal column numbers 3 to
// 10 for the opponents.
constexpr int Rows = 10;
constexpr int Columns = 11;

QString optionalNumber(const std::optional<int>& n) {
    return n ? QString::number(*n) : QString();
}
} // namespace

// The widths add up to 22.1 cm and the rows to 14.4 cm (two of 0.8 and eight of 1.6), so a change
// to either must still fit the landscape page.
Sizes namesSheetSizes() {
    Sizes s;
    s.widthsCm = {6.0, 0.8, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6, 1.6, 2.5};
    s.edgeRowCm = 0.8;
    s.rowCm = 1.6;
    s.font = ReportPage::font(16, true);
    s.fitNames = true;
    s.orderFromBottomTwips = 8050;
    s.orderPoints = 10;
    s.orderBold = true;
    s.orderLineTwips = 500;
    s.playedOffsetTwips = 600;
    s.orderStepTwips = 250;
    return s;
}

// These widths add up to 13 cm and the rows to 7.4 cm. fitNames stays false, so names print at the
// table's 8 points whatever their length.
Sizes matchCardSizes() {
    Sizes s;
    s.widthsCm = {5.0, 0.5, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 1.1};
    s.edgeRowCm = 0.5;
    s.rowCm = 0.8;
    s.font = ReportPage::font(8);
    s.shadeTotals = true;
    s.orderFromBottomTwips = 4400;
    s.orderPoints = 8;
    s.orderLineTwips = 400;
    s.playedOffsetTwips = 500;
    s.orderStepTwips = 150;
    return s;
}

// Match k of the order is paired with entry k of the status, so both must run in the same
// sequence. A status list shorter than the order is allowed: the matches past its end count as not
// played.
std::vector<OrderLine> orderOf(int entries, const RrSheetStatus& status) {
    std::vector<OrderLine> out;
    const std::vector<RrMatchOrder::Match>& order = RrMatchOrder::matches(entries);
    for (size_t k = 0; k < order.size(); ++k)
        out.push_back(
            {RrMatchOrder::text(order[k]),
             k < status.matches.size() && status.matches[k].status == DrawStatus::Played});
    return out;
}

// Only the first line break splits the name, so anything after it counts as the partner's line. A
// player of 21 characters with a partner of 12 gives 12 points; the limits are exclusive, so 19
// still gives 15 and 25 still gives 12.
qreal namePoints(const QString& name) {
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    const QRegularExpressionMatch m = lineBreak.match(name);
    const qsizetype player = m.hasMatch() ? m.capturedStart() : name.size();
    const qsizetype partner = m.hasMatch() ? name.size() - m.capturedEnd() : name.size();
    const qsizetype longest = std::max(player, partner);
    return longest > 25 ? 10 : longest > 19 ? 12 : 15;
}

// Expects eight names, eight rows of nine scores (the ninth being the total) and eight count-back
// texts, since the indexes are not checked.
void table(PageFlow& flow, int sheet, const RrSheetContent& content, const Sizes& sizes) {
    std::vector<PageTable::Column> columns;
    for (qreal w : sizes.widthsCm)
        columns.push_back({w, Qt::AlignHCenter});
    PageTable t(std::move(columns), sizes.font);
    t.border = PageTable::Border::AllColumns;
    t.setRowCount(Rows);
    for (int r = 1; r <= Rows; ++r)
        t.setRowHeight(r, r == 1 || r == Rows ? sizes.edgeRowCm : sizes.rowCm);

    t.setFill(1, 1, 1, Columns, ReportPage::Shading);
    t.setFill(Rows, 1, Rows, Columns, ReportPage::Shading);
    t.setFill(2, 2, Rows - 1, 2, ReportPage::Shading);
    if (sizes.shadeTotals)
        t.setFill(2, Columns, Rows - 1, Columns, ReportPage::Shading);

    t.setText(1, 1, QStringLiteral("Names Sheet ") + QString::number(sheet));
    for (int c = 3; c <= 10; ++c)
        t.setText(1, c, QString::number(c - 2));
    t.setText(1, Columns, QStringLiteral("Total"));
    t.setText(Rows, 1, QStringLiteral("Count Back"));
    t.setText(Rows, Columns, QStringLiteral("Total"));
    for (int r = 2; r < Rows; ++r) {
        const int position = r - 1;
        // Row 2 is position 1 and index 0; row 9 is position 8 and index 7.
        const size_t p = static_cast<size_t>(position - 1);
        const QString& name = content.names[p];
        if (sizes.fitNames)
            t.setPoints(r, 1, namePoints(name));
        t.setText(r, 1, name);
        t.setText(r, 2, QString::number(position));
        // Printed column c shows the sheet's column c - 1.
        for (int c = 3; c <= Columns; ++c)
            t.setText(r, c, content.scores[p][static_cast<size_t>(c - 3)]);
        // Where the entry meets itself.
        t.setFill(r, r + 1, ReportPage::Shading);
    }
    for (int c = 3; c <= 10; ++c)
        t.setText(Rows, c, content.countBack[static_cast<size_t>(c - 3)]);
    flow.table(t);
}

// The start is worked out from the page height and the bottom margin, not from the flow's current
// line, so the length of the table does not move the list.
void orderOfPlay(PageFlow& flow, const std::vector<OrderLine>& lines, const Sizes& sizes,
                 int thisMatch) {
    const PageFlow::Margins& m = flow.margins();
    const qreal width = flow.usableWidth();
    const qreal height = flow.paperHeight() - m.top - m.bottom;
    const qreal x = width - ReportPage::cmOfTwips(sizes.orderFromRightTwips);
    qreal y = height - ReportPage::cmOfTwips(sizes.orderFromBottomTwips);
    // The boxes are 5000 twips wide, but never past the right margin.
    const qreal right = flow.paperWidth() - m.right;
    // Captures y by reference, so each call uses the current line's height on the page. The width
    // is held at zero or more when the left edge is already past the right limit.
    auto box = [&](qreal left, qreal heightTwips) {
        return QRectF(left, y, std::max(0.0, std::min(ReportPage::cmOfTwips(5000), right - left)),
                      ReportPage::cmOfTwips(heightTwips));
    };
    PageFont font = ReportPage::font(sizes.orderPoints, sizes.orderBold);
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    for (size_t k = 0; k < lines.size(); ++k) {
        const OrderLine& line = lines[k];
        // Matches count from 1 here, so a thisMatch of 0 can never equal one. The called match is
        // neither struck through nor marked "Played", even if its line says it was played.
        const bool called = static_cast<int>(k) + 1 == thisMatch;
        PageFont text = font;
        text.strikeOut = line.played && !called;
        flow.textBox(box(x, sizes.orderLineTwips), line.text, text, align);
        if (called)
            flow.textBox(box(x + ReportPage::cmOfTwips(sizes.playedOffsetTwips), 500),
                         QStringLiteral("This Match"), font, align);
        else if (line.played)
            flow.textBox(box(x + ReportPage::cmOfTwips(sizes.playedOffsetTwips), 500),
                         QStringLiteral("Played"), font, align);
        // The step is smaller than the box height in both sizes (250 against 500 twips, 150
        // against 400), so neighbouring boxes overlap. Stepping by the box height instead would
        // spread the list out.
        y += ReportPage::cmOfTwips(sizes.orderStepTwips);
    }
}

// A missing number of games or tie-break leaves its place empty but keeps the spaces around it.
QString gameSetLine(const NamesSheet& s) {
    const QString games = optionalNumber(s.content.games);
    const QString line = games + QStringLiteral("  ") + GameSet::rrCaption(s.format) +
                         QStringLiteral("   ") + RrSheet::tieBreakCaption(s.format);
    if (!RrSheet::tieBreakShown(s.format))
        return line;
    return line + QStringLiteral("  ") + optionalNumber(s.content.tieBreak) +
           QStringLiteral("  ALL");
}

PageDocument compose(const NamesSheet& s) {
    PageDocument doc;
    doc.setLandscape(true);
    const PageFlow::Margins margins = ReportPage::margins();
    PageFlow flow(doc, margins);
    ReportPage::begin(flow, s.logoPath, ReportPage::logoLefts(doc, margins),
                      s.clubName + QStringLiteral("   ") + s.competitionName, 12);
    const PageFont space = ReportPage::font(6, true);
    const PageFont line = ReportPage::font(10, true);
    flow.paragraph(QString(), space);
    flow.paragraph(s.title + QStringLiteral("   ") + s.eventLabel, line, Qt::AlignHCenter);
    flow.paragraph(QString(), space);
    flow.paragraph(gameSetLine(s), line, Qt::AlignHCenter);
    flow.paragraph(QString(), space);
    ReportPage::fitLogos(flow);

    const Sizes sizes = namesSheetSizes();
    table(flow, s.sheet, s.content, sizes);
    // Passing 0 marks no match as the called one: the names sheet shows the whole sheet, not a
    // single match.
    orderOfPlay(flow, s.order, sizes, 0);
    return doc;
}

} // namespace RrSheetPrint
