/*
 * Fills a tournament database with a few events, builds the board from its tables and compares
 * panels, boxes, captions and colours with fixed expectations. The events and entries are written
 * in init(), and a test that needs another state changes the tables before it calls build(), which
 * reads them through the session. Positions are compared as exact numbers, so a change of the
 * layout's margins or widths shows up here as well as a change of content.
 */
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/board/BoardContent.h"
#include "tournament/board/BoardLayout.h"
#include "tournament/board/BoardRrColour.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

Q_DECLARE_METATYPE(DrawStatus)

// The board built from the tables: its panels in list order, what each
// holds, and a failure that leaves the rest of the board whole.
class TestBoardContent : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and cleanup() after it, so what one test
    // changes in the tables does not reach the next.
    void init();
    void cleanup();
    void panelsFollowTheList();
    void roundRobinSheets();
    void roundRobinMatchesColoured();
    void unavailableEntryGreysItsOwnMatches();
    void knockoutBoxes();
    void knockoutChampion();
    // Qt Test pairs this with knockoutWithoutDraw() by the _data suffix and runs that test once
    // per row.
    void knockoutWithoutDraw_data();
    void knockoutWithoutDraw();
    void roundRobinRowsOfAKnockoutEventShowNothing();
    void stepsCountEveryEventTwice();
    void failureLeavesTheRestWhole();
    void hoverTexts();

private:
    // Valid only between init() and cleanup(), while the fixture exists.
    Session& session() { return fx_->session; }
    BoardContent build(const std::vector<int>& listed, const std::function<void()>& step = {});
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {
// Event numbers, used as keys into the tables. The gap up to 40 makes rows of a high event number
// part of the tests.
constexpr int KoEight = 1, RrTwoSheets = 2, KoNoDraw = 3, RrNoSheet = 4, KoChampion = 5,
              KoLast = 40;
// Player numbers with a record in the players table. The other entries get numbers from 100 and
// from 301, which belong to no player.
constexpr int Ann = 7, Bob = 12;
} // namespace

void TestBoardContent::init() {
    fx_ = std::make_unique<TournamentFixture>();
    addPlayers(session(), {{"Smith", "Ann", {}, 1, Ann}, {"Jones", "Bob", {}, 0, Bob}});
    defineEvents(*fx_, {{KoEight, "Men's singles"},
                        {RrTwoSheets, "Round robin", 0, 0},
                        {KoNoDraw, "No draw"},
                        {RrNoSheet, "No sheet", 1, 0},
                        {KoChampion, "Finished"},
                        {KoLast, "The fortieth"}});
    Table& ev = session().events();
    TransactionGuard tx(session().db);
    makeKoDraw(ev, KoEight, 8, 0, 8);
    for (int line = 0; line < 64; line += 8)
        putKoBox(ev, KoEight, 8, line, {QStringLiteral("P%1").arg(line), 100 + line});
    putKoBox(ev, KoEight, 8, 0, {"Smith, A", Ann});
    // Sheet 2 is left out, so the second sheet shown has to carry number 3 and not its place in
    // the list. Sheet 1 is in use for four but gets no entries.
    makeRrSheet(ev, RrTwoSheets, 1, 4, 0);
    makeRrSheet(ev, RrTwoSheets, 3, 7, 0);
    for (int p = 1; p <= 7; ++p)
        putRrEntry(ev, RrTwoSheets, 3, p, {QStringLiteral("R%1").arg(p), 300 + p});
    putRrResult(ev, RrTwoSheets, 3, 1, 2, 6, 2);
    makeKoDraw(ev, KoChampion, 2, 0, 2);
    putKoBox(ev, KoChampion, 2, 0, {"Smith, A", Ann});
    putKoBox(ev, KoChampion, 2, 32, {"Jones, B", Bob});
    // This number makes the event count as finished: knockoutChampion() expects the caption and
    // the last box to change because of it.
    ev.set(Rows::koBlockRow(KoChampion), EV::KoChampionNumber, Ann);
    makeKoDraw(ev, KoLast, 2, 0, 2);
    putKoBox(ev, KoLast, 2, 0, {"Smith, A", Ann});
    tx.commit();
    Table& players = session().players();
    // Ann is checked in and Bob is not, which is why her knock-out boxes are expected Available
    // and his Unavailable. The row is looked up by number because the players are kept in name
    // order.
    players.set(rowOfPlayer(session(), Ann), PD::CheckedIn, 1);
}

void TestBoardContent::cleanup() {
    fx_.reset();
}

// Passes the listed events on in the order given. Without a step argument an empty function goes
// through, so build() must accept one.
BoardContent TestBoardContent::build(const std::vector<int>& listed,
                                     const std::function<void()>& step) {
    const Session& s = session();
    return BoardBuild::build(s.entryFees(), s.events(), s.players(), listed, step);
}

void TestBoardContent::panelsFollowTheList() {
    const BoardContent board = build({KoLast, RrTwoSheets, KoEight, KoNoDraw, RrNoSheet});
    QVERIFY(!board.failure);
    QCOMPARE(board.panels.size(), size_t(5));
    const std::vector<int> events = {KoLast, RrTwoSheets, KoEight, KoNoDraw, RrNoSheet};
    // 652 is the width of a panel with nothing to draw. The 2265 comes from the two sheets: the
    // second starts at 875 and is 1290 wide, and 100 of margin follows.
    const std::vector<int> widths = {2200, 2265, 2200, 652, 652};
    // Neighbours stand 132 apart, so the second panel starts at 120 + 2200 + 132 = 2452. The
    // fourth begins a new row at the left edge.
    const std::vector<int> lefts = {120, 120 + 2200 + 132, 120 + 2200 + 132 + 2265 + 132, 120,
                                    120 + 652 + 132};
    for (size_t i = 0; i < events.size(); ++i) {
        const BoardPanel& p = board.panels[i];
        QCOMPARE(p.event, events[i]);
        QCOMPARE(p.caption, QStringLiteral("Ev %1").arg(events[i]));
        QCOMPARE(p.rect.width, widths[i]);
        QCOMPARE(p.rect.left, lefts[i]);
        QCOMPARE(p.rect.top, i < 3 ? 180 : 4760);
    }
    QCOMPARE(board.scrollWidth, 10000);
    // An event the list does not hold has no panel.
    QVERIFY(!board.panelOf(KoChampion));
    QVERIFY(build({}).panels.empty());
}

void TestBoardContent::roundRobinSheets() {
    const BoardContent board = build({RrTwoSheets});
    const BoardPanel& p = board.panels.at(0);
    QVERIFY(!p.knockout);
    QCOMPARE(p.sheets.size(), size_t(2));
    QCOMPARE(p.sheets[0].sheet, 1);
    QCOMPARE(p.sheets[0].caption, QStringLiteral("Sh 1"));
    QCOMPARE(p.sheets[0].rect, (TwipRect{100, 300, 675, 3968}));
    QCOMPARE(p.sheets[1].sheet, 3);
    // The first sheet ends at 100 + 675 = 775, and 100 of space puts the second at 875.
    QCOMPARE(p.sheets[1].rect, (TwipRect{875, 300, 1290, 3968}));
    // The texts are the order of play, one box per match.
    const QStringList four = {"1 v 2", "3 v 4", "1 v 3", "4 v 2", "1 v 4", "2 v 3"};
    QCOMPARE(p.sheets[0].matches.size(), size_t(6));
    for (int k = 1; k <= 6; ++k) {
        const BoardMatch& m = p.sheets[0].matches[static_cast<size_t>(k - 1)];
        QCOMPARE(m.number, k);
        QCOMPARE(m.text, four[k - 1]);
        QCOMPARE(m.match, RrMatchOrder::match(4, k));
        QCOMPARE(m.rect, BoardLayout::matchBox(k));
    }
    // Seven entries who each meet once give 7 * 6 / 2 = 21 matches.
    QCOMPARE(p.sheets[1].matches.size(), size_t(21));
    QCOMPARE(p.sheets[1].matches[14].rect.left, 655);
}

void TestBoardContent::roundRobinMatchesColoured() {
    const BoardContent board = build({RrTwoSheets});
    const BoardSheet& seven = board.panels.at(0).sheets.at(1);
    for (const BoardMatch& m : seven.matches) {
        // Both orders of the pair are accepted, since the order of play may name the higher
        // position first, as in "4 v 2".
        const bool played =
            m.match == RrMatchOrder::Match{1, 2} || m.match == RrMatchOrder::Match{2, 1};
        QCOMPARE(m.status, played ? DrawStatus::Played : DrawStatus::Available);
    }
    // Sheet 1 has no entries: every match waits.
    for (const BoardMatch& m : board.panels.at(0).sheets.at(0).matches)
        QCOMPARE(m.status, DrawStatus::Unavailable);
}

void TestBoardContent::unavailableEntryGreysItsOwnMatches() {
    // Positions 4 and 6 of the seven-entry sheet are not free on the sheet.
    {
        // The block ends the transaction before the board is built.
        Table& ev = session().events();
        TransactionGuard tx(session().db);
        for (int position : {4, 6})
            ev.set(Rows::rrEntryRow(RrTwoSheets, 3, position), EV::RrPlayerState,
                   StoredCodes::Unavailable);
        tx.commit();
    }
    const BoardContent board = build({RrTwoSheets});
    const BoardSheet& seven = board.panels.at(0).sheets.at(1);
    QCOMPARE(seven.matches.size(), size_t(21));
    const Session& s = session();
    const PlayerIndex index(s.players());
    for (const BoardMatch& m : seven.matches) {
        // Of the 21 matches, 6 + 6 - 1 = 11 involve position 4 or 6, as 4 against 6 counts once.
        // One is played, which leaves 9 available.
        DrawStatus expected = DrawStatus::Available;
        if (m.match == RrMatchOrder::Match{1, 2} || m.match == RrMatchOrder::Match{2, 1})
            expected = DrawStatus::Played;
        else if (m.match.first == 4 || m.match.second == 4 || m.match.first == 6 ||
                 m.match.second == 6)
            expected = DrawStatus::Unavailable;
        QCOMPARE(m.status, expected);
        // The same as the match's state read alone.
        QCOMPARE(BoardRrColour::matchStatus(s.events(), index, RrTwoSheets, 3, m.match), expected);
    }
}

void TestBoardContent::knockoutBoxes() {
    const BoardContent board = build({KoEight});
    const BoardPanel& p = board.panels.at(0);
    QVERIFY(p.knockout);
    QCOMPARE(p.caption, QStringLiteral("Ev 1"));
    // The rounds of a 64-line sheet and the champion's box: 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127.
    // The round of eight therefore starts at 64 + 32 + 16 = 112 and ends at 119.
    QCOMPARE(p.koBoxes.size(), size_t(127));
    for (const BoardKoBox& b : p.koBoxes) {
        QCOMPARE(b.rect, BoardLayout::koBox(b.number));
        if (b.number < 112 || b.number > 119) {
            QCOMPARE(b.status, DrawStatus::Normal);
            QVERIFY(b.toolTip.isEmpty());
        }
    }
    QCOMPARE(p.koBoxes[112].status, DrawStatus::Available);
    QCOMPARE(p.koBoxes[112].toolTip, QStringLiteral("Ann Smith is available."));
    // Entries in no record are unavailable.
    QCOMPARE(p.koBoxes[113].status, DrawStatus::Unavailable);
    QCOMPARE(p.koBoxes[113].toolTip, QStringLiteral(" is not available."));
}

void TestBoardContent::knockoutChampion() {
    const BoardContent board = build({KoChampion, KoLast});
    const BoardPanel& done = board.panels.at(0);
    QCOMPARE(done.caption, QStringLiteral("Ev 5  FINISHED"));
    // Box 126 is the champion's, and 124 and 125 are the two finalists'. A finished event still
    // colours the finalists by whether they are available.
    QCOMPARE(done.koBoxes[126].status, DrawStatus::Played);
    QVERIFY(done.koBoxes[126].toolTip.isEmpty());
    QCOMPARE(done.koBoxes[124].status, DrawStatus::Available);
    QCOMPARE(done.koBoxes[125].status, DrawStatus::Unavailable);
    // Event 40 is built like any other.
    const BoardPanel& last = board.panels.at(1);
    QCOMPARE(last.event, KoLast);
    QCOMPARE(last.caption, QStringLiteral("Ev 40"));
    QCOMPARE(last.koBoxes.size(), size_t(127));
    QCOMPARE(last.koBoxes[124].status, DrawStatus::Available);
    QCOMPARE(last.koBoxes[126].status, DrawStatus::Normal);
}

void TestBoardContent::knockoutWithoutDraw_data() {
    // The column holds a QVariant so that the number 0 and the text "0" reach the table as
    // different types.
    QTest::addColumn<QVariant>("entries");
    QTest::newRow("no entries") << QVariant(QString());
    QTest::newRow("0") << QVariant(0);
    QTest::newRow("\"0\"") << QVariant(QStringLiteral("0"));
}

void TestBoardContent::knockoutWithoutDraw() {
    QFETCH(QVariant, entries);
    // The entries written by init() stay in their boxes. Changing this one cell must be enough to
    // leave the panel without boxes.
    session().events().set(Rows::koBlockRow(KoEight), EV::KoEntries, entries);
    const BoardContent board = build({KoEight});
    const BoardPanel& p = board.panels.at(0);
    QVERIFY(p.koBoxes.empty());
    QCOMPARE(p.rect.width, 652);
    QCOMPARE(p.caption, QStringLiteral("Ev 1"));
}

void TestBoardContent::roundRobinRowsOfAKnockoutEventShowNothing() {
    // Sheet rows of a knock-out event marked in use, and a round-robin
    // sheet in use whose number of entries is no sheet size.
    Table& ev = session().events();
    makeRrSheet(ev, KoNoDraw, 1, 4, 0);
    // A sheet for nine stays on the board without matches and keeps the width of a four-entry
    // sheet, so its panel is 100 + 675 + 100 = 875 wide.
    makeRrSheet(ev, RrNoSheet, 2, 9, 0);
    const BoardContent board = build({KoNoDraw, RrNoSheet});
    QVERIFY(!board.failure);
    QVERIFY(board.panels[0].sheets.empty());
    QCOMPARE(board.panels[0].rect.width, 652);
    const BoardPanel& odd = board.panels[1];
    QCOMPARE(odd.sheets.size(), size_t(1));
    QVERIFY(odd.sheets[0].matches.empty());
    QCOMPARE(odd.sheets[0].rect.width, 675);
    QCOMPARE(odd.rect.width, 875);
}

void TestBoardContent::stepsCountEveryEventTwice() {
    int steps = 0;
    build({KoEight, RrTwoSheets, KoNoDraw}, [&] { ++steps; });
    // Two calls for each of three listed events, including the one without a draw. A progress
    // display can thus take twice the list's length as its total.
    QCOMPARE(steps, 6);
    steps = 0;
    build({}, [&] { ++steps; });
    QCOMPARE(steps, 0);
}

void TestBoardContent::failureLeavesTheRestWhole() {
    // The round-robin rows of event 40 are gone from the draws table.
    session().entryFees().set(Rows::eventRow(KoLast), EF::EventKoRr, 0);
    Table& ev = session().events();
    // Rows go from the end, which keeps the row numbers of the remaining events unchanged.
    while (ev.rowCount() > Rows::rrBlockRow(KoLast))
        ev.removeRow(ev.rowCount() - 1);
    int steps = 0;
    const BoardContent board = build({KoEight, KoLast, RrTwoSheets}, [&] { ++steps; });
    QVERIFY(board.failure);
    QVERIFY(!board.failure->isEmpty());
    // The failing event still makes both its steps, so the count comes to 3 * 2.
    QCOMPARE(steps, 6);
    QCOMPARE(board.panels.size(), size_t(3));
    QCOMPARE(board.panels[0].koBoxes.size(), size_t(127));
    QCOMPARE(board.panels[1].event, KoLast);
    QVERIFY(board.panels[1].sheets.empty());
    // The failed event keeps its place in the list with an empty panel, and the event after it is
    // built in full.
    QCOMPARE(board.panels[1].rect.width, 652);
    QCOMPARE(board.panels[2].sheets.size(), size_t(2));
    QCOMPARE(board.panels[2].sheets[1].matches[0].status, DrawStatus::Played);
}

void TestBoardContent::hoverTexts() {
    QCOMPARE(BoardBuild::eventToolTip(session().entryFees(), KoChampion),
             QStringLiteral("Event No. 5  Finished"));
    QCOMPARE(BoardBuild::sheetToolTip(3), QStringLiteral("Sheet No. 3"));
}

// Runs on a QCoreApplication, so the board's content has to be built without a window system.
QTEST_GUILESS_MAIN(TestBoardContent)
#include "tst_boardcontent.moc"
