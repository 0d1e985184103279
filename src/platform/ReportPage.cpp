/*
 * Builds the parts that printouts have in common on top of a PageFlow: margins, fonts, money
 * texts, logos and page numbers. The logo goes through several steps: logoPath finds its file,
 * logoLefts works out the places, drawLogo puts the copies on the page at full size, and fitLogos
 * shrinks them once the heading's height is known. Pictures do not move the flow, so the heading
 * starts at the same height as the logos. Page numbers come last, when the number of pages is
 * final.
 */
#include "platform/ReportPage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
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
    // An amount of -0.004 rounds to -0.0, which compares equal to 0 and is replaced by a plain
    // 0.0, giving "$ 0.00".
    return QStringLiteral("$ ") + QString::number(cents == 0 ? 0.0 : cents, 'f', 2);
}

// Refuses a name with a separator or a colon before looking at the disk. The folder comparison
// resolves links on both sides, so a program folder that is itself reached through a link still
// matches. The path returned is the one in the folder, not a link's target.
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
    // On paper 21 cm wide with sides of 0.75 and an inset of 200 twips (0.353 cm), this is 19.5 -
    // (0.75 - 0.353), about 19.10. A copy 3 cm wide does not fit there, and PageFlow::pictureLeft
    // moves it to 17.25.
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

void fitLogos(PageFlow& flow) {
    Page& page = flow.page();
    if (page.pictures.empty())
        return;
    // The flow's height is the bottom of the band, so the heading must be laid before this call
    // and the body after it.
    const qreal bandBottom = flow.y();
    const qreal leftEdge = flow.margins().left;
    const qreal rightEdge = flow.paperWidth() - flow.margins().right;
    const qreal middle = (leftEdge + rightEdge) / 2;
    const qreal widest = (rightEdge - leftEdge) / 4;
    // The room the copies leave the heading's texts, at either side.
    qreal clearLeft = leftEdge;
    qreal clearRight = rightEdge;
    bool atLeft = false;
    bool atRight = false;
    for (PagePicture& p : page.pictures) {
        // An empty rectangle would make the scale divide by zero; it is removed below with the
        // copies that are too small.
        if (p.cm.isEmpty())
            continue;
        // A little room is left between a copy and the first line under
        // the band.
        const qreal room = std::max(0.0, bandBottom - 0.1 - p.cm.top());
        // With the band from 1 to 3 cm the room is 1.9, so a copy 3 by 3.8 cm gets a scale of 0.5
        // and becomes 1.5 by 1.9. Its left edge is worked out from the place asked for, because
        // the present one was moved left to suit the full width.
        const qreal scale = std::min({1.0, room / p.cm.height(), widest / p.cm.width()});
        const QSizeF size = p.cm.size() * scale;
        // Placed as asked, as a picture of its new size would have been.
        p.cm = QRectF(QPointF(flow.pictureLeft(p.asked.x(), size.width()), p.cm.top()), size);
        // The place asked for decides the side. Of several copies on one side, the one reaching
        // furthest inwards sets the limit for the texts.
        if (p.asked.x() > middle) {
            atRight = true;
            clearRight = std::min(clearRight, p.cm.left());
        } else {
            atLeft = true;
            clearLeft = std::max(clearLeft, p.cm.right());
        }
    }
    // A copy made too small to be seen is not drawn.
    std::erase_if(page.pictures,
                  [](const PagePicture& p) { return p.cm.width() < 0.05 || p.cm.height() < 0.05; });
    const qreal gap = 0.15;
    for (PageText& t : page.texts) {
        const bool covered =
            std::any_of(page.pictures.begin(), page.pictures.end(),
                        [&](const PagePicture& p) { return p.cm.intersects(t.cm); });
        if (!covered)
            continue;
        qreal left = atLeft ? std::max(t.cm.left(), clearLeft + gap) : t.cm.left();
        qreal right = atRight ? std::min(t.cm.right(), clearRight - gap) : t.cm.right();
        // A centred text stays centred where it stood.
        if (t.align & Qt::AlignHCenter) {
            // The larger of the two cuts is taken from both sides. A text from 0.75 to 20.25
            // beside a single left copy ending at 2.25 starts at 2.40, a cut of 1.65, and so ends
            // at 18.60.
            const qreal inset = std::max(left - t.cm.left(), t.cm.right() - right);
            left = t.cm.left() + inset;
            right = t.cm.right() - inset;
        }
        // With no room left between the copies the text keeps its old rectangle, as a reversed one
        // could not hold it.
        if (right > left) {
            t.cm.setLeft(left);
            t.cm.setRight(right);
        }
    }
}

// Leaves the logos at full size, since more heading lines may follow; fitLogos comes after those.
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

// Call it once, when the document is complete: the page count is read here, and each call adds
// another text to every page. On paper 29.7 cm high with a bottom margin of 1 cm, the number's
// line starts at 28.85.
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
