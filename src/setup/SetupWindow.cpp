// The set-up window: its layout, its load and the timers that end the
// loading state, the navigation bar and the database pane.

#include "setup/SetupWindow.h"

#include "platform/Cell.h"
#include "platform/DropCombo.h"
#include "platform/ErrorGuard.h"
#include "platform/FormLayout.h"
#include "platform/WidgetColours.h"
#include "setup/ClubPanel.h"
#include "setup/DropDownLists.h"
#include "setup/EventDefinitions.h"
#include "setup/EventsPanel.h"
#include "setup/NameLists.h"
#include "setup/OptionsPanel.h"
#include "setup/SetupSettings.h"
#include "shell/App.h"
#include "shell/DatabaseSwitch.h"
#include "shell/Fields.h"
#include "shell/NavBar.h"
#include "shell/Rows.h"
#include "shell/StartupSteps.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace FormLayout;

namespace {

// Shared by every step of fillFromDatabase, so the guard gets the same routine name whichever step
// fails.
const QString kLoadRoutine = QStringLiteral("Setup Form Load Routine.");

} // namespace

SetupWindow::SetupWindow(App& app, QWidget* parent) : ChildWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Setup"));
    for (QTimer* t : {&firstEventTimer, &endLoadingTimer, &bringToFrontTimer})
        t->setSingleShot(true);
    firstEventTimer.setInterval(20);
    endLoadingTimer.setInterval(50);
    bringToFrontTimer.setInterval(1000);
    // The widgets must exist before wireHandlers connects their signals, so these two calls cannot
    // change places.
    buildWindow();
    wireHandlers();
}

SetupWindow::~SetupWindow() = default;

bool SetupWindow::load() {
    fillFromDatabase();
    return true;
}

// A fill puts the program back into the loading state and starts the timers again, so it is left
// out when the window is reached from itself.
void SetupWindow::arrived(WinId from) {
    // Shows the database's current values.
    if (from != WinId::Setup)
        fillFromDatabase();
}

void SetupWindow::showListStyle(int style) {
    optionsPanel->showListStyle(style);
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
    tabs = new QTabWidget(this);
    // The tabs end at 120 + 19905 = 20025 across and 540 + 9360 = 9900 down, just inside the
    // minimum size of 20145 by 9960 set above.
    place(tabs, 120, 540, 19905, 9360);
    // The doubled ampersand in the last caption is shown as a single one; written once, it would
    // mark a shortcut key.
    const QString captions[] = {QStringLiteral("Events Setup"),
                                QStringLiteral("Defaults and Allowances"),
                                QStringLiteral("Club Details"),
                                QStringLiteral("Data Base Utilities && Print Mailing Labels.")};
    // The pages are made without a parent because addTab hands them to the tab widget, which then
    // owns and deletes them.
    eventsPanel = new EventsPanel(app_);
    tabs->addTab(eventsPanel, captions[0]);
    optionsPanel = new OptionsPanel(app_);
    tabs->addTab(optionsPanel, captions[1]);
    clubPanel = new ClubPanel(app_, *this);
    tabs->addTab(clubPanel, captions[2]);
    auto* databasePage = new QWidget;
    tabs->addTab(databasePage, captions[3]);
    buildDatabaseTab(databasePage);
    // Built last because a new child lies above its older siblings: these panels cover the same
    // area as the tabs and would otherwise open behind them.
    buildFloatingPanels();
}

void SetupWindow::buildDatabaseTab(QWidget* page) {
    QFrame* p = new QFrame(page);
    p->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(p, app_.g.panelColour);
    place(p, 240, 120, 12960, 3480);
    Picture[4] = p;
    heading(p, QStringLiteral("SAVING OR OPENING ANOTHER TOURNAMENT DATABASE"), 120, 60, 6960, 300,
            10);
    Command5 = button(p, QStringLiteral("Open a Database"), 480, 600, 3000, 420,
                      QStringLiteral("Opens a saved tournaments data."));
    Command7 = button(p, QStringLiteral("Return to Current Database"), 480, 1200, 3000, 420,
                      QStringLiteral("Returns to the current tournament database."));
    Label2 = new QLabel(p);
    Label2->setWordWrap(true);
    Label2->setFont(QFont(QStringLiteral("Arial"), 8));
    Label2->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // fillFromDatabase puts the name of the open database file here; the user can mark and copy
    // it.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(Label2, 480, 1800, 6480, 1200);
    // The right half: the mailing-label choices.
    auto* divider = new QFrame(p);
    divider->setFrameShape(QFrame::VLine);
    // The line at 7140 lies between the label, which ends at 480 + 6480 = 6960, and the check
    // boxes, which start at 8040.
    place(divider, 7140, 120, 30, 3240);
    heading(p, QStringLiteral("PRINTING MAILING LABELS"), 7440, 60, 4575, 300, 10);
    // The position in CPrint is part of the storage: CPrint_Click adds it to a row number, so
    // country must stay 0 and logo 1.
    CPrint[0] = new QCheckBox(QStringLiteral("Add the Country to the address."), p);
    CPrint[0]->setToolTip(QStringLiteral("Adds the country to the mailing labels print."));
    place(CPrint[0], 8040, 1020, 4200, 255);
    CPrint[1] = new QCheckBox(QStringLiteral("Add the Logo to the address."), p);
    CPrint[1]->setToolTip(QStringLiteral("Adds the logo to the mailing labels print."));
    place(CPrint[1], 8040, 1560, 4200, 255);
}

void SetupWindow::buildFloatingPanels() {
    const qint64 back = 0x00FDFEF1;
    Picture6 = new QFrame(this);
    Picture6->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(Picture6, back);
    place(Picture6, 180, 540, 16000, 8775);
    ChkEvents = new QCheckBox(QStringLiteral("Shading"), Picture6);
    ChkEvents->setToolTip(QStringLiteral("Tick to have shading on every second line."));
    place(ChkEvents, 240, 840, 1335, 195);
    FontEvents = combo(Picture6, 240, 1260, 795, QStringLiteral("Select the font size."));
    label(Picture6, QStringLiteral("Font Size"), 1200, 1320, 1200);
    // An explicit hide keeps the panel closed when the window itself is shown; without it, the
    // panel would appear together with its parent.
    Picture6->hide();

    Picture9 = new QFrame(this);
    Picture9->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(Picture9, back);
    place(Picture9, 180, 540, 16000, 8775);
    FontLabels = combo(Picture9, 240, 720, 795, QStringLiteral("Select the font size."));
    label(Picture9, QStringLiteral("Font Size"), 1260, 780, 1200);
    Picture9->hide();
}

void SetupWindow::wireHandlers() {
    connect(navBar, &NavBar::pressed, this, &SetupWindow::onNavBarPressed);
    connect(&firstEventTimer, &QTimer::timeout, this, &SetupWindow::onFirstEventTimeout);
    connect(&endLoadingTimer, &QTimer::timeout, this, &SetupWindow::endLoading);
    connect(&bringToFrontTimer, &QTimer::timeout, this, &SetupWindow::bringToFront);
    // activated is sent only for a choice made by the user, so setting the index during a fill
    // does not come back as an edit.
    connect(FontLabels, &QComboBox::activated, this, &SetupWindow::FontLabels_SelChange);
    connect(Command5, &QPushButton::clicked, this, &SetupWindow::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &SetupWindow::Command7_Click);
    // toggled, unlike activated, is also sent when the program changes a tick, so these handlers
    // can run during a fill.
    for (int i = 0; i < 2; ++i)
        connect(CPrint[static_cast<size_t>(i)], &QCheckBox::toggled, this,
                [this, i] { CPrint_Click(i); });
    connect(ChkEvents, &QCheckBox::toggled, this, &SetupWindow::ChkEvents_Click);
    connect(FontEvents, &QComboBox::activated, this, &SetupWindow::FontEvents_SelChange);
}

// ---------------------------------------------------------------------------
// Loading

void SetupWindow::fillFromDatabase() {
    Globals& g = app_.g;
    Table& ef = app_.session.entryFees();
    auto step = [&](const std::function<void()>& body) { app_.guard(kLoadRoutine, body); };
    // Still true when this function returns. firstEventTimer fires after 20 ms,
    // onFirstEventTimeout then starts endLoadingTimer for another 20 ms, and endLoading clears the
    // flag. Until then, handlers that test it take changes to the controls as filling, not as
    // edits.
    g.loading = true;
    step([&] {
        clubPanel->placeNameEntryBox();
        place(Picture6, 180, 540, 16000, 9375);
        navBar->showLine(static_cast<int>(WinId::Setup));
    });
    step([&] { g.logoFile = ef.text(Rows::Settings, EF::LogoFileName); });
    eventsPanel->clearMinutesSkip();
    step([&] { optionsPanel->showStoredOptions(); });
    step([&] {
        // Here and in the steps below, ensure comes before the setting is read, so that the read
        // finds what ensure leaves in the table.
        SetupSettings::ensure(ef, SetupSettings::splashAutoClose());
        if (PlayerWindowInterface* p = app_.windows().player())
            p->showSplashAutoClose(Cell::same(ef.value(Rows::Settings, EF::SplashAutoClose), 1));
    });
    step([&] { clubPanel->showLogoChoice(); });
    step([&] { clubPanel->showClubDetails(); });
    for (const int field : {EF::StateListName, EF::CountryListName})
        step([&] { clubPanel->showNameList(field); });
    // Has to follow the loop above: a state or country can be selected only in a list that already
    // holds it.
    step([&] { clubPanel->selectClubStateAndCountry(); });
    step([&] {
        DropDownLists::fill(FontLabels, EventDefinitions::fontSizes());
        DropDownLists::fill(FontEvents, EventDefinitions::fontSizes());
        eventsPanel->fillCodeLists();
    });
    step([&] { Label2->setText(QStringLiteral("Database in use is -  ") + app_.session.dbFile); });
    step([&] { eventsPanel->showNumberOfEvents(); });
    step([&] { eventsPanel->showTournamentDates(); });
    step([&] { eventsPanel->showNumberOfDays(); });
    step([&] { eventsPanel->showNumberOfCourts(); });
    firstEventTimer.setInterval(20);
    // Started before the last steps, but it fires from the event loop, so they normally finish
    // first. Starting it again while it runs begins the 20 ms anew.
    firstEventTimer.start();
    step([&] {
        Picture6->hide();
        app_.windows().showBehind(this);
        Picture9->hide();
        navBar->colour(static_cast<int>(WinId::Setup), g.currentWindowColour, g.panelColour);
    });
    step([&] {
        SetupSettings::ensure(ef, SetupSettings::labelsFontSize());
        // The stored number is a position in the list filled further up, not a font size; a
        // position outside the list leaves nothing selected.
        FontLabels->setCurrentIndex(ef.toInt(Rows::LabelsFontSizeRow, EF::LabelsFontSize));
    });
    step([&] {
        for (int i = 0; i < 2; ++i) {
            const auto rule =
                i == 0 ? SetupSettings::labelsAddCountry() : SetupSettings::labelsAddLogo();
            SetupSettings::ensure(ef, rule);
            // Only a stored 1 ticks the box. If this changes the tick, CPrint_Click runs at once
            // and stores 1 or 0 for what was just read.
            CPrint[static_cast<size_t>(i)]->setChecked(ef.toInt(rule.row, rule.field) == 1);
        }
    });
    step([&] {
        SetupSettings::ensure(ef, SetupSettings::eventsListFontSize());
        FontEvents->setCurrentIndex(ef.toInt(Rows::Settings, EF::EventsListFontSize));
    });
    step([&] { eventsPanel->showStoredEvents(); });
    // Comes last because the heights are fitted to lists that the steps above have filled.
    fitDropDownHeights();
}

// Also called after a state or country is added or deleted. Each panel sees to its own lists; the
// two handled here stand on the floating panels, outside the tabs.
void SetupWindow::fitDropDownHeights() {
    app_.guard(QStringLiteral("Setup DDownSet Routine."), [&] {
        clubPanel->fitDropDownHeights();
        eventsPanel->fitDropDownHeights();
        for (DropCombo* list : {FontEvents, FontLabels})
            DropDownLists::fitHeight(list);
    });
}

void SetupWindow::onFirstEventTimeout() {
    firstEventTimer.stop();
    eventsPanel->selectFirstEvent();
    // Shading is ticked only by a stored 1; anything else shows it unticked.
    ChkEvents->setChecked(
        Cell::same(app_.session.entryFees().value(Rows::Settings, EF::EventsListShading), 1));
    // Loading ends in a separate turn of the event loop, so signals from selecting the event and
    // setting the tick are dealt with while handlers still treat them as filling.
    endLoadingTimer.setInterval(20);
    endLoadingTimer.start();
}

void SetupWindow::endLoading() {
    endLoadingTimer.stop();
    // Cleared before the event is shown, because code that tests the flag would still return
    // early.
    app_.g.loading = false;
    eventsPanel->showEvent();
}

void SetupWindow::bringToFront() {
    bringToFrontTimer.stop();
    app_.guard(QStringLiteral("Setup Timer3 Routine."),
               [&] { app_.windows().showWidget(this, false); });
}

// ---------------------------------------------------------------------------
// Navigation bar

void SetupWindow::onNavBarPressed(int index) {
    // The window's own button is known by its colour alone, which navBar->colour gave it during
    // the fill. If g.currentWindowColour changes, the bar has to be coloured again or this test no
    // longer finds the button.
    app_.quietly([&] {
        // This window's own button does nothing.
        if (WidgetColours::backColour(navBar->buttons[static_cast<size_t>(index)]) ==
            app_.g.currentWindowColour)
            return;
        Navigation::act(app_, WinId::Setup, index);
    });
}

// ---------------------------------------------------------------------------
// Database pane

void SetupWindow::Command5_Click() {
    // The lambda captures this local reference and not the window, so it does not reach through a
    // member of a window that is being closed. For the same reason the guard is called directly
    // with a null first argument, not through app_.
    App& app = app_;
    // Opening another file closes this window; nothing here runs afterwards.
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command5 Click Routine."),
                    [&app] { openOtherDatabase(app); });
}

void SetupWindow::Command7_Click() {
    // Takes the same precaution as Command5_Click: the work holds on to the App and never to this
    // window.
    App& app = app_;
    ErrorGuard::run(nullptr, app.dialogs(), QStringLiteral("Setup Command7 Click Routine."),
                    [&app] { returnToDefaultDatabase(app); });
}

void SetupWindow::CPrint_Click(int index) {
    app_.guard(QStringLiteral("Setup CPrint Click Routine."), [&] {
        // Both ticks use one field in neighbouring rows: index 0 writes LabelsAddCountryRow and
        // index 1 the row after it. There is no test of g.loading, so a tick changed by the fill
        // is stored too.
        app_.session.entryFees().set(Rows::LabelsAddCountryRow + index, EF::LabelsAddCountry,
                                     CPrint[static_cast<size_t>(index)]->isChecked() ? 1 : 0);
    });
}

void SetupWindow::ChkEvents_Click() {
    // Needed because onFirstEventTimeout sets this tick before loading ends, and setChecked sends
    // toggled just as a click does.
    if (app_.g.loading)
        return;
    app_.guard(QStringLiteral("Setup ChkEvents Click Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::EventsListShading,
                                     ChkEvents->isChecked() ? 1 : 0);
    });
}

void SetupWindow::FontEvents_SelChange() {
    if (app_.g.loading)
        return;
    app_.guard(QStringLiteral("Setup FontEvents SelChange Routine."), [&] {
        // Stores the position in the list, which fillFromDatabase selects again. The order of
        // EventDefinitions::fontSizes() must therefore stay as it is, or stored choices would show
        // another size.
        app_.session.entryFees().set(Rows::Settings, EF::EventsListFontSize,
                                     FontEvents->currentIndex());
    });
}
