/*
 * Drives a PlayerWindow over a Fixture and compares three things: what the widgets show, what the
 * session's tables hold and which dialogs were recorded. Most tests fill the tables first with
 * addPlayers(), defineEvents() or direct set() calls and only then open the window through
 * start(), so that it loads the prepared data. They act either through simulated input and widget
 * setters or by calling the window's handlers directly. Results are read back from
 * fx.app->session, and where storage itself matters after fx.reopen() or straight from the
 * database file with fileCell(). The global flags in fx.app->g, above all loading, are shared with
 * the window and decide whether an edit is acted on.
 */
#include "platform/Cell.h"
#include "platform/WidgetColours.h"
#include "players/PlayerWindow.h"
#include "players/PlayerListModel.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace TestSupport;

// One player's record in the player window: showing it, adding, saving and
// deleting players, editing the details, the club list, age and fees, and
// the check-in box.
class TestPlayerRecord : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void showingAPlayer();
    void showingNeverLosesStoredDates();
    void showingWritesOnlyMissingSeedAndMailing();

    void addFirstPlayer();
    void addAndSortAmongOthers();
    void addingModeControls();
    void updatePromptWhenOptionTicked();
    void functionKeys();
    void numbersAreNeverReused();
    void leavingDropsABlankNewPlayer();

    // Qt Test takes a slot ending in _data as the source of rows for the slot of the same name,
    // which then runs once per row, each run followed by cleanup().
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
    void owingRoundsHalfCentToEven();

    void checkInRefusedForBusyPlayer();

private:
    std::unique_ptr<PlayerWindow> start(Fixture& fx);
    // The window under test. A failed QVERIFY returns from the test at once, and cleanup() still
    // destroys the window, so the next test begins without one.
    std::unique_ptr<PlayerWindow> p_;
};

// Qt Test calls this after every test function, also after one that failed part way.
void TestPlayerRecord::cleanup() {
    p_.reset();
}

// Opens the window on the data already in the fixture and stops Timer6, so that none of its
// timeouts can run between the simulated steps of a test. A null window is passed on as it is,
// which is why callers check p_ before they use it.
std::unique_ptr<PlayerWindow> TestPlayerRecord::start(Fixture& fx) {
    auto p = loadPlayerWindow(fx);
    if (p)
        p->Timer6.stop();
    return p;
}

void TestPlayerRecord::showingAPlayer() {
    Fixture fx;
    // The stored values are picked to differ from what is shown. Owing is 50 + 10 - 20 = 40.00
    // against the stored 999, an unknown club falls back to entry 0, a CheckedIn of 2 is not a
    // tick, and an empty time shows the default. In the leading values the fourth is the sex, 1
    // showing as Female, and the fifth the player number, where 0 leaves the numbering to the
    // helper: Smith gets 1.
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
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Smith"));
    QCOMPARE(p_->Pd[5]->text(), QStringLiteral("Bendigo"));
    QCOMPARE(p_->Pd[13]->text(), QStringLiteral("5"));
    QCOMPARE(p_->Pd[9]->text(), QStringLiteral("1"));
    QCOMPARE(p_->Fees[38]->text(), QStringLiteral("40.00")); // worked out, not the stored 999
    QCOMPARE(p_->MaleFemale->currentText(), QStringLiteral("Female"));
    QCOMPARE(p_->Club->currentIndex(), 0); // a club not in the list
    QVERIFY(!p_->CheckIn->isChecked());
    QCOMPARE(p_->Time1->text(), QStringLiteral("11:00:00 AM"));
    QVERIFY(p_->MailList->isChecked());
    QCOMPARE(p_->PDob->text(), QStringLiteral("15/03/2000"));
    Table& t = fx.app->session.players();
    // Shown defaults are not stored.
    QVERIFY(Cell::same(t.value(0, PD::CheckedIn), 2));
    // A default put in a box must not count as an edit, or merely looking at a player would change
    // the record.
    QVERIFY(t.isEmpty(0, PD::TimeAvailable));
    QVERIFY(Cell::same(t.value(0, PD::FeesOwing), 999));
    // This global holds the player number, 1, and not the table row, which is 0 here.
    QCOMPARE(fx.app->g.shownPlayerNumber, 1);
}

// Free text in the date fields has to survive both showing and a later save. The date of birth is
// shown word for word, while the age worked out from it falls back to "Not Avail".
void TestPlayerRecord::showingNeverLosesStoredDates() {
    Fixture fx;
    addPlayers(*fx.app,
               {{"Smith",
                 "Ann",
                 "",
                 0,
                 0,
                 {{PD::DateOfBirth, "sometime in 1990"}, {PD::FeesDatePaid, "paid at desk"}}}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->PDob->text(), QStringLiteral("sometime in 1990"));
    QCOMPARE(p_->Pd[10]->text(), QStringLiteral("Not Avail"));
    // A change of a fee stores the date paid as it stands, not an emptied one.
    p_->Fees[36]->setText(QStringLiteral("5"));
    // The reads after reopen() show that the texts outlast the session in which the fee was
    // changed.
    fx.reopen();
    QCOMPARE(fx.app->session.players().text(0, PD::DateOfBirth),
             QStringLiteral("sometime in 1990"));
    QCOMPARE(fx.app->session.players().text(0, PD::FeesDatePaid), QStringLiteral("paid at desk"));
    QCOMPARE(fx.app->session.players().toNumber(0, PD::FeesExtras), 5.0);
}

// An empty QVariant leaves the cell null. Opening the window is enough to fill these two cells, in
// the file as well as on screen: Seed becomes 100 and MailingList 0.
void TestPlayerRecord::showingWritesOnlyMissingSeedAndMailing() {
    Fixture fx;
    addPlayers(
        *fx.app,
        {{"Smith", "Ann", "", 0, 0, {{PD::Seed, QVariant()}, {PD::MailingList, QVariant()}}}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->Pd[13]->text(), QStringLiteral("100"));
    QVERIFY(!p_->MailList->isChecked());
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "Seed").toInt(), 100);
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "MailingList").toInt(), 0);
    // toInt() of a null value is 0 too, so the comparison before this one cannot tell a stored 0
    // from a cell that was left empty.
    QVERIFY(!fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "MailingList").isNull());
}

void TestPlayerRecord::addFirstPlayer() {
    Fixture fx;
    p_ = start(fx);
    QVERIFY(p_);
    // Opening the window can record dialogs of its own, so the list is emptied here and the later
    // check sees only what adding a player shows.
    fx.dialogs.clear();
    QVERIFY(p_->NavNew->isEnabled());
    // A real mouse click does nothing on a disabled button, so this goes through the enabled state
    // as well as the handler.
    QTest::mouseClick(p_->NavNew, Qt::LeftButton);
    Table& t = fx.app->session.players();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(fx.app->g.shownPlayerRow, 0);
    QCOMPARE(t.toInt(0, PD::PlayerNumber), 1);
    // The last number given is kept in row 0 of the entry fees, apart from the players, and has to
    // move together with the new record.
    QCOMPARE(fx.app->session.entryFees().toInt(0, EF::LastPlayerNumber), 1);
    QCOMPARE(t.text(0, PD::PlayerStatus), QStringLiteral("400000"));
    QCOMPARE(t.toInt(0, PD::Seed), 100);
    QCOMPARE(t.text(0, PD::PlayersGrade), QStringLiteral("Multiple"));
    for (int f : {PD::ClubBelongsTo, PD::PlayersState, PD::PlayersCountry})
        QCOMPARE(t.text(0, f), QStringLiteral("--------"));
    QCOMPARE(t.text(0, PD::PartnersSurnameName), QStringLiteral("To Be Entered"));
    QCOMPARE(t.text(0, PD::TimeAvailable), QStringLiteral("11:00:00 AM"));
    // Relies on the six field constants being consecutive. The slots of a new player hold a stored
    // 0, not an empty cell.
    for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
        QVERIFY(Cell::same(t.value(0, f), 0));
    QCOMPARE(p_->Pd[9]->text(), QStringLiteral("1"));
    QCOMPARE(p_->Pd[13]->text(), QStringLiteral("100"));
    QVERIFY(fx.dialogs.shown.empty()); // the update prompt is off
    // The surname enables the save; typing stores at once.
    QTest::keyClicks(p_->Pd[0], QStringLiteral("Able"));
    QVERIFY(p_->Command2->isEnabled());
    // Read from the file before the save button is pressed: the row exists and follows the typing
    // from the start, and Command2 only ends the adding mode and sorts the player into the list.
    QCOMPARE(fileCell(fx.dbPath(), "PlayerData", "rowid", 1, "PlayersSurnameName").toString(),
             QStringLiteral("Able"));
    QTest::mouseClick(p_->Command2, Qt::LeftButton);
    QCOMPARE(p_->AddingNew, 0);
    QCOMPARE(p_->listModel->rowCount(), 1);
    QCOMPARE(p_->TotPlayers[2]->text(), QStringLiteral("1"));
    // Here the button is left at 0x00C0C0FF after the save, while functionKeys() expects
    // 0x8000000F after saving with F6. The two expected values are not interchangeable.
    QCOMPARE(WidgetColours::backColour(p_->Command2), 0x00C0C0FF);
    QVERIFY(!p_->Command2->isEnabled());
}

// Names cannot tell the two players called Al Able apart, so the new one is followed by its
// number, 4, through the list, both combo boxes, the table view and the global row.
void TestPlayerRecord::addAndSortAmongOthers() {
    Fixture fx;
    // A namesake of the new player exists already.
    addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Able", "Al"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->NavNew_Click();
    QCOMPARE(fx.app->g.shownPlayerRow, 3); // appended last until the re-sort
    QCOMPARE(p_->Pd[9]->text(), QStringLiteral("4"));
    p_->Pd[0]->setText(QStringLiteral("Able"));
    p_->Pd[1]->setText(QStringLiteral("Al"));
    p_->Command2_Click();
    // The new player is shown and selected, not the namesake.
    QCOMPARE(p_->Pd[9]->text(), QStringLiteral("4"));
    // The order of two equal names is left open, so the new player may stand at list row 0 or 1.
    // The checks below compare with whichever it is.
    const int listRow = p_->listModel->rowOfNumber(4);
    QVERIFY(listRow == 0 || listRow == 1);
    QCOMPARE(p_->PlayerList1->currentIndex().row(), listRow);
    QCOMPARE(p_->PlayerList2->currentIndex(), listRow);
    QCOMPARE(p_->PlayerListView->selectionModel()->selectedRows().first().row(), listRow);
    QCOMPARE(fx.app->g.shownPlayerRow, rowOfPlayer(*fx.app, 4));
    // ListRow is compared with the row in the player table, not with the row in the sorted list
    // that listRow holds.
    QCOMPARE(p_->ListRow, fx.app->g.shownPlayerRow);
    QVERIFY(p_->NavNew->isEnabled() && p_->NavDelete->isEnabled() && p_->PlayerList1->isEnabled());
}

// While a new player is being entered, whatever could move to another record or enter events is
// switched off, and the save button waits for a surname.
void TestPlayerRecord::addingModeControls() {
    Fixture fx;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->NavNew_Click();
    // The mode is coded as -1 for on and 0 for off, so a comparison with 1 or true would fail.
    QCOMPARE(p_->AddingNew, -1);
    // The braced list needs a single element type, hence the casts of the different widgets to
    // QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(p_->NavNew), static_cast<QWidget*>(p_->NavDelete),
                       p_->PlayerList, static_cast<QWidget*>(p_->PlayerList1),
                       static_cast<QWidget*>(p_->PlayerList2), static_cast<QWidget*>(p_->CheckIn),
                       static_cast<QWidget*>(p_->Time1), static_cast<QWidget*>(p_->Command2)})
        QVERIFY(!w->isEnabled());
    for (QPushButton* b : p_->OpAllMenWomen)
        QVERIFY(!b->isEnabled());
    // EventNo pairs a field with its widget, and only the widget matters here.
    for (auto& [field, slot] : p_->EventNo)
        QVERIFY(!slot->isEnabled());
    // Either state will do, since a hidden button is as much out of reach as a disabled one.
    QVERIFY(!p_->DoublesChange[0]->isEnabled() || p_->DoublesChange[0]->isHidden());
    // Clearing the surname disables the save again; a character enables it.
    p_->Pd[0]->setText(QStringLiteral("X"));
    QVERIFY(p_->Command2->isEnabled());
    p_->Pd[0]->clear();
    QVERIFY(!p_->Command2->isEnabled());
    // Saving without a surname is refused: the adding mode goes on.
    p_->Command2_Click();
    // The handler was called directly because a click on the disabled button would never reach it.
    // The refusal therefore has to sit in Command2_Click() itself and not only in the button
    // state.
    QCOMPARE(p_->AddingNew, -1);
}

// The flag in option row 9 switches on the prompt that addFirstPlayer() expects to be absent. The
// message is compared letter for letter, so the window's text and this string have to change
// together.
void TestPlayerRecord::updatePromptWhenOptionTicked() {
    Fixture fx;
    // Set before the window is opened, so the option is already in place when the window loads.
    fx.app->session.entryFees().set(Rows::optionRow(9), EF::OptionFlag, 1);
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->NavNew_Click();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Update")});
    QCOMPARE(
        fx.dialogs.messages()[0].text,
        QStringLiteral("You must update the database before enterning events,\nby pressing the "
                       "\"Update & Re Sort\" button surround coloured red."));
}

// F5 stands for the add button and F6 for the save button. The keys are sent to text boxes, as the
// user will normally have the focus in one, and must still reach the window.
void TestPlayerRecord::functionKeys() {
    Fixture fx;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    // F6 outside the adding mode does nothing, even with the button enabled.
    p_->Command2->setEnabled(true);
    // With the button enabled by hand, the adding mode is the only thing left that can hold F6
    // back.
    QTest::keyClick(p_->Pd[4], Qt::Key_F6);
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    p_->Command2->setEnabled(false);
    QTest::keyClick(p_->Pd[4], Qt::Key_F5);
    // F5 appends the blank record at once, so the row count goes from 1 to 2 before anything is
    // typed.
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QCOMPARE(p_->AddingNew, -1);
    // F5 while adding does nothing; F6 without a surname does nothing.
    QTest::keyClick(p_->Pd[4], Qt::Key_F5);
    QTest::keyClick(p_->Pd[4], Qt::Key_F6);
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    QCOMPARE(p_->AddingNew, -1);
    QTest::keyClicks(p_->Pd[0], QStringLiteral("Zed"));
    QTest::keyClick(p_->Pd[0], Qt::Key_F6);
    QCOMPARE(p_->AddingNew, 0);
    QCOMPARE(WidgetColours::backColour(p_->Command2), 0x8000000F);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Zed"));
    // Zed sorts after Baker and so stands at list row 1.
    QCOMPARE(p_->listModel->at(1).surname, QStringLiteral("Zed"));
    // F1 with no help file says so.
    fx.dialogs.clear();
    QTest::keyClick(p_->Pd[0], Qt::Key_F1);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Help")});
}

// With numbers 1, 2 and 9, deleting player 9 leaves 2 as the highest in the table. The new player
// must still get 10 and not 3, or something that still refers to number 9 would point at a
// different person.
void TestPlayerRecord::numbersAreNeverReused() {
    Fixture fx;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 1}, {"Baker", "B", "", 0, 2}, {"Cole", "C", "", 0, 9}});
    p_ = start(fx);
    QVERIFY(p_);
    // Delete the highest numbered player, then add a new one.
    p_->PlayerList_ItemClick(p_->listModel->rowOfNumber(9), 0);
    // No answer is queued for the warning, yet the deletion goes ahead: without one the recorded
    // dialogs answer with consent.
    p_->NavDelete_Click();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    p_->NavNew_Click();
    QCOMPARE(p_->Pd[9]->text(), QStringLiteral("10"));
}

// The record of a new player is in the table from the moment of adding, so leaving without a
// surname has to take it out again, end the adding mode and go back to an existing player.
void TestPlayerRecord::leavingDropsABlankNewPlayer() {
    Fixture fx;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->NavNew_Click();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    p_->leaveWindow();
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QCOMPARE(p_->AddingNew, 0);
    QVERIFY(p_->NavNew->isEnabled());
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Baker"));
    fx.reopen();
    // The blank row must be gone from storage too, not only from the open table.
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    // A new player with a surname stays.
    p_.reset();
    p_ = start(fx);
    p_->NavNew_Click();
    // setText() emits the same change signal as typing, so the surname is stored without pressing
    // the save button.
    p_->Pd[0]->setText(QStringLiteral("Kept"));
    p_->leaveWindow();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

// The following player takes the place of the deleted one. Only when the last is deleted is there
// none, and the one before is shown: deleting Cole, row 2, shows Baker.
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
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}, {"Baker", "B"}, {"Cole", "C"}});
    p_ = start(fx);
    QVERIFY(p_);
    // The names were added in alphabetical order, so a list row and its table row are the same
    // here.
    p_->PlayerList_ItemClick(deleted, 0);
    fx.dialogs.clear();
    p_->NavDelete_Click();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(p_->Pd[0]->text(), shown);
    QCOMPARE(p_->listModel->rowCount(), 2);
    QCOMPARE(p_->TotPlayers[2]->text(), QStringLiteral("2"));
    // The flag is raised again only when no player is left, as deleteOnlyPlayer() checks. Left on
    // here, it would make the window ignore edits of the neighbour.
    QVERIFY(!fx.app->g.loading);
    fx.reopen();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

void TestPlayerRecord::deleteCancelled() {
    Fixture fx;
    // Both records carry the same name, so only the player number can decide which one is deleted.
    addPlayers(*fx.app, {{"Able", "A"}, {"Able", "A"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->PlayerList_ItemClick(1, 0);
    // Taken from the screen, because it is not fixed which of the namesakes stands at list row 1.
    const int shownNumber = p_->Pd[9]->text().toInt();
    // One queued answer serves one dialog: it cancels the first deletion, and the second falls
    // back to consent.
    fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    p_->NavDelete_Click();
    QCOMPARE(fx.app->session.players().rowCount(), 2);
    // The namesake that is shown, and only it, is deleted.
    p_->NavDelete_Click();
    QCOMPARE(fx.app->session.players().rowCount(), 1);
    QVERIFY(fx.app->session.players().toInt(0, PD::PlayerNumber) != shownNumber);
}

void TestPlayerRecord::deleteOnlyPlayer() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    // A value in another table that has to be cleared along with the last player.
    fx.app->session.entryFees().set(7, EF::NextCourtEvent, 3);
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->NavDelete_Click();
    // The outer parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "No Entries"}));
    QCOMPARE(
        fx.dialogs.messages()[1].text,
        QStringLiteral("There are no entries in the database, put at least one entry in\nPress the "
                       "\"Add New Entry\" button to enter the first entry"));
    QCOMPARE(fx.app->session.players().rowCount(), 0);
    QVERIFY(fx.app->session.entryFees().isEmpty(7, EF::NextCourtEvent));
    QVERIFY(p_->Pd[0]->text().isEmpty());
    QCOMPARE(p_->listModel->rowCount(), 0);
    QVERIFY(fx.app->g.loading);
}

// Each edit is stored as it is made. Command2 is not pressed anywhere before the session is
// reopened.
void TestPlayerRecord::editDetails() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    // The only state name is in row 3 but is chosen below as entry 1 of the box, so the box closes
    // up over empty rows and an index is not a row number.
    fx.app->session.entryFees().set(3, EF::StateListName, QStringLiteral("VIC"));
    p_ = start(fx);
    QVERIFY(p_);
    p_->Pd[7]->setText(QStringLiteral("0400 000 000"));
    p_->Pd[8]->setText(QStringLiteral("a@b.c"));
    p_->MailList->setChecked(true);
    p_->Time1->setText(QStringLiteral("2:30:00 PM"));
    p_->PDob->setText(QStringLiteral("1/02/2003"));
    p_->PlayerState->setCurrentIndex(1);
    p_->PlayerState_SelChange();
    fx.reopen();
    Table& t = fx.app->session.players();
    QCOMPARE(t.text(0, PD::PlayersPhone), QStringLiteral("0400 000 000"));
    QCOMPARE(t.text(0, PD::PlayersEmail), QStringLiteral("a@b.c"));
    QCOMPARE(t.toInt(0, PD::MailingList), 1);
    QCOMPARE(t.text(0, PD::TimeAvailable), QStringLiteral("2:30:00 PM"));
    QCOMPARE(t.text(0, PD::DateOfBirth), QStringLiteral("1/02/2003"));
    QCOMPARE(t.text(0, PD::PlayersState), QStringLiteral("VIC"));
}

// The whole entry is thrown away and not just the last character: "Main", typed before it,
// disappears from the box and from the stored field.
void TestPlayerRecord::greaterThanIsRefused() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    QTest::keyClicks(p_->Pd[4], QStringLiteral("Main>"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not a Number")});
    QCOMPARE(fx.dialogs.messages()[0].text, QStringLiteral("You cannot use the character \" > \""));
    QVERIFY(p_->Pd[4]->text().isEmpty());
    QVERIFY(fx.app->session.players().isEmpty(0, PD::PlayersAddress2));
}

// The player starts with seed 12, so each row shows what replaces it. Letters fall back to 100
// with a message, 65 is stored without one, and an emptied box leaves the 12 alone, which lets the
// user clear it before typing a new number.
void TestPlayerRecord::seedBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("message");
    QTest::newRow("a seed") << "7" << 7 << false;
    QTest::newRow("beyond 64 stored as typed") << "65" << 65 << false;
    QTest::newRow("letters") << "abc" << 100 << true;
    QTest::newRow("emptied keeps the seed") << "" << 12 << false;
}

void TestPlayerRecord::seedBox() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, message);
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::Seed, 12}}}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    // The text arrives as one change, so the handler sees "65" or "abc" whole and not character by
    // character.
    p_->Pd[13]->setText(typed);
    QCOMPARE(fx.app->session.players().toInt(0, PD::Seed), stored);
    QCOMPARE(!fx.dialogs.shown.empty(), message);
    if (message) {
        QCOMPARE(
            fx.dialogs.messages()[0].text,
            QStringLiteral("You must enter only numbers from 1 to 64 into the seeding.\nIf 100 is "
                           "entered, the player is not seeded."));
        QCOMPARE(p_->Pd[13]->text(), QStringLiteral("100"));
    }
}

// Player 1 appears as a player in one round robin row, as the partner of player 2 in another, and
// in a knock-out line. Only the two round robin names may follow the rename. The stored form is
// the given name, two blanks and the surname.
void TestPlayerRecord::renameReachesRoundRobinRowsOnly() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al"}, {"Baker", "Bo"}});
    Table& ev = fx.app->session.events();
    const int rr = Rows::rrEntryRow(3, 2, 4);
    ev.set(rr, EV::RrPlayerNumber, 1);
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
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Able"));
    // The name is emptied and then set, so the rows go through two renames and must end with the
    // second.
    p_->Pd[1]->setText(QString());
    p_->Pd[1]->setText(QStringLiteral("Alan"));
    Table& e = fx.app->session.events();
    QCOMPARE(e.text(rr, EV::RrPlayerName), QStringLiteral("Alan  Able"));
    QCOMPARE(e.text(partner, EV::RrPartnerName), QStringLiteral("Alan  Able"));
    // Player 2 had no name stored in this row. It must stay empty, as only the half of the row
    // that carries the renamed player's number is written.
    QCOMPARE(e.text(partner, EV::RrPlayerName), QString());
    QCOMPARE(e.text(ko, 29 + EV::KoEntryName), QStringLiteral("Al  Able"));
    QCOMPARE(WidgetColours::backColour(p_->Command2), 0x00C0C0FF);
    // With no given name, two blanks and the surname; the initial is not used.
    p_->Pd[1]->clear();
    p_->Pd[2]->setText(QStringLiteral("A"));
    QCOMPARE(e.text(rr, EV::RrPlayerName), QStringLiteral("  Able"));
}

// Edits with an empty player table must neither create a row nor stay on screen.
void TestPlayerRecord::typingWithoutPlayersStoresNothing() {
    Fixture fx;
    p_ = start(fx);
    QVERIFY(p_);
    // Opening without players leaves this flag on, which could stop the edits by itself. With it
    // off, the check for a missing record is what has to stop them.
    fx.app->g.loading = false;
    QTest::keyClicks(p_->Pd[0], QStringLiteral("Smith"));
    QVERIFY(p_->Pd[0]->text().isEmpty());
    QCOMPARE(fx.app->session.players().rowCount(), 0);
    p_->Fees[36]->setText(QStringLiteral("5"));
    QCOMPARE(fx.app->session.players().rowCount(), 0);
}

// Each DropDown and SelChange pair stands for the user opening a box and choosing from it. The
// colour of Command2 tells whether the choice counted as a change.
void TestPlayerRecord::sexAndGradeChanges() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    // The last value is the grade of the event. It becomes entry 1 of the grade box, which is how
    // "B Grade" can be chosen below.
    defineEvents(*fx.app, {{1, "Open", 0, 1, "0", "", "B Grade"}});
    p_ = start(fx);
    QVERIFY(p_);
    // Choosing the same again changes nothing.
    p_->MaleFemale_DropDown();
    p_->MaleFemale_SelChange();
    QVERIFY(WidgetColours::backColour(p_->Command2) != 0x00C0C0FF);
    p_->MaleFemale_DropDown();
    p_->MaleFemale->setCurrentIndex(1);
    p_->MaleFemale_SelChange();
    QCOMPARE(fx.app->session.players().toInt(0, PD::PlayersSex), 1);
    QCOMPARE(WidgetColours::backColour(p_->Command2), 0x00C0C0FF);
    p_->PlayerGrade_DropDown();
    p_->PlayerGrade->setCurrentIndex(1);
    p_->PlayerGrade_SelChange();
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersGrade), QStringLiteral("B Grade"));
    // Ignored while a player is being shown.
    fx.app->g.recordLoading = true;
    p_->PlayerGrade->setCurrentIndex(0);
    p_->PlayerGrade_SelChange();
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersGrade), QStringLiteral("B Grade"));
}

void TestPlayerRecord::addClub() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    Table& ef = fx.app->session.entryFees();
    // Rows 1 to 7 are filled without a gap and row 0 holds the "--------" entry, so an index in
    // the box equals its table row until one is deleted.
    for (int r = 1; r <= 7; ++r)
        ef.set(r, EF::ClubListName, QStringLiteral("Club %1").arg(r));
    p_ = start(fx);
    QVERIFY(p_);
    // Delete the club of row 3; the next new club takes its row and place.
    p_->Club->setCurrentIndex(3);
    p_->ClubDel_Click();
    QVERIFY(fx.app->session.entryFees().isEmpty(3, EF::ClubListName));
    p_->ClubAdd_Click();
    QVERIFY(!p_->ClubFrame->isHidden());
    // The first empty row is reused: 3, the gap just made, and not 8 after the last club.
    QCOMPARE(p_->NewClubRow, 3);
    QTest::keyClicks(p_->ClubAddText, QStringLiteral("Riverside"));
    // Return in the text box does the work of the OK button.
    QTest::keyClick(p_->ClubAddText, Qt::Key_Return);
    QVERIFY(p_->ClubFrame->isHidden());
    QCOMPARE(fx.app->session.entryFees().text(3, EF::ClubListName), QStringLiteral("Riverside"));
    QCOMPARE(p_->Club->itemText(3), QStringLiteral("Riverside"));
    // The shown player keeps the club; choosing it stores it.
    QCOMPARE(p_->Club->currentIndex(), 0);
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("--------"));
    p_->Club->setCurrentIndex(3);
    p_->Club_Click();
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("Riverside"));
    // Changing the club list may switch loading on for a time. If it stayed on, later edits would
    // be ignored, as FeesDo() does in fees().
    QVERIFY(!fx.app->g.loading);
}

// An empty name closes the entry frame, whereas a name already in the list keeps it open with the
// box emptied for another try.
void TestPlayerRecord::addClubRefusals() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->ClubAdd_Click();
    p_->ClubOk_Click();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Name")});
    QVERIFY(p_->ClubFrame->isHidden());
    // The "--------" entry counts as a name in use, so no club can be given it.
    for (const QString& dup : {QStringLiteral("--------"), QStringLiteral("Hilltop")}) {
        fx.dialogs.clear();
        p_->ClubAdd_Click();
        p_->ClubAddText->setText(dup);
        p_->ClubOk_Click();
        QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Name Already in")});
        QVERIFY(!p_->ClubFrame->isHidden());
        QVERIFY(p_->ClubAddText->text().isEmpty());
        QVERIFY(!fx.app->g.loading);
    }
    // Letter case makes another name.
    p_->ClubAddText->setText(QStringLiteral("hilltop"));
    p_->ClubOk_Click();
    // The entries are "--------", "Hilltop" and "hilltop". Cancelling afterwards must leave the
    // count as it is.
    QCOMPARE(p_->Club->count(), 3);
    p_->ClubAdd_Click();
    p_->ClubCancel_Click();
    QVERIFY(p_->ClubFrame->isHidden());
    QCOMPARE(p_->Club->count(), 3);
}

void TestPlayerRecord::clubListFull() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A"}});
    // Rows 1 to 40 and the "--------" of row 0 make up the 41 that the message names.
    for (int r = 1; r <= 40; ++r)
        fx.app->session.entryFees().set(r, EF::ClubListName, QStringLiteral("C%1").arg(r));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    p_->ClubAdd_Click();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Club Database Full")});
    QCOMPARE(
        fx.dialogs.messages()[0].text,
        QStringLiteral("The maximum number of clubs (41) have been entered\nDelete one club before "
                       "adding a new one."));
    QVERIFY(p_->ClubFrame->isHidden());
    QVERIFY(!fx.app->g.loading);
    QCOMPARE(p_->Club->maxVisibleItems(), 10);
    // The last entry of a full list must still be selectable and stored.
    p_->Club->setCurrentIndex(40);
    p_->Club_Click();
    QCOMPARE(fx.app->session.players().text(0, PD::ClubBelongsTo), QStringLiteral("C40"));
}

// Deleting a club resets every player who belongs to it, not only the one shown: Able and Baker go
// back to "--------" while Cole keeps Lakes.
void TestPlayerRecord::deleteClub() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}},
                         {"Baker", "B", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}},
                         {"Cole", "C", "", 0, 0, {{PD::ClubBelongsTo, "Lakes"}}}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    fx.app->session.entryFees().set(2, EF::ClubListName, QStringLiteral("Lakes"));
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->Club->currentText(), QStringLiteral("Hilltop"));
    p_->ClubDel_Click();
    Table& t = fx.app->session.players();
    QCOMPARE(t.text(0, PD::ClubBelongsTo), QStringLiteral("--------"));
    QCOMPARE(t.text(1, PD::ClubBelongsTo), QStringLiteral("--------"));
    QCOMPARE(t.text(2, PD::ClubBelongsTo), QStringLiteral("Lakes"));
    QCOMPARE(p_->Club->currentIndex(), 0);
    // What remains is "--------" and Lakes.
    QCOMPARE(p_->Club->count(), 2);
}

// Two ways to be refused: the user cancels the warning, or the entry is the "--------" of row 0,
// which is turned down without asking.
void TestPlayerRecord::deleteClubRefusals() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::ClubBelongsTo, "Hilltop"}}}});
    fx.app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    fx.dialogs.answers.push_back(Dialogs::Answer::Cancel);
    p_->ClubDel_Click();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.app->session.entryFees().text(1, EF::ClubListName), QStringLiteral("Hilltop"));
    QVERIFY(!fx.app->g.loading);
    p_->Club->setCurrentIndex(0);
    fx.dialogs.clear();
    p_->ClubDel_Click();
    // A single title shows that the refusal comes before the warning, and a queued answer is not
    // needed.
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Cannot Delete")});
    QCOMPARE(fx.app->session.entryFees().text(0, EF::ClubListName), QStringLiteral("--------"));
    QVERIFY(!fx.app->g.loading);
}

// Ages read years:months:days, and dates day/month/year. From 15/03/2000 to 2/02/2012, eleven
// years reach 15/03/2011, ten months 15/01/2012, and 18 days are left: 11:10:18. A birth after the
// cut-off gives a negative age. If either date is missing or not a real one, both the age and the
// "As of" label say "Not Avail".
void TestPlayerRecord::age_data() {
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("asOf");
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
    QTest::newRow("born after the cut-off") << "3/02/2012"
                                            << "2/02/2012"
                                            << "-00:00:01"
                                            << "As of : 2/02/2012";
    QTest::newRow("no date of birth") << ""
                                      << "2/02/2012"
                                      << "Not Avail"
                                      << "As of : Not Avail";
    QTest::newRow("not a real date") << "31/02/2000"
                                     << "2/02/2012"
                                     << "Not Avail"
                                     << "As of : Not Avail";
    QTest::newRow("no cut-off date") << "15/03/2000"
                                     << ""
                                     << "Not Avail"
                                     << "As of : Not Avail";
}

void TestPlayerRecord::age() {
    QFETCH(QString, dob);
    QFETCH(QString, cutoff);
    QFETCH(QString, age);
    QFETCH(QString, asOf);
    Fixture fx;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 0, {{PD::DateOfBirth, dob}, {PD::EnteredEvent1, 2}}}});
    // The player is entered in event 2, whose sixth value is the cut-off date the age is measured
    // against. The fifth is the entry fee.
    defineEvents(*fx.app, {{2, "Juniors", 0, 1, "10", cutoff}});
    p_ = start(fx);
    QVERIFY(p_);
    QCOMPARE(p_->AgeEvent->currentText(), QStringLiteral("2"));
    QCOMPARE(p_->Pd[10]->text(), age);
    QCOMPARE(p_->L[25]->text(), asOf);
    // Typing the date of birth stores it and refreshes the age.
    p_->PDob->setText(QStringLiteral("2/02/2001"));
    QCOMPARE(fx.app->session.players().text(0, PD::DateOfBirth), QStringLiteral("2/02/2001"));
    // From 2/02/2001 to 2/02/2012 is exactly eleven years. Without a cut-off no age can be worked
    // out, whatever is typed.
    if (!cutoff.isEmpty())
        QCOMPARE(p_->Pd[10]->text(), QStringLiteral("11:00:00"));
}

// Entries are the sum of the fees of the player's events, 12.50 + 20 + 0 = 32.50, and owing is
// entries plus extras less paid, 32.50 + 4 - 10 = 26.50.
void TestPlayerRecord::fees() {
    Fixture fx;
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
    QCOMPARE(p_->EventName[0]->text(), QStringLiteral("A"));
    // The fourth slot holds no event, as the player is entered in three.
    QCOMPARE(p_->EventName[3]->text(), QStringLiteral("No Event"));
    fx.dialogs.clear();
    // A change of the paid box alone recomputes and stores entries and owing as well.
    p_->Fees[37]->setText(QStringLiteral("10"));
    QVERIFY(fx.dialogs.shown.empty()); // an event without a fee costs 0, quietly
    QCOMPARE(p_->Fees[35]->text(), QStringLiteral("32.50"));
    QCOMPARE(p_->Fees[38]->text(), QStringLiteral("26.50"));
    Table& t = fx.app->session.players();
    QCOMPARE(t.toNumber(0, PD::FeesEntries), 32.5);
    QCOMPARE(t.toNumber(0, PD::FeesPaid), 10.0);
    QCOMPARE(t.toNumber(0, PD::FeesOwing), 26.5);
    p_->AllFees();
    // The total adds entries and extras of all players and does not take off what was paid: 32.50
    // + 4 + 1000 + 200.50 = 1237.00.
    QCOMPARE(p_->TotFees->text(), QStringLiteral("Fees Total = $ 1237.00"));
    // While a record is loading nothing is recomputed.
    fx.app->g.loading = true;
    p_->FeesDo();
    fx.app->g.loading = false;
    QCOMPARE(t.toNumber(0, PD::FeesPaid), 10.0);
}

// A letter puts the stored amount back in the box, so the 2.00 entered earlier is not lost.
void TestPlayerRecord::feeBoxRefusesLetters() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::FeesEntries, 32.5}, {PD::FeesExtras, 2}}}});
    p_ = start(fx);
    QVERIFY(p_);
    fx.dialogs.clear();
    QTest::keyClicks(p_->Fees[36], QStringLiteral("x"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not a Number")});
    QCOMPARE(p_->Fees[36]->text(), QStringLiteral("2.00"));
    fx.reopen();
    QCOMPARE(fx.app->session.players().toNumber(0, PD::FeesExtras), 2.0);
    // The cell must still hold a number and must not have turned into text on the way through the
    // box.
    QVERIFY(Cell::isNumber(fx.app->session.players().value(0, PD::FeesExtras)));
}

// 20 - 10.125 = 9.875 lies halfway between 9.87 and 9.88, and the even last digit wins. Eighths
// are exact in binary floating point, so this is a true tie and not a value just beside one.
void TestPlayerRecord::owingRoundsHalfCentToEven() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "A", "", 0, 0, {{PD::EnteredEvent1, 1}}}});
    defineEvents(*fx.app, {{1, "A", 0, 1, "20"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->Fees[37]->setText(QStringLiteral("10.125"));
    QCOMPARE(p_->Fees[38]->text(), QStringLiteral("9.88"));
    // The stored amount is the rounded one too, not 9.875.
    QCOMPARE(fx.app->session.players().toNumber(0, PD::FeesOwing), 9.88);
}

// The status "005003" makes the player busy, so the tick may not be removed. The knock-out line of
// the same player shows whether a check-out went through: its state stays "42" on the refusal and
// becomes "22" once the tick really goes.
void TestPlayerRecord::checkInRefusedForBusyPlayer() {
    Fixture fx;
    addPlayers(*fx.app,
               {{"Able", "A", "", 0, 0, {{PD::CheckedIn, 1}, {PD::PlayerStatus, "005003"}}}});
    Table& ev = fx.app->session.events();
    ev.set(Rows::koLineRow(1, 0), 29 + EV::KoPlayerNumber, 1);
    ev.set(Rows::koLineRow(1, 0), 29 + EV::KoEntryState, QStringLiteral("42"));
    p_ = start(fx);
    QVERIFY(p_);
    QVERIFY(p_->CheckIn->isChecked());
    fx.dialogs.clear();
    // click() changes the tick before the window hears of it, so a refusal has to put the tick
    // back.
    p_->CheckIn->click(); // the user unticks
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Playing/Sheduled")});
    QCOMPARE(fx.dialogs.messages()[0].text,
             QStringLiteral("This player is playing a match or sheduled to play a match"));
    QVERIFY(p_->CheckIn->isChecked());
    // Marks that the window itself is restoring the tick. It has to be 0 again afterwards, or the
    // user's next click would be taken for the window's own.
    QCOMPARE(p_->RestoringTick, 0);
    QCOMPARE(fx.app->session.players().toInt(0, PD::CheckedIn), 1);
    QCOMPARE(fx.app->session.events().text(Rows::koLineRow(1, 0), 29 + EV::KoEntryState),
             QStringLiteral("42"));
    // Once free, the next click of the user is not swallowed.
    fx.app->session.players().set(0, PD::PlayerStatus, 400000);
    p_->CheckIn->click();
    QVERIFY(!p_->CheckIn->isChecked());
    QCOMPARE(fx.app->session.players().toInt(0, PD::CheckedIn), 0);
    QCOMPARE(fx.app->session.events().text(Rows::koLineRow(1, 0), 29 + EV::KoEntryState),
             QStringLiteral("22"));
}

// Supplies main() with an application object, which widgets need. The .moc file is included
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
