#include "platform/ReportPage.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace ReportPage {

PageFlow::Margins margins(qreal sides) {
    PageFlow::Margins m;
    m.left = m.right = sides;
    return m;
}

QString money(double amount) {
    // Never "-0.00": an amount that rounds to nothing is nothing.
    const double cents = std::round(amount * 100.0) / 100.0;
    return QStringLiteral("$ ") + QString::number(cents == 0 ? 0.0 : cents, 'f', 2);
}

QString logoPath(const QString& programFolder, const QString& logoFile) {
    const QString name = logoFile.trimmed();
    if (name.isEmpty() || programFolder.isEmpty() || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QFileInfo file(QDir(programFolder).filePath(name));
    if (!file.exists() || !file.isFile() || file.isHidden())
        return QString();
    // A link that leads out of the folder is no file of the folder.
    if (QFileInfo(file.canonicalFilePath()).absolutePath() !=
        QFileInfo(programFolder).canonicalFilePath())
        return QString();
    return file.absoluteFilePath();
}

std::vector<qreal> logoLefts(const PageDocument& document, const PageFlow::Margins& margins,
                             qreal insetTwips, qreal offsetTwips) {
    const qreal usable = document.paperCm.width() - margins.left - margins.right;
    const qreal second = usable - (margins.left - cmOfTwips(insetTwips));
    std::vector<qreal> lefts = {margins.left, second};
    if (offsetTwips != 0) {
        lefts.push_back(margins.left + cmOfTwips(offsetTwips));
        lefts.push_back(second - cmOfTwips(offsetTwips));
    }
    return lefts;
}

void drawLogo(PageFlow& flow, const QString& path, const std::vector<qreal>& lefts) {
    if (path.isEmpty())
        return;
    for (qreal left : lefts)
        flow.picture(path, QPointF(left, flow.margins().top));
}

void begin(PageFlow& flow, const QString& logoPath, const std::vector<qreal>& logoLefts,
           const QString& clubLine, qreal points) {
    flow.page();
    drawLogo(flow, logoPath, logoLefts);
    PageFont heading = font(points, true);
    heading.underline = true;
    flow.paragraph(clubLine, heading, Qt::AlignHCenter);
}

PageFont font(qreal points, bool bold) {
    PageFont f;
    f.points = points;
    f.bold = bold;
    return f;
}

QString pageNumberText(int page, int pages) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

void numberPages(PageDocument& document, const PageFlow::Margins& margins, qreal points) {
    const PageFont f = font(points);
    const qreal height = PageFlow::lineHeight(f);
    // A little below the last line the flow may fill, well inside the paper.
    const QRectF place(margins.left, document.paperCm.height() - margins.bottom + 0.15,
                       document.paperCm.width() - margins.left - margins.right, height);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p)
        document.page(p).texts.push_back(
            {place, pageNumberText(p + 1, pages), f, Qt::AlignHCenter | Qt::AlignVCenter});
}

} // namespace ReportPage
