/*
 * Checks the listing of players who are in two or more chosen events and the codes that describe
 * their entries. A code such as "R-04-2-01" holds the kind of draw, the event, the sheet and an
 * order number; knock-out codes have sheet 0. The listing tests store players and draws, pass the
 * choice and an event table to list(), and compare the rows it returns with their order numbers
 * filled in. Numbering and the reading of events and sheets from codes are also tested alone, on
 * rows built by hand.
 */
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/MultiEventPlayers.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;
using namespace ScheduleFixtures;
using MultiEventPlayers::Row;

namespace {

// Fills the places of a row from the first on and leaves the others empty. The list must not be
// longer than the row has places, as the index is not checked.
Row row(const QStringList& codes) {
    Row r;
    for (int i = 0; i < codes.size(); ++i)
        r.codes[size_t(i)] = codes[i];
    return r;
}

// Skips empty places, so rows can be compared by the codes they really hold.
QStringList codesOf(const Row& r) {
    QStringList out;
    for (const QString& c : r.codes)
        if (!c.isEmpty())
            out << c;
    return out;
}

} // namespace

// The players in several events with their codes and order numbers, and
// the events and sheets the codes name.
class TestMultiEventPlayers : public QObject {
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void listedFromTheDraws();
    void anEventCodedOnce_data();
    void anEventCodedOnce();
    void theCodesNameTheirEventsAndSheets();
    void knockoutCodeForEveryKnockoutDrawType_data();
    void knockoutCodeForEveryKnockoutDrawType();
};

// Codes that are equal apart from the order number must get the same number in every row, and the
// codes within one row must get different ones. In the first case K-02 takes 1 and K-05 takes 2;
// in the next row K-05 keeps 2, so K-07 can take 1, and the highest number is 2.
void TestMultiEventPlayers::numbering_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QStringList>>("numbered");
    QTest::addColumn<int>("highest");
    QTest::newRow("A in 2 and 5, B in 5 and 7")
        << QList<QStringList>{{"K-02-0-00", "K-05-0-00"}, {"K-05-0-00", "K-07-0-00"}}
        << QList<QStringList>{{"K-02-0-01", "K-05-0-02"}, {"K-05-0-02", "K-07-0-01"}} << 2;
    // Sheets 1 and 2 of event 4 are numbered separately. Both can have 1 because no player is on
    // both, and K-06, which meets each of them, gets 2.
    QTest::newRow("one sheet shared, sheets of one event apart")
        << QList<QStringList>{{"R-04-1-00", "K-06-0-00"},
                              {"R-04-1-00", "K-06-0-00"},
                              {"R-04-2-00", "K-06-0-00"}}
        << QList<QStringList>{{"R-04-1-01", "K-06-0-02"},
                              {"R-04-1-01", "K-06-0-02"},
                              {"R-04-2-01", "K-06-0-02"}}
        << 2;
    // K-01 has 1 and K-02 has 2. In the second row 1 looks free for K-03, but the third row pairs
    // K-03 with K-01, so 1 would clash there and K-03 gets 3.
    QTest::newRow("a number used further down is passed over")
        << QList<QStringList>{{"K-01-0-00", "K-02-0-00"},
                              {"K-03-0-00", "K-02-0-00"},
                              {"K-03-0-00", "K-01-0-00"}}
        << QList<QStringList>{{"K-01-0-01", "K-02-0-02"},
                              {"K-03-0-03", "K-02-0-02"},
                              {"K-03-0-03", "K-01-0-01"}}
        << 3;
}

void TestMultiEventPlayers::numbering() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QStringList>, numbered);
    QFETCH(int, highest);
    std::vector<Row> grid;
    for (const QStringList& r : rows)
        grid.push_back(row(r));
    // The rows are numbered in place: grid enters with 00 at the end of its codes and is compared
    // afterwards. The result is the highest number given.
    QCOMPARE(MultiEventPlayers::number(grid), highest);
    QList<QStringList> out;
    for (const Row& r : grid)
        out << codesOf(r);
    QCOMPARE(out, numbered);
    // No player has two codes of one number.
    for (const Row& r : grid) {
        // The set starts afresh for each player, since different players may well share a number.
        QSet<int> seen;
        for (const QString& c : codesOf(r)) {
            QVERIFY(!seen.contains(MultiEventPlayers::orderOf(c)));
            seen.insert(MultiEventPlayers::orderOf(c));
        }
    }
}

void TestMultiEventPlayers::listedFromTheDraws() {
    TournamentFixture fx;
    defineEvents(
        fx, {{2, "Open", 0, 1}, {4, "Plate", 0, 0}, {5, "Doubles", 2, 1}, {7, "Veterans", 0, 1}});
    // Ann is in 2, 4 and 5 but has finished 5; Bob is in 4 and 7, with 7 not
    // chosen; Cy is in 2 and 4 on sheet 2 with Ann on sheet 1.
    addPlayers(fx.session,
               {{"Ames",
                 "Ann",
                 "",
                 0,
                 501,
                 {{PD::EnteredEvent1, 2},
                  {PD::EnteredEvent2, 4},
                  {PD::EnteredEvent3, 5},
                  {PD::EventFinished1 + 2, 1}}},
                {"Bell", "", "B", 0, 502, {{PD::EnteredEvent1, 4}, {PD::EnteredEvent2, 7}}},
                {"Cole", "Cy", "", 0, 503, {{PD::EnteredEvent1, 4}, {PD::EnteredEvent2, 2}}}});
    rrSheet(fx.session, 4, 1, 3);
    rrSheet(fx.session, 4, 2, 3);
    Table& ev = fx.session.events();
    // Ann stands on the sheet as the partner and not as the player, so both number fields of an
    // entry have to be searched to find her sheet.
    ev.set(Rows::rrEntryRow(4, 1, 2), EV::RrPartnerNumber, 501);
    ev.set(Rows::rrEntryRow(4, 2, 3), EV::RrPlayerNumber, 503);
    // Bob is on a sheet of event 4, but his other event is not chosen. One code is not enough to
    // be listed.
    ev.set(Rows::rrEntryRow(4, 1, 3), EV::RrPlayerNumber, 502);
    std::array<bool, 61> selected{};
    for (int e : {2, 4, 5})
        selected[size_t(e - 1)] = true;
    SchedulingList::EventTable table{};
    // Event 7 is in the table but not among the selected flags, so it is the flag that must keep
    // it out of the listing.
    for (int e : {2, 4, 5, 7})
        table[size_t(e - 1)][SchedulingList::EventColumn] = e;
    const auto listing = MultiEventPlayers::list(fx.session.players(), fx.session.entryFees(), ev,
                                                 fx.eventCount, selected, table);
    QCOMPARE(int(listing.rows.size()), 2);
    QCOMPARE(listing.rows[0].name, QStringLiteral("Ann  Ames"));
    QCOMPARE(listing.rows[0].number, 501);
    // Event 5 gives Ann no code because its third slot is marked finished; PD::EventFinished1 + 2
    // is the field for that slot.
    QCOMPARE(codesOf(listing.rows[0]), (QStringList{"K-02-0-01", "R-04-1-02"}));
    QCOMPARE(listing.rows[1].name, QStringLiteral("Cy  Cole"));
    // Cy entered 4 before 2, yet his code for event 2 comes first: the codes follow the events and
    // not his slots. His sheet 2 is numbered apart from Ann's sheet 1, and both come out as 2
    // because K-02 has 1 in each row.
    QCOMPARE(codesOf(listing.rows[1]), (QStringList{"K-02-0-01", "R-04-2-02"}));
    QCOMPARE(listing.maxOrder, 2);
    // The order number at the end is ignored in the comparison, while the sheet counts: sheets 1
    // and 2 of event 4 are not the same event here.
    QVERIFY(MultiEventPlayers::sameEvent(QStringLiteral("R-04-1-02"), QStringLiteral("R-04-1-03")));
    QVERIFY(
        !MultiEventPlayers::sameEvent(QStringLiteral("R-04-1-02"), QStringLiteral("R-04-2-02")));
}

void TestMultiEventPlayers::anEventCodedOnce_data() {
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<int>("finishedSlot");  // 0 none
    QTest::addColumn<int>("alsoEvent2");    // a second row of the event table naming event 2
    QTest::addColumn<QStringList>("codes"); // empty: not listed
    QTest::newRow("2 and 2") << QList<int>{2, 2} << 0 << 0 << QStringList{};
    QTest::newRow("2, 2 and 4") << QList<int>{2, 2, 4} << 0 << 0
                                << QStringList{"K-02-0-01", "R-04-1-02"};
    QTest::newRow("4, 2 and 4") << QList<int>{4, 2, 4} << 0 << 0
                                << QStringList{"K-02-0-01", "R-04-1-02"};
    // The finished slot 1 holds event 2, so event 2 is over although slot 2 holds it too. Only
    // event 4 is left, which is too few to be listed.
    QTest::newRow("2, 2 and 4, finished in 2") << QList<int>{2, 2, 4} << 1 << 0 << QStringList{};
    // The value 3 makes the table row of event 3 name event 2 as well. Ann's single entry is then
    // met twice and must still count as one event.
    QTest::newRow("2 named by two rows of the table") << QList<int>{2} << 0 << 3 << QStringList{};
    QTest::newRow("2 and 4, 2 named by two rows")
        << QList<int>{2, 4} << 0 << 3 << QStringList{"K-02-0-01", "R-04-1-02"};
}

// One event reached twice, by two slots of the player or by two rows of the
// event table, gives one code: the player is listed only when he is still
// in two events (an event finished in the first slot holding it, as the
// draws mark it, is finished).
void TestMultiEventPlayers::anEventCodedOnce() {
    QFETCH(QList<int>, entered);
    QFETCH(int, finishedSlot);
    QFETCH(int, alsoEvent2);
    QFETCH(QStringList, codes);
    TournamentFixture fx;
    defineEvents(fx, {{2, "Open", 0, 1}, {3, "Cup", 0, 1}, {4, "Plate", 0, 0}});
    std::vector<std::pair<int, QVariant>> more;
    // The entry fields of a player follow one another, so slot s, counted from 0, is EnteredEvent1
    // + s.
    for (int s = 0; s < entered.size(); ++s)
        more.push_back({PD::EnteredEvent1 + s, entered[s]});
    if (finishedSlot > 0)
        more.push_back({Rows::eventFinishedField(finishedSlot), 1});
    addPlayers(fx.session, {{"Ames", "Ann", "", 0, 501, more}});
    rrSheet(fx.session, 4, 1, 3);
    fx.session.events().set(Rows::rrEntryRow(4, 1, 2), EV::RrPlayerNumber, 501);
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    for (int e : {2, 3, 4}) {
        selected[size_t(e - 1)] = true;
        table[size_t(e - 1)][SchedulingList::EventColumn] = e;
    }
    // This has to come after the loop, which would otherwise put event 3 back in its row. Ann has
    // no entry in event 3, so replacing it takes nothing from her.
    if (alsoEvent2 > 0)
        table[size_t(alsoEvent2 - 1)][SchedulingList::EventColumn] = 2;
    const auto listing =
        MultiEventPlayers::list(fx.session.players(), fx.session.entryFees(), fx.session.events(),
                                fx.eventCount, selected, table);
    // An empty list of codes means that no row is expected, so the test ends before it would read
    // the first one.
    if (codes.isEmpty()) {
        QCOMPARE(int(listing.rows.size()), 0);
        return;
    }
    QCOMPARE(int(listing.rows.size()), 1);
    QCOMPARE(codesOf(listing.rows[0]), codes);
    QCOMPARE(listing.maxOrder, 2);
}

// Each pair of event and sheet is given once, in the order it is first met: the second row repeats
// 12/3 and 5/0 and adds only 12/1. A knock-out code gives sheet 0, and the order number does not
// matter.
void TestMultiEventPlayers::theCodesNameTheirEventsAndSheets() {
    const std::vector<Row> grid = {row({"K-05-0-01", "R-12-3-02"}),
                                   row({"R-12-3-02", "R-12-1-03", "K-05-0-01"}),
                                   row({"K-08-0-02", "R-04-2-01"})};
    const std::vector<std::pair<int, int>> named = {{5, 0}, {12, 3}, {12, 1}, {8, 0}, {4, 2}};
    QCOMPARE(MultiEventPlayers::eventsAndSheets(grid), named);
    QVERIFY(MultiEventPlayers::eventsAndSheets({}).empty());
}

// A player's code in an event the draws take as a knock-out (any draw type
// but 0, an empty one too) is the knock-out's; under 0 the event's sheets
// are looked through, and a player on none has no code there.
void TestMultiEventPlayers::knockoutCodeForEveryKnockoutDrawType_data() {
    // The rows come from a shared helper and have to supply the columns drawType and knockout,
    // which the test fetches.
    drawTypeRows();
}

void TestMultiEventPlayers::knockoutCodeForEveryKnockoutDrawType() {
    QFETCH(QVariant, drawType);
    QFETCH(bool, knockout);
    TournamentFixture fx;
    defineEvents(fx, {{2, "Open", 0, 1}, {4, "Plate", 0, 0}});
    // Replaces the draw type that defineEvents() stored for event 2. It is passed as a QVariant so
    // that an empty value can be tried as well as a number.
    fx.session.entryFees().set(Rows::eventRow(2), EF::EventKoRr, drawType);
    addPlayers(fx.session,
               {{"Ames", "Ann", "", 0, 501, {{PD::EnteredEvent1, 2}, {PD::EnteredEvent2, 4}}}});
    rrSheet(fx.session, 4, 1, 3);
    // Ann is on a sheet of event 4 in every case, so one code is certain and the draw type of
    // event 2 decides whether she gets the second.
    fx.session.events().set(Rows::rrEntryRow(4, 1, 2), EV::RrPlayerNumber, 501);
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    for (int e : {2, 4}) {
        selected[size_t(e - 1)] = true;
        table[size_t(e - 1)][SchedulingList::EventColumn] = e;
    }
    const auto listing =
        MultiEventPlayers::list(fx.session.players(), fx.session.entryFees(), fx.session.events(),
                                fx.eventCount, selected, table);
    // Under draw type 0 the sheets of event 2 are searched and Ann was put on none of them. She
    // keeps only the code for event 4 and is not listed.
    if (!knockout) {
        QCOMPARE(int(listing.rows.size()), 0);
        return;
    }
    QCOMPARE(int(listing.rows.size()), 1);
    QCOMPARE(codesOf(listing.rows[0]), (QStringList{"K-02-0-01", "R-04-1-02"}));
}

QTEST_GUILESS_MAIN(TestMultiEventPlayers)
#include "tst_multieventplayers.moc"
