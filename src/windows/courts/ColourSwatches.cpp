/*
 * Lays out a grid of colour buttons and turns a click on one into picked() with that button's
 * colour value.
 */
#include "windows/courts/ColourSwatches.h"

#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QPushButton>

using FormLayout::place;

const std::array<qint64, ColourSwatches::Count> ColourSwatches::Colours = {
    0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000, 0xFDFEF1, 0xFEFED8, 0xF8DFC0, 0xFFC0C0, 0xFF0000,
    0xC00000, 0xC0E0FF, 0x8080FF, 0x0000FF, 0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x80FFFF,
    0x00FFFF, 0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0xFFC0FF, 0xFF80FF, 0xFF00FF};

ColourSwatches::ColourSwatches(QWidget* parent, int left, int top) : QWidget(parent) {
    constexpr int kColumn = 13;
    place(this, left, top, 480 + 372, 180 * kColumn + 12);
    for (int k = 0; k < Count; ++k) {
        auto* b = new QPushButton(this);
        // Buttons are 192 high but 180 apart, so neighbours overlap by 12; the last in a column
        // ends at 180 * 12 + 192 = 2352, the widget's height. Index 14 lands in the second column
        // at top 180.
        place(b, k < kColumn ? 0 : 480, 180 * (k % kColumn), 372, 192);
        b->setToolTip(QStringLiteral("Left click to select this colour."));
        WidgetColours::setBackColour(b, Colours[static_cast<size_t>(k)]);
        const qint64 colour = Colours[static_cast<size_t>(k)];
        connect(b, &QPushButton::clicked, this, [this, colour] { emit picked(colour); });
        swatches[static_cast<size_t>(k)] = b;
    }
}
