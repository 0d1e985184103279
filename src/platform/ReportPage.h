#pragma once

#include "platform/PageFlow.h"

#include <QString>
#include <vector>

// What every printout of the program shares: the margins, Arial, the club's
// logo at both top corners, the grey of shaded boxes and cells, and the way
// money is printed. Each printout states where it departs.
namespace ReportPage {

// RGB(210, 210, 210), as a stored colour value.
constexpr qint64 Shading = 0xD2D2D2;

// 1 cm at the top and the bottom, `sides` (0.75 cm or 0.5 cm) at the sides.
PageFlow::Margins margins(qreal sides = 0.75);

// Twips (1440 to the inch) as centimetres.
constexpr qreal cmOfTwips(qreal twips) {
    return twips / 1440.0 * 2.54;
}

// "$ " and the amount with two decimals, at least one digit before the
// point and no thousands separator: "$ 0.50", "$ 1250.00", "$ -3.00".
QString money(double amount);

// The logo's file: the setting names a file of the program's folder (a
// plain name, never a path elsewhere), which must be there, not hidden and
// not a folder. "" when it names none.
QString logoPath(const QString& programFolder, const QString& logoFile);

// The left edges of the logo's copies on a page of the document: one at the
// left margin L and one at W − (L − inset), W the width between the side
// margins; with `offsetTwips`, two more at L + offset and at the second
// place less the offset. Centimetres from the paper's left edge.
std::vector<qreal> logoLefts(const PageDocument& document, const PageFlow::Margins& margins,
                             qreal insetTwips = 200, qreal offsetTwips = 0);

// Draws the logo's copies with their tops at the top margin of the flow's
// page; nothing when `path` is "".
void drawLogo(PageFlow& flow, const QString& path, const std::vector<qreal>& lefts);

// Fits the logo's copies on the flow's page into the heading band, from
// their top down to a little above where the flow stands once the heading
// is laid: a copy
// larger than the band is made smaller in its proportions (never larger
// than its own size), and none is wider than a quarter of the width between
// the margins; each stands where it was asked for, as a picture of its new
// size would. The heading's texts that reach under a copy are kept
// to the room beside the copies (a centred one alike on both sides): a logo
// covers no word. Every printout with a logo calls it at the end of its
// heading.
void fitLogos(PageFlow& flow);

// The top of a printout's first page: the logo's copies, then the club's
// line from the top margin in the heading style, bold, underlined and
// centred, at `points`.
void begin(PageFlow& flow, const QString& logoPath, const std::vector<qreal>& logoLefts,
           const QString& clubLine, qreal points);

// Arial at a size, bold or not.
PageFont font(qreal points, bool bold = false);

// Every page's number, "Page 3 of 15", centred in its bottom margin in
// Arial at `points`: a page loose from the rest tells where it belongs.
// Every list and schedule printout ends with it; the lists' numbers are
// of this size.
constexpr qreal ListPageNumberPoints = 8;
void numberPages(PageDocument& document, const PageFlow::Margins& margins,
                 qreal points = ListPageNumberPoints);
QString pageNumberText(int page, int pages);

} // namespace ReportPage
