/*
 * Checks what becomes of a court's row, the sheets and the players' codes when the next match
 * moves up, and how finished matches are kept in a player's history. init() builds a new
 * tournament with six players; a typical move-up test then lays out the courts with courtFive(),
 * puts a match on a sheet, marks it as next on court 5 and calls moveNextUp(). The outcome is read
 * back from the events, players and court tables, which have to agree. The history tests need no
 * courts and go through a PlayerIndex built over the players table.
 */
#include "platform/Dates.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// What becomes of a court's matches when the match on it ends: the court's
// fields emptied and the match called next moved up, round robin first; and
// the players' histories of finished matches.
class TestCourtMoves : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void clearingEmptiesOnlyItsHalf();
    void roundRobinNextMovesUp_data();
    void roundRobinNextMovesUp();
    void knockoutNextMovesUp();
    void roundRobinGoesBeforeKnockout();
    void promotionNamesTheMatchsEventAndCourt();
    void nothingCalledNextChangesNothing();
    void playersAbove999();

    void matchKey();
    void historyAddsOnceInTheLowestFreeSlot();
    void fullHistoryIsReportedNotOverwritten();
    void removedKeyFreesItsSlot();

private:
    // These go through fx_ at each call, so they can be used only between init() and cleanup().
    // The courts are rows of the entry fees table.
    Table& events() { return fx_->session.events(); }
    Table& players() { return fx_->session.players(); }
    Table& courts() { return fx_->session.entryFees(); }
    // A status code has six digits: one for the state, two for the event and three for the court.
    // 103005 is playing (1) in event 3 on court 5, 003005 is called next (0) for the same match,
    // and 400000 is a player with no match.
    QString status(int number) {
        return players().text(rowOfPlayer(fx_->session, number), PD::PlayerStatus);
    }
    // Stores the code as given, so a test can also write one that does not agree with the sheets.
    void setStatus(int number, const QString& code) {
        players().set(rowOfPlayer(fx_->session, number), PD::PlayerStatus, code);
    }
    // Court 5 on row 2: playing "M1", next "M2".
    void courtFive();

    std::unique_ptr<TournamentFixture> fx_;
    // A fixed time, so that the start and history times the calls write can be compared exactly.
    const QTime now_{14, 30, 0};
};

// Runs before each test function and each of its data rows, so no test sees another's changes.
// Numbers 1015 and 2020 serve the four-digit test, and 999 stays unused for the lookup of an
// unknown player.
void TestCourtMoves::init() {
    fx_ = std::make_unique<TournamentFixture>();
    addPlayers(fx_->session, {{"Able", "A", "", 0, 11},
                              {"Baker", "B", "", 0, 12},
                              {"Cole", "C", "", 0, 13},
                              {"Drew", "D", "", 0, 14},
                              {"Ellis", "E", "", 1, 1015},
                              {"Frost", "F", "", 1, 2020}});
}

void TestCourtMoves::cleanup() {
    fx_.reset();
}

// Court 5 lies on row 2, not on row 4, so a row worked out from the court number instead of looked
// up would show at once in the reads of row 2.
void TestCourtMoves::courtFive() {
    // Courts 1, 2, 5 and 6 on rows 0 to 3.
    layOutCourts(fx_->session, {{{1}, {2}, {5}, {6}}});
    putOnCourt(fx_->session, 5, {21, "now one", "now p1", "now two", "now p2", "1:00:00 PM", 42});
    // Event 22 stands in the court row alone. The move-up tests put their match in other events,
    // such as 3 or 7, so the copied court field can be told from the event in the players' codes.
    callNext(fx_->session, 5, {22, "next one", "next p1", "next two", "next p2"});
    putOnCourt(fx_->session, 6, {23, "other court"});
}

void TestCourtMoves::clearingEmptiesOnlyItsHalf() {
    courtFive();
    CourtMoves::clearNow(courts(), 5);
    QCOMPARE(courts().text(2, EF::OnCourtEvent), QString());
    QCOMPARE(courts().text(2, EF::OnCourtPartner2), QString());
    // clearNow() takes the match off but leaves its start time and minutes, and the next half of
    // the same row is not touched.
    QCOMPARE(courts().text(2, EF::OnCourtStartTime), QStringLiteral("1:00:00 PM"));
    QCOMPARE(courts().toInt(2, EF::OnCourtMinutes), 42);
    QCOMPARE(courts().text(2, EF::NextCourtEvent), QStringLiteral("22"));
    CourtMoves::clearNext(courts(), 5);
    QCOMPARE(courts().text(2, EF::NextCourtLine1), QString());
    QCOMPARE(courts().text(3, EF::OnCourtLine1), QStringLiteral("other court"));
    // A court no row holds changes nothing.
    CourtMoves::clearNow(courts(), 9);
    QCOMPARE(courts().text(3, EF::OnCourtLine1), QStringLiteral("other court"));
}

void TestCourtMoves::roundRobinNextMovesUp_data() {
    QTest::addColumn<int>("kind"); // 0 singles, 1 doubles
    QTest::addColumn<int>("partnerState");
    // There is no partner in singles who could be playing, so the partner state has to read
    // Unavailable after the move.
    QTest::newRow("singles") << 0 << int(StoredCodes::Unavailable);
    QTest::newRow("doubles") << 1 << int(StoredCodes::Playing);
}

// Positions 2 and 4 of sheet 1 of event 3 are called next on court 5.
void TestCourtMoves::roundRobinNextMovesUp() {
    QFETCH(int, kind);
    QFETCH(int, partnerState);
    courtFive();
    makeRrSheet(events(), 3, 1, 4, kind);
    putRrEntry(events(), 3, 1, 2, {"Able", 11, 0, kind ? "Baker" : "", kind ? 12 : 0, 0});
    putRrEntry(events(), 3, 1, 4, {"Cole", 13, 0, kind ? "Drew" : "", kind ? 14 : 0, 0});
    const int a = Rows::rrEntryRow(3, 1, 2), b = Rows::rrEntryRow(3, 1, 4);
    // Both rows name the court, and each names the other by its position on the sheet, not by
    // player number: position 2 has opponent 4, and position 4 has opponent 2.
    events().set(a, EV::RrCourtNext, 5);
    events().set(a, EV::RrOpponentNext, 4);
    events().set(b, EV::RrCourtNext, 5);
    events().set(b, EV::RrOpponentNext, 2);
    // All four get the next code for singles too, where 12 and 14 are on no sheet row. The code of
    // 12 must then still be 003005 afterwards: the round-robin move goes by the sheet's entries,
    // not by a matching code.
    for (int n : {11, 12, 13, 14})
        setStatus(n, QStringLiteral("003005"));
    QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 5, now_),
             CourtMoves::MovedUp::RoundRobin);
    // The next fields have to be emptied when the now fields are filled; otherwise the match would
    // still count as called next while it is being played.
    for (int row : {a, b}) {
        QCOMPARE(events().toInt(row, EV::RrCourtNow), 5);
        QCOMPARE(events().toInt(row, EV::RrCourtNext), 0);
        QCOMPARE(events().toInt(row, EV::RrOpponentNext), 0);
        QCOMPARE(events().toInt(row, EV::RrPlayerState), int(StoredCodes::Playing));
        QCOMPARE(events().toInt(row, EV::RrPartnerState), partnerState);
    }
    QCOMPARE(events().toInt(a, EV::RrOpponentNow), 4);
    QCOMPARE(events().toInt(b, EV::RrOpponentNow), 2);
    QCOMPARE(status(11), QStringLiteral("103005"));
    QCOMPARE(status(13), QStringLiteral("103005"));
    QCOMPARE(status(12), kind ? QStringLiteral("103005") : QStringLiteral("003005"));
    // The court's next match is now its match on court, from now, 0 minutes.
    QCOMPARE(courts().text(2, EF::OnCourtEvent), QStringLiteral("22"));
    QCOMPARE(courts().text(2, EF::OnCourtLine1), QStringLiteral("next one"));
    QCOMPARE(courts().text(2, EF::OnCourtPartner2), QStringLiteral("next p2"));
    // The start time is the time passed in and the minutes begin at 0. The ended match's 1:00:00
    // PM and 42 must not pass to the new one.
    QCOMPARE(courts().text(2, EF::OnCourtStartTime), Dates::formatTime(now_));
    QCOMPARE(courts().toInt(2, EF::OnCourtMinutes), 0);
    for (int f : {EF::NextCourtEvent, EF::NextCourtLine1, EF::NextCourtPartner1, EF::NextCourtLine2,
                  EF::NextCourtPartner2})
        QCOMPARE(courts().text(2, f), QString());
}

// The knock-out match of event 7 between 11 and 12 is called next on court 5.
void TestCourtMoves::knockoutNextMovesUp() {
    courtFive();
    putKoBox(events(), 7, 8, 0, {"Able", 11});
    putKoBox(events(), 7, 8, 1, {"Baker", 12});
    // The mark stands in the box the winner will fill, one round after the entries: they are in
    // the round with code 8, the mark in the one with code 4.
    const int markField = Rows::koGroupBase(4) + EV::KoEntryName;
    events().set(Rows::koLineRow(7, 0), markField, CourtMoves::nextMark(5));
    setStatus(11, QStringLiteral("007005"));
    setStatus(12, QStringLiteral("007005"));
    setStatus(13, QStringLiteral("007006")); // next on another court
    QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 5, now_),
             CourtMoves::MovedUp::Knockout);
    // The mark is rewritten in its own box, from next to now.
    QCOMPARE(events().text(Rows::koLineRow(7, 0), markField),
             QStringLiteral(">> Now on Court No. 5"));
    // Only the state digit changes, 007005 to 107005. Player 13 is in the same event but next on
    // court 6, so matching on the event alone would move up a player too many.
    QCOMPARE(status(11), QStringLiteral("107005"));
    QCOMPARE(status(12), QStringLiteral("107005"));
    QCOMPARE(status(13), QStringLiteral("007006"));
    QCOMPARE(courts().text(2, EF::OnCourtEvent), QStringLiteral("22"));
}

void TestCourtMoves::roundRobinGoesBeforeKnockout() {
    courtFive();
    makeRrSheet(events(), 9, 2, 3, 0);
    putRrEntry(events(), 9, 2, 1, {"Cole", 13, 0});
    putRrEntry(events(), 9, 2, 3, {"Drew", 14, 0});
    events().set(Rows::rrEntryRow(9, 2, 1), EV::RrCourtNext, 5);
    events().set(Rows::rrEntryRow(9, 2, 1), EV::RrOpponentNext, 3);
    events().set(Rows::rrEntryRow(9, 2, 3), EV::RrCourtNext, 5);
    events().set(Rows::rrEntryRow(9, 2, 3), EV::RrOpponentNext, 1);
    // Player 11 carries a knock-out code for the same court, so both kinds compete for it. A court
    // holds one match at a time: one call moves up one match, and 11 goes on waiting with 007005.
    setStatus(11, QStringLiteral("007005"));
    setStatus(13, QStringLiteral("009005"));
    setStatus(14, QStringLiteral("009005"));
    QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 5, now_),
             CourtMoves::MovedUp::RoundRobin);
    QCOMPARE(status(13), QStringLiteral("109005"));
    QCOMPARE(status(11), QStringLiteral("007005"));
}

// A pair whose partner is missing, players whose codes say nothing of the
// match: the missing partner stays unavailable, and every player plays in
// the match's event on its court.
void TestCourtMoves::promotionNamesTheMatchsEventAndCourt() {
    courtFive();
    makeRrSheet(events(), 4, 3, 4, 1);
    // Able's partner place has no name and number 0, against the full pair of Cole and Drew.
    putRrEntry(events(), 4, 3, 1, {"Able", 11, 0, "", 0, 2});
    putRrEntry(events(), 4, 3, 4, {"Cole", 13, 0, "Drew", 14, 0});
    const int a = Rows::rrEntryRow(4, 3, 1), b = Rows::rrEntryRow(4, 3, 4);
    events().set(a, EV::RrCourtNext, 5);
    events().set(a, EV::RrOpponentNext, 4);
    events().set(b, EV::RrCourtNext, 5);
    events().set(b, EV::RrOpponentNext, 1);
    // Changing only the first digit would turn 009002 into 109002, event 9 on court 2. The
    // expected 104005 has to be built from the sheet's event 4 and the court 5 passed in.
    setStatus(13, QStringLiteral("009002"));
    QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 5, now_),
             CourtMoves::MovedUp::RoundRobin);
    QCOMPARE(events().toInt(a, EV::RrPartnerState), int(StoredCodes::Unavailable));
    QCOMPARE(events().toInt(b, EV::RrPartnerState), int(StoredCodes::Playing));
    QCOMPARE(events().toInt(a, EV::RrPlayerState), int(StoredCodes::Playing));
    for (int n : {11, 13, 14})
        QCOMPARE(status(n), QStringLiteral("104005"));
    // Player 12 is on no row of this sheet and keeps the code of a free player.
    QCOMPARE(status(12), QStringLiteral("400000"));
}

void TestCourtMoves::nothingCalledNextChangesNothing() {
    courtFive();
    // Only the event number goes; the names called next stay in the row. No sheet row and no
    // player's code names court 5 here either.
    courts().set(2, EF::NextCourtEvent, QStringLiteral(""));
    // Taken after the test's own edit, so a difference in the file could come only from
    // moveNextUp().
    const QByteArray before = fileBytes(fx_->dbPath());
    QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 5, now_),
             CourtMoves::MovedUp::Nothing);
    QCOMPARE(courts().text(2, EF::OnCourtEvent), QStringLiteral("21"));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

// Numbers of four digits are players like any other.
void TestCourtMoves::playersAbove999() {
    courtFive();
    makeRrSheet(events(), 1, 1, 3, 0);
    putRrEntry(events(), 1, 1, 1, {"Ellis", 1015, 0});
    putRrEntry(events(), 1, 1, 2, {"Frost", 2020, 0});
    events().set(Rows::rrEntryRow(1, 1, 1), EV::RrCourtNext, 5);
    events().set(Rows::rrEntryRow(1, 1, 1), EV::RrOpponentNext, 2);
    events().set(Rows::rrEntryRow(1, 1, 2), EV::RrCourtNext, 5);
    events().set(Rows::rrEntryRow(1, 1, 2), EV::RrOpponentNext, 1);
    // The code holds event and court but no player number, so four-digit players fit the same six
    // digits.
    setStatus(1015, QStringLiteral("001005"));
    setStatus(2020, QStringLiteral("001005"));
    CourtMoves::moveNextUp(events(), players(), courts(), 5, now_);
    QCOMPARE(status(1015), QStringLiteral("101005"));
    QCOMPARE(status(2020), QStringLiteral("101005"));
    PlayerIndex index(players());
    // The key lists the event, then each side as player and partner, with 0 where there is no
    // partner.
    const QString key = MatchHistory::matchKey(1, 1015, 0, 2020, 0);
    QCOMPARE(key, QStringLiteral("1,1015,0,2020,0"));
    QCOMPARE(MatchHistory::add(players(), index, 2020, key, now_), MatchHistory::Added::Added);
    QCOMPARE(storedPlayerCell(fx_->dbPath(), 2020, PD::MatchPlayed1).toString(), key);
}

// The numbers are joined as given, without padding. A missing member stays -1 and does not become
// the 0 of no partner, so the two cases give different keys.
void TestCourtMoves::matchKey() {
    QCOMPARE(MatchHistory::matchKey(3, 12, 0, 40, 0), QStringLiteral("3,12,0,40,0"));
    QCOMPARE(MatchHistory::matchKey(40, 7, -1, 1000, 2000), QStringLiteral("40,7,-1,1000,2000"));
}

void TestCourtMoves::historyAddsOnceInTheLowestFreeSlot() {
    const int row = rowOfPlayer(fx_->session, 11);
    // Slots 1, 2, 4 and 5 are taken, so the lowest free slot is the gap at 3, not slot 6 behind
    // the last entry.
    for (int slot : {1, 2, 4, 5})
        players().set(row, Rows::matchPlayedField(slot), QStringLiteral("1,%1,0,2,0").arg(slot));
    PlayerIndex index(players());
    const QString key = MatchHistory::matchKey(3, 11, 0, 12, 0);
    QCOMPARE(MatchHistory::add(players(), index, 11, key, now_), MatchHistory::Added::Added);
    QCOMPARE(players().text(row, Rows::matchPlayedField(3)), key);
    QCOMPARE(players().text(row, Rows::matchTimeField(3)), Dates::formatTime(now_));
    // The same match again changes nothing, not even its time.
    QCOMPARE(MatchHistory::add(players(), index, 11, key, QTime(16, 0)),
             MatchHistory::Added::AlreadyThere);
    QCOMPARE(players().text(row, Rows::matchTimeField(3)), Dates::formatTime(now_));
    // A second copy of the key would have landed here, in the next free slot.
    QCOMPARE(players().text(row, Rows::matchPlayedField(6)), QString());
    // No partner, a missing member and an unknown number are passed over.
    for (int n : {0, -1, 999})
        QCOMPARE(MatchHistory::add(players(), index, n, key, now_), MatchHistory::Added::NoPlayer);
}

void TestCourtMoves::fullHistoryIsReportedNotOverwritten() {
    const int row = rowOfPlayer(fx_->session, 12);
    // None of these keys equals the new one, so the answer has to be Full and not AlreadyThere.
    for (int slot = 1; slot <= MatchHistory::Slots; ++slot)
        players().set(row, Rows::matchPlayedField(slot), QStringLiteral("1,%1,0,2,0").arg(slot));
    PlayerIndex index(players());
    QCOMPARE(MatchHistory::add(players(), index, 12, QStringLiteral("5,12,0,13,0"), now_),
             MatchHistory::Added::Full);
    // The new match is dropped; no older one makes room for it.
    for (int slot = 1; slot <= MatchHistory::Slots; ++slot)
        QCOMPARE(players().text(row, Rows::matchPlayedField(slot)),
                 QStringLiteral("1,%1,0,2,0").arg(slot));
}

void TestCourtMoves::removedKeyFreesItsSlot() {
    PlayerIndex index(players());
    const QString first = MatchHistory::matchKey(2, 13, 0, 14, 0);
    const QString second = MatchHistory::matchKey(4, 13, 0, 11, 0);
    MatchHistory::add(players(), index, 13, first, now_);
    MatchHistory::add(players(), index, 13, second, now_);
    // The result tells whether the key was there: the first call finds it in slot 1, the second
    // finds nothing.
    QVERIFY(MatchHistory::remove(players(), index, 13, first));
    QVERIFY(!MatchHistory::remove(players(), index, 13, first));
    // Key and time are emptied together, as a time left behind would belong to no match.
    QCOMPARE(storedPlayerCell(fx_->dbPath(), 13, PD::MatchPlayed1).toString(), QString());
    QCOMPARE(storedPlayerCell(fx_->dbPath(), 13, PD::MatchTime1).toString(), QString());
    // The freed slot is used again.
    const QString third = MatchHistory::matchKey(6, 13, 0, 12, 0);
    MatchHistory::add(players(), index, 13, third, now_);
    QCOMPARE(storedPlayerCell(fx_->dbPath(), 13, PD::MatchPlayed1).toString(), third);
    // The second match is still in slot 2: removing the first left a gap and moved nothing up.
    QCOMPARE(storedPlayerCell(fx_->dbPath(), 13, Rows::matchPlayedField(2)).toString(), second);
}

// Supplies main() and runs the private slots as tests. The .moc file has to be included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCourtMoves)
#include "tst_courtmoves.moc"
