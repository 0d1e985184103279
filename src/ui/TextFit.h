#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QLabel;
class QPaintDevice;

// How every text of a sheet is fitted into its box, on the screen and on
// paper alike: at its own size where it fits; else in a font made smaller
// step by step, down to a floor still easily read; where it fits at no size
// on its lines, broken into more lines between words, as the box's height
// allows, at the largest size that then fits; and only where that fails too
// is a line cut short, with an ellipsis, at the floor. A text's lines are
// one line height (1.2 times the size) apart, as the page layout sets them.
namespace TextFit {

// The smallest size a text is made, in points, and the step of the sizes
// tried on the way down.
constexpr qreal FloorPoints = 6.0;
constexpr qreal StepPoints = 0.5;

struct Fitted {
    qreal points = 0;  // the size to draw in
    QStringList lines; // the lines to draw, one under the other
    bool shrunk = false;
    bool wrapped = false;
    bool cut = false;
    // The widest line and the height of the lines, in device pixels.
    QSizeF size;
};

// The font's family and style at a size in points, in pixels of a device of
// `dpi` dots to the inch.
QFont fontAt(const QFont& font, qreal points, qreal dpi);

// The line height of a size, in pixels of a device of `dpi`.
qreal lineHeight(qreal points, qreal dpi);

// Fits a text of `points` in the font's family and style into a box of
// `box` pixels on a device of `dpi` (measured on `device` when given, else
// on the screen). A text smaller than the floor keeps its size. Blanks at
// the ends of its lines ("\n" between them) are kept.
Fitted fit(const QString& text, const QFont& font, qreal points, qreal dpi, const QSizeF& box,
           QPaintDevice* device = nullptr);

// Shows the text in the label, fitted to the label's box as above: in the
// label's designed font (the one it letters in when first given a text so,
// kept for every text after) where it fits, else smaller or broken; a text
// cut short tells itself whole as the label's tooltip.
void showFitted(QLabel* label, const QString& text);

} // namespace TextFit
