/*
 * Shows a paged document in a print preview beside two zoom buttons and a print button. The
 * document is held here: the preview widget draws it through paintPages whenever it asks for
 * pages, and the print button hands the same document to the app's printing.
 */
#include "windows/reports/ListPreview.h"

#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/PagePainter.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

using namespace FormLayout;

ListPreview::ListPreview(App& app, QWidget* parent, const QString& printRoutine)
    : QObject(parent), app_(app), printRoutine_(printRoutine) {
    preview = new QPrintPreviewWidget(parent);
    wholePageButton = new QPushButton(QStringLiteral("Zoom Whole Page"), parent);
    pageWidthButton = new QPushButton(QStringLiteral("Zoom Page Width"), parent);
    printButton = new QPushButton(QStringLiteral("Print Report"), parent);
    printButton->setToolTip(QStringLiteral("Print the displayed report."));
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &ListPreview::paintPages);
    connect(wholePageButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::WholePage); });
    connect(pageWidthButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::PageWidth); });
    connect(printButton, &QPushButton::clicked, this, &ListPreview::onPrintClicked);
}

void ListPreview::placePreview(int left, int top, int width, int height) {
    place(preview, left, top, width, height);
}

void ListPreview::placeButtons(int left, int top, int width) {
    // Both zoom buttons share the width with 225 between them: a width of 5175 gives 2475 each,
    // and the right one starts 2700 from the left.
    const int half = (width - 225) / 2;
    place(wholePageButton, left, top, half, 315);
    place(pageWidthButton, left + width - half, top, half, 315);
    place(printButton, left, top + 540, width, 375);
}

void ListPreview::showDocument(PageDocument document) {
    // Stored before the update, because updatePreview makes the widget ask for its pages and
    // paintPages draws whatever document_ then holds.
    document_ = std::move(document);
    preview->updatePreview();
    // The zoom last chosen carries over to the new document.
    setZoom(zoom_);
}

void ListPreview::clear() {
    // With an empty document held, the print button does nothing.
    showDocument(PageDocument());
}

void ListPreview::setZoom(Zoom zoom) {
    zoom_ = zoom;
    if (zoom == Zoom::WholePage)
        preview->fitInView();
    else
        preview->fitToWidth();
}

void ListPreview::paintPages(QPrinter* printer) {
    PagePainter::print(document_, *printer);
}

void ListPreview::onPrintClicked() {
    // An empty preview has nothing to print.
    if (document_.isEmpty())
        return;
    app_.printing.print(document_, app_.dialogs(), printRoutine_);
}
