/*
 * Checks how the lists' shading, font size and border choices pass through the settings row and
 * turn into print options. One test stores raw values, lets ensure read and correct them, then
 * reopens the fixture and reads the fields again, so the returned choice and the stored values
 * must agree. The other hands choices to apply and compares the options that come out.
 */
#include "support/TournamentSupport.h"
#include "tournament/reports/ListPrintOptions.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// The lists' print options kept in the settings row: a value that is empty,
// not a number or out of range takes its default and is written back.
class TestListPrintOptions : public QObject {
    Q_OBJECT
private slots:
    void storedOptionsAreRestored_data();
    void storedOptionsAreRestored();
    void choiceGivesTheFramesOptions_data();
    void choiceGivesTheFramesOptions();
};

void TestListPrintOptions::storedOptionsAreRestored_data() {
    // QVariant columns let a row hold a number, a text or nothing, so the same test covers each
    // form of stored value.
    QTest::addColumn<QVariant>("shading");
    QTest::addColumn<QVariant>("fontSize");
    QTest::addColumn<QVariant>("border");
    QTest::addColumn<QList<int>>("restored");
    QTest::newRow("kept") << QVariant(1) << QVariant(5) << QVariant(5) << QList<int>{1, 5, 5};
    QTest::newRow("as text") << QVariant("1") << QVariant("3") << QVariant("2")
                             << QList<int>{1, 3, 2};
    QTest::newRow("empty") << QVariant() << QVariant("") << QVariant() << QList<int>{0, 0, 0};
    QTest::newRow("out of range") << QVariant(2) << QVariant(6) << QVariant(7)
                                  << QList<int>{0, 0, 0};
    // A fraction is refused, not rounded: border 1.5 gives 0, neither 1 nor 2.
    QTest::newRow("not numbers") << QVariant("yes") << QVariant("x") << QVariant(1.5)
                                 << QList<int>{0, 0, 0};
}

void TestListPrintOptions::storedOptionsAreRestored() {
    QFETCH(QVariant, shading);
    QFETCH(QVariant, fontSize);
    QFETCH(QVariant, border);
    QFETCH(QList<int>, restored);
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    QVERIFY(action(fx.session, [&] {
        ef.set(Rows::Settings, EF::ReportShading, shading);
        ef.set(Rows::Settings, EF::ReportFontSize, fontSize);
        ef.set(Rows::Settings, EF::ReportBorders, border);
    }));
    ListPrintOptions::Choice c;
    // ensure may write defaults back, so it runs inside an action; c is captured by reference to
    // bring the choice out.
    QVERIFY(action(fx.session,
                   [&] { c = ListPrintOptions::ensure(ef, ListPrintOptions::reportFields()); }));
    QCOMPARE((QList<int>{c.shading ? 1 : 0, c.fontSize, c.border}), restored);
    // What was given its default is in the file.
    fx.reopen();
    // The table is fetched again after the reopen, since ef was taken before it.
    const Table& again = fx.session.entryFees();
    QCOMPARE((QList<int>{again.toInt(Rows::Settings, EF::ReportShading),
                         again.toInt(Rows::Settings, EF::ReportFontSize),
                         again.toInt(Rows::Settings, EF::ReportBorders)}),
             restored);
}

void TestListPrintOptions::choiceGivesTheFramesOptions_data() {
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("style");
    QTest::newRow("none, 6") << 0 << 0 << "6" << 0;
    // Font size and border are positions in a list, not the final values: size 1 gives 7 points
    // and border 1 gives style 9. Sizes run from 6 to 10, then position 5 jumps to 12.
    QTest::newRow("box columns, 7") << 1 << 1 << "7" << 9;
    QTest::newRow("columns, 8") << 2 << 2 << "8" << 5;
    QTest::newRow("top bottom, 9") << 3 << 3 << "9" << 3;
    QTest::newRow("all columns, 10") << 4 << 4 << "10" << 7;
    QTest::newRow("all rows, 12") << 5 << 5 << "12" << 8;
}

void TestListPrintOptions::choiceGivesTheFramesOptions() {
    QFETCH(int, fontSize);
    QFETCH(int, border);
    QFETCH(QString, points);
    QFETCH(int, style);
    ReportPrint::Options o;
    ListPrintOptions::apply({true, fontSize, border}, o);
    QVERIFY(o.shading);
    QCOMPARE(o.bodySize, points);
    // No row expects -1, so a border left unset fails here.
    QCOMPARE(o.border.value_or(-1), style);
    // No border chosen leaves the frame's style as it was.
    ReportPrint::Options none;
    // Border -1 sets nothing, unlike 0, which sets style 0.
    ListPrintOptions::apply({false, fontSize, -1}, none);
    QVERIFY(!none.border);
    QVERIFY(!none.shading);
}

QTEST_GUILESS_MAIN(TestListPrintOptions)
#include "tst_listprintoptions.moc"
