#include "ui/WidgetColours.h"

#include "platform/Units.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace WidgetColours {

namespace {
// The back and text colours last set on a widget (-1 where none), kept in
// one property: reading and writing a property by its name is what a
// colouring that changes nothing costs.
using Stored = std::pair<qint64, qint64>;
constexpr const char* Property = "colours";

Stored stored(const QWidget* widget) {
    const QVariant v = widget->property(Property);
    return v.isValid() ? v.value<Stored>() : Stored{-1, -1};
}

void store(QWidget* widget, const Stored& colours) {
    widget->setProperty(Property, QVariant::fromValue(colours));
}

// Gives the widget a palette with the back colour and, when valid, the text
// colour.
void paint(QWidget* widget, const QColor& back, const QColor& fore) {
    QPalette pal = widget->palette();
    // A new palette makes the widget lay out and paint again: spared when it
    // has these colours already.
    auto holds = [&pal](QPalette::ColorRole role, const QColor& colour) {
        return pal.isBrushSet(QPalette::Active, role) && pal.color(role) == colour;
    };
    if (widget->autoFillBackground() && holds(QPalette::Window, back) &&
        holds(QPalette::Base, back) &&
        (!fore.isValid() || (holds(QPalette::Text, fore) && holds(QPalette::WindowText, fore))))
        return;
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    if (fore.isValid()) {
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::WindowText, fore);
    }
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
} // namespace

void setBackColour(QWidget* widget, qint64 bgr) {
    store(widget, {bgr, stored(widget).second});
    const QColor c = Units::colourFromBgr(bgr);
    if (qobject_cast<QAbstractButton*>(widget)) {
        // Styled buttons ignore the palette; a style sheet colours them. The
        // button with the keyboard shows a thicker frame, its text where it
        // was.
        widget->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                           "#7a7a7a; padding: 3px; } QPushButton:focus { border: 2px "
                           "solid #1f5fbf; padding: 2px; } QPushButton:disabled { "
                           "color: #8a8a8a; }")
                .arg(c.name()));
        return;
    }
    paint(widget, c, QColor());
}

qint64 backColour(const QWidget* widget) {
    return stored(widget).first;
}

void setColours(QWidget* widget, qint64 back, qint64 fore) {
    // A new palette makes the widget lay out and paint again: spared when
    // nothing changes.
    if (stored(widget) == Stored{back, fore})
        return;
    store(widget, {back, fore});
    paint(widget, Units::colourFromBgr(back), Units::colourFromBgr(fore));
}

qint64 foreColour(const QWidget* widget) {
    return stored(widget).second;
}

} // namespace WidgetColours
