#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/ScheduleColours.h"
#include "tournament/schedule/ScheduleHighlight.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using Item = HighlightLists::Item;
using ScheduleFixtures::koFirstLine;
using ScheduleFixtures::koPlayerField;

namespace {

// The colours of a paint, short: "M" the highlight (which is also the colour
// of the scheduling list's first place), "F" the later rounds' flood, "E<k>"
// the colour of place k of the scheduling list.
QString colourName(qint64 c) {
    if (c == ScheduleColours::Mark)
        return QStringLiteral("M");
    if (c == ScheduleColours::MarkFlood)
        return QStringLiteral("F");
    for (size_t k = 0; k < ScheduleColours::Event.size(); ++k)
        if (ScheduleColours::Event[k] == c)
            return QStringLiteral("E%1").arg(k);
    return QString::number(c, 16);
}

QStringList paints(const std::vector<ScheduleHighlight::Paint>& v) {
    QStringList out;
    for (const auto& p : v) {
        QString s = QStringLiteral("%1/%2").arg(p.row).arg(p.column);
        if (p.back != ScheduleColours::CellBack)
            s += QStringLiteral(" ") + colourName(p.back);
        if (p.floodPercent > 0)
            s += QStringLiteral(" %1:%2").arg(colourName(p.flood)).arg(p.floodPercent);
        out << s;
    }
    return out;
}

void put(Table& sch, int record, int court, const QString& code, const QString& players) {
    sch.set(record, Rows::schCourtField(court), code);
    sch.set(record, Rows::schPlayersField(court), players);
}

void putInBox(Table& ev, int event, int round, int line, int player, int partner = 0) {
    ev.set(Rows::koLineRow(event, line), koPlayerField(round), player);
    ev.set(Rows::koLineRow(event, line), koPlayerField(round) + 2, partner);
}

// Event 1 a knock-out men's singles draw of 16, event 2 a round-robin men's
// singles, event 3 a knock-out mixed doubles; two players named John Smith
// (5 and 6), player 100 and player 1000, and a pair of 34 and 5.
struct Tournament {
    TournamentFixture fx;
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    SchedulingList::List order{};

    Tournament() {
        defineEvents(fx, {{1, "Mens KO", 0, 1}, {2, "Mens RR", 0, 0}, {3, "Mixed KO", 4, 1}});
        addPlayers(fx.session, {entrant(5, "Smith", "John", "J", 0, "Open", {1, 2, 3}),
                                entrant(6, "Smith", "John", "J", 0, "Open", {1}),
                                entrant(100, "Hundred", "Hal", "H", 0, "Open", {2}),
                                entrant(1000, "Thousand", "", "T", 0, "Open", {1}),
                                entrant(34, "Pair", "Pat", "P", 1, "Open", {3})});
        Table& ev = fx.session.events();
        ev.set(Rows::koBlockRow(1), EV::KoDrawMade, 1);
        putInBox(ev, 1, 3, koFirstLine(3, 1), 5);
        putInBox(ev, 1, 3, koFirstLine(3, 1) + 4, 101);
        putInBox(ev, 1, 3, koFirstLine(3, 2), 1000);
        putInBox(ev, 1, 3, koFirstLine(3, 2) + 4, 6);
        // 5 has won his first match and waits in round 4.
        putInBox(ev, 1, 4, koFirstLine(4, 1), 5);
        for (int e = 1; e <= 3; ++e) {
            selected[static_cast<size_t>(e - 1)] = true;
            table[static_cast<size_t>(e - 1)][SchedulingList::EventColumn] = e;
            table[static_cast<size_t>(e - 1)][SchedulingList::DrawTypeColumn] = e == 2 ? 0 : 1;
        }
        // The scheduling list: 2, 1, 3.
        order[0][SchedulingList::EventColumn] = 2;
        order[1][SchedulingList::EventColumn] = 1;
        order[2][SchedulingList::EventColumn] = 3;
        Table& sch = fx.session.schedule();
        for (int base : {Rows::schAutoRow(0), Rows::schManualRow(0)}) {
            put(sch, base + 1, 1, "E01-R3-M01", "005 000 v 101 000");
            put(sch, base + 1, 2, "E01-R3-M02", "1000 000 v 006 000");
            put(sch, base + 2, 1, "E01-R4-M01", "005 000 v 000 000");
            put(sch, base + 3, 1, "E01-R5-M01", "000 000 v 000 000");
            put(sch, base + 4, 2, "E01-R6-M01", "000 000 v 000 000");
            put(sch, base + 2, 2, "E02-S1-1v2", "005 000 v 100 000");
            put(sch, base + 2, 3, "E02-S2-1v2", "008 000 v 012 000");
            put(sch, base + 3, 2, "E03-R6-M01", "034 005 v 000 000");
        }
    }

    ScheduleHighlight::Result run(const Item& item, bool manual,
                                  const SelectionList::Entries* list = nullptr,
                                  bool everyChain = false,
                                  std::function<bool(int, int)> shown = nullptr) {
        const Session& s = fx.session;
        const GridCells cells(s.schedule(), manual ? Rows::schManualRow(0) : 0, 6, 4);
        const PlayerIndex index(s.players());
        ScheduleHighlight::Inputs in;
        in.item = item;
        in.grid = &cells;
        in.gridShown = std::move(shown);
        in.list = list;
        in.everyChainInList = everyChain;
        in.chain =
            manual ? ScheduleHighlight::Chain::FromDraws : ScheduleHighlight::Chain::FromGrid;
        in.entryFees = &s.entryFees();
        in.events = &s.events();
        in.players = &index;
        in.order = &order;
        in.eventCount = fx.eventCount;
        in.selected = selected;
        in.eventTable = &table;
        return ScheduleHighlight::run(in);
    }
};

Item player(int number) {
    Item i;
    i.kind = Item::Player;
    i.player = number;
    return i;
}

} // namespace

// One highlight pass: which cells of a grid (and of the list of matches to
// place) take which colours, and how many colourings the label counts.
class TestScheduleHighlight : public QObject {
    Q_OBJECT
private slots:
    void automaticGrid_data();
    void automaticGrid();
    void hiddenCellsAreNeverColoured();
    void manualGridFollowsTheDraws();
    void theListFollowsOneChainOrEvery();
    void openMatchesOfAFullDraw();
    void playerEvents();
    void anEventInTwoSlotsCountsOnce();
};

void TestScheduleHighlight::automaticGrid_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("player");
    QTest::addColumn<QStringList>("painted");
    QTest::addColumn<int>("count");

    QTest::newRow("no highlight") << int(Item::NoHighlight) << 0 << 0 << 0 << QStringList{} << 0;
    QTest::newRow("all events") << int(Item::AllEvents) << 0 << 0 << 0
                                << QStringList{"1/1 E1", "1/2 E1",    "2/1 E1:50", "2/2 M",
                                               "2/3 M",  "3/1 E1:50", "3/2 E2:50", "4/2 E1:50"}
                                << 8;
    QTest::newRow("one event") << int(Item::Event) << 1 << 0 << 0
                               << QStringList{"1/1 M", "1/2 M", "2/1 M", "3/1 M", "4/2 M"} << 5;
    QTest::newRow("one sheet") << int(Item::Sheet) << 2 << 1 << 0 << QStringList{"2/2 M"} << 1;
    QTest::newRow("a namesake: player, partner and later rounds")
        << int(Item::Player) << 0 << 0 << 5
        << QStringList{"1/1 M", "2/1 M F:10", "2/2 M", "3/1 F:10", "3/2 M", "4/2 F:10"} << 9;
    QTest::newRow("the other namesake")
        << int(Item::Player) << 0 << 0 << 6
        << QStringList{"1/2 M", "2/1 F:10", "3/1 F:10", "4/2 F:10"} << 4;
    QTest::newRow("player 1000") << int(Item::Player) << 0 << 0 << 1000
                                 << QStringList{"1/2 M", "2/1 F:10", "3/1 F:10", "4/2 F:10"} << 4;
    QTest::newRow("player 100 is not found in 1000 or 101")
        << int(Item::Player) << 0 << 0 << 100 << QStringList{"2/2 M"} << 1;
}

void TestScheduleHighlight::automaticGrid() {
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, sheet);
    QFETCH(int, player);
    QFETCH(QStringList, painted);
    QFETCH(int, count);
    Tournament t;
    Item item;
    item.kind = static_cast<Item::Kind>(kind);
    item.event = event;
    item.sheet = sheet;
    item.player = player;
    const auto r = t.run(item, false);
    QCOMPARE(paints(r.grid), painted);
    QCOMPARE(r.count, count);
    QCOMPARE(r.playerFound, kind == Item::Player);
    QVERIFY(r.list.empty());
}

void TestScheduleHighlight::hiddenCellsAreNeverColoured() {
    Tournament t;
    // Row 1 hidden (played matches hidden): neither filled nor its chain
    // followed (each chain reaching a cell counts); a missing player is told.
    const auto r = t.run(player(5), false, nullptr, false, [](int row, int) { return row != 1; });
    QCOMPARE(paints(r.grid), (QStringList{"2/1 M", "2/2 M", "3/1 F:10", "3/2 M", "4/2 F:10"}));
    QCOMPARE(r.count, 5);
    const auto missing = t.run(player(999), false);
    QVERIFY(missing.playerMissing);
    QVERIFY(missing.grid.empty());
}

void TestScheduleHighlight::manualGridFollowsTheDraws() {
    Tournament t;
    // 5's open match in the draws is round 4 match 1: its later rounds are
    // flooded; his won round-3 match starts no chain; his mixed pair's
    // match (he is the partner) starts none either.
    const auto r = t.run(player(5), true);
    QCOMPARE(paints(r.grid),
             (QStringList{"1/1 M", "2/1 M", "2/2 M", "3/1 F:10", "3/2 M", "4/2 F:10"}));
    QCOMPARE(r.count, 6);
    // 6 has lost nothing yet: his open match is round 3 match 2.
    QCOMPARE(paints(t.run(player(6), true).grid),
             (QStringList{"1/2 M", "2/1 F:10", "3/1 F:10", "4/2 F:10"}));
    // Finished in event 1: no chain from it.
    t.fx.session.players().set(rowOfPlayer(t.fx.session, 6), Rows::eventFinishedField(1), 1);
    QCOMPARE(paints(t.run(player(6), true).grid), (QStringList{"1/2 M"}));
}

void TestScheduleHighlight::theListFollowsOneChainOrEvery() {
    Tournament t;
    Session& s = t.fx.session;
    // Event 1's list with nothing placed by hand: round 3 match 2 (round 3
    // match 1 is won), round 4 (5 against an unknown), the semi-finals and
    // the final.
    Table& sch = s.schedule();
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) {
            sch.set(Rows::schManualRow(r), c, QString());
            sch.set(Rows::schManualRow(r), c + 120, QString());
        }
    sch.set(620 + 1, SC::ChoiceText, QStringLiteral("Event No.  01"));
    SelectionList::fill(sch, s.entryFees(), s.events(), 1);
    const SelectionList::Entries list = SelectionList::read(sch);
    QCOMPARE(list[1][2].text, QString());
    QCOMPARE(list[2][2].shown(), QStringLiteral("M02"));
    QCOMPARE(list[1][3].text, QStringLiteral("E01-R4-M01"));
    const auto one = t.run(player(5), true, &list);
    QCOMPARE(paints(one.list), (QStringList{"1/3 M", "1/4 F:25", "1/5 F:25"}));
    // The event: the undecided matches flooded, the decided filled.
    Item event;
    event.kind = Item::Event;
    event.event = 1;
    QCOMPARE(paints(t.run(event, true, &list).list),
             (QStringList{"1/3 M:50", "1/4 M:50", "1/5 M:50", "2/2 M", "2/3 M:50", "2/4 M:50",
                          "3/3 M:50", "4/3 M:50"}));
    QCOMPARE(t.run(event, true, &list).count, 0);
    // The list of players in several events floods every chain of the draws.
    const auto every = t.run(player(1000), true, &list, true);
    QCOMPARE(paints(every.list), (QStringList{"1/3 F:25", "1/4 F:25", "1/5 F:25", "2/2 M"}));
}

void TestScheduleHighlight::openMatchesOfAFullDraw() {
    TournamentFixture fx;
    defineEvents(fx, {{4, "Big", 0, 1}});
    addPlayers(fx.session, {entrant(77, "Last", "Lou", "L", 0, "Open", {4})});
    ScheduleFixtures::koDraw(fx.session, 4, 1);
    fx.session.events().set(Rows::koLineRow(4, 63), koPlayerField(1), 77);
    std::array<bool, 61> selected{};
    selected[3] = true;
    SchedulingList::EventTable table{};
    table[3][SchedulingList::DrawTypeColumn] = 1;
    const auto open = ScheduleHighlight::openKnockoutMatches(
        fx.session.players(), rowOfPlayer(fx.session, 77), fx.session.events(), 4, selected, table);
    QCOMPARE(int(open.size()), 1);
    QCOMPARE(MatchCodes::text(open[0]), QStringLiteral("E04-R1-M32"));
    // Not chosen for scheduling: nothing.
    selected[3] = false;
    QVERIFY(ScheduleHighlight::openKnockoutMatches(fx.session.players(),
                                                   rowOfPlayer(fx.session, 77), fx.session.events(),
                                                   4, selected, table)
                .empty());
}

void TestScheduleHighlight::playerEvents() {
    Tournament t;
    Session& s = t.fx.session;
    auto text = [&](int number) {
        return ScheduleHighlight::playerEventsText(s.players(), rowOfPlayer(s, number),
                                                   t.fx.eventCount, t.selected);
    };
    QCOMPARE(text(5), QStringLiteral("In Events : 1, 2, 3"));
    QCOMPARE(text(6), QStringLiteral("In Event : 1"));
    s.players().set(rowOfPlayer(s, 6), Rows::eventFinishedField(1), 1);
    QCOMPARE(text(6), QString());
    t.selected[1] = false;
    QCOMPARE(text(5), QStringLiteral("In Events : 1, 3"));
}

// Player 6's slots hold event 1 twice: he is in one event, his open match
// starts one chain, and the count is what it is with one slot.
void TestScheduleHighlight::anEventInTwoSlotsCountsOnce() {
    Tournament t;
    Session& s = t.fx.session;
    const int row = rowOfPlayer(s, 6);
    const auto once = t.run(player(6), true);
    s.players().set(row, Rows::enteredEventField(2), 1);
    const auto text = [&] {
        return ScheduleHighlight::playerEventsText(s.players(), row, t.fx.eventCount, t.selected);
    };
    QCOMPARE(text(), QStringLiteral("In Event : 1"));
    QCOMPARE(int(ScheduleHighlight::openKnockoutMatches(s.players(), row, s.events(),
                                                        t.fx.eventCount, t.selected, t.table)
                     .size()),
             1);
    const auto twice = t.run(player(6), true);
    QCOMPARE(paints(twice.grid), paints(once.grid));
    QCOMPARE(twice.count, once.count);
    // Finished in the first slot holding it, as the draws mark it: out of
    // the event, whatever the second slot says.
    s.players().set(row, Rows::eventFinishedField(1), 1);
    QCOMPARE(text(), QString());
    QVERIFY(ScheduleHighlight::openKnockoutMatches(s.players(), row, s.events(), t.fx.eventCount,
                                                   t.selected, t.table)
                .empty());
    QCOMPARE(paints(t.run(player(6), true).grid), (QStringList{"1/2 M"}));
}

QTEST_GUILESS_MAIN(TestScheduleHighlight)
#include "tst_schedulehighlight.moc"
