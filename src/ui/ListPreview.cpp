/*
 * Builds a page preview with two zoom buttons and a print button, and links the buttons to it. The
 * page holds the document, its name and the zoom, so showing, clearing, zooming and printing all
 * go through it and no second copy is kept here.
 */
#include "ui/ListPreview.h"

#include "ui/FormLayout.h"
#include "ui/Printing.h"

#include <QPushButton>

using namespace FormLayout;

// The widgets are children of `parent`, as this object is. Printing and dialogs are held by
// reference and must outlive it.
ListPreview::ListPreview(Printing& printing, Dialogs& dialogs, QWidget* parent,
                         const QString& printRoutine)
    : QObject(parent), printing_(printing), dialogs_(dialogs), printRoutine_(printRoutine) {
    page = new PagePreview(parent);
    wholePageButton = new QPushButton(QStringLiteral("Zoom Whole Page"), parent);
    pageWidthButton = new QPushButton(QStringLiteral("Zoom Page Width"), parent);
    printButton = new QPushButton(QStringLiteral("Print Report"), parent);
    printButton->setToolTip(QStringLiteral("Print the displayed report."));
    connect(wholePageButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::WholePage); });
    connect(pageWidthButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::PageWidth); });
    connect(printButton, &QPushButton::clicked, this, &ListPreview::onPrintClicked);
}

void ListPreview::placePreview(int left, int top, int width, int height) {
    place(page, left, top, width, height);
}

void ListPreview::placeButtons(int left, int top, int width) {
    // The 225 twips left out are the gap between the zoom buttons: a width of 4725 gives two of
    // 2250, the second starting at left + 2475.
    const int half = (width - 225) / 2;
    place(wholePageButton, left, top, half, 315);
    place(pageWidthButton, left + width - half, top, half, 315);
    place(printButton, left, top + 540, width, 375);
}

void ListPreview::showDocument(PageDocument document, const QString& name, Place place) {
    page->showDocument(std::move(document), name, place);
}

void ListPreview::clear() {
    page->discard();
}

void ListPreview::setZoom(Zoom zoom) {
    if (zoom == Zoom::WholePage)
        page->zoomWholePage();
    else
        page->zoomPageWidth();
}

void ListPreview::onPrintClicked() {
    // An empty preview has nothing to print.
    if (document().isEmpty())
        return;
    // Whatever the page shows at the moment of the press is printed, under the name given with it.
    printing_.print(document(), dialogs_, printRoutine_, page->name());
}
