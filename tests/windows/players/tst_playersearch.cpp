#include "platform/Cell.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerWindow.h"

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
    void pointerOverAPanelRestoresTheListSelection();
    void osClass_data();
    void osClass();

private:
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<PlayerWindow> p_;
    bool shiftHeld_ = false;
};

void TestPlayerSearch::init() {
    fx_ = std::make_unique<Fixture>();
    addPlayers(*fx_->app, {{"Smith", "Ann", "", 1},
                           {"Jones", "Bob", "", 0},
                           {"Smith", "Ann", "", 1},
                           {"Young", "", "Y", 0},
                           {"Odd", "Pat", "", 2}});
    p_ = loadPlayerWindow(*fx_);
    QVERIFY(p_);
    // The start-up pick is tested elsewhere; here it must not fire midway.
    p_->startupPickTimer.stop();
    p_->resize(1400, 800);
    p_->show();
    QVERIFY(QTest::qWaitForWindowExposed(p_.get()));
    shiftHeld_ = false;
    p_->search->keyboardState = [this] { return shiftHeld_ ? Qt::ShiftModifier : Qt::NoModifier; };
}

void TestPlayerSearch::cleanup() {
    p_.reset();
    fx_.reset();
}

void TestPlayerSearch::filterLists_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("All") << 0
                         << QStringList{"Jones Bob", "Odd Pat", "Smith Ann", "Smith Ann",
                                        "Young Y"};
    QTest::newRow("Men") << 1 << QStringList{"Jones Bob", "Young Y"};
    QTest::newRow("Women") << 2 << QStringList{"Smith Ann", "Smith Ann"};
}

void TestPlayerSearch::filterLists() {
    QFETCH(int, filter);
    QFETCH(QStringList, rows);
    QTest::mouseClick(p_->search->filterButtons[static_cast<size_t>(filter)], Qt::LeftButton);
    QCOMPARE(static_cast<int>(p_->search->chosenFilter()), filter);
    QStringList shown;
    for (const auto& r : p_->search->listModel->rows())
        shown << r.surname + QLatin1Char(' ') + r.second;
    QCOMPARE(shown, rows);
    // The totals cover everybody whatever the filter; a sex of 2 counts as a woman.
    QCOMPARE(p_->checkIn->menCountEdit->text(), QStringLiteral("2"));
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
    QCOMPARE(p_->listedRow(), fx_->app->g.shownPlayerRow);
    QVERIFY(!fx_->app->g.loading);
}

void TestPlayerSearch::emptyFilterFallsBackToAll() {
    // Only women and a player of unknown sex: "Men" finds nobody.
    Table& t = fx_->app->session.players();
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
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    QVERIFY(p_->search->filterFoundNobody);
    QCOMPARE(p_->search->listModel->rowCount(), 0);
    QVERIFY(p_->search->refillTimer.isActive());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), shownBefore);
    // A click arriving before the refill only clears the flag.
    p_->search->onFilterClicked(PlayerRecords::Filter::Women);
    QVERIFY(!p_->search->filterFoundNobody);
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    p_->search->onRefillTimeout();
    QCOMPARE(p_->search->listModel->rowCount(), 5);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
}

void TestPlayerSearch::filterClickIgnoredWhileLoading() {
    fx_->app->g.loading = true;
    p_->search->onFilterClicked(PlayerRecords::Filter::Men);
    QCOMPARE(p_->search->chosenFilter(), PlayerRecords::Filter::All);
    QCOMPARE(p_->search->listModel->rowCount(), 5);
}

void TestPlayerSearch::namesakesCanBothBeChosen() {
    const auto& rows = p_->search->listModel->rows();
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
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[2].number), PD::PlayersAddress1),
             QStringLiteral("Street 2"));
    QCOMPARE(t.text(rowOfPlayer(*fx_->app, rows[3].number), PD::PlayersAddress1),
             QStringLiteral("Street 3"));
}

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

void TestPlayerSearch::shiftClickTogglesCheckIn_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("shift") << int(Qt::ShiftModifier) << true;
    QTest::newRow("shift and control") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
    QTest::newRow("plain") << int(Qt::NoModifier) << false;
}

void TestPlayerSearch::shiftClickTogglesCheckIn() {
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    const QRect cell = p_->search->typeAheadView->visualRect(p_->search->listModel->index(1, 0));
    QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton,
                      Qt::KeyboardModifiers(modifiers), cell.center());
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    const int row = rowOfPlayer(*fx_->app, p_->search->listModel->at(1).number);
    QCOMPARE(p_->checkIn->checkInBox->isChecked(), toggles);
    QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), toggles ? 1 : 0);
    if (toggles) {
        QVERIFY(!fx_->app->session.players().isEmpty(row, PD::CheckInTime));
        // A second Shift+click checks the player out again.
        QTest::mouseClick(p_->search->typeAheadView->viewport(), Qt::LeftButton,
                          Qt::KeyboardModifiers(modifiers), cell.center());
        QCOMPARE(fx_->app->session.players().toInt(row, PD::CheckedIn), 0);
        QVERIFY(fx_->app->session.players().isEmpty(row, PD::CheckInTime));
    }
}

void TestPlayerSearch::rightButtonChecksInOnly() {
    p_->applyListStyle(2);
    const QRect cell = p_->search->tableList->visualRect(p_->search->listModel->index(0, 0));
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
    shiftHeld_ = shift;
    p_->applyListStyle(style);
    const int listRow = 4; // Young
    if (style == 3) {
        p_->search->typeAheadView->selectRow(listRow);
        p_->search->onTypeAheadKeyPressed(13);
    } else if (style == 2) {
        p_->search->tableList->setCurrentIndex(p_->search->listModel->index(listRow, 0));
        p_->search->onTableListKeyPressed(13);
    } else {
        p_->search->dropDownList->setCurrentIndex(listRow);
        p_->search->onDropDownKeyPressed(13);
        QCOMPARE(p_->search->dropDownList->boxText(), QStringLiteral("Y  Young"));
    }
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
    QVERIFY(!fx_->app->g.loading);
    QCOMPARE(p_->checkIn->checkInBox->isChecked(), shift);
    QCOMPARE(fx_->app->g.shiftDown, shift);
}

void TestPlayerSearch::enterWithoutSelectionDoesNothing() {
    p_->search->typeAheadView->clearSelection();
    p_->search->onTypeAheadClicked(4, false);
    p_->search->typeAheadView->clearSelection();
    const QString before = p_->details->detailEdits[Detail::Surname]->text();
    p_->search->onTypeAheadClicked(1, false);
    p_->search->typeAheadView->clearSelection();
    p_->search->onTypeAheadKeyPressed(13);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    QVERIFY(before != p_->details->detailEdits[Detail::Surname]->text());
    p_->search->dropDownList->setCurrentIndex(-1);
    p_->search->onDropDownKeyPressed(13);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
    // Other keys pick nothing.
    p_->search->typeAheadView->selectRow(4);
    p_->search->onTypeAheadKeyPressed(40);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Odd"));
}

void TestPlayerSearch::typingSearchesBySurname() {
    p_->applyListStyle(3);
    p_->search->typeAheadEdit->setFocus();
    QTest::keyClicks(p_->search->typeAheadEdit, QStringLiteral("yo"));
    QCOMPARE(p_->search->typeAheadView->selectionModel()->selectedRows().first().row(), 4);
    // Typing alone shows nobody; Enter picks.
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Jones"));
    QTest::keyClick(p_->search->typeAheadEdit, Qt::Key_Return);
    QCOMPARE(p_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Young"));
}

void TestPlayerSearch::pointerOverAPanelRestoresTheListSelection() {
    p_->search->onTypeAheadClicked(3, false);
    p_->search->tableList->setCurrentIndex(p_->search->listModel->index(0, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(p_->checkIn, &move);
    QCOMPARE(p_->search->tableList->currentIndex().row(), 3);
}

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
    QCOMPARE(PlayerSearchPanel::osClassFor(major, minor), expected);
}

QTEST_MAIN(TestPlayerSearch)
#include "tst_playersearch.moc"
