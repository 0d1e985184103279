#include "platform/DbError.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/GridImage.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <sqlite3.h>

using namespace TestSupport;

// A block of schedule records changed in memory and written back: only the
// records that end up different are written, and the file then holds what
// the table holds.
class TestGridImage : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheTableHolds();
    void valuesTheTableHoldsWriteNothing();
    void changedRecordsAreWrittenAlone();
    void aCellOutsideTheBlockIsRefused();
};

namespace {

int writesOf(Session& s) {
    return sqlite3_total_changes(s.db.handle());
}

// Every cell of the schedule table, read again from the file, equals the
// table's own, value and type alike.
void compareWithFile(TournamentFixture& fx) {
    const std::vector<std::vector<QVariant>> held = rowsOf(fx.session.schedule());
    fx.reopen();
    QCOMPARE(firstDifference(fx.session.schedule(), held), QString());
}

} // namespace

void TestGridImage::readsWhatTheTableHolds() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    QVERIFY(action(fx.session, [&] { sch.set(3, 5, QStringLiteral("E01-R1-M01")); }));
    GridImage image(sch, 2, 4);
    QCOMPARE(image.records(), 4);
    QCOMPARE(image.value(1, 5).toString(), QStringLiteral("E01-R1-M01"));
    QVERIFY(image.isEmpty(2, 5));
    // A value set is read back as the table would store it; the table is
    // untouched until the write.
    image.set(1, 5, QStringLiteral("E02-R1-M01"));
    image.set(2, SC::RowMark, 1);
    QCOMPARE(image.value(1, 5).toString(), QStringLiteral("E02-R1-M01"));
    const QVariant stored = Table::normalise(sch.columns()[SC::RowMark].affinity, 1);
    QCOMPARE(image.value(2, SC::RowMark).typeId(), stored.typeId());
    QCOMPARE(image.value(2, SC::RowMark), stored);
    QCOMPARE(sch.text(3, 5), QStringLiteral("E01-R1-M01"));
    // A block running past the last record holds the records there are.
    GridImage tail(sch, sch.rowCount() - 2, 10);
    QCOMPARE(tail.records(), 2);
}

void TestGridImage::valuesTheTableHoldsWriteNothing() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    QVERIFY(action(fx.session, [&] {
        sch.set(1, 1, QStringLiteral("E01-R1-M01"));
        sch.set(1, SC::RowMark, 0);
        sch.set(2, 0, QStringLiteral(""));
    }));
    const int before = writesOf(fx.session);
    QVERIFY(action(fx.session, [&] {
        GridImage image(sch, 0, 5);
        // The same values, given as other types the table stores alike.
        image.set(1, 1, QStringLiteral("E01-R1-M01"));
        image.set(1, SC::RowMark, 0);
        image.set(1, SC::RowMark, QVariant(0LL));
        image.set(2, 0, QStringLiteral(""));
        // A value changed and changed back.
        image.set(3, 7, QStringLiteral("E05-S1-1v2"));
        image.set(3, 7, sch.value(3, 7));
        image.write(sch);
    }));
    QCOMPARE(writesOf(fx.session), before);
}

void TestGridImage::changedRecordsAreWrittenAlone() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    // A heading cell lost, to be written again.
    QVERIFY(action(fx.session, [&] { sch.set(Rows::schManualRow(0), 1, QStringLiteral("")); }));
    const int before = writesOf(fx.session);
    QVERIFY(action(fx.session, [&] {
        GridImage image(sch, Rows::schManualRow(0), 302);
        image.writeHeading();
        image.set(4, Rows::schCourtField(2), QStringLiteral("E03-R2-M01"));
        image.set(4, Rows::schPlayersField(2), QStringLiteral("001 000 v 002 000"));
        image.set(9, SC::RowMark, 2);
        image.write(sch);
        // Written: the image reads the table's new values.
        QCOMPARE(image.value(4, Rows::schCourtField(2)).toString(), QStringLiteral("E03-R2-M01"));
    }));
    // The heading record, slot 4 and slot 9: one write each.
    QCOMPARE(writesOf(fx.session) - before, 3);
    QCOMPARE(sch.text(Rows::schManualRow(0), 1), QStringLiteral("Event/Match 1"));
    QCOMPARE(sch.text(Rows::schManualRow(4), Rows::schPlayersField(2)),
             QStringLiteral("001 000 v 002 000"));
    QCOMPARE(sch.toInt(Rows::schManualRow(9), SC::RowMark), 2);
    compareWithFile(fx);
    // Emptied again, the slots are written once more and the file follows.
    QVERIFY(action(fx.session, [&] {
        Table& again = fx.session.schedule();
        GridImage image(again, Rows::schManualRow(0), 302);
        image.emptySlots();
        image.write(again);
    }));
    QVERIFY(fx.session.schedule().isEmpty(Rows::schManualRow(4), Rows::schCourtField(2)));
    QCOMPARE(fx.session.schedule().toInt(Rows::schManualRow(9), SC::RowMark), 0);
    compareWithFile(fx);
}

void TestGridImage::aCellOutsideTheBlockIsRefused() {
    TournamentFixture fx;
    GridImage image(fx.session.schedule(), 0, 3);
    QVERIFY_THROWS_EXCEPTION(DbError, image.value(3, 0));
    QVERIFY_THROWS_EXCEPTION(DbError, image.set(-1, 0, 1));
    QVERIFY_THROWS_EXCEPTION(DbError, image.set(0, SC::FieldCount, 1));
}

QTEST_GUILESS_MAIN(TestGridImage)
#include "tst_gridimage.moc"
