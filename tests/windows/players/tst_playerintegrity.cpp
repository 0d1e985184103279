#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "platform/Dates.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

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
    void aPressOnAGreyedListRenamesNobody_data();
    void aPressOnAGreyedListRenamesNobody();
    void aBoxLeftWithoutAChangeWritesNothing_data();
    void aBoxLeftWithoutAChangeWritesNothing();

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

    // The frame started as the program starts, its start-up panel put away
    // by Escape as the director puts it away; the frame's player window.
    PlayerWindow* startFramePanelClosed();

    // The fixture outlives the window that works on it.
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<PlayerWindow> p_;
    std::unique_ptr<MainWindow> frame_;
};

void TestPlayerIntegrity::initTestCase() {
    // Every file of the tests is reached through a way that can fail a sync.
    FailingSync::install();
}

void TestPlayerIntegrity::init() {
    fx_ = std::make_unique<Fixture>();
}

void TestPlayerIntegrity::cleanup() {
    frame_.reset();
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

PlayerWindow* TestPlayerIntegrity::startFramePanelClosed() {
    startFrame(*fx_, frame_);
    PlayerWindow* p = frame_ ? frame_->player() : nullptr;
    if (!p)
        return nullptr;
    if (!p->startup->isHidden() && QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    return p->startup->isHidden() ? p : nullptr;
}

void TestPlayerIntegrity::aPressOnAGreyedListRenamesNobody_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("typingBox");
    QTest::addColumn<Qt::MouseButton>("button");
    for (const int style : {0, 1, 2, 3})
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            QTest::addRow("list style %d, %s button", style,
                          button == Qt::LeftButton ? "left" : "right")
                << style << false << button;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        QTest::addRow("typing box of the type-ahead list, %s button",
                      button == Qt::LeftButton ? "left" : "right")
            << 3 << true << button;
}

// While a new player is being added the search lists are greyed: a press
// on one of them, by either button, leaves the new player shown, and what
// is typed next goes into the new player alone. Escape then takes the new
// player back, and the players and the draws are as they were.
void TestPlayerIntegrity::aPressOnAGreyedListRenamesNobody() {
    QFETCH(int, style);
    QFETCH(bool, typingBox);
    QFETCH(Qt::MouseButton, button);
    Fixture& fx = *fx_;
    App& app = *fx.app;
    constexpr int Doubles = 1;
    defineEvents(app, {{Doubles, "Mens Doubles", 2, 1}});
    addPlayers(app, {entrant(1, "Anderson", "Al", "", 0, "Multiple", {Doubles}, 2),
                     entrant(2, "Baker", "Bo", "", 0, "Multiple", {Doubles}, 1),
                     entrant(3, "Cole", "Cy", "", 0, "Multiple", {}),
                     entrant(4, "Dunn", "Di", "", 0, "Multiple", {})});
    // Anderson and his partner on the event's draw sheet, where a new name
    // of his would be missing.
    QVERIFY(app.guard(QStringLiteral("test"), [&] {
        Table& events = app.session.events();
        DrawFixtures::makeKoDraw(events, Doubles, 4, 0, 2);
        DrawFixtures::putKoBox(events, Doubles, KoBracket::firstRoundCodeOf(4), 0,
                               {QStringLiteral("Al  Anderson"), 1, QStringLiteral("Bo  Baker"), 2});
        app.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, style);
    }));
    PlayerWindow* p = startFramePanelClosed();
    QVERIFY(p);
    const QString path = fx.dbPath();
    const QString everyPlayer = QStringLiteral("SELECT * FROM PlayerData ORDER BY PlayerNumber");
    const QString everyDraw = QStringLiteral("SELECT * FROM Events ORDER BY RowPos");
    const std::vector<QVariantList> playersBefore = fileRows(path, everyPlayer);
    const std::vector<QVariantList> drawsBefore = fileRows(path, everyDraw);

    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(p->addingNew());
    const int added = app.shared.shownPlayerNumber;
    QLineEdit* surname = p->details->detailEdits[Detail::Surname];
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClicks(surname, QStringLiteral("Newman"));

    // Anderson's row of the list shown, pressed where the director sees it.
    PlayerSearchPanel* search = p->search;
    const int anderson = search->listModel->rowOfNumber(1);
    QVERIFY(anderson >= 0);
    QWidget* pressed = nullptr;
    QPoint at;
    if (typingBox) {
        pressed = search->typeAheadEdit;
        at = pressed->rect().center();
    } else if (style == 1) {
        pressed = search->dropDownList;
        at = pressed->rect().center();
    } else {
        QTableView* table = style == 2 ? search->tableList : search->typeAheadView;
        pressed = table->viewport();
        at = table->visualRect(search->listModel->index(anderson, 0)).center();
    }
    QVERIFY(pressed->isVisible());
    QVERIFY(!pressed->isEnabled());
    QWindow* window = frame_->windowHandle();
    QTest::mouseClick(window, button, Qt::NoModifier,
                      window->mapFromGlobal(pressed->mapToGlobal(at)));
    QVERIFY(!QApplication::activePopupWidget());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(surname->mapToGlobal(surname->rect().center())));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTest::keyClick(surname, Qt::Key_End);
    QTest::keyClicks(surname, QStringLiteral("Xy"));
    QVERIFY(p->addingNew());
    QCOMPARE(app.shared.shownPlayerNumber, added);
    QCOMPARE(surname->text(), QStringLiteral("NewmanXy"));
    QCOMPARE(stored(fx, added, QStringLiteral("PlayersSurnameName")), QStringLiteral("NewmanXy"));
    QCOMPARE(stored(fx, 1, QStringLiteral("PlayersSurnameName")), QStringLiteral("Anderson"));
    QVERIFY(fileRows(path, everyDraw) == drawsBefore);

    QTest::keyClick(surname, Qt::Key_Escape);
    QVERIFY(!p->addingNew());
    QVERIFY(fileRows(path, everyPlayer) == playersBefore);
    QVERIFY(fileRows(path, everyDraw) == drawsBefore);
}

void TestPlayerIntegrity::aBoxLeftWithoutAChangeWritesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("held");
    const QVariant none;
    QTest::newRow("date paid, none")
        << "date paid" << int{PD::FeesDatePaid} << "FeesDatePaid" << none;
    QTest::newRow("date paid") << "date paid" << int{PD::FeesDatePaid} << "FeesDatePaid"
                               << QVariant("2/12/2026");
    QTest::newRow("extras, none") << "extras" << int{PD::FeesExtras} << "FeesExtras" << none;
    QTest::newRow("paid, none") << "paid" << int{PD::FeesPaid} << "FeesPaid" << none;
    QTest::newRow("date of birth, none")
        << "date of birth" << int{PD::DateOfBirth} << "DateOfBirth" << none;
    QTest::newRow("time available, none")
        << "time available" << int{PD::TimeAvailable} << "TimeAvailable" << none;
}

// Tab through a box of the shown player, by keys alone, changing nothing in
// it: the file holds what it held, no value where it held none.
void TestPlayerIntegrity::aBoxLeftWithoutAChangeWritesNothing() {
    QFETCH(QString, box);
    QFETCH(int, field);
    QFETCH(QString, column);
    QFETCH(QVariant, held);
    Fixture& fx = *fx_;
    App& app = *fx.app;
    addPlayers(app, {{"Baker", "Bo", "", 0, 1}, {"Cole", "Cy", "", 0, 2}});
    QVERIFY(app.guard(QStringLiteral("test"), [&] {
        Table& players = app.session.players();
        for (int r = 0; r < players.rowCount(); ++r)
            players.set(r, field, held);
    }));
    PlayerWindow* p = startFramePanelClosed();
    QVERIFY(p);
    const QString sql =
        QStringLiteral("SELECT PlayerNumber, typeof(%1), %1 FROM PlayerData ORDER BY PlayerNumber")
            .arg(column);
    const std::vector<QVariantList> before = fileRows(fx.dbPath(), sql);
    QCOMPARE(before.size(), size_t(2));
    QCOMPARE(before[0][1].toString(),
             held.isNull() ? QStringLiteral("null") : QStringLiteral("text"));
    const std::map<QString, QLineEdit*> boxes = {
        {QStringLiteral("date paid"), p->fees->datePaidEdit},
        {QStringLiteral("extras"), p->fees->extrasEdit},
        {QStringLiteral("paid"), p->fees->paidEdit},
        {QStringLiteral("date of birth"), p->details->dateOfBirthEdit},
        {QStringLiteral("time available"), p->checkIn->timeAvailableEdit}};
    QLineEdit* edit = boxes.at(box);
    // From the search list to the box by Tab, then on to the next control
    // and the next, as the director goes through the fees to the bar.
    int tabs = 0;
    while (QApplication::focusWidget() != edit && tabs++ < 200)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != edit);
    QCOMPARE(fx.dialogs.titles(), QStringList());
    QVERIFY(fileRows(fx.dbPath(), sql) == before);
}

CORVANE_TEST_MAIN(TestPlayerIntegrity)
#include "tst_playerintegrity.moc"
