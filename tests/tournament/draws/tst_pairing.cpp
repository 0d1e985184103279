/*
 * Tests how entered players are joined into singles, doubles and mixed entries. List cases are
 * short strings: candidates() parses them, pairEntries() pairs them, and text() prints the result
 * for comparing. A random test then checks the general rules over many generated lists, where no
 * expected result is written down. An entry refers to its members by row, while players name their
 * partners by number, so the tests go through the candidate list to get from one to the other. The
 * last two tests use a session fixture to check how candidates are read from the players table and
 * how an entry looks once it is made ready for a draw.
 */
#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/Pairing.h"
#include "tournament/store/Fields.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using DrawRecords::EntryKind;
using Pairing::Candidate;
using Pairing::PairedEntry;

// Doubles and mixed pairing: pairs that name each other make one entry,
// every other entered player an entry of its own with a missing partner;
// each player in one entry, nobody left out.
class TestPairing : public QObject {
    Q_OBJECT
private slots:
    void entriesOfTheCandidates_data();
    void entriesOfTheCandidates();
    void everyPlayerInExactlyOneEntry();
    void candidatesReadThePartnerOfTheKind();
    void entriesAsTheDrawStoresThem();
};

namespace {
// "number:sex:partner" per candidate, in order; the row is the place in the list.
std::vector<Candidate> candidates(const QString& text) {
    std::vector<Candidate> out;
    for (const QString& c : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = c.split(QLatin1Char(':'));
        // The row is the list size before the push, so the first candidate gets row 0. f.value(2)
        // gives an empty string when the partner part is absent, which converts to 0, meaning
        // nobody; number and sex must be present.
        out.push_back(
            {static_cast<int>(out.size()), f[0].toInt(), f[1].toInt(), f.value(2).toInt()});
    }
    return out;
}

// Entries as "player/partner" numbers, "-" for a missing member; singles
// entries as the player's number alone.
QString text(const std::vector<PairedEntry>& entries, const std::vector<Candidate>& list,
             EntryKind kind) {
    // A negative row marks a missing member. Otherwise the row is used as an index into the list,
    // which works because candidates() sets each row to the place in the list.
    auto number = [&](int row) {
        return row < 0 ? QStringLiteral("-")
                       : QString::number(list[static_cast<size_t>(row)].number);
    };
    QStringList out;
    for (const PairedEntry& e : entries)
        out << (kind == DrawRecords::Singles ? number(e.player)
                                             : number(e.player) + "/" + number(e.partner));
    return out.join(QStringLiteral(", "));
}
} // namespace

void TestPairing::entriesOfTheCandidates_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entries");
    // Held as int because the "kind" column is declared as int, and QTest insists that the type
    // streamed into a row matches its column.
    const int doubles = DrawRecords::Doubles, mixed = DrawRecords::Mixed;
    QTest::newRow("singles, partners ignored") << int(DrawRecords::Singles) << "1:0:0 2:0:1"
                                               << "1, 2";
    QTest::newRow("doubles, mutual") << doubles << "1:0:2 2:0:1"
                                     << "1/2";
    // Player 2 is listed first, so the entry reads 2/1: in doubles, list order decides who is the
    // player and who the partner.
    QTest::newRow("doubles, mutual, under the first") << doubles << "2:0:1 1:0:2"
                                                      << "2/1";
    QTest::newRow("doubles, no partner") << doubles << "1:0:0"
                                         << "1/-";
    QTest::newRow("doubles, partner not entered") << doubles << "1:0:9"
                                                  << "1/-";
    QTest::newRow("doubles, names itself") << doubles << "1:0:1"
                                           << "1/-";
    // A names C, B names A, C names nobody: nobody is named back.
    QTest::newRow("doubles, one-sided chain") << doubles << "1:0:3 2:0:1 3:0:0"
                                              << "1/-, 2/-, 3/-";
    // 1 names 2, but 2 and 3 name each other, so 1 stays alone instead of breaking up the pair.
    QTest::newRow("doubles, one-sided beside a pair") << doubles << "1:0:2 2:0:3 3:0:2"
                                                      << "1/-, 2/3";
    // Entries come in the order of their first member: 1 brings in 3 before 2 is reached, then 2
    // brings in 4.
    QTest::newRow("doubles, pairs interleaved") << doubles << "1:0:3 2:0:4 3:0:1 4:0:2"
                                                << "1/3, 2/4";
    // Both members have sex 1 and still pair in list order. 6 moves up to 5's entry, ahead of 7,
    // which was listed before it.
    QTest::newRow("womens doubles") << doubles << "5:1:6 7:1:0 6:1:5"
                                    << "5/6, 7/-";
    QTest::newRow("mixed, man first") << mixed << "1:0:2 2:1:1"
                                      << "1/2";
    // The woman, 2, comes first but produces nothing at her own place. 3 has no partner and gives
    // 3/-, then 1 is reached and gives 1/2.
    QTest::newRow("mixed, at the man's place") << mixed << "2:1:1 3:0:0 1:0:2"
                                               << "3/-, 1/2";
    // In mixed a lone woman goes on the partner side and the player side stays empty, unlike
    // doubles, where a lone entrant is the player.
    QTest::newRow("mixed, woman alone") << mixed << "2:1:0"
                                        << "-/2";
    QTest::newRow("mixed, woman's partner not entered") << mixed << "2:1:9"
                                                        << "-/2";
    QTest::newRow("mixed, man's partner not entered") << mixed << "1:0:9"
                                                      << "1/-";
    QTest::newRow("mixed, one-sided") << mixed << "1:0:2 2:1:3 3:0:4"
                                      << "1/-, -/2, 3/-";
    // Traced in list order: 4 waits for her partner 3, 1 takes 2, 5 stands alone as -/5, 2 is
    // already used, and 3 takes 4.
    QTest::newRow("mixed, two pairs and a lone woman") << mixed << "4:1:3 1:0:2 5:1:0 2:1:1 3:0:4"
                                                       << "1/2, -/5, 3/4";
}

void TestPairing::entriesOfTheCandidates() {
    QFETCH(int, kind);
    QFETCH(QString, list);
    const std::vector<Candidate> c = candidates(list);
    const EntryKind k = static_cast<EntryKind>(kind);
    QTEST(text(Pairing::pairEntries(c, k), c, k), "entries");
}

void TestPairing::everyPlayerInExactlyOneEntry() {
    RandomSource random;
    // A fixed seed gives the same lists on each run, so a failing round can be repeated.
    random.seed(11);
    for (int round = 0; round < 300; ++round) {
        const EntryKind kind = round % 2 ? DrawRecords::Doubles : DrawRecords::Mixed;
        const int n = 1 + random.bounded(20);
        std::vector<Candidate> list;
        // Rows count from 0 and numbers from 1. Partners are drawn from a wider range than the
        // numbers in the list, so a player may name nobody, itself or a number that is not
        // entered.
        for (int i = 0; i < n; ++i)
            list.push_back({i, i + 1, random.bounded(2), random.bounded(24)});
        // Make some of them name each other.
        for (int i = 0; i + 1 < n; i += 3)
            if (random.bounded(2)) {
                // The partner is a number, not a row: for i = 0, row 0 gets partner 2 and row 1
                // gets partner 1. The step of 3 keeps these forced pairs from overlapping.
                list[static_cast<size_t>(i)].partner = i + 2;
                list[static_cast<size_t>(i + 1)].partner = i + 1;
            }
        // Counts how often each row turns up, on either side of an entry.
        std::map<int, int> seen;
        for (const PairedEntry& e : Pairing::pairEntries(list, kind)) {
            QVERIFY(e.player >= 0 || e.partner >= 0);
            if (e.player >= 0)
                ++seen[e.player];
            if (e.partner >= 0)
                ++seen[e.partner];
            if (e.player >= 0 && e.partner >= 0) {
                const Candidate& a = list[static_cast<size_t>(e.player)];
                const Candidate& b = list[static_cast<size_t>(e.partner)];
                QVERIFY(a.partner == b.number && b.partner == a.number);
                // With different sexes the man, sex 0, has to be the player. Random lists can also
                // hold two players of the same sex who name each other, and their order is left
                // open here.
                if (kind == DrawRecords::Mixed && a.sex != b.sex)
                    QCOMPARE(a.sex, 0);
            }
            // An empty player side is allowed only beside a woman. The partner row is valid as an
            // index because the first check in the loop already demanded one member.
            if (kind == DrawRecords::Mixed && e.player < 0)
                QVERIFY(list[static_cast<size_t>(e.partner)].sex != 0);
        }
        // n different rows, each counted once, means nobody is left out and nobody is entered
        // twice.
        QCOMPARE(int(seen.size()), n);
        for (const auto& [row, count] : seen)
            QCOMPARE(count, 1);
    }
}

void TestPairing::candidatesReadThePartnerOfTheKind() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Multiple", {3, 5}, 7, 8)});
    const Table& players = fx.session.players();
    const std::vector<int> rows{0};
    QCOMPARE(Pairing::candidatesOf(players, rows, DrawRecords::Doubles)[0].partner, 7);
    // The last two arguments of entrant() tell the columns apart: 7 is read for doubles, 8 for
    // mixed, and singles gives 0 whatever is stored.
    QCOMPARE(Pairing::candidatesOf(players, rows, DrawRecords::Mixed)[0].partner, 8);
    QCOMPARE(Pairing::candidatesOf(players, rows, DrawRecords::Singles)[0].partner, 0);
    // Number 1 sits in row 0, so mixing up row and number would show here.
    QCOMPARE(Pairing::candidatesOf(players, rows, DrawRecords::Mixed)[0].number, 1);
}

void TestPairing::entriesAsTheDrawStoresThem() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Ames", "Al", "", 0, "Multiple", {5}),
                            entrant(2, "Dale", "", "D", 1, "Multiple", {5}),
                            entrant(3, "East", "Eve", "", 1, "Multiple", {5})});
    Table& players = fx.session.players();
    // PairedEntry takes rows, so each player number is first turned into its row.
    const int al = rowOfPlayer(fx.session, 1), di = rowOfPlayer(fx.session, 2);
    const int eve = rowOfPlayer(fx.session, 3);
    // Only this player is checked in, which is why only diM below expects Available.
    players.set(di, PD::CheckedIn, 1);
    using DrawRecords::Member;
    const Member alM{QStringLiteral("Al  Ames"), 1, StoredCodes::Unavailable};
    // The third argument of entrant() is empty for this player, so the name is built from the
    // fourth, "D", followed by two spaces and the last name.
    const Member diM{QStringLiteral("D  Dale"), 2, StoredCodes::Available};
    const Member eveM{QStringLiteral("Eve  East"), 3, StoredCodes::Unavailable};

    // Singles has no second member at all, in contrast to doubles and mixed, where a missing one
    // is filled with a dashed placeholder.
    QCOMPARE(Pairing::drawEntryOf(players, {al, -1}, DrawRecords::Singles),
             (DrawRecords::Entry{alM, std::nullopt}));
    QCOMPARE(Pairing::drawEntryOf(players, {al, di}, DrawRecords::Mixed),
             (DrawRecords::Entry{alM, diM}));
    QCOMPARE(Pairing::drawEntryOf(players, {al, -1}, DrawRecords::Doubles),
             (DrawRecords::Entry{alM, Member{"----------", 0, StoredCodes::Unavailable}}));
    // A missing player carries number -1, whereas the missing partner in the doubles case above
    // carries 0. Both placeholders are Unavailable.
    QCOMPARE(Pairing::drawEntryOf(players, {-1, eve}, DrawRecords::Mixed),
             (DrawRecords::Entry{Member{"----------", -1, StoredCodes::Unavailable}, eveM}));
}

QTEST_GUILESS_MAIN(TestPairing)
#include "tst_pairing.moc"
