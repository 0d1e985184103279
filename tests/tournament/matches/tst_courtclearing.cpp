#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/matches/CourtClearing.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using CourtClearing::Half;

namespace {
// Courts 1 to 6 on the first tab, court 150 as the 150th pane.
std::vector<std::vector<CourtPane>> courts150() {
    std::vector<std::vector<CourtPane>> tabs(5);
    int court = 0;
    for (auto& tab : tabs)
        for (int p = 0; p < 30; ++p)
            tab.push_back({++court});
    return tabs;
}
} // namespace

// The courts list of the clearing panel, and taking a court's match now,
// next or both off the court without a result.
class TestCourtClearing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listItems();
    void listReachesEveryCourtRow();
    void listItemOfAGap();

    void knockOutNowAndNext();
    void oneHalfOnly_data();
    void oneHalfOnly();
    void markGoneWhenNoPlayerCarriesTheCode();
    void roundRobinNow();
    void otherCourtsAndEventsKept();

private:
    Session& s() { return fx_->session; }
    std::unique_ptr<TournamentFixture> fx_;
};

void TestCourtClearing::init() {
    fx_ = std::make_unique<TournamentFixture>();
    layOutCourts(s(), courts150());
}

void TestCourtClearing::cleanup() {
    fx_.reset();
}

void TestCourtClearing::listItems() {
    putOnCourt(s(), 2, {5, "Ames", "", "Bell"});
    callNext(s(), 2, {7, "Cole", "Cox", "Dunn", "Day"});
    putOnCourt(s(), 4, {3, "Eyre", "", "Fox"});
    callNext(s(), 6, {12, "Gray", "", "Hunt"});
    const std::vector<CourtClearing::Item> items = CourtClearing::items(
        s().entryFees(),
        CalledPlayers::courtNamesakes(s().players(), s().events(), s().entryFees()));
    QCOMPARE(items.size(), size_t(3));
    QCOMPARE(items[0].text(), QStringLiteral("2\t5\tAmes  \r\nBell  \t7\tCole  Cox\r\nDunn  Day"));
    QCOMPARE(items[1].text(), QStringLiteral("4\t3\tEyre  \r\nFox  \t \tNone Sheduled"));
    QCOMPARE(items[2].text(), QStringLiteral("6\t \tNone Sheduled\t12\tGray  \r\nHunt  "));
    QCOMPARE(items[0].nowEventNumber(), 5);
    QCOMPARE(items[0].nextEventNumber(), 7);
    QCOMPARE(items[1].nextEventNumber(), 0);
    QCOMPARE(items[2].nowEventNumber(), 0);
    QCOMPARE(items[2].nextEventNumber(), 12);
}

// Courts whose rows lie beyond row 99 are listed too.
void TestCourtClearing::listReachesEveryCourtRow() {
    putOnCourt(s(), 150, {1, "Ames", "", "Bell"});
    callNext(s(), 101, {2, "Cole", "", "Dunn"});
    QCOMPARE(Rows::courtRow(s().entryFees(), 150), 149);
    const std::vector<CourtClearing::Item> items = CourtClearing::items(
        s().entryFees(),
        CalledPlayers::courtNamesakes(s().players(), s().events(), s().entryFees()));
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].court, 101);
    QCOMPARE(items[1].court, 150);
}

// A row holding a court number that an earlier row holds already is not the
// court's own row, and a row without a court is no court.
void TestCourtClearing::listItemOfAGap() {
    Table& ef = s().entryFees();
    ef.set(10, EF::CourtNumber, QStringLiteral("003"));
    ef.set(10, EF::OnCourtEvent, QStringLiteral("9"));
    ef.set(11, EF::CourtNumber, QStringLiteral("000"));
    ef.set(11, EF::NextCourtEvent, QStringLiteral("9"));
    QVERIFY(CourtClearing::items(ef, CourtNamesakes()).empty());
}

// A knock-out match of event 5 on court 3, and one of event 7 called next
// on it: both halves go, each with its own players and mark; nothing moves
// up, and the check-ins stay.
void TestCourtClearing::knockOutNowAndNext() {
    addPlayers(s(), {{"Ames", "A", "", 0, 1, {{PD::PlayerStatus, "105003"}, {PD::CheckedIn, 1}}},
                     {"Bell", "B", "", 0, 2, {{PD::PlayerStatus, "105003"}}},
                     {"Cole", "C", "", 0, 3, {{PD::PlayerStatus, "007003"}}},
                     {"Cox", "D", "", 0, 4, {{PD::PlayerStatus, "007003"}}},
                     {"Dunn", "E", "", 0, 5, {{PD::PlayerStatus, "007003"}}},
                     {"Day", "F", "", 0, 6, {{PD::PlayerStatus, "007003"}}}});
    putOnCourt(s(), 3, {5, "Ames", "", "Bell", "", "9:30:00 AM", 25});
    callNext(s(), 3, {7, "Cole", "Cox", "Dunn", "Day"});
    Table& ev = s().events();
    const int secondRound = Rows::koGroupBase(3) + EV::KoEntryName;
    ev.set(Rows::koLineRow(5, 4), secondRound, QStringLiteral(">> Now on Court No. 3"));
    const int thirdRound = Rows::koGroupBase(1) + EV::KoEntryName;
    ev.set(Rows::koLineRow(7, 8), thirdRound, QStringLiteral(">> Next on Court No. 3"));

    QVERIFY(action(s(), [&] {
        CourtClearing::clearHalf(ev, s().players(), s().entryFees(), 3, Half::Now, 5);
        CourtClearing::clearHalf(ev, s().players(), s().entryFees(), 3, Half::Next, 7);
    }));
    fx_->reopen();
    const Table& ef = s().entryFees();
    const int row = Rows::courtRow(ef, 3);
    for (int f = EF::NextCourtEvent; f <= EF::NextCourtPartner2; ++f)
        QVERIFY2(ef.isEmpty(row, f), qPrintable(QString::number(f)));
    QVERIFY(ef.isEmpty(row, EF::OnCourtEvent));
    QCOMPARE(ef.text(row, EF::OnCourtStartTime), QStringLiteral("9:30:00 AM"));
    QCOMPARE(ef.toInt(row, EF::OnCourtMinutes), 25);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(playerStatus(s(), n), QStringLiteral("400000"));
    QCOMPARE(s().players().toInt(rowOfPlayer(s(), 1), PD::CheckedIn), 1);
    QCOMPARE(s().events().text(Rows::koLineRow(5, 4), secondRound), QString());
    QCOMPARE(s().events().text(Rows::koLineRow(7, 8), thirdRound), QString());
}

// One half of a court with both: the other half, its players and its mark
// stay.
void TestCourtClearing::oneHalfOnly_data() {
    QTest::addColumn<bool>("now");
    QTest::newRow("now only") << true;
    QTest::newRow("next only") << false;
}

void TestCourtClearing::oneHalfOnly() {
    QFETCH(bool, now);
    // The same event now and next on court 8.
    addPlayers(s(), {{"Ames", "A", "", 0, 1, {{PD::PlayerStatus, "104008"}}},
                     {"Bell", "B", "", 0, 2, {{PD::PlayerStatus, "104008"}}},
                     {"Cole", "C", "", 0, 3, {{PD::PlayerStatus, "004008"}}},
                     {"Dunn", "D", "", 0, 4, {{PD::PlayerStatus, "004008"}}}});
    putOnCourt(s(), 8, {4, "Ames", "", "Bell"});
    callNext(s(), 8, {4, "Cole", "", "Dunn"});
    Table& ev = s().events();
    const int field = Rows::koGroupBase(3) + EV::KoEntryName;
    ev.set(Rows::koLineRow(4, 0), field, QStringLiteral(">> Now on Court No. 8"));
    ev.set(Rows::koLineRow(4, 2), field, QStringLiteral(">> Next on Court No. 8"));

    QVERIFY(action(s(), [&] {
        CourtClearing::clearHalf(ev, s().players(), s().entryFees(), 8,
                                 now ? Half::Now : Half::Next, 4);
    }));
    fx_->reopen();
    const Table& ef = s().entryFees();
    const int row = Rows::courtRow(ef, 8);
    QCOMPARE(ef.isEmpty(row, EF::OnCourtEvent), now);
    QCOMPARE(ef.isEmpty(row, EF::OnCourtLine1), now);
    QCOMPARE(ef.isEmpty(row, EF::NextCourtEvent), !now);
    QCOMPARE(ef.isEmpty(row, EF::NextCourtLine2), !now);
    QCOMPARE(playerStatus(s(), 1), now ? QStringLiteral("400000") : QStringLiteral("104008"));
    QCOMPARE(playerStatus(s(), 3), now ? QStringLiteral("004008") : QStringLiteral("400000"));
    QCOMPARE(s().events().isEmpty(Rows::koLineRow(4, 0), field), now);
    QCOMPARE(s().events().isEmpty(Rows::koLineRow(4, 2), field), !now);
}

// The mark goes by its text and court even when no player carries the code
// any more; a mark of another court stays.
void TestCourtClearing::markGoneWhenNoPlayerCarriesTheCode() {
    addPlayers(s(), {{"Ames", "A", "", 0, 1}});
    putOnCourt(s(), 5, {2, "Ames", "", "Bell"});
    Table& ev = s().events();
    ev.set(Rows::koBlockRow(2), EV::KoChampionName, QStringLiteral(">> Now on Court No. 5"));
    const int field = Rows::koGroupBase(6) + EV::KoEntryName;
    ev.set(Rows::koLineRow(2, 6), Rows::koGroupBase(3) + EV::KoEntryName,
           QStringLiteral(">> Now on Court No. 15"));
    ev.set(Rows::koLineRow(2, 1), field, QStringLiteral("Ames  A"));
    QVERIFY(action(s(), [&] {
        CourtClearing::clearHalf(ev, s().players(), s().entryFees(), 5, Half::Now, 2);
    }));
    QVERIFY(ev.isEmpty(Rows::koBlockRow(2), EV::KoChampionName));
    QCOMPARE(ev.text(Rows::koLineRow(2, 6), Rows::koGroupBase(3) + EV::KoEntryName),
             QStringLiteral(">> Now on Court No. 15"));
    QCOMPARE(ev.text(Rows::koLineRow(2, 1), field), QStringLiteral("Ames  A"));
    QVERIFY(s().entryFees().isEmpty(Rows::courtRow(s().entryFees(), 5), EF::OnCourtEvent));
}

// A round-robin doubles match playing on court 4 in event 40: both rows lose
// the court and opponent, the players are free, and each state follows the
// player's check-in; a singles row keeps its partner state.
void TestCourtClearing::roundRobinNow() {
    addPlayers(s(), {{"Ames", "A", "", 0, 1, {{PD::PlayerStatus, "140004"}, {PD::CheckedIn, 1}}},
                     {"Ayr", "B", "", 0, 2, {{PD::PlayerStatus, "140004"}}},
                     {"Bell", "C", "", 0, 3, {{PD::PlayerStatus, "140004"}, {PD::CheckedIn, 1}}}});
    makeRoundRobinSheets(s(), 40, {{}, {}, {}, {}, {}, {}, {}, {{1, 2}, {3, 0}, {9, 0}}}, 3);
    putOnCourt(s(), 4, {40, "Ames", "Ayr", "Bell"});
    Table& ev = s().events();
    const int first = Rows::rrEntryRow(40, 8, 1);
    const int second = Rows::rrEntryRow(40, 8, 2);
    const int other = Rows::rrEntryRow(40, 8, 3);
    for (int row : {first, second}) {
        ev.set(row, EV::RrCourtNow, 4);
        ev.set(row, EV::RrOpponentNow, row == first ? 2 : 1);
        ev.set(row, EV::RrPlayerState, 1);
        ev.set(row, EV::RrPartnerState, row == first ? 1 : 2);
    }
    ev.set(other, EV::RrCourtNext, 4);
    ev.set(other, EV::RrOpponentNext, 1);
    ev.set(other, EV::RrPlayerState, 0);

    QVERIFY(action(s(), [&] {
        CourtClearing::clearHalf(ev, s().players(), s().entryFees(), 4, Half::Now, 40);
    }));
    fx_->reopen();
    const Table& again = s().events();
    for (int row : {first, second}) {
        QCOMPARE(again.toInt(row, EV::RrCourtNow), 0);
        QCOMPARE(again.toInt(row, EV::RrOpponentNow), 0);
        QCOMPARE(again.toInt(row, EV::RrPlayerState), 4);
    }
    QCOMPARE(again.toInt(first, EV::RrPartnerState), 2);
    QCOMPARE(again.toInt(second, EV::RrPartnerState), 2);
    // The row called next on the court is the next half's.
    QCOMPARE(again.toInt(other, EV::RrCourtNext), 4);
    QCOMPARE(again.toInt(other, EV::RrPlayerState), 0);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(playerStatus(s(), n), QStringLiteral("400000"));
    QCOMPARE(s().players().toInt(rowOfPlayer(s(), 2), PD::CheckedIn), 0);
}

// Players of the same event on another court, or of another event on this
// court's other half, keep their codes.
void TestCourtClearing::otherCourtsAndEventsKept() {
    addPlayers(s(), {{"Ames", "A", "", 0, 1, {{PD::PlayerStatus, "105003"}}},
                     {"Bell", "B", "", 0, 2, {{PD::PlayerStatus, "105013"}}},
                     {"Cole", "C", "", 0, 3, {{PD::PlayerStatus, "106003"}}},
                     {"Dunn", "D", "", 0, 4, {{PD::PlayerStatus, "005003"}}}});
    putOnCourt(s(), 3, {5, "Ames", "", "X"});
    QVERIFY(action(s(), [&] {
        CourtClearing::clearHalf(s().events(), s().players(), s().entryFees(), 3, Half::Now, 5);
    }));
    QCOMPARE(playerStatus(s(), 1), QStringLiteral("400000"));
    QCOMPARE(playerStatus(s(), 2), QStringLiteral("105013"));
    QCOMPARE(playerStatus(s(), 3), QStringLiteral("106003"));
    QCOMPARE(playerStatus(s(), 4), QStringLiteral("005003"));
}

QTEST_GUILESS_MAIN(TestCourtClearing)
#include "tst_courtclearing.moc"
