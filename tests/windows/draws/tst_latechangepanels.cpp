#include "platform/Database.h"
#include "shell/NavBar.h"
#include "support/CourtsAsStored.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/draws/RrScores.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/PagePreview.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/LateChangePanel.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/SavedSchedulesPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The add and delete panels as the director uses them: a partner joined to
// the pair of a knock-out draw that lacks one, a member taken out of a pair,
// a late entry added to a round-robin sheet under way, an unplayed entry
// removed and a played one forfeited; the panels' refusals.
class TestLateChangePanels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void joiningAPartnerInTheKnockout();
    void takingAMemberOutOfAPair();
    void cancellingAKnockoutPanel_data();
    void cancellingAKnockoutPanel();
    void addingALateEntry();
    void removingAnUnplayedEntry();
    void forfeitingAPlayedEntry_data();
    void forfeitingAPlayedEntry();
    void removingAnEntryRenamesItsScheduledMatches();
    void aLateEntryAfterAForfeitHasNothingToPlayAgainstIt();
    void aFullSheetSaysNoSpace();
    void aMixedEntryIsOfferedTheSexItLacks();
    void thePairsSheetModes();
    void takingAMemberOutOfASheetsPair();
    void theListsShowNameAndNumber();
    void knockoutPanelsWithNothingToChange_data();
    void knockoutPanelsWithNothingToChange();
    void sheetPanelsWithNothingToChange_data();
    void sheetPanelsWithNothingToChange();
    void halvesOfPairsStandingApartAreJoined_data();
    void halvesOfPairsStandingApartAreJoined();
    void aSheetChangedByAJoinOrAnAddKeepsItsScheduledMatches_data();
    void aSheetChangedByAJoinOrAnAddKeepsItsScheduledMatches();
    void aLateChangeAfterACompileIsToldOnTheScheduleTabs_data();
    void aLateChangeAfterACompileIsToldOnTheScheduleTabs();
    void aSavedScheduleShownStaysShownThroughALateChange();
    void aCompileAfterALateChangeTakesTheDrawsAsTheyNowAre();
    void aLateEntrysMatchesAreOfferedToPlaceByHand();
    void aHighlightStaysAndIsCountedAgainThroughALateChange();
    void aLateEntrysMatchesInNoGridAreCountedInTheHighlight_data();
    void aLateEntrysMatchesInNoGridAreCountedInTheHighlight();
    void aLateEntrysMatchesInNoGridAreToldAfterARestart_data();
    void aLateEntrysMatchesInNoGridAreToldAfterARestart();
    void theManualGridCountsWhatItHolds();

private:
    App& app() { return *fx_->app; }
    Table& events() { return app().session.events(); }
    RoundRobinSheetPanel* sheet(int s) { return w_->drawArea->sheet(s); }
    QStringList titles() { return fx_->dialogs.titles(); }
    void click(QPushButton* b) {
        QVERIFY(b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    int number(int event, int sheet, int position) {
        return events().toInt(Rows::rrEntryRow(event, sheet, position), EV::RrPlayerNumber);
    }
    // Puts the codes with their players on courts 1 to 6 of the first time
    // slot of sch, saves sch as "Saturday" and shows the pre-scheduling
    // window, the draws window staying in front. Null when it does not show.
    ScheduleWindow* scheduleFirstSlot(const QStringList& codes, const QStringList& players);
    // Courts 1 to 6 of the first time slot of sch and of "Saturday" as the
    // file holds them.
    void compareFirstSlots(const QStringList& codes, const QStringList& players);
    // The pre-scheduling window shown as the bar shows it, the men's singles
    // and doubles chosen on its set-up tab with the courts to use and compiled on the
    // automatic tab; the manual tab visited (its stale box told) and the automatic tab
    // left showing, no box recorded. Null when it does not show.
    ScheduleWindow* compileMensEvents(int courts = 6);
    void clickTab(ScheduleWindow* schedule, int page) {
        QTabBar* bar = schedule->tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCOMPARE(schedule->tabs->currentIndex(), page);
    }
    // The director goes from the pre-scheduling window to the draws by its
    // bar, makes the late change there with the panels, and comes back by
    // the draws window's bar.
    void lateChangeFromTheSchedule(ScheduleWindow* schedule, const QString& change);
    // Player 53 entered late on sheet 1 of event 2 with the draws window's
    // add panel.
    void addLateEntry();
    // The draws window loaded as the bar loads it, shown and active.
    void showDrawsWindow();
    // The program quits and starts again on the file; the draws window
    // shown, the pre-scheduling window not loaded yet.
    void restart();
    // After the automatic tab's stale box was told: the manual tab's comes
    // once, when it is entered, and neither again.
    void theManualTabTellsOnceMore(ScheduleWindow* schedule, const QString& inNoGrid);
    // The stale-schedule box of a tab, as the window words it.
    static QString staleText(bool automatic) {
        return automatic ? QStringLiteral("Changes were made in events to be scheduled,\nYou must "
                                          "re compile the auto schedule for the changes\nto be "
                                          "incorporated in the auto schedule tab")
                         : QStringLiteral("Changes were made in events to be scheduled,\nYou must "
                                          "re do the manual schedule for the changes\nto be "
                                          "incorporated in the manual schedule tab");
    }
    // The texts of the boxes shown since the last clearing.
    QStringList boxTexts() {
        QStringList out;
        for (const ScriptedDialogs::Shown& m : fx_->dialogs.messages())
            out << m.title + QStringLiteral(": ") + m.text;
        return out;
    }
    // The box, with the line naming the matches in no grid when some are.
    static QString staleBox(bool automatic, const QString& inNoGrid = QString()) {
        return QStringLiteral("No Player Found: ") + staleText(automatic) +
               (inNoGrid.isEmpty() ? QString() : QStringLiteral("\n") + inNoGrid);
    }
    // The entry of the automatic grid's highlight list naming the event, or
    // one of its sheets; -1 when none does.
    static int highlightEntry(ScheduleWindow* schedule, const QString& event,
                              const QString& sheet = QString()) {
        DropCombo* list = schedule->autoTab->highlightList;
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->itemText(i);
            if (text.startsWith(QStringLiteral("Event No.")) && text.contains(event) &&
                (sheet.isEmpty() ? !text.contains(QStringLiteral("Sheet")) : text.contains(sheet)))
                return i;
        }
        return -1;
    }

    std::unique_ptr<Fixture> fx_;
    DrawsWindow* w_ = nullptr;
};

namespace {
QString name(int n) {
    return QStringLiteral("Al  Man%1").arg(n);
}
} // namespace

// Event 1, men's doubles knock-out on 16 lines: pairs 1 & 2, 3 & 4, ... on
// lines 0, 4, ... 56; player 31 alone on line 60 and through to the round
// of 8 (line 56); players 32 and 33 entered without a partner.
// Event 2, men's singles round robin under way: sheets of players 41 to 44,
// 45 to 48 and 49 to 52, 41 having beaten 42 6-2; player 53 entered late.
void TestLateChangePanels::init() {
    fx_ = std::make_unique<Fixture>();
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 33; ++n) {
        const int partner = n <= 30 ? (n % 2 ? n + 1 : n - 1) : 0;
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "A", 0, "Open", {1}, partner));
    }
    for (int n = 41; n <= 53; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "A", 0, "Open", {2}));
    // Event 3: women 71, 73, 75; 72 and 73 mixed partners.
    for (int n = 71; n <= 75; ++n)
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "A", n % 2, "Open", {3},
                                 0,
                                 n == 72   ? 73
                                 : n == 73 ? 72
                                           : 0));
    // Event 4: pairs 81 & 82, 84 & 85, 87 & 88; 83 and 86 without partner.
    for (int n = 81; n <= 88; ++n) {
        const int partner = n == 81 || n == 84 || n == 87   ? n + 1
                            : n == 82 || n == 85 || n == 88 ? n - 1
                                                            : 0;
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "A", 0, "Open", {4}, partner));
    }
    // Events 7 and 8, mixed knock-out and round robin: 101 (a man) names
    // 105, entered in event 8 alone; 102 and the pair 103 & 104 entered in
    // event 7; in event 8, 111 and 112 without partners, the others pairs.
    auto mixedPlayer = [&](int n, int sex, const QList<int>& entered, int partner) {
        people.push_back(entrant(n, QStringLiteral("Man%1").arg(n), "Al", "A", sex, "Open", entered,
                                 0, partner));
    };
    mixedPlayer(101, 0, {7, 8}, 105);
    mixedPlayer(102, 1, {7}, 0);
    mixedPlayer(103, 0, {7}, 104);
    mixedPlayer(104, 1, {7}, 103);
    mixedPlayer(105, 1, {8}, 101);
    for (int n = 111; n <= 122; ++n)
        mixedPlayer(n, n % 2 ? 0 : 1, {8}, n <= 112 ? 0 : (n % 2 ? n + 1 : n - 1));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, 1});
    addPlayers(app(), people);
    defineEvents(app(), {{.number = 1, .name = "Mens Pairs", .type = 2},
                         {.number = 2, .name = "Mens Robin", .koRr = 0, .roundFormat = 0},
                         {.number = 3, .name = "Mixed Pairs", .type = 4},
                         {.number = 4, .name = "Pairs Robin", .type = 2, .koRr = 0},
                         {.number = 5, .name = "Full Pairs", .type = 2},
                         {.number = 6, .name = "Lone Pairs", .type = 3},
                         {.number = 7, .name = "Mixed Halves", .type = 4},
                         {.number = 8, .name = "Mixed Robin", .type = 4, .koRr = 0}});
    // Events are listed whether or not matches are counted to play.
    app().session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        TransactionGuard tx(app().session.db);
        makeKoDraw(events(), 1, 16, 1, 16);
        for (int k = 0; k < 15; ++k)
            putKoBox(events(), 1, 1, 4 * k,
                     {name(2 * k + 1), 2 * k + 1, name(2 * k + 2), 2 * k + 2});
        putKoBox(events(), 1, 1, 60, {name(31), 31, "----------", 0});
        putKoBox(events(), 1, 8, 56, {name(31), 31, "----------", 0, "6-1"});
        for (int s = 1; s <= 3; ++s) {
            makeRrSheet(events(), 2, s, 4, 0);
            for (int p = 1; p <= 4; ++p)
                putRrEntry(events(), 2, s, p, {name(36 + 4 * s + p), 36 + 4 * s + p});
        }
        putRrResult(events(), 2, 1, 1, 2, "6", "2");
        makeKoDraw(events(), 3, 4, 2, 2);
        putKoBox(events(), 3, 4, 0, {"----------", -1, name(71), 71});
        putKoBox(events(), 3, 4, 16, {name(72), 72, name(73), 73});
        makeRrSheet(events(), 4, 1, 3, 1);
        putRrEntry(events(), 4, 1, 1, {name(81), 81, 4, name(82), 82, 4});
        putRrEntry(events(), 4, 1, 2, {name(83), 83, 4, "----------", 0, 2});
        putRrEntry(events(), 4, 1, 3, {name(84), 84, 4, name(85), 85, 4});
        RrScores::storeTotals(events(), 2, 1);
        // Event 5: every pair whole. Event 6: one pair lacking its partner,
        // and nobody entered to join it.
        makeKoDraw(events(), 5, 4, 1, 2);
        putKoBox(events(), 5, 4, 0, {name(91), 91, name(92), 92});
        putKoBox(events(), 5, 4, 16, {name(93), 93, name(94), 94});
        makeKoDraw(events(), 6, 4, 1, 1);
        putKoBox(events(), 6, 4, 0, {name(95), 95, "----------", 0});
        // Event 7: 102 alone with a bye into the final, 101 alone on line 32.
        makeKoDraw(events(), 7, 4, 2, 3);
        putKoBox(events(), 7, 2, 0, {"----------", -1, name(102), 102, "Bye"});
        putKoBox(events(), 7, 4, 32, {name(101), 101, "----------", 0});
        putKoBox(events(), 7, 4, 48, {name(103), 103, name(104), 104});
        // Event 8: 111 alone on sheet 1 with 101 & 105, 112 alone on sheet 2.
        makeRrSheet(events(), 8, 1, 3, 2);
        putRrEntry(events(), 8, 1, 1, {name(111), 111, 4, "----------", 0, 2});
        putRrEntry(events(), 8, 1, 2, {name(101), 101, 4, name(105), 105, 4});
        putRrEntry(events(), 8, 1, 3, {name(113), 113, 4, name(114), 114, 4});
        makeRrSheet(events(), 8, 2, 4, 2);
        putRrEntry(events(), 8, 2, 1, {"----------", -1, 2, name(112), 112, 4});
        for (int p = 2; p <= 4; ++p)
            putRrEntry(events(), 8, 2, p,
                       {name(111 + 2 * p), 111 + 2 * p, 4, name(112 + 2 * p), 112 + 2 * p, 4});
        tx.commit();
    }
    showDrawsWindow();
}

void TestLateChangePanels::showDrawsWindow() {
    w_ = loadDrawsWindow(*fx_);
    QVERIFY(w_);
    w_->resize(1360, 760);
    w_->show();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
}

void TestLateChangePanels::cleanup() {
    w_ = nullptr;
    fx_.reset();
}

ScheduleWindow* TestLateChangePanels::scheduleFirstSlot(const QStringList& codes,
                                                        const QStringList& players) {
    Table& sch = app().session.schedule();
    {
        TransactionGuard tx(app().session.db);
        sch.set(0, SC::GridCourts, 6);
        sch.set(1, SC::GridRows, 2);
        for (int c = 1; c <= 6; ++c) {
            sch.set(1, Rows::schCourtField(c), codes[c - 1]);
            sch.set(1, Rows::schPlayersField(c), players[c - 1]);
        }
        SavedSchedules::save(app().session.db, QStringLiteral("Saturday"));
        tx.commit();
    }
    ScheduleWindow* schedule = showScheduleWindow(app());
    w_->activateWindow();
    return schedule && QTest::qWaitForWindowActive(w_) ? schedule : nullptr;
}

void TestLateChangePanels::compareFirstSlots(const QStringList& codes, const QStringList& players) {
    fx_->reopen();
    for (const QString& table : {QStringLiteral("sch"), QStringLiteral("Saturday")}) {
        app().session.showSchedule(table);
        const Table& t = app().session.schedule();
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(t.text(1, Rows::schCourtField(c)), codes[c - 1]);
            QCOMPARE(t.text(1, Rows::schPlayersField(c)), players[c - 1]);
        }
    }
}

ScheduleWindow* TestLateChangePanels::compileMensEvents(int courts) {
    // The director has looked at the round robins' draws, which counts
    // their matches to play.
    for (int event : {2, 4})
        showEvent(*w_, event);
    ScheduleWindow* schedule = showScheduleWindow(app());
    if (!schedule)
        return nullptr;
    schedule->resize(1600, 900);
    schedule->activateWindow();
    if (!QTest::qWaitForWindowActive(schedule))
        return nullptr;
    clickTab(schedule, ScheduleWindow::SetupPage);
    tick(schedule->setup->categoryBoxes[0]);
    tick(schedule->setup->categoryBoxes[2]);
    choose(schedule->setup->courtsList, courts - 1);
    clickTab(schedule, ScheduleWindow::AutoPage);
    QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    clickTab(schedule, ScheduleWindow::ManualPage);
    clickTab(schedule, ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    return schedule;
}

void TestLateChangePanels::lateChangeFromTheSchedule(ScheduleWindow* schedule,
                                                     const QString& change) {
    QTest::mouseClick(schedule->navBar->buttons[2], Qt::LeftButton);
    QVERIFY(w_->isVisible());
    if (change == "remove entry" || change == "add entry") {
        showEvent(*w_, 2);
        if (change == "remove entry") {
            click(sheet(2)->buttons->deleteEntryButton);
            choose(w_->deletePanel->entryList->combo, 1);
            QCOMPARE(w_->deletePanel->entryList->combo->currentData().toInt(), 46);
            click(w_->deletePanel->changeButton);
        } else {
            addLateEntry();
        }
    } else {
        showEvent(*w_, 1);
        if (change == "join partner") {
            click(w_->drawArea->addPartnerButton);
            choose(w_->addPanel->playerList->combo, 1);
            click(w_->addPanel->changeButton);
        } else {
            click(w_->drawArea->deletePartnerButton);
            choose(w_->deletePanel->pairList->combo, 1);
            choose(w_->deletePanel->playerList->combo, 1);
            click(w_->deletePanel->changeButton);
        }
    }
    QVERIFY(!w_->lateChangePanelOpen());
    QVERIFY2(fx_->dialogs.messages().empty(), qPrintable(boxTexts().join('|')));
    QTest::mouseClick(w_->bar->buttons[6], Qt::LeftButton);
    QVERIFY(schedule->isVisible());
}

void TestLateChangePanels::addLateEntry() {
    showEvent(*w_, 2);
    click(sheet(1)->buttons->addEntryButton);
    QCOMPARE(w_->addPanel->entryList->combo->currentData().toInt(), 53);
    click(w_->addPanel->changeButton);
    QVERIFY(!w_->lateChangePanelOpen());
}

void TestLateChangePanels::restart() {
    w_ = nullptr;
    fx_->restart();
    showDrawsWindow();
}

void TestLateChangePanels::joiningAPartnerInTheKnockout() {
    showEvent(*w_, 1);
    QVERIFY(showCourtsWindow(app()));
    w_->activateWindow();
    AddPanel* panel = w_->addPanel;
    click(w_->drawArea->addPartnerButton);
    QVERIFY(panel->isVisible());
    QVERIFY(w_->lateChangePanelOpen());
    QVERIFY(!w_->drawArea->deletePartnerButton->isEnabled());
    QCOMPARE(panel->pairList->combo->count(), 1);
    QCOMPARE(panel->pairList->combo->currentText(), name(31) + " & ----------");
    QCOMPARE(panel->playerList->combo->count(), 2);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), 32);
    QVERIFY(panel->titleLabel->text().startsWith("Add a Partner to a Player\nEvent No. 1    "));
    // The one-shot refresh runs; a doubles list stays as it is.
    QTRY_VERIFY(!panel->refreshTimer.isActive());
    QCOMPARE(panel->playerList->combo->count(), 2);
    choose(panel->playerList->combo, 1);

    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(!w_->lateChangePanelOpen());
    QVERIFY(w_->drawArea->deletePartnerButton->isEnabled());
    QVERIFY(titles().isEmpty());
    // Shown again, the courts window shows what the file holds.
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    fx_->reopen();
    for (auto [code, line] : {std::pair{1, 60}, std::pair{8, 56}}) {
        const int row = Rows::koLineRow(1, line), base = Rows::koGroupBase(code);
        QCOMPARE(events().toInt(row, base + EV::KoPartnerNumber), 33);
        QCOMPARE(events().text(row, base + EV::KoPartnerName), name(33));
    }
    QCOMPARE(storedPartners(*fx_, 31).doubles, 33);
    QCOMPARE(storedPartners(*fx_, 33).surname, QStringLiteral("Man31"));
}

void TestLateChangePanels::takingAMemberOutOfAPair() {
    showEvent(*w_, 1);
    DeletePanel* panel = w_->deletePanel;
    click(w_->drawArea->deletePartnerButton);
    QVERIFY(panel->isVisible());
    QVERIFY(!w_->drawArea->addPartnerButton->isEnabled());
    QCOMPARE(panel->changeButton->text(), QStringLiteral("Delete Selected"));
    QCOMPARE(panel->pairList->combo->count(), 15);
    QCOMPARE(panel->pairList->combo->maxVisibleItems(), 10);
    // The second pair, its second member.
    choose(panel->pairList->combo, 1);
    QCOMPARE(panel->playerList->combo->count(), 2);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), 3);
    choose(panel->playerList->combo, 1);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(titles().isEmpty());
    fx_->reopen();
    const int row = Rows::koLineRow(1, 4), base = Rows::koGroupBase(1);
    QCOMPARE(events().toInt(row, base + EV::KoPlayerNumber), 3);
    QCOMPARE(events().toInt(row, base + EV::KoPartnerNumber), 0);
    QCOMPARE(events().text(row, base + EV::KoPartnerName), QStringLiteral("----------"));
    QCOMPARE(storedPartners(*fx_, 3), PartnerFields{});
    QCOMPARE(storedPartners(*fx_, 4), PartnerFields{});
}

void TestLateChangePanels::addingALateEntry() {
    showEvent(*w_, 2);
    AddPanel* panel = w_->addPanel;
    click(sheet(1)->buttons->addEntryButton);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->titleLabel->text().startsWith("Add a Singles Entry\n"));
    QVERIFY(!panel->partnerModeButton->isVisible());
    QCOMPARE(panel->entryList->combo->count(), 1);
    QCOMPARE(panel->entryList->combo->currentData().toInt(), 53);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(titles().isEmpty());
    // The sheet shows its fifth entry; its result stays.
    QCOMPARE(sheet(1)->grid->nameCell(5)->text(), name(53));
    QCOMPARE(events().toInt(Rows::rrSheetRow(2, 1), EV::RrSheetEntries), 5);
    fx_->reopen();
    QCOMPARE(number(2, 1, 5), 53);
    QCOMPARE(events().text(Rows::rrEntryRow(2, 1, 1), Rows::rrGamesField(2)), QStringLiteral("6"));

    // Nobody is left to add.
    click(sheet(2)->buttons->addEntryButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(titles(), QStringList{QStringLiteral("Entries")});
}

void TestLateChangePanels::removingAnUnplayedEntry() {
    showEvent(*w_, 2);
    DeletePanel* panel = w_->deletePanel;
    click(sheet(2)->buttons->deleteEntryButton);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->entryList->combo->count(), 4);
    QVERIFY(!panel->forfeitChosen());
    choose(panel->entryList->combo, 1);
    QCOMPARE(panel->entryList->combo->currentData().toInt(), 46);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(titles().isEmpty());
    QCOMPARE(sheet(2)->grid->nameCell(2)->text(), name(47));
    fx_->reopen();
    QCOMPARE(number(2, 2, 1), 45);
    QCOMPARE(number(2, 2, 2), 47);
    QCOMPARE(number(2, 2, 3), 48);
    QCOMPARE(number(2, 2, 4), 0);
    QCOMPARE(events().toInt(Rows::rrSheetRow(2, 2), EV::RrSheetEntries), 3);

    // A sheet of three keeps its entries.
    click(sheet(2)->buttons->deleteEntryButton);
    click(panel->changeButton);
    QCOMPARE(titles(), QStringList{QStringLiteral("Not Possible")});
    QCOMPARE(number(2, 2, 1), 45);
}

void TestLateChangePanels::forfeitingAPlayedEntry_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("chosen");
    QTest::addRow("chosen, forfeit accepted") << true << true;
    QTest::addRow("chosen, offer cancelled") << false << true;
    QTest::addRow("deleted as it stood, forfeit accepted") << true << false;
    QTest::addRow("deleted as it stood, offer cancelled") << false << false;
}

void TestLateChangePanels::forfeitingAPlayedEntry() {
    QFETCH(bool, accepted);
    QFETCH(bool, chosen);
    showEvent(*w_, 2);
    DeletePanel* panel = w_->deletePanel;
    const QByteArray before = fileBytes(fx_->dbPath());
    // The first entry has played: it stands chosen as the panel opens, and
    // nothing is said of it yet.
    click(sheet(1)->buttons->deleteEntryButton);
    QVERIFY(panel->isVisible());
    QVERIFY(titles().isEmpty());
    QCOMPARE(panel->entryList->combo->currentIndex(), 0);
    QVERIFY(!panel->forfeitChosen());
    // The offer comes when the director chooses it, or deletes it; it waits
    // with no transaction open.
    fx_->dialogs.answers.push_back(accepted ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    std::vector<int> depths;
    fx_->dialogs.whileMessageShown = [&] {
        depths.push_back(fx_->app->session.db.transactionDepth());
    };
    if (chosen)
        choose(panel->entryList->combo, 0);
    else
        click(panel->changeButton);
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(depths, std::vector<int>{0});
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    QVERIFY(fx_->dialogs.messages()[0].text.startsWith(
        "This player has already played a match. You cannot delete the player.\r\n\r\n"));
    QCOMPARE(fx_->dialogs.messages()[0].enterAnswer, Dialogs::Answer::Cancel);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    if (!accepted) {
        QVERIFY(!panel->isVisible());
        QCOMPARE(fileBytes(fx_->dbPath()), before);
        return;
    }
    QVERIFY(panel->isVisible());
    QVERIFY(panel->forfeitChosen());
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    fx_->reopen();
    const auto cell = [&](int r, int c) {
        return events().text(Rows::rrEntryRow(2, 1, r), Rows::rrGamesField(c));
    };
    QCOMPARE(cell(1, 2), QStringLiteral("6"));
    QCOMPARE(cell(2, 1), QStringLiteral("2"));
    QCOMPARE(cell(1, 3), QStringLiteral("0"));
    QCOMPARE(cell(4, 1), QStringLiteral("6"));
    QCOMPARE(events().text(Rows::rrEntryRow(2, 1, 3), EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(number(2, 1, 1), 41);
    // The entry has finished the event; its opponents have matches left.
    QCOMPARE(storedPlayerCell(*fx_, 41, Rows::eventFinishedField(1)).toInt(), 1);
    for (int opponent : {42, 43, 44})
        QCOMPARE(storedPlayerCell(*fx_, opponent, Rows::eventFinishedField(1)).toInt(), 0);
}

// Sheet 2 of event 2 (players 45 to 48) compiled into the first time slot
// of sch, and saved; the pre-scheduling window shown. The director removes
// the unplayed entry at position 2 (46): in the same action the matches of
// 46 leave sch and the saved schedule, the others are named for their new
// positions (47 and 48 moved up), each with its players, and the
// pre-scheduling window shows the new codes.
void TestLateChangePanels::removingAnEntryRenamesItsScheduledMatches() {
    // The order of play of 4: 1v2, 3v4, 1v3, 4v2, 1v4, 2v3.
    const QStringList codes = {"E02-S2-1v2", "E02-S2-3v4", "E02-S2-1v3",
                               "E02-S2-4v2", "E02-S2-1v4", "E02-S2-2v3"};
    const QStringList players = {"045 000 v 046 000", "047 000 v 048 000", "045 000 v 047 000",
                                 "048 000 v 046 000", "045 000 v 048 000", "046 000 v 047 000"};
    ScheduleWindow* schedule = scheduleFirstSlot(codes, players);
    QVERIFY(schedule);
    QCOMPARE(schedule->autoTab->grid->cells()->text(1, 1), codes[0]);

    showEvent(*w_, 2);
    DeletePanel* panel = w_->deletePanel;
    click(sheet(2)->buttons->deleteEntryButton);
    choose(panel->entryList->combo, 1);
    QCOMPARE(panel->entryList->combo->currentData().toInt(), 46);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(titles().isEmpty());

    // 45, 47, 48 now stand in positions 1, 2, 3: the order of play of 3 is
    // 1v2, 2v3, 1v3. The schedule window, brought up, shows it.
    const QStringList renamed = {"", "E02-S2-2v3", "E02-S2-1v2", "", "E02-S2-1v3", ""};
    QTest::mouseClick(w_->bar->buttons[6], Qt::LeftButton);
    QVERIFY(schedule->isVisible());
    QStringList playersLeft;
    for (int c = 1; c <= 6; ++c) {
        QCOMPARE(schedule->autoTab->grid->cells()->text(1, c), renamed[c - 1]);
        playersLeft << (renamed[c - 1].isEmpty() ? QString() : players[c - 1]);
    }
    compareFirstSlots(renamed, playersLeft);
}

// A forfeit holds for a late entry: 42 (position 2 of sheet 1) has lost to
// 41 and forfeits the rest; 53 then joins the sheet. His match against 42
// is recorded as the forfeit recorded the others (6 games to 0 on a six-game
// sheet), so that the sheet counts it played and nothing is left to play
// against 42.
void TestLateChangePanels::aLateEntryAfterAForfeitHasNothingToPlayAgainstIt() {
    showEvent(*w_, 2);
    DeletePanel* deleting = w_->deletePanel;
    click(sheet(1)->buttons->deleteEntryButton);
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    choose(deleting->entryList->combo, 1);
    QCOMPARE(deleting->entryList->combo->currentData().toInt(), 42);
    QVERIFY(deleting->forfeitChosen());
    click(deleting->changeButton);
    QVERIFY(!deleting->isVisible());
    QCOMPARE(sheet(1)->toPlayLabel->text(), QStringLiteral("Matches to Play = 3"));

    AddPanel* adding = w_->addPanel;
    click(sheet(1)->buttons->addEntryButton);
    QCOMPARE(adding->entryList->combo->currentData().toInt(), 53);
    click(adding->changeButton);
    QVERIFY(!adding->isVisible());
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(sheet(1)->grid->nameCell(5)->text(), name(53));
    // Row 5 against position 2, and row 2 against position 5.
    QCOMPARE(sheet(1)->grid->scoreCell(5, 3)->text(), QStringLiteral("6"));
    QCOMPARE(sheet(1)->grid->scoreCell(2, 6)->text(), QStringLiteral("0"));
    // Ten matches: 1v2 played, 2v3, 4v2 and 5v2 forfeited.
    QCOMPARE(sheet(1)->toPlayLabel->text(), QStringLiteral("Matches to Play = 6"));
    fx_->reopen();
    const auto cell = [&](int r, int c) {
        return events().text(Rows::rrEntryRow(2, 1, r), Rows::rrGamesField(c));
    };
    QCOMPARE(cell(5, 2), QStringLiteral("6"));
    QCOMPARE(cell(2, 5), QStringLiteral("0"));
    QCOMPARE(events().text(Rows::rrEntryRow(2, 1, 5), EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(storedPlayerCell(*fx_, 42, Rows::eventFinishedField(1)).toInt(), 1);
    QCOMPARE(storedPlayerCell(*fx_, 53, Rows::eventFinishedField(1)).toInt(), 0);
}

void TestLateChangePanels::aFullSheetSaysNoSpace() {
    {
        TransactionGuard tx(app().session.db);
        for (int p = 5; p <= 8; ++p)
            putRrEntry(events(), 2, 3, p, {name(60 + p), 60 + p});
        makeRrSheet(events(), 2, 3, 8, 0);
        tx.commit();
    }
    showEvent(*w_, 2);
    click(sheet(3)->buttons->addEntryButton);
    QVERIFY(!w_->addPanel->isVisible());
    QCOMPARE(titles(), QStringList{QStringLiteral("No Space")});
}

void TestLateChangePanels::aMixedEntryIsOfferedTheSexItLacks() {
    showEvent(*w_, 3);
    AddPanel* panel = w_->addPanel;
    click(w_->drawArea->addPartnerButton);
    QCOMPARE(panel->pairList->combo->currentText(), "---------- & " + name(71));
    // Men and women at first; a moment later the men alone.
    QCOMPARE(panel->playerList->combo->count(), 2);
    QTRY_COMPARE(panel->playerList->combo->count(), 1);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), 74);
    click(panel->changeButton);
    QVERIFY(titles().isEmpty());
    const int row = Rows::koLineRow(3, 0), base = Rows::koGroupBase(4);
    QCOMPARE(events().toInt(row, base + EV::KoPlayerNumber), 74);
    QCOMPARE(events().text(row, base + EV::KoEntryName), name(74));
    QCOMPARE(storedPartners(*fx_, 71).mixed, 74);
    QCOMPARE(storedPartners(*fx_, 74).mixed, 71);
}

void TestLateChangePanels::thePairsSheetModes() {
    showEvent(*w_, 4);
    AddPanel* panel = w_->addPanel;
    click(sheet(1)->buttons->addEntryButton);
    QVERIFY(
        panel->titleLabel->text().startsWith("Add a Doubles Entry or Add a Partner to a Player\n"));
    QVERIFY(!panel->changeButton->isVisible());
    QVERIFY(!panel->entryList->combo->isVisible());
    QVERIFY(!panel->playerList->combo->isVisible());

    // A partner for the pair without one.
    click(panel->partnerModeButton);
    QVERIFY(!panel->partnerModeButton->isVisible() && !panel->entryModeButton->isVisible());
    QCOMPARE(panel->pairList->combo->count(), 1);
    QCOMPARE(panel->pairList->combo->currentText(), name(83) + " & ----------");
    QCOMPARE(panel->playerList->combo->count(), 1);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), 86);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(sheet(1)->grid->nameCell(2)->text().contains(name(86)));
    QCOMPARE(events().toInt(Rows::rrEntryRow(4, 1, 2), EV::RrPartnerNumber), 86);

    // A whole pair: 87 & 88, listed once.
    click(sheet(1)->buttons->addEntryButton);
    click(panel->entryModeButton);
    QCOMPARE(panel->entryList->combo->count(), 1);
    QCOMPARE(panel->entryList->combo->currentText(), name(87) + " & " + name(88));
    click(panel->changeButton);
    QVERIFY(titles().isEmpty());
    fx_->reopen();
    QCOMPARE(number(4, 1, 4), 87);
    QCOMPARE(events().toInt(Rows::rrEntryRow(4, 1, 4), EV::RrPartnerNumber), 88);
    QCOMPARE(events().toInt(Rows::rrSheetRow(4, 1), EV::RrSheetEntries), 4);
    QCOMPARE(storedPartners(*fx_, 83).doubles, 86);
}

void TestLateChangePanels::takingAMemberOutOfASheetsPair() {
    showEvent(*w_, 4);
    DeletePanel* panel = w_->deletePanel;
    click(sheet(1)->buttons->deleteEntryButton);
    click(panel->partnerModeButton);
    QCOMPARE(panel->pairList->combo->count(), 2);
    choose(panel->pairList->combo, 1);
    QCOMPARE(panel->playerList->combo->count(), 2);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), 84);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(titles().isEmpty());
    fx_->reopen();
    // The partner moves into the first place.
    const int row = Rows::rrEntryRow(4, 1, 3);
    QCOMPARE(events().toInt(row, EV::RrPlayerNumber), 85);
    QCOMPARE(events().toInt(row, EV::RrPartnerNumber), 0);
    QCOMPARE(events().text(row, EV::RrPartnerName), QStringLiteral("----------"));
    QCOMPARE(storedPartners(*fx_, 84).doubles, 0);
    QCOMPARE(storedPartners(*fx_, 85).doubles, 0);
}

void TestLateChangePanels::halvesOfPairsStandingApartAreJoined_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addRow("knock-out") << true;
    QTest::addRow("round robin") << false;
}

// Two halves of mixed pairs standing apart in a draw: "Add Partner" offers
// the one to the other (it used to offer nobody); a question says what goes
// with it, and Cancel, its default, keeps everything; OK joins them and the
// entry the one joined stood in alone gives way.
void TestLateChangePanels::halvesOfPairsStandingApartAreJoined() {
    QFETCH(bool, knockout);
    const int event = knockout ? 7 : 8;
    const int present = knockout ? 101 : 111, joining = knockout ? 102 : 112;
    showEvent(*w_, event);
    AddPanel* panel = w_->addPanel;
    auto open = [&] {
        if (knockout) {
            click(w_->drawArea->addPartnerButton);
            // Men and women at first; then the women the entry lacks.
            QTRY_VERIFY(!panel->refreshTimer.isActive());
        } else {
            click(sheet(1)->buttons->addEntryButton);
            click(panel->partnerModeButton);
        }
    };
    open();
    QVERIFY(panel->isVisible());
    QVERIFY(titles().isEmpty());
    QCOMPARE(panel->pairList->combo->currentText(), name(present) + " & ----------");
    QCOMPARE(panel->playerList->combo->count(), 1);
    QCOMPARE(panel->playerList->combo->currentData().toInt(), joining);
    const QByteArray before = fileBytes(fx_->dbPath());

    fx_->dialogs.answerAsEnter = true;
    click(panel->changeButton);
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    const ScriptedDialogs::Shown question = fx_->dialogs.messages()[0];
    QCOMPARE(question.enterAnswer, Dialogs::Answer::Cancel);
    QVERIFY(question.text.startsWith(QStringLiteral("Are you sure,\r\n")));
    if (knockout) {
        QVERIFY(question.text.contains(
            "Al Man102 stands without a partner on another line of this draw."));
        QVERIFY(question.text.contains("Al Man105 is the mixed doubles partner of Al Man101 in "
                                       "event 8."));
    } else {
        QVERIFY(
            question.text.contains("Adding Al Man112 to this entry takes that entry off sheet 2."));
    }
    QVERIFY(panel->isVisible());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    // Still open: the other partner button is still held back.
    if (knockout)
        QVERIFY(!w_->drawArea->deletePartnerButton->isEnabled());

    fx_->dialogs.clear();
    fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(titles(), QStringList{QStringLiteral("Warning")});
    if (!knockout)
        QVERIFY(sheet(1)->grid->nameCell(1)->text().contains(name(112)));
    fx_->reopen();
    QCOMPARE(storedPartners(*fx_, present).mixed, joining);
    QCOMPARE(storedPartners(*fx_, joining).mixed, present);
    if (knockout) {
        const int row = Rows::koLineRow(7, 32), base = Rows::koGroupBase(4);
        QCOMPARE(events().toInt(row, base + EV::KoPartnerNumber), 102);
        QCOMPARE(events().text(row, base + EV::KoPartnerName), name(102));
        // The line she held alone keeps nobody; 105, his former partner, is
        // free, and the pair of event 8 stands as drawn.
        const int bye = Rows::koLineRow(7, 0), final = Rows::koGroupBase(2);
        QCOMPARE(events().toInt(bye, final + EV::KoPartnerNumber), 0);
        QCOMPARE(events().text(bye, final + EV::KoPartnerName), QStringLiteral("----------"));
        QCOMPARE(storedPartners(*fx_, 105).mixed, 0);
        QCOMPARE(events().toInt(Rows::rrEntryRow(8, 1, 2), EV::RrPartnerNumber), 105);
    } else {
        QCOMPARE(events().toInt(Rows::rrEntryRow(8, 1, 1), EV::RrPartnerNumber), 112);
        // Her entry is off sheet 2.
        QCOMPARE(events().toInt(Rows::rrSheetRow(8, 2), EV::RrSheetEntries), 3);
        QCOMPARE(number(8, 2, 1), 115);
    }
}

void TestLateChangePanels::aSheetChangedByAJoinOrAnAddKeepsItsScheduledMatches_data() {
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QStringList>("codes");   // slot 1, courts 1 to 6, before
    QTest::addColumn<QStringList>("renamed"); // the same cells after the change
    QTest::addColumn<QStringList>("players"); // their players after the change
    // Sheet 2 of event 8: 112 alone at position 1 joins 111 on sheet 1; her
    // entry leaves the sheet and the three pairs move up. They had played
    // one another: 115 & 116 v 117 & 118, and so on.
    QTest::addRow("a half joined from another sheet")
        << true << QStringList{"E08-S2-1v2",   "E08-S2-3v4 p", "E08-S2-1v3",
                               "E08-S2-4v2 p", "E08-S2-1v4",   "E08-S2-2v3 p"}
        << QStringList{"", "E08-S2-2v3 p", "", "E08-S2-1v3 p", "", "E08-S2-1v2 p"}
        << QStringList{"", "117 118 v 119 120", "", "115 116 v 119 120", "", "115 116 v 117 118"};
    // Sheet 1 of event 2 (41 to 44, 41 having beaten 42) takes 53: the order
    // of play of 5 pairs 2 with 4 and 4 with 1 the other way round.
    QTest::addRow("an entry added")
        << false << QStringList{"E02-S1-1v2 p", "E02-S1-3v4", "E02-S1-1v3",
                                "E02-S1-4v2",   "E02-S1-1v4", "E02-S1-2v3"}
        << QStringList{"E02-S1-1v2 p", "E02-S1-3v4", "E02-S1-1v3",
                       "E02-S1-2v4",   "E02-S1-4v1", "E02-S1-2v3"}
        << QStringList{"041 000 v 042 000", "043 000 v 044 000", "041 000 v 043 000",
                       "042 000 v 044 000", "044 000 v 041 000", "042 000 v 043 000"};
}

// A sheet's matches placed in the first time slot of sch and saved, the
// pre-scheduling window shown; then "Add Partner" joins a half of a pair
// whose own entry stands on another sheet, or "Add Player/Entry" puts one
// more entry on the sheet. In the same action every schedule names the
// sheet's matches as the sheet now has them: the matches of an entry gone
// are taken out, the others named for their entries' positions in the order
// of play of the sheet's new size, played marks kept, each with its
// players; and the entries left that have played every match are finished.
void TestLateChangePanels::aSheetChangedByAJoinOrAnAddKeepsItsScheduledMatches() {
    QFETCH(bool, joined);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, renamed);
    QFETCH(QStringList, players);
    const int event = joined ? 8 : 2;
    if (joined) {
        TransactionGuard tx(app().session.db);
        putRrResult(events(), 8, 2, 2, 3, "6", "3");
        putRrResult(events(), 8, 2, 3, 4, "6", "4");
        putRrResult(events(), 8, 2, 4, 2, "6", "1");
        RrScores::storeTotals(events(), 8, 2);
        tx.commit();
    }
    QStringList playersBefore;
    for (const QString& text : codes) {
        const auto code = MatchCodes::parse(text);
        QVERIFY(code);
        playersBefore << MatchCodes::playersText(ScheduledMatches::playersOf(events(), *code));
    }
    ScheduleWindow* schedule = scheduleFirstSlot(codes, playersBefore);
    QVERIFY(schedule);
    QCOMPARE(schedule->autoTab->grid->cells()->text(1, 2), codes[1]);

    showEvent(*w_, event);
    AddPanel* panel = w_->addPanel;
    click(sheet(1)->buttons->addEntryButton);
    if (joined) {
        click(panel->partnerModeButton);
        QCOMPARE(panel->playerList->combo->currentData().toInt(), 112);
        fx_->dialogs.answers.push_back(Dialogs::Answer::Ok);
    } else {
        QCOMPARE(panel->entryList->combo->currentData().toInt(), 53);
    }
    click(panel->changeButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(titles(), joined ? QStringList{QStringLiteral("Warning")} : QStringList{});

    // The schedule window, brought up, shows the matches renamed.
    QTest::mouseClick(w_->bar->buttons[6], Qt::LeftButton);
    QVERIFY(schedule->isVisible());
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(schedule->autoTab->grid->cells()->text(1, c), renamed[c - 1]);
    if (joined)
        for (int n = 115; n <= 120; ++n)
            QCOMPARE(storedPlayerCell(*fx_, n, Rows::eventFinishedField(1)).toInt(), 1);
    compareFirstSlots(renamed, players);
}

// Each list of the panels has two columns, "Name" and "Number": two
// players of one name are told apart, and the one clicked is the one taken.
void TestLateChangePanels::theListsShowNameAndNumber() {
    // Player 33 takes the name of player 32.
    QVERIFY(action(app().session, [&] {
        app().session.players().set(rowOfPlayer(app(), 33), PD::PlayersSurnameName,
                                    QStringLiteral("Man32"));
    }));
    auto rows = [](const QTableView* view) {
        std::vector<QStringList> out;
        const QAbstractItemModel* m = view->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back({m->index(r, 0).data().toString(), m->index(r, 1).data().toString()});
        return out;
    };
    auto dropDown = [](DropCombo* list) -> QTableView* {
        list->showPopup();
        auto* view = qobject_cast<QTableView*>(list->view());
        if (!view || !view->isVisible() || view->horizontalHeader()->isHidden())
            return nullptr;
        const QAbstractItemModel* m = view->model();
        if (m->columnCount() != 2 || m->headerData(0, Qt::Horizontal) != QStringLiteral("Name") ||
            m->headerData(1, Qt::Horizontal) != QStringLiteral("Number"))
            return nullptr;
        return view;
    };

    showEvent(*w_, 1);
    AddPanel* add = w_->addPanel;
    click(w_->drawArea->addPartnerButton);
    QTableView* lone = dropDown(add->pairList->combo);
    QVERIFY(lone);
    QCOMPARE(rows(lone), (std::vector<QStringList>{{name(31) + " & ----------", "31"}}));
    QTest::keyClick(lone, Qt::Key_Escape);
    QVERIFY(!lone->isVisible());
    QTableView* players = dropDown(add->playerList->combo);
    QVERIFY(players);
    // The namesakes' names carry their mark as well as their number column.
    QCOMPARE(rows(players), (std::vector<QStringList>{{name(32) + " (No. 32)", "32"},
                                                      {name(32) + " (No. 33)", "33"}}));
    // The second namesake, by a click on its row.
    const QModelIndex second = players->model()->index(1, 0);
    QTest::mouseClick(players->viewport(), Qt::LeftButton, {},
                      players->visualRect(second).center());
    QVERIFY(!players->isVisible());
    QCOMPARE(add->playerList->combo->currentText(), name(32) + " (No. 33)");
    QCOMPARE(add->playerList->combo->currentData().toInt(), 33);
    click(add->changeButton);
    QVERIFY(titles().isEmpty());
    QCOMPARE(storedPartners(*fx_, 31).doubles, 33);
    QCOMPARE(storedPartners(*fx_, 32).doubles, 0);

    DeletePanel* del = w_->deletePanel;
    click(w_->drawArea->deletePartnerButton);
    QTableView* pairs = dropDown(del->pairList->combo);
    QVERIFY(pairs);
    QCOMPARE(rows(pairs).front(), (QStringList{name(1) + " & " + name(2), "1"}));
    // The new partner is the second namesake, with his mark.
    QCOMPARE(rows(pairs).back(), (QStringList{name(31) + " & " + name(32) + " (No. 33)", "31"}));
    QTest::keyClick(pairs, Qt::Key_Escape);
    QTableView* members = dropDown(del->playerList->combo);
    QVERIFY(members);
    QCOMPARE(rows(members), (std::vector<QStringList>{{name(1), "1"}, {name(2), "2"}}));
    QTest::keyClick(members, Qt::Key_Escape);
    click(del->cancelButton);
    QVERIFY(!del->isVisible());
}

// Either panel opened on the knock-out holds the other partner button back
// while it is open; Cancel shuts it, frees both buttons and writes nothing;
// the courts window, shown again, shows the courts as stored.
void TestLateChangePanels::cancellingAKnockoutPanel_data() {
    QTest::addColumn<bool>("adding");
    QTest::newRow("add panel") << true;
    QTest::newRow("delete panel") << false;
}

void TestLateChangePanels::cancellingAKnockoutPanel() {
    QFETCH(bool, adding);
    showEvent(*w_, 1);
    QVERIFY(showCourtsWindow(app()));
    w_->activateWindow();
    const QByteArray before = fileBytes(fx_->dbPath());
    LateChangePanel* panel = adding ? static_cast<LateChangePanel*>(w_->addPanel)
                                    : static_cast<LateChangePanel*>(w_->deletePanel);
    QPushButton* own = adding ? w_->drawArea->addPartnerButton : w_->drawArea->deletePartnerButton;
    QPushButton* other =
        adding ? w_->drawArea->deletePartnerButton : w_->drawArea->addPartnerButton;
    click(own);
    QVERIFY(panel->isVisible());
    QVERIFY(own->isEnabled());
    QVERIFY(!other->isEnabled());
    QVERIFY(panel->pairList->combo->isVisible());
    QVERIFY(panel->playerList->combo->isVisible());
    QVERIFY(!panel->entryList->combo->isVisible());
    QVERIFY(!panel->partnerModeButton->isVisible());
    QVERIFY(panel->changeButton->isEnabled());

    click(panel->cancelButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(!w_->lateChangePanelOpen());
    QVERIFY(own->isEnabled());
    QVERIFY(other->isEnabled());
    QVERIFY(titles().isEmpty());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(courtsNotAsStored(app()), QStringList());
}

// A knock-out panel with nothing to change says so and stays shut; nothing
// is written.
void TestLateChangePanels::knockoutPanelsWithNothingToChange_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("every pair whole, adding")
        << 5 << true << "Not Possible"
        << "Their are no entries that can have a partner added.";
    QTest::newRow("nobody to join the lone member")
        << 6 << true << "None Available"
        << "Their are no players that can be added to an event.\r\nIf a new player is "
           "required, enter the event in Player & Entry.\r\nThen enter the player into the "
           "event without a partner, then redo this function.";
    QTest::newRow("no whole pair, deleting")
        << 6 << false << "Not Possible"
        << "Their are no entries that can have a partner deleted.";
}

void TestLateChangePanels::knockoutPanelsWithNothingToChange() {
    QFETCH(int, event);
    QFETCH(bool, adding);
    QFETCH(QString, title);
    QFETCH(QString, text);
    showEvent(*w_, event);
    const QByteArray before = fileBytes(fx_->dbPath());
    LateChangePanel* panel = adding ? static_cast<LateChangePanel*>(w_->addPanel)
                                    : static_cast<LateChangePanel*>(w_->deletePanel);
    click(adding ? w_->drawArea->addPartnerButton : w_->drawArea->deletePartnerButton);
    QCOMPARE(titles(), QStringList{title});
    QCOMPARE(fx_->dialogs.messages()[0].text, text);
    QCOMPARE(fx_->dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    QVERIFY(!panel->isVisible());
    QVERIFY(!w_->lateChangePanelOpen());
    // Both partner buttons answer again.
    QVERIFY(w_->drawArea->addPartnerButton->isEnabled());
    QVERIFY(w_->drawArea->deletePartnerButton->isEnabled());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

// A sheet of the pairs' round robin with nothing to change: refused with the
// mode's title, the panel shut and nothing written.
void TestLateChangePanels::sheetPanelsWithNothingToChange_data() {
    QTest::addColumn<int>("sheetNumber");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("partnerMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("adding a partner, every pair whole")
        << 2 << true << true << "No Player"
        << "There are no players that can be added to in this event in this sheet.";
    QTest::newRow("deleting a partner, nobody on the sheet")
        << 3 << false << true << "No Player"
        << "There are no players in this sheet.";
    QTest::newRow("deleting a partner, no whole pair")
        << 4 << false << true << "No Partners"
        << "There are no partners that can be deleted from players in this sheet.";
    QTest::newRow("deleting an entry, nobody on the sheet")
        << 3 << false << false << "No Entries"
        << "There are no entries left in this sheet.";
}

void TestLateChangePanels::sheetPanelsWithNothingToChange() {
    QFETCH(int, sheetNumber);
    QFETCH(bool, adding);
    QFETCH(bool, partnerMode);
    QFETCH(QString, title);
    QFETCH(QString, text);
    {
        // Sheet 2: one whole pair; sheet 3 used but empty; sheet 4: two
        // pairs that each lack a partner.
        TransactionGuard tx(app().session.db);
        makeRrSheet(events(), 4, 2, 3, 1);
        putRrEntry(events(), 4, 2, 1, {name(87), 87, 4, name(88), 88, 4});
        makeRrSheet(events(), 4, 3, 3, 1);
        makeRrSheet(events(), 4, 4, 3, 1);
        putRrEntry(events(), 4, 4, 1, {name(83), 83, 4, "----------", 0, 2});
        putRrEntry(events(), 4, 4, 2, {name(86), 86, 4, "----------", 0, 2});
        tx.commit();
    }
    showEvent(*w_, 4);
    QVERIFY(showCourtsWindow(app()));
    w_->activateWindow();
    const QByteArray before = fileBytes(fx_->dbPath());
    SheetButtons* buttons = sheet(sheetNumber)->buttons;
    if (adding) {
        AddPanel* panel = w_->addPanel;
        click(buttons->addEntryButton);
        click(partnerMode ? panel->partnerModeButton : panel->entryModeButton);
        QVERIFY(!panel->isVisible());
        // A refusal of the add panel leaves the courts layout as it is.
        QVERIFY(courtsWindow(app()));
    } else {
        DeletePanel* panel = w_->deletePanel;
        click(buttons->deleteEntryButton);
        click(partnerMode ? panel->partnerModeButton : panel->entryModeButton);
        QVERIFY(!panel->isVisible());
        // Nor does the delete panel's closing step unload it.
        QVERIFY(courtsWindow(app()));
    }
    QCOMPARE(titles(), QStringList{title});
    QCOMPARE(fx_->dialogs.messages()[0].text, text);
    QCOMPARE(fx_->dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    QVERIFY(!w_->lateChangePanelOpen());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

void TestLateChangePanels::aLateChangeAfterACompileIsToldOnTheScheduleTabs_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("left"); // the tab the director left the window on
    // The boxes' line naming the matches in no grid: the late entry's four.
    QTest::addColumn<QString>("inNoGrid");
    for (const char* change : {"remove entry", "add entry", "join partner", "remove partner"}) {
        const QString line = QString::fromLatin1(change) == QStringLiteral("add entry")
                                 ? QStringLiteral("Matches in no grid: 4 of event 2")
                                 : QString();
        QTest::addRow("%s, left on the automatic tab", change)
            << QString::fromLatin1(change) << int(ScheduleWindow::AutoPage) << line;
        QTest::addRow("%s, left on the set-up tab", change)
            << QString::fromLatin1(change) << int(ScheduleWindow::SetupPage) << line;
    }
}

// A compiled schedule; the director goes to the draws, makes a late change
// and comes back. The schedule is out of date as after any change of the
// events: the box saying to compile again comes when the automatic tab is
// entered (or at once, when the window shows that tab), and the manual
// tab's box when that tab is entered; each once.
void TestLateChangePanels::aLateChangeAfterACompileIsToldOnTheScheduleTabs() {
    QFETCH(QString, change);
    QFETCH(int, left);
    QFETCH(QString, inNoGrid);
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    QVERIFY(!schedule->autoTab->grid->cells()->text(1, 1).isEmpty());
    if (left != ScheduleWindow::AutoPage)
        clickTab(schedule, left);
    QVERIFY(fx_->dialogs.messages().empty());
    lateChangeFromTheSchedule(schedule, change);
    if (left == ScheduleWindow::AutoPage) {
        QCOMPARE(boxTexts(), QStringList{staleBox(true, inNoGrid)});
    } else {
        QVERIFY(fx_->dialogs.messages().empty());
        clickTab(schedule, ScheduleWindow::AutoPage);
        QCOMPARE(boxTexts(), QStringList{staleBox(true, inNoGrid)});
    }
    theManualTabTellsOnceMore(schedule, inNoGrid);
}

void TestLateChangePanels::theManualTabTellsOnceMore(ScheduleWindow* schedule,
                                                     const QString& inNoGrid) {
    fx_->dialogs.clear();
    clickTab(schedule, ScheduleWindow::ManualPage);
    QCOMPARE(boxTexts(), QStringList{staleBox(false, inNoGrid)});
    fx_->dialogs.clear();
    clickTab(schedule, ScheduleWindow::SetupPage);
    clickTab(schedule, ScheduleWindow::AutoPage);
    clickTab(schedule, ScheduleWindow::ManualPage);
    QVERIFY(fx_->dialogs.messages().empty());
}

// A saved schedule shown in the window, the panel of saved schedules open
// over it (its name saved, nothing of it to lose); a late change in the
// draws: the bar put the panel away as its Cancel does, and the window
// still shows the saved schedule, named as saved, with the change's codes,
// the set-up and the compile still out of reach; and the box says to
// compile again.
void TestLateChangePanels::aSavedScheduleShownStaysShownThroughALateChange() {
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    SavedSchedulesPanel* saved = schedule->savedSchedules;
    click(schedule->autoTab->selectScheduleButton);
    QVERIFY(schedule->savedSchedulesOpen());
    QTest::keyClicks(saved->nameEdit, QStringLiteral("Saturday"));
    click(saved->saveButton);
    saved->fill();
    choose(saved->scheduleList, saved->scheduleList->findText(QStringLiteral("Saturday")));
    click(saved->openButton);
    QVERIFY(schedule->showingSaved());
    QCOMPARE(app().session.scheduleTable, QStringLiteral("Saturday"));
    click(schedule->autoTab->selectScheduleButton);
    QVERIFY(schedule->savedSchedulesOpen());
    const QString savedName = schedule->autoTab->scheduleName->text();
    QCOMPARE(savedName, QStringLiteral("Saved Schedule : Saturday"));
    const QPalette savedLook = schedule->autoTab->scheduleName->palette();
    const auto sheetTwoCodes = [&] {
        QStringList codes;
        const ScheduleGridModel* cells = schedule->autoTab->grid->cells();
        for (int r = 1; r < cells->gridRows(); ++r)
            for (int c = 1; c < cells->gridColumns(); ++c)
                if (cells->text(r, c).startsWith(QStringLiteral("E02-S2-")))
                    codes << cells->text(r, c);
        return codes;
    };
    QCOMPARE(sheetTwoCodes().size(), 6);
    fx_->dialogs.clear();

    lateChangeFromTheSchedule(schedule, QStringLiteral("remove entry"));

    QVERIFY(schedule->showingSaved());
    QCOMPARE(app().session.scheduleTable, QStringLiteral("Saturday"));
    QCOMPARE(schedule->autoTab->scheduleName->text(), savedName);
    QCOMPARE(schedule->autoTab->scheduleName->palette().color(QPalette::Window),
             savedLook.color(QPalette::Window));
    QVERIFY(!schedule->savedSchedulesOpen());
    QVERIFY(!schedule->tabs->isTabEnabled(ScheduleWindow::SetupPage));
    QVERIFY(!schedule->autoTab->compileButton->isEnabled());
    QCOMPARE(boxTexts(), QStringList{staleBox(true)});
    // The grid shows the saved schedule as the change left it: sheet 2 of
    // event 2 has three entries now.
    const Table& t = app().session.schedule();
    const ScheduleGridModel* cells = schedule->autoTab->grid->cells();
    for (int r = 1; r < cells->gridRows(); ++r)
        for (int c = 1; c < cells->gridColumns(); ++c)
            QCOMPARE(cells->text(r, c), t.text(Rows::schAutoRow(r), Rows::schCourtField(c)));
    QStringList left = sheetTwoCodes();
    left.sort();
    QCOMPARE(left, (QStringList{"E02-S2-1v2", "E02-S2-1v3", "E02-S2-2v3"}));
}

// "Separate Players in more than 1 event" ticked: the compile waits on the
// list of players in several events. The director goes to the draws by the
// bar, which puts the list away as its Cancel does (the compile is not
// made), and makes a late change: back in the window, COMPILE and the
// list's "Close and Compile" compile the draws as they now are.
void TestLateChangePanels::aCompileAfterALateChangeTakesTheDrawsAsTheyNowAre() {
    // Player 41 of the singles round robin plays in the doubles draw too.
    QVERIFY(action(app().session, [&] {
        Table& players = app().session.players();
        players.set(rowOfPlayer(app(), 41), PD::EnteredEvent2, 1);
        putKoBox(events(), 1, 1, 60, {name(31), 31, name(41), 41});
    }));
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    tick(schedule->autoTab->separateBox);
    fx_->dialogs.clear();
    QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    QVERIFY(schedule->multiEventListShown());
    MultiEventPanel* list = schedule->autoTab->multiEventPanel();
    QVERIFY(list->isVisible());
    fx_->dialogs.clear();

    lateChangeFromTheSchedule(schedule, QStringLiteral("remove entry"));

    QVERIFY(!schedule->multiEventListShown());
    QVERIFY(!list->isVisible());
    QCOMPARE(schedule->tabs->currentIndex(), int(ScheduleWindow::AutoPage));
    QCOMPARE(boxTexts(), QStringList{staleBox(true)});
    fx_->dialogs.clear();
    QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    QVERIFY(schedule->multiEventListShown());
    click(list->closeAndCompileButton);
    QVERIFY(!schedule->multiEventListShown());
    // Sheet 2 of event 2, now of three entries, has its three matches.
    int sheetTwo = 0;
    const ScheduleGridModel* cells = schedule->autoTab->grid->cells();
    for (int r = 1; r < cells->gridRows(); ++r)
        for (int c = 1; c < cells->gridColumns(); ++c)
            if (cells->text(r, c).startsWith(QStringLiteral("E02-S2-")))
                ++sheetTwo;
    QCOMPARE(sheetTwo, 3);
}

// "Add Player/Entry" on a compiled sheet: the new entry's matches are in no
// grid, so the automatic tab says to compile again; the manual tab, with
// the event the director was placing still chosen, offers them in the list
// of matches to place by hand.
void TestLateChangePanels::aLateEntrysMatchesAreOfferedToPlaceByHand() {
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    clickTab(schedule, ScheduleWindow::ManualPage);
    QComboBox* placing = schedule->manualTab->eventChoice;
    const int eventTwo = placing->findText(QStringLiteral("Event No.  02"));
    QVERIFY(eventTwo > 0);
    choose(placing, eventTwo);
    clickTab(schedule, ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    const ScheduleGridModel* grid = schedule->autoTab->grid->cells();
    const auto sheetOneCodes = [&] {
        QStringList codes;
        for (int r = 1; r < grid->gridRows(); ++r)
            for (int c = 1; c < grid->gridColumns(); ++c)
                if (grid->text(r, c).startsWith(QStringLiteral("E02-S1-")))
                    codes << grid->text(r, c);
        return codes;
    };
    const QStringList compiled = sheetOneCodes();
    QCOMPARE(compiled.size(), 5);

    lateChangeFromTheSchedule(schedule, QStringLiteral("add entry"));

    const QString inNoGrid = QStringLiteral("Matches in no grid: 4 of event 2");
    QCOMPARE(boxTexts(), QStringList{staleBox(true, inNoGrid)});
    // The grid keeps the sheet's five matches to play, as the order of play
    // of five names them; none of the new entry's.
    QStringList kept = sheetOneCodes();
    QCOMPARE(kept.size(), compiled.size());
    for (const QString& code : kept)
        QVERIFY2(!code.contains(QLatin1Char('5')), qPrintable(code));
    fx_->dialogs.clear();
    clickTab(schedule, ScheduleWindow::ManualPage);
    QCOMPARE(boxTexts(), QStringList{staleBox(false, inNoGrid)});
    QCOMPARE(placing->currentIndex(), eventTwo);
    ManualSelectionDialog* selection = schedule->manualSelection();
    QVERIFY(selection->isVisible());
    // Sheet 1's column: the matches of five entries less the one played.
    QStringList sheetOne;
    for (int r = 1; r < selection->cells()->gridRows(); ++r)
        if (const QString code = selection->cells()->text(r, 0); !code.isEmpty())
            sheetOne << code;
    QCOMPARE(sheetOne,
             (QStringList{"3v4", "5v1", "2v3", "4v5", "1v3", "5v2", "4v1", "3v5", "2v4"}));
}

// Sheet 2 of event 2 highlighted in the automatic grid, scrolled down; a
// late change takes one of its entries out: back in the window the sheet is
// still highlighted, counted anew, and the grid where the director left it.
void TestLateChangePanels::aHighlightStaysAndIsCountedAgainThroughALateChange() {
    // On one court the grid runs past the window.
    ScheduleWindow* schedule = compileMensEvents(1);
    QVERIFY(schedule);
    DropCombo* highlight = schedule->autoTab->highlightList;
    int sheetTwo = -1;
    for (int i = 0; i < highlight->count(); ++i)
        if (highlight->itemText(i).contains(QStringLiteral("02")) &&
            highlight->itemText(i).contains(QStringLiteral("Sheet 2")))
            sheetTwo = i;
    QVERIFY(sheetTwo > 0);
    choose(highlight, sheetTwo);
    QCOMPARE(schedule->autoTab->countLabel->text(), QStringLiteral("6 MATCHES"));
    // The window as low as it goes: the grid runs past it.
    schedule->resize(1600, schedule->minimumHeight());
    QScrollBar* down = schedule->autoTab->grid->verticalScrollBar();
    QTRY_VERIFY(down->maximum() > 0);
    down->setValue(down->maximum());
    const int scrolled = down->value();
    QVERIFY(scrolled > 0);
    fx_->dialogs.clear();

    lateChangeFromTheSchedule(schedule, QStringLiteral("remove entry"));

    QCOMPARE(highlight->currentIndex(), sheetTwo);
    QCOMPARE(schedule->autoTab->countLabel->text(), QStringLiteral("3 MATCHES"));
    QCOMPARE(down->value(), scrolled);
}

void TestLateChangePanels::aLateEntrysMatchesInNoGridAreCountedInTheHighlight_data() {
    QTest::addColumn<QString>("sheet"); // empty: the whole event
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Sheet 1 of event 2 had five matches to play, all compiled; the late
    // entry brings four more, in no grid. Sheets 2 and 3 have six each.
    QTest::newRow("the sheet") << "Sheet 1"
                               << "5 MATCHES"
                               << "5 of 9 MATCHES";
    QTest::newRow("the event") << ""
                               << "17 MATCHES"
                               << "17 of 21 MATCHES";
    QTest::newRow("another sheet") << "Sheet 2"
                                   << "6 MATCHES"
                                   << "6 MATCHES";
}

// Event 2 (or one of its sheets) highlighted in the compiled automatic grid;
// a late entry added to sheet 1: back in the window the highlight count says
// how many of the matches to play the grid holds.
void TestLateChangePanels::aLateEntrysMatchesInNoGridAreCountedInTheHighlight() {
    QFETCH(QString, sheet);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    const int entry = highlightEntry(schedule, QStringLiteral("02"), sheet);
    QVERIFY(entry > 0);
    choose(schedule->autoTab->highlightList, entry);
    QCOMPARE(schedule->autoTab->countLabel->text(), before);
    fx_->dialogs.clear();

    lateChangeFromTheSchedule(schedule, QStringLiteral("add entry"));

    QCOMPARE(schedule->autoTab->highlightList->currentIndex(), entry);
    QCOMPARE(schedule->autoTab->countLabel->text(), after);
}

void TestLateChangePanels::aLateEntrysMatchesInNoGridAreToldAfterARestart_data() {
    // Whether the late entry is made once the program has started again,
    // before the pre-scheduling window is first opened; else before the
    // program quits.
    QTest::addColumn<bool>("afterRestart");
    QTest::newRow("late entry, restart") << false;
    QTest::newRow("restart, late entry") << true;
}

// The men's events compiled; a late entry brings four matches of event 2
// that no grid holds. In a new run of the program, the pre-scheduling
// window's first showing knows it from the file: each schedule's tab says
// it is out of date, with the line naming the matches in no grid, once;
// the highlight counts what the grid holds of the event's matches; the
// printout's heading counts no match its grid lacks.
void TestLateChangePanels::aLateEntrysMatchesInNoGridAreToldAfterARestart() {
    QFETCH(bool, afterRestart);
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    if (!afterRestart)
        lateChangeFromTheSchedule(schedule, QStringLiteral("add entry"));
    restart();
    if (QTest::currentTestFailed())
        return;
    if (afterRestart)
        addLateEntry();
    fx_->dialogs.clear();

    schedule = showScheduleWindow(app());
    QVERIFY(schedule);
    schedule->resize(1600, 900);
    schedule->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(schedule));
    QCOMPARE(schedule->tabs->currentIndex(), int(ScheduleWindow::SetupPage));
    QCOMPARE(boxTexts(), QStringList());
    const QString inNoGrid = QStringLiteral("Matches in no grid: 4 of event 2");
    clickTab(schedule, ScheduleWindow::AutoPage);
    QCOMPARE(boxTexts(), QStringList{staleBox(true, inNoGrid)});
    theManualTabTellsOnceMore(schedule, inNoGrid);
    clickTab(schedule, ScheduleWindow::AutoPage);

    const int entry = highlightEntry(schedule, QStringLiteral("02"));
    QVERIFY(entry > 0);
    choose(schedule->autoTab->highlightList, entry);
    QCOMPARE(schedule->autoTab->countLabel->text(), QStringLiteral("17 of 21 MATCHES"));

    // The set-up counts the late entry's matches to play; the printout of
    // the grid that lacks them does not.
    const SetupTab* setup = schedule->setup;
    const int roundRobin = setup->roundRobinBox->text().toInt();
    const int knockout = setup->knockoutBox->text().toInt();
    QCOMPARE(setup->totalBox->text().toInt(), roundRobin + knockout);
    choose(schedule->autoTab->highlightList, 0);
    QTest::mouseClick(schedule->autoTab->printButton, Qt::LeftButton);
    PrintPanel* print = schedule->printPanel();
    QVERIFY(print->isVisible());
    const PageDocument& printed = print->preview()->document();
    QVERIFY(printed.pageCount() > 0);
    QString heading;
    for (const PageText* t : printed.textsInReadingOrder(0))
        if (t->text.startsWith(QStringLiteral("Match Schedule for  ")))
            heading = t->text;
    const QString totals = QStringLiteral("    Total Matches  RR = %1  KO = %2  Total = %3   ")
                               .arg(roundRobin - 4)
                               .arg(knockout)
                               .arg(roundRobin + knockout - 4);
    QVERIFY2(heading.contains(totals), qPrintable(heading));
}

// Matches are placed in the manual grid by hand, one by one: its highlight
// counts the cells it colours, as the automatic grid's counts them, and
// says nothing of the matches still to place.
void TestLateChangePanels::theManualGridCountsWhatItHolds() {
    ScheduleWindow* schedule = compileMensEvents();
    QVERIFY(schedule);
    clickTab(schedule, ScheduleWindow::ManualPage);
    DropCombo* list = schedule->manualTab->highlightList;
    const int entry = highlightEntry(schedule, QStringLiteral("02"));
    QVERIFY(entry > 0);
    QCOMPARE(list->itemText(entry), schedule->autoTab->highlightList->itemText(entry));
    choose(list, entry);
    QCOMPARE(schedule->manualTab->countLabel->text(), QStringLiteral("0 MATCHES"));
}

CORVANE_TEST_MAIN(TestLateChangePanels)
#include "tst_latechangepanels.moc"
