#pragma once

#include "platform/PageDocument.h"

#include <QFrame>
#include <functional>
#include <vector>

class App;
class PreviewFromTop;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The print-preview frame of the draws window: the preview of a page
// document with a button that prints it and one that closes the frame.
// While it holds the window the director works beside it on what `beside`
// names (the button that opened it, the draw whose matches he calls).
class PreviewFrame : public QFrame {
    Q_OBJECT
public:
    PreviewFrame(App& app, QWidget* parent, std::function<std::vector<QWidget*>()> beside);

    // Places the frame with its right edge at `rightTwips` of the window.
    void placeRightAt(int rightTwips);
    // Shows the document in front of the draw area.
    void showDocument(PageDocument document);
    const PageDocument& document() const { return document_; }
    // Hides the frame.
    void close();

    QPrintPreviewWidget* preview = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    // The frame was closed by one of its buttons.
    void closed();

private:
    void onPrintClicked();
    void paintPreview(QPrinter* printer);

    App& app_;
    PageDocument document_;
    PreviewFromTop* fromTop_ = nullptr;
};
