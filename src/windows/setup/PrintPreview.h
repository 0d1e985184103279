#pragma once

#include "platform/PageDocument.h"

#include <QFrame>
#include <QString>

class App;
class ListPreview;
class QPushButton;

// A pane of a print over the set-up window's tabs, hidden until its print
// is opened: the print's preview with its zoom buttons, "&Print && Close",
// which prints the document shown and hides the pane, and "&Cancel &&
// Close", which hides it. A print builds its document from the tables; every
// change of one of its options builds it again. Escape closes the pane as
// "&Cancel && Close" does.
class PrintPreview : public QFrame {
    Q_OBJECT
public:
    // Builds the print and shows the pane over the tabs, in front.
    void open();
    // Builds the print again and shows it in place of the one shown.
    void rebuild();
    // Over the tabs, at the height the pane has while shown.
    void placeOverTabs();

    void onPrintAndCloseClicked();
    void onCancelAndCloseClicked();

    ListPreview* preview = nullptr;
    QPushButton* printAndCloseButton = nullptr;
    QPushButton* cancelAndCloseButton = nullptr;

    // The pane's first button as the screen reads, top first: where the
    // keyboard goes as the pane opens, never the page's box.
    QPushButton* firstButton() const;

protected:
    // `printRoutine` names the print button's handler in the error box;
    // `printName` says what the print holds, for the file it may go to.
    PrintPreview(App& app, const QString& printRoutine, const QString& printName, QWidget* parent);
    // The zoom, print and cancel buttons down the pane's left.
    void placeButtons(int pageWidthTop, int wholePageTop, int printTop, int cancelTop);

    // The print's document as the tables and the options now hold it.
    virtual PageDocument buildDocument() = 0;
    // Each build of the events list shows it at the page's width again;
    // the labels keep the zoom chosen.
    virtual bool zoomsToPageWidth() const = 0;
    // Cancelling the labels drops their document; the events list stays in
    // its preview.
    virtual bool discardsOnCancel() const = 0;

    App& app_;

private:
    QString printName_;
};
