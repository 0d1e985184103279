#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/schedule/EventChoice.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/ScheduledMatches.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/schedule/SelectionList.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;
using namespace ScheduleFixtures;

namespace {

using MatchCodes::MatchCode;

// Where a schedule table names a match: a cell of a grid (its record and
// court) or a place of the list (its record and column).
struct Place {
    int record = 0;
    int codeField = 0;
    int playersField = 0;
    bool operator<(const Place& o) const {
        return std::tie(record, codeField) < std::tie(o.record, o.codeField);
    }
};

// Every place of the automatic grid that holds something, with its texts.
std::map<Place, std::pair<QString, QString>> autoGrid(const Table& sch) {
    std::map<Place, std::pair<QString, QString>> out;
    for (int r = 1; r <= Placement::LastRow; ++r)
        for (int c = 1; c <= Placement::MaxCourts; ++c) {
            const Place p{r, Rows::schCourtField(c), Rows::schPlayersField(c)};
            if (!sch.isEmpty(r, p.codeField) || !sch.isEmpty(r, p.playersField))
                out[p] = {sch.text(r, p.codeField), sch.text(r, p.playersField)};
        }
    return out;
}

// The player numbers a players code names, less "000".
std::set<int> numbersIn(const QString& players) {
    std::set<int> out;
    if (const auto p = MatchCodes::parsePlayers(players))
        for (int n : {p->one.player, p->one.partner, p->two.player, p->two.partner})
            if (n > 0)
                out.insert(n);
    return out;
}

} // namespace

// The schedules kept in step with a draw changed under them: a round-robin
// entry removed after a compile takes its matches out of every schedule,
// and the matches of the entries that moved up are named for their new
// positions with their players.
class TestScheduledMatches : public QObject {
    Q_OBJECT
private slots:
    void aRemovedEntrysMatchesLeaveEverySchedule_data();
    void aRemovedEntrysMatchesLeaveEverySchedule();
    void playersAreReadAgainFromTheDraws();
    void aGrownSheetsMatchesFollowItsOrderOfPlay();
    void anEventsMatchesLeaveEverySchedule_data();
    void anEventsMatchesLeaveEverySchedule();
};

void TestScheduledMatches::aRemovedEntrysMatchesLeaveEverySchedule_data() {
    QTest::addColumn<int>("removed");    // the position taken out of the sheet of 8
    QTest::addColumn<QString>("shown");  // the schedule table shown meanwhile
    QTest::addColumn<QString>("manual"); // what "E02-S1-3v4" of the manual grid becomes
    QTest::addColumn<QString>("listed"); // what "E02-S1-5v6" of the list becomes
    QTest::newRow("the first") << 1 << "sch"
                               << "E02-S1-2v3"
                               << "E02-S1-5v4";
    QTest::newRow("the fourth, a saved schedule shown") << 4 << "Saturday"
                                                        << ""
                                                        << "E02-S1-5v4";
    QTest::newRow("the sixth") << 6 << "sch"
                               << "E02-S1-3v4"
                               << "";
}

// Event 2's sheet of 8 (players 211 to 218, 7 having beaten 8) and event 3's
// sheet of 4 are compiled on 6 courts; the manual grid holds 7v8 played and
// 3v4, the list 5v6; the schedule is saved. Then an unplayed entry leaves
// the sheet: in sch and in the saved schedule alike, its matches are gone,
// every other match of the sheet stays in its cell with its two players,
// under the code of their new positions as the order of play of 7 pairs
// them ("E02-S1-7v8 p" becomes "E02-S1-6v7 p"), and event 3 is untouched.
void TestScheduledMatches::aRemovedEntrysMatchesLeaveEverySchedule() {
    QFETCH(int, removed);
    QFETCH(QString, shown);
    QFETCH(QString, manual);
    QFETCH(QString, listed);
    TournamentFixture fx;
    defineEvents(fx, {{2, "Robin", 0, 0}, {3, "Other", 0, 0}});
    rrSheet(fx.session, 2, 1, 8, {{7, 8}});
    rrSheet(fx.session, 3, 1, 4);
    QVERIFY(action(fx.session, [&] {
        for (int p = 1; p <= 8; ++p)
            fx.session.events().set(Rows::rrEntryRow(2, 1, p), EV::RrPlayerName,
                                    QStringLiteral("Al  Man%1").arg(210 + p));
    }));
    ScheduleCompile::Settings settings;
    settings.sizing.list = SchedulingList::List{};
    settings.sizing.list[0] = listRow(fx.session, 2, false);
    settings.sizing.list[1] = listRow(fx.session, 3, false);
    settings.sizing.eventCount = fx.eventCount;
    settings.sizing.courts = 6;
    settings.sizing.averageMinutes = 30;
    settings.sizing.dayStart = 540;
    settings.sizing.dayFinish = 1080;
    settings.sizing.matchMinutes[0] = 33 * 30;
    settings.sizing.timePerCourt = 33 * 30 / 6;
    QVERIFY(action(fx.session, [&] { ScheduleCompile::compile(fx.session, settings); }));

    Table& sch = fx.session.schedule();
    const int manualRecord = Rows::schManualRow(1);
    const Place manual78{manualRecord, Rows::schCourtField(1), Rows::schPlayersField(1)};
    const Place manual34{manualRecord, Rows::schCourtField(2), Rows::schPlayersField(2)};
    const Place list56{SelectionList::record(1), 0, SelectionList::PlayersOffset};
    QVERIFY(action(fx.session, [&] {
        for (const auto& [p, code, players] :
             {std::tuple{manual78, "E02-S1-7v8 p", "217 000 v 218 000"},
              std::tuple{manual34, "E02-S1-3v4", "213 000 v 214 000"},
              std::tuple{list56, "E02-S1-5v6", "215 000 v 216 000"}}) {
            sch.set(p.record, p.codeField, QString::fromLatin1(code));
            sch.set(p.record, p.playersField, QString::fromLatin1(players));
        }
        SavedSchedules::save(fx.session.db, QStringLiteral("Saturday"));
    }));
    const auto before = autoGrid(sch);
    int sheetMatches = 0;
    for (const auto& [place, texts] : before)
        if (texts.first.startsWith(QStringLiteral("E02-S1-")))
            ++sheetMatches;
    QCOMPARE(sheetMatches, 27);
    if (shown != QStringLiteral("sch"))
        fx.session.showSchedule(shown);

    QVERIFY(action(fx.session, [&] {
        RrEntryChanges::remove(fx.session.events(), 2, 1, removed);
        ScheduledMatches::followRemovedEntry(fx.session, 2, 1, removed);
    }));
    QCOMPARE(fx.session.scheduleTable, shown);

    const int gone = 210 + removed;
    const auto check = [&](const Table& t) {
        const Table& events = fx.session.events();
        const auto after = autoGrid(t);
        std::set<std::pair<int, int>> pairs;
        for (const auto& [place, texts] : before) {
            const std::set<int> players = numbersIn(texts.second);
            const auto now = after.find(place);
            if (players.count(gone)) {
                QVERIFY2(now == after.end(), qPrintable(texts.first));
                continue;
            }
            QVERIFY(now != after.end());
            if (!texts.first.startsWith(QStringLiteral("E02-S1-"))) {
                QCOMPARE(now->second, texts);
                continue;
            }
            // The same two players, under the code of their new positions.
            QCOMPARE(numbersIn(now->second.second), players);
            const auto code = MatchCodes::parse(now->second.first);
            QVERIFY(code);
            QCOMPARE(MatchCodes::playersText(ScheduledMatches::playersOf(events, *code)),
                     now->second.second);
            const int k = RrMatchOrder::matchNumber(7, code->first, code->second);
            QVERIFY(k > 0);
            QCOMPARE(RrMatchOrder::match(7, k), (RrMatchOrder::Match{code->first, code->second}));
            pairs.insert(std::minmax(code->first, code->second));
        }
        QCOMPARE(after.size(), before.size() - 7);
        // Every match of the sheet of 7 but the one played, once.
        QCOMPARE(static_cast<int>(pairs.size()), 20);
        QVERIFY(!pairs.count({6, 7}));
        QCOMPARE(t.text(manual78.record, manual78.codeField), QStringLiteral("E02-S1-6v7 p"));
        QCOMPARE(t.text(manual78.record, manual78.playersField),
                 QStringLiteral("217 000 v 218 000"));
        QCOMPARE(t.text(manual34.record, manual34.codeField), manual);
        const std::set<int> manualPlayers = {213, 214}, listedPlayers = {215, 216};
        QCOMPARE(numbersIn(t.text(manual34.record, manual34.playersField)),
                 manual.isEmpty() ? std::set<int>() : manualPlayers);
        QCOMPARE(t.text(list56.record, list56.codeField), listed);
        QCOMPARE(numbersIn(t.text(list56.record, list56.playersField)),
                 listed.isEmpty() ? std::set<int>() : listedPlayers);
    };
    // The table shown as held, then every table as the file holds it.
    check(fx.session.schedule());
    fx.reopen();
    for (const QString& table : {QStringLiteral("sch"), QStringLiteral("Saturday")}) {
        fx.session.showSchedule(table);
        check(fx.session.schedule());
    }
}

// A partner who joined a pair shows in the players of its scheduled
// matches; another event's matches keep theirs, and a knock-out match
// names its boxes' players.
void TestScheduledMatches::playersAreReadAgainFromTheDraws() {
    TournamentFixture fx;
    defineEvents(fx, {{2, "Robin", 2, 0}, {3, "Other", 0, 0}, {4, "Cup", 2, 1}});
    rrSheet(fx.session, 2, 1, 3);
    koDraw(fx.session, 4, 5);
    Table& sch = fx.session.schedule();
    Table& events = fx.session.events();
    QVERIFY(action(fx.session, [&] {
        sch.set(1, Rows::schCourtField(1), QStringLiteral("E02-S1-2v3"));
        sch.set(1, Rows::schPlayersField(1), QStringLiteral("212 000 v 213 000"));
        sch.set(1, Rows::schCourtField(2), QStringLiteral("E03-S1-1v2"));
        sch.set(1, Rows::schPlayersField(2), QStringLiteral("001 000 v 002 000"));
        sch.set(Rows::schManualRow(2), Rows::schCourtField(3), QStringLiteral("E04-R5-M02"));
        sch.set(Rows::schManualRow(2), Rows::schPlayersField(3),
                QStringLiteral("000 000 v 000 000"));
        SavedSchedules::save(fx.session.db, QStringLiteral("Copy"));
        events.set(Rows::rrEntryRow(2, 1, 3), EV::RrPartnerNumber, 7);
    }));
    QVERIFY(action(fx.session, [&] { ScheduledMatches::readPlayersAgain(fx.session, {2, 4}); }));
    fx.reopen();
    for (const QString& table : {QStringLiteral("sch"), QStringLiteral("Copy")}) {
        fx.session.showSchedule(table);
        const Table& t = fx.session.schedule();
        QCOMPARE(t.text(1, Rows::schCourtField(1)), QStringLiteral("E02-S1-2v3"));
        QCOMPARE(t.text(1, Rows::schPlayersField(1)), QStringLiteral("212 000 v 213 007"));
        QCOMPARE(t.text(1, Rows::schPlayersField(2)), QStringLiteral("001 000 v 002 000"));
        QCOMPARE(t.text(Rows::schManualRow(2), Rows::schPlayersField(3)),
                 QStringLiteral("403 000 v 404 000"));
    }
}

// An entry added to a sheet of 4 (1 having beaten 2) after its matches were
// placed: no position moves, but the order of play of 5 names two of its
// pairs the other way round ("4v2" is "2v4", "1v4" is "4v1"). Every schedule
// names them so, with their players in that order, and the list of matches
// to place by hand then knows the match placed in the manual grid and does
// not offer it again.
void TestScheduledMatches::aGrownSheetsMatchesFollowItsOrderOfPlay() {
    TournamentFixture fx;
    defineEvents(fx, {{2, "Robin", 0, 0}});
    rrSheet(fx.session, 2, 1, 4, {{1, 2}});
    Table& sch = fx.session.schedule();
    Table& events = fx.session.events();
    const QStringList codes = {"E02-S1-1v2 p", "E02-S1-3v4", "E02-S1-1v3",
                               "E02-S1-4v2",   "E02-S1-1v4", "E02-S1-2v3"};
    const int manual = Rows::schManualRow(1);
    const auto place = [&](int record, int court, const QString& text) {
        const auto code = MatchCodes::parse(text);
        QVERIFY(code);
        sch.set(record, Rows::schCourtField(court), text);
        sch.set(record, Rows::schPlayersField(court),
                MatchCodes::playersText(ScheduledMatches::playersOf(events, *code)));
    };
    QVERIFY(action(fx.session, [&] {
        for (int c = 1; c <= 6; ++c)
            place(1, c, codes[c - 1]);
        place(manual, 1, QStringLiteral("E02-S1-4v2"));
        SavedSchedules::save(fx.session.db, QStringLiteral("Saturday"));
        events.set(Rows::rrEntryRow(2, 1, 5), EV::RrPlayerNumber, 215);
        events.set(Rows::rrSheetRow(2, 1), EV::RrSheetEntries, 5);
    }));
    QVERIFY(action(fx.session, [&] { ScheduledMatches::followAddedEntry(fx.session, 2, 1); }));

    const QStringList renamed = {"E02-S1-1v2 p", "E02-S1-3v4", "E02-S1-1v3",
                                 "E02-S1-2v4",   "E02-S1-4v1", "E02-S1-2v3"};
    const QStringList players = {"211 000 v 212 000", "213 000 v 214 000", "211 000 v 213 000",
                                 "212 000 v 214 000", "214 000 v 211 000", "212 000 v 213 000"};
    fx.reopen();
    for (const QString& table : {QStringLiteral("Saturday"), QStringLiteral("sch")}) {
        fx.session.showSchedule(table);
        const Table& t = fx.session.schedule();
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(t.text(1, Rows::schCourtField(c)), renamed[c - 1]);
            QCOMPARE(t.text(1, Rows::schPlayersField(c)), players[c - 1]);
        }
        QCOMPARE(t.text(manual, Rows::schCourtField(1)), QStringLiteral("E02-S1-2v4"));
        QCOMPARE(t.text(manual, Rows::schPlayersField(1)), QStringLiteral("212 000 v 214 000"));
    }

    // The ten matches of the sheet of 5 less the one played and the one
    // placed by hand.
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    selected[1] = true;
    table[1][SchedulingList::EventColumn] = 2;
    EventChoice::fill(fx.session.schedule(), fx.eventCount, selected, table);
    const SelectionList::Shown shown =
        SelectionList::fill(fx.session.schedule(), fx.session.entryFees(), fx.session.events(), 1);
    QStringList listed;
    for (int r = 1; r <= SelectionList::Rows; ++r)
        if (const auto& e = shown.entries[static_cast<size_t>(r)][0]; !e.text.isEmpty())
            listed << e.text;
    QCOMPARE(listed, (QStringList{"E02-S1-3v4", "E02-S1-5v1", "E02-S1-2v3", "E02-S1-4v5",
                                  "E02-S1-1v3", "E02-S1-5v2", "E02-S1-4v1", "E02-S1-3v5"}));
}

void TestScheduledMatches::anEventsMatchesLeaveEverySchedule_data() {
    QTest::addColumn<QString>("shown"); // the schedule table shown
    QTest::newRow("sch shown") << "sch";
    QTest::newRow("a saved schedule shown") << "Sunday";
}

// Event 2's draw cleared or made anew: its matches, played or not, leave
// sch and both saved schedules, each code with its players, in the
// automatic and manual grids and the list of matches to place by hand; event 12's matches, whose
// code begins as event 1's would, the time slots and the days of the compile stay.
void TestScheduledMatches::anEventsMatchesLeaveEverySchedule() {
    QFETCH(QString, shown);
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    const QString label = QStringLiteral("Day 01 --  09:00 AM");
    const QString players = QStringLiteral("001 000 v 002 000");
    struct Placed {
        int record;
        int field;
        int playersField;
        QString code;
    };
    const std::vector<Placed> cells = {
        {1, Rows::schCourtField(1), Rows::schPlayersField(1), "E02-R4-M01"},
        {1, Rows::schCourtField(2), Rows::schPlayersField(2), "E12-R4-M01"},
        {300, Rows::schCourtField(100), Rows::schPlayersField(100), "E02-S1-1v2 p"},
        {Rows::schManualRow(4), Rows::schCourtField(2), Rows::schPlayersField(2), "E02-S1-2v3"},
        {Rows::schManualRow(4), Rows::schCourtField(3), Rows::schPlayersField(3), "E12-S1-2v3"},
        {SelectionList::record(1), 0, SelectionList::PlayersOffset, "E02-R4-M02"},
        {SelectionList::record(2), 7, 7 + SelectionList::PlayersOffset, "E12-R4-M02"}};
    QVERIFY(action(fx.session, [&] {
        sch.set(1, SC::DayAndTime, label);
        for (const Placed& c : cells) {
            sch.set(c.record, c.field, c.code);
            sch.set(c.record, c.playersField, players);
        }
        sch.set(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots, 1);
        SavedSchedules::save(fx.session.db, QStringLiteral("Saturday"));
        SavedSchedules::save(fx.session.db, QStringLiteral("Sunday"));
    }));
    if (shown != QStringLiteral("sch"))
        fx.session.showSchedule(shown);
    QVERIFY(action(fx.session, [&] { ScheduledMatches::takeOutEvent(fx.session, 2); }));
    QCOMPARE(fx.session.scheduleTable, shown);
    const auto check = [&](const Table& t) {
        for (const Placed& c : cells) {
            const bool gone = c.code.startsWith(QStringLiteral("E02"));
            QCOMPARE(t.text(c.record, c.field), gone ? QString() : c.code);
            QCOMPARE(t.text(c.record, c.playersField), gone ? QString() : players);
        }
        QCOMPARE(t.text(1, SC::DayAndTime), label);
        QCOMPARE(t.toInt(ScheduleSettings::ExtraSlotsRecord, SC::ExtraSlots), 1);
    };
    // The table shown as held, then every table as the file holds it.
    check(fx.session.schedule());
    fx.reopen();
    for (const QString& table :
         {QStringLiteral("sch"), QStringLiteral("Saturday"), QStringLiteral("Sunday")}) {
        fx.session.showSchedule(table);
        check(fx.session.schedule());
    }
}

QTEST_GUILESS_MAIN(TestScheduledMatches)
#include "tst_scheduledmatches.moc"
