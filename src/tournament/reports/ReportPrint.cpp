/*
 * Builds a list's document from its two callbacks in a fixed sequence: heading, table, closing
 * lines, page numbers. The shape returned by the collecting callback sizes the table before the
 * filling callback writes into it. The border style stays in the object between calls, so earlier
 * prints can affect later ones.
 */
#include "tournament/reports/ReportPrint.h"

#include "platform/PageFlow.h"
#include "platform/ReportPage.h"

PageDocument ReportPrint::print(const Options& options, const List& list) {
    // A number that borderOf does not recognise also leaves border_ as it was, rather than
    // resetting it to None.
    if (options.border)
        if (const auto style = PageTable::borderOf(*options.border))
            border_ = *style;

    PageDocument doc;
    const PageFlow::Margins margins = ReportPage::margins(options.sideMarginsCm);
    PageFlow flow(doc, margins);
    ReportPage::begin(flow, options.logoPath,
                      ReportPage::logoLefts(doc, margins, options.logoInsetTwips), options.clubName,
                      options.clubPoints);
    const PageFont heading = ReportPage::font(10, true);
    flow.paragraph(QString(), heading, Qt::AlignHCenter);
    flow.paragraph(options.title, heading, Qt::AlignHCenter);
    flow.paragraph(QString(), heading, Qt::AlignHCenter);
    ReportPage::fitLogos(flow);

    bool sized = false;
    const int points = options.bodySize.trimmed().toInt(&sized);
    const PageFont body = ReportPage::font(sized && points > 0 ? points : 10);

    const Shape shape = list.collect ? list.collect() : Shape{};
    PageTable table(PageTable::columnsOf(shape.format), body);
    table.border = border_;
    // Row 1 holds the column headings: again at the top of every page.
    table.repeatFirstRow = true;
    table.setRowCount(shape.rows);
    if (options.shading)
        for (int r = 1; r <= shape.rows; r += 2)
            table.setFill(r, 1, r, shape.columns, ReportPage::Shading);

    // Filled along with the cells, so these lines exist only after list.fill has run, and are laid
    // down below the table.
    QStringList closing;
    if (list.fill)
        list.fill(table, closing);
    flow.table(table);
    for (const QString& line : closing)
        flow.paragraph(line, body);
    ReportPage::numberPages(doc, margins);
    return doc;
}
