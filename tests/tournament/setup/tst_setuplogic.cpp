/*
 * Runs the event definition, name list and settings functions directly, without opening a window,
 * and compares their results with expected values. The checks of typed text are pure calls fed
 * from data tables. The other tests put cells into the entry fees or players table of a tournament
 * fixture, call one function, then read the table again. Several also open the database file by
 * its path, so a change held in the table alone would not pass. Some tests build their own
 * fixture; the rest share one that lives for the whole run, and therefore must set the cells they
 * depend on before each call.
 */
#include "platform/Cell.h"
#include "platform/Database.h"
#include "support/TournamentSupport.h"
#include "tournament/setup/EventDefinitions.h"
#include "tournament/setup/NameLists.h"
#include "tournament/setup/SetupSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>
#include <algorithm>

using namespace TestSupport;
using EventDefinitions::Check;
using NameLists::RowZero;

// Qt Test carries column values in QVariant, so these enums need a metatype before addColumn and
// QFETCH can use them. The macro has to stand outside any namespace or class.
Q_DECLARE_METATYPE(EventDefinitions::Check)
Q_DECLARE_METATYPE(EventDefinitions::FormatKind)
Q_DECLARE_METATYPE(NameLists::RowZero)

// The set-up window's logic that needs no window: the code tables, the checks
// of typed values, the event defaults, the state and country lists, and the
// settings given a default when they cannot be read.
class TestSetupLogic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each
    // row added there. A renamed test must have its data slot renamed with it.
    void codeTables();
    void gamesInSet_data();
    void gamesInSet();

    void numberOfEvents_data();
    void numberOfEvents();
    void fee_data();
    void fee();
    void minutes_data();
    void minutes();

    void defaultsOfAnEmptyEvent_data();
    void defaultsOfAnEmptyEvent();
    void defaultsOnlyWhereEmpty();
    void gradeList_data();
    void gradeList();

    void keepRowZero_data();
    void keepRowZero();
    void keepRowZeroNoFreeRow();
    void addStoresAsTyped_data();
    void addStoresAsTyped();
    void addIntoFullColumn();
    void addFillsTheGapLeftByRemove();
    void removeEveryCopy();
    void resetHolders_data();
    void resetHolders();

    void ensure_data();
    void ensure();

private:
    // Reads one cell from the database file by path, not through the Table under test. The row is
    // found by its RowPos value and the column name is built from the number, so field 12 is read
    // from "Field12".
    static QVariant entryFeesFileCell(TournamentFixture& fx, int row, int field) {
        return fileCell(fx.dbPath(), QStringLiteral("EntryFees"), QStringLiteral("RowPos"), row,
                        QStringLiteral("Field%1").arg(field));
    }
    // Empties a list column below row 0 and sets row 0.
    static void resetColumn(Table& ef, int field, const QVariant& row0) {
        // Row 0 takes the variant unchanged, so a caller can pass an invalid one to stand for a
        // cell never written. The loop starts at 1 to leave it alone, and clears what earlier
        // tests left in the shared fixture.
        ef.set(0, field, row0);
        for (int r = 1; r < ef.rowCount(); ++r)
            ef.set(r, field, QStringLiteral(""));
    }
    // Takes a snapshot of a column, row 0 included, so that index and row number agree and two
    // snapshots can be compared row by row.
    static QVariantList column(const Table& ef, int field) {
        QVariantList out;
        for (int r = 0; r < ef.rowCount(); ++r)
            out << ef.value(r, field);
        return out;
    }

    // Shared by rows that each set every cell they read.
    std::unique_ptr<TournamentFixture> fx_;
};

void TestSetupLogic::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
}

void TestSetupLogic::cleanupTestCase() {
    fx_.reset();
}

// ---------------------------------------------------------------------------
// Code tables

void TestSetupLogic::codeTables() {
    QCOMPARE(EventDefinitions::eventTypes(),
             (QStringList{"Mens Singles", "Womens Singles", "Mens Doubles", "Womens Doubles",
                          "Mixed Doubles"}));

    // Positions in this list agree with the codes in gamesInSet_data: entry 3 is the best of 3
    // with 6 game sets, and code 3 gives 6 games and BestOfThreeSets. Reordering the list would
    // change the meaning of stored codes.
    const QStringList rounds = EventDefinitions::roundFormats();
    QCOMPARE(rounds.size(), 10);
    QCOMPARE(rounds.first(), QStringLiteral("6 Game Set"));
    QCOMPARE(rounds[3], QStringLiteral("Best of 3, 6 Game Sets"));
    QCOMPARE(rounds.last(), QStringLiteral("10 Best of Games Set"));

    // The final formats have the same ten positions but their own wording: position 0 reads "6
    // Game" here and "6 Game Set" for the rounds, while position 9 reads the same in both.
    const QStringList finals = EventDefinitions::finalFormats();
    QCOMPARE(finals.size(), 10);
    QCOMPARE(finals.first(), QStringLiteral("6 Game"));
    QCOMPARE(finals[3], QStringLiteral("Best of 3 Sets"));
    QCOMPARE(finals.last(), QStringLiteral("10 Best of Games Set"));

    QCOMPARE(EventDefinitions::drawTypes(), (QStringList{"Round Robin", "Knockout"}));
    QCOMPARE(EventDefinitions::fontSizes(), (QStringList{"6", "7", "8", "9", "10", "12"}));
}

// The games count is per set, not per match: codes 3 and 4 both give 6, and the kind tells three
// sets from five. Codes 5 to 9 give the code plus one, so 7 gives 8 games in all.
void TestSetupLogic::gamesInSet_data() {
    using K = EventDefinitions::FormatKind;
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("games");
    QTest::addColumn<K>("kind");
    QTest::newRow("6 game set") << 0 << 6 << K::OneSetToN;
    QTest::newRow("8 game set") << 1 << 8 << K::OneSetToN;
    QTest::newRow("10 game set") << 2 << 10 << K::OneSetToN;
    QTest::newRow("best of 3") << 3 << 6 << K::BestOfThreeSets;
    QTest::newRow("best of 5") << 4 << 6 << K::BestOfFiveSets;
    QTest::newRow("6 in all") << 5 << 6 << K::SetOfNInAll;
    QTest::newRow("7 in all") << 6 << 7 << K::SetOfNInAll;
    QTest::newRow("8 in all") << 7 << 8 << K::SetOfNInAll;
    QTest::newRow("9 in all") << 8 << 9 << K::SetOfNInAll;
    QTest::newRow("10 in all") << 9 << 10 << K::SetOfNInAll;
}

void TestSetupLogic::gamesInSet() {
    QFETCH(int, code);
    QFETCH(int, games);
    QFETCH(EventDefinitions::FormatKind, kind);
    QCOMPARE(EventDefinitions::gamesInSet(code), games);
    QCOMPARE(EventDefinitions::formatKind(code), kind);
}

// ---------------------------------------------------------------------------
// Typed values

void TestSetupLogic::numberOfEvents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Check>("check");
    QTest::addColumn<int>("events"); // when Ok
    // Empty text is a case of its own, to be ignored, while a single blank is already a wrong
    // entry. Blanks are accepted around a number, as " 12 " shows.
    QTest::newRow("empty") << "" << Check::Ignore << 0;
    QTest::newRow("blank") << " " << Check::NotNumber << 0;
    QTest::newRow("letters") << "abc" << Check::NotNumber << 0;
    // A general text to number conversion would read this as 10, which is in range, so the
    // exponent form has to be refused by the check itself.
    QTest::newRow("exponent") << "1e1" << Check::NotNumber << 0;
    QTest::newRow("two points") << "1.2.3" << Check::NotNumber << 0;
    QTest::newRow("0") << "0" << Check::OutOfRange << 0;
    QTest::newRow("0.4") << "0.4" << Check::OutOfRange << 0;
    // The limits 1 to 40 apply to the number as typed, before rounding. 0.6 would round to 1 and
    // 40.4 to 40, and both would pass if the order were reversed.
    QTest::newRow("0.6 is below 1") << "0.6" << Check::OutOfRange << 0;
    QTest::newRow("negative") << "-3" << Check::OutOfRange << 0;
    QTest::newRow("41") << "41" << Check::OutOfRange << 0;
    QTest::newRow("40.4 is above 40") << "40.4" << Check::OutOfRange << 0;
    QTest::newRow("1") << "1" << Check::Ok << 1;
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves upwards
    // would give 3 for the first, so the two rows together pin the rule.
    QTest::newRow("2.5 to even 2") << "2.5" << Check::Ok << 2;
    QTest::newRow("3.5 to even 4") << "3.5" << Check::Ok << 4;
    QTest::newRow("39.6") << "39.6" << Check::Ok << 40;
    QTest::newRow("40") << "40" << Check::Ok << 40;
    QTest::newRow("blanks around") << " 12 " << Check::Ok << 12;
    QTest::newRow("plus sign") << "+5" << Check::Ok << 5;
}

void TestSetupLogic::numberOfEvents() {
    QFETCH(QString, text);
    QFETCH(Check, check);
    QFETCH(int, events);
    const EventDefinitions::EventCount c = EventDefinitions::checkNumberOfEvents(text);
    QCOMPARE(c.check, check);
    if (check == Check::Ok)
        QCOMPARE(c.events, events);
}

void TestSetupLogic::fee_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Check>("check");
    QTest::newRow("empty") << "" << Check::Ignore;
    // A point with no digits counts as nothing typed yet, like empty text, whereas a sign with no
    // digits is refused as not a number.
    QTest::newRow("point alone") << "." << Check::Ignore;
    QTest::newRow("12.50") << "12.50" << Check::Ok;
    QTest::newRow("0") << "0" << Check::Ok;
    QTest::newRow("5") << "5" << Check::Ok;
    QTest::newRow("letters") << "abc" << Check::NotNumber;
    QTest::newRow("two points") << "1.2.3" << Check::NotNumber;
    QTest::newRow("sign alone") << "-" << Check::NotNumber;
    QTest::newRow("exponent") << "1e2" << Check::NotNumber;
}

void TestSetupLogic::fee() {
    QFETCH(QString, text);
    QFETCH(Check, check);
    QCOMPARE(EventDefinitions::checkFee(text), check);
}

// Both limits belong to the range: 0 and 180 are accepted, -1 and 181 are not. Each refused text,
// the empty one included, yields 30, which is also the default match length in eventDefaults().
void TestSetupLogic::minutes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("45") << "45" << true << 45;
    // Halves go to the even neighbour here as well, so 12.5 gives 12 and 13.5 gives 14.
    QTest::newRow("12.5 to even 12") << "12.5" << true << 12;
    QTest::newRow("13.5 to even 14") << "13.5" << true << 14;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("180") << "180" << true << 180;
    QTest::newRow("-1") << "-1" << false << 30;
    QTest::newRow("181") << "181" << false << 30;
    QTest::newRow("huge") << "99999999" << false << 30;
    QTest::newRow("empty") << "" << false << 30;
    QTest::newRow("letters") << "abc" << false << 30;
}

void TestSetupLogic::minutes() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const EventDefinitions::Minutes m = EventDefinitions::checkMinutes(text);
    QCOMPARE(m.ok, ok);
    // Compared for refused texts too, unlike the event count, because a caller may use the
    // fallback of 30 without looking at ok.
    QCOMPARE(m.value, value);
}

// ---------------------------------------------------------------------------
// Event defaults and grades

namespace {
// The defaults of an event, by field.
const std::vector<std::pair<int, QVariant>>& eventDefaults() {
    // Built on the first call and then shared by reference. Numbers and texts are mixed on
    // purpose, as each value is compared through Cell::same. The name and the grade share the same
    // default text.
    static const std::vector<std::pair<int, QVariant>> d = {
        {EF::EventMatchMinutes, 30},
        {EF::EventName, QStringLiteral("New Event")},
        {EF::EventFee, QStringLiteral("0")},
        {EF::EventType, 0},
        {EF::EventAgeDate, QStringLiteral("2/02/2012")},
        {EF::EventRoundFormat, 1},
        {EF::EventFinalFormat, 1},
        {EF::EventKoRr, 1},
        {EF::EventGrade, QStringLiteral("New Event")},
    };
    return d;
}

// Uses only the field numbers of the defaults, so a field added to that list is emptied here as
// well and the tests start from a fully empty event.
void emptyEvent(Table& ef, int event) {
    for (const auto& [field, value] : eventDefaults())
        ef.set(Rows::eventRow(event), field, QStringLiteral(""));
}

// Takes a copy so that both sides of a comparison can be sorted. The order in which
// writeEventDefaults returns its fields is thereby left open.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

// Events 1 and 40 are the ends of the range, where only one neighbour exists; 17 has one on each
// side.
void TestSetupLogic::defaultsOfAnEmptyEvent_data() {
    QTest::addColumn<int>("event");
    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 17;
    QTest::newRow("last") << 40;
}

void TestSetupLogic::defaultsOfAnEmptyEvent() {
    QFETCH(int, event);
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    emptyEvent(ef, event);
    // The neighbours are empty too, so a write into the wrong row shows.
    if (event > 1)
        emptyEvent(ef, event - 1);
    if (event < Rows::MaxEvents)
        emptyEvent(ef, event + 1);

    const std::vector<int> written = EventDefinitions::writeEventDefaults(ef, event);

    std::vector<int> all;
    for (const auto& [field, value] : eventDefaults()) {
        all.push_back(field);
        const QVariant got = ef.value(Rows::eventRow(event), field);
        // QVERIFY2 is used so that a failure names the field and shows what it holds, which a
        // plain check inside the loop would not.
        QVERIFY2(
            Cell::same(got, value),
            qPrintable(QStringLiteral("field %1 holds \"%2\"").arg(field).arg(Cell::text(got))));
        if (event > 1)
            QVERIFY(ef.isEmpty(Rows::eventRow(event - 1), field));
        if (event < Rows::MaxEvents)
            QVERIFY(ef.isEmpty(Rows::eventRow(event + 1), field));
    }
    // Compares whole lists, so a field returned twice fails just as a missing one does.
    QCOMPARE(sorted(written), sorted(all));

    QCOMPARE(Cell::text(entryFeesFileCell(fx, Rows::eventRow(event), EF::EventName)),
             QStringLiteral("New Event"));
    QCOMPARE(Cell::text(entryFeesFileCell(fx, Rows::eventRow(event), EF::EventKoRr)),
             QStringLiteral("1"));
    QCOMPARE(Cell::text(entryFeesFileCell(fx, Rows::eventRow(event), EF::EventAgeDate)),
             QStringLiteral("2/02/2012"));
}

// Filled fields are kept, 0 included; only the empty ones are written and
// returned.
void TestSetupLogic::defaultsOnlyWhereEmpty() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    const int event = 5, row = Rows::eventRow(event);
    emptyEvent(ef, event);
    // Five of the nine default fields are filled, which leaves type, age date, round format and
    // final format to be written. EventKoRr is the telling one: its default is 1, so a test for
    // emptiness that took 0 as empty would overwrite it.
    const std::vector<std::pair<int, QVariant>> filled = {
        {EF::EventName, QStringLiteral("Juniors")},
        {EF::EventFee, QStringLiteral("12.50")},
        {EF::EventKoRr, 0},
        {EF::EventMatchMinutes, 45},
        {EF::EventGrade, QStringLiteral("B")},
    };
    for (const auto& [field, value] : filled)
        ef.set(row, field, value);

    const std::vector<int> written = EventDefinitions::writeEventDefaults(ef, event);

    QCOMPARE(sorted(written),
             sorted({EF::EventType, EF::EventAgeDate, EF::EventRoundFormat, EF::EventFinalFormat}));
    for (const auto& [field, value] : filled)
        QVERIFY2(Cell::same(ef.value(row, field), value), qPrintable(QString::number(field)));
    // The default for the type is itself 0. The second call below returns nothing, so a 0 written
    // as a default also counts as filled.
    QVERIFY(Cell::same(ef.value(row, EF::EventType), 0));
    QVERIFY(Cell::same(ef.value(row, EF::EventAgeDate), QStringLiteral("2/02/2012")));
    QVERIFY(Cell::same(ef.value(row, EF::EventRoundFormat), 1));
    QVERIFY(Cell::same(ef.value(row, EF::EventFinalFormat), 1));
    QCOMPARE(Cell::text(entryFeesFileCell(fx, row, EF::EventKoRr)), QStringLiteral("0"));
    QCOMPARE(Cell::text(entryFeesFileCell(fx, row, EF::EventRoundFormat)), QStringLiteral("1"));

    // A second call finds nothing empty.
    QVERIFY(EventDefinitions::writeEventDefaults(ef, event).empty());
    QCOMPARE(ef.text(row, EF::EventName), QStringLiteral("Juniors"));
}

void TestSetupLogic::gradeList_data() {
    QTest::addColumn<QStringList>("grades"); // of events 1, 2, ...
    QTest::addColumn<int>("events");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no events") << QStringList{"A"} << 0 << QStringList{"Multiple"};
    // A grade is listed where it first appears: B, A, B, Open, A gives B, A, Open after the
    // leading "Multiple". The list is not sorted.
    QTest::newRow("distinct, in event order") << QStringList{"B", "A", "B", "Open", "A"} << 5
                                              << QStringList{"Multiple", "B", "A", "Open"};
    QTest::newRow("case counts") << QStringList{"a", "A", "a"} << 3
                                 << QStringList{"Multiple", "a", "A"};
    QTest::newRow("blanks count") << QStringList{"A", "A ", " A"} << 3
                                  << QStringList{"Multiple", "A", "A ", " A"};
    QTest::newRow("events above n not listed")
        << QStringList{"A", "B", "C", "D"} << 2 << QStringList{"Multiple", "A", "B"};
    QTest::newRow("empty grades skipped")
        << QStringList{"", "A", "", "B"} << 4 << QStringList{"Multiple", "A", "B"};
    // An event whose grade is "Multiple" is covered by the fixed first entry, so it adds nothing.
    QTest::newRow("Multiple not listed twice")
        << QStringList{"Multiple", "A", "Multiple"} << 3 << QStringList{"Multiple", "A"};
}

void TestSetupLogic::gradeList() {
    QFETCH(QStringList, grades);
    QFETCH(int, events);
    QFETCH(QStringList, expected);
    Table& ef = fx_->session.entryFees();
    // Writes the grade of every event, with empty text past the end of the list, because the
    // fixture is shared and grades from the previous data row would otherwise still be there.
    // Event e takes grades[e - 1].
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        ef.set(Rows::eventRow(e), EF::EventGrade, e <= grades.size() ? grades[e - 1] : QString(""));
    QCOMPARE(EventDefinitions::gradeList(ef, events), expected);
}

// ---------------------------------------------------------------------------
// State and country lists

void TestSetupLogic::keepRowZero_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("row0");
    QTest::addColumn<RowZero>("result");
    // The casts turn the field enumerators into plain int. Both pairs then have one type, as the
    // braced list requires, and the value matches the int column.
    for (const auto& [field, list] : {std::pair{int(EF::StateListName), "states"},
                                      std::pair{int(EF::CountryListName), "countries"}}) {
        // An empty cell and one never written must give the same result: the entry for none is
        // written. If that entry is already there it is kept, and a real name in row 0 is moved
        // out first.
        QTest::addRow("%s: empty", list) << field << QVariant("") << RowZero::Written;
        QTest::addRow("%s: never written", list) << field << QVariant() << RowZero::Written;
        QTest::addRow("%s: already there", list)
            << field << QVariant(StoredCodes::NoListEntry) << RowZero::Kept;
        QTest::addRow("%s: a name", list) << field << QVariant("Tonga") << RowZero::Moved;
    }
}

// Rows 1 to 3 hold names and row 4 is the first free row.
void TestSetupLogic::keepRowZero() {
    QFETCH(int, field);
    QFETCH(QVariant, row0);
    QFETCH(RowZero, result);
    Table& ef = fx_->session.entryFees();
    resetColumn(ef, field, row0);
    const QStringList names{"Fiji", "Samoa", "Niue"};
    for (int i = 0; i < names.size(); ++i)
        ef.set(i + 1, field, names[i]);
    // Row 5 stays empty below this name, so the column has a gap. A name from row 0 must go to row
    // 4, the first free row, and not to row 7 behind the last name.
    ef.set(6, field, QStringLiteral("Nauru"));

    // The expected column is the snapshot before the call with one or two cells changed, so the
    // loop further down also proves that the remaining rows were left alone.
    QVariantList expected = column(ef, field);
    expected[0] = StoredCodes::NoListEntry;
    if (result == RowZero::Moved)
        expected[4] = row0;

    QString name = QStringLiteral("untouched");
    QCOMPARE(NameLists::keepRowZero(ef, field, &name), result);
    if (result == RowZero::Moved)
        QCOMPARE(name, row0.toString());
    const QVariantList after = column(ef, field);
    for (int r = 0; r < ef.rowCount(); ++r)
        QVERIFY2(Cell::same(after[r], expected[r]), qPrintable(QStringLiteral("row %1").arg(r)));
    QCOMPARE(Cell::text(entryFeesFileCell(*fx_, 0, field)), StoredCodes::NoListEntry);
    if (result == RowZero::Moved)
        QCOMPARE(Cell::text(entryFeesFileCell(*fx_, 4, field)), row0.toString());
}

// Covers the case where row 0 holds a name and no other row is free to take it. It fills a whole
// column, so it works on a fixture of its own.
void TestSetupLogic::keepRowZeroNoFreeRow() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    QCOMPARE(ef.rowCount(), Rows::EntryFeesRows);
    {
        // The many writes go into one transaction, and the braces end the guard before keepRowZero
        // runs, so that call does not happen inside the test's transaction.
        TransactionGuard tx(fx.session.db);
        for (int r = 0; r < ef.rowCount(); ++r)
            ef.set(r, EF::CountryListName, QStringLiteral("Land %1").arg(r));
        tx.commit();
    }
    QString name;
    // Row 0 is overwritten even though the name has nowhere to go. The result Lost and the name
    // handed back through the pointer are what the caller has left to report it.
    QCOMPARE(NameLists::keepRowZero(ef, EF::CountryListName, &name), RowZero::Lost);
    QCOMPARE(name, QStringLiteral("Land 0"));
    QCOMPARE(ef.text(0, EF::CountryListName), StoredCodes::NoListEntry);
    QCOMPARE(Cell::text(entryFeesFileCell(fx, 0, EF::CountryListName)), StoredCodes::NoListEntry);
    for (int r = 1; r < ef.rowCount(); ++r)
        QCOMPARE(ef.text(r, EF::CountryListName), QStringLiteral("Land %1").arg(r));
}

void TestSetupLogic::addStoresAsTyped_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("state") << int(EF::StateListName) << "NSW";
    // The blanks at both ends must survive: the name is stored as typed, not trimmed.
    QTest::newRow("country with blanks") << int(EF::CountryListName) << "  New Zealand ";
    // The entry for none is taken like any other name, although row 0 already holds it.
    QTest::newRow("the entry for none") << int(EF::CountryListName) << "--------";
}

// Row 0 holds "--------" and rows 1 and 3 names: the name goes into row 2,
// then a copy of it into row 4.
void TestSetupLogic::addStoresAsTyped() {
    QFETCH(int, field);
    QFETCH(QString, name);
    Table& ef = fx_->session.entryFees();
    resetColumn(ef, field, StoredCodes::NoListEntry);
    ef.set(1, field, QStringLiteral("First"));
    ef.set(3, field, QStringLiteral("Third"));

    QCOMPARE(NameLists::add(ef, field, name), 2);
    QCOMPARE(ef.text(2, field), name);
    QCOMPARE(Cell::text(entryFeesFileCell(*fx_, 2, field)), name);
    // A name that is already in the column is not refused. The second copy skips row 3, which is
    // taken, and lands in row 4.
    QCOMPARE(NameLists::add(ef, field, name), 4);
    QCOMPARE(ef.text(4, field), name);
    QCOMPARE(ef.text(0, field), StoredCodes::NoListEntry);
    QCOMPARE(ef.text(1, field), QStringLiteral("First"));
    QCOMPARE(ef.text(3, field), QStringLiteral("Third"));
    QVERIFY(ef.isEmpty(5, field));
}

void TestSetupLogic::addIntoFullColumn() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    {
        TransactionGuard tx(fx.session.db);
        // Starts at 1 because add works below row 0; with these rows filled there is no free one
        // left.
        for (int r = 1; r < ef.rowCount(); ++r)
            ef.set(r, EF::StateListName, QStringLiteral("S%1").arg(r));
        tx.commit();
    }
    const QVariantList before = column(ef, EF::StateListName);
    // A full column is reported as -1 instead of a row number, and nothing is overwritten to make
    // room.
    QCOMPARE(NameLists::add(ef, EF::StateListName, QStringLiteral("One more")), -1);
    QCOMPARE(column(ef, EF::StateListName), before);
    QCOMPARE(Cell::text(entryFeesFileCell(fx, 199, EF::StateListName)), QStringLiteral("S199"));
}

void TestSetupLogic::addFillsTheGapLeftByRemove() {
    Table& ef = fx_->session.entryFees();
    const int field = EF::StateListName;
    resetColumn(ef, field, StoredCodes::NoListEntry);
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(NameLists::add(ef, field, QStringLiteral("S%1").arg(r)), r);
    // The result is the number of copies removed, not a row. Removing leaves row 3 empty and does
    // not move S4 and S5 up, so the row numbers of other names stay valid.
    QCOMPARE(NameLists::remove(ef, field, QStringLiteral("S3")), 1);
    QVERIFY(ef.isEmpty(3, field));
    QCOMPARE(NameLists::add(ef, field, QStringLiteral("New")), 3);
    QCOMPARE(ef.text(3, field), QStringLiteral("New"));
    QCOMPARE(ef.text(4, field), QStringLiteral("S4"));
    // With the gap filled again rows 1 to 5 are taken, so the next free row is 6.
    QCOMPARE(NameLists::add(ef, field, QStringLiteral("Next")), 6);
}

// Only exact copies go; the other rows stay where they are.
void TestSetupLogic::removeEveryCopy() {
    Table& ef = fx_->session.entryFees();
    const int field = EF::CountryListName;
    resetColumn(ef, field, StoredCodes::NoListEntry);
    // Exact copies stand in rows 2, 8 and 199, hence the count of 3. "Tonga " and "tonga" differ
    // by a blank and by case and must stay. Rows 6 and 7 are empty, so a search that stopped at
    // the first empty row would miss the last two copies.
    const std::vector<std::pair<int, QString>> rows = {{1, "Fiji"},   {2, "Tonga"}, {3, "Tonga "},
                                                       {4, "tonga"},  {5, "Samoa"}, {8, "Tonga"},
                                                       {199, "Tonga"}};
    for (const auto& [r, name] : rows)
        ef.set(r, field, name);

    QCOMPARE(NameLists::remove(ef, field, QStringLiteral("Tonga")), 3);
    for (const auto& [r, name] : rows) {
        if (name == QLatin1String("Tonga"))
            QVERIFY2(ef.isEmpty(r, field), qPrintable(QString::number(r)));
        else
            QCOMPARE(ef.text(r, field), name);
    }
    QVERIFY(Cell::isEmpty(entryFeesFileCell(*fx_, 8, field)));
    QCOMPARE(ef.text(0, field), StoredCodes::NoListEntry);
    QCOMPARE(NameLists::remove(ef, field, QStringLiteral("Tonga")), 0);
    QCOMPARE(ef.text(5, field), QStringLiteral("Samoa"));
}

void TestSetupLogic::resetHolders_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("country") << int(PD::PlayersCountry);
    QTest::newRow("state") << int(PD::PlayersState);
}

void TestSetupLogic::resetHolders() {
    QFETCH(int, field);
    TournamentFixture fx;
    Session& session = fx.session;
    // Positions 0 and 5 match exactly, which gives the expected count of 2. The others differ by
    // name, case or a trailing blank, or are empty, and keep their text.
    const QStringList held{"Fiji", "Samoa", "fiji", "Fiji ", "", "Fiji"};
    std::vector<PlayerSpec> specs;
    for (int i = 0; i < held.size(); ++i)
        specs.push_back({QStringLiteral("Player%1").arg(i),
                         QStringLiteral("Given"),
                         QString(),
                         0,
                         0,
                         {{field, held[i]}}});
    // The numbers are used in the order of held, so index i means the same player in both. Rows
    // are looked up from the number each time instead of being assumed.
    const std::vector<int> numbers = addPlayers(session, specs);
    Table& players = session.players();
    // The other of the two fields holds the name too and must stay.
    const int other = field == PD::PlayersCountry ? PD::PlayersState : PD::PlayersCountry;
    players.set(rowOfPlayer(session, numbers[0]), other, QStringLiteral("Fiji"));

    QCOMPARE(NameLists::resetHolders(players, field, QStringLiteral("Fiji")), 2);
    for (int i = 0; i < held.size(); ++i) {
        const int row = rowOfPlayer(session, numbers[static_cast<size_t>(i)]);
        QVERIFY(row >= 0);
        // A player who held the name gets the entry for none, not an empty cell. The player whose
        // field was empty to begin with stays empty.
        const QString expected =
            held[i] == QLatin1String("Fiji") ? StoredCodes::NoListEntry : held[i];
        QCOMPARE(players.text(row, field), expected);
    }
    QCOMPARE(players.text(rowOfPlayer(session, numbers[0]), other), QStringLiteral("Fiji"));
    QCOMPARE(NameLists::resetHolders(players, field, QStringLiteral("Fiji")), 0);
}

// ---------------------------------------------------------------------------
// Settings given a default

namespace {
// Turns the name in a data row into its rule, so the table can carry a plain string. A new rule
// needs a branch here as well as its rows in ensure_data.
SetupSettings::Rule ruleNamed(const QString& name) {
    using namespace SetupSettings;
    if (name == QLatin1String("events"))
        return numberOfEvents();
    if (name == QLatin1String("courts"))
        return numberOfCourts();
    if (name == QLatin1String("days"))
        return numberOfDays();
    if (name == QLatin1String("labels font"))
        return labelsFontSize();
    if (name == QLatin1String("list font"))
        return eventsListFontSize();
    if (name == QLatin1String("labels country"))
        return labelsAddCountry();
    if (name == QLatin1String("labels logo"))
        return labelsAddLogo();
    if (name == QLatin1String("splash"))
        return splashAutoClose();
    // Ends the program on an unknown name. qFatal does not return, so no value is needed after it.
    qFatal("no rule %s", qPrintable(name));
}
} // namespace

void TestSetupLogic::ensure_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("defaultValue"); // when written

    // Adds one data row per case for a rule. The tag shows the text of the cell, and an invalid
    // variant gets a suffix to set it apart from empty text. The default is passed with kept
    // values too, but is read only when a write is expected.
    const auto rows = [](const char* rule, int row, int field, int def,
                         std::initializer_list<std::pair<QVariant, bool>> cases) {
        for (const auto& [before, written] : cases)
            QTest::addRow("%s: \"%s\"%s", rule, qPrintable(Cell::text(before)),
                          before.isValid() ? "" : " never written")
                << QString::fromLatin1(rule) << row << field << before << written << def;
    };
    // The range is 1 to 40, as for typed text, and the fraction 2.5 is accepted and kept here. The
    // number of days below is stricter and replaces 2.5 by its default.
    rows("events", Rows::Settings, EF::NumberOfEvents, 1,
         {{QVariant(""), true},
          {QVariant(), true},
          {QVariant("abc"), true},
          {QVariant("0"), true},
          {QVariant("41"), true},
          {QVariant("12"), false},
          {QVariant("2.5"), false},
          {QVariant(40), false}});
    rows("courts", Rows::Settings, EF::NumberOfCourts, 10,
         {{QVariant(""), true},
          {QVariant("x"), true},
          {QVariant("0"), true},
          {QVariant("25"), false},
          {QVariant(1), false}});
    // A whole number of days, one at least.
    rows("days", Rows::NumberOfDaysRow, EF::NumberOfDays, 3,
         {{QVariant(""), true},
          {QVariant("x"), true},
          {QVariant("0"), true},
          {QVariant("-2"), true},
          {QVariant("2.5"), true},
          {QVariant("1"), false},
          {QVariant(7), false}});
    // Both font rules share their limits, which match the positions 0 to 5 of the six entries in
    // fontSizes(): 5 stays, while 6 is one past the end and becomes 0.
    for (const auto& [rule, row, field] :
         {std::tuple{"labels font", Rows::LabelsFontSizeRow, int(EF::LabelsFontSize)},
          std::tuple{"list font", Rows::Settings, int(EF::EventsListFontSize)}})
        rows(rule, row, field, 0,
             {{QVariant(""), true},
              {QVariant("6"), true},
              {QVariant("-1"), true},
              {QVariant("2.5"), true},
              {QVariant("3"), false},
              {QVariant(5), false}});
    // Both labels switches hold exactly 0 or 1. A fraction between the two is replaced by 0, and
    // so are other numbers and words.
    for (const auto& [rule, row, field] :
         {std::tuple{"labels country", Rows::LabelsAddCountryRow, int(EF::LabelsAddCountry)},
          std::tuple{"labels logo", Rows::LabelsAddLogoRow, int(EF::LabelsAddLogo)}})
        rows(rule, row, field, 0,
             {{QVariant(""), true},
              {QVariant("yes"), true},
              {QVariant("2"), true},
              {QVariant("0.5"), true},
              {QVariant("1"), false},
              {QVariant(0), false}});
    // Looser than the labels switches: 0.5 lies between 0 and 1 and is kept, while -0.5 and 2 fall
    // outside and are replaced by 0.
    rows("splash", Rows::Settings, EF::SplashAutoClose, 0,
         {{QVariant(""), true},
          {QVariant("abc"), true},
          {QVariant("2"), true},
          {QVariant("-0.5"), true},
          {QVariant("0.5"), false},
          {QVariant("1"), false}});
}

void TestSetupLogic::ensure() {
    QFETCH(QString, rule);
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QVariant, before);
    QFETCH(bool, written);
    QFETCH(int, defaultValue);
    Table& ef = fx_->session.entryFees();
    // Sets the cell on every data row, since rows for the same rule reuse one cell of the shared
    // fixture.
    ef.set(row, field, before);

    QCOMPARE(SetupSettings::ensure(ef, ruleNamed(rule)), written);

    const QVariant inFile = entryFeesFileCell(*fx_, row, field);
    if (written) {
        QCOMPARE(Cell::text(ef.value(row, field)), QString::number(defaultValue));
        QCOMPARE(inFile.typeId(), int(QMetaType::LongLong)); // a whole number, not text
        QCOMPARE(inFile.toLongLong(), qlonglong(defaultValue));
    } else {
        // A value that passes is left as it stands, in the table and in the file: 2.5 for the
        // number of events is not rounded to 2 on the way.
        QCOMPARE(Cell::text(ef.value(row, field)), Cell::text(before));
        QCOMPARE(Cell::text(inFile), Cell::text(before));
    }
}

// The class is defined in a source file and uses Q_OBJECT, so the moc output has to be included
// after the definition or the program would not link.
QTEST_MAIN(TestSetupLogic)
#include "tst_setuplogic.moc"
