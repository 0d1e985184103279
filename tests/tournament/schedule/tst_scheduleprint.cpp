/*
 * Fills the automatic schedule of a small tournament with time slots and matches, then checks what
 * the printing code makes of it: restored options, court grids, player lists sorted on player or
 * on time, composed pages and the event statistics page. Most schedule tests call addSlots for the
 * times, put for the matches and request for the printout's settings, then hand the result to
 * gridTables, SchedulePlayerList::table or compose. Qt Test runs init and cleanup around each data
 * row, so the shared fixture starts afresh each time. Writes to the session are wrapped in action.
 * In the tables rows and columns count from 1 and row 1 is the heading, so time slot s stands in
 * row s + 1.
 */
#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/EventStatisticsPage.h"
#include "tournament/schedule/MatchCodes.h"
#include "tournament/schedule/SchedulePlayerList.h"
#include "tournament/schedule/SchedulePrint.h"
#include "tournament/schedule/SchedulePrintOptions.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>
#include <map>

using namespace TestSupport;
using SchedulePrint::Request;
namespace Opt = SchedulePrintOptions;

// Lets a Kind travel in a QVariant, which addColumn<SchedulePrint::Kind> and QFETCH need. It has
// to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(SchedulePrint::Kind)

// The schedule printouts and the event statistics page, read on their page
// tables and documents: which text stands in which cell, on which page.
class TestSchedulePrint : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests, apart from a few reserved names: init and cleanup
    // run around each test row, and a slot ending in _data supplies the rows of the slot named
    // before the suffix. The helpers therefore sit under plain private, where they are not run as
    // tests.
    void init();
    void cleanup();

    void optionsRestoredOnAnEmptyTable_data();
    void optionsRestoredOnAnEmptyTable();
    void optionsRestoredAsStored_data();
    void optionsRestoredAsStored();
    void borderAndDuplexMappings_data();
    void borderAndDuplexMappings();
    void headingAndNotes_data();
    void headingAndNotes();
    void pageOfEachKind();
    void courtsInTablesOfTwelve_data();
    void courtsInTablesOfTwelve();
    void tablesPairedOnAPageBelowTwentyRows_data();
    void tablesPairedOnAPageBelowTwentyRows();
    void cellFilters_data();
    void cellFilters();
    void everyPageNamesItsCourtsAndItsNumber_data();
    void everyPageNamesItsCourtsAndItsNumber();
    void dayTextReplacesTheDay();
    void shadedRows();
    void playersListedOnceWithTheirFinishedMarks();
    void hideRules_data();
    void hideRules();
    void finishedInOneEventOfTwo_data();
    void finishedInOneEventOfTwo();
    void lastColumnTakesTheRestLineByLine();
    void laterRounds_data();
    void laterRounds();
    void laterMatchesInBrackets();
    void onePlayerFoundByNumber();
    void timeSortedColumnsCycle();
    void timeSortedLaterMatchesAndMarks();
    void statisticsPageGroups();
    void statisticsPageTexts();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();

private:
    // Fetched anew on each call, because init replaces the fixture and
    // optionsRestoredOnAnEmptyTable reopens the file. Don't keep the reference across either.
    Table& sch() { return fx_->session.schedule(); }
    // A match in grid row `row` (1 from the first time slot) of the
    // automatic schedule.
    void put(int row, int court, const QString& code, const QString& players);
    // Time slots 1 to `count`, one per hour from 9 AM on day 1.
    void addSlots(int count);
    Request request(SchedulePrint::Kind kind, int count, int courts) const;
    // Owns the tournament of the running test row. It is made in init and released in cleanup, so
    // it is null outside the two.
    std::unique_ptr<TournamentFixture> fx_;
};

namespace {

// Eight hourly slots make a day, starting at minute 540, which is 9 AM. Slot 8 gives day 1 and 540
// + 420 = 960, or 4 PM; slot 9 gives (9 - 1) / 8 = 1 day more and starts at 540 again, so it is 9
// AM on day 2.
QString slotLabel(int slot) {
    return ClockText::slotLabel(1 + (slot - 1) / 8, 540 + 60 * ((slot - 1) % 8));
}

// One player a side, with 0 in the partner's place. A 0 for b leaves the opponent open, as in
// pair(5, 0), where a player has reached a match whose other side is not yet known.
QString pair(int a, int b) {
    return MatchCodes::playersText({{a, 0}, {b, 0}});
}

// The played flag is set on the code afterwards, since knockout takes only the event, round and
// match. In the text it becomes a trailing " p", as in "E05-R5-M02 p".
QString ko(int event, int round, int match, bool played = false) {
    MatchCodes::MatchCode c = MatchCodes::knockout(event, round, match);
    c.played = played;
    return MatchCodes::text(c);
}

// The round-robin counterpart of ko: a and b are places on the sheet, not player numbers. rr(5, 3,
// 1, 2, true) gives "E05-S3-1v2 p", which cellFilters checks literally.
QString rr(int event, int sheet, int a, int b, bool played = false) {
    MatchCodes::MatchCode c = MatchCodes::roundRobin(event, sheet, a, b);
    c.played = played;
    return MatchCodes::text(c);
}

// The texts of a table's row, columns 1 to its last.
QStringList rowOf(const PageTable& t, int row) {
    // Empty cells come out as empty strings, so the list has one entry for each column and can be
    // compared whole.
    QStringList out;
    for (int c = 1; c <= t.columnCount(); ++c)
        out << t.text(row, c);
    return out;
}

} // namespace

// Event 1 is placed on the grid with ko only, events 2 and 5 with rr only, and the last number of
// each definition agrees: 1 for the knock-out, 0 for the round robins. Keep the two in step when a
// test adds matches.
void TestSchedulePrint::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(*fx_, {{1, QStringLiteral("Mens Open"), 0, 1},
                        {2, QStringLiteral("Womens Open"), 1, 0},
                        {5, QStringLiteral("Mixed B"), 4, 0}});
}

void TestSchedulePrint::cleanup() {
    fx_.reset();
}

// Writes the match code and its players in one action but not the time, which addSlots provides. A
// second call for the same row and court replaces the first. QVERIFY returns only from this
// helper: a failed write marks the test as failed, yet the caller runs on.
void TestSchedulePrint::put(int row, int court, const QString& code, const QString& players) {
    QVERIFY(action(fx_->session, [&] {
        sch().set(Rows::schAutoRow(row), Rows::schCourtField(court), code);
        sch().set(Rows::schAutoRow(row), Rows::schPlayersField(court), players);
    }));
}

// Starts at row 1 and leaves row 0 alone; the heading texts the tables show are not written here.
// More than eight slots run on into day 2, which the tests with ten slots make use of.
void TestSchedulePrint::addSlots(int count) {
    QVERIFY(action(fx_->session, [&] {
        for (int s = 1; s <= count; ++s)
            sch().set(Rows::schAutoRow(s), SC::DayAndTime, slotLabel(s));
    }));
}

// Takes the number of time slots, not of rows: the heading takes one row more, so 3 slots ask for
// 4 rows. Sort 0 means sorted on player and 1 on time. Options not set here keep their defaults,
// among them ifWin and showPlayed, which finishedInOneEventOfTwo checks to be on.
Request TestSchedulePrint::request(SchedulePrint::Kind kind, int count, int courts) const {
    Request r;
    r.kind = kind;
    r.rows = count + 1;
    r.courts = courts;
    // The two leading spaces belong to the text and show up in the heading, where "for" is
    // followed by four spaces instead of two.
    r.choice = QStringLiteral("  All Matches");
    r.clubName = QStringLiteral("Riverside Tennis Club");
    r.options.sort = 0;
    r.options.border = 0;
    return r;
}

// ---------------------------------------------------------------------------
// The options

void TestSchedulePrint::optionsRestoredOnAnEmptyTable_data() {
    QTest::addColumn<bool>("duplexBox");
    QTest::newRow("duplex box unticked") << false;
    QTest::newRow("duplex box ticked") << true;
}

// On a table with no stored options restore both returns the defaults and writes them into the
// option records, hence the action around it. The checks cover the two sides separately: the
// records first, again after reopening the file, then the returned struct.
void TestSchedulePrint::optionsRestoredOnAnEmptyTable() {
    QFETCH(bool, duplexBox);
    Opt::Options o;
    QVERIFY(action(fx_->session, [&] { o = Opt::restore(sch(), duplexBox); }));
    // Indexed by record: sort, shading, font size, border, day text, duplex, vertical, if win,
    // played, finished, and last the multi mode. Only the duplex entry depends on the argument
    // given to restore.
    const QVariantList expected = {0, 0, 1, 0, QString(), duplexBox ? 1 : 0, -1, 1, 1, 1, 0};
    for (int record = 0; record <= 10; ++record) {
        // Compared as text, so the type a value was stored with doesn't matter. An empty day text
        // and an unset cell both read as an empty string here, so record 4 cannot tell the two
        // apart.
        const QVariant stored = sch().value(Rows::schAutoRow(record), SC::PrintOption);
        QCOMPARE(stored.toString(), expected[record].toString());
    }
    // Kept in the file.
    fx_->reopen();
    QCOMPARE(sch().text(Rows::schAutoRow(Opt::VerticalRecord), SC::PrintOption),
             QStringLiteral("-1"));
    QCOMPARE(sch().text(Rows::schAutoRow(Opt::FontSizeRecord), SC::PrintOption),
             QStringLiteral("1"));
    QCOMPARE(o.sort, 0);
    QVERIFY(!o.shading);
    // The record holds 1 while the options returned by this same call say row 0. Both values are
    // pinned, so changing one to match the other breaks a check.
    QCOMPARE(o.fontSizeRow, 0);
    QCOMPARE(o.border, 0);
    QCOMPARE(o.dayText, QString());
    QCOMPARE(o.duplex, duplexBox);
    // The vertical record holds -1 here, so -1 counts as ticked; the data rows of the next test
    // show that 0 does not.
    QVERIFY(o.vertical);
    QVERIFY(o.ifWin && o.showPlayed && o.hideFinished);
    QVERIFY(!o.multiMode);
}

// One record is stored for each row and only the field it feeds is checked. Numbers outside a
// group of buttons come back as -1, meaning none chosen: sort 4, and border 7 or -1, where the
// border buttons run from 0 to 5. For ifWin the value 2 reads as unticked, so not just any
// non-zero value ticks that box.
void TestSchedulePrint::optionsRestoredAsStored_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("sorted on time") << 0 << QVariant(1) << "sort" << QVariant(1);
    QTest::newRow("sort beyond the buttons") << 0 << QVariant(4) << "sort" << QVariant(-1);
    QTest::newRow("shading") << 1 << QVariant(1) << "shading" << QVariant(true);
    QTest::newRow("size row") << 2 << QVariant(4) << "size" << QVariant(4);
    QTest::newRow("border all rows") << 3 << QVariant(5) << "border" << QVariant(5);
    QTest::newRow("border beyond") << 3 << QVariant(7) << "border" << QVariant(-1);
    QTest::newRow("border negative") << 3 << QVariant(-1) << "border" << QVariant(-1);
    QTest::newRow("day text") << 4 << QVariant("Saturday") << "day" << QVariant("Saturday");
    QTest::newRow("duplex") << 5 << QVariant(1) << "duplex" << QVariant(true);
    QTest::newRow("horizontal") << 6 << QVariant(0) << "vertical" << QVariant(false);
    QTest::newRow("if win 2 unticks") << 7 << QVariant(2) << "ifWin" << QVariant(false);
    QTest::newRow("played 0") << 8 << QVariant(0) << "played" << QVariant(false);
    QTest::newRow("finished as text") << 9 << QVariant("1") << "finished" << QVariant(true);
}

void TestSchedulePrint::optionsRestoredAsStored() {
    QFETCH(int, record);
    QFETCH(QVariant, stored);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    Opt::Options o;
    // The value goes in before restore runs, so restore finds this record filled and the others
    // unset. Storing afterwards would only test the defaults.
    QVERIFY(action(fx_->session, [&] {
        Opt::store(sch(), static_cast<Opt::Record>(record), stored);
        o = Opt::restore(sch(), false);
    }));
    // Picks the option by the name in the data row. A name that matches none of the tests falls
    // through to hideFinished, so a misspelt name in a new row would check the wrong option
    // without a word.
    const QVariant got = field == "sort"       ? QVariant(o.sort)
                         : field == "shading"  ? QVariant(o.shading)
                         : field == "size"     ? QVariant(o.fontSizeRow)
                         : field == "border"   ? QVariant(o.border)
                         : field == "day"      ? QVariant(o.dayText)
                         : field == "duplex"   ? QVariant(o.duplex)
                         : field == "vertical" ? QVariant(o.vertical)
                         : field == "ifWin"    ? QVariant(o.ifWin)
                         : field == "played"   ? QVariant(o.showPlayed)
                                               : QVariant(o.hideFinished);
    // Only what is returned is brought into range. After the row with border 7 the option is -1,
    // while the table must still hold 7, as the last check demands.
    QCOMPARE(got, expected);
    // The stored value is kept as it was.
    QCOMPARE(sch().value(Rows::schAutoRow(record), SC::PrintOption).toString(), stored.toString());
}

// The style numbers don't follow the order of the buttons: button 1 gives 9 and button 2 gives 5,
// so the mapping has to be a lookup and not a formula. The last two rows cover -1, which restore
// returns for a value out of range, and 6, one past the last button.
void TestSchedulePrint::borderAndDuplexMappings_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("style");
    QTest::newRow("None") << 0 << 0;
    QTest::newRow("Box Colums") << 1 << 9;
    QTest::newRow("Columns") << 2 << 5;
    QTest::newRow("Top Bottom") << 3 << 3;
    QTest::newRow("All") << 4 << 7;
    QTest::newRow("All Rows") << 5 << 8;
    QTest::newRow("none chosen") << -1 << -1;
    QTest::newRow("beyond") << 6 << -1;
}

void TestSchedulePrint::borderAndDuplexMappings() {
    QFETCH(int, button);
    QFETCH(int, style);
    QCOMPARE(Opt::borderStyle(button), style);
    // The duplex modes: one-sided whatever the side when unticked.
    QCOMPARE(Opt::duplexMode(false, true), PageDocument::Duplex::OneSided);
    QCOMPARE(Opt::duplexMode(false, false), PageDocument::Duplex::OneSided);
    QCOMPARE(Opt::duplexMode(true, true), PageDocument::Duplex::LongSide);
    QCOMPARE(Opt::duplexMode(true, false), PageDocument::Duplex::ShortSide);
    // Pins the numeric values as well as the names, so reordering the enumeration would show up
    // here.
    QCOMPARE(static_cast<int>(Opt::duplexMode(true, false)), 3);
    QCOMPARE(static_cast<int>(Opt::duplexMode(true, true)), 2);
}

// ---------------------------------------------------------------------------
// Page, heading and notes

void TestSchedulePrint::headingAndNotes_data() {
    // The totals appear for all matches and all players, the event name for one event and one
    // sheet, and neither for one player. The sort matters to the player printouts alone: the one
    // sheet row has sort 1 and still gets the notes on the match codes. Headings and notes are
    // compared character by character, so spacing and spelling must agree with the printing code.
    QTest::addColumn<SchedulePrint::Kind>("kind");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("notes");
    const QStringList codes = {
        "The E02 is the event number, R3 is the round number from the left in a knock out, S2 is "
        "the sheet number in a round robin,",
        "M2 is the match number from the top in a knock out, 1v2 is player's 1 verses player's 2 "
        "in a round robin."};
    const QString tail = "    Total Matches  RR = 12  KO = 7  Total = 19";
    QTest::newRow("all matches") << SchedulePrint::AllMatches << 0 << "  All Matches"
                                 << "Match Schedule for    All Matches" + tail +
                                        "   The p = match played if displayed"
                                 << codes;
    QTest::newRow("all players on time")
        << SchedulePrint::AllPlayers << 1 << "  All Players"
        << "Match Schedule for    All Players  Sorted on Time" + tail
        << QStringList{"The Day 1 etc. can be replaced with Saturday etc.",
                       "Players in brackets are the next matches if the player wins previous "
                       "matches in knock out events"};
    QTest::newRow("all players on player")
        << SchedulePrint::AllPlayers << 0 << "  All Players"
        << "Match Schedule for    All Players  Sorted on Player" + tail
        << QStringList{"The time is displayed as day (01- 02- etc.) then time and AM and PM. The "
                       "\"p\" is for the match has been played",
                       "Times in brackets are the next matches if the player wins previous "
                       "matches in knock out events"};
    QTest::newRow("one event")
        << SchedulePrint::OneEvent << 0 << "  Event No.  05"
        << "Match Schedule for    Event No.  05  Mixed B    The p = match played if displayed"
        << codes;
    QTest::newRow("one sheet")
        << SchedulePrint::OneSheet << 1 << "Event No.  05  Sheet 3"
        << "Match Schedule for  Event No.  05  Sheet 3  Mixed B    The p = match played if "
           "displayed"
        << codes;
    QTest::newRow("one player on time")
        << SchedulePrint::OnePlayer << 1 << "Ann  Smith"
        << "Match Schedule for  Ann  Smith  Sorted on Time"
        << QStringList{"The Day 1 etc. can be replaced wit Saturdat etc.",
                       "Player in brackets are the next matches if the player wins previous "
                       "matches in knock out events"};
    QTest::newRow("one player on player")
        << SchedulePrint::OnePlayer << 0 << "Ann  Smith"
        << "Match Schedule for  Ann  Smith  Sorted on Player"
        << QStringList{"The time is displayed as day (01- 02- etc.) then time and AM and PM.",
                       "Times in brackets are the next matches if the player wins previous "
                       "matches in knock out events"};
}

void TestSchedulePrint::headingAndNotes() {
    QFETCH(SchedulePrint::Kind, kind);
    QFETCH(int, sort);
    QFETCH(QString, choice);
    QFETCH(QString, heading);
    QFETCH(QStringList, notes);
    // No slots are added, because heading and notes depend on the request alone. The totals and
    // the event name are set for all kinds, which also proves that a heading leaves out those it
    // has no place for.
    Request r = request(kind, 2, 3);
    r.options.sort = sort;
    r.choice = choice;
    r.totalRoundRobin = QStringLiteral("12");
    r.totalKnockout = QStringLiteral("7");
    r.total = QStringLiteral("19");
    r.eventName = QStringLiteral("Mixed B");
    QCOMPARE(SchedulePrint::heading(r), heading);
    QCOMPARE(SchedulePrint::notes(r), notes);
    // Printed in 8 point bold under the club's line.
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
    // Looked up by the full heading, so this also shows that compose prints the text that heading
    // returns. The pointer is null when the text is on no page, hence the check before it is used.
    const PageText* line = doc.find(heading);
    QVERIFY(line);
    QCOMPARE(line->font.points, 8.0);
    QVERIFY(line->font.bold);
    for (const QString& note : notes) {
        const PageText* n = doc.find(note);
        QVERIFY2(n, qPrintable(note));
        QVERIFY(n->cm.top() > line->cm.top());
        QVERIFY(n->font.bold);
    }
    QVERIFY(doc.find(QStringLiteral("Riverside Tennis Club"))->cm.top() < line->cm.top());
}

// Grid kinds print in landscape and the two player kinds in portrait. With duplex ticked and
// vertical off the mode has to be ShortSide for all five kinds, whichever way the paper lies.
void TestSchedulePrint::pageOfEachKind() {
    addSlots(2);
    for (SchedulePrint::Kind kind :
         {SchedulePrint::AllMatches, SchedulePrint::AllPlayers, SchedulePrint::OneEvent,
          SchedulePrint::OneSheet, SchedulePrint::OnePlayer}) {
        Request r = request(kind, 2, 3);
        r.options.duplex = true;
        r.options.vertical = false;
        const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
        const bool grid = kind == SchedulePrint::AllMatches || kind == SchedulePrint::OneEvent ||
                          kind == SchedulePrint::OneSheet;
        QCOMPARE(doc.landscape(), grid);
        QCOMPARE(doc.duplex, PageDocument::Duplex::ShortSide);
        // The club's line in 12 point bold from the top margin, inside the
        // side margins of 0.5 cm.
        const PageText* club = doc.find(QStringLiteral("Riverside Tennis Club"));
        QVERIFY(club);
        QCOMPARE(club->font.points, 12.0);
        QCOMPARE(club->cm.top(), 1.0);
        QCOMPARE(club->cm.left(), 0.5);
        // The club's line spans the paper less the 0.5 cm margin on either side.
        QCOMPARE(club->cm.width(), doc.paperCm.width() - 1.0);
    }
    // The logo's second copy at W − L − 100 twips.
    const QString logo = fx_->folder() + QStringLiteral("/logo.png");
    // The image goes into the fixture's folder and has to be saved before compose is called with
    // its path.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(logo));
    Request r = request(SchedulePrint::AllPlayers, 2, 3);
    r.logoPath = logo;
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
    const auto& pictures = doc.page(0).pictures;
    QCOMPARE(int(pictures.size()), 2);
    QCOMPARE(pictures[0].cm.left(), 0.5);
    QCOMPARE(pictures[0].cm.top(), 1.0);
    // With W = 20.0 and L = 0.5 cm, and 1440 twips to the inch, 100 twips are about 0.176 cm, so
    // the second copy starts at about 19.324 cm. The conversion is not exact in floating point,
    // hence the tolerance instead of an equality.
    QVERIFY(qAbs(pictures[1].cm.left() - (20.0 - 0.5 - 100 / 1440.0 * 2.54)) < 1e-9);
    QCOMPARE(pictures[1].cm.top(), 1.0);
}

// ---------------------------------------------------------------------------
// Time grids

void TestSchedulePrint::courtsInTablesOfTwelve_data() {
    // Each table has the time column and up to twelve courts. 30 courts split into 12, 12 and 6,
    // giving 13, 13 and 7 columns; 100 courts fill eight tables and leave 4 for a ninth with 5
    // columns. No courts at all still give one table, with the time column alone.
    QTest::addColumn<int>("courts");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("twelve") << 12 << QList<int>{13};
    QTest::newRow("thirteen") << 13 << QList<int>{13, 2};
    QTest::newRow("twenty-three") << 23 << QList<int>{13, 12};
    QTest::newRow("thirty") << 30 << QList<int>{13, 13, 7};
    QTest::newRow("a hundred") << 100 << QList<int>{13, 13, 13, 13, 13, 13, 13, 13, 5};
    QTest::newRow("none") << 0 << QList<int>{1};
}

void TestSchedulePrint::courtsInTablesOfTwelve() {
    QFETCH(int, courts);
    QFETCH(QList<int>, columns);
    addSlots(3);
    // The match goes on the last court, which is the one that gets lost if the split into tables
    // is off by one. Without courts there is no field to write to.
    if (courts > 0)
        put(2, courts, ko(1, 4, 1), pair(11, 12));
    const std::vector<PageTable> tables =
        SchedulePrint::gridTables(sch(), request(SchedulePrint::AllMatches, 3, courts));
    // Checked before the loop, which indexes columns by table and would run past its end if there
    // were more tables than expected.
    QCOMPARE(int(tables.size()), columns.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        const PageTable& table = tables[t];
        QCOMPARE(table.columnCount(), columns[int(t)]);
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.columns()[0].widthCm, 3.5);
        QCOMPARE(table.columns()[0].align, Qt::AlignLeft);
        // Column 1 is the time, so the courts start at column 2. In the second table t is 1, and
        // its column 2 is court 12 + 2 - 1 = 13. The column list counts from 0, hence c - 1 there.
        for (int c = 2; c <= table.columnCount(); ++c) {
            QCOMPARE(table.columns()[size_t(c - 1)].widthCm, 2.0);
            QCOMPARE(table.columns()[size_t(c - 1)].align, Qt::AlignHCenter);
            // The heading record fills the first row: court 12 t + c - 1.
            QCOMPARE(table.text(1, c), QStringLiteral("Event/Match %1").arg(12 * int(t) + c - 1));
        }
        QCOMPARE(table.text(1, 1), QStringLiteral("Day & Time"));
        // Row 3 is slot 2, since the heading takes row 1.
        QCOMPARE(table.text(3, 1), slotLabel(2));
        QCOMPARE(table.rowHeight(3), 0.4);
    }
    // The match of the last court in the last table's last column.
    if (courts > 0)
        QCOMPARE(tables.back().text(3, tables.back().columnCount()), ko(1, 4, 1));
}

void TestSchedulePrint::tablesPairedOnAPageBelowTwentyRows_data() {
    // The limit counts rows with the heading: 18 slots make 19 rows and are still paired, 19 slots
    // make 20 and get a page for each table. Entry t of the list is the page on which table t
    // starts, counted from 0.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("10 slots") << 10 << QList<int>{0, 0, 1};
    QTest::newRow("18 slots, 19 rows") << 18 << QList<int>{0, 0, 1};
    QTest::newRow("19 slots, 20 rows") << 19 << QList<int>{0, 1, 2};
    QTest::newRow("25 slots") << 25 << QList<int>{0, 1, 2};
}

void TestSchedulePrint::tablesPairedOnAPageBelowTwentyRows() {
    QFETCH(int, count);
    QFETCH(QList<int>, pages);
    addSlots(count);
    // 30 courts give three tables, so a paired printout has two on the first page and the third
    // alone on the next.
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(),
                                                    request(SchedulePrint::AllMatches, count, 30));
    // The last table's page is also the last of the document, so this fails as well if a table
    // runs over onto a further page.
    QCOMPARE(doc.pageCount(), pages.back() + 1);
    for (int t = 0; t < 3; ++t) {
        int page = -1;
        // The first court of table t is 12 t + 1, so courts 1, 13 and 25 are looked for, and find
        // also reports the page. The expected left edge adds up the margin of 0.5, the time column
        // of 3.5 and 0.1 before the text.
        const PageText* first = doc.find(QStringLiteral("Event/Match %1").arg(12 * t + 1), &page);
        QVERIFY(first);
        QCOMPARE(page, pages[t]);
        // The time column at the left margin.
        QCOMPARE(first->cm.left(), 0.5 + 3.5 + 0.1);
    }
    if (pages[1] == 0) {
        // Two empty 7 point lines between the paired tables.
        const PageText* lastOfFirst = nullptr;
        // Both tables of the pair carry the label of the last slot. The topmost of the two belongs
        // to the first table, which is the one the gap is measured from.
        for (const PageText& t : doc.page(0).texts)
            if (t.text == slotLabel(count) && (!lastOfFirst || t.cm.top() < lastOfFirst->cm.top()))
                lastOfFirst = &t;
        QVERIFY(lastOfFirst);
        const PageText* second = doc.find(QStringLiteral("Event/Match 13"));
        // The gap runs from the bottom of the first table's last row to the top of the second
        // table's heading row. It is a difference of sums, so it is compared with a tolerance.
        QVERIFY(qAbs(second->cm.top() - lastOfFirst->cm.bottom() -
                     2 * PageFlow::lineHeight(ReportPage::font(7))) < 1e-9);
    }
}

void TestSchedulePrint::cellFilters_data() {
    QTest::addColumn<SchedulePrint::Kind>("kind");
    QTest::addColumn<bool>("showPlayed");
    QTest::addColumn<QStringList>("shown");
    // Slot 1: E05 sheet 3 (played), E05 sheet 2, E01 round 3, E02 sheet 3.
    const QStringList all = {rr(5, 3, 1, 2, true), rr(5, 2, 1, 2), ko(1, 3, 1), rr(2, 3, 1, 2)};
    // The expected lists follow the courts 1 to 4. A match that is filtered out leaves an empty
    // cell and the others keep their columns; it does not become the three blanks that the player
    // tables use.
    QTest::newRow("all, played shown") << SchedulePrint::AllMatches << true << all;
    QTest::newRow("all, played hidden")
        << SchedulePrint::AllMatches << false << QStringList{QString(), all[1], all[2], all[3]};
    QTest::newRow("event 5") << SchedulePrint::OneEvent << true
                             << QStringList{all[0], all[1], QString(), QString()};
    QTest::newRow("event 5, played hidden")
        << SchedulePrint::OneEvent << false << QStringList{QString(), all[1], QString(), QString()};
    // The sheet filter must look at the event too: court 4 also holds a sheet 3, but of event 2,
    // and has to stay empty.
    QTest::newRow("sheet 3 of event 5")
        << SchedulePrint::OneSheet << true << QStringList{all[0], QString(), QString(), QString()};
}

void TestSchedulePrint::cellFilters() {
    QFETCH(SchedulePrint::Kind, kind);
    QFETCH(bool, showPlayed);
    QFETCH(QStringList, shown);
    addSlots(1);
    put(1, 1, rr(5, 3, 1, 2, true), pair(531, 532));
    put(1, 2, rr(5, 2, 1, 2), pair(521, 522));
    put(1, 3, ko(1, 3, 1), pair(101, 102));
    put(1, 4, rr(2, 3, 1, 2), pair(231, 232));
    // Event and sheet are set for all kinds, including the printout of all matches, which must
    // ignore them.
    Request r = request(kind, 1, 4);
    r.event = 5;
    r.sheet = 3;
    r.options.showPlayed = showPlayed;
    const std::vector<PageTable> tables = SchedulePrint::gridTables(sch(), r);
    QCOMPARE(int(tables.size()), 1);
    QCOMPARE(rowOf(tables[0], 2), QStringList{slotLabel(1)} + shown);
    // The heading's court cells belong to no event.
    const bool all = kind == SchedulePrint::AllMatches;
    // The heading row passes through the same filter as the matches. Limited to an event or a
    // sheet, its court cells are empty, while the time column keeps its caption.
    QCOMPARE(tables[0].text(1, 2), all ? QStringLiteral("Event/Match 1") : QString());
    QCOMPARE(tables[0].text(1, 1), QStringLiteral("Day & Time"));
    // A played code keeps its mark.
    if (showPlayed && !shown[0].isEmpty())
        QCOMPARE(tables[0].text(2, 2), QStringLiteral("E05-S3-1v2 p"));
}

void TestSchedulePrint::everyPageNamesItsCourtsAndItsNumber_data() {
    QTest::addColumn<SchedulePrint::Kind>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("courts");
    // The cases cover tables that run over several pages, three short tables of which two share a
    // page, a single table filtered to one event, and a player list.
    QTest::newRow("all matches, 30 courts, 100 slots") << SchedulePrint::AllMatches << 100 << 30;
    QTest::newRow("all matches, 30 courts, 10 slots") << SchedulePrint::AllMatches << 10 << 30;
    QTest::newRow("one event, 8 courts, 120 slots") << SchedulePrint::OneEvent << 120 << 8;
    QTest::newRow("all players, 3 courts, 150 slots") << SchedulePrint::AllPlayers << 150 << 3;
}

// A time grid that runs over pages has its heading row at the top of each
// of them, over the courts' columns of that page; every page of a schedule
// printout carries its number in the bottom margin.
void TestSchedulePrint::everyPageNamesItsCourtsAndItsNumber() {
    QFETCH(SchedulePrint::Kind, kind);
    QFETCH(int, count);
    QFETCH(int, courts);
    addSlots(count);
    // Court c holds a match of event 1 in every slot, its number the court's.
    QVERIFY(action(fx_->session, [&] {
        // The match number equals the court number, so the code of a printed match is enough to
        // tell which court heading must stand above it.
        for (int s = 1; s <= count; ++s)
            for (int c = 1; c <= courts; ++c) {
                sch().set(Rows::schAutoRow(s), Rows::schCourtField(c), ko(1, 1, c));
                sch().set(Rows::schAutoRow(s), Rows::schPlayersField(c), pair(100 + c, 200 + c));
            }
    }));
    Request r = request(kind, count, courts);
    // Matters for the one event printout only, where it lets all the matches through, since they
    // belong to event 1.
    r.event = 1;
    // The players sorted on time: a row a time slot.
    r.options.sort = kind == SchedulePrint::AllPlayers ? 1 : 0;
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
    // A printout of one page would prove nothing about headings repeated on later pages.
    QVERIFY(doc.pageCount() >= 2);
    const qreal paperHeight = doc.paperCm.height();
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Its number, below the last line of the page and inside the paper.
        const QString number = QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount());
        int numbers = 0;
        // The number lies in the bottom margin, between 1.0 and 0.3 cm from the paper's edge,
        // centred on the paper. All other texts must end above that strip; the tiny allowance
        // there is for rounding.
        for (const PageText& t : doc.page(p).texts) {
            if (t.text == number) {
                ++numbers;
                QVERIFY(t.cm.top() >= paperHeight - 1.0);
                QVERIFY(t.cm.bottom() <= paperHeight - 0.3);
                QCOMPARE(t.cm.center().x(), doc.paperCm.width() / 2);
            } else {
                QVERIFY2(t.cm.bottom() <= paperHeight - 1.0 + 1e-9, qPrintable(t.text));
            }
        }
        QCOMPARE(numbers, 1);
        if (kind == SchedulePrint::AllPlayers)
            continue;
        // Each table part on the page opens with the heading row: the time
        // column's "Day & Time" above its slots, and over each match the
        // heading of its own court, in its column.
        std::vector<qreal> headingTops;
        // Both coordinates are looked up for an exact match further down. That works as long as a
        // heading and the matches under it get the same left edge to the last bit, and it fails if
        // the two columns are laid out differently.
        std::map<std::pair<qreal, qreal>, QString> headings; // by top and left
        for (const PageText& t : doc.page(p).texts)
            if (t.text == QStringLiteral("Day & Time"))
                headingTops.push_back(t.cm.top());
        QVERIFY2(!headingTops.empty(), qPrintable(QStringLiteral("page %1").arg(p + 1)));
        for (const PageText& t : doc.page(p).texts)
            if (t.text.startsWith(QStringLiteral("Event/Match "))) {
                // A court heading must share its top with a time column's caption, so that it
                // belongs to a complete heading row and doesn't stand alone.
                QVERIFY(std::find(headingTops.begin(), headingTops.end(), t.cm.top()) !=
                        headingTops.end());
                headings[{t.cm.top(), t.cm.left()}] = t.text;
            }
        int matches = 0;
        for (const PageText& t : doc.page(p).texts) {
            // Parsing picks out the match cells: names, times and headings are no codes and are
            // passed over.
            const auto code = MatchCodes::parse(t.text);
            if (!code)
                continue;
            ++matches;
            // The heading row of its table part: the nearest above it.
            qreal top = -1;
            // A page can hold two paired tables, and so two heading rows. The greatest top that is
            // still above the match is the heading of its own part; any other could name the wrong
            // courts.
            for (qreal h : headingTops)
                if (h < t.cm.top())
                    top = std::max(top, h);
            QVERIFY2(top >= 0, qPrintable(t.text));
            const auto heading = headings.find({top, t.cm.left()});
            // One event's grid leaves the court headings empty (they belong
            // to no event), but keeps the heading row with its time column.
            if (kind == SchedulePrint::OneEvent) {
                QVERIFY(heading == headings.end());
                continue;
            }
            QVERIFY2(heading != headings.end(), qPrintable(t.text));
            QCOMPARE(heading->second, QStringLiteral("Event/Match %1").arg(code->match));
        }
        // Without a match on the page the loop above would have checked nothing and still passed.
        QVERIFY(matches > 0);
    }
}

// Ten slots reach into day 2. Slot 9 stands in row 10 and slot 10 in row 11, so both days are read
// in one table, and the heading must not be touched by the replacement.
void TestSchedulePrint::dayTextReplacesTheDay() {
    addSlots(10);
    Request r = request(SchedulePrint::AllMatches, 10, 2);
    r.options.dayText = QStringLiteral("Saturday");
    const PageTable t = SchedulePrint::gridTables(sch(), r).front();
    QCOMPARE(t.text(1, 1), QStringLiteral("Day & Time"));
    QCOMPARE(t.text(2, 1), QStringLiteral("Saturday  09:00 AM"));
    // Day 2 too reads the same name.
    QCOMPARE(slotLabel(9), QStringLiteral("Day 02 --  09:00 AM"));
    QCOMPARE(t.text(10, 1), QStringLiteral("Saturday  09:00 AM"));
    QCOMPARE(t.text(11, 1), QStringLiteral("Saturday  10:00 AM"));
    // The time-sorted player table likewise.
    r.kind = SchedulePrint::AllPlayers;
    r.options.sort = 1;
    const PageTable players = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(players.text(1, 1), QStringLiteral("Day & Time"));
    QCOMPARE(players.text(10, 1), QStringLiteral("Saturday  09:00 AM"));
    // An empty day text means no replacement, so the row goes back to its own label with day 2 in
    // it.
    r.options.dayText.clear();
    QCOMPARE(SchedulePlayerList::table(sch(), fx_->session.players(), r).text(10, 1), slotLabel(9));
}

void TestSchedulePrint::shadedRows() {
    addSlots(4);
    // Fourteen courts give two tables, of 12 and 2 courts, so the shading is checked beyond the
    // first one too.
    Request r = request(SchedulePrint::AllMatches, 4, 14);
    // Odd rows are grey, counting the heading as row 1: the heading, slot 2 and slot 4. The order
    // of the two values matters, as the page composed after the loop relies on shading being left
    // on.
    for (bool shading : {false, true}) {
        r.options.shading = shading;
        for (const PageTable& t : SchedulePrint::gridTables(sch(), r))
            for (int row = 1; row <= 5; ++row)
                for (int c = 1; c <= t.columnCount(); ++c)
                    QCOMPARE(t.fill(row, c), shading && row % 2 == 1 ? 0xE6E6E6 : -1);
    }
    // On the page: the heading row's and slot 2's boxes grey, slot 1's not.
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
    // Finds the fill of the box behind a time label, by the top of the text and the left margin of
    // 0.5 cm. It gives -1, the value for no fill, when there is no such box as well.
    auto filledAt = [&](const QString& text) {
        const PageText* t = doc.find(text);
        for (const PageBox& b : doc.page(0).boxes)
            if (b.cm.top() == t->cm.top() && b.cm.left() == 0.5)
                return b.fill;
        return qint64(-1);
    };
    QCOMPARE(filledAt(QStringLiteral("Day & Time")), 0xE6E6E6);
    QCOMPARE(filledAt(slotLabel(1)), -1);
    QCOMPARE(filledAt(slotLabel(2)), 0xE6E6E6);
    // The player tables too.
    r.kind = SchedulePrint::AllPlayers;
    for (int sort : {0, 1}) {
        r.options.sort = sort;
        const PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
        // The matches are not needed here: the heading row exists without any players and has to
        // be grey in both sort orders.
        QCOMPARE(t.fill(1, t.columnCount()), 0xE6E6E6);
    }
}

// ---------------------------------------------------------------------------
// Player tables

void TestSchedulePrint::playersListedOnceWithTheirFinishedMarks() {
    addPlayers(fx_->session, {entrant(7, "Brown", "Ann", "A", 1, "Open", {2, 5}, 0, 0),
                              entrant(8, "Adams", "", "J", 0, "Open", {1, 5}),
                              entrant(9, "Clark", "Bo", "B", 0, "Open", {1}),
                              entrant(1000, "Zed", "Al", "A", 0, "Open", {1})});
    // Ann finished event 2, her match on court 2; her earliest match is on
    // court 1, of event 5.
    QVERIFY(action(fx_->session, [&] {
        // The finished fields are numbered by the place of the event in the player's own entry
        // list, not by event number. Ann entered {2, 5}, so field 1 is event 2 and field 2 is
        // event 5.
        Table& p = fx_->session.players();
        p.set(rowOfPlayer(fx_->session, 7), Rows::eventFinishedField(1), 1);
    }));
    addSlots(3);
    put(1, 2, rr(2, 1, 1, 2), pair(7, 30));
    // A doubles match: Ann and player 8 on one side, 31 and 32 on the other. Both partners get
    // this time in their rows, while numbers that were not entered as players get no row.
    put(1, 1, rr(5, 1, 1, 2), MatchCodes::playersText({{7, 8}, {31, 32}}));
    put(2, 1, ko(1, 4, 1), pair(8, 1000));
    put(3, 1, ko(1, 5, 1, true), pair(1000, 0));
    Request r = request(SchedulePrint::AllPlayers, 3, 2);
    // Turns off the times in brackets, so that the rows hold the players' own matches alone.
    r.options.ifWin = false;
    r.options.hideFinished = false;
    PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    // Name order, each once; Clark has no match; a missing given name
    // takes the initial.
    QCOMPARE(t.rowCount(), 4);
    // The name and seven time columns. The four rows are the heading, Adams, Brown and Zed.
    QCOMPARE(t.columnCount(), 8);
    QCOMPARE(rowOf(t, 1), (QStringList{"Players Name", "Match Time", "Match Time", "Match Time",
                                       "Match Time", "Match Time", "Match Time", "Match Time"}));
    QCOMPARE(t.text(2, 1), QStringLiteral("Adams  J"));
    QCOMPARE(t.text(3, 1), QStringLiteral("Brown  Ann"));
    QCOMPARE(t.text(4, 1), QStringLiteral("Zed  Al"));
    // Ann's two matches of slot 1 (courts 1 and 2) both show.
    QCOMPARE(t.text(3, 2), QStringLiteral("01-09:00 AM"));
    QCOMPARE(t.text(3, 3), QStringLiteral("01-09:00 AM"));
    QCOMPARE(t.text(2, 2), QStringLiteral("01-09:00 AM"));
    QCOMPARE(t.text(2, 3), QStringLiteral("01-10:00 AM"));
    // Zed's first entry is the match of slot 2, so the one of slot 3, already played, comes second
    // and carries its mark.
    QCOMPARE(t.text(4, 3), QStringLiteral("01-11:00 AM p"));
    QCOMPARE(t.columns()[0].widthCm, 3.9);
    QCOMPARE(t.columns()[1].widthCm, 2.1);
    // Each match follows the mark of its own event: event 5's (court 1) not
    // finished, event 2's (court 2) finished.
    r.options.hideFinished = true;
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.text(3, 2), QStringLiteral("01-09:00 AM"));
    // A hidden match turns into three blanks and keeps its cell, so the entries after it don't
    // move to the left.
    QCOMPARE(t.text(3, 3), QStringLiteral("   "));
    // Finished in event 5 too: every match of hers blank.
    QVERIFY(action(fx_->session, [&] {
        Table& p = fx_->session.players();
        p.set(rowOfPlayer(fx_->session, 7), Rows::eventFinishedField(2), 1);
    }));
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.text(3, 1), QStringLiteral("Brown  Ann"));
    QCOMPARE(t.text(3, 2), QStringLiteral("   "));
    QCOMPARE(t.text(3, 3), QStringLiteral("   "));
}

void TestSchedulePrint::hideRules_data() {
    QTest::addColumn<bool>("hideFinished");
    QTest::addColumn<int>("finishedEvent");
    QTest::addColumn<bool>("showPlayed");
    QTest::addColumn<QStringList>("entries");
    // Slot 1 played (event 2, a round robin), slot 2 not (event 1, a
    // knock-out), then the later match (round 5) of slot 3.
    QTest::newRow("all shown") << false << 0 << true
                               << QStringList{"01-09:00 AM p", "01-10:00 AM", "(01-11:00 AM)"};
    // Hidden entries are three blanks, while an empty string in these lists means there is no
    // entry at all. The difference tells a match that is hidden from a later round that is not
    // listed.
    QTest::newRow("played hidden")
        << false << 0 << false << QStringList{"   ", "01-10:00 AM", "(01-11:00 AM)"};
    QTest::newRow("finished mark without the option")
        << false << 2 << true << QStringList{"01-09:00 AM p", "01-10:00 AM", "(01-11:00 AM)"};
    // Her other event's matches show.
    QTest::newRow("finished and hidden")
        << true << 2 << true << QStringList{"   ", "01-10:00 AM", "(01-11:00 AM)"};
    // Out of the knock-out: no later round, hidden or not.
    QTest::newRow("out of the knock-out, hidden")
        << true << 1 << true << QStringList{"01-09:00 AM p", "   ", QString()};
    // The finished mark of a knock-out drops the later rounds even when finished matches are
    // shown, because a player who is out cannot reach them.
    QTest::newRow("out of the knock-out, shown")
        << false << 1 << true << QStringList{"01-09:00 AM p", "01-10:00 AM", QString()};
    // The option has no effect without a mark. The blank in this row comes from hiding played
    // matches.
    QTest::newRow("option without the mark")
        << true << 0 << false << QStringList{"   ", "01-10:00 AM", "(01-11:00 AM)"};
}

void TestSchedulePrint::hideRules() {
    QFETCH(bool, hideFinished);
    QFETCH(int, finishedEvent);
    QFETCH(bool, showPlayed);
    QFETCH(QStringList, entries);
    // Event 2 in her first entry slot, event 1 in her second.
    addPlayers(fx_->session, {entrant(5, "Dunn", "Eve", "E", 1, "Open", {2, 1})});
    // Turns the event number into the place in her entry list {2, 1}: event 2 is field 1 and event
    // 1 is field 2. With 0 no mark is set.
    if (finishedEvent)
        QVERIFY(action(fx_->session, [&] {
            fx_->session.players().set(rowOfPlayer(fx_->session, 5),
                                       Rows::eventFinishedField(finishedEvent == 2 ? 1 : 2), 1);
        }));
    addSlots(3);
    put(1, 1, rr(2, 1, 1, 2, true), pair(5, 6));
    // The winner of match 2 in round 4 goes on to match (2 + 1) / 2 = 1 of round 5, so the match
    // of slot 3, which has no players yet, is the one that appears in brackets.
    put(2, 1, ko(1, 4, 2), pair(5, 9));
    put(3, 1, ko(1, 5, 1), QString());
    Request r = request(SchedulePrint::AllPlayers, 3, 1);
    r.options.hideFinished = hideFinished;
    r.options.showPlayed = showPlayed;
    const PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.rowCount(), 2);
    // Skips the name and compares the first three entries. The fifth column is checked for being
    // empty, so a fourth entry would be noticed.
    QCOMPARE(rowOf(t, 2).mid(1, 3), entries);
    QCOMPARE(t.text(2, 5), QString());
}

void TestSchedulePrint::finishedInOneEventOfTwo_data() {
    QTest::addColumn<SchedulePrint::Kind>("kind");
    QTest::addColumn<int>("sort");
    QTest::addColumn<bool>("hideFinished");
    QTest::addColumn<QList<QStringList>>("rows");
    // Ann lost her singles in slot 2, her earliest match the mixed one of
    // slot 1; Cat lost hers in slot 1, her earliest. Both play on in the
    // mixed with Bob and Dan. A finished event's matches are hidden, the
    // other event's shown; no later round of the singles either lost.
    QTest::newRow("on player, finished hidden")
        << SchedulePrint::AllPlayers << 0 << true
        << QList<QStringList>{{"Brown  Ann", "01-09:00 AM", "   ", "01-11:00 AM", "01-12:00 PM"},
                              {"Cole  Bob", "01-09:00 AM", "01-11:00 AM", "01-12:00 PM"},
                              {"Dunn  Cat", "   ", "01-10:00 AM", "01-11:00 AM", "01-01:00 PM"},
                              {"Egan  Dan", "01-10:00 AM", "01-11:00 AM", "01-01:00 PM"}};
    QTest::newRow("on player, finished shown")
        << SchedulePrint::AllPlayers << 0 << false
        << QList<QStringList>{
               {"Brown  Ann", "01-09:00 AM", "01-10:00 AM p", "01-11:00 AM", "01-12:00 PM"},
               {"Cole  Bob", "01-09:00 AM", "01-11:00 AM", "01-12:00 PM"},
               {"Dunn  Cat", "01-09:00 AM p", "01-10:00 AM", "01-11:00 AM", "01-01:00 PM"},
               {"Egan  Dan", "01-10:00 AM", "01-11:00 AM", "01-01:00 PM"}};
    // This printout puts the given name first, where the list of all players puts the surname
    // first.
    QTest::newRow("one player, finished hidden")
        << SchedulePrint::OnePlayer << 0 << true
        << QList<QStringList>{{"Cat  Dunn", "   ", "01-10:00 AM", "01-11:00 AM", "01-01:00 PM"}};
    // Sorted on time, slots 3 to 5 hold the mixed alone.
    const QList<QStringList> mixedSlots{
        {slotLabel(3), "Brown  Ann", "Cole  Bob", "Dunn  Cat", "Egan  Dan"},
        {slotLabel(4), "Brown  Ann", "Cole  Bob"},
        {slotLabel(5), "Dunn  Cat", "Egan  Dan"}};
    // Within a slot the names stand in alphabetical order and not by court: Cat plays on court 1
    // in slot 1 and still comes after Ann and Bob. Her hidden entry keeps its place as blanks.
    QTest::newRow("on time, finished hidden")
        << SchedulePrint::AllPlayers << 1 << true
        << QList<QStringList>{{slotLabel(1), "Brown  Ann", "Cole  Bob", "   "},
                              {slotLabel(2), "   ", "Dunn  Cat", "Egan  Dan"}} +
               mixedSlots;
    QTest::newRow("on time, finished shown")
        << SchedulePrint::AllPlayers << 1 << false
        << QList<QStringList>{{slotLabel(1), "Brown  Ann", "Cole  Bob", "Dunn  Cat p"},
                              {slotLabel(2), "Brown  Ann p", "Dunn  Cat", "Egan  Dan"}} +
               mixedSlots;
}

// Two women each out of the women's singles (a knock-out) and still in the
// mixed doubles (a round robin) with their partners, the results committed:
// the losers' finished flags set, the played marks on the grid.
void TestSchedulePrint::finishedInOneEventOfTwo() {
    QFETCH(SchedulePrint::Kind, kind);
    QFETCH(int, sort);
    QFETCH(bool, hideFinished);
    QFETCH(QList<QStringList>, rows);
    // Comes on top of the events defined in init, so 1, 2 and 5 exist as well.
    defineEvents(*fx_, {{3, QStringLiteral("Womens Singles"), 1, 1},
                        {4, QStringLiteral("Mixed Doubles"), 4, 0}});
    // The last two numbers give the partner for each entry in turn: Ann has none in event 3 and
    // player 12 in event 4. Players 31 to 36 are left out on purpose of the player table, so their
    // numbers on the grid bring no rows or names.
    addPlayers(fx_->session, {entrant(11, "Brown", "Ann", "A", 1, "Open", {3, 4}, 0, 12),
                              entrant(12, "Cole", "Bob", "B", 0, "Open", {4}, 0, 11),
                              entrant(13, "Dunn", "Cat", "C", 1, "Open", {3, 4}, 0, 14),
                              entrant(14, "Egan", "Dan", "D", 0, "Open", {4}, 0, 13)});
    QVERIFY(action(fx_->session, [&] {
        Table& p = fx_->session.players();
        // Field 1 is the singles for both women, whose lists read {3, 4}. The mixed doubles in
        // field 2 stay unmarked.
        p.set(rowOfPlayer(fx_->session, 11), Rows::eventFinishedField(1), 1);
        p.set(rowOfPlayer(fx_->session, 13), Rows::eventFinishedField(1), 1);
    }));
    auto mixed = [](int a, int b, int c, int d) {
        return MatchCodes::playersText({{a, b}, {c, d}});
    };
    addSlots(5);
    // The singles: both first-round matches played and lost by Ann and Cat;
    // the winners' next two rounds placed, unplayed.
    put(1, 1, ko(3, 1, 1, true), pair(13, 31));
    // Matches 1 and 2 both lead to match 1 of the next round. Without the finished flags, Ann and
    // Cat would therefore both get bracketed times for slots 3 and 4.
    put(2, 1, ko(3, 1, 2, true), pair(11, 32));
    put(3, 1, ko(3, 2, 1), pair(31, 32));
    put(4, 1, ko(3, 3, 1), QString());
    // The mixed: three matches for each pair.
    put(1, 2, rr(4, 1, 1, 2), mixed(11, 12, 33, 34));
    put(2, 2, rr(4, 1, 3, 4), mixed(13, 14, 35, 36));
    put(3, 2, rr(4, 1, 1, 3), mixed(11, 12, 13, 14));
    put(4, 2, rr(4, 1, 1, 4), mixed(11, 12, 35, 36));
    put(5, 2, rr(4, 1, 2, 3), mixed(33, 34, 13, 14));
    Request r = request(kind, 5, 2);
    r.player = 13;
    r.options.sort = sort;
    r.options.hideFinished = hideFinished;
    // The options are left at their defaults. With ifWin off there would be no later rounds in any
    // case, and their absence would prove nothing.
    QVERIFY(r.options.ifWin && r.options.showPlayed);
    const PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.rowCount(), int(rows.size()) + 1);
    for (int row = 2; row <= t.rowCount(); ++row) {
        // The expected rows start at table row 2, below the heading. They are filled up with empty
        // strings, so a surplus entry at the end of a row fails the comparison.
        QStringList expected = rows[row - 2];
        while (expected.size() < t.columnCount())
            expected << QString();
        QCOMPARE(rowOf(t, row), expected);
    }
}

// Ten matches meet seven time columns: entries 1 to 6 get a column each, in columns 2 to 7, and
// the rest share column 8, one to a line. Slot 9, the only played one, is hidden yet keeps its
// line, so the times below it don't move up.
void TestSchedulePrint::lastColumnTakesTheRestLineByLine() {
    addPlayers(fx_->session, {entrant(5, "Dunn", "Eve", "E", 1, "Open", {2})});
    addSlots(10);
    for (int s = 1; s <= 10; ++s)
        put(s, 1, rr(2, 1, 1, 2, s == 9), pair(5, 6));
    Request r = request(SchedulePrint::AllPlayers, 10, 1);
    r.options.showPlayed = false;
    const PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.text(2, 2), QStringLiteral("01-09:00 AM"));
    QCOMPARE(t.text(2, 7), QStringLiteral("01-02:00 PM"));
    // The seventh to tenth on four lines, a played one as blanks.
    QCOMPARE(t.text(2, 8), QStringLiteral("01-03:00 PM\n01-04:00 PM\n   \n02-10:00 AM"));
    const PageFont font = t.font();
    // The row grows to its tallest cell, all four lines, and a little room.
    QCOMPARE(t.rowHeight(2), 4 * PageFlow::lineHeight(font) + 0.1);
    // The heading has a single line and keeps the 0.4 cm that other single-line rows have.
    QCOMPARE(t.rowHeight(1), 0.4);
    // On the page the row takes that height.
    const PageDocument doc = SchedulePrint::compose(sch(), fx_->session.players(), r);
    const PageText* cell = doc.find(t.text(2, 8));
    QVERIFY(cell);
    QCOMPARE(cell->cm.height(), t.rowHeight(2));
}

// Match m leads to match (m + 1) / 2 of the next round, up to round 6. From match 5 in round 3
// come 3, 2 and 1; from match 32 in round 1 come 16, 8, 4, 2 and 1. The later codes don't take
// over the played mark, and a final or a round robin leads nowhere.
void TestSchedulePrint::laterRounds_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("later");
    QTest::newRow("round 3") << "E05-R3-M05"
                             << QStringList{"E05-R4-M03", "E05-R5-M02", "E05-R6-M01"};
    QTest::newRow("round 1 of 64")
        << "E07-R1-M32"
        << QStringList{"E07-R2-M16", "E07-R3-M08", "E07-R4-M04", "E07-R5-M02", "E07-R6-M01"};
    QTest::newRow("first match") << "E01-R1-M01"
                                 << QStringList{"E01-R2-M01", "E01-R3-M01", "E01-R4-M01",
                                                "E01-R5-M01", "E01-R6-M01"};
    QTest::newRow("played") << "E05-R5-M02 p" << QStringList{"E05-R6-M01"};
    QTest::newRow("final") << "E05-R6-M01" << QStringList{};
    QTest::newRow("round robin") << "E05-S3-1v2" << QStringList{};
}

void TestSchedulePrint::laterRounds() {
    QFETCH(QString, code);
    QFETCH(QStringList, later);
    const auto parsed = MatchCodes::parse(code);
    // parse may return nothing, so this has to come before the result is dereferenced.
    QVERIFY(parsed);
    QStringList got;
    for (const auto& c : SchedulePlayerList::laterRounds(*parsed))
        got << MatchCodes::text(c);
    QCOMPARE(got, later);
}

// From match 5 of round 3 the path is match 3 of round 4, 2 of round 5 and 1 of round 6. The first
// of these is not on the grid, and the search must go on past it to the others.
void TestSchedulePrint::laterMatchesInBrackets() {
    addPlayers(fx_->session, {entrant(5, "Dunn", "Eve", "E", 1, "Open", {1}),
                              entrant(6, "Egan", "Fay", "F", 1, "Open", {2})});
    addSlots(6);
    put(1, 1, ko(1, 3, 5), pair(5, 9));
    // Round 4 is missing from the grid; the semi-final and the final are
    // there, the final played.
    put(3, 2, ko(1, 5, 2), QString());
    put(5, 1, ko(1, 6, 1, true), QString());
    // His own later match already known.
    put(4, 1, ko(1, 5, 2), pair(5, 0));
    put(2, 1, rr(2, 1, 1, 2), pair(6, 7));
    Request r = request(SchedulePrint::AllPlayers, 6, 2);
    // The semi-final's code stands in slots 3 and 4, and the bracketed time comes from the earlier
    // one. Later rounds follow directly after the match they spring from, so the row is not in
    // order of time: 1 PM comes before 12 PM, and the final is listed twice.
    PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.text(2, 1), QStringLiteral("Dunn  Eve"));
    // His match, the semi-final and final in brackets, then his own semi-final
    // (found first in slot 3) and from it the final again.
    QCOMPARE(rowOf(t, 2).mid(1),
             (QStringList{"01-09:00 AM", "(01-11:00 AM)", "(01-01:00 PM) p", "01-12:00 PM",
                          "(01-01:00 PM) p", QString(), QString()}));
    // A round-robin player gets no brackets.
    QCOMPARE(rowOf(t, 3).mid(1, 2), (QStringList{"01-10:00 AM", QString()}));
    // Only the two matches with his number in them remain.
    r.options.ifWin = false;
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(rowOf(t, 2).mid(1, 3), (QStringList{"01-09:00 AM", "01-12:00 PM", QString()}));
}

// Two players share surname, given name and initial, so only the number in r.player can tell their
// matches apart. The number is then added to the printed name.
void TestSchedulePrint::onePlayerFoundByNumber() {
    addPlayers(fx_->session, {entrant(5, "Dunn", "Eve", "E", 1, "Open", {1}),
                              entrant(6, "Dunn", "Eve", "E", 1, "Open", {2})});
    addSlots(2);
    put(1, 1, ko(1, 4, 1), pair(5, 9));
    put(2, 1, rr(2, 1, 1, 2), pair(6, 7));
    Request r = request(SchedulePrint::OnePlayer, 2, 1);
    r.player = 6;
    PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.rowCount(), 2);
    // Each namesake with his mark.
    QCOMPARE(rowOf(t, 2).mid(0, 3), (QStringList{"Eve  Dunn (No. 6)", "01-10:00 AM", QString()}));
    r.player = 5;
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(rowOf(t, 2).mid(0, 3), (QStringList{"Eve  Dunn (No. 5)", "01-09:00 AM", QString()}));
    // A player without a match, or no player: the heading row alone.
    r.player = 77;
    QCOMPARE(SchedulePlayerList::table(sch(), fx_->session.players(), r).rowCount(), 1);
}

// The names of a slot go round the four player columns: name n goes into column 2 + (n - 1) % 4
// and onto line (n - 1) / 4, counted from 0. P9 has 8 % 4 = 0 and 8 / 4 = 2, so it is the third
// line of column 2.
void TestSchedulePrint::timeSortedColumnsCycle() {
    std::vector<PlayerSpec> nine;
    for (int n = 1; n <= 9; ++n)
        nine.push_back(entrant(n, QStringLiteral("P%1").arg(n), "A", "A", 0, "Open", {1}));
    addPlayers(fx_->session, nine);
    addSlots(2);
    // Slot 2: nine players in four matches of doubles and one single.
    put(2, 1, ko(1, 4, 1), MatchCodes::playersText({{1, 2}, {3, 4}}));
    put(2, 2, ko(1, 4, 2), MatchCodes::playersText({{5, 6}, {7, 8}}));
    put(2, 3, ko(1, 4, 3), pair(9, 0));
    Request r = request(SchedulePrint::AllPlayers, 2, 3);
    r.options.sort = 1;
    r.options.ifWin = false;
    const PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(t.columnCount(), 5);
    QCOMPARE(rowOf(t, 1), (QStringList{"Day & Time", "Player's Required", "Player's Required",
                                       "Player's Required", "Player's Required"}));
    // A slot without matches keeps its row, so the list still shows all the times.
    QCOMPARE(rowOf(t, 2), (QStringList{slotLabel(1), "", "", "", ""}));
    QCOMPARE(t.text(3, 2), QStringLiteral("P1  A\nP5  A\nP9  A"));
    QCOMPARE(t.text(3, 3), QStringLiteral("P2  A\nP6  A"));
    QCOMPARE(t.text(3, 5), QStringLiteral("P4  A\nP8  A"));
    // The row is as tall as its fullest cell, the three lines of column 2, and shorter cells
    // beside it don't count.
    QCOMPARE(t.rowHeight(3), 3 * PageFlow::lineHeight(t.font()) + 0.1);
    QCOMPARE(t.rowHeight(2), 0.4);
}

// Both players meet in match 1 of round 4, which leads to match 1 of round 5 and then to the
// final. Eve's number is already in the semi-final, so she is led to the final from two matches.
void TestSchedulePrint::timeSortedLaterMatchesAndMarks() {
    addPlayers(fx_->session, {entrant(5, "Dunn", "Eve", "E", 1, "Open", {1}),
                              entrant(6, "Egan", "Fay", "F", 1, "Open", {1})});
    addSlots(4);
    put(1, 1, ko(1, 4, 1, true), pair(5, 6));
    put(2, 1, ko(1, 5, 1), pair(5, 0));
    put(4, 2, ko(1, 6, 1), QString());
    Request r = request(SchedulePrint::AllPlayers, 4, 2);
    r.options.sort = 1;
    PageTable t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    // Slot 1 played: both with the mark. Slot 2: Eve's own semi-final, then
    // the same in brackets from her quarter-final, then Fay's from hers; both
    // may reach the final.
    QCOMPARE(rowOf(t, 2).mid(1), (QStringList{"Dunn  Eve p", "Egan  Fay p", "", ""}));
    QCOMPARE(rowOf(t, 3).mid(1), (QStringList{"Dunn  Eve", "(Dunn  Eve)", "(Egan  Fay)", ""}));
    QCOMPARE(rowOf(t, 4).mid(1), (QStringList{"", "", "", ""}));
    // Eve could reach this slot from her quarter-final and from her semi-final but is named once,
    // unlike the list sorted on player, which repeats such a time.
    QCOMPARE(rowOf(t, 5).mid(1), (QStringList{"(Dunn  Eve)", "(Egan  Fay)", "", ""}));
    r.options.showPlayed = false;
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    // Hidden names are blanks that still take up their columns, as hidden times do in the list
    // sorted on player.
    QCOMPARE(rowOf(t, 2).mid(1), (QStringList{"   ", "   ", "", ""}));
    r.options.ifWin = false;
    t = SchedulePlayerList::table(sch(), fx_->session.players(), r);
    QCOMPARE(rowOf(t, 3).mid(1), (QStringList{"Dunn  Eve", "", "", ""}));
    QCOMPARE(rowOf(t, 5).mid(1), (QStringList{"", "", "", ""}));
}

// ---------------------------------------------------------------------------
// The statistics page

void TestSchedulePrint::statisticsPageGroups() {
    // Forty events, with event e having e % 3 matches to play and all but event 2 chosen. Thirteen
    // are multiples of 3 and so have nothing to play, which leaves 40 - 13 - 1 = 26. With the
    // empty ones included only event 2 is missing, and 39 are listed.
    EventStatisticsPage::Figures f;
    for (int e = 1; e <= 40; ++e)
        f.events.push_back(
            {{QString::number(e), QStringLiteral("Event %1").arg(e), QString::number(e % 3)},
             e != 2,
             e % 3});
    // Without the empty events: every third event has nothing to play, and
    // event 2 is not chosen.
    std::vector<EventStatisticsPage::Entry> listed = EventStatisticsPage::listed(f);
    QCOMPARE(int(listed.size()), 26);
    QCOMPARE(listed[0].number, QStringLiteral("1"));
    QCOMPARE(listed[1].number, QStringLiteral("4"));
    f.withEmptyEvents = true;
    listed = EventStatisticsPage::listed(f);
    QCOMPARE(int(listed.size()), 39);
    QCOMPARE(listed[1].number, QStringLiteral("3"));
    QCOMPARE(listed[1].toPlay, QStringLiteral("0"));
    // The page: the 11th listed event heads the second group, the 31st the
    // fourth.
    for (int n = 1; n <= 40; ++n)
        f.order.push_back({QString::number(n), QStringLiteral("Pri %1").arg(n), "1"});
    // Empty events are still included, so from the second place on the event listed n-th is event
    // n + 1. The 11th is therefore Event 12 and the 31st Event 32, each at the top of a group of
    // ten.
    const PageDocument doc = EventStatisticsPage::compose(f);
    const PageText* eleventh = doc.find(QStringLiteral("Event 12"));
    const PageText* first = doc.find(QStringLiteral("Event 1"));
    const PageText* thirtyFirst = doc.find(QStringLiteral("Event 32"));
    QVERIFY(eleventh && first && thirtyFirst);
    QCOMPARE(eleventh->cm.top(), first->cm.top());
    QCOMPARE(thirtyFirst->cm.top(), first->cm.top());
    // A group is three columns wide, 0.7 + 3.3 + 0.7 = 4.7 cm, so the fourth group starts 3 * 4.7
    // = 14.1 cm to the right of the first.
    QVERIFY(qAbs(eleventh->cm.left() - (first->cm.left() + 0.7 + 3.3 + 0.7)) < 1e-9);
    QVERIFY(qAbs(thirtyFirst->cm.left() - (first->cm.left() + 3 * 4.7)) < 1e-9);
    // The second table: place n in group (n - 1) / 10, row (n - 1) % 10.
    const PageText* pri1 = doc.find(QStringLiteral("Pri 1"));
    const PageText* pri10 = doc.find(QStringLiteral("Pri 10"));
    const PageText* pri40 = doc.find(QStringLiteral("Pri 40"));
    QVERIFY(pri1 && pri10 && pri40);
    QVERIFY(pri1->cm.top() > first->cm.top());
    // Places 10 and 40 both have (n - 1) % 10 = 9, so they share the last row of their groups, 0
    // and 3.
    QCOMPARE(pri40->cm.top(), pri10->cm.top());
    QCOMPARE(pri1->cm.left(), first->cm.left());
    QCOMPARE(pri1->font.points, 6.0);
}

void TestSchedulePrint::statisticsPageTexts() {
    EventStatisticsPage::Figures f;
    f.clubName = QStringLiteral("Riverside Tennis Club");
    // Each count is joined to its caption by three spaces. The empty one shows that the caption is
    // printed without a count too, with the spaces left in front of it.
    f.categoryMatches = {"12   Matches", "0   Matches", "3   Matches", "", "7   Matches"};
    f.categoryCaptions = {"Mens Singles (ALL)", "Womens Singles", "Mens Doubles (NOT ALL)",
                          "Womens Doubles", "Mixed Doubles (ALL)"};
    f.dayStart = QStringLiteral("09:00 AM");
    f.dayFinish = QStringLiteral("06:00 PM");
    f.courts = QStringLiteral("6");
    f.men = QStringLiteral("20");
    f.women = QStringLiteral("14");
    f.allPlayers = QStringLiteral("34");
    f.totalRoundRobin = QStringLiteral("15");
    f.totalKnockout = QStringLiteral("7");
    f.total = QStringLiteral("22");
    f.averageMinutes = QStringLiteral("45");
    f.totalTime = QStringLiteral("16:30");
    f.timePerCourt = QStringLiteral("2:45");
    f.days = QStringLiteral("1");
    f.lastFinish = QStringLiteral("01:45 PM");
    const PageDocument doc = EventStatisticsPage::compose(f);
    QVERIFY(!doc.landscape());
    const QStringList lines = {
        "Riverside Tennis Club",
        "Events Statistics",
        "Events Selected Overall",
        "12   Matches   Mens Singles (ALL)",
        "3   Matches   Mens Doubles (NOT ALL)",
        "   Womens Doubles",
        "Times and Courts",
        "The Start Time =  09:00 AM",
        "The Finish Time = 06:00 PM",
        "The Number of Courts to use =  6",
        "Number of Players in the Selected Events",
        "Men = 20,   Women = 14,   All Players = 34",
        "Matches and Time",
        "Total Round Robin Matches = 15",
        "Total Knock Out Matches = 7",
        "Total number of all Matches = 22",
        "Average Match Time in Minutes = 45",
        "Total Match Time in Hours and Minutes = 16:30",
        "Total Match Time per Court in Hours and Minutes = 2:45",
        "Number of Days = 1",
        "Last Day Finish Time = 01:45 PM",
        "Events Selected in Event Number Order (excluding events that have no entries)",
        "Events Selected in Priority Play Event Number Order (without events having no entries)"};
    // The lines must come in this order from top to bottom. The comparison is strict, so two of
    // them on the same height fail as well.
    qreal top = -1;
    for (const QString& line : lines) {
        const PageText* t = doc.find(line);
        QVERIFY2(t, qPrintable(line));
        QVERIFY2(t->cm.top() > top, qPrintable(line));
        top = t->cm.top();
    }
    QVERIFY(doc.find(QStringLiteral("Events Statistics"))->font.bold);
    QVERIFY(!doc.find(QStringLiteral("Number of Days = 1"))->font.bold);
    QCOMPARE(doc.find(QStringLiteral("Riverside Tennis Club"))->font.points, 12.0);
    // Both tables with their headings in four groups.
    int headings = 0;
    // Two tables with four groups each make eight headings. No events were filled in, so the
    // headings don't depend on there being any rows.
    for (const PageText& t : doc.page(0).texts)
        headings += t.text == QLatin1String("Event Name");
    QCOMPARE(headings, 8);
    // The captions of both tables change with this option, each with its own wording.
    f.withEmptyEvents = true;
    const PageDocument with = EventStatisticsPage::compose(f);
    QVERIFY(with.find(QStringLiteral(
        "Events Selected in Event Number Order (including events that have no entries)")));
    QVERIFY(with.find(QStringLiteral("Events Selected in Priority Play Event Number Order (with "
                                     "events having no entries)")));
}

void TestSchedulePrint::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of every schedule printout and of the statistics page: the heading, the
// explanation lines under it and the tables stand clear of it.
void TestSchedulePrint::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    // The rows come from the shared logo fixtures, one picture size each. The slots give the grids
    // some rows below the heading.
    addSlots(2);
    const QString logo = LogoFixtures::writeLogo(fx_->folder(), pixels);
    QVERIFY(!logo.isEmpty());
    std::vector<PageDocument> docs;
    for (SchedulePrint::Kind kind :
         {SchedulePrint::AllMatches, SchedulePrint::AllPlayers, SchedulePrint::OneEvent,
          SchedulePrint::OneSheet, SchedulePrint::OnePlayer}) {
        Request r = request(kind, 2, 3);
        r.logoPath = logo;
        docs.push_back(SchedulePrint::compose(sch(), fx_->session.players(), r));
    }
    EventStatisticsPage::Figures f;
    f.clubName = QStringLiteral("Riverside Tennis Club");
    f.logoPath = logo;
    f.categoryMatches = {"12   Matches", "0   Matches", "3   Matches", "", "7   Matches"};
    f.categoryCaptions = {"Mens Singles (ALL)", "Womens Singles", "Mens Doubles (NOT ALL)",
                          "Womens Doubles", "Mixed Doubles (ALL)"};
    docs.push_back(EventStatisticsPage::compose(f));
    for (const PageDocument& doc : docs) {
        // As in pageOfEachKind, the logo is printed twice. The count comes first, because a page
        // on which no logo was drawn would have nothing to overlap.
        QCOMPARE(doc.page(0).pictures.size(), size_t(2));
        // The helper returns a list of messages, and an empty one means the page passed. They are
        // joined into the failure text, so a single run shows all that it found on the document.
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(doc.find(QStringLiteral("Riverside Tennis Club")));
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates has to be included here, below the class.
QTEST_MAIN(TestSchedulePrint)
#include "tst_scheduleprint.moc"
