#pragma once

#include "ui/PagePreview.h"

#include <QObject>
#include <QString>

class Dialogs;
class Printing;
class QPushButton;
class QWidget;

// The preview of a report window's printout with its buttons: "Zoom Whole
// Page", "Zoom Page Width" and the print button, which prints the document
// shown (to the printer, or to a PDF file where there is none). The widgets lie on the window's
// panel, each placed by the window.
class ListPreview : public QObject {
    Q_OBJECT
public:
    // `printRoutine` names the print button's handler in the error box.
    ListPreview(Printing& printing, Dialogs& dialogs, QWidget* parent, const QString& printRoutine);

    void placePreview(int left, int top, int width, int height);
    // The two zoom buttons side by side, the print button under them.
    void placeButtons(int left, int top, int width);

    using Place = PagePreview::Place;
    // Shows a new document in place of the one shown; `name` says what it
    // holds, for the file it may be printed to; where it stands
    // (PagePreview::Place).
    void showDocument(PageDocument document, const QString& name = QString(),
                      Place place = Place::FirstPage);
    // Empties the preview.
    void clear();
    const PageDocument& document() const { return page->document(); }

    using Zoom = PagePreview::Zoom;
    Zoom zoom() const { return page->zoom(); }
    void setZoom(Zoom zoom);

    void onPrintClicked();

    PagePreview* page = nullptr;
    QPushButton* wholePageButton = nullptr;
    QPushButton* pageWidthButton = nullptr;
    QPushButton* printButton = nullptr;

private:
    Printing& printing_;
    Dialogs& dialogs_;
    QString printRoutine_;
};
