/*
 * Holds three panels in one fixed-size window and shows one of them at a time. showPanel() records
 * the panel in shown_, and keyPressEvent() uses that to decide what Enter means. An ordinary close
 * request is ignored; finish() is the way out, hiding the window and leaving its deletion to the
 * event loop.
 */
#include "windows/courts/LayoutEditDialog.h"

#include "shell/App.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/courts/FillBoxPanel.h"
#include "windows/courts/IndicatorColoursPanel.h"
#include "windows/courts/TabNamesPanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

using FormLayout::tw;

LayoutEditDialog::LayoutEditDialog(App& app, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app) {
    setWindowTitle(QStringLiteral("Status Items to Display"));
    // Deletion is left to finish(), so a close does not destroy the dialog by itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    WidgetColours::setBackColour(this, 0xF8DFC0);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(7.5);
    setFont(f);
    setFixedSize(tw(5490), tw(3990));
    coloursPanel = new IndicatorColoursPanel(app_, this);
    tabNamesPanel = new TabNamesPanel(this);
    fillPanel = new FillBoxPanel(app_, this);
    // For these two panels the overlay's cancel action is a click on their own Cancel button, so
    // both ways run the same handlers. The fill panel has no such button and sets up its overlay
    // in its own constructor.
    for (const auto& [panel, cancel] :
         {std::pair<QWidget*, QPushButton*>{coloursPanel, coloursPanel->cancelButton},
          std::pair<QWidget*, QPushButton*>{tabNamesPanel, tabNamesPanel->cancelButton}})
        new OverlayPanel(panel, {.covers = false, .cancel = OverlayPanel::clicks(cancel)});
    // There may be no primary screen, in which case the window is left where it is. Otherwise the
    // two centres are made to coincide.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LayoutEditDialog::showPanel(Panel panel) {
    shown_ = panel;
    coloursPanel->setVisible(panel == Panel::Colours);
    tabNamesPanel->setVisible(panel == Panel::TabNames);
    fillPanel->setVisible(panel == Panel::Fill);
    if (panel == Panel::Colours)
        setWindowTitle(QStringLiteral("Set the Color of Indicators"));
    else if (panel == Panel::TabNames)
        setWindowTitle(QStringLiteral("Tab Names"));
    show();
    raise();
}

void LayoutEditDialog::finish() {
    finishing_ = true;
    hide();
    // Deferred deletion lets a handler inside one of the panels call finish() and still return
    // through objects that exist.
    deleteLater();
}

// Enter on the fill panel does nothing until a colour has been picked, because its OK is hidden
// until then. For the other two panels the button is only noted inside the guard and clicked after
// it, so the button's handlers run outside this routine's guard.
void LayoutEditDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* answer = nullptr;
    app_.guard(QStringLiteral("split Form KeyPress Routine."), [&] {
        if (enter && shown_ == Panel::Fill && fillPanel->isOkShown())
            fillPanel->onOkClicked();
        else if (shown_ == Panel::TabNames && enter)
            answer = tabNamesPanel->okButton;
        else if (shown_ == Panel::Colours && enter)
            answer = coloursPanel->okButton;
    });
    // Every key that arrives here is accepted, so none is passed on to the parent widget.
    event->accept();
    // The tab names and the colours are answered as a box is: Enter is OK
    // (and Escape Cancel, as every panel's).
    if (answer)
        answer->click();
}

void LayoutEditDialog::closeEvent(QCloseEvent* event) {
    // Only the panels' buttons close it.
    if (finishing_)
        event->accept();
    else
        event->ignore();
}
