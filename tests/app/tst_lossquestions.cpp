#include "platform/Cell.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/SetupWindow.h"

#include <QPushButton>
#include <QTest>

using namespace TestSupport;

// Every question asked before players, entries, draws, check-ins or a
// court's matches are cleared, reset or deleted has Cancel (or No) as its
// default button: a director who presses Enter on it keeps everything.
class TestLossQuestions : public QObject {
    Q_OBJECT
private slots:
    void enterKeepsEverything_data();
    void enterKeepsEverything();
    void newDayQuestionDefaultsToNo();
};

namespace {

enum class Action {
    ClearAllPlayers,
    ClearAllEntries,
    ClearPlayersNotInEvent,
    ResetAll,
    ClearAllCheckIns,
    ClearTheCourt,
    DeletePlayer,
    WithdrawFromEvent,
    RedoDraw,
};

// Every cell of a table, as text, to show that nothing changed.
QStringList cellsOf(const Table& t) {
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int f = 0; f < t.columnCount(); ++f)
            out << Cell::text(t.value(r, f));
    return out;
}

struct Snapshot {
    QStringList players, events, entryFees;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const Session& s) {
    return {cellsOf(s.players()), cellsOf(s.events()), cellsOf(s.entryFees())};
}

void click(QAbstractButton* b) {
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

void TestLossQuestions::enterKeepsEverything_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("Clear all Players & all Entries") << Action::ClearAllPlayers << "WARNING";
    QTest::newRow("Clear all Entries & Keep Players") << Action::ClearAllEntries << "WARNING";
    QTest::newRow("Clear all Players Not in an Event")
        << Action::ClearPlayersNotInEvent << "WARNING";
    QTest::newRow("Reset All") << Action::ResetAll << "Warning";
    QTest::newRow("Clear all Checkin") << Action::ClearAllCheckIns << "Warning";
    QTest::newRow("Clear the Court") << Action::ClearTheCourt << "Warning";
    QTest::newRow("Delete a player") << Action::DeletePlayer << "Warning";
    QTest::newRow("Withdraw from an event") << Action::WithdrawFromEvent << "Warning";
    QTest::newRow("Make the draw again") << Action::RedoDraw << "Warning";
}

void TestLossQuestions::enterKeepsEverything() {
    QFETCH(Action, action);
    QFETCH(QString, title);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Club Singles", 0, 1}});
    std::vector<PlayerSpec> people;
    const char* names[] = {"Able", "Best", "Cole", "Dunn"};
    for (int n = 1; n <= 4; ++n) {
        people.push_back(entrant(n, names[n - 1], "Al", "", 0, "Multiple", {1}));
        people.back().more.push_back({PD::CheckedIn, 1});
    }
    // One player in no event, for the clearing of those.
    people.push_back(entrant(5, "Eade", "Ed", "", 0, "Multiple", {}));
    addPlayers(app, people);
    makeKnockoutDraw(app, 1, 4, 1);
    app.session.events().set(Rows::koBlockRow(1), EV::KoEntries, 4);
    layOutCourts(app, {{{1}, {2}}});
    putOnCourt(app, 1, {1, "Able  Al", QString(), "Best  Bo"});
    setPlayerStatus(app.session, 1, "101001");
    setPlayerStatus(app.session, 2, "101001");
    DrawsWindow* draws = loadDrawsWindow(fx);
    QVERIFY(draws);
    PlayerWindow* p = playerWindow(app);
    SetupWindow* setup = setupWindow(app);
    QVERIFY(p && setup);
    p->showAgain(1);
    fx.dialogs.clear();
    fx.dialogs.answerAsEnter = true;
    const Snapshot before = snapshotOf(app.session);

    switch (action) {
    case Action::ClearAllPlayers:
        click(setup->clearingButtons->clearAllButton);
        break;
    case Action::ClearAllEntries:
        click(setup->clearingButtons->clearEntriesButton);
        break;
    case Action::ClearPlayersNotInEvent:
        click(setup->clearingButtons->clearNotInEventButton);
        break;
    case Action::ResetAll:
    case Action::ClearAllCheckIns:
    case Action::ClearTheCourt:
        click(p->checkIn->resetAndClearButton);
        click(p->clearingPanel()->buttons[action == Action::ResetAll ? ClearingPanel::ResetAllButton
                                          : action == Action::ClearAllCheckIns
                                              ? ClearingPanel::ClearCheckInsButton
                                              : ClearingPanel::ClearCourtButton]);
        break;
    case Action::DeletePlayer:
        click(p->deleteButton);
        break;
    case Action::WithdrawFromEvent:
        click(p->entries->withdrawButtons[0]);
        break;
    case Action::RedoDraw:
        // The question comes as the set-up of an event with a draw opens.
        showEvent(*draws, 1);
        click(draws->summaryPanel->setupDrawButton);
        QVERIFY(draws->setupPanel->isHidden());
        break;
    }

    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, title);
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Are you sure")));
    QCOMPARE(shown[0].buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(shown[0].enterAnswer, Dialogs::Answer::Cancel);
    QVERIFY(snapshotOf(app.session) == before);
    QVERIFY(fx.printed.empty());
}

// The question of a new day at start-up resets the day on Yes: Enter
// answers No.
void TestLossQuestions::newDayQuestionDefaultsToNo() {
    Fixture fx;
    App& app = *fx.app;
    addPlayers(app, {{"Able", "Al", "", 0, 1, {{PD::CheckedIn, 1}}}});
    // The day before the fixture's today.
    app.session.entryFees().set(Rows::Settings, EF::LastUseDate, QStringLiteral("13/12/2026"));
    fx.dialogs.answerAsEnter = true;
    QVERIFY(loadWindows(fx));
    const auto shown = fx.dialogs.messages();
    QVERIFY(!shown.empty());
    QCOMPARE(shown[0].title, QStringLiteral("New Day"));
    QCOMPARE(shown[0].buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(shown[0].enterAnswer, Dialogs::Answer::No);
    QCOMPARE(Cell::toInt(storedPlayerCell(fx, 1, PD::CheckedIn)), 1);
}

QTEST_MAIN(TestLossQuestions)
#include "tst_lossquestions.moc"
