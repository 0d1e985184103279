/*
 * Checks the rows, headings and column format that FeesList builds from the players' stored
 * amounts, with and without the players whose balance is zero. The data rows give the flag and the
 * expected rows, while the test itself always enters the same four players, so a change to one of
 * them means recalculating the expected totals.
 */
#include "support/TournamentSupport.h"
#include "tournament/reports/FeesList.h"
#include "tournament/store/Fields.h"

#include <QTest>

using namespace TestSupport;

// The fees list: every player, or those still owing (or owed), with the
// totals over every player.
class TestFeesList : public QObject {
    Q_OBJECT
private slots:
    void rowsAndTotals_data();
    void rowsAndTotals();
    void noPlayersGivesFiveRows();
};

namespace {

// The amounts are QVariants so that a player can be given none at all, as Dunn is. Nothing ties
// owing to the other amounts.
PlayerSpec payer(int number, const QString& surname, const QString& given, QVariant entries,
                 QVariant extras, QVariant paid, QVariant owing) {
    PlayerSpec p{surname, given, QStringLiteral("Q"), 0, number};
    p.more = {{PD::FeesEntries, entries},
              {PD::FeesExtras, extras},
              {PD::FeesPaid, paid},
              {PD::FeesOwing, owing}};
    return p;
}

} // namespace

void TestFeesList::rowsAndTotals_data() {
    QTest::addColumn<bool>("zeroBalances");
    QTest::addColumn<std::vector<QStringList>>("rows");
    using L = QStringList;
    const L brown{"Brown", "Bo", "$ 20.00", "$ 0.00", "$ 20.00", "$ 32.50", "$ -12.50"};
    // Owing is printed as stored, not worked out: Clark has fees of 1234.50 and nothing paid, yet
    // shows 1000.00.
    const L clark{"Clark", "Cy", "$ 1234.50", "$ 0.00", "$ 1234.50", "$ 0.00", "$ 1000.00"};
    const L labels{"", "", "Total Entry", "Total Extra", "Total Fees", "Total Paid", "Total Owing"};
    // Entry fees: 10 + 20 + 1234.50 = 1264.50. Owing: 0 - 12.50 + 1000 = 987.50, the negative
    // balance lowering the sum.
    const L totals{"", "", "$ 1264.50", "$ 2.50", "$ 1267.00", "$ 45.00", "$ 987.50"};
    // Those owing: a negative owing is listed, a zero or empty one is not,
    // and the totals still cover every player.
    QTest::newRow("owing") << false << std::vector<L>{brown, clark, {}, labels, totals};
    const L adams{"Adams", "Al", "$ 10.00", "$ 2.50", "$ 12.50", "$ 12.50", "$ 0.00"};
    // An empty amount shows nothing among every player.
    const L dunn{"Dunn", "", "", "", "$ 0.00", "", ""};
    QTest::newRow("every player") << true
                                  << std::vector<L>{adams, brown, clark, dunn, {}, labels, totals};
}

void TestFeesList::rowsAndTotals() {
    QFETCH(bool, zeroBalances);
    QFETCH(std::vector<QStringList>, rows);
    TournamentFixture fx;
    addPlayers(fx.session, {payer(1, "Adams", "Al", 10, 2.5, 12.5, 0),
                            payer(2, "Brown", "Bo", 20, 0, 32.5, -12.5),
                            payer(3, "Clark", "Cy", 1234.5, 0, 0, 1000),
                            payer(4, "Dunn", "", QVariant(), QVariant(), QVariant(), QVariant())});
    const ListContent list = FeesList::build(fx.session.players(), zeroBalances);
    QCOMPARE(list.format,
             QStringLiteral("+<3.3cm|+<2.4cm|+>2.2cm|+>2.2cm|+>2.2cm|+>2.0cm|+>2.0cm|+>1.9cm"));
    QCOMPARE(list.headings, (QStringList{"Surname", "Given Name", "Entry Fees", "Extra Fees",
                                         "Total Fees", "Paid", "Owing"}));
    QCOMPARE(list.rows, rows);
    // The table counts two rows more than the list holds.
    QCOMPARE(list.tableRows(), static_cast<int>(rows.size()) + 2);
    QVERIFY(list.closingLines.isEmpty());
}

void TestFeesList::noPlayersGivesFiveRows() {
    TournamentFixture fx;
    for (const bool all : {false, true}) {
        const ListContent list = FeesList::build(fx.session.players(), all);
        // An empty row, the labels and the totals make three rows, plus the two extra ones. Either
        // flag gives the same result, with totals of zero instead of blanks.
        QCOMPARE(list.tableRows(), 5);
        QCOMPARE(list.rows.back(),
                 (QStringList{"", "", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00"}));
    }
}

QTEST_GUILESS_MAIN(TestFeesList)
#include "tst_feeslist.moc"
