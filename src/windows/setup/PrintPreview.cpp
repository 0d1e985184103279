#include "windows/setup/PrintPreview.h"

#include "shell/App.h"
#include "tournament/setup/EventDefinitions.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/setup/DropDownLists.h"

using namespace FormLayout;

PrintPreview::PrintPreview(App& app, const SetupSettings::Rule& fontSizeRule,
                           const QString& routine, QWidget* parent)
    : QFrame(parent), app_(app), fontSizeRule_(fontSizeRule), fontSizeRoutine_(routine) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FDFEF1);
    place(this, 180, 540, 16000, 8775);
}

void PrintPreview::buildFontSizeList(int left, int top, int captionLeft, int captionTop) {
    fontSizeList = combo(this, left, top, 795, QStringLiteral("Select the font size."));
    label(this, QStringLiteral("Font Size"), captionLeft, captionTop, 1200);
    connect(fontSizeList, &QComboBox::activated, this, &PrintPreview::onFontSizeChosen);
}

void PrintPreview::fillFontSizes() {
    DropDownLists::fill(fontSizeList, EventDefinitions::fontSizes());
}

void PrintPreview::showStoredFontSize() {
    Table& ef = app_.session.entryFees();
    SetupSettings::ensure(ef, fontSizeRule_);
    fontSizeList->setCurrentIndex(ef.toInt(fontSizeRule_.row, fontSizeRule_.field));
}

void PrintPreview::fitDropDownHeight() {
    DropDownLists::fitHeight(fontSizeList);
}

void PrintPreview::onFontSizeChosen() {
    if (app_.g.loading)
        return;
    app_.guard(fontSizeRoutine_, [&] {
        app_.session.entryFees().set(fontSizeRule_.row, fontSizeRule_.field,
                                     fontSizeList->currentIndex());
    });
}
