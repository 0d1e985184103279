/*
 * Checks how the settings object turns raw cells of the settings table into typed values: a test
 * writes a cell through the session's entry fees table, then asks the settings and compares.
 * Methods ending in _data list cells with their expected readings, and the framework runs the
 * method of the same name once for each row. Those pairs share one open fixture and earlier values
 * stay in it, so a row must write the cells its checks rest on. Tests that close the session, open
 * another file or count on untouched rows build a fixture of their own.
 */
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/TournamentSettings.h"

#include <QTest>
#include <climits>
#include <memory>

using namespace TestSupport;

// The settings as the windows read them: each read from the settings table as
// it stands, empty and odd cells read as the program always read them, and
// the reads of another file once it is open.
class TestTournamentSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test knows this name and the next: they run once before the first test and once after the
    // last, and do not count as tests.
    void initTestCase();
    void cleanupTestCase();
    // The framework finds a table of cases by the test's name plus _data, so the two slots of a
    // pair must be renamed together.
    void courtsAndLogo_data();
    void courtsAndLogo();
    void eventCount_data();
    void eventCount();
    void eventsInSetupSelector_data();
    void eventsInSetupSelector();
    void storedCourtCount_data();
    void storedCourtCount();
    void clubAndTournamentNames();
    void splashClosesItself_data();
    void splashClosesItself();
    void optionAndHelp_data();
    void optionAndHelp();
    void listStyle_data();
    void listStyle();
    void eventIsKnockout_data();
    void eventIsKnockout();
    void everyEventRead();
    void eventNumbers_data();
    void eventNumbers();
    void eventFoundByNumber();
    void clubNames();
    void noFileOpen();
    void anotherFileReadsItsOwn();

private:
    // The file the tables of cases write their settings into.
    std::unique_ptr<TournamentFixture> fx_;
};

void TestTournamentSettings::initTestCase() {
    // Built once rather than for each row, so the rows of all the tables work on the same file.
    fx_ = std::make_unique<TournamentFixture>();
}

void TestTournamentSettings::cleanupTestCase() {
    fx_.reset();
}

void TestTournamentSettings::courtsAndLogo_data() {
    // Cells are QVariant so that the number 7 and the text "7" stay different inputs. QFETCH looks
    // a column up by name and type, so both must match the declaration here.
    QTest::addColumn<QVariant>("logo");
    QTest::addColumn<QVariant>("courts");
    QTest::addColumn<QString>("logoFile");
    QTest::addColumn<int>("courtCount");
    QTest::newRow("number of courts") << QVariant("club.png") << QVariant(12) << "club.png" << 12;
    QTest::newRow("courts as text") << QVariant("") << QVariant("7") << "" << 7;
    // A stored 0 is a real count and stays 0; the default of 10 is for cells that hold no number.
    QTest::newRow("no courts") << QVariant("x.jpg") << QVariant(0) << "x.jpg" << 0;
    QTest::newRow("courts empty: 10") << QVariant("a.bmp") << QVariant("") << "a.bmp" << 10;
    // The logo cell is a null QVariant here, and a null QString compares equal to the empty one
    // expected.
    QTest::newRow("courts not a number: 10") << QVariant() << QVariant("many") << "" << 10;
    // The text is read as a number in exponent form. 1e12 is above INT_MAX (2147483647), so the
    // count stops there instead of wrapping or falling back to 10.
    QTest::newRow("courts beyond a count") << QVariant() << QVariant("1e12") << "" << INT_MAX;
}

void TestTournamentSettings::courtsAndLogo() {
    QFETCH(QVariant, logo);
    QFETCH(QVariant, courts);
    QFETCH(QString, logoFile);
    QFETCH(int, courtCount);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::LogoFileName, logo);
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfCourts, courts);
    QCOMPARE(fx.session.settings().logoFile(), logoFile);
    QCOMPARE(fx.session.settings().courtCount(), courtCount);
}

void TestTournamentSettings::eventCount_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("5") << QVariant(5) << 5;
    QTest::newRow("as text") << QVariant("12") << 12;
    QTest::newRow("40") << QVariant(40) << 40;
    QTest::newRow("0") << QVariant(0) << 0;
    // The count is held within 0 to 40: 41 and 100 both give 40, and -2 gives 0.
    QTest::newRow("41 kept to 40") << QVariant(41) << 40;
    QTest::newRow("100 kept to 40") << QVariant(100) << 40;
    QTest::newRow("negative kept to 0") << QVariant(-2) << 0;
    // An empty cell in an open file counts as one event, whereas noFileOpen expects 0 when there
    // is no file.
    QTest::newRow("empty: 1") << QVariant("") << 1;
}

void TestTournamentSettings::eventCount() {
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfEvents, stored);
    QCOMPARE(fx.session.settings().eventCount(), expected);
}

// The set-up window's event selector lists the number its box shows, when
// that is a number of events; else none, so nothing writes a settings row.
void TestTournamentSettings::eventsInSetupSelector_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("events");
    // The second reading of the same cell, to show where the two part: eventCount clamps or falls
    // back, while the selector gives 0 for anything that is not a number of events.
    QTest::addColumn<int>("eventCount");
    QTest::newRow("number") << QVariant(7) << 7 << 7;
    QTest::newRow("as text") << QVariant("12") << 12 << 12;
    QTest::newRow("40") << QVariant(40) << 40 << 40;
    // This row and the next are needed together. 2.5 giving 2 rules out rounding halves up, and
    // 3.5 giving 4 rules out cutting the fraction off.
    QTest::newRow("2.5 to even") << QVariant(2.5) << 2 << 2;
    QTest::newRow("3.5 to even") << QVariant("3.5") << 4 << 4;
    QTest::newRow("0") << QVariant(0) << 0 << 0;
    // Out of range is none for the selector, not the nearest limit: 41 lists 0 events, though
    // eventCount clamps it to 40.
    QTest::newRow("41") << QVariant(41) << 0 << 40;
    QTest::newRow("empty") << QVariant("") << 0 << 1;
    QTest::newRow("never written") << QVariant() << 0 << 1;
    QTest::newRow("not a number") << QVariant("many") << 0 << 1;
}

void TestTournamentSettings::eventsInSetupSelector() {
    QFETCH(QVariant, stored);
    QFETCH(int, events);
    QFETCH(int, eventCount);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfEvents, stored);
    QCOMPARE(fx.session.settings().eventsInSetupSelector(), events);
    QCOMPARE(fx.session.settings().eventCount(), eventCount);
}

// The times report divides by the stored number alone; the schedule and the
// courts laid out take 10 when none is stored.
void TestTournamentSettings::storedCourtCount_data() {
    QTest::addColumn<QVariant>("stored");
    // Whether a number is stored at all. Where this is false, the 0 under storedCount only fills
    // the column and is not compared.
    QTest::addColumn<bool>("any");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("courtCount");
    QTest::newRow("12") << QVariant(12) << true << 12 << 12;
    QTest::newRow("as text") << QVariant("7") << true << 7 << 7;
    // A stored 0 must come back as a value of 0, distinct from no value, and it keeps courtCount
    // at 0 rather than 10.
    QTest::newRow("0") << QVariant(0) << true << 0 << 0;
    QTest::newRow("\"0\"") << QVariant("0") << true << 0 << 0;
    QTest::newRow("1") << QVariant(1) << true << 1 << 1;
    QTest::newRow("\"1\"") << QVariant("1") << true << 1 << 1;
    QTest::newRow("2.5 to even") << QVariant(2.5) << true << 2 << 2;
    QTest::newRow("empty") << QVariant("") << false << 0 << 10;
    QTest::newRow("never written") << QVariant() << false << 0 << 10;
    QTest::newRow("text") << QVariant("ten") << false << 0 << 10;
}

void TestTournamentSettings::storedCourtCount() {
    QFETCH(QVariant, stored);
    QFETCH(bool, any);
    QFETCH(int, storedCount);
    QFETCH(int, courtCount);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfCourts, stored);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.storedCourtCount().has_value(), any);
    // Reading through an empty optional is undefined, so the value is compared only in rows that
    // expect one.
    if (any)
        QCOMPARE(*settings.storedCourtCount(), storedCount);
    QCOMPARE(settings.courtCount(), courtCount);
}

// The names as stored, numbers in their plain form; each from its own field.
void TestTournamentSettings::clubAndTournamentNames() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    ef.set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside LTC"));
    // A number in a name cell must read as "2024", without decimals or grouping.
    ef.set(Rows::Settings, EF::CompetitionName, 2024);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.clubName(), QStringLiteral("Riverside LTC"));
    QCOMPARE(settings.competitionName(), QStringLiteral("2024"));
    // Emptying one name must leave the other alone. The reference taken before this write has to
    // show it, so a value kept from the earlier read would fail here.
    ef.set(Rows::Settings, EF::ClubName, QString());
    QCOMPARE(settings.clubName(), QString());
    // Settings built on the table alone, without the session, read the same name.
    QCOMPARE(TournamentSettings(ef).competitionName(), QStringLiteral("2024"));
}

void TestTournamentSettings::splashClosesItself_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("closes");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("\"1\"") << QVariant("1") << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("\"0\"") << QVariant("0") << false;
    // Only 1 closes the splash. A test for anything other than zero would wrongly accept this 2
    // and the 0.5 below.
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("a half") << QVariant(0.5) << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("text") << QVariant("yes") << false;
}

void TestTournamentSettings::splashClosesItself() {
    QFETCH(QVariant, stored);
    QFETCH(bool, closes);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::SplashAutoClose, stored);
    QCOMPARE(fx.session.settings().splashClosesItself(), closes);
}

void TestTournamentSettings::optionAndHelp_data() {
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<int>("help");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("empty") << QVariant("") << 0 << false;
    QTest::newRow("never written") << QVariant() << 0 << false;
    QTest::newRow("off") << QVariant(0) << 0 << false;
    QTest::newRow("on") << QVariant(1) << 1 << true;
    QTest::newRow("on, as text") << QVariant("1") << 1 << true;
    QTest::newRow("no help") << QVariant(2) << 2 << true;
    // Negative values are kept as they stand for the help mode, and count as allowed because they
    // are not 0.
    QTest::newRow("ticked as -1") << QVariant(-1) << -1 << true;
    QTest::newRow("off, as text") << QVariant("0") << 0 << false;
    // The two readings part here: the help mode rounds 0.4 to 0, while allowed looks at the
    // unrounded value and finds it is not 0.
    QTest::newRow("a fraction is not 0") << QVariant(0.4) << 0 << true;
    // Text counts as 0 for both readings, unlike the draw type in eventIsKnockout, where text is
    // taken as not 0.
    QTest::newRow("not a number") << QVariant("yes") << 0 << false;
}

// The help's mode is option 7; its neighbours differ, so a wrong row shows.
void TestTournamentSettings::optionAndHelp() {
    QFETCH(QVariant, flag);
    QFETCH(int, help);
    QFETCH(bool, allowed);
    TournamentFixture& fx = *fx_;
    Table& ef = fx.session.entryFees();
    // The rows on both sides get the opposite answer: with a flag of 2 they hold 0, with a flag of
    // 0 they hold 3. A read one row off therefore turns allowed round in every case.
    ef.set(Rows::optionRow(6), EF::OptionFlag, allowed ? 0 : 3);
    ef.set(Rows::optionRow(7), EF::OptionFlag, flag);
    ef.set(Rows::optionRow(8), EF::OptionFlag, allowed ? 0 : 3);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.helpInBrowser(), help);
    QCOMPARE(settings.allowed(7), allowed);
    QCOMPARE(settings.allowed(6), !allowed);
    QCOMPARE(settings.allowed(8), !allowed);
    // Options run from 0 to OptionRows - 1; a number just outside either end is answered with
    // false.
    QCOMPARE(settings.allowed(-1), false);
    QCOMPARE(settings.allowed(Rows::OptionRows), false);
}

void TestTournamentSettings::listStyle_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("style");
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("3") << QVariant(3) << 3;
    QTest::newRow("as text") << QVariant("2") << 2;
    // Styles are 0 to 3, and one outside falls back to 0 instead of the nearest limit: 4 gives 0,
    // not 3.
    QTest::newRow("4 reads as 0") << QVariant(4) << 0;
    // This cell is not rounded to even as the counts are, which would make 1.5 a 2; a style has to
    // be whole.
    QTest::newRow("half reads as 0") << QVariant(1.5) << 0;
    QTest::newRow("negative reads as 0") << QVariant(-1) << 0;
    QTest::newRow("empty reads as 0") << QVariant("") << 0;
}

void TestTournamentSettings::listStyle() {
    QFETCH(QVariant, stored);
    QFETCH(int, style);
    TournamentFixture& fx = *fx_;
    // The style is kept on a row named for it, not written through Rows::Settings like the counts
    // and names.
    fx.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, stored);
    QCOMPARE(fx.session.settings().listStyle(), style);
}

void TestTournamentSettings::eventIsKnockout_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("drawType");
    QTest::addColumn<bool>("expected");
    // Only a cell equal to 0, as number or text, makes a round robin. Everything else is a
    // knock-out, down to empty cells, text and 0.4, which would be 0 if it were rounded first.
    QTest::newRow("round robin") << 1 << QVariant(0) << false;
    QTest::newRow("round robin as text") << 2 << QVariant("0") << false;
    QTest::newRow("knock-out") << 3 << QVariant(1) << true;
    QTest::newRow("knock-out as text") << 4 << QVariant("1") << true;
    QTest::newRow("type 2") << 5 << QVariant(2) << true;
    QTest::newRow("type 2 as text") << 5 << QVariant("2") << true;
    QTest::newRow("a fraction") << 5 << QVariant(0.4) << true;
    QTest::newRow("text") << 5 << QVariant("KO") << true;
    QTest::newRow("empty") << 6 << QVariant("") << true;
    QTest::newRow("never written") << 7 << QVariant() << true;
    // Event 40 is tried both ways because true is also what an unwritten cell gives; the round
    // robin row proves its own cell is read.
    QTest::newRow("last event, knock-out") << 40 << QVariant(1) << true;
    QTest::newRow("last event, round robin") << 40 << QVariant(0) << false;
}

void TestTournamentSettings::eventIsKnockout() {
    QFETCH(int, event);
    QFETCH(QVariant, drawType);
    QFETCH(bool, expected);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::eventRow(event), EF::EventKoRr, drawType);
    QCOMPARE(fx.session.settings().eventIsKnockout(event), expected);
    // A rule handed the table alone reads it the same.
    QCOMPARE(TournamentSettings(fx.session.entryFees()).eventIsKnockout(event), expected);
}

// All 40 events are read, whatever the number of events; none outside them.
void TestTournamentSettings::everyEventRead() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    // Makes every third event a knock-out: 3, 6 and so on up to 39. The uneven pattern shows up a
    // read that is one row off.
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        ef.set(Rows::eventRow(e), EF::EventKoRr, e % 3 == 0 ? 1 : 0);
    // With the count at 2, events 3 to 40 lie beyond it and must still give their own draw type.
    ef.set(Rows::Settings, EF::NumberOfEvents, 2);
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        QCOMPARE(fx.session.settings().eventIsKnockout(e), e % 3 == 0);
    // Numbers outside the events give false, although an empty draw type of a real event gives
    // true. The range has to be checked before the cell is read.
    QCOMPARE(fx.session.settings().eventIsKnockout(0), false);
    QCOMPARE(fx.session.settings().eventIsKnockout(Rows::MaxEvents + 1), false);
}

void TestTournamentSettings::eventNumbers_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("whole");
    QTest::newRow("a number") << QVariant(12) << "12" << 12;
    QTest::newRow("a number as text") << QVariant("12") << "12" << 12;
    // One cell, two readings: shown in full as "2.5", but the whole number is 2, the even
    // neighbour.
    QTest::newRow("a half") << QVariant(2.5) << "2.5" << 2;
    // No digits are picked out of text: "A1" is shown as it is and gives 0, not 1.
    QTest::newRow("text") << QVariant("A1") << "A1" << 0;
    QTest::newRow("empty") << QVariant("") << "" << 0;
    QTest::newRow("never written") << QVariant() << "" << 0;
}

// An event's number shows as it is stored, and reads as a whole number as
// every cell does (halves to the even neighbour, text as none).
void TestTournamentSettings::eventNumbers() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(int, whole);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::eventRow(7), EF::EventNumber, stored);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.eventNumber(7), shown);
    QCOMPARE(settings.eventNumberAsWhole(7), whole);
    QCOMPARE(settings.eventNumber(0), QString());
    QCOMPARE(settings.eventNumber(Rows::MaxEvents + 1), QString());
    QCOMPARE(settings.eventNumberAsWhole(Rows::MaxEvents + 1), 0);
}

// A court names its event by the event's number: the first event storing
// it, as a number or as text, is found; the number of events on the settings
// row is no event's number. A new file numbers each event as its row.
void TestTournamentSettings::eventFoundByNumber() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    // 55 is stored on the settings row but is no event's number, so the lookup of 55 below must
    // give 0.
    ef.set(Rows::Settings, EF::NumberOfEvents, 55);
    // Events 3 and 5 both get 60, one as a number and one as text. Searching for either form must
    // stop at event 3, the lower row.
    ef.set(Rows::eventRow(3), EF::EventNumber, 60);
    ef.set(Rows::eventRow(5), EF::EventNumber, QStringLiteral("60"));
    ef.set(Rows::eventRow(40), EF::EventNumber, QStringLiteral("40"));
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.eventByNumber(60), 3);
    QCOMPARE(settings.eventByNumber(QStringLiteral("60")), 3);
    QCOMPARE(settings.eventByNumber(40), 40);
    // Event 7 was not written above, so this rests on the numbering of a new file, and finds a
    // number by its text.
    QCOMPARE(settings.eventByNumber(QStringLiteral("7")), 7);
    QCOMPARE(settings.eventByNumber(55), 0);
    // 0 means not found, which is free for that use because events start at 1.
    QCOMPARE(settings.eventByNumber(QStringLiteral("A")), 0);
    // Before closing, event 15 still had its own number and event 3 held 60. Afterwards the same
    // reference must find neither, so nothing of the closed file may linger in it.
    fx.session.close();
    QCOMPARE(settings.eventByNumber(15), 0);
    QCOMPARE(settings.eventNumber(3), QString());
}

// The names of rows 0 to 40, in row order, without the empty rows; a name
// written afterwards is in the next read.
void TestTournamentSettings::clubNames() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    // Clears whatever the rows held at the start, since the lists below are compared whole.
    for (int r = 0; r <= Rows::ClubRows; ++r)
        ef.set(r, EF::ClubListName, QString());
    ef.set(0, EF::ClubListName, QStringLiteral("--------"));
    ef.set(3, EF::ClubListName, QStringLiteral("Alpha"));
    ef.set(40, EF::ClubListName, QStringLiteral("Omega"));
    // One row past the end of the list; the name must not turn up.
    ef.set(41, EF::ClubListName, QStringLiteral("Beyond"));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(fx.session.settings().clubNames(), (QStringList{"--------", "Alpha", "Omega"}));
    // Written last but on row 2, so it must come before Alpha on row 3: the order is by row, not
    // by time of writing.
    ef.set(2, EF::ClubListName, QStringLiteral("Beta"));
    QCOMPARE(fx.session.settings().clubNames(),
             (QStringList{"--------", "Beta", "Alpha", "Omega"}));
}

// With no file open the settings read as empty cells do, and no event is
// known.
void TestTournamentSettings::noFileOpen() {
    TournamentFixture fx;
    // A value other than the default, so that a count left over from the closed file would show as
    // 6.
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfCourts, 6);
    fx.session.close();
    const TournamentSettings& settings = fx.session.settings();
    // Here no file differs from an empty cell, which would count as 1.
    QCOMPARE(settings.eventCount(), 0);
    QCOMPARE(settings.eventsInSetupSelector(), 0);
    QCOMPARE(settings.courtCount(), TournamentSettings::DefaultCourts);
    QVERIFY(!settings.storedCourtCount());
    QCOMPARE(settings.clubName(), QString());
    QCOMPARE(settings.competitionName(), QString());
    QCOMPARE(settings.splashClosesItself(), false);
    QCOMPARE(settings.logoFile(), QString());
    QCOMPARE(settings.allowed(0), false);
    QCOMPARE(settings.helpInBrowser(), 0);
    QCOMPARE(settings.listStyle(), 0);
    QCOMPARE(settings.clubNames(), QStringList());
    // Event 1 is within range, so its missing draw type reads as an empty one does: a knock-out.
    QCOMPARE(settings.eventIsKnockout(1), true);
}

// Once another file is open, every setting is that file's.
void TestTournamentSettings::anotherFileReadsItsOwn() {
    TournamentFixture fx;
    TournamentFixture other;
    Table& otherFees = other.session.entryFees();
    otherFees.set(Rows::Settings, EF::NumberOfCourts, 3);
    otherFees.set(Rows::Settings, EF::NumberOfEvents, 9);
    otherFees.set(Rows::Settings, EF::LogoFileName, QStringLiteral("crest.gif"));
    otherFees.set(Rows::eventRow(2), EF::EventKoRr, 0);
    otherFees.set(1, EF::ClubListName, QStringLiteral("Hilltop"));
    // Closed before fx opens the same file further down, so that two sessions do not hold it at
    // once.
    other.session.close();

    Table& ef = fx.session.entryFees();
    // The values differ from those in the other file (14 against 3, 2 against 9, 1 against 0), so
    // a stale one cannot pass for the right one.
    ef.set(Rows::Settings, EF::NumberOfCourts, 14);
    ef.set(Rows::Settings, EF::NumberOfEvents, 2);
    ef.set(Rows::eventRow(2), EF::EventKoRr, 1);
    const TournamentSettings& settings = fx.session.settings();
    // Read once before the switch, so that a count remembered from the first file would come back
    // as 14 below.
    QCOMPARE(settings.courtCount(), 14);
    fx.session.close();
    // The path is changed between close and open, so that the next open takes up the other file.
    fx.session.dbFile = other.dbPath();
    fx.session.open();
    // The settings object is the same one after the switch, so a reference held by a caller stays
    // good and reads the new file.
    QCOMPARE(&fx.session.settings(), &settings);
    QCOMPARE(settings.courtCount(), 3);
    QCOMPARE(settings.eventCount(), 9);
    QCOMPARE(settings.logoFile(), QStringLiteral("crest.gif"));
    QCOMPARE(settings.eventIsKnockout(2), false);
    // Looks for the one name written above instead of comparing the whole list, because the other
    // club rows were not cleared.
    QVERIFY(settings.clubNames().contains(QStringLiteral("Hilltop")));
    // The other file is the first to go: its lock is given back before.
    fx.session.close();
}

// Runs the tests on a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which a Q_OBJECT class declared in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(TestTournamentSettings)
#include "tst_tournamentsettings.moc"
