/*
 * Checks what the draw sheets show for each entry and match: status, tooltip, read-only flag,
 * colours and the number of matches still to play. Each test writes boxes, entries and player
 * records into the tables of one shared fixture, has the whole sheet's status computed afresh, and
 * compares single boxes or positions with the expected look. The fixture lives from initTestCase
 * to cleanupTestCase, so writes by one test stay visible to the next. Tests therefore set the
 * player states they depend on, and the knockout tests empty the result boxes they filled. The
 * last test stores the counts and reads them back from the database file.
 */
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/CourtMark.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/MatchesToPlay.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// addColumn and QFETCH pass values through Qt's meta-type system, and this lets the data tables
// carry a DrawStatus column.
Q_DECLARE_METATYPE(DrawStatus)

// The colouring of the sheets by their players' state and the matches still
// to play.
class TestDrawStatus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration, initTestCase first and cleanupTestCase
    // last, and calls a slot ending in _data before the test of the same name to fill its rows.
    void initTestCase();
    void cleanupTestCase();
    void statusColours();
    void playerStates_data();
    void playerStates();
    void courtMarks_data();
    void courtMarks();
    void knockoutSingles_data();
    void knockoutSingles();
    void knockoutPairs_data();
    void knockoutPairs();
    void knockoutCountsAsTheDrawGoesOn();
    void knockoutDrawOfTwo();
    void knockoutByesDoNotCount();
    void knockoutWithoutDraw();
    void roundRobinSinglesPositions_data();
    void roundRobinSinglesPositions();
    void roundRobinPairPositions_data();
    void roundRobinPairPositions();
    void roundRobinPlayersBusyElsewhere_data();
    void roundRobinPlayersBusyElsewhere();
    void roundRobinMatchesAndCounts();
    void countsStoredWhereTheyAreGathered();

private:
    Session& session() { return fx_->session; }
    Table& events() { return session().events(); }
    Table& players() { return session().players(); }
    // The status is a QVariant because the data rows hand it over as text, leading zeros included.
    void setPlayer(int number, const QVariant& status, int checkedIn);
    // The number of lines must be the size of the event's draw, since it sets the layout that the
    // boxes are matched to.
    KoSheetStatus koStatus(int event, int lines);
    RrEventStatus rrStatus(int event);
    std::unique_ptr<TournamentFixture> fx_;
};

// Event numbers in the fixture, unscoped so that they pass as plain int. Each knockout test has an
// event of its own, and the round robin position tests share RrPositions by using sheets 1, 2 and
// 3. The counts array is indexed by event number minus one.
enum : int {
    KoSingles = 1,
    KoPairs = 2,
    KoSixteen = 3,
    KoTwo = 4,
    KoNoDraw = 5,
    KoByes = 6,
    RrMatches = 7,
    RrPositions = 8
};

void TestDrawStatus::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    // The last value is the player number that boxes and entries refer to. The numbers 7, 12, 21
    // and 22 have gaps, so a lookup that took a number for a row would not find the right record.
    addPlayers(session(), {{"Smith", "Ann", {}, 1, 7},
                           {"Jones", "Bob", {}, 0, 12},
                           {"Eve", "Dee", {}, 1, 21},
                           {"Dunn", "Cal", {}, 0, 22}});
    defineEvents(*fx_, {{KoSingles, "KO singles"},
                        {KoPairs, "KO doubles", 2},
                        {KoSixteen, "KO sixteen"},
                        {KoTwo, "KO two"},
                        {KoNoDraw, "KO no draw"},
                        {KoByes, "KO byes"},
                        {RrMatches, "RR", 0, 0},
                        {RrPositions, "RR positions", 0, 0}});
    Table& ev = events();
    // All the set-up writes below go into one transaction, which the commit at the end closes.
    TransactionGuard tx(session().db);
    // After the event come the size of the draw, 0 for singles or 1 for pairs, and the number of
    // entries. Size and entries differ only for the draw with byes, which has 8 lines and 5
    // entries.
    makeKoDraw(ev, KoSingles, 8, 0, 8);
    makeKoDraw(ev, KoPairs, 8, 1, 8);
    makeKoDraw(ev, KoSixteen, 16, 0, 16);
    // A sheet is 64 lines high whatever the draw, so 16 first-round boxes stand 4 lines apart, at
    // 0, 4 and so on up to 60. The numbers from 100 to 160 belong to no player record, which keeps
    // the states of the real players out of this draw.
    for (int line = 0; line < 64; line += 4)
        putKoBox(ev, KoSixteen, 1, line, {QStringLiteral("Player %1").arg(line), 100 + line});
    makeKoDraw(ev, KoTwo, 2, 0, 2);
    // Round 2 is the final, and its two boxes stand 64 / 2 = 32 lines apart.
    putKoBox(ev, KoTwo, 2, 0, {"Smith, A", 7});
    putKoBox(ev, KoTwo, 2, 32, {"Jones, B", 12});
    // An entry in a box without a makeKoDraw for the event: knockoutWithoutDraw needs a filled box
    // that still must not be coloured.
    putKoBox(ev, KoNoDraw, 8, 0, {"Smith, A", 7});
    makeKoDraw(ev, KoByes, 8, 0, 5);
    for (int line : {0, 8, 16, 24, 40, 56})
        putKoBox(ev, KoByes, 8, line, {QStringLiteral("P%1").arg(line), 200 + line});
    // The winner box of the first match is filled from the start, with the bye as its score, so it
    // does not wait on a match.
    putKoBox(ev, KoByes, 4, 0, {"P0", 200, {}, 0, "Bye"});
    tx.commit();
}

// Destroys the fixture while the test run is still under way, not with the test object afterwards.
void TestDrawStatus::cleanupTestCase() {
    fx_.reset();
}

// Finds the record by player number and writes both fields the colouring depends on. It has to
// come before the status is computed, as koStatus and rrStatus build their PlayerIndex at the time
// of the call.
void TestDrawStatus::setPlayer(int number, const QVariant& status, int checkedIn) {
    const int row = rowOfPlayer(session(), number);
    players().set(row, PD::PlayerStatus, status);
    players().set(row, PD::CheckedIn, checkedIn);
}

// Lays out the sheet only for this call. A test that looks up single boxes needs a geometry of its
// own with the same number of lines, because the order of the boxes follows boxPosition of that
// layout.
KoSheetStatus TestDrawStatus::koStatus(int event, int lines) {
    const KoSheetGeometry g = layoutKoSheet(lines, {});
    return koSheetStatus(events(), PlayerIndex(players()), event, g);
}

// Covers all sheets of the event at once; callers pick theirs from sheets, where sheet 1 has index
// 0.
RrEventStatus TestDrawStatus::rrStatus(int event) {
    return rrEventStatus(events(), PlayerIndex(players()), event);
}

// Colours and names are compared value for value, so any change to them, even of spelling, fails
// here. Played is the one status with a foreground other than 0, and that foreground equals the
// background of Normal.
void TestDrawStatus::statusColours() {
    using namespace StatusColours;
    QCOMPARE(backColour(DrawStatus::Next), 0x00FFFF);
    QCOMPARE(backColour(DrawStatus::Playing), 0xFFC0FF);
    QCOMPARE(backColour(DrawStatus::Unavailable), 0x7580FF);
    QCOMPARE(backColour(DrawStatus::Played), 0x828282);
    QCOMPARE(backColour(DrawStatus::Available), 0xC0FFC0);
    QCOMPARE(backColour(DrawStatus::Normal), 0x80000005);
    QCOMPARE(foreColour(DrawStatus::Played), 0x80000005);
    QCOMPARE(foreColour(DrawStatus::Next), 0);
    QCOMPARE(foreColour(DrawStatus::Normal), 0);
    QCOMPARE(name(DrawStatus::Next), QStringLiteral("Sheduled Next"));
    QCOMPARE(name(DrawStatus::Playing), QStringLiteral("Playing"));
    QCOMPARE(name(DrawStatus::Unavailable), QStringLiteral("Unavailable"));
    QCOMPARE(name(DrawStatus::Played), QStringLiteral("Played"));
    QCOMPARE(name(DrawStatus::Available), QStringLiteral("Available"));
}

// A status is six digits: one for the kind (4 free, 0 next, 1 playing), two for the event and
// three for the court. So 012003 reads as 0, 12, 003: called next in event 12 on court 3.
void TestDrawStatus::playerStates_data() {
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("court");
    QTest::newRow("free") << QVariant(QStringLiteral("400000")) << int(PlayerState::Free) << 0 << 0;
    // The field may also hold a number, which has to give the same result as the text.
    QTest::newRow("free as a number") << QVariant(400000) << int(PlayerState::Free) << 0 << 0;
    QTest::newRow("next") << QVariant(QStringLiteral("012003")) << int(PlayerState::Next) << 12
                          << 3;
    QTest::newRow("playing") << QVariant(QStringLiteral("105017")) << int(PlayerState::Playing) << 5
                             << 17;
    // Uses all three court digits: 1, 40, 100 is playing in event 40 on court 100.
    QTest::newRow("court 100") << QVariant(QStringLiteral("140100")) << int(PlayerState::Playing)
                               << 40 << 100;
    QTest::newRow("empty") << QVariant(QString()) << int(PlayerState::Other) << 0 << 0;
    // With an unknown first digit the remaining digits are not used: event and court stay 0
    // although the text contains 03 and 001.
    QTest::newRow("other digit") << QVariant(QStringLiteral("203001")) << int(PlayerState::Other)
                                 << 0 << 0;
    QTest::newRow("too short") << QVariant(QStringLiteral("01")) << int(PlayerState::Other) << 0
                               << 0;
}

void TestDrawStatus::playerStates() {
    QFETCH(QVariant, status);
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, court);
    const PlayerState s = playerStateOf(status);
    // The kind is compared as int because the data table carries it as int, which spares a
    // meta-type declaration for it.
    QCOMPARE(int(s.kind), kind);
    QCOMPARE(s.event, event);
    QCOMPARE(s.court, court);
}

// A mark is recognised by its text at any place in the name, with upper and lower case told apart.
// Both kinds of call count as a mark, and an ordinary entry or an empty name as neither.
void TestDrawStatus::courtMarks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("now");
    QTest::newRow("called next") << ">> Next on Court No. 3" << true << true << false;
    QTest::newRow("being played") << ">> Now on Court No. 12" << true << false << true;
    QTest::newRow("anywhere in the name") << "Final >> Now on Court No. 1" << true << false << true;
    QTest::newRow("another letter case") << ">> next on Court No. 3" << false << false << false;
    QTest::newRow("an entry") << "Smith, A" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void TestDrawStatus::courtMarks() {
    QFETCH(QString, name);
    QFETCH(bool, mark);
    QFETCH(bool, next);
    QFETCH(bool, now);
    QCOMPARE(CourtMark::isMark(name), mark);
    QCOMPARE(CourtMark::isNext(name), next);
    QCOMPARE(CourtMark::isNow(name), now);
}

// Being checked in matters only for a free player: the playing row has 0 and is still shown as
// playing. A box is read-only while its player is called or on court, and stays editable when the
// player is merely unavailable.
void TestDrawStatus::knockoutSingles_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("checkedIn");
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("toolTip"); // "-": the filled box's tooltip stands
    QTest::newRow("free, not checked in")
        << 7 << "400000" << 0 << DrawStatus::Unavailable << false << "Player is unavailable";
    QTest::newRow("free, checked in")
        << 7 << "400000" << 1 << DrawStatus::Available << false << "Player is available";
    QTest::newRow("called next") << 7 << "012003" << 1 << DrawStatus::Next << true
                                 << "Smith, A is Sheduled next, Event 12 Court 3";
    QTest::newRow("playing") << 7 << "105017" << 0 << DrawStatus::Playing << true
                             << "Smith, A is ON, Event 5 Court 17";
    // An empty status says nothing about the player, so the box stays Normal even though the
    // player is checked in.
    QTest::newRow("no status") << 7 << "" << 1 << DrawStatus::Normal << false << "-";
    // Player 7 is free and checked in here, but the box holds 999. The box keeps the name of
    // player 7, so this row also shows that the lookup goes by number.
    QTest::newRow("in no record") << 999 << "400000" << 1 << DrawStatus::Normal << false << "-";
}

void TestDrawStatus::knockoutSingles() {
    QFETCH(int, number);
    QFETCH(QString, status);
    QFETCH(int, checkedIn);
    QFETCH(DrawStatus, shown);
    QFETCH(bool, readOnly);
    QFETCH(QString, toolTip);
    // Every data row overwrites the same first-round box, while the state always goes to the
    // record of player 7.
    putKoBox(events(), KoSingles, 8, 0, {"Smith, A", number});
    setPlayer(7, status, checkedIn);
    const KoSheetGeometry g = layoutKoSheet(8, {});
    const KoSheetStatus s = koSheetStatus(events(), PlayerIndex(players()), KoSingles, g);
    const KoBoxLook& look = s.boxes[size_t(g.boxPosition(800))];
    QCOMPARE(look.status, shown);
    QCOMPARE(look.readOnly, readOnly);
    // The tooltip is optional, and unset means that the box keeps the one it has. The dash stands
    // for unset, so that an unset tooltip and an empty one would not pass for each other.
    QCOMPARE(look.toolTip.value_or(QStringLiteral("-")), toolTip);
    // A first-round line without an entry is neither coloured nor counted.
    QCOMPARE(s.boxes[size_t(g.boxPosition(808))].status, DrawStatus::Normal);
    // No winner box is filled, so the whole draw of 8 is still to play, whatever the state of the
    // player: 4 first-round matches, 2 semi-finals and the final.
    QCOMPARE(s.toPlay, 4 + 2 + 1);
}

// A pair is available only if both members are found, free and checked in. The box is read-only as
// soon as either member is called or playing, even where the status shown is Unavailable.
void TestDrawStatus::knockoutPairs_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("playerStatus");
    QTest::addColumn<int>("playerIn");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("partnerStatus");
    QTest::addColumn<int>("partnerIn");
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("toolTip");
    const QString free = QStringLiteral("400000");
    const QString either = QStringLiteral("One or Both Players are unavailable");
    QTest::newRow("both available") << 7 << free << 1 << 12 << free << 1 << DrawStatus::Available
                                    << false << "Both Players are available";
    QTest::newRow("first not checked in")
        << 7 << free << 0 << 12 << free << 1 << DrawStatus::Unavailable << false << either;
    QTest::newRow("partner not checked in")
        << 7 << free << 1 << 12 << free << 0 << DrawStatus::Unavailable << false << either;
    // The order of the members matters. A first member who is playing beside an available partner
    // gives Unavailable, whereas in the next row a called partner beside an available first member
    // gives Next. Both rows are read-only.
    QTest::newRow("first playing, partner available")
        << 7 << "103004" << 1 << 12 << free << 1 << DrawStatus::Unavailable << true << either;
    QTest::newRow("partner called next")
        << 7 << free << 1 << 12 << "003002" << 1 << DrawStatus::Next << true
        << "At Least One Player is Sheduled next, Event 3 Court 2";
    // Playing outranks called next, and the tooltip takes event and court from the member who is
    // playing: 102001 is event 2, court 1. Neither member is checked in, which makes no difference
    // here.
    QTest::newRow("first next, partner playing")
        << 7 << "002001" << 0 << 12 << "102001" << 0 << DrawStatus::Playing << true
        << "At Least One Player is ON, Event 2 Court 1";
    // A partner without a record does not hide that the first member is on court; compare the row
    // above where the partner is available.
    QTest::newRow("first playing, partner in no record")
        << 7 << "109011" << 1 << 998 << free << 1 << DrawStatus::Playing << true
        << "At Least One Player is ON, Event 9 Court 11";
    // The number 0 stands for no partner and -1 in the next row for a missing first member. Either
    // makes the pair unavailable although the other member is free and checked in.
    QTest::newRow("no partner") << 7 << free << 1 << 0 << free << 1 << DrawStatus::Unavailable
                                << false << either;
    QTest::newRow("missing first member")
        << -1 << free << 1 << 12 << free << 1 << DrawStatus::Unavailable << false << either;
    QTest::newRow("first in no record, partner available")
        << 999 << free << 1 << 12 << free << 1 << DrawStatus::Unavailable << false << either;
}

void TestDrawStatus::knockoutPairs() {
    QFETCH(int, player);
    QFETCH(QString, playerStatus);
    QFETCH(int, playerIn);
    QFETCH(int, partner);
    QFETCH(QString, partnerStatus);
    QFETCH(int, partnerIn);
    QFETCH(DrawStatus, shown);
    QFETCH(bool, readOnly);
    QFETCH(QString, toolTip);
    putKoBox(events(), KoPairs, 8, 0, {"Smith, A", player, "Jones, B", partner});
    // The states always go to the records of 7 and 12. In the rows with 998, 999, 0 or -1 the box
    // points past one of these records, and that state must then have no effect.
    setPlayer(7, playerStatus, playerIn);
    setPlayer(12, partnerStatus, partnerIn);
    const KoSheetGeometry g = layoutKoSheet(8, {});
    const KoBoxLook look = koSheetStatus(events(), PlayerIndex(players()), KoPairs, g)
                               .boxes[size_t(g.boxPosition(800))];
    QCOMPARE(look.status, shown);
    QCOMPARE(look.readOnly, readOnly);
    // Every row expects some text, so an unset tooltip, turned into an empty string here, fails
    // the comparison.
    QCOMPARE(look.toolTip.value_or(QString()), toolTip);
}

void TestDrawStatus::knockoutCountsAsTheDrawGoesOn() {
    Table& ev = events();
    const KoSheetGeometry g = layoutKoSheet(16, {});
    // Returns a copy of the look, so the result does not depend on the status object, which is
    // assigned anew several times below.
    auto look = [&](const KoSheetStatus& s, int index) {
        return s.boxes[size_t(g.boxPosition(index))];
    };
    // A fresh draw of 16 without byes: 8, 4 and 2 matches and the final.
    QCOMPARE(koStatus(KoSixteen, 16).toPlay, 15);

    // A called match still counts; its winner box shows the call and is read-only.
    putKoBox(ev, KoSixteen, 8, 0, {">> Next on Court No. 2", 0});
    // The marks are stored with player number 0, so it is the text of the box alone that makes it
    // Next or Playing.
    putKoBox(ev, KoSixteen, 8, 8, {">> Now on Court No. 4", 0});
    KoSheetStatus s = koStatus(KoSixteen, 16);
    QCOMPARE(s.toPlay, 15);
    QCOMPARE(look(s, 800).status, DrawStatus::Next);
    QVERIFY(look(s, 800).readOnly);
    // Unlike a called player's box, a box with a mark sets no tooltip.
    QVERIFY(!look(s, 800).toolTip);
    QCOMPARE(look(s, 808).status, DrawStatus::Playing);
    QVERIFY(look(s, 808).readOnly);
    // The neighbouring winner box, still empty, shows that a call affects only its own box.
    QCOMPARE(look(s, 816).status, DrawStatus::Normal);

    // The call deleted: the empty box shows nothing again.
    putKoBox(ev, KoSixteen, 8, 0, {QString(), 0});
    s = koStatus(KoSixteen, 16);
    QCOMPARE(look(s, 800).status, DrawStatus::Normal);
    QVERIFY(!look(s, 800).readOnly);

    // All eight first-round results in.
    for (int line = 0; line < 64; line += 8)
        putKoBox(ev, KoSixteen, 8, line, {QStringLiteral("Player %1").arg(line), 100 + line});
    // The eight filled winner boxes take 8 off the 15, leaving 7.
    QCOMPARE(koStatus(KoSixteen, 16).toPlay, 4 + 2 + 1);

    // The champion known: nothing left to play, the champion's box played.
    putKoBox(ev, KoSixteen, 0, 0, {"Player 0", 100});
    s = koStatus(KoSixteen, 16);
    // The boxes of the semi-finals and the final are still empty, so counting empty boxes would
    // leave 6. The champion's box alone brings the count to 0.
    QCOMPARE(s.toPlay, 0);
    QCOMPARE(look(s, 0).status, DrawStatus::Played);
    // Empties the champion's box and the first-round results again, because
    // countsStoredWhereTheyAreGathered expects this draw to have all its 15 matches to play.
    putKoBox(ev, KoSixteen, 0, 0, {QString(), 0});
    for (int line = 0; line < 64; line += 8)
        putKoBox(ev, KoSixteen, 8, line, {QString(), 0});
}

void TestDrawStatus::knockoutDrawOfTwo() {
    // One finalist is checked in and the other is not, so the two boxes must come out differently
    // and a mix-up of them would show.
    setPlayer(7, QStringLiteral("400000"), 1);
    setPlayer(12, QStringLiteral("400000"), 0);
    const KoSheetGeometry g = layoutKoSheet(2, {});
    KoSheetStatus s = koSheetStatus(events(), PlayerIndex(players()), KoTwo, g);
    // Only the final's two boxes are coloured, and only the final counts.
    QCOMPARE(s.boxes[size_t(g.boxPosition(200))].status, DrawStatus::Available);
    QCOMPARE(s.boxes[size_t(g.boxPosition(232))].status, DrawStatus::Unavailable);
    QCOMPARE(s.boxes[size_t(g.boxPosition(0))].status, DrawStatus::Normal);
    QCOMPARE(s.toPlay, 1);
    putKoBox(events(), KoTwo, 0, 0, {"Smith, A", 7});
    s = koSheetStatus(events(), PlayerIndex(players()), KoTwo, g);
    QCOMPARE(s.toPlay, 0);
    QCOMPARE(s.boxes[size_t(g.boxPosition(0))].status, DrawStatus::Played);
    // Leaves the final undecided, as initTestCase set it up.
    putKoBox(events(), KoTwo, 0, 0, {QString(), 0});
}

void TestDrawStatus::knockoutByesDoNotCount() {
    // Five entries on eight lines: the one given a bye already stands in the
    // semi-final, so three semi-final boxes wait on a match.
    setPlayer(7, QStringLiteral("400000"), 1);
    const KoSheetStatus s = koStatus(KoByes, 8);
    // Each term is the number of boxes in a round that still wait for a winner: three of the four
    // semi-final boxes, both boxes of the final and the champion's box.
    QCOMPARE(s.toPlay, 3 + 2 + 1);
}

void TestDrawStatus::knockoutWithoutDraw() {
    // Makes the player in the box available, so that a Normal status below can only come from the
    // missing draw and not from the player's state.
    setPlayer(7, QStringLiteral("400000"), 1);
    const KoSheetStatus s = koStatus(KoNoDraw, 8);
    QCOMPARE(s.toPlay, 0);
    for (const KoBoxLook& b : s.boxes)
        QCOMPARE(b.status, DrawStatus::Normal);
}

// The state codes in an entry row are 0 for next, 1 for playing, 2 for unavailable and 4 for
// available. This differs from the player records, where a free player has the digit 4 and being
// checked in is a separate field.
void TestDrawStatus::roundRobinSinglesPositions_data() {
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QVariant>("courtNext");
    QTest::addColumn<QVariant>("courtNow");
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("next") << QVariant(0) << QVariant(3) << QVariant(0) << DrawStatus::Next
                          << "Player is next on Court No 3";
    QTest::newRow("playing") << QVariant(1) << QVariant(0) << QVariant(4) << DrawStatus::Playing
                             << "Player is playing on Court No 4";
    QTest::newRow("unavailable") << QVariant(2) << QVariant(0) << QVariant(0)
                                 << DrawStatus::Unavailable << "Player is unavailable";
    // The code may be stored as text as well as a number, and both must be understood.
    QTest::newRow("available") << QVariant(QStringLiteral("4")) << QVariant(0) << QVariant(0)
                               << DrawStatus::Available << "Player is available";
    // An empty text converts to the number 0, which is the code for next, so an empty state has to
    // be told apart before it is read as a number.
    QTest::newRow("no state") << QVariant(QString()) << QVariant(0) << QVariant(0)
                              << DrawStatus::Normal << "";
    QTest::newRow("unknown state")
        << QVariant(7) << QVariant(0) << QVariant(0) << DrawStatus::Normal << "";
    // No court carried over from another row.
    QTest::newRow("next without a court") << QVariant(0) << QVariant(QString()) << QVariant(5)
                                          << DrawStatus::Next << "Player is next on Court No ";
}

void TestDrawStatus::roundRobinSinglesPositions() {
    QFETCH(QVariant, state);
    QFETCH(QVariant, courtNext);
    QFETCH(QVariant, courtNow);
    QFETCH(DrawStatus, shown);
    QFETCH(QString, toolTip);
    Table& ev = events();
    // The arguments after the event are the sheet, the number of entries and the kind, 0 being
    // singles.
    makeRrSheet(ev, RrPositions, 1, 3, 0);
    // The numbers 41 to 43 are in no player record, so only the state in the entry row decides
    // what is shown.
    putRrEntry(ev, RrPositions, 1, 1, {"Ann", 41, state});
    putRrEntry(ev, RrPositions, 1, 2, {"Bob", 42, 4});
    putRrEntry(ev, RrPositions, 1, 3, {"Cat", 43, 4});
    ev.set(Rows::rrEntryRow(RrPositions, 1, 1), EV::RrCourtNext, courtNext);
    ev.set(Rows::rrEntryRow(RrPositions, 1, 1), EV::RrCourtNow, courtNow);
    // A court on the neighbouring row would show up in the tooltip of position 1 if courts were
    // carried from row to row. Position 2 itself stays Available, since the state and not the
    // court sets the status.
    ev.set(Rows::rrEntryRow(RrPositions, 1, 2), EV::RrCourtNext, 9);
    const RrSheetStatus s = rrStatus(RrPositions).sheets[0];
    QCOMPARE(s.positions[0].status, shown);
    QCOMPARE(s.positions[0].toolTip, toolTip);
    QCOMPARE(s.positions[1].status, DrawStatus::Available);
    // Positions beyond the sheet's entries show nothing.
    QCOMPARE(s.positions[3].status, DrawStatus::Normal);
}

// Both members carry a state code of their own. Two equal codes give that status, a 2 in either
// gives Unavailable, and 0 beside 4 matches no status and stays Normal.
void TestDrawStatus::roundRobinPairPositions_data() {
    QTest::addColumn<QVariant>("player");
    QTest::addColumn<QVariant>("partner");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QVariant>("partnerState");
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<QString>("toolTip");
    const QString either = QStringLiteral("One or both players are unavailable");
    QTest::newRow("both available") << QVariant(51) << QVariant(52) << QVariant(4) << QVariant(4)
                                    << DrawStatus::Available << "Both players are available";
    QTest::newRow("first unavailable") << QVariant(51) << QVariant(52) << QVariant(2) << QVariant(4)
                                       << DrawStatus::Unavailable << either;
    QTest::newRow("partner unavailable") << QVariant(51) << QVariant(52) << QVariant(4)
                                         << QVariant(2) << DrawStatus::Unavailable << either;
    QTest::newRow("both unavailable") << QVariant(51) << QVariant(52) << QVariant(2) << QVariant(2)
                                      << DrawStatus::Unavailable << either;
    QTest::newRow("next") << QVariant(51) << QVariant(52) << QVariant(0) << QVariant(0)
                          << DrawStatus::Next << "Players are next on Court No 3";
    QTest::newRow("playing") << QVariant(51) << QVariant(52) << QVariant(1) << QVariant(1)
                             << DrawStatus::Playing << "Players are playing on Court No 4";
    // A partner number of 0 means the pair is incomplete and therefore unavailable, while empty
    // numbers in the last row mean there is nothing to show at all.
    QTest::newRow("no partner") << QVariant(51) << QVariant(0) << QVariant(4) << QVariant(4)
                                << DrawStatus::Unavailable << either;
    QTest::newRow("missing first member") << QVariant(-1) << QVariant(52) << QVariant(4)
                                          << QVariant(4) << DrawStatus::Unavailable << either;
    QTest::newRow("no states") << QVariant(51) << QVariant(52) << QVariant(QString())
                               << QVariant(QString()) << DrawStatus::Normal << "";
    QTest::newRow("states that do not go together")
        << QVariant(51) << QVariant(52) << QVariant(0) << QVariant(4) << DrawStatus::Normal << "";
    QTest::newRow("no numbers") << QVariant(QString()) << QVariant(QString()) << QVariant(4)
                                << QVariant(4) << DrawStatus::Normal << "";
}

void TestDrawStatus::roundRobinPairPositions() {
    QFETCH(QVariant, player);
    QFETCH(QVariant, partner);
    QFETCH(QVariant, state);
    QFETCH(QVariant, partnerState);
    QFETCH(DrawStatus, shown);
    QFETCH(QString, toolTip);
    Table& ev = events();
    makeRrSheet(ev, RrPositions, 2, 3, 1);
    const int row = Rows::rrEntryRow(RrPositions, 2, 1);
    putRrEntry(ev, RrPositions, 2, 1, {"Ann", 0, state, "Bob", 0, partnerState});
    // The numbers are written over the zeros of the entry as variants, so that a row can also
    // leave an empty text in the field.
    ev.set(row, EV::RrPlayerNumber, player);
    ev.set(row, EV::RrPartnerNumber, partner);
    // Both courts are set in every row, to different values, so the tooltip reveals which of them
    // was read.
    ev.set(row, EV::RrCourtNext, 3);
    ev.set(row, EV::RrCourtNow, 4);
    const CellLook look = rrStatus(RrPositions).sheets[1].positions[0];
    QCOMPARE(look.status, shown);
    QCOMPARE(look.toolTip, toolTip);
}

// The names in the tooltips come from the player records, not from the entries: the entry says
// Ann, the tooltip Ann Smith.
void TestDrawStatus::roundRobinPlayersBusyElsewhere_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("partner");
    QTest::addColumn<int>("busy");
    QTest::addColumn<QString>("status");
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("called next in another event")
        << 0 << 7 << 0 << 7 << "003007" << DrawStatus::Next
        << "Ann Smith is sheduled next, Event 3 Court 7";
    QTest::newRow("playing") << 0 << 7 << 0 << 7 << "112010" << DrawStatus::Playing
                             << "Ann Smith is playing, Event 12 Court 10";
    QTest::newRow("free") << 0 << 7 << 0 << 7 << "400000" << DrawStatus::Available
                          << "Player is available";
    // For a pair, the tooltip names the member who is busy, here the partner, number 22.
    QTest::newRow("partner playing") << 1 << 21 << 22 << 22 << "104002" << DrawStatus::Playing
                                     << "Cal Dunn is playing, Event 4 Court 2";
    // A missing first member takes precedence: the pair is unavailable even though its partner is
    // playing in event 4.
    QTest::newRow("first member missing")
        << 2 << -1 << 22 << 22 << "104002" << DrawStatus::Unavailable
        << "One or both players are unavailable";
}

void TestDrawStatus::roundRobinPlayersBusyElsewhere() {
    QFETCH(int, kind);
    QFETCH(int, player);
    QFETCH(int, partner);
    QFETCH(int, busy);
    QFETCH(QString, status);
    QFETCH(DrawStatus, shown);
    QFETCH(QString, toolTip);
    Table& ev = events();
    makeRrSheet(ev, RrPositions, 3, 3, kind);
    for (int p = 1; p <= 3; ++p)
        putRrEntry(ev, RrPositions, 3, p, {"Entry", 60 + p, 4, "Partner", 70 + p, 4});
    // Replaces the entry just put in position 1. Its state is 4, available on this sheet, so any
    // other status must come from the player's record. Positions 2 and 3 keep numbers that are in
    // no record.
    putRrEntry(ev, RrPositions, 3, 1, {"Ann", player, 4, "Cal", partner, 4});
    for (int n : {7, 12, 21, 22})
        setPlayer(n, QStringLiteral("400000"), 1);
    // Has to follow the loop, which would otherwise set this player free again.
    setPlayer(busy, status, 1);
    const RrSheetStatus s = rrStatus(RrPositions).sheets[2];
    QCOMPARE(s.positions[0].status, shown);
    QCOMPARE(s.positions[0].toolTip, toolTip);
    // The busy entry's matches are not available; the others' match is.
    const bool free = shown == DrawStatus::Available;
    QCOMPARE(s.matches[0].status, free ? DrawStatus::Available : DrawStatus::Unavailable); // 1 v 2
    QCOMPARE(s.matches[1].status, DrawStatus::Available);                                  // 2 v 3
    // Frees the player again, as the record is shared with the other tests.
    setPlayer(busy, QStringLiteral("400000"), 1);
}

// Also called by countsStoredWhereTheyAreGathered to build the same sheets, so it must give the
// same result when run again. A QCOMPARE that fails in such a call returns only from this method,
// and the caller carries on.
void TestDrawStatus::roundRobinMatchesAndCounts() {
    Table& ev = events();
    TransactionGuard tx(session().db);
    // Sheet 1, five singles: 1 and 2 called next on court 3, 4 and 5 playing
    // on court 5, 3 available; "2 v 3" played, "1 v 3" half entered.
    makeRrSheet(ev, RrMatches, 1, 5, 0);
    const int e = RrMatches;
    putRrEntry(ev, e, 1, 1, {"A", 31, 0});
    putRrEntry(ev, e, 1, 2, {"B", 32, 0});
    putRrEntry(ev, e, 1, 3, {"C", 33, 4});
    putRrEntry(ev, e, 1, 4, {"D", 34, 1});
    putRrEntry(ev, e, 1, 5, {"E", 35, 1});
    // Writes one side of a call, with the fields choosing between next and now. A match takes two
    // calls, one on each player's row naming the other as opponent: position 1 has opponent 2 and
    // position 2 has opponent 1.
    auto call = [&](int sheet, int p, int courtField, int court, int oppField, int opponent) {
        ev.set(Rows::rrEntryRow(e, sheet, p), courtField, court);
        ev.set(Rows::rrEntryRow(e, sheet, p), oppField, opponent);
    };
    call(1, 1, EV::RrCourtNext, 3, EV::RrOpponentNext, 2);
    call(1, 2, EV::RrCourtNext, 3, EV::RrOpponentNext, 1);
    call(1, 4, EV::RrCourtNow, 5, EV::RrOpponentNow, 5);
    call(1, 5, EV::RrCourtNow, 5, EV::RrOpponentNow, 4);
    putRrResult(ev, e, 1, 2, 3, 6, 3);
    // Enters 6 games for position 1 against 3 and leaves the row of position 3 alone. With only
    // one side filled in, the match is not played and still counts.
    ev.set(Rows::rrEntryRow(e, 1, 1), Rows::rrGamesField(3), 6);
    // Sheet 2, four singles all available, "1 v 2" played 0-0; player 7 in
    // position 3 is called next elsewhere.
    makeRrSheet(ev, e, 2, 4, 0);
    for (int p = 1; p <= 4; ++p)
        putRrEntry(ev, e, 2, p, {QStringLiteral("P%1").arg(p), p == 3 ? 7 : 40 + p, 4});
    // A score of 0-0 is a result. It must be told apart from empty fields, which mean that the
    // match is still to play.
    putRrResult(ev, e, 2, 1, 2, 0, 0);
    // Sheet 3 not in use; sheet 4 in use with a count that is no sheet size.
    ev.set(Rows::rrSheetRow(e, 3), EV::RrSheetToPlay, 7);
    makeRrSheet(ev, e, 4, 9, 0);
    // The entries have to be committed before the status is read from the tables below.
    tx.commit();
    setPlayer(7, QStringLiteral("003007"), 1);

    const RrEventStatus s = rrStatus(e);
    const QString unavailable = QStringLiteral(
        "One or both players are unavailable (not checked in or playing or sheduled to play)");
    const RrSheetStatus& one = s.sheets[0];
    // Five entries, each against every other: 5 * 4 / 2 = 10 matches.
    QCOMPARE(int(one.matches.size()), 10);
    QCOMPARE(one.positions[0].status, DrawStatus::Next);
    QCOMPARE(one.positions[2].status, DrawStatus::Available);
    QCOMPARE(one.positions[3].status, DrawStatus::Playing);
    // 1 v 2, 3 v 4, 5 v 1, 2 v 3, 4 v 5, 1 v 3, 5 v 2, 4 v 1, 3 v 5, 2 v 4
    QCOMPARE(one.matches[0].status, DrawStatus::Next);
    QCOMPARE(one.matches[0].toolTip, QStringLiteral("Players are next on Court No 3"));
    QCOMPARE(one.matches[4].status, DrawStatus::Playing);
    QCOMPARE(one.matches[4].toolTip, QStringLiteral("Players are playing on Court No 5"));
    QCOMPARE(one.matches[3].status, DrawStatus::Played);
    QCOMPARE(one.matches[3].toolTip, unavailable); // a played match keeps its tooltip
    // 1 v 3 is neither played, with only half a score, nor available, as player 1 is called for
    // another match.
    QCOMPARE(one.matches[5].status, DrawStatus::Unavailable);
    QCOMPARE(one.matches[1].toolTip, unavailable);
    // Of the 10 matches only 2 v 3 is played. The called match and the one on court still count.
    QCOMPARE(one.toPlay, 9);

    const RrSheetStatus& two = s.sheets[1];
    // The entry row says available, but the record of player 7 says called next, and the record
    // wins.
    QCOMPARE(two.positions[2].status, DrawStatus::Next);
    QCOMPARE(two.positions[2].toolTip,
             QStringLiteral("Ann Smith is sheduled next, Event 3 Court 7"));
    // 1 v 2, 3 v 4, 1 v 3, 4 v 2, 1 v 4, 2 v 3
    QCOMPARE(two.matches[0].status, DrawStatus::Played);
    // The matches of position 3, which are 3 v 4, 1 v 3 and 2 v 3, are all unavailable because of
    // player 7; the other unplayed ones are available.
    QCOMPARE(two.matches[1].status, DrawStatus::Unavailable);
    QCOMPARE(two.matches[2].status, DrawStatus::Unavailable);
    QCOMPARE(two.matches[3].status, DrawStatus::Available);
    QCOMPARE(two.matches[3].toolTip, QStringLiteral("All players are available"));
    QCOMPARE(two.matches[4].status, DrawStatus::Available);
    QCOMPARE(two.matches[5].status, DrawStatus::Unavailable);
    // Four entries make 4 * 3 / 2 = 6 matches, less the one played 0-0.
    QCOMPARE(two.toPlay, 5);

    QVERIFY(!s.sheets[2].inUse);
    QCOMPARE(s.sheets[2].toPlay, 0);
    QVERIFY(s.sheets[3].inUse);
    // With 9 entries the sheet counts as in use but has no list of matches, and so adds nothing to
    // the total.
    QVERIFY(s.sheets[3].matches.empty());
    QCOMPARE(s.sheets[3].toPlay, 0);
    // The total over the sheets: 9 + 5 + 0 + 0.
    QCOMPARE(s.toPlay, 14);
    setPlayer(7, QStringLiteral("400000"), 1);
}

void TestDrawStatus::countsStoredWhereTheyAreGathered() {
    // Builds the sheets again, so this test does not rely on what earlier ones left in the event.
    roundRobinMatchesAndCounts();
    MatchesToPlay& counts = fx_->matchesToPlay;
    Table& ev = events();
    storeRoundRobinToPlay(ev, RrMatches, rrStatus(RrMatches));
    const KoSheetStatus ko = koStatus(KoSixteen, 16);
    storeKnockoutToPlay(ev, KoSixteen, ko.toPlay);
    QCOMPARE(storedToPlay(ev, RrMatches, false), 14);
    // Depends on knockoutCountsAsTheDrawGoesOn having emptied its result boxes, or on the draw
    // being fresh.
    QCOMPARE(storedToPlay(ev, KoSixteen, true), 15);

    // Reads the cell from the database file and not through the table object, which shows that the
    // counts were really written out.
    auto fileValue = [&](int row, int field) {
        return fileCell(fx_->dbPath(), QStringLiteral("Events"), QStringLiteral("RowPos"), row,
                        QStringLiteral("Field%1").arg(field))
            .toInt();
    };
    const int sheetToPlay[] = {9, 5, 0, 0, 0, 0, 0, 0};
    // The event's total is repeated on the row of each sheet in use and is 0 on the others. Sheet
    // 4 is in use without matches, so it has 0 of its own but 14 for the event.
    const int eventToPlay[] = {14, 14, 0, 14, 0, 0, 0, 0};
    for (int s = 1; s <= 8; ++s) {
        // For sheet 3 this also checks that the 7 written earlier has been replaced by 0.
        QCOMPARE(fileValue(Rows::rrSheetRow(RrMatches, s), EV::RrSheetToPlay), sheetToPlay[s - 1]);
        QCOMPARE(fileValue(Rows::rrSheetRow(RrMatches, s), EV::RrEventToPlay), eventToPlay[s - 1]);
    }
    QCOMPARE(fileValue(Rows::koBlockRow(KoSixteen), EV::KoToPlay), 15);
    QCOMPARE(totalToPlayCaption(15), QStringLiteral("Total Matches to Play = 15"));

    // The count per event reads them back.
    counts.fill(0);
    gatherMatchesToPlay(session(), fx_->eventCount, counts);
    // Event numbers start at 1 and the array at 0.
    QCOMPARE(counts[RrMatches - 1], 14);
    QCOMPARE(counts[KoSixteen - 1], 15);

    // A failed write throws for the caller's action to undo.
    QVERIFY_THROWS_EXCEPTION(DbError, storeKnockoutToPlay(ev, 46, 1));
}

// Runs the tests with a QCoreApplication, without a display, so nothing here may create a widget.
QTEST_GUILESS_MAIN(TestDrawStatus)
#include "tst_drawstatus.moc"
