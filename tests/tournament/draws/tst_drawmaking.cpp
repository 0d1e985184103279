/*
 * Checks that an event's draw is made, remade and cleared from its entries with the right boxes,
 * counts and refusals. Each test builds a TournamentFixture with the same five events, enters
 * players, calls DrawMaking and reads the stored cells back. A knock-out box is found by the
 * block's top row plus a line from KoLineTables, and by a round's base field plus a field offset:
 * on 32 lines the first round has base 35 and the round that takes the byes 41. A draw that fails
 * inside action must leave the file byte for byte as it was.
 */
#include "platform/Database.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;

// Making and clearing an event's draw from its entries, as one action: the
// refusals before anything is written, knock-out and round-robin draws of
// singles and pairs, the old draw's calls cleared, the matches to play
// counted again, and a failure half-way leaving the file as it was.
class TestDrawMaking : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data to fill the rows for the slot of the same name, not as
    // a test of its own. A new pair of slots must keep that naming.
    void refusals_data();
    void refusals();
    void damagedLineTableIsRefusedBeforeAnythingIsWritten();
    void seededKnockoutOfTwentyFour();
    void aPairIsSeededByItsBetterMember();
    void repeatedSeedsAreNamedInTheQuestion();
    void aFileMadeBeforeKeepsItsLineTables();
    void mixedKnockoutPlacesEveryEnteredPlayerOnce();
    void doublesEntriesCountedAsPairsAndLonePlayers();
    void roundRobinOverThreeSheets();
    void remakingClearsTheOldDrawAndOnlyItsCalls();
    void clearingEmptiesBothBlocksAndRecounts();
    void finishedFlagResetAtTheFirstSlotOnly();
    void failureHalfWayLeavesTheFileAsItWas();
};

namespace {
// The numbers serve both as event numbers in the players' entries and as the key of each event's
// block of rows, so two events must not share one.
constexpr int KoSingles = 1, KoMixed = 2, RrSingles = 3, KoDoubles = 4, Other = 5;

// The last member of each definition is 0 for the event drawn as a round robin and 1 for those
// drawn as knock-outs. KoMixed and KoDoubles are the events whose entries can be pairs.
void events(TournamentFixture& fx) {
    defineEvents(fx.session, {{KoSingles, "Mens Singles", 0, 1},
                              {KoMixed, "Mixed Doubles", 4, 1},
                              {RrSingles, "Womens Singles", 1, 0},
                              {KoDoubles, "Mens Doubles", 2, 1},
                              {Other, "Other Singles", 0, 1}});
}

// n singles players entered in the event, numbered from `first`.
void singles(TournamentFixture& fx, int event, int n, int first = 1) {
    // The number in the name is padded to three digits so that name order equals number order:
    // Player002 comes before Player010. The round-robin test relies on this to work out who stands
    // where. Two calls in one test need ranges of numbers that do not overlap.
    std::vector<PlayerSpec> specs;
    for (int i = 0; i < n; ++i)
        specs.push_back(entrant(first + i,
                                QStringLiteral("Player%1").arg(first + i, 3, 10, QLatin1Char('0')),
                                "Pat", "", 0, "Multiple", {event}));
    // With n = 0, as in the "none" rows, there is nobody to add and the call is left out.
    if (!specs.empty())
        addPlayers(fx.session, specs);
}

// Sheets not named in the list keep size 0, so sizes({4, 4, 3}) uses the first three only. The
// list must be no longer than the array, since the index is not checked.
RrPlacement::SheetSizes sizes(std::initializer_list<int> list) {
    RrPlacement::SheetSizes s{};
    size_t i = 0;
    for (int n : list)
        s[i++] = n;
    return s;
}

// The third flag is false here, so the entries are not taken in name order. Tests that need to
// know the exact place of an entry pass true for it.
const EntryOrder::Options SeedsClubsRandom{true, true, false};

// Player numbers of the boxes of two knock-out rounds of an event.
std::map<int, int> numbersInBlock(Table& ev, int event, std::initializer_list<int> codes) {
    // Counts how often each player stands in the given rounds, as player or as partner. The codes
    // are those of the first round and of the next one, where entries with a bye stand. Before any
    // result is entered a correct draw gives each entered player a count of 1: a player left out
    // has no key, and one placed twice has 2. Numbers of 0 or less are empty boxes or missing
    // partners and are skipped.
    std::map<int, int> seen;
    for (int line = 0; line < 64; ++line)
        for (int code : codes) {
            const int base = Rows::koGroupBase(code);
            for (int f : {EV::KoPlayerNumber, EV::KoPartnerNumber}) {
                const int n = ev.toInt(Rows::koLineRow(event, line), base + f);
                if (n > 0)
                    ++seen[n];
            }
        }
    return seen;
}
} // namespace

// An empty title means that the draw is allowed. A knock-out takes 2 to 64 entries, while a round
// robin refuses 2. The number of entries is judged before the places on the sheets: 2 entries
// against 3 places give "Not Enough Entries", and 65 against 64 give "To Many Entries", not
// "Entries".
void TestDrawMaking::refusals_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("sheets");
    QTest::addColumn<QString>("title");
    QTest::newRow("knock-out, none") << KoSingles << 0 << QList<int>{} << "No Entries";
    QTest::newRow("knock-out, one") << KoSingles << 1 << QList<int>{} << "Not Enough Entries";
    QTest::newRow("knock-out, two") << KoSingles << 2 << QList<int>{} << "";
    QTest::newRow("knock-out, 64") << KoSingles << 64 << QList<int>{} << "";
    QTest::newRow("knock-out, 65") << KoSingles << 65 << QList<int>{} << "To Many Entries";
    QTest::newRow("round robin, none") << RrSingles << 0 << QList<int>{3} << "No Entries";
    QTest::newRow("round robin, two") << RrSingles << 2 << QList<int>{3} << "Not Enough Entries";
    QTest::newRow("round robin, 65")
        << RrSingles << 65 << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << "To Many Entries";
    QTest::newRow("round robin, fewer places") << RrSingles << 7 << QList<int>{4} << "Entries";
    QTest::newRow("round robin, more places") << RrSingles << 7 << QList<int>{4, 4} << "Entries";
    // Sheets may be skipped as long as the places add up: 0 + 4 + 0 + 3 = 7 entries.
    QTest::newRow("round robin, places equal") << RrSingles << 7 << QList<int>{0, 4, 0, 3} << "";
    QTest::newRow("round robin, 64") << RrSingles << 64 << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << "";
}

// An allowed draw is made at once and must then be found by hasDraw. For a refused one makeDraw is
// called all the same, to show that it holds to the refusal by itself when a caller has not asked
// first.
void TestDrawMaking::refusals() {
    QFETCH(int, event);
    QFETCH(int, entries);
    QFETCH(QList<int>, sheets);
    QFETCH(QString, title);
    TournamentFixture fx;
    events(fx);
    singles(fx, event, entries);
    // The knock-out rows give no sheets, so all sizes stay 0 for them.
    RrPlacement::SheetSizes s{};
    for (int i = 0; i < sheets.size(); ++i)
        s[static_cast<size_t>(i)] = sheets[i];
    const std::optional<DrawMaking::Refusal> r = DrawMaking::refusal(fx.session, event, s);
    // A null QString equals an empty one, so the rows with title "" pass when there is no refusal.
    QCOMPARE(r ? r->title : QString(), title);
    if (!r) {
        DrawMaking::makeDraw(fx.session, fx.random, event, SeedsClubsRandom, s);
        QVERIFY(DrawMaking::hasDraw(fx.session.entryFees(), fx.session.events(), event));
        return;
    }
    // The whole file is compared, which also catches a write to a table that this test never
    // reads.
    const QByteArray before = fileBytes(fx.dbPath());
    QVERIFY(!action(fx.session, [&] {
        DrawMaking::makeDraw(fx.session, fx.random, event, SeedsClubsRandom, s);
    }));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QVERIFY(!DrawMaking::hasDraw(fx.session.entryFees(), fx.session.events(), event));
    // The texts, as the set-up panel shows them.
    if (title == "To Many Entries")
        QCOMPARE(r->text, QStringLiteral("There are to many entries in this event.\r\nYou cannot "
                                         "have more than 64 entries per event"));
    // Only the two rows with unequal places get here, and the number of sheets tells them apart:
    // one sheet of 4 is too few for 7 entries, two of 4 are too many.
    if (title == "Entries")
        QVERIFY(r->text.startsWith(sheets.size() == 1 ? "Not enough entries have been placed"
                                                      : "Too many entries have been placed"));
}

void TestDrawMaking::damagedLineTableIsRefusedBeforeAnythingIsWritten() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 24);
    // Rows count from 0 and entries from 1, so emptying row 5 takes away the line of entry 6, as
    // the message says. With 24 entries the sheet of 32 lines is needed, and entry 6 is among
    // those to be placed.
    fx.session.entryFees().set(5, EF::KoLine32, QString());
    const QByteArray before = fileBytes(fx.dbPath());
    const std::optional<DrawMaking::Refusal> r = DrawMaking::refusal(fx.session, KoSingles, {});
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not Possible"));
    QCOMPARE(r->text, QStringLiteral("The knock-out line table of the sheet of 32 lines in this "
                                     "database is damaged.\r\nIt has no first-round line for "
                                     "entry 6.\r\nThe draw of 24 entries cannot be made."));
    // This call is not wrapped in action, so the exception reaches the test, and there is no
    // action around it to undo a write made before the check.
    QVERIFY_THROWS_EXCEPTION(std::exception, DrawMaking::makeDraw(fx.session, fx.random, KoSingles,
                                                                  SeedsClubsRandom, {}));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // A draw on another sheet does not need that table.
    singles(fx, Other, 12, 100);
    // Twelve entries go on the sheet of 16 lines, which has a column of its own. They are numbered
    // from 100 to keep clear of players 1 to 24.
    QVERIFY(!DrawMaking::refusal(fx.session, Other, {}));
}

void TestDrawMaking::seededKnockoutOfTwentyFour() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 24);
    Table& players = fx.session.players();
    // Seeds 1 to 4 on players 20, 7, 13 and 2; two clubs among the others.
    const std::map<int, int> seeds{{20, 1}, {7, 2}, {13, 3}, {2, 4}};
    for (const auto& [number, seed] : seeds)
        players.set(rowOfPlayer(fx.session, number), PD::Seed, seed);
    for (int n : {3, 4, 5, 6})
        players.set(rowOfPlayer(fx.session, n), PD::ClubBelongsTo, QStringLiteral("Lakeside"));
    // A fixed seed makes each run draw the same lots. The checks still accept either outcome where
    // the lot decides.
    fx.random.seed(5);
    QVERIFY(action(fx.session, [&] {
        DrawMaking::makeDraw(fx.session, fx.random, KoSingles, SeedsClubsRandom, {});
    }));
    fx.reopen();
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(KoSingles);
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("24"));
    QCOMPARE(ev.text(top, EV::KoDrawMade), QStringLiteral("1"));
    QCOMPARE(ev.text(top, EV::KoKind), QStringLiteral("0"));
    QCOMPARE(ev.toInt(top, EV::KoSheetCode), 3);
    QCOMPARE(ev.toInt(top, EV::KoByes), 8);
    QCOMPARE(ev.toInt(top, EV::KoFirstRoundEntries), 16);
    // The seeds have the first byes on the table's bye lines: seeds 1 and 2
    // on the first two, seeds 3 and 4 on the next two in an order drawn by
    // lot.
    auto byeHolder = [&](int k) {
        // The k-th bye line, from 0, is a row within the block. The player stands in the round
        // after the first, base 41, with "Bye" as the score. The -1 returned for any other score
        // is no player's number, so a missing bye fails the comparison.
        const int row = top + KoLineTables::byeLine(32, k);
        if (ev.text(row, 41 + EV::KoMatchScore) != QStringLiteral("Bye"))
            return -1;
        return ev.toInt(row, 41 + EV::KoPlayerNumber);
    };
    QCOMPARE(byeHolder(0), 20);
    QCOMPARE(byeHolder(1), 7);
    // Comparing sets leaves the order of seeds 3 and 4 open, yet one player found on both lines
    // would still fail, as the set would have one member.
    QCOMPARE((std::set<int>{byeHolder(2), byeHolder(3)}), (std::set<int>{13, 2}));
    // Seeds 1 and 2 in opposite halves, and so seeds 3 and 4.
    QVERIFY(KoLineTables::byeLine(32, 0) < 32 && KoLineTables::byeLine(32, 1) >= 32);
    // The block has 64 rows, with 0 to 31 the upper half. The != between the two conditions
    // demands that exactly one of the lines lies there.
    QVERIFY((KoLineTables::byeLine(32, 2) < 32) != (KoLineTables::byeLine(32, 3) < 32));
    // The four players of one club meet nobody of their club in the first
    // round.
    for (int line = 0; line < 64; line += 4) {
        // On 32 lines the boxes are two rows apart and the matches four: rows 0 and 2 form the
        // first match, 60 and 62 the last. Players 3 to 6 are the club, so only a match with both
        // numbers in that range fails.
        const int a = ev.toInt(top + line, 35 + EV::KoPlayerNumber);
        const int b = ev.toInt(top + line + 2, 35 + EV::KoPlayerNumber);
        QVERIFY(!(a >= 3 && a <= 6 && b >= 3 && b <= 6));
    }
    // Every entered player once, in the first round or with a bye.
    const std::map<int, int> seen = numbersInBlock(ev, KoSingles, {3, 1});
    // The size finds a player left out and the counts below find one placed twice. Either check
    // alone would let the other mistake pass.
    QCOMPARE(int(seen.size()), 24);
    for (const auto& [number, count] : seen)
        QCOMPARE(count, 1);
    // Matches to play: 23, stored and counted.
    QCOMPARE(ev.toInt(top, EV::KoToPlay), 23);
    // Each knock-out match puts out one entry, so 24 entries need 23 matches. The total is kept in
    // the block's top row and in the store's own count, and the two must agree.
    QCOMPARE(storedToPlay(ev, KoSingles, true), 23);
}

// Each event gets three entries, so the places of seeds 1 and 2 are fixed on a sheet of 4 lines.
// In entrant the last number is the mixed partner and the one before it the doubles partner, which
// is why the mixed pairs pass a 0 first.
void TestDrawMaking::aPairIsSeededByItsBetterMember() {
    TournamentFixture fx;
    events(fx);
    // Mixed: Al (unseeded) and Bea (seed 1); Cy (seed 2) and Di; Ed and Fay.
    // Doubles: Gus (unseeded) and Hal (seed 2); Ian (seed 1) alone; Jim and
    // Ken.
    addPlayers(fx.session, {entrant(1, "Ames", "Al", "", 0, "Multiple", {KoMixed}, 0, 2),
                            entrant(2, "Bell", "Bea", "", 1, "Multiple", {KoMixed}, 0, 1),
                            entrant(3, "Cole", "Cy", "", 0, "Multiple", {KoMixed}, 0, 4),
                            entrant(4, "Dale", "Di", "", 1, "Multiple", {KoMixed}, 0, 3),
                            entrant(5, "East", "Ed", "", 0, "Multiple", {KoMixed}, 0, 6),
                            entrant(6, "Ford", "Fay", "", 1, "Multiple", {KoMixed}, 0, 5),
                            entrant(7, "Gray", "Gus", "", 0, "Multiple", {KoDoubles}, 8),
                            entrant(8, "Hope", "Hal", "", 0, "Multiple", {KoDoubles}, 7),
                            entrant(9, "Iles", "Ian", "", 0, "Multiple", {KoDoubles}),
                            entrant(10, "Jury", "Jim", "", 0, "Multiple", {KoDoubles}, 11),
                            entrant(11, "Kemp", "Ken", "", 0, "Multiple", {KoDoubles}, 10)});
    Table& players = fx.session.players();
    QVERIFY(action(fx.session, [&] {
        // Player 1 gets 100 and player 7 gets 0, both outside 1 to 64, so neither counts as seeded
        // and the pair takes its seed from the other member. A plain minimum would wrongly prefer
        // the 0.
        for (const auto& [number, seed] :
             std::map<int, int>{{2, 1}, {3, 2}, {8, 2}, {9, 1}, {1, 100}, {7, 0}})
            players.set(rowOfPlayer(fx.session, number), PD::Seed, seed);
        for (int event : {KoMixed, KoDoubles})
            DrawMaking::makeDraw(fx.session, fx.random, event, SeedsClubsRandom, {});
    }));
    Table& ev = fx.session.events();
    // Three entries on 4 lines: seed 1 has the bye into the final, seed 2
    // plays on the last line.
    auto box = [&](int event, int k, int field) {
        // Entry 0 has the bye and so stands one round on, with base 59; the others stand in the
        // first round of the 4-line sheet, with base 53.
        const int top = Rows::koBlockRow(event);
        return k == 0 ? ev.toInt(top + KoLineTables::byeLine(4, 0), 59 + field)
                      : ev.toInt(top + KoLineTables::firstRoundLine(4, k), 53 + field);
    };
    // The rows between boxes grow as the sheet shrinks: 2 on 32 lines, 4 on 16 and 16 on 4. The
    // last of four boxes is therefore on row 3 * 16 = 48.
    QCOMPARE(KoLineTables::firstRoundLine(4, 1), 48);
    // The woman seeded 1 brings her pair the seed-1 line; the man stays the
    // first member.
    QCOMPARE(box(KoMixed, 0, EV::KoPlayerNumber), 1);
    // Bea, who holds the seed, is still stored as the partner: in mixed doubles the man's and the
    // woman's boxes are fixed.
    QCOMPARE(box(KoMixed, 0, EV::KoPartnerNumber), 2);
    QCOMPARE(box(KoMixed, 1, EV::KoPlayerNumber), 3);
    // In doubles the better-seeded member is the first member.
    QCOMPARE(box(KoDoubles, 0, EV::KoPlayerNumber), 9);
    // Ian entered alone, and a missing partner in doubles is stored as 0. In mixed doubles a
    // missing man is -1.
    QCOMPARE(box(KoDoubles, 0, EV::KoPartnerNumber), 0);
    // Hal, number 8 with seed 2, comes before Gus, number 7, so neither the number nor the name
    // order decides who is first.
    QCOMPARE(box(KoDoubles, 1, EV::KoPlayerNumber), 8);
    QCOMPARE(box(KoDoubles, 1, EV::KoPartnerNumber), 7);
    // The other member's seed stays as it was.
    QCOMPARE(players.toInt(rowOfPlayer(fx.session, 1), PD::Seed), 100);
    QCOMPARE(players.toInt(rowOfPlayer(fx.session, 7), PD::Seed), 0);
}

void TestDrawMaking::repeatedSeedsAreNamedInTheQuestion() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 6);
    // Seeds outside 1 to 64 are no seeds: two players holding 0 or 65 are
    // not asked about.
    Table& players = fx.session.players();
    // The row is looked up at each call, so the helper also works for the players added further
    // down.
    auto seed = [&](int number, const QVariant& value) {
        players.set(rowOfPlayer(fx.session, number), PD::Seed, value);
    };
    seed(1, 0);
    seed(2, 0);
    seed(3, 65);
    seed(4, 65);
    seed(5, 2);
    // At this point 0 and 65 are each held twice but are no seeds, and seed 2 is held once, so
    // there is nothing to ask.
    QVERIFY(!DrawMaking::repeatedSeedQuestion(fx.session, KoSingles));
    seed(6, 2);
    seed(1, 5);
    seed(3, 5);
    seed(4, 5);
    const std::optional<DrawMaking::Question> q =
        DrawMaking::repeatedSeedQuestion(fx.session, KoSingles);
    QVERIFY(q);
    QCOMPARE(q->title, QStringLiteral("Warning"));
    // The seeds are listed in rising order and the holders of a seed on one line. Seed 3 would not
    // appear here, because only seeds held by more than one entry are named.
    QCOMPARE(q->text, QStringLiteral("These entries hold the same seed:\r\n"
                                     "Seed 2: Pat  Player005, Pat  Player006\r\n"
                                     "Seed 5: Pat  Player001, Pat  Player003, Pat  Player004\r\n"
                                     "Make the draw anyway?"));
    // Made anyway, the draw places every entry once.
    QVERIFY(action(fx.session, [&] {
        DrawMaking::makeDraw(fx.session, fx.random, KoSingles, SeedsClubsRandom, {});
    }));
    // Six entries stand on the sheet of 8 lines, two of them with byes, so both rounds have to be
    // searched to find six different players.
    QCOMPARE(int(numbersInBlock(fx.session.events(), KoSingles, {8, 4}).size()), 6);

    // A pair is named by both members; a pair and a player alone of one seed.
    addPlayers(fx.session, {entrant(20, "Ames", "Al", "", 0, "Multiple", {KoDoubles}, 21),
                            entrant(21, "Bell", "Bob", "", 0, "Multiple", {KoDoubles}, 20),
                            entrant(22, "Cole", "Cy", "", 0, "Multiple", {KoDoubles})});
    seed(21, 3);
    seed(22, 3);
    // The seed is Bob's, so he is named before Al although Al has the lower number. The pair
    // counts as one holder and Cy as the other, which makes two. The result is used without a
    // test, so a question must be there.
    QCOMPARE(DrawMaking::repeatedSeedQuestion(fx.session, KoDoubles)->text,
             QStringLiteral("These entries hold the same seed:\r\n"
                            "Seed 3: Bob  Bell / Al  Ames, Cy  Cole\r\n"
                            "Make the draw anyway?"));
}

void TestDrawMaking::aFileMadeBeforeKeepsItsLineTables() {
    // Files made by earlier builds carry tables in which seed i meets seed
    // 17 - i with seed 3 on line 9 and seed 4 on line 8 of 16 (from 1); they
    // are kept and drawn by.
    TournamentFixture fx;
    events(fx);
    // Element k is the position from 0 of seed k + 1: seed 1 on 0, seed 2 on 15, seed 3 on 8 and
    // seed 4 on 7.
    const std::vector<int> earlier = {0, 15, 8, 7, 4, 11, 12, 3, 2, 13, 10, 5, 6, 9, 14, 1};
    Table& fees = fx.session.entryFees();
    for (int k = 0; k < 16; ++k) {
        // On 16 lines the boxes are four rows apart, so position 15 is row 60.
        fees.set(k, EF::KoLine16, earlier[static_cast<size_t>(k)] * 4);
        // A bye goes to the box that the winner of the match would take, on the row of the upper
        // of its two lines. For seed 2 position 15 is rounded down to 14, which gives row 56.
        // There are only eight such matches, so the remaining rows are emptied.
        fees.set(k, EF::KoByeLine16,
                 k < 8 ? (earlier[static_cast<size_t>(k)] - earlier[static_cast<size_t>(k)] % 2) * 4
                       : QVariant(QString()));
    }
    singles(fx, KoSingles, 16);
    Table& players = fx.session.players();
    for (int seed = 1; seed <= 4; ++seed)
        players.set(rowOfPlayer(fx.session, seed), PD::Seed, seed);
    // Two clubs of eight.
    for (int n = 1; n <= 16; ++n)
        players.set(rowOfPlayer(fx.session, n), PD::ClubBelongsTo,
                    n % 2 ? QStringLiteral("Lakeside") : QStringLiteral("Hillcrest"));
    QVERIFY(!DrawMaking::refusal(fx.session, KoSingles, {}));
    // The third flag puts the entries in name order, so seeds 3 and 4 are not drawn by lot and can
    // be checked line by line.
    DrawMaking::makeDraw(fx.session, fx.random, KoSingles, {true, true, true}, {});
    fx.reopen();
    // Row 2 is seed 3, with position 8 * 4 = 32. Finding it unchanged after the reopen shows that
    // making a draw does not replace the file's table.
    QCOMPARE(fx.session.entryFees().toInt(2, EF::KoLine16), 32);
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(KoSingles);
    // With 16 entries there are no byes, so all stand in the first round, which has base 41 on
    // this sheet. Odd numbers are one club and even ones the other, so the parity of a number
    // gives the club in the check below.
    auto at = [&](int position) { return ev.toInt(top + 4 * position, 41 + EV::KoPlayerNumber); };
    // "Alphabetical": the seeds in seed order on the file's seed lines.
    QCOMPARE(at(0), 1);
    QCOMPARE(at(15), 2);
    QCOMPARE(at(8), 3);
    QCOMPARE(at(7), 4);
    // No club meets itself in the first round.
    for (int m = 0; m < 8; ++m)
        QVERIFY((at(2 * m) % 2) != (at(2 * m + 1) % 2));
}

// Two players form an entry only when each names the other and both entered the event. Of the six
// entered players, A and B make one entry and the other four stand alone, which gives five.
void TestDrawMaking::mixedKnockoutPlacesEveryEnteredPlayerOnce() {
    TournamentFixture fx;
    events(fx);
    // A and B name each other; C enters alone; D names E, who names nobody;
    // F names G, who did not enter the event.
    addPlayers(fx.session, {entrant(1, "Ames", "A", "", 0, "Multiple", {KoMixed}, 0, 2),
                            entrant(2, "Bell", "B", "", 1, "Multiple", {KoMixed}, 0, 1),
                            entrant(3, "Cole", "C", "", 1, "Multiple", {KoMixed}),
                            entrant(4, "Dunn", "D", "", 0, "Multiple", {KoMixed}, 0, 5),
                            entrant(5, "East", "E", "", 1, "Multiple", {KoMixed}),
                            entrant(6, "Ford", "F", "", 1, "Multiple", {KoMixed}, 0, 7),
                            entrant(7, "Gray", "G", "", 0, "Multiple", {}, 0, 6)});
    QCOMPARE(DrawMaking::entryCount(fx.session.players(), KoMixed, DrawRecords::Mixed), 5);
    QVERIFY(action(fx.session, [&] {
        // Without seeds or clubs and in name order, the k-th entry is known beforehand, which the
        // checks of single boxes need.
        DrawMaking::makeDraw(fx.session, fx.random, KoMixed, {false, false, true}, {});
    }));
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(KoMixed);
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("5"));
    QCOMPARE(ev.text(top, EV::KoKind), QStringLiteral("2"));
    // G is not among the players found although F names him, and the -1 of a missing man is not
    // counted.
    const std::map<int, int> seen = numbersInBlock(ev, KoMixed, {8, 4});
    QCOMPARE(seen, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    // In name order: A with B, C alone as a woman, D alone, E alone, F alone.
    // The first three have the byes.
    auto box = [&](int k, int field) {
        // Five entries on 8 lines leave three byes. Entries 0 to 2 therefore stand in the second
        // round, base 53, and entries 3 and 4 in the first, base 47.
        const bool bye = k < 3;
        const int line = bye ? KoLineTables::byeLine(8, k) : KoLineTables::firstRoundLine(8, k);
        return ev.value(top + line, (bye ? 53 : 47) + field);
    };
    QCOMPARE(box(0, EV::KoPartnerNumber).toInt(), 2);
    QCOMPARE(box(1, EV::KoEntryName).toString(), QStringLiteral("----------"));
    // A man who is missing has -1 as his number and dashes as his name, while the woman keeps the
    // partner's box.
    QCOMPARE(box(1, EV::KoPlayerNumber).toInt(), -1);
    QCOMPARE(box(1, EV::KoPartnerName).toString(), QStringLiteral("C  Cole"));
    QCOMPARE(box(2, EV::KoPartnerName).toString(), QStringLiteral("----------"));
    // For a man alone it is the other way round: his number is in the player's box and the
    // partner's name is dashes.
    QCOMPARE(box(2, EV::KoPlayerNumber).toInt(), 4);
    QCOMPARE(box(3, EV::KoPartnerNumber).toInt(), 5);
    QCOMPARE(box(3, EV::KoPlayerNumber).toInt(), -1);
    QCOMPARE(box(4, EV::KoPartnerNumber).toInt(), 6);
    QCOMPARE(box(4, EV::KoEntryState).toString(), QStringLiteral("22"));
}

// Player 3 names 1, but 1 names 2, so 3 stands alone. Player 4 holds the event in two slots and
// still counts once. The entries are 1 with 2, 3, and 4.
void TestDrawMaking::doublesEntriesCountedAsPairsAndLonePlayers() {
    TournamentFixture fx;
    events(fx);
    // 1 and 2 name each other; 3 names 1; 4 holds the event twice.
    addPlayers(fx.session, {entrant(1, "Ames", "A", "", 0, "Multiple", {KoDoubles}, 2),
                            entrant(2, "Bell", "B", "", 0, "Multiple", {KoDoubles}, 1),
                            entrant(3, "Cole", "C", "", 0, "Multiple", {KoDoubles}, 1),
                            entrant(4, "Dunn", "D", "", 0, "Multiple", {KoDoubles, KoDoubles})});
    QCOMPARE(DrawMaking::entryKindOf(fx.session.entryFees(), KoDoubles), DrawRecords::Doubles);
    QCOMPARE(DrawMaking::entryCount(fx.session.players(), KoDoubles, DrawRecords::Doubles), 3);
    DrawMaking::makeDraw(fx.session, fx.random, KoDoubles, {false, false, true}, {});
    const std::map<int, int> seen = numbersInBlock(fx.session.events(), KoDoubles, {4, 2});
    // With three entries on 4 lines the rounds searched are the first and the final, where the bye
    // stands. A count of 1 for player 4 shows that the second slot gave no second place.
    QCOMPARE(seen, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

void TestDrawMaking::roundRobinOverThreeSheets() {
    TournamentFixture fx;
    events(fx);
    singles(fx, RrSingles, 11);
    Table& ev = fx.session.events();
    // The value is set before the draw so that the check near the end can show that making a draw
    // keeps what was set for the sheet.
    ev.set(Rows::rrSheetRow(RrSingles, 2), EV::RrSheetGameSet, 6);
    DrawMaking::makeDraw(fx.session, fx.random, RrSingles, {false, false, true}, sizes({4, 4, 3}));
    fx.reopen();
    Table& stored = fx.session.events();
    // The array counts from 0 and the sheets from 1, hence the s - 1 below. By the rule in the
    // loop, sheet 1 holds players 1, 4, 7 and 10, sheet 2 holds 2, 5, 8 and 11, and sheet 3 holds
    // 3, 6 and 9.
    const int sizesOf[] = {4, 4, 3};
    for (int s = 1; s <= 3; ++s) {
        const int first = Rows::rrSheetRow(RrSingles, s);
        QCOMPARE(stored.text(first, EV::RrSheetUsed), QStringLiteral("1"));
        QCOMPARE(stored.toInt(first, EV::RrSheetEntries), sizesOf[s - 1]);
        QCOMPARE(stored.text(first, EV::RrSheetKind), QStringLiteral("0"));
        // In name order, dealt row by row: entry k + 1 on sheet (k % 3) + 1.
        for (int p = 1; p <= sizesOf[s - 1]; ++p)
            QCOMPARE(stored.toInt(Rows::rrEntryRow(RrSingles, s, p), EV::RrPlayerNumber),
                     s + 3 * (p - 1));
        // The place after the last entry must be empty. A full sheet of 8 has no such place, which
        // the second condition allows for.
        QVERIFY(
            stored.isEmpty(Rows::rrEntryRow(RrSingles, s, sizesOf[s - 1] + 1), EV::RrPlayerName) ||
            sizesOf[s - 1] == 8);
    }
    for (int s = 4; s <= 8; ++s)
        QVERIFY(stored.isEmpty(Rows::rrSheetRow(RrSingles, s), EV::RrSheetUsed));
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 2), EV::RrSheetGameSet), 6);
    // 6 + 6 + 3 matches to play.
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 1), EV::RrEventToPlay), 15);
    // The total of the event is kept on its first sheet's row, while each sheet has its own. In a
    // group of n all meet once, n * (n - 1) / 2 matches: 6 for four players and 3 for three.
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 3), EV::RrSheetToPlay), 3);
    QCOMPARE(storedToPlay(stored, RrSingles, false), 15);
}

void TestDrawMaking::remakingClearsTheOldDrawAndOnlyItsCalls() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 6);
    singles(fx, Other, 2, 50);
    Session& s = fx.session;
    // Both events get a draw before any call is set, because making a draw clears the event's
    // calls and would wipe what the test prepares.
    DrawMaking::makeDraw(s, fx.random, KoSingles, SeedsClubsRandom, {});
    DrawMaking::makeDraw(s, fx.random, Other, SeedsClubsRandom, {});
    // Player 1 called next in the event on court 2, player 50 playing in the
    // other event on the same court; player 2 playing in the event on court 3.
    Table& players = s.players();
    players.set(rowOfPlayer(fx.session, 1), PD::PlayerStatus, QStringLiteral("001002"));
    players.set(rowOfPlayer(fx.session, 50), PD::PlayerStatus, QStringLiteral("105002"));
    players.set(rowOfPlayer(fx.session, 2), PD::PlayerStatus, QStringLiteral("101003"));
    Table& fees = s.entryFees();
    layOutCourts(fx.session, {{{1}, {2}, {3}}});
    // Court 2 is shared by the two events and court 3 holds only the one being remade, so the two
    // rows show clearing by half and clearing as a whole.
    const int court2 = Rows::courtRow(fees, 2), court3 = Rows::courtRow(fees, 3);
    fees.set(court2, EF::OnCourtEvent, Other);
    fees.set(court2, EF::OnCourtLine1, QStringLiteral("050"));
    fees.set(court2, EF::OnCourtStartTime, QStringLiteral("10:00:00 AM"));
    fees.set(court2, EF::NextCourtEvent, KoSingles);
    fees.set(court2, EF::NextCourtLine1, QStringLiteral("001"));
    fees.set(court3, EF::OnCourtEvent, KoSingles);
    fees.set(court3, EF::OnCourtLine1, QStringLiteral("002"));
    fees.set(court3, EF::OnCourtMinutes, 12);
    Table& ev = s.events();
    const int top = Rows::koBlockRow(KoSingles);
    // The entries stay the same, so a second draw alone would look much like the first. A
    // champion's name is something that only the clearing of the old block takes away.
    ev.set(top, EV::KoChampionName, QStringLiteral("Pat  Player001"));

    DrawMaking::makeDraw(s, fx.random, KoSingles, SeedsClubsRandom, {});
    fx.reopen();
    QCOMPARE(players.text(rowOfPlayer(fx.session, 1), PD::PlayerStatus), QStringLiteral("400000"));
    QCOMPARE(players.text(rowOfPlayer(fx.session, 2), PD::PlayerStatus), QStringLiteral("400000"));
    QCOMPARE(players.text(rowOfPlayer(fx.session, 50), PD::PlayerStatus), QStringLiteral("105002"));
    // The other event's match stays on court 2; the event's next call goes.
    QCOMPARE(fees.toInt(court2, EF::OnCourtEvent), Other);
    QCOMPARE(fees.text(court2, EF::OnCourtLine1), QStringLiteral("050"));
    QCOMPARE(fees.text(court2, EF::OnCourtStartTime), QStringLiteral("10:00:00 AM"));
    QVERIFY(fees.isEmpty(court2, EF::NextCourtEvent));
    QVERIFY(fees.isEmpty(court2, EF::NextCourtLine1));
    for (int f = EF::NextCourtLine1; f <= EF::NextCourtPartner2; ++f)
        QVERIFY(fees.isEmpty(court2, f));
    // Court 3 held only the event: all of it is emptied but its clock fields.
    QVERIFY(fees.isEmpty(court3, EF::OnCourtEvent));
    // The range runs through both halves of the row. The next half had no event, and it goes
    // together with the half that belonged to the event.
    for (int f = EF::OnCourtLine1; f <= EF::NextCourtPartner2; ++f)
        QVERIFY(fees.isEmpty(court3, f));
    QCOMPARE(fees.toInt(court3, EF::OnCourtMinutes), 12);
    // The new draw stands in place of the old, without its champion.
    QVERIFY(ev.isEmpty(top, EV::KoChampionName));
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("6"));
    QCOMPARE(ev.text(Rows::koBlockRow(Other), EV::KoEntries), QStringLiteral("2"));
}

// Nine entries in a knock-out give 8 matches and a group of four gives 6. These totals are checked
// first, so that the zeros after clearing mean a real change.
void TestDrawMaking::clearingEmptiesBothBlocksAndRecounts() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 9);
    singles(fx, RrSingles, 4, 40);
    Session& s = fx.session;
    DrawMaking::makeDraw(s, fx.random, KoSingles, SeedsClubsRandom, {});
    DrawMaking::makeDraw(s, fx.random, RrSingles, SeedsClubsRandom, sizes({4}));
    QCOMPARE(storedToPlay(s.events(), KoSingles, true), 8);
    QCOMPARE(storedToPlay(s.events(), RrSingles, false), 6);
    QVERIFY(action(fx.session, [&] { DrawMaking::clearDraw(s, KoSingles); }));
    // The knock-out is already cleared here, so each event is cleared by its own call and the
    // round-robin sheets go through the same function.
    QVERIFY(action(fx.session, [&] { DrawMaking::clearDraw(s, RrSingles); }));
    fx.reopen();
    Table& ev = s.events();
    QVERIFY(!DrawMaking::hasDraw(s.entryFees(), ev, KoSingles));
    QVERIFY(!DrawMaking::hasDraw(s.entryFees(), ev, RrSingles));
    QVERIFY(ev.isEmpty(Rows::koBlockRow(KoSingles), EV::KoDrawMade));
    QCOMPARE(ev.toInt(Rows::koBlockRow(KoSingles), EV::KoToPlay), 0);
    QCOMPARE(ev.toInt(Rows::rrSheetRow(RrSingles, 1), EV::RrEventToPlay), 0);
    // An empty cell reads as 0 here, the same as no player.
    QCOMPARE(ev.toInt(Rows::rrEntryRow(RrSingles, 1, 1), EV::RrPlayerNumber), 0);
    QCOMPARE(storedToPlay(ev, KoSingles, true), 0);
    QCOMPARE(storedToPlay(ev, RrSingles, false), 0);
}

void TestDrawMaking::finishedFlagResetAtTheFirstSlotOnly() {
    TournamentFixture fx;
    events(fx);
    // The list fills the event slots from 1: slot 1 holds Other, slots 2 and 4 hold KoSingles, and
    // slot 3 is empty. The finished flags of the three filled slots are then set to 1.
    PlayerSpec twice = entrant(1, "Ames", "A", "", 0, "Multiple", {Other, KoSingles, 0, KoSingles});
    twice.more.push_back({Rows::eventFinishedField(2), 1});
    twice.more.push_back({Rows::eventFinishedField(4), 1});
    twice.more.push_back({Rows::eventFinishedField(1), 1});
    addPlayers(fx.session, {twice, entrant(2, "Bell", "B", "", 0, "Multiple", {KoSingles})});
    // The player holding the event twice is one entry.
    QCOMPARE(DrawMaking::entryCount(fx.session.players(), KoSingles, DrawRecords::Singles), 2);
    DrawMaking::makeDraw(fx.session, fx.random, KoSingles, SeedsClubsRandom, {});
    // Only slot 2, the first that holds the event, loses its flag. Slot 4 keeps its flag although
    // it names the same event, and slot 1 belongs to another event.
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, Rows::eventFinishedField(2)).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, Rows::eventFinishedField(4)).toInt(), 1);
    QCOMPARE(storedPlayerCell(fx.dbPath(), 1, Rows::eventFinishedField(1)).toInt(), 1);
    QCOMPARE(fx.session.events().text(Rows::koBlockRow(KoSingles), EV::KoEntries),
             QStringLiteral("2"));
}

void TestDrawMaking::failureHalfWayLeavesTheFileAsItWas() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 24);
    Session& s = fx.session;
    QVERIFY(action(fx.session, [&] {
        DrawMaking::makeDraw(s, fx.random, KoSingles, {false, false, false}, {});
    }));
    const QByteArray before = fileBytes(fx.dbPath());
    // This is the name in the first bye box of the stored draw. It is kept to check the tables in
    // memory later, which the comparison of file bytes cannot do.
    const QString oldFirst = s.events().text(
        Rows::koBlockRow(KoSingles) + KoLineTables::byeLine(32, 0), 41 + EV::KoEntryName);
    // The file refuses the first "Bye" written, after the old draw is cleared.
    s.db.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_bye BEFORE UPDATE OF \"Field46\" ON "
                             "Events WHEN NEW.\"Field46\" = 'Bye' BEGIN SELECT RAISE(ABORT, "
                             "'The disk is full'); END"));
    // Field46 is the score field of the round with base 41, and 24 entries have 8 byes, so the
    // trigger is sure to fire. In SQLite ABORT undoes only the statement that failed, so the
    // clearing done before it has to be taken back by action. A TEMP trigger is not stored in the
    // database file, so it does not upset the comparison of bytes.
    const QString error = actionError(s, [&] {
        DrawMaking::makeDraw(s, fx.random, KoSingles, {false, false, false}, {});
    });
    s.db.exec(QStringLiteral("DROP TRIGGER temp.refuse_bye"));
    QVERIFY2(error.contains(QStringLiteral("The disk is full")), qPrintable(error));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // The tables in memory hold the stored draw again.
    QCOMPARE(s.events().text(Rows::koBlockRow(KoSingles) + KoLineTables::byeLine(32, 0),
                             41 + EV::KoEntryName),
             oldFirst);
    // The entry count comes back too, so the top row, cleared before the failure, is restored
    // along with the boxes.
    QCOMPARE(s.events().text(Rows::koBlockRow(KoSingles), EV::KoEntries), QStringLiteral("24"));
}

QTEST_GUILESS_MAIN(TestDrawMaking)
#include "tst_drawmaking.moc"
