#include "app/MainWindow.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <cerrno>
#include <sqlite3.h>

using namespace TestSupport;

// What a person does on a shown window while the disk fails every reading of
// the file: the program goes on. A handler that needed the file tells the
// failure once in the "Application Error" box of its routine; a list that
// scrolls and a window that paints read what is in memory and need nothing
// of the file. A window whose load could not read is not left to take
// changes: nothing it did not read reaches the file. An exception passing
// every handler fails the test (the program's last guard would close it).
class TestFailingReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void partnerListOpenedWhileReadsFail_data();
    void partnerListOpenedWhileReadsFail();
    void listScrolledAndWindowPaintedWhileReadsFail();
    void anActionThatCouldNotReadIsToldAsSuch();
    void scheduleWindowLoadedWhileReadsFail_data();
    void scheduleWindowLoadedWhileReadsFail();
    void scheduleClickWhileReadsFail();
    void courtsWindowLoadedWhileReadsFail();
    void drawsWindowLoadedWhileReadsFail();
    void aSheetWithoutItsSizeIsShownWhileTheDiskRefuses();
    void aRefusedReadIsToldOnceAndNothingWritten_data();
    void aRefusedReadIsToldOnceAndNothingWritten();
    void aClickAfterARefusedReadIsToldAsItsOwn_data();
    void aClickAfterARefusedReadIsToldAsItsOwn();

private:
    // The same file opened again by "Open a Database", its first player
    // shown: the players' fields beyond the lists' wait for their first use.
    // The readings of the file fail from then on: from the `nth`, that one
    // alone or every one after it too.
    void reopenWithReadsFailing(int nth = 1, bool sticky = true);
    DropCombo* firstPartnerBox() const;
    // A press of the bar's "Schedule Matches" on the window in front.
    void pressScheduleButton(NavBar* bar);
    // What the file holds of the settings the schedule window shows: every
    // row of sch and of EntryFees, read past the tables.
    std::vector<QVariantList> storedSettings() const;
    // What the file holds of every table a window reads or writes.
    std::vector<QVariantList> storedTables() const;

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {
constexpr int Men = 40;

QString surnameOf(int n) {
    return QStringLiteral("Man%1").arg(n, 2, 10, QLatin1Char('0'));
}

void sendWheel(QWidget* to, int steps) {
    const QPoint at = to->rect().center();
    QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}
} // namespace

void TestFailingReads::initTestCase() {
    FailingSync::install();
}

void TestFailingReads::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    // Every man entered in one men's doubles event, none with a partner.
    defineEvents(app, {{1, "Men's Doubles", 2, 1, "20"}});
    std::vector<PlayerSpec> men;
    for (int n = 1; n <= Men; ++n)
        men.push_back(entrant(n, surnameOf(n), QStringLiteral("Al"), QString(), 0,
                              QStringLiteral("Multiple"), {1}));
    addPlayers(app, men);
    startFrame(*fx_, frame_);
}

void TestFailingReads::cleanup() {
    FailingSync::stopFailing();
    frame_.reset();
    fx_.reset();
}

void TestFailingReads::reopenWithReadsFailing(int nth, bool sticky) {
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    fx_->dialogs.files.push_back(fx_->dbPath());
    openOtherDatabase(app);
    // The shown player's entries are listed by the record's follow-up.
    QTRY_VERIFY(!p->recordFollowUpTimer.isActive());
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    QVERIFY(app.session.players().readsFieldsFirst());
    QVERIFY(firstPartnerBox()->isVisible());
    QVERIFY(firstPartnerBox()->fillWaiting());
    fx_->dialogs.clear();
    FailingSync::failFrom(FailingSync::Call::Read, nth, sticky);
    // What SQLite holds of the file is forgotten: the next reading reaches it.
    app.session.db.releaseMemory();
}

void TestFailingReads::pressScheduleButton(NavBar* bar) {
    QPushButton* button = bar->button(WinId::PreShed);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

std::vector<QVariantList> TestFailingReads::storedSettings() const {
    std::vector<QVariantList> rows = fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM sch"));
    for (QVariantList& r : fileRows(fx_->dbPath(), QStringLiteral("SELECT * FROM EntryFees")))
        rows.push_back(std::move(r));
    return rows;
}

std::vector<QVariantList> TestFailingReads::storedTables() const {
    std::vector<QVariantList> rows = storedSettings();
    for (const char* table : {"PlayerData", "Events"})
        for (QVariantList& r : fileRows(
                 fx_->dbPath(),
                 QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(table))))
            rows.push_back(std::move(r));
    return rows;
}

DropCombo* TestFailingReads::firstPartnerBox() const {
    return frame_->player()->entries->partnerCombos[0];
}

void TestFailingReads::partnerListOpenedWhileReadsFail_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"arrow key", "wheel", "mouse", "typed surname"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The partner list is filled when first used: its candidates need every
// player's partner fields, which the failing disk cannot give.
void TestFailingReads::partnerListOpenedWhileReadsFail() {
    QFETCH(QString, way);
    reopenWithReadsFailing();
    DropCombo* box = firstPartnerBox();
    box->setFocus();
    QVERIFY(box->hasFocus());
    if (way == QLatin1String("arrow key"))
        QTest::keyClick(box, Qt::Key_Down);
    else if (way == QLatin1String("wheel"))
        sendWheel(box, 1);
    else if (way == QLatin1String("mouse"))
        QTest::mouseClick(box, Qt::LeftButton);
    else
        QTest::keyClicks(box, QStringLiteral("m"));
    QCoreApplication::processEvents();
    QVERIFY(FailingSync::failedAny());
    // Nothing dropped down empty; the keyboard stays in the box.
    QVERIFY(!box->view()->isVisible());
    QVERIFY(box->hasFocus());

    // Told once, by the routine that lists the partners; nothing chosen.
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\nPlayer CheckPartners Routine.")),
             qPrintable(shown[0].text));
    QVERIFY2(
        shown[0].text.contains(QStringLiteral("could not be read: the disk reported an error\n")),
        qPrintable(shown[0].text));
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));

    // Once the disk reads again, the list's next use lists every other man.
    FailingSync::stopFailing();
    QCOMPARE(storedPartners(*fx_, 1).doubles, 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(box->count(), Men);
    QCOMPARE(box->itemText(1), surnameOf(2));
    box->hidePopup();
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    QCOMPARE(fx_->app->shared.shownPlayerNumber, 1);
}

// The search list shows the players' names, which stay in memory from the
// opening: scrolled and painted, it reads nothing of the file, and the
// whole window paints as it stands.
void TestFailingReads::listScrolledAndWindowPaintedWhileReadsFail() {
    reopenWithReadsFailing();
    PlayerSearchPanel* search = frame_->player()->search;
    QTableView* list =
        search->typeAheadView->isVisible() ? search->typeAheadView : search->tableList;
    QVERIFY(list->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    sendWheel(list->viewport(), 3);
    QVERIFY(bar->value() > 0);
    const QImage shot = frame_->grab().toImage();
    QVERIFY(!shot.isNull());
    QCoreApplication::processEvents();

    QVERIFY(!FailingSync::failedAny());
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    const QModelIndex top = list->indexAt(QPoint(2, 2));
    QVERIFY(top.row() > 0);
    QCOMPARE(top.data().toString(), surnameOf(top.row() + 1));
    QCOMPARE(search->listModel->index(top.row(), 1).data().toString(), QStringLiteral("Al"));
}

// An action that wrote nothing before a reading failed has nothing to undo:
// it is told as the reading that failed, once, and the next action goes on
// as usual once the disk reads again.
void TestFailingReads::anActionThatCouldNotReadIsToldAsSuch() {
    reopenWithReadsFailing();
    EntriesPanel* entries = frame_->player()->entries;
    choose(entries->eventCombos[1], 1);
    QVERIFY(FailingSync::failedAny());
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QCOMPARE(shown[0].text,
             QStringLiteral("The table PlayerData could not be read: the disk reported an error\n"
                            "Player EventNo SelChange Routine."));

    FailingSync::stopFailing();
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt(), 0);
    choose(entries->eventCombos[1], 1);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt(), 1);
}

void TestFailingReads::scheduleWindowLoadedWhileReadsFail_data() {
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("sticky");
    QTest::newRow("every reading") << 1 << true;
    QTest::newRow("the first reading alone") << 1 << false;
    QTest::newRow("from the third reading") << 3 << true;
    QTest::newRow("the third reading alone") << 3 << false;
}

// The bar's "Schedule Matches" pressed while the disk refuses the readings
// the window's load needs: one box, no window left to take changes, nothing
// written; the next press, the disk reading again, loads the window from
// the file, and a change made there starts from what the file holds.
void TestFailingReads::scheduleWindowLoadedWhileReadsFail() {
    QFETCH(int, nth);
    QFETCH(bool, sticky);
    App& app = *fx_->app;
    // The window loaded once, as on an earlier day: the file holds its
    // settings, a day starting at 10:30 AM.
    QVERIFY(showScheduleWindow(app));
    app.session.schedule().set(0, SC::DayStart, 630);
    reopenWithReadsFailing(nth, sticky);
    QVERIFY(!scheduleWindow(app));
    FailingSync::stopFailing();
    const std::vector<QVariantList> before = storedSettings();
    FailingSync::failFrom(FailingSync::Call::Read, nth, sticky);

    pressScheduleButton(frame_->player()->navBar);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.contains(QLatin1String("\nPreShed ")) &&
                 shown[0].text.endsWith(QLatin1String(" Routine.")),
             qPrintable(shown[0].text));
    // A failure to read is not told as a change whose undoing waits.
    QVERIFY2(!shown[0].text.contains(QLatin1String("undo")), qPrintable(shown[0].text));
    QVERIFY(!scheduleWindow(app));
    QVERIFY(storedSettings() == before);

    fx_->dialogs.clear();
    pressScheduleButton(frame_->player()->navBar);
    ScheduleWindow* w = scheduleWindow(app);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->loaded());
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    SetupTab* setup = w->setup;
    QCOMPARE(setup->dayStartBox->value(), 630);
    QVERIFY(setup->courtsList->isEnabled());
    choose(setup->courtsList, 4);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    const Table& sch = app.session.schedule();
    const QVariant finish = fileCell(fx_->dbPath(), sch.name(), sch.key(),
                                     sch.rowKey(ScheduleSettings::ScheduleFinishRecord),
                                     sch.columns()[SC::ScheduleFinish].name);
    QCOMPARE(finish.toString(), setup->finishBox->text());
    QCOMPARE(finish.toString(), QStringLiteral("10:30 AM"));
}

// A click on a shown schedule window whose reading the disk refuses: told
// once; the window, which could not be read again, takes no change until
// its next showing loads it from the file.
void TestFailingReads::scheduleClickWhileReadsFail() {
    App& app = *fx_->app;
    ScheduleWindow* w = showScheduleWindow(app);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->loaded());
    const std::vector<QVariantList> before = storedSettings();
    fx_->dialogs.clear();
    // The draws and the schedule are read again at their next use, which
    // the disk refuses.
    app.session.events().loadOnFirstUse();
    app.session.schedule().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();

    QTabBar* bar = w->tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScheduleWindow::AutoPage).center());
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(!shown[0].text.contains(QLatin1String("undo")), qPrintable(shown[0].text));
    QVERIFY(storedSettings() == before);
    // No change can be made where the window could not read.
    QVERIFY(!w->loaded());
    QVERIFY(!w->setup->courtsList->isEnabled());
    QVERIFY(!w->setup->dayStartBox->isEnabled());

    // Back from the players, the window is read again and takes changes.
    fx_->dialogs.clear();
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    pressScheduleButton(frame_->player()->navBar);
    QCOMPARE(scheduleWindow(app), w);
    QVERIFY(w->loaded());
    QVERIFY(w->setup->courtsList->isEnabled());
    QCOMPARE(w->setup->dayStartBox->value(), 540);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

// The courts window opened while the disk refuses its readings: one box,
// and a layout it could not read is not laid out anew over the stored one;
// the window is built again from the file at its next showing.
void TestFailingReads::courtsWindowLoadedWhileReadsFail() {
    App& app = *fx_->app;
    reopenWithReadsFailing();
    FailingSync::stopFailing();
    const std::vector<QVariantList> before = storedSettings();
    // The layout rows are read again at their next use, which fails.
    app.session.entryFees().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();

    QTest::mouseClick(frame_->player()->navBar->button(WinId::Courts), Qt::LeftButton);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    auto* w = static_cast<CourtsWindow*>(app.windows().loaded(WinId::Courts));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.contains(QLatin1String("\nCourts ")), qPrintable(shown[0].text));
    QVERIFY(!w->layoutButton->isEnabled());
    QVERIFY(storedSettings() == before);

    fx_->dialogs.clear();
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    QTest::mouseClick(frame_->player()->navBar->button(WinId::Courts), Qt::LeftButton);
    w = static_cast<CourtsWindow*>(app.windows().loaded(WinId::Courts));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->layoutButton->isEnabled());
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

// The draws window opened while the disk refuses the draws' reading: one
// box, and no window is left showing an event list made without the
// matches to play; the next press of its button, the disk reading again,
// loads it from the file.
void TestFailingReads::drawsWindowLoadedWhileReadsFail() {
    App& app = *fx_->app;
    // The event's draw is made, of four entries: it is listed for its
    // matches to play.
    makeKnockoutDraw(app, 1, 4, 3);
    {
        TransactionGuard tx(app.session.db);
        app.session.events().set(Rows::koBlockRow(1), EV::KoEntries, 4);
        tx.commit();
    }
    reopenWithReadsFailing();
    QVERIFY(!app.windows().isLoaded(WinId::Draws));
    // The draws are read again at their next use, which the disk refuses.
    FailingSync::stopFailing();
    app.session.events().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();

    QTest::mouseClick(frame_->player()->navBar->button(WinId::Draws), Qt::LeftButton);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.contains(QLatin1String("could not be read: ")),
             qPrintable(shown[0].text));
    auto* w = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
    if (w && w->isVisible())
        QTest::mouseClick(w->bar->button(WinId::Player), Qt::LeftButton);

    fx_->dialogs.clear();
    QTest::mouseClick(frame_->player()->navBar->button(WinId::Draws), Qt::LeftButton);
    w = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(w->chooserPanel->itemCount(), 1);
    QCOMPARE(w->chooserPanel->chosenEvent(), 1);
    QVERIFY2(w->summaryPanel->matchesToPlayLabel->text().startsWith(
                 QStringLiteral("Total Matches to Play = ")),
             qPrintable(w->summaryPanel->matchesToPlayLabel->text()));
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

// A knock-out draw whose sheet size was never stored is shown as a sheet of
// 64 lines, the size then stored; while the disk refuses that writing the
// sheet is still shown, and the size is stored at its next showing.
void TestFailingReads::aSheetWithoutItsSizeIsShownWhileTheDiskRefuses() {
    App& app = *fx_->app;
    // Events are listed with or without matches to play.
    app.session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    QTest::mouseClick(frame_->player()->navBar->button(WinId::Draws), Qt::LeftButton);
    auto* w = static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(w->chooserPanel->chosenEvent(), 1);
    QVERIFY(!w->drawArea->knockoutViewShown());
    // Its draw made since, of four entries, without a size.
    makeKnockoutDraw(app, 1, 0, 3);
    {
        TransactionGuard tx(app.session.db);
        app.session.events().set(Rows::koBlockRow(1), EV::KoEntries, 4);
        tx.commit();
    }
    const Table& events = app.session.events();
    const auto storedSize = [&] {
        return fileCell(fx_->dbPath(), events.name(), events.key(),
                        events.rowKey(Rows::koBlockRow(1)), events.columns()[EV::KoSheetCode].name);
    };
    QVERIFY(storedSize().toString().isEmpty());
    fx_->dialogs.clear();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();

    choose(w->chooserPanel->chooser, 0);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    QCOMPARE(w->shownEvent(), 1);
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(w->drawArea->knockoutGeometry().lines, 64);
    QVERIFY(storedSize().toString().isEmpty());

    // The disk reads again: shown again, the size is stored.
    choose(w->chooserPanel->chooser, 0);
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(w->drawArea->knockoutGeometry().lines, 64);
    QCOMPARE(storedSize().toInt(), 6);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

void TestFailingReads::aRefusedReadIsToldOnceAndNothingWritten_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("sticky");
    // The readings each refuses from: its first, one in the middle of its
    // tables' reading, and its last ones (the courts window's first showing
    // writes what it did not find, and its commit reads the file).
    const std::pair<const char*, std::vector<int>> actions[] = {
        {"an event chosen for a player", {1, 3, 5}},
        {"the schedule window shown", {1, 3, 10, 30}},
        {"the schedule window's tab clicked", {1, 3, 10, 30}},
        {"the courts window shown", {1, 4, 8}},
        {"the courts window shown the first time", {1, 3, 6, 9}}};
    for (const auto& [action, readings] : actions)
        for (int nth : readings)
            for (bool sticky : {false, true})
                QTest::addRow("%s, the reading %d refused%s", action, nth,
                              sticky ? " and every one after" : " alone")
                    << QString::fromLatin1(action) << nth << sticky;
}

// What a person does while the disk refuses the readings of the file, from
// the nth reading on or that one alone: one box, in the one text of a read
// the disk refused ("... could not be read: the disk reported an error", or,
// for an action whose commit could not read, that its change could not be
// saved for that cause), and nothing written to the file.
void TestFailingReads::aRefusedReadIsToldOnceAndNothingWritten() {
    QFETCH(QString, action);
    QFETCH(int, nth);
    QFETCH(bool, sticky);
    App& app = *fx_->app;
    // The windows shown once with the disk reading, as on an earlier day:
    // the file holds what they store at their first showing.
    if (action == QLatin1String("the schedule window shown"))
        QVERIFY(showScheduleWindow(app));
    if (action == QLatin1String("the courts window shown")) {
        QVERIFY(showCourtsWindow(app));
        QTest::mouseClick(courtsWindow(app)->navBar->button(WinId::Player), Qt::LeftButton);
    }
    reopenWithReadsFailing(nth, sticky);
    FailingSync::stopFailing();
    if (action == QLatin1String("the schedule window's tab clicked")) {
        ScheduleWindow* w = showScheduleWindow(app);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The draws and the schedule are read again at their next use.
        app.session.events().loadOnFirstUse();
        app.session.schedule().loadOnFirstUse();
    }
    // The courts window's rows are read again at their next use, but at
    // its first showing: it finds them in memory, and what it writes reads
    // the file's pages.
    if (action == QLatin1String("the courts window shown"))
        app.session.entryFees().loadOnFirstUse();
    DropCombo* eventBox = frame_->player()->entries->eventCombos[1];
    QCOMPARE(eventBox->currentIndex(), 0);
    fx_->dialogs.clear();
    const std::vector<QVariantList> before = storedTables();
    FailingSync::failFrom(FailingSync::Call::Read, nth, sticky);
    app.session.db.releaseMemory();

    if (action == QLatin1String("an event chosen for a player")) {
        // The first event, chosen from the dropped-down list by keys.
        QTest::mouseClick(eventBox, Qt::LeftButton);
        QAbstractItemView* list = eventBox->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    } else if (action == QLatin1String("the schedule window's tab clicked")) {
        QTabBar* bar = scheduleWindow(app)->tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ScheduleWindow::AutoPage).center());
    } else if (action.startsWith(QLatin1String("the schedule"))) {
        pressScheduleButton(frame_->player()->navBar);
    } else {
        QTest::mouseClick(frame_->player()->navBar->button(WinId::Courts), Qt::LeftButton);
    }
    QVERIFY2(FailingSync::failedAny(), "the action no longer reads that often");
    FailingSync::stopFailing();

    const auto shown = fx_->dialogs.messages();
    QStringList told;
    for (const auto& m : shown)
        told << m.title + QStringLiteral(": ") + m.text;
    QVERIFY2(shown.size() == 1, qPrintable(told.join(QLatin1String(" / "))));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    // The texts of a read the disk refused, worded where the program words
    // them.
    Database::Failure refused;
    refused.code = SQLITE_IOERR_CORRUPTFS;
    refused.systemError = EIO;
    const Database& db = app.session.db;
    QStringList readTexts{db.readFailureText(QStringLiteral("The database"), refused),
                          db.failureText(QStringLiteral("The database could not save the "
                                                        "change: %1"),
                                         refused)};
    for (const char* table : {"PlayerData", "EntryFees", "Events", "sch"})
        readTexts << db.readFailureText(QStringLiteral("The table ") + QLatin1String(table),
                                        refused);
    const QString first = shown[0].text.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(readTexts.contains(first), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.endsWith(QLatin1String(" Routine.")), qPrintable(shown[0].text));
    QVERIFY(storedTables() == before);
}

void TestFailingReads::aClickAfterARefusedReadIsToldAsItsOwn_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("nth");
    for (const char* first :
         {"a player checked in", "the draws window shown", "an event chosen for a player"})
        for (int nth : {1, 3})
            QTest::addRow("%s, from the reading %d", first, nth) << QString::fromLatin1(first) << nth;
}

// A click whose readings the disk refused wrote nothing, whatever steps it
// ran inside one another: the next click, the disk refusing still, is told
// as the reading it could not make, never as a change whose saving or
// undoing failed; once the disk reads again it goes through untold.
void TestFailingReads::aClickAfterARefusedReadIsToldAsItsOwn() {
    QFETCH(QString, first);
    QFETCH(int, nth);
    App& app = *fx_->app;
    reopenWithReadsFailing(nth, true);
    // The draws window is made anew at its next use: by a check-in, which
    // colours it, or by the bar.
    QVERIFY(!app.windows().isLoaded(WinId::Draws));
    const std::vector<QVariantList> before = [&] {
        FailingSync::stopFailing();
        auto tables = storedTables();
        FailingSync::failFrom(FailingSync::Call::Read, nth, true);
        return tables;
    }();
    PlayerWindow* p = frame_->player();
    DropCombo* eventBox = p->entries->eventCombos[1];
    if (first == QLatin1String("a player checked in"))
        QTest::mouseClick(p->checkIn->checkInBox, Qt::LeftButton);
    else if (first == QLatin1String("the draws window shown"))
        QTest::mouseClick(p->navBar->button(WinId::Draws), Qt::LeftButton);
    else
        choose(eventBox, 1);
    QVERIFY2(FailingSync::failedAny(), "the click no longer reads that often");
    QVERIFY(fx_->dialogs.messages().size() <= 1);

    // The next click, the disk refusing still.
    if (app.windows().isLoaded(WinId::Draws))
        QTest::mouseClick(
            static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws))->bar->button(WinId::Player),
            Qt::LeftButton);
    fx_->dialogs.clear();
    choose(eventBox, 1);
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QVERIFY2(shown[0].text.section(QLatin1Char('\n'), 0, 0).endsWith(
                 refusedReadEnding(app.session.db)),
             qPrintable(shown[0].text));
    QVERIFY2(!shown[0].text.contains(Database::undoPendingText()), qPrintable(shown[0].text));
    FailingSync::stopFailing();
    QVERIFY(storedTables() == before);

    // The disk reads again: the click goes through, untold.
    fx_->dialogs.clear();
    choose(eventBox, 1);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt(), 1);
}

CORVANE_TEST_MAIN(TestFailingReads)
#include "tst_failingreads.moc"
