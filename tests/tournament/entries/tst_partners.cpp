/*
 * Runs the Partners functions on small made-up tournaments and checks who is offered as a partner,
 * what the partner box shows and what a choice or a dissolution leaves on the records. Tests of
 * candidates and boxes read one set of players built once in initTestCase; tests that write build
 * their own tournament for each data row, so no row sees another's changes. Writes go through
 * action() or actionError(), and the outcome is then read from the database file by player number
 * rather than from the tables in memory. Slots count from 0 in the order of a player's entries,
 * while events go by their numbers.
 */
#include "support/TournamentSupport.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"

#include <QTest>

using namespace TestSupport;
using Partners::Item;
using Partners::Kind;
using Partners::Link;

// Lets Link be the type of a test data column, as oneSidedAndBrokenBoxes_data uses it.
Q_DECLARE_METATYPE(Partners::Link)

// Partner candidates, the partner boxes, choosing, changing and dissolving a
// partnership, checked on both records in the file; one-sided and broken
// partnerships; namesakes.
class TestPartners : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls these two by name, once before the first test and once after the last. The
    // other slots run in the order of declaration.
    void initTestCase();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row. The two names must be kept in step, or the test runs without its data.
    void candidates_data();
    void candidates();
    void candidateTexts();

    void partnerBox_data();
    void partnerBox();
    void dropDownRows_data();
    void dropDownRows();

    void oneSidedAndBrokenBoxes_data();
    void oneSidedAndBrokenBoxes();
    void oneSidedAndBrokenChoices_data();
    void oneSidedAndBrokenChoices();
    void dissolveLeavesOthersBound_data();
    void dissolveLeavesOthersBound();
    void aPartnerNotEnteredInTheSlotsEventIsNoneThere();

    void choose_data();
    void choose();
    void chooseToBeEnteredWritesNothing();
    void chooseRefused_data();
    void chooseRefused();
    void changeAndRemovePartner_data();
    void changeAndRemovePartner();
    void chooseIsAllOrNothing();

private:
    // Players of the candidate and box tests; see initTestCase.
    std::unique_ptr<TournamentFixture> shared_;
};

namespace {

// The values are the event numbers that entries hold and that messages quote, as in "event 2".
// Data rows wrap them in int() because a value must have exactly the type of its column.
enum Event { MensSingles = 1, MensDoubles = 2, WomensDoubles = 3, Mixed = 4, MensDoublesOpen = 5 };

// The last value of each event is its category, which decides whether it takes partners and of
// which sexes. Two events have category 2, so that a player can be in two men's doubles events
// while his record has room for one doubles partner.
void defineTheEvents(Session& session) {
    defineEvents(session, {{MensSingles, "Mens Singles", 0},
                           {MensDoubles, "Mens Doubles", 2},
                           {WomensDoubles, "Womens Doubles", 3},
                           {Mixed, "Mixed Doubles", 4},
                           {MensDoublesOpen, "Mens Doubles Open", 2}});
}

// Keeps the order of the items, so a comparison checks order as well as membership. The "To Be
// Entered" item comes out as 0.
QList<int> numbersOf(const std::vector<Item>& items) {
    QList<int> out;
    for (const Item& i : items)
        out << i.number;
    return out;
}

} // namespace

// The shared players (number: name, sex, grade, entries, partners):
//  1 Adams Al (man, Multiple; men's doubles, mixed)
//  2 Adams Al (man, Multiple; men's doubles) the namesake of 1
//  3 Baker Bo (man, A; men's doubles twice)
//  4 Carr -/C (man, Multiple; men's doubles)
//  5 Dale Dan (man, B; men's doubles)
//  6 Eden Ed and 7 Ford Fi (men, Multiple; men's doubles, partners)
//  8 Gray Gus (man, Multiple; men's doubles open)
//  9 Hale Hana (woman, Multiple; men's doubles by mistake, mixed)
// 10 Ives Ida (woman, Multiple; mixed and women's doubles, mixed partner 11)
// 11 Jory Jim (man, Multiple; mixed, partner 10)
// 12 Kent Kay (woman, A; mixed, women's doubles)
// 13 Lowe Lee (man, Multiple; mixed)
// 14 Moss Mia (woman, B; women's doubles)
// 15 Nash Nat (woman, Multiple; women's doubles, doubles partner 99 that nobody holds)
// 16 Orr Oz (man, A; men's doubles)
// 17 Pike Pat (man, Multiple; men's singles)
void TestPartners::initTestCase() {
    // One tournament serves all the rows of the candidate and box tests. A test that changes it
    // must put it back, since the tests after it count on these players.
    shared_ = std::make_unique<TournamentFixture>();
    Session& session = shared_->session;
    defineTheEvents(session);
    // After the number come surname, given name, initial, sex (0 man, 1 woman), grade and the
    // entries, then the doubles partner and the mixed partner. The order of the entries gives the
    // slots: player 1 has men's doubles in slot 0 and mixed in slot 1. A partner left out is none,
    // so player 10 needs the 0 before her mixed partner 11.
    addPlayers(session,
               {entrant(1, "Adams", "Al", "", 0, "Multiple", {MensDoubles, Mixed}),
                entrant(2, "Adams", "Al", "", 0, "Multiple", {MensDoubles}),
                entrant(3, "Baker", "Bo", "", 0, "A", {MensDoubles, MensDoubles}),
                entrant(4, "Carr", "", "C", 0, "Multiple", {MensDoubles}),
                entrant(5, "Dale", "Dan", "", 0, "B", {MensDoubles}),
                entrant(6, "Eden", "Ed", "", 0, "Multiple", {MensDoubles}, 7),
                entrant(7, "Ford", "Fi", "", 0, "Multiple", {MensDoubles}, 6),
                entrant(8, "Gray", "Gus", "", 0, "Multiple", {MensDoublesOpen}),
                entrant(9, "Hale", "Hana", "", 1, "Multiple", {MensDoubles, Mixed}),
                entrant(10, "Ives", "Ida", "", 1, "Multiple", {Mixed, WomensDoubles}, 0, 11),
                entrant(11, "Jory", "Jim", "", 0, "Multiple", {Mixed}, 0, 10),
                entrant(12, "Kent", "Kay", "", 1, "A", {Mixed, WomensDoubles}),
                entrant(13, "Lowe", "Lee", "", 0, "Multiple", {Mixed}),
                entrant(14, "Moss", "Mia", "", 1, "B", {WomensDoubles}),
                entrant(15, "Nash", "Nat", "", 1, "Multiple", {WomensDoubles}, 99),
                entrant(16, "Orr", "Oz", "", 0, "A", {MensDoubles}),
                entrant(17, "Pike", "Pat", "", 0, "Multiple", {MensSingles})});
}

void TestPartners::cleanupTestCase() {
    shared_.reset();
}

// ---------------------------------------------------------------------------
// Candidates

void TestPartners::candidates_data() {
    // "shown" is the number of the player who seeks a partner; "event" is an event number, not a
    // slot.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("event");
    QTest::addColumn<QList<int>>("expected");

    // Nine players hold event 2: 1 to 7, 9 and 16. Out go 1 himself, 6 and 7 who have each other,
    // and 9, a woman. Player 3 is entered twice but listed once.
    QTest::newRow("men's doubles, a man of grade Multiple")
        << 1 << int(MensDoubles) << QList<int>{2, 3, 4, 5, 16};
    // Grade A goes with A or Multiple, so 5 of grade B drops out. The player's own second entry
    // does not make him his own candidate.
    QTest::newRow("men's doubles, a man of grade A")
        << 3 << int(MensDoubles) << QList<int>{1, 2, 4, 16};
    // Grade B leaves the men of grade Multiple; 3 and 16 are of grade A.
    QTest::newRow("men's doubles, a man of grade B")
        << 5 << int(MensDoubles) << QList<int>{1, 2, 4};
    // Of the women in the event, 10 is left out because she has mixed partner 11.
    QTest::newRow("mixed, a man is offered women") << 1 << int(Mixed) << QList<int>{9, 12};
    QTest::newRow("mixed, a woman of grade A is offered men")
        << 12 << int(Mixed) << QList<int>{1, 13};
    // A partner of the other kind is no bar: 10 has a mixed partner and is still offered for
    // doubles. Player 15 is not offered, since her record holds doubles partner 99, even though
    // nobody has that number. Player 12 fails on grade, A against B.
    QTest::newRow("women's doubles, a woman of grade B")
        << 14 << int(WomensDoubles) << QList<int>{10};
    QTest::newRow("women's doubles, a woman of grade A")
        << 12 << int(WomensDoubles) << QList<int>{10};
    // An empty list is the proper answer here and in the next two rows: no other entrant, an event
    // without partners, and event number 0.
    QTest::newRow("an event nobody else entered") << 8 << int(MensDoublesOpen) << QList<int>{};
    QTest::newRow("singles takes no partner") << 17 << int(MensSingles) << QList<int>{};
    QTest::newRow("no event") << 1 << 0 << QList<int>{};
}

void TestPartners::candidates() {
    QFETCH(int, shown);
    QFETCH(int, event);
    QFETCH(QList<int>, expected);
    Session& session = shared_->session;
    // Partners works on table rows, so the player's number is turned into a row first.
    const std::vector<Item> items =
        Partners::candidates(session.players(), session.entryFees(), rowOfPlayer(session, shown),
                             event, NamesakeMarks(session.players()));
    QCOMPARE(numbersOf(items), expected);
}

// A candidate is listed as surname, TAB, given name, or the initial when the
// given name is empty; namesakes are told apart by their numbers, and show
// them beside the name since neither has a club.
void TestPartners::candidateTexts() {
    Session& session = shared_->session;
    const std::vector<Item> items =
        Partners::candidates(session.players(), session.entryFees(), rowOfPlayer(session, 16),
                             MensDoubles, NamesakeMarks(session.players()));
    // Player 16 is of grade A, so 5 of grade B is missing here. Baker has no namesake and carries
    // no mark; Carr has no given name and shows the initial C.
    const std::vector<Item> expected = {
        {1, "Adams\tAl (No. 1)"}, {2, "Adams\tAl (No. 2)"}, {3, "Baker\tBo"}, {4, "Carr\tC"}};
    QCOMPARE(items, expected);
    // Of different clubs, the club tells them apart.
    Table& t = session.players();
    // Writes to the shared players, so both clubs are put back further down.
    t.set(rowOfPlayer(session, 1), PD::ClubBelongsTo, QStringLiteral("Riverside"));
    t.set(rowOfPlayer(session, 2), PD::ClubBelongsTo, QStringLiteral("Hilltop"));
    const std::vector<Item> clubs =
        Partners::candidates(session.players(), session.entryFees(), rowOfPlayer(session, 16),
                             MensDoubles, NamesakeMarks(session.players()));
    // The clubs are put back before anything is compared. A failing QCOMPARE returns from the
    // function at once, and the shared players would otherwise keep their clubs for the tests that
    // follow.
    t.set(rowOfPlayer(session, 1), PD::ClubBelongsTo, QStringLiteral("--------"));
    t.set(rowOfPlayer(session, 2), PD::ClubBelongsTo, QStringLiteral("--------"));
    // The outer parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as one between the macro's arguments.
    QCOMPARE(clubs[0], (Item{1, "Adams\tAl (Riverside)"}));
    QCOMPARE(clubs[1], (Item{2, "Adams\tAl (Hilltop)"}));
    // A namesake who is not a candidate still shares the name: the other
    // keeps his mark.
    const std::vector<Item> alone =
        Partners::candidates(session.players(), session.entryFees(), rowOfPlayer(session, 2),
                             MensDoubles, NamesakeMarks(session.players()));
    // Player 2 is the one seeking here, so he is not in the list himself. With the clubs gone
    // again, the mark is back to the number.
    QCOMPARE(alone[0], (Item{1, "Adams\tAl (No. 1)"}));
}

// ---------------------------------------------------------------------------
// Partner boxes

void TestPartners::partnerBox_data() {
    // "slot" is the place of the entry in the player's list, from 0. "rows" is the height of the
    // drop-down list, which can be less than the number of items.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");

    // The candidates follow the "To Be Entered" item, which has number 0. That makes six items,
    // and the drop-down stops at five rows.
    QTest::newRow("doubles without a partner")
        << 1 << 0 << true << QList<int>{0, 2, 3, 4, 5, 16} << "To Be Entered" << 5;
    QTest::newRow("mixed without a partner")
        << 1 << 1 << true << QList<int>{0, 9, 12} << "To Be Entered" << 3;
    // Once there is a partner, he is the single item, without a 0 before him. The box text puts
    // the given name first, with three spaces between, unlike the surname, TAB, given name of a
    // list item.
    QTest::newRow("doubles with a partner") << 6 << 0 << true << QList<int>{7} << "Fi   Ford" << 1;
    QTest::newRow("mixed with a partner") << 10 << 0 << true << QList<int>{11} << "Jim   Jory" << 1;
    // Both entries of player 3 are for event 2, so slot 1 offers the same men as slot 0 would.
    QTest::newRow("the second slot of the same doubles event")
        << 3 << 1 << true << QList<int>{0, 1, 2, 4, 16} << "To Be Entered" << 5;
    // For her own box a number nobody holds counts as no partner, so she gets the full choice.
    // Being of grade Multiple, she is offered grades A and B alike.
    QTest::newRow("a doubles partner nobody holds")
        << 15 << 0 << true << QList<int>{0, 10, 12, 14} << "To Be Entered" << 4;
    // The box stays visible with "To Be Entered" alone; it is hidden for an entry that takes no
    // partner, as in the next two rows.
    QTest::newRow("no candidate") << 8 << 0 << true << QList<int>{0} << "To Be Entered" << 1;
    QTest::newRow("singles") << 17 << 0 << false << QList<int>{} << "" << 1;
    QTest::newRow("an empty slot") << 17 << 1 << false << QList<int>{} << "" << 1;
}

void TestPartners::partnerBox() {
    QFETCH(int, shown);
    QFETCH(int, slot);
    QFETCH(bool, visible);
    QFETCH(QList<int>, items);
    QFETCH(QString, text);
    QFETCH(int, rows);
    Session& session = shared_->session;
    const Partners::PartnerBox box =
        Partners::partnerBox(session.players(), session.entryFees(), rowOfPlayer(session, shown),
                             slot, NamesakeMarks(session.players()));
    QCOMPARE(box.visible, visible);
    QCOMPARE(numbersOf(box.items), items);
    QCOMPARE(box.text, text);
    QCOMPARE(box.dropDownRows, rows);
    // A hidden box has no items, so emptiness is tested before the first item is read. A box with
    // a partner starts with that partner's number and skips the check.
    if (!box.items.empty() && box.items[0].number == 0)
        QCOMPARE(box.items[0].text, Partners::NoPartner);
}

// The height follows the number of items but is held between 1 and 5: 0 items give 1 row, 8 items
// give 5.
void TestPartners::dropDownRows_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("eight") << 8 << 5;
}

void TestPartners::dropDownRows() {
    QFETCH(int, items);
    QFETCH(int, rows);
    QCOMPARE(Partners::dropDownRows(items), rows);
}

// ---------------------------------------------------------------------------
// One-sided and broken partnerships (all in men's doubles):
// 1 Abel names 2 Best, who is partnered with 5 Egan (and 5 with 2);
// 6 Fox names 7 Gale, who names nobody; 3 Cole names 99, whom nobody holds;
// 4 Drew and 8 Hunt are free.
namespace {
// Built anew for each data row, because the choosing and dissolving tests write to it. The doubles
// partners of players 1 to 8 start as 2, 5, 99, 0, 2, 7, 0, 0; each "doublesAfter" list below is
// best read against these.
std::unique_ptr<TournamentFixture> brokenPartnerships() {
    auto fx = std::make_unique<TournamentFixture>();
    defineTheEvents(fx->session);
    addPlayers(fx->session, {entrant(1, "Abel", "Art", "", 0, "Multiple", {MensDoubles}, 2),
                             entrant(2, "Best", "Bob", "", 0, "Multiple", {MensDoubles}, 5),
                             entrant(3, "Cole", "Cal", "", 0, "Multiple", {MensDoubles}, 99),
                             entrant(4, "Drew", "Dan", "", 0, "Multiple", {MensDoubles}),
                             entrant(5, "Egan", "Eli", "", 0, "Multiple", {MensDoubles}, 2),
                             entrant(6, "Fox", "Finn", "", 0, "Multiple", {MensDoubles}, 7),
                             entrant(7, "Gale", "Gil", "", 0, "Multiple", {MensDoubles}),
                             entrant(8, "Hunt", "Hal", "", 0, "Multiple", {MensDoubles})});
    return fx;
}
} // namespace

void TestPartners::oneSidedAndBrokenBoxes_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<Link>("link");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("text");

    // What the player's own record says decides his box: 2 is bound to 5, yet 1 still sees 2
    // alone. The link value is what tells this case from a mutual one.
    QTest::newRow("one-sided: its holder shows the partner it names")
        << 1 << Link::OneSided << QList<int>{2} << "Bob   Best";
    QTest::newRow("the one named shows its own partner")
        << 2 << Link::Mutual << QList<int>{5} << "Eli   Egan";
    // Player 6 names 7 but is not offered to him, because a record that holds any partner number
    // is not a free candidate.
    QTest::newRow("one named by a player it does not name: candidates without him")
        << 7 << Link::None << QList<int>{0, 4, 8} << "To Be Entered";
    // Player 7 is offered although 6 names him: his own record holds 0, and that is what makes him
    // free.
    QTest::newRow("broken: a number nobody holds counts as none")
        << 3 << Link::Missing << QList<int>{0, 4, 7, 8} << "To Be Entered";
    QTest::newRow("free") << 4 << Link::None << QList<int>{0, 7, 8} << "To Be Entered";
}

void TestPartners::oneSidedAndBrokenBoxes() {
    QFETCH(int, shown);
    QFETCH(Link, link);
    QFETCH(QList<int>, items);
    QFETCH(QString, text);
    auto fx = brokenPartnerships();
    Session& session = fx->session;
    const Partners::PartnerBox box =
        Partners::partnerBox(session.players(), session.entryFees(), rowOfPlayer(session, shown), 0,
                             NamesakeMarks(session.players()));
    QVERIFY(box.visible);
    QCOMPARE(box.link, link);
    QCOMPARE(numbersOf(box.items), items);
    QCOMPARE(box.text, text);
}

// An empty "refusal" means the choice is accepted. "numbers" lists the players to look up, and
// "doublesAfter" gives their doubles partners in the same order.
void TestPartners::oneSidedAndBrokenChoices_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("doublesAfter");

    const QList<int> everyone{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("broken: a choice replaces the number nobody holds")
        << 3 << 4 << "" << everyone << QList<int>{2, 5, 4, 3, 2, 7, 0, 0};
    // Player 7 goes from 0 to 6, while 6 keeps the 7 he had.
    QTest::newRow("one-sided: choosing the one named makes it mutual")
        << 6 << 7 << "" << everyone << QList<int>{2, 5, 99, 0, 2, 7, 6, 0};
    // That 1 already names 2 gives him no claim, since 2 and 5 name each other. The list equals
    // the starting one, so nothing was written.
    QTest::newRow("one-sided toward a bound player: refused")
        << 1 << 2 << "Bob Best already has a doubles partner." << everyone
        << QList<int>{2, 5, 99, 0, 2, 7, 0, 0};
    // Player 2 is left alone because his record names 5, not 1. Releasing him as the old partner
    // would break his partnership with 5.
    QTest::newRow("one-sided: choosing another releases only the holder")
        << 1 << 8 << "" << everyone << QList<int>{8, 5, 99, 0, 2, 7, 0, 1};
}

void TestPartners::oneSidedAndBrokenChoices() {
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(QString, refusal);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, doublesAfter);
    auto fx = brokenPartnerships();
    Session& session = fx->session;
    std::optional<Notice> notice;
    // A refusal comes back as a Notice and is not an error, so action() succeeds in the refused
    // row too.
    QVERIFY(action(session, [&] {
        notice = Partners::choosePartner(session.players(), session.entryFees(),
                                         rowOfPlayer(session, shown), 0, chosen);
    }));
    QCOMPARE(notice ? notice->text : QString(), refusal);
    // All eight players are checked, not just the two concerned, so a stray write to a bystander
    // shows up.
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(storedPlayerCell(fx->dbPath(), numbers[i], PD::DoublesPartner).toInt(),
                 doublesAfter[i]);
}

void TestPartners::dissolveLeavesOthersBound_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("doublesAfter");

    // The other record is cleared only if it names the holder in return. Player 2 names 5, so he
    // keeps him.
    QTest::newRow("one-sided toward a bound player: the holder alone")
        << 1 << QList<int>{0, 5, 99, 0, 2, 7, 0, 0};
    QTest::newRow("broken: the holder alone") << 3 << QList<int>{2, 5, 0, 0, 2, 7, 0, 0};
    // Players 5 and 2 both go to 0. Player 1 still holds 2 afterwards: dissolving does not look
    // for others who name one of the pair.
    QTest::newRow("mutual: both") << 5 << QList<int>{2, 0, 99, 0, 0, 7, 0, 0};
    QTest::newRow("one-sided toward a free player: the holder alone")
        << 6 << QList<int>{2, 5, 99, 0, 2, 0, 0, 0};
    // With no partner there is nothing to release, and the list stays as it started.
    QTest::newRow("none: the holder's own record again")
        << 4 << QList<int>{2, 5, 99, 0, 2, 7, 0, 0};
}

void TestPartners::dissolveLeavesOthersBound() {
    QFETCH(int, shown);
    QFETCH(QList<int>, doublesAfter);
    auto fx = brokenPartnerships();
    Session& session = fx->session;
    QVERIFY(action(session, [&] {
        // A partnership is ended by kind, not by slot or event, since one doubles partner serves
        // for all of a player's doubles events.
        Partners::dissolve(session.players(), rowOfPlayer(session, shown), Kind::Doubles);
    }));
    for (int number = 1; number <= 8; ++number)
        QCOMPARE(storedPlayerCell(fx->dbPath(), number, PD::DoublesPartner).toInt(),
                 doublesAfter[number - 1]);
    // The dissolved records say "no partner" in the names too.
    const PartnerFields none;
    // A default PartnerFields stands for a record without partners, so this also covers the names
    // and the mixed partner.
    QCOMPARE(storedPartners(fx->dbPath(), shown), none);
}

// ---------------------------------------------------------------------------
// Choosing, changing and removing

// Players of the choosing tests:
// 1 Adams Al (man; men's doubles, mixed, men's singles), 2 Adams Al (his
// namesake, man; the same events), 3 Baker Bo/B (man; men's doubles),
// 4 Cole -/C (woman; mixed), 5 Drew Dan (man, grade B; men's doubles),
// 6 Eve Ann (woman; men's doubles by mistake), 7 Frey Fay (woman; mixed,
// mixed partner 2), 8 Gray Gus (man; men's doubles open).
namespace {
// Player 1 does the choosing, with men's doubles in slot 0, mixed in slot 1, singles in slot 2 and
// nothing in slot 3. His grade can be set because Multiple goes with every grade here; a refusal
// over grades needs him to be of grade A against Drew's B.
std::unique_ptr<TournamentFixture> choosingPlayers(const QString& gradeOfFirst = "Multiple") {
    auto fx = std::make_unique<TournamentFixture>();
    defineTheEvents(fx->session);
    addPlayers(
        fx->session,
        {entrant(1, "Adams", "Al", "X", 0, gradeOfFirst, {MensDoubles, Mixed, MensSingles}),
         entrant(2, "Adams", "Al", "X", 0, "Multiple", {MensDoubles, Mixed, MensSingles}, 0, 7),
         entrant(3, "Baker", "Bo", "B", 0, "Multiple", {MensDoubles}),
         entrant(4, "Cole", "", "C", 1, "Multiple", {Mixed}),
         entrant(5, "Drew", "Dan", "", 0, "B", {MensDoubles}),
         entrant(6, "Eve", "Ann", "", 1, "Multiple", {MensDoubles}),
         entrant(7, "Frey", "Fay", "", 1, "Multiple", {Mixed}, 0, 2),
         entrant(8, "Gray", "Gus", "", 0, "Multiple", {MensDoublesOpen})});
    return fx;
}
} // namespace

// Abel and Best name each other; Abel holds both men's doubles events, Best
// the first alone; Cole holds the second, Drew both, neither partnered.
void TestPartners::aPartnerNotEnteredInTheSlotsEventIsNoneThere() {
    TournamentFixture fx;
    defineTheEvents(fx.session);
    addPlayers(fx.session,
               {entrant(1, "Abel", "Art", "", 0, "Multiple", {MensDoubles, MensDoublesOpen}, 2),
                entrant(2, "Best", "Bob", "", 0, "Multiple", {MensDoubles}, 1),
                entrant(3, "Cole", "Cal", "", 0, "Multiple", {MensDoublesOpen}),
                entrant(4, "Drew", "Dan", "", 0, "Multiple", {MensDoubles, MensDoublesOpen})});
    Session& session = fx.session;
    const Table& players = session.players();
    const int abel = rowOfPlayer(session, 1);
    const NamesakeMarks marks(players);

    // The event both play: the partner alone.
    Partners::PartnerBox box = Partners::partnerBox(players, session.entryFees(), abel, 0, marks);
    // Slot 0 is event 2, which both have entered, so the link is judged as usual.
    QCOMPARE(box.link, Link::Mutual);
    QCOMPARE(box.text, QStringLiteral("Bob   Best"));
    QCOMPARE(numbersOf(box.items), QList<int>{2});
    // The event Best has not entered: no partner there, and the candidates.
    box = Partners::partnerBox(players, session.entryFees(), abel, 1, marks);
    // Abel's record still names Best, but for event 5 that does not fill the box: it offers Cole
    // and Drew, who hold that event and are free.
    QCOMPARE(box.link, Link::NotEntered);
    QCOMPARE(box.text, Partners::NoPartner);
    QCOMPARE(numbersOf(box.items), (QList<int>{0, 3, 4}));
    // The list can also be had without the box, and must be the same.
    QCOMPARE(numbersOf(Partners::partnerItems(players, session.entryFees(), abel, 1, marks)),
             (QList<int>{0, 3, 4}));
    // This call takes the event number 5, where the box took slot 1. The number of the stored
    // partner is still reported, but the row is -1, so a caller must check the link before using
    // the row.
    const Partners::Partnership p = Partners::partnershipIn(players, session.entryFees(), abel, 5);
    QCOMPARE(p.link, Link::NotEntered);
    QCOMPARE(p.number, 2);
    QCOMPARE(p.row, -1);

    // Choosing there ends the partnership of the first event: asked first.
    const std::optional<Notice> warning =
        Partners::choiceWarning(players, session.entryFees(), abel, 1, 3);
    // The warning is asked for separately, before the choice, and gets the tables as const. It
    // names event 2, where the partnership would be lost, not event 5, where the choice is made.
    QVERIFY(warning);
    QCOMPARE(warning->title, QStringLiteral("Warning"));
    QCOMPARE(warning->buttons, Notice::Buttons::OkCancel);
    QCOMPARE(warning->text.split(QLatin1Char('\n')),
             (QStringList{"Are you sure,", "Bob Best is this player's doubles partner in event 2.",
                          "A player has only one doubles partner, the same in every doubles "
                          "event,",
                          "so choosing Cal Cole ends the partnership with Bob Best in event 2."}));
    // Nothing to ask: "To Be Entered", the partner himself, a player without
    // a partner.
    QVERIFY(!Partners::choiceWarning(players, session.entryFees(), abel, 1, 0));
    // Slot 0 with player 2 repeats the partner Abel has, so nothing would be lost.
    QVERIFY(!Partners::choiceWarning(players, session.entryFees(), abel, 0, 2));
    QVERIFY(!Partners::choiceWarning(players, session.entryFees(), rowOfPlayer(session, 4), 1, 3));

    // Commas separate the numbers, except for an "and" before the last.
    QCOMPARE(Partners::eventsText({3, 5, 6}), QStringLiteral("events 3, 5 and 6"));

    // choosePartner does not ask: it carries out the change at once, so a caller has to show the
    // warning first. The inner QVERIFY returns from the lambda alone, though its failure still
    // counts against the test.
    QVERIFY(action(session, [&] {
        QVERIFY(!Partners::choosePartner(session.players(), session.entryFees(), abel, 1, 3));
    }));
    // The choice was made for event 5, yet it replaces the one doubles partner Abel has. Best is
    // released in full, names included, though he is not in event 5.
    QCOMPARE(storedPartners(fx.dbPath(), 1), (PartnerFields{3, "Cole", "Cal", "", 0}));
    QCOMPARE(storedPartners(fx.dbPath(), 3), (PartnerFields{1, "Abel", "Art", "", 0}));
    QCOMPARE(storedPartners(fx.dbPath(), 2), PartnerFields{});
}

// The fields of PartnerFields are the doubles partner's number, surname, given name and initial,
// then the mixed partner's number.
void TestPartners::choose_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<PartnerFields>("player");
    QTest::addColumn<PartnerFields>("partner");

    QTest::newRow("doubles: numbers and names on both records")
        << 0 << 3 << PartnerFields{3, "Baker", "Bo", "B", 0}
        << PartnerFields{1, "Adams", "Al", "X", 0};
    // The name fields belong to the doubles partner, so a mixed choice leaves them at "To Be
    // Entered" on both records.
    QTest::newRow("mixed: the numbers alone")
        << 1 << 4 << PartnerFields{0, "To Be Entered", "To Be Entered", "", 4}
        << PartnerFields{0, "To Be Entered", "To Be Entered", "", 1};
}

void TestPartners::choose() {
    QFETCH(int, slot);
    QFETCH(int, chosen);
    QFETCH(PartnerFields, player);
    QFETCH(PartnerFields, partner);
    auto fx = choosingPlayers();
    Session& session = fx->session;
    // Player 2 has the same surname, given name, initial and entries as player 1. A write that
    // found its record by name could land on him, which comparing with this copy would show.
    const PartnerFields namesake = storedPartners(fx->dbPath(), 2);
    std::optional<Notice> notice;
    QVERIFY(action(session, [&] {
        notice = Partners::choosePartner(session.players(), session.entryFees(),
                                         rowOfPlayer(session, 1), slot, chosen);
    }));
    QVERIFY(!notice);
    QCOMPARE(storedPartners(fx->dbPath(), 1), player);
    QCOMPARE(storedPartners(fx->dbPath(), chosen), partner);
    // The namesake of the player is not touched.
    QCOMPARE(storedPartners(fx->dbPath(), 2), namesake);
    // Both now show each other.
    const Partners::PartnerBox box =
        Partners::partnerBox(session.players(), session.entryFees(), rowOfPlayer(session, chosen),
                             0, NamesakeMarks(session.players()));
    // The partner's slot 0 is the event just chosen for in both rows: men's doubles for player 3,
    // mixed for player 4.
    QCOMPARE(box.link, Link::Mutual);
    QCOMPARE(numbersOf(box.items), QList<int>{1});
    // The partner shares his name with player 2: he carries his mark.
    QCOMPARE(box.text, QStringLiteral("Al   Adams (No. 1)"));
}

// "To Be Entered" stands for no player: choosing it writes nothing.
void TestPartners::chooseToBeEnteredWritesNothing() {
    auto fx = choosingPlayers();
    Session& session = fx->session;
    // Comparing the whole file catches a write to any record, not just to the partner fields.
    const QByteArray before = fileBytes(fx->dbPath());
    const std::optional<Notice> notice = Partners::choosePartner(
        session.players(), session.entryFees(), rowOfPlayer(session, 1), 0, 0);
    QVERIFY(!notice);
    QCOMPARE(fileBytes(fx->dbPath()), before);
}

void TestPartners::chooseRefused_data() {
    QTest::addColumn<QString>("gradeOfFirst");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("text");

    const QString multiple = QStringLiteral("Multiple");
    // A choice is checked against the tables as they are when it is made. The list it came from
    // may be out of date, which is why the texts say "no longer".
    QTest::newRow("the candidate is gone")
        << multiple << 0 << 77 << "The chosen partner is no longer in the database.";
    QTest::newRow("the candidate has a partner of that kind")
        << multiple << 1 << 7 << "Fay Frey already has a mixed doubles partner.";
    // Player 8 is in event 5, also men's doubles, but the slot is for event 2. The same kind is
    // not enough; it has to be the same event.
    QTest::newRow("the candidate is no longer in the event")
        << multiple << 0 << 8 << "Gus Gray is no longer entered in event 2.";
    // She is entered, free and of a fitting grade, so her sex alone is the reason.
    QTest::newRow("a woman in men's doubles")
        << multiple << 0 << 6 << "Ann Eve cannot partner this player in event 2.";
    QTest::newRow("grades that do not fit")
        << QStringLiteral("A") << 0 << 5 << "Dan Drew cannot partner this player in event 2.";
    QTest::newRow("the player himself")
        << multiple << 0 << 1 << "A player cannot be his or her own partner.";
    // Player 3 would be accepted in slot 0; here the slot itself is what is refused.
    QTest::newRow("a singles slot") << multiple << 2 << 3
                                    << "A partner can only be chosen for a doubles or mixed "
                                       "doubles event.";
    QTest::newRow("an empty slot") << multiple << 3 << 3
                                   << "A partner can only be chosen for a doubles or mixed "
                                      "doubles event.";
}

void TestPartners::chooseRefused() {
    QFETCH(QString, gradeOfFirst);
    QFETCH(int, slot);
    QFETCH(int, chosen);
    QFETCH(QString, text);
    auto fx = choosingPlayers(gradeOfFirst);
    Session& session = fx->session;
    // Taken before the choice, to show that a refusal leaves the file the same byte for byte, with
    // no half-written partnership.
    const QByteArray before = fileBytes(fx->dbPath());
    std::optional<Notice> notice;
    QVERIFY(action(session, [&] {
        notice = Partners::choosePartner(session.players(), session.entryFees(),
                                         rowOfPlayer(session, 1), slot, chosen);
    }));
    QVERIFY(notice);
    QCOMPARE(notice->title, QStringLiteral("Not Possible"));
    QCOMPARE(notice->text, text);
    // A refusal can just be acknowledged, unlike the warning of choiceWarning, which offers OK and
    // Cancel.
    QCOMPARE(notice->buttons, Notice::Buttons::Ok);
    QCOMPARE(fileBytes(fx->dbPath()), before);
}

// Player 1 has partner 3 in doubles; a new choice, the same choice again, or
// the partnership dissolved.
void TestPartners::changeAndRemovePartner_data() {
    QTest::addColumn<int>("chosen");              // -1: dissolve
    QTest::addColumn<QList<int>>("doublesAfter"); // of players 1, 3 and 5

    // From 3, 1, 0 for players 1, 3 and 5, the choice gives 5, 0, 1: the old partner is cleared as
    // well as the new one set.
    QTest::newRow("another partner: the old one is released") << 5 << QList<int>{5, 0, 1};
    // Player 3 already has a doubles partner, but it is player 1 himself, so this is not refused.
    QTest::newRow("the same partner again") << 3 << QList<int>{3, 1, 0};
    QTest::newRow("removed") << -1 << QList<int>{0, 0, 0};
}

void TestPartners::changeAndRemovePartner() {
    QFETCH(int, chosen);
    QFETCH(QList<int>, doublesAfter);
    auto fx = choosingPlayers();
    Session& session = fx->session;
    Table& players = session.players();
    QVERIFY(action(session, [&] {
        Partners::choosePartner(players, session.entryFees(), rowOfPlayer(session, 1), 0, 3);
    }));
    // The file with the first partnership in it, for the row that chooses the same partner again.
    const QByteArray paired = fileBytes(fx->dbPath());
    QVERIFY(action(session, [&] {
        if (chosen < 0)
            Partners::dissolve(players, rowOfPlayer(session, 1), Kind::Doubles);
        else
            QVERIFY(!Partners::choosePartner(players, session.entryFees(), rowOfPlayer(session, 1),
                                             0, chosen));
    }));
    const QList<int> numbers{1, 3, 5};
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(storedPlayerCell(fx->dbPath(), numbers[i], PD::DoublesPartner).toInt(),
                 doublesAfter[i]);
    const PartnerFields none;
    // The numbers were checked above; here the whole records are compared, so names left over from
    // the old partner would be noticed.
    if (chosen == 5) {
        QCOMPARE(storedPartners(fx->dbPath(), 3), none);
        QCOMPARE(storedPartners(fx->dbPath(), 1), (PartnerFields{5, "Drew", "Dan", "", 0}));
        QCOMPARE(storedPartners(fx->dbPath(), 5), (PartnerFields{1, "Adams", "Al", "X", 0}));
    } else if (chosen == 3) {
        QCOMPARE(fileBytes(fx->dbPath()), paired);
    } else {
        QCOMPARE(storedPartners(fx->dbPath(), 1), none);
        QCOMPARE(storedPartners(fx->dbPath(), 3), none);
    }
    // The namesake keeps his mixed partner through it all.
    QCOMPARE(storedPartners(fx->dbPath(), 2),
             (PartnerFields{0, "To Be Entered", "To Be Entered", "", 7}));
}

// A failure on the second record undoes the first: a partnership is written
// to both players or to neither.
void TestPartners::chooseIsAllOrNothing() {
    auto fx = choosingPlayers();
    Session& session = fx->session;
    // Makes a change to DoublesPartner fail, so that the choice breaks off partway.
    refuseChanges(session, 1, QStringLiteral("DoublesPartner"));
    const PartnerFields before1 = storedPartners(fx->dbPath(), 1);
    const PartnerFields before3 = storedPartners(fx->dbPath(), 3);
    const QString error = actionError(session, [&] {
        Partners::choosePartner(session.players(), session.entryFees(), rowOfPlayer(session, 1), 0,
                                3);
    });
    // Without this check the test would also pass if the choice had never met the failure and had
    // written nothing.
    QVERIFY(!error.isEmpty());
    QCOMPARE(storedPartners(fx->dbPath(), 1), before1);
    QCOMPARE(storedPartners(fx->dbPath(), 3), before3);
    // The tables in memory were read back and agree with the file.
    Table& players = session.players();
    // Player 3 must be free in memory too. If the tables kept the undone change, later calls would
    // take him as bound while the file says he is not.
    QCOMPARE(players.toInt(rowOfPlayer(session, 3), PD::DoublesPartner), 0);
    QCOMPARE(players.text(rowOfPlayer(session, 3), PD::PartnersSurnameName), Partners::NoPartner);
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included after it for
// the test to link.
QTEST_MAIN(TestPartners)
#include "tst_partners.moc"
