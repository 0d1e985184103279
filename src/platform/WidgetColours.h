#pragma once

#include <QtGlobal>

class QWidget;

// Back colours of controls given as stored colour values (0x00BBGGRR). The
// value is kept on the widget, so code can read back the colour it set.
namespace WidgetColours {

void setBackColour(QWidget* widget, qint64 bgr);
// The value last set, -1 when none.
qint64 backColour(const QWidget* widget);

} // namespace WidgetColours
