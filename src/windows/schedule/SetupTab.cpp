// The set-up tab: its layout, the choice of events, the priorities, the day
// times and courts, the estimate and the scheduling list.

#include "windows/schedule/SetupTab.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/TabStops.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/IndividualEventsPanel.h"
#include "windows/schedule/PriorityPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SchedulingListPanel.h"
#include "windows/schedule/TickGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

namespace {

const char* const kCategoryTips[5] = {
    "Left Mouse Click this to select all mens singles events to schedule.",
    "Left Mouse Click this to select all womens singles events to schedule.",
    "Left Mouse Click this to select all mens doubles events to schedule.",
    "Left Mouse Click this to select all womens doubles events to schedule.",
    "Left Mouse Click this to select all mixed doubles events to schedule."};
const QString kIndividualTip = QStringLiteral(
    "Left mouse click to select individual events, only events not selected above are "
    "displayed.");
const QString kPriorityTip = QStringLiteral(
    "Clears all priority selected if first entered and fixes priority iwhen closed.");

// The panels over the category boxes, and the page of the lists.
constexpr int PanelLeft = 60;
constexpr int PanelTop = 540;
constexpr int PanelWidth = 5715;

// An output box takes no focus, so Tab passes over it and the director cannot type into a figure
// that is worked out.
QLineEdit* outputBox(QWidget* parent, int left, int top, int width, const QString& tip = {}) {
    QLineEdit* e = edit(parent, left, top, width, tip);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Keeps the order of the events given. Events count from 1 and the matches to play from 0, so
// event 7 reads toPlay[6].
std::vector<SchedulingListPanel::Entry> entriesOf(const Table& fees, const MatchesToPlay& toPlay,
                                                  const std::vector<int>& events) {
    std::vector<SchedulingListPanel::Entry> out;
    const TournamentSettings settings(fees);
    for (int e : events)
        out.push_back({settings.eventNumber(e), fees.text(Rows::eventRow(e), EF::EventName),
                       QString::number(toPlay[static_cast<size_t>(e - 1)])});
    return out;
}

// What the figures are worked out from: the settings (the events, their draw
// types), the events' names, categories and minutes, the draws' matches to
// play (of each sheet too: the scheduling list names the sheets to place),
// the players' names, sex and open entries, and the set-up's own choices
// kept in the schedule (the events chosen one by one, the priorities, and
// the days, finish and extra slots the estimate reads and keeps).
ReadStamps::Stamps figureSources(const Session& s) {
    static constexpr int EventFields[] = {EF::EventName, EF::EventMatchMinutes};
    static constexpr int DrawFields[] = {EV::KoDrawMade, EV::KoToPlay, EV::RrSheetUsed,
                                         EV::RrSheetToPlay, EV::RrEventToPlay};
    static constexpr int ScheduleFields[] = {SC::ExtraSlots, SC::PriMarked, SC::EventSelected,
                                             SC::PriNumber};
    std::vector<int> playerFields = {PD::PlayersSurnameName, PD::PlayersSex};
    // The six entry slots add two fields each, so with the name and the sex the stamp covers 14
    // player fields.
    for (int slot = 1; slot <= 6; ++slot) {
        playerFields.push_back(Rows::enteredEventField(slot));
        playerFields.push_back(Rows::eventFinishedField(slot));
    }
    return {s.settings().changeStamp(),
            s.entryFees().changeStamp(EventFields),
            EventCategories::changeStamp(s.entryFees()),
            s.events().changeStamp(DrawFields),
            s.players().changeStamp(playerFields),
            s.schedule().changeStamp(ScheduleFields)};
}

} // namespace

// figuresFrom_ keeps a function that reads the session through a reference to app, so the App must
// outlive this tab.
SetupTab::SetupTab(App& app, ScheduleWindow& window, QWidget* parent)
    : QWidget(parent), app_(app), window_(window),
      figuresFrom_([&app] { return figureSources(app.session); }) {
    // The handlers are connected to the controls that build() makes, so build() has to come first.
    build();
    wireHandlers();
}

// ---------------------------------------------------------------------------
// Layout

void SetupTab::build() {
    for (int k = 0; k < 5; ++k) {
        auto* box = new QCheckBox(Estimate::categoryName(k), this);
        place(box, 240, 660 + 420 * k, 3300, 315);
        box->setToolTip(QString::fromLatin1(kCategoryTips[k]));
        categoryBoxes[static_cast<size_t>(k)] = box;
        categoryMatches[static_cast<size_t>(k)] =
            label(this, Estimate::matchesText(0), 3600, 660 + 420 * k, 1980);
    }
    individualEventsButton = button(this, QStringLiteral("Select Individual Events"), 240, 2880,
                                    5340, 420, kIndividualTip);

    statisticsButton = button(this, QStringLiteral("Print Event Statistics"), 240, 3480, 5340, 420);

    QFrame* times = panel(this, QStringLiteral("Players and Times"), 6000, 120, 6000, 4380,
                          app_.shared.panelColour);
    label(times, QStringLiteral("Set The Start Time"), 240, 600, 2700);
    dayStartBox = new ClockTimeBox(times);
    place(dayStartBox, 3000, 570, 1800, 375);
    label(times, QStringLiteral("Set The Finish Time"), 240, 1080, 2700);
    dayFinishBox = new ClockTimeBox(times);
    place(dayFinishBox, 3000, 1050, 1800, 375);
    label(times, QStringLiteral("Set the courts to Use"), 240, 1560, 2700);
    courtsList = combo(times, 3000, 1530, 1800);
    label(times, QStringLiteral("Men"), 240, 2100, 900);
    menBox = outputBox(times, 240, 2400, 1200);
    label(times, QStringLiteral("Women"), 1680, 2100, 1200);
    womenBox = outputBox(times, 1680, 2400, 1200);
    label(times, QStringLiteral("All"), 3120, 2100, 900);
    allPlayersBox = outputBox(times, 3120, 2400, 1200);
    priorityButton = button(times, QStringLiteral("Select Priority (first on) Events"), 240, 2940,
                            5520, 420, kPriorityTip);
    clearPrioritiesButton = button(times, QStringLiteral("Clear Priority Events Selected"), 240,
                                   3480, 5520, 420, kPriorityTip);

    QFrame* estimate = panel(this, QStringLiteral("Matches and Times"), 12180, 120, 7560, 4380,
                             app_.shared.panelColour);
    // Each row pairs a caption with the address of the member that receives its box, so the loop
    // below both lays out the boxes and sets the pointers that runEstimate() writes through.
    const struct {
        const char* caption;
        QLineEdit** box;
        const char* tip;
    } outputs[] = {
        {"Round Robin", &roundRobinBox, nullptr},
        {"Knock Out", &knockoutBox, nullptr},
        {"Total", &totalBox, nullptr},
        {"Average Match Time Min", &averageBox, nullptr},
        {"Total Match Time HH:MM", &totalTimeBox, nullptr},
        {"Total per Court HH:MM", &perCourtBox,
         "Total match time per court if all courts full for the whole time."},
        {"Number of Days", &daysBox, nullptr},
        {"Last Day Finish Time", &finishBox, nullptr},
    };
    // The first four outputs go down the left column and the other four down the right one. Index
    // 5, the time per court, lands at left 3840 and top 600 + 600 * 1 = 1200.
    for (int i = 0; i < 8; ++i) {
        const int left = i < 4 ? 240 : 3840;
        const int top = 600 + 600 * (i % 4);
        const QString tip = outputs[i].tip ? QString::fromLatin1(outputs[i].tip) : QString();
        QLabel* name = label(estimate, QString::fromLatin1(outputs[i].caption), left, top, 2280);
        name->setToolTip(tip);
        *outputs[i].box = outputBox(estimate, left + 2340, top, 1080, tip);
    }
    extraSlotsLabel =
        label(estimate, QStringLiteral("Extra match time slots have been added"), 240, 3060, 7080);
    colourText(extraSlotsLabel, QColor(0xff, 0, 0));
    // Both red lines start hidden; runEstimate() decides after each calculation whether they show.
    extraSlotsLabel->hide();
    leftOverLabel = label(estimate, QString(), 240, 3870, 7080);
    colourText(leftOverLabel, QColor(0xff, 0, 0));
    leftOverLabel->hide();
    oneCourtBox = new QCheckBox(QStringLiteral("RR sheets on one court only."), estimate);
    oneCourtBox->setToolTip(
        QStringLiteral("Select for RR sheets played on 1 court only, setting a different priority "
                       "is not available in this mode."));
    place(oneCourtBox, 240, 3480, 3480, 315);
    oneSheetPerCourtBox = new QCheckBox(QStringLiteral("Only one court per RR sheet"), estimate);
    oneSheetPerCourtBox->setToolTip(
        QStringLiteral("Select if only one round robin sheet per court is allowed."));
    place(oneSheetPerCourtBox, 3840, 3480, 3480, 315);

    schedulingLists = new SchedulingListPanel(this);
    place(schedulingLists, 180, 4620, 19365, 3915);
}

// The set-up common to both panels, which share one place on the tab; `priorities` chooses the
// handlers. The close button runs the same handler as the button that opens the panel, with false
// for closing.
void SetupTab::placePanel(EventTickPanel* panel, bool priorities) {
    // The explicit hide keeps the panel out of sight when its parent is shown; Qt would otherwise
    // show the child along with it.
    panel->hide();
    place(panel, PanelLeft, PanelTop, PanelWidth, 8040);
    // Made when first opened, it takes its turn of Tab where it stands, over
    // the category boxes.
    TabStops::comeBefore(categoryBoxes[0], panel);
    connect(panel->closeButton, &QPushButton::clicked, this, [this, priorities] {
        priorities ? onPriorityButton(false) : onIndividualEventsButton(false);
    });
    connect(panel->grid, &TickGrid::tickClicked, this,
            priorities ? &SetupTab::onPriorityTickClicked : &SetupTab::onEventTickClicked);
}

// Makes the panel at its first use. The rows are kept in selection_ whether or not the panel
// exists, so a panel made late is filled from the last fillIndividualEvents(), and one made before
// any fill starts without rows.
IndividualEventsPanel* SetupTab::individualEvents() {
    if (!individualEvents_) {
        individualEvents_ = new IndividualEventsPanel(this);
        placePanel(individualEvents_, false);
        window_.holdsFiguresWhileOpen(individualEvents_);
        if (individualFilled_) {
            // While the flag is up onEventTickClicked() returns at once, so filling the grid
            // cannot be taken for the director's ticks.
            const auto filling = window_.ignoringEventsWhileFilling();
            individualEvents_->fill(selection_.rows);
        }
    }
    return individualEvents_;
}

// Works as individualEvents() does, with priorityRows_ as the rows kept for a panel not made yet
// and priorityFilled_ telling whether they have been worked out.
PriorityPanel* SetupTab::priorityPanel() {
    if (!priorityPanel_) {
        priorityPanel_ = new PriorityPanel(this);
        placePanel(priorityPanel_, true);
        window_.holdsFiguresWhileOpen(priorityPanel_);
        if (priorityFilled_)
            priorityPanel_->fill(priorityRows_);
    }
    return priorityPanel_;
}

void SetupTab::wireHandlers() {
    for (int k = 0; k < 5; ++k)
        connect(categoryBoxes[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k] { onCategoryClicked(k); });
    connect(individualEventsButton, &QPushButton::clicked, this,
            [this] { onIndividualEventsButton(true); });
    connect(priorityButton, &QPushButton::clicked, this, [this] { onPriorityButton(true); });
    connect(clearPrioritiesButton, &QPushButton::clicked, this,
            &SetupTab::onClearPrioritiesClicked);
    // The argument tells which box moved: false for the start, true for the finish. valueChanged
    // also comes from changes made by code, which is why the handler looks at the window's
    // ignoring flag.
    connect(dayStartBox, &QSpinBox::valueChanged, this, [this] { onDayTimeChanged(false); });
    connect(dayFinishBox, &QSpinBox::valueChanged, this, [this] { onDayTimeChanged(true); });
    for (ClockTimeBox* box : {dayStartBox, dayFinishBox})
        connect(box, &ClockTimeBox::refused, this,
                [this, box](const QString& typed) { onDayTimeRefused(box, typed); });
    // activated comes from the user's choice and not from setCurrentIndex(), so fillCourts() does
    // not run this handler.
    connect(courtsList, &QComboBox::activated, this, &SetupTab::onCourtsChosen);
}

// ---------------------------------------------------------------------------
// What a load shows

void SetupTab::showDayTimes(int start, int finish) {
    // Both times are minutes after midnight: 540 shows as 09:00 AM.
    dayStartBox->showMinutes(start);
    dayFinishBox->showMinutes(finish);
}

// A state without a value leaves its box as it is; otherwise 0 is unticked, 1 ticked and 2 the
// third state, the same coding that onCategoryClicked() stores.
void SetupTab::showCategories(const std::array<std::optional<int>, 5>& states) {
    for (int k = 0; k < 5; ++k) {
        const std::optional<int>& state = states[static_cast<size_t>(k)];
        if (!state)
            continue;
        QCheckBox* box = categoryBoxes[static_cast<size_t>(k)];
        const QSignalBlocker quiet(box);
        // A box is tristate just while it shows the third state, so that clicks on the other boxes
        // go between ticked and unticked.
        box->setTristate(*state == 2);
        box->setCheckState(*state == 2   ? Qt::PartiallyChecked
                           : *state == 1 ? Qt::Checked
                                         : Qt::Unchecked);
    }
}

void SetupTab::showPriorityButtons(bool shown) {
    priorityButton->setVisible(shown);
    clearPrioritiesButton->setVisible(shown);
}

// Tests the pointers rather than calling individualEvents() and priorityPanel(), which would make
// the panels merely to hide them. The ticks do not take effect here; that is the work of
// closeIndividualEvents().
void SetupTab::closePanels() {
    if (individualEvents_)
        individualEvents_->hide();
    if (priorityPanel_)
        priorityPanel_->hide();
}

// Reads the pointers directly, so that asking does not make a panel.
bool SetupTab::choosing() const {
    return (individualEvents_ && individualEvents_->isVisible()) ||
           (priorityPanel_ && priorityPanel_->isVisible());
}

// The number comes from the item's text, not from its position: position 3 reads "4" and gives 4
// courts. With nothing chosen it is 0.
int SetupTab::courtsToUse() const {
    return courtsList->currentIndex() < 0 ? 0 : courtsList->currentText().toInt();
}

// Copies the texts as they stand on the tab and works nothing out, so the figures returned are
// those of the last runEstimate() and fillPlayerCounts().
EventStatisticsPage::Figures SetupTab::shownFigures() const {
    EventStatisticsPage::Figures f;
    for (size_t k = 0; k < 5; ++k) {
        f.categoryMatches[k] = categoryMatches[k]->text();
        f.categoryCaptions[k] = categoryBoxes[k]->text();
    }
    f.dayStart = ClockText::hhmm(dayStartBox->value());
    f.dayFinish = ClockText::hhmm(dayFinishBox->value());
    f.courts = courtsList->currentText();
    f.men = menBox->text();
    f.women = womenBox->text();
    f.allPlayers = allPlayersBox->text();
    f.totalRoundRobin = roundRobinBox->text();
    f.totalKnockout = knockoutBox->text();
    f.total = totalBox->text();
    f.averageMinutes = averageBox->text();
    f.totalTime = totalTimeBox->text();
    f.timePerCourt = perCourtBox->text();
    f.days = daysBox->text();
    f.lastFinish = finishBox->text();
    return f;
}

QStringList SetupTab::orderEntry(int n) const {
    return schedulingLists->orderEntry(n);
}

// A box in its third state counts as not ticked, so the estimate and the selection treat it like
// an empty one.
std::array<bool, 5> SetupTab::categoriesTicked() const {
    std::array<bool, 5> ticked{};
    for (int k = 0; k < 5; ++k)
        ticked[static_cast<size_t>(k)] =
            categoryBoxes[static_cast<size_t>(k)]->checkState() == Qt::Checked;
    return ticked;
}

// ---------------------------------------------------------------------------
// The steps

void SetupTab::fillCourts() {
    Table& ef = app_.session.entryFees();
    const int items = ScheduleSettings::courtItems(app_.session.settings().courtCount());
    // Clearing and filling a combo box moves its current item, and the blocker keeps those moves
    // from being signalled.
    const QSignalBlocker quiet(courtsList);
    courtsList->clear();
    for (int i = 1; i <= items; ++i)
        courtsList->addItem(QString::number(i));
    // What the fee table holds is a position in the list, not a number of courts: a stored 3 means
    // 4 courts. The list must be filled before this call, which takes its length.
    const auto choice = ScheduleSettings::courtsChoice(ef.value(Rows::Settings, EF::ScheduleCourts),
                                                       courtsList->count());
    // Filling the list can therefore write to the fee table, when the choice asks for the default
    // to be stored.
    if (choice.storeDefault)
        ef.set(Rows::Settings, EF::ScheduleCourts, ScheduleSettings::DefaultCourtsPosition);
    courtsList->setCurrentIndex(choice.position);
    courtsList->setDropDownRows(10);
}

void SetupTab::followCourtCount() {
    // An unchanged length means the list still fits the court count, so the choice and the
    // estimate stay as they are.
    if (courtsList->count() == ScheduleSettings::courtItems(app_.session.settings().courtCount()))
        return;
    // The number chosen is noted before the list is rebuilt. If the rebuilt list still gives the
    // same number, the estimate stands and the extra slots are kept.
    const int before = courtsToUse();
    fillCourts();
    if (courtsToUse() == before)
        return;
    // The extra slots are zeroed before runEstimate() because the estimate reads them from the
    // schedule; in the other order it would still count the old ones.
    app_.session.schedule().set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
    runEstimate();
}

// Builds selection_ again from the schedule, the fee table and the category boxes, then runs the
// estimate. The estimate, the priority rows, the player counts and both event lists read
// selection_, so this comes before them wherever they are refilled together.
void SetupTab::fillIndividualEvents() {
    {
        // The inner braces end the guard before the estimate, so that the flag covers the filling
        // of the panel and nothing after it.
        const auto filling = window_.ignoringEventsWhileFilling();
        selection_ =
            EventSelection::build(app_.session.schedule(), app_.session.entryFees(),
                                  app_.session.settings().eventCount(), categoriesTicked());
        individualFilled_ = true;
        if (individualEvents_)
            individualEvents_->fill(selection_.rows);
    }
    runEstimate();
}

// Works from what the controls and selection_ hold now, not from the stored times and courts, so
// both must be up to date before the call. The result goes to the schedule as well as to the
// boxes, which makes this a write to the file and not just a display.
void SetupTab::runEstimate() {
    Estimate::Inputs in;
    in.eventCount = app_.session.settings().eventCount();
    in.selected = selection_.selected;
    in.categoryTicked = categoriesTicked();
    in.courts = courtsToUse();
    in.dayStart = dayStartBox->value();
    in.dayFinish = dayFinishBox->value();
    estimate_ = Estimate::compute(app_.session, in);
    Estimate::storeDaysAndFinish(app_.session.schedule(), estimate_);
    for (int k = 0; k < 5; ++k) {
        const int n = estimate_.categoryMatches[static_cast<size_t>(k)];
        // The caption of the box is rewritten along with the count, since it depends on both the
        // tick and the number of matches.
        categoryMatches[static_cast<size_t>(k)]->setText(Estimate::matchesText(n));
        categoryBoxes[static_cast<size_t>(k)]->setText(
            Estimate::categoryCaption(k, in.categoryTicked[static_cast<size_t>(k)], n));
    }
    totalBox->setText(QString::number(estimate_.total));
    averageBox->setText(QString::number(estimate_.averageMinutes));
    totalTimeBox->setText(Estimate::hoursAndMinutes(estimate_.totalMinutes));
    // Without courts there is no time per court, and the box is left blank rather than showing a
    // zero.
    perCourtBox->setText(estimate_.hasCourts ? Estimate::hoursAndMinutes(estimate_.timePerCourt)
                                             : QString());
    daysBox->setText(estimate_.days);
    finishBox->setText(estimate_.finish);
    extraSlotsLabel->setVisible(estimate_.extraSlots);
    // An empty text means that nothing is left over, and it hides the line.
    const QString leftOver = Estimate::leftOverText(estimate_);
    leftOverLabel->setText(leftOver);
    leftOverLabel->setToolTip(Estimate::leftOverWarning(estimate_));
    leftOverLabel->setVisible(!leftOver.isEmpty());
    roundRobinBox->setText(QString::number(estimate_.roundRobin));
    knockoutBox->setText(QString::number(estimate_.knockout));
}

// Reads the figures again when one of their sources has changed since they were last read, and
// otherwise does nothing.
void SetupTab::followFile() {
    if (!figuresFrom_.changed())
        return;
    // This step comes first because it rebuilds selection_, which the steps after it read.
    fillIndividualEvents();
    fillPriorityGrid();
    fillPlayerCounts();
    // The lists show the matches to play as they now stand; what is to be
    // scheduled is as it was, so the schedules stay as up to date as they were.
    const auto quietly = window_.ignoringEventsWhileFilling();
    fillSelectedEvents();
    fillSchedulingList();
    // Marked as read at the very end: if a step above throws, this is not reached and the next
    // call reads the figures again.
    figuresFrom_.markRead();
}

// For a caller that has filled the figures itself: followFile() then waits for the next change
// instead of filling them a second time.
void SetupTab::figuresRead() {
    figuresFrom_.markRead();
}

void SetupTab::fillPriorityGrid() {
    // The rows come from selection_.rows and the stored priorities, so this has to run again after
    // either changes. They are kept in priorityRows_ for a panel that may be made later.
    priorityRows_ = PriorityPanel::shownRows(selection_.rows, app_.session.schedule());
    priorityFilled_ = true;
    if (priorityPanel_)
        priorityPanel_->fill(priorityRows_);
}

void SetupTab::fillPlayerCounts() {
    if (app_.session.players().rowCount() == 0)
        return;
    // Counts over the events marked in selection_. A tick on the individual events panel changes
    // selection_ at once, but the boxes follow when the panel closes.
    const auto counts = HighlightLists::countPlayers(app_.session.players(), selection_.selected);
    menBox->setText(QString::number(counts.men));
    womenBox->setText(QString::number(counts.women));
    allPlayersBox->setText(QString::number(counts.all));
}

// The common input of both lists. The matches to play are gathered anew at each call, so two calls
// around a change can differ.
SchedulingList::Inputs SetupTab::listInputs() const {
    SchedulingList::Inputs in;
    in.eventCount = app_.session.settings().eventCount();
    in.selected = selection_.selected;
    in.priorities = priorities_.order;
    // Takes in.eventCount, so the count has to be set above it.
    gatherMatchesToPlay(app_.session, in.eventCount, in.toPlay);
    in.showEmptyEvents =
        app_.session.settings().allowed(TournamentSettings::ShowEventsWithoutMatches);
    return in;
}

// One set of inputs serves both the page and eventTable_, so the two agree on the events and their
// matches. Unlike the scheduling list, this page does not mark the schedules out of date.
void SetupTab::fillSelectedEvents() {
    const SchedulingList::Inputs in = listInputs();
    schedulingLists->showSelected(
        entriesOf(app_.session.entryFees(), in.toPlay, SchedulingList::selectedInOrder(in)));
    eventTable_ = SchedulingList::eventTable(app_.session, in);
}

void SetupTab::fillSchedulingList() {
    list_ = SchedulingList::build(app_.session, listInputs());
    std::vector<int> events;
    // entryCount() limits the loop to the rows of list_ that hold an entry; their order is the
    // order of play shown on the page.
    for (int r = 0; r < SchedulingList::entryCount(list_); ++r)
        events.push_back(list_[static_cast<size_t>(r)][SchedulingList::EventColumn]);
    showOrder(events);
}

// Shows these events as the scheduling list. A changed text in it (a number, a name, a count of
// matches or the order) puts the schedules out of date, while showing the same list again does
// not.
void SetupTab::showOrder(const std::vector<int>& events) {
    MatchesToPlay toPlay{};
    gatherMatchesToPlay(app_.session, app_.session.settings().eventCount(), toPlay);
    const auto entries = entriesOf(app_.session.entryFees(), toPlay, events);
    // The list is written before the flag is looked at, so it is also brought up to date during a
    // fill; the flag holds back just the mark.
    if (schedulingLists->showOrder(entries) && !window_.ignoringEvents())
        window_.markStale();
}

// Emptying a list that is already empty marks nothing. Emptying a filled one marks the schedules
// at once, even if a later fill brings the same order back.
void SetupTab::emptyOrder() {
    if (schedulingLists->clearOrder() && !window_.ignoringEvents())
        window_.markStale();
}

void SetupTab::clearPriorityGrid() {
    // The priorities go from the schedule and from priorities_ together. The rows are built from
    // the schedule, so they are refilled after the clearing.
    Priorities::clear(app_.session.schedule(), priorities_, app_.session.settings().eventCount());
    fillPriorityGrid();
}

// Drops the priorities, then empties the list and builds it again, so the new order rests on none
// of them.
void SetupTab::clearSchedulingOrder() {
    Priorities::clear(app_.session.schedule(), priorities_, app_.session.settings().eventCount());
    emptyOrder();
    fillSchedulingList();
}

void SetupTab::forgetPriorityOrder() {
    // Zeroes the order in memory and leaves the schedule table alone. At most 61 places are
    // touched: with 20 events places 0 to 19, with 70 events places 0 to 60.
    for (int i = 0; i < std::min(app_.session.settings().eventCount(), 61); ++i)
        priorities_.order[static_cast<size_t>(i)] = 0;
}

// ---------------------------------------------------------------------------
// Choosing events

void SetupTab::onCategoryClicked(int category) {
    QCheckBox* box = categoryBoxes[static_cast<size_t>(category)];
    // A box in its third state, once clicked, is ticked or not.
    if (box->isTristate()) {
        const QSignalBlocker quiet(box);
        box->setTristate(false);
    }
    if (window_.ignoringEvents())
        return;
    window_.act(QStringLiteral("PreShed Check2 Click  Routine."), [&] {
        // A plain hide is enough for an open panel here, because the steps below refill what
        // depends on the choice of events.
        closePanels();
        std::array<int, 5> values{};
        for (int k = 0; k < 5; ++k) {
            const Qt::CheckState s = categoryBoxes[static_cast<size_t>(k)]->checkState();
            values[static_cast<size_t>(k)] =
                s == Qt::Checked ? 1 : (s == Qt::PartiallyChecked ? 2 : 0);
        }
        Table& sch = app_.session.schedule();
        // The states of all five boxes are stored, not just the one clicked.
        EventSelection::storeCategories(sch, values);
        emptyOrder();
        // Set back before fillIndividualEvents(), which ends with an estimate that reads the extra
        // slots.
        sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
        // Rebuilds selection_ from the boxes as they now stand; the priority rows, the player
        // counts and the selected events below are all taken from it.
        fillIndividualEvents();
        fillPriorityGrid();
        fillPlayerCounts();
        fillSelectedEvents();
        window_.refreshOneCourtMode();
        window_.refillHighlightLists();
    });
}

// Stores one tick as it is made. The estimate, the player counts and the lists are left until
// closeIndividualEvents(), so several ticks in a row cost one recalculation.
void SetupTab::onEventTickClicked(int event) {
    if (window_.ignoringEvents())
        return;
    window_.act(QStringLiteral("PreShed Vsfg Click Routine."), [&] {
        const bool ticked = individualEvents()->grid->isTicked(event);
        Table& sch = app_.session.schedule();
        EventSelection::storeTick(sch, event, ticked);
        // selection_ holds the choice twice, by event number (event 7 at index 6) and in the
        // panel's rows. Both are changed here, since the estimate reads the first and the panel
        // and the priority rows read the second.
        selection_.selected[static_cast<size_t>(event - 1)] = ticked;
        for (EventSelection::EventRow& r : selection_.rows)
            if (r.event == event)
                r.ticked = ticked;
        // The order no longer fits the events chosen, so the list stays empty until the panel
        // closes and fillSchedulingList() runs.
        emptyOrder();
        sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
    });
}

void SetupTab::onIndividualEventsButton(bool open) {
    window_.act(QStringLiteral("PreShed IndEvent Click Routine."), [&] {
        if (!open) {
            closeIndividualEvents();
            return;
        }
        // Both panels are placed at the same spot, so the other one is hidden before this one
        // opens.
        if (priorityPanel_)
            priorityPanel_->hide();
        individualEvents()->open();
        window_.refillHighlightLists();
    });
}

// Has no act() of its own: its callers run it inside theirs, so a failure here belongs to the
// action the director started.
void SetupTab::closeIndividualEvents() {
    closePanels();
    // The ticks made on the panel take effect now.
    runEstimate();
    // All priorities go on closing, whether or not a tick changed. This stands before
    // fillSchedulingList(), which would otherwise order the events by the old ones.
    clearPriorityGrid();
    fillPlayerCounts();
    fillSelectedEvents();
    fillSchedulingList();
    // The one-court option is handled again after the scheduling list has been rebuilt from the
    // new choice.
    window_.optionStep(ScheduleSettings::RrOneCourtOption);
    window_.refillHighlightLists();
}

void SetupTab::onPriorityButton(bool open) {
    window_.act(QStringLiteral("PreShed SelPri Click  Routine."), [&] {
        // The other panel gets its full closing rather than a hide, so that its ticks take effect
        // and the priority rows show the events now chosen.
        if (individualEvents_ && individualEvents_->isVisible())
            closeIndividualEvents();
        if (open) {
            priorityPanel()->open();
        } else {
            if (priorityPanel_)
                priorityPanel_->hide();
            // The ticks given on the panel reach the scheduling list here, and the schedules are
            // marked out of date if that changes its text.
            fillSchedulingList();
        }
    });
}

void SetupTab::onPriorityTickClicked(int event) {
    window_.act(QStringLiteral("PreShed Vsfgp Click Routine."), [&] {
        Table& sch = app_.session.schedule();
        // The grid is asked for its state after the click: a tick now set gives the event a
        // priority, one now gone takes it back.
        if (priorityPanel()->grid->isTicked(event))
            Priorities::give(sch, priorities_, event);
        else
            Priorities::takeBack(sch, priorities_, event);
        // The rows are read again from the schedule after the change. The scheduling list itself
        // waits until the panel closes.
        fillPriorityGrid();
    });
}

void SetupTab::onClearPrioritiesClicked() {
    window_.act(QStringLiteral("PreShed ClearPri Click  Routine."), [&] { clearAllPriorities(); });
}

// The ticks of an open individual events panel are settled first, so that the lists rebuilt at the
// end cover the events as chosen there.
void SetupTab::clearAllPriorities() {
    if (individualEvents_ && individualEvents_->isVisible())
        closeIndividualEvents();
    forgetPriorityOrder();
    clearPriorityGrid();
    clearSchedulingOrder();
}

// ---------------------------------------------------------------------------
// Day times and courts

bool SetupTab::storeDayTime(bool finish) {
    // Checks the two boxes against each other but stores just the one that moved. Returns false
    // when the time was refused, and the caller then leaves the estimate alone.
    Table& sch = app_.session.schedule();
    const int start = dayStartBox->value();
    const int end = dayFinishBox->value();
    // Equal times are refused too: with a start of 540 the earliest finish taken is 541.
    if (end <= start) {
        // A day must end after it starts: the stored time comes back.
        app_.dialogs().message(QStringLiteral("Not Allowed"),
                               QStringLiteral("The finish time must be later than the start "
                                              "time.\nThe time has been set back."),
                               Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        ClockTimeBox* box = finish ? dayFinishBox : dayStartBox;
        // Nothing has been written yet at this point, so the schedule still holds the last
        // accepted time for this box.
        box->showMinutes(sch.toInt(0, finish ? SC::DayFinish : SC::DayStart));
        selectInBox(box);
        return false;
    }
    sch.set(0, finish ? SC::DayFinish : SC::DayStart, finish ? end : start);
    return true;
}

void SetupTab::onDayTimeRefused(ClockTimeBox* box, const QString& typed) {
    // The box shows the time stored before the typing again.
    app_.dialogs().message(QStringLiteral("Not a Time"),
                           QStringLiteral("\"%1\" is not a time of day.\nType the time as hours "
                                          "and minutes with AM or PM, for example 09:00 AM, or as "
                                          "minutes after midnight, for example 540.")
                               .arg(typed),
                           Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    selectInBox(box);
}

void SetupTab::selectInBox(ClockTimeBox* box) {
    // The box takes the focus with its whole text selected, so the next typing replaces the time
    // put back.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void SetupTab::onDayTimeChanged(bool finish) {
    window_.act(QStringLiteral("PreShed ShedTimes1 Change Routine."), [&] {
        // The time is checked and stored before the flag is looked at, so a change made while code
        // fills the controls is still kept; the flag stops just the estimate and the mark.
        if (!storeDayTime(finish) || window_.ignoringEvents())
            return;
        app_.session.schedule().set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
        runEstimate();
        window_.markStale();
    });
}

void SetupTab::onCourtsChosen() {
    window_.act(QStringLiteral("PreShed NumCourts Click Routine."), [&] {
        Table& ef = app_.session.entryFees();
        // The position is stored, counted from 0: choosing "4" stores 3, which fillCourts() turns
        // back into a choice.
        const int chosen = courtsList->currentIndex();
        // Choosing the courts already stored ends here, so it neither drops the extra slots nor
        // puts the schedules out of date.
        if (Cell::same(ef.value(Rows::Settings, EF::ScheduleCourts), chosen))
            return;
        ef.set(Rows::Settings, EF::ScheduleCourts, chosen);
        app_.session.schedule().set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
        runEstimate();
        window_.markStale();
    });
}
