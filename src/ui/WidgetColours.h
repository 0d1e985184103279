#pragma once

#include <QtGlobal>

class QWidget;

// Back and text colours of controls given as stored colour values
// (0x00BBGGRR). The values are kept on the widget, so tests can read back the
// colour that was set.
namespace WidgetColours {

void setBackColour(QWidget* widget, qint64 bgr);
// The value last set, -1 when none.
qint64 backColour(const QWidget* widget);

// Back and text colours at once (not for buttons).
void setColours(QWidget* widget, qint64 back, qint64 fore);
// The text colour last set, -1 when none.
qint64 foreColour(const QWidget* widget);

} // namespace WidgetColours
