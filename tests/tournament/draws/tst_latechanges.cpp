#include "support/DrawFixtures.h"
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/PartnerJoin.h"
#include "tournament/draws/PartnerRemoval.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/matches/LateChangeActions.h"
#include "tournament/matches/RrEntryMoves.h"
#include "tournament/matches/RrResults.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <algorithm>
#include <map>

using namespace TestSupport;
using namespace DrawFixtures;
using LateChanges::Item;

// Changes to draws already made: who can fill a gap or enter a sheet, a
// partner joined to an entry across the category's draws, an entry added to
// a round-robin sheet, a member taken out of a pair, an entry taken out of
// a sheet with its results moving, a forfeit, and what each refuses.
class TestLateChanges : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void knockoutLists();
    void roundRobinLists();

    void joinAcrossTheCategory_data();
    void joinAcrossTheCategory();
    void joinTakesTheEntrysCourt();
    void joinRefusals_data();
    void joinRefusals();
    void entriesLackingTheirFirstMemberAreToldApart();
    void halvesOfPairsStandingApartAreJoined_data();
    void halvesOfPairsStandingApartAreJoined();
    void aHalfThatCannotGiveWayIsRefused_data();
    void aHalfThatCannotGiveWayIsRefused();
    void aJoinReachesOnlyDrawsBothHaveEntered();

    void addingAnEntry_data();
    void addingAnEntry();
    void aNewEntryTakesOnlyAPartnerEnteredInTheEvent();
    void aFullSheetTakesNoEntry();

    void removingAMember_data();
    void removingAMember();
    void removalRefusedWhileTheMemberIsBusy_data();
    void removalRefusedWhileTheMemberIsBusy();

    void removingAnEntry_data();
    void removingAnEntry();
    void forfeiting_data();
    void forfeiting();
    void aForfeitWritesItsScoreOverHalfAScore_data();
    void aForfeitWritesItsScoreOverHalfAScore();
    void aForfeitHoldsForALateEntry_data();
    void aForfeitHoldsForALateEntry();
    void deleteRefusals_data();
    void deleteRefusals();

    void aWriteRefusedHalfWayLeavesTheFileAsItWas_data();
    void aWriteRefusedHalfWayLeavesTheFileAsItWas();

    void everyLateChangeReachesEverySchedule_data();
    void everyLateChangeReachesEverySchedule();

private:
    Session& session() { return fx_->session; }
    Table& events() { return session().events(); }
    Table& players() { return session().players(); }
    QVariant ev(int row, int field) { return events().value(row, field); }
    QVariant player(int number, int field) {
        return players().value(rowOfPlayer(session(), number), field);
    }
    // The entry of a knock-out box as the file holds it (after a reopen).
    QString koBox(int event, int roundCode, int line) {
        const int row = Rows::koLineRow(event, line), base = Rows::koGroupBase(roundCode);
        return QStringLiteral("%1 %2 | %3 %4")
            .arg(events().text(row, base + EV::KoEntryName))
            .arg(events().toInt(row, base + EV::KoPlayerNumber))
            .arg(events().text(row, base + EV::KoPartnerName))
            .arg(events().toInt(row, base + EV::KoPartnerNumber));
    }
    // A round-robin position: names, numbers and states.
    QString rrRow(int event, int sheet, int position) {
        const int row = Rows::rrEntryRow(event, sheet, position);
        return QStringLiteral("%1 %2 %3 | %4 %5 %6")
            .arg(events().text(row, EV::RrPlayerName))
            .arg(events().toInt(row, EV::RrPlayerNumber))
            .arg(events().text(row, EV::RrPlayerState))
            .arg(events().text(row, EV::RrPartnerName))
            .arg(events().toInt(row, EV::RrPartnerNumber))
            .arg(events().text(row, EV::RrPartnerState));
    }
    // Event 4 gains sheet 2 (Xu & Zed, Yao & Wu, Grant alone) and sheet 3
    // (the pairs of players 45 to 50, Moore alone): two halves of mixed
    // pairs standing apart. Written inside the caller's action.
    void putHalvesApartInEventFour() {
        makeRrSheet(events(), 4, 2, 3, 2);
        putRrEntry(events(), 4, 2, 1, {"Xu  Xu", 40, 2, "Zoe  Zed", 42, 2});
        putRrEntry(events(), 4, 2, 2, {"Yan  Yao", 41, 2, "Wu  Wu", 43, 2});
        putRrEntry(events(), 4, 2, 3, {"Gu  Grant", 7, 2, "----------", 0, 2});
        makeRrSheet(events(), 4, 3, 4, 2);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events(), 4, 3, p,
                       {QStringLiteral("M%1").arg(p), 43 + 2 * p, 2, QStringLiteral("W%1").arg(p),
                        44 + 2 * p, 2});
        putRrEntry(events(), 4, 3, 4, {"----------", -1, 2, "Mia  Moore", 24, 4});
    }
    // The finished flag of the player's entry slot of the event; -1 when he
    // has not entered it.
    int finishedIn(int number, int event) {
        for (int slot = 1; slot <= 6; ++slot)
            if (player(number, Rows::enteredEventField(slot)).toInt() == event)
                return player(number, Rows::eventFinishedField(slot)).toInt();
        return -1;
    }
    std::vector<int> numbers(const std::vector<Item>& items) {
        std::vector<int> out;
        for (const Item& i : items)
            out.push_back(i.number);
        return out;
    }

    std::unique_ptr<TournamentFixture> fx_;
};

// Events: 1 men's doubles knock-out on 8 lines, 2 men's doubles round robin,
// 3 mixed knock-out on 4 lines, 4 mixed round robin, 5 men's singles round
// robin, 6 men's doubles knock-out on 4 lines.
//  - event 1: line 0 Baker & Clark (also in the semi-final's line 0),
//    line 8 Dunn & Hill, line 16 Adams alone (also in the semi-final's line
//    16); event 6: line 0 Adams alone, line 16 Baker & Clark;
//  - event 2, sheet 1: Jones & King, Adams alone, Long alone;
//  - event 3: line 0 Kerr without her man, line 16 Page & Lane;
//  - event 4, sheet 1: Page & Lane, Kerr without her man, Quinn alone;
//  - event 5, sheet 1: Adams, Jones, Long, Moss, with Moss having lost his
//    match with Adams 0 games to 6.
void TestLateChanges::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(*fx_, {{1, "MD KO", 2, 1},
                        {2, "MD RR", 2, 0},
                        {3, "XD KO", 4, 1},
                        {4, "XD RR", 4, 0},
                        {5, "MS RR", 0, 0},
                        {6, "MD KO2", 2, 1}});
    const QString g = QStringLiteral("Open");
    std::vector<PlayerSpec> people = {
        entrant(1, "Adams", "Al", "A", 0, g, {1, 2, 5, 6}),
        entrant(2, "Baker", "Bo", "B", 0, g, {1, 6}, 3),
        entrant(3, "Clark", "Cy", "C", 0, g, {1, 6}, 2),
        entrant(4, "Dunn", "Di", "D", 0, g, {1}, 8),
        entrant(5, "Evans", "Ed", "E", 0, g, {1, 2, 6}),
        entrant(6, "Ford", "Fa", "F", 0, g, {1, 2}, 9),
        entrant(7, "Grant", "Gu", "G", 0, g, {3, 4}),
        entrant(8, "Hill", "Hu", "H", 0, g, {1}, 4),
        entrant(9, "Irwin", "Ix", "I", 0, g, {2}, 6),
        entrant(10, "Jones", "Jo", "J", 0, g, {2, 5}, 11),
        entrant(11, "King", "Ki", "K", 0, g, {2}, 10),
        entrant(12, "Long", "Lu", "L", 0, g, {2, 5}),
        entrant(13, "Moss", "Mo", "M", 0, g, {5}),
        entrant(14, "Nash", "Ni", "N", 0, g, {5}),
        entrant(15, "Owen", "Ow", "O", 0, g, {5}),
        entrant(16, "Page", "Pa", "P", 0, g, {3, 4}, 0, 22),
        entrant(17, "Quinn", "Qu", "Q", 0, g, {4}),
        entrant(21, "Kerr", "Kay", "K", 1, g, {3, 4}),
        entrant(22, "Lane", "Liz", "L", 1, g, {3, 4}, 0, 16),
        entrant(24, "Moore", "Mia", "M", 1, g, {3, 4}),
    };
    for (PlayerSpec& p : people)
        if (p.number == 5 || p.number == 24)
            p.more.push_back({PD::CheckedIn, 1});
    addPlayers(session(), people);
    QVERIFY(action(session(), [&] {
        Table& e = events();
        makeKoDraw(e, 1, 8, 1, 3);
        putKoBox(e, 1, 8, 0, {"Bo  Baker", 2, "Cy  Clark", 3});
        putKoBox(e, 1, 8, 8, {"Di  Dunn", 4, "Hu  Hill", 8});
        putKoBox(e, 1, 8, 16, {"Al  Adams", 1, "----------", 0});
        putKoBox(e, 1, 4, 0, {"Bo  Baker", 2, "Cy  Clark", 3, "6-3"});
        putKoBox(e, 1, 4, 16, {"Al  Adams", 1, "----------", 0, "6-2"});
        makeKoDraw(e, 6, 4, 1, 2);
        putKoBox(e, 6, 4, 0, {"Al  Adams", 1, "----------", 0});
        putKoBox(e, 6, 4, 16, {"Bo  Baker", 2, "Cy  Clark", 3});
        makeKoDraw(e, 3, 4, 2, 2);
        putKoBox(e, 3, 4, 0, {"----------", -1, "Kay  Kerr", 21});
        putKoBox(e, 3, 4, 16, {"Pa  Page", 16, "Liz  Lane", 22});
        makeRrSheet(e, 2, 1, 3, 1);
        putRrEntry(e, 2, 1, 1, {"Jo  Jones", 10, 2, "Ki  King", 11, 2});
        putRrEntry(e, 2, 1, 2, {"Al  Adams", 1, 2, "----------", 0, 2});
        putRrEntry(e, 2, 1, 3, {"Lu  Long", 12, 2, "----------", 0, 2});
        makeRrSheet(e, 4, 1, 3, 2);
        putRrEntry(e, 4, 1, 1, {"Pa  Page", 16, 4, "Liz  Lane", 22, 4});
        putRrEntry(e, 4, 1, 2, {"----------", -1, 4, "Kay  Kerr", 21, 2});
        putRrEntry(e, 4, 1, 3, {"Qu  Quinn", 17, 2, "----------", 0, 2});
        makeRrSheet(e, 5, 1, 4, 0);
        putRrEntry(e, 5, 1, 1, {"Al  Adams", 1});
        putRrEntry(e, 5, 1, 2, {"Jo  Jones", 10});
        putRrEntry(e, 5, 1, 3, {"Lu  Long", 12});
        putRrEntry(e, 5, 1, 4, {"Mo  Moss", 13});
        putRrResult(e, 5, 1, 1, 4, "6", "0");
        RrScores::storeTotals(e, 5, 1);
    }));
}

void TestLateChanges::cleanup() {
    fx_.reset();
}

// ---------------------------------------------------------------------------
// The lists

void TestLateChanges::knockoutLists() {
    // Event 1: Adams's entry lacks a partner, listed once though it reached
    // the semi-final; the players in the draw, as first member or partner,
    // and those with a doubles partner are not offered.
    const std::vector<Item> lone =
        LateChanges::koLoneEntries(events(), 1, NamesakeMarks(players()));
    QCOMPARE(lone.size(), size_t(1));
    QCOMPARE(lone[0].text, QStringLiteral("Al  Adams & ----------"));
    QCOMPARE(lone[0].number, 1);
    QVERIFY(!lone[0].lacksFirst);
    QCOMPARE(numbers(LateChanges::koPartnerCandidates(players(), events(), 1, 2, -1)),
             std::vector<int>{5});
    QCOMPARE(LateChanges::koPartnerCandidates(players(), events(), 1, 2, -1)[0].text,
             QStringLiteral("Ed  Evans"));

    // Event 3, mixed: Kerr's entry lacks its man and is numbered by her. All
    // men then all women until the sex is known; Lane has a partner, Kerr and
    // Page stand in the draw.
    const std::vector<Item> mixedLone =
        LateChanges::koLoneEntries(events(), 3, NamesakeMarks(players()));
    QCOMPARE(mixedLone.size(), size_t(1));
    QCOMPARE(mixedLone[0].number, 21);
    QVERIFY(mixedLone[0].lacksFirst);
    QCOMPARE(numbers(LateChanges::koPartnerCandidates(players(), events(), 3, 4, -1)),
             (std::vector<int>{7, 24}));
    QCOMPARE(numbers(LateChanges::koPartnerCandidates(players(), events(), 3, 4, 0)),
             std::vector<int>{7});
    QCOMPARE(numbers(LateChanges::koPartnerCandidates(players(), events(), 3, 4, 1)),
             std::vector<int>{24});

    // The delete list: pairs with both members, once each, with the box's
    // partner; the members as the box holds them.
    const std::vector<Item> paired =
        LateChanges::koPairedEntries(events(), 1, NamesakeMarks(players()));
    QCOMPARE(numbers(paired), (std::vector<int>{2, 4}));
    QCOMPARE(paired[0].partner, 3);
    QCOMPARE(paired[1].text, QStringLiteral("Di  Dunn & Hu  Hill"));
    const std::vector<Item> members = LateChanges::koMembers(players(), 4, 8);
    QCOMPARE(numbers(members), (std::vector<int>{4, 8}));
    QCOMPARE(members[1].text, QStringLiteral("Hu  Hill"));
    // A number that no player bears is not listed.
    QCOMPARE(numbers(LateChanges::koMembers(players(), 4, 99)), std::vector<int>{4});
}

void TestLateChanges::roundRobinLists() {
    QCOMPARE(numbers(LateChanges::rrSinglesCandidates(players(), events(), 5)),
             (std::vector<int>{14, 15}));

    // Event 2: Evans alone; the pair Ford & Irwin once, under Ford, who
    // comes first.
    const std::vector<Item> entries =
        LateChanges::rrNewEntries(players(), events(), 2, DrawRecords::Doubles);
    QCOMPARE(numbers(entries), (std::vector<int>{5, 6}));
    QCOMPARE(entries[0].text, QStringLiteral("Ed  Evans & To Be Entered"));
    QCOMPARE(entries[1].text, QStringLiteral("Fa  Ford & Ix  Irwin"));
    // Event 4: the women alone first in their pair's text; Page and Lane are
    // on the sheet, Kerr too.
    const std::vector<Item> mixed =
        LateChanges::rrNewEntries(players(), events(), 4, DrawRecords::Mixed);
    QCOMPARE(numbers(mixed), (std::vector<int>{7, 24}));
    QCOMPARE(mixed[1].text, QStringLiteral("To Be Entered & Mia  Moore"));

    const std::vector<Item> lone =
        LateChanges::rrLoneEntries(events(), 4, 1, NamesakeMarks(players()));
    QCOMPARE(lone.size(), size_t(2));
    QCOMPARE(lone[0], (Item{"---------- & Kay  Kerr", 21, 2, true}));
    QCOMPARE(lone[1], (Item{"Qu  Quinn & ----------", 17, 3, false}));
    // Kerr's partner: men of the event in no sheet without a mixed partner.
    QCOMPARE(
        numbers(LateChanges::rrPartnerCandidates(players(), events(), 4, DrawRecords::Mixed, 1)),
        std::vector<int>{7});
    QCOMPARE(
        numbers(LateChanges::rrPartnerCandidates(players(), events(), 4, DrawRecords::Mixed, 0)),
        std::vector<int>{24});
    QCOMPARE(
        numbers(LateChanges::rrPartnerCandidates(players(), events(), 2, DrawRecords::Doubles, 0)),
        std::vector<int>{5});

    QCOMPARE(numbers(LateChanges::rrEntries(events(), 4, 1, true, NamesakeMarks(players()))),
             (std::vector<int>{16, -1, 17}));
    QCOMPARE(LateChanges::rrEntries(events(), 5, 1, false, NamesakeMarks(players()))[3].text,
             QStringLiteral("Mo  Moss"));
    const std::vector<Item> paired =
        LateChanges::rrPairedEntries(events(), 4, 1, NamesakeMarks(players()));
    QCOMPARE(numbers(paired), std::vector<int>{16});
    QCOMPARE(numbers(LateChanges::rrMembers(events(), 4, 1, 1, NamesakeMarks(players()))),
             (std::vector<int>{16, 22}));

    // Moss lost every game: he has played all the same.
    QVERIFY(LateChanges::hasPlayed(events(), 5, 1, 4));
    QVERIFY(LateChanges::hasPlayed(events(), 5, 1, 1));
    QVERIFY(!LateChanges::hasPlayed(events(), 5, 1, 2));
    // Half a result, standing in the entry's column only, is no result: the
    // match is still to play, as the sheet counts it; the whole result is.
    QVERIFY(action(session(), [&] {
        events().set(Rows::rrEntryRow(5, 1, 3), Rows::rrGamesField(2), QStringLiteral("6"));
    }));
    QVERIFY(!LateChanges::hasPlayed(events(), 5, 1, 2));
    QVERIFY(action(session(), [&] {
        events().set(Rows::rrEntryRow(5, 1, 2), Rows::rrGamesField(3), QStringLiteral("2"));
    }));
    QVERIFY(LateChanges::hasPlayed(events(), 5, 1, 2));
    QCOMPARE(LateChanges::dropDownRows(0), 0);
    QCOMPARE(LateChanges::dropDownRows(7), 7);
    QCOMPARE(LateChanges::dropDownRows(12), 10);
}

// ---------------------------------------------------------------------------
// Joining a partner

void TestLateChanges::joinAcrossTheCategory_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("position");
    QTest::addRow("from the knock-out") << true << 1 << 0 << 0;
    QTest::addRow("from the round robin") << false << 2 << 1 << 2;
}

void TestLateChanges::joinAcrossTheCategory() {
    QFETCH(bool, knockout);
    QFETCH(int, event);
    QFETCH(int, sheet);
    QFETCH(int, position);
    const QString singlesRow = rrRow(5, 1, 1);
    const PartnerJoin::Join j{event, knockout, 1, 5, sheet, position};
    QVERIFY(!PartnerJoin::refusal(session(), j));
    QVERIFY(action(session(), [&] { PartnerJoin::join(session(), j); }));
    fx_->reopen();

    PartnerFields adams{5, "Evans", "Ed", "E", 0};
    PartnerFields evans{1, "Adams", "Al", "A", 0};
    QCOMPARE(storedPartners(fx_->dbPath(), 1), adams);
    QCOMPARE(storedPartners(fx_->dbPath(), 5), evans);
    // Every box of the entry, in both knock-out draws, and its sheet row.
    QCOMPARE(koBox(1, 8, 16), QStringLiteral("Al  Adams 1 | Ed  Evans 5"));
    QCOMPARE(koBox(1, 4, 16), QStringLiteral("Al  Adams 1 | Ed  Evans 5"));
    QCOMPARE(ev(Rows::koLineRow(1, 16), Rows::koGroupBase(4) + EV::KoMatchScore).toString(),
             QStringLiteral("6-2"));
    QCOMPARE(koBox(6, 4, 0), QStringLiteral("Al  Adams 1 | Ed  Evans 5"));
    QCOMPARE(rrRow(2, 1, 2), QStringLiteral("Al  Adams 1 2 | Ed  Evans 5 4"));
    // Long's entry and the singles event are not touched.
    QCOMPARE(rrRow(2, 1, 3), QStringLiteral("Lu  Long 12 2 | ---------- 0 2"));
    QCOMPARE(rrRow(5, 1, 1), singlesRow);
    QCOMPARE(koBox(1, 8, 0), QStringLiteral("Bo  Baker 2 | Cy  Clark 3"));
}

void TestLateChanges::joinTakesTheEntrysCourt() {
    // A mixed entry whose woman is playing in this event: the man joined
    // takes her court state; the man is written into the first place.
    setPlayerStatus(session(), 21, "103003");
    const PartnerJoin::Join j{3, true, 21, 7};
    QVERIFY(!PartnerJoin::refusal(session(), j));
    QVERIFY(action(session(), [&] { PartnerJoin::join(session(), j); }));
    fx_->reopen();
    QCOMPARE(playerStatus(session(), 7), QStringLiteral("103003"));
    QCOMPARE(player(7, PD::MixedPartner).toInt(), 21);
    QCOMPARE(player(21, PD::MixedPartner).toInt(), 7);
    QCOMPARE(player(7, PD::DoublesPartner).toInt(), 0);
    QCOMPARE(koBox(3, 4, 0), QStringLiteral("Gu  Grant 7 | Kay  Kerr 21"));
    // The mixed round robin where she stands alone, too.
    QCOMPARE(rrRow(4, 1, 2), QStringLiteral("Gu  Grant 7 2 | Kay  Kerr 21 2"));
}

void TestLateChanges::joinRefusals_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addRow("partner called elsewhere")
        << "busy"
        << "Not Possible"
        << "The partner to add is scheduled or playing in event Number 12  on court No. 7\r\n"
           "So you can't add this player until the player is available.";
    QTest::addRow("partner found meanwhile") << "partnered"
                                             << "Not Possible"
                                             << "";
    QTest::addRow("partner entered in the draw meanwhile") << "inDraw"
                                                           << "Not Possible"
                                                           << "";
    QTest::addRow("entry no longer alone") << "joined"
                                           << "Not Possible"
                                           << "";
}

void TestLateChanges::joinRefusals() {
    QFETCH(QString, change);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(action(session(), [&] {
        if (change == "busy") {
            setPlayerStatus(session(), 1, "101003");
            setPlayerStatus(session(), 5, "012007");
        } else if (change == "partnered") {
            players().set(rowOfPlayer(session(), 5), PD::DoublesPartner, 14);
        } else if (change == "inDraw") {
            putKoBox(events(), 1, 8, 24, {"Ed  Evans", 5, "Ni  Nash", 14});
        } else {
            putKoBox(events(), 1, 8, 16, {"Al  Adams", 1, "Ni  Nash", 14});
            putKoBox(events(), 1, 4, 16, {"Al  Adams", 1, "Ni  Nash", 14});
        }
    }));
    const QByteArray before = fileBytes(fx_->dbPath());
    const auto refusal = PartnerJoin::refusal(session(), {1, true, 1, 5});
    QVERIFY(refusal);
    QCOMPARE(refusal->title, title);
    if (!text.isEmpty())
        QCOMPARE(refusal->text, text);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

void TestLateChanges::entriesLackingTheirFirstMemberAreToldApart() {
    // Two mixed entries without their man on one sheet: joining the second
    // leaves the first alone.
    QVERIFY(action(session(), [&] {
        putRrEntry(events(), 4, 1, 3, {"----------", -1, 2, "Mia  Moore", 24, 4});
    }));
    const std::vector<Item> lone =
        LateChanges::rrLoneEntries(events(), 4, 1, NamesakeMarks(players()));
    QCOMPARE(lone.size(), size_t(2));
    QCOMPARE(lone[1].position, 3);
    const PartnerJoin::Join j{4, false, 24, 7, 1, 3};
    QVERIFY(!PartnerJoin::refusal(session(), j));
    QVERIFY(action(session(), [&] { PartnerJoin::join(session(), j); }));
    fx_->reopen();
    QCOMPARE(rrRow(4, 1, 2), QStringLiteral("---------- -1 4 | Kay  Kerr 21 2"));
    QCOMPARE(rrRow(4, 1, 3), QStringLiteral("Gu  Grant 7 2 | Mia  Moore 24 4"));
    // The knock-out entry without its man is Kerr's: it stays so.
    QCOMPARE(koBox(3, 4, 0), QStringLiteral("---------- -1 | Kay  Kerr 21"));
}

// Two halves of pairs standing apart in one draw are made one entry: the
// one joined leaves the entry in which he stood alone. Knock-out: Evans
// alone on line 32 of event 6 joins Adams; Adams's partner Long, with whom
// he plays event 2, is let go. Round robin: Moore, alone on sheet 3 of
// event 4, joins Grant on sheet 2.
void TestLateChanges::halvesOfPairsStandingApartAreJoined_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addRow("knock-out") << true;
    QTest::addRow("round robin") << false;
}

void TestLateChanges::halvesOfPairsStandingApartAreJoined() {
    QFETCH(bool, knockout);
    QVERIFY(action(session(), [&] {
        putKoBox(events(), 6, 4, 32, {"Ed  Evans", 5, "----------", 0});
        for (int n : {1, 12})
            players().set(rowOfPlayer(session(), n), PD::DoublesPartner, n == 1 ? 12 : 1);
        putHalvesApartInEventFour();
    }));
    addPlayers(session(), {entrant(40, "Xu", "Xu", "", 0, "Open", {4}),
                           entrant(41, "Yao", "Yan", "", 0, "Open", {4}),
                           entrant(42, "Zed", "Zoe", "", 1, "Open", {4}),
                           entrant(43, "Wu", "Wu", "", 1, "Open", {4})});
    const int event = knockout ? 6 : 4;
    const int present = knockout ? 1 : 7, joining = knockout ? 5 : 24;
    // Offered to the entry, though he stands in the draw; not to a fresh gap.
    const std::vector<Item> offered =
        knockout ? LateChanges::koPartnerCandidates(players(), events(), 6, 2, -1, present)
                 : LateChanges::rrPartnerCandidates(players(), events(), 4, DrawRecords::Mixed, 0,
                                                    present);
    QCOMPARE(numbers(offered), knockout ? std::vector<int>{5} : (std::vector<int>{21, 24}));
    QCOMPARE(numbers(knockout ? LateChanges::koPartnerCandidates(players(), events(), 6, 2, -1)
                              : LateChanges::rrPartnerCandidates(players(), events(), 4,
                                                                 DrawRecords::Mixed, 0)),
             std::vector<int>{});

    const PartnerJoin::Join j{event, knockout, present, joining, knockout ? 0 : 2, 3};
    QVERIFY(!PartnerJoin::refusal(session(), j));
    const auto question = PartnerJoin::question(session(), j);
    QVERIFY(question);
    QCOMPARE(question->title, QStringLiteral("Warning"));
    QCOMPARE(
        question->text.split(QStringLiteral("\r\n")),
        knockout
            ? (QStringList{"Are you sure,",
                           "Ed Evans stands without a partner on another line of this draw.",
                           "Adding Ed Evans to this entry leaves that line without players,",
                           "and its opponent must be given a walkover in the event draw.",
                           "Lu Long is the doubles partner of Al Adams in event 2.",
                           "A player has only one doubles partner, so adding Ed Evans ends that "
                           "partnership."})
            : (QStringList{"Are you sure,",
                           "Mia Moore stands without a partner in sheet 3 of this event.",
                           "Adding Mia Moore to this entry takes that entry off sheet 3."}));
    QVERIFY(action(session(), [&] { PartnerJoin::join(session(), j); }));
    fx_->reopen();
    if (knockout) {
        QCOMPARE(koBox(6, 4, 0), QStringLiteral("Al  Adams 1 | Ed  Evans 5"));
        QCOMPARE(koBox(6, 4, 32), QStringLiteral("---------- 0 | ---------- 0"));
        QCOMPARE(koBox(6, 4, 16), QStringLiteral("Bo  Baker 2 | Cy  Clark 3"));
        QCOMPARE(storedPartners(fx_->dbPath(), 1).doubles, 5);
        QCOMPARE(storedPartners(fx_->dbPath(), 5).doubles, 1);
        QCOMPARE(storedPartners(fx_->dbPath(), 12), PartnerFields{});
    } else {
        QCOMPARE(rrRow(4, 2, 3), QStringLiteral("Gu  Grant 7 2 | Mia  Moore 24 4"));
        // Moore's entry is off sheet 3; the others keep their places.
        QCOMPARE(events().toInt(Rows::rrSheetRow(4, 3), EV::RrSheetEntries), 3);
        QCOMPARE(rrRow(4, 3, 3), QStringLiteral("M3 49 2 | W3 50 2"));
        QVERIFY(events().text(Rows::rrEntryRow(4, 3, 4), EV::RrPlayerName).isEmpty());
        QCOMPARE(player(7, PD::MixedPartner).toInt(), 24);
        QCOMPARE(player(24, PD::MixedPartner).toInt(), 7);
        // Kerr, alone on sheet 1, is left as she was.
        QCOMPARE(rrRow(4, 1, 2), QStringLiteral("---------- -1 4 | Kay  Kerr 21 2"));
    }
}

// The half to join stands alone in an entry that cannot give way: on a
// knock-out line whose match is played (Adams reached the semi-final), or
// on a sheet that would keep too few entries (Kerr, on sheet 1 of three).
void TestLateChanges::aHalfThatCannotGiveWayIsRefused_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addRow("knock-out, played") << true << "Not Possible"
                                       << "Al Adams stands without a partner on another line of "
                                          "this draw,\r\nand that entry has played or is called "
                                          "to a court.\r\nSo you can't add Al Adams to this "
                                          "entry.";
    QTest::addRow("round robin, too few left")
        << false << "Not Possible"
        << "Kay Kerr stands without a partner in sheet 1 of this event,\r\nand that entry cannot "
           "be taken off its sheet:\r\nA sheet must keep at least 3 entries.\r\nYou cannot "
           "delete an entry from this sheet.";
}

void TestLateChanges::aHalfThatCannotGiveWayIsRefused() {
    QFETCH(bool, knockout);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(action(session(), [&] {
        putKoBox(events(), 1, 8, 24, {"Ed  Evans", 5, "----------", 0});
    }));
    const PartnerJoin::Join j =
        knockout ? PartnerJoin::Join{1, true, 5, 1} : PartnerJoin::Join{4, false, 17, 21, 1, 3};
    const QByteArray before = fileBytes(fx_->dbPath());
    const auto refusal = PartnerJoin::refusal(session(), j);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, title);
    QCOMPARE(refusal->text, text);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

// Nash, entered in event 1 alone, joins Adams there: Adams's other doubles
// draws (events 2 and 6), which Nash has not entered, keep him alone.
void TestLateChanges::aJoinReachesOnlyDrawsBothHaveEntered() {
    QVERIFY(action(session(),
                   [&] { players().set(rowOfPlayer(session(), 14), PD::EnteredEvent2, 1); }));
    const PartnerJoin::Join j{1, true, 1, 14};
    QVERIFY(!PartnerJoin::refusal(session(), j));
    QVERIFY(!PartnerJoin::question(session(), j));
    QVERIFY(action(session(), [&] { PartnerJoin::join(session(), j); }));
    fx_->reopen();
    QCOMPARE(koBox(1, 8, 16), QStringLiteral("Al  Adams 1 | Ni  Nash 14"));
    QCOMPARE(koBox(1, 4, 16), QStringLiteral("Al  Adams 1 | Ni  Nash 14"));
    QCOMPARE(koBox(6, 4, 0), QStringLiteral("Al  Adams 1 | ---------- 0"));
    QCOMPARE(rrRow(2, 1, 2), QStringLiteral("Al  Adams 1 2 | ---------- 0 2"));
}

// ---------------------------------------------------------------------------
// Adding an entry

void TestLateChanges::addingAnEntry_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("row");
    QTest::addRow("singles") << 5 << 0 << 14 << 5 << "Ni  Nash 14 2 |  0 2";
    QTest::addRow("doubles without partner")
        << 2 << 1 << 5 << 4 << "Ed  Evans 5 4 | ---------- 0 2";
    QTest::addRow("doubles pair") << 2 << 1 << 6 << 4 << "Fa  Ford 6 2 | Ix  Irwin 9 2";
    QTest::addRow("mixed woman alone") << 4 << 2 << 24 << 4 << "---------- -1 2 | Mia  Moore 24 4";
    QTest::addRow("mixed man alone") << 4 << 2 << 7 << 4 << "Gu  Grant 7 2 | ---------- 0 2";
}

void TestLateChanges::addingAnEntry() {
    QFETCH(int, event);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, position);
    QFETCH(QString, row);
    const auto k = static_cast<DrawRecords::EntryKind>(kind);
    const QString first = rrRow(event, 1, 1);
    const QString firstResults =
        events().text(Rows::rrEntryRow(event, 1, 1), Rows::rrGamesField(4));
    const PartnerFields partners = storedPartners(fx_->dbPath(), number);
    const QString status = playerStatus(session(), number);
    QVERIFY(!RrEntryChanges::addRefusal(session(), event, 1, k, number));
    int at = 0;
    QVERIFY(action(session(), [&] {
        at = RrEntryChanges::add(session(), event, 1, k, number, std::nullopt);
    }));
    QCOMPARE(at, position);
    fx_->reopen();
    QCOMPARE(rrRow(event, 1, position), row);
    QCOMPARE(events().toInt(Rows::rrSheetRow(event, 1), EV::RrSheetEntries), position);
    QCOMPARE(rrRow(event, 1, 1), first);
    QCOMPARE(events().text(Rows::rrEntryRow(event, 1, 1), Rows::rrGamesField(4)), firstResults);
    // The players' records are not changed.
    QCOMPARE(storedPartners(fx_->dbPath(), number), partners);
    QCOMPARE(playerStatus(session(), number), status);
    // Added, the entry is no longer offered.
    const std::vector<Item> left =
        k == DrawRecords::Singles ? LateChanges::rrSinglesCandidates(players(), events(), event)
                                  : LateChanges::rrNewEntries(players(), events(), event, k);
    for (const Item& i : left)
        QVERIFY(i.number != number);
}

// Yates and Zane name each other, Yates entered in event 2, Zane in event
// 1 alone: Yates goes onto a sheet of event 2 without him.
void TestLateChanges::aNewEntryTakesOnlyAPartnerEnteredInTheEvent() {
    addPlayers(session(), {entrant(30, "Yates", "Yo", "Y", 0, "Open", {2}, 31),
                           entrant(31, "Zane", "Zo", "Z", 0, "Open", {1}, 30)});
    const std::vector<Item> entries =
        LateChanges::rrNewEntries(players(), events(), 2, DrawRecords::Doubles);
    const auto yates =
        std::find_if(entries.begin(), entries.end(), [](const Item& i) { return i.number == 30; });
    QVERIFY(yates != entries.end());
    QCOMPARE(yates->text, QStringLiteral("Yo  Yates & To Be Entered"));
    QVERIFY(!RrEntryChanges::addRefusal(session(), 2, 1, DrawRecords::Doubles, 30));
    QVERIFY(action(session(), [&] {
        RrEntryChanges::add(session(), 2, 1, DrawRecords::Doubles, 30, std::nullopt);
    }));
    fx_->reopen();
    QCOMPARE(rrRow(2, 1, 4), QStringLiteral("Yo  Yates 30 2 | ---------- 0 2"));
    QCOMPARE(storedPartners(fx_->dbPath(), 30).doubles, 31);
}

void TestLateChanges::aFullSheetTakesNoEntry() {
    QVERIFY(action(session(), [&] {
        for (int p = 5; p <= 8; ++p)
            putRrEntry(events(), 5, 1, p, {QStringLiteral("X%1").arg(p), 200 + p});
    }));
    const auto refusal = RrEntryChanges::addRefusal(session(), 5, 1, DrawRecords::Singles, 14);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, QStringLiteral("No Space"));
    QCOMPARE(refusal->text, QStringLiteral("There are no spaces left in this sheet."));
}

// ---------------------------------------------------------------------------
// Taking a member out of a pair

void TestLateChanges::removingAMember_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("entryPlayer");
    QTest::addColumn<int>("entryPartner");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected"); // "where=what" pairs
    QTest::addRow("knock-out doubles, first member")
        << true << 1 << 2 << 2 << 3 << 0
        << QStringList{"ko 1 8 0=Cy  Clark 3 | ---------- 0", "ko 1 4 0=Cy  Clark 3 | ---------- 0",
                       "ko 6 4 16=Cy  Clark 3 | ---------- 0", "ko 1 8 8=Di  Dunn 4 | Hu  Hill 8"};
    QTest::addRow("knock-out doubles, partner")
        << true << 1 << 3 << 2 << 3 << 0
        << QStringList{"ko 1 8 0=Bo  Baker 2 | ---------- 0", "ko 1 4 0=Bo  Baker 2 | ---------- 0",
                       "ko 6 4 16=Bo  Baker 2 | ---------- 0"};
    QTest::addRow("round-robin mixed, first member")
        << false << 4 << 16 << 16 << 22 << 1
        << QStringList{"rr 4 1 1=---------- -1 2 | Liz  Lane 22 4",
                       "ko 3 4 16=---------- -1 | Liz  Lane 22"};
    QTest::addRow("round-robin doubles, partner")
        << false << 2 << 11 << 10 << 11 << 1
        << QStringList{"rr 2 1 1=Jo  Jones 10 2 | ---------- 0 2"};
}

void TestLateChanges::removingAMember() {
    QFETCH(bool, knockout);
    QFETCH(int, event);
    QFETCH(int, member);
    QFETCH(int, entryPlayer);
    QFETCH(int, entryPartner);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    const PartnerRemoval::Removal r{event,        knockout, member,  entryPlayer,
                                    entryPartner, 1,        position};
    const QVariant entered = player(member, PD::EnteredEvent1);
    QVERIFY(!PartnerRemoval::refusal(session(), r));
    QVERIFY(action(session(), [&] { PartnerRemoval::remove(session(), r); }));
    fx_->reopen();
    for (const QString& e : expected) {
        const QStringList where = e.section('=', 0, 0).split(' ');
        const QString what = e.section('=', 1);
        const QString got = where[0] == "ko"
                                ? koBox(where[1].toInt(), where[2].toInt(), where[3].toInt())
                                : rrRow(where[1].toInt(), where[2].toInt(), where[3].toInt());
        QCOMPARE(got, what);
    }
    const bool mixed = event == 3 || event == 4;
    for (int n : {entryPlayer, entryPartner}) {
        QCOMPARE(player(n, mixed ? PD::MixedPartner : PD::DoublesPartner).toInt(), 0);
        if (!mixed)
            QCOMPARE(player(n, PD::PartnersSurnameName).toString(),
                     QStringLiteral("To Be Entered"));
    }
    // The member stays entered; the scores stay.
    QCOMPARE(player(member, PD::EnteredEvent1), entered);
    QCOMPARE(ev(Rows::koLineRow(1, 0), Rows::koGroupBase(4) + EV::KoMatchScore).toString(),
             QStringLiteral("6-3"));
}

void TestLateChanges::removalRefusedWhileTheMemberIsBusy_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text"); // empty: not refused
    QTest::addRow("called next in a doubles event")
        << "006005"
        << "A match is sheduled next for these players. Event 6 Court 005\r\n"
           "You must first unshedule the match to delete a player.\r\n"
           "Right Click on a match to unshedule the match.";
    QTest::addRow("playing in this event")
        << "101002"
        << "A match is playing for these players. Event 1 Court 002\r\n"
           "You must first delete the match playing to delete the player.\r\n"
           "Right Click on a match to delete the match.";
    QTest::addRow("playing singles") << "105002"
                                     << "";
}

void TestLateChanges::removalRefusedWhileTheMemberIsBusy() {
    QFETCH(QString, status);
    QFETCH(QString, text);
    QVERIFY(action(session(), [&] {
        setPlayerStatus(session(), 2, status);
        // The member who stays may be busy.
        setPlayerStatus(session(), 3, "101004");
    }));
    const auto refusal = PartnerRemoval::refusal(session(), {1, true, 2, 2, 3});
    if (text.isEmpty()) {
        QVERIFY(!refusal);
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(refusal->title, QStringLiteral("Warning"));
    QCOMPARE(refusal->text, text);
}

// ---------------------------------------------------------------------------
// Taking an entry out of a sheet, and forfeits

void TestLateChanges::removingAnEntry_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("removed");
    QTest::addRow("position 1 of 8") << 8 << 1;
    QTest::addRow("position 8 of 8") << 8 << 8;
    QTest::addRow("position 2 of 5") << 5 << 2;
}

void TestLateChanges::removingAnEntry() {
    QFETCH(int, entries);
    QFETCH(int, removed);
    // Sheet 2 of event 5: entry q is player 100 + q; every two entries but
    // the removed one have a result, r's games against c being 10r + c.
    QVERIFY(action(session(), [&] {
        makeRrSheet(events(), 5, 2, entries, 0);
        for (int q = 1; q <= entries; ++q)
            putRrEntry(events(), 5, 2, q, {QStringLiteral("P%1").arg(q), 100 + q, 4});
        for (int r = 1; r <= entries; ++r)
            for (int c = 1; c <= entries; ++c)
                if (r != c && r != removed && c != removed)
                    events().set(Rows::rrEntryRow(5, 2, r), Rows::rrGamesField(c),
                                 QString::number(10 * r + c));
        RrScores::storeTotals(events(), 5, 2);
    }));
    QVERIFY(!RrEntryChanges::deleteRefusal(session(), 5, 2, removed, 100 + removed, false));
    QVERIFY(action(session(), [&] { RrEntryChanges::remove(events(), 5, 2, removed); }));
    fx_->reopen();

    const auto moved = [&](int p) { return p > removed ? p - 1 : p; };
    QCOMPARE(events().toInt(Rows::rrSheetRow(5, 2), EV::RrSheetEntries), entries - 1);
    for (int q = 1; q <= entries; ++q)
        if (q != removed)
            QCOMPARE(events().toInt(Rows::rrEntryRow(5, 2, moved(q)), EV::RrPlayerNumber), 100 + q);
    for (int p = entries; p <= 8; ++p)
        QCOMPARE(rrRow(5, 2, p), QStringLiteral(" 0 2 |  0 2"));
    // Each result stands against the same opponent; nothing in row or
    // column 8.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (r == c)
                continue;
            QString want;
            for (int r0 = 1; r0 <= entries; ++r0)
                for (int c0 = 1; c0 <= entries; ++c0)
                    if (r0 != c0 && r0 != removed && c0 != removed && moved(r0) == r &&
                        moved(c0) == c)
                        want = QString::number(10 * r0 + c0);
            QCOMPARE(events().text(Rows::rrEntryRow(5, 2, r), Rows::rrGamesField(c)), want);
        }
    if (entries == 8 && removed == 1)
        QCOMPARE(events().text(Rows::rrEntryRow(5, 2, 2), 7), QStringLiteral("35"));
    // The totals follow the moved results.
    const RrScores::Totals totals = RrScores::totalsOf(events(), 5, 2);
    for (int p = 1; p <= 8; ++p) {
        QCOMPARE(events().text(Rows::rrEntryRow(5, 2, p), EV::RrGamesTotal),
                 totals.rows[static_cast<size_t>(p - 1)]);
        QCOMPARE(events().text(Rows::rrTotalsRow(5, 2), Rows::rrGamesField(p)),
                 totals.countBack[static_cast<size_t>(p - 1)]);
    }
    // The next entry added inherits nothing.
    QVERIFY(action(session(), [&] {
        RrEntryChanges::add(session(), 5, 2, DrawRecords::Singles, 14, std::nullopt);
    }));
    for (int q = 1; q <= 8; ++q) {
        QCOMPARE(events().text(Rows::rrEntryRow(5, 2, entries), Rows::rrGamesField(q)), QString());
        QCOMPARE(events().text(Rows::rrEntryRow(5, 2, q), Rows::rrGamesField(entries)), QString());
    }
}

void TestLateChanges::forfeiting_data() {
    QTest::addColumn<QVariant>("games");
    QTest::addRow("six games") << QVariant(6);
    QTest::addRow("no games known") << QVariant();
}

void TestLateChanges::forfeiting() {
    QFETCH(QVariant, games);
    // Event 5 sheet 1: Jones at position 2 has lost to Adams 3-6.
    QVERIFY(action(session(), [&] { putRrResult(events(), 5, 1, 2, 1, "3", "6"); }));
    QVERIFY(!RrEntryChanges::deleteRefusal(session(), 5, 1, 2, 10, true));
    QVERIFY(action(session(), [&] {
        RrEntryChanges::forfeit(events(), 5, 1, 2,
                                games.isNull() ? std::nullopt : std::optional<int>(games.toInt()));
    }));
    fx_->reopen();
    const auto cell = [&](int r, int c) {
        return events().text(Rows::rrEntryRow(5, 1, r), Rows::rrGamesField(c));
    };
    QCOMPARE(cell(2, 1), QStringLiteral("3"));
    QCOMPARE(cell(1, 2), QStringLiteral("6"));
    QCOMPARE(cell(2, 3), QStringLiteral("0"));
    QCOMPARE(cell(2, 4), QStringLiteral("0"));
    const QString won = games.isNull() ? QString() : QStringLiteral("6");
    QCOMPARE(cell(3, 2), won);
    QCOMPARE(cell(4, 2), won);
    QCOMPARE(cell(2, 5), QString());
    QCOMPARE(events().text(Rows::rrEntryRow(5, 1, 3), EV::RrGamesTotal), won);
    QCOMPARE(events().text(Rows::rrEntryRow(5, 1, 2), EV::RrGamesTotal), QStringLiteral("3"));
    QCOMPARE(events().toInt(Rows::rrSheetRow(5, 1), EV::RrSheetEntries), 4);
}

void TestLateChanges::aForfeitWritesItsScoreOverHalfAScore_data() {
    QTest::addColumn<int>("halfIn");   // the position whose cell holds the half score
    QTest::addColumn<QString>("half"); // what it holds
    QTest::addRow("the forfeiting entry's cell filled") << 2 << "5";
    QTest::addRow("the opponent's cell filled") << 3 << "7";
}

// Event 5, sheet 1: of Jones (position 2) against Long (3) one cell alone
// was typed; then Jones forfeits, 8 games to a set. The match was no
// result: the forfeit's score stands in both cells, as for every match of
// his still to play, and the totals, the played marks and the finished
// flags read it.
void TestLateChanges::aForfeitWritesItsScoreOverHalfAScore() {
    QFETCH(int, halfIn);
    QFETCH(QString, half);
    const int other = halfIn == 2 ? 3 : 2;
    QVERIFY(action(session(), [&] {
        RrScores::storeScore(events(), 5, 1, {halfIn, other + 1}, half);
    }));
    QVERIFY(!RrScores::played(events(), 5, 1, 2, 3));
    QVERIFY(action(session(), [&] { RrResults::forfeit(session(), 5, 1, 2, 8); }));
    fx_->reopen();
    const auto cell = [&](int r, int c) {
        return events().text(Rows::rrEntryRow(5, 1, r), Rows::rrGamesField(c));
    };
    QCOMPARE(cell(2, 3), QStringLiteral("0"));
    QCOMPARE(cell(3, 2), QStringLiteral("8"));
    QVERIFY(RrScores::played(events(), 5, 1, 2, 3));
    // Long's total holds his forfeit win alone; Jones won no games.
    QCOMPARE(events().text(Rows::rrEntryRow(5, 1, 3), EV::RrGamesTotal), QStringLiteral("8"));
    QCOMPARE(events().text(Rows::rrEntryRow(5, 1, 2), EV::RrGamesTotal), QString());
    QCOMPARE(events().text(Rows::rrTotalsRow(5, 1), Rows::rrGamesField(2)), QStringLiteral("24"));
    QCOMPARE(finishedIn(10, 5), 1);
    QCOMPARE(finishedIn(12, 5), 0);
}

void TestLateChanges::aForfeitHoldsForALateEntry_data() {
    QTest::addColumn<QList<int>>("forfeits"); // positions, in turn
    QTest::addColumn<QVariant>("games");      // of a set, given to each opponent
    QTest::addColumn<int>("toPlay");          // the sheet's, after Nash joins
    // Of the ten matches of five entries, 1v2 and 1v4 have been played.
    QTest::addRow("one forfeit") << QList<int>{2} << QVariant(6) << 5;
    QTest::addRow("the last position forfeits") << QList<int>{4} << QVariant(8) << 5;
    QTest::addRow("two forfeits") << QList<int>{2, 4} << QVariant(6) << 3;
}

// Event 5, sheet 1: Jones (position 2) has lost to Adams and forfeits the
// rest, or Moss (4), who lost to Adams, or both; then Nash joins the sheet
// late. His
// match against each entry that forfeited is recorded as the forfeit
// recorded the others, in the same action: the draws count it played, the
// compiler leaves it out, and the finished flags follow the sheet.
void TestLateChanges::aForfeitHoldsForALateEntry() {
    QFETCH(QList<int>, forfeits);
    QFETCH(QVariant, games);
    QFETCH(int, toPlay);
    const std::optional<int> given =
        games.isNull() ? std::nullopt : std::optional<int>(games.toInt());
    QVERIFY(action(session(), [&] { putRrResult(events(), 5, 1, 2, 1, "3", "6"); }));
    for (int p : forfeits)
        QVERIFY(action(session(), [&] { RrResults::forfeit(session(), 5, 1, p, given); }));
    QVERIFY(!RrEntryChanges::addRefusal(session(), 5, 1, DrawRecords::Singles, 14));
    QVERIFY(action(session(), [&] {
        QCOMPARE(RrEntryChanges::add(session(), 5, 1, DrawRecords::Singles, 14, given), 5);
        RrResults::settleFinished(session(), 5, 1);
    }));
    fx_->reopen();
    const auto cell = [&](int r, int c) {
        return events().text(Rows::rrEntryRow(5, 1, r), Rows::rrGamesField(c));
    };
    const QString won = given ? QString::number(*given) : QString();
    for (int q = 1; q <= 4; ++q) {
        const bool forfeited = std::find(forfeits.begin(), forfeits.end(), q) != forfeits.end();
        QCOMPARE(RrEntryChanges::forfeited(events(), 5, 1, q), forfeited);
        QCOMPARE(cell(5, q), forfeited ? won : QString());
        QCOMPARE(cell(q, 5), forfeited ? QStringLiteral("0") : QString());
    }
    QVERIFY(!RrEntryChanges::forfeited(events(), 5, 1, 5));
    // The totals are stored with the new results.
    const RrScores::Totals totals = RrScores::totalsOf(events(), 5, 1);
    QCOMPARE(events().text(Rows::rrEntryRow(5, 1, 5), EV::RrGamesTotal), totals.rows[4]);
    if (given)
        QCOMPARE(totals.rows[4], QString::number(*given * static_cast<int>(forfeits.size())));
    // Those who forfeited stay finished; Nash, the others and Adams have
    // matches to play.
    const auto finished = [&](int number) {
        for (int slot = 1; slot <= 6; ++slot)
            if (player(number, Rows::enteredEventField(slot)).toInt() == 5)
                return player(number, Rows::eventFinishedField(slot)).toInt();
        return -1;
    };
    const int positionOf[] = {0, 1, 10, 12, 13, 14};
    for (int p = 1; p <= 5; ++p) {
        const bool forfeited = std::find(forfeits.begin(), forfeits.end(), p) != forfeits.end();
        QCOMPARE(finished(positionOf[p]), forfeited ? 1 : 0);
    }
    // The draws and the compiler agree on what is left to play.
    const RrEventStatus status = rrEventStatus(events(), PlayerIndex(players()), 5);
    QCOMPARE(status.sheets[0].toPlay, toPlay);
    // Stored as the draws' colouring stores it, where the compiler reads it.
    QVERIFY(action(session(), [&] { storeRoundRobinToPlay(events(), 5, status); }));
    Placement::Snapshot snapshot;
    snapshot.list = SchedulingList::List{};
    snapshot.list[0] = ScheduleFixtures::listRow(session(), 5, false);
    snapshot.eventCount = fx_->eventCount;
    snapshot.events = &events();
    snapshot.courts = 4;
    snapshot.rows = 40;
    const Placement::Result placed = Placement::place(snapshot);
    QCOMPARE(static_cast<int>(placed.placed.size()), toPlay);
    for (const Placement::PlacedMatch& m : placed.placed)
        QVERIFY(!RrScores::played(events(), 5, 1, m.code.first, m.code.second));
}

void TestLateChanges::deleteRefusals_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("forfeit");
    QTest::addColumn<bool>("called");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    QTest::addRow("singles sheet with a match called") << 5 << 2 << 10 << false << true << "Warning"
                                                       << "A match is sheduled next or is playing.";
    QTest::addRow("forfeit with a match called") << 5 << 4 << 13 << true << true << "Warning"
                                                 << "A match is sheduled next or is playing.";
    QTest::addRow("played singles entry, every game lost")
        << 5 << 4 << 13 << false << false << "Warning"
        << "This player has already played a match. You cannot delete the player.";
    QTest::addRow("three entries") << 2 << 3 << 12 << false << false << "Not Possible"
                                   << "A sheet must keep at least 3 entries.";
    QTest::addRow("another entry there now") << 5 << 3 << 10 << false << false << "Not Possible"
                                             << "This entry has changed";
}

void TestLateChanges::deleteRefusals() {
    QFETCH(int, event);
    QFETCH(int, position);
    QFETCH(int, number);
    QFETCH(bool, forfeit);
    QFETCH(bool, called);
    QFETCH(QString, title);
    QFETCH(QString, start);
    if (called)
        QVERIFY(action(session(), [&] {
            const int row = Rows::rrEntryRow(5, 1, 2);
            events().set(row, EV::RrPlayerState, 0);
            events().set(row, EV::RrCourtNext, 3);
            events().set(row, EV::RrOpponentNext, 3);
        }));
    const auto refusal =
        RrEntryChanges::deleteRefusal(session(), event, 1, position, number, forfeit);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, title);
    QVERIFY2(refusal->text.startsWith(start), qPrintable(refusal->text));
    // Without a call, an unplayed entry of a sheet of four can go.
    if (!called)
        QVERIFY(!RrEntryChanges::deleteRefusal(session(), 5, 1, 3, 12, false));
}

void TestLateChanges::aWriteRefusedHalfWayLeavesTheFileAsItWas_data() {
    QTest::addColumn<bool>("join");
    // The join writes Adams's record first, then Evans's, which refuses.
    QTest::addRow("joining a partner") << true;
    // The removal breaks Baker's link first, then Clark's, which refuses.
    QTest::addRow("taking a member out") << false;
}

void TestLateChanges::aWriteRefusedHalfWayLeavesTheFileAsItWas() {
    QFETCH(bool, join);
    refuseChanges(session(), join ? 5 : 3, QStringLiteral("DoublesPartner"));
    const QByteArray before = fileBytes(fx_->dbPath());
    const PartnerJoin::Join j{1, true, 1, 5};
    const PartnerRemoval::Removal r{1, true, 2, 2, 3};
    QVERIFY(join ? !PartnerJoin::refusal(session(), j) : !PartnerRemoval::refusal(session(), r));
    QVERIFY(!actionError(session(), [&] {
                 if (join)
                     PartnerJoin::join(session(), j);
                 else
                     PartnerRemoval::remove(session(), r);
             }).isEmpty());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    fx_->reopen();
    QCOMPARE(player(join ? 1 : 2, PD::DoublesPartner).toInt(), join ? 0 : 3);
    QCOMPARE(koBox(1, 8, 16), QStringLiteral("Al  Adams 1 | ---------- 0"));
    QCOMPARE(koBox(1, 8, 0), QStringLiteral("Bo  Baker 2 | Cy  Clark 3"));
}

// ---------------------------------------------------------------------------
// Every late change, with what follows it in the schedules

namespace {

// The places of the schedules the late changes are tried on: a cell of the
// automatic grid ("a1" to "a12", time slot 1, courts 1 to 12), one of the
// manual grid ("m1", slot 1, court 1) and one of the list of matches to
// place by hand ("l1", its first row and column); each with the match put
// there.
struct SchedulePlace {
    QString name;
    int record = 0;
    int codeField = 0;
    int playersField = 0;
    QString code;
};

std::vector<SchedulePlace> schedulePlaces() {
    std::vector<SchedulePlace> out;
    const QStringList autoCodes = {"E01-R4-M01",   "E01-R5-M01", "E06-R5-M01",   "E02-S1-1v2",
                                   "E02-S1-2v3",   "E05-S1-1v2", "E05-S1-3v4 p", "E05-S1-4v2",
                                   "E05-S1-1v4 p", "E04-S2-1v3", "E04-S3-3v4",   "E04-S3-2v3"};
    for (int c = 1; c <= autoCodes.size(); ++c)
        out.push_back({QStringLiteral("a%1").arg(c), Rows::schAutoRow(1), Rows::schCourtField(c),
                       Rows::schPlayersField(c), autoCodes[c - 1]});
    out.push_back({"m1", Rows::schManualRow(1), Rows::schCourtField(1), Rows::schPlayersField(1),
                   "E05-S1-2v3"});
    out.push_back({"l1", SelectionList::record(1), 0, SelectionList::PlayersOffset, "E05-S1-1v3"});
    return out;
}

} // namespace

void TestLateChanges::everyLateChangeReachesEverySchedule_data() {
    QTest::addColumn<QString>("change");
    // What the draw holds after: "ko event roundCode line=box",
    // "rr event sheet position=row", "n event sheet position=player number",
    // "e event sheet=entries", "g event sheet row column=games".
    QTest::addColumn<QStringList>("draw");
    // The places of every schedule that change, "place=code|players"
    // ("place=" for a place emptied); every other place stays as it was.
    QTest::addColumn<QStringList>("schedules");
    // "player event=finished flag".
    QTest::addColumn<QStringList>("finished");

    QTest::newRow("an entry added (Nash to event 5)")
        << "add"
        << QStringList{"e 5 1=5", "n 5 1 5=14", "n 5 1 4=13"}
        // The order of play of 5 names two pairs the other way round.
        << QStringList{"a8=E05-S1-2v4|010 000 v 013 000", "a9=E05-S1-4v1 p|013 000 v 001 000"}
        << QStringList{"1 5=0", "10 5=0", "12 5=0", "13 5=0", "14 5=0"};
    QTest::newRow("an unplayed entry removed (Jones from event 5)")
        << "remove" << QStringList{"e 5 1=3", "n 5 1 2=12", "n 5 1 3=13", "n 5 1 4=0"}
        << QStringList{"a6=", "a7=E05-S1-2v3 p|012 000 v 013 000",
                       "a8=", "a9=E05-S1-1v3 p|001 000 v 013 000",
                       "m1=", "l1=E05-S1-1v2|001 000 v 012 000"}
        // Moss has now played everybody left.
        << QStringList{"13 5=1", "1 5=0", "12 5=0"};
    QTest::newRow("an entry forfeited (Jones in event 5)")
        << "forfeit" << QStringList{"e 5 1=4", "g 5 1 2 1=0", "g 5 1 1 2=6", "g 5 1 3 2=6"}
        << QStringList{} << QStringList{"10 5=1", "13 5=1", "1 5=0", "12 5=0"};
    QTest::newRow("a partner joined on the knock-out (Evans to Adams)")
        << "join"
        << QStringList{"ko 1 8 16=Al  Adams 1 | Ed  Evans 5", "ko 1 4 16=Al  Adams 1 | Ed  Evans 5",
                       "ko 6 4 0=Al  Adams 1 | Ed  Evans 5",
                       "rr 2 1 2=Al  Adams 1 2 | Ed  Evans 5 4"}
        << QStringList{"a2=E01-R5-M01|002 003 v 001 005", "a3=E06-R5-M01|001 005 v 002 003",
                       "a4=E02-S1-1v2|010 011 v 001 005", "a5=E02-S1-2v3|001 005 v 012 000"}
        << QStringList{};
    QTest::newRow("a half joined from another sheet (Moore to Grant)")
        << "join half" << QStringList{"rr 4 2 3=Gu  Grant 7 2 | Mia  Moore 24 4", "e 4 3=3"}
        << QStringList{"a10=E04-S2-1v3|040 042 v 007 024", "a11="}
        << QStringList{"24 4=0", "49 4=0"};
    QTest::newRow("a member taken out of a pair (Baker)")
        << "remove partner"
        << QStringList{"ko 1 8 0=Cy  Clark 3 | ---------- 0", "ko 1 4 0=Cy  Clark 3 | ---------- 0",
                       "ko 6 4 16=Cy  Clark 3 | ---------- 0"}
        << QStringList{"a1=E01-R4-M01|003 000 v 004 008", "a2=E01-R5-M01|003 000 v 001 000",
                       "a3=E06-R5-M01|001 000 v 003 000"}
        << QStringList{};
    QTest::newRow("round-robin entries swapped (event 2, 1 and 3)")
        << "swap rr"
        << QStringList{"rr 2 1 1=Lu  Long 12 2 | ---------- 0 2",
                       "rr 2 1 3=Jo  Jones 10 2 | Ki  King 11 2"}
        << QStringList{"a4=E02-S1-1v2|012 000 v 001 000", "a5=E02-S1-2v3|001 000 v 010 011"}
        << QStringList{};
    QTest::newRow("knock-out entries swapped (event 6)")
        << "swap ko"
        << QStringList{"ko 6 4 0=Bo  Baker 2 | Cy  Clark 3", "ko 6 4 16=Al  Adams 1 | ---------- 0"}
        << QStringList{"a3=E06-R5-M01|002 003 v 001 000"} << QStringList{};
    // A draw cleared, or made anew, takes every match of the old draw out.
    QTest::newRow("a round-robin draw cleared (event 5)")
        << "clear" << QStringList{"e 5 1=0", "n 5 1 1=0", "n 5 1 4=0"}
        << QStringList{"a6=", "a7=", "a8=", "a9=", "m1=", "l1="} << QStringList{};
    QTest::newRow("a knock-out draw made anew (event 6)")
        << "make" << QStringList{} << QStringList{"a3="} << QStringList{};
}

// Every late change as one action of LateChangeActions, after the draws'
// matches were placed in sch (both grids and the list of matches to place
// by hand) and sch was saved as "Saturday": the draw after, both schedules
// after (the places the change reaches, the others as they were, and every
// place naming the players the draws now give its match) and the finished
// flags of the players concerned.
void TestLateChanges::everyLateChangeReachesEverySchedule() {
    QFETCH(QString, change);
    QFETCH(QStringList, draw);
    QFETCH(QStringList, schedules);
    QFETCH(QStringList, finished);
    // Event 4 gains the sheets of two halves of pairs standing apart: Grant
    // alone on sheet 2, Moore alone on sheet 3. Event 5: Moss has played
    // Adams and Long; nobody has finished.
    addPlayers(
        session(),
        {entrant(40, "Xu", "Xu", "", 0, "Open", {4}), entrant(41, "Yao", "Yan", "", 0, "Open", {4}),
         entrant(42, "Zed", "Zoe", "", 1, "Open", {4}), entrant(43, "Wu", "Wu", "", 1, "Open", {4}),
         entrant(45, "Mo", "M1", "", 0, "Open", {4}), entrant(46, "Wo", "W1", "", 1, "Open", {4}),
         entrant(47, "Mt", "M2", "", 0, "Open", {4}), entrant(48, "Wt", "W2", "", 1, "Open", {4}),
         entrant(49, "Mh", "M3", "", 0, "Open", {4}), entrant(50, "Wh", "W3", "", 1, "Open", {4})});
    QVERIFY(action(session(), [&] {
        putHalvesApartInEventFour();
        putRrResult(events(), 5, 1, 3, 4, "6", "4");
        RrScores::storeTotals(events(), 5, 1);
        RrResults::settleFinished(session(), 5, 1);
    }));

    // The matches placed, each with its players as the draws give them.
    const std::vector<SchedulePlace> places = schedulePlaces();
    Table& sch = session().schedule();
    QVERIFY(action(session(), [&] {
        for (const SchedulePlace& p : places) {
            const auto code = MatchCodes::parse(p.code);
            QVERIFY(code);
            sch.set(p.record, p.codeField, p.code);
            sch.set(p.record, p.playersField,
                    MatchCodes::playersText(ScheduledMatches::playersOf(events(), *code)));
        }
        SavedSchedules::save(session().db, QStringLiteral("Saturday"));
    }));
    std::map<QString, std::pair<QString, QString>> before;
    for (const SchedulePlace& p : places)
        before[p.name] = {sch.text(p.record, p.codeField), sch.text(p.record, p.playersField)};
    QCOMPARE(before["a1"].second, QStringLiteral("002 003 v 004 008"));
    QCOMPARE(before["a3"].second, QStringLiteral("001 000 v 002 003"));
    QCOMPARE(before["a10"].second, QStringLiteral("040 042 v 007 000"));

    // The change, as the window makes it: refused by nothing, one action.
    Session& s = session();
    const PartnerJoin::Join adamsAndEvans{1, true, 1, 5};
    const PartnerJoin::Join grantAndMoore{4, false, 7, 24, 2, 3};
    const PartnerRemoval::Removal bakerOut{1, true, 2, 2, 3};
    if (change == "add")
        QVERIFY(!RrEntryChanges::addRefusal(s, 5, 1, DrawRecords::Singles, 14));
    else if (change == "remove" || change == "forfeit")
        QVERIFY(!RrEntryChanges::deleteRefusal(s, 5, 1, 2, 10, change == "forfeit"));
    else if (change.startsWith("join"))
        QVERIFY(!PartnerJoin::refusal(s, change == "join" ? adamsAndEvans : grantAndMoore));
    else if (change == "remove partner")
        QVERIFY(!PartnerRemoval::refusal(s, bakerOut));
    else if (change == "swap rr")
        QVERIFY(RrEntryMoves::movable(events(), players(), 2, {1, 1}, {1, 3}));
    else if (change == "make")
        QVERIFY(!DrawMaking::refusal(s, 6, {}));
    QVERIFY(action(s, [&] {
        if (change == "add")
            LateChangeActions::addRrEntry(s, 5, 1, DrawRecords::Singles, 14, 6);
        else if (change == "remove")
            LateChangeActions::removeRrEntry(s, 5, 1, 2);
        else if (change == "forfeit")
            LateChangeActions::forfeitRrEntry(s, 5, 1, 2, 6);
        else if (change == "join")
            LateChangeActions::joinPartner(s, adamsAndEvans);
        else if (change == "join half")
            LateChangeActions::joinPartner(s, grantAndMoore);
        else if (change == "remove partner")
            LateChangeActions::removePartner(s, bakerOut);
        else if (change == "swap rr")
            LateChangeActions::swapRrEntries(s, 2, {1, 1}, {1, 3});
        else if (change == "swap ko")
            LateChangeActions::swapKoEntries(s, 6, 400, 416);
        else if (change == "clear")
            LateChangeActions::clearDraw(s, 5);
        else if (change == "make")
            LateChangeActions::makeDraw(s, fx_->random, 6, {false, false, false}, {});
        else
            QFAIL("no such change");
    }));
    fx_->reopen();

    for (const QString& d : draw) {
        const QStringList where = d.section('=', 0, 0).split(' ');
        const QString what = d.section('=', 1);
        const auto n = [&](int k) { return where[k].toInt(); };
        QString got;
        if (where[0] == "ko")
            got = koBox(n(1), n(2), n(3));
        else if (where[0] == "rr")
            got = rrRow(n(1), n(2), n(3));
        else if (where[0] == "n")
            got = QString::number(
                events().toInt(Rows::rrEntryRow(n(1), n(2), n(3)), EV::RrPlayerNumber));
        else if (where[0] == "e")
            got = QString::number(events().toInt(Rows::rrSheetRow(n(1), n(2)), EV::RrSheetEntries));
        else
            got = events().text(Rows::rrEntryRow(n(1), n(2), n(3)), Rows::rrGamesField(n(4)));
        QVERIFY2(got == what, qPrintable(d + " got: " + got));
    }

    std::map<QString, std::pair<QString, QString>> after = before;
    for (const QString& c : schedules) {
        const QString what = c.section('=', 1);
        after[c.section('=', 0, 0)] = {what.section('|', 0, 0), what.section('|', 1)};
    }
    for (const QString& table : {QStringLiteral("sch"), QStringLiteral("Saturday")}) {
        s.showSchedule(table);
        const Table& t = s.schedule();
        for (const SchedulePlace& p : places) {
            const std::pair<QString, QString> got = {t.text(p.record, p.codeField),
                                                     t.text(p.record, p.playersField)};
            QVERIFY2(got == after[p.name],
                     qPrintable(table + " " + p.name + ": " + got.first + "|" + got.second));
            // Whatever the place names, its players are the draw's.
            if (const auto code = MatchCodes::parse(got.first))
                QCOMPARE(got.second,
                         MatchCodes::playersText(ScheduledMatches::playersOf(events(), *code)));
        }
    }

    for (const QString& f : finished) {
        const QStringList who = f.section('=', 0, 0).split(' ');
        QVERIFY2(finishedIn(who[0].toInt(), who[1].toInt()) == f.section('=', 1).toInt(),
                 qPrintable(f));
    }
}

QTEST_GUILESS_MAIN(TestLateChanges)
#include "tst_latechanges.moc"
