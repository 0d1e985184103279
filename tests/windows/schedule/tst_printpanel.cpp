/*
 * Opens the schedule window on a small tournament built by hand and works the print panel through
 * its widgets. The results are read from the option fields of the schedule table, from the
 * document in the preview and from the documents the fixture records as printed. init() must fill
 * the tables before it shows the window, and a test that unloads the window has to set window_
 * again. A typical test chooses an item, presses a tab's PRINT button and looks for texts in
 * shown(). The last test builds the window twice, with the panel made at once and made later, and
 * compares snapshots of the two.
 */
#include "shell/Windows.h"
#include "support/TestSupport.h"
#include "tournament/schedule/SchedulePrintOptions.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/PagePreview.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ColourTab.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ManualScheduleTab.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;
namespace Opt = SchedulePrintOptions;

// The print panel of the pre-scheduling window, driven as a person does:
// the choice of what to print, the options stored at once and restored,
// the "PRINT" buttons, the zoom, print and cancel buttons, and the event
// statistics page.
class TestPrintPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshTableRestoresTheDefaults();
    void eachOptionStoredAndPrinted();
    void optionsComeBackWithTheWindow();
    void dayTextStoredAsTypedPrintedOnEnter();
    void kindTakenFromTheItem();
    void printButtonPrintsTheLastChoice();
    void eachTabsPdfFileNamesItsTab();
    void namesakePrintsHisOwnMatches();
    void zoomPrintAndCancel();
    void thePreviewIsInFrontOfThePanel();
    void statisticsPage();
    void aPanelMadeAtItsFirstUseEqualsOneMadeWithTheWindow_data();
    void aPanelMadeAtItsFirstUseEqualsOneMadeWithTheWindow();

private:
    ScheduleWindow* show();
    // Asks the window on each call, because the panel may be made by this very call and because a
    // test may have replaced the window.
    PrintPanel* panel() { return window_->printPanel(); }
    // The options share the rows of the automatic schedule: record 1 is the PrintOption field of
    // the same row that holds the first time slot.
    QString stored(int record) const {
        return fx_->app->session.schedule().text(Rows::schAutoRow(record), SC::PrintOption);
    }
    // Refers to what the preview holds now, so the tests call it again after each click instead of
    // keeping the result.
    const PageDocument& shown() { return panel()->preview()->document(); }
    // The index of the print choice naming this kind (and player).
    int choiceOf(HighlightLists::Item::Kind kind, int player = 0, int event = 0);
    void chooseToPrint(int index);

    std::unique_ptr<Fixture> fx_;
    // Not owned here. It dangles once the window is unloaded, until show() sets it again.
    ScheduleWindow* window_ = nullptr;
};

namespace {
// The second argument is in minutes after midnight: slot 1 gives 480 + 60 = 540, which prints as
// "01-09:00 AM", and slot 3 gives 660, "01-11:00 AM".
QString label(int slot) {
    return ClockText::slotLabel(1, 480 + 60 * slot);
}
} // namespace

void TestPrintPanel::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Open", 0, 1}, {2, "Womens RR", 1, 0}});
    // Player 1 has the surname "Sheets", to be confused with a round robin sheet, and players 2
    // and 3 share one name, so they differ by number alone. Two tests below depend on this.
    addPlayers(app, {entrant(1, "Sheets", "Tom", "", 0, "Open", {1}),
                     entrant(2, "Smith", "John", "", 0, "Open", {1}),
                     entrant(3, "Smith", "John", "", 0, "Open", {1}),
                     entrant(4, "Ames", "Ann", "", 1, "Open", {2}),
                     entrant(5, "Bell", "Bea", "", 1, "Open", {2})});
    QVERIFY(loadWindows(*fx_));
    makeKnockoutDraw(app, 1, 8, 3);
    makeRoundRobinSheets(app, 2, {{{4}, {5}, {6}}}, 3);
    app.session.events().set(Rows::rrSheetRow(2, 1), EV::RrSheetToPlay, 3);
    // A schedule of three time slots on two courts.
    Table& sch = app.session.schedule();
    sch.set(ScheduleSettings::GridCourtsRecord, SC::GridCourts, 2);
    sch.set(ScheduleSettings::GridRowsRecord, SC::GridRows, 3);
    // Writes one match into the automatic schedule, its code and its players into the two fields
    // of the court, in the row of the slot.
    auto put = [&](int slot, int court, const QString& code, const QString& players) {
        sch.set(Rows::schAutoRow(slot), Rows::schCourtField(court), code);
        sch.set(Rows::schAutoRow(slot), Rows::schPlayersField(court), players);
    };
    for (int slot = 1; slot <= 3; ++slot) {
        sch.set(Rows::schAutoRow(slot), SC::DayAndTime, label(slot));
        // Both schedules get the same times, so a printout can't be told from the other by its
        // slot labels.
        sch.set(Rows::schManualRow(slot), SC::DayAndTime, label(slot));
    }
    put(1, 1, "E01-R2-M01", "001 000 v 002 000");
    put(1, 2, "E02-S1-1v2", "004 000 v 005 000");
    put(2, 1, "E01-R2-M02", "003 000 v 009 000");
    // The players of this later match aren't known yet. It is the one printed in brackets for
    // player 1, at 11:00, as what he plays if he wins.
    put(3, 1, "E01-R3-M01", "");
    // The single manual match is 1v3 where the automatic schedule has 1v2, so the code found on a
    // page shows which schedule was printed.
    sch.set(Rows::schManualRow(2), Rows::schCourtField(2), "E02-S1-1v3");
    sch.set(Rows::schManualRow(2), Rows::schPlayersField(2), "004 000 v 006 000");
    fx_->dialogs.clear();
    // Shown after the tables are filled, so that the window starts with the draws and the schedule
    // in place.
    window_ = show();
    QVERIFY(window_);
    // Both singles categories chosen, so that the list offers their events.
    tick(window_->setup->categoryBoxes[0]);
    tick(window_->setup->categoryBoxes[1]);
    // Makes sure that ticking the categories filled the choices; otherwise choiceOf() would find
    // nothing in the tests.
    QVERIFY(window_->printChoices->items().size() > 5);
    fx_->dialogs.clear();
}

void TestPrintPanel::cleanup() {
    // Cleared before the fixture goes, so no pointer to a window of the old App is left for the
    // next test.
    window_ = nullptr;
    fx_.reset();
}

ScheduleWindow* TestPrintPanel::show() {
    ScheduleWindow* w = showScheduleWindow(*fx_->app);
    // One fixed size for each window made here, which also gives the two windows of the last test
    // the same room when their geometry is compared.
    if (w)
        w->resize(1600, 900);
    return w;
}

// A player or event of 0 matches any, and the first match wins: choiceOf(Sheet, 0, 2) gives the
// first sheet item of event 2. The result is -1 if no item fits.
int TestPrintPanel::choiceOf(HighlightLists::Item::Kind kind, int player, int event) {
    const auto& items = window_->printChoices->items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == kind && (!player || items[i].player == player) &&
            (!event || items[i].event == event))
            return int(i);
    return -1;
}

// A missing choice, -1, fails the test here instead of reaching the list. The check leaves this
// method alone, so the calling test still runs on.
void TestPrintPanel::chooseToPrint(int index) {
    QVERIFY(index >= 0);
    choose(panel()->choiceList, index);
}

void TestPrintPanel::freshTableRestoresTheDefaults() {
    // The position in the list is the record number, eleven records from 0 to 10, so expected[6],
    // "-1", is compared with record 6.
    const QStringList expected = {"0", "0", "1", "0", "", "0", "-1", "1", "1", "1", "0"};
    for (int record = 0; record <= 10; ++record)
        QCOMPARE(stored(record), expected[record]);
    PrintPanel* p = panel();
    // The panel exists by now, since panel() was called, but it stays hidden until a PRINT button
    // is pressed.
    QVERIFY(!p->isVisible());
    QVERIFY(p->sortPlayerButton->isChecked());
    QVERIFY(!p->shadingBox->isChecked());
    QVERIFY(p->borderButtons[0]->isChecked());
    QCOMPARE(p->dayTextBox->text(), QString());
    QVERIFY(!p->duplexBox->isChecked());
    QVERIFY(p->verticalButton->isChecked());
    QVERIFY(p->ifWinBox->isChecked() && p->playedBox->isChecked() && p->finishedBox->isChecked());
    QCOMPARE(p->fontSizeList->currentText(), QStringLiteral("6"));
    QVERIFY(fx_->dialogs.messages().empty());
}

// Each option is checked in two places after its click: the stored field, and the preview's
// document or the panel's controls, without pressing PRINT again. The defaults are the starting
// point, so the first tick of playedBox, finishedBox or ifWinBox clears it and stores "0".
void TestPrintPanel::eachOptionStoredAndPrinted() {
    PrintPanel* p = panel();
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(p->isVisible());
    QVERIFY(shown().landscape());
    QVERIFY(shown().find(QStringLiteral("E01-R2-M01")));
    // The sort applies to the player lists only.
    QVERIFY(!p->sortFrame->isVisible());
    QVERIFY(!p->fontSizeList->isVisible());

    tick(p->shadingBox);
    QCOMPARE(stored(Opt::ShadingRecord), QStringLiteral("1"));
    // One shaded box on the first page is enough, as not every box has to be filled. 0xE6E6E6 is a
    // light grey.
    bool grey = false;
    for (const PageBox& b : shown().page(0).boxes)
        grey = grey || b.fill == 0xE6E6E6;
    QVERIFY(grey);

    // The index of the button is the number stored. Border 5 draws lines on the page and border 0
    // draws none, so going back to 0 must empty the list again.
    tick(p->borderButtons[5]);
    QCOMPARE(stored(Opt::BorderRecord), QStringLiteral("5"));
    QVERIFY(!shown().page(0).lines.empty());
    tick(p->borderButtons[0]);
    QCOMPARE(stored(Opt::BorderRecord), QStringLiteral("0"));
    QVERIFY(shown().page(0).lines.empty());

    QVERIFY(!p->horizontalButton->isVisible());
    tick(p->duplexBox);
    QCOMPARE(stored(Opt::DuplexRecord), QStringLiteral("1"));
    QVERIFY(p->verticalButton->isVisible() && p->horizontalButton->isVisible());
    QCOMPARE(shown().duplex, PageDocument::Duplex::LongSide);
    // Both side buttons share one record: horizontal stores "0" and gives ShortSide, vertical
    // stores "-1", not "1", and gives LongSide.
    tick(p->horizontalButton);
    QCOMPARE(stored(Opt::VerticalRecord), QStringLiteral("0"));
    QCOMPARE(shown().duplex, PageDocument::Duplex::ShortSide);
    tick(p->verticalButton);
    QCOMPARE(stored(Opt::VerticalRecord), QStringLiteral("-1"));
    tick(p->duplexBox);
    QCOMPARE(stored(Opt::DuplexRecord), QStringLiteral("0"));
    QVERIFY(!p->verticalButton->isVisible());
    // With duplex off the page is one-sided even though the vertical button was the last one
    // chosen.
    QCOMPARE(shown().duplex, PageDocument::Duplex::OneSided);

    tick(p->playedBox);
    QCOMPARE(stored(Opt::PlayedRecord), QStringLiteral("0"));
    tick(p->finishedBox);
    QCOMPARE(stored(Opt::FinishedRecord), QStringLiteral("0"));

    // The player list: the sort shown, sorted on time.
    chooseToPrint(choiceOf(HighlightLists::Item::AllPlayers));
    QVERIFY(!shown().landscape());
    QVERIFY(p->sortFrame->isVisible());
    // The day text belongs to printouts arranged by time, so its box is hidden for players sorted
    // on name and comes back below with the sort on time.
    QVERIFY(!p->dayTextBox->isVisible());
    tick(p->sortTimeButton);
    QCOMPARE(stored(Opt::SortRecord), QStringLiteral("1"));
    QVERIFY(shown().find(QStringLiteral("Player's Required")));
    QVERIFY(p->dayTextBox->isVisible());
    // Sheets' later match in brackets, then without.
    QVERIFY(shown().find(QStringLiteral("(Sheets  Tom)")));
    tick(p->ifWinBox);
    QCOMPARE(stored(Opt::IfWinRecord), QStringLiteral("0"));
    QVERIFY(!shown().find(QStringLiteral("(Sheets  Tom)")));
    // His match in slot 1 has its players set, so it is printed without brackets and stays when
    // the "if win" matches are left out.
    QVERIFY(shown().find(QStringLiteral("Sheets  Tom")));
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestPrintPanel::optionsComeBackWithTheWindow() {
    PrintPanel* p = panel();
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    tick(p->shadingBox);
    tick(p->borderButtons[4]);
    // Duplex comes before the horizontal button, which is hidden while duplex is off and couldn't
    // be clicked.
    tick(p->duplexBox);
    tick(p->horizontalButton);
    tick(p->playedBox);
    enter(p->dayTextBox, QStringLiteral("Sunday"));
    App& app = *fx_->app;
    // Unloading may leave the window to a deferred delete, which waits for the event loop. Sending
    // those events at once makes sure the old window is gone, so the new one can take its options
    // from the table alone.
    app.windows().unload(WinId::PreShed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = show();
    QVERIFY(window_);
    p = panel();
    QVERIFY(!p->isVisible());
    QVERIFY(p->shadingBox->isChecked());
    QVERIFY(p->borderButtons[4]->isChecked());
    QVERIFY(p->duplexBox->isChecked());
    QVERIFY(p->horizontalButton->isChecked());
    QVERIFY(!p->playedBox->isChecked());
    QVERIFY(p->ifWinBox->isChecked());
    QCOMPARE(p->dayTextBox->text(), QStringLiteral("Sunday"));
    // Restoring wrote nothing new and built nothing.
    QCOMPARE(stored(Opt::PlayedRecord), QStringLiteral("0"));
    QVERIFY(p->preview()->document().isEmpty());
}

void TestPrintPanel::dayTextStoredAsTypedPrintedOnEnter() {
    PrintPanel* p = panel();
    // Typed keys and the focus check at the end need an active window.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(shown().find(label(1)));
    QTest::mouseClick(p->dayTextBox, Qt::LeftButton);
    QTest::keyClicks(p->dayTextBox, QStringLiteral("Sat"));
    // Checked in the middle of the word to show that the field is written while typing and doesn't
    // wait for Enter.
    QCOMPARE(stored(Opt::DayTextRecord), QStringLiteral("Sat"));
    QTest::keyClicks(p->dayTextBox, QStringLiteral("urday"));
    QCOMPARE(stored(Opt::DayTextRecord), QStringLiteral("Saturday"));
    // Nothing printed until Enter.
    QVERIFY(shown().find(label(1)));
    QTest::keyClick(p->dayTextBox, Qt::Key_Return);
    // The day text takes the place of the day number: "01-09:00 AM" becomes "Saturday  09:00 AM",
    // and the old label must be gone.
    QVERIFY(shown().find(QStringLiteral("Saturday  09:00 AM")));
    QVERIFY(shown().find(QStringLiteral("Day & Time")));
    QVERIFY(!shown().find(label(1)));
    QVERIFY(p->dayTextBox->hasFocus());
    // No more than the field holds, and no error box.
    QTest::keyClicks(p->dayTextBox, QString(60, QLatin1Char('x')));
    QCOMPARE(stored(Opt::DayTextRecord).size(), Opt::DayTextLength);
    QVERIFY(fx_->dialogs.messages().empty());
}

// The kind has to come from the item's own kind and not from its text, as "Tom  Sheets" contains
// the word that also names the round robin sheets.
void TestPrintPanel::kindTakenFromTheItem() {
    PrintPanel* p = panel();
    // A player named "Sheets" prints his own list, not a sheet.
    chooseToPrint(choiceOf(HighlightLists::Item::Player, 1));
    QCOMPARE(p->kind(), SchedulePrint::OnePlayer);
    QCOMPARE(p->choiceList->boxText(), QStringLiteral("Tom  Sheets"));
    // Choosing an item doesn't open the panel; the PRINT button does.
    QVERIFY(!p->isVisible());
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(!shown().landscape());
    QVERIFY(shown().find(QStringLiteral("Match Schedule for  Tom  Sheets  Sorted on Player")));
    QVERIFY(shown().find(QStringLiteral("Tom  Sheets")));
    QVERIFY(shown().find(QStringLiteral("01-09:00 AM")));
    // His later match if he wins, in brackets.
    QVERIFY(shown().find(QStringLiteral("(01-11:00 AM)")));
    // The sheet item: its two columns shown, the sheet's matches alone.
    chooseToPrint(choiceOf(HighlightLists::Item::Sheet, 0, 2));
    QCOMPARE(p->kind(), SchedulePrint::OneSheet);
    QCOMPARE(p->choiceList->boxText(), QStringLiteral("Event No.  02  Sheet 1"));
    QVERIFY(shown().landscape());
    QVERIFY(shown().find(QStringLiteral(
        "Match Schedule for  Event No.  02  Sheet 1  Womens RR    The p = match played if "
        "displayed")));
    QVERIFY(shown().find(QStringLiteral("E02-S1-1v2")));
    // A match of the knockout event must be missing, or the page would be the whole schedule under
    // the heading of the sheet.
    QVERIFY(!shown().find(QStringLiteral("E01-R2-M01")));
    chooseToPrint(choiceOf(HighlightLists::Item::AllPlayers));
    QCOMPARE(p->kind(), SchedulePrint::AllPlayers);
    QCOMPARE(p->choiceList->boxText(), QStringLiteral("  All Players"));
}

void TestPrintPanel::printButtonPrintsTheLastChoice() {
    PrintPanel* p = panel();
    chooseToPrint(choiceOf(HighlightLists::Item::Event, 0, 2));
    QCOMPARE(p->kind(), SchedulePrint::OneEvent);
    // A choice made while the panel is closed is remembered, but no document is built until PRINT
    // is pressed.
    QVERIFY(p->preview()->document().isEmpty());
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    const QString heading = QStringLiteral(
        "Match Schedule for    Event No.  02  Womens RR    The p = match played if displayed");
    QVERIFY(shown().find(heading));
    QVERIFY(shown().find(QStringLiteral("E02-S1-1v2")));
    QVERIFY(!shown().find(QStringLiteral("E01-R2-M01")));
    // The manual schedule of the same event, once the panel, which lies
    // over the PRINT buttons, is closed.
    QTest::mouseClick(p->cancelButton, Qt::LeftButton);
    QVERIFY(!p->isVisible());
    window_->tabs->setCurrentIndex(ScheduleWindow::ManualPage);
    QTest::mouseClick(window_->manualTab->printButton, Qt::LeftButton);
    QCOMPARE(p->offset(), 310);
    QVERIFY(shown().find(heading));
    // The code 1v3 stands in the manual schedule and 1v2 in the automatic one, so this pair proves
    // that the page changed although the heading didn't.
    QVERIFY(shown().find(QStringLiteral("E02-S1-1v3")));
    QVERIFY(!shown().find(QStringLiteral("E02-S1-1v2")));
}

// With no printer, the automatic and the manual schedule printed as all
// matches make two PDF files whose names say which tab each came from; the
// heading on the page stays the same for both.
void TestPrintPanel::eachTabsPdfFileNamesItsTab() {
    // The answer "no printer" is what sends the print button to a PDF file in this test.
    fx_->app->printing.printerInstalled = [] { return false; };
    PrintPanel* p = panel();
    chooseToPrint(choiceOf(HighlightLists::Item::AllMatches));
    QCOMPARE(p->kind(), SchedulePrint::AllMatches);
    // The heading's first line on the first page.
    const auto heading = [this] {
        for (const PageText& t : shown().page(0).texts)
            if (t.text.startsWith(QStringLiteral("Match Schedule for")))
                return t.text;
        return QString();
    };
    QStringList files, headings;
    for (const bool manual : {false, true}) {
        window_->tabs->setCurrentIndex(manual ? ScheduleWindow::ManualPage
                                              : ScheduleWindow::AutoPage);
        QTest::mouseClick(manual ? window_->manualTab->printButton : window_->autoTab->printButton,
                          Qt::LeftButton);
        QVERIFY(p->isVisible());
        headings << heading();
        // Printing also closes the panel, which leaves the tabs and their PRINT buttons free for
        // the second pass.
        QTest::mouseClick(p->printButton, Qt::LeftButton);
        QVERIFY(!p->isVisible());
        // Read in each pass, as the second file takes the place of the first as the last one
        // written.
        files << QFileInfo(fx_->app->printing.lastPdfFile()).fileName();
    }
    QVERIFY2(files[0].startsWith(QStringLiteral("Auto Schedule - All Matches - ")),
             qPrintable(files[0]));
    QVERIFY2(files[1].startsWith(QStringLiteral("Manual Schedule - All Matches - ")),
             qPrintable(files[1]));
    // Nothing may have gone to the printer as well.
    QVERIFY(fx_->printed.empty());
    QVERIFY2(headings[0].contains(QStringLiteral("All Matches")), qPrintable(headings[0]));
    QCOMPARE(headings[1], headings[0]);
}

void TestPrintPanel::namesakePrintsHisOwnMatches() {
    const int second = choiceOf(HighlightLists::Item::Player, 3);
    // The two John Smiths must be two separate items, found by number, or the rest would test the
    // wrong player.
    QVERIFY(second >= 0 && second != choiceOf(HighlightLists::Item::Player, 2));
    chooseToPrint(second);
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    // He is named with his namesake mark.
    QVERIFY(shown().find(QStringLiteral("John  Smith (No. 3)")));
    // Player 3 plays in slot 2, at 480 + 120 = 600 minutes, which is 10:00. The 09:00 match is
    // that of player 2 and must not be mixed in.
    QVERIFY(shown().find(QStringLiteral("01-10:00 AM")));
    QVERIFY(!shown().find(QStringLiteral("01-09:00 AM")));
}

void TestPrintPanel::zoomPrintAndCancel() {
    PrintPanel* p = panel();
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QTest::mouseClick(p->wholePageButton, Qt::LeftButton);
    QCOMPARE(p->preview()->zoom(), PagePreview::Zoom::WholePage);
    // The zoom is checked on the preview and on the Qt widget inside it, so a value that is noted
    // but not applied would fail.
    QCOMPARE(p->preview()->view->zoomMode(), QPrintPreviewWidget::FitInView);
    QTest::mouseClick(p->pageWidthButton, Qt::LeftButton);
    QCOMPARE(p->preview()->zoom(), PagePreview::Zoom::PageWidth);
    QCOMPARE(p->preview()->view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Set before printing to show that the duplex choice goes with the document to the printer and
    // not just to the preview.
    tick(p->duplexBox);
    QTest::mouseClick(p->printButton, Qt::LeftButton);
    QCOMPARE(int(fx_->printed.size()), 1);
    QVERIFY(fx_->printed[0].find(QStringLiteral("E01-R2-M01")));
    QCOMPARE(fx_->printed[0].duplex, PageDocument::Duplex::LongSide);
    QVERIFY(!p->isVisible());
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(p->isVisible());
    QTest::mouseClick(p->cancelButton, Qt::LeftButton);
    QVERIFY(!p->isVisible());
    // Still one, so cancelling closed the panel without printing.
    QCOMPARE(int(fx_->printed.size()), 1);
}

void TestPrintPanel::thePreviewIsInFrontOfThePanel() {
    PrintPanel* p = panel();
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(p->isVisible());
    PagePreview* preview = p->preview();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->geometry(), QRect(FormLayout::tw(5640), FormLayout::tw(120),
                                        FormLayout::tw(14055), FormLayout::tw(9135)));
    // childAt() gives the topmost visible child at that point. That may be a widget inside the
    // preview, so both the preview and its descendants are accepted; any other widget would be
    // lying over it.
    QWidget* at = p->childAt(preview->geometry().center());
    QVERIFY(at == preview || preview->isAncestorOf(at));
    QVERIFY(shown().find(QStringLiteral("E01-R2-M01")));
    // Shown again, the same preview shows the next printout.
    QTest::mouseClick(p->cancelButton, Qt::LeftButton);
    QTest::mouseClick(window_->setup->statisticsButton, Qt::LeftButton);
    // The same pointer shows that the panel keeps one preview and gives it the next document.
    QCOMPARE(p->preview(), preview);
    QVERIFY(preview->isVisible());
    QVERIFY(shown().find(QStringLiteral("Events Statistics")));
}

void TestPrintPanel::statisticsPage() {
    PrintPanel* p = panel();
    QTest::mouseClick(window_->setup->statisticsButton, Qt::LeftButton);
    QVERIFY(p->isVisible());
    QVERIFY(shown().find(QStringLiteral("Events Statistics")));
    QVERIFY(shown().find(QStringLiteral("Event Name")));
    QVERIFY(shown().find(QStringLiteral("The Start Time =  09:00 AM")));
    // The expected line is put together from the set-up tab's own boxes, so the page has to agree
    // with what the window shows.
    QVERIFY(shown().find(QStringLiteral("Men = ") + window_->setup->menBox->text() +
                         QStringLiteral(",   Women = ") + window_->setup->womenBox->text() +
                         QStringLiteral(",   All Players = ") +
                         window_->setup->allPlayersBox->text()));
    QVERIFY(shown().find(window_->setup->categoryMatches[0]->text() + QStringLiteral("   ") +
                         window_->setup->categoryBoxes[0]->text()));
    // The type of the list is spelled out because the controls are of different classes and the
    // compiler can't deduce a common one. These controls concern the schedule printout and have no
    // use on the statistics page.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{p->choiceList, p->dayTextBox, p->borderFrame, p->sortFrame,
                                         p->shadingBox, p->choiceCaption})
        QVERIFY(!hidden->isVisible());
    QVERIFY(p->ifWinBox->isVisible() && p->duplexFrame->isVisible());
    // An option left shown builds the schedule printout in its place.
    tick(p->ifWinBox);
    QVERIFY(!shown().find(QStringLiteral("Events Statistics")));
    QVERIFY(shown().find(QStringLiteral("Day & Time")));
    QVERIFY(p->choiceList->isVisible());
    QVERIFY(fx_->dialogs.messages().empty());
}

namespace {

// What the panel's controls show and where it stands among the window's
// parts: each control's state, the panel's geometry, the window's widgets
// in stacking order and the window's focus order.
QStringList panelState(ScheduleWindow* w) {
    // This call makes the panel if it isn't there yet, so a caller that wants to know whether it
    // was made must ask before.
    PrintPanel* p = w->printPanel();
    QStringList out;
    for (QWidget* c : p->findChildren<QWidget*>()) {
        // The panel is usually hidden here, so isVisible() would be false for all its controls.
        // isVisibleTo(p) tells whether a control would show once the panel does.
        QString line = QString::fromLatin1(c->metaObject()->className()) +
                       QStringLiteral(" %1,%2 %3x%4 shown %5 on %6")
                           .arg(c->x())
                           .arg(c->y())
                           .arg(c->width())
                           .arg(c->height())
                           .arg(c->isVisibleTo(p))
                           .arg(c->isEnabled());
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            line += QStringLiteral(" '%1' %2").arg(b->text()).arg(b->isChecked());
        if (auto* e = qobject_cast<QLineEdit*>(c))
            line += QStringLiteral(" '%1'").arg(e->text());
        if (auto* box = qobject_cast<QComboBox*>(c))
            line += QStringLiteral(" %1 of %2").arg(box->currentIndex()).arg(box->count());
        out << line;
    }
    out << QStringLiteral("panel %1 shown %2")
               .arg(QStringLiteral("%1,%2 %3x%4")
                        .arg(p->x())
                        .arg(p->y())
                        .arg(p->width())
                        .arg(p->height()))
               .arg(p->isVisible());
    // Uses class names and not addresses, which would differ between two windows that are
    // otherwise alike.
    auto name = [p](QObject* o) {
        if (o == p)
            return QStringLiteral("print panel");
        return QString::fromLatin1(o->metaObject()->className()) +
               (p->isAncestorOf(qobject_cast<QWidget*>(o)) ? QStringLiteral(" in panel")
                                                           : QString());
    };
    QStringList stacking;
    // Qt keeps child widgets in stacking order, the lowest first, so the joined text reads from
    // back to front.
    for (QObject* o : w->children())
        if (o->isWidgetType())
            stacking << name(o);
    out << stacking.join(QLatin1Char('<'));
    // The order in which the Tab key reaches the widgets that take focus.
    QStringList focus;
    // The focus chain is a ring, so the walk ends when it is back at the window. Widgets that Tab
    // doesn't stop at are left out.
    for (QWidget* f = w->nextInFocusChain(); f && f != w; f = f->nextInFocusChain())
        if (f->focusPolicy() & Qt::TabFocus)
            focus << name(f);
    out << focus.join(QLatin1Char('>'));
    return out;
}

} // namespace

// The print panel is made at its first use. The same window with the panel
// made with it and made at the first use agree: every control, the panel's
// place among the window's parts and in the focus order, the dialogs and
// the stored options; whether the first use comes at once, after options
// restored twice (one naming no button), or after the details box was made.
void TestPrintPanel::aPanelMadeAtItsFirstUseEqualsOneMadeWithTheWindow_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("at once") << "";
    QTest::newRow("options restored twice") << "restored";
    QTest::newRow("a stored border naming no button") << "noButton";
    QTest::newRow("the details box made first") << "details";
    QTest::newRow("the colour tab made first") << "colour";
}

void TestPrintPanel::aPanelMadeAtItsFirstUseEqualsOneMadeWithTheWindow() {
    QFETCH(QString, before);
    App& app = *fx_->app;
    Table& sch = app.session.schedule();
    auto storeOption = [&](int record, const QVariant& value) {
        sch.set(Rows::schAutoRow(record), SC::PrintOption, value);
    };
    struct Seen {
        QStringList panel, dialogs;
        bool madeBefore = false;
        std::vector<std::vector<QVariant>> table;
    };
    // Builds a new window from cleared options, brings it to the state named by the data row and
    // records what it shows. Both runs take the same steps, so the moment the panel is made is the
    // one difference. The checks inside leave the lambda alone, hence the test for failure after
    // each run.
    auto run = [&](bool later, Seen& seen) {
        app.windows().unload(WinId::PreShed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears what the earlier window or run stored, so both runs start from the same empty
        // options.
        for (int record = Opt::SortRecord; record <= Opt::FinishedRecord; ++record)
            sch.set(Rows::schAutoRow(record), SC::PrintOption, QVariant());
        fx_->dialogs.clear();
        ScheduleWindow::makesPrintPanelLater = later;
        window_ = show();
        // The switch is static and outlives this window. It is set back before the check below,
        // whose failure would otherwise leave it at false for the later tests.
        ScheduleWindow::makesPrintPanelLater = true;
        QVERIFY(window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        if (before == QLatin1String("restored") || before == QLatin1String("noButton")) {
            storeOption(Opt::SortRecord, 1);
            storeOption(Opt::ShadingRecord, 1);
            storeOption(Opt::BorderRecord, 4);
            storeOption(Opt::DuplexRecord, 1);
            storeOption(Opt::VerticalRecord, 0);
            storeOption(Opt::DayTextRecord, QStringLiteral("Saturday"));
            // Restores the options a second time, now from the values just stored. In the later
            // run the panel doesn't exist yet and has to catch up when it is made.
            window_->startUp();
            // The second round changes the shading, so a panel made later must end with the last
            // values: shading off and border 4.
            storeOption(Opt::ShadingRecord, 0);
            // No button has the number 9, so border 4 from the first round has to stay. Applying
            // just the newest values at the first use would lose it.
            if (before == QLatin1String("noButton"))
                storeOption(Opt::BorderRecord, 9);
            window_->startUp();
        } else if (before == QLatin1String("details")) {
            // Another part of the window made before the panel could change the panel's place in
            // the stacking and focus order.
            window_->detailsBox()->show();
        } else if (before == QLatin1String("colour")) {
            window_->tabs->setCurrentIndex(ScheduleWindow::ColourPage);
            QVERIFY(window_->colourTab);
        }
        // Must come before panelState(), which makes the panel.
        seen.madeBefore = window_->printPanelMade();
        seen.panel = panelState(window_);
        // Read after panelState(), so that a message raised while the panel is being made is
        // counted too.
        seen.dialogs = fx_->dialogs.titles();
        seen.table = {};
        // Whole rows are kept, not just the option field, so a stray write to the matches in those
        // rows would show as a difference.
        for (int record = Opt::SortRecord; record <= Opt::MultiModeRecord; ++record)
            seen.table.push_back(sch.rowValues(Rows::schAutoRow(record)));
    };
    Seen withWindow, atFirstUse;
    run(false, withWindow);
    if (QTest::currentTestFailed())
        return;
    // Run second, so window_ is left on the window whose panel was made at its first use, and the
    // checks on widgets below look at that one.
    run(true, atFirstUse);
    if (QTest::currentTestFailed())
        return;
    // These two prove that the runs really differed; without them the comparison could be between
    // two windows made the same way.
    QVERIFY(withWindow.madeBefore);
    QVERIFY(!atFirstUse.madeBefore);
    QCOMPARE(atFirstUse.panel, withWindow.panel);
    QCOMPARE(atFirstUse.dialogs, withWindow.dialogs);
    QVERIFY(atFirstUse.table == withWindow.table);
    // The fixture shows what is compared.
    if (before == QLatin1String("restored")) {
        QVERIFY(window_->printPanel()->sortTimeButton->isChecked());
        QVERIFY(!window_->printPanel()->shadingBox->isChecked());
        QVERIFY(window_->printPanel()->borderButtons[4]->isChecked());
        QVERIFY(window_->printPanel()->horizontalButton->isChecked());
        QCOMPARE(window_->printPanel()->dayTextBox->text(), QStringLiteral("Saturday"));
    }
    if (before == QLatin1String("noButton")) {
        // Exactly one message is expected: the bad border is reported, and not again when the
        // panel is made.
        QCOMPARE(atFirstUse.dialogs, QStringList{QStringLiteral("Application Error")});
        QVERIFY(window_->printPanel()->borderButtons[4]->isChecked());
    }
    // The panel still prints what is chosen.
    QTest::mouseClick(window_->autoTab->printButton, Qt::LeftButton);
    QVERIFY(window_->printPanel()->isVisible());
    // A panel that merely looks right isn't enough; it must also build a document when PRINT is
    // pressed.
    QVERIFY(!shown().isEmpty());
}

CORVANE_TEST_MAIN(TestPrintPanel)
#include "tst_printpanel.moc"
