/*
 * Drives the set-up window through its own widgets, with the player window loaded beside it, and
 * checks what reaches the entry-fees table, the database file, the parsed settings, the boxes and
 * the recorded dialogs. Each test builds its own Fixture, writes into the session's table whatever
 * the load has to find, and only then calls start(), which loads the windows and sets player_.
 * After that it types, clicks or chooses, and compares the places that must agree. Tests that
 * count dialogs clear the record after start(), because loading a file without players reports "No
 * Entries" by itself.
 */
#include "platform/Cell.h"
#include "platform/Dates.h"
#include "shell/NavBar.h"
#include "shell/StartupSteps.h"
#include "support/TestSupport.h"
#include "tournament/setup/NameLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/PrintOptionsPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace TestSupport;

// The set-up window: its load and defaults, the event definitions, the
// grade list, the state and country lists, club details, days, courts,
// options and the player-list style.
class TestSetupWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs the test once
    // per row that it adds. The two names must be changed together, or the test runs without its
    // rows and QFETCH finds no data.
    void loadGivesDefaultsToUnreadableSettings_data();
    void loadGivesDefaultsToUnreadableSettings();
    void loadShowsStoredSettings();
    void optionBoxesShowWhatTheProgramFollows_data();
    void optionBoxesShowWhatTheProgramFollows();
    void eventSelectorRows_data();
    void eventSelectorRows();
    void loadRepairsRowZeroOfNameLists();
    void loadTwiceFillsEachListOnce();
    void handlersWaitForTheLoadingToEnd();
    void aFillBehindLeavesTheWindowInFrontListening();

    void eventDefinitions_data();
    void eventDefinitions();
    void clearingTheNameKeepsItsFirstLetter();
    void showingAnUnfilledEventWritesItsDefaults();
    void showingAnEventKeepsItsDrawType_data();
    void showingAnEventKeepsItsDrawType();
    void drawTypeChangeRecomputesEveryFlag();
    void gradeChangeRebuildsThePlayersGradeList();
    void cutOffDateChangesTheAgeShown();

    void addedNameTakesTheLowestFreeRow();
    void addingToAFullListIsRefused();
    void deletingTheNoneEntryIsRefused();
    void deletingANameResetsItsPlayers();
    void cancelAndEmptyAddStoreNothing();

    void clubDetailsAreWrittenAtEveryKeystroke();
    void numberOfEventsIsStoredWhenEntered_data();
    void numberOfEventsIsStoredWhenEntered();
    void twoDigitNumberOfEventsTypedOverTheStoredOne();
    void impossibleDatesAreRefused_data();
    void impossibleDatesAreRefused();
    void numberOfCourts_data();
    void numberOfCourts();
    void emptyCourtsBoxGetsItsNumberBackWhenLeft();
    void numberOfDays_data();
    void numberOfDays();
    void typedNumbersAreStoredAsNumbers_data();
    void typedNumbersAreStoredAsNumbers();
    void aBoxEnteredUnchangedWritesNothing_data();
    void aBoxEnteredUnchangedWritesNothing();
    void optionClickRewritesEveryOptionRow();
    void timedCheckInFollowsItsOption();
    void listStyleIsStoredAndShown();
    void labelOptionsAreStored();

    void tabsNeverGiveTheKeyboardToAClearingButton_data();
    void tabsNeverGiveTheKeyboardToAClearingButton();

private:
    SetupWindow* start(Fixture& fx);
    // Set by start() and null before it, so a test may use it only after its check of the window
    // that start() returned. It points at the player window loaded for the current test's Fixture.
    PlayerWindow* player_ = nullptr;
};

// Qt Test calls this after each test function and after each data row. The Fixture is a local of
// the test body and is already gone by then, so the pointer is dropped here to keep one row from
// starting with the window of the row before.
void TestSetupWindow::cleanup() {
    player_ = nullptr;
}

// Loads the windows over the fixture, keeps the player window in player_ and returns the set-up
// window, or null when either is not there. Failure is passed back as null because QVERIFY only
// leaves the function it stands in; used here it would not end the calling test. Callers therefore
// check the result before touching a panel. Cells that the load should read must be set before
// this call.
SetupWindow* TestSetupWindow::start(Fixture& fx) {
    player_ = loadWindows(fx);
    if (!player_)
        return nullptr;
    SetupWindow* s = setupWindow(*fx.app);
    // One fixed size gives the layout the same room in each test, whatever size the window would
    // take by itself.
    if (s)
        s->resize(1400, 760);
    return s;
}

// ---------------------------------------------------------------------------
// Loading

// An option box is ticked exactly when the program follows its option: any
// number but 0 (a fraction too); the opening writes 0 over what is no number.
void TestSetupWindow::optionBoxesShowWhatTheProgramFollows_data() {
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("\"1\"") << QVariant("1") << true;
    QTest::newRow("-1") << QVariant(-1) << true;
    QTest::newRow("2") << QVariant(2) << true;
    // Cut down to an integer, 0.4 would become 0 and leave the box unticked. This row tells a
    // comparison with zero apart from a conversion to int.
    QTest::newRow("a fraction") << QVariant(0.4) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("\"0\"") << QVariant("0") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("not a number") << QVariant("yes") << false;
}

void TestSetupWindow::optionBoxesShowWhatTheProgramFollows() {
    QFETCH(QVariant, flag);
    QFETCH(bool, ticked);
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    // Even options take the flag under test, and the odd ones alternate between 1 and 0: option 1
    // gets 1, option 3 gets 0, option 5 gets 1. With neighbours holding known and differing
    // values, a box filled from the wrong row shows up, which it would not if all rows held the
    // same flag.
    for (int k = 0; k < OptionsPanel::LoadedOptions; ++k)
        ef.set(Rows::optionRow(k), EF::OptionFlag,
               k % 2 == 0 ? flag : QVariant(k % 4 == 1 ? 1 : 0));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    const TournamentSettings& settings = fx.app->session.settings();
    for (int k = 0; k < OptionsPanel::LoadedOptions; ++k) {
        const bool box = s->optionsPanel->optionBoxes[static_cast<size_t>(k)]->isChecked();
        QCOMPARE(box, k % 2 == 0 ? ticked : k % 4 == 1);
        // The box and the parsed settings must give the same answer for each option, since the
        // first is what the director sees and the second is what the program acts on.
        QCOMPARE(box, settings.allowed(k));
    }
}

void TestSetupWindow::loadGivesDefaultsToUnreadableSettings_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << QStringLiteral("abc");
}

void TestSetupWindow::loadGivesDefaultsToUnreadableSettings() {
    QFETCH(QString, stored);
    Fixture fx;
    // This is a reference to the session's own table, not a copy, so the same name serves to plant
    // values before start() and to read afterwards what the windows wrote.
    Table& ef = fx.app->session.entryFees();
    // Each pair is a row and a field of the entry-fees table. Field 31 holds a different setting
    // in each of its rows here, so the row is as much a part of the address as the field, and a
    // repair that went by the field alone would mix up the days and the label options.
    const std::pair<int, int> cells[] = {
        {0, EF::NumberOfEvents},         {0, EF::NumberOfCourts},
        {Rows::NumberOfDaysRow, 31},     {Rows::LabelsFontSizeRow, 31},
        {Rows::LabelsAddCountryRow, 31}, {Rows::LabelsAddLogoRow, 31},
        {0, EF::EventsListFontSize},     {0, EF::SplashAutoClose},
    };
    for (const auto& [row, field] : cells)
        ef.set(row, field, stored);
    // Row 0 of the state list is emptied as well; the load has to put the "--------" entry there,
    // which is checked further down in both the cell and the club's list.
    ef.set(0, EF::StateListName, QStringLiteral(""));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // The defaults are not all zero: one event, 10 courts and 3 days, with 0 for the others. They
    // hold for both data rows, so an empty cell and a cell with letters must end up alike.
    const std::tuple<int, int, int> expected[] = {
        {0, EF::NumberOfEvents, 1},         {0, EF::NumberOfCourts, 10},
        {Rows::NumberOfDaysRow, 31, 3},     {Rows::LabelsFontSizeRow, 31, 0},
        {Rows::LabelsAddCountryRow, 31, 0}, {Rows::LabelsAddLogoRow, 31, 0},
        {0, EF::EventsListFontSize, 0},     {0, EF::SplashAutoClose, 0},
    };
    // Each default is looked for twice, in the table and in the file, because a default shown only
    // in memory would leave the unreadable value on disk to be met again at the next opening. In
    // the file the column is named after the field number, so field 31 is read from "Field31".
    for (const auto& [row, field, value] : expected) {
        QCOMPARE(ef.text(row, field), QString::number(value));
        QCOMPARE(
            fileCell(fx.dbPath(), "EntryFees", "RowPos", row, QStringLiteral("Field%1").arg(field))
                .toInt(),
            value);
    }
    QCOMPARE(s->eventsPanel->numberOfEventsEdit->text(), QStringLiteral("1"));
    QCOMPARE(items(s->eventsPanel->eventSelector), QStringList{"1"});
    QCOMPARE(s->eventsPanel->numberOfCourtsEdit->text(), QStringLiteral("10"));
    QCOMPARE(fx.app->session.settings().courtCount(), 10);
    QCOMPARE(s->eventsPanel->numberOfDaysEdit->text(), QStringLiteral("3"));
    // The cell holds a position in the list and not a size: position 0 shows "6" here, and
    // position 4 shows "10" in loadShowsStoredSettings.
    QCOMPARE(s->labelsPreview->fontSizeList->currentText(), QStringLiteral("6"));
    QCOMPARE(s->eventsListPreview->options->fontSizeList->currentText(), QStringLiteral("6"));
    QVERIFY(!s->databasePanel->labelsAddCountryBox->isChecked());
    QVERIFY(!s->databasePanel->labelsAddLogoBox->isChecked());
    QVERIFY(!player_->startup->autoCloseBox->isChecked());
    QCOMPARE(ef.text(0, EF::StateListName), QStringLiteral("--------"));
    QCOMPARE(s->clubPanel->clubStateList->itemText(0), QStringLiteral("--------"));
    // Nothing is reported, and the first event is shown once loading ends.
    QCOMPARE(fx.dialogs.titles(), QStringList{"No Entries"});
    QVERIFY(!fx.app->shared.loading);
    QCOMPARE(s->eventsPanel->eventNameEdit->text(), QStringLiteral("New Event"));
}

void TestSetupWindow::loadShowsStoredSettings() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::ClubName, QStringLiteral("Riverside TC"));
    ef.set(0, EF::ClubEmail, QStringLiteral("desk@riverside"));
    ef.set(0, EF::StartDate, QStringLiteral("3/01/2027"));
    ef.set(1, EF::StateListName, QStringLiteral("Victoria"));
    ef.set(2, EF::StateListName, QStringLiteral("Queensland"));
    ef.set(0, EF::ClubStateName, QStringLiteral("Queensland"));
    ef.set(0, EF::ClubCountryName, QStringLiteral("Atlantis")); // no longer in the list
    // Three kinds of flag are planted: 1 and -1 both have to tick their box, 0 has to leave it
    // clear. Option 0 is not written by the test and is expected clear too.
    ef.set(Rows::optionRow(1), EF::OptionFlag, 1);
    ef.set(Rows::optionRow(4), EF::OptionFlag, -1);
    ef.set(Rows::optionRow(5), EF::OptionFlag, 0);
    ef.set(0, EF::SplashAutoClose, 1);
    ef.set(Rows::LabelsAddLogoRow, EF::LabelsAddLogo, 1);
    ef.set(Rows::LabelsFontSizeRow, EF::LabelsFontSize, 4);
    ef.set(0, EF::LogoFileName, QStringLiteral("crest.gif"));
    // The files have to be in the folder before the windows load, as the logo list is filled from
    // it. Of the three, the list is expected to take the .bmp and the .gif and to pass over the
    // .txt, which gives the count of 2 below. Their contents do not matter, so they are left
    // empty.
    for (const char* name : {"banner.bmp", "crest.gif", "notes.txt"}) {
        QFile f(QDir(fx.folder()).filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(s->clubPanel->clubNameEdit->text(), QStringLiteral("Riverside TC"));
    QCOMPARE(s->clubPanel->emailEdit->text(), QStringLiteral("desk@riverside"));
    QCOMPARE(s->eventsPanel->startDateEdit->text(), QStringLiteral("3/01/2027"));
    QCOMPARE(items(s->clubPanel->clubStateList),
             (QStringList{"--------", "Victoria", "Queensland"}));
    QCOMPARE(s->clubPanel->clubStateList->currentText(), QStringLiteral("Queensland"));
    // A stored name that the list no longer holds selects nothing, so the index is -1. The cell
    // must still say "Atlantis" afterwards: opening the window may not replace the club's country
    // with whatever the list happens to offer.
    QCOMPARE(s->clubPanel->clubCountryList->currentIndex(), -1);
    QCOMPARE(ef.text(0, EF::ClubCountryName), QStringLiteral("Atlantis"));
    QVERIFY(!s->optionsPanel->optionBoxes[0]->isChecked());
    QVERIFY(s->optionsPanel->optionBoxes[1]->isChecked());
    QVERIFY(s->optionsPanel->optionBoxes[4]->isChecked());
    QVERIFY(!s->optionsPanel->optionBoxes[5]->isChecked());
    QVERIFY(player_->startup->autoCloseBox->isChecked());
    QVERIFY(s->databasePanel->labelsAddLogoBox->isChecked());
    QCOMPARE(s->labelsPreview->fontSizeList->currentText(), QStringLiteral("10"));
    QCOMPARE(s->clubPanel->logoList->count(), 2);
    QCOMPARE(s->clubPanel->logoList->currentItem()->text(), QStringLiteral("crest.gif"));
    QCOMPARE(fx.app->session.settings().logoFile(), QStringLiteral("crest.gif"));
    QCOMPARE(s->databasePanel->databaseInUseLabel->text(),
             QStringLiteral("Database in use is -  ") + fx.dbPath());
    // isVisibleTo() answers whether a widget would show once the given window does, so these
    // checks hold whether or not the window is on the screen.
    QVERIFY(!s->navBar->lines[0]->isVisibleTo(s));
    QVERIFY(s->navBar->lines[5]->isVisibleTo(s));
    // Showing the stored values wrote nothing back that differs.
    QCOMPARE(ef.text(0, EF::ClubName), QStringLiteral("Riverside TC"));
    QCOMPARE(ef.text(0, EF::LogoFileName), QStringLiteral("crest.gif"));
}

void TestSetupWindow::eventSelectorRows_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("rowsShown");
    // rowsShown is how far the list drops down: as many rows as there are events, up to 10. So 12
    // events give 12 entries with 10 visible, and 5 events give 5 and 5.
    QTest::newRow("12") << QVariant(12) << 12 << 10;
    QTest::newRow("5") << QVariant(5) << 5 << 5;
    QTest::newRow("40") << QVariant(QStringLiteral("40")) << 40 << 10;
    // The fraction is cut off and not rounded: "2.5" gives two events, and two rows are visible.
    QTest::newRow("2.5 as typed") << QVariant(QStringLiteral("2.5")) << 2 << 2;
    // 40 is still taken as it stands, while 50 is treated like a value that cannot be read and
    // falls back to the default of one event.
    QTest::newRow("50 is unreadable") << QVariant(50) << 1 << 1;
}

void TestSetupWindow::eventSelectorRows() {
    QFETCH(QVariant, stored);
    QFETCH(int, events);
    QFETCH(int, rowsShown);
    Fixture fx;
    fx.app->session.entryFees().set(0, EF::NumberOfEvents, stored);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(s->eventsPanel->eventSelector->count(), events);
    // Entries are numbered from 1 while positions count from 0, so event 12 is at position 11.
    // Checking the last entry's text proves the numbering as well as the count.
    QCOMPARE(s->eventsPanel->eventSelector->itemText(events - 1), QString::number(events));
    QCOMPARE(s->eventsPanel->eventSelector->currentIndex(), 0);
    QCOMPARE(s->eventsPanel->eventSelector->maxVisibleItems(), rowsShown);
    QCOMPARE(fx.app->session.settings().eventCount(), events);
}

// A real name found in row 0 is moved and not lost. Rows 1, 2, 3 and 5 are taken, so "Fiji" goes
// to row 4, the lowest free one, and row 0 gets the "--------" entry. The list then reads in row
// order, which puts Fiji between Oman and Laos.
void TestSetupWindow::loadRepairsRowZeroOfNameLists() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::CountryListName, QStringLiteral("Fiji"));
    ef.set(1, EF::CountryListName, QStringLiteral("Chile"));
    ef.set(2, EF::CountryListName, QStringLiteral("Peru"));
    ef.set(3, EF::CountryListName, QStringLiteral("Oman"));
    ef.set(5, EF::CountryListName, QStringLiteral("Laos"));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(ef.text(0, EF::CountryListName), QStringLiteral("--------"));
    QCOMPARE(ef.text(4, EF::CountryListName), QStringLiteral("Fiji"));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 4, "Field28").toString(),
             QStringLiteral("Fiji"));
    QCOMPARE(items(s->clubPanel->clubCountryList),
             (QStringList{"--------", "Chile", "Peru", "Oman", "Fiji", "Laos"}));
}

// start() has filled the lists once, and the two further calls fill them again. Each list must be
// emptied before it is filled: without that, the 5 event types would be 15 after the third fill.
void TestSetupWindow::loadTwiceFillsEachListOnce() {
    Fixture fx;
    fx.app->session.entryFees().set(0, EF::NumberOfEvents, 7);
    fx.app->session.entryFees().set(1, EF::StateListName, QStringLiteral("Tasmania"));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    s->fillFromDatabase();
    s->fillFromDatabase();
    QCOMPARE(s->eventsPanel->eventTypeList->count(), 5);
    QCOMPARE(s->eventsPanel->roundFormatList->count(), 10);
    QCOMPARE(s->eventsPanel->drawTypeList->count(), 2);
    QCOMPARE(s->eventsPanel->eventSelector->count(), 7);
    QCOMPARE(items(s->clubPanel->clubStateList), (QStringList{"--------", "Tasmania"}));
    QCOMPARE(s->eventsListPreview->options->fontSizeList->count(), 6);
}

void TestSetupWindow::handlersWaitForTheLoadingToEnd() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    Table& ef = fx.app->session.entryFees();
    // The boxes are filled while the window's own loading flag is raised, so
    // their handlers keep still; it is lowered once the fill has ended.
    std::vector<bool> loadingWhenFilled;
    // Each change of the box's text notes whether the window was loading at that moment. The
    // connection is made after start(), so only the second fill is recorded.
    connect(s->eventsPanel->startDateEdit, &QLineEdit::textChanged, s,
            [&loadingWhenFilled, s] { loadingWhenFilled.push_back(s->loading()); });
    // The new date has to differ from the one shown, because QLineEdit emits textChanged only when
    // the text really changes; with the same date the record would stay empty.
    ef.set(0, EF::StartDate, QStringLiteral("8/08/2027"));
    s->fillFromDatabase();
    // std::all_of is true for an empty range, so without this line the next check would pass even
    // if the box had never been filled.
    QVERIFY(!loadingWhenFilled.empty());
    QVERIFY(std::all_of(loadingWhenFilled.begin(), loadingWhenFilled.end(),
                        [](bool loading) { return loading; }));
    QVERIFY(!s->loading());
    QVERIFY(!fx.app->shared.loading);
    QCOMPARE(s->eventsPanel->eventNameEdit->text(), QStringLiteral("New Event"));
    // Typing after the fill shows that the handlers listen again. The name goes to row 1 because
    // event 1 is the one shown when a load ends.
    retype(s->eventsPanel->eventNameEdit, QStringLiteral("Late"));
    QCOMPARE(ef.text(1, EF::EventName), QStringLiteral("Late"));
}

// The set-up window filled again behind the player window (as when it is
// made behind it, or the file changed): what the director types into the
// player window in front right after is stored, the set-up's loading being
// its own.
void TestSetupWindow::aFillBehindLeavesTheWindowInFrontListening() {
    Fixture fx;
    addPlayers(*fx.app, {{"Reed", "Ann", "", 1, 0, {}}});
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // Brings the player window to the front as if the director came from the set-up window. The
    // order matters: the second fill must happen while the player window is the one in use.
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    s->fillFromDatabase();
    retype(player_->details->detailEdits[Detail::Surname], QStringLiteral("Reid"));
    // The edit counts only if it reached the player's record. Had the fill left a flag raised that
    // the player window also heeds, the box would show "Reid" and the record would still say
    // "Reed".
    QCOMPARE(fx.app->session.players().text(player_->shownRow(), PD::PlayersSurnameName),
             QStringLiteral("Reid"));
}

// ---------------------------------------------------------------------------
// Event definitions

void TestSetupWindow::eventDefinitions_data() {
    // "box" is a key into the map in eventDefinitions and also decides how the text is entered.
    // "stored" and "shown" are separate because they can differ: a half-typed fee shows "12.50"
    // over a stored "0", and a refused entry brings back the value kept. "message" is the title of
    // the one dialog expected, or empty for none.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // Event 1 is the event on show after the load, so what is typed into the panel's boxes must
    // land in its row.
    const int ev = Rows::eventRow(1);
    QTest::newRow("fee 12.50") << "fee"
                               << "12.50" << ev << int(EF::EventFee) << "12.50" << QString()
                               << "12.50";
    // The fee is stored when its typing ends, never half-typed.
    QTest::newRow("fee while typing")
        << "fee typing"
        << "12.50" << ev << int(EF::EventFee) << "0" << QString() << "12.50";
    // Nothing to store: the box shows the fee kept.
    QTest::newRow("fee point alone") << "fee"
                                     << "." << ev << int(EF::EventFee) << "0" << QString() << "0";
    QTest::newRow("fee cleared") << "fee"
                                 << "" << ev << int(EF::EventFee) << "0" << QString() << "0";
    // Refused whole, not at its first letter: the fee kept shows again.
    QTest::newRow("fee letters") << "fee"
                                 << "7b" << ev << int(EF::EventFee) << "0"
                                 << "Not a Valid Fee"
                                 << "0";
    QTest::newRow("minutes 45") << "matchMinutes"
                                << "45" << ev << int(EF::EventMatchMinutes) << "45" << QString()
                                << "45";
    // The minutes are stored whole, 12 for "12.5", while the box goes on showing what was typed.
    // This is a case where the cell and the box rightly differ.
    QTest::newRow("minutes 12.5") << "matchMinutes"
                                  << "12.5" << ev << int(EF::EventMatchMinutes) << "12" << QString()
                                  << "12.5";
    // Zero minutes is an accepted value and not read as an empty box; only the row with 181 below
    // goes past what is allowed.
    QTest::newRow("minutes 0") << "matchMinutes"
                               << "0" << ev << int(EF::EventMatchMinutes) << "0" << QString()
                               << "0";
    QTest::newRow("minutes 181") << "matchMinutes"
                                 << "181" << ev << int(EF::EventMatchMinutes) << "30"
                                 << "Not Possible"
                                 << "30";
    QTest::newRow("minutes letters") << "matchMinutes"
                                     << "q" << ev << int(EF::EventMatchMinutes) << "30"
                                     << "Not Possible"
                                     << "30";
    // A date is stored only when its typing ends.
    QTest::newRow("cut-off date while typing")
        << "ageCutOffDate"
        << "15/03" << ev << int(EF::EventAgeDate) << "2/02/2012" << QString() << "15/03";
    // The name and the grade are stored as they are typed, so these rows expect the new text in
    // the cell without the typing being ended.
    QTest::newRow("name") << "name"
                          << "Open Singles" << ev << int(EF::EventName) << "Open Singles"
                          << QString() << "Open Singles";
    QTest::newRow("grade") << "grade"
                           << "B Grade" << ev << int(EF::EventGrade) << "B Grade" << QString()
                           << "B Grade";
}

void TestSetupWindow::eventDefinitions() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // The load has already reported "No Entries", as the fixture has no players here. Without this
    // line that title would be counted with the row's own message.
    fx.dialogs.clear();
    // Two keys lead to the fee box on purpose: "fee" ends the typing and expects the value stored,
    // "fee typing" leaves it unfinished and expects the old value kept.
    const std::map<QString, QLineEdit*> boxes = {
        {"fee", s->eventsPanel->eventFeeEdit},
        {"fee typing", s->eventsPanel->eventFeeEdit},
        {"matchMinutes", s->eventsPanel->matchMinutesEdit},
        {"ageCutOffDate", s->eventsPanel->ageCutOffDateEdit},
        {"name", s->eventsPanel->eventNameEdit},
        {"grade", s->eventsPanel->eventGradeEdit}};
    // The minutes and the fee are stored when their typing ends.
    if (box == QLatin1String("matchMinutes") || box == QLatin1String("fee"))
        enter(boxes.at(box), typed);
    else
        retype(boxes.at(box), typed);
    const Table& ef = fx.app->session.entryFees();
    QCOMPARE(ef.text(row, field), stored);
    // The file is read as well as the table, so an edit that only changed the memory would not
    // pass.
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", row, QStringLiteral("Field%1").arg(field))
                 .toString(),
             stored);
    QCOMPARE(fx.dialogs.titles(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(boxes.at(box)->text(), shown);
}

// Each Backspace stores the shorter name until nothing is left: "Ope", "Op", "O". The empty text
// is not stored, so the cell keeps "O" while the box is empty, and the event never loses its name
// altogether.
void TestSetupWindow::clearingTheNameKeepsItsFirstLetter() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    retype(s->eventsPanel->eventNameEdit, QStringLiteral("Open"));
    s->eventsPanel->eventNameEdit->setFocus();
    // Puts the cursor at the end with nothing selected, so that each Backspace takes one letter.
    // With the text selected, the first would empty the box in one go and the steps in between
    // would not be tried.
    s->eventsPanel->eventNameEdit->end(false);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(s->eventsPanel->eventNameEdit, Qt::Key_Backspace);
    QVERIFY(s->eventsPanel->eventNameEdit->text().isEmpty());
    QCOMPARE(fx.app->session.entryFees().text(1, EF::EventName), QStringLiteral("O"));
}

void TestSetupWindow::showingAnUnfilledEventWritesItsDefaults() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::NumberOfEvents, 3);
    // Nine fields of event 3 are blanked, and only the name is then given a value again. The
    // defaults must fill the gaps one field at a time: an event that has a name still lacks its
    // fee, type and formats.
    for (int f : std::initializer_list<int>{
             EF::EventName, EF::EventFee, EF::EventType, EF::EventAgeDate, EF::EventRoundFormat,
             EF::EventFinalFormat, EF::EventKoRr, EF::EventGrade, EF::EventMatchMinutes})
        ef.set(3, f, QStringLiteral(""));
    ef.set(3, EF::EventName, QStringLiteral("Veterans"));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // Read before event 3 has been shown, so this comes from the load alone: an empty draw type
    // already counts as a knockout, the same as the default that is written later.
    QCOMPARE(fx.app->session.settings().eventIsKnockout(3), true);
    // Position 2 is event 3. Choosing it is what makes the window write the defaults; the load
    // shows event 1 and does not stand for this step.
    choose(s->eventsPanel->eventSelector, 2);
    QCOMPARE(s->eventsPanel->eventNameEdit->text(), QStringLiteral("Veterans"));
    QCOMPARE(s->eventsPanel->eventFeeEdit->text(), QStringLiteral("0"));
    QCOMPARE(s->eventsPanel->eventTypeList->currentText(), QStringLiteral("Mens Singles"));
    QCOMPARE(s->eventsPanel->ageCutOffDateEdit->text(), QStringLiteral("2/02/2012"));
    QCOMPARE(s->eventsPanel->roundFormatList->currentText(), QStringLiteral("8 Game Set"));
    QCOMPARE(s->eventsPanel->finalFormatList->currentText(), QStringLiteral("8 Game"));
    QCOMPARE(s->eventsPanel->drawTypeList->currentText(), QStringLiteral("Knockout"));
    QCOMPARE(s->eventsPanel->eventGradeEdit->text(), QStringLiteral("New Event"));
    QCOMPARE(s->eventsPanel->matchMinutesEdit->text(), QStringLiteral("30"));
    QCOMPARE(ef.text(3, EF::EventName), QStringLiteral("Veterans"));
    // Lists are stored by position and not by their words: type 0 is shown as "Mens Singles",
    // round format 1 as "8 Game Set", final format 1 as "8 Game" and draw type 1 as "Knockout".
    // Reordering the entries of one of these lists would change the meaning of files already
    // written.
    const std::pair<int, QString> stored[] = {{EF::EventFee, "0"},
                                              {EF::EventType, "0"},
                                              {EF::EventAgeDate, "2/02/2012"},
                                              {EF::EventRoundFormat, "1"},
                                              {EF::EventFinalFormat, "1"},
                                              {EF::EventKoRr, "1"},
                                              {EF::EventGrade, "New Event"},
                                              {EF::EventMatchMinutes, "30"}};
    for (const auto& [field, value] : stored)
        QCOMPARE(
            fileCell(fx.dbPath(), "EntryFees", "RowPos", 3, QStringLiteral("Field%1").arg(field))
                .toString(),
            value);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(3), true);
    // The default grade is offered to the players at once.
    QVERIFY(items(player_->details->gradeCombo).contains(QStringLiteral("New Event")));
    // Showing the boxes wrote nothing else, and the next edit of the minutes counts.
    enter(s->eventsPanel->matchMinutesEdit, QStringLiteral("4"));
    QCOMPARE(ef.text(3, EF::EventMatchMinutes), QStringLiteral("4"));
}

void TestSetupWindow::showingAnEventKeepsItsDrawType_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    QTest::newRow("round robin") << QVariant(0) << "Round Robin"
                                 << "0";
    QTest::newRow("knockout") << QVariant(1) << "Knockout"
                              << "1";
    QTest::newRow("empty reads as knockout") << QVariant(QString()) << "Knockout"
                                             << "1";
    // A code that the list does not know selects nothing and is left in the cell, unlike an empty
    // one, which is replaced by 1. It still counts as a knockout, since only 0 means round robin.
    QTest::newRow("a foreign code") << QVariant(2) << QString() << "2";
}

void TestSetupWindow::showingAnEventKeepsItsDrawType() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(1, EF::EventKoRr, stored);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(s->eventsPanel->drawTypeList->currentText(), shown);
    QCOMPARE(ef.text(1, EF::EventKoRr), after);
    // The expected flag is worked out from the cell after the load: "0" gives false, and "1" and
    // "2" both give true.
    QCOMPARE(fx.app->session.settings().eventIsKnockout(1), !(after == QLatin1String("0")));
}

// A change to one event's draw type makes the settings read the draw types of all events again.
// Rows 5 and 40 lie beyond the 3 events in use and are changed straight in the table, so their
// flags can only become true if the whole column is read. Event 1 has to stay a round robin, which
// shows that the new type went to the chosen event only.
void TestSetupWindow::drawTypeChangeRecomputesEveryFlag() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::NumberOfEvents, 3);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(3), false);
    // Rows changed behind the window's back are read again too.
    ef.set(5, EF::EventKoRr, QStringLiteral(""));
    ef.set(40, EF::EventKoRr, 1);
    // The event has to be chosen first, because the draw type list writes to the event on show.
    // Position 2 is event 3, and position 1 in the draw type list is the knockout.
    choose(s->eventsPanel->eventSelector, 2);
    choose(s->eventsPanel->drawTypeList, 1);
    QCOMPARE(ef.text(3, EF::EventKoRr), QStringLiteral("1"));
    QCOMPARE(fx.app->session.settings().eventIsKnockout(3), true);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(5), true);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(40), true);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(1), false);
    choose(s->eventsPanel->drawTypeList, 0);
    QCOMPARE(fx.app->session.settings().eventIsKnockout(3), false);
}

void TestSetupWindow::gradeChangeRebuildsThePlayersGradeList() {
    Fixture fx;
    addPlayers(*fx.app, {{"Reed", "Ann", "", 1, 0, {{PD::PlayersGrade, "B"}}}});
    Table& ef = fx.app->session.entryFees();
    // These six grades cover the rules of the list: "A" occurs twice and is offered once, the
    // empty one is left out, and "Z" belongs to event 6, beyond the 5 events in use, and is not
    // offered. The loop below gives grades[e - 1] to event e.
    const char* grades[] = {"A", "B", "A", "", "C", "Z"};
    for (int e = 1; e <= 6; ++e)
        ef.set(e, EF::EventGrade, QString::fromLatin1(grades[e - 1]));
    ef.set(0, EF::NumberOfEvents, 5);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    choose(s->eventsPanel->eventSelector, 1);
    // Event 2 changes from "B" to "a". The list then holds both "A" and "a", so grades are told
    // apart by case.
    retype(s->eventsPanel->eventGradeEdit, QStringLiteral("a"));
    // The player window, brought up, offers the grades as they now stand.
    const auto toThePlayers = [&] { fx.app->windows().enter(WinId::Player, WinId::Setup); };
    toThePlayers();
    QCOMPARE(items(player_->details->gradeCombo), (QStringList{"Multiple", "A", "a", "C"}));
    // The shown player's grade is shown again.
    retype(s->eventsPanel->eventGradeEdit, QStringLiteral("B"));
    toThePlayers();
    QCOMPARE(player_->details->gradeCombo->currentText(), QStringLiteral("B"));
    // While the number box is retyped, the number of events in force counts.
    {
        // The box is emptied without its signals, so nothing reacts to the clearing and the 5
        // events stay in force. If the list were built from the text in the box, it would now find
        // no number, or raise a dialog.
        const QSignalBlocker quiet(s->eventsPanel->numberOfEventsEdit);
        s->eventsPanel->numberOfEventsEdit->clear();
    }
    fx.dialogs.clear();
    retype(s->eventsPanel->eventGradeEdit, QStringLiteral("D"));
    QVERIFY(fx.dialogs.shown.empty());
    toThePlayers();
    QCOMPARE(items(player_->details->gradeCombo), (QStringList{"Multiple", "A", "D", "C"}));
    // Only the list of grades on offer changes. The player's own grade stays "B" in the record
    // although no event has that grade any more.
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersGrade), QStringLiteral("B"));
}

// The age is shown as years, months and days up to the event's cut-off date. Born on 15/03/2000,
// the player is 10:00:00 on 15/03/2010 and 11:01:00 on 15/04/2011. She is entered in event 1, the
// event on show, whose date is the one typed.
void TestSetupWindow::cutOffDateChangesTheAgeShown() {
    Fixture fx;
    addPlayers(
        *fx.app,
        {{"Reed", "Ann", "", 1, 0, {{PD::DateOfBirth, "15/03/2000"}, {PD::EnteredEvent1, 1}}}});
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // The player window, brought up, shows the age at the date typed.
    enter(s->eventsPanel->ageCutOffDateEdit, QStringLiteral("15/03/2010"));
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    QCOMPARE(player_->details->detailEdits[Detail::Age]->text(), QStringLiteral("10:00:00"));
    enter(s->eventsPanel->ageCutOffDateEdit, QStringLiteral("15/04/2011"));
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    QCOMPARE(player_->details->detailEdits[Detail::Age]->text(), QStringLiteral("11:01:00"));
}

// ---------------------------------------------------------------------------
// State and country lists

void TestSetupWindow::addedNameTakesTheLowestFreeRow() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    const char* names[] = {"Chile", "Peru", "Oman", "Laos", "Togo"};
    for (int r = 1; r <= 5; ++r)
        ef.set(r, EF::CountryListName, QString::fromLatin1(names[r - 1]));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QTest::mouseClick(s->clubPanel->deleteCountryButton, Qt::LeftButton);
    QVERIFY(s->clubPanel->nameEntryBox->isVisibleTo(s));
    QVERIFY(s->clubPanel->nameToDeleteList->isVisibleTo(s));
    QVERIFY(!s->clubPanel->newNameEdit->isVisibleTo(s));
    QCOMPARE(s->clubPanel->nameEntryPrompt->text(),
             QStringLiteral("Select the Country and Click OK to Delete or Cancel to Quit"));
    // Rows 0 to 5 are all filled here, so a position in the list is also the row in the table, and
    // position 3 is "Oman". With a gap in the rows the two would differ.
    s->clubPanel->nameToDeleteList->setCurrentIndex(3);
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    QVERIFY(ef.isEmpty(3, EF::CountryListName));
    QVERIFY(!s->clubPanel->nameEntryBox->isVisibleTo(s));

    QTest::mouseClick(s->clubPanel->addCountryButton, Qt::LeftButton);
    QCOMPARE(s->clubPanel->nameEntryPrompt->text(),
             QStringLiteral("Type the Country in and Click OK or Cancel to Quit"));
    // The blanks at both ends are typed on purpose: the name is stored and shown just as it was
    // entered, without trimming.
    QTest::keyClicks(s->clubPanel->newNameEdit, QStringLiteral(" New Zealand "));
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    QCOMPARE(ef.text(3, EF::CountryListName), QStringLiteral(" New Zealand "));
    const QStringList expected{"--------", "Chile", "Peru", " New Zealand ", "Laos", "Togo"};
    QCOMPARE(items(s->clubPanel->clubCountryList), expected);
    QCOMPARE(s->clubPanel->clubCountryList->currentIndex(), 0);
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    QCOMPARE(items(player_->details->countryCombo), expected);
    // The list of names to delete drops down far enough for all six entries, the "--------" entry
    // included.
    QCOMPARE(s->clubPanel->nameToDeleteList->maxVisibleItems(), 6);
}

void TestSetupWindow::addingToAFullListIsRefused() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    // Fills each row from 1 to the last one; row 0 is left for the "--------" entry. The loop
    // takes its end from the table, so the list is full whatever its number of rows.
    for (int r = 1; r < ef.rowCount(); ++r)
        ef.set(r, EF::StateListName, QStringLiteral("S%1").arg(r));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    QTest::mouseClick(s->clubPanel->addStateButton, Qt::LeftButton);
    QCOMPARE(s->clubPanel->nameEntryPrompt->text(),
             QStringLiteral("Type the State in and Click OK or Cancel to Quit"));
    QTest::keyClicks(s->clubPanel->newNameEdit, QStringLiteral("Extra"));
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Full"));
    QCOMPARE(shown[0].text, QStringLiteral("No more can be added.\nDelete one first then add."));
    // After the refusal the entry box stays open with the typed name still in it, so the director
    // loses nothing by the message.
    QVERIFY(s->clubPanel->nameEntryBox->isVisibleTo(s));
    QCOMPARE(s->clubPanel->newNameEdit->text(), QStringLiteral("Extra"));
    QVERIFY(!NameLists::listColumn(ef, EF::StateListName).contains(QStringLiteral("Extra")));
}

// The list of names to delete opens on its first entry, "--------", so pressing OK straight away
// asks for just the deletion that must not happen. Row 0 means "no state chosen" and has to
// survive. Unlike the refusal of a full list, this one closes the entry box.
void TestSetupWindow::deletingTheNoneEntryIsRefused() {
    Fixture fx;
    fx.app->session.entryFees().set(1, EF::StateListName, QStringLiteral("Victoria"));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    QTest::mouseClick(s->clubPanel->deleteStateButton, Qt::LeftButton);
    QCOMPARE(s->clubPanel->nameToDeleteList->currentText(), QStringLiteral("--------"));
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Not Allowed"));
    QCOMPARE(shown[0].text, QStringLiteral("You cannot delete this entry."));
    QVERIFY(!s->clubPanel->nameEntryBox->isVisibleTo(s));
    QCOMPARE(NameLists::listColumn(fx.app->session.entryFees(), EF::StateListName),
             (QStringList{"--------", "Victoria"}));
}

void TestSetupWindow::deletingANameResetsItsPlayers() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(1, EF::StateListName, QStringLiteral("Victoria"));
    ef.set(2, EF::StateListName, QStringLiteral("Queensland"));
    ef.set(0, EF::ClubStateName, QStringLiteral("Victoria"));
    // Four players cover the cases: two with the state to be deleted, one with another state and
    // one with none. addPlayers returns their numbers, which are used below to find them again.
    const auto numbers =
        addPlayers(*fx.app, {{"Able", "Al", "", 0, 0, {{PD::PlayersState, "Victoria"}}},
                             {"Best", "Bo", "", 1, 0, {{PD::PlayersState, "Queensland"}}},
                             {"Cole", "Cy", "", 0, 0, {{PD::PlayersState, "Victoria"}}},
                             {"Dunn", "Di", "", 1, 0, {{PD::PlayersState, ""}}}});
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QCOMPARE(player_->details->stateCombo->currentText(), QStringLiteral("Victoria"));
    QTest::mouseClick(s->clubPanel->deleteStateButton, Qt::LeftButton);
    QVERIFY(s->clubPanel->deleteWarning->isVisibleTo(s));
    s->clubPanel->nameToDeleteList->setCurrentIndex(1);
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    const Table& players = fx.app->session.players();
    // Looks the row up by player number at each call, so the checks do not rely on the players
    // standing in the order in which they were added.
    auto state = [&](int number) {
        return players.text(rowOfPlayer(*fx.app, number), PD::PlayersState);
    };
    QCOMPARE(state(numbers[0]), QStringLiteral("--------"));
    QCOMPARE(state(numbers[1]), QStringLiteral("Queensland"));
    QCOMPARE(state(numbers[2]), QStringLiteral("--------"));
    // An empty state stays empty. Only players who held the deleted name are set to "--------"; a
    // player without a state is not rewritten.
    QCOMPARE(state(numbers[3]), QString());
    QCOMPARE(
        fileCell(fx.dbPath(), "PlayerData", "PlayerNumber", numbers[2], "PlayersState").toString(),
        QStringLiteral("--------"));
    QVERIFY(ef.isEmpty(1, EF::StateListName));
    // The player window, brought up, shows the list and the record as they
    // now stand.
    fx.app->windows().enter(WinId::Player, WinId::Setup);
    QCOMPARE(items(player_->details->stateCombo), (QStringList{"--------", "Queensland"}));
    QCOMPARE(player_->details->stateCombo->currentText(), QStringLiteral("--------"));
    // The club keeps its stored state until it is chosen again.
    QCOMPARE(s->clubPanel->clubStateList->currentText(), QStringLiteral("--------"));
    QCOMPARE(ef.text(0, EF::ClubStateName), QStringLiteral("Victoria"));
}

void TestSetupWindow::cancelAndEmptyAddStoreNothing() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // 28 is the column of the country names, the one that is read as "Field28" in
    // loadRepairsRowZeroOfNameLists. The list is copied beforehand, so the last check covers all
    // its entries and not just the name typed.
    const QStringList before = NameLists::listColumn(fx.app->session.entryFees(), 28);
    QTest::mouseClick(s->clubPanel->addCountryButton, Qt::LeftButton);
    // OK with nothing typed adds no entry and leaves the box open, so the director can still type
    // a name. Cancel, further down, closes it and drops the text.
    QTest::mouseClick(s->clubPanel->nameEntryOkButton, Qt::LeftButton);
    QVERIFY(s->clubPanel->nameEntryBox->isVisibleTo(s));
    QTest::keyClicks(s->clubPanel->newNameEdit, QStringLiteral("Nowhere"));
    QTest::mouseClick(s->clubPanel->nameEntryCancelButton, Qt::LeftButton);
    QVERIFY(!s->clubPanel->nameEntryBox->isVisibleTo(s));
    QCOMPARE(NameLists::listColumn(fx.app->session.entryFees(), 28), before);
}

// ---------------------------------------------------------------------------
// Club details, days, courts and options

void TestSetupWindow::clubDetailsAreWrittenAtEveryKeystroke() {
    Fixture fx;
    fx.app->session.entryFees().set(1, EF::StateListName, QStringLiteral("Victoria"));
    SetupWindow* s = start(fx);
    QVERIFY(s);
    Table& ef = fx.app->session.entryFees();
    // No Enter is pressed and the box is not left: the cell has to hold "Ben" at once, and four
    // more letters make "Bendigo" in the file. This sets the club details apart from the fee, the
    // dates and the numbers, which wait until the typing ends.
    QTest::keyClicks(s->clubPanel->townEdit, QStringLiteral("Ben"));
    QCOMPARE(ef.text(0, EF::ClubTown), QStringLiteral("Ben"));
    QTest::keyClicks(s->clubPanel->townEdit, QStringLiteral("digo"));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field13").toString(),
             QStringLiteral("Bendigo"));
    choose(s->clubPanel->clubStateList, 1);
    QCOMPARE(ef.text(0, EF::ClubStateName), QStringLiteral("Victoria"));
    choose(s->clubPanel->clubStateList, 0);
    QCOMPARE(ef.text(0, EF::ClubStateName), QStringLiteral("--------"));
    enter(s->eventsPanel->entryCutOffDateEdit, QStringLiteral("1/12/2026"));
    QCOMPARE(ef.text(0, EF::EntryCutOffDate), QStringLiteral("1/12/2026"));
}

void TestSetupWindow::numberOfCourts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("courtCount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12") << "12"
                        << "12" << 12 << QString() << "12";
    // A number that is not allowed and a text that is no number give different messages under the
    // same title. Either way the 10 courts stored by default stay in force and come back into the
    // box.
    QTest::newRow("0") << "0"
                       << "10" << 10 << "You must enter a number above 0."
                       << "10";
    QTest::newRow("letters") << "abc"
                             << "10" << 10 << "You must enter a number."
                             << "10";
}

void TestSetupWindow::numberOfCourts() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, courtCount);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    // As pasted, then Enter: the number is stored when the typing ends.
    s->eventsPanel->numberOfCourtsEdit->setText(typed);
    // The new text is in the box but not yet in the cell. Checking before Return is what shows
    // that Return does the storing.
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfCourts), QStringLiteral("10"));
    QTest::keyClick(s->eventsPanel->numberOfCourtsEdit, Qt::Key_Return);
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfCourts), stored);
    QCOMPARE(fx.app->session.settings().courtCount(), courtCount);
    QCOMPARE(s->eventsPanel->numberOfCourtsEdit->text(), shown);
    const auto shownMessages = fx.dialogs.messages();
    QCOMPARE(shownMessages.size(), size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
        QCOMPARE(shownMessages[0].title, QStringLiteral("Not Allowed"));
        QCOMPARE(shownMessages[0].text, message);
    }
}

void TestSetupWindow::emptyCourtsBoxGetsItsNumberBackWhenLeft() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    QLineEdit* courts = s->eventsPanel->numberOfCourtsEdit;
    courts->clear();
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfCourts), QStringLiteral("10"));
    // The signal is sent by hand, so the test needs neither a move of the focus nor an active
    // window. It has the same effect on the handlers as leaving the box.
    emit courts->editingFinished(); // the box is left
    QCOMPARE(fx.dialogs.titles(), QStringList{"Not Allowed"});
    QCOMPARE(fx.dialogs.messages()[0].text, QStringLiteral("You must enter a number."));
    QCOMPARE(courts->text(), QStringLiteral("10"));
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfCourts), QStringLiteral("10"));
    QCOMPARE(fx.app->session.settings().courtCount(), 10);
}

// One event is the number in force before each row, so a refusal is expected to bring back "1".
// Numbers out of range and texts that are no number have different titles.
void TestSetupWindow::numberOfEventsIsStoredWhenEntered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("12") << "12"
                        << "12" << QString();
    QTest::newRow("2.5 as typed") << "2.5"
                                  << "2.5" << QString();
    QTest::newRow("50") << "50"
                        << "1"
                        << "Not a Valid Number";
    QTest::newRow("0") << "0"
                       << "1"
                       << "Not a Valid Number";
    // One more than the 40 events that the load still accepts in eventSelectorRows, so this row
    // marks the upper end of the range.
    QTest::newRow("41") << "41"
                        << "1"
                        << "Not a Valid Number";
    QTest::newRow("letter") << "x"
                            << "1"
                            << "Not a Number";
    QTest::newRow("emptied") << ""
                             << "1"
                             << "Not a Number";
}

// Nothing is stored while the number is typed; Enter stores it, or puts
// the stored number back with the message.
void TestSetupWindow::numberOfEventsIsStoredWhenEntered() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    QLineEdit* box = s->eventsPanel->numberOfEventsEdit;
    retype(box, typed);
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfEvents), QStringLiteral("1"));
    QVERIFY(fx.dialogs.shown.empty());
    QTest::keyClick(box, Qt::Key_Return);
    const Table& ef = fx.app->session.entryFees();
    QCOMPARE(ef.text(0, EF::NumberOfEvents), stored);
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field0").toString(), stored);
    QCOMPARE(fx.dialogs.titles(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(box->text(), stored);
    // The expected count comes from the settings and not from the text typed, because the two
    // differ for "2.5": the cell keeps the fraction, while the selector needs a whole number of
    // entries. The selector and eventCount() must agree, or an event could be in force and not be
    // selectable.
    const int n = fx.app->session.settings().eventsInSetupSelector();
    QCOMPARE(s->eventsPanel->eventSelector->count(), n);
    QCOMPARE(fx.app->session.settings().eventCount(), n);
}

// With 12 events, "99" typed over the number: the first 9 is not stored,
// the whole is refused, and events 10 to 12 stay within reach.
void TestSetupWindow::twoDigitNumberOfEventsTypedOverTheStoredOne() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QLineEdit* box = s->eventsPanel->numberOfEventsEdit;
    enter(box, QStringLiteral("12"));
    QCOMPARE(s->eventsPanel->eventSelector->count(), 12);
    fx.dialogs.clear();
    // With the old number selected, the first 9 replaces it, so the box passes through "9", which
    // on its own would be a valid number of events. That is the moment at which storing each
    // keystroke would cut the 12 events down to 9.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("9"));
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfEvents), QStringLiteral("12"));
    QCOMPARE(s->eventsPanel->eventSelector->count(), 12);
    QTest::keyClicks(box, QStringLiteral("9"));
    QVERIFY(fx.dialogs.shown.empty());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Not a Valid Number"});
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(fx.app->session.entryFees().text(0, EF::NumberOfEvents), QStringLiteral("12"));
    QCOMPARE(s->eventsPanel->eventSelector->count(), 12);
    QCOMPARE(fx.app->session.settings().eventCount(), 12);
}

void TestSetupWindow::impossibleDatesAreRefused_data() {
    // The rows only say whether the date is refused. The value expected in the cell is worked out
    // in the test: the date held before for a refusal, otherwise the text as the box shows it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("first day, 31 February") << "start"
                                            << "31/02/2020" << true;
    // Digits alone are first spread over the mask, giving 31/02/2020, and only then judged. The
    // row shows that the mask does not let an impossible day through.
    QTest::newRow("first day, 31 February, digits alone") << "start"
                                                          << "31022020" << true;
    // The year needs four digits. "15/03/90" is refused instead of being placed in some century.
    QTest::newRow("first day, two-digit year") << "start"
                                               << "15/03/90" << true;
    QTest::newRow("first day, a real date") << "start"
                                            << "29/02/2024" << false;
    QTest::newRow("entry cut-off, 30 February") << "entries"
                                                << "30/2/2027" << true;
    QTest::newRow("entry cut-off, a real date") << "entries"
                                                << "1/12/2026" << false;
    QTest::newRow("age cut-off, month 13") << "age"
                                           << "1/13/2010" << true;
    QTest::newRow("age cut-off, a real date") << "age"
                                              << "15/03/2010" << false;
    QTest::newRow("age cut-off, words") << "age"
                                        << "next year" << true;
    // Digits typed alone fill the box's mask "__/__/____".
    QTest::newRow("first day, digits alone") << "start"
                                             << "15031990" << false;
}

// A date box stores only a real day/month/year date; Enter on anything else
// says so and puts the stored date back.
void TestSetupWindow::impossibleDatesAreRefused() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    // The short key picks the box, the row and the field in three parallel choices, which must be
    // kept in step. Any key other than "start" and "entries" means the age cut-off.
    QLineEdit* edit = box == "start"     ? s->eventsPanel->startDateEdit
                      : box == "entries" ? s->eventsPanel->entryCutOffDateEdit
                                         : s->eventsPanel->ageCutOffDateEdit;
    // The age cut-off belongs to an event and lies in that event's row; the other two dates are
    // settings of the whole tournament and lie in the settings row.
    const int row = box == "age" ? Rows::eventRow(1) : Rows::Settings;
    const int field = box == "start"     ? EF::StartDate
                      : box == "entries" ? EF::EntryCutOffDate
                                         : EF::EventAgeDate;
    // Taken before the typing, since a refusal must leave the cell, the file and the box with just
    // this value.
    const QString before = fx.app->session.entryFees().text(row, field);
    enter(edit, typed);
    const QString stored = fx.app->session.entryFees().text(row, field);
    const QString inFile =
        fileCell(fx.dbPath(), "EntryFees", "RowPos", row, QStringLiteral("Field%1").arg(field))
            .toString();
    // What the box shows of what was typed: digits alone in the mask.
    const QString shown = Dates::fillDateMask(typed);
    if (refused) {
        QCOMPARE(fx.dialogs.titles(), QStringList{"Not a Date"});
        // The message has to name the date as the box showed it, so the director can see what was
        // refused: for "31022020" that is the form with the strokes.
        QVERIFY(fx.dialogs.messages()[0].text.contains(shown));
        QCOMPARE(stored, before);
        QCOMPARE(inFile, before);
        QCOMPARE(edit->text(), before);
    } else {
        QVERIFY(fx.dialogs.shown.empty());
        QCOMPARE(stored, shown);
        QCOMPARE(inFile, shown);
    }
    // The checks above use Dates::fillDateMask for the expected value, so a mistake in it would go
    // unnoticed there. This row states the result in full: 15031990 must become 15/03/1990.
    if (typed == QLatin1String("15031990"))
        QCOMPARE(stored, QStringLiteral("15/03/1990"));
}

void TestSetupWindow::numberOfDays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title"); // of the refusal; empty for none
    QTest::addColumn<QString>("text");
    // There are two ways to be refused. Text that is no number, the empty box included, gives
    // "Number Only"; a number that is not whole or not above 0, such as -2, 0 or 2.5, gives "Not
    // Allowed". The 3 days stored by default are kept in both cases.
    const QString numberOnly = QStringLiteral("You can only place a number in this box.");
    const QString whole = QStringLiteral("The number of days must be a whole number above 0.");
    QTest::newRow("5") << "5"
                       << "5" << QString() << QString();
    QTest::newRow("1") << "1"
                       << "1" << QString() << QString();
    QTest::newRow("0") << "0"
                       << "3"
                       << "Not Allowed" << whole;
    QTest::newRow("-2") << "-2"
                        << "3"
                        << "Not Allowed" << whole;
    QTest::newRow("2.5") << "2.5"
                         << "3"
                         << "Not Allowed" << whole;
    QTest::newRow("cleared") << ""
                             << "3"
                             << "Number Only" << numberOnly;
    QTest::newRow("letters") << "two"
                             << "3"
                             << "Number Only" << numberOnly;
}

// A whole number of days, one at least, is stored as typed; anything else
// is refused with a box saying why, and the number stored stays in the
// file and comes back into the box.
void TestSetupWindow::numberOfDays() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    s->eventsPanel->numberOfDaysEdit->setText(typed);
    QTest::keyClick(s->eventsPanel->numberOfDaysEdit, Qt::Key_Return);
    QCOMPARE(fx.app->session.entryFees().text(Rows::NumberOfDaysRow, EF::NumberOfDays), stored);
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", Rows::NumberOfDaysRow,
                      QStringLiteral("Field%1").arg(EF::NumberOfDays))
                 .toString(),
             stored);
    if (!title.isEmpty()) {
        const auto shown = fx.dialogs.messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].title, title);
        QCOMPARE(shown[0].text, text);
        QCOMPARE(shown[0].icon, Dialogs::Icon::Exclamation);
        QCOMPARE(s->eventsPanel->numberOfDaysEdit->text(), QStringLiteral("3"));
    } else {
        QVERIFY(fx.dialogs.shown.empty());
        QCOMPARE(s->eventsPanel->numberOfDaysEdit->text(), typed);
    }
}

namespace {
// The set-up's boxes of numbers (those of the first event for its fee and
// minutes), each with where it stores.
struct NumberBox {
    // Null when numberBox was asked without a window; the row and the field are filled in even
    // then.
    QLineEdit* box;
    int row;
    int field;
};
// Finds a number box by its short key, together with the cell it stores to. The window may be
// null: the caller then learns only the row and the field, which is needed to plant a value before
// the windows are loaded. A key that matches none of the four tested names gives the minutes box,
// so a misspelt key is not noticed here.
NumberBox numberBox(SetupWindow* s, const QString& which) {
    EventsPanel* e = s ? s->eventsPanel : nullptr;
    if (which == QLatin1String("events"))
        return {e ? e->numberOfEventsEdit : nullptr, Rows::Settings, EF::NumberOfEvents};
    if (which == QLatin1String("courts"))
        return {e ? e->numberOfCourtsEdit : nullptr, Rows::Settings, EF::NumberOfCourts};
    if (which == QLatin1String("days"))
        return {e ? e->numberOfDaysEdit : nullptr, Rows::NumberOfDaysRow, EF::NumberOfDays};
    if (which == QLatin1String("fee"))
        return {e ? e->eventFeeEdit : nullptr, Rows::eventRow(1), EF::EventFee};
    return {e ? e->matchMinutesEdit : nullptr, Rows::eventRow(1), EF::EventMatchMinutes};
}
// The cell's type as SQLite keeps it, and its value, read from the file.
QVariantList storedCell(const Fixture& fx, int row, int field) {
    // A column name cannot be bound as a parameter in SQL, so it is put into the text, where arg()
    // replaces both places marked %1. The row is bound to the question mark. front() needs a
    // result, so the row asked for has to exist in the file.
    const QString column = QStringLiteral("Field%1").arg(field);
    return fileRows(
               fx.dbPath(),
               QStringLiteral("SELECT typeof(%1), %1 FROM EntryFees WHERE RowPos = ?").arg(column),
               {row})
        .front();
}
} // namespace

void TestSetupWindow::typedNumbersAreStoredAsNumbers_data() {
    // "stored" is a pair: the storage type that SQLite reports, then the value. The type matters
    // because the text "12" and the number 12 look the same in the box but not in the file.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariantList>("stored");
    const QString integer = QStringLiteral("integer"), real = QStringLiteral("real");
    QTest::newRow("events 12") << "events"
                               << "12" << QVariantList{integer, qlonglong(12)};
    // A fraction is kept as a real with its fraction, even for the number of events, where the
    // program goes on to count 2.
    QTest::newRow("events 2.5") << "events"
                                << "2.5" << QVariantList{real, 2.5};
    QTest::newRow("courts 14") << "courts"
                               << "14" << QVariantList{integer, qlonglong(14)};
    QTest::newRow("courts 2.5") << "courts"
                                << "2.5" << QVariantList{real, 2.5};
    QTest::newRow("days 5") << "days"
                            << "5" << QVariantList{integer, qlonglong(5)};
    QTest::newRow("minutes 45") << "minutes"
                                << "45" << QVariantList{integer, qlonglong(45)};
    // A fee is kept as the text typed, as a new file holds it.
    QTest::newRow("fee 12.50") << "fee"
                               << "12.50" << QVariantList{QStringLiteral("text"), "12.50"};
}

// A number typed into a box of the set-up is stored as a number, as a new
// file holds these settings (the fee as text, as the file holds it).
void TestSetupWindow::typedNumbersAreStoredAsNumbers() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QVariantList, stored);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    fx.dialogs.clear();
    const NumberBox b = numberBox(s, box);
    enter(b.box, typed);
    // Any dialog means that the number was refused; the texts of the dialogs are printed with the
    // failure, so the cause can be read from the test's output.
    QVERIFY2(fx.dialogs.shown.empty(), qPrintable(boxesShown(fx.dialogs)));
    QCOMPARE(storedCell(fx, b.row, b.field), stored);
}

void TestSetupWindow::aBoxEnteredUnchangedWritesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QVariant>("held");
    // Five boxes, each with its value held once as a number and once as text, give ten rows, and
    // the fee held as a real makes eleven. The value 2 is within the range of each box, so the
    // load has no reason to put a default in its place.
    for (const char* box : {"events", "courts", "days", "fee", "minutes"}) {
        QTest::addRow("%s held as a number", box) << box << QVariant(qlonglong(2));
        QTest::addRow("%s held as text", box) << box << QVariant(QStringLiteral("2"));
    }
    QTest::newRow("fee held as a real") << "fee" << QVariant(12.5);
}

// Enter on a box as it was shown, or the box left by Tab, writes nothing:
// what the file holds stays, a number as a number and text as text (a file
// of an earlier build may hold either).
void TestSetupWindow::aBoxEnteredUnchangedWritesNothing() {
    QFETCH(QString, box);
    QFETCH(QVariant, held);
    Fixture fx;
    // There is no window yet, so only the row and the field are wanted. The value must be in the
    // table before start(), or the box would show the default instead.
    const NumberBox where = numberBox(nullptr, box);
    fx.app->session.entryFees().set(where.row, where.field, held);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // The focus can only be followed in a window that is shown and active, so this test waits for
    // that; Tab would not move the focus otherwise.
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s));
    fx.dialogs.clear();
    const NumberBox b = numberBox(s, box);
    // Read after the load, so whatever the opening itself may write is not blamed on the box.
    const QVariantList before = storedCell(fx, b.row, b.field);
    QCOMPARE(b.box->text(), Cell::text(held));
    QTest::mouseClick(b.box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b.box));
    // Both ways of ending the typing are tried on the same untouched text, first Return and then
    // Tab. Neither may store again, since storing would turn a 2 held as text into a number.
    QTest::keyClick(b.box, Qt::Key_Return);
    QTest::keyClick(b.box, Qt::Key_Tab);
    QVERIFY(!b.box->hasFocus());
    QVERIFY2(fx.dialogs.shown.empty(), qPrintable(boxesShown(fx.dialogs)));
    // The pair of type and value is compared, so a cell that still reads "2" but has changed from
    // text to integer fails.
    QCOMPARE(storedCell(fx, b.row, b.field), before);
}

void TestSetupWindow::optionClickRewritesEveryOptionRow() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    // Rows 10 to 16 all start at 1, so that three outcomes can be told apart after one click on
    // another option: 10 to 14 are written back as they were loaded, 15 is rewritten to 0 because
    // its box stayed clear, and 16 is outside the options and is not touched.
    for (int k = 10; k <= 15; ++k)
        ef.set(k, EF::OptionFlag, 1);
    ef.set(16, EF::OptionFlag, 1);
    SetupWindow* s = start(fx);
    QVERIFY(s);
    tick(s->optionsPanel->optionBoxes[3]);
    QCOMPARE(ef.text(3, EF::OptionFlag), QStringLiteral("1"));
    QCOMPARE(fx.app->session.settings().allowed(3), true);
    // The hidden boxes 10 to 14 were ticked by the load; 15 is never set by it.
    for (int k = 10; k <= 14; ++k)
        QCOMPARE(ef.text(k, EF::OptionFlag), QStringLiteral("1"));
    QCOMPARE(ef.text(15, EF::OptionFlag), QStringLiteral("0"));
    QCOMPARE(ef.text(16, EF::OptionFlag), QStringLiteral("1"));
    QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", 15, "Field36").toInt(), 0);
    QCOMPARE(fx.app->session.settings().helpInBrowser(), 0);
    // tick() clicks the box, so the second call on the same box clears it again, and the setting
    // follows in both directions.
    tick(s->optionsPanel->optionBoxes[OptionsPanel::HelpInBrowserOption]);
    QCOMPARE(fx.app->session.settings().helpInBrowser(), 1);
    tick(s->optionsPanel->optionBoxes[OptionsPanel::HelpInBrowserOption]);
    QCOMPARE(fx.app->session.settings().helpInBrowser(), 0);
}

void TestSetupWindow::timedCheckInFollowsItsOption() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    QVERIFY(!player_->autoCheckInTimer.isActive());
    // The player window, behind, follows the option once its box's handler
    // has ended.
    tick(s->optionsPanel->optionBoxes[OptionsPanel::TimedCheckInOption]);
    // The timer changes only after the click's handler has returned, so a plain check at this
    // point could come too early. QTRY_VERIFY keeps the event loop running and asks again until
    // the condition holds or its time is up.
    QTRY_VERIFY(player_->autoCheckInTimer.isActive());
    // Option 2 is the timed check-in: the settings and row 2 of the option column both have to
    // follow the box that is named by the constant.
    QCOMPARE(fx.app->session.settings().allowed(2), true);
    tick(s->optionsPanel->optionBoxes[OptionsPanel::TimedCheckInOption]);
    QTRY_VERIFY(!player_->autoCheckInTimer.isActive());
    QCOMPARE(fx.app->session.entryFees().text(2, EF::OptionFlag), QStringLiteral("0"));
}

void TestSetupWindow::listStyleIsStoredAndShown() {
    Fixture fx;
    addPlayers(*fx.app, {{"Able", "Al", "", 0}, {"Best", "Bo", "", 1}});
    SetupWindow* s = start(fx);
    QVERIFY(s);
    // On this desktop the automatic style takes the list of style 3.
    QVERIFY(s->optionsPanel->listStyleButtons[0]->isChecked());
    QVERIFY(player_->search->typeAheadList->isVisibleTo(player_));
    QVERIFY(!s->optionsPanel->styleMarkers[3]->isHidden());
    // A row other than the first is put on record as the shown player, so the check further down
    // can tell whether a change of list style loses the director's place.
    fx.app->shared.shownPlayerRow = 1;
    tick(s->optionsPanel->listStyleButtons[1]);
    QCOMPARE(fx.app->session.entryFees().text(Rows::ListStyleRow, EF::PlayerListStyle),
             QStringLiteral("1"));
    QCOMPARE(fx.app->session.settings().listStyle(), 1);
    // The player window follows the style stored once the handler has ended.
    QTRY_VERIFY(player_->search->dropDownList->isVisibleTo(player_));
    QVERIFY(!player_->search->typeAheadList->isVisibleTo(player_));
    // The marker tells which list the automatic style has taken. Once a style is chosen outright
    // there is nothing to mark, and all three are hidden.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(s->optionsPanel->styleMarkers[i]->isHidden());
    QCOMPARE(fx.app->shared.shownPlayerRow, 1);
    tick(s->optionsPanel->listStyleButtons[2]);
    QTRY_VERIFY(player_->search->tableList->isVisibleTo(player_));
    QCOMPARE(fx.app->session.entryFees().text(Rows::ListStyleRow, EF::PlayerListStyle),
             QStringLiteral("2"));
}

void TestSetupWindow::labelOptionsAreStored() {
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    Table& ef = fx.app->session.entryFees();
    tick(s->databasePanel->labelsAddCountryBox);
    QCOMPARE(ef.text(Rows::LabelsAddCountryRow, EF::LabelsAddCountry), QStringLiteral("1"));
    // The country and the logo options are told apart by their rows, so ticking one of them must
    // leave the other at 0.
    QCOMPARE(ef.text(Rows::LabelsAddLogoRow, EF::LabelsAddLogo), QStringLiteral("0"));
    // The position chosen is what gets stored, 3 here and 5 for the events list below, and not the
    // size that the list shows.
    choose(s->labelsPreview->fontSizeList, 3);
    QCOMPARE(ef.text(Rows::LabelsFontSizeRow, EF::LabelsFontSize), QStringLiteral("3"));
    choose(s->eventsListPreview->options->fontSizeList, 5);
    QCOMPARE(ef.text(0, EF::EventsListFontSize), QStringLiteral("5"));
}

// ---------------------------------------------------------------------------
// The keyboard

void TestSetupWindow::tabsNeverGiveTheKeyboardToAClearingButton_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("Defaults and Allowances") << 1;
    QTest::newRow("Club Details") << 2;
    QTest::newRow("Data Base Utilities") << 3;
}

// With the keyboard in a box of the first tab, a click on another tab gives
// it to a control of that tab, never to a clearing button below the tabs;
// Tab from the tab's last control goes on to them, as the director reads
// the window.
void TestSetupWindow::tabsNeverGiveTheKeyboardToAClearingButton() {
    QFETCH(int, tab);
    Fixture fx;
    SetupWindow* s = start(fx);
    QVERIFY(s);
    s->show();
    // Checks of the keyboard focus mean something only in the active window, so the window is
    // brought up and waited for before any box is given the focus.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->tabs->setCurrentIndex(0);
    s->eventsPanel->numberOfCourtsEdit->setFocus();
    QCOMPARE(QApplication::focusWidget(), s->eventsPanel->numberOfCourtsEdit);
    QTabBar* bar = s->tabs->tabBar();
    // The tab is clicked and not chosen with setCurrentIndex(), because the click decides where
    // the focus goes when the page with the focused box is hidden. Left to itself, Qt passes the
    // focus on along the tab order, which could end at one of the clearing buttons.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(s->tabs->currentIndex(), tab);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The casts give the three entries one type, which a braced list in a range-based for needs.
    for (QWidget* b : {static_cast<QWidget*>(s->clearingButtons->clearAllButton),
                       static_cast<QWidget*>(s->clearingButtons->clearEntriesButton),
                       static_cast<QWidget*>(s->clearingButtons->clearNotInEventButton)})
        QVERIFY(focus != b);
    // Two places are right for the focus: a control on the page now shown, or the tab bar that was
    // clicked.
    QVERIFY(s->tabs->currentWidget()->isAncestorOf(focus) || focus == bar);
    // Tab from the tab's last control goes on to the row of clearing
    // buttons, the first of the row first (each asks before it clears).
    QWidget* last = nullptr;
    // The focus chain is a ring, so starting after the bar and stopping at the bar visits each
    // widget of the window once. The last one that lies on the current page, is visible and
    // enabled and accepts Tab is kept; hidden and disabled controls are passed over because Tab
    // would skip them too.
    for (QWidget* w = bar->nextInFocusChain(); w != bar; w = w->nextInFocusChain())
        if (s->tabs->currentWidget()->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            last = w;
    QVERIFY(last);
    // Given the focus as if by Tab, so that the next key press moves on from the page's last
    // control.
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(s->clearingButtons->clearNotInEventButton));
    // A click reaches them too.
    fx.dialogs.clear();
    // The fixture has no players, so the click ends with the message that there are no entries.
    // The message proves that the button answers to the mouse.
    QTest::mouseClick(s->clearingButtons->clearNotInEventButton, Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("No Entry's")});
}

// The class with Q_OBJECT is defined in this .cpp file and not in a header, so the code that moc
// generates for it has to be included after it, as is done below. Without that include the class
// has no meta-object and the program does not link.
CORVANE_TEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
