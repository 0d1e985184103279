/*
 * Builds one round-robin sheet as a framed panel and keeps what it shows in step with the data
 * handed in. Captions are placed here, while the grid, the order of play, the game set and the
 * buttons are child objects that the panel passes calls down to and whose signals it passes up.
 * The constructor leaves the panel hidden with provisional texts. layOut() then prepares it for an
 * event, and showContent() and showStatus() overwrite the defaults that layOut() sets, so they
 * belong after it. The panel judges no score itself: typed scores and focus checks go through to
 * its owner.
 */
#include "windows/draws/RoundRobinSheetPanel.h"

#include "platform/Units.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/SheetButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A caption that sizes itself to its text, put where `placeOf` says for
// that size.
void fit(QLabel* caption, const std::function<TwipRect(int, int)>& placeOf) {
    // Has to come first: the width and height read below are those of the current text and font
    // only once the label has been resized to them.
    caption->adjustSize();
    const TwipRect r =
        placeOf(Units::pixelsToTwips(caption->width()), Units::pixelsToTwips(caption->height()));
    FormLayout::place(caption, r.left, r.top, r.width, r.height);
}

// The zeros are provisional; a caption gets its real place from fit().
QLabel* caption(QWidget* parent, const QString& text) {
    return FormLayout::label(parent, text, 0, 0, 0);
}
} // namespace

RoundRobinSheetPanel::RoundRobinSheetPanel(App& app, int sheet, std::function<int()> shownEvent,
                                           QWidget* parent)
    : QFrame(parent), sheet_(sheet) {
    // Tab passes over what the sheet hides of the sheets before it.
    new OverlayPanel(this, {.holds = false});
    setFrameShape(QFrame::Box);
    // A child widget doesn't paint its own background by default, so without this whatever lies
    // beneath would show through between the controls.
    setAutoFillBackground(true);
    WidgetColours::setBackColour(this, RrSheet::BackColour);
    FormLayout::place(this, 0, 0, WidthTwips, HeightTwips);
    titleLabel = caption(this, RrSheet::titleText(1, sheet));
    titleLabel->setStyleSheet(QStringLiteral("color: #ff0000;"));
    eventNameLabel = caption(this, RrSheet::eventNameText(QString()));
    toPlayLabel = caption(this, RrSheet::toPlayCaption(0));
    resultHelpLabel = caption(this, RrSheet::resultHelpText());
    scheduleHelpLabel = caption(this, RrSheet::scheduleHelpText());
    for (QLabel* help : {resultHelpLabel, scheduleHelpLabel}) {
        QFont f = help->font();
        // Set before the fit() calls below, which measure the label in its font.
        f.setPointSize(RrSheet::HelpFontSize);
        help->setFont(f);
    }
    fit(resultHelpLabel, RrSheet::resultHelpPlace);
    fit(scheduleHelpLabel, RrSheet::schedulePlace);
    fit(toPlayLabel, RrSheet::toPlayPlace);
    gameSet = new GameSetBoxes(app, sheet, std::move(shownEvent), this);
    buttons = new SheetButtons(this);
    grid = new RoundRobinGrid(sheet, this);
    orderOfPlay = new OrderOfPlayBoxes(this);
    // From here on signals are chained to the panel's own, so that an owner connects to the panel
    // and needn't reach into its parts.
    connect(orderOfPlay, &OrderOfPlayBoxes::boxPressed, this,
            &RoundRobinSheetPanel::orderOfPlayPressed);
    connect(grid, &RoundRobinGrid::nameDropped, this, &RoundRobinSheetPanel::nameDropped);
    connect(grid, &RoundRobinGrid::scoreTyped, this, &RoundRobinSheetPanel::scoreTyped);
    connect(grid, &RoundRobinGrid::typedWhereNoScoreGoes, this,
            &RoundRobinSheetPanel::typedWhereNoScoreGoes);
    connect(buttons->cancelResultButton, &QPushButton::clicked, this,
            &RoundRobinSheetPanel::cancelResultClicked);
    connect(buttons->addEntryButton, &QPushButton::clicked, this,
            &RoundRobinSheetPanel::addEntryClicked);
    connect(buttons->printSheetButton, &QPushButton::clicked, this,
            &RoundRobinSheetPanel::printClicked);
    connect(buttons->deleteEntryButton, &QPushButton::clicked, this,
            &RoundRobinSheetPanel::deleteEntryClicked);
    // The row of the game set: "Show Sheet" first, as it stands.
    QWidget::setTabOrder(buttons->showButton, gameSet->gameSetBox);
    // Each call moves its second widget behind its first, so the chain is built from the front; in
    // reverse order the tie-break box would not follow the game set box when that is moved.
    QWidget::setTabOrder(gameSet->gameSetBox, gameSet->tieBreakBox);
    hide();
}

QString RoundRobinSheetPanel::titleText() const {
    return titleLabel->text();
}

QString RoundRobinSheetPanel::eventNameText() const {
    return eventNameLabel->text();
}

QString RoundRobinSheetPanel::entryName(int position) const {
    return grid->name(position);
}

QString RoundRobinSheetPanel::gameSetText() const {
    return gameSet->gamesText();
}

QString RoundRobinSheetPanel::callRuleText(const QVariant& format) const {
    return gameSet->callRuleText(format);
}

void RoundRobinSheetPanel::highlightNames(int first, int second) {
    grid->highlightNames(first, second);
}

QLineEdit* RoundRobinSheetPanel::scoreCell(int position, int column) const {
    return grid->scoreCell(position, column);
}

void RoundRobinSheetPanel::focusScoreCell(int position, int column) {
    grid->chooseCell(position, column);
}

void RoundRobinSheetPanel::setScoreFocusCheck(
    std::function<bool(int position, int column, Qt::FocusReason reason)> check) {
    // There is one check per grid: setting another replaces the one before.
    grid->focusTaken = std::move(check);
}

// Empties the order of play and the grid only. Title, event name, matches to play and game set
// keep their last values until layOut() rewrites them.
void RoundRobinSheetPanel::clear() {
    orderOfPlay->clear();
    grid->clear();
}

void RoundRobinSheetPanel::layOut(int event, const QString& eventName, const QVariant& format,
                                  int entries) {
    grid->showPositionNumbers();
    buttons->showButton->setText(RrSheet::showButtonCaption());
    orderOfPlay->showOrder(entries);
    // A first count from the number of entries alone; showStatus() later replaces it with the
    // status's own.
    showToPlay(RrMatchOrder::matchCount(entries));
    titleLabel->setText(RrSheet::titleText(event, sheet_));
    fit(titleLabel, RrSheet::titlePlace);
    eventNameLabel->setText(RrSheet::eventNameText(eventName));
    fit(eventNameLabel, RrSheet::eventNamePlace);
    gameSet->showDefaultGames();
    gameSet->showFormat(format);
}

void RoundRobinSheetPanel::showContent(const RrSheetContent& content) {
    // Content without games leaves the boxes as they are, for instance at the defaults from
    // layOut().
    if (content.games)
        gameSet->showGames(*content.games);
    grid->showContent(content);
}

void RoundRobinSheetPanel::showStatus(const RrSheetStatus& status) {
    grid->showPositions(status.positions, status.entries);
    orderOfPlay->showLooks(status.matches);
    showToPlay(status.toPlay);
}

void RoundRobinSheetPanel::showToPlay(int matches) {
    // The early return holds from the very first call, because the constructor has already fitted
    // the caption for 0 matches.
    const QString caption = RrSheet::toPlayCaption(matches);
    // Placed for its text already.
    if (toPlayLabel->text() == caption)
        return;
    toPlayLabel->setText(caption);
    fit(toPlayLabel, RrSheet::toPlayPlace);
}

// The lock is held by the grid alone; namesLocked() asks it there, so no second copy can disagree.
void RoundRobinSheetPanel::lockNames(bool locked) {
    grid->lockNames(locked);
}

bool RoundRobinSheetPanel::namesLocked() const {
    return grid->namesLocked();
}
