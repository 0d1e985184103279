/*
 * Exercises round-robin court calls against a tournament database kept in a file. Tests write
 * through call, takeOff or moveNextUp inside an action, then check three places that must agree:
 * the lines of the event sheet, the players' status codes and the court's row. A status code reads
 * as one digit for the slot, two for the event and three for the court, so 104001 is event 4
 * playing on court 1 and 004001 is the same match called next there; 400000 marks a player who is
 * free. The fixture is rebuilt for each test run, so no test may rely on what another one wrote.
 */
#include "platform/Dates.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CourtMoves.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;
using CourtCalls::Slot;
using RrCalls::RrCall;
using RrCalls::RrMatch;

// Calling a round-robin match to a court next or now, the refusals of a
// call, and taking it off again: the lines released by their players'
// check-in, the players and the court freed, and the court's next match,
// round robin or knock-out, moving up when the match playing is taken off.
class TestRrCalls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each row of a
    // data table.
    void init();
    void cleanup();

    // The _data suffix is what ties a table to its test; renaming one without the other leaves
    // QFETCH without its columns.
    void callingNextAndNow_data();
    void callingNextAndNow();
    void aPairMissingAPartner();
    void refusals();
    void takingOffANextCall();
    void takingOffThePlayingMatch_data();
    void takingOffThePlayingMatch();
    void takingOffTheWrongSlotChangesNothing();
    void aCourtNoRowHoldsAnyMore();
    void anOpponentOutsideTheSheetIsNotFollowed();
    void playersAbove999();

private:
    Table& events() { return fx_->session.events(); }
    Table& players() { return fx_->session.players(); }
    // Court rows live in the entry fees table, so their fields carry the EF prefix and their rows
    // are found with Rows::courtRow.
    Table& courts() { return fx_->session.entryFees(); }
    QString status(int number) { return playerStatus(fx_->session, number); }
    void setStatus(int number, const QString& code) { setPlayerStatus(fx_->session, number, code); }
    // Positions count from 1 within a sheet. A cleared court or opponent field reads as 0 here.
    int line(int event, int sheet, int position, int field) {
        return events().toInt(Rows::rrEntryRow(event, sheet, position), field);
    }
    // Commits a call in one action; the error that undid it, "" when none.
    QString call(const RrCall& c) {
        // Turning the refusal into an exception stops the action before commit is reached, and its
        // text comes back as the result. Tests therefore expect an empty string for a call that
        // went through.
        return actionError(fx_->session, [&] {
            if (const auto refused = RrCalls::refusal(fx_->session, c))
                throw std::runtime_error(refused->text.toStdString());
            RrCalls::commit(fx_->session, c, now_);
        });
    }

    std::unique_ptr<TournamentFixture> fx_;
    // A fixed time lets the start time on the court row be compared exactly.
    const QTime now_{11, 15, 0};
    // Event 3, sheet 1: singles of players 11 to 14, the first two checked
    // in. Event 4, sheet 2: pairs 21/22 and 23/24, all checked in but 24.
    const RrMatch singles_{3, 1, 2, 4};
    // The fields are event, sheet and the two positions. This is position 1 against 2 on sheet 2,
    // while singles_ is position 2 against 4, players 12 and 14, one checked in and the other not.
    const RrMatch pairs_{4, 2, 1, 2};
};

void TestRrCalls::init() {
    fx_ = std::make_unique<TournamentFixture>();
    std::vector<PlayerSpec> people;
    for (int n : {11, 12, 13, 14, 21, 22, 23, 24, 1015, 2020})
        people.push_back({QStringLiteral("P%1").arg(n),
                          "A",
                          "",
                          0,
                          n,
                          {{PD::CheckedIn, n == 13 || n == 14 || n == 24 ? 0 : 1}}});
    // Check-in is stored on the player and decides what a line's state returns to on release. It
    // is 0 for 13, 14 and 24, and the states written to the entries below follow it: 4 for those
    // checked in, 2 for the others.
    addPlayers(fx_->session, people);
    // Only these four court numbers exist; any other, such as 9 in refusals, has no row.
    layOutCourts(fx_->session, {{{1}, {2}, {5}, {6}}});
    TransactionGuard tx(fx_->session.db);
    // The last two arguments are the number of entries and the kind of sheet, 0 for singles and 1
    // for doubles.
    makeRrSheet(events(), 3, 1, 4, 0);
    for (int p = 1; p <= 4; ++p)
        putRrEntry(events(), 3, 1, p,
                   {QStringLiteral("A  P%1").arg(10 + p), 10 + p, p <= 2 ? 4 : 2});
    makeRrSheet(events(), 4, 2, 3, 1);
    putRrEntry(events(), 4, 2, 1, {"A  P21", 21, 4, "A  P22", 22, 4});
    putRrEntry(events(), 4, 2, 2, {"A  P23", 23, 4, "A  P24", 24, 2});
    putRrEntry(events(), 4, 2, 3, {"A  P1015", 1015, 4, "A  P2020", 2020, 4});
    tx.commit();
}

void TestRrCalls::cleanup() {
    fx_.reset();
}

void TestRrCalls::callingNextAndNow_data() {
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<bool>("now");
    QTest::newRow("singles next") << false << false;
    QTest::newRow("singles now") << false << true;
    QTest::newRow("doubles next") << true << false;
    QTest::newRow("doubles now") << true << true;
}

// Each call goes to a court whose other slot is taken: Now to court 5, where a match waits, and
// Next to court 2, where one is playing. The closing checks can then show that the neighbouring
// slot kept its contents.
void TestRrCalls::callingNextAndNow() {
    QFETCH(bool, doubles);
    QFETCH(bool, now);
    const RrMatch m = doubles ? pairs_ : singles_;
    // Court 2 has a match playing; court 5 one called next.
    putOnCourt(fx_->session, 2, {9, "x", "", "y"});
    callNext(fx_->session, 5, {9, "x", "", "y"});
    const int court = now ? 5 : 2;
    QVERIFY(!RrCalls::calledTo(events(), m));
    QCOMPARE(call({m, now ? Slot::Now : Slot::Next, court}), QString());

    const int state = now ? StoredCodes::Playing : StoredCodes::ScheduledNext;
    for (int p : {m.first, m.second}) {
        // Both lines of the match carry the state. In singles the partner's state must stay
        // Unavailable, since there is no partner to call.
        QCOMPARE(line(m.event, m.sheet, p, EV::RrPlayerState), state);
        QCOMPARE(line(m.event, m.sheet, p, EV::RrPartnerState),
                 doubles ? state : int(StoredCodes::Unavailable));
        QCOMPARE(line(m.event, m.sheet, p, now ? EV::RrCourtNow : EV::RrCourtNext), court);
        QCOMPARE(line(m.event, m.sheet, p, now ? EV::RrCourtNext : EV::RrCourtNow), 0);
    }
    QCOMPARE(line(m.event, m.sheet, m.first, now ? EV::RrOpponentNow : EV::RrOpponentNext),
             m.second);
    QCOMPARE(line(m.event, m.sheet, m.second, now ? EV::RrOpponentNow : EV::RrOpponentNext),
             m.first);
    const auto called = RrCalls::calledTo(events(), m);
    QVERIFY(called);
    QCOMPARE(called->court, court);
    QCOMPARE(called->slot, now ? Slot::Now : Slot::Next);

    // For singles called now this gives 103005, for doubles called next 004002.
    const QString code = StoredCodes::playerStatusCode(now, m.event, court);
    const std::vector<int> numbers =
        doubles ? std::vector<int>{21, 22, 23, 24} : std::vector<int>{12, 14};
    // These cells are read from the database file, so the check covers what was stored and not
    // just what the session holds.
    for (int n : numbers)
        QCOMPARE(storedPlayerCell(fx_->dbPath(), n, PD::PlayerStatus).toString(), code);
    // Player 11 is on the same sheet but not in either match, so his status must not move.
    QCOMPARE(status(11), QStringLiteral("400000"));

    const int row = Rows::courtRow(courts(), court);
    // The four name fields of a slot are consecutive, which first + k relies on. Their order is
    // player, partner, player, partner, so singles leave the second and fourth empty.
    const int first = now ? EF::OnCourtLine1 : EF::NextCourtLine1;
    QCOMPARE(courts().text(row, now ? EF::OnCourtEvent : EF::NextCourtEvent),
             QString::number(m.event));
    const QStringList sides = doubles ? QStringList{"A  P21", "A  P22", "A  P23", "A  P24"}
                                      : QStringList{"A  P12", "", "A  P14", ""};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(courts().text(row, first + k), sides[k]);
    if (now) {
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(now_));
        QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 0);
        QCOMPARE(courts().text(row, EF::NextCourtLine1), QStringLiteral("x"));
    } else {
        // The match already playing keeps its names and its own start time when another is called
        // behind it.
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("x"));
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), QStringLiteral("10:30:00 AM"));
    }
}

// A doubles entry without its partner, and a mixed pair whose first member
// is missing: the missing members stay unavailable, called and released.
void TestRrCalls::aPairMissingAPartner() {
    // A partner number of 0 means the entry has no partner. Player 24 is then not reached by the
    // call and keeps 400000.
    events().set(Rows::rrEntryRow(4, 2, 2), EV::RrPartnerNumber, 0);
    QCOMPARE(call({pairs_, Slot::Now, 1}), QString());
    QCOMPARE(line(4, 2, 2, EV::RrPartnerState), int(StoredCodes::Unavailable));
    QCOMPARE(line(4, 2, 2, EV::RrPlayerState), int(StoredCodes::Playing));
    QCOMPARE(line(4, 2, 1, EV::RrPartnerState), int(StoredCodes::Playing));
    QCOMPARE(status(24), QStringLiteral("400000"));
    QCOMPARE(status(23), QStringLiteral("104001"));
    QVERIFY(action(fx_->session, [&] { RrCalls::takeOff(fx_->session, pairs_, Slot::Now, now_); }));
    QCOMPARE(line(4, 2, 2, EV::RrPartnerState), int(StoredCodes::Unavailable));
    QCOMPARE(line(4, 2, 2, EV::RrPlayerState), int(StoredCodes::Available));
    QCOMPARE(line(4, 2, 1, EV::RrPartnerState), int(StoredCodes::Available));

    // With -1 as the first member's number, the call still sets that line's player state to
    // ScheduledNext; the release is what brings it back to Unavailable, while partner 22 is called
    // and freed as usual.
    events().set(Rows::rrEntryRow(4, 2, 1), EV::RrPlayerNumber, -1);
    QCOMPARE(call({pairs_, Slot::Next, 1}), QString());
    QCOMPARE(line(4, 2, 1, EV::RrPlayerState), int(StoredCodes::ScheduledNext));
    QCOMPARE(line(4, 2, 1, EV::RrPartnerState), int(StoredCodes::ScheduledNext));
    QCOMPARE(status(22), QStringLiteral("004001"));
    QVERIFY(
        action(fx_->session, [&] { RrCalls::takeOff(fx_->session, pairs_, Slot::Next, now_); }));
    QCOMPARE(line(4, 2, 1, EV::RrPlayerState), int(StoredCodes::Unavailable));
    QCOMPARE(line(4, 2, 1, EV::RrPartnerState), int(StoredCodes::Available));
    QCOMPARE(status(22), QStringLiteral("400000"));
}

// The steps build on each other, so their order matters: the courts are filled first, then a
// result, a status and a real call are added, each blocking a different way.
void TestRrCalls::refusals() {
    putOnCourt(fx_->session, 2, {9, "x", "", "y"});
    callNext(fx_->session, 5, {9, "x", "", "y"});
    // Joins title and text with a bar so that one comparison covers both; an empty string means
    // the call is allowed.
    auto refusal = [&](const RrCall& c) {
        const auto r = RrCalls::refusal(fx_->session, c);
        return r ? r->title + QLatin1Char('|') + r->text : QString();
    };
    QCOMPARE(refusal({singles_, Slot::Next, 0}),
             QStringLiteral("Not Possible|Select the court to put this match on."));
    QCOMPARE(refusal({singles_, Slot::Next, 9}),
             QStringLiteral("Not Possible|There is no Court No 9 on the courts layout."));
    QCOMPARE(refusal({singles_, Slot::Now, 2}),
             QStringLiteral("Not Possible|Court No 2 already has a match playing on it.\r\nChoose "
                            "another court or press Cancel."));
    QCOMPARE(refusal({singles_, Slot::Next, 5}),
             QStringLiteral("Not Possible|Court No 5 already has a match called next.\r\nChoose "
                            "another court or press Cancel."));
    // Only the slot asked for has to be free: court 2 can take a next match behind the one
    // playing, and court 5 can take a playing match ahead of the one waiting.
    QCOMPARE(refusal({singles_, Slot::Next, 2}), QString());
    QCOMPARE(refusal({singles_, Slot::Now, 5}), QString());

    // A position without an entry.
    QCOMPARE(refusal({{3, 1, 2, 6}, Slot::Next, 1}),
             QStringLiteral("Not Possible|This match does not have both entries yet."));
    // A match played already.
    putRrResult(events(), 3, 1, 1, 3, 6, 2);
    QCOMPARE(refusal({{3, 1, 1, 3}, Slot::Next, 1}),
             QStringLiteral("Not Possible|This match has been called to a court or played "
                            "already."));
    // A player on or called to another court.
    setStatus(14, QStringLiteral("009006"));
    // Event 9, court 6, leading 0: called next. The same code with a leading 1 below means
    // playing, and the refusal's wording follows that digit.
    QCOMPARE(refusal({singles_, Slot::Next, 1}),
             QStringLiteral("Not Possible|A  P14 is already called next to Court No 6."));
    setStatus(14, QStringLiteral("109006"));
    QCOMPARE(refusal({singles_, Slot::Next, 1}),
             QStringLiteral("Not Possible|A  P14 is already playing on Court No 6."));
    // Player 14 must be free again, or the call below would be refused because of him.
    setStatus(14, QStringLiteral("400000"));
    // A match called already, in either slot.
    QCOMPARE(call({singles_, Slot::Next, 1}), QString());
    // Court 6 is free, and players 12 and 14 are now called to court 1, yet the text speaks of the
    // match: that check comes before the one on its players.
    QCOMPARE(refusal({singles_, Slot::Now, 6}),
             QStringLiteral("Not Possible|This match has been called to a court or played "
                            "already."));
    // A refused call writes nothing.
    const QByteArray before = fileBytes(fx_->dbPath());
    // The snapshot is taken after the successful call, so any byte that differs would come from
    // the refused one.
    QVERIFY(!call({singles_, Slot::Now, 6}).isEmpty());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

void TestRrCalls::takingOffANextCall() {
    putOnCourt(fx_->session, 1, {9, "on court"});
    QCOMPARE(call({singles_, Slot::Next, 1}), QString());
    // The inner check is on takeOff's own answer, that it found the call; the outer one is on the
    // action as a whole.
    QVERIFY(action(fx_->session,
                   [&] { QVERIFY(RrCalls::takeOff(fx_->session, singles_, Slot::Next, now_)); }));
    // Position 2 is checked in, position 4 not.
    QCOMPARE(line(3, 1, 2, EV::RrPlayerState), int(StoredCodes::Available));
    QCOMPARE(line(3, 1, 4, EV::RrPlayerState), int(StoredCodes::Unavailable));
    for (int p : {2, 4}) {
        QCOMPARE(line(3, 1, p, EV::RrPartnerState), int(StoredCodes::Unavailable));
        QCOMPARE(line(3, 1, p, EV::RrCourtNext), 0);
        QCOMPARE(line(3, 1, p, EV::RrOpponentNext), 0);
    }
    // Both players get the same free code although 14 is not checked in; check-in shows in the
    // line's state, not in this code.
    QCOMPARE(status(12), QStringLiteral("400000"));
    QCOMPARE(status(14), QStringLiteral("400000"));
    const int row = Rows::courtRow(courts(), 1);
    QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
    QCOMPARE(courts().text(row, EF::NextCourtEvent), QString());
    QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("on court"));
    QVERIFY(!RrCalls::calledTo(events(), singles_));
}

void TestRrCalls::takingOffThePlayingMatch_data() {
    QTest::addColumn<QString>("next"); // what is called next on the court
    QTest::newRow("nothing") << "";
    QTest::newRow("a round-robin match") << "rr";
    QTest::newRow("a knock-out match") << "ko";
}

// The pairs of event 4 play on court 5; a match may be called next there.
void TestRrCalls::takingOffThePlayingMatch() {
    QFETCH(QString, next);
    QCOMPARE(call({pairs_, Slot::Now, 5}), QString());
    if (next == QStringLiteral("rr")) {
        QCOMPARE(call({singles_, Slot::Next, 5}), QString());
    } else if (next == QStringLiteral("ko")) {
        // A knock-out call is put together by hand here: the two boxes, the mark on the match's
        // line, both players' statuses and the court row must all name court 5 for the match to
        // move up.
        putKoBox(events(), 7, 8, 0, {"A  P11", 11});
        putKoBox(events(), 7, 8, 1, {"A  P13", 13});
        events().set(Rows::koLineRow(7, 0), Rows::koGroupBase(4) + EV::KoEntryName,
                     CourtMoves::nextMark(5));
        setStatus(11, QStringLiteral("007005"));
        setStatus(13, QStringLiteral("007005"));
        callNext(fx_->session, 5, {7, "A  P11", "", "A  P13"});
    }
    // Differs from now_, so the start time on the court shows which match it belongs to.
    const QTime later(11, 40);
    QVERIFY(action(fx_->session,
                   [&] { QVERIFY(RrCalls::takeOff(fx_->session, pairs_, Slot::Now, later)); }));
    for (int p : {1, 2}) {
        QCOMPARE(line(4, 2, p, EV::RrPlayerState), int(StoredCodes::Available));
        QCOMPARE(line(4, 2, p, EV::RrCourtNow), 0);
        QCOMPARE(line(4, 2, p, EV::RrOpponentNow), 0);
    }
    // 24 is not checked in.
    QCOMPARE(line(4, 2, 1, EV::RrPartnerState), int(StoredCodes::Available));
    QCOMPARE(line(4, 2, 2, EV::RrPartnerState), int(StoredCodes::Unavailable));
    for (int n : {21, 22, 23, 24})
        QCOMPARE(status(n), QStringLiteral("400000"));
    const int row = Rows::courtRow(courts(), 5);
    if (next.isEmpty()) {
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QString());
        QCOMPARE(courts().text(row, EF::OnCourtEvent), QString());
        // With nothing to move up, the names and the event are cleared but the old start time of
        // 11:15 stays in the row.
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(now_));
    } else if (next == QStringLiteral("rr")) {
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("A  P12"));
        QCOMPARE(courts().text(row, EF::OnCourtEvent), QStringLiteral("3"));
        // The match moving up starts when the earlier one is taken off, at 11:40, not when it was
        // called.
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(later));
        QCOMPARE(line(3, 1, 2, EV::RrPlayerState), int(StoredCodes::Playing));
        QCOMPARE(line(3, 1, 4, EV::RrCourtNow), 5);
        // Moving up changes the leading digit only: 003005 becomes 103005.
        QCOMPARE(status(12), QStringLiteral("103005"));
        QCOMPARE(status(14), QStringLiteral("103005"));
    } else {
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("A  P11"));
        // The next mark on the line is replaced by the text for a match now on court.
        QCOMPARE(events().text(Rows::koLineRow(7, 0), Rows::koGroupBase(4) + EV::KoEntryName),
                 QStringLiteral(">> Now on Court No. 5"));
        QCOMPARE(status(11), QStringLiteral("107005"));
        QCOMPARE(status(13), QStringLiteral("107005"));
    }
    QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
}

// Three requests that match no stored call: the right match in the wrong slot, a match never
// called, and a release of that same match. Each must answer false, and the file must stay the
// same byte for byte even though the action completes.
void TestRrCalls::takingOffTheWrongSlotChangesNothing() {
    QCOMPARE(call({singles_, Slot::Next, 1}), QString());
    const QByteArray before = fileBytes(fx_->dbPath());
    QVERIFY(action(fx_->session, [&] {
        QVERIFY(!RrCalls::takeOff(fx_->session, singles_, Slot::Now, now_));
        QVERIFY(!RrCalls::takeOff(fx_->session, {3, 1, 1, 3}, Slot::Next, now_));
        QVERIFY(!RrCalls::release(fx_->session, {3, 1, 1, 3}));
    }));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
}

// The courts were laid out again meanwhile without the court: the lines and
// the players are released all the same, and nothing fails.
void TestRrCalls::aCourtNoRowHoldsAnyMore() {
    QCOMPARE(call({singles_, Slot::Now, 6}), QString());
    const int row = Rows::courtRow(courts(), 6);
    // Overwriting the number leaves no row for court 6, while the lines and the players still
    // refer to it.
    courts().set(row, EF::CourtNumber, QStringLiteral("000"));
    QCOMPARE(actionError(fx_->session,
                         [&] { RrCalls::takeOff(fx_->session, singles_, Slot::Now, now_); }),
             QString());
    QCOMPARE(line(3, 1, 2, EV::RrCourtNow), 0);
    QCOMPARE(status(12), QStringLiteral("400000"));
    QCOMPARE(status(14), QStringLiteral("400000"));
}

// A line called next whose opponent lies beyond the sheet's eight lines (no
// call writes one): the line goes on court alone, and the row past the
// sheet's lines, its count-back, is not touched.
void TestRrCalls::anOpponentOutsideTheSheetIsNotFollowed() {
    const int a = Rows::rrEntryRow(3, 1, 8);
    putRrEntry(events(), 3, 1, 8, {"A  P13", 13, 4});
    events().set(a, EV::RrCourtNext, 6);
    events().set(a, EV::RrOpponentNext, 9);
    events().set(a, EV::RrPlayerState, 0);
    const int countBack = Rows::rrTotalsRow(3, 1);
    // A known value, so that a write to this row would show.
    events().set(countBack, EV::RrPlayerState, 4);
    callNext(fx_->session, 6, {3, "A  P13"});
    // moveNextUp is called directly because no match is playing on court 6 whose removal would
    // trigger it.
    QVERIFY(action(fx_->session, [&] {
        QCOMPARE(CourtMoves::moveNextUp(events(), players(), courts(), 6, now_),
                 CourtMoves::MovedUp::RoundRobin);
    }));
    QCOMPARE(events().toInt(a, EV::RrCourtNow), 6);
    QCOMPARE(events().toInt(a, EV::RrPlayerState), int(StoredCodes::Playing));
    QCOMPARE(events().toInt(countBack, EV::RrPlayerState), 4);
    QCOMPARE(events().toInt(countBack, EV::RrCourtNow), 0);
    QCOMPARE(status(13), QStringLiteral("103006"));
}

void TestRrCalls::playersAbove999() {
    // The positions are given as 3 against 1, and that order is kept: position 3's names go on the
    // first court line.
    const RrMatch m{4, 2, 3, 1};
    QCOMPARE(call({m, Slot::Next, 2}), QString());
    QCOMPARE(status(1015), QStringLiteral("004002"));
    QCOMPARE(status(2020), QStringLiteral("004002"));
    QCOMPARE(courts().text(Rows::courtRow(courts(), 2), EF::NextCourtLine1),
             QStringLiteral("A  P1015"));
    QCOMPARE(line(4, 2, 3, EV::RrOpponentNext), 1);
    // A player of the match called meanwhile to another court keeps that call.
    setStatus(2020, QStringLiteral("009006"));
    QVERIFY(action(fx_->session, [&] { RrCalls::takeOff(fx_->session, m, Slot::Next, now_); }));
    // A player is freed only while his status still names this call: 004002 goes back to 400000,
    // but 009006 belongs to another match and stays.
    QCOMPARE(status(1015), QStringLiteral("400000"));
    QCOMPARE(status(2020), QStringLiteral("009006"));
}

// Supplies a main without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRrCalls)
#include "tst_rrcalls.moc"
