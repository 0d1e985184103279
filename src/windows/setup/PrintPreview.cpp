/*
 * Provides the common pane of the set-up window's prints: a preview, a column of buttons, and the
 * steps that open, rebuild and close it. A derived class supplies the document and two choices,
 * whether a build resets the zoom and whether cancelling drops the document. Its constructor also
 * calls placeButtons, since this one creates the buttons without giving them their final places.
 * The pane stays hidden until open is called.
 */
#include "windows/setup/PrintPreview.h"

#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/ListPreview.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QPushButton>
#include <utility>

using namespace FormLayout;

PrintPreview::PrintPreview(App& app, const QString& printRoutine, const QString& printName,
                           QWidget* parent)
    : QFrame(parent), app_(app), printName_(printName) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FDFEF1);
    place(this, 180, 540, 16000, 8775);
    preview = new ListPreview(app.printing, app.dialogs(), this, printRoutine);
    preview->placePreview(2400, 240, 13275, 9000);
    preview->pageWidthButton->setToolTip(
        QStringLiteral("Left click to zoom to the width of the page."));
    preview->wholePageButton->setToolTip(
        QStringLiteral("Left click to zoom to the whole of the page."));
    // The preview prints first (its own handler), then the pane closes.
    printAndCloseButton = preview->printButton;
    // Qt shows a doubled ampersand as a plain one and takes the single one as the shortcut mark,
    // so the caption reads Print & Close with P as its key.
    printAndCloseButton->setText(QStringLiteral("&Print && Close"));
    printAndCloseButton->setToolTip(QStringLiteral("Left click to print the report."));
    connect(printAndCloseButton, &QPushButton::clicked, this,
            &PrintPreview::onPrintAndCloseClicked);
    cancelAndCloseButton = new QPushButton(QStringLiteral("&Cancel && Close"), this);
    cancelAndCloseButton->setToolTip(
        QStringLiteral("Left click to close and not to print the report."));
    connect(cancelAndCloseButton, &QPushButton::clicked, this,
            &PrintPreview::onCancelAndCloseClicked);
    // Escape, and a bar button, close the pane as its close button does,
    // wherever in the window the keyboard is while the pane is shown.
    new OverlayPanel(this, {.cancel = OverlayPanel::clicks(cancelAndCloseButton),
                            .first = [this] { return firstButton(); }});
    // Hidden explicitly, so isHidden is true until the pane is opened; the labels pane relies on
    // that to skip needless builds.
    hide();
}

// The smallest top wins and the left edge breaks a tie, so the answer follows the places given by
// placeButtons: with tops 1800, 2460, 3480 and 4200 it is the page-width button.
QPushButton* PrintPreview::firstButton() const {
    QPushButton* first = nullptr;
    for (QPushButton* b : {preview->pageWidthButton, preview->wholePageButton, printAndCloseButton,
                           cancelAndCloseButton})
        if (!first || std::pair(b->y(), b->x()) < std::pair(first->y(), first->x()))
            first = b;
    return first;
}

void PrintPreview::placeButtons(int pageWidthTop, int wholePageTop, int printTop, int cancelTop) {
    place(preview->pageWidthButton, 240, pageWidthTop, 1935, 375);
    place(preview->wholePageButton, 240, wholePageTop, 1935, 375);
    place(printAndCloseButton, 240, printTop, 1935, 375);
    place(cancelAndCloseButton, 240, cancelTop, 1935, 375);
}

void PrintPreview::placeOverTabs() {
    // Position and width match the constructor's; only the height grows, from 8775 to 9375.
    place(this, 180, 540, 16000, 9375);
}

void PrintPreview::rebuild() {
    // A build that fails shows nothing and leaves the document shown.
    app_.quietly([&] { preview->showDocument(buildDocument(), printName_); });
    if (zoomsToPageWidth())
        preview->setZoom(ListPreview::Zoom::PageWidth);
}

void PrintPreview::open() {
    placeOverTabs();
    // Built before the pane is shown, so it does not appear with the previous document first;
    // raise then puts it in front of the tabs.
    rebuild();
    show();
    raise();
}

void PrintPreview::onPrintAndCloseClicked() {
    hide();
}

void PrintPreview::onCancelAndCloseClicked() {
    // Only cancelling can drop the document; after printing, the preview keeps it while hidden.
    if (discardsOnCancel())
        preview->clear();
    hide();
}
