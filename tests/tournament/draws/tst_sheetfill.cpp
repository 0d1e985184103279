/*
 * Checks what the knock-out and round-robin sheets show for one set of stored draws. initTestCase
 * writes six events once, each shaped for certain cases, and the tests then fill a sheet from them
 * and compare boxes, labels, names or scores. Because the tournament is shared by the whole run, a
 * test that changes it must put the old value back, as gameSetPanel does. Knock-out tests first
 * lay out a geometry and use it to find the place of a box or label in the filled content.
 */
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrSheetFill.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// What the knock-out boxes and labels and the round-robin sheets show of the
// draws stored in Events.
class TestSheetFill : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once before the first test and cleanupTestCase once after the last, so one
    // tournament serves the whole run.
    void initTestCase();
    void cleanupTestCase();
    void singlesBoxes_data();
    void singlesBoxes();
    void scoreLabels_data();
    void scoreLabels();
    void pairBoxes_data();
    void pairBoxes();
    void gameSetPanel_data();
    void gameSetPanel();
    void unknownSheetCodeFillsNoBox();
    void roundsBeforeTheDrawsFirstAreLeftAlone();
    void roundRobinSheetsInUse();
    void roundRobinNames_data();
    void roundRobinNames();
    void roundRobinScores_data();
    void roundRobinScores();

private:
    std::unique_ptr<TournamentFixture> fx_;
    Table& events() { return fx_->session.events(); }
    Table& entryFees() { return fx_->session.entryFees(); }
    static KoSheetGeometry sheet(int lines);
};

// The event numbers under which the draws are stored. The expected title "Event No. 1" in
// gameSetPanel rests on Singles8 being 1.
enum : int { Singles8 = 1, Doubles32 = 2, RoundRobin = 3, Mixed16 = 4, OddCode = 5, Mismatch = 6 };

// Lays the sheet out with fixed text measures, 20 per point and 80 per character, so the places do
// not depend on the fonts of the machine.
KoSheetGeometry TestSheetFill::sheet(int lines) {
    return layoutKoSheet(lines, {[](int pt) { return 20 * pt; },
                                 [](int, const QString& c) { return int(c.size()) * 80; }});
}

void TestSheetFill::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    Session& session = fx_->session;
    defineEvents(session, {{Singles8, "Open Singles", 0, 1},
                           {Doubles32, "Open Doubles", 2, 1},
                           {RoundRobin, "Round Robin", 0, 0},
                           {Mixed16, "Mixed", 4, 1},
                           {OddCode, "Odd", 0, 1},
                           {Mismatch, "Mismatch", 0, 1}});
    // Format 3 makes the singles event best of 3 sets of 6 games, and format 1 gives the round
    // robin its default of 8 games. Tests of the panel and of the sheets without a number of their
    // own count on these.
    entryFees().set(Singles8, EF::EventRoundFormat, 3);
    entryFees().set(Doubles32, EF::EventRoundFormat, 0);
    entryFees().set(RoundRobin, EF::EventRoundFormat, 1);
    Table& ev = events();
    // The draws are written in one transaction, ended by the commit at the bottom.
    TransactionGuard tx(session.db);

    makeKoDraw(ev, Singles8, 8, 0, 7);
    putKoBox(ev, Singles8, 8, 0, {"Smith, A", 7});
    putKoBox(ev, Singles8, 8, 8, {"Jones, B", 12});
    putKoBox(ev, Singles8, 8, 24, {"Brown, C", 1234});
    putKoBox(ev, Singles8, 8, 48, {"Lee, D", 40});
    // The score stands with the winner in the box of the next round, so "Bye" here belongs to
    // match 1 of the first round.
    putKoBox(ev, Singles8, 4, 0, {"Smith, A", 7, {}, 0, "Bye"});
    // A court call takes the place of a name and has 0 as its player number.
    putKoBox(ev, Singles8, 4, 16, {">> Next on Court No. 3", 0});
    putKoBox(ev, Singles8, 4, 48, {"Lee, D", 40, {}, 0, "6-4 6-2"});
    putKoBox(ev, Singles8, 2, 0, {"Smith, A", 7, {}, 0, "6-1"});
    putKoBox(ev, Singles8, 0, 0, {"Smith, A", 7});
    // The final's score has a field of its own in the block row; the champion's box above is
    // stored without one.
    ev.set(Rows::koBlockRow(Singles8), EV::KoFinalScore, QStringLiteral("6-3 6-4"));

    makeKoDraw(ev, Doubles32, 32, 1, 20);
    // Group 3 is the first column of a 32-line sheet and group 1 the second; on a 16-line sheet
    // group 1 comes first.
    putKoBox(ev, Doubles32, 3, 0, {"Able, A", 7, "Baker, B", 12});
    // A pair whose first member is missing: dashes for the name and -1 for the number, both of
    // which show up again in the expected text and tag.
    putKoBox(ev, Doubles32, 3, 2, {"----------", -1, "Cole, C", 9});
    putKoBox(ev, Doubles32, 1, 0, {"Able, A", 7, "Baker, B", 12, "6-2"});
    putKoBox(ev, Doubles32, 8, 0, {"Able, A", 7, "Baker, B", 12, "6-0"});
    putKoBox(ev, Doubles32, 8, 8, {">> Now on Court No. 12", 0});

    makeKoDraw(ev, Mixed16, 16, 2, 16);
    putKoBox(ev, Mixed16, 1, 0, {"Dale, D", 21, "Eden, E", 22});

    makeKoDraw(ev, OddCode, 8, 0, 8);
    // Must follow makeKoDraw, since it replaces the sheet code of a draw that is otherwise in
    // order.
    ev.set(Rows::koBlockRow(OddCode), EV::KoSheetCode, 5);
    // An entry is stored so that an empty box in the test comes from the code and not from an
    // empty draw.
    putKoBox(ev, OddCode, 8, 0, {"Smith, A", 7});

    makeKoDraw(ev, Mismatch, 16, 0, 16);
    putKoBox(ev, Mismatch, 1, 0, {"Smith, A", 7});
    putKoBox(ev, Mismatch, 8, 0, {"Smith, A", 7, {}, 0, "6-0"});
    // A leftover in group 3, which a draw of 16 does not use; it must not appear on a 32-line
    // sheet.
    putKoBox(ev, Mismatch, 3, 0, {"Old, O", 3});

    // Round robin: sheet 1 three singles, sheet 2 not in use, sheet 3 four
    // pairs, sheet 4 in use with a count that is no sheet size.
    makeRrSheet(ev, RoundRobin, 1, 3, 0);
    putRrEntry(ev, RoundRobin, 1, 1, {"Ann", 5});
    putRrEntry(ev, RoundRobin, 1, 2, {"Bob", 6});
    putRrEntry(ev, RoundRobin, 1, 3, {"Cat", 7});
    // 1 beats 2 by 6-4, then 3 beats 2 by 6-0; the 0 has to be shown as a score.
    putRrResult(ev, RoundRobin, 1, 1, 2, 6, 4);
    putRrResult(ev, RoundRobin, 1, 2, 3, 0, 6);
    ev.set(Rows::rrEntryRow(RoundRobin, 1, 1), EV::RrGamesTotal, 6);
    // These count-backs differ from what the grid gives, which would be 4 for position 1 and
    // nothing for position 3. So the tests prove that the sheet shows the stored totals and does
    // not work them out. One is stored as text and one as a number, and both must be read.
    ev.set(Rows::rrTotalsRow(RoundRobin, 1), Rows::rrGamesField(1), QStringLiteral("2"));
    ev.set(Rows::rrTotalsRow(RoundRobin, 1), Rows::rrGamesField(3), 1);
    ev.set(Rows::rrSheetRow(RoundRobin, 1), EV::RrSheetGameSet, 12);
    // Sheet 2 gets a name but no makeRrSheet call, so it is not in use.
    putRrEntry(ev, RoundRobin, 2, 1, {"Stale", 9});
    // The number of entries is stored as text here and must still be read as 4.
    makeRrSheet(ev, RoundRobin, 3, QStringLiteral("4"), 1);
    putRrEntry(ev, RoundRobin, 3, 1, {"Dee", 8, 4, "Eve", 10, 4});
    // Position 3 stays without a pair, so the sheet has a gap between its second and last entries.
    putRrEntry(ev, RoundRobin, 3, 2, {"----------", -1, 2, "Fay", 11, 4});
    putRrEntry(ev, RoundRobin, 3, 4, {"Gus", 12, 4, "Hal", 13, 4});
    // 10 is more than the eight positions of a sheet: the sheet counts as in use but with 0
    // entries.
    makeRrSheet(ev, RoundRobin, 4, 10, 0);
    // Not a number, so the games fall back to the format's 8.
    ev.set(Rows::rrSheetRow(RoundRobin, 4), EV::RrSheetGameSet, QStringLiteral("x"));
    tx.commit();
}

void TestSheetFill::cleanupTestCase() {
    fx_.reset();
}

// The tag is the player number padded to three digits, or "0" when the box has no player. Box
// indexes start with the group: 8 for the first round, 4 for the second, 2 for the final, 0 for
// the champion.
void TestSheetFill::singlesBoxes_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("player");
    QTest::newRow("entry") << 800 << "Smith, A"
                           << "Smith, A"
                           << "007" << 7;
    QTest::newRow("two-digit number") << 808 << "Jones, B"
                                      << "Jones, B"
                                      << "012" << 12;
    QTest::newRow("empty line") << 816 << ""
                                << "No entry or not played yet."
                                << "0" << 0;
    // Padding does not cut: a number of four digits is kept whole.
    QTest::newRow("four-digit number") << 824 << "Brown, C"
                                       << "Brown, C"
                                       << "1234" << 1234;
    QTest::newRow("through a bye") << 400 << "Smith, A"
                                   << "Smith, A"
                                   << "007" << 7;
    // The call is shown as the box's text, but tag and player are those of an empty box, and the
    // tool tip names no one.
    QTest::newRow("match called") << 416 << ">> Next on Court No. 3"
                                  << "Sheduled or Playing Match"
                                  << "0" << 0;
    QTest::newRow("not played yet") << 432 << ""
                                    << "No entry or not played yet."
                                    << "0" << 0;
    QTest::newRow("final") << 200 << "Smith, A"
                           << "Smith, A"
                           << "007" << 7;
    QTest::newRow("final to play") << 232 << ""
                                   << "No entry or not played yet."
                                   << "0" << 0;
    QTest::newRow("champion") << 0 << "Smith, A"
                              << "Smith, A"
                              << "007" << 7;
}

void TestSheetFill::singlesBoxes() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, tag);
    QFETCH(int, player);
    const KoSheetGeometry g = sheet(8);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), Singles8, g);
    QCOMPARE(c.kind, 0);
    // Content and geometry have the same length and order, which lets boxPosition find the filled
    // box for an index.
    QCOMPARE(c.boxes.size(), g.boxes.size());
    const KoBoxContent& b = c.boxes[size_t(g.boxPosition(index))];
    QVERIFY(b.filled);
    QCOMPARE(b.text, text);
    QCOMPARE(b.toolTip, toolTip);
    QCOMPARE(b.tag, tag);
    QCOMPARE(b.player, player);
    QCOMPARE(b.partner, 0);
    QCOMPARE(b.pointSize, 10);
    // The mark is expected exactly when the text starts with ">>", so the other rows test that it
    // stays off.
    QCOMPARE(b.courtMark, text.startsWith(QLatin1String(">>")));
}

// Round and match follow from the index. Second-round boxes are 16 lines apart, so 448 is match 48
// / 16 + 1 = 4 of round 1: the label gives the match that led to the box.
void TestSheetFill::scoreLabels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a bye") << 400 << " Score R1 - M1 : Bye";
    // The box beside this label holds a court call and no score, so the caption ends after the
    // colon.
    QTest::newRow("no score yet") << 416 << " Score R1 - M2 : ";
    QTest::newRow("a score") << 448 << " Score R1 - M4 : 6-4 6-2";
    QTest::newRow("semi-final's score") << 200 << " Score R2 - M1 : 6-1";
    // The champion's label shows the final's score, not the entries count
    // that follows the champion's group.
    QTest::newRow("final's score") << 0 << " Score R3 - M1 : 6-3 6-4";
}

void TestSheetFill::scoreLabels() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    const KoSheetGeometry g = sheet(8);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), Singles8, g);
    // Labels have an order of their own, so they are looked up with labelPosition and not with
    // boxPosition.
    QCOMPARE(c.labels.size(), g.labels.size());
    const KoLabelContent& l = c.labels[size_t(g.labelPosition(index))];
    QVERIFY(l.filled);
    QCOMPARE(l.caption, caption);
    QCOMPARE(l.toolTip, QStringLiteral("Score of the winner for this match"));
}

// A low box joins the two names on one line and a tall one puts them below each other. The tool
// tip has the joined form in both cases, with three spaces around the sign where the box has two.
void TestSheetFill::pairBoxes_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("tag");
    // The casts are needed: a QTest row takes a value's type as it stands, and the enum would not
    // match the int column.
    QTest::newRow("one line in a low box") << int(Doubles32) << 32 << 300 << "Able, A  &  Baker, B"
                                           << "Able, A   &   Baker, B"
                                           << "007012";
    QTest::newRow("second column, still low")
        << int(Doubles32) << 32 << 100 << "Able, A  &  Baker, B"
        << "Able, A   &   Baker, B"
        << "007012";
    QTest::newRow("two lines in a tall box") << int(Doubles32) << 32 << 800 << "Able, A\nBaker, B"
                                             << "Able, A   &   Baker, B"
                                             << "007012";
    // Both numbers are padded to three digits and joined, so -1 and 9 give "-001" and "009".
    QTest::newRow("missing first member") << int(Doubles32) << 32 << 302 << "----------  &  Cole, C"
                                          << "----------   &   Cole, C"
                                          << "-001009";
    QTest::newRow("court mark on one line")
        << int(Doubles32) << 32 << 808 << ">> Now on Court No. 12"
        << "Sheduled or Playing Match"
        << "0";
    // Index 100 again, but on 16 lines it is the first column and tall enough for two lines.
    QTest::newRow("16-line sheet") << int(Mixed16) << 16 << 100 << "Dale, D\nEden, E"
                                   << "Dale, D   &   Eden, E"
                                   << "021022";
}

void TestSheetFill::pairBoxes() {
    QFETCH(int, event);
    QFETCH(int, lines);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, tag);
    const KoSheetGeometry g = sheet(lines);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), event, g);
    // The two events store different kinds of pairs, so the test asks just that the kind is not
    // singles.
    QVERIFY(c.kind != 0);
    const KoBoxContent& b = c.boxes[size_t(g.boxPosition(index))];
    QCOMPARE(b.text, text);
    QCOMPARE(b.toolTip, toolTip);
    QCOMPARE(b.tag, tag);
    // Pairs are set in 8 point in low and tall boxes alike; singles boxes use 10.
    QCOMPARE(b.pointSize, 8);
}

// Stored values that cannot be a number of games, such as 21, -2 or "ten", give the 6 of the
// event's format, just as 0 and an empty field do.
void TestSheetFill::gameSetPanel_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("games");
    QTest::newRow("default") << QVariant(0) << 6;
    QTest::newRow("empty") << QVariant(QString()) << 6;
    QTest::newRow("own number") << QVariant(12) << 12;
    QTest::newRow("too many") << QVariant(21) << 6;
    QTest::newRow("negative") << QVariant(-2) << 6;
    QTest::newRow("no number") << QVariant(QStringLiteral("ten")) << 6;
}

void TestSheetFill::gameSetPanel() {
    QFETCH(QVariant, stored);
    QFETCH(int, games);
    events().set(Rows::koBlockRow(Singles8), EV::KoGameSet, stored);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), Singles8, sheet(8));
    // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
    // changed value would stay for the tests after it.
    events().set(Rows::koBlockRow(Singles8), EV::KoGameSet, 0);
    QCOMPARE(c.panel.games.value_or(0), games);
    // The tie break comes one game before the full set: 12 games give 11.
    QCOMPARE(c.panel.tieBreak.value_or(0), games - 1);
    // The caption stays the format's (best of 3 sets of 6 games).
    QCOMPARE(c.panel.caption, QStringLiteral("Game Sets,\nBest of 3 Sets"));
    QCOMPARE(c.panel.eventTitle, QStringLiteral("Event No. 1"));
    QCOMPARE(c.panel.eventName, QStringLiteral("Open Singles"));
}

void TestSheetFill::unknownSheetCodeFillsNoBox() {
    const KoSheetGeometry g = sheet(8);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), OddCode, g);
    // The geometry is that of a proper 8-line sheet and one entry is stored, so the code alone
    // keeps the boxes and labels unfilled.
    for (const KoBoxContent& b : c.boxes)
        QVERIFY(!b.filled);
    for (const KoLabelContent& l : c.labels)
        QVERIFY(!l.filled);
    // The panel still shows the event's format (8 games by default).
    QCOMPARE(c.panel.games.value_or(0), 8);
    QCOMPARE(c.panel.eventName, QStringLiteral("Odd"));
}

void TestSheetFill::roundsBeforeTheDrawsFirstAreLeftAlone() {
    // A 32-line sheet left from an earlier event while the draw starts with 16.
    const KoSheetGeometry g = sheet(32);
    const KoSheetContent c = fillKoSheet(events(), entryFees(), Mismatch, g);
    // Group 3 holds the leftover "Old, O"; the box stays unfilled because the draw starts with
    // group 1.
    QVERIFY(!c.boxes[size_t(g.boxPosition(300))].filled);
    QCOMPARE(c.boxes[size_t(g.boxPosition(100))].text, QStringLiteral("Smith, A"));
    // The labels of the draw's first round keep their laid-out captions.
    QVERIFY(!c.labels[size_t(g.labelPosition(100))].filled);
    // Rounds count from the draw's own first round: group 8 is the third column of this 32-line
    // sheet but holds the winners of round 1, whose scores count as the draw reckons them.
    QCOMPARE(c.labels[size_t(g.labelPosition(800))].caption,
             QStringLiteral(" Score R2 - M1 : 6-0"));
}

void TestSheetFill::roundRobinSheetsInUse() {
    const RrEventContent c = fillRrSheets(events(), entryFees(), RoundRobin);
    // Sheets 1, 3 and 4 count, the last one in spite of its unusable number of entries.
    QCOMPARE(c.sheetsInUse, 3);
    // Sheet 3 moves up to the second place at 2970, as sheet 2 takes no room.
    QCOMPARE(QList<int>(c.lefts.begin(), c.lefts.end()),
             (QList<int>{120, -1, 2970, 5820, -1, -1, -1, -1}));
    const RrSheetContent& one = c.sheets[0];
    QVERIFY(one.settings.inUse);
    QCOMPARE(one.settings.entries, 3);
    QCOMPARE(one.settings.kind, 0);
    QCOMPARE(one.games.value_or(0), 12);
    QCOMPARE(one.tieBreak.value_or(0), 11);
    // Not in use: nothing read, not even names left in its rows.
    const RrSheetContent& two = c.sheets[1];
    QVERIFY(!two.settings.inUse);
    QVERIFY(two.names[0].isEmpty());
    QVERIFY(!two.games);
    const RrSheetContent& three = c.sheets[2];
    QCOMPARE(three.settings.entries, 4);
    QCOMPARE(three.settings.kind, 1);
    QCOMPARE(three.games.value_or(0), 8); // the format's default
    QCOMPARE(three.tieBreak.value_or(0), 7);
    const RrSheetContent& four = c.sheets[3];
    QVERIFY(four.settings.inUse);
    // The stored 10 is no sheet size and becomes 0 entries; the games still come from the format.
    QCOMPARE(four.settings.entries, 0);
    QCOMPARE(four.games.value_or(0), 8);
}

void TestSheetFill::roundRobinNames_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("singles") << 1 << 1 << "Ann";
    QTest::newRow("singles last") << 1 << 3 << "Cat";
    // Position 4 lies past the three entries of sheet 1, so no name is shown.
    QTest::newRow("beyond the entries") << 1 << 4 << "";
    QTest::newRow("pair on two lines") << 3 << 1 << "Dee\nEve";
    // The dashes for the missing member keep their line, so the partner stays on the second.
    QTest::newRow("missing first member") << 3 << 2 << "----------\nFay";
    QTest::newRow("empty position of pairs") << 3 << 3 << "";
    QTest::newRow("last pair") << 3 << 4 << "Gus\nHal";
}

void TestSheetFill::roundRobinNames() {
    QFETCH(int, sheet);
    QFETCH(int, position);
    QFETCH(QString, name);
    const RrEventContent c = fillRrSheets(events(), entryFees(), RoundRobin);
    QCOMPARE(c.sheets[size_t(sheet - 1)].names[size_t(position - 1)], name);
}

void TestSheetFill::roundRobinScores_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("score");
    QTest::newRow("1 against 2") << 1 << 3 << "6";
    QTest::newRow("2 against 1") << 2 << 2 << "4";
    // A 0 must not be mistaken for a match not played, which the "not played" row expects as
    // empty.
    QTest::newRow("a stored nought shows") << 2 << 4 << "0";
    QTest::newRow("3 against 2") << 3 << 3 << "6";
    QTest::newRow("not played") << 1 << 4 << "";
    QTest::newRow("total") << 1 << 10 << "6";
    // Position 2 has 4 games in the grid but no stored total, and the cell stays empty.
    QTest::newRow("no total") << 2 << 10 << "";
}

void TestSheetFill::roundRobinScores() {
    QFETCH(int, position);
    QFETCH(int, column);
    QFETCH(QString, score);
    const RrEventContent c = fillRrSheets(events(), entryFees(), RoundRobin);
    const RrSheetContent& s = c.sheets[0];
    // The scores start with column 2, so column 10, the total, is at index 8; positions count from
    // 1 and their rows from 0.
    QCOMPARE(s.scores[size_t(position - 1)][size_t(column - 2)], score);
    // The count-back row of columns 2 to 9.
    QCOMPARE(s.countBack[0], QStringLiteral("2"));
    // No count-back was stored for position 2, and none is worked out for it.
    QCOMPARE(s.countBack[1], QString());
    QCOMPARE(s.countBack[2], QStringLiteral("1"));
}

// A QCoreApplication is enough, since sheet() brings its own text measures and no fonts are asked
// for.
QTEST_GUILESS_MAIN(TestSheetFill)
#include "tst_sheetfill.moc"
