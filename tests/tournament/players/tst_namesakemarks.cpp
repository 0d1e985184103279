#include "platform/PageTable.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/CourtClearing.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/Namesakes.h"
#include "tournament/reports/DayEndPrint.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/FinishedReport.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/reports/TimesReport.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SchedulePlayerList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QRegularExpression>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// One rule tells namesakes apart: a player whose name another player of the
// tournament shares carries the mark of the search lists, "(Riverside)", or
// "(No. 3)" where the club does not tell them apart, wherever the name is
// shown or printed, even where the other stands nowhere near. The tournament
// has two John Smiths of two clubs and two Anna Lees of one; each place
// below shows one of them alone, or both in one match, with its mark. With
// the second of each renamed, nobody is marked.
class TestNamesakeMarks : public QObject {
    Q_OBJECT
private slots:
    void marksAmongThePlayersOfTheTournament();
    void namesShownAndPrinted_data();
    void namesShownAndPrinted();
    void courtRowOutOfStepWithItsDraw();
    void marksFollowEveryChangeOfTheNames();
};

namespace {

enum class Place {
    CourtBoardNowAfterAResult,
    CourtBoardNext,
    BothInOneKnockoutMatch,
    BothInOneRoundRobinMatch,
    IdleList,
    FeesList,
    PlayersInEventsEntered,
    ScheduleAllPlayers,
    FinishedReport,
    PlayersCheckedIn,
    CourtsNowAndNext,
    TimesCourtsReport,
    ClearingCourtList,
    KnockoutSheet,
    RoundRobinSheet,
    KnockoutCard,
    RoundRobinCard,
    PartnerList,
};

constexpr int OpenSingles = 1;   // knock-out of 4: Anderson, Smith (2), Davies, Smith (1)
constexpr int LadiesSingles = 2; // round robin: Lee (3), Sarah Smith, Kate Brown
constexpr int Veterans = 3;      // knock-out of 2: Smith (2) v Smith (1)
constexpr int OpenDoubles = 4;   // Davies and Smith (1), no partners yet
constexpr int LadiesPlate = 5;   // round robin: Lee (3), Lee (4), Sarah Smith
constexpr int Plate = 6;         // knock-out of 2: Smith (1) v Davies
const QTime Now(11, 0);

// Players 1 and 2 are John Smith of Riverside and of Hillcrest, 3 and 4
// Anna Lee, both of Riverside.
void fillTournament(TournamentFixture& fx) {
    defineEvents(fx, {{OpenSingles, "Open Singles", 0, 1},
                      {LadiesSingles, "Ladies Singles", 1, 0},
                      {Veterans, "Veterans", 0, 1},
                      {OpenDoubles, "Open Doubles", 2, 1},
                      {LadiesPlate, "Ladies Plate", 1, 0},
                      {Plate, "Plate", 0, 1}});
    Session& s = fx.session;
    auto more = [](const char* club, std::vector<int> entries) {
        std::vector<std::pair<int, QVariant>> fields{{PD::ClubBelongsTo, QString::fromLatin1(club)},
                                                     {PD::FeesOwing, 0}};
        for (size_t k = 0; k < entries.size(); ++k)
            fields.push_back({Rows::enteredEventField(int(k) + 1), entries[k]});
        return fields;
    };
    addPlayers(s,
               {{"Smith", "John", "", 0, 1,
                 more("Riverside", {OpenSingles, Veterans, OpenDoubles, Plate})},
                {"Smith", "John", "", 0, 2, more("Hillcrest", {OpenSingles, Veterans})},
                {"Lee", "Anna", "", 1, 3, more("Riverside", {LadiesSingles, LadiesPlate})},
                {"Lee", "Anna", "", 1, 4, more("Riverside", {LadiesPlate})},
                {"Davies", "Mark", "", 0, 5, more("Riverside", {OpenSingles, OpenDoubles, Plate})},
                {"Anderson", "Tom", "", 0, 6, more("Hillcrest", {OpenSingles})},
                {"Smith", "Sarah", "", 1, 7, more("Hillcrest", {LadiesSingles, LadiesPlate})},
                {"Brown", "Kate", "", 1, 8, more("Hillcrest", {LadiesSingles})}});
    s.players().set(rowOfPlayer(s, 4), PD::FeesOwing, 20);
    Table& events = s.events();
    makeKoDraw(events, OpenSingles, 4, 0, 4);
    putKoBox(events, OpenSingles, 4, 0, {"Tom  Anderson", 6});
    putKoBox(events, OpenSingles, 4, 16, {"John  Smith", 2});
    putKoBox(events, OpenSingles, 4, 32, {"Mark  Davies", 5});
    putKoBox(events, OpenSingles, 4, 48, {"John  Smith", 1});
    makeKoDraw(events, Veterans, 2, 0, 2);
    putKoBox(events, Veterans, 2, 0, {"John  Smith", 2});
    putKoBox(events, Veterans, 2, 32, {"John  Smith", 1});
    makeKoDraw(events, Plate, 2, 0, 2);
    putKoBox(events, Plate, 2, 0, {"John  Smith", 1});
    putKoBox(events, Plate, 2, 32, {"Mark  Davies", 5});
    makeRrSheet(events, LadiesSingles, 1, 3, 0);
    putRrEntry(events, LadiesSingles, 1, 1, {"Anna  Lee", 3});
    putRrEntry(events, LadiesSingles, 1, 2, {"Sarah  Smith", 7});
    putRrEntry(events, LadiesSingles, 1, 3, {"Kate  Brown", 8});
    makeRrSheet(events, LadiesPlate, 1, 3, 0);
    putRrEntry(events, LadiesPlate, 1, 1, {"Anna  Lee", 3});
    putRrEntry(events, LadiesPlate, 1, 2, {"Anna  Lee", 4});
    putRrEntry(events, LadiesPlate, 1, 3, {"Sarah  Smith", 7});
    layOutCourts(s, {{{1}, {2}, {3}}});
}

KoBracket::Match firstRoundMatch(int line) {
    return *KoBracket::matchInto(KoBracket::boxIndex(2, line));
}

// A step of a place's set-up that must succeed.
void must(bool done, const char* what) {
    if (!done)
        QTest::qFail(what, __FILE__, __LINE__);
}

void callKnockout(Session& s, int event, const KoBracket::Match& m, CourtCalls::Slot slot,
                  int court) {
    QVERIFY(action(s, [&] { CourtCalls::commit(s, {event, m, slot, court}, Now); }));
}

// The match of a ladies' sheet of three between two positions, as the
// order of play names it.
RrCalls::RrMatch ladiesMatch(int event, int a, int b) {
    const RrMatchOrder::Match m = RrMatchOrder::match(3, RrMatchOrder::matchNumber(3, a, b));
    return {event, 1, m.first, m.second};
}

// Davies v John Smith of Riverside called next to court 1.
void callDaviesNext(Session& s) {
    callKnockout(s, OpenSingles, firstRoundMatch(32), CourtCalls::Slot::Next, 1);
}

CourtStatus courtStatus(Session& s, int court) {
    const Table& ef = s.entryFees();
    return CourtStatus::ofRow(ef, Rows::courtRow(ef, court),
                              CalledPlayers::courtNamesakes(s.players(), s.events(), ef));
}

CourtNamesakes courtNames(Session& s) {
    return CalledPlayers::courtNamesakes(s.players(), s.events(), s.entryFees());
}

// The texts of the rows of a list whose first cell is a surname.
QStringList givenNamesOf(const ListContent& list, const QString& surname, int column = 1) {
    QStringList out;
    for (const QStringList& row : list.rows)
        if (!row.isEmpty() && row[0] == surname)
            out << row[column];
    return out;
}

// Makes the place show what the test reads.
void setUp(TournamentFixture& fx, Place place) {
    Session& s = fx.session;
    Table& players = s.players();
    switch (place) {
    case Place::CourtBoardNowAfterAResult:
        // Anderson v John Smith of Hillcrest on court 1, Davies v John Smith
        // of Riverside next; Anderson wins and the next match moves up.
        callKnockout(s, OpenSingles, firstRoundMatch(0), CourtCalls::Slot::Now, 1);
        callDaviesNext(s);
        must(action(s,
                    [&] {
                        KoResultCommit::commit(s, OpenSingles, firstRoundMatch(0),
                                               KoResultCommit::Winner::First, "6-3 6-4", Now);
                    }),
             "the result");
        break;
    case Place::CourtBoardNext:
    case Place::CourtsNowAndNext:
    case Place::TimesCourtsReport:
    case Place::ClearingCourtList:
        callDaviesNext(s);
        break;
    case Place::BothInOneKnockoutMatch:
        callKnockout(s, Veterans, *KoBracket::matchInto(0), CourtCalls::Slot::Now, 2);
        break;
    case Place::BothInOneRoundRobinMatch:
        must(action(s,
                    [&] {
                        RrCalls::commit(
                            s, {ladiesMatch(LadiesPlate, 1, 2), CourtCalls::Slot::Next, 3}, Now);
                    }),
             "the call");
        break;
    case Place::IdleList:
        // John Smith of Riverside alone checked in and free.
        players.set(rowOfPlayer(s, 1), PD::CheckedIn, 1);
        break;
    case Place::ScheduleAllPlayers:
        // John Smith of Riverside alone scheduled, against Davies.
        must(action(s,
                    [&] {
                        s.schedule().set(Rows::schAutoRow(1), SC::DayAndTime,
                                         QStringLiteral("Day 1 09:00 AM"));
                        s.schedule().set(Rows::schAutoRow(1), Rows::schCourtField(1),
                                         MatchCodes::text(MatchCodes::knockout(OpenSingles, 2, 2)));
                        s.schedule().set(Rows::schAutoRow(1), Rows::schPlayersField(1),
                                         MatchCodes::playersText({{5, 0}, {1, 0}}));
                    }),
             "the schedule");
        break;
    case Place::PlayersCheckedIn:
        // The first Anna Lee alone checked in.
        players.set(rowOfPlayer(s, 3), PD::CheckedIn, 1);
        break;
    default:
        // The fees list: only the second Anna Lee owes.
        break;
    }
}

// The names the place shows, in its order.
QStringList shownNames(TournamentFixture& fx, Place place) {
    Session& s = fx.session;
    Table& players = s.players();
    const Table& events = s.events();
    const Table& ef = s.entryFees();
    QStringList out;
    switch (place) {
    case Place::CourtBoardNowAfterAResult: {
        const CourtStatus after = courtStatus(s, 1);
        out << after.onPlayers << after.onPlayersTip << after.nextPlayers;
        break;
    }
    case Place::CourtBoardNext:
        out << courtStatus(s, 1).nextPlayers << courtStatus(s, 1).nextPlayersTip;
        break;
    case Place::BothInOneKnockoutMatch:
        out << courtStatus(s, 2).onPlayers;
        break;
    case Place::BothInOneRoundRobinMatch:
        out << courtStatus(s, 3).nextPlayers;
        break;
    case Place::IdleList: {
        EventFilters::Categories men{};
        men[0] = true;
        for (const PlayerFinderRules::Row& r :
             PlayerFinderRules::listedPlayers(players, ef, men, Now))
            out << r.surname + QStringLiteral(", ") + Namesakes::withMark(r.given, r.mark);
        break;
    }
    case Place::FeesList:
        out << givenNamesOf(FeesList::build(players, false), QStringLiteral("Lee"));
        break;
    case Place::PlayersInEventsEntered:
        out << givenNamesOf(
            PlayerEntryLists::playersEntries(players, ef, fx.eventCount, SexChoice::Women),
            QStringLiteral("Lee"));
        break;
    case Place::ScheduleAllPlayers: {
        SchedulePrint::Request r;
        r.kind = SchedulePrint::AllPlayers;
        r.rows = 2;
        r.courts = 1;
        const PageTable table = SchedulePlayerList::table(s.schedule(), players, r);
        for (int row = 2; row <= table.rowCount(); ++row)
            out << table.text(row, 1);
        break;
    }
    case Place::FinishedReport:
        out << givenNamesOf(FinishedReport::build(players, TimesChoices::WomenOnly),
                            QStringLiteral("Lee"));
        break;
    case Place::PlayersCheckedIn: {
        const PageDocument doc = DayEndPrint::checkedInList(players, QStringLiteral("Club"), {});
        for (const PageText* t : doc.textsInReadingOrder(0))
            if (t->text.startsWith(QStringLiteral("Lee")))
                out << t->text;
        break;
    }
    case Place::CourtsNowAndNext: {
        const PageDocument doc =
            DayEndPrint::courtsTable(ef, courtNames(s), QStringLiteral("Club"), {});
        for (const PageText* t : doc.textsInReadingOrder(0))
            if (t->text.contains(QStringLiteral("Smith")))
                out << t->text;
        break;
    }
    case Place::TimesCourtsReport: {
        const ListContent list =
            TimesReport::content({players, ef, events, fx.eventCount}, TimesReport::Choice{});
        for (const QStringList& row : list.rows)
            if (row.size() > 4 && row[4].contains(QStringLiteral("Smith")))
                out << row[4];
        break;
    }
    case Place::ClearingCourtList:
        for (const CourtClearing::Item& item : CourtClearing::items(ef, courtNames(s)))
            out << item.nextPlayers;
        break;
    case Place::KnockoutSheet: {
        const KoSheetGeometry g = layoutKoSheet(2, labelMetricsOf());
        const KoSheetContent c = fillKoSheet(events, ef, Plate, g, NamesakeMarks(players));
        for (int line : {0, 32})
            out << c.boxes[size_t(g.boxPosition(KoBracket::boxIndex(2, line)))].text;
        break;
    }
    case Place::RoundRobinSheet: {
        const RrEventContent c = fillRrSheets(events, ef, LadiesSingles, NamesakeMarks(players));
        for (int p = 0; p < 3; ++p)
            out << c.sheets[0].names[size_t(p)];
        break;
    }
    case Place::KnockoutCard: {
        MatchCard::Printing printing;
        printing.courtItem = CourtCalls::courtItem(3);
        printing.namesakes = NamesakeMarks(players);
        const CourtCalls::KoCall call{Plate, *KoBracket::matchInto(0), CourtCalls::Slot::Next, 3};
        for (const MatchCard::Box& b : MatchCard::koBracket(events, call, printing.namesakes))
            if (b.text.contains(QStringLiteral("Smith")))
                out << b.text;
        const PageDocument card = MatchCard::knockout(events, ef, call, printing);
        for (const PageText* t : card.textsInReadingOrder(0))
            if (t->text.startsWith(QStringLiteral("Match >>")))
                out << t->text;
        break;
    }
    case Place::RoundRobinCard: {
        MatchCard::Printing printing;
        printing.courtItem = CourtCalls::courtItem(3);
        printing.namesakes = NamesakeMarks(players);
        const PageDocument card = MatchCard::roundRobin(
            events, ef, players, {ladiesMatch(LadiesSingles, 1, 2), CourtCalls::Slot::Next, 3},
            printing);
        for (const PageText* t : card.textsInReadingOrder(0))
            if (t->text.startsWith(QStringLiteral("Match >>")))
                out << t->text;
        break;
    }
    case Place::PartnerList:
        for (const LateChanges::Item& item : LateChanges::koPartnerCandidates(
                 players, events, OpenDoubles, EventCategories::MensDoubles, 0))
            out << item.text;
        break;
    }
    return out;
}

} // namespace

void TestNamesakeMarks::marksAmongThePlayersOfTheTournament() {
    TournamentFixture fx;
    fillTournament(fx);
    const Table& players = fx.session.players();
    const NamesakeMarks all(players);
    QCOMPARE(all.markOf(1), QStringLiteral("(Riverside)"));
    QCOMPARE(all.markOf(2), QStringLiteral("(Hillcrest)"));
    // Of one club, the numbers tell them apart.
    QCOMPARE(all.markOf(3), QStringLiteral("(No. 3)"));
    QCOMPARE(all.markOf(4), QStringLiteral("(No. 4)"));
    QCOMPARE(all.markOf(5), QString());
    QCOMPARE(all.markOf(99), QString());
    QCOMPARE(all.withMark(QStringLiteral("John  Smith"), 2),
             QStringLiteral("John  Smith (Hillcrest)"));
    QCOMPARE(all.withMark(QString(), 2), QString());
    QCOMPARE(all.withMark(QStringLiteral("Mark  Davies"), 5), QStringLiteral("Mark  Davies"));
    QCOMPARE(all.cellWithMark(QString(), 3), QStringLiteral("(No. 3)"));
    QCOMPARE(all.cellWithMark(QStringLiteral("Anna"), 3), QStringLiteral("Anna (No. 3)"));
    QCOMPARE(NamesakeMarks().markOf(1), QString());
}

void TestNamesakeMarks::namesShownAndPrinted_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("shown");
    const QString daviesSmith = QStringLiteral("Mark  Davies\nJohn  Smith (Riverside)");
    QTest::newRow("court board now, after a result")
        << Place::CourtBoardNowAfterAResult
        << QStringList{daviesSmith,
                       "Mark  Davies    V  John  Smith (Riverside)   Started 11:00:00 AM",
                       QString()};
    QTest::newRow("court board next")
        << Place::CourtBoardNext
        << QStringList{daviesSmith, "Mark  Davies    V  John  Smith (Riverside)  "};
    QTest::newRow("both namesakes in one knock-out match")
        << Place::BothInOneKnockoutMatch
        << QStringList{"John  Smith (Hillcrest)\nJohn  Smith (Riverside)"};
    QTest::newRow("both namesakes in one round-robin match")
        << Place::BothInOneRoundRobinMatch << QStringList{"Anna  Lee (No. 3)\nAnna  Lee (No. 4)"};
    QTest::newRow("idle players list") << Place::IdleList << QStringList{"Smith, John (Riverside)"};
    QTest::newRow("fees list") << Place::FeesList << QStringList{"Anna (No. 4)"};
    QTest::newRow("Players in Events Entered")
        << Place::PlayersInEventsEntered << QStringList{"Anna (No. 3)", "Anna (No. 4)"};
    QTest::newRow("schedule's All Players")
        << Place::ScheduleAllPlayers << QStringList{"Davies  Mark", "Smith  John (Riverside)"};
    QTest::newRow("Players Finished (F) or Not (N)")
        << Place::FinishedReport << QStringList{"Anna (No. 3)", "Anna (No. 4)"};
    QTest::newRow("Players Checked In")
        << Place::PlayersCheckedIn << QStringList{"Lee   Anna (No. 3)"};
    QTest::newRow("Courts Now and Next")
        << Place::CourtsNowAndNext << QStringList{"Mark  Davies v John  Smith (Riverside)"};
    QTest::newRow("times window's courts report")
        << Place::TimesCourtsReport << QStringList{"Mark  Davies v John  Smith (Riverside)"};
    QTest::newRow("clearing panel's court list")
        << Place::ClearingCourtList << QStringList{"Mark  Davies  \r\nJohn  Smith (Riverside)  "};
    QTest::newRow("knock-out sheet")
        << Place::KnockoutSheet << QStringList{"John  Smith (Riverside)", "Mark  Davies"};
    QTest::newRow("round-robin sheet")
        << Place::RoundRobinSheet
        << QStringList{"Anna  Lee (No. 3)", "Sarah  Smith", "Kate  Brown"};
    QTest::newRow("knock-out match card")
        << Place::KnockoutCard
        << QStringList{"John  Smith (Riverside)",
                       "Match >>  John  Smith (Riverside)     V     Mark  Davies"};
    QTest::newRow("round-robin match card")
        << Place::RoundRobinCard
        << QStringList{"Match >>  Anna  Lee (No. 3)     V     Sarah  Smith"};
    QTest::newRow("partner list") << Place::PartnerList
                                  << QStringList{"Mark  Davies", "John  Smith (Riverside)"};
}

void TestNamesakeMarks::namesShownAndPrinted() {
    QFETCH(Place, place);
    QFETCH(QStringList, shown);
    TournamentFixture fx;
    fillTournament(fx);
    setUp(fx, place);
    QCOMPARE(shownNames(fx, place), shown);
    // The stored names stay as they were.
    Session& s = fx.session;
    QCOMPARE(
        s.events().text(Rows::koLineRow(OpenSingles, 48), Rows::koGroupBase(4) + EV::KoEntryName),
        QStringLiteral("John  Smith"));
    QCOMPARE(s.players().text(rowOfPlayer(s, 3), PD::PlayersChristianName), QStringLiteral("Anna"));
    // The second John Smith and the second Anna Lee renamed: nobody shares a
    // name, and the same place marks nobody.
    s.players().set(rowOfPlayer(s, 2), PD::PlayersChristianName, "Jon");
    s.players().set(rowOfPlayer(s, 4), PD::PlayersChristianName, "Anne");
    const QStringList plain = shownNames(fx, place);
    QCOMPARE(plain.size(), shown.size());
    static const QRegularExpression mark(QStringLiteral("\\((Riverside|Hillcrest|No\\. \\d+)\\)"));
    for (const QString& text : plain)
        QVERIFY2(!text.contains(mark), qPrintable(text));
}

// A court row whose match the draw no longer shows called there names its
// players by those called to the court under each name; a name two called
// players share is left without a mark rather than given the wrong one.
void TestNamesakeMarks::courtRowOutOfStepWithItsDraw() {
    TournamentFixture fx;
    fillTournament(fx);
    Session& s = fx.session;
    putOnCourt(s, 2, {OpenSingles, "Mark  Davies", QString(), "John  Smith"});
    setPlayerStatus(s, 5, "101002");
    setPlayerStatus(s, 1, "101002");
    QCOMPARE(courtStatus(s, 2).onPlayers, QStringLiteral("Mark  Davies\nJohn  Smith (Riverside)"));
    setPlayerStatus(s, 2, "101002");
    QCOMPARE(courtStatus(s, 2).onPlayers, QStringLiteral("Mark  Davies\nJohn  Smith"));
}

// The marks are worked out again whenever a name, a club or a number has
// changed since they were last worked out, whatever way it was written, in
// whichever tournament; and not lost by a change of anything else.
void TestNamesakeMarks::marksFollowEveryChangeOfTheNames() {
    TournamentFixture fx;
    fillTournament(fx);
    Session& s = fx.session;
    Table& players = s.players();
    auto marks = [&](const Table& table) {
        const NamesakeMarks m(table);
        return QStringList{m.markOf(1), m.markOf(2), m.markOf(3), m.markOf(4), m.markOf(5)};
    };
    QCOMPARE(marks(players), (QStringList{"(Riverside)", "(Hillcrest)", "(No. 3)", "(No. 4)", ""}));
    // Anything but a name, club or number: the marks stand.
    QVERIFY(action(s, [&] { players.set(rowOfPlayer(s, 1), PD::CheckedIn, 1); }));
    QCOMPARE(marks(players), (QStringList{"(Riverside)", "(Hillcrest)", "(No. 3)", "(No. 4)", ""}));
    // A club changed: the Lees are told apart by their clubs.
    QVERIFY(action(s, [&] {
        players.set(rowOfPlayer(s, 4), PD::ClubBelongsTo, QStringLiteral("Hillcrest"));
    }));
    QCOMPARE(marks(players),
             (QStringList{"(Riverside)", "(Hillcrest)", "(Riverside)", "(Hillcrest)", ""}));
    // A given name changed: the Smiths share no name any more.
    QVERIFY(action(s, [&] {
        players.set(rowOfPlayer(s, 2), PD::PlayersChristianName, QStringLiteral("Jon"));
    }));
    QCOMPARE(marks(players), (QStringList{"", "", "(Riverside)", "(Hillcrest)", ""}));
    // A name written in every row at once: all five share it.
    QVERIFY(action(s, [&] {
        players.setEveryRow({{PD::PlayersSurnameName, QStringLiteral("Lee")},
                             {PD::PlayersChristianName, QStringLiteral("Anna")}});
    }));
    QCOMPARE(marks(players), (QStringList{"(No. 1)", "(No. 2)", "(No. 3)", "(No. 4)", "(No. 5)"}));
    // An action undone reads the players again, as the file holds them.
    QVERIFY(!action(s, [&] {
        players.set(rowOfPlayer(s, 1), PD::PlayersSurnameName, QStringLiteral("Davies"));
        throw std::runtime_error("undone");
    }));
    QCOMPARE(marks(players), (QStringList{"(No. 1)", "(No. 2)", "(No. 3)", "(No. 4)", "(No. 5)"}));
    // A player removed leaves the name to fewer.
    QVERIFY(action(s, [&] { players.removeRow(rowOfPlayer(s, 5)); }));
    QCOMPARE(marks(players).mid(0, 5),
             (QStringList{"(No. 1)", "(No. 2)", "(No. 3)", "(No. 4)", ""}));
    // Another tournament's players have marks of their own, and this one's
    // stand beside them.
    TournamentFixture other;
    fillTournament(other);
    QCOMPARE(marks(other.session.players()),
             (QStringList{"(Riverside)", "(Hillcrest)", "(No. 3)", "(No. 4)", ""}));
    QCOMPARE(marks(players), (QStringList{"(No. 1)", "(No. 2)", "(No. 3)", "(No. 4)", ""}));
}

QTEST_MAIN(TestNamesakeMarks)
#include "tst_namesakemarks.moc"
