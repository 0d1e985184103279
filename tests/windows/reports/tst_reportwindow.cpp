#include "app/MainWindow.h"
#include "platform/PageFlow.h"
#include "platform/ReportPage.h"
#include "shell/App.h"
#include "shell/NavBar.h"
#include "shell/Windows.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/ListPreview.h"
#include "ui/PagePreview.h"
#include "ui/PrintOptionsPanel.h"
#include "ui/WidgetColours.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/reports/ReportWindow.h"
#include "windows/setup/SetupWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace TestSupport;

// The lists window as a director uses it: opened from the bar, a list
// chosen, the options changed and kept, the list printed.
class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void previewBarAndPrintWithoutAPrinter();
    void cleanup();
    void opensFromTheBarWithAnEmptyPreview();
    void doublesEventShowsEachPairOnce();
    void optionsAreKeptOverARestart();
    void faultyStoredOptionsTakeDefaultsQuietly();
    void optionBeforeAnyListBuildsNothing();
    void sexButtonShowsThePlayersList();
    void feesListOfPlayersOwingPrints();
    void feesListAgreesWithThePlayerWindow();
    void arrivalFromAnotherWindowEmptiesThePreview();
    void aListTheDiskWillNotReadIsToldOnce();
    void aListShownAgainShowsWhatTheFileHolds_data();
    void aListShownAgainShowsWhatTheFileHolds();
    void aListInFrontKeepsItsPlace_data();
    void aListInFrontKeepsItsPlace();
    void aListIsBuiltAgainWhenAFieldItPrintsChanges_data();
    void aListIsBuiltAgainWhenAFieldItPrintsChanges();

private:
    ReportWindow* openLists();
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
    PlayerWindow* player_ = nullptr;
};

namespace {

int shadedCells(const PageDocument& doc) {
    int n = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageBox& b : doc.page(p).boxes)
            n += b.fill == ReportPage::Shading;
    return n;
}

void setOptions(App& app, const QVariant& shading, const QVariant& size, const QVariant& border) {
    Table& ef = app.session.entryFees();
    QVERIFY(action(app.session, [&] {
        ef.set(Rows::Settings, EF::ReportShading, shading);
        ef.set(Rows::Settings, EF::ReportFontSize, size);
        ef.set(Rows::Settings, EF::ReportBorders, border);
    }));
}

} // namespace

void TestReportWindow::initTestCase() {
    FailingSync::install();
}

void TestReportWindow::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0}, {2, "Mens Doubles", 2}, {3, "Mixed", 4}});
    auto owing = [](PlayerSpec p, double fees, double paid) {
        p.more.push_back({PD::FeesEntries, fees});
        p.more.push_back({PD::FeesPaid, paid});
        p.more.push_back({PD::FeesOwing, fees - paid});
        return p;
    };
    // Adams and Brown name each other; Clark names Adams, who does not name
    // him back. Clark paid more than was due.
    addPlayers(app, {owing(entrant(1, "Adams", "Al", "A", 0, "Open", {1, 2}, 2), 20, 0),
                     owing(entrant(2, "Brown", "Bo", "B", 0, "Open", {2}, 1), 10, 10),
                     owing(entrant(3, "Clark", "Cy", "C", 0, "Open", {2}, 1), 10, 15),
                     owing(entrant(4, "Dunn", "Di", "D", 1, "Open", {3}), 10, 10)});
    player_ = loadWindows(*fx_);
    QVERIFY(player_);
}

void TestReportWindow::cleanup() {
    FailingSync::stopFailing();
    frame_.reset();
    fx_.reset();
}

// A list whose players the disk will not read: told once, in the box of the
// building's routine, and no list is shown; the same choice once the disk
// reads again shows the list.
void TestReportWindow::aListTheDiskWillNotReadIsToldOnce() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    fx_->dialogs.clear();
    App& app = *fx_->app;
    // The players are read again at their next use, which fails.
    app.session.players().loadOnFirstUse();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    app.session.db.releaseMemory();
    choose(w->playersList, 0);
    QVERIFY(FailingSync::failedAny());
    FailingSync::stopFailing();
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\nReport ReportPrint Routine.")),
             qPrintable(shown[0].text));
    QVERIFY(w->preview->document().isEmpty());

    choose(w->playersList, 0);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    QVERIFY(!w->preview->document().isEmpty());
}

ReportWindow* TestReportWindow::openLists() {
    QPushButton* bar = player_->navBar->button(WinId::Report);
    if (!bar->isEnabled())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton);
    return qobject_cast<ReportWindow*>(fx_->app->windows().loaded(WinId::Report));
}

void TestReportWindow::opensFromTheBarWithAnEmptyPreview() {
    setOptions(*fx_->app, 1, 3, 5);
    ReportWindow* w = openLists();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->listLabel->text(), QStringLiteral("None"));
    QVERIFY(w->preview->document().isEmpty());
    QVERIFY(!w->listKind());
    QCOMPARE(WidgetColours::backColour(w->sexButtons[0]), fx_->app->shared.buttonOnColour);
    QCOMPARE(WidgetColours::backColour(w->sexButtons[1]), fx_->app->shared.buttonOffColour);
    QVERIFY(w->playerSortButton->isChecked());
    QCOMPARE(items(w->eventList).size(), 3);
    QCOMPARE(items(w->playersList).value(3), QStringLiteral("Players & Partners in Mixed"));
    QVERIFY(w->optionsPanel->shadingBox->isChecked());
    QCOMPARE(w->optionsPanel->fontSizeList->currentText(), QStringLiteral("9"));
    QVERIFY(w->optionsPanel->borderButtons[5]->isChecked());
    QCOMPARE(WidgetColours::backColour(w->navBar->button(WinId::Report)),
             fx_->app->shared.currentWindowColour);
}

void TestReportWindow::doublesEventShowsEachPairOnce() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->eventList, 1);
    QCOMPARE(w->listLabel->text(), QStringLiteral("2  Mens Doubles"));
    const PageDocument& doc = w->preview->document();
    QVERIFY(doc.find(QStringLiteral("Event Number 2 - Mens Doubles (The \"------\" Means \"To Be "
                                    "Entered\")")));
    // The pair once, the one-sided partner on a row of its own.
    QVERIFY(doc.find(QStringLiteral("Adams\r\n  Brown")));
    QVERIFY(doc.find(QStringLiteral("Clark\r\n  Adams")));
    QVERIFY(!doc.find(QStringLiteral("Brown\r\n  Adams")));
    QVERIFY(doc.find(QStringLiteral("Number of Entries = 2")));

    tick(w->partnerSortButton);
    const PageDocument& partner = w->preview->document();
    QVERIFY(partner.find(QStringLiteral("Brown\r\n  Adams")));
    QVERIFY(partner.find(QStringLiteral("Clark\r\n  Adams")));
    QVERIFY(!partner.find(QStringLiteral("Adams\r\n  Brown")));
    QVERIFY(partner.find(QStringLiteral("Number of Entries = 2")));
    // A pair row is two lines high.
    const PageText* pair = partner.find(QStringLiteral("Brown\r\n  Adams"));
    const PageText* heading = partner.find(QStringLiteral("Surname"));
    QVERIFY(pair->cm.height() >= heading->cm.height() + PageFlow::lineHeight(pair->font) - 1e-6);
}

void TestReportWindow::optionsAreKeptOverARestart() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->eventList, 1);
    QCOMPARE(shadedCells(w->preview->document()), 0);
    tick(w->optionsPanel->shadingBox);
    // The header row and the first pair row, five columns each.
    QCOMPARE(shadedCells(w->preview->document()), 10);
    tick(w->optionsPanel->borderButtons[5]);
    choose(w->optionsPanel->fontSizeList, 5);
    const PageText* cell = w->preview->document().find(QStringLiteral("Clark\r\n  Adams"));
    QVERIFY(cell);
    QCOMPARE(cell->font.points, 12.0);
    QVERIFY(!w->preview->document().page(0).lines.empty());
    QVERIFY(fx_->dialogs.messages().empty());

    // The program run again on the file.
    fx_->app->windows().unload(WinId::Report);
    fx_->reopen();
    ReportWindow* again = openLists();
    QVERIFY(again);
    QVERIFY(again->optionsPanel->shadingBox->isChecked());
    QCOMPARE(again->optionsPanel->fontSizeList->currentText(), QStringLiteral("12"));
    QVERIFY(again->optionsPanel->borderButtons[5]->isChecked());
}

void TestReportWindow::faultyStoredOptionsTakeDefaultsQuietly() {
    setOptions(*fx_->app, QVariant(), 9, 7);
    ReportWindow* w = openLists();
    QVERIFY(w);
    QVERIFY(fx_->dialogs.messages().empty());
    QVERIFY(!w->optionsPanel->shadingBox->isChecked());
    QCOMPARE(w->optionsPanel->fontSizeList->currentText(), QStringLiteral("6"));
    QVERIFY(w->optionsPanel->borderButtons[0]->isChecked());
    const Table& ef = fx_->app->session.entryFees();
    QCOMPARE(ef.value(Rows::Settings, EF::ReportShading).toInt(), 0);
    QVERIFY(!ef.isEmpty(Rows::Settings, EF::ReportShading));
    QCOMPARE(ef.toInt(Rows::Settings, EF::ReportBorders), 0);
    QCOMPARE(ef.toInt(Rows::Settings, EF::ReportFontSize), 0);
}

void TestReportWindow::optionBeforeAnyListBuildsNothing() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    tick(w->optionsPanel->shadingBox);
    tick(w->partnerSortButton);
    choose(w->optionsPanel->fontSizeList, 2);
    QVERIFY(w->preview->document().isEmpty());
    const Table& ef = fx_->app->session.entryFees();
    QCOMPARE(ef.toInt(Rows::Settings, EF::ReportShading), 1);
    QCOMPARE(ef.toInt(Rows::Settings, EF::ReportFontSize), 2);
}

void TestReportWindow::sexButtonShowsThePlayersList() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->eventList, 0);
    QTest::mouseClick(w->sexButtons[2], Qt::LeftButton);
    QCOMPARE(w->listKind(), ReportWindow::ListKind::Players);
    QCOMPARE(w->listLabel->text(), QStringLiteral("Players in Events Entered\nWomen Only"));
    QCOMPARE(WidgetColours::backColour(w->sexButtons[2]), fx_->app->shared.buttonOnColour);
    QCOMPARE(WidgetColours::backColour(w->sexButtons[0]), fx_->app->shared.buttonOffColour);
    const PageDocument& doc = w->preview->document();
    QVERIFY(doc.find(QStringLiteral("Dunn")));
    QVERIFY(!doc.find(QStringLiteral("Adams")));
    QVERIFY(doc.find(QStringLiteral("Total Number of Players = 1")));
    QVERIFY(doc.find(QStringLiteral("Total Number of Entries = 0.5")));
}

void TestReportWindow::feesListOfPlayersOwingPrints() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->feesList, 0);
    QCOMPARE(w->listKind(), ReportWindow::ListKind::Fees);
    const PageDocument& doc = w->preview->document();
    QVERIFY(doc.find(QStringLiteral("Players Fees  (Monies Still Owed)")));
    QVERIFY(doc.find(QStringLiteral("Adams")));
    QVERIFY(doc.find(QStringLiteral("$ -5.00")));
    QVERIFY(!doc.find(QStringLiteral("Brown")));
    QVERIFY(doc.find(QStringLiteral("$ 15.00"))); // owing over every player

    tick(w->zeroBalancesBox);
    QVERIFY(w->preview->document().find(QStringLiteral("Players Fees  (All Balances)")));
    QVERIFY(w->preview->document().find(QStringLiteral("Brown")));
    QCOMPARE(w->listLabel->text(), QStringLiteral("Players Fees\nAll Balances"));

    QTest::mouseClick(w->preview->printButton, Qt::LeftButton);
    QCOMPARE(fx_->printed.size(), size_t(1));
    QVERIFY(fx_->printed[0].find(QStringLiteral("Brown")));
    QVERIFY(fx_->dialogs.messages().empty());
}

// A file whose amounts owing were never stored, or are out of step (as a
// file made by another program may hold them): once it is open, the fees
// list owes each player what the player window shows.
void TestReportWindow::feesListAgreesWithThePlayerWindow() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0}});
    auto fees = [](PlayerSpec p, const QVariant& entries, const QVariant& extras,
                   const QVariant& paid, const QVariant& owing) {
        p.more.push_back({PD::FeesEntries, entries});
        p.more.push_back({PD::FeesExtras, extras});
        p.more.push_back({PD::FeesPaid, paid});
        p.more.push_back({PD::FeesOwing, owing});
        return p;
    };
    const QVariant none;
    addPlayers(app, {fees(entrant(1, "Evans", "Ed", "E", 0, "Open", {1}), 45, 0, 30, none),
                     fees(entrant(2, "Ford", "Fy", "F", 0, "Open", {1}), 45, 0, 0, none),
                     fees(entrant(3, "Gray", "Gus", "G", 0, "Open", {1}), 20, 5, 25, 999),
                     fees(entrant(4, "Hill", "Hal", "H", 0, "Open", {1}), "12.5", none, 2.5, 7)});
    player_ = loadWindows(*fx_);
    QVERIFY(player_);

    // What the player window shows each one owing.
    std::map<QString, QString> shown;
    for (const QString surname : {"Evans", "Ford", "Gray", "Hill"}) {
        retype(player_->search->typeAheadEdit, surname);
        QCOMPARE(player_->details->detailEdits[Detail::Surname]->text(), surname);
        shown[surname] = player_->fees->owingEdit->text();
    }
    QCOMPARE(shown,
             (std::map<QString, QString>{
                 {"Evans", "15.00"}, {"Ford", "45.00"}, {"Gray", "0.00"}, {"Hill", "10.00"}}));

    // The list of monies still owed: the same amounts, and nobody owing 0.
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->feesList, 0);
    const PageDocument& doc = w->preview->document();
    QVERIFY(doc.find(QStringLiteral("Players Fees  (Monies Still Owed)")));
    for (const auto& [surname, owing] : shown) {
        const PageText* name = doc.find(surname);
        QCOMPARE(name != nullptr, owing != QStringLiteral("0.00"));
        if (!name)
            continue;
        // The row's last amount is what is owed.
        const PageText* last = name;
        for (const PageText& t : doc.page(0).texts)
            if (qFuzzyCompare(t.cm.top(), name->cm.top()) && t.cm.left() > last->cm.left())
                last = &t;
        QCOMPARE(last->text, QStringLiteral("$ ") + owing);
    }
    QVERIFY(doc.find(QStringLiteral("$ 70.00"))); // the total owed
}

// The preview's own bar says what the director does there and which page
// is shown; with no printer, "Print Report" saves the list as a PDF file
// named after it.
void TestReportWindow::previewBarAndPrintWithoutAPrinter() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    choose(w->feesList, 0);
    PagePreview* page = w->preview->page;
    QVERIFY(page->barLabel->isVisible());
    QCOMPARE(page->barLabel->text(), QStringLiteral("Select Pages, Zoom and Print"));
    QCOMPARE(page->pageBox->maximum(), w->preview->document().pageCount());
    QCOMPARE(page->pageBox->text(), QStringLiteral("Page 1 of %1").arg(page->pageBox->maximum()));

    fx_->app->printing.printerInstalled = [] { return false; };
    QTest::mouseClick(w->preview->printButton, Qt::LeftButton);
    QVERIFY(fx_->printed.empty());
    QCOMPARE(fx_->dialogs.titles(), QStringList{Printing::NoPrinterTitle});
    QCOMPARE(QDir(fx_->pdfFolder()).entryList({QStringLiteral("*.pdf")}),
             QStringList{"List - Players Fees (Monies Still Owed) - 2026-12-14 10-00-00.pdf"});
}

void TestReportWindow::arrivalFromAnotherWindowEmptiesThePreview() {
    ReportWindow* w = openLists();
    QVERIFY(w);
    choose(w->feesList, 0);
    QVERIFY(!w->preview->document().isEmpty());
    // To the player window and back: the list stays.
    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    QTest::mouseClick(player_->navBar->button(WinId::Report), Qt::LeftButton);
    QVERIFY(!w->preview->document().isEmpty());
    // To the set-up window and back: the preview is empty, the label stays.
    QTest::mouseClick(w->navBar->button(WinId::Setup), Qt::LeftButton);
    SetupWindow* setup = setupWindow(*fx_->app);
    QVERIFY(setup);
    QTest::mouseClick(setup->navBar->button(WinId::Report), Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(w->preview->document().isEmpty());
    QCOMPARE(w->listLabel->text(), QStringLiteral("Players Fees\nMonies Still Owed"));
}

void TestReportWindow::aListShownAgainShowsWhatTheFileHolds_data() {
    QTest::addColumn<bool>("fees");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QString>("come");
    // Adams owes $22.00 and pays it: the list of monies still owed names him
    // no more.
    QTest::newRow("payment") << true << QStringLiteral("Adams") << QString();
    // Adams of Ashby moves to Burley.
    QTest::newRow("club") << false << QStringLiteral("Ashby") << QStringLiteral("Burley");
}

// A list shown, the director goes to the player window, records a payment
// or changes a club, and comes back by the bar: the list shown, and its
// printout, are what the file now holds.
void TestReportWindow::aListShownAgainShowsWhatTheFileHolds() {
    QFETCH(bool, fees);
    QFETCH(QString, gone);
    QFETCH(QString, come);
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0}, {2, "Womens Singles", 1}});
    auto member = [](PlayerSpec p, const QString& club, double fee) {
        p.more.push_back({PD::ClubBelongsTo, club});
        p.more.push_back({PD::FeesEntries, fee});
        p.more.push_back({PD::FeesPaid, 0});
        p.more.push_back({PD::FeesOwing, fee});
        return p;
    };
    addPlayers(app, {member(entrant(1, "Adams", "Al", "A", 0, "Open", {1}), "Ashby", 22),
                     member(entrant(2, "Bell", "Bo", "B", 1, "Open", {2}), "Ashby", 15)});
    QVERIFY(action(app.session, [&] {
        Table& ef = app.session.entryFees();
        ef.set(1, EF::ClubListName, QStringLiteral("Ashby"));
        ef.set(2, EF::ClubListName, QStringLiteral("Burley"));
        ef.set(Rows::eventRow(1), EF::EventFee, 22);
        ef.set(Rows::eventRow(2), EF::EventFee, 15);
    }));
    startFrame(*fx_, frame_);
    QVERIFY(frame_);
    player_ = playerWindow(app);

    ReportWindow* w = openLists();
    QVERIFY(w && w->isVisible());
    choose(fees ? w->feesList : w->eventList, 0);
    const auto shows = [](const PageDocument& doc, const QString& text) {
        return !text.isEmpty() && doc.find(text) != nullptr;
    };
    QVERIFY(shows(w->preview->document(), gone));
    QVERIFY(!shows(w->preview->document(), come));

    QTest::mouseClick(w->navBar->button(WinId::Player), Qt::LeftButton);
    QVERIFY(player_->isVisible());
    retype(player_->search->typeAheadEdit, QStringLiteral("Adams"));
    QCOMPARE(player_->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Adams"));
    if (fees) {
        retype(player_->fees->paidEdit, QStringLiteral("22"));
        QCOMPARE(storedPlayerCell(*fx_, 1, PD::FeesOwing).toDouble(), 0.0);
    } else {
        DropCombo* club = player_->details->clubCombo;
        choose(club, club->findText(QStringLiteral("Burley")));
        QCOMPARE(storedPlayerCell(*fx_, 1, PD::ClubBelongsTo).toString(), QStringLiteral("Burley"));
    }

    QTest::mouseClick(player_->navBar->button(WinId::Report), Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(!shows(w->preview->document(), gone));
    QCOMPARE(shows(w->preview->document(), come), !come.isEmpty());
    QTest::mouseClick(w->preview->printButton, Qt::LeftButton);
    QCOMPARE(fx_->printed.size(), size_t(1));
    QVERIFY(!shows(fx_->printed[0], gone));
    QCOMPARE(shows(fx_->printed[0], come), !come.isEmpty());
    QCOMPARE(fx_->dialogs.titles(), QStringList());
}

void TestReportWindow::aListInFrontKeepsItsPlace_data() {
    // How the director came to the fourth page: chosen in the preview's
    // page box, or scrolled to by the keys; and what changes while the list
    // is in front: a player checked in on time (nothing the list prints), a
    // payment, or payments that leave the list of monies owed fewer pages
    // than four.
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QString>("change");
    for (const bool scrolled : {false, true})
        for (const char* change : {"a check-in on time", "a payment", "payments"})
            QTest::addRow("%s, %s", scrolled ? "scrolled" : "page chosen", change)
                << scrolled << QString::fromLatin1(change);
}

// The fees list in front at its fourth page while the timed check-in runs:
// a check-in builds nothing again and the preview stays where it was; a
// payment, which the list prints, builds it again at the same page and
// scroll position; a list shortened stands at its last page.
void TestReportWindow::aListInFrontKeepsItsPlace() {
    QFETCH(bool, scrolled);
    QFETCH(QString, change);
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    constexpr int Players = 300, Late = 7;
    addPlayersOneLate(app, Players, Late,
                      {{PD::FeesEntries, 10}, {PD::FeesPaid, 0}, {PD::FeesOwing, 10}});
    startFrame(*fx_, frame_);
    QVERIFY(frame_);
    player_ = playerWindow(app);
    ReportWindow* w = openLists();
    QVERIFY(w && w->isVisible());
    choose(w->feesList, 0);
    PagePreview* page = w->preview->page;
    const int pages = w->preview->document().pageCount();
    QVERIFY(pages >= 5);
    const int place = turnToPage(*page, 4, scrolled);
    QVERIFY(place > 0);
    QSignalSpy built(page->view, &QPrintPreviewWidget::paintRequested);

    const bool checkIn = change == QLatin1String("a check-in on time");
    // Player 5 pays 4 of his 10; or everybody pays in full but enough players
    // for two pages and a half.
    const int stillOwing = change == QLatin1String("payments") ? Players * 5 / (2 * pages) : 0;
    const int firstPaying = stillOwing ? stillOwing + 1 : 5;
    const int lastPaying = stillOwing ? Players : 5;
    if (checkIn)
        player_->onAutoCheckInTimeout();
    else
        QVERIFY(action(app.session, [&] {
            Table& players = app.session.players();
            for (int n = firstPaying; n <= lastPaying; ++n) {
                players.set(rowOfPlayer(app, n), PD::FeesPaid, stillOwing ? 10 : 4);
                players.set(rowOfPlayer(app, n), PD::FeesOwing, stillOwing ? 0 : 6);
            }
        }));
    QCOMPARE(storedPlayerCell(*fx_, Late, PD::CheckedIn).toInt(), checkIn ? 1 : 0);
    waitForTheHandlersEnd();
    QCOMPARE(fx_->app->windows().inFront(), static_cast<ChildWindow*>(w));
    QCOMPARE(built.count(), checkIn ? 0 : 1);
    QCOMPARE(fx_->dialogs.titles(), QStringList());
    if (stillOwing) {
        const int left = w->preview->document().pageCount();
        QVERIFY(left > 1 && left < 4);
        QCOMPARE(page->pageBox->value(), left);
        QCOMPARE(page->pageBox->maximum(), left);
        return;
    }
    QCOMPARE(w->preview->document().find(QStringLiteral("$ 4.00")) != nullptr, !checkIn);
    QCOMPARE(page->pageBox->value(), 4);
    QCOMPARE(previewPlace(*page), place);
}

void TestReportWindow::aListIsBuiltAgainWhenAFieldItPrintsChanges_data() {
    // The list shown (the fees list, a players list by its place in the
    // chooser, or an event's entries by its number), the table and field
    // written for Adams (the event's own row for EntryFees), the value, and
    // whether the list is built again.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("rebuilt");
    const QString players = QStringLiteral("PlayerData");
    const QString events = QStringLiteral("Events");
    const QString entryFees = QStringLiteral("EntryFees");
    QTest::newRow("fees, a check-in")
        << "fees" << 0 << players << int{PD::CheckedIn} << QVariant(1) << false;
    QTest::newRow("fees, a time available")
        << "fees" << 0 << players << int{PD::TimeAvailable} << QVariant("9:00:00 AM") << false;
    QTest::newRow("fees, a payment")
        << "fees" << 0 << players << int{PD::FeesPaid} << QVariant(5) << true;
    QTest::newRow("fees, a club") << "fees" << 0 << players << int{PD::ClubBelongsTo}
                                  << QVariant("Ashby") << true;
    QTest::newRow("players' entries, a check-in")
        << "players" << 0 << players << int{PD::CheckInTime} << QVariant("10:00:00 AM") << false;
    QTest::newRow("players' entries, a payment")
        << "players" << 0 << players << int{PD::FeesPaid} << QVariant(5) << false;
    QTest::newRow("players' entries, an event entered")
        << "players" << 0 << players << int{PD::EnteredEvent3} << QVariant(3) << true;
    QTest::newRow("singles players, a surname")
        << "players" << 1 << players << int{PD::PlayersSurnameName} << QVariant("Adamson") << true;
    QTest::newRow("doubles partners, a partner")
        << "players" << 2 << players << int{PD::DoublesPartner} << QVariant(3) << true;
    QTest::newRow("doubles partners, a check-in")
        << "players" << 2 << players << int{PD::CheckedIn} << QVariant(1) << false;
    QTest::newRow("mixed partners, a partner")
        << "players" << 3 << players << int{PD::MixedPartner} << QVariant(4) << true;
    QTest::newRow("doubles event, a partner")
        << "event" << 2 << players << int{PD::DoublesPartner} << QVariant(3) << true;
    QTest::newRow("doubles event, a player's state on its sheet")
        << "event" << 2 << events << int{EV::RrPlayerState} << QVariant(4) << false;
    QTest::newRow("doubles event, its grade")
        << "event" << 2 << entryFees << int{EF::EventGrade} << QVariant("B") << true;
}

// A list shown and the file changed, as while the list is in front: the
// list is built again when a field it prints changed, and only then.
void TestReportWindow::aListIsBuiltAgainWhenAFieldItPrintsChanges() {
    QFETCH(QString, list);
    QFETCH(int, choice);
    QFETCH(QString, table);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(bool, rebuilt);
    App& app = *fx_->app;
    ReportWindow* w = openLists();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (list == QLatin1String("fees"))
        choose(w->feesList, 0);
    else if (list == QLatin1String("players"))
        choose(w->playersList, choice);
    else
        choose(w->eventList, w->eventList->findData(choice));
    QVERIFY(!w->preview->document().isEmpty());
    QSignalSpy built(w->preview->page->view, &QPrintPreviewWidget::paintRequested);
    QVERIFY(action(app.session, [&] {
        Session& s = app.session;
        if (table == QLatin1String("PlayerData"))
            s.players().set(rowOfPlayer(app, 1), field, value);
        else if (table == QLatin1String("Events"))
            s.events().set(Rows::rrEntryRow(choice, 1, 1), field, value);
        else
            s.entryFees().set(Rows::eventRow(choice), field, value);
    }));
    w->followChange(false);
    QCOMPARE(built.count(), rebuilt ? 1 : 0);
}

CORVANE_TEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
