#include "support/TournamentSupport.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QtTest>

using namespace TestSupport;
using Direction = PaneNode::Direction;

namespace {

struct Layout {
    std::array<PaneTree, 5> trees;
    std::map<int, LayoutRows::Box> boxes;

    LayoutRows::TabTrees tabs() const {
        return {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]};
    }
    // A court box in the named pane of a tab.
    void court(int tab, const QString& pane, int index, int court, qint64 colour = 0xC0FFC0) {
        trees[size_t(tab)].setBox(pane, index);
        boxes[index] = {CourtBoxTag::make("OLD", CourtBoxTag::threeDigits(court), "Blank"), colour};
    }
    void text(int tab, const QString& pane, int index, const QString& text) {
        trees[size_t(tab)].setBox(pane, index);
        boxes[index] = {CourtBoxTag::make("NEW", "000", text), 0xFFFFFF};
    }
    void save(Session& session) const {
        TransactionGuard tx(session.db);
        LayoutRows::save(session.entryFees(), tabs(), boxes);
        tx.commit();
    }
};

} // namespace

// The layout rows of EntryFees written from the panes, and the status of
// each court kept with its court.
class TestCourtRows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsOfPanesWithAndWithoutBoxes();
    void textOfATextBoxIsCutToTwentyCharacters();
    void boxWithAnUnknownTagIsWrittenAsEmpty();
    void statusStaysWithItsCourtAcrossASplitBeforeIt();
    void statusStaysWithItsCourtAcrossARemoval();
    void rowsAfterTheLastPaneAreEmptied();
    void readingForBuildingFillsWhatANewDatabaseLacks();
    void courtWithAMatch_data();
    void courtWithAMatch();

private:
    Table& ef() { return fx_->session.entryFees(); }
    std::unique_ptr<TournamentFixture> fx_;
};

void TestCourtRows::init() {
    fx_ = std::make_unique<TournamentFixture>();
}

void TestCourtRows::cleanup() {
    fx_.reset();
}

void TestCourtRows::rowsOfPanesWithAndWithoutBoxes() {
    Layout l;
    l.trees[0] = PaneTree::grid(3);
    l.trees[1] = PaneTree::grid(2);
    l.court(0, "1", 4, 7, 0xFF8080);
    l.text(0, "3", 2, "Referee");
    l.court(1, "2", 9, 100);
    l.save(fx_->session);
    // Tab 0: rows 0 to 2; tab 1: rows 3 and 4; tabs 2 to 4 one pane each.
    QCOMPARE(ef().text(0, EF::PaneUsed), QStringLiteral("1"));
    QCOMPARE(ef().toInt(0, EF::PaneTab), 0);
    QCOMPARE(ef().text(0, EF::PaneName), QStringLiteral("1"));
    QCOMPARE(ef().text(0, EF::CourtNumber), QStringLiteral("007"));
    QCOMPARE(ef().toInt(0, EF::CourtBoxIndex), 4);
    QCOMPARE(ef().text(0, EF::CourtBoxBackColor), QString::number(0xFF8080));
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("Blank"));
    QCOMPARE(ef().text(1, EF::PaneUsed), QStringLiteral("0"));
    for (int f : {EF::PaneTab, EF::PaneName, EF::CourtNumber, EF::CourtBoxIndex,
                  EF::CourtBoxBackColor, EF::CourtBoxText})
        QVERIFY(ef().isEmpty(1, f));
    QCOMPARE(ef().text(2, EF::CourtNumber), QStringLiteral("000"));
    QCOMPARE(ef().text(2, EF::CourtBoxText), QStringLiteral("Referee"));
    QCOMPARE(ef().text(3, EF::PaneUsed), QStringLiteral("0"));
    QCOMPARE(ef().toInt(4, EF::PaneTab), 1);
    QCOMPARE(ef().text(4, EF::PaneName), QStringLiteral("2"));
    QCOMPARE(ef().text(4, EF::CourtNumber), QStringLiteral("100"));
    for (int r = 5; r <= 7; ++r)
        QCOMPARE(ef().text(r, EF::PaneUsed), QStringLiteral("0"));
    // The file holds what the table holds.
    QCOMPARE(fileCell(fx_->dbPath(), "EntryFees", "RowPos", 4, "Field46").toString(),
             QStringLiteral("100"));
}

void TestCourtRows::textOfATextBoxIsCutToTwentyCharacters() {
    Layout l;
    l.text(0, "1", 1, QStringLiteral("Tournament Office 12345"));
    l.save(fx_->session);
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("Tournament Office 12"));
}

void TestCourtRows::boxWithAnUnknownTagIsWrittenAsEmpty() {
    ef().set(0, EF::CourtNumber, QStringLiteral("012"));
    ef().set(0, EF::CourtBoxText, QStringLiteral("old text"));
    Layout l;
    l.trees[0].setBox("1", 3);
    l.boxes[3] = {QStringLiteral("XYZ005Blank"), 0xFFFF};
    l.save(fx_->session);
    QCOMPARE(ef().text(0, EF::PaneUsed), QStringLiteral("0"));
    QCOMPARE(ef().toInt(0, EF::CourtBoxIndex), 3);
    QCOMPARE(ef().text(0, EF::PaneName), QStringLiteral("1"));
    // Court number and text are left as they were.
    QCOMPARE(ef().text(0, EF::CourtNumber), QStringLiteral("012"));
    QCOMPARE(ef().text(0, EF::CourtBoxText), QStringLiteral("old text"));
}

void TestCourtRows::statusStaysWithItsCourtAcrossASplitBeforeIt() {
    layOutCourts(fx_->session, {{{3}, {5}, {8}}, {{11}, {12}}});
    putOnCourt(fx_->session, 5, {.event = 4, .side1 = "Ames", .side2 = "Bell", .minutes = 17});
    callNext(fx_->session, 12, {.event = 9, .side1 = "Cole", .side2 = "Dunn"});
    QCOMPARE(Rows::courtRow(ef(), 5), 1);
    // The layout as it stands, then a pane split off court 3 in front of it.
    Layout l;
    l.trees[0] = PaneTree::grid(3);
    l.trees[1] = PaneTree::grid(2);
    l.court(0, "1", 1, 3);
    l.court(0, "2", 2, 5);
    l.court(0, "3", 3, 8);
    l.court(1, "1", 4, 11);
    l.court(1, "2", 5, 12);
    QVERIFY(l.trees[0].split("1", Direction::Down));
    l.save(fx_->session);
    QCOMPARE(Rows::courtRow(ef(), 5), 2);
    QCOMPARE(ef().text(2, EF::OnCourtEvent), QStringLiteral("4"));
    QCOMPARE(ef().text(2, EF::OnCourtLine1), QStringLiteral("Ames"));
    QCOMPARE(ef().toInt(2, EF::OnCourtMinutes), 17);
    QCOMPARE(ef().text(2, EF::OnCourtStartTime), QStringLiteral("10:30:00 AM"));
    // The new empty pane's row has no court and no match.
    for (int f : LayoutRows::StatusFields)
        QVERIFY(ef().isEmpty(1, f));
    // Court 12, on the next tab, moved one row down with its next match.
    QCOMPARE(Rows::courtRow(ef(), 12), 5);
    QCOMPARE(ef().text(5, EF::NextCourtEvent), QStringLiteral("9"));
    QCOMPARE(ef().text(5, EF::NextCourtLine1), QStringLiteral("Cole"));
    QVERIFY(ef().isEmpty(4, EF::NextCourtEvent));
}

void TestCourtRows::statusStaysWithItsCourtAcrossARemoval() {
    layOutCourts(fx_->session, {{{0, "", 0, false}, {6}}, {{7}}});
    putOnCourt(fx_->session, 7, {.event = 2, .side1 = "Ames", .side2 = "Bell", .minutes = 3});
    Layout l;
    l.trees[0] = PaneTree::grid(2);
    l.court(0, "2", 1, 6);
    l.court(1, "1", 2, 7);
    QVERIFY(l.trees[0].remove("1"));
    l.save(fx_->session);
    QCOMPARE(Rows::courtRow(ef(), 6), 0);
    QCOMPARE(Rows::courtRow(ef(), 7), 1);
    QCOMPARE(ef().text(1, EF::OnCourtEvent), QStringLiteral("2"));
    QCOMPARE(ef().text(1, EF::OnCourtLine2), QStringLiteral("Bell"));
}

void TestCourtRows::rowsAfterTheLastPaneAreEmptied() {
    layOutCourts(fx_->session, {{{1}, {2}, {3}, {4}}});
    putOnCourt(fx_->session, 4, {.event = 1, .side1 = "Ames"});
    // Court 4's pane goes; five tabs of one pane each are left.
    Layout l;
    l.court(0, "1", 1, 1);
    l.save(fx_->session);
    QCOMPARE(Rows::courtRow(ef(), 4), -1);
    for (int r = 5; r < ef().rowCount(); ++r) {
        QVERIFY(ef().isEmpty(r, EF::PaneUsed));
        QVERIFY(ef().isEmpty(r, EF::CourtNumber));
        QVERIFY(ef().isEmpty(r, EF::OnCourtEvent));
    }
}

void TestCourtRows::readingForBuildingFillsWhatANewDatabaseLacks() {
    // A database never laid out.
    LayoutRows::PaneRow p = LayoutRows::readForBuilding(ef(), 3);
    QVERIFY(!p.used);
    QCOMPARE(ef().text(3, EF::PaneUsed), QStringLiteral("0"));
    // A text box saved with an empty text.
    Layout l;
    l.text(0, "1", 6, QString());
    l.save(fx_->session);
    QCOMPARE(ef().text(0, EF::CourtBoxText), QString());
    p = LayoutRows::readForBuilding(ef(), 0);
    QVERIFY(p.used && p.isTextBox());
    QCOMPARE(p.box, 6);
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
    QCOMPARE(LayoutRows::courtHasMatch(ef(), 9), hasMatch);
    QVERIFY(!LayoutRows::courtHasMatch(ef(), 10));
}

QTEST_MAIN(TestCourtRows)
#include "tst_courtrows.moc"
