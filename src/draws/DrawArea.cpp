/*
 * Holds the knock-out view and up to eight round-robin sheets in one area and switches them by
 * showing and hiding. The knock-out view is built at once, a sheet on its first request through
 * sheet(), and kept from then on. No separate flag records what is on show: shownSheets() and
 * showsADraw() read it back from the widgets themselves. Showing one kind leaves the other as it
 * was; clear() hides both.
 */
#include "draws/DrawArea.h"

#include "draws/RoundRobinSheetPanel.h"
#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"
#include "shell/App.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>

using namespace FormLayout;

namespace {
constexpr int AreaWidth = 20000;
constexpr int AreaHeight = 8100;
// The sheets stand a little lower than the knock-out view.
constexpr int SheetTop = 14;
} // namespace

DrawArea::DrawArea(App& app, std::function<int()> shownEvent, QWidget* parent)
    : QWidget(parent), app_(app), shownEvent_(std::move(shownEvent)) {
    place(this, 120, 1836, AreaWidth, AreaHeight);

    knockoutView = new QScrollArea(this);
    place(knockoutView, 0, 0, AreaWidth, AreaHeight);
    knockoutCanvas = new QWidget;
    knockoutCanvas->setAutoFillBackground(true);
    WidgetColours::setBackColour(knockoutCanvas, 0x80000005);
    // The sheet's layout sets the size it needs; until then the view's own.
    knockoutCanvas->resize(tw(AreaWidth) - 4, tw(AreaHeight) - 4);
    // The scroll area takes ownership of the canvas here, which is why the canvas was made without
    // a parent.
    knockoutView->setWidget(knockoutCanvas);

    // The information panel and its buttons in the top right corner of the
    // sheet. Printing the sheet and the information itself come with the
    // sheets' printing and layout; until then the buttons rest.
    const int infoWidth = 3600, buttonWidth = 1695, buttonHeight = 375;
    knockoutInformation = new QFrame(knockoutCanvas);
    knockoutInformation->setFrameShape(QFrame::Box);
    // Worked from the right edge: 20000 - 3600 - 150 puts the panel at 16250, and the buttons end
    // 150 short of it, starting at 14405.
    const int infoLeft = AreaWidth - infoWidth - 150;
    place(knockoutInformation, infoLeft, 150, infoWidth, 2400);
    knockoutInformation->hide();
    showInformationButton = button(knockoutCanvas, QStringLiteral("Show Information"),
                                   infoLeft - 150 - buttonWidth, 150, buttonWidth, buttonHeight);
    printSheetButton =
        button(knockoutCanvas, QStringLiteral("Print Sheet"), infoLeft - 150 - buttonWidth,
               buttonHeight + 300, buttonWidth, buttonHeight);
    showInformationButton->setEnabled(false);
    printSheetButton->setEnabled(false);
    // The explicit hide keeps the view from appearing along with its parent when that is first
    // shown.
    knockoutView->hide();
}

void DrawArea::showKnockoutView() {
    knockoutView->show();
    knockoutView->raise();
}

void DrawArea::hideKnockoutView() {
    knockoutView->hide();
}

bool DrawArea::knockoutViewShown() const {
    // isHidden() asks about this widget alone. isVisible() would also be false while a parent is
    // hidden, and a chosen draw would then count as not shown.
    return !knockoutView->isHidden();
}

RoundRobinSheetPanel* DrawArea::sheet(int s) {
    // A reference to the slot, so that the panel made below is stored in it. The sheet number must
    // be 1 to 8: it is not checked before indexing.
    RoundRobinSheetPanel*& panel = sheets_[static_cast<size_t>(s - 1)];
    if (!panel)
        panel = new RoundRobinSheetPanel(app_, s, shownEvent_, this);
    return panel;
}

// Null when the sheet has not been made; unlike sheet(), asking does not build it.
RoundRobinSheetPanel* DrawArea::sheetIfMade(int s) const {
    return sheets_[static_cast<size_t>(s - 1)];
}

void DrawArea::hideSheets() {
    for (RoundRobinSheetPanel* p : sheets_)
        if (p)
            p->hide();
}

// Sheets missing from the list are not hidden here, so going to fewer sheets needs hideSheets()
// first.
void DrawArea::showSheets(const std::vector<int>& sheetsInUse) {
    // Eight sheets stand closer together: the last begins at 7 * 2700 = 18900 of the area's 20000
    // twips, where a step of 2850 would put it at 19950, almost out of view.
    const int step = sheetsInUse.size() == 8 ? 2700 : 2850;
    int k = 0;
    for (int s : sheetsInUse) {
        RoundRobinSheetPanel* p = sheet(s);
        place(p, k * step, SheetTop, RoundRobinSheetPanel::WidthTwips,
              RoundRobinSheetPanel::HeightTwips);
        p->show();
        // Sheets are 11835 wide and so overlap. Raised in turn, each covers the one before except
        // for a strip at its left as wide as the step.
        p->raise();
        ++k;
    }
}

std::vector<int> DrawArea::shownSheets() const {
    std::vector<int> out;
    for (int s = 1; s <= 8; ++s)
        if (sheets_[static_cast<size_t>(s - 1)] && !sheets_[static_cast<size_t>(s - 1)]->isHidden())
            out.push_back(s);
    return out;
}

void DrawArea::clear() {
    hideKnockoutView();
    hideSheets();
}

bool DrawArea::showsADraw() const {
    return knockoutViewShown() || !shownSheets().empty();
}
