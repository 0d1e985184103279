#include "app/MainWindow.h"
#include "platform/Cell.h"
#include "platform/ReadStamps.h"
#include "platform/Table.h"
#include "shell/HandlerOrigin.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/board/BoardContent.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/matches/RrResults.h"
#include "tournament/players/CheckIn.h"
#include "tournament/reports/TimesReport.h"
#include "tournament/schedule/Estimate.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"
#include "ui/DropCombo.h"
#include "ui/ListPreview.h"
#include "ui/PrintOptionsPanel.h"
#include "ui/WidgetColours.h"
#include "windows/board/AllEventsBoard.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/AddPanel.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DeletePanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/LateChangePanel.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/PanelList.h"
#include "windows/draws/ResultPanel.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinMatchBoxes.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/players/StartupPanel.h"
#include "windows/reports/ReportWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"
#include "windows/times/TimesWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

using namespace TestSupport;
using namespace DrawFixtures;

// Whatever changes the file, the views that show a figure of it show what
// the file holds when the director next arrives at them, without a restart
// and without the writer telling them: the schedule set-up tab's counts and
// estimate, the all-events board, the courts window, the draws window's
// total of matches to play and the times window's report, and its printout.
class TestViewsFollowTheFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aViewShowsWhatTheFileHoldsWhenArrivedAt_data();
    void aViewShowsWhatTheFileHoldsWhenArrivedAt();
    void aViewStampsWhatItReads_data();
    void aViewStampsWhatItReads();
    void aTimedCheckInReachesTheBoardInFront();
    void theWindowInFrontFollowsOnceTheHandlerHasEnded();
    void aDrawHeldUnderAnEntryFollowsWhenItCloses_data();
    void aDrawHeldUnderAnEntryFollowsWhenItCloses();
    void aTimedCheckInUnderTheCallMenuShowsOnTheDraw();
    void anEventWithoutADrawShowsItsMatchesToPlayHoweverShown_data();
    void anEventWithoutADrawShowsItsMatchesToPlayHoweverShown();
    void theDrawsWindowShowsWhatItsHandlersChange_data();
    void theDrawsWindowShowsWhatItsHandlersChange();
    void thePlayerWindowShowsWhatItsHandlersChange_data();
    void thePlayerWindowShowsWhatItsHandlersChange();
    void theSetupWindowShowsWhatItsHandlersChange_data();
    void theSetupWindowShowsWhatItsHandlersChange();
    void theScheduleWindowShowsWhatItsHandlersChange_data();
    void theScheduleWindowShowsWhatItsHandlersChange();

public:
    enum class View {
        SetupFigures,
        Board,
        Courts,
        DrawsTotals,
        TimesReport,
        EntriesList,
        PlayersList,
        FeesList,
        PlayerRecord,
        SetupWindow
    };
    enum class Change {
        KnockoutResult,
        KnockoutWalkover,
        RoundRobinScore,
        LateEntry,
        Removal,
        DrawMade,
        DrawCleared,
        CheckIn
    };

private:
    App& app() { return *fx_->app; }
    Session& session() { return app().session; }
    // The window in front of the frame.
    QWidget* front() const;
    // The window that shows the view.
    ChildWindow* windowOf(View view);
    static WinId idOf(View view);
    // A press of the bar's button of a window, on the bar of the window in
    // front; the board, which has no bar, goes back to the draws first.
    void press(WinId id);
    // The director arrives at the view from the player window, as a person
    // does: the bar's button, and for the board the draws window's "All
    // Events".
    void arriveAt(View view);
    // What the view shows of the figures, and what the file holds of them.
    QStringList shown(View view);
    QStringList held(View view);
    // The change, made as the director makes it: the knock-out results on
    // the draws window's sheet, the others by the program's rules in one
    // action each, the player window in front, telling no window.
    void make(Change change);
    void enterResult(const KoBracket::Match& match, const QString& score);
    // What the window in front shows, each part it keeps shown after its
    // own handlers' changes against a reading of it from the file: the
    // lines that differ, once what waits for the handler's end has run.
    enum class Shown { InSight, EveryControl };
    void compareWithAReading(ChildWindow* window, QStringList& differing,
                             Shown shown = Shown::InSight);
    // A timer of the window given (the player window when none) ticks
    // inside the loop running now (a menu's, a box's), its tick making the
    // change in an action of its own; the loop goes on once it has ticked.
    void tickInsideTheLoop(const std::function<void()>& change, QObject* owner = nullptr);
    // The position on the women's sheet of the woman numbered.
    int sheetPosition(int woman);
    // The lowest-numbered man of the knock-out draw not on court; 0 when
    // none.
    int freeManOfTheDraw();
    // The timed check-in on, the player due at 9:00 and not checked in.
    void dueForTheTimedCheckIn(int number);
    // The colour the knock-out sheet shows the player's box in; -1 when he
    // has none.
    static qint64 knockoutColourOf(DrawsWindow& draws, int player);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

Q_DECLARE_METATYPE(TestViewsFollowTheFile::View)
Q_DECLARE_METATYPE(TestViewsFollowTheFile::Change)

namespace {
using View = TestViewsFollowTheFile::View;
using Change = TestViewsFollowTheFile::Change;

constexpr int MensSingles = 1, WomensSingles = 2, MensPlate = 3;
// The late entry: entered in the women's singles after its draw was made.
constexpr int LateWoman = 15;
// Not checked in when the day starts.
constexpr int AbsentWoman = 14;

const KoBracket::Match& firstMatch() {
    static const KoBracket::Match m = *KoBracket::match(4, 1);
    return m;
}
const KoBracket::Match& secondMatch() {
    static const KoBracket::Match m = *KoBracket::match(4, 2);
    return m;
}

// Every text of a printout, page by page.
QStringList texts(const PageDocument& doc) {
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageText& t : doc.page(p).texts)
            out << t.text;
    return out;
}

QStringList described(const BoardContent& content) {
    QStringList out;
    for (const BoardPanel& p : content.panels) {
        out << QStringLiteral("panel %1 %2").arg(p.event).arg(p.caption);
        for (const BoardSheet& s : p.sheets) {
            out << QStringLiteral("%1 of %2").arg(s.caption).arg(s.entries);
            for (const BoardMatch& m : s.matches)
                out << QStringLiteral("%1 %2").arg(m.text).arg(static_cast<int>(m.status));
        }
        for (const BoardKoBox& b : p.koBoxes)
            out << QStringLiteral("box %1 %2 %3")
                       .arg(b.number)
                       .arg(static_cast<int>(b.status))
                       .arg(b.toolTip);
    }
    return out;
}
} // namespace

// Men 1 to 8 in a knock-out draw of eight (event 1), men 1 to 4 also
// entered in a knock-out event without a draw yet (event 3); women 11 to 14
// on a round-robin sheet of four (event 2), woman 14 not checked in, and
// woman 15 entered there once the draw was made. The first match of the
// men's draw is playing on court 1 of two. The schedule's set-up chooses
// every men's and women's singles event.
void TestViewsFollowTheFile::init() {
    fx_ = std::make_unique<Fixture>();
    defineEvents(app(), {{MensSingles, "Mens Singles", 0, 1},
                         {WomensSingles, "Womens Singles", 1, 0},
                         {MensPlate, "Mens Plate", 0, 1}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 8; ++n)
        people.push_back(
            entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Multiple",
                    n <= 4 ? QList<int>{MensSingles, MensPlate} : QList<int>{MensSingles}));
    for (int n = 11; n <= LateWoman; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Di", "", 1, "Multiple",
                                 n == LateWoman ? QList<int>{} : QList<int>{WomensSingles}));
    for (PlayerSpec& p : people)
        p.more.push_back({PD::CheckedIn, p.number == AbsentWoman ? 0 : 1});
    addPlayers(app(), people);
    layOutCourts(app(), {{{1}, {2}}});
    Session& s = session();
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        // Events without matches to play are listed too.
        s.entryFees().set(Rows::optionRow(TournamentSettings::ShowEventsWithoutMatches),
                          EF::OptionFlag, 1);
        RrPlacement::SheetSizes sheets{};
        sheets[0] = 4;
        for (const int event : {MensSingles, WomensSingles})
            DrawMaking::makeDraw(s, app().random, event, {}, sheets);
        s.players().set(rowOfPlayer(app(), LateWoman), Rows::enteredEventField(1), WomensSingles);
        for (int category : {0, 1})
            s.schedule().set(category, SC::TypeSelected, 1);
        CourtCalls::commit(s, {MensSingles, firstMatch(), CourtCalls::Slot::Now, 1},
                           app().clock.time());
    }));
    startFrame(*fx_, frame_);
    QVERIFY(frame_);
    fx_->dialogs.clear();
}

void TestViewsFollowTheFile::cleanup() {
    frame_.reset();
    fx_.reset();
}

QWidget* TestViewsFollowTheFile::front() const {
    return frame_->stack()->currentWindow();
}

WinId TestViewsFollowTheFile::idOf(View view) {
    switch (view) {
    case View::SetupFigures:
        return WinId::PreShed;
    case View::Board:
        return WinId::Board;
    case View::Courts:
        return WinId::Courts;
    case View::DrawsTotals:
        return WinId::Draws;
    case View::TimesReport:
        return WinId::Times;
    case View::EntriesList:
    case View::PlayersList:
    case View::FeesList:
        return WinId::Report;
    case View::PlayerRecord:
        return WinId::Player;
    case View::SetupWindow:
        return WinId::Setup;
    }
    return WinId::Player;
}

ChildWindow* TestViewsFollowTheFile::windowOf(View view) {
    return app().windows().loaded(idOf(view));
}

void TestViewsFollowTheFile::press(WinId id) {
    if (auto* board = qobject_cast<AllEventsBoard*>(front()))
        QTest::mouseClick(board->backButton, Qt::LeftButton);
    QVERIFY(front());
    auto* bar = NavBar::of(front());
    QVERIFY(bar);
    QTest::mouseClick(bar->button(id), Qt::LeftButton);
    QTRY_VERIFY(front() == app().windows().loaded(id));
}

void TestViewsFollowTheFile::arriveAt(View view) {
    switch (view) {
    case View::SetupFigures:
        press(WinId::PreShed);
        // The start-up's last step, which its timer runs a moment later.
        if (ScheduleWindow* w = scheduleWindow(app()); w && w->finishTimer.isActive())
            w->finishStartUp();
        break;
    case View::Board: {
        press(WinId::Draws);
        QTest::mouseClick(drawsWindow(app())->summaryPanel->allEventsButton, Qt::LeftButton);
        QTRY_VERIFY(front() && front() == app().windows().loaded(WinId::Board));
        break;
    }
    case View::Courts:
        press(WinId::Courts);
        break;
    case View::DrawsTotals:
        press(WinId::Draws);
        break;
    case View::TimesReport: {
        press(WinId::Times);
        // The first report, which its timer builds a moment after the load.
        auto* times = qobject_cast<TimesWindow*>(app().windows().loaded(WinId::Times));
        if (times && times->firstBuildTimer.isActive()) {
            times->firstBuildTimer.stop();
            times->onFirstBuildTimeout();
        }
        break;
    }
    case View::EntriesList:
    case View::PlayersList:
    case View::FeesList: {
        press(WinId::Report);
        auto* lists = qobject_cast<ReportWindow*>(app().windows().loaded(WinId::Report));
        QVERIFY(lists);
        choose(view == View::EntriesList   ? lists->eventList
               : view == View::PlayersList ? lists->playersList
                                           : lists->feesList,
               0);
        break;
    }
    case View::PlayerRecord:
        press(WinId::Draws);
        press(WinId::Player);
        break;
    case View::SetupWindow:
        press(WinId::Setup);
        break;
    }
}

QStringList TestViewsFollowTheFile::shown(View view) {
    switch (view) {
    case View::SetupFigures: {
        const SetupTab* tab = scheduleWindow(app())->setup;
        return {tab->totalBox->text(),           tab->knockoutBox->text(),
                tab->roundRobinBox->text(),      tab->categoryMatches[0]->text(),
                tab->categoryMatches[1]->text(), tab->allPlayersBox->text()};
    }
    case View::Board:
        return described(
            qobject_cast<AllEventsBoard*>(app().windows().loaded(WinId::Board))->view->content());
    case View::Courts: {
        const CourtBox* box = courtsWindow(app())->box(1);
        return {box->onCourtLabel->text(), box->onPlayersText->text(), box->nextLabel->text(),
                box->nextPlayersText->text()};
    }
    case View::DrawsTotals:
        return {drawsWindow(app())->summaryPanel->matchesToPlayLabel->text()};
    case View::TimesReport:
        return texts(qobject_cast<TimesWindow*>(windowOf(view))->preview->document());
    case View::EntriesList:
    case View::PlayersList:
    case View::FeesList:
    case View::PlayerRecord:
    case View::SetupWindow:
        // Their arrival is their own tests' (tst_reportwindow ...).
        break;
    }
    return {};
}

QStringList TestViewsFollowTheFile::held(View view) {
    const Session& s = session();
    const TournamentSettings settings(s.entryFees());
    switch (view) {
    case View::SetupFigures: {
        int knockout = 0, roundRobin = 0;
        std::array<int, 2> categories{};
        std::array<bool, 61> chosen{};
        for (int e = MensSingles; e <= MensPlate; ++e) {
            const bool ko = settings.eventIsKnockout(e);
            const int n = storedToPlay(s.events(), e, ko);
            (ko ? knockout : roundRobin) += n;
            categories[static_cast<size_t>(
                s.entryFees().toInt(Rows::eventRow(e), EF::EventType))] += n;
            chosen[static_cast<size_t>(e - 1)] = true;
        }
        return {QString::number(knockout + roundRobin),
                QString::number(knockout),
                QString::number(roundRobin),
                Estimate::matchesText(categories[0]),
                Estimate::matchesText(categories[1]),
                QString::number(HighlightLists::countPlayers(s.players(), chosen).all)};
    }
    case View::Board:
        return described(BoardBuild::build(s.entryFees(), s.events(), s.players(),
                                           drawsWindow(app())->listedEvents()));
    case View::Courts: {
        const CourtStatus status = CourtStatus::ofRow(
            s.entryFees(), courtsWindow(app())->box(1)->row,
            CalledPlayers::courtNamesakes(s.players(), s.events(), s.entryFees()));
        return {status.onCourt, status.onPlayers, status.next, status.nextPlayers};
    }
    case View::DrawsTotals: {
        const int event = drawsWindow(app())->shownEvent();
        return {
            totalToPlayCaption(storedToPlay(s.events(), event, settings.eventIsKnockout(event)))};
    }
    case View::TimesReport: {
        // The report of the window's choices, built from the file.
        const auto* times = qobject_cast<TimesWindow*>(windowOf(view));
        TimesReport::Choice choice;
        choice.report = times->chosenReport();
        choice.types = times->ticks();
        choice.sex = times->sexFilter();
        choice.markedSex = times->markedSex();
        choice.print = times->optionsPanel->choice();
        ReportPrint frame;
        return texts(TimesReport::print(
            frame, {s.players(), s.entryFees(), s.events(), settings.eventCount()}, choice,
            app().logoPath()));
    }
    case View::EntriesList:
    case View::PlayersList:
    case View::FeesList:
    case View::PlayerRecord:
    case View::SetupWindow:
        break;
    }
    return {};
}

void TestViewsFollowTheFile::enterResult(const KoBracket::Match& match, const QString& score) {
    press(WinId::Draws);
    DrawsWindow* draws = drawsWindow(app());
    showEvent(*draws, MensSingles);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    QVERIFY(sheet->box(match.winnerIndex()));
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->box(match.winnerIndex())->rect.center());
    QVERIFY(draws->matchBoxes->resultPanelOpen());
    ResultPanel* panel = draws->matchBoxes->resultPanel;
    QTest::mouseClick(panel->firstEntryBox, Qt::LeftButton);
    QTest::keyClicks(panel->scoreBox, score);
    QTest::mouseClick(panel->updateButton, Qt::LeftButton);
    QVERIFY(!draws->matchBoxes->resultPanelOpen());
    press(WinId::Player);
}

void TestViewsFollowTheFile::make(Change change) {
    Session& s = session();
    // A rule's change in one action, with the event's matches to play
    // counted again as the draws window counts them when it shows a draw.
    const auto act = [&](int event, const std::function<void()>& body) {
        QVERIFY(app().guard(QStringLiteral("test"), [&] {
            body();
            DrawMaking::recountToPlay(s, event);
        }));
    };
    switch (change) {
    case Change::KnockoutResult:
        enterResult(firstMatch(), QStringLiteral("6-1 6-2"));
        break;
    case Change::KnockoutWalkover:
        enterResult(secondMatch(), QStringLiteral("W/O"));
        break;
    case Change::RoundRobinScore:
        act(WomensSingles, [&] {
            putRrResult(s.events(), WomensSingles, 1, 1, 2, 6, 3);
            RrResults::record(s, {WomensSingles, 1, 1, 2}, app().clock.time());
        });
        break;
    case Change::LateEntry:
        act(WomensSingles, [&] {
            LateChangeActions::addRrEntry(s, WomensSingles, 1, DrawRecords::Singles, LateWoman,
                                          std::nullopt);
        });
        break;
    case Change::Removal:
        act(WomensSingles, [&] { LateChangeActions::removeRrEntry(s, WomensSingles, 1, 4); });
        break;
    case Change::DrawMade:
        act(MensPlate, [&] { DrawMaking::makeDraw(s, app().random, MensPlate, {}, {}); });
        break;
    case Change::DrawCleared:
        act(MensSingles, [&] { DrawMaking::clearDraw(s, MensSingles); });
        break;
    case Change::CheckIn:
        act(WomensSingles, [&] {
            CheckIn::setCheckedIn(s.players(), s.events(), AbsentWoman, true, app().clock.time());
        });
        break;
    }
}

void TestViewsFollowTheFile::aViewShowsWhatTheFileHoldsWhenArrivedAt_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<View>("view");
    // The draws window shows this event when the change is made.
    QTest::addColumn<int>("shownEvent");
    const struct {
        const char* name;
        Change change;
        std::vector<View> views;
        int event;
    } changes[] = {
        {"knock-out result",
         Change::KnockoutResult,
         {View::SetupFigures, View::Board, View::Courts, View::DrawsTotals, View::TimesReport},
         MensSingles},
        {"knock-out walkover",
         Change::KnockoutWalkover,
         {View::SetupFigures, View::Board, View::DrawsTotals},
         MensSingles},
        {"round-robin score",
         Change::RoundRobinScore,
         {View::SetupFigures, View::Board, View::DrawsTotals},
         WomensSingles},
        {"late entry",
         Change::LateEntry,
         {View::SetupFigures, View::Board, View::DrawsTotals},
         WomensSingles},
        {"removal",
         Change::Removal,
         {View::SetupFigures, View::Board, View::DrawsTotals},
         WomensSingles},
        {"draw made", Change::DrawMade, {View::SetupFigures, View::Board}, MensSingles},
        {"draw cleared",
         Change::DrawCleared,
         {View::SetupFigures, View::Board, View::Courts, View::DrawsTotals, View::TimesReport},
         MensSingles},
        {"check-in", Change::CheckIn, {View::Board}, WomensSingles},
    };
    const auto viewName = [](View v) {
        switch (v) {
        case View::SetupFigures:
            return "schedule set-up figures";
        case View::Board:
            return "all-events board";
        case View::Courts:
            return "courts window";
        case View::DrawsTotals:
            return "draws window's total";
        case View::TimesReport:
            return "times report";
        case View::EntriesList:
        case View::PlayersList:
        case View::FeesList:
        case View::PlayerRecord:
        case View::SetupWindow:
            break;
        }
        return "";
    };
    for (const auto& c : changes)
        for (const View v : c.views)
            QTest::addRow("%s, %s", c.name, viewName(v)) << c.change << v << c.event;
}

void TestViewsFollowTheFile::aViewShowsWhatTheFileHoldsWhenArrivedAt() {
    QFETCH(Change, change);
    QFETCH(View, view);
    QFETCH(int, shownEvent);
    // The draws window shows the event, the view is shown once and left.
    press(WinId::Draws);
    showEvent(*drawsWindow(app()), shownEvent);
    press(WinId::Player);
    arriveAt(view);
    const QStringList before = held(view);
    QCOMPARE(shown(view), before);
    press(WinId::Player);

    make(change);
    if (QTest::currentTestFailed())
        return;
    // A walkover is a result for a match never called to a court: the
    // program says so, and records it.
    QCOMPARE(fx_->dialogs.titles(), change == Change::KnockoutWalkover
                                        ? QStringList{QStringLiteral("Not Playing")}
                                        : QStringList());
    fx_->dialogs.clear();
    arriveAt(view);
    const QStringList after = held(view);
    // The change changed what the view shows.
    QVERIFY(after != before);
    QCOMPARE(shown(view), after);
    // Arriving tells nothing.
    QCOMPARE(fx_->dialogs.titles(), QStringList());
    // A report prints what it shows.
    if (view == View::TimesReport) {
        QTest::mouseClick(qobject_cast<TimesWindow*>(windowOf(view))->preview->printButton,
                          Qt::LeftButton);
        QCOMPARE(fx_->printed.size(), size_t(1));
        QCOMPARE(texts(fx_->printed.back()), after);
    }
}

void TestViewsFollowTheFile::aViewStampsWhatItReads_data() {
    QTest::addColumn<View>("view");
    // The way the window learns that the file changed: arriving at it, or
    // told in front once another window's handler changed the file.
    QTest::addColumn<bool>("arriving");
    const struct {
        const char* name;
        View view;
    } views[] = {{"schedule window", View::SetupFigures}, {"all-events board", View::Board},
                 {"courts window", View::Courts},         {"draws window", View::DrawsTotals},
                 {"times report", View::TimesReport},     {"entries list", View::EntriesList},
                 {"players list", View::PlayersList},     {"fees list", View::FeesList},
                 {"player window", View::PlayerRecord},   {"set-up window", View::SetupWindow}};
    for (const auto& v : views)
        for (const bool arriving : {true, false})
            QTest::addRow("%s, %s", v.name, arriving ? "arrival" : "in front")
                << v.view << arriving;
}

// Every field a window reads when it reads again what it shows, on arrival
// or in front, is one its change stamps follow: written by anybody, the
// window knows it may have changed. Each part the window reads again apart
// is held to its own stamps: a field read because that part is read again
// must move that part's stamps, not another's. The fields are those the
// window reads, as it reads them, not a list written beside it. Arrival and
// the window told in front are each held alone: each reads again every part
// whose stamps say it changed.
void TestViewsFollowTheFile::aViewStampsWhatItReads() {
    QFETCH(View, view);
    QFETCH(bool, arriving);
    arriveAt(view);
    ChildWindow* w = windowOf(view);
    QVERIFY(w && front() == w);
    const std::vector<ReadStamps*> parts = w->readStamps();
    QVERIFY(!parts.empty());
    const auto& declared = w->parts();
    const auto markRead = [&] {
        QVERIFY(app().quietly([&] {
            for (ReadStamps* part : parts)
                part->markRead();
        }));
    };
    using Fields = std::set<std::pair<const Table*, int>>;
    // What the window reads, arriving from another window or told in front,
    // with the given part to be read again (none: what it reads whatever
    // changed).
    const auto readsWith = [&](ReadStamps* again) {
        Fields read;
        const Table::ReadWatch watch = [&](const Table& table, int field) {
            read.insert({&table, field});
        };
        markRead();
        if (again)
            again->forget();
        Table::watchReads(&watch);
        if (!arriving)
            w->followChange(false);
        else if (view == View::Board)
            app().windows().show(WinId::Board);
        else
            app().windows().enter(idOf(view),
                                  view == View::PlayerRecord ? WinId::Draws : WinId::Player);
        Table::watchReads(nullptr);
        return read;
    };
    const Fields always = readsWith(nullptr);
    QStringList unstamped;
    QStringList notReadAgain;
    for (size_t i = 0; i < parts.size(); ++i) {
        ReadStamps* part = parts[i];
        const Fields read = readsWith(part);
        // The part whose stamps say it changed is read again; one read on
        // arrival only waits in front.
        bool stale = true;
        QVERIFY(app().quietly([&] { stale = part->changed(); }));
        const bool waits = declared[i]->arrivalOnly && !arriving;
        if (stale != waits)
            notReadAgain << (waits ? QStringLiteral("part %1 (read in front)")
                                   : QStringLiteral("part %1"))
                                .arg(i);
        markRead();
        QVERIFY(!part->changed());
        // A part read on an occasion (the window started again, a change
        // told) reads what it needs: its stamps are the occasion's.
        if (declared[i]->occasion)
            continue;
        for (const auto& [table, field] : read) {
            if (always.count({table, field}))
                continue;
            Table& t = const_cast<Table&>(*table);
            bool followed = false;
            {
                // Written and undone: the tables are read again afterwards.
                TransactionGuard tx(session().db);
                const QVariant& held = t.value(0, field);
                t.set(0, field,
                      Cell::isNumber(held)  ? QVariant(Cell::toNumber(held) + 1)
                      : Cell::isEmpty(held) ? QVariant(1)
                                            : QVariant(Cell::text(held) + QStringLiteral("x")));
                followed = part->changed();
            }
            if (!followed)
                unstamped << QStringLiteral("part %1: ").arg(i) + t.name() + QLatin1Char('.') +
                                 t.columns()[static_cast<size_t>(field)].name;
            markRead();
        }
    }
    QVERIFY2(notReadAgain.isEmpty(), qPrintable(QStringLiteral("not read again: ") +
                                                notReadAgain.join(QStringLiteral(", "))));
    QVERIFY2(unstamped.isEmpty(), qPrintable(unstamped.join(QStringLiteral("\n"))));
}

// The board in front while the timed check-in checks the absent woman in:
// the board shows her available without being left.
void TestViewsFollowTheFile::aTimedCheckInReachesTheBoardInFront() {
    Session& s = session();
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        s.entryFees().set(Rows::optionRow(TournamentSettings::TimedCheckIn), EF::OptionFlag, 1);
        s.players().set(rowOfPlayer(app(), AbsentWoman), PD::TimeAvailable,
                        QStringLiteral("9:00:00 AM"));
    }));
    arriveAt(View::Board);
    QWidget* board = front();
    QVERIFY(board && board == app().windows().loaded(WinId::Board));
    const QStringList before = held(View::Board);
    QCOMPARE(shown(View::Board), before);

    playerWindow(app())->onAutoCheckInTimeout();
    QCOMPARE(s.players().toInt(rowOfPlayer(app(), AbsentWoman), PD::CheckedIn), 1);
    const QStringList after = held(View::Board);
    QVERIFY(after != before);
    QTRY_COMPARE(shown(View::Board), after);
    QCOMPARE(front(), board);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

// The timed check-in checks the absent woman in, and a man playing on court
// 1, whose time has come too, is refused and told in a box. While the box
// is up (its event loop letting the program's events run) the check-in's
// handler is not over: the board in front still shows what it showed. Once
// the handler has ended, it shows what the file holds.
void TestViewsFollowTheFile::theWindowInFrontFollowsOnceTheHandlerHasEnded() {
    Session& s = session();
    int playing = -1;
    for (int r = 0; r < s.players().rowCount() && playing < 0; ++r)
        if (s.players().text(r, PD::PlayerStatus).startsWith(QLatin1Char('1')))
            playing = s.players().toInt(r, PD::PlayerNumber);
    QVERIFY(playing > 0);
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        s.entryFees().set(Rows::optionRow(TournamentSettings::TimedCheckIn), EF::OptionFlag, 1);
        for (const int number : {AbsentWoman, playing}) {
            s.players().set(rowOfPlayer(app(), number), PD::TimeAvailable,
                            QStringLiteral("9:00:00 AM"));
            s.players().set(rowOfPlayer(app(), number), PD::CheckedIn, 0);
        }
    }));
    arriveAt(View::Board);
    QWidget* board = front();
    QVERIFY(board && board == app().windows().loaded(WinId::Board));
    const QStringList before = held(View::Board);
    QCOMPARE(shown(View::Board), before);

    QStringList inTheBox;
    fx_->dialogs.whileMessageShown = [&] {
        // The box's own event loop runs what is due meanwhile.
        QEventLoop boxLoop;
        QTimer::singleShot(0, &boxLoop, &QEventLoop::quit);
        boxLoop.exec();
        inTheBox = shown(View::Board);
    };
    // The check-in's timer, as it ticks.
    PlayerWindow* player = playerWindow(app());
    player->autoCheckInTimer.start(0);
    QTRY_COMPARE(fx_->dialogs.titles(), QStringList{QStringLiteral("Playing/Sheduled")});
    fx_->dialogs.whileMessageShown = nullptr;
    QCOMPARE(s.players().toInt(rowOfPlayer(app(), AbsentWoman), PD::CheckedIn), 1);
    QCOMPARE(inTheBox, before);
    const QStringList after = held(View::Board);
    QVERIFY(after != before);
    QTRY_COMPARE(shown(View::Board), after);
    QCOMPARE(front(), board);
}

void TestViewsFollowTheFile::aDrawHeldUnderAnEntryFollowsWhenItCloses_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("knock-out result panel") << QStringLiteral("result");
    QTest::newRow("round-robin score half typed") << QStringLiteral("score");
    QTest::newRow("panel adding to a sheet") << QStringLiteral("add");
    QTest::newRow("panel deleting from a sheet") << QStringLiteral("delete");
}

// The draws window in front, an entry open on its draw (a knock-out result
// panel, a round-robin score typed on one side, a panel of late changes):
// the timed check-in checks a player of the draw in meanwhile. The draw
// keeps still under the entry, and shows what the file holds once the
// entry is closed (cancelled), with no other change.
void TestViewsFollowTheFile::aDrawHeldUnderAnEntryFollowsWhenItCloses() {
    QFETCH(QString, entry);
    const bool knockout = entry == QLatin1String("result");
    Session& s = session();
    // Checked in by the timer: a man of the knock-out draw not on court, or
    // the absent woman of the round robin.
    const int late = knockout ? freeManOfTheDraw() : AbsentWoman;
    QVERIFY(late > 0);
    dueForTheTimedCheckIn(late);
    press(WinId::Draws);
    DrawsWindow* draws = drawsWindow(app());
    showEvent(*draws, knockout ? MensSingles : WomensSingles);
    // The colour the draw shows the late player in: his box, or an
    // order-of-play box of one of her matches.
    const auto shownColour = [&]() -> qint64 {
        if (knockout)
            return knockoutColourOf(*draws, late);
        for (int k = 1; k <= RrMatchOrder::matchCount(4); ++k) {
            const RrMatchOrder::Match m = RrMatchOrder::match(4, k);
            for (const int p : {m.first, m.second})
                if (s.events().toInt(Rows::rrEntryRow(WomensSingles, 1, p), EV::RrPlayerNumber) ==
                    late)
                    return WidgetColours::backColour(
                        draws->drawArea->sheet(1)->orderOfPlay->box(k));
        }
        return -1;
    };
    QCOMPARE(shownColour(), StatusColours::Unavailable);

    RoundRobinSheetPanel* sheet = knockout ? nullptr : draws->drawArea->sheet(1);
    if (entry == QLatin1String("result")) {
        KnockoutSheetView* view = draws->drawArea->knockoutSheet;
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->box(firstMatch().winnerIndex())->rect.center());
        QVERIFY(draws->matchBoxes->resultPanelOpen());
    } else if (entry == QLatin1String("score")) {
        // One score of a match of two women other than the late one.
        std::vector<int> others;
        for (int p = 1; p <= 4; ++p)
            if (s.events().toInt(Rows::rrEntryRow(WomensSingles, 1, p), EV::RrPlayerNumber) != late)
                others.push_back(p);
        QLineEdit* cell = sheet->grid->scoreCell(others[0], others[1] + 1);
        QTest::mouseClick(cell, Qt::LeftButton);
        QTest::keyClicks(cell, QStringLiteral("6"));
        QTest::keyClick(cell, Qt::Key_Return);
        QVERIFY(draws->scoreEntry->pending());
    } else {
        QTest::mouseClick(entry == QLatin1String("add") ? sheet->buttons->addEntryButton
                                                        : sheet->buttons->deleteEntryButton,
                          Qt::LeftButton);
        QVERIFY(draws->lateChangePanelOpen());
    }
    // The check-in's timer, as it ticks: the draws window is told once its
    // handler has ended, and the draw still waits under the entry.
    playerWindow(app())->autoCheckInTimer.start(0);
    QTRY_COMPARE(s.players().toInt(rowOfPlayer(app(), late), PD::CheckedIn), 1);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
    QCOMPARE(shownColour(), StatusColours::Unavailable);

    if (entry == QLatin1String("result")) {
        QTest::mouseClick(draws->matchBoxes->resultPanel->cancelButton, Qt::LeftButton);
        QVERIFY(!draws->matchBoxes->resultPanelOpen());
    } else if (entry == QLatin1String("score")) {
        QTest::mouseClick(sheet->buttons->cancelResultButton, Qt::LeftButton);
        QVERIFY(!draws->scoreEntry->pending());
    } else {
        LateChangePanel* panel = entry == QLatin1String("add")
                                     ? static_cast<LateChangePanel*>(draws->addPanel)
                                     : static_cast<LateChangePanel*>(draws->deletePanel);
        QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
        QVERIFY(!draws->lateChangePanelOpen());
    }
    QTRY_COMPARE(shownColour(), StatusColours::Available);
    QCOMPARE(front(), static_cast<QWidget*>(draws));
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

// The draws window in front showing the men's knock-out draw, a man of it
// due and not checked in, the timed check-in on: a right press on a match
// box raises the call menu, and inside the menu's own event loop the
// check-in's timer ticks and checks him in. The menu closes with no choice:
// the draw shows him available, and still does after the director goes to
// the player window and comes back.
void TestViewsFollowTheFile::aTimedCheckInUnderTheCallMenuShowsOnTheDraw() {
    Session& s = session();
    const int late = freeManOfTheDraw();
    QVERIFY(late > 0);
    dueForTheTimedCheckIn(late);
    press(WinId::Draws);
    DrawsWindow* draws = drawsWindow(app());
    showEvent(*draws, MensSingles);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    const auto shownColour = [&] { return knockoutColourOf(*draws, late); };
    QCOMPARE(shownColour(), StatusColours::Unavailable);

    // The menu as Qt raises it, closed without a choice once the timer's
    // tick has run inside its loop.
    PlayerWindow* player = playerWindow(app());
    int raised = 0;
    draws->matchBoxes->callMenu->popup = [&](CallMenu& menu, QPoint at) -> QAction* {
        ++raised;
        QObject::connect(&player->autoCheckInTimer, &QTimer::timeout, &menu, &QMenu::close,
                         Qt::QueuedConnection);
        player->autoCheckInTimer.start(0);
        return menu.exec(at);
    };
    // A match of two men free to be called, neither of them the late one.
    std::optional<KoBracket::Match> offered;
    for (int k = 2; k <= 4 && !offered; ++k) {
        const KoBracket::Match m = *KoBracket::match(4, k);
        if (sheet->box(m.firstIndex())->player != late &&
            sheet->box(m.secondIndex())->player != late)
            offered = m;
    }
    QVERIFY(offered);
    QTest::mouseClick(sheet, Qt::RightButton, {},
                      sheet->box(offered->winnerIndex())->rect.center());
    QCOMPARE(raised, 1);
    QCOMPARE(s.players().toInt(rowOfPlayer(app(), late), PD::CheckedIn), 1);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
    QWidget* keyboard = QApplication::focusWidget();
    waitForTheHandlersEnd();
    QCOMPARE(shownColour(), StatusColours::Available);
    // Shown again, the draw leaves the keyboard where the director has it.
    QCOMPARE(QApplication::focusWidget(), keyboard);
    QCOMPARE(front(), static_cast<QWidget*>(draws));

    press(WinId::Player);
    press(WinId::Draws);
    QCOMPARE(shownColour(), StatusColours::Available);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

void TestViewsFollowTheFile::anEventWithoutADrawShowsItsMatchesToPlayHoweverShown_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("SETUP AN EVENT closed by the bar") << QStringLiteral("bar");
    QTest::newRow("SETUP AN EVENT closed by Escape") << QStringLiteral("escape");
    QTest::newRow("SETUP AN EVENT cancelled") << QStringLiteral("cancel");
    QTest::newRow("a check-in read on arrival") << QStringLiteral("check-in");
    QTest::newRow("a check-in read in front") << QStringLiteral("check-in in front");
}

// The draws window showing the men's plate, a knock-out event without a
// draw: "Total Matches to Play = 0", whichever way the window came to show
// it (chosen in the list, a panel over it closed, what changed read again
// on arrival or in front), and after the director went to the player
// window and came back.
void TestViewsFollowTheFile::anEventWithoutADrawShowsItsMatchesToPlayHoweverShown() {
    QFETCH(QString, step);
    press(WinId::Draws);
    DrawsWindow* draws = drawsWindow(app());
    showEvent(*draws, MensPlate);
    QCOMPARE(draws->shownEvent(), MensPlate);
    const QStringList none{totalToPlayCaption(0)};
    QCOMPARE(held(View::DrawsTotals), none);
    QCOMPARE(shown(View::DrawsTotals), none);

    Session& s = session();
    const auto checkIn = [&] {
        QVERIFY(app().guard(QStringLiteral("test"), [&] {
            CheckIn::setCheckedIn(s.players(), s.events(), AbsentWoman, true, app().clock.time());
        }));
    };
    if (step == QLatin1String("check-in")) {
        press(WinId::Player);
        checkIn();
        press(WinId::Draws);
    } else if (step == QLatin1String("check-in in front")) {
        checkIn();
        waitForTheHandlersEnd();
    } else {
        QTest::mouseClick(draws->summaryPanel->setupDrawButton, Qt::LeftButton);
        QVERIFY(draws->setupPanel->isVisible());
        if (step == QLatin1String("bar"))
            press(WinId::Player);
        else if (step == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(draws->setupPanel->cancelButton, Qt::LeftButton);
        QVERIFY(!draws->setupPanel->isVisible());
        waitForTheHandlersEnd();
        if (step != QLatin1String("bar"))
            QCOMPARE(shown(View::DrawsTotals), none);
    }
    QCOMPARE(draws->shownEvent(), MensPlate);
    QCOMPARE(shown(View::DrawsTotals), none);
    press(WinId::Player);
    press(WinId::Draws);
    QCOMPARE(shown(View::DrawsTotals), none);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

void TestViewsFollowTheFile::compareWithAReading(ChildWindow* window, QStringList& differing,
                                                 Shown controls) {
    waitForTheHandlersEnd();
    QVERIFY(front() == window);
    const bool hiddenToo = controls == Shown::EveryControl;
    const QStringList shown = shownContents(window, hiddenToo);
    // The parts kept shown forgotten, the others taken as read: the reading
    // reads those alone.
    QVERIFY(app().quietly([&] {
        for (const std::unique_ptr<ChildWindow::Part>& p : window->parts()) {
            if (p->own == ChildWindow::Part::Own::KeptShown)
                p->stamps->forget();
            else
                p->stamps->markRead();
        }
    }));
    {
        const HandlerOrigin::Acting acting(window);
        window->followChange(false);
    }
    waitForTheHandlersEnd();
    const QStringList read = shownContents(window, hiddenToo);
    // Each line shown that the reading does not show, and each it shows
    // that was not shown.
    QMap<QString, int> count;
    for (const QString& line : shown)
        ++count[line];
    for (const QString& line : read)
        --count[line];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() != 0)
            differing << (it.value() > 0 ? QStringLiteral("shown, not read: ")
                                         : QStringLiteral("read, not shown: ")) +
                             it.key();
}

void TestViewsFollowTheFile::tickInsideTheLoop(const std::function<void()>& change,
                                               QObject* owner) {
    QTimer timer(owner ? owner : playerWindow(app()));
    timer.setSingleShot(true);
    bool ticked = false;
    QEventLoop loop;
    connect(&timer, &QTimer::timeout, &timer, [&] {
        ticked = app().guard(QStringLiteral("test"), change);
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    timer.start(0);
    loop.exec();
    QVERIFY(ticked);
}

int TestViewsFollowTheFile::sheetPosition(int woman) {
    for (int p = 1; p <= 4; ++p)
        if (session().events().toInt(Rows::rrEntryRow(WomensSingles, 1, p), EV::RrPlayerNumber) ==
            woman)
            return p;
    return 0;
}

int TestViewsFollowTheFile::freeManOfTheDraw() {
    const Session& s = session();
    for (int n = 1; n <= 8; ++n)
        if (StoredCodes::isFree(s.players().value(rowOfPlayer(app(), n), PD::PlayerStatus)))
            return n;
    return 0;
}

void TestViewsFollowTheFile::dueForTheTimedCheckIn(int number) {
    Session& s = session();
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        s.entryFees().set(Rows::optionRow(TournamentSettings::TimedCheckIn), EF::OptionFlag, 1);
        s.players().set(rowOfPlayer(app(), number), PD::TimeAvailable,
                        QStringLiteral("9:00:00 AM"));
        CheckIn::setCheckedIn(s.players(), s.events(), number, false, app().clock.time());
    }));
}

qint64 TestViewsFollowTheFile::knockoutColourOf(DrawsWindow& draws, int player) {
    for (const KnockoutSheetView::Box& b : draws.drawArea->knockoutSheet->boxes())
        if (b.player == player)
            return StatusColours::backColour(b.status);
    return -1;
}

namespace {
enum class DrawsStep {
    KnockoutResult,
    KnockoutWalkover,
    KnockoutResultDeleted,
    KnockoutCall,
    KnockoutCallTakenBack,
    KnockoutSwap,
    KnockoutGameSet,
    RoundRobinScore,
    RoundRobinCall,
    RoundRobinGameSet,
    LateEntry,
    LateDeletion,
    DrawMade,
    CategoryUnticked,
    TimerUnderTheCallMenu,
    TimerUnderAQuestion
};
} // namespace
Q_DECLARE_METATYPE(DrawsStep)

void TestViewsFollowTheFile::theDrawsWindowShowsWhatItsHandlersChange_data() {
    QTest::addColumn<DrawsStep>("step");
    QTest::newRow("knock-out result") << DrawsStep::KnockoutResult;
    QTest::newRow("knock-out walkover") << DrawsStep::KnockoutWalkover;
    QTest::newRow("knock-out result deleted") << DrawsStep::KnockoutResultDeleted;
    QTest::newRow("knock-out match called") << DrawsStep::KnockoutCall;
    QTest::newRow("knock-out call taken back") << DrawsStep::KnockoutCallTakenBack;
    QTest::newRow("knock-out entries swapped") << DrawsStep::KnockoutSwap;
    QTest::newRow("knock-out game set") << DrawsStep::KnockoutGameSet;
    QTest::newRow("round-robin score") << DrawsStep::RoundRobinScore;
    QTest::newRow("round-robin match called") << DrawsStep::RoundRobinCall;
    QTest::newRow("round-robin game set") << DrawsStep::RoundRobinGameSet;
    QTest::newRow("late entry") << DrawsStep::LateEntry;
    QTest::newRow("late deletion") << DrawsStep::LateDeletion;
    QTest::newRow("draw made") << DrawsStep::DrawMade;
    QTest::newRow("category unticked") << DrawsStep::CategoryUnticked;
    QTest::newRow("a timer ticks under the call menu") << DrawsStep::TimerUnderTheCallMenu;
    QTest::newRow("a timer ticks under a question") << DrawsStep::TimerUnderAQuestion;
}

// The draws window in front, one of its own handlers run as the director
// runs it: what it shows of every part it keeps shown (the draw's sheets,
// its colours, the player finder) is what a reading of the file shows. So
// is it where a timer of another window checked a man of the draw in inside
// the loop of the window's call menu or of its question.
void TestViewsFollowTheFile::theDrawsWindowShowsWhatItsHandlersChange() {
    QFETCH(DrawsStep, step);
    Session& s = session();
    // A man of the knock-out draw, free and not checked in, whom the timer
    // checks in.
    int late = 0;
    for (int n = 8; n >= 1; --n)
        if (StoredCodes::isFree(s.players().value(rowOfPlayer(app(), n), PD::PlayerStatus)))
            late = n;
    QVERIFY(late > 0);
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        CheckIn::setCheckedIn(s.players(), s.events(), late, false, app().clock.time());
    }));
    const auto checkInTheLateMan = [&] {
        CheckIn::setCheckedIn(s.players(), s.events(), late, true, app().clock.time());
    };
    press(WinId::Draws);
    DrawsWindow* draws = drawsWindow(app());
    const bool roundRobin = step == DrawsStep::RoundRobinScore ||
                            step == DrawsStep::RoundRobinCall ||
                            step == DrawsStep::RoundRobinGameSet || step == DrawsStep::LateEntry ||
                            step == DrawsStep::LateDeletion;
    showEvent(*draws, roundRobin                    ? WomensSingles
                      : step == DrawsStep::DrawMade ? MensPlate
                                                    : MensSingles);
    KnockoutSheetView* sheet = draws->drawArea->knockoutSheet;
    RoundRobinSheetPanel* rrSheet = draws->drawArea->sheet(1);
    const auto boxAt = [&](int index) { return sheet->box(index)->rect.center(); };
    // A match of round one of two men free to be called, the late one not
    // among them.
    const auto freeMatch = [&]() -> KoBracket::Match {
        for (int k = 2; k <= 4; ++k) {
            const KoBracket::Match m = *KoBracket::match(4, k);
            if (sheet->box(m.firstIndex())->player != late &&
                sheet->box(m.secondIndex())->player != late)
                return m;
        }
        return secondMatch();
    };
    // A match of the sheet between two women checked in.
    const auto availableRrMatch = [&]() -> int {
        for (int k = 1; k <= RrMatchOrder::matchCount(4); ++k) {
            const RrMatchOrder::Match m = RrMatchOrder::match(4, k);
            if (m.first != sheetPosition(AbsentWoman) && m.second != sheetPosition(AbsentWoman))
                return k;
        }
        return 0;
    };
    const auto typeInto = [&](QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    fx_->dialogs.clear();

    switch (step) {
    case DrawsStep::KnockoutResult:
    case DrawsStep::KnockoutWalkover:
    case DrawsStep::KnockoutResultDeleted: {
        const KoBracket::Match& m =
            step == DrawsStep::KnockoutWalkover ? freeMatch() : firstMatch();
        QTest::mouseClick(sheet, Qt::LeftButton, {}, boxAt(m.winnerIndex()));
        QVERIFY(draws->matchBoxes->resultPanelOpen());
        ResultPanel* panel = draws->matchBoxes->resultPanel;
        QTest::mouseClick(panel->firstEntryBox, Qt::LeftButton);
        QTest::keyClicks(panel->scoreBox, step == DrawsStep::KnockoutWalkover
                                              ? QStringLiteral("W/O")
                                              : QStringLiteral("6-1 6-2"));
        QTest::mouseClick(panel->updateButton, Qt::LeftButton);
        QVERIFY(!draws->matchBoxes->resultPanelOpen());
        if (step == DrawsStep::KnockoutResultDeleted) {
            waitForTheHandlersEnd();
            fx_->dialogs.answers = {Dialogs::Answer::Ok};
            const QPoint at = boxAt(m.winnerIndex());
            QTest::mousePress(sheet, Qt::LeftButton, {}, at);
            QTest::mouseRelease(sheet, Qt::LeftButton, {}, at);
            QTest::mouseDClick(sheet, Qt::LeftButton, {}, at);
            QTest::mouseRelease(sheet, Qt::LeftButton, {}, at);
            QVERIFY(!fx_->dialogs.titles().isEmpty());
            QVERIFY(sheet->box(m.winnerIndex())->player == 0);
        }
        break;
    }
    case DrawsStep::KnockoutCall: {
        const KoBracket::Match m = freeMatch();
        MenuAnswers answers;
        answerMenu(*draws->matchBoxes->callMenu, answers, &CallMenu::nextAction);
        QTest::mouseClick(sheet, Qt::RightButton, {}, boxAt(m.winnerIndex()));
        CallPanel* panel = draws->matchBoxes->callPanel;
        QVERIFY(panel->isVisible());
        choose(panel->courtList, panel->courtList->findData(2));
        QTest::mouseClick(panel->callButton, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(sheet->box(m.winnerIndex())->courtMark);
        break;
    }
    case DrawsStep::KnockoutCallTakenBack: {
        MenuAnswers answers;
        answerMenu(*draws->matchBoxes->callMenu, answers, &CallMenu::deleteNowAction);
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(sheet, Qt::RightButton, {}, boxAt(firstMatch().winnerIndex()));
        QCOMPARE(answers.raised, 1);
        QVERIFY(!sheet->box(firstMatch().winnerIndex())->courtMark);
        break;
    }
    case DrawsStep::KnockoutSwap: {
        const KoBracket::Match m = freeMatch();
        const int a = sheet->box(m.firstIndex())->player;
        const QPoint from = boxAt(m.firstIndex());
        const QPoint to = boxAt(m.secondIndex());
        QTest::mousePress(sheet, Qt::LeftButton, {}, from);
        QTest::mouseMove(sheet, (from + to) / 2);
        QTest::mouseMove(sheet, to);
        QTest::mouseRelease(sheet, Qt::LeftButton, {}, to);
        QVERIFY(sheet->box(m.firstIndex())->player != a);
        break;
    }
    case DrawsStep::KnockoutGameSet:
        typeInto(draws->drawArea->gameSetPanel->gameSet->gameSetBox, QStringLiteral("8"));
        break;
    case DrawsStep::RoundRobinScore: {
        const RrMatchOrder::Match m = RrMatchOrder::match(4, availableRrMatch());
        typeInto(rrSheet->grid->scoreCell(m.first, m.second + 1),
                 rrSheet->gameSet->gameSetBox->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(!draws->scoreEntry->pending(), qPrintable(boxesShown(fx_->dialogs)));
        break;
    }
    case DrawsStep::RoundRobinCall: {
        MenuAnswers answers;
        answerMenu(*draws->roundRobinBoxes->callMenu, answers, &CallMenu::nextAction);
        QTest::mouseClick(rrSheet->orderOfPlay->box(availableRrMatch()), Qt::RightButton);
        CallPanel* panel = draws->roundRobinBoxes->callPanel;
        QVERIFY(panel->isVisible());
        choose(panel->courtList, panel->courtList->findData(2));
        QTest::mouseClick(panel->callButton, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        break;
    }
    case DrawsStep::RoundRobinGameSet:
        typeInto(rrSheet->gameSet->gameSetBox, QStringLiteral("8"));
        break;
    case DrawsStep::LateEntry:
    case DrawsStep::LateDeletion: {
        const bool adding = step == DrawsStep::LateEntry;
        QTest::mouseClick(adding ? rrSheet->buttons->addEntryButton
                                 : rrSheet->buttons->deleteEntryButton,
                          Qt::LeftButton);
        QVERIFY(draws->lateChangePanelOpen());
        LateChangePanel* panel = adding ? static_cast<LateChangePanel*>(draws->addPanel)
                                        : static_cast<LateChangePanel*>(draws->deletePanel);
        if (!adding)
            choose(panel->entryList->combo, 1);
        fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(panel->changeButton, Qt::LeftButton);
        QVERIFY(!draws->lateChangePanelOpen());
        break;
    }
    case DrawsStep::DrawMade:
        QTest::mouseClick(draws->summaryPanel->setupDrawButton, Qt::LeftButton);
        QVERIFY(draws->setupPanel->isVisible());
        QTest::mouseClick(draws->setupPanel->makeDrawButton, Qt::LeftButton);
        QVERIFY(!draws->setupPanel->isVisible());
        QVERIFY(draws->drawArea->knockoutViewShown());
        break;
    case DrawsStep::CategoryUnticked:
        QTest::mouseClick(draws->chooserPanel->categoryBoxes[1], Qt::LeftButton);
        QVERIFY(!draws->chooserPanel->categoryBoxes[1]->isChecked());
        break;
    case DrawsStep::TimerUnderTheCallMenu: {
        int raised = 0;
        draws->matchBoxes->callMenu->popup = [&](CallMenu& menu, QPoint) -> QAction* {
            ++raised;
            tickInsideTheLoop(checkInTheLateMan);
            menu.close();
            return nullptr;
        };
        QTest::mouseClick(sheet, Qt::RightButton, {}, boxAt(freeMatch().winnerIndex()));
        QCOMPARE(raised, 1);
        break;
    }
    case DrawsStep::TimerUnderAQuestion: {
        // Taking back the first match's call asks first: the timer ticks
        // while the question is up, and the director cancels.
        MenuAnswers answers;
        answerMenu(*draws->matchBoxes->callMenu, answers, &CallMenu::deleteNowAction);
        fx_->dialogs.answers = {Dialogs::Answer::Cancel};
        fx_->dialogs.whileMessageShown = [&] {
            fx_->dialogs.whileMessageShown = nullptr;
            tickInsideTheLoop(checkInTheLateMan);
        };
        QTest::mouseClick(sheet, Qt::RightButton, {}, boxAt(firstMatch().winnerIndex()));
        QCOMPARE(fx_->dialogs.titles().size(), 1);
        QVERIFY(sheet->box(firstMatch().winnerIndex())->courtMark);
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    QStringList differing;
    compareWithAReading(draws, differing);
    QVERIFY2(differing.isEmpty(), qPrintable(toldFaults(differing, QStringLiteral("lines"))));
}

namespace {
enum class PlayerStep {
    Surname,
    GivenName,
    Address,
    Seed,
    Sex,
    Grade,
    State,
    Country,
    DateOfBirth,
    MailingList,
    Paid,
    DatePaid,
    TimeAvailable,
    CheckIn,
    EventEntered,
    EventWithdrawn,
    PlayerAdded,
    PlayerDeleted,
    CheckAllIn,
    ClubAdded,
    CheckInsCleared,
    ResetAll,
    TimedCheckIn,
    TimerUnderAQuestion
};
} // namespace
Q_DECLARE_METATYPE(PlayerStep)

void TestViewsFollowTheFile::thePlayerWindowShowsWhatItsHandlersChange_data() {
    QTest::addColumn<PlayerStep>("step");
    QTest::newRow("surname") << PlayerStep::Surname;
    QTest::newRow("given name") << PlayerStep::GivenName;
    QTest::newRow("address") << PlayerStep::Address;
    QTest::newRow("seed") << PlayerStep::Seed;
    QTest::newRow("sex") << PlayerStep::Sex;
    QTest::newRow("grade") << PlayerStep::Grade;
    QTest::newRow("state") << PlayerStep::State;
    QTest::newRow("country") << PlayerStep::Country;
    QTest::newRow("date of birth") << PlayerStep::DateOfBirth;
    QTest::newRow("mailing list") << PlayerStep::MailingList;
    QTest::newRow("paid") << PlayerStep::Paid;
    QTest::newRow("date paid") << PlayerStep::DatePaid;
    QTest::newRow("time available") << PlayerStep::TimeAvailable;
    QTest::newRow("checked out") << PlayerStep::CheckIn;
    QTest::newRow("event entered") << PlayerStep::EventEntered;
    QTest::newRow("event withdrawn") << PlayerStep::EventWithdrawn;
    QTest::newRow("player added") << PlayerStep::PlayerAdded;
    QTest::newRow("player deleted") << PlayerStep::PlayerDeleted;
    QTest::newRow("check all in") << PlayerStep::CheckAllIn;
    QTest::newRow("club added") << PlayerStep::ClubAdded;
    QTest::newRow("check-ins cleared") << PlayerStep::CheckInsCleared;
    QTest::newRow("reset all") << PlayerStep::ResetAll;
    QTest::newRow("timed check-in") << PlayerStep::TimedCheckIn;
    QTest::newRow("a timer ticks under a question") << PlayerStep::TimerUnderAQuestion;
}

// The player window in front showing a woman of the round robin, one of its
// own handlers run as the director runs it: what it shows of every part it
// keeps shown (the record with the search lists, the lists the record
// chooses from) is what a reading of the file shows. So is it where a timer
// of the draws window checked her out inside the loop of a question the
// window asks (it raises no menu).
void TestViewsFollowTheFile::thePlayerWindowShowsWhatItsHandlersChange() {
    QFETCH(PlayerStep, step);
    Session& s = session();
    constexpr int Shown = 12;
    PlayerWindow* player = playerWindow(app());
    QVERIFY(front() == player);
    // The start-up panel, its bar filled, put away by its CLOSE: nothing
    // of it moves meanwhile.
    for (int tick = 0;
         tick < 100 && !player->startup->closeButton->isVisible() && player->startup->isVisible();
         ++tick)
        player->startup->advanceProgress();
    if (player->startup->isVisible())
        QTest::mouseClick(player->startup->closeButton, Qt::LeftButton);
    QVERIFY(!player->startup->isVisible());
    // States and countries to choose from.
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        for (const int field : {int(EF::StateListName), int(EF::CountryListName)}) {
            s.entryFees().set(1, field, QStringLiteral("North"));
            s.entryFees().set(2, field, QStringLiteral("South"));
        }
    }));
    waitForTheHandlersEnd();
    // Her row of the search list, clicked.
    {
        QTableView* list = player->search->typeAheadView;
        const QAbstractItemModel* model = list->model();
        int row = -1;
        for (int r = 0; r < model->rowCount() && row < 0; ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString().contains(
                        QStringLiteral("Woman%1").arg(Shown)))
                    row = r;
        QVERIFY(row >= 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(model->index(row, 0)).center());
        QTRY_COMPARE(app().shared.shownPlayerNumber, Shown);
        // Her record followed up: her events listed.
        QTRY_VERIFY(!player->recordFollowUpTimer.isActive());
        waitForTheHandlersEnd();
    }
    PlayerDetailsPanel* details = player->details;
    const auto typeInto = [&](QLineEdit* box, const QString& text, Qt::Key end) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, end);
    };
    const auto chooseAnother = [&](QComboBox* list) {
        if (auto* drop = qobject_cast<DropCombo*>(list))
            drop->fillNow();
        QVERIFY2(list->count() > 1, qPrintable(items(list).join(QLatin1Char('|'))));
        choose(list, list->currentIndex() == 1 ? 0 : 1);
    };
    const auto checkHerOut = [&] {
        CheckIn::setCheckedIn(s.players(), s.events(), Shown, false, app().clock.time());
    };
    fx_->dialogs.clear();

    switch (step) {
    case PlayerStep::Surname:
        typeInto(details->detailEdits[Detail::Surname], QStringLiteral("Womann"), Qt::Key_Tab);
        break;
    case PlayerStep::GivenName:
        typeInto(details->detailEdits[Detail::GivenName], QStringLiteral("Dina"), Qt::Key_Tab);
        break;
    case PlayerStep::Address:
        typeInto(details->detailEdits[Detail::Address1], QStringLiteral("1 Court Rd"), Qt::Key_Tab);
        break;
    case PlayerStep::Seed:
        typeInto(details->detailEdits[Detail::Seed], QStringLiteral("3"), Qt::Key_Tab);
        break;
    case PlayerStep::Sex:
        chooseAnother(details->sexCombo);
        break;
    case PlayerStep::Grade:
        chooseAnother(details->gradeCombo);
        break;
    case PlayerStep::State:
        chooseAnother(details->stateCombo);
        break;
    case PlayerStep::Country:
        chooseAnother(details->countryCombo);
        break;
    case PlayerStep::DateOfBirth:
        typeInto(details->dateOfBirthEdit, QStringLiteral("3/04/1990"), Qt::Key_Return);
        break;
    case PlayerStep::MailingList:
        QTest::mouseClick(details->mailingListBox, Qt::LeftButton);
        break;
    case PlayerStep::Paid:
        typeInto(player->fees->paidEdit, QStringLiteral("12.50"), Qt::Key_Tab);
        break;
    case PlayerStep::DatePaid:
        typeInto(player->fees->datePaidEdit, QStringLiteral("2/03/2024"), Qt::Key_Tab);
        break;
    case PlayerStep::TimeAvailable:
        typeInto(player->checkIn->timeAvailableEdit, QStringLiteral("2:00:00 PM"), Qt::Key_Tab);
        break;
    case PlayerStep::CheckIn:
        QVERIFY(player->checkIn->checkInBox->isChecked());
        QTest::mouseClick(player->checkIn->checkInBox, Qt::LeftButton);
        QVERIFY(!player->checkIn->checkInBox->isChecked());
        break;
    case PlayerStep::EventEntered:
        chooseAnother(player->entries->eventCombos[1]);
        break;
    case PlayerStep::EventWithdrawn:
        fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(player->entries->withdrawButtons[0], Qt::LeftButton);
        break;
    case PlayerStep::PlayerAdded:
        QTest::mouseClick(player->newButton, Qt::LeftButton);
        QTest::keyClicks(details->detailEdits[Detail::Surname], QStringLiteral("Newman"));
        QTest::mouseClick(player->saveButton, Qt::LeftButton);
        QVERIFY(!player->saveButton->isEnabled());
        break;
    case PlayerStep::PlayerDeleted:
        fx_->dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Ok};
        QTest::mouseClick(player->deleteButton, Qt::LeftButton);
        QTRY_VERIFY(app().shared.shownPlayerNumber != Shown);
        break;
    case PlayerStep::CheckAllIn:
        QVERIFY(app().guard(QStringLiteral("test"), checkHerOut));
        waitForTheHandlersEnd();
        fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(player->checkIn->checkAllInButton, Qt::LeftButton);
        break;
    case PlayerStep::ClubAdded:
        QTest::mouseClick(details->addClubButton, Qt::LeftButton);
        QVERIFY(details->addClubFrame->isVisible());
        QTest::keyClicks(details->newClubEdit, QStringLiteral("Hillside"));
        QTest::mouseClick(details->addClubOkButton, Qt::LeftButton);
        QVERIFY(!details->addClubFrame->isVisible());
        break;
    case PlayerStep::CheckInsCleared:
    case PlayerStep::ResetAll: {
        QTest::mouseClick(player->checkIn->resetAndClearButton, Qt::LeftButton);
        ClearingPanel* clearing = player->clearingIfMade();
        QVERIFY(clearing && clearing->isVisible());
        fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(
            clearing->buttons[step == PlayerStep::ResetAll ? ClearingPanel::ResetAllButton
                                                           : ClearingPanel::ClearCheckInsButton],
            Qt::LeftButton);
        QTRY_VERIFY(!clearing->isVisible());
        break;
    }
    case PlayerStep::TimedCheckIn:
        QVERIFY(app().guard(QStringLiteral("test"), [&] {
            s.entryFees().set(Rows::optionRow(TournamentSettings::TimedCheckIn), EF::OptionFlag, 1);
            checkHerOut();
            s.players().set(rowOfPlayer(app(), Shown), PD::TimeAvailable,
                            QStringLiteral("9:00:00 AM"));
        }));
        waitForTheHandlersEnd();
        player->autoCheckInTimer.start(0);
        QTRY_COMPARE(s.players().toInt(rowOfPlayer(app(), Shown), PD::CheckedIn), 1);
        break;
    case PlayerStep::TimerUnderAQuestion:
        // Deleting her asks first: a timer of the draws window checks her
        // out while the question is up, and the director cancels.
        fx_->dialogs.answers = {Dialogs::Answer::Cancel};
        fx_->dialogs.whileMessageShown = [&] {
            fx_->dialogs.whileMessageShown = nullptr;
            tickInsideTheLoop(checkHerOut, drawsWindow(app()));
        };
        QTest::mouseClick(player->deleteButton, Qt::LeftButton);
        QCOMPARE(fx_->dialogs.titles().size(), 1);
        QCOMPARE(app().shared.shownPlayerNumber, Shown);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!player->recordFollowUpTimer.isActive());
    QStringList differing;
    compareWithAReading(player, differing);
    QVERIFY2(differing.isEmpty(), qPrintable(toldFaults(differing, QStringLiteral("lines"))));
}

namespace {
// A control of the set-up window and what the director does to it.
enum class SetupStep {
    Typed,
    Chosen,
    Ticked,
    NameAdded,
    NameDeleted,
    Cleared,
    TimerUnderAQuestion
};
} // namespace
Q_DECLARE_METATYPE(SetupStep)

void TestViewsFollowTheFile::theSetupWindowShowsWhatItsHandlersChange_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<SetupStep>("step");
    QTest::addColumn<QString>("typed");
    const struct {
        const char* control;
        SetupStep step;
        const char* typed;
    } rows[] = {{"clubNameEdit", SetupStep::Typed, "Hillside"},
                {"tournamentNameEdit", SetupStep::Typed, "Open"},
                {"addressEdit", SetupStep::Typed, "1 Court Rd"},
                {"townEdit", SetupStep::Typed, "Hilltown"},
                {"emailEdit", SetupStep::Typed, "club@hill.side"},
                {"clubStateList", SetupStep::Chosen, ""},
                {"clubCountryList", SetupStep::Chosen, ""},
                {"addStateButton", SetupStep::NameAdded, "West"},
                {"addCountryButton", SetupStep::NameAdded, "East"},
                {"deleteStateButton", SetupStep::NameDeleted, ""},
                {"numberOfEventsEdit", SetupStep::Typed, "4"},
                {"eventSelector", SetupStep::Chosen, ""},
                {"eventNameEdit", SetupStep::Typed, "Mens Open"},
                {"eventFeeEdit", SetupStep::Typed, "15"},
                {"eventTypeList", SetupStep::Chosen, ""},
                {"ageCutOffDateEdit", SetupStep::Typed, "1/01/2000"},
                {"roundFormatList", SetupStep::Chosen, ""},
                {"finalFormatList", SetupStep::Chosen, ""},
                {"drawTypeList", SetupStep::Chosen, ""},
                {"eventGradeEdit", SetupStep::Typed, "A"},
                {"matchMinutesEdit", SetupStep::Typed, "45"},
                {"numberOfCourtsEdit", SetupStep::Typed, "3"},
                {"startDateEdit", SetupStep::Typed, "1/02/2024"},
                {"numberOfDaysEdit", SetupStep::Typed, "2"},
                {"optionBoxes", SetupStep::Ticked, "0"},
                {"optionBoxes", SetupStep::Ticked, "2"},
                {"optionBoxes", SetupStep::Ticked, "3"},
                {"listStyleButtons", SetupStep::Ticked, "2"},
                {"labelsAddCountryBox", SetupStep::Ticked, ""},
                {"clearNotInEventButton", SetupStep::Cleared, ""},
                {"clearNotInEventButton", SetupStep::TimerUnderAQuestion, ""}};
    for (const auto& r : rows)
        QTest::addRow(
            "%s %s%s", r.control,
            r.step == SetupStep::TimerUnderAQuestion ? "a timer ticks under its question"
            : r.step == SetupStep::Typed             ? "typed"
            : r.step == SetupStep::Chosen            ? "chosen"
            : r.step == SetupStep::Ticked            ? "ticked"
            : r.step == SetupStep::NameAdded         ? "name added"
            : r.step == SetupStep::NameDeleted       ? "name deleted"
                                                     : "pressed",
            *r.typed && r.step == SetupStep::Ticked ? (QByteArray(" ") + r.typed).constData() : "")
            << QString::fromLatin1(r.control) << r.step << QString::fromLatin1(r.typed);
}

// The set-up window in front, one of its controls worked as the director
// works it, on its tab: every control of the window (on every tab) shows
// what a reading of the file shows. So does it where a timer of the player
// window wrote a club's name inside the loop of a question the window asks.
void TestViewsFollowTheFile::theSetupWindowShowsWhatItsHandlersChange() {
    QFETCH(QString, control);
    QFETCH(SetupStep, step);
    QFETCH(QString, typed);
    Session& s = session();
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        for (const int field : {int(EF::StateListName), int(EF::CountryListName)}) {
            s.entryFees().set(1, field, QStringLiteral("North"));
            s.entryFees().set(2, field, QStringLiteral("South"));
        }
    }));
    press(WinId::Setup);
    auto* setup = qobject_cast<SetupWindow*>(front());
    QVERIFY(setup);
    ClubPanel* club = setup->clubPanel;
    EventsPanel* events = setup->eventsPanel;
    const QMap<QString, QWidget*> controls{
        {QStringLiteral("clubNameEdit"), club->clubNameEdit},
        {QStringLiteral("tournamentNameEdit"), club->tournamentNameEdit},
        {QStringLiteral("addressEdit"), club->addressEdit},
        {QStringLiteral("townEdit"), club->townEdit},
        {QStringLiteral("emailEdit"), club->emailEdit},
        {QStringLiteral("clubStateList"), club->clubStateList},
        {QStringLiteral("clubCountryList"), club->clubCountryList},
        {QStringLiteral("addStateButton"), club->addStateButton},
        {QStringLiteral("addCountryButton"), club->addCountryButton},
        {QStringLiteral("deleteStateButton"), club->deleteStateButton},
        {QStringLiteral("numberOfEventsEdit"), events->numberOfEventsEdit},
        {QStringLiteral("eventSelector"), events->eventSelector},
        {QStringLiteral("eventNameEdit"), events->eventNameEdit},
        {QStringLiteral("eventFeeEdit"), events->eventFeeEdit},
        {QStringLiteral("eventTypeList"), events->eventTypeList},
        {QStringLiteral("ageCutOffDateEdit"), events->ageCutOffDateEdit},
        {QStringLiteral("roundFormatList"), events->roundFormatList},
        {QStringLiteral("finalFormatList"), events->finalFormatList},
        {QStringLiteral("drawTypeList"), events->drawTypeList},
        {QStringLiteral("eventGradeEdit"), events->eventGradeEdit},
        {QStringLiteral("matchMinutesEdit"), events->matchMinutesEdit},
        {QStringLiteral("numberOfCourtsEdit"), events->numberOfCourtsEdit},
        {QStringLiteral("startDateEdit"), events->startDateEdit},
        {QStringLiteral("numberOfDaysEdit"), events->numberOfDaysEdit},
        {QStringLiteral("labelsAddCountryBox"), setup->databasePanel->labelsAddCountryBox},
        {QStringLiteral("clearNotInEventButton"), setup->clearingButtons->clearNotInEventButton}};
    QWidget* widget = controls.value(control);
    // The arrays of boxes, by their index.
    const auto index = static_cast<size_t>(typed.toInt());
    if (control == QLatin1String("optionBoxes"))
        widget = setup->optionsPanel->optionBoxes[index];
    else if (control == QLatin1String("listStyleButtons"))
        widget = setup->optionsPanel->listStyleButtons[index];
    QVERIFY2(widget, qPrintable(control));
    // Its tab in front.
    for (int page = 0; page < setup->tabs->count(); ++page)
        if (setup->tabs->widget(page)->isAncestorOf(widget)) {
            QTabBar* bar = setup->tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
            QCOMPARE(setup->tabs->currentIndex(), page);
        }
    waitForTheHandlersEnd();
    fx_->dialogs.clear();

    switch (step) {
    case SetupStep::Typed: {
        auto* box = qobject_cast<QLineEdit*>(widget);
        QVERIFY(box && box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    }
    case SetupStep::Chosen: {
        auto* list = qobject_cast<QComboBox*>(widget);
        QVERIFY(list && list->isVisible());
        if (auto* drop = qobject_cast<DropCombo*>(list))
            drop->fillNow();
        QVERIFY2(list->count() > 1, qPrintable(items(list).join(QLatin1Char('|'))));
        choose(list, list->currentIndex() == 1 ? 0 : 1);
        break;
    }
    case SetupStep::Ticked: {
        auto* box = qobject_cast<QAbstractButton*>(widget);
        QVERIFY(box && box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        break;
    }
    case SetupStep::NameAdded:
    case SetupStep::NameDeleted:
        QTest::mouseClick(widget, Qt::LeftButton);
        QVERIFY(club->nameEntryBox->isVisible());
        if (step == SetupStep::NameAdded) {
            QTest::keyClicks(club->newNameEdit, typed);
        } else {
            club->nameToDeleteList->fillNow();
            QVERIFY(club->nameToDeleteList->count() > 1);
            choose(club->nameToDeleteList, 1);
        }
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(club->nameEntryOkButton, Qt::LeftButton);
        QVERIFY(!club->nameEntryBox->isVisible());
        break;
    case SetupStep::Cleared:
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(widget, Qt::LeftButton);
        QVERIFY(!fx_->dialogs.titles().isEmpty());
        break;
    case SetupStep::TimerUnderAQuestion: {
        // The second event shown on its tab; the clearing asks first: a
        // timer of the player window writes the club's name while the
        // question is up, and the director cancels. The window reads the
        // change, the event he chose still shown.
        QTabBar* bar = setup->tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->tabRect(setup->tabs->indexOf(events)).center());
        events->eventSelector->fillNow();
        choose(events->eventSelector, 1);
        waitForTheHandlersEnd();
        const QString name = events->eventNameEdit->text();
        QCOMPARE(name, QStringLiteral("Womens Singles"));
        fx_->dialogs.answers = {Dialogs::Answer::Cancel};
        fx_->dialogs.whileMessageShown = [&] {
            fx_->dialogs.whileMessageShown = nullptr;
            tickInsideTheLoop(
                [&] { s.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Timed")); });
        };
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(fx_->dialogs.titles().size(), 1);
        QCOMPARE(s.entryFees().text(Rows::Settings, EF::ClubName), QStringLiteral("Timed"));
        waitForTheHandlersEnd();
        QCOMPARE(club->clubNameEdit->text(), QStringLiteral("Timed"));
        QCOMPARE(events->eventSelector->currentIndex(), 1);
        QCOMPARE(events->eventNameEdit->text(), name);
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    QStringList differing;
    compareWithAReading(setup, differing, Shown::EveryControl);
    QVERIFY2(differing.isEmpty(), qPrintable(toldFaults(differing, QStringLiteral("lines"))));
}

namespace {
enum class ScheduleStep {
    CategoryUnticked,
    CourtsChosen,
    DayStartTyped,
    OneCourtTicked,
    Compiled,
    GapTicked,
    MultiEventTicked,
    EventToPlaceChosen,
    ManualCleared,
    TimerUnderAQuestion
};
} // namespace
Q_DECLARE_METATYPE(ScheduleStep)

void TestViewsFollowTheFile::theScheduleWindowShowsWhatItsHandlersChange_data() {
    QTest::addColumn<ScheduleStep>("step");
    QTest::newRow("category unticked") << ScheduleStep::CategoryUnticked;
    QTest::newRow("courts chosen") << ScheduleStep::CourtsChosen;
    QTest::newRow("day's start typed") << ScheduleStep::DayStartTyped;
    QTest::newRow("one court ticked") << ScheduleStep::OneCourtTicked;
    QTest::newRow("compiled") << ScheduleStep::Compiled;
    QTest::newRow("rest gap ticked") << ScheduleStep::GapTicked;
    QTest::newRow("players in several events ticked") << ScheduleStep::MultiEventTicked;
    QTest::newRow("event to place by hand chosen") << ScheduleStep::EventToPlaceChosen;
    QTest::newRow("manual schedule cleared") << ScheduleStep::ManualCleared;
    QTest::newRow("a timer ticks under a question") << ScheduleStep::TimerUnderAQuestion;
}

// The schedule window in front, compiled once, one of its own handlers run
// as the director runs it on its tab: what it shows of every part it keeps
// shown (the courts list, the list of matches to place by hand, the played
// marks) is what a reading of the file shows. So is it where a timer of the
// player window wrote the number of courts inside the loop of a question the
// window asks.
void TestViewsFollowTheFile::theScheduleWindowShowsWhatItsHandlersChange() {
    QFETCH(ScheduleStep, step);
    Session& s = session();
    arriveAt(View::SetupFigures);
    ScheduleWindow* schedule = scheduleWindow(app());
    QVERIFY(schedule && front() == schedule);
    const auto toTab = [&](int page) {
        QTabBar* bar = schedule->tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCOMPARE(schedule->tabs->currentIndex(), page);
    };
    // A schedule compiled.
    toTab(ScheduleWindow::AutoPage);
    fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
    QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
    waitForTheHandlersEnd();
    fx_->dialogs.clear();
    SetupTab* setup = schedule->setup;

    switch (step) {
    case ScheduleStep::CategoryUnticked:
        toTab(ScheduleWindow::SetupPage);
        QTest::mouseClick(setup->categoryBoxes[1], Qt::LeftButton);
        QVERIFY(!setup->categoryBoxes[1]->isChecked());
        break;
    case ScheduleStep::CourtsChosen:
        toTab(ScheduleWindow::SetupPage);
        setup->courtsList->fillNow();
        QVERIFY(setup->courtsList->count() > 1);
        choose(setup->courtsList, setup->courtsList->currentIndex() == 0 ? 1 : 0);
        break;
    case ScheduleStep::DayStartTyped: {
        toTab(ScheduleWindow::SetupPage);
        auto* box = setup->dayStartBox->findChild<QLineEdit*>();
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("8:30 AM"));
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    }
    case ScheduleStep::OneCourtTicked:
        toTab(ScheduleWindow::SetupPage);
        QTest::mouseClick(setup->oneCourtBox, Qt::LeftButton);
        break;
    case ScheduleStep::Compiled:
        fx_->dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        QTest::mouseClick(schedule->autoTab->compileButton, Qt::LeftButton);
        break;
    case ScheduleStep::GapTicked:
        QTest::mouseClick(schedule->autoTab->rrGapBox, Qt::LeftButton);
        break;
    case ScheduleStep::MultiEventTicked:
        QTest::mouseClick(schedule->autoTab->multiEventBox, Qt::LeftButton);
        break;
    case ScheduleStep::EventToPlaceChosen:
        toTab(ScheduleWindow::ManualPage);
        schedule->manualTab->eventChoice->fillNow();
        QVERIFY(schedule->manualTab->eventChoice->count() > 1);
        choose(schedule->manualTab->eventChoice,
               schedule->manualTab->eventChoice->currentIndex() == 1 ? 2 : 1);
        break;
    case ScheduleStep::ManualCleared:
        toTab(ScheduleWindow::ManualPage);
        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(schedule->manualTab->clearButton, Qt::LeftButton);
        QVERIFY(!fx_->dialogs.titles().isEmpty());
        break;
    case ScheduleStep::TimerUnderAQuestion:
        // Clearing the manual schedule asks first: a timer of the player
        // window writes the number of courts while the question is up, and
        // the director cancels.
        toTab(ScheduleWindow::ManualPage);
        fx_->dialogs.clear();
        fx_->dialogs.answers = {Dialogs::Answer::Cancel};
        fx_->dialogs.whileMessageShown = [&] {
            fx_->dialogs.whileMessageShown = nullptr;
            tickInsideTheLoop([&] { s.entryFees().set(Rows::Settings, EF::NumberOfCourts, 3); });
        };
        QTest::mouseClick(schedule->manualTab->clearButton, Qt::LeftButton);
        QVERIFY2(fx_->dialogs.titles().size() == 1, qPrintable(boxesShown(fx_->dialogs)));
        QCOMPARE(s.entryFees().toInt(Rows::Settings, EF::NumberOfCourts), 3);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    QStringList differing;
    compareWithAReading(schedule, differing, Shown::EveryControl);
    QVERIFY2(differing.isEmpty(), qPrintable(toldFaults(differing, QStringLiteral("lines"))));
}

CORVANE_TEST_MAIN(TestViewsFollowTheFile)
#include "tst_viewsfollowthefile.moc"
