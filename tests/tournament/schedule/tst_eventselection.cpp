/*
 * Checks how single-event ticks and whole-category ticks combine into the events chosen for
 * scheduling. The tests share one set of four events, each in a fresh fixture, and store ticks in
 * the schedule table where they need them. A selection is then built from that table, the entry
 * fees and the category ticks passed as an argument. It carries a flag for each event and a row
 * for each event, so ticks have to be stored before the build that is to see them.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/EventSelection.h"
#include "tournament/store/Fields.h"

#include <QTest>

using namespace TestSupport;

namespace {
using Ticks = std::array<bool, 5>;

// Events 1 and 2 men's singles, 3 women's singles, 4 mixed doubles.
void fourEvents(TournamentFixture& fx) {
    defineEvents(fx, {{1, "Mens A", 0}, {2, "Mens B", 0}, {3, "Womens A", 1}, {4, "Mixed", 4}});
}

// Index i of the flags stands for event i + 1, so flags set at 0 and 1 give {1, 2}. The numbers
// come out ascending, which lets the tests compare whole vectors.
std::vector<int> chosen(const EventSelection::Selection& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.selected.size(); ++i)
        if (s.selected[i])
            out.push_back(static_cast<int>(i) + 1);
    return out;
}
} // namespace

// The choice of events to schedule: whole categories and single events, and
// what a ticked category does to the single ticks of its events.
class TestEventSelection : public QObject {
    Q_OBJECT
private slots:
    void nothingTickedChoosesNothing();
    void aCategoryChoosesItsEvents();
    void singleTicksChooseTheirEvents();
    void aTickedCategoryDropsTheSingleTicksOfItsEvents();
    void rowsOfferedForAPriority();
};

void TestEventSelection::nothingTickedChoosesNothing() {
    TournamentFixture fx;
    fourEvents(fx);
    const auto s = EventSelection::build(fx.session.schedule(), fx.session.entryFees(), 4, {});
    QVERIFY(chosen(s).empty());
    QCOMPARE(s.rows.size(), size_t(4));
    QCOMPARE(s.rows[2].name, QStringLiteral("Womens A"));
    QCOMPARE(s.rows[2].number, QStringLiteral("3"));
}

void TestEventSelection::aCategoryChoosesItsEvents() {
    TournamentFixture fx;
    fourEvents(fx);
    // The category ticks count from the argument alone, with nothing stored beforehand. Index 0
    // takes in events 1 and 2, both defined with category 0.
    const auto s = EventSelection::build(fx.session.schedule(), fx.session.entryFees(), 4,
                                         Ticks{true, false, false, false, false});
    QCOMPARE(chosen(s), (std::vector<int>{1, 2}));
    QVERIFY(s.rows[0].coveredByCategory);
    QVERIFY(!s.rows[2].coveredByCategory);
}

void TestEventSelection::singleTicksChooseTheirEvents() {
    TournamentFixture fx;
    fourEvents(fx);
    Table& sch = fx.session.schedule();
    EventSelection::storeTick(sch, 3, true);
    EventSelection::storeTick(sch, 4, true);
    EventSelection::storeTick(sch, 4, false);
    const auto s = EventSelection::build(sch, fx.session.entryFees(), 4, {});
    QCOMPARE(chosen(s), (std::vector<int>{3}));
    QVERIFY(s.rows[2].ticked);
    fx.reopen();
    // A tick is stored in the record of its event's number as -1, and one taken back as 0 rather
    // than as an empty cell.
    QCOMPARE(fx.session.schedule().text(3, SC::EventSelected), QStringLiteral("-1"));
    QCOMPARE(fx.session.schedule().text(4, SC::EventSelected), QStringLiteral("0"));
}

void TestEventSelection::aTickedCategoryDropsTheSingleTicksOfItsEvents() {
    TournamentFixture fx;
    fourEvents(fx);
    Table& sch = fx.session.schedule();
    EventSelection::storeTick(sch, 2, true);
    EventSelection::storeCategories(sch, {1, 0, 0, 0, 0});
    auto s = EventSelection::build(sch, fx.session.entryFees(), 4,
                                   Ticks{true, false, false, false, false});
    // Still chosen, through its category; the row keeps its tick but is not
    // offered, and the stored tick is gone.
    QCOMPARE(chosen(s), (std::vector<int>{1, 2}));
    QVERIFY(s.rows[1].ticked);
    QVERIFY(s.rows[1].coveredByCategory);
    QVERIFY(Cell::same(sch.value(2, SC::EventSelected), 0));
    // Category 0 has its flag in record 0, as the 1 it was given, unlike the -1 of a single
    // event's tick.
    QCOMPARE(sch.text(0, SC::TypeSelected), QStringLiteral("1"));
    // The category unticked: the event is no longer chosen.
    EventSelection::storeCategories(sch, {0, 0, 0, 0, 0});
    // Event 2 was ticked singly before its category was; building again shows that this tick does
    // not come back.
    s = EventSelection::build(sch, fx.session.entryFees(), 4, {});
    QVERIFY(chosen(s).empty());
    QVERIFY(!s.rows[1].ticked);
}

void TestEventSelection::rowsOfferedForAPriority() {
    TournamentFixture fx;
    fourEvents(fx);
    Table& sch = fx.session.schedule();
    EventSelection::storeTick(sch, 4, true);
    const auto s = EventSelection::build(sch, fx.session.entryFees(), 4,
                                         Ticks{false, true, false, false, false});
    std::vector<int> offered;
    for (const auto& r : s.rows)
        if (r.offeredForPriority())
            offered.push_back(r.event);
    // Event 3 is chosen through category 1 and event 4 through its own tick, so either way leads
    // to an offered row.
    QCOMPARE(offered, chosen(s));
    QCOMPARE(offered, (std::vector<int>{3, 4}));
}

QTEST_GUILESS_MAIN(TestEventSelection)
#include "tst_eventselection.moc"
