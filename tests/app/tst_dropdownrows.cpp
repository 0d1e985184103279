#include "LargeTournament.h"
#include "app/MainWindow.h"
#include "platform/Database.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/LateChangePanel.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/reports/ReportWindow.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

namespace {

// The drop-down lists that keep to a row limit, long on the generated
// tournament.
enum class Box {
    SearchList,
    SlotEvents,
    Partners,
    Club,
    Grade,
    State,
    Country,
    ClearingCourts,
    SetupEventSelector,
    SetupState,
    SetupCountry,
    SetupNameToDelete,
    DrawsEvents,
    PlayerFinder,
    DeletePanelPairs,
    ReportEvents,
};

// The players of the generated tournament.
constexpr int Players = 1000;
// The courts laid out, and those given a match on court: more than the
// clearing panel's list shows at once.
constexpr int Courts = 20;
constexpr int BusyCourts = 15;
// The names added to the club, state and country lists, and the events'
// grades: each list longer than its ten rows.
constexpr int AddedNames = 14;
// The men's doubles knock-out event, and the players entered in it late.
constexpr int MensDoubles = 3;
constexpr int LateEntrants = 12;

} // namespace

Q_DECLARE_METATYPE(Box)

// Every long drop-down list of the windows, dropped down by keys on the
// generated tournament of 1,000 players: it shows the rows it is set to,
// scrolls to the rest, stays on the screen, and the keys choose from it.
class TestDropDownRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aLongListDropsDownItsRowsAndScrolls_data();
    void aLongListDropsDownItsRowsAndScrolls();

private:
    App& app() { return *fx_->app; }
    // Brings the box before the user as a director reaches it: its window
    // by the bar, its tab or panel by a click.
    QComboBox* reach(Box which);
    QWidget* showWindow(WinId id);

    QTemporaryDir dir_;
    QString generated_;
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

// The generated tournament, with longer club, state and country lists, a
// grade for each event, late entrants of a doubles event without partners
// and courts with matches on them.
void TestDropDownRows::initTestCase() {
    QVERIFY(dir_.isValid());
    generated_ = dir_.filePath(QStringLiteral("Generated.mdb"));
    makeLargeTournament(generated_, Players);
    Session session;
    session.dbFile = generated_;
    session.layoutDir = dir_.path();
    session.open();
    {
        TransactionGuard tx(session.db);
        Table& ef = session.entryFees();
        for (int k = 1; k <= AddedNames; ++k) {
            ef.set(k, EF::StateListName, QStringLiteral("State %1").arg(k));
            ef.set(k, EF::CountryListName, QStringLiteral("Country %1").arg(k));
            ef.set(10 + k, EF::ClubListName, QStringLiteral("Club %1").arg(k));
        }
        for (int e = 1; e <= eventsFor(Players); ++e)
            ef.set(Rows::eventRow(e), EF::EventGrade, QStringLiteral("Grade %1").arg(e));
        tx.commit();
    }
    // Late entrants of the men's doubles, none with a partner yet: each
    // the first in name order, with the others to choose from.
    std::vector<PlayerSpec> late;
    for (int k = 1; k <= LateEntrants; ++k)
        late.push_back(entrant(Players + k, QStringLiteral("Aaron"),
                               QStringLiteral("Late %1").arg(k, 2, 10, QLatin1Char('0')), QString(),
                               0, QStringLiteral("Multiple"), {MensDoubles}));
    addPlayers(session, late);
    std::vector<CourtPane> panes;
    for (int c = 1; c <= Courts; ++c)
        panes.push_back(CourtPane{c});
    layOutCourts(session, {panes});
    for (int c = 1; c <= BusyCourts; ++c)
        putOnCourt(session, c,
                   CourtMatch{1, QStringLiteral("Side %1").arg(c), QString(),
                              QStringLiteral("Other %1").arg(c)});
    session.close();
}

// The program started on a copy of the generated tournament.
void TestDropDownRows::init() {
    startFrameOnCopy(generated_, fx_, frame_);
    QVERIFY(frame_ && !QTest::currentTestFailed());
    fx_->dialogs.clear();
}

void TestDropDownRows::cleanup() {
    frame_.reset();
    fx_.reset();
}

QWidget* TestDropDownRows::showWindow(WinId id) {
    // The bar of the window in front.
    auto* front = qobject_cast<QWidget*>(frame_->stack()->currentWindow());
    NavBar* bar = front ? NavBar::of(front) : nullptr;
    if (!bar)
        return nullptr;
    QTest::mouseClick(bar->button(id), Qt::LeftButton);
    QWidget* w = app().windows().loaded(id);
    return w && w->isVisible() ? w : nullptr;
}

QComboBox* TestDropDownRows::reach(Box which) {
    PlayerWindow* p = playerWindow(app());
    switch (which) {
    case Box::SearchList: {
        // The drop-down style chosen in the set-up window, then back.
        auto* setup = static_cast<SetupWindow*>(showWindow(WinId::Setup));
        if (!setup)
            return nullptr;
        setup->tabs->setCurrentWidget(setup->optionsPanel);
        tick(setup->optionsPanel->listStyleButtons[1]);
        showWindow(WinId::Player);
        return p->search->dropDownList;
    }
    case Box::SlotEvents:
        return p->entries->eventCombos[0];
    case Box::Partners:
        for (DropCombo* partner : p->entries->partnerCombos)
            if (partner->isVisible())
                return partner;
        return nullptr;
    case Box::Club:
        return p->details->clubCombo;
    case Box::Grade:
        return p->details->gradeCombo;
    case Box::State:
        return p->details->stateCombo;
    case Box::Country:
        return p->details->countryCombo;
    case Box::ClearingCourts:
        QTest::mouseClick(p->checkIn->resetAndClearButton, Qt::LeftButton);
        return p->clearingPanel()->courtList;
    case Box::SetupEventSelector:
    case Box::SetupState:
    case Box::SetupCountry:
    case Box::SetupNameToDelete: {
        auto* setup = static_cast<SetupWindow*>(showWindow(WinId::Setup));
        if (!setup)
            return nullptr;
        if (which == Box::SetupEventSelector) {
            setup->tabs->setCurrentWidget(setup->eventsPanel);
            return setup->eventsPanel->eventSelector;
        }
        setup->tabs->setCurrentWidget(setup->clubPanel);
        if (which == Box::SetupState)
            return setup->clubPanel->clubStateList;
        if (which == Box::SetupCountry)
            return setup->clubPanel->clubCountryList;
        QTest::mouseClick(setup->clubPanel->deleteStateButton, Qt::LeftButton);
        return setup->clubPanel->nameToDeleteList;
    }
    case Box::DrawsEvents:
    case Box::PlayerFinder:
    case Box::DeletePanelPairs: {
        auto* draws = static_cast<DrawsWindow*>(showWindow(WinId::Draws));
        if (!draws)
            return nullptr;
        for (QCheckBox* box : draws->chooserPanel->categoryBoxes)
            if (!box->isChecked())
                tick(box);
        if (which == Box::DrawsEvents)
            return draws->chooserPanel->chooser;
        if (which == Box::PlayerFinder)
            return draws->finderPanel->finder;
        // The men's doubles knock-out draw: a member taken out of a pair.
        showEvent(*draws, MensDoubles);
        QTest::mouseClick(draws->drawArea->deletePartnerButton, Qt::LeftButton);
        return draws->deletePanel->pairList->combo;
    }
    case Box::ReportEvents: {
        auto* lists = static_cast<ReportWindow*>(showWindow(WinId::Report));
        return lists ? lists->eventList : nullptr;
    }
    }
    return nullptr;
}

void TestDropDownRows::aLongListDropsDownItsRowsAndScrolls_data() {
    QTest::addColumn<Box>("which");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("altDown");
    QTest::newRow("player window: the search list, 1,000 players")
        << Box::SearchList << 20 << false;
    QTest::newRow("player window: an entry slot's events") << Box::SlotEvents << 10 << true;
    QTest::newRow("player window: a partner list") << Box::Partners << 5 << false;
    QTest::newRow("player window: clubs") << Box::Club << 10 << true;
    QTest::newRow("player window: grades") << Box::Grade << 10 << false;
    QTest::newRow("player window: states") << Box::State << 10 << false;
    QTest::newRow("player window: countries") << Box::Country << 10 << true;
    QTest::newRow("clearing panel: the busy courts") << Box::ClearingCourts << 10 << false;
    QTest::newRow("set-up window: the event selector, 40 events")
        << Box::SetupEventSelector << 10 << false;
    QTest::newRow("set-up window: the club's state") << Box::SetupState << 10 << true;
    QTest::newRow("set-up window: the club's country") << Box::SetupCountry << 10 << false;
    QTest::newRow("set-up window: the state to delete") << Box::SetupNameToDelete << 10 << true;
    QTest::newRow("draws window: the events, 40") << Box::DrawsEvents << 20 << false;
    QTest::newRow("draws window: the player finder") << Box::PlayerFinder << 24 << true;
    QTest::newRow("draws window: the pairs to take a member out of")
        << Box::DeletePanelPairs << 10 << false;
    QTest::newRow("lists window: the events, 40") << Box::ReportEvents << 10 << true;
}

// The list drops down below or above its box, as many rows as it is set to
// and never taller than the screen, and Esc closes it, the keyboard staying
// on the box; opened again, the keys move through it, scrolling it, and
// Return chooses, the keyboard on the box still.
void TestDropDownRows::aLongListDropsDownItsRowsAndScrolls() {
    QFETCH(Box, which);
    QFETCH(int, rows);
    QFETCH(bool, altDown);
    QComboBox* list = reach(which);
    QVERIFY(list);
    QVERIFY(list->isVisible());
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QAbstractItemView* view = nullptr;
    auto open = [&] {
        QTest::keyClick(list, altDown ? Qt::Key_Down : Qt::Key_F4,
                        altDown ? Qt::AltModifier : Qt::NoModifier);
        view = list->view();
        QTRY_VERIFY(view->isVisible());
    };
    open();
    QVERIFY2(list->count() > rows + 1, qPrintable(QString::number(list->count())));
    QCOMPARE(list->maxVisibleItems(), rows);
    QWidget* popup = view->window();
    QVERIFY(popup != list->window());
    const QRect screen = list->screen()->availableGeometry();
    QVERIFY2(popup->height() <= screen.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(popup->height()).arg(screen.height())));
    QVERIFY(screen.contains(popup->frameGeometry()));
    QCOMPARE(shownRows(view), rows);
    QVERIFY(view->verticalScrollBar()->isVisible());
    const int before = list->currentIndex();
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex(), before);

    // Down past the rows shown: the list scrolls to keep the highlight in
    // sight; Return chooses it.
    open();
    QCOMPARE(shownRows(view), rows);
    const int chosen = std::max(before, -1) + rows + 1;
    QVERIFY2(chosen < list->count(), qPrintable(QString::number(before)));
    for (int k = 0; k < rows + 1; ++k)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), chosen);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    const QString chosenText = list->itemText(chosen);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), chosenText);
    // The finder's choice leaves the keyboard on the finder's panel, where
    // the draws window puts it after showing the player's events.
    QWidget* keyboard = which == Box::PlayerFinder ? list->parentWidget() : list;
    QTRY_VERIFY(keyboard->hasFocus());
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

CORVANE_TEST_MAIN(TestDropDownRows)
#include "tst_dropdownrows.moc"
