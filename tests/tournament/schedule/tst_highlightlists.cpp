/*
 * Checks what HighlightLists offers for a choice of events: the highlight list, the print choice,
 * the list of players in several events, and the player counts. Every test fills a fresh fixture
 * with the same three events, adds its own players, and then calls build(), which turns the chosen
 * event numbers into flags, derives the event table from them and makes the lists. The players
 * have to be stored before build() is called, because the lists are made from the players table at
 * that moment. Results are compared as short texts or as player numbers.
 */
#include "support/TournamentSupport.h"
#include "tournament/schedule/HighlightLists.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using Item = HighlightLists::Item;

namespace {

// Keeps the choice of events next to the lists made from it, so that a test can ask countPlayers()
// about exactly the same choice.
struct Built {
    HighlightLists::Lists lists;
    // Event e has its flag at index e - 1, and all flags start false, so an empty choice needs no
    // further setting.
    std::array<bool, 61> selected{};
};

// Event 1 knock-out men's singles, 2 round-robin women's singles (sheets 1,
// 2 and 4 in use), 3 knock-out mixed doubles.
void threeEvents(TournamentFixture& fx) {
    defineEvents(fx, {{1, "Mens", 0, 1}, {2, "Womens RR", 1, 0}, {3, "Mixed", 4, 1}});
    // Sheet 3 gets no players, and its used mark is emptied just below. The lists must therefore
    // skip it without renumbering sheet 4.
    makeRoundRobinSheets(fx.session, 2, {{{1}, {2}, {3}}, {{4}, {5}, {6}}, {}, {{7}, {8}, {9}}}, 9);
    fx.session.events().set(Rows::rrSheetRow(2, 3), EV::RrSheetUsed, QStringLiteral(""));
}

// Runs the chosen events through both stages. Event numbers start at 1: a 0 in the list would give
// index -1, which as a size_t lies far outside the array.
Built build(TournamentFixture& fx, const std::vector<int>& chosen) {
    Built b;
    SchedulingList::Inputs in;
    in.eventCount = fx.eventCount;
    for (int e : chosen)
        b.selected[static_cast<size_t>(e - 1)] = true;
    // The event table and the lists must be given the same flags, otherwise the table would
    // describe other events than the ones listed.
    in.selected = b.selected;
    const auto table = SchedulingList::eventTable(fx.session, in);
    b.lists = HighlightLists::build(fx.session.players(), fx.eventCount, b.selected, table);
    return b;
}

// Joins the two parts of an item as "first|second", for example "Brown|B". An item with an empty
// second part gives the first alone, so "All Events" has no bar.
QStringList texts(const std::vector<Item>& items) {
    QStringList out;
    for (const Item& i : items)
        out << (i.second.isEmpty() ? i.first : i.first + QLatin1Char('|') + i.second);
    return out;
}

// Leaves out event and sheet items and keeps the order of the rest, so a test can check the
// players by number even where names are equal.
std::vector<int> playersOf(const std::vector<Item>& items) {
    std::vector<int> out;
    for (const Item& i : items)
        if (i.kind == Item::Player)
            out.push_back(i.player);
    return out;
}

} // namespace

// The highlight lists, the print choice and the count of players: what
// each item names, their order, and the players in several chosen events.
class TestHighlightLists : public QObject {
    Q_OBJECT
private slots:
    void nothingChosenLeavesTheFixedItems();
    void eventsThenSheetsThenPlayers();
    void namesakesListedByTheirOwnNumbers();
    void playersInSeveralEvents();
    void anEventInTwoSlotsCountsOnce_data();
    void anEventInTwoSlotsCountsOnce();
    void playerCounts();
};

// Adams is entered in event 1, but with no event chosen he is neither listed nor counted. Only the
// fixed entries at the head of each list remain.
void TestHighlightLists::nothingChosenLeavesTheFixedItems() {
    TournamentFixture fx;
    threeEvents(fx);
    addPlayers(fx.session, {entrant(1, "Adams", "Al", "", 0, "Open", {1})});
    const Built b = build(fx, {});
    QCOMPARE(texts(HighlightLists::highlightList(b.lists)),
             (QStringList{"No Highlight", "All Events"}));
    QCOMPARE(texts(HighlightLists::printList(b.lists)),
             (QStringList{"All Matches", "All Players"}));
    QCOMPARE(texts(HighlightLists::multiEventList(b.lists)), (QStringList{"No Highlight"}));
    const auto counts = HighlightLists::countPlayers(fx.session.players(), b.selected);
    QCOMPARE(counts.all, 0);
}

// Players follow by name and not by number: Brown (2) comes before Young (1). Cole is missing
// because his only event, 3, is not chosen.
void TestHighlightLists::eventsThenSheetsThenPlayers() {
    TournamentFixture fx;
    threeEvents(fx);
    addPlayers(fx.session, {entrant(1, "Young", "Yan", "", 0, "Open", {1}),
                            entrant(2, "Brown", "", "B", 1, "Open", {2}),
                            entrant(3, "Cole", "Cy", "", 0, "Open", {3})});
    const Built b = build(fx, {1, 2});
    QCOMPARE(texts(HighlightLists::highlightList(b.lists)),
             (QStringList{"No Highlight", "All Events", "Event No.  01", "Event No.  02",
                          "Event No.  02|Sheet 1", "Event No.  02|Sheet 2", "Event No.  02|Sheet 4",
                          "Brown|B", "Young|Yan"}));
    // The stored items do not contain the two fixed entries, so an index here is two lower than in
    // the text list: "Sheet 4" is text 6 but item 4, and Brown is text 7 but item 5.
    const auto& items = b.lists.items;
    QCOMPARE(items[0].kind, Item::Event);
    QCOMPARE(items[0].event, 1);
    QCOMPARE(items[4].kind, Item::Sheet);
    QCOMPARE(items[4].event, 2);
    QCOMPARE(items[4].sheet, 4);
    QCOMPARE(items[5].kind, Item::Player);
    QCOMPARE(items[5].player, 2);
    // The print list has its own two fixed entries before the first event. Only the start is
    // compared here.
    QCOMPARE(texts(HighlightLists::printList(b.lists)).mid(0, 3),
             (QStringList{"All Matches", "All Players", "Event No.  01"}));
}

// Two entrants share the name John Smith, so an item has to carry its own player number. Looking
// the number up again by name could give 7 for both.
void TestHighlightLists::namesakesListedByTheirOwnNumbers() {
    TournamentFixture fx;
    threeEvents(fx);
    addPlayers(fx.session, {entrant(7, "Smith", "John", "", 0, "Open", {1}),
                            entrant(1004, "Smith", "John", "", 0, "Open", {1, 3})});
    const Built b = build(fx, {1, 3});
    std::vector<int> listed = playersOf(b.lists.items);
    // Equal names leave the order of the two open, so the numbers are sorted before they are
    // compared.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (std::vector<int>{7, 1004}));
    // Only 1004 is entered in both chosen events; his namesake 7 must not be drawn in by the name.
    QCOMPARE(playersOf(b.lists.multiEventPlayers), (std::vector<int>{1004}));
}

void TestHighlightLists::playersInSeveralEvents() {
    TournamentFixture fx;
    threeEvents(fx);
    PlayerSpec finishedOne = entrant(1, "Finn", "Fay", "", 1, "Open", {2, 3});
    // The finished field goes by entry slot and not by event number: slot 1 holds event 2 here, so
    // event 3 is the only one she still plays.
    finishedOne.more.push_back({Rows::eventFinishedField(1), 1});
    addPlayers(fx.session, {finishedOne, entrant(2, "Gale", "Gus", "", 0, "Open", {1, 3}),
                            entrant(3, "Hart", "Hal", "", 0, "Open", {1, 3})});
    Built b = build(fx, {1, 2, 3});
    // One of her two entries is finished: listed, but not as in several.
    QCOMPARE(playersOf(b.lists.items), (std::vector<int>{1, 2, 3}));
    QCOMPARE(playersOf(b.lists.multiEventPlayers), (std::vector<int>{2, 3}));
    QCOMPARE(texts(HighlightLists::multiEventList(b.lists)),
             (QStringList{"No Highlight", "Gale|Gus", "Hart|Hal"}));
    // Event 3 not chosen: nobody is in two chosen events.
    b = build(fx, {1, 2});
    QVERIFY(b.lists.multiEventPlayers.empty());
}

void TestHighlightLists::anEventInTwoSlotsCountsOnce_data() {
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<int>("finishedSlot"); // 0 none
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("inSeveral");
    QTest::newRow("3 and 3") << QList<int>{3, 3} << 0 << true << false;
    QTest::newRow("3, 3 and 3") << QList<int>{3, 3, 3} << 0 << true << false;
    QTest::newRow("1, 3 and 3") << QList<int>{1, 3, 3} << 0 << true << true;
    QTest::newRow("3 and 1 and 3") << QList<int>{3, 1, 3} << 0 << true << true;
    // The draws mark an event finished in the first slot holding it.
    QTest::newRow("3 and 3, finished") << QList<int>{3, 3} << 1 << false << false;
    // Slot 1 holds event 3 and is finished, which ends event 3 although slot 2 holds it too. Event
    // 1 in slot 3 remains, so she is listed but not as in several.
    QTest::newRow("3, 3 and 1, finished in 3") << QList<int>{3, 3, 1} << 1 << true << false;
}

// A player whose slots hold one event twice is in that event once: listed
// once, among the players in several events only with another event, and
// out of it once the first slot holding it is finished.
void TestHighlightLists::anEventInTwoSlotsCountsOnce() {
    QFETCH(QList<int>, entered);
    QFETCH(int, finishedSlot);
    QFETCH(bool, listed);
    QFETCH(bool, inSeveral);
    TournamentFixture fx;
    threeEvents(fx);
    PlayerSpec twice = entrant(1, "Finn", "Fay", "", 1, "Open", entered);
    if (finishedSlot > 0)
        twice.more.push_back({Rows::eventFinishedField(finishedSlot), 1});
    // Gale is listed in every case, so the expected count is 2 with Finn and 1 without her, and a
    // list that came out empty would be noticed.
    addPlayers(fx.session, {twice, entrant(2, "Gale", "Gus", "", 0, "Open", {1})});
    const Built b = build(fx, {1, 2, 3});
    QCOMPARE(playersOf(b.lists.items), listed ? (std::vector<int>{1, 2}) : std::vector<int>{2});
    QCOMPARE(playersOf(b.lists.multiEventPlayers),
             inSeveral ? std::vector<int>{1} : std::vector<int>{});
    QCOMPARE(HighlightLists::countPlayers(fx.session.players(), b.selected).all, listed ? 2 : 1);
}

// Of five players two count: Finn through event 2 and Gale through event 1. Hart is only in event
// 3, which is not chosen, Ives has finished her only event, and the entry without a surname is
// left out even though its event is chosen.
void TestHighlightLists::playerCounts() {
    TournamentFixture fx;
    threeEvents(fx);
    PlayerSpec finished = entrant(4, "Ives", "Ida", "", 1, "Open", {2});
    finished.more.push_back({Rows::eventFinishedField(1), 1});
    PlayerSpec noSurname = entrant(5, "", "Nobody", "", 0, "Open", {1});
    addPlayers(fx.session, {entrant(1, "Finn", "Fay", "", 1, "Open", {2, 3}),
                            entrant(2, "Gale", "Gus", "", 0, "Open", {1, 3}),
                            entrant(3, "Hart", "Hal", "", 0, "Open", {3}), finished, noSurname});
    const Built b = build(fx, {1, 2});
    const auto c = HighlightLists::countPlayers(fx.session.players(), b.selected);
    QCOMPARE(c.men, 1);
    QCOMPARE(c.women, 1);
    QCOMPARE(c.all, 2);
}

// Runs the tests without a GUI application. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHighlightLists)
#include "tst_highlightlists.moc"
