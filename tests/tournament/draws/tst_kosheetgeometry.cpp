#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/store/KoBracket.h"

#include <QTest>
#include <set>

// The knock-out sheet's places for every sheet size.
class TestKoSheetGeometry : public QObject {
    Q_OBJECT
private slots:
    void everyBoxAndLabelOfEverySize_data();
    void everyBoxAndLabelOfEverySize();
    void boxRectangles_data();
    void boxRectangles();
    void labelPlacesAndCaptions_data();
    void labelPlacesAndCaptions();
    void scrollingArea_data();
    void scrollingArea();
    void sidePanels_data();
    void sidePanels();
    void boxIndexScheme();
    void noSheetForOtherSizes();
    void pixelRectanglesKeepNeighboursTouching();
    void labelMetricsFollowTheFont();
};

namespace {
// A font whose labels are 20 twips a point plus 40 high and 10 twips a point
// a character wide.
LabelMetrics fixedMetrics() {
    return {[](int pt) { return 20 * pt + 40; },
            [](int pt, const QString& caption) { return 10 * pt * int(caption.size()); }};
}
} // namespace

void TestKoSheetGeometry::everyBoxAndLabelOfEverySize_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("firstCode");
    QTest::newRow("64") << 64 << 127 << 63 << 6;
    QTest::newRow("32") << 32 << 63 << 31 << 3;
    QTest::newRow("16") << 16 << 31 << 15 << 1;
    QTest::newRow("8") << 8 << 15 << 7 << 8;
    QTest::newRow("4") << 4 << 7 << 3 << 4;
    QTest::newRow("2") << 2 << 3 << 1 << 2;
}

void TestKoSheetGeometry::everyBoxAndLabelOfEverySize() {
    QFETCH(int, lines);
    QFETCH(int, boxes);
    QFETCH(int, labels);
    QFETCH(int, firstCode);
    const KoSheetGeometry g = layoutKoSheet(lines, fixedMetrics());
    QCOMPARE(g.lines, lines);
    QCOMPARE(int(g.boxes.size()), boxes);
    QCOMPARE(int(g.labels.size()), labels);

    // The round of n entries stands on the lines that are multiples of 64 / n,
    // from the sheet's first round to the champion.
    std::set<int> expected;
    const int first = KoBracket::roundOf(firstCode);
    for (int round = first; round <= 7; ++round) {
        const int code = KoBracket::codeOf(round);
        for (int line = 0; line < 64; line += 1 << (round - 1))
            expected.insert(KoBracket::boxIndex(code, line));
    }
    std::set<int> seen;
    for (const KoBoxPlace& b : g.boxes) {
        QVERIFY(seen.insert(b.index).second);
        QCOMPARE(b.index, KoBracket::boxIndex(b.roundCode, b.line));
        QCOMPARE(b.column, KoBracket::roundOf(b.roundCode) - first);
        QCOMPARE(g.box(b.index), &b);
        // Every box after the first round has a label of its index, the first round none.
        const KoLabelPlace* l = g.label(b.index);
        QCOMPARE(l != nullptr, b.column > 0);
        if (l)
            QCOMPARE(l->column, b.column);
    }
    QVERIFY(seen == expected);
    // Indexes of no box.
    if (lines < 64)
        QVERIFY(!g.box(KoBracket::boxIndex(firstCode, 1)));
    QVERIFY(!g.box(KoBracket::boxIndex(5, 0)));
    QVERIFY(!g.box(-1));
    QVERIFY(!g.box(KoSheet::IndexCount));
}

void TestKoSheetGeometry::boxRectangles_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("64 first") << 64 << 600 << 50 << 200 << 3732 << 225;
    QTest::newRow("64 last line") << 64 << 663 << 50 << 200 + 238 * 63 << 3732 << 225;
    QTest::newRow("64 round of 32") << 64 << 300 << 3832 << 290 << 3732 << 225;
    QTest::newRow("64 round of 32 last") << 64 << 362 << 3832 << 200 + 238 * 62 + 90 << 3732 << 225;
    QTest::newRow("64 round of 16") << 64 << 100 << 7614 << 405 << 2232 << 460;
    QTest::newRow("64 round of 8") << 64 << 800 << 9896 << 885 << 2232 << 460;
    QTest::newRow("64 semi") << 64 << 400 << 12178 << 1825 << 2232 << 460;
    QTest::newRow("64 final top") << 64 << 200 << 14460 << 3655 << 2232 << 460;
    QTest::newRow("64 final bottom") << 64 << 232 << 14460 << 3655 + 238 * 32 << 2232 << 460;
    QTest::newRow("64 champion") << 64 << 0 << 16742 << 7375 << 2232 << 460;
    QTest::newRow("32 first") << 32 << 300 << 50 << 300 << 3732 << 225;
    QTest::newRow("32 last line") << 32 << 362 << 50 << 300 + 119 * 62 << 3732 << 225;
    QTest::newRow("32 round of 16") << 32 << 100 << 3832 << 390 << 3732 << 225;
    QTest::newRow("32 round of 8") << 32 << 800 << 7614 << 505 << 2232 << 460;
    QTest::newRow("32 semi") << 32 << 400 << 9896 << 985 << 2232 << 460;
    QTest::newRow("32 final top") << 32 << 200 << 12178 << 1975 << 2232 << 460;
    QTest::newRow("32 final bottom") << 32 << 232 << 12178 << 5783 << 2232 << 460;
    QTest::newRow("32 champion") << 32 << 0 << 14510 << 3875 << 2232 << 460;
    QTest::newRow("16 first") << 16 << 100 << 450 << 400 << 2232 << 484;
    QTest::newRow("16 last line") << 16 << 160 << 450 << 400 + 450 * 15 << 2232 << 484;
    QTest::newRow("16 round of 8") << 16 << 800 << 2732 << 670 << 2232 << 484;
    QTest::newRow("16 semi 1") << 16 << 400 << 5014 << 1201 << 2232 << 484;
    QTest::newRow("16 semi 2") << 16 << 416 << 5014 << 3001 << 2232 << 484;
    QTest::newRow("16 semi 3") << 16 << 432 << 5014 << 4801 << 2232 << 484;
    QTest::newRow("16 semi 4") << 16 << 448 << 5014 << 6601 << 2232 << 484;
    QTest::newRow("16 final top") << 16 << 200 << 7296 << 2149 << 2232 << 484;
    QTest::newRow("16 final bottom") << 16 << 232 << 7296 << 5749 << 2232 << 484;
    QTest::newRow("16 champion") << 16 << 0 << 9678 << 3985 << 2232 << 484;
    QTest::newRow("8 first") << 8 << 800 << 450 << 1000 << 2232 << 494;
    QTest::newRow("8 last line") << 8 << 856 << 450 << 6040 << 2232 << 494;
    QTest::newRow("8 semi") << 8 << 400 << 2732 << 1360 << 2232 << 494;
    QTest::newRow("8 semi bottom") << 8 << 448 << 2732 << 5680 << 2232 << 494;
    QTest::newRow("8 final top") << 8 << 200 << 5014 << 2107 << 2232 << 494;
    QTest::newRow("8 final bottom") << 8 << 232 << 5014 << 4987 << 2232 << 494;
    QTest::newRow("8 champion") << 8 << 0 << 7446 << 3523 << 2232 << 494;
    QTest::newRow("4 first") << 4 << 400 << 450 << 2500 << 2232 << 494;
    QTest::newRow("4 last line") << 4 << 448 << 450 << 4660 << 2232 << 494;
    QTest::newRow("4 final top") << 4 << 200 << 2732 << 2860 << 2232 << 494;
    QTest::newRow("4 final bottom") << 4 << 232 << 2732 << 4300 << 2232 << 494;
    QTest::newRow("4 champion") << 4 << 0 << 5214 << 3597 << 2232 << 494;
    QTest::newRow("2 top") << 2 << 200 << 500 << 3500 << 2232 << 494;
    QTest::newRow("2 bottom") << 2 << 232 << 500 << 4220 << 2232 << 494;
    QTest::newRow("2 champion") << 2 << 0 << 3082 << 3856 << 2232 << 494;
}

void TestKoSheetGeometry::boxRectangles() {
    QFETCH(int, lines);
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    const KoSheetGeometry g = layoutKoSheet(lines, fixedMetrics());
    const KoBoxPlace* b = g.box(index);
    QVERIFY(b);
    QCOMPARE(b->rect, (TwipRect{left, top, width, height}));
}

void TestKoSheetGeometry::labelPlacesAndCaptions_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Label heights: 20 twips a point plus 40.
    QTest::newRow("64 first label") << 64 << 300 << " Score R1 - M1 : " << 7 << 3932 << 110;
    QTest::newRow("64 last of its column")
        << 64 << 362 << " Score R1 - M32 : " << 7 << 3932 << 200 + 238 * 62 + 90 - 180;
    QTest::newRow("64 round of 16") << 64 << 100 << " Score R2 - M1 : " << 8 << 7714 << 195;
    QTest::newRow("64 final") << 64 << 232 << " Score R5 - M2 : " << 8 << 14560 << 11061;
    QTest::newRow("64 champion") << 64 << 0 << " Score R6 - M1 : " << 8 << 16842 << 7165;
    QTest::newRow("32 first label") << 32 << 100 << " Score R1 - M1 : " << 6 << 3932 << 220;
    QTest::newRow("32 champion") << 32 << 0 << " Score R5 - M1 : " << 8 << 14610 << 3665;
    QTest::newRow("16 first label") << 16 << 800 << " Score R1 - M1 : " << 8 << 3232 << 460;
    QTest::newRow("16 semi") << 16 << 416 << " Score R2 - M2 : " << 8 << 5464 << 2791;
    QTest::newRow("16 final") << 16 << 232 << " Score R3 - M2 : " << 8 << 7796 << 5529;
    QTest::newRow("16 champion") << 16 << 0 << " Score R4 - M1 : " << 8 << 10178 << 3775;
    QTest::newRow("8 semi") << 8 << 448 << " Score R1 - M4 : " << 8 << 3232 << 5470;
    QTest::newRow("8 final") << 8 << 200 << " Score R2 - M1 : " << 8 << 5514 << 1892;
    QTest::newRow("8 champion") << 8 << 0 << " Score R3 - M1 : " << 8 << 7946 << 3308;
    QTest::newRow("4 final") << 4 << 232 << " Score R1 - M2 : " << 8 << 3232 << 4090;
    QTest::newRow("4 champion") << 4 << 0 << " Score R2 - M1 : " << 8 << 5714 << 3382;
    QTest::newRow("2 champion") << 2 << 0 << " Score R1 - M1 : " << 8 << 3682 << 3646;
}

void TestKoSheetGeometry::labelPlacesAndCaptions() {
    QFETCH(int, lines);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, pointSize);
    QFETCH(int, left);
    QFETCH(int, top);
    const KoSheetGeometry g = layoutKoSheet(lines, fixedMetrics());
    const KoLabelPlace* l = g.label(index);
    QVERIFY(l);
    QCOMPARE(l->caption, caption);
    QCOMPARE(l->caption.count(QLatin1Char(':')), 1);
    QCOMPARE(l->pointSize, pointSize);
    QCOMPARE(l->rect,
             (TwipRect{left, top, 10 * pointSize * int(caption.size()), 20 * pointSize + 40}));
}

void TestKoSheetGeometry::scrollingArea_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("margin");
    QTest::newRow("64") << 64 << 16742 + 2232 + 350 << 50 + 64 * 180 + 4500 << 400;
    QTest::newRow("32") << 32 << 14510 + 2232 + 350 << 50 + 32 * 180 + 50 << 150;
    QTest::newRow("16") << 16 << 9678 + 2232 + 350 << 50 + 16 * 360 + 50 << 150;
    QTest::newRow("8") << 8 << 7446 + 2232 + 350 << 50 + 8 * 360 + 50 << 150;
    QTest::newRow("4") << 4 << 5214 + 2232 + 350 << 50 + 4 * 360 + 50 << 150;
    QTest::newRow("2") << 2 << 3082 + 2232 + 350 << 50 + 2 * 360 + 50 << 150;
}

void TestKoSheetGeometry::scrollingArea() {
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, margin);
    const KoSheetGeometry g = layoutKoSheet(lines, fixedMetrics());
    QCOMPARE(g.virtualWidth, width);
    QCOMPARE(g.virtualHeight, height);
    QCOMPARE(g.panelMargin, margin);
}

void TestKoSheetGeometry::sidePanels_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("panelLeft");
    QTest::newRow("64") << 64 << 20000 - 2895 - 400;
    QTest::newRow("32") << 32 << 20000 - 2895 - 150;
    QTest::newRow("2") << 2 << 20000 - 2895 - 150;
}

void TestKoSheetGeometry::sidePanels() {
    QFETCH(int, lines);
    QFETCH(int, panelLeft);
    const KoSidePanels p = koSidePanels(layoutKoSheet(lines, fixedMetrics()));
    QCOMPARE(p.gameSetPanel, (TwipRect{panelLeft, 150, 2895, 1755}));
    QCOMPARE(p.addPartner, (TwipRect{panelLeft, 1755 + 300, 2895, 375}));
    // 150 below the add button.
    QCOMPARE(p.deletePartner, (TwipRect{panelLeft, 1755 + 300 + 375 + 150, 2895, 375}));
}

void TestKoSheetGeometry::boxIndexScheme() {
    QCOMPARE(KoBracket::boxIndex(6, 5), 605);
    QCOMPARE(KoBracket::boxIndex(0, 0), 0);
    QCOMPARE(KoBracket::boxIndex(2, 32), 232);
    QCOMPARE(KoBracket::roundCodeOf(856), 8);
    QCOMPARE(KoBracket::lineOf(856), 56);
    QCOMPARE(KoBracket::roundCodeOf(0), 0);
    QCOMPARE(KoBracket::lineOf(0), 0);
    const int lines[] = {64, 32, 16, 8, 4, 2};
    for (int i = 0; i < 6; ++i) {
        const int code = KoBracket::MatchRoundCodes[size_t(i)];
        QCOMPARE(KoBracket::roundOf(code), i + 1);
        QCOMPARE(KoBracket::sheetLinesOf(code), lines[i]);
        QCOMPARE(KoBracket::firstRoundCodeOf(lines[i]), code);
    }
    QCOMPARE(KoBracket::roundOf(0), 7);
    QCOMPARE(KoBracket::sheetLinesOf(0), 0);
    QCOMPARE(KoBracket::sheetLinesOf(5), 0);
    QCOMPARE(KoBracket::roundOf(7), -1);
    QCOMPARE(KoBracket::firstRoundCodeOf(12), -1);
}

void TestKoSheetGeometry::noSheetForOtherSizes() {
    for (int lines : {0, 1, 3, 12, 128}) {
        const KoSheetGeometry g = layoutKoSheet(lines, fixedMetrics());
        QCOMPARE(g.lines, 0);
        QVERIFY(g.boxes.empty());
        QVERIFY(g.labels.empty());
        QVERIFY(!g.box(0));
        QVERIFY(!g.label(0));
        QCOMPARE(g.virtualWidth, 12012);
        QCOMPARE(g.virtualHeight, 6192);
    }
}

void TestKoSheetGeometry::pixelRectanglesKeepNeighboursTouching() {
    QCOMPARE(pixelRect({1440, 720, 2880, 1440}, 96), QRect(96, 48, 192, 96));
    // Two boxes that touch in twips touch in pixels whatever the rounding.
    const TwipRect a{50, 200, 3732, 225};
    const TwipRect b{a.right(), 200, 3732, 225};
    for (qreal dpi : {96.0, 120.0, 144.0}) {
        const QRect pa = pixelRect(a, dpi);
        const QRect pb = pixelRect(b, dpi);
        QCOMPARE(pa.right() + 1, pb.left());
    }
    // The first-round boxes of the 64-line sheet never overlap in pixels.
    const KoSheetGeometry g = layoutKoSheet(64, fixedMetrics());
    for (int line = 1; line < 64; ++line)
        QVERIFY(pixelRect(g.box(600 + line - 1)->rect, 96).bottom() <
                pixelRect(g.box(600 + line)->rect, 96).top());
}

void TestKoSheetGeometry::labelMetricsFollowTheFont() {
    const LabelMetrics m = labelMetricsOf();
    QVERIFY(m.height(6) > 0);
    QVERIFY(m.height(8) >= m.height(6));
    QVERIFY(m.height(20) > m.height(6));
    QVERIFY(m.width(8, QStringLiteral(" Score R1 - M10 : ")) >
            m.width(8, QStringLiteral(" Score R1 - M1 : ")));
    // A sheet laid out with the font has each label's bottom near its box's top.
    const KoSheetGeometry g = layoutKoSheet(16, m);
    const KoLabelPlace* l = g.label(800);
    QCOMPARE(l->rect.bottom(), g.box(800)->rect.top - 10);
    QCOMPARE(l->rect.height, m.height(8));
}

QTEST_MAIN(TestKoSheetGeometry)
#include "tst_kosheetgeometry.moc"
