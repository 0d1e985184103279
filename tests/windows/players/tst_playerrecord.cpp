/*
 * Drives the player window through its boxes, buttons, keys and handlers, and compares what the
 * window shows with what the session's tables hold. A test gets a new Fixture from init(), puts
 * its players, clubs or events into the tables, and then lets start() open the window, because
 * opening already reads and completes the stored rows. Checks of what was really stored read a
 * cell of the file or call reopen() and fetch the table again through the session. Message boxes
 * are recorded in fx.dialogs, where a test can also queue an answer; the record is usually cleared
 * after opening, so that only the boxes of the action under test are compared.
 */
#include "platform/Cell.h"
#include "support/TestSupport.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <map>

using namespace TestSupport;

// One player's record in the player window: showing it, adding, saving and
// deleting players, editing the details, the club list, age and fees, and
// the check-in box.
class TestPlayerRecord : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no
    // player, club or message of one row can reach the next.
    void init();
    void cleanup();

    void showingAPlayer();
    void showingNeverLosesStoredDates();
    void showingWritesOnlyMissingSeedAndMailing();

    void addFirstPlayer();
    void addAndSortAmongOthers();
    void addingModeControls();
    void updatePromptWhenOptionTicked();
    void updatePromptOfF5WaitsOutsideATransaction();
    void functionKeys();
    // Qt Test pairs a test with its table of rows by name: the slot with the suffix _data runs
    // first, and the test then runs once per row. Renaming one of the two without the other leaves
    // the test without its rows.
    void f5WhereverTheKeyboardIsInTheWindow_data();
    void f5WhereverTheKeyboardIsInTheWindow();
    void numbersAreNeverReused();
    void leavingDropsABlankNewPlayer();

    void deleteShowsNeighbour_data();
    void deleteShowsNeighbour();
    void deleteCancelled();
    void deleteOnlyPlayer();

    void editDetails();
    void greaterThanIsRefused();
    void seedBox_data();
    void seedBox();
    void renameReachesRoundRobinRowsOnly();
    void typingWithoutPlayersStoresNothing();
    void sexAndGradeChanges();

    void addClub();
    void addClubRefusals();
    void clubListFull();
    void deleteClub();
    void deleteClubRefusals();

    void age_data();
    void age();
    void fees();
    void feeBoxRefusesLetters();
    void feeBoxAfterTheErrorBox_data();
    void feeBoxAfterTheErrorBox();

    void checkInRefusedForBusyPlayer();
    void unloadingWhileTheSurnameHasTheFocus();

private:
    // Kept out of the private slots, which Qt Test looks through for tests to run. It may return
    // null, so callers check the result with QVERIFY before they use the window.
    std::unique_ptr<PlayerWindow> start(Fixture& fx);
    // The fixture outlives the window that works on it.
    std::unique_ptr<Fixture> fx_;
    // A member and not a local, so that cleanup() also takes down the window of a test that a
    // failed QVERIFY or QCOMPARE has left early.
    std::unique_ptr<PlayerWindow> p_;
};

void TestPlayerRecord::init() {
    fx_ = std::make_unique<Fixture>();
}

// The window goes first, as it still refers to the fixture while it is being destroyed. Qt Test
// calls this after a failed test as well.
void TestPlayerRecord::cleanup() {
    p_.reset();
    fx_.reset();
}

// Opens the window on the fixture's tables and stops its startup timer, so that it cannot fire
// during a later wait for events and disturb what the test has set up. A null window is handed on
// for the caller's check.
std::unique_ptr<PlayerWindow> TestPlayerRecord::start(Fixture& fx) {
    auto p = loadPlayerWindow(fx);
    if (p)
        p->startupPickTimer.stop();
    return p;
}

// The record holds values that cannot be shown as they stand: an owing amount that does not add
// up, a club missing from the list, a check-in value of 2 and an empty time. The test separates
// what is only displayed in their place from what is written back.
void TestPlayerRecord::showingAPlayer() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Smith",
                          "Ann",
                          "A",
                          1,
                          0,
                          {{PD::PlayersTown, "Bendigo"},
                           {PD::Seed, 5},
                           {PD::FeesEntries, 50},
                           {PD::FeesExtras, 10},
                           {PD::FeesPaid, 20},
                           {PD::FeesOwing, 999},
                           {PD::ClubBelongsTo, "Nowhere"},
                           {PD::CheckedIn, 2},
                           {PD::TimeAvailable, ""},
                           {PD::MailingList, 1},
                           {PD::DateOfBirth, "15/03/2000"}}}});
    // Opened after the rows are in place, since the first player is shown and the owing amount
    // corrected as part of opening.
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Smith"));
    QCOMPARE(p_->details->detailEdits[Detail::Town]->text(), QStringLiteral("Bendigo"));
    QCOMPARE(p_->details->detailEdits[Detail::Seed]->text(), QStringLiteral("5"));
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text(), QStringLiteral("1"));
    // Owing is worked out, not the stored 999.
    QCOMPARE(p_->fees->owingEdit->text(), QStringLiteral("40.00"));
    // The sex is stored as the position in the box: the 1 given above selects the second entry.
    QCOMPARE(p_->details->sexCombo->currentText(), QStringLiteral("Female"));
    QCOMPARE(p_->details->clubCombo->currentIndex(), 0); // a club not in the list
    QVERIFY(!p_->checkIn->checkInBox->isChecked());
    QCOMPARE(p_->checkIn->timeAvailableEdit->text(), QStringLiteral("11:00:00 AM"));
    QVERIFY(p_->details->mailingListBox->isChecked());
    QCOMPARE(p_->details->dateOfBirthEdit->text(), QStringLiteral("15/03/2000"));
    // Owing is entries plus extras less paid: 50 + 10 - 20 = 40. That sum replaces the stored 999,
    // while the check-in value of 2 and the empty time stay as they were although the window shows
    // an unticked box and 11:00:00 AM.
    Table& t = fx.app->session.players();
    // Shown defaults are not stored.
    QVERIFY(Cell::same(t.value(0, PD::CheckedIn), 2));
    QVERIFY(t.isEmpty(0, PD::TimeAvailable));
    // The opening brought the stored amount owing in step, as the fees list
    // reads it.
    QVERIFY(Cell::same(t.value(0, PD::FeesOwing), 40));
    QCOMPARE(fx.app->shared.shownPlayerNumber, 1);
}

// Both date fields hold words that cannot be read as dates. They must be shown and stored again
// unchanged, and the age, which needs a real date of birth, becomes Not Avail.
void TestPlayerRecord::showingNeverLosesStoredDates() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app,
               {{"Smith",
                 "Ann",
                 "",
                 0,
                 0,
                 {{PD::DateOfBirth, "sometime in 1990"}, {PD::FeesDatePaid, "paid at desk"}}}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->dateOfBirthEdit->text(), QStringLiteral("sometime in 1990"));
    QCOMPARE(p_->details->detailEdits[Detail::Age]->text(), QStringLiteral("Not Avail"));
    // A change of a fee stores the date paid as it stands, not an emptied one.
    p_->fees->extrasEdit->setText(QStringLiteral("5"));
    // Reading after a reopen shows what has reached the store, not just what the window or the old
    // table object holds.
    fx.reopen();
    QCOMPARE(fx.app->session.players().text(0, PD::DateOfBirth),
             QStringLiteral("sometime in 1990"));
    QCOMPARE(fx.app->session.players().text(0, PD::FeesDatePaid), QStringLiteral("paid at desk"));
    QCOMPARE(fx.app->session.players().toNumber(0, PD::FeesExtras), 5.0);
}

// An empty QVariant leaves the cell null. Opening fills the null seed with 100, the value for a
// player who is not seeded, and the null mailing mark with 0.
void TestPlayerRecord::showingWritesOnlyMissingSeedAndMailing() {
    Fixture& fx = *fx_;
    addPlayers(
        *fx.app,
        {{"Smith", "Ann", "", 0, 0, {{PD::Seed, QVariant()}, {PD::MailingList, QVariant()}}}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->detailEdits[Detail::Seed]->text(), QStringLiteral("100"));
    QVERIFY(!p_->details->mailingListBox->isChecked());
    // These cells are read from the file itself, past the session, so a default that was only
    // displayed would not pass.
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "Seed").toInt(), 100);
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "MailingList").toInt(), 0);
    // toInt() turns a null into 0 as well, so the line before cannot tell a stored 0 from a cell
    // never written. This check can.
    QVERIFY(!fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "MailingList").isNull());
}

// Follows the first player from an empty file: the button appends a row with its defaults, typing
// the surname stores it and allows the save, and the save ends the adding mode and brings the
// player into the list and the count.
void TestPlayerRecord::addFirstPlayer() {
    Fixture& fx = *fx_;
    p_ = start(fx);
    QVERIFY(p_);
    // Drops whatever opening a file without players has shown, so that the later check for no
    // boxes speaks of the new player alone.
    fx.dialogs.clear();
    // A mouse click on a disabled button does nothing, so this check makes the cause plain if no
    // row appears.
    QVERIFY(p_->newButton->isEnabled());
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    Table& t = fx.app->session.players();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(fx.app->shared.shownPlayerRow, 0);
    QCOMPARE(t.toInt(0, PD::PlayerNumber), 1);
    // The last number given out is kept in row 0 of the entry fees table, apart from the players,
    // and moves on together with the new player's number.
    QCOMPARE(fx.app->session.entryFees().toInt(0, EF::LastPlayerNumber), 1);
    QCOMPARE(t.text(0, PD::PlayerStatus), QStringLiteral("400000"));
    QCOMPARE(t.toInt(0, PD::Seed), 100);
    QCOMPARE(t.text(0, PD::PlayersGrade), QStringLiteral("Multiple"));
    for (int f : {PD::ClubBelongsTo, PD::PlayersState, PD::PlayersCountry})
        QCOMPARE(t.text(0, f), QStringLiteral("--------"));
    QCOMPARE(t.text(0, PD::PartnersSurnameName), QStringLiteral("To Be Entered"));
    QCOMPARE(t.text(0, PD::TimeAvailable), QStringLiteral("11:00:00 AM"));
    // Relies on the six event fields having consecutive numbers, from EnteredEvent1 to
    // EnteredEvent6.
    for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
        QVERIFY(Cell::same(t.value(0, f), 0));
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text(), QStringLiteral("1"));
    QCOMPARE(p_->details->detailEdits[Detail::Seed]->text(), QStringLiteral("100"));
    QVERIFY(fx.dialogs.shown.empty()); // the update prompt is off
    // The surname enables the save; typing stores at once.
    QTest::keyClicks(p_->details->detailEdits[Detail::Surname], QStringLiteral("Able"));
    QVERIFY(p_->saveButton->isEnabled());
    // Read before the save button is pressed: the surname is in the file from the typing itself,
    // and the button only finishes the adding and sorts the player in.
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "PlayersSurnameName").toString(),
             QStringLiteral("Able"));
    QTest::mouseClick(p_->saveButton, Qt::LeftButton);
    QVERIFY(!p_->addingNew());
    QCOMPARE(p_->search->listModel->rowCount(), 1);
    QCOMPARE(p_->checkIn->totalCountEdit->text(), QStringLiteral("1"));
    QCOMPARE(WidgetColours::backColour(p_->saveButton), 0x00C0C0FF);
    QVERIFY(!p_->saveButton->isEnabled());
}

// Baker, Cole and Able get the numbers 1, 2 and 3, so the new player is number 4. With a second Al
// Able present, finding the player by name after the sort could pick the wrong one; the number is
// what identifies a player.
void TestPlayerRecord::addAndSortAmongOthers() {
    Fixture& fx = *fx_;
    // A namesake of the new player exists already.
    addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Able", "Al"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->addPlayer();
    QCOMPARE(fx.app->shared.shownPlayerRow, 3); // appended last until the re-sort
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text(), QStringLiteral("4"));
    // setText() raises the box's change signal just as typing does, so the names are stored
    // without any key being sent.
    p_->details->detailEdits[Detail::Surname]->setText(QStringLiteral("Able"));
    p_->details->detailEdits[Detail::GivenName]->setText(QStringLiteral("Al"));
    p_->savePlayer();
    // The new player is shown and selected, not the namesake.
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text(), QStringLiteral("4"));
    // Two equal names may sort either way round, so the new player can stand in row 0 or row 1.
    // The checks that follow use the row found here and do not assume one.
    const int listRow = p_->search->listModel->rowOfNumber(4);
    QVERIFY(listRow == 0 || listRow == 1);
    // The table, the drop-down list and the type-ahead list have selections of their own, and
    // after the sort they must agree on the same row.
    QCOMPARE(p_->search->tableList->currentIndex().row(), listRow);
    QCOMPARE(p_->search->dropDownList->currentIndex(), listRow);
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().first().row(), listRow);
    // The shown row is a position in the players table, which need not be the position in the
    // list, so it is looked up by number.
    QCOMPARE(fx.app->shared.shownPlayerRow, rowOfPlayer(*fx.app, 4));
    QCOMPARE(p_->listedRow(), fx.app->shared.shownPlayerRow);
    QVERIFY(p_->newButton->isEnabled() && p_->deleteButton->isEnabled() &&
            p_->search->tableList->isEnabled());
}

// While a new player is being added, whatever could move to another record or needs a finished
// player is disabled: the lists, the filters, the event boxes, the check-in, and the New and
// Delete buttons. Save stays disabled until there is a surname.
void TestPlayerRecord::addingModeControls() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->addPlayer();
    QVERIFY(p_->addingNew());
    // A range for over a braced list needs one common element type, hence the casts to QWidget*.
    for (QWidget* w :
         {static_cast<QWidget*>(p_->newButton), static_cast<QWidget*>(p_->deleteButton),
          p_->search->typeAheadList, static_cast<QWidget*>(p_->search->tableList),
          static_cast<QWidget*>(p_->search->dropDownList),
          static_cast<QWidget*>(p_->checkIn->checkInBox),
          static_cast<QWidget*>(p_->checkIn->timeAvailableEdit),
          static_cast<QWidget*>(p_->saveButton)})
        QVERIFY(!w->isEnabled());
    for (QPushButton* b : p_->search->filterButtons)
        QVERIFY(!b->isEnabled());
    for (QComboBox* slot : p_->entries->eventCombos)
        QVERIFY(!slot->isEnabled());
    // A hidden withdraw button is as much out of reach as a disabled one, so either state passes.
    QVERIFY(!p_->entries->withdrawButtons[0]->isEnabled() ||
            p_->entries->withdrawButtons[0]->isHidden());
    // Clearing the surname disables the save again; a character enables it.
    p_->details->detailEdits[Detail::Surname]->setText(QStringLiteral("X"));
    QVERIFY(p_->saveButton->isEnabled());
    p_->details->detailEdits[Detail::Surname]->clear();
    QVERIFY(!p_->saveButton->isEnabled());
    // Saving without a surname is refused: the adding mode goes on.
    p_->savePlayer();
    QVERIFY(p_->addingNew());
}

// The flag in option row 9 turns the reminder on. addFirstPlayer() leaves it unset and expects no
// box at all.
void TestPlayerRecord::updatePromptWhenOptionTicked() {
    Fixture& fx = *fx_;
    fx.app->session.entryFees().set(Rows::optionRow(9), EF::OptionFlag, 1);
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->addPlayer();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Update")});
    // The text is compared character by character, line break included, so a change of its wording
    // in the window has to be made here too.
    QCOMPARE(
        fx.dialogs.messages()[0].text,
        QStringLiteral("You must update the database before enterning events,\nby pressing the "
                       "\"Update & Re Sort\" button surround coloured red."));
}

// F5 acts through the new player's own action: the box that follows it
// waits with no transaction open, so that nothing done beneath it (the court
// clock's minute) hangs on the key's success.
void TestPlayerRecord::updatePromptOfF5WaitsOutsideATransaction() {
    Fixture& fx = *fx_;
    fx.app->session.entryFees().set(Rows::optionRow(9), EF::OptionFlag, 1);
    p_ = start(fx);
    QVERIFY(p_);
    // The keys of the window in front.
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    // Focus in an ordinary text box, so that the key has to get from there to the window's own
    // action.
    p_->details->detailEdits[Detail::Address2]->setFocus();
    fx.dialogs.clear();
    std::vector<int> depths;
    // Runs while a message box is up and notes how many transactions are open at that moment. The
    // expected list of a single 0 proves two things: one box appeared, and nothing was open
    // beneath it.
    fx.dialogs.whileMessageShown = [&] { depths.push_back(fx.app->session.db.transactionDepth()); };
    QTest::keyClick(p_->details->detailEdits[Detail::Address2], Qt::Key_F5);
    // The callback holds a reference to the local depths, so it is removed before the checks, any
    // of which may leave the function.
    fx.dialogs.whileMessageShown = nullptr;
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Update")});
    QCOMPARE(depths, std::vector<int>{0});
    QVERIFY(p_->addingNew());
}

// Goes through F5, F6 and F1 in the states where they act and where they must not: F5 only begins
// a player when none is being added, and F6 only saves in the adding mode and with a surname.
void TestPlayerRecord::functionKeys() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    // The keys of the window in front.
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    p_->details->detailEdits[Detail::Address2]->setFocus();
    // F6 outside the adding mode does nothing, even with the button enabled.
    p_->saveButton->setEnabled(true);
    QTest::keyClick(p_->details->detailEdits[Detail::Address2], Qt::Key_F6);
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    p_->saveButton->setEnabled(false);
    QTest::keyClick(p_->details->detailEdits[Detail::Address2], Qt::Key_F5);
    // One row more than before. The same count of 2 after the next two keys shows that the second
    // F5 added nothing.
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QVERIFY(p_->addingNew());
    // F5 while adding does nothing; F6 without a surname does nothing.
    QTest::keyClick(p_->details->detailEdits[Detail::Address2], Qt::Key_F5);
    QTest::keyClick(p_->details->detailEdits[Detail::Address2], Qt::Key_F6);
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QVERIFY(p_->addingNew());
    QTest::keyClicks(p_->details->detailEdits[Detail::Surname], QStringLiteral("Zed"));
    QTest::keyClick(p_->details->detailEdits[Detail::Surname], Qt::Key_F6);
    QVERIFY(!p_->addingNew());
    QCOMPARE(WidgetColours::backColour(p_->saveButton), 0x8000000F);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Zed"));
    // The list is sorted by surname after the save, which puts Zed behind Baker in row 1.
    QCOMPARE(p_->search->listModel->at(1).surname, QStringLiteral("Zed"));
    // F1 with no help file says so.
    fx.dialogs.clear();
    QTest::keyClick(p_->details->detailEdits[Detail::Surname], Qt::Key_F1);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Help")});
}

// The text serves as the row's name in the test output and as the key by which the test finds the
// control.
void TestPlayerRecord::f5WhereverTheKeyboardIsInTheWindow_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"search", "list", "sex", "check-in", "paid", "new button"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

// F5 begins a new player from any control of the window that has the
// keyboard, a list, a box or a button alike.
void TestPlayerRecord::f5WhereverTheKeyboardIsInTheWindow() {
    QFETCH(QString, control);
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    // Built after the window is open, as the widgets exist only then. The keys must match the
    // names in the data function: at() throws on a name that is not here.
    const std::map<QString, QWidget*> controls = {
        {QStringLiteral("search"), p_->search->typeAheadEdit},
        {QStringLiteral("list"), p_->search->typeAheadView},
        {QStringLiteral("sex"), p_->details->sexCombo},
        {QStringLiteral("check-in"), p_->checkIn->checkInBox},
        {QStringLiteral("paid"), p_->fees->paidEdit},
        {QStringLiteral("new button"), p_->newButton}};
    QWidget* w = controls.at(control);
    // A widget that is not visible cannot take the keyboard, so this fails early with a clear
    // cause.
    QVERIFY(w->isVisible());
    w->setFocus();
    // Focus may change only after events have been handled, so the comparison is repeated until it
    // holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), w);
    QTest::keyClick(w, Qt::Key_F5);
    QVERIFY(p_->addingNew());
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

// With numbers 1, 2 and 9, deleting 9 leaves 2 as the highest. The next player must still get 10:
// counting on from the remaining rows would give 3 and could tie old results to a new person.
void TestPlayerRecord::numbersAreNeverReused() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 1}, {"Baker", "B", "", 0, 2}, {"Cole", "C", "", 0, 9}});
    p_ = start(fx);
    QVERIFY(p_);
    // Delete the highest numbered player, then add a new one.
    p_->search->onTypeAheadClicked(p_->search->listModel->rowOfNumber(9), false);
    p_->deletePlayer();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    p_->addPlayer();
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text(), QStringLiteral("10"));
}

// A new player already has a row in the table before anything is typed. Leaving the window takes
// that row out again if the surname is still empty, ends the adding mode and shows an existing
// player.
void TestPlayerRecord::leavingDropsABlankNewPlayer() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->addPlayer();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    p_->leaveWindow();
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QVERIFY(!p_->addingNew());
    QVERIFY(p_->newButton->isEnabled());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Baker"));
    // The blank row must be gone from the store as well, not just from the window.
    fx.reopen();
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    // A new player with a surname stays.
    p_.reset();
    p_ = start(fx);
    p_->addPlayer();
    p_->details->detailEdits[Detail::Surname]->setText(QStringLiteral("Kept"));
    p_->leaveWindow();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

// With Able, Baker and Cole in rows 0 to 2, deleting a player shows the one that follows. The last
// has none after it, so the one before is shown: deleting row 2 shows Baker.
void TestPlayerRecord::deleteShowsNeighbour_data() {
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 0 << "Baker";
    QTest::newRow("middle") << 1 << "Cole";
    QTest::newRow("last") << 2 << "Baker";
}

void TestPlayerRecord::deleteShowsNeighbour() {
    QFETCH(int, deleted);
    QFETCH(QString, shown);
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}, {"Baker", "B"}, {"Cole", "C"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->search->onTypeAheadClicked(deleted, false);
    fx.dialogs.clear();
    p_->deletePlayer();
    // No answer is queued for this box, and the deletion goes ahead. A test that wants it refused
    // has to queue Cancel first.
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), shown);
    QCOMPARE(p_->search->listModel->rowCount(), 2);
    QCOMPARE(p_->checkIn->totalCountEdit->text(), QStringLiteral("2"));
    // A loading flag left set would keep later changes in the window from being stored.
    QVERIFY(!fx.app->shared.loading);
    fx.reopen();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

// Two players with the same name differ only in their number, so the test can tell whether the
// deletion picks its row by the record shown or by the name.
void TestPlayerRecord::deleteCancelled() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}, {"Able", "A"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->search->onTypeAheadClicked(1, false);
    const int shownNumber = p_->details->detailEdits[Detail::PlayerNumber]->text().toInt();
    // The queued answer serves one box: the first deletion is cancelled, and the second finds no
    // answer waiting and goes through.
    fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    p_->deletePlayer();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    // The namesake that is shown, and only it, is deleted.
    p_->deletePlayer();
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    // The player left over must not be the one that was shown. The count alone would also be right
    // if the wrong namesake had gone.
    QVERIFY(fx.app->session.players().toInt(0, PD::PlayerNumber) != shownNumber);
}

// Deleting the last player takes the window to its state without a record: empty boxes, an empty
// list, the court entry cleared and a second box asking for a first entry.
void TestPlayerRecord::deleteOnlyPlayer() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    // A value left in the entry fees table that must not outlive the last player.
    fx.app->session.entryFees().set(7, EF::NextCourtEvent, 3);
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->deletePlayer();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "No Entries"}));
    QCOMPARE(
        fx.dialogs.messages()[1].text,
        QStringLiteral("There are no entries in the database, put at least one entry in\nPress the "
                       "\"Add New Entry\" button to enter the first entry"));
    QCOMPARE(fx.app->session.players().rowCount(), 0);
    QVERIFY(fx.app->session.entryFees().isEmpty(7, EF::NextCourtEvent));
    QVERIFY(p_->details->detailEdits[Detail::Surname]->text().isEmpty());
    QCOMPARE(p_->search->listModel->rowCount(), 0);
    // The window left without players is out of its loading state, as a
    // file without players opens: with no record, what is typed into a box
    // goes nowhere.
    QVERIFY(!fx.app->shared.loading);
    retype(p_->details->detailEdits[Detail::Surname], QStringLiteral("Baker"));
    QVERIFY(p_->details->detailEdits[Detail::Surname]->text().isEmpty());
    QCOMPARE(fx.app->session.players().rowCount(), 0);
}

// The plain text boxes and the mailing box store on each change, so setText() and setChecked() are
// enough for them. The time and the date of birth are typed in and completed with enter().
void TestPlayerRecord::editDetails() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    // The state stands in row 3 of its list but is chosen below as item 1 of the box, so a
    // position in this box is not a row number.
    fx.app->session.entryFees().set(3, EF::StateListName, QStringLiteral("VIC"));
    p_ = start(fx);
    QVERIFY(p_);
    p_->details->detailEdits[Detail::Phone]->setText(QStringLiteral("0400 000 000"));
    p_->details->detailEdits[Detail::Email]->setText(QStringLiteral("a@b.c"));
    p_->details->mailingListBox->setChecked(true);
    enter(p_->checkIn->timeAvailableEdit, QStringLiteral("2:30:00 PM"));
    enter(p_->details->dateOfBirthEdit, QStringLiteral("1/02/2003"));
    p_->details->stateCombo->setCurrentIndex(1);
    // setCurrentIndex() does not send the signal that a choice by the user sends, so the handler
    // is called here. The same goes for the sex, grade and club boxes in the other tests.
    p_->details->onStateChosen();
    fx.reopen();
    Table& t = fx.app->session.players();
    QCOMPARE(t.text(0, PD::PlayersPhone), QStringLiteral("0400 000 000"));
    QCOMPARE(t.text(0, PD::PlayersEmail), QStringLiteral("a@b.c"));
    QCOMPARE(t.toInt(0, PD::MailingList), 1);
    QCOMPARE(t.text(0, PD::TimeAvailable), QStringLiteral("2:30:00 PM"));
    QCOMPARE(t.text(0, PD::DateOfBirth), QStringLiteral("1/02/2003"));
    QCOMPARE(t.text(0, PD::PlayersState), QStringLiteral("VIC"));
}

// The letters before the > are accepted and stored one by one. The refusal then empties the whole
// box, and the stored address with it, so that the two still agree.
void TestPlayerRecord::greaterThanIsRefused() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    QTest::keyClicks(p_->details->detailEdits[Detail::Address2], QStringLiteral("Main>"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not a Number")});
    QCOMPARE(fx.dialogs.messages()[0].text, QStringLiteral("You cannot use the character \" > \""));
    QVERIFY(p_->details->detailEdits[Detail::Address2]->text().isEmpty());
    QVERIFY(fx.app->session.players().isEmpty(0, PD::PlayersAddress2));
}

// The player starts with seed 12. A number from 1 to 64 replaces it; 65 and letters bring a
// message and put 12 back; an emptied box goes back to 12 without a message.
void TestPlayerRecord::seedBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("message");
    QTest::newRow("a seed") << "7" << 7 << false;
    // Refused: the seed stored before stays, and the box shows it.
    QTest::newRow("beyond 64") << "65" << 12 << true;
    QTest::newRow("letters") << "abc" << 12 << true;
    QTest::newRow("emptied keeps the seed") << "" << 12 << false;
}

void TestPlayerRecord::seedBox() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, message);
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::Seed, 12}}}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    // The seed is stored when its typing ends.
    QLineEdit* seed = p_->details->detailEdits[Detail::Seed];
    // An empty text has no keys to send, so the box is emptied with Backspace over the selection,
    // and Return ends the input.
    if (typed.isEmpty()) {
        seed->selectAll();
        QTest::keyClick(seed, Qt::Key_Backspace);
        QTest::keyClick(seed, Qt::Key_Return);
    } else {
        enter(seed, typed);
    }
    QCOMPARE(fx.app->session.players().toInt(0, PD::Seed), stored);
    // Checks both directions: a refused seed must bring a box, and an accepted or emptied one must
    // not.
    QCOMPARE(!fx.dialogs.shown.empty(), message);
    if (message)
        QCOMPARE(
            fx.dialogs.messages()[0].text,
            QStringLiteral("You must enter only numbers from 1 to 64 into the seeding.\nIf 100 is "
                           "entered, the player is not seeded."));
    QCOMPARE(seed->text(), QString::number(stored));
}

// Player 1 appears in three places: as the player of one round robin row, as the partner in
// another, and on a knockout line. A rename must reach the first two and leave the knockout line
// with the old name.
void TestPlayerRecord::renameReachesRoundRobinRowsOnly() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "Al"}, {"Baker", "Bo"}});
    Table& ev = fx.app->session.events();
    const int rr = Rows::rrEntryRow(3, 2, 4);
    ev.set(rr, EV::RrPlayerNumber, 1);
    // A stored entry name is the given name, two blanks and the surname, so the expected texts
    // below need both blanks.
    ev.set(rr, EV::RrPlayerName, QStringLiteral("Al  Able"));
    const int partner = Rows::rrEntryRow(5, 1, 1);
    ev.set(partner, EV::RrPlayerNumber, 2);
    ev.set(partner, EV::RrPartnerNumber, 1);
    ev.set(partner, EV::RrPartnerName, QStringLiteral("Al  Able"));
    const int ko = Rows::koLineRow(2, 5);
    ev.set(ko, 29 + EV::KoPlayerNumber, 1);
    ev.set(ko, 29 + EV::KoEntryName, QStringLiteral("Al  Able"));
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    // The given name passes through empty, as it does when a user clears the box and types anew.
    // The rows must still be found after that step, although their stored name has changed in
    // between.
    p_->details->detailEdits[Detail::GivenName]->setText(QString());
    p_->details->detailEdits[Detail::GivenName]->setText(QStringLiteral("Alan"));
    Table& e = fx.app->session.events();
    QCOMPARE(e.text(rr, EV::RrPlayerName), QStringLiteral("Alan  Able"));
    QCOMPARE(e.text(partner, EV::RrPartnerName), QStringLiteral("Alan  Able"));
    // This row's own player is number 2, who was not renamed; only its partner name may change.
    QCOMPARE(e.text(partner, EV::RrPlayerName), QString());
    QCOMPARE(e.text(ko, 29 + EV::KoEntryName), QStringLiteral("Al  Able"));
    QCOMPARE(WidgetColours::backColour(p_->saveButton), 0x00C0C0FF);
    // With no given name, two blanks and the surname; the initial is not used.
    p_->details->detailEdits[Detail::GivenName]->clear();
    p_->details->detailEdits[Detail::Initial]->setText(QStringLiteral("A"));
    QCOMPARE(e.text(rr, EV::RrPlayerName), QStringLiteral("  Able"));
}

// With no player there is no row to write to. Typing must not make one, and the surname box must
// not keep text that belongs to nobody.
void TestPlayerRecord::typingWithoutPlayersStoresNothing() {
    Fixture& fx = *fx_;
    p_ = start(fx);
    QVERIFY(p_);
    // Cleared by hand, so that the missing record is what stops the storing and not the loading
    // flag.
    fx.app->shared.loading = false;
    QTest::keyClicks(p_->details->detailEdits[Detail::Surname], QStringLiteral("Smith"));
    QVERIFY(p_->details->detailEdits[Detail::Surname]->text().isEmpty());
    QCOMPARE(fx.app->session.players().rowCount(), 0);
    p_->fees->extrasEdit->setText(QStringLiteral("5"));
    QCOMPARE(fx.app->session.players().rowCount(), 0);
}

void TestPlayerRecord::sexAndGradeChanges() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    // The event's grade, B Grade, is what supplies the second entry of the grade box used below.
    defineEvents(*fx.app, {{1, "Open", 0, 1, "0", "", "B Grade"}});
    p_ = start(fx);
    QVERIFY(p_);
    // Choosing the same again changes nothing.
    p_->details->onSexDroppedDown();
    p_->details->onSexChosen();
    QVERIFY(WidgetColours::backColour(p_->saveButton) != 0x00C0C0FF);
    p_->details->onSexDroppedDown();
    p_->details->sexCombo->setCurrentIndex(1);
    p_->details->onSexChosen();
    QCOMPARE(fx.app->session.players().toInt(0, PD::PlayersSex), 1);
    QCOMPARE(WidgetColours::backColour(p_->saveButton), 0x00C0C0FF);
    p_->details->onGradeDroppedDown();
    p_->details->gradeCombo->setCurrentIndex(1);
    p_->details->onGradeChosen();
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersGrade), QStringLiteral("B Grade"));
    // Chosen while a player is being shown: stored once the record's
    // loading is finished.
    fx.app->shared.recordLoading = true;
    p_->details->gradeCombo->setCurrentIndex(0);
    p_->details->onGradeChosen();
    QVERIFY(!fx.app->shared.recordLoading);
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersGrade), QStringLiteral("Multiple"));
    QCOMPARE(p_->details->gradeCombo->currentText(), QStringLiteral("Multiple"));
}

// A deleted club leaves a gap in the list's rows, and the next new club fills it. With rows 1 to 7
// in use and row 3 deleted, the new one goes to row 3 and not to row 8.
void TestPlayerRecord::addClub() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    Table& ef = fx.app->session.entryFees();
    for (int r = 1; r <= 7; ++r)
        ef.set(r, EF::ClubListName, QStringLiteral("Club %1").arg(r));
    p_ = start(fx);
    QVERIFY(p_);
    // Delete the club of row 3; the next new club takes its row and place.
    p_->details->clubCombo->setCurrentIndex(3);
    p_->details->onDeleteClubClicked();
    QVERIFY(fx.app->session.entryFees().isEmpty(3, EF::ClubListName));
    p_->details->onAddClubClicked();
    QVERIFY(!p_->details->addClubFrame->isHidden());
    QCOMPARE(p_->details->newClubRow(), 3);
    QTest::keyClicks(p_->details->newClubEdit, QStringLiteral("Riverside"));
    // Return in the name box confirms the new club, without the OK button.
    QTest::keyClick(p_->details->newClubEdit, Qt::Key_Return);
    QVERIFY(p_->details->addClubFrame->isHidden());
    QCOMPARE(fx.app->session.entryFees().text(3, EF::ClubListName), QStringLiteral("Riverside"));
    QCOMPARE(p_->details->clubCombo->itemText(3), QStringLiteral("Riverside"));
    // The shown player keeps the club; choosing it stores it.
    QCOMPARE(p_->details->clubCombo->currentIndex(), 0);
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("--------"));
    p_->details->clubCombo->setCurrentIndex(3);
    p_->details->onClubChosen();
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("Riverside"));
    QVERIFY(!fx.app->shared.loading);
}

// An empty name closes the frame after its message, while a name already in the list keeps the
// frame open with the box emptied for another try.
void TestPlayerRecord::addClubRefusals() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->details->onAddClubClicked();
    p_->details->onAddClubOkClicked();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Name")});
    QVERIFY(p_->details->addClubFrame->isHidden());
    // The dashes are a row of the list themselves, so they are refused as a club name just like a
    // real duplicate.
    for (const QString& dup : {QStringLiteral("--------"), QStringLiteral("Hilltop")}) {
        fx.dialogs.clear();
        p_->details->onAddClubClicked();
        p_->details->newClubEdit->setText(dup);
        p_->details->onAddClubOkClicked();
        QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Name Already in")});
        QVERIFY(!p_->details->addClubFrame->isHidden());
        QVERIFY(p_->details->newClubEdit->text().isEmpty());
        QVERIFY(!fx.app->shared.loading);
    }
    // Letter case makes another name.
    p_->details->newClubEdit->setText(QStringLiteral("hilltop"));
    p_->details->onAddClubOkClicked();
    // The three entries are the dashes, Hilltop and hilltop. The count stays at 3 after the cancel
    // below.
    QCOMPARE(p_->details->clubCombo->count(), 3);
    p_->details->onAddClubClicked();
    p_->details->onAddClubCancelClicked();
    QVERIFY(p_->details->addClubFrame->isHidden());
    QCOMPARE(p_->details->clubCombo->count(), 3);
}

// Rows 1 to 40 are filled, and with the dashes in row 0 that makes the 41 named in the message.
// The refusal comes before the frame opens, so no name can be typed that has no row to go to.
void TestPlayerRecord::clubListFull() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A"}});
    for (int r = 1; r <= 40; ++r)
        fx.app->session.entryFees().set(r, EF::ClubListName, QStringLiteral("C%1").arg(r));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->details->onAddClubClicked();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Club Database Full")});
    QCOMPARE(
        fx.dialogs.messages()[0].text,
        QStringLiteral("The maximum number of clubs (41) have been entered\nDelete one club before "
                       "adding a new one."));
    QVERIFY(p_->details->addClubFrame->isHidden());
    QVERIFY(!fx.app->shared.loading);
    QCOMPARE(p_->details->clubCombo->maxVisibleItems(), 10);
    // The last item must be usable too: 40 is the highest position in a full list.
    p_->details->clubCombo->setCurrentIndex(40);
    p_->details->onClubChosen();
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("C40"));
}

// The club to delete is the one selected in the box, here the shown player's own. Players who
// belong to it, shown or not, fall back to the dashes, so that no record names a club that is
// gone.
void TestPlayerRecord::deleteClub() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}},
                         {"Baker", "B", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}},
                         {"Cole", "C", "", 0, 0, {{PD::ClubBelongsTo, "Lakes"}}}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    fx.app->session.entryFees().set(2, EF::ClubListName, QStringLiteral("Lakes"));
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->clubCombo->currentText(), QStringLiteral("Hilltop"));
    p_->details->onDeleteClubClicked();
    Table& t = fx.app->session.players();
    QCOMPARE(t.text(0, PD::ClubBelongsTo), QStringLiteral("--------"));
    QCOMPARE(t.text(1, PD::ClubBelongsTo), QStringLiteral("--------"));
    QCOMPARE(t.text(2, PD::ClubBelongsTo), QStringLiteral("Lakes"));
    QCOMPARE(p_->details->clubCombo->currentIndex(), 0);
    // What remains is the dashes and Lakes.
    QCOMPARE(p_->details->clubCombo->count(), 2);
}

// There are two ways to keep a club: Cancel at the warning, and the dashes being selected. The
// dashes stand for no club and are refused at once, without the warning.
void TestPlayerRecord::deleteClubRefusals() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    p_->details->onDeleteClubClicked();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.app->session.entryFees().text(1, EF::ClubListName), QStringLiteral("Hilltop"));
    // The early ways out must also leave the loading flag clear, or later edits would go unstored.
    QVERIFY(!fx.app->shared.loading);
    p_->details->clubCombo->setCurrentIndex(0);
    fx.dialogs.clear();
    p_->details->onDeleteClubClicked();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Cannot Delete")});
    QCOMPARE(fx.app->session.entryFees().text(0, EF::ClubListName), QStringLiteral("--------"));
    QVERIFY(!fx.app->shared.loading);
}

void TestPlayerRecord::age_data() {
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("asOf");
    // Dates are day/month/year and the age reads years:months:days. From 15/03/2000 it is 11 years
    // to 15/03/2011, 10 months to 15/01/2012 and 18 days more to 2/02/2012.
    QTest::newRow("eleven years") << "15/03/2000"
                                  << "2/02/2012"
                                  << "11:10:18"
                                  << "As of : 2/02/2012";
    QTest::newRow("born on the day") << "2/02/2012"
                                     << "2/02/2012"
                                     << "00:00:00"
                                     << "As of : 2/02/2012";
    QTest::newRow("ten years to the day") << "2/02/2002"
                                          << "2/02/2012"
                                          << "10:00:00"
                                          << "As of : 2/02/2012";
    // A birth after the cut-off gives a negative age, with one minus sign in front of the whole:
    // one day late is -00:00:01.
    QTest::newRow("born after the cut-off") << "3/02/2012"
                                            << "2/02/2012"
                                            << "-00:00:01"
                                            << "As of : 2/02/2012";
    QTest::newRow("no date of birth") << ""
                                      << "2/02/2012"
                                      << "Not Avail"
                                      << "As of : Not Avail";
    // There is no 31 February, so the text counts as no date at all and is not moved on into
    // March.
    QTest::newRow("not a real date") << "31/02/2000"
                                     << "2/02/2012"
                                     << "Not Avail"
                                     << "As of : Not Avail";
    // An age needs both dates. If either is missing the label says Not Avail too, even where a
    // cut-off date exists.
    QTest::newRow("no cut-off date") << "15/03/2000"
                                     << ""
                                     << "Not Avail"
                                     << "As of : Not Avail";
}

// The cut-off belongs to an event, so the player is entered in event 2, and the age box offers
// that number to count by.
void TestPlayerRecord::age() {
    QFETCH(QString, dob);
    QFETCH(QString, cutoff);
    QFETCH(QString, age);
    QFETCH(QString, asOf);
    Fixture& fx = *fx_;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 0, {{PD::DateOfBirth, dob}, {PD::EnteredEvent1, 2}}}});
    defineEvents(*fx.app, {{2, "Juniors", 0, 1, "10", cutoff}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->details->ageEventCombo->currentText(), QStringLiteral("2"));
    QCOMPARE(p_->details->detailEdits[Detail::Age]->text(), age);
    QCOMPARE(p_->details->ageAsOfLabel->text(), asOf);
    // A date of birth typed and entered is stored and refreshes the age.
    enter(p_->details->dateOfBirthEdit, QStringLiteral("2/02/2001"));
    QCOMPARE(fx.app->session.players().text(0, PD::DateOfBirth), QStringLiteral("2/02/2001"));
    if (!cutoff.isEmpty())
        QCOMPARE(p_->details->detailEdits[Detail::Age]->text(), QStringLiteral("11:00:00"));
}

// Able's entries come from the fees of the events entered: 12.50 + 20 + 0 = 32.50. With extras of
// 4 and 10 paid, 32.50 + 4 - 10 = 26.50 is owing.
void TestPlayerRecord::fees() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app,
               {{"Able",
                 "A",
                 "",
                 0,
                 0,
                 {{PD::EnteredEvent1, 3},
                  {PD::EnteredEvent2, 7},
                  {PD::EnteredEvent3, 9},
                  {PD::FeesExtras, 4}}},
                {"Baker", "B", "", 0, 0, {{PD::FeesEntries, 1000}, {PD::FeesExtras, 200.5}}}});
    defineEvents(*fx.app,
                 {{3, "A", 0, 1, "12.50"}, {7, "B", 0, 1, "20"}, {9, "Never typed", 0, 1, ""}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->entries->eventNameEdits[0]->text(), QStringLiteral("A"));
    QCOMPARE(p_->entries->eventNameEdits[3]->text(), QStringLiteral("No Event"));
    fx.dialogs.clear();
    // A change in one fee box works out and stores the whole set, so entries and owing are checked
    // as well as the amount paid.
    p_->fees->paidEdit->setText(QStringLiteral("10"));
    QVERIFY(fx.dialogs.shown.empty()); // an event without a fee costs 0, quietly
    QCOMPARE(p_->fees->entriesEdit->text(), QStringLiteral("32.50"));
    QCOMPARE(p_->fees->owingEdit->text(), QStringLiteral("26.50"));
    Table& t = fx.app->session.players();
    QCOMPARE(t.toNumber(0, PD::FeesEntries), 32.5);
    QCOMPARE(t.toNumber(0, PD::FeesPaid), 10.0);
    QCOMPARE(t.toNumber(0, PD::FeesOwing), 26.5);
    p_->fees->showTotal();
    // The total adds entries and extras over the players and does not take off what is paid: 32.50
    // + 4 + 1000 + 200.50 = 1237.00.
    QCOMPARE(p_->fees->totalLabel->text(), QStringLiteral("Fees Total = $ 1237.00"));
    // While a record is loading nothing is recomputed.
    fx.app->shared.loading = true;
    p_->fees->updateFees();
    fx.app->shared.loading = false;
    QCOMPARE(t.toNumber(0, PD::FeesPaid), 10.0);
}

// The refused letter is dropped, and the box goes back to the stored amount, shown with two
// decimals.
void TestPlayerRecord::feeBoxRefusesLetters() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::FeesEntries, 32.5}, {PD::FeesExtras, 2}}}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    QTest::keyClicks(p_->fees->extrasEdit, QStringLiteral("x"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not a Number")});
    QCOMPARE(p_->fees->extrasEdit->text(), QStringLiteral("2.00"));
    fx.reopen();
    QCOMPARE(fx.app->session.players().toNumber(0, PD::FeesExtras), 2.0);
    // The cell must still hold a number: text that merely reads as 2 would pass the check above.
    QVERIFY(Cell::isNumber(fx.app->session.players().value(0, PD::FeesExtras)));
}

void TestPlayerRecord::feeBoxAfterTheErrorBox_data() {
    QTest::addColumn<bool>("paid"); // the Paid box, else Extras
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("restored"); // the amount stored, selected
    QTest::addColumn<QString>("owing");
    // The 1 is stored before the x is refused, so 1.00 comes back and 20 - 1 = 19.00 is owing.
    QTest::newRow("paid, a letter") << true << "1x"
                                    << "Not a Number"
                                    << "1.00"
                                    << "19.00";
    // Stored up to the second decimal: 10.12 is paid and 20 - 10.12 = 9.88 is owing. The refused 5
    // does not round the amount up.
    QTest::newRow("paid, a third figure after the point") << true << "10.125"
                                                          << "Not a Valid Amount"
                                                          << "10.12"
                                                          << "9.88";
    // Extras are added to what is owed: 20 + 2.50 = 22.50.
    QTest::newRow("extras, a third figure after the point") << false << "2.505"
                                                            << "Not a Valid Amount"
                                                            << "2.50"
                                                            << "22.50";
}

// Entry fees of 20, nothing paid. The director empties a fee box and types,
// key by key, an amount that goes wrong at its last key: after the box the
// amount stored stands selected, so that what is typed next replaces it,
// and every amount stored is the one shown.
void TestPlayerRecord::feeBoxAfterTheErrorBox() {
    QFETCH(bool, paid);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, restored);
    QFETCH(QString, owing);
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::EnteredEvent1, 1}}}});
    defineEvents(*fx.app, {{1, "A", 0, 1, "20"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->show();
    p_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    QLineEdit* box = paid ? p_->fees->paidEdit : p_->fees->extrasEdit;
    const int field = paid ? PD::FeesPaid : PD::FeesExtras;
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    // Emptied by key, as a user would do it, so that the amount typed next does not join onto the
    // one shown before.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    fx.dialogs.clear();
    QTest::keyClicks(box, typed);
    QCOMPARE(fx.dialogs.titles(), QStringList{title});
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), restored);
    // The whole amount must be selected. With the cursor merely behind it, the next key would be
    // added to the old figures.
    QCOMPARE(box->selectedText(), restored);
    QCOMPARE(p_->fees->owingEdit->text(), owing);
    Table& t = fx.app->session.players();
    // Compared as amounts with two decimals, because a difference such as 20 - 10.12 need not come
    // out as an exact floating point number.
    QCOMPARE(AgeAndFees::amountText(t.toNumber(0, field)), restored);
    QCOMPARE(AgeAndFees::amountText(t.toNumber(0, PD::FeesOwing)), owing);

    // The next key replaces the amount.
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("7"));
    // Still the one title from before: the replacing key is accepted without a second box.
    QCOMPARE(fx.dialogs.titles(), QStringList{title});
    // With entry fees of 20, paying 7 leaves 13.00 owing, while extras of 7 raise it to 27.00.
    const QString owingNow = paid ? QStringLiteral("13.00") : QStringLiteral("27.00");
    QCOMPARE(p_->fees->owingEdit->text(), owingNow);
    fx.reopen();
    const Table& stored = fx.app->session.players();
    QCOMPARE(stored.toNumber(0, field), 7.0);
    QCOMPARE(AgeAndFees::amountText(stored.toNumber(0, PD::FeesOwing)), owingNow);
}

// A busy player must stay checked in. The refusal has to put back the tick that the click has just
// removed, and leave both the player's row and the draw's entry unchanged.
void TestPlayerRecord::checkInRefusedForBusyPlayer() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 0, {{PD::CheckedIn, 1}, {PD::PlayerStatus, "005003"}}}});
    Table& ev = fx.app->session.events();
    ev.set(Rows::koLineRow(1, 0), 29 + EV::KoPlayerNumber, 1);
    ev.set(Rows::koLineRow(1, 0), 29 + EV::KoEntryState, QStringLiteral("42"));
    p_ = start(fx);
    QVERIFY(p_);
    QVERIFY(p_->checkIn->checkInBox->isChecked());
    fx.dialogs.clear();
    // click() toggles the box and sends its signals as a real click does, which setChecked() would
    // not do in full.
    p_->checkIn->checkInBox->click(); // the user unticks
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Playing/Sheduled")});
    QCOMPARE(fx.dialogs.messages()[0].text,
             QStringLiteral("This player is playing a match or sheduled to play a match"));
    QVERIFY(p_->checkIn->checkInBox->isChecked());
    QCOMPARE(fx.app->session.players().toInt(0, PD::CheckedIn), 1);
    QCOMPARE(fx.app->session.events().text(Rows::koLineRow(1, 0), 29 + EV::KoEntryState),
             QStringLiteral("42"));
    // Once free, the next click of the user is not swallowed.
    fx.app->session.players().set(0, PD::PlayerStatus, 400000);
    p_->checkIn->checkInBox->click();
    QVERIFY(!p_->checkIn->checkInBox->isChecked());
    QCOMPARE(fx.app->session.players().toInt(0, PD::CheckedIn), 0);
    // The check-out now reaches the draw: the player's entry goes from 42 to 22, where the refused
    // click had left it at 42.
    QCOMPARE(fx.app->session.events().text(Rows::koLineRow(1, 0), 29 + EV::KoEntryState),
             QStringLiteral("22"));
}

// The window unloaded while the surname box has the focus and an edit not
// yet finished: none of the window's handlers runs as its parts go.
void TestPlayerRecord::unloadingWhileTheSurnameHasTheFocus() {
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Able", "Al"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->show();
    p_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    QLineEdit* surname = p_->details->detailEdits[Detail::Surname];
    surname->setFocus();
    QVERIFY(surname->hasFocus());
    // Select and Delete empty the box by key, which leaves an edit begun but not completed with
    // Return or by leaving the box.
    surname->selectAll();
    QTest::keyClick(surname, Qt::Key_Delete);
    QVERIFY(surname->text().isEmpty());
    fx.dialogs.clear();
    // Destroying a box that has the focus takes the focus away, which can set off the same signals
    // as a user leaving it. By then other parts of the window may be gone.
    p_.reset();
    QVERIFY(fx.dialogs.messages().empty());
    // The emptied box must not have replaced the surname in the store.
    QCOMPARE(storedPlayerCell(fx, 1, PD::PlayersSurnameName).toString(), QStringLiteral("Able"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// is included below. Without it the program would not link.
CORVANE_TEST_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
