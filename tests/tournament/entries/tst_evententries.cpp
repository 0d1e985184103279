/*
 * Runs the event-entry rules against a fixture tournament of ten events and compares the results
 * with expected rows. The category, allowed-event and view tests share one fixture that is built
 * once, so they put back or overwrite the cells they set. The tests that enter or withdraw build
 * their own fixture through entrants(), make the change inside action() or actionError(), and then
 * read the cells back through the database path rather than trusting the session's tables. The
 * check helpers compare the player, both partners and some uninvolved players, so a release
 * written to one side alone or to the wrong person shows up.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using EventCategories::Kind;

// QTest carries column values in a QVariant, so Kind must be known to the meta-type system before
// addColumn<Kind> and QFETCH use it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(EventCategories::Kind)

// Which events a sex and grade may enter, what the six slots show, and what
// entering, changing and withdrawing an event writes to the player, the
// partners and the fees; the withdrawals on a change of sex or grade and on
// deleting a player. Every write is checked in the file, on both partners.
class TestEventEntries : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once before the first test and cleanupTestCase() once after the last, not
    // around each data row.
    void initTestCase();
    void cleanupTestCase();

    // QTest pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so renaming one means renaming the other.
    void categories_data();
    void categories();
    void allowedEvents_data();
    void allowedEvents();
    void entriesView_data();
    void entriesView();

    void changeSlot_data();
    void changeSlot();
    void anEventInTwoSlotsIsChargedOnce_data();
    void anEventInTwoSlotsIsChargedOnce();
    void twoEventsOfAKindShareThePartner_data();
    void twoEventsOfAKindShareThePartner();
    void withdrawWarning_data();
    void withdrawWarning();
    void withdrawFromAllEvents();
    void changeOfSexOrGrade_data();
    void changeOfSexOrGrade();
    void deletePlayerWithPartners();
    void withdrawalIsAllOrNothing();

private:
    // The events and one player whose record each read-only test sets.
    std::unique_ptr<TournamentFixture> shared_;
};

namespace {

// The events of every fixture (number, name, category, fee, grade):
//  1 Mens Singles (0, 10, Open, knock-out)   2 Womens Singles (1, 10, Open)
//  3 Mens Doubles (2, 12.50, Open)            4 Mens Doubles B (2, 8, B)
//  5 Mixed Doubles (4, 7, Open)               6 Womens Doubles (3, 9, Open)
//  7 Odd (category 6, 4, Open; read as mixed) 8 Mens Singles (0, 6, b)
//  9 Veterans (0, 3, no grade)               10 Mens Singles B (0, 5, B, round robin)
void defineTheEvents(TournamentFixture& fx) {
    // The values after the number and name are the category, the draw (1 knock-out, 0 round
    // robin), the fee as text, a text left empty here, and the grade. Events 1 and 8 share a name
    // on purpose, for the repeated mark in entriesView, and the grades "B" and "b" differ only in
    // case, for allowedEvents.
    defineEvents(fx, {{1, "Mens Singles", 0, 1, "10"},
                      {2, "Womens Singles", 1, 1, "10"},
                      {3, "Mens Doubles", 2, 1, "12.50"},
                      {4, "Mens Doubles B", 2, 1, "8", QString(), "B"},
                      {5, "Mixed Doubles", 4, 1, "7"},
                      {6, "Womens Doubles", 3, 1, "9"},
                      {7, "Odd", 6, 1, "4"},
                      {8, "Mens Singles", 0, 1, "6", QString(), "b"},
                      {9, "Veterans", 0, 1, "3", QString(), ""},
                      {10, "Mens Singles B", 0, 0, "5", QString(), "B"}});
}

// These are player numbers, not table rows; rowOfPlayer() turns one into a row. The enum is
// unscoped so that it converts to int where a number is wanted.
enum Number { Player = 1, Namesake = 2, Baker = 3, Cole = 4, Dunn = 5, Eddy = 6 };

// Player 1 Adams Al (man, extras 5, paid 3) and his namesake 2; 3 Baker Bo/B
// (man) for doubles and 4 Cole Cy (woman) for mixed; 5 Dunn Di and 6 Eddy Ed,
// mixed partners of each other. Player 1 holds the events given, with
// partner 3 in doubles and 4 in mixed when asked.
std::unique_ptr<TournamentFixture> entrants(const QList<int>& events, bool withDoubles,
                                            bool withMixed,
                                            const QString& partnerGrade = "Multiple") {
    // The events are defined first, then the player records are put together as specs, and one
    // addPlayers() call at the end writes them. Everything that belongs in a record must be in its
    // spec before that call.
    auto fx = std::make_unique<TournamentFixture>();
    Session& session = fx->session;
    defineTheEvents(*fx);
    // The two last arguments are the doubles and the mixed partner, 0 meaning none. The partner's
    // own record must name this player in return, which the specs below see to.
    PlayerSpec player = entrant(Player, "Adams", "Al", "X", 0, "Multiple", events,
                                withDoubles ? Baker : 0, withMixed ? Cole : 0);
    // Fees that agree with the events held, as every stored record does.
    const std::map<int, double> fees{{1, 10}, {2, 10}, {3, 12.5}, {4, 8}, {5, 7},
                                     {6, 9},  {7, 4},  {8, 6},    {9, 3}, {10, 5}};
    // With events {3, 5} this adds 12.5 and 7 to 19.5. A 0 for an empty slot is not in the map and
    // adds nothing.
    double entries = 0;
    for (int e : events)
        entries += fees.count(e) ? fees.at(e) : 0.0;
    player.more.push_back({PD::FeesEntries, entries});
    player.more.push_back({PD::FeesExtras, 5});
    player.more.push_back({PD::FeesPaid, 3});
    // Owing is entries plus extras less paid, the same sum checkFees() expects: 19.5 + 5 - 3 =
    // 21.5.
    player.more.push_back({PD::FeesOwing, entries + 5 - 3});
    // Baker is entered in both doubles events whether or not he is partnered, so a move from event
    // 3 to 4 keeps a shared event. The partnerGrade argument applies to him alone.
    PlayerSpec doubles =
        entrant(Baker, "Baker", "Bo", "B", 0, partnerGrade, {3, 4}, withDoubles ? Player : 0);
    // A doubles partnership is stored as the number and three name cells on each record, so both
    // sides get the other's names. For the mixed partner these tests store and compare just the
    // number.
    if (withDoubles) {
        player.more.push_back({PD::PartnersSurnameName, "Baker"});
        player.more.push_back({PD::PartnersChristianName, "Bo"});
        player.more.push_back({PD::PartnersInitial, "B"});
        doubles.more.push_back({PD::PartnersSurnameName, "Adams"});
        doubles.more.push_back({PD::PartnersChristianName, "Al"});
        doubles.more.push_back({PD::PartnersInitial, "X"});
    }
    // The namesake has the same surname, first name and initial as player 1 and is entered in
    // event 3, so code that looked a player up by name instead of number would change the wrong
    // record.
    addPlayers(session,
               {player, entrant(Namesake, "Adams", "Al", "X", 0, "Multiple", {3}), doubles,
                entrant(Cole, "Cole", "Cy", "", 1, "Multiple", {5}, 0, withMixed ? Player : 0),
                entrant(Dunn, "Dunn", "Di", "", 1, "Multiple", {5}, 0, Eddy),
                entrant(Eddy, "Eddy", "Ed", "", 0, "Multiple", {5}, 0, Dunn)});
    return fx;
}

// The default value has to equal what storedPartners() reads from a record without partners, since
// it is the expected result after each release.
const PartnerFields noPartner;
// The order is the doubles partner's number, surname, first name and initial, then the mixed
// partner's number.
const PartnerFields playerWithBaker{Baker, "Baker", "Bo", "B", 0};
const PartnerFields bakerWithPlayer{Player, "Adams", "Al", "X", 0};

// Gives the slots in order, always SlotCount of them, so the expected lists need six numbers with
// the zeros written out. A cell that is empty or not numeric reads as 0 through toInt().
QList<int> storedSlots(const TournamentFixture& fx, int number) {
    QList<int> out;
    for (int s = 0; s < EventEntries::SlotCount; ++s)
        out << storedPlayerCell(fx.dbPath(), number, EventEntries::slotField(s)).toInt();
    return out;
}

// The partnerships no rule here may touch: the namesake's (none) and the
// mixed partnership of 5 and 6.
void checkBystanders(const TournamentFixture& fx) {
    // A failed QCOMPARE returns from this helper and marks the test as failed, but the calling
    // test goes on with its next line. The same holds for the other check helpers.
    QCOMPARE(storedPartners(fx.dbPath(), Namesake), noPartner);
    QCOMPARE(storedSlots(fx, Namesake), (QList<int>{3, 0, 0, 0, 0, 0}));
    // QCOMPARE wants the same type on both sides, hence the cast from the enum to int.
    QCOMPARE(storedPlayerCell(fx.dbPath(), Dunn, PD::MixedPartner).toInt(), int(Eddy));
    QCOMPARE(storedPlayerCell(fx.dbPath(), Eddy, PD::MixedPartner).toInt(), int(Dunn));
}

// Player 1's doubles and mixed partnerships, checked on both records.
void checkPartnerships(const TournamentFixture& fx, bool doubles, bool mixed) {
    // The doubles constants carry a mixed partner of 0, so the mixed number is put into a copy.
    // This lets the two partnerships be expected in any combination, as when doubles is released
    // and mixed stays.
    PartnerFields player = doubles ? playerWithBaker : noPartner;
    player.mixed = mixed ? Cole : 0;
    PartnerFields cole = noPartner;
    cole.mixed = mixed ? Player : 0;
    QCOMPARE(storedPartners(fx.dbPath(), Player), player);
    QCOMPARE(storedPartners(fx.dbPath(), Baker), doubles ? bakerWithPlayer : noPartner);
    // Cole's whole record is compared, so a doubles partner written to her by mistake fails here
    // too.
    QCOMPARE(storedPartners(fx.dbPath(), Cole), cole);
}

// The entries fee and the amount owing (extras 5, paid 3) in the file.
void checkFees(const TournamentFixture& fx, double entries) {
    QCOMPARE(storedPlayerCell(fx.dbPath(), Player, PD::FeesEntries).toDouble(), entries);
    // The extras and the payment are not touched by a withdrawal, so a player with no entries left
    // still owes 0 + 5 - 3 = 2.
    QCOMPARE(storedPlayerCell(fx.dbPath(), Player, PD::FeesOwing).toDouble(), entries + 5 - 3);
}

} // namespace

void TestEventEntries::initTestCase() {
    shared_ = std::make_unique<TournamentFixture>();
    defineTheEvents(*shared_);
    // A man of grade "Multiple" with no events and no partners; the allowed list that
    // entriesView() expects for its rows rests on this sex and grade.
    addPlayers(shared_->session, {entrant(Player, "Adams", "Al", "", 0, "Multiple", {})});
}

void TestEventEntries::cleanupTestCase() {
    shared_.reset();
}

// ---------------------------------------------------------------------------
// Categories and the events offered

void TestEventEntries::categories_data() {
    // The stored value goes into event 1 in each row, while this column is the number looked up
    // afterwards. The two differ in the rows that ask for 0 and 41.
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("category");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("men");
    QTest::addColumn<bool>("women");

    QTest::newRow("men's singles") << 1 << QVariant(0) << 0 << Kind::Singles << true << false;
    QTest::newRow("women's singles") << 1 << QVariant(1) << 1 << Kind::Singles << false << true;
    QTest::newRow("men's doubles") << 1 << QVariant(2) << 2 << Kind::Doubles << true << false;
    QTest::newRow("women's doubles") << 1 << QVariant(3) << 3 << Kind::Doubles << false << true;
    QTest::newRow("mixed doubles") << 1 << QVariant(4) << 4 << Kind::Mixed << true << true;
    // Cells may hold numbers as text, so "2" has to give the same category as 2.
    QTest::newRow("kept as text") << 1 << QVariant("2") << 2 << Kind::Doubles << true << false;
    // An empty category is a new event's, men's singles; any other value
    // reads as mixed doubles, the kind its draw is made with.
    QTest::newRow("empty") << 1 << QVariant("") << 0 << Kind::Singles << true << false;
    // The category returned is the one read, not the one stored: 5 comes back as 4.
    QTest::newRow("category 5") << 1 << QVariant(5) << 4 << Kind::Mixed << true << true;
    QTest::newRow("not a number") << 1 << QVariant("x") << 4 << Kind::Mixed << true << true;
    // A fraction must not be cut down to 2, which would make the event men's doubles.
    QTest::newRow("not whole") << 1 << QVariant(2.5) << 4 << Kind::Mixed << true << true;
    // A stored -1 is an unusual category of a real event and reads as 4; it must not be mixed up
    // with the -1 returned when there is no event.
    QTest::newRow("negative") << 1 << QVariant(-1) << 4 << Kind::Mixed << true << true;
    // The settings row holds 0 in field 3 too: an empty slot must not read it.
    QTest::newRow("an empty slot") << 0 << QVariant(0) << -1 << Kind::NoEvent << false << false;
    // Event 41 is not defined in the fixture. It shares the category -1 with an empty slot, and
    // the kind tells them apart: NoEvent for 0, Unknown for 41.
    QTest::newRow("a number that is no event")
        << 41 << QVariant(0) << -1 << Kind::Unknown << false << false;
}

void TestEventEntries::categories() {
    QFETCH(int, event);
    QFETCH(QVariant, stored);
    QFETCH(int, category);
    QFETCH(Kind, kind);
    QFETCH(bool, men);
    QFETCH(bool, women);
    Table& ef = shared_->session.entryFees();
    // Kept so that the shared fixture can be put back at the end of the row.
    const QVariant before = ef.value(1, EF::EventType);
    // If event 0 were looked up in the settings row, this 0 would make it men's singles; the
    // expected answer is -1.
    ef.set(Rows::Settings, EF::EventType, 0);
    ef.set(1, EF::EventType, stored);
    QCOMPARE(EventCategories::categoryOf(ef, event), category);
    QCOMPARE(EventCategories::kindOf(ef, event), kind);
    // Sex 0 is a man and 1 a woman. A category of -1 has to suit neither, as the last two rows
    // expect.
    QCOMPARE(EventCategories::suitsSex(EventCategories::categoryOf(ef, event), 0), men);
    QCOMPARE(EventCategories::suitsSex(EventCategories::categoryOf(ef, event), 1), women);
    // allowedEvents() and entriesView() count on event 1 being men's singles again.
    ef.set(1, EF::EventType, before);
}

void TestEventEntries::allowedEvents_data() {
    // A QVariant, because the sex is passed as the cell holds it, which can be a number, text or
    // empty.
    QTest::addColumn<QVariant>("sex");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("eventCount");
    QTest::addColumn<QList<int>>("expected");

    const QString multiple = QStringLiteral("Multiple");
    // Event 7's category, 6, reads as mixed doubles: open to both sexes.
    QTest::newRow("a man of any grade")
        << QVariant(0) << multiple << 10 << QList<int>{1, 3, 4, 5, 7, 8, 9, 10};
    QTest::newRow("a woman of any grade")
        << QVariant(1) << multiple << 10 << QList<int>{2, 5, 6, 7};
    QTest::newRow("a sex kept as text")
        << QVariant("1") << multiple << 10 << QList<int>{2, 5, 6, 7};
    // Mixed events are open to both sexes, yet a sex of 2 must not get even those.
    QTest::newRow("a sex neither 0 nor 1") << QVariant(2) << multiple << 10 << QList<int>{};
    // An empty text would turn into 0, a man, through a plain toInt(); here it has to give no
    // events.
    QTest::newRow("no sex") << QVariant("") << multiple << 10 << QList<int>{};
    // The grade must match exactly: events 4 and 10 are "B", while event 8 is "b" and stays out.
    QTest::newRow("a man of grade B: exactly B") << QVariant(0) << "B" << 10 << QList<int>{4, 10};
    QTest::newRow("a man of grade b") << QVariant(0) << "b" << 10 << QList<int>{8};
    // Events defined without a grade count as Open. Event 9 has an empty grade, so it is missing
    // here and is offered to a man of grade "Multiple" only.
    QTest::newRow("a man of grade Open") << QVariant(0) << "Open" << 10 << QList<int>{1, 3, 5, 7};
    // Both events of grade B are for men, so the sex and the grade have to fit together.
    QTest::newRow("a woman of grade B") << QVariant(1) << "B" << 10 << QList<int>{};
    // The count is the highest event number looked at: events 7 to 10 would suit this man but lie
    // beyond 5.
    QTest::newRow("the first five events")
        << QVariant(0) << multiple << 5 << QList<int>{1, 3, 4, 5};
    QTest::newRow("no events") << QVariant(0) << multiple << 0 << QList<int>{};
}

void TestEventEntries::allowedEvents() {
    QFETCH(QVariant, sex);
    QFETCH(QString, grade);
    QFETCH(int, eventCount);
    QFETCH(QList<int>, expected);
    const Table& ef = shared_->session.entryFees();
    const std::vector<EventEntries::EventChoice> allowed =
        EventEntries::allowedEvents(ef, eventCount, sex, grade);
    QList<int> numbers;
    for (const EventEntries::EventChoice& c : allowed) {
        numbers << c.event;
        QCOMPARE(c.name, ef.text(c.event, EF::EventName));
    }
    // Comparing lists checks the order as well, which is by rising event number.
    QCOMPARE(numbers, expected);
}

void TestEventEntries::entriesView_data() {
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<QStringList>("names");
    // One flag per slot, set when another slot shows the same event name. It goes by name, not
    // number: events 1 and 8 are both "Mens Singles" and are marked.
    QTest::addColumn<QList<bool>>("repeated");
    QTest::addColumn<QList<bool>>("partnerBoxes");
    // Holds the filled slots' numbers as text, in slot order. Repeats and numbers that are no
    // event stay in, empty slots drop out, so {1, 0, 8, 1, 7, 45} gives 1, 8, 1, 7, 45.
    QTest::addColumn<QStringList>("ageEvents");

    QTest::newRow("names standing twice, a category read as mixed, a number that is no event")
        << QList<int>{1, 0, 8, 1, 7, 45}
        << QStringList{"Mens Singles", "No Event", "Mens Singles", "Mens Singles", "Odd", ""}
        << QList<bool>{true, false, true, true, false, false}
        << QList<bool>{false, false, false, false, true, false}
        << QStringList{"1", "8", "1", "7", "45"};
    // "No Event" stands in six slots and still does not count as a repeated name.
    QTest::newRow("no events") << QList<int>{0, 0, 0, 0, 0, 0}
                               << QStringList{"No Event", "No Event", "No Event",
                                              "No Event", "No Event", "No Event"}
                               << QList<bool>{false, false, false, false, false, false}
                               << QList<bool>{false, false, false, false, false, false}
                               << QStringList{};
    // The shared player has no partners, so the boxes must show because of the kind of event
    // alone, leaving room to choose a partner.
    QTest::newRow("doubles and mixed take partner boxes")
        << QList<int>{7, 0, 3, 5, 0, 0}
        << QStringList{"Odd", "No Event", "Mens Doubles", "Mixed Doubles", "No Event", "No Event"}
        << QList<bool>{false, false, false, false, false, false}
        << QList<bool>{true, false, true, true, false, false} << QStringList{"7", "3", "5"};
}

void TestEventEntries::entriesView() {
    QFETCH(QList<int>, events);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, repeated);
    QFETCH(QList<bool>, partnerBoxes);
    QFETCH(QStringList, ageEvents);
    Session& session = shared_->session;
    Table& players = session.players();
    const int row = rowOfPlayer(session, Player);
    // Every slot is written for every row, so nothing from the row before is left and no restoring
    // is needed.
    for (int s = 0; s < EventEntries::SlotCount; ++s)
        players.set(row, EventEntries::slotField(s), events[s]);

    const EventEntries::EntriesView view =
        EventEntries::entriesView(players, session.entryFees(), shared_->eventCount, row);
    QList<int> allowed;
    for (const EventEntries::EventChoice& c : view.allowed)
        allowed << c.event;
    // The same list is expected for each row, because what is offered depends on sex and grade and
    // not on the events already held.
    QCOMPARE(allowed, (QList<int>{1, 3, 4, 5, 7, 8, 9, 10}));
    for (int s = 0; s < EventEntries::SlotCount; ++s) {
        const EventEntries::SlotView& slot = view.slotViews[static_cast<size_t>(s)];
        QCOMPARE(slot.event, events[s]);
        QCOMPARE(slot.name, names[s]);
        QCOMPARE(slot.repeated, repeated[s]);
        // Number 45 is no event and has no name, but its slot must still allow a withdrawal, or
        // the player could not get rid of it.
        QCOMPARE(slot.canWithdraw, events[s] != 0);
        QCOMPARE(slot.partner.visible, partnerBoxes[s]);
    }
    QCOMPARE(view.ageEvents, ageEvents);
}

// ---------------------------------------------------------------------------
// Entering, changing and withdrawing

void TestEventEntries::changeSlot_data() {
    // The test uses the first slot alone: it holds this event before the change and the event in
    // the next column after it, where 0 means empty.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("doublesBefore");
    QTest::addColumn<bool>("mixedBefore");
    QTest::addColumn<bool>("doublesAfter");
    QTest::addColumn<bool>("mixedAfter");
    // A negative number marks the rows without a write because 0 is a real result, the fee after a
    // withdrawal.
    QTest::addColumn<double>("fee"); // -1: nothing written
    QTest::addColumn<QString>("refusal");

    QTest::newRow("entering an empty slot")
        << 0 << 5 << false << false << false << false << 7.0 << "";
    // Both partnerships exist here although the player holds no doubles or mixed event. They stay,
    // since a partner is released on leaving an event of his kind and not on any other change.
    QTest::newRow("singles to singles: no partner touched")
        << 1 << 10 << true << true << true << true << 5.0 << "";
    QTest::newRow("withdrawing singles") << 1 << 0 << true << true << true << true << 0.0 << "";
    QTest::newRow("withdrawing doubles: both records released")
        << 3 << 0 << true << true << false << true << 0.0 << "";
    QTest::newRow("withdrawing mixed: both records released")
        << 5 << 0 << true << true << true << false << 0.0 << "";
    QTest::newRow("withdrawing doubles without a partner")
        << 3 << 0 << false << false << false << false << 0.0 << "";
    // Baker is entered in events 3 and 4, so after the move the two still share a doubles event.
    QTest::newRow("doubles to doubles: the partner stays")
        << 3 << 4 << true << true << true << true << 8.0 << "";
    // Leaving event 5 releases Cole on both records, while Baker's partnership is of the other
    // kind and is kept.
    QTest::newRow("mixed to doubles: the mixed partner goes")
        << 5 << 3 << true << true << true << false << 12.5 << "";
    QTest::newRow("doubles to mixed: the doubles partner goes")
        << 3 << 5 << true << true << false << true << 7.0 << "";
    QTest::newRow("doubles to singles") << 3 << 1 << true << true << false << true << 10.0 << "";
    QTest::newRow("mixed to singles") << 5 << 8 << true << true << true << false << 6.0 << "";
    // Choosing the event already held is neither refused nor written, so it has a fee of -1 and no
    // refusal text.
    QTest::newRow("the event the slot holds")
        << 3 << 3 << true << true << true << true << -1.0 << "";
    QTest::newRow("an event for women") << 3 << 2 << true << true << true << true << -1.0
                                        << "Event 2 is not open to this player's sex and grade.";
    // Event 7 is stored with category 6, and the release has to follow the kind it is read as, not
    // the stored number.
    QTest::newRow("doubles to a category read as mixed: the doubles partner goes")
        << 3 << 7 << true << true << false << true << 4.0 << "";
    // The fixture has ten events, so 12 gets the same refusal as an event for the other sex.
    QTest::newRow("an event beyond the number of events")
        << 3 << 12 << true << true << true << true << -1.0
        << "Event 12 is not open to this player's sex and grade.";
}

void TestEventEntries::changeSlot() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, doublesBefore);
    QFETCH(bool, mixedBefore);
    QFETCH(bool, doublesAfter);
    QFETCH(bool, mixedAfter);
    QFETCH(double, fee);
    QFETCH(QString, refusal);
    auto fx = entrants({from}, doublesBefore, mixedBefore);
    Session& session = fx->session;
    // The whole file is compared in the rows that expect no write, which also catches a change in
    // a cell no other check looks at.
    const QByteArray before = fileBytes(fx->dbPath());
    std::optional<Notice> notice;
    QVERIFY(action(session, [&] {
        notice = EventEntries::changeSlot(session.players(), session.entryFees(), fx->eventCount,
                                          rowOfPlayer(session, Player), 0, to);
    }));
    // No notice is compared as an empty text, so a row with an empty refusal fails if any notice
    // text comes back.
    QCOMPARE(notice ? notice->text : QString(), refusal);
    if (notice)
        QCOMPARE(notice->title, QStringLiteral("Not Allowed"));
    if (fee < 0) {
        QCOMPARE(fileBytes(fx->dbPath()), before);
        return;
    }
    // The player had one event, so the other five slots must still be 0.
    QCOMPARE(storedSlots(*fx, Player), (QList<int>{to, 0, 0, 0, 0, 0}));
    checkPartnerships(*fx, doublesAfter, mixedAfter);
    checkFees(*fx, fee);
    checkBystanders(*fx);
}

void TestEventEntries::anEventInTwoSlotsIsChargedOnce_data() {
    QTest::addColumn<QList<int>>("held");
    // Slots count from 0, so slot 1 is the second one.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("event");
    QTest::addColumn<double>("fee");
    QTest::newRow("singles again in the second slot") << QList<int>{1} << 1 << 1 << 10.0;
    // The slots become 3, 5, 0, 0, 3, 0: event 3 is held twice with slots between and still costs
    // 12.50 once.
    QTest::newRow("doubles again beside mixed")
        << QList<int>{3, 5} << 4 << 3 << 19.5; // 12.50 + 7, the doubles once
    // The slots go from 1, 1, 3 to 0, 1, 3. Event 1 is still held in the second slot, so the fee
    // is 10 + 12.50 = 22.50.
    QTest::newRow("a repeat withdrawn keeps the event's fee")
        << QList<int>{1, 1, 3} << 0 << 0 << 22.5;
}

// The same event in two of a player's slots is one entry: its fee is
// charged once, whichever slot holds it again.
void TestEventEntries::anEventInTwoSlotsIsChargedOnce() {
    QFETCH(QList<int>, held);
    QFETCH(int, slot);
    QFETCH(int, event);
    QFETCH(double, fee);
    auto fx = entrants(held, false, false);
    Session& session = fx->session;
    QVERIFY(action(session, [&] {
        // A returned notice would be a refusal, so none is expected. A failed QVERIFY here leaves
        // the lambda and not the test function.
        QVERIFY(!EventEntries::changeSlot(session.players(), session.entryFees(), fx->eventCount,
                                          rowOfPlayer(session, Player), slot, event));
    }));
    checkFees(*fx, fee);
}

void TestEventEntries::twoEventsOfAKindShareThePartner_data() {
    QTest::addColumn<QList<int>>("held");        // the player's slots before
    QTest::addColumn<QList<int>>("bakerEvents"); // the partner's slots
    QTest::addColumn<bool>("partnered");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("partnerAfter");
    // The expected text as separate lines; an empty list means that no notice is given.
    QTest::addColumn<QStringList>("notice");
    using L = QStringList;
    // These two lines open the notice whenever a second, different event of the kind is held; what
    // follows depends on the partner.
    const L both{"This player is now entered in doubles events 3 and 4.",
                 "A player has only one doubles partner, the same in every doubles event."};

    QTest::newRow("a second event, the partner entered in both")
        << QList<int>{3} << QList<int>{3, 4} << true << 1 << 4 << true
        << both + L{"Bo Baker is the partner in all of them."};
    // The partnership itself stays, on the strength of event 3. The last two string literals join
    // into one line of the notice.
    QTest::newRow("a second event the partner has not entered")
        << QList<int>{3} << QList<int>{3} << true << 1 << 4 << true
        << both + L{"Bo Baker, the partner, is not entered in event 4,",
                    "so this player has no partner in it until Bo Baker is entered.",
                    "Choosing another partner in it ends the partnership with Bo Baker in every "
                    "event."};
    QTest::newRow("a second event without a partner")
        << QList<int>{3} << QList<int>{3, 4} << false << 1 << 4 << false
        << both + L{"The partner chosen in one of them is the partner in all of them."};
    // Holding event 3 twice is one doubles event, so there is nothing to tell.
    QTest::newRow("the same event twice tells nothing")
        << QList<int>{3} << QList<int>{3, 4} << true << 1 << 3 << true << L{};
    QTest::newRow("a second event of the other kind tells nothing")
        << QList<int>{3} << QList<int>{3, 4} << true << 1 << 5 << true << L{};
    // Leaving one event of the kind: the partnership stays while the two
    // still share another.
    QTest::newRow("withdrawn from one of two shared events")
        << QList<int>{3, 4} << QList<int>{3, 4} << true << 0 << 0 << true << L{};
    QTest::newRow("to singles from one of two shared events")
        << QList<int>{3, 4} << QList<int>{3, 4} << true << 0 << 1 << true << L{};
    // After leaving event 3 the player has event 4, which Baker is not in. They share no doubles
    // event any more and the partnership ends.
    QTest::newRow("withdrawn from the one event shared")
        << QList<int>{3, 4} << QList<int>{3} << true << 0 << 0 << false << L{};
    // The opposite case: event 4 is left, event 3 is still shared, and the partnership stays.
    QTest::newRow("withdrawn from the event the partner is not in")
        << QList<int>{3, 4} << QList<int>{3} << true << 1 << 0 << true << L{};
}

void TestEventEntries::twoEventsOfAKindShareThePartner() {
    QFETCH(QList<int>, held);
    QFETCH(QList<int>, bakerEvents);
    QFETCH(bool, partnered);
    QFETCH(int, slot);
    QFETCH(int, to);
    QFETCH(bool, partnerAfter);
    QFETCH(QStringList, notice);
    auto fx = entrants(held, partnered, false);
    Session& session = fx->session;
    Table& players = session.players();
    const int row = rowOfPlayer(session, Player);
    std::optional<Notice> told;
    QVERIFY(action(session, [&] {
        // entrants() put Baker in events 3 and 4, so his first two slots are overwritten. value()
        // gives 0 past the end of the list, and a list of {3} therefore clears the second slot.
        for (int s = 0; s < 2; ++s)
            players.set(rowOfPlayer(session, Baker), EventEntries::slotField(s),
                        bakerEvents.value(s));
        QVERIFY(
            !EventEntries::changeSlot(players, session.entryFees(), fx->eventCount, row, slot, to));
        // Asked after the change, because the notice describes the entries as they now stand and
        // the slot must already hold the new event.
        told = EventEntries::sharedPartnerNotice(players, session.entryFees(), row, slot);
    }));
    QCOMPARE(storedPlayerCell(fx->dbPath(), Player, EventEntries::slotField(slot)).toInt(), to);
    // Checked on both records: a partnership kept or ended on one side alone would be an error.
    QCOMPARE(storedPartners(fx->dbPath(), Player), partnerAfter ? playerWithBaker : noPartner);
    QCOMPARE(storedPartners(fx->dbPath(), Baker), partnerAfter ? bakerWithPlayer : noPartner);
    QCOMPARE(told ? told->text.split(QLatin1Char('\n')) : QStringList(), notice);
    if (told) {
        QCOMPARE(told->title, QStringLiteral("Warning"));
        QCOMPARE(told->buttons, Notice::Buttons::Ok);
    }
    checkBystanders(*fx);
}

void TestEventEntries::withdrawWarning_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QVariant>("drawType");
    // The record's field that gets the partner's number, which is how a row chooses between a
    // doubles and a mixed partnership.
    QTest::addColumn<int>("partnerField"); // 0: none
    QTest::addColumn<int>("partner");
    QTest::addColumn<QStringList>("lines");
    // The partner is entered in the event too, unless the row says not.
    QTest::addColumn<bool>("partnerEntered");

    const QStringList koSingles{"Are you sure,",
                                "If knockout the event was drawn, the oponent must be",
                                "given a walkover in the event draw."};
    const QStringList koOpen{"Are you sure,",
                             "If the knockout event was drawn, the oponent must be",
                             "given a walkover in the event draw.",
                             "Also if the round robin event was drawn, it may be necessary",
                             "to redraw the event to update the draw."};
    // The texts are compared character for character, including the space at the end of the second
    // line.
    const QStringList koPartner{"Are you sure,",
                                "This will delete this entry for this player and reset ",
                                "the doubles partner to \"To Be Entered\"",
                                "Also if the knockout event was drawn, it will be necessary",
                                "to redraw the event to correct the partnerships."};
    const QStringList rrSingles{"Are you sure,",
                                "If the round robin event was drawn, the oponents must be",
                                "given a walkover in the event draw."};
    const QStringList rrOpen{"Are you sure,",
                             "If the round robin event was drawn, the oponent must be",
                             "given a walkover in the event draw.",
                             "Also if the round robin event was drawn, it may be necessary",
                             "to redraw the event to update the draw."};
    const QStringList rrPartner{"Are you sure,",
                                "This will delete this entry for this player and reset ",
                                "the doubles partner to \"To Be Entered\"",
                                "Also if the round robin event was drawn, it will be necessary",
                                "to redraw the event to correct the partnerships."};
    // Copied into int variables because the column is declared as int and QTest wants the streamed
    // type to match it.
    const int doubles = PD::DoublesPartner;
    const int mixed = PD::MixedPartner;

    QTest::newRow("knock-out singles") << 0 << QVariant(1) << 0 << 0 << koSingles << true;
    QTest::newRow("knock-out women's singles") << 1 << QVariant(1) << 0 << 0 << koSingles << true;
    // Doubles without a partner does not get the singles text: the draw may need to be made again,
    // not just a walkover.
    QTest::newRow("knock-out doubles without partner")
        << 2 << QVariant(1) << 0 << 0 << koOpen << true;
    QTest::newRow("knock-out doubles with a partner")
        << 2 << QVariant(1) << doubles << int(Baker) << koPartner << true;
    QTest::newRow("knock-out mixed with a partner")
        << 4 << QVariant(1) << mixed << int(Cole) << koPartner << true;
    // The partner the box does not show (he partners the player in another
    // event only) is not the one the warning speaks of.
    QTest::newRow("knock-out mixed, the partner not entered in it")
        << 4 << QVariant(1) << mixed << int(Cole) << koOpen << false;
    // The doubles partner does not count in a mixed event, so the warning is the one without a
    // partner.
    QTest::newRow("mixed with only a doubles partner")
        << 4 << QVariant(1) << doubles << int(Baker) << koOpen << true;
    // No player has the number 99, so the stored number leads to nobody and is treated like no
    // partner.
    QTest::newRow("a doubles partner nobody holds")
        << 2 << QVariant(1) << doubles << 99 << koOpen << true;
    QTest::newRow("round-robin singles") << 0 << QVariant(0) << 0 << 0 << rrSingles << true;
    QTest::newRow("round-robin women's doubles without partner")
        << 3 << QVariant(0) << 0 << 0 << rrOpen << true;
    QTest::newRow("round-robin mixed with a partner")
        << 4 << QVariant(0) << mixed << int(Cole) << rrPartner << true;
    QTest::newRow("draw type 2 is a knock-out") << 0 << QVariant(2) << 0 << 0 << koSingles << true;
    // Category 6 is read as mixed doubles, so the text is the one for pairs without a partner and
    // not the singles one.
    QTest::newRow("an unknown category") << 6 << QVariant(0) << 0 << 0 << rrOpen << true;
}

void TestEventEntries::withdrawWarning() {
    QFETCH(int, category);
    QFETCH(QVariant, drawType);
    QFETCH(int, partnerField);
    QFETCH(int, partner);
    QFETCH(QStringList, lines);
    QFETCH(bool, partnerEntered);
    // A fixture for each row, since the category and draw type of event 1 are overwritten. All
    // slots start empty.
    auto fx = entrants({}, false, false);
    Session& session = fx->session;
    Table& ef = session.entryFees();
    Table& players = session.players();
    ef.set(1, EF::EventType, category);
    ef.set(1, EF::EventKoRr, drawType);
    const int row = rowOfPlayer(session, Player);
    // EnteredEvent4 is the fourth slot, which the call below names as slot 3 because slots count
    // from 0.
    players.set(row, PD::EnteredEvent4, 1);
    if (partnerField != 0) {
        players.set(row, partnerField, partner);
        // rowOfPlayer() gives -1 for the partner number 99. The player's own cell is then set and
        // there is no second record to write to.
        if (const int partnerRow = rowOfPlayer(session, partner); partnerRow >= 0) {
            players.set(partnerRow, partnerField, Player);
            if (partnerEntered)
                players.set(partnerRow, PD::EnteredEvent4, 1);
        }
    }

    const std::optional<Notice> notice = EventEntries::withdrawWarning(players, ef, row, 3);
    QVERIFY(notice);
    QCOMPARE(notice->title, QStringLiteral("Warning"));
    QCOMPARE(notice->text, lines.join(QLatin1Char('\n')));
    // The user can still call the withdrawal off here, unlike in the shared-partner notice, which
    // has just an Ok button.
    QCOMPARE(notice->buttons, Notice::Buttons::OkCancel);
    // An empty slot asks nothing.
    QVERIFY(!EventEntries::withdrawWarning(players, ef, row, 0));
}

// Slots holding 3 (doubles, partner 3), 0, 5 (mixed, partner 4), 0, 1 and 0:
// all six are 0 afterwards, both partners are released, the fees are 0.
void TestEventEntries::withdrawFromAllEvents() {
    // The filled slots have empty ones between them, so a loop that stopped at the first 0 would
    // leave events 5 and 1 behind. The fees start at 12.50 + 7 + 10 = 29.50.
    auto fx = entrants({3, 0, 5, 0, 1, 0}, true, true);
    Session& session = fx->session;
    QVERIFY(action(session, [&] {
        EventEntries::withdrawFromAllEvents(session.players(), session.entryFees(),
                                            rowOfPlayer(session, Player));
    }));
    QCOMPARE(storedSlots(*fx, Player), (QList<int>{0, 0, 0, 0, 0, 0}));
    checkPartnerships(*fx, false, false);
    checkFees(*fx, 0);
    checkBystanders(*fx);
}

void TestEventEntries::changeOfSexOrGrade_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("partnerGrade");
    QTest::addColumn<QList<int>>("before");
    // The slots keep their places: a withdrawn event leaves a 0 where it stood and the later ones
    // do not move up.
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("doublesAfter");
    QTest::addColumn<bool>("mixedAfter");
    QTest::addColumn<double>("fee");

    const QString multiple = QStringLiteral("Multiple");
    // Event 5 is open to women and stays, so its fee of 7 is what is left. Cole is a woman too and
    // can no longer be the mixed partner, although both are still entered.
    QTest::newRow("a man becomes a woman: men's events go, the mixed partner too")
        << 1 << multiple << multiple << QList<int>{1, 3, 5, 0, 0, 0} << QList<int>{0, 0, 5, 0, 0, 0}
        << false << false << 7.0;
    QTest::newRow("a sex neither 0 nor 1: every event goes")
        << 2 << multiple << multiple << QList<int>{1, 3, 5, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0}
        << false << false << 0.0;
    // Events 4 and 10 are of grade B and cost 8 + 5 = 13. Event 5 is Open and goes, and with it
    // the mixed partner; Baker's grade "Multiple" fits B, so he stays.
    QTest::newRow("grade B: the events of grade B stay, with the partner")
        << 0 << "B" << multiple << QList<int>{1, 4, 10, 5, 0, 0} << QList<int>{0, 4, 10, 0, 0, 0}
        << true << false << 13.0;
    // The entry itself survives, since event 4 is of grade B, but a partner of grade A does not
    // fit it and is released on both records.
    QTest::newRow("grade B with a partner of grade A: the partner goes")
        << 0 << "B"
        << "A" << QList<int>{4, 0, 0, 0, 0, 0} << QList<int>{4, 0, 0, 0, 0, 0} << false << false
        << 8.0;
    QTest::newRow("the same sex and any grade: everything stays")
        << 0 << multiple << multiple << QList<int>{1, 3, 5, 0, 0, 0} << QList<int>{1, 3, 5, 0, 0, 0}
        << true << true << 29.5;
}

void TestEventEntries::changeOfSexOrGrade() {
    QFETCH(int, sex);
    QFETCH(QString, grade);
    QFETCH(QString, partnerGrade);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, doublesAfter);
    QFETCH(bool, mixedAfter);
    QFETCH(double, fee);
    // A partnership is set up just where the player starts with an event of that kind, so the
    // starting record is consistent.
    const bool doubles = before.contains(3) || before.contains(4);
    auto fx = entrants(before, doubles, before.contains(5), partnerGrade);
    Session& session = fx->session;
    QVERIFY(action(session, [&] {
        Table& players = session.players();
        const int row = rowOfPlayer(session, Player);
        // The new sex and grade are written first: the withdrawal gets no such arguments and has
        // to judge the events by what the player's row holds.
        players.set(row, PD::PlayersSex, sex);
        players.set(row, PD::PlayersGrade, grade);
        EventEntries::withdrawFromEventsNoLongerAllowed(players, session.entryFees(),
                                                        fx->eventCount, row);
    }));
    QCOMPARE(storedSlots(*fx, Player), after);
    checkPartnerships(*fx, doublesAfter, mixedAfter);
    checkFees(*fx, fee);
    checkBystanders(*fx);
}

// Deleting player 1, partnered with 3 in doubles and 4 in mixed, and named
// one-sidedly by 7 as his doubles partner: the partners are released, nobody
// names him afterwards, his namesake stays.
void TestEventEntries::deletePlayerWithPartners() {
    auto fx = entrants({3, 5, 1, 0, 0, 0}, true, true);
    Session& session = fx->session;
    // Player 1 names Baker and not player 7, so following player 1's own partner fields would miss
    // this record. The deletion has to look for everyone who names him.
    addPlayers(session, {entrant(7, "Vane", "Vi", "", 0, "Multiple", {3}, Player)});
    Table& players = session.players();
    const int row = rowOfPlayer(session, Player);
    const int count = players.rowCount();
    // Starts at -1, which is no row, so the comparison below fails if the call never ran.
    int deleted = -1;
    QVERIFY(action(
        session, [&] { deleted = EventEntries::deletePlayer(players, session.entryFees(), row); }));
    QCOMPARE(deleted, row);
    QCOMPARE(players.rowCount(), count - 1);
    // From here the old row number must not be used for player 1, whose row is gone; players are
    // looked up by number again.
    QCOMPARE(rowOfPlayer(session, Player), -1);
    // An invalid value means that the file has no record for this number, which an empty cell
    // would not show.
    QVERIFY(!storedPlayerCell(fx->dbPath(), Player, PD::PlayerNumber).isValid());
    QCOMPARE(storedPartners(fx->dbPath(), Baker), noPartner);
    QCOMPARE(storedPlayerCell(fx->dbPath(), Cole, PD::MixedPartner).toInt(), 0);
    QCOMPARE(storedPartners(fx->dbPath(), 7), noPartner);
    checkBystanders(*fx);
    QVERIFY(rowOfPlayer(session, Namesake) >= 0);
}

// A failure on the player's own record undoes the partner's release already
// written: the withdrawal happens on both records or on neither.
void TestEventEntries::withdrawalIsAllOrNothing() {
    auto fx = entrants({3}, true, false);
    Session& session = fx->session;
    // Set after entrants(), which has to store the partnership first. From then on a change of
    // DoublesPartner on player 1's record fails, while Baker's record can still be written.
    refuseChanges(session, Player, QStringLiteral("DoublesPartner"));
    const QString error = actionError(session, [&] {
        EventEntries::changeSlot(session.players(), session.entryFees(), fx->eventCount,
                                 rowOfPlayer(session, Player), 0, 0);
    });
    // An empty text would mean that the withdrawal went through and the refusal never took effect,
    // and the checks below would prove nothing.
    QVERIFY(!error.isEmpty());
    QCOMPARE(storedSlots(*fx, Player), (QList<int>{3, 0, 0, 0, 0, 0}));
    checkPartnerships(*fx, true, false);
    // The table in memory must be back as well as the file, or the session would go on showing a
    // partner as released who is not.
    QCOMPARE(session.players().toInt(rowOfPlayer(session, Baker), PD::DoublesPartner), int(Player));
}

// Supplies main(), which makes the application object and runs the private slots in the order they
// are declared. The class with Q_OBJECT stands in this source file, so the moc include after it
// must stay.
QTEST_MAIN(TestEventEntries)
#include "tst_evententries.moc"
