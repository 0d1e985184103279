#pragma once

#include "platform/PageDocument.h"

#include <QWidget>

class PreviewFromTop;
class QFrame;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

// The preview of a page document, painted by the same routine as the
// printer and a PDF file, and zoomed to the whole page or to the page's
// width. A bar above the pages says what the user does here and chooses the
// page shown. The widget that shows the pages brings a printer along, and
// with it the print system (its plugin, its look-up of the printers): it is
// made when the preview is first shown, and shows then the document given
// before.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    // Where a document shown in place of another stands: from the top of
    // its first page, or where the one before stood (the same document
    // built again): the page held in view from its top, clamped to the
    // pages there are, or the place the user scrolled to.
    enum class Place { FirstPage, Kept };
    // Shows the document in place of the one held; `name` says what it
    // holds, for the file it may be printed to.
    void showDocument(PageDocument document, const QString& name = QString(),
                      Place place = Place::FirstPage);
    // Empties the preview.
    void discard();
    const PageDocument& document() const { return document_; }
    const QString& name() const { return name_; }

    enum class Zoom { WholePage, PageWidth };
    void zoomWholePage();
    void zoomPageWidth();
    Zoom zoom() const { return zoom_; }

    // The text of the preview's own bar.
    static inline const QString BarText = QStringLiteral("Select Pages, Zoom and Print");

    QFrame* bar = nullptr;
    QLabel* barLabel = nullptr;
    // The page shown, of the document's pages.
    QSpinBox* pageBox = nullptr;
    // The pages; nullptr until the preview is first shown.
    QPrintPreviewWidget* view = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeView();
    void placeView();
    void fitZoom();
    void paintPages(QPrinter* printer);
    void onPreviewChanged();

    PageDocument document_;
    QString name_;
    Zoom zoom_ = Zoom::PageWidth;
    PreviewFromTop* fromTop_ = nullptr;
};
