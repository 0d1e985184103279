#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/draws/DrawNamesakes.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/LateChanges.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/KoMatch.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Two players of one name, John Smith of Riverside and John Smith of
// Hilltop, side by side in each place that shows names: the sheets of a
// draw, the courts, a match card, the fees list, a list to choose a partner
// from. Each place shows the mark the search lists use; with the second
// renamed, nobody is marked.
class TestNamesakeMarks : public QObject {
    Q_OBJECT
private slots:
    void marksAmongThePlayersOfAPlace();
    void namesakesSideBySide_data();
    void namesakesSideBySide();
};

namespace {

enum class Place {
    KnockoutSheet,
    RoundRobinSheet,
    CourtBoxes,
    KnockoutCard,
    RoundRobinCard,
    Fees,
    PartnerList
};

constexpr int KnockoutEvent = 1;
constexpr int RoundRobinEvent = 2;
constexpr int DoublesEvent = 3;

// Players 1 and 2 are the namesakes, 3 and 4 others.
void fillTournament(TournamentFixture& fx) {
    defineEvents(fx, {{KnockoutEvent, "Open Singles", 0, 1},
                      {RoundRobinEvent, "Round Robin", 0, 0},
                      {DoublesEvent, "Open Doubles", 2, 1}});
    Session& s = fx.session;
    auto owing = [](const char* club) {
        return std::vector<std::pair<int, QVariant>>{{PD::ClubBelongsTo, QString::fromLatin1(club)},
                                                     {PD::FeesOwing, 10}};
    };
    addPlayers(s, {{"Smith", "John", "", 0, 1, owing("Riverside")},
                   {"Smith", "John", "", 0, 2, owing("Hilltop")},
                   {"Lewis", "Ann", "", 0, 3, owing("Riverside")},
                   {"Smith", "Sarah", "", 0, 4, owing("Hilltop")}});
    Table& players = s.players();
    for (int n = 1; n <= 3; ++n)
        players.set(rowOfPlayer(s, n), PD::EnteredEvent1, DoublesEvent);
    Table& events = s.events();
    makeKoDraw(events, KnockoutEvent, 4, 0, 3);
    putKoBox(events, KnockoutEvent, 4, 0, {"John  Smith", 1});
    putKoBox(events, KnockoutEvent, 4, 16, {"John  Smith", 2});
    putKoBox(events, KnockoutEvent, 4, 32, {"Ann  Lewis", 3});
    makeRrSheet(events, RoundRobinEvent, 1, 3, 0);
    putRrEntry(events, RoundRobinEvent, 1, 1, {"John  Smith", 1});
    putRrEntry(events, RoundRobinEvent, 1, 2, {"John  Smith", 2});
    putRrEntry(events, RoundRobinEvent, 1, 3, {"Ann  Lewis", 3});
    // Court 1: John Smith of Riverside playing Ann Lewis; court 2: John
    // Smith of Hilltop called next against Sarah Smith.
    layOutCourts(s, {{{1}, {2}}});
    putOnCourt(s, 1, {KnockoutEvent, "John  Smith", QString(), "Ann  Lewis"});
    callNext(s, 2, {RoundRobinEvent, "John  Smith", QString(), "Sarah  Smith"});
    setPlayerStatus(s, 1, "101001");
    setPlayerStatus(s, 3, "101001");
    setPlayerStatus(s, 2, "002002");
    setPlayerStatus(s, 4, "002002");
}

// The names a place shows, in its order.
QStringList shownNames(TournamentFixture& fx, Place place) {
    Session& s = fx.session;
    const Table& players = s.players();
    const Table& events = s.events();
    const Table& ef = s.entryFees();
    QStringList out;
    switch (place) {
    case Place::KnockoutSheet: {
        const KoSheetGeometry g = layoutKoSheet(4, labelMetricsOf());
        const KoSheetContent c = fillKoSheet(events, ef, KnockoutEvent, g,
                                             DrawNamesakes::of(players, events, ef, KnockoutEvent));
        for (int line : {0, 16, 32})
            out << c.boxes[size_t(g.boxPosition(KoBracket::boxIndex(4, line)))].text;
        break;
    }
    case Place::RoundRobinSheet: {
        const RrEventContent c = fillRrSheets(
            events, ef, RoundRobinEvent, DrawNamesakes::of(players, events, ef, RoundRobinEvent));
        for (int p = 0; p < 3; ++p)
            out << c.sheets[0].names[size_t(p)];
        break;
    }
    case Place::CourtBoxes: {
        const CourtNamesakes names(players);
        out << CourtStatus::ofRow(ef, Rows::courtRow(ef, 1), names).onPlayers
            << CourtStatus::ofRow(ef, Rows::courtRow(ef, 2), names).nextPlayers;
        break;
    }
    case Place::KnockoutCard: {
        MatchCard::Printing printing;
        printing.courtItem = CourtCalls::courtItem(3);
        printing.namesakes = DrawNamesakes::of(players, events, ef, KnockoutEvent);
        const CourtCalls::KoCall call{KnockoutEvent, *KoMatches::feeding(KoBracket::boxIndex(2, 0)),
                                      CourtCalls::Slot::Next, 3};
        const std::vector<MatchCard::Box> bracket =
            MatchCard::koBracket(events, call, printing.namesakes);
        for (const MatchCard::Box& b : bracket)
            if (b.index == KoBracket::boxIndex(4, 0) || b.index == KoBracket::boxIndex(4, 16))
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
        printing.namesakes = DrawNamesakes::of(players, events, ef, RoundRobinEvent);
        const PageDocument card = MatchCard::roundRobin(
            events, ef, players, {{RoundRobinEvent, 1, 1, 2}, CourtCalls::Slot::Next, 3}, printing);
        for (const PageText* t : card.textsInReadingOrder(0))
            if (t->text.startsWith(QStringLiteral("Match >>")) ||
                t->text.contains(QStringLiteral("Smith")))
                out << t->text;
        break;
    }
    case Place::Fees:
        // Namesakes stand in either order: sorted.
        for (const QStringList& row : FeesList::build(players, false).rows)
            if (!row.isEmpty() && row[0] == QLatin1String("Smith"))
                out << row[1];
        out.sort();
        break;
    case Place::PartnerList:
        for (const LateChanges::Item& item : LateChanges::koPartnerCandidates(
                 players, events, DoublesEvent, EventCategories::MensDoubles, 0))
            out << item.text;
        out.sort();
        break;
    }
    return out;
}

} // namespace

void TestNamesakeMarks::marksAmongThePlayersOfAPlace() {
    TournamentFixture fx;
    fillTournament(fx);
    const Table& players = fx.session.players();
    // Among everybody, as the search lists: the clubs tell them apart.
    const NamesakeMarks all(players);
    QCOMPARE(all.markOf(1), QStringLiteral("(Riverside)"));
    QCOMPARE(all.markOf(2), QStringLiteral("(Hilltop)"));
    QCOMPARE(all.markOf(3), QString());
    QCOMPARE(all.withMark(QStringLiteral("John  Smith"), 2),
             QStringLiteral("John  Smith (Hilltop)"));
    QCOMPARE(all.withMark(QString(), 2), QString());
    // Among the players of a place only: one of them alone is not marked; a
    // number counted twice or held by nobody changes nothing.
    QCOMPARE(NamesakeMarks(players, {1, 1, 3, 99}).markOf(1), QString());
    // Of one club, the numbers tell them apart.
    fx.session.players().set(rowOfPlayer(fx.session, 2), PD::ClubBelongsTo, "Riverside");
    const NamesakeMarks sameClub(players, {1, 2});
    QCOMPARE(sameClub.markOf(1), QStringLiteral("(No. 1)"));
    QCOMPARE(sameClub.markOf(2), QStringLiteral("(No. 2)"));
    QCOMPARE(NamesakeMarks().markOf(1), QString());
}

void TestNamesakeMarks::namesakesSideBySide_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("unmarked");
    QTest::newRow("knock-out sheet")
        << Place::KnockoutSheet
        << QStringList{"John  Smith (Riverside)", "John  Smith (Hilltop)", "Ann  Lewis"}
        << QStringList{"John  Smith", "Jon  Smith", "Ann  Lewis"};
    QTest::newRow("round-robin sheet")
        << Place::RoundRobinSheet
        << QStringList{"John  Smith (Riverside)", "John  Smith (Hilltop)", "Ann  Lewis"}
        << QStringList{"John  Smith", "Jon  Smith", "Ann  Lewis"};
    QTest::newRow("court boxes") << Place::CourtBoxes
                                 << QStringList{"John  Smith (Riverside)\nAnn  Lewis",
                                                "John  Smith (Hilltop)\nSarah  Smith"}
                                 << QStringList{"John  Smith\nAnn  Lewis",
                                                "John  Smith\nSarah  Smith"};
    QTest::newRow("knock-out match card")
        << Place::KnockoutCard
        << QStringList{"John  Smith (Riverside)", "John  Smith (Hilltop)",
                       "Match >>  John  Smith (Riverside)     V     John  Smith (Hilltop)"}
        << QStringList{"John  Smith", "Jon  Smith", "Match >>  John  Smith     V     Jon  Smith"};
    QTest::newRow("round-robin match card")
        << Place::RoundRobinCard
        << QStringList{"Match >>  John  Smith (Riverside)     V     John  Smith (Hilltop)",
                       "John  Smith (Riverside)", "John  Smith (Hilltop)"}
        << QStringList{"Match >>  John  Smith     V     Jon  Smith", "John  Smith", "Jon  Smith"};
    QTest::newRow("fees list") << Place::Fees
                               << QStringList{"John (Hilltop)", "John (Riverside)", "Sarah"}
                               << QStringList{"John", "Jon", "Sarah"};
    QTest::newRow("partner list") << Place::PartnerList
                                  << QStringList{"Ann  Lewis", "John  Smith (Hilltop)",
                                                 "John  Smith (Riverside)"}
                                  << QStringList{"Ann  Lewis", "John  Smith", "Jon  Smith"};
}

void TestNamesakeMarks::namesakesSideBySide() {
    QFETCH(Place, place);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, unmarked);
    TournamentFixture fx;
    fillTournament(fx);
    QCOMPARE(shownNames(fx, place), marked);
    // The stored names stay as they were.
    QCOMPARE(fx.session.events().text(Rows::koLineRow(KnockoutEvent, 16),
                                      Rows::koGroupBase(4) + EV::KoEntryName),
             QStringLiteral("John  Smith"));
    // The second renamed: no namesakes, no marks (the places show the name
    // they hold).
    Session& s = fx.session;
    s.players().set(rowOfPlayer(s, 2), PD::PlayersChristianName, "Jon");
    putKoBox(s.events(), KnockoutEvent, 4, 16, {"Jon  Smith", 2});
    putRrEntry(s.events(), RoundRobinEvent, 1, 2, {"Jon  Smith", 2});
    QCOMPARE(shownNames(fx, place), unmarked);
}

QTEST_MAIN(TestNamesakeMarks)
#include "tst_namesakemarks.moc"
