/*
 * Scales a page document held in centimetres to device units and paints it. print sets the paper,
 * orientation and zero margins first, then opens the painter and hands it to paintPage once per
 * page with the device's resolution. Within a page, boxes, lines, pictures and texts are painted
 * in that order, so a later kind covers an earlier one where they overlap.
 */
#include "ui/PagePainter.h"

#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "platform/Units.h"
#include "ui/TextFit.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace PagePainter {

void paintPage(const PageDocument& document, int page, QPainter& painter, qreal dpi) {
    auto d = [dpi](qreal cm) { return Units::cmToDevice(cm, dpi); };
    auto rect = [&](const QRectF& cm) {
        return QRectF(d(cm.left()), d(cm.top()), d(cm.width()), d(cm.height()));
    };
    const Page& p = document.page(page);
    painter.save();
    for (const PageBox& b : p.boxes) {
        // A negative fill means none; 0 is a colour and is painted.
        if (b.fill >= 0)
            painter.fillRect(rect(b.cm), Units::colourFromBgr(b.fill));
        // The border follows the fill, which would otherwise cover the inner half of its stroke.
        if (b.border) {
            painter.setPen(QPen(Qt::black, d(0.02)));
            painter.drawRect(rect(b.cm));
        }
    }
    for (const PageLine& l : p.lines) {
        painter.setPen(QPen(Qt::black, d(l.widthCm)));
        painter.drawLine(QPointF(d(l.from.x()), d(l.from.y())), QPointF(d(l.to.x()), d(l.to.y())));
    }
    for (const PagePicture& picture : p.pictures) {
        // The file is read at each painting of the page. One that cannot be loaded gives a null
        // image and is passed over, and the rest of the page is still painted; a loaded one is
        // stretched to its box.
        const QImage image(picture.file);
        if (!image.isNull())
            painter.drawImage(rect(picture.cm), image);
    }
    // Text takes the pen's colour, so the pen left by the borders and lines is replaced.
    painter.setPen(Qt::black);
    for (const PageText& t : p.texts) {
        QFont font(t.font.family);
        font.setBold(t.font.bold);
        font.setUnderline(t.font.underline);
        font.setStrikeOut(t.font.strikeOut);
        // Every text fits its box: made smaller, or broken between words,
        // where it does not at its own size (TextFit), as the screen does.
        const QRectF box = rect(t.cm);
        const TextFit::Fitted fitted =
            TextFit::fit(t.text, font, t.font.points, dpi, box.size(), painter.device());
        // Points are a length on paper: the size in device pixels follows the
        // device's resolution.
        painter.setFont(TextFit::fontAt(font, fitted.points, dpi));
        if (fitted.lines.size() == 1) {
            painter.drawText(box, static_cast<int>(t.align), fitted.lines.front());
            continue;
        }
        // A text of several lines keeps the line height the page was laid
        // out with, whatever the font's own spacing.
        PageFont shown = t.font;
        // The line height follows the fitted size, not the original one, so that a text made
        // smaller gets closer lines.
        shown.points = fitted.points;
        const qreal line = PageFlow::lineHeight(shown);
        const qreal block = line * fitted.lines.size();
        qreal top = t.cm.top();
        // In centimetres: with a box from 2 to 5 and three lines of 0.5, the block is 1.5 high and
        // starts at 3.5 for bottom, at 2 for top and at 2.75 when neither flag is set.
        if (t.align & Qt::AlignBottom)
            top = t.cm.bottom() - block;
        else if (!(t.align & Qt::AlignTop))
            top = t.cm.top() + (t.cm.height() - block) / 2;
        // The vertical flag is already spent on the block's top; each line is then centred in its
        // own strip.
        const int across = static_cast<int>(t.align & Qt::AlignHorizontal_Mask);
        for (int i = 0; i < fitted.lines.size(); ++i)
            painter.drawText(rect(QRectF(t.cm.left(), top + i * line, t.cm.width(), line)),
                             across | Qt::AlignVCenter, fitted.lines[i]);
    }
    painter.restore();
}

QPrinter::DuplexMode duplexOf(PageDocument::Duplex duplex) {
    switch (duplex) {
    case PageDocument::Duplex::LongSide:
        return QPrinter::DuplexLongSide;
    case PageDocument::Duplex::ShortSide:
        return QPrinter::DuplexShortSide;
    case PageDocument::Duplex::OneSided:
        break;
    }
    return QPrinter::DuplexNone;
}

bool print(const PageDocument& document, QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setFullPage(true);
        printer->setDuplex(duplexOf(document.duplex));
    }
    // The paper is named upright and turned for a landscape document.
    const bool landscape = document.landscape();
    // A landscape paper of 29.7 by 21 is named as 210 by 297 millimetres, and the Landscape flag
    // turns it back. Without the transposing it would be turned twice.
    const QSizeF upright = landscape ? document.paperCm.transposed() : document.paperCm;
    device.setPageLayout(QPageLayout(QPageSize(upright * 10.0, QPageSize::Millimeter),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    for (int i = 0; i < document.pageCount(); ++i) {
        // begin has already opened the first page, so a new one is asked for only between pages.
        if (i > 0)
            device.newPage();
        paintPage(document, i, painter, dpi);
    }
    return painter.end();
}

} // namespace PagePainter
