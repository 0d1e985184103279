/*
 * Builds the option controls, fills them from the stored settings and writes the user's changes
 * back. showStored sets the controls with their signals blocked; afterwards each handler writes
 * its one field under an ErrorGuard and emits a signal for the window. Shading and border changes
 * pass through acting first, while the font size checks only the loading flag.
 */
#include "ui/PrintOptionsPanel.h"

#include "tournament/store/Session.h"
#include "ui/DropCombo.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/TabStops.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace FormLayout;

namespace {
// The buttons' places in the group, by their position in the list.
constexpr std::array<std::pair<int, int>, ListPrintOptions::BorderButtons> kBorderPlaces{
    {{300, 420}, {2520, 840}, {300, 840}, {2520, 420}, {2520, 1260}, {300, 1260}}};
} // namespace

// The loading flag is kept by reference, so its later changes are seen here and it must outlive
// the panel. The fields and routines are copied.
PrintOptionsPanel::PrintOptionsPanel(Session& session, Dialogs& dialogs, const bool& loading,
                                     const ListPrintOptions::Fields& fields,
                                     const Routines& routines, QWidget* parent)
    : QWidget(parent), session_(session), dialogs_(dialogs), loading_(loading), fields_(fields),
      routines_(routines) {
    shadingBox = new QCheckBox(QStringLiteral("Shading"), this);
    shadingBox->setToolTip(QStringLiteral("Show each second line in a shaded form."));
    place(shadingBox, 3240, 180, 1695, 255);
    fontSizeList = combo(this, 3240, 660, 855);
    fontSizeList->addItems(ListPrintOptions::fontSizes());
    fontSizeList->setMaxVisibleItems(fontSizeList->count());
    fontSizeLabel = label(this, QStringLiteral("Font Size"), 4260, 720, 900);
    bordersGroup = new QGroupBox(QStringLiteral("Borders"), this);
    place(bordersGroup, 0, 1200, 5235, 1695);
    borderGroup_ = new QButtonGroup(this);
    for (int i = 0; i < ListPrintOptions::BorderButtons; ++i) {
        auto* b = new QRadioButton(
            QString::fromLatin1(ListPrintOptions::borderButtons()[static_cast<size_t>(i)].caption),
            bordersGroup);
        place(b, kBorderPlaces[static_cast<size_t>(i)].first,
              kBorderPlaces[static_cast<size_t>(i)].second, 1935, 255);
        // The id is the button's position, and the same number is stored as the border: a click on
        // the third button stores 2, and showStored checks borderButtons[2] for it.
        borderGroup_->addButton(b, i);
        borderButtons[static_cast<size_t>(i)] = b;
    }
    // toggled also fires when the program changes the box, unlike activated and idClicked, which
    // fire only for the user's choice.
    connect(shadingBox, &QCheckBox::toggled, this, &PrintOptionsPanel::onShadingToggled);
    connect(fontSizeList, &QComboBox::activated, this, &PrintOptionsPanel::onFontSizeChosen);
    connect(borderGroup_, &QButtonGroup::idClicked, this, &PrintOptionsPanel::onBorderClicked);
    TabStops::followScreen(this);
}

void PrintOptionsPanel::placeInColumn(const ColumnPlaces& places) {
    place(fontSizeLabel, 240, places.fontSizeTop, 1320, 315);
    place(fontSizeList, 1560, places.fontSizeTop, 855, 315);
    place(shadingBox, 360, places.shadingTop, 1275, 315);
    place(bordersGroup, 180, places.bordersTop, 2235, places.bordersHeight);
    // Places are relative to the group, the buttons' parent. An order starting 2, 0 puts button 2
    // at 600 and button 0 at 1020. Each position should occur once: a repeated one moves the same
    // button twice and leaves another at its old place.
    for (size_t k = 0; k < places.borderOrder.size(); ++k)
        place(borderButtons[static_cast<size_t>(places.borderOrder[k])], 360,
              600 + 420 * static_cast<int>(k), 1755, 315);
    TabStops::followScreen(this);
}

void PrintOptionsPanel::showStored() {
    const ListPrintOptions::Choice c = ListPrintOptions::ensure(session_.entryFees(), fields_);
    // Without this blocker, setChecked could run onShadingToggled and write back the value just
    // read.
    const QSignalBlocker quietShading(shadingBox);
    const QSignalBlocker quietSizes(fontSizeList);
    const QSignalBlocker quietBorders(borderGroup_);
    shadingBox->setChecked(c.shading);
    fontSizeList->setCurrentIndex(c.fontSize);
    // The stored border is used as an index, so it must be one of the button positions. Checking
    // one button unchecks the others through the group.
    borderButtons[static_cast<size_t>(c.border)]->setChecked(true);
}

ListPrintOptions::Choice PrintOptionsPanel::choice() const {
    ListPrintOptions::Choice c;
    c.shading = shadingBox->isChecked();
    c.fontSize = fontSizeList->currentIndex();
    // checkedId is -1 while no button is checked, as before the first showStored.
    c.border = borderGroup_->checkedId();
    return c;
}

bool PrintOptionsPanel::acting() const {
    // The flag is asked first, so mayStore is not called during loading. When mayStore is unset,
    // nothing else holds a change back.
    return !loading_ && (!mayStore || mayStore());
}

void PrintOptionsPanel::onShadingToggled() {
    if (!acting())
        return;
    const bool stored = ErrorGuard::run(&session_.db, dialogs_, routines_.shading, [&] {
        session_.entryFees().set(fields_.shading.row, fields_.shading.field,
                                 shadingBox->isChecked() ? 1 : 0);
    });
    // The signal makes the window build its list again, so it is sent only when the guarded write
    // succeeded.
    if (stored)
        emit changed();
}

void PrintOptionsPanel::onFontSizeChosen() {
    if (loading_)
        return;
    auto store = [&] {
        session_.entryFees().set(fields_.fontSize.row, fields_.fontSize.field,
                                 fontSizeList->currentIndex());
    };
    if (routines_.fontSize.isEmpty())
        ErrorGuard::quiet(&session_.db, store);
    else
        ErrorGuard::run(&session_.db, dialogs_, routines_.fontSize, store);
    emit fontSizeChanged();
}

void PrintOptionsPanel::onBorderClicked(int button) {
    if (!acting())
        return;
    // A click on the button already checked arrives here too: the same value is stored again and
    // changed is emitted.
    const bool stored = ErrorGuard::run(&session_.db, dialogs_, routines_.border, [&] {
        session_.entryFees().set(fields_.borders.row, fields_.borders.field, button);
    });
    if (stored)
        emit changed();
}
