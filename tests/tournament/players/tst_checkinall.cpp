/*
 * Writes player and draw cells into a tournament fixture, calls one check-in function and compares
 * the cells it should and should not have changed. Where the function writes, the fixture is
 * reopened before comparing, so a value that was never stored would fail. Check-in is held twice,
 * as a flag and a time in the player's record and as marks in the draws, where 2 stands for out
 * and 4 for in, so the tests for one player and for everybody look at both. The due and
 * time-reading tests compare returned values alone.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/players/CheckIn.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// Checking one player in or out by number, checking everybody in, and the
// players the timed check-in takes.
class TestCheckInAll : public QObject {
    Q_OBJECT
private slots:
    void oneByNumber_data();
    void oneByNumber();
    void onlyThatRecordIsWritten();

    void knockOutAll_data();
    void knockOutAll();
    void roundRobinAll_data();
    void roundRobinAll();
    void everybodyCheckedIn();

    void due_data();
    void due();
    void theTimeAvailableReading_data();
    void theTimeAvailableReading();
};

// The two digits of the mark belong to the player and the partner. Number 7 is the player of the
// box, so checking 7 in turns "22" into "42", checking out turns it back, and the partner's digit
// stays 2. The status decides whether the change goes through: 400000 or an empty status counts as
// free, while the two busy rows expect the old flag, time and mark, because a refused change must
// not be half written.
void TestCheckInAll::oneByNumber_data() {
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<int>("checkedInBefore");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("checkedInAfter");
    QTest::addColumn<QString>("timeAfter");
    QTest::addColumn<QString>("markAfter");

    const int done = static_cast<int>(CheckIn::Outcome::Done);
    const int busy = static_cast<int>(CheckIn::Outcome::Busy);
    QTest::newRow("free player in") << QVariant(400000) << 0 << true << done << 1 << "10:00:00 AM"
                                    << "42";
    // Checking out empties the time as well as the flag. The status is text here and a number in
    // the row above, and both must read as free.
    QTest::newRow("free player out") << QVariant("400000") << 1 << false << done << 0 << ""
                                     << "22";
    QTest::newRow("empty status counts as free")
        << QVariant("") << 0 << true << done << 1 << "10:00:00 AM"
        << "42";
    QTest::newRow("playing player not checked out")
        << QVariant("105003") << 1 << false << busy << 1 << "9:00:00 AM"
        << "42";
    QTest::newRow("called player not checked in")
        << QVariant("005003") << 0 << true << busy << 0 << "9:00:00 AM"
        << "22";
}

void TestCheckInAll::oneByNumber() {
    QFETCH(QVariant, status);
    QFETCH(int, checkedInBefore);
    QFETCH(bool, in);
    QFETCH(int, outcome);
    QFETCH(int, checkedInAfter);
    QFETCH(QString, timeAfter);
    QFETCH(QString, markAfter);
    TournamentFixture fx;
    Session& s = fx.session;
    // The stored time, 9:00:00 AM, differs from the 10:00:00 AM of the fixture's clock, so the
    // time column shows whether the record was written or left alone.
    addPlayers(s, {{"Able",
                    "A",
                    "",
                    0,
                    7,
                    {{PD::PlayerStatus, status},
                     {PD::CheckedIn, checkedInBefore},
                     {PD::CheckInTime, "9:00:00 AM"}}}});
    const int base = Rows::koGroupBase(6);
    const int row = Rows::koLineRow(2, 4);
    s.events().set(row, base + EV::KoPlayerNumber, 7);
    s.events().set(row, base + EV::KoPartnerNumber, 8);
    s.events().set(row, base + EV::KoEntryState, checkedInBefore ? "42" : "22");

    // Starts as an outcome that no data row expects, so the comparison fails if the lambda is not
    // run.
    CheckIn::Outcome got = CheckIn::Outcome::NoPlayer;
    // The busy rows have to pass this check too: a refusal is told by the outcome, not by the
    // return value of action().
    QVERIFY(action(
        s, [&] { got = CheckIn::setCheckedIn(s.players(), s.events(), 7, in, fx.clock.time()); }));
    QCOMPARE(static_cast<int>(got), outcome);
    fx.reopen();
    QCOMPARE(s.players().toInt(0, PD::CheckedIn), checkedInAfter);
    QCOMPARE(s.players().text(0, PD::CheckInTime), timeAfter);
    QCOMPARE(s.events().text(row, base + EV::KoEntryState), markAfter);
}

// A number that no record holds writes nothing; the record written is the
// one holding the number, wherever it stands in the players' order.
void TestCheckInAll::onlyThatRecordIsWritten() {
    // Number 9 stands second, between 3 and 4, so neither the first nor the last record is the
    // right one. The calls that find no player come first, and anything they wrote would still be
    // there for the loop to find.
    TournamentFixture fx;
    Session& s = fx.session;
    addPlayers(s, {{"Able", "A", "", 0, 3}, {"Baker", "B", "", 0, 9}, {"Cole", "C", "", 0, 4}});
    QCOMPARE(CheckIn::setCheckedIn(s.players(), s.events(), 12, true, fx.clock.time()),
             CheckIn::Outcome::NoPlayer);
    QCOMPARE(CheckIn::setCheckedIn(s.players(), s.events(), 0, true, fx.clock.time()),
             CheckIn::Outcome::NoPlayer);
    QCOMPARE(CheckIn::setCheckedIn(s.players(), s.events(), 9, true, fx.clock.time()),
             CheckIn::Outcome::Done);
    fx.reopen();
    for (int number : {3, 4, 9}) {
        const int row = rowOfPlayer(s, number);
        QCOMPARE(s.players().toInt(row, PD::CheckedIn), number == 9 ? 1 : 0);
        QCOMPARE(s.players().isEmpty(row, PD::CheckInTime), number != 9);
    }
}

void TestCheckInAll::knockOutAll_data() {
    QTest::addColumn<int>("roundCode");
    QTest::addColumn<int>("line");
    QTest::addColumn<QVariant>("player");
    QTest::addColumn<QVariant>("partner");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("pair not checked in") << 6 << 0 << QVariant(5) << QVariant(6) << "22"
                                         << "44";
    QTest::newRow("singles: no partner keeps its digit")
        << 6 << 1 << QVariant(5) << QVariant(0) << "22"
        << "42";
    QTest::newRow("partner in already") << 3 << 2 << QVariant(5) << QVariant(0) << "42"
                                        << "42";
    // -1 holds back only its own digit, so the partner still turns to 4. An empty player number,
    // as in the "no number" row below, skips the whole box even though the partner is 6.
    QTest::newRow("missing member: partner only") << 1 << 4 << QVariant(-1) << QVariant(6) << "22"
                                                  << "24";
    QTest::newRow("empty box: number 0 keeps its state")
        << 8 << 8 << QVariant(0) << QVariant(0) << "22"
        << "22";
    QTest::newRow("no number: skipped") << 4 << 16 << QVariant("") << QVariant(6) << "22"
                                        << "22";
    QTest::newRow("final") << 2 << 32 << QVariant(5) << QVariant(6) << "24"
                           << "44";
    QTest::newRow("off the round's step") << 2 << 16 << QVariant(5) << QVariant(6) << "22"
                                          << "22";
    QTest::newRow("empty state stays empty") << 6 << 3 << QVariant(5) << QVariant(6) << ""
                                             << "";
    // Numbers held as text or as reals read as the numbers they show.
    QTest::newRow("numbers as text") << 6 << 5 << QVariant("5") << QVariant(" 6 ") << "22"
                                     << "44";
    QTest::newRow("no entry as text") << 6 << 6 << QVariant("0") << QVariant("0") << "22"
                                      << "22";
    QTest::newRow("missing member as text") << 3 << 6 << QVariant("-1") << QVariant("6") << "22"
                                            << "24";
    QTest::newRow("no entry as reals") << 1 << 8 << QVariant(0.0) << QVariant(0.0) << "22"
                                       << "22";
    QTest::newRow("number as a real") << 1 << 12 << QVariant(5.0) << QVariant(0) << "22"
                                      << "42";
    QTest::newRow("large numbers") << 6 << 9 << QVariant(5003) << QVariant(70000) << "22"
                                   << "44";
    // The digits are treated one by one: the 1 is kept while the 2 beside it becomes 4, unlike a
    // round-robin row, where a busy side holds back both.
    QTest::newRow("other marks kept") << 6 << 10 << QVariant(5) << QVariant(6) << "12"
                                      << "14";
    QTest::newRow("three characters kept") << 6 << 11 << QVariant(5) << QVariant(6) << "222"
                                           << "222";
}

void TestCheckInAll::knockOutAll() {
    QFETCH(int, roundCode);
    QFETCH(int, line);
    QFETCH(QVariant, player);
    QFETCH(QVariant, partner);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int base = Rows::koGroupBase(roundCode);
    const int row = Rows::koLineRow(9, line);
    ev.set(row, base + EV::KoPlayerNumber, player);
    ev.set(row, base + EV::KoPartnerNumber, partner);
    ev.set(row, base + EV::KoEntryState, before);
    // No player records are added: the marking works from the numbers in the draw alone, so 5 and
    // 6 need not exist as players.
    CheckIn::markAllAvailable(ev);
    fx.reopen();
    QCOMPARE(fx.session.events().text(row, base + EV::KoEntryState), after);
}

// A state of 2 turns into 4 beside a number above 0, as in the knock-out, but the row is judged as
// a whole. With states 1 and 2, or 2 and 0, one side is on court or called next, and both states
// stay as they are.
void TestCheckInAll::roundRobinAll_data() {
    QTest::addColumn<bool>("sheetUsed");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("partner");
    QTest::addColumn<int>("playerBefore");
    QTest::addColumn<int>("partnerBefore");
    QTest::addColumn<int>("playerAfter");
    QTest::addColumn<int>("partnerAfter");

    QTest::newRow("pair") << true << 5 << 6 << 2 << 2 << 4 << 4;
    QTest::newRow("no partner") << true << 5 << 0 << 2 << 2 << 4 << 2;
    QTest::newRow("missing member") << true << -1 << 6 << 2 << 2 << 2 << 4;
    QTest::newRow("no entry") << true << 0 << 0 << 2 << 2 << 2 << 2;
    QTest::newRow("playing now, partner 2") << true << 5 << 6 << 1 << 2 << 1 << 2;
    QTest::newRow("called next on the partner") << true << 5 << 6 << 2 << 0 << 2 << 0;
    QTest::newRow("sheet not in use") << false << 5 << 6 << 2 << 2 << 2 << 2;
}

void TestCheckInAll::roundRobinAll() {
    QFETCH(bool, sheetUsed);
    QFETCH(int, player);
    QFETCH(int, partner);
    QFETCH(int, playerBefore);
    QFETCH(int, partnerBefore);
    QFETCH(int, playerAfter);
    QFETCH(int, partnerAfter);
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int row = Rows::rrEntryRow(40, 8, 8);
    // The in-use mark belongs to the sheet's row, not to the entry's, and while it is empty the
    // states under it must not be changed.
    ev.set(Rows::rrSheetRow(40, 8), EV::RrSheetUsed, sheetUsed ? QVariant(1) : QVariant(""));
    ev.set(row, EV::RrPlayerNumber, player);
    ev.set(row, EV::RrPartnerNumber, partner);
    ev.set(row, EV::RrPlayerState, playerBefore);
    ev.set(row, EV::RrPartnerState, partnerBefore);
    CheckIn::markAllAvailable(ev);
    fx.reopen();
    QCOMPARE(fx.session.events().toInt(row, EV::RrPlayerState), playerAfter);
    QCOMPARE(fx.session.events().toInt(row, EV::RrPartnerState), partnerAfter);
}

// Everybody, busy or not and checked in before or not, is checked in at the
// time of the action; the draws follow.
void TestCheckInAll::everybodyCheckedIn() {
    // Checking everybody in knows no busy refusal: Baker has a playing status, which stops the
    // check-in by number, yet gets the flag and the time here and keeps the status.
    TournamentFixture fx;
    Session& s = fx.session;
    addPlayers(s, {{"Able", "A", "", 0, 1, {{PD::CheckedIn, 1}, {PD::CheckInTime, "9:00:00 AM"}}},
                   {"Baker", "B", "", 0, 2, {{PD::PlayerStatus, "105001"}}},
                   {"Cole", "C", "", 0, 3, {{PD::CheckedIn, ""}}}});
    const int base = Rows::koGroupBase(3);
    const int row = Rows::koLineRow(1, 2);
    s.events().set(row, base + EV::KoPlayerNumber, 3);
    s.events().set(row, base + EV::KoPartnerNumber, 0);
    s.events().set(row, base + EV::KoEntryState, "22");
    // 13:05 is neither the fixture's starting time nor Able's old 9:00:00 AM, so "1:05:00 PM" in a
    // record can only come from this action.
    fx.clock.set(QDateTime(fx.clock.today(), QTime(13, 5, 0)));
    QVERIFY(action(s, [&] { CheckIn::checkAllIn(s.players(), s.events(), fx.clock.time()); }));
    fx.reopen();
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(s.players().toInt(r, PD::CheckedIn), 1);
        QCOMPARE(s.players().text(r, PD::CheckInTime), QStringLiteral("1:05:00 PM"));
    }
    QCOMPARE(s.players().text(rowOfPlayer(s, 2), PD::PlayerStatus), QStringLiteral("105001"));
    QCOMPARE(s.events().text(row, base + EV::KoEntryState), QStringLiteral("42"));
}

// A player is due from the very second of the time available: 11:00:00 AM is not due at 10:59:00,
// but is at 11:00:00 and still at 15:30:00. "4:00:00 PM" must be read as 16:00 to come out as not
// yet due at 15:30. A text that is no time is not due at all.
void TestCheckInAll::due_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QVariant>("checkedIn");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("due");

    const QTime before(10, 59, 0), at(11, 0, 0), after(15, 30, 0);
    QTest::newRow("a minute early") << "Able" << QVariant(0) << "11:00:00 AM" << before << false;
    QTest::newRow("on the second") << "Able" << QVariant(0) << "11:00:00 AM" << at << true;
    QTest::newRow("later in the day") << "Able" << QVariant(0) << "11:00:00 AM" << after << true;
    QTest::newRow("afternoon time not yet")
        << "Able" << QVariant(0) << "4:00:00 PM" << after << false;
    QTest::newRow("24-hour time") << "Able" << QVariant(0) << "15:30" << after << true;
    QTest::newRow("empty check-in counts as out")
        << "Able" << QVariant("") << "11:00:00 AM" << at << true;
    QTest::newRow("checked in") << "Able" << QVariant(1) << "11:00:00 AM" << after << false;
    QTest::newRow("no surname") << "" << QVariant(0) << "11:00:00 AM" << after << false;
    QTest::newRow("no time") << "Able" << QVariant(0) << "soon" << after << false;
    QTest::newRow("empty time") << "Able" << QVariant(0) << "" << after << false;
    QTest::newRow("no clock time") << "Able" << QVariant(0) << "25:99" << after << false;
}

void TestCheckInAll::due() {
    QFETCH(QString, surname);
    QFETCH(QVariant, checkedIn);
    QFETCH(QString, available);
    QFETCH(QTime, now);
    QFETCH(bool, due);
    TournamentFixture fx;
    // Zeta is not due at any of the times tried, the latest being 15:30 against 6:00:00 PM. The
    // whole list is compared, so a wrong extra player would show, as would a row index given in
    // place of the number 5.
    addPlayers(
        fx.session,
        {{"Zeta", "Z", "", 0, 1, {{PD::CheckedIn, 0}, {PD::TimeAvailable, "6:00:00 PM"}}},
         {surname, "Q", "", 0, 5, {{PD::CheckedIn, checkedIn}, {PD::TimeAvailable, available}}}});
    const std::vector<int> got = CheckIn::dueForCheckIn(fx.session.players(), now);
    QCOMPARE(got, due ? std::vector<int>{5} : std::vector<int>{});
}

// The one reading of a time available, the player window's box and the
// timed check-in alike: a clock time, hours and minutes by a colon.
void TestCheckInAll::theTimeAvailableReading_data() {
    // Texts that are no time expect QTime(), the null time, which differs from the valid QTime(0,
    // 0) of midnight. A reading that gave midnight for them would make such players due all day.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time"); // invalid: not a time
    QTest::newRow("as stored") << "11:00:00 AM" << QTime(11, 0);
    QTest::newRow("no seconds") << "2:30 PM" << QTime(14, 30);
    QTest::newRow("24-hour") << "14:30" << QTime(14, 30);
    QTest::newRow("24-hour with seconds") << "14:30:15" << QTime(14, 30, 15);
    QTest::newRow("lower case, blanks around") << " 9:05 am " << QTime(9, 5);
    QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
    QTest::newRow("midnight") << "12:00 AM" << QTime(0, 0);
    QTest::newRow("25:99") << "25:99" << QTime();
    QTest::newRow("no minutes: 2pm") << "2pm" << QTime();
    QTest::newRow("a point: 14.30") << "14.30" << QTime();
    QTest::newRow("13 on the 12-hour clock") << "13:00 PM" << QTime();
    QTest::newRow("minutes past 59") << "10:60" << QTime();
    QTest::newRow("nothing") << "" << QTime();
}

void TestCheckInAll::theTimeAvailableReading() {
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QCOMPARE(CheckIn::availableTime(text), time);
}

QTEST_GUILESS_MAIN(TestCheckInAll)
#include "tst_checkinall.moc"
