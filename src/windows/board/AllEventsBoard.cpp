/*
 * Reads the session into board content, hands it to a BoardView, and turns clicks there into
 * requests to the draws window. The constructor registers one part with two callbacks, the stamps
 * of what the board reads and the rebuild; load() and that rebuild both go through build(). A
 * double-clicked match is handled in two stages: its event opens at once, and its sheet follows
 * when a single-shot timer fires, with pendingEvent_ and pendingSheet_ carrying the target between
 * them. The handlers that need the draws window look it up afresh, because it may not be loaded.
 */
#include "windows/board/AllEventsBoard.h"

#include "platform/Units.h"
#include "shell/App.h"
#include "shell/WindowInterfaces.h"
#include "tournament/board/BoardContent.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/store/Fields.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace FormLayout;

namespace {
// Stored colours have blue in the high byte: 0xFDFEF1 is red F1, green FE, blue FD, and 0xFF0000
// below is pure blue, not red.
constexpr qint64 WindowBack = 0xFDFEF1;
constexpr qint64 LegendFore = 0xFF0000; // blue
// The board area's place under the legend, and its least size.
constexpr int BoardAreaLeft = 120, BoardAreaTop = 540, BoardAreaWidth = 19935,
              BoardAreaHeight = 9375;
// The pause between opening a match's event and showing its sheet alone.
constexpr int SheetDelayMs = 200;

// Both lefts are in twips, like the board area above. A swatch is 735 wide, so the first one runs
// from 1740 to 2475 and ends before the next text at 2760.
struct LegendItem {
    DrawStatus status;
    int labelLeft;
    int swatchLeft;
};
// Left to right: each text followed by its swatch.
constexpr std::array<LegendItem, 5> Legend = {{
    {DrawStatus::Next, 360, 1740},
    {DrawStatus::Playing, 2760, 3480},
    {DrawStatus::Unavailable, 4500, 5580},
    {DrawStatus::Played, 6600, 7260},
    {DrawStatus::Available, 8280, 9120},
}};

QFont legendFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    return f;
}

QLabel* blueText(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->setFont(legendFont());
    l->setAlignment(Qt::AlignCenter);
    // Blue lettering by the palette: a style sheet of its own would make
    // each label work out the window's style anew.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Units::colourFromBgr(LegendFore));
    l->setPalette(pal);
    // Sized after the font is set, since the text's extent depends on it.
    l->adjustSize();
    l->move(tw(left), tw(top));
    return l;
}

// What the board shows is read from: the settings (the draw types), the
// events' names and categories, the draws, and the players' names, numbers,
// states and check-ins.
ReadStamps::Stamps boardSources(const Session& s) {
    // These lists name the fields whose edits make the board stale; a field newly shown on the
    // board has to be added here as well.
    static constexpr int EventFields[] = {EF::EventName};
    static constexpr int PlayerFields[] = {PD::PlayersSurnameName, PD::PlayersChristianName,
                                           PD::PlayerNumber, PD::PlayerStatus, PD::CheckedIn};
    return {s.settings().changeStamp(), s.entryFees().changeStamp(EventFields),
            EventCategories::changeStamp(s.entryFees()), s.events().changeStamp(),
            s.players().changeStamp(PlayerFields)};
}
} // namespace

AllEventsBoard::AllEventsBoard(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("All Events"));
    // The callbacks and build() use builtPart_, so neither may run before this assignment is done;
    // the constructor itself never builds.
    builtPart_ = &addPart(
        QStringLiteral("the board"),
        [this] {
            ReadStamps::Stamps stamps = boardSources(app_.session);
            // And the events the draws window lists, in its order.
            for (int e : listedEvents())
                stamps.push_back(static_cast<quint64>(e));
            // The event numbers follow the table stamps in order, so a list changed from 3, 5 to
            // 5, 3 also counts as a change.
            return stamps;
        },
        [this] {
            build();
            // build() has either marked the part read or forgotten its stamps, and that outcome is
            // what is reported here.
            return builtPart_->stamps->wasRead();
        });
    WidgetColours::setBackColour(this, WindowBack);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);
    // 20055 by 9915 twips: the area's corner plus its least size.
    setMinimumSize(tw(BoardAreaLeft + BoardAreaWidth), tw(BoardAreaTop + BoardAreaHeight));

    for (size_t i = 0; i < Legend.size(); ++i) {
        // The table and the two member arrays each have five entries, so one index serves all
        // three.
        const LegendItem& item = Legend[i];
        legendLabels[i] = blueText(this, StatusColours::name(item.status), item.labelLeft, 150);
        auto* swatch = new QLineEdit(this);
        swatch->setReadOnly(true);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setFrame(false);
        place(swatch, item.swatchLeft, 150, 735, 255);
        // The view colours its match boxes from the same StatusColours function, which keeps
        // legend and board in step.
        WidgetColours::setBackColour(swatch, StatusColours::backColour(item.status));
        swatches[i] = swatch;
    }
    backButton = button(this, QStringLiteral("Back to Draws"), 10020, 120, 1515, 315,
                        QStringLiteral("Show Draws window without closing this one."));
    closeButton = button(this, QStringLiteral("Close"), 11640, 120, 1515, 315,
                         QStringLiteral("Show Draws window and close this one."));
    hintLabel = blueText(this, QStringLiteral("Double Click on event or sheet to goto that draw."),
                         13320, 135);

    boardArea = new QScrollArea(this);
    fillRest(boardArea, BoardAreaLeft, BoardAreaTop, BoardAreaWidth, BoardAreaHeight);
    view = new BoardView;
    // Asked for at each tip, so the text comes from the entry fees as they are then.
    view->eventToolTip = [this](int event) {
        return BoardBuild::eventToolTip(app_.session.entryFees(), event);
    };
    // The scroll area takes ownership of the view. It is not set to resize it, so the size the
    // view gives itself in showContent() is what scrolls.
    boardArea->setWidget(view);
    // The board itself takes the keyboard, its current element framed: the
    // arrow keys move that element, the area following it.
    boardArea->setFocusPolicy(Qt::NoFocus);
    connect(view, &BoardView::currentMoved, this, [this](const QRect& place) {
        // The margins are half the element plus 8 pixels around its centre: for one 200 wide, 108
        // to each side, so it comes wholly into view with a little space.
        boardArea->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 8,
                                 place.height() / 2 + 8);
    });

    sheetTimer.setSingleShot(true);
    sheetTimer.setInterval(SheetDelayMs);

    connect(backButton, &QPushButton::clicked, this, &AllEventsBoard::onBackClicked);
    connect(closeButton, &QPushButton::clicked, this, &AllEventsBoard::onCloseClicked);
    // Escape closes the board as its "Close" does; the board is a window,
    // it covers and holds nothing.
    new OverlayPanel(
        this, {.covers = false, .holds = false, .cancel = OverlayPanel::clicks(closeButton)});
    connect(view, &BoardView::doubleClicked, this, &AllEventsBoard::onElementDoubleClicked);
    connect(&sheetTimer, &QTimer::timeout, this, &AllEventsBoard::onSheetTimeout);
}

bool AllEventsBoard::load() {
    // The shared flag is cleared here and set again in unloading(). Loading succeeds even when the
    // build fails, as build() tells the failure itself.
    app_.shared.allEventsBoardOff = false;
    build();
    return true;
}

void AllEventsBoard::unloading() {
    app_.shared.allEventsBoardOff = true;
}

std::vector<int> AllEventsBoard::listedEvents() const {
    DrawsWindowInterface* draws = app_.windows().drawsIfLoaded();
    // Without the draws window the list is empty, and the board is built with no events.
    return draws ? draws->listedEvents() : std::vector<int>{};
}

void AllEventsBoard::build() {
    DrawsWindowInterface* draws = app_.windows().drawsIfLoaded();
    const std::vector<int> listed = listedEvents();
    // The progress range is two steps for each event: 12 events give 24.
    const int steps = 2 * static_cast<int>(listed.size());
    int done = 0;
    if (draws)
        draws->showBoardProgress(0, steps);
    const Session& s = app_.session;
    BoardContent content = BoardBuild::build(s.entryFees(), s.events(), s.players(), listed, [&] {
        if (draws)
            draws->showBoardProgress(++done, steps);
    });
    if (draws)
        draws->hideBoardProgress();
    // Copied out first, because the content is moved into the view on the next line.
    const std::optional<QString> failure = content.failure;
    view->showContent(std::move(content));
    // A board that could not be built whole is built again when next opened.
    if (failure)
        builtPart_->stamps->forget();
    else
        markRead(*builtPart_);
    // Told last, when the view has its content and the part its state.
    if (failure)
        ErrorGuard::tell(app_.dialogs(), *failure, QStringLiteral("AEvent popevents Routine."));
}

void AllEventsBoard::closeEvent(QCloseEvent* event) {
    app_.windows().unload(WinId::Board);
    ChildWindow::closeEvent(event);
}

void AllEventsBoard::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // The area's place is worked out again from the same numbers as in the constructor.
    fillRest(boardArea, BoardAreaLeft, BoardAreaTop, BoardAreaWidth, BoardAreaHeight);
}

bool AllEventsBoard::hasKeyboard() const {
    // focusWidget() also answers for a window that is not active. Focus on the board window itself
    // does not count, since isAncestorOf() is false for the widget itself.
    const QWidget* focus = window()->focusWidget();
    return focus && isAncestorOf(focus);
}

void AllEventsBoard::bringDrawsToFront(bool withKeyboard) {
    app_.windows().show(WinId::Draws);
    if (DrawsWindowInterface* draws = app_.windows().drawsIfLoaded(); draws && withKeyboard)
        draws->takeKeyboardFromBoard();
}

void AllEventsBoard::onBackClicked() {
    bringDrawsToFront(hasKeyboard());
}

void AllEventsBoard::onCloseClicked() {
    app_.guard(QStringLiteral("AEvent  Routine."), [&] {
        // Asked before the unload, after which the board's focus can no longer be relied on.
        const bool withKeyboard = hasKeyboard();
        app_.windows().unload(WinId::Board);
        bringDrawsToFront(withKeyboard);
    });
}

void AllEventsBoard::onElementDoubleClicked(const BoardView::Hit& element) {
    const bool match = element.kind == BoardView::Kind::Match;
    const QString routine = match ? QStringLiteral("AEvent RrOrder DblClick Routine.")
                            : element.kind == BoardView::Kind::KoBox
                                ? QStringLiteral("AEvent KoT DblClick Routine.")
                                : QStringLiteral("AEvent PicEv DblClick Routine.");
    app_.guard(routine, [&] {
        // An event the draws window no longer lists opens nothing there.
        DrawsWindowInterface* draws = app_.windows().drawsIfLoaded();
        if (!draws || !draws->showListedEvent(element.event))
            return;
        // Everything but a match is finished here; only a match waits for the timer.
        if (!match) {
            bringDrawsToFront(hasKeyboard());
            return;
        }
        // A second double-click within the delay overwrites these and restarts the timer, so the
        // last match wins.
        pendingEvent_ = element.event;
        pendingSheet_ = element.sheet;
        sheetTimer.start();
    });
}

void AllEventsBoard::onSheetTimeout() {
    // The timer is single-shot and has already stopped when it fires; this matters when the
    // handler is called directly.
    sheetTimer.stop();
    app_.guard(QStringLiteral("AEvent Timer1 Routine."), [&] {
        DrawsWindowInterface* draws = app_.windows().drawsIfLoaded();
        // Only the sheet of the event opened, and only while it is shown.
        if (!draws || pendingSheet_ == 0 || draws->shownEvent() != pendingEvent_)
            return;
        draws->showSheetAlone(pendingSheet_);
        bringDrawsToFront(hasKeyboard());
    });
}
