#pragma once

#include <QObject>

class QGraphicsView;
class QPrintPreviewWidget;

// Shows a print preview's pages from the top of a page: of the first page
// when a document is shown, of the page the user chose in a page box; held
// there through the preview's own fitting (the zoom, a new size of the
// view) until the user scrolls the pages. Qt's preview fits a page by
// centring on it, which shows a page taller than the view from its middle.
class PreviewFromTop : public QObject {
    Q_OBJECT
public:
    explicit PreviewFromTop(QPrintPreviewWidget* preview);

    // A document is shown: its first page from its top.
    void showFirstPage() { showPage(1); }
    // The page (1 for the first) from its top.
    void showPage(int page);
    // Whether a page is held at the top of the view: none once the user
    // scrolled.
    bool holdsPage() const { return page_ > 0; }

    // The view that scrolls the pages.
    QGraphicsView* pages() const { return pages_; }

private:
    void hold();

    QPrintPreviewWidget* preview_;
    QGraphicsView* pages_ = nullptr;
    // The page held at the top of the view; 0 once the user scrolled.
    int page_ = 1;
};
