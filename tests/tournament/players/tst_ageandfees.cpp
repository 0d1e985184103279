/*
 * Feeds the functions of AgeAndFees tables of inputs and compares the results with fixed answers.
 * A slot ending in _data fills the table, and Qt Test then runs the slot of the same name once per
 * row, where QFETCH picks up the columns by name. The event fee and the fees total are read from
 * tournament tables, so those two tests share one fixture, built at its first use; the other tests
 * pass plain values.
 */
#include "support/TournamentSupport.h"
#include "tournament/players/AgeAndFees.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// The age shown against an event's cut-off date, event fees, rounding to
// cents, the amounts typed into and shown in the fee boxes, and the fees
// total of all players.
class TestAgeAndFees : public QObject {
    Q_OBJECT
private slots:
    // Qt Test knows this slot by its name and runs it after the last test, although it is declared
    // first.
    void cleanupTestCase();

    void elapsedAge_data();
    void elapsedAge();

    void eventFee_data();
    void eventFee();

    void roundCents_data();
    void roundCents();
    void amountText_data();
    void amountText();
    void readAmount_data();
    void readAmount();
    void inWholeCents_data();
    void inWholeCents();

    void feesTotalText_data();
    void feesTotalText();

private:
    // Built on the first call, so running just the date or rounding tests makes no fixture. Later
    // calls return the same one with what earlier rows stored in it, so a test must set its own
    // cells or clear the table first.
    TournamentFixture& fixture() {
        if (!fx_)
            fx_ = std::make_unique<TournamentFixture>();
        return *fx_;
    }
    std::unique_ptr<TournamentFixture> fx_;
};

void TestAgeAndFees::cleanupTestCase() {
    fx_.reset();
}

// The answer is years:months:days, counted in full years, then full months, then the days left.
// From 15 March 2000, 11 years reach 15 March 2011, 10 months reach 15 January 2012, and 18 days
// reach 2 February.
void TestAgeAndFees::elapsedAge_data() {
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("cutoff");
    QTest::addColumn<QString>("expected");

    QTest::newRow("years, months and days")
        << QDate(2000, 3, 15) << QDate(2012, 2, 2) << "11:10:18";
    QTest::newRow("born on the cut-off day")
        << QDate(2012, 2, 2) << QDate(2012, 2, 2) << "00:00:00";
    QTest::newRow("birthday on the cut-off")
        << QDate(2000, 3, 15) << QDate(2012, 3, 15) << "12:00:00";
    // The days left depend on the length of the month crossed: 11 years and 11 months end on 15
    // February, and 14 March is 28 days later in 2012 but 27 days later in 2013.
    QTest::newRow("day before the birthday, leap February")
        << QDate(2000, 3, 15) << QDate(2012, 3, 14) << "11:11:28";
    QTest::newRow("day before the birthday, common February")
        << QDate(2001, 3, 15) << QDate(2013, 3, 14) << "11:11:27";
    QTest::newRow("days across a month end")
        << QDate(2010, 1, 20) << QDate(2010, 2, 5) << "00:00:16";
    QTest::newRow("across the new year") << QDate(2005, 11, 30) << QDate(2012, 1, 2) << "06:01:03";
    QTest::newRow("leap-day birth on a leap day")
        << QDate(2000, 2, 29) << QDate(2012, 2, 29) << "12:00:00";
    QTest::newRow("a century or more") << QDate(1900, 1, 1) << QDate(2012, 1, 2) << "112:00:01";
    // With the birth after the cut-off, the span is counted forward from the cut-off and gets one
    // minus in front. In the next row, 2 February 2012 plus 1 year, 1 month and 13 days is 15
    // March 2013.
    QTest::newRow("born a day after the cut-off")
        << QDate(2012, 2, 3) << QDate(2012, 2, 2) << "-00:00:01";
    QTest::newRow("born after the cut-off")
        << QDate(2013, 3, 15) << QDate(2012, 2, 2) << "-01:01:13";
}

void TestAgeAndFees::elapsedAge() {
    QFETCH(QDate, birth);
    QFETCH(QDate, cutoff);
    QFETCH(QString, expected);
    QCOMPARE(AgeAndFees::elapsedAge(birth, cutoff), expected);
}

// The rows use different event numbers, so a fee that one row leaves in the shared table cannot
// pass for another's result.
void TestAgeAndFees::eventFee_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("fee");
    QTest::addColumn<double>("expected");

    QTest::newRow("typed fee") << 1 << QVariant("12.50") << 12.5;
    QTest::newRow("stored as a number") << 2 << QVariant(20) << 20.0;
    QTest::newRow("last event") << 40 << QVariant("7.25") << 7.25;
    QTest::newRow("never typed") << 3 << QVariant() << 0.0;
    QTest::newRow("empty") << 4 << QVariant("") << 0.0;
    QTest::newRow("blank") << 5 << QVariant("  ") << 0.0;
    QTest::newRow("not a number") << 6 << QVariant("ten") << 0.0;
    // The text is a number as a whole or not at all, so the leading 10 is not taken as the fee.
    QTest::newRow("digits then letters") << 7 << QVariant("10 dollars") << 0.0;
}

void TestAgeAndFees::eventFee() {
    QFETCH(int, event);
    QFETCH(QVariant, fee);
    QFETCH(double, expected);
    Table& ef = fixture().session.entryFees();
    ef.set(Rows::eventRow(event), EF::EventFee, fee);
    QCOMPARE(AgeAndFees::eventFee(ef, event), expected);
}

void TestAgeAndFees::roundCents_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");

    QTest::newRow("half cent up to even") << 9.875 << 9.88;
    QTest::newRow("half cent down to even") << 9.885 << 9.88;
    QTest::newRow("half cent to even zero") << 0.125 << 0.12;
    QTest::newRow("half cent to even four") << 0.135 << 0.14;
    // 2.675 has no exact double and is stored just below the half, so rounding the stored value as
    // it is would give 2.67. The answer 2.68 needs it to be taken as 267.5 cents, which goes to
    // the even 268.
    QTest::newRow("half stored a little low") << 2.675 << 2.68;
    QTest::newRow("half stored a little low, to even") << 1.005 << 1.00;
    QTest::newRow("half a little low, even above") << 0.575 << 0.58;
    QTest::newRow("half a little high, even below") << 0.545 << 0.54;
    QTest::newRow("below half") << 12.344 << 12.34;
    QTest::newRow("above half") << 12.346 << 12.35;
    QTest::newRow("negative half") << -9.875 << -9.88;
    QTest::newRow("sum with binary noise") << 0.1 + 0.2 << 0.3;
    QTest::newRow("whole") << 100.0 << 100.0;
}

void TestAgeAndFees::roundCents() {
    QFETCH(double, amount);
    QFETCH(double, expected);
    // Six decimals hide differences in the last bits of a double, which are not errors here.
    const double got = AgeAndFees::roundCents(amount);
    // Compared as shown, so that a cent either way is seen.
    QCOMPARE(QString::number(got, 'f', 6), QString::number(expected, 'f', 6));
}

void TestAgeAndFees::amountText_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two decimals") << 32.5 << "32.50";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("whole") << 25.0 << "25.00";
    QTest::newRow("no thousands separator") << 1234.5 << "1234.50";
    QTest::newRow("rounded half to even") << 9.875 << "9.88";
    QTest::newRow("half cent to even zero") << 0.005 << "0.00";
    QTest::newRow("half cent to even two") << 0.015 << "0.02";
    QTest::newRow("negative") << -3.1 << "-3.10";
    // The rounded double can be a negative zero, whose sign must not reach the text.
    QTest::newRow("negative rounding to zero has no sign") << -0.004 << "0.00";
}

void TestAgeAndFees::amountText() {
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(AgeAndFees::amountText(amount), expected);
}

void TestAgeAndFees::readAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("only a point") << "." << true << 0.0;
    QTest::newRow("only a minus") << "-" << true << 0.0;
    QTest::newRow("only a plus") << "+" << true << 0.0;
    QTest::newRow("amount") << "12.5" << true << 12.5;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("digits then a letter") << "12a" << false << 0.0;
    QTest::newRow("exponent letter") << "1e2" << false << 0.0;
    QTest::newRow("decimal comma") << "1,50" << false << 0.0;
    QTest::newRow("currency sign") << "$5" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
}

void TestAgeAndFees::readAmount() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    // No row expects 99, so the rows expecting 0 show that readAmount wrote the 0 itself. For
    // refused text the value is not compared, and the 0.0 in those rows is a filler.
    double out = 99.0;
    QCOMPARE(AgeAndFees::readAmount(text, &out), ok);
    if (ok)
        QCOMPARE(out, expected);
}

void TestAgeAndFees::inWholeCents_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");

    QTest::newRow("whole dollars") << "20" << true;
    QTest::newRow("one figure after the point") << "12.5" << true;
    QTest::newRow("two figures") << "0.07" << true;
    // In doubles 0.29 times 100 is 28.999999999999996, so an exact test for a whole number of
    // cents would refuse it.
    QTest::newRow("two figures a double holds inexactly") << "0.29" << true;
    QTest::newRow("a trailing zero") << "1.230" << true;
    QTest::newRow("a large amount") << "123456789.99" << true;
    QTest::newRow("negative") << "-3.10" << true;
    QTest::newRow("empty counts 0") << "" << true;
    QTest::newRow("a third figure") << "0.007" << false;
    QTest::newRow("a half cent") << "10.125" << false;
    // A tolerance that grows with the amount must still catch this: half a cent is about 4 parts
    // in 100 billion here.
    QTest::newRow("a third figure on a large amount") << "123456789.995" << false;
    QTest::newRow("negative third figure") << "-0.001" << false;
}

void TestAgeAndFees::inWholeCents() {
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    double amount = 0;
    // Stops the row if the text is refused, as amount would then still be 0 and count as whole
    // cents.
    QVERIFY(AgeAndFees::readAmount(typed, &amount));
    QCOMPARE(AgeAndFees::inWholeCents(amount), whole);
}

void TestAgeAndFees::feesTotalText_data() {
    // Each player: entry fees, extra fees, paid, owing.
    QTest::addColumn<QVariantList>("players");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no players") << QVariantList{} << "Fees Total = $ 0.00";
    // 10 + 2.5 + 7.125 is 19.625, a half cent, which goes to the even 19.62 and not to 19.63.
    QTest::newRow("entries and extras of every player")
        << QVariantList{QVariantList{10, 2.5, 0, 0}, QVariantList{7.125, 0, 0, 0}}
        << "Fees Total = $ 19.62";
    QTest::newRow("paid and owing not counted")
        << QVariantList{QVariantList{20, 5, 25, 0}, QVariantList{15, 0, 0, 15}}
        << "Fees Total = $ 40.00";
    QTest::newRow("empty and non-number fees count nothing")
        << QVariantList{QVariantList{"", 3, 0, 0}, QVariantList{"x", "", 0, 0}}
        << "Fees Total = $ 3.00";
    QTest::newRow("large total without separator")
        // A list of one row: the row is made a variant first, or a compiler
        // may read the braces as a copy of the row itself.
        << QVariantList{QVariant(QVariantList{1500, 250.5, 1750.5, 0})} << "Fees Total = $ 1750.50";
}

void TestAgeAndFees::feesTotalText() {
    QFETCH(QVariantList, players);
    QFETCH(QString, expected);
    Session& session = fixture().session;
    Table& pd = session.players();
    // The shared table still holds the players of the row before, whose fees would be added to
    // this total.
    while (pd.rowCount() > 0)
        pd.removeRow(0);
    std::vector<PlayerSpec> newPlayers;
    int n = 0;
    for (const QVariant& p : players) {
        // The fees are taken by position, so an inner list with fewer than four values would be
        // read past its end.
        const QVariantList fees = p.toList();
        newPlayers.push_back({QStringLiteral("P%1").arg(++n),
                              "X",
                              "",
                              0,
                              0,
                              {{PD::FeesEntries, fees[0]},
                               {PD::FeesExtras, fees[1]},
                               {PD::FeesPaid, fees[2]},
                               {PD::FeesOwing, fees[3]}}});
    }
    addPlayers(session, newPlayers);
    QCOMPARE(AgeAndFees::feesTotalText(pd), expected);
}

QTEST_GUILESS_MAIN(TestAgeAndFees)
#include "tst_ageandfees.moc"
