#pragma once

#include "shell/ChildWindow.h"
#include "shell/LoadingGuard.h"
#include "shell/WindowInterfaces.h"
#include "tournament/draws/EventFilters.h"
#include "ui/PacedProgress.h"

#include <optional>
#include <vector>

class AddPanel;
class App;
class AvailabilityGrid;
class ColourLegend;
class DeletePanel;
class DrawArea;
class DrawSetupPanel;
class EventChooserPanel;
class EventSummaryPanel;
class KnockoutMatchBoxes;
class NavBar;
class PlayerFinderPanel;
class PreviewFrame;
class QScrollArea;
class RoundRobinMatchBoxes;
class RoundRobinScoreEntry;
class RoundRobinSheetPanel;
class SheetPrinting;

// The draws window ("855"): one event's draw at a time. Along the top the
// event chooser with its filters, the summary of the shown event, the player
// finder and the colour legend; under them the draw area, over which the
// available-events grid, the draw set-up panel and the preview frame open.
// The window composes the panels and holds what they share: the event
// shown, which is always the chooser's chosen event.
class DrawsWindow : public ChildWindow, public DrawsWindowInterface {
    Q_OBJECT
public:
    explicit DrawsWindow(App& app, QWidget* parent = nullptr);
    ~DrawsWindow() override;

    bool load() override;
    // Brought up by the bar: a load that failed is done again. What the
    // window shows is in four parts, each read again where what it was read
    // from changed (ChildWindow::refresh): the event list, the shown draw's
    // sheets, its colours and the player finder. They wait while a panel or
    // an entry on the draw waits for the director, and follow when it
    // closes. Its own handlers mark what they show.
    bool arriving(WinId from) override;
    // The window goes (another file, or the bar's windows unloaded): as
    // leaveWindow().
    void unloading() override;

    // Colours the shown draw by the players' states, counts its matches to
    // play and refills the player finder; false when the colours could not
    // be read.
    bool recolourDraw();
    // A round-robin score entry ended: what waited for it follows.
    void scoreEntryClosed() { holdEnded(); }
    int shownEvent() const override { return shownEvent_; }
    // While set, the window's change handlers return at once. Only a
    // LoadingGuard raises it, while the window fills its controls.
    bool loading() const { return loading_; }
    // Raises it for the life of what it returns, as a fill of the window does.
    [[nodiscard]] LoadingGuard loadingWhileFilling() { return LoadingGuard(loading_); }
    std::vector<int> listedEvents() const override;
    bool showListedEvent(int event) override;
    void showSheetAlone(int sheet) override;
    void showBoardProgress(int value, int maximum) override;
    void hideBoardProgress() override;
    void takeKeyboardFromBoard() override;
    void leaveWindow() override;
    // The shown event when its draw is a round robin; 0 otherwise.
    int shownRoundRobinEvent() const;

    // Shows the draw of the event chosen in the chooser (none when the list
    // is empty) and makes it the shown event.
    void showChosenEvent();
    // Shows again what the round-robin sheets of the shown event hold, where
    // they stand, and colours the draw: after a change made on a sheet.
    void refreshRoundRobinDraw();

    // Handlers. Each way off the shown sheet (the bar, another event, the
    // filters of the event list, "All Events") is refused while a score
    // entry keeps the director on it (RoundRobinScoreEntry::refusesLeaving).
    void onEventChosen();
    void onCategoryClicked();
    void onChooserDroppedDown();
    void toggleIndividualEvents();
    void onGridTickChanged(int event);
    void onPreviewPressed();
    void onBarPressed(int index);
    // "All Events": shows the all-events board, built when it is not loaded.
    void onAllEventsClicked();
    // The draw set-up panel: opened for the shown event by "Setup Draw";
    // while it is open the event list is disabled and no draw shown, and a
    // rebuild of the list closes it first, as Cancel does; when it closes
    // the event is shown again; a draw made or cleared is laid out anew and
    // followed as every change of the draws is (showDrawChange).
    void openDrawSetup();
    void onDrawSetupOpened();
    void onDrawSetupClosed(bool drawChanged);

    // Whether the panel that adds an entry or a partner to the draw, or the
    // one that deletes one, is open.
    bool lateChangePanelOpen() const;
    // What follows every change of the draws made in this window (a draw
    // made or cleared with the set-up panel, an entry or partner added or
    // taken out with the add and delete panels): the draw shown again (the
    // other windows read the change when next shown).
    void showDrawChange();
    // A round-robin sheet's title and event name, four blanks apart.
    QString sheetCaptions(int sheet);
    // Whether a match is being given its court.
    bool courtChoiceOpen() const;
    // The panels along the top and the knock-out sheet, disabled while a
    // knock-out result is entered.
    void enableAroundResultPanel(bool enabled);
    // Whether a round-robin score entry is unfinished (its flashing runs).
    bool scoreEntryPending() const;

    NavBar* bar = nullptr;
    EventChooserPanel* chooserPanel = nullptr;
    EventSummaryPanel* summaryPanel = nullptr;
    PlayerFinderPanel* finderPanel = nullptr;
    ColourLegend* legend = nullptr;
    // The draw area in its scrolling view, which takes the rest of the
    // window under the top panels.
    QScrollArea* drawView = nullptr;
    DrawArea* drawArea = nullptr;
    AvailabilityGrid* grid = nullptr;
    DrawSetupPanel* setupPanel = nullptr;
    PreviewFrame* previewFrame = nullptr;
    // The mouse work on the knock-out sheet's boxes, with the call menu, the
    // call panel and the result panel.
    KnockoutMatchBoxes* matchBoxes = nullptr;
    // The mouse work on the round-robin sheets' order of play and names,
    // with their call menu and call panel; and the typing of their scores.
    RoundRobinMatchBoxes* roundRobinBoxes = nullptr;
    RoundRobinScoreEntry* scoreEntry = nullptr;
    // Printing the knock-out sheet and the round-robin names sheets.
    SheetPrinting* sheetPrinting = nullptr;
    // The panels that add to and take out of a draw already made.
    AddPanel* addPanel = nullptr;
    DeletePanel* deletePanel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool holdsParts() override;

private:
    bool loading_ = false;
    // The board's build moves its bar through this, from its first step.
    std::optional<PacedProgress> boardPaced_;
    // A step of the last load failed: the next showing loads again.
    bool loadFailed_ = false;
    // The parts of what the window shows: the event list, the shown draw's
    // sheets, its colours, the player finder.
    Part* listPart_ = nullptr;
    Part* sheetsPart_ = nullptr;
    Part* coloursPart_ = nullptr;
    Part* finderPart_ = nullptr;
    // The player finder built again from the file, as a part read.
    bool refillFinder();

    std::vector<EventFilters::EventInfo> readEvents() const;
    // The event list built again from the filters (the first item chosen).
    void rebuildEventList();
    // What follows every rebuild of the list: the finder refilled, the
    // listed events marked, and the chosen event shown.
    void afterListRebuilt();
    // Marks in EntryFees which events are in the list.
    void markListedEvents();
    // The event list and the grid of single events as the events and their
    // entries now stand, the chosen event kept where it is still listed;
    // when the list or the chosen event changed, the chosen event is shown
    // anew. False when the events could not be read.
    bool relistEvents();
    void fitGrid();
    // The entries of an event: the players holding it, each once.
    int countEntries(int event) const;
    // Whether an event's draw is a knock-out draw.
    bool isKnockout(int event) const;
    // Clears the round-robin sheets and lays out again, side by side, the
    // shown event's sheets in use, with their names, scores and games in a
    // set.
    void showRoundRobinSheets();

    // The sheets' layout, filling, colouring and locking.
    // Lays out the knock-out sheet of a size code (6, 3, 1, 8, 4, 2 for 64
    // to 2 lines) in the knock-out view: the match boxes and score labels of
    // every round, the view's scroll size, the partner buttons of pairs.
    void layOutKnockoutSheet(int sizeCode);
    // Removes the match boxes and score labels of the sheet laid out before.
    void clearKnockoutSheet();
    // Writes the shown event's entries, scores and game-set texts into the
    // knock-out sheet.
    void fillKnockoutSheet();
    // Colours every box and position of the shown draw by the state of its
    // players and matches, counts the matches still to play into the
    // summary, the event's count and the draw table, and locks the
    // round-robin sheets under way.
    void colourShownDraw();
    // Makes the names of round-robin sheets on which play has started
    // read-only.
    void lockStartedSheets();

    // Hides the panel on which a called match is given its court, the call
    // given up.
    void closeCourtChoice();

    // The sheet buttons that open the add and delete panels.
    void connectSheetButtons(RoundRobinSheetPanel* sheet);

    App& app_;
    int shownEvent_ = 0;
};
