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
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/times/TimesWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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
    void aFollowUpRefusedOnArrivalLeavesNoWindowDeaf();
    void courtsWindowLoadedWhileReadsFail();
    void drawsWindowLoadedWhileReadsFail();
    void aSheetWithoutItsSizeIsShownWhileTheDiskRefuses();
    void aWindowSwitchTellsItsFailureOutsideATransaction_data();
    void aWindowSwitchTellsItsFailureOutsideATransaction();
    void aRefusedReadIsToldOnceAndNothingWritten_data();
    void aRefusedReadIsToldOnceAndNothingWritten();
    void aClickAfterARefusedReadIsToldAsItsOwn_data();
    void aClickAfterARefusedReadIsToldAsItsOwn();
    void aClickWhileAChangeWaitsToBeUndoneIsToldWhatIsTrue_data();
    void aClickWhileAChangeWaitsToBeUndoneIsToldWhatIsTrue();
    void anUndoingMadeLateShowsInTheWindowInFront();
    void keysAfterThePlayersCouldNotBeReadBehindTheFirstFrame_data();
    void keysAfterThePlayersCouldNotBeReadBehindTheFirstFrame();
    void theShownPlayerChangedAfterThePlayersCouldNotBeRead_data();
    void theShownPlayerChangedAfterThePlayersCouldNotBeRead();
    void aReadRefusedBeforeTheFirstFrameIsToldAsTheOpeningTellsIt_data();
    void aReadRefusedBeforeTheFirstFrameIsToldAsTheOpeningTellsIt();
    void aReadRefusedWhileAnotherFileOpensIsToldAsTheOpeningTellsIt();

private:
    // The same file opened again by "Open a Database", its first player
    // shown; with `playersAgain` the players are read again at their next
    // use (as the draws and the schedule are). The readings of the file fail
    // from then on: from the `nth`, that one alone or every one after it
    // too.
    void reopenWithReadsFailing(int nth = 1, bool sticky = true, bool playersAgain = false);
    // More players than the start-up's first frame lists: 60 women after
    // the 40 men.
    void addWomen();
    // A new start of the program, up to its first frame (not shown).
    bool startAgain();
    bool readsFailBehindTheFirstFrame(bool showFrame);
    DropCombo* firstPartnerBox() const;
    // A press of the bar's "Schedule Matches" on the window in front.
    void pressScheduleButton(NavBar* bar);
    // What the file holds of the settings the schedule window shows: every
    // row of sch and of EntryFees, read past the tables.
    std::vector<QVariantList> storedSettings() const;
    // What the file (the fixture's, when none is named) holds of every
    // table a window reads or writes.
    std::vector<QVariantList> storedTables(const QString& file = QString()) const;
    // The program's texts of a read the disk refused, worded where the
    // program words them: of the file, of each table, and of a change that
    // could not be saved for that cause.
    QStringList refusedReadTexts() const;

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

void TestFailingReads::reopenWithReadsFailing(int nth, bool sticky, bool playersAgain) {
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    fx_->dialogs.files.push_back(fx_->dbPath());
    openOtherDatabase(app);
    // The shown player's entries are listed by the record's follow-up.
    QTRY_VERIFY(!p->recordFollowUpTimer.isActive());
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    QVERIFY(app.session.players().isLoaded());
    QVERIFY(firstPartnerBox()->isVisible());
    QVERIFY(firstPartnerBox()->fillWaiting());
    if (playersAgain)
        app.session.players().loadOnFirstUse();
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

std::vector<QVariantList> TestFailingReads::storedTables(const QString& file) const {
    const QString path = file.isEmpty() ? fx_->dbPath() : file;
    std::vector<QVariantList> rows;
    for (const char* table : {"sch", "EntryFees", "PlayerData", "Events"})
        for (QVariantList& r : fileRows(
                 path,
                 QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(table))))
            rows.push_back(std::move(r));
    return rows;
}

QStringList TestFailingReads::refusedReadTexts() const {
    Database::Failure refused;
    refused.code = SQLITE_IOERR_CORRUPTFS;
    refused.systemError = EIO;
    const Database& db = fx_->app->session.db;
    QStringList texts{
        db.readFailureText(QStringLiteral("The database"), refused),
        db.failureText(QStringLiteral("The database could not save the change: %1"), refused)};
    for (const char* table : {"PlayerData", "EntryFees", "Events", "sch"})
        texts << db.readFailureText(QStringLiteral("The table ") + QLatin1String(table), refused);
    return texts;
}

DropCombo* TestFailingReads::firstPartnerBox() const {
    return frame_->player()->entries->partnerCombos[0];
}

void TestFailingReads::partnerListOpenedWhileReadsFail_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"arrow key", "wheel", "mouse", "typed surname"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The partner list is filled when first used, from the players in memory:
// opened while the disk refuses every reading, it lists every other man all
// the same. A way of opening it that also chooses a partner (a key, the
// wheel) makes a change the disk refuses: told once, as a read the disk
// refused, and nothing is written; the keyboard stays in the box. Once the
// disk reads again, a partner chosen is stored.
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
    // The list as it opens. A refused change shows the record again as
    // stored, whose follow-up, 100 ms on, lists its entries afresh (the
    // partner list emptied, to be filled when next used): it is run here by
    // its handler, at the same step in every run, fast or slow.
    QCOMPARE(box->count(), Men);
    QCOMPARE(box->itemText(1), surnameOf(2));
    QCoreApplication::processEvents();
    PlayerWindow* player = frame_->player();
    if (player->recordFollowUpTimer.isActive())
        player->followUpRecord();
    const auto shown = fx_->dialogs.messages();
    QVERIFY(shown.size() <= 1);
    if (!shown.empty()) {
        QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
        QVERIFY2(refusedReadTexts().contains(shown[0].text.section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(shown[0].text));
    }
    if (box->view()->isVisible())
        box->hidePopup();
    else
        QVERIFY(box->hasFocus());
    FailingSync::stopFailing();
    QCOMPARE(storedPartners(*fx_, 1).doubles, 0);
    QCOMPARE(fx_->app->shared.shownPlayerNumber, 1);

    fx_->dialogs.clear();
    choose(box, 1);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QCOMPARE(storedPartners(*fx_, 1).doubles, 2);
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
             refusedReadTexts().first() + QStringLiteral("\nPlayer EventNo SelChange Routine."));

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

// The schedule window left, a player's sex changed, and the next reading of
// the schedule refused as the director comes back to it: its set-up figures
// could not be read again, told once. The window does not go on as if it
// had read them, deaf to its boxes: a tick on "Mens Singles" is stored, or
// the window refuses it where it can be seen. Back at it again, the disk
// reading, it is read from the file and the tick is stored.
void TestFailingReads::aFollowUpRefusedOnArrivalLeavesNoWindowDeaf() {
    App& app = *fx_->app;
    ScheduleWindow* w = showScheduleWindow(app);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCheckBox* mens = w->setup->categoryBoxes[0];
    QVERIFY(mens->isVisible());
    QVERIFY(!mens->isChecked());
    PlayerWindow* p = frame_->player();
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    QVERIFY(p->isVisible());
    choose(p->details->sexCombo, 1);
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::PlayersSex).toInt(), 1);
    fx_->dialogs.clear();
    // The schedule is read again at its next use, which the disk refuses
    // once.
    app.session.schedule().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, false);
    app.session.db.releaseMemory();

    pressScheduleButton(p->navBar);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    {
        const auto shown = fx_->dialogs.messages();
        QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
        QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
        QVERIFY2(refusedReadTexts().contains(shown[0].text.section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(shown[0].text));
    }
    QCOMPARE(scheduleWindow(app), w);
    QVERIFY(w->isVisible());
    const Table& sch = app.session.schedule();
    const auto storedTick = [&] {
        return fileCell(fx_->dbPath(), sch.name(), sch.key(), 0,
                        sch.columns()[SC::TypeSelected].name)
            .toInt();
    };
    tick(mens);
    // What the box shows is what the file holds; a tick not stored is
    // refused where the director sees it.
    QCOMPARE(mens->isChecked(), storedTick() == 1);
    if (!mens->isChecked())
        QVERIFY(!mens->isEnabled());

    fx_->dialogs.clear();
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    pressScheduleButton(p->navBar);
    QCOMPARE(scheduleWindow(app), w);
    QVERIFY(w->loaded());
    QVERIFY(mens->isEnabled());
    if (!mens->isChecked())
        tick(mens);
    QVERIFY(mens->isChecked());
    QCOMPARE(storedTick(), 1);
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

void TestFailingReads::aWindowSwitchTellsItsFailureOutsideATransaction_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("routine");
    QTest::newRow("times") << static_cast<int>(WinId::Times) << "Times Command1 Click Routine.";
    QTest::newRow("lists") << static_cast<int>(WinId::Report) << "Report Command1 Click Routine.";
    QTest::newRow("set-up") << static_cast<int>(WinId::Setup) << "Setup Command1 Click Routine.";
    QTest::newRow("courts") << static_cast<int>(WinId::Courts) << "Courts Command1 Click Routine.";
    QTest::newRow("draws") << static_cast<int>(WinId::Draws) << "Draws Command1 Click Routine.";
    QTest::newRow("schedule") << static_cast<int>(WinId::PreShed)
                              << "PreShed Command1 Click Routine.";
}

// "Player & Entry" pressed on another window's bar while the disk refuses
// the players' reading, which the player window's arrival needs: the switch
// is no transaction, so its box waits outside one, and the failure is told
// once, as the bar's own; once the disk reads again the press goes through.
void TestFailingReads::aWindowSwitchTellsItsFailureOutsideATransaction() {
    QFETCH(int, from);
    QFETCH(QString, routine);
    App& app = *fx_->app;
    const auto id = static_cast<WinId>(from);
    QTest::mouseClick(frame_->player()->navBar->button(id), Qt::LeftButton);
    ChildWindow* w = app.windows().loaded(id);
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    if (auto* times = qobject_cast<TimesWindow*>(w))
        QTRY_VERIFY(!times->firstBuildTimer.isActive());
    NavBar* bar = NavBar::of(w);
    QVERIFY(bar);
    QVERIFY(bar->button(WinId::Player)->isVisible());

    fx_->dialogs.clear();
    // The players are read again at their next use, which the disk refuses.
    app.session.players().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();
    std::vector<int> depths;
    fx_->dialogs.whileMessageShown = [&] { depths.push_back(app.session.db.transactionDepth()); };
    QTest::mouseClick(bar->button(WinId::Player), Qt::LeftButton);
    fx_->dialogs.whileMessageShown = nullptr;
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.endsWith(QLatin1Char('\n') + routine), qPrintable(shown[0].text));
    QCOMPARE(depths, std::vector<int>{0});
    QCOMPARE(app.session.db.transactionDepth(), 0);

    // The disk reads again: the press brings the player window up, untold.
    // The courts window, put away by every press, is brought back first.
    fx_->dialogs.clear();
    if (!bar->isVisible()) {
        QTest::mouseClick(frame_->player()->navBar->button(id), Qt::LeftButton);
        w = app.windows().loaded(id);
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        bar = NavBar::of(w);
    }
    QTest::mouseClick(bar->button(WinId::Player), Qt::LeftButton);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QCOMPARE(app.windows().inFront(), app.windows().loaded(WinId::Player));
}

void TestFailingReads::aRefusedReadIsToldOnceAndNothingWritten_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("sticky");
    // The readings each refuses from: its first, one in the middle of its
    // tables' reading, and its last ones (the courts window's first showing
    // writes what it did not find, and its commit reads the file).
    const std::pair<const char*, std::vector<int>> actions[] = {
        {"an event chosen for a player", {1, 2, 3}},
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
    // The players are read again at the next use, which the event's
    // choice is.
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
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    const QStringList readTexts = refusedReadTexts();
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
            QTest::addRow("%s, from the reading %d", first, nth)
                << QString::fromLatin1(first) << nth;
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
    // The draws are read again at their next use, which the draws window's
    // showing is (the players are in memory).
    if (first == QLatin1String("the draws window shown"))
        app.session.events().loadOnFirstUse();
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
        QTest::mouseClick(static_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws))
                              ->bar->button(WinId::Player),
                          Qt::LeftButton);
    fx_->dialogs.clear();
    choose(eventBox, 1);
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QVERIFY2(
        shown[0].text.section(QLatin1Char('\n'), 0, 0).endsWith(refusedReadEnding(app.session.db)),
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

void TestFailingReads::aClickWhileAChangeWaitsToBeUndoneIsToldWhatIsTrue_data() {
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("routine");
    QTest::newRow("the next player picked in the list") << "pick"
                                                        << "Player Go Player Routine.";
    // The bar's press is no action: the load of the window it brings up is.
    QTest::newRow("a button of the bar") << "bar"
                                         << "Times Form Load Routine.";
    QTest::newRow("the check-in again") << "check-in"
                                        << "Player Check in Click Routine.";
}

// A check-in that wrote its change, then met a reading the disk refused:
// its undoing waits for the disk. A click that follows, the disk refusing
// still, is told what is true (the earlier change still waits to be undone,
// and the file can be neither read nor written now), never that a change
// of its own could not be saved; once the disk reads again the click goes
// through untold and the file holds none of the check-in.
void TestFailingReads::aClickWhileAChangeWaitsToBeUndoneIsToldWhatIsTrue() {
    QFETCH(QString, click);
    QFETCH(QString, routine);
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    // The check-in's readings refused from each in turn, until one refused
    // after its first write leaves its undoing waiting.
    for (int nth = 1; !app.session.db.undoPending(); ++nth) {
        QVERIFY2(nth < 100, "no refused reading left the check-in's undoing waiting");
        reopenWithReadsFailing(nth, true);
        QTest::mouseClick(p->checkIn->checkInBox, Qt::LeftButton);
        QVERIFY2(FailingSync::failedAny(), "the check-in went through before its undoing waited");
        if (!app.session.db.undoPending())
            FailingSync::stopFailing();
    }
    fx_->dialogs.clear();
    PlayerSearchPanel* search = p->search;
    QTableView* list =
        search->typeAheadView->isVisible() ? search->typeAheadView : search->tableList;
    QVERIFY(list->isVisible());
    if (click == QLatin1String("pick")) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    } else if (click == QLatin1String("bar")) {
        QTest::mouseClick(p->navBar->button(WinId::Times), Qt::LeftButton);
    } else {
        QTest::mouseClick(p->checkIn->checkInBox, Qt::LeftButton);
    }
    const auto shown = fx_->dialogs.messages();
    QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    Database::Failure refused;
    refused.code = SQLITE_IOERR_CORRUPTFS;
    refused.systemError = EIO;
    QCOMPARE(shown[0].text, app.session.db.undoWaitingText(refused) + QLatin1Char('\n') +
                                Database::undoPendingText() + QLatin1Char('\n') + routine);
    QVERIFY2(!shown[0].text.contains(QLatin1String("could not save")), qPrintable(shown[0].text));
    QVERIFY(app.session.db.undoPending());

    // The disk reads again: the click goes through, untold, and the file
    // holds none of the check-in. The next player picked in the list is an
    // action, whose start finishes the undoing.
    FailingSync::stopFailing();
    fx_->dialogs.clear();
    if (click == QLatin1String("bar"))
        QTest::mouseClick(NavBar::of(app.windows().loaded(WinId::Times))->button(WinId::Player),
                          Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QVERIFY(!app.session.db.undoPending());
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::CheckedIn).toInt(), 0);
}

// A check-in whose undoing waited for the disk: the box still shows it
// checked in, as the tables could not be read back. Once the disk reads
// again, a town typed into the same record is an action whose start
// finishes the undoing: the window shows the record as the file holds it,
// not checked in, with the town typed.
void TestFailingReads::anUndoingMadeLateShowsInTheWindowInFront() {
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    for (int nth = 1; !app.session.db.undoPending(); ++nth) {
        QVERIFY2(nth < 100, "no refused reading left the check-in's undoing waiting");
        reopenWithReadsFailing(nth, true);
        QTest::mouseClick(p->checkIn->checkInBox, Qt::LeftButton);
        QVERIFY2(FailingSync::failedAny(), "the check-in went through before its undoing waited");
        if (!app.session.db.undoPending())
            FailingSync::stopFailing();
    }
    QVERIFY(p->checkIn->checkInBox->isChecked());
    FailingSync::stopFailing();
    fx_->dialogs.clear();
    QLineEdit* town = p->details->detailEdits[Detail::Town];
    town->setFocus();
    QTest::keyClick(town, Qt::Key_A);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    QVERIFY(!app.session.db.undoPending());
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::CheckedIn).toInt(), 0);
    QCOMPARE(p->details->playerNumberText(), QStringLiteral("1"));
    QVERIFY(!p->checkIn->checkInBox->isChecked());
    QCOMPARE(town->text(), storedPlayerCell(*fx_, 1, PD::PlayersTown).toString());
    QVERIFY(town->text().endsWith(QLatin1Char('a')));
}

void TestFailingReads::addWomen() {
    std::vector<PlayerSpec> women;
    for (int n = 1; n <= 60; ++n)
        women.push_back({QStringLiteral("Woman%1").arg(n, 2, 10, QLatin1Char('0')),
                         QStringLiteral("Al"),
                         {},
                         1});
    addPlayers(*fx_->app, women);
}

bool TestFailingReads::startAgain() {
    frame_.reset();
    fx_->app->session.close();
    frame_ = std::make_unique<MainWindow>(*fx_->app);
    return frame_->start();
}

// Every read from now on is refused; the frame is shown (unless it is
// already) and what waits behind its first frame has run and been refused,
// the record's follow-up included. The start-up's pick of a player waits no
// more.
bool TestFailingReads::readsFailBehindTheFirstFrame(bool showFrame) {
    PlayerWindow* p = frame_->player();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    fx_->app->session.db.releaseMemory();
    if (showFrame) {
        frame_->show();
        if (!QTest::qWaitForWindowExposed(frame_.get()))
            return false;
    }
    if (!QTest::qWaitFor([] { return FailingSync::failedAny(); }) ||
        !QTest::qWaitFor([p] { return !p->recordFollowUpTimer.isActive(); }))
        return false;
    QCoreApplication::processEvents();
    p->startupPickTimer.stop();
    return true;
}

void TestFailingReads::keysAfterThePlayersCouldNotBeReadBehindTheFirstFrame_data() {
    QTest::addColumn<QString>("key");
    // The program started, or the file opened again by "Open a Database".
    QTest::addColumn<bool>("switched");
    for (const bool switched : {false, true}) {
        const char* opening = switched ? "another file opened" : "start-up";
        QTest::addRow("%s: a surname typed in the search box", opening)
            << QStringLiteral("surname") << switched;
        QTest::addRow("%s: End in the list", opening) << QStringLiteral("End") << switched;
    }
}

// More players than the first frame lists, every reading refused once the
// frame is painted: the reading of the players behind it is told once, in
// the text of a read the disk refused. A key in the search box or the list
// then tries that reading again and tells its refusal once, goes nowhere
// and never closes the program; nothing is written. Once the disk reads
// again, the same key reaches the player it names among every player.
void TestFailingReads::keysAfterThePlayersCouldNotBeReadBehindTheFirstFrame() {
    QFETCH(QString, key);
    QFETCH(bool, switched);
    App& app = *fx_->app;
    addWomen();
    const std::vector<QVariantList> before = storedTables();
    if (switched) {
        fx_->dialogs.files.push_back(fx_->dbPath());
        openOtherDatabase(app);
        QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    } else {
        QVERIFY(startAgain());
    }
    PlayerWindow* p = frame_->player();
    PlayerListModel* list = p->search->listModel;
    QVERIFY(!app.session.players().isLoaded());
    QCOMPARE(list->rowCount(), 64);
    QVERIFY(readsFailBehindTheFirstFrame(!switched));
    const QStringList readTexts = refusedReadTexts();
    const QString playersRefused = readTexts[2];
    // Behind the frame: the players' reading told once, among what the
    // other steps behind it tell of their own readings.
    {
        const auto shown = fx_->dialogs.messages();
        int players = 0;
        for (const auto& m : shown) {
            QCOMPARE(m.title, QStringLiteral("Application Error"));
            QVERIFY2(readTexts.contains(m.text.section(QLatin1Char('\n'), 0, 0)),
                     qPrintable(m.text));
            players += m.text == playersRefused + QStringLiteral("\nPlayer Timer1 Routine.");
        }
        QCOMPARE(players, 1);
        fx_->dialogs.clear();
    }
    auto toldOnce = [&] {
        const auto shown = fx_->dialogs.messages();
        QVERIFY2(shown.size() == 1, qPrintable(boxesShown(fx_->dialogs)));
        QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
        QVERIFY2(shown[0].text.startsWith(playersRefused + QLatin1Char('\n')),
                 qPrintable(shown[0].text));
        fx_->dialogs.clear();
    };
    QVERIFY(!app.session.players().isLoaded());

    PlayerSearchPanel* search = p->search;
    const bool typing = search->typeAheadEdit->isVisible();
    QTableView* shownList = typing ? search->typeAheadView : search->tableList;
    QVERIFY(shownList->isVisible());
    auto press = [&] {
        if (key == QLatin1String("End")) {
            shownList->setFocus();
            QTest::keyClick(shownList, Qt::Key_End);
        } else if (typing) {
            // Typed over what the box holds (the name shown after "Open a
            // Database").
            search->typeAheadEdit->setFocus();
            QTest::keyClick(search->typeAheadEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(search->typeAheadEdit, QStringLiteral("Woman60"));
        } else {
            shownList->setFocus();
            QTest::keyClicks(shownList, QStringLiteral("Woman60"));
        }
    };
    FailingSync::stopFailing();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();
    if (key == QLatin1String("End")) {
        press();
        QVERIFY(FailingSync::failedAny());
        toldOnce();
    } else {
        // Each letter tries the reading again: one box for each.
        const QString typedBefore = search->typeAheadEdit->text();
        QTest::keyClick(typing ? static_cast<QWidget*>(search->typeAheadEdit) : shownList,
                        Qt::Key_W);
        QVERIFY(FailingSync::failedAny());
        toldOnce();
        if (typing)
            QCOMPARE(search->typeAheadEdit->text(), typedBefore);
    }
    // Nowhere: the first player shown and highlighted, the first players
    // listed.
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    QCOMPARE(list->rowCount(), 64);
    QCOMPARE(shownList->currentIndex().row(), 0);
    FailingSync::stopFailing();
    QVERIFY(storedTables() == before);

    press();
    QVERIFY(app.session.players().isLoaded());
    QCOMPARE(list->rowCount(), 100);
    QCOMPARE(shownList->currentIndex().row(), 99);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Woman60"));
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
}

void TestFailingReads::theShownPlayerChangedAfterThePlayersCouldNotBeRead_data() {
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"checked in", "sex chosen", "paid typed", "mailing list ticked", "surname typed"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// More players than the first frame lists, whose reading behind it the disk
// refused: the first player stays shown. The disk reads again, and the
// director changes that player's record: the change reads the players first
// and is stored, as it would have been had they been read behind the frame;
// never passed over as if the file held no player.
void TestFailingReads::theShownPlayerChangedAfterThePlayersCouldNotBeRead() {
    QFETCH(QString, change);
    App& app = *fx_->app;
    addWomen();
    QVERIFY(startAgain());
    PlayerWindow* p = frame_->player();
    QVERIFY(readsFailBehindTheFirstFrame(true));
    FailingSync::stopFailing();
    QVERIFY(!app.session.players().isLoaded());
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    fx_->dialogs.clear();

    int field = 0;
    QVariant expected;
    if (change == QLatin1String("checked in")) {
        tick(p->checkIn->checkInBox);
        field = PD::CheckedIn;
        expected = 1;
    } else if (change == QLatin1String("sex chosen")) {
        choose(p->details->sexCombo, 1);
        field = PD::PlayersSex;
        expected = 1;
    } else if (change == QLatin1String("paid typed")) {
        retype(p->fees->paidEdit, QStringLiteral("12"));
        field = PD::FeesPaid;
        expected = 12;
    } else if (change == QLatin1String("mailing list ticked")) {
        tick(p->details->mailingListBox);
        field = PD::MailingList;
        expected = 1;
    } else {
        retype(p->details->detailEdits[Detail::Surname], QStringLiteral("Renamed"));
        field = PD::PlayersSurnameName;
        expected = QStringLiteral("Renamed");
    }
    QVERIFY2(fx_->dialogs.messages().empty(), qPrintable(boxesShown(fx_->dialogs)));
    QVERIFY(app.session.players().isLoaded());
    QCOMPARE(storedPlayerCell(*fx_, 1, field).toString(), expected.toString());
}

void TestFailingReads::aReadRefusedBeforeTheFirstFrameIsToldAsTheOpeningTellsIt_data() {
    QTest::addColumn<bool>("sticky");
    QTest::newRow("one reading refused") << false;
    QTest::newRow("every reading from one on refused") << true;
}

// Every reading the start-up makes after the opening and before its first
// frame (the first players listed, the namesakes' marks and the men and
// women counted over every player, the first record repaired), refused in
// turn with more players than the first frame lists: told once, as the
// opening tells a read the disk refused, saying that the program ends, and
// the start-up ends with nothing written; never as an unexpected error.
void TestFailingReads::aReadRefusedBeforeTheFirstFrameIsToldAsTheOpeningTellsIt() {
    QFETCH(bool, sticky);
    App& app = *fx_->app;
    addWomen();
    // The readings of the opening alone.
    frame_.reset();
    app.session.close();
    FailingSync::readsSinceLastAsked();
    app.session.open(Session::Players::LeftUnread);
    const int opening = FailingSync::readsSinceLastAsked();
    const QString ends =
        Session::unreadableFileText(app.session.dbFile) + QStringLiteral("\nThis program will end");
    int refusals = 0;
    for (int nth = opening + 1; nth < opening + 1000; ++nth) {
        const std::vector<QVariantList> before = storedTables();
        fx_->dialogs.clear();
        frame_.reset();
        app.session.close();
        frame_ = std::make_unique<MainWindow>(app);
        FailingSync::failFrom(FailingSync::Call::Read, nth, sticky);
        const bool started = frame_->start();
        const bool failed = FailingSync::failedAny();
        FailingSync::stopFailing();
        if (!failed) {
            QVERIFY(started);
            break;
        }
        const auto shown = fx_->dialogs.messages();
        const QString what = QStringLiteral("reading %1: ").arg(nth) + boxesShown(fx_->dialogs);
        QVERIFY2(shown.size() == 1, qPrintable(what));
        QVERIFY2(!started, qPrintable(what));
        QVERIFY2(shown[0].title == QLatin1String("Disk Error"), qPrintable(what));
        QVERIFY2(shown[0].text == ends, qPrintable(what));
        QVERIFY2(storedTables() == before, qPrintable(what));
        ++refusals;
    }
    QVERIFY(refusals > 0);
}

// Another file of more players than the first frame lists opened by "Open
// a Database", each reading of the opening and of the first frame (the
// file's tables, the first players listed, the namesakes' marks and the
// counts over every player, the first record repaired) refused in turn:
// told once, as the opening tells a read the disk refused, and the file
// open before comes back; nothing is written to either file.
void TestFailingReads::aReadRefusedWhileAnotherFileOpensIsToldAsTheOpeningTellsIt() {
    App& app = *fx_->app;
    addWomen();
    const QString other = QDir(fx_->folder()).filePath(QStringLiteral("Other.mdb"));
    app.session.db.exec(QStringLiteral("VACUUM INTO ?"), {other});
    PlayerWindow* p = frame_->player();
    const QString told = Session::unreadableFileText(other) +
                         QStringLiteral("\nThe current data base file (Corv.mdb) will be re "
                                        "opened.");
    // The readings of the checks the file passes first are theirs: a refusal
    // among them refuses the file before anything is opened.
    FailingSync::readsSinceLastAsked();
    Session::checkTournamentFile(other);
    const int checks = FailingSync::readsSinceLastAsked();
    int refusals = 0;
    for (int nth = checks + 1; nth < checks + 1000; ++nth) {
        const std::vector<QVariantList> before = storedTables();
        const std::vector<QVariantList> otherBefore = storedTables(other);
        fx_->dialogs.clear();
        fx_->dialogs.files.push_back(other);
        FailingSync::failFrom(FailingSync::Call::Read, nth, false);
        openOtherDatabase(app);
        const bool failed = FailingSync::failedAny();
        FailingSync::stopFailing();
        const QString what = QStringLiteral("reading %1: ").arg(nth) + boxesShown(fx_->dialogs);
        const auto shown = fx_->dialogs.messages();
        if (shown.empty()) {
            // No reading refused, or one of the file left as it closes,
            // which the closing passes over: the other file is open.
            QVERIFY2(app.session.dbFile == other, qPrintable(what));
            if (!failed)
                break;
            fx_->dialogs.files.push_back(fx_->dbPath());
            openOtherDatabase(app);
            QVERIFY2(fx_->dialogs.messages().empty(), qPrintable(boxesShown(fx_->dialogs)));
            QCOMPARE(app.session.dbFile, fx_->dbPath());
            continue;
        }
        QVERIFY2(shown.size() == 1, qPrintable(what));
        QVERIFY2(shown[0].title == QLatin1String("Disk Error"), qPrintable(what));
        QVERIFY2(shown[0].text == told, qPrintable(what));
        QVERIFY2(app.session.dbFile == fx_->dbPath(), qPrintable(what));
        QVERIFY2(p->details->detailEdits[Detail::Surname]->text() == surnameOf(1),
                 qPrintable(what));
        QVERIFY2(storedTables() == before, qPrintable(what));
        QVERIFY2(storedTables(other) == otherBefore, qPrintable(what));
        ++refusals;
    }
    QVERIFY(refusals > 0);
}

CORVANE_TEST_MAIN(TestFailingReads)
#include "tst_failingreads.moc"
