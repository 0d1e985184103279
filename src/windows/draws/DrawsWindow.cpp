// The draws window: its layout, its load, the showing of the chosen event
// and the handlers that tie its panels together.

#include "windows/draws/DrawsWindow.h"

#include "platform/Cell.h"
#include "platform/Units.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/NavBar.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/FinderPreview.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/AvailabilityGrid.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/ColourLegend.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/ResultPanel.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/draws/SheetPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

using namespace FormLayout;

namespace {
const QString kDrawsLoadRoutine = QStringLiteral("Draws Form Load Routine.");

// What the event list and the grid of single events are read from: the
// events as the settings define them, whether they are ticked, their draws'
// matches to play and whether any player entered them.
ReadStamps::Stamps listSources(const Session& s) {
    static constexpr int EventFields[] = {EF::EventName, EF::EventIndSelected};
    static constexpr int DrawFields[] = {EV::KoDrawMade, EV::KoToPlay, EV::KoEntries,
                                         EV::RrSheetUsed, EV::RrEventToPlay};
    std::vector<int> entryFields;
    for (int slot = 1; slot <= 6; ++slot)
        entryFields.push_back(Rows::enteredEventField(slot));
    return {s.settings().changeStamp(), EventCategories::changeStamp(s.entryFees()),
            s.entryFees().changeStamp(EventFields), s.events().changeStamp(DrawFields),
            s.players().changeStamp(entryFields)};
}

// What the sheets of the shown draw are filled from: the draws, the players
// they name and the events' definitions.
ReadStamps::Stamps sheetSources(const Session& s) {
    static constexpr int EventFields[] = {EF::EventName, EF::EventRoundFormat, EF::EventFinalFormat,
                                          EF::EventIndSelected};
    return {s.settings().changeStamp(), EventCategories::changeStamp(s.entryFees()),
            s.entryFees().changeStamp(EventFields), s.events().changeStamp(),
            s.players().changeStamp()};
}

// What the player finder lists: the players, their entries and times, the
// events ticked and their kinds, and the sheets the chosen one stands on.
// What the shown draw is coloured by (the draws, the players' states and
// the events' kinds) is read with it: every colouring refills the finder.
ReadStamps::Stamps finderSources(const Session& s) {
    static constexpr int EventFields[] = {EF::EventName, EF::EventIndSelected};
    return {s.settings().changeStamp(), EventCategories::changeStamp(s.entryFees()),
            s.entryFees().changeStamp(EventFields), s.events().changeStamp(),
            s.players().changeStamp()};
}
// Where the draw's view begins, under the top panels.
constexpr int DrawViewLeft = 120;
constexpr int DrawViewTop = 1836;
constexpr int EventListedNone = 40000;
} // namespace

DrawsWindow::DrawsWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("855"));
    // Each reading marks its part read as it reads it. The window's own
    // handlers show what they change of the draw, its colours and the
    // finder (a result, a call, a late change, a game set typed); the event
    // list they leave as it is while the director works on the draw, to be
    // built again where it changed when he next arrives, or after a change
    // not the window's own.
    listPart_ = &addPart(
        QStringLiteral("the event list"), [&app] { return listSources(app.session); },
        [this] { return relistEvents(); }, Part::Own::OnArrival);
    sheetsPart_ = &addPart(
        QStringLiteral("the shown draw's sheets"), [&app] { return sheetSources(app.session); },
        [this] {
            showChosenEvent();
            return sheetsPart_->stamps->wasRead();
        },
        Part::Own::KeptShown);
    coloursPart_ = &addPart(
        QStringLiteral("the shown draw's colours and matches to play"),
        [&app] { return finderSources(app.session); }, [this] { return recolourDraw(); },
        Part::Own::KeptShown);
    // While the draw set-up panel is open no draw is shown: the draw follows
    // when it closes. The list is built again all the same, closing the
    // panel as Cancel does where the list changed.
    for (Part* drawn : {sheetsPart_, coloursPart_})
        drawn->held = [this] { return setupPanel->isOpen(); };
    finderPart_ = &addPart(
        QStringLiteral("the player finder"), [&app] { return finderSources(app.session); },
        [this] { return refillFinder(); }, Part::Own::KeptShown);
    WidgetColours::setBackColour(this, 0x00FFFFFF);
    setMinimumSize(tw(20145), tw(9960));
    bar = new NavBar(app_.windows(), this);
    chooserPanel = new EventChooserPanel(app_, this);
    summaryPanel = new EventSummaryPanel(app_, this);
    finderPanel = new PlayerFinderPanel(app_, loading_, this);
    finderPanel->categories = [this] { return chooserPanel->categories(); };
    legend = new ColourLegend(app_, this);
    drawView = new QScrollArea(this);
    drawView->setFrameShape(QFrame::NoFrame);
    // A press on the draw that takes no keyboard (an order-of-play box)
    // leaves the keyboard where it was; a cell reached by Tab is still
    // scrolled into sight.
    drawView->setFocusPolicy(Qt::NoFocus);
    // The area takes the view's size, and scrolls when its sheets need more.
    drawView->setWidgetResizable(true);
    fillRest(drawView, DrawViewLeft, DrawViewTop, KoSheet::ViewportWidth, KoSheet::ViewportHeight);
    drawArea = new DrawArea(
        app_, [this] { return shownEvent_; }, drawView);
    drawView->setWidget(drawArea);
    // The window's white shows round the sheets.
    drawView->viewport()->setAutoFillBackground(false);
    drawArea->setAutoFillBackground(false);
    setupPanel = new DrawSetupPanel(app_, this);
    // The grid of single events fills the event list: the director chooses
    // beside it, and works the chosen event's draw; the list of idle
    // players is for calling them, on the draw beside it.
    grid = new AvailabilityGrid(app_, this, [this] {
        return std::vector<QWidget*>{chooserPanel, summaryPanel};
    });
    previewFrame = new PreviewFrame(app_, this, [this] {
        return std::vector<QWidget*>{finderPanel->previewButton, drawView};
    });
    matchBoxes = new KnockoutMatchBoxes(app_, *this);
    roundRobinBoxes = new RoundRobinMatchBoxes(app_, *this);
    scoreEntry = new RoundRobinScoreEntry(app_, *this);
    sheetPrinting = new SheetPrinting(app_, *this);
    addPanel = new AddPanel(app_, *this);
    deletePanel = new DeletePanel(app_, *this);
    connect(drawArea->addPartnerButton, &QPushButton::clicked, this,
            [this] { addPanel->openForKnockout(shownEvent_); });
    connect(drawArea->deletePartnerButton, &QPushButton::clicked, this,
            [this] { deletePanel->openForKnockout(shownEvent_); });
    connect(drawArea, &DrawArea::sheetMade, this, &DrawsWindow::connectSheetButtons);
    drawArea->keptOnSheet = [this] { return scoreEntry->refusesLeaving(); };

    connect(bar, &NavBar::pressed, this, &DrawsWindow::onBarPressed);
    connect(chooserPanel, &EventChooserPanel::eventChosen, this, &DrawsWindow::onEventChosen);
    // The list does not drop down while a score entry keeps the director on
    // its sheet.
    chooserPanel->chooser->setDropDownCheck([this] { return !scoreEntry->refusesLeaving(); });
    connect(chooserPanel, &EventChooserPanel::droppedDown, this,
            &DrawsWindow::onChooserDroppedDown);
    connect(chooserPanel, &EventChooserPanel::categoryClicked, this,
            &DrawsWindow::onCategoryClicked);
    connect(chooserPanel, &EventChooserPanel::individualEventsPressed, this,
            &DrawsWindow::toggleIndividualEvents);
    connect(grid, &AvailabilityGrid::tickChanged, this, &DrawsWindow::onGridTickChanged);
    // The grid is closed as its button, reading "Close" meanwhile, closes it.
    connect(grid, &AvailabilityGrid::closeWanted, this, [this] {
        if (chooserPanel->gridButtonOpen())
            toggleIndividualEvents();
    });
    connect(finderPanel, &PlayerFinderPanel::previewPressed, this, &DrawsWindow::onPreviewPressed);
    connect(previewFrame, &PreviewFrame::closed, this,
            [this] { finderPanel->previewButton->setText(QStringLiteral("Preview All")); });
    setupPanel->keptOnSheet = [this] { return scoreEntry->refusesLeaving(); };
    connect(summaryPanel->setupDrawButton, &QPushButton::clicked, this,
            &DrawsWindow::openDrawSetup);
    connect(summaryPanel->allEventsButton, &QPushButton::clicked, this,
            &DrawsWindow::onAllEventsClicked);
    connect(setupPanel, &DrawSetupPanel::opened, this, &DrawsWindow::onDrawSetupOpened);
    connect(setupPanel, &DrawSetupPanel::closed, this, &DrawsWindow::onDrawSetupClosed);
    // The panels on the draw hold what the window shows while they are open
    // (holdsParts); closing, each has the window follow what changed
    // meanwhile.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{setupPanel, addPanel, deletePanel, matchBoxes->callPanel,
                                         matchBoxes->resultPanel, roundRobinBoxes->callPanel})
        refreshWhenClosed(panel);
}

DrawsWindow::~DrawsWindow() = default;

void DrawsWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // The draw takes all the room the window has under the top panels.
    fillRest(drawView, DrawViewLeft, DrawViewTop, KoSheet::ViewportWidth, KoSheet::ViewportHeight);
}

// ---------------------------------------------------------------------------
// Loading

bool DrawsWindow::load() {
    SharedState& shared = app_.shared;
    Table& ef = app_.session.entryFees();
    // Each step is an action of its own: one that fails is told (once for
    // the load, see ErrorGuard) and the load goes on with the next. A
    // window whose load failed shows what it could not read: it loads
    // again when it is next shown.
    const ErrorGuard::Scope loading;
    auto step = [&](const std::function<void()>& body) { app_.guard(kDrawsLoadRoutine, body); };
    step([&] {
        drawArea->forgetKnockoutLayout();
        summaryPanel->boardProgress->hide();
        drawArea->clear();
        bar->showLine(static_cast<int>(WinId::Draws));
    });
    step([&] {
        previewFrame->placeRightAt(11400 + 4395);
        previewFrame->close();
    });
    step([&] { grid->close(); });
    step([&] { chooserPanel->loadCategories(); });
    step([&] { rebuildEventList(); });
    step([&] {
        const int last = std::min(50, ef.rowCount() - 1);
        for (int row = 1; row <= last; ++row)
            if (EventFilters::tickNeedsTidying(ef.value(row, EF::EventIndSelected)))
                ef.set(row, EF::EventIndSelected, 0);
    });
    step([&] { grid->fill(readEvents()); });
    markListedEvents();
    showChosenEvent();
    step([&] { setupPanel->resetSheetEntries(); });
    step([&] {
        setupPanel->hide();
        bar->colour(static_cast<int>(WinId::Draws), shared.currentWindowColour, shared.panelColour);
    });
    fitGrid();
    step([&] { app_.windows().placeBehind(this); });
    loadFailed_ = loading.failed();
    return true;
}

bool DrawsWindow::arriving(WinId /*from*/) {
    // A load that failed is done again: the window shows the file.
    if (loadFailed_)
        load();
    return true;
}

bool DrawsWindow::holdsParts() {
    // A panel or an entry on the draw waits for the director (the event
    // list held for a result entered): the draw follows when it closes.
    return (!chooserPanel->isEnabled() && !setupPanel->isOpen()) || courtChoiceOpen() ||
           lateChangePanelOpen() || scoreEntryPending() || matchBoxes->resultPanelOpen();
}

bool DrawsWindow::relistEvents() {
    const int chosen = chooserPanel->chosenEvent();
    QStringList before;
    for (int i = 0; i < chooserPanel->itemCount(); ++i)
        before << chooserPanel->itemText(i);
    bool changed = false;
    const bool read = app_.guard(QStringLiteral("Draws Vsfg Click Routine."), [&] {
        const std::vector<EventFilters::EventInfo> events = readEvents();
        const std::vector<EventFilters::EventInfo> offered = EventFilters::offeredEvents(
            events, chooserPanel->categories(),
            app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches));
        QStringList after;
        for (const EventFilters::EventInfo& e : offered)
            after << EventFilters::itemText(e);
        grid->fill(events);
        grid->fit(events, chooserPanel->categories(),
                  app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches));
        if (after == before)
            return;
        changed = true;
        // The draw set-up panel was opened for an event of the list that is
        // built again: it closes with the list, its draw left as it was.
        setupPanel->closeUnchanged();
        chooserPanel->setEvents(offered);
        chooserPanel->chooseEvent(chosen);
    });
    if (read)
        markRead(*listPart_);
    if (changed)
        afterListRebuilt();
    return read;
}

std::vector<EventFilters::EventInfo> DrawsWindow::readEvents() const {
    const Session& s = app_.session;
    return EventFilters::readEvents(s.entryFees(), s.events(), s.players(),
                                    app_.session.settings().eventCount());
}

void DrawsWindow::rebuildEventList() {
    chooserPanel->setEvents(EventFilters::offeredEvents(
        readEvents(), chooserPanel->categories(),
        app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches)));
    markRead(*listPart_);
}

void DrawsWindow::afterListRebuilt() {
    refillFinder();
    markListedEvents();
    showChosenEvent();
}

bool DrawsWindow::refillFinder() {
    const bool read = finderPanel->refill();
    if (read)
        markRead(*finderPart_);
    else
        finderPart_->stamps->forget();
    return read;
}

void DrawsWindow::markListedEvents() {
    app_.guard(QStringLiteral("Draws Load Ind Routine."), [&] {
        Table& ef = app_.session.entryFees();
        const std::vector<int> listed = chooserPanel->listedEvents();
        for (int e = 1; e <= Rows::MaxEvents; ++e) {
            const bool isListed = std::find(listed.begin(), listed.end(), e) != listed.end();
            ef.set(Rows::eventRow(e), EF::EventListed, isListed ? e : EventListedNone);
        }
    });
}

void DrawsWindow::fitGrid() {
    app_.guard(QStringLiteral("Draws Fill Vsfg Routine."), [&] {
        grid->fit(readEvents(), chooserPanel->categories(),
                  app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches));
    });
}

bool DrawsWindow::isKnockout(int event) const {
    return app_.session.settings().eventIsKnockout(event);
}

int DrawsWindow::shownRoundRobinEvent() const {
    return shownEvent_ >= 1 && shownEvent_ <= Rows::MaxEvents && !isKnockout(shownEvent_)
               ? shownEvent_
               : 0;
}

int DrawsWindow::countEntries(int event) const {
    // A player holding the event in two slots is one entry, as in the draw.
    return static_cast<int>(EntryOrder::enteredRows(app_.session.players(), event).size());
}

// ---------------------------------------------------------------------------
// The shown event

void DrawsWindow::showChosenEvent() {
    // A score entry belongs to the sheet of its event.
    if (chooserPanel->chosenEvent() != shownEvent_)
        scoreEntry->leave();
    // The keyboard on the draw stays where it is while the draw is shown
    // again: hidden a moment, its control would hand it on to the next one
    // of the window (a filter of the event list).
    QPointer<QWidget> keyboard = QApplication::focusWidget();
    if (keyboard && !drawArea->isAncestorOf(keyboard))
        keyboard = nullptr;
    const auto keepKeyboard = qScopeGuard([&] {
        if (!keyboard || keyboard->hasFocus() || !keyboard->isVisible() || !keyboard->isEnabled())
            return;
        QWidget* now = QApplication::focusWidget();
        if (!now || hasWidget(now))
            keyboard->setFocus(Qt::OtherFocusReason);
    });
    const bool shown = app_.quietly([&] {
        // Handlers that test the loading flag keep still while the draw is
        // shown; a caller that was loading already stays so.
        const LoadingGuard showing(loading_);
        closeCourtChoice();
        const int e = chooserPanel->chosenEvent();
        // A panel changing the draw belongs to the sheets of its event.
        if (e != shownEvent_) {
            addPanel->close();
            deletePanel->close();
            // Another event's draw is shown from its left.
            drawView->horizontalScrollBar()->setValue(0);
        }
        shownEvent_ = e;
        summaryPanel->showSummary(e, chooserPanel->chosenName());
        if (e == 0) {
            drawArea->clear();
            return;
        }
        if (!app_.session.settings().eventIsKnockout(e)) {
            drawArea->hideKnockoutView();
            showRoundRobinSheets();
            lockStartedSheets();
            recolourDraw();
        } else {
            drawArea->clear();
            Table& events = app_.session.events();
            const int block = Rows::koBlockRow(e);
            // Without a draw the area stays empty, with no match to play; the
            // sheet laid out before stays recorded, so nothing of it is
            // shown for this event.
            if (!Cell::same(events.value(block, EV::KoDrawMade), 1)) {
                summaryPanel->showMatchesToPlay(0);
                return;
            }
            if (drawArea->laidOutKnockoutEvent() != e) {
                drawArea->recordKnockoutLayout(e);
                clearKnockoutSheet();
                int sizeCode = events.toInt(block, EV::KoSheetCode);
                if (events.isEmpty(block, EV::KoSheetCode)) {
                    // An empty size is a sheet of 64 lines, stored as such.
                    // Shown so when the file refuses the size now: laid out
                    // anew, the size stored, at the event's next showing.
                    sizeCode = 6;
                    if (!app_.quietly([&] { events.set(block, EV::KoSheetCode, sizeCode); }))
                        drawArea->forgetKnockoutLayout();
                }
                layOutKnockoutSheet(sizeCode);
            }
            drawArea->showKnockoutView();
            fillKnockoutSheet();
            recolourDraw();
            lockStartedSheets();
        }
        setupPanel->resetOrderOptions();
        setupPanel->showEventKind(app_.session.settings().eventIsKnockout(e));
        setupPanel->showEntries(countEntries(e));
    });
    if (grid->isOpen())
        grid->raise();
    // Shown from the file as it stands; a draw whose showing failed is
    // read again at the next chance.
    if (shown)
        markRead(*sheetsPart_);
    else
        sheetsPart_->stamps->forget();
}

void DrawsWindow::showRoundRobinSheets() {
    app_.guard(QStringLiteral("Draws LoadSheets Routine."), [&] {
        setupPanel->resetSheetEntries();
        const Table& fees = app_.session.entryFees();
        drawArea->showRoundRobinDraw(shownEvent_, chooserPanel->chosenName(),
                                     fees.value(Rows::eventRow(shownEvent_), EF::EventRoundFormat),
                                     fillRrSheets(app_.session.events(), fees, shownEvent_,
                                                  NamesakeMarks(app_.session.players())));
    });
}

void DrawsWindow::refreshRoundRobinDraw() {
    if (shownEvent_ == 0 || isKnockout(shownEvent_))
        return;
    const bool shown = app_.guard(QStringLiteral("Draws LoadSheets Routine."), [&] {
        const Session& s = app_.session;
        drawArea->showRoundRobinContent(
            fillRrSheets(s.events(), s.entryFees(), shownEvent_, NamesakeMarks(s.players())));
    });
    recolourDraw();
    // The sheets show what the file holds (a change on a sheet keeps its
    // sheets where they stand).
    if (shown)
        markRead(*sheetsPart_);
}

bool DrawsWindow::recolourDraw() {
    // Without a draw shown there are no colours; the finder lists all the
    // same.
    const bool coloured = shownEvent_ == 0 || chooserPanel->chosenEvent() == 0 ||
                          app_.quietly([&] { colourShownDraw(); });
    refillFinder();
    if (coloured)
        markRead(*coloursPart_);
    return coloured;
}

void DrawsWindow::leaveWindow() {
    scoreEntry->leave();
}

void DrawsWindow::unloading() {
    leaveWindow();
}

// ---------------------------------------------------------------------------
// Handlers

void DrawsWindow::onEventChosen() {
    if (chooserPanel->chosenEvent() != shownEvent_ && scoreEntryPending()) {
        chooserPanel->chooseEvent(shownEvent_);
        scoreEntry->refusesLeaving();
        return;
    }
    showChosenEvent();
}

void DrawsWindow::onCategoryClicked() {
    if (scoreEntryPending()) {
        app_.guard(QStringLiteral("Draws Check2 Click Routine."),
                   [&] { chooserPanel->loadCategories(); });
        scoreEntry->refusesLeaving();
        return;
    }
    setupPanel->closeUnchanged();
    app_.guard(QStringLiteral("Draws Check2 Click Routine."), [&] {
        if (chooserPanel->gridButtonOpen())
            toggleIndividualEvents();
        chooserPanel->storeCategories();
        rebuildEventList();
    });
    afterListRebuilt();
    fitGrid();
}

void DrawsWindow::onChooserDroppedDown() {
    app_.quietly([&] {
        if (app_.session.players().rowCount() == 0)
            return;
        if (chooserPanel->gridButtonOpen())
            toggleIndividualEvents();
    });
}

void DrawsWindow::toggleIndividualEvents() {
    app_.guard(QStringLiteral("Draws IndEvent Click Routine."), [&] {
        if (chooserPanel->gridButtonOpen()) {
            chooserPanel->setGridButtonOpen(false);
            grid->close();
            return;
        }
        chooserPanel->setGridButtonOpen(true);
        const QPoint at = chooserPanel->individualEventsButton->mapTo(this, QPoint(0, 0));
        grid->open(Units::pixelsToTwips(at.x()) - 1200);
    });
}

void DrawsWindow::onGridTickChanged(int event) {
    if (scoreEntryPending()) {
        grid->showStoredTick(event);
        scoreEntry->refusesLeaving();
        return;
    }
    setupPanel->closeUnchanged();
    app_.guard(QStringLiteral("Draws Vsfg Click Routine."), [&] {
        grid->storeTick(event);
        rebuildEventList();
    });
    afterListRebuilt();
}

void DrawsWindow::onPreviewPressed() {
    app_.guard(QStringLiteral("Draws PrintList Click Routine."), [&] {
        QPushButton* b = finderPanel->previewButton;
        if (b->text() == QStringLiteral("Close")) {
            b->setText(QStringLiteral("Preview All"));
            previewFrame->close();
            return;
        }
        b->setText(QStringLiteral("Close"));
        const Session& s = app_.session;
        FinderPreview::Listing listing;
        listing.clubName = s.settings().clubName();
        listing.logoPath = app_.logoPath();
        listing.categories = chooserPanel->categories();
        for (int i = 0; i < finderPanel->count(); ++i)
            listing.rows.push_back(finderPanel->row(i));
        previewFrame->showDocument(
            FinderPreview::compose(listing, s.players(), s.entryFees(), s.events()));
    });
}

void DrawsWindow::onBarPressed(int index) {
    if (index != NavBar::HelpButton && index != static_cast<int>(WinId::Draws) &&
        scoreEntry->refusesLeaving())
        return;
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("Draws Command1 Click Routine."),
                      [&] { Navigation::act(app_, WinId::Draws, index); });
}

void DrawsWindow::openDrawSetup() {
    setupPanel->open(shownEvent_, chooserPanel->chosenName());
}

void DrawsWindow::onDrawSetupOpened() {
    chooserPanel->setEnabled(false);
    drawArea->clear();
    drawArea->knockoutView->horizontalScrollBar()->setValue(0);
    drawArea->knockoutView->verticalScrollBar()->setValue(0);
}

void DrawsWindow::onDrawSetupClosed(bool drawChanged) {
    chooserPanel->setEnabled(true);
    if (!drawChanged) {
        showChosenEvent();
        return;
    }
    drawArea->forgetKnockoutLayout();
    showDrawChange();
}

// ---------------------------------------------------------------------------
// The sheets

void DrawsWindow::layOutKnockoutSheet(int sizeCode) {
    // Each sheet size has its own routine text: 64, 32, 6 (16 lines), 8, 4, 2.
    const int lines = KoBracket::sheetLinesOf(sizeCode);
    if (lines == 0)
        return;
    const QString size = lines == 16 ? QStringLiteral("6") : QString::number(lines);
    app_.guard(QStringLiteral("Draws KoSetGraph%1 Routine.").arg(size), [&] {
        drawArea->layOutKnockoutSheet(layoutKoSheet(lines, labelMetricsOf()),
                                      partnerButtonsShown(app_.session.entryFees(), shownEvent_));
    });
}

void DrawsWindow::clearKnockoutSheet() {
    app_.quietly([&] { drawArea->clearKnockoutSheet(); });
}

void DrawsWindow::fillKnockoutSheet() {
    app_.guard(QStringLiteral("Draws PutDrawRr Routine."), [&] {
        const Session& s = app_.session;
        drawArea->showKnockoutContent(fillKoSheet(s.events(), s.entryFees(), shownEvent_,
                                                  drawArea->knockoutSheet->geometry(),
                                                  NamesakeMarks(s.players())));
    });
}

void DrawsWindow::colourShownDraw() {
    Session& s = app_.session;
    const PlayerIndex players(s.players());
    int toPlay = 0;
    if (isKnockout(shownEvent_)) {
        // A knock-out event without a draw has nothing to colour or count,
        // as when it was shown.
        if (!Cell::same(s.events().value(Rows::koBlockRow(shownEvent_), EV::KoDrawMade), 1)) {
            summaryPanel->showMatchesToPlay(0);
            return;
        }
        const KoSheetStatus status =
            koSheetStatus(s.events(), players, shownEvent_, drawArea->knockoutSheet->geometry());
        drawArea->showKnockoutStatus(status);
        storeKnockoutToPlay(s.events(), shownEvent_, status.toPlay);
        toPlay = status.toPlay;
    } else {
        const RrEventStatus status = rrEventStatus(s.events(), players, shownEvent_);
        drawArea->showRoundRobinStatus(status);
        storeRoundRobinToPlay(s.events(), shownEvent_, status);
        toPlay = status.toPlay;
    }
    summaryPanel->showMatchesToPlay(toPlay);
}

void DrawsWindow::lockStartedSheets() {
    if (isKnockout(shownEvent_))
        return;
    app_.guard(QStringLiteral("Draws SetReadOnly Routine."), [&] {
        const Session& s = app_.session;
        drawArea->lockRoundRobinSheets(
            rrEventStatus(s.events(), PlayerIndex(s.players()), shownEvent_));
    });
}

void DrawsWindow::closeCourtChoice() {
    matchBoxes->closeCallPanel();
    roundRobinBoxes->closeCallPanel();
}

bool DrawsWindow::scoreEntryPending() const {
    return scoreEntry->pending();
}

// ---------------------------------------------------------------------------
// The all-events board

void DrawsWindow::onAllEventsClicked() {
    if (scoreEntry->refusesLeaving())
        return;
    bool open = false;
    app_.guard(QStringLiteral("Draws AllEvents Click Routine."), [&] {
        if (app_.session.players().rowCount() == 0)
            return;
        open = true;
        QProgressBar* progress = summaryPanel->boardProgress;
        // A board built before and out of date is built anew.
        ChildWindow* board = app_.windows().loaded(WinId::Board);
        if (app_.shared.allEventsBoardOff || !board || board->partsChanged()) {
            progress->setValue(0);
            progress->show();
        } else {
            progress->hide();
        }
    });
    if (open)
        app_.windows().show(WinId::Board);
}

std::vector<int> DrawsWindow::listedEvents() const {
    return chooserPanel->listedEvents();
}

bool DrawsWindow::showListedEvent(int event) {
    // Not while the draw set-up panel holds the list, nor while a score
    // entry keeps the director on its sheet.
    if (!chooserPanel->isEnabled() || (event != shownEvent_ && scoreEntry->refusesLeaving()) ||
        !chooserPanel->chooseEvent(event))
        return false;
    showChosenEvent();
    return true;
}

void DrawsWindow::showSheetAlone(int sheet) {
    if (sheet < 1 || sheet > Rows::RrSheets || shownRoundRobinEvent() == 0)
        return;
    const RoundRobinSheetPanel* panel = drawArea->sheetIfMade(sheet);
    if (!panel || panel->isHidden())
        return;
    // A sheet already shown alone stays so.
    if (panel->buttons->showButton->text() == QStringLiteral("Show All") && !scoreEntryPending())
        return;
    drawArea->showSheetOrAll(sheet);
}

void DrawsWindow::showBoardProgress(int value, int maximum) {
    QProgressBar* progress = summaryPanel->boardProgress;
    progress->setMaximum(maximum);
    // A build's first step is shown at once; the others paint the bar at
    // once only now and then, as a schedule's compile does.
    if (value == 0 || !boardPaced_) {
        progress->setValue(value);
        boardPaced_.emplace(progress);
        return;
    }
    boardPaced_->setValue(value);
}

void DrawsWindow::hideBoardProgress() {
    summaryPanel->boardProgress->hide();
}

void DrawsWindow::takeKeyboardFromBoard() {
    if (OverlayPanel::canTake(summaryPanel->allEventsButton))
        summaryPanel->allEventsButton->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Seams

// ---------------------------------------------------------------------------
// Late changes to the draw

bool DrawsWindow::lateChangePanelOpen() const {
    return addPanel->isOpen() || deletePanel->isOpen();
}

void DrawsWindow::connectSheetButtons(RoundRobinSheetPanel* sheet) {
    const int s = sheet->sheet();
    connect(sheet, &RoundRobinSheetPanel::addEntryClicked, this,
            [this, s] { addPanel->openForSheet(shownEvent_, s); });
    connect(sheet, &RoundRobinSheetPanel::deleteEntryClicked, this,
            [this, s] { deletePanel->openForSheet(shownEvent_, s); });
}

void DrawsWindow::showDrawChange() {
    showChosenEvent();
}

QString DrawsWindow::sheetCaptions(int sheet) {
    RoundRobinSheetPanel* panel = drawArea->sheet(sheet);
    return panel->titleText() + QStringLiteral("    ") + panel->eventNameText();
}

void DrawsWindow::enableAroundResultPanel(bool enabled) {
    chooserPanel->setEnabled(enabled);
    summaryPanel->setEnabled(enabled);
    finderPanel->setEnabled(enabled);
    drawArea->enableKnockoutView(enabled);
}

bool DrawsWindow::courtChoiceOpen() const {
    return matchBoxes->callPanelOpen() || roundRobinBoxes->callPanelOpen();
}
