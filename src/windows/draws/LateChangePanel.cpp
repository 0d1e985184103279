#include "windows/draws/LateChangePanel.h"

#include "shell/App.h"
#include "tournament/entries/EventCategories.h"
#include "ui/FormLayout.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"

#include <QLabel>
#include <QPushButton>

LateChangePanel::LateChangePanel(App& app, DrawsWindow& window)
    : QFrame(&window), app_(app), window_(window) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    FormLayout::place(this, 120, 480, 7995, 3435);
    titleLabel = FormLayout::label(this, QString(), 120, 60, 7755);
    FormLayout::place(titleLabel, 120, 60, 7755, 480);
    hide();
}

void LateChangePanel::close() {
    // Hiding the control that holds the keyboard would hand it on to the
    // next control of the window (a sheet's game-set box): it goes back to
    // the control the user left for the panel. The frame's own focus is
    // asked, which a message box just closed has not yet given back.
    if (isAncestorOf(window()->focusWidget())) {
        QWidget* back = focusBefore_;
        if (back && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::OtherFocusReason);
        else
            window_.setFocus(Qt::OtherFocusReason);
    }
    hide();
    window_.drawArea->addPartnerButton->setEnabled(true);
    window_.drawArea->deletePartnerButton->setEnabled(true);
}

void LateChangePanel::present(const QString& title) {
    QString shown = title;
    titleLabel->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Where the user was, so that closing the panel goes back there (the
    // frame's own focus, which a box just closed has not yet given back).
    QWidget* focus = window()->focusWidget();
    if (focus && window_.isAncestorOf(focus) && !isAncestorOf(focus))
        focusBefore_ = focus;
    show();
    raise();
}

void LateChangePanel::refuse(const QString& title, const QString& text) {
    close();
    app_.dialogs().message(title, text, Dialogs::Buttons::Ok, Dialogs::Icon::None);
}

DrawRecords::EntryKind LateChangePanel::entryKindOf(int event) const {
    const int category = EventCategories::categoryOf(app_.session.entryFees(), event);
    return category == EventCategories::MixedDoubles  ? DrawRecords::Mixed
           : category >= EventCategories::MensDoubles ? DrawRecords::Doubles
                                                      : DrawRecords::Singles;
}

void LateChangePanel::unloadCourts() {
    app_.windows().unload(WinId::Courts);
}
