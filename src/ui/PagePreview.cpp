#include "ui/PagePreview.h"

#include "ui/PagePainter.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

PagePreview::PagePreview(QWidget* parent) : QWidget(parent) {
    view = new QPrintPreviewWidget(this);
    connect(view, &QPrintPreviewWidget::paintRequested, this, &PagePreview::paintPages);
}

void PagePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view->setGeometry(rect());
}

void PagePreview::showDocument(PageDocument document) {
    document_ = std::move(document);
    view->updatePreview();
    if (zoom_ == Zoom::WholePage)
        view->fitInView();
    else
        view->fitToWidth();
}

void PagePreview::discard() {
    showDocument(PageDocument());
}

void PagePreview::zoomWholePage() {
    zoom_ = Zoom::WholePage;
    view->fitInView();
}

void PagePreview::zoomPageWidth() {
    zoom_ = Zoom::PageWidth;
    view->fitToWidth();
}

void PagePreview::paintPages(QPrinter* printer) {
    // An empty document still shows one blank page.
    if (document_.isEmpty()) {
        PageDocument blank = document_;
        blank.addPage();
        PagePainter::print(blank, *printer);
        return;
    }
    PagePainter::print(document_, *printer);
}
