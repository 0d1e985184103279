#include "platform/Cell.h"

#include <QtTest>

class TestCell : public QObject {
    Q_OBJECT
private slots:
    void isEmpty_data();
    void isEmpty();
    void same_data();
    void same();
    void toInt_data();
    void toInt();
};

void TestCell::isEmpty_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no value") << QVariant() << true;
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << true;
    QTest::newRow("null text") << QVariant(QString()) << true;
    QTest::newRow("digit 0") << QVariant(0) << false;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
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
    QTest::newRow("status with leading zero")
        << QVariant(QStringLiteral("005003")) << QVariant(5003) << true;
    QTest::newRow("free status") << QVariant(QStringLiteral("400000")) << QVariant(400000) << true;
    QTest::newRow("different numbers") << QVariant(QStringLiteral("2")) << QVariant(1) << false;
    QTest::newRow("texts by case")
        << QVariant(QStringLiteral("Open")) << QVariant(QStringLiteral("open")) << false;
    QTest::newRow("empty and null") << QVariant() << QVariant(QStringLiteral("")) << true;
    QTest::newRow("empty and zero") << QVariant() << QVariant(0) << false;
    QTest::newRow("text and number") << QVariant(QStringLiteral("abc")) << QVariant(0) << false;
}

void TestCell::same() {
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, equal);
    QCOMPARE(Cell::same(a, b), equal);
    QCOMPARE(Cell::same(b, a), equal);
}

void TestCell::toInt_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QVariant(42) << 42;
    QTest::newRow("text") << QVariant(QStringLiteral(" 17 ")) << 17;
    QTest::newRow("empty gives fallback") << QVariant() << -9;
    QTest::newRow("letters give fallback") << QVariant(QStringLiteral("abc")) << -9;
    QTest::newRow("half to even down") << QVariant(2.5) << 2;
    QTest::newRow("half to even up") << QVariant(3.5) << 4;
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("042")) << 42;
}

void TestCell::toInt() {
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QCOMPARE(Cell::toInt(value, -9), expected);
}

QTEST_APPLESS_MAIN(TestCell)
#include "tst_cell.moc"
