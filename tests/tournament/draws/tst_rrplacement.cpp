/*
 * Tests how entries are dealt over up to eight round-robin sheets of different sizes. Sizes are
 * written as a string that sizesOf() parses, entries() makes numbered entries, and text() prints
 * what deal() returns. Dealing gives one entry to each sheet in use, then starts again at the
 * first, passing over sheets that are already full. The other tests check that seats() and
 * orderPlaces() follow the same deal and that unsuitable sizes are refused.
 */
#include "tournament/draws/RrPlacement.h"

#include <QTest>
#include <set>

using RrPlacement::SheetSizes;

// Round-robin placement: the entries dealt row by row over 1 to 8 sheets.
class TestRrPlacement : public QObject {
    Q_OBJECT
private slots:
    void dealing_data();
    void dealing();
    void firstEntriesLeadTheSheets_data();
    void firstEntriesLeadTheSheets();
    void placesMustEqualEntries_data();
    void placesMustEqualEntries();
    void placesOfTheOrderAreTheDealtSheets();
};

namespace {
SheetSizes sizesOf(const QString& text) {
    // Starts with all sizes at zero, so sheets not named in the text are unused: "4 4 3" leaves
    // sheets 4 to 8 empty. Values after the eighth are ignored.
    SheetSizes s{};
    const QStringList f = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 8 && i < f.size(); ++i)
        s[static_cast<size_t>(i)] = f[i].toInt();
    return s;
}

std::vector<DrawRecords::Entry> entries(int n) {
    std::vector<DrawRecords::Entry> out;
    // The number equals the place in the list, so the numbers printed for a sheet show in which
    // turn each entry was dealt.
    for (int k = 1; k <= n; ++k)
        out.push_back({{QStringLiteral("P  %1").arg(k), k, StoredCodes::Available}, std::nullopt});
    return out;
}

// "sheet: numbers | sheet: numbers" of the used sheets.
QString text(const std::array<std::vector<DrawRecords::Entry>, 8>& sheets) {
    QStringList out;
    for (int s = 1; s <= 8; ++s) {
        const auto& list = sheets[static_cast<size_t>(s - 1)];
        if (list.empty())
            continue;
        QStringList numbers;
        for (const DrawRecords::Entry& e : list)
            numbers << QString::number(e.player.number);
        out << QStringLiteral("%1: %2").arg(s).arg(numbers.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(" | "));
}
} // namespace

void TestRrPlacement::dealing_data() {
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("sheets");
    QTest::newRow("one sheet of 5") << "5"
                                    << "1: 1 2 3 4 5";
    // Entries alternate between sheets 2 and 5 until 5 fills the last place on sheet 2; 6 and 7
    // then both go to sheet 5.
    QTest::newRow("sheets 2 and 5") << "0 3 0 0 4"
                                    << "2: 1 3 5 | 5: 2 4 6 7";
    QTest::newRow("three sheets, 4 4 3") << "4 4 3"
                                         << "1: 1 4 7 10 | 2: 2 5 8 11 | 3: 3 6 9";
    QTest::newRow("four sheets of 3") << "3 3 3 3"
                                      << "1: 1 5 9 | 2: 2 6 10 | 3: 3 7 11 | 4: 4 8 12";
    // Sheet 2 is full after 12, so the fourth row deals 16 to 19 to sheets 1, 3, 4 and 5. From 25
    // on only sheet 1 has room.
    QTest::newRow("five sheets, 8 3 5 4 6")
        << "8 3 5 4 6"
        << "1: 1 6 11 16 20 23 25 26 | 2: 2 7 12 | 3: 3 8 13 17 21 | 4: 4 9 14 18 | "
           "5: 5 10 15 19 22 24";
    QTest::newRow("six sheets of 3 to 8")
        << "3 4 5 6 7 8"
        << "1: 1 7 13 | 2: 2 8 14 19 | 3: 3 9 15 20 24 | 4: 4 10 16 21 25 28 | "
           "5: 5 11 17 22 26 29 31 | 6: 6 12 18 23 27 30 32 33";
    // The sheets of 3 are full after 20, so 21 to 26 all land on sheet 8.
    QTest::newRow("seven sheets, the last of 8")
        << "0 3 3 3 3 3 3 8"
        << "2: 1 8 15 | 3: 2 9 16 | 4: 3 10 17 | 5: 4 11 18 | 6: 5 12 19 | 7: 6 13 20 | "
           "8: 7 14 21 22 23 24 25 26";
    QTest::newRow("eight sheets of 8")
        << "8 8 8 8 8 8 8 8"
        << "1: 1 9 17 25 33 41 49 57 | 2: 2 10 18 26 34 42 50 58 | 3: 3 11 19 27 35 43 51 59 | "
           "4: 4 12 20 28 36 44 52 60 | 5: 5 13 21 29 37 45 53 61 | "
           "6: 6 14 22 30 38 46 54 62 | 7: 7 15 23 31 39 47 55 63 | 8: 8 16 24 32 40 48 56 64";
}

void TestRrPlacement::dealing() {
    QFETCH(QString, sizes);
    const SheetSizes s = sizesOf(sizes);
    // Exactly as many entries are made as there are places, because deal() throws when the two
    // differ.
    QTEST(text(RrPlacement::deal(s, entries(RrPlacement::placesOf(s)))), "sheets");
}

void TestRrPlacement::firstEntriesLeadTheSheets_data() {
    QTest::addColumn<int>("sheets");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("%d sheets", n) << n;
}

void TestRrPlacement::firstEntriesLeadTheSheets() {
    QFETCH(int, sheets);
    // Every other sheet in use, the sizes varied, from the last sheet back.
    SheetSizes sizes{};
    // Fills the last sheets without gaps, with sizes cycling through 3, 5 and 7. Three sheets give
    // sheet 8 size 3, sheet 7 size 5 and sheet 6 size 7.
    for (int i = 0; i < sheets; ++i)
        sizes[static_cast<size_t>(7 - i)] = 3 + (i * 2) % 6;
    const int places = RrPlacement::placesOf(sizes);
    const std::vector<RrPlacement::Seat> seats = RrPlacement::seats(sizes);
    // A mismatch ends the test here, before seats is indexed below. With three sheets the first
    // seat expected is sheet 8 - 3 + 1 = 6.
    QCOMPARE(int(seats.size()), places);
    // The first entries (the seeds) stand in position 1 of the sheets in
    // sheet order; every place is taken once.
    for (int k = 0; k < sheets; ++k)
        QCOMPARE(seats[static_cast<size_t>(k)], (RrPlacement::Seat{8 - sheets + 1 + k, 1}));
    std::set<std::pair<int, int>> taken;
    for (const RrPlacement::Seat& s : seats) {
        // Each seat lies within its sheet and none repeats; with as many seats as places, every
        // place is filled.
        QVERIFY(s.position <= sizes[static_cast<size_t>(s.sheet - 1)]);
        QVERIFY(taken.insert({s.sheet, s.position}).second);
    }
    const auto dealt = RrPlacement::deal(sizes, entries(places));
    // Goes over all eight sheets, so the unused ones must come back empty.
    for (int s = 1; s <= 8; ++s)
        QCOMPARE(int(dealt[static_cast<size_t>(s - 1)].size()), sizes[static_cast<size_t>(s - 1)]);
}

void TestRrPlacement::placesMustEqualEntries_data() {
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("entries");
    QTest::newRow("fewer places") << "4 4" << 9;
    QTest::newRow("more places") << "8" << 5;
    QTest::newRow("two sheets of 4, six entries") << "4 4" << 6;
    // The places add up to the entries, 2 + 4 = 6, so it is the sheet size that must be refused.
    // The same goes for the sheet of 9.
    QTest::newRow("a sheet of 2") << "2 4" << 6;
    QTest::newRow("a sheet of 9") << "9" << 9;
}

void TestRrPlacement::placesMustEqualEntries() {
    QFETCH(QString, sizes);
    QFETCH(int, entries);
    // The fetched variable entries hides the helper of the same name, hence the :: in the call.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             RrPlacement::deal(sizesOf(sizes), ::entries(entries)));
}

void TestRrPlacement::placesOfTheOrderAreTheDealtSheets() {
    // The k-th place of the order lands on the sheet the k-th entry is dealt
    // to; the sheet is where its entry meets the others.
    const SheetSizes sizes = sizesOf("0 3 0 0 4");
    const std::vector<EntryOrder::Place> places = RrPlacement::orderPlaces(sizes);
    QList<int> sheets;
    for (const EntryOrder::Place& p : places) {
        // Each place belongs to a single section, its sheet, and none is a bye.
        QCOMPARE(int(p.sections.size()), 1);
        QVERIFY(!p.bye);
        // Sections count from 0 and sheets from 1, so section 1 is sheet 2.
        sheets << p.sections[0] + 1;
    }
    // The same sizes as "sheets 2 and 5" in the dealing test: entries 1, 3 and 5 go to sheet 2 and
    // the rest to sheet 5.
    QCOMPARE(sheets, (QList<int>{2, 5, 2, 5, 2, 5, 5}));
}

QTEST_GUILESS_MAIN(TestRrPlacement)
#include "tst_rrplacement.moc"
