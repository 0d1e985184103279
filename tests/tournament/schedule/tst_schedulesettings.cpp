/*
 * Checks how the schedule table's settings are read, repaired and limited. Tests that need a table
 * build their own TournamentFixture, so values written in one test or data row do not reach the
 * next. They write cells, call restore or one of the smaller readers, then compare the returned
 * values and often the table as well, because restore can also write. The file's bytes or a
 * reopened session show what was really stored. The courts list test works on plain values without
 * a table.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace ScheduleSettings;

// The settings of the pre-scheduling window in the schedule table: what a
// new file holds, their restore with defaults written back, the grid sizes
// and the courts list.
class TestScheduleSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in declaration order. A slot ending in _data is not a test itself:
    // it supplies the rows for the slot of the same name without the suffix, which then runs once
    // per row, so the two names must stay in step.
    void newFileHoldsTheSetUpAndBothHeadingRows();
    void newFileRestoresWithoutWriting();
    void emptySettingsGetTheirDefaultsWrittenBack();
    void storedSettingsComeBack();
    void categoryStates_data();
    void categoryStates();
    void separationOutsideZeroAndOne_data();
    void separationOutsideZeroAndOne();
    void dayTimesThatAreNoMinuteOfTheDay_data();
    void dayTimesThatAreNoMinuteOfTheDay();
    void gridSizes_data();
    void gridSizes();
    void courtsList_data();
    void courtsList();
    void nextPriority();
};

void TestScheduleSettings::newFileHoldsTheSetUpAndBothHeadingRows() {
    TournamentFixture fx;
    const Table& sch = fx.session.schedule();
    QCOMPARE(sch.toInt(0, SC::DayStart), 540);
    QCOMPARE(sch.toInt(0, SC::DayFinish), 1080);
    QCOMPARE(sch.text(GridCourtsRecord, SC::GridCourts), QStringLiteral("0"));
    QCOMPARE(sch.text(GridRowsRecord, SC::GridRows), QStringLiteral("0"));
    QCOMPARE(sch.text(ManualRowsRecord, SC::ManualRows), QStringLiteral("10"));
    QCOMPARE(sch.text(0, SC::NextPriority), QStringLiteral("1"));
    // The bound is inclusive, so records 0 to MaxEvents + 1 are covered, two more than the number
    // of events. PriNumber holds a single space here, not an empty text.
    for (int r = 0; r <= Rows::MaxEvents + 1; ++r) {
        QCOMPARE(sch.text(r, SC::PriOrder), QStringLiteral("0"));
        QCOMPARE(sch.text(r, SC::PriNumber), QStringLiteral(" "));
    }
    // Row 0 of both the automatic and the manual grid is the heading. Field 0 labels the time
    // column, and the court fields are numbered from 1 to 100, so time slots start at row 1.
    for (int record : {Rows::schAutoRow(0), Rows::schManualRow(0)}) {
        QCOMPARE(sch.text(record, 0), QStringLiteral("Day & Time"));
        QCOMPARE(sch.text(record, Rows::schCourtField(1)), QStringLiteral("Event/Match 1"));
        QCOMPARE(sch.text(record, Rows::schCourtField(100)), QStringLiteral("Event/Match 100"));
        QCOMPARE(sch.text(record, SC::RowMark), QStringLiteral("0"));
    }
    // The time slots hold nothing.
    QVERIFY(sch.isEmpty(Rows::schAutoRow(1), 0));
    QVERIFY(sch.isEmpty(Rows::schManualRow(1), Rows::schCourtField(1)));
}

void TestScheduleSettings::newFileRestoresWithoutWriting() {
    TournamentFixture fx;
    const QByteArray before = fileBytes(fx.dbPath());
    PriorityOrder order{};
    // The fill value differs from the stored zeros, which makes untouched elements recognizable.
    // With 40 events, restore replaces elements 0 to 40, and element 41 still holds 7.
    order.fill(7);
    const Restored r = restore(fx.session.schedule(), 40, order);
    QCOMPARE(r.dayStart, 540);
    QCOMPARE(r.dayFinish, 1080);
    // A stored 0 comes back as a present value, which is different from an empty optional, the
    // result for a state that can't be used.
    for (const auto& c : r.categories)
        QCOMPARE(c, std::optional<int>(0));
    for (bool o : r.options)
        QVERIFY(!o);
    QVERIFY(!r.separateMulti);
    QCOMPARE(r.manualRows, 10);
    // Elements 0 to the number of events come from the table; the rest stay.
    QCOMPARE(order[0], 0);
    QCOMPARE(order[40], 0);
    QCOMPARE(order[41], 7);
    // The bytes are compared only after closing, so a write made by the close itself would fail
    // the test too.
    fx.session.close();
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestScheduleSettings::emptySettingsGetTheirDefaultsWrittenBack() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    for (int r = 0; r < 30; ++r)
        for (int f : {int(SC::DayStart), int(SC::DayFinish), int(SC::TypeSelected),
                      int(SC::SchOption), int(SC::PriOrder), int(SC::GridCourts)})
            sch.set(r, f, QVariant());
    sch.set(SeparateMultiRecord, SC::SeparateMulti, QStringLiteral(""));
    PriorityOrder order{};
    order.fill(3);
    const Restored r = restore(sch, 5, order);
    QCOMPARE(r.dayStart, 540);
    QCOMPARE(r.dayFinish, 1080);
    QCOMPARE(r.manualRows, 10);
    QCOMPARE(order[0], 0);
    QCOMPARE(order[5], 0);
    QCOMPARE(order[6], 3);
    // Reopening makes the following checks read what reached the file. The table is fetched again,
    // and the earlier reference is not used past this point.
    fx.reopen();
    const Table& stored = fx.session.schedule();
    QCOMPARE(stored.text(0, SC::DayStart), QStringLiteral("540"));
    QCOMPARE(stored.text(0, SC::DayFinish), QStringLiteral("1080"));
    for (int k = 0; k < 5; ++k)
        QCOMPARE(stored.text(k, SC::TypeSelected), QStringLiteral("0"));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(stored.text(k, SC::SchOption), QStringLiteral("0"));
    QCOMPARE(stored.text(SeparateMultiRecord, SC::SeparateMulti), QStringLiteral("0"));
    // What reads as a default but is not a setting of the load stays empty.
    QVERIFY(stored.isEmpty(0, SC::PriOrder));
    QVERIFY(stored.isEmpty(GridCourtsRecord, SC::GridCourts));
}

void TestScheduleSettings::storedSettingsComeBack() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    // Numbers and numeric texts are mixed on purpose across these cells: both forms must restore
    // to the same kind of value, as with 480 and "1200" for the day times.
    sch.set(0, SC::DayStart, 480);
    sch.set(0, SC::DayFinish, QStringLiteral("1200"));
    sch.set(2, SC::TypeSelected, 1);
    sch.set(1, SC::SchOption, 1);
    sch.set(2, SC::SchOption, QStringLiteral("1"));
    sch.set(SeparateMultiRecord, SC::SeparateMulti, 1);
    sch.set(ManualRowsRecord, SC::ManualRows, QStringLiteral("25"));
    sch.set(0, SC::PriOrder, 4);
    sch.set(1, SC::PriOrder, 2);
    PriorityOrder order{};
    const Restored r = restore(sch, 4, order);
    QCOMPARE(r.dayStart, 480);
    QCOMPARE(r.dayFinish, 1200);
    QCOMPARE(r.categories[2], std::optional<int>(1));
    // Each option has its own record, and the record number is the array index: records 1 and 2
    // were set, so only the two middle elements are true.
    QCOMPARE(r.options, (std::array<bool, 4>{false, true, true, false}));
    QVERIFY(r.separateMulti);
    QCOMPARE(r.manualRows, 25);
    QCOMPARE(order[0], 4);
    QCOMPARE(order[1], 2);
    QCOMPARE(order[2], 0);
}

// States 0, 1 and 2 are accepted. Anything else yields no state at all, not a default of 0.
void TestScheduleSettings::categoryStates_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("state"); // -1: the box stays as it was
    QTest::newRow("clear") << QVariant(0) << 0;
    QTest::newRow("ticked") << QVariant(1) << 1;
    QTest::newRow("third state") << QVariant(2) << 2;
    QTest::newRow("three") << QVariant(3) << -1;
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << -1;
}

void TestScheduleSettings::categoryStates() {
    QFETCH(QVariant, stored);
    QFETCH(int, state);
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    sch.set(3, SC::TypeSelected, stored);
    PriorityOrder order{};
    const Restored r = restore(sch, 1, order);
    // An empty optional becomes -1, matching the marker in the data rows.
    QCOMPARE(r.categories[3].value_or(-1), state);
    // Nothing is written over a stored value.
    QVERIFY(Cell::same(sch.value(3, SC::TypeSelected), stored));
}

void TestScheduleSettings::separationOutsideZeroAndOne_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("two") << QVariant(2);
    QTest::newRow("minus one") << QVariant(-1);
    QTest::newRow("text") << QVariant(QStringLiteral("yes"));
}

// Unlike a category state, an unusable separation value is replaced: restore returns false and
// overwrites the cell with 0. The restore call therefore has to come before the check of the cell.
void TestScheduleSettings::separationOutsideZeroAndOne() {
    QFETCH(QVariant, stored);
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    sch.set(SeparateMultiRecord, SC::SeparateMulti, stored);
    PriorityOrder order{};
    QVERIFY(!restore(sch, 1, order).separateMulti);
    QCOMPARE(sch.text(SeparateMultiRecord, SC::SeparateMulti), QStringLiteral("0"));
}

// A day time is a whole number of minutes since midnight. 1440 is 24 × 60, one past the last
// minute, 1439. The fraction 540.5 is not rounded, and a clock text is not kept: each of these
// cells ends up holding the default 540.
void TestScheduleSettings::dayTimesThatAreNoMinuteOfTheDay_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("past midnight") << QVariant(1440);
    QTest::newRow("negative") << QVariant(-5);
    QTest::newRow("fraction") << QVariant(540.5);
    QTest::newRow("clock text") << QVariant(QStringLiteral("09:00 AM"));
}

void TestScheduleSettings::dayTimesThatAreNoMinuteOfTheDay() {
    QFETCH(QVariant, stored);
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    sch.set(0, SC::DayStart, stored);
    PriorityOrder order{};
    QCOMPARE(restore(sch, 1, order).dayStart, 540);
    QCOMPARE(sch.text(0, SC::DayStart), QStringLiteral("540"));
}

void TestScheduleSettings::gridSizes_data() {
    QTest::addColumn<QVariant>("courts");
    QTest::addColumn<QVariant>("rows");
    QTest::addColumn<QVariant>("manual");
    QTest::addColumn<int>("wantCourts");
    QTest::addColumn<int>("wantRows");
    QTest::addColumn<int>("wantManual");
    QTest::newRow("empty") << QVariant() << QVariant() << QVariant() << 0 << 0 << 10;
    QTest::newRow("stored as text")
        << QVariant("6") << QVariant("16") << QVariant("10") << 6 << 16 << 10;
    // Sizes above the limit are cut down to it instead of falling back to a default: 150 courts
    // become 100, while 400 automatic rows and 301 manual rows both become 300.
    QTest::newRow("beyond the room")
        << QVariant(150) << QVariant(400) << QVariant(301) << 100 << 300 << 300;
}

void TestScheduleSettings::gridSizes() {
    QFETCH(QVariant, courts);
    QFETCH(QVariant, rows);
    QFETCH(QVariant, manual);
    QFETCH(int, wantCourts);
    QFETCH(int, wantRows);
    QFETCH(int, wantManual);
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    sch.set(GridCourtsRecord, SC::GridCourts, courts);
    sch.set(GridRowsRecord, SC::GridRows, rows);
    sch.set(ManualRowsRecord, SC::ManualRows, manual);
    // The qualification is needed because the test method of the same name hides the namespace
    // function inside this class.
    const GridSizes s = ScheduleSettings::gridSizes(sch);
    QCOMPARE(s.courts, wantCourts);
    QCOMPARE(s.autoRows, wantRows);
    QCOMPARE(s.manualRows, wantManual);
}

// Positions count from zero. An empty cell selects position 1, the second item, or 0 when there is
// only one court. Stored positions are pulled into the list: 12 among 10 items gives 9, and -3
// gives 0. With no items the position is -1. Only the empty cells ask for the default to be
// stored.
void TestScheduleSettings::courtsList_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("storeDefault");
    QTest::newRow("empty, ten courts") << QVariant() << 10 << 10 << 1 << true;
    QTest::newRow("empty, one court") << QVariant() << 1 << 1 << 0 << true;
    QTest::newRow("first") << QVariant(0) << 10 << 10 << 0 << false;
    QTest::newRow("fifth") << QVariant(QStringLiteral("4")) << 10 << 10 << 4 << false;
    QTest::newRow("beyond the list") << QVariant(12) << 10 << 10 << 9 << false;
    QTest::newRow("negative") << QVariant(-3) << 10 << 10 << 0 << false;
    QTest::newRow("no courts") << QVariant(2) << 0 << 0 << -1 << false;
    // The item count is limited first, from 150 to 100, and the stored 120 is then limited to the
    // last of those items, 99.
    QTest::newRow("at most a hundred") << QVariant(120) << 150 << 100 << 99 << false;
}

void TestScheduleSettings::courtsList() {
    QFETCH(QVariant, stored);
    QFETCH(int, courts);
    QFETCH(int, items);
    QFETCH(int, position);
    QFETCH(bool, storeDefault);
    QCOMPARE(courtItems(courts), items);
    // courtsChoice gets a value and a count but no table, so it can only report through
    // storeDefault that a default is due; the writing is left to its caller.
    const CourtsChoice c = courtsChoice(stored, items);
    QCOMPARE(c.position, position);
    QCOMPARE(c.storeDefault, storeDefault);
}

void TestScheduleSettings::nextPriority() {
    TournamentFixture fx;
    Table& sch = fx.session.schedule();
    QCOMPARE(ScheduleSettings::nextPriority(sch), 1);
    sch.set(0, SC::NextPriority, QStringLiteral("4"));
    QCOMPARE(ScheduleSettings::nextPriority(sch), 4);
    // An emptied cell reads as 0, not as the 1 that a new file holds, so a caller can get a number
    // below the first priority.
    sch.set(0, SC::NextPriority, QVariant());
    QCOMPARE(ScheduleSettings::nextPriority(sch), 0);
}

// The guiless main runs the tests without a window system. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScheduleSettings)
#include "tst_schedulesettings.moc"
