/*
 * Builds a small tournament in a fixture, describes the choice of events in an Inputs value, and
 * compares what the scheduling functions return with rows worked out by hand. Inputs and the event
 * table are indexed by event number minus one, while the rows of the scheduling list follow
 * priority and the count of matches left, so a test has to know which of the two it is reading.
 * Draw types and sheets come from the session's tables, which must be written before build or
 * eventTable is called. Tests that need a session make their own, so none depends on another.
 */
#include "support/TournamentSupport.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;
using namespace SchedulingList;

namespace {

std::vector<int> order(const List& list) {
    std::vector<int> out;
    // Stopping at entryCount keeps the list's unused rows, whose event is 0, out of the
    // comparison.
    for (int r = 0; r < entryCount(list); ++r)
        out.push_back(list[static_cast<size_t>(r)][EventColumn]);
    return out;
}

// Events 1 to 8 knock-out men's singles; the matches left given per event.
Inputs eightEvents(TournamentFixture& fx, const std::map<int, int>& toPlay,
                   const std::vector<int>& chosen) {
    std::vector<EventSpec> specs;
    for (int e = 1; e <= 8; ++e)
        specs.push_back({e, QStringLiteral("Event %1").arg(e), 0, 1});
    defineEvents(fx, specs);
    Inputs in;
    in.eventCount = 8;
    // Event numbers start at 1 and the arrays at 0, so {3, 6} puts 6 matches at index 2. Events
    // not named keep no matches.
    for (const auto& [e, n] : toPlay)
        in.toPlay[static_cast<size_t>(e - 1)] = n;
    for (int e : chosen)
        in.selected[static_cast<size_t>(e - 1)] = true;
    return in;
}

} // namespace

// The scheduling list and the event table: the order of the events, their
// columns and the sheet codes of round-robin events.
class TestSchedulingList : public QObject {
    Q_OBJECT
private slots:
    void nothingChosenGivesAnEmptyList();
    void mostMatchesFirst();
    void prioritiesFirstInTheirOrder();
    void eventsWithoutMatches();
    void aPrioritisedEventWithoutMatchesKeepsItsPlace();
    void columnsOfAnEntry();
    void drawTypeAsTheDrawsReadIt_data();
    void drawTypeAsTheDrawsReadIt();
    void sheetCodes();
    void codeNamesItsSheets_data();
    void codeNamesItsSheets();
    void selectedInEventOrder();
};

void TestSchedulingList::nothingChosenGivesAnEmptyList() {
    TournamentFixture fx;
    const Inputs in = eightEvents(fx, {{1, 5}}, {});
    // Event 1 has 5 matches left but is not chosen, so matches alone must not bring an event into
    // the list.
    const List list = build(fx.session, in);
    for (const auto& row : list)
        QCOMPARE(row[EventColumn], 0);
}

void TestSchedulingList::mostMatchesFirst() {
    TournamentFixture fx;
    // Equal counts: the later event first.
    const Inputs in = eightEvents(fx, {{3, 6}, {5, 9}, {7, 6}}, {3, 5, 7});
    QCOMPARE(order(build(fx.session, in)), (std::vector<int>{5, 7, 3}));
}

void TestSchedulingList::prioritiesFirstInTheirOrder() {
    TournamentFixture fx;
    Inputs in = eightEvents(fx, {{3, 6}, {5, 9}, {7, 6}}, {3, 5, 7});
    // A priority slot holds an event number, and the slot's place is the rank. Event 7 therefore
    // leads with 6 matches, and event 5, without a priority, comes last in spite of its 9.
    in.priorities[0] = 7;
    in.priorities[1] = 3;
    QCOMPARE(order(build(fx.session, in)), (std::vector<int>{7, 3, 5}));
}

void TestSchedulingList::eventsWithoutMatches() {
    TournamentFixture fx;
    Inputs in = eightEvents(fx, {{2, 4}, {6, 1}}, {1, 2, 6});
    QCOMPARE(order(build(fx.session, in)), (std::vector<int>{2, 6}));
    QCOMPARE(selectedInOrder(in), (std::vector<int>{2, 6}));
    in.showEmptyEvents = true;
    // Event 1, with nothing to play, now sorts behind the 4 and 1 matches of events 2 and 6, while
    // selectedInOrder puts it first because it goes by event number.
    QCOMPARE(order(build(fx.session, in)), (std::vector<int>{2, 6, 1}));
    QCOMPARE(selectedInOrder(in), (std::vector<int>{1, 2, 6}));
}

void TestSchedulingList::aPrioritisedEventWithoutMatchesKeepsItsPlace() {
    TournamentFixture fx;
    Inputs in = eightEvents(fx, {{2, 4}, {6, 1}}, {2, 6});
    // A priority left on an event no longer chosen is listed too.
    in.priorities[0] = 8;
    in.priorities[1] = 6;
    QCOMPARE(order(build(fx.session, in)), (std::vector<int>{8, 6, 2}));
}

void TestSchedulingList::columnsOfAnEntry() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "RR", 3, 0}, {2, "KO", 4, 1}});
    makeKnockoutDraw(fx.session, 2, 3, 31);
    Inputs in;
    in.eventCount = 2;
    in.selected[0] = in.selected[1] = true;
    in.toPlay[0] = 3;
    in.toPlay[1] = 31;
    const List list = build(fx.session, in);
    // Event 2 takes the first row because its 31 matches outnumber the 3 of event 1.
    QCOMPARE(list[0], (std::array<int, 8>{2, 4, 1, 31, 0, 0, 0, 0}));
    QCOMPARE(list[1][EventColumn], 1);
    QCOMPARE(list[1][CategoryColumn], 3);
    QCOMPARE(list[1][DrawTypeColumn], 0);
    QCOMPARE(list[1][ToPlayColumn], 3);
    QCOMPARE(list[1][SheetsColumn], 99999999);
    QCOMPARE(list[2][EventColumn], 0);
}

// The draw type column holds 1 for every event the draws take as a
// knock-out (any stored type but 0, an empty one too), 0 for a round robin,
// in the list and in the event table alike.
void TestSchedulingList::drawTypeAsTheDrawsReadIt_data() {
    drawTypeRows();
}

void TestSchedulingList::drawTypeAsTheDrawsReadIt() {
    QFETCH(QVariant, drawType);
    QFETCH(bool, knockout);
    const int column = knockout ? 1 : 0;
    TournamentFixture fx;
    const Inputs in = eightEvents(fx, {{3, 7}}, {3});
    // eightEvents has already stored draw type 1 for event 3, so the value under test must replace
    // it afterwards, and before build reads it.
    fx.session.entryFees().set(Rows::eventRow(3), EF::EventKoRr, drawType);
    const List list = build(fx.session, in);
    QCOMPARE(list[0][EventColumn], 3);
    QCOMPARE(list[0][DrawTypeColumn], column);
    // A knock-out has no sheets; a round robin without sheets in use none
    // either.
    QCOMPARE(list[0][SheetsColumn], column == 1 ? 0 : 99999999);
    QCOMPARE(eventTable(fx.session, in)[2][DrawTypeColumn], column);
}

void TestSchedulingList::sheetCodes() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "KO", 0, 1}, {4, "RR", 1, 0}});
    makeRoundRobinSheets(fx.session, 4, {{{1}, {2}, {3}}, {{4}, {5}, {6}}, {}, {{7}, {8}, {9}}}, 5);
    Table& ev = fx.session.events();
    // Sheets 1, 2 and 4 in use, sheet 2 played out.
    ev.set(Rows::rrSheetRow(4, 3), EV::RrSheetUsed, QStringLiteral(""));
    for (int s : {1, 4})
        ev.set(Rows::rrSheetRow(4, s), EV::RrSheetToPlay, 3);
    ev.set(Rows::rrSheetRow(4, 2), EV::RrSheetToPlay, 0);
    // Digit k of the code is k when sheet k counts and 9 when it does not. Sheets 1, 2 and 4 give
    // 12949999; with true, sheet 2 drops out as well because it has no matches left, which gives
    // 19949999.
    QCOMPARE(sheetCode(ev, 4, true), 19949999);
    QCOMPARE(sheetCode(ev, 4, false), 12949999);
    Inputs in;
    in.eventCount = 4;
    in.selected[0] = in.selected[3] = true;
    in.toPlay[0] = 10;
    in.toPlay[3] = 5;
    const List list = build(fx.session, in);
    QCOMPARE(list[0][EventColumn], 1);
    QCOMPARE(list[0][SheetsColumn], 0);
    // The list carries the code without played-out sheets; the event table below carries the one
    // with every sheet in use.
    QCOMPARE(list[1][SheetsColumn], 19949999);
    const EventTable table = eventTable(fx.session, in);
    QCOMPARE(table[3][EventColumn], 4);
    QCOMPARE(table[3][SheetsColumn], 12949999);
    // Every event is in the table, chosen or not.
    QCOMPARE(table[1][EventColumn], 2);
    QCOMPARE(table[0][DrawTypeColumn], 1);
}

void TestSchedulingList::codeNamesItsSheets_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sheets");
    QTest::newRow("none") << 99999999 << "";
    QTest::newRow("one and two") << 12999999 << "12";
    QTest::newRow("one two four") << 12949999 << "124";
    QTest::newRow("all") << 12345678 << "12345678";
}

void TestSchedulingList::codeNamesItsSheets() {
    QFETCH(int, code);
    QFETCH(QString, sheets);
    QString named;
    // All eight sheets are asked for, so a filling 9 mistaken for a sheet would add a digit to the
    // text.
    for (int k = 1; k <= 8; ++k)
        if (codeHasSheet(code, k))
            named += QString::number(k);
    QCOMPARE(named, sheets);
}

void TestSchedulingList::selectedInEventOrder() {
    TournamentFixture fx;
    const Inputs in = eightEvents(fx, {{3, 6}, {5, 9}, {7, 6}}, {7, 5, 3});
    // The choice is kept as flags, so the order 7, 5, 3 given above is lost and the result rises
    // by event number, not by matches left.
    QCOMPARE(selectedInOrder(in), (std::vector<int>{3, 5, 7}));
}

QTEST_GUILESS_MAIN(TestSchedulingList)
#include "tst_schedulinglist.moc"
