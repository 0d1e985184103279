#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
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
    void initTestCase();
    void cleanupTestCase();
    void courtsAndLogo_data();
    void courtsAndLogo();
    void eventCount_data();
    void eventCount();
    void optionAndHelp_data();
    void optionAndHelp();
    void listStyle_data();
    void listStyle();
    void eventIsKnockout_data();
    void eventIsKnockout();
    void everyEventRead();
    void clubNames();
    void noFileOpen();
    void anotherFileReadsItsOwn();

private:
    // The file the tables of cases write their settings into.
    std::unique_ptr<TournamentFixture> fx_;
};

void TestTournamentSettings::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
}

void TestTournamentSettings::cleanupTestCase() {
    fx_.reset();
}

void TestTournamentSettings::courtsAndLogo_data() {
    QTest::addColumn<QVariant>("logo");
    QTest::addColumn<QVariant>("courts");
    QTest::addColumn<QString>("logoFile");
    QTest::addColumn<int>("courtCount");
    QTest::newRow("number of courts") << QVariant("club.png") << QVariant(12) << "club.png" << 12;
    QTest::newRow("courts as text") << QVariant("") << QVariant("7") << "" << 7;
    QTest::newRow("no courts") << QVariant("x.jpg") << QVariant(0) << "x.jpg" << 0;
    QTest::newRow("courts empty: 10") << QVariant("a.bmp") << QVariant("") << "a.bmp" << 10;
    QTest::newRow("courts not a number: 10") << QVariant() << QVariant("many") << "" << 10;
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
    QTest::newRow("41 kept to 40") << QVariant(41) << 40;
    QTest::newRow("100 kept to 40") << QVariant(100) << 40;
    QTest::newRow("negative kept to 0") << QVariant(-2) << 0;
    QTest::newRow("empty: 1") << QVariant("") << 1;
}

void TestTournamentSettings::eventCount() {
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfEvents, stored);
    QCOMPARE(fx.session.settings().eventCount(), expected);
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
    QTest::newRow("not a number") << QVariant("yes") << 0 << false;
}

// The help's mode is option 7; its neighbours differ, so a wrong row shows.
void TestTournamentSettings::optionAndHelp() {
    QFETCH(QVariant, flag);
    QFETCH(int, help);
    QFETCH(bool, allowed);
    TournamentFixture& fx = *fx_;
    Table& ef = fx.session.entryFees();
    ef.set(Rows::optionRow(6), EF::OptionFlag, allowed ? 0 : 3);
    ef.set(Rows::optionRow(7), EF::OptionFlag, flag);
    ef.set(Rows::optionRow(8), EF::OptionFlag, allowed ? 0 : 3);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.helpInBrowser(), help);
    QCOMPARE(settings.allowed(7), allowed);
    QCOMPARE(settings.allowed(6), !allowed);
    QCOMPARE(settings.allowed(8), !allowed);
    QCOMPARE(settings.allowed(-1), false);
    QCOMPARE(settings.allowed(Rows::OptionRows), false);
}

void TestTournamentSettings::listStyle_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("style");
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("3") << QVariant(3) << 3;
    QTest::newRow("as text") << QVariant("2") << 2;
    QTest::newRow("4 reads as 0") << QVariant(4) << 0;
    QTest::newRow("half reads as 0") << QVariant(1.5) << 0;
    QTest::newRow("negative reads as 0") << QVariant(-1) << 0;
    QTest::newRow("empty reads as 0") << QVariant("") << 0;
}

void TestTournamentSettings::listStyle() {
    QFETCH(QVariant, stored);
    QFETCH(int, style);
    TournamentFixture& fx = *fx_;
    fx.session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, stored);
    QCOMPARE(fx.session.settings().listStyle(), style);
}

void TestTournamentSettings::eventIsKnockout_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("drawType");
    QTest::addColumn<bool>("expected");
    QTest::newRow("round robin") << 1 << QVariant(0) << false;
    QTest::newRow("round robin as text") << 2 << QVariant("0") << false;
    QTest::newRow("knock-out") << 3 << QVariant(1) << true;
    QTest::newRow("knock-out as text") << 4 << QVariant("1") << true;
    QTest::newRow("type 2") << 5 << QVariant(2) << true;
    QTest::newRow("empty") << 6 << QVariant("") << true;
    QTest::newRow("never written") << 7 << QVariant() << true;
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
}

// All 40 events are read, whatever the number of events; none outside them.
void TestTournamentSettings::everyEventRead() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        ef.set(Rows::eventRow(e), EF::EventKoRr, e % 3 == 0 ? 1 : 0);
    ef.set(Rows::Settings, EF::NumberOfEvents, 2);
    for (int e = 1; e <= Rows::MaxEvents; ++e)
        QCOMPARE(fx.session.settings().eventIsKnockout(e), e % 3 == 0);
    QCOMPARE(fx.session.settings().eventIsKnockout(0), false);
    QCOMPARE(fx.session.settings().eventIsKnockout(Rows::MaxEvents + 1), false);
}

// The names of rows 0 to 40, in row order, without the empty rows; a name
// written afterwards is in the next read.
void TestTournamentSettings::clubNames() {
    TournamentFixture fx;
    Table& ef = fx.session.entryFees();
    for (int r = 0; r <= Rows::ClubRows; ++r)
        ef.set(r, EF::ClubListName, QString());
    ef.set(0, EF::ClubListName, QStringLiteral("--------"));
    ef.set(3, EF::ClubListName, QStringLiteral("Alpha"));
    ef.set(40, EF::ClubListName, QStringLiteral("Omega"));
    ef.set(41, EF::ClubListName, QStringLiteral("Beyond"));
    QCOMPARE(fx.session.settings().clubNames(), (QStringList{"--------", "Alpha", "Omega"}));
    ef.set(2, EF::ClubListName, QStringLiteral("Beta"));
    QCOMPARE(fx.session.settings().clubNames(),
             (QStringList{"--------", "Beta", "Alpha", "Omega"}));
}

// With no file open the settings read as empty cells do, and no event is
// known.
void TestTournamentSettings::noFileOpen() {
    TournamentFixture fx;
    fx.session.entryFees().set(Rows::Settings, EF::NumberOfCourts, 6);
    fx.session.close();
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.eventCount(), 0);
    QCOMPARE(settings.courtCount(), TournamentSettings::DefaultCourts);
    QCOMPARE(settings.logoFile(), QString());
    QCOMPARE(settings.allowed(0), false);
    QCOMPARE(settings.helpInBrowser(), 0);
    QCOMPARE(settings.listStyle(), 0);
    QCOMPARE(settings.clubNames(), QStringList());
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
    other.session.close();

    Table& ef = fx.session.entryFees();
    ef.set(Rows::Settings, EF::NumberOfCourts, 14);
    ef.set(Rows::Settings, EF::NumberOfEvents, 2);
    ef.set(Rows::eventRow(2), EF::EventKoRr, 1);
    const TournamentSettings& settings = fx.session.settings();
    QCOMPARE(settings.courtCount(), 14);
    fx.session.close();
    fx.session.dbFile = other.dbPath();
    fx.session.open();
    QCOMPARE(&fx.session.settings(), &settings);
    QCOMPARE(settings.courtCount(), 3);
    QCOMPARE(settings.eventCount(), 9);
    QCOMPARE(settings.logoFile(), QStringLiteral("crest.gif"));
    QCOMPARE(settings.eventIsKnockout(2), false);
    QVERIFY(settings.clubNames().contains(QStringLiteral("Hilltop")));
    // The other file is the first to go: its lock is given back before.
    fx.session.close();
}

QTEST_GUILESS_MAIN(TestTournamentSettings)
#include "tst_tournamentsettings.moc"
