/*
 * Tests how round-robin scores are checked, stored and summed. The checks of typed text and of
 * games in a set run on plain values from data tables; the storing tests write to an Events table
 * and read the cells back as text. That table belongs to a tournament made when events() is first
 * called and dropped after the test, so scores do not carry over from one test to the next.
 * Positions count from 1, and a position's games against position q stand in grid column q + 1,
 * the first column being its number.
 */
#include "support/DrawFixtures.h"
#include "support/RrRefusals.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrScores.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;
using RrScores::Verdict;

// QTest keeps data columns as meta-types, so the enum must be declared here before
// checksByFormat_data adds a column of it and QFETCH reads it back.
Q_DECLARE_METATYPE(Verdict::Kind)

// The scores of a round-robin sheet: a cell and its mirror, the checks of a
// typed score by match format and games in a set with the automatic fill,
// what a typed text stores, the sheet's totals and count-back worked out
// from its stored grid, and the finished test.
class TestRrScores : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this by its name after a test function, and after each data row of one, so the
    // next starts with no fixture.
    void cleanup();

    void cellsAndMirrors();
    void gamesOfASet_data();
    void gamesOfASet();
    void checksByFormat_data();
    void checksByFormat();
    void fourThenThree();
    void scoresTyped_data();
    void scoresTyped();

    void totalsOfOneScore();
    void aScoreOfNothingShowsNoTotal();
    void totalsFollowTheStoredGridOfTheirSheetAlone();
    void threeEntrySheet();
    void finishedEntries();

private:
    // The tournament of the tests that store scores, made on first use.
    void makeSheets();
    // Tests must reach the table through here and not through fx_, which is null until the first
    // call. Tests on plain values do not call it and so build no tournament.
    Table& events() {
        if (!fx_)
            makeSheets();
        return fx_->session.events();
    }
    // Reads event 5, the one makeSheets sets up, so the two numbers must stay equal. An empty
    // string means nothing is shown in that field.
    QString cell(int sheet, int position, int field) {
        return events().text(Rows::rrEntryRow(5, sheet, position), field);
    }
    // The count-back row uses the same fields as the score grid, so the value for a position
    // stands under that position's column: the games the others took from it.
    QString countBack(int sheet, int position) {
        return events().text(Rows::rrTotalsRow(5, sheet), Rows::rrGamesField(position));
    }

    // Null between tests; cleanup resets it, and the next events() call makes a fresh one.
    std::unique_ptr<TournamentFixture> fx_;
};

void TestRrScores::makeSheets() {
    // fx_ must be set before events() is called below: with fx_ still null, events() would call
    // makeSheets again without end.
    fx_ = std::make_unique<TournamentFixture>();
    // Event 5: sheet 1 of five singles entries, sheet 2 of three.
    makeRrSheet(events(), 5, 1, 5, 0);
    // The numbers run from 11 to 15 here and from 21 to 23 on sheet 2, so no two entries share
    // one.
    for (int p = 1; p <= 5; ++p)
        putRrEntry(events(), 5, 1, p, {QStringLiteral("P%1").arg(p), 10 + p});
    makeRrSheet(events(), 5, 2, 3, 0);
    for (int p = 1; p <= 3; ++p)
        putRrEntry(events(), 5, 2, p, {QStringLiteral("Q%1").arg(p), 20 + p});
}

void TestRrScores::cleanup() {
    fx_.reset();
}

void TestRrScores::cellsAndMirrors() {
    // Position 2's games against position 5 stand in column 6; position 5's
    // against 2 in column 3.
    QCOMPARE(RrScores::mirrorOf({2, 6}), (RrScores::ScoreCell{5, 3}));
    // The mirror of {p, c} is {c - 1, p + 1}: {7, 2} gives {1, 8}, and that gives {7, 2} again.
    QCOMPARE(RrScores::mirrorOf(RrScores::mirrorOf({7, 2})), (RrScores::ScoreCell{7, 2}));
    QCOMPARE(RrScores::opponentOf({2, 6}), 5);
    // The two accepted cells are 2 against 5 and 8 against 1; the second takes the last row and
    // the first score column. The refusals that follow lie on the diagonal and just outside the
    // score columns 2 to 9.
    QVERIFY(RrScores::holdsScore({2, 6}));
    QVERIFY(RrScores::holdsScore({8, 2}));
    QVERIFY(!RrScores::holdsScore({3, 4}));  // against itself
    QVERIFY(!RrScores::holdsScore({3, 1}));  // the position's number
    QVERIFY(!RrScores::holdsScore({3, 10})); // the total
    // Positions end at 8, so a row 9 holds no score although column 2 is a score column.
    QVERIFY(!RrScores::holdsScore({9, 2}));
}

// The rows follow the order of sources: the number in the box, then the sheet's stored number if
// the box is empty, then the default of the format. Rows with a wrong box store 0, so the default
// has to supply the answer.
void TestRrScores::gamesOfASet_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("format");
    QTest::addColumn<int>("games"); // 0: none
    QTest::newRow("the box's number") << "8" << QVariant(0) << QVariant(0) << 8;
    QTest::newRow("the box's 20") << "20" << QVariant(0) << QVariant(0) << 20;
    QTest::newRow("an empty box: the sheet's own") << "" << QVariant(7) << QVariant(0) << 7;
    QTest::newRow("no number: the default") << "abc" << QVariant(0) << QVariant(2) << 10;
    QTest::newRow("0: the default") << "0" << QVariant(0) << QVariant(1) << 8;
    // 20 is the highest number taken, as the box's 20 above shows; 25 falls back to format 9's
    // default of 10.
    QTest::newRow("above 20: the default") << "25" << QVariant(0) << QVariant(9) << 10;
    QTest::newRow("a fraction: the default") << "7.5" << QVariant(0) << QVariant(6) << 7;
    // The stored number has the same upper limit as the box: 21 is passed over and format 5 gives
    // 6.
    QTest::newRow("a stored 21: the default") << "" << QVariant(21) << QVariant(5) << 6;
    // Format 12 has no default, so the result is an empty optional, which gamesOfASet turns into
    // this 0.
    QTest::newRow("no format, no number") << "" << QVariant(0) << QVariant(12) << 0;
}

void TestRrScores::gamesOfASet() {
    QFETCH(QString, box);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, format);
    QFETCH(int, games);
    QCOMPARE(RrScores::gamesFor(box, stored, format).value_or(0), games);
}

// "typed" is the text of the edited cell, "other" the text its mirror holds, and "fill" tells
// whether the automatic fill is on. "filled" is the text expected for the mirror and is empty
// unless the kind is Fill. A 0 under "games" stands for no number of games.
void TestRrScores::checksByFormat_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<Verdict::Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("filled");

    const auto Accept = Verdict::Kind::Accept;
    const auto Refuse = Verdict::Kind::Refuse;
    const auto Fill = Verdict::Kind::Fill;
    // Expected messages are taken from RrRefusals, so a new wording there needs no change in this
    // table.
    const QString& same = RrRefusals::Same;
    const QString& higher = RrRefusals::Higher;
    const QString& oneIsN = RrRefusals::OneIsN;
    const QString& sumHigher = RrRefusals::SumHigher;
    const QString& sumNotN = RrRefusals::SumNotN;

    // One-set formats.
    QTest::newRow("0: 6 and 6") << 0 << 6 << "6"
                                << "6" << false << Refuse << same << "";
    QTest::newRow("0: 7") << 0 << 6 << "7"
                          << "" << false << Refuse << higher << "";
    // The typed 3 is within range; the refusal comes from the mirror's 7. Both sides are held
    // against the games of the set.
    QTest::newRow("0: 3 against a stored 7") << 0 << 6 << "3"
                                             << "7" << false << Refuse << higher << "";
    // In a one-set format the winner must reach the set's games: with 3 and 4 neither side has 6.
    QTest::newRow("0: 3 against 4 refuses the 3") << 0 << 6 << "3"
                                                  << "4" << false << Refuse << oneIsN << "";
    QTest::newRow("0: 4 against 6") << 0 << 6 << "4"
                                    << "6" << false << Accept << ""
                                    << "";
    QTest::newRow("0: 6 against 4") << 0 << 6 << "6"
                                    << "4" << true << Accept << ""
                                    << "";
    QTest::newRow("0: 4, no fill") << 0 << 6 << "4"
                                   << "" << false << Accept << ""
                                   << "";
    // Same input as the row before except for the fill: a 4 is below 6, so it is the loser's score
    // and the winner's must be 6.
    QTest::newRow("0: 4 fills 6") << 0 << 6 << "4"
                                  << "" << true << Fill << ""
                                  << "6";
    // A typed 0 counts as a score and is not taken for an empty cell.
    QTest::newRow("0: 0 fills 6") << 0 << 6 << "0"
                                  << "" << true << Fill << ""
                                  << "6";
    // 6 is the winner's score, and the loser may have any number from 0 to 5, so there is nothing
    // to work out for the mirror.
    QTest::newRow("0: 6 fills nothing") << 0 << 6 << "6"
                                        << "" << true << Accept << ""
                                        << "";
    // Emptying a cell is accepted whatever the mirror holds, and the 4 there brings no fill back
    // into the emptied cell.
    QTest::newRow("0: an emptied cell fills nothing") << 0 << 6 << ""
                                                      << "4" << true << Accept << ""
                                                      << "";
    // The games come from the sheet and not from the format: in a set of 4 both sides would have
    // won.
    QTest::newRow("0: the sheet's 4 game set, 4 and 4") << 0 << 4 << "4"
                                                        << "4" << false << Refuse << same << "";
    QTest::newRow("1: 5 fills 8") << 1 << 8 << "5"
                                  << "" << true << Fill << ""
                                  << "8";
    QTest::newRow("1: 8 fills nothing") << 1 << 8 << "8"
                                        << "" << true << Accept << ""
                                        << "";
    QTest::newRow("1: 7 and 8") << 1 << 8 << "7"
                                << "8" << false << Accept << ""
                                << "";
    QTest::newRow("2: 9 fills 10") << 2 << 10 << "9"
                                   << "" << true << Fill << ""
                                   << "10";
    QTest::newRow("2: 11") << 2 << 10 << "11"
                           << "" << false << Refuse << higher << "";

    // Best-of-sets formats: no test, no fill.
    QTest::newRow("3: equal scores") << 3 << 6 << "6"
                                     << "6" << true << Accept << ""
                                     << "";
    // 19 is far above the 6 games passed in, yet it is accepted and nothing is filled even with
    // the fill on.
    QTest::newRow("4: any scores") << 4 << 6 << "19"
                                   << "" << true << Accept << ""
                                   << "";

    // Best-of-games formats.
    QTest::newRow("5: 2 and 4") << 5 << 6 << "2"
                                << "4" << false << Accept << ""
                                << "";
    // Here both scores must add up to the games of the match. 3 + 4 = 7 is more than 6, and 2 + 3
    // = 5 in the next row is less; each case has its own message.
    QTest::newRow("5: 3 and 4") << 5 << 6 << "3"
                                << "4" << false << Refuse << sumHigher << "";
    QTest::newRow("5: 2 and 3") << 5 << 6 << "2"
                                << "3" << false << Refuse << sumNotN << "";
    QTest::newRow("5: 7") << 5 << 6 << "7"
                          << "" << false << Refuse << higher << "";
    // The fill is the rest of the games: 6 - 2 = 4.
    QTest::newRow("5: 2 fills 4") << 5 << 6 << "2"
                                  << "" << true << Fill << ""
                                  << "4";
    // The sum fits, 3 + 4 = 7, and the mirror already holds a score, so the verdict is Accept and
    // not Fill although the fill is on.
    QTest::newRow("6: 3 and 4") << 6 << 7 << "3"
                                << "4" << true << Accept << ""
                                << "";
    QTest::newRow("7: 3 fills 5") << 7 << 8 << "3"
                                  << "" << true << Fill << ""
                                  << "5";
    // The rest is 8 - 8 = 0 and is filled in as "0". A full score in a one-set format fills
    // nothing, because there the loser's games are open.
    QTest::newRow("7: 8 fills 0") << 7 << 8 << "8"
                                  << "" << true << Fill << ""
                                  << "0";
    // Equal scores have no refusal of their own in these formats; 5 and 5 fail because 10 is more
    // than 9.
    QTest::newRow("8: 5 and 5") << 8 << 9 << "5"
                                << "5" << false << Refuse << sumHigher << "";
    QTest::newRow("9: 10 fills 0") << 9 << 10 << "10"
                                   << "" << true << Fill << ""
                                   << "0";

    // What is no number of games is refused by every format, before all.
    const QString& noNumber = RrRefusals::NoNumber;
    QTest::newRow("0: a letter") << 0 << 6 << "x"
                                 << "" << true << Refuse << noNumber << "";
    QTest::newRow("3: a minus") << 3 << 6 << "-1"
                                << "" << true << Refuse << noNumber << "";
    // The mirror's 8 would leave no room for another game, but the text is judged first and so
    // gives the message.
    QTest::newRow("7: a fraction against 8") << 7 << 8 << "1."
                                             << "8" << true << Refuse << noNumber << "";
    // An unknown format switches off the tests of the score's size, not the test that the text is
    // a number.
    QTest::newRow("format 12: a letter") << 12 << 6 << "a"
                                         << "" << true << Refuse << noNumber << "";

    // No format, or no games: nothing is tested.
    QTest::newRow("format 12") << 12 << 6 << "9"
                               << "9" << true << Accept << ""
                               << "";
    QTest::newRow("no games") << 0 << 0 << "9"
                              << "9" << true << Accept << ""
                              << "";
}

void TestRrScores::checksByFormat() {
    QFETCH(int, format);
    QFETCH(int, games);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(bool, fill);
    QFETCH(Verdict::Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, filled);
    // The int column cannot hold a missing number, so its 0 is turned into an empty optional here.
    const Verdict v = RrScores::check(format, games == 0 ? std::nullopt : std::optional<int>(games),
                                      typed, other, fill);
    QCOMPARE(v.kind, kind);
    // Message and fill are compared for each kind, so an Accept that carried a text would fail as
    // well.
    QCOMPARE(v.message, message);
    QCOMPARE(v.fill, filled);
}

// 4 typed in one cell and then 3 in its mirror: the 3 is refused; nothing
// is made up, with the fill on or off.
void TestRrScores::fourThenThree() {
    // check only returns a verdict and is given the mirror's text, so both calls stand alone; the
    // "4" in the second call plays the part of the stored first score.
    for (bool fill : {false, true}) {
        const Verdict first = RrScores::check(0, 6, "4", "", fill);
        QCOMPARE(first.kind, fill ? Verdict::Kind::Fill : Verdict::Kind::Accept);
        // 3 and 4 are both below 6. With the fill on, the 3 must not be answered with a 6 that
        // would replace the 4.
        const Verdict second = RrScores::check(0, 6, "3", "4", fill);
        QCOMPARE(second.kind, Verdict::Kind::Refuse);
        QCOMPARE(second.fill, QString());
    }
}

// An empty text is a valid answer, meaning no score, and differs from a refused text: both give ""
// under "stored", so "isScore" has to tell them apart.
void TestRrScores::scoresTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isScore");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing") << "" << true << "";
    QTest::newRow("blanks") << "  " << true << "";
    QTest::newRow("8") << "8" << true << "8";
    // The number is stored and not the text as typed, so "07" becomes "7".
    QTest::newRow("leading zero") << "07" << true << "7";
    QTest::newRow("blank around") << " 6" << true << "6";
    QTest::newRow("letter") << "x" << false << "";
    QTest::newRow("minus") << "-1" << false << "";
    QTest::newRow("fraction") << "1." << false << "";
    QTest::newRow("digit and letter") << "6a" << false << "";
}

// What a typed text stores, and which texts are no number of games.
void TestRrScores::scoresTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, isScore);
    QFETCH(QString, stored);
    const std::optional<QString> score = RrScores::scoreText(typed);
    // Tested before the text, since value_or below makes a refused text look like an empty score.
    QCOMPARE(score.has_value(), isScore);
    QCOMPARE(score.value_or(QString()), stored);
}

// Typing 6 into the cell of position 2 against position 5 of an otherwise
// empty sheet, then 4 into its mirror: the match counts in the totals and
// the count-back once both its scores are stored, and no longer once one
// of them goes again.
void TestRrScores::totalsOfOneScore() {
    // storeScore also brings the sheet's totals up to date: this test writes no totals itself, yet
    // finds them changed.
    RrScores::storeScore(events(), 5, 1, {2, 6}, QStringLiteral("6"));
    QCOMPARE(cell(1, 2, Rows::rrGamesField(5)), QStringLiteral("6"));
    // Runs over all eight positions though the sheet has five entries, so a value written to a
    // wrong row shows up too.
    for (int p = 1; p <= 8; ++p) {
        QCOMPARE(cell(1, p, EV::RrGamesTotal), QString());
        QCOMPARE(countBack(1, p), QString());
        // Position 2's games against 5 are the one filled cell. The mirror must still be empty, as
        // storing one side does not write the other.
        for (int q = 1; q <= 8; ++q)
            if (p != 2 || q != 5)
                QCOMPARE(cell(1, p, Rows::rrGamesField(q)), QString());
    }
    QCOMPARE(RrScores::scoreOf(events(), 5, 1, {2, 6}), QStringLiteral("6"));
    QCOMPARE(RrScores::scoreOf(events(), 5, 1, {5, 3}), QString());
    QVERIFY(!RrScores::played(events(), 5, 1, 2, 5));
    RrScores::storeScore(events(), 5, 1, {5, 3}, QStringLiteral("4"));
    // Asked with the positions the other way round from the call above: a match is the same from
    // both sides.
    QVERIFY(RrScores::played(events(), 5, 1, 5, 2));
    QCOMPARE(cell(1, 2, EV::RrGamesTotal), QStringLiteral("6"));
    // Position 5's count-back is what position 2 won against it, 6, while its own 4 games go to
    // position 2's count-back.
    QCOMPARE(countBack(1, 5), QStringLiteral("6"));
    QCOMPARE(cell(1, 5, EV::RrGamesTotal), QStringLiteral("4"));
    QCOMPARE(countBack(1, 2), QStringLiteral("4"));
    // Emptied again: both sides of the match leave the totals.
    RrScores::storeScore(events(), 5, 1, {2, 6}, QString());
    QCOMPARE(cell(1, 2, EV::RrGamesTotal), QString());
    QCOMPARE(countBack(1, 5), QString());
    QCOMPARE(cell(1, 5, EV::RrGamesTotal), QString());
    QCOMPARE(countBack(1, 2), QString());
    // Emptying one cell leaves its mirror stored; the 4 merely stops counting while the match is
    // half a score.
    QCOMPARE(cell(1, 5, Rows::rrGamesField(2)), QStringLiteral("4"));
}

// "1 v 2" won 6-0 by position 2.
void TestRrScores::aScoreOfNothingShowsNoTotal() {
    RrScores::storeScore(events(), 5, 1, {1, 3}, QStringLiteral("0"));
    RrScores::storeScore(events(), 5, 1, {2, 2}, QStringLiteral("6"));
    // The 0 stays in its cell as a score, and the match counts as played: position 2 gets its
    // total of 6 below. Just the sums that come to 0 are shown as empty.
    QCOMPARE(cell(1, 1, Rows::rrGamesField(2)), QStringLiteral("0"));
    QCOMPARE(cell(1, 1, EV::RrGamesTotal), QString());
    QCOMPARE(countBack(1, 2), QString());
    QCOMPARE(cell(1, 2, EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(countBack(1, 1), QStringLiteral("6"));
}

// Stale totals are worked out again from the sheet's grid; another sheet's
// are left as they are.
void TestRrScores::totalsFollowTheStoredGridOfTheirSheetAlone() {
    // Three matches: 1 beats 2 by 6-4, 3 beats 1 by 6-2, and 5 beats 4 by 7-5.
    putRrResult(events(), 5, 1, 1, 2, 6, 4);
    putRrResult(events(), 5, 1, 1, 3, 2, 6);
    putRrResult(events(), 5, 1, 4, 5, 5, 7);
    // Position 3 really has 6 games, so the 99 is stale. The 77 on sheet 2 has no match behind it
    // and would vanish if that sheet were worked out too.
    events().set(Rows::rrEntryRow(5, 1, 3), EV::RrGamesTotal, QStringLiteral("99"));
    events().set(Rows::rrEntryRow(5, 2, 1), EV::RrGamesTotal, QStringLiteral("77"));
    const RrScores::Totals t = RrScores::totalsOf(events(), 5, 1);
    // The arrays count from 0, so rows[0] is position 1: 6 against position 2 and 2 against
    // position 3 make 8.
    QCOMPARE(t.rows[0], QStringLiteral("8"));
    QCOMPARE(t.rows[1], QStringLiteral("4"));
    QCOMPARE(t.rows[2], QStringLiteral("6"));
    QCOMPARE(t.rows[3], QStringLiteral("5"));
    QCOMPARE(t.rows[4], QStringLiteral("7"));
    QCOMPARE(t.rows[5], QString());
    QCOMPARE(t.countBack[0], QStringLiteral("10")); // conceded by position 1
    QCOMPARE(t.countBack[1], QStringLiteral("6"));
    QCOMPARE(t.countBack[2], QStringLiteral("2"));
    QCOMPARE(t.countBack[3], QStringLiteral("7"));
    QCOMPARE(t.countBack[4], QStringLiteral("5"));
    // totalsOf gives the values back; storeTotals writes them to the sheet's rows, replacing the
    // 99 with 6.
    RrScores::storeTotals(events(), 5, 1);
    QCOMPARE(cell(1, 3, EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(countBack(1, 1), QStringLiteral("10"));
    QCOMPARE(cell(2, 1, EV::RrGamesTotal), QStringLiteral("77"));
}

void TestRrScores::threeEntrySheet() {
    putRrResult(events(), 5, 2, 1, 3, 6, 2);
    RrScores::storeTotals(events(), 5, 2);
    const RrScores::Totals t = RrScores::totalsOf(events(), 5, 2);
    // Indexes 3 to 7 are positions 4 to 8, which a sheet of three does not have. The loop further
    // down checks the same for the stored fields.
    for (size_t p = 3; p < 8; ++p)
        QCOMPARE(t.countBack[p], QString());
    QCOMPARE(t.rows[0], QStringLiteral("6"));
    QCOMPARE(t.rows[2], QStringLiteral("2"));
    for (int p = 4; p <= 8; ++p) {
        QCOMPARE(cell(2, p, EV::RrGamesTotal), QString());
        QCOMPARE(countBack(2, p), QString());
    }
    QCOMPARE(countBack(2, 1), QStringLiteral("2"));
    QCOMPARE(countBack(2, 3), QStringLiteral("6"));
}

// An entry is finished when it has a full score against each other entry of its sheet, so on a
// sheet of three it needs two matches.
void TestRrScores::finishedEntries() {
    // Sheet 2 of three: position 1 has played 3, not 2.
    putRrResult(events(), 5, 2, 1, 3, 6, 2);
    QVERIFY(!RrScores::finished(events(), 5, 2, 1));
    QVERIFY(!RrScores::finished(events(), 5, 2, 3));
    // The loser's 0 is a score, so this match is complete and gives position 1 its second.
    // Position 2 still lacks its match with 3.
    putRrResult(events(), 5, 2, 1, 2, 6, 0);
    QVERIFY(RrScores::finished(events(), 5, 2, 1));
    QVERIFY(!RrScores::finished(events(), 5, 2, 2));
    // Half a score finishes nobody: "2 v 3" is played once both its cells
    // hold a score, whichever was typed first.
    events().set(Rows::rrEntryRow(5, 2, 2), Rows::rrGamesField(3), QStringLiteral("6"));
    QVERIFY(!RrScores::finished(events(), 5, 2, 2));
    QVERIFY(!RrScores::finished(events(), 5, 2, 3));
    // Turns the half score round: position 2's side is emptied before position 3's is set, so the
    // two are not stored together yet.
    events().set(Rows::rrEntryRow(5, 2, 2), Rows::rrGamesField(3), QString());
    events().set(Rows::rrEntryRow(5, 2, 3), Rows::rrGamesField(2), QStringLiteral("3"));
    QVERIFY(!RrScores::finished(events(), 5, 2, 2));
    QVERIFY(!RrScores::finished(events(), 5, 2, 3));
    events().set(Rows::rrEntryRow(5, 2, 2), Rows::rrGamesField(3), QStringLiteral("6"));
    QVERIFY(RrScores::finished(events(), 5, 2, 2));
    QVERIFY(RrScores::finished(events(), 5, 2, 3));
    // A score against a position the sheet does not have does not count.
    events().set(Rows::rrEntryRow(5, 2, 3), Rows::rrGamesField(6), QStringLiteral("3"));
    events().set(Rows::rrEntryRow(5, 2, 5), Rows::rrGamesField(3), QStringLiteral("3"));
    QVERIFY(RrScores::finished(events(), 5, 2, 3));
}

// Runs with a QCoreApplication and no GUI. The include of the .moc below must stay, because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRrScores)
#include "tst_rrscores.moc"
