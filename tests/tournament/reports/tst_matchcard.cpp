#include "platform/ReportPage.h"
#include "support/DrawFixtures.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QImage>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The match card of a call, read on its page document: the heading of the
// club, the event, the game set, the match and the court; the knock-out
// bracket with the called match's boxes shaded and its winner's box naming
// the court; the round-robin sheet with the match marked "This Match".
class TestMatchCard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void knockoutCardOf16();
    void knockoutCardOf64_data();
    void knockoutCardOf64();
    void gameSetLine_data();
    void gameSetLine();
    void roundRobinCard();
    void roundRobinPairs();
    void aSheetCodeOfNoSizePrintsTheHeadingAlone();
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();

private:
    Session& session() { return fx_->session; }
    Table& events() { return fx_->session.events(); }
    CourtCalls::KoCall koCall(int event, int winnerIndex, CourtCalls::Slot slot, int court);
    PageDocument koCard(const CourtCalls::KoCall& call, const QString& courtItem);
    PageDocument rrCard(const RrCalls::RrCall& call, const QString& courtItem);

    std::unique_ptr<TournamentFixture> fx_;
    QString logo_;
};

namespace {

KoEntry man(int number) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, QString()};
}
KoEntry pair(int line) {
    return {QStringLiteral("Ann  W%1").arg(line), 100 + line, QStringLiteral("Bob  M%1").arg(line),
            200 + line};
}

QStringList heading(const PageDocument& doc, int count) {
    QStringList out;
    for (const PageText* t : doc.textsInReadingOrder(0))
        if (out.size() < count && !t->text.isEmpty())
            out << t->text;
    return out;
}

// The framed box drawn at a place, and the text in it.
const PageBox* boxAt(const PageDocument& doc, qreal left, qreal top) {
    for (const PageBox& b : doc.page(0).boxes)
        if (qAbs(b.cm.left() - left) < 1e-6 && qAbs(b.cm.top() - top) < 1e-6)
            return &b;
    return nullptr;
}
const PageText* textIn(const PageDocument& doc, const PageBox& box) {
    for (const PageText& t : doc.page(0).texts)
        if (box.cm.contains(t.cm.center()) && t.cm.width() < box.cm.width())
            return &t;
    return nullptr;
}

std::vector<const PageBox*> shaded(const PageDocument& doc) {
    std::vector<const PageBox*> out;
    for (const PageBox& b : doc.page(0).boxes)
        if (b.fill == ReportPage::Shading && b.cm.top() >= 4.0)
            out.push_back(&b);
    return out;
}

} // namespace

// Event 2 "Mens Open": a 16-line singles draw of players 1 to 16 (round
// format 1). Event 5 "Mixed Open": a 64-line mixed draw, pairs on every line
// of the round of 64. Event 7 "Big Open": a 64-line singles draw. Event 3
// "Ladies RR" (round robin, best of games): sheet 2 of 5 entries with "1 v 2"
// played; sheet 3 of three doubles pairs.
void TestMatchCard::init() {
    fx_ = std::make_unique<TournamentFixture>();
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 16; ++n)
        people.push_back({QStringLiteral("Man%1").arg(n), "Al", "A", 0, n, {{PD::CheckedIn, 1}}});
    addPlayers(session(), people);
    defineEvents(*fx_, {{2, "Mens Open"},
                        {3, "Ladies RR", 1, 0, "0", "", "Open", 6, 6},
                        {5, "Mixed Open", 4},
                        {7, "Big Open"}});
    layOutCourts(session(), {{{1}, {2}, {3}, {4}}});
    QVERIFY(action(session(), [&] {
        Table& ef = session().entryFees();
        ef.set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
        makeKoDraw(events(), 2, 16, 0, 16);
        for (int k = 0; k < 16; ++k)
            putKoBox(events(), 2, 1, 4 * k, man(k + 1));
        makeKoDraw(events(), 5, 64, 2, 64);
        for (int line = 0; line < 64; ++line)
            putKoBox(events(), 5, 6, line, pair(line));
        makeKoDraw(events(), 7, 64, 0, 40);
        for (int line = 0; line < 64; ++line)
            putKoBox(events(), 7, 6, line, man(300 + line));

        makeRrSheet(events(), 3, 2, 5, 0);
        for (int p = 1; p <= 5; ++p)
            putRrEntry(events(), 3, 2, p, {QStringLiteral("Pat  Player%1").arg(p), 40 + p});
        putRrResult(events(), 3, 2, 1, 2, 9, 4);
        makeRrSheet(events(), 3, 3, 3, 1);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events(), 3, 3, p,
                       {QStringLiteral("Sue  Front%1").arg(p), 50 + p, 4,
                        QStringLiteral("Kim  Back%1").arg(p), 60 + p});
    }));
    logo_ = QDir(fx_->folder()).filePath(QStringLiteral("logo.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(logo_));
}

void TestMatchCard::cleanup() {
    fx_.reset();
}

CourtCalls::KoCall TestMatchCard::koCall(int event, int winnerIndex, CourtCalls::Slot slot,
                                         int court) {
    return CourtCalls::KoCall{event, *KoBracket::matchInto(winnerIndex), slot, court};
}

PageDocument TestMatchCard::koCard(const CourtCalls::KoCall& call, const QString& courtItem) {
    MatchCard::Printing p;
    p.logoPath = logo_;
    p.courtItem = courtItem;
    return MatchCard::knockout(events(), session().entryFees(), call, p);
}

PageDocument TestMatchCard::rrCard(const RrCalls::RrCall& call, const QString& courtItem) {
    MatchCard::Printing p;
    p.logoPath = logo_;
    p.courtItem = courtItem;
    return MatchCard::roundRobin(events(), session().entryFees(), session().players(), call, p);
}

// A first-round match of a 16 draw called next on court 4, the card built
// once the call is written, as the call panel does.
void TestMatchCard::knockoutCardOf16() {
    const CourtCalls::KoCall call = koCall(2, 808, CourtCalls::Slot::Next, 4);
    QVERIFY(!CourtCalls::refusal(session(), call));
    QVERIFY(action(session(), [&] { CourtCalls::commit(session(), call, fx_->clock.time()); }));
    // Another match of the sheet is on court 3.
    QVERIFY(action(session(), [&] { putKoBox(events(), 2, 8, 16, {">> Now on Court No. 3"}); }));
    const PageDocument doc = koCard(call, CourtCalls::courtItem(4));

    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.landscape());
    QCOMPARE(heading(doc, 5),
             (QStringList{"Riverside Tennis Club", "Event No. 2,  Complete Draw,  Mens Open",
                          "8  Game Set   Tie Break @   7  ALL",
                          "Match >>  Al  Man3     V     Al  Man4", "NEXT ON   Court No  4"}));
    const PageText* club = doc.find(QStringLiteral("Riverside Tennis Club"));
    QCOMPARE(club->cm.top(), 1.0);
    QCOMPARE(club->font.points, 12.0);
    QVERIFY(club->font.underline);
    QVERIFY(doc.find(QStringLiteral("Match >>  Al  Man3     V     Al  Man4"))->font.underline);
    // The heading ends above the bracket, and the card uses the page above
    // its 15 cm bottom margin.
    QVERIFY(doc.find(QStringLiteral("NEXT ON   Court No  4"))->cm.bottom() <= 4.0);
    for (const PageText& t : doc.page(0).texts)
        QVERIFY(t.cm.bottom() <= 29.7 - 15.0);
    // Two copies of the logo for singles.
    QCOMPARE(doc.page(0).pictures.size(), size_t(2));

    // Column 1 is empty; the round of 16 fills column 2 from 4 cm, 0.6 cm
    // apart, at 6.5 points.
    for (const PageBox& b : doc.page(0).boxes)
        QVERIFY(b.cm.left() >= 3.9 - 1e-6 || b.cm.top() < 4.0);
    const PageBox* first = boxAt(doc, 3.9, 4.0);
    QVERIFY(first);
    QCOMPARE(first->cm.height(), 0.6);
    QCOMPARE(textIn(doc, *first)->text, QStringLiteral("Al  Man1"));
    QCOMPARE(textIn(doc, *first)->font.points, 6.5);
    QCOMPARE(textIn(doc, *boxAt(doc, 3.9, 4.0 + 15 * 0.6))->text, QStringLiteral("Al  Man16"));
    // The called match: its two entries and its winner's box naming the
    // court, shaded; nothing else is.
    const std::vector<const PageBox*> marked = shaded(doc);
    QCOMPARE(marked.size(), size_t(3));
    QCOMPARE(textIn(doc, *boxAt(doc, 3.9, 4.0 + 2 * 0.6))->text, QStringLiteral("Al  Man3"));
    QCOMPARE(boxAt(doc, 3.9, 4.0 + 2 * 0.6)->fill, ReportPage::Shading);
    QCOMPARE(boxAt(doc, 3.9, 4.0 + 3 * 0.6)->fill, ReportPage::Shading);
    const PageBox* winner = boxAt(doc, 7.0, 4.3 + 1.2);
    QVERIFY(winner);
    QCOMPARE(winner->fill, ReportPage::Shading);
    QCOMPARE(textIn(doc, *winner)->text, QStringLiteral(">> Next on Court No. 4"));
    // The other match's court mark prints nothing.
    const PageBox* other = boxAt(doc, 7.0, 4.3 + 2 * 1.2);
    QVERIFY(other);
    QVERIFY(other->fill != ReportPage::Shading);
    QVERIFY(!textIn(doc, *other) || textIn(doc, *other)->text.isEmpty());
    // The rounds to the final, then the champion's box.
    QVERIFY(boxAt(doc, 10.1, 4.9));
    QVERIFY(boxAt(doc, 10.1, 4.9 + 2.4));
    QVERIFY(boxAt(doc, 13.2, 6.1));
    QVERIFY(boxAt(doc, 13.2, 6.1 + 4.8));
    QVERIFY(boxAt(doc, 16.0, 8.4));
    QCOMPARE(doc.page(0).boxes.size(), size_t(16 + 8 + 4 + 2 + 1));
}

void TestMatchCard::knockoutCardOf64_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("winnerIndex");
    QTest::addColumn<int>("slot"); // 0 next, 1 now
    QTest::addColumn<QString>("eventLine");
    QTest::addColumn<QString>("matchLine");
    QTest::addColumn<QString>("firstBox");        // the first box of column 1
    QTest::addColumn<QStringList>("shadedTexts"); // in drawing order

    QTest::newRow("singles, top half")
        << 7 << 310 << 0 << "Event No. 7,  Top Section,  Big Open"
        << "Match >>  Al  Man310     V     Al  Man311"
        << "Al  Man300" << QStringList{"Al  Man310", "Al  Man311", ">> Next on Court No. 2"};
    QTest::newRow("singles, bottom half")
        << 7 << 340 << 1 << "Event No. 7,  Bottom Section,  Big Open"
        << "Match >>  Al  Man340     V     Al  Man341"
        << "Al  Man332" << QStringList{"Al  Man340", "Al  Man341", ">> Now on Court No. 2"};
    QTest::newRow("singles, the final") << 7 << 0 << 1 << "Event No. 7,  Top Section,  Big Open"
                                        << "Match >>  Al  Man400     V     Al  Man401"
                                        << "Al  Man300" << QStringList{"Al  Man400"};
    QTest::newRow("pairs, top half")
        << 5 << 300 << 0 << "Event No. 5,  Top Section,  Mixed Open"
        << "Match >>   Ann  W0  &  Bob  M0     V     Ann  W1  &  Bob  M1"
        << "Ann  W0 & Bob  M0"
        << QStringList{"Ann  W0 & Bob  M0", "Ann  W1 & Bob  M1", ">> Next on Court No. 2"};
    QTest::newRow("pairs, bottom half")
        << 5 << 362 << 1 << "Event No. 5,  Bottom Section,  Mixed Open"
        << "Match >>   Ann  W62  &  Bob  M62     V     Ann  W63  &  Bob  M63"
        << "Ann  W32 & Bob  M32"
        << QStringList{"Ann  W62 & Bob  M62", "Ann  W63 & Bob  M63", ">> Now on Court No. 2"};
    QTest::newRow("pairs, the final")
        << 5 << 0 << 0 << "Event No. 5,  Top Section,  Mixed Open"
        << "Match >>   Ann  W7  &  Bob  M7     V     Ann  W40  &  Bob  M40"
        << "Ann  W0 & Bob  M0" << QStringList{"Ann  W7 & \nBob  M7"};
}

void TestMatchCard::knockoutCardOf64() {
    QFETCH(int, event);
    QFETCH(int, winnerIndex);
    QFETCH(int, slot);
    QFETCH(QString, eventLine);
    QFETCH(QString, matchLine);
    QFETCH(QString, firstBox);
    QFETCH(QStringList, shadedTexts);
    // Both finalists in their boxes.
    QVERIFY(action(session(), [&] {
        if (event == 7) {
            putKoBox(events(), 7, 2, 0, man(400));
            putKoBox(events(), 7, 2, 32, man(401));
        } else {
            putKoBox(events(), 5, 2, 0, pair(7));
            putKoBox(events(), 5, 2, 32, pair(40));
        }
    }));
    const CourtCalls::KoCall call =
        koCall(event, winnerIndex, slot ? CourtCalls::Slot::Now : CourtCalls::Slot::Next, 2);
    const PageDocument doc = koCard(call, CourtCalls::courtItem(2));
    const bool pairs = event == 5;
    QCOMPARE(heading(doc, 5),
             (QStringList{"Riverside Tennis Club", eventLine, "8  Game Set   Tie Break @   7  ALL",
                          matchLine,
                          (slot ? QStringLiteral("NOW ON   ") : QStringLiteral("NEXT ON   ")) +
                              QStringLiteral("Court No  2")}));
    QCOMPARE(doc.page(0).pictures.size(), size_t(pairs ? 4 : 2));

    // Column 1 holds the half's 32 boxes of the round of 64, 0.3 cm high;
    // the half has 32 + 16 + 8 + 4 + 2 + 1 boxes and no champion.
    QCOMPARE(doc.page(0).boxes.size(), size_t(63));
    const PageBox* first = boxAt(doc, 0.8, 4.0);
    QVERIFY(first);
    QCOMPARE(first->cm.height(), 0.3);
    QCOMPARE(first->cm.width(), pairs ? 4.0 : 3.0);
    QCOMPARE(textIn(doc, *first)->text, firstBox);
    // The first box at the size the heading leaves (6 for singles), the
    // others of the column at 6.5; pairs at 5.5.
    QCOMPARE(textIn(doc, *first)->font.points, pairs ? 5.5 : 6.0);
    QCOMPARE(textIn(doc, *boxAt(doc, 0.8, 4.3))->font.points, pairs ? 5.5 : 6.5);
    // The half's final box in column 6, no box below it.
    QVERIFY(boxAt(doc, 16.0, 8.5));
    QVERIFY(!boxAt(doc, 16.0, 8.4));

    QStringList texts;
    for (const PageBox* b : shaded(doc))
        texts << textIn(doc, *b)->text;
    QCOMPARE(texts, shadedTexts);
}

void TestMatchCard::gameSetLine_data() {
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("line");
    QTest::newRow("ko 6 game set") << true << 0 << "6  Game Set   Tie Break @   5  ALL";
    QTest::newRow("ko 8 game set") << true << 1 << "8  Game Set   Tie Break @   7  ALL";
    QTest::newRow("ko 10 game set") << true << 2 << "10  Game Set   Tie Break @   9  ALL";
    QTest::newRow("ko best of 3") << true << 3
                                  << "6  Game Sets,  Best of 3 Sets   Tie Break @   5  ALL";
    QTest::newRow("ko best of 5") << true << 4
                                  << "6  Game Sets,  Best of 5 Sets   Tie Break @   5  ALL";
    QTest::newRow("ko 6 best of games") << true << 5 << "6  Best of Games Set";
    QTest::newRow("ko 7 best of games") << true << 6 << "7  Best of Games Set";
    QTest::newRow("ko 8 best of games") << true << 7 << "8  Best of Games Set";
    QTest::newRow("ko 9 best of games") << true << 8 << "9  Best of Games Set";
    QTest::newRow("ko 10 best of games") << true << 9 << "10  Best of Games Set";
    QTest::newRow("rr 6 game set") << false << 0 << "6  Game Set   Tie Break @  5  ALL";
    QTest::newRow("rr 8 game set") << false << 1 << "8  Game Set   Tie Break @  7  ALL";
    QTest::newRow("rr 10 game set") << false << 2 << "10  Game Set   Tie Break @  9  ALL";
    QTest::newRow("rr best of 3") << false << 3
                                  << "6  Game Sets, Best of 3 Sets   Tie Break @  5  ALL";
    QTest::newRow("rr best of 5") << false << 4
                                  << "6  Game Sets, Best of 5 Sets   Tie Break @  5  ALL";
    QTest::newRow("rr 6 best of games") << false << 5 << "6  Best of Games Set   No Tie Break";
    QTest::newRow("rr 10 best of games") << false << 9 << "10  Best of Games Set   No Tie Break";
}

// The heading's game-set line by the event's round format; then with the
// draw's or sheet's own games of a set.
void TestMatchCard::gameSetLine() {
    QFETCH(bool, knockout);
    QFETCH(int, format);
    QFETCH(QString, line);
    const int event = knockout ? 2 : 3;
    QVERIFY(action(session(), [&] {
        session().entryFees().set(Rows::eventRow(event), EF::EventRoundFormat, format);
    }));
    auto card = [&] {
        return knockout
                   ? koCard(koCall(2, 800, CourtCalls::Slot::Now, 1), CourtCalls::courtItem(1))
                   : rrCard({{3, 2, 1, 2}, CourtCalls::Slot::Next, 3}, CourtCalls::courtItem(3));
    };
    QCOMPARE(heading(card(), 3).value(2), line);
    QVERIFY(action(session(), [&] {
        if (knockout)
            events().set(Rows::koBlockRow(2), EV::KoGameSet, 4);
        else
            events().set(Rows::rrSheetRow(3, 2), EV::RrSheetGameSet, 4);
    }));
    const QString own = heading(card(), 3).value(2);
    QVERIFY(own.startsWith(QStringLiteral("4  ")));
    QCOMPARE(own.contains(QStringLiteral("@   3  ALL")) ||
                 own.contains(QStringLiteral("@  3  ALL")),
             format <= 4);
}

// A match of a sheet with a match played: the heading, the sheet's table at
// the card's sizes, and its order of play with the called match marked.
void TestMatchCard::roundRobinCard() {
    const RrCalls::RrCall call{{3, 2, 2, 4}, CourtCalls::Slot::Now, 12};
    const PageDocument doc = rrCard(call, CourtCalls::courtItem(12));
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(
        heading(doc, 5),
        (QStringList{"Riverside Tennis Club", "Event 3  Sheet 2   Event Ladies RR",
                     "7  Best of Games Set   No Tie Break",
                     "Match >>  Pat  Player2     V     Pat  Player4", "NOW ON   Court No  12"}));
    QCOMPARE(doc.page(0).pictures.size(), size_t(2));
    QCOMPARE(doc.find(QStringLiteral("Event 3  Sheet 2   Event Ladies RR"))->font.points, 10.0);

    // The table: 11 columns of the card's widths (5 cm for the names), the
    // names, the games won and the headings.
    const PageText* names = doc.find(QStringLiteral("Names Sheet 2"));
    QVERIFY(names);
    QCOMPARE(names->font.points, 8.0);
    const PageText* player3 = doc.find(QStringLiteral("Pat  Player3"));
    QVERIFY(player3);
    QVERIFY(player3->cm.left() < 0.75 + 5.0 && player3->cm.right() <= 0.75 + 5.0);
    QVERIFY(doc.find(QStringLiteral("9")));
    QVERIFY(doc.find(QStringLiteral("4")));
    QVERIFY(doc.find(QStringLiteral("Count Back")));

    // The order of play beside the table: ten matches, one line each 150
    // twips apart; the played match struck through with "Played", the called
    // one marked "This Match".
    const std::vector<RrMatchOrder::Match>& order = RrMatchOrder::matches(5);
    QCOMPARE(order.size(), size_t(10));
    const int called = RrMatchOrder::matchNumber(5, 2, 4);
    const int played = RrMatchOrder::matchNumber(5, 1, 2);
    const qreal x = 21.0 - 1.5 - ReportPage::cmOfTwips(2100);
    const qreal top0 = 29.7 - 1.0 - 15.0 - ReportPage::cmOfTwips(4400);
    int lines = 0, marks = 0;
    for (const PageText& t : doc.page(0).texts) {
        const qreal step = (t.cm.top() - top0) / ReportPage::cmOfTwips(150);
        const int k = qRound(step) + 1;
        if (qAbs(t.cm.left() - x) < 1e-6 && qAbs(step - qRound(step)) < 1e-6) {
            ++lines;
            QCOMPARE(t.text, RrMatchOrder::text(order[size_t(k - 1)]));
            QCOMPARE(t.font.strikeOut, k == played);
        } else if (qAbs(t.cm.left() - x - ReportPage::cmOfTwips(500)) < 1e-6) {
            ++marks;
            QCOMPARE(t.text, k == called ? QStringLiteral("This Match") : QStringLiteral("Played"));
            QVERIFY(k == called || k == played);
        }
    }
    QCOMPARE(lines, 10);
    QCOMPARE(marks, 2);
}

void TestMatchCard::roundRobinPairs() {
    const RrCalls::RrCall call{{3, 3, 1, 3}, CourtCalls::Slot::Next, 1};
    const PageDocument doc = rrCard(call, CourtCalls::courtItem(1));
    QCOMPARE(heading(doc, 5).value(3),
             QStringLiteral("Match >>   Sue  Front1  &  Kim  Back1     V     Sue  Front3  &  "
                            "Kim  Back3"));
    QCOMPARE(heading(doc, 5).value(4), QStringLiteral("NEXT ON   Court No  1"));
    // Four copies of the logo for pairs; the names on two lines in a cell.
    QCOMPARE(doc.page(0).pictures.size(), size_t(4));
    QVERIFY(doc.find(QStringLiteral("Sue  Front2\nKim  Back2")));
    QVERIFY(doc.find(QStringLiteral("This Match")));
    QVERIFY(!doc.find(QStringLiteral("Played")));
}

void TestMatchCard::aSheetCodeOfNoSizePrintsTheHeadingAlone() {
    QVERIFY(action(session(), [&] { events().set(Rows::koBlockRow(2), EV::KoSheetCode, 5); }));
    const PageDocument doc =
        koCard(koCall(2, 808, CourtCalls::Slot::Next, 4), CourtCalls::courtItem(4));
    QCOMPARE(doc.page(0).boxes.size(), size_t(0));
    QVERIFY(doc.find(QStringLiteral("NEXT ON   Court No  4")));
    QVERIFY(MatchCard::koBracket(events(), koCall(2, 808, CourtCalls::Slot::Next, 4)).empty());
}

void TestMatchCard::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the card's heading or larger is fitted into its
// heading band, on the card of a knock-out match and of a round-robin one,
// of singles (two copies) and of pairs (four).
void TestMatchCard::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    logo_ = LogoFixtures::writeLogo(fx_->folder(), pixels, QStringLiteral("large.png"));
    QVERIFY(!logo_.isEmpty());
    const CourtCalls::KoCall ko = koCall(2, 808, CourtCalls::Slot::Next, 4);
    QVERIFY(action(session(), [&] { CourtCalls::commit(session(), ko, fx_->clock.time()); }));
    const std::pair<PageDocument, size_t> cards[] = {
        {koCard(ko, CourtCalls::courtItem(4)), 2},
        {rrCard({{3, 2, 2, 4}, CourtCalls::Slot::Now, 12}, CourtCalls::courtItem(12)), 2},
        {rrCard({{3, 3, 1, 3}, CourtCalls::Slot::Next, 1}, CourtCalls::courtItem(1)), 4}};
    for (const auto& [doc, copies] : cards) {
        QCOMPARE(doc.page(0).pictures.size(), copies);
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(doc.find(QStringLiteral("Riverside Tennis Club")));
    }
}

QTEST_GUILESS_MAIN(TestMatchCard)
#include "tst_matchcard.moc"
