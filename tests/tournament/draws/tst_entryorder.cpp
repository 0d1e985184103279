#include "platform/RandomSource.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/draws/KoPlacement.h"
#include "tournament/draws/RrPlacement.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoLineTables.h"

#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;
using EntryOrder::Entry;
using EntryOrder::Options;
using EntryOrder::Place;

// The order of a draw's entries, chosen from the entries, the set-up panel's
// options and the random source, knowing where each place lands: seeds on
// their lines, byes and unseeded lines by lot or by name, club-mates kept
// apart as far as the entries allow.
class TestEntryOrder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void knockoutProperties_data();
    void knockoutProperties();
    void roundRobinProperties_data();
    void roundRobinProperties();
    void clubMatesApartInTheFirstRound_data();
    void clubMatesApartInTheFirstRound();
    void byesFallByLotInAFairShare();
    void tenDrawsOfTwentyFourFromFourClubs();
    void seedsOfEqualStandingByLot();
    void betterSeedsOfAGroupTakeItsByes();
    void alphabeticalIsTheNameOrder();
    void randomOrderFollowsTheSeedOfTheSource();
    void repeatedSeedsOrderedAsTheUnseededAre();
    void seedsAsTheOrderReadsThem_data();
    void seedsAsTheOrderReadsThem();
    void entryOfAPlayerOrAPair();
    void enteredPlayersEachOnceInNameOrder();

private:
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {

int sheetFor(int n) {
    return DrawRecords::koSheetFor(n)->lines;
}

std::vector<Place> knockoutPlaces(int n) {
    return KoPlacement::orderPlaces(newFileLineTable(sheetFor(n)), n);
}

// The position (0 to S - 1) of place k of a knock-out draw of n entries; a
// bye stands on the first position of its match.
int positionOf(int n, int k) {
    const int lines = sheetFor(n);
    const bool bye = k < lines - n;
    return (bye ? KoLineTables::byeLine(lines, k) : KoLineTables::firstRoundLine(lines, k)) /
           (64 / lines);
}

Entry player(int seed, const QString& club, const QString& surname) {
    return Entry{seed, club.isEmpty() ? QStringList() : QStringList{club}, surname, "Pat"};
}

// Clubs of n entries by a mix, dealt over the entries by the random source.
QStringList clubsByMix(const QString& mix, int n, RandomSource& random) {
    QStringList clubs;
    auto add = [&](const QString& club, int count) {
        for (int i = 0; i < count && clubs.size() < n; ++i)
            clubs << club;
    };
    if (mix == "two clubs") {
        add("A", (n + 1) / 2);
        add("B", n);
    } else if (mix == "three clubs") {
        add("A", (n + 2) / 3);
        add("B", (n + 1) / 3);
        add("C", n);
    } else if (mix == "one club of most") {
        add("A", (3 * n + 4) / 5);
        add("B", n / 5);
        add("C", n);
    } else if (mix == "small clubs and none") {
        add("A", (3 * n + 9) / 10);
        add("B", n / 5);
        add("C", n / 10);
        add("D", n / 10);
        add("", n);
    } else {
        add("", n);
    }
    for (int i = n - 1; i > 0; --i)
        clubs.swapItemsAt(i, random.bounded(i + 1));
    return clubs;
}

// n singles entries of the mix, the first `seeds` of them seeded 1, 2, ...
std::vector<Entry> entriesOf(const QString& mix, int n, int seeds, RandomSource& random) {
    const QStringList clubs = clubsByMix(mix, n, random);
    std::vector<Entry> out;
    for (int i = 0; i < n; ++i)
        out.push_back(
            player(i < seeds ? i + 1 : 0, clubs[i],
                   QStringLiteral("Name%1").arg(random.bounded(1000), 3, 10, QLatin1Char('0'))));
    return out;
}

// For each level of the places, the pairs of club-mates sharing a section.
std::vector<long> clubMatesSharing(const std::vector<Entry>& entries,
                                   const std::vector<Place>& places,
                                   const std::vector<int>& order) {
    const size_t levels = places.front().sections.size();
    std::vector<long> pairs(levels, 0);
    for (size_t j = 0; j < levels; ++j) {
        std::map<std::pair<int, QString>, long> count;
        for (size_t k = 0; k < places.size(); ++k)
            for (const QString& club : entries[static_cast<size_t>(order[k])].clubs)
                ++count[{places[k].sections[j], club}];
        for (const auto& [key, c] : count)
            pairs[j] += c * (c - 1) / 2;
    }
    return pairs;
}

bool isPermutation(std::vector<int> order, int n) {
    std::sort(order.begin(), order.end());
    for (int i = 0; i < n; ++i)
        if (order[static_cast<size_t>(i)] != i)
            return false;
    return int(order.size()) == n;
}

// The fewest first-round meetings of club-mates that any order gives, the
// seeds standing where they are: the byes, one entry of each match of two
// unseeded places and the opponent of each seed of another club can all
// avoid a club, so a club meets itself only with more entries than those
// places; at most one club can. Seeds that meet each other count as they
// stand.
long fewestFirstMeetings(const std::vector<Entry>& entries, const std::vector<Place>& places,
                         const std::vector<int>& order, const std::set<int>& seedPlaces) {
    std::map<int, std::vector<int>> matches; // meeting section -> places
    int byes = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        if (places[k].bye && !seedPlaces.count(int(k)))
            ++byes;
        if (!places[k].bye)
            matches[places[k].sections[0]].push_back(int(k));
    }
    auto clubOf = [&](int k) {
        const QStringList& c = entries[static_cast<size_t>(order[static_cast<size_t>(k)])].clubs;
        return c.isEmpty() ? QString() : c.front();
    };
    std::map<QString, int> unseeded;
    for (size_t k = 0; k < places.size(); ++k)
        if (!seedPlaces.count(int(k)) && !clubOf(int(k)).isEmpty())
            ++unseeded[clubOf(int(k))];
    long fixed = 0, worst = 0;
    for (const auto& [club, count] : unseeded) {
        long open = byes;
        for (const auto& [m, ks] : matches) {
            const int seedsIn = int(seedPlaces.count(ks[0]) + seedPlaces.count(ks[1]));
            if (seedsIn == 0)
                ++open;
            else if (seedsIn == 1) {
                const int seedPlace = seedPlaces.count(ks[0]) ? ks[0] : ks[1];
                if (clubOf(seedPlace) != club)
                    ++open;
            }
        }
        worst = std::max(worst, count - open);
    }
    for (const auto& [m, ks] : matches)
        if (seedPlaces.count(ks[0]) && seedPlaces.count(ks[1]) && !clubOf(ks[0]).isEmpty() &&
            clubOf(ks[0]) == clubOf(ks[1]))
            ++fixed;
    return fixed + worst;
}

// Whether the order is as good as one change of places can make it: no two
// unseeded entries, both with a bye or both without, lower the club-mates
// sharing a section, level by level in order; no bye changing hands lowers
// the first meetings.
QString changeThatHelps(const std::vector<Entry>& entries, const std::vector<Place>& places,
                        std::vector<int> order, const std::set<int>& seedPlaces) {
    const std::vector<long> now = clubMatesSharing(entries, places, order);
    for (size_t a = 0; a < order.size(); ++a)
        for (size_t b = a + 1; b < order.size(); ++b) {
            if (seedPlaces.count(int(a)) || seedPlaces.count(int(b)))
                continue;
            std::swap(order[a], order[b]);
            const std::vector<long> then = clubMatesSharing(entries, places, order);
            std::swap(order[a], order[b]);
            const bool better = places[a].bye == places[b].bye ? then < now : then[0] < now[0];
            if (better)
                return QStringLiteral("places %1 and %2").arg(a).arg(b);
        }
    return QString();
}

} // namespace

void TestEntryOrder::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    addPlayers(fx_->session, {entrant(1, "Able", "Ann", "", 1, "Multiple", {3})});
}
void TestEntryOrder::cleanupTestCase() {
    fx_.reset();
}

void TestEntryOrder::knockoutProperties_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<QString>("mix");
    QTest::addColumn<bool>("separateSeeds");
    const QStringList mixes = {"no clubs", "two clubs", "three clubs", "one club of most",
                               "small clubs and none"};
    for (int n : {4, 5, 7, 8, 11, 16, 17, 24, 31, 33, 48, 64})
        for (const QString& mix : mixes)
            for (int seeds : {0, 3, 8}) {
                if (seeds > n / 2 || (seeds == 0 && n > 8 && mix != "no clubs"))
                    continue;
                QTest::addRow("%d entries, %d seeds, %s", n, seeds, qPrintable(mix))
                    << n << seeds << mix << true;
            }
    QTest::newRow("33 entries, seeds not separated, three clubs")
        << 33 << 4 << "three clubs" << false;
    QTest::newRow("16 entries, 16 seeds, two clubs") << 16 << 16 << "two clubs" << true;
    QTest::newRow("64 entries, 20 seeds, small clubs")
        << 64 << 20 << "small clubs and none" << true;
}

void TestEntryOrder::knockoutProperties() {
    QFETCH(int, entries);
    QFETCH(int, seeds);
    QFETCH(QString, mix);
    QFETCH(bool, separateSeeds);
    const int n = entries;
    const int lines = sheetFor(n);
    const int byes = lines - n;
    const std::vector<Place> places = knockoutPlaces(n);
    RandomSource random;
    random.seed(static_cast<std::uint32_t>(n * 1000 + seeds * 10 + mix.size()));
    for (int draw = 0; draw < 3; ++draw) {
        const std::vector<Entry> list = entriesOf(mix, n, seeds, random);
        const Options options{separateSeeds, true, draw == 2};
        const std::vector<int> order = EntryOrder::drawOrder(list, options, places, random);
        QVERIFY(isPermutation(order, n));

        // The seeds: rank r (0 from the best) stands in the group of places
        // of its standing, 0, 1, 2-3, 4-7 ...; every seed has a bye before
        // any unseeded entry has one.
        std::set<int> seedPlaces;
        std::map<int, int> placeOfRank;
        for (int k = 0; k < n; ++k) {
            const int seed = list[static_cast<size_t>(order[static_cast<size_t>(k)])].seed;
            if (separateSeeds && seed) {
                seedPlaces.insert(k);
                placeOfRank[seed - 1] = k;
            }
        }
        const int seeded = int(seedPlaces.size());
        QCOMPARE(seeded, separateSeeds ? seeds : 0);
        for (const auto& [r, k] : placeOfRank) {
            int groupStart = 1;
            while (groupStart * 2 <= r)
                groupStart *= 2;
            QVERIFY2(r < 1 ? k == 0 : k >= groupStart && k < 2 * groupStart,
                     qPrintable(QStringLiteral("seed %1 on place %2").arg(r + 1).arg(k)));
        }
        int seedsWithBye = 0;
        for (int k : seedPlaces)
            seedsWithBye += k < byes;
        QCOMPARE(seedsWithBye, std::min(seeded, byes));

        // Seeds meet no better seed before they should: the best 2^g seeds
        // stand in different sections of S / 2^g lines.
        for (const auto& [r1, k1] : placeOfRank)
            for (const auto& [r2, k2] : placeOfRank) {
                if (r1 >= r2)
                    continue;
                int size = lines / 2;
                for (int g = 1; (1 << g) <= r2; ++g)
                    size /= 2;
                // Seed r2 stands among the best 2^g seeds with g as large as
                // allows; those are in different sections of `size` lines,
                // down to the matches of the first round.
                if (size >= 2)
                    QVERIFY2(positionOf(n, k1) / size != positionOf(n, k2) / size,
                             qPrintable(QStringLiteral("seeds %1 and %2").arg(r1 + 1).arg(r2 + 1)));
            }

        // The byes: no two in one match, none beside a first-round match,
        // and spread evenly: at each level no section holds two byes more
        // than another.
        std::set<int> byeMatches, playedMatches;
        for (int k = 0; k < n; ++k)
            (k < byes ? byeMatches : playedMatches).insert(positionOf(n, k) / 2);
        QCOMPARE(int(byeMatches.size()), byes);
        for (int m : byeMatches)
            QVERIFY(!playedMatches.count(m));
        for (int size = lines / 2; size >= 4; size /= 2) {
            std::map<int, int> perSection;
            for (int s = 0; s < lines / size; ++s)
                perSection[s] = 0;
            for (int k = 0; k < byes; ++k)
                ++perSection[positionOf(n, k) / size];
            const auto [least, most] = std::minmax_element(
                perSection.begin(), perSection.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; });
            QVERIFY(most->second - least->second <= 1);
        }

        // Club-mates: no first-round meeting that any order avoids, and no
        // single change of places would keep them further apart.
        const std::vector<long> sharing = clubMatesSharing(list, places, order);
        QCOMPARE(sharing[0], fewestFirstMeetings(list, places, order, seedPlaces));
        const QString change = changeThatHelps(list, places, order, seedPlaces);
        QVERIFY2(change.isEmpty(), qPrintable(change));
    }
}

void TestEntryOrder::roundRobinProperties_data() {
    QTest::addColumn<QList<int>>("sheets");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<QString>("mix");
    QTest::newRow("one sheet of 5") << QList<int>{5} << 1 << "two clubs";
    QTest::newRow("4, 4, 3") << QList<int>{4, 4, 3} << 3 << "three clubs";
    QTest::newRow("3, 3, 3, 3") << QList<int>{3, 3, 3, 3} << 2 << "one club of most";
    QTest::newRow("5, 6, 7") << QList<int>{5, 6, 7} << 4 << "small clubs and none";
    QTest::newRow("eight of 8") << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << 8
                                << "small clubs and none";
    QTest::newRow("eight of 8, four clubs")
        << QList<int>{8, 8, 8, 8, 8, 8, 8, 8} << 0 << "three clubs";
}

void TestEntryOrder::roundRobinProperties() {
    QFETCH(QList<int>, sheets);
    QFETCH(int, seeds);
    QFETCH(QString, mix);
    RrPlacement::SheetSizes sizes{};
    for (int i = 0; i < sheets.size(); ++i)
        sizes[static_cast<size_t>(i)] = sheets[i];
    const int n = RrPlacement::placesOf(sizes);
    const std::vector<Place> places = RrPlacement::orderPlaces(sizes);
    QCOMPARE(int(places.size()), n);
    RandomSource random;
    random.seed(static_cast<std::uint32_t>(n + seeds));
    for (int draw = 0; draw < 3; ++draw) {
        const std::vector<Entry> list = entriesOf(mix, n, seeds, random);
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, true, draw == 2}, places, random);
        QVERIFY(isPermutation(order, n));
        std::set<int> seedPlaces;
        for (int k = 0; k < n; ++k)
            if (list[static_cast<size_t>(order[static_cast<size_t>(k)])].seed)
                seedPlaces.insert(k);
        // The seeds lead the sheets while they last: the first places of the
        // dealing, one on each sheet, hold seeds; seeds 1 and 2 lead sheets 1
        // and 2.
        const int leaders = std::min(seeds, int(sheets.size()));
        for (int k = 0; k < leaders; ++k)
            QVERIFY(seedPlaces.count(k));
        if (seeds >= 1)
            QCOMPARE(list[static_cast<size_t>(order[0])].seed, 1);
        if (seeds >= 2 && sheets.size() >= 2)
            QCOMPARE(list[static_cast<size_t>(order[1])].seed, 2);
        const QString change = changeThatHelps(list, places, order, seedPlaces);
        QVERIFY2(change.isEmpty(), qPrintable(change));
    }
}

void TestEntryOrder::clubMatesApartInTheFirstRound_data() {
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<int>("halfSpread"); // most of one club in a half beyond the other
    // Each of these drew two club-mates together in the first round every
    // time when clubs were kept together in the order.
    QTest::newRow("8 lines, 3 + 3") << QStringList{"A", "A", "A", "B", "B", "B"} << 1;
    QStringList sixFiveFive;
    for (int i = 0; i < 16; ++i)
        sixFiveFive << (i < 6 ? "A" : i < 11 ? "B" : "C");
    QTest::newRow("16 lines, 6 + 5 + 5") << sixFiveFive << 1;
    QStringList threeOfFour;
    for (int i = 0; i < 12; ++i)
        threeOfFour << QString(QChar('A' + i % 3));
    QTest::newRow("16 lines, 4 + 4 + 4") << threeOfFour << 1;
}

void TestEntryOrder::clubMatesApartInTheFirstRound() {
    QFETCH(QStringList, clubs);
    QFETCH(int, halfSpread);
    const int n = int(clubs.size());
    std::vector<Entry> list;
    for (int i = 0; i < n; ++i)
        list.push_back(player(0, clubs[i], QStringLiteral("N%1").arg(i)));
    const std::vector<Place> places = knockoutPlaces(n);
    RandomSource random;
    random.seed(3);
    for (int draw = 0; draw < 100; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, true, draw % 10 == 0}, places, random);
        QCOMPARE(clubMatesSharing(list, places, order)[0], 0L);
        // Each club split over the halves as evenly as its size allows.
        std::map<QString, std::pair<int, int>> halves;
        for (int k = 0; k < n; ++k) {
            auto& h = halves[clubs[order[static_cast<size_t>(k)]]];
            (positionOf(n, k) < sheetFor(n) / 2 ? h.first : h.second) += 1;
        }
        for (const auto& [club, h] : halves)
            QVERIFY2(std::abs(h.first - h.second) <= halfSpread,
                     qPrintable(club + QStringLiteral(" %1:%2").arg(h.first).arg(h.second)));
    }
}

void TestEntryOrder::byesFallByLotInAFairShare() {
    // Twelve players of three clubs of four on 16 lines: four byes. When the
    // clubs were kept together in the order, the club whose name sorted last
    // took every bye.
    std::vector<Entry> list;
    for (int i = 0; i < 12; ++i)
        list.push_back(player(0, QString(QChar('A' + i / 4)), QStringLiteral("N%1").arg(i)));
    const std::vector<Place> places = knockoutPlaces(12);
    RandomSource random;
    random.seed(2024);
    std::map<int, int> byes;
    const int draws = 200;
    for (int draw = 0; draw < draws; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, true, false}, places, random);
        QCOMPARE(clubMatesSharing(list, places, order)[0], 0L);
        for (int k = 0; k < 4; ++k)
            ++byes[order[static_cast<size_t>(k)]];
    }
    // A fair share is a third of the draws, 66.7; the bounds are four
    // standard deviations (6.7) away.
    for (int i = 0; i < 12; ++i)
        QVERIFY2(byes[i] >= 40 && byes[i] <= 94,
                 qPrintable(QStringLiteral("player %1: %2 byes").arg(i).arg(byes[i])));
}

void TestEntryOrder::tenDrawsOfTwentyFourFromFourClubs() {
    // 24 players of four clubs of six, four of them seeded (one per club):
    // 32 lines, eight byes, four of them after the seeds.
    std::vector<Entry> list;
    for (int i = 0; i < 24; ++i)
        list.push_back(
            player(i < 4 ? i + 1 : 0, QString(QChar('A' + i % 4)), QStringLiteral("N%1").arg(i)));
    const std::vector<Place> places = knockoutPlaces(24);
    RandomSource random;
    random.seed(10);
    std::set<std::set<int>> byeHolders;
    std::set<bool> seedThreeInTopHalf;
    for (int draw = 0; draw < 10; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, true, false}, places, random);
        QCOMPARE(clubMatesSharing(list, places, order)[0], 0L);
        std::set<int> unseededByes;
        for (int k = 0; k < 8; ++k) {
            const int e = order[static_cast<size_t>(k)];
            if (e >= 4)
                unseededByes.insert(e);
        }
        QCOMPARE(int(unseededByes.size()), 4);
        byeHolders.insert(unseededByes);
        for (int k = 0; k < 24; ++k)
            if (order[static_cast<size_t>(k)] == 2)
                seedThreeInTopHalf.insert(positionOf(24, k) < 16);
    }
    QVERIFY(byeHolders.size() >= 8);
    QCOMPARE(int(seedThreeInTopHalf.size()), 2);
}

void TestEntryOrder::seedsOfEqualStandingByLot() {
    // 32 entries, 8 seeds: seeds 1 and 2 always on the first and last line;
    // seeds 3 and 4 each on both of lines 9 and 24 over the draws; 5 to 8 on
    // 8, 16, 17 and 25 (lines counted from 1).
    std::vector<Entry> list;
    for (int i = 0; i < 32; ++i)
        list.push_back(player(i < 8 ? i + 1 : 0, QString(), QStringLiteral("N%1").arg(i)));
    const std::vector<Place> places = knockoutPlaces(32);
    RandomSource random;
    random.seed(5);
    std::map<int, std::set<int>> linesOfSeed;
    for (int draw = 0; draw < 60; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, false, false}, places, random);
        for (int k = 0; k < 32; ++k)
            if (order[static_cast<size_t>(k)] < 8)
                linesOfSeed[order[static_cast<size_t>(k)] + 1].insert(positionOf(32, k) + 1);
    }
    QCOMPARE(linesOfSeed[1], std::set<int>{1});
    QCOMPARE(linesOfSeed[2], std::set<int>{32});
    for (int seed : {3, 4})
        QCOMPARE(linesOfSeed[seed], (std::set<int>{9, 24}));
    for (int seed = 5; seed <= 8; ++seed)
        QCOMPARE(linesOfSeed[seed], (std::set<int>{8, 16, 17, 25}));
}

void TestEntryOrder::betterSeedsOfAGroupTakeItsByes() {
    // 13 entries on 16 lines: three byes for seeds 1, 2 and 3; seed 4 plays.
    // With three seeds on 16 full lines, seed 3 takes either seed line of
    // its group.
    std::vector<Entry> list;
    for (int i = 0; i < 13; ++i)
        list.push_back(player(i < 4 ? i + 1 : 0, QString(), QStringLiteral("N%1").arg(i)));
    RandomSource random;
    random.seed(9);
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(list, {true, true, false}, knockoutPlaces(13), random);
        QCOMPARE(order[0], 0);
        QCOMPARE(order[1], 1);
        QCOMPARE(order[2], 2);
        QCOMPARE(order[3], 3);
    }
    std::vector<Entry> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(player(i < 3 ? i + 1 : 0, QString(), QStringLiteral("N%1").arg(i)));
    std::set<int> placesOfSeedThree;
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<int> order =
            EntryOrder::drawOrder(sixteen, {true, true, false}, knockoutPlaces(16), random);
        for (int k = 0; k < 16; ++k)
            if (order[static_cast<size_t>(k)] == 2)
                placesOfSeedThree.insert(k);
    }
    QCOMPARE(placesOfSeedThree, (std::set<int>{2, 3}));
}

void TestEntryOrder::alphabeticalIsTheNameOrder() {
    // Seeds by seed, then the others by name whatever the random source; the
    // byes after the seeds go to the first names, whatever their club.
    const std::vector<Entry> list = {player(0, "Alpha", "Adams"), player(0, "Zeta", "brown"),
                                     player(2, "Alpha", "Carr"),  player(0, "", "Dunn"),
                                     player(1, "Zeta", "Evans"),  player(0, "Alpha", "Ford"),
                                     player(0, "Zeta", "Gray")};
    const std::vector<Place> places = knockoutPlaces(7);
    std::set<std::vector<int>> seen, withClubs;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        RandomSource random;
        random.seed(seed);
        seen.insert(EntryOrder::drawOrder(list, {true, false, true}, places, random));
        withClubs.insert(EntryOrder::drawOrder(list, {false, true, true}, places, random));
    }
    QCOMPARE(seen, (std::set<std::vector<int>>{{4, 2, 0, 1, 3, 5, 6}}));
    // One bye: to the first name, of the club that sorts first, the club
    // order being no part of it.
    QCOMPARE(int(withClubs.size()), 1);
    QCOMPARE(withClubs.begin()->front(), 0);
    RandomSource random;
    QCOMPARE(EntryOrder::drawOrder(list, {false, false, true}, places, random).front(), 0);
}

void TestEntryOrder::randomOrderFollowsTheSeedOfTheSource() {
    std::vector<Entry> list;
    for (int i = 0; i < 20; ++i)
        list.push_back(
            player(i < 2 ? i + 1 : 0, QString(QChar('A' + i % 3)), QStringLiteral("N%1").arg(i)));
    const std::vector<Place> places = knockoutPlaces(20);
    RandomSource a, b;
    a.seed(7);
    b.seed(7);
    const std::vector<int> first = EntryOrder::drawOrder(list, {true, true, false}, places, a);
    QCOMPARE(EntryOrder::drawOrder(list, {true, true, false}, places, b), first);
    // The next draw from the same source is another.
    std::set<std::vector<int>> orders{first};
    for (int i = 0; i < 5; ++i)
        orders.insert(EntryOrder::drawOrder(list, {true, true, false}, places, a));
    QVERIFY(orders.size() > 1);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             EntryOrder::drawOrder(list, {}, knockoutPlaces(21), a));
}

void TestEntryOrder::repeatedSeedsOrderedAsTheUnseededAre() {
    const std::vector<Entry> list = {player(3, "", "Young"), player(1, "", "Moss"),
                                     player(3, "", "Abel"),  player(0, "", "Hill"),
                                     player(1, "", "Cole"),  player(2, "", "Ward")};
    const std::vector<std::vector<int>> repeated = EntryOrder::repeatedSeeds(list);
    QCOMPARE(repeated, (std::vector<std::vector<int>>{{1, 4}, {0, 2}}));
    QVERIFY(EntryOrder::repeatedSeeds({player(1, "", "A"), player(2, "", "B")}).empty());
    // By name under "Alphabetical"; by lot under "Random".
    const std::vector<Place> places = knockoutPlaces(6);
    RandomSource random;
    QCOMPARE(EntryOrder::drawOrder(list, {true, false, true}, places, random),
             (std::vector<int>{4, 1, 5, 2, 0, 3}));
    std::set<int> firsts;
    for (int draw = 0; draw < 20; ++draw)
        firsts.insert(EntryOrder::drawOrder(list, {true, false, false}, places, random).front());
    QCOMPARE(firsts, (std::set<int>{1, 4}));
}

void TestEntryOrder::seedsAsTheOrderReadsThem_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("seed");
    QTest::newRow("1") << QVariant(1) << 1;
    QTest::newRow("64") << QVariant(64) << 64;
    QTest::newRow("as text") << QVariant("7") << 7;
    QTest::newRow("unseeded") << QVariant(100) << 0;
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("below 0") << QVariant(-3) << 0;
    QTest::newRow("65") << QVariant(65) << 0;
    QTest::newRow("a fraction") << QVariant(2.5) << 0;
    QTest::newRow("empty") << QVariant(QString()) << 0;
    QTest::newRow("no number") << QVariant("x") << 0;
}

void TestEntryOrder::seedsAsTheOrderReadsThem() {
    QFETCH(QVariant, stored);
    Table& players = fx_->session.players();
    const int row = rowOfPlayer(fx_->session, 1);
    players.set(row, PD::Seed, stored);
    QTEST(EntryOrder::seedOf(players, row), "seed");
    QTEST(EntryOrder::entryOf(players, row, -1).seed, "seed");
}

void TestEntryOrder::entryOfAPlayerOrAPair() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Able", "Al", "", 0, "Multiple", {5}),
                            entrant(2, "Best", "Bea", "", 1, "Multiple", {5}),
                            entrant(3, "Cole", "Cy", "", 0, "Multiple", {5}),
                            entrant(4, "Dale", "Di", "", 1, "Multiple", {5})});
    Table& players = fx.session.players();
    const int al = rowOfPlayer(fx.session, 1), bea = rowOfPlayer(fx.session, 2);
    const int cy = rowOfPlayer(fx.session, 3), di = rowOfPlayer(fx.session, 4);
    players.set(al, PD::Seed, 100);
    players.set(bea, PD::Seed, 1);
    players.set(cy, PD::Seed, 6);
    players.set(di, PD::Seed, 2);
    players.set(al, PD::ClubBelongsTo, QStringLiteral("Lakeside"));
    players.set(bea, PD::ClubBelongsTo, QStringLiteral("Hillcrest"));
    players.set(cy, PD::ClubBelongsTo, QStringLiteral("--------"));
    players.set(di, PD::ClubBelongsTo, QStringLiteral("Lakeside"));

    // A woman seeded 1 with an unseeded partner: the pair is seed 1.
    const Entry mixed = EntryOrder::entryOf(players, al, bea);
    QCOMPARE(mixed.seed, 1);
    QCOMPARE(mixed.clubs, (QStringList{"Lakeside", "Hillcrest"}));
    QCOMPARE(mixed.surname, QStringLiteral("Able"));
    // Seeds 6 and 2: seed 2; a player without a club adds none.
    const Entry pair = EntryOrder::entryOf(players, cy, di);
    QCOMPARE(pair.seed, 2);
    QCOMPARE(pair.clubs, QStringList{"Lakeside"});
    // A woman entered alone is named after herself.
    const Entry alone = EntryOrder::entryOf(players, -1, bea);
    QCOMPARE(alone.surname, QStringLiteral("Best"));
    QCOMPARE(alone.given, QStringLiteral("Bea"));
    QCOMPARE(EntryOrder::entryOf(players, cy, -1).clubs, QStringList());
    // The better-seeded come first; the others keep their order.
    QCOMPARE(EntryOrder::seedsFirst(players, {al, bea, cy, di}),
             (std::vector<int>{bea, di, cy, al}));
}

void TestEntryOrder::enteredPlayersEachOnceInNameOrder() {
    TournamentFixture fx;
    addPlayers(fx.session, {entrant(1, "Young", "Yan", "", 0, "Multiple", {4, 2, 4}),
                            entrant(2, "Abel", "Art", "", 0, "Multiple", {1, 2}),
                            entrant(3, "Moss", "Max", "", 0, "Multiple", {2}),
                            entrant(4, "Hill", "Hal", "", 0, "Multiple", {0, 0, 0, 0, 0, 4})});
    Table& players = fx.session.players();
    auto numbers = [&](int event) {
        QList<int> out;
        for (int r : EntryOrder::enteredRows(players, event))
            out << players.toInt(r, PD::PlayerNumber);
        return out;
    };
    QCOMPARE(numbers(4), (QList<int>{4, 1}));
    QCOMPARE(numbers(2), (QList<int>{2, 3, 1}));
    QCOMPARE(numbers(7), QList<int>());
    QCOMPARE(EntryOrder::slotHolding(players, rowOfPlayer(fx.session, 4), 4), 6);
    QCOMPARE(EntryOrder::slotHolding(players, rowOfPlayer(fx.session, 4), 2), 0);
}

QTEST_GUILESS_MAIN(TestEntryOrder)
#include "tst_entryorder.moc"
