/*
 * Drives the new-day reset from tables of cases, each naming a cell, its value before and its
 * value after. initTestCase() writes the before values into one fixture, resets once and reopens
 * it; the data functions call the same tables again and pass on the after values. The case
 * functions must therefore return the same list at each call, and no two cases may give one cell
 * different before values. A second fixture covers a layout of 150 courts.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/players/DayReset.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

namespace {

// One cell: the value written before the reset and the value expected after it.
struct CellCase {
    const char* tag;
    int row;
    int field;
    QVariant before;
    QVariant after;
};

const int First = Rows::koGroupBase(6);
const int Second = Rows::koGroupBase(3);
const int Third = Rows::koGroupBase(1);
const int Quarter = Rows::koGroupBase(8);
const int Final = Rows::koGroupBase(2);

// A name cell is emptied whole when it holds a court mark, even behind a player's name, and ">>
// Nearly" shows that the arrows alone make no mark. A state that holds text becomes "22", down to
// the single "4", while an empty one stays empty. The four reserved fields hang on the first: when
// it is set, all four go to 0, even from "x"; when it is empty, the others keep their values.
std::vector<CellCase> knockOutCases() {
    const QVariant e = QStringLiteral("");
    return {
        {"first-round court mark", Rows::koLineRow(1, 4), First + EV::KoEntryName,
         ">> Now on Court No. 3", e},
        {"second-round next mark", Rows::koLineRow(2, 2), Second + EV::KoEntryName,
         ">> Next on Court No. 12", e},
        {"quarter-final mark, last event", Rows::koLineRow(40, 8), Quarter + EV::KoEntryName,
         ">> Next on Court No. 2", e},
        {"final court mark", Rows::koLineRow(3, 32), Final + EV::KoEntryName,
         ">> Now on Court No. 1", e},
        {"champion mark", Rows::koBlockRow(5), EV::KoChampionName, ">> Next on Court No. 7", e},
        {"champion mark, last event", Rows::koBlockRow(40), EV::KoChampionName,
         ">> Now on Court No. 10", e},
        {"mark after a name", Rows::koLineRow(1, 6), First + EV::KoEntryName,
         "Ann  Smith >> Next on Court No. 4", e},
        {"mark on an off-step line kept", Rows::koLineRow(1, 7), Second + EV::KoEntryName,
         ">> Now on Court No. 4", ">> Now on Court No. 4"},
        {"name like a mark kept", Rows::koLineRow(1, 8), First + EV::KoEntryName, ">> Nearly",
         ">> Nearly"},
        {"number as a name kept", Rows::koLineRow(1, 9), First + EV::KoEntryName, 12345, 12345},
        {"player name kept", Rows::koLineRow(1, 5), First + EV::KoEntryName, "Ann  Smith",
         "Ann  Smith"},
        {"partner name kept", Rows::koLineRow(1, 5), First + EV::KoPartnerName, "Cy  Dee",
         "Cy  Dee"},
        {"score kept", Rows::koLineRow(1, 5), First + EV::KoMatchScore, "6-3 6-4", "6-3 6-4"},
        {"champion name kept", Rows::koBlockRow(6), EV::KoChampionName, "Bo  Lee", "Bo  Lee"},
        {"first-round state", Rows::koLineRow(1, 7), First + EV::KoEntryState, "44", "22"},
        {"third-round state", Rows::koLineRow(2, 4), Third + EV::KoEntryState, "42", "22"},
        {"final state", Rows::koLineRow(3, 32), Final + EV::KoEntryState, "24", "22"},
        {"one-character state", Rows::koLineRow(4, 0), First + EV::KoEntryState, "4", "22"},
        {"empty state stays empty", Rows::koLineRow(4, 8), Quarter + EV::KoEntryState, e, e},
        {"field 73 set: 73 cleared", Rows::koLineRow(7, 3), EV::KoReserved, 5, 0},
        {"field 73 set: 74 cleared", Rows::koLineRow(7, 3), EV::KoReserved + 1, 6, 0},
        {"field 73 set: 75 cleared", Rows::koLineRow(7, 3), EV::KoReserved + 2, "x", 0},
        {"field 73 set: 76 cleared", Rows::koLineRow(7, 3), EV::KoReserved + 3, 9, 0},
        {"field 73 empty: 73 stays", Rows::koLineRow(7, 4), EV::KoReserved, e, e},
        {"field 73 empty: 74 kept", Rows::koLineRow(7, 4), EV::KoReserved + 1, 6, 6},
        {"field 73 empty: 76 kept", Rows::koLineRow(7, 4), EV::KoReserved + 3, 8, 8},
        {"draw made kept", Rows::koBlockRow(2), EV::KoDrawMade, 1, 1},
        {"matches to play kept", Rows::koBlockRow(2), EV::KoToPlay, 12, 12},
    };
}

// Event 2 sheet 3 and event 40 sheet 8 are in use, event 2 sheet 4 is not.
std::vector<CellCase> roundRobinCases() {
    // Position p stands p - 1 rows below the sheet's row, so used + 7 is position 8 and used + 8
    // the totals row. On the positions of a sheet in use, states go to 2 and courts and opponents
    // to 0; the totals row is passed over. The unused sheet has filled cells as well, to show that
    // its missing mark is what spares them.
    const int used = Rows::rrSheetRow(2, 3);
    const int unused = Rows::rrSheetRow(2, 4);
    const int last = Rows::rrSheetRow(40, 8);
    return {
        {"sheet-used mark kept", used, EV::RrSheetUsed, 1, 1},
        {"last sheet-used mark kept", last, EV::RrSheetUsed, "1", "1"},
        {"position 1 player state", used, EV::RrPlayerState, 4, 2},
        {"position 8 partner state", used + 7, EV::RrPartnerState, 4, 2},
        {"court now", used + 3, EV::RrCourtNow, 5, 0},
        {"court next", used + 3, EV::RrCourtNext, 6, 0},
        {"opponent next", used + 3, EV::RrOpponentNext, 7, 0},
        {"opponent now", used + 3, EV::RrOpponentNow, 8, 0},
        {"last sheet, position 8 opponent now", last + 7, EV::RrOpponentNow, 3, 0},
        {"last sheet, position 8 player state", last + 7, EV::RrPlayerState, 4, 2},
        {"name kept", used + 3, EV::RrPlayerName, "Ann  Smith", "Ann  Smith"},
        {"number kept", used, EV::RrPlayerNumber, 12, 12},
        {"games kept", used + 3, Rows::rrGamesField(2), "6", "6"},
        {"totals row state kept", used + 8, EV::RrPlayerState, 4, 4},
        {"totals row court kept", used + 8, EV::RrCourtNow, 5, 5},
        {"unused sheet state kept", unused, EV::RrPlayerState, 4, 4},
        {"unused sheet opponent kept", unused + 1, EV::RrOpponentNow, 8, 8},
    };
}

// Rows 99, 100, 150 and 199 are tried because court rows go on beyond 99 and the reset has to
// reach those too. What names a match is emptied, while the start time, the minutes and the court
// number stay. The date expected is today() of the fixture's clock, written as day, month and
// year.
std::vector<CellCase> courtRowCases() {
    const QVariant e = QStringLiteral("");
    return {
        {"date of last use", Rows::Settings, EF::LastUseDate, "1/12/2026", "14/12/2026"},
        {"row 0 on court", 0, EF::OnCourtEvent, "3", e},
        {"row 0 next event", 0, EF::NextCourtEvent, 2, e},
        {"on court event", 5, EF::OnCourtEvent, 4, e},
        {"next event", 5, EF::NextCourtEvent, 4, e},
        {"on court line 1", 5, EF::OnCourtLine1, "Ann  Smith", e},
        {"on court partner 2", 5, EF::OnCourtPartner2, "Cy  Dee", e},
        {"next line 1", 5, EF::NextCourtLine1, "Bo  Lee", e},
        {"next partner 2", 5, EF::NextCourtPartner2, "Di  Fox", e},
        {"start time kept", 5, EF::OnCourtStartTime, "10:05:00 AM", "10:05:00 AM"},
        {"minutes kept", 5, EF::OnCourtMinutes, 17, 17},
        {"court number kept", 5, EF::CourtNumber, "005", "005"},
        {"row 99 on court", 99, EF::OnCourtEvent, 2, e},
        {"row 99 next partner 2", 99, EF::NextCourtPartner2, "Z", e},
        {"row 100 on court", 100, EF::OnCourtEvent, 2, e},
        {"row 150 next event", 150, EF::NextCourtEvent, 1, e},
        {"row 199 next partner 2", 199, EF::NextCourtPartner2, "Q", e},
        {"row 199 start time kept", 199, EF::OnCourtStartTime, "2:05:00 PM", "2:05:00 PM"},
    };
}

struct PlayerCase {
    // A QString and not a const char* as in CellCase, because the history tags are put together at
    // run time and need an owner.
    QString tag;
    int field;
    QVariant before;
    QVariant after;
};

// The status before is that of a player called next, and it still becomes 400000: the reset spares
// no busy player. The time available goes back to a fixed morning time, whereas the check-in time
// is emptied.
std::vector<PlayerCase> playerCases() {
    const QVariant e = QStringLiteral("");
    std::vector<PlayerCase> cases = {
        {"status", PD::PlayerStatus, "005003", "400000"},
        {"checked in", PD::CheckedIn, 1, 0},
        {"time available", PD::TimeAvailable, "2:00:00 PM", "11:00:00 AM"},
        {"check-in time", PD::CheckInTime, "9:15:00 AM", e},
        {"event finished kept", PD::EventFinished1, 1, 1},
        {"fees paid kept", PD::FeesPaid, 12.5, 12.5},
        {"entry kept", PD::EnteredEvent1, 3, 3},
        {"seed kept", PD::Seed, 4, 4},
    };
    for (int f = PD::MatchTime1; f <= PD::MatchTime1 + 29; ++f)
        cases.push_back(
            {QStringLiteral("match history field %1").arg(f), f, QStringLiteral("x%1").arg(f), e});
    return cases;
}

// Only the after value goes into the data row; the before value has been written by
// initTestCase(), which runs ahead of the data functions.
void addRows(const std::vector<CellCase>& cases) {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("expected");
    for (const CellCase& c : cases)
        QTest::newRow(c.tag) << c.row << c.field << c.after;
}

// The second half asks that both cells be empty or neither, so a pair that Cell::same() takes for
// equal still fails when only one of them is empty.
bool sameCell(const QVariant& got, const QVariant& expected) {
    return Cell::same(got, expected) && Cell::isEmpty(got) == Cell::isEmpty(expected);
}

} // namespace

// The new-day reset, run once over a database holding a bit of everything;
// every cell is then read from the reopened file.
class TestDayReset : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void knockOut_data() { addRows(knockOutCases()); }
    void knockOut() { check(fx_->session.events()); }
    void roundRobin_data() { addRows(roundRobinCases()); }
    void roundRobin() { check(fx_->session.events()); }
    void entryFees_data() { addRows(courtRowCases()); }
    void entryFees() { check(fx_->session.entryFees()); }
    void lastUseDateInTheFile();

    void players_data();
    void players();
    void namesAndNumbersKept();
    void everyCourtOfALargeLayout();

private:
    void check(const Table& t);
    std::unique_ptr<TournamentFixture> fx_;
};

void TestDayReset::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    Session& session = fx_->session;
    // Both players get the same cells, so players() can go over the rows with a single expected
    // value.
    std::vector<std::pair<int, QVariant>> more;
    for (const PlayerCase& c : playerCases())
        more.push_back({c.field, c.before});
    addPlayers(session, {{"Smith", "Ann", "", 1, 3, more}, {"Lee", "Bo", "", 0, 8, more}});

    Table& ev = session.events();
    // Both lists go into the events table, where knockOut() and roundRobin() look for them, and
    // the court rows go into EntryFees. All of it has to be written before the one reset below.
    for (const auto& cases : {knockOutCases(), roundRobinCases()})
        for (const CellCase& c : cases)
            ev.set(c.row, c.field, c.before);
    Table& ef = session.entryFees();
    for (const CellCase& c : courtRowCases())
        ef.set(c.row, c.field, c.before);

    QVERIFY(action(session, [&] { resetForNewDay(session, fx_->clock.today()); }));
    fx_->reopen();
}

void TestDayReset::cleanupTestCase() {
    fx_.reset();
}

// QFETCH works in a helper because it asks for the data row in progress. A failing QVERIFY2 leaves
// only check() itself, so the slots call it as their last step.
void TestDayReset::check(const Table& t) {
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QVariant, expected);
    const QVariant& got = t.value(row, field);
    QVERIFY2(sameCell(got, expected),
             qPrintable(QStringLiteral("holds \"%1\"").arg(Cell::text(got))));
}

void TestDayReset::lastUseDateInTheFile() {
    // Reads the cell from the database file by its column name instead of through a Table, so a
    // date that the table shows but the file lacks would fail.
    QCOMPARE(fileCell(fx_->dbPath(), "EntryFees", "RowPos", Rows::Settings,
                      QStringLiteral("Field%1").arg(EF::LastUseDate))
                 .toString(),
             QStringLiteral("14/12/2026"));
}

void TestDayReset::players_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("expected");
    for (const PlayerCase& c : playerCases())
        QTest::newRow(qPrintable(c.tag)) << c.field << c.after;
}

void TestDayReset::players() {
    QFETCH(int, field);
    QFETCH(QVariant, expected);
    const Table& pd = fx_->session.players();
    // Without this the loop would pass on an empty table; it also shows that the reset neither
    // drops nor adds a player.
    QCOMPARE(pd.rowCount(), 2);
    for (int r = 0; r < pd.rowCount(); ++r) {
        const QVariant& got = pd.value(r, field);
        QVERIFY2(sameCell(got, expected),
                 qPrintable(QStringLiteral("row %1 holds \"%2\"").arg(r).arg(Cell::text(got))));
    }
}

void TestDayReset::namesAndNumbersKept() {
    Session& session = fx_->session;
    const Table& pd = session.players();
    QCOMPARE(pd.text(rowOfPlayer(session, 3), PD::PlayersSurnameName), QStringLiteral("Smith"));
    QCOMPARE(pd.text(rowOfPlayer(session, 8), PD::PlayersSurnameName), QStringLiteral("Lee"));
    QCOMPARE(pd.toInt(rowOfPlayer(session, 3), PD::PlayersSex), 1);
}

// 150 courts laid out on the five tabs: the courts whose rows lie past row
// 99 are freed like the first ones, their layout kept.
void TestDayReset::everyCourtOfALargeLayout() {
    TournamentFixture fx;
    std::vector<std::vector<CourtPane>> tabs(5);
    // Counts on across the tabs, 30 courts on each: the first tab holds 1 to 30, the fifth 121 to
    // 150.
    int court = 0;
    for (auto& tab : tabs)
        for (int p = 0; p < 30; ++p)
            tab.push_back({++court});
    layOutCourts(fx.session, tabs);
    addPlayers(fx.session, {{"Ames", "A", "", 0, 1, {{PD::PlayerStatus, "101150"}}}});
    // These courts lie at both ends of the layout and on both sides of the step from 100 to 101. c
    // % 40 + 1 keeps the first value between 1 and 40: 100 gives 21 and 150 gives 31.
    for (int c : {1, 100, 101, 150}) {
        putOnCourt(fx.session, c, {c % 40 + 1, "Ames", "", "Bell"});
        callNext(fx.session, c, {2, "Cole", "Cox", "Dunn", "Day"});
    }
    QVERIFY(action(fx.session, [&] { resetForNewDay(fx.session, fx.clock.today()); }));
    fx.reopen();
    const Table& ef = fx.session.entryFees();
    for (int c : {1, 100, 101, 150}) {
        // The row is looked up by court number after the reset, so a court lost from the layout
        // fails at the next line, before any cell is read.
        const int row = Rows::courtRow(ef, c);
        QVERIFY(row >= 0);
        QCOMPARE(ef.toInt(row, EF::CourtNumber), c);
        for (int f : {int(EF::OnCourtEvent), int(EF::NextCourtEvent), int(EF::OnCourtLine1),
                      int(EF::NextCourtPartner2)})
            QVERIFY2(ef.isEmpty(row, f),
                     qPrintable(QStringLiteral("court %1 field %2").arg(c).arg(f)));
        QCOMPARE(ef.text(row, EF::OnCourtStartTime), QStringLiteral("10:30:00 AM"));
    }
    QCOMPARE(playerStatus(fx.session, 1), QStringLiteral("400000"));
}

QTEST_GUILESS_MAIN(TestDayReset)
#include "tst_dayreset.moc"
