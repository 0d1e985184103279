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
#include "tournament/store/Rows.h"
#include "ui/PagePainter.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

// The one routine that paints the pages of a page document to a device.
class TestPagePainter : public QObject {
    Q_OBJECT
private slots:
    void paintsOnePdfPagePerPage();
    void paintsTheSheetPrintouts();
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

QTEST_MAIN(TestPagePainter)
#include "tst_pagepainter.moc"
