#include "platform/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace Units {

qreal screenDpi() {
    if (auto* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

namespace {
// The given DPI, or the screen's when none is given.
qreal dpiOr(qreal dpi) {
    return dpi > 0 ? dpi : screenDpi();
}
} // namespace

int twipsToPixels(int twips, qreal dpi) {
    return static_cast<int>(std::lround(twips * dpiOr(dpi) / 1440.0));
}

int pixelsToTwips(int pixels, qreal dpi) {
    return static_cast<int>(std::lround(pixels * 1440.0 / dpiOr(dpi)));
}

QColor colourFromBgr(qint64 value) {
    if (value & 0x80000000LL) {
        // Windows system colours by their index.
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 0x01:
            return pal.color(QPalette::WindowText); // desktop: dark, as by default
        case 0x05:
            return pal.color(QPalette::Base); // window background
        case 0x08:
            return pal.color(QPalette::Text); // window text
        case 0x0F:
            return pal.color(QPalette::Button); // button face
        case 0x12:
            return pal.color(QPalette::ButtonText); // button text
        case 0x17:
            return pal.color(QPalette::ToolTipText); // tool-tip text
        case 0x18:
            return pal.color(QPalette::ToolTipBase); // tool-tip background
        default:
            return pal.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

qint64 bgrFromColour(const QColor& colour) {
    return static_cast<qint64>(colour.red()) | (static_cast<qint64>(colour.green()) << 8) |
           (static_cast<qint64>(colour.blue()) << 16);
}

qreal cmToDevice(qreal cm, qreal dpi) {
    return cm / 2.54 * dpi;
}

} // namespace Units
