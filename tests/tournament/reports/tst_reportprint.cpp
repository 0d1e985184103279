/*
 * Checks the frame that prints lists and, through it or through their own print functions, six
 * longer printouts. A small helper builds a list from two callbacks, one giving the table's shape
 * and one filling its cells and closing lines. The tests hand that list to the frame and examine
 * the page document that comes back: its texts, boxes, lines and pictures with their positions in
 * centimetres. The frame itself carries state, since the border style outlives a print, so the
 * tests of other matters start with a frame of their own.
 */
#include "platform/PageDocument.h"
#include "platform/ReportPage.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/reports/DayEndPrint.h"
#include "tournament/reports/EventsListPrint.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/FinderPreview.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/store/Fields.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The frame of the printed lists: the page, the heading, the table shaped by
// the list's collecting step and filled by its filling step, the shading of
// every second row and the border style kept from the document before.
class TestReportPrint : public QObject {
    Q_OBJECT
private slots:
    void framesAList();
    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once for each row it added, so the two names must stay in step.
    void shadingTakesEverySecondRowFromTheFirst_data();
    void shadingTakesEverySecondRowFromTheFirst();
    void borderStyleIsKeptWhenNoneIsChosen();
    void everyPageHasTheHeadingsAndItsNumber_data();
    void everyPageHasTheHeadingsAndItsNumber();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();
};

// The printed lists, each long enough for several pages.
enum class Printout { PlayersEntries, Fees, EventsList, FinderPreview, Courts, CheckedIn };
// Lets the enum travel through a QVariant, which QTest::addColumn and QFETCH need. It has to stand
// at global scope, after the enum and before the first use as a column.
Q_DECLARE_METATYPE(Printout)

namespace {

// A list of `data` players: the headings in row 1, row 2 empty, the players
// from row 3, and one closing line.
ReportPrint::List players(int data, int* collected = nullptr) {
    ReportPrint::List list;
    // The lambdas copy what they use, so the list can outlive this call. The counter is copied as
    // a pointer only, and the caller's integer must live as long as the list may be printed.
    list.collect = [=] {
        if (collected)
            ++*collected;
        // The format describes three columns, the last one 2.2 cm wide. The row count adds the
        // heading row and the empty row to the players, so 4 players give 6 rows, and -1 and -2
        // give 1 and 0.
        return ReportPrint::Shape{QStringLiteral("+<3.3cm|+<3.3cm|+>2.2cm"), 3, data + 2};
    };
    list.fill = [=](PageTable& table, QStringList& closing) {
        table.setText(1, 1, QStringLiteral("Surname"));
        table.setText(1, 3, QStringLiteral("Paid"));
        for (int r = 0; r < data; ++r) {
            // Players are counted from 0 but table rows from 1, so player r stands in row 3 + r.
            // Amounts rise by 10: the third player is in row 5 with "$ 30.00", the text a test
            // looks for.
            table.setText(3 + r, 1, QStringLiteral("Player %1").arg(r + 1));
            table.setText(3 + r, 3, ReportPage::money(10 * (r + 1)));
        }
        closing << QStringLiteral("Total Players = %1").arg(data);
    };
    return list;
}

// The shaded rows of the first page, one entry for each different top edge. Shading is drawn cell
// by cell, so the boxes of one row share a top and must be counted once. The tops are compared
// exactly, which works because the cells of a row get the same value.
std::vector<qreal> shadedRowTops(const PageDocument& doc) {
    std::vector<qreal> tops;
    for (const PageBox& b : doc.page(0).boxes)
        if (b.fill == ReportPage::Shading &&
            std::find(tops.begin(), tops.end(), b.cm.top()) == tops.end())
            tops.push_back(b.cm.top());
    return tops;
}

} // namespace

void TestReportPrint::framesAList() {
    QTemporaryDir dir;
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::green);
    QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.bmp"))));
    ReportPrint frame;
    ReportPrint::Options o;
    o.clubName = QStringLiteral("Riverside Tennis Club");
    o.title = QStringLiteral("Fees List");
    o.logoPath = ReportPage::logoPath(dir.path(), QStringLiteral("logo.bmp"));
    o.bodySize = QStringLiteral("8");
    int collected = 0;
    const PageDocument doc = frame.print(o, players(3, &collected));
    // The collecting step must run exactly once in a print, as it may be the costly part of a
    // list.
    QCOMPARE(collected, 1);
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.landscape());

    // The entries are pointers to texts of the document, so the document has to stay alive while
    // they are used.
    const auto texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts[0]->text, o.clubName);
    QVERIFY(texts[0]->font.bold && texts[0]->font.underline);
    // The club keeps 10 points although the body size is 8: the body size applies to the table and
    // closing lines only.
    QCOMPARE(texts[0]->font.points, 10.0);
    QCOMPARE(texts[0]->cm.top(), 1.0);
    QVERIFY(texts[0]->align & Qt::AlignHCenter);
    QCOMPARE(texts[1]->text, o.title);
    QVERIFY(texts[1]->font.bold && !texts[1]->font.underline);
    // The title stands one empty line under the club.
    QVERIFY(texts[1]->cm.top() > texts[0]->cm.bottom() + 0.2);

    const PageText* heading = doc.find(QStringLiteral("Surname"));
    const PageText* paid = doc.find(QStringLiteral("$ 30.00"));
    const PageText* closing = doc.find(QStringLiteral("Total Players = 3"));
    QVERIFY(heading && paid && closing);
    QVERIFY(heading->cm.top() > texts[1]->cm.bottom());
    QCOMPARE(paid->font.points, 8.0);
    QVERIFY(!paid->font.bold);
    QVERIFY(paid->align & Qt::AlignRight);
    // The left margin, the widths of the first two columns and an inset of 0.1 within the cell:
    // 0.75 + 3.3 + 3.3 + 0.1 = 7.45 cm.
    QCOMPARE(paid->cm.left(), 0.75 + 3.3 + 3.3 + 0.1);
    // The third player is the last row, so the closing line must start at or under its lower edge.
    // The tiny allowance absorbs rounding when the two just touch.
    QVERIFY(closing->cm.top() > paid->cm.bottom() - 1e-9);
    QCOMPARE(closing->font.points, 8.0);
    // The frame draws the logo twice on the page, both from the one file.
    QCOMPARE(doc.page(0).pictures.size(), size_t(2));
    QCOMPARE(doc.page(0).pictures[0].cm.top(), 1.0);

    // A size that is no number gives 10 points; no logo file, no picture.
    o.bodySize = QStringLiteral("large");
    o.logoPath = ReportPage::logoPath(dir.path(), QStringLiteral("missing.bmp"));
    const PageDocument plain = frame.print(o, players(1));
    QCOMPARE(plain.find(QStringLiteral("Player 1"))->font.points, 10.0);
    QVERIFY(plain.page(0).pictures.empty());
}

void TestReportPrint::shadingTakesEverySecondRowFromTheFirst_data() {
    QTest::addColumn<int>("data");
    QTest::addColumn<bool>("shading");
    QTest::addColumn<int>("shadedRows");
    QTest::newRow("four players") << 4 << true << 3; // rows 1, 3 and 5 of 6
    QTest::newRow("unticked") << 4 << false << 0;
    // The negative counts cancel the two rows that the shape adds: -1 + 2 leaves the heading row
    // alone, and -2 + 2 leaves a table without rows.
    QTest::newRow("headings only") << -1 << true << 1; // one row
    QTest::newRow("no rows") << -2 << true << 0;
}

void TestReportPrint::shadingTakesEverySecondRowFromTheFirst() {
    QFETCH(int, data);
    QFETCH(bool, shading);
    QFETCH(int, shadedRows);
    ReportPrint frame;
    ReportPrint::Options o;
    o.shading = shading;
    const PageDocument doc = frame.print(o, players(data));
    const std::vector<qreal> tops = shadedRowTops(doc);
    QCOMPARE(int(tops.size()), shadedRows);
    // With 4 players, Player 1 is in row 3 and shaded, Player 2 in row 4 and plain. The text and
    // the box of a cell share their top edge, so the two can be compared directly.
    if (data == 4 && shading) {
        // Row 1 (the headings) and the first and third players: every column.
        const PageText* first = doc.find(QStringLiteral("Player 1"));
        const PageText* second = doc.find(QStringLiteral("Player 2"));
        QVERIFY(std::find(tops.begin(), tops.end(), first->cm.top()) != tops.end());
        QVERIFY(std::find(tops.begin(), tops.end(), second->cm.top()) == tops.end());
        int cells = 0;
        for (const PageBox& b : doc.page(0).boxes)
            cells += b.fill == ReportPage::Shading ? 1 : 0;
        // Three shaded rows of three cells each. The count would fall short if the shading left
        // out an empty cell, such as those of the middle column.
        QCOMPARE(cells, 3 * 3);
    }
}

// The prints below build on each other: one frame is used throughout, and each step relies on the
// style the step before left in it, so their order matters.
void TestReportPrint::borderStyleIsKeptWhenNoneIsChosen() {
    ReportPrint frame;
    ReportPrint::Options o;
    QCOMPARE(frame.border(), PageTable::Border::None);
    PageDocument doc = frame.print(o, players(2));
    QVERIFY(doc.page(0).lines.empty());
    o.border = 3; // "Top Bottom"
    doc = frame.print(o, players(2));
    QCOMPARE(doc.page(0).lines.size(), size_t(2));
    // An option without a value means no choice was made, which is different from choosing no
    // border. The frame then falls back on the style of its last print, here the top and bottom
    // lines.
    o.border.reset();
    doc = frame.print(o, players(2));
    QCOMPARE(frame.border(), PageTable::Border::TopBottom);
    QCOMPARE(doc.page(0).lines.size(), size_t(2));
    o.border = 7; // "All Columns": every cell framed
    doc = frame.print(o, players(2));
    int framed = 0;
    for (const PageBox& b : doc.page(0).boxes)
        framed += b.border ? 1 : 0;
    // Three columns by four rows, the two players plus the heading row and the empty row, which is
    // framed as well.
    QCOMPARE(framed, 3 * 4);
}

void TestReportPrint::everyPageHasTheHeadingsAndItsNumber_data() {
    QTest::addColumn<Printout>("printout");
    // An empty heading turns off the heading check in the test, for the checked-in list; its page
    // numbers and margins are still checked.
    QTest::addColumn<QString>("heading"); // the first heading of row 1; "" for none
    QTest::addColumn<int>("pages");       // at least
    QTest::newRow("lists: players in events entered") << Printout::PlayersEntries << "Surname" << 3;
    QTest::newRow("lists: players fees") << Printout::Fees << "Surname" << 3;
    QTest::newRow("set-up: events list") << Printout::EventsList << "No." << 1;
    QTest::newRow("draws: player finder preview") << Printout::FinderPreview << "Surname" << 3;
    QTest::newRow("day end: courts") << Printout::Courts << "Court" << 2;
    QTest::newRow("day end: players checked in") << Printout::CheckedIn << "" << 2;
}

// A list that runs over pages has its row of headings at the top of the
// table on every page, and every page carries its number in the bottom
// margin, under everything else on it.
void TestReportPrint::everyPageHasTheHeadingsAndItsNumber() {
    QFETCH(Printout, printout);
    QFETCH(QString, heading);
    QFETCH(int, pages);
    TestSupport::TournamentFixture fx;
    TestSupport::defineEvents(fx, {{1, "Mens Singles", 0}, {2, "Mixed", 4}});
    std::vector<TestSupport::PlayerSpec> people;
    for (int n = 1; n <= 160; ++n) {
        // The number is padded to three digits, as in Surname007, so that order by name and order
        // by number agree.
        TestSupport::PlayerSpec p =
            TestSupport::entrant(n, QStringLiteral("Surname%1").arg(n, 3, 10, QLatin1Char('0')),
                                 "Al", "", 0, "Open", {1, 2});
        // Check-in and fees are set for all 160 players, so the same tournament can fill the
        // entries, fees and checked-in lists.
        p.more.push_back({PD::CheckedIn, 1});
        p.more.push_back({PD::FeesEntries, 20});
        p.more.push_back({PD::FeesOwing, 20});
        people.push_back(p);
    }
    TestSupport::addPlayers(fx.session, people);
    const Table& players = fx.session.players();
    const Table& entryFees = fx.session.entryFees();
    ReportPrint frame;
    ReportPrint::Options o;
    o.clubName = QStringLiteral("Riverside Tennis Club");
    o.title = QStringLiteral("A List");
    o.shading = true;
    PageDocument doc;
    switch (printout) {
    case Printout::PlayersEntries: {
        const ListContent list =
            PlayerEntryLists::playersEntries(players, entryFees, fx.eventCount, SexChoice::All);
        doc = frame.print(o, list.steps());
        break;
    }
    case Printout::Fees: {
        const ListContent list = FeesList::build(players, true);
        doc = frame.print(o, list.steps());
        break;
    }
    case Printout::EventsList: {
        EventsListPrint::Options e;
        e.clubName = o.clubName;
        // This printout and the three after it return a finished document of their own and take no
        // part in the frame set up above.
        doc = EventsListPrint::print(entryFees, fx.eventCount, e);
        break;
    }
    case Printout::FinderPreview: {
        FinderPreview::Listing listing;
        listing.clubName = o.clubName;
        for (int n = 1; n <= 160; ++n)
            listing.rows.push_back(
                {QStringLiteral("Surname%1").arg(n), "Al", "Not Played", QString::number(n)});
        listing.categories.fill(true);
        doc = FinderPreview::compose(listing, players, entryFees, fx.session.events());
        break;
    }
    case Printout::Courts: {
        std::vector<TestSupport::CourtPane> panes;
        for (int c = 1; c <= 100; ++c)
            panes.push_back({c});
        TestSupport::layOutCourts(fx.session, {panes});
        doc = DayEndPrint::courtsTable(entryFees, CourtNamesakes(), o.clubName, QString());
        break;
    }
    case Printout::CheckedIn:
        doc = DayEndPrint::checkedInList(players, o.clubName, QString());
        break;
    }
    // The page count is a lower bound, so a change in row height does not break the test as long
    // as the list still runs over pages.
    QVERIFY2(doc.pageCount() >= pages, qPrintable(QString::number(doc.pageCount())));
    const qreal bottom = doc.paperCm.height() - 1.0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        // The text names the page and also depends on the total, so it can only be worked out once
        // the whole document is composed.
        const QString number = ReportPage::pageNumberText(p + 1, doc.pageCount());
        int numbers = 0;
        const PageText* headingText = nullptr;
        // Starts at the paper's lower edge, so the first text measured replaces it, and ends as
        // the highest top among the texts other than the page number.
        qreal top = doc.paperCm.height();
        for (const PageText& t : doc.page(p).texts) {
            // The page number is the one text allowed in the bottom margin. It is skipped before
            // the checks below, which would otherwise reject it.
            if (t.text == number) {
                ++numbers;
                QVERIFY(t.cm.top() >= bottom);
                QVERIFY(t.cm.bottom() <= doc.paperCm.height() - 0.3);
                continue;
            }
            QVERIFY2(t.cm.bottom() <= bottom + 1e-9, qPrintable(t.text));
            top = std::min(top, t.cm.top());
            if (t.text == heading && !headingText)
                headingText = &t;
        }
        QVERIFY2(numbers == 1, qPrintable(QStringLiteral("page %1").arg(p + 1)));
        if (heading.isEmpty())
            continue;
        QVERIFY2(headingText, qPrintable(QStringLiteral("page %1").arg(p + 1)));
        // After the first page the table goes on from the top margin, its
        // headings first.
        if (p > 0)
            QCOMPARE(headingText->cm.top(), top);
    }
}

void TestReportPrint::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of a list: the club, the title and the column headings stand clear of
// it, whatever the width of the side margins.
void TestReportPrint::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    // Narrower side margins move the logos and the heading relative to each other, so both widths
    // are tried with each logo size.
    for (qreal sides : {0.75, 0.5}) {
        ReportPrint frame;
        ReportPrint::Options o;
        o.clubName = QStringLiteral("Riverside Tennis Club");
        o.title = QStringLiteral("Players Fees (Monies Still Owed)");
        o.logoPath = LogoFixtures::writeLogo(dir.path(), pixels);
        QVERIFY(!o.logoPath.isEmpty());
        o.sideMarginsCm = sides;
        o.bodySize = QStringLiteral("8");
        const PageDocument doc = frame.print(o, players(3));
        QCOMPARE(doc.page(0).pictures.size(), size_t(2));
        // The helper returns one text for each fault found, and joining them shows every fault in
        // a single failure message.
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(doc.find(QStringLiteral("Surname")));
    }
}

// Runs with QCoreApplication and so needs no display. The moc file is included because the class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestReportPrint)
#include "tst_reportprint.moc"
