/*
 * Follows a match from the choice of its event to the text that describes it. EventChoice::fill
 * writes the chosen events into records of the schedule table from 620 on, and SelectionList::fill
 * reads the event back from there by entry number, then lists the matches still to place, one
 * column for each round or sheet. The list is written to the same table, so the order of these
 * calls matters, and several tests check the stored records beside the returned value.
 * MatchDetails::text stands apart: it needs only the event settings, a player index, a match code
 * and the players' text.
 */
#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/schedule/EventChoice.h"
#include "tournament/schedule/MatchDetails.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;

namespace {

// The shown places of one column of the list, "row:text" for each match.
QStringList column(const SelectionList::Shown& shown, int c) {
    QStringList out;
    // Rows count from 1 and columns from 0. The row number is kept in the text so that a gap left
    // by a missing match can be seen.
    for (int r = 1; r <= SelectionList::Rows; ++r) {
        const QString s = shown.entries[static_cast<size_t>(r)][static_cast<size_t>(c)].shown();
        if (!s.isEmpty())
            out << QStringLiteral("%1:%2").arg(r).arg(s);
    }
    return out;
}

// The choice of entry k after the event choice was built for these events.
SelectionList::Shown listFor(TournamentFixture& fx, const std::vector<int>& chosen, int entry) {
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    for (int e : chosen) {
        selected[static_cast<size_t>(e - 1)] = true;
        table[static_cast<size_t>(e - 1)][SchedulingList::EventColumn] = e;
    }
    Session& s = fx.session;
    // This must come first: SelectionList::fill is given only an entry number and finds the event
    // in the records written here. Entry 0 is "None", entry 1 the first chosen event.
    EventChoice::fill(s.schedule(), fx.eventCount, selected, table);
    return SelectionList::fill(s.schedule(), s.entryFees(), s.events(), entry);
}

} // namespace

// The event choice for placing matches by hand, the list of an event's
// matches still to place, and the details text of a scheduled match.
class TestSelectionList : public QObject {
    Q_OBJECT
private slots:
    void eventChoice();
    void knockoutDraws_data();
    void knockoutDraws();
    void drawTypeAsTheDrawsReadIt_data();
    void drawTypeAsTheDrawsReadIt();
    void placedPlayedAndWon();
    void roundRobinSheet();
    void noneAndTaking();
    void details_data();
    void details();
};

void TestSelectionList::eventChoice() {
    TournamentFixture fx;
    defineEvents(fx, {{2, "Two", 0, 1}, {5, "Five", 0, 1}, {17, "Seventeen", 0, 0}});
    std::array<bool, 61> selected{};
    SchedulingList::EventTable table{};
    for (int e : {2, 5, 17, 9}) {
        // Event 9 has a row in the table but no flag, so its absence from the entries shows that
        // the flag decides.
        selected[static_cast<size_t>(e - 1)] = e != 9;
        table[static_cast<size_t>(e - 1)][SchedulingList::EventColumn] = e;
    }
    Table& sch = fx.session.schedule();
    // A choice is stored beforehand so that the index of 0 checked below proves that filling
    // resets it.
    EventChoice::storeChoice(sch, 3);
    const QStringList entries = EventChoice::fill(sch, fx.eventCount, selected, table);
    QCOMPARE(entries, (QStringList{"None", "Event No.  02", "Event No.  05", "Event No.  17"}));
    QCOMPARE(sch.text(620, SC::ChoiceText), QStringLiteral("None"));
    // Entry k lies in record 620 + k, by its place and not by its event number: event 17 is the
    // third entry and stands in 623, while 620 + 17 stays "0".
    QCOMPARE(sch.text(623, SC::ChoiceText), QStringLiteral("Event No.  17"));
    QCOMPARE(sch.text(624, SC::ChoiceText), QStringLiteral("0"));
    QCOMPARE(sch.text(620 + 17, SC::ChoiceText), QStringLiteral("0"));
    QCOMPARE(sch.toInt(620, SC::ChoiceIndex), 0);
    // An event no longer chosen goes; the others close up.
    selected[4] = false;
    QCOMPARE(EventChoice::fill(sch, fx.eventCount, selected, table),
             (QStringList{"None", "Event No.  02", "Event No.  17"}));
    QCOMPARE(sch.text(622, SC::ChoiceText), QStringLiteral("Event No.  17"));
}

void TestSelectionList::knockoutDraws_data() {
    QTest::addColumn<int>("first"); // the draw's first round
    QTest::addColumn<QStringList>("firstColumn");
    QTest::addColumn<int>("later"); // the matches of every later column
    // Round 6 is the final, so a draw starting in round r has 2 to the power of 6 - r matches in
    // its first column. Starting in round 3 gives 8, then 4 + 2 + 1 = 7 later ones.
    QTest::newRow("draw of 2") << 6 << QStringList{"1:M01"} << 0;
    QTest::newRow("draw of 16") << 3 << QStringList{"1:M01", "2:M02", "3:M03", "4:M04",
                                                    "5:M05", "6:M06", "7:M07", "8:M08"}
                                << 7;
    QStringList all;
    for (int m = 1; m <= 32; ++m)
        all << QStringLiteral("%1:M%2").arg(m).arg(m, 2, 10, QLatin1Char('0'));
    QTest::newRow("draw of 64") << 1 << all << 31;
}

void TestSelectionList::knockoutDraws() {
    QFETCH(int, first);
    QFETCH(QStringList, firstColumn);
    QFETCH(int, later);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens Open", 0, 1}});
    ScheduleFixtures::koDraw(fx.session, 5, first);
    const SelectionList::Shown shown = listFor(fx, {5}, 1);
    QVERIFY(!shown.none);
    QCOMPARE(shown.caption, QStringLiteral("Event No.  05  Knock Out\r\nMens Open"));
    QCOMPARE(shown.titles[0], QStringLiteral("R1"));
    QCOMPARE(shown.titles[5], QStringLiteral("R6"));
    QCOMPARE(shown.titles[6], QString());
    // Column c holds round c + 1, so the columns before the draw's first round must stay empty.
    for (int c = 0; c < first - 1; ++c)
        QVERIFY(column(shown, c).isEmpty());
    QCOMPARE(column(shown, first - 1), firstColumn);
    int others = 0;
    for (int c = first; c < 6; ++c)
        others += static_cast<int>(column(shown, c).size());
    QCOMPARE(others, later);
    // Later rounds wait for both sides.
    if (first < 6)
        QCOMPARE(shown.entries[1][static_cast<size_t>(first)].players,
                 std::optional<MatchCodes::Players>(MatchCodes::Players{}));
    // The records hold what is shown.
    QCOMPARE(fx.session.schedule().text(621, first - 1),
             MatchCodes::text(MatchCodes::knockout(5, first, 1)));
}

// An event the draws take as a knock-out (any draw type but 0, an empty one
// too) is listed by rounds under "Knock Out"; 0 lists its sheets.
void TestSelectionList::drawTypeAsTheDrawsReadIt_data() {
    drawTypeRows();
}

void TestSelectionList::drawTypeAsTheDrawsReadIt() {
    QFETCH(QVariant, drawType);
    QFETCH(bool, knockout);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens Open", 0, 1}});
    ScheduleFixtures::koDraw(fx.session, 5, 4);
    // Only the setting changes; the stored knock-out draw stays. Read as a round robin, the event
    // shows no matches in column 3, where the four matches of round 4 would stand.
    fx.session.entryFees().set(Rows::eventRow(5), EF::EventKoRr, drawType);
    const SelectionList::Shown shown = listFor(fx, {5}, 1);
    QCOMPARE(shown.caption, knockout ? QStringLiteral("Event No.  05  Knock Out\r\nMens Open")
                                     : QStringLiteral("Event No.  05  Round Robin\r\nMens Open"));
    QCOMPARE(shown.titles[0], knockout ? QStringLiteral("R1") : QStringLiteral("Sh1"));
    QCOMPARE(column(shown, 3),
             knockout ? (QStringList{"1:M01", "2:M02", "3:M03", "4:M04"}) : QStringList{});
}

void TestSelectionList::placedPlayedAndWon() {
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens Open", 0, 1}});
    // A draw of 16 with match 1 won; match 3 placed by hand (marked played);
    // match 4 only in the automatic schedule.
    ScheduleFixtures::koDraw(fx.session, 5, 3, {{3, 1}});
    Table& sch = fx.session.schedule();
    sch.set(Rows::schManualRow(7), 12, QStringLiteral("E05-R3-M03 p"));
    sch.set(Rows::schAutoRow(2), 1, QStringLiteral("E05-R3-M04"));
    const SelectionList::Shown shown = listFor(fx, {5}, 1);
    // Matches keep the row of their number, so 1 and 3 leave gaps. Match 4 stays because a place
    // in the automatic grid alone does not take a match off the list.
    QCOMPARE(column(shown, 2), (QStringList{"2:M02", "4:M04", "5:M05", "6:M06", "7:M07", "8:M08"}));
    // The winner of match 1 stands in round 4 match 1.
    QCOMPARE(shown.entries[1][3].players->one.player, 501);
}

void TestSelectionList::roundRobinSheet() {
    TournamentFixture fx;
    defineEvents(fx, {{7, "Womens RR", 1, 0}});
    ScheduleFixtures::rrSheet(fx.session, 7, 2, 4, {{1, 3}});
    fx.session.schedule().set(Rows::schManualRow(3), 1, QStringLiteral("E07-S2-2v3"));
    const SelectionList::Shown shown = listFor(fx, {7}, 1);
    QCOMPARE(shown.titles[0], QStringLiteral("Sh1"));
    QCOMPARE(shown.caption, QStringLiteral("Event No.  07  Round Robin\r\nWomens RR"));
    // 1v2, 3v4, 1v3, 4v2, 1v4, 2v3: 1v3 played, 2v3 placed.
    QCOMPARE(column(shown, 1), (QStringList{"1:1v2", "2:3v4", "4:4v2", "5:1v4"}));
    QVERIFY(column(shown, 0).isEmpty());
    // Row 2 is 3v4, the third and fourth entries of sheet 2 in event 7, hence 723 and 724; 000
    // stands for no partner.
    QCOMPARE(MatchCodes::playersText(*shown.entries[2][1].players),
             QStringLiteral("723 000 v 724 000"));
}

void TestSelectionList::noneAndTaking() {
    TournamentFixture fx;
    defineEvents(fx, {{5, "Mens Open", 0, 1}});
    ScheduleFixtures::koDraw(fx.session, 5, 5);
    listFor(fx, {5}, 1);
    Table& sch = fx.session.schedule();
    // Choosing "None" must leave the records of the last list as they were, so one is kept for
    // comparison.
    const auto before = sch.rowValues(622);
    const SelectionList::Shown none = listFor(fx, {5}, 0);
    QVERIFY(none.none);
    QCOMPARE(none.caption, QStringLiteral("None"));
    QCOMPARE(sch.rowValues(622), before);
    // Row 2, column 4 is the second match of round 5, in record 622. Taking it clears field 4 and
    // also field 12, eight further on.
    SelectionList::take(sch, 2, 4);
    QCOMPARE(sch.text(622, 4), QString());
    QCOMPARE(sch.text(622, 12), QString());
    // A cleared choice list ("0" everywhere) names no event.
    for (int f : {SC::ChoiceText, SC::ChoiceExtra})
        sch.set(620, f, 0);
    QVERIFY(SelectionList::fill(sch, fx.session.entryFees(), fx.session.events(), 0).none);
}

void TestSelectionList::details_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("Event No 05  Open\r\n\r\n");
    QTest::newRow("singles") << 0 << "012 000 v 1000 000"
                             << head + "Ann  Smith (No. 12)\r\nVerses\r\nT  Thousand";
    // The two sides word an undecided player differently, "To be played" and "To be Played", and
    // the comparison is exact.
    QTest::newRow("singles undecided")
        << 1 << "000 000 v 000 000" << head + "To be played\r\nVerses\r\nTo be Played";
    // Number 99 belongs to nobody, so the partner's place after the last "&" stays blank; 000 in a
    // mixed event reads "Partner required" instead.
    QTest::newRow("doubles") << 2 << "012 013 v 1000 099"
                             << head +
                                    "Ann  Smith (No. 12)  &  Ann  Smith (No. 13)\r\nVerses\r\nT  "
                                    "Thousand  &  ";
    QTest::newRow("mixed, a partner missing")
        << 4 << "012 000 v 000 000"
        << head + "Ann  Smith (No. 12)  &  Partner required\r\nVerses\r\nPartner required  &  "
                  "Partner required";
}

void TestSelectionList::details() {
    QFETCH(int, type);
    QFETCH(QString, players);
    QFETCH(QString, text);
    TournamentFixture fx;
    defineEvents(fx, {{5, "Open", type, 1}});
    // Two namesakes, told apart by their numbers beside their names; 99 is
    // no player.
    addPlayers(fx.session, {entrant(12, "Smith", "Ann", "A", 1, "Open", {5}),
                            entrant(13, "Smith", "Ann", "A", 1, "Open", {5}),
                            entrant(1000, "Thousand", "", "T", 0, "Open", {5})});
    const PlayerIndex index(fx.session.players());
    // The code carries the " p" mark of a played match, which must not disturb the event number in
    // the heading.
    QCOMPARE(MatchDetails::text(fx.session.entryFees(), index, "E05-R3-M01 p", players), text);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSelectionList)
#include "tst_selectionlist.moc"
