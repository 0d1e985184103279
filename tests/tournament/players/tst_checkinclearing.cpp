/*
 * Fills one tournament with players, knock-out boxes and round-robin rows, runs clearAllCheckIns()
 * once and reopens the fixture; the test slots then only read the result. A player's status and
 * the draw rows holding that player's number describe the same match, so the records and rows set
 * up here have to be changed as one set. Being busy counts per event: a player on court keeps the
 * flag and the time, but loses the marks in the boxes of other events.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/players/CheckInClearing.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// "Clear all Checkin": everybody checked out, available from 11:00:00 AM,
// with an empty match history, except the players of matches on court or
// called next, who stay checked in with their marks.
class TestCheckInClearing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void players_data();
    void players();
    void historyEmptied();
    void marks_data();
    void marks();

private:
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {
// Numbers: 1 free and checked in; 2 in a round-robin pair called next (with
// 3, who was not checked in); 4 playing a knock-out match of event 6 (by
// code only); 5 free, partner of 4 in another event's box; 7 playing in a
// round robin and entered in another; 8 free, not checked in.
const int KoNow = Rows::koLineRow(6, 4);
// The event given to a busy row has to match the second and third digits of the player's status:
// 106002 goes with koLineRow(6, 4) and 103001 with rrEntryRow(3, 2, 1). This row lies in event 9,
// so it is no part of player 4's match.
const int KoOther = Rows::koLineRow(9, 2);
const int KoDigit = Rows::koLineRow(10, 0);
const int RrNext = Rows::rrEntryRow(2, 1, 1);
const int RrFree = Rows::rrEntryRow(2, 1, 2);
const int RrNoPartner = Rows::rrEntryRow(2, 1, 3);
const int RrEmpty = Rows::rrEntryRow(2, 1, 4);
const int RrPlaying = Rows::rrEntryRow(3, 2, 1);
const int RrOtherEvent = Rows::rrEntryRow(4, 1, 1);
const int First = Rows::koGroupBase(6);
} // namespace

void TestCheckInClearing::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    Session& s = fx_->session;
    // All 30 history fields, MatchTime1 to MatchTime1 + 29, get a text for each player, so a field
    // found empty later was emptied by the action.
    std::vector<std::pair<int, QVariant>> history;
    for (int f = PD::MatchTime1; f <= PD::MatchTime1 + 29; ++f)
        history.push_back({f, QStringLiteral("h%1").arg(f)});
    auto with = [&](std::vector<std::pair<int, QVariant>> more) {
        more.insert(more.end(), history.begin(), history.end());
        return more;
    };
    addPlayers(
        s,
        {{"Ames", "A", "", 0, 1,
          with({{PD::CheckedIn, 1},
                {PD::CheckInTime, "9:00:00 AM"},
                {PD::TimeAvailable, "2:00:00 PM"}})},
         {"Bell", "B", "", 0, 2,
          with(
              {{PD::CheckedIn, 1}, {PD::CheckInTime, "9:10:00 AM"}, {PD::PlayerStatus, "002005"}})},
         {"Cole", "C", "", 0, 3, with({{PD::CheckedIn, 0}, {PD::PlayerStatus, "002005"}})},
         {"Dunn", "D", "", 0, 4,
          with(
              {{PD::CheckedIn, 1}, {PD::CheckInTime, "9:30:00 AM"}, {PD::PlayerStatus, "106002"}})},
         {"Eyre", "E", "", 0, 5, with({{PD::CheckedIn, 1}})},
         {"Fox", "F", "", 0, 7,
          with(
              {{PD::CheckedIn, 1}, {PD::CheckInTime, "8:00:00 AM"}, {PD::PlayerStatus, "103001"}})},
         {"Gray", "G", "", 0, 8, with({{PD::TimeAvailable, "3:00:00 PM"}})}});
    Table& ev = s.events();
    auto ko = [&](int row, int player, int partner, const char* state) {
        ev.set(row, First + EV::KoPlayerNumber, player);
        ev.set(row, First + EV::KoPartnerNumber, partner);
        ev.set(row, First + EV::KoEntryState, state);
    };
    ko(KoNow, 4, 0, "42");
    // Player 4 is on court in event 6, not in event 9, so both digits of this box go from 4 to 2.
    ko(KoOther, 5, 4, "44");
    // Player 8 is free by status, but the 1 in the mark holds the box, which stays "14" as a
    // whole, while the player is still checked out.
    ko(KoDigit, 8, 0, "14");
    ev.set(Rows::koLineRow(11, 0), First + EV::KoEntryState, "");
    auto rr = [&](int row, int player, int partner, int ps, int qs) {
        // A sheet takes nine rows, and the in-use mark stands on the first. Taking off row % 9
        // leads there: position 3 has the remainder 2, so the mark goes two rows up.
        ev.set(row - (row % 9), EV::RrSheetUsed, 1);
        ev.set(row, EV::RrPlayerNumber, player);
        ev.set(row, EV::RrPartnerNumber, partner);
        ev.set(row, EV::RrPlayerState, ps);
        ev.set(row, EV::RrPartnerState, qs);
    };
    // States 0 and 0 mark a pair called next. Player 2 is checked in already; player 3 is not, and
    // the clearing has to check that player in.
    rr(RrNext, 2, 3, 0, 0);
    rr(RrFree, 1, 8, 4, 4);
    rr(RrNoPartner, 5, 0, 4, 4);
    // Nobody is entered here, so the two 4s must survive: a state is set to 2 only beside a number
    // above 0, as the missing partner in the row before shows too.
    rr(RrEmpty, 0, 0, 4, 4);
    rr(RrPlaying, 7, 0, 1, 2);
    // Player 7 plays in event 3, which spares that row but not this one: the 4 turns into 2.
    rr(RrOtherEvent, 7, 0, 4, 2);
    // 16:45 occurs nowhere in the records, so "4:45:00 PM" marks a check-in made by the clearing
    // itself.
    fx_->clock.set(QDateTime(fx_->clock.today(), QTime(16, 45, 0)));
    QVERIFY(action(s, [&] { clearAllCheckIns(s.players(), s.events(), fx_->clock.time()); }));
    fx_->reopen();
}

void TestCheckInClearing::cleanupTestCase() {
    fx_.reset();
}

// Busy players keep the check-in time they had, as number 2 keeps 9:10:00 AM; only number 3, who
// was not checked in, gets the time of the action. An empty status in a row means that the status
// is not compared.
void TestCheckInClearing::players_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("checkedIn");
    QTest::addColumn<QString>("checkInTime");
    QTest::addColumn<QString>("status");
    QTest::newRow("free, checked in") << 1 << 0 << ""
                                      << "";
    QTest::newRow("round robin called next") << 2 << 1 << "9:10:00 AM"
                                             << "002005";
    QTest::newRow("its partner, not checked in before") << 3 << 1 << "4:45:00 PM"
                                                        << "002005";
    QTest::newRow("knock-out playing, by code") << 4 << 1 << "9:30:00 AM"
                                                << "106002";
    QTest::newRow("free partner in another event") << 5 << 0 << ""
                                                   << "";
    QTest::newRow("playing in one round robin") << 7 << 1 << "8:00:00 AM"
                                                << "103001";
    QTest::newRow("free, not checked in") << 8 << 0 << ""
                                          << "";
}

void TestCheckInClearing::players() {
    QFETCH(int, number);
    QFETCH(int, checkedIn);
    QFETCH(QString, checkInTime);
    QFETCH(QString, status);
    const Session& s = fx_->session;
    const int row = rowOfPlayer(s, number);
    QCOMPARE(s.players().toInt(row, PD::CheckedIn), checkedIn);
    QCOMPARE(s.players().text(row, PD::CheckInTime), checkInTime);
    // The time available is set back for busy and free players alike, whether it was 2:00:00 PM,
    // 3:00:00 PM or not given.
    QCOMPARE(s.players().text(row, PD::TimeAvailable), QStringLiteral("11:00:00 AM"));
    if (!status.isEmpty())
        QCOMPARE(playerStatus(s, number), status);
}

// Players on court lose their match history like everybody else.
void TestCheckInClearing::historyEmptied() {
    const Table& pd = fx_->session.players();
    for (int r = 0; r < pd.rowCount(); ++r)
        for (int f = PD::MatchTime1; f <= PD::MatchTime1 + 29; ++f)
            QVERIFY2(pd.isEmpty(r, f), qPrintable(QStringLiteral("row %1 field %2").arg(r).arg(f)));
}

void TestCheckInClearing::marks_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("knock-out box playing, by code") << KoNow << First + EV::KoEntryState << "42";
    QTest::newRow("box of the partner in another event")
        << KoOther << First + EV::KoEntryState << "22";
    QTest::newRow("box with a state digit 1") << KoDigit << First + EV::KoEntryState << "14";
    QTest::newRow("empty state stays empty")
        << Rows::koLineRow(11, 0) << First + EV::KoEntryState << "";
    QTest::newRow("round robin called next: player") << RrNext << int(EV::RrPlayerState) << "0";
    QTest::newRow("round robin called next: partner") << RrNext << int(EV::RrPartnerState) << "0";
    QTest::newRow("free row: player") << RrFree << int(EV::RrPlayerState) << "2";
    QTest::newRow("free row: partner") << RrFree << int(EV::RrPartnerState) << "2";
    QTest::newRow("no partner keeps its state") << RrNoPartner << int(EV::RrPartnerState) << "4";
    QTest::newRow("no entry keeps its states") << RrEmpty << int(EV::RrPlayerState) << "4";
    QTest::newRow("playing row kept") << RrPlaying << int(EV::RrPlayerState) << "1";
    QTest::newRow("playing row's partner kept") << RrPlaying << int(EV::RrPartnerState) << "2";
    QTest::newRow("the other event's row") << RrOtherEvent << int(EV::RrPlayerState) << "2";
}

void TestCheckInClearing::marks() {
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, expected);
    QCOMPARE(fx_->session.events().text(row, field), expected);
}

QTEST_GUILESS_MAIN(TestCheckInClearing)
#include "tst_checkinclearing.moc"
