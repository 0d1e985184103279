/*
 * Drops down the schedule window's long lists by key and checks that each opens ten rows high,
 * stays on the screen and gives the focus back when it closes. One large tournament is generated
 * for the whole run, and init() starts the main frame on a copy of it before each data row, so
 * changes made in one row don't reach the next. The tests then go through showWithEveryEvent(),
 * which fills the lists by ticking the categories and turns to the wanted tab. After that the
 * order matters: the list needs the focus before a key is sent, and its popup must be visible
 * before its rows are counted.
 */
#include "LargeTournament.h"
#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/TestSupport.h"
#include "ui/DropCombo.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

namespace {

enum class Tab { Automatic, Manual };
enum class OtherList { ManualEvents, PrintChoice, Courts };

} // namespace

// QFETCH and addColumn carry these enums in a QVariant, which needs them declared as metatypes.
// The macro must stand at global scope, so the unnamed namespace is closed first.
Q_DECLARE_METATYPE(Tab)
Q_DECLARE_METATYPE(OtherList)

// The highlight lists of the schedule window on the generated tournament of
// 1,000 players, dropped down and worked by keys as a director does.
class TestHighlightDropDown : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tenRowsThatScrollAndAPlayerChosenByKeys_data();
    void tenRowsThatScrollAndAPlayerChosenByKeys();
    void theWindowsOtherLongListsDropDownTenRows_data();
    void theWindowsOtherLongListsDropDownTenRows();

private:
    // Dereferences fx_, so it may be called between init() and cleanup() alone.
    App& app() { return *fx_->app; }
    // The schedule window shown from the bar with every category chosen,
    // on the tab given.
    ScheduleWindow* showWithEveryEvent(int page);

    QTemporaryDir dir_;
    QString generated_;
    std::unique_ptr<Fixture> fx_;
    // Declared after fx_, so it is also destroyed first if cleanup() hasn't run.
    std::unique_ptr<MainWindow> frame_;
};

void TestHighlightDropDown::initTestCase() {
    QVERIFY(dir_.isValid());
    generated_ = dir_.filePath(QStringLiteral("Generated.mdb"));
    makeLargeTournament(generated_);
}

// The program started on a copy of the generated tournament.
void TestHighlightDropDown::init() {
    startFrameOnCopy(generated_, fx_, frame_);
    // A failed check inside a helper returns from that helper alone, so the failure has to be
    // asked for here as well.
    QVERIFY(frame_ && !QTest::currentTestFailed());
    fx_->dialogs.clear();
}

void TestHighlightDropDown::cleanup() {
    frame_.reset();
    fx_.reset();
}

ScheduleWindow* TestHighlightDropDown::showWithEveryEvent(int page) {
    QTest::mouseClick(frame_->player()->navBar->button(WinId::PreShed), Qt::LeftButton);
    ScheduleWindow* w = scheduleWindow(app());
    // QVERIFY can't be used in a function that returns a value. A null pointer reports the failure
    // instead, and each caller checks it.
    if (!w || !w->isVisible())
        return nullptr;
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    // tick() works as a click does, so a box already checked would be cleared by it and its events
    // would drop out of the lists.
    for (QCheckBox* box : w->setup->categoryBoxes)
        if (!box->isChecked())
            tick(box);
    w->tabs->setCurrentIndex(page);
    fx_->dialogs.clear();
    return w;
}

void TestHighlightDropDown::tenRowsThatScrollAndAPlayerChosenByKeys_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("altDown");
    // Five of the eight combinations are run; between them they cover both tabs, both keys and
    // both kinds of list.
    QTest::newRow("automatic grid, F4") << Tab::Automatic << false << false;
    QTest::newRow("automatic grid, Alt+Down") << Tab::Automatic << false << true;
    QTest::newRow("manual grid, F4") << Tab::Manual << false << false;
    QTest::newRow("players in several events, F4") << Tab::Automatic << true << false;
    QTest::newRow("players in several events, manual grid, Alt+Down")
        << Tab::Manual << true << true;
}

// Every player of the chosen events is listed: the list drops down about
// ten rows high, never taller than the screen, scrolls to the rest, and the
// keys choose a player, whose matches the grid then highlights.
void TestHighlightDropDown::tenRowsThatScrollAndAPlayerChosenByKeys() {
    QFETCH(Tab, tab);
    QFETCH(bool, multi);
    QFETCH(bool, altDown);
    ScheduleWindow* w = showWithEveryEvent(tab == Tab::Automatic ? ScheduleWindow::AutoPage
                                                                 : ScheduleWindow::ManualPage);
    QVERIFY(w);
    // The two tabs are different classes, and the conditional operator finds no common base by
    // itself, hence the casts.
    ScheduleGridTab* page = tab == Tab::Automatic ? static_cast<ScheduleGridTab*>(w->autoTab)
                                                  : static_cast<ScheduleGridTab*>(w->manualTab);
    if (multi) {
        tick(tab == Tab::Automatic ? w->autoTab->multiEventBox : w->manualTab->multiEventBox);
        QVERIFY(w->doingMulti());
    }
    DropCombo* list = page->highlightListFor(multi);
    QVERIFY(list->isVisible());
    // With ten items or fewer the checks on height and scrolling below would prove nothing, so a
    // long list is required first.
    QVERIFY2(list->count() > 500, qPrintable(QString::number(list->count())));
    QCOMPARE(list->maxVisibleItems(), 10);

    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // The Alt modifier matters: Down without it is the key for stepping through the items.
    QTest::keyClick(list, altDown ? Qt::Key_Down : Qt::Key_F4,
                    altDown ? Qt::AltModifier : Qt::NoModifier);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    QWidget* popup = view->window();
    // The popup must be a window of its own, or the sizes below would be those of the schedule
    // window.
    QVERIFY(popup != w->window());
    const QRect screen = list->screen()->availableGeometry();
    QVERIFY2(popup->height() <= screen.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(popup->height()).arg(screen.height())));
    // The available geometry leaves out the task bar, so a popup reaching under it fails here even
    // if its height is small enough.
    QVERIFY(screen.contains(popup->frameGeometry()));
    QCOMPARE(shownRows(view), 10);
    QVERIFY(view->verticalScrollBar()->isVisible());

    // End goes to the last player, scrolled into sight; Up one; Return
    // chooses him.
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Up);
    // With 1,000 items End goes to row 999 and Up to row 998, which is count() - 2.
    const int chosen = list->count() - 2;
    QCOMPARE(view->currentIndex().row(), chosen);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentIndex(), chosen);
    QCOMPARE(list->itemData(chosen, HighlightListModel::KindRole).toInt(),
             int(HighlightLists::Item::Player));
    QTRY_VERIFY(list->hasFocus());
    QVERIFY2(page->countLabel->text().endsWith(QLatin1String(" MATCHES")),
             qPrintable(page->countLabel->text()));
    QVERIFY2(page->playerEventsLabel->text().startsWith(QLatin1String("In Event")),
             qPrintable(page->playerEventsLabel->text()));
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

void TestHighlightDropDown::theWindowsOtherLongListsDropDownTenRows_data() {
    QTest::addColumn<OtherList>("which");
    QTest::newRow("manual tab: the events to place by hand") << OtherList::ManualEvents;
    QTest::newRow("print panel: what to print") << OtherList::PrintChoice;
    QTest::newRow("set-up tab: the courts to use, of 100") << OtherList::Courts;
}

// The window's other lists of ten rows at most, long on this tournament
// (forty events, a thousand players, a hundred courts set up), drop down
// ten rows high too; Esc closes them, the keyboard on the list.
void TestHighlightDropDown::theWindowsOtherLongListsDropDownTenRows() {
    QFETCH(OtherList, which);
    // The number of courts is entered before the schedule window is opened, so that its set-up tab
    // has the hundred courts to list.
    if (which == OtherList::Courts) {
        // The set-up window's number of courts, entered as a director does.
        QTest::mouseClick(frame_->player()->navBar->button(WinId::Setup), Qt::LeftButton);
        SetupWindow* setup = setupWindow(app());
        QVERIFY(setup && setup->isVisible());
        enter(setup->eventsPanel->numberOfCourtsEdit, QStringLiteral("100"));
        QCOMPARE(app().session.settings().courtCount(), 100);
    }
    ScheduleWindow* w =
        showWithEveryEvent(which == OtherList::ManualEvents  ? ScheduleWindow::ManualPage
                           : which == OtherList::PrintChoice ? ScheduleWindow::AutoPage
                                                             : ScheduleWindow::SetupPage);
    QVERIFY(w);
    DropCombo* list = nullptr;
    switch (which) {
    case OtherList::ManualEvents:
        list = w->manualTab->eventChoice;
        break;
    case OtherList::PrintChoice:
        // This list sits on the print panel, which the button has to open before the list can be
        // visible and take the focus.
        QTest::mouseClick(w->autoTab->printButton, Qt::LeftButton);
        list = w->printPanel()->choiceList;
        break;
    case OtherList::Courts:
        list = w->setup->courtsList;
        break;
    }
    QVERIFY(list->isVisible());
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY2(list->count() > 20, qPrintable(QString::number(list->count())));
    QVERIFY(list->screen()->availableGeometry().contains(view->window()->frameGeometry()));
    QCOMPARE(shownRows(view), 10);
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below the class.
CORVANE_TEST_MAIN(TestHighlightDropDown)
#include "tst_highlightdropdown.moc"
