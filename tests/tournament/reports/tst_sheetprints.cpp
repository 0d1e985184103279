/*
 * Composes the knock-out sheet and the round-robin names sheet into page documents and checks
 * texts and boxes by their position in centimetres. Before each test init() stores a small
 * tournament in a fresh fixture; knockout() and namesSheet() turn its tables into the values the
 * composers take, and at(), labelOver() and shadedAt() look up what stands at a place. Expected
 * places are written as sums of column, row and inset, so a changed measure shows up as a text not
 * found. Some tests call parts of a composer directly or alter the stored data first.
 */
#include "platform/ReportPage.h"
#include "support/DrawFixtures.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/reports/RrSheetPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The printed knock-out sheet and round-robin names sheet, read on their
// page documents: which text stands where, in which font, on which page.
class TestSheetPrints : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no test sees what another one stored.
    void init();
    void cleanup();

    void knockoutSheetOf16();
    void knockoutSheetOf64OnTwoPages();
    void knockoutSheetOf2AndItsChampion();
    void knockoutGameSetLine_data();
    void knockoutGameSetLine();
    void namesSheetTable();
    void namesSheetOrderOfPlay();
    void namePoints_data();
    void namePoints();
    void matchCardSizesMarkThisMatch();
    void aSheetOfNoSizePrintsNoOrder();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();

private:
    Table& events() { return fx_->session.events(); }
    // These helpers stand outside the slots section, so Qt Test does not run them as tests. lines
    // must be the size of the event's draw, since it sets the layout the boxes are filled into.
    KoSheetPrint::Sheet knockout(int event, int lines);
    RrSheetPrint::NamesSheet namesSheet(int event, int sheet);

    std::unique_ptr<TournamentFixture> fx_;
};

namespace {

// Label sizes without a screen: every label the same.
LabelMetrics fixedMetrics() {
    // The knock-out layout asks these two functions for label sizes. Constant answers keep it
    // independent of fonts, which cannot be measured without a GUI application object.
    return {[](int) { return 195; }, [](int, const QString&) { return 1400; }};
}

// A singles entry: the partner's name is empty and the partner's number 0. The two blanks after
// the first name are part of the text the tests compare.
KoEntry man(int number, const QString& score = QString()) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, score};
}

// Takes the first text whose top left corner lies within 0.000001 cm of the place, because places
// are sums such as 3.9 + 0.08 that floating point does not hold exactly. Gives null when no text
// starts there. The result points into doc, so doc must outlive it.
const PageText* at(const PageDocument& doc, int page, qreal left, qreal top) {
    for (const PageText& t : doc.page(page).texts)
        if (qAbs(t.cm.left() - left) < 1e-6 && qAbs(t.cm.top() - top) < 1e-6)
            return &t;
    return nullptr;
}

// The score label of the box whose top left corner is there: its lines
// stand 0.05 cm above the box.
const PageText* labelOver(const PageDocument& doc, int page, qreal left, qreal boxTop) {
    // Goes by the bottom edge, as a label's height varies with the free room above its box: a box
    // top of 4.125 asks for a label ending at 4.075.
    for (const PageText& t : doc.page(page).texts)
        if (qAbs(t.cm.left() - left) < 1e-6 && qAbs(t.cm.bottom() - (boxTop - 0.05)) < 1e-6)
            return &t;
    return nullptr;
}

// A box counts as shaded when its fill is 0 or more. Left, top and width are compared, the height
// of cm is not.
bool shadedAt(const PageDocument& doc, int page, const QRectF& cm) {
    for (const PageBox& b : doc.page(page).boxes)
        if (b.fill >= 0 && qAbs(b.cm.left() - cm.left()) < 1e-6 &&
            qAbs(b.cm.top() - cm.top()) < 1e-6 && qAbs(b.cm.width() - cm.width()) < 1e-6)
            return true;
    return false;
}

// Text in a framed box stands this far in from its frame.
constexpr qreal Inset = 0.08;

qreal twips(qreal t) {
    return ReportPage::cmOfTwips(t);
}

} // namespace

// Event 2 "Mens Open": a 16-line singles draw, its first match played.
// Event 5 "Mixed Open": a 64-line mixed draw. Event 6: a 2-line draw decided.
// Event 3 "Ladies RR" (round robin, best of games): sheet 2 of 5 entries.
void TestSheetPrints::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(*fx_, {{2, "Mens Open"},
                        {3, "Ladies RR", 1, 0, "0", "", "Open", 6, 6},
                        {5, "Mixed Open", 4},
                        {6, "Final Only"}});
    QVERIFY(action(fx_->session, [&] {
        Table& ef = fx_->session.entryFees();
        ef.set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
        ef.set(Rows::Settings, EF::CompetitionName, QStringLiteral("Summer Open"));
        makeKoDraw(events(), 2, 16, 0, 16);
        for (int k = 0; k < 16; ++k)
            putKoBox(events(), 2, 1, 4 * k, man(k + 1));
        putKoBox(events(), 2, 8, 0, man(1, QStringLiteral("6-2")));
        putKoBox(events(), 2, 8, 8, {">> Now on Court No. 3"});
        makeKoDraw(events(), 5, 64, 2, 64);
        for (int line = 0; line < 64; ++line)
            putKoBox(events(), 5, 6, line,
                     {QStringLiteral("Ann  W%1").arg(line), 100 + line,
                      QStringLiteral("Bob  M%1").arg(line), 200 + line});
        makeKoDraw(events(), 6, 2, 0, 2);
        putKoBox(events(), 6, 2, 0, man(61));
        putKoBox(events(), 6, 2, 32, man(62));
        const int top = Rows::koBlockRow(6);
        events().set(top, EV::KoChampionName, QStringLiteral("Al  Man62"));
        events().set(top, EV::KoChampionNumber, 62);
        events().set(top, EV::KoFinalScore, QStringLiteral("6-0 6-0"));

        makeRrSheet(events(), 3, 2, 5, 0);
        // The lengths 19, 21 and 26 fall into the three font sizes that namePoints() gives: 15, 12
        // and 10 points.
        const QString names[] = {QStringLiteral("Ann  Nineteen Chars"),        // 19
                                 QStringLiteral("Bea  Twenty-Two Chars"),      // 21
                                 QStringLiteral("Cat  Twenty-Six Characters"), // 26
                                 QStringLiteral("Dee  Short"), QStringLiteral("Eve  Last")};
        for (int p = 1; p <= 5; ++p)
            putRrEntry(events(), 3, 2, p, {names[p - 1], 40 + p});
        putRrResult(events(), 3, 2, 1, 2, 9, 4); // match "1 v 2" played
    }));
}

void TestSheetPrints::cleanup() {
    fx_.reset();
}

KoSheetPrint::Sheet TestSheetPrints::knockout(int event, int lines) {
    // The same geometry goes into the filling and into fromContent(), so that boxes and places
    // belong together. The club's name is added afterwards, and logoPath is left for the tests
    // that want a logo.
    const Session& s = fx_->session;
    const KoSheetGeometry geometry = layoutKoSheet(lines, fixedMetrics());
    KoSheetPrint::Sheet sheet =
        KoSheetPrint::fromContent(geometry, fillKoSheet(s.events(), s.entryFees(), event, geometry),
                                  s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat));
    sheet.clubName = s.entryFees().text(Rows::Settings, EF::ClubName);
    return sheet;
}

RrSheetPrint::NamesSheet TestSheetPrints::namesSheet(int event, int sheet) {
    const Session& s = fx_->session;
    RrSheetPrint::NamesSheet n;
    n.sheet = sheet;
    // All sheets of the event are filled and one is taken out; the sheet number less 1 is its
    // index, here and in the status below.
    n.content = fillRrSheets(s.events(), s.entryFees(), event).sheets[size_t(sheet - 1)];
    n.clubName = s.entryFees().text(Rows::Settings, EF::ClubName);
    n.competitionName = s.entryFees().text(Rows::Settings, EF::CompetitionName);
    n.title = RrSheet::titleText(event, sheet);
    n.eventLabel = RrSheet::eventNameText(s.entryFees().text(Rows::eventRow(event), EF::EventName));
    n.format = s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat);
    const RrEventStatus status = rrEventStatus(s.events(), PlayerIndex(s.players()), event);
    // orderOf() joins the number of entries, which fixes the matches, with the sheet's status,
    // which tells the played ones.
    n.order = RrSheetPrint::orderOf(n.content.settings.entries, status.sheets[size_t(sheet - 1)]);
    return n;
}

// Checks the page from the top down: heading, first round, quarter-finals with their labels, then
// the number of boxes. A sheet of 16 starts in column 2, at 3.9 cm, and leaves the first column at
// 0.8 cm empty.
void TestSheetPrints::knockoutSheetOf16() {
    const PageDocument doc = KoSheetPrint::compose(knockout(2, 16));
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.landscape());
    const auto texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts[0]->text, QStringLiteral("Riverside Tennis Club"));
    QCOMPARE(texts[0]->cm.top(), 1.0);
    QVERIFY(texts[0]->font.bold && texts[0]->font.underline);
    QCOMPARE(texts[0]->font.points, 12.0);
    QCOMPARE(texts[1]->text, QStringLiteral("Event No. 2   Mens Open"));
    QVERIFY(texts[1]->font.bold && !texts[1]->font.underline);
    QCOMPARE(texts[1]->font.points, 9.0);
    QCOMPARE(texts[2]->text, QStringLiteral("8  Game Set   Tie Break @   7  ALL"));
    // The heading stays above the bracket and the room of its labels.
    for (const PageText& t : doc.page(0).texts)
        QVERIFY(&t == texts[0] || &t == texts[1] || &t == texts[2] ||
                t.cm.top() >= texts[2]->cm.bottom() - 1e-9);

    // The round of 16 in column 2, 1.5 cm apart; column 1 stays empty.
    const PageText* first = at(doc, 0, 3.9 + Inset, 3.375);
    QVERIFY(first);
    QCOMPARE(first->text, QStringLiteral("Al  Man1"));
    QCOMPARE(first->font.points, 9.0);
    QCOMPARE(at(doc, 0, 3.9 + Inset, 3.375 + 15 * 1.5)->text, QStringLiteral("Al  Man16"));
    // Texts that start above 3 cm belong to the heading and may stand further left; all others
    // begin at column 2 or beyond.
    for (const PageText& t : doc.page(0).texts)
        QVERIFY(t.cm.left() >= 3.9 || t.cm.top() < 3.0);
    QVERIFY(shadedAt(doc, 0, QRectF(3.9, 3.375, 3.0, 0.75)));
    // The quarter-finals in column 3 with the scores above them, the court
    // mark as the sheet shows it; no label over the first round.
    QCOMPARE(at(doc, 0, 7.0 + Inset, 4.125)->text, QStringLiteral("Al  Man1"));
    // A later box stands midway between the two that feed it: boxes at 3.375 and 4.875 give 4.125.
    // Its label ends 0.05 cm above that.
    const PageText* label = labelOver(doc, 0, 7.0, 4.125);
    QVERIFY(label);
    QCOMPARE(label->text, QStringLiteral(" Score R1 - M1 : 6-2"));
    QCOMPARE(label->font.points, 6.0);
    QCOMPARE(label->align, Qt::AlignLeft | Qt::AlignBottom);
    // Its room reaches up to the heading; the next one's to the box above it.
    QCOMPARE(label->cm.top(), texts[2]->cm.bottom());
    // The box above begins at 4.125 and is 0.75 high; with the gap of 0.05 the label's room starts
    // at 4.925 and ends at 7.075.
    QCOMPARE(labelOver(doc, 0, 7.0, 7.125)->cm.top(), 4.125 + 0.75 + 0.05);
    QCOMPARE(at(doc, 0, 7.0 + Inset, 4.125 + 3.0)->text, QStringLiteral(">> Now on Court No. 3"));
    QVERIFY(!labelOver(doc, 0, 3.9, 3.375));
    // Every box is printed, empty ones too: 16 + 8 + 4 + 2 + 1.
    int boxes = 0;
    for (const PageBox& b : doc.page(0).boxes)
        boxes += b.border && b.cm.width() == 3.0 ? 1 : 0;
    QCOMPARE(boxes, 31);
    QVERIFY(shadedAt(doc, 0, QRectF(16.0, 14.625, 3.0, 0.75))); // the champion's
}

void TestSheetPrints::knockoutSheetOf64OnTwoPages() {
    KoSheetPrint::Sheet sheet = knockout(5, 64);
    QCOMPARE(sheet.kind, 2);
    // The folder and the picture in it are deleted with dir, so the sheet must be composed while
    // dir is in scope.
    QTemporaryDir dir;
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    sheet.logoPath = ReportPage::logoPath(dir.path(), QStringLiteral("logo.png"));
    const PageDocument doc = KoSheetPrint::compose(sheet);
    QCOMPARE(doc.pageCount(), 2);
    // The top half on page 1, the bottom half on page 2, in the same places.
    int page = -1;
    const PageText* top = doc.find(QStringLiteral("Ann  W0\nBob  M0"), &page);
    QVERIFY(top);
    QCOMPARE(page, 0);
    QCOMPARE(top->cm.topLeft(), QPointF(0.8 + Inset, 3.0));
    QCOMPARE(top->font.points, 7.0);
    const PageText* bottom = doc.find(QStringLiteral("Ann  W63\nBob  M63"), &page);
    QCOMPARE(page, 1);
    QCOMPARE(bottom->cm.topLeft(), QPointF(0.8 + Inset, 3.0 + 31 * 0.75));
    QCOMPARE(at(doc, 1, 0.8 + Inset, 3.0)->text, QStringLiteral("Ann  W32\nBob  M32"));
    // Each page: 32 + 16 + 8 + 4 + 2 + 1 boxes, the final's box in column 6,
    // no champion; four logos on page 1 only, no heading on page 2.
    for (int p = 0; p < 2; ++p) {
        // The rounds from 64 entries down to the final have 64 + 32 + 16 + 8 + 4 + 2 = 126 boxes,
        // 63 for each page, and each page ends in one finalist's box.
        int boxes = 0;
        for (const PageBox& b : doc.page(p).boxes)
            boxes += b.border ? 1 : 0;
        QCOMPARE(boxes, 63);
        QVERIFY(shadedAt(doc, p, QRectF(16.0, 14.625, 3.0, 0.75)));
    }
    QCOMPARE(doc.page(0).pictures.size(), size_t(4));
    QVERIFY(doc.page(1).pictures.empty());
    QVERIFY(!doc.find(QStringLiteral("Riverside Tennis Club"), &page) || page == 0);
    // No label texts in the first column.
    for (int p = 0; p < 2; ++p)
        for (const PageText& t : doc.page(p).texts)
            QVERIFY(!(t.cm.left() == 0.8 && t.font.points == 6.0));
}

void TestSheetPrints::knockoutSheetOf2AndItsChampion() {
    // A draw of 2 uses the last two columns: the finalists at 8.625 and 20.625, and the champion
    // midway at 14.625.
    const PageDocument doc = KoSheetPrint::compose(knockout(6, 2));
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(at(doc, 0, 13.2 + Inset, 8.625)->text, QStringLiteral("Al  Man61"));
    QCOMPARE(at(doc, 0, 13.2 + Inset, 20.625)->text, QStringLiteral("Al  Man62"));
    QCOMPARE(at(doc, 0, 16.0 + Inset, 14.625)->text, QStringLiteral("Al  Man62"));
    QCOMPARE(labelOver(doc, 0, 16.0, 14.625)->text.endsWith(QStringLiteral(": 6-0 6-0")), true);
}

void TestSheetPrints::knockoutGameSetLine_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("line");
    QTest::newRow("6 game set") << 0 << "6  Game Set   Tie Break @   5  ALL";
    QTest::newRow("best of 3 sets") << 3 << "6  Game Sets,  Best of 3 Sets   Tie Break @   5  ALL";
    // A best-of-games set prints no tie break, although the test hands one over for every format.
    QTest::newRow("best of games") << 5 << "6  Best of Games Set";
}

void TestSheetPrints::knockoutGameSetLine() {
    QFETCH(int, format);
    QFETCH(QString, line);
    // The sheet is filled by hand with the same games and tie break for each row, so the format
    // alone changes the line.
    KoSheetPrint::Sheet s;
    s.format = format;
    s.games = QStringLiteral("6");
    s.tieBreak = QStringLiteral("5");
    s.gameSetCaption = GameSet::koCaption(format);
    QCOMPARE(KoSheetPrint::gameSetLine(s), line);
}

void TestSheetPrints::namesSheetTable() {
    const PageDocument doc = RrSheetPrint::compose(namesSheet(3, 2));
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.landscape());
    const auto texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts[0]->text, QStringLiteral("Riverside Tennis Club   Summer Open"));
    QVERIFY(texts[0]->font.underline);
    QCOMPARE(texts[1]->text, QStringLiteral("Event 3  Sheet 2   Event Ladies RR"));
    QCOMPARE(texts[1]->font.points, 10.0);
    QVERIFY(texts[1]->font.bold && !texts[1]->font.underline);
    // A best-of-games format: no tie-break games and no "ALL".
    QCOMPARE(texts[2]->text, QStringLiteral("7  Best of Games Set   No Tie Break"));

    const PageText* corner = doc.find(QStringLiteral("Names Sheet 2"));
    QVERIFY(corner);
    QCOMPARE(corner->cm.left(), 0.75 + 0.1);
    QCOMPARE(corner->cm.height(), 0.8);
    QCOMPARE(corner->font.points, 16.0);
    QVERIFY(corner->font.bold);
    // The places below are measured from the table's top, so the height of the heading does not
    // matter to them.
    const qreal top = corner->cm.top();
    // Names, positions and the games won, all eight rows.
    const PageText* first = doc.find(QStringLiteral("Ann  Nineteen Chars"));
    QCOMPARE(first->cm.top(), top + 0.8);
    QCOMPARE(first->cm.height(), 1.6);
    QCOMPARE(first->font.points, 15.0);
    QCOMPARE(doc.find(QStringLiteral("Bea  Twenty-Two Chars"))->font.points, 12.0);
    QCOMPARE(doc.find(QStringLiteral("Cat  Twenty-Six Characters"))->font.points, 10.0);
    // The sheet has 5 entries, yet the table prints positions up to 8.
    QVERIFY(at(doc, 0, 0.75 + 6.0 + 0.1, top + 0.8 + 7 * 1.6)); // position 8
    QCOMPARE(at(doc, 0, 0.75 + 6.0 + 0.1, top + 0.8 + 7 * 1.6)->text, QStringLiteral("8"));
    // Position 1 won 9 games against position 2 (printed column 4), position 2
    // won 4 against position 1 (column 3).
    const qreal col3 = 0.75 + 6.0 + 0.8, col4 = col3 + 1.6;
    // The name column is 6.0 cm wide and the position column 0.8, so column 3 starts at 7.55 cm
    // and column 4 at 9.15. A cell holds the games won by the position of its row.
    QCOMPARE(at(doc, 0, col4 + 0.1, top + 0.8)->text, QStringLiteral("9"));
    QCOMPARE(at(doc, 0, col3 + 0.1, top + 0.8 + 1.6)->text, QStringLiteral("4"));
    QCOMPARE(at(doc, 0, 0.75 + 0.1, top + 0.8 + 8 * 1.6)->text, QStringLiteral("Count Back"));
    int totals = 0;
    for (const PageText& t : doc.page(0).texts)
        totals += t.text == QLatin1String("Total") ? 1 : 0;
    QCOMPARE(totals, 2);
    // Shaded: rows 1 and 10, the positions' column and the diagonal; not the
    // totals column.
    QVERIFY(shadedAt(doc, 0, QRectF(0.75, top, 6.0, 0.8)));
    QVERIFY(shadedAt(doc, 0, QRectF(0.75, top + 0.8 + 8 * 1.6, 6.0, 0.8)));
    QVERIFY(shadedAt(doc, 0, QRectF(0.75 + 6.0, top + 0.8, 0.8, 1.6)));
    QVERIFY(shadedAt(doc, 0, QRectF(col3, top + 0.8, 1.6, 1.6)));
    QVERIFY(shadedAt(doc, 0, QRectF(col4, top + 0.8 + 1.6, 1.6, 1.6)));
    QVERIFY(!shadedAt(doc, 0, QRectF(col4, top + 0.8, 1.6, 1.6)));
    QVERIFY(!shadedAt(doc, 0, QRectF(col3 + 8 * 1.6, top + 0.8, 2.5, 1.6)));
    // Every cell ruled, and the table within the page.
    int framed = 0;
    for (const PageBox& b : doc.page(0).boxes)
        framed += b.border ? 1 : 0;
    // Ten rows (heads, eight positions, count back) of eleven columns (name, position, eight
    // opponents, total).
    QCOMPARE(framed, 110);
    // The table is 14.4 cm high and must end 1 cm above the lower edge of the 21 cm high landscape
    // paper, which leaves at most 5.6 cm for all that stands above it.
    QVERIFY(top + 2 * 0.8 + 8 * 1.6 <= 21.0 - 1.0);
}

void TestSheetPrints::namesSheetOrderOfPlay() {
    const PageDocument doc = RrSheetPrint::compose(namesSheet(3, 2));
    // A sheet of 5: 10 matches from W - 2100 twips, H - 8050 twips, 250 apart,
    // in the sheet's order of play; "1 v 2" is played.
    const qreal x = 29.7 - 1.5 - twips(2100);
    const qreal y = 21.0 - 2.0 - twips(8050);
    // Every entry meets each of the others once: 5 * 4 / 2 = 10 matches. The place of "1 v 2" is
    // asked for, not assumed to be the first.
    const int k = RrMatchOrder::matchNumber(5, 1, 2);
    for (int m = 1; m <= 10; ++m) {
        const PageText* line = at(doc, 0, x, y + (m - 1) * twips(250));
        QVERIFY(line);
        QCOMPARE(line->text, RrMatchOrder::text(RrMatchOrder::match(5, m)));
        QCOMPARE(line->font.points, 10.0);
        QVERIFY(line->font.bold);
        QCOMPARE(line->font.strikeOut, m == k);
        const PageText* played = at(doc, 0, x + twips(600), y + (m - 1) * twips(250));
        QCOMPARE(played != nullptr, m == k);
        if (played) {
            QCOMPARE(played->text, QStringLiteral("Played"));
            QVERIFY(!played->font.strikeOut);
        }
    }
    QVERIFY(!at(doc, 0, x, y + 10 * twips(250)));
    QVERIFY(!doc.find(QStringLiteral("This Match")));
    // Nothing passes the paper's right margin.
    for (const PageText& t : doc.page(0).texts)
        QVERIFY(t.cm.right() <= 29.7 - 0.75 + 1e-9);
}

void TestSheetPrints::namePoints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    // 19 characters is the longest name tested at 15 points and 20 the shortest at 12, so the step
    // lies between them.
    QTest::newRow("19") << QString(19, QLatin1Char('a')) << 15.0;
    QTest::newRow("20") << QString(20, QLatin1Char('a')) << 12.0;
    QTest::newRow("22") << QString(22, QLatin1Char('a')) << 12.0;
    QTest::newRow("26") << QString(26, QLatin1Char('a')) << 10.0;
    QTest::newRow("pair 15 and 21")
        << QString(15, QLatin1Char('a')) + "\n" + QString(21, QLatin1Char('b')) << 12.0;
    QTest::newRow("pair with CR LF 26 and 3")
        << QString(26, QLatin1Char('a')) + "\r\n" + "bcd" << 10.0;
    // Counted together, 20 characters would give 12 points; each line alone gives 15.
    QTest::newRow("pair 10 and 10")
        << QString(10, QLatin1Char('a')) + "\n" + QString(10, QLatin1Char('b')) << 15.0;
    QTest::newRow("empty") << QString() << 15.0;
}

void TestSheetPrints::namePoints() {
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QCOMPARE(RrSheetPrint::namePoints(name), points);
}

void TestSheetPrints::matchCardSizesMarkThisMatch() {
    PageDocument doc;
    // The match card's page: its bottom margin 15 cm.
    PageFlow::Margins card = ReportPage::margins();
    card.bottom = 15.0;
    PageFlow cardFlow(doc, card);
    const RrSheetPrint::NamesSheet n = namesSheet(3, 2);
    const RrSheetPrint::Sizes sizes = RrSheetPrint::matchCardSizes();
    RrSheetPrint::table(cardFlow, 2, n.content, sizes);
    // The called match is the one played already.
    const int called = RrMatchOrder::matchNumber(5, 1, 2);
    // orderOfPlay() gets the number of the called match. n.order says that this match has been
    // played, and the mark for the called match takes precedence.
    RrSheetPrint::orderOfPlay(cardFlow, n.order, sizes, called);
    const PageText* first = doc.find(QStringLiteral("Ann  Nineteen Chars"));
    QCOMPARE(first->font.points, 8.0);
    QVERIFY(!first->font.bold);
    QCOMPARE(first->cm.height(), 0.8);
    // The totals column is shaded on the card.
    const PageText* corner = doc.find(QStringLiteral("Names Sheet 2"));
    // On the card the columns are 5.0, 0.5 and eight times 0.8 cm wide, so the totals start at
    // 0.75 + 11.9 = 12.65 cm.
    QVERIFY(shadedAt(doc, 0, QRectF(0.75 + 5.0 + 0.5 + 8 * 0.8, corner->cm.top() + 0.5, 1.1, 0.8)));
    // The called match is "This Match", never "Played".
    const qreal x = 21.0 - 1.5 - twips(2100);
    // Portrait paper of 21.0 by 29.7 cm: the 16 cm are the bottom margin of 15 and 1 cm more. The
    // lines lie 150 twips apart, not 250 as on the names sheet.
    const qreal y = 29.7 - 16.0 - twips(4400);
    const qreal calledY = y + (called - 1) * twips(150);
    QCOMPARE(at(doc, 0, x, calledY)->text, QStringLiteral("1 v 2"));
    QCOMPARE(at(doc, 0, x, calledY)->font.points, 8.0);
    QVERIFY(!at(doc, 0, x, calledY)->font.strikeOut);
    QCOMPARE(at(doc, 0, x + twips(500), calledY)->text, QStringLiteral("This Match"));
    QVERIFY(!doc.find(QStringLiteral("Played")));
    QVERIFY(at(doc, 0, x, y + 9 * twips(150)));
}

void TestSheetPrints::aSheetOfNoSizePrintsNoOrder() {
    // The table has room for 8 positions, so 9 entries are stored straight into the sheet's row to
    // get a number without an order of play.
    QVERIFY(
        action(fx_->session, [&] { events().set(Rows::rrSheetRow(3, 2), EV::RrSheetEntries, 9); }));
    const RrSheetPrint::NamesSheet n = namesSheet(3, 2);
    QVERIFY(n.order.empty());
    const PageDocument doc = RrSheetPrint::compose(n);
    QVERIFY(doc.find(QStringLiteral("Names Sheet 2")));
    QVERIFY(!doc.find(QStringLiteral("1 v 2")));
}

void TestSheetPrints::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of every sheet printout: the knock-out sheet of singles (two copies) and
// of pairs (four), and the round-robin names sheet.
void TestSheetPrints::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    const QString logo = LogoFixtures::writeLogo(dir.path(), pixels);
    QVERIFY(!logo.isEmpty());
    KoSheetPrint::Sheet singles = knockout(2, 16);
    singles.logoPath = logo;
    KoSheetPrint::Sheet pairs = knockout(5, 64);
    pairs.logoPath = logo;
    RrSheetPrint::NamesSheet names = namesSheet(3, 2);
    names.logoPath = logo;
    // All three documents are composed while the picture's folder still exists; the number beside
    // each is the copies expected on its first page.
    const std::pair<PageDocument, size_t> printouts[] = {{KoSheetPrint::compose(singles), 2},
                                                         {KoSheetPrint::compose(pairs), 4},
                                                         {RrSheetPrint::compose(names), 2}};
    for (const auto& [doc, copies] : printouts) {
        QCOMPARE(doc.page(0).pictures.size(), copies);
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
    // The heading's lines are all there.
    const PageDocument card = KoSheetPrint::compose(singles);
    QVERIFY(card.find(QStringLiteral("Riverside Tennis Club")));
}

// Runs the tests under QCoreApplication, without a display. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_GUILESS_MAIN(TestSheetPrints)
#include "tst_sheetprints.moc"
