/*
 * Pins down how Cell reads loosely typed values: when one counts as empty, when two are the same,
 * and what int, text or number comes out. QtTest pairs each test slot with the slot of the same
 * name ending in _data, runs that one first to build the rows, then calls the test once per row.
 * The column names and types must therefore match the QFETCH lines. The slots share no state, so
 * their order does not matter.
 */
#include "platform/Cell.h"

#include <QTest>

class TestCell : public QObject {
    Q_OBJECT
private slots:
    void isEmpty_data();
    void isEmpty();
    void same_data();
    void same();
    void toInt_data();
    void toInt();
    void text_data();
    void text();
    void parseNumber_data();
    void parseNumber();
};

void TestCell::isEmpty_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no value") << QVariant() << true;
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << true;
    QTest::newRow("null text") << QVariant(QString()) << true;
    // Zero is a value, not an absence, both as a number and as text.
    QTest::newRow("digit 0") << QVariant(0) << false;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    // Blanks are not trimmed here, although toInt reads " 17 " as 17.
    QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << false;
}

void TestCell::isEmpty() {
    QFETCH(QVariant, value);
    QFETCH(bool, empty);
    QCOMPARE(Cell::isEmpty(value), empty);
}

void TestCell::same_data() {
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("flag text and number") << QVariant(QStringLiteral("1")) << QVariant(1) << true;
    QTest::newRow("real and integer") << QVariant(1.0) << QVariant(1LL) << true;
    // Text that reads as a number is compared by value, so "005003" equals 5003 despite the zeros.
    QTest::newRow("status with leading zero")
        << QVariant(QStringLiteral("005003")) << QVariant(5003) << true;
    QTest::newRow("free status") << QVariant(QStringLiteral("400000")) << QVariant(400000) << true;
    QTest::newRow("different numbers") << QVariant(QStringLiteral("2")) << QVariant(1) << false;
    QTest::newRow("texts by case")
        << QVariant(QStringLiteral("Open")) << QVariant(QStringLiteral("open")) << false;
    // No value and empty text count as the same, but neither may turn into 0: the next row keeps
    // empty apart from zero.
    QTest::newRow("empty and null") << QVariant() << QVariant(QStringLiteral("")) << true;
    QTest::newRow("empty and zero") << QVariant() << QVariant(0) << false;
    // A failed conversion would yield 0, so unreadable text must not be compared as a number.
    QTest::newRow("text and number") << QVariant(QStringLiteral("abc")) << QVariant(0) << false;
}

void TestCell::same() {
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, equal);
    QCOMPARE(Cell::same(a, b), equal);
    // The rows hold a pair in one order; the swapped call checks that the rule is symmetric.
    QCOMPARE(Cell::same(b, a), equal);
}

void TestCell::toInt_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QVariant(42) << 42;
    QTest::newRow("text") << QVariant(QStringLiteral(" 17 ")) << 17;
    // -9 is the fallback that toInt() passes in. No row holds a real -9, so this result means that
    // the value was refused.
    QTest::newRow("empty gives fallback") << QVariant() << -9;
    QTest::newRow("letters give fallback") << QVariant(QStringLiteral("abc")) << -9;
    QTest::newRow("half to even down") << QVariant(2.5) << 2;
    QTest::newRow("half to even up") << QVariant(3.5) << 4;
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("042")) << 42;
    QTest::newRow("stored integer") << QVariant(qlonglong(400000)) << 400000;
    // Above 2147483647, the largest int; plain narrowing to 32 bits would give 705032704 instead
    // of the fallback.
    QTest::newRow("stored integer too large gives fallback")
        << QVariant(qlonglong(5000000000)) << -9;
    // Such a variant is valid but null, and converting it gives 0, so a check for validity alone
    // would miss it.
    QTest::newRow("integer type without a value gives fallback")
        << QVariant(QMetaType::fromType<qlonglong>()) << -9;
    QTest::newRow("real type without a value gives fallback")
        << QVariant(QMetaType::fromType<double>()) << -9;
}

// The cell as text: numbers as their digits, no text at all (a null
// string) for an empty cell, whatever its type.
void TestCell::text_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text") << QVariant(QStringLiteral("Riverside")) << QStringLiteral("Riverside");
    QTest::newRow("blank kept") << QVariant(QStringLiteral(" ")) << QStringLiteral(" ");
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << QString();
    QTest::newRow("text type without a value")
        << QVariant(QMetaType::fromType<QString>()) << QString();
    QTest::newRow("no value") << QVariant() << QString();
    QTest::newRow("stored integer") << QVariant(qlonglong(42)) << QStringLiteral("42");
    QTest::newRow("whole real") << QVariant(3.0) << QStringLiteral("3");
    QTest::newRow("real") << QVariant(2.5) << QStringLiteral("2.5");
}

void TestCell::text() {
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    const QString got = Cell::text(value);
    QCOMPARE(got, expected);
    // A null and an empty QString compare equal, so the line above cannot tell them apart; this
    // one holds empty cells to a null string.
    QCOMPARE(got.isNull(), expected.isNull());
}

void TestCell::toInt() {
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QCOMPARE(Cell::toInt(value, -9), expected);
}

void TestCell::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("plain");
    // Compared only where a parse is expected to succeed; the 0.0 in the refused rows is a filler.
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "400000" << true << true << 400000.0;
    QTest::newRow("leading zeros") << "005003" << true << true << 5003.0;
    QTest::newRow("blanks around") << " \t17 \n" << true << true << 17.0;
    QTest::newRow("sign") << "-3" << true << true << -3.0;
    QTest::newRow("plus sign") << "+3" << true << true << 3.0;
    QTest::newRow("decimal") << "2.50" << true << true << 2.5;
    QTest::newRow("point first") << ".5" << true << true << 0.5;
    QTest::newRow("point last") << "5." << true << true << 5.0;
    // An exponent makes a number that is not plain. This row and the next are where the two
    // parsers differ.
    QTest::newRow("exponent") << "1.5e3" << true << false << 1500.0;
    QTest::newRow("signed exponent") << "25E-1" << true << false << 2.5;
    QTest::newRow("empty") << "" << false << false << 0.0;
    QTest::newRow("blank") << "  " << false << false << 0.0;
    QTest::newRow("point alone") << "." << false << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << false << 0.0;
    // The form is right, but the value exceeds the range of a double and is refused rather than
    // read as infinity.
    QTest::newRow("too large") << "1e999" << false << false << 0.0;
    QTest::newRow("time of day") << "11:00:00 AM" << false << false << 0.0;
    // Arabic-Indic digits for 12: digits outside ASCII are not accepted.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << false << 0.0;
}

void TestCell::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(bool, plain);
    QFETCH(double, value);
    double d = -1;
    QCOMPARE(Cell::parseNumber(text, &d), number);
    if (number)
        QCOMPARE(d, value);
    // Reset so that a value left by parseNumber cannot pass for one written by parsePlainNumber.
    // No row expects -1.
    d = -1;
    QCOMPARE(Cell::parsePlainNumber(text, &d), plain);
    if (plain)
        QCOMPARE(d, value);
    // isNumber must agree with parseNumber, exponents included, not with the plain form.
    QCOMPARE(Cell::isNumber(QVariant(text)), number);
}

QTEST_APPLESS_MAIN(TestCell)
#include "tst_cell.moc"
