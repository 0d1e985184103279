#include "ui/TabFrames.h"

#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>
#include <QTabWidget>

#include <algorithm>

namespace TabFrames {

namespace {

// Fewer rows than Qt shares out among its threads.
constexpr int BandRows = 64;

class BandedFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool raster =
            painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
        if (element != PE_FrameTabWidget || !raster || option->rect.height() <= BandRows) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Only the parts of the frame the paint reaches are drawn: where the
        // pages cover the frame's middle, Qt leaves it out of the region to
        // paint, and the rows of a band cut by it would again be enough for
        // the threads. Each band of each part draws the whole frame, clipped
        // to it; a margin keeps any line the style draws just outside the
        // frame's rectangle.
        QRegion area(option->rect.adjusted(-4, -4, 4, 4));
        if (const QRegion painted = painter->paintEngine()->systemClip(); !painted.isEmpty())
            area &= painter->deviceTransform().inverted().map(painted);
        if (painter->hasClipping())
            area &= painter->clipRegion();
        for (const QRect& part : area)
            for (int top = part.top(); top <= part.bottom(); top += BandRows) {
                painter->save();
                painter->setClipRect(QRect(part.left(), top, part.width(),
                                           std::min(BandRows, part.bottom() + 1 - top)),
                                     Qt::IntersectClip);
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                painter->restore();
            }
    }
};

} // namespace

void drawInBands(QTabWidget* tabs) {
    auto* style = new BandedFrameStyle;
    style->setParent(tabs);
    tabs->setStyle(style);
}

} // namespace TabFrames
