#pragma once

#include <QRect>
#include <QtGlobal>

// A control's place on a sheet in twips, counted from the top left corner of
// the area that holds it.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

// The place in pixels at the given logical DPI (the primary screen's when 0).
// Each edge is converted on its own, so neighbouring controls that touch in
// twips touch in pixels too.
QRect pixelRect(const TwipRect& r, qreal dpi = 0);
