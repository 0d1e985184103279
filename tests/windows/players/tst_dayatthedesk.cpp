/*
 * Drives the player window as a person at the desk would, through real clicks, a settable clock
 * and direct calls of the timer's handler, and checks what follows in the tables, the stored
 * cells, the dialogs and the other windows. Except for the test without players, a test begins
 * with startDay, which fills one small event, lays out the courts and loads the windows. It then
 * stages its situation by writing table cells itself, so the cells that belong together (player
 * status, court row, draw text) have to be set to agree. Message boxes go to the fixture's
 * dialogs, which record them; an answer other than the default has to be queued before the click
 * that asks. The fixture is the shared state and is made anew for each run.
 */
#include "platform/Cell.h"
#include "support/CourtsAsStored.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/LossQuestion.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

using namespace TestSupport;
using namespace DrawFixtures;

// The day at the desk in the player window: checking players in by the box,
// all at once and by the clock; the resetting and clearing panel with its
// court list, clearing a court, clearing the check-ins, and ending the day
// with "Reset All".
class TestDayAtTheDesk : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of a
    // data-driven one, so no row sees what an earlier row left in the tables.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds. Both have to be slots to be found, and QFETCH names must match the column
    // names exactly, as they are looked up as text when the test runs.
    void checkInBox_data();
    void checkInBox();

    void checkAllInCancelled();
    void checkAllIn();
    void checkAllInWithoutPlayers();

    void timedCheckIn();
    void timedCheckInRunsOnTheTimer();
    void timedRefusalToldOnceUntilTheStateChanges();
    void timedCheckInWaitsForAnOpenBox();
    void timedCheckInStopsWhenTheOptionIsOff();
    void timedCheckInFollowsTheTickedOption_data();
    void timedCheckInFollowsTheTickedOption();

    void panelLooks();
    void explanationsBesideTheButtons_data();
    void explanationsBesideTheButtons();
    void courtListKeepsTheChosenCourt();
    void clearTheCourt_data();
    void clearTheCourt();
    void clearTheCourtRefusals_data();
    void clearTheCourtRefusals();
    void clearTheCourtTellsWhatWasDone_data();
    void clearTheCourtTellsWhatWasDone();
    void exitChangesNothing();
    void clearAllCheckIn();
    void clearAllCheckInCancelled();
    void resetAllPrintRefused();
    void resetAllWithoutAPrinter_data();
    void resetAllWithoutAPrinter();
    void resetAllCancelled();
    void resetAll();

    void aDayAtTheDesk();
    void aFolderGoneIsToldOncePerClick_data();
    void aFolderGoneIsToldOncePerClick();

private:
    // Players 1 to 4 in a knock-out draw of event 1 on a sheet of 4; courts
    // 1 to 12 laid out; the windows loaded and shown, the draws window with
    // event 1.
    void startDay(bool timed = false);
    // These accessors go through fx_ at each call instead of keeping a reference, since the
    // fixture behind them is replaced between runs.
    PlayerWindow* p() { return playerWindow(*fx_->app); }
    Table& players() { return fx_->app->session.players(); }
    Table& events() { return fx_->app->session.events(); }
    Table& entryFees() { return fx_->app->session.entryFees(); }
    // Reads the check-in flag from the session's table, looking the row up by player number. The
    // tests use storedPlayerCell beside it where the stored value matters too.
    int checkedIn(int number) {
        return players().toInt(rowOfPlayer(*fx_->app, number), PD::CheckedIn);
    }
    // Sends a real mouse click, so the button's signals and the window's handlers run as they do
    // for a user. A test may hide this name with a local variable and then needs this->click.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Owned here and rebuilt by init; a callback given to the fixture may therefore outlive the
    // test function that set it, up to cleanup.
    std::unique_ptr<Fixture> fx_;
};

namespace {
// The base of a column group in the events table, to which an EV::Ko field is added to reach one
// cell. With four entrants the first round is group 4, and the next group is 2.
const int FirstRound = Rows::koGroupBase(4);
const int Final = Rows::koGroupBase(2);
} // namespace

// A fresh fixture brings its own database, folder, clock and dialogs, so a test may move or
// overwrite them freely.
void TestDayAtTheDesk::init() {
    fx_ = std::make_unique<Fixture>();
}

// Destroys the fixture between runs instead of leaving that to the next init, so two fixtures do
// not exist at once.
void TestDayAtTheDesk::cleanup() {
    fx_.reset();
}

// The tables are filled first and the windows loaded afterwards, so that the windows come up
// showing this data. Check-in flags are left unset and the first-round marks read 22, which the
// tests take as their starting point.
void TestDayAtTheDesk::startDay(bool timed) {
    App& app = *fx_->app;
    defineEvents(app, {{1, "Open Singles", 0, 1}});
    const char* names[] = {"Ames", "Bell", "Cole", "Dunn"};
    const char* given[] = {"Al", "Bo", "Cy", "Di"};
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n) {
        // Player n takes name n - 1 of both arrays, so player 1 is Al Ames and player 4 is Di
        // Dunn. The tests rely on these numbers and names throughout.
        people.push_back(entrant(n, names[n - 1], given[n - 1], "", 0, "Multiple", {1}));
        // Everybody is due at eleven; a test of the timed check-in that wants a player left out
        // has to change this cell or check the player in beforehand.
        people.back().more.push_back({PD::TimeAvailable, "11:00:00 AM"});
    }
    addPlayers(app, people);
    {
        // The draw and option writes are grouped in one transaction, and the block closes it
        // before any window is loaded.
        TransactionGuard tx(app.session.db);
        makeKoDraw(events(), 1, 4, 0, 4);
        // A draw entry is the surname, two blanks and the given name, followed by the player's
        // number. Court rows use the same text, so a match is matched to its players only if the
        // blanks agree. The four entries stand 16 lines apart on a sheet of 64 lines.
        putKoBox(events(), 1, 4, 0, {"Ames  Al", 1});
        putKoBox(events(), 1, 4, 16, {"Bell  Bo", 2});
        putKoBox(events(), 1, 4, 32, {"Cole  Cy", 3});
        putKoBox(events(), 1, 4, 48, {"Dunn  Di", 4});
        // Set before the windows are loaded, because timedCheckIn expects the timer to be running
        // as soon as startDay(true) returns, without starting it itself.
        entryFees().set(Rows::optionRow(PlayerWindow::TimedCheckInOption), EF::OptionFlag,
                        timed ? 1 : 0);
        // Events without matches to play are listed too.
        entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
        tx.commit();
    }
    // Twelve panes in one group, numbered like the courts, so that any court from 1 to 12 used by
    // a test has a place in the courts window.
    std::vector<CourtPane> panes;
    for (int c = 1; c <= 12; ++c)
        panes.push_back({c});
    layOutCourts(app, {panes});
    DrawsWindow* draws = loadDrawsWindow(*fx_);
    QVERIFY(draws);
    showEvent(*draws, 1);
    p()->show();
    // Player 1 is the one shown when a test begins; clicks on the check-in box therefore act on
    // player 1 unless the test shows another.
    p()->showAgain(1);
    // Drops whatever boxes the loading brought up, so that a test's titles and message indexes
    // start with its own first box.
    fx_->dialogs.clear();
}

void TestDayAtTheDesk::checkInBox_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("titles");
    const QStringList none;
    const QStringList busy = {QStringLiteral("Playing/Sheduled")};
    // The mark's first character follows the check-in, 2 for out and 4 for in, while the second
    // stays 4 in every row. A free player checked in thus goes from 24 to 44, and one checked out
    // goes from 44 to 24.
    QTest::newRow("free player in") << "400000" << 0 << 1 << "44" << none;
    QTest::newRow("free player out") << "400000" << 1 << 0 << "24" << none;
    QTest::newRow("empty status in") << "" << 0 << 1 << "44" << none;
    // Busy players are refused both ways: one who is playing cannot be checked out, one called
    // next cannot be checked in. Flag and mark keep their old values and exactly one box is shown.
    QTest::newRow("playing, not checked out") << "101001" << 1 << 1 << "44" << busy;
    QTest::newRow("called next, not checked in") << "001001" << 0 << 0 << "24" << busy;
}

// The box checks the shown player in or out; a refusal leaves the box
// showing the stored check-in.
void TestDayAtTheDesk::checkInBox() {
    QFETCH(QString, status);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, mark);
    QFETCH(QStringList, titles);
    startDay();
    const int row = rowOfPlayer(*fx_->app, 1);
    players().set(row, PD::PlayerStatus, status);
    players().set(row, PD::CheckedIn, before);
    // A partner number gives the entry a second half, so the test can see that checking in player
    // 1 changes the first character of the mark and leaves the second alone.
    events().set(0, FirstRound + EV::KoPartnerNumber, 9);
    events().set(0, FirstRound + EV::KoEntryState, before ? "44" : "24");
    // The cells were written behind the window's back, so the player has to be shown again before
    // the box can agree with them.
    p()->showAgain(1);
    QCOMPARE(p()->checkIn->checkInBox->isChecked(), before == 1);

    tick(p()->checkIn->checkInBox);
    QCOMPARE(fx_->dialogs.titles(), titles);
    // Flag, box, draw mark and stored cell are compared one by one, because a refusal has to put
    // the box back as well as leave the data alone. Qt has already toggled the box by the time the
    // refusal is decided.
    QCOMPARE(checkedIn(1), after);
    QCOMPARE(p()->checkIn->checkInBox->isChecked(), after == 1);
    QCOMPARE(events().text(0, FirstRound + EV::KoEntryState), mark);
    QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, 1, PD::CheckedIn)), after);
    // A later click of the user acts.
    players().set(row, PD::PlayerStatus, "400000");
    // With the player freed, the next click has to flip the flag, whatever the first one did. In
    // the row of the playing player the flag stayed 1, so it now becomes 0; a box left out of step
    // after the refusal would fail here.
    tick(p()->checkIn->checkInBox);
    QCOMPARE(checkedIn(1), 1 - after);
}

void TestDayAtTheDesk::checkAllInCancelled() {
    startDay();
    // Queued before the click, since the question is asked and answered while the click is still
    // being handled.
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    click(p()->checkIn->checkAllInButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("This will check all players to be available to play.\nAre you sure,"));
    QCOMPARE(fx_->dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(checkedIn(n), 0);
    // The draw keeps its starting mark too, so Cancel has to come before any write, in the events
    // table as well as in the players table.
    QCOMPARE(events().text(0, FirstRound + EV::KoEntryState), QStringLiteral("22"));
}

void TestDayAtTheDesk::checkAllIn() {
    startDay();
    // A player on court and one already checked in at nine are the two special cases. Unlike the
    // box and the timer, this button takes the busy player in without a refusal, and it overwrites
    // the earlier time with the present one.
    players().set(rowOfPlayer(*fx_->app, 2), PD::PlayerStatus, "101003");
    players().set(rowOfPlayer(*fx_->app, 3), PD::CheckedIn, 1);
    players().set(rowOfPlayer(*fx_->app, 3), PD::CheckInTime, "9:00:00 AM");
    fx_->app->clock.set(QDateTime(fx_->app->clock.today(), QTime(10, 20, 0)));
    QVERIFY(!p()->checkIn->checkInBox->isChecked());
    click(p()->checkIn->checkAllInButton);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, n, PD::CheckedIn)), 1);
        // The same time is expected for all four, player 3 included, whose nine o'clock entry
        // gives way to 10:20.
        QCOMPARE(storedPlayerCell(*fx_, n, PD::CheckInTime).toString(),
                 QStringLiteral("10:20:00 AM"));
    }
    // The shown player's box agrees, and the draw, brought up, shows
    // everybody available.
    QVERIFY(p()->checkIn->checkInBox->isChecked());
    QCOMPARE(p()->details->playerNumberText().toInt(), 1);
    // No partners here, so the mark goes from 22 to 42: the first character changes and the second
    // stays as it was.
    for (int line : {0, 16, 32, 48})
        QCOMPARE(events().text(line, FirstRound + EV::KoEntryState), QStringLiteral("42"));
    fx_->app->windows().enter(WinId::Draws, WinId::Player);
    KnockoutSheetView* view = drawsWindow(*fx_->app)->drawArea->knockoutSheet;
    QCOMPARE(view->box(400)->status, DrawStatus::Available);
}

// Only the windows are loaded, without startDay, so the tables hold no entrants. The button then
// does not even ask its question.
void TestDayAtTheDesk::checkAllInWithoutPlayers() {
    PlayerWindow* window = loadWindows(*fx_);
    QVERIFY(window);
    fx_->dialogs.clear();
    click(window->checkIn->checkAllInButton);
    QVERIFY(fx_->dialogs.messages().empty());
}

// The clock moved across the times available: nobody is due at 10:59; at
// 11:00 every free player not checked in is checked in by number, a busy
// one is refused, a time that is no time is passed over, and the player
// shown stays shown with the box agreeing.
void TestDayAtTheDesk::timedCheckIn() {
    startDay(true);
    App& app = *fx_->app;
    QVERIFY(p()->autoCheckInTimer.isActive());
    // One player for each case: 1 is free and due at eleven, 2 is called to a court, 3 has a time
    // that cannot be read, and 4 is due half an hour later.
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "001004");
    players().set(rowOfPlayer(app, 3), PD::TimeAvailable, "half past");
    players().set(rowOfPlayer(app, 4), PD::TimeAvailable, "11:30:00 AM");
    p()->showAgain(1);
    app.clock.set(QDateTime(app.clock.today(), QTime(10, 59, 0)));
    // The handler is called directly, which makes the moment of the tick exact and keeps the test
    // from waiting for the real timer.
    p()->onAutoCheckInTimeout();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(checkedIn(n), 0);
    QVERIFY(fx_->dialogs.messages().empty());

    app.clock.set(QDateTime(app.clock.today(), QTime(11, 0, 0)));
    // The clock now equals the time available of player 1, and that already counts as due; the
    // minute before did not.
    p()->onAutoCheckInTimeout();
    QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, 1, PD::CheckedIn)), 1);
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::CheckInTime).toString(), QStringLiteral("11:00:00 AM"));
    QCOMPARE(checkedIn(2), 0);
    QCOMPARE(checkedIn(3), 0);
    QCOMPARE(checkedIn(4), 0);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Playing/Sheduled")});
    // The given name comes first here and no club is added, since no other player has this name.
    // The namesake case is in timedRefusalToldOnceUntilTheStateChanges.
    QCOMPARE(
        fx_->dialogs.messages()[0].text,
        QStringLiteral("This player is playing a match or sheduled to play a match\r\nBo Bell"));
    // Checking players in by number must not move the window to another player, as someone may be
    // working on the one shown.
    QCOMPARE(p()->details->playerNumberText().toInt(), 1);
    QVERIFY(p()->checkIn->checkInBox->isChecked());
    QCOMPARE(events().text(0, FirstRound + EV::KoEntryState), QStringLiteral("42"));
    QVERIFY(p()->autoCheckInTimer.isActive());

    // Half an hour on, with player 2 shown: player 4 is checked in, player
    // 2 refused again but not told again, and the box of player 2 stays
    // unticked.
    p()->showAgain(2);
    // Emptied so that a second telling would show. Player 2 still has the status already told at
    // eleven, so the refusal stays silent.
    fx_->dialogs.clear();
    app.clock.set(QDateTime(app.clock.today(), QTime(11, 30, 0)));
    p()->onAutoCheckInTimeout();
    QCOMPARE(checkedIn(4), 1);
    QCOMPARE(checkedIn(2), 0);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(p()->details->playerNumberText().toInt(), 2);
    QVERIFY(!p()->checkIn->checkInBox->isChecked());
    // The Shift key held down changes nothing.
    p()->search->keyboardState = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
    fx_->dialogs.clear();
    // Freed at last, player 2 is taken in by the next tick although 11:00 is long past: due means
    // at or after the time, not only in its minute.
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "400000");
    p()->onAutoCheckInTimeout();
    QCOMPARE(checkedIn(2), 1);
    QCOMPARE(checkedIn(1), 1);
    QVERIFY(p()->checkIn->checkInBox->isChecked());
}

// A player due by time but on or called to a court is refused at every
// tick; the box names the player (a namesake with the club) and is shown
// once, until the player's state on the courts changes.
void TestDayAtTheDesk::timedRefusalToldOnceUntilTheStateChanges() {
    startDay(true);
    App& app = *fx_->app;
    // A second Bo Bell with another club forces the refusal to add the club, or the two could not
    // be told apart.
    addPlayers(app, {{"Bell", "Bo", "", 0, 5, {{PD::ClubBelongsTo, "Hilltop"}}}});
    players().set(rowOfPlayer(app, 2), PD::ClubBelongsTo, "Riverside");
    // With the others already checked in, player 2 is the only one a tick can deal with, so each
    // box seen below is about that player.
    for (int n : {1, 3, 4, 5})
        players().set(rowOfPlayer(app, n), PD::CheckedIn, 1);
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "001004");
    p()->showAgain(1);
    fx_->dialogs.clear();
    const QString refusal =
        QStringLiteral("This player is playing a match or sheduled to play a match\r\n"
                       "Bo Bell (Riverside)");
    // Plays one tick at the given minute past eleven and returns the texts of the boxes it brought
    // up. Inside this test the name hides the helper that ticks a check box.
    auto tick = [&](int minute) {
        fx_->dialogs.clear();
        app.clock.set(QDateTime(app.clock.today(), QTime(11, minute, 0)));
        p()->onAutoCheckInTimeout();
        QStringList texts;
        for (const auto& m : fx_->dialogs.messages())
            texts << m.text;
        return texts;
    };
    // The whole run: status 001004 is told at minute 1 and kept quiet at 2 and 3, 101004 is told
    // at 4 and kept quiet at 5, 400000 checks the player in at 6, and 001004 is told again at 7.
    QCOMPARE(tick(1), QStringList{refusal});
    QCOMPARE(tick(2), QStringList());
    QCOMPARE(tick(3), QStringList());
    // Called next, now playing: told again, once.
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "101004");
    QCOMPARE(tick(4), QStringList{refusal});
    QCOMPARE(tick(5), QStringList());
    QCOMPARE(checkedIn(2), 0);
    // Free again, the player is checked in; called again later, refused and
    // told again.
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "400000");
    QCOMPARE(tick(6), QStringList());
    QCOMPARE(checkedIn(2), 1);
    // The same status as at the start is told afresh, because the player was free in between. What
    // was told earlier must not be remembered past that.
    players().set(rowOfPlayer(app, 2), PD::CheckedIn, 0);
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "001004");
    QCOMPARE(tick(7), QStringList{refusal});
    QCOMPARE(checkedIn(2), 0);
}

void TestDayAtTheDesk::timedCheckInRunsOnTheTimer() {
    startDay(true);
    fx_->app->clock.set(QDateTime(fx_->app->clock.today(), QTime(12, 0, 0)));
    // A few milliseconds instead of the normal interval, so that the timer itself fires during the
    // test. This covers the connection from timer to handler, which the direct calls elsewhere
    // pass by.
    p()->autoCheckInTimer.setInterval(5);
    p()->autoCheckInTimer.start();
    // QTRY_COMPARE keeps the event loop running while it waits, without which the timer could not
    // fire. Players are taken by number, so once player 4 is in, player 1 has to be in as well.
    QTRY_COMPARE(checkedIn(4), 1);
    QCOMPARE(checkedIn(1), 1);
}

// A tick that comes while a message box is up writes nothing.
void TestDayAtTheDesk::timedCheckInWaitsForAnOpenBox() {
    startDay(true);
    fx_->app->clock.set(QDateTime(fx_->app->clock.today(), QTime(12, 0, 0)));
    // Tells three outcomes apart: -1 means the callback never ran, 0 that the tick wrote nothing,
    // 1 that it checked the player in under the open box.
    int during = -1;
    // The callback runs while the box is up, which is where a real tick could arrive. It only
    // records the flag; the comparison follows once the box has closed.
    fx_->dialogs.whileMessageShown = [&] {
        p()->onAutoCheckInTimeout();
        during = checkedIn(1);
    };
    fx_->dialogs.message(QStringLiteral("Any"), QStringLiteral("Box"), Dialogs::Buttons::Ok,
                         Dialogs::Icon::None);
    // The callback holds a reference to a local variable, while the dialogs live on until cleanup,
    // so it is removed as soon as it has served.
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(during, 0);
    // The tick under the box is put off, not lost: the timer goes on, and the next tick checks the
    // player in.
    QVERIFY(p()->autoCheckInTimer.isActive());
    p()->onAutoCheckInTimeout();
    QCOMPARE(checkedIn(1), 1);
}

void TestDayAtTheDesk::timedCheckInStopsWhenTheOptionIsOff() {
    startDay(true);
    // Turned off after the timer has started. The next tick has to read the option again, stop the
    // timer and check nobody in, though everybody is due at twelve.
    entryFees().set(Rows::optionRow(PlayerWindow::TimedCheckInOption), EF::OptionFlag, 0);
    fx_->app->clock.set(QDateTime(fx_->app->clock.today(), QTime(12, 0, 0)));
    p()->onAutoCheckInTimeout();
    QVERIFY(!p()->autoCheckInTimer.isActive());
    QCOMPARE(checkedIn(1), 0);
}

// The timed check-in runs while the set-up window shows its option ticked:
// any number but 0; a flag that is no number is not ticked.
void TestDayAtTheDesk::timedCheckInFollowsTheTickedOption_data() {
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("runs");
    // The flag can reach the table as a number or as text, so both kinds are given. A value counts
    // as ticked if it reads as a number other than 0, which makes -1 and the text 1 ticked, and
    // the word yes not.
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("\"1\"") << QVariant("1") << true;
    QTest::newRow("-1") << QVariant(-1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("not a number") << QVariant("yes") << false;
}

void TestDayAtTheDesk::timedCheckInFollowsTheTickedOption() {
    QFETCH(QVariant, flag);
    QFETCH(bool, runs);
    startDay(true);
    entryFees().set(Rows::optionRow(PlayerWindow::TimedCheckInOption), EF::OptionFlag, flag);
    fx_->app->clock.set(QDateTime(fx_->app->clock.today(), QTime(12, 0, 0)));
    p()->onAutoCheckInTimeout();
    // The timer and the check-in are compared together: a flag that counts as not ticked has to
    // stop the timer and also leave the player of this very tick alone.
    QCOMPARE(p()->autoCheckInTimer.isActive(), runs);
    QCOMPARE(checkedIn(1), runs ? 1 : 0);
}

void TestDayAtTheDesk::panelLooks() {
    startDay();
    ClearingPanel* panel = p()->clearingPanel();
    QVERIFY(!panel->isVisible());
    // The double ampersand is how Qt writes a plain & in a button text; a single one would mark a
    // shortcut key and not be seen. text() returns it undivided.
    QCOMPARE(p()->checkIn->resetAndClearButton->text(), QStringLiteral("Reset && Clear"));
    QCOMPARE(p()->checkIn->resetAndClearButton->toolTip(),
             QStringLiteral("Click to display resetting and clearing functions."));
    click(p()->checkIn->resetAndClearButton);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("RESETTING & CLEARING"));
    // In the order of the panel's buttons, and compared character by character, so the blank after
    // Exit counts.
    const QStringList captions = {"Exit ", "Clear the Court", "Reset All", "Clear all Checkin"};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(panel->buttons[k]->text(), captions[k]);
    QCOMPARE(panel->nowBox->text(), QStringLiteral("Now"));
    QCOMPARE(panel->nextBox->toolTip(),
             QStringLiteral("Cilck to select or not to select to delete playing next."));
    QCOMPARE(panel->courtListLabel->text(), QStringLiteral("Select Court"));
    // No court has a match in this setup, so the list is empty, and 0 stands for no court chosen.
    QCOMPARE(panel->courtList->count(), 0);
    QCOMPARE(panel->chosenCourt(), 0);
}

void TestDayAtTheDesk::explanationsBesideTheButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Clear all Checkin")
        << int(ClearingPanel::ClearCheckInsButton)
        << QStringList{"Clears all players to not checked in and clears match played times and "
                       "leaves any player",
                       "playing or playing next as is and sets them to checked in"};
    QTest::newRow("Reset All") << int(ClearingPanel::ResetAllButton)
                               << QStringList{"Clears all players to not checked in & clears all "
                                              "players match times & clears any",
                                              "sheduled matches. Prints current sheduled matches "
                                              "and players checked in first."};
    QTest::newRow("Clear the Court")
        << int(ClearingPanel::ClearCourtButton)
        << QStringList{"Clears & resets a match playing and/or sheduled to play next on a court."};
    QTest::newRow("Exit") << int(ClearingPanel::ExitButton)
                          << QStringList{"Exits without doing anything."};
}

// Beside each button of the shown panel, what it does, line by line, each
// line whole in its box.
void TestDayAtTheDesk::explanationsBesideTheButtons() {
    QFETCH(int, button);
    QFETCH(QStringList, lines);
    startDay();
    click(p()->checkIn->resetAndClearButton);
    // The button constants serve as indexes into the explanations as well as the buttons, so both
    // arrays have to keep the same order.
    const QLabel* label = p()->clearingPanel()->explanations[static_cast<size_t>(button)];
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), lines.join(QLatin1Char('\n')));
    // Measured in the label's own font, as shown on the machine running the test, so a longer text
    // or a larger font that would be cut off fails here. The message gives both widths and the
    // line.
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= room.width(),
                 qPrintable(QStringLiteral("%1 wide in %2: %3")
                                .arg(metrics.horizontalAdvance(line))
                                .arg(room.width())
                                .arg(line)));
    // The width was checked line by line; this checks that the lines also fit one below the other.
    QVERIFY(metrics.lineSpacing() * lines.size() <= room.height());
}

// The list holds the courts with a match; opening chooses the first, a
// button keeps the court chosen and reads its events afresh.
void TestDayAtTheDesk::courtListKeepsTheChosenCourt() {
    startDay();
    App& app = *fx_->app;
    // The three courts are a match now, a match called next and again a match now. Some players
    // appear twice, which does not matter here, as the list goes by the court rows.
    putOnCourt(app, 2, {1, "Ames  Al", "", "Bell  Bo"});
    callNext(app, 5, {1, "Cole  Cy", "", "Dunn  Di"});
    putOnCourt(app, 9, {1, "Ames  Al", "", "Dunn  Di"});
    ClearingPanel* panel = p()->clearingPanel();
    click(p()->checkIn->resetAndClearButton);
    QCOMPARE(items(panel->courtList), (QStringList{"2", "5", "9"}));
    QCOMPARE(panel->chosenCourt(), 2);
    QCOMPARE(panel->chosenNowEvent(), 1);
    QCOMPARE(panel->chosenNextEvent(), 0);
    // Index 1 is the second entry, court 5. It has no match now, so its now event is 0, while the
    // event of the match called next is 1.
    choose(panel->courtList, 1);
    QCOMPARE(panel->chosenCourt(), 5);
    QCOMPARE(panel->chosenNowEvent(), 0);
    QCOMPARE(panel->chosenNextEvent(), 1);
    // The next match on court 5 moved up meanwhile: Exit reads it afresh.
    const int row = Rows::courtRow(entryFees(), 5);
    // The fields of the next match lie side by side in the table, from the event to the second
    // partner, and the loop empties them in one sweep. A field moved out of that range would be
    // left behind.
    for (int f = EF::NextCourtEvent; f <= EF::NextCourtPartner2; ++f)
        entryFees().set(row, f, QString());
    putOnCourt(app, 5, {1, "Cole  Cy", "", "Dunn  Di"});
    click(panel->buttons[ClearingPanel::ExitButton]);
    // The chosen court survives, but its events change places, from 0 and 1 to 1 and 0. Keeping
    // the old numbers would have a later clearing look for a match that has moved.
    QCOMPARE(panel->chosenCourt(), 5);
    QCOMPARE(panel->chosenNowEvent(), 1);
    QCOMPARE(panel->chosenNextEvent(), 0);
    QVERIFY(!panel->isVisible());
    // Both boxes are ticked again after a button has been used, so the next opening starts from
    // the same state.
    QVERIFY(panel->nowBox->isChecked() && panel->nextBox->isChecked());
}

void TestDayAtTheDesk::clearTheCourt_data() {
    QTest::addColumn<bool>("now");
    QTest::addColumn<bool>("next");
    QTest::newRow("now") << true << false;
    QTest::newRow("next") << false << true;
    QTest::newRow("both") << true << true;
}

// Court 3 plays the first semi-final and has the second called next.
void TestDayAtTheDesk::clearTheCourt() {
    QFETCH(bool, now);
    QFETCH(bool, next);
    startDay();
    App& app = *fx_->app;
    // The status texts used in these tests end in the court number: 101003 goes with a match on
    // court 3, 001003 with one called next there, and 101012 elsewhere with court 12.
    for (int n : {1, 2})
        players().set(rowOfPlayer(app, n), PD::PlayerStatus, "101003");
    for (int n : {3, 4})
        players().set(rowOfPlayer(app, n), PD::PlayerStatus, "001003");
    // Player 1 is checked in and player 2 is not, so the test can show that the clearing leaves
    // either state as it was.
    players().set(rowOfPlayer(app, 1), PD::CheckedIn, 1);
    events().set(0, Final + EV::KoEntryName, QStringLiteral(">> Now on Court No. 3"));
    events().set(32, Final + EV::KoEntryName, QStringLiteral(">> Next on Court No. 3"));
    putOnCourt(app, 3, {1, "Ames  Al", "", "Bell  Bo"});
    callNext(app, 3, {1, "Cole  Cy", "", "Dunn  Di"});
    // The draws window brought up: it shows the calls.
    app.windows().enter(WinId::Draws, WinId::Player);
    QVERIFY(drawsWindow(app)->drawArea->knockoutSheet->box(200)->courtMark);
    QVERIFY(showCourtsWindow(app));
    p()->show();

    ClearingPanel* panel = p()->clearingPanel();
    click(p()->checkIn->resetAndClearButton);
    panel->nowBox->setChecked(now);
    panel->nextBox->setChecked(next);
    fx_->dialogs.clear();
    // No answer is queued; the expectations below rest on the question being accepted by default.
    click(panel->buttons[ClearingPanel::ClearCourtButton]);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\nThis will clear all players sheduled now and/or next "
                            "for court number 3 and leave checked in or not as is\n") +
                 LossQuestion::fileLine(fx_->dbPath()));
    const int row = Rows::courtRow(entryFees(), 3);
    QCOMPARE(entryFees().isEmpty(row, EF::OnCourtEvent), now);
    QCOMPARE(entryFees().isEmpty(row, EF::NextCourtEvent), next);
    QCOMPARE(playerStatus(app.session, 2),
             now ? QStringLiteral("400000") : QStringLiteral("101003"));
    QCOMPARE(playerStatus(app.session, 4),
             next ? QStringLiteral("400000") : QStringLiteral("001003"));
    QCOMPARE(events().isEmpty(0, Final + EV::KoEntryName), now);
    QCOMPARE(events().isEmpty(32, Final + EV::KoEntryName), next);
    QCOMPARE(checkedIn(1), 1);
    QCOMPARE(checkedIn(2), 0);
    // The windows follow: the panel closes, the draws window, brought up
    // again, shows the draw as the clearing left it, and so does the courts
    // window.
    QVERIFY(!panel->isVisible());
    app.windows().enter(WinId::Draws, WinId::Player);
    // The mark looked at belongs to the match playing now, so it stays when only the next match
    // was cleared.
    QCOMPARE(drawsWindow(app)->drawArea->knockoutSheet->box(200)->courtMark, !now);
    // The helper lists the courts shown otherwise than stored, so an empty list means that the
    // courts window has followed.
    QCOMPARE(courtsNotAsStored(app), QStringList());
}

void TestDayAtTheDesk::clearTheCourtRefusals_data() {
    QTest::addColumn<bool>("onCourt");
    QTest::addColumn<bool>("now");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QList<int>>("answers"); // Dialogs::Answer, in order
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("cleared");
    const QList<int> ok = {int(Dialogs::Answer::Ok)};
    const QList<int> cancel = {int(Dialogs::Answer::Cancel)};
    // The order of the checks shows in the titles: without a court the panel tells so and never
    // asks, so the Ok queued here is not used. The boxes ticked are looked at only after the
    // question has been accepted.
    QTest::newRow("no court in the list")
        << false << true << true << ok << QStringList{"None Sheduled"} << false;
    QTest::newRow("cancelled") << true << true << true << cancel << QStringList{"Warning"} << false;
    QTest::newRow("no box ticked")
        << true << false << false << ok << QStringList{"Warning", "None Ticked"} << false;
    QTest::newRow("next ticked, nothing next")
        << true << false << true << ok << QStringList{"Warning", "None Selected"} << false;
    // Both boxes are ticked when the panel opens, so this is the common case on a court with one
    // match: the part that exists is cleared and the missing one is only mentioned.
    QTest::newRow("both ticked, nothing next: the now match goes")
        << true << true << true << ok << QStringList{"Warning", "Now Cleared"} << true;
}

void TestDayAtTheDesk::clearTheCourtRefusals() {
    QFETCH(bool, onCourt);
    QFETCH(bool, now);
    QFETCH(bool, next);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, titles);
    QFETCH(bool, cleared);
    startDay();
    App& app = *fx_->app;
    if (onCourt) {
        players().set(rowOfPlayer(app, 1), PD::PlayerStatus, "101007");
        putOnCourt(app, 7, {1, "Ames  Al", "", "Bell  Bo"});
    }
    ClearingPanel* panel = p()->clearingPanel();
    click(p()->checkIn->resetAndClearButton);
    panel->nowBox->setChecked(now);
    panel->nextBox->setChecked(next);
    fx_->dialogs.clear();
    // Queued after the dialogs were emptied and before the click, so that the answers belong to
    // this click alone.
    for (int a : answers)
        fx_->dialogs.answers.push_back(static_cast<Dialogs::Answer>(a));
    click(panel->buttons[ClearingPanel::ClearCourtButton]);
    QCOMPARE(fx_->dialogs.titles(), titles);
    // The only row with this title has the next box ticked alone, so the text has to name the next
    // match.
    if (titles.last() == QLatin1String("None Selected"))
        QCOMPARE(fx_->dialogs.messages().back().text,
                 QStringLiteral("There is no match Next selected, nothing will be cleared."));
    if (onCourt) {
        QCOMPARE(entryFees().isEmpty(Rows::courtRow(entryFees(), 7), EF::OnCourtEvent), cleared);
        QCOMPARE(playerStatus(app.session, 1),
                 cleared ? QStringLiteral("400000") : QStringLiteral("101007"));
    }
    // The panel closes after each of these outcomes, a refusal or Cancel included.
    QVERIFY(!panel->isVisible());
    // Nothing is left half done: the box acts on the next click.
    tick(p()->checkIn->checkInBox);
    // Player 1 can be checked in if free, that is with the match cleared or never put on court.
    // After Cancel the status is still 101007, so the box is refused and the flag stays 0.
    QCOMPARE(checkedIn(1), cleared || !onCourt ? 1 : 0);
}

void TestDayAtTheDesk::clearTheCourtTellsWhatWasDone_data() {
    QTest::addColumn<bool>("nowMatch");
    QTest::addColumn<bool>("nextMatch");
    QTest::addColumn<bool>("nowTicked");
    QTest::addColumn<bool>("nextTicked");
    QTest::addColumn<QStringList>("titles"); // after the question
    QTest::addColumn<QString>("told");       // the last box's text
    const QString noNow =
        QStringLiteral("There is no match Now selected, nothing will be cleared.");
    const QString noNext =
        QStringLiteral("There is no match Next selected, nothing will be cleared.");
    // When both boxes are ticked and only one match is there, the box afterwards names what was
    // cleared and what was not found. With both matches, or with just the right box ticked, there
    // is nothing to explain and no second box.
    QTest::newRow("now match, both ticked")
        << true << false << true << true << QStringList{"Now Cleared"}
        << "The match playing Now on court number 7 was cleared.\nThere was no match Next "
           "selected to clear.";
    QTest::newRow("next match, both ticked")
        << false << true << true << true << QStringList{"Next Cleared"}
        << "The match called Next on court number 7 was cleared.\nThere was no match Now "
           "selected to clear.";
    QTest::newRow("both matches, both ticked")
        << true << true << true << true << QStringList{} << QString();
    QTest::newRow("now match, now ticked")
        << true << false << true << false << QStringList{} << QString();
    QTest::newRow("next match, next ticked")
        << false << true << false << true << QStringList{} << QString();
    QTest::newRow("both matches, now ticked")
        << true << true << true << false << QStringList{} << QString();
    // A single tick on a part without a match clears nothing, even though the court has a match in
    // the other part.
    QTest::newRow("now match, next ticked")
        << true << false << false << true << QStringList{"None Selected"} << noNext;
    QTest::newRow("next match, now ticked")
        << false << true << true << false << QStringList{"None Selected"} << noNow;
    QTest::newRow("now match, neither ticked")
        << true << false << false << false << QStringList{"None Ticked"}
        << "No check boxes were ticked, nothing will be cleared.";
}

// Court 7 with a match now (Ames v Bell), one called next (Cole v Dunn),
// both or neither: the boxes tell what the clearing did, and the court row
// and the players' codes agree with them.
void TestDayAtTheDesk::clearTheCourtTellsWhatWasDone() {
    QFETCH(bool, nowMatch);
    QFETCH(bool, nextMatch);
    QFETCH(bool, nowTicked);
    QFETCH(bool, nextTicked);
    QFETCH(QStringList, titles);
    QFETCH(QString, told);
    startDay();
    App& app = *fx_->app;
    if (nowMatch) {
        for (int n : {1, 2})
            players().set(rowOfPlayer(app, n), PD::PlayerStatus, "101007");
        putOnCourt(app, 7, {1, "Ames  Al", "", "Bell  Bo"});
    }
    if (nextMatch) {
        for (int n : {3, 4})
            players().set(rowOfPlayer(app, n), PD::PlayerStatus, "001007");
        callNext(app, 7, {1, "Cole  Cy", "", "Dunn  Di"});
    }
    ClearingPanel* panel = p()->clearingPanel();
    click(p()->checkIn->resetAndClearButton);
    QCOMPARE(panel->chosenCourt(), 7);
    // The box is clicked only if it differs from what the row wants, so the test does not depend
    // on how the panel was opened, and the change goes through a real click.
    if (panel->nowBox->isChecked() != nowTicked)
        click(panel->nowBox);
    if (panel->nextBox->isChecked() != nextTicked)
        click(panel->nextBox);
    fx_->dialogs.clear();
    const int row = Rows::courtRow(entryFees(), 7);
    // What the court and the panel showed while the last box was up.
    bool panelUnderBox = false;
    bool courtEmptyUnderBox = false;
    // Runs for each box, the question included, and overwrites its findings each time. What
    // remains is the state under the last box, which is the one of interest.
    fx_->dialogs.whileMessageShown = [&] {
        panelUnderBox = panel->isVisible();
        courtEmptyUnderBox = entryFees().isEmpty(row, EF::OnCourtEvent) &&
                             entryFees().isEmpty(row, EF::NextCourtEvent);
    };
    click(panel->buttons[ClearingPanel::ClearCourtButton]);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Warning")} + titles);
    if (!told.isEmpty())
        QCOMPARE(fx_->dialogs.messages().back().text, told);
    // A box that tells of a clearing comes once it is done and shown.
    if (!titles.isEmpty() && titles.last().endsWith(QLatin1String("Cleared"))) {
        // The result is told in the past tense, so by then the panel has to be gone and the row
        // already empty. Only rows with a single match come here, which is why both parts of the
        // court have to be empty.
        QVERIFY(!panelUnderBox);
        QVERIFY(courtEmptyUnderBox);
    }

    const bool nowCleared = nowMatch && nowTicked;
    const bool nextCleared = nextMatch && nextTicked;
    // A part is empty if it never had a match or if its match was cleared. With a match now and
    // only next ticked, nowCleared is false, so the match has to be still there.
    QCOMPARE(entryFees().isEmpty(row, EF::OnCourtEvent), !nowMatch || nowCleared);
    QCOMPARE(entryFees().isEmpty(row, EF::NextCourtEvent), !nextMatch || nextCleared);
    // Players without a match keep their starting status 400000, the same as after a clearing, so
    // only a match left standing gives another code.
    for (int n : {1, 2})
        QCOMPARE(playerStatus(app.session, n),
                 nowMatch && !nowCleared ? QStringLiteral("101007") : QStringLiteral("400000"));
    for (int n : {3, 4})
        QCOMPARE(playerStatus(app.session, n),
                 nextMatch && !nextCleared ? QStringLiteral("001007") : QStringLiteral("400000"));
    QVERIFY(!panel->isVisible());
}

void TestDayAtTheDesk::exitChangesNothing() {
    startDay();
    App& app = *fx_->app;
    putOnCourt(app, 4, {1, "Ames  Al", "", "Bell  Bo"});
    // Taken after the match is written, since that changes the file. Comparing the whole file
    // catches any write at all, not only one to the cells looked at.
    const QByteArray before = fileBytes(fx_->dbPath());
    click(p()->checkIn->resetAndClearButton);
    click(p()->clearingPanel()->buttons[ClearingPanel::ExitButton]);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(!p()->clearingPanel()->isVisible());
    QCOMPARE(entryFees().text(Rows::courtRow(entryFees(), 4), EF::OnCourtEvent),
             QStringLiteral("1"));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

// Everybody checked out but the players of the match on court, who stay
// checked in with their marks; the court keeps its match.
void TestDayAtTheDesk::clearAllCheckIn() {
    startDay();
    App& app = *fx_->app;
    // Each value is set to something other than what the clearing leaves, so a step left out would
    // show. Players 1 and 2 are then put on court, which divides the four into two that stay and
    // two that are checked out.
    for (int n = 1; n <= 4; ++n) {
        players().set(rowOfPlayer(app, n), PD::CheckedIn, 1);
        players().set(rowOfPlayer(app, n), PD::CheckInTime, "9:00:00 AM");
        players().set(rowOfPlayer(app, n), PD::TimeAvailable, "1:00:00 PM");
        players().set(rowOfPlayer(app, n), Rows::matchTimeField(1), "9:45:00 AM");
    }
    for (int line : {0, 16, 32, 48})
        events().set(line, FirstRound + EV::KoEntryState, "42");
    for (int n : {1, 2})
        players().set(rowOfPlayer(app, n), PD::PlayerStatus, "101006");
    putOnCourt(app, 6, {1, "Ames  Al", "", "Bell  Bo"});
    events().set(0, Final + EV::KoEntryName, QStringLiteral(">> Now on Court No. 6"));
    // Player 3 is one of those checked out, so the shown boxes have to change along with the data.
    p()->showAgain(3);
    QVERIFY(p()->checkIn->checkInBox->isChecked());

    click(p()->checkIn->resetAndClearButton);
    click(p()->clearingPanel()->buttons[ClearingPanel::ClearCheckInsButton]);
    QCOMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\nThis will clear all checked in players and match "
                            "times and reset the times to 11:00:00 AM, leaving players playing "
                            "and sheduled next as is.\n") +
                 LossQuestion::fileLine(fx_->dbPath()) +
                 QStringLiteral("\nIt also clears every player's record of matches played."));
    for (int n = 1; n <= 4; ++n) {
        // Players 1 and 2 keep flag and check-in time. Times available and match times are treated
        // alike for all four, so even those playing go back to eleven and lose their record.
        QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, n, PD::CheckedIn)), n <= 2 ? 1 : 0);
        QCOMPARE(storedPlayerCell(*fx_, n, PD::CheckInTime).toString(),
                 n <= 2 ? QStringLiteral("9:00:00 AM") : QString());
        QCOMPARE(storedPlayerCell(*fx_, n, PD::TimeAvailable).toString(),
                 QStringLiteral("11:00:00 AM"));
        QVERIFY(Cell::isEmpty(storedPlayerCell(*fx_, n, Rows::matchTimeField(1))));
    }
    QCOMPARE(events().text(0, FirstRound + EV::KoEntryState), QStringLiteral("42"));
    QCOMPARE(events().text(32, FirstRound + EV::KoEntryState), QStringLiteral("22"));
    QCOMPARE(events().text(0, Final + EV::KoEntryName), QStringLiteral(">> Now on Court No. 6"));
    QCOMPARE(entryFees().text(Rows::courtRow(entryFees(), 6), EF::OnCourtEvent),
             QStringLiteral("1"));
    // The shown player's boxes show the new values.
    QVERIFY(!p()->checkIn->checkInBox->isChecked());
    QCOMPARE(p()->checkIn->timeAvailableEdit->text(), QStringLiteral("11:00:00 AM"));
    QCOMPARE(drawsWindow(app)->drawArea->knockoutSheet->box(432)->status, DrawStatus::Unavailable);
}

void TestDayAtTheDesk::clearAllCheckInCancelled() {
    startDay();
    players().set(rowOfPlayer(*fx_->app, 2), PD::CheckedIn, 1);
    const QByteArray before = fileBytes(fx_->dbPath());
    click(p()->checkIn->resetAndClearButton);
    // Opening the panel asks nothing, so the answer goes to the question of the button pressed
    // next.
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    click(p()->clearingPanel()->buttons[ClearingPanel::ClearCheckInsButton]);
    QCOMPARE(checkedIn(2), 1);
    // With the bytes unchanged, no write was begun before the question was answered.
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QVERIFY(!p()->clearingPanel()->isVisible());
}

// The printer refuses the first document: the error is told, nothing more
// is printed, the day stays as it was, and the director is told so.
void TestDayAtTheDesk::resetAllPrintRefused() {
    startDay();
    App& app = *fx_->app;
    players().set(rowOfPlayer(app, 1), PD::CheckedIn, 1);
    putOnCourt(app, 2, {1, "Ames  Al", "", "Bell  Bo"});
    int attempts = 0;
    // Takes the place of the printer and fails on the first document. The count shows that the
    // second is not tried after that.
    app.printing.sendPages = [&](const PageDocument&) {
        ++attempts;
        throw std::runtime_error("No printer is installed.");
    };
    click(p()->checkIn->resetAndClearButton);
    click(p()->clearingPanel()->buttons[ClearingPanel::ResetAllButton]);
    QCOMPARE(attempts, 1);
    // The boxes come in this order: the question, the printer's error, then the word that nothing
    // was reset. The indexes below depend on it.
    QCOMPARE(fx_->dialogs.titles(),
             (QStringList{QStringLiteral("Warning"), QStringLiteral("Application Error"),
                          ClearingPanel::NothingResetTitle}));
    QVERIFY(fx_->dialogs.messages()[1].text.contains(QStringLiteral("No printer is installed.")));
    QVERIFY(fx_->dialogs.messages()[2].text.startsWith(QStringLiteral("Nothing was reset")));
    // Printing comes before the clearing, because the printouts are the only record of the day
    // once the tables are emptied. A failure there has to leave the check-ins and the court
    // untouched.
    QCOMPARE(checkedIn(1), 1);
    QCOMPARE(entryFees().text(Rows::courtRow(entryFees(), 2), EF::OnCourtEvent),
             QStringLiteral("1"));
    QVERIFY(!p()->clearingPanel()->isVisible());
}

void TestDayAtTheDesk::resetAllWithoutAPrinter_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("saved as PDF files") << true;
    QTest::newRow("neither printed nor saved") << false;
}

// No printer: the day's two documents become PDF files and the day is
// reset; where the files cannot be written either, nothing is reset and
// the director is told so.
void TestDayAtTheDesk::resetAllWithoutAPrinter() {
    QFETCH(bool, writable);
    startDay();
    App& app = *fx_->app;
    players().set(rowOfPlayer(app, 1), PD::CheckedIn, 1);
    putOnCourt(app, 2, {1, "Ames  Al", "", "Bell  Bo"});
    // This is the case of having no printer at all, which leads to files; in resetAllPrintRefused
    // a printer is tried and fails.
    app.printing.printerInstalled = [] { return false; };
    if (!writable) {
        // A file stands where each folder would be made.
        for (const QString& name : {QStringLiteral("Printouts"), QStringLiteral("Home")}) {
            // A folder cannot be made where a file of the same name exists, so this blocks the
            // saving without touching any access rights.
            QFile blocker(QDir(fx_->folder()).filePath(name));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
    }
    click(p()->checkIn->resetAndClearButton);
    click(p()->clearingPanel()->buttons[ClearingPanel::ResetAllButton]);
    // Nothing may go to the printer in either row, whether or not the files could be written.
    QVERIFY(fx_->printed.empty());
    const QStringList files =
        QDir(fx_->pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    if (writable) {
        // Sorted by name, so the courts come first here although the players' list is printed
        // first. The time has dashes in place of colons, which Windows does not allow in file
        // names.
        QCOMPARE(files, (QStringList{"Courts Now and Next - 2026-12-14 10-00-00.pdf",
                                     "Players Checked In - 2026-12-14 10-00-00.pdf"}));
        QCOMPARE(fx_->dialogs.titles(),
                 (QStringList{QStringLiteral("Warning"), Printing::NoPrinterTitle}));
        QCOMPARE(checkedIn(1), 0);
        QVERIFY(entryFees().isEmpty(Rows::courtRow(entryFees(), 2), EF::OnCourtEvent));
    } else {
        QVERIFY(files.isEmpty());
        // Neither printed nor saved counts like a refused printer: the reset stops and the day is
        // kept.
        QCOMPARE(fx_->dialogs.titles(),
                 (QStringList{QStringLiteral("Warning"), Printing::NotSavedTitle,
                              ClearingPanel::NothingResetTitle}));
        QVERIFY(fx_->dialogs.messages()[2].text.startsWith(QStringLiteral("Nothing was reset")));
        QCOMPARE(checkedIn(1), 1);
        QCOMPARE(entryFees().text(Rows::courtRow(entryFees(), 2), EF::OnCourtEvent),
                 QStringLiteral("1"));
    }
    QVERIFY(!p()->clearingPanel()->isVisible());
}

void TestDayAtTheDesk::resetAllCancelled() {
    startDay();
    players().set(rowOfPlayer(*fx_->app, 1), PD::CheckedIn, 1);
    click(p()->checkIn->resetAndClearButton);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    click(p()->clearingPanel()->buttons[ClearingPanel::ResetAllButton]);
    // The first part repeats the button's explanation; the last lines add what that leaves out.
    // The file is named so that the director can see which tournament is about to be emptied.
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\nClears all players to not checked in & clears all "
                            "players match times & clears any sheduled matches. Prints current "
                            "sheduled matches and players checked in first.\n") +
                 LossQuestion::fileLine(fx_->dbPath()) +
                 QStringLiteral("\nIt also takes every match playing now off its court, sets "
                                "every player's time available to 11:00:00 AM and clears every "
                                "player's record of matches played."));
    // Cancel has to stop the printing too, so the question comes before the first document.
    QVERIFY(fx_->printed.empty());
    QCOMPARE(checkedIn(1), 1);
}

void TestDayAtTheDesk::resetAll() {
    startDay();
    App& app = *fx_->app;
    entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside"));
    // One day before the fixture's clock, so the reset has to move it on for the check near the
    // end to hold.
    entryFees().set(Rows::Settings, EF::LastUseDate, QStringLiteral("13/12/2026"));
    // The club's logo, a file of the program's folder.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const QString logoFile = QDir(fx_->folder()).absoluteFilePath(QStringLiteral("logo.png"));
    QVERIFY(logo.save(logoFile));
    // Only the bare file name is stored. The pages are expected to carry the full path, so the
    // name has to be resolved against the program's folder.
    entryFees().set(Rows::Settings, EF::LogoFileName, QStringLiteral("logo.png"));
    players().set(rowOfPlayer(app, 2), PD::CheckedIn, 1);
    players().set(rowOfPlayer(app, 2), PD::PlayerStatus, "101012");
    putOnCourt(app, 12, {1, "Bell  Bo", "", "Cole  Cy"});
    events().set(0, Final + EV::KoEntryName, QStringLiteral(">> Now on Court No. 12"));
    click(p()->checkIn->resetAndClearButton);
    click(p()->clearingPanel()->buttons[ClearingPanel::ResetAllButton]);
    QCOMPARE(fx_->printed.size(), size_t(2));
    QVERIFY(fx_->printed[0].find(QStringLiteral("Players who have checked in.")));
    // The printed list puts three blanks between the names, the draw and the courts two, so the
    // searches differ. Ames was never checked in and must not be on the list.
    QVERIFY(fx_->printed[0].find(QStringLiteral("Bell   Bo")));
    QVERIFY(!fx_->printed[0].find(QStringLiteral("Ames   Al")));
    QVERIFY(fx_->printed[1].find(QStringLiteral("Players playing now and next on all courts")));
    QVERIFY(fx_->printed[1].find(QStringLiteral("Bell  Bo v Cole  Cy")));
    // Both carry the logo at the top corners of their first page.
    for (const PageDocument& printed : fx_->printed) {
        // Two pictures on the first page, both from the same file, one for each corner.
        const auto& pictures = printed.page(0).pictures;
        QCOMPARE(pictures.size(), size_t(2));
        for (const PagePicture& picture : pictures)
            QCOMPARE(picture.file, logoFile);
    }
    QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, 2, PD::CheckedIn)), 0);
    QCOMPARE(storedPlayerCell(*fx_, 2, PD::PlayerStatus).toString(), QStringLiteral("400000"));
    QVERIFY(entryFees().isEmpty(Rows::courtRow(entryFees(), 12), EF::OnCourtEvent));
    QVERIFY(events().isEmpty(0, Final + EV::KoEntryName));
    QCOMPARE(entryFees().text(Rows::Settings, EF::LastUseDate), QStringLiteral("14/12/2026"));
    // The draws window was loaded before the reset and has to drop the call without being brought
    // up again.
    QVERIFY(!drawsWindow(app)->drawArea->knockoutSheet->box(200)->courtMark);
    QVERIFY(!p()->clearingPanel()->isVisible());
}

// A person with 12 courts in use checks three players in, lets the clock
// check a fourth in at 11:00, clears a court's playing match, presses
// "Reset All" and finds both documents printed and a new day.
void TestDayAtTheDesk::aDayAtTheDesk() {
    startDay(true);
    App& app = *fx_->app;
    players().set(rowOfPlayer(app, 4), PD::TimeAvailable, "11:00:00 AM");
    // Moved to the afternoon so that the eleven o'clock tick has only player 4 to check in, and
    // the other three can only have come in by the box.
    for (int n : {1, 2, 3})
        players().set(rowOfPlayer(app, n), PD::TimeAvailable, "2:00:00 PM");
    for (int n : {1, 2, 3}) {
        // The box acts on the player shown, so each one has to be brought up before the tick.
        p()->showAgain(n);
        tick(p()->checkIn->checkInBox);
    }
    app.clock.set(QDateTime(app.clock.today(), QTime(11, 0, 0)));
    p()->onAutoCheckInTimeout();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(checkedIn(n), 1);

    // The first semi-final on court 5, the second called next on court 9.
    for (int n : {1, 2})
        players().set(rowOfPlayer(app, n), PD::PlayerStatus, "101005");
    for (int n : {3, 4})
        players().set(rowOfPlayer(app, n), PD::PlayerStatus, "001009");
    putOnCourt(app, 5, {1, "Ames  Al", "", "Bell  Bo"});
    callNext(app, 9, {1, "Cole  Cy", "", "Dunn  Di"});
    events().set(0, Final + EV::KoEntryName, QStringLiteral(">> Now on Court No. 5"));
    events().set(32, Final + EV::KoEntryName, QStringLiteral(">> Next on Court No. 9"));

    ClearingPanel* panel = p()->clearingPanel();
    click(p()->checkIn->resetAndClearButton);
    QCOMPARE(items(panel->courtList), (QStringList{"5", "9"}));
    // Opening chose the first court in the list, court 5, so its match goes and the one called on
    // court 9 stays for the reset to deal with.
    click(panel->buttons[ClearingPanel::ClearCourtButton]);
    QCOMPARE(playerStatus(app.session, 1), QStringLiteral("400000"));
    QVERIFY(events().isEmpty(0, Final + EV::KoEntryName));

    fx_->dialogs.clear();
    click(p()->checkIn->resetAndClearButton);
    click(panel->buttons[ClearingPanel::ResetAllButton]);
    QCOMPARE(fx_->printed.size(), size_t(2));
    const PageDocument& courts = fx_->printed[1];
    // Each court number is looked for, with or without a match; only court 9 still has one to
    // print.
    for (int c = 1; c <= 12; ++c)
        QVERIFY(courts.find(QString::number(c)));
    QVERIFY(courts.find(QStringLiteral("Cole  Cy v Dunn  Di")));
    for (int n = 1; n <= 4; ++n) {
        // All four names are expected, since clearing the court did not check its players out.
        QVERIFY(fx_->printed[0].find(
            players().text(rowOfPlayer(app, n), PD::PlayersSurnameName) + QStringLiteral("   ") +
            players().text(rowOfPlayer(app, n), PD::PlayersChristianName)));
        QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, n, PD::CheckedIn)), 0);
        QCOMPARE(storedPlayerCell(*fx_, n, PD::PlayerStatus).toString(), QStringLiteral("400000"));
    }
    // Goes through every row instead of working out the court rows, so a match left anywhere in
    // the table is found.
    for (int r = 0; r < entryFees().rowCount(); ++r) {
        QVERIFY(entryFees().isEmpty(r, EF::OnCourtEvent));
        QVERIFY(entryFees().isEmpty(r, EF::NextCourtEvent));
    }
    // Looks for call texts in the groups 4, 2 and 0 over the whole sheet of 64 lines, as both the
    // cleared and the pending match had one.
    for (int line = 0; line < 64; ++line)
        for (int code : {4, 2, 0})
            QVERIFY(!events()
                         .text(line, Rows::koGroupBase(code) + EV::KoEntryName)
                         .contains(QStringLiteral(">>")));
    QVERIFY(!p()->checkIn->checkInBox->isChecked());
}

void TestDayAtTheDesk::aFolderGoneIsToldOncePerClick_data() {
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("routine");
    QTest::newRow("the check-in box") << "check in"
                                      << "Player Check in Click Routine.";
    QTest::newRow("Add New Entry") << "new"
                                   << "Player NavNew Click Routine.";
}

// The file's folder moved away while the program runs: a click that would
// change the file says once that the change was not saved; the routines
// that only read what the click left are not refused, nor told again.
void TestDayAtTheDesk::aFolderGoneIsToldOncePerClick() {
    QFETCH(QString, click);
    QFETCH(QString, routine);
    startDay();
    const QString folder = fx_->folder();
    const QString moved = folder + QStringLiteral(" moved");
    QVERIFY(QDir().rename(folder, moved));
    // The destructor renames the folder back even when a failed check returns early, so the
    // fixture finds its folder again when cleanup destroys it. It is set up only after the first
    // rename has succeeded.
    struct PutBack {
        QString from, to;
        ~PutBack() { QDir().rename(from, to); }
    } putBack{moved, folder};
    // The fetched column named click hides the member function, hence this->click below.
    if (click == "check in")
        tick(p()->checkIn->checkInBox);
    else
        this->click(p()->newButton);
    // A copy, so the checks work on the boxes as they stood right after the click.
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    // The path named is the one the program knew, not the new place of the folder. Both values go
    // into one arg call, so a percent sign in the path cannot be taken for the second place
    // marker.
    QCOMPARE(shown[0].text,
             QStringLiteral("The database file \"%1\" is no longer there: the file or its folder "
                            "has been moved or deleted. The change was not saved.\n%2")
                 .arg(QDir(folder).filePath(QStringLiteral("Corv.mdb")), routine));
    // The window shows what the file holds.
    QCOMPARE(checkedIn(1), 0);
    QVERIFY(!p()->checkIn->checkInBox->isChecked());
    QCOMPARE(players().rowCount(), 4);
}

// The moc file has to be included after the class, because a Q_OBJECT class declared in a source
// file gets its meta-object code compiled only that way.
CORVANE_TEST_MAIN(TestDayAtTheDesk)
#include "tst_dayatthedesk.moc"
