#include "platform/PageDocument.h"
#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/reports/RrSheetPrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/PagePainter.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The one routine that paints the pages of a page document to a device.
class TestPagePainter : public QObject {
    Q_OBJECT
private slots:
    void paintsOnePdfPagePerPage();
    void paintsTheSheetPrintouts();
    void sheetTextsFitTheirBoxesOnPaper_data();
    void sheetTextsFitTheirBoxesOnPaper();
};

namespace {

QByteArray writePdf(const PageDocument& doc, const QString& path) {
    {
        QPdfWriter pdf(path);
        if (!PagePainter::print(doc, pdf))
            return {};
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A word of a PDF page as pdftotext reads it, with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of each page of a PDF file, in reading order; empty when the
// file cannot be read.
std::vector<std::vector<PdfWord>> wordsOf(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" "
                       "yMax=\"([^\"]+)\">([^<]*)</word>"));
    std::vector<std::vector<PdfWord>> pages;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.contains(page))
            pages.emplace_back();
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch() || pages.empty())
            continue;
        QString text = m.captured(5);
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().push_back(
            {text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pages;
}

// Whether every word of the text is printed whole inside its box: each in
// turn is found among the page's words that stand inside the box.
bool printedWhole(const std::vector<PdfWord>& words, const PageText& t, QString* missing) {
    const qreal pt = 72 / 2.54;
    // A word's box is its font's full height; it may reach a little above
    // and below a tight box.
    const QRectF box(t.cm.left() * pt - 0.5, t.cm.top() * pt - 2.5, t.cm.width() * pt + 1.0,
                     t.cm.height() * pt + 5.0);
    size_t from = 0;
    for (const QString& expected : t.text.simplified().split(QLatin1Char(' '))) {
        bool found = false;
        for (size_t k = from; k < words.size() && !found; ++k)
            if (words[k].text == expected && box.contains(words[k].box)) {
                found = true;
                from = k + 1;
            }
        if (!found) {
            *missing = expected + QStringLiteral(" of \"") + t.text + QLatin1Char('"');
            return false;
        }
    }
    return true;
}

} // namespace

void TestPagePainter::paintsOnePdfPagePerPage() {
    PageDocument doc;
    PageFlow flow(doc);
    std::vector<QStringList> rows;
    for (int i = 0; i < 70; ++i)
        rows.push_back({QStringLiteral("Row %1").arg(i)});
    flow.table({{4.0}}, rows, PageFont{}, true);
    QCOMPARE(doc.pageCount(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    {
        QPdfWriter pdf(path);
        PagePainter::print(doc, pdf);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The page tree counts the pages.
    QVERIFY(bytes.contains("/Count 2"));
}

// A 64-line mixed sheet and a round-robin names sheet painted as PDF files,
// with the logo and the played-match style: two portrait pages and one
// landscape page. With CORVANE_PDF_DIR set, the files are kept there to be
// looked at (pdftoppm -png).
void TestPagePainter::paintsTheSheetPrintouts() {
    using namespace DrawFixtures;
    TestSupport::TournamentFixture fx;
    TestSupport::defineEvents(fx, {{1, "Mixed Open", 4}, {2, "Ladies Round Robin", 1, 0}});
    Table& events = fx.session.events();
    QVERIFY(TestSupport::action(fx.session, [&] {
        fx.session.entryFees().set(Rows::Settings, EF::ClubName,
                                   QStringLiteral("Riverside Tennis Club"));
        fx.session.entryFees().set(Rows::Settings, EF::CompetitionName,
                                   QStringLiteral("Summer Open 2026"));
        makeKoDraw(events, 1, 64, 2, 64);
        for (int line = 0; line < 64; ++line)
            putKoBox(events, 1, 6, line,
                     {QStringLiteral("Ann  Woman%1").arg(line + 1), 100 + line,
                      QStringLiteral("Bob  Man%1").arg(line + 1), 200 + line});
        for (int line = 0; line < 16; line += 2)
            putKoBox(events, 1, 3, line,
                     {QStringLiteral("Ann  Woman%1").arg(line + 1), 100 + line,
                      QStringLiteral("Bob  Man%1").arg(line + 1), 200 + line, "6-4 3-6 7-5"});
        putKoBox(events, 1, 3, 16, {">> Now on Court No. 12"});
        makeRrSheet(events, 2, 1, 5, 0);
        for (int p = 1; p <= 5; ++p)
            putRrEntry(events, 2, 1, p, {QStringLiteral("Kate  Player Number %1").arg(p), 10 + p});
        putRrResult(events, 2, 1, 1, 2, 6, 3);
        putRrResult(events, 2, 1, 3, 4, 2, 6);
    }));
    QTemporaryDir dir;
    const QString out = qEnvironmentVariableIsSet("CORVANE_PDF_DIR")
                            ? qEnvironmentVariable("CORVANE_PDF_DIR")
                            : dir.path();
    QImage logo(90, 60, QImage::Format_RGB32);
    logo.fill(QColor(40, 90, 160));
    QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    const QString logoPath = ReportPage::logoPath(dir.path(), QStringLiteral("logo.png"));

    const KoSheetGeometry geometry = layoutKoSheet(64, labelMetricsOf());
    KoSheetPrint::Sheet ko = KoSheetPrint::fromContent(
        geometry, fillKoSheet(events, fx.session.entryFees(), 1, geometry),
        fx.session.entryFees().value(Rows::eventRow(1), EF::EventRoundFormat));
    ko.clubName = QStringLiteral("Riverside Tennis Club");
    ko.logoPath = logoPath;
    const QByteArray koPdf = writePdf(KoSheetPrint::compose(ko), out + QStringLiteral("/ko64.pdf"));
    QVERIFY(koPdf.startsWith("%PDF"));
    QVERIFY(koPdf.contains("/Count 2"));

    RrSheetPrint::NamesSheet rr;
    rr.sheet = 1;
    rr.content = fillRrSheets(events, fx.session.entryFees(), 2).sheets[0];
    rr.clubName = QStringLiteral("Riverside Tennis Club");
    rr.competitionName = QStringLiteral("Summer Open 2026");
    rr.logoPath = logoPath;
    rr.title = RrSheet::titleText(2, 1);
    rr.eventLabel = RrSheet::eventNameText(QStringLiteral("Ladies Round Robin"));
    rr.format = fx.session.entryFees().value(Rows::eventRow(2), EF::EventRoundFormat);
    rr.order = RrSheetPrint::orderOf(
        5, rrEventStatus(events, PlayerIndex(fx.session.players()), 2).sheets[0]);
    const QByteArray rrPdf = writePdf(RrSheetPrint::compose(rr), out + QStringLiteral("/rr.pdf"));
    QVERIFY(rrPdf.contains("/Count 1"));
    // A4 turned: 842 points wide, 595 high.
    QVERIFY(rrPdf.contains("/MediaBox [0 0 841") || rrPdf.contains("/MediaBox [0 0 842"));
}

// The long texts of a knock-out sheet of each printed size: a court mark
// with its number, the longest score of three sets, a name with its
// namesake's mark, a pair on two lines; and the round-robin names sheet with
// a long pair. Printed to a PDF file, every text of the sheet is there
// whole, every word of it inside its box: a text too long for its box is
// printed smaller, and a score label too long for its width on two lines.
void TestPagePainter::sheetTextsFitTheirBoxesOnPaper_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kind");
    QTest::newRow("16 singles") << 16 << 0;
    QTest::newRow("32 singles") << 32 << 0;
    QTest::newRow("64 singles") << 64 << 0;
    QTest::newRow("64 doubles") << 64 << 1;
    QTest::newRow("round robin") << 0 << 1;
}

void TestPagePainter::sheetTextsFitTheirBoxesOnPaper() {
    using namespace DrawFixtures;
    QFETCH(int, lines);
    QFETCH(int, kind);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed: scripts/install-deps installs it");
    TestSupport::TournamentFixture fx;
    TestSupport::defineEvents(fx, {{1, "Open", kind == 0 ? 0 : 2}, {2, "Pairs Round Robin", 2, 0}});
    Table& events = fx.session.events();
    const QString score = QStringLiteral("6-7(5) 6-4 7-6(3)");
    QVERIFY(TestSupport::action(fx.session, [&] {
        fx.session.entryFees().set(Rows::Settings, EF::ClubName,
                                   QStringLiteral("Riverside Tennis Club"));
        if (lines > 0) {
            makeKoDraw(events, 1, lines, kind, lines);
            const int first = KoBracket::firstRoundCodeOf(lines);
            const int second = KoBracket::nextRoundCode(first);
            const int third = KoBracket::nextRoundCode(second);
            const int step = 64 / lines;
            for (int line = 0; line < 64; line += step)
                putKoBox(events, 1, first, line,
                         {QStringLiteral("John  Smith (Hillcrest)"), 1 + line,
                          kind == 0 ? QString() : QStringLiteral("Anna  Lee (No. 123)"),
                          kind == 0 ? 0 : 200 + line});
            // The first match won with the longest score, the second on a
            // court, the third's winner called to a court in the next round.
            putKoBox(events, 1, second, 0,
                     {QStringLiteral("John  Smith (Hillcrest)"), 1,
                      kind == 0 ? QString() : QStringLiteral("Anna  Lee (No. 123)"),
                      kind == 0 ? 0 : 200, score});
            putKoBox(events, 1, second, 2 * step, {QStringLiteral(">> Now on Court No. 12")});
            putKoBox(events, 1, third, 0, {QStringLiteral(">> Next on Court No. 100")});
        }
        makeRrSheet(events, 2, 1, 5, 1);
        for (int p = 1; p <= 5; ++p)
            putRrEntry(events, 2, 1, p,
                       {QStringLiteral("Alexandra  Montgomery-Smythe (Hillcrest)"), 10 + p, 4,
                        QStringLiteral("Christopher  Fitzgerald-Brown (No. 123)"), 20 + p});
    }));

    PageDocument doc;
    if (lines > 0) {
        const KoSheetGeometry geometry = layoutKoSheet(lines, labelMetricsOf());
        KoSheetPrint::Sheet ko = KoSheetPrint::fromContent(
            geometry, fillKoSheet(events, fx.session.entryFees(), 1, geometry),
            fx.session.entryFees().value(Rows::eventRow(1), EF::EventRoundFormat));
        ko.clubName = QStringLiteral("Riverside Tennis Club");
        doc = KoSheetPrint::compose(ko);
    } else {
        RrSheetPrint::NamesSheet rr;
        rr.sheet = 1;
        rr.content = fillRrSheets(events, fx.session.entryFees(), 2).sheets[0];
        rr.clubName = QStringLiteral("Riverside Tennis Club");
        rr.title = RrSheet::titleText(2, 1);
        rr.eventLabel = RrSheet::eventNameText(QStringLiteral("Pairs Round Robin"));
        rr.format = fx.session.entryFees().value(Rows::eventRow(2), EF::EventRoundFormat);
        rr.order = RrSheetPrint::orderOf(
            5, rrEventStatus(events, PlayerIndex(fx.session.players()), 2).sheets[0]);
        doc = RrSheetPrint::compose(rr);
    }
    QTemporaryDir dir;
    const QString out = qEnvironmentVariableIsSet("CORVANE_PDF_DIR")
                            ? qEnvironmentVariable("CORVANE_PDF_DIR")
                            : dir.path();
    const QString file = out + QStringLiteral("/fit-%1-%2.pdf").arg(lines).arg(kind);
    QVERIFY(writePdf(doc, file).startsWith("%PDF"));
    const std::vector<std::vector<PdfWord>> pages = wordsOf(file);
    QCOMPARE(int(pages.size()), doc.pageCount());
    // The long texts are on the sheet.
    QStringList wanted{QStringLiteral("Hillcrest")};
    if (lines > 0)
        wanted << QStringLiteral("Court No. 12") << QStringLiteral("Court No. 100") << score;
    int checked = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageText& t : doc.page(p).texts) {
            QString missing;
            QVERIFY2(printedWhole(pages[size_t(p)], t, &missing), qPrintable(missing));
            for (const QString& w : wanted)
                if (t.text.contains(w))
                    ++checked;
        }
    QVERIFY(checked >= wanted.size());
}

QTEST_MAIN(TestPagePainter)
#include "tst_pagepainter.moc"
