#include "platform/Database.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"
#include "tournament/store/Rows.h"

#include <QtTest>
#include <map>

using namespace TestSupport;

// Making and clearing an event's draw from its entries, as one action: the
// refusals before anything is written, knock-out and round-robin draws of
// singles and pairs, the old draw's calls cleared, the matches to play
// counted again, and a failure half-way leaving the file as it was.
class TestDrawMaking : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void damagedLineTableIsRefusedBeforeAnythingIsWritten();
    void seededKnockoutOfTwentyFour();
    void mixedKnockoutPlacesEveryEnteredPlayerOnce();
    void doublesEntriesCountedAsPairsAndLonePlayers();
    void roundRobinOverThreeSheets();
    void remakingClearsTheOldDrawAndOnlyItsCalls();
    void clearingEmptiesBothBlocksAndRecounts();
    void finishedFlagResetAtTheFirstSlotOnly();
    void failureHalfWayLeavesTheFileAsItWas();
};

namespace {
constexpr int KoSingles = 1, KoMixed = 2, RrSingles = 3, KoDoubles = 4, Other = 5;

void events(TournamentFixture& fx) {
    defineEvents(fx.session, {{KoSingles, "Mens Singles", 0, 1},
                              {KoMixed, "Mixed Doubles", 4, 1},
                              {RrSingles, "Womens Singles", 1, 0},
                              {KoDoubles, "Mens Doubles", 2, 1},
                              {Other, "Other Singles", 0, 1}});
}

// n singles players entered in the event, numbered from `first`.
void singles(TournamentFixture& fx, int event, int n, int first = 1) {
    std::vector<PlayerSpec> specs;
    for (int i = 0; i < n; ++i)
        specs.push_back(entrant(first + i,
                                QStringLiteral("Player%1").arg(first + i, 3, 10, QLatin1Char('0')),
                                "Pat", "", 0, "Multiple", {event}));
    if (!specs.empty())
        addPlayers(fx.session, specs);
}

RrPlacement::SheetSizes sizes(std::initializer_list<int> list) {
    RrPlacement::SheetSizes s{};
    size_t i = 0;
    for (int n : list)
        s[i++] = n;
    return s;
}

const EntryOrder::Options SeedsClubsRandom{true, true, false};

// Player numbers of the boxes of two knock-out rounds of an event.
std::map<int, int> numbersInBlock(Table& ev, int event, std::initializer_list<int> codes) {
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
    QTest::newRow("round robin, places equal") << RrSingles << 7 << QList<int>{0, 4, 0, 3} << "";
    QTest::newRow("round robin, 64") << RrSingles << 64 << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << "";
}

void TestDrawMaking::refusals() {
    QFETCH(int, event);
    QFETCH(int, entries);
    QFETCH(QList<int>, sheets);
    QFETCH(QString, title);
    TournamentFixture fx;
    events(fx);
    singles(fx, event, entries);
    RrPlacement::SheetSizes s{};
    for (int i = 0; i < sheets.size(); ++i)
        s[static_cast<size_t>(i)] = sheets[i];
    const std::optional<DrawMaking::Refusal> r = DrawMaking::refusal(fx.session, event, s);
    QCOMPARE(r ? r->title : QString(), title);
    if (!r) {
        DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, event, SeedsClubsRandom, s);
        QVERIFY(DrawMaking::hasDraw(fx.session.entryFees(), fx.session.events(), event));
        return;
    }
    const QByteArray before = fileBytes(fx.dbPath());
    QVERIFY(!action(fx.session, [&] {
        DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, event, SeedsClubsRandom, s);
    }));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QVERIFY(!DrawMaking::hasDraw(fx.session.entryFees(), fx.session.events(), event));
    // The texts, as the set-up panel shows them.
    if (title == "To Many Entries")
        QCOMPARE(r->text, QStringLiteral("There are to many entries in this event.\r\nYou cannot "
                                         "have more than 64 entries per event"));
    if (title == "Entries")
        QVERIFY(r->text.startsWith(sheets.size() == 1 ? "Not enough entries have been placed"
                                                      : "Too many entries have been placed"));
}

void TestDrawMaking::damagedLineTableIsRefusedBeforeAnythingIsWritten() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 24);
    fx.session.entryFees().set(5, EF::KoLine32, QString());
    const QByteArray before = fileBytes(fx.dbPath());
    const std::optional<DrawMaking::Refusal> r = DrawMaking::refusal(fx.session, KoSingles, {});
    QVERIFY(r);
    QCOMPARE(r->title, QStringLiteral("Not Possible"));
    QCOMPARE(r->text, QStringLiteral("The knock-out line table of the sheet of 32 lines in this "
                                     "database is damaged.\r\nIt has no first-round line for "
                                     "entry 6.\r\nThe draw of 24 entries cannot be made."));
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random,
                                                  KoSingles, SeedsClubsRandom, {}));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // A draw on another sheet does not need that table.
    singles(fx, Other, 12, 100);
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
    fx.random.seed(5);
    QVERIFY(action(fx.session, [&] {
        DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, KoSingles, SeedsClubsRandom,
                             {});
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
    // The seeds have the first byes, in seed order, on the table's bye lines.
    for (const auto& [number, seed] : seeds) {
        const int row = top + KoLineTables::byeLine(32, seed - 1);
        QCOMPARE(ev.toInt(row, 41 + EV::KoPlayerNumber), number);
        QCOMPARE(ev.text(row, 41 + EV::KoMatchScore), QStringLiteral("Bye"));
    }
    // Seeds 1 and 2 in opposite halves.
    QVERIFY(KoLineTables::byeLine(32, 0) < 32 && KoLineTables::byeLine(32, 1) >= 32);
    // Every entered player once, in the first round or with a bye.
    const std::map<int, int> seen = numbersInBlock(ev, KoSingles, {3, 1});
    QCOMPARE(int(seen.size()), 24);
    for (const auto& [number, count] : seen)
        QCOMPARE(count, 1);
    // Matches to play: 23, stored and counted.
    QCOMPARE(ev.toInt(top, EV::KoToPlay), 23);
    QCOMPARE(fx.matchesToPlay[KoSingles - 1], 23);
}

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
        DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, KoMixed, {false, false, true},
                             {});
    }));
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(KoMixed);
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("5"));
    QCOMPARE(ev.text(top, EV::KoKind), QStringLiteral("2"));
    const std::map<int, int> seen = numbersInBlock(ev, KoMixed, {8, 4});
    QCOMPARE(seen, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    // In name order: A with B, C alone as a woman, D alone, E alone, F alone.
    // The first three have the byes.
    auto box = [&](int k, int field) {
        const bool bye = k < 3;
        const int line = bye ? KoLineTables::byeLine(8, k) : KoLineTables::firstRoundLine(8, k);
        return ev.value(top + line, (bye ? 53 : 47) + field);
    };
    QCOMPARE(box(0, EV::KoPartnerNumber).toInt(), 2);
    QCOMPARE(box(1, EV::KoEntryName).toString(), QStringLiteral("----------"));
    QCOMPARE(box(1, EV::KoPlayerNumber).toInt(), -1);
    QCOMPARE(box(1, EV::KoPartnerName).toString(), QStringLiteral("C  Cole"));
    QCOMPARE(box(2, EV::KoPartnerName).toString(), QStringLiteral("----------"));
    QCOMPARE(box(2, EV::KoPlayerNumber).toInt(), 4);
    QCOMPARE(box(3, EV::KoPartnerNumber).toInt(), 5);
    QCOMPARE(box(3, EV::KoPlayerNumber).toInt(), -1);
    QCOMPARE(box(4, EV::KoPartnerNumber).toInt(), 6);
    QCOMPARE(box(4, EV::KoEntryState).toString(), QStringLiteral("22"));
}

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
    DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, KoDoubles, {false, false, true},
                         {});
    const std::map<int, int> seen = numbersInBlock(fx.session.events(), KoDoubles, {4, 2});
    QCOMPARE(seen, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

void TestDrawMaking::roundRobinOverThreeSheets() {
    TournamentFixture fx;
    events(fx);
    singles(fx, RrSingles, 11);
    Table& ev = fx.session.events();
    ev.set(Rows::rrSheetRow(RrSingles, 2), EV::RrSheetGameSet, 6);
    DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, RrSingles, {false, false, true},
                         sizes({4, 4, 3}));
    fx.reopen();
    Table& stored = fx.session.events();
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
        QVERIFY(
            stored.isEmpty(Rows::rrEntryRow(RrSingles, s, sizesOf[s - 1] + 1), EV::RrPlayerName) ||
            sizesOf[s - 1] == 8);
    }
    for (int s = 4; s <= 8; ++s)
        QVERIFY(stored.isEmpty(Rows::rrSheetRow(RrSingles, s), EV::RrSheetUsed));
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 2), EV::RrSheetGameSet), 6);
    // 6 + 6 + 3 matches to play.
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 1), EV::RrEventToPlay), 15);
    QCOMPARE(stored.toInt(Rows::rrSheetRow(RrSingles, 3), EV::RrSheetToPlay), 3);
    QCOMPARE(fx.matchesToPlay[RrSingles - 1], 15);
}

void TestDrawMaking::remakingClearsTheOldDrawAndOnlyItsCalls() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 6);
    singles(fx, Other, 2, 50);
    Session& s = fx.session;
    DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, KoSingles, SeedsClubsRandom, {});
    DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, Other, SeedsClubsRandom, {});
    // Player 1 called next in the event on court 2, player 50 playing in the
    // other event on the same court; player 2 playing in the event on court 3.
    Table& players = s.players();
    players.set(rowOfPlayer(fx.session, 1), PD::PlayerStatus, QStringLiteral("001002"));
    players.set(rowOfPlayer(fx.session, 50), PD::PlayerStatus, QStringLiteral("105002"));
    players.set(rowOfPlayer(fx.session, 2), PD::PlayerStatus, QStringLiteral("101003"));
    Table& fees = s.entryFees();
    layOutCourts(fx.session, {{{1}, {2}, {3}}});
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
    ev.set(top, EV::KoChampionName, QStringLiteral("Pat  Player001"));

    DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, KoSingles, SeedsClubsRandom, {});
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
    for (int f = EF::OnCourtLine1; f <= EF::NextCourtPartner2; ++f)
        QVERIFY(fees.isEmpty(court3, f));
    QCOMPARE(fees.toInt(court3, EF::OnCourtMinutes), 12);
    // The new draw stands in place of the old, without its champion.
    QVERIFY(ev.isEmpty(top, EV::KoChampionName));
    QCOMPARE(ev.text(top, EV::KoEntries), QStringLiteral("6"));
    QCOMPARE(ev.text(Rows::koBlockRow(Other), EV::KoEntries), QStringLiteral("2"));
}

void TestDrawMaking::clearingEmptiesBothBlocksAndRecounts() {
    TournamentFixture fx;
    events(fx);
    singles(fx, KoSingles, 9);
    singles(fx, RrSingles, 4, 40);
    Session& s = fx.session;
    DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, KoSingles, SeedsClubsRandom, {});
    DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, RrSingles, SeedsClubsRandom, sizes({4}));
    QCOMPARE(fx.matchesToPlay[KoSingles - 1], 8);
    QCOMPARE(fx.matchesToPlay[RrSingles - 1], 6);
    QVERIFY(action(fx.session, [&] { DrawMaking::clearDraw(s, fx.matchesToPlay, KoSingles); }));
    QVERIFY(action(fx.session, [&] { DrawMaking::clearDraw(s, fx.matchesToPlay, RrSingles); }));
    fx.reopen();
    Table& ev = s.events();
    QVERIFY(!DrawMaking::hasDraw(s.entryFees(), ev, KoSingles));
    QVERIFY(!DrawMaking::hasDraw(s.entryFees(), ev, RrSingles));
    QVERIFY(ev.isEmpty(Rows::koBlockRow(KoSingles), EV::KoDrawMade));
    QCOMPARE(ev.toInt(Rows::koBlockRow(KoSingles), EV::KoToPlay), 0);
    QCOMPARE(ev.toInt(Rows::rrSheetRow(RrSingles, 1), EV::RrEventToPlay), 0);
    QCOMPARE(ev.toInt(Rows::rrEntryRow(RrSingles, 1, 1), EV::RrPlayerNumber), 0);
    QCOMPARE(fx.matchesToPlay[KoSingles - 1], 0);
    QCOMPARE(fx.matchesToPlay[RrSingles - 1], 0);
}

void TestDrawMaking::finishedFlagResetAtTheFirstSlotOnly() {
    TournamentFixture fx;
    events(fx);
    PlayerSpec twice = entrant(1, "Ames", "A", "", 0, "Multiple", {Other, KoSingles, 0, KoSingles});
    twice.more.push_back({Rows::eventFinishedField(2), 1});
    twice.more.push_back({Rows::eventFinishedField(4), 1});
    twice.more.push_back({Rows::eventFinishedField(1), 1});
    addPlayers(fx.session, {twice, entrant(2, "Bell", "B", "", 0, "Multiple", {KoSingles})});
    // The player holding the event twice is one entry.
    QCOMPARE(DrawMaking::entryCount(fx.session.players(), KoSingles, DrawRecords::Singles), 2);
    DrawMaking::makeDraw(fx.session, fx.matchesToPlay, fx.random, KoSingles, SeedsClubsRandom, {});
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
        DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, KoSingles, {false, false, false}, {});
    }));
    const QByteArray before = fileBytes(fx.dbPath());
    const QString oldFirst = s.events().text(
        Rows::koBlockRow(KoSingles) + KoLineTables::byeLine(32, 0), 41 + EV::KoEntryName);
    // The file refuses the first "Bye" written, after the old draw is cleared.
    s.db.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_bye BEFORE UPDATE OF \"Field46\" ON "
                             "Events WHEN NEW.\"Field46\" = 'Bye' BEGIN SELECT RAISE(ABORT, "
                             "'The disk is full'); END"));
    const QString error = actionError(s, [&] {
        DrawMaking::makeDraw(s, fx.matchesToPlay, fx.random, KoSingles, {false, false, false}, {});
    });
    s.db.exec(QStringLiteral("DROP TRIGGER temp.refuse_bye"));
    QVERIFY2(error.contains(QStringLiteral("The disk is full")), qPrintable(error));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    // The tables in memory hold the stored draw again.
    QCOMPARE(s.events().text(Rows::koBlockRow(KoSingles) + KoLineTables::byeLine(32, 0),
                             41 + EV::KoEntryName),
             oldFirst);
    QCOMPARE(s.events().text(Rows::koBlockRow(KoSingles), EV::KoEntries), QStringLiteral("24"));
}

QTEST_GUILESS_MAIN(TestDrawMaking)
#include "tst_drawmaking.moc"
