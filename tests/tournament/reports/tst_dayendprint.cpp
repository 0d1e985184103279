/*
 * Exercises the two printouts of the day's end, the list of players checked in and the table of
 * courts, from in-memory data to composed page. Each test fills its own temporary tournament,
 * calls the DayEndPrint functions on its tables, then checks either the plain rows of text or the
 * placed texts, pictures and boxes of the PageDocument. Court content is checked mainly through
 * courtRows, while courtsTable is checked for layout. Courts have to be laid out before matches
 * are put on them.
 */
#include "platform/PageDocument.h"
#include "platform/ReportPage.h"
#include "support/LogoFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtNamesakes.h"
#include "tournament/reports/DayEndPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QImage>
#include <QTest>

using namespace TestSupport;

// The day's record printed before the new-day reset: the players checked
// in, and every court's match now and next.
class TestDayEndPrint : public QObject {
    Q_OBJECT
private slots:
    void checkedInList();
    void nobodyCheckedIn();
    void courtRows();
    void courtsInNumberOrderWhateverTheirRows();
    void courtsTableDocument();
    void noCourts();
    // Qt Test pairs the two by name: the function ending in _data runs first, and the test then
    // runs once for each row it added.
    void aLargeLogoCoversNothing_data();
    void aLargeLogoCoversNothing();
};

void TestDayEndPrint::checkedInList() {
    TournamentFixture fx;
    // Only a value of 1, held as a number or as text, counts as checked in. Cole and Ames qualify;
    // 0, an empty value and 2 leave out Bell, Dunn and Eyre.
    addPlayers(fx.session, {{"Cole", "Cy", "", 0, 1, {{PD::CheckedIn, 1}}},
                            {"Ames", "", "Q", 0, 2, {{PD::CheckedIn, "1"}}},
                            {"Bell", "Bo", "", 0, 3, {{PD::CheckedIn, 0}}},
                            {"Dunn", "Di", "", 0, 4, {{PD::CheckedIn, ""}}},
                            {"Eyre", "Ed", "", 0, 5, {{PD::CheckedIn, 2}}}});
    // QImage needs no GUI application, so the logo can be drawn and saved under the guiless main
    // at the end.
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(fx.dir.filePath(QStringLiteral("logo.bmp"))));
    const QString path = ReportPage::logoPath(fx.folder(), QStringLiteral("logo.bmp"));
    const PageDocument doc =
        DayEndPrint::checkedInList(fx.session.players(), QStringLiteral("Riverside"), path);
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.landscape());
    const auto texts = doc.textsInReadingOrder(0);
    QStringList lines;
    for (const PageText* t : texts)
        lines << t->text;
    // Surname and given name are joined by three spaces, which remain when the given name is
    // empty. Ames is listed first although Cole was added earlier and has the lower number.
    QCOMPARE(lines, (QStringList{"Riverside", "Players who have checked in.", "Ames   ",
                                 "Cole   Cy", "Page 1 of 1"}));
    QCOMPARE(texts[0]->font.points, 12.0);
    QVERIFY(texts[0]->font.bold && texts[0]->font.underline);
    QCOMPARE(texts[0]->cm.top(), 1.0);
    QCOMPARE(texts[1]->font.points, 10.0);
    QVERIFY(texts[1]->font.bold && !texts[1]->font.underline);
    QVERIFY(texts[1]->cm.top() > texts[0]->cm.bottom() + 0.2);
    QCOMPARE(texts[2]->font.points, 8.0);
    QVERIFY(!texts[2]->font.bold);
    QCOMPARE(texts[2]->cm.left(), 0.5);
    // The logo at both top corners: at the left margin, and 100 twips
    // further in than the usual second place.
    const auto& pictures = doc.page(0).pictures;
    QCOMPARE(pictures.size(), size_t(2));
    QCOMPARE(pictures[0].cm.left(), 0.5);
    QCOMPARE(pictures[0].cm.top(), 1.0);
    // At 1440 twips to the inch, 100 twips are about 0.18 cm, so the second logo should start near
    // 19.32 cm. The tolerance absorbs floating-point rounding.
    QVERIFY(qAbs(pictures[1].cm.left() - (20.0 - (0.5 + ReportPage::cmOfTwips(100)))) < 1e-9);
}

void TestDayEndPrint::nobodyCheckedIn() {
    TournamentFixture fx;
    // Bell has no checked-in value set at all, which must count the same as not being checked in.
    addPlayers(fx.session, {{"Bell", "Bo", "", 0, 3}});
    const PageDocument doc =
        DayEndPrint::checkedInList(fx.session.players(), QStringLiteral("Riverside"), QString());
    // The club, the title and the page's number.
    QCOMPARE(doc.textsInReadingOrder(0).size(), size_t(3));
    QVERIFY(doc.page(0).pictures.empty());
}

// Covers the four combinations of a match now and a match next: both, neither, now only, next
// only. A row holds the court number, the event and match now, then the event and match next.
// Partners are joined by "&" only where there is one, so a side may be a single name, and an idle
// half has an empty event number beside its placeholder text.
void TestDayEndPrint::courtRows() {
    TournamentFixture fx;
    layOutCourts(fx.session, {{{1}, {2}, {3}, {4}}});
    putOnCourt(fx.session, 1, {5, "Ames", "", "Bell"});
    callNext(fx.session, 1, {7, "Cole", "Cox", "Dunn", "Day"});
    putOnCourt(fx.session, 3, {2, "Eyre", "", "Fox", "Fry"});
    callNext(fx.session, 4, {9, "Gray", "Gee", "Hunt"});
    const std::vector<QStringList> rows =
        DayEndPrint::courtRows(fx.session.entryFees(), CourtNamesakes());
    QCOMPARE(rows.size(), size_t(4));
    QCOMPARE(rows[0], (QStringList{"1", "5", "Ames v Bell", "7", "Cole & Cox v Dunn & Day"}));
    QCOMPARE(rows[1], (QStringList{"2", "", "  Vacant", "", "  Not Sheduled"}));
    QCOMPARE(rows[2], (QStringList{"3", "2", "Eyre v Fox & Fry", "", "  Not Sheduled"}));
    QCOMPARE(rows[3], (QStringList{"4", "", "  Vacant", "9", "Gray & Gee v Hunt"}));
}

// One row per court in use, in court-number order, whatever its row, gaps
// in the numbers, or a second row holding a court's number.
void TestDayEndPrint::courtsInNumberOrderWhateverTheirRows() {
    TournamentFixture fx;
    // Five tabs of 30 panes make 150 places, all first filled with text panes numbered 0, which
    // must not come out as courts. Three are then replaced: court 40 at the very first place, 7 in
    // the third tab and 12 at the very last, so layout order differs from number order.
    std::vector<std::vector<CourtPane>> tabs(5);
    const int numbers[] = {40, 7, 12};
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < 30; ++p)
            tabs[t].push_back({0, QStringLiteral("Text")});
    tabs[0][0] = {numbers[0]};
    tabs[2][5] = {numbers[1]};
    tabs[4][29] = {numbers[2]};
    layOutCourts(fx.session, tabs);
    Table& ef = fx.session.entryFees();
    // Confirms the layout really puts court 12 beyond row 100; otherwise the test would not show
    // that such distant rows are read.
    QVERIFY(Rows::courtRow(ef, 12) > 100);
    putOnCourt(fx.session, 12, {3, "Ames", "", "Bell"});
    // A later row with the number of court 7 is not the court's row.
    ef.set(190, EF::CourtNumber, QStringLiteral("007"));
    ef.set(190, EF::OnCourtEvent, QStringLiteral("9"));
    const std::vector<QStringList> rows = DayEndPrint::courtRows(ef, CourtNamesakes());
    QCOMPARE(rows.size(), size_t(3));
    QCOMPARE(rows[0].first(), QStringLiteral("7"));
    QCOMPARE(rows[0][1], QString());
    QCOMPARE(rows[1], (QStringList{"12", "3", "Ames v Bell", "", "  Not Sheduled"}));
    QCOMPARE(rows[2].first(), QStringLiteral("40"));
}

void TestDayEndPrint::courtsTableDocument() {
    TournamentFixture fx;
    // Court 2 is laid out before court 1, so the vertical order checked below must come from the
    // numbers.
    layOutCourts(fx.session, {{{2}, {1}}});
    putOnCourt(fx.session, 2, {5, "Ames", "", "Bell"});
    const PageDocument doc = DayEndPrint::courtsTable(fx.session.entryFees(), CourtNamesakes(),
                                                      QStringLiteral("Riverside"), QString());
    const auto texts = doc.textsInReadingOrder(0);
    QCOMPARE(texts[0]->text, QStringLiteral("Riverside"));
    QCOMPARE(texts[1]->text, QStringLiteral("Players playing now and next on all courts"));
    const PageText* court = doc.find(QStringLiteral("Court"));
    const PageText* now = doc.find(QStringLiteral("Playing Now"));
    const PageText* match = doc.find(QStringLiteral("Ames v Bell"));
    const PageText* vacant = doc.find(QStringLiteral("  Vacant"));
    // The pointers are checked first because the comparisons below dereference them; a failed
    // QVERIFY leaves the test at once.
    QVERIFY(court && now && match && vacant);
    QCOMPARE(match->font.points, 8.0);
    QVERIFY(match->align & Qt::AlignLeft);
    QVERIFY(doc.find(QStringLiteral("Court"))->align & Qt::AlignHCenter);
    // Titles, an empty row, then court 1 above court 2.
    QVERIFY(vacant->cm.top() > court->cm.bottom() + 0.2);
    QVERIFY(match->cm.top() > vacant->cm.top());
    // Left margin of 0.5 cm, two columns of 1 cm, then 0.1 cm of padding inside the cell: 2.6 cm.
    QCOMPARE(now->cm.left(), 0.5 + 1.0 + 1.0 + 0.1);
    // Every cell boxed.
    QVERIFY(doc.page(0).boxes.size() + doc.page(0).lines.size() >= 15);
}

// Without courts there are no rows, yet the table is still composed with its column headings.
void TestDayEndPrint::noCourts() {
    TournamentFixture fx;
    layOutCourts(fx.session, {});
    QVERIFY(DayEndPrint::courtRows(fx.session.entryFees(), CourtNamesakes()).empty());
    const PageDocument doc = DayEndPrint::courtsTable(fx.session.entryFees(), CourtNamesakes(),
                                                      QStringLiteral("Riverside"), QString());
    QVERIFY(doc.find(QStringLiteral("Playing Next")));
}

void TestDayEndPrint::aLargeLogoCoversNothing_data() {
    LogoFixtures::addLargeLogoRows();
}

// A logo as large as the heading or larger is fitted into the heading band
// of both documents of the day's end: the first name checked in, the title
// and the "Court" heading stand clear of it.
void TestDayEndPrint::aLargeLogoCoversNothing() {
    QFETCH(QSize, pixels);
    TournamentFixture fx;
    addPlayers(fx.session, {{"Ames", "Al", "", 0, 1, {{PD::CheckedIn, 1}}},
                            {"Bell", "Bo", "", 0, 2, {{PD::CheckedIn, 1}}}});
    layOutCourts(fx.session, {{{1}, {2}}});
    putOnCourt(fx.session, 1, {5, "Ames", "", "Bell"});
    const QString logo = LogoFixtures::writeLogo(fx.folder(), pixels);
    QVERIFY(!logo.isEmpty());
    // Both documents get the same logo file, so each pixel size is tried against both headings.
    const PageDocument docs[] = {
        DayEndPrint::checkedInList(fx.session.players(), QStringLiteral("Riverside"), logo),
        DayEndPrint::courtsTable(fx.session.entryFees(), CourtNamesakes(),
                                 QStringLiteral("Riverside"), logo)};
    for (const PageDocument& doc : docs) {
        QCOMPARE(doc.page(0).pictures.size(), size_t(2));
        const QStringList faults = LogoFixtures::logoFaults(doc, 0, pixels);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
    // Makes sure the texts the logo must stay clear of are really on the pages.
    QVERIFY(docs[0].find(QStringLiteral("Ames   Al")));
    QVERIFY(docs[1].find(QStringLiteral("Court")));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here as well.
QTEST_GUILESS_MAIN(TestDayEndPrint)
#include "tst_dayendprint.moc"
