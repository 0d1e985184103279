/*
 * Builds a small tournament in mid-play and checks what the five reports of the times window make
 * of it: title, rows, closing lines and printed page. init() fills players, draws and courts with
 * results that agree with each other; choice() stands for the window's settings and tables() for
 * the data, and both go to TimesReport::content() or, for a page, to TimesReport::print(). Other
 * tests check the rounding and time formats behind the figures, compare the report's counts with
 * the sheets' own while two draws are played, and watch which player fields a report reads.
 */
#include "platform/PageDocument.h"
#include "platform/ReportPage.h"
#include "platform/Rounding.h"
#include "support/DrawFixtures.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/RrEntryChanges.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/matches/RrResults.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/EventMatchesReport.h"
#include "tournament/reports/MatchTimesReport.h"
#include "tournament/reports/TimesReport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace TestSupport;
using namespace DrawFixtures;
using Ticks = TimesChoices::Ticks;

// The times window's five reports built from the tables of a tournament in
// mid-play, their titles, the totals under them and the page they make.
class TestTimesReports : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every data row as well, so a row may change the
    // stored tables, as matchesPerCourt() does.
    void init();
    void cleanup();
    void reportRowsAndTitle_data();
    void reportRowsAndTitle();
    void totalsUnderTheTable_data();
    void totalsUnderTheTable();
    void matchesPerCourt_data();
    void matchesPerCourt();
    void halfEvenRounding_data();
    void halfEvenRounding();
    void matchTimes_data();
    void matchTimes();
    void eventCountsEqualTheSheetsOwn();
    void aForfeitCountsAsPlayed();
    void pageOfTheReport();
    void noMatchTypeTickedGivesAnEmptyDocument();
    void noPlayersStillGivesHeadingsAndEmptyTables();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();
    void everyPlayerFieldReadIsOneTheWindowFollows_data();
    void everyPlayerFieldReadIsOneTheWindowFollows();

private:
    // Passes the session's own tables on, so a content() call made after an action shows the
    // action's changes. Valid only while fx_ is set.
    TimesReport::Tables tables() {
        Session& s = fx_->session;
        return {s.players(), s.entryFees(), s.events(), fx_->eventCount};
    }
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {

// The event numbers of the fixture. A plain enum turns into int by itself, which the helper calls
// and the lists of events need.
enum : int { MensSingles = 1, WomensSingles = 2, MensDoubles = 3, Mixed = 4 };

KoEntry single(const QString& name, int number) {
    return {name, number};
}

// Fills in markedSex through controlsFor(), as a report may not follow the button given. Report 0
// with sex 2, for example, gets markedSex 0, and its title ends in "(Men and Women)".
TimesReport::Choice choice(int report, Ticks types = {true, true, true}, int sex = 0) {
    TimesReport::Choice c;
    c.report = report;
    c.types = types;
    c.sex = sex;
    c.markedSex = TimesChoices::controlsFor(report, types, sex).markedSex;
    return c;
}

} // namespace

// Four men in a knock-out singles of 4 (Adams beat Brown; Clark v Dunn on
// court now) and a doubles final (Adams & Brown champions over Clark &
// Dunn); three women in a round robin of 3 (Evans beat Fox); Hill, whose
// sex is neither, entered nowhere; a mixed event without a draw. Courts 2,
// 1 and 5 laid out behind a pane holding no court.
void TestTimesReports::init() {
    fx_ = std::make_unique<TournamentFixture>();
    Session& s = fx_->session;
    defineEvents(*fx_, {{MensSingles, "Mens Singles", 0, 1},
                        {WomensSingles, "Womens Singles", 1, 0},
                        {MensDoubles, "Mens Doubles", 2, 1},
                        {Mixed, "Mixed Doubles", 4, 1}});
    // Each man is entered in the singles and then the doubles; that order decides which of his
    // finished fields belongs to which event. more is added to the fields entrant() has set.
    auto man = [](int n, const QString& surname, std::vector<std::pair<int, QVariant>> more) {
        PlayerSpec p =
            entrant(n, surname, "Al", surname.left(1), 0, "Open", {MensSingles, MensDoubles});
        p.more.insert(p.more.end(), more.begin(), more.end());
        return p;
    };
    auto woman = [](int n, const QString& surname, std::vector<std::pair<int, QVariant>> more) {
        PlayerSpec p = entrant(n, surname, "Bea", surname.left(1), 1, "Open", {WomensSingles});
        p.more.insert(p.more.end(), more.begin(), more.end());
        return p;
    };
    // EventFinished1 is the field of a player's first event and the next one that of his second:
    // Brown is out of the singles, Clark and Dunn are out of the doubles. Evans's two times are
    // stored two fields apart, but the report shows them side by side.
    addPlayers(
        s, {man(1, "Adams", {}),
            man(2, "Brown", {{PD::EventFinished1, 1}}),
            man(3, "Clark", {{PD::EventFinished1 + 1, 1}}),
            man(4, "Dunn", {{PD::EventFinished1 + 1, 1}}),
            woman(5, "Evans", {{PD::MatchTime1, "2:35:00 PM"}, {PD::MatchTime1 + 2, "9:05:00 AM"}}),
            woman(6, "Fox", {{PD::MatchTime1, "2:35:00 PM"}}),
            woman(7, "Gray", {}),
            {"Hill", "Cy", "H", 2, 8}});
    QVERIFY(action(s, [&] {
        Table& ev = s.events();
        makeKoDraw(ev, MensSingles, 4, 0, 4);
        // Four entries on a grid of 64 lines stand 16 lines apart; the two boxes of the next round
        // stand 32 apart.
        putKoBox(ev, MensSingles, 4, 0, single("Adams Al", 1));
        putKoBox(ev, MensSingles, 4, 16, single("Brown Al", 2));
        putKoBox(ev, MensSingles, 4, 32, single("Clark Al", 3));
        putKoBox(ev, MensSingles, 4, 48, single("Dunn Al", 4));
        putKoBox(ev, MensSingles, 2, 0, {"Adams Al", 1, QString(), 0, "6-2"});
        // The court mark is stored where the winner will go, with number 0. The match counts as
        // still to play, which gives the singles 1 played and 2 to play.
        putKoBox(ev, MensSingles, 2, 32, {">> Now on Court No. 001", 0});
        makeKoDraw(ev, MensDoubles, 2, 1, 2);
        putKoBox(ev, MensDoubles, 2, 0, {"Adams Al", 1, "Brown Al", 2});
        putKoBox(ev, MensDoubles, 2, 32, {"Clark Al", 3, "Dunn Al", 4});
        // Round code 0 is the champion's box; with it filled, the doubles have 1 match played and
        // none to play.
        putKoBox(ev, MensDoubles, 0, 0, {"Adams Al", 1, "Brown Al", 2, "6-4"});
        makeRrSheet(ev, WomensSingles, 1, 3, 0);
        putRrEntry(ev, WomensSingles, 1, 1, {"Evans Bea", 5});
        putRrEntry(ev, WomensSingles, 1, 2, {"Fox Bea", 6});
        putRrEntry(ev, WomensSingles, 1, 3, {"Gray Bea", 7});
        putRrResult(ev, WomensSingles, 1, 1, 2, 6, 3);
        // This count divides the totals of the events report; the court numbers come from the
        // layout below, which goes up to 5.
        s.entryFees().set(Rows::Settings, EF::NumberOfCourts, 3);
    }));
    // Number 0 makes a pane without a court. The courts are laid out as 2, 1, 5, so the report has
    // to sort them.
    layOutCourts(s, {{{0, "Office"}, {2}, {1}}, {{5}}});
    putOnCourt(s, 1, {MensSingles, "Clark Al", QString(), "Dunn Al"});
    callNext(s, 1, {MensDoubles, "Adams Al", "Brown Al", "Clark Al", "Dunn Al"});
    callNext(s, 5, {WomensSingles, "Evans Bea", QString(), "Gray Bea"});
}

void TestTimesReports::cleanup() {
    fx_.reset();
}

void TestTimesReports::reportRowsAndTitle_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Ticks>("types");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<std::vector<QStringList>>("rows");
    using L = QStringList;
    const Ticks all{true, true, true};
    const QString none;
    // Every court by its number, the number above the count of courts and
    // the courts behind the empty pane among them; no row for a missing number.
    QTest::newRow("courts") << 0 << all << 2
                            << "Players Playing and Sheduled Next, Singles, Doubles, Mixed,   (Men "
                               "and Women)"
                            << std::vector<L>{{"1", "1", "Clark Al v Dunn Al", "3",
                                               "Adams Al & Brown Al v Clark Al & Dunn Al"},
                                              {"2", "", "  Vacant", "", "  Not Sheduled"},
                                              {"5", "", "  Vacant", "2", "Evans Bea v Gray Bea"}};
    // Each row gives surname, first name, matches played and matches to play. Adams has won his
    // semi-final and the doubles final and has the singles final left: 2 and 1. Clark has lost the
    // doubles and may play the semi-final and then the final: 1 and 2. Hill has no entry and no
    // row.
    QTest::newRow("players' matches")
        << 1 << all << 0
        << "Players Matches Played and To Play, Singles, Doubles, Mixed,   (Men and Women)"
        << std::vector<L>{{"Adams", "Al", "2", "1"},  {"Brown", "Al", "2", "0"},
                          {"Clark", "Al", "1", "2"},  {"Dunn", "Al", "1", "2"},
                          {"Evans", "Bea", "1", "1"}, {"Fox", "Bea", "1", "1"},
                          {"Gray", "Bea", "0", "2"}};
    QTest::newRow("players' doubles, men")
        << 1 << Ticks{false, true, false} << 1
        << "Players Matches Played and To Play, Doubles,   (Men Only)"
        << std::vector<L>{{"Adams", "Al", "1", "0"},
                          {"Brown", "Al", "1", "0"},
                          {"Clark", "Al", "1", "0"},
                          {"Dunn", "Al", "1", "0"}};
    // A row has 17 cells, two names and fifteen times. Free cells are filled with empty texts at
    // the end, and a woman without a time still gets her row.
    QTest::newRow("match times, women")
        << 2 << all << 2 << "Players Match Times Played, Singles, Doubles, Mixed,   (Women Only)"
        << std::vector<L>{L{"Evans", "Bea", "14-35", "09-05"} + L(13, none),
                          L{"Fox", "Bea", "14-35"} + L(14, none), L{"Gray", "Bea"} + L(15, none)};
    // Sex 2 is not followed by this report. A row has 11 cells: number, name, eight for sheets and
    // the total; a knock-out uses the first of the eight.
    QTest::newRow("events, doubles only")
        << 3 << Ticks{false, true, false} << 2
        << "Matches Played (P) & To Be Played (TBP), Doubles,   (Men and Women)"
        << std::vector<L>{{"3", "Mens Doubles", "1 - 0", "", "", "", "", "", "", "", "1 - 0"}};
    // Unused cells are empty for a knock-out but hold one blank for a round robin, as does the
    // first cell of an event without a draw. The comparison tells the two apart.
    QTest::newRow("events")
        << 3 << all << 0
        << "Matches Played (P) & To Be Played (TBP), Singles, Doubles, Mixed,   (Men and Women)"
        << std::vector<L>{
               {"1", "Mens Singles", "1 - 2", "", "", "", "", "", "", "", "1 - 2"},
               {"2", "Womens Singles", "1 - 2", " ", " ", " ", " ", " ", " ", " ", "1 - 2"},
               {"3", "Mens Doubles", "1 - 0", "", "", "", "", "", "", "", "1 - 0"},
               {"4", "Mixed Doubles", " ", "", "", "", "", "", "", "", "0 - 0"}};
    // F comes from the player's finished field, not from the draw: Adams and Brown have won the
    // doubles and still show 3 - N.
    QTest::newRow("finished, men")
        << 4 << all << 1
        << "Players Finished (F) or Not (N) in Events, Singles, Doubles, Mixed,   (Men Only)"
        << std::vector<L>{{"Adams", "Al", "A", "1 - N", "3 - N", " ", " ", " ", " "},
                          {"Brown", "Al", "B", "1 - F", "3 - N", " ", " ", " ", " "},
                          {"Clark", "Al", "C", "1 - N", "3 - F", " ", " ", " ", " "},
                          {"Dunn", "Al", "D", "1 - N", "3 - F", " ", " ", " ", " "}};
    // Without a choice of sex every player is listed, Hill too, although he entered no event.
    QTest::newRow("finished, all")
        << 4 << all << 0
        << "Players Finished (F) or Not (N) in Events, Singles, Doubles, Mixed,   (Men and Women)"
        << std::vector<L>{{"Adams", "Al", "A", "1 - N", "3 - N", " ", " ", " ", " "},
                          {"Brown", "Al", "B", "1 - F", "3 - N", " ", " ", " ", " "},
                          {"Clark", "Al", "C", "1 - N", "3 - F", " ", " ", " ", " "},
                          {"Dunn", "Al", "D", "1 - N", "3 - F", " ", " ", " ", " "},
                          {"Evans", "Bea", "E", "2 - N", " ", " ", " ", " ", " "},
                          {"Fox", "Bea", "F", "2 - N", " ", " ", " ", " ", " "},
                          {"Gray", "Bea", "G", "2 - N", " ", " ", " ", " ", " "},
                          {"Hill", "Cy", "H", " ", " ", " ", " ", " ", " "}};
}

void TestTimesReports::reportRowsAndTitle() {
    QFETCH(int, report);
    QFETCH(Ticks, types);
    QFETCH(int, sex);
    QFETCH(QString, title);
    QFETCH(std::vector<QStringList>, rows);
    const TimesReport::Choice c = choice(report, types, sex);
    QCOMPARE(TimesReport::title(c), title);
    const ListContent list = TimesReport::content(tables(), c);
    QCOMPARE(list.rows, rows);
    // The table has two rows more than the data, among them the row of headings.
    QCOMPARE(list.tableRows(), static_cast<int>(rows.size()) + 2);
    for (const QStringList& row : list.rows)
        QCOMPARE(row.size(), list.headings.size());
}

// The totals follow from the players' own counts, in which a singles match appears twice and a
// doubles match four times. To play in the men's singles: Adams 1, Brown 0, Clark 2 and Dunn 2
// make 5, half of which is 2.5. In the doubles four players with 1 played make 1 match.
void TestTimesReports::totalsUnderTheTable_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Ticks>("types");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QStringList>("lines");
    const Ticks all{true, true, true};
    // Played: 1 in each event; to play: 2.5 singles matches of the men's
    // knock-out (Adams's final, and the semi-final of Clark and Dunn each
    // with a final after it) and 2 of the women's sheet: 4.5 goes to 4.
    QTest::newRow("players, all")
        << 1 << all << 0
        << QStringList{"",
                       "Total Matches Played for Singles, Doubles, Mixed,  =  3",
                       "Total Matches to Play for Singles, Doubles, Mixed,  = 4     (Excluding "
                       "Round Robin Finals)",
                       "",
                       "If the event is knockout the number of matches to play includes all",
                       "  matches including the final for all players in the event.",
                       "",
                       "Total Number of Players for Singles, Doubles, Mixed,  = 7"};
    // The men alone: 2.5 to play goes to 2.
    QTest::newRow("players, men")
        << 1 << all << 1
        << QStringList{"",
                       "Total Matches Played for Singles, Doubles, Mixed,  =  2",
                       "Total Matches to Play for Singles, Doubles, Mixed,  = 2     (Excluding "
                       "Round Robin Finals)",
                       "",
                       "If the event is knockout the number of matches to play includes all",
                       "  matches including the final for all players in the event.",
                       "",
                       "Total Number of Players for Singles, Doubles, Mixed,  = 4"};
    // With no type ticked the names of the types drop out of the sentences and all counts are 0,
    // but the lines remain.
    QTest::newRow("players, none ticked")
        << 1 << Ticks{} << 0
        << QStringList{"",
                       "Total Matches Played for  =  0",
                       "Total Matches to Play for  = 0     (Excluding Round Robin Finals)",
                       "",
                       "If the event is knockout the number of matches to play includes all",
                       "  matches including the final for all players in the event.",
                       "",
                       "Total Number of Players for  = 0"};
    // 7 matches on 3 courts.
    QTest::newRow("events") << 3 << all << 0
                            << QStringList{
                                   "", "Total Matches Played  = 3",
                                   "", "Total Matches to Play = 4",
                                   "", "Total Matches Played and to be Played Per Court = 2.33"};
    QTest::newRow("courts") << 0 << all << 0 << QStringList{};
}

void TestTimesReports::totalsUnderTheTable() {
    QFETCH(int, report);
    QFETCH(Ticks, types);
    QFETCH(int, sex);
    QFETCH(QStringList, lines);
    QCOMPARE(TimesReport::content(tables(), choice(report, types, sex)).closingLines, lines);
}

// The stored number of courts may be a number or a text, so the column is a variant; 0, an empty
// text and a word all give no figure.
void TestTimesReports::matchesPerCourt_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<QVariant>("courts");
    QTest::addColumn<QString>("line");
    QTest::newRow("20 on 10") << 20 << QVariant(10) << "2";
    QTest::newRow("10 on 3") << 10 << QVariant("3") << "3.33";
    QTest::newRow("37 on 8, a half to even") << 37 << QVariant(8) << "4.62";
    QTest::newRow("39 on 8, a half to even") << 39 << QVariant(8) << "4.88";
    // 0.025 has no exact binary form and is held slightly above the half, yet the figure goes to
    // the even 0.02 and not to 0.03.
    QTest::newRow("1 on 40, a true half") << 1 << QVariant(40) << "0.02";
    QTest::newRow("no courts") << 20 << QVariant(0) << "";
    QTest::newRow("empty") << 20 << QVariant(QString()) << "";
    QTest::newRow("not a number") << 20 << QVariant("ten") << "";
}

void TestTimesReports::matchesPerCourt() {
    QFETCH(int, matches);
    QFETCH(QVariant, courts);
    QFETCH(QString, line);
    QVERIFY(action(fx_->session, [&] {
        fx_->session.entryFees().set(Rows::Settings, EF::NumberOfCourts, courts);
    }));
    QCOMPARE(EventMatchesReport::perCourt(matches, fx_->session.settings().storedCourtCount()),
             line);
    // Without a number of courts the line is left out, the others stay.
    const QStringList lines = TimesReport::content(tables(), choice(3)).closingLines;
    // The report's figures are the fixture's, not those of the row: the row's courts only decide
    // whether the last line is there. lines[3] is the total to play in both cases.
    QCOMPARE(lines.size(), line.isEmpty() ? 5 : 6);
    QCOMPARE(lines[3], QStringLiteral("Total Matches to Play = 4"));
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; 2.75 is past the half and goes up to 3.
// The same holds at the second decimal: 4.625 gives 4.62.
void TestTimesReports::halfEvenRounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << 4.0;
    QTest::newRow("2.75") << 2.75 << 0 << 3.0;
    QTest::newRow("4.625") << 4.625 << 2 << 4.62;
    QTest::newRow("1 / 40") << 1.0 / 40 << 2 << 0.02;
    QTest::newRow("10 / 3") << 10.0 / 3 << 2 << 3.33;
}

void TestTimesReports::halfEvenRounding() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QCOMPARE(Rounding::halfEven(value, decimals), rounded);
}

// Times come out as two-digit hours and minutes of the 24-hour clock joined by a hyphen; seconds
// are dropped. A text that is no time gives an empty cell, like a free slot.
void TestTimesReports::matchTimes_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("afternoon") << "2:35:00 PM"
                               << "14-35";
    QTest::newRow("morning") << "9:05:00 AM"
                             << "09-05";
    QTest::newRow("24-hour") << "17:40"
                             << "17-40";
    QTest::newRow("free slot") << ""
                               << "";
    QTest::newRow("no time") << "later"
                             << "";
}

void TestTimesReports::matchTimes() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(MatchTimesReport::hoursMinutes(stored), shown);
}

// Draws made and played through the program's own steps: a knock-out of 6
// (two byes: five matches) and a round robin of two sheets. At every stage the report's
// count of matches to play is the one the sheets show.
void TestTimesReports::eventCountsEqualTheSheetsOwn() {
    TournamentFixture fx;
    Session& s = fx.session;
    defineEvents(fx, {{1, "Knockout", 0, 1}, {2, "Round Robin", 0, 0}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 6; ++n)
        people.push_back(entrant(n, QStringLiteral("Ko%1").arg(n), "Al", "A", 0, "Open", {1}));
    for (int n = 11; n <= 17; ++n)
        people.push_back(entrant(n, QStringLiteral("Rr%1").arg(n), "Al", "A", 0, "Open", {2}));
    addPlayers(s, people);
    // A fixed seed makes the draw the same in each run.
    fx.random.seed(3);
    QVERIFY(action(s, [&] {
        DrawMaking::makeDraw(s, fx.random, 1, {true, true, false}, {});
        // The seven entries go into one sheet of 4 and one of 3; the other six sheets stay empty.
        DrawMaking::makeDraw(s, fx.random, 2, {true, true, false}, {4, 3, 0, 0, 0, 0, 0, 0});
    }));
    // The first round's line step gives the size of the sheet: six entries need 8 lines, which lie
    // 8 apart on the grid of 64.
    const int lines = 64 / s.events().toInt(Rows::koBlockRow(1), EV::KoFirstRoundStep);
    const KoSheetGeometry sheet = layoutKoSheet(lines, {});
    // Compares two separate counts of the same tables. It reads them at each call, so it can be
    // run after every step. A failing QCOMPARE leaves only this lambda; the test is marked as
    // failed and goes on.
    auto check = [&] {
        const EventMatchesReport::Count ko = EventMatchesReport::knockout(s.events(), 1);
        QCOMPARE(ko.toPlay, koSheetStatus(s.events(), PlayerIndex(s.players()), 1, sheet).toPlay);
        const RrEventStatus rr = rrEventStatus(s.events(), PlayerIndex(s.players()), 2);
        int toPlay = 0;
        for (int sh = 1; sh <= 2; ++sh) {
            const EventMatchesReport::Count c =
                EventMatchesReport::roundRobinSheet(s.events(), 2, sh);
            QCOMPARE(c.toPlay, rr.sheets[static_cast<size_t>(sh - 1)].toPlay);
            toPlay += c.toPlay;
        }
        QCOMPARE(toPlay, rr.toPlay);
    };
    check();
    QCOMPARE(EventMatchesReport::knockout(s.events(), 1).played, 0);
    // The knock-out, a round at a time: every match whose two entries stand
    // and whose winner is not yet known, the upper entry winning.
    const int firstCode = s.events().toInt(Rows::koBlockRow(1), EV::KoSheetCode);
    int played = 0;
    // Starts with the boxes that take the winners of the first round and ends with the champion's.
    // The order matters: each commit puts a winner into the box that the next round reads as an
    // entry.
    for (int round = KoBracket::roundOf(firstCode) + 1; round <= KoBracket::ChampionRound;
         ++round) {
        const int code = KoBracket::codeOf(round);
        const int step = KoBracket::rowStep(code);
        for (int line = 0; line < 64; line += step) {
            const std::optional<KoBracket::Match> m =
                KoBracket::matchInto(KoBracket::boxIndex(code, line));
            // With a bye one entry is missing or the winner already stands, so such matches are
            // passed over.
            if (!m || KoBoxes::text(s.events(), 1, m->firstIndex()).isEmpty() ||
                KoBoxes::text(s.events(), 1, m->secondIndex()).isEmpty() ||
                !KoBoxes::text(s.events(), 1, m->winnerIndex()).isEmpty())
                continue;
            QVERIFY(action(s, [&] {
                KoResultCommit::commit(s, 1, *m, KoResultCommit::Winner::First, "6-1",
                                       QTime(11, 0));
            }));
            ++played;
            check();
        }
    }
    // Six players need five matches, as each match puts out one: two in the first round, two
    // semi-finals and the final.
    QCOMPARE(played, 5);
    QCOMPARE(EventMatchesReport::knockout(s.events(), 1).toPlay, 0);
    // The round robin: both scores of a match stored and its result
    // recorded, as the score entry does.
    for (const auto& match : {std::tuple{1, 1, 2}, {1, 3, 4}, {2, 2, 3}}) {
        // Plain names, not a structured binding: the lambda below captures them.
        const int sheetNo = std::get<0>(match), a = std::get<1>(match), b = std::get<2>(match);
        QVERIFY(action(s, [&] {
            // The score against position b goes into column b + 1: for 1 v 2, cell {1, 3} takes
            // the 6 and cell {2, 2} the 2. Both are stored before record() runs.
            RrScores::storeScore(s.events(), 2, sheetNo, {a, b + 1}, QStringLiteral("6"));
            RrScores::storeScore(s.events(), 2, sheetNo, {b, a + 1}, QStringLiteral("2"));
            RrResults::record(s, {2, sheetNo, a, b}, QTime(12, 0));
        }));
        check();
    }
    QCOMPARE(EventMatchesReport::roundRobinSheet(s.events(), 2, 1).played, 2);
}

// Gray withdraws from the women's round robin of three (Evans beat Fox)
// and forfeits her two matches: each forfeit stands in the sheet as a
// result (0 for Gray, 6 for her opponent) and so counts as a match played,
// for Gray and for each opponent, as every result does; nothing is left
// to play on the sheet.
void TestTimesReports::aForfeitCountsAsPlayed() {
    const Ticks singles{true, false, false};
    const TimesReport::Choice women = choice(1, singles, 2);
    QCOMPARE(TimesReport::content(tables(), women).rows,
             (std::vector<QStringList>{
                 {"Evans", "Bea", "1", "1"}, {"Fox", "Bea", "1", "1"}, {"Gray", "Bea", "0", "2"}}));
    QVERIFY(action(fx_->session, [&] {
        // Entry 3 of sheet 1 is Gray, and each opponent is given 6 games.
        RrEntryChanges::forfeit(fx_->session.events(), WomensSingles, 1, 3, 6);
    }));
    const ListContent after = TimesReport::content(tables(), women);
    // Three players with 2 played each make 6, and every match is counted for both of its players,
    // hence the 3 below.
    QCOMPARE(after.rows,
             (std::vector<QStringList>{
                 {"Evans", "Bea", "2", "0"}, {"Fox", "Bea", "2", "0"}, {"Gray", "Bea", "2", "0"}}));
    // Three matches of two singles players: 3 played, none to play.
    QCOMPARE(after.closingLines[1], QStringLiteral("Total Matches Played for Singles,  =  3"));
    QCOMPARE(after.closingLines[2],
             QStringLiteral("Total Matches to Play for Singles,  = 0     (Excluding Round Robin "
                            "Finals)"));
}

void TestTimesReports::pageOfTheReport() {
    QTemporaryDir dir;
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString logoPath = dir.filePath(QStringLiteral("logo.bmp"));
    QVERIFY(logo.save(logoPath));
    QVERIFY(action(fx_->session, [&] {
        fx_->session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Lakeside TC"));
    }));
    TimesReport::Choice c = choice(3, {false, true, false});
    c.print = {true, 5, 2};
    ReportPrint frame;
    const PageDocument doc = TimesReport::print(frame, tables(), c, logoPath);
    QCOMPARE(doc.pageCount(), 1);
    const PageText* club = doc.find(QStringLiteral("Lakeside TC"));
    QVERIFY(club);
    QCOMPARE(club->font.points, 12.0);
    QVERIFY(club->font.bold && club->font.underline);
    const PageText* title = doc.find(
        QStringLiteral("Matches Played (P) & To Be Played (TBP), Doubles,   (Men and Women)"));
    QVERIFY(title);
    QVERIFY(title->font.bold);
    QVERIFY(title->cm.top() > club->cm.bottom());
    // The table in 12 points, from the left margin of 0.5 cm.
    const PageText* event = doc.find(QStringLiteral("Mens Doubles"));
    QVERIFY(event);
    QCOMPARE(event->font.points, 12.0);
    const PageText* head = doc.find(QStringLiteral("Event\r\nNo"));
    QVERIFY(head);
    QVERIFY(qAbs(head->cm.left() - 0.5) < 0.2);
    // One doubles match played, none to play, 3 courts: 1 / 3 = 0.33.
    QVERIFY(doc.find(QStringLiteral("Total Matches Played and to be Played Per Court = 0.33")));
    // The two logos: at the left margin and 100 twips left of the right
    // margin less the left one.
    const Page& page = doc.page(0);
    QCOMPARE(page.pictures.size(), size_t(2));
    // The paper's width less a margin of 0.5 cm on either side; the 100 twips below are about 0.18
    // cm.
    const qreal usable = doc.paperCm.width() - 1.0;
    QVERIFY(qAbs(page.pictures[0].cm.left() - 0.5) < 1e-6);
    QVERIFY(qAbs(page.pictures[1].cm.left() - (usable - 0.5 - ReportPage::cmOfTwips(100))) < 1e-6);
    // The heads row and the event's row shaded (row 2 not): 11 cells each.
    int shaded = 0;
    for (const PageBox& b : page.boxes)
        shaded += b.fill == ReportPage::Shading;
    QCOMPARE(shaded, 22);
    QVERIFY(!page.lines.empty());
}

void TestTimesReports::noMatchTypeTickedGivesAnEmptyDocument() {
    ReportPrint frame;
    // For report 1 content() still gives closing lines with zeros, but print() makes no page of
    // them. Reports 1 and 3 are the ones whose types the user can untick.
    for (int report : {1, 3})
        QVERIFY(TimesReport::print(frame, tables(), choice(report, {}), QString()).isEmpty());
}

void TestTimesReports::noPlayersStillGivesHeadingsAndEmptyTables() {
    // No players, one event without a draw and one court; tables() cannot serve here because it
    // reads fx_.
    TournamentFixture fx;
    defineEvents(fx, {{1, "Mens Singles", 0, 1}});
    layOutCourts(fx.session, {{{1}}});
    const TimesReport::Tables t{fx.session.players(), fx.session.entryFees(), fx.session.events(),
                                fx.eventCount};
    ReportPrint frame;
    for (int report = 0; report < TimesChoices::ReportCount; ++report) {
        const PageDocument doc = TimesReport::print(frame, t, choice(report), QString());
        QVERIFY(!doc.isEmpty());
        QVERIFY(doc.find(TimesReport::title(choice(report))));
        const ListContent list = TimesReport::content(t, choice(report));
        // One row for the one court and one for the one event; the three reports that list players
        // have none.
        QCOMPARE(list.rows.size(), size_t(report == 0 || report == 3 ? 1 : 0));
    }
}

void TestTimesReports::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of each of the five reports: the club, the title and the column headings
// ("Court" of the courts now and next) stand clear of it.
void TestTimesReports::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    const QString logo = LogoFixtures::writeLogo(dir.path(), pixels);
    QVERIFY(!logo.isEmpty());
    QVERIFY(action(fx_->session, [&] {
        fx_->session.entryFees().set(Rows::Settings, EF::ClubName, QStringLiteral("Lakeside TC"));
    }));
    for (int report = 0; report < TimesChoices::ReportCount; ++report) {
        ReportPrint frame;
        const PageDocument doc = TimesReport::print(frame, tables(), choice(report), logo);
        QVERIFY(!doc.isEmpty());
        QCOMPARE(doc.page(0).pictures.size(), size_t(2));
        // Each message of logoFaults() goes into the output, so a failing size shows all that is
        // wrong at once.
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(doc.find(QStringLiteral("Lakeside TC")));
    }
}

void TestTimesReports::everyPlayerFieldReadIsOneTheWindowFollows_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("sex");
    // Five reports with two choices of sex give ten rows. The enumerators are turned into int so
    // that the list has one plain type.
    for (int report = 0; report < TimesChoices::ReportCount; ++report)
        for (int sex : {int{TimesChoices::AllPlayers}, int{TimesChoices::WomenOnly}})
            QTest::addRow("report %d, sex %d", report, sex) << report << sex;
}

// The times window builds its report again only when a field of
// PlayerFields changed: every field of a player a report reads is one.
void TestTimesReports::everyPlayerFieldReadIsOneTheWindowFollows() {
    QFETCH(int, report);
    QFETCH(int, sex);
    const Table& players = fx_->session.players();
    std::set<int> read;
    // Called for each read of a table; the address tells the players' table from the others. The
    // set keeps a field once however often it is read.
    const Table::ReadWatch watch = [&](const Table& table, int field) {
        if (&table == &players)
            read.insert(field);
    };
    // The watch belongs to Table as a whole, not to one table, and points to the local function
    // object. It is cleared before the first check, because a failing check returns at once and
    // would leave the pointer behind.
    Table::watchReads(&watch);
    const ListContent list =
        TimesReport::content(tables(), choice(report, {true, true, true}, sex));
    Table::watchReads(nullptr);
    QVERIFY(!list.rows.empty());
    // The events' counts read the draws alone.
    QCOMPARE(read.empty(), report == TimesChoices::EventMatches);
    // PlayerFields may hold more than a report reads; a field read but missing there fails the
    // test and is named in the message.
    for (int field : read)
        QVERIFY2(std::find(TimesReport::PlayerFields.begin(), TimesReport::PlayerFields.end(),
                           field) != TimesReport::PlayerFields.end(),
                 qPrintable(QStringLiteral("field %1 is read but not followed").arg(field)));
}

QTEST_GUILESS_MAIN(TestTimesReports)
#include "tst_timesreports.moc"
