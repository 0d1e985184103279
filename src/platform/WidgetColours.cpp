/*
 * Paints a control in a stored colour value and keeps that number on the widget as a dynamic
 * property, so reading it back gives the value that was set and not one rebuilt from the painted
 * colour.
 */
#include "platform/WidgetColours.h"

#include "platform/Units.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace WidgetColours {

void setBackColour(QWidget* widget, qint64 bgr) {
    widget->setProperty("backColour", QVariant::fromValue(bgr));
    const QColor c = Units::colourFromBgr(bgr);
    if (qobject_cast<QAbstractButton*>(widget)) {
        // Styled buttons ignore the palette; a style sheet colours them.
        widget->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                           "#7a7a7a; padding: 3px; } QPushButton:disabled { "
                           "color: #8a8a8a; }")
                .arg(c.name()));
        return;
    }
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

qint64 backColour(const QWidget* widget) {
    const QVariant v = widget->property("backColour");
    // An unset property gives an invalid QVariant, which is told apart here from a stored 0
    // (black).
    return v.isValid() ? v.toLongLong() : -1;
}

} // namespace WidgetColours
