#include "windows/setup/LabelsPreview.h"

LabelsPreview::LabelsPreview(App& app, QWidget* parent)
    : PrintPreview(app, SetupSettings::labelsFontSize(),
                   QStringLiteral("Setup FontLabels SelChange Routine."), parent) {
    buildFontSizeList(240, 720, 1260, 780);
    hide();
}
