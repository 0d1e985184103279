#include "support/TournamentSupport.h"
#include "tournament/reports/EventEntryList.h"

#include <QTest>

using namespace TestSupport;

// The entries of one event: a row per singles player; in doubles and mixed
// events a row per pair, carried by one member, and a row per player
// without a partner, the hyphens standing for the member to be entered.
class TestEventEntryList : public QObject {
    Q_OBJECT
private slots:
    void pairsOfADoublesEvent_data();
    void pairsOfADoublesEvent();
    void pairsOfAMixedEvent_data();
    void pairsOfAMixedEvent();
    void pairCellsHoldTwoLines();
    void singlesListsEntrantsOfTheEventsSexOnce();
    void eventWithoutEntriesCountsNone();
};

namespace {

constexpr int Doubles = 1; // men's doubles
constexpr int Mixed = 2;
constexpr int Singles = 3; // men's singles

struct Member {
    QString surname;
    int sex;
    int partner; // doubles or mixed partner by number
    bool entered = true;
};

// A tournament with the three events and the players, numbered from 1 in
// the order given (their surnames are in name order); each names its
// partner in the field of the event's kind.
void makePlayers(TournamentFixture& fx, const std::vector<Member>& members, int event) {
    defineEvents(fx, {{Doubles, "Mens Doubles", 2, 1, "10", {}, "A"},
                      {Mixed, "Mixed", 4, 1, "10", {}, "B"},
                      {Singles, "Mens Singles", 0, 1, "10", {}, "C"}});
    std::vector<PlayerSpec> specs;
    for (size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        const QList<int> events = m.entered ? QList<int>{event} : QList<int>{};
        specs.push_back(entrant(static_cast<int>(i) + 1, m.surname, m.surname + "Given", "I", m.sex,
                                "Open", events, event == Doubles ? m.partner : 0,
                                event == Mixed ? m.partner : 0));
    }
    addPlayers(fx.session, specs);
}

// The surname column of each row, its two lines joined by "|".
QStringList surnames(const ListContent& list) {
    QStringList out;
    for (const QStringList& row : list.rows)
        out << QString(row.value(0)).replace(QStringLiteral("\r\n  "), QStringLiteral("|"));
    return out;
}

const QString H = QStringLiteral("--------------------");

// The rows of the test's data row, and their count after the table.
void checkPairRows(int event) {
    QFETCH(std::vector<Member>, members);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    TournamentFixture fx;
    makePlayers(fx, members, event);
    const ListContent list = EventEntryList::build(fx.session.players(), fx.session.entryFees(),
                                                   event, static_cast<SortOn>(order));
    QCOMPARE(surnames(list), rows);
    QCOMPARE(list.tableRows(), rows.size() + 2);
    QCOMPARE(list.closingLines,
             (QStringList{QString(), QStringLiteral("Number of Entries = %1").arg(rows.size())}));
}

} // namespace

void TestEventEntryList::pairsOfADoublesEvent_data() {
    QTest::addColumn<std::vector<Member>>("members");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    using L = QStringList;
    const std::vector<Member> spec{
        {"Adams", 0, 2}, {"Brown", 0, 1}, {"Clark", 0, 1}, {"Dunn", 0, 0}};
    // Clark names Adams, who names Brown: Clark keeps a row of his own.
    QTest::newRow("one-sided, player") << spec << 0 << L{"Adams|Brown", "Clark|Adams", "Dunn|" + H};
    QTest::newRow("one-sided, partner")
        << spec << 1 << L{"Brown|Adams", "Clark|Adams", "Dunn|" + H};
    const std::vector<Member> chain{{"Abel", 0, 2}, {"Bell", 0, 3}, {"Cobb", 0, 2}};
    QTest::newRow("chain, player") << chain << 0 << L{"Abel|Bell", "Bell|Cobb"};
    QTest::newRow("chain, partner") << chain << 1 << L{"Abel|Bell", "Cobb|Bell"};
    // A partner not entered in the event partners the player elsewhere only:
    // the member to be entered stands in his place.
    const std::vector<Member> notEntered{{"Abel", 0, 2}, {"Bell", 0, 1, false}};
    QTest::newRow("partner not entered, player") << notEntered << 0 << L{"Abel|" + H};
    QTest::newRow("partner not entered, partner") << notEntered << 1 << L{"Abel|" + H};
    // A partner number no player holds prints the member to be entered.
    const std::vector<Member> missing{{"Abel", 0, 99}, {"Bell", 0, 3}, {"Cobb", 0, 2}};
    QTest::newRow("missing partner, player") << missing << 0 << L{"Abel|" + H, "Bell|Cobb"};
    QTest::newRow("missing partner, partner") << missing << 1 << L{"Abel|" + H, "Cobb|Bell"};
    // The other sex is not listed in a men's event.
    const std::vector<Member> woman{{"Abel", 1, 0}, {"Bell", 0, 0}};
    QTest::newRow("woman left out") << woman << 0 << L{"Bell|" + H};
    QTest::newRow("single entry, partner") << woman << 1 << L{"Bell|" + H};
}

void TestEventEntryList::pairsOfADoublesEvent() {
    checkPairRows(Doubles);
}

void TestEventEntryList::pairsOfAMixedEvent_data() {
    QTest::addColumn<std::vector<Member>>("members");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    using L = QStringList;
    const std::vector<Member> four{
        {"Adams", 0, 2}, {"Brown", 1, 1}, {"Cole", 0, 0}, {"Diaz", 1, 0}};
    QTest::newRow("men lead") << four << 0 << L{"Adams|Brown", "Cole|" + H, H + "|Diaz"};
    QTest::newRow("women lead") << four << 1 << L{"Brown|Adams", H + "|Cole", "Diaz|" + H};
    // Brown names Adams, who names nobody: both have rows in either order,
    // the leading sex on the first line.
    const std::vector<Member> oneSided{{"Adams", 0, 0}, {"Brown", 1, 1}};
    QTest::newRow("one-sided, men lead") << oneSided << 0 << L{"Adams|" + H, "Adams|Brown"};
    QTest::newRow("one-sided, women lead") << oneSided << 1 << L{H + "|Adams", "Brown|Adams"};
    // A mutual pair whose leading member is not entered: the other carries,
    // without him.
    const std::vector<Member> absent{{"Adams", 0, 2, false}, {"Brown", 1, 1}};
    QTest::newRow("leader not entered") << absent << 0 << L{H + "|Brown"};
    // A woman before the man in name order still goes second when men lead.
    const std::vector<Member> womanFirst{{"Abbot", 1, 2}, {"Baker", 0, 1}};
    QTest::newRow("woman first, men lead") << womanFirst << 0 << L{"Baker|Abbot"};
    QTest::newRow("woman first, women lead") << womanFirst << 1 << L{"Abbot|Baker"};
}

void TestEventEntryList::pairsOfAMixedEvent() {
    checkPairRows(Mixed);
}

void TestEventEntryList::pairCellsHoldTwoLines() {
    TournamentFixture fx;
    makePlayers(fx, {{"Adams", 0, 2}, {"Brown", 1, 1}, {"Cole", 0, 0}, {"Diaz", 1, 0}}, Mixed);
    const ListContent list =
        EventEntryList::build(fx.session.players(), fx.session.entryFees(), Mixed, SortOn::Player);
    QCOMPARE(list.headings, (QStringList{"Surname", "Given Name", "Initial", "Grade", "Club"}));
    QCOMPARE(list.format, QStringLiteral("+<3.3cm|+<3.3cm|+<1.3cm|+<2.5cm|+<3.5cm"));
    // A pair: the event's grade on both lines, each member's club.
    QCOMPARE(list.rows[0], (QStringList{"Adams\r\n  Brown", "AdamsGiven\r\n  BrownGiven",
                                        "I\r\n  I", "B\r\n  B", "--------\r\n  --------"}));
    // The member to be entered second: the hyphens, then nothing.
    QCOMPARE(list.rows[1], (QStringList{"Cole\r\n  " + H, "ColeGiven\r\n  ", "I\r\n  ", "B\r\n  ",
                                        "--------\r\n  "}));
    // ... and first.
    QCOMPARE(list.rows[2], (QStringList{H + "\r\n  Diaz", "\r\n  DiazGiven", "\r\n  I", "\r\n  B",
                                        "\r\n  --------"}));
}

void TestEventEntryList::singlesListsEntrantsOfTheEventsSexOnce() {
    TournamentFixture fx;
    defineEvents(fx, {{1, "Mens Singles", 0, 1, "10", {}, "Open"}});
    addPlayers(fx.session, {entrant(1, "Adams", "Al", "A", 0, "Open", {1, 1}),
                            entrant(2, "Brown", "Bo", "B", 1, "Open", {1}),
                            entrant(3, "Clark", "Cy", "C", 0, "Open", {}),
                            entrant(4, "Dunn", "Di", "D", 0, "Open", {0, 0, 0, 0, 0, 1})});
    const ListContent list =
        EventEntryList::build(fx.session.players(), fx.session.entryFees(), 1, SortOn::Partner);
    QCOMPARE(list.rows.size(), size_t(2));
    QCOMPARE(list.rows[0], (QStringList{"Adams", "Al", "A", "Open", "--------"}));
    QCOMPARE(list.rows[1].value(0), QStringLiteral("Dunn"));
    QCOMPARE(list.closingLines.value(1), QStringLiteral("Number of Entries = 2"));
}

void TestEventEntryList::eventWithoutEntriesCountsNone() {
    TournamentFixture fx;
    makePlayers(fx, {{"Adams", 0, 0, false}}, Doubles);
    for (const SortOn order : {SortOn::Player, SortOn::Partner}) {
        const ListContent list =
            EventEntryList::build(fx.session.players(), fx.session.entryFees(), Doubles, order);
        QCOMPARE(list.tableRows(), 2);
        QCOMPARE(list.headings.size(), 5);
        QCOMPARE(list.closingLines.value(1), QStringLiteral("Number of Entries = 0"));
    }
}

QTEST_GUILESS_MAIN(TestEventEntryList)
#include "tst_evententrylist.moc"
