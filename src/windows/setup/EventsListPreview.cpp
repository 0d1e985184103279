#include "windows/setup/EventsListPreview.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"

#include <QCheckBox>

using namespace FormLayout;

EventsListPreview::EventsListPreview(App& app, QWidget* parent)
    : PrintPreview(app, SetupSettings::eventsListFontSize(),
                   QStringLiteral("Setup FontEvents SelChange Routine."), parent) {
    shadingBox = new QCheckBox(QStringLiteral("Shading"), this);
    shadingBox->setToolTip(QStringLiteral("Tick to have shading on every second line."));
    place(shadingBox, 240, 840, 1335, 195);
    buildFontSizeList(240, 1260, 1200, 1320);
    hide();
    connect(shadingBox, &QCheckBox::toggled, this, &EventsListPreview::onShadingToggled);
}

void EventsListPreview::placeOverTabs() {
    place(this, 180, 540, 16000, 9375);
}

void EventsListPreview::showStoredShading() {
    shadingBox->setChecked(
        Cell::same(app_.session.entryFees().value(Rows::Settings, EF::EventsListShading), 1));
}

void EventsListPreview::onShadingToggled() {
    if (app_.g.loading)
        return;
    app_.guard(QStringLiteral("Setup ChkEvents Click Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::EventsListShading,
                                     shadingBox->isChecked() ? 1 : 0);
    });
}
