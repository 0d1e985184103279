/*
 * Runs the PlayerRecords functions and PlayerIndex against the tables of tournament fixtures and
 * compares the results with values worked out by hand. One fixture of nine players is built before
 * the first test and read by the finding, naming, listing and totals tests, which must not change
 * it. Three more are built by the first data row that needs them and kept for the rows after it.
 * Tests that alter players or draws in their own way use a local fixture, and most reopen it
 * before checking, so that what is compared has been through the database.
 */
#include "platform/Cell.h"
#include "platform/Database.h"
#include "support/TournamentSupport.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/players/PlayerRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"

#include <QTest>

using namespace TestSupport;
using PlayerRecords::Filter;

// Player numbers, the new-player values, finding players, the row shown after
// a delete, names in the draws, the repairs made on opening, and the rows and
// totals of the search lists.
class TestPlayerRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these two by name and calls them once, before the first test and after the
    // last, not once per data row.
    void initTestCase();
    void cleanupTestCase();

    void nextPlayerNumber_data();
    void nextPlayerNumber();
    void numbersAreNeverReused();

    void newPlayerDefaults_data();
    void newPlayerDefaults();

    void rowOfNumber_data();
    void rowOfNumber();
    void indexOfNumbers_data();
    void indexOfNumbers();
    void findPlayerRow_data();
    void findPlayerRow();
    void rowAfterDelete_data();
    void rowAfterDelete();

    void secondColumnAndDrawName_data();
    void secondColumnAndDrawName();
    void renameInDraws();
    void renameWithoutNumberChangesNothing();

    void repairPlayerRows();
    void repairKeepsOwingInStep_data();
    void repairKeepsOwingInStep();

    void listRows_data();
    void listRows();
    void totals();

private:
    // Players shared by the read-only tests (name order shown by number):
    // Adams Al 1, Brown Bea/B 2, Cole -/C 3, Dunn Dee 4, Ng -/- 8,
    // Smith -/J 6, Smith Ann 5, Smith Ann 9, Smith Carl 7.
    std::unique_ptr<TournamentFixture> shared_;
    // A fresh database for the number tests, its players replaced per row.
    std::unique_ptr<TournamentFixture> numbers_;
    // The new-player values written once over a row full of other values.
    std::unique_ptr<TournamentFixture> defaults_;
    // Written into the row before the defaults are applied and expected there afterwards, which
    // shows that the defaults leave the number alone.
    static constexpr int DefaultsNumber = 55;
    // Players of numbers near and far: 1, 2 twice, 5, 40, 5000 and -3.
    std::unique_ptr<TournamentFixture> spread_;
};

void TestPlayerRecords::initTestCase() {
    shared_ = std::make_unique<TournamentFixture>();
    // The fourth value is the sex and the fifth the number. Dunn has sex 2 and Ng 7, which
    // separates the list filters from the totals. Ng is added after three Smiths, so the list test
    // can tell name order from the order of adding.
    addPlayers(shared_->session, {{"Adams", "Al", "", 0, 1},
                                  {"Brown", "Bea", "B", 1, 2},
                                  {"Cole", "", "C", 1, 3},
                                  {"Dunn", "Dee", "", 2, 4},
                                  {"Smith", "Ann", "", 1, 5},
                                  {"Smith", "", "J", 0, 6},
                                  {"Smith", "Carl", "", 0, 7},
                                  {"Ng", "", "", 7, 8},
                                  {"Smith", "Ann", "", 1, 9}});
}

void TestPlayerRecords::cleanupTestCase() {
    // The fixtures built on first use may be null when just some tests were run; reset() on an
    // empty pointer does nothing.
    spread_.reset();
    shared_.reset();
    numbers_.reset();
    defaults_.reset();
}

// ---------------------------------------------------------------------------
// Player numbers

void TestPlayerRecords::nextPlayerNumber_data() {
    // The expected number is one above the larger of the last issued number and the highest player
    // number. Players 1, 9 and 4 with last issued 3 give 10; players 1 and 2 with last issued 12
    // give 13.
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<QVariant>("lastIssued");
    QTest::addColumn<int>("expected");

    QTest::newRow("new database") << QList<int>{} << QVariant(0) << 1;
    QTest::newRow("players 1, 2 and 7, last issued 7") << QList<int>{1, 2, 7} << QVariant(7) << 8;
    QTest::newRow("last issued above every player") << QList<int>{1, 2} << QVariant(12) << 13;
    QTest::newRow("a player above the last issued") << QList<int>{1, 9, 4} << QVariant(3) << 10;
    // Text that reads as a number counts as that number, so "20" leads to 21. Empty text and "abc"
    // count as nothing issued, and the players alone decide.
    QTest::newRow("last issued kept as text") << QList<int>{2} << QVariant("20") << 21;
    QTest::newRow("last issued empty") << QList<int>{4} << QVariant("") << 5;
    QTest::newRow("last issued not a number") << QList<int>{2} << QVariant("abc") << 3;
    // A negative value must not pull the result below the first number: with no players, -5 still
    // gives 1.
    QTest::newRow("last issued negative") << QList<int>{} << QVariant(-5) << 1;
    // 32767 is the last number that can be given out. Once it is reached or passed, by the setting
    // or by a player, the result is 0, which callers must take as "none left" and not as a number.
    QTest::newRow("one number left") << QList<int>{3} << QVariant(32766) << 32767;
    QTest::newRow("limit reached by the last issued") << QList<int>{3} << QVariant(32767) << 0;
    QTest::newRow("limit reached by a player") << QList<int>{1, 32767} << QVariant(5) << 0;
    QTest::newRow("beyond the limit") << QList<int>{} << QVariant(40000) << 0;
}

void TestPlayerRecords::nextPlayerNumber() {
    QFETCH(QList<int>, players);
    QFETCH(QVariant, lastIssued);
    QFETCH(int, expected);
    if (!numbers_)
        numbers_ = std::make_unique<TournamentFixture>();
    Session& session = numbers_->session;
    Table& pd = session.players();
    // Rows after a removed one move up, so removing row 0 until the count is 0 empties the table
    // left by the previous data row.
    while (pd.rowCount() > 0)
        pd.removeRow(0);
    std::vector<PlayerSpec> newPlayers;
    for (int n : players)
        newPlayers.push_back({QStringLiteral("P%1").arg(n), "X", "", 0, n});
    addPlayers(session, newPlayers);
    Table& ef = session.entryFees();
    // Has to come after addPlayers, which moves the last issued number itself: in
    // numbersAreNeverReused the setting reads 7 after players 1, 2 and 7 are added. In the other
    // order the value under test could be overwritten.
    ef.set(Rows::Settings, EF::LastPlayerNumber, lastIssued);

    QCOMPARE(PlayerRecords::nextPlayerNumber(ef, pd), expected);
}

// A number once issued is never issued again, even after its player is
// deleted: the settings row remembers it.
void TestPlayerRecords::numbersAreNeverReused() {
    TournamentFixture fx;
    Session& session = fx.session;
    addPlayers(session,
               {{"Ames", "A", "", 0, 1}, {"Bell", "B", "", 0, 2}, {"Cray", "C", "", 0, 7}});
    Table& ef = session.entryFees();
    Table& pd = session.players();
    // Adding the players has already brought the settings row up to their highest number, so both
    // sources agree on 7 here.
    QCOMPARE(ef.toInt(Rows::Settings, EF::LastPlayerNumber), 7);
    QCOMPARE(PlayerRecords::nextPlayerNumber(ef, pd), 8);

    // Add player 8 as the player window does: defaults, number, last issued.
    const int row = pd.appendRow();
    PlayerRecords::writeNewPlayerDefaults(pd, row);
    // Asked for after the row was appended but before the row has its number, so the new row does
    // not raise the result and 7 leads to 8.
    const int number = PlayerRecords::nextPlayerNumber(ef, pd);
    // The number goes into the settings row as well as the player row. The copy here is the one
    // that outlives the player.
    ef.set(Rows::Settings, EF::LastPlayerNumber, number);
    pd.set(row, PD::PlayerNumber, number);
    pd.set(row, PD::PlayersSurnameName, QStringLiteral("Dale"));
    QCOMPARE(number, 8);
    QCOMPARE(PlayerRecords::nextPlayerNumber(ef, pd), 9);

    // With player 8 gone the highest number left is 7, which alone would give 8 again. The 8 kept
    // in the settings row makes the next number 9.
    pd.removeRow(PlayerRecords::rowOfNumber(pd, 8));
    fx.reopen();
    // The tables are fetched from the session again after reopening instead of being read through
    // ef and pd.
    QCOMPARE(session.players().rowCount(), 3);
    QCOMPARE(PlayerRecords::rowOfNumber(session.players(), 8), -1);
    QCOMPARE(PlayerRecords::nextPlayerNumber(session.entryFees(), session.players()), 9);
}

// ---------------------------------------------------------------------------
// New-player values

void TestPlayerRecords::newPlayerDefaults_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("expected");

    // Walks the field numbers from surname to e-mail, so it covers whatever fields lie between
    // those two; a field placed among them is expected to start empty as well.
    for (int f = PD::PlayersSurnameName; f <= PD::PlayersEmail; ++f)
        QTest::addRow("name and address field %d empty", f) << f << QVariant("");
    // The cast gives the value the type int declared for the column; Qt Test refuses a value of
    // another type.
    QTest::newRow("grade") << int(PD::PlayersGrade) << QVariant("Multiple");
    QTest::newRow("mailing list") << int(PD::MailingList) << QVariant(0);
    QTest::newRow("number kept") << int(PD::PlayerNumber) << QVariant(DefaultsNumber);
    QTest::newRow("status") << int(PD::PlayerStatus) << QVariant("400000");
    QTest::newRow("seed") << int(PD::Seed) << QVariant(100);
    QTest::newRow("country") << int(PD::PlayersCountry) << QVariant("--------");
    QTest::newRow("date of birth") << int(PD::DateOfBirth) << QVariant("");
    QTest::newRow("club") << int(PD::ClubBelongsTo) << QVariant("--------");
    QTest::newRow("state") << int(PD::PlayersState) << QVariant("--------");
    QTest::newRow("sex") << int(PD::PlayersSex) << QVariant(0);
    QTest::newRow("doubles partner") << int(PD::DoublesPartner) << QVariant(0);
    QTest::newRow("mixed partner") << int(PD::MixedPartner) << QVariant(0);
    // The slot in the row's title counts from 1, so the first field is shown as slot 1.
    for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f)
        QTest::addRow("entry slot %d", f - PD::EnteredEvent1 + 1) << f << QVariant(0);
    QTest::newRow("partner surname") << int(PD::PartnersSurnameName) << QVariant("To Be Entered");
    QTest::newRow("partner given name")
        << int(PD::PartnersChristianName) << QVariant("To Be Entered");
    QTest::newRow("entry fees") << int(PD::FeesEntries) << QVariant(0);
    QTest::newRow("extra fees") << int(PD::FeesExtras) << QVariant(0);
    QTest::newRow("fees paid") << int(PD::FeesPaid) << QVariant(0);
    QTest::newRow("fees owing") << int(PD::FeesOwing) << QVariant(0);
    QTest::newRow("checked in") << int(PD::CheckedIn) << QVariant(0);
    QTest::newRow("time available") << int(PD::TimeAvailable) << QVariant("11:00:00 AM");
}

void TestPlayerRecords::newPlayerDefaults() {
    QFETCH(int, field);
    QFETCH(QVariant, expected);
    // Filled for the first data row and then just read, so the later rows look at the same stored
    // player, each at another field.
    if (!defaults_) {
        // Every field starts with a value none of the defaults has.
        defaults_ = std::make_unique<TournamentFixture>();
        Table& pd = defaults_->session.players();
        const int row = pd.appendRow();
        // A field the defaults fail to write would still hold "before" and be caught, where a
        // fresh row could hide the gap behind an empty cell.
        for (int f = 0; f < PD::FieldCount; ++f)
            pd.set(row, f, QStringLiteral("before"));
        // Set after the loop, which has put text into the number field too.
        pd.set(row, PD::PlayerNumber, DefaultsNumber);
        PlayerRecords::writeNewPlayerDefaults(pd, row);
        defaults_->reopen();
    }
    const Table& pd = defaults_->session.players();
    QCOMPARE(pd.rowCount(), 1);
    // The defaults are written to the one row there is, hence row 0; the count above confirms it.
    const QVariant& v = pd.value(0, field);
    QVERIFY2(Cell::same(v, expected), qPrintable(Cell::text(v)));
    // Fields that get a value hold it, not an empty cell.
    QCOMPARE(Cell::isEmpty(v), Cell::isEmpty(expected));
}

// ---------------------------------------------------------------------------
// Finding players

void TestPlayerRecords::rowOfNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("found");
    QTest::newRow("first in name order") << 1 << true;
    QTest::newRow("last in name order") << 7 << true;
    QTest::newRow("middle") << 8 << true;
    // Numbers 1 to 9 are held by the shared players, so 10 is the first one free.
    QTest::newRow("not issued") << 10 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestPlayerRecords::indexOfNumbers_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("found");
    QTest::newRow("the first") << 1 << true;
    QTest::newRow("held twice: the first row") << 2 << true;
    QTest::newRow("after a gap") << 5 << true;
    QTest::newRow("far above the others") << 40 << true;
    // 5000 lies far beyond the seven rows and -3 below zero, so an index that used the number as a
    // position within the row count would miss both.
    QTest::newRow("far beyond every row") << 5000 << true;
    QTest::newRow("negative") << -3 << true;
    QTest::newRow("in a gap") << 3 << false;
    QTest::newRow("zero") << 0 << false;
    // 4999 falls just short of the largest number held, inside the range but held by no row; it
    // must give no row rather than its neighbour.
    QTest::newRow("above all but one") << 4999 << false;
    QTest::newRow("above all") << 100000 << false;
    QTest::newRow("another negative") << -1 << false;
}

// The index of a pass over the players finds the first row of each number,
// however far the numbers lie apart; none for a number no row holds.
void TestPlayerRecords::indexOfNumbers() {
    QFETCH(int, number);
    QFETCH(bool, found);
    if (!spread_) {
        spread_ = std::make_unique<TournamentFixture>();
        // Ford and Gray are added as 6 and 7, and the extra field values replace those with 2 and
        // -3. That is how the repeated number and the negative one get into the table.
        addPlayers(spread_->session, {{"Adams", "Al", "", 0, 1},
                                      {"Brown", "Bea", "", 1, 2},
                                      {"Cole", "Cy", "", 0, 5},
                                      {"Dunn", "Dee", "", 1, 40},
                                      {"Eden", "Eva", "", 1, 5000},
                                      {"Ford", "Fay", "", 1, 6, {{PD::PlayerNumber, 2}}},
                                      {"Gray", "Gus", "", 0, 7, {{PD::PlayerNumber, -3}}}});
    }
    const Table& pd = spread_->session.players();
    // Scans from the last row to the first, so the match kept at the end is the lowest row. For
    // number 2, held by Brown and Ford, that is the first of the two rows.
    int first = -1;
    for (int r = pd.rowCount() - 1; r >= 0; --r)
        if (pd.toInt(r, PD::PlayerNumber) == number)
            first = r;
    // Checks the scan against the data row before the scan serves as the reference for the index.
    QCOMPARE(first >= 0, found);
    QCOMPARE(PlayerIndex(pd).rowOf(number), first);
}

void TestPlayerRecords::rowOfNumber() {
    QFETCH(int, number);
    QFETCH(bool, found);
    const Table& pd = shared_->session.players();
    const int row = PlayerRecords::rowOfNumber(pd, number);
    // The absent case returns here, because the check below would otherwise read the table at row
    // -1.
    if (!found) {
        QCOMPARE(row, -1);
        return;
    }
    QVERIFY(row >= 0);
    QCOMPARE(pd.toInt(row, PD::PlayerNumber), number);
}

void TestPlayerRecords::findPlayerRow_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("given");
    // Given as a player number because the row depends on name order; the test turns it into a
    // row.
    QTest::addColumn<int>("expectedNumber"); // -1: no row

    // Number 8 belongs to Ng, yet the names given are Smith and Ann. A number that is found
    // settles the search and the names are not weighed against it.
    QTest::newRow("number wins over names") << 8 << "Smith"
                                            << "Ann" << 8;
    QTest::newRow("number without names") << 7 << ""
                                          << "" << 7;
    // Nobody holds 99, so the names decide and lead to Carl Smith, number 7.
    QTest::newRow("unknown number falls back to names") << 99 << "Smith"
                                                        << "Carl" << 7;
    QTest::newRow("no number, given name") << 0 << "Dunn"
                                           << "Dee" << 4;
    // Players 5 and 9 are both Ann Smith; the one whose row comes first is returned.
    QTest::newRow("first of two equal names") << 0 << "Smith"
                                              << "Ann" << 5;
    QTest::newRow("initial of a player without given name") << 0 << "Smith"
                                                            << "J" << 6;
    // Brown has both "Bea" and "B", and either finds her. The initial is accepted even where a
    // given name exists.
    QTest::newRow("initial of a player with a given name") << 0 << "Brown"
                                                           << "B" << 2;
    // Case counts here, unlike in the marks for namesakes, where "Bond Bob" and "BOND bob" are one
    // name.
    QTest::newRow("surname in other case") << 0 << "smith"
                                           << "Carl" << -1;
    QTest::newRow("given name in other case") << 0 << "Smith"
                                              << "carl" << -1;
    // A given name must match as a whole: "Car" does not find Carl.
    QTest::newRow("given name only part") << 0 << "Smith"
                                          << "Car" << -1;
    QTest::newRow("given name of another surname") << 0 << "Adams"
                                                   << "Carl" << -1;
    QTest::newRow("no such surname") << 0 << "Brownlow"
                                     << "Bea" << -1;
    QTest::newRow("unknown number, no such names") << 99 << ""
                                                   << "X" << -1;
}

void TestPlayerRecords::findPlayerRow() {
    QFETCH(int, number);
    QFETCH(QString, surname);
    QFETCH(QString, given);
    QFETCH(int, expectedNumber);
    Session& session = shared_->session;
    const int expectedRow = expectedNumber < 0 ? -1 : rowOfPlayer(session, expectedNumber);
    // If the expected player were not in the table, expectedRow would be -1 and a failed search
    // would pass as right. This stops the test before that.
    QVERIFY(expectedNumber < 0 || expectedRow >= 0);
    QCOMPARE(PlayerRecords::findPlayerRow(session.players(), number, surname, given), expectedRow);
}

void TestPlayerRecords::rowAfterDelete_data() {
    // "deleted" is the row's index before the delete and "left" the number of rows after it. The
    // expected row is the smaller of deleted and left - 1: 4 with 9 left stays 4, 9 with 9 left
    // becomes 8, and 0 with none left becomes -1.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("expected");
    QTest::newRow("the only player") << 0 << 0 << -1;
    QTest::newRow("first of three") << 0 << 2 << 0;
    QTest::newRow("middle: the next moves up") << 1 << 2 << 1;
    QTest::newRow("last of three: the new last") << 2 << 2 << 1;
    QTest::newRow("middle of ten") << 4 << 9 << 4;
    QTest::newRow("second last of ten") << 8 << 9 << 8;
    QTest::newRow("last of ten") << 9 << 9 << 8;
    QTest::newRow("first of two") << 0 << 1 << 0;
    QTest::newRow("last of two") << 1 << 1 << 0;
}

void TestPlayerRecords::rowAfterDelete() {
    QFETCH(int, deleted);
    QFETCH(int, left);
    QFETCH(int, expected);
    QCOMPARE(PlayerRecords::rowAfterDelete(deleted, left), expected);
}

// ---------------------------------------------------------------------------
// Names

void TestPlayerRecords::secondColumnAndDrawName_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("drawName");
    QTest::newRow("given name, no initial") << 1 << "Al"
                                            << "Al  Adams";
    QTest::newRow("given name before initial") << 2 << "Bea"
                                               << "Bea  Brown";
    // The initial fills the second column but not the draw name, which keeps its two separating
    // blanks in front: "C" against "  Cole".
    QTest::newRow("initial when no given name") << 3 << "C"
                                                << "  Cole";
    QTest::newRow("neither") << 8 << ""
                             << "  Ng";
}

void TestPlayerRecords::secondColumnAndDrawName() {
    QFETCH(int, number);
    QFETCH(QString, second);
    QFETCH(QString, drawName);
    Session& session = shared_->session;
    const int row = rowOfPlayer(session, number);
    QVERIFY(row >= 0);
    QCOMPARE(PlayerRecords::secondColumn(session.players(), row), second);
    QCOMPARE(PlayerRecords::drawName(session.players(), row), drawName);
}

// The new name reaches the round-robin rows holding the number as player or
// partner, in any event; other players' rows and the knock-out boxes keep
// their text.
void TestPlayerRecords::renameInDraws() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    // Five different round-robin rows: the number as player, as partner and as text, and two rows
    // whose numbers differ from it.
    const int asPlayer = Rows::rrEntryRow(1, 1, 1);
    const int asPartner = Rows::rrEntryRow(3, 2, 4);
    const int numberAsText = Rows::rrEntryRow(40, 8, 8);
    const int other = Rows::rrEntryRow(2, 1, 2);
    const int partnerOfOther = Rows::rrEntryRow(2, 1, 3);
    ev.set(asPlayer, EV::RrPlayerNumber, 7);
    ev.set(asPlayer, EV::RrPlayerName, QStringLiteral("Old  Name"));
    ev.set(asPartner, EV::RrPartnerNumber, 7);
    ev.set(asPartner, EV::RrPartnerName, QStringLiteral("Old  Name"));
    // The same row has another player on its other side. Player and partner must be matched
    // separately, or Pat Kerr would lose his name when the partner is renamed.
    ev.set(asPartner, EV::RrPlayerNumber, 12);
    ev.set(asPartner, EV::RrPlayerName, QStringLiteral("Pat  Kerr"));
    // A number stored as text counts the same as the number 7.
    ev.set(numberAsText, EV::RrPlayerNumber, QStringLiteral("7"));
    ev.set(numberAsText, EV::RrPlayerName, QStringLiteral("Old  Name"));
    // 70 here and 17 below contain the digit 7, so a match on part of the number's text would
    // rename them wrongly.
    ev.set(other, EV::RrPlayerNumber, 70);
    ev.set(other, EV::RrPlayerName, QStringLiteral("Sam  Lowe"));
    ev.set(partnerOfOther, EV::RrPlayerNumber, 71);
    ev.set(partnerOfOther, EV::RrPlayerName, QStringLiteral("Tia  Ross"));
    ev.set(partnerOfOther, EV::RrPartnerNumber, 17);
    ev.set(partnerOfOther, EV::RrPartnerName, QStringLiteral("Una  Vail"));
    // Knock-out boxes of the same player, on a row the round robin also uses.
    const int first = Rows::koGroupBase(6);
    // The entry and partner fields are offsets from the base column of a knock-out group, hence
    // first + field. The champion fields further down are used without a base.
    ev.set(asPlayer, first + EV::KoPlayerNumber, 7);
    ev.set(asPlayer, first + EV::KoEntryName, QStringLiteral("Old  Name"));
    const int semi = Rows::koGroupBase(4);
    const int semiRow = Rows::koLineRow(5, 16);
    ev.set(semiRow, semi + EV::KoPartnerNumber, 7);
    ev.set(semiRow, semi + EV::KoPartnerName, QStringLiteral("Old  Name"));
    ev.set(Rows::koBlockRow(5), EV::KoChampionNumber, 7);
    ev.set(Rows::koBlockRow(5), EV::KoChampionName, QStringLiteral("Old  Name"));

    PlayerRecords::renameInDraws(ev, 7, QStringLiteral("Ann  Smith"));
    fx.reopen();
    // Fetched after the reopen, so the names compared are those that were stored.
    const Table& again = fx.session.events();
    QCOMPARE(again.text(asPlayer, EV::RrPlayerName), QStringLiteral("Ann  Smith"));
    QCOMPARE(again.text(asPartner, EV::RrPartnerName), QStringLiteral("Ann  Smith"));
    QCOMPARE(again.text(asPartner, EV::RrPlayerName), QStringLiteral("Pat  Kerr"));
    QCOMPARE(again.text(numberAsText, EV::RrPlayerName), QStringLiteral("Ann  Smith"));
    QCOMPARE(again.text(other, EV::RrPlayerName), QStringLiteral("Sam  Lowe"));
    QCOMPARE(again.text(partnerOfOther, EV::RrPlayerName), QStringLiteral("Tia  Ross"));
    QCOMPARE(again.text(partnerOfOther, EV::RrPartnerName), QStringLiteral("Una  Vail"));
    QCOMPARE(again.text(asPlayer, first + EV::KoEntryName), QStringLiteral("Old  Name"));
    QCOMPARE(again.text(semiRow, semi + EV::KoPartnerName), QStringLiteral("Old  Name"));
    QCOMPARE(again.text(Rows::koBlockRow(5), EV::KoChampionName), QStringLiteral("Old  Name"));
    // Rows of nobody stay empty.
    QCOMPARE(again.text(Rows::rrEntryRow(1, 1, 2), EV::RrPlayerName), QString());
}

// The draws hold 0 in every empty place; a player row without a number must
// not write its name into all of them.
void TestPlayerRecords::renameWithoutNumberChangesNothing() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    // Confirms the condition the test rests on: the place holds a real 0. With -1 as the fallback,
    // a cell without a number would not pass for one.
    QCOMPARE(ev.toInt(Rows::rrEntryRow(1, 1, 1), EV::RrPlayerNumber, -1), 0);
    {
        // The guard has its own block, and commit() comes before the block ends, so the checks
        // below run with the transaction finished.
        TransactionGuard tx(fx.session.db);
        PlayerRecords::renameInDraws(ev, 0, QStringLiteral("Ann  Smith"));
        tx.commit();
    }
    QCOMPARE(ev.text(Rows::rrEntryRow(1, 1, 1), EV::RrPlayerName), QString());
    QCOMPARE(ev.text(Rows::rrEntryRow(1, 1, 1), EV::RrPartnerName), QString());
    // A row far from the first one is checked too, since a rename by 0 would reach the empty
    // places throughout the draws.
    QCOMPARE(ev.text(Rows::rrEntryRow(40, 8, 8), EV::RrPlayerName), QString());
}

// ---------------------------------------------------------------------------
// Repairs on opening

void TestPlayerRecords::repairPlayerRows() {
    TournamentFixture fx;
    Session& session = fx.session;
    // The first player has empty entry slots, grade and sex; the second has values in the same
    // fields. Together they show that the repair fills gaps and leaves given values alone.
    addPlayers(
        session,
        {{"Empty",
          "All",
          "",
          0,
          1,
          {{PD::EnteredEvent1, ""},
           {PD::EnteredEvent6, ""},
           {PD::PlayersGrade, ""},
           {PD::PlayersSex, ""}}},
         {"Full",
          "Kept",
          "",
          1,
          2,
          {{PD::EnteredEvent1, 4}, {PD::EnteredEvent6, 12}, {PD::PlayersGrade, "A Grade"}}}});
    Table& pd = session.players();
    const int empty = rowOfPlayer(session, 1);
    const int full = rowOfPlayer(session, 2);
    // Makes sure the cells really are empty before the repair, since otherwise the checks below
    // could pass with nothing repaired.
    QVERIFY(pd.isEmpty(empty, PD::EnteredEvent6) && pd.isEmpty(empty, PD::PlayersSex));

    PlayerRecords::repairPlayerRows(pd);
    fx.reopen();
    const Table& again = session.players();
    // Covers all six slots, although just the first and last were emptied, so the ones between
    // must hold 0 as well.
    for (int f = PD::EnteredEvent1; f <= PD::EnteredEvent6; ++f) {
        QVERIFY(!again.isEmpty(empty, f));
        QCOMPARE(again.toInt(empty, f, -1), 0);
    }
    QCOMPARE(again.text(empty, PD::PlayersGrade), QStringLiteral("Multiple"));
    QVERIFY(!again.isEmpty(empty, PD::PlayersSex));
    QCOMPARE(again.toInt(empty, PD::PlayersSex, -1), 0);

    // The second player's slots, grade and sex must come through unchanged; the sex of 1 shows
    // that the repair does not set 0 throughout.
    QCOMPARE(again.toInt(full, PD::EnteredEvent1), 4);
    QCOMPARE(again.toInt(full, PD::EnteredEvent6), 12);
    QCOMPARE(again.text(full, PD::PlayersGrade), QStringLiteral("A Grade"));
    QCOMPARE(again.toInt(full, PD::PlayersSex), 1);
}

// The amount owing the fees list reads becomes what the player window shows:
// entries and extras less paid, each to the cent, a value that is not a
// number counting 0.
void TestPlayerRecords::repairKeepsOwingInStep_data() {
    QTest::addColumn<QVariant>("entries");
    QTest::addColumn<QVariant>("extras");
    QTest::addColumn<QVariant>("paid");
    QTest::addColumn<QVariant>("owing");
    QTest::addColumn<double>("repaired");
    // An invalid QVariant, for a value that was never stored; the row after next uses "" for one
    // stored as empty text.
    const QVariant none;
    QTest::newRow("owing never stored")
        << QVariant(45) << QVariant(0) << QVariant(30) << none << 15.0;
    QTest::newRow("owing stored empty")
        << QVariant(45) << QVariant(0) << QVariant(0) << QVariant("") << 45.0;
    // The stored 999 is not trusted: 50 + 10 - 20 gives 40.
    QTest::newRow("owing out of step")
        << QVariant(50) << QVariant(10) << QVariant(20) << QVariant(999) << 40.0;
    // Overpaying leaves a negative amount, 20 + 0 - 32.5 = -12.5, which is kept and not cut off at
    // 0.
    QTest::newRow("paid more than due")
        << QVariant(20) << none << QVariant(32.5) << QVariant(0) << -12.5;
    // "x" counts as 0, so the sum is 32.5 + 0 - 10 = 22.5.
    QTest::newRow("amounts kept as text")
        << QVariant("32.5") << QVariant("x") << QVariant("10") << QVariant(0) << 22.5;
    // The exact difference is 9.875 and 9.88 is expected. Rounding the paid amount up to 10.13
    // first would leave 9.87, so the way of rounding matters here.
    QTest::newRow("paid to a fraction of a cent")
        << QVariant(20) << QVariant(0) << QVariant(10.125) << none << 9.88;
    QTest::newRow("nothing at all") << none << none << none << none << 0.0;
    QTest::newRow("in step") << QVariant(30) << QVariant(2.5) << QVariant(10) << QVariant(22.5)
                             << 22.5;
}

void TestPlayerRecords::repairKeepsOwingInStep() {
    QFETCH(QVariant, entries);
    QFETCH(QVariant, extras);
    QFETCH(QVariant, paid);
    QFETCH(QVariant, owing);
    QFETCH(double, repaired);
    TournamentFixture fx;
    Session& session = fx.session;
    addPlayers(session, {{"Owes",
                          "Al",
                          "",
                          0,
                          1,
                          {{PD::FeesEntries, entries},
                           {PD::FeesExtras, extras},
                           {PD::FeesPaid, paid},
                           {PD::FeesOwing, owing}}}});
    // The repair runs inside action(), whose result is checked, so a failed action does not go on
    // to the comparisons.
    QVERIFY(action(session, [&] { PlayerRecords::repairPlayerRows(session.players()); }));
    fx.reopen();
    const Table& again = session.players();
    // Checked apart from the amount because an empty cell could also read as 0; in the row with
    // nothing at all a stored 0 is expected.
    QVERIFY(Cell::isNumber(again.value(0, PD::FeesOwing)));
    QCOMPARE(again.toNumber(0, PD::FeesOwing), repaired);
    // The fees themselves are kept as they were.
    for (const auto& [field, value] :
         {std::pair{int(PD::FeesEntries), entries}, std::pair{int(PD::FeesExtras), extras},
          std::pair{int(PD::FeesPaid), paid}})
        QVERIFY(Cell::same(again.value(0, field), value) ||
                (Cell::isEmpty(value) && again.isEmpty(0, field)));
}

// ---------------------------------------------------------------------------
// Search lists

void TestPlayerRecords::listRows_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("expected"); // "surname|second|number"

    // Smith with the initial J stands before both Anns: his empty given name sorts first, where
    // sorting by the shown text would put him after Carl. The two Anns follow in the order 5, 9.
    QTest::newRow("all, sexes other than 0 and 1 included")
        << int(Filter::All)
        << QStringList{"Adams|Al|1", "Brown|Bea|2", "Cole|C|3",    "Dunn|Dee|4",  "Ng||8",
                       "Smith|J|6",  "Smith|Ann|5", "Smith|Ann|9", "Smith|Carl|7"};
    QTest::newRow("men") << int(Filter::Men)
                         << QStringList{"Adams|Al|1", "Smith|J|6", "Smith|Carl|7"};
    // This filter takes sex 1 alone. Dunn with 2 and Ng with 7 are in neither the men's nor the
    // women's list and appear just under All.
    QTest::newRow("women") << int(Filter::Women)
                           << QStringList{"Brown|Bea|2", "Cole|C|3", "Smith|Ann|5", "Smith|Ann|9"};
}

void TestPlayerRecords::listRows() {
    QFETCH(int, filter);
    QFETCH(QStringList, expected);
    Session& session = shared_->session;
    const Table& players = session.players();
    // The filter travels through the data table as an int and is turned back into the enum here.
    const std::vector<int> rows = PlayerRecords::listedRows(players, static_cast<Filter>(filter));
    QStringList got;
    for (int r : rows) {
        const int number = players.toInt(r, PD::PlayerNumber);
        got << QStringLiteral("%1|%2|%3")
                   .arg(players.text(r, PD::PlayersSurnameName),
                        PlayerRecords::secondColumn(players, r))
                   .arg(number);
        // Each list row leads back to its player.
        QCOMPARE(r, rowOfPlayer(session, number));
    }
    QCOMPARE(got, expected);
}

// Sex 0 counts as a man, 1 and any other value as a woman.
void TestPlayerRecords::totals() {
    // Men are players 1, 6 and 7. Women are 2, 3, 5 and 9 plus Dunn and Ng, so the two totals add
    // up to all nine players, while the men's and women's lists hold 3 and 4 rows.
    const PlayerRecords::Totals t = PlayerRecords::totals(shared_->session.players());
    QCOMPARE(t.men, 3);
    QCOMPARE(t.women, 6);
}

QTEST_GUILESS_MAIN(TestPlayerRecords)
#include "tst_playerrecords.moc"
