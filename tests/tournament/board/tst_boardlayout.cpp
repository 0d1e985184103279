/*
 * Checks the board's layout arithmetic against literal coordinates: where event panels stand in
 * two rows, how wide round-robin sheets and panels are, and where match and knock-out boxes sit
 * inside a panel. The functions take numbers and return rectangles or sizes, so the tests share no
 * state. In the table tests a slot ending in _data fills columns, and the slot of the same name
 * fetches one row at a time and compares. Positions add up from the left, so a changed gap or
 * width moves the expected values of what follows it.
 */
#include "tournament/board/BoardLayout.h"
#include "tournament/draws/TwipRect.h"

#include <QTest>

Q_DECLARE_METATYPE(TwipRect)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<TwipRect>)

using namespace BoardLayout;

// Where the board's panels, sheets and boxes stand.
class TestBoardLayout : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs a test with its _data slot by name. When one is renamed the other must follow,
    // or QFETCH finds no columns.
    void panels_data();
    void panels();
    void panelsTakeTheirWidths();
    void sheetWidths_data();
    void sheetWidths();
    void sheetsSideBySide();
    void matchBoxes_data();
    void matchBoxes();
    void knockoutBoxes_data();
    void knockoutBoxes();
    void knockoutBoxesFillTheBracket();
};

namespace {
constexpr int Ko = KnockoutPanelWidth;
constexpr int Step = KnockoutPanelWidth + PanelGap; // 2332
// Row 0 has its top at 180 and ends at 4580; the other row starts 180 below that. One width serves
// the whole list, so it suits only panels of equal width.
std::vector<TwipRect> lefts(const std::vector<std::pair<int, int>>& leftAndRow, int width) {
    std::vector<TwipRect> out;
    for (auto [left, row] : leftAndRow)
        out.push_back({left, row == 0 ? 180 : 4760, width, 4400});
    return out;
}
} // namespace

void TestBoardLayout::panels_data() {
    QTest::addColumn<std::vector<int>>("widths");
    QTest::addColumn<std::vector<TwipRect>>("places");
    QTest::addColumn<int>("firstExtent");
    QTest::addColumn<int>("secondExtent");
    QTest::addColumn<int>("scrollWidth");

    QTest::newRow("no event") << std::vector<int>{} << std::vector<TwipRect>{} << 0 << 0 << 10000;
    // An extent reaches one gap and one more panel width past the last panel: here 120 + 2332 +
    // 2200 = 4652, though the panel itself ends at 2320. A row without panels has extent 0, and
    // the scroll width does not go below 10000.
    QTest::newRow("one event") << std::vector<int>{Ko} << lefts({{120, 0}}, Ko) << 120 + Step + Ko
                               << 0 << 10000;
    QTest::newRow("two events, one per row")
        << std::vector<int>{Ko, Ko} << lefts({{120, 0}, {120, 1}}, Ko) << 120 + Step + Ko
        << 120 + Step + Ko << 10000;
    QTest::newRow("three knock-out draws in the first row of six")
        << std::vector<int>(6, Ko)
        << lefts({{120, 0},
                  {120 + Step, 0},
                  {120 + 2 * Step, 0},
                  {120, 1},
                  {120 + Step, 1},
                  {120 + 2 * Step, 1}},
                 Ko)
        << 120 + 3 * Step + Ko << 120 + 3 * Step + Ko << 10000;
    // With an odd count the extra event goes to the first row. Its extent, 120 + 4 * 2332 + 2200 =
    // 11648, passes 10000 and becomes the scroll width; rows of three reach only 9316.
    QTest::newRow("seven events: four, then three")
        << std::vector<int>(7, Ko)
        << lefts({{120, 0},
                  {120 + Step, 0},
                  {120 + 2 * Step, 0},
                  {120 + 3 * Step, 0},
                  {120, 1},
                  {120 + Step, 1},
                  {120 + 2 * Step, 1}},
                 Ko)
        << 120 + 4 * Step + Ko << 120 + 3 * Step + Ko << 120 + 4 * Step + Ko;
    std::vector<std::pair<int, int>> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back({120 + (i % 8) * Step, i / 8});
    QTest::newRow("eight knock-out draws per row reach past 10000")
        << std::vector<int>(16, Ko) << lefts(sixteen, Ko) << 120 + 8 * Step + Ko
        << 120 + 8 * Step + Ko << 120 + 8 * Step + Ko;
}

void TestBoardLayout::panels() {
    QFETCH(std::vector<int>, widths);
    QFETCH(std::vector<TwipRect>, places);
    QFETCH(int, firstExtent);
    QFETCH(int, secondExtent);
    QFETCH(int, scrollWidth);
    const PanelRows rows = placePanels(widths);
    // QCOMPARE leaves the test when it fails, so the loop below cannot index past the end of a
    // shorter result.
    QCOMPARE(rows.panels.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i)
        QCOMPARE(rows.panels[i], places[i]);
    QCOMPARE(rows.extents[0], firstExtent);
    QCOMPARE(rows.extents[1], secondExtent);
    QCOMPARE(rows.scrollWidth, scrollWidth);
}

void TestBoardLayout::panelsTakeTheirWidths() {
    // A round-robin panel of one sheet of four (875), a narrow one, a
    // knock-out one: each next panel starts 132 after the one before ends;
    // the second row is longer than the first and sets the scroll width.
    const PanelRows rows = placePanels({875, NarrowPanelWidth, 11220, Ko});
    QCOMPARE(rows.panels[0].left, 120);
    QCOMPARE(rows.panels[1].left, 120 + 875 + 132);
    QCOMPARE(rows.panels[1].width, 652);
    QCOMPARE(rows.panels[2].left, 120);
    QCOMPARE(rows.panels[3].left, 120 + 11220 + 132);
    QCOMPARE(rows.extents[0], 120 + 875 + 132 + 652 + 132 + 652);
    QCOMPARE(rows.scrollWidth, 120 + 11220 + 132 + Ko + 132 + Ko);
}

void TestBoardLayout::sheetWidths_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("width");
    QTest::newRow("3") << 3 << 675;
    QTest::newRow("5") << 5 << 675;
    // Six entries play 15 matches, one more than the 14 boxes of a column, so the sheet widens to
    // hold a second column.
    QTest::newRow("6") << 6 << 1290;
    QTest::newRow("8") << 8 << 1290;
    QTest::newRow("no sheet size: 2") << 2 << 675;
    QTest::newRow("no sheet size: 9") << 9 << 675;
    QTest::newRow("no sheet size: 0") << 0 << 675;
}

void TestBoardLayout::sheetWidths() {
    QFETCH(int, entries);
    QFETCH(int, width);
    QCOMPARE(sheetWidth(entries), width);
}

void TestBoardLayout::sheetsSideBySide() {
    // Sheets of 4 and 7 entries: the second starts 100 after the first.
    const std::vector<TwipRect> sheets = placeSheets({4, 7});
    QCOMPARE(sheets.size(), size_t(2));
    QCOMPARE(sheets[0], (TwipRect{100, 300, 675, 3968}));
    QCOMPARE(sheets[1], (TwipRect{875, 300, 1290, 3968}));
    // A panel is 100 plus, for each sheet, its width and another 100: 100 + 775 + 1390 = 2265.
    // Without sheets it falls back to 652, the width of a narrow panel.
    QCOMPARE(roundRobinPanelWidth({4, 7}), 2265);
    QCOMPARE(roundRobinPanelWidth({3}), 875);
    QCOMPARE(roundRobinPanelWidth(std::vector<int>(8, 8)), 100 + 8 * 1390);
    QCOMPARE(roundRobinPanelWidth({}), 652);
}

void TestBoardLayout::matchBoxes_data() {
    QTest::addColumn<int>("match");
    QTest::addColumn<TwipRect>("rect");
    // Matches 1 to 14 run down the first column and 15 to 28 down the second, 255 apart with no
    // space between. Match 3 has its top at 300 + 2 * 255 = 810; match 15 starts again at 300.
    QTest::newRow("1") << 1 << TwipRect{50, 300, 555, 255};
    QTest::newRow("3") << 3 << TwipRect{50, 810, 555, 255};
    QTest::newRow("14") << 14 << TwipRect{50, 3615, 555, 255};
    QTest::newRow("15") << 15 << TwipRect{655, 300, 555, 255};
    QTest::newRow("28") << 28 << TwipRect{655, 3615, 555, 255};
}

void TestBoardLayout::matchBoxes() {
    QFETCH(int, match);
    QFETCH(TwipRect, rect);
    QCOMPARE(matchBox(match), rect);
}

void TestBoardLayout::knockoutBoxes_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("slot");
    QTest::addColumn<TwipRect>("rect");
    // Boxes are numbered round after round, and the rounds start at 0, 64, 96, 112, 120, 124 and
    // 126. Box 111 is therefore slot 111 - 96 = 15 of round 3. Each round stands 300 further
    // right, while the distance between slots doubles: 60 in round 1, 120 in round 2, 1920 in
    // round 6.
    QTest::newRow("first of the round of 64") << 0 << 1 << 0 << TwipRect{100, 300, 250, 60};
    QTest::newRow("last of the round of 64") << 63 << 1 << 63 << TwipRect{100, 4080, 250, 60};
    QTest::newRow("round of 32") << 64 << 2 << 0 << TwipRect{400, 315, 250, 102};
    QTest::newRow("round of 32, slot 1") << 65 << 2 << 1 << TwipRect{400, 435, 250, 102};
    QTest::newRow("round of 16, last") << 111 << 3 << 15 << TwipRect{700, 3950, 250, 102};
    QTest::newRow("quarter-final") << 112 << 4 << 0 << TwipRect{1000, 450, 250, 102};
    QTest::newRow("semi-final") << 123 << 5 << 3 << TwipRect{1300, 3550, 250, 105};
    QTest::newRow("final, upper") << 124 << 6 << 0 << TwipRect{1600, 1170, 250, 105};
    QTest::newRow("final, lower") << 125 << 6 << 1 << TwipRect{1600, 3090, 250, 105};
    QTest::newRow("champion") << 126 << 7 << 0 << TwipRect{1900, 2150, 250, 105};
    // The first number after the champion's box gives round 0, slot -1 and a default rectangle.
    QTest::newRow("no box") << 127 << 0 << -1 << TwipRect{};
}

void TestBoardLayout::knockoutBoxes() {
    QFETCH(int, box);
    QFETCH(int, round);
    QFETCH(int, slot);
    QFETCH(TwipRect, rect);
    QCOMPARE(koRoundOf(box), round);
    QCOMPARE(koSlotOf(box), slot);
    QCOMPARE(koBox(box), rect);
}

void TestBoardLayout::knockoutBoxesFillTheBracket() {
    // Every box inside the panel, and no two boxes overlap.
    for (int a = 0; a < KoBoxes; ++a) {
        const TwipRect r = koBox(a);
        QVERIFY(r.left >= 0 && r.right() <= KnockoutPanelWidth);
        QVERIFY(r.top >= 300 && r.bottom() <= PanelHeight);
        for (int b = a + 1; b < KoBoxes; ++b) {
            const TwipRect o = koBox(b);
            // Shared edges count as apart because first-round boxes touch: box 0 covers 300 to 360
            // and box 1 starts at 360. A strict comparison would fail on them.
            const bool apart = r.right() <= o.left || o.right() <= r.left || r.bottom() <= o.top ||
                               o.bottom() <= r.top;
            QVERIFY2(apart, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
}

QTEST_APPLESS_MAIN(TestBoardLayout)
#include "tst_boardlayout.moc"
