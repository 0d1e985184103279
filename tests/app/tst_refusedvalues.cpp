/*
 * Drives the program's frame with simulated clicks and keys, and compares what the file holds,
 * what the box shows and which messages were told. A data row names a Box; cellOf() turns that
 * name into the cell of the file, and the test bodies turn it into the widget on screen. A
 * starting value has to be in the tables before start() opens the frame, because the windows are
 * then checked to show it. After the right window is brought up, the recorded messages are
 * cleared, so that the later count covers the typing alone. The fixture, the frame and the player
 * window are shared through members that are made and dropped around every data row.
 */
#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

// A value typed into a number or time box and refused, with the frame shown
// as a director sees it and each message a real box closed by Enter: the
// message says why, the value stored before the edit stays in the file,
// and the box shows it selected, with the keyboard in the box.
class TestRefusedValues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aRefusedValueKeepsTheStoredOne_data();
    void aRefusedValueKeepsTheStoredOne();
    void aTimeAvailableIsStoredAsTyped_data();
    void aTimeAvailableIsStoredAsTyped();
    void aSeedIsStoredAsTyped_data();
    void aSeedIsStoredAsTyped();
    void aSeedTypedWhileAddingIsKeptByF6();
    void aValueTypedIsStoredWhenTheBarIsPressed_data();
    void aValueTypedIsStoredWhenTheBarIsPressed();

private:
    // Opens the frame on the fixture and makes each later message a real box. Values a test wants
    // loaded must be stored before this call, and player_ is usable only after it.
    void start();
    QWidget* inFront() const;

    // Declared before the frame, so that it is destroyed after it: the frame works on the
    // fixture's App.
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    // Shows the real boxes, while the fixture's scripted dialogs keep the record that the tests
    // read.
    QtDialogs realBoxes_;
    // Owned by the frame; it is set by start() and must not be used once the frame is gone.
    PlayerWindow* player_ = nullptr;
};

namespace {

// These numbers are both the events' numbers in the fixture and the arguments from which cellOf()
// works out rows, so the two uses must agree.
constexpr int KnockoutEvent = 1, RoundRobinEvent = 2;

// A new name here needs a cell in cellOf() and a widget in the switch of
// aRefusedValueKeepsTheStoredOne().
enum class Box {
    EventFee,
    MatchMinutes,
    NumberOfCourts,
    NumberOfDays,
    NumberOfEvents,
    FirstDay,
    Seed,
    TimeAvailable,
    DateOfBirth,
    DatePaid,
    Paid,
    RoundRobinGameSet,
    KnockoutGameSet,
    DayStart,
    DayFinish,
};

// How the typing ends: Enter, Tab to the next control, or nothing (a box
// that takes each key as it comes).
enum class End { Enter, Tab, Typing };

// Where each box keeps its value: the table, key and field of the file.
struct StoredCell {
    QString table;
    // The column that picks the row. In "sch" the quotes belong to the name, since a bare 242 in
    // SQL is a number and not a column.
    QString key;
    // The value looked for in the key column. For PlayerData that is a player's number, which has
    // to go through rowOfPlayer() before the table in memory can be used.
    int row = 0;
    // The number that ends the column's name in the file: field 7 would be read from "Field7".
    int field = 0;
};

// Gives one address that serves both to store the starting value through the table and to read the
// result back from the file. The players' boxes all point at player 1, so a test must have that
// player on screen.
StoredCell cellOf(Box box) {
    switch (box) {
    case Box::EventFee:
        return {"EntryFees", "RowPos", Rows::eventRow(KnockoutEvent), EF::EventFee};
    case Box::MatchMinutes:
        return {"EntryFees", "RowPos", Rows::eventRow(KnockoutEvent), EF::EventMatchMinutes};
    case Box::NumberOfCourts:
        return {"EntryFees", "RowPos", Rows::Settings, EF::NumberOfCourts};
    case Box::NumberOfDays:
        return {"EntryFees", "RowPos", Rows::NumberOfDaysRow, EF::NumberOfDays};
    case Box::NumberOfEvents:
        return {"EntryFees", "RowPos", Rows::Settings, EF::NumberOfEvents};
    case Box::FirstDay:
        return {"EntryFees", "RowPos", Rows::Settings, EF::StartDate};
    case Box::Seed:
        return {"PlayerData", "PlayerNumber", 1, PD::Seed};
    case Box::TimeAvailable:
        return {"PlayerData", "PlayerNumber", 1, PD::TimeAvailable};
    case Box::DateOfBirth:
        return {"PlayerData", "PlayerNumber", 1, PD::DateOfBirth};
    case Box::DatePaid:
        return {"PlayerData", "PlayerNumber", 1, PD::FeesDatePaid};
    case Box::Paid:
        return {"PlayerData", "PlayerNumber", 1, PD::FeesPaid};
    case Box::RoundRobinGameSet:
        return {"Events", "RowPos", Rows::rrSheetRow(RoundRobinEvent, 1), EV::RrSheetGameSet};
    case Box::KnockoutGameSet:
        return {"Events", "RowPos", Rows::koBlockRow(KnockoutEvent), EV::KoGameSet};
    case Box::DayStart:
        return {"sch", "\"242\"", 0, SC::DayStart};
    case Box::DayFinish:
        return {"sch", "\"242\"", 0, SC::DayFinish};
    }
    // Every name in Box returns above. With no default case, a compiler can still warn when a new
    // name is left out of the switch.
    return {};
}

// Any name not tested for ends up at the players' table, so a further table named in cellOf()
// needs its own line here.
Table& tableOf(App& app, const QString& name) {
    if (name == QLatin1String("EntryFees"))
        return app.session.entryFees();
    if (name == QLatin1String("Events"))
        return app.session.events();
    if (name == QLatin1String("sch"))
        return app.session.schedule();
    return app.session.players();
}

// The value the file holds, as text.
QString inFile(const Fixture& fx, Box box) {
    const StoredCell c = cellOf(box);
    // Players are found by number through the shared helper; the other tables are read by key and
    // column name. Both ways end in text, so a number and a string can be compared alike.
    if (c.table == QLatin1String("PlayerData"))
        return Cell::text(storedPlayerCell(fx, c.row, c.field));
    return Cell::text(
        fileCell(fx.dbPath(), c.table, c.key, c.row, QStringLiteral("Field%1").arg(c.field)));
}

} // namespace

// Runs before every data row, so no row sees what an earlier one stored. The four men are entered
// in both events, and the entries come before the draws made from them.
void TestRefusedValues::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{KnockoutEvent, "Mens Singles", 0, 1}, {RoundRobinEvent, "Mens RR", 0, 0}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 4; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple",
                                 {KnockoutEvent, RoundRobinEvent}));
    addPlayers(app, people);
    // The two game set boxes under test sit in a knock-out draw and on sheet 1 of a round robin,
    // so one of each is made.
    makeKnockoutDraw(app, KnockoutEvent, 4, 3);
    makeRoundRobinSheets(app, RoundRobinEvent, {{{1}, {2}, {3}}}, 3);
}

// Runs after a failed test too. The frame goes before the fixture it works on, and the pointer
// into the frame is cleared with it.
void TestRefusedValues::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

void TestRefusedValues::start() {
    startFrame(*fx_, frame_);
    // A failed check inside a helper only leaves that helper, so the failure has to be asked for
    // here before the frame is used.
    if (QTest::currentTestFailed())
        return;
    player_ = frame_->player();
    // Each message shows as a real box and is closed by Enter on it.
    fx_->dialogs.whileMessageShown = [this] {
        // Queued before the box opens, because the call that shows it does not return until the
        // box is closed. The timer fires in the box's own event loop and presses Enter there; the
        // wait comes first because no widget has the keyboard until the box is active.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && QTest::qWaitForWindowActive(box))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const ScriptedDialogs::Shown& shown = fx_->dialogs.shown.back();
        realBoxes_.message(shown.title, shown.text, Dialogs::Buttons::Ok, shown.icon);
        // Put off until the event loop runs again, so the code that told the message can finish
        // first. With the frame as context, the call is dropped if the frame has been destroyed by
        // then.
        QTimer::singleShot(0, frame_.get(), [this] { frame_->activateWindow(); });
    };
}

// The stack's current page, not the top-level window, which stays the same frame whichever page is
// up.
QWidget* TestRefusedValues::inFront() const {
    return frame_->stack()->currentWindow();
}

void TestRefusedValues::aRefusedValueKeepsTheStoredOne_data() {
    QTest::addColumn<Box>("which");
    // What goes into the table, while "shown" is how the box writes it. The two can differ: 540
    // minutes show as "09:00 AM" (9 x 60), a payment of 20 as "20.00", and a game set of 0 as the
    // event's default, 8.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<End>("end");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Shared by the two rows below: a number out of range and letters get the same words.
    const QString minutes = QStringLiteral("You must enter a number between 0 and 180");
    QTest::newRow("Time per Match 999") << Box::MatchMinutes << QVariant(90) << "999" << End::Tab
                                        << "Not Possible" << minutes << "90";
    QTest::newRow("Time per Match letters") << Box::MatchMinutes << QVariant(90) << "abc"
                                            << End::Enter << "Not Possible" << minutes << "90";
    QTest::newRow("Number of Courts 0")
        << Box::NumberOfCourts << QVariant(12) << "0" << End::Tab << "Not Allowed"
        << "You must enter a number above 0."
        << "12";
    QTest::newRow("Number of Days letters")
        << Box::NumberOfDays << QVariant(4) << "x" << End::Tab << "Number Only"
        << "You can only place a number in this box."
        << "4";
    const QString days = QStringLiteral("The number of days must be a whole number above 0.");
    QTest::newRow("Number of Days 0")
        << Box::NumberOfDays << QVariant(4) << "0" << End::Tab << "Not Allowed" << days << "4";
    // 2.5 is a number above 0, so this row fails on the fraction alone and gets the same message
    // as 0, not the one for letters.
    QTest::newRow("Number of Days 2.5")
        << Box::NumberOfDays << QVariant(4) << "2.5" << End::Enter << "Not Allowed" << days << "4";
    // Checked when the typing ends: nothing typed before the letter is lost.
    QTest::newRow("Fee Per Player letters")
        << Box::EventFee << QVariant("12.50") << "abc" << End::Tab << "Not a Valid Fee"
        << "Only numerical numbers and a decimal point can be entered"
        << "12.50";
    QTest::newRow("Maximum No. of Events 50")
        << Box::NumberOfEvents << QVariant(2) << "50" << End::Enter << "Not a Valid Number"
        << "Only numerical numbers can be entered between 1 and 40"
        << "2";
    // Only digits are typed, yet the message quotes "31/02/2027": the slashes are not part of the
    // typing. Day 31 is possible in other months, so the day has to be checked against its month.
    QTest::newRow("First Day 31/02")
        << Box::FirstDay << QVariant("15/03/2027") << "31022027" << End::Tab << "Not a Date"
        << "\"31/02/2027\" is not a date.\nType the date as "
           "day/month/year, for example 15/03/2000."
        << "15/03/2027";
    const QString seed = QStringLiteral("You must enter only numbers from 1 to 64 into the "
                                        "seeding.\nIf 100 is entered, the player is not seeded.");
    QTest::newRow("Seed letters") << Box::Seed << QVariant(12) << "abc" << End::Tab
                                  << "Not a Number" << seed << "12";
    // A number the draw cannot place as a seed, nor 100 for none.
    QTest::newRow("Seed 0") << Box::Seed << QVariant(12) << "0" << End::Tab << "Not a Number"
                            << seed << "12";
    // One above the last seed. With 0, 99 and 101 this row closes in on the accepted values from
    // outside; aSeedIsStoredAsTyped() takes 1, 64 and 100 from inside.
    QTest::newRow("Seed 65") << Box::Seed << QVariant(12) << "65" << End::Enter << "Not a Number"
                             << seed << "12";
    QTest::newRow("Seed 99") << Box::Seed << QVariant(12) << "99" << End::Tab << "Not a Number"
                             << seed << "12";
    QTest::newRow("Seed 101") << Box::Seed << QVariant(12) << "101" << End::Enter << "Not a Number"
                              << seed << "12";
    // Lies between 1 and 64, so it is refused for not being whole.
    QTest::newRow("Seed 7.5") << Box::Seed << QVariant(12) << "7.5" << End::Tab << "Not a Number"
                              << seed << "12";
    // The 5 alone would be a good seed; the character after it is what is refused, and it has a
    // message of its own.
    QTest::newRow("Seed >") << Box::Seed << QVariant(12) << "5>" << End::Tab << "Not a Number"
                            << "You cannot use the character \" > \""
                            << "12";
    // Builds the expected message around the typed text, which must be quoted back unchanged.
    const auto notATime = [](const QString& typed) {
        return QStringLiteral("\"%1\" is not a time of day.\nType the time as hours and minutes, "
                              "for example 11:00:00 AM, 2:30 PM or 14:30.")
            .arg(typed);
    };
    QTest::newRow("Time Available 25:99")
        << Box::TimeAvailable << QVariant("2:00:00 PM") << "25:99" << End::Tab << "Not a Time"
        << notATime("25:99") << "2:00:00 PM";
    // An hour without minutes is not taken, even with "pm" after it.
    QTest::newRow("Time Available 2pm")
        << Box::TimeAvailable << QVariant("2:00:00 PM") << "2pm" << End::Enter << "Not a Time"
        << notATime("2pm") << "2:00:00 PM";
    QTest::newRow("Time Available 14.30")
        << Box::TimeAvailable << QVariant("2:00:00 PM") << "14.30" << End::Tab << "Not a Time"
        << notATime("14.30") << "2:00:00 PM";
    QTest::newRow("Date of Birth 30/02")
        << Box::DateOfBirth << QVariant("1/02/2003") << "30022003" << End::Tab << "Not a Date"
        << "\"30/02/2003\" is not a date.\nType the date as day/month/year, for example "
           "15/03/2000."
        << "1/02/2003";
    QTest::newRow("Date Paid 32/01")
        << Box::DatePaid << QVariant("1/02/2027") << "32012027" << End::Tab << "Not a Date"
        << "\"32/01/2027\" is not a date.\nType the date as day/month/year, for example "
           "15/03/2000."
        << "1/02/2027";
    // Refused at the key itself, with neither Enter nor Tab to set off the check.
    QTest::newRow("Paid a letter")
        << Box::Paid << QVariant(20) << "x" << End::Typing << "Not a Number"
        << "Only numbers and a decimal point can be entered as fees "
           "and payments."
        << "20.00";
    const QString games = QStringLiteral(
        "You must enter a number between 0 and 20 for the games in a set.\n0 = the event's "
        "default.");
    // The 2 is in range and the 5 makes it 25, above 20. The refusal has to go back to the 9
    // stored before the edit, not to the 2 accepted on the way.
    QTest::newRow("Round-robin Game Set 25") << Box::RoundRobinGameSet << QVariant(9) << "25"
                                             << End::Typing << "Not a Valid Number" << games << "9";
    QTest::newRow("Knock-out Game Set 125") << Box::KnockoutGameSet << QVariant(12) << "125"
                                            << End::Typing << "Not a Valid Number" << games << "12";
    // No own number stored: the refusal shows the event's default ("8 Game Set").
    QTest::newRow("Knock-out Game Set -3 over the default")
        << Box::KnockoutGameSet << QVariant(0) << "-" << End::Typing << "Not a Valid Number"
        << games << "8";
    // Differs from the player's time message because a schedule box also takes minutes after
    // midnight, such as 540.
    const auto notAClockTime = [](const QString& typed) {
        return QStringLiteral("\"%1\" is not a time of day.\nType the time as hours and minutes "
                              "with AM or PM, for example 09:00 AM, or as minutes after "
                              "midnight, for example 540.")
            .arg(typed);
    };
    QTest::newRow("Schedule start 25:99") << Box::DayStart << QVariant(540) << "25:99" << End::Tab
                                          << "Not a Time" << notAClockTime("25:99") << "09:00 AM";
    // Checked when the typing ends, as every other box: nothing typed is lost.
    QTest::newRow("Schedule start letters") << Box::DayStart << QVariant(540) << "abc" << End::Tab
                                            << "Not a Time" << notAClockTime("abc") << "09:00 AM";
    QTest::newRow("Schedule finish 6.30 pm")
        << Box::DayFinish << QVariant(1080) << "6.30 pm" << End::Enter << "Not a Time"
        << notAClockTime("6.30 pm") << "06:00 PM";
    // 08:00 AM is a well-formed time, so this row gets past the reading of the text and is refused
    // by the comparison with the start time.
    QTest::newRow("Schedule finish before the start")
        << Box::DayFinish << QVariant(1080) << "08:00 AM" << End::Enter << "Not Allowed"
        << "The finish time must be later than the start time.\nThe time has been set back."
        << "06:00 PM";
}

// Stores the value, opens the frame, finds the box, types over it and then checks the message, the
// file, the box and the keyboard. The switch below is the only part that differs between boxes.
void TestRefusedValues::aRefusedValueKeepsTheStoredOne() {
    QFETCH(Box, which);
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    QFETCH(End, end);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    App& app = *fx_->app;
    const StoredCell cell = cellOf(which);
    // The table is set by row, but a player's cell carries a player number, so that one is
    // converted first.
    tableOf(app, cell.table)
        .set(cell.table == QLatin1String("PlayerData") ? rowOfPlayer(app, cell.row) : cell.row,
             cell.field, stored);
    // Read back from the file rather than taken from "stored", so the later comparison is between
    // two texts read in the same way.
    const QString before = inFile(*fx_, which);
    start();

    // The box's text, and the widget that has the keyboard while it is
    // typed in (a time box's own, around its text).
    QLineEdit* edit = nullptr;
    // Stays null for a plain line edit, which is then its own keyboard widget; only the schedule's
    // time boxes set it.
    QWidget* box = nullptr;
    QWidget* window = player_;
    switch (which) {
    case Box::EventFee:
    case Box::MatchMinutes:
    case Box::NumberOfCourts:
    case Box::NumberOfDays:
    case Box::NumberOfEvents:
    case Box::FirstDay: {
        // The window is brought up through the bar, as a director would, before it is looked up.
        // The same is done for the draws and the schedule.
        QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app);
        QVERIFY(setup);
        window = setup;
        EventsPanel* events = setup->eventsPanel;
        edit = which == Box::EventFee         ? events->eventFeeEdit
               : which == Box::MatchMinutes   ? events->matchMinutesEdit
               : which == Box::NumberOfCourts ? events->numberOfCourtsEdit
               : which == Box::NumberOfDays   ? events->numberOfDaysEdit
               : which == Box::NumberOfEvents ? events->numberOfEventsEdit
                                              : events->startDateEdit;
        break;
    }
    case Box::Seed:
    case Box::TimeAvailable:
    case Box::DateOfBirth:
    case Box::DatePaid:
    case Box::Paid:
        // Puts on screen the player whose cell cellOf() names; with another player up, the typing
        // and the check of the file would concern different people.
        player_->showAgain(1);
        edit = which == Box::Seed            ? player_->details->detailEdits[Detail::Seed]
               : which == Box::TimeAvailable ? player_->checkIn->timeAvailableEdit
               : which == Box::DateOfBirth   ? player_->details->dateOfBirthEdit
               : which == Box::DatePaid      ? player_->fees->datePaidEdit
                                             : player_->fees->paidEdit;
        break;
    case Box::RoundRobinGameSet:
    case Box::KnockoutGameSet: {
        QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
        DrawsWindow* draws = drawsWindow(app);
        QVERIFY(draws);
        window = draws;
        const bool ko = which == Box::KnockoutGameSet;
        // The event must be chosen before its game set box is fetched, since the knock-out panel
        // and the round-robin sheet belong to different events.
        showEvent(*draws, ko ? KnockoutEvent : RoundRobinEvent);
        edit = ko ? draws->drawArea->gameSetPanel->gameSet->gameSetBox
                  : draws->drawArea->sheet(1)->gameSet->gameSetBox;
        break;
    }
    case Box::DayStart:
    case Box::DayFinish: {
        QTest::mouseClick(player_->navBar->button(WinId::PreShed), Qt::LeftButton);
        ScheduleWindow* schedule = scheduleWindow(app);
        QVERIFY(schedule);
        // Start-up work still waiting on the timer is done now, so that it cannot come in the
        // middle of the typing.
        if (schedule->finishTimer.isActive())
            schedule->finishStartUp();
        window = schedule;
        box = which == Box::DayStart ? schedule->setup->dayStartBox : schedule->setup->dayFinishBox;
        edit = box->findChild<QLineEdit*>();
        break;
    }
    }
    // Stops here if the time box held no line edit, and if the box is hidden, where a mouse click
    // would not act as a director's does.
    QVERIFY(edit && edit->isVisible());
    if (!box)
        box = edit;
    QCOMPARE(inFront(), window);
    // Shows that the stored value reached the box. Without this, the same comparison after the
    // refusal could not tell a restored value from one that was never loaded.
    QCOMPARE(edit->text(), shown);
    fx_->dialogs.clear();

    // Into the box, all of it selected, the refused value typed over it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    // Comes after the click, because a click places the cursor and would undo the selection.
    edit->selectAll();
    // The keys go to whichever widget has the keyboard, as from a real keyboard. In a time box
    // that is the box around the text, not the line edit.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (end == End::Enter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (end == End::Tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    fx_->dialogs.whileMessageShown = nullptr;
    // The frame's activation was only queued when the message closed. Until it is active again,
    // the application may report no focus widget, and the checks below would fail for that reason
    // alone.
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QCoreApplication::processEvents();

    const auto messages = fx_->dialogs.messages();
    // Exactly one. A message takes the keyboard from the box, so a value checked both on Enter and
    // on losing the keyboard could be refused twice.
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages[0].title, title);
    QCOMPARE(messages[0].text, text);
    QCOMPARE(inFile(*fx_, which), before);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->selectedText(), shown);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(inFront(), window);
}

// Stored as typed apart from the outer blanks: " 9:05 am " becomes "9:05 am", with no seconds
// added and no change to capitals, and "14:30" is not turned into a PM time.
void TestRefusedValues::aTimeAvailableIsStoredAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("as the program writes it") << "1:15:00 PM"
                                              << "1:15:00 PM";
    QTest::newRow("hours and minutes") << "2:30 PM"
                                       << "2:30 PM";
    QTest::newRow("a 24-hour time") << "14:30"
                                    << "14:30";
    QTest::newRow("blanks around") << " 9:05 am "
                                   << "9:05 am";
}

void TestRefusedValues::aTimeAvailableIsStoredAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    start();
    player_->showAgain(1);
    QLineEdit* edit = player_->checkIn->timeAvailableEdit;
    fx_->dialogs.clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Nothing half-typed is stored.
    QCOMPARE(Cell::text(storedPlayerCell(*fx_, 1, PD::TimeAvailable)),
             QStringLiteral("11:00:00 AM"));
    // Ends the typing. The file is read just before and just after this key, so the change can be
    // pinned to it.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(Cell::text(storedPlayerCell(*fx_, 1, PD::TimeAvailable)), stored);
    QVERIFY(QApplication::focusWidget() != edit);
}

// The two ends of the range and the one value outside it that is allowed.
void TestRefusedValues::aSeedIsStoredAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("the first seed") << "1";
    QTest::newRow("the last seed") << "64";
    QTest::newRow("not seeded") << "100";
}

// A seed the draw can place, or 100 for none, is kept without a word, and
// the keyboard moves on.
void TestRefusedValues::aSeedIsStoredAsTyped() {
    QFETCH(QString, typed);
    App& app = *fx_->app;
    // A seed that is none of the typed values, so that finding the typed one in the file proves it
    // was written.
    app.session.players().set(rowOfPlayer(app, 1), PD::Seed, 12);
    start();
    player_->showAgain(1);
    QLineEdit* edit = player_->details->detailEdits[Detail::Seed];
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("12"));
    fx_->dialogs.clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(Cell::text(storedPlayerCell(*fx_, 1, PD::Seed)), typed);
    QCOMPARE(edit->text(), typed);
    QVERIFY(QApplication::focusWidget() != edit);
}

// A new player's seed typed and F6 pressed at once: the seed typed is the
// one saved, though its box was never left.
void TestRefusedValues::aSeedTypedWhileAddingIsKeptByF6() {
    start();
    QTest::mouseClick(player_->newButton, Qt::LeftButton);
    QVERIFY(player_->addingNew());
    QLineEdit* surname = player_->details->detailEdits[Detail::Surname];
    QTest::mouseClick(surname, Qt::LeftButton);
    QTest::keyClicks(surname, QStringLiteral("Newman"));
    QLineEdit* seed = player_->details->detailEdits[Detail::Seed];
    QTest::mouseClick(seed, Qt::LeftButton);
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("5"));
    // The number given to the new player is read off the screen while adding, because it is needed
    // afterwards to find the player in the file. The fixture uses 1 to 4, so it must be above 4.
    const int number = player_->details->playerNumberText().toInt();
    QVERIFY(number > 4);
    // Sent to the seed box while it still has the keyboard, so no Tab or Enter has ended the edit
    // and saving has to pick up the text as it stands.
    QTest::keyClick(seed, Qt::Key_F6);
    QVERIFY(!player_->addingNew());
    QCOMPARE(Cell::toInt(storedPlayerCell(*fx_, number, PD::Seed)), 5);
    QCOMPARE(seed->text(), QStringLiteral("5"));
}

// The test class is declared in a .cpp, so its generated moc code is included right after this. Qt
// Test finds the private slots through it and pairs a test with its data by the "_data" ending.
CORVANE_TEST_MAIN(TestRefusedValues)
#include "tst_refusedvalues.moc"

void TestRefusedValues::aValueTypedIsStoredWhenTheBarIsPressed_data() {
    QTest::addColumn<Box>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // 45 is within the 0 to 180 the box accepts, so no message may get in the way of changing
    // windows.
    QTest::newRow("Time per Match") << Box::MatchMinutes << "45"
                                    << "45";
    QTest::newRow("Time Available") << Box::TimeAvailable << "2:30 PM"
                                    << "2:30 PM";
}

// A value typed and not yet ended by Enter or Tab is stored when another
// window is brought up by the bar, before that window reads the file.
void TestRefusedValues::aValueTypedIsStoredWhenTheBarIsPressed() {
    QFETCH(Box, which);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    start();
    App& app = *fx_->app;
    QLineEdit* edit = nullptr;
    QPushButton* away = nullptr;
    // Only two boxes are handled: any name other than MatchMinutes is treated as Time Available.
    // Each branch picks a button that leads away from the window it types in, taken from that
    // window's own bar.
    if (which == Box::MatchMinutes) {
        QTest::mouseClick(player_->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app);
        QVERIFY(setup);
        edit = setup->eventsPanel->matchMinutesEdit;
        away = setup->navBar->button(WinId::Player);
    } else {
        player_->showAgain(1);
        edit = player_->checkIn->timeAvailableEdit;
        away = player_->navBar->button(WinId::Setup);
    }
    QVERIFY(edit->isVisible());
    fx_->dialogs.clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The only step between the last key and the check of the file, so the storing has to come
    // from this click.
    QTest::mouseClick(away, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(inFile(*fx_, which), stored);
    // window() gives the top-level widget, which for a page inside the frame is not the page. The
    // ancestor check is therefore what shows that the page holding the box is no longer in front.
    QVERIFY(inFront() != edit->window() && !inFront()->isAncestorOf(edit));
}
