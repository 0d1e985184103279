/*
 * Offers the labels of the players on the mailing list as a preview pane with a font-size list
 * beside it. Opening the pane and choosing a size while it is shown both check first that somebody
 * is listed, then go through the base class, whose rebuild calls back into buildDocument here. The
 * size is stored as a position in the list, so the list has to be filled before the stored choice
 * is shown or a document is built.
 */
#include "windows/setup/LabelsPreview.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/reports/MailingLabels.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/setup/SetupSettings.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "windows/setup/DropDownLists.h"

#include <QPlainTextEdit>

using namespace FormLayout;

LabelsPreview::LabelsPreview(App& app, const bool& loading, QWidget* parent)
    : PrintPreview(app, QStringLiteral("Setup PushButton5 Click Routine."),
                   QStringLiteral("Mailing Labels"), parent),
      loading_(loading) {
    fontSizeList = combo(this, 240, 720, 795, QStringLiteral("Select the font size."));
    label(this, QStringLiteral("Font Size"), 1260, 780, 1000);
    // The activated signal comes only from the user's own choice, so the setCurrentIndex in
    // showStoredFontSize does not return here as a write.
    connect(fontSizeList, &QComboBox::activated, this, &LabelsPreview::onFontSizeChosen);
    placeButtons(1800, 2460, 3480, 4200);
    sheetNote = new QPlainTextEdit(this);
    sheetNote->setReadOnly(true);
    sheetNote->setFocusPolicy(Qt::ClickFocus);
    sheetNote->setPlainText(QStringLiteral(
        "The page is setup for 3 columns x 10 rows. Unisat number 38935. The first label is "
        "21.5mm from the top of the page and labels are 64mm x 25.4mm high."));
    place(sheetNote, 240, 5160, 1935, 2115);
}

void LabelsPreview::fillFontSizes() {
    DropDownLists::fill(fontSizeList, EventDefinitions::fontSizes());
}

void LabelsPreview::showStoredFontSize() {
    Table& ef = app_.session.entryFees();
    const SetupSettings::Rule rule = SetupSettings::labelsFontSize();
    SetupSettings::ensure(ef, rule);
    // The field holds the position in the list, not the size in points, and an empty list would
    // have no such position to select. The rule is ensured first so that there is a value to read.
    fontSizeList->setCurrentIndex(ef.toInt(rule.row, rule.field));
}

void LabelsPreview::fitDropDownHeight() {
    DropDownLists::fitHeight(fontSizeList);
}

void LabelsPreview::onFontSizeChosen() {
    if (loading_)
        return;
    const SetupSettings::Rule rule = SetupSettings::labelsFontSize();
    const bool stored = app_.guard(QStringLiteral("Setup FontLabels SelChange Routine."), [&] {
        app_.session.entryFees().set(rule.row, rule.field, fontSizeList->currentIndex());
    });
    // A write that failed leaves the labels as they are, and a hidden pane needs no build because
    // opening it builds anew. If nobody is listed any more, the pane closes as if cancelled, which
    // also drops its document.
    if (stored && !isHidden()) {
        if (tellNoneListed())
            onCancelAndCloseClicked();
        else
            rebuild();
    }
}

void LabelsPreview::openLabels() {
    if (!tellNoneListed())
        open();
}

bool LabelsPreview::tellNoneListed() {
    // Asked from the handlers of the button and the list: a list that
    // cannot be read is left to the build, as the build's own steps are.
    bool listed = true;
    app_.quietHandler([&] { listed = MailingLabels::anyoneListed(app_.session.players()); });
    if (listed)
        return false;
    app_.dialogs().message(NoLabelsTitle,
                           QStringLiteral("No player is on the mailing list, so there are no "
                                          "mailing labels to preview or print.\nTick \"Mailing "
                                          "List\" on a player's record to put the player on it."),
                           Dialogs::Buttons::Ok);
    return true;
}

PageDocument LabelsPreview::buildDocument() {
    const Table& ef = app_.session.entryFees();
    const SetupSettings::Rule country = SetupSettings::labelsAddCountry();
    const SetupSettings::Rule logo = SetupSettings::labelsAddLogo();
    MailingLabels::Options options;
    options.points = fontSizeList->currentText().toDouble();
    options.addCountry = Cell::same(ef.value(country.row, country.field), 1);
    if (Cell::same(ef.value(logo.row, logo.field), 1))
        options.logoPath = app_.logoPath();
    return MailingLabels::print(app_.session.players(), options);
}
