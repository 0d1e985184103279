#include "app/MainWindow.h"
#include "platform/Units.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/courts/IndicatorColoursPanel.h"
#include "windows/courts/LayoutEditDialog.h"
#include "windows/courts/TabNamesPanel.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/ResultPanel.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace TestSupport;

// Every window of the program shown in the frame at its normal size, as a
// director first meets it on a tournament with a few events, players, draws
// and courts: on every page of every tab, and with the panels a user opens
// over it, no visible button or label (nor a group box's title) lies over
// another. A test that clicks a covered button directly would not notice:
// the click reaches it all the same.
class TestControlsOverlap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theCheckSeesWhatCovers();
    void noControlCoversAnother_data();
    void noControlCoversAnother();
    void theSchedulePanelsHideNothingTheyServe();

private:
    void start();
    // Shows the window in the frame as its bar button does.
    QWidget* enter(WinId id);
    // Checks the window as it stands, on every page of each of its tabs.
    void checkEveryPage(QWidget* window, const QString& state);
    // Checks the window as it stands: a panel opened on its page.
    void checkAsShown(QWidget* window, const QString& state);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    QStringList faults_;
};

namespace {

constexpr int MensSingles = 1, WomensRoundRobin = 2, MixedKnockout = 3;

// A button, a label or a group box's title as the user sees it: its place
// in the window, inside everything that holds it.
struct Shown {
    const QWidget* widget = nullptr;
    QRect rect;
    bool title = false; // the group box's title, not the box
    // The part not hidden under a panel, list or box stacked over it (a box
    // opened over the window covers what lies under it as a whole).
    QRegion visible;
};

QString describe(const Shown& s) {
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(s.widget))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(s.widget))
        text = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(s.widget))
        text = g->title();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1%2 \"%3\" (%4,%5 %6x%7)")
        .arg(QString::fromLatin1(s.widget->metaObject()->className()),
             s.title ? QStringLiteral(" title") : QString(), text.left(40))
        .arg(s.rect.x())
        .arg(s.rect.y())
        .arg(s.rect.width())
        .arg(s.rect.height());
}

// The widget's rectangle in the window, cut to what its holders show.
QRect inWindow(const QWidget* w, const QWidget* window, QRect rect) {
    rect.translate(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        rect &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return rect & window->rect();
}

// Whether `over` is stacked above `under` in the window: the later of the
// two children of their nearest common holder paints last.
bool stackedAbove(const QWidget* over, const QWidget* under) {
    QList<const QWidget*> chain;
    for (const QWidget* w = under; w; w = w->parentWidget())
        chain << w;
    const QWidget* overChild = over;
    for (const QWidget* w = over->parentWidget(); w; w = w->parentWidget()) {
        const auto at = chain.indexOf(w);
        if (at < 0) {
            overChild = w;
            continue;
        }
        if (at == 0)
            return false; // `under` holds `over`
        const QWidget* underChild = chain[at - 1];
        const QObjectList children = w->children();
        return children.indexOf(const_cast<QWidget*>(overChild)) >
               children.indexOf(const_cast<QWidget*>(underChild));
    }
    return false;
}

// A widget that hides what lies under it: a panel with its own back colour,
// a list or grid, a text box.
bool opaque(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(w) ||
           w->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Controls that are the inner parts of another (a tab bar's arrows, a spin
// box's buttons) are the holder's business.
bool innerPart(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) ||
            (qobject_cast<const QAbstractScrollArea*>(p) && w->parentWidget() == p))
            return true;
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A label with neither text nor picture: a band of colour or a place kept
// for a text; there is nothing on it to cover.
bool blank(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->text().isEmpty() && l->pixmap().isNull() && !l->movie();
}

std::vector<Shown> shownControls(const QWidget* window) {
    std::vector<Shown> all;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->window() != window->window() || innerPart(w, window))
            continue;
        if (qobject_cast<const QAbstractButton*>(w) ||
            (qobject_cast<const QLabel*>(w) && !blank(w))) {
            all.push_back({w, inWindow(w, window, w->rect()), false, {}});
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxLabel;
            if (g->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, g);
            if (g->isCheckable())
                title |= g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                    QStyle::SC_GroupBoxCheckBox, g);
            all.push_back({w, inWindow(w, window, title), true, {}});
        }
    }
    // What a panel stacked over it hides is not seen.
    std::vector<Shown> seen;
    for (Shown& s : all) {
        if (s.rect.isEmpty())
            continue;
        s.visible = QRegion(s.rect);
        for (const QWidget* p : widgets) {
            if (p == s.widget || !p->isVisibleTo(window) || !opaque(p) ||
                qobject_cast<const QAbstractButton*>(p) ||
                (qobject_cast<const QLabel*>(p) && !blank(p)) || p->isAncestorOf(s.widget) ||
                s.widget->isAncestorOf(p) || p->window() != window->window())
                continue;
            const QRect over = inWindow(p, window, p->rect());
            if (over.intersects(s.rect) && stackedAbove(p, s.widget))
                s.visible -= over;
        }
        if (!s.visible.isEmpty())
            seen.push_back(s);
    }
    return seen;
}

// Whether nothing lies over any part of the control.
bool wholeInView(const QWidget* window, const QWidget* control) {
    for (const Shown& s : shownControls(window))
        if (s.widget == control && !s.title)
            return s.visible == QRegion(s.rect) &&
                   s.rect == inWindow(control, window, control->rect());
    return false;
}

// The pairs that lie over one another by more than a pixel's rounding.
QStringList overlaps(const QWidget* window) {
    const std::vector<Shown> seen = shownControls(window);
    QStringList out;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Shown& a = seen[i];
            const Shown& b = seen[j];
            // A control and what it holds (a label on a button), and a group
            // box's title and the box's other contents, except where the
            // contents reach over the title.
            if (a.widget->isAncestorOf(b.widget) && !a.title)
                continue;
            if (b.widget->isAncestorOf(a.widget) && !b.title)
                continue;
            if (a.widget == b.widget)
                continue;
            const QRect both = (a.visible & b.visible).boundingRect();
            if (both.width() > 1 && both.height() > 1)
                out << describe(a) + QStringLiteral(" and ") + describe(b);
        }
    return out;
}

// Shows the page of the tab that holds the widget.
void showPageOf(QTabWidget* tabs, const QWidget* w) {
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page) == w || tabs->widget(page)->isAncestorOf(w))
            tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
}

QString pageName(const QTabWidget* tabs) {
    return tabs->tabText(tabs->currentIndex()).left(30);
}

} // namespace

// Four men on a knock-out draw of eight lines, four women on a round-robin
// sheet and one entered late, the eight in pairs entered in a mixed event
// not yet drawn, everyone checked in and on the mailing list; two courts and
// an empty pane on the courts' first tab.
void TestControlsOverlap::init() {
    faults_.clear();
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1},
                       {WomensRoundRobin, "Womens RR", 1, 0},
                       {MixedKnockout, "Mixed Doubles", 4, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple",
                                 {MensSingles, MixedKnockout}, 0, n + 4));
    for (int n = 5; n <= 8; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Multiple",
                                 {WomensRoundRobin, MixedKnockout}, 0, n - 4));
    // A woman entered late, on no sheet yet.
    people.push_back(entrant(9, "Woman9", "Bea", "", 1, "Multiple", {WomensRoundRobin}));
    for (PlayerSpec& p : people) {
        p.more.push_back({PD::CheckedIn, 1});
        p.more.push_back({PD::MailingList, 1});
    }
    addPlayers(app, people);
    {
        using namespace DrawFixtures;
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, MensSingles, 8, 0, 4);
        for (int n = 1; n <= 4; ++n)
            putKoBox(events, MensSingles, 8, 8 * (n - 1), {QStringLiteral("Man%1  Al").arg(n), n});
        events.set(Rows::koBlockRow(MensSingles), EV::KoToPlay, 3);
        for (int p = 1; p <= 4; ++p)
            putRrEntry(events, WomensRoundRobin, 1, p,
                       {QStringLiteral("Woman%1  Bea").arg(p + 4), p + 4});
        makeRrSheet(events, WomensRoundRobin, 1, 4, 0);
        events.set(Rows::rrSheetRow(WomensRoundRobin, 1), EV::RrEventToPlay, 6);
        tx.commit();
    }
    layOutCourts(app, {{{1}, {2}, {0, "", 0, false}}});
}

void TestControlsOverlap::cleanup() {
    frame_.reset();
    fx_.reset();
}

void TestControlsOverlap::start() {
    // At the frame's designed size, as on a screen that holds it.
    startFrame(*fx_, frame_);
}

QWidget* TestControlsOverlap::enter(WinId id) {
    fx_->app->windows().enter(id, WinId::Player);
    QCoreApplication::processEvents();
    return fx_->app->windows().loaded(id);
}

void TestControlsOverlap::checkAsShown(QWidget* window, const QString& state) {
    QCoreApplication::processEvents();
    for (const QString& o : overlaps(window))
        faults_ << state + QStringLiteral(": ") + o;
}

void TestControlsOverlap::checkEveryPage(QWidget* window, const QString& state) {
    checkAsShown(window, state);
    // Each tab's pages in turn, a tab inside a page shown on its page.
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    for (QTabWidget* t : tabs) {
        const int was = t->currentIndex();
        for (int page = 0; page < t->count(); ++page) {
            if (page == was || !t->isTabEnabled(page))
                continue;
            t->setCurrentIndex(page);
            QCoreApplication::processEvents();
            if (!t->isVisibleTo(window))
                continue;
            for (const QString& o : overlaps(window))
                faults_ << state + QStringLiteral(", page \"") + pageName(t) +
                               QStringLiteral("\": ") + o;
        }
        t->setCurrentIndex(was);
        QCoreApplication::processEvents();
    }
}

// The check itself on a window made for it: a button over a label, a check
// box over a group box's title, a label under a box opened over it (not a
// fault: the box covers it as a whole), and controls side by side.
void TestControlsOverlap::theCheckSeesWhatCovers() {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("p Means Played"), &window);
    label->setGeometry(10, 10, 100, 20);
    auto* print = new QPushButton(QStringLiteral("PRINT"), &window);
    print->setGeometry(60, 8, 54, 25);
    auto* beside = new QPushButton(QStringLiteral("CLEAR"), &window);
    beside->setGeometry(114, 8, 60, 25);
    auto* frame = new QGroupBox(QStringLiteral("Sort On"), &window);
    frame->setGeometry(10, 50, 200, 80);
    auto* box = new QCheckBox(QStringLiteral("Player"), frame);
    box->setGeometry(4, 0, 80, 20);
    auto* under = new QLabel(QStringLiteral("Under the box"), &window);
    under->setGeometry(10, 150, 120, 20);
    auto* panel = new QFrame(&window);
    panel->setAutoFillBackground(true);
    panel->setGeometry(60, 140, 200, 100);
    auto* onPanel = new QPushButton(QStringLiteral("OK"), panel);
    onPanel->setGeometry(0, 5, 60, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList found = overlaps(&window);
    QCOMPARE(found.size(), 2);
    auto foundPair = [&](const QString& a, const QString& b) {
        return std::any_of(found.begin(), found.end(),
                           [&](const QString& f) { return f.contains(a) && f.contains(b); });
    };
    QVERIFY(foundPair(QStringLiteral("QLabel \"p Means Played\""),
                      QStringLiteral("QPushButton \"PRINT\"")));
    QVERIFY(foundPair(QStringLiteral("QGroupBox title \"Sort On\""),
                      QStringLiteral("QCheckBox \"Player\"")));
    // Moved clear of each other, nothing is found.
    print->move(114, 8);
    beside->move(170, 8);
    box->move(4, 30);
    QVERIFY2(overlaps(&window).isEmpty(), qPrintable(overlaps(&window).join('\n')));
}

void TestControlsOverlap::noControlCoversAnother_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("player") << int(WinId::Player);
    QTest::newRow("lists") << int(WinId::Report);
    QTest::newRow("draws") << int(WinId::Draws);
    QTest::newRow("times") << int(WinId::Times);
    QTest::newRow("courts") << int(WinId::Courts);
    QTest::newRow("setup") << int(WinId::Setup);
    QTest::newRow("schedule") << int(WinId::PreShed);
    QTest::newRow("all-events board") << int(WinId::Board);
}

void TestControlsOverlap::noControlCoversAnother() {
    QFETCH(int, window);
    const auto id = static_cast<WinId>(window);
    start();
    QWidget* w = enter(id);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // A window entered loads again; its controls ignore clicks until the load
    // is done, as they do for a person.
    QTRY_VERIFY(!fx_->app->shared.loading);
    // At the frame's normal size.
    QCOMPARE(frame_->size(), QSize(Units::twipsToPixels(20490), Units::twipsToPixels(10950)));
    checkEveryPage(w, QStringLiteral("as opened"));
    // The panels and modes a user meets in the window, each opened as the
    // user opens it and closed again.
    auto click = [](QAbstractButton* b) {
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    switch (id) {
    case WinId::Player: {
        auto* p = static_cast<PlayerWindow*>(w);

        click(p->checkIn->resetAndClearButton);
        QVERIFY(p->clearingPanel()->isVisible());
        checkAsShown(w, QStringLiteral("the day's clearing panel"));
        click(p->clearingPanel()->buttons[ClearingPanel::ExitButton]);
        click(p->details->addClubButton);
        QVERIFY(p->details->addClubFrame->isVisible());
        checkAsShown(w, QStringLiteral("adding a club"));
        click(p->details->addClubCancelButton);
        break;
    }
    case WinId::Setup: {
        auto* setup = static_cast<SetupWindow*>(w);
        showPageOf(setup->tabs, setup->clubPanel);
        click(setup->clubPanel->addCountryButton);
        QVERIFY(setup->clubPanel->nameEntryBox->isVisible());
        checkAsShown(w, QStringLiteral("adding a country"));
        click(setup->clubPanel->nameEntryCancelButton);
        showPageOf(setup->tabs, setup->eventsPanel);
        click(setup->eventsPanel->eventsListButton);
        QVERIFY(setup->eventsListPreview->isVisible());
        checkAsShown(w, QStringLiteral("the events list's preview"));
        click(setup->eventsListPreview->cancelAndCloseButton);
        showPageOf(setup->tabs, setup->databasePanel);
        click(setup->databasePanel->previewLabelsButton);
        QVERIFY(setup->labelsPreview->isVisible());
        checkAsShown(w, QStringLiteral("the labels' preview"));
        click(setup->labelsPreview->cancelAndCloseButton);
        break;
    }
    case WinId::Draws: {
        auto* draws = static_cast<DrawsWindow*>(w);
        // The knock-out sheet: a match called to a court, then its result.
        showEvent(*draws, MensSingles);
        KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
        MenuAnswers answers;
        answerMenu(*draws->matchBoxes->callMenu, answers, &CallMenu::nextAction);
        // The box of the match's winner, for the match of the first two.
        QTest::mouseClick(sheet, Qt::RightButton, {}, sheet->box(400)->rect.center());
        QCOMPARE(answers.raised, 1);
        QVERIFY(draws->matchBoxes->callPanel->isVisible());
        checkAsShown(w, QStringLiteral("the call panel"));
        click(draws->matchBoxes->callPanel->cancelButton);
        QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->box(400)->rect.center());
        QCoreApplication::processEvents();
        QVERIFY(draws->matchBoxes->resultPanel->isVisible());
        checkAsShown(w, QStringLiteral("the result panel"));
        click(draws->matchBoxes->resultPanel->cancelButton);
        click(draws->drawArea->showInformationButton);
        checkAsShown(w, QStringLiteral("the knock-out information"));
        click(draws->drawArea->hideInformationButton);
        click(draws->summaryPanel->setupDrawButton);
        QVERIFY(draws->setupPanel->isVisible());
        checkAsShown(w, QStringLiteral("the draw set-up panel"));
        click(draws->setupPanel->cancelButton);
        click(draws->chooserPanel->individualEventsButton);
        checkAsShown(w, QStringLiteral("the single events grid"));
        click(draws->chooserPanel->individualEventsButton);
        click(draws->finderPanel->previewButton);
        QVERIFY(draws->previewFrame->isVisible());
        checkAsShown(w, QStringLiteral("the finder's preview"));
        click(draws->previewFrame->closeButton);
        // The round-robin sheet and its add and delete panels.
        showEvent(*draws, WomensRoundRobin);
        checkAsShown(w, QStringLiteral("a round-robin sheet"));
        click(draws->drawArea->sheet(1)->buttons->addEntryButton);
        QVERIFY(draws->addPanel->isVisible());
        checkAsShown(w, QStringLiteral("the add panel"));
        click(draws->addPanel->cancelButton);
        click(draws->drawArea->sheet(1)->buttons->deleteEntryButton);
        QVERIFY(draws->deletePanel->isVisible());
        checkAsShown(w, QStringLiteral("the delete panel"));
        click(draws->deletePanel->cancelButton);
        break;
    }
    case WinId::Courts: {
        auto* courts = static_cast<CourtsWindow*>(w);
        click(courts->layoutButton);
        QVERIFY(courts->isEditing());
        checkAsShown(w, QStringLiteral("editing the layout"));
        click(courts->tabNamesButton);
        QVERIFY(courts->dialog && courts->dialog->isVisible());
        checkAsShown(courts->dialog, QStringLiteral("the tab names"));
        // Cancel ends the editing, and the window is built again.
        click(courts->dialog->tabNamesPanel->cancelButton);
        courts = static_cast<CourtsWindow*>(enter(WinId::Courts));
        QVERIFY(courts && !courts->isEditing());
        click(courts->layoutButton);
        click(courts->coloursButton);
        QVERIFY(courts->dialog && courts->dialog->isVisible());
        checkAsShown(courts->dialog, QStringLiteral("the indicator colours"));
        click(courts->dialog->coloursPanel->cancelButton);
        break;
    }
    case WinId::PreShed: {
        auto* schedule = static_cast<ScheduleWindow*>(w);
        schedule->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
        click(schedule->setup->individualEventsButton);
        checkAsShown(w, QStringLiteral("the single events panel"));
        click(schedule->setup->individualEventsButton);
        click(schedule->setup->priorityButton);
        checkAsShown(w, QStringLiteral("the priority panel"));
        click(schedule->setup->priorityButton);
        schedule->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
        click(schedule->autoTab->selectScheduleButton);
        checkAsShown(w, QStringLiteral("the saved schedules"));
        // Beside the panel, the schedule shown can still be printed.
        QVERIFY(wholeInView(w, schedule->autoTab->printButton));
        click(schedule->autoTab->selectScheduleButton);
        schedule->autoTab->multiEventPanel()->show();
        checkAsShown(w, QStringLiteral("the players in several events"));
        schedule->autoTab->multiEventPanel()->hide();
        schedule->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
        QCoreApplication::processEvents();
        checkAsShown(schedule->manualSelection(), QStringLiteral("the list to place by hand"));
        for (QPushButton* print :
             {schedule->autoTab->printButton, schedule->manualTab->printButton}) {
            showPageOf(schedule->tabs, print);
            click(print);
            QVERIFY(schedule->printPanel()->isVisible());
            checkAsShown(w, QStringLiteral("the print panel"));
            click(schedule->printPanel()->cancelButton);
        }
        break;
    }
    default:
        break;
    }
    QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
}

namespace {
// Where the widget lies on the screen.
QRect onScreen(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}
} // namespace

// What opens over the schedule window leaves in sight what the director
// works with beside it: the saved schedules leave the compile's progress bar
// and the name of the schedule shown; the list of matches to place by hand
// leaves the tabs, the manual tab's controls and its grid in sight, and is
// not left over the print panel.
void TestControlsOverlap::theSchedulePanelsHideNothingTheyServe() {
    start();
    auto* schedule = static_cast<ScheduleWindow*>(enter(WinId::PreShed));
    QVERIFY(schedule);
    QTRY_VERIFY(!fx_->app->shared.loading);
    schedule->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    AutoScheduleTab* autoTab = schedule->autoTab;
    QTest::mouseClick(autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(schedule->savedSchedulesOpen());
    const QRect saved = onScreen(schedule->savedSchedules);
    for (QWidget* kept : std::initializer_list<QWidget*>{
             autoTab->progress, autoTab->scheduleName, autoTab->selectScheduleButton,
             autoTab->printButton, autoTab->compileButton})
        QVERIFY2(!saved.intersects(onScreen(kept)), kept->metaObject()->className());
    QTest::mouseClick(autoTab->selectScheduleButton, Qt::LeftButton);
    QVERIFY(!schedule->savedSchedulesOpen());

    schedule->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QCoreApplication::processEvents();
    ManualSelectionDialog* list = schedule->manualSelection();
    QVERIFY(list->isVisible());
    const QRect over = onScreen(list);
    QTabBar* tabs = schedule->tabs->tabBar();
    for (int t = 0; t < tabs->count(); ++t)
        QVERIFY2(!over.intersects(
                     QRect(tabs->mapToGlobal(tabs->tabRect(t).topLeft()), tabs->tabRect(t).size())),
                 qPrintable(tabs->tabText(t)));
    ManualScheduleTab* manual = schedule->manualTab;
    ScheduleGrid* grid = manual->grid;
    for (QWidget* w : manual->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (control && w->isVisible() && !grid->isAncestorOf(w) && !list->isAncestorOf(w))
            QVERIFY2(!over.intersects(onScreen(w)),
                     qPrintable(describe({w, w->rect(), false, QRegion(w->rect())})));
    }
    // The grid, the time slots down its first column among them.
    QVERIFY(!over.intersects(onScreen(grid)));
    const QRect times(grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(0), 0)),
                      QSize(grid->columnWidth(0), grid->viewport()->height()));
    QVERIFY(!times.isEmpty());
    QVERIFY(!over.intersects(times));

    // The print panel opened from the tab is not covered; closed, the list
    // is back where it was.
    QTest::mouseClick(manual->printButton, Qt::LeftButton);
    QVERIFY(schedule->printPanel()->isVisible());
    QVERIFY(!list->isVisible());
    QTest::mouseClick(schedule->printPanel()->cancelButton, Qt::LeftButton);
    QVERIFY(!schedule->printPanel()->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(onScreen(list), over);
    QCOMPARE(manual->selectionButton->text(), QStringLiteral("Hide Selection"));
}

CORVANE_TEST_MAIN(TestControlsOverlap)
#include "tst_controlsoverlap.moc"
