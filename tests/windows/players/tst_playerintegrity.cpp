#include "platform/Cell.h"
#include "platform/Dates.h"
#include "shell/NavBar.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/SetupWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace TestSupport;

// Nothing typed in the player window lands on another player, and the
// window never disagrees with itself: after failed actions, adds, deletes,
// renames and refused input.
class TestPlayerIntegrity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedActionMovesNoEdit_data();
    void failedActionMovesNoEdit();
    void failedAddLeavesTheShownPlayer_data();
    void failedAddLeavesTheShownPlayer();
    void newPlayerKeepsItsRowThroughAFailure();
    void firstPlayerKeepsSexAndGrade_data();
    void firstPlayerKeepsSexAndGrade();
    void leaveWithBlankNewPlayerThenDelete();
    void listsFollowTheShownPlayer_data();
    void listsFollowTheShownPlayer();
    void surnameIsNeverStoredEmpty();
    void saveSaysTheSurnameIsMissing_data();
    void saveSaysTheSurnameIsMissing();
    void renameShowsInTheListsAtOnce();
    void renameNotSavedLeavesTheListsAsStored();
    void datesMustBeReal_data();
    void datesMustBeReal();

private:
    std::unique_ptr<PlayerWindow> start(Fixture& fx);
    // Picks the player with this number in the type-ahead list.
    void pick(int number);
    // A failure of the database on every write of a player's phone number:
    // the action that writes it fails and is undone as a whole.
    // A payment typed fails once it is partly written: the amount paid is
    // written, what is owed is refused, and the action is undone, its tables
    // read again.
    static void failPayments(Fixture& fx);
    static QString stored(Fixture& fx, int number, const QString& column);
    QLineEdit* box(int detail) const { return p_->details->detailEdits[size_t(detail)]; }

    // The fixture outlives the window that works on it.
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<PlayerWindow> p_;
};

void TestPlayerIntegrity::initTestCase() {
    // Every file of the tests is reached through a way that can fail a sync.
    FailingSync::install();
}

void TestPlayerIntegrity::init() {
    fx_ = std::make_unique<Fixture>();
}

void TestPlayerIntegrity::cleanup() {
    p_.reset();
    fx_.reset();
}

std::unique_ptr<PlayerWindow> TestPlayerIntegrity::start(Fixture& fx) {
    auto p = loadPlayerWindow(fx);
    if (p)
        p->startupPickTimer.stop();
    return p;
}

void TestPlayerIntegrity::pick(int number) {
    const int row = p_->search->listModel->rowOfNumber(number);
    QVERIFY(row >= 0);
    p_->search->onTypeAheadClicked(row, false);
    QCOMPARE(p_->details->playerNumberText(), QString::number(number));
}

void TestPlayerIntegrity::failPayments(Fixture& fx) {
    fx.app->session.db.exec(
        QStringLiteral("CREATE TEMP TRIGGER refuseOwing BEFORE UPDATE OF FeesOwing ON PlayerData "
                       "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
}

QString TestPlayerIntegrity::stored(Fixture& fx, int number, const QString& column) {
    return fileCell(fx.dbPath(), QStringLiteral("PlayerData"), QStringLiteral("PlayerNumber"),
                    number, column)
        .toString();
}

void TestPlayerIntegrity::failedActionMovesNoEdit_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("an edit") << "edit";
    QTest::newRow("a delete") << "delete";
}

// Cole is renamed Aaron, so that a reading in name order puts him first;
// then an action fails and the tables are read again. What comes next
// still acts on Aaron.
void TestPlayerIntegrity::failedActionMovesNoEdit() {
    QFETCH(QString, then);
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Davis", "Di"}});
    const int baker = n[0], cole = n[1], davis = n[2];
    p_ = start(fx);
    QVERIFY(p_);
    pick(cole);
    retype(box(Detail::Surname), QStringLiteral("Aaron"));
    failPayments(fx);
    fx.dialogs.clear();
    retype(p_->fees->paidEdit, QStringLiteral("5"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Application Error")});
    QCOMPARE(stored(fx, cole, "FeesPaid"), QStringLiteral("0"));
    // The tables were read again in name order: Aaron is now the first row.
    QCOMPARE(fx.app->session.players().toInt(0, PD::PlayerNumber), cole);

    if (then == "edit") {
        retype(box(Detail::Town), QStringLiteral("Bendigo"));
        QCOMPARE(stored(fx, cole, "PlayersTown"), QStringLiteral("Bendigo"));
        QCOMPARE(stored(fx, baker, "PlayersTown"), QString());
        QCOMPARE(stored(fx, davis, "PlayersTown"), QString());
    } else {
        fx.dialogs.clear();
        p_->deletePlayer();
        QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
        QCOMPARE(stored(fx, cole, "PlayersSurnameName"), QString());
        QCOMPARE(stored(fx, baker, "PlayersSurnameName"), QStringLiteral("Baker"));
        QCOMPARE(stored(fx, davis, "PlayersSurnameName"), QStringLiteral("Davis"));
    }
    QCOMPARE(stored(fx, cole, "PlayersSurnameName").isEmpty(), then == "delete");
}

void TestPlayerIntegrity::failedAddLeavesTheShownPlayer_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("the new row refused") << "BEFORE INSERT ON PlayerData";
    QTest::newRow("its number refused") << "BEFORE UPDATE OF PlayerNumber ON PlayerData";
}

// A new row that cannot be saved leaves the window on the player it showed,
// out of adding mode, with the message.
void TestPlayerIntegrity::failedAddLeavesTheShownPlayer() {
    QFETCH(QString, trigger);
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Davis", "Di"}});
    p_ = start(fx);
    QVERIFY(p_);
    pick(n[1]);
    fx.app->session.db.exec(QStringLiteral("CREATE TEMP TRIGGER refuseNew %1 "
                                           "BEGIN SELECT RAISE(ABORT, 'database or disk is "
                                           "full'); END")
                                .arg(trigger));
    fx.dialogs.clear();
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Application Error")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("disk is full")));
    QVERIFY(!p_->addingNew());
    QVERIFY(p_->newButton->isEnabled());
    QVERIFY(p_->deleteButton->isEnabled());
    QVERIFY(!fx.app->shared.loading);
    QCOMPARE(box(Detail::Surname)->text(), QStringLiteral("Cole"));
    QCOMPARE(p_->details->playerNumberText(), QString::number(n[1]));
    QCOMPARE(fx.app->session.players().rowCount(), 3);
    // What is typed next goes to the player shown, and to nobody else.
    retype(box(Detail::Town), QStringLiteral("Ararat"));
    QCOMPARE(stored(fx, n[1], "PlayersTown"), QStringLiteral("Ararat"));
    QCOMPARE(stored(fx, n[0], "PlayersTown"), QString());
    QCOMPARE(stored(fx, n[2], "PlayersTown"), QString());
}

// In adding mode a failure elsewhere reads the tables again, which moves
// the blank new row to the front; the surname typed still names it.
void TestPlayerIntegrity::newPlayerKeepsItsRowThroughAFailure() {
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Davis", "Di"}});
    p_ = start(fx);
    QVERIFY(p_);
    pick(n[1]);
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QVERIFY(p_->addingNew());
    const int added = p_->details->playerNumberText().toInt();
    QVERIFY(added > n[2]);
    failPayments(fx);
    retype(p_->fees->paidEdit, QStringLiteral("5"));
    QCOMPARE(fx.app->session.players().toInt(0, PD::PlayerNumber), added);
    retype(box(Detail::Surname), QStringLiteral("Zed"));
    QCOMPARE(stored(fx, added, "PlayersSurnameName"), QStringLiteral("Zed"));
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Cole"));
    QCOMPARE(stored(fx, n[0], "PlayersSurnameName"), QStringLiteral("Baker"));
}

void TestPlayerIntegrity::firstPlayerKeepsSexAndGrade_data() {
    QTest::addColumn<bool>("deleteFirst");
    QTest::newRow("a new tournament") << false;
    QTest::newRow("after deleting the last player") << true;
}

void TestPlayerIntegrity::firstPlayerKeepsSexAndGrade() {
    QFETCH(bool, deleteFirst);
    Fixture& fx = *fx_;
    defineEvents(*fx.app, {{1, "A Singles", 1, 1, "0", "", "A"}});
    if (deleteFirst)
        addPlayers(*fx.app, {{"Only", "One"}});
    p_ = start(fx);
    QVERIFY(p_);
    if (deleteFirst) {
        p_->deletePlayer();
        QCOMPARE(fx.app->session.players().rowCount(), 0);
    }
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QVERIFY(p_->addingNew());
    const int number = p_->details->playerNumberText().toInt();
    QTest::keyClicks(box(Detail::Surname), QStringLiteral("First"));
    choose(p_->details->sexCombo, 1);
    choose(p_->details->gradeCombo, p_->details->gradeCombo->findText(QStringLiteral("A")));
    QCOMPARE(stored(fx, number, "PlayersSex"), QStringLiteral("1"));
    QCOMPARE(stored(fx, number, "PlayersGrade"), QStringLiteral("A"));
    QTest::mouseClick(p_->saveButton, Qt::LeftButton);
    QVERIFY(!p_->addingNew());
    QCOMPARE(p_->details->sexCombo->currentText(), QStringLiteral("Female"));
    QCOMPARE(p_->details->gradeCombo->currentText(), QStringLiteral("A"));
}

// Leaving with a blank new player removes it; coming back and deleting
// deletes the player shown, with no error.
void TestPlayerIntegrity::leaveWithBlankNewPlayerThenDelete() {
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Able", "A"}, {"Baker", "B"}, {"Cole", "C"}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    const int row = p->search->listModel->rowOfNumber(n[2]);
    p->search->onTypeAheadClicked(row, false);
    QTest::mouseClick(p->newButton, Qt::LeftButton);
    QCOMPARE(fx.app->session.players().rowCount(), 4);
    QTest::mouseClick(p->navBar->button(WinId::Setup), Qt::LeftButton);
    QCOMPARE(fx.app->session.players().rowCount(), 3);
    SetupWindow* s = setupWindow(*fx.app);
    QTest::mouseClick(s->navBar->button(WinId::Player), Qt::LeftButton);
    fx.dialogs.clear();
    QTest::mouseClick(p->deleteButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(stored(fx, n[2], "PlayersSurnameName"), QString());
    QCOMPARE(stored(fx, n[0], "PlayersSurnameName"), QStringLiteral("Able"));
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Baker"));
}

void TestPlayerIntegrity::listsFollowTheShownPlayer_data() {
    QTest::addColumn<int>("deleted"); // index of the player deleted, in name order
    QTest::newRow("the first") << 0;
    QTest::newRow("one in the middle") << 1;
    QTest::newRow("the last") << 3;
}

// After a delete (and after a save) the typing box, the row highlighted in
// every list and the record shown name the same player.
void TestPlayerIntegrity::listsFollowTheShownPlayer() {
    QFETCH(int, deleted);
    Fixture& fx = *fx_;
    const auto n = addPlayers(
        *fx.app, {{"Adams", "Anna"}, {"Brown", "Bea"}, {"Taylor", "Tom"}, {"Wilson", "Wes"}});
    p_ = start(fx);
    QVERIFY(p_);
    // The typing box last held another name.
    QTest::keyClicks(p_->search->typeAheadEdit, QStringLiteral("Wil"));
    pick(n[size_t(deleted)]);
    p_->deletePlayer();
    auto agree = [&] {
        const QString shown = box(Detail::Surname)->text();
        const int number = p_->details->playerNumberText().toInt();
        QCOMPARE(p_->search->typeAheadEdit->text(), shown);
        const int listRow = p_->search->listModel->rowOfNumber(number);
        QVERIFY(listRow >= 0);
        const QModelIndexList selected =
            p_->search->typeAheadView->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), listRow);
        QCOMPARE(p_->search->tableList->currentIndex().row(), listRow);
        QCOMPARE(p_->search->dropDownList->currentIndex(), listRow);
        QCOMPARE(fx.app->shared.pickedPlayerNumber, number);
    };
    agree();
    // Deleting again deletes the player shown.
    const int next = p_->details->playerNumberText().toInt();
    p_->deletePlayer();
    QCOMPARE(stored(fx, next, "PlayersSurnameName"), QString());
    agree();
    // And after a new player is saved.
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QTest::keyClicks(box(Detail::Surname), QStringLiteral("Moss"));
    QTest::mouseClick(p_->saveButton, Qt::LeftButton);
    QCOMPARE(box(Detail::Surname)->text(), QStringLiteral("Moss"));
    agree();
}

// Emptying a player's surname stores nothing; leaving the box puts the
// stored surname back with a message.
void TestPlayerIntegrity::surnameIsNeverStoredEmpty() {
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}});
    p_ = start(fx);
    QVERIFY(p_);
    pick(n[1]);
    QLineEdit* surname = box(Detail::Surname);
    surname->selectAll();
    QTest::keyClick(surname, Qt::Key_Backspace);
    QCOMPARE(surname->text(), QString());
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Cole"));
    QTest::keyClicks(surname, QStringLiteral("   "));
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Cole"));
    fx.dialogs.clear();
    emit surname->editingFinished(); // the box is left
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Surname")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("Cole")));
    QCOMPARE(surname->text(), QStringLiteral("Cole"));
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Cole"));
}

void TestPlayerIntegrity::saveSaysTheSurnameIsMissing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing typed") << "";
    QTest::newRow("only blanks") << "   ";
}

void TestPlayerIntegrity::saveSaysTheSurnameIsMissing() {
    QFETCH(QString, typed);
    Fixture& fx = *fx_;
    addPlayers(*fx.app, {{"Baker", "Bo"}});
    p_ = start(fx);
    QVERIFY(p_);
    QTest::mouseClick(p_->newButton, Qt::LeftButton);
    QTest::keyClicks(box(Detail::Surname), typed);
    fx.dialogs.clear();
    p_->savePlayer();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not Possible")});
    QVERIFY(fx.dialogs.messages()[0].text.contains(QStringLiteral("surname")));
    QVERIFY(p_->addingNew());
    QCOMPARE(fx.app->session.players().rowCount(), 2);
}

// A renamed player shows the new name in the lists at once.
void TestPlayerIntegrity::renameShowsInTheListsAtOnce() {
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}});
    p_ = start(fx);
    QVERIFY(p_);
    pick(n[1]);
    retype(box(Detail::Surname), QStringLiteral("Coleman"));
    retype(box(Detail::GivenName), QStringLiteral("Cyril"));
    const int row = p_->search->listModel->rowOfNumber(n[1]);
    QCOMPARE(p_->search->listModel->at(row).surname, QStringLiteral("Coleman"));
    QCOMPARE(p_->search->listModel->at(row).second, QStringLiteral("Cyril"));
    QCOMPARE(p_->search->listModel->data(p_->search->listModel->index(row, 0)).toString(),
             QStringLiteral("Coleman"));
}

// A rename whose saving fails is undone with the whole action: the lists
// show the name the file holds, read again, never the one typed.
void TestPlayerIntegrity::renameNotSavedLeavesTheListsAsStored() {
    Fixture& fx = *fx_;
    const auto n = addPlayers(*fx.app, {{"Baker", "Bo"}, {"Cole", "Cy"}, {"Davis", "Di"}});
    p_ = start(fx);
    QVERIFY(p_);
    p_->show();
    QVERIFY(QTest::qWaitForWindowExposed(p_.get()));
    pick(n[1]);
    QLineEdit* surname = box(Detail::Surname);
    surname->setFocus();
    surname->end(false);
    fx.dialogs.clear();
    FailingSync::failNext(FailingSync::Point::DatabaseSync);
    QTest::keyClicks(surname, QStringLiteral("x"));
    QVERIFY(FailingSync::fired());
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Application Error")});
    QCOMPARE(stored(fx, n[1], "PlayersSurnameName"), QStringLiteral("Cole"));
    const PlayerListModel* m = p_->search->listModel;
    QCOMPARE(m->rowCount(), 3);
    const QStringList expected{"Baker", "Cole", "Davis"};
    for (int r = 0; r < m->rowCount(); ++r) {
        QCOMPARE(m->data(m->index(r, 0)).toString(), expected[r]);
        QCOMPARE(m->data(m->index(r, 0), Qt::UserRole).toInt(), n[size_t(r)]);
    }
    // A name saved afterwards shows at once.
    retype(surname, QStringLiteral("Cope"));
    QCOMPARE(m->data(m->index(m->rowOfNumber(n[1]), 0)).toString(), QStringLiteral("Cope"));
}

void TestPlayerIntegrity::datesMustBeReal_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("birth, 31 February") << "birth"
                                        << "31/02/2020" << true;
    QTest::newRow("birth, 31 February, digits only") << "birth"
                                                     << "31022020" << true;
    // Digits typed alone fill the mask "__/__/____".
    QTest::newRow("birth, digits only") << "birth"
                                        << "15031990" << false;
    QTest::newRow("birth, a real date") << "birth"
                                        << "29/02/2004" << false;
    QTest::newRow("birth, emptied") << "birth"
                                    << "" << false;
    QTest::newRow("paid, 31 February") << "paid"
                                       << "31/02/2020" << true;
    QTest::newRow("paid, a real date") << "paid"
                                       << "1/12/2026" << false;
}

// A date box stores only a real day/month/year date; Enter on anything else
// says so and puts the stored date back.
void TestPlayerIntegrity::datesMustBeReal() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Fixture& fx = *fx_;
    const auto n =
        addPlayers(*fx.app, {{"Baker",
                              "Bo",
                              "",
                              0,
                              0,
                              {{PD::DateOfBirth, "15/03/2000"}, {PD::FeesDatePaid, "2/12/2026"}}}});
    p_ = start(fx);
    QVERIFY(p_);
    pick(n[0]);
    QLineEdit* edit = box == "birth" ? p_->details->dateOfBirthEdit : p_->fees->datePaidEdit;
    const QString column = box == "birth" ? "DateOfBirth" : "FeesDatePaid";
    const QString before = stored(fx, n[0], column);
    fx.dialogs.clear();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    if (refused) {
        QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not a Date")});
        QCOMPARE(stored(fx, n[0], column), before);
        QCOMPARE(edit->text(), before);
    } else {
        QVERIFY(fx.dialogs.shown.empty());
        QCOMPARE(stored(fx, n[0], column), Dates::fillDateMask(typed));
    }
}

CORVANE_TEST_MAIN(TestPlayerIntegrity)
#include "tst_playerintegrity.moc"
