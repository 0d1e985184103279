#include "platform/Cell.h"
#include "shell/Windows.h"
#include "support/OutOfReach.h"
#include "support/ScheduleFixtures.h"
#include "support/TestSupport.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/LossQuestion.h"
#include "ui/PagePreview.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ClockTimeBox.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/MultiEventPanel.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <map>
#include <set>

using namespace TestSupport;
using namespace ScheduleFixtures;

namespace {

using Placed = Placement::PlacedMatch;

std::vector<std::vector<QVariant>> records(const Table& t, int first, int last) {
    std::vector<std::vector<QVariant>> out;
    for (int r = first; r <= last; ++r)
        out.push_back(t.rowValues(r));
    return out;
}

} // namespace

// The compile of the pre-scheduling window driven as a director drives it:
// the question, the plain compile, the list of players in several events
// and the compile that keeps them apart, the days of the grid, the manual
// schedule kept, its number of slots, and the one-court order.
class TestCompileWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void compileOnSixCourtsThenKeepingPlayersApart();
    void onlyAScheduleThatWouldGoIsAskedFor_data();
    void onlyAScheduleThatWouldGoIsAskedFor();
    void cancelledQuestionChangesNothing();
    void noCourtsToUse();
    void theListOfPlayersWaits();
    void aListOfPlayersOutOfReachMarksNothing_data();
    void aListOfPlayersOutOfReachMarksNothing();
    void aFailedCompileKeepsTheSchedule();
    void tooManyMatchesForTheTimeSlots();
    void theDaysShownAreTheGrids();
    void leftOverItemsKeepToOneLine();
    void aPlayerInTwoEventsIsNeverPlacedTwice();
    void manualRowsAskBeforeClearing();
    void oneCourtOrder();

private:
    ScheduleWindow* show();
    void chooseEverything(ScheduleWindow* w, int courtsIndex);
    Table& sch() { return fx_->app->session.schedule(); }

    std::unique_ptr<Fixture> fx_;
};

// Two round-robin events of three sheets of 4 and two knock-out draws of
// 16, all men's singles; players 111 and 112 (event 1, sheet 1) are in the
// knock-out draw of event 3 too.
void TestCompileWindow::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(
        app,
        {{1, "Plate A", 0, 0}, {2, "Plate B", 0, 0}, {3, "Open", 0, 1}, {4, "Veterans", 0, 1}});
    addPlayers(app, {entrant(111, "Able", "Al", "", 0, "Open", {1, 3}),
                     entrant(112, "Baker", "Bo", "", 0, "Open", {1, 3}),
                     entrant(121, "Cole", "Cy", "", 0, "Open", {1})});
    QVERIFY(loadWindows(*fx_));
    Session& s = app.session;
    for (int e : {1, 2}) {
        for (int sheet = 1; sheet <= 3; ++sheet)
            rrSheet(s, e, sheet, 4);
        storeToPlay(s, e, false);
    }
    for (int e : {3, 4})
        koDraw(s, e, 3);
    Table& ev = s.events();
    ev.set(Rows::koLineRow(3, koFirstLine(3, 1)), koPlayerField(3), 111);
    ev.set(Rows::koLineRow(3, koFirstLine(3, 3)), koPlayerField(3), 112);
    for (int e : {3, 4})
        storeToPlay(s, e, true);
    fx_->dialogs.clear();
}

void TestCompileWindow::cleanup() {
    fx_.reset();
}

ScheduleWindow* TestCompileWindow::show() {
    ScheduleWindow* w = showScheduleWindow(*fx_->app);
    if (w) {
        w->resize(1600, 900);
        w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    }
    return w;
}

void TestCompileWindow::chooseEverything(ScheduleWindow* w, int courtsIndex) {
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    tick(w->setup->categoryBoxes[0]);
    choose(w->setup->courtsList, courtsIndex);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
}

void TestCompileWindow::compileOnSixCourtsThenKeepingPlayersApart() {
    // A match placed by hand before.
    sch().set(Rows::schManualRow(2), 3, QStringLiteral("E04-R3-M01"));
    sch().set(Rows::schManualRow(2), 123, QStringLiteral("401 000 v 402 000"));
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 5);
    QCOMPARE(w->setup->courtsToUse(), 6);
    tick(w->autoTab->rrGapBox);
    tick(w->autoTab->koGapBox);
    QCOMPARE(w->restGapRoundRobin(), 2);
    QCOMPARE(w->restGapKnockout(), 2);
    const SchedulingList::List listBefore = w->setup->schedulingList();
    // No schedule yet: nothing to lose, nothing asked.
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QVERIFY(!fx_->dialogs.titles().contains(QStringLiteral("New Schedule")));
    QVERIFY(!fx_->dialogs.titles().contains(QStringLiteral("Matches Not Placed")));
    QVERIFY(!fx_->dialogs.titles().contains(QStringLiteral("Application Error")));

    auto cells = storedGrid(sch());
    QCOMPARE(int(cells.size()), 2 * 3 * 6 + 2 * 15);
    // Every round-robin player rests two slots between his matches.
    std::map<int, std::vector<int>> rowsOf;
    for (const Placed& p : cells)
        if (p.code.kind == MatchCodes::MatchCode::RoundRobin)
            for (int n : {p.players.one.player, p.players.two.player})
                rowsOf[n].push_back(p.row);
    QCOMPARE(int(rowsOf.size()), 2 * 3 * 4);
    for (auto& [player, rows] : rowsOf) {
        std::sort(rows.begin(), rows.end());
        for (size_t i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i] - rows[i - 1] >= 3);
    }
    // The grid shows what the table holds; the progress bar is back at 0.
    const int gridRows = sch().toInt(ScheduleSettings::GridRowsRecord, SC::GridRows);
    QCOMPARE(w->autoTab->grid->cells()->gridRows(), gridRows + 1);
    QCOMPARE(w->autoTab->grid->cells()->gridColumns(), 7);
    QCOMPARE(w->autoTab->grid->cells()->text(cells[0].row, cells[0].court),
             MatchCodes::text(cells[0].code));
    QVERIFY(w->autoTab->progress->isVisible());
    QCOMPARE(w->autoTab->progress->value(), 0);
    QVERIFY(!w->autoStale());
    // The manual schedule built before is still there.
    QCOMPARE(sch().text(Rows::schManualRow(2), 3), QStringLiteral("E04-R3-M01"));
    QVERIFY(w->setup->schedulingList() == listBefore);

    // Again, separating the players in more than one event.
    fx_->dialogs.clear();
    tick(w->autoTab->separateBox);
    // The list is made when a compile first shows it, over the grid.
    QVERIFY(!w->autoTab->hasMultiEventPanel());
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"New Schedule"});
    // The question names the file and which schedule goes.
    QCOMPARE(fx_->dialogs.messages()[0].text.section(QLatin1Char('\n'), 3),
             LossQuestion::fileLine(fx_->dbPath()) +
                 QStringLiteral("\nIt clears the automatic schedule, matches moved by hand "
                                "included; the manual schedule and the saved schedules stay."));
    QVERIFY(w->multiEventListShown());
    MultiEventPanel* panel = w->autoTab->multiEventPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), w->autoTab->grid->geometry());
    QWidget* atCentre = w->autoTab->childAt(panel->geometry().center());
    QVERIFY(atCentre == panel || panel->isAncestorOf(atCentre));
    QCOMPARE(panel->grid->rowCount(), 3);
    QCOMPARE(panel->codeAt(0, 0), QStringLiteral("Al  Able"));
    QCOMPARE(panel->codeAt(0, 2), QStringLiteral("R-01-1-01"));
    QCOMPARE(panel->codeAt(0, 3), QStringLiteral("K-03-0-02"));
    QCOMPARE(panel->codeAt(1, 3), QStringLiteral("K-03-0-02"));
    // A click on a code marks the codes of its event.
    const QRect cell = panel->grid->visualItemRect(panel->grid->item(0, 3));
    QTest::mouseClick(panel->grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(panel->isMarked(1, 3));
    QVERIFY(!panel->isMarked(0, 2));
    std::set<int> listed;
    for (int r = 0; r < panel->grid->rowCount(); ++r)
        for (int c = 2; c < panel->grid->columnCount(); ++c)
            if (!panel->codeAt(r, c).isEmpty())
                listed.insert(panel->codeAt(r, c).mid(2, 2).toInt());
    QCOMPARE(listed, (std::set<int>{1, 3}));
    // Its note says what the compile does: the events in the scheduling
    // list's order, every player kept apart.
    QCOMPARE(panel->noteText->toPlainText().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("The players that are named below are in more than one "
                                         "event."),
                          QStringLiteral("The events entered for each player is listed and "
                                         "consists of currently scheduled events only."),
                          QStringLiteral("These events will be scheduled in the original order, no "
                                         "player in a time slot beside a match he plays or may "
                                         "still reach.")}));
    QTest::mouseClick(panel->closeAndCompileButton, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(!w->multiEventListShown());
    const std::vector<Placed> plain = cells;
    cells = storedGrid(sch());
    QCOMPARE(int(cells.size()), 2 * 3 * 6 + 2 * 15);
    // The events keep the list's order: the same event leads the grid.
    auto firstCell = [](const std::vector<Placed>& grid) {
        return std::find_if(grid.begin(), grid.end(),
                            [](const Placed& p) { return p.row == 1 && p.court == 1; })
            ->code;
    };
    QCOMPARE(firstCell(cells), firstCell(plain));
    // The list's events are not placed first: an event the list names
    // no code of (event 2) still leads, as its note says.
    QVERIFY(!listed.count(firstCell(cells).event));
    // Players 111 and 112 never play in two consecutive slots, and no cell
    // is marked as a clash.
    std::map<int, std::vector<int>> slotsOf;
    for (const Placed& p : cells)
        for (int n : {p.players.one.player, p.players.two.player})
            slotsOf[n].push_back(p.row);
    for (int n : {111, 112}) {
        std::vector<int>& taken = slotsOf[n];
        QCOMPARE(int(taken.size()), 3 + 1);
        std::sort(taken.begin(), taken.end());
        for (size_t i = 1; i < taken.size(); ++i)
            QVERIFY(taken[i] - taken[i - 1] >= 2);
    }
    for (const Placed& p : cells) {
        QCOMPARE(w->autoTab->grid->cells()->style(p.row, p.court).text, ScheduleColours::CellText);
        QVERIFY(!w->autoTab->grid->cells()->style(p.row, p.court).bold);
    }
    QCOMPARE(sch().text(Rows::schManualRow(2), 3), QStringLiteral("E04-R3-M01"));
    QVERIFY(w->setup->schedulingList() == listBefore);

    // With the set-up option that forces their match gap to one, the
    // events of the players in the list (event 1's sheet 1, knock-out event
    // 3) rest one slot: event 3's rounds follow one another two slots
    // apart, event 4's still three.
    fx_->app->session.entryFees().set(8, EF::OptionFlag, 1);
    QVERIFY(fx_->app->session.settings().allowed(8));
    fx_->dialogs.clear();
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QTest::mouseClick(w->autoTab->multiEventPanel()->closeAndCompileButton, Qt::LeftButton);
    std::map<std::pair<int, int>, std::pair<int, int>> roundRows;
    for (const Placed& p : storedGrid(sch())) {
        if (p.code.kind != MatchCodes::MatchCode::Knockout)
            continue;
        auto [span, fresh] =
            roundRows.try_emplace({p.code.event, p.code.round}, std::pair{p.row, p.row});
        if (!fresh)
            span->second = {std::min(span->second.first, p.row),
                            std::max(span->second.second, p.row)};
    }
    for (int round = 3; round <= 5; ++round) {
        QCOMPARE(roundRows.at({3, round + 1}).first - roundRows.at({3, round}).second, 2);
        QVERIFY(roundRows.at({4, round + 1}).first - roundRows.at({4, round}).second >= 3);
    }
}

namespace {
enum class Before { Nothing, Compiled, PlacedByHand, ManualOnly };
} // namespace

void TestCompileWindow::onlyAScheduleThatWouldGoIsAskedFor_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("asked");
    QTest::newRow("no schedule yet") << Before::Nothing << false;
    QTest::newRow("a schedule compiled before") << Before::Compiled << true;
    QTest::newRow("a match placed by hand in the grid") << Before::PlacedByHand << true;
    QTest::newRow("only the manual schedule") << Before::ManualOnly << false;
}

// COMPILE asks "New Schedule" only where the automatic schedule holds
// matches that the compile would clear; otherwise it compiles at once.
void TestCompileWindow::onlyAScheduleThatWouldGoIsAskedFor() {
    QFETCH(Before, before);
    QFETCH(bool, asked);
    if (before == Before::PlacedByHand || before == Before::ManualOnly) {
        const int row =
            before == Before::PlacedByHand ? Rows::schAutoRow(2) : Rows::schManualRow(2);
        sch().set(row, Rows::schCourtField(3), QStringLiteral("E04-R3-M01"));
        sch().set(row, Rows::schPlayersField(3), QStringLiteral("401 000 v 402 000"));
    }
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 3);
    if (before == Before::Compiled) {
        QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
        QVERIFY(!storedGrid(sch()).empty());
        fx_->dialogs.clear();
    }
    // OK is the answer given, where asked.
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles().contains(QStringLiteral("New Schedule")), asked);
    QCOMPARE(int(storedGrid(sch()).size()), 2 * 3 * 6 + 2 * 15);
    QVERIFY(w->autoTab->progress->isVisible());
}

void TestCompileWindow::cancelledQuestionChangesNothing() {
    // A schedule to replace: the compile asks first.
    sch().set(Rows::schAutoRow(2), Rows::schCourtField(3), QStringLiteral("E04-R3-M01"));
    sch().set(Rows::schAutoRow(2), Rows::schPlayersField(3), QStringLiteral("401 000 v 402 000"));
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 3);
    const auto before = records(sch(), 0, 310);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"New Schedule"});
    QVERIFY(records(sch(), 0, 310) == before);
    QVERIFY(!w->autoTab->progress->isVisible());
}

void TestCompileWindow::noCourtsToUse() {
    fx_->app->session.entryFees().set(Rows::Settings, EF::NumberOfCourts, 0);
    ScheduleWindow* w = show();
    QVERIFY(w);
    QCOMPARE(w->setup->courtsToUse(), 0);
    const auto before = records(sch(), 0, 310);
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"No Courts"});
    QVERIFY(records(sch(), 0, 310) == before);
}

void TestCompileWindow::theListOfPlayersWaits() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 3);
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    fx_->dialogs.clear();
    tick(w->autoTab->separateBox);
    const auto compiled = records(sch(), 0, 310);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QVERIFY(w->multiEventListShown());
    // The list takes the keyboard on its first row.
    QVERIFY(w->autoTab->multiEventPanel()->grid->hasFocus());
    QCOMPARE(w->autoTab->multiEventPanel()->grid->currentRow(), 0);
    // No other tab while the list waits.
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    QCOMPARE(w->tabs->currentIndex(), int(ScheduleWindow::AutoPage));
    QCOMPARE(fx_->dialogs.titles().last(), QStringLiteral("Not Allowed"));
    QVERIFY(w->autoTab->multiEventPanel()->isVisible());
    // Cancel keeps the schedule.
    QTest::mouseClick(w->autoTab->multiEventPanel()->cancelButton, Qt::LeftButton);
    QVERIFY(!w->multiEventListShown());
    QVERIFY(!w->autoTab->multiEventPanel()->isVisible());
    QVERIFY(w->autoTab->compileButton->hasFocus());
    QVERIFY(records(sch(), 0, 310) == compiled);
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    QCOMPARE(w->tabs->currentIndex(), int(ScheduleWindow::SetupPage));

    // With nobody in two chosen events the plain compile follows a notice.
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    tick(w->setup->categoryBoxes[0]);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    fx_->dialogs.clear();
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles().mid(0, 2), (QStringList{"New Schedule", "No Multible entries"}));
    QVERIFY(!w->multiEventListShown());
    QVERIFY(!w->autoTab->multiEventPanel()->isVisible());
}

void TestCompileWindow::aListOfPlayersOutOfReachMarksNothing_data() {
    QTest::addColumn<OutOfReach::How>("how");
    for (const OutOfReach::How how :
         {OutOfReach::How::Greyed, OutOfReach::How::HolderGreyed, OutOfReach::How::Covered})
        QTest::newRow(OutOfReach::name(how)) << how;
}

// The list of players in several events, out of reach while it waits:
// Space on a code marks nothing; within reach again, it marks the codes of
// the code's event.
void TestCompileWindow::aListOfPlayersOutOfReachMarksNothing() {
    QFETCH(OutOfReach::How, how);
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 3);
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    tick(w->autoTab->separateBox);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QVERIFY(w->multiEventListShown());
    MultiEventPanel* panel = w->autoTab->multiEventPanel();
    QTableWidget* grid = panel->grid;
    grid->setCurrentCell(0, 3);
    QVERIFY(!panel->isMarked(0, 3));
    const auto before = records(sch(), 0, 310);
    fx_->dialogs.clear();
    {
        OutOfReach outOfReach(grid, how);
        QTest::keyClick(grid, Qt::Key_Space);
        QVERIFY(!panel->isMarked(0, 3));
        QVERIFY(w->multiEventListShown());
        QVERIFY(records(sch(), 0, 310) == before);
        QVERIFY(fx_->dialogs.titles().isEmpty());
    }
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(panel->isMarked(0, 3));
}

void TestCompileWindow::aFailedCompileKeepsTheSchedule() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 5);
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    choose(w->setup->courtsList, 1);
    const auto compiled = records(sch(), 0, 310);
    // The compile on 2 courts cannot write its new number of slots.
    fx_->app->session.db.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON sch WHEN OLD.\"242\" = %1 BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END")
            .arg(sch().rowKey(1)));
    fx_->dialogs.clear();
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles().count(QStringLiteral("Application Error")), 1);
    QVERIFY(records(sch(), 0, 310) == compiled);
    QCOMPARE(w->autoTab->grid->cells()->gridColumns(), 7);
}

void TestCompileWindow::tooManyMatchesForTheTimeSlots() {
    // Five knock-out draws of 64 more: 66 + 5 x 63 = 381 matches for the
    // 300 time slots of one court.
    App& app = *fx_->app;
    std::vector<EventSpec> draws;
    for (int e = 5; e <= 9; ++e)
        draws.push_back({e, QStringLiteral("Draw %1").arg(e), 0, 1});
    defineEvents(app, draws);
    for (int e = 5; e <= 9; ++e) {
        koDraw(app.session, e, 1);
        storeToPlay(app.session, e, true);
    }
    // A schedule to replace, so that the compile asks.
    sch().set(Rows::schAutoRow(1), Rows::schCourtField(1), QStringLiteral("E05-R1-M01"));
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 0);
    QCOMPARE(w->setup->courtsToUse(), 1);
    QCOMPARE(w->setup->totalBox->text(), QStringLiteral("381"));
    // The estimate says what will not fit.
    QVERIFY(w->setup->leftOverLabel->isVisibleTo(w->setup));
    QCOMPARE(w->setup->leftOverLabel->text(),
             QStringLiteral("300 time slots hold 300 matches: 81 or more left over"));
    const QString estimatedDays = w->setup->daysBox->text();
    const QString estimatedFinish = w->setup->finishBox->text();
    // And so does the compile, before its question.
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    const QStringList titles = fx_->dialogs.titles();
    QCOMPARE(titles.mid(0, 2), (QStringList{"Too Many Matches", "New Schedule"}));
    // The grid is full at its last slot but has not grown: no slot was
    // added, and the days stay those the matches to play need.
    QVERIFY(!titles.contains(QStringLiteral("Extra Added")));
    QCOMPARE(w->setup->daysBox->text(), estimatedDays);
    QCOMPARE(w->setup->finishBox->text(), estimatedFinish);
    QVERIFY(!w->setup->extraSlotsLabel->isVisibleTo(w->setup));
    QCOMPARE(sch().toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 0);
    QVERIFY(fx_->dialogs.messages()[0].text.contains(
        QStringLiteral("At least 81 matches will not be placed")));
    QCOMPARE(titles.count(QStringLiteral("Matches Not Placed")), 1);
    const int placed = int(storedGrid(sch()).size());
    QVERIFY(placed <= 300);
    for (const auto& m : fx_->dialogs.messages())
        if (m.title == QStringLiteral("Matches Not Placed")) {
            // A short box; every match not placed in its details.
            QVERIFY(m.text.count(QLatin1Char('\n')) < 10);
            QVERIFY(m.text.contains(QStringLiteral(": %1 matches of ").arg(381 - placed)));
            // It says the grid is full, and the days the matches need.
            QVERIFY2(m.text.contains(QStringLiteral("All 300 time slots of the schedule are "
                                                    "taken: the matches to play need %1\u00A0days.")
                                         .arg(estimatedDays)),
                     qPrintable(m.text));
            static const QRegularExpression code(QStringLiteral("E\\d\\d-[RS]\\d-"));
            QVERIFY(!m.text.contains(code));
            int codes = 0;
            for (auto it = code.globalMatch(m.details); it.hasNext(); it.next())
                ++codes;
            QCOMPARE(codes, 381 - placed);
        }
    // With courts enough the estimate has nothing to say.
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    choose(w->setup->courtsList, 1);
    QVERIFY(!w->setup->leftOverLabel->isVisibleTo(w->setup));
}

// The compile on six courts with both rest gaps of two needs more slots
// than the playing time gives: the "Extra Added" box tells it, and the
// set-up tab, the printed statistics and the tab shown again after the
// window is made anew give the days and the last finish of the grid.
void TestCompileWindow::theDaysShownAreTheGrids() {
    ScheduleWindow* w = show();
    QVERIFY(w);
    chooseEverything(w, 5);
    tick(w->autoTab->rrGapBox);
    tick(w->autoTab->koGapBox);
    const QString estimatedDays = w->setup->daysBox->text();
    const QString estimatedFinish = w->setup->finishBox->text();
    fx_->dialogs.clear();
    QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles().count(QStringLiteral("Extra Added")), 1);
    int lastSlot = 0;
    for (const Placed& p : storedGrid(sch()))
        lastSlot = std::max(lastSlot, p.row);
    const int average = w->setup->averageBox->text().toInt();
    const ClockText::SlotTime last = ClockText::slotTimes(lastSlot, w->setup->dayStartBox->value(),
                                                          w->setup->dayFinishBox->value(), average)
                                         .back();
    const QString days = QString::number(last.day);
    const QString finish = ClockText::hhmm(last.minutes + average);
    QVERIFY(days != estimatedDays || finish != estimatedFinish);
    QCOMPARE(sch().text(Rows::schAutoRow(lastSlot), 0),
             ClockText::slotLabel(last.day, last.minutes));
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    QCOMPARE(w->setup->daysBox->text(), days);
    QCOMPARE(w->setup->finishBox->text(), finish);
    QVERIFY(w->setup->extraSlotsLabel->isVisible());
    QTest::mouseClick(w->setup->statisticsButton, Qt::LeftButton);
    const PageDocument& page = w->printPanel()->preview()->document();
    QVERIFY(page.find(QStringLiteral("Number of Days = ") + days));
    QVERIFY(page.find(QStringLiteral("Last Day Finish Time = ") + finish));

    // The window made anew works its estimate out again and keeps them.
    fx_->app->windows().unload(WinId::PreShed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    QCOMPARE(w->setup->daysBox->text(), days);
    QCOMPARE(w->setup->finishBox->text(), finish);
    QVERIFY(w->setup->extraSlotsLabel->isVisible());
}

// The box of matches not placed, shown as the director sees it: its lines
// of "Event 10: 112" items may wrap at the box's width, but only between
// items, and the box stays within the screen.
void TestCompileWindow::leftOverItemsKeepToOneLine() {
    std::vector<MatchCodes::MatchCode> leftOver;
    for (int e = 1; e <= 40; ++e)
        for (int m = 1; m <= 112; ++m)
            leftOver.push_back(MatchCodes::knockout(e, 1 + (m - 1) / 32, 1 + (m - 1) % 32));
    const Notice notice = ScheduleCompile::leftOverNotice(leftOver);
    static const QRegularExpression item(QStringLiteral("Event[ \u00A0]\\d\\d:[ \u00A0]\\d+"));
    int items = 0;
    QStringList broken;
    bool inspected = false;
    auto inspect = [&](QMessageBox* box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QLabel* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QVERIFY(box->frameGeometry().height() <= box->screen()->availableGeometry().height());
        // Each paragraph laid out as the box's text is, at its width and
        // at any narrower one: no line starts inside an item.
        const int shown = text->contentsRect().width();
        QVERIFY(shown > 100);
        for (const QString& paragraph : text->text().split(QLatin1Char('\n'))) {
            std::vector<std::pair<int, int>> spans;
            for (auto it = item.globalMatch(paragraph); it.hasNext();) {
                const auto m = it.next();
                spans.emplace_back(int(m.capturedStart()), int(m.capturedEnd()));
            }
            items += int(spans.size());
            for (int width = shown; width >= 100; width -= 10) {
                QTextLayout layout(paragraph, text->font());
                QTextOption wrap;
                wrap.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(wrap);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    line.setLineWidth(width);
                    for (const auto& [start, end] : spans)
                        if (line.textStart() > start && line.textStart() < end)
                            broken << paragraph.mid(start, end - start);
                }
                layout.endLayout();
            }
        }
        inspected = true;
    };
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        inspect(box);
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs real;
    real.detailedMessage(notice.title, notice.text, notice.details, Dialogs::Buttons::Ok,
                         Dialogs::Icon::None);
    QVERIFY(inspected);
    QCOMPARE(items, 40);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(" | "))));
}

void TestCompileWindow::aPlayerInTwoEventsIsNeverPlacedTwice() {
    // A women's sheet of 4 (players 511 to 514) and a women's draw of 8
    // whose first match holds player 511: on six courts both first rounds
    // would share the first slot.
    App& app = *fx_->app;
    Session& s = app.session;
    defineEvents(app, {{5, "Ladies Plate", 1, 0}, {6, "Ladies Open", 1, 1}});
    addPlayers(app, {entrant(511, "Lane", "Lu", "", 1, "Open", {5, 6})});
    rrSheet(s, 5, 1, 4);
    storeToPlay(s, 5, false);
    koDraw(s, 6, 4);
    s.events().set(Rows::koLineRow(6, koFirstLine(4, 1)), koPlayerField(4), 511);
    storeToPlay(s, 6, true);
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    tick(w->setup->categoryBoxes[1]);
    choose(w->setup->courtsList, 5);
    w->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
    // The plain compile, then the one that separates the players in
    // several events: either way player 511 stands in one match a slot,
    // and nothing is told of players placed twice.
    for (const bool separate : {false, true}) {
        if (separate)
            tick(w->autoTab->separateBox);
        fx_->dialogs.clear();
        QTest::mouseClick(w->autoTab->compileButton, Qt::LeftButton);
        if (separate) {
            QVERIFY(w->multiEventListShown());
            QTest::mouseClick(w->autoTab->multiEventPanel()->closeAndCompileButton, Qt::LeftButton);
        }
        QVERIFY(!fx_->dialogs.titles().contains(QStringLiteral("Players Placed Twice")));
        QVERIFY(!fx_->dialogs.titles().contains(QStringLiteral("Application Error")));
        const std::vector<Placed> cells = storedGrid(sch());
        QCOMPARE(int(cells.size()), 13);
        std::map<int, int> matchesInSlot;
        for (const Placed& p : cells)
            if (p.players.one.player == 511 || p.players.two.player == 511)
                ++matchesInSlot[p.row];
        QCOMPARE(int(matchesInSlot.size()), 4);
        for (const auto& [slot, matches] : matchesInSlot)
            QCOMPARE(matches, 1);
    }
}

void TestCompileWindow::manualRowsAskBeforeClearing() {
    sch().set(Rows::schManualRow(4), 1, QStringLiteral("E01-S1-1v2"));
    sch().set(Rows::schManualRow(4), 121, QStringLiteral("111 000 v 112 000"));
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QSpinBox* box = w->manualTab->manualRowsBox;
    QCOMPARE(box->value(), 10);
    fx_->dialogs.clear();
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Clear Schedules"});
    QCOMPARE(fx_->dialogs.messages()[0].text.section(QLatin1Char('\n'), 3),
             LossQuestion::fileLine(fx_->dbPath()) +
                 QStringLiteral("\nIt clears the manual schedule; the automatic schedule and the "
                                "saved schedules stay."));
    QCOMPARE(box->value(), 10);
    QCOMPARE(sch().text(Rows::schManualRow(4), 1), QStringLiteral("E01-S1-1v2"));
    QCOMPARE(sch().toInt(ScheduleSettings::ManualRowsRecord, SC::ManualRows), 10);
    // OK: the grid set up afresh with 11 slots.
    fx_->dialogs.clear();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(fx_->dialogs.titles(), QStringList{"Clear Schedules"});
    QCOMPARE(sch().toInt(ScheduleSettings::ManualRowsRecord, SC::ManualRows), 11);
    QVERIFY(sch().isEmpty(Rows::schManualRow(4), 1));
    QVERIFY(sch().isEmpty(Rows::schManualRow(4), 121));
    QCOMPARE(sch().text(Rows::schManualRow(11), 0), QStringLiteral("Day 01 --  09:00 AM"));
    QCOMPARE(w->manualTab->grid->cells()->gridRows(), 12);
    // An empty grid changes without a question.
    fx_->dialogs.clear();
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QCOMPARE(sch().toInt(ScheduleSettings::ManualRowsRecord, SC::ManualRows), 10);
    QCOMPARE(w->manualTab->grid->cells()->gridRows(), 11);
}

void TestCompileWindow::oneCourtOrder() {
    // Knock-out events 5 and 1 and round-robin events 3 and 8, listed by
    // their matches as 5, 3, 1, 8.
    App& app = *fx_->app;
    defineEvents(app, {{1, "K1", 0, 1},
                       {3, "R3", 0, 0},
                       {5, "K5", 0, 1},
                       {8, "R8", 0, 0},
                       {2, "None", 1, 1},
                       {4, "None", 1, 1},
                       {6, "None", 1, 1},
                       {7, "None", 1, 1}});
    Session& s = app.session;
    for (int e = 1; e <= 8; ++e)
        for (int sheet = 1; sheet <= 8; ++sheet)
            s.events().set(Rows::rrSheetRow(e, sheet), EV::RrSheetUsed, QString());
    koDraw(s, 5, 2);
    rrSheet(s, 3, 1, 8);
    rrSheet(s, 3, 2, 3);
    koDraw(s, 1, 3);
    rrSheet(s, 8, 1, 5);
    for (int e : {1, 5})
        storeToPlay(s, e, true);
    for (int e : {3, 8})
        storeToPlay(s, e, false);
    ScheduleWindow* w = show();
    QVERIFY(w);
    w->tabs->setCurrentIndex(ScheduleWindow::SetupPage);
    tick(w->setup->categoryBoxes[0]);
    std::vector<int> listed;
    for (const auto& row : w->setup->schedulingList())
        if (row[0] != 0)
            listed.push_back(row[0]);
    QCOMPARE(listed, (std::vector<int>{5, 3, 1, 8}));
    tick(w->setup->oneCourtBox);
    listed.clear();
    for (const auto& row : w->setup->schedulingList())
        if (row[0] != 0)
            listed.push_back(row[0]);
    QCOMPARE(listed, (std::vector<int>{3, 8, 5, 1}));
    for (int p = 0; p < 41; ++p)
        QCOMPARE(sch().toInt(p, SC::PriOrder), p < 4 ? listed[size_t(p)] : 0);
}

CORVANE_TEST_MAIN(TestCompileWindow)
#include "tst_compilewindow.moc"
