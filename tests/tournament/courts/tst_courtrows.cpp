/*
 * Checks how the court and text boxes of the layout are stored as EntryFees rows, and that a
 * court's match survives changes to the layout. The tests lay out courts or write cells directly,
 * then mostly save a list of boxes and read the cells back. A box brings the row it already has,
 * or -1 to be given one; rows to be emptied are named in a separate list. Status belongs to the
 * row that holds the court's number, so panes can be renamed without moving a match.
 */
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using Box = LayoutRows::Box;

namespace {

// Row -1 stands for a box that has no row yet. Box takes the index first, while these parameters
// begin with tab and pane, so the order changes on the way.
Box court(int tab, const QString& pane, int index, int court, int row = -1,
          qint64 colour = 0xC0FFC0) {
    return {index,  tab, pane, CourtBoxTag::make("OLD", CourtBoxTag::threeDigits(court), "Blank"),
            colour, row};
}

// A text box uses the number 000 in the place where a court box has its court, and that is how the
// two are told apart once stored.
Box text(int tab, const QString& pane, int index, const QString& text, int row = -1) {
    return {index, tab, pane, CourtBoxTag::make("NEW", "000", text), 0xFFFFFF, row};
}

} // namespace

// The layout rows of EntryFees: each box keeps its own row, with the tab and
// pane that hold it, and each court's status stays on its court's row.
class TestCourtRows : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around each test and each of its data rows, so all of them
    // start from a new fixture.
    void init();
    void cleanup();

    void newBoxesTakeTheFirstFreeRows();
    void textOfATextBoxIsCutToTwentyCharacters();
    void boxWithAnUnknownTagIsWrittenAsEmpty();
    void statusStaysOnItsRowWhenPanesAreRenamed();
    void releasedRowIsEmptied();
    void rowOfACourtWithAMatchIsNeverReleased_data();
    void rowOfACourtWithAMatchIsNeverReleased();
    void newCourtBoxTakesItsCourtsOwnRow();
    void rowsWithAStatusAreNotFree();
    void keyFollowsTheBoxesOfItsTab();
    void readingForBuildingFillsWhatANewDatabaseLacks();
    void courtWithAMatch_data();
    void courtWithAMatch();
    void courtWithABox_data();
    void courtWithABox();

private:
    Table& ef() { return fx_->session.entryFees(); }
    // Returns the rows given to boxes, keyed by box index. If save throws, commit is not reached.
    std::map<int, int> save(const std::vector<Box>& boxes, const std::vector<int>& released = {}) {
        TransactionGuard tx(fx_->session.db);
        const std::map<int, int> given = LayoutRows::save(ef(), boxes, released);
        tx.commit();
        return given;
    }
    std::unique_ptr<TournamentFixture> fx_;
};

void TestCourtRows::init() {
    fx_ = std::make_unique<TournamentFixture>();
}

void TestCourtRows::cleanup() {
    fx_.reset();
}

void TestCourtRows::newBoxesTakeTheFirstFreeRows() {
    // No row is taken yet, so rows go out in list order whatever the index: index 4 gets row 0,
    // index 2 row 1 and index 9 row 2.
    const std::map<int, int> given = save(
        {court(0, "1", 4, 7, -1, 0xFF8080), text(0, "3", 2, "Referee"), court(1, "2", 9, 100)});
    QCOMPARE(given, (std::map<int, int>{{4, 0}, {2, 1}, {9, 2}}));
    QCOMPARE(ef().text(0, EF::PaneUsed), QStringLiteral("1"));
    QCOMPARE(ef().toInt(0, EF::PaneTab), 0);
    QCOMPARE(ef().text(0, EF::PaneName), QStringLiteral("1"));
    QCOMPARE(ef().text(0, EF::CourtNumber), QStringLiteral("007"));
    QCOMPARE(ef().toInt(0, EF::CourtBoxIndex), 4);
    // The colour is kept as decimal text: 0xFF8080 becomes 16744576.
    QCOMPARE(ef().text(0, EF::CourtBoxBackColor), QString::number(0xFF8080));
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("Blank"));
    QCOMPARE(ef().text(1, EF::CourtNumber), QStringLiteral("000"));
    QCOMPARE(ef().text(1, EF::PaneName), QStringLiteral("3"));
    QCOMPARE(ef().text(1, EF::CourtBoxText), QStringLiteral("Referee"));
    QCOMPARE(ef().toInt(2, EF::PaneTab), 1);
    QCOMPARE(ef().text(2, EF::PaneName), QStringLiteral("2"));
    QCOMPARE(ef().text(2, EF::CourtNumber), QStringLiteral("100"));
    // Rows that hold no box are left alone.
    for (int f : {EF::PaneUsed, EF::PaneTab, EF::CourtNumber})
        QVERIFY(ef().isEmpty(3, f));
    // The file holds what the table holds.
    QCOMPARE(fileCell(fx_->dbPath(), "EntryFees", "RowPos", 2, "Field46").toString(),
             QStringLiteral("100"));
}

void TestCourtRows::textOfATextBoxIsCutToTwentyCharacters() {
    save({text(0, "1", 1, QStringLiteral("Tournament Office 12345"))});
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("Tournament Office 12"));
}

void TestCourtRows::boxWithAnUnknownTagIsWrittenAsEmpty() {
    ef().set(0, EF::CourtNumber, QStringLiteral("012"));
    ef().set(0, EF::CourtBoxText, QStringLiteral("old text"));
    // XYZ is neither of the two prefixes the helpers use. The row is marked unused, yet index and
    // pane are still written, and the 005 in the tag does not replace court 012.
    save({{3, 0, "1", QStringLiteral("XYZ005Blank"), 0xFFFF, 0}});
    QCOMPARE(ef().text(0, EF::PaneUsed), QStringLiteral("0"));
    QCOMPARE(ef().toInt(0, EF::CourtBoxIndex), 3);
    QCOMPARE(ef().text(0, EF::PaneName), QStringLiteral("1"));
    // Court number and text are left as they were.
    QCOMPARE(ef().text(0, EF::CourtNumber), QStringLiteral("012"));
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("old text"));
}

void TestCourtRows::statusStaysOnItsRowWhenPanesAreRenamed() {
    // Rows are counted on across tabs: courts 3, 5 and 8 have rows 0 to 2, courts 11 and 12 rows 3
    // and 4. The boxes saved below pass these same rows back.
    layOutCourts(fx_->session, {{{3}, {5}, {8}}, {{11}, {12}}});
    putOnCourt(fx_->session, 5, {.event = 4, .side1 = "Ames", .side2 = "Bell", .minutes = 17});
    callNext(fx_->session, 12, {.event = 9, .side1 = "Cole", .side2 = "Dunn"});
    QCOMPARE(Rows::courtRow(ef(), 5), 1);
    // A pane split off court 3 in front of court 5: court 5's pane is now
    // named "3" and court 8's "4".
    save({court(0, "1", 1, 3, 0), court(0, "3", 2, 5, 1), court(0, "4", 3, 8, 2),
          court(1, "1", 4, 11, 3), court(1, "2", 5, 12, 4)});
    QCOMPARE(Rows::courtRow(ef(), 5), 1);
    QCOMPARE(ef().text(1, EF::PaneName), QStringLiteral("3"));
    QCOMPARE(ef().text(2, EF::PaneName), QStringLiteral("4"));
    QCOMPARE(ef().text(1, EF::OnCourtEvent), QStringLiteral("4"));
    QCOMPARE(ef().text(1, EF::OnCourtLine1), QStringLiteral("Ames"));
    QCOMPARE(ef().toInt(1, EF::OnCourtMinutes), 17);
    QCOMPARE(ef().text(1, EF::OnCourtStartTime), QStringLiteral("10:30:00 AM"));
    QCOMPARE(Rows::courtRow(ef(), 12), 4);
    QCOMPARE(ef().text(4, EF::NextCourtEvent), QStringLiteral("9"));
    QCOMPARE(ef().text(4, EF::NextCourtLine1), QStringLiteral("Cole"));
    // Only what changed was written: court 3's row holds no match.
    for (int f : LayoutRows::StatusFields)
        QVERIFY(ef().isEmpty(0, f));
}

void TestCourtRows::releasedRowIsEmptied() {
    layOutCourts(fx_->session, {{{6}, {7}}});
    // Row 1 has to be named as released. Leaving court 7 out of the boxes would not empty it,
    // since save leaves rows it is not told about as they are.
    save({court(0, "1", 1, 6, 0)}, {1});
    QCOMPARE(ef().text(1, EF::PaneUsed), QStringLiteral("0"));
    QVERIFY(ef().isEmpty(1, EF::CourtNumber));
    QVERIFY(ef().isEmpty(1, EF::CourtBoxIndex));
    // With its number emptied, court 7 can no longer be found, and courtRow answers -1.
    QCOMPARE(Rows::courtRow(ef(), 7), -1);
    QCOMPARE(Rows::courtRow(ef(), 6), 0);
}

// The last court is court 4, or court 101 (a number of edited or foreign
// data, which the layout does not offer but whose match is kept all the
// same).
void TestCourtRows::rowOfACourtWithAMatchIsNeverReleased_data() {
    QTest::addColumn<bool>("now");
    QTest::addColumn<int>("last");
    QTest::newRow("a match on court") << true << 4;
    QTest::newRow("a match called next") << false << 4;
    QTest::newRow("a match on court 101") << true << 101;
    QTest::newRow("a match called next to court 101") << false << 101;
}

void TestCourtRows::rowOfACourtWithAMatchIsNeverReleased() {
    QFETCH(bool, now);
    QFETCH(int, last);
    // Courts 1 to 4 have rows 0 to 3. For 101 the number in row 3 is replaced before the match is
    // placed, because the match is placed by court number.
    layOutCourts(fx_->session, {{{1}, {2}, {3}, {4}}});
    if (last != 4)
        ef().set(3, EF::CourtNumber, CourtBoxTag::threeDigits(last));
    if (now)
        putOnCourt(fx_->session, last, {.event = 1, .side1 = "Ames"});
    else
        callNext(fx_->session, last, {.event = 1, .side1 = "Ames"});
    // Read after the match is written and before the save, so the later comparison shows only what
    // save did to the file.
    const QByteArray before = fileBytes(fx_->dbPath());
    // Row 2 could be released, but row 3 holds a match. That one refusal stops the whole save: row
    // 2 keeps its court, and the swapped pane names of courts 1 and 2 are not written either.
    const QString error = actionError(fx_->session, [&] {
        LayoutRows::save(ef(), {court(0, "2", 1, 1, 0), court(0, "1", 2, 2, 1)}, {2, 3});
    });
    // The blank after the number keeps "Court 4 " from matching a longer number such as 40.
    QVERIFY2(error.contains(QStringLiteral("Court %1 ").arg(last)), qPrintable(error));
    // Nothing was written, court 3's row included.
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(Rows::courtRow(ef(), last), 3);
    QCOMPARE(Rows::courtRow(ef(), 3), 2);
    QCOMPARE(ef().text(0, EF::PaneName), QStringLiteral("1"));
    QCOMPARE(ef().text(3, now ? EF::OnCourtLine1 : EF::NextCourtLine1), QStringLiteral("Ames"));
}

void TestCourtRows::newCourtBoxTakesItsCourtsOwnRow() {
    // Court 12's row holds a match but no box (its pane was lost).
    layOutCourts(fx_->session, {{{1}, {12}}});
    putOnCourt(fx_->session, 12, {.event = 2, .side1 = "Ames", .side2 = "Bell"});
    // PaneUsed at 0 is enough for courtHasBox to say no, although the court number is still in the
    // row.
    ef().set(1, EF::PaneUsed, QStringLiteral("0"));
    QVERIFY(!LayoutRows::courtHasBox(ef(), 12));
    // Box 5 comes without a row and gets row 1, which already holds court 12's number and match. A
    // fresh row would part the box from its match.
    const std::map<int, int> given = save({court(0, "1", 1, 1, 0), court(0, "2", 5, 12)});
    QCOMPARE(given.at(5), 1);
    QVERIFY(LayoutRows::courtHasBox(ef(), 12));
    QCOMPARE(ef().toInt(1, EF::CourtBoxIndex), 5);
    QCOMPARE(ef().text(1, EF::OnCourtLine1), QStringLiteral("Ames"));
}

void TestCourtRows::rowsWithAStatusAreNotFree() {
    // Row 0 holds a match left by a court with no number the layout knows.
    ef().set(0, EF::CourtNumber, QStringLiteral("101"));
    ef().set(0, EF::OnCourtEvent, QStringLiteral("3"));
    ef().set(0, EF::OnCourtLine1, QStringLiteral("Ames"));
    // Row 1 holds a box that is not in the saved list. It still counts as taken, and row 0 is held
    // by its match, so the new box gets row 2.
    ef().set(1, EF::PaneUsed, QStringLiteral("1"));
    ef().set(1, EF::PaneTab, 2);
    ef().set(1, EF::CourtBoxIndex, 8);
    const std::map<int, int> given = save({court(0, "1", 9, 5)});
    QCOMPARE(given.at(9), 2);
    QCOMPARE(ef().text(0, EF::OnCourtLine1), QStringLiteral("Ames"));
    QCOMPARE(ef().text(0, EF::CourtNumber), QStringLiteral("101"));
    QCOMPARE(ef().toInt(1, EF::CourtBoxIndex), 8);
}

void TestCourtRows::keyFollowsTheBoxesOfItsTab() {
    layOutCourts(fx_->session, {{{1}, {2}}, {{3}}});
    const QString first = LayoutRows::key(ef(), 0), second = LayoutRows::key(ef(), 1);
    QVERIFY(first != second);
    // A match, a colour or another tab leave it as it is.
    putOnCourt(fx_->session, 1, {.event = 1, .side1 = "Ames"});
    // Only the box of tab 1 is saved, in another pane, so the key of tab 1 changes and that of tab
    // 0 does not.
    save({court(1, "2", 3, 3, 2, 0x00FFFF)});
    QCOMPARE(LayoutRows::key(ef(), 0), first);
    QVERIFY(LayoutRows::key(ef(), 1) != second);
    // A box given another pane changes it.
    save({court(0, "3", 2, 2, 1)});
    QVERIFY(LayoutRows::key(ef(), 0) != first);
}

void TestCourtRows::readingForBuildingFillsWhatANewDatabaseLacks() {
    // A database never laid out.
    QVERIFY(ef().isEmpty(3, EF::PaneUsed));
    // An empty PaneUsed already reads as unused; markUnusedRows then writes the 0 into the table.
    QVERIFY(!LayoutRows::read(ef(), 3).used);
    LayoutRows::markUnusedRows(ef());
    QCOMPARE(ef().text(3, EF::PaneUsed), QStringLiteral("0"));
    // A text box saved with an empty text.
    save({text(2, "4", 6, QString())});
    QCOMPARE(ef().text(0, EF::CourtBoxText), QString());
    // Reading for building also writes: the empty text saved above becomes Blank in the table
    // itself. The tag read back starts with OLD although the box was saved with NEW, so the number
    // 000 is what marks it as a text box.
    const LayoutRows::PaneRow p = LayoutRows::readForBuilding(ef(), 0);
    QVERIFY(p.used && p.isTextBox());
    QCOMPARE(p.box, 6);
    QCOMPARE(p.tab, 2);
    QCOMPARE(p.pane, QStringLiteral("4"));
    QCOMPARE(p.backColour, qint64(0xFFFFFF));
    QCOMPARE(p.tag(), QStringLiteral("OLD000"));
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("Blank"));
}

void TestCourtRows::courtWithAMatch_data() {
    QTest::addColumn<bool>("onCourt");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("hasMatch");
    QTest::newRow("free") << false << false << false;
    QTest::newRow("playing") << true << false << true;
    QTest::newRow("called next") << false << true << true;
}

void TestCourtRows::courtWithAMatch() {
    QFETCH(bool, onCourt);
    QFETCH(bool, next);
    QFETCH(bool, hasMatch);
    layOutCourts(fx_->session, {{{9}}});
    if (onCourt)
        putOnCourt(fx_->session, 9, {.event = 1, .side1 = "Ames"});
    if (next)
        callNext(fx_->session, 9, {.event = 1, .side1 = "Ames"});
    // A match on court and one called next both count. Court 10 has no row, which gives false.
    QCOMPARE(LayoutRows::courtHasMatch(ef(), 9), hasMatch);
    QVERIFY(!LayoutRows::courtHasMatch(ef(), 10));
}

void TestCourtRows::courtWithABox_data() {
    QTest::addColumn<QString>("row"); // how the row of court 7 stands
    QTest::addColumn<int>("court");
    QTest::addColumn<bool>("hasBox");
    QTest::newRow("a court box") << "box" << 7 << true;
    QTest::newRow("no box in its pane") << "unused" << 7 << false;
    QTest::newRow("no tab") << "notab" << 7 << false;
    // The row has number 101 and a pane in use, but a number above 100 does not count as a court
    // with a box. A match on such a court is still protected from release, as tested above.
    QTest::newRow("a court above 100") << "101" << 101 << false;
    QTest::newRow("no row") << "box" << 8 << false;
}

void TestCourtRows::courtWithABox() {
    QFETCH(QString, row);
    QFETCH(int, court);
    QFETCH(bool, hasBox);
    layOutCourts(fx_->session, {{{7}}});
    // For "box" no branch applies, and the row stays as layOutCourts made it.
    if (row == "unused")
        ef().set(0, EF::PaneUsed, QStringLiteral("0"));
    else if (row == "notab")
        ef().set(0, EF::PaneTab, QString());
    else if (row == "101")
        ef().set(0, EF::CourtNumber, QStringLiteral("101"));
    QCOMPARE(LayoutRows::courtHasBox(ef(), court), hasBox);
}

QTEST_MAIN(TestCourtRows)
#include "tst_courtrows.moc"
