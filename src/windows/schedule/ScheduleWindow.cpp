// The pre-scheduling window: its layout, its start-up, the options, the
// highlight lists, the grids, the tabs, the saved schedules and the bar.

#include "windows/schedule/ScheduleWindow.h"
#include "ui/ListKeys.h"

#include "platform/Cell.h"
#include "platform/DbError.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "tournament/schedule/EventChoice.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/schedule/ManualGrid.h"
#include "tournament/schedule/OneCourtOrder.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/UnplacedMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "ui/ErrorGuard.h"
#include "ui/FormLayout.h"
#include "ui/LossQuestion.h"
#include "ui/OverlayPanel.h"
#include "ui/PacedProgress.h"
#include "ui/TabFrames.h"
#include "ui/TabPages.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ColourTab.h"
#include "windows/schedule/GridEditor.h"
#include "windows/schedule/GridHighlighter.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/SetupTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

using namespace FormLayout;
using ScheduleSettings::Option;

namespace {
constexpr int kScheduleButton = static_cast<int>(WinId::PreShed);
constexpr int kFinishMs = 100;
const QString kSelectSchedule = QStringLiteral("Select Schedule");
const QString kCloseSelect = QStringLiteral("Close Select");
const QString kTwoMatchTip =
    QStringLiteral("Left mouse click for a 2 match rest period between matches.");
const QString kOneMatchTip =
    QStringLiteral("Left mouse click for a 1 match rest period between matches.");

// Unticks a box set by code and runs what its click would run; a box not
// ticked is left alone, as a box set to the value it holds tells nobody.
void untick(QCheckBox* box, const std::function<void()>& handling) {
    if (!box->isChecked())
        return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    handling();
}

void setQuietly(QCheckBox* box, bool ticked) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
}
} // namespace

bool ScheduleWindow::makesPrintPanelLater = true;

ScheduleWindow::ScheduleWindow(App& app, QWidget* parent)
    : ChildWindow(parent), app_(app), playedMarksFrom_([&app] {
          return ReadStamps::Stamps{app.session.schedule().changeStamp(),
                                    app.session.events().changeStamp()};
      }),
      selectionFrom_([&app] {
          const Session& s = app.session;
          return ReadStamps::Stamps{s.schedule().changeStamp(), s.events().changeStamp(),
                                    s.players().changeStamp(), s.settings().changeStamp()};
      }),
      startedFrom_([this] {
          const Session& s = app_.session;
          return ReadStamps::Stamps{
              s.schedulesClearedStamp(),
              quint64(showingSaved_ && s.scheduleTable == QLatin1String("sch")),
              quint64(s.settings().allowed(TournamentSettings::ShowEventsWithoutMatches))};
      }),
      drawsFrom_([&app] { return ReadStamps::Stamps{app.session.drawChangeStamp()}; }),
      staleToTell_([this] {
          const int page = tabs ? tabs->currentIndex() : -1;
          const bool stale = page == AutoPage ? autoStale_ : page == ManualPage && manualStale_;
          return ReadStamps::Stamps{quint64(loaded_ && !noStaleMark_ && stale)};
      }) {
    setWindowTitle(QStringLiteral("Pre Scheduling"));
    finishTimer.setSingleShot(true);
    returnTimer.setSingleShot(true);
    build();
    wireHandlers();
    wireGridHandlers();
    declareParts();
}

void ScheduleWindow::declareParts() {
    // First what the window started from: started up again, it reads
    // every part. A reading that failed is made again when the director
    // next arrives, not in front at each change.
    Part& started = addPart(QStringLiteral("the window's start-up"), startedFrom_,
                            [this] { return startAgain(); });
    started.occasion = true;
    // The schedule table the next parts' stamps read, read again at its
    // next use (another file, an undoing that could not read it back), is
    // read first under the guard of the figures' reading: a reading the
    // disk refuses is told, and the window takes no change until the
    // director next arrives.
    addPart(
        QStringLiteral("the schedule table"),
        [this] { return ReadStamps::Stamps{quint64(app_.session.schedule().isLoaded())}; },
        [this] {
            return follow("PreShed Load Matches  Routine.",
                          [&] { (void)setup->figureStamps().changed(); });
        })
        .occasion = true;
    // The draws' entries changed under the schedules (a late change): what
    // the window shows of the draws is read again and the schedules are out
    // of date (a stamp of fields cannot tell a late change from a result:
    // a winner is written into the next round's lines, the same fields as
    // the first lines of a smaller draw).
    addPart(QStringLiteral("what the schedules hold of the draws"), drawsFrom_, [this] {
        followDrawChange();
        return loaded_;
    }).occasion = true;
    // The courts list follows the set-up's number of courts.
    addPart(
        QStringLiteral("the courts list"),
        [this] { return ReadStamps::Stamps{app_.session.settings().changeStamp()}; },
        [this] {
            return follow("PreShed SetNumCourts Routine.", [&] { setup->followCourtCount(); });
        },
        Part::Own::KeptShown);
    // The set-up's figures follow the file: a result, a late change or a
    // draw made since they were read shows, in front too.
    addPart(QStringLiteral("the set-up tab's figures"), setup->figureStamps(), [this] {
        return follow("PreShed Load Matches  Routine.", [&] { setup->followFile(); });
    });
    // The manual placement's list follows the draws; the played marks too.
    addPart(
        QStringLiteral("the list of matches to place by hand"), selectionFrom_,
        [this] {
            return follow("PreShed C3_Click  Routine.",
                          [&] { editor->chooseEvent(tabs->currentIndex() == ManualPage); });
        },
        Part::Own::KeptShown);
    addPart(
        QStringLiteral("the played marks"), playedMarksFrom_,
        [this] { return follow("PreShed UdPlayed Routine.", [&] { updatePlayedMarks(); }); },
        Part::Own::KeptShown);
    // Arrived at on a schedule's tab that the draws changed under
    // meanwhile: told as entering the tab tells it, after the list of
    // matches to place by hand is shown where its tab does.
    Part& told = addPart(QStringLiteral("the change waiting to be told"), staleToTell_, [this] {
        editor->showSelection(tabs->currentIndex() == ManualPage);
        return noStaleMark_ ||
               app_.guardHandler(QStringLiteral("PreShed TabControl1 SelectedChangerd Routine."),
                                 [&] { tellStale(tabs->currentIndex()); });
    });
    told.occasion = true;
    told.arrivalOnly = true;
}

bool ScheduleWindow::follow(const char* routine, const std::function<void()>& body) {
    if (loaded_ && !app_.guard(QString::fromLatin1(routine), body))
        setLoaded(false);
    return loaded_;
}

ScheduleWindow::~ScheduleWindow() = default;

// ---------------------------------------------------------------------------
// Layout

void ScheduleWindow::build() {
    WidgetColours::setBackColour(this, 0x00FFFFFF);
    setMinimumSize(tw(20145), tw(9960));
    navBar = new NavBar(app_.windows(), this);
    navBar->setOwnButton(WinId::PreShed, NavBar::OwnButton::DoesNothing);
    tabs = new QTabWidget(this);
    TabFrames::drawInBands(tabs);
    TabPages::keyboardOnTabBar(tabs);
    place(tabs, 60, 480, 20025, 9420);
    setup = new SetupTab(app_, *this);
    autoTab = new AutoScheduleTab;
    manualTab = new ManualScheduleTab;
    // The colour information is made when its page first shows.
    colourPage_ = new QWidget;
    const struct {
        QWidget* page;
        const char* caption;
        const char* tip;
    } pages[] = {
        {setup, "Select Events to Schedule.", "Select all events for this schedule of matches"},
        {autoTab, "Auto Schedule for Selected Events.",
         "Compile and set match times for the events selected."},
        {manualTab, "Manually Schedule for Selected Events.",
         "Manually schedule matches and times."},
        {colourPage_, "Colour Information.", "Show information on the colour coding."},
    };
    for (const auto& p : pages) {
        const int i = tabs->addTab(p.page, QString::fromLatin1(p.caption));
        tabs->setTabToolTip(i, QString::fromLatin1(p.tip));
    }
    savedSchedules = new SavedSchedulesPanel(app_, *this, this);
    place(savedSchedules, 13860, 960, 4155, 5235);

    highlightItems = new HighlightListModel(this);
    multiEventItems = new HighlightListModel(this);
    printChoices = new HighlightListModel(this);
    autoTab->highlightList->setModel(highlightItems);
    manualTab->highlightList->setModel(highlightItems);
    autoTab->multiHighlightList->setModel(multiEventItems);
    manualTab->multiHighlightList->setModel(multiEventItems);
    // A player is found in the lists by typing the surname.
    for (DropCombo* list : {autoTab->highlightList, manualTab->highlightList})
        ListKeys::attach(list, [this](int row) { return highlightItems->surnamesAt(row); });
    for (DropCombo* list : {autoTab->multiHighlightList, manualTab->multiHighlightList})
        ListKeys::attach(list, [this](int row) { return multiEventItems->surnamesAt(row); });

    if (!makesPrintPanelLater)
        printPanel();
    highlighter_ = std::make_unique<GridHighlighter>(app_, *this);
    highlighter = highlighter_.get();
    editor_ = std::make_unique<GridEditor>(app_, *this);
    editor = editor_.get();
}

QPlainTextEdit* ScheduleWindow::detailsBox() {
    if (!detailsBox_) {
        // Over the tabs, below the bar; made last, in front of the window's
        // other parts, as when made with them.
        detailsBox_ = new QPlainTextEdit(this);
        detailsBox_->setReadOnly(true);
        detailsBox_->setFocusPolicy(Qt::ClickFocus);
        // Tab passes over what it covers; it holds nothing, and comes into
        // sight as it shows.
        new OverlayPanel(detailsBox_, {.holds = false, .inSight = true});
        place(detailsBox_, 6840, 480, 4155, 1275);
        detailsBox_->hide();
    }
    return detailsBox_;
}

void ScheduleWindow::hideDetails() {
    if (detailsBox_)
        detailsBox_->hide();
}

void ScheduleWindow::wireHandlers() {
    // Each handler reads the schedule before it acts through actions of its
    // own: its whole body runs under the window's guard.
    const auto guarded = [this](const char* routine, void (ScheduleWindow::*handler)()) {
        return [this, routine, handler] {
            app_.guardHandler(QString::fromLatin1(routine), [&] { (this->*handler)(); });
        };
    };
    connect(navBar, &NavBar::pressed, this, &ScheduleWindow::onNavBarPressed);
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        app_.guardHandler(QStringLiteral("PreShed TabControl1 SelectedChangerd Routine."),
                          [&] { onTabChanged(index); });
    });
    for (int option = Option::RrGapOption; option <= Option::MultiManualOption; ++option)
        connect(optionBox(option), &QCheckBox::clicked, this, [this, option] {
            app_.guardHandler(QStringLiteral("PreShed Ck1 Click  Routine."),
                              [&] { onOptionToggled(option); });
        });
    connect(autoTab->separateBox, &QCheckBox::clicked, this,
            guarded("PreShed Ck2 Click  Routine.", &ScheduleWindow::onSeparateToggled));
    connect(autoTab->selectScheduleButton, &QPushButton::clicked, this,
            guarded("PreShed SelectSch Click Routine.", &ScheduleWindow::onSelectScheduleClicked));
    connect(autoTab->compileButton, &QPushButton::clicked, this,
            guarded("PreShed PushButton1 Click  Routine.", &ScheduleWindow::onCompileClicked));
    connect(autoTab, &AutoScheduleTab::closeAndCompileClicked, this,
            guarded("PreShed C1 Click  Routine.", &ScheduleWindow::onCloseAndCompileClicked));
    connect(autoTab, &AutoScheduleTab::cancelCompileClicked, this,
            &ScheduleWindow::onCancelCompileClicked);
    connect(manualTab->manualRowsBox, &QSpinBox::valueChanged, this, [this](int rows) {
        app_.guardHandler(QStringLiteral("PreShed ManRows Change  Routine."),
                          [&] { onManualRowsChanged(rows); });
    });
    connect(autoTab->printButton, &QPushButton::clicked, this, [this] {
        app_.guardHandler(QStringLiteral("PreShed Print1 Click  Routine."),
                          [&] { printPanel()->onPrintScheduleClicked(false); });
    });
    connect(manualTab->printButton, &QPushButton::clicked, this, [this] {
        app_.guardHandler(QStringLiteral("PreShed Print1 Click  Routine."),
                          [&] { printPanel()->onPrintScheduleClicked(true); });
    });
    connect(setup->statisticsButton, &QPushButton::clicked, this, [this] {
        app_.guardHandler(QStringLiteral("PreShed Pushbutton2 Click  Routine."),
                          [&] { printPanel()->onStatisticsClicked(); });
    });
    connect(&finishTimer, &QTimer::timeout, this,
            guarded("PreShed Timer1 Routine.", &ScheduleWindow::finishStartUp));
    connect(&returnTimer, &QTimer::timeout, this,
            guarded("PreShed T2 Routine.", &ScheduleWindow::finishReturn));
}

void ScheduleWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // The tabs take all the room the window has; the panel of saved
    // schedules stays in front of them.
    fillRest(tabs, 60, 480, 2000, 2000);
    savedSchedules->raise();
    if (printPanel_ && printPanel_->isVisible())
        printPanel_->raise();
}

QCheckBox* ScheduleWindow::optionBox(int option) const {
    switch (option) {
    case Option::RrGapOption:
        return autoTab->rrGapBox;
    case Option::KoGapOption:
        return autoTab->koGapBox;
    case Option::RrOneCourtOption:
        return setup->oneCourtBox;
    case Option::OneSheetPerCourtOption:
        return setup->oneSheetPerCourtBox;
    case Option::MultiAutoOption:
        return autoTab->multiEventBox;
    case Option::MultiManualOption:
        return manualTab->multiEventBox;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Start-up

bool ScheduleWindow::load() {
    // A window that could not read what it shows is not kept: the user was
    // told why, and the next press of its button loads it anew.
    startUp();
    return loaded_;
}

void ScheduleWindow::followDrawChange() {
    if (!app_.quietly([&] { drawsFrom_.markRead(); }))
        drawsFrom_.forget();
    // A window that could not read what it shows loads anew when shown.
    if (!loaded_)
        return;
    hideDetails();
    // Both grids stay where the director left them, and so does the event
    // being placed by hand.
    std::vector<std::pair<int, int>> scrolled;
    for (ScheduleGrid* grid : {autoTab->grid, manualTab->grid})
        scrolled.push_back(
            {grid->horizontalScrollBar()->value(), grid->verticalScrollBar()->value()});
    const QString placing = manualTab->eventChoice->currentText();
    if (!readSteps(Reading::DrawChange)) {
        setLoaded(false);
        return;
    }
    if (const int choice = manualTab->eventChoice->findText(placing); choice > 0) {
        {
            const QSignalBlocker quiet(manualTab->eventChoice);
            manualTab->eventChoice->setCurrentIndex(choice);
        }
        if (!app_.guard(QStringLiteral("PreShed C3_Click  Routine."),
                        [&] { EventChoice::storeChoice(app_.session.schedule(), choice); })) {
            setLoaded(false);
            return;
        }
    }
    if (tabs->currentIndex() == ManualPage)
        fillSelectionList();
    reapplyHighlight();
    highlighter->reapply(GridHighlighter::Which::Manual);
    int k = 0;
    for (ScheduleGrid* grid : {autoTab->grid, manualTab->grid}) {
        grid->horizontalScrollBar()->setValue(scrolled[static_cast<size_t>(k)].first);
        grid->verticalScrollBar()->setValue(scrolled[static_cast<size_t>(k)].second);
        ++k;
    }
    // A change of the draws is told whatever the set-up did before it.
    noStaleMark_ = false;
    autoStale_ = true;
    manualStale_ = true;
}

bool ScheduleWindow::readSteps(Reading reading) {
    const bool drawChange = reading == Reading::DrawChange;
    // The load stops at its first failure, told once (see ErrorGuard):
    // nothing is worked out, or stored, from what it could not read.
    const ErrorGuard::Scope scope;
    // The steps of the load in their order, each with its routine's text
    // (none for a step that reads nothing) and whether a change of the draws
    // repeats it. A change of the draws repeats what the draws decide: the
    // event lists with their matches to play and estimate, the players, both
    // grids with their codes, clashes and played marks, and the highlight
    // lists. The window's own settings, restored from the schedule table,
    // and the set-up's figures read where they are used stay as they are.
    // A load fills the controls of the steps marked as filling with the
    // set-up handlers kept still.
    struct Step {
        const char* routine;
        bool onDrawChange;
        std::function<void()> run;
        bool filling = false;
    };
    const Step steps[] = {
        {"PreShed LoadDS Routine.", false, [&] { restoreSettings(); }, true},
        {nullptr, false, [&] { navBar->showLine(kScheduleButton); }, true},
        {"PreShed Form Load Routine.", false,
         [&] {
             // The set-up option that checks the times of matches moved by
             // hand.
             autoCheck_ = app_.session.settings().allowed(TournamentSettings::OrderCheckOnMoves);
             setup->closePanels();
             navBar->colour(kScheduleButton, ScheduleColours::Info, ScheduleColours::NavButton);
         },
         true},
        {"PreShed SetNumCourts Routine.", false, [&] { setup->fillCourts(); }, true},
        {"PreShed Fill_Vsfg Routine.", true, [&] { setup->fillIndividualEvents(); }, true},
        {"PreShed Fill_Vsfgp Routine.", true, [&] { setup->fillPriorityGrid(); }},
        {"PreShed Fill_Players Routine.", true, [&] { setup->fillPlayerCounts(); }},
        {"PreShed Fill_AllSel Routine.", true, [&] { setup->fillSelectedEvents(); }},
        {"PreShed Fill_PriSel Routine.", true, [&] { setup->fillSchedulingList(); }},
        // Played matches stay hidden where the director hid them (a load
        // shows them: it starts with them shown).
        {"PreShed Grid_ds  Routine.", true,
         [&] {
             showGrids();
             for (const bool manual : {false, true})
                 if (!editor->playedShown(manual))
                     editor->showOrHidePlayed(manual);
         }},
        {nullptr, true,
         [&] {
             if (!scope.failed())
                 checkPlayers();
         }},
        {"PreShed SetUpReport Routine.", false, [&] { setUpReport(); }},
        {nullptr, false,
         [&] {
             autoTab->showScheduleName(QStringLiteral("Schedule Name : ") +
                                           app_.session.scheduleTable,
                                       ScheduleColours::CellBack, ScheduleColours::CellText);
         }},
        {"PreShed UdPlayed Routine.", true, [&] { updatePlayedMarks(); }},
        // Each highlight list keeps its choice (a load has forgotten them).
        {"PreShed R1_Set Routine.", true,
         [&] { highlighter->keepChoicesThrough([&] { refillHighlightLists(); }); }},
    };
    std::optional<LoadingGuard> filling;
    for (const Step& s : steps) {
        if (drawChange && !s.onDrawChange)
            continue;
        if (!s.filling || drawChange)
            filling.reset();
        else if (!filling)
            filling.emplace(ignoreEvents_);
        if (!s.routine)
            s.run();
        else if (!scope.failed())
            step(QString::fromLatin1(s.routine), s.run);
    }
    return !scope.failed();
}

void ScheduleWindow::step(const QString& routine, const std::function<void()>& body) {
    app_.guard(routine, body);
}

bool ScheduleWindow::act(const QString& routine, const std::function<void()>& body) {
    if (app_.guard(routine, body))
        return true;
    // The failure has been told: a failure of the reading again is not, and
    // leaves the window waiting for its next showing.
    const ErrorGuard::Scope told(ErrorGuard::Scope::Telling::Silent);
    startUp();
    return false;
}

void ScheduleWindow::setLoaded(bool loaded) {
    loaded_ = loaded;
    // A window that could not read starts up again at the next arrival.
    if (!loaded)
        startedFrom_.forget();
    // A window that could not read what it shows takes no change: its
    // controls hold no value of the file, and what they hold would be
    // stored as if it were.
    tabs->setEnabled(loaded);
    savedSchedules->setEnabled(loaded);
    if (loaded)
        return;
    finishTimer.stop();
    returnTimer.stop();
    closeSavedSchedules();
    if (printPanel_)
        printPanel_->hide();
    if (manualSelection_)
        manualSelection_->hide();
}

void ScheduleWindow::startUp() {
    // Read from the file as it stands from here on.
    if (!app_.quietly([&] {
            startedFrom_.markRead();
            drawsFrom_.markRead();
        })) {
        startedFrom_.forget();
        drawsFrom_.forget();
    }
    multiShown_ = false;
    showMultiEventList(false);
    autoTab->progress->hide();
    noStaleMark_ = true;
    autoStale_ = false;
    manualStale_ = false;
    closeSavedSchedules();
    optionsByCode_ = false;
    doingMulti_ = false;
    for (QLabel* info : {autoTab->countLabel, autoTab->playerEventsLabel, manualTab->countLabel,
                         manualTab->playerEventsLabel})
        info->clear();
    highlighter->reset();
    editor->reset();
    hideDetails();
    bool read = readSteps(Reading::Load);
    if (read)
        app_.quietly([&] { setup->figuresRead(); });
    // Whether the chosen events have matches that no grid holds is a fact
    // of the file, not of this run: then the schedules are out of date, as
    // after a late change, and their tabs say so.
    if (read)
        read = app_.guard(QStringLiteral("PreShed Form Load Routine."), [&] {
            if (!unplacedMatches({Rows::schAutoRow(0), Rows::schManualRow(0)}).empty()) {
                noStaleMark_ = false;
                autoStale_ = true;
                manualStale_ = true;
            }
        });
    setLoaded(read);
    if (loaded_)
        finishTimer.start(kFinishMs);
}

void ScheduleWindow::finishStartUp() {
    finishTimer.stop();
    noStaleMark_ = false;
    if (tabs->currentIndex() != ManualPage)
        showManualSelection(false);
    reapplyHighlight();
}

void ScheduleWindow::finishReturn() {
    returnTimer.stop();
    if (!DirectorInput::touchedSince(returnMark_))
        showManualSelection(false);
    reapplyHighlight();
}

void ScheduleWindow::restoreSettings() {
    Table& sch = app_.session.schedule();
    const ScheduleSettings::Restored r = ScheduleSettings::restore(
        sch, app_.session.settings().eventCount(), setup->priorities().order);
    setup->showDayTimes(r.dayStart, r.dayFinish);
    setup->showCategories(r.categories);
    for (int option = 0; option < ScheduleSettings::RestoredOptions; ++option)
        setQuietly(optionBox(option), r.options[static_cast<size_t>(option)]);
    setQuietly(autoTab->separateBox, r.separateMulti);
    // In the one-court mode a round-robin player rests one match, and the
    // order is the mode's own.
    const bool oneCourt = setup->oneCourtBox->isChecked();
    if (oneCourt)
        setQuietly(autoTab->rrGapBox, false);
    showRestGap(Option::RrGapOption);
    showRestGap(Option::KoGapOption);
    setup->oneSheetPerCourtBox->setEnabled(oneCourt);
    rrOneCourt_ = oneCourt;
    setup->showPriorityButtons(!oneCourt);
    autoTab->rrGapBox->setEnabled(!oneCourt && tabs->isTabEnabled(SetupPage));
    manualTab->showManualRows(r.manualRows);
    curManualRows_ = r.manualRows;
}

void ScheduleWindow::showRestGap(int option) {
    QCheckBox* box = optionBox(option);
    const bool two = box->isChecked();
    const QString kind =
        option == Option::RrGapOption ? QStringLiteral("R-R") : QStringLiteral("K-O");
    box->setText(QStringLiteral("%1 Match Gap ").arg(two ? 2 : 1) + kind);
    box->setToolTip(two ? kOneMatchTip : kTwoMatchTip);
    (option == Option::RrGapOption ? gapRr_ : gapKo_) = two ? 2 : 1;
}

void ScheduleWindow::restorePrintOptions() {
    if (printPanel_) {
        printPanel_->restore();
        return;
    }
    const SchedulePrintOptions::Options o = PrintPanel::readStored(app_, printDuplex_);
    printDuplex_ = o.duplex;
    printRestores_.push_back(o);
}

PrintPanel* ScheduleWindow::printPanel() {
    if (printPanel_)
        return printPanel_;
    printPanel_ = new PrintPanel(app_, *this, this);
    place(printPanel_, 120, 600, 19935, 9375);
    // Where the window's making puts it until it first shows (it is raised
    // then): just over the tabs, and after the saved schedules in the focus
    // order.
    const QObjectList& parts = children();
    for (auto it = std::find(parts.begin(), parts.end(), tabs) + 1; it < parts.end(); ++it)
        if (auto* above = qobject_cast<QWidget*>(*it); above && above != printPanel_) {
            printPanel_->stackUnder(above);
            break;
        }
    QWidget* before = nullptr;
    for (QWidget* w = savedSchedules->nextInFocusChain(); savedSchedules->isAncestorOf(w);
         w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            before = w;
    std::vector<QWidget*> takingFocus;
    for (QWidget* w = printPanel_; w == printPanel_ || printPanel_->isAncestorOf(w);
         w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            takingFocus.push_back(w);
    for (QWidget* w : takingFocus)
        if (before) {
            QWidget::setTabOrder(before, w);
            before = w;
        }
    for (const SchedulePrintOptions::Options& o : printRestores_)
        printPanel_->showOptions(o);
    printRestores_.clear();
    return printPanel_;
}

void ScheduleWindow::setUpReport() {
    restorePrintOptions();
    Table& sch = app_.session.schedule();
    const int record = ScheduleSettings::MultiModeRecord;
    if (sch.isEmpty(record, SC::MultiMode))
        sch.set(record, SC::MultiMode, 0);
    const bool multi = Cell::same(sch.value(record, SC::MultiMode), 1);
    setQuietly(autoTab->multiEventBox, multi);
    setQuietly(manualTab->multiEventBox, multi);
    doingMulti_ = multi;
    showMultiEventLists(multi);
    setup->priorities().next = ScheduleSettings::nextPriority(sch);
    if (setup->priorities().next < 1)
        setup->clearAllPriorities();
}

// ---------------------------------------------------------------------------
// Stale schedules

void ScheduleWindow::markStale() {
    if (noStaleMark_)
        return;
    autoStale_ = true;
    manualStale_ = true;
}

void ScheduleWindow::clearStale() {
    autoStale_ = false;
    manualStale_ = false;
}

void ScheduleWindow::tellStale(int page) {
    if (page != AutoPage && page != ManualPage)
        return;
    bool& stale = page == AutoPage ? autoStale_ : manualStale_;
    if (noStaleMark_) {
        noStaleMark_ = false;
    } else if (stale) {
        stale = false;
        warnStale(page == AutoPage);
    }
}

std::vector<int> ScheduleWindow::chosenEvents() const {
    std::vector<int> chosen;
    for (int e = 1; e <= std::min(app_.session.settings().eventCount(), Rows::MaxEvents); ++e)
        if (setup->selection().selected[static_cast<size_t>(e - 1)])
            chosen.push_back(e);
    return chosen;
}

std::vector<UnplacedMatches::EventCount>
ScheduleWindow::unplacedMatches(std::initializer_list<int> gridRecords) const {
    // No event chosen, no match of one to miss: the grids are not read.
    const std::vector<int> chosen = chosenEvents();
    if (chosen.empty())
        return {};
    const Session& s = app_.session;
    const ScheduleSettings::GridSizes sizes = ScheduleSettings::gridSizes(s.schedule());
    std::vector<GridCells> grids;
    grids.reserve(gridRecords.size());
    for (const int record : gridRecords)
        grids.emplace_back(s.schedule(), record,
                           record == Rows::schManualRow(0) ? sizes.manualRows : sizes.autoRows,
                           sizes.courts);
    std::vector<const GridCells*> held;
    for (const GridCells& g : grids)
        held.push_back(&g);
    return UnplacedMatches::byEvent(held, s.entryFees(), s.events(), chosen);
}

void ScheduleWindow::warnStale(bool automatic) {
    const QString which = automatic ? QStringLiteral("auto") : QStringLiteral("manual");
    const QString what =
        automatic ? QStringLiteral("re compile the auto") : QStringLiteral("re do the manual");
    QString text = QStringLiteral("Changes were made in events to be scheduled,\nYou must "
                                  "%1 schedule for the changes\nto be incorporated in the "
                                  "%2 schedule tab")
                       .arg(what, which);
    // The matches still to play of the chosen events that neither grid
    // holds (a late entry's, until the next compile), when there are any,
    // on lines no wider than the box's own, broken between events. The
    // callers run this under their guard.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    int widest = 0;
    for (const QString& fixed : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(fixed));
    const QString missing = UnplacedMatches::line(
        unplacedMatches({Rows::schAutoRow(0), Rows::schManualRow(0)}),
        [&](const QString& line) { return metrics.horizontalAdvance(line) <= widest; });
    if (!missing.isEmpty())
        text += QStringLiteral("\n") + missing;
    app_.dialogs().message(QStringLiteral("No Player Found"), text, Dialogs::Buttons::Ok);
}

// ---------------------------------------------------------------------------
// Options

void ScheduleWindow::onOptionToggled(int option) {
    if (ignoreEvents_)
        return;
    act(QStringLiteral("PreShed Ck1 Click  Routine."), [&] { optionStep(option); });
}

void ScheduleWindow::onSeparateToggled() {
    act(QStringLiteral("PreShed Ck2 Click  Routine."), [&] { separateStep(); });
}

void ScheduleWindow::optionStep(int option) {
    closeSavedSchedules();
    app_.session.schedule().set(option, SC::SchOption, optionBox(option)->isChecked() ? 1 : 0);
    switch (option) {
    case Option::RrGapOption:
    case Option::KoGapOption:
        showRestGap(option);
        break;
    case Option::RrOneCourtOption:
        oneCourtStep();
        break;
    case Option::MultiAutoOption:
    case Option::MultiManualOption:
        multiEventStep(option);
        break;
    default:
        break;
    }
    markStale();
}

void ScheduleWindow::separateStep() {
    app_.session.schedule().set(ScheduleSettings::SeparateMultiRecord, SC::SeparateMulti,
                                autoTab->separateBox->isChecked() ? 1 : 0);
    if (autoTab->separateBox->isChecked() && setup->oneCourtBox->isChecked()) {
        app_.dialogs().message(QStringLiteral("Not Allowed"),
                               QStringLiteral("You cannot have \"RR sheets on one court only.\" "
                                              "set to checked\nIt has now been set to not checked"),
                               Dialogs::Buttons::Ok);
        const QScopedValueRollback byCode(optionsByCode_, true);
        untick(setup->oneCourtBox, [&] { optionStep(Option::RrOneCourtOption); });
    }
}

void ScheduleWindow::refreshOneCourtMode() {
    const QScopedValueRollback byCode(optionsByCode_, true);
    optionStep(Option::RrOneCourtOption);
}

void ScheduleWindow::oneCourtStep() {
    if (optionsByCode_) {
        optionsByCode_ = false;
    } else if (autoTab->separateBox->isChecked() && setup->oneCourtBox->isChecked()) {
        app_.dialogs().message(
            QStringLiteral("Not Allowed"),
            QStringLiteral("You cannot have \"Separate Players in more than 1 event\" set to "
                           "checked\nIt has now been set to not checked"),
            Dialogs::Buttons::Ok);
        untick(autoTab->separateBox, [&] { separateStep(); });
    }
    setup->clearPriorityGrid();
    setup->clearSchedulingOrder();
    if (setup->oneCourtBox->isChecked()) {
        setup->oneSheetPerCourtBox->setEnabled(true);
        setup->forgetPriorityOrder();
        fillOneCourtOrder();
        setup->fillSchedulingList();
        setup->showPriorityButtons(false);
        rrOneCourt_ = true;
        untick(autoTab->rrGapBox, [&] { optionStep(Option::RrGapOption); });
        autoTab->rrGapBox->setToolTip(kTwoMatchTip);
        autoTab->rrGapBox->setEnabled(false);
    } else {
        untick(setup->oneSheetPerCourtBox, [&] { optionStep(Option::OneSheetPerCourtOption); });
        setup->oneSheetPerCourtBox->setEnabled(false);
        setup->fillSchedulingList();
        setup->showPriorityButtons(true);
        rrOneCourt_ = false;
        autoTab->rrGapBox->setEnabled(tabs->isTabEnabled(SetupPage));
    }
}

void ScheduleWindow::multiEventStep(int option) {
    // The two boxes always agree, and so do their records.
    const bool multi = optionBox(option)->isChecked();
    const int partner =
        option == Option::MultiAutoOption ? Option::MultiManualOption : Option::MultiAutoOption;
    setQuietly(optionBox(partner), multi);
    Table& sch = app_.session.schedule();
    sch.set(partner, SC::SchOption, multi ? 1 : 0);
    doingMulti_ = multi;
    showMultiEventLists(multi);
    sch.set(ScheduleSettings::MultiModeRecord, SC::MultiMode, multi ? 1 : 0);
    noStaleMark_ = true;
    refillHighlightLists();
    for (DropCombo* list : {autoTab->multiHighlightList, manualTab->multiHighlightList}) {
        if (list->count() > 0)
            list->setCurrentIndex(0);
        list->setBoxText(QString());
    }
    reapplyHighlight();
    if (tabs->currentIndex() == ManualPage && manualTab->eventChoice->count() > 0)
        manualTab->eventChoice->setCurrentIndex(0);
}

void ScheduleWindow::showMultiEventLists(bool multi) {
    autoTab->showMultiEventList(multi);
    manualTab->showMultiEventList(multi);
}

// ---------------------------------------------------------------------------
// Highlight lists and grids

void ScheduleWindow::refillHighlightLists() {
    const Table& players = app_.session.players();
    if (players.rowCount() == 0)
        return;
    Table& sch = app_.session.schedule();
    const ScheduleSettings::GridSizes sizes = ScheduleSettings::gridSizes(sch);
    curGridCourts_ = sizes.courts;
    curGridRows_ = sizes.autoRows;
    curManualRows_ = sizes.manualRows;
    autoTab->grid->cells()->clearMarks(curGridRows_, curGridCourts_);
    manualTab->grid->cells()->clearMarks(curManualRows_, curGridCourts_);

    const HighlightLists::Lists lists =
        HighlightLists::build(players, app_.session.settings().eventCount(),
                              setup->selection().selected, setup->eventTable());
    highlightItems->setItems(HighlightLists::highlightList(lists));
    printChoices->setItems(HighlightLists::printList(lists));
    multiEventItems->setItems(HighlightLists::multiEventList(lists));

    if (doingMulti_ && lists.multiEventPlayers.empty()) {
        app_.dialogs().message(
            QStringLiteral("No Players"),
            QStringLiteral("Their are no players that are in more than one of the selected "
                           "events.\nIt will revert to normal highlight selection."),
            Dialogs::Buttons::Ok);
        setQuietly(autoTab->multiEventBox, false);
        setQuietly(manualTab->multiEventBox, false);
        doingMulti_ = false;
        showMultiEventLists(false);
        sch.set(ScheduleSettings::MultiModeRecord, SC::MultiMode, 0);
        noStaleMark_ = true;
    }
    for (DropCombo* list : {autoTab->highlightList, manualTab->highlightList,
                            autoTab->multiHighlightList, manualTab->multiHighlightList}) {
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
    fillEventChoice();
    for (DropCombo* list :
         {autoTab->highlightList, manualTab->highlightList, manualTab->eventChoice,
          autoTab->multiHighlightList, manualTab->multiHighlightList})
        list->setDropDownRows(std::clamp(list->count(), 1, 10));
}

void ScheduleWindow::showGrids() {
    const Table& sch = app_.session.schedule();
    const ScheduleSettings::GridSizes sizes = ScheduleSettings::gridSizes(sch);
    curGridCourts_ = sizes.courts;
    curGridRows_ = sizes.autoRows;
    curManualRows_ = sizes.manualRows;
    autoTab->grid->showRecords(sch, Rows::schAutoRow(0), sizes.autoRows + 1, sizes.courts + 1);
    manualTab->grid->showRecords(sch, Rows::schManualRow(0), sizes.manualRows + 1,
                                 sizes.courts + 1);
    // The last time slot with a match on the first court; kept when none has.
    const ScheduleGridModel* cells = autoTab->grid->cells();
    for (int r = 1; r < cells->gridRows(); ++r)
        if (!cells->text(r, 1).isEmpty())
            lastFilledRow_ = r;
}

// ---------------------------------------------------------------------------
// Saved schedules

bool ScheduleWindow::savedSchedulesOpen() const {
    return savedSchedules->isVisible();
}

void ScheduleWindow::onSelectScheduleClicked() {
    if (autoTab->selectScheduleButton->text() != kSelectSchedule) {
        closeSavedSchedules();
        return;
    }
    autoTab->selectScheduleButton->setText(kCloseSelect);
    placeSavedSchedules();
    savedSchedules->show();
    savedSchedules->raise();
    savedSchedules->fill();
}

void ScheduleWindow::placeSavedSchedules() {
    // At its design's left, under the compile's progress bar and the name
    // of the schedule shown, below the tab's rows of controls: those stay in
    // sight while it is open.
    int top = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{autoTab->progress, autoTab->scheduleName,
                                         autoTab->printButton, autoTab->selectScheduleButton})
        top = std::max(top, w->mapTo(this, QPoint(0, w->height())).y());
    savedSchedules->setGeometry(tw(13860), top + tw(60), tw(4155), tw(5235));
}

void ScheduleWindow::closeSavedSchedules() {
    autoTab->selectScheduleButton->setText(kSelectSchedule);
    savedSchedules->hide();
}

void ScheduleWindow::openSchedule(const QString& name) {
    if (!name.isEmpty()) {
        Session& s = app_.session;
        // Only a listed saved schedule opens, read before the window
        // switches to it.
        const bool opened = app_.guard(QStringLiteral("PreShed OpenSch Click Routine."), [&] {
            const QString listed = SavedSchedules::listedName(SavedSchedules::list(s.db), name);
            if (listed.isEmpty())
                throw DbError(QStringLiteral("There is no saved schedule named \"%1\".").arg(name));
            s.showSchedule(listed);
        });
        if (opened)
            showScheduleTable(true);
    }
    clearStale();
    closeSavedSchedules();
    reapplyHighlight();
}

void ScheduleWindow::returnToCurrent() {
    if (app_.guard(QStringLiteral("PreShed CurrentSch Click Routine."),
                   [&] { app_.session.showSchedule(QStringLiteral("sch")); }))
        showScheduleTable(false);
}

void ScheduleWindow::enableForSchedule(bool current) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             autoTab->compileButton, manualTab->clearButton, manualTab->manualRowsBox,
             autoTab->rrGapBox, autoTab->koGapBox, savedSchedules->saveButton})
        w->setEnabled(current);
    tabs->setTabEnabled(SetupPage, current);
    savedSchedules->deleteButton->setEnabled(true);
}

void ScheduleWindow::showScheduleTable(bool saved) {
    autoStale_ = false;
    showingSaved_ = saved;
    const QString table = app_.session.scheduleTable;
    if (saved) {
        autoTab->showScheduleName(QStringLiteral("Saved Schedule : ") + table,
                                  ScheduleColours::SavedBack, ScheduleColours::CellBack);
    } else {
        autoTab->showScheduleName(QStringLiteral("Current Schedule : sch"),
                                  ScheduleColours::CellBack, ScheduleColours::CellText);
        savedSchedules->hide();
    }
    enableForSchedule(!saved);
    // Read as the load reads: it stops at its first failure, told once.
    const ErrorGuard::Scope reading;
    const auto read = [&](const QString& routine, const std::function<void()>& body) {
        if (!reading.failed())
            step(routine, body);
    };
    {
        const LoadingGuard filling(ignoreEvents_);
        read(QStringLiteral("PreShed FillC3  Routine."), [&] { editor->fillEventChoice(); });
        read(QStringLiteral("PreShed LoadDS Routine."), [&] { restoreSettings(); });
    }
    const QString routine = QStringLiteral("PreShed CurrentSch Click Routine.");
    read(routine, [&] {
        setup->fillIndividualEvents();
        setup->fillPriorityGrid();
        setup->fillPlayerCounts();
        setup->fillSelectedEvents();
        setup->fillSchedulingList();
    });
    read(QStringLiteral("PreShed Grid_ds  Routine."), [&] { showGrids(); });
    if (!reading.failed())
        checkPlayers();
    // The highlight lists follow the events the table shown has chosen.
    read(QStringLiteral("PreShed R1_Set Routine."), [&] { refillHighlightLists(); });
    if (autoTab->highlightList->count() > 0)
        autoTab->highlightList->setCurrentIndex(0);
    if (!reading.failed())
        reapplyHighlight();
    autoTab->selectScheduleButton->setText(kSelectSchedule);
    read(QStringLiteral("PreShed SetUpReport Routine."), [&] { setUpReport(); });
    clearStale();
    setLoaded(!reading.failed());
    if (loaded_) {
        returnMark_ = DirectorInput::mark();
        returnTimer.start(kFinishMs);
    }
}

// ---------------------------------------------------------------------------
// Tabs and the bar

void ScheduleWindow::makeColourTab() {
    if (colourTab)
        return;
    auto* layout = new QVBoxLayout(colourPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    colourTab = new ColourTab(colourPage_);
    layout->addWidget(colourTab);
    layout->activate();
    colourTab->show();
}

void ScheduleWindow::onTabChanged(int page) {
    if (page == ColourPage)
        makeColourTab();
    // The compile waiting on the list of players in several events keeps
    // its tab.
    if (multiEventGridShown() && page != AutoPage) {
        app_.dialogs().message(
            QStringLiteral("Not Allowed"),
            QStringLiteral("You cannot select another tab while the players in "
                           "multi events is displayed,\nYou must first finish "
                           "compiling the schedule,\nOr press the Cancel Button"),
            Dialogs::Buttons::Ok);
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(AutoPage);
        page = AutoPage;
    }
    hideDetails();
    act(QStringLiteral("PreShed TabControl1 SelectedChangerd Routine."), [&] {
        if (page == AutoPage)
            showMultiEventList(multiEventGridShown());
        // A grid's clash and waiting marks left while its tab was behind.
        if (page == AutoPage || page == ManualPage)
            highlighter->checkWhenShown(page == AutoPage ? GridHighlighter::Which::Automatic
                                                         : GridHighlighter::Which::Manual);
        tellStale(page);
        if (page == ManualPage) {
            fillSelectionList();
            showManualSelection(true);
        } else {
            showManualSelection(false);
        }
        closeSavedSchedules();
        updatePlayedMarks();
        doingMulti_ = autoTab->multiEventBox->isChecked();
        showMultiEventLists(doingMulti_);
    });
}

QWidget* ScheduleWindow::keyboardHome() {
    return tabs->tabBar();
}

bool ScheduleWindow::startAgain() {
    // The schedules cleared with the draws, or the saved schedule shown gone
    // meanwhile (a clearing may have gone back to sch before it failed): sch
    // is shown, read again. Events without matches listed or not, or a
    // reading that failed since the window was shown: the lists are built
    // again with the start-up.
    if (loaded_ && showingSaved_ && app_.session.scheduleTable == QLatin1String("sch"))
        showCurrentAfresh();
    else
        startUp();
    return loaded_;
}

bool ScheduleWindow::holdsParts() {
    // Not in front in a window that could not read what it shows (it
    // starts up again when the director next arrives), nor while he
    // chooses events or priorities over the figures (they follow when the
    // panel closes).
    return (!loaded_ && !refreshingOnArrival()) || setup->choosing();
}

void ScheduleWindow::arrived(WinId /*from*/) {
    // The list of matches to place by hand shows where its tab does.
    if (loaded_)
        editor->showSelection(tabs->currentIndex() == ManualPage);
}

void ScheduleWindow::showCurrentAfresh() {
    if (showingSaved_) {
        showingSaved_ = false;
        enableForSchedule(true);
    }
    startUp();
}

void ScheduleWindow::onNavBarPressed(int index) {
    // The next window loads and arrives through guarded steps of its own:
    // no transaction holds the switch, and what fails beside them is told.
    app_.guardHandler(QStringLiteral("PreShed Command1 Click Routine."), [&] {
        showManualSelection(false);
        Navigation::act(app_, WinId::PreShed, index);
    });
}

// ---------------------------------------------------------------------------
// The compile

void ScheduleWindow::showMultiEventList(bool shown) {
    if (!shown && !autoTab->hasMultiEventPanel())
        return;
    MultiEventPanel* panel = autoTab->multiEventPanel();
    panel->setGeometry(autoTab->grid->geometry());
    panel->setVisible(shown);
    if (shown)
        panel->raise();
}

void ScheduleWindow::startProgress() {
    QProgressBar* bar = autoTab->progress;
    bar->setRange(0, std::max(2 * app_.session.settings().eventCount(), 1));
    bar->setValue(0);
    bar->show();
}

ScheduleCompile::Settings ScheduleWindow::compileSettings() {
    ScheduleCompile::Settings s;
    const Estimate::Result& estimate = setup->estimate();
    s.sizing.list = setup->schedulingList();
    s.sizing.eventCount = app_.session.settings().eventCount();
    s.sizing.courts = setup->courtsToUse();
    s.sizing.timePerCourt = estimate.timePerCourt;
    s.sizing.matchMinutes = estimate.matchMinutes;
    s.sizing.averageMinutes = estimate.averageMinutes;
    s.sizing.dayStart = setup->dayStartBox->value();
    s.sizing.dayFinish = setup->dayFinishBox->value();
    s.gapRr = gapRr_;
    s.gapKo = gapKo_;
    s.oneCourt = setup->oneCourtBox->isChecked();
    s.oneSheetPerCourt = setup->oneSheetPerCourtBox->isChecked();
    s.separateMulti = autoTab->separateBox->isChecked();
    for (size_t k = 0; k < s.categories.size(); ++k) {
        const Qt::CheckState state = setup->categoryBoxes[k]->checkState();
        s.categories[k] = state == Qt::Checked ? 1 : (state == Qt::PartiallyChecked ? 2 : 0);
    }
    s.figures = {QString::number(s.sizing.dayStart),
                 QString::number(s.sizing.dayFinish),
                 setup->courtsList->currentText(),
                 setup->menBox->text(),
                 setup->womenBox->text(),
                 setup->allPlayersBox->text(),
                 setup->roundRobinBox->text(),
                 setup->knockoutBox->text(),
                 setup->totalBox->text(),
                 setup->averageBox->text(),
                 setup->totalTimeBox->text(),
                 setup->perCourtBox->text()};
    s.lastFilledRow = lastFilledRow_;
    QProgressBar* bar = autoTab->progress;
    auto paced = std::make_shared<PacedProgress>(bar);
    s.progress = [bar, paced](int value) { paced->setValue(std::min(value, bar->maximum())); };
    return s;
}

void ScheduleWindow::onCompileClicked() {
    if (showingSaved_ || multiShown_)
        return;
    Dialogs& dialogs = app_.dialogs();
    if (setup->courtsToUse() <= 0) {
        dialogs.message(QStringLiteral("No Courts"),
                        QStringLiteral("There are no courts to schedule the matches on.\nThe "
                                       "number of courts is set in the set-up window."),
                        Dialogs::Buttons::Ok);
        return;
    }
    // Matches beyond what the time slots hold are told before the question.
    if (const QString warning = Estimate::leftOverWarning(setup->estimate()); !warning.isEmpty())
        dialogs.message(QStringLiteral("Too Many Matches"), warning, Dialogs::Buttons::Ok,
                        Dialogs::Icon::Exclamation);
    // Asked only where a schedule stands to be replaced.
    if (ScheduleCompile::replacesMatches(app_.session.schedule()) &&
        dialogs.askBeforeLoss(
            QStringLiteral("New Schedule"),
            LossQuestion::text(
                QStringLiteral("Are you sure, this will delete all scheduled matches and, "
                               "matches played will not be inserted.\nAll un played "
                               "matches will be re scheduled. Press OK to continue.\nPress "
                               "Cancel to exit without changing the schedule."),
                app_.session.dbFile,
                QStringLiteral("It clears the automatic schedule, matches moved by hand "
                               "included; the manual schedule and the saved schedules stay.")),
            Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    if (autoTab->separateBox->isChecked()) {
        showMultiEventList(true);
        MultiEventPlayers::Listing listing;
        step(QStringLiteral("PreShed DoMultiPlayers  Routine."), [&] {
            const Session& s = app_.session;
            listing = MultiEventPlayers::list(s.players(), s.entryFees(), s.events(),
                                              app_.session.settings().eventCount(),
                                              setup->selection().selected, setup->eventTable());
        });
        autoTab->multiEventPanel()->showRows(listing.rows);
        if (listing.rows.empty()) {
            dialogs.message(QStringLiteral("No Multible entries"),
                            QStringLiteral("There were no players entered in more than one "
                                           "event\nof the scheduled matches.\nThe original "
                                           "scheduling order will be done."),
                            Dialogs::Buttons::Ok);
            showMultiEventList(false);
            plainCompile();
        } else {
            multiListing_ = std::move(listing);
            multiShown_ = true;
            autoTab->multiEventPanel()->takeKeyboard();
        }
    } else {
        plainCompile();
    }
    closeSavedSchedules();
}

void ScheduleWindow::plainCompile() {
    startProgress();
    ScheduleCompile::Outcome outcome;
    const bool done = act(QStringLiteral("PreShed PushButton1 Click  Routine."), [&] {
        outcome = ScheduleCompile::compile(app_.session, compileSettings());
    });
    if (done)
        finishCompile(outcome);
    PacedProgress::setQuietly(autoTab->progress, 0);
    autoStale_ = false;
    multiShown_ = false;
}

void ScheduleWindow::onCloseAndCompileClicked() {
    if (!multiShown_)
        return;
    startProgress();
    ScheduleCompile::Outcome outcome;
    const bool done = act(QStringLiteral("PreShed C1 Click  Routine."), [&] {
        // The list's events are placed in the scheduling list's order with
        // the others, every player kept apart from his other matches; the
        // set-up option gives them a rest gap of one.
        ScheduleCompile::Settings settings = compileSettings();
        if (app_.session.settings().allowed(TournamentSettings::OneGapForMultiEventPlayers))
            settings.gapOfOne = MultiEventPlayers::eventsAndSheets(multiListing_.rows);
        outcome = ScheduleCompile::compile(app_.session, settings);
    });
    multiShown_ = false;
    showMultiEventList(false);
    if (done)
        finishCompile(outcome);
    PacedProgress::setQuietly(autoTab->progress, 0);
    autoStale_ = false;
}

void ScheduleWindow::onCancelCompileClicked() {
    multiShown_ = false;
    showMultiEventList(false);
    autoStale_ = false;
}

void ScheduleWindow::finishCompile(const ScheduleCompile::Outcome& outcome) {
    for (const Notice& n : outcome.notices)
        app_.dialogs().detailedMessage(n.title, n.text, n.details, Dialogs::Buttons::Ok);
    step(QStringLiteral("PreShed Grid_ds  Routine."), [&] { showGrids(); });
    setup->daysBox->setText(outcome.days);
    setup->finishBox->setText(outcome.lastFinish);
    setup->extraSlotsLabel->setVisible(outcome.extraSlots);
    reapplyHighlight();
}

// ---------------------------------------------------------------------------
// The manual grid and the one-court order

// ---------------------------------------------------------------------------
// The grids' highlight, checks and editing

ManualSelectionDialog* ScheduleWindow::manualSelection() {
    if (!manualSelection_) {
        // On the manual tab beside its grid, after the grid in Tab's order.
        manualSelection_ = new ManualSelectionDialog(manualTab);
        manualSelection_->hide();
        manualTab->holdBesideGrid(manualSelection_, manualSelection_->list);
        // The drop reads the schedule before it places: under the guard.
        connect(manualSelection_, &ManualSelectionDialog::dropped, editor,
                [this](int pickRow, int pickColumn, const QPoint& at) {
                    app_.guardHandler(QStringLiteral("manselect VSGridMS MouseUp Routine."),
                                      [&] { editor->onListDropped(pickRow, pickColumn, at); });
                });
        // Enter places the list's current match in the grid's current cell,
        // as a drop there does.
        connect(manualSelection_, &ManualSelectionDialog::placeAsked, editor,
                [this](int pickRow, int pickColumn) {
                    app_.guardHandler(QStringLiteral("manselect VSGridMS MouseUp Routine."),
                                      [&] { editor->onListEntered(pickRow, pickColumn); });
                });
        // Escape in the list hides it as "Hide Selection" does; the keyboard
        // goes back to the grid it came from.
        connect(manualSelection_, &ManualSelectionDialog::hideAsked, editor, [this] {
            manualTab->grid->setFocus(Qt::OtherFocusReason);
            editor->showSelection(false);
        });
    }
    return manualSelection_;
}

void ScheduleWindow::wireGridHandlers() {
    using Which = GridHighlighter::Which;
    connect(autoTab->highlightList, &QComboBox::activated, this, [this] {
        act(QStringLiteral("PreShed C1_Click  Routine."),
            [&] { highlighter->onPicked(Which::Automatic, false); });
    });
    connect(manualTab->highlightList, &QComboBox::activated, this, [this] {
        act(QStringLiteral("PreShed C2_Click  Routine."),
            [&] { highlighter->onPicked(Which::Manual, false); });
    });
    connect(autoTab->multiHighlightList, &QComboBox::activated, this, [this] {
        act(QStringLiteral("PreShed C5 Close  Routine."),
            [&] { highlighter->onPicked(Which::Automatic, true); });
    });
    connect(manualTab->multiHighlightList, &QComboBox::activated, this, [this] {
        act(QStringLiteral("PreShed C6 Close  Routine."),
            [&] { highlighter->onPicked(Which::Manual, true); });
    });
    // The grids' handlers read the schedule before they act through actions
    // of their own: each runs whole under the window's guard.
    const auto guarded = [this](const QString& routine, const std::function<void()>& body) {
        app_.guardHandler(routine, body);
    };
    connect(manualTab->eventChoice, &QComboBox::activated, editor, [this, guarded] {
        guarded(QStringLiteral("PreShed C3_Click  Routine."), [&] { editor->onEventChosen(); });
    });
    for (const bool manual : {false, true}) {
        ScheduleGrid* grid = manual ? manualTab->grid : autoTab->grid;
        const QString name = manual ? QStringLiteral("VSGridM") : QStringLiteral("VSGrid");
        const auto routine = [name](const char* event) {
            return QStringLiteral("PreShed %1 %2 Routine.").arg(name, QLatin1String(event));
        };
        connect(grid, &ScheduleGrid::pressed, editor,
                [this, guarded, routine, manual](Qt::MouseButton b, ScheduleGrid::Spot at) {
                    guarded(routine("MouseDown"), [&] { editor->onPressed(manual, b, at); });
                });
        connect(grid, &ScheduleGrid::released, editor,
                [this, guarded, routine, manual](Qt::MouseButton b, ScheduleGrid::Spot at) {
                    guarded(routine("MouseUp"), [&] { editor->onReleased(manual, b, at); });
                });
        connect(grid, &ScheduleGrid::hovered, editor,
                [this, guarded, routine, manual](Qt::MouseButtons buttons, ScheduleGrid::Spot at) {
                    // The automatic grid's tooltip stays during a drag.
                    if (!manual && buttons != Qt::NoButton)
                        return;
                    guarded(routine("MouseMove"), [&] { editor->onHovered(manual, at); });
                });
        connect(grid, &ScheduleGrid::clicked, editor, [this, guarded, routine, manual] {
            guarded(routine("MouseUp"), [&] { editor->onClicked(manual); });
        });
        connect(grid, &ScheduleGrid::doubleClicked, editor,
                [this, guarded, routine, manual](ScheduleGrid::Spot at) {
                    guarded(routine("DblClick"), [&] { editor->onDoubleClicked(manual, at); });
                });
        QPushButton* played = manual ? manualTab->playedButton : autoTab->playedButton;
        connect(played, &QPushButton::clicked, editor, [this, guarded, manual] {
            guarded(manual ? QStringLiteral("PreShed P3 Click  Routine.")
                           : QStringLiteral("PreShed HidePlayeda Routine."),
                    [&] { editor->onPlayedButtonClicked(manual); });
        });
    }
    connect(manualTab->selectionButton, &QPushButton::clicked, editor, [this, guarded] {
        guarded(QStringLiteral("PreShed P3 Click  Routine."),
                [&] { editor->onSelectionButtonClicked(); });
    });
    connect(manualTab->clearButton, &QPushButton::clicked, editor, [this, guarded] {
        guarded(QStringLiteral("PreShed ClearMan Click  Routine."),
                [&] { editor->onClearClicked(); });
    });
    connect(&editor->detailsTimer, &QTimer::timeout, this, &ScheduleWindow::hideDetails);
}

void ScheduleWindow::reapplyHighlight() {
    highlighter->reapply(GridHighlighter::Which::Automatic);
}

void ScheduleWindow::checkPlayers() {
    highlighter->checkPlayers();
}

void ScheduleWindow::fillEventChoice() {
    step(QStringLiteral("PreShed FillC3  Routine."), [&] { editor->fillEventChoice(); });
}

void ScheduleWindow::fillSelectionList() {
    app_.quietly([&] { editor->fillSelectionList(); });
}

void ScheduleWindow::showManualSelection(bool shown) {
    editor->showSelection(shown);
}

void ScheduleWindow::keepSelectionOffPrint(bool printing) {
    if (!manualSelection_)
        return;
    if (printing) {
        selectionUnderPrint_ = selectionUnderPrint_ || manualSelection_->isVisible();
        manualSelection_->hide();
        return;
    }
    // Back as it was, where the manual tab still shows it.
    if (std::exchange(selectionUnderPrint_, false) && tabs->currentIndex() == ManualPage &&
        manualTab->selectionShown())
        manualSelection_->show();
}

void ScheduleWindow::updatePlayedMarks() {
    // Nothing to mark while neither the schedule nor the draws have changed
    // since the marks were last brought up to date (the window's load and
    // its arrival, one after the other, read every cell of both grids).
    if (!playedMarksFrom_.changed())
        return;
    editor->updatePlayedMarks();
    playedMarksFrom_.markRead();
}

void ScheduleWindow::setUpManualGrid(int rows) {
    ManualGrid::setUp(app_.session.schedule(), rows, setup->dayStartBox->value(),
                      setup->dayFinishBox->value(), setup->estimate().averageMinutes);
    curManualRows_ = rows;
}

bool ScheduleWindow::confirmClearSchedules(const QString& whatGoes) {
    return app_.dialogs().askBeforeLoss(
               QStringLiteral("Clear Schedules"),
               LossQuestion::text(
                   QStringLiteral("Are you sure, this will delete all scheduled matches, any "
                                  "matches played will not be available.\nAll Matches will have "
                                  "to be reinserted into time slots, Press OK to continue.\nPress "
                                  "Cancel to exit without changing any schedules."),
                   app_.session.dbFile, whatGoes),
               Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}

void ScheduleWindow::onManualRowsChanged(int rows) {
    if (ignoreEvents_ || showingSaved_ || rows == curManualRows_)
        return;
    Table& sch = app_.session.schedule();
    // The matches placed by hand go only when the user says so.
    if (ManualGrid::holdsMatches(sch) &&
        !confirmClearSchedules(QStringLiteral("It clears the manual schedule; the automatic "
                                              "schedule and the saved schedules stay."))) {
        manualTab->showManualRows(curManualRows_);
        return;
    }
    if (!act(QStringLiteral("PreShed ManRows Change  Routine."), [&] {
            sch.set(ScheduleSettings::ManualRowsRecord, SC::ManualRows, rows);
            setUpManualGrid(rows);
        }))
        return;
    step(QStringLiteral("PreShed Grid_ds  Routine."), [&] { showGrids(); });
    fillSelectionList();
}

void ScheduleWindow::fillOneCourtOrder() {
    setup->clearSchedulingOrder();
    const ScheduleSettings::PriorityOrder order = OneCourtOrder::order(setup->schedulingList());
    OneCourtOrder::store(app_.session.schedule(), order);
    setup->priorities().order = order;
}
