/*
 * Builds a framed legend of draw colours from one fixed table. The constructor walks the table
 * once and makes for each row a coloured box with a tooltip and a right-aligned label, so wording,
 * colour and place are changed in the table alone. Boxes and labels are stored under the row's
 * index.
 */
#include "windows/draws/ColourLegend.h"

#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QLabel>

using namespace FormLayout;

const std::array<ColourLegend::Swatch, 5> ColourLegend::swatches = {{
    {"Sheduled Next", 0x0080FFFF, 1500, 540, "The colour for match playing next."},
    {"Playing", 0x00FFC0FF, 1500, 900, "The colour for match playing now."},
    {"Unavailable", 0x008080FF, 3315, 180, "The colour for at least one player is unavailable."},
    {"Played", 0x00808080, 3315, 540, "The colour for the match has been played."},
    {"Available", 0x00C0FFC0, 3315, 900, "The colour for all players can play now or next."},
}};

ColourLegend::ColourLegend(App& app, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app.shared.panelColour);
    place(this, 15900, 480, 4095, 1275);
    heading(this, QStringLiteral("Colour Symbols"), 120, 120, 1755, 300, 9);
    for (size_t i = 0; i < swatches.size(); ++i) {
        const Swatch& s = swatches[i];
        auto* box = new QFrame(this);
        box->setFrameShape(QFrame::Box);
        WidgetColours::setBackColour(box, s.colour);
        box->setToolTip(QString::fromLatin1(s.tip));
        place(box, s.left, s.top, 555, 255);
        swatchBoxes[i] = box;
        // The legend text stands in the space left of its swatch.
        const int textLeft = s.left == 1500 ? 60 : 2040;
        auto* text = new QLabel(QString::fromLatin1(s.legend), this);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont small = text->font();
        small.setPointSizeF(8);
        text->setFont(small);
        // The label ends 90 twips short of its swatch: 1500 - 90 - 60 gives a width of 1350 in the
        // left column, 3315 - 90 - 2040 gives 1185 in the right.
        place(text, textLeft, s.top, s.left - 90 - textLeft, 255);
        legendLabels[i] = text;
    }
}
