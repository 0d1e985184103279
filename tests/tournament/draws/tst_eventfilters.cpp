#include "support/TournamentSupport.h"
#include "tournament/draws/EventFilters.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using EventFilters::EventInfo;

// The rules that choose the events of the draws window's list and the rows
// of its available-events grid, without any window.
class TestEventFilters : public QObject {
    Q_OBJECT
private slots:
    void eventSets_data();
    void eventSets();
    void itemText();
    void dropDownRows();
    void categoryBoxFromStored_data();
    void categoryBoxFromStored();
    void tickNeedsTidying_data();
    void tickNeedsTidying();
    void readEventsFromTheTable();
};

namespace {
// An event set written as one text: one token per event, numbered from 1.
// The digit is the event type (9 for a type outside 0 to 4), "T" a tick in
// the grid, "-" no matches left to play, "W" entries waiting for their draw
// (and so no matches to play).
std::vector<EventInfo> eventsOf(const QString& set) {
    std::vector<EventInfo> out;
    int n = 0;
    for (const QString& token : set.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        EventInfo e;
        e.number = ++n;
        e.name = QStringLiteral("Event %1").arg(n);
        const int type = token.left(1).toInt();
        e.type = type <= 4 ? type : -1;
        e.ticked = token.contains(QLatin1Char('T'));
        e.awaitingDraw = token.contains(QLatin1Char('W'));
        e.matchesToPlay = token.contains(QLatin1Char('-')) || e.awaitingDraw ? 0 : 3;
        out.push_back(e);
    }
    return out;
}

EventFilters::Categories categoriesOf(const QString& boxes) {
    EventFilters::Categories c{};
    for (int k = 0; k < 5; ++k)
        c[static_cast<size_t>(k)] = boxes[k] == QLatin1Char('1');
    return c;
}

QString numbers(const std::vector<int>& list) {
    QStringList out;
    for (int n : list)
        out << QString::number(n);
    return out.join(QLatin1Char(','));
}
} // namespace

void TestEventFilters::eventSets_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("boxes"); // the five category boxes, "1" ticked
    QTest::addColumn<bool>("showWithoutMatches");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("hiddenInGrid");
    QTest::addColumn<QString>("ticksCleared");

    QTest::newRow("men's singles ticked") << "0 1 0 2 0-"
                                          << "10000" << false << "1,3"
                                          << "1,3,5"
                                          << "";
    QTest::newRow("option shows events without matches") << "0 1 0 2 0-"
                                                         << "10000" << true << "1,3,5"
                                                         << "1,3,5"
                                                         << "";
    QTest::newRow("no box, no tick: empty list") << "0 1 2 3 4"
                                                 << "00000" << false << ""
                                                 << ""
                                                 << "";
    QTest::newRow("a tick lists an unticked category") << "0 1T 2"
                                                       << "10000" << false << "1,2"
                                                       << "1"
                                                       << "";
    QTest::newRow("ticking its category clears the tick") << "0 1T 2"
                                                          << "11000" << false << "1,2"
                                                          << "1,2"
                                                          << "2";
    QTest::newRow("tick without matches is not listed") << "0 1T- 2"
                                                        << "10000" << false << "1"
                                                        << "1,2"
                                                        << "";
    QTest::newRow("type outside 0 to 4 only by tick") << "9 9T 4"
                                                      << "11111" << false << "2,3"
                                                      << "3"
                                                      << "";
    QTest::newRow("every category") << "0 1 2 3 4"
                                    << "11111" << false << "1,2,3,4,5"
                                    << "1,2,3,4,5"
                                    << "";
    // A new tournament: entries, no draw yet, so no match to play.
    QTest::newRow("entries waiting for their draw") << "0W 1- 1W 3"
                                                    << "11000" << false << "1,3"
                                                    << "1,2,3"
                                                    << "";
    QTest::newRow("waiting and ticked one by one") << "0 1W 2WT"
                                                   << "10000" << false << "1,3"
                                                   << "1"
                                                   << "";
    QTest::newRow("mixed doubles alone") << "4 4- 3 4T"
                                         << "00001" << false << "1,4"
                                         << "1,2,4"
                                         << "4";
}

void TestEventFilters::eventSets() {
    QFETCH(QString, events);
    QFETCH(QString, boxes);
    QFETCH(bool, showWithoutMatches);
    QFETCH(QString, listed);
    QFETCH(QString, hiddenInGrid);
    QFETCH(QString, ticksCleared);
    const std::vector<EventInfo> set = eventsOf(events);
    const EventFilters::Categories c = categoriesOf(boxes);

    std::vector<int> offered;
    for (const EventInfo& e : EventFilters::offeredEvents(set, c, showWithoutMatches))
        offered.push_back(e.number);
    QCOMPARE(numbers(offered), listed);
    for (const EventInfo& e : set)
        QCOMPARE(EventFilters::isOffered(e, c, showWithoutMatches),
                 std::find(offered.begin(), offered.end(), e.number) != offered.end());

    std::vector<int> hidden, cleared;
    for (const EventInfo& e : set) {
        const EventFilters::GridRow row = EventFilters::fitGridRow(e, c, showWithoutMatches);
        if (row.hidden)
            hidden.push_back(e.number);
        if (row.clearTick && e.ticked)
            cleared.push_back(e.number);
    }
    QCOMPARE(numbers(hidden), hiddenInGrid);
    QCOMPARE(numbers(cleared), ticksCleared);
}

void TestEventFilters::itemText() {
    EventInfo e;
    e.number = 12;
    e.name = QStringLiteral("Mens Open Singles");
    e.knockout = true;
    QCOMPARE(EventFilters::itemText(e), QStringLiteral("12\tMens Open Singles\tKO"));
    e.knockout = false;
    QCOMPARE(EventFilters::itemText(e), QStringLiteral("12\tMens Open Singles\tRR"));
}

void TestEventFilters::dropDownRows() {
    QCOMPARE(EventFilters::dropDownRows(25, 20), 20);
    QCOMPARE(EventFilters::dropDownRows(7, 20), 7);
    QCOMPARE(EventFilters::dropDownRows(0, 24), 0);
}

void TestEventFilters::categoryBoxFromStored_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("empty") << QVariant(QString()) << true << true;
    QTest::newRow("no value") << QVariant() << true << true;
    QTest::newRow("7") << QVariant(7) << true << true;
    QTest::newRow("-1") << QVariant(-1) << true << true;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << true << true;
    QTest::newRow("0") << QVariant(0) << false << false;
    QTest::newRow("1") << QVariant(1) << true << false;
    QTest::newRow("\"1\"") << QVariant(QStringLiteral("1")) << true << false;
}

void TestEventFilters::categoryBoxFromStored() {
    QFETCH(QVariant, stored);
    QFETCH(bool, ticked);
    QFETCH(bool, rewrite);
    bool written = !rewrite;
    QCOMPARE(EventFilters::categoryBoxFromStored(stored, &written), ticked);
    QCOMPARE(written, rewrite);
}

void TestEventFilters::tickNeedsTidying_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("tidy");
    QTest::newRow("empty") << QVariant(QString()) << true;
    QTest::newRow("3") << QVariant(3) << true;
    QTest::newRow("-2") << QVariant(-2) << true;
    QTest::newRow("-1") << QVariant(-1) << false;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("\"-1\"") << QVariant(QStringLiteral("-1")) << false;
}

void TestEventFilters::tickNeedsTidying() {
    QFETCH(QVariant, stored);
    QFETCH(bool, tidy);
    QCOMPARE(EventFilters::tickNeedsTidying(stored), tidy);
}

void TestEventFilters::readEventsFromTheTable() {
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Men"), 0, 1},
                              {2, QStringLiteral("Women RR"), 1, 0},
                              {3, QStringLiteral("Odd"), 7, 2}});
    Table& ef = fx.session.entryFees();
    ef.set(Rows::eventRow(2), EF::EventIndSelected, -1);
    ef.set(Rows::eventRow(4), EF::EventName, QStringLiteral("Above the count"));
    // Entries in events 1 and 3 (in a later slot); only event 1 has its draw.
    addPlayers(fx.session, {{QStringLiteral("Able"),
                             QStringLiteral("Ann"),
                             QString(),
                             0,
                             0,
                             {{PD::EnteredEvent1, 1}, {PD::EnteredEvent4, 3}}},
                            {QStringLiteral("Bond"),
                             QStringLiteral("Bob"),
                             QString(),
                             0,
                             0,
                             {{PD::EnteredEvent1, 1}}}});
    fx.session.events().set(Rows::koBlockRow(1), EV::KoEntries, 2);
    // Event 1's draw stores five matches to play.
    fx.session.events().set(Rows::koBlockRow(1), EV::KoDrawMade, 1);
    fx.session.events().set(Rows::koBlockRow(1), EV::KoToPlay, 5);
    const std::vector<EventInfo> events =
        EventFilters::readEvents(ef, fx.session.events(), fx.session.players(), 3);
    QCOMPARE(events.size(), size_t(3));
    QCOMPARE(events[0].name, QStringLiteral("Men"));
    QCOMPARE(events[0].type, 0);
    QVERIFY(events[0].knockout);
    QCOMPARE(events[0].matchesToPlay, 5);
    QVERIFY(!events[0].ticked);
    QCOMPARE(events[1].type, 1);
    QVERIFY(!events[1].knockout);
    QVERIFY(events[1].ticked);
    QCOMPARE(events[2].type, 4); // a category of 7 reads as mixed doubles
    QVERIFY(events[2].knockout); // a draw type of 2 counts as knock-out
    // Entries and no draw: waiting for the draw; a draw made, or no entries: not.
    QVERIFY(!events[0].awaitingDraw);
    QVERIFY(!events[1].awaitingDraw);
    QVERIFY(events[2].awaitingDraw);
    QVERIFY(EventFilters::hasWork(events[2], false));
    QVERIFY(!EventFilters::hasWork(events[1], false));
}

QTEST_GUILESS_MAIN(TestEventFilters)
#include "tst_eventfilters.moc"
