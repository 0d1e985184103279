/*
 * Shows the draw of one event, either as a knock-out sheet in a scrolling view or as up to a row
 * of overlapping round-robin panels. The constructor builds the knock-out side at once, while
 * round-robin panels are made when first needed and then kept. For a round-robin event the sheets
 * in use are laid out and filled, then placed and stacked by showSheets, and one may be brought
 * forward by showAlone. No flag records a sheet shown alone or an open information panel: the
 * captions of their buttons hold that state. Changes to which sheets show end in fitToShownSheets,
 * which sets the area's least size.
 */
#include "windows/draws/DrawArea.h"

#include "shell/App.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/SheetLocks.h"
#include "tournament/store/Rows.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/TabStops.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

using namespace FormLayout;

namespace {
// Both in twips; tw turns them into pixels where Qt is called directly.
constexpr int AreaWidth = KoSheet::ViewportWidth;
constexpr int AreaHeight = KoSheet::ViewportHeight;
// Where the draw area stands on the window; the sheets are placed in the
// window's twips.
constexpr int AreaLeft = 120;
// A sheet's place in the window becomes its place in this area by taking off AreaLeft and AreaTop,
// as showSheets and showAlone do.
constexpr int AreaTop = 1836;

// More than a caption: onShowInformationClicked compares the button's text with it to learn
// whether the panel is open.
const QString ShowInformation = QStringLiteral("Show Information");

} // namespace

// The shown event is passed on as a function, not a number, so that the panels built here can ask
// for it when they need it.
DrawArea::DrawArea(App& app, std::function<int()> shownEvent, QWidget* parent)
    : QWidget(parent), app_(app), shownEvent_(std::move(shownEvent)) {
    resize(tw(AreaWidth), tw(AreaHeight));

    knockoutView = new QScrollArea(this);
    place(knockoutView, 0, 0, AreaWidth, AreaHeight);
    // The sheet fills the view when it is smaller, and scrolls when larger.
    knockoutView->setWidgetResizable(true);
    // The sheet takes the keyboard and shows its box; the view around it
    // is no stop of its own, and scrolls to the box the keys move to.
    knockoutView->setFocusPolicy(Qt::NoFocus);
    // Made without a parent because setWidget gives the scroll area ownership of it.
    knockoutSheet = new KnockoutSheetView;
    knockoutView->setWidget(knockoutSheet);

    gameSetPanel = new KnockoutGameSetPanel(app_, shownEvent_, knockoutSheet);
    // The zeros for left and top are provisional; placeSidePanels gives this button and the next
    // their real places.
    addPartnerButton =
        button(knockoutSheet, QStringLiteral("Add Partner"), 0, 0, 2895, 375,
               QStringLiteral("Left click to add a partner to a player in this event."));
    deletePartnerButton =
        button(knockoutSheet, QStringLiteral("Delete Partner"), 0, 0, 2895, 375,
               QStringLiteral("Left click to delete a partner from a player in thei event."));
    // No sheet is laid out yet, so an empty geometry provides the first places.
    placeSidePanels(KoSheetGeometry{});

    // The information panel and its buttons in the top right corner of the
    // sheet.
    const int infoWidth = 3600, buttonWidth = 1695, buttonHeight = 375;
    knockoutInformation = new QFrame(knockoutSheet);
    knockoutInformation->setFrameShape(QFrame::Box);
    knockoutInformation->setAutoFillBackground(true);
    // Keeps a margin of 150 twips between the panel and the right edge of the view.
    const int infoLeft = AreaWidth - infoWidth - 150;
    const struct {
        const char* heading;
        const char* instruction;
    } help[] = {
        {"To shedule a match Now or Next",
         "Press the right mouse button while the cursor is within the match winners box and "
         "select from the menu (players must be available)."},
        {"To Delete a Sheduled Now or Next Match",
         "Press the right mouse button while the cursor is within the match winners box that is "
         "shedued now or next and select from the menu."},
        {"To Enter a Match Result", "Press the left mouse button while the cursor is in the match "
                                    "winners box & select from  menu."},
        {"To Delete a Match Result",
         "Double click the left mouse button while the cursor is within the winners match box and "
         "select OK or CANCEL."},
    };
    // Each topic takes 1200 twips: 240 for the heading, 900 for the instruction and 60 of space.
    // The four start at 60, 1260, 2460 and 3660, which leaves top at 4860 for the button below
    // them.
    int top = 60;
    for (const auto& h : help) {
        QLabel* heading =
            label(knockoutInformation, QString::fromUtf8(h.heading), 60, top, infoWidth - 120);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        // One line, above its instruction of up to four lines.
        place(heading, 60, top, infoWidth - 120, 240);
        QLabel* instruction = label(knockoutInformation, QString::fromUtf8(h.instruction), 60,
                                    top + 240, infoWidth - 120);
        instruction->setWordWrap(true);
        instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(instruction, 60, top + 240, infoWidth - 120, 900);
        top += 1200;
    }
    hideInformationButton =
        button(knockoutInformation, QStringLiteral("EXIT"), (infoWidth - 1200) / 2, top, 1200,
               buttonHeight, QStringLiteral("Hide this information."));
    // The height follows from the last top: 4860 + 375 + 120 makes 5355 twips, so another topic
    // lengthens the panel by itself.
    place(knockoutInformation, infoLeft, 150, infoWidth, top + buttonHeight + 120);
    knockoutInformation->hide();
    showInformationButton =
        button(knockoutSheet, ShowInformation, infoLeft - 150 - buttonWidth, 150, buttonWidth,
               buttonHeight, QStringLiteral("Left click to display information on this event."));
    printSheetButton =
        button(knockoutSheet, QStringLiteral("Print Sheet"), infoLeft - 150 - buttonWidth,
               buttonHeight + 300, buttonWidth, buttonHeight);
    connect(showInformationButton, &QPushButton::clicked, this,
            &DrawArea::onShowInformationClicked);
    connect(printSheetButton, &QPushButton::clicked, this, &DrawArea::printSheetClicked);
    // The sheet's mouse signals are passed on unchanged, so the window can listen to this area
    // alone.
    connect(knockoutSheet, &KnockoutSheetView::boxPressed, this, &DrawArea::knockoutBoxPressed);
    connect(knockoutSheet, &KnockoutSheetView::boxDoubleClicked, this,
            &DrawArea::knockoutBoxDoubleClicked);
    connect(knockoutSheet, &KnockoutSheetView::boxDropped, this, &DrawArea::knockoutBoxDropped);
    connect(hideInformationButton, &QPushButton::clicked, this, &DrawArea::hideInformation);
    // Shown beside the sheet the director works on: it covers nothing and
    // holds neither Tab nor the bar, and comes into sight as it shows;
    // Escape hides it.
    new OverlayPanel(knockoutInformation, {.covers = false,
                                           .holds = false,
                                           .cancel = OverlayPanel::clicks(hideInformationButton),
                                           .inSight = true});
    // Hidden explicitly, so that showsADraw answers false until a draw is shown.
    knockoutView->hide();
}

void DrawArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The knock-out view takes the whole area and scrolls its sheet itself.
    knockoutView->setGeometry(rect());
}

void DrawArea::fitToShownSheets() {
    // Starts as a null rectangle, which adds nothing when joined with another, so it stays empty
    // only if no sheet is shown. The test is isHidden, not isVisible, so sheets count even while
    // the window itself is not on the screen. QRect's right and bottom lie one pixel inside the
    // true edge, hence the added ones.
    QRect shown;
    for (const RoundRobinSheetPanel* p : sheets_)
        if (p && !p->isHidden())
            shown |= p->geometry();
    // As far to the right of the last sheet as the first stands from the
    // window's edge; no least size when no sheet is shown.
    setMinimumSize(shown.isEmpty() ? QSize(0, 0)
                                   : QSize(shown.right() + 1 + tw(AreaLeft), shown.bottom() + 1));
}

void DrawArea::onShowInformationClicked() {
    // Any caption other than the showing one means that the panel is open, so this press closes
    // it.
    if (showInformationButton->text() != ShowInformation) {
        hideInformation();
        return;
    }
    knockoutInformation->show();
    knockoutInformation->raise();
    showInformationButton->setText(QStringLiteral("Hide Information"));
    showInformationButton->setToolTip(
        QStringLiteral("Left click to hide the information on this event."));
}

// Reached from the sheet's button, from EXIT and from Escape. It puts the caption back along with
// hiding the panel, or the next press would hide a panel already hidden.
void DrawArea::hideInformation() {
    knockoutInformation->hide();
    showInformationButton->setText(ShowInformation);
    showInformationButton->setToolTip(
        QStringLiteral("Left click to display information on this event."));
}

void DrawArea::placeSidePanels(const KoSheetGeometry& sheet) {
    const KoSidePanels side = koSidePanels(sheet, AreaWidth);
    place(gameSetPanel, side.gameSetPanel);
    place(addPartnerButton, side.addPartner);
    place(deletePartnerButton, side.deletePartner);
    // Placed anew for each size of sheet: Tab follows.
    TabStops::followScreen(knockoutSheet);
}

void DrawArea::layOutKnockoutSheet(const KoSheetGeometry& sheet, bool partnerButtons) {
    // The sheet takes its new layout first, because the view is then fitted to the size that
    // results.
    knockoutSheet->layOut(sheet);
    fitKnockoutSheet();
    placeSidePanels(sheet);
    addPartnerButton->setVisible(partnerButtons);
    deletePartnerButton->setVisible(partnerButtons);
}

void DrawArea::clearKnockoutSheet() {
    knockoutSheet->clear();
    fitKnockoutSheet();
}

void DrawArea::fitKnockoutSheet() {
    // The view sizes the sheet to itself again, no smaller than the sheet.
    QEvent request(QEvent::LayoutRequest);
    // Sent, not posted, so the view has handled it when this returns. That also lets the event
    // live on the stack, since sendEvent does not delete it.
    QCoreApplication::sendEvent(knockoutView, &request);
}

void DrawArea::showKnockoutContent(const KoSheetContent& content) {
    knockoutSheet->showContent(content);
    gameSetPanel->showPanel(content.panel);
}

void DrawArea::showKnockoutStatus(const KoSheetStatus& status) {
    knockoutSheet->showStatus(status);
}

const KoSheetGeometry& DrawArea::knockoutGeometry() const {
    return knockoutSheet->geometry();
}

const KnockoutSheetView::Box* DrawArea::knockoutBox(int index) const {
    return knockoutSheet->box(index);
}

QRect DrawArea::knockoutBoxIn(int index, const QWidget* holder) const {
    const KnockoutSheetView::Box* box = knockoutSheet->box(index);
    if (!box)
        return {};
    // The box's corner is mapped from the sheet to the holder, which must be an ancestor of the
    // sheet for mapTo. An index without a box has already given an empty rectangle.
    return {knockoutSheet->mapTo(holder, box->rect.topLeft()), box->rect.size()};
}

void DrawArea::selectKnockoutBoxes(const std::set<int>& indexes) {
    knockoutSheet->select(indexes);
}

void DrawArea::clearKnockoutSelection() {
    knockoutSheet->clearSelection();
}

void DrawArea::putOnKnockoutSheet(QWidget* panel) {
    // Qt hides a widget when its parent changes, so the panel has to be shown again afterwards.
    panel->setParent(knockoutSheet);
}

void DrawArea::showOnKnockoutSheet(QWidget* panel, int left) {
    // On a sheet 1000 pixels wide a panel of 300 can stand at 700 at most, so a left of 900
    // becomes 700. For a panel wider than the sheet the inner max keeps the upper limit at 0;
    // std::clamp needs it no lower than the lower one.
    left = std::clamp(left, 0, std::max(0, knockoutSheet->width() - panel->width()));
    // The scroll bar's value is the height of sheet scrolled out above the view, so adding to it
    // places the panel just under the visible top.
    panel->move(left, knockoutView->verticalScrollBar()->value() + tw(50));
    knockoutView->ensureWidgetVisible(panel, 0, 0);
}

void DrawArea::enableKnockoutView(bool enabled) {
    knockoutView->setEnabled(enabled);
}

void DrawArea::enablePartnerButtons(bool adding, bool deleting) {
    addPartnerButton->setEnabled(adding);
    deletePartnerButton->setEnabled(deleting);
}

void DrawArea::showRoundRobinDraw(int event, const QString& eventName, const QVariant& format,
                                  const RrEventContent& content) {
    // A sheet laid out again is written whole, so only the sheets no longer
    // in use are emptied; those shown again are not hidden in between. What
    // each sheet covers is decided once, for all of them.
    const int alone = event == laidOutRoundRobinEvent_ ? sheetShownAlone() : 0;
    // Recorded only after the line above has compared it with the new event. For a different event
    // alone is 0, which is no sheet number, so the search at the end finds nothing and the sheets
    // stay side by side.
    laidOutRoundRobinEvent_ = event;
    std::vector<int> used;
    for (int s = 1; s <= Rows::RrSheets; ++s) {
        const RrSheetContent& c = content.sheets[static_cast<size_t>(s - 1)];
        if (!c.settings.inUse) {
            // Asks for the panel without making it: a sheet never used needs no panel just to be
            // emptied.
            if (RoundRobinSheetPanel* panel = sheetIfMade(s)) {
                panel->hide();
                panel->clear();
            }
            continue;
        }
        RoundRobinSheetPanel* panel = sheet(s);
        panel->layOut(event, eventName, format, c.settings.entries);
        panel->showContent(c);
        used.push_back(s);
    }
    // The side-by-side arrangement comes first even when one sheet stood alone, as showAlone then
    // works on sheets already shown. If that sheet is no longer in use, the row simply remains.
    showSheets(used);
    if (std::find(used.begin(), used.end(), alone) != used.end())
        showAlone(sheet(alone));
}

// Refills without laying out or moving anything, so the sheets must have been laid out for this
// event before. Sheets not in use or not yet made are passed over.
void DrawArea::showRoundRobinContent(const RrEventContent& content) {
    for (int s = 1; s <= Rows::RrSheets; ++s) {
        const RrSheetContent& c = content.sheets[static_cast<size_t>(s - 1)];
        if (RoundRobinSheetPanel* panel = sheetIfMade(s); panel && c.settings.inUse)
            panel->showContent(c);
    }
}

void DrawArea::showRoundRobinStatus(const RrEventStatus& status) {
    for (int s = 1; s <= Rows::RrSheets; ++s) {
        const RrSheetStatus& looks = status.sheets[static_cast<size_t>(s - 1)];
        if (RoundRobinSheetPanel* panel = sheetIfMade(s); panel && looks.inUse)
            panel->showStatus(looks);
    }
    // The locks come from the same status as the colours, so the two are brought up to date
    // together.
    lockRoundRobinSheets(status);
}

void DrawArea::lockRoundRobinSheets(const RrEventStatus& status) {
    // Each lock has three cases: true locks the names, false frees them, and no value leaves the
    // sheet as it is.
    const auto locks = sheetLocks(status);
    for (int s = 1; s <= Rows::RrSheets; ++s)
        if (const auto locked = locks[static_cast<size_t>(s - 1)])
            if (RoundRobinSheetPanel* panel = sheetIfMade(s))
                panel->lockNames(*locked);
}

void DrawArea::showKnockoutView() {
    knockoutView->show();
    // The round-robin panels are siblings in the same area and would otherwise cover the view.
    knockoutView->raise();
}

void DrawArea::hideKnockoutView() {
    knockoutView->hide();
}

bool DrawArea::knockoutViewShown() const {
    return !knockoutView->isHidden();
}

RoundRobinSheetPanel* DrawArea::sheet(int s) {
    // A reference to the slot, so that the assignment below stores the new panel in the array.
    // Sheet numbers start at 1 and the array at 0; the number is not checked, so s must lie
    // between 1 and Rows::RrSheets.
    RoundRobinSheetPanel*& panel = sheets_[static_cast<size_t>(s - 1)];
    if (!panel) {
        panel = new RoundRobinSheetPanel(app_, s, shownEvent_, this);
        // Connected here, where the panel is made, so each button is connected once. The sheet
        // number is captured by value and stays right after this call.
        connect(panel->buttons->showButton, &QPushButton::clicked, this,
                [this, s] { showSheetOrAll(s); });
        // Told last, when the panel is stored and connected, so a listener can already reach it
        // through sheetIfMade.
        emit sheetMade(panel);
    }
    return panel;
}

RoundRobinSheetPanel* DrawArea::sheetIfMade(int s) const {
    return sheets_[static_cast<size_t>(s - 1)];
}

void DrawArea::hideSheets() {
    for (RoundRobinSheetPanel* p : sheets_)
        if (p)
            p->hide();
    // With every sheet hidden this drops the least size to nothing.
    fitToShownSheets();
}

void DrawArea::showSheets(const std::vector<int>& sheetsInUse) {
    std::array<bool, Rows::RrSheets> inUse{};
    for (int s : sheetsInUse)
        inUse[static_cast<size_t>(s - 1)] = true;
    // The places depend on which sheets are in use together, so the flags are complete before they
    // are asked for.
    const std::array<int, Rows::RrSheets> lefts = RrSheet::sheetLefts(inUse);
    // Each over the one before. A raise paints the whole sheet again, so the
    // sheets are raised only when they do not stand so already (the last of
    // the area's children, in this order).
    const QObjectList& stacked = children();
    // Qt keeps children in stacking order, the topmost last. With three sheets in use and ten
    // children, places 7, 8 and 9 must hold those sheets in that order; one mismatch, or too few
    // children, has them raised anew.
    bool inOrder = stacked.size() >= static_cast<qsizetype>(sheetsInUse.size());
    for (size_t i = 0; inOrder && i < sheetsInUse.size(); ++i)
        inOrder = stacked[stacked.size() - static_cast<qsizetype>(sheetsInUse.size() - i)] ==
                  sheetIfMade(sheetsInUse[i]);
    // Raised in the order given, so the last sheet ends in front. The numbers must therefore come
    // in rising order for each sheet to cover the one to its left.
    for (int s : sheetsInUse) {
        RoundRobinSheetPanel* p = sheet(s);
        place(p, lefts[static_cast<size_t>(s - 1)] - AreaLeft, RrSheet::Top - AreaTop,
              RoundRobinSheetPanel::WidthTwips, RoundRobinSheetPanel::HeightTwips);
        p->show();
        if (!inOrder)
            p->raise();
        // The next sheet covers this one's order of play.
        p->orderOfPlay->setCovered(s != sheetsInUse.back());
    }
    fitToShownSheets();
}

std::vector<int> DrawArea::shownSheets() const {
    std::vector<int> out;
    for (int s = 1; s <= Rows::RrSheets; ++s)
        if (sheets_[static_cast<size_t>(s - 1)] && !sheets_[static_cast<size_t>(s - 1)]->isHidden())
            out.push_back(s);
    return out;
}

void DrawArea::showSheetOrAll(int s) {
    // Asked before anything moves, so that a refusal leaves sheets and captions as they were.
    if (keptOnSheet())
        return;
    RoundRobinSheetPanel* shown = sheetIfMade(s);
    if (!shown)
        return;
    QPushButton* button = shown->buttons->showButton;
    if (button->text() == QStringLiteral("Show All")) {
        // The caption goes back first, as it is what marks a sheet as standing alone. The others
        // were only covered, not hidden, so shownSheets still lists the full row.
        button->setText(RrSheet::showButtonCaption());
        showSheets(shownSheets());
        return;
    }
    showAlone(shown);
}

void DrawArea::showAlone(RoundRobinSheetPanel* shown) {
    shown->buttons->showButton->setText(QStringLiteral("Show All"));
    for (RoundRobinSheetPanel* p : sheets_)
        if (p) {
            // Every sheet made is put in the same place, hidden ones too. The shown sheet then
            // covers the rest, and the least size shrinks to the width of one sheet and its
            // margin.
            place(p, RrSheet::Left - AreaLeft, RrSheet::Top - AreaTop,
                  RoundRobinSheetPanel::WidthTwips, RoundRobinSheetPanel::HeightTwips);
            p->orderOfPlay->setCovered(p != shown);
        }
    // Being raised out of order also makes showSheets find the stacking changed when the row comes
    // back.
    shown->raise();
    fitToShownSheets();
}

int DrawArea::sheetShownAlone() const {
    // Read from the button captions; a hidden sheet does not count, even if its button still
    // offers "Show All".
    for (int s = 1; s <= Rows::RrSheets; ++s)
        if (const RoundRobinSheetPanel* p = sheetIfMade(s);
            p && !p->isHidden() && p->buttons->showButton->text() == QStringLiteral("Show All"))
            return s;
    return 0;
}

std::optional<RrEntryMoves::Place> DrawArea::nameAt(QPoint globalPos) const {
    // childAt gives the innermost visible widget at the point, so a name covered by another sheet
    // is not found. It gives null where there is no child, and the loop then does not run.
    const QWidget* under = childAt(mapFromGlobal(globalPos));
    for (int s = 1; s <= Rows::RrSheets && under; ++s) {
        const RoundRobinSheetPanel* panel = sheetIfMade(s);
        if (!panel || panel->isHidden())
            continue;
        // The cell is recognised by comparing pointers, so it must itself be the innermost widget
        // under the point.
        for (int p = 1; p <= Rows::RrPositions; ++p)
            if (panel->grid->nameCell(p) == under)
                return RrEntryMoves::Place{s, p};
    }
    return std::nullopt;
}

// Only hides: the panels and the layout recorded for the knock-out event are kept for the next
// showing.
void DrawArea::clear() {
    hideKnockoutView();
    hideSheets();
}

bool DrawArea::showsADraw() const {
    return knockoutViewShown() || !shownSheets().empty();
}
