/*
 * Checks KoResultDeletion, and the match keys of MatchHistory, on a small tournament kept in a
 * database. init() writes two singles draws before a test function or data row runs and cleanup()
 * drops them, so one test's deletions do not reach the next. The deletion tests call remove() on a
 * box index and then look in two places: the events table, for the emptied box and its untouched
 * neighbours, and the stored player cells, for finished flags and history slots. The match key
 * joins the two sides, since a history slot is emptied when its text is the key of the match taken
 * back.
 */
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/KoResultDeletion.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Taking back a knock-out result without a window: which results can be
// taken back, what becomes of the winner's box, the players' finished flags
// and their histories; and the match keys a knock-out and a round-robin
// match are recorded under.
class TestKoResultDeletion : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls these two around a test function and, where it has data, around each data row.
    // A _data function runs before init(), while fx_ is still null, so it must not use session().
    void init();
    void cleanup();

    void whichResultsCanBeTakenBack_data();
    void whichResultsCanBeTakenBack();
    void takingBackAResult();
    void takingBackTheFinal();
    void takingBackADoublesResult();
    void matchKeysOfADraw();

private:
    Session& session() { return fx_->session; }
    Table& events() { return session().events(); }
    Table& players() { return session().players(); }
    // Reads through the database path and not through players(), so a check sees what was stored.
    QVariant cell(int number, int field) { return storedPlayerCell(fx_->dbPath(), number, field); }

    std::unique_ptr<TournamentFixture> fx_;
};

namespace {
// A singles entry: the partner's name stays empty and the partner's number 0. The name is given
// name, two spaces, surname, so man(1) is "Al  Man1", the player Al Man1 added in init().
KoEntry man(int number, const QString& score = QString()) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, score};
}
} // namespace

// Event 4, a 16-line singles draw:
// - round of 16 (code 1): players 1 to 16 on lines 0, 4, ... 60, lines 16
//   and 20 empty (a bye);
// - quarter-finals (code 8): 800 player 1, 808 player 3, 816 player 20 by
//   a bye, 824 called next, 832 player 9, 840 player 11, 848 player 13,
//   856 empty;
// - semi-finals (code 4): 432 player 9, 448 playing now.
// Event 6, a 4-line draw decided to its champion: players 31 to 34.
void TestKoResultDeletion::init() {
    fx_ = std::make_unique<TournamentFixture>();
    std::vector<PlayerSpec> people;
    // Events 2, 4 and 6 take entry slots 1, 2 and 3, and the three flags start at 1, so a cleared
    // flag shows which event was touched. Players 7, 8, 15 and 16 stand in the draw without a
    // record here; add them before reading their cells.
    for (int n : {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 20, 31, 32, 33, 34})
        people.push_back({QStringLiteral("Man%1").arg(n),
                          "Al",
                          "A",
                          0,
                          n,
                          {{PD::EnteredEvent1, 2},
                           {PD::EnteredEvent2, 4},
                           {PD::EnteredEvent3, 6},
                           {Rows::eventFinishedField(1), 1},
                           {Rows::eventFinishedField(2), 1},
                           {Rows::eventFinishedField(3), 1}}});
    addPlayers(session(), people);
    TransactionGuard tx(session().db);
    // The 14 is the count of filled first-round boxes: 16 lines less the two skipped below.
    makeKoDraw(events(), 4, 16, 0, 14);
    for (int k = 0; k < 16; ++k)
        if (k != 4 && k != 5)
            putKoBox(events(), 4, 1, 4 * k, man(k + 1));
    putKoBox(events(), 4, 8, 0, man(1, "6-1"));
    putKoBox(events(), 4, 8, 8, man(3, "6-2"));
    putKoBox(events(), 4, 8, 16, {"Al  Man20", 20, "", 0, "Bye"});
    putKoBox(events(), 4, 8, 24, {">> Next on Court No. 3"});
    putKoBox(events(), 4, 8, 32, man(9, "6-3"));
    putKoBox(events(), 4, 8, 40, man(11, "6-4"));
    putKoBox(events(), 4, 8, 48, man(13, "7-5"));
    putKoBox(events(), 4, 4, 32, man(9, "7-6"));
    putKoBox(events(), 4, 4, 48, {">> Now on Court No. 2"});

    makeKoDraw(events(), 6, 4, 0, 4);
    putKoBox(events(), 6, 4, 0, man(31));
    putKoBox(events(), 6, 4, 16, man(32));
    putKoBox(events(), 6, 4, 32, man(33));
    putKoBox(events(), 6, 4, 48, man(34));
    putKoBox(events(), 6, 2, 0, man(31, "6-0"));
    putKoBox(events(), 6, 2, 32, man(33, "6-1"));
    // The champion has no round box: name, number and final score stand on the event's block row.
    const int top = Rows::koBlockRow(6);
    events().set(top, EV::KoChampionName, QStringLiteral("Al  Man31"));
    events().set(top, EV::KoChampionNumber, 31);
    events().set(top, EV::KoFinalScore, QStringLiteral("7-5 6-4"));
    tx.commit();
}

void TestKoResultDeletion::cleanup() {
    fx_.reset();
}

void TestKoResultDeletion::whichResultsCanBeTakenBack_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("a quarter-final winner") << 4 << 800 << true;
    QTest::newRow("another, beside an empty semi-final") << 4 << 808 << true;
    // Player 9 stands in 432, and no final box has been filled in event 4, so nothing later rests
    // on this result.
    QTest::newRow("a semi-final winner") << 4 << 432 << true;
    QTest::newRow("the champion") << 6 << 0 << true;
    QTest::newRow("an empty box") << 4 << 856 << false;
    QTest::newRow("a court mark next") << 4 << 824 << false;
    QTest::newRow("a court mark now") << 4 << 448 << false;
    QTest::newRow("the sheet's first round") << 4 << 100 << false;
    QTest::newRow("a box before the sheet's first round") << 4 << 300 << false;
    QTest::newRow("an entry by a bye") << 4 << 816 << false;
    // A box on line n of the quarter-finals leads to the semi-final on line n or n - 8. Player 9
    // already stands in 432, and the box after 848 is 448, which carries a court mark, so both
    // results are held by a later match.
    QTest::newRow("the winner has won again") << 4 << 832 << false;
    QTest::newRow("the winner's next match is called") << 4 << 848 << false;
    QTest::newRow("a finalist once the champion is known") << 6 << 200 << false;
    QTest::newRow("the other finalist") << 6 << 232 << false;
}

void TestKoResultDeletion::whichResultsCanBeTakenBack() {
    QFETCH(int, event);
    QFETCH(int, index);
    QFETCH(bool, deletable);
    QCOMPARE(KoResultDeletion::deletable(events(), event, index), deletable);
}

void TestKoResultDeletion::takingBackAResult() {
    const QString key = QStringLiteral("4,1,0,2,0");
    const QString other = QStringLiteral("2,1,0,9,0");
    // Player 1 gets the key twice, in slots 1 and 3, with a different match between them, to show
    // that the search does not stop at the first hit and spares other keys.
    players().set(rowOfPlayer(session(), 1), Rows::matchPlayedField(1), key);
    players().set(rowOfPlayer(session(), 1), Rows::matchTimeField(1), QStringLiteral("1:00:00 PM"));
    players().set(rowOfPlayer(session(), 1), Rows::matchPlayedField(2), other);
    players().set(rowOfPlayer(session(), 1), Rows::matchPlayedField(3), key);
    players().set(rowOfPlayer(session(), 2), Rows::matchPlayedField(1), key);
    KoResultDeletion::remove(events(), players(), 4, 800);
    const int row = Rows::koLineRow(4, 0);
    // The offset picks the round's group of fields on a line's row: 47 for the quarter-finals, 41
    // for the round of 16, 59 for the final's boxes.
    QCOMPARE(events().text(row, 47 + EV::KoEntryName), QString());
    QCOMPARE(events().toInt(row, 47 + EV::KoPlayerNumber), 0);
    QCOMPARE(events().text(row, 47 + EV::KoEntryState), QStringLiteral("22"));
    QCOMPARE(events().text(row, 47 + EV::KoMatchScore), QString());
    // The feeders and the other boxes stay.
    QCOMPARE(events().text(row, 41 + EV::KoEntryName), QStringLiteral("Al  Man1"));
    QCOMPARE(events().text(Rows::koLineRow(4, 8), 47 + EV::KoEntryName),
             QStringLiteral("Al  Man3"));
    for (int n : {1, 2}) {
        // Winner and loser are both back in event 4, entry slot 2, while slot 1, event 2, keeps
        // its flag.
        QCOMPARE(cell(n, Rows::eventFinishedField(2)).toInt(), 0);
        QCOMPARE(cell(n, Rows::eventFinishedField(1)).toInt(), 1);
        QCOMPARE(cell(n, PD::MatchPlayed1).toString(), QString());
    }
    // Both slots that held the key are empty; the other match stays.
    QCOMPARE(cell(1, Rows::matchTimeField(1)).toString(), QString());
    QCOMPARE(cell(1, Rows::matchPlayedField(3)).toString(), QString());
    QCOMPARE(cell(1, Rows::matchPlayedField(2)).toString(), other);
    QCOMPARE(cell(3, Rows::eventFinishedField(2)).toInt(), 1);
    // The box can be played again: its result panel may open.
    QVERIFY(!KoResultDeletion::deletable(events(), 4, 800));
}

void TestKoResultDeletion::takingBackTheFinal() {
    KoResultDeletion::remove(events(), players(), 6, 0);
    const int top = Rows::koBlockRow(6);
    for (int f : {EV::KoChampionName, EV::KoChampionPartnerName, EV::KoFinalScore})
        QCOMPARE(events().text(top, f), QString());
    QCOMPARE(events().toInt(top, EV::KoChampionNumber), 0);
    // The block row also carries the entry count and the first finalist's box, so emptying the
    // champion must leave the other fields of that row alone.
    QCOMPARE(events().text(top, EV::KoEntries), QStringLiteral("4"));
    QCOMPARE(events().text(top, 59 + EV::KoMatchScore), QStringLiteral("6-0"));
    for (int n : {31, 33})
        QCOMPARE(cell(n, Rows::eventFinishedField(3)).toInt(), 0);
    // Player 32 lost in the round before, so the final's removal does not bring him back into the
    // event.
    QCOMPARE(cell(32, Rows::eventFinishedField(3)).toInt(), 1);
    // Index 200 was refused while the champion was known; results come back from the last round
    // towards the first.
    QVERIFY(KoResultDeletion::deletable(events(), 6, 200));
}

void TestKoResultDeletion::takingBackADoublesResult() {
    addPlayers(session(), {{"Pair", "A", "", 0, 1001, {{PD::EnteredEvent1, 9}}},
                           {"Pair", "B", "", 1, 1002, {{PD::EnteredEvent1, 9}}},
                           {"Pair", "C", "", 0, 1003, {{PD::EnteredEvent1, 9}}},
                           {"Pair", "D", "", 1, 1004, {{PD::EnteredEvent1, 9}}}});
    makeKoDraw(events(), 9, 2, 1, 2);
    putKoBox(events(), 9, 2, 0, {"A  Pair", 1001, "B  Pair", 1002});
    putKoBox(events(), 9, 2, 32, {"C  Pair", 1003, "D  Pair", 1004});
    // Just the name is written, without number or score, and that is enough for index 0 to count
    // as a result.
    events().set(Rows::koBlockRow(9), EV::KoChampionName, QStringLiteral("A  Pair"));
    // The final's feeders are boxes 200 and 232. The key is the event, then player and partner of
    // the first box, then of the second.
    const QString key = MatchHistory::koMatchKey(events(), 9, *KoBracket::matchInto(0));
    QCOMPARE(key, QStringLiteral("9,1001,1002,1003,1004"));
    for (int n : {1001, 1002, 1003, 1004}) {
        // The key sits in history slot 2 while the event is entry slot 1: the two kinds of slot
        // are numbered independently, so one must not be used to find the other.
        players().set(rowOfPlayer(session(), n), Rows::matchPlayedField(2), key);
        players().set(rowOfPlayer(session(), n), Rows::eventFinishedField(1), 1);
    }
    QVERIFY(KoResultDeletion::deletable(events(), 9, 0));
    KoResultDeletion::remove(events(), players(), 9, 0);
    for (int n : {1001, 1002, 1003, 1004}) {
        QCOMPARE(cell(n, Rows::matchPlayedField(2)).toString(), QString());
        QCOMPARE(cell(n, Rows::eventFinishedField(1)).toInt(), 0);
    }
}

void TestKoResultDeletion::matchKeysOfADraw() {
    QCOMPARE(MatchHistory::koMatchKey(events(), 4, *KoBracket::matchInto(800)),
             QStringLiteral("4,1,0,2,0"));
    // Fed by 832 and 840, so players 9 and 11.
    QCOMPARE(MatchHistory::koMatchKey(events(), 4, *KoBracket::matchInto(432)),
             QStringLiteral("4,9,0,11,0"));
    // A mixed pair whose first member is missing keeps its -1.
    putKoBox(events(), 4, 1, 56, {"----------", -1, "Jo  Frost", 2020});
    QCOMPARE(MatchHistory::koMatchKey(events(), 4, *KoBracket::matchInto(856)),
             QStringLiteral("4,-1,2020,16,0"));
    // A round-robin match: the lower position first, whichever way round.
    makeRrSheet(events(), 3, 1, 5, 0);
    putRrEntry(events(), 3, 1, 2, {"Al  Man12", 12});
    putRrEntry(events(), 3, 1, 5, {"Al  Man40", 40});
    // Both orders must give one text, or a match recorded one way round could not be found by its
    // key the other way.
    QCOMPARE(MatchHistory::rrMatchKey(events(), 3, 1, 2, 5), QStringLiteral("3,12,0,40,0"));
    QCOMPARE(MatchHistory::rrMatchKey(events(), 3, 1, 5, 2), QStringLiteral("3,12,0,40,0"));
}

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(TestKoResultDeletion)
#include "tst_koresultdeletion.moc"
