/*
 * Drives a real player window over a small in-memory-sized tournament of five players and checks
 * that the lists, the record boxes, the check-in panel and the stored player table agree after a
 * pick. The set-up builds a new fixture and window before a test, and the tests then act through
 * mouse clicks, key presses or direct calls to the panel's handlers. The type-ahead list, the
 * table and the drop-down share one list model, so a row number means the same player in all
 * three. The tests compare that row with the shown player's number and row in the shared state,
 * and where something is typed, with the table too.
 */
#include "platform/Cell.h"
#include "platform/Units.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace TestSupport;

// The player search lists: the filter, the totals and every way of picking
// a player, including the Shift and right-button check-in gestures.
class TestPlayerSearch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and again around each data row, so
    // no row sees the edits of the one before. A slot ending in _data supplies the rows for the
    // slot of the same name.
    void init();
    void cleanup();
    void filterLists_data();
    void filterLists();
    void emptyFilterFallsBackToAll();
    void filterClickIgnoredWhileLoading();
    void namesakesCanBothBeChosen();
    void pickByClickShowsThePlayer();
    void shiftClickTogglesCheckIn_data();
    void shiftClickTogglesCheckIn();
    void rightButtonChecksInOnly();
    void aPressOnTheTableGivesItTheKeyboard_data();
    void aPressOnTheTableGivesItTheKeyboard();
    void enterPicks_data();
    void enterPicks();
    void enterWithoutSelectionDoesNothing();
    void typingSearchesBySurname();
    void everyWayOfPickingShowsThePlayer_data();
    void everyWayOfPickingShowsThePlayer();
    void aRecordCutShortStillTakesTyping_data();
    void aRecordCutShortStillTakesTyping();
    void startupPickGivesWayToThePlayerPicked();
    void namesakesShowTheirClubOrNumber();
    void pointerOverAPanelRestoresTheListSelection();
    void dropDownOpensAsATwoColumnList();
    void typeAheadListLooksAsStyled_data();
    void typeAheadListLooksAsStyled();
    void osClass_data();
    void osClass();

private:
    // Picks the player of that surname as a user does, in the way named by
    // the rows of everyWayOfPickingShowsThePlayer, with the list of that style.
    void pick(const QString& way, int style, const QString& surname);

    // Declared before the window so that, even without cleanup, the window is destroyed first; it
    // was loaded from this fixture.
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<PlayerWindow> p_;
    // Read by the keyboard hook that init installs. It stands for a Shift key held during handlers
    // that are given a bare key code.
    bool shiftHeld_ = false;
};

// Builds the state the row numbers in the tests depend on. If a check here fails, Qt Test does not
// go on to the test function, so the tests can use p_ without checking it.
void TestPlayerSearch::init() {
    fx_ = std::make_unique<Fixture>();
    // Gives the club list an entry for namesakesShowTheirClubOrNumber to find and choose by name.
    fx_->app->session.entryFees().set(1, EF::ClubListName, QStringLiteral("Riverside"));
    // The fields are surname, given name, initial and sex. Sorted by surname they become list rows
    // 0 Jones, 1 Odd, 2 and 3 the two Ann Smiths, 4 Young, and many tests use these numbers
    // directly. Sex 0 is listed under Men and 1 under Women; Odd's 2 is listed under neither.
    // Young has no given name, so the initial takes its place in the list.
    addPlayers(*fx_->app, {{"Smith", "Ann", "", 1},
                           {"Jones", "Bob", "", 0},
                           {"Smith", "Ann", "", 1},
                           {"Young", "", "Y", 0},
                           {"Odd", "Pat", "", 2}});
    p_ = loadPlayerWindow(*fx_);
    QVERIFY(p_);
    // The start-up pick is tested elsewhere; here it must not fire midway.
    p_->startupPickTimer.stop();
    // The clicks are aimed at the visual rectangles of rows, so the window has to be laid out and
    // on screen first, with room for all five rows.
    p_->resize(1400, 800);
    p_->show();
    QVERIFY(QTest::qWaitForWindowExposed(p_.get()));
    shiftHeld_ = false;
    // Replaces the panel's reading of the keyboard, so a test can hold Shift for a handler without
    // a real key event.
    p_->search->keyboardState = [this] { return shiftHeld_ ? Qt::ShiftModifier : Qt::NoModifier; };
}

// The window goes before the fixture, because it works on the app that the fixture owns.
void TestPlayerSearch::cleanup() {
    p_.reset();
    fx_.reset();
}

// The filter number is both the index of the button and the value of the chosen filter. Odd, with
// sex 2, appears under All but under neither Men nor Women.
void TestPlayerSearch::filterLists_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("All") << 0
                         << QStringList{"Jones Bob", "Odd Pat", "Smith Ann", "Smith Ann",
                                        "Young Y"};
    QTest::newRow("Men") << 1 << QStringList{"Jones Bob", "Young Y"};
    QTest::newRow("Women") << 2 << QStringList{"Smith Ann", "Smith Ann"};
}

// Clicks the real filter button, then reads the model from top to bottom to check both the members
// and their order.
void TestPlayerSearch::filterLists() {
    QFETCH(int, filter);
    QFETCH(QStringList, rows);
    // The panel keeps its buttons in filter order, so button 1 has to give filter 1.
    QTest::mouseClick(p_->search->filterButtons[static_cast<size_t>(filter)], Qt::LeftButton);
    QCOMPARE(static_cast<int>(p_->search->chosenFilter()), filter);
    QStringList shown;
    const PlayerListModel* m = p_->search->listModel;
    for (int i = 0; i < m->rowCount(); ++i)
        shown << m->at(i).surname + QLatin1Char(' ') + m->at(i).second;
    QCOMPARE(shown, rows);
    // The totals cover everybody whatever the filter; a sex of 2 counts as a woman.
    QCOMPARE(p_->checkIn->menCountEdit->text(), QStringLiteral("2"));
    // Three women are the two Smiths with sex 1 and Odd with sex 2; with the two men that makes
    // the total of five, even when the Men filter lists only two.
    QCOMPARE(p_->checkIn->womenCountEdit->text(), QStringLiteral("3"));
    QCOMPARE(p_->checkIn->totalCountEdit->text(), QStringLiteral("5"));
    // The first listed player is shown and selected in every list.
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text() + QLatin1Char(' ') +
                 (p_->details->detailEdits[Detail::GivenName]->text().isEmpty()
                      ? p_->details->detailEdits[Detail::Initial]->text()
                      : p_->details->detailEdits[Detail::GivenName]->text()),
             rows.first());
    QCOMPARE(p_->search->tableList->currentIndex().row(), 0);
    QCOMPARE(p_->search->dropDownList->currentIndex(), 0);
    // The listed row and the shared row are kept separately, and must name the same player after
    // the list has been filled again.
    QCOMPARE(p_->listedRow(), fx_->app->shared.shownPlayerRow);
    // Filter clicks are ignored while this flag is set, so filling the list has to leave it
    // cleared.
    QVERIFY(!fx_->app->shared.loading);
}

// An empty result goes through two stages: a message with an emptied list and the filter back on
// All, then a refill by timer. The test stops between the two to see what a second click does
// there.
void TestPlayerSearch::emptyFilterFallsBackToAll() {
    // Only women and a player of unknown sex: "Men" finds nobody.
    Table& t = fx_->app->session.players();
    // Turns Jones and Young from 0 to 1, which leaves sexes 1, 1, 1, 1 and 2, so Men has nobody to
    // list.
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.toInt(r, PD::PlayersSex) == 0)
            t.set(r, PD::PlayersSex, 1);
    p_->details->detailEdits[Detail::Surname]->setFocus();
    const QString shownBefore = p_->details->detailEdits[Detail::Surname]->text();
    p_->search->onFilterClicked(PlayerRecords::Filter::Men);
    const auto msgs = fx_->dialogs.messages();
    QCOMPARE(msgs.size(), size_t(1));
    QCOMPARE(msgs[0].title, QStringLiteral("No Players"));
    QCOMPARE(msgs[0].text, QStringLiteral("There are no Men players to show."));
    // The choice is already back on All although the list is still empty; the rows return only
    // with the refill.
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    QVERIFY(p_->search->filterFoundNobody);
    QCOMPARE(p_->search->listModel->rowCount(), 0);
    QVERIFY(p_->search->refillTimer.isActive());
    // The record keeps its player while the list is empty, so the boxes are not left without one.
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), shownBefore);
    // A click arriving before the refill only clears the flag.
    p_->search->onFilterClicked(PlayerRecords::Filter::Women);
    QVERIFY(!p_->search->filterFoundNobody);
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    // Calls the timer's handler directly instead of waiting for it. All five players come back,
    // and the message count stays at one.
    p_->search->onRefillTimeout();
    QCOMPARE(p_->search->listModel->rowCount(), 5);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
}

// Sets the loading flag by hand, as if a record were being filled in. The click must then change
// neither the chosen filter nor the rows.
void TestPlayerSearch::filterClickIgnoredWhileLoading() {
    fx_->app->shared.loading = true;
    p_->search->onFilterClicked(PlayerRecords::Filter::Men);
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    QCOMPARE(p_->search->listModel->rowCount(), 5);
}

// The two Smiths have the same name and differ by player number, so a pick that looked the player
// up by name would reach the same one twice.
void TestPlayerSearch::namesakesCanBothBeChosen() {
    const PlayerListModel* m = p_->search->listModel;
    // Takes copies of the entries, so the numbers checked at the end do not depend on what the
    // model holds after the picks and edits.
    const std::vector<PlayerRecords::ListedPlayer> rows = {m->at(0), m->at(1), m->at(2), m->at(3)};
    QCOMPARE(rows[2].surname, QStringLiteral("Smith"));
    QCOMPARE(rows[3].surname, QStringLiteral("Smith"));
    QVERIFY(rows[2].number != rows[3].number);
    for (int listRow : {2, 3}) {
        p_->search->onTypeAheadClicked(listRow, false);
        QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text().toInt(),
                 rows[static_cast<size_t>(listRow)].number);
        // Editing the shown one changes that player only.
        p_->details->detailEdits[Detail::Address1]->setText(
            QStringLiteral("Street %1").arg(listRow));
    }
    Table& t = fx_->app->session.players();
    // Rows are looked up by number because the table's order is not the list's order. A write to
    // the wrong Smith would put "Street 3" over "Street 2" or leave one address without its text.
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[2].number), PD::PlayersAddress1),
             QStringLiteral("Street 2"));
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[3].number), PD::PlayersAddress1),
             QStringLiteral("Street 3"));
}

// A plain click has to fill the record, put the surname in the type-ahead box and leave the
// check-in alone.
void TestPlayerSearch::pickByClickShowsThePlayer() {
    const QRect cell = p_->search->typeAheadView->visualRect(p_->search->listModel->index(4, 0));
    QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.center());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QCOMPARE(p_->details->detailEdits[Detail::Initial]->text(), QStringLiteral("Y"));
    QCOMPARE(p_->search->typeAheadEdit->text(), QStringLiteral("Young"));
    QCOMPARE(p_->listedRow(), 4);
    QVERIFY(!p_->checkIn->checkInBox->isChecked());
}

// Shift has to be the sole modifier: with Control added, the click is an ordinary pick.
void TestPlayerSearch::shiftClickTogglesCheckIn_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("shift") << int(Qt::ShiftModifier) << true;
    QTest::newRow("shift and control") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
    QTest::newRow("plain") << int(Qt::NoModifier) << false;
}

// The modifiers travel with the simulated click, while shiftHeld_ stays false, so the toggle here
// does not rest on the keyboard hook. Whatever the modifiers, the player clicked is shown.
void TestPlayerSearch::shiftClickTogglesCheckIn() {
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    const QRect cell = p_->search->typeAheadView->visualRect(p_->search->listModel->index(1, 0));
    QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton,
                      Qt::KeyboardModifiers(modifiers), cell.center());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    const int row = rowOfPlayer(*fx_->app, p_->search->listModel->at(1).number);
    QCOMPARE(p_->checkIn->checkInBox->isChecked(), toggles);
    // The box on the panel and the stored value are checked separately, since either could change
    // without the other.
    QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), toggles ? 1 : 0);
    if (toggles) {
        QVERIFY(!fx_->app->session.players().isEmpty(row, PD::CheckInTime));
        // A second Shift+click checks the player out again.
        QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton,
                          Qt::KeyboardModifiers(modifiers), cell.center());
        QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), 0);
        // Checking out has to empty the time as well, or the player would keep a check-in time
        // while not checked in.
        QVERIFY(fx_->app->session.players().isEmpty(row, PD::CheckInTime));
    }
}

// The right button sets the check-in and does not toggle it, unlike Shift and click.
void TestPlayerSearch::rightButtonChecksInOnly() {
    p_->applyListStyle(2);
    const QRect cell = p_->search->tableList->visualRect(p_->search->listModel->index(0, 0));
    // The second round repeats the click on the same row; a toggle would check Jones out again and
    // fail here.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(p_->search->tableList->viewport(), Qt::RightButton, Qt::NoModifier,
                          cell.center());
        QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Jones"));
        QVERIFY(p_->checkIn->checkInBox->isChecked());
    }
    QCOMPARE(fx_->app->session.players().toInt(
                 rowOfPlayer(*fx_->app, p_->search->listModel->at(0).number), PD::CheckedIn),
             1);
    // A left release picks without touching the check-in.
    const QRect other = p_->search->tableList->visualRect(p_->search->listModel->index(4, 0));
    QTest::mouseClick(p_->search->tableList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      other.center());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QVERIFY(!p_->checkIn->checkInBox->isChecked());
    QCOMPARE(p_->listedRow(), 4);
}

void TestPlayerSearch::aPressOnTheTableGivesItTheKeyboard_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// The keyboard on Surname, a press on a row of the table gives the table
// the keyboard, the right button's check-in too.
void TestPlayerSearch::aPressOnTheTableGivesItTheKeyboard() {
    QFETCH(Qt::MouseButton, button);
    // The table style, as stored: the window keeps the style the file names.
    fx_->app->session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, 2);
    p_->applyListStyle(2);
    // QApplication::focusWidget returns null unless the application has an active window, so the
    // window has to be active before the keyboard is placed.
    p_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    QLineEdit* surname = p_->details->detailEdits[Detail::Surname];
    surname->setFocus();
    // Confirms the starting point. Without this the test could pass with the table holding the
    // keyboard from the beginning.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(surname));
    QTableView* table = p_->search->tableList;
    const QRect cell = table->visualRect(p_->search->listModel->index(1, 0));
    QTest::mouseClick(table->viewport(), button, Qt::NoModifier, cell.center());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    QCOMPARE(p_->details->surname(), QStringLiteral("Odd"));
}

// The style numbers run one ahead of the row names: 3 is the type-ahead list, 2 the table and 1
// the drop-down.
void TestPlayerSearch::enterPicks_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shift");
    QTest::newRow("list style 2") << 3 << false;
    QTest::newRow("list style 2 with shift") << 3 << true;
    QTest::newRow("list style 1") << 2 << false;
    QTest::newRow("list style 1 with shift") << 2 << true;
    QTest::newRow("drop-down") << 1 << false;
    QTest::newRow("drop-down with shift") << 1 << true;
}

void TestPlayerSearch::enterPicks() {
    QFETCH(int, style);
    QFETCH(bool, shift);
    // The key handlers below get only a key code, so Shift reaches them through the keyboard hook.
    shiftHeld_ = shift;
    p_->applyListStyle(style);
    const int listRow = 4; // Young
    // Moving the highlight can already show the player, so what Enter adds is seen best in the
    // Shift rows, where it has to check the player in too. 13 is the Enter key.
    if (style == 3) {
        p_->search->typeAheadView->selectRow(listRow);
        p_->search->onTypeAheadKeyPressed(13);
    } else if (style == 2) {
        p_->search->tableList->setCurrentIndex(p_->search->listModel->index(listRow, 0));
        p_->search->onTableListKeyPressed(13);
    } else {
        p_->search->dropDownList->setCurrentIndex(listRow);
        p_->search->onDropDownKeyPressed(13);
        // After Enter the box shows the second name first, two spaces, then the surname; Young has
        // only the initial Y to put there.
        QCOMPARE(p_->search->dropDownList->boxText(), QStringLiteral("Y  Young"));
    }
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QVERIFY(!fx_->app->shared.loading);
    QCOMPARE(p_->checkIn->checkInBox->isChecked(), shift);
    QCOMPARE(fx_->app->shared.shiftDown, shift);
}

// Enter with nothing highlighted must keep the player shown and not fall back to a first or
// earlier row. The type-ahead list is tried first, then the drop-down.
void TestPlayerSearch::enterWithoutSelectionDoesNothing() {
    p_->search->typeAheadView->clearSelection();
    p_->search->onTypeAheadClicked(4, false);
    p_->search->typeAheadView->clearSelection();
    // Holds "Young" from the pick of row 4. The later comparison proves that picking row 1 really
    // changed the record, so finding "Odd" after Enter means something.
    const QString before = p_->details->detailEdits[Detail::Surname]->text();
    p_->search->onTypeAheadClicked(1, false);
    p_->search->typeAheadView->clearSelection();
    p_->search->onTypeAheadKeyPressed(13);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    QVERIFY(before != p_->details->detailEdits[Detail::Surname]->text());
    // Index -1 is how a combo box says that nothing is chosen.
    p_->search->dropDownList->setCurrentIndex(-1);
    p_->search->onDropDownKeyPressed(13);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    // Other keys pick nothing more than the highlight shows.
    p_->search->typeAheadView->selectRow(4);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    // Shift is held with a key other than Enter: the check-in must stay off, as it belongs to
    // Enter and not to Shift with just any key.
    shiftHeld_ = true;
    p_->search->onTypeAheadKeyPressed(40);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QVERIFY(!p_->checkIn->checkInBox->isChecked());
}

// The search ignores case: "yo" finds Young at row 4. Typing moves the highlight and the record,
// while only Enter replaces the typed letters with the full surname.
void TestPlayerSearch::typingSearchesBySurname() {
    p_->applyListStyle(3);
    p_->search->typeAheadEdit->setFocus();
    QTest::keyClicks(p_->search->typeAheadEdit, QStringLiteral("yo"));
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().first().row(), 4);
    // The record follows the highlight as the letters are typed; the box
    // keeps what was typed; Enter picks as well.
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QCOMPARE(p_->search->typeAheadEdit->text(), QStringLiteral("yo"));
    QTest::keyClick(p_->search->typeAheadEdit, Qt::Key_Return);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QCOMPARE(p_->search->typeAheadEdit->text(), QStringLiteral("Young"));
    // Letters that begin no surname leave the highlight and the record.
    QTest::keyClicks(p_->search->typeAheadEdit, QStringLiteral("q"));
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().first().row(), 4);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
}

// The surnames have to match the gestures in pick. From Jones at row 0, one Down reaches Odd and
// two reach Smith; a click goes to row 4, which is Young. A new row with another surname needs a
// matching branch there.
void TestPlayerSearch::everyWayOfPickingShowsThePlayer_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("surname");
    QTest::newRow("typing a surname") << "type" << 3 << "Young";
    QTest::newRow("typing and Enter") << "type and enter" << 3 << "Odd";
    QTest::newRow("arrows in the list") << "arrows" << 3 << "Odd";
    QTest::newRow("arrows and Enter") << "arrows and enter" << 3 << "Smith";
    QTest::newRow("a click on a row") << "click" << 3 << "Young";
    QTest::newRow("the table, a click") << "click" << 2 << "Young";
    QTest::newRow("the table, arrows") << "arrows" << 2 << "Odd";
    QTest::newRow("the table, a letter") << "letter" << 2 << "Young";
    QTest::newRow("the drop-down, arrows") << "arrows" << 1 << "Odd";
    QTest::newRow("the drop-down, a letter") << "letter" << 1 << "Young";
    QTest::newRow("the drop-down's list, Enter") << "open and enter" << 1 << "Odd";
}

// Whatever way a player is picked, the record shown is the player the list
// highlights before any box of the record takes typing: what is typed into
// the surname box then goes to that player, never to the one shown before.
void TestPlayerSearch::everyWayOfPickingShowsThePlayer() {
    QFETCH(QString, way);
    QFETCH(int, style);
    QFETCH(QString, surname);
    // The typed keys and the focus check further down need an active window.
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    p_->applyListStyle(style);
    PlayerSearchPanel* s = p_->search;
    QLineEdit* surnameBox = p_->details->detailEdits[Detail::Surname];
    QCOMPARE(surnameBox->text(), QStringLiteral("Jones"));
    // Remembers the player shown before the pick, so the end of the test can prove that the typing
    // did not go to the old record.
    const int jones = fx_->app->shared.shownPlayerNumber;

    pick(way, style, surname);

    // The highlight of the list shown and the record agree.
    int highlighted = -1;
    // Each list keeps its own highlight, so the one in use has to be asked. With no row selected,
    // value(0) gives an invalid index whose row is -1, and the check below fails instead of the
    // test crashing.
    if (style == 3)
        highlighted = s->typeAheadView->selectionModel()->selectedRows().value(0).row();
    else if (style == 2)
        highlighted = s->tableList->currentIndex().row();
    else
        highlighted = s->dropDownList->currentIndex();
    QVERIFY(highlighted >= 0);
    const int number = s->listModel->at(highlighted).number;
    QCOMPARE(s->listModel->at(highlighted).surname, surname);
    QCOMPARE(surnameBox->text(), surname);
    // The surname alone cannot tell the two Smiths apart; the number shows which of them was
    // picked.
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text().toInt(), number);
    QCOMPARE(fx_->app->shared.shownPlayerNumber, number);

    // The user goes on to the surname box and types.
    QTest::mouseClick(surnameBox, Qt::LeftButton);
    QVERIFY(surnameBox->hasFocus());
    // The click may land anywhere in the text, so End makes sure the letter is added last: "Young"
    // becomes "Youngx".
    QTest::keyClick(surnameBox, Qt::Key_End);
    QTest::keyClicks(surnameBox, QStringLiteral("x"));
    // A reference to the live table, so it shows what the typing has just stored.
    const Table& players = fx_->app->session.players();
    QCOMPARE(players.text(rowOfPlayer(*fx_->app, number), PD::PlayersSurnameName), surname + "x");
    QCOMPARE(players.text(rowOfPlayer(*fx_->app, jones), PD::PlayersSurnameName),
             QStringLiteral("Jones"));
    surnameBox->clearFocus();
}

// Turns the name of a way into input events on the widget of that style. The prefixes and suffixes
// are matched apart, so "arrows and enter" runs the arrow branch and then adds Enter.
void TestPlayerSearch::pick(const QString& way, int style, const QString& surname) {
    PlayerSearchPanel* s = p_->search;
    QWidget* list = style == 3   ? static_cast<QWidget*>(s->typeAheadView)
                    : style == 2 ? static_cast<QWidget*>(s->tableList)
                                 : static_cast<QWidget*>(s->dropDownList);
    if (way.startsWith(QLatin1String("type"))) {
        QTest::mouseClick(s->typeAheadEdit, Qt::LeftButton);
        // Two letters are enough to tell the surnames used with this way apart: "Yo" for Young and
        // "Od" for Odd.
        QTest::keyClicks(s->typeAheadEdit, surname.left(2));
        if (way.endsWith(QLatin1String("enter")))
            QTest::keyClick(s->typeAheadEdit, Qt::Key_Return);
    } else if (way.startsWith(QLatin1String("arrows"))) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // Smith is at row 2, one further than Odd, so it takes a second Down.
        if (surname == QLatin1String("Smith"))
            QTest::keyClick(list, Qt::Key_Down);
        if (way.endsWith(QLatin1String("enter")))
            QTest::keyClick(list, Qt::Key_Return);
    } else if (way == QLatin1String("letter")) {
        list->setFocus();
        QTest::keyClicks(list, surname.left(1));
    } else if (way == QLatin1String("open and enter")) {
        s->dropDownList->setFocus();
        s->dropDownList->showPopup();
        // The open list is a widget of its own, and the keys go to it and not to the combo box.
        QAbstractItemView* popup = s->dropDownList->view();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    } else {
        // The click lands on row 4 whatever surname was asked for, so this way works only for
        // Young. It serves the type-ahead list and the table.
        QTableView* table = style == 3 ? s->typeAheadView : s->tableList;
        const QRect cell = table->visualRect(s->listModel->index(4, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
}

// Smith is left out on purpose of these rows' needs: the test finds its player by surname, which
// is unique for Jones, Odd and Young.
void TestPlayerSearch::aRecordCutShortStillTakesTyping_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("surname");
    QTest::newRow("typing a surname") << "type" << 3 << "Young";
    QTest::newRow("typing and Enter") << "type and enter" << 3 << "Odd";
    QTest::newRow("arrows and Enter") << "arrows and enter" << 3 << "Odd";
    QTest::newRow("a click on a row") << "click" << 3 << "Young";
    QTest::newRow("the table, a click") << "click" << 2 << "Young";
    QTest::newRow("the table, arrows") << "arrows" << 2 << "Odd";
    QTest::newRow("the drop-down, a letter") << "letter" << 1 << "Young";
    QTest::newRow("the drop-down's list, Enter") << "open and enter" << 1 << "Odd";
    QTest::newRow("the filter button") << "filter" << 3 << "Jones";
}

// The record of the player picked cannot be shown whole: the seed it lacks
// cannot be stored. The error is told, and the window goes on naming and
// showing that player, its boxes taking typing again at once.
void TestPlayerSearch::aRecordCutShortStillTakesTyping() {
    QFETCH(QString, way);
    QFETCH(int, style);
    QFETCH(QString, surname);
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    App& app = *fx_->app;
    Table& players = app.session.players();
    int number = 0;
    // The loop ends at the first match because the number stops being 0.
    for (int r = 0; r < players.rowCount() && number == 0; ++r)
        if (players.text(r, PD::PlayersSurnameName) == surname)
            number = players.toInt(r, PD::PlayerNumber);
    QVERIFY(number > 0);
    // The seed is emptied before changes to it are refused; in the other order, this write could
    // be refused as well.
    players.set(rowOfPlayer(app, number), PD::Seed, QString());
    refuseChanges(app, number, QStringLiteral("Seed"));
    // Drops earlier messages, so the error found below has to come from the pick.
    fx_->dialogs.clear();

    p_->applyListStyle(style);
    // Jones is already shown at the start, so this row depends on the filter showing its first
    // player anew.
    if (way == QLatin1String("filter"))
        QTest::mouseClick(p_->search->filterButtons[1], Qt::LeftButton); // Men: Jones first
    else
        pick(way, style, surname);
    QVERIFY(fx_->dialogs.titles().contains(QStringLiteral("Application Error")));
    // The flag has to be cleared on the failing path too, since filter clicks are ignored while it
    // is set.
    QVERIFY(!app.shared.loading);
    QLineEdit* surnameBox = p_->details->detailEdits[Detail::Surname];
    QCOMPARE(surnameBox->text(), surname);
    QCOMPARE(p_->details->detailEdits[Detail::PlayerNumber]->text().toInt(), number);
    QCOMPARE(app.shared.shownPlayerNumber, number);

    QTest::mouseClick(surnameBox, Qt::LeftButton);
    QTest::keyClick(surnameBox, Qt::Key_End);
    QTest::keyClicks(surnameBox, QStringLiteral("x"));
    QCOMPARE(players.text(rowOfPlayer(app, number), PD::PlayersSurnameName), surname + "x");
    // The surname was stored although the seed still could not be, so one refused field does not
    // hold back the others.
    QVERIFY(players.isEmpty(rowOfPlayer(app, number), PD::Seed));
    surnameBox->clearFocus();
}

// The start-up pick, a second after the window loads, leaves a player the
// user has picked already shown and highlighted.
void TestPlayerSearch::startupPickGivesWayToThePlayerPicked() {
    const QRect cell = p_->search->typeAheadView->visualRect(p_->search->listModel->index(4, 0));
    QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.center());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    p_->onStartupPickTimeout();
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    // The three lists are checked one by one, because the pick was made in the type-ahead list and
    // the other two have to follow it.
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().value(0).row(), 4);
    QCOMPARE(p_->search->tableList->currentIndex().row(), 4);
    QCOMPARE(p_->search->dropDownList->currentIndex(), 4);
    // A refill that shows nobody new keeps the player shown highlighted.
    p_->search->onRefillTimeout();
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().value(0).row(), 4);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
}

// The two Ann Smiths: their numbers beside the name while neither has a
// club, the club once one has another.
void TestPlayerSearch::namesakesShowTheirClubOrNumber() {
    PlayerListModel* m = p_->search->listModel;
    const int first = m->at(2).number, second = m->at(3).number;
    QCOMPARE(m->data(m->index(2, 1)).toString(), QStringLiteral("Ann (No. %1)").arg(first));
    QCOMPARE(m->data(m->index(3, 1)).toString(), QStringLiteral("Ann (No. %1)").arg(second));
    QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("Bob"));
    // The first one's club chosen in her record.
    p_->search->onTypeAheadClicked(2, false);
    DropCombo* clubs = p_->details->clubCombo;
    const int riverside = clubs->findText(QStringLiteral("Riverside"));
    // findText gives -1 when there is no such entry. Asking for more than 0 also rules out the
    // first entry.
    QVERIFY(riverside > 0);
    choose(clubs, riverside);
    // The list shows the club at once, without a refill. Her namesake still has no club and keeps
    // the number.
    QCOMPARE(m->data(m->index(2, 1)).toString(), QStringLiteral("Ann (Riverside)"));
    QCOMPARE(m->data(m->index(3, 1)).toString(), QStringLiteral("Ann (No. %1)").arg(second));
    // The drop-down names the one picked with her club.
    p_->applyListStyle(1);
    p_->search->dropDownList->setCurrentIndex(2);
    p_->search->onDropDownKeyPressed(13);
    QCOMPARE(p_->search->dropDownList->boxText(), QStringLiteral("Ann  Smith (Riverside)"));
}

// The table's highlight is moved away from the player shown without anything being picked. A mouse
// move over the check-in panel must then bring it back to row 3.
void TestPlayerSearch::pointerOverAPanelRestoresTheListSelection() {
    p_->search->onTypeAheadClicked(3, false);
    {
        // The table's cursor moved without a pick.
        const QSignalBlocker quiet(p_->search->tableList->selectionModel());
        p_->search->tableList->setCurrentIndex(p_->search->listModel->index(0, 0));
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(p_->checkIn, &move);
    QCOMPARE(p_->search->tableList->currentIndex().row(), 3);
}

// The drop-down's list is made when it first opens: it opens under the
// pointer as the two-column list of the players, and picks as before.
void TestPlayerSearch::dropDownOpensAsATwoColumnList() {
    PlayerSearchPanel* s = p_->search;
    s->applyListStyle(1);
    QVERIFY(s->dropDownList->isVisible());
    // The event is sent straight to the drop-down, so the real pointer does not have to move.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(s->dropDownList, &enter);
    auto* popup = qobject_cast<QTableView*>(s->dropDownList->view());
    QVERIFY(popup);
    // Polls for a while, since the list need not be open by the time sendEvent returns.
    QTRY_VERIFY(popup->isVisible());
    // Sharing the model keeps a row of the open list equal to a row of the other lists.
    QCOMPARE(popup->model(), s->listModel);
    QVERIFY(popup->horizontalHeader()->isHidden());
    QVERIFY(popup->verticalHeader()->isHidden());
    QVERIFY(!popup->showGrid());
    QCOMPARE(popup->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(popup->columnWidth(0), FormLayout::tw(2000));
    QVERIFY(popup->columnWidth(1) > 0);
    QCOMPARE(s->dropDownList->maxVisibleItems(), 20);

    // The second player in the list, chosen in the open list.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    // Reads the chosen row back and compares the record with the model at that row, so the check
    // holds wherever the highlight started.
    const int row = s->dropDownList->currentIndex();
    QVERIFY(row >= 0);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), s->listModel->at(row).surname);
    QCOMPARE(fx_->app->shared.shownPlayerNumber, s->listModel->at(row).number);
}

// The type-ahead list draws its grid lines in a darker shade of the panel
// and keeps the program's own white behind its rows: pixel for pixel as a
// list given those lines by a style sheet, with a row highlighted, with the
// keyboard in it and while picking is turned off.
void TestPlayerSearch::typeAheadListLooksAsStyled_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a row highlighted") << false << true;
    QTest::newRow("the keyboard in it") << true << true;
    QTest::newRow("picking turned off") << false << false;
}

// Builds a second table with the same model, geometry and settings, gives it the grid colour by
// style sheet, and compares pictures of the two. A change to the look of the real list has to be
// matched here.
void TestPlayerSearch::typeAheadListLooksAsStyled() {
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    PlayerSearchPanel* s = p_->search;
    s->applyListStyle(3);
    QTableView* list = s->typeAheadView;
    QVERIFY(list->isVisible());
    // The same parent gives it the same inherited font and palette. The parent also owns it, so it
    // is still deleted if a check ends the test early.
    auto* styled = new QTableView(list->parentWidget());
    styled->setGeometry(list->geometry());
    styled->setModel(s->listModel);
    styled->setSelectionBehavior(QAbstractItemView::SelectRows);
    styled->verticalHeader()->hide();
    styled->verticalHeader()->setDefaultSectionSize(FormLayout::tw(260));
    styled->horizontalHeader()->setStretchLastSection(true);
    styled->setColumnWidth(0, list->columnWidth(0));
    styled->setGridStyle(Qt::DotLine);
    styled->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: %1; }")
            .arg(Units::colourFromBgr(fx_->app->shared.panelColour).darker(160).name()));
    styled->show();
    s->onTypeAheadClicked(2, false);
    // An index belongs to the model, so the real list's index is valid in this table too. The
    // selection is separate and has to be copied.
    styled->selectRow(list->currentIndex().row());
    styled->setCurrentIndex(list->currentIndex());
    list->setEnabled(enabled);
    styled->setEnabled(enabled);
    if (focused) {
        p_->activateWindow();
        // Only one widget can hold the keyboard, so each table gets it in turn and is pictured
        // while it has it.
        styled->setFocus();
        QTRY_VERIFY(styled->hasFocus());
    }
    // grab paints the widget itself, so it does not matter that the two tables lie on top of each
    // other.
    const QImage expected = styled->grab().toImage();
    if (focused) {
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
    }
    const QImage shown = list->grab().toImage();
    QCOMPARE(shown, expected);
    // The lines are there to compare: the grid's colour is drawn.
    const QColor line = Units::colourFromBgr(fx_->app->shared.panelColour).darker(160);
    bool drawn = false;
    // Looks for a single pixel of the line colour and stops at the first. Two pictures without
    // grid lines could be equal as well, and this rules that out.
    for (int y = 0; y < shown.height() && !drawn; ++y)
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = shown.pixel(x, y) == line.rgb();
    QVERIFY(drawn);
    delete styled;
}

// The minor number matters within major 6: 6.0 gives 2 but 6.1 gives 0. A failed call is passed as
// 0.0 and gives the same class as 5.1 and 5.2.
void TestPlayerSearch::osClass_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("expected");
    QTest::newRow("5.1") << 5 << 1 << 1;
    QTest::newRow("5.2") << 5 << 2 << 1;
    QTest::newRow("6.0") << 6 << 0 << 2;
    QTest::newRow("6.1") << 6 << 1 << 0;
    QTest::newRow("10.0") << 10 << 0 << 0;
    QTest::newRow("failed call") << 0 << 0 << 1;
}

void TestPlayerSearch::osClass() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, expected);
    // The function is static and takes the version as numbers, so the result does not depend on
    // the system the test runs on.
    QCOMPARE(PlayerSearchPanel::osClassFor(major, minor), expected);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it, as
// the next line does.
CORVANE_TEST_MAIN(TestPlayerSearch)
#include "tst_playersearch.moc"
