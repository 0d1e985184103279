#pragma once

#include "platform/PageDocument.h"

#include <QPrinter>
#include <QtGlobal>

class QPagedPaintDevice;
class QPainter;

// The one routine that paints a page document: the preview, the printer and
// a PDF file all receive the same pages.
namespace PagePainter {

// Paints every page onto the device (a printer, the preview's printer or a
// PDF writer), one device page per document page, at the document's paper
// size and orientation without margins of the device's own. False when the
// device could not be painted on.
bool print(const PageDocument& document, QPagedPaintDevice& device);

// The printer's two-sided mode of a document: vertical is the long side,
// horizontal the short side.
QPrinter::DuplexMode duplexOf(PageDocument::Duplex duplex);

// Paints one page with a painter whose device has the given resolution.
void paintPage(const PageDocument& document, int page, QPainter& painter, qreal dpi);

} // namespace PagePainter
