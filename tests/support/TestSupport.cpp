/*
 * Sets up the application under test on a throwaway tournament folder, brings up its windows, and
 * gives the tests ways to work those windows and read them back. A Fixture owns the App, and the
 * App holds the session, the clock, the printing and the window registry that the other functions
 * reach into. The loaders close the session before they bring a window up, then run by hand the
 * start-up steps that would otherwise wait for a timer. Checks made with QVERIFY end only the
 * helper they stand in, so a caller runs on after a failed one. Several functions that take an App
 * only pass its session on to a form that takes a Session.
 */
#include "support/TestSupport.h"
#include "support/CourtsAsStored.h"
#include "support/DrawFixtures.h"

#include "app/MainWindow.h"
#include "app/WindowFactories.h"
#include "platform/Database.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/AfterHandler.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/PagePreview.h"
#include "ui/WidgetColours.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBrush>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUuid>
#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>

namespace TestSupport {

// The app is made before the tournament because the tournament is created through the app's
// session and dated by its clock. With openSession false the last step is left out, for tests
// whose window or frame does its own start.
Fixture::Fixture(bool openSession) {
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder");
    makeApp();
    createTournament(app->session, dir.path(), app->clock.today());
    if (openSession)
        app->session.open();
}

void Fixture::makeApp() {
    app = std::make_unique<App>(dir.path(), &dialogs);
    registerWindows(app->windows());
    // Answers yes whatever the machine has, so that printing goes on to sendPages, which keeps the
    // pages for the test to look at.
    app->printing.printerInstalled = [] { return true; };
    app->printing.sendPages = [this](const PageDocument& doc) { printed.push_back(doc); };
    app->printing.pdfFolder = pdfFolder();
    app->printing.pdfFallbackFolder = QDir(dir.path()).filePath(QStringLiteral("Home"));
    app->openUrl = [this](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    // Each app made starts at this same moment, so a time that a test has set is gone after
    // restart(). The constructor reads today() from it for the new tournament.
    app->clock.set(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)));
}

// Starts the program again on the same file, with what was stored still in it. Without the reset,
// the assignment in makeApp() would build the new app while the old one was still alive.
void Fixture::restart() {
    // The windows go first, while the file they read is still open.
    app.reset();
    makeApp();
    // createTournament() is not run a second time, so the new session has to be given its file and
    // its layouts folder here before it can open.
    app->session.dbFile = dbPath();
    app->session.layoutDir = dir.path();
    app->session.open();
}

// The body runs before the members are destroyed, so the app is still there to close its session.
// The app must therefore not be null when a fixture ends.
Fixture::~Fixture() {
    app->session.close();
}

QString Fixture::pdfFolder() const {
    return QDir(dir.path()).filePath(QStringLiteral("Printouts"));
}

QString Fixture::dbPath() const {
    return dbPathIn(dir.path());
}

// Closes and opens the file under the same app, whose windows stay loaded. restart() is the one
// that replaces the app too.
void Fixture::reopen() {
    app->session.close();
    app->session.open();
}

std::vector<int> addPlayers(App& app, const std::vector<PlayerSpec>& players) {
    return addPlayers(app.session, players);
}

// Adds players 1 to count, all checked in but number `late`, and turns on the timed check-in. With
// count 3 and late 2, CheckedIn is 1, 0, 1. A `late` outside the range leaves nobody late. The
// caller's values come first in each player's list, before the two added here.
void addPlayersOneLate(App& app, int count, int late,
                       const std::vector<std::pair<int, QVariant>>& values) {
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= count; ++n) {
        // Padded to three digits so that names sort as their numbers do: Player002 comes before
        // Player010, where Player2 would come after Player10.
        PlayerSpec p{QStringLiteral("Player%1").arg(n, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Al"),
                     QString(),
                     0,
                     n,
                     values};
        p.more.push_back({PD::CheckedIn, n == late ? 0 : 1});
        p.more.push_back({PD::TimeAvailable, QStringLiteral("9:00:00 AM")});
        people.push_back(std::move(p));
    }
    addPlayers(app, people);
    QVERIFY(action(app.session, [&] {
        app.session.entryFees().set(Rows::optionRow(TournamentSettings::TimedCheckIn),
                                    EF::OptionFlag, 1);
    }));
}

int rowOfPlayer(App& app, int number) {
    return rowOfPlayer(app.session, number);
}

QVariant storedPlayerCell(const Fixture& fx, int number, int field) {
    return storedPlayerCell(fx.dbPath(), number, field);
}

PartnerFields storedPartners(const Fixture& fx, int number) {
    return storedPartners(fx.dbPath(), number);
}

void refuseChanges(App& app, int number, const QString& column) {
    refuseChanges(app.session, number, column);
}

void defineEvents(App& app, const std::vector<EventSpec>& events) {
    defineEvents(app.session, events);
}

void makeKnockoutDraw(App& app, int event, int sizeCode, int toPlay) {
    makeKnockoutDraw(app.session, event, sizeCode, toPlay);
}

void makeRoundRobinSheets(App& app, int event, const std::vector<std::vector<SheetEntry>>& sheets,
                          int toPlay) {
    makeRoundRobinSheets(app.session, event, sheets, toPlay);
}

// Enters four checked-in men and draws them against each other in one knock-out. The players are
// added before the transaction begins. The draw, its names and the count of matches are then
// written together and kept by the commit.
void fourMenOnAKnockout(App& app, int event) {
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n) {
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple", {event}));
        people.back().more.push_back({PD::CheckedIn, 1});
    }
    addPlayers(app, people);
    Table& events = app.session.events();
    TransactionGuard tx(app.session.db);
    DrawFixtures::makeKoDraw(events, event, 8, 0, 4);
    for (int n = 1; n <= 4; ++n)
        DrawFixtures::putKoBox(events, event, 8, 8 * (n - 1),
                               {QStringLiteral("Al  Man%1").arg(n), n});
    // Each match puts one player out, so four players need 4 - 1 = 3 matches to leave a winner.
    events.set(Rows::koBlockRow(event), EV::KoToPlay, 3);
    tx.commit();
}

void layOutCourts(App& app, const std::vector<std::vector<CourtPane>>& tabs) {
    layOutCourts(app.session, tabs);
}

void putOnCourt(App& app, int court, const CourtMatch& match) {
    putOnCourt(app.session, court, match);
}

void callNext(App& app, int court, const CourtMatch& match) {
    callNext(app.session, court, match);
}

// Stops short of the work that follows the first frame, for tests of that moment. The caller owns
// the window and the registry is handed a bare pointer to it. The window is built on the fixture's
// app, so it must go before the fixture does. Null when the load fails.
std::unique_ptr<PlayerWindow> loadPlayerWindowToItsFirstFrame(Fixture& fx) {
    fx.app->session.close();
    auto p = std::make_unique<PlayerWindow>(*fx.app);
    fx.app->windows().attach(WinId::Player, p.get());
    if (!p->load())
        return nullptr;
    return p;
}

std::unique_ptr<PlayerWindow> loadPlayerWindow(Fixture& fx) {
    std::unique_ptr<PlayerWindow> p = loadPlayerWindowToItsFirstFrame(fx);
    if (!p)
        return nullptr;
    // As the window does once its first frame is painted.
    p->loadWindowsBehind();
    // Work still waiting on the timer is done now, so the test need not turn the event loop for
    // it. When the timer is not running there is nothing to bring forward.
    if (p->recordFollowUpTimer.isActive())
        p->followUpRecord();
    return p;
}

// Brings up the player window through the registry, where loadPlayerWindow() makes one that the
// test owns. The caller must not delete the pointer it gets.
PlayerWindow* loadWindows(Fixture& fx) {
    fx.app->session.close();
    if (!fx.app->windows().show(WinId::Player))
        return nullptr;
    PlayerWindow* p = playerWindow(*fx.app);
    p->loadWindowsBehind();
    if (p->recordFollowUpTimer.isActive())
        p->followUpRecord();
    // Stopped so that its start-up pick cannot come in the middle of a test that turns the event
    // loop later.
    p->startupPickTimer.stop();
    return p;
}

// The cast is not checked at run time: it relies on the window held under this id being of this
// type. A null pointer stays null through it. The same goes for the other windows fetched this
// way.
PlayerWindow* playerWindow(App& app) {
    return static_cast<PlayerWindow*>(app.windows().loaded(WinId::Player));
}

SetupWindow* setupWindow(App& app) {
    return static_cast<SetupWindow*>(app.windows().loaded(WinId::Setup));
}

// The frame is handed back through a reference because QVERIFY leaves with a bare return, which
// needs a void function. After a failed check `frame` may hold a frame only partly started.
void startFrame(Fixture& fx, std::unique_ptr<MainWindow>& frame, QSize size) {
    App& app = *fx.app;
    app.session.close();
    frame = std::make_unique<MainWindow>(app);
    QVERIFY(frame->start());
    // The tests' screen is smaller than the frame's design, which starts
    // maximised on it: the frame takes the size asked, or its design's, as
    // on a screen that holds it.
    frame->setWindowState(Qt::WindowNoState);
    // A default QSize is not valid, so leaving the size out gives the design's.
    frame->resize(size.isValid() ? size : MainWindow::designSize());
    frame->show();
    // QApplication::focusWidget() gives nothing until a window of the program is active, and tests
    // that press keys where the keyboard is depend on it.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    PlayerWindow* player = frame->player();
    QVERIFY(player);
    // The draws window may come only after start() has returned. This check turns the event loop
    // while it waits, where a plain QVERIFY would look once.
    QTRY_VERIFY(app.windows().isLoaded(WinId::Draws));
    player->startupPickTimer.stop();
    QCoreApplication::processEvents();
}

bool fillsItsPage(const WindowStack& stack, const QWidget* window) {
    const QScrollArea* view = stack.pageOf(window);
    if (!view)
        return false;
    // The page fills the stack, its view all of it under the window's bar;
    // the view shows the window from under the band its bar was made in,
    // as large as its room, at least at its designed size.
    const QWidget* page = view->parentWidget();
    // The window sits higher than its view by the height of its bar, so the bar's band is scrolled
    // out of sight. A window without a bar has no band and sits at 0.
    const int band = NavBar::of(window) ? FormLayout::tw(NavBar::HeightTwips) : 0;
    // With a band of 40, a minimum height of 700 and a viewport 600 high, the window must be 700
    // high at y -40: the 660 shown are the larger of 600 and 700 - 40. With a viewport 800 high it
    // must be 840.
    const QSize shown = window->size() - QSize(0, band);
    return page->geometry() == stack.rect() &&
           view->geometry() == QRect(0, view->y(), page->width(), page->height() - view->y()) &&
           window->y() == -band &&
           shown == view->viewport()->size().expandedTo(window->minimumSize() - QSize(0, band));
}

// Starts the frame on a copy, so the test's changes never reach `file`. The fixture's own new
// database is removed first because QFile::copy does not overwrite.
void startFrameOnCopy(const QString& file, std::unique_ptr<Fixture>& fx,
                      std::unique_ptr<MainWindow>& frame) {
    fx = std::make_unique<Fixture>(false);
    QVERIFY(QFile::remove(fx->dbPath()));
    QVERIFY(QFile::copy(file, fx->dbPath()));
    startFrame(*fx, frame);
}

DrawsWindow* loadDrawsWindow(Fixture& fx) {
    if (!loadWindows(fx))
        return nullptr;
    return static_cast<DrawsWindow*>(fx.app->windows().get(WinId::Draws));
}

CourtsWindow* showCourtsWindow(App& app) {
    if (!app.windows().show(WinId::Courts))
        return nullptr;
    return courtsWindow(app);
}

CourtsWindow* courtsWindow(App& app) {
    return static_cast<CourtsWindow*>(app.windows().loaded(WinId::Courts));
}

// Parks the courts window and enters it again, then compares the texts of each box with those
// worked out afresh from the stored row. An empty list means they agree, which is why a missing
// window gives a line of its own.
QStringList courtsNotAsStored(App& app) {
    app.windows().park(WinId::Courts);
    app.windows().enter(WinId::Courts, WinId::Draws);
    CourtsWindow* w = courtsWindow(app);
    if (!w)
        return {QStringLiteral("no courts window")};
    const Session& s = app.session;
    const CourtNamesakes names =
        CalledPlayers::courtNamesakes(s.players(), s.events(), s.entryFees());
    QStringList wrong;
    for (int index = 1; index <= w->paneCount(); ++index) {
        const CourtBox* b = w->box(index);
        // Boxes without a status or without a row have nothing stored to compare with.
        if (!b || !b->hasStatus() || b->row < 0)
            continue;
        const CourtStatus held = CourtStatus::ofRow(s.entryFees(), b->row, names);
        const QStringList shown = {b->onCourtLabel->text(), b->onPlayersText->text(),
                                   b->nextLabel->text(), b->nextPlayersText->text()};
        // The four texts are compared together, so one that differs reports all four as shown.
        if (shown != QStringList{held.onCourt, held.onPlayers, held.next, held.nextPlayers})
            wrong << QStringLiteral("box %1: %2").arg(index).arg(shown.join(QStringLiteral(" | ")));
    }
    return wrong;
}

ScheduleWindow* showScheduleWindow(App& app) {
    app.windows().enter(WinId::PreShed, WinId::Player);
    ScheduleWindow* w = scheduleWindow(app);
    if (w && w->finishTimer.isActive())
        w->finishStartUp();
    return w;
}

// Goes the way a user would, by clicking the bar's button and then the tab. QTest delivers the
// click before it returns, so the window is looked up straight after it; null when the click
// brought none.
ScheduleWindow* scheduleOnItsSetupTab(App& app, QAbstractButton* barButton) {
    QTest::mouseClick(barButton, Qt::LeftButton);
    ScheduleWindow* schedule = scheduleWindow(app);
    if (!schedule)
        return nullptr;
    if (schedule->finishTimer.isActive())
        schedule->finishStartUp();
    QTabBar* pages = schedule->tabs->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {},
                      pages->tabRect(ScheduleWindow::SetupPage).center());
    return schedule;
}

ScheduleWindow* scheduleWindow(App& app) {
    return static_cast<ScheduleWindow*>(app.windows().loaded(WinId::PreShed));
}

DrawsWindow* drawsWindow(App& app) {
    return static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
}

// The place of the event in the panel's list is its index in the chooser: with events 3, 5 and 9
// listed, event 5 is index 1. The last check catches a choice that the window did not follow.
void showEvent(DrawsWindow& window, int event) {
    const std::vector<int> listed = window.chooserPanel->listedEvents();
    const auto it = std::find(listed.begin(), listed.end(), event);
    QVERIFY(it != listed.end());
    choose(window.chooserPanel->chooser, static_cast<int>(it - listed.begin()));
    QCOMPARE(window.shownEvent(), event);
}

// Replaces the menu's popup, so that nothing opens and waits for a user. `item` names a member, so
// the action is taken from the menu actually raised; a null `item` answers as a menu closed
// without a choice. `answers` is held by reference and must outlive every raise.
void answerMenu(CallMenu& menu, MenuAnswers& answers, QAction* CallMenu::*item) {
    menu.popup = [&answers, item](CallMenu& m, QPoint) -> QAction* {
        // Holds what the latest raise offered, while `raised` counts them all.
        answers.offered = m.offered();
        ++answers.raised;
        return item ? m.*item : nullptr;
    };
}

namespace {
// A DropCombo may not have its entries yet, so it is filled before they are read or one is chosen.
// Other lists are left as they are.
void fillIfWaiting(QComboBox* list) {
    if (auto* drop = qobject_cast<DropCombo*>(list))
        drop->fillNow();
}
} // namespace

namespace {
// Runs a step as the handler of an event delivered to the object it is
// made under.
class DeliveredStep : public QObject {
public:
    // Being a child of the receiver ties the step to that object for as long as it is delivered.
    DeliveredStep(QObject* receiver, const std::function<void()>& step)
        : QObject(receiver), step_(step) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        step_();
        return true;
    }

private:
    // A reference, not a copy: it holds only because asDeliveredTo() keeps the function alive
    // until the event has been handled.
    const std::function<void()>& step_;
};
} // namespace

// Writes a window out as lines of text, so that two states can be compared as lists. The number
// counts only the widgets listed, so one that appears or goes shifts the numbers of those after
// it.
QStringList shownContents(QWidget* window, bool hiddenToo) {
    QStringList lines;
    int n = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so a window not on screen can be
        // read too.
        if (!hiddenToo && !w->isVisibleTo(window))
            continue;
        QString line = QStringLiteral("%1 %2 (%3, %4%5)")
                           .arg(QString::fromLatin1(w->metaObject()->className()))
                           .arg(n++)
                           .arg(WidgetColours::backColour(w))
                           .arg(WidgetColours::foreColour(w))
                           .arg(w->isEnabled() ? QString() : QStringLiteral(", greyed"));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            line += QStringLiteral(": ") + label->text();
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            line += QStringLiteral(": ") + box->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            line += QStringLiteral(": ") + button->text();
            if (button->isCheckable())
                line += button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            // items() fills a list still waiting for its entries, so reading a window can change
            // such a list.
            line += QStringLiteral(": ") + list->currentText() + QStringLiteral(" of ") +
                    items(list).join(QLatin1Char('|'));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            line += QStringLiteral(": ") + spin->text();
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (const QAbstractItemModel* model = view->model()) {
                line +=
                    QStringLiteral(": %1 x %2").arg(model->rowCount()).arg(model->columnCount());
                for (int r = 0; r < model->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < model->columnCount(); ++c) {
                        const QModelIndex i = model->index(r, c);
                        QString cell = i.data(Qt::DisplayRole).toString();
                        // The tick is written as Qt's number for it: 0 unticked, 1 partly, 2
                        // ticked. Cells without a tick get no mark.
                        if (const QVariant tick = i.data(Qt::CheckStateRole); tick.isValid())
                            cell += QStringLiteral(" [%1]").arg(tick.toInt());
                        if (const QVariant back = i.data(Qt::BackgroundRole); back.isValid())
                            cell += QStringLiteral(" {%1}").arg(
                                back.value<QBrush>().color().name(QColor::HexArgb));
                        cells << cell;
                    }
                    // `line` is always the one still to be added: each row adds the line before it
                    // and becomes the next, and the end of the loop adds the last. A table of 2
                    // rows gives 3 lines, its heading line first.
                    lines << line;
                    line = QStringLiteral("  row %1: ").arg(r) + cells.join(QLatin1Char('|'));
                }
            }
        } else if (auto* sheet = qobject_cast<KnockoutSheetView*>(w)) {
            for (const KnockoutSheetView::Box& b : sheet->boxes()) {
                lines << line;
                line = QStringLiteral("  box %1: %2 (%3, %4, %5%6)")
                           .arg(b.index)
                           .arg(b.text)
                           .arg(b.player)
                           .arg(static_cast<int>(b.status))
                           .arg(b.toolTip)
                           .arg(b.courtMark ? QStringLiteral(", marked") : QString());
            }
        }
        lines << line;
    }
    return lines;
}

// sendEvent() delivers at once, so the handler has run when this returns. The step lives on the
// stack as a child of the receiver, so the handler must not delete the receiver: that would delete
// the step with it.
void asDeliveredTo(QObject* receiver, const std::function<void()>& handler) {
    DeliveredStep step(receiver, handler);
    QEvent delivered(QEvent::User);
    QCoreApplication::sendEvent(&step, &delivered);
}

void choose(QComboBox* list, int index) {
    fillIfWaiting(list);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it is
    // emitted by hand. It comes even when the index was already the current one, as when a user
    // picks the same entry again.
    asDeliveredTo(list, [&] {
        list->setCurrentIndex(index);
        emit list->activated(index);
    });
}

void retype(QLineEdit* box, const QString& text) {
    {
        // The clearing is kept quiet so that handlers do not see an empty box in between; they
        // hear only the keys typed. With an empty text, therefore, the box is emptied without any
        // signal.
        const QSignalBlocker quiet(box);
        box->clear();
    }
    QTest::keyClicks(box, text);
}

void enter(QLineEdit* box, const QString& text) {
    retype(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Visits the window as it stands, then each other enabled page of the tab widgets visible when
// their turn comes. A tab widget inside a page that has been left by then is passed over. The
// pages are not turned back afterwards.
void onEveryTabPage(QWidget* window, const std::function<void(const QString& page)>& visit) {
    visit(QStringLiteral("as brought up"));
    const QList<QTabWidget*> tabWidgets = window->findChildren<QTabWidget*>();
    for (QTabWidget* t : tabWidgets) {
        if (!t->isVisible())
            continue;
        const int was = t->currentIndex();
        for (int page = 0; page < t->count(); ++page) {
            if (page == was || !t->isTabEnabled(page))
                continue;
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(page).center());
            QCoreApplication::processEvents();
            // A click may be refused by the window; the page is visited only if it really came up.
            if (t->currentIndex() == page)
                visit(QStringLiteral("page \"%1\"").arg(t->tabText(page)));
        }
    }
}

void tick(QAbstractButton* box) {
    // Clicks near the left edge, on the tick box itself: the middle of a wide control can lie past
    // its text, where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Logs each different fault once and sums them up in one line, empty when there are none. Faults
// a, b, a told as "faults" give "2 faults, the first: a".
QString toldFaults(QStringList faults, const QString& what) {
    faults.removeDuplicates();
    for (const QString& fault : faults)
        qInfo().noquote() << fault;
    // The last two texts go in by a single arg() call, so a percent sign and digit inside `what`
    // are not taken for a place to fill.
    return faults.isEmpty() ? QString()
                            : QStringLiteral("%1 %2, the first: %3")
                                  .arg(faults.size())
                                  .arg(what, faults.front());
}

QString boxesShown(const ScriptedDialogs& dialogs) {
    QStringList told;
    for (const auto& m : dialogs.messages())
        told << m.title + QStringLiteral(": ") + m.text;
    return told.join(QLatin1String(" / "));
}

// Has the database word a made-up read failure, so the expected ending follows its wording and
// need not be written out in the tests.
QString refusedReadEnding(const Database& db) {
    Database::Failure refused;
    refused.code = SQLITE_IOERR_CORRUPTFS;
    refused.systemError = EIO;
    return QStringLiteral(" could not be read: ") + db.causeOf(refused);
}

QStringList items(QComboBox* list) {
    fillIfWaiting(list);
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Counts only the rows wholly inside the viewport. With 100 pixels and rows of 30, the rows at 0,
// 30 and 60 count and the one at 90 does not, which gives 3.
int shownRows(QAbstractItemView* view) {
    const QRect shown = view->viewport()->rect();
    int rows = 0;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QRect row = view->visualRect(view->model()->index(r, 0));
        if (row.isValid() && row.top() >= shown.top() && row.bottom() <= shown.bottom())
            ++rows;
    }
    return rows;
}

namespace {
// The preview's scrolling area is an inner child of its view, so it is looked up by type.
QGraphicsView* pagesOf(const PagePreview& preview) {
    return preview.view ? preview.view->findChild<QGraphicsView*>() : nullptr;
}
} // namespace

// -1 stands for no pages to scroll, since 0 is a real place, the top.
int previewPlace(const PagePreview& preview) {
    const QGraphicsView* pages = pagesOf(preview);
    return pages ? pages->verticalScrollBar()->value() : -1;
}

// Turns forward only, by Page Down in the pages or by Up in the page box. A preview already past
// the page, or one that skips over it, gives -1.
int turnToPage(PagePreview& preview, int page, bool scrolled) {
    QGraphicsView* pages = pagesOf(preview);
    if (!pages)
        return -1;
    QWidget* keys = scrolled ? static_cast<QWidget*>(pages) : preview.pageBox;
    keys->setFocus();
    // The limit ends the loop when the keys no longer move the page, as at the last one.
    for (int presses = 0; preview.pageBox->value() < page && presses < 200; ++presses)
        QTest::keyClick(keys, scrolled ? Qt::Key_PageDown : Qt::Key_Up);
    return preview.pageBox->value() == page ? previewPlace(preview) : -1;
}

// Queues a step of its own and turns the event loop until it has run.
void waitForTheHandlersEnd() {
    // Held by the step too, should the wait end first.
    const auto ran = std::make_shared<bool>(false);
    AfterHandler::run([ran] { *ran = true; });
    QTRY_VERIFY(*ran);
}

void failTestsAtTheLastGuard(GuardedApplication& app) {
    // qFail() marks the running test as failed without leaving it, where a QVERIFY here would
    // return from this function alone. The place reported is this one, so the description has to
    // tell what went wrong.
    app.failTestsBy([](const QString& description) {
        QTest::qFail(qPrintable(QStringLiteral("A fault got past every handler: ") + description),
                     __FILE__, __LINE__);
    });
}

} // namespace TestSupport
