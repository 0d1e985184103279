#include "support/TournamentSupport.h"
#include "tournament/schedule/Estimate.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

namespace {

// Knock-out events with a draw made and the matches left given, each match
// taking the minutes given; all chosen.
struct KoEvent {
    int number;
    int category;
    int toPlay;
    double minutes = 30;
};

Estimate::Inputs chooseKnockouts(TournamentFixture& fx, const std::vector<KoEvent>& events) {
    std::vector<EventSpec> specs;
    for (const KoEvent& e : events)
        specs.push_back({e.number, QStringLiteral("Event %1").arg(e.number), e.category, 1});
    defineEvents(fx, specs);
    Estimate::Inputs in;
    in.eventCount = fx.eventCount;
    for (const KoEvent& e : events) {
        makeKnockoutDraw(fx.session, e.number, 3, e.toPlay);
        fx.session.entryFees().set(Rows::eventRow(e.number), EF::EventMatchMinutes, e.minutes);
        in.selected[static_cast<size_t>(e.number - 1)] = true;
    }
    in.courts = 3;
    in.dayStart = 540;
    in.dayFinish = 1080;
    return in;
}

} // namespace

// The estimate of matches and times: counts by category and draw type, the
// minutes with their two roundings, the days and the last day's finish.
class TestEstimate : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void noEventChosen();
    void eventsWithoutMatchesAddNothing();
    void roundRobinCountedOnceFromItsFirstSheetInUse();
    void categoriesAndCaptions();
    void roundings_data();
    void roundings();
    void days_data();
    void days();
    void finishPastMidnightIsATimeOfDay();
    void daysFollowTheSlotLabels_data();
    void daysFollowTheSlotLabels();
    void matchesBeyondTheTimeSlots_data();
    void matchesBeyondTheTimeSlots();
    void storedDaysWhileSlotsWereAdded();
    void daysAndFinishStored();
    void texts_data();
    void texts();
};

void TestEstimate::workedExample() {
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, 70}, {2, 2, 50}});
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.total, 120);
    QCOMPARE(r.knockout, 120);
    QCOMPARE(r.roundRobin, 0);
    QCOMPARE(r.totalMinutes, 3600);
    QCOMPARE(r.matchMinutes[0], 2100);
    QCOMPARE(r.matchMinutes[1], 1500);
    QCOMPARE(r.averageMinutes, 30);
    QCOMPARE(Estimate::hoursAndMinutes(r.totalMinutes), QStringLiteral("60:00"));
    QCOMPARE(r.timePerCourt, 1200);
    QCOMPARE(Estimate::hoursAndMinutes(r.timePerCourt), QStringLiteral("20:00"));
    // 40 matches a court at 17 slots a day (09:00 AM to 05:00 PM): the 6th
    // of day 3 starts at 11:30 AM and ends at 12:00 PM; the finish shown is
    // a match later.
    QCOMPARE(r.days, QStringLiteral("3"));
    QCOMPARE(r.finish, QStringLiteral("12:30 PM"));
    QVERIFY(!r.extraSlots);
}

void TestEstimate::noEventChosen() {
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, 70}});
    in.selected.fill(false);
    const Estimate::Result r = Estimate::compute(fx.session, in);
    for (int n : r.categoryMatches)
        QCOMPARE(n, 0);
    QCOMPARE(r.total, 0);
    QCOMPARE(r.averageMinutes, 0);
    QCOMPARE(Estimate::hoursAndMinutes(r.totalMinutes), QStringLiteral("0:00"));
    QCOMPARE(Estimate::hoursAndMinutes(r.timePerCourt), QStringLiteral("0:00"));
    QCOMPARE(r.days, QStringLiteral("1"));
    QCOMPARE(r.finish, QStringLiteral("09:00 AM"));
    QCOMPARE(Estimate::matchesText(r.categoryMatches[0]), QStringLiteral("0   Matches"));
}

void TestEstimate::eventsWithoutMatchesAddNothing() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "KO without draw", 0, 1}, {2, "RR without sheets", 1, 0}});
    // A count left in a knock-out block without a draw made is not read.
    fx.session.events().set(Rows::koBlockRow(1), EV::KoToPlay, 9);
    Estimate::Inputs in;
    in.eventCount = 2;
    in.selected[0] = in.selected[1] = true;
    in.courts = 2;
    in.dayStart = 540;
    in.dayFinish = 1080;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.total, 0);
    QCOMPARE(r.totalMinutes, 0);
    QCOMPARE(r.matchMinutes[0], 0);
}

void TestEstimate::roundRobinCountedOnceFromItsFirstSheetInUse() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "RR", 1, 0}});
    makeRoundRobinSheets(fx.session, 1, {{{1}, {2}, {3}}, {{4}, {5}, {6}}}, 6);
    // A sheet before the first in use holds another count: it is not read.
    Table& ev = fx.session.events();
    ev.set(Rows::rrSheetRow(1, 1), EV::RrSheetUsed, QStringLiteral(""));
    ev.set(Rows::rrSheetRow(1, 1), EV::RrEventToPlay, 40);
    Estimate::Inputs in;
    in.eventCount = 1;
    in.selected[0] = true;
    in.courts = 1;
    in.dayStart = 540;
    in.dayFinish = 1080;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.roundRobin, 6);
    QCOMPARE(r.categoryMatches[1], 6);
    QCOMPARE(r.total, 6);
    QCOMPARE(r.totalMinutes, 180);
}

void TestEstimate::categoriesAndCaptions() {
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, 10}, {2, 0, 5}, {3, 4, 0}});
    in.categoryTicked[4] = true;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.categoryMatches[0], 15);
    QCOMPARE(r.categoryMatches[4], 0);
    // A ticked box reads "(ALL)" even with nothing left; an unticked one
    // with chosen events that have matches "(NOT ALL)"; else plain.
    QCOMPARE(Estimate::categoryCaption(4, true, 0), QStringLiteral("Mixed Doubles (ALL)"));
    QCOMPARE(Estimate::categoryCaption(0, false, 15), QStringLiteral("Mens Singles (NOT ALL)"));
    QCOMPARE(Estimate::categoryCaption(1, false, 0), QStringLiteral("Womens Singles"));
    QCOMPARE(Estimate::categoryCaption(2, true, 3), QStringLiteral("Mens Doubles (ALL)"));
    QCOMPARE(Estimate::categoryCaption(3, false, 1), QStringLiteral("Womens Doubles (NOT ALL)"));
}

void TestEstimate::roundings_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("eventMinutes");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("perCourt");
    // An event's minutes: a half goes to the even neighbour.
    QTest::newRow("event half down") << 1 << 30.5 << 1 << 30 << 30 << 30;
    QTest::newRow("event half up") << 3 << 30.5 << 1 << 92 << 31 << 92;
    // The shown average: a half goes away from zero.
    QTest::newRow("average 30.5") << 2 << 30.5 << 1 << 61 << 31 << 61;
    // Per court: a half to the even neighbour.
    QTest::newRow("per court 1200.5") << 49 << 49.0 << 2 << 2401 << 49 << 1200;
    QTest::newRow("per court 1201.5") << 27 << 89.0 << 2 << 2403 << 89 << 1202;
}

void TestEstimate::roundings() {
    QFETCH(int, matches);
    QFETCH(double, minutes);
    QFETCH(int, courts);
    QFETCH(int, eventMinutes);
    QFETCH(int, average);
    QFETCH(int, perCourt);
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, matches, minutes}});
    in.courts = courts;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.matchMinutes[0], eventMinutes);
    QCOMPARE(r.averageMinutes, average);
    QCOMPARE(r.timePerCourt, perCourt);
}

void TestEstimate::days_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("finish");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("lastFinish");
    // One court, 30-minute matches. A match that would end on the finish
    // is the first of the next day: from 09:00 AM to 06:00 PM a day holds 17.
    QTest::newRow("ends on the finish") << 18 << 540 << 1080 << "2"
                                        << "10:00 AM";
    QTest::newRow("a minute to spare") << 18 << 540 << 1081 << "1"
                                       << "06:30 PM";
    QTest::newRow("a minute over") << 18 << 540 << 1079 << "2"
                                   << "10:00 AM";
    QTest::newRow("three days") << 44 << 540 << 1080 << "3"
                                << "02:30 PM";
    // The days are counted however many they are, and the finish is a time
    // of the last day.
    QTest::newRow("fifty-nine days") << 1000 << 540 << 1080 << "59"
                                     << "04:30 PM";
    QTest::newRow("a hundred and sixty-eight days") << 2850 << 540 << 1080 << "168"
                                                    << "03:00 PM";
    // A day that does not end after it starts (only an odd stored file holds
    // one; the window refuses it) holds one slot, as the slots' labels put
    // one a day.
    QTest::newRow("finish before start") << 0 << 600 << 540 << "1"
                                         << "10:00 AM";
    QTest::newRow("finish before start with matches") << 4 << 600 << 540 << "4"
                                                      << "11:00 AM";
    QTest::newRow("finish on start, nothing left") << 0 << 540 << 540 << "1"
                                                   << "09:00 AM";
    QTest::newRow("finish on start, matches left") << 1 << 540 << 540 << "1"
                                                   << "10:00 AM";
}

void TestEstimate::days() {
    QFETCH(int, matches);
    QFETCH(int, start);
    QFETCH(int, finish);
    QFETCH(QString, days);
    QFETCH(QString, lastFinish);
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, matches}});
    in.courts = 1;
    in.dayStart = start;
    in.dayFinish = finish;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.days, days);
    QCOMPARE(r.finish, lastFinish);
}

void TestEstimate::finishPastMidnightIsATimeOfDay() {
    TournamentFixture fx;
    // Five matches of 46 minutes on one court from 08:00 PM end at 11:50
    // PM; the last day's finish a match later falls after midnight.
    auto in = chooseKnockouts(fx, {{1, 0, 5, 46}});
    in.courts = 1;
    in.dayStart = 1200;
    in.dayFinish = 1439;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.days, QStringLiteral("1"));
    QCOMPARE(r.finish, QStringLiteral("00:36 AM"));
}

void TestEstimate::daysFollowTheSlotLabels_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<QString>("finish");
    // From 09:00 AM to 06:00 PM a slot stays on its day while its match ends
    // before 06:00 PM: 17 slots of 30 minutes, 13 of 40, 11 of 45, 10 of 50.
    QTest::newRow("30-minute matches, a day's slots") << 30 << 17 << "1"
                                                      << "Day 01 --  05:00 PM"
                                                      << "06:00 PM";
    QTest::newRow("30-minute matches, the 18th on day 2") << 30 << 18 << "2"
                                                          << "Day 02 --  09:00 AM"
                                                          << "10:00 AM";
    QTest::newRow("30-minute matches, three days") << 30 << 36 << "3"
                                                   << "Day 03 --  09:30 AM"
                                                   << "10:30 AM";
    QTest::newRow("40-minute matches, a day's slots") << 40 << 13 << "1"
                                                      << "Day 01 --  05:00 PM"
                                                      << "06:20 PM";
    QTest::newRow("40-minute matches, three days") << 40 << 27 << "3"
                                                   << "Day 03 --  09:00 AM"
                                                   << "10:20 AM";
    QTest::newRow("45-minute matches, a day's slots") << 45 << 11 << "1"
                                                      << "Day 01 --  04:30 PM"
                                                      << "06:00 PM";
    QTest::newRow("45-minute matches, the 12th on day 2") << 45 << 12 << "2"
                                                          << "Day 02 --  09:00 AM"
                                                          << "10:30 AM";
    QTest::newRow("50-minute matches") << 50 << 31 << "4"
                                       << "Day 04 --  09:00 AM"
                                       << "10:40 AM";
}

// The days the estimate gives are the day of the slot its last match
// stands in, as the slots' labels count a day's slots; the last day's
// finish shown is an average match after that match ends.
void TestEstimate::daysFollowTheSlotLabels() {
    QFETCH(int, minutes);
    QFETCH(int, matches);
    QFETCH(QString, days);
    QFETCH(QString, lastLabel);
    QFETCH(QString, finish);
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, matches, double(minutes)}});
    in.courts = 1;
    QCOMPARE(in.dayStart, 540);
    QCOMPARE(in.dayFinish, 1080);
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.averageMinutes, minutes);
    QCOMPARE(ClockText::slotLabels(matches, in.dayStart, in.dayFinish, minutes).back(), lastLabel);
    QCOMPARE(r.days, days);
    QCOMPARE(r.finish, finish);
}

void TestEstimate::matchesBeyondTheTimeSlots_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("leftOver");
    QTest::newRow("fewer than the slots") << 299 << 1 << 300 << 0;
    QTest::newRow("as many as the slots") << 300 << 1 << 300 << 0;
    QTest::newRow("five draws of 64 on one court") << 315 << 1 << 300 << 15;
    QTest::newRow("the large tournament on ten courts") << 5700 << 10 << 3000 << 2700;
    QTest::newRow("on thirty courts") << 5700 << 30 << 9000 << 0;
    QTest::newRow("no courts") << 5700 << 0 << 0 << 0;
}

void TestEstimate::matchesBeyondTheTimeSlots() {
    QFETCH(int, matches);
    QFETCH(int, courts);
    QFETCH(int, capacity);
    QFETCH(int, leftOver);
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, matches}});
    in.courts = courts;
    const Estimate::Result r = Estimate::compute(fx.session, in);
    QCOMPARE(r.slotCapacity, capacity);
    QCOMPARE(r.leftOver, leftOver);
    const QString shown = Estimate::leftOverText(r);
    const QString warning = Estimate::leftOverWarning(r);
    if (leftOver == 0) {
        QVERIFY(shown.isEmpty());
        QVERIFY(warning.isEmpty());
        return;
    }
    QCOMPARE(shown, QStringLiteral("300 time slots hold %1 matches: %2 or more left over")
                        .arg(capacity)
                        .arg(leftOver));
    QVERIFY(warning.startsWith(QStringLiteral("There are %1 matches to schedule").arg(matches)));
    QVERIFY(
        warning.contains(QStringLiteral("At least %1 matches will not be placed").arg(leftOver)));
}

void TestEstimate::storedDaysWhileSlotsWereAdded() {
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, 70}});
    Table& sch = fx.session.schedule();
    sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 1);
    sch.set(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays, QStringLiteral("4"));
    sch.set(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish, QStringLiteral("02:00 PM"));
    Estimate::Result r = Estimate::compute(fx.session, in);
    QVERIFY(r.extraSlots);
    QCOMPARE(r.days, QStringLiteral("4"));
    QCOMPARE(r.finish, QStringLiteral("02:00 PM"));
    // The totals above them still follow the chosen events.
    QCOMPARE(r.total, 70);
    // The stored days are not written over while the sizing owns them.
    in.courts = 1;
    Estimate::storeDaysAndFinish(sch, Estimate::compute(fx.session, in));
    QCOMPARE(sch.text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays), QStringLiteral("4"));
}

void TestEstimate::daysAndFinishStored() {
    TournamentFixture fx;
    auto in = chooseKnockouts(fx, {{1, 0, 70}, {2, 2, 50}});
    Table& sch = fx.session.schedule();
    sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 0);
    QVERIFY(action(fx.session,
                   [&] { Estimate::storeDaysAndFinish(sch, Estimate::compute(fx.session, in)); }));
    fx.reopen();
    const Table& stored = fx.session.schedule();
    QCOMPARE(stored.text(ScheduleSettings::ScheduleDaysRecord, SC::ScheduleDays),
             QStringLiteral("3"));
    QCOMPARE(stored.text(ScheduleSettings::ScheduleFinishRecord, SC::ScheduleFinish),
             QStringLiteral("12:30 PM"));
}

void TestEstimate::texts_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("minutes only") << 45 << "0:45";
    QTest::newRow("hours") << 725 << "12:05";
    QTest::newRow("many hours") << 7530 << "125:30";
}

void TestEstimate::texts() {
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(Estimate::hoursAndMinutes(minutes), text);
    QCOMPARE(Estimate::matchesText(12), QStringLiteral("12   Matches"));
}

QTEST_GUILESS_MAIN(TestEstimate)
#include "tst_estimate.moc"
