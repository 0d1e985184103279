/*
 * Drives the courts window through real mouse clicks and key presses and checks what the user
 * would see, together with the database rows and layout files behind it. Each test starts from a
 * fresh fixture with two events and sixteen courts on two tabs; it usually changes rows through
 * the support helpers, shows the window, acts on it and then reads labels, pane trees and rows.
 * Saving a layout or leaving the editing replaces the window object, so tests must ask current()
 * again afterwards and run the deferred deletes first. Right clicks go through a replaced popup
 * function, which records what the menu offers and answers with a chosen action, so no real menu
 * blocks the run.
 */
#include "platform/Units.h"
#include "shell/DatabaseSwitch.h"
#include "shell/NavBar.h"
#include "shell/StartupOpen.h"
#include "support/FileFixtures.h"
#include "support/TestSupport.h"
#include "tournament/courts/CourtClock.h"
#include "tournament/courts/CourtsSettings.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "windows/courts/ColourSwatches.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtTab.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/courts/FillBoxPanel.h"
#include "windows/courts/IndicatorColoursPanel.h"
#include "windows/courts/LayoutEditDialog.h"
#include "windows/courts/PaneMenu.h"
#include "windows/courts/PaneSlot.h"
#include "windows/courts/TabNamesPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace TestSupport;

namespace {

// Sixteen courts over two tabs, court c in the (c - 1)-th box.
std::vector<std::vector<CourtPane>> sixteenCourts() {
    // Only the court number is given for each pane, and the other members of CourtPane keep their
    // defaults. Two tabs are described here; the board test counts 19 panes, so each of the three
    // tabs left out gets a single empty pane.
    std::vector<CourtPane> first, second;
    for (int c = 1; c <= 8; ++c)
        first.push_back({c});
    for (int c = 9; c <= 16; ++c)
        second.push_back({c});
    return {first, second};
}

// The box that shows the court; null when none does.
CourtBox* boxOfCourt(CourtsWindow* w, int court) {
    // The court stands as three digits from the fourth character of the tag: in NEW007Blank,
    // mid(3, 3) is 007, which toInt() reads as 7. 000 marks a box without a court, so asking for
    // court 0 finds nothing. boxes() also answers for tabs behind the front one, so a test about a
    // tab still waiting to be made should look with builtBox() or findChildren() instead.
    for (CourtTab* tab : w->courtTabs)
        for (const auto& [index, b] : tab->boxes())
            if (b->tag.mid(3, 3).toInt() == court && b->tag.mid(3, 3) != "000")
                return b;
    // Callers rely on the null both ways: some check it before using the box, others assert it to
    // show that a court has left the board.
    return nullptr;
}

// What the box shows, as it is drawn, with its place in its tab and the tips
// of its parts.
struct BoxLook {
    // Rendered by grab(), so colours, fonts, frame and text all take part in the comparison, pixel
    // by pixel.
    QImage image;
    // In window coordinates, so a box of the right size in the wrong spot is still noticed.
    QRect place;
    // The box's own tip first, then one entry for each label, in child order. Two boxes compare
    // equal only if their labels were also created in the same order.
    QStringList tips;
    bool operator==(const BoxLook&) const = default;
};

// Takes a snapshot by value, so it can still be compared after the box and its window are gone.
// The layout must have settled before the call, or the grab catches a passing geometry.
BoxLook lookOf(CourtBox* b) {
    BoxLook look{b->grab().toImage(), QRect(b->mapTo(b->window(), QPoint()), b->size()), {}};
    look.tips << b->toolTip();
    // The label's text goes in front of its tip, so a label with the right tip and the wrong text
    // makes the lists differ as well.
    for (QLabel* l : b->findChildren<QLabel*>())
        look.tips << l->text() + QLatin1Char('|') + l->toolTip();
    return look;
}

} // namespace

// The courts window driven as a user drives it: its board, the refresh of
// the minutes, the editing of the layout through the pane menu and the
// dialog, and the layout files it reads and writes.
class TestCourtsWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a data-driven
    // one around each row, so no row sees what an earlier one changed.
    void init();
    void cleanup();

    // Qt Test finds the tests among the private slots and runs them in the order declared here. A
    // slot ending in _data is not a test: it fills the rows for the slot of the same name, which
    // reads them with QFETCH.
    void boardOfSixteenCourtsOverTwoTabs();
    void boxesShowTheirCourtsStatus();
    void firstOpeningOfANewTournament();
    void missingOrBadFileKeepsEveryCourtOnTheBoard_data();
    void missingOrBadFileKeepsEveryCourtOnTheBoard();
    void layoutFilesTheDiskWillNotReadAreToldOnce();
    void tabOfAnUnreadableFileCannotBeReshaped();
    void namesKeepTheirOwnDirection();
    void tabCaptionsAndHiddenTab();
    void minutesFollowTheFramesClock();
    void refreshTellsARowWithoutABox();
    void barButtonWritesTheOnCourtLines();
    void comingBackKeepsTheBoardWhileTheLayoutStands();
    void comingBackShowsNewLabelColours();
    void comingBackAfterAnotherProgramRewroteAFile();
    void tabBroughtForwardLaterLooksAsOneMadeAtOnce();
    void tabNotShownYetShowsWhatHappenedOnItsCourts();
    void courtBoxGivenACaptionLater();
    void courtBoxFrameIsARaisedPanel_data();
    void courtBoxFrameIsARaisedPanel();
    void courtBoxLinesStandInTheirRooms();
    void editingModeAndBack();
    void menuOffersByWhatWasClicked_data();
    void menuOffersByWhatWasClicked();
    void nothingOutsideTheEditing();
    void splitKeepsEachMatchOnItsCourt();
    void removePaneOfTheTabClicked();
    void paneLimit_data();
    void paneLimit();
    void fillACourtBox();
    void fillATextBoxWithEnter();
    void courtNumberChecks_data();
    void courtNumberChecks();
    void courtShownTwiceIsRefused();
    void emptyBoxRebuildsInEditing();
    void courtWithAMatchKeepsItsBox_data();
    void courtWithAMatchKeepsItsBox();
    void closingWhileEditingEnablesTheSearchList();
    void tabNamesDialog();
    void tabNamesKeys_data();
    void tabNamesKeys();
    void coloursDialog();
    void coloursCancelledStoreNothing();
    void coloursKeys_data();
    void coloursKeys();
    void barWidthSlider();
    void layoutFollowsTheOpenDatabase();

private:
    // Shows the window without the player window's bar. Null comes back when the support helper
    // has no window to give, so callers verify the result first.
    CourtsWindow* show();
    // Shows the window and presses the layout button once. The button works as a toggle, so this
    // must not be called on a window that is already being edited.
    CourtsWindow* enterEditing();
    // Right click on a pane or box with the menu answering `choice`; the
    // items offered are recorded.
    void rightClick(QWidget* target, QAction*(PaneMenu::*choice));
    // Looks the pane up by name and does not check that it is empty; that is up to the layout the
    // test has set out. Pane names are numbers in text form, counted from 1 in each tab, while the
    // tab index counts from 0.
    QWidget* emptyPane(CourtsWindow* w, int tab, const QString& name);
    // In editing, the fill panel of pane "1" of the third tab, with a
    // swatch and the court choice taken and the number box emptied.
    FillBoxPanel* courtNumberEntry(CourtsWindow* w);
    // Making a tab current is also what builds the boxes of a tab that was out of sight at the
    // load.
    void bringForward(int tab);
    void leaveEditing(CourtsWindow* w);
    // The player window loaded, with two players, and the courts window
    // shown by its bar; null when either is not.
    CourtsWindow* showByTheBar(PlayerWindow*& player);
    // Asks the application each time, because the window is replaced when a layout is saved; a
    // pointer kept from before may point to a deleted window.
    CourtsWindow* current() { return courtsWindow(*fx_->app); }
    // The table that holds the settings and also one row for each box: pane name, court number,
    // colours, and the lines of the match on court and of the next one.
    Table& ef() { return fx_->app->session.entryFees(); }

    // Owns the application, its folder and the recorded dialogs. Everything a test reaches through
    // it dies in cleanup().
    std::unique_ptr<Fixture> fx_;
    // Texts of the enabled items over all menus raised in this test. They add up from one right
    // click to the next, since only init() clears the list.
    QStringList offered_;
    // Tells a menu that was raised with nothing enabled from one that was not raised at all;
    // offered_ is empty in both cases.
    bool raised_ = false;
};

// The order matters: the events and courts are written into the application that the new fixture
// has just made. Event 4 is a doubles event, so tests can give it partners.
void TestCourtsWindow::init() {
    fx_ = std::make_unique<Fixture>();
    defineEvents(*fx_->app, {{3, "Mens Open Singles"}, {4, "Womens Doubles", 3}});
    layOutCourts(*fx_->app, sixteenCourts());
    offered_.clear();
    raised_ = false;
}

// Runs after a failed test too, so the application and its windows are gone before the next init()
// builds its own.
void TestCourtsWindow::cleanup() {
    fx_.reset();
}

// The size is fixed so that positions, font sizes and grabbed images do not depend on what the
// window would choose for itself.
CourtsWindow* TestCourtsWindow::show() {
    CourtsWindow* w = showCourtsWindow(*fx_->app);
    if (w)
        w->resize(1600, 900);
    return w;
}

// Goes the way a user goes, from the player window's bar to the courts. player is set before the
// first check, so it is null when the windows did not load and valid when only the courts window
// failed to appear. Tests that leave the courts window and come back need this path, since they
// return by that same bar.
CourtsWindow* TestCourtsWindow::showByTheBar(PlayerWindow*& player) {
    addPlayers(*fx_->app, {{"Ames", "Al"}, {"Bell", "Bo"}});
    player = loadWindows(*fx_);
    if (!player)
        return nullptr;
    QTest::mouseClick(player->navBar->button(WinId::Courts), Qt::LeftButton);
    CourtsWindow* w = current();
    return w && w->isVisible() ? w : nullptr;
}

// Returns the window with the editing requested; tests that depend on it check isEditing()
// themselves.
CourtsWindow* TestCourtsWindow::enterEditing() {
    CourtsWindow* w = show();
    if (!w)
        return nullptr;
    QTest::mouseClick(w->layoutButton, Qt::LeftButton);
    return w;
}

// Presses the same button that began the editing, which now saves and builds the window anew. The
// old window is deleted through the event queue, so its DeferredDelete is sent here; after this
// call w must not be used and the board is reached through current().
void TestCourtsWindow::leaveEditing(CourtsWindow* w) {
    QTest::mouseClick(w->layoutButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// choice is a pointer to one of PaneMenu's action members, so a test names the menu item without
// needing the menu object, which is handed over when the popup is raised.
void TestCourtsWindow::rightClick(QWidget* target, QAction*(PaneMenu::*choice)) {
    CourtsWindow* w = current();
    // Stands in for the real popup, which would wait for a user. It stays installed on this
    // window's menu until something replaces it, and a window built later starts with its own.
    w->paneMenu->popup = [this, choice](PaneMenu& menu, QPoint) -> QAction* {
        raised_ = true;
        for (QAction* a : menu.actions())
            if (a->isEnabled() && !a->isSeparator())
                offered_ << a->text();
        // Null plays the user who dismisses the menu; otherwise the member pointer picks the
        // action out of the menu that was raised.
        return choice ? menu.*choice : nullptr;
    };
    // What is clicked is on the tab in front.
    for (QWidget* p = target; p; p = p->parentWidget())
        if (auto* tab = qobject_cast<CourtTab*>(p))
            QCOMPARE(w->tabs->currentWidget(), tab);
    // The check above returns only from this helper when it fails. Qt Test still marks the test as
    // failed, but the caller goes on without the click having been made.
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(5, 5));
}

void TestCourtsWindow::bringForward(int tab) {
    current()->tabs->setCurrentIndex(tab);
}

// Needs the window in editing and the third tab with an empty first pane, as init() leaves it.
// Outside the editing no menu comes up and there would be no dialog to read the panel from.
FillBoxPanel* TestCourtsWindow::courtNumberEntry(CourtsWindow* w) {
    bringForward(2);
    rightClick(emptyPane(w, 2, "1"), &PaneMenu::fillBoxAction);
    FillBoxPanel* fill = w->dialog->fillPanel;
    // Which colour is picked does not matter here. A colour must be chosen before the panel goes
    // on to the choice between a court and other text.
    QTest::mouseClick(fill->swatches->swatches[3], Qt::LeftButton);
    QTest::mouseClick(fill->courtChoice, Qt::LeftButton);
    // The field can come up filled, and typing adds to what stands there, so it is emptied for the
    // caller.
    fill->courtNumberEdit->clear();
    return fill;
}

QWidget* TestCourtsWindow::emptyPane(CourtsWindow* w, int tab, const QString& name) {
    return w->courtTabs[size_t(tab)]->pane(name);
}

void TestCourtsWindow::boardOfSixteenCourtsOverTwoTabs() {
    CourtsWindow* w = show();
    QVERIFY(w);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Courts Layout"));
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), 8);
    QCOMPARE(w->courtTabs[1]->tree.paneCount(), 8);
    // 8 + 8 for the two tabs laid out, and 1 for each of the other three: 19.
    QCOMPARE(w->paneCount(), 19);
    for (int c = 1; c <= 16; ++c) {
        CourtBox* b = boxOfCourt(w, c);
        QVERIFY(b);
        QCOMPARE(b->courtLabel->text(), QStringLiteral("Court    %1").arg(c));
        QCOMPARE(b->backColour(), qint64(0xC0FFC0));
    }
    // The box of court 9 is the first pane of the second tab.
    QCOMPARE(w->courtTabs[1]->box(9), boxOfCourt(w, 9));
    // Box indexes run on over the tabs while pane names start again in each: the first tab uses
    // boxes 1 to 8, so box 9 sits in the second tab's pane 1. A box is a child widget of its pane,
    // which is how its place is checked here and in later tests.
    QCOMPARE(boxOfCourt(w, 9)->parentWidget(), w->courtTabs[1]->pane("1"));
    // Viewing: the bar shown, the bars fixed, no editing controls.
    QVERIFY(!w->isEditing());
    // isVisibleTo(w) asks whether the control would show along with its window, so it tests the
    // control's own state.
    QVERIFY(w->navBar->buttons[0]->isVisibleTo(w));
    QVERIFY(w->navBar->lines[4]->isVisibleTo(w));
    QVERIFY(!w->tabNamesButton->isVisibleTo(w));
    QVERIFY(!w->barWidthSlider->isVisibleTo(w));
    // Handle 0 of a QSplitter is kept hidden by Qt; handle 1, between the first two children, is
    // the first that could be dragged.
    for (QSplitter* s : w->courtTabs[0]->splitters())
        QVERIFY(!s->handle(1)->isEnabled());
    QVERIFY(w->refreshTimer.isActive());
    // Half a minute, in milliseconds: the clock counts whole minutes, so a label trails its row by
    // less than one count.
    QCOMPARE(w->refreshTimer.interval(), 30000);
    // The labels read from across the desk.
    QTRY_VERIFY(boxOfCourt(w, 1)->courtLabel->font().pixelSize() >= 14);
}

void TestCourtsWindow::boxesShowTheirCourtsStatus() {
    // Both matches are written before the window exists, so this covers the status read at the
    // load. Court 12 has a match on and nobody called, court 5 the opposite, so each half of a box
    // is seen both filled and empty.
    putOnCourt(*fx_->app, 12, {.event = 3, .side1 = "Ames", .side2 = "Bell", .minutes = 12});
    callNext(*fx_->app, 5,
             {.event = 4, .side1 = "Cole", .partner1 = "Cox", .side2 = "Dunn", .partner2 = "Day"});
    CourtsWindow* w = show();
    QVERIFY(w);
    CourtBox* b = boxOfCourt(w, 12);
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 12 Min"));
    QCOMPARE(b->onCourtLabel->toolTip(), QStringLiteral("Mens Open Singles"));
    QCOMPARE(b->onPlayersText->text(), QStringLiteral("Ames\nBell"));
    QCOMPARE(b->nextLabel->text(), QStringLiteral("No Event (NEXT)"));
    // An empty list of players hides its label instead of showing it blank. The room it keeps all
    // the same is checked by the test of the lines in their rooms.
    QVERIFY(b->nextPlayersText->isHidden());
    CourtBox* n = boxOfCourt(w, 5);
    QCOMPARE(n->onCourtLabel->text(), QStringLiteral("No Event (ON)"));
    QVERIFY(n->onPlayersText->isHidden());
    QCOMPARE(n->nextLabel->text(), QStringLiteral("Event No 4 (NEXT)"));
    QCOMPARE(n->nextPlayersText->text(), QStringLiteral("Cole\nCox\nDunn\nDay"));
    // The label gives each name a line of its own, while the tip puts them all on one: two spaces
    // between partners and a V between the sides.
    QCOMPARE(n->nextPlayersText->toolTip(), QStringLiteral("Cole  Cox  V  Dunn  Day"));
    // The kinds of labels in their colours: next-match text blue by design.
    QCOMPARE(n->nextLabel->palette().color(QPalette::WindowText), Units::colourFromBgr(0xFF0000));
}

// A new tournament made at start-up has its layout files: its first board
// shows five tabs of four panes without a word.
void TestCourtsWindow::firstOpeningOfANewTournament() {
    // A fixture of its own, because the one made by init() already has events and a layout of
    // courts.
    Fixture fx(false);
    // The database and all five layout files go, so whatever the window finds later was made by
    // startupOpen().
    QFile::remove(fx.dbPath());
    for (int t = 0; t < 5; ++t)
        QFile::remove(LayoutFile::path(fx.folder(), t, "Corv"));
    QVERIFY(startupOpen(*fx.app));
    // Nobody has laid the courts out: the first tab shows a box for each of
    // Setup's courts (a new file's ten), the other tabs their four panes.
    const int courts = fx.app->session.entryFees().toInt(Rows::Settings, EF::NumberOfCourts);
    // Pins the count the rest of the test is built on, so that a changed default fails here and
    // not in the loops below.
    QCOMPARE(courts, 10);
    CourtsWindow* w = showCourtsWindow(*fx.app);
    QVERIFY(w);
    QVERIFY(fx.dialogs.messages().empty());
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), courts);
    // Court numbers and box indexes agree here because the first tab is the one that holds boxes,
    // so box(court) is looked up by index and its label then confirms the court.
    for (int court = 1; court <= courts; ++court) {
        QVERIFY(w->box(court));
        QCOMPARE(w->box(court)->courtLabel->text(), QStringLiteral("Court    %1").arg(court));
    }
    for (int t = 1; t < 5; ++t)
        QCOMPARE(w->courtTabs[size_t(t)]->tree.paneCount(), 4);
    // Shown again, the layout stands as it was made.
    fx.app->windows().unload(WinId::Courts);
    // Unloading drops the window, so this one is built from the rows and files that the first
    // showing left behind.
    w = showCourtsWindow(*fx.app);
    QVERIFY(w);
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), courts);
    // Eleven boxes would mean that the second showing had filled in courts again on top of the
    // stored layout.
    QVERIFY(w->box(courts) && !w->box(courts + 1));
}

// The second tab's file missing, or bad in one of many ways: every court
// of the tab stays on the board with its match, the file is left as it is
// (a missing one is written at the next save), and its rows keep their
// courts and matches through an edit of another tab.
void TestCourtsWindow::missingOrBadFileKeepsEveryCourtOnTheBoard_data() {
    // What to put where the second tab's file was: nothing, a file with these bytes, a folder, or
    // a file whose permissions are taken away.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    // The first line a layout file needs. Rows built on it get past the format check and fail on
    // what follows.
    const QByteArray h = "corvane-courts-layout 2\n";
    // One division with 201 sizes followed by its 201 panes: well formed, but one pane more than
    // the 200 that the window allows over all tabs.
    QByteArray many = h + "across";
    for (int i = 0; i < 201; ++i)
        many += " 1";
    many += "\n";
    for (int i = 1; i <= 201; ++i)
        many += "pane " + QByteArray::number(i) + "\n";
    // A chain of divisions, each holding the next one and a single pane. A reader that called
    // itself for each level would go 40,000 calls deep.
    QByteArray deep = h;
    for (int level = 0; level < 40000; ++level)
        deep += "down 1 1\n";
    // Note the less-or-equal: 40,000 divisions of two need 40,001 panes, since the innermost holds
    // two and each one around it adds one. With fewer, the file would be refused for a child that
    // is not there and the depth would not be tested.
    for (int level = 0; level <= 40000; ++level)
        deep += "pane " + QByteArray::number(level) + "\n";
    QTest::newRow("missing") << "missing" << QByteArray();
    QTest::newRow("empty") << "file" << QByteArray();
    // The length is given because the text holds zero bytes: 4 + 7 + 1 = 12. Without it the array
    // would end at the first zero byte and repeat the empty row above.
    QTest::newRow("garbage bytes") << "file" << QByteArray("\x00\xff\x13\x37garbage\x00", 12);
    QTest::newRow("another format") << "file" << QByteArray("splitter 1\npane 1\n");
    QTest::newRow("a division of one") << "file" << h + "across 100\npane 1\n";
    // Three sizes promise three children, but the file ends after two.
    QTest::newRow("a child missing") << "file" << h + "down 1 1 1\npane 1\npane 2\n";
    QTest::newRow("two panes of one name") << "file" << h + "across 1 1\npane 1\npane 1\n";
    QTest::newRow("a negative size") << "file" << h + "across 1 -1\npane 1\npane 2\n";
    QTest::newRow("201 panes") << "file" << many;
    QTest::newRow("nested 40,000 deep") << "file" << deep;
    // A valid first line and then 2 << 20, that is 2,097,152, spaces, so the row is about size and
    // not about format.
    QTest::newRow("larger than a layout") << "file" << h + QByteArray(2 << 20, ' ');
    QTest::newRow("a folder in its place") << "folder" << QByteArray();
    QTest::newRow("unreadable") << "unreadable" << QByteArray("pane 1\n");
}

// Every layout file refused by the disk: one box tells them all as reads
// the disk refused (not as files that hold no layout); every court still
// shows, and the files are kept as they are.
void TestCourtsWindow::layoutFilesTheDiskWillNotReadAreToldOnce() {
    // The paths are kept for the last check, after the window has been shown.
    QStringList paths;
    for (int t = 0; t < CourtsSettings::Tabs; ++t) {
        paths << LayoutFile::path(fx_->folder(), t, QStringLiteral("Corv"));
        QFile::remove(paths.back());
        // Puts an entry at the path that exists but fails on reading; the last loop shows it is a
        // symbolic link. The real file has to be removed first to make room for it.
        QVERIFY(FileFixtures::unreadableByTheDisk(paths.back()));
    }
    CourtsWindow* w = show();
    QVERIFY(w);
    const auto shown = fx_->dialogs.messages();
    // Five files fail and one message is expected, so the window has to gather the failures before
    // it tells them.
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\nCourts load_split Routine.")),
             qPrintable(shown[0].text));
    // File names are built from the tab, counted from 0, and the database name: s0-Corv.slf to
    // s4-Corv.slf. Each has to be named with its reason.
    for (int t = 0; t < CourtsSettings::Tabs; ++t)
        QVERIFY2(
            shown[0].text.contains(
                QStringLiteral("s%1-Corv.slf cannot be read: the disk reported an error").arg(t)),
            qPrintable(shown[0].text));
    QVERIFY(!shown[0].text.contains(QStringLiteral("not a courts layout")));
    // With no file readable, the courts can come only from the rows of the table.
    for (int c = 1; c <= 16; ++c)
        QVERIFY(boxOfCourt(w, c));
    // A save that wrote a new layout over the path would have turned the link into an ordinary
    // file.
    for (const QString& path : paths)
        QVERIFY(QFileInfo(path).isSymLink());
}

void TestCourtsWindow::missingOrBadFileKeepsEveryCourtOnTheBoard() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    // Court 12 has a match on and court 15 one called next, both on the tab whose file is about to
    // be spoilt, so either kind of loss would show.
    putOnCourt(*fx_->app, 12, {.event = 3, .side1 = "Ames", .side2 = "Bell", .minutes = 12});
    callNext(*fx_->app, 15, {.event = 4, .side1 = "Cole", .side2 = "Dunn"});
    const QString second = LayoutFile::path(fx_->folder(), 1, "Corv");
    // Verified, because it also proves that the layout set out in init() had written this file
    // under the name expected here.
    QVERIFY(QFile::remove(second));
    if (kind == "folder") {
        // A folder of the same name cannot be opened as a file, nor be replaced by one in a simple
        // write.
        QVERIFY(QDir().mkpath(second));
    } else if (kind != "missing") {
        QFile f(second);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        if (kind == "unreadable")
            QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    }
    // Bytes are compared only for the plain files; the folder is checked by its kind further down.
    const QByteArray before = kind == "file" ? fileBytes(second) : QByteArray();
    QStringList rowsBefore;
    // Rows count from 0 and court c is in row c - 1, so rows 8 to 15 belong to courts 9 to 16, the
    // second tab. Pane name and court number are joined so that a change in either shows.
    for (int r = 8; r < 16; ++r)
        rowsBefore << ef().text(r, EF::PaneName) + ef().text(r, EF::CourtNumber);

    // Whether the file is said to be unread at this building of the window.
    auto check = [&](CourtsWindow* w, bool told) {
        // The checks in here return only from the lambda when they fail; the test is marked as
        // failed but goes on after the call.
        QVERIFY(w);
        const auto shown = fx_->dialogs.messages();
        QCOMPARE(shown.size(), size_t(told ? 1 : 0));
        if (told) {
            QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
            QVERIFY(shown[0].text.endsWith(QStringLiteral("\nCourts load_split Routine.")));
            QVERIFY(shown[0].text.contains(QStringLiteral("s1-Corv.slf")));
            QVERIFY(shown[0].text.contains(QStringLiteral("kept as it is")));
        }
        QCOMPARE(w->courtTabs[0]->tree.paneCount(), 8);
        QCOMPARE(w->courtTabs[1]->tree.paneCount(), 8);
        // The tab made up without its file has to put the courts back in the panes named in their
        // rows: court 9 in pane 1, up to court 16 in pane 8.
        for (int c = 9; c <= 16; ++c) {
            CourtBox* b = boxOfCourt(w, c);
            QVERIFY(b);
            QCOMPARE(b->parentWidget(), w->courtTabs[1]->pane(QString::number(c - 8)));
        }
        QCOMPARE(boxOfCourt(w, 12)->onCourtLabel->text(), QStringLiteral("Event 3 ON 12 Min"));
        QCOMPARE(boxOfCourt(w, 15)->nextLabel->text(), QStringLiteral("Event No 4 (NEXT)"));
    };
    // A file that is not there is no error and goes unmentioned; one that is there and cannot be
    // used is told.
    check(show(), kind != "missing");

    // An edit of the first tab, saved and built again: the file is not told
    // again.
    fx_->dialogs.clear();
    CourtsWindow* w = current();
    QTest::mouseClick(w->layoutButton, Qt::LeftButton);
    bringForward(0);
    rightClick(boxOfCourt(w, 3), &PaneMenu::emptyBoxAction);
    // Emptying a box rebuilds the window a little later from a timer, so the test waits for a
    // different window. The old one is then deleted on the next line, before current() is used
    // further.
    QTRY_VERIFY(current() != w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    leaveEditing(current());
    QVERIFY(!boxOfCourt(current(), 3));
    QVERIFY(fx_->dialogs.messages().empty());
    if (kind == "missing") {
        // The save has written the missing file, with the eight panes that the rows call for.
        QCOMPARE(LayoutFile::read(second).paneCount(), 8);
    } else if (kind == "file") {
        // Byte for byte the same, although the editing was saved: the tab's file is kept for
        // whoever can still mend it.
        QCOMPARE(fileBytes(second), before);
    } else if (kind == "folder") {
        QVERIFY(QFileInfo(second).isDir());
    }
    // Nothing under this neighbouring name may be left behind by the save.
    QVERIFY(!QFile::exists(second + QStringLiteral(".new")));
    QStringList rowsAfter;
    for (int r = 8; r < 16; ++r)
        rowsAfter << ef().text(r, EF::PaneName) + ef().text(r, EF::CourtNumber);
    // The edit touched court 3 in row 2, so none of the second tab's rows may have moved or
    // changed.
    QCOMPARE(rowsAfter, rowsBefore);
    QCOMPARE(ef().text(Rows::courtRow(ef(), 12), EF::OnCourtLine1), QStringLiteral("Ames"));
    // A new window in the same session meets the same file again and keeps quiet, since it was
    // told at the first showing. For the missing file there is nothing left to tell, as it has
    // been written by now.
    fx_->app->windows().unload(WinId::Courts);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check(show(), false);

    // Changed, and still bad: told once more.
    if (kind != "file")
        return;
    QFile f(second);
    // Opened for reading and writing because write-only would empty the file, and the content is
    // meant to stay as it was.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Only the time moves, 60 seconds on. That is enough for the file to count as changed, and
    // being still unreadable it is told again.
    QVERIFY(f.setFileTime(QFileInfo(second).lastModified().addSecs(60),
                          QFileDevice::FileModificationTime));
    f.close();
    fx_->app->windows().unload(WinId::Courts);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check(show(), true);
}

// The panes of a tab whose file could not be read are not split or removed:
// that would mean writing over the file.
void TestCourtsWindow::tabOfAnUnreadableFileCannotBeReshaped() {
    // Replaces the layout from init(): court 1 on the first tab, courts 9 and 10 on the second.
    layOutCourts(*fx_->app, {{{1}}, {{9}, {10}}});
    const QString second = LayoutFile::path(fx_->folder(), 1, "Corv");
    {
        // The inner block closes the file, which flushes it before its bytes are read back below.
        QFile f(second);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The division announces two children and one follows, so the file is refused as no
        // layout.
        f.write("corvane-courts-layout 2\nacross 1 1\npane 1\n");
    }
    const QByteArray before = fileBytes(second);
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    // The rows name panes 1 and 2 only, yet the tab comes up with four, which leaves panes 3 and 4
    // empty for the clicks below.
    QCOMPARE(w->courtTabs[1]->tree.paneCount(), 4);
    fx_->dialogs.clear();
    bringForward(1);
    rightClick(emptyPane(w, 1, "3"), &PaneMenu::splitVerticallyAction);
    rightClick(emptyPane(w, 1, "4"), &PaneMenu::removePaneAction);
    // One refusal for the split and one for the removal; the pane count below confirms that
    // neither took effect.
    QCOMPARE(fx_->dialogs.titles(), (QStringList{"Not Allowed", "Not Allowed"}));
    QVERIFY(fx_->dialogs.messages()[0].text.contains(QDir::toNativeSeparators(second)));
    QCOMPARE(w->courtTabs[1]->tree.paneCount(), 4);
    // A box put into one of its panes is kept by the rows alone.
    rightClick(emptyPane(w, 1, "3"), &PaneMenu::fillBoxAction);
    FillBoxPanel* fill = w->dialog->fillPanel;
    // The same steps as courtNumberEntry(), which cannot be used because it works on the third
    // tab.
    QTest::mouseClick(fill->swatches->swatches[3], Qt::LeftButton);
    QTest::mouseClick(fill->courtChoice, Qt::LeftButton);
    fill->courtNumberEdit->clear();
    QTest::keyClicks(fill->courtNumberEdit, "11");
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    leaveEditing(w);
    // Saving went through with a new box on this tab, and still the file has its old bytes.
    QCOMPARE(fileBytes(second), before);
    w = current();
    // The new box is found again through the pane name in its row, since the file says nothing of
    // it.
    QCOMPARE(boxOfCourt(w, 11)->parentWidget(), w->courtTabs[1]->pane("3"));
}

// A name holding a right-to-left override keeps it to itself: the other
// names of the box still read left to right.
void TestCourtsWindow::namesKeepTheirOwnDirection() {
    // U+202E turns the text after it right to left until it is closed or the paragraph ends.
    // Unclosed, it could reach past its own name.
    const QString turned = QString(QChar(0x202E)) + QStringLiteral("Ames");
    putOnCourt(*fx_->app, 3,
               {.event = 3, .side1 = turned, .partner1 = "Cox", .side2 = "Bell", .minutes = 1});
    CourtsWindow* w = show();
    QVERIFY(w);
    QLabel* players = boxOfCourt(w, 3)->onPlayersText;
    // The text as the label lays it out, a line to each name.
    QString text = players->text();
    // QTextLayout lays out a single paragraph and does not break at a newline; the line separator
    // is what makes it start a new line.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, players->font());
    QTextOption option;
    // The direction is set outright, so the layout does not guess it from the first letters of the
    // text.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    // No width is set, so a line ends only at a separator and each name gets a line of its own.
    // Creating the lines is all that is needed, hence the empty body.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QString& name : {QStringLiteral("Cox"), QStringLiteral("Bell")}) {
        const int at = static_cast<int>(text.indexOf(name));
        // Greater than 0 and not only found: the name with the override comes first, so the others
        // stand after it and could be affected.
        QVERIFY(at > 0);
        const QTextLine line = layout.lineForTextPosition(at);
        // Left to right: each letter stands right of the one before.
        for (int i = at; i + 1 < at + name.size(); ++i)
            QVERIFY2(line.cursorToX(i) < line.cursorToX(i + 1), qPrintable(name));
    }
    // The name itself must be shown unaltered, with its override still inside and not stripped
    // away.
    QVERIFY(players->text().contains(turned));
    QVERIFY(boxOfCourt(w, 3)->onPlayersText->toolTip().contains(QStringLiteral("  V  Bell")));
}

void TestCourtsWindow::tabCaptionsAndHiddenTab() {
    // Four cases side by side: an ordinary caption, a null one, the word that hides a tab, and the
    // same word in lower case.
    ef().set(0, EF::CourtTabName, QStringLiteral("Show Courts"));
    ef().set(1, EF::CourtTabName, QVariant());
    ef().set(2, EF::CourtTabName, QStringLiteral("Blank"));
    ef().set(3, EF::CourtTabName, QStringLiteral("blank"));
    CourtsWindow* w = show();
    QVERIFY(w);
    QCOMPARE(w->tabs->tabText(0), QStringLiteral("Show Courts"));
    QCOMPARE(w->tabs->tabText(1), QStringLiteral("Not Set"));
    QCOMPARE(ef().text(1, EF::CourtTabName), QStringLiteral("Not Set"));
    // Only the exact spelling hides a tab; the one named with a small b stays visible. The hidden
    // tab keeps its text, so the caption is not lost.
    QVERIFY(!w->tabs->isTabVisible(2));
    QCOMPARE(w->tabs->tabText(2), QStringLiteral("Blank"));
    QVERIFY(w->tabs->isTabVisible(3));
}

void TestCourtsWindow::minutesFollowTheFramesClock() {
    putOnCourt(*fx_->app, 3, {.event = 3, .side1 = "Ames", .side2 = "Bell", .minutes = 12});
    CourtsWindow* w = show();
    QVERIFY(w);
    CourtBox* b = boxOfCourt(w, 3);
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 12 Min"));
    // Two minutes of the frame's court clock, then the window's refresh.
    courtClockTick(ef());
    // Each tick adds a minute to the rows of courts with a match on, so two ticks take the row
    // from 12 to 14. The label still shows 12 because nothing has redrawn it yet.
    courtClockTick(ef());
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 12 Min"));
    // Calls the timer's handler directly instead of waiting half a minute for it.
    w->onRefreshTimeout();
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 14 Min"));
    QCOMPARE(b->onPlayersText->text(), QStringLiteral("Ames\nBell"));
    QVERIFY(w->refreshTimer.isActive());
    QVERIFY(fx_->dialogs.messages().empty());
    // A row without minutes is left alone by the refresh.
    ef().set(Rows::courtRow(ef(), 3), EF::OnCourtMinutes, QVariant());
    // With the minutes null there is nothing to write, so the label keeps its last text, 14
    // minutes, and is neither blanked nor set to 0.
    w->onRefreshTimeout();
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 14 Min"));
}

void TestCourtsWindow::refreshTellsARowWithoutABox() {
    CourtsWindow* w = show();
    QVERIFY(w);
    // A match on a row whose pane holds no box.
    ef().set(150, EF::OnCourtEvent, QStringLiteral("3"));
    // Row 150 lies far beyond the sixteen rows in use. The minutes are needed as well as the
    // event, because the refresh passes over rows without them and nothing would be told.
    ef().set(150, EF::OnCourtMinutes, 4);
    w->onRefreshTimeout();
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    // The message ends with the routine that found the row, which sets the timer's message apart
    // from the one told by the player window's bar.
    QVERIFY(shown[0].text.endsWith(QStringLiteral("\nCourts Timer1 Routine.")));
}

void TestCourtsWindow::barButtonWritesTheOnCourtLines() {
    addPlayers(*fx_->app, {{"Ames", "Al"}});
    PlayerWindow* p = loadWindows(*fx_);
    QVERIFY(p);
    // Set after the windows are loaded, so the text on the box comes from opening the courts by
    // the bar.
    putOnCourt(*fx_->app, 7, {.event = 3, .side1 = "Ames", .minutes = 7});
    ef().set(150, EF::OnCourtEvent, QStringLiteral("4"));
    // Drops whatever loading the windows may have said, so the count below covers the click alone.
    fx_->dialogs.clear();
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    CourtsWindow* w = current();
    QVERIFY(w && w->isVisible());
    QCOMPARE(boxOfCourt(w, 7)->onCourtLabel->text(), QStringLiteral("Event 3 ON 7 Min"));
    // The player window's bar tells the row without a box.
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QVERIFY(shown[0].text.endsWith(QStringLiteral("\nPlayer Command1 Click Routine.")));
    // The courts window's own button shows it again, without telling.
    fx_->dialogs.clear();
    QTest::mouseClick(w->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pressing the button for the window already in front must neither rebuild it nor report the
    // row without a box a second time.
    QCOMPARE(current(), w);
    QVERIFY(w->isVisible());
    QVERIFY(fx_->dialogs.messages().empty());
}

// Left by the bar and shown again, the window keeps its boxes while the
// layout stands, and shows what changed on the courts meanwhile; a layout
// changed meanwhile builds it anew.
void TestCourtsWindow::comingBackKeepsTheBoardWhileTheLayoutStands() {
    PlayerWindow* p = nullptr;
    // A QPointer becomes null when its object is deleted, which is how this test tells a window
    // that was kept from one that was replaced.
    QPointer<CourtsWindow> w = showByTheBar(p);
    QVERIFY(w);
    QPointer<CourtBox> seven = boxOfCourt(w, 7);
    QVERIFY(seven);
    QCOMPARE(seven->onCourtLabel->text(), QStringLiteral("No Event (ON)"));

    // To the player window: out of sight, its clock stopped.
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    // Any deletion that had been put off happens here. If leaving had scheduled one, w would be
    // null on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w && !w->isVisible());
    QVERIFY(!w->refreshTimer.isActive());

    // A match goes on court 7 and one is called next to court 9.
    putOnCourt(*fx_->app, 7, {.event = 3, .side1 = "Ames", .minutes = 7});
    callNext(*fx_->app, 9, {.event = 4, .side1 = "Bell"});
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(current(), w.data());
    QVERIFY(w->isVisible() && w->refreshTimer.isActive());
    // The very same box object as before, now with new text: coming back refreshed the board and
    // did not rebuild it.
    QCOMPARE(boxOfCourt(w, 7), seven.data());
    QCOMPARE(seven->onCourtLabel->text(), QStringLiteral("Event 3 ON 7 Min"));
    QVERIFY(seven->onPlayersText->text().contains(QStringLiteral("Ames")));
    QCOMPARE(boxOfCourt(w, 9)->nextLabel->text(), QStringLiteral("Event No 4 (NEXT)"));
    QVERIFY(boxOfCourt(w, 9)->nextPlayersText->text().contains(QStringLiteral("Bell")));
    QVERIFY(fx_->dialogs.messages().empty());

    // The match taken off again: the box says so.
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    {
        TransactionGuard tx(fx_->app->session.db);
        const int seventh = Rows::courtRow(ef(), 7);
        ef().set(seventh, EF::OnCourtEvent, QVariant());
        // The four lines of players are neighbouring columns, reached by adding 0 to 3 to the
        // first.
        for (int i = 0; i < 4; ++i)
            ef().set(seventh, EF::OnCourtLine1 + i, QVariant());
        tx.commit();
    }
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCOMPARE(current(), w.data());
    QCOMPARE(seven->onCourtLabel->text(), QStringLiteral("No Event (ON)"));
    QVERIFY(!seven->onPlayersText->isVisibleTo(seven));

    // The layout changed meanwhile (court 7's box shows court 17 now): a
    // new window, built from the rows.
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    {
        TransactionGuard tx(fx_->app->session.db);
        // Changing the court a row shows is a change of layout, unlike the matches before, and
        // must cost the window its place.
        ef().set(Rows::courtRow(ef(), 7), EF::CourtNumber, QStringLiteral("017"));
        tx.commit();
    }
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null shows that the old window was really deleted and not just hidden behind the new one.
    QVERIFY(!w);
    QVERIFY(current() && current()->isVisible());
    QVERIFY(!boxOfCourt(current(), 7));
    QVERIFY(boxOfCourt(current(), 17));
}

void TestCourtsWindow::comingBackShowsNewLabelColours() {
    PlayerWindow* p = loadWindows(*fx_);
    QVERIFY(p);
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QPointer<CourtsWindow> w = current();
    QVERIFY(w && w->isVisible());
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    // Stored while the window is out of sight: the boxes it keeps take them.
    CourtsSettings::AllLabelColours chosen = CourtsSettings::DesignLabelColours;
    // Each pair is text colour, then background, with blue in the high byte and red in the low
    // one: 0x00000080 is a dark red, QColor(0x80, 0, 0), and 0x0000FFFF is yellow.
    chosen[CourtsSettings::CourtLabel] = {0x00000080, 0x0000FFFF};
    // 0x00FFC0C0 has blue FF and green and red C0, so Qt sees it as QColor(0xC0, 0xC0, 0xFF).
    // Reading the bytes in the other order would give a pink instead, which is why an uneven value
    // is used.
    chosen[CourtsSettings::NextLabel] = {0x00008000, 0x00FFC0C0};
    {
        TransactionGuard tx(fx_->app->session.db);
        CourtsSettings::storeLabelColours(ef(), chosen);
        tx.commit();
    }
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(current(), w.data());
    // One court from the tab in front, and the first and last of the tab behind it, which was not
    // on view when the colours were stored.
    for (int c : {1, 9, 16}) {
        CourtBox* b = boxOfCourt(w, c);
        QVERIFY(b);
        QCOMPARE(b->courtLabel->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
        QCOMPARE(b->courtLabel->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0));
        QCOMPARE(b->nextLabel->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
        QCOMPARE(b->nextLabel->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
        // The players keep black on white.
        QCOMPARE(b->onPlayersText->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(b->onPlayersText->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

// A layout file rewritten by another program while the window was out of
// sight, to the same length and with its time put back: the window is built
// anew from it.
void TestCourtsWindow::comingBackAfterAnotherProgramRewroteAFile() {
    PlayerWindow* p = nullptr;
    QPointer<CourtsWindow> w = showByTheBar(p);
    QVERIFY(w);
    // Held by value, since the window that owns the tree is deleted before the comparison.
    const PaneTree before = w->courtTabs[1]->tree;
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    // Once back unchanged, kept.
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCOMPARE(current(), w.data());
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);

    const QString second = LayoutFile::path(fx_->folder(), 1, "Corv");
    // Read before the file is touched, to be put back afterwards.
    const QDateTime written = QFileInfo(second).lastModified();
    QByteArray bytes = fileBytes(second);
    const qsizetype at = bytes.indexOf("down ");
    QVERIFY(at >= 0);
    // Swaps the first size of the first division between 1 and 2, so that down 1 1 becomes down 2
    // 1. The layout differs but the length does not, and neither size nor time of the file gives
    // the change away.
    bytes[at + 5] = bytes[at + 5] == '1' ? '2' : '1';
    {
        QFile f(second);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    {
        // Opened a second time after the write has been closed, because writing would move the
        // time on again; reading and writing mode keeps the content.
        QFile f(second);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(current() && current()->isVisible());
    QVERIFY(!(current()->courtTabs[1]->tree == before));
    // The new window must show what the file now says, and not merely something other than before.
    QVERIFY(current()->courtTabs[1]->tree == LayoutFile::read(second));
    QVERIFY(fx_->dialogs.messages().empty());
}

// A tab out of sight at the load is made when it is brought forward; its
// boxes then look exactly as those of a tab made with the window.
void TestCourtsWindow::tabBroughtForwardLaterLooksAsOneMadeAtOnce() {
    // The members given are court, text, colour and whether there is a box at all. The second tab
    // mixes plain courts, a court with its own colour, a text box and one pane without a box:
    // seven panes, six boxes.
    layOutCourts(*fx_->app, {{{1}, {2}},
                             {{9},
                              {10},
                              {0, "", 0, false},
                              {12},
                              {13, "", 0xFFC0C0},
                              {14},
                              {0, "Referee's Desk", 0xC0C0FF}}});
    putOnCourt(*fx_->app, 12, {.event = 3, .side1 = "Ames", .side2 = "Bell", .minutes = 12});
    callNext(*fx_->app, 9,
             {.event = 4, .side1 = "Cole", .partner1 = "Cox", .side2 = "Dunn", .partner2 = "Day"});
    putOnCourt(*fx_->app, 14, {.event = 4, .side1 = "Eyre", .minutes = 3});
    // Events are processed first so that layout and fonts have settled. The looks are keyed by box
    // index, which stays the same over both windows because the rows do not change.
    auto looks = [&](CourtsWindow* w) {
        std::map<int, BoxLook> out;
        QCoreApplication::processEvents();
        for (const auto& [index, b] : w->courtTabs[1]->boxes())
            out[index] = lookOf(b);
        return out;
    };

    CourtsWindow* w = show();
    QVERIFY(w);
    QCOMPARE(w->tabs->currentIndex(), 0);
    QVERIFY(w->courtTabs[1]->waiting());
    // The tab exists and knows its layout, but no box widget has been made for it. Calling
    // boxOfCourt() before this point could spoil the check by asking the tab for its boxes.
    QVERIFY(w->courtTabs[1]->findChildren<CourtBox*>().isEmpty());
    bringForward(1);
    QVERIFY(!w->courtTabs[1]->waiting());
    const std::map<int, BoxLook> later = looks(w);
    QCOMPARE(later.size(), size_t(6));
    // Court 12 is the fourth pane, since the empty one before it counts as a pane though it has no
    // box.
    QCOMPARE(boxOfCourt(w, 12)->parentWidget(), w->courtTabs[1]->pane("4"));

    // The first tab hidden: the second is in front at the load, made then.
    fx_->app->windows().unload(WinId::Courts);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hiding the first tab by its caption is what makes the second one current from the start, so
    // its boxes are made along with the window.
    ef().set(0, EF::CourtTabName, QStringLiteral("Blank"));
    w = show();
    QVERIFY(w);
    QCOMPARE(w->tabs->currentIndex(), 1);
    const std::map<int, BoxLook> atOnce = looks(w);
    // Compared before the loop because at() throws when an index is not there.
    QCOMPARE(atOnce.size(), later.size());
    for (const auto& [index, look] : atOnce) {
        QVERIFY2(later.at(index).place == look.place, qPrintable(QString::number(index)));
        QCOMPARE(later.at(index).tips, look.tips);
        QVERIFY2(later.at(index).image == look.image, qPrintable(QString::number(index)));
    }
    QCOMPARE(boxOfCourt(w, 12)->onCourtLabel->text(), QStringLiteral("Event 3 ON 12 Min"));
    QVERIFY(fx_->dialogs.messages().empty());
}

// A window kept out of sight and shown again, with a tab never brought
// forward yet: what was called to that tab's courts meanwhile, and the
// minutes since, show when it is.
void TestCourtsWindow::tabNotShownYetShowsWhatHappenedOnItsCourts() {
    PlayerWindow* p = nullptr;
    QPointer<CourtsWindow> w = showByTheBar(p);
    QVERIFY(w);
    // The precondition of the whole test: if the tab were made at the load, the checks below would
    // prove nothing about late building.
    QVERIFY(w->courtTabs[1]->waiting());
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    putOnCourt(*fx_->app, 12, {.event = 3, .side1 = "Ames", .minutes = 7});
    callNext(*fx_->app, 15, {.event = 4, .side1 = "Bell"});
    QTest::mouseClick(p->navBar->button(WinId::Courts), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(current(), w.data());
    // The player window's bar tells no row without a box.
    QVERIFY(fx_->dialogs.messages().empty());
    // One minute on the clock while the tab is still unmade, so court 12 goes from 7 to 8 in its
    // row alone.
    courtClockTick(ef());
    w->onRefreshTimeout();
    QVERIFY(fx_->dialogs.messages().empty());
    // Neither coming back nor the refresh may have made the tab in passing; it is still waiting,
    // and its matches were not reported as rows without a box.
    QVERIFY(w->courtTabs[1]->waiting());

    bringForward(1);
    // Box 12 is court 12 here because all sixteen panes hold a box. Its place is pane 4 of the
    // second tab, 12 - 8.
    CourtBox* twelve = w->courtTabs[1]->builtBox(12);
    QVERIFY(twelve && twelve->isVisible());
    QCOMPARE(twelve->parentWidget(), w->courtTabs[1]->pane("4"));
    QCOMPARE(twelve->onCourtLabel->text(), QStringLiteral("Event 3 ON 8 Min"));
    QVERIFY(twelve->onPlayersText->text().contains(QStringLiteral("Ames")));
    CourtBox* fifteen = w->courtTabs[1]->builtBox(15);
    QVERIFY(fifteen);
    QCOMPARE(fifteen->nextLabel->text(), QStringLiteral("Event No 4 (NEXT)"));
    QVERIFY(fifteen->nextPlayersText->text().contains(QStringLiteral("Bell")));
    // The first tab's boxes are those made at the load.
    QCOMPARE(w->box(3), w->courtTabs[0]->builtBox(3));
    QVERIFY(w->box(3));
}

// Each match's players keep their room when hidden: every line of a court
// box stands where it stands in a box whose players each have a widget of
// their own room, shown or hidden, as the players come and go.
void TestCourtsWindow::courtBoxLinesStandInTheirRooms() {
    // Side by side in a window, sized as their panes size them.
    QWidget window;
    // Wide enough for both side by side at the largest size tried: the second stands at 650 and is
    // 600 wide, which ends at 1250 of 1300.
    window.resize(1300, 460);
    CourtBox box(5, CourtBox::Shows::Status);
    box.setParent(&window);
    CourtStatus status;
    status.court = QStringLiteral("Court    5");
    status.onCourt = QStringLiteral("Event 3 ON 12 Min");
    status.onPlayers = QStringLiteral("Ames\nBell");
    status.next = QStringLiteral("Event No 4 (NEXT)");
    status.nextPlayers = QStringLiteral("Cole\nCox\nDunn\nDay");
    box.showStatus(status, CourtsSettings::DesignLabelColours);

    // The same lines, each match's players in a room of their own.
    QFrame rooms(&window);
    // Together with the margins and spacing below, this must match the frame and layout of the
    // court box itself, or every line is off by the difference.
    rooms.setFrameShape(QFrame::Panel);
    rooms.setFrameShadow(QFrame::Raised);
    rooms.setLineWidth(2);
    auto* layout = new QVBoxLayout(&rooms);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    std::vector<std::pair<QLabel*, QLabel*>> lines; // the box's, the rooms'
    // For each line, the widget whose rectangle stands for its room: a holder of its own for the
    // players, the label itself for the others.
    std::vector<QWidget*> roomOf;
    for (QLabel* l : {box.courtLabel, box.onCourtLabel, box.onPlayersText, box.nextLabel,
                      box.nextPlayersText}) {
        auto* same = new QLabel;
        same->setAlignment(l->alignment());
        lines.emplace_back(l, same);
        // The holder is never hidden and takes a stretch of 1, so it keeps its share of the height
        // when the label inside it is hidden. That is the behaviour the court box is measured
        // against.
        if (l == box.onPlayersText || l == box.nextPlayersText) {
            auto* room = new QWidget;
            auto* inRoom = new QVBoxLayout(room);
            inRoom->setContentsMargins(0, 0, 0, 0);
            inRoom->addWidget(same);
            layout->addWidget(room, 1);
            roomOf.push_back(room);
        } else {
            layout->addWidget(same);
            roomOf.push_back(same);
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString onPlayers = status.onPlayers;
    const QString nextPlayers = status.nextPlayers;
    for (const QSize& size : {QSize(300, 240), QSize(600, 420), QSize(170, 120)}) {
        // A mask of two bits: 1 shows the players on court, 2 the next ones. It runs 3, 2, 1, 0,
        // so both, only the next, only those on court, then none.
        for (int shown = 3; shown >= 0; --shown) {
            status.onPlayers = shown & 1 ? onPlayers : QString();
            status.nextPlayers = shown & 2 ? nextPlayers : QString();
            box.showStatus(status, CourtsSettings::DesignLabelColours);
            box.setGeometry(QRect(QPoint(0, 0), size));
            rooms.setGeometry(QRect(QPoint(650, 0), size));
            QCoreApplication::processEvents();
            for (auto& [l, same] : lines) {
                // The fonts are copied because the box picks them to suit its size, and a
                // different font would give a label another height.
                same->setFont(l->font());
                same->setText(l->text());
                same->setVisible(!l->isHidden());
            }
            // Settled: each room's layout, then the box's.
            for (int settle = 0; settle < 3; ++settle)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto& [l, same] = lines[i];
                QCOMPARE(l->isHidden(), same->isHidden());
                // A hidden label has no dependable geometry, so its holder is measured instead.
                const QWidget* room = same->isHidden() ? roomOf[i] : same;
                // The line's room: the line, or a room of its own.
                const QWidget* place = l->parentWidget() == &box ? l : l->parentWidget();
                // Both rectangles are taken relative to their own frame, so the offset of 650
                // between the two drops out.
                QCOMPARE(QRect(place->mapTo(&box, QPoint()), place->size()),
                         QRect(room->mapTo(&rooms, QPoint()), room->size()));
            }
        }
    }
}

void TestCourtsWindow::courtBoxGivenACaptionLater() {
    CourtBox box(5, CourtBox::Shows::Status);
    box.resize(300, 240);
    CourtStatus status;
    status.court = QStringLiteral("Court    5");
    status.onCourt = QStringLiteral("No Event (ON)");
    status.next = QStringLiteral("No Event (NEXT)");
    box.showStatus(status, CourtsSettings::DesignLabelColours);
    box.show();
    QVERIFY(box.caption().isEmpty());
    // An empty caption on a court shows nothing.
    box.setCaption(QString());
    // The label may not exist yet, or may exist and be hidden; either is right as long as nothing
    // shows.
    QVERIFY(!box.captionLabel || !box.captionLabel->isVisibleTo(&box));
    box.setCaption(QStringLiteral("Referee's Desk"));
    QVERIFY(box.captionLabel);
    QCOMPARE(box.caption(), QStringLiteral("Referee's Desk"));
    QVERIFY(box.captionLabel->isVisibleTo(&box));
    // Above the court number, in the court number's bold lettering.
    QCOMPARE(box.layout()->indexOf(box.captionLabel), 0);
    QCOMPARE(box.captionLabel->font(), box.courtLabel->font());
    QVERIFY(box.captionLabel->font().bold());
    // Emptied again, the caption label is hidden but kept, so captionLabel can still be read on
    // the next line.
    box.setCaption(QString());
    QVERIFY(!box.captionLabel->isVisibleTo(&box));
    QVERIFY(box.caption().isEmpty());
}

void TestCourtsWindow::courtBoxFrameIsARaisedPanel_data() {
    // Sizes from an ordinary box down to ones hardly larger than the frame, where the lines of the
    // frame meet or overlap.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a court") << QSize(300, 240) << true;
    QTest::newRow("a court of the board of a disabled window") << QSize(300, 240) << false;
    QTest::newRow("the smallest box that draws its own frame") << QSize(2, 4) << true;
    QTest::newRow("a narrow one") << QSize(5, 60) << true;
    QTest::newRow("a flat one") << QSize(60, 5) << false;
    QTest::newRow("too small for its frame") << QSize(1, 3) << true;
}

// A box draws its frame itself: the pixels of a raised panel two pixels
// wide, as a frame of that shape draws them.
void TestCourtsWindow::courtBoxFrameIsARaisedPanel() {
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    // Held by a window, so that no window's least size holds them back.
    QWidget holder;
    // Made on the heap with holder as parent, which deletes both when the test ends. The
    // references only allow the dot notation below.
    auto& box = *new CourtBox(7, CourtBox::Shows::Caption, 0xC0FFC0, &holder);
    auto& panel = *new QFrame(&holder);
    panel.setFrameShape(QFrame::Panel);
    panel.setFrameShadow(QFrame::Raised);
    panel.setLineWidth(2);
    // The frame's light and dark edges come from the palette, so the plain frame must have the
    // box's own.
    panel.setPalette(box.palette());
    // Makes the plain frame paint its background; otherwise the inside of the two images would
    // differ and hide what the frame does.
    panel.setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&panel)}) {
        w->setEnabled(enabled);
        // Without this the least size wanted by the box's contents would hold back the resize to 2
        // by 4 or 1 by 3.
        w->setMinimumSize(0, 0);
        w->resize(size);
    }
    // The sizes are checked first, so that two equal images of some other size cannot pass for the
    // case that was meant.
    QCOMPARE(box.size(), size);
    QCOMPARE(panel.size(), size);
    QCOMPARE(box.grab().toImage(), panel.grab().toImage());
}

void TestCourtsWindow::editingModeAndBack() {
    addPlayers(*fx_->app, {{"Ames", "Al"}});
    PlayerWindow* p = loadWindows(*fx_);
    QVERIFY(p);
    CourtsWindow* w = show();
    QVERIFY(w);
    // Removed so that its return at the end can only be the work of the save.
    QFile::remove(LayoutFile::path(fx_->folder(), 3, "Corv"));
    QTest::mouseClick(w->layoutButton, Qt::LeftButton);
    QVERIFY(w->isEditing());
    // In a button's text a doubled ampersand is how Qt shows a single one; alone it would mark a
    // shortcut key.
    QCOMPARE(w->layoutButton->text(), QStringLiteral("Save && Exit"));
    QCOMPARE(w->layoutButton->toolTip(), QStringLiteral("Save the setup to file"));
    QVERIFY(!w->navBar->buttons[0]->isVisibleTo(w));
    QVERIFY(!w->navBar->lines[4]->isVisibleTo(w));
    for (QWidget* c : std::initializer_list<QWidget*>{w->tabNamesButton, w->coloursButton,
                                                      w->barWidthSlider, w->barWidthCaption})
        QVERIFY(c->isVisibleTo(w));
    QVERIFY(w->courtTabs[0]->splitters().front()->handle(1)->isEnabled());
    QCOMPARE(w->courtTabs[0]->pane("1")->parentWidget()->toolTip(),
             QStringLiteral("Right click to display popup menu"));
    // While the courts are being edited, the list in the other window is switched off; leaving the
    // editing must switch it on again, as checked below.
    QVERIFY(!p->search->typeAheadList->isEnabled());
    // "Save & Exit": the files written, the window built again.
    leaveEditing(w);
    CourtsWindow* again = current();
    QVERIFY(again && again != w);
    QVERIFY(!again->isEditing());
    QCOMPARE(again->layoutButton->text(), QStringLiteral("Set Court Layout"));
    QVERIFY(again->navBar->buttons[0]->isVisibleTo(again));
    // The file of the fourth tab, which was not touched in the editing: saving writes all the tabs
    // that lack a file, not only the changed one.
    QVERIFY(QFile::exists(LayoutFile::path(fx_->folder(), 3, "Corv")));
    QVERIFY(p->search->typeAheadList->isEnabled());
    QCOMPARE(boxOfCourt(again, 16)->courtLabel->text(), QStringLiteral("Court    16"));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestCourtsWindow::menuOffersByWhatWasClicked_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("offered");
    const QStringList emptyPane = {"Split Hoizontally", "Split Vertically", "Remove Partition",
                                   "Fill Box with Court Number or Other"};
    QTest::newRow("empty pane of a tab of several") << 0 << emptyPane;
    // The last pane of a tab cannot be removed, so that item is not among the enabled ones.
    QTest::newRow("empty pane of a tab of one")
        << 1
        << QStringList{"Split Hoizontally", "Split Vertically",
                       "Fill Box with Court Number or Other"};
    QTest::newRow("a box") << 2 << QStringList{"Delete Fill Box"};
    QTest::newRow("a court number") << 3 << QStringList{"Delete Fill Box"};
    // An empty list here stands for no menu at all, as the comparison with raised_ makes certain.
    QTest::newRow("an on-court label") << 4 << QStringList{};
    QTest::newRow("the players") << 5 << QStringList{};
}

void TestCourtsWindow::menuOffersByWhatWasClicked() {
    QFETCH(int, target);
    QFETCH(QStringList, offered);
    // The first tab offers a box and an empty pane, and the third is left to its default of a
    // single pane, which gives the case without a removal.
    layOutCourts(*fx_->app, {{{1}, {0, "", 0, false}}, {{2}}, {}});
    // The match makes the players' label visible, so that there is something to click.
    putOnCourt(*fx_->app, 1, {.event = 3, .side1 = "Ames"});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    CourtBox* b = boxOfCourt(w, 1);
    QWidget* targets[] = {emptyPane(w, 0, "2"), emptyPane(w, 2, "1"), b,
                          b->courtLabel,        b->onCourtLabel,      b->onPlayersText};
    // The single pane is on the third tab; all the other targets are on the first, which is in
    // front already.
    if (target == 1)
        bringForward(2);
    rightClick(targets[target], nullptr);
    QCOMPARE(raised_, !offered.isEmpty());
    QCOMPARE(offered_, offered);
}

void TestCourtsWindow::nothingOutsideTheEditing() {
    CourtsWindow* w = show();
    QVERIFY(w);
    layOutCourts(*fx_->app, sixteenCourts());
    rightClick(boxOfCourt(w, 2), nullptr);
    bringForward(2);
    rightClick(w->courtTabs[2]->pane("1"), nullptr);
    QVERIFY(!raised_);
    // Into the editing now, where right clicks would raise the menu, so that the left clicks below
    // are tested where it matters.
    QTest::mouseClick(w->layoutButton, Qt::LeftButton);
    // A left click raises nothing either.
    w->paneMenu->popup = [this](PaneMenu&, QPoint) -> QAction* {
        raised_ = true;
        return nullptr;
    };
    QTest::mouseClick(w->courtTabs[2]->pane("1"), Qt::LeftButton);
    bringForward(0);
    QTest::mouseClick(boxOfCourt(w, 2), Qt::LeftButton);
    QVERIFY(!raised_);
}

void TestCourtsWindow::splitKeepsEachMatchOnItsCourt() {
    // An empty pane takes no row: court 1 is in row 0, court 2 in row 1 although its pane is 3,
    // and court 10 in row 2.
    layOutCourts(*fx_->app, {{{1}, {0, "", 0, false}, {2}}, {{10}}});
    putOnCourt(*fx_->app, 2, {.event = 3, .side1 = "Ames", .side2 = "Bell", .minutes = 9});
    callNext(*fx_->app, 10, {.event = 4, .side1 = "Cole", .side2 = "Dunn"});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QCOMPARE(Rows::courtRow(ef(), 2), 1);
    // The empty pane before court 2 split in two.
    rightClick(emptyPane(w, 0, "2"), &PaneMenu::splitHorizontallyAction);
    // The panes are numbered again in order after the split, so court 2's pane goes from 3 to 4.
    QCOMPARE(w->courtTabs[0]->tree.namesInOrder(), QStringList({"1", "2", "3", "4"}));
    // The box index for each pane in order, with 0 for an empty one: box 1, the two halves of the
    // split pane, then box 2.
    QCOMPARE(w->courtTabs[0]->tree.boxes(), (std::vector<int>{1, 0, 0, 2}));
    // Court 2 and court 10 keep their rows and their matches; court 2's row
    // names its pane anew, and the rows and the files agree at once.
    QCOMPARE(Rows::courtRow(ef(), 2), 1);
    QCOMPARE(ef().text(1, EF::PaneName), QStringLiteral("4"));
    QCOMPARE(ef().text(1, EF::OnCourtLine1), QStringLiteral("Ames"));
    QCOMPARE(ef().toInt(1, EF::OnCourtMinutes), 9);
    QCOMPARE(Rows::courtRow(ef(), 10), 2);
    QCOMPARE(ef().text(2, EF::NextCourtLine1), QStringLiteral("Cole"));
    const LayoutFile::Contents first =
        LayoutFile::readContents(LayoutFile::path(fx_->folder(), 0, "Corv"));
    QCOMPARE(first.tree.paneCount(), 4);
    // The file carries a key made from its tab's rows. That it equals the key of the present rows
    // shows that both were written at the split and do not wait for the end of the editing.
    QCOMPARE(first.rowsKey, LayoutRows::key(ef(), 0));
    leaveEditing(w);
    w = current();
    CourtBox* b = boxOfCourt(w, 2);
    QCOMPARE(b->onCourtLabel->text(), QStringLiteral("Event 3 ON 9 Min"));
    QCOMPARE(b->onPlayersText->text(), QStringLiteral("Ames\nBell"));
    QCOMPARE(boxOfCourt(w, 10)->nextLabel->text(), QStringLiteral("Event No 4 (NEXT)"));
    QCOMPARE(b->parentWidget(), w->courtTabs[0]->pane("4"));
}

void TestCourtsWindow::removePaneOfTheTabClicked() {
    // The pane to go is the first of the second tab, so both courts behind it have to move up by
    // one name.
    layOutCourts(*fx_->app, {{{1}, {0, "", 0, false}}, {{0, "", 0, false}, {2}, {3}}});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    // The tab changed by the keyboard: the pane command acts on the tab
    // clicked.
    w->tabs->setCurrentIndex(0);
    QTest::keyClick(w->tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w->tabs->currentIndex(), 1);
    rightClick(emptyPane(w, 1, "1"), &PaneMenu::removePaneAction);
    // Three panes less one; the first tab, which was current before the key press, keeps its two.
    QCOMPARE(w->courtTabs[1]->tree.paneCount(), 2);
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), 2);
    // The rows themselves stay where they are, court 2 in row 1 and court 3 in row 2; only the
    // pane names in them change.
    QCOMPARE(Rows::courtRow(ef(), 2), 1);
    QCOMPARE(Rows::courtRow(ef(), 3), 2);
    QCOMPARE(ef().text(1, EF::PaneName), QStringLiteral("1"));
    QCOMPARE(ef().text(2, EF::PaneName), QStringLiteral("2"));
}

void TestCourtsWindow::paneLimit_data() {
    QTest::addColumn<int>("panes");
    QTest::addColumn<bool>("refused");
    // 195 panes on the first tab and 4 single ones make 199, so one split reaches exactly 200.
    QTest::newRow("199: accepted") << 199 << false;
    // One more split would make 201, which is refused.
    QTest::newRow("200: refused") << 200 << true;
}

void TestCourtsWindow::paneLimit() {
    QFETCH(int, panes);
    QFETCH(bool, refused);
    // Tab 0 takes what the four other tabs' single panes leave.
    std::vector<CourtPane> many(size_t(panes - 4), CourtPane{0, "", 0, false});
    layOutCourts(*fx_->app, {many});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QCOMPARE(w->paneCount(), panes);
    bringForward(3);
    rightClick(emptyPane(w, 3, "1"), &PaneMenu::splitVerticallyAction);
    // A split turns one pane into two, so the total grows by one when accepted and is unchanged
    // when refused.
    QCOMPARE(w->paneCount(), refused ? panes : panes + 1);
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(refused ? 1 : 0));
    if (refused) {
        QCOMPARE(shown[0].title, QStringLiteral("To Many Splits"));
        QCOMPARE(shown[0].text,
                 QStringLiteral("Cannot have more than a total of 200 panes in combined tabes.\n"
                                "The last one will be deleted.\n"
                                "Delete panes from any tab (eg. rooms 21 to 40), then insert new "
                                "panes."));
    }
    // In the tab that was clicked, the last pane is still 1 after a refusal and is 2 after a
    // split.
    QCOMPARE(w->courtTabs[3]->tree.namesInOrder().last(), QString::number(refused ? 1 : 2));
}

void TestCourtsWindow::fillACourtBox() {
    // Two boxes and an empty pane between them, so the new box's index, row and pane are three
    // different numbers and cannot be mixed up unnoticed.
    layOutCourts(*fx_->app, {{{1}, {0, "", 0, false}, {5}}});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    rightClick(emptyPane(w, 0, "2"), &PaneMenu::fillBoxAction);
    LayoutEditDialog* d = w->dialog;
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Status Items to Display"));
    // The dialog holds the whole window back until it is answered.
    QVERIFY(!w->isEnabled());
    QVERIFY(!w->tabNamesButton->isEnabled());
    FillBoxPanel* fill = d->fillPanel;
    // There is no OK before a colour is chosen; the swatches are the first step of two.
    QVERIFY(!fill->isOkShown());
    QVERIFY(fill->selectColourCaption->isVisible());
    // The new box takes the next index and the pane clicked.
    CourtBox* b = w->newBox;
    // Boxes 1 and 2 exist, so the new one is 3 although it stands in pane 2: indexes follow the
    // order of making, not of place.
    QCOMPARE(b->index(), 3);
    QCOMPARE(b->parentWidget(), w->courtTabs[0]->pane("2"));
    QTest::mouseClick(fill->swatches->swatches[18], Qt::LeftButton);
    // The box takes the colour at once, before OK. In this byte order 0x00FFFF is full green and
    // red, that is yellow.
    QCOMPARE(b->backColour(), qint64(0x00FFFF));
    QVERIFY(fill->isOkShown());
    QVERIFY(!fill->swatches->isVisible());
    // The second step opens on the choice for other text, so a court has to be chosen expressly.
    QVERIFY(fill->otherChoice->isChecked());
    QVERIFY(fill->boxTextEdit->isVisible());
    QTest::mouseClick(fill->courtChoice, Qt::LeftButton);
    QVERIFY(fill->courtNumberEdit->isVisible());
    QVERIFY(!fill->boxTextEdit->isVisible());
    fill->courtNumberEdit->clear();
    QTest::keyClicks(fill->courtNumberEdit, "7");
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(w->isEnabled());
    QVERIFY(w->isEditing());
    QVERIFY(w->tabNamesButton->isEnabled());
    // The court is padded to three digits in the tag, where boxOfCourt() reads it, and likewise in
    // the row.
    QCOMPARE(b->tag, QStringLiteral("NEW007Blank"));
    // The first free row keeps it.
    QCOMPARE(b->row, 2);
    QCOMPARE(ef().text(2, EF::CourtNumber), QStringLiteral("007"));
    QCOMPARE(ef().toInt(2, EF::CourtBoxIndex), 3);
    QCOMPARE(ef().text(2, EF::PaneName), QStringLiteral("2"));
    QCOMPARE(ef().text(2, EF::CourtBoxBackColor), QString::number(0x00FFFF));
    // Until the editing ends the box shows its colour and its court's
    // number, not yet the court's matches.
    QVERIFY(!b->hasStatus());
    QVERIFY(b->captionLabel && b->captionLabel->isVisible());
    QCOMPARE(b->caption(), QStringLiteral("Court    7"));
    // A box built at the load keeps its status and shows no caption over it.
    CourtBox* loaded = boxOfCourt(w, 1);
    QVERIFY(loaded && loaded->hasStatus());
    QVERIFY(loaded->caption().isEmpty());
    leaveEditing(w);
    // After the save the box is built from its row like any other and shows the court's status
    // instead of the plain caption.
    CourtBox* built = boxOfCourt(current(), 7);
    QVERIFY(built);
    QCOMPARE(built->courtLabel->text(), QStringLiteral("Court    7"));
}

void TestCourtsWindow::fillATextBoxWithEnter() {
    layOutCourts(*fx_->app, {{{1}, {0, "", 0, false}}});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    rightClick(emptyPane(w, 0, "2"), &PaneMenu::fillBoxAction);
    FillBoxPanel* fill = w->dialog->fillPanel;
    // Enter in the first step does nothing (Escape takes the box out again).
    QTest::keyClick(w->dialog, Qt::Key_Return);
    QVERIFY(w->dialog && w->dialog->isVisible());
    // The colour opens the second step, and with it the text field that the keys below go to.
    QTest::mouseClick(fill->swatches->swatches[0], Qt::LeftButton);
    QTest::keyClicks(fill->boxTextEdit, "Referee's Desk");
    QTest::keyClick(fill->boxTextEdit, Qt::Key_Return);
    // Enter in the text field answers OK, and the window lets go of its dialog.
    QVERIFY(!w->dialog);
    // The number kept for a box without a court; it is why boxOfCourt() passes over 000.
    QCOMPARE(ef().text(1, EF::CourtNumber), QStringLiteral("000"));
    QCOMPARE(ef().text(1, EF::CourtBoxText), QStringLiteral("Referee's Desk"));
    QCOMPARE(w->newBox->caption(), QStringLiteral("Referee's Desk"));
    leaveEditing(w);
    // Looked up by index, since a box of text has no court to be found by.
    CourtBox* b = current()->box(2);
    QVERIFY(b && !b->hasStatus());
    QCOMPARE(b->caption(), QStringLiteral("Referee's Desk"));
}

void TestCourtsWindow::courtNumberChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("left");
    QTest::newRow("a first 0") << "0" << 1 << "";
    // 1 and 10 are accepted on the way; the third digit makes 101, which is refused, and the whole
    // entry is cleared.
    QTest::newRow("101 at the third digit") << "101" << 1 << "";
    QTest::newRow("a letter") << "x" << 1 << "";
    // One message and an empty field mean that the refusal comes with the last key. Had the point
    // been refused and the field cleared there, the 5 typed after it would remain.
    QTest::newRow("a fraction") << "2.5" << 1 << "";
    // The upper end of the range is itself allowed.
    QTest::newRow("100") << "100" << 0 << "100";
}

void TestCourtsWindow::courtNumberChecks() {
    QFETCH(QString, typed);
    QFETCH(int, messages);
    QFETCH(QString, left);
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    FillBoxPanel* fill = courtNumberEntry(w);
    // The keys arrive one by one, so the check runs on each state of the field and not just on the
    // finished number.
    QTest::keyClicks(fill->courtNumberEdit, typed);
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(int(shown.size()), messages);
    if (messages) {
        QCOMPARE(shown[0].title, QStringLiteral("Invalid Number"));
        QCOMPARE(shown[0].text, QStringLiteral("You must enter a number between 1 and 100,\n"
                                               "which corresponds to the tennis court number."));
    }
    QCOMPARE(fill->courtNumberEdit->text(), left);
    // OK with an empty number is refused the same way; the dialog stays.
    fx_->dialogs.clear();
    fill->courtNumberEdit->clear();
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList({"Invalid Number"}));
    QVERIFY(w->dialog);
}

void TestCourtsWindow::courtShownTwiceIsRefused() {
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    FillBoxPanel* fill = courtNumberEntry(w);
    // Court 12 is on the second tab while the new box is on the third, so the search for a double
    // has to cover all the tabs.
    QTest::keyClicks(fill->courtNumberEdit, "12");
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Not Allowed"));
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Court 12 is already shown")));
    QVERIFY(w->dialog);
    // The refusal must leave court 12 with its old row, 12 - 1 = 11.
    QCOMPARE(Rows::courtRow(ef(), 12), 11);
    // The dialog stayed open, so the same box can be given a court that is free.
    fill->courtNumberEdit->clear();
    QTest::keyClicks(fill->courtNumberEdit, "17");
    QTest::mouseClick(fill->okButton, Qt::LeftButton);
    QVERIFY(!w->dialog);
    // Rows 0 to 15 are taken by the sixteen courts, so the new one gets row 16.
    QCOMPARE(Rows::courtRow(ef(), 17), 16);
}

void TestCourtsWindow::emptyBoxRebuildsInEditing() {
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    bringForward(1);
    rightClick(boxOfCourt(w, 10), &PaneMenu::emptyBoxAction);
    // The box is gone from the old window at once; the window itself is replaced only when the
    // timer fires.
    QVERIFY(!boxOfCourt(w, 10));
    QVERIFY(w->emptyBoxTimer.isActive());
    QTRY_VERIFY(current() != w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CourtsWindow* again = current();
    // Unlike a save, this rebuild returns to the editing, so the user can go on with the next
    // pane.
    QVERIFY(again->isEditing());
    QVERIFY(!boxOfCourt(again, 10));
    // Court 10 was in the second pane of this tab, position 1 counting from 0; 0 there means an
    // empty pane.
    QCOMPARE(again->courtTabs[1]->tree.boxes()[1], 0);
    QCOMPARE(ef().text(9, EF::PaneUsed), QStringLiteral("0"));
    // -1 is the answer for a court that no row shows.
    QCOMPARE(Rows::courtRow(ef(), 10), -1);
    // Court 11 stays in row 10: the freed row 9 is marked unused and the later rows do not move
    // up.
    QCOMPARE(Rows::courtRow(ef(), 11), 10);
    QVERIFY(fx_->dialogs.messages().empty());
}

// Court 10, or court 101 of edited or foreign data in its place.
void TestCourtsWindow::courtWithAMatchKeepsItsBox_data() {
    QTest::addColumn<int>("court");
    QTest::newRow("court 10") << 10;
    QTest::newRow("court 101") << 101;
}

void TestCourtsWindow::courtWithAMatchKeepsItsBox() {
    QFETCH(int, court);
    // Rewrites the row of court 10, so the pane and the box are the same in both cases and only
    // the number differs. The dialog would not accept 101, but the table can hold it.
    if (court != 10)
        ef().set(Rows::courtRow(ef(), 10), EF::CourtNumber, QString::number(court));
    putOnCourt(*fx_->app, court, {.event = 3, .side1 = "Ames"});
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    bringForward(1);
    rightClick(boxOfCourt(w, court), &PaneMenu::emptyBoxAction);
    QCOMPARE(fx_->dialogs.titles(), QStringList({"Not Allowed"}));
    QVERIFY(fx_->dialogs.messages()[0].text.startsWith(QStringLiteral("Court %1 ").arg(court)));
    QVERIFY(boxOfCourt(w, court));
    // No timer means no rebuild is on its way either, so the refusal had no late effect.
    QVERIFY(!w->emptyBoxTimer.isActive());
    leaveEditing(w);
    // The match must also outlive the save, not just the refused command.
    QCOMPARE(ef().text(Rows::courtRow(ef(), court), EF::OnCourtLine1), QStringLiteral("Ames"));
    QVERIFY(boxOfCourt(current(), court));
}

// The window closed while its layout is edited: the player window's search
// list, disabled for the editing, works again.
void TestCourtsWindow::closingWhileEditingEnablesTheSearchList() {
    addPlayers(*fx_->app, {{"Ames", "Al"}});
    PlayerWindow* p = loadWindows(*fx_);
    QVERIFY(p);
    // Two ways out of the editing without saving: closing the window, and unloading it from
    // outside.
    for (bool unloaded : {false, true}) {
        CourtsWindow* w = enterEditing();
        QVERIFY(w && w->isEditing());
        QVERIFY(!p->search->typeAheadList->isEnabled());
        if (unloaded) {
            fx_->app->windows().unload(WinId::Courts);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // A closed window may live on hidden, so it is unloaded below before the next round.
            // In the second round that unload finds the window already gone and must do no harm.
            QVERIFY(w->close());
        }
        QVERIFY(p->search->typeAheadList->isEnabled());
        fx_->app->windows().unload(WinId::Courts);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p->search->typeAheadList->isEnabled());
    }
}

void TestCourtsWindow::tabNamesDialog() {
    ef().set(2, EF::CourtTabName, QStringLiteral("Blank"));
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QTest::mouseClick(w->tabNamesButton, Qt::LeftButton);
    LayoutEditDialog* d = w->dialog;
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Tab Names"));
    QVERIFY(d->tabNamesPanel->isVisible() && !d->fillPanel->isVisible());
    // While one dialog is open, the button for the other cannot be pressed.
    QVERIFY(!w->coloursButton->isEnabled());
    TabNamesPanel* names = d->tabNamesPanel;
    QCOMPARE(names->nameEdits[2]->text(), QStringLiteral("Blank"));
    retype(names->nameEdits[0], QStringLiteral("Courts 1 to 8"));
    // An emptied name is not stored as empty: it comes back as Not Set, both on the tab and in the
    // row.
    retype(names->nameEdits[1], QString());
    // The hidden tab is shown again by a new name while the next one is hidden by taking the word
    // Blank.
    retype(names->nameEdits[2], QStringLiteral("Juniors"));
    retype(names->nameEdits[3], QStringLiteral("Blank"));
    QTest::mouseClick(names->okButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CourtsWindow* again = current();
    QVERIFY(again && again != w);
    // OK in this dialog stores the names and ends the editing too, so no separate save is needed.
    QVERIFY(!again->isEditing());
    QVERIFY(again->isEnabled());
    QCOMPARE(again->tabs->tabText(0), QStringLiteral("Courts 1 to 8"));
    QCOMPARE(again->tabs->tabText(1), QStringLiteral("Not Set"));
    QVERIFY(again->tabs->isTabVisible(2));
    QVERIFY(!again->tabs->isTabVisible(3));
    QCOMPARE(ef().text(0, EF::CourtTabName), QStringLiteral("Courts 1 to 8"));
    QCOMPARE(ef().text(1, EF::CourtTabName), QStringLiteral("Not Set"));
}

void TestCourtsWindow::tabNamesKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Enter answers OK") << int(Qt::Key_Return) << true;
    QTest::newRow("the keypad's Enter answers OK") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape answers Cancel") << int(Qt::Key_Escape) << false;
}

// The director types a name of 17 characters into the first box and ends
// with a key: the box held the name to 16; Enter stores it as OK does,
// Escape drops it as Cancel does; either closes the box and the editing.
void TestCourtsWindow::tabNamesKeys() {
    QFETCH(int, key);
    QFETCH(bool, stored);
    // A known name to fall back on, so that Escape can be seen to leave it untouched.
    ef().set(0, EF::CourtTabName, QStringLiteral("Outside"));
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QTest::mouseClick(w->tabNamesButton, Qt::LeftButton);
    // Becomes null when the dialog is deleted, so the check after the key press does not touch a
    // dead object.
    const QPointer<LayoutEditDialog> d = w->dialog;
    QVERIFY(d && d->isVisible());
    QLineEdit* first = d->tabNamesPanel->nameEdits[0];
    retype(first, QStringLiteral("Show Courts 1-10X"));
    // The last character, X, is the seventeenth and is dropped while typing; what stays in the
    // field is exactly what Enter stores.
    QCOMPARE(first->text(), QStringLiteral("Show Courts 1-10"));
    QTest::keyClick(first, static_cast<Qt::Key>(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QVERIFY(fx_->dialogs.messages().empty());
    const QString name = stored ? QStringLiteral("Show Courts 1-10") : QStringLiteral("Outside");
    QCOMPARE(ef().text(0, EF::CourtTabName), name);
    CourtsWindow* again = current();
    QVERIFY(again && again != w);
    QVERIFY(!again->isEditing() && again->isEnabled());
    QCOMPARE(again->tabs->tabText(0), name);
}

void TestCourtsWindow::coloursDialog() {
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QTest::mouseClick(w->coloursButton, Qt::LeftButton);
    IndicatorColoursPanel* c = w->dialog->coloursPanel;
    QCOMPARE(w->dialog->windowTitle(), QStringLiteral("Set the Color of Indicators"));
    // A swatch before any button changes nothing.
    QTest::mouseClick(c->swatches->swatches[12], Qt::LeftButton);
    // No indicator was selected yet, so the colour had nowhere to go.
    QCOMPARE(c->chosenColours(), CourtsSettings::DesignLabelColours);
    QTest::mouseClick(c->foregroundButtons[1], Qt::LeftButton);
    QTest::mouseClick(c->swatches->swatches[12], Qt::LeftButton);
    QTest::mouseClick(c->backgroundButtons[2], Qt::LeftButton);
    QTest::mouseClick(c->swatches->swatches[16], Qt::LeftButton);
    // A second swatch while the same button is active replaces the colour just chosen; only this
    // last one is stored.
    QTest::mouseClick(c->swatches->swatches[19], Qt::LeftButton);
    QCOMPARE(c->samples[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(c->okButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Label colours are kept one kind to a row: row 1 for the on-court label and row 2 for the
    // next one, as the boxes confirm below. 0xFF is red, since red is in the low byte.
    QCOMPARE(ef().toInt(1, EF::LabelForeColor), 0xFF);
    QCOMPARE(ef().toInt(2, EF::LabelBackColor), 0xC0FFC0);
    CourtsWindow* again = current();
    QVERIFY(again != w && !again->isEditing());
    // Courts from both tabs, so that the colours are seen to reach the tab behind too.
    for (int court : {1, 9, 16}) {
        CourtBox* b = boxOfCourt(again, court);
        QCOMPARE(b->onCourtLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(b->nextLabel->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    }
}

void TestCourtsWindow::coloursCancelledStoreNothing() {
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QTest::mouseClick(w->coloursButton, Qt::LeftButton);
    IndicatorColoursPanel* c = w->dialog->coloursPanel;
    QTest::mouseClick(c->foregroundButtons[0], Qt::LeftButton);
    QTest::mouseClick(c->swatches->swatches[12], Qt::LeftButton);
    QTest::mouseClick(c->cancelButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The design value was not overwritten. 0x80000001 is 2,147,483,649, more than a 32-bit int
    // can hold, so it is read as a number and compared in 64 bits.
    QCOMPARE(qint64(ef().toNumber(0, EF::LabelForeColor)), qint64(0x80000001));
    CourtsWindow* again = current();
    // Cancel ends the editing and rebuilds the window just as OK does; the stored colours are the
    // only difference.
    QVERIFY(again != w && !again->isEditing() && again->isEnabled());
}

void TestCourtsWindow::coloursKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Enter answers OK") << int(Qt::Key_Return) << true;
    QTest::newRow("the keypad's Enter answers OK") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape answers Cancel") << int(Qt::Key_Escape) << false;
}

// The director picks a colour and ends with a key: Enter stores it as OK
// does, Escape drops it as Cancel does; either closes the box and the
// editing.
void TestCourtsWindow::coloursKeys() {
    QFETCH(int, key);
    QFETCH(bool, stored);
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QTest::mouseClick(w->coloursButton, Qt::LeftButton);
    const QPointer<LayoutEditDialog> d = w->dialog;
    QVERIFY(d && d->isVisible());
    IndicatorColoursPanel* c = d->coloursPanel;
    QTest::mouseClick(c->foregroundButtons[1], Qt::LeftButton);
    QTest::mouseClick(c->swatches->swatches[12], Qt::LeftButton);
    // The key goes to the colour button that was just used, not to OK, so Enter has to work from
    // there as well.
    QTest::keyClick(c->foregroundButtons[1], static_cast<Qt::Key>(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QVERIFY(fx_->dialogs.messages().empty());
    // For Escape it is enough that the chosen red did not arrive; the value that stays is checked
    // by the test of the Cancel button.
    if (stored)
        QCOMPARE(ef().toInt(1, EF::LabelForeColor), 0xFF);
    else
        QVERIFY(ef().toInt(1, EF::LabelForeColor) != 0xFF);
    CourtsWindow* again = current();
    QVERIFY(again && again != w);
    QVERIFY(!again->isEditing() && again->isEnabled());
}

void TestCourtsWindow::barWidthSlider() {
    CourtsWindow* w = enterEditing();
    QVERIFY(w);
    QCOMPARE(w->barWidthSlider->value(), 5);
    QTest::keyClick(w->barWidthSlider, Qt::Key_PageUp);
    const int width = w->barWidthSlider->value();
    // Asks only for a larger value, so the size of a page step can change without breaking the
    // test.
    QVERIFY(width > 5);
    for (CourtTab* tab : w->courtTabs)
        for (QSplitter* s : tab->splitters())
            QCOMPARE(s->handleWidth(), width);
    // Stored as soon as the slider moves, before the editing is saved.
    QCOMPARE(ef().toInt(Rows::Settings, EF::SplitterBarWidth), width);
    leaveEditing(w);
    QCOMPARE(current()->barWidthSlider->value(), width);
    // Built again, every tab's bars, those of tabs made later too, have
    // the width and cannot be dragged.
    for (CourtTab* tab : current()->courtTabs)
        for (QSplitter* s : tab->splitters()) {
            QCOMPARE(s->handleWidth(), width);
            // The hint about the right click belongs to the editing and must not remain on the
            // bars afterwards.
            QVERIFY(s->toolTip().isEmpty());
            // From 1, since handle 0 is the one that Qt keeps hidden.
            for (int i = 1; i < s->count(); ++i)
                QVERIFY(!s->handle(i)->isEnabled());
        }
}

void TestCourtsWindow::layoutFollowsTheOpenDatabase() {
    addPlayers(*fx_->app, {{"Ames", "Al"}});
    PlayerWindow* p = loadWindows(*fx_);
    QVERIFY(p);
    // The window must be open when the database changes, so that its removal can be observed.
    QVERIFY(show());
    // A copy of the tournament under another name, laid out otherwise.
    QTemporaryDir other;
    // A folder of its own, because layout files lie beside their database and take its name; the
    // copy finds none there at first.
    const QString copy = QDir(other.path()).filePath("Spring.mdb");
    QVERIFY(QFile::copy(fx_->dbPath(), copy));
    // Queued as the answer to the file dialog that openOtherDatabase() raises.
    fx_->dialogs.files.push_back(copy);
    openOtherDatabase(*fx_->app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old window showed the other database's layout, so the switch does away with it and the
    // next showing starts afresh.
    QVERIFY(!current());
    QCOMPARE(fx_->app->session.baseName, QStringLiteral("Spring"));
    // Writes into the database now open, so the first file and its layout files stay as they were.
    layOutCourts(*fx_->app, {{{21}, {22}}});
    fx_->dialogs.clear();
    CourtsWindow* w = show();
    QVERIFY(w);
    QVERIFY(fx_->dialogs.messages().empty());
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), 2);
    QVERIFY(boxOfCourt(w, 22));
    QVERIFY(!boxOfCourt(w, 3));
    // The files follow the name of the open database: s0-Spring.slf, next to the copy.
    QVERIFY(QFile::exists(QDir(other.path()).filePath("s0-Spring.slf")));
    // Back to the default file: its own layout again.
    returnToDefaultDatabase(*fx_->app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = show();
    QVERIFY(w);
    // Eight panes and court 3 again, not the two panes of the copy: neither layout has leaked into
    // the other.
    QCOMPARE(w->courtTabs[0]->tree.paneCount(), 8);
    QVERIFY(boxOfCourt(w, 3));
}

// Supplies the program's entry point for this test class. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header; without the
// include the class would fail to link.
CORVANE_TEST_MAIN(TestCourtsWindow)
#include "tst_courtswindow.moc"
