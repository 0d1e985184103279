// The set-up window: its tabs and panes, its load and the timers that end
// the loading state, and the navigation bar.

#include "windows/setup/SetupWindow.h"

#include "platform/Cell.h"
#include "shell/App.h"
#include "shell/LoadingGuard.h"
#include "shell/NavBar.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/setup/SetupSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/TabFrames.h"
#include "ui/TabPages.h"
#include "ui/WidgetColours.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/OptionsPanel.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace FormLayout;

namespace {
const QString kSetupLoadRoutine = QStringLiteral("Setup Form Load Routine.");
constexpr int kSetupButton = static_cast<int>(WinId::Setup);
} // namespace

namespace {
// What the set-up window's controls show: the settings and the events'
// definitions, the lists and the print options it keeps.
ReadStamps::Stamps setupSources(const Session& s) {
    static constexpr int Fields[] = {
        // The tournament's dates and days, the club's details, and the
        // events' definitions (on the same fields of the events' rows).
        EF::StartDate, EF::EntryCutOffDate, EF::NumberOfDays, EF::ClubAddress, EF::ClubAddress2,
        EF::ClubTown, EF::ClubPostCode, EF::ClubPhone, EF::ClubFax, EF::ClubEmail,
        EF::ClubCountryName, EF::ClubStateName, EF::EventFee, EF::EventRoundFormat,
        EF::EventFinalFormat, EF::EventGrade, EF::EventMatchMinutes,
        // The state and country lists, the print options of the events list
        // and of the labels.
        EF::StateListName, EF::CountryListName, EF::EventsListShading, EF::EventsListFontSize,
        EF::EventsListBorders, EF::LabelsFontSize};
    return {s.settings().changeStamp(), EventCategories::changeStamp(s.entryFees()),
            s.entryFees().changeStamp(Fields)};
}
} // namespace

SetupWindow::SetupWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Setup"));
    filledPart_ = &addPart(
        QStringLiteral("every control"), [&app] { return setupSources(app.session); },
        [this] {
            fillFromDatabase(Event::Kept);
            return filledPart_->stamps->wasRead();
        },
        Part::Own::KeptShown);
    bringToFrontTimer.setSingleShot(true);
    bringToFrontTimer.setInterval(100);
    buildWindow();
    wireHandlers();
}

SetupWindow::~SetupWindow() = default;

bool SetupWindow::load() {
    fillFromDatabase();
    return true;
}

QWidget* SetupWindow::keyboardHome() {
    return tabs->tabBar();
}

void SetupWindow::showStyleMarker(int style) {
    optionsPanel->showStyleMarker(style);
}

// ---------------------------------------------------------------------------
// Layout

void SetupWindow::buildWindow() {
    WidgetColours::setBackColour(this, 0x00FFFFFF);
    setMinimumSize(tw(20145), tw(9960));
    navBar = new NavBar(app_.windows(), this);
    navBar->setOwnButton(WinId::Setup, NavBar::OwnButton::DoesNothing);
    tabs = new QTabWidget(this);
    TabFrames::drawInBands(tabs);
    TabPages::keyboardOnTabBar(tabs);
    // The tabs end above the row of clearing buttons.
    place(tabs, 120, 540, 19905, 8760);
    eventsPanel = new EventsPanel(app_, loading_);
    tabs->addTab(eventsPanel, QStringLiteral("Events Setup"));
    optionsPanel = new OptionsPanel(app_, loading_);
    tabs->addTab(optionsPanel, QStringLiteral("Defaults and Allowances"));
    // The club panel's entry box lies over the window, above the tabs.
    clubPanel = new ClubPanel(app_, *this);
    tabs->addTab(clubPanel, QStringLiteral("Club Details"));
    databasePanel = new DatabasePanel(app_);
    tabs->addTab(databasePanel, QStringLiteral("Data Base Utilities && Print Mailing Labels."));
    clearingButtons = new ClearingButtons(app_, this);
    eventsListPreview = new EventsListPreview(app_, loading_, this);
    labelsPreview = new LabelsPreview(app_, loading_, this);
}

void SetupWindow::wireHandlers() {
    connect(navBar, &NavBar::pressed, this, &SetupWindow::onNavBarPressed);
    connect(&bringToFrontTimer, &QTimer::timeout, this, &SetupWindow::bringToFront);
    connect(eventsPanel, &EventsPanel::eventsListWanted, eventsListPreview,
            &EventsListPreview::openList);
    connect(databasePanel, &DatabasePanel::labelsWanted, labelsPreview, &LabelsPreview::openLabels);
    connect(databasePanel, &DatabasePanel::saved, this, &SetupWindow::onDatabaseSaved);
}

void SetupWindow::onDatabaseSaved() {
    savedMark_ = DirectorInput::mark();
    bringToFrontTimer.setInterval(100);
    bringToFrontTimer.start();
}

// ---------------------------------------------------------------------------
// Loading

void SetupWindow::fillFromDatabase(Event event) {
    const int chosen = event == Event::Kept ? eventsPanel->eventSelector->currentIndex() : 0;
    SharedState& shared = app_.shared;
    Table& ef = app_.session.entryFees();
    // Each step that fails is reported and the load goes on with the next.
    const ErrorGuard::Scope filling;
    auto step = [&](const std::function<void()>& body) { app_.guard(kSetupLoadRoutine, body); };
    {
        // The controls' handlers keep still while they are filled, the first
        // event chosen among them; the other windows' handlers are not this
        // window's concern.
        const LoadingGuard fillingControls(loading_);
        step([&] {
            clubPanel->placeNameEntryBox();
            eventsListPreview->placeOverTabs();
            navBar->showLine(kSetupButton);
        });
        step([&] { optionsPanel->showStoredOptions(); });
        // The player window's start-up panel follows what is stored.
        step([&] { SetupSettings::ensure(ef, SetupSettings::splashAutoClose()); });
        step([&] { clubPanel->showLogoChoice(); });
        step([&] { clubPanel->showClubDetails(); });
        for (const int field : {EF::StateListName, EF::CountryListName})
            step([&] { clubPanel->showNameList(field); });
        step([&] { clubPanel->selectClubStateAndCountry(); });
        step([&] {
            labelsPreview->fillFontSizes();
            eventsPanel->fillCodeLists();
        });
        step([&] { databasePanel->showDatabaseInUse(); });
        step([&] { eventsPanel->showNumberOfEvents(); });
        step([&] { eventsPanel->showTournamentDates(); });
        step([&] { eventsPanel->showNumberOfDays(); });
        step([&] { eventsPanel->showNumberOfCourts(); });
        step([&] {
            eventsListPreview->hide();
            app_.windows().placeBehind(this);
            labelsPreview->hide();
            navBar->colour(kSetupButton, shared.currentWindowColour, shared.panelColour);
        });
        step([&] { labelsPreview->showStoredFontSize(); });
        step([&] { databasePanel->showLabelOptions(); });
        step([&] { eventsListPreview->showStoredOptions(); });
        step([&] { eventsPanel->showStoredEvents(); });
        fitDropDownHeights();
        eventsPanel->selectEvent(chosen);
    }
    // The event shown, its defaults written where it has none.
    eventsPanel->showChosenEvent();
    // What a step could not read is read again at the next arrival.
    if (filling.failed())
        filledPart_->stamps->forget();
    else
        markRead(*filledPart_);
}

void SetupWindow::fitDropDownHeights() {
    app_.guard(QStringLiteral("Setup DDownSet Routine."), [&] {
        clubPanel->fitDropDownHeights();
        eventsPanel->fitDropDownHeights();
        labelsPreview->fitDropDownHeight();
    });
}

void SetupWindow::bringToFront() {
    bringToFrontTimer.stop();
    if (DirectorInput::touchedSince(savedMark_))
        return;
    app_.guard(QStringLiteral("Setup Timer3 Routine."), [&] { app_.windows().showWidget(this); });
}

// ---------------------------------------------------------------------------
// Navigation bar

void SetupWindow::onNavBarPressed(int index) {
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("Setup Command1 Click Routine."),
                      [&] { Navigation::act(app_, WinId::Setup, index); });
}
