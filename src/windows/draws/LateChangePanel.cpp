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
    hide();
    window_.drawArea->addPartnerButton->setEnabled(true);
    window_.drawArea->deletePartnerButton->setEnabled(true);
}

void LateChangePanel::present(const QString& title) {
    QString shown = title;
    titleLabel->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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
