#pragma once

#include <QColor>
#include <QtGlobal>

// Conversions between the units the program's designs and stored settings use
// and Qt's: twips (1440 to the inch), Windows colour values (0x00BBGGRR, with
// 0x80000000 | n for a system colour) and printed centimetres.
namespace Units {

// The primary screen's logical DPI (96 without a screen).
qreal screenDpi();

// Twips to pixels at the given logical DPI (the primary screen's when 0).
int twipsToPixels(int twips, qreal dpi = 0);
int pixelsToTwips(int pixels, qreal dpi = 0);

// A stored colour value as a colour; system colours map to the palette.
QColor colourFromBgr(qint64 value);
// A colour as the stored value (always a plain 0x00BBGGRR value).
qint64 bgrFromColour(const QColor& colour);

// Centimetres to device units at the given resolution in dots per inch.
qreal cmToDevice(qreal cm, qreal dpi);

} // namespace Units
