/*
 * Checks that printouts reach a PDF file, or a printer when there is one, complete and with the
 * right messages. Small builder functions each compose one PageDocument from a tournament database
 * that is filled afresh before every test; the tests hand such a document to the app's printing
 * object and then look at three traces: the files in the printouts folder, the dialogs shown, and
 * the pages or files that the fixture recorded as printed or opened. Whether a printer exists,
 * which folders are used and how a file is opened are replaceable members of that printing object,
 * so a test steers it by setting them before it prints.
 */
#include "platform/Database.h"
#include "platform/ReportPage.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetGeometry.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/matches/CalledPlayers.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/DayEndPrint.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/reports/MailingLabels.h"
#include "tournament/reports/MatchCard.h"
#include "tournament/reports/ReportPrint.h"
#include "tournament/reports/RrSheetPrint.h"
#include "tournament/schedule/SchedulePrint.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/Printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace TestSupport;
using namespace DrawFixtures;

// Qt Test keeps a data column by its meta type. This lets a table row hold the function that
// composes its document; addColumn and QFETCH must both name exactly this type.
Q_DECLARE_METATYPE(std::function<PageDocument(App&)>)

// Printing on a desktop without a printer, as the test machines are: every
// printout becomes one PDF file of the document's pages, read back with
// pdftotext; the first file of a run is told with the folder and a button
// that opens it, the later ones are not; a file that cannot be written is
// told, naming it.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before everything else, while init and cleanup run around each test
    // and around each row of a data table.
    void initTestCase();
    void init();
    void cleanup();
    void eachPrintoutBecomesOnePdfFile_data();
    void eachPrintoutBecomesOnePdfFile();
    void theFirstFileOfARunIsToldOnce();
    void theOpenButtonOpensTheFile();
    void aFolderThatCannotBeMadeGoesHome();
    void aFileThatCannotBeWrittenIsTold();
    void aPrinterTakesThePagesAsBefore();

private:
    // Valid only between init and cleanup, because it dereferences the fixture that those two make
    // and destroy.
    App& app() { return *fx_->app; }
    // The PDF files in the printouts folder, by name.
    QStringList pdfFiles() const;
    // The text of a PDF file's pages, one entry a page.
    static QStringList pagesOf(const QString& file);

    std::unique_ptr<Fixture> fx_;
};

namespace {
// Also written into the settings by init, so printouts that are given the name and code that reads
// it from the database agree.
const QString Club = QStringLiteral("Riverside Tennis Club");
const QString Routine = QStringLiteral("Test Print Routine.");

// Label sizes without a screen: every label the same.
LabelMetrics fixedMetrics() {
    // Both functions ignore their arguments, so the sheet's geometry does not vary with the fonts
    // of the machine that runs the tests.
    return {[](int) { return 195; }, [](int, const QString&) { return 1400; }};
}

PageDocument knockoutSheetOf64(App& app) {
    const Session& s = app.session;
    // The 64 must agree with the draw made in init. The same geometry serves for filling the boxes
    // and for composing the pages, so that contents and places match.
    const KoSheetGeometry geometry = layoutKoSheet(64, fixedMetrics());
    KoSheetPrint::Sheet sheet =
        KoSheetPrint::fromContent(geometry, fillKoSheet(s.events(), s.entryFees(), 1, geometry),
                                  s.entryFees().value(Rows::eventRow(1), EF::EventRoundFormat));
    sheet.clubName = Club;
    return KoSheetPrint::compose(sheet);
}

PageDocument roundRobinSheet(App& app) {
    const Session& s = app.session;
    RrSheetPrint::NamesSheet n;
    n.sheet = 1;
    // Sheets are numbered from 1 but stored from 0: sheet 1 is sheets[0] here and again in the
    // status below.
    n.content = fillRrSheets(s.events(), s.entryFees(), 2).sheets[0];
    n.clubName = Club;
    n.title = RrSheet::titleText(2, 1);
    n.eventLabel = RrSheet::eventNameText(s.entryFees().text(Rows::eventRow(2), EF::EventName));
    n.format = s.entryFees().value(Rows::eventRow(2), EF::EventRoundFormat);
    const RrEventStatus status = rrEventStatus(s.events(), PlayerIndex(s.players()), 2);
    // The order is worked out from the entries of the content and the status of the same sheet, so
    // the content has to be filled before this line.
    n.order = RrSheetPrint::orderOf(n.content.settings.entries, status.sheets[0]);
    return RrSheetPrint::compose(n);
}

PageDocument matchCard(App& app) {
    CourtCalls::KoCall call;
    call.event = 1;
    // The result is dereferenced without a test, so the box named here must be one that a match
    // leads into.
    call.match = *KoBracket::matchInto(KoBracket::boxIndex(3, 0));
    call.slot = CourtCalls::Slot::Now;
    call.court = 3;
    MatchCard::Printing printing;
    printing.courtItem = QStringLiteral("Court No  3");
    return MatchCard::knockout(app.session.events(), app.session.entryFees(), call, printing);
}

PageDocument checkedInList(App& app) {
    return DayEndPrint::checkedInList(app.session.players(), Club, QString());
}

PageDocument courtsTable(App& app) {
    return DayEndPrint::courtsTable(app.session.entryFees(),
                                    CalledPlayers::courtNamesakes(app.session.players(),
                                                                  app.session.events(),
                                                                  app.session.entryFees()),
                                    Club, QString());
}

PageDocument feesList(App& app) {
    ReportPrint frame;
    ReportPrint::Options options;
    options.clubName = Club;
    options.title = QStringLiteral("Players Fees");
    return frame.print(options, FeesList::build(app.session.players(), true).steps());
}

PageDocument schedule(App& app) {
    SchedulePrint::Request r;
    r.rows = 3;
    r.courts = 2;
    r.clubName = Club;
    r.choice = QStringLiteral("  All Matches");
    return SchedulePrint::compose(app.session.schedule(), app.session.players(), r);
}

PageDocument labels(App& app) {
    return MailingLabels::print(app.session.players(), MailingLabels::Options{});
}
} // namespace

void TestPrinting::initTestCase() {
    // When this fails, Qt Test runs none of the test functions, so a missing tool shows up as this
    // one message instead of as a failure in each test that reads pages.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed: scripts/install-deps installs it");
}

// Event 1, a men's knock-out of 64 lines with two men on each of the first
// 64 lines' pairs; event 2, a round robin of three women; the men checked
// in and on the mailing list; a schedule with one match.
void TestPrinting::init() {
    fx_ = std::make_unique<Fixture>();
    // The 1 and 0 make event 2 a women's round robin; event 1 leaves them out and takes the
    // defaults.
    defineEvents(app(), {{1, "Mens Singles"}, {2, "Womens RR", 1, 0}});
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 64; ++n) {
        PlayerSpec p = entrant(n, QStringLiteral("Man%1").arg(n), "Al", "", 0, "Open", {1});
        // Only the men get these fields. The expected results rest on that: the list of checked-in
        // players is looked up by Man64, and the labels by the first and the last man's address.
        p.more.push_back({PD::CheckedIn, 1});
        p.more.push_back({PD::MailingList, 1});
        // The player's number is in the address, so a label can be told from the others: player 64
        // lives at "64 Court Road".
        p.more.push_back({PD::PlayersAddress1, QStringLiteral("%1 Court Road").arg(n)});
        people.push_back(p);
    }
    for (int n = 65; n <= 67; ++n)
        people.push_back(entrant(n, QStringLiteral("Woman%1").arg(n), "Bea", "", 1, "Open", {2}));
    addPlayers(app(), people);
    Session& s = app().session;
    // The draws, the schedule and the club's name are written in one transaction, committed before
    // the courts are set up below.
    TransactionGuard tx(s.db);
    s.entryFees().set(Rows::Settings, EF::ClubName, Club);
    makeKoDraw(s.events(), 1, 64, 0, 64);
    for (int line = 0; line < 64; ++line)
        putKoBox(s.events(), 1, 6, line, {QStringLiteral("Al  Man%1").arg(line + 1), line + 1});
    makeRrSheet(s.events(), 2, 1, 3, 0);
    // Places 1 to 3 take players 65 to 67, the numbers given to the women above; p = 2 gives "Bea
    // Woman66", the name looked for on the printed sheet.
    for (int p = 1; p <= 3; ++p)
        putRrEntry(s.events(), 2, 1, p, {QStringLiteral("Bea  Woman%1").arg(64 + p), 64 + p});
    Table& sch = s.schedule();
    sch.set(Rows::schAutoRow(1), SC::DayAndTime, QStringLiteral("01-09:00 AM"));
    sch.set(Rows::schAutoRow(1), Rows::schCourtField(1), QStringLiteral("E01-R1-M01"));
    sch.set(Rows::schAutoRow(1), Rows::schPlayersField(1), QStringLiteral("001 000 v 002 000"));
    tx.commit();
    // Court 3 has to be laid out before a match can be put on it.
    layOutCourts(app(), {{{3}}});
    putOnCourt(app(), 3, {1, "Al  Man1", "", "Al  Man2"});
    // Set for every test, so the outcome does not depend on the machine's own printers. A test
    // that wants a printer, or a new Printing object, sets it again.
    app().printing.printerInstalled = [] { return false; };
    // The tests compare the whole list of dialog titles, so it has to start empty.
    fx_->dialogs.clear();
}

void TestPrinting::cleanup() {
    fx_.reset();
}

QStringList TestPrinting::pdfFiles() const {
    // A folder that does not exist gives an empty list, not an error, so this also serves where no
    // printout was saved. Sorting by name gives a fixed order to compare.
    return QDir(fx_->pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QStringList TestPrinting::pagesOf(const QString& file) {
    QProcess p;
    // The last argument, "-", sends the text to standard output instead of to a file beside the
    // PDF; -layout keeps words placed as on the page.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A tool that cannot start, does not finish in time or reports an error gives no pages, which
    // the callers notice when they compare the page count.
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    // Each page ends with a form feed, so two pages "a" and "b" come as "a\fb\f" and split into
    // three parts, the last one empty. Only that one part is dropped, so a blank last page still
    // counts as a page.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The text ends with a page break.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

void TestPrinting::eachPrintoutBecomesOnePdfFile_data() {
    // Qt Test calls this function before init, when there is no fixture yet. The rows therefore
    // hold functions, which the test calls once the database is filled, and not finished
    // documents.
    QTest::addColumn<std::function<PageDocument(App&)>>("build");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    // Words of each page, in page order.
    QTest::addColumn<QStringList>("words");
    QTest::newRow("knock-out sheet of 64")
        << std::function<PageDocument(App&)>(knockoutSheetOf64)
        << QStringLiteral("Draw Sheet - Event 1 Mens Singles") << 2 << QStringList{"Man1", "Man64"};
    QTest::newRow("round-robin sheet")
        << std::function<PageDocument(App&)>(roundRobinSheet)
        << QStringLiteral("Round Robin Sheet - Event 2 Womens RR - Sheet 1") << 1
        << QStringList{"Woman66"};
    QTest::newRow("match card") << std::function<PageDocument(App&)>(matchCard)
                                << QStringLiteral("Match Card - Court 3") << 1
                                << QStringList{"Man2"};
    QTest::newRow("players checked in")
        << std::function<PageDocument(App&)>(checkedInList) << QStringLiteral("Players Checked In")
        << 1 << QStringList{"Players who have checked in.", "Man64"};
    QTest::newRow("courts now and next")
        << std::function<PageDocument(App&)>(courtsTable) << QStringLiteral("Courts Now and Next")
        << 1 << QStringList{"Players playing now and next on all courts"};
    // The last page is searched for Man9 and not Man64 because, compared as text, "Man9" comes
    // after "Man64".
    QTest::newRow("fees list") << std::function<PageDocument(App&)>(feesList)
                               << QStringLiteral("List - Players Fees") << 2
                               << QStringList{"Players Fees", "Man9"};
    QTest::newRow("schedule") << std::function<PageDocument(App&)>(schedule)
                              << QStringLiteral("Schedule - All Matches") << 1
                              << QStringList{"E01-R1-M01"};
    QTest::newRow("mailing labels")
        << std::function<PageDocument(App&)>(labels) << QStringLiteral("Mailing Labels") << 3
        << QStringList{"1 Court Road", "64 Court Road"};
}

void TestPrinting::eachPrintoutBecomesOnePdfFile() {
    QFETCH(std::function<PageDocument(App&)>, build);
    QFETCH(QString, name);
    QFETCH(int, pages);
    QFETCH(QStringList, words);
    const PageDocument document = build(app());
    // Checked before printing, so that a wrong layout is told apart from pages lost while writing
    // the PDF.
    QCOMPARE(document.pageCount(), pages);
    QVERIFY(app().printing.print(document, fx_->dialogs, Routine, name));
    // The fixture records here the documents that went to a printer; a document saved as a PDF
    // must not appear among them.
    QVERIFY(fx_->printed.empty());

    // One file in the printouts folder, named after the printout and the
    // run's time.
    const QStringList files = pdfFiles();
    QCOMPARE(files, QStringList{name + QStringLiteral(" - 2026-12-14 10-00-00.pdf")});
    const QString file = QDir(fx_->pdfFolder()).filePath(files[0]);
    // Canonical paths resolve links and relative parts, so two spellings of the same file compare
    // equal.
    QCOMPARE(QFileInfo(app().printing.lastPdfFile()).canonicalFilePath(),
             QFileInfo(file).canonicalFilePath());
    // Its pages are the document's, with the document's words on them.
    const QStringList text = pagesOf(file);
    QCOMPARE(text.size(), pages);
    // The first word may be on any page, but the last one must be on the last page. A row with a
    // single word has it checked both ways.
    QVERIFY2(text.join(QLatin1Char('\n')).contains(words.first()), qPrintable(words.first()));
    QVERIFY2(text.last().contains(words.last()), qPrintable(words.last()));
    // The first printout of the run tells where it went.
    QCOMPARE(fx_->dialogs.titles(), QStringList{Printing::NoPrinterTitle});
    // No answer was prepared for the dialog, and without a Yes the file is not opened.
    QVERIFY(fx_->opened.empty());
}

// A match card printed with every call stops the director once a run: the
// first file is told with its folder and name, the later ones are saved
// without a word and never overwrite one another.
void TestPrinting::theFirstFileOfARunIsToldOnce() {
    const PageDocument card = matchCard(app());
    // The same title at the same clock time gives the same file name three times, which forces the
    // numbering checked below.
    for (int k = 0; k < 3; ++k)
        QVERIFY(app().printing.print(card, fx_->dialogs, Routine,
                                     QStringLiteral("Match Card - Court 3")));
    QCOMPARE(fx_->dialogs.titles(), QStringList{Printing::NoPrinterTitle});
    QCOMPARE(fx_->dialogs.actionButtons, QStringList{QStringLiteral("Open the PDF")});
    const QString text = fx_->dialogs.messages()[0].text;
    QVERIFY(
        text.contains(QDir::toNativeSeparators(QFileInfo(fx_->pdfFolder()).absoluteFilePath())));
    QVERIFY(text.contains(QStringLiteral("Match Card - Court 3 - 2026-12-14 10-00-00.pdf")));
    // The numbered files come first because a space sorts before a full stop: " (2).pdf" is before
    // ".pdf".
    QCOMPARE(pdfFiles(), (QStringList{"Match Card - Court 3 - 2026-12-14 10-00-00 (2).pdf",
                                      "Match Card - Court 3 - 2026-12-14 10-00-00 (3).pdf",
                                      "Match Card - Court 3 - 2026-12-14 10-00-00.pdf"}));
    QVERIFY(fx_->opened.empty());
    // A new run of the program tells again.
    Printing nextRun;
    nextRun.printerInstalled = [] { return false; };
    nextRun.now = [this] { return app().clock.now(); };
    nextRun.pdfFolder = fx_->pdfFolder();
    QVERIFY(nextRun.print(card, fx_->dialogs, Routine, QStringLiteral("Match Card - Court 3")));
    QCOMPARE(fx_->dialogs.titles(),
             (QStringList{Printing::NoPrinterTitle, Printing::NoPrinterTitle}));
}

void TestPrinting::theOpenButtonOpensTheFile() {
    // The answer is prepared before printing, as the dialog is answered from this list while print
    // runs; Yes stands for the button that opens the file.
    fx_->dialogs.answers = {Dialogs::Answer::Yes};
    QVERIFY(app().printing.print(checkedInList(app()), fx_->dialogs, Routine,
                                 QStringLiteral("Players Checked In")));
    QCOMPARE(fx_->opened.size(), size_t(1));
    QCOMPARE(fx_->opened[0], QUrl::fromLocalFile(app().printing.lastPdfFile()));
    QVERIFY(QFileInfo::exists(fx_->opened[0].toLocalFile()));
    // The viewer cannot open it: told, the file stays.
    app().printing = Printing();
    app().printing.printerInstalled = [] { return false; };
    app().printing.pdfFolder = fx_->pdfFolder();
    app().printing.openFile = [](const QUrl&) { return false; };
    fx_->dialogs.clear();
    fx_->dialogs.answers = {Dialogs::Answer::Yes};
    QVERIFY(app().printing.print(checkedInList(app()), fx_->dialogs, Routine,
                                 QStringLiteral("Players Checked In")));
    // The second message, about the file that did not open, carries the same title as the first,
    // so the two are told apart by their text.
    QCOMPARE(fx_->dialogs.titles(),
             (QStringList{Printing::NoPrinterTitle, Printing::NoPrinterTitle}));
    QVERIFY(fx_->dialogs.messages()[1].text.startsWith(
        QStringLiteral("The PDF file could not be opened:")));
    QCOMPARE(pdfFiles().size(), 2);
}

// The documents folder cannot be made (a file stands in its way): the files
// go to the home folder.
void TestPrinting::aFolderThatCannotBeMadeGoesHome() {
    // Opening for writing creates an empty plain file at the very path the folder needs, so the
    // folder cannot be made.
    QFile blocker(fx_->pdfFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString home = QDir(fx_->folder()).filePath(QStringLiteral("Home"));
    QVERIFY(app().printing.print(labels(app()), fx_->dialogs, Routine,
                                 QStringLiteral("Mailing Labels")));
    QCOMPARE(QFileInfo(app().printing.lastPdfFile()).absolutePath(),
             QFileInfo(home).absoluteFilePath());
    // The file in the home folder must be complete, not merely present, so its pages are counted
    // against a newly composed document.
    QCOMPARE(pagesOf(app().printing.lastPdfFile()).size(), labels(app()).pageCount());
}

// Neither folder can be written: the failure is told naming the file, no
// file is left, nothing is reported as printed.
void TestPrinting::aFileThatCannotBeWrittenIsTold() {
    const QString blocked = QDir(fx_->folder()).filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both folders would lie beneath a plain file, so neither the usual one nor the one to fall
    // back on can be made.
    app().printing.pdfFolder = QDir(blocked).filePath(QStringLiteral("Printouts"));
    app().printing.pdfFallbackFolder = QDir(blocked).filePath(QStringLiteral("Home"));
    QVERIFY(!app().printing.print(courtsTable(app()), fx_->dialogs, Routine,
                                  QStringLiteral("Courts Now and Next")));
    QCOMPARE(fx_->dialogs.titles(), QStringList{Printing::NotSavedTitle});
    const QString text = fx_->dialogs.messages()[0].text;
    QVERIFY(text.startsWith(QStringLiteral("No printer is installed")));
    // The message names the file in the usual folder, not in the fallback one that was tried as
    // well.
    QVERIFY(text.contains(QDir::toNativeSeparators(
        QDir(app().printing.pdfFolder)
            .filePath(QStringLiteral("Courts Now and Next - 2026-12-14 10-00-00.pdf")))));
    QVERIFY(app().printing.lastPdfFile().isEmpty());
    // The plain file is still there, so nothing was removed or replaced to make room for a folder.
    QVERIFY(QFileInfo(blocked).isFile());
    // The next printout that can be saved is the run's first: it is told.
    app().printing.pdfFolder = fx_->pdfFolder();
    QVERIFY(app().printing.print(courtsTable(app()), fx_->dialogs, Routine,
                                 QStringLiteral("Courts Now and Next")));
    QCOMPARE(fx_->dialogs.titles(),
             (QStringList{Printing::NotSavedTitle, Printing::NoPrinterTitle}));
}

// With a printer the pages go to it and no file is made.
void TestPrinting::aPrinterTakesThePagesAsBefore() {
    // Replaces the answer given in init; the object asks when it prints, so setting it here is
    // early enough.
    app().printing.printerInstalled = [] { return true; };
    QVERIFY(app().printing.print(feesList(app()), fx_->dialogs, Routine,
                                 QStringLiteral("List - Players Fees")));
    QCOMPARE(fx_->printed.size(), size_t(1));
    QCOMPARE(fx_->printed[0].pageCount(), 2);
    QVERIFY(pdfFiles().isEmpty());
    QVERIFY(fx_->dialogs.titles().isEmpty());
    QVERIFY(app().printing.lastPdfFile().isEmpty());
}

// The moc file is included after this because the class with Q_OBJECT is declared in a source file
// and not in a header.
CORVANE_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
