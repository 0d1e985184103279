#pragma once

#include "platform/PageDocument.h"

#include <QDir>
#include <QImage>
#include <QLineF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

// A club's logo for the printouts, and what a printout does with it: drawn
// in the heading band, it covers no word, box or line of the page.
namespace LogoFixtures {

// The sizes of logo a club may choose, in pixels: as large as the heading
// band and larger, wide and tall.
inline QList<QSize> largeLogos() {
    return {QSize(120, 80), QSize(400, 300), QSize(900, 100), QSize(80, 400)};
}

// The rows of a test of every large logo: the column "pixels".
inline void addLargeLogoRows() {
    QTest::addColumn<QSize>("pixels");
    for (const QSize& size : largeLogos())
        QTest::addRow("%d x %d pixels", size.width(), size.height()) << size;
}

// A picture of that many pixels written into the folder (a PNG of 96 dots
// to the inch, as a screen's): its path.
inline QString writeLogo(const QString& folder, QSize pixels,
                         const QString& name = QStringLiteral("logo.png")) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QString path = QDir(folder).filePath(name);
    return image.save(path) ? path : QString();
}

// What is wrong with the logos of a page drawn from a picture of that many
// pixels: each text, box or line a logo covers, a logo larger than the
// picture's own size or out of its proportions, a logo past the paper's
// margins. Empty when nothing is.
inline QStringList logoFaults(const PageDocument& doc, int page, QSize pixels) {
    QStringList faults;
    const Page& p = doc.page(page);
    const QSizeF own(pixels.width() / 96.0 * 2.54, pixels.height() / 96.0 * 2.54);
    auto where = [](const QRectF& r) {
        return QStringLiteral("(%1, %2, %3 x %4 cm)")
            .arg(r.left(), 0, 'f', 2)
            .arg(r.top(), 0, 'f', 2)
            .arg(r.width(), 0, 'f', 2)
            .arg(r.height(), 0, 'f', 2);
    };
    for (const PagePicture& logo : p.pictures) {
        const QRectF& l = logo.cm;
        if (l.width() > own.width() + 1e-6 || l.height() > own.height() + 1e-6)
            faults << QStringLiteral("a logo larger than its own size ") + where(l);
        if (qAbs(l.width() / l.height() - own.width() / own.height()) > 0.01)
            faults << QStringLiteral("a logo out of its proportions ") + where(l);
        if (l.left() < 0.5 - 1e-6 || l.right() > doc.paperCm.width() - 0.5 + 1e-6 ||
            l.top() < 0.5 || l.bottom() > doc.paperCm.height() - 1.0)
            faults << QStringLiteral("a logo past the margins ") + where(l);
        for (const PageText& t : p.texts)
            if (t.cm.intersects(l))
                faults << QStringLiteral("\"%1\" under a logo ").arg(t.text) + where(l);
        for (const PageBox& b : p.boxes)
            if (b.cm.intersects(l))
                faults << QStringLiteral("a box %1 under a logo ").arg(where(b.cm)) + where(l);
        for (const PageLine& line : p.lines) {
            // A rule's ends, and where it crosses the logo's edges.
            const QLineF rule(line.from, line.to);
            bool crosses = l.contains(line.from) || l.contains(line.to);
            const QLineF edges[] = {{l.topLeft(), l.topRight()},
                                    {l.topRight(), l.bottomRight()},
                                    {l.bottomRight(), l.bottomLeft()},
                                    {l.bottomLeft(), l.topLeft()}};
            for (const QLineF& edge : edges)
                crosses = crosses || rule.intersects(edge) == QLineF::BoundedIntersection;
            if (crosses)
                faults << QStringLiteral("a line under a logo ") + where(l);
        }
    }
    return faults;
}

} // namespace LogoFixtures
