/*
 * Checks the two rules that keep the rounds of a knock-out in playing order on the schedule grid.
 * A drop from the match list is judged by halves of the draw against the manual grid in the store,
 * while a move or exchange is judged by a match's feeders and its next match against the grid as
 * it would look afterwards. Both take their cells from data rows in the notation "slot court
 * code", with an underscore for a space inside a code. For drops the cells are written to the
 * store first; for moves they are kept in a map and no store is used.
 */
#include "support/TournamentSupport.h"
#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/KnockoutOrder.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using MatchCodes::MatchCode;

namespace {

// "slot court code" per cell of the manual grid.
void placeInManualGrid(Session& s, const QStringList& cells) {
    TransactionGuard tx(s.db);
    for (const QString& spec : cells) {
        const QStringList p = spec.split(QLatin1Char(' '));
        const int record = Rows::schManualRow(p[0].toInt());
        // The spec is split at spaces, so the space before a played mark is written as an
        // underscore: "E05-R5-M02_p" is stored as "E05-R5-M02 p".
        s.schedule().set(record, Rows::schCourtField(p[1].toInt()),
                         QString(p[2]).replace(QLatin1Char('_'), QLatin1Char(' ')));
        // Every cell gets the same players, so the differences between the results come from the
        // match codes and their places alone.
        s.schedule().set(record, Rows::schPlayersField(p[1].toInt()),
                         QStringLiteral("001 000 v 002 000"));
    }
    tx.commit();
}

// A grid's shown texts by (row, court).
using Texts = std::map<std::pair<int, int>, QString>;
// Reads the same notation into a map. A cell that is not named has no entry, and a cell named
// twice keeps the later text.
Texts textsOf(const QStringList& cells) {
    Texts t;
    for (const QString& spec : cells) {
        const QStringList p = spec.split(QLatin1Char(' '));
        t[{p[0].toInt(), p[1].toInt()}] = QString(p[2]).replace(QLatin1Char('_'), QLatin1Char(' '));
    }
    return t;
}

} // namespace

// The knock-out order: the drop of a match from the list by halves of the
// draw, and the move or exchange of matches by feeders and next match.
class TestKnockoutOrder : public QObject {
    Q_OBJECT
private slots:
    void halves_data();
    void halves();
    void drop_data();
    void drop();
    void move_data();
    void move();
};

// The rows stand on both sides of the middle of a round. Round r has 2^(6-r) matches and the upper
// half ends at half of that: 32 in round 1, so 16 is upper and 17 lower; 4 in round 4, so 2 is
// upper and 3 lower.
void TestKnockoutOrder::halves_data() {
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("match");
    QTest::addColumn<bool>("lower");
    QTest::newRow("R1 M16") << 1 << 16 << false;
    QTest::newRow("R1 M17") << 1 << 17 << true;
    QTest::newRow("R2 M8") << 2 << 8 << false;
    QTest::newRow("R2 M9") << 2 << 9 << true;
    QTest::newRow("R3 M5") << 3 << 5 << true;
    QTest::newRow("R4 M2") << 4 << 2 << false;
    QTest::newRow("R4 M3") << 4 << 3 << true;
    QTest::newRow("R5 M1") << 5 << 1 << false;
    QTest::newRow("R5 M2") << 5 << 2 << true;
}

void TestKnockoutOrder::halves() {
    QFETCH(int, round);
    QFETCH(int, match);
    QFETCH(bool, lower);
    const MatchCode code = MatchCodes::knockout(5, round, match);
    QCOMPARE(KnockoutOrder::inLowerHalf(code), lower);
    // A match before the final must also be absent from the opposite half, so an inHalf() that
    // said yes to both would fail here.
    QCOMPARE(KnockoutOrder::inHalf(code, !lower), false);
    // The final lies in both.
    QVERIFY(KnockoutOrder::inHalf(MatchCodes::knockout(5, 6, 1), lower));
}

// A drop is refused when an earlier round of the same event and half stands in the same slot or
// later, or a later round of that half stands in the same slot or earlier. The court plays no
// part, since matches in one slot run at the same time.
void TestKnockoutOrder::drop_data() {
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("refused");

    // The final belongs to both halves, so either semi-final in its slot or after it is enough to
    // refuse it.
    QTest::newRow("final with a semi-final in its slot")
        << QStringList{"4 2 E05-R5-M01"} << "E05-R6-M01" << 4 << true;
    QTest::newRow("final with a semi-final later")
        << QStringList{"7 2 E05-R5-M02"} << "E05-R6-M01" << 4 << true;
    QTest::newRow("final after every earlier round")
        << QStringList{"1 1 E05-R4-M01", "2 1 E05-R5-M01", "3 1 E05-R5-M02_p"} << "E05-R6-M01" << 4
        << false;
    // R1 M12 does not feed R2 M3, whose feeders are M5 and M6. It still refuses the drop because
    // both matches lie in the upper half: this rule is coarser than the one for moves.
    QTest::newRow("upper R2 M3 before an upper R1 M12")
        << QStringList{"7 1 E05-R1-M12"} << "E05-R2-M03" << 6 << true;
    QTest::newRow("upper R2 M3 before a lower R1 M20")
        << QStringList{"7 1 E05-R1-M20"} << "E05-R2-M03" << 6 << false;
    QTest::newRow("R1 M1 with R2 M1 in its slot")
        << QStringList{"5 3 E05-R2-M01"} << "E05-R1-M01" << 5 << true;
    QTest::newRow("R1 M1 with R2 M1 earlier")
        << QStringList{"2 3 E05-R2-M01"} << "E05-R1-M01" << 5 << true;
    // A later round in a later slot is the right order: slot 9 comes after slot 5.
    QTest::newRow("R1 M1 with the final later only")
        << QStringList{"9 1 E05-R6-M01"} << "E05-R1-M01" << 5 << false;
    QTest::newRow("lower semi-final with the final in its slot")
        << QStringList{"5 1 E05-R6-M01"} << "E05-R5-M02" << 5 << true;
    QTest::newRow("lower semi-final with a lower R4 later")
        << QStringList{"8 1 E05-R4-M04"} << "E05-R5-M02" << 5 << true;
    QTest::newRow("lower semi-final with an upper R4 later")
        << QStringList{"8 1 E05-R4-M01"} << "E05-R5-M02" << 5 << false;
    QTest::newRow("a played earlier round counts")
        << QStringList{"6 1 E05-R1-M02_p"} << "E05-R2-M01" << 5 << true;
    QTest::newRow("other events never refuse")
        << QStringList{"5 1 E06-R1-M01", "1 1 E06-R6-M01"} << "E05-R2-M01" << 5 << false;
    QTest::newRow("same round never conflicts")
        << QStringList{"5 1 E05-R2-M02"} << "E05-R2-M01" << 5 << false;
    // The event is the same and the knock-out match is in the very slot, but the dropped code is a
    // round-robin one and has no round to compare.
    QTest::newRow("round robin is never checked")
        << QStringList{"5 1 E05-R2-M02"} << "E05-S1-1v2" << 5 << false;
}

void TestKnockoutOrder::drop() {
    QFETCH(QStringList, placed);
    QFETCH(QString, dropped);
    QFETCH(int, slot);
    QFETCH(bool, refused);
    TournamentFixture fx;
    placeInManualGrid(fx.session, placed);
    const GridCells manual(fx.session.schedule(), Rows::schManualRow(0), 10, 4);
    // The parsed code is dereferenced without a test, so each dropped text in the data has to be a
    // valid match code.
    QCOMPARE(KnockoutOrder::dropRefused(manual, *MatchCodes::parse(dropped), slot), refused);
}

void TestKnockoutOrder::move_data() {
    QTest::addColumn<QStringList>("grid"); // before the move
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromCourt");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCourt");
    QTest::addColumn<bool>("checkOn");
    QTest::addColumn<QString>("named"); // "" when accepted, else "moved|conflicting"

    // Match m of a round is fed by matches 2m-1 and 2m of the round before, and goes on to match
    // (m+1)/2 of the next. R3 M3 thus needs R2 M5 and M6 (slots 3 and 4) before it and R4 M2 (slot
    // 9) after it, which leaves slots 5 to 8.
    const QStringList around{"3 1 E05-R2-M05", "4 2 E05-R2-M06", "9 1 E05-R4-M02",
                             "6 3 E05-R3-M03"};
    QTest::newRow("between its feeders and next match") << around << 6 << 3 << 7 << 3 << true << "";
    QTest::newRow("into a feeder's slot")
        << around << 6 << 3 << 4 << 3 << true << "E05-R3-M03|E05-R2-M06";
    // In slot 2 the match stands before both feeders. The one expected to be named is M06, the
    // later of the two.
    QTest::newRow("before a feeder")
        << around << 6 << 3 << 2 << 3 << true << "E05-R3-M03|E05-R2-M06";
    QTest::newRow("into the next match's slot")
        << around << 6 << 3 << 9 << 3 << true << "E05-R3-M03|E05-R4-M02";
    QTest::newRow("after the next match")
        << around << 6 << 3 << 10 << 3 << true << "E05-R3-M03|E05-R4-M02";
    QTest::newRow("the option off") << around << 6 << 3 << 2 << 3 << false << "";
    // R2 M6 feeds R3 M3, and the two share slot 4 both before and after. A change of court alone
    // does not alter the order, so it is accepted.
    QTest::newRow("an exchange within one slot")
        << QStringList{"4 1 E05-R2-M06", "4 2 E05-R3-M03"} << 4 << 2 << 4 << 1 << true << "";
    QTest::newRow("two round-robin matches")
        << QStringList{"4 1 E05-S1-1v2", "6 2 E05-S1-3v4"} << 4 << 1 << 6 << 2 << true << "";
    // The picked match, R1 M5, is fine in slot 5. The match it displaces, R2 M1, goes back to slot
    // 1, before its feeder in slot 3, so the displaced match is named as the moved one.
    QTest::newRow("the displaced match before its feeders")
        << QStringList{"3 1 E05-R1-M01", "5 1 E05-R2-M01", "1 1 E05-R1-M05"} << 1 << 1 << 5 << 1
        << true << "E05-R2-M01|E05-R1-M01";
    // A round-robin match has no feeders of its own, but the knock-out match it sends to slot 1 is
    // still checked.
    QTest::newRow("round robin exchanged with knock-out")
        << QStringList{"3 1 E05-R1-M01", "5 2 E05-R2-M01", "1 1 E07-S1-1v2"} << 1 << 1 << 5 << 2
        << true << "E05-R2-M01|E05-R1-M01";
    QTest::newRow("a played feeder is found")
        << QStringList{"4 2 E05-R2-M06_p", "6 3 E05-R3-M03"} << 6 << 3 << 4 << 3 << true
        << "E05-R3-M03|E05-R2-M06";
}

void TestKnockoutOrder::move() {
    QFETCH(QStringList, grid);
    QFETCH(int, fromRow);
    QFETCH(int, fromCourt);
    QFETCH(int, toRow);
    QFETCH(int, toCourt);
    QFETCH(bool, checkOn);
    QFETCH(QString, named);
    const Texts before = textsOf(grid);
    // Gives an empty text for a cell without an entry, which is how a move into a free cell gets
    // an empty dropped text.
    auto text = [&](int r, int c) {
        const auto it = before.find({r, c});
        return it == before.end() ? QString() : it->second;
    };
    const QString picked = text(fromRow, fromCourt);
    const QString dropped = text(toRow, toCourt);
    // The grid as it would be after the exchange: the target shows the picked text, the source
    // shows the displaced one, and the other cells are unchanged. The check must see this view,
    // since in the old grid the match would still stand in its old slot.
    auto after = [&](int r, int c) {
        if (r == toRow && c == toCourt)
            return picked;
        if (r == fromRow && c == fromCourt)
            return dropped;
        return text(r, c);
    };
    const auto out = KnockoutOrder::checkMove(after, 12, 4, picked, fromRow, fromCourt, dropped,
                                              toRow, toCourt, checkOn);
    QCOMPARE(out.refused, !named.isEmpty());
    if (out.refused) {
        // A match code such as "E05-R3-M03" has 10 characters, so the cut drops anything after it
        // in the moved text. The conflicting text is compared whole and must therefore be the bare
        // code, even when the cell holds it with a played mark.
        QCOMPARE(out.moved.left(10) + QLatin1Char('|') + out.conflicting, named);
        // A refusal must also give at least two entries to paint; which ones they are is not
        // checked.
        QVERIFY(out.paint.size() >= 2);
    }
}

QTEST_GUILESS_MAIN(TestKnockoutOrder)
#include "tst_knockoutorder.moc"
