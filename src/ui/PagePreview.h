#pragma once

#include "platform/PageDocument.h"

#include <QWidget>

class QPrintPreviewWidget;
class QPrinter;

// The preview of a page document, painted by the same routine as the
// printer and a PDF file, and zoomed to the whole page or to the page's
// width.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    // Shows the document in place of the one held.
    void showDocument(PageDocument document);
    // Empties the preview.
    void discard();
    const PageDocument& document() const { return document_; }

    enum class Zoom { WholePage, PageWidth };
    void zoomWholePage();
    void zoomPageWidth();
    Zoom zoom() const { return zoom_; }

    QPrintPreviewWidget* view = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintPages(QPrinter* printer);

    PageDocument document_;
    Zoom zoom_ = Zoom::PageWidth;
};
