#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Every list of players answers the keyboard as the player window's lists
// do, typed to on a shown window as a director types: the letters of a
// surname move it to the first player of that surname, End to the last
// row, Home to the first, in the box as in the list dropped down.
class TestListKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedSurnameAndEndAndHome_data();
    void typedSurnameAndEndAndHome();
    void eventListsByHomeDownsAndReturn_data();
    void eventListsByHomeDownsAndReturn();
    void arrowsInTheTypingBoxMoveTheList_data();
    void arrowsInTheTypingBoxMoveTheList();

private:
    App& app() { return *fx_->app; }

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    PlayerWindow* player_ = nullptr;
};

namespace {
constexpr int MensPairs = 1;
constexpr int MensSingles = 2;
constexpr int Mixed = 3;
constexpr int MensSinglesB = 4;

enum class List {
    PlayerTypingList,
    PlayerTable,
    PlayerDropDown,
    AddPartnerPlayers,
    AddPartnerPlayersDroppedDown,
    PartnerDroppedDown,
    FinderDroppedDown,
    ScheduleHighlight,
};

// The lists of events a director opens and works by keys.
enum class EventList { DrawsChooser, PlayerSlot };

// What a row of a list holds: the text the list shows in its first column.
QString textAt(const QAbstractItemModel* model, int row) {
    return model->index(row, 0).data().toString();
}
} // namespace

Q_DECLARE_METATYPE(List)
Q_DECLARE_METATYPE(EventList)

// Men entered in a men's doubles knock-out, none with a partner: Able in
// the draw alone on line 0; Allen, Baker, Carter and Evans not in it. Three
// more events, without entries, that men may enter.
void TestListKeys::init() {
    fx_ = std::make_unique<Fixture>();
    defineEvents(app(), {{.number = MensPairs, .name = "Mens Pairs", .type = 2},
                         {.number = MensSingles, .name = "Mens Singles", .type = 0},
                         {.number = Mixed, .name = "Mixed Pairs", .type = 4},
                         {.number = MensSinglesB, .name = "Mens Singles B", .type = 0}});
    app().session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    const std::vector<std::pair<const char*, const char*>> men = {
        {"Able", "Al"}, {"Allen", "Bo"}, {"Baker", "Cy"}, {"Carter", "Di"}, {"Evans", "Ed"}};
    std::vector<PlayerSpec> people;
    int n = 1;
    for (const auto& [surname, given] : men) {
        people.push_back(entrant(n++, surname, given, "", 0, "Open", {MensPairs}));
        people.back().more.push_back({PD::CheckedIn, 1});
    }
    addPlayers(app(), people);
    {
        Table& events = app().session.events();
        TransactionGuard tx(app().session.db);
        makeKoDraw(events, MensPairs, 4, 1, 2);
        putKoBox(events, MensPairs, 4, 0, {"Al  Able", 1, "----------", 0});
        tx.commit();
    }

    startFrame(*fx_, frame_);
    QVERIFY(frame_ && !QTest::currentTestFailed());
    player_ = frame_->player();
    fx_->dialogs.clear();
}

void TestListKeys::cleanup() {
    frame_.reset();
    player_ = nullptr;
    fx_.reset();
}

void TestListKeys::typedSurnameAndEndAndHome_data() {
    QTest::addColumn<List>("list");
    QTest::newRow("player window: list with its typing box") << List::PlayerTypingList;
    QTest::newRow("player window: table list") << List::PlayerTable;
    QTest::newRow("player window: drop-down, dropped down") << List::PlayerDropDown;
    QTest::newRow("draws: Add Partner players") << List::AddPartnerPlayers;
    QTest::newRow("draws: Add Partner players, dropped down") << List::AddPartnerPlayersDroppedDown;
    QTest::newRow("player window: partner list, dropped down") << List::PartnerDroppedDown;
    QTest::newRow("draws: player finder, dropped down") << List::FinderDroppedDown;
    QTest::newRow("schedule: highlight list") << List::ScheduleHighlight;
}

void TestListKeys::typedSurnameAndEndAndHome() {
    QFETCH(List, list);
    // Where the keys go, and the row the list then stands on.
    QWidget* keys = nullptr;
    std::function<int()> row;
    const QAbstractItemModel* model = nullptr;
    // A drop-down list typed to in its box: the choice made as the user's.
    DropCombo* box = nullptr;

    // Drops the list down as a click does; its keys go to its list.
    const auto dropDown = [&](DropCombo* combo) {
        QTest::mouseClick(combo, Qt::LeftButton);
        QTRY_VERIFY(combo->view()->isVisible());
        keys = combo->view();
        row = [combo] { return combo->view()->currentIndex().row(); };
        model = combo->model();
    };
    switch (list) {
    case List::PlayerTypingList:
    case List::PlayerTable: {
        PlayerSearchPanel* search = player_->search;
        search->applyListStyle(list == List::PlayerTable ? 2 : 3);
        QTableView* view = list == List::PlayerTable ? search->tableList : search->typeAheadView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        keys = view;
        row = [view] { return view->currentIndex().row(); };
        model = view->model();
        break;
    }
    case List::PlayerDropDown:
        player_->search->applyListStyle(1);
        dropDown(player_->search->dropDownList);
        break;
    case List::PartnerDroppedDown: {
        // Baker's partner list: "To Be Entered", then the men he may join.
        QTableView* view = player_->search->typeAheadView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(2, 0)).center());
        QCOMPARE(app().shared.pickedSurname, QStringLiteral("Baker"));
        // The pick's follow-up has run before the director reaches the list.
        QTRY_VERIFY(!player_->recordFollowUpTimer.isActive());
        dropDown(player_->entries->partnerCombos[0]);
        break;
    }
    case List::AddPartnerPlayers:
    case List::AddPartnerPlayersDroppedDown:
    case List::FinderDroppedDown: {
        QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
        DrawsWindow* draws = drawsWindow(app());
        showEvent(*draws, MensPairs);
        if (list == List::FinderDroppedDown) {
            if (draws->finderPanel->count() == 0)
                tick(draws->chooserPanel->categoryBoxes[2]);
            QVERIFY(draws->finderPanel->count() > 1);
            dropDown(draws->finderPanel->finder);
            break;
        }
        QTest::mouseClick(draws->drawArea->addPartnerButton, Qt::LeftButton);
        DropCombo* players = draws->addPanel->playerList->combo;
        QVERIFY(players->isVisible());
        if (list == List::AddPartnerPlayersDroppedDown) {
            dropDown(players);
        } else {
            players->setFocus();
            box = players;
            keys = players;
            row = [players] { return players->currentIndex(); };
            model = players->model();
        }
        break;
    }
    case List::ScheduleHighlight: {
        QTest::mouseClick(player_->navBar->button(WinId::PreShed), Qt::LeftButton);
        ScheduleWindow* schedule = scheduleWindow(app());
        schedule->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
        tick(schedule->setup->categoryBoxes[2]);
        schedule->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
        DropCombo* highlight = schedule->autoTab->highlightList;
        highlight->setFocus();
        box = highlight;
        keys = highlight;
        row = [highlight] { return highlight->currentIndex(); };
        model = highlight->model();
        break;
    }
    }
    QVERIFY(keys && model);
    QVERIFY(keys->isVisible());
    const int rows = model->rowCount();
    QVERIFY(rows >= 4);
    std::unique_ptr<QSignalSpy> chosen;
    if (box)
        chosen = std::make_unique<QSignalSpy>(box, &QComboBox::activated);

    // The player window's typing box reads the surname the list stands on.
    const auto boxReads = [&](const QString& surname) {
        if (list == List::PlayerTypingList)
            QCOMPARE(player_->search->typeAheadEdit->text(), surname);
    };
    // "car" typed at once: Carter, whatever comes before his surname.
    QTest::keyClicks(keys, "car");
    QVERIFY2(textAt(model, row()).contains(QStringLiteral("Carter")),
             qPrintable(textAt(model, row())));
    boxReads(QStringLiteral("Carter"));
    QTest::keyClick(keys, Qt::Key_End);
    QCOMPARE(row(), rows - 1);
    boxReads(QStringLiteral("Evans"));
    QTest::keyClick(keys, Qt::Key_Home);
    QCOMPARE(row(), 0);
    boxReads(QStringLiteral("Able"));
    // A while later, "al": the first surname that begins so, not the
    // first given name or item.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(keys, "al");
    QVERIFY2(textAt(model, row()).contains(QStringLiteral("Allen")),
             qPrintable(textAt(model, row())));
    boxReads(QStringLiteral("Allen"));
    if (chosen)
        // Each move in the box is a choice, as a mouse choice is.
        QVERIFY(chosen->count() >= 3);
    if (auto* view = qobject_cast<QAbstractItemView*>(keys);
        view && view->window() != frame_.get()) {
        // Enter chooses the row the keys came to.
        QTest::keyClick(keys, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }
}

void TestListKeys::eventListsByHomeDownsAndReturn_data() {
    QTest::addColumn<EventList>("list");
    QTest::newRow("draws: the event chooser") << EventList::DrawsChooser;
    QTest::newRow("player window: an entry slot") << EventList::PlayerSlot;
}

// A list of events dropped down by a click and worked by keys, one choice
// after another as a director makes them: Home goes to the first row, each
// Down one row further, whichever row the list opened on; Return chooses.
void TestListKeys::eventListsByHomeDownsAndReturn() {
    QFETCH(EventList, list);
    DropCombo* combo = nullptr;
    // The event the list has chosen, as the window shows it.
    std::function<int()> chosen;
    if (list == EventList::DrawsChooser) {
        QTest::mouseClick(player_->navBar->button(WinId::Draws), Qt::LeftButton);
        DrawsWindow* draws = drawsWindow(app());
        QVERIFY(draws && draws->isVisible());
        combo = draws->chooserPanel->chooser;
        chosen = [draws] {
            // The chooser and the draw shown agree.
            return draws->shownEvent() == draws->chooserPanel->chosenEvent() ? draws->shownEvent()
                                                                             : -1;
        };
    } else {
        // Able's second slot, empty.
        combo = player_->entries->eventCombos[1];
        chosen = [this, combo] {
            const int shown = combo->currentText().toInt();
            return shown == storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt() ? shown : -1;
        };
    }
    QVERIFY(combo->isVisible());
    QStringList rows;
    for (int r = 0; r < combo->count(); ++r)
        rows << combo->itemText(r);
    QVERIFY2(rows.size() >= 4, qPrintable(rows.join(',')));
    for (int downs = 1; downs <= 3; ++downs) {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Home);
        for (int d = 0; d < downs; ++d)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(chosen(), rows[downs].toInt());
    }
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

void TestListKeys::arrowsInTheTypingBoxMoveTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("boxReads");
    QTest::newRow("Down from the surname typed") << "al" << int(Qt::Key_Down) << 1 << "Baker"
                                                 << "Baker";
    QTest::newRow("Down twice") << "al" << int(Qt::Key_Down) << 2 << "Carter"
                                << "Carter";
    QTest::newRow("Up") << "ca" << int(Qt::Key_Up) << 1 << "Baker"
                        << "Baker";
    // At either end nothing moves, and the box keeps what was typed.
    QTest::newRow("Up on the first player") << "ab" << int(Qt::Key_Up) << 1 << "Able"
                                            << "ab";
    QTest::newRow("Down on the last player") << "ev" << int(Qt::Key_Down) << 1 << "Evans"
                                             << "ev";
}

// In the player window's typing box, Down and Up move the list under it a
// row at a time, as in the list itself: the player of that row is shown and
// the box reads the surname, and the keyboard stays in the box.
void TestListKeys::arrowsInTheTypingBoxMoveTheList() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, shown);
    QFETCH(QString, boxReads);
    PlayerSearchPanel* search = player_->search;
    search->applyListStyle(3);
    QLineEdit* box = search->typeAheadEdit;
    QVERIFY(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    box->selectAll();
    QTest::keyClicks(box, typed);
    for (int p = 0; p < presses; ++p)
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(app().session.players().text(player_->shownRow(), PD::PlayersSurnameName), shown);
    QCOMPARE(box->text(), boxReads);
    QTableView* list = search->typeAheadView;
    QVERIFY(textAt(list->model(), list->currentIndex().row()).contains(shown));
    const QModelIndexList highlighted = list->selectionModel()->selectedRows();
    QCOMPARE(highlighted.size(), 1);
    QCOMPARE(highlighted.first().row(), list->currentIndex().row());
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

CORVANE_TEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
