#include "platform/Table.h"
#include "support/TestSupport.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/TournamentSettings.h"
#include "ui/DropCombo.h"
#include "ui/LossQuestion.h"
#include "windows/draws/AvailabilityGrid.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/RoundRobinScoreEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

using namespace TestSupport;

// The draw set-up panel of the draws window, driven as a director drives
// it: "Setup Draw", the question before a draw is replaced, the sheets and
// options, Make Draw, Clear Draw and Cancel; the stored draw changes only
// when a draw is made or cleared, and the event is shown again after.
class TestDrawSetupPanel : public QObject {
    Q_OBJECT
private slots:
    void opensWithoutChangingTheStoredDraw();
    void enterMakesTheDraw_data();
    void enterMakesTheDraw();
    void cancelToTheQuestionLeavesEverything();
    void nothingOpensWithoutPlayersOrWhileAScoreIsHalfEntered();
    void panelFitsTheKindOfEvent_data();
    void panelFitsTheKindOfEvent();
    void seededKnockoutOfTwentyFour();
    void repeatedSeedsAreAskedAboutBeforeTheDraw();
    void mixedDoublesDraw();
    void roundRobinOverThreeSheets();
    void refusedMakeDrawLeavesTheStoredDraw();
    void rebuildingTheEventListClosesThePanel_data();
    void rebuildingTheEventListClosesThePanel();
    void clearAndMakeAgain();
    void aDrawGoneTakesItsCountsAndScheduledMatches_data();
    void aDrawGoneTakesItsCountsAndScheduledMatches();
    void failureHalfWayThroughMakeDraw();
    void aClearingTheFileRefusesLeavesTheEventListed();

private:
    DrawsWindow* open(Fixture& fx);
    // The draws window with the draws of the men's singles (five entered)
    // and the round robin (a sheet of four) made with the panel.
    DrawsWindow* openWithTwoDraws(Fixture& fx);
    void showEvent(DrawsWindow* w, int event);
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

namespace {
constexpr int Singles = 1, Mixed = 2, RoundRobin = 3;

// The event's matches to play as its draw stores them, where every reader
// reads them.
int toPlayOf(App& app, int event) {
    return storedToPlay(app.session.events(), event, app.session.settings().eventIsKnockout(event));
}

void events(Fixture& fx) {
    defineEvents(*fx.app, {{Singles, "Mens Singles", 0, 1},
                           {Mixed, "Mixed Doubles", 4, 1},
                           {RoundRobin, "Womens Singles RR", 1, 0}});
    // Events without matches to play are listed too.
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
}

void singles(Fixture& fx, int event, int n, int sex = 0, int first = 1) {
    std::vector<PlayerSpec> specs;
    for (int i = 0; i < n; ++i)
        specs.push_back(entrant(first + i,
                                QStringLiteral("Player%1").arg(first + i, 3, 10, QLatin1Char('0')),
                                "Pat", "", sex, "Multiple", {event}));
    addPlayers(*fx.app, specs);
}

QStringList texts(const ScriptedDialogs& d) {
    QStringList out;
    for (const auto& m : d.messages())
        out << m.title + ": " + m.text;
    return out;
}
} // namespace

DrawsWindow* TestDrawSetupPanel::open(Fixture& fx) {
    DrawsWindow* w = loadDrawsWindow(fx);
    if (w)
        w->resize(1360, 700);
    return w;
}

DrawsWindow* TestDrawSetupPanel::openWithTwoDraws(Fixture& fx) {
    singles(fx, Singles, 5);
    singles(fx, RoundRobin, 4, 1, 21);
    DrawsWindow* w = open(fx);
    if (!w)
        return nullptr;
    for (int e : {Singles, RoundRobin}) {
        showEvent(w, e);
        click(w->summaryPanel->setupDrawButton);
        if (e == RoundRobin)
            choose(w->setupPanel->sheetEntries[0], 2); // 4
        click(w->setupPanel->makeDrawButton);
    }
    return w;
}

void TestDrawSetupPanel::showEvent(DrawsWindow* w, int event) {
    const std::vector<int> listed = w->chooserPanel->listedEvents();
    const auto it = std::find(listed.begin(), listed.end(), event);
    QVERIFY(it != listed.end());
    choose(w->chooserPanel->chooser, static_cast<int>(it - listed.begin()));
    QCOMPARE(w->shownEvent(), event);
}

void TestDrawSetupPanel::opensWithoutChangingTheStoredDraw() {
    Fixture fx;
    events(fx);
    singles(fx, Singles, 6);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Singles);
    // A first draw, made with the panel.
    click(w->summaryPanel->setupDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(!w->setupPanel->isHidden());
    click(w->setupPanel->makeDrawButton);
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(w->drawArea->knockoutViewShown());

    const QByteArray before = fileBytes(fx.dbPath());
    fx.dialogs.answers = {Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    QCOMPARE(texts(fx.dialogs),
             QStringList{"Warning: Are you sure,\r\nThis will delete all names in the sheet and "
                         "repopulate the sheet\r\nAlso any match on or sheduled will be lost.\r\n" +
                         LossQuestion::fileLine(fx.dbPath()) +
                         "\r\nIt also clears every score and result of the event, and its "
                         "matches in the schedule and in every saved schedule."});
    QVERIFY(!w->setupPanel->isHidden());
    QVERIFY(!w->chooserPanel->isEnabled());
    QVERIFY(!w->drawArea->showsADraw());
    QCOMPARE(w->setupPanel->eventNumberLabel->text(), QStringLiteral("Event No. 1"));
    QCOMPARE(w->setupPanel->eventNameLabel->text(), QStringLiteral("Mens Singles"));
    QCOMPARE(w->setupPanel->entriesLabel->text(), QStringLiteral("The Number of Entries = 6"));
    QVERIFY(w->setupPanel->clearDrawButton->isEnabled());
    QCOMPARE(fileBytes(fx.dbPath()), before);

    // Cancel leaves the draw as it is and shows it again.
    click(w->setupPanel->cancelButton);
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(w->chooserPanel->isEnabled());
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

namespace {
enum class PanelControl { FirstControl, RandomOrder, Cancel };
} // namespace

void TestDrawSetupPanel::enterMakesTheDraw_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<PanelControl>("keyboardOn");
    QTest::addColumn<int>("toPlay");
    QTest::newRow("knock-out, where the panel puts the keyboard")
        << Singles << PanelControl::FirstControl << 4;
    QTest::newRow("knock-out, on Random") << Singles << PanelControl::RandomOrder << 4;
    QTest::newRow("round robin, on the first sheet's entries")
        << RoundRobin << PanelControl::FirstControl << 6;
    QTest::newRow("knock-out, on Cancel: Enter presses Cancel")
        << Singles << PanelControl::Cancel << 0;
}

// SETUP AN EVENT answers Enter as a box does: Make Draw is its default,
// pressed by Enter wherever the keyboard is in the panel (a list, a tick, a
// choice of order), but on another of its buttons, which Enter presses.
void TestDrawSetupPanel::enterMakesTheDraw() {
    QFETCH(int, event);
    QFETCH(PanelControl, keyboardOn);
    QFETCH(int, toPlay);
    Fixture fx;
    events(fx);
    singles(fx, Singles, 5);
    singles(fx, RoundRobin, 4, 1, 21);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    showEvent(w, event);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    QVERIFY(p->isVisible());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && p->isAncestorOf(focus));
    if (event == RoundRobin) {
        QCOMPARE(focus, static_cast<QWidget*>(p->sheetEntries[0]));
        choose(p->sheetEntries[0], 2); // 4
    }
    QWidget* target = keyboardOn == PanelControl::RandomOrder ? p->randomOrder
                      : keyboardOn == PanelControl::Cancel    ? p->cancelButton
                                                              : focus;
    for (int tabs = 0; QApplication::focusWidget() != target && tabs < 40; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(p->isHidden());
    QCOMPARE(toPlayOf(*fx.app, event), toPlay);
    // Marked as the default, as a box's is.
    QVERIFY(p->makeDrawButton->isDefault());
    w->hide();
}

void TestDrawSetupPanel::cancelToTheQuestionLeavesEverything() {
    Fixture fx;
    events(fx);
    singles(fx, RoundRobin, 4, 1);
    makeRoundRobinSheets(*fx.app, RoundRobin, {{{1}, {2}, {3}, {4}}}, 6);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, RoundRobin);
    QCOMPARE(w->drawArea->shownSheets(), std::vector<int>{1});
    const QByteArray before = fileBytes(fx.dbPath());
    fx.dialogs.answers = {Dialogs::Answer::Cancel};
    click(w->summaryPanel->setupDrawButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{"Warning"});
    QVERIFY(fx.dialogs.messages()[0].text.contains("This will delete all sheets in the event"));
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(w->chooserPanel->isEnabled());
    QCOMPARE(w->drawArea->shownSheets(), std::vector<int>{1});
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestDrawSetupPanel::nothingOpensWithoutPlayersOrWhileAScoreIsHalfEntered() {
    Fixture fx;
    events(fx);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Singles);
    // The player window's load tells that there are no players yet.
    fx.dialogs.clear();
    click(w->summaryPanel->setupDrawButton);
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(fx.dialogs.messages().empty());

    singles(fx, Singles, 3);
    // A score entry open (its cells flashing).
    w->scoreEntry->flashTimer.start(60000);
    click(w->summaryPanel->setupDrawButton);
    QVERIFY(w->setupPanel->isHidden());
    QCOMPARE(texts(fx.dialogs),
             QStringList{"No Score: You have not put the complete score in for the match."});
    QVERIFY(w->chooserPanel->isEnabled());
    w->scoreEntry->flashTimer.stop();
}

void TestDrawSetupPanel::panelFitsTheKindOfEvent_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("sheets");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("help");
    QTest::newRow("knock-out") << Singles << false << "Knockout"
                               << "When the sheet has been";
    QTest::newRow("round robin") << RoundRobin << true << "Round Robin"
                                 << "When the sheets have been";
}

void TestDrawSetupPanel::panelFitsTheKindOfEvent() {
    QFETCH(int, event);
    QFETCH(bool, sheets);
    QFETCH(QString, kind);
    QFETCH(QString, help);
    Fixture fx;
    events(fx);
    singles(fx, event, 5, event == RoundRobin ? 1 : 0);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, event);
    DrawSetupPanel* p = w->setupPanel;
    // Choices left from before are put back to their defaults on opening.
    p->alphabeticalOrder->setChecked(true);
    p->separateSeeds->setChecked(false);
    click(w->summaryPanel->setupDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QCOMPARE(p->eventKindLabel->text(), "Type of Event is " + kind);
    QVERIFY(p->helpLabel->text().startsWith(help));
    QCOMPARE(p->sheetsCaption->isHidden(), !sheets);
    for (size_t i = 0; i < 8; ++i) {
        QCOMPARE(p->sheetEntries[i]->isHidden(), !sheets);
        QCOMPARE(p->sheetLabels[i]->isHidden(), !sheets);
        QCOMPARE(p->sheetEntries[i]->currentText(), QStringLiteral("0"));
    }
    QVERIFY(p->randomOrder->isChecked());
    QVERIFY(p->separateSeeds->isChecked());
    QVERIFY(p->separateClubs->isChecked());
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 5"));
    QVERIFY(!p->clearDrawButton->isEnabled());
    QCOMPARE(p->randomOrder->toolTip(),
             QStringLiteral("Select to sort players randomly in the draws."));
    QCOMPARE(p->makeDrawButton->toolTip(), QStringLiteral("Left click to make the draw."));
}

void TestDrawSetupPanel::seededKnockoutOfTwentyFour() {
    Fixture fx;
    events(fx);
    singles(fx, Singles, 24);
    Table& players = fx.app->session.players();
    players.set(rowOfPlayer(*fx.app, 17), PD::Seed, 1);
    players.set(rowOfPlayer(*fx.app, 9), PD::Seed, 2);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Singles);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    // Seeds apart, then the others by name.
    tick(p->separateClubs);
    tick(p->alphabeticalOrder);
    QVERIFY(!p->separateClubs->isChecked());
    QVERIFY(p->alphabeticalOrder->isChecked());
    click(p->makeDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(p->isHidden());
    QVERIFY(w->chooserPanel->isEnabled());
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(w->drawArea->laidOutKnockoutEvent(), Singles);

    Table& ev = fx.app->session.events();
    const int top = Rows::koBlockRow(Singles);
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("24"));
    QCOMPARE(ev.toInt(top, EV::KoSheetCode), 3);
    auto byeBox = [&](int k) { return top + KoLineTables::byeLine(32, k); };
    QCOMPARE(ev.toInt(byeBox(0), 41 + EV::KoPlayerNumber), 17);
    QCOMPARE(ev.toInt(byeBox(1), 41 + EV::KoPlayerNumber), 9);
    // Then by name: players 1, 2, 3 ... without the seeds.
    QCOMPARE(ev.toInt(byeBox(2), 41 + EV::KoPlayerNumber), 1);
    QCOMPARE(ev.toInt(byeBox(7), 41 + EV::KoPlayerNumber), 6);
    QCOMPARE(ev.toInt(top + KoLineTables::firstRoundLine(32, 8), 35 + EV::KoPlayerNumber), 7);
    QCOMPARE(ev.toInt(top + KoLineTables::firstRoundLine(32, 23), 35 + EV::KoPlayerNumber), 24);
    QCOMPARE(toPlayOf(*fx.app, Singles), 23);
}

void TestDrawSetupPanel::repeatedSeedsAreAskedAboutBeforeTheDraw() {
    Fixture fx;
    events(fx);
    singles(fx, Singles, 6);
    Table& players = fx.app->session.players();
    players.set(rowOfPlayer(*fx.app, 2), PD::Seed, 1);
    players.set(rowOfPlayer(*fx.app, 5), PD::Seed, 1);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    showEvent(w, Singles);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    const QByteArray before = fileBytes(fx.dbPath());

    // Cancel: nothing is made and the panel stays as it was.
    fx.dialogs.answers = {Dialogs::Answer::Cancel};
    p->makeDrawButton->setFocus();
    click(p->makeDrawButton);
    QCOMPARE(texts(fx.dialogs),
             QStringList{"Warning: These entries hold the same seed:\r\nSeed 1: Pat  Player002, "
                         "Pat  Player005\r\nMake the draw anyway?"});
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::OkCancel);
    QVERIFY(!p->isHidden());
    QVERIFY(p->makeDrawButton->hasFocus());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QVERIFY(fx.app->session.events().isEmpty(Rows::koBlockRow(Singles), EV::KoDrawMade));

    // Without "Separate Seeds" the seeds play no part and nothing is asked.
    fx.dialogs.clear();
    tick(p->separateSeeds);
    click(p->makeDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(p->isHidden());
    QCOMPARE(fx.app->session.events().text(Rows::koBlockRow(Singles), EV::KoEntries),
             QStringLiteral("6"));

    // OK makes the draw: both entries of seed 1 are placed once, one of them
    // on the seed-1 line with its bye.
    fx.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    click(p->makeDrawButton);
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "Warning"}));
    QVERIFY(fx.dialogs.messages()[1].text.endsWith("Make the draw anyway?"));
    QVERIFY(p->isHidden());
    QVERIFY(w->drawArea->knockoutViewShown());
    const int seedOne = fx.app->session.events().toInt(
        Rows::koBlockRow(Singles) + KoLineTables::byeLine(8, 0), 53 + EV::KoPlayerNumber);
    QVERIFY(seedOne == 2 || seedOne == 5);
}

void TestDrawSetupPanel::mixedDoublesDraw() {
    Fixture fx;
    events(fx);
    // Three pairs that name each other, a man alone and a woman alone.
    addPlayers(*fx.app, {entrant(1, "Ames", "Al", "", 0, "Multiple", {Mixed}, 0, 2),
                         entrant(2, "Bell", "Bea", "", 1, "Multiple", {Mixed}, 0, 1),
                         entrant(3, "Cole", "Cy", "", 0, "Multiple", {Mixed}, 0, 4),
                         entrant(4, "Dale", "Di", "", 1, "Multiple", {Mixed}, 0, 3),
                         entrant(5, "East", "Ed", "", 0, "Multiple", {Mixed}, 0, 6),
                         entrant(6, "Ford", "Fay", "", 1, "Multiple", {Mixed}, 0, 5),
                         entrant(7, "Gray", "Gus", "", 0, "Multiple", {Mixed}),
                         entrant(8, "Hope", "Hal", "", 1, "Multiple", {Mixed})});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Mixed);
    click(w->summaryPanel->setupDrawButton);
    QCOMPARE(w->setupPanel->entriesLabel->text(), QStringLiteral("The Number of Entries = 5"));
    click(w->setupPanel->makeDrawButton);
    QVERIFY(w->drawArea->knockoutViewShown());
    Table& ev = fx.app->session.events();
    const int top = Rows::koBlockRow(Mixed);
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("5"));
    QCOMPARE(ev.text(top, EV::KoKind), QStringLiteral("2"));
    // Each player once; every man first in his box, every woman his partner
    // or the partner of a missing man.
    std::set<int> seen;
    for (int line = 0; line < 64; ++line)
        for (int base : {47, 53}) {
            const int first = ev.toInt(top + line, base + EV::KoPlayerNumber);
            const int partner = ev.toInt(top + line, base + EV::KoPartnerNumber);
            if (first == 0 && partner == 0)
                continue;
            if (first > 0) {
                QVERIFY(seen.insert(first).second);
                QVERIFY(first % 2 == 1);
            }
            if (partner > 0) {
                QVERIFY(seen.insert(partner).second);
                QVERIFY(partner % 2 == 0);
            }
        }
    QCOMPARE(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestDrawSetupPanel::roundRobinOverThreeSheets() {
    Fixture fx;
    events(fx);
    singles(fx, RoundRobin, 11, 1);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, RoundRobin);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 11"));
    choose(p->sheetEntries[0], 2); // 4
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 7"));
    choose(p->sheetEntries[1], 2); // 4
    choose(p->sheetEntries[2], 1); // 3
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 0"));
    // One more sheet would leave places without entries: it goes back to 0.
    choose(p->sheetEntries[5], 1);
    QCOMPARE(p->sheetEntries[5]->currentText(), QStringLiteral("0"));
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 0"));
    click(p->makeDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QVERIFY(p->isHidden());
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2, 3}));
    Table& ev = fx.app->session.events();
    const int sizes[] = {4, 4, 3};
    std::set<int> seen;
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(ev.toInt(Rows::rrSheetRow(RoundRobin, s), EV::RrSheetEntries), sizes[s - 1]);
        for (int pos = 1; pos <= sizes[s - 1]; ++pos)
            QVERIFY(seen.insert(ev.toInt(Rows::rrEntryRow(RoundRobin, s, pos), EV::RrPlayerNumber))
                        .second);
    }
    QCOMPARE(int(seen.size()), 11);
    QVERIFY(!seen.count(0));
    QCOMPARE(toPlayOf(*fx.app, RoundRobin), 15);
}

void TestDrawSetupPanel::rebuildingTheEventListClosesThePanel_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("the set-up option, followed on arrival") << 0;
    QTest::newRow("a tick in the grid left open beside it, refused, then Cancel") << 1;
}

// The event list built again while the panel is open: the panel closes as
// Cancel does, its draw left as it was, rather than staying with its sheet
// choices set back behind its labels. The grid of single events, left open
// beside the panel, is no way to build it again: the panel holds the
// window, and a tick there does nothing.
void TestDrawSetupPanel::rebuildingTheEventListClosesThePanel() {
    QFETCH(int, how);
    Fixture fx;
    events(fx);
    singles(fx, RoundRobin, 6, 1);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    if (how == 1) {
        // Men's singles offered one by one, in the grid left open.
        tick(w->chooserPanel->categoryBoxes[0]);
        QTest::mouseClick(w->chooserPanel->individualEventsButton, Qt::LeftButton);
        QVERIFY(!w->grid->isHidden());
    }
    showEvent(w, RoundRobin);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    QVERIFY(!p->isHidden());
    choose(p->sheetEntries[0], 1); // 3
    choose(p->sheetEntries[1], 1); // 3
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 0"));
    if (how == 0) {
        // The option that lists the events without matches unticked in the
        // set-up window; back by the bar, the list is built again without
        // them.
        QVERIFY(fx.app->guard(QStringLiteral("test"), [&] {
            fx.app->session.entryFees().set(
                Rows::optionRow(TournamentSettings::ShowEventsWithoutMatches), EF::OptionFlag, 0);
        }));
        fx.app->windows().enter(WinId::Draws, WinId::Setup);
    } else {
        w->grid->setCurrentCell(Singles - 1, 2);
        QTest::keyClick(w->grid->viewport(), Qt::Key_Space);
        QVERIFY(!w->grid->isTicked(Singles));
        QCOMPARE(fileCell(fx.dbPath(), "EntryFees", "RowPos", Singles, "Field29").toInt(), 0);
        QVERIFY(!p->isHidden());
        QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 0"));
        click(p->cancelButton);
    }
    QVERIFY(p->isHidden());
    QVERIFY(w->chooserPanel->isEnabled());
    QVERIFY(fx.app->session.events().isEmpty(Rows::rrSheetRow(RoundRobin, 1), EV::RrSheetUsed));
    QVERIFY(fx.dialogs.messages().empty());
    // Opened again, the panel starts afresh, and its choices make the draw.
    showEvent(w, RoundRobin);
    click(w->summaryPanel->setupDrawButton);
    QCOMPARE(p->toInsertLabel->text(), QStringLiteral("Entries to Insert = 6"));
    choose(p->sheetEntries[0], 1);
    choose(p->sheetEntries[1], 1);
    click(p->makeDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2}));
}

void TestDrawSetupPanel::refusedMakeDrawLeavesTheStoredDraw() {
    Fixture fx;
    events(fx);
    singles(fx, RoundRobin, 7, 1);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, RoundRobin);
    click(w->summaryPanel->setupDrawButton);
    DrawSetupPanel* p = w->setupPanel;
    choose(p->sheetEntries[0], 2); // 4
    choose(p->sheetEntries[1], 1); // 3
    click(p->makeDrawButton);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2}));
    const QByteArray before = fileBytes(fx.dbPath());

    fx.dialogs.answers = {Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    choose(p->sheetEntries[0], 2); // 4: fewer places than entries
    click(p->makeDrawButton);
    QCOMPARE(texts(fx.dialogs).size(), 2);
    QCOMPARE(texts(fx.dialogs)[1],
             QStringLiteral("Entries: Not enough entries have been placed in the sheets,\r\nAdd "
                            "entries to sheets until the number of entries\r\nmatch the total "
                            "number of entries shown above"));
    QVERIFY(p->isHidden());
    QVERIFY(w->chooserPanel->isEnabled());
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2}));
}

void TestDrawSetupPanel::clearAndMakeAgain() {
    Fixture fx;
    events(fx);
    singles(fx, Singles, 5);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Singles);
    click(w->summaryPanel->setupDrawButton);
    click(w->setupPanel->makeDrawButton);
    QCOMPARE(toPlayOf(*fx.app, Singles), 4);

    fx.dialogs.answers = {Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    click(w->setupPanel->clearDrawButton);
    QVERIFY(w->setupPanel->isHidden());
    Table& ev = fx.app->session.events();
    QVERIFY(ev.isEmpty(Rows::koBlockRow(Singles), EV::KoDrawMade));
    QVERIFY(fileCell(fx.dbPath(), "Events", "RowPos", Rows::koBlockRow(Singles), "Field70")
                .toString()
                .isEmpty());
    QCOMPARE(toPlayOf(*fx.app, Singles), 0);
    QVERIFY(!w->drawArea->showsADraw());

    // Without a draw the panel opens without a question.
    fx.dialogs.clear();
    click(w->summaryPanel->setupDrawButton);
    QVERIFY(fx.dialogs.messages().empty());
    click(w->setupPanel->makeDrawButton);
    QCOMPARE(ev.text(Rows::koBlockRow(Singles), EV::KoEntries), QStringLiteral("5"));
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(toPlayOf(*fx.app, Singles), 4);
}

void TestDrawSetupPanel::aDrawGoneTakesItsCountsAndScheduledMatches_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("makeAgain"); // else cleared
    QTest::newRow("round robin cleared") << RoundRobin << false;
    QTest::newRow("knock-out cleared") << Singles << false;
    QTest::newRow("round robin made again") << RoundRobin << true;
}

// Both events have draws with matches to play and matches in the compiled
// schedule, in the manual one, in the list of matches to place by hand and
// in a saved schedule. One event's draw goes: its counts and its matches go
// with it in the same click; the other event's stay.
void TestDrawSetupPanel::aDrawGoneTakesItsCountsAndScheduledMatches() {
    QFETCH(int, event);
    QFETCH(bool, makeAgain);
    Fixture fx;
    events(fx);
    DrawsWindow* w = openWithTwoDraws(fx);
    QVERIFY(w);
    Session& s = fx.app->session;
    Table& ev = s.events();
    QCOMPARE(toPlayOf(*fx.app, Singles), 4);
    QCOMPARE(toPlayOf(*fx.app, RoundRobin), 6);
    QCOMPARE(ev.toInt(Rows::rrSheetRow(RoundRobin, 1), EV::RrEventToPlay), 6);

    const auto code = [](int e) {
        return e == Singles ? QStringLiteral("E01-R4-M01") : QStringLiteral("E03-S1-1v2 p");
    };
    const QString players = QStringLiteral("001 000 v 002 000");
    // Where each event's match stands, as record, code field and players
    // field: compiled (court 1 or 2), placed by hand (court 3 or 4), to place
    // by hand (the list's column 0 or 1).
    struct Place {
        int record, code, players;
    };
    const auto at = [](int e, int k) {
        const int i = e == Singles ? 0 : 1;
        switch (k) {
        case 0:
            return Place{Rows::schAutoRow(1), Rows::schCourtField(1 + i),
                         Rows::schPlayersField(1 + i)};
        case 1:
            return Place{Rows::schManualRow(2), Rows::schCourtField(3 + i),
                         Rows::schPlayersField(3 + i)};
        default:
            return Place{SelectionList::record(1), i, i + SelectionList::PlayersOffset};
        }
    };
    {
        TransactionGuard tx(s.db);
        for (int e : {Singles, RoundRobin})
            for (int k = 0; k < 3; ++k) {
                const Place p = at(e, k);
                s.schedule().set(p.record, p.code, code(e));
                s.schedule().set(p.record, p.players, players);
            }
        SavedSchedules::save(s.db, QStringLiteral("Saturday"));
        tx.commit();
    }

    fx.dialogs.answers = {Dialogs::Answer::Ok};
    showEvent(w, event);
    click(w->summaryPanel->setupDrawButton);
    if (makeAgain) {
        choose(w->setupPanel->sheetEntries[0], 2);
        click(w->setupPanel->makeDrawButton);
    } else {
        click(w->setupPanel->clearDrawButton);
    }
    QCOMPARE(fx.dialogs.titles(), QStringList{"Warning"});
    QVERIFY(w->setupPanel->isHidden());

    // The counts of the event gone, both kinds, as the file holds them; a
    // draw made again counts its own matches.
    const int other = event == Singles ? RoundRobin : Singles;
    QCOMPARE(toPlayOf(*fx.app, event), makeAgain ? 6 : 0);
    QCOMPARE(toPlayOf(*fx.app, other), other == Singles ? 4 : 6);
    fx.reopen();
    const Table& stored = fx.app->session.events();
    QCOMPARE(stored.toInt(Rows::koBlockRow(event), EV::KoToPlay),
             event == Singles && makeAgain ? 4 : 0);
    QCOMPARE(stored.toInt(Rows::rrSheetRow(event, 1), EV::RrSheetToPlay), makeAgain ? 6 : 0);
    QCOMPARE(stored.toInt(Rows::rrSheetRow(event, 1), EV::RrEventToPlay), makeAgain ? 6 : 0);
    // The event's matches have left sch and the saved schedule, each cell
    // with its players; the other event's are where they were.
    for (const QString& table : {QStringLiteral("sch"), QStringLiteral("Saturday")}) {
        if (fx.app->session.scheduleTable != table)
            fx.app->session.showSchedule(table);
        const Table& sch = fx.app->session.schedule();
        for (int e : {Singles, RoundRobin})
            for (int k = 0; k < 3; ++k) {
                const Place p = at(e, k);
                const bool gone = e == event;
                QCOMPARE(sch.text(p.record, p.code), gone ? QString() : code(e));
                QCOMPARE(sch.text(p.record, p.players), gone ? QString() : players);
            }
    }
}

void TestDrawSetupPanel::failureHalfWayThroughMakeDraw() {
    Fixture fx;
    events(fx);
    singles(fx, Singles, 24);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    showEvent(w, Singles);
    click(w->summaryPanel->setupDrawButton);
    click(w->setupPanel->makeDrawButton);
    const QByteArray before = fileBytes(fx.dbPath());
    const int top = Rows::koBlockRow(Singles);
    const int firstBye = top + KoLineTables::byeLine(32, 0);
    const int seedOne = fx.app->session.events().toInt(firstBye, 41 + EV::KoPlayerNumber);

    // The file refuses the first "Bye" written, after the old draw is cleared.
    fx.app->session.db.exec(
        QStringLiteral("CREATE TEMP TRIGGER refuse_bye BEFORE UPDATE OF \"Field46\" ON Events "
                       "WHEN NEW.\"Field46\" = 'Bye' BEGIN SELECT RAISE(ABORT, 'The disk is "
                       "full'); END"));
    fx.dialogs.answers = {Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    tick(w->setupPanel->alphabeticalOrder);
    click(w->setupPanel->makeDrawButton);
    fx.app->session.db.exec(QStringLiteral("DROP TRIGGER temp.refuse_bye"));
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "Application Error"}));
    QVERIFY(
        fx.dialogs.messages()[1].text.endsWith(QStringLiteral("\nDraws Command2 Click Routine.")));
    QVERIFY(fx.dialogs.messages()[1].text.contains(QStringLiteral("The disk is full")));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(fx.app->session.events().toInt(firstBye, 41 + EV::KoPlayerNumber), seedOne);
    QCOMPARE(fx.app->session.events().text(top, EV::KoEntries), QStringLiteral("24"));
    QVERIFY(w->setupPanel->isHidden());
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(toPlayOf(*fx.app, Singles), 23);
}

// Only events with matches to play are listed. The draw of one is cleared,
// and the file refuses to take its match out of the compiled schedule, after
// the draw itself went: the clearing is undone whole. The director looks at
// another event, goes to the player window and comes back: the event, its
// draw still made with its matches to play, is still listed.
void TestDrawSetupPanel::aClearingTheFileRefusesLeavesTheEventListed() {
    Fixture fx;
    events(fx);
    Session& s = fx.app->session;
    s.entryFees().set(Rows::optionRow(TournamentSettings::ShowEventsWithoutMatches), EF::OptionFlag,
                      0);
    DrawsWindow* w = openWithTwoDraws(fx);
    QVERIFY(w);
    QCOMPARE(toPlayOf(*fx.app, Singles), 4);
    s.schedule().set(Rows::schAutoRow(1), Rows::schCourtField(1), QStringLiteral("E01-R4-M01"));
    s.schedule().set(Rows::schAutoRow(1), Rows::schPlayersField(1),
                     QStringLiteral("001 000 v 002 000"));
    showEvent(w, Singles);
    const QByteArray before = fileBytes(fx.dbPath());

    s.db.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_sch BEFORE UPDATE ON sch BEGIN "
                             "SELECT RAISE(ABORT, 'The disk is full'); END"));
    fx.dialogs.answers = {Dialogs::Answer::Ok};
    click(w->summaryPanel->setupDrawButton);
    click(w->setupPanel->clearDrawButton);
    s.db.exec(QStringLiteral("DROP TRIGGER temp.refuse_sch"));
    QCOMPARE(fx.dialogs.titles(), (QStringList{"Warning", "Application Error"}));
    QVERIFY(fx.dialogs.messages()[1].text.contains(QStringLiteral("The disk is full")));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(toPlayOf(*fx.app, Singles), 4);

    showEvent(w, RoundRobin);
    fx.app->windows().enter(WinId::Player, WinId::Draws);
    fx.app->windows().enter(WinId::Draws, WinId::Player);
    const std::vector<int> listed = w->chooserPanel->listedEvents();
    QVERIFY(std::find(listed.begin(), listed.end(), Singles) != listed.end());
    showEvent(w, Singles);
    QVERIFY(w->drawArea->knockoutViewShown());
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = 4"));
}

CORVANE_TEST_MAIN(TestDrawSetupPanel)
#include "tst_drawsetuppanel.moc"
