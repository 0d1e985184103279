/*
 * Runs knock-out court calls against a small tournament built anew for each test. A test fills a
 * draw, turns a winner code into a match with KoBracket::matchInto, and passes the resulting call
 * to CourtCalls::refusal, whose empty result means the call may go ahead. CourtCalls::commit then
 * records the call in three places that have to agree: the players' status codes, the row of the
 * court, and a text mark in the draw where the winner's name will go. CourtCalls::takeBack starts
 * from that mark and undoes all three. The checks read the tables directly, so they pin the stored
 * texts and codes as well as the return values.
 */
#include "platform/Dates.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;
using CourtCalls::Slot;

// Calling a knock-out match to a court and taking the call back, without a
// window: the free courts offered, the refusals, what a call writes, and
// what taking it back undoes, with the court's next match moving up.
class TestCourtCalls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a test
    // that has a _data function. Nothing written by one row is therefore seen by the next.
    void init();
    void cleanup();

    void freeCourtsInCourtNumberOrder();
    // Qt Test pairs a function with its table by the _data suffix, so the two names have to change
    // together.
    void callsGoOnlyToCourtsWithABox_data();
    void callsGoOnlyToCourtsWithABox();
    void callWritesPlayersCourtAndMark_data();
    void callWritesPlayersCourtAndMark();
    void callLeavesTheOtherSlot();
    void refusedCalls_data();
    void refusedCalls();
    void takingBackANextCall();
    void takingBackANowCallMovesTheNextUp_data();
    void takingBackANowCallMovesTheNextUp();
    void theCourtComesFromTheMark();
    void playersAbove999();

private:
    // The reference is owned by fx_ and is valid only between init() and cleanup().
    Session& session() { return fx_->session; }
    Table& events() { return session().events(); }
    // Court rows are kept in the table behind entryFees() and are addressed with the EF fields;
    // this gives that table the name the tests need.
    Table& courts() { return session().entryFees(); }
    // A status code is six digits: the kind of state, two for the event and three for the court.
    // 005012 is called next for event 5 on court 12, 105012 is playing there, and 400000 is what a
    // player has with no call.
    QString status(int number) {
        return session().players().text(rowOfPlayer(session(), number), PD::PlayerStatus);
    }
    // Changes the player's code alone, leaving court rows and marks as they are. Tests use it to
    // build states in which the three records disagree.
    void setStatus(int number, const QString& code) {
        session().players().set(rowOfPlayer(session(), number), PD::PlayerStatus, code);
    }
    int courtRow(int court) { return Rows::courtRow(courts(), court); }
    // Reads the name cell of the box the winner will go to: the row comes from the match's first
    // line, the column group from its winner code. The cell holds the call's mark while the match
    // is called and is empty once the call is taken back. The winner code must name a real match,
    // as the result of matchInto is used unchecked.
    QString markOf(int event, int winner) {
        const auto m = KoBracket::matchInto(winner);
        return events().text(Rows::koLineRow(event, m->firstLine),
                             Rows::koGroupBase(m->winnerCode) + EV::KoEntryName);
    }
    // A 64-line singles draw of event 5: every first-round line holds a
    // player (numbers 1 to 64), and the semi-finals and final are filled.
    void drawOf64();
    // A 16-line doubles draw of event 3: players 101 to 132 in pairs.
    void doublesDrawOf16();

    // Created in init() and released in cleanup(), so that each test has its own session and
    // database.
    std::unique_ptr<TournamentFixture> fx_;
    // A fixed time passed to commit and takeBack, so a stored start time can be compared exactly.
    const QTime now_{14, 30, 0};
};

void TestCourtCalls::init() {
    fx_ = std::make_unique<TournamentFixture>();
    // Player numbers are chosen to be told apart: 1 to 64 fill the singles draw, 101 to 132 the
    // doubles draw, and 1015 and 2020 are the four-digit numbers. All of them are checked in.
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 64; ++n)
        people.push_back({QStringLiteral("Man%1").arg(n), "Al", "A", 0, n, {{PD::CheckedIn, 1}}});
    for (int n = 101; n <= 132; ++n)
        people.push_back({QStringLiteral("Pair%1").arg(n), "Jo", "J", 1, n, {{PD::CheckedIn, 1}}});
    people.push_back({"Ellis", "Ed", "E", 0, 1015, {{PD::CheckedIn, 1}}});
    people.push_back({"Frost", "Fay", "F", 1, 2020, {{PD::CheckedIn, 1}}});
    addPlayers(session(), people);
    defineEvents(session(), {{3, "Mixed", 4, 1}, {5, "Mens Open", 0, 1}, {7, "Mens RR", 0, 0}});
    // The courts are laid out out of numerical order, over two lists, with number 0 for boxes that
    // are no court. The playable ones are 1, 2, 3, 5, 7, 12 and 100, and an ordered result can't
    // come from the layout order by luck.
    layOutCourts(session(),
                 {{{7}, {3}, {0, "Cafe"}, {12}, {1}, {0, "", 0, false}}, {{100}, {5}, {2}}});
}

void TestCourtCalls::cleanup() {
    fx_.reset();
}

void TestCourtCalls::drawOf64() {
    TransactionGuard tx(session().db);
    makeKoDraw(events(), 5, 64, 0, 64);
    for (int line = 0; line < 64; ++line)
        putKoBox(events(), 5, 6, line, {QStringLiteral("Al  Man%1").arg(line + 1), line + 1});
    // Players 1 and 33 are placed as the two sides of the match with winner code 0, which lets the
    // tests call the final without playing the rounds before it.
    putKoBox(events(), 5, 2, 0, {"Al  Man1", 1});
    putKoBox(events(), 5, 2, 32, {"Al  Man33", 33});
    tx.commit();
}

void TestCourtCalls::doublesDrawOf16() {
    TransactionGuard tx(session().db);
    makeKoDraw(events(), 3, 16, 2, 16);
    for (int k = 0; k < 16; ++k)
        putKoBox(events(), 3, 1, 4 * k,
                 {QStringLiteral("Jo  Pair%1").arg(101 + 2 * k), 101 + 2 * k,
                  QStringLiteral("Jo  Pair%1").arg(102 + 2 * k), 102 + 2 * k});
    tx.commit();
}

void TestCourtCalls::freeCourtsInCourtNumberOrder() {
    // A second box of court 5 does not list it twice; a court number 0 is
    // no court.
    layOutCourts(session(), {{{7}, {3}, {0, "Cafe"}, {12}, {1}, {0, "", 0, false}, {5}},
                             {{100}, {5}, {2}, {0, "Bar"}}});
    // The row is looked up while it still has number 2; after this write no court 2 is left to be
    // offered.
    courts().set(Rows::courtRow(courts(), 2), EF::CourtNumber, 0);
    // Court 3 is busy now and court 12 has a match next. The two slots are judged apart: court 3
    // is still free for a next call and court 12 for a match now, which is why the two expected
    // lists differ in just these numbers.
    putOnCourt(session(), 3, {1, "Al  Man1", "", "Al  Man2"});
    callNext(session(), 12, {1, "Al  Man3", "", "Al  Man4"});
    // Read after the layout and the edits, so that it reflects them.
    const std::vector<int> query = session().courtsQuery();
    QCOMPARE(CourtCalls::freeCourts(courts(), query, Slot::Next),
             (std::vector<int>{1, 3, 5, 7, 100}));
    QCOMPARE(CourtCalls::freeCourts(courts(), query, Slot::Now),
             (std::vector<int>{1, 5, 7, 12, 100}));
    // The item text has two spaces before the number, whether it has one digit or three.
    QCOMPARE(CourtCalls::courtItem(7), QStringLiteral("Court No  7"));
    QCOMPARE(CourtCalls::courtItem(100), QStringLiteral("Court No  100"));
}

// A court number above 100 (edited or foreign data) and a court whose row
// holds no box are not offered, and a call to them is refused.
void TestCourtCalls::callsGoOnlyToCourtsWithABox_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("court");
    // Court 100 stays in the expected list of this test, so the highest court number allowed is
    // 100 itself.
    QTest::newRow("a court above 100") << "101" << 101;
    QTest::newRow("a court without a box") << "no box" << 12;
    QTest::newRow("a court whose row names no tab") << "no tab" << 12;
}

void TestCourtCalls::callsGoOnlyToCourtsWithABox() {
    QFETCH(QString, what);
    QFETCH(int, court);
    drawOf64();
    // The row is taken before the edit, because the first case changes the very number it is found
    // by.
    const int row = courtRow(12);
    if (what == "101")
        courts().set(row, EF::CourtNumber, QStringLiteral("101"));
    else if (what == "no box")
        courts().set(row, EF::PaneUsed, QStringLiteral("0"));
    else
        courts().set(row, EF::PaneTab, QString());
    const std::vector<int> query = session().courtsQuery();
    // In all three cases court 12 drops out of the offer for both slots: it is either renumbered
    // to 101 or has lost its box or its tab.
    for (Slot slot : {Slot::Next, Slot::Now})
        QCOMPARE(CourtCalls::freeCourts(courts(), query, slot),
                 (std::vector<int>{1, 2, 3, 5, 7, 100}));
    // The offered list and the refusal are checked separately, since a call can name a court that
    // was never offered.
    const auto refused =
        CourtCalls::refusal(session(), {5, *KoBracket::matchInto(308), Slot::Next, court});
    QVERIFY(refused);
    QCOMPARE(refused->text,
             QStringLiteral("There is no Court No %1 on the courts layout.").arg(court));
    // The other courts are called as before.
    QVERIFY(!CourtCalls::refusal(session(), {5, *KoBracket::matchInto(308), Slot::Next, 7}));
}

void TestCourtCalls::callWritesPlayersCourtAndMark_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("winner");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QList<int>>("players");
    // The order is first player, partner, second player, partner. Singles leave both partner lines
    // empty.
    QTest::addColumn<QStringList>("sides"); // the four lines of the court row
    QTest::newRow("round of 32, next")
        << 5 << 308 << true << QList<int>{9, 10} << QStringList{"Al  Man9", "", "Al  Man10", ""};
    QTest::newRow("bottom half of the round of 32, now")
        << 5 << 348 << false << QList<int>{49, 50} << QStringList{"Al  Man49", "", "Al  Man50", ""};
    QTest::newRow("final of a 64 draw, now")
        << 5 << 0 << false << QList<int>{1, 33} << QStringList{"Al  Man1", "", "Al  Man33", ""};
    QTest::newRow("doubles quarter-final, next")
        << 3 << 808 << true << QList<int>{105, 106, 107, 108}
        << QStringList{"Jo  Pair105", "Jo  Pair106", "Jo  Pair107", "Jo  Pair108"};
}

void TestCourtCalls::callWritesPlayersCourtAndMark() {
    QFETCH(int, event);
    QFETCH(int, winner);
    QFETCH(bool, next);
    QFETCH(QList<int>, players);
    QFETCH(QStringList, sides);
    drawOf64();
    doublesDrawOf16();
    const CourtCalls::KoCall call{event, *KoBracket::matchInto(winner),
                                  next ? Slot::Next : Slot::Now, 12};
    // refusal is asked before commit, while the match is still uncalled; afterwards its own mark
    // would make it refuse.
    QVERIFY(!CourtCalls::refusal(session(), call));
    CourtCalls::commit(session(), call, now_);
    // For event 5 called next this gives 0, 05 and 012, so 005012; for the same event playing now
    // it gives 105012. The event is padded to two digits and the court to three.
    const QString code = QString::number(next ? 0 : 1) +
                         QStringLiteral("%1").arg(event, 2, 10, QChar('0')) + QStringLiteral("012");
    for (int n : players)
        QCOMPARE(storedPlayerCell(fx_->dbPath(), n, PD::PlayerStatus).toString(), code);
    // Player 2 is in none of the matches in the table, so a call must leave this code alone.
    QCOMPARE(status(2), QStringLiteral("400000"));
    const int row = courtRow(12);
    // The loop below adds 0 to 3 to this field, so the four line fields of a slot have to stay
    // consecutive and in the order of sides.
    const int first = next ? EF::NextCourtLine1 : EF::OnCourtLine1;
    QCOMPARE(courts().text(row, next ? EF::NextCourtEvent : EF::OnCourtEvent),
             QString::number(event));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(courts().text(row, first + k), sides[k]);
    QCOMPARE(markOf(event, winner), next ? QStringLiteral(">> Next on Court No. 12")
                                         : QStringLiteral(">> Now on Court No. 12"));
    // Only a match going on court starts the clock: the time passed to commit is stored and the
    // minutes begin at 0.
    if (!next) {
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(now_));
        QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 0);
    }
}

void TestCourtCalls::callLeavesTheOtherSlot() {
    drawOf64();
    // A match of another event is already playing on court 7, with a start time and minutes that a
    // next call to the same court must not reset.
    putOnCourt(session(), 7, {2, "Someone", "", "Else", "", "9:00:00 AM", 33});
    CourtCalls::commit(session(), {5, *KoBracket::matchInto(300), Slot::Next, 7}, now_);
    const int row = courtRow(7);
    QCOMPARE(courts().text(row, EF::OnCourtEvent), QStringLiteral("2"));
    QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("Someone"));
    QCOMPARE(courts().text(row, EF::OnCourtStartTime), QStringLiteral("9:00:00 AM"));
    QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 33);
    QCOMPARE(courts().text(row, EF::NextCourtLine1), QStringLiteral("Al  Man1"));
    // The entries' own boxes keep their entry states.
    QCOMPARE(events().text(Rows::koLineRow(5, 0), 29 + EV::KoEntryName),
             QStringLiteral("Al  Man1"));
}

void TestCourtCalls::refusedCalls_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("winner");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("court");
    QTest::addColumn<QString>("text");
    // Winner code 308 is used wherever the match itself is sound, so that the refusal comes from
    // the court, the players or the mark. Codes 232 and 316 are matches that can't be called at
    // all.
    QTest::newRow("no court chosen")
        << "" << 308 << true << 0 << "Select the court to put this match on.";
    QTest::newRow("a court not laid out")
        << "" << 308 << true << 99 << "There is no Court No 99 on the courts layout.";
    QTest::newRow("a court with a match next")
        << "court next" << 308 << true << 12
        << "Court No 12 already has a match called next.\r\nChoose another court or press Cancel.";
    QTest::newRow("a court with a match on")
        << "court now" << 308 << false << 12
        << "Court No 12 already has a match playing on it.\r\nChoose another court or press "
           "Cancel.";
    // The message names the player and the court found in the status code, here 3 from 009003, and
    // not court 7 that the call asks for.
    QTest::newRow("a player called next elsewhere")
        << "player next" << 308 << true << 7 << "Al  Man10 is already called next to Court No 3.";
    QTest::newRow("a player playing")
        << "player playing" << 308 << false << 7 << "Al  Man9 is already playing on Court No 1.";
    QTest::newRow("a match already called")
        << "called" << 308 << true << 7
        << "This match has been called to a court or played already.";
    QTest::newRow("a match with a winner") << "" << 232 << true << 7
                                           << "This match has been called to a court or played "
                                              "already.";
    QTest::newRow("an entry missing")
        << "" << 316 << true << 7 << "This match does not have both entries yet.";
}

void TestCourtCalls::refusedCalls() {
    QFETCH(QString, what);
    QFETCH(int, winner);
    QFETCH(bool, next);
    QFETCH(int, court);
    QFETCH(QString, text);
    drawOf64();
    putKoBox(events(), 5, 6, 16, {});                // line 16 of the first round is empty
    putKoBox(events(), 5, 4, 32, {"Al  Man33", 33}); // the semi-final on line 32 is decided
    // Each value of what sets up a single obstacle, so the expected text can be traced to it. Rows
    // with an empty value need nothing more than their winner code or court number.
    if (what == "court next")
        callNext(session(), 12, {9, "x", "", "y"});
    if (what == "court now")
        putOnCourt(session(), 12, {9, "x", "", "y"});
    if (what == "player next")
        setStatus(10, QStringLiteral("009003"));
    if (what == "player playing")
        setStatus(9, QStringLiteral("109001"));
    // Only the mark is written; both players keep their free status and court 7 stays empty. The
    // mark alone has to be enough to refuse a second call.
    if (what == "called")
        events().set(Rows::koLineRow(5, 8), 35, CourtMoves::nextMark(1));
    const CourtCalls::KoCall call{5, *KoBracket::matchInto(winner), next ? Slot::Next : Slot::Now,
                                  court};
    const auto refused = CourtCalls::refusal(session(), call);
    QVERIFY(refused);
    QCOMPARE(refused->title, QStringLiteral("Not Possible"));
    QCOMPARE(refused->text, text);
}

void TestCourtCalls::takingBackANextCall() {
    drawOf64();
    CourtCalls::commit(session(), {5, *KoBracket::matchInto(308), Slot::Next, 12}, now_);
    // Fills the other slot of the same court after the call, to show that taking back the next
    // match leaves the one playing there untouched.
    putOnCourt(session(), 12, {2, "On", "", "Court", "", "1:00:00 PM", 20});
    setStatus(10, QStringLiteral("102001")); // meanwhile playing elsewhere
    QVERIFY(CourtCalls::takeBack(session(), 5, *KoBracket::matchInto(308), now_));
    // Player 9 still has the code of this call and is set free. Player 10 has since been given
    // 102001, event 2 on court 1, and resetting that would lose a match in play.
    QCOMPARE(status(9), QStringLiteral("400000"));
    QCOMPARE(status(10), QStringLiteral("102001"));
    const int row = courtRow(12);
    for (int f : {EF::NextCourtEvent, EF::NextCourtLine1, EF::NextCourtPartner1, EF::NextCourtLine2,
                  EF::NextCourtPartner2})
        QCOMPARE(courts().text(row, f), QString());
    QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("On"));
    QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 20);
    QCOMPARE(markOf(5, 308), QString());
    // A box without a court mark has no call to take back.
    QVERIFY(!CourtCalls::takeBack(session(), 5, *KoBracket::matchInto(308), now_));
}

void TestCourtCalls::takingBackANowCallMovesTheNextUp_data() {
    QTest::addColumn<QString>("nextMatch"); // "", "knock-out", "round robin"
    QTest::newRow("nothing next") << "";
    QTest::newRow("a knock-out match of another event next") << "knock-out";
    QTest::newRow("a round-robin match next") << "round robin";
}

void TestCourtCalls::takingBackANowCallMovesTheNextUp() {
    QFETCH(QString, nextMatch);
    drawOf64();
    doublesDrawOf16();
    // Players 1 and 2 go on court 5 at 14:30. Whatever is next on that court has to take over the
    // slot when this call is taken back.
    CourtCalls::commit(session(), {5, *KoBracket::matchInto(300), Slot::Now, 5}, now_);
    if (nextMatch == "knock-out")
        CourtCalls::commit(session(), {3, *KoBracket::matchInto(800), Slot::Next, 5}, now_);
    if (nextMatch == "round robin") {
        // KoCall describes knock-out matches only, so the round-robin call is written by hand in
        // its three places: the entries' rows, the status codes and the court row.
        makeRrSheet(events(), 7, 2, 4, 0);
        putRrEntry(events(), 7, 2, 1, {"Ed  Ellis", 1015, 0});
        putRrEntry(events(), 7, 2, 3, {"Fay  Frost", 2020, 0});
        // Each entry's row names the court and the position of the opponent, so the pair is
        // written both ways: 1 against 3 and 3 against 1.
        for (auto [position, opponent] : {std::pair{1, 3}, std::pair{3, 1}}) {
            events().set(Rows::rrEntryRow(7, 2, position), EV::RrCourtNext, 5);
            events().set(Rows::rrEntryRow(7, 2, position), EV::RrOpponentNext, opponent);
        }
        setStatus(1015, QStringLiteral("007005"));
        setStatus(2020, QStringLiteral("007005"));
        callNext(session(), 5, {7, "Ed  Ellis", "", "Fay  Frost"});
    }
    // Differs from the time of the first call, which shows whether the start time was written
    // again.
    const QTime later(15, 10);
    QVERIFY(CourtCalls::takeBack(session(), 5, *KoBracket::matchInto(300), later));
    QCOMPARE(status(1), QStringLiteral("400000"));
    QCOMPARE(status(2), QStringLiteral("400000"));
    QCOMPARE(markOf(5, 300), QString());
    const int row = courtRow(5);
    // With nothing to move up, the match is cleared from the court but the start time of the
    // earlier call, 14:30, stays in the row.
    if (nextMatch.isEmpty()) {
        for (int f : {EF::OnCourtEvent, EF::OnCourtLine1, EF::OnCourtPartner2})
            QCOMPARE(courts().text(row, f), QString());
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(now_));
        return;
    }
    // The match has moved and was not copied: the next slot is empty, and the clock starts again
    // at the time given to takeBack, not at the time the match was called next.
    QCOMPARE(courts().text(row, EF::NextCourtEvent), QString());
    QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
    QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(later));
    QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 0);
    // Moving up also rewrites the match's own records. The first digit of the codes goes from 0 to
    // 1, so 003005 becomes 103005, and the mark changes from Next to Now.
    if (nextMatch == "knock-out") {
        QCOMPARE(courts().text(row, EF::OnCourtEvent), QStringLiteral("3"));
        QCOMPARE(courts().text(row, EF::OnCourtPartner2), QStringLiteral("Jo  Pair104"));
        QCOMPARE(markOf(3, 800), QStringLiteral(">> Now on Court No. 5"));
        for (int n : {101, 102, 103, 104})
            QCOMPARE(status(n), QStringLiteral("103005"));
    } else {
        // For a round-robin match the change shows in the entries' rows, where court and opponent
        // go from the next fields to the now fields: position 1 gets court 5, and position 3 gets
        // opponent 1.
        QCOMPARE(courts().text(row, EF::OnCourtEvent), QStringLiteral("7"));
        QCOMPARE(courts().text(row, EF::OnCourtLine2), QStringLiteral("Fay  Frost"));
        QCOMPARE(status(1015), QStringLiteral("107005"));
        QCOMPARE(events().toInt(Rows::rrEntryRow(7, 2, 1), EV::RrCourtNow), 5);
        QCOMPARE(events().toInt(Rows::rrEntryRow(7, 2, 3), EV::RrOpponentNow), 1);
    }
}

// The court of a call is the one its mark names, whatever its players'
// states say.
void TestCourtCalls::theCourtComesFromTheMark() {
    drawOf64();
    CourtCalls::commit(session(), {5, *KoBracket::matchInto(304), Slot::Next, 100}, now_);
    // Both players of match 304 lose their codes, so court 100 can be learned only from the mark.
    setStatus(5, QStringLiteral("400000"));
    setStatus(6, QStringLiteral("400000"));
    QCOMPARE(CourtCalls::calledTo(markOf(5, 304))->court, 100);
    QVERIFY(CourtCalls::takeBack(session(), 5, *KoBracket::matchInto(304), now_));
    QCOMPARE(courts().text(courtRow(100), EF::NextCourtLine1), QString());
    // The same cell can hold a winner's name, so a text that is not a mark has to give an empty
    // result.
    QVERIFY(!CourtCalls::calledTo(QStringLiteral("Al  Man5")));
    QCOMPARE(CourtCalls::calledTo(QStringLiteral(">> Now on Court No. 7"))->slot, Slot::Now);
}

// Four-digit player numbers go through the whole cycle of call and take-back, together with a
// three-digit court: 103100 is playing, event 3, court 100.
void TestCourtCalls::playersAbove999() {
    TransactionGuard tx(session().db);
    makeKoDraw(events(), 3, 2, 0, 2);
    putKoBox(events(), 3, 2, 0, {"Ed  Ellis", 1015});
    putKoBox(events(), 3, 2, 32, {"Fay  Frost", 2020});
    tx.commit();
    const CourtCalls::KoCall call{3, *KoBracket::matchInto(0), Slot::Now, 100};
    QVERIFY(!CourtCalls::refusal(session(), call));
    CourtCalls::commit(session(), call, now_);
    QCOMPARE(status(1015), QStringLiteral("103100"));
    QCOMPARE(status(2020), QStringLiteral("103100"));
    QCOMPARE(markOf(3, 0), QStringLiteral(">> Now on Court No. 100"));
    QVERIFY(CourtCalls::takeBack(session(), 3, *KoBracket::matchInto(0), now_));
    QCOMPARE(status(1015), QStringLiteral("400000"));
    QCOMPARE(status(2020), QStringLiteral("400000"));
}

// Supplies main(). The class with Q_OBJECT is defined in this source file, so the moc output has
// to be included here, after the class.
QTEST_MAIN(TestCourtCalls)
#include "tst_courtcalls.moc"
