/*
 * Shows a page document in a preview and prints it on request. The preview widget holds no
 * document: it asks for its pages by a signal, and paintPreview paints the stored one, which is
 * why showDocument stores the document before anything else. The print button prints that same
 * document. Both buttons hide the frame and emit closed, while a call of close from outside gives
 * no signal.
 */
#include "windows/draws/PreviewFrame.h"

#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/PagePainter.h"
#include "ui/PreviewFromTop.h"
#include "ui/WidgetColours.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

using namespace FormLayout;

namespace {
constexpr int FrameWidth = 13000;
constexpr int FrameHeight = 8055;
} // namespace

PreviewFrame::PreviewFrame(App& app, QWidget* parent, std::function<std::vector<QWidget*>()> beside)
    : QFrame(parent), app_(app) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, app_.shared.panelColour);
    printButton = button(this, QStringLiteral("Print"), 120, 240, 1260, 375,
                         QStringLiteral("Left click to print the players last match time."));
    closeButton = button(this, QStringLiteral("Close"), 120, 780, 1260, 375);
    connect(printButton, &QPushButton::clicked, this, &PreviewFrame::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        close();
        emit closed();
    });
    new OverlayPanel(this,
                     {.cancel = OverlayPanel::clicks(closeButton), .beside = std::move(beside)});
    hide();
}

// place wants the left edge: a right edge at 15000 puts the frame at 15000 - 13000 = 2000.
void PreviewFrame::placeRightAt(int rightTwips) {
    place(this, rightTwips - FrameWidth, 1850, FrameWidth, FrameHeight);
}

void PreviewFrame::showDocument(PageDocument document) {
    document_ = std::move(document);
    if (!preview) {
        // Made on first use: a preview brings its own printer along.
        preview = new QPrintPreviewWidget(this);
        place(preview, 1500, 100, FrameWidth - 2000, FrameHeight - 200);
        connect(preview, &QPrintPreviewWidget::paintRequested, this, &PreviewFrame::paintPreview);
        fromTop_ = new PreviewFromTop(preview);
    }
    show();
    raise();
    preview->show();
    // The widget is kept between showings and would still have the pages of the former document;
    // this makes it ask for them again.
    preview->updatePreview();
    preview->fitToWidth();
    fromTop_->showFirstPage();
}

void PreviewFrame::paintPreview(QPrinter* printer) {
    PagePainter::print(document_, *printer);
}

// Stands in for QWidget::close, which is not virtual: the frame is only hidden, with its document
// and preview kept for the next showing.
void PreviewFrame::close() {
    hide();
}

void PreviewFrame::onPrintClicked() {
    app_.printing.print(document_, app_.dialogs(),
                        QStringLiteral("Draws PushButton3 Click Routine."),
                        QStringLiteral("Players Last Match Times"));
    // A failed print closes the frame all the same.
    close();
    emit closed();
}
