/*
 * Checks, with Qt Test, which cells of the events table a knock-out or round-robin draw fills,
 * which it leaves alone and which calls it refuses. Tests that touch the table build their own
 * TournamentFixture, write through DrawRecords and read back either single fields or a whole
 * rectangle of cells. The rectangles serve as snapshots: one is taken before a step and compared
 * after it wherever nothing may change or a former state must return. On a row, the knock-out
 * snapshots cover fields 29 to 84 and the round-robin ones fields from 0 up to 26 or 28, so one
 * row can carry parts of two different events.
 */
#include "platform/Database.h"
#include "platform/Table.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/DrawRecords.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawRecords;

// The writer of draw records: a knock-out block with its first round, byes
// and settings, round-robin sheets with their entries and settings, and the
// clearing of both, each leaving the other event's fields on shared rows alone.
class TestDrawRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the data
    // slot runs first, then the test runs once for each row it added. Renaming one of the two
    // without the other breaks the pair.
    void sheetByNumberOfEntries_data();
    void sheetByNumberOfEntries();
    void knockoutOfThreeSingles();
    void knockoutPairsAndMissingMembers();
    void knockoutRefusesBoxesOutsideItsRounds_data();
    void knockoutRefusesBoxesOutsideItsRounds();
    void clearingKnockoutGivesTheEmptyBlock();
    void roundRobinSheetOfSinglesAndOfPairs();
    void roundRobinRefusesSheetsOfOtherSizes_data();
    void roundRobinRefusesSheetsOfOtherSizes();
    void clearingRoundRobinGivesTheEmptyBlock();
    void blocksSharingRowsKeepEachOther();
    void lastEventReachesTheLastRow();

private:
    // Every cell of rows first to last as the file holds them.
    static std::vector<QVariant> cells(Table& events, int first, int last, int fromField,
                                       int toField);
};

namespace {
// The partner is nullopt, which is not the same as a missing partner: a singles entry is stored
// with an empty partner name, while a pair with missingPartner() stores a row of dashes there.
Entry single(const QString& name, int number, StoredCodes::DrawState state) {
    return Entry{Member{name, number, state}, std::nullopt};
}
// The second member is present even when it stands for nobody, as with missingPartner(), so the
// entry is still written as a pair.
Entry pair(const Member& a, const Member& b) {
    return Entry{a, b};
}
// The name stored for a missing member of a pair, in the first place as well as in the partner's.
const QString Missing = QStringLiteral("----------");
} // namespace

// Walks row by row and, within a row, field by field, with both ends included: rows top to top +
// 63 and fields 29 to 84 give 64 * 56 = 3584 values. Positions are not stored with the values, so
// two results can be compared only when they were taken with the same bounds.
std::vector<QVariant> TestDrawRecords::cells(Table& events, int first, int last, int fromField,
                                             int toField) {
    std::vector<QVariant> out;
    for (int r = first; r <= last; ++r)
        for (int f = fromField; f <= toField; ++f)
            out.push_back(events.value(r, f));
    return out;
}

void TestDrawRecords::sheetByNumberOfEntries_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("secondCode");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("byes");
    QTest::addColumn<int>("firstRound");
    // Two entries still get a sheet of 4 lines: both have byes, and no entry is left for the first
    // round.
    QTest::newRow("2") << 2 << 4 << 4 << 2 << 16 << 2 << 0;
    QTest::newRow("3") << 3 << 4 << 4 << 2 << 16 << 1 << 2;
    QTest::newRow("4") << 4 << 4 << 4 << 2 << 16 << 0 << 4;
    // Five entries need 8 lines, so 8 - 5 = 3 have byes and 5 - 3 = 2 play in the first round. The
    // step spreads the lines over a block of 64 rows: 64 / 8 = 8.
    QTest::newRow("5") << 5 << 8 << 8 << 4 << 8 << 3 << 2;
    QTest::newRow("9") << 9 << 16 << 1 << 8 << 4 << 7 << 2;
    QTest::newRow("16") << 16 << 16 << 1 << 8 << 4 << 0 << 16;
    // The codes do not grow with the sheet. From 8 lines up, the second-round code is the
    // first-round code of the sheet half the size: 32 lines have 3 and 1, and 16 lines have 1 and
    // 8.
    QTest::newRow("17") << 17 << 32 << 3 << 1 << 2 << 15 << 2;
    QTest::newRow("24") << 24 << 32 << 3 << 1 << 2 << 8 << 16;
    QTest::newRow("33") << 33 << 64 << 6 << 3 << 1 << 31 << 2;
    QTest::newRow("64") << 64 << 64 << 6 << 3 << 1 << 0 << 64;
}

void TestDrawRecords::sheetByNumberOfEntries() {
    QFETCH(int, entries);
    const std::optional<KoSheet> s = koSheetFor(entries);
    // A failed QVERIFY returns from the function, so the dereferences below are reached only when
    // a sheet was found.
    QVERIFY(s);
    QTEST(s->lines, "lines");
    QTEST(s->firstRoundCode, "code");
    QTEST(s->secondRoundCode, "secondCode");
    QTEST(s->firstRoundStep, "step");
    // Two neighbouring first-round lines feed one second-round box, so the boxes lie twice as far
    // apart: 8 and 16 for five entries.
    QCOMPARE(s->secondRoundStep, 2 * s->firstRoundStep);
    QTEST(s->byes, "byes");
    QTEST(s->firstRoundEntries, "firstRound");
    // Sheets exist for 2 to 64 entries; outside that range the optional comes back empty.
    QVERIFY(!koSheetFor(1));
    QVERIFY(!koSheetFor(65));
    QVERIFY(!koSheetFor(0));
}

void TestDrawRecords::knockoutOfThreeSingles() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    TransactionGuard tx(fx.session.db);
    // A sheet of 4 lines: the first entry has a bye into the final's box on
    // line 0; the other two meet on lines 32 and 48.
    writeKnockout(ev, 3, Singles,
                  {{0, true, single("Ann  Able", 11, StoredCodes::Available)},
                   {32, false, single("Bea  Best", 12, StoredCodes::Unavailable)},
                   {48, false, single("Cy  Cole", 13, StoredCodes::Available)}});
    tx.commit();
    ev.load();
    const int top = Rows::koBlockRow(3);
    QCOMPARE(ev.value(top, EV::KoEntries), QVariant(QStringLiteral("3")));
    QCOMPARE(ev.value(top, EV::KoDrawMade), QVariant(QStringLiteral("1")));
    QCOMPARE(ev.value(top, EV::KoKind), QVariant(QStringLiteral("0")));
    // Three entries take the sheet of 4 lines, whose step is 64 / 4 = 16. One bye leaves 3 - 1 = 2
    // entries for the first round.
    QCOMPARE(ev.toInt(top, EV::KoSheetCode), 4);
    QCOMPARE(ev.toInt(top, EV::KoSecondRoundCode), 2);
    QCOMPARE(ev.toInt(top, EV::KoFirstRoundStep), 16);
    QCOMPARE(ev.toInt(top, EV::KoSecondRoundStep), 32);
    QCOMPARE(ev.toInt(top, EV::KoFirstRoundEntries), 2);
    QCOMPARE(ev.toInt(top, EV::KoByes), 1);

    // First fields of two round groups; KoEntryName and the other box fields are offsets added to
    // them. Groups are six fields apart, from 29 to 59, and a sheet of 4 lines uses only the last
    // two: 53 for its first round and 59 for the final.
    const int finalBase = 59, semiBase = 53;
    QCOMPARE(ev.text(top, finalBase + EV::KoEntryName), QStringLiteral("Ann  Able"));
    QCOMPARE(ev.toInt(top, finalBase + EV::KoPlayerNumber), 11);
    // The state is two digits, the first member's and then the partner's, with 4 for available and
    // 2 for unavailable. An entry without a partner gets 2 as its second digit, so an available
    // single player reads 42.
    QCOMPARE(ev.text(top, finalBase + EV::KoEntryState), QStringLiteral("42"));
    QCOMPARE(ev.text(top, finalBase + EV::KoMatchScore), QStringLiteral("Bye"));
    QCOMPARE(ev.text(top, finalBase + EV::KoPartnerName), QString());
    QCOMPARE(ev.toInt(top, finalBase + EV::KoPartnerNumber), 0);
    // The two first-round lines that feed the bye's box stay empty.
    QVERIFY(ev.isEmpty(top, semiBase + EV::KoEntryName));
    QVERIFY(ev.isEmpty(top + 16, semiBase + EV::KoEntryName));
    QCOMPARE(ev.text(top + 32, semiBase + EV::KoEntryName), QStringLiteral("Bea  Best"));
    QCOMPARE(ev.text(top + 32, semiBase + EV::KoEntryState), QStringLiteral("22"));
    QCOMPARE(ev.text(top + 32, semiBase + EV::KoMatchScore), QString());
    QCOMPARE(ev.toInt(top + 48, semiBase + EV::KoPlayerNumber), 13);
    QCOMPARE(ev.text(top + 48, semiBase + EV::KoEntryState), QStringLiteral("42"));
    // The larger rounds' groups stay empty on every line.
    for (int line = 0; line < 64; ++line)
        for (int base : {29, 35, 41, 47})
            QVERIFY(ev.isEmpty(top + line, base + EV::KoEntryName));
}

void TestDrawRecords::knockoutPairsAndMissingMembers() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    TransactionGuard tx(fx.session.db);
    const Member man{QStringLiteral("Al  Ames"), 21, StoredCodes::Unavailable};
    const Member woman{QStringLiteral("Di  Dale"), 22, StoredCodes::Available};
    const Member alone{QStringLiteral("Eve  East"), 23, StoredCodes::Available};
    const Member single{QStringLiteral("Fay  Ford"), 24, StoredCodes::Unavailable};
    writeKnockout(ev, 5, Mixed,
                  {{0, false, pair(man, woman)},
                   {16, false, pair(missingFirstMember(), alone)},
                   {32, false, pair(single, missingPartner())},
                   {48, false, pair(woman, man)}});
    tx.commit();
    const int top = Rows::koBlockRow(5);
    const int base = 53;
    QCOMPARE(ev.text(top, EV::KoKind), QStringLiteral("2"));
    QCOMPARE(ev.text(top, base + EV::KoPartnerName), QStringLiteral("Di  Dale"));
    QCOMPARE(ev.toInt(top, base + EV::KoPartnerNumber), 22);
    // The man is unavailable and the woman available, hence 2 then 4. The last box holds the same
    // two in reverse order and must read 42, which shows that the digits follow the order in the
    // entry.
    QCOMPARE(ev.text(top, base + EV::KoEntryState), QStringLiteral("24"));
    QCOMPARE(ev.text(top + 16, base + EV::KoEntryName), Missing);
    // The number tells which place is vacant: a missing first member is stored as -1, a missing
    // partner as 0. Both have the state digit 2.
    QCOMPARE(ev.toInt(top + 16, base + EV::KoPlayerNumber), -1);
    QCOMPARE(ev.text(top + 16, base + EV::KoPartnerName), QStringLiteral("Eve  East"));
    QCOMPARE(ev.toInt(top + 16, base + EV::KoPartnerNumber), 23);
    QCOMPARE(ev.text(top + 16, base + EV::KoEntryState), QStringLiteral("24"));
    QCOMPARE(ev.text(top + 32, base + EV::KoPartnerName), Missing);
    QCOMPARE(ev.toInt(top + 32, base + EV::KoPartnerNumber), 0);
    QCOMPARE(ev.text(top + 32, base + EV::KoEntryState), QStringLiteral("22"));
    QCOMPARE(ev.text(top + 48, base + EV::KoEntryState), QStringLiteral("42"));
}

void TestDrawRecords::knockoutRefusesBoxesOutsideItsRounds_data() {
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<bool>>("byes");
    QTest::newRow("one entry") << QList<int>{0} << QList<bool>{false};
    QTest::newRow("line off the first round's step")
        << QList<int>{0, 8, 32, 48} << QList<bool>{false, false, false, false};
    QTest::newRow("bye off the second round's step")
        << QList<int>{16, 32, 48} << QList<bool>{true, false, false};
    // Each line is valid by itself and the count fits the sheet, so only a check for a line used
    // twice can refuse this.
    QTest::newRow("two entries on one line")
        << QList<int>{0, 16, 16, 48} << QList<bool>{false, false, false, false};
    // Both -16 and the 64 of the next row are multiples of the step, so a test of the step alone
    // would let them through; the line must also lie from 0 to 63.
    QTest::newRow("line below the sheet")
        << QList<int>{-16, 16, 32, 48} << QList<bool>{false, false, false, false};
    QTest::newRow("line past the sheet")
        << QList<int>{0, 16, 32, 64} << QList<bool>{false, false, false, false};
}

void TestDrawRecords::knockoutRefusesBoxesOutsideItsRounds() {
    QFETCH(QList<int>, lines);
    QFETCH(QList<bool>, byes);
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(2);
    // The snapshot covers the whole knock-out block, settings and boxes alike, so that even one
    // cell written before the refusal shows up in the comparison.
    const std::vector<QVariant> before = cells(ev, top, top + 63, 29, 84);
    std::vector<KoBox> boxes;
    for (int i = 0; i < lines.size(); ++i)
        boxes.push_back({lines[i], byes[i],
                         single(QStringLiteral("P  %1").arg(i), i + 1, StoredCodes::Available)});
    // In some rows the bad line comes third or fourth. Storing boxes while still checking them
    // would leave the earlier ones behind, so the refusal has to come before the first write.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, writeKnockout(ev, 2, Singles, boxes));
    ev.load();
    QVERIFY(cells(ev, top, top + 63, 29, 84) == before);
}

void TestDrawRecords::clearingKnockoutGivesTheEmptyBlock() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int top = Rows::koBlockRow(7);
    TransactionGuard tx(fx.session.db);
    // Set before the snapshot because it is not part of the draw: neither writing nor clearing the
    // block may change it.
    ev.set(top, EV::KoGameSet, 9);
    const std::vector<QVariant> empty = cells(ev, top, top + 63, 29, 84);
    std::vector<KoBox> boxes;
    // With 64 entries the step is 1 and there are no byes, so all 64 lines of the block are filled
    // and clearing has to reach each of them.
    for (int k = 0; k < 64; ++k)
        boxes.push_back(
            {k, false,
             pair(Member{QStringLiteral("A  %1").arg(k), k + 1, StoredCodes::Available},
                  Member{QStringLiteral("B  %1").arg(k), k + 101, StoredCodes::Available})});
    writeKnockout(ev, 7, Doubles, boxes);
    // What play adds: results in later rounds, the champion, court marks,
    // the reserved fields and the matches to play.
    ev.set(top, 35 + EV::KoEntryName, QStringLiteral(">> Now on Court No. 3"));
    ev.set(top + 32, 59 + EV::KoMatchScore, QStringLiteral("6-2"));
    ev.set(top, EV::KoChampionName, QStringLiteral("A  1"));
    ev.set(top, EV::KoChampionNumber, 1);
    ev.set(top, EV::KoFinalScore, QStringLiteral("6-1"));
    ev.set(top + 2, EV::KoReserved + 1, 5);
    ev.set(top, EV::KoToPlay, 40);
    // Without this check the comparison after clearing would also pass if nothing had been written
    // at all.
    QVERIFY(cells(ev, top, top + 63, 29, 84) != empty);
    clearKnockout(ev, 7);
    tx.commit();
    ev.load();
    QVERIFY(cells(ev, top, top + 63, 29, 84) == empty);
    QCOMPARE(ev.toInt(top, EV::KoGameSet), 9);
}

void TestDrawRecords::roundRobinSheetOfSinglesAndOfPairs() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    TransactionGuard tx(fx.session.db);
    writeRoundRobinSheet(ev, 4, 2, Singles,
                         {single("Ann  Able", 1, StoredCodes::Available),
                          single("Bea  Best", 2, StoredCodes::Unavailable),
                          single("Cy  Cole", 3, StoredCodes::Available)});
    writeRoundRobinSheet(
        ev, 4, 5, Mixed,
        {pair(Member{"Al  Ames", 4, StoredCodes::Available},
              Member{"Di  Dale", 5, StoredCodes::Unavailable}),
         pair(missingFirstMember(), Member{"Eve  East", 6, StoredCodes::Available}),
         pair(Member{"Fred  Fox", 7, StoredCodes::Available}, missingPartner()),
         pair(Member{"Gus  Gray", 8, StoredCodes::Available},
              Member{"Hal  Hope", 9, StoredCodes::Available})});
    tx.commit();
    ev.load();
    const int s2 = Rows::rrSheetRow(4, 2);
    // The sheet's own settings stand on the row of its first entry; the entries follow on
    // consecutive rows.
    QCOMPARE(ev.value(s2, EV::RrSheetUsed), QVariant(QStringLiteral("1")));
    QCOMPARE(ev.value(s2, EV::RrSheetEntries), QVariant(QStringLiteral("3")));
    QCOMPARE(ev.value(s2, EV::RrSheetKind), QVariant(QStringLiteral("0")));
    QCOMPARE(ev.text(s2 + 1, EV::RrPlayerName), QStringLiteral("Bea  Best"));
    QCOMPARE(ev.toInt(s2 + 1, EV::RrPlayerNumber), 2);
    // Unlike a knock-out box, which joins both states in one text, a round-robin row keeps the
    // player's and the partner's state in separate fields, with the same 4 and 2.
    QCOMPARE(ev.toInt(s2 + 1, EV::RrPlayerState), 2);
    QCOMPARE(ev.toInt(s2 + 2, EV::RrPlayerState), 4);
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(ev.text(s2 + p, EV::RrPartnerName), QString());
        QCOMPARE(ev.toInt(s2 + p, EV::RrPartnerNumber), 0);
        // A singles entry has no partner, yet the partner's state is written as 2 and not left
        // empty.
        QCOMPARE(ev.toInt(s2 + p, EV::RrPartnerState), 2);
    }
    // Positions past the sheet's entries stay empty; so do the other sheets.
    QVERIFY(ev.isEmpty(s2 + 3, EV::RrPlayerName));
    QVERIFY(ev.isEmpty(Rows::rrSheetRow(4, 1), EV::RrSheetUsed));

    const int s5 = Rows::rrSheetRow(4, 5);
    QCOMPARE(ev.text(s5, EV::RrSheetKind), QStringLiteral("2"));
    QCOMPARE(ev.text(s5, EV::RrSheetEntries), QStringLiteral("4"));
    QCOMPARE(ev.text(s5, EV::RrPartnerName), QStringLiteral("Di  Dale"));
    QCOMPARE(ev.toInt(s5, EV::RrPartnerState), 2);
    // Missing members follow the knock-out convention: dashes for the name, -1 for a missing
    // player, 0 for a missing partner, and state 2.
    QCOMPARE(ev.text(s5 + 1, EV::RrPlayerName), Missing);
    QCOMPARE(ev.toInt(s5 + 1, EV::RrPlayerNumber), -1);
    QCOMPARE(ev.toInt(s5 + 1, EV::RrPlayerState), 2);
    QCOMPARE(ev.toInt(s5 + 1, EV::RrPartnerNumber), 6);
    QCOMPARE(ev.toInt(s5 + 1, EV::RrPartnerState), 4);
    QCOMPARE(ev.text(s5 + 2, EV::RrPartnerName), Missing);
    QCOMPARE(ev.toInt(s5 + 2, EV::RrPartnerNumber), 0);
    QCOMPARE(ev.toInt(s5 + 2, EV::RrPartnerState), 2);
}

void TestDrawRecords::roundRobinRefusesSheetsOfOtherSizes_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("entries");
    QTest::newRow("two entries") << 1 << 2;
    // A sheet has eight entry rows followed by its totals row, so a ninth entry would land on the
    // totals.
    QTest::newRow("nine entries") << 1 << 9;
    QTest::newRow("sheet 0") << 0 << 4;
    QTest::newRow("sheet 9") << 9 << 4;
}

void TestDrawRecords::roundRobinRefusesSheetsOfOtherSizes() {
    QFETCH(int, sheet);
    QFETCH(int, entries);
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int first = Rows::rrBlockRow(6);
    // Eight sheets of nine rows make the block 72 rows long, hence first + 71 as its last row.
    const std::vector<QVariant> before = cells(ev, first, first + 71, 0, 26);
    std::vector<Entry> list;
    for (int i = 0; i < entries; ++i)
        list.push_back(single(QStringLiteral("P  %1").arg(i), i + 1, StoredCodes::Available));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             writeRoundRobinSheet(ev, 6, sheet, Singles, list));
    ev.load();
    QVERIFY(cells(ev, first, first + 71, 0, 26) == before);
}

void TestDrawRecords::clearingRoundRobinGivesTheEmptyBlock() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int first = Rows::rrBlockRow(8);
    TransactionGuard tx(fx.session.db);
    for (int s = 1; s <= 8; ++s) {
        // These are set before the snapshot, so the comparison at the end expects them to outlast
        // both writing and clearing. The event's count is the sum over its sheets: 8 * 6 = 48.
        ev.set(Rows::rrSheetRow(8, s), EV::RrSheetGameSet, s);
        ev.set(Rows::rrSheetRow(8, s), EV::RrSheetToPlay, 6);
        ev.set(Rows::rrSheetRow(8, s), EV::RrEventToPlay, 48);
    }
    const std::vector<QVariant> empty = cells(ev, first, first + 71, 0, 26);
    for (int s = 1; s <= 8; ++s) {
        std::vector<Entry> list;
        // All eight sheets are filled with eight pairs, leaving no entry row of the block unused.
        // The numbers differ throughout: sheet 3, entry 5 has 35 and 305.
        for (int p = 1; p <= 8; ++p)
            list.push_back(
                pair(Member{QStringLiteral("A  %1").arg(p), 10 * s + p, StoredCodes::Available},
                     Member{QStringLiteral("B  %1").arg(p), 100 * s + p, StoredCodes::Available}));
        writeRoundRobinSheet(ev, 8, s, Doubles, list);
        // What play adds: scores, totals, count-back, calls and states.
        const int row = Rows::rrEntryRow(8, s, 1);
        ev.set(row, Rows::rrGamesField(2), 6);
        ev.set(row, EV::RrGamesTotal, 6);
        ev.set(row, EV::RrCourtNow, 4);
        ev.set(row, EV::RrOpponentNow, 2);
        ev.set(row + 1, EV::RrCourtNext, 5);
        ev.set(row + 1, EV::RrOpponentNext, 3);
        ev.set(row + 1, EV::RrPlayerState, StoredCodes::ScheduledNext);
        ev.set(Rows::rrTotalsRow(8, s), Rows::rrGamesField(3), 12);
    }
    clearRoundRobin(ev, 8);
    tx.commit();
    ev.load();
    QVERIFY(cells(ev, first, first + 71, 0, 26) == empty);
    QCOMPARE(ev.toInt(Rows::rrSheetRow(8, 3), EV::RrSheetGameSet), 3);
}

void TestDrawRecords::blocksSharingRowsKeepEachOther() {
    // Round-robin event 9 and knock-out event 10 both start on row 576.
    QCOMPARE(Rows::rrBlockRow(9), Rows::koBlockRow(10));
    TournamentFixture fx;
    Table& ev = fx.session.events();
    const int first = Rows::rrBlockRow(9);
    TransactionGuard tx(fx.session.db);
    writeRoundRobinSheet(ev, 9, 1, Singles,
                         {single("Ann  Able", 1, StoredCodes::Available),
                          single("Bea  Best", 2, StoredCodes::Available),
                          single("Cy  Cole", 3, StoredCodes::Available),
                          single("Dot  Dunn", 4, StoredCodes::Available)});
    // Runs up to field 28, the last one before the knock-out fields, so a knock-out write that
    // strays to the left is noticed.
    const std::vector<QVariant> roundRobin = cells(ev, first, first + 71, 0, 28);
    std::vector<KoBox> boxes;
    for (int k = 0; k < 32; ++k)
        boxes.push_back(
            {2 * k, false, single(QStringLiteral("K  %1").arg(k), k + 50, StoredCodes::Available)});
    writeKnockout(ev, 10, Singles, boxes);
    QVERIFY(cells(ev, first, first + 71, 0, 28) == roundRobin);
    const std::vector<QVariant> knockout = cells(ev, first, first + 63, 29, 84);
    clearRoundRobin(ev, 9);
    QVERIFY(cells(ev, first, first + 63, 29, 84) == knockout);
    // The sheet was just cleared, so it is written again with the same entries. The last
    // comparison uses the first snapshot and therefore also requires that writing after a clear
    // gives the same cells as before.
    writeRoundRobinSheet(ev, 9, 1, Singles,
                         {single("Ann  Able", 1, StoredCodes::Available),
                          single("Bea  Best", 2, StoredCodes::Available),
                          single("Cy  Cole", 3, StoredCodes::Available),
                          single("Dot  Dunn", 4, StoredCodes::Available)});
    clearKnockout(ev, 10);
    QVERIFY(cells(ev, first, first + 71, 0, 28) == roundRobin);
    tx.commit();
}

void TestDrawRecords::lastEventReachesTheLastRow() {
    TournamentFixture fx;
    Table& ev = fx.session.events();
    // Event 40, sheet 8 is the end of the table: its totals are on the last row and its eighth
    // entry on the row above.
    QCOMPARE(Rows::rrTotalsRow(40, 8), Rows::EventsRows - 1);
    TransactionGuard tx(fx.session.db);
    std::vector<Entry> list;
    for (int p = 1; p <= 8; ++p)
        list.push_back(single(QStringLiteral("P  %1").arg(p), p, StoredCodes::Available));
    writeRoundRobinSheet(ev, 40, 8, Singles, list);
    ev.set(Rows::rrTotalsRow(40, 8), Rows::rrGamesField(8), 7);
    QCOMPARE(ev.toInt(Rows::EventsRows - 2, EV::RrPlayerNumber), 8);
    clearRoundRobin(ev, 40);
    // No knock-out draw was written for this event in this test; clearing such a block must pass
    // without an exception.
    clearKnockout(ev, 40);
    tx.commit();
    QVERIFY(ev.isEmpty(Rows::EventsRows - 1, Rows::rrGamesField(8)));
    QCOMPARE(ev.toInt(Rows::EventsRows - 2, EV::RrPlayerNumber), 0);
    // Event numbers run from 1 to 40, and a number on either side is refused rather than turned
    // into a row outside the blocks.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, clearKnockout(ev, 41));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, clearRoundRobin(ev, 0));
}

// Runs the tests under a QCoreApplication, without a GUI. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDrawRecords)
#include "tst_drawrecords.moc"
