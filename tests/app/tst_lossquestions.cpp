/*
 * Puts each destructive button of the windows through a seeded tournament and checks both the
 * question asked and what it does to the data. Both data-driven tests follow the same path: build
 * the tournament, drop the messages of the set-up, press the button for one Action, then read the
 * recorded messages and the tables. One run answers as Enter would and compares table contents
 * before and after; the other lets the clearing go ahead and checks what has gone. The new-day
 * question stands apart, as it comes while the windows load.
 */
#include "platform/Cell.h"
#include "support/TestSupport.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/LossQuestion.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/ClearingPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/ClearingButtons.h"
#include "windows/setup/SetupWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace TestSupport;

// Every question asked before players, entries, draws, check-ins or a
// court's matches are cleared, reset or deleted has Cancel (or No) as its
// default button: a director who presses Enter on it keeps everything. Each
// clearing's question names the database file and all the clearing takes.
class TestLossQuestions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a data function with its test by name, the slot's name plus "_data". Renaming
    // only one of the two leaves the test without its rows, and QFETCH fails.
    void enterKeepsEverything_data();
    void enterKeepsEverything();
    void newDayQuestionDefaultsToNo();
    void eachQuestionNamesTheFileAndWhatGoes_data();
    void eachQuestionNamesTheFileAndWhatGoes();
};

namespace {

// Each value is one table row's way of choosing what ask() presses. The second test also switches
// on it to choose its checks, so a new clearing needs a branch in both places.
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
    // Cells run row by row into one flat list, so a removed row shows as a shorter list and a
    // changed value as a different string at the same place.
    for (int r = 0; r < t.rowCount(); ++r)
        for (int f = 0; f < t.columnCount(); ++f)
            out << Cell::text(t.value(r, f));
    return out;
}

struct Snapshot {
    QStringList players, events, entryFees;
    // The defaulted comparison goes member by member, so a table added to the struct is compared
    // without further code.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const Session& s) {
    return {cellsOf(s.players()), cellsOf(s.events()), cellsOf(s.entryFees())};
}

void click(QAbstractButton* b) {
    // A disabled button would ignore the click and no question would come. QVERIFY returns only
    // from this helper: the test is marked failed, but the caller runs on.
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// The windows the questions are asked in.
struct Shown {
    // Null means that the window did not load; both users check all three pointers before pressing
    // anything.
    DrawsWindow* draws = nullptr;
    PlayerWindow* player = nullptr;
    SetupWindow* setup = nullptr;
};

// Four players entered in a knock-out draw, checked in, available from
// 2:00 PM, each with a match played and a payment; two of them on court 1;
// a fifth in no event, the fourth's mixed partner; a match of the draw in
// the schedule, and a saved schedule. The windows loaded, player 1 shown.
Shown setUpTournament(Fixture& fx) {
    App& app = *fx.app;
    defineEvents(app, {{1, "Club Singles", 0, 1}, {2, "Mixed", 4, 1}});
    std::vector<PlayerSpec> people;
    const char* names[] = {"Able", "Best", "Cole", "Dunn"};
    for (int n = 1; n <= 4; ++n) {
        people.push_back(entrant(n, names[n - 1], "Al", "", 0, "Multiple", {1}));
        // The values here differ from what the clearings leave behind, so a reset can be seen:
        // checked in 1 becomes 0, 2:00:00 PM becomes 11:00:00 AM, the match time becomes empty and
        // the 20 paid becomes 0.
        people.back().more.push_back({PD::CheckedIn, 1});
        people.back().more.push_back({PD::TimeAvailable, "2:00:00 PM"});
        people.back().more.push_back({PD::MatchTime1, "10:00:00 AM"});
        people.back().more.push_back({PD::FeesPaid, 20});
    }
    // The empty event list makes this the one player that clearing those not in an event removes,
    // taking the table from 5 rows to 4.
    people.push_back(entrant(5, "Eade", "Ed", "", 1, "Multiple", {}, 0, 4));
    // Index 3 is player 4, since the numbers start at 1. The link to player 5 gives the clearings
    // a partner to reset to 0 when that player or all the entries go.
    people[3].more.push_back({PD::MixedPartner, 5});
    addPlayers(app, people);
    makeKnockoutDraw(app, 1, 4, 1);
    app.session.events().set(Rows::koBlockRow(1), EV::KoEntries, 4);
    layOutCourts(app, {{{1}, {2}}});
    putOnCourt(app, 1, {1, "Able  Al", QString(), "Best  Bo"});
    setPlayerStatus(app.session, 1, "101001");
    setPlayerStatus(app.session, 2, "101001");
    // The same cell, automatic row 1 and court 1, is read back after the clearings that must empty
    // the schedule.
    app.session.schedule().set(Rows::schAutoRow(1), Rows::schCourtField(1),
                               QStringLiteral("E01-R5-M01"));
    SavedSchedules::save(app.session.db, QStringLiteral("Sunday"));
    Shown w;
    w.draws = loadDrawsWindow(fx);
    w.player = playerWindow(app);
    w.setup = setupWindow(app);
    // A function that returns a value cannot use QVERIFY, whose bare return would not compile. A
    // failed load therefore goes back as a null pointer for the test to catch.
    if (w.draws && w.player && w.setup)
        w.player->showAgain(1);
    return w;
}

// Presses what asks the action's question.
void ask(Action action, const Shown& w) {
    PlayerWindow* p = w.player;
    // The question is answered during the click itself, so its message is already recorded when
    // this function returns.
    switch (action) {
    case Action::ClearAllPlayers:
        click(w.setup->clearingButtons->clearAllButton);
        break;
    case Action::ClearAllEntries:
        click(w.setup->clearingButtons->clearEntriesButton);
        break;
    case Action::ClearPlayersNotInEvent:
        click(w.setup->clearingButtons->clearNotInEventButton);
        break;
    case Action::ResetAll:
    case Action::ClearAllCheckIns:
    case Action::ClearTheCourt:
        // These three share one panel, which this button brings up; their own buttons are pressed
        // only after that.
        click(p->checkIn->resetAndClearButton);
        p->clearingPanel()->nowBox->setChecked(true);
        // The last arm takes whatever is neither of the first two, here ClearTheCourt. Another
        // case label added to this group would press the court's button unless the choice is
        // extended.
        click(p->clearingPanel()->buttons[action == Action::ResetAll ? ClearingPanel::ResetAllButton
                                          : action == Action::ClearAllCheckIns
                                              ? ClearingPanel::ClearCheckInsButton
                                              : ClearingPanel::ClearCourtButton]);
        break;
    case Action::DeletePlayer:
        click(p->deleteButton);
        break;
    case Action::WithdrawFromEvent:
        // The player shown is number 1, whose single entry is event 1, so the first withdraw
        // button is the one to press.
        click(p->entries->withdrawButtons[0]);
        break;
    case Action::RedoDraw:
        // The question comes as the set-up of an event with a draw opens.
        showEvent(*w.draws, 1);
        click(w.draws->summaryPanel->setupDrawButton);
        break;
    }
}

} // namespace

void TestLossQuestions::enterKeepsEverything_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("title");
    // The three clearings of the set-up window are titled in capitals and the others are not. The
    // comparison is case-sensitive, so the two forms must stay apart.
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
    const Shown w = setUpTournament(fx);
    QVERIFY(w.draws && w.player && w.setup);
    // Messages from loading the windows would otherwise count towards the single question expected
    // below.
    fx.dialogs.clear();
    fx.dialogs.answerAsEnter = true;
    // Taken after the windows have loaded, so whatever loading writes is in both snapshots and
    // only the action can make them differ.
    const Snapshot before = snapshotOf(app.session);
    ask(action, w);
    // Cancel must also keep the set-up panel from opening, as the draw is cleared from there.
    if (action == Action::RedoDraw)
        QVERIFY(w.draws->setupPanel->isHidden());

    const auto shown = fx.dialogs.messages();
    // Exactly one message: a second question, or a notice after Cancel, fails the test.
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
    // Set before the windows load, because the question is asked during the load.
    fx.dialogs.answerAsEnter = true;
    QVERIFY(loadWindows(fx));
    const auto shown = fx.dialogs.messages();
    QVERIFY(!shown.empty());
    QCOMPARE(shown[0].title, QStringLiteral("New Day"));
    QCOMPARE(shown[0].buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(shown[0].enterAnswer, Dialogs::Answer::No);
    // The player was added with 1 here, which a reset of the day would not leave standing.
    QCOMPARE(Cell::toInt(storedPlayerCell(fx, 1, PD::CheckedIn)), 1);
}

void TestLossQuestions::eachQuestionNamesTheFileAndWhatGoes_data() {
    QTest::addColumn<Action>("action");
    // The phrases are looked for letter for letter, spelling included, so rewording a question
    // means changing its row here too.
    QTest::addColumn<QStringList>("named");
    QTest::newRow("Clear all Players & all Entries")
        << Action::ClearAllPlayers
        << QStringList{"all Players all Entries and all Draws",
                       "every court's match playing now and called next",
                       "every match of the schedule", "every saved schedule"};
    QTest::newRow("Clear all Entries & Keep Players")
        << Action::ClearAllEntries
        << QStringList{"all Players Entries and all Draws",
                       "doubles and mixed partners",
                       "fees (entries, extras, paid and owing)",
                       "every court's match playing now and called next",
                       "every match of the schedule",
                       "every saved schedule"};
    QTest::newRow("Clear all Players Not in an Event")
        << Action::ClearPlayersNotInEvent
        << QStringList{"all Players that are not in any Event",
                       "the doubles or mixed partner of every player kept"};
    QTest::newRow("Reset All") << Action::ResetAll
                               << QStringList{"not checked in",
                                              "all players match times",
                                              "clears any sheduled matches",
                                              "every match playing now off its court",
                                              "time available to 11:00:00 AM",
                                              "record of matches played"};
    QTest::newRow("Clear all Checkin")
        << Action::ClearAllCheckIns
        << QStringList{"clear all checked in players", "reset the times to 11:00:00 AM",
                       "record of matches played"};
    QTest::newRow("Clear the Court")
        << Action::ClearTheCourt << QStringList{"sheduled now and/or next for court number 1"};
    QTest::newRow("Clear the draw")
        << Action::RedoDraw
        << QStringList{"delete all names in the sheet", "any match on or sheduled",
                       "every score and result of the event",
                       "in the schedule and in every saved schedule"};
}

// Answered OK, each clearing takes away what its question named, and the
// question named the file.
void TestLossQuestions::eachQuestionNamesTheFileAndWhatGoes() {
    QFETCH(Action, action);
    QFETCH(QStringList, named);
    Fixture fx;
    App& app = *fx.app;
    const Shown w = setUpTournament(fx);
    QVERIFY(w.draws && w.player && w.setup);
    fx.dialogs.clear();
    // The answerAsEnter flag stays unset in this test, so the clearing goes ahead instead of being
    // cancelled.
    ask(action, w);
    // The draw's question opened its panel, whose "Clear Draw" clears it.
    if (action == Action::RedoDraw) {
        QVERIFY(!w.draws->setupPanel->isHidden());
        click(w.draws->setupPanel->clearDrawButton);
    }

    const auto shown = fx.dialogs.messages();
    QVERIFY(!shown.empty());
    // Only the first message is examined, so later ones do not disturb the checks.
    const QString question = shown[0].text;
    QCOMPARE(shown[0].enterAnswer, Dialogs::Answer::Cancel);
    // On failure the whole question is printed, which shows what stood in place of the expected
    // file line.
    QVERIFY2(question.contains(LossQuestion::fileLine(fx.dbPath())), qPrintable(question));
    for (const QString& words : named)
        QVERIFY2(question.contains(words), qPrintable(words + QStringLiteral(" in: ") + question));

    const Session& s = app.session;
    // The lambdas read the tables when called, after the clearing, not when they are defined.
    auto onCourt = [&] {
        return s.entryFees().text(Rows::courtRow(s.entryFees(), 1), EF::OnCourtEvent);
    };
    auto scheduled = [&] { return s.schedule().text(Rows::schAutoRow(1), Rows::schCourtField(1)); };
    auto cell = [&](int number, int field) {
        return Cell::text(storedPlayerCell(fx, number, field));
    };
    switch (action) {
    case Action::ClearAllPlayers:
    case Action::ClearAllEntries:
        // An empty cell equals QString() whether its text is null or just empty, as Qt compares
        // the two as equal.
        QCOMPARE(onCourt(), QString());
        QCOMPARE(scheduled(), QString());
        QVERIFY(SavedSchedules::list(app.session.db).isEmpty());
        QVERIFY(s.events().isEmpty(Rows::koBlockRow(1), EV::KoDrawMade));
        if (action == Action::ClearAllPlayers) {
            QCOMPARE(s.players().rowCount(), 0);
        } else {
            // Cleared entries, fees and partners read "0", not empty text, unlike the court and
            // the schedule above.
            QCOMPARE(cell(1, Rows::enteredEventField(1)), QStringLiteral("0"));
            QCOMPARE(cell(1, PD::FeesPaid), QStringLiteral("0"));
            QCOMPARE(cell(4, PD::MixedPartner), QStringLiteral("0"));
        }
        break;
    case Action::ClearPlayersNotInEvent:
        QCOMPARE(s.players().rowCount(), 4);
        QCOMPARE(cell(4, PD::MixedPartner), QStringLiteral("0"));
        break;
    case Action::ResetAll:
    case Action::ClearAllCheckIns:
        // Player 3 is neither the one shown nor one of the two on court, so this proves that the
        // reset reaches the other players as well.
        QCOMPARE(cell(3, PD::CheckedIn), QStringLiteral("0"));
        QCOMPARE(cell(3, PD::TimeAvailable), QStringLiteral("11:00:00 AM"));
        QCOMPARE(cell(3, PD::MatchTime1), QString());
        // Tells the two resets apart: Reset All must empty the court, giving true on both sides,
        // while clearing the check-ins must leave the match there, giving false on both.
        QCOMPARE(onCourt().isEmpty(), action == Action::ResetAll);
        break;
    case Action::ClearTheCourt:
        QCOMPARE(onCourt(), QString());
        break;
    case Action::RedoDraw:
        QVERIFY(s.events().isEmpty(Rows::koBlockRow(1), EV::KoDrawMade));
        QCOMPARE(scheduled(), QString());
        break;
    default:
        // Deleting a player and withdrawing one have no row in this test's data. A row added
        // without its own checks ends here instead of passing unchecked.
        QFAIL("not a clearing");
    }
}

// The Q_OBJECT class is declared in a .cpp file, so its meta-object code has to be included below,
// after the class.
CORVANE_TEST_MAIN(TestLossQuestions)
#include "tst_lossquestions.moc"
