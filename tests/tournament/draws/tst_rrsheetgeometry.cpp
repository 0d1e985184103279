/*
 * Pins the places and texts of a round-robin sheet to literal values. The functions under test are
 * called with plain arguments, there is no fixture or shared state, and the tests can run in any
 * order. Places are rectangles in twips, given as left, top, width and height, and neighbouring
 * grid cells overlap by 15 twips. Changing a place in the layout therefore means changing the
 * number here and checking its neighbours.
 */
#include "tournament/draws/RrSheetGeometry.h"

#include <QTest>

// The round-robin sheet's places, fixed texts and the sheets side by side.
class TestRrSheetGeometry : public QObject {
    Q_OBJECT
private slots:
    void gridPlaces_data();
    void gridPlaces();
    void orderBoxesStandInThreeColumns_data();
    void orderBoxesStandInThreeColumns();
    void controlsAboveTheGrid();
    void captionsBesideTheBoxes();
    void fixedTexts();
    void tieBreakByFormat_data();
    void tieBreakByFormat();
    void readOnlyCells();
    void sheetsSideBySide_data();
    void sheetsSideBySide();
};

// The places are worked out while the rows are added, so gridPlaces has just two rectangles to
// compare. Score columns and rows both step by 660 while cells measure 675, which gives the
// overlap.
void TestRrSheetGeometry::gridPlaces_data() {
    QTest::addColumn<TwipRect>("place");
    QTest::addColumn<TwipRect>("expected");
    QTest::newRow("header names") << RrSheet::headerCell(1) << TwipRect{360, 1740, 2475, 375};
    QTest::newRow("header 1") << RrSheet::headerCell(2) << TwipRect{2820, 1740, 675, 375};
    // Column c of the scores starts at 2820 + 660 * (c - 2), so column 9 is seven steps on, at
    // 7440. One more step gives the 8100 of the total column.
    QTest::newRow("header 8") << RrSheet::headerCell(9) << TwipRect{2820 + 660 * 7, 1740, 675, 375};
    QTest::newRow("header total") << RrSheet::headerCell(10) << TwipRect{8100, 1740, 855, 375};
    // Rows start at 2100, 15 above the bottom edge of the header at 1740 + 375 = 2115.
    QTest::newRow("name 1") << RrSheet::nameCell(1) << TwipRect{360, 2100, 2175, 675};
    QTest::newRow("name 8") << RrSheet::nameCell(8) << TwipRect{360, 2100 + 660 * 7, 2175, 675};
    // Row 3 is two steps down: 2100 + 2 * 660 = 3420. Column 1 holds the position's number and is
    // narrower, reaching to 2835, just over the left edge of the first score column.
    QTest::newRow("position 3") << RrSheet::scoreCell(3, 1) << TwipRect{2520, 3420, 315, 675};
    // The opponent's column is its position plus one, so 4 stands in column 5, three steps right
    // of position 1's column.
    QTest::newRow("games 3 v 4") << RrSheet::scoreCell(3, 5)
                                 << TwipRect{2820 + 660 * 3, 3420, 675, 675};
    QTest::newRow("total 8") << RrSheet::scoreCell(8, 10) << TwipRect{8100, 6720, 855, 675};
    // The count-back row lies where a ninth row would start, 2100 + 8 * 660 = 7380. Its first cell
    // is 2475 wide like the header's, covering both the name and the number column.
    QTest::newRow("count back") << RrSheet::countBackCell(1) << TwipRect{360, 7380, 2475, 375};
    QTest::newRow("count back 4") << RrSheet::countBackCell(5)
                                  << TwipRect{2820 + 660 * 3, 7380, 675, 375};
    QTest::newRow("count back total")
        << RrSheet::countBackCell(10) << TwipRect{8100, 7380, 855, 375};
}

void TestRrSheetGeometry::gridPlaces() {
    QFETCH(TwipRect, place);
    QFETCH(TwipRect, expected);
    QCOMPARE(place, expected);
}

// Eight entries make 8 * 7 / 2 = 28 matches, split into columns of 10, 9 and 9. The rows take the
// first and last match of the columns, where a wrong split would show. Columns step by 780 and
// boxes by 240.
void TestRrSheetGeometry::orderBoxesStandInThreeColumns_data() {
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 9300 << 1740;
    QTest::newRow("10") << 10 << 9300 << 1740 + 240 * 9;
    QTest::newRow("11") << 11 << 10080 << 1740;
    QTest::newRow("19") << 19 << 10080 << 1740 + 240 * 8;
    QTest::newRow("20") << 20 << 10860 << 1740;
    QTest::newRow("28") << 28 << 10860 << 1740 + 240 * 8;
}

void TestRrSheetGeometry::orderBoxesStandInThreeColumns() {
    QFETCH(int, match);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(RrSheet::orderBox(match), (TwipRect{left, top, 555, 255}));
}

void TestRrSheetGeometry::controlsAboveTheGrid() {
    using RrSheet::Button;
    QCOMPARE(RrSheet::showButton(), (TwipRect{120, 660, 1455, 315}));
    QCOMPARE(RrSheet::gameSetBox(), (TwipRect{2040, 660, 375, 315}));
    QCOMPARE(RrSheet::tieBreakBox(), (TwipRect{6300, 660, 375, 315}));
    // The four buttons have one size and step by 2820, which leaves gaps of 225 between them.
    QCOMPARE(RrSheet::buttonPlace(Button::DeleteEntry), (TwipRect{360, 1140, 2595, 375}));
    QCOMPARE(RrSheet::buttonPlace(Button::AddEntry), (TwipRect{3180, 1140, 2595, 375}));
    QCOMPARE(RrSheet::buttonPlace(Button::CancelResult), (TwipRect{6000, 1140, 2595, 375}));
    QCOMPARE(RrSheet::buttonPlace(Button::PrintSheet), (TwipRect{8820, 1140, 2595, 375}));
    QCOMPARE(RrSheet::buttonCaption(Button::DeleteEntry), QStringLiteral("Delete Player/Entry"));
    QCOMPARE(RrSheet::buttonToolTip(Button::AddEntry),
             QStringLiteral("Left click to add a player or entry."));
    QCOMPARE(RrSheet::buttonCaption(Button::CancelResult), QStringLiteral("Cancel Result Entry"));
    QCOMPARE(RrSheet::buttonToolTip(Button::CancelResult),
             QStringLiteral("Cancel and leave all as was."));
    QCOMPARE(RrSheet::buttonToolTip(Button::PrintSheet), QStringLiteral("Print this Sheet"));
    QCOMPARE(RrSheet::showButtonCaption(), QStringLiteral("Show Sheet"));
    QCOMPARE(RrSheet::showButtonToolTip(), QStringLiteral("Left click to show only this sheet."));
}

void TestRrSheetGeometry::captionsBesideTheBoxes() {
    // Centred on their boxes (315 high): a 200-twip caption 57.5 below, rounded to even.
    QCOMPARE(RrSheet::gameSetCaptionPlace(900, 200), (TwipRect{2515, 718, 900, 200}));
    // The caption stands left of its box and ends 100 before it, so its left edge depends on its
    // width. Its top is 660 + (315 - 201) / 2 = 717.
    QCOMPARE(RrSheet::tieBreakCaptionPlace(900, 201), (TwipRect{6300 - 900 - 100, 717, 900, 201}));
    // This one stands right of the tie-break box: 6300 + 375 + 100 = 6775, with its top at 660 +
    // (315 - 215) / 2 = 710.
    QCOMPARE(RrSheet::allCaptionPlace(300, 215), (TwipRect{6775, 710, 300, 215}));
    // From here on the corner is fixed and the measured width and height pass through unchanged.
    QCOMPARE(RrSheet::titlePlace(1500, 240), (TwipRect{120, 120, 1500, 240}));
    QCOMPARE(RrSheet::eventNamePlace(1500, 240), (TwipRect{120, 360, 1500, 240}));
    QCOMPARE(RrSheet::toPlayPlace(1500, 240), (TwipRect{4020, 180, 1500, 240}));
    QCOMPARE(RrSheet::resultHelpPlace(1500, 800), (TwipRect{9000, 6500, 1500, 800}));
    QCOMPARE(RrSheet::schedulePlace(1500, 800), (TwipRect{9000, 5000, 1500, 800}));
}

void TestRrSheetGeometry::fixedTexts() {
    QCOMPARE(RrSheet::titleText(3, 2), QStringLiteral("Event 3  Sheet 2"));
    QCOMPARE(RrSheet::eventNameText(QStringLiteral("Open Singles")),
             QStringLiteral("Event Open Singles"));
    // The arguments are the sheet and the grid column. Column 1 names the sheet, columns 2 to 9
    // show the position, which is the column less one, and column 10 is the total.
    QCOMPARE(RrSheet::headerText(2, 1), QStringLiteral("Names Sheet 2"));
    QCOMPARE(RrSheet::headerText(2, 2), QStringLiteral("1"));
    QCOMPARE(RrSheet::headerText(2, 9), QStringLiteral("8"));
    QCOMPARE(RrSheet::headerText(2, 10), QStringLiteral("Total"));
    QCOMPARE(RrSheet::countBackText(1), QStringLiteral("Count Back"));
    // The middle columns of the count-back row have no caption text.
    QCOMPARE(RrSheet::countBackText(5), QString());
    QCOMPARE(RrSheet::countBackText(10), QStringLiteral("Total"));
    QCOMPARE(RrSheet::toPlayCaption(28), QStringLiteral("Matches to Play = 28"));
    QCOMPARE(RrSheet::allCaption(), QStringLiteral("All"));
    // Split at the line breaks so that their places are compared too, not just the words.
    QCOMPARE(RrSheet::resultHelpText().split(QLatin1Char('\n')),
             (QStringList{"To enter a result.", "left click in a result square",
                          "or left mouse click on", "the above match."}));
    QCOMPARE(RrSheet::scheduleHelpText().split(QLatin1Char('\n')),
             (QStringList{"To shedule a match or to.", "Delete a sheduled match.",
                          "right mouse click", "on the above match", "and select from the menu."}));
}

// The caption changes together with the flag: a format without a tie break still has a text to
// show.
void TestRrSheetGeometry::tieBreakByFormat_data() {
    QTest::addColumn<QVariant>("format");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("6 game set") << QVariant(0) << true << "Tie Break @";
    // The format may come as text; "3" must be read as the number 3.
    QTest::newRow("best of 3") << QVariant(QStringLiteral("3")) << true << "Tie Break @";
    QTest::newRow("best of 5") << QVariant(4) << true << "Tie Break @";
    QTest::newRow("best of 6 games") << QVariant(5) << false << "No Tie Break";
    QTest::newRow("best of 8 games") << QVariant(7) << false << "No Tie Break";
    // A format outside the known ones is treated as having no tie break.
    QTest::newRow("unknown") << QVariant(12) << false << "No Tie Break";
}

void TestRrSheetGeometry::tieBreakByFormat() {
    QFETCH(QVariant, format);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    QCOMPARE(RrSheet::tieBreakShown(format), shown);
    QCOMPARE(RrSheet::tieBreakCaption(format), caption);
}

// Goes through the whole grid of 8 rows and 10 columns. A position meets itself in column r + 1,
// and column 10 is a sum, so neither takes a typed score. Column 1 must answer false to both
// questions for each row.
void TestRrSheetGeometry::readOnlyCells() {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 10; ++c) {
            QCOMPARE(RrSheet::isDiagonal(r, c), c == r + 1);
            QCOMPARE(RrSheet::isReadOnlyScoreCell(r, c), c == r + 1 || c == 10);
        }
}

// "lefts" has one value for each of the eight sheet numbers, with -1 for a sheet not in use.
// Sheets in use close up: sheet 4 takes the third place when 3 is missing.
void TestRrSheetGeometry::sheetsSideBySide_data() {
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("1 2 4") << QList<int>{1, 2, 4}
                           << QList<int>{120, 2970, -1, 5820, -1, -1, -1, -1};
    QTest::newRow("2 5") << QList<int>{2, 5} << QList<int>{-1, 120, -1, -1, 2970, -1, -1, -1};
    QTest::newRow("seven") << QList<int>{1, 2, 3, 4, 5, 6, 7}
                           << QList<int>{120, 2970, 5820, 8670, 11520, 14370, 17220, -1};
    // Up to seven sheets step by 2850. Eight step by 2700, so the last starts at 120 + 7 * 2700 =
    // 19020 instead of 20070.
    QTest::newRow("eight") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                           << QList<int>{120, 2820, 5520, 8220, 10920, 13620, 16320, 19020};
    QTest::newRow("none") << QList<int>{} << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1};
}

void TestRrSheetGeometry::sheetsSideBySide() {
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, lefts);
    // Starts with no sheet in use; sheet numbers count from 1 and the array from 0, hence the s -
    // 1 below.
    std::array<bool, 8> inUse{};
    for (int s : used)
        inUse[size_t(s - 1)] = true;
    const auto got = RrSheet::sheetLefts(inUse);
    QCOMPARE(QList<int>(got.begin(), got.end()), lefts);
}

// Needs no application object, as the tests work on plain functions and values.
QTEST_APPLESS_MAIN(TestRrSheetGeometry)
#include "tst_rrsheetgeometry.moc"
