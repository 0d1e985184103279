/*
 * Checks which status and tooltip a knock-out box gets, and which status a round-robin match gets,
 * from the states of the players involved. One tournament fixture is built before the first test
 * and kept until the last, so each data row first writes the state of the five players, then
 * builds a PlayerIndex and asks for the result. Knock-out boxes are judged from the Players table
 * alone; round-robin matches also draw on the Events table, where the sheet keeps entry states,
 * courts and scores.
 */
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/board/BoardKoLook.h"
#include "tournament/board/BoardRrColour.h"
#include "tournament/players/PlayerIndex.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

Q_DECLARE_METATYPE(DrawStatus)

// The colours and tooltips of the board's knock-out boxes and round-robin
// match boxes.
class TestBoardLooks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void knockoutBoxes_data();
    void knockoutBoxes();
    void roundRobinMatches_data();
    void roundRobinMatches();

private:
    // Refers into fx_, so it may be used only between initTestCase and cleanupTestCase.
    Session& session() { return fx_->session; }
    void setPlayer(int number, const QVariant& status, int checkedIn);
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {
// Players in name order: Dunn (22), Eve (21), Jones (12), Smith (7), Zed
// (30, no given name).
constexpr int Smith = 7, Jones = 12, Eve = 21, Dunn = 22, Zed = 30;
// The reset loops run over this list. A player added to the fixture but not here would keep the
// state of an earlier data row.
const std::vector<int> Everyone = {Smith, Jones, Eve, Dunn, Zed};
constexpr int RrEvent = 3;

// A player's state for a row: status code and check-in.
struct State {
    int number;
    // Six digits, as the expected tooltips show: 105012 is playing (1), event 5 (05), court 12
    // (012). A leading 0 means called next, as in 003007, and 400000 is free.
    QString status;
    int checkedIn;
};
} // namespace
Q_DECLARE_METATYPE(std::vector<State>)

void TestBoardLooks::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    // Smith is entered before Jones but follows him by name, so the pair rows can tell name order
    // from the order of entry.
    addPlayers(session(), {{"Smith", "Ann", {}, 1, Smith},
                           {"Jones", "Bob", {}, 0, Jones},
                           {"Eve", "Dee", {}, 1, Eve},
                           {"Dunn", "Cal", {}, 0, Dunn},
                           {"Zed", "", {}, 0, Zed}});
    defineEvents(*fx_, {{RrEvent, "RR", 0, 0}});
}

void TestBoardLooks::cleanupTestCase() {
    fx_.reset();
}

void TestBoardLooks::setPlayer(int number, const QVariant& status, int checkedIn) {
    Table& players = session().players();
    const int row = rowOfPlayer(session(), number);
    players.set(row, PD::PlayerStatus, status);
    players.set(row, PD::CheckedIn, checkedIn);
}

void TestBoardLooks::knockoutBoxes_data() {
    QTest::addColumn<std::vector<State>>("states");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("partner");
    QTest::addColumn<bool>("singles");
    QTest::addColumn<DrawStatus>("status");
    QTest::addColumn<QString>("toolTip");

    // Check-in outranks the code: 105012 alone would show playing on court 12, but with check-in 0
    // the box is unavailable.
    QTest::newRow("singles, not checked in, whatever the status")
        << std::vector<State>{{Smith, "105012", 0}} << Smith << 0 << true << DrawStatus::Unavailable
        << "Ann Smith is not available.";
    QTest::newRow("singles, checked in and free")
        << std::vector<State>{{Smith, "400000", 1}} << Smith << 0 << true << DrawStatus::Available
        << "Ann Smith is available.";
    QTest::newRow("singles, playing")
        << std::vector<State>{{Smith, "105012", 1}} << Smith << 0 << true << DrawStatus::Playing
        << "Ann Smith is playing on court No. 12 Event 5";
    QTest::newRow("singles, next")
        << std::vector<State>{{Smith, "003007", 1}} << Smith << 0 << true << DrawStatus::Next
        << "Ann Smith is next on court No. 7 Event 3";
    // Nobody has number 99, so the name is empty and the tooltip begins with the blank that
    // follows it.
    QTest::newRow("singles, in no record") << std::vector<State>{} << 99 << 0 << true
                                           << DrawStatus::Unavailable << " is not available.";
    QTest::newRow("singles, no given name")
        << std::vector<State>{{Zed, "400000", 1}} << Zed << 0 << true << DrawStatus::Available
        << " Zed is available.";
    // The singles flag decides how partner 0 is read: normal in singles, a missing member in a
    // pair. In the next row -1 counts as missing too.
    QTest::newRow("pair, partner missing")
        << std::vector<State>{{Jones, "400000", 1}} << Jones << 0 << false
        << DrawStatus::Unavailable << "One or both players are not available.";
    QTest::newRow("mixed pair, first member missing")
        << std::vector<State>{{Jones, "400000", 1}} << -1 << Jones << false
        << DrawStatus::Unavailable << "One or both players are not available.";
    QTest::newRow("pair, one not checked in while the other plays")
        << std::vector<State>{{Jones, "102004", 1}, {Smith, "400000", 0}} << Smith << Jones << false
        << DrawStatus::Unavailable << "One or both players are not available.";
    QTest::newRow("pair, the member later in name order called next")
        << std::vector<State>{{Jones, "400000", 1}, {Smith, "009003", 1}} << Smith << Jones << false
        << DrawStatus::Next << "One or both players are next on court No. 3 Event 9";
    // Both are busy. Smith is passed first and has the lower number, yet the text comes from
    // Jones, who is first by name. In the row above Jones is free, so Smith's code is used.
    QTest::newRow("pair, the member first in name order decides")
        << std::vector<State>{{Jones, "102004", 1}, {Smith, "009003", 1}} << Smith << Jones << false
        << DrawStatus::Playing << "One or both players are playing on court No. 4 Event 2";
    QTest::newRow("pair, both free")
        << std::vector<State>{{Eve, "400000", 1}, {Dunn, "400000", 1}} << Eve << Dunn << false
        << DrawStatus::Available << "Both Players are available.";
}

void TestBoardLooks::knockoutBoxes() {
    QFETCH(std::vector<State>, states);
    QFETCH(int, player);
    QFETCH(int, partner);
    QFETCH(bool, singles);
    QFETCH(DrawStatus, status);
    QFETCH(QString, toolTip);
    for (int n : Everyone)
        setPlayer(n, "400000", 0);
    // Must come after the reset above, which leaves everyone free but not checked in. A player not
    // named in the row is therefore unavailable.
    for (const State& s : states)
        setPlayer(s.number, s.status, s.checkedIn);
    const BoardKoLook::Look look =
        BoardKoLook::of(PlayerIndex(session().players()), player, partner, singles);
    QCOMPARE(look.status, status);
    QCOMPARE(look.toolTip, toolTip);
}

namespace {
// Positions 1 and 2 of a sheet and what the match between them shows.
struct RrCase {
    // The defaults describe a singles match with both sides free: state 4, no court, no scores.
    // The cases below use state 1 with a court now, 0 with a court next and 2 for unavailable.
    // QVariant lets a case give a court as a number or as text.
    bool pairs = false;
    QVariant stateA = 4, stateB = 4;
    QVariant partnerStateA = 4, partnerStateB = 4;
    int playerA = Smith, partnerA = 0, playerB = Jones, partnerB = 0;
    QVariant courtNowA = 0, courtNowB = 0, courtNextA = 0, courtNextB = 0;
    QVariant gamesAB = QString(), gamesBA = QString();
    int busy = 0; // a player called to a court elsewhere
};
} // namespace
Q_DECLARE_METATYPE(RrCase)

void TestBoardLooks::roundRobinMatches_data() {
    QTest::addColumn<RrCase>("c");
    QTest::addColumn<DrawStatus>("status");
    // The case is taken by value, so c can be changed for the next row without touching the one
    // already added.
    auto row = [](const char* name, RrCase c, DrawStatus s) { QTest::newRow(name) << c << s; };
    RrCase c;
    row("both free on the sheet", c, DrawStatus::Available);
    c = {};
    // Two scores make the match played, and that comes before the courts. With one score alone the
    // match is still judged by its players.
    c.gamesAB = 6;
    c.gamesBA = 3;
    c.courtNowA = c.courtNowB = 3;
    row("played, even while on a court", c, DrawStatus::Played);
    c = {};
    c.gamesAB = 6;
    row("one score only is not played", c, DrawStatus::Available);
    c = {};
    c.courtNowA = c.courtNowB = 3;
    c.stateA = c.stateB = 1;
    row("both on court 3", c, DrawStatus::Playing);
    c = {};
    // A court counts only when both sides name the same one; 3 with 0, or 3 with 5, gives
    // unavailable.
    c.courtNowA = 3;
    c.stateA = 1;
    row("courts 3 and 0", c, DrawStatus::Unavailable);
    c = {};
    c.courtNowA = 3;
    c.courtNowB = 5;
    c.stateA = c.stateB = 1;
    row("courts 3 and 5", c, DrawStatus::Unavailable);
    c = {};
    c.courtNextA = c.courtNextB = "2";
    c.stateA = c.stateB = 0;
    row("both called next to court 2", c, DrawStatus::Next);
    c = {};
    c.stateB = 2;
    row("one unavailable on the sheet", c, DrawStatus::Unavailable);
    c = {};
    // Jones still has state 4 on the sheet; it is his code in the Players table that makes the
    // match unavailable.
    c.busy = Jones;
    row("singles, a player busy elsewhere", c, DrawStatus::Unavailable);
    c = {};
    // Unlike a knock-out box, which shows number 99 as unavailable.
    c.playerB = 99;
    row("singles, a player in no record is free", c, DrawStatus::Available);
    c = {};
    c.pairs = true;
    c.partnerA = Eve;
    c.partnerB = Dunn;
    row("pairs, everyone free", c, DrawStatus::Available);
    // From here the case is not reset. Each step puts back the previous change before making its
    // own, so these rows depend on their order.
    c.partnerB = 0;
    row("pairs, a partner missing", c, DrawStatus::Unavailable);
    c.partnerB = Dunn;
    c.playerA = -1;
    row("pairs, a first member missing", c, DrawStatus::Unavailable);
    c.playerA = Smith;
    c.partnerStateB = 2;
    row("pairs, a partner unavailable", c, DrawStatus::Unavailable);
    c.partnerStateB = 4;
    c.busy = Dunn;
    row("pairs, a partner busy elsewhere", c, DrawStatus::Unavailable);
}

void TestBoardLooks::roundRobinMatches() {
    QFETCH(RrCase, c);
    QFETCH(DrawStatus, status);
    // Everyone is checked in, so only the code sets a player apart. 005001 is a call to court 1
    // for event 5, while the match belongs to event 3. With busy at 0 no number matches and all
    // five are free.
    for (int n : Everyone)
        setPlayer(n, n == c.busy ? "005001" : "400000", 1);
    Table& events = session().events();
    makeRrSheet(events, RrEvent, 2, 3, c.pairs ? 1 : 0);
    putRrEntry(events, RrEvent, 2, 1,
               {"A", c.playerA, c.stateA, c.pairs ? "P" : "", c.partnerA, c.partnerStateA});
    putRrEntry(events, RrEvent, 2, 2,
               {"B", c.playerB, c.stateB, c.pairs ? "Q" : "", c.partnerB, c.partnerStateB});
    putRrEntry(events, RrEvent, 2, 3, {"C", Zed});
    const int a = Rows::rrEntryRow(RrEvent, 2, 1), b = Rows::rrEntryRow(RrEvent, 2, 2);
    // Courts stand on the entry row of each side, not on the match, so both rows are written,
    // zeros included, to replace what the last case left.
    events.set(a, EV::RrCourtNow, c.courtNowA);
    events.set(b, EV::RrCourtNow, c.courtNowB);
    events.set(a, EV::RrCourtNext, c.courtNextA);
    events.set(b, EV::RrCourtNext, c.courtNextB);
    putRrResult(events, RrEvent, 2, 1, 2, c.gamesAB, c.gamesBA);
    // Built after the player states are written; the one index serves both calls.
    const PlayerIndex index(session().players());
    QCOMPARE(BoardRrColour::matchStatus(events, index, RrEvent, 2, {1, 2}), status);
    // The match is the same whichever way round it is named.
    QCOMPARE(BoardRrColour::matchStatus(events, index, RrEvent, 2, {2, 1}), status);
}

QTEST_GUILESS_MAIN(TestBoardLooks)
#include "tst_boardlooks.moc"
