/*
 * Converts a twip rectangle to pixels by its edges; the size is the difference of the converted
 * edges.
 */
#include "tournament/draws/TwipRect.h"

#include "platform/Units.h"

QRect pixelRect(const TwipRect& r, qreal dpi) {
    const int left = Units::twipsToPixels(r.left, dpi);
    const int top = Units::twipsToPixels(r.top, dpi);
    const int right = Units::twipsToPixels(r.right(), dpi);
    const int bottom = Units::twipsToPixels(r.bottom(), dpi);
    return QRect(left, top, right - left, bottom - top);
}
