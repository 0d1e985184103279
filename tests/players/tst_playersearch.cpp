/*
 * Drives a real player window, filled with five made-up players, through its filter buttons, its
 * three player lists and its timers. A fresh fixture and window are built before each test and
 * torn down after it, so edits, check-ins and flags never reach the next one. Some tests send
 * simulated mouse and key events, others call the window's handlers directly. Results are read
 * back from the window's fields, from the list model and from the session's players table, whose
 * row order differs from the sorted list's.
 */
#include "platform/Cell.h"
#include "platform/WidgetColours.h"
#include "players/PlayerWindow.h"
#include "players/PlayerListModel.h"
#include "shell/Fields.h"
#include "shell/Rows.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace TestSupport;

// The player search lists: the filter, the totals and every way of picking
// a player, including the Shift and right-button check-in gestures.
class TestPlayerSearch : public QObject {
    Q_OBJECT
private slots:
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
    void enterPicks_data();
    void enterPicks();
    void enterWithoutSelectionDoesNothing();
    void typingSearchesBySurname();
    void pointerOverAPanelRestoresTheListRow();
    void osClass_data();
    void osClass();

private:
    std::unique_ptr<Fixture> fx_;
    // Declared after the fixture it is loaded from, so it is also destroyed before it.
    std::unique_ptr<PlayerWindow> p_;
    // Stands in for the Shift key in tests that call key handlers directly and so send no real key
    // event.
    bool shiftHeld_ = false;
};

// QtTest runs this before every test function and again for each data row, and skips the test if a
// check in here fails.
void TestPlayerSearch::init() {
    fx_ = std::make_unique<Fixture>();
    // The last value is the sex: 0 for a man, 1 for a woman, 2 for neither. The order is
    // deliberately unsorted; the list shows Jones, Odd, Smith, Smith, Young as rows 0 to 4, and
    // the tests below rely on those row numbers.
    addPlayers(*fx_->app, {{"Smith", "Ann", "", 1},
                           {"Jones", "Bob", "", 0},
                           {"Smith", "Ann", "", 1},
                           {"Young", "", "Y", 0},
                           {"Odd", "Pat", "", 2}});
    p_ = loadPlayerWindow(*fx_);
    QVERIFY(p_);
    // The start-up pick is tested elsewhere; here it must not fire midway.
    p_->Timer6.stop();
    p_->resize(1400, 800);
    p_->show();
    // Clicks are aimed at cell rectangles, which need a window that has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(p_.get()));
    shiftHeld_ = false;
    // The lambda reads shiftHeld_ each time it is called, so a test can still change the flag
    // after init.
    p_->keyboardState = [this] { return shiftHeld_ ? Qt::ShiftModifier : Qt::NoModifier; };
}

void TestPlayerSearch::cleanup() {
    // The window goes first, while the fixture it was loaded from still exists.
    p_.reset();
    fx_.reset();
}

void TestPlayerSearch::filterLists_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("All") << 0
                         << QStringList{"Jones Bob", "Odd Pat", "Smith Ann", "Smith Ann",
                                        "Young Y"};
    // Odd, with a sex of 2, is in neither the Men nor the Women list and appears only under All.
    QTest::newRow("Men") << 1 << QStringList{"Jones Bob", "Young Y"};
    QTest::newRow("Women") << 2 << QStringList{"Smith Ann", "Smith Ann"};
}

void TestPlayerSearch::filterLists() {
    QFETCH(int, filter);
    QFETCH(QStringList, rows);
    QTest::mouseClick(p_->OpAllMenWomen[static_cast<size_t>(filter)], Qt::LeftButton);
    QCOMPARE(p_->chosenFilter(), filter);
    QStringList shown;
    // The second part is the first name, or the initials when that is blank: Young has only "Y",
    // giving "Young Y".
    for (const auto& r : p_->listModel->rows())
        shown << r.surname + QLatin1Char(' ') + r.second;
    QCOMPARE(shown, rows);
    // The totals cover everybody whatever the filter; a sex of 2 counts as a woman.
    QCOMPARE(p_->TotPlayers[0]->text(), QStringLiteral("2"));
    // Two Smiths and Odd make 3, although the Women list holds only 2 rows.
    QCOMPARE(p_->TotPlayers[1]->text(), QStringLiteral("3"));
    QCOMPARE(p_->TotPlayers[2]->text(), QStringLiteral("5"));
    // The first listed player is shown and selected in every list.
    QCOMPARE(p_->Pd[0]->text() + QLatin1Char(' ') +
                 (p_->Pd[1]->text().isEmpty() ? p_->Pd[2]->text() : p_->Pd[1]->text()),
             rows.first());
    QCOMPARE(p_->PlayerList1->currentIndex().row(), 0);
    QCOMPARE(p_->PlayerList2->currentIndex(), 0);
    QCOMPARE(p_->ListRow, fx_->app->g.shownPlayerRow);
    // A loading flag left set would make the window ignore the next filter click.
    QVERIFY(!fx_->app->g.loading);
}

void TestPlayerSearch::emptyFilterFallsBackToAll() {
    // Only women and a player of unknown sex: "Men" finds nobody.
    Table& t = fx_->app->session.players();
    // Turns Jones and Young into women, leaving four women and Odd, so the Men filter matches no
    // row.
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.toInt(r, PD::PlayersSex) == 0)
            t.set(r, PD::PlayersSex, 1);
    p_->Pd[0]->setFocus();
    const QString shownBefore = p_->Pd[0]->text();
    p_->OpAllMenWomen_Click(1);
    const auto msgs = fx_->dialogs.messages();
    QCOMPARE(msgs.size(), size_t(1));
    QCOMPARE(msgs[0].title, QStringLiteral("No Players"));
    QCOMPARE(msgs[0].text, QStringLiteral("There are no Men players to show."));
    QCOMPARE(p_->chosenFilter(), 0);
    QCOMPARE(p_->ListEmpty, -1);
    QCOMPARE(p_->listModel->rowCount(), 0);
    // The list stays empty for now; refilling it is left to this timer.
    QVERIFY(p_->Timer8.isActive());
    QCOMPARE(p_->Pd[0]->text(), shownBefore);
    // A click arriving before the refill only clears the flag.
    p_->OpAllMenWomen_Click(2);
    QCOMPARE(p_->ListEmpty, 0);
    QCOMPARE(p_->chosenFilter(), 0);
    // Called directly instead of waiting for the timer. The filter is still 0, so all five players
    // return, and no second message appears.
    p_->Timer8_Timer();
    QCOMPARE(p_->listModel->rowCount(), 5);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
}

void TestPlayerSearch::filterClickIgnoredWhileLoading() {
    fx_->app->g.loading = true;
    p_->OpAllMenWomen_Click(1);
    QCOMPARE(p_->chosenFilter(), 0);
    QCOMPARE(p_->listModel->rowCount(), 5);
}

void TestPlayerSearch::namesakesCanBothBeChosen() {
    const auto& rows = p_->listModel->rows();
    QCOMPARE(rows[2].surname, QStringLiteral("Smith"));
    QCOMPARE(rows[3].surname, QStringLiteral("Smith"));
    // The two Smiths look the same in the list, so only their numbers can tell which one was
    // picked.
    QVERIFY(rows[2].number != rows[3].number);
    for (int listRow : {2, 3}) {
        p_->PlayerList_ItemClick(listRow, 0);
        QCOMPARE(p_->Pd[9]->text().toInt(), rows[static_cast<size_t>(listRow)].number);
        // Editing the shown one changes that player only.
        p_->Pd[3]->setText(QStringLiteral("Street %1").arg(listRow));
    }
    // Each address is looked up by player number, because list rows 2 and 3 are sorted positions
    // and not table rows. Different street texts would expose an edit that landed on the wrong
    // Smith.
    Table& t = fx_->app->session.players();
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[2].number), PD::PlayersAddress1),
             QStringLiteral("Street 2"));
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[3].number), PD::PlayersAddress1),
             QStringLiteral("Street 3"));
}

void TestPlayerSearch::pickByClickShowsThePlayer() {
    // visualRect gives viewport coordinates, so the click must be sent to the viewport and not to
    // the view itself.
    const QRect cell = p_->PlayerListView->visualRect(p_->listModel->index(4, 0));
    QTest::mouseClick(p_->PlayerListView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.center());
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Young"));
    QCOMPARE(p_->Pd[2]->text(), QStringLiteral("Y"));
    QCOMPARE(p_->PlayerListEdit->text(), QStringLiteral("Young"));
    QCOMPARE(p_->ListRow, 4);
    QVERIFY(!p_->CheckIn->isChecked());
}

void TestPlayerSearch::shiftClickTogglesCheckIn_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("shift") << int(Qt::ShiftModifier) << true;
    // Shift has to be held alone: with Control added the click still picks the player but leaves
    // the check-in as it was.
    QTest::newRow("shift and control") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
    QTest::newRow("plain") << int(Qt::NoModifier) << false;
}

void TestPlayerSearch::shiftClickTogglesCheckIn() {
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    const QRect cell = p_->PlayerListView->visualRect(p_->listModel->index(1, 0));
    // The modifiers travel with the simulated click; shiftHeld_ stays false here.
    QTest::mouseClick(p_->PlayerListView->viewport(), Qt::LeftButton,
                      Qt::KeyboardModifiers(modifiers), cell.center());
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Odd"));
    const int row = rowOfPlayer(*fx_->app, p_->listModel->at(1).number);
    QCOMPARE(p_->CheckIn->isChecked(), toggles);
    QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), toggles ? 1 : 0);
    if (toggles) {
        // Checking in also records a time, and checking out must empty it again.
        QVERIFY(!fx_->app->session.players().isEmpty(row, PD::CheckInTime));
        // A second Shift+click checks the player out again.
        QTest::mouseClick(p_->PlayerListView->viewport(), Qt::LeftButton,
                          Qt::KeyboardModifiers(modifiers), cell.center());
        QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), 0);
        QVERIFY(fx_->app->session.players().isEmpty(row, PD::CheckInTime));
    }
}

void TestPlayerSearch::rightButtonChecksInOnly() {
    p_->applyListStyle(2);
    const QRect cell = p_->PlayerList1->visualRect(p_->listModel->index(0, 0));
    // The second right click must leave Jones checked in, where a second Shift+click would check
    // the player out.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(p_->PlayerList1->viewport(), Qt::RightButton, Qt::NoModifier,
                          cell.center());
        QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Jones"));
        QVERIFY(p_->CheckIn->isChecked());
    }
    QCOMPARE(fx_->app->session.players().toInt(rowOfPlayer(*fx_->app, p_->listModel->at(0).number),
                                               PD::CheckedIn),
             1);
    // A left release picks without touching the check-in.
    const QRect other = p_->PlayerList1->visualRect(p_->listModel->index(4, 0));
    QTest::mouseClick(p_->PlayerList1->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Young"));
    QVERIFY(!p_->CheckIn->isChecked());
    QCOMPARE(p_->ListRow, 4);
}

void TestPlayerSearch::enterPicks_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shift");
    // The row names run one behind the numbers passed on: "list style 2" is style 3, "list style
    // 1" is style 2, and the drop-down is style 1.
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
    // The handlers below are called without a key event, so Shift reaches them through
    // keyboardState.
    shiftHeld_ = shift;
    p_->applyListStyle(style);
    const int listRow = 4; // Young
    if (style == 3) {
        p_->PlayerListView->selectRow(listRow);
        p_->PlayerList_KeyDown(13, 0);
    } else if (style == 2) {
        p_->PlayerList1->setCurrentIndex(p_->listModel->index(listRow, 0));
        p_->PlayerList1_KeyPress(13);
    } else {
        p_->PlayerList2->setCurrentIndex(listRow);
        p_->PlayerList2_KeyDown(13, 0);
        // The drop-down puts the second name first, then two spaces and the surname.
        QCOMPARE(p_->PlayerList2->boxText(), QStringLiteral("Y  Young"));
    }
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Young"));
    QVERIFY(!fx_->app->g.loading);
    QCOMPARE(p_->CheckIn->isChecked(), shift);
    QCOMPARE(fx_->app->g.shiftDown, shift);
}

void TestPlayerSearch::enterWithoutSelectionDoesNothing() {
    p_->PlayerListView->clearSelection();
    p_->PlayerList_ItemClick(4, 0);
    p_->PlayerListView->clearSelection();
    const QString before = p_->Pd[0]->text();
    p_->PlayerList_ItemClick(1, 0);
    p_->PlayerListView->clearSelection();
    // Odd was the last player clicked, but with the selection cleared Enter has no row to pick.
    p_->PlayerList_KeyDown(13, 0);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Odd"));
    // Shows that the click on row 1 did replace Young, so "Odd" is not left over from an earlier
    // state.
    QVERIFY(before != p_->Pd[0]->text());
    p_->PlayerList2->setCurrentIndex(-1);
    p_->PlayerList2_KeyDown(13, 0);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Odd"));
    // Other keys pick nothing.
    p_->PlayerListView->selectRow(4);
    p_->PlayerList_KeyDown(40, 0);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Odd"));
}

void TestPlayerSearch::typingSearchesBySurname() {
    p_->applyListStyle(3);
    p_->PlayerListEdit->setFocus();
    QTest::keyClicks(p_->PlayerListEdit, QStringLiteral("yo"));
    // Lower-case "yo" finds Young in row 4, so the search ignores case; it moves only the
    // selection.
    QCOMPARE(p_->PlayerListView->selectionModel()->selectedRows().first().row(), 4);
    // Typing alone shows nobody; Enter picks.
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Jones"));
    QTest::keyClick(p_->PlayerListEdit, Qt::Key_Return);
    QCOMPARE(p_->Pd[0]->text(), QStringLiteral("Young"));
}

void TestPlayerSearch::pointerOverAPanelRestoresTheListRow() {
    p_->PlayerList_ItemClick(3, 0);
    // Moves the list's current row away from the picked row 3 without picking anyone.
    p_->PlayerList1->setCurrentIndex(p_->listModel->index(0, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Sent straight to the panel, so the test does not depend on where the real pointer is.
    QCoreApplication::sendEvent(p_->Picture2, &move);
    QCOMPARE(p_->PlayerList1->currentIndex().row(), 3);
}

void TestPlayerSearch::osClass_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("expected");
    // Versions below 6 give 1, exactly 6.0 gives 2 and anything later gives 0. A failed call
    // reports 0.0 and so falls in with the oldest.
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
    QCOMPARE(PlayerWindow::osClassFor(major, minor), expected);
}

// The test class is declared in a .cpp file, so its moc output has to be included below, after the
// class.
QTEST_MAIN(TestPlayerSearch)
#include "tst_playersearch.moc"
