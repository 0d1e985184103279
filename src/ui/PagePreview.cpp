#include "ui/PagePreview.h"

#include "ui/PagePainter.h"
#include "ui/PreviewFromTop.h"
#include "ui/TabStops.h"
#include "ui/WidgetColours.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

PagePreview::PagePreview(QWidget* parent) : QWidget(parent) {
    bar = new QFrame(this);
    WidgetColours::setBackColour(bar, 0x00FDFEF1);
    barLabel = new QLabel(BarText, bar);
    pageBox = new QSpinBox(bar);
    pageBox->setPrefix(QStringLiteral("Page "));
    pageBox->setRange(1, 1);
    pageBox->setSuffix(QStringLiteral(" of 1"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(barLabel);
    row->addStretch();
    row->addWidget(pageBox);
}

void PagePreview::makeView() {
    view = new QPrintPreviewWidget(this);
    connect(view, &QPrintPreviewWidget::paintRequested, this, &PagePreview::paintPages);
    connect(view, &QPrintPreviewWidget::previewChanged, this, &PagePreview::onPreviewChanged);
    // Pages are shown from their top: the first of a document, the one
    // chosen in the box.
    fromTop_ = new PreviewFromTop(view);
    connect(pageBox, &QSpinBox::valueChanged, view, [this](int page) {
        fromTop_->showPage(page);
        view->setCurrentPage(page);
    });
    placeView();
    fitZoom();
    fromTop_->showFirstPage();
    // The arrow keys scroll the pages; the view shows when it has them.
    if (auto* pages = view->findChild<QAbstractScrollArea*>())
        TabStops::framesItsFocus(pages);
    // Shown, it paints the document held.
    view->show();
}

void PagePreview::showEvent(QShowEvent* event) {
    if (!view)
        makeView();
    QWidget::showEvent(event);
}

void PagePreview::placeView() {
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, width(), barHeight);
    if (view)
        view->setGeometry(0, barHeight, width(), qMax(0, height() - barHeight));
}

void PagePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeView();
}

void PagePreview::fitZoom() {
    if (zoom_ == Zoom::WholePage)
        view->fitInView();
    else
        view->fitToWidth();
}

void PagePreview::showDocument(PageDocument document, const QString& name, Place place) {
    document_ = std::move(document);
    name_ = name;
    // Not shown yet: the pages are painted when it first is.
    if (!view)
        return;
    QGraphicsView* pages = fromTop_->pages();
    const bool kept = place == Place::Kept && pages;
    const bool held = fromTop_->holdsPage();
    const int across = kept ? pages->horizontalScrollBar()->value() : 0;
    const int down = kept ? pages->verticalScrollBar()->value() : 0;
    view->updatePreview();
    fitZoom();
    if (!kept) {
        fromTop_->showFirstPage();
        return;
    }
    // A page held from its top is held still through the fitting; a place
    // the user scrolled to is scrolled to again, as far as the pages go.
    if (!held) {
        pages->horizontalScrollBar()->setValue(across);
        pages->verticalScrollBar()->setValue(down);
    }
}

void PagePreview::discard() {
    showDocument(PageDocument());
}

void PagePreview::zoomWholePage() {
    zoom_ = Zoom::WholePage;
    if (view)
        fitZoom();
}

void PagePreview::zoomPageWidth() {
    zoom_ = Zoom::PageWidth;
    if (view)
        fitZoom();
}

void PagePreview::onPreviewChanged() {
    // The page box follows the pages shown, without turning them itself.
    const QSignalBlocker quiet(pageBox);
    const int pages = qMax(1, view->pageCount());
    pageBox->setRange(1, pages);
    pageBox->setSuffix(QStringLiteral(" of %1").arg(pages));
    pageBox->setValue(qBound(1, view->currentPage(), pages));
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
