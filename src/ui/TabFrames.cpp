#include "ui/TabFrames.h"

#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabWidget>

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
        // Each band draws the whole frame, clipped to its rows; a margin
        // keeps any line the style draws just outside the frame's rectangle.
        const QRect area = option->rect.adjusted(-4, -4, 4, 4);
        for (int top = area.top(); top <= area.bottom(); top += BandRows) {
            painter->save();
            painter->setClipRect(QRect(area.left(), top, area.width(), BandRows),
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
