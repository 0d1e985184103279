#pragma once

#include "platform/ReadStamps.h"
#include "tournament/schedule/Estimate.h"
#include "tournament/schedule/EventSelection.h"
#include "tournament/schedule/EventStatisticsPage.h"
#include "tournament/schedule/Priorities.h"
#include "tournament/schedule/SchedulingList.h"
#include "windows/schedule/PriorityPanel.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class App;
class ClockTimeBox;
class DropCombo;
class EventTickPanel;
class IndividualEventsPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ScheduleWindow;
class SchedulingListPanel;

// The set-up tab of the pre-scheduling window: the events to schedule (by
// category or one by one), their priorities, the day's start and finish,
// the courts to use, the estimate of matches and times, the players taking
// part, the one-court options and the scheduling list. It keeps what the
// compiler reads: the chosen events, the scheduling list, the event table,
// each event's minutes and the minutes per court.
class SetupTab : public QWidget {
    Q_OBJECT
public:
    SetupTab(App& app, ScheduleWindow& window, QWidget* parent = nullptr);

    // What the tab keeps.
    const EventSelection::Selection& selection() const { return selection_; }
    const Priorities::State& priorities() const { return priorities_; }
    Priorities::State& priorities() { return priorities_; }
    const SchedulingList::List& schedulingList() const { return list_; }
    const SchedulingList::EventTable& eventTable() const { return eventTable_; }
    const Estimate::Result& estimate() const { return estimate_; }
    // The number of courts to use, 0 when none is chosen.
    int courtsToUse() const;

    // The figures the tab shows, as the event statistics page prints them
    // (the club, the logo, the events and the order are the page's own).
    EventStatisticsPage::Figures shownFigures() const;
    // Place n (1 to 40) of the scheduling list as it shows it.
    QStringList orderEntry(int n) const;

    // Shows what a load restores.
    void showDayTimes(int start, int finish);
    void showCategories(const std::array<std::optional<int>, 5>& states);
    // The priority buttons shown, or hidden in the one-court mode.
    void showPriorityButtons(bool shown);
    void closePanels();

    // The steps of the load and of the changes (each named for what it
    // does; none guards itself).
    void fillCourts();
    // The courts list filled again when the set-up's number of courts has
    // changed since it was filled; the estimate run again when the courts to
    // use changed with it.
    void followCourtCount();
    void fillIndividualEvents();
    void runEstimate();
    void fillPriorityGrid();
    void fillPlayerCounts();
    void fillSelectedEvents();
    void fillSchedulingList();
    // The figures (the matches and players counted, the estimate, the event
    // lists with their matches to play) read again when what they are worked
    // out from changed since they were last read: a result, a late change,
    // a draw made or cleared, an entry, an event's definition. The
    // schedules are not marked out of date by it.
    void followFile();
    // The figures have just been read whole (the window's load).
    void figuresRead();
    // The change stamps of what the figures were last read from.
    ReadStamps& figureStamps() { return figuresFrom_; }
    // Whether a panel over the category boxes (the individual events, the
    // priorities) is open: the director is choosing.
    bool choosing() const;
    // Every priority cleared and the priority grid filled again.
    void clearPriorityGrid();
    // Every priority cleared, the scheduling list emptied and built again.
    void clearSchedulingOrder();
    // The priority order in memory emptied (the one-court mode builds its
    // own).
    void forgetPriorityOrder();
    // What the button clearing the priorities does: the individual-events
    // panel closed and applied first when open, then every priority gone.
    void clearAllPriorities();

    // Handlers.
    void onCategoryClicked(int category);
    void onEventTickClicked(int event);
    void onIndividualEventsButton(bool open);
    void onPriorityButton(bool open);
    void onPriorityTickClicked(int event);
    void onClearPrioritiesClicked();
    void onDayTimeChanged(bool finish);
    // A day time typed that is no time: said so, the time kept, selected.
    void onDayTimeRefused(ClockTimeBox* box, const QString& typed);
    void onCourtsChosen();

    std::array<QCheckBox*, 5> categoryBoxes{};
    std::array<QLabel*, 5> categoryMatches{};
    QPushButton* individualEventsButton = nullptr;
    QPushButton* priorityButton = nullptr;
    QPushButton* clearPrioritiesButton = nullptr;
    // "Print Event Statistics".
    QPushButton* statisticsButton = nullptr;
    ClockTimeBox* dayStartBox = nullptr;
    ClockTimeBox* dayFinishBox = nullptr;
    DropCombo* courtsList = nullptr;
    QLineEdit* menBox = nullptr;
    QLineEdit* womenBox = nullptr;
    QLineEdit* allPlayersBox = nullptr;
    QLineEdit* roundRobinBox = nullptr;
    QLineEdit* knockoutBox = nullptr;
    QLineEdit* totalBox = nullptr;
    QLineEdit* averageBox = nullptr;
    QLineEdit* totalTimeBox = nullptr;
    QLineEdit* perCourtBox = nullptr;
    QLineEdit* daysBox = nullptr;
    QLineEdit* finishBox = nullptr;
    QLabel* extraSlotsLabel = nullptr;
    // Shown when the matches to play cannot all fit the schedule's time
    // slots: how many will be left over.
    QLabel* leftOverLabel = nullptr;
    QCheckBox* oneCourtBox = nullptr;
    QCheckBox* oneSheetPerCourtBox = nullptr;
    SchedulingListPanel* schedulingLists = nullptr;
    // The two panels over the category boxes, made when first asked for
    // (most loads open neither) and filled then as the last fill left them.
    IndividualEventsPanel* individualEvents();
    PriorityPanel* priorityPanel();

private:
    void build();
    void wireHandlers();
    // A panel made: placed over the category boxes, closed, its button and
    // ticks wired to the priority handlers or to those of single events.
    void placePanel(EventTickPanel* panel, bool priorities);
    std::array<bool, 5> categoriesTicked() const;
    SchedulingList::Inputs listInputs() const;
    // The scheduling list shown; both schedules marked out of date when
    // what it shows changed.
    void showOrder(const std::vector<int>& events);
    void emptyOrder();
    // Closes the individual-events panel and applies its ticks: the
    // estimate, the priorities cleared, the lists built again.
    void closeIndividualEvents();
    // Writes a day time typed into a box; false when refused.
    bool storeDayTime(bool finish);
    // The keyboard in a refused day-time box, its time selected.
    static void selectInBox(ClockTimeBox* box);

    App& app_;
    ScheduleWindow& window_;
    IndividualEventsPanel* individualEvents_ = nullptr;
    PriorityPanel* priorityPanel_ = nullptr;
    // What the priority panel shows, kept while it is not made (the single
    // events panel shows the selection's rows, which change only through
    // its own ticks once it is made).
    std::vector<PriorityPanel::Shown> priorityRows_;
    bool individualFilled_ = false;
    bool priorityFilled_ = false;
    EventSelection::Selection selection_;
    Priorities::State priorities_;
    SchedulingList::List list_{};
    SchedulingList::EventTable eventTable_{};
    Estimate::Result estimate_;
    // What the figures were last read from.
    ReadStamps figuresFrom_;
};
